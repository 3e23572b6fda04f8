/*
 * Drives KLHttp against small local servers and compares two views of each exchange: the signals a
 * caller receives, and the requests the server recorded. initTestCase() starts the servers, makes
 * m_server the "api" host and lays down the shared replies; init() empties the recorded requests
 * before each test and row. Outcomes arrive through the event loop, so tests wait for them with
 * QTRY macros, usually on the sum of the success and error signals. Host settings are shared by
 * the whole process, so a role lent to m_other is taken back within the test. The body reader, the
 * token announcement and the request cipher are tested without the servers.
 */
#include "testmain.h"

#include "encrypt.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "klhelper.h"
#include "klhttp.h"
#include "klhttpreader.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QFile>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent>
#include <memory>
#include <vector>

using Kalvo::KLConfigManager;

namespace {

// Padding fills the text up to whole 16-byte blocks, so its length is free. The Base64 form lets
// the cipher stand in a JSON string, as the data field of a reply needs.
QByteArray encipher(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, key, iv).toBase64();
}

// Carries what the worker saw back to the test by value, since the request and its loop end with
// the worker's function. A request that ends in an error leaves ok false.
struct WorkerResult
{
    bool ok = false;
    QByteArray data;
    bool onWorkerThread = false;
};

}

// One object serves all tests and rows, so the servers, their replies and the temporary folder
// live through the whole run.
class TestHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void answersEachRequestWithExactlyOneSignal_data();
    void answersEachRequestWithExactlyOneSignal();
    void tellsItsErrorHandlersWhatTheServerRefusedWith_data();
    void tellsItsErrorHandlersWhatTheServerRefusedWith();
    void passesEncipheredReplyRawAndDecodesItsData();
    void decodesReplyData_data();
    void decodesReplyData();
    void sendsTokenOnlyToServiceHosts_data();
    void sendsTokenOnlyToServiceHosts();
    void sendsNoIdInClearOverTheNetwork();
    void keepsTokenOnlyOnSameOriginRedirects_data();
    void keepsTokenOnlyOnSameOriginRedirects();
    void decidesTokenDestinations_data();
    void decidesTokenDestinations();
    void asksForReloginWhenTokenIsRefused();
    void sendsFilesAsMultipartParts();
    void downloadsToFileOrReportsError_data();
    void downloadsToFileOrReportsError();
    void refusesRepliesPastTheirCap_data();
    void refusesRepliesPastTheirCap();
    void refusesAnAnnouncementPastTheDefaultCap();
    void endsEveryRequestRefusedWhileItStreams();
    void failsBodiesThatBreakTheirLength_data();
    void failsBodiesThatBreakTheirLength();
    void endsRequestsAtTheirDeadline_data();
    void endsRequestsAtTheirDeadline();
    void readsLargeRepliesOffTheCallingThread_data();
    void readsLargeRepliesOffTheCallingThread();
    void encodesQueryParameters();
    void deliversOnWorkerThreadWithLocalLoop();
    void announcesRenewedGlobalToken();
    void requestCipherRoundTrips();

private:
    HttpTestServer m_server;
    HttpTestServer m_other;     // a loopback host that is not configured
    // Removed with its contents when the test object goes. All tests store their downloads here,
    // so targets whose existence is checked need names that do not clash.
    QTemporaryDir m_files;
};

void TestHttp::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(m_other.listen());
    // From here on m_server is a service host, which is what entitles it to the token and the
    // device id in the tests below.
    KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());

    // Answers any method, so get, post and upload tests share it. The id 7 is what the success
    // checks look for.
    m_server.setJsonReply("*", "/ok", {{"ok", true}, {"code", 0}, {"data", QJsonObject{{"id", 7}}}});
    m_server.setJsonReply("GET", "/missing", {{"ok", false}}, 404);
    m_server.setJsonReply("POST", "/broken", {{"ok", false}}, 500);
    HttpTestServer::Reply cut;
    cut.body = QByteArray(4096, 'x');
    cut.closeMidBody = true;
    m_server.setReply("GET", "/cut", cut);
    HttpTestServer::Reply slow;
    slow.body = "{}";
    // Ten times the 300 ms time-out that the time-out row sets.
    slow.delayMs = 3000;
    m_server.setReply("GET", "/slow", slow);
    m_other.setJsonReply("*", "/ok", {{"ok", true}});

    HttpTestServer::Reply big;
    // Four times the cap of 1024 bytes that the cap tests set.
    big.body = QByteArray(4096, 'b');
    m_server.setReply("GET", "/big", big);
    // Same body without a length: the client can only notice the excess by counting what arrives.
    big.noLength = true;
    m_server.setReply("GET", "/bigStream", big);
    HttpTestServer::Reply exact;
    // Exactly the 1024 bytes of that cap, to show that the cap itself is still allowed.
    exact.body = QByteArray(1024, 'e');
    m_server.setReply("GET", "/exact", exact);
    // Announces a gigabyte, sends ten bytes and keeps the line open.
    HttpTestServer::Reply lying;
    lying.body = QByteArray(10, 'l');
    // 1,073,741,824 bytes. This has to stay above KLHttp::kDefaultMaxReplyBytes, because one test
    // relies on the default cap refusing it.
    lying.announcedLength = qint64(1) << 30;
    m_server.setReply("GET", "/lying", lying);
    // Past the default cap, with no length: only the stream itself can be refused.
    HttpTestServer::Reply huge;
    // 65,536 bytes past the default cap, so the value follows if the cap is changed.
    huge.fillBytes = KLHttp::kDefaultMaxReplyBytes + 64 * 1024;
    huge.noLength = true;
    m_server.setReply("GET", "/hugeStream", huge);
    // Announces 200,000 bytes, sends 100,000 and closes.
    HttpTestServer::Reply shortBody;
    shortBody.body = QByteArray(200000, 's');
    shortBody.closeMidBody = true;
    m_server.setReply("GET", "/short.bin", shortBody);
    // The same with a second, smaller length.
    shortBody.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("100000")));
    m_server.setReply("GET", "/twoLengths.bin", shortBody);
    // One byte every 100 ms: never stalls, never ends in time.
    HttpTestServer::Reply drip;
    // 200 bytes at 100 ms each take about 20 seconds, far past the deadlines set for it.
    drip.body = QByteArray(200, 'd');
    drip.dripMs = 100;
    m_server.setReply("GET", "/drip", drip);
    // 40 bytes at 20 ms each take about 800 ms: longer than the 300 ms deadline, shorter than that
    // deadline plus the time a slow file is granted.
    drip.body = QByteArray(40, 'd');
    drip.dripMs = 20;
    m_server.setReply("GET", "/dripFast", drip);
    // 2,000 bytes after half a second, all at once.
    HttpTestServer::Reply late;
    late.body = QByteArray(2000, 'w');
    late.delayMs = 500;
    m_server.setReply("GET", "/late", late);
}

void TestHttp::init()
{
    // Runs before each row as well, so the request counts start from zero every time; the replies
    // set up earlier stay.
    m_server.clearRequests();
    m_other.clearRequests();
}

void TestHttp::answersEachRequestWithExactlyOneSignal_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("succeeds");
    // How many requests reach m_server: none where the address is turned down before anything is
    // sent.
    QTest::addColumn<int>("serverRequests");

    const QString base = m_server.baseUrl();
    QTest::newRow("get success") << "get" << base + "/ok" << 0 << true << 1;
    QTest::newRow("post success") << "post" << base + "/ok" << 0 << true << 1;
    QTest::newRow("http 404") << "get" << base + "/missing" << 0 << false << 1;
    QTest::newRow("http 500") << "post" << base + "/broken" << 0 << false << 1;
    QTest::newRow("closed mid-body") << "get" << base + "/cut" << 0 << false << 1;
    QTest::newRow("time-out") << "get" << base + "/slow" << 300 << false << 1;
    // A path without scheme and host, as results when the host setting is empty.
    QTest::newRow("empty host") << "get" << "/user/getIPRegion" << 0 << false << 0;
    QTest::newRow("empty url") << "post" << "" << 0 << false << 0;
    // Must end in an error even where the named local file exists and can be read.
    QTest::newRow("not http") << "get" << "file:///etc/hostname" << 0 << false << 0;
}

void TestHttp::answersEachRequestWithExactlyOneSignal()
{
    QFETCH(QString, method);
    QFETCH(QString, url);
    QFETCH(int, timeoutMs);
    QFETCH(bool, succeeds);
    QFETCH(int, serverRequests);

    KLHttp http(nullptr, true);
    if (timeoutMs > 0)
        http.setHttpRequestTimeOut(timeoutMs);
    // The spies are attached before the request starts, so no signal can be missed.
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    QSignalSpy errors(&http, &KLHttp::signalHttpError);

    if (method == "get")
        http.get("HTTP_REQUEST_FIRST", url);
    else
        http.post("HTTP_REQUEST_FIRST", url, QJsonObject{{"name", "x"}});
    // Nothing is reported inside the call, not even a failure.
    QCOMPARE(results.count() + errors.count(), 0);
    // Waiting on the sum ends the wait for either outcome, and the next check then tells which one
    // it was.
    QTRY_COMPARE(results.count() + errors.count(), 1);
    QCOMPARE(results.count(), succeeds ? 1 : 0);
    if (succeeds) {
        QCOMPARE(results.at(0).at(0).toString(), QStringLiteral("HTTP_REQUEST_FIRST"));
        const QJsonObject reply = QJsonDocument::fromJson(results.at(0).at(1).toByteArray()).object();
        QCOMPARE(reply.value("data").toObject().value("id").toInt(), 7);
    } else {
        QVERIFY(!errors.at(0).at(0).toString().isEmpty());
    }

    // The same object carries a second request; the first one stays answered once.
    http.get("HTTP_REQUEST_SECOND", m_server.baseUrl() + "/ok");
    // Also catches a late second signal for the first request: the total would reach two too
    // early, and the last result would not carry the second code.
    QTRY_COMPARE(results.count() + errors.count(), 2);
    QCOMPARE(results.last().at(0).toString(), QStringLiteral("HTTP_REQUEST_SECOND"));
    // One more than the row's own count, for the second request: the 404 row expects 1 + 1 = 2,
    // the empty host row 0 + 1 = 1.
    QCOMPARE(m_server.requests().size(), serverRequests + 1);
}

void TestHttp::tellsItsErrorHandlersWhatTheServerRefusedWith_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("503 with a reason") << "/refused" << 503 << QByteArray(R"({"ok":false,"msg":"down"})");
    // A connection closed in mid-body counts as no answer, so the status is 0 and the part that
    // did arrive is not handed out.
    QTest::newRow("no answer") << "/cut" << 0 << QByteArray();
}

// The error handlers learn which request failed and, when the server
// answered, its status and body; after them nobody does.
void TestHttp::tellsItsErrorHandlersWhatTheServerRefusedWith()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    HttpTestServer::Reply refusal;
    refusal.status = 503;
    refusal.body = R"({"ok":false,"msg":"down"})";
    m_server.setReply("POST", "/refused", refusal);
    HttpTestServer::Reply cut;
    cut.body = QByteArray(4096, 'x');
    cut.closeMidBody = true;
    // The shared "/cut" reply is set for GET only; this test posts.
    m_server.setReply("POST", "/cut", cut);
    KLHttp http(nullptr, true);
    QString seenCode;
    // Starts at -1, so a handler that never ran is not mistaken for one that saw status 0.
    int seenStatus = -1;
    QByteArray seenBody;
    // The three values hold only while the handlers run, so they are copied here. The checks at
    // the end of the test show them cleared.
    connect(&http, &KLHttp::signalHttpError, this, [&](const QString&) {
        seenCode = http.lastErrorRequestCode();
        seenStatus = http.lastErrorStatus();
        seenBody = http.lastErrorBody();
    });
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    http.post("HTTP_REQUEST_REFUSED", m_server.baseUrl() + path, QJsonObject{{"name", "x"}});
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(seenCode, QStringLiteral("HTTP_REQUEST_REFUSED"));
    QCOMPARE(seenStatus, status);
    QCOMPARE(seenBody, body);
    QCOMPARE(http.lastErrorStatus(), 0);
    QVERIFY(http.lastErrorRequestCode().isEmpty());
}

void TestHttp::passesEncipheredReplyRawAndDecodesItsData()
{
    const QJsonArray topics{QJsonObject{{"id", 3}, {"libraryId", 11}}};
    const QByteArray cipher = encipher(QJsonDocument(topics).toJson(QJsonDocument::Compact),
                                       "m2dj8fkwoq5hzy&p", "5840396172048351");
    m_server.setJsonReply("POST", "/specialTopic/app/queryList",
                          {{"ok", true}, {"code", 0}, {"encrypt", true}, {"data", QString::fromLatin1(cipher)}});

    KLHttp http(nullptr, true);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    http.post("HTTP_REQUEST_SPECIAL_TOPIC_QUERY_LIST", m_server.baseUrl() + "/specialTopic/app/queryList", {});
    QTRY_COMPARE(results.count(), 1);

    const QJsonObject reply = QJsonDocument::fromJson(results.at(0).at(1).toByteArray()).object();
    // The signal hands over the reply as it came, still enciphered; decoding is a separate step
    // that the receiver takes with replyData().
    QCOMPARE(reply.value("data").toString(), QString::fromLatin1(cipher));
    QCOMPARE(KLHttp::replyData(reply), QJsonValue(topics));
    // An empty object is still sent as a JSON body and not as an empty one.
    QCOMPARE(m_server.requests().first().body, QByteArray("{}"));
}

void TestHttp::decodesReplyData_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QJsonValue>("expected");

    const QJsonObject record{{"id", "42"}, {"name", "Serif"}};
    const QByteArray plain = QJsonDocument(record).toJson(QJsonDocument::Compact);
    const QString cipher = QString::fromLatin1(encipher(plain, "m2dj8fkwoq5hzy&p", "5840396172048351"));
    // The same text under another key. Decoding it with the expected key yields no usable JSON,
    // and that must not surface as data.
    const QString otherKey = QString::fromLatin1(encipher(plain, "0123456789abcdef", "5840396172048351"));

    QTest::newRow("plain object") << QJsonObject{{"data", record}} << QJsonValue(record);
    QTest::newRow("encrypt false") << QJsonObject{{"encrypt", false}, {"data", record}} << QJsonValue(record);
    QTest::newRow("enciphered object") << QJsonObject{{"encrypt", true}, {"data", cipher}} << QJsonValue(record);
    QTest::newRow("other key") << QJsonObject{{"encrypt", true}, {"data", otherKey}} << QJsonValue(QJsonValue::Undefined);
    // "abc" decodes to two bytes, which is no whole 16-byte cipher block.
    QTest::newRow("not base64 cipher") << QJsonObject{{"encrypt", true}, {"data", "abc"}} << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("no data") << QJsonObject{{"encrypt", true}} << QJsonValue(QJsonValue::Undefined);
}

void TestHttp::decodesReplyData()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QJsonValue, expected);
    // Undefined marks data that could not be decoded or is missing, and differs from a JSON null
    // that the server sent.
    QCOMPARE(KLHttp::replyData(reply), expected);
}

void TestHttp::sendsTokenOnlyToServiceHosts_data()
{
    QTest::addColumn<bool>("configuredHost");
    // Lends m_other a configured role for one row; empty leaves it a foreign host.
    QTest::addColumn<QString>("otherRole");   // host setting that names the other server
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("viaGetImage");
    QTest::addColumn<bool>("tokenSent");
    QTest::addColumn<bool>("deviceIdSent");

    QTest::newRow("configured host") << true << "" << "tok-1f9a" << false << true << true;
    QTest::newRow("other host") << false << "" << "tok-1f9a" << false << false << false;
    // Without a token the header is left out altogether, while the device id still goes to a
    // service host.
    QTest::newRow("no token") << true << "" << "" << false << false << true;
    // getImage() leaves the token out even towards a service host, but sends the device id.
    QTest::newRow("image poll") << true << "" << "tok-1f9a" << true << false << true;
    // Being configured is not enough: the tracking, segmentation and storage roles get neither the
    // token nor the device id, whereas the admin role further down gets both.
    QTest::newRow("tracking host") << false << "tracking" << "tok-1f9a" << false << false << false;
    QTest::newRow("segmentation host") << false << "segmentation" << "tok-1f9a" << false << false << false;
    QTest::newRow("storage host") << false << "storage" << "tok-1f9a" << false << false << false;
    QTest::newRow("admin host") << false << "admin" << "tok-1f9a" << false << true << true;
}

void TestHttp::sendsTokenOnlyToServiceHosts()
{
    QFETCH(bool, configuredHost);
    QFETCH(QString, otherRole);
    QFETCH(QString, token);
    QFETCH(bool, viaGetImage);
    QFETCH(bool, tokenSent);
    QFETCH(bool, deviceIdSent);

    if (!otherRole.isEmpty())
        KLConfigManager::instance()->setHost(otherRole, m_other.baseUrl());
    HttpTestServer& target = configuredHost ? m_server : m_other;
    KLHttp http(nullptr, true);
    http.setLoginToken(token);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    if (viaGetImage)
        http.getImage("HTTP_REQUEST_IMAGE_AUTO_CUTOUT_DATA_QUERY", target.baseUrl() + "/ok");
    else
        http.get("HTTP_REQUEST_USER_GET_INFO", target.baseUrl() + "/ok");
    QTRY_COMPARE(results.count(), 1);
    // Taken back before the header checks, since a failed check returns at once and m_other has to
    // be a foreign host again for the following tests.
    if (!otherRole.isEmpty())
        KLConfigManager::instance()->setHost(otherRole, QString());

    QCOMPARE(target.requests().size(), 1);
    const HttpTestServer::Request request = target.requests().first();
    // Asks whether the header is there at all, because a header with an empty value would read the
    // same as a missing one.
    QCOMPARE(request.hasHeader("x-access-token"), tokenSent);
    if (tokenSent)
        QCOMPARE(request.header("x-access-token"), token.toUtf8());
    QCOMPARE(request.hasHeader("udid"), deviceIdSent);
    if (deviceIdSent)
        QCOMPARE(request.header("udid"), Kalvo::KLHelper::getDeviceUuid().toUtf8());
}

// A service host reached over plain http on an address that is not this
// computer's loopback gets neither the token nor the device id. The server
// listens on one of this computer's own network addresses.
void TestHttp::sendsNoIdInClearOverTheNetwork()
{
    QHostAddress address;
    // Takes the first IPv4 address that is not loopback; without one the test is skipped, as the
    // case cannot be set up.
    for (const QHostAddress& candidate : QNetworkInterface::allAddresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol && !candidate.isLoopback()) {
            address = candidate;
            break;
        }
    }
    if (address.isNull())
        QSKIP("this computer has no network address besides loopback");
    HttpTestServer server;
    QVERIFY(server.listen(address));
    server.setJsonReply("*", "/ok", {{"ok", true}});
    QVERIFY(server.baseUrl().startsWith(QLatin1String("http://")));
    // The admin role does get both headers on loopback, as the table of the previous test shows,
    // so their absence here comes from the address and not from the role.
    KLConfigManager::instance()->setHost(QStringLiteral("admin"), server.baseUrl());
    KLHttp http(nullptr, true);
    http.setLoginToken(QStringLiteral("tok-1f9a"));
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    http.get("HTTP_REQUEST_USER_GET_INFO", server.baseUrl() + "/ok");
    QTRY_COMPARE(results.count(), 1);
    KLConfigManager::instance()->setHost(QStringLiteral("admin"), QString());
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(!server.requests().first().hasHeader("x-access-token"));
    QVERIFY(!server.requests().first().hasHeader("udid"));
}

void TestHttp::keepsTokenOnlyOnSameOriginRedirects_data()
{
    QTest::addColumn<bool>("sameOrigin");
    QTest::addColumn<QString>("token");
    QTest::newRow("same origin") << true << "tok-redirect";
    QTest::newRow("other origin") << false << "tok-redirect";
    // Even without a token the redirect is refused, because the device id would otherwise travel
    // along.
    QTest::newRow("other origin, signed out") << false << "";
}

void TestHttp::keepsTokenOnlyOnSameOriginRedirects()
{
    QFETCH(bool, sameOrigin);
    QFETCH(QString, token);
    HttpTestServer::Reply hop;
    hop.status = 302;
    // Both servers are on loopback, so it is the port that makes m_other another origin.
    hop.headers = {{"Location", ((sameOrigin ? m_server.baseUrl() : m_other.baseUrl()) + "/ok").toUtf8()}};
    m_server.setReply("GET", "/hop", hop);

    KLHttp http(nullptr, true);
    http.setLoginToken(token);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    http.get("HTTP_REDIRECTED", m_server.baseUrl() + "/hop");
    QTRY_COMPARE(results.count() + errors.count(), 1);

    // the other origin never sees the token nor this computer's id: the
    // redirect is not followed
    for (const HttpTestServer::Request& request : m_other.requests())
        QVERIFY(!request.hasHeader("x-access-token") && !request.hasHeader("udid"));
    if (sameOrigin) {
        QCOMPARE(results.count(), 1);
        // The hop and its target both arrive at the same server, and the second request must carry
        // the headers again.
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().at(1).path, QString("/ok"));
        QCOMPARE(m_server.requests().at(1).header("x-access-token"), token.toUtf8());
        QVERIFY(m_server.requests().at(1).hasHeader("udid"));
    } else {
        QCOMPARE(errors.count(), 1);
        // Stronger than the header check above: no request may arrive there at all.
        QCOMPARE(m_other.requests().size(), 0);
    }
}

void TestHttp::decidesTokenDestinations_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");

    const QString own = m_server.baseUrl();
    const QString other = m_other.baseUrl();
    QTest::newRow("https service host") << "https://api.kalv-test.example/user" << true;
    // Host names compare without regard to case, and 443 is the default port of https, so this is
    // the same origin as the configured address.
    QTest::newRow("host case and default port") << "https://API.kalv-test.example:443/user" << true;
    QTest::newRow("other port") << "https://api.kalv-test.example:8443/user" << false;
    QTest::newRow("service host over http") << "http://api.kalv-test.example/user" << false;
    // This host is configured, but over plain http and not on loopback, so configuration alone
    // does not open it.
    QTest::newRow("configured plain host") << "http://plain.kalv-test.example/user" << false;
    QTest::newRow("foreign https host") << "https://images.elsewhere.example/a.png" << false;
    // Plain http is accepted on loopback, and only for the configured port, as the next row shows.
    QTest::newRow("loopback service host") << own + "/user" << true;
    QTest::newRow("loopback other port") << other + "/user" << false;
    QTest::newRow("no host") << "/user/getInfo" << false;
}

void TestHttp::decidesTokenDestinations()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    // Configured with a trailing slash, which must not matter when a URL is compared with it.
    KLConfigManager::instance()->setHost(QStringLiteral("admin"), QStringLiteral("https://api.kalv-test.example/"));
    KLConfigManager::instance()->setHost(QStringLiteral("account"), QStringLiteral("http://plain.kalv-test.example"));
    // A pure decision on the URL: nothing is sent, so the example hosts need not exist.
    QCOMPARE(KLHttp::isTokenAllowed(QUrl(url)), allowed);
}

void TestHttp::asksForReloginWhenTokenIsRefused()
{
    m_server.setJsonReply("GET", "/user/getInfo", {{"ok", false}}, 401);
    // The notify center is shared by all KLHttp objects, so this one spy watches both requests
    // below.
    QSignalSpy relogin(KLHttp::notifyCenter(), &KLHttpNotifyCenter::requireRelogin);

    KLHttp anonymous(nullptr, true);
    QSignalSpy anonymousErrors(&anonymous, &KLHttp::signalHttpError);
    anonymous.get("HTTP_USER_INFO", m_server.baseUrl() + "/user/getInfo");
    QTRY_COMPARE(anonymousErrors.count(), 1);
    // A 401 without a token is an ordinary error: there is no sign-in that could have run out.
    QCOMPARE(relogin.count(), 0);

    KLHttp signedIn(nullptr, true);
    signedIn.setLoginToken("expired-token");
    QSignalSpy errors(&signedIn, &KLHttp::signalHttpError);
    QSignalSpy results(&signedIn, &KLHttp::signalReceiveResults);
    signedIn.get("HTTP_USER_INFO", m_server.baseUrl() + "/user/getInfo");
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(results.count(), 0);
    // The refused token raises the relogin signal once, in addition to the error the caller gets.
    QCOMPARE(relogin.count(), 1);
}

void TestHttp::sendsFilesAsMultipartParts()
{
    const QString png = Fixtures::writeImage(m_files.path(), "avatar.png", Fixtures::makeImage({32, 32}));
    QVERIFY(!png.isEmpty());

    KLHttp http(nullptr, true);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    http.uploadFile("0", m_server.baseUrl() + "/ok?userUploadType=4", png);
    // Started while the upload is still under way: one object carries both requests at once.
    http.postImage("HTTP_REQUEST_IMAGE_AUTO_CUTOUT_TASKID_QUERY", m_server.baseUrl() + "/ok",
                   QJsonObject{{"image_file", png}, {"sync", "0"}});
    QTRY_COMPARE(results.count(), 2);

    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = file.readAll();
    QList<HttpTestServer::Request> requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    // The two may arrive in either order. Sorting by path puts "/ok" before
    // "/ok?userUploadType=4", since a prefix sorts first.
    std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.path < b.path; });

    const HttpTestServer::Request& postImage = requests.at(0);
    QCOMPARE(postImage.path, QStringLiteral("/ok"));
    QVERIFY(postImage.header("content-type").startsWith("multipart/form-data"));
    // The field that held a local path becomes a file part under the bare file name, so the folder
    // is not sent.
    QVERIFY(postImage.body.contains("name=\"image_file\"; filename=\"avatar.png\""));
    // Other fields become plain parts: an empty line, the value, then the line break before the
    // next boundary.
    QVERIFY(postImage.body.contains("name=\"sync\"\r\n\r\n0\r\n"));
    QVERIFY(postImage.body.contains(pngBytes));

    const HttpTestServer::Request& upload = requests.at(1);
    QCOMPARE(upload.path, QStringLiteral("/ok?userUploadType=4"));
    QVERIFY(upload.body.contains("filename=\"avatar.png\""));
    QVERIFY(upload.body.contains(pngBytes));

    KLHttp missing(nullptr, true);
    QSignalSpy errors(&missing, &KLHttp::signalHttpError);
    missing.uploadFile("0", m_server.baseUrl() + "/ok", m_files.filePath("nothing.png"));
    // A file that cannot be opened is reported from the event loop like other failures, not inside
    // the call.
    QCOMPARE(errors.count(), 0);
    QTRY_COMPARE(errors.count(), 1);
}

void TestHttp::downloadsToFileOrReportsError_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("stored") << "/firmware.bin" << true;
    QTest::newRow("http 404") << "/missing" << false;
    QTest::newRow("closed mid-body") << "/cut" << false;
}

void TestHttp::downloadsToFileOrReportsError()
{
    QFETCH(QString, path);
    QFETCH(bool, succeeds);
    HttpTestServer::Reply firmware;
    firmware.body = QByteArray(200000, '\x5a');
    m_server.setReply("GET", "/firmware.bin", firmware);

    // The "user" folder does not exist at first, so the download has to create it. The hash of the
    // path keeps the rows' targets apart.
    const QString target = m_files.filePath("user/firmware-" + QString::number(qHash(path)) + ".bin");
    KLHttp http(nullptr, false);
    QSignalSpy finished(&http, &KLHttp::signalDownloadFinish);
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    http.downloadFile(m_server.baseUrl() + path, target);
    QTRY_COMPARE(finished.count() + errors.count(), 1);
    QCOMPARE(finished.count(), succeeds ? 1 : 0);
    // Downloads report through signalDownloadFinish only.
    QCOMPARE(results.count(), 0);
    // A failed download must leave nothing under the target name, not even the part that arrived.
    QCOMPARE(QFile::exists(target), succeeds);
    if (succeeds) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), firmware.body);
    }
}

void TestHttp::refusesRepliesPastTheirCap_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("download");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("body past the cap") << "/big" << false << false;
    QTest::newRow("body past the cap, no length") << "/bigStream" << false << false;
    // Only ten bytes ever arrive, so the counted bytes stay below the cap and the announced length
    // alone must lead to the refusal.
    QTest::newRow("announced length past the cap") << "/lying" << false << false;
    // The cap is inclusive: 1024 bytes pass under a cap of 1024.
    QTest::newRow("body at the cap") << "/exact" << false << true;
    QTest::newRow("download past the cap, no length") << "/bigStream" << true << false;
    QTest::newRow("download past the cap by its announcement") << "/lying" << true << false;
    QTest::newRow("download at the cap") << "/exact" << true << true;
}

void TestHttp::refusesRepliesPastTheirCap()
{
    QFETCH(QString, path);
    QFETCH(bool, download);
    QFETCH(bool, succeeds);
    KLHttp http(nullptr, false);
    http.setMaxReplyBytes(1024);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    QSignalSpy finished(&http, &KLHttp::signalDownloadFinish);
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    // The get and download rows of one path share this name, which works because a get writes no
    // file.
    const QString target = m_files.filePath("capped-" + QString::number(qHash(path)) + ".bin");
    if (download)
        http.downloadFile(m_server.baseUrl() + path, target);
    else
        http.get("HTTP_REQUEST_CAPPED", m_server.baseUrl() + path);
    // Well before the time-out: the reply is cut off while it is read.
    QTRY_COMPARE(results.count() + finished.count() + errors.count(), 1);
    QCOMPARE(errors.count(), succeeds ? 0 : 1);
    // The message names the cap, which tells this refusal apart from a time-out or a broken
    // connection.
    if (!succeeds)
        QVERIFY2(errors.first().first().toString().contains(QLatin1String("larger than 1024 bytes")),
                 qPrintable(errors.first().first().toString()));
    QCOMPARE(QFile::exists(target), download && succeeds);
    if (succeeds && !download)
        QCOMPARE(results.first().at(1).toByteArray(), QByteArray(1024, 'e'));
    if (succeeds && download) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(1024, 'e'));
    }
}

void TestHttp::refusesAnAnnouncementPastTheDefaultCap()
{
    // No cap is set here, so kDefaultMaxReplyBytes applies.
    KLHttp http(nullptr, true);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    http.get("HTTP_REQUEST_LYING", m_server.baseUrl() + "/lying");
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(results.count(), 0);
    QVERIFY(errors.first().first().toString().contains(
        QStringLiteral("larger than %1 bytes").arg(KLHttp::kDefaultMaxReplyBytes)));
}

void TestHttp::endsEveryRequestRefusedWhileItStreams()
{
    // Each refusal aborts a reply that still has data and progress queued.
    constexpr int kRequests = 4;
    // Held by pointer because QObjects can be neither copied nor moved. The requests are declared
    // before their spies and so are destroyed after them.
    std::vector<std::unique_ptr<KLHttp>> requests;
    std::vector<std::unique_ptr<QSignalSpy>> errors;
    std::vector<std::unique_ptr<QSignalSpy>> results;
    // All requests are started before the first is waited for, so their streams and refusals
    // overlap.
    for (int i = 0; i < kRequests; ++i) {
        requests.emplace_back(new KLHttp(nullptr, false));
        errors.emplace_back(new QSignalSpy(requests.back().get(), &KLHttp::signalHttpError));
        results.emplace_back(new QSignalSpy(requests.back().get(), &KLHttp::signalReceiveResults));
        requests.back()->get("HTTP_REQUEST_HUGE", m_server.baseUrl() + "/hugeStream");
    }
    for (int i = 0; i < kRequests; ++i) {
        // Longer than the usual wait, as each stream may run up to the full default cap before it
        // is refused.
        QTRY_COMPARE_WITH_TIMEOUT(errors[i]->count(), 1, 20000);
        QVERIFY2(errors[i]->first().first().toString().contains(QLatin1String("larger than")),
                 qPrintable(errors[i]->first().first().toString()));
    }
    // Whatever the aborted replies still deliver reaches no request.
    QTest::qWait(200);
    // Counted again after the pause: the first loop would not notice a second error or a result
    // that arrives later.
    for (int i = 0; i < kRequests; ++i) {
        QCOMPARE(errors[i]->count(), 1);
        QCOMPARE(results[i]->count(), 0);
    }
}

void TestHttp::failsBodiesThatBreakTheirLength_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("download");
    QTest::newRow("closed at half") << "/short.bin" << false;
    QTest::newRow("download closed at half") << "/short.bin" << true;
    // The second length is 100,000, just what the server sends before it closes. A client that
    // went by that one would take half a body for a whole one.
    QTest::newRow("two lengths") << "/twoLengths.bin" << false;
    QTest::newRow("download, two lengths") << "/twoLengths.bin" << true;
}

void TestHttp::failsBodiesThatBreakTheirLength()
{
    QFETCH(QString, path);
    QFETCH(bool, download);
    // Several times: a short body must never pass, however the close falls.
    for (int round = 0; round < 5; ++round) {
        KLHttp http(nullptr, false);
        // Keeps a round short, and within the wait below, should the break only show as silence on
        // the line.
        http.setHttpRequestTimeOut(1000);
        QSignalSpy results(&http, &KLHttp::signalReceiveResults);
        QSignalSpy finished(&http, &KLHttp::signalDownloadFinish);
        QSignalSpy errors(&http, &KLHttp::signalHttpError);
        const QString target = m_files.filePath(QStringLiteral("short-%1.bin").arg(round));
        if (download)
            http.downloadFile(m_server.baseUrl() + path, target);
        else
            http.get("HTTP_REQUEST_SHORT", m_server.baseUrl() + path);
        QTRY_COMPARE(results.count() + finished.count() + errors.count(), 1);
        QCOMPARE(errors.count(), 1);
        // Neither the short body nor a part of it may be stored.
        QVERIFY(!QFile::exists(target));
    }
}

void TestHttp::endsRequestsAtTheirDeadline_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<int>("minRate");
    QTest::addColumn<bool>("succeeds");
    // With a minimum rate of 1,000,000 bytes per second the 200 bytes would earn 0.2 ms more, so
    // the deadline stands as it is.
    QTest::newRow("list, one byte at a time") << "/drip" << "get" << 800 << 1000000 << false;
    QTest::newRow("download, one byte at a time") << "/drip" << "download" << 800 << 1000000 << false;
    // Takes about 800 ms against a deadline of 300. At 20 bytes per second its 40 bytes would earn
    // two more seconds, but that allowance is for files and not for lists.
    QTest::newRow("short list, one byte at a time") << "/dripFast" << "get" << 300 << 20 << false;
    // 40 bytes at 20 bytes per second at least: two more seconds for a file.
    QTest::newRow("download within its rate") << "/dripFast" << "download" << 300 << 20 << true;
    // The same transfer as the row above; the higher minimum rate shrinks the allowance to almost
    // nothing.
    QTest::newRow("download below its rate") << "/dripFast" << "download" << 300 << 1000000 << false;
    // The answer starts after 500 ms, so at 300 ms there is no body yet that could earn more time.
    QTest::newRow("late answer") << "/late" << "download" << 300 << 20 << false;
    // 20,000 bytes sent at 10,000 bytes per second at least: two more seconds.
    QTest::newRow("upload within its rate") << "/late" << "upload" << 300 << 10000 << true;
    // 20,000 bytes at 1,000,000 per second earn 20 ms: 320 ms in all, too little for an answer
    // after 500.
    QTest::newRow("upload below its rate") << "/late" << "upload" << 300 << 1000000 << false;
}

void TestHttp::endsRequestsAtTheirDeadline()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(int, deadlineMs);
    QFETCH(int, minRate);
    QFETCH(bool, succeeds);
    HttpTestServer::Reply late;
    late.body = QByteArray(2000, 'w');
    late.delayMs = 500;
    // initTestCase() sets "/late" for GET only, and the upload posts.
    m_server.setReply("POST", "/late", late);
    const QString upload = m_files.filePath("upload.bin");
    {
        // The block closes the file, so its bytes are on disk before the upload reads them.
        QFile file(upload);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(20000, 'u'));
    }
    KLHttp http(nullptr, false);
    // Longer than each deadline in the table, so a row that fails does so by its deadline; the
    // message check confirms it.
    http.setHttpRequestTimeOut(2000);
    http.setDeadline(deadlineMs);
    http.setMinBytesPerSecond(minRate);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    QSignalSpy finished(&http, &KLHttp::signalDownloadFinish);
    QSignalSpy errors(&http, &KLHttp::signalHttpError);
    // Named after the row and not the path: two rows download "/dripFast", and the file stored by
    // the first would make the failing one seem to have written something.
    const QString target = m_files.filePath("deadline-" + QString::number(qHash(QTest::currentDataTag())) + ".bin");
    if (kind == "download")
        http.downloadFile(m_server.baseUrl() + path, target);
    else if (kind == "upload")
        http.uploadFile("HTTP_REQUEST_SLOW", m_server.baseUrl() + path, upload);
    else
        http.get("HTTP_REQUEST_SLOW", m_server.baseUrl() + path);
    // The longest allowance is 300 ms plus two seconds, so four seconds are enough for each row.
    QTRY_COMPARE_WITH_TIMEOUT(results.count() + finished.count() + errors.count(), 1, 4000);
    QCOMPARE(errors.count(), succeeds ? 0 : 1);
    if (!succeeds)
        QVERIFY2(errors.first().first().toString().contains(QLatin1String("no whole reply within")),
                 qPrintable(errors.first().first().toString()));
    // An upload that succeeds writes no file, so only a finished download may leave one.
    QCOMPARE(QFile::exists(target), kind == "download" && succeeds);
}

void TestHttp::readsLargeRepliesOffTheCallingThread_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("small") << 100 << false;
    // The bound is inclusive: a body of exactly kInlineReadBytes is still read on the calling
    // thread.
    QTest::newRow("at the bound") << KLHttpReader::kInlineReadBytes << false;
    QTest::newRow("large") << 4 * 1024 * 1024 << true;
}

void TestHttp::readsLargeRepliesOffTheCallingThread()
{
    QFETCH(int, bytes);
    QFETCH(bool, elsewhere);
    QObject context;
    QThread* readOn = nullptr;
    QThread* doneOn = nullptr;
    int readSize = -1;
    // The first function does the reading and returns the thread it ran on; the second receives
    // that value. Together they show where each of the two steps took place.
    KLHttpReader::read(
        &context, QByteArray(bytes, 'r'),
        [](const QByteArray& body) { return qMakePair(QThread::currentThread(), body.size()); },
        [&](const QPair<QThread*, int>& result) {
            readOn = result.first;
            readSize = result.second;
            doneOn = QThread::currentThread();
        });
    // A small body has been read by now; a large one needs the event loop to bring its result
    // back.
    QTRY_COMPARE(readSize, bytes);
    QCOMPARE(readOn != QThread::currentThread(), elsewhere);
    // Wherever the reading ran, the result is delivered on the thread that asked, so receivers may
    // touch their own objects.
    QCOMPARE(doneOn, QThread::currentThread());

    // A context that goes first gets nothing.
    bool called = false;
    {
        QObject gone;
        KLHttpReader::read(&gone, QByteArray(bytes, 'r'), [](const QByteArray& body) { return body.size(); },
                           [&](int) { called = true; });
        // For an inline read the function has already run when read() returns, with the context
        // still alive. The flag is then reset, so that only a call after the context is gone
        // counts.
        if (!elsewhere)
            QVERIFY(called);
        called = false;
    }
    // The worker must have finished and its queued delivery been processed before the absence of a
    // call means anything.
    QThreadPool::globalInstance()->waitForDone(5000);
    QCoreApplication::processEvents();
    QVERIFY(!called);
}

void TestHttp::encodesQueryParameters()
{
    KLHttp http(nullptr, true);
    QSignalSpy results(&http, &KLHttp::signalReceiveResults);
    http.get("HTTP_REQUEST_N8_FONT_FILE_DOWNLOAD", m_server.baseUrl() + "/ok",
             QJsonObject{{"fileKey", "a+b&c d/é"}});
    QTRY_COMPARE(results.count(), 1);
    // A bare '+' may be read as a space and '&' would start another parameter, so both are
    // escaped. The space becomes %20, '/' becomes %2F and 'é' its two UTF-8 bytes, C3 A9.
    QCOMPARE(m_server.requests().first().path, QStringLiteral("/ok?fileKey=a%2Bb%26c%20d%2F%C3%A9"));
}

void TestHttp::deliversOnWorkerThreadWithLocalLoop()
{
    const QString url = m_server.baseUrl() + "/ok";
    QFutureWatcher<WorkerResult> watcher;
    QSignalSpy done(&watcher, &QFutureWatcher<WorkerResult>::finished);
    // A pool thread runs no event loop of its own. The request is created inside the function, so
    // it belongs to that thread, and the local loop delivers its network events there.
    watcher.setFuture(QtConcurrent::run([url] {
        WorkerResult result;
        KLHttp http(nullptr, true);
        QEventLoop loop;
        QObject::connect(&http, &KLHttp::signalReceiveResults, &loop, [&](const QString&, const QByteArray& data) {
            result.ok = true;
            result.data = data;
            result.onWorkerThread = QThread::currentThread() != qApp->thread();
            loop.quit();
        });
        // Without this a failed request would leave exec() waiting for good. ok then stays false
        // and the test fails on it.
        QObject::connect(&http, &KLHttp::signalHttpError, &loop, &QEventLoop::quit);
        // Starting before exec() works because no signal is sent inside the call: a quit() that
        // came before exec() would have no effect.
        http.get("HTTP_REQUEST_N8_FONT_FILE_DOWNLOAD", url);
        loop.exec();
        return result;
    }));
    // Waiting for the finished signal keeps this thread's event loop running, which the server
    // needs to answer.
    QVERIFY(done.wait(10000));
    const WorkerResult result = watcher.result();
    QVERIFY(result.ok);
    QVERIFY(result.onWorkerThread);
    QVERIFY(result.data.contains("\"id\":7"));
}

void TestHttp::announcesRenewedGlobalToken()
{
    QSignalSpy renewed(KLHttp::notifyCenter(), &KLHttpNotifyCenter::sig_refreshToken);
    KLHttp::setLoginTokenGlobal("first");
    KLHttp::setLoginTokenGlobal("first");
    KLHttp::setLoginTokenGlobal("");
    KLHttp::setLoginTokenGlobal("second");
    // Four calls, two announcements: "first" and "second". Setting the same token again is no
    // renewal, and neither is clearing it.
    QCOMPARE(renewed.count(), 2);
}

void TestHttp::requestCipherRoundTrips()
{
    // The gap is global and is subtracted from the clock in the time stamp, so it is set back to
    // zero at the end.
    Encrypt::timeGap = 5000;
    // Taken before enciphering, this is the lower bound for the stamp; the clock read afterwards
    // gives the upper one.
    const qint64 before = QDateTime::currentMSecsSinceEpoch() - 5000;
    const QString cipher = Encrypt::aesEncrypt("user*name@example.com");
    // The text contains a '*' itself, which must survive although a '*' also separates the stamp.
    QCOMPARE(Encrypt::aesDecrypt(cipher), QStringLiteral("user*name@example.com"));

    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    // Deciphers by hand, because aesDecrypt() returns the text without the stamp that is checked
    // here.
    const QString plain = QString::fromUtf8(QAESEncryption::RemovePadding(
        aes.decode(QByteArray::fromBase64(cipher.toLatin1()), "m2dj8fkwoq5hzy&p", "5840396172048351")));
    // Takes what follows the last '*'. With the star in the user name the text has three fields,
    // and only the last one is the time.
    const qint64 stamp = plain.section('*', -1).toLongLong();
    QVERIFY(stamp >= before && stamp <= QDateTime::currentMSecsSinceEpoch() - 5000);
    // Text that is no cipher gives an empty string, so the caller never sees half-decoded bytes.
    QCOMPARE(Encrypt::aesDecrypt("not a cipher"), QString());
    Encrypt::timeGap = 0;
}

FERROW_TEST_MAIN(TestHttp)
#include "tst_http.moc"
