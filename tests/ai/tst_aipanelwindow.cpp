// The AI panel as a user meets it in the real window (xvfb) with no service
// set up: the home page's AI entry opens the chat beside the folded tool
// rail, wide enough for its texts; the chat says the service is not set up,
// in full; the entry, now "Close AI creation", closes it again.
#include "aichatcontroller.h"
#include "framefixture.h"
#include "klconfigmanager.h"
#include "klmainwindow.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "testmain.h"
#include "webtest.h"
#include <QQuickItem>
#include <QQuickWidget>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

namespace {

// The item's box in the panel's coordinates.
QRectF boxIn(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QWebEngineView* shownWebView()
{
    for (QWebEngineView* view : window()->findChildren<QWebEngineView*>()) {
        if (view->isVisible())
            return view;
    }
    return nullptr;
}

}

class TestAiPanelWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
        QCoreApplication::installTranslator(&m_translator);
        useBuiltWebFolder();
        Kalvo::registerQmlTypes();
        qApp->setQuitOnLastWindowClosed(false);
        for (const char* name : {"api", "apiNoSsl", "account", "storage"})
            Kalvo::KLConfigManager::instance()->setHost(QLatin1String(name), QString());
        startFrame();
    }

    void opensWideSaysWhyAndClosesOnTheSecondClick()
    {
        QWebEngineView* page = shownWebView();
        QVERIFY(page);
        QTRY_VERIFY(click(page, QStringLiteral("[data-action=new]")));
        QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window()->webPanelWidth(), 300, 10000);
        window()->resize(1900, 1050);

        QVERIFY(click(page, QStringLiteral("[data-action=ai]")));
        QQuickWidget* panel = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((panel = window()->aiChatPanel()) && panel->isVisible(), 10000);
        // the page folds its tools into a rail; the chat takes the room
        QTRY_COMPARE_WITH_TIMEOUT(window()->webPanelWidth(), 60, 10000);
        QTRY_COMPARE(panel->width(), 400);
        QCOMPARE(textOf(page, QStringLiteral("[data-action=ai]")), QStringLiteral("Close AI creation"));

        AIChatController* controller = window()->aiChatController();
        QTRY_VERIFY_WITH_TIMEOUT(controller->aiServiceMissing(), 10000);
        QTRY_VERIFY(controller->aiNetworkUnavailable());
        QQuickItem* text = nullptr;
        QTRY_VERIFY((text = findVisible(panel->rootObject(), "aiNetworkErrorText")));
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("The AI service is not set up on this computer, so no pictures can be made."));
        // in full: inside the panel, every line within the item
        const QRectF box = boxIn(text);
        QVERIFY2(box.left() >= 0 && box.right() <= panel->width(), qPrintable(QString::number(box.right())));
        QVERIFY(text->property("contentWidth").toReal() <= text->width());
        QVERIFY(!text->property("truncated").toBool());
        QVERIFY(text->property("lineCount").toInt() >= 1);

        // the reload asks again and says the same in a toast, not a network error
        QQuickItem* reload = findVisible(panel->rootObject(), "aiNetworkReload");
        QVERIFY(reload);
        window()->activateWindow();
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                          reload->mapToScene(QPointF(reload->width() / 2, reload->height() / 2)).toPoint());
        QTRY_VERIFY(!controller->aiNetworkRefreshing());
        QVERIFY(controller->aiServiceMissing());

        // the second click closes the chat and gives the page its panel back
        QVERIFY(click(page, QStringLiteral("[data-action=ai]")));
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(!window()->isAiPanelRequested());
        QTRY_COMPARE(window()->webPanelWidth(), 300);
        QCOMPARE(textOf(page, QStringLiteral("[data-action=ai]")), QStringLiteral("AI creation"));
        // and a third opens it again
        QVERIFY(click(page, QStringLiteral("[data-action=ai]")));
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(panel->width(), 400);
    }

private:
    QTranslator m_translator;
};

FERROW_TEST_MAIN(TestAiPanelWindow)
#include "tst_aipanelwindow.moc"
