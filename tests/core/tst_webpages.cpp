/*
 * Loads the main page and the message box page into one window, then checks what they show and
 * which commands they send for given messages, clicks and language changes. A test puts input in
 * with sendToJs(), an emitted signal or click(), calls drain() to wait until the page has caught
 * up, and then compares the commands held by a signal spy or the text read from the page. The two
 * pages live through the whole run, so init() takes the main page back to the home tab and empties
 * the spies, while the rest of the page state, such as the status word, carries over from test to
 * test. Where the main page asks a question, showAskedBox() carries it over to the message box
 * page.
 */
#include "testmain.h"

#include "ccosmanager.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "webtest.h"
#include "webviewpool.h"
#include <QFile>
#include <QFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QWidget>
#include <QtConcurrent>

using namespace WebTest;

namespace {

using Commands = QList<QPair<QString, QString>>;

// The payload left out is a null QString, which compares equal to an empty one. An expected
// command without a payload therefore matches a page that sent an empty string.
QPair<QString, QString> command(const QString& method, const QString& payload = QString())
{
    return qMakePair(method, payload);
}

// QJsonObject keeps its keys sorted, so the text may list them in another order than the braces in
// a test do. That does no harm for input the page parses; commands expected back are compared as
// text and are written out as literals instead.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The commands are compared character by character, so spacing and key order in these literals
// count. Type 0 takes the message box away; showAskedBox() accepts type 1 as the request to show
// it.
const QString kHide = QStringLiteral("{\"type\":0}");
// Width that goes with the canvas: new canvas, loaded project and canvas tab all lead to this
// command, while the home tab leads to kHomeResize.
const QString kResize = QStringLiteral("{\"width\":300}");
// The home view leaves the whole window to what the program shows beside it.
const QString kHomeResize = QStringLiteral("{\"width\":0}");

}

// The stand-in pages driven as the program drives them: messages in through
// the page's object, commands out through recvFromJs, the message box as the
// main window shows it (its "contentText" handed over as "MsgBoxInfo").
class TestWebPages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared here. A slot named after
    // another with _data added fills the table for that one, and init() runs again before each row
    // of the table, not just once per function.
    void initTestCase();
    void init();

    void homeButtonsSendTheirCommands_data();
    void homeButtonsSendTheirCommands();
    void messagesBecomeCommands_data();
    void messagesBecomeCommands();
    void asksThroughTheMessageBox_data();
    void asksThroughTheMessageBox();
    void upperBarButtonsActThroughThePage_data();
    void upperBarButtonsActThroughThePage();
    void makeStepsStayUsable_data();
    void makeStepsStayUsable();
    void makeStepsOfferTheListedMaterials();
    void pauseWaitsForTheMachinesWord_data();
    void pauseWaitsForTheMachinesWord();
    void backArrowWhileTheMachineCutsSaysHowToEndTheCut_data();
    void backArrowWhileTheMachineCutsSaysHowToEndTheCut();
    void backArrowBetweenMatsAsksFirst_data();
    void backArrowBetweenMatsAsksFirst();
    void aNewMakeHidesTheLastJobsPicture();
    void statusLineShowsStates_data();
    void statusLineShowsStates();
    void makeWordsLeaveWithTheMakeSteps_data();
    void makeWordsLeaveWithTheMakeSteps();
    void everyMakeStepSaysItsOwnStatusWords_data();
    void everyMakeStepSaysItsOwnStatusWords();
    void listsLocalProjects();
    void projectTimesShowToTheMinute_data();
    void projectTimesShowToTheMinute();
    void projectNamesStayText();
    void malformedProjectListsShowNothing_data();
    void malformedProjectListsShowNothing();
    void deletesProjectAfterConfirmation();
    void shapeLibraryAddsShapesTheStorageServes();
    void quitQuestionFitsItsBox_data();
    void quitQuestionFitsItsBox();
    void shapeNamesAreWordsOfTheProgramsLanguage_data();
    void shapeNamesAreWordsOfTheProgramsLanguage();
    void messageBoxButtonRoundTrip_data();
    void messageBoxButtonRoundTrip();
    void messageBoxCopesWithMalformedContent_data();
    void messageBoxCopesWithMalformedContent();
    void messageBoxHidesOnRequest();
    void messageBoxSendsOnce();
    void unknownPageStillConnects();
    void buttonsTakeThePagesFace();
    void pageLogKeepsABoundedHistory();
    void pageTakesTheProgramsLanguage_data();
    void pageTakesTheProgramsLanguage();
    void keyALanguageLacksShowsEnglish();

private:
    // Sends heartbeat to the page and waits for its answer: every command the
    // page sent for earlier messages has arrived by then. Returns the commands
    // since the spy was cleared, heartbeat answers left out.
    Commands drain(KLWebCommon* page, QSignalSpy& spy);
    // Hands the main page's last message-box request to the message box, as
    // the main window does, and waits until it is shown.
    bool showAskedBox();

    // Members are destroyed in reverse order of declaration: the spies go first, then the pool
    // with its views, and the window the views were placed in goes last. Keep the window above the
    // pool when adding members.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<WebViewPool> m_pool;
    // Plain pointers to objects obtained from the pool and the engine in initTestCase(). This
    // class does not delete them, and they are expected to stay valid until the last test.
    QWebEngineView* m_main = nullptr;
    QWebEngineView* m_box = nullptr;
    KLWebCommon* m_mainPage = nullptr;
    KLWebCommon* m_boxPage = nullptr;
    // Held by pointer because a QSignalSpy needs its sender when it is built, and the page objects
    // are known only once initTestCase() has created the views.
    std::unique_ptr<QSignalSpy> m_mainSpy;
    std::unique_ptr<QSignalSpy> m_boxSpy;
    std::unique_ptr<QSignalSpy> m_canvasSpy;
};

// Builds the window, places both pages in it and waits until each has reported jsInit. Tests may
// then send messages at once, with no wait for loading of their own.
void TestWebPages::initTestCase()
{
    useBuiltWebFolder();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 800);
    m_window->show();
    m_pool = std::make_unique<WebViewPool>(nullptr, 1);
    m_pool->showView(pageKey("MainPage"), m_window.get(), QRect(0, 0, 460, 800));
    bool created = false;
    m_box = m_pool->acquire(pageKey("MsgBox"), m_window.get(), created);
    // The box is acquired rather than shown through showView(), so its container gets a place by
    // hand. The numbers centre it in the window of 1200 by 800: (1200 - 440) / 2 = 380 and (800 -
    // 220) / 2 = 290. The view then fills the container from its own corner, 0, 0.
    m_pool->getContainer(pageKey("MsgBox"))->setGeometry(380, 290, 440, 220);
    m_box->setGeometry(0, 0, 440, 220);
    m_pool->getContainer(pageKey("MsgBox"))->show();
    m_main = m_pool->getWebViewFromUrl(pageKey("MainPage"));
    m_mainPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
    m_boxPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MsgBox"));
    QVERIFY(m_main && m_mainPage && m_boxPage);

    // The spies are connected before the waits below run the event loop. A spy counts only what is
    // emitted after it was made, so one made later could miss the command the home page sends on
    // start.
    m_mainSpy = std::make_unique<QSignalSpy>(m_mainPage, &KLWebCommon::recvFromJs);
    m_boxSpy = std::make_unique<QSignalSpy>(m_boxPage, &KLWebCommon::recvFromJs);
    m_canvasSpy = std::make_unique<QSignalSpy>(m_mainPage, &KLWebCommon::sigAddToCanvas);
    // These two also have to exist before the first jsInit arrives; if it had gone by already, the
    // count would stay at 0 and the wait would use up its 20 seconds.
    QSignalSpy mainReady(m_mainPage, &KLWebCommon::jsInit);
    QSignalSpy boxReady(m_boxPage, &KLWebCommon::jsInit);
    QTRY_VERIFY_WITH_TIMEOUT(mainReady.count() == 1 && boxReady.count() == 1, 20000);

    // On start the home page asks for the local projects.
    QTRY_VERIFY(commands(*m_mainSpy).contains(command("queryLocalDbLocalProject")));
    // Holds the first test back until the engine's load flag has dropped, so that no test starts
    // while it still reports loading.
    QTRY_VERIFY_WITH_TIMEOUT(!KLWebEngine::install()->getLoadStatue(), 10000);
}

// Runs before each test and each data row. It undoes what a former row may have left: the unsaved
// mark, the open tab and the recorded signals.
void TestWebPages::init()
{
    m_mainPage->setCanvasNeedSave(false);
    // The property reaches the page some time after the setter returns, so the page's own view of
    // it is polled. Without the wait a following CloseWindow could still find the old value and
    // ask a question.
    QTRY_COMPARE(js(m_main, "Ferrow.property('canvasNeedSave')").toBool(), false);
    // Going to the home tab makes the page send resizeWeb and queryLocalDbLocalProject. The drain
    // lets both arrive, and the clear after it throws them away, so a test starts with an empty
    // list. The box page is not drained here, so the tests that use it drain it themselves before
    // they end.
    m_mainPage->sendToJs(QStringLiteral("titlerbarClick"), QStringLiteral("[0, false]"));
    drain(m_mainPage, *m_mainSpy);
    m_mainSpy->clear();
    m_boxSpy->clear();
    m_canvasSpy->clear();
}

// Works as a barrier: the page handles its messages in turn, so once it has answered this
// heartbeat, the answers to earlier messages are in the spy too. The result covers all since the
// spy was last cleared, not just what came during this call, so a second drain without a clear
// returns the same commands again.
Commands TestWebPages::drain(KLWebCommon* page, QSignalSpy& spy)
{
    auto answers = [&spy] { return commands(spy).count(command("heartbeat")); };
    // Answers to earlier heartbeats may still be in the spy, so the wait is for one more than
    // there were. With 2 answers recorded before, the loop ends when the count reaches 3.
    const int before = answers();
    page->sendToJs(QStringLiteral("heartbeat"), QString());
    // The wait is written out because the QTRY macros leave with a plain return on failure, which
    // a function that returns a list cannot use.
    QElapsedTimer timer;
    timer.start();
    while (answers() <= before && timer.elapsed() < 10000)
        QTest::qWait(5);
    // qFail() marks the test as failed but does not leave this function. The caller still gets the
    // commands that did arrive, and its comparison then runs on those.
    if (answers() <= before)
        QTest::qFail("the page did not answer heartbeat", __FILE__, __LINE__);
    Commands list = commands(spy);
    list.removeAll(command("heartbeat"));
    return list;
}

// Gives false when the main page asked nothing: the request stays empty, parses to an empty
// object, and its type reads as 0 instead of 1. A request to hide, with type 0, ends the same way.
// Callers wrap the call in QVERIFY so the test stops there.
bool TestWebPages::showAskedBox()
{
    const Commands sent = drain(m_mainPage, *m_mainSpy);
    QString request;
    // No break here, so a later request overwrites an earlier one and the last question is the one
    // shown.
    for (const auto& entry : sent) {
        if (entry.first == QLatin1String("showMsgBox"))
            request = entry.second;
    }
    const QJsonObject box = QJsonDocument::fromJson(request.toUtf8()).object();
    if (box.value(QStringLiteral("type")).toInt() != 1)
        return false;
    // The field contentText is itself JSON text inside the request's JSON. It goes on to the box
    // as it is, without being parsed and written again.
    m_boxPage->sendToJs(QStringLiteral("MsgBoxInfo"), box.value(QStringLiteral("contentText")).toString());
    QElapsedTimer timer;
    timer.start();
    // A hidden box has no buttons, as asksThroughTheMessageBox() checks at its end. The first
    // button to appear therefore belongs to the question just handed over and not to an earlier
    // one.
    while (js(m_box, "document.querySelectorAll('.buttons button').length").toInt() == 0) {
        if (timer.elapsed() > 10000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// One row for each home button, with the command its click has to send. New design carries an
// empty object as its payload, the others carry nothing.
void TestWebPages::homeButtonsSendTheirCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::newRow("new design") << "new" << "newCanvas" << "{}";
    QTest::newRow("continue") << "continue" << "showDefaultCanvasProject" << "";
    QTest::newRow("text") << "text" << "drawText" << "";
    QTest::newRow("import") << "import" << "importSVG" << "";
    QTest::newRow("save") << "save" << "showSaveProjectView" << "";
    QTest::newRow("make") << "make" << "makeBtnClick" << "";
}

void TestWebPages::homeButtonsSendTheirCommands()
{
    QFETCH(QString, action);
    QFETCH(QString, method);
    QFETCH(QString, payload);
    // The value "0" means there is something to make and enables the Make button; "1" disables it.
    // The button is switched on first so that the Make row does not depend on what an earlier test
    // left, and the spy is cleared so that it holds nothing but the click's command.
    m_mainPage->sendToJs(QStringLiteral("MakeEnableCheck"), QStringLiteral("{\"isVilable\": \"0\"}"));
    drain(m_mainPage, *m_mainSpy);
    m_mainSpy->clear();

    QVERIFY(click(m_main, QStringLiteral("[data-action=%1]").arg(action)));
    // The whole list is compared, so a second command sent by the same click fails the test as
    // well as a missing one.
    QCOMPARE(drain(m_mainPage, *m_mainSpy), Commands{command(method, payload)});
}

// Each row starts from the home tab that init() restores. An empty expected list means the page
// must take the message without sending anything, which drain() can tell because the heartbeat
// answer comes after whatever the page would have sent.
void TestWebPages::messagesBecomeCommands_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<Commands>("expected");

    QTest::newRow("new empty canvas") << "JumpPage" << "MainPage/Canvas/Image"
        << Commands{command("replaceCanvas", "1"), command("resizeWeb", kResize)};
    QTest::newRow("uploaded design shown") << "JumpPage" << "MainPage/Canvas/Project"
        << Commands{command("resizeWeb", kResize)};
    QTest::newRow("unknown jump") << "JumpPage" << "Elsewhere" << Commands{};
    QTest::newRow("canvas tab") << "titlerbarClick" << "[1, false, false]"
        << Commands{command("resizeWeb", kResize)};
    QTest::newRow("home tab") << "titlerbarClick" << "[0, false]"
        << Commands{command("resizeWeb", kHomeResize), command("queryLocalDbLocalProject")};
    // The second entry of the list tells the make page from the canvas: [1, false, false] asks for
    // the canvas width, [1, true] sends nothing at all.
    QTest::newRow("make page") << "titlerbarClick" << "[1, true]" << Commands{};
    QTest::newRow("unreadable tab") << "titlerbarClick" << "[1," << Commands{};
    // The line breaks and indents in this payload make sure the page reads it as JSON and does not
    // match it as text.
    QTest::newRow("close unchanged canvas") << "onCloseCanvasClick"
        << "{\n    \"canvasChange\": false,\n    \"inMake\": false\n}\n"
        << Commands{command("removeCanvasTab", "0")};
    QTest::newRow("close unchanged canvas in make") << "onCloseCanvasClick"
        << "{\"canvasChange\": false, \"inMake\": true}" << Commands{command("removeCanvasTab", "0")};
    // No question comes up here because init() has cleared the unsaved mark. The payload of
    // removeCanvasTab is "1" when the program quits and "0" when just the canvas is closed.
    QTest::newRow("quit with nothing unsaved") << "CloseWindow" << ""
        << Commands{command("removeCanvasTab", "1")};
    QTest::newRow("project loaded") << "ProjectLoadingCompleted" << "0"
        << Commands{command("resizeWeb", kResize)};
    QTest::newRow("save entry shows canvas") << "showCanvas" << "" << Commands{command("resizeWeb", kResize)};
    QTest::newRow("canvas closed") << "onCloseCanvasReset" << ""
        << Commands{command("resizeWeb", kHomeResize), command("queryLocalDbLocalProject")};
    QTest::newRow("unknown message") << "noSuchMessage" << "x" << Commands{};
}

void TestWebPages::messagesBecomeCommands()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    QFETCH(Commands, expected);
    m_mainPage->sendToJs(method, payload);
    QCOMPARE(drain(m_mainPage, *m_mainSpy), expected);
}

// The button column is the index of the button pressed in the box, counted from 0. In the expected
// lists the command of the chosen answer comes before the one that hides the box, and cancelling
// sends the hide alone.
void TestWebPages::asksThroughTheMessageBox_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("button");
    QTest::addColumn<Commands>("expected");

    const Commands hideOnly{command("showMsgBox", kHide)};
    QTest::newRow("new canvas: new") << "NewCanvas" << "1" << false << 0
        << Commands{command("replaceCanvas", "1"), command("showMsgBox", kHide)};
    QTest::newRow("new canvas: cancel") << "NewCanvas" << "" << false << 1 << hideOnly;
    QTest::newRow("replace canvas: open") << "ReplaceCanvas" << "" << false << 0
        << Commands{command("replaceCanvas", "0"), command("showMsgBox", kHide)};
    QTest::newRow("replace canvas: cancel") << "ReplaceCanvas" << "" << false << 1 << hideOnly;
    // The unsaved column matters for CloseWindow, whose message says nothing about the canvas, so
    // the page goes by its canvasNeedSave property. The onCloseCanvasClick rows leave it false
    // because their payload brings canvasChange along.
    QTest::newRow("quit unsaved: save") << "CloseWindow" << "" << true << 0
        << Commands{command("saveCanvas", "1"), command("showMsgBox", kHide)};
    QTest::newRow("quit unsaved: quit") << "CloseWindow" << "" << true << 1
        << Commands{command("removeCanvasTab", "1"), command("showMsgBox", kHide)};
    QTest::newRow("quit unsaved: cancel") << "CloseWindow" << "" << true << 2 << hideOnly;
    QTest::newRow("close changed canvas: save") << "onCloseCanvasClick"
        << "{\"canvasChange\": true, \"inMake\": false}" << false << 0
        << Commands{command("saveCanvas", "1"), command("showMsgBox", kHide)};
    QTest::newRow("close changed canvas: discard") << "onCloseCanvasClick"
        << "{\"canvasChange\": true, \"inMake\": true}" << false << 1
        << Commands{command("removeCanvasTab", "0"), command("showMsgBox", kHide)};
    QTest::newRow("close changed canvas: cancel") << "onCloseCanvasClick"
        << "{\"canvasChange\": true, \"inMake\": false}" << false << 2 << hideOnly;
    // The payload breaks off after the brace and cannot be parsed. The page then asks as if the
    // canvas had changed, instead of closing it without a word.
    QTest::newRow("close with unreadable state asks") << "onCloseCanvasClick" << "{" << false << 1
        << Commands{command("removeCanvasTab", "0"), command("showMsgBox", kHide)};
    QTest::newRow("tutorials: back ends the guide") << "secondaryGuide" << "" << false << 0
        << Commands{command("skipGuide", ""), command("showMsgBox", kHide)};
    QTest::newRow("leave tutorial: leave") << "showLeaveTutorial" << "" << false << 0
        << Commands{command("skipGuide", ""), command("showMsgBox", kHide)};
    QTest::newRow("leave tutorial: stay") << "showLeaveTutorial" << "" << false << 1 << hideOnly;
}

// Follows a question all the way: message to the main page, request to the box, click in the box,
// command out. The answer leaves through the box page, so the two spies are checked apart.
void TestWebPages::asksThroughTheMessageBox()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    QFETCH(bool, unsaved);
    QFETCH(int, button);
    QFETCH(Commands, expected);

    m_mainPage->setCanvasNeedSave(unsaved);
    QTRY_COMPARE(js(m_main, "Ferrow.property('canvasNeedSave')").toBool(), unsaved);
    m_mainPage->sendToJs(method, payload);
    QVERIFY(showAskedBox());
    // The main page may send nothing beside the question. The list is kept and compared again
    // after the click, which shows that the answer did not pass through the main page.
    const Commands fromMain = drain(m_mainPage, *m_mainSpy);
    QCOMPARE(fromMain.size(), 1);
    QCOMPARE(fromMain.first().first, QStringLiteral("showMsgBox"));

    QVERIFY(click(m_box, QStringLiteral("[data-action=button-%1]").arg(button)));
    QTRY_VERIFY(commands(*m_boxSpy).contains(command("showMsgBox", kHide)));
    QCOMPARE(drain(m_boxPage, *m_boxSpy), expected);
    QCOMPARE(drain(m_mainPage, *m_mainSpy), fromMain);
    // The box has to drop its buttons when it hides, since showAskedBox() takes the presence of a
    // button as the sign that the next question is up.
    QCOMPARE(js(m_box, "document.querySelectorAll('.buttons button').length").toInt(), 0);
}

// The before column holds messages that bring the page into a state, and message is what the upper
// bar then sends. An empty status means the status line is not compared in that row.
void TestWebPages::upperBarButtonsActThroughThePage_data()
{
    QTest::addColumn<Commands>("before");
    QTest::addColumn<bool>("startCut");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Commands>("expected");
    QTest::addColumn<QString>("status");
    const Commands enabled{command("MakeEnableCheck", "{\"isVilable\": \"0\"}")};
    const Commands steps{command("onMakeViewType", "1"), command("materPbClickedCheckSuccess")};
    QTest::newRow("make") << enabled << false << "makeClick" << Commands{command("makeBtnClick")}
                          << "Ready to make";
    QTest::newRow("make with nothing to make") << Commands{command("MakeEnableCheck", "{\"isVilable\": \"1\"}")}
                                               << false << "makeClick" << Commands{} << "Nothing to make yet";
    // The onMakeViewType payload picks the part of the make steps: "0" is the layout of the mats,
    // "1" the choice of material. From either, going back before a cut ends the make with
    // makeFinish.
    QTest::newRow("back from the mats") << Commands{command("onMakeViewType", "0")} << false << "onPreviousClick"
                                        << Commands{command("onMakeView", "{\"id\":\"makeFinish\"}")} << "";
    QTest::newRow("back before the start") << steps << false << "onPreviousClick"
                                           << Commands{command("onMakeView", "{\"id\":\"makeFinish\"}")} << "";
    // a cut under way is neither cancelled nor left: the steps say how to end it
    QTest::newRow("back while cutting") << (steps + Commands{command("onStartCut")}) << true << "onPreviousClick"
                                        << Commands{} << "";
}

void TestWebPages::upperBarButtonsActThroughThePage()
{
    QFETCH(Commands, before);
    QFETCH(bool, startCut);
    QFETCH(QString, message);
    QFETCH(Commands, expected);
    QFETCH(QString, status);
    for (const auto& entry : before) {
        // The program's onStartCut comes after the user has pressed Start, so the press is put in
        // just before that message is sent.
        if (startCut && entry.first == QLatin1String("onStartCut"))
            QVERIFY(click(m_main, QStringLiteral("[data-action=start]")));
        m_mainPage->sendToJs(entry.first, entry.second);
    }
    drain(m_mainPage, *m_mainSpy);
    // The preparation makes the page send commands of its own, such as the request for the
    // materials on entering the steps. They are dropped so that just the upper bar's message is
    // judged.
    m_mainSpy->clear();

    m_mainPage->sendToJs(message, QString());
    QCOMPARE(drain(m_mainPage, *m_mainSpy), expected);
    if (!status.isEmpty())
        QCOMPARE(textOf(m_main, QStringLiteral(".status")), status);
}

// Both ways a started cut can fall back, the mat going out and the start being refused, have to
// end at the material choice. A cut that is running has to offer Cancel.
void TestWebPages::makeStepsStayUsable_data()
{
    QTest::addColumn<Commands>("messages");
    QTest::addColumn<QString>("shown");   // the step button the page offers after them
    // the program answers the steps' question for the materials
    const QString materials = compact(QJsonObject{
        {"groups", QJsonArray{QJsonObject{{"materialTypeId", 4}, {"localizedMaterialType", "Vinyl"},
                                          {"sourceMaterialVOList", QJsonArray{QJsonObject{{"id", 8},
                                                                                          {"localizedName", "Vinyl"}}}}}}}});
    const Commands steps{command("onMakeViewType", "1"), command("onGetMakeMaterials", materials),
                         command("materPbClickedCheckSuccess"), command("onStartCut")};
    // the mat went out (the cable was pulled, the warning closed): its material again
    QTest::newRow("mat out") << (steps + Commands{command("onMakeUnload", "0")}) << "material";
    QTest::newRow("start refused") << (steps + Commands{command("onInitCut")}) << "material";
    QTest::newRow("cutting") << steps << "cancel";
}

// After each of these the make steps offer a button; none asks for the make
// page's Next, which the steps cover.
void TestWebPages::makeStepsStayUsable()
{
    QFETCH(Commands, messages);
    QFETCH(QString, shown);
    for (const auto& entry : messages) {
        // Start is pressed before onStartCut is sent, which the page meets in the state it has
        // after a real press.
        if (entry.first == QLatin1String("onStartCut"))
            QVERIFY(click(m_main, QStringLiteral("[data-action=start]")));
        m_mainPage->sendToJs(entry.first, entry.second);
    }
    drain(m_mainPage, *m_mainSpy);
    // The hidden flag is read from the first element with that action, so for the material buttons
    // one visible button stands for the list.
    const QString visible = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden").arg(shown);
    QVERIFY(js(m_main, visible).toBool());
    QVERIFY(!textOf(m_main, QStringLiteral(".make-note")).contains(QLatin1String("Next")));
}

// The make steps ask the program for the materials and offer them under
// their headings; a chosen one goes out with its tools and pressures and the
// tool the cut expects.
void TestWebPages::makeStepsOfferTheListedMaterials()
{
    m_mainPage->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    // Entering the steps with "1" makes the page ask for the materials by itself; the list sent
    // further down is the answer to this request.
    QVERIFY(drain(m_mainPage, *m_mainSpy).contains(command("onMakeView", "{\"id\":\"getMakeMaterials\"}")));
    m_mainSpy->clear();
    // This blade has to come back unchanged in the chosen record, with pressure 432 and offset 8.
    // Its knifeName is also what decides the tool named in knifeSelectList below.
    const QJsonObject blade{{"knifeName", "deep_cut_blade"}, {"knifeCode", "Base"}, {"defaultCutPressure", 432},
                            {"cutPressureOffset", 8}, {"defaultSpeed", 90}};
    // The type name here is a text key rather than a word. The page must show it as "My
    // materials", whereas "Card" in the other group is shown as it came.
    const QJsonObject mine{{"id", 41}, {"localizedName", "Mine"}, {"materialTypeId", -29},
                           {"localizedMaterialType", "cut_CustomMater"},
                           {"supportKnifeConfigList", QJsonArray{blade}},
                           {"supportPaintingBrushConfig", QJsonObject{{"defaultCutPressure", 120}}}};
    // This material has no type name of its own, so its heading can come only from the group that
    // holds it.
    const QJsonObject kraft{{"id", 10}, {"localizedName", "Kraft board"}, {"materialTypeId", 3},
                            {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"}}}}};
    const QJsonArray groups{
        QJsonObject{{"materialTypeId", -29}, {"localizedMaterialType", "cut_CustomMater"},
                    {"sourceMaterialVOList", QJsonArray{mine}}},
        QJsonObject{{"materialTypeId", 3}, {"localizedMaterialType", "Card"}, {"sourceMaterialVOList", QJsonArray{kraft}}}};
    m_mainPage->sendToJs(QStringLiteral("onGetMakeMaterials"), compact(QJsonObject{{"groups", groups}}));
    drain(m_mainPage, *m_mainSpy);
    // querySelectorAll() gives a NodeList, which has no map() of its own, so the one of Array is
    // borrowed. Joining with a bar turns texts and order into a single string to compare.
    QCOMPARE(js(m_main, "Array.prototype.map.call(document.querySelectorAll('.material-type'), "
                        "function (n) { return n.textContent; }).join('|')").toString(),
             QStringLiteral("My materials|Card"));
    QCOMPARE(js(m_main, "Array.prototype.map.call(document.querySelectorAll('[data-action=material]'), "
                        "function (n) { return n.title; }).join('|')").toString(),
             QStringLiteral("Mine|Kraft board"));

    QVERIFY(click(m_main, QStringLiteral("[data-action=material][title=\"Mine\"]")));
    // A click does not choose the material at once. It first asks for the adjusted pressure,
    // naming the material by type and id; data is JSON text inside JSON, hence the doubled
    // escapes.
    QCOMPARE(drain(m_mainPage, *m_mainSpy),
             Commands{command("onMakeView", "{\"id\":\"adjustPressure\",\"data\":\"{\\\"materialTypeId\\\":-29,"
                                            "\\\"id\\\":41}\"}")});
    m_mainSpy->clear();
    // The answer to adjustPressure is what makes the page send the material on.
    m_mainPage->sendToJs(QStringLiteral("onAdjustPressure"), QStringLiteral("0"));
    QJsonObject record;
    for (const auto& entry : drain(m_mainPage, *m_mainSpy)) {
        const QJsonObject message = QJsonDocument::fromJson(entry.second.toUtf8()).object();
        // The message is JSON whose data is JSON text again, so it is parsed twice. If no
        // materPbClicked was sent, record stays empty and the id compares as 0 against 41.
        if (message.value("id").toString() == QLatin1String("materPbClicked"))
            record = QJsonDocument::fromJson(message.value("data").toString().toUtf8()).object();
    }
    QCOMPARE(record.value("id").toInt(), 41);
    QCOMPARE(record.value("localizedName").toString(), QStringLiteral("Mine"));
    const QJsonArray tools = record.value("supportKnifeConfigList").toArray();
    // Two tools come from two places: the blade out of supportKnifeConfigList and a pen made from
    // supportPaintingBrushConfig. The pen is added at the end with knifeCode "Pen" and the
    // pressure 120 of that object.
    QCOMPARE(tools.size(), 2);
    QCOMPARE(tools.at(0).toObject().value("defaultCutPressure").toInt(), 432);
    QCOMPARE(tools.at(0).toObject().value("cutPressureOffset").toInt(), 8);
    QCOMPARE(tools.at(1).toObject().value("knifeCode").toString(), QStringLiteral("Pen"));
    QCOMPARE(tools.at(1).toObject().value("defaultCutPressure").toInt(), 120);
    // The entry for the expected tool uses the field names differently from the blade above: the
    // blade's knifeName, deep_cut_blade, stands in knifeCode here, and knifeName holds the short
    // name DP1.
    QCOMPARE(record.value("knifeSelectList").toArray(),
             (QJsonArray{QJsonObject{{"knifeCode", "deep_cut_blade"}, {"knifeName", "DP1"}}}));
    QCOMPARE(textOf(m_main, QStringLiteral(".make-note")), QStringLiteral("Material: Mine. Load the mat into the machine."));
}

// The answers are what the program says after Pause was pressed. As the rows show, stepType 2
// means the machine is held and stepType 1 that it goes on, while onMachineKeyNeeded says that the
// key on the machine has to be used to pause or to continue.
void TestWebPages::pauseWaitsForTheMachinesWord_data()
{
    QTest::addColumn<Commands>("answers");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("buttons");   // the shown ones of pause, resume, cancel
    QTest::newRow("no answer yet") << Commands{} << "Pausing..." << "" << QStringList{"cancel"};
    QTest::newRow("held") << Commands{command("updateMakeStep", "{\"stepType\": 2}")} << "Paused" << ""
                          << QStringList{"resume", "cancel"};
    QTest::newRow("the machine holds the whole mat") << Commands{command("onMachineKeyNeeded", "pause")} << "Cutting"
        << "The machine has the whole mat. To pause, press the machine's pause key." << QStringList{"cancel"};
    // The progress message changes the note from "Cutting" to "Cutting: 40 %", but must not take
    // the hint away, because the machine still has the whole mat.
    QTest::newRow("progress after that keeps the word")
        << Commands{command("onMachineKeyNeeded", "pause"), command("onUpdateCutCurrRate", "40")} << "Cutting: 40 %"
        << "The machine has the whole mat. To pause, press the machine's pause key." << QStringList{"cancel"};
    QTest::newRow("paused by the machine's key") << Commands{command("onMachineKeyNeeded", "continue")}
        << "Paused on the machine. Press its pause key to go on." << "" << QStringList{"cancel"};
    // paused by the key after the steps named it: only how to go on shows
    QTest::newRow("paused by the key it named")
        << Commands{command("onMachineKeyNeeded", "pause"), command("onMachineKeyNeeded", "continue")}
        << "Paused on the machine. Press its pause key to go on." << "" << QStringList{"cancel"};
    // The hint is hidden while the machine is paused and has to come back when it goes on. The
    // page therefore has to remember that "pause" was said, even though "continue" came in
    // between.
    QTest::newRow("going on by the key it named")
        << Commands{command("onMachineKeyNeeded", "pause"), command("onMachineKeyNeeded", "continue"),
                    command("updateMakeStep", "{\"stepType\": 1}")}
        << "Continuing..." << "The machine has the whole mat. To pause, press the machine's pause key."
        << QStringList{"cancel"};
}

// Pause says "Paused" only once the program says the machine is held; where
// only the machine's own key can do it, the steps say so.
void TestWebPages::pauseWaitsForTheMachinesWord()
{
    QFETCH(Commands, answers);
    QFETCH(QString, note);
    QFETCH(QString, hint);
    QFETCH(QStringList, buttons);
    m_mainPage->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    m_mainPage->sendToJs(QStringLiteral("materPbClickedCheckSuccess"), QString());
    drain(m_mainPage, *m_mainSpy);
    QVERIFY(click(m_main, QStringLiteral("[data-action=start]")));
    m_mainPage->sendToJs(QStringLiteral("onStartCut"), QStringLiteral("0"));
    drain(m_mainPage, *m_mainSpy);
    m_mainSpy->clear();
    QVERIFY(click(m_main, QStringLiteral("[data-action=pause]")));
    // Pressing Pause sends one request, cutStop with the state false, and nothing else. The words
    // and buttons are checked after the program's answers have gone in.
    QCOMPARE(drain(m_mainPage, *m_mainSpy), Commands{command("onMakeView", "{\"id\":\"cutStop\",\"state\":false}")});
    for (const auto& entry : answers)
        m_mainPage->sendToJs(entry.first, entry.second);
    drain(m_mainPage, *m_mainSpy);
    QCOMPARE(textOf(m_main, QStringLiteral(".make-note")), note);
    // A hidden hint counts as empty, so text that is still in the hidden element does not upset
    // the comparison.
    QCOMPARE(js(m_main, "document.querySelector('.make-hint').hidden ? '' : "
                        "document.querySelector('.make-hint').textContent").toString(), hint);
    QStringList shown;
    // The buttons are collected in the fixed order pause, resume, cancel. The lists in the table
    // must keep that order, since string lists are compared entry by entry.
    for (const char* action : {"pause", "resume", "cancel"}) {
        if (!js(m_main, QStringLiteral("document.querySelector('[data-action=%1]').hidden").arg(action)).toBool())
            shown << QLatin1String(action);
    }
    QCOMPARE(shown, buttons);
    // the next mat starts without the word
    m_mainPage->sendToJs(QStringLiteral("onMakeSelectChange"), QStringLiteral("{}"));
    drain(m_mainPage, *m_mainSpy);
    QVERIFY(js(m_main, "document.querySelector('.make-hint').hidden").toBool());
}

// The three moments of a cut at which the back arrow may be pressed. The button column names the
// one that marks the moment: Pause while cutting, Resume once held, and just Cancel while the
// pause is still awaited.
void TestWebPages::backArrowWhileTheMachineCutsSaysHowToEndTheCut_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<Commands>("answers");   // the program's word after Pause
    QTest::addColumn<QString>("shownButton");
    QTest::newRow("cutting") << false << Commands{} << "pause";
    QTest::newRow("pausing") << true << Commands{} << "cancel";
    QTest::newRow("paused") << true << Commands{command("updateMakeStep", "{\"stepType\": 2}")} << "resume";
}

// The back arrow while the machine cuts: nothing is sent (the job goes on),
// the steps say how to end the cut, and its buttons stay.
void TestWebPages::backArrowWhileTheMachineCutsSaysHowToEndTheCut()
{
    QFETCH(bool, paused);
    QFETCH(Commands, answers);
    QFETCH(QString, shownButton);
    m_mainPage->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    m_mainPage->sendToJs(QStringLiteral("materPbClickedCheckSuccess"), QString());
    drain(m_mainPage, *m_mainSpy);
    QVERIFY(click(m_main, QStringLiteral("[data-action=start]")));
    m_mainPage->sendToJs(QStringLiteral("onStartCut"), QString());
    drain(m_mainPage, *m_mainSpy);
    if (paused)
        QVERIFY(click(m_main, QStringLiteral("[data-action=pause]")));
    for (const auto& entry : answers)
        m_mainPage->sendToJs(entry.first, entry.second);
    drain(m_mainPage, *m_mainSpy);
    // Start and Pause have sent commands by now. Clearing the spy makes the empty list below speak
    // of the back arrow alone.
    m_mainSpy->clear();

    m_mainPage->sendToJs(QStringLiteral("onPreviousClick"), QString());
    QCOMPARE(drain(m_mainPage, *m_mainSpy), Commands{});
    QCOMPARE(textOf(m_main, QStringLiteral(".make-note")),
             QStringLiteral("A cut is under way. Cancel it before you leave the make steps."));
    // arg() returns a new string and leaves the pattern as it is, so the same pattern serves for
    // both buttons. Cancel has to be there in each row, as the note tells the user to press it.
    const QString shown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");
    QVERIFY(js(m_main, shown.arg(shownButton)).toBool());
    QVERIFY(js(m_main, shown.arg("cancel")).toBool());
}

// Leaving sends makeFinish from the message box page, followed by the hide. Staying sends just the
// hide.
void TestWebPages::backArrowBetweenMatsAsksFirst_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Commands>("expected");   // from the message box
    QTest::newRow("leave") << 0 << Commands{command("onMakeView", "{\"id\":\"makeFinish\"}"),
                                            command("showMsgBox", "{\"type\":0}")};
    QTest::newRow("stay") << 1 << Commands{command("showMsgBox", "{\"type\":0}")};
}

// One mat of the job is cut, the next waits for its material: the back arrow
// asks before the mats still to cut are left; staying keeps the steps.
void TestWebPages::backArrowBetweenMatsAsksFirst()
{
    QFETCH(int, button);
    QFETCH(Commands, expected);
    // The comparison with a QByteArray compares the characters, where two plain char pointers
    // would compare addresses. The view type gets "1" for the material choice, the other message
    // an empty payload.
    for (const char* message : {"onMakeViewType", "materPbClickedCheckSuccess"})
        m_mainPage->sendToJs(QLatin1String(message), message == QByteArray("onMakeViewType") ? "1" : "");
    drain(m_mainPage, *m_mainSpy);
    QVERIFY(click(m_main, QStringLiteral("[data-action=start]")));
    // These three take the job to the point between two mats: the cut starts, this mat is
    // finished, and the next one is selected.
    for (const char* message : {"onStartCut", "onCutFinish", "onMakeSelectChange"})
        m_mainPage->sendToJs(QLatin1String(message), QString());
    drain(m_mainPage, *m_mainSpy);
    m_mainSpy->clear();
    m_boxSpy->clear();
    // Kept to compare with the note after the answer. Neither the question nor either answer may
    // change the main page's steps by itself; in the leave row the page has merely sent its
    // request through the box.
    const QString note = textOf(m_main, QStringLiteral(".make-note"));

    m_mainPage->sendToJs(QStringLiteral("onPreviousClick"), QString());
    QVERIFY(showAskedBox());
    QCOMPARE(textOf(m_box, QStringLiteral(".text")),
             QStringLiteral("Not every mat of this job is cut yet. Leave the make steps all the same?"));
    QVERIFY(click(m_box, QStringLiteral("[data-action=button-%1]").arg(button)));
    QTRY_VERIFY(commands(*m_boxSpy).contains(command("showMsgBox", "{\"type\":0}")));
    QCOMPARE(drain(m_boxPage, *m_boxSpy), expected);
    // the page itself sent nothing but the question, and its steps stay
    QCOMPARE(drain(m_mainPage, *m_mainSpy).size(), 1);
    QCOMPARE(textOf(m_main, QStringLiteral(".make-note")), note);
    QVERIFY(js(m_main, QStringLiteral("!document.querySelector('[data-action=\"material\"]').hidden")).toBool());
}

// The step panel's picture is the finished job's until the next Make: then
// it goes, so the new design's steps never stand over the old picture.
void TestWebPages::aNewMakeHidesTheLastJobsPicture()
{
    // The picture arrives as a data URL in the payload of onCutAllFinish, so no file or network is
    // needed for it.
    const QString png = QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4"
                                       "nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==");
    // First the state after a finished job is set up and the picture is proved visible. Without
    // that check the test would pass on a page that never shows a picture.
    m_mainPage->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    m_mainPage->sendToJs(QStringLiteral("onCutAllFinish"), png);
    drain(m_mainPage, *m_mainSpy);
    const QString pictureShown = QStringLiteral("!document.querySelector('.cut-picture').hidden");
    QVERIFY(js(m_main, pictureShown).toBool());

    // Stands for a new Make: mats, material, mat checked. The note is compared first, so it is
    // known that the page has reached the later step when the picture is looked for.
    m_mainPage->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("0"));
    m_mainPage->sendToJs(QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    m_mainPage->sendToJs(QStringLiteral("materPbClickedCheckSuccess"), QString());
    m_mainPage->sendToJs(QStringLiteral("onMaterialCheckComplete"), QString());
    drain(m_mainPage, *m_mainSpy);
    QCOMPARE(textOf(m_main, QStringLiteral(".make-note")), QStringLiteral("The mat is checked. Press Start."));
    QVERIFY(!js(m_main, pictureShown).toBool());
    // The source may be gone or empty, and either will do: a missing attribute comes back from the
    // page as null.
    QVERIFY(js(m_main, QStringLiteral("document.querySelector('.cut-picture').getAttribute('src')")).isNull()
            || js(m_main, QStringLiteral("document.querySelector('.cut-picture').getAttribute('src')")).toString().isEmpty());
}

// The makeEnabled column is false just for the row whose isVilable is "1"; a failed load or a
// failed save leaves the Make button on.
void TestWebPages::statusLineShowsStates_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("makeEnabled");
    QTest::newRow("loaded") << "resLoadstate" << "1" << "Loaded" << true;
    QTest::newRow("load failed") << "resLoadstate" << "0" << "Loading failed" << true;
    QTest::newRow("project ready") << "ProjectLoadingCompleted" << "4" << "Design ready" << true;
    QTest::newRow("saved") << "ProjectSaveStatus" << "1" << "Saved" << true;
    QTest::newRow("not saved") << "ProjectSaveStatus" << "0" << "Not saved" << true;
    QTest::newRow("nothing to make") << "MakeEnableCheck" << "{\n    \"isVilable\": \"1\"\n}\n"
                                     << "Nothing to make yet" << false;
    QTest::newRow("ready to make") << "MakeEnableCheck" << "{\"isVilable\": \"0\"}" << "Ready to make" << true;
    QTest::newRow("cutting") << "updateMakeStep" << "{\"stepType\": 3}" << "Make: cutting" << true;
    QTest::newRow("paused") << "updateMakeStep" << "{\"stepType\": 2}" << "Make: paused" << true;
    // Step 9 is not known to the page, so the line keeps "Saved", the word the test puts there
    // before the row's own message.
    QTest::newRow("unknown step keeps the line") << "updateMakeStep" << "{\"stepType\": 9}" << "Saved" << true;
    QTest::newRow("finished") << "onCutAllFinish" << "data:image/png;base64," << "Make finished" << true;
}

void TestWebPages::statusLineShowsStates()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    QFETCH(QString, status);
    QFETCH(bool, makeEnabled);
    // Sets a known start for each row: Make enabled and the line at "Saved". The save status is
    // sent second because both messages write to the line, and the later one stays.
    m_mainPage->sendToJs(QStringLiteral("MakeEnableCheck"), QStringLiteral("{\"isVilable\": \"0\"}"));
    m_mainPage->sendToJs(QStringLiteral("ProjectSaveStatus"), QStringLiteral("1"));

    m_mainPage->sendToJs(method, payload);
    drain(m_mainPage, *m_mainSpy);
    QCOMPARE(textOf(m_main, QStringLiteral(".status")), status);
    QCOMPARE(js(m_main, "document.querySelector('[data-action=make]').disabled").toBool(), !makeEnabled);
}

// The back column is either a message to send or the word "finish", which the test turns into a
// click on the Finish button.
void TestWebPages::makeWordsLeaveWithTheMakeSteps_data()
{
    QTest::addColumn<Commands>("before");
    QTest::addColumn<QString>("shown");    // the word the status line holds then
    QTest::addColumn<QString>("back");     // how the design tab comes back
    QTest::addColumn<QString>("status");
    const Commands cutting{command("updateMakeStep", "{\"stepType\": 3}")};
    const Commands saved{command("ProjectSaveStatus", "1")};
    QTest::newRow("make word, back button") << cutting << "Make: cutting" << "onHideMakePage" << "";
    QTest::newRow("make word, canvas shown") << Commands{command("updateMakeStep", "{\"stepType\": 2}")}
                                             << "Make: paused" << "showCanvas" << "";
    // "Make finished" stays although it begins with "Make": the words that go with the steps are
    // those written "Make: ..." with a colon.
    QTest::newRow("make word, finish") << cutting << "Make: cutting" << "finish" << "Make finished";
    // The word "Saved" was replaced when the steps opened and is not brought back afterwards, so
    // the line ends empty.
    QTest::newRow("make steps opened") << Commands{saved.first(), command("onMakeViewType", "1")}
                                       << "Make: waiting to start" << "onHideMakePage" << "";
    QTest::newRow("saved word, back button") << saved << "Saved" << "onHideMakePage" << "Saved";
    QTest::newRow("saved word, canvas shown") << saved << "Saved" << "showCanvas" << "Saved";
    QTest::newRow("saved after a make word") << (cutting + saved) << "Saved" << "onHideMakePage" << "Saved";
}

// A word of the make steps ("Make: ...") goes when the design tab comes back;
// any other word stays for the design.
void TestWebPages::makeWordsLeaveWithTheMakeSteps()
{
    QFETCH(Commands, before);
    QFETCH(QString, shown);
    QFETCH(QString, back);
    QFETCH(QString, status);
    // Starts from "Not saved", so that a "Saved" seen later must come from the row's own messages
    // and not from the row before.
    m_mainPage->sendToJs(QStringLiteral("ProjectSaveStatus"), QStringLiteral("0"));
    for (const auto& entry : before)
        m_mainPage->sendToJs(entry.first, entry.second);
    drain(m_mainPage, *m_mainSpy);
    // The word has to be on the line before the steps are left; an empty line at the end would
    // prove little if it had been empty all along.
    QCOMPARE(textOf(m_main, QStringLiteral(".status")), shown);

    if (back == QLatin1String("finish"))
        QVERIFY(click(m_main, QStringLiteral("[data-action=finish]")));
    else
        m_mainPage->sendToJs(back, QString());
    drain(m_mainPage, *m_mainSpy);
    QCOMPARE(textOf(m_main, QStringLiteral(".status")), status);
}

// Each list below extends an earlier one by a step, so a row replays the whole way to its state.
// The row "paused", for example, opens the steps, chooses the material, checks the mat, presses
// Start, starts the cut, presses Pause and gets stepType 2. A change to one list changes the rows
// built on it.
void TestWebPages::everyMakeStepSaysItsOwnStatusWords_data()
{
    QTest::addColumn<Commands>("steps");   // ("click", action) presses a button of the steps
    QTest::addColumn<QString>("note");     // empty: any
    QTest::addColumn<QString>("status");
    const Commands material{command("onMakeViewType", "1"), command("materPbClickedCheckSuccess")};
    const Commands checked = material + Commands{command("onMaterialCheckComplete")};
    // The pair with "click" is not a message to the page. The test function presses the button
    // named in its second half.
    const Commands started = checked + Commands{command("click", "start")};
    const Commands cutting = started + Commands{command("onStartCut", "0")};
    const Commands pausing = cutting + Commands{command("click", "pause")};
    const Commands paused = pausing + Commands{command("updateMakeStep", "{\"stepType\": 2}")};
    const Commands continuing = paused + Commands{command("click", "resume")};
    const Commands matCut = cutting + Commands{command("onCutFinish")};
    // The machine is lost before the steps are opened, so they have to open with the disconnected
    // note.
    const Commands gone{command("DeviceConnect", "0"), command("onMakeViewType", "1")};
    const QString waiting = QStringLiteral("Make: waiting to start");
    QTest::newRow("lay out the mats") << Commands{command("onMakeViewType", "0")}
                                      << "Lay out the mats, then press Next." << waiting;
    QTest::newRow("choose the material") << Commands{command("onMakeViewType", "1")}
                                         << "Choose the material of the mat." << waiting;
    // (the note names the material an earlier choice left)
    QTest::newRow("material chosen") << material << "" << waiting;
    QTest::newRow("mat checked") << checked << "The mat is checked. Press Start." << "Make: mat checked";
    QTest::newRow("start pressed") << started << "Starting..." << "Make: starting";
    QTest::newRow("start refused") << (started + Commands{command("onInitCut")})
                                   << "Choose the material of the mat." << waiting;
    QTest::newRow("cutting at 0 %") << cutting << "Cutting: 0 %" << "Make: cutting";
    QTest::newRow("pause pressed") << pausing << "Pausing..." << "Make: pausing";
    QTest::newRow("paused") << paused << "Paused" << "Make: paused";
    QTest::newRow("continue pressed") << continuing << "Continuing..." << "Make: continuing";
    QTest::newRow("cutting on") << (continuing + Commands{command("onUpdateCutCurrRate", "40")})
                                << "Cutting: 40 %" << "Make: cutting";
    // The pause that was asked for cannot be carried out by the program, so the words return to
    // cutting rather than staying at pausing.
    QTest::newRow("only the machine's key pauses") << (pausing + Commands{command("onMachineKeyNeeded", "pause")})
                                                    << "Cutting" << "Make: cutting";
    QTest::newRow("paused by the machine's key") << (cutting + Commands{command("onMachineKeyNeeded", "continue")})
        << "Paused on the machine. Press its pause key to go on." << "Make: paused";
    QTest::newRow("cut cancelled") << (pausing + Commands{command("click", "cancel")})
                                   << "The cut is cancelled. Lay out the mats, then press Next." << waiting;
    QTest::newRow("mat cut") << matCut << "This mat is cut. Unload it from the machine." << "Make: mat cut";
    QTest::newRow("mat out") << (matCut + Commands{command("onMakeUnload")})
                             << "The mat is out of the machine. Choose its material to cut it again." << waiting;
    QTest::newRow("next mat") << (matCut + Commands{command("onMakeSelectChange", "{}")})
                              << "Next mat: choose its material." << "Make: next mat";
    QTest::newRow("machine gone") << gone << "The machine is disconnected. Connect it to go on."
                                  << "Make: machine disconnected";
    QTest::newRow("machine back") << (gone + Commands{command("DeviceConnect", "1")})
                                  << "Choose the material of the mat." << "Make: machine connected";
}

// The status line says the step the make steps show, each step its own
// words, from the first state to the next mat.
void TestWebPages::everyMakeStepSaysItsOwnStatusWords()
{
    QFETCH(Commands, steps);
    QFETCH(QString, note);
    QFETCH(QString, status);
    // The row about the lost machine leaves the page disconnected, so the connection is restored
    // before each row. The save status then replaces the status word the last row left.
    m_mainPage->sendToJs(QStringLiteral("DeviceConnect"), QStringLiteral("1"));
    m_mainPage->sendToJs(QStringLiteral("ProjectSaveStatus"), QStringLiteral("1"));
    for (const auto& step : steps) {
        // The page must have handled the step before, because a button may be offered only after
        // it. The first drain in a row covers the two messages sent above.
        drain(m_mainPage, *m_mainSpy);
        if (step.first == QLatin1String("click"))
            QVERIFY2(click(m_main, QStringLiteral("[data-action=%1]").arg(step.second)), qPrintable(step.second));
        else
            m_mainPage->sendToJs(step.first, step.second);
    }
    drain(m_mainPage, *m_mainSpy);
    if (!note.isEmpty())
        QCOMPARE(textOf(m_main, QStringLiteral(".make-note")), note);
    QCOMPARE(textOf(m_main, QStringLiteral(".status")), status);
}

// The list comes in by emitting the page object's signal, in the place of the program's answer to
// queryLocalDbLocalProject. The rows are expected in the order they were given.
void TestWebPages::listsLocalProjects()
{
    const QString png = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
    const QJsonObject rows{{"data", QJsonArray{
        QJsonObject{{"id", "17"}, {"imageBytes", png}, {"localName", "Bird house"},
                    {"projectName", "Bird house"}, {"fileKey", "/data/project/json/public/b.json"},
                    {"updateTime", "2024-05-01 10:00:00.000"}, {"isEncrypt", true}},
        QJsonObject{{"id", "18"}, {"imageBytes", "javascript:alert(1)"}, {"localName", "Card"},
                    {"projectName", "Card"}, {"fileKey", "c.json"}, {"updateTime", ""}, {"isEncrypt", false}},
    }}};
    emit m_mainPage->sigQueryLocalDbLocalProject(QString::fromUtf8(QJsonDocument(rows).toJson()));
    QTRY_COMPARE(js(m_main, "document.querySelectorAll('.project').length").toInt(), 2);
    QCOMPARE(js(m_main, "document.querySelectorAll('.project .thumb')[0].getAttribute('src')").toString(), png);
    QVERIFY(js(m_main, "document.querySelectorAll('.project .thumb')[1].getAttribute('src')").isNull());
    QCOMPARE(js(m_main, "document.querySelector('.empty').hidden").toBool(), true);

    QVERIFY(click(m_main, QStringLiteral(".project [data-action=open]")));
    const Commands sent = drain(m_mainPage, *m_mainSpy);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first, QStringLiteral("editProject"));
    // Compared as objects, so the order of the keys in the page's text does not matter. The values
    // show that id, name, file key and the encryption flag come back as they were listed.
    QCOMPARE(QJsonDocument::fromJson(sent.first().second.toUtf8()).object(),
             (QJsonObject{{"isEncrypt", true}, {"type", 0}, {"name", "Bird house"},
                          {"fileKey", "/data/project/json/public/b.json"}, {"id", "17"}}));
}

// The time is cut, not rounded: 23:59:59 stays 23:59 and 10:07:42.315 becomes 10:07. The server
// form loses its T and its end, but the hour is not converted to local time. Text of another form
// is shown unchanged.
void TestWebPages::projectTimesShowToTheMinute_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a local save, to the millisecond") << "2024-05-01 10:07:42.315" << "2024-05-01 10:07";
    QTest::newRow("seconds only") << "2024-12-31 23:59:59" << "2024-12-31 23:59";
    QTest::newRow("a server time") << "2024-05-01T08:30:00.000Z" << "2024-05-01 08:30";
    QTest::newRow("none") << "" << "";
    QTest::newRow("no time as the program writes it") << "yesterday" << "yesterday";
}

void TestWebPages::projectTimesShowToTheMinute()
{
    QFETCH(QString, saved);
    QFETCH(QString, shown);
    // The row's own tag is used as the project name. Each list has one project, so waiting for the
    // count would be satisfied by the list of the row before; waiting for the name is not.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QJsonObject rows{{"data", QJsonArray{QJsonObject{{"id", "3"}, {"projectName", name}, {"fileKey", "t.json"},
                                                           {"updateTime", saved}}}}};
    emit m_mainPage->sigQueryLocalDbLocalProject(QString::fromUtf8(QJsonDocument(rows).toJson()));
    QTRY_COMPARE(textOf(m_main, QStringLiteral(".project .name")), name);
    QCOMPARE(textOf(m_main, QStringLiteral(".project .time")), shown);
}

// A name holding tags, quotes, a backslash and characters outside Latin has to appear as it was
// written, and to come back the same in the command that opens the project.
void TestWebPages::projectNamesStayText()
{
    const QString name = QStringLiteral("<b id=\"bold\">x</b><img src=x onerror=\"Ferrow.send('pwned')\"> \"Quote\" & \\ 中文 😀");
    const QJsonObject rows{{"data", QJsonArray{QJsonObject{{"id", "1"}, {"projectName", name}, {"fileKey", "k"}}}}};
    emit m_mainPage->sigQueryLocalDbLocalProject(QString::fromUtf8(QJsonDocument(rows).toJson()));
    QTRY_COMPARE(textOf(m_main, QStringLiteral(".project .name")), name);
    QVERIFY(js(m_main, "document.getElementById('bold')").isNull());
    // One img is expected in the row. If the name had been read as markup, its own img tag would
    // add a second.
    QCOMPARE(js(m_main, "document.querySelectorAll('.project img').length").toInt(), 1);

    QVERIFY(click(m_main, QStringLiteral(".project [data-action=open]")));
    const Commands sent = drain(m_mainPage, *m_mainSpy);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(sent.first().second.toUtf8()).object().value("name").toString(), name);
}

// The rows go from text that is no JSON, through JSON of the wrong shape, to lists nested 100000
// deep. For the user they must all look like an empty project list.
void TestWebPages::malformedProjectListsShowNothing_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("not json") << "garbage";
    QTest::newRow("no data") << "{}";
    QTest::newRow("data not a list") << "{\"data\": 5}";
    QTest::newRow("rows not objects") << "{\"data\": [1, \"x\", null]}";
    QTest::newRow("deeply nested") << QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
}

void TestWebPages::malformedProjectListsShowNothing()
{
    QFETCH(QString, json);
    // A good list goes in first. The count of 0 below then shows that the malformed answer
    // replaced it, and not that nothing had been shown yet.
    const QJsonObject one{{"data", QJsonArray{QJsonObject{{"id", "1"}, {"projectName", "Keep"}}}}};
    emit m_mainPage->sigQueryLocalDbLocalProject(QString::fromUtf8(QJsonDocument(one).toJson()));
    QTRY_COMPARE(js(m_main, "document.querySelectorAll('.project').length").toInt(), 1);

    emit m_mainPage->sigQueryLocalDbLocalProject(json);
    drain(m_mainPage, *m_mainSpy);
    QCOMPARE(js(m_main, "document.querySelectorAll('.project').length").toInt(), 0);
    QCOMPARE(js(m_main, "document.querySelector('.empty').hidden").toBool(), false);
    // Looks through the whole log the page still holds, so an error entry written during an
    // earlier test fails this one as well.
    QCOMPARE(js(m_main, "Ferrow.log.filter(function (e) { return e.dir === 'error'; }).length").toInt(), 0);
}

// The question is asked within the project's row, without the message box: Delete offers Keep and
// a confirming button. Keep has to send nothing, and after it the same row can be deleted.
void TestWebPages::deletesProjectAfterConfirmation()
{
    const QJsonObject rows{{"data", QJsonArray{QJsonObject{{"id", "42"}, {"projectName", "Old"}}}}};
    emit m_mainPage->sigQueryLocalDbLocalProject(QString::fromUtf8(QJsonDocument(rows).toJson()));
    QTRY_COMPARE(js(m_main, "document.querySelectorAll('.project').length").toInt(), 1);

    QVERIFY(click(m_main, QStringLiteral(".project [data-action=delete]")));
    QVERIFY(click(m_main, QStringLiteral(".project [data-action=keep]")));
    QCOMPARE(drain(m_mainPage, *m_mainSpy), Commands{});

    QVERIFY(click(m_main, QStringLiteral(".project [data-action=delete]")));
    QVERIFY(click(m_main, QStringLiteral(".project [data-action=confirm-delete]")));
    // The list is asked for again right after the deletion, so the page relies on the program's
    // new answer for what remains.
    QCOMPARE(drain(m_mainPage, *m_mainSpy),
             (Commands{command("deleteProject", "{\"id\":\"42\"}"), command("queryLocalDbLocalProject")}));
}

// Compares the page's shapes with the storage index on disk, entry by entry and in the same order.
// A shape added to the index is covered without a change here.
void TestWebPages::shapeLibraryAddsShapesTheStorageServes()
{
    QFile indexFile(QStringLiteral(FERROW_WEBRES_DIR "/storage/index.json"));
    QVERIFY(indexFile.open(QIODevice::ReadOnly));
    const QJsonArray index = QJsonDocument::fromJson(indexFile.readAll()).array();
    QVERIFY(index.size() >= 3);
    // The page fills its shape list in its own time, so the count is awaited before buttons are
    // addressed by index.
    QTRY_COMPARE(js(m_main, "document.querySelectorAll('[data-action=shape]').length").toInt(), index.size());

    for (int i = 0; i < index.size(); ++i) {
        const QJsonObject shape = index.at(i).toObject();
        m_canvasSpy->clear();
        // click() returns nothing, so the comma gives the script the value true for QVERIFY. A
        // missing button would make the script fail instead.
        QVERIFY(js(m_main, QStringLiteral("document.querySelectorAll('[data-action=shape]')[%1].click(), true")
                              .arg(i)).toBool());
        QTRY_COMPARE(m_canvasSpy->count(), 1);
        const QList<QVariant> args = m_canvasSpy->first();
        QCOMPARE(args.at(0).toString(), shape.value("id").toString());
        QCOMPARE(args.at(1).toInt(), 3);
        QCOMPARE(args.at(2).toString(), shape.value("fileKey").toString());
        // The names of the index match while the page is in English. That is why the language
        // tests set the page back when they are done.
        QCOMPARE(args.at(3).toString(), shape.value("name").toString());

        // The file key is one the default storage serves.
        const QString key = args.at(2).toString();
        // The download hands back its bytes as a result, so it runs on a worker thread while
        // QTRY_VERIFY keeps this thread's event loop going. The key is captured by value, as the
        // lambda runs on the other thread.
        QFuture<QByteArray> svg = QtConcurrent::run([key] {
            return CCosManager::instance()->downloadBinaryFileByFileKey(key);
        });
        QTRY_VERIFY(svg.isFinished());
        QVERIFY2(svg.result().startsWith("<svg"), qPrintable(key));
    }
}

void TestWebPages::quitQuestionFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"en-US", "de-DE", "fr-FR", "es-ES", "it-IT", "ru-RU", "tr-TR", "ja-JP", "zh-CN"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The quit question over unsaved work fits the box the page asks for: no
// scroll bar, in every offered language.
void TestWebPages::quitQuestionFitsItsBox()
{
    QFETCH(QString, language);
    m_mainPage->setI18nName(language);
    m_boxPage->setI18nName(language);
    // Runs on every way out of the function, including the return hidden in a failed QVERIFY, so
    // later tests find both pages in English. The unsaved mark needs no such guard, as init()
    // resets it.
    const auto english = qScopeGuard([this] {
        m_mainPage->setI18nName(QStringLiteral("en-US"));
        m_boxPage->setI18nName(QStringLiteral("en-US"));
    });
    m_mainPage->setCanvasNeedSave(true);
    QTRY_VERIFY(js(m_main, "Ferrow.property('canvasNeedSave')").toBool());
    m_mainPage->sendToJs(QStringLiteral("CloseWindow"), QString());
    QVERIFY(showAskedBox());
    // Text for the failure message. With "440x260 in 440x220", for example, the content would be
    // 40 pixels too high for the box.
    const QString size = js(m_box, "var s = document.scrollingElement; "
                                   "s.scrollWidth + 'x' + s.scrollHeight + ' in ' + innerWidth + 'x' + innerHeight").toString();
    const bool fits = js(m_box, "var s = document.scrollingElement; "
                                "s.scrollHeight <= innerHeight && s.scrollWidth <= innerWidth").toBool();
    // Button 2 is Cancel, which closes the question without saving or quitting. The result of the
    // measurement is checked only after this, so that a language that does not fit leaves no open
    // question for the next row.
    QVERIFY(click(m_box, QStringLiteral("[data-action=button-2]")));
    QTRY_VERIFY(commands(*m_boxSpy).contains(command("showMsgBox", kHide)));
    drain(m_boxPage, *m_boxSpy);
    drain(m_mainPage, *m_mainSpy);
    m_mainPage->setCanvasNeedSave(false);
    QVERIFY2(fits, qPrintable(size));
}

void TestWebPages::shapeNamesAreWordsOfTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");   // the page object's i18nName
    QTest::addColumn<QString>("heart");
    QTest::addColumn<QString>("cloud");
    QTest::newRow("German") << "de-DE" << "Herz" << "Wolke";
    QTest::newRow("French") << "fr-FR" << QString::fromUtf8("Cœur") << "Nuage";
    QTest::newRow("English") << "en-US" << "Heart" << "Cloud";
}

// The heart's button and the name it gives the canvas follow the language.
void TestWebPages::shapeNamesAreWordsOfTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, heart);
    QFETCH(QString, cloud);
    // The test reads the shapes at index 0, the heart, and index 3, the cloud, so at least four
    // must be there.
    QTRY_VERIFY(js(m_main, "document.querySelectorAll('[data-action=shape]').length").toInt() >= 4);
    m_mainPage->setI18nName(language);
    const auto english = qScopeGuard([this] { m_mainPage->setI18nName(QStringLiteral("en-US")); });
    // The first title is polled until the new language has reached the page; the cloud can then be
    // compared without another wait.
    QTRY_COMPARE(js(m_main, "document.querySelectorAll('[data-action=shape]')[0].title").toString(), heart);
    QCOMPARE(js(m_main, "document.querySelectorAll('[data-action=shape]')[3].title").toString(), cloud);
    m_canvasSpy->clear();
    QVERIFY(js(m_main, "document.querySelectorAll('[data-action=shape]')[0].click(), true").toBool());
    QTRY_COMPARE(m_canvasSpy->count(), 1);
    QCOMPARE(m_canvasSpy->first().at(3).toString(), heart);
}

void TestWebPages::messageBoxButtonRoundTrip_data()
{
    QTest::addColumn<QString>("payload");
    QTest::newRow("quotes") << QStringLiteral("say \"hi\" and 'bye'");
    QTest::newRow("backslashes") << QStringLiteral("C:\\path\\n \\\\ \\u0041");
    QTest::newRow("CJK") << QStringLiteral("中文 日本語 한국어");
    QTest::newRow("emoji") << QStringLiteral("😀 👍🏽 🇩🇪");
    QTest::newRow("markup") << QStringLiteral("</script><script>Ferrow.send('x')</script>");
    QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc\t");
    QTest::newRow("JSON text") << QStringLiteral("{\"id\": \"7\", \"list\": [1, 2]}");
    QTest::newRow("empty") << QString();
}

// The same text serves as title, text, button label and command payload, so one row checks what is
// shown as well as what is sent back.
void TestWebPages::messageBoxButtonRoundTrip()
{
    QFETCH(QString, payload);
    const QString method = QStringLiteral("log");
    const QJsonObject content{{"title", payload}, {"text", payload},
                              {"buttons", QJsonArray{QJsonObject{{"text", payload}, {"command", method},
                                                                 {"payload", payload}}}}};
    m_boxPage->sendToJs(QStringLiteral("MsgBoxInfo"), compact(content));
    QTRY_COMPARE(js(m_box, "document.querySelectorAll('.buttons button').length").toInt(), 1);
    QCOMPARE(textOf(m_box, QStringLiteral(".title")), payload);
    QCOMPARE(textOf(m_box, QStringLiteral(".text")), payload);
    // A button without a label shows "OK", so the empty row expects that word here while title and
    // text stay empty.
    QCOMPARE(textOf(m_box, QStringLiteral("[data-action=button-0]")), payload.isEmpty() ? QStringLiteral("OK") : payload);

    QVERIFY(click(m_box, QStringLiteral("[data-action=button-0]")));
    QCOMPARE(drain(m_boxPage, *m_boxSpy), (Commands{command(method, payload), command("showMsgBox", kHide)}));
}

// The second column is the number of buttons expected. Content that cannot be used still gives one
// button, so that the box can be closed, and a list of five is cut to 4.
void TestWebPages::messageBoxCopesWithMalformedContent_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("buttons");
    QTest::newRow("not json") << "title: hello" << 1;
    QTest::newRow("array") << "[1, 2]" << 1;
    QTest::newRow("buttons not a list") << "{\"buttons\": \"ok\"}" << 1;
    QTest::newRow("button not an object") << "{\"buttons\": [5]}" << 1;
    QTest::newRow("too many buttons")
        << "{\"buttons\": [{\"text\": \"1\"}, {\"text\": \"2\"}, {\"text\": \"3\"}, {\"text\": \"4\"}, {\"text\": \"5\"}]}" << 4;
    QTest::newRow("deeply nested") << QString(100000, QLatin1Char('[')) << 1;
}

void TestWebPages::messageBoxCopesWithMalformedContent()
{
    QFETCH(QString, content);
    QFETCH(int, buttons);
    m_boxPage->sendToJs(QStringLiteral("MsgBoxInfo"), content);
    QTRY_COMPARE(js(m_box, "document.querySelectorAll('.buttons button').length").toInt(), buttons);

    QVERIFY(click(m_box, QStringLiteral("[data-action=button-0]")));
    QCOMPARE(drain(m_boxPage, *m_boxSpy), Commands{command("showMsgBox", kHide)});
}

// Hiding on the program's request must not count as an answer: the button's deleteProject is not
// sent. Buttons and title are emptied, so nothing of the old question shows when the next one
// comes.
void TestWebPages::messageBoxHidesOnRequest()
{
    const QJsonObject content{{"title", "Delete"}, {"buttons", QJsonArray{QJsonObject{{"text", "Yes"}, {"command", "deleteProject"}}}}};
    m_boxPage->sendToJs(QStringLiteral("MsgBoxInfo"), compact(content));
    QTRY_COMPARE(js(m_box, "document.querySelectorAll('.buttons button').length").toInt(), 1);

    m_boxPage->sendToJs(QStringLiteral("hideMsgBox"), QString());
    QCOMPARE(drain(m_boxPage, *m_boxSpy), Commands{command("showMsgBox", kHide)});
    QCOMPARE(js(m_box, "document.querySelectorAll('.buttons button').length").toInt(), 0);
    QCOMPARE(textOf(m_box, QStringLiteral(".title")), QString());
}

void TestWebPages::messageBoxSendsOnce()
{
    const QJsonObject content{{"buttons", QJsonArray{QJsonObject{{"text", "Quit"}, {"command", "removeCanvasTab"},
                                                                 {"payload", "1"}}}}};
    m_boxPage->sendToJs(QStringLiteral("MsgBoxInfo"), compact(content));
    QTRY_COMPARE(js(m_box, "document.querySelectorAll('.buttons button').length").toInt(), 1);

    // Both clicks happen within one script, so no message from the program can come between them.
    // The button is kept in a variable, which lets the second click reach it even if the first has
    // removed it from the page.
    QVERIFY(js(m_box, "(function () { var b = document.querySelector('[data-action=button-0]');"
                      " b.click(); b.click(); return true; })()").toBool());
    QCOMPARE(drain(m_boxPage, *m_boxSpy),
             (Commands{command("removeCanvasTab", "1"), command("showMsgBox", kHide)}));
}

// Buttons are drawn in the page's sans face, not the engine's serif default.
void TestWebPages::buttonsTakeThePagesFace()
{
    // Browsers do not let buttons inherit the font of the page by default, so the style sheet has
    // to say it. The check that the body has a family at all keeps two empty strings from
    // comparing as equal.
    const QString body = js(m_main, "getComputedStyle(document.body).fontFamily").toString();
    const QString button = js(m_main, "getComputedStyle(document.querySelector('button')).fontFamily").toString();
    QVERIFY(!body.isEmpty());
    QCOMPARE(button, body);
}

// A name that has no page still gets a view that connects, says so in words, and answers heartbeat
// like any other page.
void TestWebPages::unknownPageStillConnects()
{
    bool created = false;
    QWebEngineView* view = m_pool->acquire(pageKey("NoSuchPage"), m_window.get(), created);
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(QStringLiteral("NoSuchPage"));
    // Made right after the view, before the event loop runs in wait(), so the page's jsInit cannot
    // go by unnoticed.
    QSignalSpy ready(page, &KLWebCommon::jsInit);
    QVERIFY(ready.wait(15000));
    QCOMPARE(textOf(view, QStringLiteral(".unknown")), QStringLiteral("No page named NoSuchPage"));
    QSignalSpy spy(page, &KLWebCommon::recvFromJs);
    // The list is empty, but drain() also fails the test if no heartbeat answer comes, so this
    // line proves that messages pass in both directions.
    QCOMPARE(drain(page, spy), Commands{});
    m_pool->closeView(pageKey("NoSuchPage"));
}

// Sends 1200 messages into a log that holds 1000 entries. The newest entry has to be the answer to
// drain()'s heartbeat, which shows that the oldest entries are dropped and not the latest refused.
void TestWebPages::pageLogKeepsABoundedHistory()
{
    for (int i = 0; i < 1200; ++i)
        m_mainPage->sendToJs(QStringLiteral("noSuchMessage"), QString::number(i));
    drain(m_mainPage, *m_mainSpy);
    QCOMPARE(js(m_main, "Ferrow.log.length").toInt(), 1000);
    const QJsonArray log = QJsonDocument::fromJson(js(m_main, "JSON.stringify(Ferrow.log)").toString().toUtf8()).array();
    QCOMPARE(log.last().toObject().value("method").toString(), QStringLiteral("heartbeat"));
    QCOMPARE(log.last().toObject().value("dir").toString(), QStringLiteral("out"));
}

// The languages with a table show their own words; pt-BR has none and falls back to English.
void TestWebPages::pageTakesTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");   // the page object's i18nName
    QTest::addColumn<QString>("newDesign");
    QTest::addColumn<QString>("saved");
    QTest::newRow("German") << "de-DE" << "Neues Design" << "Gespeichert";
    QTest::newRow("Chinese") << "zh-CN" << QString::fromUtf8("新建设计") << QString::fromUtf8("已保存");
    QTest::newRow("Turkish") << "tr-TR" << QString::fromUtf8("Yeni tasarım") << "Kaydedildi";
    QTest::newRow("a language without a table") << "pt-BR" << "New design" << "Saved";
    QTest::newRow("English") << "en-US" << "New design" << "Saved";
}

// What the page built before the language came and what it shows after.
void TestWebPages::pageTakesTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, newDesign);
    QFETCH(QString, saved);
    m_mainPage->setI18nName(language);
    // The button was built long before the language changed, so it has to be written anew. The
    // status word below is set afterwards and has to come in the new language from the start.
    QTRY_COMPARE(textOf(m_main, QStringLiteral("[data-action=\"new\"]")), newDesign);
    m_mainPage->sendToJs(QStringLiteral("ProjectSaveStatus"), QStringLiteral("1"));
    QTRY_COMPARE(textOf(m_main, QStringLiteral(".status")), saved);
    // Later tests compare English words, so the language is put back and the change is awaited
    // before the test ends.
    m_mainPage->setI18nName(QStringLiteral("en-US"));
    QTRY_COMPARE(textOf(m_main, QStringLiteral("[data-action=\"new\"]")), QStringLiteral("New design"));
}

// Adds a made-up language with a single word. That word comes from its own table, cut_Open falls
// back to English, the percent text also falls back and gets its number filled in, and a key known
// nowhere is returned as it is.
void TestWebPages::keyALanguageLacksShowsEnglish()
{
    QCOMPARE(js(m_main, "Ferrow.addTexts('xx', {cut_Save: 'Sv'}); Ferrow.setLanguage('xx');"
                        " [Ferrow.tr('cut_Save'), Ferrow.tr('cut_Open'), Ferrow.tr('cut_CuttingPercent', 40),"
                        "  Ferrow.tr('cut_NoSuchText')].join('|')").toString(),
             QStringLiteral("Sv|Open|Cutting: 40 %|cut_NoSuchText"));
    // The language was changed inside the page here, not through setI18nName(), so it is set back
    // the same way. The closing true gives the script a value to verify.
    QVERIFY(js(m_main, "Ferrow.setLanguage('en-US'); true").toBool());
}

// The test class is declared in this source file and uses Q_OBJECT, so the generated moc code has
// to be included here, after the class, for its slots to be found.
FERROW_TEST_MAIN(TestWebPages)
#include "tst_webpages.moc"
