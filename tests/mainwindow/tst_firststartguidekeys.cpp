// The machine picker of the first start over the real window (xvfb): while it
// shows, the keys are its own. Enter, keypad Enter and Space press
// "Enter Ferrow"; Tab and Shift+Tab go round the picker, so the Enter after
// them presses it too, and no key reaches the home page behind it.
#include "framefixture.h"
#include "httptestserver.h"
#include "testmain.h"
#include "toasttexts.h"
#include "webtest.h"

#include "common.h"
#include "fileutil.h"
#include "klconfigmanager.h"
#include "kldeviceselection.h"
#include "klhttp.h"
#include "kltoastex.h"
#include "qmlregistration.h"
#include "windowtabbutton.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTranslator>
#include <QWebEngineView>
#include <memory>

using namespace FrameFixture;
using namespace WebTest;

namespace {

using KeyPresses = QList<QPair<int, int>>;   // key, modifiers

QStringList shownToasts()
{
    return shownToastTexts(window());
}

// Names the widgets outside the picker that a key press or release reached.
class KeysBehind : public QObject
{
public:
    explicit KeysBehind(QWidget* picker)
        : m_picker(picker)
    {
        qApp->installEventFilter(this);
    }
    ~KeysBehind() override { qApp->removeEventFilter(this); }
    QStringList reached() const { return m_reached; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget != m_picker && !m_picker->isAncestorOf(widget))
                m_reached << QString::fromLatin1(widget->metaObject()->className());
        }
        return false;
    }

private:
    QWidget* m_picker;
    QStringList m_reached;
};

}

class TestFirstStartGuideKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysGoToThePickerNotThePageBehind_data();
    void keysGoToThePickerNotThePageBehind();

private:
    QTranslator m_translator;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestFirstStartGuideKeys::initTestCase()
{
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    // the series list is not served: the picker offers the framework's machines
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    window()->activateWindow();
    QTRY_VERIFY(window()->isActiveWindow());
    QTRY_VERIFY(js(homePage(), QStringLiteral("!!document.querySelector('[data-action=\"continue\"]')")).toBool());
}

void TestFirstStartGuideKeys::cleanupTestCase()
{
    // the window's start-up requests are answered or refused before the
    // process ends
    QTRY_COMPARE_WITH_TIMEOUT(KLHttp::requestsAlive(), 0, 10000);
}

void TestFirstStartGuideKeys::keysGoToThePickerNotThePageBehind_data()
{
    QTest::addColumn<KeyPresses>("keys");
    QTest::newRow("Enter") << KeyPresses{{Qt::Key_Return, Qt::NoModifier}};
    QTest::newRow("keypad Enter") << KeyPresses{{Qt::Key_Enter, Qt::KeypadModifier}};
    QTest::newRow("Space") << KeyPresses{{Qt::Key_Space, Qt::NoModifier}};
    QTest::newRow("Tab then Enter") << KeyPresses{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}};
    QTest::newRow("Shift+Tab then Enter")
        << KeyPresses{{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier}};
    QTest::newRow("Tab twice, then Enter")
        << KeyPresses{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}};
}

void TestFirstStartGuideKeys::keysGoToThePickerNotThePageBehind()
{
    QFETCH(KeyPresses, keys);
    // nothing to continue, the home page shown and focused as after a click in it
    QFile::remove(FileUtil::getAppdataDir() + QStringLiteral("/canvas/curProject.json"));
    window()->titlerbarClick(KLMainWindow::Page_Main);
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_Main));
    if (WindowTabButton* canvasTab = window()->tabButton(1))
        canvasTab->hide();
    homePage()->setFocus();
    QTRY_VERIFY(homePage()->isAncestorOf(QApplication::focusWidget()));

    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setBeginnerGuide(0);
    config->setShowDeviceSection(1);
    Kalvo::KL_DEVICE_DATA t7;
    t7.typeName = QStringLiteral("T7");
    t7.series = QStringLiteral("Nova Notch Max");
    Kalvo::KL_DEVICE_DATA t8;
    t8.typeName = QStringLiteral("T8");
    t8.series = QStringLiteral("Crafter Notch Plus");
    Common::Instance()->setDevicesData({t7, t8});
    QVERIFY(window()->ensureDeviceSelection());
    KLDeviceSelection* picker = window()->deviceSelection();
    QVERIFY(picker && picker->isVisible());
    QTRY_COMPARE(picker->buttons().size(), 2);
    QTRY_VERIFY(picker->scrollArea()->isVisible());
    QCOMPARE(picker->enterButton()->text(), QStringLiteral("Enter Ferrow"));

    QSignalSpy chosen(picker, &KLDeviceSelection::sig_selectDevice);
    const KeysBehind behind(picker);
    for (const auto& key : qAsConst(keys)) {
        // each key is the picker's: focus is on one of its controls
        QVERIFY(picker->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(window()->windowHandle(), Qt::Key(key.first), Qt::KeyboardModifiers(key.second));
    }
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(qvariant_cast<Kalvo::KL_DEVICE_DATA>(chosen.first().first()).typeName, QStringLiteral("T7"));
    QVERIFY(!picker->isVisible());
    QVERIFY2(behind.reached().isEmpty(), qPrintable(behind.reached().join(QLatin1Char(' '))));

    // the page answers a script after the keys: nothing of them came to it
    QVERIFY(js(homePage(), QStringLiteral("1")).isValid());
    const QString nothingToContinue = QCoreApplication::translate("KLCanvasMgr", "cut_NothingToContinue");
    QCOMPARE(nothingToContinue, QStringLiteral("There is no design to continue yet."));
    QVERIFY2(!shownToasts().contains(nothingToContinue), qPrintable(shownToasts().join('\n')));
    QCOMPARE(window()->currentPage(), int(KLMainWindow::Page_Main));
    QVERIFY(!window()->tabButton(1) || window()->tabButton(1)->isHidden());
}

FERROW_TEST_MAIN(TestFirstStartGuideKeys)
#include "tst_firststartguidekeys.moc"
