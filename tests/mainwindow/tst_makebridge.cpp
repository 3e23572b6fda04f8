/*
 * Drives a KLMainWindow through its make-side entry points and checks what comes out: make
 * signals, answers to web pages, page and tab state, and the make page itself. Most tests build a
 * JSON text, pass it to onMakeView with or without a calling page, and read the recorders and
 * spies that init sets up around a fresh window. The guide flag, the current device and its family
 * live in process-wide objects, so tests that change them put them back or rely on init to do so.
 * The calibration test must stay last, because it gives up the per-test window and starts the root
 * frame, which then lives until the run ends.
 */
#include "calibridge.h"
#include "commonmanager.h"
#include "framefixture.h"
#include "httptestserver.h"
#include "klsubwinmanager.h"
#include "qmlhostwidget.h"
#include "connectprintertipsview.h"
#include "klcanvascommon.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "makepagewindow.h"
#include "pagerecorder.h"
#include "qmlregistration.h"
#include "sentmessages.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include "common.h"
#include "klconfigmanager.h"
#include "kldevicedata.h"
#include "klpath.h"
#include "klwebcommon.h"
#include "klwebengine.h"

#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEngineView>
#include <memory>
#include <vector>

using namespace WebTest;

namespace {

using KnifeChoices = QVector<std::pair<QString, QString> >;

// The window's signals towards the make page.
const char* const kMakeActions[] = {
    "sig_cancel",        "sig_materPbClicked", "sig_updateMater",    "sig_start",
    "sig_stop",          "sig_restart",        "sig_restartFromCail", "sig_cutNext",
    "sig_resetMaterial", "sig_makeUnload",     "sig_makeUnloadPlate", "sig_hadprinted",
    "sig_disconnetFromT6MakeStart",            "sig_guideFeedPaperRead", "sig_showBigImg",
    "sig_makeFinish",
};

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A make message: the id with further keys.
QString message(const QString& id, QJsonObject keys = QJsonObject())
{
    // Inserting after the caller's keys means an "id" already among them is replaced by the
    // argument. Rows that need a wrong or missing id therefore build their text with compact()
    // instead.
    keys.insert(QStringLiteral("id"), id);
    return compact(keys);
}

// A make message whose "data" is the text of an object.
QString messageWithData(const QString& id, const QJsonObject& data)
{
    // The data object travels as a string, so its quotes are escaped once more in the outer JSON.
    // An id of updateMater with {"id":7} gives {"data":"{\"id\":7}","id":"updateMater"}; the
    // receiver has to parse twice.
    return message(id, {{QStringLiteral("data"), compact(data)}});
}

// Ties a made-up series name to the family and then makes a device of that series the current one.
// The tie comes first so that the family can already be looked up when the device changes. An
// empty family uses the series "Bridge Series X" with an empty family text, which is the neutral
// state init starts from.
void setFamily(const QString& family)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Bridge Series ") + (family.isEmpty() ? QStringLiteral("X") : family);
    Common::Instance()->setMachineFamily(device.series, family);
    Common::Instance()->setCurrentDeviceData(device);
}

// Looks the text up in the window's own translation context, so the expected titles follow
// whatever translation is installed. With no translator Qt returns the key itself, and the
// comparison still holds.
QString translated(const char* key)
{
    return QCoreApplication::translate("KLMainWindow", key);
}

// One blade entry for supportKnifeConfigList. The numbers all differ from each other, so a value
// read into the wrong field makes a comparison fail. closureCompensation is given as text and
// shapeAngleCompensation as a number on purpose: both have to arrive as floats, 0.25 and 1.5.
QJsonObject blade(const QString& code, const QString& name)
{
    return {{QStringLiteral("knifeCode"), code},
            {QStringLiteral("knifeName"), name},
            {QStringLiteral("closureCompensation"), QStringLiteral("0.25")},
            {QStringLiteral("shapeAngleCompensation"), 1.5},
            {QStringLiteral("defaultCutPressure"), 120},
            {QStringLiteral("cutPressureOffset"), -4},
            {QStringLiteral("defaultCutTimes"), 2},
            {QStringLiteral("id"), 31},
            {QStringLiteral("materialId"), 7},
            {QStringLiteral("maxCutPressure"), 300},
            {QStringLiteral("minCutPressure"), 60},
            {QStringLiteral("defaultSpeed"), 5},
            {QStringLiteral("minSpeed"), 1},
            {QStringLiteral("maxSpeed"), 9},
            {QStringLiteral("speedOffset"), 3},
            {QStringLiteral("updateTime"), QStringLiteral("2024-05-01")}};
}

// One pen entry for the same list that holds the blades. The code "Pen" is what sends it to the
// painting brush list, and the record's pen name is taken from that code, which is why the
// knifeName here says "ignored". As with the blade, the numbers differ from each other to expose
// mixed-up fields.
QJsonObject pen()
{
    return {{QStringLiteral("knifeCode"), QStringLiteral("Pen")},
            {QStringLiteral("knifeName"), QStringLiteral("ignored")},
            {QStringLiteral("defaultCutPressure"), 80},
            {QStringLiteral("id"), 41},
            {QStringLiteral("materialId"), 7},
            {QStringLiteral("maxCutPressure"), 200},
            {QStringLiteral("minCutPressure"), 20},
            {QStringLiteral("updateTime"), QStringLiteral("2024-06-01")},
            {QStringLiteral("cutPressureOffset"), 6},
            {QStringLiteral("defaultSpeed"), 4},
            {QStringLiteral("minSpeed"), 2},
            {QStringLiteral("maxSpeed"), 8},
            {QStringLiteral("speedOffset"), -1}};
}

// An entry of knifeSelectList, which names a chosen knife and carries no settings. It must not be
// confused with the full entries of supportKnifeConfigList.
QJsonObject choice(const QString& code, const QString& name)
{
    return {{QStringLiteral("knifeCode"), code}, {QStringLiteral("knifeName"), name}};
}

}

// The window's make side: the main page's make messages turned into make
// actions and answers, the step to cutting, and the make and upload views.
class TestMakeBridge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs a slot's _data partner first and then the slot once for each row, with init and
    // cleanup around each run. Slots run in the order they are declared here, which is what keeps
    // the calibration test at the end.
    void messagesBecomeMakeActions_data();
    void messagesBecomeMakeActions();
    void stopCarriesTheState_data();
    void stopCarriesTheState();
    void yesNoAnswersGoToTheCaller_data();
    void yesNoAnswersGoToTheCaller();
    void withoutACallerNothingIsAnswered_data();
    void withoutACallerNothingIsAnswered();
    void savedPressureGoesToTheCaller_data();
    void savedPressureGoesToTheCaller();
    void materialListsGoThroughTheLoader_data();
    void materialListsGoThroughTheLoader();
    void materialMessageSplitsPensAndBlades();
    void chosenMaterialIsKeyedByItsName();
    void knifeChoicesFollowTheArray_data();
    void knifeChoicesFollowTheArray();
    void unreadableMaterialStillReachesThePage_data();
    void unreadableMaterialStillReachesThePage();
    void longMaterialListsAreCutShort();
    void feedPaperReadOnlyInAGuideOnT6_data();
    void feedPaperReadOnlyInAGuideOnT6();
    void makeFinishReturnsToTheCanvas_data();
    void makeFinishReturnsToTheCanvas();
    void makeViewVisibilityFollowsThePage_data();
    void makeViewVisibilityFollowsThePage();
    void canvasTabClickGoesWhereTheTabStands_data();
    void canvasTabClickGoesWhereTheTabStands();
    void printerTipsSitBelowThePrintButton_data();
    void printerTipsSitBelowThePrintButton();
    void printerTipsAreMadeAgainAfterClosing();

    void makeModes_data();
    void makeModes();
    void sameModeAgainOnlyRefreshesTheTab();
    void runShowsTheGuideOverlayOnlyInAGuide_data();
    void runShowsTheGuideOverlayOnlyInAGuide();
    void makeRequestOpensThePreview();
    void nextStepTellsTheMainPageThenExecutes_data();
    void nextStepTellsTheMainPageThenExecutes();
    void switchesReachTheMakeModes_data();
    void switchesReachTheMakeModes();
    void uploadRequestMarksTheCheckedTab_data();
    void uploadRequestMarksTheCheckedTab();
    void uploadViewKeepsOneHistoryEntry();

    void makePageIsMadeOnceInThePageStack();
    void makePageFacesFollowTheModes();
    void makeRequestFillsThePage();
    void cutStateIsResetWhenThePageGoes_data();
    void cutStateIsResetWhenThePageGoes();
    void hidingWithResetClearsAnIdlePage_data();
    void hidingWithResetClearsAnIdlePage();
    void makeFinishEmptiesTheMakeData();
    void pageSignalsReachTheWindow();
    void windowActionsReachThePage();
    void stepButtonRectIsInTheContentFrame();
    // Last: it starts the root frame, which stays for the run.
    void calibrationMessagesOpenTheirPages();

private:
    KLWebCommon* mainPage() const
    {
        return KLWebEngine::install()->getWebCommon(pageKey(QStringLiteral("MainPage")));
    }
    // The page stack sits directly in the splitter, so its parent leads there without an accessor
    // on the window.
    QSplitter* splitter() const { return qobject_cast<QSplitter*>(m_window->pageStack()->parentWidget()); }
    QWidget* webView() const
    {
        // The window swaps the two panes when it enters some modes, so the web view cannot be
        // taken from a fixed index. It is found as the pane that is not the page stack.
        QSplitter* s = splitter();
        return s->widget(0) == m_window->pageStack() ? s->widget(1) : s->widget(0);
    }
    // Index 1 is the canvas tab and index 0 the home tab. The canvas tab has to be opened first,
    // by openCanvas() or addTab(), before a test uses this.
    WindowTabButton* canvasTab() const { return m_window->tabButton(1); }
    KLWebCommon* global() const { return CommonManager::globalWebCommon(); }
    // Brings the window to the canvas, the state from which the make modes are entered. A failing
    // comparison in here marks the test as failed but returns only from this helper, so the
    // calling test still runs on.
    void openCanvas()
    {
        m_window->showTargetPage(KLMainWindow::Page_Canvas, QString());
        QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
    }
    // Names of the make actions emitted since the last call.
    QStringList firedActions();
    // Main-page messages (method, payload) sent through the root frame since init.
    QStringList sentToMainPage(const QString& method) const { return sentPayloads(*m_sent, method); }
    // Runs the event loop until a timer started now with ms has fired.
    static void passTime(int ms)
    {
        // The spy is attached before the timer starts, so the timeout cannot be missed. The extra
        // 5000 ms is only a limit for a slow machine; the wait normally ends at ms. Timers with a
        // shorter delay that were started earlier get their turn in the meantime.
        QTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &QTimer::timeout);
        timer.start(ms);
        QVERIFY(fired.wait(ms + 5000));
    }

    // A new window for each test or row, owned here. It is built in init after the shared flags
    // are reset and is destroyed last in cleanup.
    std::unique_ptr<KLMainWindow> m_window;
    // Stands for the web page that sent a message. Passing it to onMakeView lets a test tell an
    // answer to the caller apart from one sent to the main page.
    std::unique_ptr<KLWebCommon> m_caller;
    std::unique_ptr<PageRecorder> m_callerRecorder;
    std::unique_ptr<PageRecorder> m_mainRecorder;
    std::unique_ptr<QSignalSpy> m_sent;
    // One spy for each name in kMakeActions, in the order of that table, paired with the name so
    // that firedActions() can report it.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy> > > m_actionSpies;
};

// Walks the spies in table order and repeats a name for each emission, then clears the spy. The
// result is ordered by kMakeActions and not by time: sig_stop followed by sig_cancel reads as
// sig_cancel, sig_stop. Since the counts are cleared, a second call sees only what came after the
// first. Spies that a test makes for itself are not touched.
QStringList TestMakeBridge::firedActions()
{
    QStringList names;
    for (auto& entry : m_actionSpies) {
        for (int i = 0; i < entry.second->count(); ++i)
            names << entry.first;
        entry.second->clear();
    }
    return names;
}

void TestMakeBridge::initTestCase()
{
    useBuiltWebFolder();
    registerSharedMetaTypes();
    // Signal arguments of this type can be stored by QSignalSpy and read back with
    // value<KnifeChoices>() only if the type is known to the meta-object system. It has to be
    // registered before the first spy is made.
    qRegisterMetaType<KnifeChoices>();
    Kalvo::registerQmlTypes();
    // Cleanup takes away the only window after each test. With Qt's default, closing the last
    // window would ask the application to quit and upset the event loops of later tests.
    qApp->setQuitOnLastWindowClosed(false);
}

// Resets the shared flags and the device before the window is built, so that the window starts
// from the same state whatever the previous test left. The recorders and spies come after the
// window because they attach to it or to pages that exist once it does.
void TestMakeBridge::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setQuitGuide(false);
    setFamily(QString());
    m_window = std::make_unique<KLMainWindow>();
    m_window->resize(1200, 700);
    m_window->show();
    // Tests ask isVisible() on child widgets, which is true only if the window itself is shown.
    // Waiting for exposure also lets the first layout happen before sizes are read.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(mainPage());
    m_mainRecorder = std::make_unique<PageRecorder>(mainPage());
    m_caller = std::make_unique<KLWebCommon>();
    m_callerRecorder = std::make_unique<PageRecorder>(m_caller.get());
    m_sent = std::make_unique<QSignalSpy>(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    // The string form of QSignalSpy needs a full signature, while the table holds plain names. The
    // signature is therefore looked up at run time, so the argument lists of the signals need not
    // be repeated here. The search starts at methodOffset() and covers the window class's own
    // signals, not inherited ones.
    const QMetaObject* meta = m_window->metaObject();
    for (const char* name : kMakeActions) {
        QByteArray signature;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal && meta->method(i).name() == name)
                signature = meta->method(i).methodSignature();
        }
        // A name in the table that matches no signal of the window stops the test here and prints
        // that name. Without this check the spy would quietly watch nothing and the tests for "no
        // action" would pass for the wrong reason.
        QVERIFY2(!signature.isEmpty(), name);
        // The leading "2" is the code that Qt's SIGNAL() macro puts before a signature. QSignalSpy
        // expects it when it is built from a string.
        m_actionSpies.emplace_back(QString::fromLatin1(name),
                                   std::make_unique<QSignalSpy>(m_window.get(), ("2" + signature).constData()));
        QVERIFY(m_actionSpies.back().second->isValid());
    }
}

// Takes the observers down before the objects they watch: the action spies and recorders first,
// then the caller page, and the window last. Resetting an empty pointer does nothing, so this also
// works after the calibration test, which has already released most of them.
void TestMakeBridge::cleanup()
{
    m_actionSpies.clear();
    m_sent.reset();
    m_callerRecorder.reset();
    m_caller.reset();
    m_mainRecorder.reset();
    m_window.reset();
    Common::Instance()->setGuideing(false);
}

// Each row gives a message text and the list of signals it must raise. The ids are matched as
// spelled here, so "cutStrat" starts the make while "cutStart" is an unknown id. The rows with an
// empty list show that near misses, other windows' commands and unreadable texts raise nothing.
void TestMakeBridge::messagesBecomeMakeActions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("actions");

    const auto row = [](const char* name, const QString& text, const QStringList& actions) {
        QTest::newRow(name) << text << actions;
    };
    row("start", message("cutStrat"), {"sig_start"});
    row("stop", message("cutStop", {{"state", true}}), {"sig_stop"});
    row("restart", message("restart"), {"sig_restart"});
    row("next mat", message("cutNext"), {"sig_cutNext"});
    row("material reset", message("resetMaterial"), {"sig_resetMaterial"});
    row("unload", message("makeUnload"), {"sig_makeUnload"});
    row("unload the plate", message("makeUnloadPlate"), {"sig_makeUnloadPlate"});
    row("printed", message("hadprinted"), {"sig_hadprinted"});
    row("T6 gone at the start", message("disconnetFromT6MakeStart"), {"sig_disconnetFromT6MakeStart"});
    row("big image", message("openBigImg"), {"sig_showBigImg"});
    row("back to the preview", message("showMakePreview"), {"sig_cancel"});
    row("material chosen", messageWithData("materPbClicked", {}), {"sig_materPbClicked"});
    row("material updated", messageWithData("updateMater", {}), {"sig_updateMater"});
    // commands for other windows make no make action (the calibration ones:
    // calibrationMessagesOpenTheirPages)
    for (const char* id : {"goPrint", "showPressCalibration", "showUnsatisfactoryWin", "showMachineCal",
                           "resetMakeCut", "makeToAlign", "getOfflineGuideMaterial"})
        row(id, message(id, {{"type", 1}, {"data", R"({"visable":true,"x":500,"y":10})"}}), {});
    // Ids are compared exactly: neither the case is folded nor a trailing space trimmed.
    row("id in another case", message("CutStrat"), {});
    row("unknown id", message("cutStart"), {});
    row("id with a space", message("cutStrat "), {});
    row("id not a text", compact({{"id", 5}}), {});
    row("missing id", compact({{"state", true}}), {});
    row("not JSON", "cutStrat", {});
    row("cut short", R"({"id":"cutStrat")", {});
    row("array", R"(["cutStrat"])", {});
    row("empty", "", {});
    // A hundred thousand open brackets go far beyond the nesting that Qt's JSON parser accepts.
    // The text must be refused without exhausting the stack.
    row("deep nesting", QString(100000, QLatin1Char('[')), {});
    // This text is valid JSON with a known id and would start the make if it were short. The 33
    // MiB of padding, 34603008 characters, is what makes the window refuse it, so the row covers
    // the limit on length and not the parsing.
    row("huge", R"({"id":"cutStrat","pad":")" + QString(33 * 1024 * 1024, QLatin1Char('x')) + R"("})", {});
}

void TestMakeBridge::messagesBecomeMakeActions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, actions);

    // The signals are checked right after the call with no event loop in between, so the window
    // has to emit them directly. No make page exists at this point, and the ids must cope with
    // that too.
    m_window->onMakeView(text, m_caller.get());
    QCOMPARE(firedActions(), actions);
    // A make action is an internal signal. Neither the calling page nor the main page gets an
    // answer for any of these messages.
    QVERIFY(m_callerRecorder->messages().isEmpty());
    QCOMPARE(m_sent->count(), 0);
}

// The signal is raised in all rows; only its argument differs. Nothing but a real JSON true counts
// as a pause: the text "true" and the number 1 both read as false, as does a missing key.
void TestMakeBridge::stopCarriesTheState_data()
{
    QTest::addColumn<QJsonValue>("state");
    QTest::addColumn<bool>("stopped");

    QTest::newRow("pause") << QJsonValue(true) << true;
    QTest::newRow("go on") << QJsonValue(false) << false;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("text") << QJsonValue(QStringLiteral("true")) << false;
    QTest::newRow("number") << QJsonValue(1) << false;
}

void TestMakeBridge::stopCarriesTheState()
{
    QFETCH(QJsonValue, state);
    QFETCH(bool, stopped);

    QSignalSpy stop(m_window.get(), &KLMainWindow::sig_stop);
    QJsonObject keys;
    // An undefined value stands for a message without the key, so nothing is inserted for that
    // row.
    if (!state.isUndefined())
        keys.insert(QStringLiteral("state"), state);
    m_window->onMakeView(message(QStringLiteral("cutStop"), keys), nullptr);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop.at(0).at(0).toBool(), stopped);
}

// The rows cross the two inputs on purpose. "isMake" is asked with unsaved changes on the canvas
// and still answers 0, and "isSave" is asked with the run shown and still answers 0. Each question
// thus looks at its own state: the tab's page for the first, the need-save flag for the second. An
// "isSave" answer of 1 means there are unsaved changes.
void TestMakeBridge::yesNoAnswersGoToTheCaller_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("tabPage");   // "" for no canvas tab
    QTest::addColumn<bool>("needSave");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("answer");

    QTest::newRow("preview shown") << "isMake" << "make_view" << false << "onIsMake" << "1";
    QTest::newRow("run shown") << "isMake" << "make_exe" << false << "onIsMake" << "1";
    QTest::newRow("finish shown") << "isMake" << "make_finish" << false << "onIsMake" << "1";
    QTest::newRow("canvas shown") << "isMake" << "canvas" << true << "onIsMake" << "0";
    QTest::newRow("upload shown") << "isMake" << "upload" << false << "onIsMake" << "0";
    QTest::newRow("no canvas tab") << "isMake" << "" << false << "onIsMake" << "0";
    QTest::newRow("unsaved") << "isSave" << "canvas" << true << "onIsSave" << "1";
    QTest::newRow("saved") << "isSave" << "make_exe" << false << "onIsSave" << "0";
}

void TestMakeBridge::yesNoAnswersGoToTheCaller()
{
    QFETCH(QString, id);
    QFETCH(QString, tabPage);
    QFETCH(bool, needSave);
    QFETCH(QString, method);
    QFETCH(QString, answer);

    // The tab's page property is set by hand, which gives the window the state it asks about
    // without building a make page. An empty tabPage leaves the canvas tab out altogether, and the
    // answer must then be 0.
    if (!tabPage.isEmpty()) {
        m_window->addTab(KLMainWindow::Page_Canvas);
        canvasTab()->setProperty("page", tabPage);
    }
    m_window->canvasCommon()->setCanvasNeedSave(needSave);
    m_window->onMakeView(message(id), m_caller.get());
    QCOMPARE(m_callerRecorder->methods(), QStringList{method});
    QCOMPARE(m_callerRecorder->payloads(method), QStringList{answer});
    // the answer is the caller's alone
    QCOMPARE(m_sent->count(), 0);
    // The main page may have received other messages while the window started, so only the method
    // in question is counted here and not the whole record.
    QCOMPARE(m_mainRecorder->count(method), 0);
    QVERIFY(firedActions().isEmpty());
}

void TestMakeBridge::withoutACallerNothingIsAnswered_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("make shown") << message("isMake");
    QTest::newRow("unsaved") << message("isSave");
    QTest::newRow("pressure") << messageWithData("adjustPressure", {{"materialTypeId", 3}, {"id", 1234}});
}

// The tab and the need-save flag are set so that both questions would be answered with 1. With a
// null caller there is nobody to answer, and the window must neither fall back to the main page
// nor fail.
void TestMakeBridge::withoutACallerNothingIsAnswered()
{
    QFETCH(QString, text);

    m_window->addTab(KLMainWindow::Page_Canvas);
    canvasTab()->setProperty("page", QStringLiteral("make_exe"));
    m_window->canvasCommon()->setCanvasNeedSave(true);
    m_window->onMakeView(text, nullptr);
    QCOMPARE(m_sent->count(), 0);
    QVERIFY(m_mainRecorder->messages().isEmpty());
    QVERIFY(m_callerRecorder->messages().isEmpty());
}

// A saved pressure is stored under materialTypeId, an underscore and id, so type 3 with id 1234 is
// read from cutConfig/3_1234 and gives 37. Negative parts and values are ordinary: -29_77 gives
// -5. Everything that finds no usable number answers "0", including the swapped pair 1234_3, a
// stored text and ids sent as strings.
void TestMakeBridge::savedPressureGoesToTheCaller_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("answer");

    QTest::newRow("saved") << R"({"materialTypeId":3,"id":1234})" << "37";
    QTest::newRow("custom material") << R"({"materialTypeId":-29,"id":77})" << "-5";
    QTest::newRow("type and id not swapped") << R"({"materialTypeId":1234,"id":3})" << "0";
    QTest::newRow("nothing saved") << R"({"materialTypeId":9,"id":9})" << "0";
    QTest::newRow("saved value no number") << R"({"materialTypeId":4,"id":1})" << "0";
    QTest::newRow("ids as text") << R"({"materialTypeId":"3","id":"1234"})" << "0";
    QTest::newRow("data not JSON") << "3_1234" << "0";
}

void TestMakeBridge::savedPressureGoesToTheCaller()
{
    QFETCH(QString, data);
    QFETCH(QString, answer);

    {
        // The settings object lives in its own block so that its destructor writes the values to
        // the file before the message is handled.
        QSettings saved(Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini"), QSettings::IniFormat);
        saved.setValue(QStringLiteral("cutConfig/3_1234"), 37);
        saved.setValue(QStringLiteral("cutConfig/-29_77"), -5);
        saved.setValue(QStringLiteral("cutConfig/4_1"), QStringLiteral("soft"));
        saved.setValue(QStringLiteral("cutConfig/0_0"), 99);
        // Ends with no entry for 0_0. Ids that cannot be read turn into zeros easily, and the rows
        // with such ids need the answer "0" to come from a missing value.
        saved.remove(QStringLiteral("cutConfig/0_0"));
    }
    m_window->onMakeView(message(QStringLiteral("adjustPressure"), {{QStringLiteral("data"), data}}), m_caller.get());
    QCOMPARE(m_callerRecorder->methods(), QStringList{QStringLiteral("onAdjustPressure")});
    QCOMPARE(m_callerRecorder->payloads(QStringLiteral("onAdjustPressure")), QStringList{answer});
}

void TestMakeBridge::materialListsGoThroughTheLoader_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("other");

    QTest::newRow("custom") << "CustomMaterData" << "RecentlyMaterData";
    QTest::newRow("recent") << "RecentlyMaterData" << "CustomMaterData";
}

// Stores one list, then asks for both. The one that was set comes back and the other answers with
// an empty text, so the two lists cannot share a store. The list names are joined with "set",
// "get" and "onGet" to form the ids and the answer method.
void TestMakeBridge::materialListsGoThroughTheLoader()
{
    QFETCH(QString, list);
    QFETCH(QString, other);

    // Both lists start empty, because the check on the other list expects exactly one answer with
    // no text in it.
    m_window->canvasCommon()->setCustomMater(QString());
    m_window->canvasCommon()->setRecentlyMater(QString());

    // the text is kept as it came, JSON or not
    const QString text = QStringLiteral(R"([{"id":5,"name":"Kraft \"brown\""}] trailing)");
    m_window->onMakeView(message(QStringLiteral("set") + list, {{QStringLiteral("data"), text}}), m_caller.get());
    // Setting a list is silent. Only the two requests that follow lead to messages.
    QCOMPARE(m_sent->count(), 0);
    m_window->onMakeView(message(QStringLiteral("get") + list), m_caller.get());
    m_window->onMakeView(message(QStringLiteral("get") + other), m_caller.get());
    QCOMPARE(sentToMainPage(QStringLiteral("onGet") + list), QStringList{text});
    QCOMPARE(sentToMainPage(QStringLiteral("onGet") + other), QStringList{QString()});
    // they go to the home page, not to the caller
    QVERIFY(m_callerRecorder->messages().isEmpty());
}

// Sends one pen and one blade in a single list and follows every field into the two typed lists of
// the record. The signal must fire once, with the blade in supportKnifeConfigList and the pen in
// supportPaintingBrushConfigList.
void TestMakeBridge::materialMessageSplitsPensAndBlades()
{
    MATER_INFO info;
    // The choices start with a made-up entry. The message has no knifeSelectList, so the later
    // check for an empty list passes only if the signal really delivered one.
    KnifeChoices knives{{QStringLiteral("stale"), QStringLiteral("stale")}};
    // The lambda writes to local variables by reference, so the signal must not be emitted once
    // this function has returned. The connection ends when cleanup destroys the window.
    connect(m_window.get(), &KLMainWindow::sig_updateMater, this, [&](MATER_INFO record, KnifeChoices choices) {
        info = record;
        knives = choices;
    });
    const QJsonObject material{{"id", 7},
                               {"materialTypeId", 3},
                               {"localizedName", "Kraft"},
                               {"localizedMaterialType", "Paper"},
                               {"ironableFlag", true},
                               {"curMachineType", "T8"},
                               {"supportKnifeConfigList", QJsonArray{pen(), blade("Rotary", "x")}}};
    m_window->onMakeView(messageWithData(QStringLiteral("updateMater"), material), nullptr);
    QCOMPARE(firedActions(), QStringList{"sig_updateMater"});

    QCOMPARE(info.id, 7);
    QCOMPARE(info.materialTypeId, 3);
    QCOMPARE(info.localizedName, QStringLiteral("Kraft"));
    QCOMPARE(info.localizedMaterialType, QStringLiteral("Paper"));
    QVERIFY(info.ironableFlag);
    // keys the message does not own keep the record's defaults
    QCOMPARE(info.curMachineType, QString());
    QVERIFY(info.isCompatible);
    QVERIFY(knives.isEmpty());

    QCOMPARE(info.supportPaintingBrushConfigList.size(), 1);
    const MATER_PAINTBRUSHCONFIG_INFO& p = info.supportPaintingBrushConfigList.at(0);
    QCOMPARE(p.defaultCutPressure, 80);
    QCOMPARE(p.id, 41);
    QCOMPARE(p.materialId, 7);
    QCOMPARE(p.maxCutPressure, 200);
    QCOMPARE(p.minCutPressure, 20);
    QCOMPARE(p.updateTime, QStringLiteral("2024-06-01"));
    QCOMPARE(p.cutPressureOffset, 6);
    QCOMPARE(p.defaultSpeed, 4);
    QCOMPARE(p.minSpeed, 2);
    QCOMPARE(p.maxSpeed, 8);
    QCOMPARE(p.speedOffset, -1);
    // The pen's name comes from its code and not from the knifeName key, and the count is 1
    // although the message has no such key.
    QCOMPARE(p.penName, QStringLiteral("Pen"));
    QCOMPARE(p.penCount, 1);

    QCOMPARE(info.supportKnifeConfigList.size(), 1);
    const MATER_KNIFECONFIG_INFO& b = info.supportKnifeConfigList.at(0);
    // The message said "Rotary", yet the record's code is "Base". What tells blades apart after
    // the conversion is the knifeName, which is kept as sent.
    QCOMPARE(b.knifeCode, QStringLiteral("Base"));
    QCOMPARE(b.knifeName, QStringLiteral("x"));
    QCOMPARE(b.closureCompensation, 0.25f);
    QCOMPARE(b.shapeAngleCompensation, 1.5f);
    QCOMPARE(b.defaultCutPressure, 120);
    QCOMPARE(b.cutPressureOffset, -4);
    QCOMPARE(b.defaultCutTimes, 2);
    QCOMPARE(b.id, 31);
    QCOMPARE(b.materialId, 7);
    QCOMPARE(b.maxCutPressure, 300);
    QCOMPARE(b.minCutPressure, 60);
    QCOMPARE(b.defaultSpeed, 5);
    QCOMPARE(b.minSpeed, 1);
    QCOMPARE(b.maxSpeed, 9);
    QCOMPARE(b.speedOffset, 3);
    QCOMPARE(b.updateTime, QStringLiteral("2024-05-01"));
}

// The chosen material travels with its name as the first argument and the record as the second,
// whereas sig_updateMater has the record first. The list holds two blades and a pen, and the
// blades must keep their order after the pen is taken out. The "Deep" blade ends with the code
// "Base" but keeps its own name.
void TestMakeBridge::chosenMaterialIsKeyedByItsName()
{
    QSignalSpy chosen(m_window.get(), &KLMainWindow::sig_materPbClicked);
    const QJsonObject material{{"id", 12},
                               {"localizedName", "Vinyl"},
                               {"supportKnifeConfigList", QJsonArray{blade("Base", "fine"), blade("Deep", "deep"), pen()}},
                               {"knifeSelectList", QJsonArray{choice("Base", "fine")}}};
    m_window->onMakeView(messageWithData(QStringLiteral("materPbClicked"), material), nullptr);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("Vinyl"));
    const MATER_INFO info = chosen.at(0).at(1).value<MATER_INFO>();
    QCOMPARE(info.id, 12);
    QCOMPARE(info.localizedName, QStringLiteral("Vinyl"));
    QCOMPARE(info.supportKnifeConfigList.size(), 2);
    QCOMPARE(info.supportKnifeConfigList.at(0).knifeName, QStringLiteral("fine"));
    QCOMPARE(info.supportKnifeConfigList.at(1).knifeName, QStringLiteral("deep"));
    QCOMPARE(info.supportKnifeConfigList.at(1).knifeCode, QStringLiteral("Base"));
    QCOMPARE(info.supportPaintingBrushConfigList.size(), 1);
    QCOMPARE(firedActions(), QStringList{"sig_materPbClicked"});
}

// The choices are copied entry by entry, and unlike the settings they are not sorted into pens and
// blades. An entry that is no object, or whose fields have other types, still takes its place as a
// pair of empty texts, so [5, "Base"] gives two empty pairs. A value that is not an array gives no
// choices.
void TestMakeBridge::knifeChoicesFollowTheArray_data()
{
    QTest::addColumn<QJsonValue>("list");
    QTest::addColumn<KnifeChoices>("knives");

    QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << KnifeChoices();
    QTest::newRow("empty") << QJsonValue(QJsonArray()) << KnifeChoices();
    QTest::newRow("one") << QJsonValue(QJsonArray{choice("Base", "Fine blade")})
                         << KnifeChoices{{"Base", "Fine blade"}};
    QTest::newRow("two in order") << QJsonValue(QJsonArray{choice("Deep", "Deep blade"), choice("Base", "Fine")})
                                  << KnifeChoices{{"Deep", "Deep blade"}, {"Base", "Fine"}};
    QTest::newRow("pen kept as a choice") << QJsonValue(QJsonArray{choice("Pen", "Pen")})
                                          << KnifeChoices{{"Pen", "Pen"}};
    QTest::newRow("not objects") << QJsonValue(QJsonArray{5, "Base"}) << KnifeChoices{{"", ""}, {"", ""}};
    QTest::newRow("fields of other types") << QJsonValue(QJsonArray{QJsonObject{{"knifeCode", 3}, {"knifeName", true}}})
                                           << KnifeChoices{{"", ""}};
    QTest::newRow("not an array") << QJsonValue(choice("Base", "Fine")) << KnifeChoices();
}

void TestMakeBridge::knifeChoicesFollowTheArray()
{
    QFETCH(QJsonValue, list);
    QFETCH(KnifeChoices, knives);

    QSignalSpy updated(m_window.get(), &KLMainWindow::sig_updateMater);
    QJsonObject material{{"localizedName", "Card"}};
    // The undefined row stands for a material without the key, which must lead to the same result
    // as an empty array.
    if (!list.isUndefined())
        material.insert(QStringLiteral("knifeSelectList"), list);
    m_window->onMakeView(messageWithData(QStringLiteral("updateMater"), material), nullptr);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(1).value<KnifeChoices>(), knives);
    // choices are not settings
    QVERIFY(updated.at(0).at(0).value<MATER_INFO>().supportKnifeConfigList.isEmpty());
}

// In each row the outer message is readable and its data is not: cut short, plain text, missing,
// an object where a text is due, or nested too deeply. The signal must still be raised, with a
// record left at its defaults.
void TestMakeBridge::unreadableMaterialStillReachesThePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");

    QTest::newRow("data not JSON, chosen") << message("materPbClicked", {{"data", "{\"localizedName\":"}})
                                           << "sig_materPbClicked";
    QTest::newRow("data not JSON, updated") << message("updateMater", {{"data", "Kraft"}}) << "sig_updateMater";
    QTest::newRow("data missing") << message("updateMater") << "sig_updateMater";
    QTest::newRow("data an object, not text")
        << message("materPbClicked", {{"data", QJsonObject{{"localizedName", "Kraft"}}}}) << "sig_materPbClicked";
    QTest::newRow("data deeply nested") << message("updateMater", {{"data", QString(100000, QLatin1Char('{'))}})
                                        << "sig_updateMater";
}

void TestMakeBridge::unreadableMaterialStillReachesThePage()
{
    QFETCH(QString, text);
    QFETCH(QString, id);

    QSignalSpy chosen(m_window.get(), &KLMainWindow::sig_materPbClicked);
    QSignalSpy updated(m_window.get(), &KLMainWindow::sig_updateMater);
    m_window->onMakeView(text, nullptr);
    QCOMPARE(firedActions(), QStringList{id});
    // The record is the second argument of sig_materPbClicked but the first of sig_updateMater.
    // One of the two spies has an entry, and the choice of index follows which one that is.
    const MATER_INFO info = (chosen.isEmpty() ? updated.at(0).at(0) : chosen.at(0).at(1)).value<MATER_INFO>();
    QCOMPARE(info.localizedName, QString());
    QVERIFY(info.supportKnifeConfigList.isEmpty());
    QVERIFY(info.supportPaintingBrushConfigList.isEmpty());
    if (!chosen.isEmpty())
        QCOMPARE(chosen.at(0).at(0).toString(), QString());
    else
        QVERIFY(updated.at(0).at(1).value<KnifeChoices>().isEmpty());
}

// Sends 5000 entries in both arrays and expects the window to read the first 256 of each. The
// limit counts entries read from the message, not entries stored per result list: pens and blades
// alternate, so entries 0 to 255 give 128 of each kind. A limit per result list would have let 512
// entries through.
void TestMakeBridge::longMaterialListsAreCutShort()
{
    QJsonArray configs;
    QJsonArray choices;
    for (int i = 0; i < 5000; ++i) {
        // Even positions hold a blade and odd ones a pen. The position is also used as the name of
        // each choice, so the last name kept, "255", proves that the tail was dropped and not the
        // head.
        configs.append(i % 2 ? pen() : blade(QStringLiteral("Base"), QString::number(i)));
        choices.append(choice(QStringLiteral("Base"), QString::number(i)));
    }
    QSignalSpy updated(m_window.get(), &KLMainWindow::sig_updateMater);
    m_window->onMakeView(messageWithData(QStringLiteral("updateMater"),
                                         {{"supportKnifeConfigList", configs}, {"knifeSelectList", choices}}),
                         nullptr);
    QCOMPARE(updated.count(), 1);
    const MATER_INFO info = updated.at(0).at(0).value<MATER_INFO>();
    const KnifeChoices knives = updated.at(0).at(1).value<KnifeChoices>();
    QCOMPARE(info.supportKnifeConfigList.size() + info.supportPaintingBrushConfigList.size(), 256);
    QCOMPARE(info.supportKnifeConfigList.size(), 128);
    QCOMPARE(knives.size(), 256);
    // the first entries are the ones kept
    QCOMPARE(knives.first().second, QStringLiteral("0"));
    QCOMPARE(knives.last().second, QStringLiteral("255"));
}

// The signal depends on two conditions together, a running guide and the family T6. The rows break
// one condition at a time.
void TestMakeBridge::feedPaperReadOnlyInAGuideOnT6_data()
{
    QTest::addColumn<bool>("guide");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("read");

    QTest::newRow("guide on T6") << true << "T6" << true;
    QTest::newRow("guide on T7") << true << "T7" << false;
    QTest::newRow("guide on T8") << true << "T8" << false;
    QTest::newRow("no guide on T6") << false << "T6" << false;
}

void TestMakeBridge::feedPaperReadOnlyInAGuideOnT6()
{
    QFETCH(bool, guide);
    QFETCH(QString, family);
    QFETCH(bool, read);

    // The wait is shortened to 20 ms to keep the test quick. passTime then lets 100 ms go by,
    // which leaves a margin for the row that fires and gives the other rows time to fire wrongly.
    const int delay = 20;
    m_window->setFeedPaperReadDelay(delay);
    Common::Instance()->setGuideing(guide);
    setFamily(family);
    QSignalSpy feed(m_window.get(), &KLMainWindow::sig_guideFeedPaperRead);
    m_window->onMakeView(message(QStringLiteral("readFeedPaper")), m_caller.get());
    // never at once: the machine is asked after the wait
    QCOMPARE(feed.count(), 0);
    passTime(delay * 5);
    QCOMPARE(feed.count(), read ? 1 : 0);
    QVERIFY(m_callerRecorder->messages().isEmpty());
    setFamily(QString());
}

void TestMakeBridge::makeFinishReturnsToTheCanvas_data()
{
    QTest::addColumn<int>("makePage");
    QTest::addColumn<QString>("family");

    QTest::newRow("from the run, no family") << int(KLMainWindow::Page_MakeExe) << "";
    QTest::newRow("from the preview on T7") << int(KLMainWindow::Page_MakeView) << "T7";
    QTest::newRow("from the finish on T6") << int(KLMainWindow::Page_MakeFinish) << "T6";
}

// Enters a make mode, sends the finish message and checks that the whole window is back in its
// canvas arrangement: page, history, tab, page stack, splitter order and upper bar. The families
// vary to show that the result does not depend on the machine.
void TestMakeBridge::makeFinishReturnsToTheCanvas()
{
    QFETCH(int, makePage);
    QFETCH(QString, family);

    setFamily(family);
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_Type(makePage));
    m_mainRecorder->clear();
    m_window->onMakeView(message(QStringLiteral("makeFinish")), m_caller.get());

    // The main page is told exactly once, with an empty payload.
    QCOMPARE(sentToMainPage(QStringLiteral("onHideMakePage")), QStringList{QString()});
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
    QCOMPARE(m_window->pageHistory().last(), int(KLMainWindow::Page_Canvas));
    QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("canvas"));
    QVERIFY(!m_window->isMakePageShown());
    QVERIFY(m_window->pageStack()->isVisible());
    QCOMPARE(m_window->pageStack()->currentWidget(), m_window->canvasPage());
    // The run puts the page stack in front, so the web view being first again shows that the panes
    // were swapped back.
    QCOMPARE(splitter()->widget(0), webView());
    QVERIFY(webView()->isVisible());
    // The upper bar uses index 1 for the canvas; the make modes use 0, as makeModes checks.
    QCOMPARE(global()->upperBarIndex(), 1);
    // A finish is not a cancel. The make page must not receive sig_cancel or any other action on
    // this way out.
    QVERIFY(firedActions().isEmpty());
    QVERIFY(m_callerRecorder->messages().isEmpty());
    setFamily(QString());
}

// Visibility follows a JSON true and nothing else, so a text "true" or a missing key hides the
// view. The row with deleteView checks only the visibility; what happens to the page's data is
// covered by hidingWithResetClearsAnIdlePage.
void TestMakeBridge::makeViewVisibilityFollowsThePage_data()
{
    QTest::addColumn<QJsonObject>("keys");
    QTest::addColumn<bool>("shown");

    QTest::newRow("show") << QJsonObject{{"isVisible", true}} << true;
    QTest::newRow("hide") << QJsonObject{{"isVisible", false}} << false;
    QTest::newRow("hide and reset") << QJsonObject{{"isVisible", false}, {"deleteView", true}} << false;
    QTest::newRow("visibility as text hides") << QJsonObject{{"isVisible", "true"}} << false;
    QTest::newRow("nothing said hides") << QJsonObject() << false;
}

void TestMakeBridge::makeViewVisibilityFollowsThePage()
{
    QFETCH(QJsonObject, keys);
    QFETCH(bool, shown);

    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    // The stack starts in the opposite state, so a message that had no effect would fail in either
    // direction.
    m_window->pageStack()->setVisible(!shown);
    m_window->onMakeView(message(QStringLiteral("setMakeViewVisible"), keys), m_caller.get());
    QCOMPARE(m_window->pageStack()->isVisible(), shown);
    // the page stays what it was
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_MakeExe));
}

// The payload starts with the tab index, and what follows depends on the page noted on the tab:
// one true for the preview, two for the run and the finish, two falses for the rest. A tab that
// stands on the upload page goes to the canvas when clicked through this message.
void TestMakeBridge::canvasTabClickGoesWhereTheTabStands_data()
{
    QTest::addColumn<QString>("tabPage");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("page");

    QTest::newRow("run") << "make_exe" << "[1, true, true]" << int(KLMainWindow::Page_MakeExe);
    QTest::newRow("preview") << "make_view" << "[1, true]" << int(KLMainWindow::Page_MakeView);
    QTest::newRow("finish") << "make_finish" << "[1, true, true]" << int(KLMainWindow::Page_MakeFinish);
    QTest::newRow("canvas") << "canvas" << "[1, false, false]" << int(KLMainWindow::Page_Canvas);
    QTest::newRow("upload") << "upload" << "[1, false, false]" << int(KLMainWindow::Page_Canvas);
}

void TestMakeBridge::canvasTabClickGoesWhereTheTabStands()
{
    QFETCH(QString, tabPage);
    QFETCH(QString, payload);
    QFETCH(int, page);

    m_window->addTab(KLMainWindow::Page_Canvas);
    canvasTab()->setProperty("page", tabPage);
    m_window->onMakeView(message(QStringLiteral("canvasTabClick")), m_caller.get());
    QCOMPARE(m_mainRecorder->payloads(QStringLiteral("titlerbarClick")), QStringList{payload});
    // The message to the main page is sent during the call, but the window may change its page
    // later, so this check waits.
    QTRY_COMPARE(m_window->currentPage(), page);
}

// The before column lists the make modes shown on the way, after the canvas. Several results
// depend on that path and not only on the mode entered. The pane order is one: the run moves the
// page stack to the front and a later preview leaves it there. The title is another: a finish
// straight from the canvas keeps the old title.
void TestMakeBridge::makeModes_data()
{
    QTest::addColumn<QList<int> >("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tabPage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("webShown");
    QTest::addColumn<bool>("stackFirst");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<bool>("execMode");

    const int view = KLMainWindow::Page_MakeView;
    const int exe = KLMainWindow::Page_MakeExe;
    const int finish = KLMainWindow::Page_MakeFinish;
    const QString preview = translated("cut_Preview");
    const QString make = translated("cut_Make");
    QTest::newRow("preview from the canvas") << QList<int>{} << view << "make_view" << preview << false << false << 0
                                             << false;
    QTest::newRow("run from the preview") << QList<int>{view} << exe << "make_exe" << make << true << true << 0
                                          << true;
    // A step straight from the run to the preview gives up the make, so sig_cancel is due once.
    // The last row comes from the finish, where the make is over, and no cancel is raised.
    QTest::newRow("preview from the run cancels it") << QList<int>{view, exe} << view << "make_view" << preview
                                                     << false << true << 1 << false;
    QTest::newRow("finish from the run") << QList<int>{view, exe} << finish << "make_finish" << make << true << true
                                         << 0 << true;
    QTest::newRow("finish from the canvas") << QList<int>{} << finish << "make_finish" << "Canvas title" << true
                                            << false << 0 << false;
    QTest::newRow("preview from the finish") << QList<int>{view, exe, finish} << view << "make_view" << preview
                                             << false << true << 0 << false;
}

void TestMakeBridge::makeModes()
{
    QFETCH(QList<int>, before);
    QFETCH(int, type);
    QFETCH(QString, tabPage);
    QFETCH(QString, title);
    QFETCH(bool, webShown);
    QFETCH(bool, stackFirst);
    QFETCH(int, cancels);
    QFETCH(bool, execMode);

    openCanvas();
    // A known title makes it visible whether a mode sets its own. The finish reached from the
    // canvas must still show this one.
    global()->setTitleText(QStringLiteral("Canvas title"));
    for (int page : before)
        m_window->showMakeView(KLMainWindow::Page_Type(page));
    // The spy is made after the earlier modes, so it counts only cancels raised by the step under
    // test.
    QSignalSpy cancel(m_window.get(), &KLMainWindow::sig_cancel);
    m_window->showMakeView(KLMainWindow::Page_Type(type));

    QCOMPARE(cancel.count(), cancels);
    QCOMPARE(m_window->currentPage(), type);
    // Re-entering a mode moves its history entry to the end instead of adding another. With
    // preview, run, preview the preview is counted once and is last.
    QCOMPARE(m_window->pageHistory().count(type), 1);
    QCOMPARE(m_window->pageHistory().last(), type);
    QCOMPARE(canvasTab()->property("page").toString(), tabPage);
    QVERIFY(canvasTab()->isChecked());
    QVERIFY(m_window->isMakePageShown());
    QCOMPARE(global()->upperBarIndex(), 0);
    QCOMPARE(global()->titleText(), title);
    QVERIFY(!m_window->upperBar()->isHidden());
    QCOMPARE(webView()->isVisible(), webShown);
    QCOMPARE(splitter()->widget(0) == m_window->pageStack(), stackFirst);
    // The page stack is the first pane in the run and settles at 320 pixels. Splitter sizes follow
    // the layout, so the value is polled.
    if (type == KLMainWindow::Page_MakeExe)
        QTRY_COMPARE(splitter()->sizes().first(), 320);
    if (type == KLMainWindow::Page_MakeFinish)
        QVERIFY(m_window->pageStack()->isHidden());
    QCOMPARE(m_window->isMakeExecMode(), execMode);
    // If a switch turns off painting while it rearranges the panes, it has to turn it on again
    // before it ends. Otherwise the page would stay frozen on the screen.
    QVERIFY(m_window->pageStack()->updatesEnabled());
}

// Asking for the mode that is already shown must repair the tab's page property and do nothing
// else. The property and the title are altered first: the property has to come back to "make_exe",
// while the title stays "kept" and the history is unchanged.
void TestMakeBridge::sameModeAgainOnlyRefreshesTheTab()
{
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    const QList<int> history = m_window->pageHistory();
    canvasTab()->setProperty("page", QStringLiteral("canvas"));
    global()->setTitleText(QStringLiteral("kept"));
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("make_exe"));
    QCOMPARE(m_window->pageHistory(), history);
    QCOMPARE(global()->titleText(), QStringLiteral("kept"));

    // pages that are no make mode change nothing
    for (KLMainWindow::Page_Type other : {KLMainWindow::Page_Main, KLMainWindow::Page_Canvas,
                                          KLMainWindow::Page_Upload, KLMainWindow::Page_Manual}) {
        // showMakeView accepts any page type but acts on the three make modes. These others must
        // leave both the page and the tab as they are.
        m_window->showMakeView(other);
        QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_MakeExe));
        QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("make_exe"));
    }
    QVERIFY(firedActions().isEmpty());
}

void TestMakeBridge::runShowsTheGuideOverlayOnlyInAGuide_data()
{
    QTest::addColumn<bool>("guide");
    QTest::newRow("guide") << true;
    QTest::newRow("no guide") << false;
}

// The overlay starts in the opposite state of the guide flag. The preview must leave it so, and
// the run must set it to match, which means the run switches it off outside a guide as well as on
// within one.
void TestMakeBridge::runShowsTheGuideOverlayOnlyInAGuide()
{
    QFETCH(bool, guide);

    openCanvas();
    global()->setGuideOverlay(!guide);
    Common::Instance()->setGuideing(guide);
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    // the preview leaves the overlay alone
    QCOMPARE(global()->guideOverlay(), !guide);
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    QCOMPARE(global()->guideOverlay(), guide);
    QCOMPARE(global()->guide(), guide);
}

void TestMakeBridge::makeRequestOpensThePreview()
{
    openCanvas();
    // One mat under key 0 with a single default element is enough to open the preview. What the
    // page takes from a request is checked in makeRequestFillsThePage.
    QMap<int, QList<ELEMENT_DATA> > mats;
    mats.insert(0, QList<ELEMENT_DATA>{ELEMENT_DATA()});
    m_window->slot_make(BASE_PLATE_DATA(), mats, QStringLiteral("p-1"), ProjectJsonInfo(), QList<ELEMENT_DATA>());
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_MakeView));
    QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("make_view"));
    QCOMPARE(global()->titleText(), translated("cut_Preview"));
    QVERIFY(!webView()->isVisible());
}

void TestMakeBridge::nextStepTellsTheMainPageThenExecutes_data()
{
    QTest::addColumn<QStringList>("cutTypes");
    QTest::addColumn<QString>("plateType");
    QTest::addColumn<QString>("family");

    QTest::newRow("cut and draw") << QStringList{"_ct_jc", "_ct_hb"} << "General" << "T8";
    QTest::newRow("no operation") << QStringList{} << "" << "T6";
    QTest::newRow("quotes in the kind") << QStringList{"a\"b"} << "Card \"A4\"" << "";
}

// The next step sends two messages at once and changes the page later. The order matters: the main
// page learns the view type before it gets the list of operations, and both arrive while the
// preview is still shown.
void TestMakeBridge::nextStepTellsTheMainPageThenExecutes()
{
    QFETCH(QStringList, cutTypes);
    QFETCH(QString, plateType);
    QFETCH(QString, family);

    setFamily(family);
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    // Opening the canvas and the preview may send messages of their own. They are dropped so that
    // the list below holds just those of the step.
    m_sent->clear();
    m_window->onNext(cutTypes, plateType);

    QStringList methods;
    // The method name is the second argument of sig_sendToPage. All messages through the root
    // frame are collected, so an extra one would fail the comparison.
    for (const QList<QVariant>& args : *m_sent)
        methods << args.at(1).toString();
    QCOMPARE(methods, (QStringList{"onMakeViewType", "onMakeTypeList"}));
    QCOMPARE(sentToMainPage(QStringLiteral("onMakeViewType")), QStringList{"1"});
    const QString list = sentToMainPage(QStringLiteral("onMakeTypeList")).value(0);
    const QJsonObject expected{{"typeList", QJsonArray::fromStringList(cutTypes)},
                               {"plateType", plateType},
                               {"curMachine", Common::Instance()->getCurrentDevice().series}};
    // The texts can be compared whole because QJsonObject keeps its keys sorted, so equal objects
    // print alike. The row with quotes in its values checks that they are escaped, which text
    // pasted together by hand would get wrong.
    QCOMPARE(list, QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Indented)));
    QVERIFY(QJsonDocument::fromJson(list.toUtf8()).object().value("typeList").isArray());

    // the run view follows on the next turn of the event loop
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_MakeView));
    QTRY_COMPARE(m_window->currentPage(), int(KLMainWindow::Page_MakeExe));
    QCOMPARE(canvasTab()->property("page").toString(), QStringLiteral("make_exe"));
    QCOMPARE(splitter()->widget(0), m_window->pageStack());
    setFamily(QString());
}

// The two ways in differ in timing. A tab switch to the preview or the run first tells the main
// page, and the window follows later, while the finish is entered at once. A page request is
// entered at once for each mode and sends no titlerbarClick, which the empty payload stands for.
void TestMakeBridge::switchesReachTheMakeModes_data()
{
    QTest::addColumn<bool>("fromTab");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QString>("payload");

    QTest::newRow("tab switch to the preview") << true << int(KLMainWindow::Page_MakeView) << false << "[1, true]";
    QTest::newRow("tab switch to the run") << true << int(KLMainWindow::Page_MakeExe) << false << "[1, true, true]";
    QTest::newRow("tab switch to the finish") << true << int(KLMainWindow::Page_MakeFinish) << true
                                              << "[1, true, true]";
    QTest::newRow("page request for the preview") << false << int(KLMainWindow::Page_MakeView) << true << "";
    QTest::newRow("page request for the run") << false << int(KLMainWindow::Page_MakeExe) << true << "";
    QTest::newRow("page request for the finish") << false << int(KLMainWindow::Page_MakeFinish) << true << "";
}

void TestMakeBridge::switchesReachTheMakeModes()
{
    QFETCH(bool, fromTab);
    QFETCH(int, page);
    QFETCH(bool, atOnce);
    QFETCH(QString, payload);

    openCanvas();
    // Drops whatever opening the canvas sent to the main page, so that the payload check covers
    // the switch alone.
    m_mainRecorder->clear();
    if (fromTab)
        m_window->titlerbarClick(page);
    else
        m_window->showTargetPage(page, QStringLiteral("{}"));
    // This checks both directions: where atOnce is false, the page must not have changed yet.
    QCOMPARE(m_window->currentPage() == page, atOnce);
    QTRY_COMPARE(m_window->currentPage(), page);
    QCOMPARE(m_mainRecorder->payloads(QStringLiteral("titlerbarClick")),
             payload.isEmpty() ? QStringList() : QStringList{payload});
    QVERIFY(m_window->isMakePageShown());
}

// The upload page belongs to the tab from which it was asked for. The data may be cut short or 2
// MiB of brackets; the page must open all the same.
void TestMakeBridge::uploadRequestMarksTheCheckedTab_data()
{
    QTest::addColumn<bool>("fromCanvas");
    QTest::addColumn<QString>("data");

    QTest::newRow("from home") << false << R"({"preIndex":2})";
    QTest::newRow("from the canvas") << true << R"({"preIndex":2})";
    QTest::newRow("unreadable data") << true << R"({"preIndex":)";
    QTest::newRow("huge data") << false << QString(2 * 1024 * 1024, QLatin1Char('['));
}

void TestMakeBridge::uploadRequestMarksTheCheckedTab()
{
    QFETCH(bool, fromCanvas);
    QFETCH(QString, data);

    if (fromCanvas)
        openCanvas();
    // Nothing but the starting page decides which tab is marked: the canvas tab after openCanvas,
    // the home tab otherwise.
    WindowTabButton* owner = m_window->tabButton(fromCanvas ? 1 : 0);
    m_window->showTargetPage(KLMainWindow::Page_Upload, data);
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_Upload));
    QCOMPARE(m_window->pageHistory().last(), int(KLMainWindow::Page_Upload));
    QVERIFY(owner->isChecked());
    QCOMPARE(owner->property("page").toString(), QStringLiteral("upload"));
    // the upper bar stays only for the canvas's upload
    QCOMPARE(m_window->upperBar()->isHidden(), !fromCanvas);
    QVERIFY(webView()->isVisible());
    QCOMPARE(splitter()->widget(0), webView());
    QVERIFY(m_mainRecorder->payloads(QStringLiteral("titlerbarClick")).isEmpty());
}

// Showing the upload page twice leaves one history entry, even with a different index the second
// time. The same holds when the user goes to the canvas and comes back, where the existing entry
// is used again.
void TestMakeBridge::uploadViewKeepsOneHistoryEntry()
{
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    m_window->showUploadView(2);
    m_window->showUploadView(-1);
    QCOMPARE(m_window->pageHistory(), (QList<int>{KLMainWindow::Page_Canvas, KLMainWindow::Page_MakeExe,
                                                 KLMainWindow::Page_Upload}));
    // the upload page puts the web page back in front
    QCOMPARE(splitter()->widget(0), webView());
    QVERIFY(webView()->isVisible());

    // a tab switch to the upload page re-enters it
    m_window->titlerbarClick(KLMainWindow::Page_Canvas);
    QTRY_COMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
    m_window->titlerbarClick(KLMainWindow::Page_Upload);
    QTRY_COMPARE(m_window->currentPage(), int(KLMainWindow::Page_Upload));
    QCOMPARE(m_window->pageHistory().count(KLMainWindow::Page_Upload), 1);
}

// The position is worked out from the button's point with an offset that depends on the language.
// In English x 500 becomes 193, which is 307 to the left, and in Chinese 113, which is 387 to the
// left; y 10 becomes 40 in both. Fractions are cut and not rounded: 500.9 still gives 193, where
// rounding would give 194.
void TestMakeBridge::printerTipsSitBelowThePrintButton_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QPoint>("position");

    const QString at500 = R"({"visable":true,"x":500,"y":10})";
    QTest::newRow("English") << at500 << "Plotvane_en_US" << true << true << QPoint(193, 40);
    QTest::newRow("Chinese") << at500 << "Plotvane_zh_CN" << true << true << QPoint(113, 40);
    QTest::newRow("fractions cut") << R"({"visable":true,"x":500.9,"y":10.7})" << "Plotvane_en_US" << true << true
                                   << QPoint(193, 40);
    // The result is exactly the limit of one million, with no language offset left in it. The
    // limit is therefore applied to the finished position; held earlier, x would come out as
    // 999693.
    QTest::newRow("huge held") << R"({"visable":true,"x":1e300,"y":-1e300})" << "Plotvane_en_US" << true << true
                               << QPoint(1000000, -1000000);
    // Readable data makes the panel even if it is not to be seen, whereas data that is not an
    // object makes none. The flag must be a real JSON true, so the text "true" leaves the panel
    // hidden.
    QTest::newRow("not visible") << R"({"visable":false,"x":500,"y":10})" << "Plotvane_en_US" << true << false
                                 << QPoint();
    QTest::newRow("visible as text") << R"({"visable":"true","x":500,"y":10})" << "Plotvane_en_US" << true << false
                                     << QPoint();
    QTest::newRow("data an array") << R"([true,500,10])" << "Plotvane_en_US" << false << false << QPoint();
    QTest::newRow("data not JSON") << "visable" << "Plotvane_en_US" << false << false << QPoint();
}

void TestMakeBridge::printerTipsSitBelowThePrintButton()
{
    QFETCH(QString, data);
    QFETCH(QString, language);
    QFETCH(bool, made);
    QFETCH(bool, shown);
    QFETCH(QPoint, position);

    KLMainFrame::instance()->switchLanguage(language);
    m_window->onMakeView(message(QStringLiteral("showConnectPrinterTips"), {{QStringLiteral("data"), data}}),
                         m_caller.get());
    // The language belongs to the shared frame and outlives this test. It is put back before the
    // first check, because a failing check returns at once and would leave the other language for
    // the tests that follow.
    KLMainFrame::instance()->switchLanguage(QStringLiteral("Plotvane_en_US"));
    QPointer<ConnectPrinterTipsView> tips = m_window->printerTipsView();
    QCOMPARE(bool(tips), made);
    // In the rows that make no panel there is nothing more to look at.
    if (!tips)
        return;
    QCOMPARE(tips->parentWidget(), m_window.get());
    // The panel deletes itself when it closes, so it must not be reached through a plain pointer
    // afterwards. printerTipsAreMadeAgainAfterClosing follows that path.
    QVERIFY(tips->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(tips->isVisible(), shown);
    if (shown)
        QCOMPARE(tips->pos(), position);
    // The next message uses the same panel.
    m_window->onMakeView(message(QStringLiteral("showConnectPrinterTips"), {{QStringLiteral("data"), data}}),
                         m_caller.get());
    QCOMPARE(m_window->printerTipsView(), tips.data());
    QVERIFY(firedActions().isEmpty());
}

// After the panel is closed the window must forget it and build a new one for the next message.
// Keeping the old address would lead to a call on a deleted widget.
void TestMakeBridge::printerTipsAreMadeAgainAfterClosing()
{
    const QString data = R"({"visable":true,"x":500,"y":10})";
    m_window->onMakeView(message(QStringLiteral("showConnectPrinterTips"), {{QStringLiteral("data"), data}}),
                         m_caller.get());
    QPointer<ConnectPrinterTipsView> first = m_window->printerTipsView();
    QVERIFY(first && first->isVisible());
    first->close();
    // Qt deletes a widget with WA_DeleteOnClose from the event loop and not within close(). The
    // QPointer turns null when that has happened, so the test waits for it.
    QTRY_VERIFY(!first);
    QVERIFY(!m_window->printerTipsView());
    m_window->onMakeView(message(QStringLiteral("showConnectPrinterTips"), {{QStringLiteral("data"), data}}),
                         m_caller.get());
    QVERIFY(m_window->printerTipsView());
    QVERIFY(m_window->printerTipsView()->isVisible());
}

// The make page is built on the first step into a make mode and not with the canvas. From then on
// each mode uses the same object, so the data in it and the connections to it last across mode
// changes.
void TestMakeBridge::makePageIsMadeOnceInThePageStack()
{
    openCanvas();
    QVERIFY(!m_window->makePage());
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    MakePageWindow* page = m_window->makePage();
    QVERIFY(page);
    QVERIFY(m_window->pageStack()->indexOf(page) >= 0);
    QCOMPARE(m_window->pageStack()->currentWidget(), page);
    QVERIFY(page->isVisible());
    QVERIFY(m_window->isAncestorOf(page));
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    m_window->showMakeView(KLMainWindow::Page_MakeFinish);
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    QCOMPARE(m_window->makePage(), page);
    QCOMPARE(m_window->pageStack()->findChildren<MakePageWindow*>().size(), 1);
}

// One page object serves the preview and the run and changes its face: the next button and the
// scale frame are there in the preview and gone in the run. In the finish the entire stack is
// hidden.
void TestMakeBridge::makePageFacesFollowTheModes()
{
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    MakePageWindow* page = m_window->makePage();
    QVERIFY(page->nextButton()->isVisible());
    QVERIFY(page->scaleFrame()->isVisible());
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    QCOMPARE(m_window->pageStack()->currentWidget(), page);
    QVERIFY(!page->nextButton()->isVisible());
    QVERIFY(!page->scaleFrame()->isVisible());
    m_window->showMakeView(KLMainWindow::Page_MakeFinish);
    QVERIFY(m_window->pageStack()->isHidden());
}

// Sends a plate without any mats. The page takes over the plate, has no current mat, which it
// reports as -1, and starts its count at 1.
void TestMakeBridge::makeRequestFillsThePage()
{
    openCanvas();
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = QStringLiteral("General");
    plate.plateWidth = 30;
    plate.plateHeight = 30;
    m_window->slot_make(plate, QMap<int, QList<ELEMENT_DATA> >(), QStringLiteral("p-1"), ProjectJsonInfo(),
                        QList<ELEMENT_DATA>());
    MakePageWindow* page = m_window->makePage();
    QVERIFY(page);
    QCOMPARE(page->plateData().plateType, QStringLiteral("General"));
    QCOMPARE(page->currentIndex(), -1);
    QCOMPARE(page->countEdit()->text(), QStringLiteral("1"));
    // the window tracks the page for its edge resizing
    QVERIFY(page->nextButton()->hasMouseTracking());
    QVERIFY(page->countEdit()->hasMouseTracking());
}

// There are three ways for the page to go: hidden by the window, reset by the main page, or
// finished. Each has to clear both the cutting and the next-pending flag.
void TestMakeBridge::cutStateIsResetWhenThePageGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("page hidden") << "hide";
    QTest::newRow("main page resets the cut") << "resetMakeCut";
    QTest::newRow("make finished") << "makeFinish";
}

void TestMakeBridge::cutStateIsResetWhenThePageGoes()
{
    QFETCH(QString, how);
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    MakePageWindow* page = m_window->makePage();
    // The flags are set directly, which puts the page in the middle of a cut without a machine. If
    // one of them survived, the page would still count as busy when it is shown again.
    page->m_bCutting = true;
    page->m_bNextPending = true;
    if (how == QLatin1String("hide"))
        m_window->hideMakePage();
    else
        m_window->onMakeView(message(how), m_caller.get());
    QVERIFY(!page->isCutting());
    QVERIFY(!page->isNextPending());
}

// The page's data is cleared when three things come together: the message hides the view, it asks
// for deleteView, and no cut is running. The rows break one of these at a time. The row that cuts
// shows that data in use by a running cut is kept.
void TestMakeBridge::hidingWithResetClearsAnIdlePage_data()
{
    QTest::addColumn<QJsonObject>("keys");
    QTest::addColumn<bool>("cutting");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("hide and reset, idle") << QJsonObject{{"isVisible", false}, {"deleteView", true}} << false << true;
    QTest::newRow("hide and reset while cutting") << QJsonObject{{"isVisible", false}, {"deleteView", true}} << true
                                                  << false;
    QTest::newRow("hide only") << QJsonObject{{"isVisible", false}} << false << false;
    QTest::newRow("show with reset") << QJsonObject{{"isVisible", true}, {"deleteView", true}} << false << false;
}

void TestMakeBridge::hidingWithResetClearsAnIdlePage()
{
    QFETCH(QJsonObject, keys);
    QFETCH(bool, cutting);
    QFETCH(bool, cleared);
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    MakePageWindow* page = m_window->makePage();
    // One default element serves as a marker; whether the list is empty afterwards tells if the
    // page was cleared.
    page->m_hideElementList.append(ELEMENT_INFO());
    page->m_bCutting = cutting;
    m_window->onMakeView(message(QStringLiteral("setMakeViewVisible"), keys), m_caller.get());
    QCOMPARE(page->hideElementList().isEmpty(), cleared);
}

// The finish message drops both the hidden elements and the packets waiting to be sent, so nothing
// of one make is left for the next.
void TestMakeBridge::makeFinishEmptiesTheMakeData()
{
    setFamily(QStringLiteral("T7"));
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeExe);
    MakePageWindow* page = m_window->makePage();
    page->m_hideElementList.append(ELEMENT_INFO());
    page->m_sendDataList.append(QByteArray("packet"));
    m_window->onMakeView(message(QStringLiteral("makeFinish")), m_caller.get());
    QVERIFY(page->hideElementList().isEmpty());
    QVERIFY(page->m_sendDataList.isEmpty());
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
    setFamily(QString());
}

// Emits the page's signals by hand and checks that the window reacts to them. Nothing waits until
// the last check, so the earlier checks see what happens within the emit itself; the step back to
// the canvas comes later and is polled.
void TestMakeBridge::pageSignalsReachTheWindow()
{
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    MakePageWindow* page = m_window->makePage();

    m_sent->clear();
    emit page->sig_cutFinish();
    QCOMPARE(sentToMainPage(QStringLiteral("onHideMakePage")), QStringList{QString()});
    // The end of a cut tells the main page to hide its make page, but the window does not leave
    // the preview by itself at that moment.
    QCOMPARE(m_window->currentPage(), int(KLMainWindow::Page_MakeView));

    m_window->showMakeView(KLMainWindow::Page_MakeView);
    m_sent->clear();
    emit page->sig_next(QStringList{QStringLiteral("_ct_jc")}, QStringLiteral("GeneralBasePlate"));
    QCOMPARE(sentToMainPage(QStringLiteral("onMakeViewType")), QStringList{QStringLiteral("1")});

    m_window->showMakeView(KLMainWindow::Page_MakeView);
    m_sent->clear();
    emit page->sig_cancel();
    QCOMPARE(sentToMainPage(QStringLiteral("onHideMakePage")), QStringList{QString()});
    QTRY_COMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
}

// The opposite direction: messages and signals of the window must arrive in the page. The family
// is set to T6 before the message is sent, since the case concerns a T6 without a machine.
void TestMakeBridge::windowActionsReachThePage()
{
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    MakePageWindow* page = m_window->makePage();
    // a T6 start the main page found without a machine
    setFamily(QStringLiteral("T6"));
    m_window->onMakeView(message(QStringLiteral("disconnetFromT6MakeStart")), m_caller.get());
    QVERIFY(page->m_bDisconnectedAtT6Start);
    setFamily(QString());

    // the window's cancel on the layout step leaves the page
    QSignalSpy left(page, &MakePageWindow::sig_cancel);
    // The cancel makes a round trip. The window's signal reaches the page, the page answers on the
    // layout step with its own sig_cancel, and the window takes that as the request to go back to
    // the canvas.
    emit m_window->sig_cancel();
    QCOMPARE(left.count(), 1);
    QTRY_COMPARE(m_window->currentPage(), int(KLMainWindow::Page_Canvas));
}

void TestMakeBridge::stepButtonRectIsInTheContentFrame()
{
    openCanvas();
    m_window->showMakeView(KLMainWindow::Page_MakeView);
    MakePageWindow* page = m_window->makePage();
    QTRY_VERIFY(page->nextButton()->isVisible());
    const QRect rect = page->getNextBtnGeometry();
    const QPoint topLeft = page->nextButton()->mapTo(m_window->contentFrame(), QPoint(0, 0));
    // The rectangle is the button's with 5 pixels added on each side, in the coordinates of the
    // content frame. A button of 80 by 30 at (100, 200) gives a rectangle of 90 by 40 at (95,
    // 195). Coordinates relative to the page would put anything drawn from it in the wrong place.
    QCOMPARE(rect, QRect(topLeft - QPoint(5, 5), page->nextButton()->size() + QSize(10, 10)));
}

// The make view's calibration prompt opens the blade-pressure page over the
// frame's window; the mat view's alignment request opens the page in the
// mat view in the alignment flow. Both end calibration mode when they close.
void TestMakeBridge::calibrationMessagesOpenTheirPages()
{
    // The frame's own window takes the messages from here on.
    m_actionSpies.clear();
    m_sent.reset();
    m_callerRecorder.reset();
    m_mainRecorder.reset();
    m_window.reset();
    // The local server has to listen before its address is known, and both hosts must point to it
    // before the frame starts, so that requests made on start-up already get the empty lists set
    // below.
    HttpTestServer server;
    QVERIFY(server.listen());
    for (const char* name : {"api", "apiNoSsl"})
        Kalvo::KLConfigManager::instance()->setHost(QLatin1String(name), server.baseUrl());
    server.setJsonReply("POST", "/material/queryAllList", {{"code", 200}, {"data", QJsonArray()}});
    server.setJsonReply("POST", "/customMaterial/queryList", {{"code", 200}, {"data", QJsonArray()}});
    FrameFixture::startFrame();
    KLMainWindow* window = FrameFixture::window();
    KLCanvasMgr* canvas = FrameFixture::canvas();
    klSubWinManager* host = klSubWinManager::instance();
    // Starts from a known state, so that the flag being true later must come from the message.
    Common::Instance()->setCalibrate(false);

    window->onMakeView(message(QStringLiteral("showPressCalibration")), m_caller.get());
    QVERIFY(host->calibrationOverlay() && host->calibrationOverlay()->isVisible());
    QCOMPARE(host->calibrationOverlay()->parentWidget(), window->contentFrame());
    QVERIFY(Common::Instance()->getCalibrate());
    QCOMPARE(host->calibrationView()->source(), QUrl(QStringLiteral("qrc:/calication/Calication.qml")));
    QVERIFY(host->calibrationView()->rootObject());
    // The same bridge object serves both flows below. In the pressure flow it reports neither make
    // nor alignment; the alignment flow must switch isAlign on and, when the page closes, off
    // again.
    auto* bridge = qobject_cast<CaliBridge*>(host->caliBridge());
    QVERIFY(bridge);
    QVERIFY(!bridge->inMake());
    QVERIFY(!bridge->isAlign());
    host->hidePressCalibration();
    // The overlay goes away through the event loop, so the test waits for it. The calibration flag
    // is read only after that, because it is the closing that ends the mode.
    QTRY_VERIFY(!host->calibrationOverlay());
    QVERIFY(!Common::Instance()->getCalibrate());

    // Without the mat view the alignment request changes nothing.
    window->onMakeView(message(QStringLiteral("makeToAlign")), m_caller.get());
    QVERIFY(!Common::Instance()->getCalibrate());
    const QString mats = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"curMachine", "T8"}, {"data", QJsonArray()}, {"hasprint", false},
                                  {"width", 483}, {"height", 600}, {"I18nName", "en_US"}})
            .toJson(QJsonDocument::Compact));
    canvas->slot_showPadSetting(mats);
    // The alignment request needs the mat view with its QML loaded. Sending it earlier would
    // change nothing, as the check above has just shown.
    QTRY_VERIFY(canvas->padSettingWidget() && canvas->padSettingWidget()->rootObject());
    window->onMakeView(message(QStringLiteral("makeToAlign")), m_caller.get());
    QVERIFY(Common::Instance()->getCalibrate());
    QVERIFY(bridge->isAlign());
    // The loader is found by its QML objectName, so renaming it there breaks this lookup. Its
    // source and item tell which page is really shown, and the item must know that it runs in the
    // alignment flow.
    QObject* loader = canvas->padSettingWidget()->rootObject()->findChild<QObject*>(QStringLiteral("pageLoader"));
    QVERIFY(loader);
    QTRY_COMPARE(loader->property("source").toUrl(), QUrl(QStringLiteral("qrc:/calication/Calication.qml")));
    QObject* page = loader->property("item").value<QObject*>();
    QVERIFY(page);
    QVERIFY(page->property("isAlign").toBool());
    canvas->slot_closePadSettingWidget();
    // Closing the mat view must end calibration even though the page inside was not closed by
    // itself. If the flag stayed on, the window would still count as calibrating.
    QTRY_VERIFY(!Common::Instance()->getCalibrate());
    QVERIFY(!bridge->isAlign());
}

// The moc include below is needed because the class with Q_OBJECT is declared in this .cpp and not
// in a header. It has to come after the class definition.
FERROW_TEST_MAIN(TestMakeBridge)
#include "tst_makebridge.moc"
