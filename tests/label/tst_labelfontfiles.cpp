/*
 * Drives FontFileService through its static helpers and its ensureFont call, with a local
 * HttpTestServer standing in for both the storage host and the support API. The service looks for
 * a key among the fonts it has registered, then in the cache folder, then in storage, and last at
 * the support API, and answers with fontReady or fontFailed. The tests tell these sources apart by
 * counting server requests and by whether a signal has already come when ensureFont returns. Cache
 * folder, host settings and server are shared state, so init sets them up again before each test.
 */
#include "testmain.h"

#include "fileutil.h"
#include "fontfileservice.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klfontcache.h"
#include "logcapture.h"
#include "zipfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

using Kalvo::KLConfigManager;

namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const QString kFailedText = QString::fromUtf8("加载失败，请稍后重试");
const QString kNetworkText = QString::fromUtf8("网络异常，请检查网络设置");

// Gives an empty array when the font can't be opened. initTestCase turns that into a failure, so
// the tests need no check of their own.
QByteArray fontBytes()
{
    QFile file(QString::fromLatin1(kFontPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the name expected for a key whose last step can't serve as a file name: 32 hex digits
// from the whole key in UTF-8, plus ".ttf" whatever the key ends in.
QString md5Name(const QString& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex()) + ".ttf";
}

// Creates the parent folders first, because QFile::open doesn't. A failed QVERIFY in here marks
// the test as failed but returns from this helper alone.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes are flushed and the file is closed when the QFile goes out of scope, so a caller
    // can read the file back right after the call.
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Percent-encodes the key as one query value, slash included: "k/P.ttf" becomes
// "fileKey=k%2FP.ttf".
QString supportPath(const QString& key)
{
    return "/support/file/downLoad?fileKey=" + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

}

// The label editor's cloud font files: cache, downloads, payloads, registration.
class TestLabelFontFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test and each data row. A
    // slot named like a test plus _data supplies that test's rows.
    void initTestCase();
    void init();
    void cleanup();

    void namesCacheFiles_data();
    void namesCacheFiles();
    void keysWithTheSameNameShareACacheFile();
    void neverUsesAFontFolderAsCacheFile();
    void judgesPayloads_data();
    void judgesPayloads();
    void readsJsonErrors_data();
    void readsJsonErrors();
    void readsSupportPayloads();

    void downloadsAFolderKeyFromTheServer();
    void readsAFolderKeyFromAStorageFolder();
    void answersARegisteredKeyAtOnce();
    void usesTheCacheWithoutTheNetwork();
    void downloadsAgainOverASmallCacheFile();
    void sendsOneRequestPerKeyInFlight();
    void fallsBackToTheSupportApi_data();
    void fallsBackToTheSupportApi();
    void givesUpOnASilentSupportApi();
    void registersAFontFromAZip();
    void refusesCraftedZips_data();
    void refusesCraftedZips();
    void extractsOnlySafeFontEntries();
    void refusesAnEmptyKey();
    void leavesTheDesignCacheAsItWas();

private:
    QByteArray m_font;
    // A new server for each test or data row, so requests() starts empty and the counts need no
    // baseline.
    HttpTestServer* m_server = nullptr;
};

void TestLabelFontFiles::initTestCase()
{
    m_font = fontBytes();
    // A failure here keeps Qt Test from running the other slots. Without the font they would
    // compare empty arrays with each other and could pass for the wrong reason.
    QVERIFY(m_font.size() > 1000);
}

// The server must listen before baseUrl() is read for the hosts. Storage gets the extra "/cos"
// step, so one server can tell storage requests from support API requests by their path.
void TestLabelFontFiles::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    KLConfigManager::instance()->setHost("api", m_server->baseUrl());
    KLConfigManager::instance()->setHost("storage", m_server->baseUrl() + "/cos");
    // Fonts cached by an earlier test would otherwise answer a key from disk, and the request
    // counts would no longer hold.
    QDir(FontFileService::cacheDir()).removeRecursively();
}

void TestLabelFontFiles::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

// The last step of the key names the file. A backslash doesn't count as a separator and turns into
// an underscore. Where the last step is empty, "." or "..", the name is the MD5 of the whole key,
// so "fonts/.." can't lead out of the cache folder.
void TestLabelFontFiles::namesCacheFiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("last step") << "fonts/2024/Sample.ttf" << "Sample.ttf";
    QTest::newRow("plain") << "Sample.otf" << "Sample.otf";
    QTest::newRow("trailing slash") << "fonts/" << md5Name("fonts/");
    QTest::newRow("backslash") << "a\\b.ttf" << "a_b.ttf";
    QTest::newRow("parent") << "fonts/.." << md5Name("fonts/..");
    QTest::newRow("dot") << "." << md5Name(".");
    QTest::newRow("empty") << "" << md5Name("");
}

void TestLabelFontFiles::namesCacheFiles()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    const QString path = FontFileService::cacheFilePath(key);
    QCOMPARE(QFileInfo(path).fileName(), name);
    // Compares the folder as well, since a file name alone wouldn't show a key that ends up in a
    // subfolder or above the root.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(KLFontCache::rootPath()).absoluteFilePath());
}

// The folders of a key don't enter the name: "a/x.ttf" and "b/c/x.ttf" both give "x.ttf". Keys
// therefore need distinct last steps to have cache files of their own.
void TestLabelFontFiles::keysWithTheSameNameShareACacheFile()
{
    QCOMPARE(FontFileService::cacheFilePath("a/x.ttf"), FontFileService::cacheFilePath("b/c/x.ttf"));
}

void TestLabelFontFiles::neverUsesAFontFolderAsCacheFile()
{
    // A design-cache font folder named like the key's last step.
    const QString folder = KLFontCache::rootPath() + "/Sample";
    // The folder has to exist before cacheFilePath is called, because the answer depends on what
    // is on disk. With a folder of that name in the way, the key falls back to its MD5 name.
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(QFileInfo(FontFileService::cacheFilePath("k/Sample")).fileName(), md5Name("k/Sample"));
}

// A font payload needs a known signature and at least 64 bytes: 4 signature bytes plus 60 of
// padding pass, 4 plus 59 don't. A zip counts as a font payload too, since it may hold a font.
// JSON is judged by its first character that isn't blank, so a brace followed by padding is enough
// although it wouldn't parse.
void TestLabelFontFiles::judgesPayloads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("zip");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("font");
    const QByteArray pad(60, 'x');
    // The length is given because the signature starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("truetype 64") << QByteArray("\x00\x01\x00\x00", 4) + pad << false << false << true;
    QTest::newRow("truetype 63") << QByteArray("\x00\x01\x00\x00", 4) + pad.left(59) << false << false << false;
    QTest::newRow("otto") << "OTTO" + pad << false << false << true;
    QTest::newRow("woff2") << "wOF2" + pad << false << false << true;
    QTest::newRow("zip") << "PK\x03\x04" + pad << true << false << true;
    QTest::newRow("empty zip") << QByteArray("PK\x05\x06", 4) + pad << true << false << true;
    QTest::newRow("not a zip") << QByteArray("PK\x01\x02", 4) + pad << false << false << false;
    QTest::newRow("blank then brace") << " \n\t{" + pad << false << true << false;
    QTest::newRow("only blanks") << QByteArray(80, ' ') << false << false << false;
    QTest::newRow("html") << "<html>" + pad << false << false << false;
    QTest::newRow("empty") << QByteArray() << false << false << false;
}

void TestLabelFontFiles::judgesPayloads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, zip);
    QFETCH(bool, json);
    QFETCH(bool, font);
    QCOMPARE(FontFileService::isZipPayload(bytes), zip);
    QCOMPARE(FontFileService::looksLikeJson(bytes), json);
    QCOMPARE(FontFileService::isFontPayload(bytes), font);
}

// A "msg" wins over a "code", and a "code" that is present wins over the general text. A code sent
// as text is reported as 0, not as 500. Valid JSON that isn't an object, such as "[]", reads as
// invalid.
void TestLabelFontFiles::readsJsonErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("msg") << QByteArray(R"({"ok":false,"msg":"gone","code":4})") << "gone";
    QTest::newRow("code") << QByteArray(R"({"ok":false,"code":500})") << "server code=500";
    QTest::newRow("code as text") << QByteArray(R"({"code":"500"})") << "server code=0";
    QTest::newRow("neither") << QByteArray(R"({"ok":true})") << "json response is not a font";
    QTest::newRow("not json") << QByteArray("{oops") << "invalid json response";
    QTest::newRow("array") << QByteArray("[]") << "invalid json response";
}

void TestLabelFontFiles::readsJsonErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(FontFileService::jsonErrorText(bytes), text);
}

// The font comes back only when "ok" is true and "data" is a string that yields a font. A missing
// "ok" counts as false. Each other case gives an empty array, so callers can test for isEmpty().
void TestLabelFontFiles::readsSupportPayloads()
{
    const QByteArray base64 = m_font.toBase64();
    auto reply = [](const QJsonObject& o) { return QJsonDocument(o).toJson(); };
    QCOMPARE(FontFileService::extractSupportPayload(reply({{"ok", true}, {"data", QString::fromLatin1(base64)}})), m_font);
    QVERIFY(FontFileService::extractSupportPayload(reply({{"ok", false}, {"data", QString::fromLatin1(base64)}})).isEmpty());
    QVERIFY(FontFileService::extractSupportPayload(reply({{"data", QString::fromLatin1(base64)}})).isEmpty());
    QVERIFY(FontFileService::extractSupportPayload(reply({{"ok", true}, {"data", 5}})).isEmpty());
    QVERIFY(FontFileService::extractSupportPayload(reply({{"ok", true}, {"data", "bm90IGEgZm9udA=="}})).isEmpty());
}

void TestLabelFontFiles::downloadsAFolderKeyFromTheServer()
{
    // The reply is registered under the decoded path, while requests() records the path as sent,
    // with the space as %20 and the slashes kept. The fourth value of Reply is the delay in
    // milliseconds, here none.
    m_server->setReply("GET", "/cos/fonts/2024/My Font.ttf", HttpTestServer::Reply{200, m_font, {}, 0, false});
    FontFileService service;
    // The spy must exist before ensureFont is called, since it records nothing emitted earlier and
    // some answers come inside the call. fontReady carries the key, the family name found in the
    // font, and the display name.
    QSignalSpy ready(&service, &FontFileService::fontReady);
    service.ensureFont("fonts/2024/My Font.ttf", "Display");
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.first().at(0).toString(), QStringLiteral("fonts/2024/My Font.ttf"));
    QCOMPARE(ready.first().at(1).toString(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(ready.first().at(2).toString(), QStringLiteral("Display"));
    QCOMPARE(m_server->requests().first().path, QStringLiteral("/cos/fonts/2024/My%20Font.ttf"));
    QCOMPARE(readFile(FontFileService::cacheFilePath("fonts/2024/My Font.ttf")), m_font);
}

void TestLabelFontFiles::readsAFolderKeyFromAStorageFolder()
{
    QTemporaryDir storage;
    writeFile(storage.path() + "/fonts/a/F.ttf", m_font);
    // The storage host may also be a local folder, in which case the key is a path below it. The
    // next init puts the server address back.
    KLConfigManager::instance()->setHost("storage", storage.path());
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    service.ensureFont("fonts/a/F.ttf", QString());
    QVERIFY(ready.wait(10000));
    // With no display name given, the family name from the font takes its place.
    QCOMPARE(ready.first().at(2).toString(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(m_server->requests().size(), 0);
}

void TestLabelFontFiles::answersARegisteredKeyAtOnce()
{
    m_server->setReply("GET", "/cos/k/F.ttf", HttpTestServer::Reply{200, m_font, {}, 0, false});
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    service.ensureFont("k/F.ttf", "First");
    QVERIFY(ready.wait(10000));
    // With the cache file gone, the next answers can come only from what the service remembers or
    // from another request, and the final count rules out the request.
    QFile::remove(FontFileService::cacheFilePath("k/F.ttf"));

    service.ensureFont("k/F.ttf", QString());
    // No wait before this check: a registered key is answered inside ensureFont. An empty display
    // name brings back the one remembered from the first call, and a new one is used as given.
    QCOMPARE(ready.count(), 2);
    QCOMPARE(ready.at(1).at(2).toString(), QStringLiteral("First"));
    service.ensureFont("k/F.ttf", "Second");
    QCOMPARE(ready.count(), 3);
    QCOMPARE(ready.at(2).at(2).toString(), QStringLiteral("Second"));
    QCOMPARE(m_server->requests().size(), 1);
}

void TestLabelFontFiles::usesTheCacheWithoutTheNetwork()
{
    writeFile(FontFileService::cacheFilePath("k/C.ttf"), m_font);
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    service.ensureFont("k/C.ttf", QString());
    // The count is checked without running the event loop, so a cached font has to be registered
    // and reported before ensureFont returns.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(1).toString(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(m_server->requests().size(), 0);
}

void TestLabelFontFiles::downloadsAgainOverASmallCacheFile()
{
    const QString path = FontFileService::cacheFilePath("k/S.ttf");
    // 64 bytes are enough for isFontPayload, as the "truetype 64" row shows, so passing that check
    // doesn't make a cache file usable.
    writeFile(path, m_font.left(64));
    m_server->setReply("GET", "/cos/k/S.ttf", HttpTestServer::Reply{200, m_font, {}, 0, false});
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    service.ensureFont("k/S.ttf", QString());
    // The cut file must give no answer inside the call. The service then goes to storage and
    // replaces the file with the whole font.
    QCOMPARE(ready.count(), 0);
    QVERIFY(ready.wait(10000));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(readFile(path), m_font);
}

void TestLabelFontFiles::sendsOneRequestPerKeyInFlight()
{
    // The 300 ms delay keeps the first download open while the second call for the same key comes
    // in.
    HttpTestServer::Reply slow{200, m_font, {}, 300, false};
    m_server->setReply("GET", "/cos/k/D.ttf", slow);
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    service.ensureFont("k/D.ttf", "A");
    service.ensureFont("k/D.ttf", "B");
    QVERIFY(ready.wait(10000));
    // Waits on after the first signal, so that a second one caused by the second call would still
    // be counted.
    QTest::qWait(400);
    QCOMPARE(ready.count() + failed.count(), 1);
    QCOMPARE(m_server->requests().size(), 1);
}

// An empty error marks a row that should succeed, and an empty detail skips the log check. Storage
// replies with status 200 in each row, so it is the body that sends the service on to the support
// API. That API may answer with base64 in JSON or with the raw font. "<html></html>" has 13 bytes,
// the number expected in the log.
void TestLabelFontFiles::fallsBackToTheSupportApi_data()
{
    QTest::addColumn<QByteArray>("storageBody");
    QTest::addColumn<int>("supportStatus");
    QTest::addColumn<QByteArray>("supportBody");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("detail");
    const QByteArray base64 = QJsonDocument(QJsonObject{{"ok", true},
        {"data", QString::fromLatin1(fontBytes().toBase64())}}).toJson();
    QTest::newRow("base64 font") << QByteArray("{\"ok\":false}") << 200 << base64 << QString() << QString();
    QTest::newRow("raw font") << QByteArray() << 200 << fontBytes() << QString() << QString();
    QTest::newRow("server code") << QByteArray() << 200 << QByteArray(R"({"ok":false,"code":500})")
                                 << kFailedText << "server code=500";
    QTest::newRow("other bytes") << QByteArray() << 200 << QByteArray("<html></html>")
                                 << kFailedText << "unrecognized payload (13 bytes)";
    // An HTTP error gives the network text, while a 200 reply without a usable font gives the
    // general failure text.
    QTest::newRow("http error") << QByteArray() << 502 << QByteArray("bad gateway") << kNetworkText << QString();
}

void TestLabelFontFiles::fallsBackToTheSupportApi()
{
    QFETCH(QByteArray, storageBody);
    QFETCH(int, supportStatus);
    QFETCH(QByteArray, supportBody);
    QFETCH(QString, error);
    QFETCH(QString, detail);
    m_server->setReply("GET", "/cos/k/P.ttf", HttpTestServer::Reply{200, storageBody, {}, 0, false});
    m_server->setReply("GET", "/support/file/downLoad", HttpTestServer::Reply{supportStatus, supportBody, {}, 0, false});
    LogCapture log;
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    service.ensureFont("k/P.ttf", QString());
    // Waits for either signal because a row may end in success or failure. The sum must be exactly
    // 1, so a key that reported both would fail.
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() + failed.count() == 1, 10000);
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_server->requests().at(1).path, supportPath("k/P.ttf"));
    if (error.isEmpty()) {
        QCOMPARE(ready.count(), 1);
        QCOMPARE(readFile(FontFileService::cacheFilePath("k/P.ttf")), fontBytes());
    } else {
        // The signal carries the text meant for the user. The technical detail goes to the log,
        // which LogCapture has to be collecting before the call.
        QCOMPARE(failed.first().at(1).toString(), error);
        if (!detail.isEmpty())
            QVERIFY2(log.contains(detail), qPrintable(log.lines().join('\n')));
        // Refused bytes must not stay in the cache, where the next call for the key would find
        // them.
        QVERIFY(!QFile::exists(FontFileService::cacheFilePath("k/P.ttf")));
    }
}

void TestLabelFontFiles::givesUpOnASilentSupportApi()
{
    m_server->setReply("GET", "/cos/k/T.ttf", HttpTestServer::Reply{404, "", {}, 0, false});
    // The reply would take 20 seconds, longer than the 10 seconds the spy waits, so a failure seen
    // in time can only come from the 300 ms limit. That limit is set before the call that uses it.
    m_server->setReply("GET", "/support/file/downLoad", HttpTestServer::Reply{200, fontBytes(), {}, 20000, false});
    FontFileService service;
    service.setSupportTimeoutMs(300);
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    QElapsedTimer timer;
    timer.start();
    service.ensureFont("k/T.ttf", QString());
    QVERIFY(failed.wait(10000));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(failed.first().at(1).toString(), kFailedText);
}

void TestLabelFontFiles::registersAFontFromAZip()
{
    // The font sits in a subfolder, behind another file and with its suffix in capitals, so the
    // search can't depend on the first entry, the top level or the letter case.
    const QByteArray zip = makeZip({{"readme.txt", "hello"}, {"fonts/Z.TTF", m_font}});
    m_server->setReply("GET", "/cos/k/Z.zip", HttpTestServer::Reply{200, zip, {}, 0, false});
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    service.ensureFont("k/Z.zip", QString());
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.first().at(1).toString(), QStringLiteral("DejaVu Sans Mono"));
    // The cache keeps the font itself, so the next run registers it from disk.
    QCOMPARE(readFile(FontFileService::cacheFilePath("k/Z.zip")), m_font);
    // Archives are unpacked in folders named zip_* inside the cache root, and these must be gone
    // once the font is registered.
    const QStringList left = QDir(KLFontCache::rootPath()).entryList({"zip_*"}, QDir::Dirs);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));

    // A second service has no registered keys, so its answer inside the call must come from the
    // cache file. The request count stays at 1.
    FontFileService nextRun;
    QSignalSpy again(&nextRun, &FontFileService::fontReady);
    nextRun.ensureFont("k/Z.zip", QString());
    QCOMPARE(again.count(), 1);
    QCOMPARE(m_server->requests().size(), 1);
}

// The rows with a bad path or suffix carry a real font, so the entry name alone must be the reason
// for refusal. The fake font is 100 bytes long, which rules out the length as its reason.
void TestLabelFontFiles::refusesCraftedZips_data()
{
    QTest::addColumn<QByteArray>("zip");
    const QByteArray font = fontBytes();
    QTest::newRow("empty archive") << makeZip({});
    QTest::newRow("parent step") << makeZip({{"../escape.ttf", font}});
    QTest::newRow("absolute") << makeZip({{"/tmp/escape.ttf", font}});
    QTest::newRow("drive") << makeZip({{"C:/escape.ttf", font}});
    QTest::newRow("backslash parent") << makeZip({{"..\\escape.ttf", font}});
    QTest::newRow("no font suffix") << makeZip({{"font.exe", font}});
    QTest::newRow("not a font") << makeZip({{"fake.ttf", QByteArray(100, 'x')}});
    // One byte more than the largest entry the service accepts.
    QTest::newRow("over the entry cap")
        << makeZip({{"big.ttf", QByteArray(int(FontFileService::kMaxZipEntryBytes) + 1, '\0')}});
    QByteArray truncated = makeZip({{"a.ttf", font}});
    // A zip keeps its central directory at the end, so half an archive has lost it.
    truncated.truncate(truncated.size() / 2);
    QTest::newRow("truncated") << truncated;
}

void TestLabelFontFiles::refusesCraftedZips()
{
    QFETCH(QByteArray, zip);
    m_server->setReply("GET", "/cos/k/bad.zip", HttpTestServer::Reply{200, zip, {}, 0, false});
    // After the bad zip the service asks the support API, so that has to fail too before
    // fontFailed can come.
    m_server->setReply("GET", "/support/file/downLoad", HttpTestServer::Reply{200, "{\"ok\":false}", {}, 0, false});
    // The parent of the cache root. Archives are unpacked one level below the root, so a "../"
    // entry would land in the root and one more step up would land here. Both places are checked.
    const QString outside = QFileInfo(KLFontCache::rootPath()).absolutePath();
    FontFileService service;
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    service.ensureFont("k/bad.zip", QString());
    QVERIFY(failed.wait(20000));
    QCOMPARE(failed.first().at(1).toString(), kFailedText);
    QVERIFY(!QFile::exists(outside + "/escape.ttf"));
    QVERIFY(!QFile::exists(KLFontCache::rootPath() + "/escape.ttf"));
    QVERIFY(!QFile::exists("/tmp/escape.ttf"));
    QVERIFY(!QFile::exists(FontFileService::cacheFilePath("k/bad.zip")));
    QVERIFY(QDir(KLFontCache::rootPath()).entryList({"zip_*"}, QDir::Dirs).isEmpty());
}

void TestLabelFontFiles::extractsOnlySafeFontEntries()
{
    QTemporaryDir dir;
    const QString zipPath = dir.path() + "/a.zip";
    // Entries that are absolute, that climb out of the target or that have another suffix are
    // skipped, and the call still succeeds. "in/../../up2.ttf" goes down one step and up two, so
    // it would end above the target. "sub\win.otf" is unpacked as "sub/win.otf".
    writeFile(zipPath, makeZip({{"../up.ttf", "x"}, {"in/../../up2.ttf", "x"}, {"/abs.ttf", "x"},
                                {"sub/ok.ttf", "font"}, {"note.txt", "text"}, {"sub\\win.otf", "w"}}));
    // The target lies two levels below the temporary folder, so an entry that climbed one or two
    // steps would still show up in the listing.
    const QString target = dir.path() + "/t/out";
    FileUtil::ZipLimits limits;
    limits.suffixes = QStringList{".ttf", ".otf"};
    QVERIFY(FileUtil::decompressZipFile(zipPath, target, limits));
    QStringList files;
    FileUtil::getDirFilePathList(dir.path(), files);
    for (QString& f : files)
        f = QDir(dir.path()).relativeFilePath(f);
    QCOMPARE(files, (QStringList{"a.zip", "t/out/sub/ok.ttf", "t/out/sub/win.otf"}));

    // "font" alone is 4 bytes, above the cap of 3. Unlike an unsafe name, going over the total
    // makes the whole call fail.
    limits.maxTotalBytes = 3;
    QVERIFY(!FileUtil::decompressZipFile(zipPath, dir.path() + "/t/capped", limits));
}

void TestLabelFontFiles::refusesAnEmptyKey()
{
    FontFileService service;
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    service.ensureFont(QString(), "A");
    // Checked without waiting: the refusal comes inside the call, and no request goes out.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(1).toString(), kFailedText);
    QCOMPARE(m_server->requests().size(), 0);
}

void TestLabelFontFiles::leavesTheDesignCacheAsItWas()
{
    // A design-editor font folder whose name a key's last step gives.
    const QString folder = KLFontCache::rootPath() + "/Shared";
    writeFile(folder + "/fontList.ini", "[font]\nid=1\n");
    writeFile(folder + "/Regular_1", "cipher");
    // These 64 bytes pass as an empty zip, so the service gets as far as unpacking beside the
    // existing folder before it gives up.
    m_server->setReply("GET", "/cos/k/Shared", HttpTestServer::Reply{200, "PK\x05\x06" + QByteArray(60, '\0'), {}, 0, false});
    m_server->setReply("GET", "/support/file/downLoad", HttpTestServer::Reply{200, "{\"ok\":false}", {}, 0, false});
    FontFileService service;
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    service.ensureFont("k/Shared", QString());
    QVERIFY(failed.wait(10000));
    QCOMPARE(readFile(folder + "/fontList.ini"), QByteArray("[font]\nid=1\n"));
    QCOMPARE(readFile(folder + "/Regular_1"), QByteArray("cipher"));
    // The file count catches anything added to the folder, which the two content checks would
    // miss.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, below the
// class.
FERROW_TEST_MAIN(TestLabelFontFiles)
#include "tst_labelfontfiles.moc"
