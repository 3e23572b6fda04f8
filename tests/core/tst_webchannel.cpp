/*
 * Runs real web pages in views and checks which of them get a channel to the program, when they
 * lose it, and how views are found, pooled and closed. A view is created under a page key; the
 * KLWebCommon found by that key emits jsInit once the page is ready, and clearChannel later
 * carries the key of a page whose channel goes away. getLoadStatue is true as long as the main
 * page cannot answer. The tests share one engine and one host window, so the views are closed
 * between tests, and the test that shuts the engine down has to stay last.
 */
#include "testmain.h"

#include "klwebcommon.h"
#include "klwebengine.h"
#include "pagerecorder.h"
#include "webtest.h"
#include "webviewpool.h"
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

using namespace WebTest;

class TestWebChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each test and after each data row, also when it failed, so a test
    // may return early without closing its pages.
    void cleanup();

    void trustsOnlyTheWebFolder_data();
    void trustsOnlyTheWebFolder();
    void mainPageLoadStatus();
    void findsPagesByKeyAndName_data();
    void findsPagesByKeyAndName();
    void pageOutsideTheWebFolderGetsNoChannel();
    void pageLeavingTheWebFolderLosesItsChannel();
    void recorderKeepsWhatAPageIsSentInOrder();
    void sendMsgToWebReachesTheNamedPage();
    void poolCreatesOnceAndReleaseKeepsTheView();
    void poolCloseViewClearsTheChannel();
    void poolKeepsFewReleasedViews();
    void poolForgetsViewsTheEngineClosed();
    void debugViewInspectsThePage();
    void crashedPageAsksToBeRecreated();
    void pageAnswersWhileItsCommandRunsANestedLoop();
    // Last: the engine stays shut down for the rest of the run.
    void shutdownTakesEveryChannelAway();

private:
    // The shared parent of the tests' views, made on first use and kept for the whole run.
    QWidget* window();

    std::unique_ptr<QWidget> m_window;
    // Holds a page that lies outside the web folder; the directory is deleted together with the
    // test object.
    QTemporaryDir m_outside;
};

void TestWebChannel::initTestCase()
{
    useBuiltWebFolder();
    // Without the built pages the tests below would fail one by one on their long timeouts, so
    // this stops the run at the start.
    QVERIFY(QFile::exists(QStringLiteral(FERROW_WEBRES_DIR "/mainpage/index.html")));
    QFile page(m_outside.filePath(QStringLiteral("other.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The known text in the paragraph lets a test prove that this page was really loaded. The file
    // is flushed and closed when page goes out of scope.
    page.write("<html><body><p id=\"p\">outside</p></body></html>");
}

QWidget* TestWebChannel::window()
{
    if (!m_window) {
        m_window = std::make_unique<QWidget>();
        m_window->resize(900, 600);
        // A child widget counts as visible only when its window is shown, and the pool tests check
        // the visibility of containers.
        m_window->show();
    }
    return m_window.get();
}

void TestWebChannel::cleanup()
{
    // Close every view a test opened, so each test starts without pages.
    for (const char* name : {"MainPage", "MsgBox", "A", "B", "C", "Other"})
        KLWebEngine::install()->closeWebEngineView(pageKey(QString::fromLatin1(name)));
    // Runs pending deleteLater calls now, so that objects of one test do not vanish in the middle
    // of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWebChannel::trustsOnlyTheWebFolder_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("trusted");
    const QString web = QStringLiteral(FERROW_WEBRES_DIR);
    // The query is appended to the finished string; as part of the local path its question mark
    // would be encoded and name another file.
    QTest::newRow("page") << QUrl::fromLocalFile(web + "/mainpage/index.html").toString() + "?page=MainPage" << true;
    QTest::newRow("storage file") << QUrl::fromLocalFile(web + "/storage/index.json").toString() << true;
    // The text starts with the web folder, but the two steps up lead from mainpage to the folder's
    // parent, so the path has to be resolved before it is compared.
    QTest::newRow("dot-dot out") << QUrl::fromLocalFile(web + "/mainpage/../../webres-other.html").toString() << false;
    QTest::newRow("folder itself") << QUrl::fromLocalFile(web).toString() << false;
    // No slash stands before the x, so this is a neighbour folder whose name merely begins like
    // the web folder's. A plain prefix comparison would accept it.
    QTest::newRow("sibling with same prefix") << QUrl::fromLocalFile(web + "x/index.html").toString() << false;
    QTest::newRow("missing file") << QUrl::fromLocalFile(web + "/mainpage/none.html").toString() << false;
    QTest::newRow("http") << "http://127.0.0.1/mainpage/index.html" << false;
    QTest::newRow("data") << "data:text/html,<p>x</p>" << false;
}

void TestWebChannel::trustsOnlyTheWebFolder()
{
    QFETCH(QString, url);
    QFETCH(bool, trusted);
    // A static check on the address alone: no view is created for these rows.
    QCOMPARE(KLWebEngine::isTrustedUrl(QUrl(url)), trusted);
}

void TestWebChannel::mainPageLoadStatus()
{
    KLWebEngine* engine = KLWebEngine::install();
    // True already without any main page: the status tells that the page cannot answer, not that a
    // load is running.
    QVERIFY(engine->getLoadStatue());

    QWebEngineView* view = engine->createView(pageKey("MainPage"), window());
    view->show();
    KLWebCommon* common = engine->getWebCommon(pageKey("MainPage"));
    QVERIFY(common);
    // The spies are set up before control returns to the event loop, so neither signal can slip
    // past them.
    QSignalSpy ready(common, &KLWebCommon::jsInit);
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    QVERIFY(engine->getLoadStatue());
    QVERIFY(ready.wait(15000));
    // The end of the load may come before or after jsInit. Comparing the count works in both
    // cases, while wait would miss a signal that has already come.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 15000);
    QVERIFY(loaded.at(0).at(0).toBool());
    QVERIFY(!engine->getLoadStatue());

    // A reload makes the page unable to answer until it is ready again.
    QSignalSpy hidden(engine, &KLWebEngine::hideQtView);
    view->page()->triggerAction(QWebEnginePage::Reload);
    // The reload starts asynchronously, so the status is polled until it changes; by then
    // hideQtView must have been emitted exactly once.
    QTRY_VERIFY(engine->getLoadStatue());
    QCOMPARE(hidden.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!engine->getLoadStatue(), 15000);

    engine->closeWebEngineView(pageKey("MainPage"));
    // Closing takes effect on the status before the call returns, so nothing is awaited here.
    QVERIFY(engine->getLoadStatue());
}

void TestWebChannel::findsPagesByKeyAndName_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<bool>("found");
    QTest::newRow("full key") << pageKey("MainPage") << true;
    // The page can be found by the value of its page query alone, but only as an exact match: the
    // later rows rule out other case, an empty string and the query without its address.
    QTest::newRow("bare name") << "MainPage" << true;
    QTest::newRow("other bare name") << "MsgBox" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("query only") << "?page=MainPage" << false;
    // Path ending and query are the same as for the open page, so this row shows that a full
    // address is compared as a whole.
    QTest::newRow("same page, other folder") << "file:///tmp/mainpage/index.html?page=MainPage" << false;
    QTest::newRow("name in other case") << "mainpage" << false;
}

void TestWebChannel::findsPagesByKeyAndName()
{
    QFETCH(QString, lookup);
    QFETCH(bool, found);
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* view = engine->createView(pageKey("MainPage"), window());
    KLWebCommon* common = engine->getWebCommon(pageKey("MainPage"));
    // The lookup also works the other way, from the KLWebCommon back to its view.
    QCOMPARE(engine->getWebEngineView(common), view);

    QCOMPARE(engine->getWebCommon(lookup), found ? common : nullptr);
}

void TestWebChannel::pageOutsideTheWebFolderGetsNoChannel()
{
    KLWebEngine* engine = KLWebEngine::install();
    // The key has the usual form with a page query, so only the folder sets this page apart.
    const QString key = QUrl::fromLocalFile(m_outside.filePath(QStringLiteral("other.html"))).toString()
        + QStringLiteral("?page=Other");
    QWebEngineView* view = engine->createView(key, window());
    // A KLWebCommon exists for this page as well; what it lacks is the transport that would
    // connect the page to it.
    QSignalSpy ready(engine->getWebCommon(key), &KLWebCommon::jsInit);
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    QVERIFY(loaded.wait(15000));
    QCOMPARE(js(view, "document.getElementById('p').textContent").toString(), QStringLiteral("outside"));
    // typeof comes first because reading an undeclared qt would throw. The expression is true when
    // qt is absent and also when it is there without a transport.
    QCOMPARE(js(view, "typeof qt === 'undefined' || !qt.webChannelTransport").toBool(), true);
    QCOMPARE(ready.count(), 0);
    // This key is not in the list that cleanup closes, so the test closes the view itself.
    engine->closeWebEngineView(key);
}

void TestWebChannel::pageLeavingTheWebFolderLosesItsChannel()
{
    KLWebEngine* engine = KLWebEngine::install();
    const QString key = pageKey("MainPage");
    QWebEngineView* view = engine->createView(key, window());
    KLWebCommon* common = engine->getWebCommon(key);
    QSignalSpy ready(common, &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));
    // Shows that the channel was there, so its absence further down is a real change.
    QCOMPARE(js(view, "typeof qt.webChannelTransport").toString(), QStringLiteral("object"));

    QSignalSpy cleared(engine, &KLWebEngine::clearChannel);
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    const QString outside = QUrl::fromLocalFile(m_outside.filePath(QStringLiteral("other.html"))).toString();
    // The page navigates by itself, as a link would, instead of being loaded through the view.
    js(view, QStringLiteral("location.href = %1").arg(quoted(outside)));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 15000);
    QCOMPARE(cleared.count(), 1);
    // The signal names the key the view was created with, not the address the page has moved to.
    QCOMPARE(cleared.at(0).at(0).toString(), key);
    QCOMPARE(js(view, "document.getElementById('p').textContent").toString(), QStringLiteral("outside"));
    QCOMPARE(js(view, "typeof qt === 'undefined' || !qt.webChannelTransport").toBool(), true);
    QVERIFY(engine->getLoadStatue());

    // Coming back to the web folder brings the channel back.
    view->load(QUrl(key));
    // The spy already holds the first jsInit; wait needs a further one, which shows that the
    // returning page has set up its channel anew.
    QVERIFY(ready.wait(15000));
    QTRY_VERIFY_WITH_TIMEOUT(!engine->getLoadStatue(), 15000);
}

// A page's command may open a modal dialog, a nested event loop, until
// the user answers it: the pages go on answering meanwhile.
void TestWebChannel::pageAnswersWhileItsCommandRunsANestedLoop()
{
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* view = engine->createView(pageKey("MainPage"), window());
    KLWebCommon* common = engine->getWebCommon(pageKey("MainPage"));
    QSignalSpy ready(common, &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));

    bool ran = false;
    QVariant answer;
    // The handler captures local variables by reference, so it is disconnected before the test
    // ends.
    const QMetaObject::Connection handler =
        connect(common, &KLWebCommon::recvFromJs, this, [&](const QString& method, const QString&) {
            if (method != QLatin1String("openDialog"))
                return;
            ran = true;
            // Waits for the page's answer in a nested event loop.
            answer = js(view, QStringLiteral("6 * 7"));
        });
    js(view, QStringLiteral("Ferrow.send('openDialog', '')"));
    // The handler runs inside an event loop of this function and returns only after its nested
    // wait. When ran is seen here, answer is therefore set as well.
    QTRY_VERIFY_WITH_TIMEOUT(ran, 15000);
    disconnect(handler);
    QCOMPARE(answer.toInt(), 42);
}

void TestWebChannel::recorderKeepsWhatAPageIsSentInOrder()
{
    // No view is needed: the recorder listens on the object itself, and everything it notes is
    // there as soon as each call returns.
    KLWebCommon page;
    PageRecorder recorder(&page);
    page.sendToJs(QStringLiteral("heartbeat"), QString());
    emit page.sigCanvasDataIsEmpty(true);
    emit page.sigQueryLocalDbLocalProject(QStringLiteral("{\"data\": []}"));
    emit page.sigMachineChange(QStringLiteral("M916"), QStringLiteral("M712"));
    page.sendMsg(QStringLiteral("heartbeat"), QString());   // page -> program: not recorded

    QCOMPARE(recorder.methods(), (QStringList{"heartbeat", "sigCanvasDataIsEmpty",
                                              "sigQueryLocalDbLocalProject", "sigMachineChange"}));
    QCOMPARE(recorder.payloads("sigCanvasDataIsEmpty"), QStringList{"true"});
    QCOMPARE(recorder.payloads("sigQueryLocalDbLocalProject"), QStringList{"{\"data\": []}"});
    // Arguments become text: a bool turns into "true", a single string stays as it is, and several
    // arguments are joined by a line feed.
    QCOMPARE(recorder.payloads("sigMachineChange"), QStringList{"M916\nM712"});
}

void TestWebChannel::sendMsgToWebReachesTheNamedPage()
{
    KLWebEngine* engine = KLWebEngine::install();
    engine->createView(pageKey("MainPage"), window());
    PageRecorder recorder(engine->getWebCommon(QStringLiteral("MainPage")));

    // An object without a page of its own can still send to any open page, given the page's name
    // or its full key.
    KLWebCommon global;
    global.sendMsgToWeb(QStringLiteral("MainPage"), QStringLiteral("titlerbarClick"), QStringLiteral("[1, false, false]"));
    global.sendMsgToWeb(QStringLiteral("NoSuchPage"), QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
    global.sendMsgToWeb(pageKey("MainPage"), QStringLiteral("heartbeat"), QString());

    // The message for NoSuchPage leaves no trace: it neither reaches the main page nor stops the
    // one sent after it.
    QCOMPARE(recorder.methods(), (QStringList{"titlerbarClick", "heartbeat"}));
    QCOMPARE(recorder.payloads("titlerbarClick"), QStringList{"[1, false, false]"});
}

void TestWebChannel::poolCreatesOnceAndReleaseKeepsTheView()
{
    WebViewPool pool(nullptr, 1);
    bool created = false;
    QWebEngineView* view = pool.acquire(pageKey("A"), window(), created);
    QVERIFY(view);
    QVERIFY(created);
    QWidget* container = pool.getContainer(pageKey("A"));
    QVERIFY(container);
    // The view sits in a container of its own inside the given window, so the pool can show and
    // hide the container and leave the view in place.
    QCOMPARE(container->parentWidget(), window());
    QCOMPARE(view->parentWidget(), container);
    QCOMPARE(pool.getWebViewFromUrl(pageKey("A")), view);
    KLWebCommon* common = KLWebEngine::install()->getWebCommon(pageKey("A"));
    QVERIFY(common);
    QCOMPARE(KLWebEngine::install()->getWebEngineView(common), view);

    QCOMPARE(pool.acquire(pageKey("A"), window(), created), view);
    // created was true from the first call, so false here proves that acquire writes it each time.
    QVERIFY(!created);

    // Shown first, because a container that was never visible would pass the check after release
    // without having been hidden.
    container->show();
    pool.release(pageKey("A"));
    QVERIFY(!container->isVisible());
    QCOMPARE(pool.getWebViewFromUrl(pageKey("A")), view);
    QCOMPARE(pool.acquire(pageKey("A"), window(), created), view);
    QVERIFY(!created);
    // The object is still the same one after release and a new acquire, so code that holds it
    // keeps talking to the same page.
    QCOMPARE(KLWebEngine::install()->getWebCommon(pageKey("A")), common);
}

void TestWebChannel::poolCloseViewClearsTheChannel()
{
    WebViewPool pool(nullptr, 1);
    bool created = false;
    // QPointer turns null when its object is deleted, which is how the test sees the deletions
    // below.
    QPointer<QWebEngineView> a = pool.acquire(pageKey("A"), window(), created);
    QPointer<QWebEngineView> b = pool.acquire(pageKey("B"), window(), created);
    QPointer<KLWebCommon> commonA = KLWebEngine::install()->getWebCommon(pageKey("A"));
    QSignalSpy cleared(KLWebEngine::install(), &KLWebEngine::clearChannel);
    QStringList seen;
    connect(KLWebEngine::install(), &KLWebEngine::clearChannel, &pool, [&seen](const QString& name) {
        // The page is still found while its channel goes away.
        if (KLWebEngine::install()->getWebCommon(name))
            seen << name;
    });

    pool.closeView(pageKey("A"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toString(), pageKey("A"));
    // Fixes the order in closing: clearChannel is emitted while the page can still be looked up,
    // so a receiver can reach it a last time.
    QCOMPARE(seen, QStringList{pageKey("A")});
    QCOMPARE(pool.getWebViewFromUrl(pageKey("A")), nullptr);
    QCOMPARE(pool.getContainer(pageKey("A")), nullptr);
    QCOMPARE(KLWebEngine::install()->getWebCommon(pageKey("A")), nullptr);
    // The lookups fail at once, but the objects themselves are deleted later from the event loop,
    // so this is polled.
    QTRY_VERIFY(!a && !commonA);
    QVERIFY(b);

    // Without a key, all views still in the pool are closed; here only B is left, hence one more
    // signal.
    pool.closeView();
    QCOMPARE(cleared.count(), 2);
    QCOMPARE(cleared.at(1).at(0).toString(), pageKey("B"));
    QTRY_VERIFY(!b);
}

void TestWebChannel::poolKeepsFewReleasedViews()
{
    WebViewPool pool(nullptr, 1);
    bool created = false;
    for (const char* name : {"A", "B", "C"})
        pool.acquire(pageKey(name), window(), created);
    pool.setMainPageUrl(pageKey("C"));
    QSignalSpy cleared(KLWebEngine::install(), &KLWebEngine::clearChannel);

    // A is released and stays. C is released too, but as the main page it does not count.
    // Releasing B then makes one too many, and A, released before it, is closed while B and C
    // remain.
    pool.release(pageKey("A"));
    pool.release(pageKey("C"));
    QCOMPARE(cleared.count(), 0);
    pool.release(pageKey("B"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toString(), pageKey("A"));
    QVERIFY(pool.getWebViewFromUrl(pageKey("B")));
    QVERIFY(pool.getWebViewFromUrl(pageKey("C")));
}

void TestWebChannel::poolForgetsViewsTheEngineClosed()
{
    WebViewPool pool(nullptr, 1);
    bool created = false;
    QWebEngineView* first = pool.acquire(pageKey("MsgBox"), window(), created);
    QPointer<QWidget> container = pool.getContainer(pageKey("MsgBox"));

    // Closes the view through the engine, past the pool. The pool has to notice it, or its next
    // lookup would hand out a deleted view.
    KLWebEngine::install()->closeWebEngineView(pageKey("MsgBox"));
    QTRY_VERIFY(!container);
    QCOMPARE(pool.getWebViewFromUrl(pageKey("MsgBox")), nullptr);

    QWebEngineView* second = pool.acquire(pageKey("MsgBox"), window(), created);
    // created is what tells a new view from the old one; comparing the pointers would not, since a
    // new object may get the address of a freed one.
    QVERIFY(created);
    QVERIFY(second);
    Q_UNUSED(first);
}

void TestWebChannel::debugViewInspectsThePage()
{
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* view = engine->createView(pageKey("MainPage"), window());
    engine->showDebugView(engine->getWebCommon(QStringLiteral("MainPage")));
    QWebEnginePage* tools = view->page()->devToolsPage();
    QVERIFY(tools);
    QWebEngineView* toolsView = nullptr;
    // The engine does not hand out its tools window, so it is searched for among the top-level
    // widgets by the page it shows.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* candidate = qobject_cast<QWebEngineView*>(widget);
        if (candidate && candidate->page() == tools)
            toolsView = candidate;
    }
    QVERIFY(toolsView && toolsView->isVisible());
    toolsView->close();
    // Closing the window must also detach the tools page from the inspected one, which may take a
    // turn of the event loop.
    QTRY_VERIFY(!view->page()->devToolsPage());
}

void TestWebChannel::crashedPageAsksToBeRecreated()
{
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* view = engine->createView(pageKey("MainPage"), window());
    QSignalSpy ready(engine->getWebCommon(pageKey("MainPage")), &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));
    // The spy stores signal arguments as QVariant, so the pointer type has to be registered before
    // the spy is made.
    qRegisterMetaType<QWebEnginePage*>();
    QSignalSpy recreate(engine, &KLWebEngine::recreateWebView);

    // Chromium ends the page's renderer process on this address, which serves as a crash on
    // demand.
    view->load(QUrl(QStringLiteral("chrome://crash")));
    QTRY_COMPARE_WITH_TIMEOUT(recreate.count(), 1, 15000);
    // The signal carries the page that crashed, so a receiver can tell which view to replace; the
    // view itself still exists and keeps that page.
    QCOMPARE(recreate.at(0).at(0).value<QWebEnginePage*>(), view->page());
}

void TestWebChannel::shutdownTakesEveryChannelAway()
{
    KLWebEngine* engine = KLWebEngine::install();
    QWebEngineView* view = engine->createView(pageKey("MainPage"), window());
    QSignalSpy ready(engine->getWebCommon(pageKey("MainPage")), &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));
    // Waits for the status to turn false first, so that the true after the shutdown is a change
    // and not left over from loading.
    QTRY_VERIFY_WITH_TIMEOUT(!engine->getLoadStatue(), 15000);
    QSignalSpy cleared(engine, &KLWebEngine::clearChannel);

    engine->shutdownProfile();
    // The channel is taken away during the call itself; no event loop runs between the two lines.
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toString(), pageKey("MainPage"));
    QVERIFY(engine->getLoadStatue());

    // Pages loaded afterwards get no channel.
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    // The view outlives the shutdown and can still load its page, though that page lies in the web
    // folder and had a channel before.
    view->page()->triggerAction(QWebEnginePage::Reload);
    QVERIFY(loaded.wait(15000));
    QCOMPARE(js(view, "typeof qt === 'undefined' || !qt.webChannelTransport").toBool(), true);
    // Still the one jsInit from the first load: the reloaded page did not report itself ready.
    QCOMPARE(ready.count(), 1);
}

FERROW_TEST_MAIN(TestWebChannel)
#include "tst_webchannel.moc"
