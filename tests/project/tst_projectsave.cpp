// Saving the canvas as a project, on the window the root frame makes: the
// enciphered project file, the rows of the local project database (real
// SQLite files in the test's data folder), and the cloud road against the
// loopback server.

#include "framefixture.h"
#include "testmain.h"

#include "cprojectsqliteoperator.h"
#include "klcanvasmgr.h"
#include "projectsaveinfo.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "localprojectdb.h"
#include "localprojectstore.h"
#include "editorview.h"
#include "svgdocument.h"
#include "view_mainwindow.h"
#include "webtest.h"

#include "common.h"
#include "fileutil.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include "qmlregistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrlQuery>

using namespace WebTest;

namespace {

// Looks the key up in the "KLCanvasMgr" translation context. Labels can then be compared in
// whatever language is installed; with no translation loaded, Qt returns the key itself.
QString managerText(const char* key)
{
    return QCoreApplication::translate("KLCanvasMgr", key);
}

// Undoes the saved file's layers from the outside in: base64 first, then AES-128 in CBC mode with
// the project key and iv, then the PKCS7 padding. A file that cannot be opened gives an empty
// array, which callers see as an empty JSON document.
QByteArray decipherProjectFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QAESEncryption::RemovePadding(
        aes.decode(QByteArray::fromBase64(file.readAll()), KLKeySettings::projectKey(), KLKeySettings::projectIv()));
}

// Reads a database file on a connection of its own: what really landed there.
QList<QStringList> rows(const QString& table, const QString& columns)
{
    QList<QStringList> out;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
        check.setDatabaseName(LocalProjectDb::databasePath());
        if (check.open()) {
            QSqlQuery query(check);
            // Table and column names cannot be bound as SQL parameters, so they are put into the
            // text; callers pass literals. Ordering by rowid puts appended rows last, which is
            // what local.last() and local.at(1) in the tests rely on. A failed open or query gives
            // the same empty list as an empty table.
            if (query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table))) {
                while (query.next()) {
                    QStringList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i).toString();
                    out << row;
                }
            }
        }
    }
    // The connection may be removed only after the QSqlDatabase and QSqlQuery objects using it are
    // gone, hence the inner block above. Otherwise Qt warns that the connection is still in use,
    // and the next call would add "check" a second time.
    QSqlDatabase::removeDatabase("check");
    return out;
}

// The kind of upload travels in the query part of the address, not in the body. The tests treat
// "1" as the project file and "2" as the thumbnail.
QString uploadType(const HttpTestServer::Request& request)
{
    return QUrlQuery(QUrl(request.path).query()).queryItemValue("userUploadType");
}

// Compares the path without its query, so both kinds of upload count under "/canvas/file/upload".
// The order of the server's log is kept.
QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> out;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (QUrl(request.path).path() == path)
            out << request;
    }
    return out;
}

// The delay holds back this one answer, which lets a test fix the order in which two requests made
// together are answered.
HttpTestServer::Reply jsonReply(const QJsonObject& object, int delayMs = 0)
{
    HttpTestServer::Reply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    reply.delayMs = delayMs;
    return reply;
}

// The envelope of a successful upload. Only the key varies between calls; the fileSize of 12 is
// the number the "stored" row of the reply reading test expects back.
QJsonObject uploaded(const QString& key)
{
    return QJsonObject{{"ok", true},
                       {"code", 200},
                       {"data", QJsonObject{{"fileId", 7}, {"fileKey", key}, {"fileName", "f"}, {"fileSize", 12},
                                            {"fileType", "json"}, {"fileUrl", "https://files.example/f"}}}};
}

// Wraps the elements in a 200 by 200 root. The xlink namespace has to be declared here because the
// picture row refers to its data through xlink:href.
QByteArray svgOf(const QByteArray& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"200\" height=\"200\">"
           + body + "</svg>";
}

// A small PNG of two colours as a data URI.
QByteArray pictureUri()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    // Pixels 0 to 3 of row 2 turn blue and the rest stay red, so the picture is not one flat
    // colour.
    for (int x = 0; x < 4; ++x)
        image.setPixel(x, 2, qRgb(20, 20, 220));
    QByteArray png;
    QBuffer buffer(&png);
    // QImage can only write to a device that is open for writing. The buffer writes into png,
    // which is declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

// A filled square on the root of the design, as an edit makes it.
void addSquareTo(CSVGDocument& document, const QString& id, double x)
{
    // The element gets its attributes first, is then appended to the root, and only then has its
    // bounds worked out and is refreshed, since both depend on the finished outline. An x of 20
    // gives the path M20 150 L30 150 L30 160 L20 160 Z, a square of side 10.
    CSVGElement* path = document.CreateElement(L"path");
    path->SetAttribute(L"id", id.toStdWString(), false);
    path->SetAttribute(L"d", QStringLiteral("M%1 150 L%2 150 L%2 160 L%1 160 Z").arg(x).arg(x + 10).toStdWString(),
                       true);
    path->SetAttribute(L"fill", L"#3050a0", true);
    document.GetSvgRoot()->AppendChild(path, true, true);
    document.UpdateElementBound(path, false);
    document.RefreshElement(path);
}

// Each step falls back to an empty value, so a file that is absent or does not decipher to a JSON
// object counts as 0 elements instead of failing here.
int savedElementCount(const QString& path)
{
    return QJsonDocument::fromJson(decipherProjectFile(path)).object().value("contents").toArray().size();
}

}

using namespace FrameFixture;

// Qt Test runs the slots in the order they are declared, and the tests share one frame, one window
// and one data folder. The order therefore matters: the group at the top runs before any test
// calls startFrame, and the first local test expects an empty table. Tests further down compare
// with counts they take themselves or look rows up by id.
class TestProjectSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // before the window exists
    void withoutDesignWindowNothingIsSavedAndTheJsonIsEmpty();
    void typedNamesBecomeFileNamesInsideTheFolder_data();
    void typedNamesBecomeFileNamesInsideTheFolder();
    void uploadRepliesAreReadLeniently_data();
    void uploadRepliesAreReadLeniently();

    // local
    void firstSaveInsertsThenUpdatesAndANewNameInserts();
    void namesWithQuotesAndSqlAreStoredAsTyped_data();
    void namesWithQuotesAndSqlAreStoredAsTyped();
    void projectFileDeciphersToTheGeneratedJson();
    void outlinesOfAnImportedDesignShowInTheListPicture();
    void savedFileIsTheJsonOfTheDesign_data();
    void savedFileIsTheJsonOfTheDesign();
    void savesAskedWhileOneRunsFollowInTurnWithFilesOfTheirOwn();
    void aChangeWhileTheWorkerWritesStaysUnsaved_data();
    void aChangeWhileTheWorkerWritesStaysUnsaved();
    void aDeletedKeptRowGetsANewRow();
    void sixtySavesOfOneProjectLeaveItsFileAndTheOneBefore();
    void anUnnamedProjectIsStillSaved();
    void unwritableProjectFolderReportsFailureOnce();

    // the open project
    void openedProjectSetsTheSaveTarget_data();
    void openedProjectSetsTheSaveTarget();
    void failedLoadForgetsTheProject();
    void svgFileRequestOpensTheChooserOnTheCanvas();

    // cloud
    void cloudSaveWithoutSignInSavesNothing();
    void bothUploadsInEitherOrderSendOneSave_data();
    void bothUploadsInEitherOrderSendOneSave();
    void refusedUploadSendsNoSave_data();
    void refusedUploadSendsNoSave();
    void signedOutCodeResetsTheAccount_data();
    void signedOutCodeResetsTheAccount();
    void transportErrorThenASecondSaveUploadsBothFilesAgain();

private:
    bool openSquareDesign();
    // Asks for a save and waits for its "ProjectSaveStatus"; the payload or "none".
    QString saveAndWait(bool toCloud, const QString& name);
    QStringList statuses() const;
    void signInForCloud();
    void serveUploads(int jsonDelayMs, int imageDelayMs);
    void serveSave(const QJsonObject& reply);

    // Records what the frame sends to its web pages as page, message and payload. It is made once
    // for the whole run and cleared before each test, so statuses() sees only the current test's
    // messages.
    std::unique_ptr<QSignalSpy> m_sent;
    // Replaced for each test, so responders and logged requests do not carry over from one test to
    // the next.
    std::unique_ptr<HttpTestServer> m_server;
    // Counts the upload requests of one test. It runs on across several saves within that test,
    // which is how a key shows which save it belongs to.
    int m_uploads = 0;
};

// Web folder and QML types are set up before any test opens the window. Closing a window must not
// quit the application, because later tests still need its event loop.
void TestProjectSave::initTestCase()
{
    useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    m_sent = std::make_unique<QSignalSpy>(frame(), &KLMainFrame::sig_sendToPage);
}

// Brings the shared singletons and the canvas back to a known start: signed out, no project id
// kept, requests going to this test's own server. The canvas does not exist until a test has
// called startFrame, hence the check.
void TestProjectSave::init()
{
    Common::Instance()->setGuideing(false);
    Kalvo::KLAccountManager::Instance()->resetAccount();
    Kalvo::KLConfigManager::instance()->setValue("designToolModel", false);
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    // The base address can be handed over only once the server listens, and it has to be set again
    // each time because each test has a new server.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    m_uploads = 0;
    if (canvas())
        canvas()->updateProjectId(QString());
    // Cleared last, so that anything the resets above send to the page is not counted as the
    // test's own.
    m_sent->clear();
}

// Waits for the running save and then for the open requests, which are KLHttp children of the
// canvas manager. Only after that may the server go, or a request would lose its other end and
// report its failure into the next test.
void TestProjectSave::cleanup()
{
    if (canvas()) {
        // nothing of this test may run into the next one
        QTRY_VERIFY_WITH_TIMEOUT(!canvas()->isSaving(), 20000);
        QTRY_COMPARE(canvas()->findChildren<KLHttp*>().size(), 0);
    }
    m_server.reset();
}

// Reuses whatever design is open and loads the rect and circle only when the canvas is empty.
// Callers may rely on there being at least one element, but not on which elements or how many.
bool TestProjectSave::openSquareDesign()
{
    return !design()->getShownElementDataList().isEmpty()
        || openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                      "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/>"
                      "<circle cx=\"70\" cy=\"70\" r=\"12\"/></svg>");
}

// Keeps the payloads of "ProjectSaveStatus" sent to "MainPage", in the order sent. "1" stands for
// a save that succeeded and "0" for one that failed; tests compare the whole list to catch a save
// that reports twice.
QStringList TestProjectSave::statuses() const
{
    QStringList out;
    for (const QList<QVariant>& args : *m_sent) {
        if (args.at(0).toString() == QLatin1String("MainPage")
            && args.at(1).toString() == QLatin1String("ProjectSaveStatus"))
            out << args.at(2).toString();
    }
    return out;
}

QString TestProjectSave::saveAndWait(bool toCloud, const QString& name)
{
    // Counted before the click, so a status sent from inside the call is not missed. With two
    // statuses already there, the wait ends at three and the one at index 2 is returned: the first
    // new status, even if another follows.
    const int before = statuses().size();
    canvas()->onSaveBtnClicked(toCloud, name);
    if (!QTest::qWaitFor([&] { return statuses().size() > before; }, 20000))
        return QStringLiteral("none");
    return statuses().at(before);
}

// Puts a signed-in account in place without a login request. The token is the one the uploads must
// carry in their x-access-token header; init() signs the account out again before the next test.
void TestProjectSave::signInForCloud()
{
    auto* account = Kalvo::KLAccountManager::Instance();
    account->setAccount(QStringLiteral("maker@example.com"));
    account->setAccountToken(QStringLiteral("token-abc"));
    account->setLoginState(true);
}

// Uploads answer with keys numbered per request: "json-1", "image-2", ...
void TestProjectSave::serveUploads(int jsonDelayMs, int imageDelayMs)
{
    m_server->setResponder("POST", "/canvas/file/upload", [this, jsonDelayMs, imageDelayMs](const auto& request) {
        // One counter serves both kinds and is raised on arrival, not when the delayed answer
        // leaves. A first save thus takes numbers 1 and 2 in either order, and a second save takes
        // 3 and 4.
        ++m_uploads;
        const bool json = uploadType(request) == QLatin1String("1");
        return jsonReply(uploaded(QStringLiteral("%1-%2").arg(json ? "json" : "image").arg(m_uploads)),
                         json ? jsonDelayMs : imageDelayMs);
    });
}

// Gives the same answer to each save request. The reply is captured by value because the responder
// is called long after this function has returned.
void TestProjectSave::serveSave(const QJsonObject& reply)
{
    m_server->setResponder("POST", "/canvas/save",
                           [reply](const HttpTestServer::Request&) { return jsonReply(reply); });
}

// --- before the window exists ---------------------------------------------------------------

void TestProjectSave::withoutDesignWindowNothingIsSavedAndTheJsonIsEmpty()
{
    // Holds only while no earlier test has started the frame, so this test has to stay first.
    QVERIFY(!window());
    KLCanvasMgr standalone;
    QCOMPARE(standalone.generateProjectJson(false, QStringLiteral("Box")), QString());
    standalone.onSaveBtnClicked(false, QStringLiteral("Box"));
    QVERIFY(!standalone.isSaving());
    // Gives a queued status the chance to arrive; without it, the empty list below would prove
    // only that nothing was sent during the call itself.
    QCoreApplication::processEvents();
    QCOMPARE(statuses(), QStringList());
    // The folder may never have been made or may be empty; both mean that no project file was
    // written.
    QVERIFY(!QDir(FileUtil::getAppdataDir() + "/project/json/public").exists()
            || QDir(FileUtil::getAppdataDir() + "/project/json/public").isEmpty());
}

// The expected column spells out the rules: separators and control characters go, runs of dots
// shrink to one, dots and spaces at the ends are dropped, and the length stops at 120. A name with
// nothing left, such as "...", becomes "Ferrow".
void TestProjectSave::typedNamesBecomeFileNamesInsideTheFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Birthday card" << "Birthday card";
    QTest::newRow("climbing out") << "../../etc/passwd" << "etcpasswd";
    QTest::newRow("back slashes") << "..\\..\\Windows\\x" << "Windowsx";
    QTest::newRow("dot runs inside") << "a....b" << "a.b";
    QTest::newRow("control characters") << QString("na\nme\t\x01") << "name";
    QTest::newRow("only dots") << "..." << "Ferrow";
    QTest::newRow("empty") << "" << "Ferrow";
    QTest::newRow("hidden file") << ".secret" << "secret";
    QTest::newRow("trailing dot and space") << "box. " << "box";
    QTest::newRow("very long") << QString(5000, QChar('x')) << QString(120, QChar('x'));
}

void TestProjectSave::typedNamesBecomeFileNamesInsideTheFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QString name = ProjectSavePaths::fileNameFromTyped(typed);
    QCOMPARE(name, expected);
    const QString folder = QDir::cleanPath(FileUtil::getAppdataDir() + "/project/json/public");
    // Joins the cleaned name to the folder and resolves the path again; the result must still lie
    // directly in that folder. A surviving "../../etc/passwd" would resolve to a folder two levels
    // up and fail the comparison.
    QCOMPARE(QFileInfo(QDir::cleanPath(folder + "/" + name + ".json")).absolutePath(), folder);

    // thumbnails land in the program's own folder, whatever the prefix
    const QString thumbnail = ProjectSavePaths::newThumbnailPath(typed);
    QVERIFY(!thumbnail.isEmpty());
    QCOMPARE(QFileInfo(thumbnail).absolutePath(), QFileInfo(ProjectSavePaths::thumbnailFolder()).absoluteFilePath());
    QVERIFY(!ProjectSavePaths::thumbnailFolder().startsWith(QDir::tempPath() + "/canvas_image"));
    // Masks out the listed group and other rights; the result must be empty, meaning none of them
    // is granted on the thumbnail folder.
    QCOMPARE(QFileInfo(ProjectSavePaths::thumbnailFolder()).permissions()
                 & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup),
             QFileDevice::Permissions());
}

// Separates two questions: whether the reply could be read as an object at all, and what it says.
// Values of the wrong type fall back to empty or 0 without making the whole reply unreadable.
void TestProjectSave::uploadRepliesAreReadLeniently_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");

    QTest::newRow("stored") << QJsonDocument(uploaded("k1")).toJson() << true << true << 200 << "k1" << 12;
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"code":30007,"msg":"signed out"})") << true << false
                             << 30007 << "" << 0;
    // Only a JSON true counts as ok, so the text "true" reads as false. The key is then left empty
    // although the reply carries one.
    QTest::newRow("ok as text") << QByteArray(R"({"ok":"true","data":{"fileKey":"k"}})") << true << false << 0 << ""
                                << 0;
    // The code is text, the key is a number and the size is far beyond an int, so they read as 0,
    // an empty string and 0. The reply itself stays readable and ok.
    QTest::newRow("mistyped values")
        << QByteArray(R"({"ok":true,"code":"200","data":{"fileKey":5,"fileSize":1e300,"fileId":2.5}})") << true
        << true << 0 << "" << 0;
    QTest::newRow("not an object") << QByteArray("[1,2]") << false << false << 0 << "" << 0;
    QTest::newRow("html") << QByteArray("<html>502</html>") << false << false << 0 << "" << 0;
    // A hundred thousand brackets that are never closed: the reader has to come back with "not
    // readable" rather than recurse until the stack runs out.
    QTest::newRow("deep") << QByteArray(100000, '[') << false << false << 0 << "" << 0;
    // This is well-formed JSON with ok set to true, a little over 3 MB long. It still has to come
    // back as unreadable, so here the length decides and not the content.
    QTest::newRow("huge") << (QByteArray(R"({"ok":true,"pad":")") + QByteArray(3 * 1024 * 1024, 'a') + "\"}")
                          << false << false << 0 << "" << 0;
}

void TestProjectSave::uploadRepliesAreReadLeniently()
{
    QFETCH(QByteArray, reply);
    const FileUploadReply read = FileUploadReply::read(reply);
    QTEST(read.readable, "readable");
    QTEST(read.ok, "ok");
    QTEST(read.code, "code");
    QTEST(read.file.fileKey, "key");
    QTEST(read.file.fileSize, "size");
}

// --- local ----------------------------------------------------------------------------------

void TestProjectSave::firstSaveInsertsThenUpdatesAndANewNameInserts()
{
    // This is the first test that saves, so the row counts below are absolute: 1 after the first
    // save, still 1 after saving under the same name, and 2 after saving under a new one.
    startFrame();
    QVERIFY(openSquareDesign());

    QCOMPARE(saveAndWait(false, "Box"), QString("1"));
    QList<QStringList> local = rows("project_local", "projectId, projectName, jsonFilePath, isEncrypt");
    QCOMPARE(local.size(), 1);
    const QString firstId = local.at(0).at(0);
    // The manager keeps the id of the row it inserted. That id makes the next save under the same
    // name an update.
    QCOMPARE(canvas()->saveInfo().localProjectId, firstId);
    QCOMPARE(local.at(0).at(1), QString("Box"));
    QCOMPARE(local.at(0).at(2), canvas()->saveInfo().jsonFilePath);
    QCOMPARE(local.at(0).at(3), QString("1"));
    const QString firstFile = canvas()->saveInfo().jsonFilePath;
    QVERIFY(firstFile.startsWith(FileUtil::getAppdataDir() + "/project/json/public/project_save_"));
    QCOMPARE(canvas()->projectName(), QString("Box"));

    // the same canvas again: the row is updated, the earlier file stays
    QCOMPARE(saveAndWait(false, "Box"), QString("1"));
    local = rows("project_local", "projectId, jsonFilePath");
    QCOMPARE(local.size(), 1);
    QCOMPARE(local.at(0).at(0), firstId);
    // Each save writes to a new path and the row is then pointed at it, so the file the row named
    // before is not overwritten.
    QVERIFY(canvas()->saveInfo().jsonFilePath != firstFile);
    QCOMPARE(local.at(0).at(1), canvas()->saveInfo().jsonFilePath);
    QVERIFY(QFile::exists(firstFile));

    // another name: a second row, and its id is the one kept now
    QCOMPARE(saveAndWait(false, "Box two"), QString("1"));
    local = rows("project_local", "projectId, projectName");
    QCOMPARE(local.size(), 2);
    QCOMPARE(local.at(1).at(1), QString("Box two"));
    QCOMPARE(canvas()->saveInfo().localProjectId, local.at(1).at(0));
    QCOMPARE(statuses(), QStringList({"1", "1", "1"}));
    // A local save uploads nothing, so it must not leave a file key behind either.
    QVERIFY(canvas()->saveInfo().jsonFile.fileKey.isEmpty());
}

// Names that would break or change a statement if they were pasted into its text. The last row
// also holds path parts and wide characters, which have to reach the row and the JSON unaltered
// even though a file name could not hold them.
void TestProjectSave::namesWithQuotesAndSqlAreStoredAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quotes") << QString("O'Brien's \"best\" card");
    QTest::newRow("statement") << QString("x'); DROP TABLE project_local; --");
    QTest::newRow("condition") << QString("a' OR '1'='1");
    QTest::newRow("path and wide characters") << QString("../../设计 ✂/..\\x");
}

void TestProjectSave::namesWithQuotesAndSqlAreStoredAsTyped()
{
    QFETCH(QString, name);
    startFrame();
    QVERIFY(openSquareDesign());
    // Earlier tests and data rows leave their own rows behind, so the new row is counted against
    // this number. init() has dropped the kept project id, which makes each save here an insert.
    const int before = rows("project_local", "projectId").size();
    QCOMPARE(saveAndWait(false, name), QString("1"));
    const QList<QStringList> local = rows("project_local", "projectId, projectName, jsonFilePath");
    QCOMPARE(local.size(), before + 1);
    QCOMPARE(local.last().at(1), name);
    QCOMPARE(local.last().at(0), canvas()->saveInfo().localProjectId);
    // the file name never comes from the typed name
    QCOMPARE(QFileInfo(local.last().at(2)).absolutePath(), FileUtil::getAppdataDir() + "/project/json/public");
    QCOMPARE(QJsonDocument::fromJson(decipherProjectFile(local.last().at(2))).object().value("name").toString(),
             name);
}

// Compares the saved text with JSON generated after the save. The two can match only because the
// design is not touched in between.
void TestProjectSave::projectFileDeciphersToTheGeneratedJson()
{
    startFrame();
    QVERIFY(openSquareDesign());
    QCOMPARE(saveAndWait(false, "Cipher check"), QString("1"));
    const QByteArray plain = decipherProjectFile(canvas()->saveInfo().jsonFilePath);
    const QString generated = canvas()->generateProjectJson(false, "Cipher check");
    QCOMPARE(QString::fromUtf8(plain), generated);
    const QJsonObject project = QJsonDocument::fromJson(plain).object();
    QCOMPARE(project.value("contents").toArray().size(), design()->getShownElementDataList().size());
    QVERIFY(project.contains("viewStartX") && project.contains("viewStartY") && project.contains("canvasScale"));
    // The JSON is written in compact form, so it holds no raw line break.
    QVERIFY(!plain.contains('\n'));
    // the row holds the thumbnail's PNG
    const QByteArray png = QByteArray::fromBase64(canvas()->saveInfo().thumbnail);
    // The PNG signature starts with the byte 0x89. The P after it is not a hex digit, so the
    // escape ends where it should.
    QVERIFY(png.startsWith("\x89PNG"));
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    QCOMPARE(image.size(), QSize(450, 450));
    // drawn off the GUI thread from a copy, as the design draws its preview,
    // with outlines widened for the project list
    CSVGDocument* document = design()->editorView()->document();
    const QImage preview = RenderDesignScene(CaptureDesignScene(document->GetSvgRoot(), double(document->GetScale())),
                                             450, 450, nullptr, LocalProjectStore::thumbnailOutlineScale(450));
    // Two empty pictures would also be equal, so a fully transparent image is ruled out before the
    // comparison.
    QImage blank(450, 450, QImage::Format_ARGB32);
    blank.fill(QColor(255, 255, 255, 0));
    QVERIFY(preview.convertToFormat(QImage::Format_ARGB32) != blank);
    // QImage treats pictures in different pixel formats as unequal, so both sides are brought to
    // the same format first.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), preview.convertToFormat(QImage::Format_ARGB32));
    // The same design drawn at the same size without the list's outline scale must look different;
    // this shows that the widening has an effect.
    QVERIFY(image.convertToFormat(QImage::Format_ARGB32)
            != design()->getCanvasImage(450, 450).convertToFormat(QImage::Format_ARGB32));
}

void TestProjectSave::outlinesOfAnImportedDesignShowInTheListPicture()
{
    // An imported star without a cut type: an outline without a fill.
    startFrame();
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                       "<path d=\"M100 10 L124 76 L195 76 L138 118 L159 185 L100 145 L41 185 L62 118 L5 76 "
                       "L76 76 Z\" fill=\"#e0a000\"/></svg>"));
    QCOMPARE(saveAndWait(false, "Star"), QString("1"));
    QImage image;
    QVERIFY(image.loadFromData(QByteArray::fromBase64(canvas()->saveInfo().thumbnail), "PNG"));
    QCOMPARE(image.size(), QSize(450, 450));

    // The row the project list reads holds that picture.
    bool listed = false;
    for (const QStringList& row : rows("project_local", "projectId, imageFileData")) {
        if (row.at(0) == canvas()->saveInfo().localProjectId) {
            listed = true;
            // The column holds the base64 text of the PNG, so it is compared as text with what the
            // manager kept.
            QCOMPARE(row.at(1).toLatin1(), canvas()->saveInfo().thumbnail);
        }
    }
    QVERIFY(listed);

    // Shown as the list shows it, 56 pixels on white, the outline is dark.
    QImage shown(56, 56, QImage::Format_RGB32);
    // The thumbnail is transparent where nothing is drawn, so the white has to be there before the
    // picture is painted on it.
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, image.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    }
    // Shrinking 450 pixels to 56 leaves about an eighth of each length. A black line one pixel
    // wide would fade to a grey of about 223 on white, so a value below 128 needs an outline that
    // was drawn wider.
    QVERIFY2(darkest < 128, qPrintable(QString::number(darkest)));
}

// One row for each kind of element and a last row with all of them together. The group row nests
// one group inside another under a translation.
void TestProjectSave::savedFileIsTheJsonOfTheDesign_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray shapes = "<rect x=\"10\" y=\"10\" width=\"30\" height=\"20\" fill=\"#ff0000\"/>"
                              "<circle cx=\"70\" cy=\"70\" r=\"12\" stroke=\"#0000ff\" stroke-width=\"3\"/>"
                              "<path d=\"M100 100 C120 80 140 120 160 100 Z\" fill=\"#00aa00\"/>";
    const QByteArray text = "<text x=\"20\" y=\"120\" font-size=\"24\" fill=\"#333333\">Saved text</text>";
    // The picture is embedded as a data URI, so opening the design needs neither a file nor the
    // network.
    const QByteArray picture =
        "<image x=\"120\" y=\"20\" width=\"40\" height=\"30\" xlink:href=\"" + pictureUri() + "\"/>";
    const QByteArray group = "<g transform=\"translate(5 5)\"><rect x=\"0\" y=\"150\" width=\"20\" "
                             "height=\"20\"/><g><circle cx=\"60\" cy=\"160\" r=\"8\"/></g></g>";
    QTest::newRow("shapes") << shapes;
    QTest::newRow("text") << text;
    QTest::newRow("picture") << picture;
    QTest::newRow("groups") << group;
    QTest::newRow("all of them") << shapes + text + picture + group;
}

// The save writes what the design's own records give, byte for byte.
void TestProjectSave::savedFileIsTheJsonOfTheDesign()
{
    QFETCH(QByteArray, body);
    startFrame();
    QVERIFY(openDesign(svgOf(body)));
    QCOMPARE(saveAndWait(false, "Mixed"), QString("1"));
    const QByteArray plain = decipherProjectFile(canvas()->saveInfo().jsonFilePath);
    // Checked first because a file that cannot be read deciphers to an empty text, and an empty
    // text could equal an empty generated JSON.
    QVERIFY(!plain.isEmpty());
    QCOMPARE(QString::fromUtf8(plain), canvas()->generateProjectJson(false, "Mixed"));
    QCOMPARE(savedElementCount(canvas()->saveInfo().jsonFilePath), design()->getShownElementDataList().size());
}

void TestProjectSave::aChangeWhileTheWorkerWritesStaysUnsaved_data()
{
    QTest::addColumn<bool>("changeMeanwhile");
    QTest::newRow("a change meanwhile") << true;
    QTest::newRow("no change meanwhile") << false;
}

// The save takes its copy of the design during the click and a worker writes it out. The edit made
// right after the click must therefore be absent from the file and must not be marked as saved
// when the worker finishes.
void TestProjectSave::aChangeWhileTheWorkerWritesStaysUnsaved()
{
    QFETCH(bool, changeMeanwhile);
    startFrame();
    QVERIFY(openDesign(svgOf("<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/>")));
    CSVGDocument& document = *design()->editorView()->document();
    addSquareTo(document, "before", 20);
    QVERIFY(design()->isDesignModified());
    // The number of elements at the moment of the click. The first file must hold exactly this
    // many; the second holds one more if there was a change meanwhile, and the same number
    // otherwise.
    const int taken = design()->getShownElementDataList().size();

    const int before = statuses().size();
    canvas()->onSaveBtnClicked(false, "Meanwhile");
    QVERIFY(canvas()->isSaving());
    // the save ends on this thread: a change made now is made while the worker writes
    if (changeMeanwhile)
        addSquareTo(document, "meanwhile", 60);
    QTRY_COMPARE_WITH_TIMEOUT(statuses().size(), before + 1, 20000);
    QCOMPARE(statuses().last(), QString("1"));
    QCOMPARE(savedElementCount(canvas()->saveInfo().jsonFilePath), taken);
    // the change is still there and still unsaved; without one the design is saved
    QCOMPARE(design()->isDesignModified(), changeMeanwhile);
    QCOMPARE(design()->getShownElementDataList().size(), taken + (changeMeanwhile ? 1 : 0));

    // The second save takes the element added meanwhile as well, after which nothing is left
    // unsaved.
    QCOMPARE(saveAndWait(false, "Meanwhile"), QString("1"));
    QCOMPARE(savedElementCount(canvas()->saveInfo().jsonFilePath), taken + (changeMeanwhile ? 1 : 0));
    QVERIFY(!design()->isDesignModified());
}

// One save runs and at most one waits. A further request replaces the waiting one, so three clicks
// give two saves, two files and two statuses.
void TestProjectSave::savesAskedWhileOneRunsFollowInTurnWithFilesOfTheirOwn()
{
    startFrame();
    QVERIFY(openSquareDesign());
    const QString folder = FileUtil::getAppdataDir() + "/project/json/public";
    const int filesBefore = QDir(folder).entryList(QDir::Files).size();

    canvas()->onSaveBtnClicked(false, "First");
    QVERIFY(canvas()->isSaving());
    canvas()->onSaveBtnClicked(false, "Dropped for the later ask");
    canvas()->onSaveBtnClicked(false, "Second");
    // the running save keeps its own name
    QCOMPARE(canvas()->saveInfo().uploadName, QString("First"));
    QTRY_COMPARE_WITH_TIMEOUT(statuses().size(), 2, 20000);
    // The second status can reach the page before the manager has left its saving state, so that
    // state is waited for separately.
    QTRY_VERIFY(!canvas()->isSaving());
    QCOMPARE(statuses(), QStringList({"1", "1"}));

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), filesBefore + 2);
    QStringList names;
    for (const QStringList& row : rows("project_local", "projectName"))
        names << row.at(0);
    QVERIFY(names.contains("First"));
    QVERIFY(names.contains("Second"));
    QVERIFY(!names.contains("Dropped for the later ask"));
}

void TestProjectSave::aDeletedKeptRowGetsANewRow()
{
    startFrame();
    QVERIFY(openSquareDesign());
    QCOMPARE(saveAndWait(false, "Kept"), QString("1"));
    const QString keptId = canvas()->saveInfo().localProjectId;
    {
        // Deletes the row behind the manager's back, through a separate operator, while the
        // manager still keeps its id. In SQL an update that matches no row is not an error, so the
        // save has to notice this and insert instead.
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        QVERIFY(db.openDb());
        QVERIFY(db.deleteProjectById(CProjectSqliteOperator::kLocalTable, keptId));
    }
    QCOMPARE(saveAndWait(false, "Kept"), QString("1"));
    bool found = false;
    for (const QStringList& row : rows("project_local", "projectId, projectName, jsonFilePath")) {
        if (row.at(0) == canvas()->saveInfo().localProjectId) {
            found = true;
            QCOMPARE(row.at(1), QString("Kept"));
            QCOMPARE(row.at(2), canvas()->saveInfo().jsonFilePath);
        }
    }
    // without its own row the save would report success and be lost
    QVERIFY(found);
}

void TestProjectSave::sixtySavesOfOneProjectLeaveItsFileAndTheOneBefore()
{
    startFrame();
    QVERIFY(openSquareDesign());
    const QString folder = FileUtil::getAppdataDir() + "/project/json/public";
    QCOMPARE(saveAndWait(false, "Sixty"), QString("1"));
    const QString id = canvas()->saveInfo().localProjectId;
    QStringList earlier = QDir(folder).entryList(QDir::Files);
    // What remains are the files already in the folder without this project's first one. The
    // clean-up of old copies must leave them all alone.
    earlier.removeAll(QFileInfo(canvas()->saveInfo().jsonFilePath).fileName());
    QString previous;
    for (int save = 2; save <= 60; ++save) {
        // Taken before each save, so after the loop it names the file of save 59 while the manager
        // holds that of save 60. Those two are the only files of this project that may remain.
        previous = canvas()->saveInfo().jsonFilePath;
        QCOMPARE(saveAndWait(false, "Sixty"), QString("1"));
    }
    QCOMPARE(canvas()->saveInfo().localProjectId, id);
    QStringList expected = earlier;
    expected << QFileInfo(canvas()->saveInfo().jsonFilePath).fileName() << QFileInfo(previous).fileName();
    expected.sort();
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, expected);
    for (const QStringList& row : rows("project_local", "projectId, jsonFilePath, previousFilePath")) {
        // mid(1) drops the id and leaves the current and the previous path, which have to match
        // the two files that were kept.
        if (row.at(0) == id)
            QCOMPARE(row.mid(1), (QStringList{canvas()->saveInfo().jsonFilePath, previous}));
    }
    // the kept copy reads back
    QVERIFY(QJsonDocument::fromJson(decipherProjectFile(previous)).isObject());
}

// An empty name must neither block the save nor be replaced by a made-up one: the new row reads
// back with an empty name.
void TestProjectSave::anUnnamedProjectIsStillSaved()
{
    startFrame();
    QVERIFY(openSquareDesign());
    const int before = rows("project_local", "projectId").size();
    QCOMPARE(saveAndWait(false, QString()), QString("1"));
    const QList<QStringList> local = rows("project_local", "projectId, projectName");
    QCOMPARE(local.size(), before + 1);
    QCOMPARE(local.last(), (QStringList{canvas()->saveInfo().localProjectId, QString()}));
}

void TestProjectSave::unwritableProjectFolderReportsFailureOnce()
{
    startFrame();
    QVERIFY(openSquareDesign());
    // a file where the account's folder belongs
    Kalvo::KLAccountManager::Instance()->setAccount("blocked");
    // A plain file at this path keeps the folder from being created, whatever rights the user
    // running the tests has. A folder left there has to be removed first, since a file cannot be
    // opened over it.
    const QString folder = FileUtil::getAppdataDir() + "/project/json/blocked";
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Makes sure there is something unsaved; otherwise the check after the failed save would prove
    // nothing.
    addSquareTo(*design()->editorView()->document(), "unsaved", 80);
    QVERIFY(design()->isDesignModified());
    QCOMPARE(saveAndWait(false, "Nowhere"), QString("0"));
    // Lets a second report arrive, if there is one, before the list is compared with a single "0".
    QCoreApplication::processEvents();
    QCOMPARE(statuses(), QStringList({"0"}));
    // what the failed save took is still unsaved
    QVERIFY(design()->isDesignModified());
    QVERIFY(!canvas()->isSaving());
    // The file could not be written, so no row may point to it.
    QVERIFY(rows("project_local", "projectId").isEmpty());

    // the road is free again
    QVERIFY(blocker.remove());
    // With the obstacle gone the same account saves normally, so the failure has left nothing
    // locked in the manager.
    QCOMPARE(saveAndWait(false, "Somewhere"), QString("1"));
}

// --- the open project ------------------------------------------------------------------------

void TestProjectSave::openedProjectSetsTheSaveTarget_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("cloudId");
    QTest::addColumn<QString>("localId");
    QTest::newRow("cloud project") << 1 << true << "c-42" << "";
    QTest::newRow("local project") << 2 << false << "" << "c-42";
    QTest::newRow("kind 0 keeps no id") << 0 << false << "" << "";
}

void TestProjectSave::openedProjectSetsTheSaveTarget()
{
    QFETCH(int, kind);
    startFrame();
    // Opening goes in two steps, and the order matters: this call notes the kind, and the name and
    // id that follow are filed according to it.
    canvas()->addMaterialToCanvas(QString(), QString(), QString(), kind, false);
    canvas()->slot_projectNameModified("Opened", "c-42");
    QCOMPARE(canvas()->projectName(), QString("Opened"));
    QTEST(canvas()->saveToCloud(), "cloud");
    QTEST(canvas()->saveInfo().cloudProjectId, "cloudId");
    QTEST(canvas()->saveInfo().localProjectId, "localId");
}

void TestProjectSave::failedLoadForgetsTheProject()
{
    startFrame();
    canvas()->addMaterialToCanvas(QString(), QString(), QString(), 1, false);
    canvas()->slot_projectNameModified("Opened", "c-7");
    // Drops what opening the project sent, so only the messages of the failed load are looked at.
    m_sent->clear();
    canvas()->slot_loadProjectError();
    QCOMPARE(canvas()->projectName(), QString());
    QCOMPARE(canvas()->saveInfo().cloudProjectId, QString());
    QStringList completed;
    for (const QList<QVariant>& args : *m_sent) {
        if (args.at(1).toString() == QLatin1String("ProjectLoadingCompleted"))
            completed << args.at(2).toString();
    }
    // The page is told exactly once that loading has ended, even though it failed.
    QCOMPARE(completed, QStringList{"1"});
}

void TestProjectSave::svgFileRequestOpensTheChooserOnTheCanvas()
{
    startFrame();
    int asked = 0;
    // Stands in for the file dialog, which would otherwise wait for a user. An empty list is what
    // a cancelled choice gives, so nothing is imported.
    design()->setFileChooser([&asked](QWidget*) {
        ++asked;
        return QStringList();
    });
    canvas()->slot_loadSVGFile();
    QCOMPARE(asked, 1);
    // The chooser refers to the local counter, so it is taken out again before that counter goes
    // out of scope.
    design()->setFileChooser({});
}

// --- cloud ----------------------------------------------------------------------------------

void TestProjectSave::cloudSaveWithoutSignInSavesNothing()
{
    startFrame();
    QVERIFY(openSquareDesign());
    // Connected before the click because the refusal may be signalled while the call is still
    // running.
    QSignalSpy ended(canvas(), &KLCanvasMgr::saveEnded);
    canvas()->onSaveBtnClicked(true, "Cloud box");
    QVERIFY(!canvas()->isSaving());
    QCoreApplication::processEvents();
    // nothing saved, and not in silence: the page hears it failed, the save's
    // waiter that it ended, the user why
    QCOMPARE(statuses(), QStringList{"0"});
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    bool told = false;
    // The message is an ordinary label somewhere below the window, so it is found by its
    // translated text.
    for (QLabel* label : window()->findChildren<QLabel*>()) {
        if (label->text() == managerText("cut_SignInToSaveToCloud"))
            told = true;
    }
    QVERIFY(told);
    QVERIFY(m_server->requests().isEmpty());
}

// The two delays reverse the order of the answers. The save request needs both keys, so it may go
// out only after the later answer, whichever that is.
void TestProjectSave::bothUploadsInEitherOrderSendOneSave_data()
{
    QTest::addColumn<int>("jsonDelay");
    QTest::addColumn<int>("imageDelay");
    QTest::newRow("project file first") << 0 << 300;
    QTest::newRow("thumbnail first") << 300 << 0;
}

void TestProjectSave::bothUploadsInEitherOrderSendOneSave()
{
    QFETCH(int, jsonDelay);
    QFETCH(int, imageDelay);
    startFrame();
    QVERIFY(openSquareDesign());
    signInForCloud();
    serveUploads(jsonDelay, imageDelay);
    serveSave(QJsonObject{{"ok", true}, {"data", QJsonObject{{"id", "cloud-9"}, {"updateTime", "2026-01-02 03:04:05"}}}});

    QCOMPARE(saveAndWait(true, "Cloud box"), QString("1"));
    QList<HttpTestServer::Request> uploads = requestsTo(*m_server, "/canvas/file/upload");
    QCOMPARE(uploads.size(), 2);
    QStringList types{uploadType(uploads.at(0)), uploadType(uploads.at(1))};
    // The two uploads may reach the server in either order, so the kinds are sorted before they
    // are compared.
    types.sort();
    QCOMPARE(types, QStringList({"1", "2"}));
    for (const HttpTestServer::Request& upload : uploads)
        QCOMPARE(upload.header("x-access-token"), QByteArray("token-abc"));
    QList<HttpTestServer::Request> saves = requestsTo(*m_server, "/canvas/save");
    QCOMPARE(saves.size(), 1);
    QJsonObject body = QJsonDocument::fromJson(saves.at(0).body).object();
    QVERIFY(body.value("projectFileKey").toString().startsWith("json-"));
    QVERIFY(body.value("canvasImageFileKey").toString().startsWith("image-"));
    // The id is empty on the first save, which asks the server for a new project. The id it
    // answers with is kept and sent with the next save.
    QCOMPARE(body.value("id").toString(), QString());
    QCOMPARE(body.value("name").toString(), QString("Cloud box"));
    QCOMPARE(body.value("projectType").toInt(), 1);
    QCOMPARE(body.value("isEncrypt").toBool(), true);
    QCOMPARE(canvas()->saveInfo().cloudProjectId, QString("cloud-9"));
    QCOMPARE(canvas()->saveInfo().cloudUpdateTime, QString("2026-01-02 03:04:05"));
    QList<QStringList> cloud = rows("project_cloud", "projectId, projectName, updateTime");
    QCOMPARE(cloud, (QList<QStringList>{{"cloud-9", "Cloud box", "2026-01-02 03:04:05"}}));

    // saved again: both files go up again and the same project is updated
    m_server->clearRequests();
    QCOMPARE(saveAndWait(true, "Cloud box"), QString("1"));
    QCOMPARE(requestsTo(*m_server, "/canvas/file/upload").size(), 2);
    saves = requestsTo(*m_server, "/canvas/save");
    QCOMPARE(saves.size(), 1);
    body = QJsonDocument::fromJson(saves.at(0).body).object();
    QCOMPARE(body.value("id").toString(), QString("cloud-9"));
    // keys of this save's uploads (numbers 3 and 4), never the first save's
    QVERIFY(body.value("projectFileKey").toString().section('-', 1).toInt() > 2);
    QVERIFY(body.value("canvasImageFileKey").toString().section('-', 1).toInt() > 2);
    QCOMPARE(rows("project_cloud", "projectId").size(), 1);
    QCOMPARE(statuses(), QStringList({"1", "1"}));

    // tidy: the next test starts without this cloud row
    QSqlDatabase::database().exec("DELETE FROM project_cloud");
}

// Three ways for a thumbnail upload to fail. The last is formally ok but brings no key, and
// without a key the save request would have nothing to refer to.
void TestProjectSave::refusedUploadSendsNoSave_data()
{
    QTest::addColumn<QByteArray>("imageReply");
    QTest::newRow("not ok") << QByteArray(R"({"ok":false,"code":500,"msg":"full"})");
    QTest::newRow("unreadable") << QByteArray("<html>bad gateway</html>");
    QTest::newRow("ok without a key") << QByteArray(R"({"ok":true,"data":{}})");
}

void TestProjectSave::refusedUploadSendsNoSave()
{
    QFETCH(QByteArray, imageReply);
    startFrame();
    QVERIFY(openSquareDesign());
    signInForCloud();
    // the project file's answer comes after the refused thumbnail
    m_server->setResponder("POST", "/canvas/file/upload", [imageReply](const HttpTestServer::Request& request) {
        if (uploadType(request) == QLatin1String("1"))
            return jsonReply(uploaded("json-late"), 300);
        HttpTestServer::Reply reply;
        reply.body = imageReply;
        return reply;
    });
    // The server would accept a save, so an empty log for that path shows that the manager did not
    // send one.
    serveSave(QJsonObject{{"ok", true}, {"data", QJsonObject{{"id", "never"}}}});

    QCOMPARE(saveAndWait(true, "Refused"), QString("0"));
    QTRY_COMPARE(canvas()->findChildren<KLHttp*>().size(), 0);   // the late answer is in
    QCOMPARE(requestsTo(*m_server, "/canvas/save").size(), 0);
    QCOMPARE(statuses(), QStringList({"0"}));
    // The late key is not kept, so a later save cannot pair it with a newer thumbnail.
    QVERIFY(canvas()->saveInfo().jsonFile.fileKey.isEmpty());
    QVERIFY(canvas()->saveInfo().imageFile.fileKey.isEmpty());
}

// The same signed-out code can come back from either stage, and both have to end in a signed-out
// account.
void TestProjectSave::signedOutCodeResetsTheAccount_data()
{
    QTest::addColumn<bool>("onUpload");
    QTest::newRow("file upload") << true;
    QTest::newRow("save") << false;
}

void TestProjectSave::signedOutCodeResetsTheAccount()
{
    QFETCH(bool, onUpload);
    startFrame();
    QVERIFY(openSquareDesign());
    signInForCloud();
    // Code 30007 marks the sign-in as no longer valid. When it comes on uploads, both requests are
    // answered with it, yet the page may hear of only one failure.
    const QJsonObject signedOut{{"ok", false}, {"code", 30007}, {"msg", "token expired"}};
    if (onUpload) {
        m_server->setResponder("POST", "/canvas/file/upload",
                               [signedOut](const HttpTestServer::Request&) { return jsonReply(signedOut); });
    } else {
        serveUploads(0, 0);
    }
    serveSave(signedOut);

    QCOMPARE(saveAndWait(true, "Expired"), QString("0"));
    QTRY_COMPARE(canvas()->findChildren<KLHttp*>().size(), 0);
    QCOMPARE(statuses(), QStringList({"0"}));
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
    QVERIFY(Kalvo::KLAccountManager::Instance()->getAccountToken().isEmpty());
    // A refusal on the uploads stops the save before its request. In the other case the uploads
    // pass and the single save request is the one refused.
    QCOMPARE(requestsTo(*m_server, "/canvas/save").size(), onUpload ? 0 : 1);
}

// A broken connection must fail the save like a refusal does, and the thumbnail that was stored
// must not be reused: the second save uploads both files and uses its own keys.
void TestProjectSave::transportErrorThenASecondSaveUploadsBothFilesAgain()
{
    startFrame();
    QVERIFY(openSquareDesign());
    signInForCloud();
    // the project file's upload breaks off; the thumbnail's is stored
    m_server->setResponder("POST", "/canvas/file/upload", [this](const HttpTestServer::Request& request) {
        ++m_uploads;
        if (uploadType(request) == QLatin1String("1")) {
            HttpTestServer::Reply broken = jsonReply(uploaded("json-broken"));
            // The connection closes partway through the body, so the client sees a transport error
            // although the reply started out as a success.
            broken.closeMidBody = true;
            return broken;
        }
        return jsonReply(uploaded(QStringLiteral("image-%1").arg(m_uploads)));
    });
    serveSave(QJsonObject{{"ok", true}, {"data", QJsonObject{{"id", "cloud-t"}, {"updateTime", "t"}}}});

    QCOMPARE(saveAndWait(true, "Flaky"), QString("0"));
    // Waits until both requests are finished; a remaining answer could otherwise fall into the
    // second save's log and counts.
    QTRY_COMPARE(canvas()->findChildren<KLHttp*>().size(), 0);
    QCOMPARE(requestsTo(*m_server, "/canvas/save").size(), 0);
    bool toldTheUser = false;
    for (QLabel* label : window()->findChildren<QLabel*>()) {
        if (label->text() == managerText("cut_NetworkAbnormality"))
            toldTheUser = true;
    }
    QVERIFY(toldTheUser);

    m_server->clearRequests();
    // The thumbnail is now answered first and the project file 200 ms later, so the second save
    // has to wait for a new project file key.
    serveUploads(200, 0);
    QCOMPARE(saveAndWait(true, "Flaky"), QString("1"));
    QCOMPARE(requestsTo(*m_server, "/canvas/file/upload").size(), 2);
    const QList<HttpTestServer::Request> saves = requestsTo(*m_server, "/canvas/save");
    QCOMPARE(saves.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(saves.at(0).body).object();
    QVERIFY(body.value("projectFileKey").toString().startsWith("json-"));
    QVERIFY(body.value("canvasImageFileKey").toString() != QString("image-2"));   // not the first save's
    QCOMPARE(statuses(), QStringList({"0", "1"}));
    QSqlDatabase::database().exec("DELETE FROM project_cloud");
}

FERROW_TEST_MAIN(TestProjectSave)
#include "tst_projectsave.moc"
