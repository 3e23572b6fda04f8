/*
 * Runs a real KLMainWindow under Qt Test and checks its tabs, page history, splitter and upper
 * bar, together with the messages its main web page receives. init() builds a fresh window and a
 * PageRecorder on that page for each test row, and cleanup() takes them down in reverse. Two
 * routes to a page are told apart: a tab click sends titlerbarClick at once and switches later
 * from the event loop, while showTargetPage() switches at once and sends nothing. So checks after
 * a click wait with QTRY_COMPARE, and checks after a request compare directly. Common,
 * KLMainFrame, KLAccountManager and the global page are shared by the whole process, so what a
 * test sets there can outlive its window.
 */
#include "editorview.h"
#include "svgdocument.h"
#include "cglobalnotifycenter.h"
#include "commonmanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoastex.h"
#include "pagerecorder.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "view_mainwindow.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klwebcommon.h"
#include "klwebengine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QWebEngineView>
#include <QWindow>
#include <memory>

using namespace WebTest;

namespace {

// The width also sets the 880-pixel limit (1200 - 320) in resizeWebSetsTheWebPanelWidth(), which
// decides the rows whose splitter is measured.
const QSize kWindowSize(1200, 700);

// The tests read the upper bar's index, the project name and the save flag here. The main page has
// a KLWebCommon of its own, see mainPage(), whose flags are checked separately.
KLWebCommon* globalPage()
{
    return CommonManager::globalWebCommon();
}

}

// The window's pages: title tabs and the switch they ask for, page requests
// from the web pages, the history, the splitter and the upper bar; and the
// window's share of the managers' signals.
class TestMainWindowPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QTestLib finds tests by their slot names: a slot ending in _data supplies the rows for the
    // slot of the same name without that ending, so the two must be renamed together.
    void tabClickTellsTheMainPageBeforeSwitching_data();
    void tabClickTellsTheMainPageBeforeSwitching();
    void clickOnTheCurrentTabStillTellsThePage_data();
    void clickOnTheCurrentTabStillTellsThePage();
    void pageRequestsSwitchAtOnceAndSilently_data();
    void pageRequestsSwitchAtOnceAndSilently();
    void historyReturnsThroughTheTabs();
    void emptyHistoryGoesHome();
    void canvasTabCloseAsksThePageOrLeaves_data();
    void canvasTabCloseAsksThePageOrLeaves();
    void canvasTabStandsForItsPage_data();
    void canvasTabStandsForItsPage();

    void resizeWebSetsTheWebPanelWidth_data();
    void resizeWebSetsTheWebPanelWidth();
    void canvasPutsTheWebPanelFirstAtItsWidth();
    void upperBarShowsOnTheCanvasOnly();

    void accountChangesReachTheSignInTab();
    void signInTabHoverAsksForTheUserCentre();
    void logInWithoutSignInSaysSo();
    void screenChange_data();
    void screenChange();
    void reloadBindsTheNewPageWithoutASecondHandler();
    void canvasChangeMarksTheTabAndSetsTheUpperBar_data();
    void canvasChangeMarksTheTabAndSetsTheUpperBar();
    void upperBarFollowsTheOnlyShape_data();
    void upperBarFollowsTheOnlyShape();
    void designWindowRequestsReachTheMainPage();
    void layerPanelHelpStartsTheGuideAtHome();

private:
    // The engine, closeWebPopup() and reloadView() take this key, while sig_sendToPage carries the
    // bare name "MainPage".
    QString mainKey() const { return pageKey(QStringLiteral("MainPage")); }
    // Looked up on each call instead of being kept, since closing and reloading the view binds a
    // new page under the same key.
    KLWebCommon* mainPage() const { return KLWebEngine::install()->getWebCommon(mainKey()); }
    QSplitter* splitter() const { return m_window->findChild<QSplitter*>(); }
    // Valid only while the web panel is first in the splitter. After placePageStackFirst() index 0
    // holds the page stack and the cast gives null, so a test that swaps them keeps the pointer
    // beforehand.
    QWebEngineView* webView() const { return qobject_cast<QWebEngineView*>(splitter()->widget(0)); }
    // Takes a tab key, not a page number. They agree for home (0) and the canvas (1), but the
    // manual is page 7 under tab 3; the sign-in tab is 6.
    WindowTabButton* tab(int key) const { return m_window->tabButton(key); }
    // Goes to the canvas page the way a page request does.
    void openCanvas()
    {
        m_window->showTargetPage(KLMainWindow::Page_Canvas, QString());
        // A failed check in a helper returns from the helper only; the calling test goes on.
        QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
    }

    std::unique_ptr<KLMainWindow> m_window;
    // Declared after the window, so that member destruction follows the same order as cleanup():
    // recorder first, then window.
    std::unique_ptr<PageRecorder> m_recorder;
};

void TestMainWindowPages::initTestCase()
{
    // The web folder, the QML types and the style sheet are set up once, before init() builds the
    // first window.
    useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    // Each row closes its window. With Qt's default, closing the last one would ask the
    // application to quit between tests.
    qApp->setQuitOnLastWindowClosed(false);
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    // If this fails, QTestLib runs none of the tests.
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
}

void TestMainWindowPages::init()
{
    // Both guide flags are cleared before the window is built, so that its construction never sees
    // a value left by an earlier test.
    Common::Instance()->setGuideing(false);
    Common::Instance()->setQuitGuide(false);
    m_window = std::make_unique<KLMainWindow>();
    m_window->resize(kWindowSize);
    m_window->show();
    // Visibility and splitter sizes are checked later, and these mean something only once the
    // window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The recorder needs the page, so a missing one ends the row here.
    QVERIFY(mainPage());
    m_recorder = std::make_unique<PageRecorder>(mainPage());
}

void TestMainWindowPages::cleanup()
{
    // The recorder was built on the window's main page, so it goes before the window does.
    m_recorder.reset();
    m_window.reset();
    // cleanup() also runs after a failed test, so a row that stops halfway with the guide on does
    // not pass it to the next.
    Common::Instance()->setGuideing(false);
}

void TestMainWindowPages::tabClickTellsTheMainPageBeforeSwitching_data()
{
    // Pages are 0 for home, 1 for the canvas and 7 for the manual. The payload is the argument
    // list as text: its first value is the page asked for, and the canvas sends one value more
    // than home.
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("tabKey");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("page");

    QTest::newRow("canvas tab from home") << 0 << 1 << "[1, false, false]" << 1;
    QTest::newRow("home tab from the canvas") << 1 << 0 << "[0, false]" << 0;
    QTest::newRow("home tab from the manual") << 7 << 0 << "[0, false]" << 0;
    QTest::newRow("canvas tab from the manual") << 7 << 1 << "[1, false, false]" << 1;
}

void TestMainWindowPages::tabClickTellsTheMainPageBeforeSwitching()
{
    QFETCH(int, startPage);
    QFETCH(int, tabKey);
    QFETCH(QString, payload);
    QFETCH(int, page);

    // Gives the rows that start at home or at the manual a canvas tab to click.
    m_window->addTab(KLMainWindow::Page_Canvas);
    m_window->showTargetPage(startPage, QString());
    QCOMPARE(m_window->currentPage(), startPage);
    // Drops whatever the setup sent, so that only the click's messages are counted.
    m_recorder->clear();

    tab(tabKey)->click();
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")), QStringList{payload});
    // Compared without waiting: the page has been told, but the window must still be on the old
    // page. A switch made inside the click would fail here.
    QCOMPARE(m_window->currentPage(), startPage);
    QTRY_COMPARE(m_window->currentPage(), page);
    QVERIFY(tab(tabKey)->isChecked());
    // Counted again after the switch, which must not send the message a second time.
    QCOMPARE(m_recorder->count(QStringLiteral("titlerbarClick")), 1);
}

void TestMainWindowPages::clickOnTheCurrentTabStillTellsThePage_data()
{
    QTest::addColumn<int>("tabKey");
    QTest::addColumn<QString>("payload");
    QTest::newRow("home") << 0 << "[0, false]";
    QTest::newRow("canvas") << 1 << "[1, false, false]";
}

void TestMainWindowPages::clickOnTheCurrentTabStillTellsThePage()
{
    QFETCH(int, tabKey);
    QFETCH(QString, payload);

    // Works because both rows use tabs whose key equals their page number; the manual's tab 3
    // would not do.
    const int page = tabKey;
    if (page == KLMainWindow::Page_Canvas)
        openCanvas();
    // A click on the current tab must not add an entry, so the history is compared with this copy
    // at the end.
    const QList<int> history = m_window->pageHistory();
    // marks that only the deferred switch sets again
    globalPage()->changeUpperBarIndex(0);
    // The page number cannot show that the switch ran, as it stays the same. Instead the bar is
    // wrongly shown at home, or its index wrongly set to 0 on the canvas, and the switch has to
    // hide it or bring the index back to 1.
    m_window->upperBar()->setVisible(page == KLMainWindow::Page_Main);
    m_recorder->clear();

    tab(tabKey)->click();
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")), QStringList{payload});
    if (page == KLMainWindow::Page_Main)
        QTRY_VERIFY(m_window->upperBar()->isHidden());
    else
        QTRY_COMPARE(globalPage()->upperBarIndex(), 1);
    QCOMPARE(m_window->currentPage(), page);
    QCOMPARE(m_window->pageHistory(), history);
}

void TestMainWindowPages::pageRequestsSwitchAtOnceAndSilently_data()
{
    // Request 10 also lands on page 1, and the numbers 2 and -100000 fall back to home. Data that
    // is cut short or nested 100000 levels deep must not keep the switch from happening.
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("checkedTab");

    QTest::newRow("canvas") << 1 << "" << 1 << 1;
    QTest::newRow("canvas with the assistant") << 10 << "{}" << 1 << 1;
    QTest::newRow("manual") << 7 << "" << 7 << 3;
    QTest::newRow("home") << 0 << "" << 0 << 0;
    QTest::newRow("no such page") << 2 << "" << 0 << 0;
    QTest::newRow("far out of range") << -100000 << "" << 0 << 0;
    QTest::newRow("unreadable data") << 1 << "{\"preIndex\":" << 1 << 1;
    QTest::newRow("deeply nested data") << 7 << QString(100000, QLatin1Char('[')) << 7 << 3;
}

void TestMainWindowPages::pageRequestsSwitchAtOnceAndSilently()
{
    QFETCH(int, request);
    QFETCH(QString, data);
    QFETCH(int, page);
    QFETCH(int, checkedTab);

    m_window->showTargetPage(request, data);
    QCOMPARE(m_window->currentPage(), page);
    QVERIFY(tab(checkedTab)->isChecked());
    QCOMPARE(m_recorder->count(QStringLiteral("titlerbarClick")), 0);
    // Asking for home in a fresh window leaves the history empty; another request adds the page it
    // reached, so request 10 gives {1}.
    QCOMPARE(m_window->pageHistory(), page == 0 ? QList<int>() : QList<int>{page});
}

void TestMainWindowPages::historyReturnsThroughTheTabs()
{
    QVERIFY(m_window->pageHistory().isEmpty());
    openCanvas();
    m_window->showTargetPage(KLMainWindow::Page_Manual, QString());
    QCOMPARE(m_window->pageHistory(), (QList<int>{1, 7}));
    QVERIFY(m_window->pageStack()->isVisible());
    // The manual is shown in the page stack, with the web view hidden for as long as it is the
    // current page.
    QVERIFY(!webView()->isVisible());

    // closing the manual returns to the canvas
    WindowTabButton* manual = tab(3);
    QVERIFY(!manual->isHidden());
    manual->closeButton()->click();
    // The tab goes within the click, while the page changes only later, on the event loop.
    QVERIFY(manual->isHidden());
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")), QStringList{"[1, false, false]"});
    QTRY_COMPARE(m_window->currentPage(), 1);
    // Closing takes 7 out of {1, 7}, and the return to the canvas does not enter 1 twice.
    QCOMPARE(m_window->pageHistory(), QList<int>{1});
    QVERIFY(webView()->isVisible());

    // the manual comes back under the same tab
    m_window->showTargetPage(KLMainWindow::Page_Manual, QString());
    // The closed tab was hidden, not deleted, so the earlier pointer is still good and the same
    // button comes back.
    QCOMPARE(tab(3), manual);
    QVERIFY(!manual->isHidden() && manual->isChecked());
    m_window->showTargetPage(KLMainWindow::Page_Canvas, QString());
    // Opening a page that is already in the history moves its entry to the end: {1, 7} becomes {7,
    // 1}.
    QCOMPARE(m_window->pageHistory(), (QList<int>{7, 1}));

    // closing the canvas leaves the manual, then the manual goes home
    m_window->closeCanvas();
    QTRY_COMPARE(m_window->currentPage(), 7);
    QVERIFY(tab(1)->isHidden());
    tab(3)->closeButton()->click();
    QTRY_COMPARE(m_window->currentPage(), 0);
    QVERIFY(tab(0)->isChecked());
    QVERIFY(m_window->pageStack()->isHidden());
    // Arriving home through the tabs leaves an entry for home, unlike the request for home from a
    // fresh window, which leaves none.
    QCOMPARE(m_window->pageHistory(), QList<int>{0});
}

void TestMainWindowPages::emptyHistoryGoesHome()
{
    openCanvas();
    m_window->closeCanvas();
    QTRY_COMPARE(m_window->currentPage(), 0);
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")), QStringList{"[0, false]"});

    openCanvas();
    m_recorder->clear();
    m_window->goBack();     // the newest entry is the canvas itself
    m_window->goBack();     // nothing is left: home
    // Both messages are sent before the event loop turns, so they can be compared directly. The
    // window then ends on the page of the last one, home.
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")),
             (QStringList{"[1, false, false]", "[0, false]"}));
    QTRY_COMPARE(m_window->currentPage(), 0);
    QVERIFY(m_window->upperBar()->isHidden());
}

void TestMainWindowPages::canvasTabCloseAsksThePageOrLeaves_data()
{
    // canvasChange follows the tab's dirty mark and inMake is true for the three make pages. An
    // upload page asks only when dirty: unsaved gives canvasChange true, saved closes the tab
    // without a question.
    QTest::addColumn<QString>("tabPage");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QString>("flags");     // empty: no question, the tab goes

    QTest::newRow("canvas, saved") << "canvas" << false << R"({"canvasChange":false,"inMake":false})";
    QTest::newRow("canvas, unsaved") << "canvas" << true << R"({"canvasChange":true,"inMake":false})";
    QTest::newRow("make preview") << "make_view" << false << R"({"canvasChange":false,"inMake":true})";
    QTest::newRow("make running, unsaved") << "make_exe" << true << R"({"canvasChange":true,"inMake":true})";
    QTest::newRow("make finished") << "make_finish" << false << R"({"canvasChange":false,"inMake":true})";
    QTest::newRow("upload, unsaved") << "upload" << true << R"({"canvasChange":true,"inMake":false})";
    QTest::newRow("upload, saved") << "upload" << false << "";
}

void TestMainWindowPages::canvasTabCloseAsksThePageOrLeaves()
{
    QFETCH(QString, tabPage);
    QFETCH(bool, dirty);
    QFETCH(QString, flags);

    openCanvas();
    WindowTabButton* canvas = tab(1);
    // The window decides by the tab's "page" property, so setting it stands in for going through
    // the make or upload steps.
    canvas->setProperty("page", tabPage);
    canvas->setDirty(dirty);
    m_recorder->clear();

    canvas->closeButton()->click();
    const QStringList asked = m_recorder->payloads(QStringLiteral("onCloseCanvasClick"));
    // The row without a question: the tab is hidden at once and the window goes home from the
    // event loop.
    if (flags.isEmpty()) {
        QVERIFY(asked.isEmpty());
        QVERIFY(canvas->isHidden());
        QTRY_COMPARE(m_window->currentPage(), 0);
        return;
    }
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().contains(QLatin1Char('\n')));    // indented
    // Parsing and writing the text again compactly removes the indentation. QJsonObject writes its
    // keys in sorted order, so the rows must list canvasChange before inMake.
    QCOMPARE(QJsonDocument::fromJson(asked.first().toUtf8()).toJson(QJsonDocument::Compact), flags.toUtf8());
    // the tab stays until the page asks for the canvas to close
    QVERIFY(!canvas->isHidden());
    QCOMPARE(m_window->currentPage(), 1);
    QCOMPARE(m_recorder->count(QStringLiteral("titlerbarClick")), 0);
}

void TestMainWindowPages::canvasTabStandsForItsPage_data()
{
    // In the last row the quit-guide flag changes only what the click sends. The tab still stands
    // for make_exe, so makeShown stays true.
    QTest::addColumn<QString>("tabPage");
    QTest::addColumn<bool>("quitGuide");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("makeShown");

    QTest::newRow("canvas") << "canvas" << false << "[1, false, false]" << false;
    QTest::newRow("make preview") << "make_view" << false << "[1, true]" << true;
    QTest::newRow("make running") << "make_exe" << false << "[1, true, true]" << true;
    QTest::newRow("make finished") << "make_finish" << false << "[1, true, true]" << true;
    QTest::newRow("upload") << "upload" << false << "[1, false]" << false;
    QTest::newRow("guide left: the canvas") << "make_exe" << true << "[1, false, false]" << true;
}

void TestMainWindowPages::canvasTabStandsForItsPage()
{
    QFETCH(QString, tabPage);
    QFETCH(bool, quitGuide);
    QFETCH(QString, payload);
    QFETCH(bool, makeShown);

    m_window->addTab(KLMainWindow::Page_Canvas);
    tab(1)->setProperty("page", tabPage);
    Common::Instance()->setQuitGuide(quitGuide);
    QCOMPARE(m_window->isMakePageShown(), makeShown);

    tab(1)->click();
    // The click has already sent its message, so the flag can go back here. showCanvasTabPage()
    // below then answers for the tab's page alone.
    Common::Instance()->setQuitGuide(false);
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")), QStringList{payload});
    // the make page's return goes the same way, guide or not
    m_recorder->clear();
    m_window->showCanvasTabPage();
    // The return differs from the click in two cases: upload sends the plain canvas payload
    // instead of "[1, false]", and the guide row sends "[1, true, true]" where the click sent "[1,
    // false, false]".
    const QString returnPayload = tabPage == QLatin1String("upload") ? QStringLiteral("[1, false, false]")
        : quitGuide ? QStringLiteral("[1, true, true]") : payload;
    QCOMPARE(m_recorder->payloads(QStringLiteral("titlerbarClick")), QStringList{returnPayload});
    QVERIFY(!m_window->enteredFromHome());
    QVERIFY(tab(1)->isChecked());

    // Resetting puts the property back to "canvas", which also ends the make page state that
    // isMakePageShown() reports.
    m_window->resetCanvasTabPage();
    QCOMPARE(tab(1)->property("page").toString(), QStringLiteral("canvas"));
    QVERIFY(!m_window->isMakePageShown());
}

void TestMainWindowPages::resizeWebSetsTheWebPanelWidth_data()
{
    // Text that gives no width at all keeps the earlier 300. A width that is present is always
    // taken: 380.7 is cut to 380, text and negative numbers become 0, and 1e300 is held at 16384.
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("width");

    QTest::newRow("width") << R"({"width": 400})" << 400;
    QTest::newRow("fraction") << R"({"width": 380.7})" << 380;
    QTest::newRow("no width") << R"({"height": 400})" << 300;
    QTest::newRow("not JSON") << R"({"width": )" << 300;
    QTest::newRow("array") << "[400]" << 300;
    QTest::newRow("width as text") << R"({"width": "400"})" << 0;
    QTest::newRow("negative") << R"({"width": -50})" << 0;
    QTest::newRow("huge") << R"({"width": 1e300})" << 16384;
    QTest::newRow("deep nesting") << QString(100000, QLatin1Char('{')) << 300;
}

void TestMainWindowPages::resizeWebSetsTheWebPanelWidth()
{
    QFETCH(QString, json);
    QFETCH(int, width);

    openCanvas();
    // Starts from a known width other than the default checks below, so a row that expects 300
    // shows that the old value was kept.
    m_window->setWebPanelWidth(QStringLiteral(R"({"width": 300})"));
    QTRY_COMPARE(splitter()->sizes().value(0), 300);
    m_window->setWebPanelWidth(json);
    QCOMPARE(m_window->webPanelWidth(), width);
    // Widths of 300, 380 and 400 lie below the limit of 880 and must reach the splitter. For 0 and
    // 16384 only the stored value is checked, as the layout cannot be expected to follow them.
    if (width > 0 && width < kWindowSize.width() - 320)
        QTRY_COMPARE(splitter()->sizes().value(0), width);
    QCOMPARE(splitter()->widget(0), webView());
}

void TestMainWindowPages::canvasPutsTheWebPanelFirstAtItsWidth()
{
    // Kept now, because webView() looks at index 0 and finds the page stack there after the swap.
    QWebEngineView* web = webView();
    // A hidden widget has size 0 in QSplitter, so the stack must be shown before its width can be
    // measured.
    m_window->pageStack()->show();
    m_window->placePageStackFirst();
    QCOMPARE(splitter()->widget(0), m_window->pageStack());
    QCOMPARE(splitter()->widget(1), web);
    QTRY_COMPARE(splitter()->sizes().value(0), 320);

    // with the page stack first the width is only kept
    m_window->setWebPanelWidth(QStringLiteral(R"({"width": 400})"));
    QCOMPARE(m_window->webPanelWidth(), 400);
    QCOMPARE(splitter()->sizes().value(0), 320);

    // Opening the canvas puts the web panel first again and applies the 400 that was only stored
    // until now.
    openCanvas();
    QCOMPARE(splitter()->widget(0), web);
    QCOMPARE(splitter()->widget(1), m_window->pageStack());
    QTRY_COMPARE(splitter()->sizes().value(0), 400);
    QVERIFY(m_window->pageStack()->isVisible());

    // already in order: nothing moves
    m_window->placeWebPanelFirst();
    QCOMPARE(splitter()->widget(0), web);
    m_window->placePageStackFirst();
    // The second call finds the stack already first and must change nothing: same order and still
    // two widgets.
    m_window->placePageStackFirst();
    QCOMPARE(splitter()->widget(0), m_window->pageStack());
    QCOMPARE(splitter()->count(), 2);
}

void TestMainWindowPages::upperBarShowsOnTheCanvasOnly()
{
    QVERIFY(m_window->upperBar()->isHidden());
    // Set before the canvas opens, because showing the bar is what passes the guide flag on to the
    // global page.
    Common::Instance()->setGuideing(true);
    openCanvas();
    QVERIFY(m_window->upperBar()->isVisible());
    QCOMPARE(globalPage()->upperBarIndex(), 1);
    QVERIFY(globalPage()->guide());      // the bar shows the guide's state

    m_window->showTargetPage(KLMainWindow::Page_Main, QString());
    QVERIFY(m_window->upperBar()->isHidden());
    QVERIFY(m_window->pageStack()->isHidden());
    QVERIFY(webView()->isVisible());
    QVERIFY(tab(0)->isChecked());
    QCOMPARE(tab(0)->property("page").toString(), QStringLiteral("main"));

    Common::Instance()->setGuideing(false);
    // Showing the bar passes the flag on again, so the global page goes from true to false. It
    // also shows that the bar can be called up by hand at home.
    m_window->showUpperBar();
    QVERIFY(!globalPage()->guide());
    QVERIFY(m_window->upperBar()->isVisible());
    m_window->hideUpperBar();
    QVERIFY(m_window->upperBar()->isHidden());
}

void TestMainWindowPages::accountChangesReachTheSignInTab()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setLoginState(true);
    account->setAccountAvatarFileLocalPath(QStringLiteral("/tmp/ada.png"));
    account->setAccountNickName(QStringLiteral("Ada"));
    // Only the nickname signal is emitted here, yet the picture is expected too; further down the
    // avatar signal likewise has to bring the new name.
    emit account->sig_accountNickNameChanged();
    QCOMPARE(tab(6)->title(), QStringLiteral("Ada"));
    QCOMPARE(tab(6)->tabIcon(), QStringLiteral("/tmp/ada.png"));

    account->setAccountNickName(QStringLiteral("Grace"));
    emit account->sig_accountAvatarChanged();
    QCOMPARE(tab(6)->title(), QStringLiteral("Grace"));

    // signed out: back to the call to sign in, whatever the account still holds
    emit CGlobalNotifyCenter::instance()->exitLoginSuccess();
    QCOMPARE(tab(6)->title(), QStringLiteral("cut_LoginNow"));
    QCOMPARE(tab(6)->tabIcon(), QStringLiteral(":/images/main_title/head.png"));
    // The account manager is shared by all tests, so the login state is put back.
    account->setLoginState(false);
}

void TestMainWindowPages::signInTabHoverAsksForTheUserCentre()
{
    // Both counts are checked after each signal, so a hover that also hides, or a leave that also
    // shows, fails.
    QSignalSpy shown(m_window.get(), &KLMainWindow::sig_showUserInfo);
    QSignalSpy hidden(m_window.get(), &KLMainWindow::sig_hideUserInfo);
    emit tab(6)->sig_hovered();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 0);
    emit tab(6)->sig_leave();
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(shown.count(), 1);
}

// Without the sign-in manager a click of Log in says that signing in is not
// there, rather than doing nothing.
void TestMainWindowPages::logInWithoutSignInSaysSo()
{
    // The toast is expected only when there is no sign-in manager, so this is a condition of the
    // test.
    QVERIFY(!KLMainFrame::instance()->loginMgr());
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
    // Only a visible toast counts, so one that is hidden but not yet deleted is no match.
    const auto toastShown = [this] {
        for (Kalvo::KLToastEx* toast : m_window->findChildren<Kalvo::KLToastEx*>()) {
            for (QLabel* label : toast->findChildren<QLabel*>()) {
                if (toast->isVisible() && label->text() == QLatin1String("cut_SignInNotAvailable"))
                    return true;
            }
        }
        return false;
    };
    // Checked before the click, so that the toast found afterwards must come from it.
    QVERIFY(!toastShown());
    QTest::mouseClick(tab(6), Qt::LeftButton);
    QTRY_VERIFY(toastShown());
}

void TestMainWindowPages::screenChange_data()
{
    // A window that fits is nudged by one pixel: 900 becomes 899, or 901 when 900 is already the
    // minimum. One wider than the screen drops to its minimum size, and a maximised one only
    // returns to its normal size.
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("maximised: only restored") << true << QSize(900, 600) << QSize(400, 300) << QSize(900, 600);
    QTest::newRow("fits: one pixel narrower") << false << QSize(900, 600) << QSize(400, 300) << QSize(899, 600);
    QTest::newRow("fits at the minimum: one wider") << false << QSize(900, 600) << QSize(900, 300)
                                                    << QSize(901, 600);
    QTest::newRow("wider than the screen: minimum") << false << QSize(2500, 600) << QSize(400, 300)
                                                    << QSize(400, 300);
}

void TestMainWindowPages::screenChange()
{
    QFETCH(bool, maximised);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QSize, expected);

    m_window->setMinimumSize(minimum);
    m_window->resize(size);
    QTRY_COMPARE(m_window->size(), size);
    if (maximised) {
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
    }
    // Without a screen the call must do nothing, so a maximised window is still maximised
    // afterwards.
    m_window->onScreenChanged(nullptr);     // no screen: nothing
    QCOMPARE(m_window->isMaximized(), maximised);

    m_window->onScreenChanged(m_window->windowHandle()->screen());
    QTRY_COMPARE(m_window->size(), expected);
    QVERIFY(!m_window->isMaximized());
    // the nudge runs once, on the next turn of the event loop
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // A nudge repeated on a later turn would have made the 899 of the second row 898 by now.
    QCOMPARE(m_window->size(), expected);
}

void TestMainWindowPages::reloadBindsTheNewPageWithoutASecondHandler()
{
    // Counts how many handlers pass one emission on: each sets the global
    // flag, which this resets at once.
    int handlersRun = 0;
    // Clearing the flag inside the slot makes the next handler's write a change again, so each
    // handler is counted. The test for true keeps the clearing itself from being counted.
    QMetaObject::Connection counter = connect(globalPage(), &KLWebCommon::canvasNeedSaveChanged, this, [&] {
        if (globalPage()->canvasNeedSave()) {
            ++handlersRun;
            globalPage()->setCanvasNeedSave(false);
        }
    });
    emit KLMainFrame::instance()->canvasNeedSaveChange(true);
    const int before = handlersRun;
    QCOMPARE(before, 1);
    // The counter clears only the global page's flag, so the main page's own flag still shows that
    // the change arrived.
    QVERIFY(mainPage()->canvasNeedSave());
    emit KLMainFrame::instance()->canvasNeedSaveChange(false);

    // the frame closes the page's view, then tells of the reload
    m_window->closeWebPopup(mainKey());
    emit KLMainFrame::instance()->reloadView(mainKey());
    QVERIFY(mainPage());
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(mainPage());
    QVERIFY(view);
    QCOMPARE(webView(), view);
    QCOMPARE(splitter()->widget(1), m_window->pageStack());
    QTRY_COMPARE(splitter()->count(), 2);    // the closed view goes
    // A second reload without a close must keep the same view and add no other widget.
    emit KLMainFrame::instance()->reloadView(mainKey());
    QCOMPARE(webView(), view);
    QCOMPARE(splitter()->count(), 2);

    handlersRun = 0;
    emit KLMainFrame::instance()->canvasNeedSaveChange(true);
    // After two reloads one emission must still be passed on once; a handler connected again by a
    // reload would make the count 2.
    QCOMPARE(handlersRun, before);
    QVERIFY(mainPage()->canvasNeedSave());
    emit KLMainFrame::instance()->canvasNeedSaveChange(false);
    QVERIFY(!mainPage()->canvasNeedSave());

    // other pages' reloads leave the main page alone
    emit KLMainFrame::instance()->reloadView(pageKey(QStringLiteral("AboutPage")));
    QCOMPARE(webView(), view);
    // The lambda refers to a local variable, while its context object, the test, lives on. The
    // connection must therefore end before this function returns.
    disconnect(counter);
}

void TestMainWindowPages::canvasChangeMarksTheTabAndSetsTheUpperBar_data()
{
    // The tab is marked only when the design is modified and no guide is running; either condition
    // alone leaves it clean.
    QTest::addColumn<bool>("guiding");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("designing") << false << true << true;
    QTest::newRow("during a guide") << true << true << false;
    QTest::newRow("design unchanged") << false << false << false;
}

void TestMainWindowPages::canvasChangeMarksTheTabAndSetsTheUpperBar()
{
    QFETCH(bool, guiding);
    QFETCH(bool, modified);
    QFETCH(bool, dirty);

    openCanvas();
    if (tab(1))
        tab(1)->setDirty(false);
    // an empty canvas: nothing to save, but the make button follows the
    // design window's own elements
    const View_MainWindow* shown = m_window->getViewMainWindow();
    const bool make = !(shown && shown->getElementDataList().isEmpty());
    const bool save = !m_window->isCanvasEmpty();
    QQuickItem* bar = m_window->upperBar()->rootObject();
    QVERIFY(bar);
    // Both properties start at the opposite of the expected value, so the handler has to write
    // them. The names must match the bar's QML spelling exactly: setProperty() with another name
    // would only add a dynamic property that the bar never updates.
    bar->setProperty("makeVislable", !make);
    bar->setProperty("saveVisable", !save);
    QSignalSpy saveState(KLMainFrame::instance(), &KLMainFrame::canvasNeedSaveChange);
    Common::Instance()->setGuideing(guiding);

    // Only a change the shown design has not saved marks the tab.
    QVERIFY(shown && shown->editorView());
    shown->editorView()->document()->SetModified(modified);
    // Serves only to emit the signal. The modified flag and the elements are read from the design
    // the window shows, not from this one.
    View_MainWindow design;
    m_window->connectDesignWindow(&design);
    emit design.canvasItemChange();

    QCOMPARE(bar->property("makeVislable").toBool(), make);
    QCOMPARE(bar->property("saveVisable").toBool(), save);
    QCOMPARE(tab(1)->isDirty(), dirty);
    // The dirty mark and the frame's save signal go together: one signal when the tab is marked,
    // none otherwise.
    QCOMPARE(saveState.count(), dirty ? 1 : 0);
}

void TestMainWindowPages::upperBarFollowsTheOnlyShape_data()
{
    // The two buttons follow different rules. A hidden shape or a guide still counts as content to
    // save but gives nothing to make, so those rows expect make false and save true; only deleting
    // the shape clears both.
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("make");
    QTest::addColumn<bool>("save");
    QTest::newRow("first shape added") << "add" << true << true;
    QTest::newRow("last shape deleted") << "delete" << false << false;
    QTest::newRow("only shape hidden") << "hide" << false << true;
    QTest::newRow("only shape made a guide") << "guide" << false << true;
    QTest::newRow("hidden shape shown again") << "show" << true << true;
}

// The make button and the canvas-empty state after each change of a design
// of one shape, the change relayed as the design window relays its edits.
void TestMainWindowPages::upperBarFollowsTheOnlyShape()
{
    QFETCH(QString, step);
    QFETCH(bool, make);
    QFETCH(bool, save);

    openCanvas();
    View_MainWindow* design = m_window->getViewMainWindow();
    QVERIFY(design && design->editorView());
    CSVGDocument* doc = design->editorView()->document();
    QQuickItem* bar = m_window->upperBar()->rootObject();
    QVERIFY(bar);
    // Turns both properties to the wrong value before each emission, so an expected value cannot
    // simply be left over from the step before.
    const auto relayed = [&] {
        bar->setProperty("makeVislable", !make);
        bar->setProperty("saveVisable", !save);
        emit design->canvasItemChange();
    };
    // The design is still empty here, so neither button may show, whatever the row expects later.
    relayed();
    QCOMPARE(bar->property("makeVislable").toBool(), false);
    QCOMPARE(bar->property("saveVisable").toBool(), false);

    CSVGElement* shape = doc->CreateElement(L"path");
    shape->SetAttribute(L"id", L"only", false);
    shape->SetAttribute(L"d", L"M10 10 L60 10 L60 60 Z", true);
    // The "guide" step changes this attribute to _ct_yd, and that alone stops the shape from
    // counting as something to make.
    shape->SetAttribute(L"ctype", L"_ct_jc", true);
    doc->GetSvgRoot()->AppendChild(shape, true, true);
    doc->UpdateElementBound(shape, true);
    // This row has to start hidden, or showing the shape would change nothing.
    if (step == QLatin1String("show"))
        shape->SetAttribute(L"visibility", L"hidden", true);
    // the change that adds the shape, then the step's own
    relayed();
    if (step == QLatin1String("delete")) {
        // Delete() works on the selection, so the shape must be selected first; its result
        // confirms that something was removed.
        doc->SelectAll();
        QVERIFY(doc->Delete());
    } else if (step == QLatin1String("hide")) {
        shape->SetAttribute(L"visibility", L"hidden", true);
    } else if (step == QLatin1String("guide")) {
        shape->SetAttribute(L"ctype", L"_ct_yd", true);
    } else if (step == QLatin1String("show")) {
        shape->SetAttribute(L"visibility", L"visible", true);
    }
    relayed();
    QCOMPARE(bar->property("makeVislable").toBool(), make);
    QCOMPARE(bar->property("saveVisable").toBool(), save);
    // The bar must agree with the design's own answer, and the window's empty state must be the
    // reverse of save: a hidden shape gives make false but a canvas that is not empty.
    QCOMPARE(design->hasElementsToMake(), make);
    QCOMPARE(m_window->isCanvasEmpty(), !save);
}

void TestMainWindowPages::designWindowRequestsReachTheMainPage()
{
    View_MainWindow design;
    m_window->connectDesignWindow(&design);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    emit design.sig_newCanvas();
    QCOMPARE(sent.count(), 1);
    // The signal carries the page name, the message name and the message's content, in that order.
    QCOMPARE(sent.at(0).value(0).toString(), QStringLiteral("MainPage"));
    QCOMPARE(sent.at(0).value(1).toString(), QStringLiteral("NewCanvas"));
    QCOMPARE(sent.at(0).value(2).toString(), QStringLiteral("1"));

    KLMainFrame::instance()->setProjectName(QStringLiteral("Birthday card"));
    // The name set on the frame reaches the global page, which gives the reset below something to
    // clear.
    QCOMPARE(globalPage()->projectName(), QStringLiteral("Birthday card"));
    emit design.sig_resetProjectName();
    QCOMPARE(globalPage()->projectName(), QString());
}

void TestMainWindowPages::layerPanelHelpStartsTheGuideAtHome()
{
    // The guide must be off in the configuration beforehand, so that its start can only come from
    // the help request.
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    QVERIFY(!Kalvo::KLConfigManager::instance()->isBeginnerGuide());
    openCanvas();
    // Created after the canvas is open, so that only messages sent by the help request are
    // counted.
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);

    m_window->onLayerPanelHelp();
    QVERIFY(Common::Instance()->getGuideing());
    QVERIFY(mainPage()->guide());
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).value(1).toString(), QStringLiteral("secondaryGuide"));
    // Compared without waiting: the help request goes home at once, as a page request does, not
    // through a tab click. cleanup() turns the guide flag off again.
    QCOMPARE(m_window->currentPage(), 0);
    QVERIFY(m_window->upperBar()->isHidden());
    QVERIFY(!m_window->titleBarEnabled());     // the guide's mask is up
}

// The class uses Q_OBJECT inside a .cpp, so the output of moc has to be included after its
// declaration, as the next line does.
FERROW_TEST_MAIN(TestMainWindowPages)
#include "tst_mainwindowpages.moc"
