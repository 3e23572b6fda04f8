/*
 * Drives the windows that ask for a project or phrase name, and the publishing road behind them,
 * against a loopback HTTP server that stands in for the creation library. A road opens the window,
 * types a name, presses Save, uploads a design file and a thumbnail, and sends one creation
 * request carrying both file keys. The tests judge it by the requests the server recorded, the
 * ProjectSaveStatus payloads sent to the page, the file on disk and the state of the window. The
 * server, the frame and the loaded design are shared by the whole run, so init and cleanup bring
 * back the login, the hosts and an uncovered main window. Order matters: the tests that need a
 * frame without a main window come before the first startFrame call.
 */
#include "cphrasesavewidget.h"
#include "cprojectuploadwidget.h"
#include "editorview.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "svgdocument.h"
#include "framefixture.h"
#include "testmain.h"
#include "view_mainwindow.h"
#include "webtest.h"

#include "cglobalnotifycenter.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "localprojectdb.h"
#include "projectsaveinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using namespace WebTest;

namespace {

const char kToken[] = "publish-token";
const char kUploadPath[] = "/support/file/upload";

enum class Road { Project, Phrase };

// Both kinds share the CUploadNameWidget base, so one test body can run for either. The caller
// owns the result, and a test whose window deletes itself has to release it first.
std::unique_ptr<CUploadNameWidget> makeWindow(bool phrase, QWidget* parent = nullptr)
{
    if (phrase)
        return std::unique_ptr<CUploadNameWidget>(new CPhraseSaveWidget(parent));
    return std::unique_ptr<CUploadNameWidget>(new CProjectUploadWidget(parent));
}

// The two windows report Save through differently named signals, so the string form is used to
// pick one at run time. A string that matches no signal would show up as a spy that stays empty,
// not as a build error.
const char* saveSignal(bool phrase)
{
    return phrase ? SIGNAL(savePhraseBtnClicked(bool, QString)) : SIGNAL(saveProjectBtnClicked(bool, QString));
}

// Relies on the argument order of sig_sendToPage: page, method, payload. The payloads keep their
// order and their repeats, so comparing the result with a one-item list checks the value and also
// that it was sent exactly once.
QStringList mainPagePayloads(const QSignalSpy& spy, const QString& method)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toString() == QLatin1String("MainPage") && args.at(1).toString() == method)
            out << args.at(2).toString();
    }
    return out;
}

// The status and delay keep the defaults of Reply; callers that need a late answer set delayMs on
// the result.
HttpTestServer::Reply jsonReply(const QJsonObject& object)
{
    HttpTestServer::Reply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

// The upload answer for an accepted file. The key is the part the tests follow: "image-key" given
// here has to come back as thumbnailFileKey in the creation request.
QJsonObject fileAccepted(const QString& key)
{
    return {{"ok", true},
            {"code", 0},
            {"data", QJsonObject{{"fileId", 7}, {"fileKey", key}, {"fileName", key + ".bin"}, {"fileSize", 12},
                                 {"fileType", "x"}, {"fileUrl", "https://files.invalid/" + key}}}};
}

// The two uploads share one path and differ in the folder query value, 10 for the thumbnail and 11
// for the design file. The text match works because request.path still carries the query.
bool isThumbnailUpload(const HttpTestServer::Request& request)
{
    return request.path.contains(QLatin1String("folder=10"));
}

} // namespace

// The project and phrase upload windows, and the two publishing roads on the
// window the root frame makes, against the loopback server as the creation
// library.
using namespace FrameFixture;

// Qt Test runs the private slots in the order of declaration, and that order is part of the setup
// here. uploadWithoutDesignViewFailsAtOnce needs a frame with no main window, so a test that calls
// startFrame must not be moved above it.
class TestProjectPublish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The windows on their own.
    void saveButtonFollowsTheName_data();
    void saveButtonFollowsTheName();
    void saveSendsTheExactNameOnceAndLocks_data();
    void saveSendsTheExactNameOnceAndLocks();
    void cancelClosesThenReports_data();
    void cancelClosesThenReports();
    void windowStaysCentredInItsParent();
    void windowWithoutParentIsCentredOnTheScreen();

    // Before the frame has a main window.
    void uploadWithoutDesignViewFailsAtOnce_data();
    void uploadWithoutDesignViewFailsAtOnce();

    // On the frame's main window.
    void windowsProposeTheirNamesOverTheMask();
    void bothUploadsThenOneCreationRequest_data();
    void bothUploadsThenOneCreationRequest();
    void refusedUploadEndsTheRoad_data();
    void refusedUploadEndsTheRoad();
    void creationFailureEndsTheRoad_data();
    void creationFailureEndsTheRoad();
    void lateAnswerOfAnEarlierTryIsNotUsed();
    void roadNotToTheLibrarySendsNothing();
    void libraryWithoutAddressFailsAndUnlocks();
    void typedNameWritesInsideTheJsonFolder_data();
    void typedNameWritesInsideTheJsonFolder();
    void emptyDesignGivesAnEmptyPhrase();

private:
    bool openSquareDesign();
    // Opens the road's window on the main window, types the name and presses Save.
    QPointer<CUploadNameWidget> startRoad(Road road, const QString& name);
    CUploadNameWidget* openWindow() const;
    // The canvas loading overlay, when the manager has made one.
    bool loadingOverlayShown() const;
    QList<HttpTestServer::Request> requestsTo(const QString& path) const;
    QString jsonFolder() const;

    HttpTestServer m_server;
    // Holds square.svg for the whole run and is removed with the test object.
    QTemporaryDir m_designDir;
};

void TestProjectPublish::initTestCase()
{
    useBuiltWebFolder();
    // Tests close windows while others are hidden. With Qt's default, closing the last visible one
    // would ask the application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_server.listen());
    // The "admin" host is the base address of the creation library. The server has to listen
    // before its address is read.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("admin"), m_server.baseUrl());
    // Guards the order of the tests: a main window made this early would take away the condition
    // uploadWithoutDesignViewFailsAtOnce depends on.
    QVERIFY(!frame()->mainWindow());
}

void TestProjectPublish::init()
{
    // Request counts in the tests are absolute, so each test has to begin with an empty log.
    m_server.clearRequests();
    // Signed in again for every test and data row, because the rows with a signed-out reply leave
    // the account logged out. The same token goes to the account and to KLHttp, and the uploads
    // are checked for it in x-access-token.
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setAccountToken(QString::fromLatin1(kToken));
    account->setLoginState(true);
    account->setAccount(QStringLiteral("maker@example.com"));
    KLHttp::setLoginTokenGlobal(QString::fromLatin1(kToken));
}

void TestProjectPublish::cleanup()
{
    // libraryWithoutAddressFailsAndUnlocks empties the first host and fills the second. Both are
    // put back here, so this happens even when that test stops at a failed check.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("admin"), m_server.baseUrl());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    // No request of one test answers into the next.
    if (window())
        QTRY_VERIFY(canvas()->findChildren<KLHttp*>().isEmpty());
    // A window left open by a failed or unfinished road would make openWindow see two windows in
    // the next test. findChildren returns a list of its own, so deleting the children while
    // walking it does no harm.
    if (window()) {
        for (CUploadNameWidget* open : window()->findChildren<CUploadNameWidget*>())
            delete open;
        window()->hideMaskLayer();
    }
}

bool TestProjectPublish::openSquareDesign()
{
    // The design survives from test to test. Loading is skipped when something is already on the
    // canvas, so the square is there once and the checks for one element hold in whatever order
    // the rows run.
    if (!design()->getShownElementDataList().isEmpty())
        return true;
    QFile file(m_designDir.filePath(QStringLiteral("square.svg")));
    if (!m_designDir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    // One rectangle gives one design element, which is why bothUploadsThenOneCreationRequest
    // expects arrays of size 1.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/></svg>");
    // Closing writes the buffered text to disk before the editor reads the file.
    file.close();
    // an empty canvas left with changes by an earlier test goes without a prompt
    design()->markDesignSaved();
    design()->openSvgFile(file.fileName());
    return !design()->getShownElementDataList().isEmpty();
}

// Returns null for no window and also for more than one, so a road that opened a second window
// fails the caller's check. A closed window counts until it is really deleted, so wait for that
// before opening the next.
CUploadNameWidget* TestProjectPublish::openWindow() const
{
    const QList<CUploadNameWidget*> open = window()->findChildren<CUploadNameWidget*>();
    return open.size() == 1 ? open.first() : nullptr;
}

// Goes through the same slots and widgets as a user would. The result is a QPointer because the
// window may delete itself later, and the tests read a null pointer as "closed". Spies have to be
// set up before this call, since signals can already be sent during the click.
QPointer<CUploadNameWidget> TestProjectPublish::startRoad(Road road, const QString& name)
{
    if (road == Road::Phrase)
        canvas()->slot_showUploadPhraseWindows();
    else
        canvas()->slot_showUploadProjectWindows();
    QPointer<CUploadNameWidget> open = openWindow();
    if (!open)
        return open;
    // The window may open with a proposed name. Without clearing it, the typed text would be added
    // to that name.
    open->nameEdit()->clear();
    QTest::keyClicks(open->nameEdit(), name);
    QTest::mouseClick(open->saveButton(), Qt::LeftButton);
    return open;
}

bool TestProjectPublish::loadingOverlayShown() const
{
    for (QWidget* child : window()->findChildren<QWidget*>()) {
        // The overlay is known by its dynamic property, not by its type. An overlay that exists
        // but is hidden does not count as shown.
        if (child->property("subViewType").toString() == QLatin1String("canvas") && child->isVisible())
            return true;
    }
    return false;
}

QList<HttpTestServer::Request> TestProjectPublish::requestsTo(const QString& path) const
{
    QList<HttpTestServer::Request> out;
    for (const HttpTestServer::Request& request : m_server.requests()) {
        // Compares the path without its query, so "/support/file/upload?folder=10" and
        // "?folder=11" both match kUploadPath.
        if (QUrl(request.path).path() == path)
            out << request;
    }
    return out;
}

// The folder depends on the current account, so it is worked out on each call and is right only
// after init has signed in.
QString TestProjectPublish::jsonFolder() const
{
    return ProjectSavePaths::projectFolder(LocalProjectDb::accountFolderName(LocalProjectDb::currentAccount()));
}

// --- the windows on their own ------------------------------------------------------------------

void TestProjectPublish::saveButtonFollowsTheName_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("project: nothing proposed") << false << "" << "" << 0 << false;
    QTest::newRow("project: one character typed") << false << "" << "b" << 0 << true;
    QTest::newRow("project: proposed name") << false << "badge" << "" << 0 << true;
    QTest::newRow("project: proposed name cleared") << false << "ab" << "" << 2 << false;
    QTest::newRow("phrase: nothing proposed") << true << "" << "" << 0 << false;
    // The name is not trimmed when deciding whether Save is enabled: two spaces are enough.
    QTest::newRow("phrase: spaces count as a name") << true << "" << "  " << 0 << true;
    QTest::newRow("phrase: typed then cleared") << true << "" << "xy" << 2 << false;
}

void TestProjectPublish::saveButtonFollowsTheName()
{
    QFETCH(bool, phrase);
    QFETCH(QString, proposed);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(bool, enabled);
    auto dialog = makeWindow(phrase);
    QVERIFY(!dialog->saveButton()->isEnabled());
    dialog->setProjectName(proposed);
    // Puts typing and backspaces at the end of the proposed name. For "ab" with two backspaces,
    // "b" goes first and then "a", which leaves an empty name and a disabled button.
    dialog->nameEdit()->setCursorPosition(proposed.size());
    QTest::keyClicks(dialog->nameEdit(), typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(dialog->nameEdit(), Qt::Key_Backspace);
    QCOMPARE(dialog->saveButton()->isEnabled(), enabled);
}

void TestProjectPublish::saveSendsTheExactNameOnceAndLocks_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::newRow("project") << false;
    QTest::newRow("phrase") << true;
}

void TestProjectPublish::saveSendsTheExactNameOnceAndLocks()
{
    QFETCH(bool, phrase);
    auto dialog = makeWindow(phrase);
    QSignalSpy saved(dialog.get(), saveSignal(phrase));
    dialog->show();
    // The outer spaces and the ampersand check that the name reaches the signal untrimmed and
    // unescaped.
    QTest::keyClicks(dialog->nameEdit(), QStringLiteral(" Fox & Hen "));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).at(0).toBool(), true);
    QCOMPARE(saved.at(0).at(1).toString(), QStringLiteral(" Fox & Hen "));
    QVERIFY(!dialog->saveButton()->isEnabled());

    // While the request runs neither a second press nor typing starts another.
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    QTest::keyClicks(dialog->nameEdit(), QStringLiteral("2"));
    QVERIFY(!dialog->saveButton()->isEnabled());
    dialog->onSaveBtnClicked();
    QCOMPARE(saved.size(), 1);

    // Changes the label so that the next checks prove onResetSaveStated restores the text as well
    // as the enabled state.
    dialog->saveButton()->setText(QStringLiteral("..."));
    dialog->onResetSaveStated();
    QVERIFY(dialog->saveButton()->isEnabled());
    QCOMPARE(dialog->saveButton()->text(), QStringLiteral("cut_Save"));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    QCOMPARE(saved.size(), 2);
    // The lock covers Save, not the name field: the "2" typed while locked was kept and is sent
    // with the second save.
    QCOMPARE(saved.at(1).at(1).toString(), QStringLiteral(" Fox & Hen 2"));
}

void TestProjectPublish::cancelClosesThenReports_data()
{
    saveSendsTheExactNameOnceAndLocks_data();
}

void TestProjectPublish::cancelClosesThenReports()
{
    QFETCH(bool, phrase);
    // Released from the unique_ptr because the window deletes itself after closing; a second owner
    // would delete it twice.
    QPointer<CUploadNameWidget> dialog = makeWindow(phrase).release();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Starts as true, so the check below passes only if the report really came and found the
    // window hidden.
    bool visibleAtReport = true;
    int reports = 0;
    connect(dialog, &CUploadNameWidget::closeBtnClicked, this, [&] {
        ++reports;
        visibleAtReport = dialog->isVisible();
    });
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QCOMPARE(reports, 1);
    QVERIFY(!visibleAtReport);
    // Deletion is awaited with the event loop running, while the report and the hiding are checked
    // right after the click.
    QTRY_VERIFY(dialog.isNull());
}

void TestProjectPublish::windowStaysCentredInItsParent()
{
    QWidget parent;
    parent.resize(1000, 800);
    CProjectUploadWidget* dialog = new CProjectUploadWidget(&parent);
    // The window size is fixed at 660 by 388, which gives x = (1000 - 660) / 2 = 170 and y = (800
    // - 388) / 2 = 206.
    QCOMPARE(dialog->size(), QSize(660, 388));
    dialog->centerInParent();
    QCOMPARE(dialog->pos(), QPoint(170, 206));
    // Odd sizes pin the rounding: (1201 - 660) / 2 = 270.5 becomes 270 and (901 - 388) / 2 = 256.5
    // becomes 256.
    parent.resize(1201, 901);
    // The parent here is a plain widget, so the main window's resize notice is sent by hand. The
    // window must move on it without another centerInParent call.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(parent.size());
    QCOMPARE(dialog->pos(), QPoint(270, 256));
}

void TestProjectPublish::windowWithoutParentIsCentredOnTheScreen()
{
    auto dialog = makeWindow(true);
    dialog->centerInParent();
    // Uses the full screen geometry, not the part left free by task bars. On a screen of 1920 by
    // 1080 at the origin the window would be at (630, 346).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(dialog->pos(), QPoint(screen.x() + (screen.width() - 660) / 2, screen.y() + (screen.height() - 388) / 2));
}

// --- before the frame has a main window --------------------------------------------------------

void TestProjectPublish::uploadWithoutDesignViewFailsAtOnce_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::newRow("project") << false;
    QTest::newRow("phrase") << true;
}

void TestProjectPublish::uploadWithoutDesignViewFailsAtOnce()
{
    QFETCH(bool, phrase);
    // A manager of its own, with no design view behind it. Its status messages still go out
    // through the shared frame, which is why the second spy watches frame().
    KLCanvasMgr manager;
    QSignalSpy failed(&manager, &KLCanvasMgr::saveFail);
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    const QString earlier = jsonFolder() + QStringLiteral("/Lone.json");
    QVERIFY(QDir().mkpath(jsonFolder()));
    // Puts a file where a save named "Lone" would write, to show that the failure comes before
    // anything is written.
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier");
    file.close();

    if (phrase)
        manager.onSavePhraseBtnClicked(true, QStringLiteral("Lone"));
    else
        manager.onUploadProjectBtnClicked(true, QStringLiteral("Lone"));

    // Checked without waiting: the failure has to be reported inside the call itself.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("0")});
    // Nothing goes out, and an earlier file of that name is left as it was.
    QCOMPARE(m_server.requests().size(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier"));
}

// --- on the frame's main window ----------------------------------------------------------------

void TestProjectPublish::windowsProposeTheirNamesOverTheMask()
{
    startFrame();
    // The proposed project name is the file name without its last suffix, so "badge.final.svg"
    // gives "badge.final" and not "badge".
    canvas()->onLoadSvgFilePath(QStringLiteral("/home/maker/designs/badge.final.svg"));
    canvas()->slot_phraseNameModified(QStringLiteral("Happy day"));
    // Counts one signal for each window opened: 1 after the project window and 2 after the phrase
    // window.
    QSignalSpy canvasShown(canvas(), &KLCanvasMgr::manualCanvasAreaClicked);

    canvas()->slot_showUploadProjectWindows();
    QPointer<CUploadNameWidget> project = openWindow();
    QVERIFY(project);
    QVERIFY(qobject_cast<CProjectUploadWidget*>(project));
    QCOMPARE(project->nameEdit()->text(), QStringLiteral("badge.final"));
    QVERIFY(project->isVisible());
    QVERIFY(window()->maskLayer() && window()->maskLayer()->isVisible());
    QCOMPARE(canvasShown.size(), 1);
    QTest::mouseClick(project->cancelButton(), Qt::LeftButton);
    QVERIFY(!window()->maskLayer()->isVisible());
    // The first window has to be gone before the next opens, or openWindow would find two and
    // return null.
    QTRY_VERIFY(project.isNull());

    canvas()->slot_showUploadPhraseWindows();
    QPointer<CUploadNameWidget> phrase = openWindow();
    QVERIFY(qobject_cast<CPhraseSaveWidget*>(phrase));
    QCOMPARE(phrase->nameEdit()->text(), QStringLiteral("Happy day"));
    QVERIFY(window()->maskLayer()->isVisible());
    QCOMPARE(canvasShown.size(), 2);
}

void TestProjectPublish::bothUploadsThenOneCreationRequest_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<bool>("thumbnailFirst");
    QTest::newRow("project, file answered first") << false << false;
    QTest::newRow("project, thumbnail answered first") << false << true;
    QTest::newRow("phrase, file answered first") << true << false;
    QTest::newRow("phrase, thumbnail answered first") << true << true;
}

void TestProjectPublish::bothUploadsThenOneCreationRequest()
{
    QFETCH(bool, phrase);
    QFETCH(bool, thumbnailFirst);
    startFrame();
    QVERIFY(openSquareDesign());
    // The later of the two answers waits until the earlier one has been read.
    m_server.setResponder("POST", kUploadPath, [thumbnailFirst](const HttpTestServer::Request& request) {
        const bool thumbnail = isThumbnailUpload(request);
        HttpTestServer::Reply reply = jsonReply(fileAccepted(thumbnail ? "image-key" : "json-key"));
        // Delays the answer that should come second. With thumbnailFirst true, the thumbnail gives
        // true != true and goes at once, while the file gives false != true and waits 400 ms.
        if (thumbnail != thumbnailFirst)
            reply.delayMs = 400;
        return reply;
    });
    const QString creationPath = phrase ? "/creation/upload/phrase" : "/creation/upload/project";
    m_server.setJsonReply("POST", creationPath, QJsonObject{{"ok", true}, {"code", 0}, {"data", QJsonObject()}});
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy succeeded(canvas(), &KLCanvasMgr::saveSuccessful);

    QPointer<CUploadNameWidget> open = startRoad(phrase ? Road::Phrase : Road::Project, QStringLiteral("Badge"));
    QVERIFY(open);
    QTRY_COMPARE(succeeded.size(), 1);

    const QList<HttpTestServer::Request> uploads = requestsTo(kUploadPath);
    QCOMPARE(uploads.size(), 2);
    QStringList folders;
    for (const HttpTestServer::Request& upload : uploads) {
        QCOMPARE(upload.header("x-access-token"), QByteArray(kToken));
        folders << QUrlQuery(QUrl(upload.path)).queryItemValue(QStringLiteral("folder"));
    }
    // The order in which the two uploads arrive is not part of the contract, so the folders are
    // sorted before comparing.
    folders.sort();
    QCOMPARE(folders, (QStringList{"10", "11"}));

    const QList<HttpTestServer::Request> creations = requestsTo(creationPath);
    QCOMPARE(creations.size(), 1);
    QCOMPARE(creations.first().header("x-access-token"), QByteArray(kToken));
    // The whole object is compared, so an extra field fails too: a phrase must carry the two keys
    // and no measurements.
    QJsonObject expected{{"thumbnailFileKey", "image-key"}, {"materialFileKey", "json-key"}};
    if (!phrase) {
        expected.insert("length", 220);
        expected.insert("width", 220);
        expected.insert("height", 22);
    }
    QCOMPARE(QJsonDocument::fromJson(creations.first().body).object(), expected);

    // The file sent is the design in the road's own form.
    QFile json(canvas()->saveInfo().jsonFilePath);
    QCOMPARE(QFileInfo(json).absolutePath(), QFileInfo(jsonFolder()).absoluteFilePath());
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonDocument written = QJsonDocument::fromJson(json.readAll());
    // The two roads write different shapes: a phrase is a bare array of elements, a project an
    // object with a name and its contents.
    if (phrase) {
        QVERIFY(written.isArray());
        QCOMPARE(written.array().size(), 1);
    } else {
        QCOMPARE(written.object().value("name").toString(), QStringLiteral("Badge"));
        QCOMPARE(written.object().value("contents").toArray().size(), 1);
    }

    QCOMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("1")});
    QTRY_VERIFY(open.isNull());
    QVERIFY(!window()->maskLayer()->isVisible());
    QVERIFY(!loadingOverlayShown());
    // The keys of a finished road are cleared, so the next one cannot pair a new file with an old
    // key.
    QVERIFY(canvas()->saveInfo().jsonFile.fileKey.isEmpty());
    QVERIFY(canvas()->saveInfo().imageFile.fileKey.isEmpty());
}

void TestProjectPublish::refusedUploadEndsTheRoad_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<bool>("refuseThumbnail");
    QTest::addColumn<QByteArray>("refusal");
    // A failed upload closes the phrase window but leaves the project window open for another try.
    // This holds for a refusal, an unreadable reply and a signed-out reply alike.
    QTest::addColumn<bool>("windowCloses");
    QTest::addColumn<bool>("signsOut");
    const QByteArray refused = R"({"ok":false,"code":500,"msg":"busy"})";
    // Code 30007 is the refusal that also ends the login; the other refusals leave the account
    // signed in.
    const QByteArray signedOut = R"({"ok":false,"code":30007,"msg":"expired"})";
    QTest::newRow("project file refused") << false << false << refused << false << false;
    QTest::newRow("project thumbnail refused") << false << true << refused << false << false;
    QTest::newRow("project file reply unreadable") << false << false << QByteArray("<html>oops") << false << false;
    QTest::newRow("project thumbnail, signed out") << false << true << signedOut << false << true;
    QTest::newRow("phrase file refused") << true << false << refused << true << false;
    QTest::newRow("phrase thumbnail reply unreadable") << true << true << QByteArray("[1,2]") << true << false;
    QTest::newRow("phrase file, signed out") << true << false << signedOut << true << true;
}

void TestProjectPublish::refusedUploadEndsTheRoad()
{
    QFETCH(bool, phrase);
    QFETCH(bool, refuseThumbnail);
    QFETCH(QByteArray, refusal);
    QFETCH(bool, windowCloses);
    QFETCH(bool, signsOut);
    startFrame();
    QVERIFY(openSquareDesign());
    // Captures by value, because the server keeps the responder after this function and its locals
    // are gone.
    m_server.setResponder("POST", kUploadPath, [=](const HttpTestServer::Request& request) {
        const bool thumbnail = isThumbnailUpload(request);
        if (thumbnail == refuseThumbnail) {
            HttpTestServer::Reply reply;
            reply.body = refusal;
            return reply;
        }
        return jsonReply(fileAccepted(thumbnail ? "image-key" : "json-key"));
    });
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);

    QPointer<CUploadNameWidget> open = startRoad(phrase ? Road::Phrase : Road::Project, QStringLiteral("Refused"));
    QVERIFY(open);
    QTRY_COMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("0")});
    // The other upload's answer arrives too (every request object is then
    // released); the road has ended and stays ended.
    QTRY_VERIFY(canvas()->findChildren<KLHttp*>().isEmpty());
    QCOMPARE(requestsTo(kUploadPath).size(), 2);

    QCOMPARE(requestsTo(phrase ? "/creation/upload/phrase" : "/creation/upload/project").size(), 0);
    // Same check as above, repeated now that both answers have been read: a second "0", or a "1"
    // from the accepted upload, would show here.
    QCOMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("0")});
    QVERIFY(!loadingOverlayShown());
    if (windowCloses) {
        QTRY_VERIFY(open.isNull());
        QVERIFY(!window()->maskLayer()->isVisible());
    } else {
        QVERIFY(!open.isNull() && open->isVisible());
        QVERIFY(open->saveButton()->isEnabled());
    }
    QCOMPARE(Kalvo::KLAccountManager::Instance()->getLoginState(), !signsOut);
}

void TestProjectPublish::creationFailureEndsTheRoad_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Here the kind of failure decides, not the road: a reply with status 200 that is refused or
    // unreadable closes the window, while status 500 or 503 leaves it open.
    QTest::addColumn<bool>("windowCloses");
    QTest::newRow("project refused") << false << 200 << QByteArray(R"({"ok":false,"code":1,"msg":"no"})") << true;
    QTest::newRow("phrase refused") << true << 200 << QByteArray(R"({"ok":false,"code":1})") << true;
    QTest::newRow("project reply not an object") << false << 200 << QByteArray("\"ok\"") << true;
    QTest::newRow("phrase transport error") << true << 503 << QByteArray("down") << false;
    QTest::newRow("project transport error") << false << 500 << QByteArray() << false;
}

void TestProjectPublish::creationFailureEndsTheRoad()
{
    QFETCH(bool, phrase);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, windowCloses);
    startFrame();
    QVERIFY(openSquareDesign());
    m_server.setResponder("POST", kUploadPath, [](const HttpTestServer::Request& request) {
        return jsonReply(fileAccepted(isThumbnailUpload(request) ? "image-key" : "json-key"));
    });
    HttpTestServer::Reply creation;
    creation.status = status;
    creation.body = body;
    const QString creationPath = phrase ? "/creation/upload/phrase" : "/creation/upload/project";
    m_server.setReply("POST", creationPath, creation);
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy succeeded(canvas(), &KLCanvasMgr::saveSuccessful);

    QPointer<CUploadNameWidget> open = startRoad(phrase ? Road::Phrase : Road::Project, QStringLiteral("Creation"));
    QVERIFY(open);
    QTRY_COMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("0")});
    QCOMPARE(requestsTo(creationPath).size(), 1);
    QCOMPARE(succeeded.size(), 0);
    QVERIFY(!loadingOverlayShown());
    QVERIFY(canvas()->saveInfo().jsonFile.fileKey.isEmpty());
    QVERIFY(canvas()->saveInfo().imageFile.fileKey.isEmpty());
    // Rows whose window closes are finished here; the rest of the test is the second try, which
    // needs the window.
    if (windowCloses) {
        QTRY_VERIFY(open.isNull());
        return;
    }
    // A failed request leaves the window to try again: a second Save uploads both files afresh.
    QVERIFY(open && open->saveButton()->isEnabled());
    // Replaces the failing creation reply; the upload responder stays as it was, so both uploads
    // succeed again.
    m_server.setJsonReply("POST", creationPath, QJsonObject{{"ok", true}});
    QTest::mouseClick(open->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(succeeded.size(), 1);
    // The counts cover both tries: 2 + 2 uploads and 1 + 1 creation requests. Three uploads would
    // mean that a key from the first try had been used again.
    QCOMPARE(requestsTo(kUploadPath).size(), 4);
    QCOMPARE(requestsTo(creationPath).size(), 2);
}

void TestProjectPublish::lateAnswerOfAnEarlierTryIsNotUsed()
{
    startFrame();
    QVERIFY(openSquareDesign());
    // First try: the thumbnail upload fails at once, the file's answer comes
    // late, in the middle of the second try, whose own file answer comes last.
    auto fileUploads = std::make_shared<int>(0);
    auto thumbnailUploads = std::make_shared<int>(0);
    m_server.setResponder("POST", kUploadPath, [=](const HttpTestServer::Request& request) {
        if (isThumbnailUpload(request)) {
            if (++*thumbnailUploads == 1) {
                HttpTestServer::Reply failed;
                failed.status = 503;
                return failed;
            }
            return jsonReply(fileAccepted("image-key-2"));
        }
        const int attempt = ++*fileUploads;
        HttpTestServer::Reply reply = jsonReply(fileAccepted(QStringLiteral("json-key-%1").arg(attempt)));
        // The first file answer comes after 300 ms, when the second try has been started and its
        // own file answer is still up to 1500 ms away. If the late "json-key-1" were accepted, it
        // would be paired with "image-key-2" and a creation request would go out too early.
        reply.delayMs = attempt == 1 ? 300 : 1500;
        return reply;
    });
    m_server.setJsonReply("POST", "/creation/upload/project", QJsonObject{{"ok", true}});
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    QSignalSpy succeeded(canvas(), &KLCanvasMgr::saveSuccessful);

    QPointer<CUploadNameWidget> open = startRoad(Road::Project, QStringLiteral("Retry"));
    QVERIFY(open);
    QTRY_COMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("0")});
    QVERIFY(open->saveButton()->isEnabled());
    QTest::mouseClick(open->saveButton(), Qt::LeftButton);

    // A longer limit than the usual five seconds, since the second file answer alone is held back
    // for 1500 ms.
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 1, 10000);
    // Waits for the remaining requests too, so a second creation request caused by a late answer
    // would be counted below.
    QTRY_VERIFY(canvas()->findChildren<KLHttp*>().isEmpty());
    const QList<HttpTestServer::Request> creations = requestsTo("/creation/upload/project");
    QCOMPARE(creations.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(creations.first().body).object();
    QCOMPARE(body.value("materialFileKey").toString(), QStringLiteral("json-key-2"));
    QCOMPARE(body.value("thumbnailFileKey").toString(), QStringLiteral("image-key-2"));
}

void TestProjectPublish::roadNotToTheLibrarySendsNothing()
{
    startFrame();
    QVERIFY(openSquareDesign());
    QSignalSpy unlocked(canvas(), &KLCanvasMgr::resetSaveState);
    QSignalSpy ready(canvas(), &KLCanvasMgr::uploadProjectInfoReady);
    // With false as the first argument the design is written to the JSON folder and Save is
    // unlocked, both before the call returns, but no upload starts.
    canvas()->onUploadProjectBtnClicked(false, QStringLiteral("Kept here"));
    QCOMPARE(unlocked.size(), 1);
    QVERIFY(QFileInfo::exists(jsonFolder() + QStringLiteral("/Kept here.json")));
    // Without the library as target the creation slot sends nothing either.
    canvas()->onUploadProjectInfoReady();
    QTRY_VERIFY(canvas()->findChildren<KLHttp*>().isEmpty());
    QCOMPARE(m_server.requests().size(), 0);
    QCOMPARE(ready.size(), 0);
    QVERIFY(!loadingOverlayShown());
}

void TestProjectPublish::libraryWithoutAddressFailsAndUnlocks()
{
    startFrame();
    QVERIFY(openSquareDesign());
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // With the library address empty, the road has to fail and not fall back to the "api" host.
    // That host points at the same server, so a request sent there by mistake would be recorded.
    config->setHost(QStringLiteral("admin"), QString());
    // The ordinary server base is never the library's.
    config->setHost(QStringLiteral("api"), m_server.baseUrl());
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);

    QPointer<CUploadNameWidget> open = startRoad(Road::Phrase, QStringLiteral("Nowhere"));
    QTRY_COMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")), QStringList{QStringLiteral("0")});
    QTRY_VERIFY(canvas()->findChildren<KLHttp*>().isEmpty());
    QCOMPARE(m_server.requests().size(), 0);
    QVERIFY(open && open->saveButton()->isEnabled());
    // Counted again after the requests are gone: two failing uploads must still give one failure
    // message.
    QCOMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")).size(), 1);
}

void TestProjectPublish::typedNameWritesInsideTheJsonFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("parent step") << "../escaped";
    QTest::newRow("two parent steps") << "../../escaped";
    QTest::newRow("folder in the name") << "sub/escaped";
    // A backslash separates folders on Windows, so this name is a step to the parent there and an
    // ordinary character on other systems.
    QTest::newRow("backslash step") << "..\\escaped";
    // With ".json" added this name would begin with a dot; the check on the first character of the
    // file name covers it.
    QTest::newRow("only dots") << "..";
}

void TestProjectPublish::typedNameWritesInsideTheJsonFolder()
{
    QFETCH(QString, typed);
    startFrame();
    QVERIFY(openSquareDesign());
    // Refusing the uploads ends the road quickly. The file is written before the uploads start, so
    // it can still be examined.
    m_server.setResponder("POST", kUploadPath, [](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        reply.body = R"({"ok":false,"code":1})";
        return reply;
    });
    QSignalSpy sent(frame(), &KLMainFrame::sig_sendToPage);
    const QString folder = QFileInfo(jsonFolder()).absoluteFilePath();
    // Where the typed names would land if they were used as paths: "../escaped" one folder up,
    // "../../escaped" two folders up, and "sub/escaped" in a folder below.
    const QStringList outside = {folder + "/../escaped.json", folder + "/../../escaped.json",
                                 folder + "/sub/escaped.json"};
    // Files left by an earlier run would make the checks below fail for the wrong reason.
    for (const QString& path : outside)
        QFile::remove(path);

    QVERIFY(startRoad(Road::Project, typed));
    QTRY_COMPARE(mainPagePayloads(sent, QStringLiteral("ProjectSaveStatus")).size(), 1);

    const QFileInfo written(canvas()->saveInfo().jsonFilePath);
    QVERIFY(written.exists());
    QCOMPARE(written.absolutePath(), folder);
    QVERIFY(!written.fileName().startsWith(QLatin1Char('.')));
    for (const QString& path : outside)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    // The typed name itself still names the project.
    QCOMPARE(QJsonDocument::fromJson([&] {
                 QFile file(written.filePath());
                 file.open(QIODevice::ReadOnly);
                 return file.readAll();
             }()).object().value("name").toString(),
             typed);
}

void TestProjectPublish::emptyDesignGivesAnEmptyPhrase()
{
    startFrame();
    // Empties the shared canvas. A later openSquareDesign would find no elements and load the
    // square again.
    design()->editorView()->document()->NewCanvas();
    // An empty design gives a valid empty array, not an empty string, so the result can still be
    // parsed as JSON.
    QCOMPARE(canvas()->generatePhraseJson(true, QStringLiteral("Nothing")), QStringLiteral("[]"));
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
FERROW_TEST_MAIN(TestProjectPublish)
#include "tst_projectpublish.moc"
