// The canvas parse worker on a thread of its own, as the canvas loader runs
// it: downloads from cloud storage on a loopback server, projects and
// phrases parsed, fonts by server id with the font cache on disk.

#include "stallingstore.h"
#include "testmain.h"

#include "../fonts/fonttesthelpers.h"
#include "common.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klcanvasparsethread.h"
#include "klconfigmanager.h"
#include "klfontcache.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;

namespace {

// Every test starts with a new worker thread, a loopback server and an emptied font cache, all
// built in init. Requester's signals carry requests to the worker's slots, and Recorder turns the
// worker's signals into one list of event names that tests compare with the expected order. As
// answers come from another thread, drain and settle run the event loop until a known last report
// is in; only then is the list compared. Files come from the server's "/cos/" paths and font
// records from kQueryPath. cleanup stops the thread before it deletes the objects the worker talks
// to.
const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

// Compact form puts no whitespace between tokens, so the text depends only on the keys and values.
// Both overloads serve for reply bodies and for the report string of a project.
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Key and IV must be 16 bytes each for AES-128 in CBC mode. PKCS7 adds 1 to 16 bytes, so the
// cipher is a whole number of 16-byte blocks before it is turned into Base64 text.
QByteArray encipher(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, key, iv).toBase64();
}

// The nodes' names differ from the project names used by the tests, so a parsed name shows whether
// it came from the node or from the request. The start values 10 and 20 differ too, so swapped
// coordinates would show.
QByteArray projectDocument()
{
    const QJsonObject text{{"type", "Text"}, {"name", "own text"},
                           {"textInfo", QJsonObject{{"text", "hello"}, {"fontId", "12"}}}};
    const QJsonObject shape{{"type", "Shape"}, {"name", "own shape"}, {"shapeInfo", QJsonObject{}}};
    return json(QJsonObject{{"viewStartX", 10}, {"viewStartY", 20}, {"canvasScale", 1.5},
                            {"contents", QJsonArray{text, shape}}});
}

// The top level is an array, where a project is an object. The second element has no "shapeInfo",
// yet it must still come out as a node.
QByteArray phraseDocument()
{
    return json(QJsonArray{QJsonObject{{"type", "Text"}, {"name", "line"}, {"textInfo", QJsonObject{{"text", "a"}}}},
                           QJsonObject{{"type", "Shape"}, {"name", "deco"}}});
}

// The static cast checks nothing itself, so the type is compared first. Null or a node of another
// type gives a null pointer, which callers must test before using it.
QSharedPointer<TextNode_JSON> asText(const QSharedPointer<Node_JSON>& node)
{
    return node && node->type == TextNode ? node.staticCast<TextNode_JSON>() : QSharedPointer<TextNode_JSON>();
}

// Hidden entries count as well, so a stray dot file is noticed. Sorting by name makes two listings
// comparable, and a directory that doesn't exist gives an empty list, the same as an empty one.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}

// Sends the loader's requests through queued connections, so every argument
// crosses the thread as the loader's would.
class Requester : public QObject
{
    Q_OBJECT
signals:
    // Types and order of the parameters must fit the worker slot that init connects to the signal;
    // the compiler checks this only for types, so two swapped strings would go unnoticed.
    void parseProject(QString path, QString materialId, QString projectName, ProjectType type, QString reportInfo,
                      bool isEncrypt);
    void parsePhrase(QString materialId, QString url, QString name, ProjectType type);
    void parseFont(QString fontId, QString url, QString name);
    void downloadShape(QString materialId, MaterialType materialType, QString url, QString name);
    void downloadImage(QString materialId, MaterialType materialType, QString url, QString name);
    void downloadFont(QString path, QString fontId, QString fontName, QString fontStyleName);
};

// What the worker reported, in arrival order, on the test's thread.
class Recorder : public QObject
{
public:
    // One entry per signal. Where a name or id tells answers apart it follows a colon, as in
    // "shape:first".
    QStringList events;
    // Filled by project and phrase reports alike, in arrival order.
    QList<QList<QSharedPointer<Node_JSON>>> lists;
    QList<ProjectJsonInfo> headers;
    // Not parallel to events: project, phrase, node, success and error add nothing here. After
    // "project", "name" the first entry therefore belongs to "name".
    QList<QVariantList> args;
    QList<QSharedPointer<Node_JSON>> materialNodes;

    // Passing this as the context makes the lambdas run on the recorder's thread, which is the
    // test's. The lists need no lock for that reason, but nothing is recorded until the test's
    // event loop runs.
    void watch(KLCanvasParseThread* worker)
    {
        connect(worker, &KLCanvasParseThread::sig_projectDatas, this,
                [this](const QList<QSharedPointer<Node_JSON>>& datas, const ProjectJsonInfo& info) {
                    events << QStringLiteral("project");
                    lists << datas;
                    headers << info;
                });
        connect(worker, &KLCanvasParseThread::sig_projectNameModified, this,
                [this](const QString& name, const QString& id) {
                    events << QStringLiteral("name");
                    args << QVariantList{name, id};
                });
        connect(worker, &KLCanvasParseThread::sig_parseDataErr, this, [this] { events << QStringLiteral("error"); });
        connect(worker, &KLCanvasParseThread::sig_phraseDatas, this,
                [this](const QList<QSharedPointer<Node_JSON>>& datas) {
                    events << QStringLiteral("phrase");
                    lists << datas;
                });
        // The kind is stored as int, so that the list compares equal to one built from a table's
        // int column.
        connect(worker, &KLCanvasParseThread::sig_addSVGShapeData, this,
                [this](const QByteArray& bytes, const QString& name, const QString& id, MaterialType kind) {
                    events << QStringLiteral("shape:") + name;
                    args << QVariantList{bytes, name, id, int(kind)};
                });
        connect(worker, &KLCanvasParseThread::sig_imageDatas, this,
                [this](const QByteArray& bytes, const QString& name, const QString& id, MaterialType kind) {
                    events << QStringLiteral("image:") + name;
                    args << QVariantList{bytes, name, id, int(kind)};
                });
        connect(worker, &KLCanvasParseThread::sig_fontDatas, this,
                [this](const QByteArray& bytes, const QString& id, const QString& name, const QString& style) {
                    events << QStringLiteral("fontfile:") + id;
                    args << QVariantList{bytes, id, name, style};
                });
        connect(worker, &KLCanvasParseThread::loadFontSuccess, this, [this] { events << QStringLiteral("success"); });
        // The leading int and the trailing bool are dropped; tests look at the id, name, families
        // and style only.
        connect(worker, &KLCanvasParseThread::sig_fontData, this,
                [this](int, const QString& jsonId, const QString& name, const QStringList& families,
                       const QString& style, bool) {
                    events << QStringLiteral("font");
                    args << QVariantList{jsonId, name, families, style};
                });
        // No test expects this event. Recording it makes an unexpected one break the comparison of
        // the event list.
        connect(worker, &KLCanvasParseThread::sig_SVGFontData, this, [this] { events << QStringLiteral("svgfont"); });
        connect(worker, &KLCanvasParseThread::sig_materialNodeData, this,
                [this](const QSharedPointer<Node_JSON>& node) {
                    events << QStringLiteral("node");
                    materialNodes << node;
                });
    }
};

class TestParseWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs a slot once per row of the slot that has the same name plus "_data", with init
    // and cleanup around each row.
    void crossingTypesRegisteredByName_data();
    void crossingTypesRegisteredByName();
    void requestsAnsweredInOrder();
    void projectParsedThenNamed_data();
    void projectParsedThenNamed();
    void unreadableProjectGivesOneError_data();
    void unreadableProjectGivesOneError();
    void phraseParsed_data();
    void phraseParsed();
    void materialDownloads_data();
    void materialDownloads();
    void stalledDownloadTimesOut();
    void quittingAbandonsAStalledDownload();

    void fontFetchedStoredAndLoaded();
    void keptFontFreshness_data();
    void keptFontFreshness();
    void firstAvailableStyleLoads_data();
    void firstAvailableStyleLoads();
    void unsafeFontNameTouchesNothing_data();
    void unsafeFontNameTouchesNothing();
    void fontQueryFailures_data();
    void fontQueryFailures();
    void brokenKeptFolderIsDeleted();
    void fontFileDownload_data();
    void fontFileDownload();

private:
    void serveFile(const QString& key, const QByteArray& bytes, int delayMs = 0);
    void serveFont(const QJsonObject& record);
    // Sends a shape request as a marker and waits for its answer: every
    // reply of the requests before it has arrived then.
    bool drain();
    // Waits for the font flow's final report ("success" or "error"), then drains.
    bool settle();
    int storageRequests() const;

    // Owned by this object as a child, but deleted in cleanup already, so replies and logged
    // requests don't pass from one row to the next.
    HttpTestServer* m_server = nullptr;
    QThread* m_thread = nullptr;
    // The thread's end deletes the worker, not this class. The QPointer turns null at that moment,
    // which cleanup checks.
    QPointer<KLCanvasParseThread> m_worker;
    Requester* m_requester = nullptr;
    Recorder* m_recorder = nullptr;
};

// Runs once, before any connection is used. Qt can only queue a call whose argument types are
// known to its meta type system; otherwise it drops the call with a warning.
void TestParseWorker::initTestCase()
{
    KLCanvasParseThread::registerMetaTypes();
}

void TestParseWorker::init()
{
    FontTest::resetCache();
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    // One server plays both parts. The "/cos" prefix on the storage host keeps downloads apart
    // from API queries, and serveFile and storageRequests rely on it.
    KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    KLConfigManager::instance()->setHost(QStringLiteral("storage"), m_server->baseUrl() + QStringLiteral("/cos"));
    // 20 seconds lies below the 30-second waits of the tests, so a hanging download is reported
    // before the test gives up. Setting it here also undoes the 200 ms of stalledDownloadTimesOut.
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("20000"));
    KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
    // Expected back in the "x-access-token" header of the font query.
    KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-abc"));
    // Expected in topicInfo of the text nodes that the worker builds.
    Common::Instance()->setTopic(QStringLiteral("topic-7"));

    // Set up as the canvas loader does.
    m_thread = new QThread;
    // Created without a parent, as Qt refuses to move an object with a parent to another thread.
    m_worker = new KLCanvasParseThread;
    m_worker->moveToThread(m_thread);
    // Deletion is asked for when the thread ends, so the worker isn't destroyed while one of its
    // slots is running.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_requester = new Requester;
    m_recorder = new Recorder;
    // The default connection type compares threads at the time of the emit. The worker lives on
    // m_thread, so each of these calls is queued and the slots run there one by one in the order
    // sent.
    connect(m_requester, &Requester::parseProject, m_worker, &KLCanvasParseThread::slot_parseProjectJson);
    connect(m_requester, &Requester::parsePhrase, m_worker, &KLCanvasParseThread::slot_parsePhraseJson);
    connect(m_requester, &Requester::parseFont, m_worker, &KLCanvasParseThread::slot_parseFontJson);
    connect(m_requester, &Requester::downloadShape, m_worker, &KLCanvasParseThread::slot_downloadShapeData);
    connect(m_requester, &Requester::downloadImage, m_worker, &KLCanvasParseThread::slot_downloadImageData);
    connect(m_requester, &Requester::downloadFont, m_worker, &KLCanvasParseThread::slot_downloadFontData);
    m_recorder->watch(m_worker);
    // Started last, with the connections in place. The default run() gives the thread an event
    // loop, without which no queued request would be delivered.
    m_thread->start(QThread::InheritPriority);
}

// The thread must be finished before anything is deleted, since the worker may still be using the
// server. If the wait fails, QVERIFY returns from here and the running thread is not destroyed,
// which would abort the program.
void TestParseWorker::cleanup()
{
    m_thread->quit();
    QVERIFY(m_thread->wait(30000));
    // Deferred deletions normally wait for the event loop. Sending them by hand carries out those
    // still pending on this thread before the worker's pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_worker.isNull());
    delete m_thread;
    delete m_requester;
    delete m_recorder;
    delete m_server;
    m_server = nullptr;
}

// A key "pic.png" answers GET /cos/pic.png. Tests for missing files simply don't call this, and
// delayMs holds the reply back to make a slow or stalled download.
void TestParseWorker::serveFile(const QString& key, const QByteArray& bytes, int delayMs)
{
    HttpTestServer::Reply reply;
    reply.body = bytes;
    reply.delayMs = delayMs;
    m_server->setReply("GET", QStringLiteral("/cos/") + key, reply);
}

// Wraps the record in the success envelope. fontQueryFailures builds its replies itself, because
// it needs envelopes that differ from this one.
void TestParseWorker::serveFont(const QJsonObject& record)
{
    m_server->setJsonReply("POST", kQueryPath, QJsonObject{{"ok", true}, {"code", 0}, {"data", record}});
}

// The marker's file is not served, but a shape request is answered even when its download fails,
// so the wait still ends. Its key must end in "marker" for storageRequests to leave it out.
bool TestParseWorker::drain()
{
    // Only events added from here on count, so the marker of an earlier drain can't end this wait.
    const int before = m_recorder->events.size();
    emit m_requester->downloadShape(QStringLiteral("marker"), MaterialShape, QStringLiteral("no-such-marker"),
                                    QStringLiteral("marker"));
    // qWaitFor processes events while it polls, and that is what delivers the worker's queued
    // reports to the recorder.
    return QTest::qWaitFor([&] {
        return m_recorder->events.mid(before).contains(QStringLiteral("shape:marker"));
    }, 30000);
}

// Unlike drain, this looks at the whole event list. A test that makes a second font request must
// clear the list first, or the old "success" or "error" ends the wait at once. The drain that
// follows lets a surplus report arrive before the comparison.
bool TestParseWorker::settle()
{
    const bool ended = QTest::qWaitFor([&] {
        const QStringList& events = m_recorder->events;
        return events.contains(QStringLiteral("success")) || events.contains(QStringLiteral("error"));
    }, 30000);
    return ended && drain();
}

// Adds each condition as 0 or 1. A query, /cos/r.ttf and /cos/no-such-marker together give 1. The
// count covers the server's whole life, so it grows over several requests in one test.
int TestParseWorker::storageRequests() const
{
    int count = 0;
    for (const HttpTestServer::Request& request : m_server->requests())
        count += request.path.startsWith(QLatin1String("/cos/")) && !request.path.endsWith(QLatin1String("marker"));
    return count;
}

void TestParseWorker::crossingTypesRegisteredByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");

    QTest::newRow("header") << QByteArray("ProjectJsonInfo") << qMetaTypeId<ProjectJsonInfo>();
    // The name has a space between the closing brackets where the C++ type beside it has none;
    // both must lead to the same id.
    QTest::newRow("node list") << QByteArray("QList<QSharedPointer<Node_JSON> >")
                               << qMetaTypeId<QList<QSharedPointer<Node_JSON>>>();
    QTest::newRow("project type") << QByteArray("ProjectType") << qMetaTypeId<ProjectType>();
    QTest::newRow("node") << QByteArray("QSharedPointer<Node_JSON>") << qMetaTypeId<QSharedPointer<Node_JSON>>();
    QTest::newRow("elements") << QByteArray("QList<ELEMENT_DATA>") << qMetaTypeId<QList<ELEMENT_DATA>>();
    QTest::newRow("material type") << QByteArray("MaterialType") << qMetaTypeId<MaterialType>();
}

void TestParseWorker::crossingTypesRegisteredByName()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);

    // An unknown name gives QMetaType::UnknownType, which no registered type has as its id, so a
    // missing registration fails here.
    QCOMPARE(QMetaType::type(name.constData()), id);
}

// The first download takes 300 ms, during which the other five requests wait. Six requests make
// seven events, because the project is followed by its name. A worker that took up the next
// request while still waiting would report another event before "shape:first".
void TestParseWorker::requestsAnsweredInOrder()
{
    // The first answer is slow, so everything else queues behind it.
    serveFile("first.svg", "<svg/>", 300);
    serveFile("pic.png", "png-bytes");
    serveFile("phrase.json", phraseDocument());
    serveFile("project.json", projectDocument());
    serveFile("font.ttf", "font-bytes");
    serveFile("last.svg", "<svg id='last'/>");

    emit m_requester->downloadShape("s1", MaterialShape, "first.svg", "first");
    emit m_requester->downloadImage("i1", MaterialImage, "pic.png", "pic");
    emit m_requester->parsePhrase("ph1", "phrase.json", "Phrase", ProjectTypeNamedByHeader);
    emit m_requester->parseProject("project.json", "p1", "Project", ProjectTypeOwnNames, QString(), false);
    emit m_requester->downloadFont("font.ttf", "f1", "Font", "Regular");
    emit m_requester->downloadShape("s2", MaterialShape, "last.svg", "last");

    const QStringList expected{"shape:first", "image:pic", "phrase", "project", "name", "fontfile:f1", "shape:last"};
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events.size(), expected.size(), 30000);
    QCOMPARE(m_recorder->events, expected);
    // Phrase and project add no entry to args, but the order is kept, so first and last still
    // belong to first.svg and last.svg. The differing bodies show that each answer carries its own
    // bytes.
    QCOMPARE(m_recorder->args.first().value(0).toByteArray(), QByteArray("<svg/>"));
    QCOMPARE(m_recorder->args.last().value(0).toByteArray(), QByteArray("<svg id='last'/>"));
}

// Type 0 gives the nodes the name of the project, here "My project"; type 1 leaves them their own,
// here "own text". The enciphered rows must give the same nodes as the plain one.
void TestParseWorker::projectParsedThenNamed_data()
{
    QTest::addColumn<bool>("enciphered");
    QTest::addColumn<int>("projectType");
    QTest::addColumn<QString>("textName");

    QTest::newRow("plain, names from the project") << false << 0 << "My project";
    QTest::newRow("enciphered, names from the project") << true << 0 << "My project";
    QTest::newRow("enciphered, own names") << true << 1 << "own text";
}

void TestParseWorker::projectParsedThenNamed()
{
    QFETCH(bool, enciphered);
    QFETCH(int, projectType);
    QFETCH(QString, textName);

    const QByteArray document = projectDocument();
    serveFile("p.json", enciphered ? encipher(document, KLKeySettings::projectKey(), KLKeySettings::projectIv())
                                   : document);
    // Travels as a JSON string and comes back split up in the header: "library" as entryType,
    // "cards" as moduleName.
    const QString report = json(QJsonObject{{"entryType", "library"}, {"module_name", "cards"}});
    emit m_requester->parseProject("p.json", "m-42", "My project", ProjectType(projectType), report, enciphered);

    QVERIFY(drain());
    // Comparing the whole list after the drain also rules out a second project report or an error
    // next to the good one. The name must come after the project.
    QCOMPARE(m_recorder->events, (QStringList{"project", "name", "shape:marker"}));
    // The project event stores no args, so the first entry is that of the name event.
    QCOMPARE(m_recorder->args.first(), (QVariantList{"My project", "m-42"}));

    const ProjectJsonInfo header = m_recorder->headers.first();
    QCOMPARE(header.name, QStringLiteral("My project"));
    QCOMPARE(header.projectId, QStringLiteral("m-42"));
    QCOMPARE(header.viewStartX, 10);
    QCOMPARE(header.viewStartY, 20);
    QCOMPARE(header.canvasScale, 1.5f);
    QCOMPARE(header.entryType, QStringLiteral("library"));
    QCOMPARE(header.moduleName, QStringLiteral("cards"));
    // The report string names no first entry, so the field stays empty.
    QCOMPARE(header.firstEntry, QString());

    const QList<QSharedPointer<Node_JSON>> nodes = m_recorder->lists.first();
    QCOMPARE(nodes.size(), 2);
    auto text = asText(nodes.first());
    QVERIFY(text);
    QCOMPARE(text->name, textName);
    QCOMPARE(text->text, QStringLiteral("hello"));
    // value(0) gives a default item if the vector is empty, so a missing parent fails the
    // comparison instead of reading out of bounds.
    QCOMPARE(text->parentInfo.value(0).id, QStringLiteral("m-42"));
    QCOMPARE(text->parentInfo.value(0).type, 4);
    QCOMPARE(text->topicInfo, QVector<QString>{"topic-7"});
}

void TestParseWorker::unreadableProjectGivesOneError_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("isEncrypt");

    // Properly enciphered with the project key, so the row fails only because the request says the
    // file is plain.
    const QByteArray cipher = encipher(projectDocument(), KLKeySettings::projectKey(), KLKeySettings::projectIv());
    QTest::newRow("enciphered file asked as plain") << cipher << false;
    QTest::newRow("plain file asked as enciphered") << projectDocument() << true;
    // Key and IV have the right length, so the cipher itself is well formed. Only the decrypted
    // bytes are wrong and can't be read as a project.
    QTest::newRow("enciphered with another key")
        << encipher(projectDocument(), "0123456789abcdef", "0000000000000000") << true;
    // Qt's default Base64 decoding skips the percent signs and the space. The 9 characters left
    // give 6 bytes, less than one 16-byte AES block.
    QTest::newRow("not Base64 blocks") << QByteArray("%%%not base64%%%") << true;
    // Valid JSON, but a project has to be an object at the top level.
    QTest::newRow("array document") << json(QJsonArray{QJsonObject{{"type", "Text"}}}) << false;
    // QJsonObject writes its keys sorted, so the first 30 bytes are {"canvasScale":1.5,"contents":
    // and the text breaks off before the array.
    QTest::newRow("truncated document") << projectDocument().left(30) << false;
    // Empty bytes stand for a file that isn't served at all, here and in the other tables.
    QTest::newRow("missing file") << QByteArray() << false;
}

void TestParseWorker::unreadableProjectGivesOneError()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, isEncrypt);

    if (!stored.isEmpty())
        serveFile("p.json", stored);
    emit m_requester->parseProject("p.json", "m1", "Name", ProjectTypeNamedByHeader, QString(), isEncrypt);

    QVERIFY(drain());
    // One error and nothing else: neither a project nor a name may be reported for a file that
    // can't be read.
    QCOMPARE(m_recorder->events, (QStringList{"error", "shape:marker"}));
}

// An empty names column marks the rows that end in an error and have no nodes to look at.
void TestParseWorker::phraseParsed_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("projectType");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("names from the phrase") << phraseDocument() << 0 << QStringList{"phrase"}
                                           << QStringList{"Greeting", "Greeting"};
    QTest::newRow("own names") << phraseDocument() << 1 << QStringList{"phrase"} << QStringList{"line", "deco"};
    // The reverse of the array row for projects: a document that is a good project is no phrase.
    QTest::newRow("object, not an array") << projectDocument() << 0 << QStringList{"error"} << QStringList();
    QTest::newRow("missing file") << QByteArray() << 0 << QStringList{"error"} << QStringList();
}

void TestParseWorker::phraseParsed()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, projectType);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, names);

    if (!stored.isEmpty())
        serveFile("phrase.json", stored);
    emit m_requester->parsePhrase("ph-9", "phrase.json", "Greeting", ProjectType(projectType));

    QVERIFY(drain());
    // The append changes only this row's local copy, made by QFETCH.
    QCOMPARE(m_recorder->events, expected << "shape:marker");
    // After an error no list was recorded, and first() must not be called on an empty list.
    if (names.isEmpty())
        return;
    QStringList read;
    for (const QSharedPointer<Node_JSON>& node : m_recorder->lists.first())
        read << node->name;
    QCOMPARE(read, names);
    auto text = asText(m_recorder->lists.first().first());
    QVERIFY(text);
    // The parent is the phrase's own material id, with type 1, where a project's nodes carry type
    // 4.
    QCOMPARE(text->parentInfo.value(0).id, QStringLiteral("ph-9"));
    QCOMPARE(text->parentInfo.value(0).type, 1);
}

void TestParseWorker::materialDownloads_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<int>("kind");

    // The star lies outside ASCII, so bytes passed through a lossy text conversion would no longer
    // match.
    QTest::newRow("shape") << false << "star.svg" << QByteArray("<svg>★</svg>") << int(MaterialShape);
    // A failed material download is no error event. The usual event comes with empty bytes, so the
    // receiver still learns which request has ended.
    QTest::newRow("shape not stored") << false << "star.svg" << QByteArray() << int(MaterialShape);
    // A key that climbs out of the storage path is answered like a missing file.
    QTest::newRow("shape key leaving the store") << false << "../star.svg" << QByteArray() << int(MaterialShape);
    // The body is itself a data URL and must arrive as that text, not decoded.
    QTest::newRow("image") << true << "pic.png" << QByteArray("data:image/png;base64,AAAA") << int(MaterialImage);
    // A kind other than that of the row before, so a worker that always reported MaterialImage
    // would fail.
    QTest::newRow("image not stored") << true << "pic.png" << QByteArray() << int(MaterialAiImage);
}

void TestParseWorker::materialDownloads()
{
    QFETCH(bool, image);
    QFETCH(QString, key);
    QFETCH(QByteArray, served);
    QFETCH(int, kind);

    if (!served.isEmpty())
        serveFile(key, served);
    if (image)
        emit m_requester->downloadImage("mat-5", MaterialType(kind), key, "Star");
    else
        emit m_requester->downloadShape("mat-5", MaterialType(kind), key, "Star");

    const QString event = image ? QStringLiteral("image:Star") : QStringLiteral("shape:Star");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList{event}, 30000);
    // served is empty in the rows without a stored file, so the same comparison covers success and
    // failure. Name, id and kind must come back as they were sent.
    QCOMPARE(m_recorder->args.first(), (QVariantList{served, "Star", "mat-5", kind}));
}

// The server would answer after 20 seconds, the timeout is 200 ms and the test waits 10 seconds.
// An event within that wait can therefore only come from the timeout.
void TestParseWorker::stalledDownloadTimesOut()
{
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("200"));
    serveFile("slow.svg", "<svg/>", 20000);
    emit m_requester->downloadShape("s1", MaterialShape, "slow.svg", "slow");

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList{"shape:slow"}, 10000);
    // A timeout is reported like a missing file, with empty bytes.
    QCOMPARE(m_recorder->args.first().value(0).toByteArray(), QByteArray());
}

void TestParseWorker::quittingAbandonsAStalledDownload()
{
    // Long enough that the clock can tell the two endings apart: a thread that ends sooner was
    // stopped by quit, not by the download's timeout.
    const int timeoutMs = 60000;
    StallingStore store(timeoutMs);
    QVERIFY(store.isListening());
    emit m_requester->downloadShape("s1", MaterialShape, "big.svg", "big");
    // Waits until part of the body is on its way, so that quit hits a download in progress and not
    // one still to begin.
    QTRY_VERIFY_WITH_TIMEOUT(store.partSent(), 10000);

    QElapsedTimer clock;
    clock.start();
    m_thread->quit();
    // Must succeed before the function ends, because store is a local object and the worker would
    // otherwise outlive it. cleanup then finds the thread finished, and its own wait returns at
    // once.
    QVERIFY(m_thread->wait(timeoutMs));
    QVERIFY(clock.elapsed() < timeoutMs);
    // Reports sent before the thread ended are still queued for the recorder, as no event loop has
    // run on this thread since quit. Without this line the loop below would miss them.
    QCoreApplication::sendPostedEvents();
    // The part that came in is not handed on as the file.
    for (const QVariantList& args : m_recorder->args)
        QCOMPARE(args.value(0).toByteArray(), QByteArray());
}

void TestParseWorker::fontFetchedStoredAndLoaded()
{
    // Two styles are listed but only the regular file is served; the bold one must not be asked
    // for.
    serveFont(FontTest::fontRecord("101", "Sans Test", "2024-06-01 12:00:00",
                         {{"Regular", "sans-regular.ttf"}, {"Bold", "sans-bold.ttf"}}));
    serveFile("sans-regular.ttf", FontTest::sansRegular());
    const QString folder = KLFontCache::rootPath() + QStringLiteral("/Sans Test");
    // Holds fontList.ini as it stands on disk when a storage request comes in. The marker's
    // request reads it too and writes over the same keys.
    QMap<QString, QString> listAtDownload;
    connect(m_server, &HttpTestServer::requestReceived, this, [&](const QString& path) {
        if (!path.startsWith(QLatin1String("/cos/")))
            return;
        QSettings list(folder + QStringLiteral("/fontList.ini"), QSettings::IniFormat);
        for (const QString& key : list.allKeys())
            listAtDownload.insert(key, list.value(key).toString());
    });

    // The "unused" name must not show up in the result: the reported name is the one in the
    // server's record.
    emit m_requester->parseFont("101", "unused", "unused");
    QVERIFY(settle());
    QCOMPARE(m_recorder->events, (QStringList{"font", "node", "success", "shape:marker"}));

    const HttpTestServer::Request query = m_server->requests().first();
    QCOMPARE(query.path, kQueryPath);
    // The body holds the id and nothing more; comparing whole objects makes an extra field fail.
    QCOMPARE(QJsonDocument::fromJson(query.body).object(), (QJsonObject{{"fontId", "101"}}));
    QCOMPARE(query.header("x-access-token"), QByteArray("token-abc"));
    // Two styles are known, but only the one that is loaded gets downloaded.
    QCOMPARE(storageRequests(), 1);

    // Id, name, time and the two styles make 5 keys. The list has 11, so it also has keys for
    // styles that the record doesn't offer; fontBlackItalic below is empty.
    QCOMPARE(listAtDownload.size(), 11);
    QCOMPARE(listAtDownload.value("fontId"), QStringLiteral("101"));
    QCOMPARE(listAtDownload.value("fontName"), QStringLiteral("Sans Test"));
    QCOMPARE(listAtDownload.value("fontUpdateTime"), QStringLiteral("2024-06-01 12:00:00"));
    QCOMPARE(listAtDownload.value("fontRegular"), QStringLiteral("sans-regular.ttf"));
    QCOMPARE(listAtDownload.value("fontBold"), QStringLiteral("sans-bold.ttf"));
    QCOMPARE(listAtDownload.value("fontBlackItalic"), QString());

    const QVariantList font = m_recorder->args.first();
    QCOMPARE(font.value(0).toString(), QStringLiteral("101"));
    QCOMPARE(font.value(1).toString(), QStringLiteral("Sans Test"));
    // The family is read from the font file and differs from "Sans Test", the name the server
    // gives.
    QVERIFY(font.value(2).toStringList().contains(QStringLiteral("DejaVu Sans")));
    // The cached file is named after its style, not after its storage key sans-regular.ttf.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Regular_1")));

    auto node = asText(m_recorder->materialNodes.first());
    QVERIFY(node);
    QCOMPARE(node->type, int(TextNode));
    QCOMPARE(node->goodsInfo.size(), 1);
    // The font's id is recorded in the node's goodsInfo, with type 2; a phrase or project is
    // recorded in parentInfo instead.
    QCOMPARE(node->goodsInfo.first().id, QStringLiteral("101"));
    QCOMPARE(node->goodsInfo.first().type, 2);
    QCOMPARE(node->topicInfo, QVector<QString>{"topic-7"});
}

// A kept folder is replaced only if the server's time is later than the kept one. Equal or earlier
// times mean 0 downloads, and a changed name alone is no reason to fetch the font again.
void TestParseWorker::keptFontFreshness_data()
{
    QTest::addColumn<QString>("keptName");
    QTest::addColumn<QString>("keptTime");
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QString>("serverTime");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("equal time reuses the folder")
        << "Sans A" << "2024-06-01 12:00:00" << "Sans A" << "2024-06-01 12:00:00" << 0 << QStringList{"Sans A"};
    QTest::newRow("earlier server time reuses the folder")
        << "Sans A" << "2024-06-01 12:00:00" << "Sans A" << "2023-01-01 00:00:00" << 0 << QStringList{"Sans A"};
    QTest::newRow("later time replaces the folder")
        << "Sans A" << "2024-06-01 12:00:00" << "Sans A" << "2024-06-02 08:00:00" << 1 << QStringList{"Sans A"};
    QTest::newRow("renamed with the same time keeps the old folder")
        << "Old Name" << "2024-06-01 12:00:00" << "New Name" << "2024-06-01 12:00:00" << 0
        << QStringList{"Old Name"};
    // The new folder takes the place of the old one; "Old Name" must not stay beside it.
    QTest::newRow("renamed and later moves to the new name")
        << "Old Name" << "2024-06-01 12:00:00" << "New Name" << "2024-07-01 12:00:00" << 1
        << QStringList{"New Name"};
}

void TestParseWorker::keptFontFreshness()
{
    QFETCH(QString, keptName);
    QFETCH(QString, keptTime);
    QFETCH(QString, serverName);
    QFETCH(QString, serverTime);
    QFETCH(int, downloads);
    QFETCH(QStringList, folders);

    // The folder has the same font id as the request, so it can be found even when the names
    // differ.
    const QString kept = FontTest::makeFontFolder(keptName, "202", keptTime, {"old-regular.ttf"});
    // The kept file is a serif font and the served one monospaced, so the family reported later
    // tells which of the two was loaded.
    FontTest::writeCacheFile(kept, "Regular_1", FontTest::serif());
    serveFont(FontTest::fontRecord("202", serverName, serverTime, {{"Regular", "new-regular.ttf"}}));
    serveFile("new-regular.ttf", FontTest::sansMono());

    emit m_requester->parseFont("202", QString(), QString());
    QVERIFY(settle());
    QCOMPARE(m_recorder->events, (QStringList{"font", "node", "success", "shape:marker"}));
    QCOMPARE(storageRequests(), downloads);
    QCOMPARE(FontTest::folderNames(KLFontCache::rootPath()), folders);

    // The task is given the server's current name either way.
    const QVariantList font = m_recorder->args.first();
    QCOMPARE(font.value(1).toString(), serverName);
    const QString family = downloads ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Serif");
    QVERIFY2(font.value(2).toStringList().contains(family), qPrintable(font.value(2).toStringList().join(',')));
    // folders lists the one folder expected after the request, be it kept, replaced or renamed.
    QSettings list(KLFontCache::rootPath() + '/' + folders.first() + "/fontList.ini", QSettings::IniFormat);
    // A reused folder keeps its own time, even against an earlier one from the server. With kept
    // 2024-06-01 and server 2023-01-01 the list must still say 2024-06-01.
    QCOMPARE(list.value("fontUpdateTime").toString(), downloads ? serverTime : keptTime);
}

void TestParseWorker::firstAvailableStyleLoads_data()
{
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("downloaded");
    QTest::addColumn<QString>("cacheFile");

    QTest::newRow("bold only") << QStringList{"Bold"} << QStringList{"b.ttf"} << "b.ttf" << "Bold_1";
    // Black comes first both in the row and in the sorted map, but Medium must win, so the
    // worker's choice can't follow the order of the record.
    QTest::newRow("medium before black") << QStringList{"Black", "Medium"} << QStringList{"k.ttf", "m.ttf"}
                                         << "m.ttf" << "Medium_1";
    // One storage key serves two styles. It is downloaded once, and the cached file is named after
    // Bold.
    QTest::newRow("regular shared with bold") << QStringList{"Regular", "Bold"} << QStringList{"rb.ttf", "rb.ttf"}
                                              << "rb.ttf" << "Bold_1";
    QTest::newRow("regular") << QStringList{"Regular", "Italic"} << QStringList{"r.ttf", "i.ttf"} << "r.ttf"
                             << "Regular_1";
}

// All keys are served with the same font, so the family wouldn't show which was chosen. The
// requested path and the cached file's name do.
void TestParseWorker::firstAvailableStyleLoads()
{
    QFETCH(QStringList, styles);
    QFETCH(QStringList, keys);
    QFETCH(QString, downloaded);
    QFETCH(QString, cacheFile);

    QMap<QString, QString> styleKeys;
    for (int i = 0; i < styles.size(); ++i) {
        styleKeys.insert(styles.at(i), keys.at(i));
        serveFile(keys.at(i), FontTest::sansBold());
    }
    serveFont(FontTest::fontRecord("303", "Styled", "2024-06-01 12:00:00", styleKeys));

    emit m_requester->parseFont("303", QString(), QString());
    QVERIFY(settle());
    QCOMPARE(m_recorder->events, (QStringList{"font", "node", "success", "shape:marker"}));
    QCOMPARE(storageRequests(), 1);
    // Request 0 is the font query, so request 1 is the first download. value() gives a default
    // request if there was none, and the comparison then fails.
    QCOMPARE(m_server->requests().value(1).path, QStringLiteral("/cos/") + downloaded);
    // The folder holds the chosen style and the list, with no file for the other style.
    QCOMPARE(FontTest::fileNames(KLFontCache::rootPath() + QStringLiteral("/Styled")),
             (QStringList{cacheFile, "fontList.ini"}));
}

// The font's name becomes a folder name, so it must be a single plain one. "." would be the cache
// root itself and ".." its parent; both exist already and hold other things.
void TestParseWorker::unsafeFontNameTouchesNothing_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("parent") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("climbing path") << "../../escape";
    QTest::newRow("nested path") << "a/b";
    QTest::newRow("backslash") << "..\\up";
    QTest::newRow("empty") << "";
}

void TestParseWorker::unsafeFontNameTouchesNothing()
{
    QFETCH(QString, name);

    // A stale copy of the same font stays where it is.
    FontTest::makeFontFolder("Kept", "404", "2020-01-01 00:00:00");
    // Three levels are listed before and after. From root, "../../escape" ends up beside the
    // parent, in the directory above it, so that level has to be watched as well.
    const QString root = KLFontCache::rootPath();
    const QString parent = QFileInfo(root).absolutePath();
    const QStringList rootBefore = entries(root);
    const QStringList parentBefore = entries(parent);
    const QStringList grandBefore = entries(QFileInfo(parent).absolutePath());
    // The kept copy is from 2020 and the record from 2024, so with a good name the folder would be
    // replaced. It has to survive here, which means that the name is checked before the old copy
    // is removed.
    serveFont(FontTest::fontRecord("404", name, "2024-06-01 12:00:00", {{"Regular", "r.ttf"}}));
    serveFile("r.ttf", FontTest::sansRegular());

    emit m_requester->parseFont("404", QString(), QString());
    QVERIFY(settle());
    QCOMPARE(m_recorder->events, (QStringList{"error", "shape:marker"}));
    // The name is refused before any file is fetched, although r.ttf could be had.
    QCOMPARE(storageRequests(), 0);
    QCOMPARE(entries(root), rootBefore);
    QCOMPARE(entries(parent), parentBefore);
    QCOMPARE(entries(QFileInfo(parent).absolutePath()), grandBefore);
    QCOMPARE(entries(root + QStringLiteral("/Kept")), QStringList{"fontList.ini"});
}

void TestParseWorker::fontQueryFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QStringList>("reports");

    // Well formed, but gone.ttf is never served: the query succeeds and the download fails.
    const QByteArray good = json(QJsonObject{
        {"ok", true}, {"data", FontTest::fontRecord("505", "Failing", "2024-06-01 12:00:00", {{"Regular", "gone.ttf"}})}});
    const QByteArray noStyles = json(QJsonObject{
        {"ok", true}, {"data", FontTest::fontRecord("505", "Failing", "2024-06-01 12:00:00", {})}});
    const QByteArray garbageFont = json(QJsonObject{
        {"ok", true}, {"data", FontTest::fontRecord("505", "Failing", "2024-06-01 12:00:00", {{"Regular", "junk.ttf"}})}});
    const QStringList failed{"error"};
    // The body is a good record, so only the status can cause the error.
    QTest::newRow("server error") << 500 << good << 0 << failed;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << 0 << failed;
    QTest::newRow("array") << 200 << QByteArray("[1,2]") << 0 << failed;
    QTest::newRow("ok false") << 200 << json(QJsonObject{{"ok", false}, {"data", QJsonObject{}}}) << 0 << failed;
    // A reply without the "ok" field counts as a failure, the same as "ok": false.
    QTest::newRow("ok missing") << 200 << json(QJsonObject{{"data", QJsonObject{}}}) << 0 << failed;
    QTest::newRow("enciphered garbage") << 200
        << json(QJsonObject{{"ok", true}, {"encrypt", true}, {"data", "bm90IGEgY2lwaGVy"}}) << 0 << failed;
    // Everything but the id and the time is there. Without an id the record is refused before its
    // file is asked for.
    QTest::newRow("record without id") << 200
        << json(QJsonObject{{"ok", true}, {"data", FontTest::fontRecord("", "Failing", "", {{"Regular", "r.ttf"}})}}) << 0
        << failed;
    QTest::newRow("file not stored") << 200 << good << 1 << failed;
    // The record is accepted, but no style has a file, so there is nothing to download.
    QTest::newRow("no style file") << 200 << noStyles << 0 << failed;
    // The font is announced before it is known whether it loads, so "font" comes first and "error"
    // after it.
    QTest::newRow("file is no font") << 200 << garbageFont << 1 << QStringList{"font", "error"};
}

void TestParseWorker::fontQueryFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(int, downloads);
    QFETCH(QStringList, reports);

    HttpTestServer::Reply answer;
    answer.status = status;
    answer.body = reply;
    m_server->setReply("POST", kQueryPath, answer);
    // Served in all rows, though only the garbage font's record asks for it. 4096 equal bytes
    // can't be read as a font.
    serveFile("junk.ttf", QByteArray(4096, '\x5a'));

    emit m_requester->parseFont("505", QString(), QString());
    QVERIFY(settle());
    QCOMPARE(m_recorder->events, reports << "shape:marker");
    QCOMPARE(storageRequests(), downloads);
    // A failure leaves nothing behind, not even a folder for the font whose download or loading
    // failed. Otherwise a later request could take it for a kept copy.
    QCOMPARE(entries(KLFontCache::rootPath()), QStringList());
}

// The kept time equals the server's, so the file on disk is used without a download. It is no
// font, loading fails, and the folder has to go, or each later request would fail on it again.
void TestParseWorker::brokenKeptFolderIsDeleted()
{
    const QString kept = FontTest::makeFontFolder("Broken", "606", "2024-06-01 12:00:00");
    FontTest::writeCacheFile(kept, "Regular_1", QByteArray(2048, '\x11'));
    const QJsonObject record = FontTest::fontRecord("606", "Broken", "2024-06-01 12:00:00", {{"Regular", "r.ttf"}});
    // The record is sent as a cipher with "encrypt" set, so this test also covers the reading of
    // an enciphered reply that is in order.
    m_server->setJsonReply("POST", kQueryPath,
                           QJsonObject{{"ok", true}, {"encrypt", true},
                                       {"data", QString::fromLatin1(FontTest::requestCipher(json(record)))}});
    serveFile("r.ttf", FontTest::sansRegular());

    emit m_requester->parseFont("606", QString(), QString());
    QVERIFY(settle());
    // Only the last two events are fixed, so an announcement such as "font" may come before the
    // error. The next line rules out a success.
    QCOMPARE(m_recorder->events.mid(m_recorder->events.size() - 2), (QStringList{"error", "shape:marker"}));
    QVERIFY(!m_recorder->events.contains("success"));
    // The failed request doesn't fetch the font itself, although r.ttf is available.
    QCOMPARE(storageRequests(), 0);
    QCOMPARE(entries(KLFontCache::rootPath()), QStringList());

    // The next request downloads the font again.
    m_recorder->events.clear();
    // The event list had to be emptied first, since settle would otherwise see the old "error" and
    // return too soon.
    emit m_requester->parseFont("606", QString(), QString());
    QVERIFY(settle());
    QCOMPARE(m_recorder->events, (QStringList{"font", "node", "success", "shape:marker"}));
    // The count starts with the first request, which added 0, so this one made a single download.
    QCOMPARE(storageRequests(), 1);
}

void TestParseWorker::fontFileDownload_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("served");

    QTest::newRow("stored") << "f.ttf" << FontTest::sansRegular();
    QTest::newRow("not stored") << "f.ttf" << QByteArray();
    // An empty key must still be answered, with empty bytes, so that the request doesn't stay
    // open.
    QTest::newRow("empty key") << "" << QByteArray();
}

// This request hands the file's bytes to the receiver and leaves it at that: no font query, no
// loading report and no file in the cache. Success and failure give the same event and differ only
// in the bytes.
void TestParseWorker::fontFileDownload()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, served);

    if (!served.isEmpty())
        serveFile(key, served);
    const QStringList before = entries(KLFontCache::rootPath());
    emit m_requester->downloadFont(key, "f-1", "Sans", "Bold Italic");

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList{"fontfile:f-1"}, 30000);
    QCOMPARE(m_recorder->args.first(), (QVariantList{served, "f-1", "Sans", "Bold Italic"}));
    QCOMPARE(entries(KLFontCache::rootPath()), before);
}

// The generated moc code is included below because the Q_OBJECT classes are declared in this
// source file and not in a header.
FERROW_TEST_MAIN(TestParseWorker)
#include "tst_parseworker.moc"
