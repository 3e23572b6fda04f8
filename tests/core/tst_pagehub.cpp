/*
 * Checks the hub that watches web pages: it sends them heartbeats, reloads a page that stays
 * silent for five ticks and hands a page over when its reload does not finish in time. Most tests
 * build a hub of their own on the stack and register bare page objects or real views with it; the
 * frame's own hub stays stopped except where the frame's reaction is tested. The timings are
 * shared settings, so a test stores them before it makes or restarts a hub, and the cleanup clears
 * them. Views live in the web engine under a key, and tests note the keys they open so that the
 * cleanup can close them.
 */
#include "klcanvascommon.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwebcommgr.h"
#include "pagerecorder.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "webtest.h"

#include "common.h"
#include "commonmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klwebcommon.h"
#include "klwebengine.h"

#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

using namespace WebTest;
using Kalvo::KLConfigManager;

namespace {

// A page object that can say how many receivers its commands have.
class CountedPage : public KLWebCommon
{
public:
    // receivers() is protected in QObject, which is why a subclass is needed. The count covers
    // connections from all sides, so the page must have no spy or recorder on this signal when it
    // is read.
    int routes() const { return receivers(SIGNAL(recvFromJs(QString, QString))); }
};

void setTimings(int heartbeatMs, int reloadDelayMs, int reloadTimeoutMs)
{
    // The values go into the shared configuration, not into a hub. A running hub takes a new
    // heartbeat interval only at restart, so call this before making the hub or before restart().
    KLConfigManager* config = KLConfigManager::instance();
    config->setValue(QStringLiteral("pageHeartbeatMs"), heartbeatMs);
    config->setValue(QStringLiteral("pageReloadDelayMs"), reloadDelayMs);
    config->setValue(QStringLiteral("pageReloadTimeoutMs"), reloadTimeoutMs);
}

void clearTimings()
{
    // An invalid QVariant counts as unset, which brings back the defaults of 5000, 1000 and 4000
    // ms that the "unset" row below expects.
    KLConfigManager* config = KLConfigManager::instance();
    for (const char* key : {"pageHeartbeatMs", "pageReloadDelayMs", "pageReloadTimeoutMs"})
        config->setValue(QLatin1String(key), QVariant());
}

// The page answers every "heartbeat" it is sent, as the command dispatch
// would have it answered (that route is the dispatch's own). The page is the
// context: binding drops every connection from the page to the hub.
void answerHeartbeats(KLWebComMgr* hub, KLWebCommon* page, bool fromPage)
{
    // With fromPage the answer waits for the page's own script to send "heartbeat" back, which
    // needs a loaded view. Without it the answer is given as soon as the hub's message is emitted,
    // so a bare page object can answer too.
    if (fromPage) {
        QObject::connect(page, &KLWebCommon::recvFromJs, page, [hub, page](const QString& method) {
            if (method == QLatin1String("heartbeat"))
                hub->answerHeartbeat(page);
        });
    } else {
        QObject::connect(page, &KLWebCommon::recvFromQt, page, [hub, page](const QString& method) {
            if (method == QLatin1String("heartbeat"))
                hub->answerHeartbeat(page);
        });
    }
}

KLMainFrame* frame()
{
    return KLMainFrame::instance();
}

}

// The page hub: registration, forwards, the heartbeat, reloads of silent
// pages and their recreation by the root frame, on real views of small pages.
class TestPageHub : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    // Qt Test runs the test slots in the order they are declared here, so moving one changes the
    // state of the frame that later ones meet.
    void timingsAreBoundedSettings_data();
    void timingsAreBoundedSettings();
    void mainWindowRegistersItsPages();
    void registeringPushesStateAndKeepsOneOfEachRoute_data();
    void registeringPushesStateAndKeepsOneOfEachRoute();
    void registeringAgainResetsTheBeat();
    void pageSignalsReachTheirReceivers();
    void answeringPageIsNeverReloaded();
    void silentPageIsReloadedAtTheFifthTick();
    void twoSilentPagesAreReloadedInOnePass();
    void answersDuringAReloadKeepItReloading();
    void reloadThatDoesNotFinishIsHandedOver();
    void clearChannelDropsTheEntry_data();
    void clearChannelDropsTheEntry();
    void closedPageIsDropped();
    void noHeartbeatBetweenStopAndRestart();
    void destroyedPageIsNeverCalled();
    void crashedPopupIsClosedAndTheHeartbeatStops();
    // Last: recreates the frame's main page.
    void rootFrameRecreatesItsMainPage();

private:
    QWidget* window();
    QString outsideKey(const QString& name) const;
    // A page outside the web folder: it has no channel, so it never answers.
    QWebEngineView* openSilentPage(const QString& name);

    // Parent of the views that tests open directly; made at first use and shared by all later
    // tests.
    std::unique_ptr<QWidget> m_window;
    QTemporaryDir m_outside;
    // Keys of the views opened by the running test. cleanup() closes them, also after a failed
    // check has left the test early.
    QStringList m_openKeys;
};

void TestPageHub::initTestCase()
{
    useBuiltWebFolder();
    clearTimings();
    // Tests close popups and views, and closing the last visible window would otherwise ask the
    // application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    // The backend can only be chosen before the first QQuickWindow exists, so this comes before
    // the frame is initialised.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    Kalvo::registerQmlTypes();
    QFile page(m_outside.filePath(QStringLiteral("silent.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>silent</p></body></html>");
    // Closing flushes the text to disk before a view loads the file.
    page.close();

    frame()->init(nullptr, QStringLiteral("Plotvane_en_US"), false);
    QVERIFY(frame()->webComMgr());
    QVERIFY(frame()->webComMgr()->isHeartbeatActive());
    // The frame's pages load asynchronously; the tests start only when the engine no longer
    // reports loading, with 30 s as the limit.
    QTRY_VERIFY_WITH_TIMEOUT(!KLWebEngine::install()->getLoadStatue(), 30000);
    // The frame's own hub only runs in the recreation test.
    frame()->webComMgr()->stopHeartbeat();
}

void TestPageHub::cleanup()
{
    // Runs after every test, passed or failed, so short timings never reach the next test's hub.
    clearTimings();
    for (const QString& key : qAsConst(m_openKeys))
        KLWebEngine::install()->closeWebEngineView(key);
    m_openKeys.clear();
    // Carries out pending deleteLater() calls now. A view left waiting would otherwise still exist
    // when the next test opens the same key.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* TestPageHub::window()
{
    if (!m_window) {
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 400);
        m_window->show();
    }
    return m_window.get();
}

QString TestPageHub::outsideKey(const QString& name) const
{
    // All names lead to the same file; only the query differs. "One" and "Two" thus give two keys,
    // and so two separate views of one page.
    return QUrl::fromLocalFile(m_outside.filePath(QStringLiteral("silent.html"))).toString()
        + QStringLiteral("?page=") + name;
}

QWebEngineView* TestPageHub::openSilentPage(const QString& name)
{
    const QString key = outsideKey(name);
    // Noted before the view is made, so that it is closed even when the load times out below.
    m_openKeys << key;
    QWebEngineView* view = KLWebEngine::install()->createView(key, window());
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    // The load ends in a later turn of the event loop, so a spy made after createView() still sees
    // it. Callers have to check for null, which means no end of loading within 15 s.
    if (!loaded.wait(15000))
        return nullptr;
    return view;
}

void TestPageHub::timingsAreBoundedSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("heartbeat");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("timeout");
    // An unset value gives the three defaults. The rows below show the limits: 10 to 3,600,000 ms
    // for heartbeat and time-out, 0 to 3,600,000 ms for the delay.
    QTest::newRow("unset") << QVariant() << 5000 << 1000 << 4000;
    QTest::newRow("short") << QVariant(30) << 30 << 30 << 30;
    QTest::newRow("text number") << QVariant("250") << 250 << 250 << 250;
    QTest::newRow("zero") << QVariant(0) << 10 << 0 << 10;
    QTest::newRow("negative") << QVariant(-5) << 10 << 0 << 10;
    // Too large for a 32-bit int, yet it is cut to the upper limit like any other large number and
    // does not fall back to the defaults.
    QTest::newRow("huge") << QVariant("99999999999") << 3600000 << 3600000 << 3600000;
    QTest::newRow("not a number") << QVariant("soon") << 5000 << 1000 << 4000;
    // A fraction is not rounded or cut to 12; it counts as no number and gives the defaults.
    QTest::newRow("fraction") << QVariant("12.5") << 5000 << 1000 << 4000;
}

void TestPageHub::timingsAreBoundedSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(int, heartbeat);
    QFETCH(int, delay);
    QFETCH(int, timeout);
    KLConfigManager* config = KLConfigManager::instance();
    // One raw value goes under all three keys, so each row shows how the three settings treat the
    // same input differently: 0 becomes 10, 0 and 10.
    for (const char* key : {"pageHeartbeatMs", "pageReloadDelayMs", "pageReloadTimeoutMs"})
        config->setValue(QLatin1String(key), stored);
    QCOMPARE(config->pageHeartbeatInterval(), heartbeat);
    QCOMPARE(config->pageReloadDelay(), delay);
    QCOMPARE(config->pageReloadTimeout(), timeout);
}

void TestPageHub::mainWindowRegistersItsPages()
{
    KLWebComMgr* hub = frame()->webComMgr();
    KLWebEngine* engine = KLWebEngine::install();
    QVERIFY(hub->watches(engine->getWebCommon(QStringLiteral("MainPage"))));
    QVERIFY(hub->watches(engine->getWebCommon(QStringLiteral("MsgBox"))));

    // The main page and the message box are found by a bare name, but a popup is found by its full
    // address with the page in the query.
    const QString key = KLMainFrame::webPageUrl() + QStringLiteral("?page=Popup");
    m_openKeys << key;
    bool created = false;
    frame()->mainWindow()->showWebPopup(0, 0, 300, 200, QString(), 300, 200, key, QStringLiteral("open"), QString(),
                                        QString(), QString(), &created, nullptr, false, nullptr);
    QVERIFY(created);
    KLWebCommon* popup = engine->getWebCommon(key);
    QVERIFY(popup);
    QVERIFY(hub->watches(popup));
    QCOMPARE(popup->i18nName(), QString::fromUtf8(KLHttp::getLang()));
}

void TestPageHub::registeringPushesStateAndKeepsOneOfEachRoute_data()
{
    QTest::addColumn<int>("times");
    QTest::newRow("once") << 1;
    QTest::newRow("twice") << 2;
    QTest::newRow("three times") << 3;
}

void TestPageHub::registeringPushesStateAndKeepsOneOfEachRoute()
{
    QFETCH(int, times);
    KLWebComMgr hub;
    // No tick may run here, so the messages recorded below come from the emitted signals alone.
    hub.stopHeartbeat();
    CountedPage page;
    for (int i = 0; i < times; ++i)
        hub.registerWebCommon(&page);

    // Registering alone has pushed device and language; no signal has been emitted yet.
    QCOMPARE(page.device(), frame()->currentDeviceJson());
    QCOMPARE(page.i18nName(), QString::fromUtf8(KLHttp::getLang()));
    // Counted before the recorder is attached. If each registration added a connection, the "three
    // times" row would give 3.
    QCOMPARE(page.routes(), 1);

    // Attached after the registrations so that the state pushed by them is not recorded.
    PageRecorder recorder(&page);
    QSignalSpy machine(&page, &KLWebCommon::sigMachineChange);
    QSignalSpy subject(frame(), &KLMainFrame::sigOpenSubject);
    emit frame()->sigLogin(QByteArray("{\"nickName\": \"Ann\"}"));
    emit frame()->sigLogout();
    emit Common::Instance()->sig_machineChange(QStringLiteral("M916"), QStringLiteral("M712"));
    emit page.sigOpenSubject(QStringLiteral("7"), QStringLiteral("Spring"));

    // Exactly one entry per signal. A route kept twice would deliver the login twice and fail the
    // comparison of the lists.
    QCOMPARE(recorder.payloads("UserLogin"), QStringList{"{\"nickName\": \"Ann\"}"});
    QCOMPARE(recorder.payloads("UserLogout"), QStringList{QString()});
    QCOMPARE(machine.count(), 1);
    QCOMPARE(machine.at(0).at(0).toString(), QStringLiteral("M916"));
    QCOMPARE(machine.at(0).at(1).toString(), QStringLiteral("M712"));
    QCOMPARE(subject.count(), 1);
    QCOMPARE(subject.at(0).at(1).toString(), QStringLiteral("Spring"));

    // The language is global. It is set back before the check, because a failing QCOMPARE returns
    // at once and would leave "de-DE" for the later tests.
    const QByteArray language = KLHttp::getLang();
    KLHttp::setI18nName(QStringLiteral("de-DE"));
    emit frame()->i18nNameChange();
    KLHttp::setI18nName(QString::fromUtf8(language));
    QCOMPARE(page.i18nName(), QStringLiteral("de-DE"));
}

void TestPageHub::registeringAgainResetsTheBeat()
{
    // The timer is stopped and _check() called by hand, which makes each call exactly one tick and
    // the counts independent of time.
    KLWebComMgr hub;
    hub.stopHeartbeat();
    KLWebCommon page;   // no view: its fifth silent tick leaves it reloading
    hub.registerWebCommon(&page);
    for (int tick = 0; tick < 5; ++tick)
        hub._check();
    QVERIFY(hub.beatOf(&page).reloading);

    hub.registerWebCommon(&page);
    QCOMPARE(hub.beatOf(&page).reloading, false);
    QCOMPARE(hub.beatOf(&page).missedBeats, 0);
    // Two ticks without an answer give two missed beats; registering again must bring them to 0
    // even though the page was not reloading.
    hub._check();
    hub._check();
    QCOMPARE(hub.beatOf(&page).missedBeats, 2);
    hub.registerWebCommon(&page);
    QCOMPARE(hub.beatOf(&page).missedBeats, 0);
}

void TestPageHub::pageSignalsReachTheirReceivers()
{
    KLWebComMgr hub;
    hub.stopHeartbeat();
    KLWebCommon page;
    hub.registerWebCommon(&page);

    KLWebCommon* global = CommonManager::globalWebCommon();
    // The global page object outlives this test, so its title is kept here and put back after the
    // check.
    const QString name = global->titleText();
    emit page.sig_setProperty(QStringLiteral("titleText"), QStringLiteral("From a page"));
    QCOMPARE(global->titleText(), name);   // queued: a later turn of the loop
    QTRY_COMPARE(global->titleText(), QStringLiteral("From a page"));
    global->setTitleText(name);

    emit page.sigSubGuide(QStringLiteral("{\"3\": {\"x\": 12}}"));
    // The step number "3" is a string in the JSON text but an int key in the frame's map.
    QCOMPARE(frame()->subGuideSteps().value(3).value(QStringLiteral("x")).toInt(), 12);

    emit page.updateMakeStep(2);
    QCOMPARE(Common::Instance()->getT6MakeStepType(), 2);
    emit page.updateTopic(QStringLiteral("topic-9"));
    QCOMPARE(Common::Instance()->getTopic(), QStringLiteral("topic-9"));

    // A kind the canvas does not load: only the request itself is noted.
    KLCanvasCommon* canvas = frame()->mainWindow()->canvasCommon();
    QVERIFY(canvas);
    // Takes away a request noted earlier, so that the true value below can only come from the
    // signal emitted here.
    canvas->takeAddFlag();
    emit page.sigAddToCanvas(QStringLiteral("m-1"), 99, QStringLiteral("key"), QStringLiteral("Star"));
    QVERIFY(canvas->takeAddFlag());
}

void TestPageHub::answeringPageIsNeverReloaded()
{
    // Four ticks of slack for each answer's trip through the page.
    setTimings(200, 10, 5000);
    KLWebEngine* engine = KLWebEngine::install();
    m_openKeys << pageKey("A");
    QWebEngineView* view = engine->createView(pageKey("A"), window());
    KLWebCommon* page = engine->getWebCommon(pageKey("A"));
    // jsInit tells that the page's script is running. Before that nobody would answer, and the
    // early ticks would count as missed.
    QSignalSpy ready(page, &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));

    KLWebComMgr hub;
    // Connected before the registration so that the first heartbeat already finds its answer.
    answerHeartbeats(&hub, page, true);
    PageRecorder recorder(page);
    QSignalSpy hidden(&hub, &KLWebComMgr::hideQtView);
    QSignalSpy loads(view->page(), &QWebEnginePage::loadStarted);
    hub.registerWebCommon(page);

    // Eight heartbeats go beyond the fifth tick, where a silent page would have been reloaded. At
    // 200 ms per tick this takes about 1.6 s.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.count(QStringLiteral("heartbeat")) >= 8, 15000);
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(loads.count(), 0);
    QVERIFY(!hub.beatOf(page).reloading);
}

void TestPageHub::silentPageIsReloadedAtTheFifthTick()
{
    setTimings(50, 10, 10000);
    QWebEngineView* view = openSilentPage(QStringLiteral("Silent"));
    QVERIFY(view);
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(outsideKey(QStringLiteral("Silent")));
    QVERIFY(page);

    KLWebComMgr hub;
    PageRecorder recorder(page);
    // -1 means not yet recorded. Only the first hideQtView is kept, because the page stays silent
    // and may be reloaded again later.
    int beatsAtReload = -1;
    bool reloadingAtReload = false;
    connect(&hub, &KLWebComMgr::hideQtView, &hub, [&] {
        if (beatsAtReload >= 0)
            return;
        beatsAtReload = recorder.count(QStringLiteral("heartbeat"));
        reloadingAtReload = hub.beatOf(page).reloading;
    });
    // Made after the lambda is connected. Slots run in the order of connection, so the lambda has
    // stored its values by the time this spy counts the signal.
    QSignalSpy hidden(&hub, &KLWebComMgr::hideQtView);
    QSignalSpy recreate(&hub, &KLWebComMgr::recreateWebView);
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    hub.registerWebCommon(page);

    QVERIFY(hidden.wait(5000));
    // Ticks one to four each send a heartbeat; the fifth finds them unanswered and marks the page
    // as reloading instead of sending another.
    QCOMPARE(beatsAtReload, 4);
    QVERIFY(reloadingAtReload);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() >= 1, 10000);
    QTRY_VERIFY(!hub.beatOf(page).reloading);
    // The load ended within the 10 s time-out, so the page was not handed over.
    QCOMPARE(recreate.count(), 0);

    // Watched again after the reload.
    recorder.clear();
    QVERIFY(recorder.waitFor(QStringLiteral("heartbeat"), 5000));
}

void TestPageHub::twoSilentPagesAreReloadedInOnePass()
{
    setTimings(50, 10, 10000);
    QVERIFY(openSilentPage(QStringLiteral("One")));
    QVERIFY(openSilentPage(QStringLiteral("Two")));
    KLWebEngine* engine = KLWebEngine::install();
    KLWebCommon* one = engine->getWebCommon(outsideKey(QStringLiteral("One")));
    KLWebCommon* two = engine->getWebCommon(outsideKey(QStringLiteral("Two")));

    KLWebComMgr hub;
    // Becomes true once both pages are seen reloading at the same moment and then stays true,
    // whatever the second signal finds.
    bool bothReloading = false;
    connect(&hub, &KLWebComMgr::hideQtView, &hub, [&] {
        if (!bothReloading)
            bothReloading = hub.beatOf(one).reloading && hub.beatOf(two).reloading;
    });
    QSignalSpy hidden(&hub, &KLWebComMgr::hideQtView);
    hub.registerWebCommon(one);
    hub.registerWebCommon(two);
    QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 2, 5000);
    QVERIFY(bothReloading);
}

void TestPageHub::answersDuringAReloadKeepItReloading()
{
    // The reload would start only after a minute, which holds the page in the reloading state for
    // the whole test.
    setTimings(20, 60000, 60000);
    QVERIFY(openSilentPage(QStringLiteral("Slow")));
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(outsideKey(QStringLiteral("Slow")));
    KLWebComMgr hub;
    hub.registerWebCommon(page);
    QTRY_VERIFY(hub.beatOf(page).reloading);

    // A late answer from the old content must not end the reload; the flag has to survive it.
    hub.answerHeartbeat(page);
    QVERIFY(hub.beatOf(page).reloading);

    // A page without an entry gets one by answering; a null page gets none.
    KLWebCommon stranger;
    QVERIFY(!hub.watches(&stranger));
    hub.answerHeartbeat(&stranger);
    QVERIFY(hub.watches(&stranger));
    QCOMPARE(hub.beatOf(&stranger).missedBeats, 0);
    QCOMPARE(hub.beatOf(&stranger).reloading, false);
    hub.answerHeartbeat(nullptr);
    QVERIFY(!hub.watches(nullptr));
}

void TestPageHub::reloadThatDoesNotFinishIsHandedOver()
{
    // The time-out comes before the reload even starts.
    setTimings(20, 300, 30);
    // The hub will close this view, so QPointers on view and page show when the objects are really
    // gone.
    QPointer<QWebEngineView> view = openSilentPage(QStringLiteral("Stuck"));
    QVERIFY(view);
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(outsideKey(QStringLiteral("Stuck")));
    QPointer<KLWebCommon> guard(page);

    KLWebComMgr hub;
    QSignalSpy recreate(&hub, &KLWebComMgr::recreateWebView);
    QSignalSpy hidden(&hub, &KLWebComMgr::hideQtView);
    hub.registerWebCommon(page);

    QVERIFY(recreate.wait(5000));
    QCOMPARE(recreate.count(), 1);
    QCOMPARE(recreate.at(0).at(0).value<KLWebCommon*>(), page);
    // The time-out comes 30 ms after the page is marked, the start of the reload only after 300
    // ms. So no view has been hidden yet.
    QCOMPARE(hidden.count(), 0);
    // No root frame took it: the hub closed the view itself.
    QVERIFY(!hub.watches(page));
    QTRY_VERIFY(!view && !guard);

    // The planned start still comes and finds nothing to reload.
    QVERIFY(hidden.wait(5000));
    QCOMPARE(recreate.count(), 1);
}

void TestPageHub::clearChannelDropsTheEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("full key") << pageKey("A") << true;
    // The engine's signal may carry the full key or only the page name; both must find the entry.
    QTest::newRow("bare name") << "A" << true;
    QTest::newRow("other page") << "B" << false;
    // An empty name must match no page, rather than all of them.
    QTest::newRow("empty") << "" << false;
}

void TestPageHub::clearChannelDropsTheEntry()
{
    QFETCH(QString, name);
    QFETCH(bool, dropped);
    KLWebEngine* engine = KLWebEngine::install();
    m_openKeys << pageKey("A") << pageKey("B");
    engine->createView(pageKey("A"), window());
    engine->createView(pageKey("B"), window());
    KLWebCommon* a = engine->getWebCommon(pageKey("A"));
    KLWebCommon* b = engine->getWebCommon(pageKey("B"));
    KLWebComMgr hub;
    hub.stopHeartbeat();
    // Only the first page is registered; the second shows in every row that clearing a channel
    // adds no entry.
    hub.registerWebCommon(a);

    emit engine->clearChannel(name);
    QCOMPARE(hub.watches(a), !dropped);
    QVERIFY(!hub.watches(b));
}

void TestPageHub::closedPageIsDropped()
{
    KLWebEngine* engine = KLWebEngine::install();
    m_openKeys << pageKey("A");
    engine->createView(pageKey("A"), window());
    KLWebCommon* page = engine->getWebCommon(pageKey("A"));
    KLWebComMgr hub;
    hub.stopHeartbeat();
    hub.registerWebCommon(page);
    QVERIFY(hub.watches(page));

    // The entry must be gone when this call returns. No event loop runs before the check.
    engine->closeWebEngineView(pageKey("A"));
    QVERIFY(!hub.watches(page));
}

void TestPageHub::noHeartbeatBetweenStopAndRestart()
{
    KLWebComMgr hub;   // made with the default interval
    KLWebCommon page;
    // The answers keep the page from being marked as reloading, which would stop its heartbeats
    // and spoil the waits below.
    answerHeartbeats(&hub, &page, false);
    QSignalSpy beats(&page, &KLWebCommon::recvFromQt);
    hub.registerWebCommon(&page);

    // restart takes the interval from the settings again
    setTimings(20, 1000, 1000);
    hub.restart();
    QVERIFY(beats.wait(2000));

    hub.stopHeartbeat();
    QVERIFY(!hub.isHeartbeatActive());
    beats.clear();
    // 300 ms is fifteen intervals of 20 ms, so a timer still running would have shown itself.
    QVERIFY(!beats.wait(300));
    QCOMPARE(beats.count(), 0);

    hub.restart();
    QVERIFY(hub.isHeartbeatActive());
    QVERIFY(beats.wait(2000));
    QCOMPARE(beats.at(0).at(0).toString(), QStringLiteral("heartbeat"));
}

void TestPageHub::destroyedPageIsNeverCalled()
{
    setTimings(10, 0, 10000);
    KLWebComMgr hub;
    auto* gone = new KLWebCommon;
    KLWebCommon alive;
    answerHeartbeats(&hub, &alive, false);
    hub.registerWebCommon(gone);
    hub.registerWebCommon(&alive);
    // Deleted without telling the hub, while its routes and its entry exist. The signals and ticks
    // that follow would reach a dangling pointer if either were kept.
    delete gone;

    emit frame()->sigLogin(QByteArray("{}"));
    emit frame()->sigLogout();
    emit frame()->i18nNameChange();
    emit Common::Instance()->sig_machineChange(QStringLiteral("M916"), QStringLiteral("M712"));

    // Well past the fifth tick of the page that went.
    QSignalSpy beats(&alive, &KLWebCommon::recvFromQt);
    // Twelve heartbeats to the living page mean at least twelve ticks, more than the five at which
    // the deleted page would have been due for a reload.
    QTRY_VERIFY_WITH_TIMEOUT(beats.count() >= 12, 5000);
    QVERIFY(!hub.beatOf(&alive).reloading);
}

void TestPageHub::crashedPopupIsClosedAndTheHeartbeatStops()
{
    // The frame's own hub is used, because the frame and its main window have to react here.
    KLWebComMgr* hub = frame()->webComMgr();
    KLWebEngine* engine = KLWebEngine::install();
    const QString key = KLMainFrame::webPageUrl() + QStringLiteral("?page=Crashed");
    m_openKeys << key;
    bool created = false;
    frame()->mainWindow()->showWebPopup(0, 0, 300, 200, QString(), 300, 200, key, QStringLiteral("open"), QString(),
                                        QString(), QString(), &created, nullptr, false, nullptr);
    QWebEngineView* view = engine->getWebEngineView(engine->getWebCommon(key));
    QVERIFY(view);
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    QVERIFY(loaded.wait(15000));
    // The hub has been stopped since initTestCase(); it must run so that the stop below can be
    // seen.
    hub->restart();
    QSignalSpy reload(frame(), &KLMainFrame::reloadView);

    // Emitting the engine's signal by hand stands in for a crash of the page's process.
    emit engine->recreateWebView(view->page());
    QVERIFY(!hub->isHeartbeatActive());
    QCOMPARE(reload.count(), 1);
    QCOMPARE(reload.at(0).at(0).toString(), key);
    // closed through the main window, which opens only its own pages again
    QVERIFY(!engine->getWebCommon(key));
}

void TestPageHub::rootFrameRecreatesItsMainPage()
{
    KLWebComMgr* hub = frame()->webComMgr();
    KLWebEngine* engine = KLWebEngine::install();
    QPointer<KLWebCommon> oldPage = engine->getWebCommon(QStringLiteral("MainPage"));
    QVERIFY(oldPage);
    QPointer<QWebEngineView> oldView = engine->getWebEngineView(oldPage);
    QVERIFY(oldView);
    // Read now, since the view will be gone when the address is compared with the reload requests.
    const QString url = oldView->url().toString();

    // Its answers no longer reach the hub, and its reload cannot finish in time.
    disconnect(oldPage, &KLWebCommon::recvFromJs, hub, nullptr);
    // The time-out of 30 ms runs out long before the reload would start after 60 s, so a silent
    // page is sure to be handed over.
    setTimings(20, 60000, 30);
    QSignalSpy recreate(hub, &KLWebComMgr::recreateWebView);
    QSignalSpy reload(frame(), &KLMainFrame::reloadView);
    hub->restart();

    // Other silent pages of the frame may be handed over in the same pass.
    QVERIFY(recreate.wait(5000));
    // Counts only the calls for the main page. The total may be higher, because other pages of the
    // frame can be handed over too.
    int handedOver = 0;
    for (const QList<QVariant>& call : qAsConst(recreate))
        handedOver += call.at(0).value<KLWebCommon*>() == oldPage.data();
    QCOMPARE(handedOver, 1);
    int reloaded = 0;
    for (const QList<QVariant>& call : qAsConst(reload))
        reloaded += call.at(0).toString() == url;
    QCOMPARE(reloaded, 1);
    QVERIFY(!hub->isHeartbeatActive());
    // Back to the defaults before the main window restarts the heartbeat. With 20 ms ticks the new
    // page would be given up while still loading.
    clearTimings();

    // The main window opens the page again, registers it and restarts the heartbeat.
    QTRY_VERIFY(!oldView && !oldPage);
    KLWebCommon* newPage = engine->getWebCommon(QStringLiteral("MainPage"));
    QVERIFY(newPage);
    QVERIFY(hub->watches(newPage));
    // The restart comes in a later turn of the event loop, so it is waited for and not checked at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(hub->isHeartbeatActive(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!engine->getLoadStatue(), 30000);
    hub->stopHeartbeat();
}

FERROW_TEST_MAIN(TestPageHub)
#include "tst_pagehub.moc"
