// The record of a make run on the window the root frame makes: the design
// picture and the autosave file uploaded, then the make log entry, against
// the loopback server.

#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "canvasautosave.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klcanvasparsethread.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "qmlregistration.h"
#include "view_mainwindow.h"

#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

namespace {

// Short marker content rather than a real autosave: the test only needs to find these bytes again
// inside the upload body.
const QByteArray kAutosaveText = "autosave-text-of-the-canvas";

HttpTestServer::Reply jsonReply(const QJsonObject& object)
{
    HttpTestServer::Reply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    return reply;
}

HttpTestServer::Reply rawReply(const QByteArray& body, int status = 200)
{
    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// The answer to an upload that succeeded. The fileKey given here is what the test later expects to
// find in the make log entry, which ties the three requests together.
HttpTestServer::Reply stored(const QString& key)
{
    return jsonReply(QJsonObject{{"ok", true}, {"code", 200}, {"data", QJsonObject{{"fileKey", key}}}});
}

// Where the run writes its picture before uploading it. noFreshPictureNoRequest blocks exactly
// this path, so it has to match the place slot_makeLog writes to.
QString picturePath()
{
    return CanvasAutosave::folderPath() + "/canvas.png";
}

// The PNG inside a multipart upload body.
QImage uploadedPicture(const QByteArray& body)
{
    // Cuts the picture out by its own markers, with no multipart parsing. A PNG ends with the type
    // IEND and a 4-byte checksum, hence 8 bytes past the start of "IEND". A missing marker gives a
    // null image, which then fails the size check in the test.
    const int start = body.indexOf("\x89PNG");
    const int end = body.indexOf("IEND", start);
    if (start < 0 || end < 0)
        return QImage();
    return QImage::fromData(body.mid(start, end + 8 - start), "PNG");
}

}

// Lets a Reply be a column type, as addColumn and QFETCH in the failure test need.
Q_DECLARE_METATYPE(HttpTestServer::Reply)

using namespace FrameFixture;

class TestMakeLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void successfulRunPostsThreeRequestsInOrder_data();
    void successfulRunPostsThreeRequestsInOrder();
    void chainStopsWhereAReplyFails_data();
    void chainStopsWhereAReplyFails();
    void noFreshPictureNoRequest();

private:
    // Runs slot_makeLog and waits until its requests are done.
    void runMakeLog(int makeTimes);
    QStringList paths() const;
    std::unique_ptr<HttpTestServer> m_server;
    // Read by the upload responder when a request arrives, not when it is installed, so a test can
    // replace them after init() and before the run.
    HttpTestServer::Reply m_pictureReply;
    HttpTestServer::Reply m_projectReply;
};

void TestMakeLog::initTestCase()
{
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    // Closing the last window would otherwise end the application while tests still have to run.
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                       "<rect x=\"10\" y=\"10\" width=\"60\" height=\"30\"/>"
                       "<circle cx=\"70\" cy=\"70\" r=\"12\"/></svg>"));
    // the autosave file below stays as the test writes it: the last autosave
    // step is written before the tests start
    canvas()->stopAutoSave();
    // An empty call that blocks until the worker thread reaches it. Events queued there earlier
    // are handled first, so an autosave step already waiting cannot overwrite the test's file
    // later.
    QVERIFY(QMetaObject::invokeMethod(window()->canvasCommon()->worker(), [] {}, Qt::BlockingQueuedConnection));
}

void TestMakeLog::init()
{
    Kalvo::KLAccountManager::Instance()->setAccountToken("token-abc");
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    // Each test gets a new server, so the api host has to be set again every time, once the server
    // is listening.
    Kalvo::KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    m_pictureReply = stored("picture-key");
    m_projectReply = stored("project-key");
    m_server->setResponder("POST", "/canvas/file/upload", [this](const HttpTestServer::Request& request) {
        // Both uploads share one path and differ only in the query: type 2 is the picture, and any
        // other value gets the project reply.
        const QString type = QUrlQuery(QUrl(request.path).query()).queryItemValue("userUploadType");
        return type == "2" ? m_pictureReply : m_projectReply;
    });
    m_server->setJsonReply("POST", "/makeLog/add", QJsonObject{{"ok", true}, {"code", 200}});

    QVERIFY(QDir().mkpath(CanvasAutosave::folderPath()));
    // The file object closes at the end of init(), so the text is on disk before a test starts its
    // run.
    QFile autosave(CanvasAutosave::filePath());
    QVERIFY(autosave.open(QIODevice::WriteOnly | QIODevice::Truncate));
    autosave.write(kAutosaveText);
}

void TestMakeLog::cleanup()
{
    // Requests still open must finish before the server they talk to is destroyed.
    QTRY_COMPARE(window()->findChildren<KLHttp*>().size(), 0);
    m_server.reset();
    // noFreshPictureNoRequest can fail while its folder is still in place, and that would block
    // the picture in later tests.
    if (QFileInfo(picturePath()).isDir())
        QDir(picturePath()).removeRecursively();
}

void TestMakeLog::runMakeLog(int makeTimes)
{
    window()->slot_makeLog(makeTimes);
    // the chain hands over from one request object to the next: none left means it ended
    QTRY_COMPARE(window()->findChildren<KLHttp*>().size(), 0);
}

QStringList TestMakeLog::paths() const
{
    QStringList out;
    for (const HttpTestServer::Request& request : m_server->requests())
        out << request.path;
    return out;
}

void TestMakeLog::successfulRunPostsThreeRequestsInOrder_data()
{
    QTest::addColumn<int>("makeTimes");
    // Zero is passed on like any other count: the entry is still posted, with makeTimes 0.
    QTest::newRow("no run") << 0;
    QTest::newRow("one run") << 1;
    QTest::newRow("several runs") << 12;
}

void TestMakeLog::successfulRunPostsThreeRequestsInOrder()
{
    QFETCH(int, makeTimes);
    runMakeLog(makeTimes);

    QCOMPARE(paths(), QStringList({"/canvas/file/upload?userUploadType=2", "/canvas/file/upload?userUploadType=1",
                                   "/makeLog/add"}));
    const QList<HttpTestServer::Request> requests = m_server->requests();
    for (const HttpTestServer::Request& request : requests)
        QCOMPARE(request.header("x-access-token"), QByteArray("token-abc"));

    // a fresh 450 x 450 picture of the design, then the autosave file as it is on disk
    const QImage picture = uploadedPicture(requests.at(0).body);
    QCOMPARE(picture.size(), QSize(450, 450));
    // QImage comparison also takes the pixel format into account, and a decoded PNG may have
    // another one than the rendered image, so both sides are converted first.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
             design()->getCanvasImage(450, 450).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(requests.at(1).body.contains(kAutosaveText));

    const QJsonObject body = QJsonDocument::fromJson(requests.at(2).body).object();
    // keys() comes back sorted, so this proves that exactly these three fields are present, not
    // the order they were sent in.
    QCOMPARE(body.keys(), QStringList({"canvasImageFileKey", "makeTimes", "projectFileKey"}));
    QCOMPARE(body.value("canvasImageFileKey").toString(), QString("picture-key"));
    QCOMPARE(body.value("projectFileKey").toString(), QString("project-key"));
    QVERIFY(body.value("makeTimes").isDouble());
    QCOMPARE(body.value("makeTimes").toDouble(), double(makeTimes));
}

// The requests column says how far the chain gets: 1 stops after the picture, 2 after the project
// file, 3 reaches the log entry. pictureKey is compared only in the last case.
void TestMakeLog::chainStopsWhereAReplyFails_data()
{
    QTest::addColumn<HttpTestServer::Reply>("pictureReply");
    QTest::addColumn<HttpTestServer::Reply>("projectReply");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("pictureKey");

    const HttpTestServer::Reply project = stored("project-key");
    const HttpTestServer::Reply picture = stored("picture-key");
    // The refused reply still carries a key, so it is the false ok that stops the chain and not a
    // missing key.
    QTest::newRow("picture refused") << jsonReply({{"ok", false}, {"data", QJsonObject{{"fileKey", "k"}}}})
                                     << project << 1 << "";
    QTest::newRow("picture reply without ok") << jsonReply({{"data", QJsonObject{{"fileKey", "k"}}}}) << project
                                              << 1 << "";
    QTest::newRow("picture ok as text") << jsonReply({{"ok", "true"}, {"data", QJsonObject{{"fileKey", "k"}}}})
                                        << project << 1 << "";
    QTest::newRow("picture reply not json") << rawReply("<html>busy</html>") << project << 1 << "";
    QTest::newRow("picture reply an array") << rawReply("[{\"ok\":true}]") << project << 1 << "";
    // The body says ok, so only the HTTP status can stop this one.
    QTest::newRow("picture server error") << rawReply("{\"ok\":true}", 500) << project << 1 << "";
    // Valid JSON with ok and a key, padded by 2 MiB: its size alone makes it count as failed.
    QTest::newRow("picture reply oversized")
        << rawReply("{\"ok\":true,\"data\":{\"fileKey\":\"k\"},\"pad\":\"" + QByteArray(2 * 1024 * 1024, 'x')
                    + "\"}")
        << project << 1 << "";
    QTest::newRow("project refused") << picture << jsonReply({{"ok", false}, {"msg", "x"}, {"code", 5}}) << 2 << "";
    QTest::newRow("project server error") << picture << rawReply("", 502) << 2 << "";
    // A missing key is no failure: all three requests go out and the entry carries an empty
    // picture key.
    QTest::newRow("picture stored without key") << jsonReply({{"ok", true}, {"data", QJsonObject()}}) << project
                                                << 3 << "";
}

void TestMakeLog::chainStopsWhereAReplyFails()
{
    QFETCH(HttpTestServer::Reply, pictureReply);
    QFETCH(HttpTestServer::Reply, projectReply);
    QFETCH(int, requests);
    QFETCH(QString, pictureKey);
    m_pictureReply = pictureReply;
    m_projectReply = projectReply;

    runMakeLog(2);

    const QStringList sent = paths();
    QCOMPARE(sent.size(), requests);
    QCOMPARE(sent.first(), QString("/canvas/file/upload?userUploadType=2"));
    if (requests >= 2)
        QCOMPARE(sent.at(1), QString("/canvas/file/upload?userUploadType=1"));
    if (requests == 3) {
        QCOMPARE(sent.at(2), QString("/makeLog/add"));
        const QJsonObject body = QJsonDocument::fromJson(m_server->requests().at(2).body).object();
        QCOMPARE(body.value("canvasImageFileKey").toString(), pictureKey);
        // toString() gives an empty string for an absent field too, so the comparison alone would
        // not show that the field was sent.
        QVERIFY(body.contains("canvasImageFileKey"));
    }
}

void TestMakeLog::noFreshPictureNoRequest()
{
    // a folder in the picture's place: the picture cannot be written this run
    QFile::remove(picturePath());
    // The picture file of an earlier run had to go first, since mkpath cannot make a folder where
    // a file exists.
    QVERIFY(QDir().mkpath(picturePath()));
    const int before = window()->findChildren<KLHttp*>().size();
    window()->slot_makeLog(1);
    // No events are processed between the call and this count, so a request started by the slot
    // would still show up as a child object.
    QCOMPARE(window()->findChildren<KLHttp*>().size(), before);

    // the same run with the picture written does go out (the check above is not vacuous)
    QVERIFY(QDir(picturePath()).removeRecursively());
    window()->slot_makeLog(1);
    QCOMPARE(window()->findChildren<KLHttp*>().size(), before + 1);
    // Three requests in total, all from the second run, also confirm that the blocked run sent
    // nothing.
    QTRY_COMPARE(m_server->requests().size(), 3);
}

FERROW_TEST_MAIN(TestMakeLog)
#include "tst_makelog.moc"
