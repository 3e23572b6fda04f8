/*
 * Scripts a loopback HTTP server, runs font load tasks against it and compares four traces: the
 * events a probe collected, the requests the server logged, the folders and files under the cache
 * root, and the font table in Common. Tests that need one task at a time go through fetch() and
 * read the probe as soon as it returns. The tests about simultaneous tasks build them by hand,
 * queue their entry slot, wait for both or all final events and then end the threads with
 * finishThread(). Qt Test calls init() and cleanup() around each data row as well, so the cache,
 * the request log and the settings start afresh for every row.
 */
#include "testmain.h"

#include "fonttesthelpers.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSettings>
#include <mutex>

using namespace FontTest;
using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;

namespace {

const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

// Gives the raw bytes for data rows that set a status and body of their own instead of using
// setJsonReply(), and the plain text that goes into requestCipher().
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}

// The font load task end to end: the font-file query against the loopback
// server, cloud storage on the same server, the cache on disk, the font
// database, each task on a thread of its own as creators run it.
class TestFontTask : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void downloadsCachesAndRegisters();
    void fontWithoutRegularLoads_data();
    void fontWithoutRegularLoads();
    void encipheredReplyIsRead();
    void failedOrUnreadableQueriesEndOnce_data();
    void failedOrUnreadableQueriesEndOnce();
    void emptyDownloadDeletesTheNewFolder_data();
    void emptyDownloadDeletesTheNewFolder();
    void currentCacheLoadsWithoutDownload();
    void staleAndRenamedFonts_data();
    void staleAndRenamedFonts();
    void brokenCurrentFolderIsDeletedForTheNextRequest();
    void tokenFollowsTheMode_data();
    void tokenFollowsTheMode();
    void sameFontTwiceAtOnceDownloadsOnce();
    void sameCachedFontLoadedTwiceAtOnceRegistersOnce();
    void severalFontsAtOnceAllRegister();
    void finishingWaitsOnlySoLong();

private:
    void serveFont(const QJsonObject& record);
    void serveFile(const QString& key, const QByteArray& bytes, int delayMs = 0);
    // Runs one task for the font id; its events end up in probe.
    bool fetch(const QString& fontId, TaskProbe& probe);
    int storageRequests() const;

    // Lives from init() to cleanup(), so its request log covers one test row and counts such as
    // storageRequests() need no starting value to subtract.
    HttpTestServer* m_server = nullptr;
};

void TestFontTask::init()
{
    resetCache();
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    // Both hosts are set again for each row because each row has a new server object with its own
    // base URL.
    KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    // The "/cos" prefix is what tells storage traffic from the query on the shared server;
    // serveFile() and storageRequests() depend on the same text.
    KLConfigManager::instance()->setHost(QStringLiteral("storage"), m_server->baseUrl() + QStringLiteral("/cos"));
    // Restores the long timeout after a test that lowers it to 300 ms. It must stay well above the
    // 400 ms delay used for the two simultaneous downloads, or that test would end in a timeout.
    // The mode and token below are likewise put back to known values.
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("5000"));
    KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
    KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-abc"));
}

void TestFontTask::cleanup()
{
    // The server's parent is the test object, which outlives all tests, so without this delete the
    // servers would pile up until the program ends.
    delete m_server;
    m_server = nullptr;
}

// Wraps the record in the envelope of a successful query. A second call replaces the earlier
// reply, which lets a test change the server's answer between two tasks.
void TestFontTask::serveFont(const QJsonObject& record)
{
    m_server->setJsonReply("POST", kQueryPath, QJsonObject{{"ok", true}, {"code", 0}, {"data", record}});
}

// The key becomes the path below "/cos/". With delayMs above zero the reply is held back, either
// to outlast the storage timeout or to keep a download open while another task starts.
void TestFontTask::serveFile(const QString& key, const QByteArray& bytes, int delayMs)
{
    HttpTestServer::Reply reply;
    reply.body = bytes;
    reply.delayMs = delayMs;
    m_server->setReply("GET", QStringLiteral("/cos/") + key, reply);
}

bool TestFontTask::fetch(const QString& fontId, TaskProbe& probe)
{
    // Created without a parent, because a QObject that has one cannot be moved to another thread.
    // The probe is connected before the task starts so that no early event is missed.
    auto* task = new KLLoadFontTask;
    task->setFontId(fontId);
    probe.watch(task);
    return runOnThread(task, &KLLoadFontTask::runTask, probe);
}

int TestFontTask::storageRequests() const
{
    int count = 0;
    // The log also holds the queries, so the prefix decides; startsWith() adds 1 for a match and 0
    // otherwise.
    for (const HttpTestServer::Request& request : m_server->requests())
        count += request.path.startsWith(QLatin1String("/cos/"));
    return count;
}

void TestFontTask::downloadsCachesAndRegisters()
{
    // The record offers two styles but one file is served: the task is expected to download
    // Regular alone and still note the Bold key in its list.
    serveFont(fontRecord("101", "DejaVu Test", "2024-06-01 12:00:00",
                         {{"Regular", "dv-regular.ttf"}, {"Bold", "dv-bold.ttf"}}));
    serveFile("dv-regular.ttf", sansRegular());
    const QString folder = KLFontCache::rootPath() + QStringLiteral("/DejaVu Test");
    QMap<QString, QString> listAtDownload;
    // Takes a snapshot of the list on disk at the moment the storage request arrives; the query is
    // passed over by its path. If fontList.ini did not exist yet, allKeys() would be empty and the
    // comparison further down would fail.
    connect(m_server, &HttpTestServer::requestReceived, this, [&](const QString& path) {
        if (!path.startsWith(QLatin1String("/cos/")))
            return;
        const QSettings list(folder + QStringLiteral("/fontList.ini"), QSettings::IniFormat);
        for (const QString& key : list.allKeys())
            listAtDownload.insert(key, list.value(key).toString());
    });

    TaskProbe probe;
    QVERIFY(fetch("101", probe));
    // The probe writes events as text in the order they came, so one comparison checks their kind,
    // number and order.
    QCOMPARE(probe.events, (QStringList{"font", "material", "success"}));
    // value(0) gives a default FontData when no font arrived, so the checks below fail with a
    // message rather than stop on an index out of range.
    const TaskProbe::FontData font = probe.fonts.value(0);
    QVERIFY(font.fontId >= 0);
    QCOMPARE(font.jsonFontId, QStringLiteral("101"));
    QCOMPARE(font.fontName, QStringLiteral("DejaVu Test"));
    QCOMPARE(font.families, QStringList{QStringLiteral("DejaVu Sans")});
    QCOMPARE(font.fontStyle, QStringLiteral("Regular"));
    QVERIFY(!font.changed);

    const QList<HttpTestServer::Request> requests = m_server->requests();
    // The exact count comes first: QCOMPARE leaves the test on failure, so at(0) and at(1) below
    // cannot run past the end.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).method, QByteArray("POST"));
    QCOMPARE(requests.at(0).path, kQueryPath);
    QCOMPARE(QJsonDocument::fromJson(requests.at(0).body).object(), (QJsonObject{{"fontId", "101"}}));
    QCOMPARE(requests.at(0).header("x-access-token"), QByteArray("token-abc"));
    QCOMPARE(requests.at(1).path, QStringLiteral("/cos/dv-regular.ttf"));
    // The access token belongs to the query and must not be sent along to the storage host.
    QVERIFY(!requests.at(1).hasHeader("x-access-token"));

    // fontList.ini was complete before the download started.
    const QMap<QString, QString> expected{
        {"fontId", "101"}, {"fontName", "DejaVu Test"}, {"fontUpdateTime", "2024-06-01 12:00:00"},
        {"fontRegular", "dv-regular.ttf"}, {"fontMedium", ""}, {"fontBold", "dv-bold.ttf"}, {"fontBlack", ""},
        {"fontItalic", ""}, {"fontMediumItalic", ""}, {"fontBoldItalic", ""}, {"fontBlackItalic", ""}};
    QCOMPARE(listAtDownload, expected);

    QCOMPARE(fileNames(folder), (QStringList{"Regular_1", "fontList.ini"}));
    // Cached font bytes are stored enciphered, so they are compared after decipher() and not as
    // read.
    QCOMPARE(KLFontCache::decipher(readFile(folder + QStringLiteral("/Regular_1"))), sansRegular());
    // The table is keyed by the font id and must carry the same appFontId as the event, because
    // later tasks for this font are answered from it.
    const FONT_INFO record = Common::Instance()->getSystemFontData().value(QStringLiteral("101"));
    QCOMPARE(record.appFontId, font.fontId);
    QCOMPARE(record.families, font.families);
    QCOMPARE(record.fontName, QStringLiteral("DejaVu Test"));
}

void TestFontTask::fontWithoutRegularLoads_data()
{
    QTest::addColumn<QStringList>("styles");  // style, key, style, key, ...
    QTest::addColumn<QString>("downloaded");
    QTest::addColumn<QString>("cacheFile");
    QTest::newRow("bold only") << QStringList{"Bold", "b.ttf"} << "b.ttf" << "Bold_1";
    // Italic comes first in the row, yet Medium is the style expected, so the choice does not
    // follow the order in which the keys are given.
    QTest::newRow("medium and italic") << QStringList{"Italic", "i.ttf", "Medium", "m.ttf"} << "m.ttf" << "Medium_1";
    QTest::newRow("black italic only") << QStringList{"Black Italic", "bi.ttf"} << "bi.ttf" << "Black Italic_1";
    QStringList same;
    // Every style points to the same file. The expected outcome is one download stored under Black
    // Italic, even though Regular has a key too.
    for (const KLFontCache::Style& style : KLFontCache::styles())
        same << style.styleName << QStringLiteral("all.ttf");
    QTest::newRow("one key for every style") << same << "all.ttf" << "Black Italic_1";
}

void TestFontTask::fontWithoutRegularLoads()
{
    QFETCH(QStringList, styles);
    QFETCH(QString, downloaded);
    QFETCH(QString, cacheFile);
    QMap<QString, QString> keys;
    // Reads the flat list in pairs: for {"Italic", "i.ttf", "Medium", "m.ttf"}, i = 0 gives Italic
    // with i.ttf and i = 2 gives Medium with m.ttf. The bound i + 1 drops a last style that has no
    // key.
    for (int i = 0; i + 1 < styles.size(); i += 2)
        keys.insert(styles.at(i), styles.at(i + 1));
    serveFont(fontRecord("102", "No Regular", "2024-06-01 12:00:00", keys));
    serveFile(downloaded, sansBold());

    TaskProbe probe;
    QVERIFY(fetch("102", probe));
    QCOMPARE(probe.events, (QStringList{"font", "material", "success"}));
    // Cache files are named after the style plus "_1", so cutting two characters turns "Bold_1"
    // into "Bold", the style the event should report.
    QCOMPARE(probe.fonts.value(0).fontStyle, cacheFile.chopped(2));
    QCOMPARE(storageRequests(), 1);
    QCOMPARE(m_server->requests().last().path, QStringLiteral("/cos/") + downloaded);
    QCOMPARE(fileNames(KLFontCache::rootPath() + QStringLiteral("/No Regular")),
             (QStringList{cacheFile, QStringLiteral("fontList.ini")}));
}

void TestFontTask::encipheredReplyIsRead()
{
    const QJsonObject record = fontRecord("103", "Hidden", "2024-06-01 12:00:00", {{"Regular", "h.ttf"}});
    // Here "data" is text holding the enciphered record instead of an object, and "encrypt" tells
    // the task to decipher it first. The envelope has no "code", so "ok" alone must be enough for
    // success.
    m_server->setJsonReply("POST", kQueryPath,
                           QJsonObject{{"ok", true}, {"encrypt", true},
                                       {"data", QString::fromLatin1(requestCipher(json(record)))}});
    serveFile("h.ttf", serif());
    TaskProbe probe;
    QVERIFY(fetch("103", probe));
    QCOMPARE(probe.events, (QStringList{"font", "material", "success"}));
    QCOMPARE(probe.fonts.value(0).families, QStringList{QStringLiteral("DejaVu Serif")});
}

void TestFontTask::failedOrUnreadableQueriesEndOnce_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    // An unreadable reply gives "hide" before the error, while a server error or a refusal gives
    // the error alone. The first number in the error text is 0 for a failed query and 1 for a
    // failed download; the part after it is the server's code, if one was read.
    const QStringList unreadable{"hide", "error:0:"};
    const QJsonObject record = fontRecord("104", "Any", "2024-06-01 12:00:00", {{"Regular", "a.ttf"}});
    QTest::newRow("server error") << 500 << QByteArray("{}") << QStringList{"error:0:"};
    QTest::newRow("refused with code") << 200 << json({{"ok", false}, {"code", 30007}, {"msg", "expired"}})
                                       << QStringList{"error:0:30007"};
    // A complete record does not help when "ok" is absent: the reply counts as refused, and the
    // absent code is reported as 0.
    QTest::newRow("no ok, no code") << 200 << json({{"data", record}}) << QStringList{"error:0:0"};
    QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << unreadable;
    QTest::newRow("JSON array") << 200 << QByteArray("[1, 2]") << unreadable;
    // A hundred thousand opening brackets with no closing one must end as an ordinary unreadable
    // reply, without the parser running out of stack.
    QTest::newRow("deeply nested") << 200 << QByteArray(100000, '[') << unreadable;
    // The record itself is valid, so the 1,100,000 characters of padding, which take the body past
    // 1,048,576 bytes, are the one reason for refusing it.
    QTest::newRow("over a megabyte") << 200
                                     << json({{"ok", true}, {"pad", QString(1100000, QLatin1Char('x'))},
                                              {"data", record}})
                                     << unreadable;
    QTest::newRow("enciphered garbage") << 200 << json({{"ok", true}, {"encrypt", true}, {"data", "bm90IGl0"}})
                                        << unreadable;
    // Deciphering and parsing both succeed here, but the result is an array where a record object
    // is needed.
    QTest::newRow("enciphered array")
        << 200 << json({{"ok", true}, {"encrypt", true}, {"data", QString::fromLatin1(requestCipher("[1]"))}})
        << unreadable;
    QTest::newRow("data is text") << 200 << json({{"ok", true}, {"data", "font"}}) << unreadable;
    // The name and file key are present; without an id the record still counts as unreadable.
    QTest::newRow("record without id")
        << 200 << json({{"ok", true}, {"data", QJsonObject{{"name", "Any"}, {"fontRegularStyleFileKey", "a.ttf"}}}})
        << unreadable;
}

void TestFontTask::failedOrUnreadableQueriesEndOnce()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = body;
    m_server->setReply("POST", kQueryPath, reply);
    // The file is made available on purpose: a task that wrongly went on to download would succeed
    // and show up in the request count.
    serveFile("a.ttf", sansRegular());
    // A folder left from before keeps its font.
    const QString old = makeFontFolder(QStringLiteral("Any"), QStringLiteral("104"), QStringLiteral("2020-01-01 00:00:00"));
    writeCacheFile(old, QStringLiteral("Regular_1"), sansRegular());

    TaskProbe probe;
    QVERIFY(fetch("104", probe));
    QCOMPARE(probe.events, events);
    // "hide" is not a final event, so the count is 1 for both shapes of the expected list. A
    // creator waiting for its task must be told of the end exactly once.
    QCOMPARE(probe.finalCount(), 1);
    QCOMPARE(storageRequests(), 0);
    QCOMPARE(folderNames(KLFontCache::rootPath()), QStringList{QStringLiteral("Any")});
    QCOMPARE(fileNames(old), (QStringList{"Regular_1", "fontList.ini"}));
}

void TestFontTask::emptyDownloadDeletesTheNewFolder_data()
{
    QTest::addColumn<QString>("regularKey");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("downloads");
    // The last column counts requests that reach the storage. A missing file and a silent server
    // cost one each; an empty key and a key with "../" are turned down before any request is sent.
    QTest::newRow("file missing") << "missing.ttf" << 0 << 1;
    QTest::newRow("storage silent") << "slow.ttf" << 3000 << 1;
    QTest::newRow("no style file") << "" << 0 << 0;
    QTest::newRow("key leaving the storage") << "../x.ttf" << 0 << 0;
}

void TestFontTask::emptyDownloadDeletesTheNewFolder()
{
    QFETCH(QString, regularKey);
    QFETCH(int, delayMs);
    QFETCH(int, downloads);
    // With a 300 ms timeout the reply delayed by 3000 ms comes far too late, and the row ends
    // quickly.
    KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QStringLiteral("300"));
    serveFont(fontRecord("105", "Absent", "2024-06-01 12:00:00", {{"Regular", regularKey}}));
    if (delayMs > 0)
        serveFile(regularKey, sansRegular(), delayMs);

    TaskProbe probe;
    QVERIFY(fetch("105", probe));
    QCOMPARE(probe.events, QStringList{QStringLiteral("error:1:")});
    QCOMPARE(storageRequests(), downloads);
    // No folder may stay behind: one with a list and the current time but no font file would look
    // up to date to the next task.
    QVERIFY(folderNames(KLFontCache::rootPath()).isEmpty());
    QVERIFY(!Common::Instance()->getSystemFontData().contains(QStringLiteral("105")));
}

void TestFontTask::currentCacheLoadsWithoutDownload()
{
    serveFont(fontRecord("106", "Cached", "2024-06-01 12:00:00", {{"Regular", "c.ttf"}}));
    serveFile("c.ttf", sansMono());
    TaskProbe first;
    QVERIFY(fetch("106", first));
    QVERIFY(first.succeeded());
    const QString folder = KLFontCache::rootPath() + QStringLiteral("/Cached");
    const QByteArray list = readFile(folder + QStringLiteral("/fontList.ini"));

    // As after a restart: the folder is read again, nothing downloaded or rewritten.
    Common::Instance()->setSystemFontData({});
    m_server->clearRequests();
    TaskProbe second;
    QVERIFY(fetch("106", second));
    QCOMPARE(second.events, (QStringList{"font", "material", "success"}));
    QCOMPARE(second.fonts.value(0).families, QStringList{QStringLiteral("DejaVu Sans Mono")});
    QCOMPARE(storageRequests(), 0);
    QCOMPARE(readFile(folder + QStringLiteral("/fontList.ini")), list);

    // Registered while the program runs: answered from the record, files untouched.
    QVERIFY(QFile::remove(folder + QStringLiteral("/Regular_1")));
    TaskProbe third;
    QVERIFY(fetch("106", third));
    QCOMPARE(third.events, (QStringList{"font", "material", "success"}));
    // Compared with the second task and not the first, since the table was emptied between them
    // and the second one registered the font anew.
    QCOMPARE(third.fonts.value(0).fontId, second.fonts.value(0).fontId);
    QCOMPARE(storageRequests(), 0);
}

void TestFontTask::staleAndRenamedFonts_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newTime");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("downloads");
    // The cached copy is dated 2024-06-01 12:00:00. A later server time such as 2024-07-01 causes
    // a new download, while an equal or earlier one keeps the copy. A rename alone therefore
    // leaves the folder "Font S" in place, though the event must already give the new name. The
    // downloads are counted over both tasks, so 1 means the second fetched nothing.
    QTest::newRow("changed on the server") << "Font S" << "2024-07-01 00:00:00" << QStringList{"Font S"} << 2;
    QTest::newRow("changed and renamed") << "Font T" << "2024-07-01 00:00:00" << QStringList{"Font T"} << 2;
    QTest::newRow("renamed only") << "Font T" << "2024-06-01 12:00:00" << QStringList{"Font S"} << 1;
    QTest::newRow("server time older") << "Font S" << "2024-05-01 00:00:00" << QStringList{"Font S"} << 1;
}

void TestFontTask::staleAndRenamedFonts()
{
    QFETCH(QString, newName);
    QFETCH(QString, newTime);
    QFETCH(QStringList, folders);
    QFETCH(int, downloads);
    serveFont(fontRecord("107", "Font S", "2024-06-01 12:00:00", {{"Regular", "s1.ttf"}}));
    serveFile("s1.ttf", sansMono());
    TaskProbe first;
    QVERIFY(fetch("107", first));
    QVERIFY(first.succeeded());

    // Without this the second task could be answered from the table, and the time on disk would
    // not be compared at all.
    Common::Instance()->setSystemFontData({});
    serveFont(fontRecord("107", newName, newTime, {{"Regular", "s2.ttf"}}));
    // The new file is of another family than the first, so the family in the event tells which
    // file was loaded: two downloads must give the serif font, one the monospaced font.
    serveFile("s2.ttf", serif());
    TaskProbe second;
    QVERIFY(fetch("107", second));
    QCOMPARE(second.events, (QStringList{"font", "material", "success"}));
    QCOMPARE(second.fonts.value(0).fontName, newName);
    QCOMPARE(storageRequests(), downloads);
    QCOMPARE(folderNames(KLFontCache::rootPath()), folders);
    const QString expectedFamily = downloads == 2 ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans Mono");
    QCOMPARE(second.fonts.value(0).families, QStringList{expectedFamily});
    const QSettings list(KLFontCache::rootPath() + QLatin1Char('/') + folders.first() + QStringLiteral("/fontList.ini"),
                         QSettings::IniFormat);
    // The stored time must move on only together with a new download; otherwise the list would
    // claim a newer file than the folder holds.
    QCOMPARE(list.value("fontUpdateTime").toString(),
             downloads == 2 ? newTime : QStringLiteral("2024-06-01 12:00:00"));
}

void TestFontTask::brokenCurrentFolderIsDeletedForTheNextRequest()
{
    // Id and time match the server's record, so the folder counts as current and the task tries
    // its file without downloading. The bytes are no font, the load fails, and the folder has to
    // go: if it stayed, later requests would take it as current and fail in the same way.
    const QString folder = makeFontFolder(QStringLiteral("Broken"), QStringLiteral("108"), QStringLiteral("2024-06-01 12:00:00"));
    writeCacheFile(folder, QStringLiteral("Regular_1"), QByteArray("not a font"));
    serveFont(fontRecord("108", "Broken", "2024-06-01 12:00:00", {{"Regular", "br.ttf"}}));
    serveFile("br.ttf", sansRegular());

    TaskProbe first;
    QVERIFY(fetch("108", first));
    QCOMPARE(first.events, QStringList{QStringLiteral("fail:108")});
    QCOMPARE(storageRequests(), 0);
    QVERIFY(!QFileInfo::exists(folder));

    TaskProbe second;
    QVERIFY(fetch("108", second));
    QVERIFY(second.succeeded());
    QCOMPARE(storageRequests(), 1);
    QCOMPARE(fileNames(folder), (QStringList{"Regular_1", "fontList.ini"}));
}

void TestFontTask::tokenFollowsTheMode_data()
{
    QTest::addColumn<bool>("designTool");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("signed in") << false << QByteArray("token-abc");
    QTest::newRow("design tool") << true << QByteArray();
}

void TestFontTask::tokenFollowsTheMode()
{
    QFETCH(bool, designTool);
    QFETCH(QByteArray, token);
    KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), designTool);
    // A refusal ends the task after the query, which is enough here because just the header of
    // that first request is checked.
    m_server->setJsonReply("POST", kQueryPath, QJsonObject{{"ok", false}, {"code", 1}});
    TaskProbe probe;
    QVERIFY(fetch("109", probe));
    QCOMPARE(m_server->requests().value(0).header("x-access-token"), token);
}

// The second task waits for the first and finds the font it registered; it
// never loads the half-made folder of the first.
void TestFontTask::sameFontTwiceAtOnceDownloadsOnce()
{
    serveFont(fontRecord("110", "Twice", "2024-06-01 12:00:00", {{"Regular", "t.ttf"}}));
    // The 400 ms delay holds one task in its download while the other starts, so the two really
    // overlap.
    serveFile("t.ttf", sansRegular(), 400);
    TaskProbe first;
    TaskProbe second;
    auto* a = new KLLoadFontTask;
    auto* b = new KLLoadFontTask;
    a->setFontId(QStringLiteral("110"));
    b->setFontId(QStringLiteral("110"));
    first.watch(a);
    second.watch(b);
    QThread* threadA = KLLoadFontTask::moveToOwnThread(a);
    QThread* threadB = KLLoadFontTask::moveToOwnThread(b);
    // A queued call runs on the thread the receiver lives on, so each task works on its own
    // thread. Either may get ahead of the other; the checks below are the same for both.
    QMetaObject::invokeMethod(a, &KLLoadFontTask::runTask, Qt::QueuedConnection);
    QMetaObject::invokeMethod(b, &KLLoadFontTask::runTask, Qt::QueuedConnection);
    // qWaitFor() goes on processing events while it waits, so signals queued to this thread still
    // arrive.
    QVERIFY(QTest::qWaitFor([&] { return first.finalCount() && second.finalCount(); }, 20000));
    QVERIFY(KLLoadFontTask::finishThread(threadA));
    QVERIFY(KLLoadFontTask::finishThread(threadB));

    QCOMPARE(first.events, (QStringList{"font", "material", "success"}));
    QCOMPARE(second.events, (QStringList{"font", "material", "success"}));
    QCOMPARE(storageRequests(), 1);
    QCOMPARE(first.fonts.value(0).fontId, second.fonts.value(0).fontId);
    QCOMPARE(fileNames(KLFontCache::rootPath() + QStringLiteral("/Twice")), (QStringList{"Regular_1", "fontList.ini"}));
}

// Two creators load one cached font at once: the second waits for the first
// and answers with the record it registered instead of adding the font to
// the font database a second time.
void TestFontTask::sameCachedFontLoadedTwiceAtOnceRegistersOnce()
{
    const QByteArray bytes = serif();
    // Repeats the race four times, with ids 120 to 123 and a new folder each, so that no round can
    // be answered by what an earlier one registered.
    for (int round = 0; round < 4; ++round) {
        Common::Instance()->setSystemFontData({});
        const QString id = QString::number(120 + round);
        const QString name = QStringLiteral("Cached %1").arg(round);
        const QString folder = makeFontFolder(name, id, QStringLiteral("2024-06-01 12:00:00"));
        writeCacheFile(folder, QStringLiteral("Regular_1"), bytes);
        QVector<QSharedPointer<TaskProbe>> probes;
        QVector<KLLoadFontTask*> tasks;
        QVector<QThread*> threads;
        for (int i = 0; i < 2; ++i) {
            auto* task = new KLLoadFontTask;
            // These tasks start at onLoadFont() instead of runTask(), and no query reply is
            // scripted. What they need is set beforehand; the path of the cached folder is passed
            // through setLoadStyle().
            task->setTaskType(true);
            task->setFontId(id);
            task->setFontName(name);
            task->setLoadStyle(folder);
            task->setFontStyleName(QStringLiteral("Regular"));
            probes << QSharedPointer<TaskProbe>::create();
            probes.last()->watch(task);
            tasks << task;
            threads << KLLoadFontTask::moveToOwnThread(task);
        }
        // Started after both threads have been set up, so that the two calls fall as close
        // together as possible.
        for (KLLoadFontTask* task : tasks)
            QMetaObject::invokeMethod(task, &KLLoadFontTask::onLoadFont, Qt::QueuedConnection);
        QVERIFY(QTest::qWaitFor([&] { return probes.at(0)->finalCount() && probes.at(1)->finalCount(); }, 30000));
        for (QThread* thread : threads)
            QVERIFY(KLLoadFontTask::finishThread(thread));
        for (const auto& probe : probes) {
            QVERIFY2(probe->succeeded(), qPrintable(probe->events.join(' ')));
            QCOMPARE(probe->fonts.size(), 1);
        }
        const int appFontId = probes.at(0)->fonts.at(0).fontId;
        QVERIFY(appFontId >= 0);
        QCOMPARE(probes.at(1)->fonts.at(0).fontId, appFontId);
        QCOMPARE(Common::Instance()->getSystemFontData().value(id).appFontId, appFontId);
    }
}

// Creators that downloaded the bytes themselves, six at once: every font is
// stored, registered and recorded, none lost to another's table update.
void TestFontTask::severalFontsAtOnceAllRegister()
{
    // Two of the fonts appear twice under different ids. Equal bytes must still give one record
    // per id, so the table has to end with six entries.
    const QList<QByteArray> files{sansRegular(), sansBold(), serif(), sansMono(), sansRegular(), serif()};
    QVector<QSharedPointer<TaskProbe>> probes;
    QVector<QThread*> threads;
    for (int i = 0; i < files.size(); ++i) {
        auto* task = new KLLoadFontTask;
        task->setDisplayName(QStringLiteral("Font %1").arg(i));
        task->setFontId(QString::number(200 + i));
        task->setFontName(QStringLiteral("Font %1").arg(i));
        // Odd numbers are stored as Bold: i = 3 has id 203 and name "Font 3" and must leave the
        // file Bold_1 in its folder.
        task->setFontStyleName(i % 2 ? QStringLiteral("Bold") : QStringLiteral("Regular"));
        task->setFileData(files.at(i));
        task->setTaskFlag(true);
        probes << QSharedPointer<TaskProbe>::create();
        probes.last()->watch(task);
        threads << KLLoadFontTask::moveToOwnThread(task);
        QMetaObject::invokeMethod(task, &KLLoadFontTask::onLoadFont, Qt::QueuedConnection);
    }
    QVERIFY(QTest::qWaitFor([&] {
        for (const auto& probe : probes) {
            if (!probe->finalCount())
                return false;
        }
        return true;
    }, 30000));
    for (QThread* thread : threads)
        QVERIFY(KLLoadFontTask::finishThread(thread));

    const QHash<QString, FONT_INFO> fonts = Common::Instance()->getSystemFontData();
    QCOMPARE(fonts.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        QCOMPARE(probes.at(i)->events, (QStringList{"font", "material", "success"}));
        // Fonts handed over as bytes are reported as changed, unlike one that the task found
        // through its own query.
        QVERIFY(probes.at(i)->fonts.value(0).changed);
        QCOMPARE(fonts.value(QString::number(200 + i)).appFontId, probes.at(i)->fonts.value(0).fontId);
        const QString cacheFile = i % 2 ? QStringLiteral("Bold_1") : QStringLiteral("Regular_1");
        // The folder holds the font file alone: this way of loading writes no fontList.ini.
        QCOMPARE(fileNames(KLFontCache::rootPath() + QStringLiteral("/Font %1").arg(i)), QStringList{cacheFile});
    }
}

void TestFontTask::finishingWaitsOnlySoLong()
{
    std::mutex busy;
    // Taken before the thread starts, so the thread is sure to block on the mutex and cannot end
    // within the 100 ms allowed below.
    std::unique_lock<std::mutex> hold(busy);
    QThread* thread = QThread::create([&busy] { std::lock_guard<std::mutex> wait(busy); });
    QPointer<QThread> guard(thread);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    QVERIFY(!KLLoadFontTask::finishThread(thread, 100));
    // Giving up must leave the thread object alive, since destroying a QThread that still runs
    // aborts the program.
    QVERIFY(guard);
    hold.unlock();
    // Once the mutex is free the thread ends, finished() leads to deleteLater(), and the event
    // loop run by QTRY_VERIFY carries out the deletion, which clears the guard.
    QTRY_VERIFY(guard.isNull());
    // A null thread counts as already finished, so callers need not test for one.
    QVERIFY(KLLoadFontTask::finishThread(nullptr));
}

FERROW_TEST_MAIN(TestFontTask)
#include "tst_fonttask.moc"
