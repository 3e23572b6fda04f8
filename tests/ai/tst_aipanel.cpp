// The AI chat panel in the main window: shown beside the web panel on the
// canvas page only, hidden by the other pages, and the style lookup.

#include "aichatcontroller.h"
#include "commonmanager.h"
#include "klmainwindow.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "webtest.h"

#include "common.h"
#include "klwebengine.h"
#include <QHBoxLayout>
#include <QQuickWidget>
#include <QWebEngineView>
#include <memory>

using namespace WebTest;

class TestAiPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useBuiltWebFolder();
        Kalvo::registerQmlTypes();
        qApp->setQuitOnLastWindowClosed(false);
    }
    void init()
    {
        Common::Instance()->setGuideing(false);
        m_window = std::make_unique<KLMainWindow>();
        m_window->resize(1200, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void panelStandsBesideTheWebPanelOnTheCanvasOnly()
    {
        QVERIFY(m_window->aiChatController());
        m_window->setWebPanelWidth(QStringLiteral(R"({"width": 300})"));
        m_window->showTargetPage(KLMainWindow::Page_Canvas, QString());
        QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
        QQuickWidget* panel = m_window->aiChatPanel();
        QVERIFY(panel);
        // Made before the canvas page: first in its row, hidden until asked for.
        auto* row = qobject_cast<QHBoxLayout*>(m_window->canvasPage()->layout());
        QVERIFY(row);
        QCOMPARE(row->itemAt(0)->widget(), panel);
        QVERIFY(!panel->isVisible());

        m_window->openAiCreation();
        QVERIFY(m_window->isAiPanelRequested());
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(panel->width(), 460 - 300);
        // A wider web panel leaves no room.
        m_window->setWebPanelWidth(QStringLiteral(R"({"width": 460})"));
        QVERIFY(!panel->isVisible());
        m_window->setWebPanelWidth(QStringLiteral(R"({"width": 360})"));
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(panel->width(), 100);
        QCOMPARE(panel->source(), QUrl("qrc:/ui/qml/AI/AIChatStack.qml"));
        QVERIFY(panel->status() != QQuickWidget::Error);

        // Other pages hide it; back on the canvas it shows again.
        m_window->showUploadView(0);
        QVERIFY(!panel->isVisible());
        m_window->showTargetPage(KLMainWindow::Page_Canvas, QString());
        QTRY_VERIFY(panel->isVisible());
        m_window->showManualView();
        QVERIFY(!panel->isVisible());
        m_window->showTargetPage(KLMainWindow::Page_Canvas, QString());
        QTRY_VERIFY(panel->isVisible());

        // Closing the preview ends the request.
        m_window->closeAiImagePreview();
        QVERIFY(!m_window->isAiPanelRequested());
        QVERIFY(!panel->isVisible());
    }

    void styleLookupWithoutController()
    {
        delete m_window->aiChatController();
        QVERIFY(!m_window->aiChatController());
        const AIImageStyle style = m_window->aiStyleById(11);
        QCOMPARE(style.id, 0);
        QVERIFY(style.name.isEmpty());
        // The panel calls reach nothing and break nothing.
        m_window->openAiCreation();
        m_window->closeAiImagePreview();
    }

private:
    std::unique_ptr<KLMainWindow> m_window;
};

FERROW_TEST_MAIN(TestAiPanel)
#include "tst_aipanel.moc"
