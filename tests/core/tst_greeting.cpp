/*
 * Each request test gives the loopback server a canned reply, starts a request on the frame, waits
 * until settled() finds no request object left, then compares the server's record and the values
 * kept in KLHelper or the frame. Those values outlive a test, so cleanup() puts the hosts back,
 * clears the record and sets the visitor id to -1; canned replies are not reset there. Qt Test
 * runs the slots in the order of their declaration, and the order matters: initGreetsTheServer()
 * makes the main window that the two tests after it use.
 */
#include "httptestserver.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "common.h"
#include "playedmachine.h"
#include "ptypair.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "webtest.h"

#include "ccosmanager.h"
#include "devicemanager.h"
#include "firmwareupgradeview.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "klhelper.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "kltoastex.h"
#include "qaesencryption.h"

#include <QLoggingCategory>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QQuickWindow>

using Kalvo::KLHelper;

namespace {

const QString kToken = QStringLiteral("greeting-token");
constexpr qint64 kServerAhead = 3600000;   // the test server's clock runs an hour ahead
// Slack for the time between the server's reply and its reading.
constexpr qint64 kClockSlackMs = 10000;

// Goes through the data tables as int, which QFETCH takes without registering the enum as a meta
// type.
enum Request { IpRegion, ServerTime, Topics, Visitor, Greeting };

KLMainFrame* frame() { return KLMainFrame::instance(); }

// Only starts the request; the caller waits with settled(). Greeting stands for the whole set that
// sendGreeting() asks for.
void start(int request)
{
    switch (request) {
    case IpRegion: frame()->updateIPRegion(); break;
    case ServerTime: frame()->getServerTime(); break;
    case Topics: frame()->getTopicInfo(); break;
    case Visitor: frame()->loginByVisitor(); break;
    case Greeting: frame()->sendGreeting(); break;
    }
}

// Every request of the frame answered and its object gone.
bool settled()
{
    // A request lives as a direct KLHttp child of the frame until it is done. The list is also
    // empty before anything starts, so a caller must start first and wait afterwards.
    return frame()->findChildren<KLHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The server's side of an enciphered reply: the same cipher and key as decipher(), with Base64 on
// the outside because the result travels as a JSON string.
QByteArray encipher(const QByteArray& plain)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, KLKeySettings::requestKey(), KLKeySettings::requestIv()).toBase64();
}

QByteArray decipher(const QByteArray& base64)
{
    // decode() leaves the padding on the text, hence the separate removal. Left there, it would
    // follow the digits of the clock and make their conversion to a number fail.
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QAESEncryption::RemovePadding(
        aes.decode(QByteArray::fromBase64(base64), KLKeySettings::requestKey(), KLKeySettings::requestIv()));
}

// Sends the bytes as they are, so a test can answer with text that is no JSON at all.
HttpTestServer::Reply rawReply(const QByteArray& body)
{
    HttpTestServer::Reply reply;
    reply.body = body;
    return reply;
}

// Address, country, city, province: setRegionOfHelper() and the lists in the region test keep the
// same order.
QStringList regionOfHelper()
{
    return {KLHelper::getLocalIp(), KLHelper::getLocalCountry(), KLHelper::getLocalCity(),
            KLHelper::getLocalProvince()};
}

void setRegionOfHelper(const QStringList& region)
{
    // value() gives an empty string past the end, so a shorter list clears the remaining fields.
    KLHelper::setLocalIp(region.value(0));
    KLHelper::setLocalCountry(region.value(1));
    KLHelper::setLocalCity(region.value(2));
    KLHelper::setLocalProvince(region.value(3));
}

// A Qt message handler is a plain function without an object, so its count and the handler it
// passes messages on to are globals.
int g_warnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings count, but every message goes on to the previous handler, so the test log
    // stays complete.
    if (type == QtWarningMsg)
        ++g_warnings;
    g_previousHandler(type, context, message);
}

}

// The root frame's server greeting against a loopback server: the requests,
// the readers of their replies, the visitor sign-in, the missing host; the
// firmware check's answers; and the greeting sent by init.
class TestGreeting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void requestsAsked_data();
    void requestsAsked();
    void regionStoredOnlyWithCodeZero_data();
    void regionStoredOnlyWithCodeZero();
    void serverTimeGivesDifference_data();
    void serverTimeGivesDifference();
    void visitorSignInOnlyWhileIdNegative_data();
    void visitorSignInOnlyWhileIdNegative();
    void visitorReply_data();
    void visitorReply();
    void topicsFillTheMap_data();
    void topicsFillTheMap();
    void noHostFailsFast_data();
    void noHostFailsFast();
    void storageCredentialsAskForTheClock();
    void firmwareCheckNeedsAMachine_data();
    void firmwareCheckNeedsAMachine();

    // With the whole frame (init makes the main window).
    void initGreetsTheServer();
    void latestVersionToast_data();
    void latestVersionToast();
    void manualCheckOffersDeclinedFirmware();

private:
    // Both hosts lead to the one test server. noHostFailsFast() empties them and cleanup() calls
    // this again.
    void useServer()
    {
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
    }
    // Repeats are kept, so comparing with a list checks the number and the order of the requests
    // as well as their paths.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const HttpTestServer::Request& request : m_server.requests())
            paths << request.path;
        return paths;
    }
    void replyTime(qint64 ahead)
    {
        // The time is fixed here, not when the request arrives, so a difference computed from it
        // falls short of `ahead` by the time passed in between. A double holds a millisecond count
        // of this size exactly.
        m_server.setJsonReply("GET", QStringLiteral("/verify/getTime"),
                              QJsonObject{{"code", 0}, {"data", double(QDateTime::currentMSecsSinceEpoch() + ahead)}});
    }

    HttpTestServer m_server;
};

void TestGreeting::initTestCase()
{
    // Some checks read the program's category lines, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("ferrow.app.info=true"));
    QVERIFY(m_server.listen());
    useServer();
    Kalvo::KLAccountManager::Instance()->setAccountToken(kToken);
    // Starting replies for tests that set none: the region is not stored because of its code, the
    // topic list is empty and the sign-in is refused. Only the clock reply changes a value.
    m_server.setJsonReply("GET", QStringLiteral("/user/getIPRegion"), QJsonObject{{"code", 1}});
    replyTime(kServerAhead);
    m_server.setJsonReply("POST", QStringLiteral("/specialTopic/app/queryList"), QJsonObject{{"data", QJsonArray()}});
    m_server.setJsonReply("POST", QStringLiteral("/login"), QJsonObject{{"ok", false}, {"msg", "refused"}});
}

void TestGreeting::cleanup()
{
    // Requests still under way must end before the record is cleared, or they would count in the
    // next row.
    QTRY_VERIFY(settled());
    useServer();
    m_server.clearRequests();
    // A negative id means that no visitor is known, and then a clock reply starts a sign-in. Tests
    // that want the clock request alone set an id of 0 or more.
    KLHelper::setVisitorUserId(-1);
}

void TestGreeting::requestsAsked_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withToken");

    QTest::newRow("ip region") << int(IpRegion) << QByteArray("GET") << "/user/getIPRegion" << true;
    QTest::newRow("server time") << int(ServerTime) << QByteArray("GET") << "/verify/getTime" << false;
    QTest::newRow("special topics") << int(Topics) << QByteArray("POST") << "/specialTopic/app/queryList" << true;
    QTest::newRow("visitor sign-in") << int(Visitor) << QByteArray("POST") << "/login" << false;
}

// One request each, on its path, with the account token only where it belongs.
void TestGreeting::requestsAsked()
{
    QFETCH(int, request);
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(bool, withToken);
    // With a negative id the clock reply would add a sign-in, and the count of one request below
    // would fail.
    KLHelper::setVisitorUserId(0);

    start(request);
    QTRY_VERIFY(settled());

    QCOMPARE(m_server.requests().size(), 1);
    const HttpTestServer::Request asked = m_server.requests().constFirst();
    QCOMPARE(asked.method, method);
    QCOMPARE(asked.path, path);
    // For the rows without a token the header has to come back empty, so a token sent where it
    // does not belong fails here.
    QCOMPARE(asked.header("x-access-token"), withToken ? kToken.toUtf8() : QByteArray());
    // The body must be an empty JSON object. An empty body parses to a null document, which is not
    // equal to it.
    if (request == Topics)
        QCOMPARE(QJsonDocument::fromJson(asked.body), QJsonDocument(QJsonObject()));
}

void TestGreeting::regionStoredOnlyWithCodeZero_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("stored");

    const QJsonObject region{{"ip", "10.1.2.3"}, {"country", "Norland"}, {"city", "Harbour"}, {"province", "West"}};
    QTest::newRow("code 0") << json({{"code", 0}, {"data", region}}) << true;
    // A reply without a code is treated like code 0.
    QTest::newRow("no code") << json({{"data", region}}) << true;
    QTest::newRow("code 1") << json({{"code", 1}, {"data", region}}) << false;
    QTest::newRow("code -1") << json({{"code", -1}, {"data", region}}) << false;
    // A code given as text must not pass for a missing one, which would let the region be stored.
    QTest::newRow("code 500 as text") << json({{"code", "500"}, {"data", region}}) << false;
    QTest::newRow("not JSON") << QByteArray("<html>gateway</html>") << false;
    QTest::newRow("array") << QByteArray("[{\"code\":0}]") << false;
    // Well-formed and with code 0, so only its size, over 5 MB of padding, can be the reason to
    // refuse it.
    QTest::newRow("oversized") << json({{"code", 0}, {"data", region}, {"pad", QString(5 * 1024 * 1024, 'x')}})
                               << false;
}

void TestGreeting::regionStoredOnlyWithCodeZero()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, stored);
    // Non-empty old values show both kinds of error: a refused reply that is stored, and one that
    // clears the fields.
    const QStringList before{"old ip", "old country", "old city", "old province"};
    setRegionOfHelper(before);
    m_server.setReply("GET", QStringLiteral("/user/getIPRegion"), rawReply(reply));

    frame()->updateIPRegion();
    QTRY_VERIFY(settled());

    QCOMPARE(m_server.requests().size(), 1);
    const QStringList region{"10.1.2.3", "Norland", "Harbour", "West"};
    QCOMPARE(regionOfHelper(), stored ? region : before);
}

void TestGreeting::serverTimeGivesDifference_data()
{
    QTest::addColumn<QByteArray>("reply");   // "NOW" stands for the server's time
    QTest::addColumn<bool>("stored");

    QTest::newRow("number") << QByteArray("{\"code\":0,\"data\":NOW}") << true;
    // The time may also come as a string of digits.
    QTest::newRow("decimal text") << QByteArray("{\"code\":0,\"data\":\"NOW\"}") << true;
    QTest::newRow("no data") << QByteArray("{\"code\":500,\"msg\":\"busy\"}") << false;
    QTest::newRow("text") << QByteArray("{\"data\":\"soon\"}") << false;
    // The rows from here on hold numbers that are no usable time: one with a fraction, one far
    // beyond 64 bits and one below zero.
    QTest::newRow("fraction") << QByteArray("{\"data\":NOW.5}") << false;
    QTest::newRow("huge") << QByteArray("{\"data\":1e300}") << false;
    QTest::newRow("negative") << QByteArray("{\"data\":-NOW}") << false;
    // A bare number is no document for Qt's JSON parser, which wants an object or an array at the
    // top.
    QTest::newRow("not JSON") << QByteArray("NOW") << false;
    QTest::newRow("array") << QByteArray("[NOW]") << false;
}

void TestGreeting::serverTimeGivesDifference()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, stored);
    // Neither zero nor near the hour the server is ahead, so a value left alone differs from one
    // reset or stored.
    const qint64 before = 12345;
    KLHelper::setServerTimeDifference(before);
    // A known visitor keeps the clock reply from starting a sign-in, which the path check at the
    // end confirms.
    KLHelper::setVisitorUserId(7);
    reply.replace("NOW", QByteArray::number(QDateTime::currentMSecsSinceEpoch() + kServerAhead));
    m_server.setReply("GET", QStringLiteral("/verify/getTime"), rawReply(reply));

    frame()->getServerTime();
    QTRY_VERIFY(settled());

    const qint64 difference = KLHelper::getServerTimeDifference();
    if (stored) {
        // Time spent before the reply is read lowers the difference. Read 40 ms after the reply
        // was built, it is 3600000 - 40 = 3599960, within the accepted range above 3590000 and up
        // to 3600000.
        QVERIFY2(difference <= kServerAhead && difference > kServerAhead - kClockSlackMs,
                 QByteArray::number(difference).constData());
    } else {
        QCOMPARE(difference, before);
    }
    QCOMPARE(requestedPaths(), QStringList{"/verify/getTime"});
}

void TestGreeting::visitorSignInOnlyWhileIdNegative_data()
{
    QTest::addColumn<int>("visitorId");
    QTest::addColumn<bool>("signsIn");

    QTest::newRow("none yet") << -1 << true;
    QTest::newRow("other negative") << -20 << true;
    // Zero counts as a known id; only negative ones lead to a sign-in.
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("known") << 42 << false;
}

// A server-time reply signs in as a visitor while no visitor id is known; the
// sign-in carries the device id and the server's clock, enciphered.
void TestGreeting::visitorSignInOnlyWhileIdNegative()
{
    QFETCH(int, visitorId);
    QFETCH(bool, signsIn);
    KLHelper::setVisitorUserId(visitorId);
    replyTime(kServerAhead);
    m_server.setJsonReply("POST", QStringLiteral("/login"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"account", "visitor-5f3a9c"}, {"userId", 777}}}});

    // One call, but up to two requests: the sign-in starts from the clock's reply. Waiting once is
    // enough only as long as the second request object exists before the first is gone.
    frame()->getServerTime();
    QTRY_VERIFY(settled());

    const QStringList expected = signsIn ? QStringList{"/verify/getTime", "/login"} : QStringList{"/verify/getTime"};
    QCOMPARE(requestedPaths(), expected);
    QCOMPARE(KLHelper::getVisitorUserId(), signsIn ? 777 : visitorId);
    if (!signsIn)
        return;

    const HttpTestServer::Request login = m_server.requests().at(1);
    const QJsonObject body = QJsonDocument::fromJson(login.body).object();
    QCOMPARE(body.keys(), QStringList{"data"});
    const QByteArray plain = decipher(body.value("data").toString().toLatin1());
    // The plain text is a JSON object, a star and the time in milliseconds. Taking the last star
    // keeps one inside the JSON from cutting it short, and a position above 0 means there is text
    // before it.
    const int star = plain.lastIndexOf('*');
    QVERIFY2(star > 0, plain.constData());
    const QJsonObject identity = QJsonDocument::fromJson(plain.left(star)).object();
    QCOMPARE(identity.value("type").toInt(), 7);
    QCOMPARE(identity.value("udid").toString(), KLHelper::getDeviceUuid());
    bool isNumber = false;
    const qint64 signedAt = plain.mid(star + 1).toLongLong(&isNumber);
    QVERIFY(isNumber);
    // The server's clock as the program knows it is the local time plus the stored difference. A
    // sign-in stamped with the local time alone would lie about 3600000 ms behind and miss the
    // 10000 ms of slack.
    const qint64 serverNow = QDateTime::currentMSecsSinceEpoch() + KLHelper::getServerTimeDifference();
    QVERIFY2(signedAt <= serverNow && signedAt > serverNow - kClockSlackMs,
             QByteArray::number(serverNow - signedAt).constData());
}

void TestGreeting::visitorReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("visitorId");
    QTest::addColumn<QString>("logged");   // the info line, empty for none expected

    // The last six characters of "guest-0012ab34cd" are "ab34cd"; the next row's account has fewer
    // than six and appears whole.
    QTest::newRow("signed in")
        << json({{"ok", true}, {"data", QJsonObject{{"account", "guest-0012ab34cd"}, {"userId", 9001}}}})
        << 9001 << "login by visitor success: ab34cd , userId: 9001";
    QTest::newRow("short account logged whole")
        << json({{"ok", true}, {"data", QJsonObject{{"account", "g7"}, {"userId", 15}}}})
        << 15 << "login by visitor success: g7 , userId: 15";
    // An accepted reply without an id stores 0. As that is not negative, a later clock reply does
    // not sign in again.
    QTest::newRow("no user id") << json({{"ok", true}, {"data", QJsonObject{{"account", "guest"}}}})
                                << 0 << "login by visitor success: guest , userId: 0";
    // From here on the replies are refused or malformed and leave the -1 that cleanup() set.
    QTest::newRow("refused") << json({{"ok", false}, {"msg", "too many"}}) << -1 << QString();
    QTest::newRow("no ok") << json({{"data", QJsonObject{{"userId", 5}}}}) << -1 << QString();
    QTest::newRow("data not an object") << json({{"ok", true}, {"data", 5}}) << -1 << QString();
    QTest::newRow("not JSON") << QByteArray("ok") << -1 << QString();
}

// Only the account's last six characters reach the log.
void TestGreeting::visitorReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, visitorId);
    QFETCH(QString, logged);
    // Must come before the call. It also turns the line into a requirement: the test fails if the
    // expected message never arrives.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, logged.toUtf8().constData());

    // Hands the reply straight to the reader, so no server and no waiting are involved.
    frame()->parseUserInfo(reply);

    QCOMPARE(KLHelper::getVisitorUserId(), visitorId);
}

void TestGreeting::topicsFillTheMap_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("added");   // "id=libraryId"

    const QJsonArray plain{QJsonObject{{"id", 101}, {"libraryId", 5001}},
                           QJsonObject{{"id", 102}, {"libraryId", 5002}}};
    QTest::newRow("plain list") << json({{"code", 0}, {"data", plain}}) << QStringList{"101=5001", "102=5002"};
    QTest::newRow("encrypt false") << json({{"encrypt", false}, {"data", plain}})
                                   << QStringList{"101=5001", "102=5002"};
    // The list alone is enciphered; the object around it stays readable and says so with
    // "encrypt".
    const QByteArray list = QJsonDocument(QJsonArray{QJsonObject{{"id", 201}, {"libraryId", 6001}},
                                                     QJsonObject{{"id", 202}, {"libraryId", 6002}}})
                                .toJson(QJsonDocument::Compact);
    QTest::newRow("enciphered") << json({{"encrypt", true}, {"data", QString::fromLatin1(encipher(list))}})
                                << QStringList{"201=6001", "202=6002"};
    // The entries are taken in order and a later one replaces an earlier one: 301 maps to 1, then
    // to 2.
    QTest::newRow("same id twice keeps the later")
        << json({{"data", QJsonArray{QJsonObject{{"id", 301}, {"libraryId", 1}},
                                     QJsonObject{{"id", 301}, {"libraryId", 2}}}}})
        << QStringList{"301=2"};
    // The topic is kept with library id 0 rather than left out.
    QTest::newRow("missing library id") << json({{"data", QJsonArray{QJsonObject{{"id", 401}}}}})
                                        << QStringList{"401=0"};
    // Both ids are above 4294967295, so they would not survive a 32-bit integer, and they must be
    // written out in full digits.
    QTest::newRow("large ids") << json({{"data", QJsonArray{QJsonObject{{"id", 8000000001.0},
                                                                        {"libraryId", 9000000002.0}}}}})
                               << QStringList{"8000000001=9000000002"};
    QTest::newRow("enciphered garbage") << json({{"encrypt", true}, {"data", "bm90IGEgY2lwaGVy"}}) << QStringList();
    // Deciphers correctly, but to a single object where a list is needed.
    QTest::newRow("enciphered object")
        << json({{"encrypt", true}, {"data", QString::fromLatin1(encipher("{\"id\":501,\"libraryId\":1}"))}})
        << QStringList();
    // The flag decides how the data is read: a readable list under "encrypt": true is not taken as
    // it stands.
    QTest::newRow("encrypt true, data not text") << json({{"encrypt", true}, {"data", plain}}) << QStringList();
    QTest::newRow("not JSON") << QByteArray("{\"data\":[") << QStringList();
    QTest::newRow("data not a list") << json({{"data", QJsonObject{{"id", 601}}}}) << QStringList();
    QTest::newRow("oversized") << json({{"data", plain}, {"pad", QString(5 * 1024 * 1024, 'x')}}) << QStringList();
}

void TestGreeting::topicsFillTheMap()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, added);
    m_server.setReply("POST", QStringLiteral("/specialTopic/app/queryList"), rawReply(reply));
    // The frame keeps its map from row to row, so the expectation starts from what is there now. A
    // row that adds nothing thereby checks that a bad reply neither adds nor removes entries.
    // "101=5001" becomes key "101" with value "5001".
    QMap<QString, QString> expected = frame()->topicLibraries();
    for (const QString& pair : added)
        expected.insert(pair.section('=', 0, 0), pair.section('=', 1, 1));

    frame()->getTopicInfo();
    QTRY_VERIFY(settled());

    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(frame()->topicLibraries(), expected);
}

void TestGreeting::noHostFailsFast_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("host");   // the host left empty

    QTest::newRow("greeting, no host at all") << int(Greeting) << QString();
    // Only the named host is emptied. The other still leads to the test server, so a request sent
    // through the wrong host would show up in its record.
    QTest::newRow("ip region") << int(IpRegion) << "api";
    QTest::newRow("server time") << int(ServerTime) << "apiNoSsl";
    QTest::newRow("special topics") << int(Topics) << "api";
    QTest::newRow("visitor sign-in") << int(Visitor) << "api";
}

// Without a server address nothing is sent, nothing waits, and one warning
// says why.
void TestGreeting::noHostFailsFast()
{
    QFETCH(int, request);
    QFETCH(QString, host);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    if (host.isEmpty()) {
        config->setHost(QStringLiteral("api"), QString());
        config->setHost(QStringLiteral("apiNoSsl"), QString());
    } else {
        config->setHost(host, QString());
    }

    g_warnings = 0;
    g_previousHandler = qInstallMessageHandler(countWarnings);
    start(request);
    // Read at once, without waiting: a request object made in spite of the missing host would
    // still be there.
    const bool sentNothing = settled();
    // Lets queued work run while the handler still counts, so a warning that comes a little later
    // is included.
    QCoreApplication::processEvents();
    // Put back before the first check, since a failing check returns from the function and would
    // leave the counting handler installed.
    qInstallMessageHandler(g_previousHandler);

    QVERIFY(sentNothing);
    // Exactly one, for the whole greeting too, although it is made up of several requests.
    QCOMPARE(g_warnings, 1);
    QVERIFY(m_server.requests().isEmpty());
}

// The storage's call for new credentials asks for the server clock again.
void TestGreeting::storageCredentialsAskForTheClock()
{
    // A known visitor, so the clock request is not followed by a sign-in.
    KLHelper::setVisitorUserId(3);
    emit CCosManager::instance()->getCosTempSecret();
    // settled() is true before the request starts, so the test waits first for the request to
    // reach the server and then for its end.
    QTRY_VERIFY(!m_server.requests().isEmpty());
    QTRY_VERIFY(settled());
    QCOMPARE(requestedPaths(), QStringList{"/verify/getTime"});
}

void TestGreeting::firmwareCheckNeedsAMachine_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("logged");

    // Two refusals with different texts: no link at all, and a link the manager reports while the
    // current device does not count as connected.
    QTest::newRow("no machine") << false << "device is not connected when check latest firmware version";
    QTest::newRow("machine on a serial link") << true
                                          << "device is not connected(get state from getCurrentDevice) when check latest firmware version";
}

void TestGreeting::firmwareCheckNeedsAMachine()
{
    QFETCH(bool, connected);
    QFETCH(QString, logged);
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // Declared outside the condition so that the cable outlives the link, which is taken down
    // before the function ends.
    PtyPair cable;
    if (connected) {
        QVERIFY(cable.open());
        QVERIFY(PlayedMachine::link(manager, cable, Common::Instance()->getCurrentDevice().series));
    }
    QCOMPARE(manager->isDeviceConnected(), connected);

    // The expected line is the proof of which refusal happened; without it the test fails.
    QTest::ignoreMessage(QtInfoMsg, logged.toUtf8().constData());
    frame()->queryLastestFirmwareVersion();

    manager->disconnectDevice();
    QTRY_VERIFY(!manager->isDeviceConnected());
    // what the connection asked the server is answered before the end
    QTRY_COMPARE(KLHttp::requestsAlive(), 0);
}

// init greets the server once: region, clock, topics (and a visitor sign-in
// after the clock, while no visitor id is known).
void TestGreeting::initGreetsTheServer()
{
    WebTest::useBuiltWebFolder();
    // Otherwise closing the last visible window could make the application quit while later tests
    // still need it.
    qApp->setQuitOnLastWindowClosed(false);
    // Takes effect only if set before the first QQuickWindow is made, so it has to come before
    // init().
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    Kalvo::registerQmlTypes();
    m_server.setJsonReply("GET", QStringLiteral("/user/getIPRegion"),
                          QJsonObject{{"code", 0}, {"data", QJsonObject{{"ip", "10.9.8.7"}}}});
    replyTime(kServerAhead);
    m_server.setJsonReply("POST", QStringLiteral("/specialTopic/app/queryList"),
                          QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 901}, {"libraryId", 77}}}}});
    m_server.setJsonReply("POST", QStringLiteral("/login"),
                          QJsonObject{{"ok", true}, {"data", QJsonObject{{"account", "v"}, {"userId", 64}}}});

    // The frame and its window stay for the tests that follow. The visitor id is -1 from
    // cleanup(), so the sign-in belongs to what is expected.
    frame()->init(nullptr, QStringLiteral("Plotvane_en_US"), false);
    QVERIFY(frame()->mainWindow());
    QTRY_VERIFY(settled());

    const QStringList paths = requestedPaths();
    // Counted one by one, not compared as a list: the first requests do not wait for each other,
    // so their order may vary.
    for (const char* path : {"/user/getIPRegion", "/verify/getTime", "/specialTopic/app/queryList", "/login"})
        QCOMPARE(paths.count(QString::fromLatin1(path)), 1);
    QCOMPARE(KLHelper::getLocalIp(), QStringLiteral("10.9.8.7"));
    QCOMPARE(KLHelper::getVisitorUserId(), 64);
    QCOMPARE(frame()->topicLibraries().value(QStringLiteral("901")), QStringLiteral("77"));
}

void TestGreeting::latestVersionToast_data()
{
    // The word picks the frame's function that the test calls, in place of a real firmware check.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("toast");

    QTest::newRow("already latest") << "latest" << true;
    QTest::newRow("newer, file missing") << "missing" << true;
    QTest::newRow("newer, file found") << "found" << false;
    QTest::newRow("no version known") << "unknown" << false;
    QTest::newRow("check failed") << "failed" << false;
}

// The firmware check's answers: "latest" (or a missing file) shows a toast
// 90 px below the main window's top, centred, for 3 s.
void TestGreeting::latestVersionToast()
{
    QFETCH(QString, answer);
    QFETCH(bool, toast);
    KLMainWindow* window = frame()->mainWindow();
    QVERIFY(window);
    // A toast of an earlier row may still exist as a child of the window, so only those added by
    // this call are counted.
    const QList<Kalvo::KLToastEx*> before = window->findChildren<Kalvo::KLToastEx*>();

    if (answer == "latest")
        frame()->onFirmwareAlreadyLatest(QStringLiteral("1.4.2"));
    else if (answer == "missing")
        frame()->onFirmwareUpgradeVersion(QString(), false, QStringLiteral("1.5.0"));
    else if (answer == "found")
        frame()->onFirmwareUpgradeVersion(QStringLiteral("/tmp/firmware-1.5.0.bin"), true, QStringLiteral("1.5.0"));
    else if (answer == "failed")
        frame()->onFirmwareCheckFailed();
    else
        frame()->onNoLocalFirmwareVersionInfo();

    QList<Kalvo::KLToastEx*> shown = window->findChildren<Kalvo::KLToastEx*>();
    for (Kalvo::KLToastEx* old : before)
        shown.removeAll(old);
    QCOMPARE(shown.size(), toast ? 1 : 0);
    if (!toast)
        return;
    Kalvo::KLToastEx* latest = shown.constFirst();
    QVERIFY(latest->isVisible());
    // Both sides are screen positions. In a window 1200 wide, a toast 200 wide starts at 600 - 100
    // = 500 from its left edge and 90 below its top.
    const QPoint expected = window->mapToGlobal(QPoint(window->width() / 2 - latest->width() / 2, 90));
    QCOMPARE(latest->pos(), expected);
    bool saysLatest = false;
    // The same text is expected for "latest" and "missing". Looked up through the translator, it
    // holds in whatever language is loaded.
    for (const QLabel* label : latest->findChildren<QLabel*>())
        saysLatest = saysLatest || label->text() == QCoreApplication::translate("KLMainFrame", "cut_LatestVer");
    QVERIFY(saysLatest);
    // Closed by hand so that it does not stay up into the next row.
    latest->close();
}

// The main page's check: a found file is offered through the connection
// manager even when the user once declined that version.
void TestGreeting::manualCheckOffersDeclinedFirmware()
{
    KLDeviceMgr* devices = frame()->deviceMgr();
    QVERIFY(devices);
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    PtyPair cable;
    QVERIFY(cable.open());
    // A linked machine is part of the case: the connection manager makes the offer.
    QVERIFY(PlayedMachine::link(manager, cable, Common::Instance()->getCurrentDevice().series, true));
    QVERIFY(manager->isDeviceConnected());
    // The declined version is the one offered next; with another number the test would prove
    // nothing about the user's refusal.
    KLConfigManager::instance()->setNotUpdateFirmwareVersion(QStringLiteral("1.5.0"));

    // latestVersionToast() makes this call with an empty path and gets a toast; with a path and a
    // machine it has to end in an offer.
    frame()->onFirmwareUpgradeVersion(QStringLiteral("/tmp/firmware-1.5.0.bin"), false, QStringLiteral("1.5.0"));
    // The guarded pointer becomes null when the view is deleted, which the wait after close()
    // relies on.
    QPointer<FirmwareUpgradeView> offer = devices->upgradeView();
    // shown on the window's frame (the window itself stays hidden here)
    QVERIFY(offer && !offer->isHidden());
    QCOMPARE(offer->parentWidget(), frame()->mainWindow()->contentFrame());
    offer->close();
    QTRY_VERIFY(!offer);

    // The link ends before the cable, a local object, is destroyed.
    manager->disconnectDevice();
    QTRY_VERIFY(!manager->isDeviceConnected());
    // what the connection asked the server is answered before the end
    QTRY_COMPARE(KLHttp::requestsAlive(), 0);
}

FERROW_TEST_MAIN(TestGreeting)
#include "tst_greeting.moc"
