// The sign-in manager against the loopback server: the start-up paths, the
// visitor token, the account sign-in's user information, the storage
// credentials and the recent-login record with its protected values.
#include "accounttest.h"
#include "englishtexts.h"
#include "klloginmgr.h"
#include "klmainframe.h"
#include "klsubwinmanager.h"
#include "logcapture.h"
#include "recentloginrecord.h"
#include "subbridge.h"
#include "testmain.h"

#include "ccosmanager.h"
#include "common.h"
#include "encrypt.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "kldataprotection.h"
#include "klhelper.h"
#include "klhttp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <memory>

using namespace AccountTest;

namespace {

// A text as QDataStream writes it (UTF-16, big-endian).
QByteArray utf16(const char* text)
{
    // The high byte goes first, so 'a' becomes 00 61. The length that QDataStream puts before a
    // text is left out, which lets the result be searched for inside a file's bytes.
    QByteArray bytes;
    for (const QChar c : QString::fromUtf8(text)) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

}

// The server and the manager are new for each test, but the settings, the account manager, the
// main frame and the window manager are singletons that live as long as the process. A test that
// changes shared state which init() does not set back has to restore it itself.
class TestSignIn : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void visitorTokenRoundTrip();
    void frameAndManagerShareTheToken();
    void startUp_data();
    void startUp();
    void secondCallOpensWindowOnly();
    void guideGoesOnOncePerRun_data();
    void guideGoesOnOncePerRun();
    void signOutThenVisitor();
    void visitorReply_data();
    void visitorReply();
    void identification_data();
    void identification();
    void userInfoRefusedResetsSession();
    void credentials_data();
    void credentials();
    void recordProtected();
    void recordLegacyAndForeign_data();
    void recordLegacyAndForeign();
    void clearedRecord();
    void damagedKeyIsKeptAsideAndSaid();
    void foreignRecordIsSaid();
    void keyThatCannotBeHadFailsTheWrite();
    void longSecretsWholeOrRefused_data();
    void longSecretsWholeOrRefused();
    void refusedSavedSignInSaysWhy();
    void unansweredSavedSignInIsTriedAgainAndSaid_data();
    void unansweredSavedSignInIsTriedAgainAndSaid();
    void logLinesAreEnglish();
    void designToolBody();
    void avatarName_data();
    void avatarName();
    void avatarDownload_data();
    void avatarDownload();
    void plainHostGetsNoSecrets();

private:
    std::unique_ptr<KLLoginMgr> makeManager();
    // A failed QVERIFY here marks the test as failed but returns only from this helper; the
    // calling test runs on.
    void writeRecord(const RecentLoginRecord& record) { QVERIFY(record.write()); }

    std::unique_ptr<HttpTestServer> m_server;
    // Read by the "/user/getInfo" responder at each request, so a test can change the answer after
    // init() has registered it.
    QJsonObject m_userInfo;
};

// The window manager is given the manager before the test uses it, because some tests sign in
// through its subBridge() and then look at the result on this manager. The caller owns the
// manager, which ends with the test.
std::unique_ptr<KLLoginMgr> TestSignIn::makeManager()
{
    std::unique_ptr<KLLoginMgr> mgr(new KLLoginMgr);
    klSubWinManager::instance()->connectLoginMgr(mgr.get());
    return mgr;
}

void TestSignIn::init()
{
    // A new server starts with no recorded requests and no scripted replies, so the request counts
    // in the tests begin at zero.
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    useServer(*m_server);
    m_userInfo = QJsonObject{{"ok", true}, {"data", QJsonObject{{"name", "Nick"}, {"bizUniqUserId", "u1"}}}};
    m_server->setJsonReply("POST", "/login", QJsonObject{{"ok", true}, {"data", QJsonObject{{"token", "visitor-token"}}}});
    m_server->setResponder("GET", "/user/getInfo", [this](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        reply.body = QJsonDocument(m_userInfo).toJson();
        return reply;
    });
    // The milliseconds pass through a double, which holds whole numbers exactly up to 2^53, far
    // above a 13-digit time. The value is fixed here, not renewed at each request.
    m_server->setJsonReply("GET", "/verify/getTime",
                           QJsonObject{{"ok", true}, {"data", double(QDateTime::currentMSecsSinceEpoch())}});
    // Accepts the password "secret" or any non-empty provider token, and answers everything else
    // with code 5051. Tests choose success or refusal by the password they save or type.
    m_server->setResponder("POST", "/logister/api/login", [](const HttpTestServer::Request& request) {
        const QMap<QString, QString> body = plainBody(request);
        HttpTestServer::Reply reply;
        if (body.value("password") == "secret" || !body.value("accessToken").isEmpty())
            reply.body = QJsonDocument(tokensReply("refresh-1", "token-1")).toJson();
        else
            reply.body = QJsonDocument(QJsonObject{{"code", 5051}, {"message", "wrong password"}}).toJson();
        return reply;
    });
    // A record left by the previous test would turn an expected visitor start into an account
    // sign-in.
    QFile::remove(RecentLoginRecord::filePath());
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 0);
    Kalvo::KLConfigManager::instance()->setValue("designToolModel", false);
    Kalvo::KLAccountManager::Instance()->resetAccount();
    CCosManager::instance()->initCosTempSecretKeyInfo();
}

void TestSignIn::cleanup()
{
    // The responders go with the server. One of them holds a reference to a local variable of its
    // test, so it must not stay registered for later requests.
    m_server.reset();
}

// The plain text is the compact object, "*" and the corrected milliseconds.
void TestSignIn::visitorTokenRoundTrip()
{
    // The stamp cannot be compared with a single value, since time passes during the call. It must
    // lie between two readings taken around it, both shifted by the same 123456 ms.
    const qint64 correction = 123456;
    const qint64 before = QDateTime::currentMSecsSinceEpoch() + correction;
    const QString token = Encrypt::loginToken(QJsonObject{{"udid", "dev-1"}, {"type", 7}}, correction);
    const qint64 after = QDateTime::currentMSecsSinceEpoch() + correction;
    const QString plain = fullPlain(token);
    // QJsonObject keeps its keys sorted, so "type" comes before "udid" although they were inserted
    // the other way round. Thirteen digits fit a millisecond time until the year 2286.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^\\{\"type\":7,\"udid\":\"dev-1\"\\}\\*(\\d{13})$")).match(plain);
    QVERIFY2(match.hasMatch(), qPrintable(plain));
    const qint64 stamp = match.captured(1).toLongLong();
    QVERIFY(stamp >= before && stamp <= after);
}

// The frame's start-up visitor sign-in and the manager's send the same token.
void TestSignIn::frameAndManagerShareTheToken()
{
    auto mgr = makeManager();
    mgr->_onLoginVisitor();
    KLMainFrame::instance()->loginByVisitor();
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 2);
    // Only the shape is compared: the device id may be any non-empty text, and the two stamps may
    // differ because the tokens are made one after the other.
    const QRegularExpression shape(QStringLiteral("^\\{\"type\":7,\"udid\":\"[^\"]+\"\\}\\*\\d{13}$"));
    for (const HttpTestServer::Request& request : requestsTo(*m_server, "/login")) {
        const QString data = QJsonDocument::fromJson(request.body).object().value("data").toString();
        QVERIFY2(shape.match(fullPlain(data)).hasMatch(), qPrintable(fullPlain(data)));
    }
}

// The visitor column is true where nothing is saved, and firstRun only where alreadyLogged is 0.
// The last three rows save a record with either a password or a provider token, so each way of
// signing in again is tried by itself.
void TestSignIn::startUp_data()
{
    QTest::addColumn<int>("alreadyLogged");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("providerToken");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<bool>("visitor");
    QTest::addColumn<bool>("firstRun");
    QTest::newRow("first start") << 0 << "" << "" << 1 << true << true;
    QTest::newRow("later start") << 1 << "" << "" << 1 << true << false;
    QTest::newRow("remembered password") << 1 << "secret" << "" << 1 << false << false;
    // an e-mail account signs in again as it signed in first (authType 2)
    QTest::newRow("remembered e-mail password") << 1 << "secret" << "" << 2 << false << false;
    QTest::newRow("remembered provider") << 1 << "" << "provider-token" << 8 << false << false;
}

void TestSignIn::startUp()
{
    QFETCH(int, alreadyLogged);
    QFETCH(QString, password);
    QFETCH(QString, providerToken);
    QFETCH(int, loginType);
    QFETCH(bool, visitor);
    QFETCH(bool, firstRun);
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", alreadyLogged);
    const QString account = loginType == 2 ? QStringLiteral("ann@example.com") : QStringLiteral("13800000000");
    // Visitor rows leave the file absent, as init() removed it. For the others it is written
    // before the manager exists, so what the manager remembers can only have come from the file.
    if (!visitor) {
        RecentLoginRecord record;
        record.account = account;
        record.password = password;
        record.token = "old-token";
        record.refreshToken = "old-refresh";
        record.providerToken = providerToken;
        record.loginType = loginType;
        writeRecord(record);
    }
    auto mgr = makeManager();
    // Set up before the sign-in starts, so that no signal is missed.
    QSignalSpy signedIn(KLMainFrame::instance(), &KLMainFrame::sigLogin);
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/verify/getTime").size(), 1);
    if (visitor) {
        QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 1);
        QTRY_COMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), QStringLiteral("visitor-token"));
        QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountId(), QStringLiteral("Visitor"));
        QVERIFY(requestsTo(*m_server, "/logister/api/login").isEmpty());
    } else {
        // The signal comes at the end of a complete account sign-in, so the empty "/login" list
        // checked after it shows that no visitor sign-in was made on the way.
        QTRY_COMPARE(signedIn.count(), 1);
        QVERIFY(requestsTo(*m_server, "/login").isEmpty());
        const QMap<QString, QString> body = plainBody(requestsTo(*m_server, "/logister/api/login").first());
        QCOMPARE(body.value("authType"), QString::number(loginType));
        // A remembered password is sent with the account, and the accessToken field must then be
        // missing, not merely empty. A remembered provider token is sent as accessToken.
        if (providerToken.isEmpty()) {
            QCOMPARE(body.value("account"), account);
            QCOMPARE(body.value("password"), password);
            QVERIFY(!body.contains("accessToken"));
        } else {
            QCOMPARE(body.value("accessToken"), providerToken);
        }
        // The record held "old-token"; the session must use the token from the new reply.
        QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), QStringLiteral("token-1"));
        QVERIFY(!Common::Instance()->getLoginVisitor());
    }
    // On a first start the setting has already gone from 0 to 1 here, yet isFirstRun() must still
    // say true. It therefore cannot simply be read from the setting again.
    QCOMPARE(mgr->isFirstRun(), firstRun);
    QCOMPARE(Kalvo::KLConfigManager::instance()->value("userAlreadyLogged").toInt(), 1);
}

// A second call only asks for the time (and opens the window); after the main
// page's reload the next one signs in again.
void TestSignIn::secondCallOpensWindowOnly()
{
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    auto mgr = makeManager();
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 1);
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/verify/getTime").size(), 2);
    // The count is already 1, so a retrying check would pass at once. The pause gives an unwanted
    // second sign-in time to arrive before the plain comparison.
    QTest::qWait(100);
    QCOMPARE(requestsTo(*m_server, "/login").size(), 1);
    // Takes the place of the main page's reload. Without it the third call would behave like the
    // second and the count would stay at 1.
    mgr->clearPendingFlag();
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 2);
}

void TestSignIn::guideGoesOnOncePerRun_data()
{
    QTest::addColumn<int>("alreadyLogged");
    QTest::addColumn<bool>("guide");
    QTest::newRow("later start") << 1 << true;
    QTest::newRow("first start") << 0 << false;
}

// A later start goes on with the guide (here its beginner part); a sign-in
// again after the main page's reload does not bring it back.
void TestSignIn::guideGoesOnOncePerRun()
{
    QFETCH(int, alreadyLogged);
    QFETCH(bool, guide);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setValue("userAlreadyLogged", alreadyLogged);
    // This setting and the next choose the part of the guide that goes on. init() does not touch
    // them.
    config->setShowDeviceSection(0);
    config->setBeginnerGuide(1);
    Common::Instance()->setGuideing(false);
    auto mgr = makeManager();
    mgr->tryAutoLogin();
    // Checked without waiting: the guide flag has to be set by the time tryAutoLogin() returns,
    // before any reply from the server.
    QCOMPARE(Common::Instance()->getGuideing(), guide);
    // Lowered by hand, so that a raised flag after the second call could only come from that call.
    Common::Instance()->setGuideing(false);
    mgr->clearPendingFlag();
    mgr->tryAutoLogin();
    QVERIFY(!Common::Instance()->getGuideing());
    // Puts the shared setting back for the tests that follow.
    config->setShowDeviceSection(1);
}

// Sign-out empties the file and the values in memory: the next automatic
// sign-in is a visitor's.
void TestSignIn::signOutThenVisitor()
{
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    RecentLoginRecord record;
    record.account = "a@b.c";
    // The server would accept this password, so values left over after the sign-out would show as
    // a request to the account sign-in.
    record.password = "secret";
    record.token = "old-token";
    writeRecord(record);
    auto mgr = makeManager();
    QVERIFY(mgr->hasRememberedSession());
    // The two calls belong together: this one empties the record, the next the account name held
    // in memory. The session must be gone after both.
    mgr->clearRecentLoginInfo();
    mgr->setLoginAccount(QString());
    QVERIFY(!mgr->hasRememberedSession());
    mgr->clearPendingFlag();
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 1);
    QTest::qWait(100);
    QVERIFY(requestsTo(*m_server, "/logister/api/login").isEmpty());
    RecentLoginRecord reread;
    // Sign-out leaves a record that can still be read, with empty fields, so read() is expected to
    // succeed here.
    QVERIFY(RecentLoginRecord::read(reread));
    QVERIFY(reread.token.isEmpty());
}

// The middle row is an accepted reply without a token: the token stays empty, but no error is
// reported. Only the refused row, with "ok" false, must produce one.
void TestSignIn::visitorReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("loginError");
    QTest::newRow("token") << QByteArray(R"({"ok":true,"data":{"token":"v2"}})") << "v2" << "";
    QTest::newRow("no token") << QByteArray(R"({"ok":true,"data":{}})") << "" << "";
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"code":3,"msg":"no"})") << ""
                             << R"({"ok":false,"code":3,"msg":"no"})";
}

// Every visitor reply asks for the user information; a refusal reaches the
// login page as "LoginError" with the reply.
void TestSignIn::visitorReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, token);
    QFETCH(QString, loginError);
    HttpTestServer::Reply scripted;
    scripted.body = reply;
    // Replaces the reply that init() scripted for the same address.
    m_server->setReply("POST", "/login", scripted);
    auto mgr = makeManager();
    QSignalSpy pages(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    mgr->_onLoginVisitor();
    QTRY_COMPARE(requestsTo(*m_server, "/user/getInfo").size(), 1);
    QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), token);
    QStringList errors;
    // The signal carries other page messages as well. Argument 1 is the message name and argument
    // 2 its content, so only "LoginError" entries are collected.
    for (const QList<QVariant>& call : pages)
        if (call.at(1).toString() == QLatin1String("LoginError"))
            errors << call.at(2).toString();
    // The loginError column only tells whether an error is expected. The text compared is the
    // reply itself, which must arrive unchanged and exactly once.
    QCOMPARE(errors, loginError.isEmpty() ? QStringList() : QStringList{QString::fromUtf8(reply)});
    if (!token.isEmpty())
        QVERIFY(klSubWinManager::instance()->subBridge()->visitor());
}

void TestSignIn::identification_data()
{
    QTest::addColumn<QJsonValue>("userId");
    QTest::addColumn<QString>("accountId");
    // An undefined value makes the test leave the key out altogether, unlike the next row, where
    // the key is there but holds only spaces.
    QTest::newRow("no user id") << QJsonValue(QJsonValue::Undefined) << "a@b.c";
    QTest::newRow("blank user id") << QJsonValue("  ") << "a@b.c";
    QTest::newRow("user id") << QJsonValue(" u-7 ") << "u-7";
}

// The account id is the server's user id, trimmed, else the trimmed account.
void TestSignIn::identification()
{
    QFETCH(QJsonValue, userId);
    QFETCH(QString, accountId);
    QJsonObject data{{"name", "Nick"}};
    if (!userId.isUndefined())
        data.insert("bizUniqUserId", userId);
    m_userInfo = QJsonObject{{"ok", true}, {"data", data}};
    auto mgr = makeManager();
    QSignalSpy signedIn(KLMainFrame::instance(), &KLMainFrame::sigLogin);
    // Starts after the sign-in reply, with the tokens already in hand, so only the user
    // information is still fetched. The spaces around the account are deliberate: the id must lose
    // them, while getAccount() and loginAccount() must keep them.
    mgr->onlogin2("r", "t", " a@b.c ", "pw");
    // wait() only sees signals emitted after it starts. That is enough here, because the user
    // information has to come over a connection and the reply is handled in the event loop.
    QVERIFY(signedIn.wait());
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    QCOMPARE(account->getAccountId(), accountId);
    QCOMPARE(account->getAccountNickName(), QStringLiteral("Nick"));
    QCOMPARE(account->getAccount(), QStringLiteral(" a@b.c "));
    QCOMPARE(mgr->loginAccount(), QStringLiteral(" a@b.c "));
    QCOMPARE(KLHttp::getLoginTokenGlobal(), QStringLiteral("t"));
    QVERIFY(account->getLoginState());
    QVERIFY(!klSubWinManager::instance()->subBridge()->visitor());
}

// A refused user information falls back to a visitor and leaves no account
// session half set.
void TestSignIn::userInfoRefusedResetsSession()
{
    m_userInfo = QJsonObject{{"ok", false}};
    // The visitor sign-in is made to fail as well. If it succeeded, its token would replace the
    // account's, and the empty token checked below could not show that the session had been reset.
    HttpTestServer::Reply failing;
    failing.status = 500;
    m_server->setReply("POST", "/login", failing);
    auto mgr = makeManager();
    QSignalSpy signedIn(KLMainFrame::instance(), &KLMainFrame::sigLogin);
    mgr->onlogin2("r", "t", "a@b.c", "pw");
    // The request itself proves the fall back to a visitor; its reply is of no use to the test.
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 1);
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    QVERIFY(!account->getLoginState());
    QVERIFY(account->getAccountToken().isEmpty());
    QCOMPARE(signedIn.count(), 0);
}

void TestSignIn::credentials_data()
{
    QTest::addColumn<bool>("stamped");
    QTest::newRow("with time stamp") << true;
    QTest::newRow("without '*'") << false;
}

void TestSignIn::credentials()
{
    QFETCH(bool, stamped);
    const QString json = compact(QJsonObject{
        {"credentials", QJsonObject{{"tmpSecretId", "id"}, {"tmpSecretKey", "key"}, {"sessionToken", "st"}}}});
    // The same JSON is enciphered once with the stamp and once without it; the credentials must be
    // taken from both forms.
    const QString data = stamped ? Encrypt::aesEncrypt(json) : encipherRaw(json);
    m_server->setJsonReply("GET", "/app/cos/tempCredentials", QJsonObject{{"ok", true}, {"data", data}});
    auto mgr = makeManager();
    // No sign-in is started here: making the manager is enough to have the credentials fetched.
    QTRY_VERIFY(CCosManager::instance()->hasCredentials());
    // The storage asking again fetches them again.
    emit CCosManager::instance()->getCosTempSecret();
    QTRY_COMPARE(requestsTo(*m_server, "/app/cos/tempCredentials").size(), 2);
}

// The record holds the account readable and the secrets only protected.
void TestSignIn::recordProtected()
{
    // Every secret has its own text, so a value left readable in the file can be traced to its
    // field.
    RecentLoginRecord record;
    record.account = "reader@example.com";
    record.password = "pass-word-1";
    record.token = "token-abc";
    record.refreshToken = "refresh-abc";
    record.providerToken = "provider-abc";
    record.loginType = 7;
    writeRecord(record);
    QFile file(RecentLoginRecord::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Masked to the two read bits that matter, the result must be zero: neither the group nor
    // others may read the file.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // Each secret is looked for in the two forms in which it could leak: UTF-16, as QDataStream
    // writes a text, and plain bytes.
    for (const char* secret : {"pass-word-1", "token-abc", "refresh-abc", "provider-abc"}) {
        QVERIFY2(!bytes.contains(utf16(secret)), secret);
        QVERIFY(!bytes.contains(QByteArray(secret)));
    }
    // Also a check on the search itself. If utf16() did not match the file's encoding, the secrets
    // would never be found and the loop above would prove nothing.
    QVERIFY(bytes.contains(utf16("reader@example.com")));
    QVERIFY(bytes.contains(utf16("enc1:")));
    QFile key(KLDataProtection::keyFilePath());
    QCOMPARE(key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    auto mgr = makeManager();
    QCOMPARE(mgr->rememberedAccount(), record.account);
    QCOMPARE(mgr->rememberedLoginType(), 7);
    QVERIFY(mgr->hasRememberedSession());
    RecentLoginRecord reread;
    QVERIFY(RecentLoginRecord::read(reread));
    QCOMPARE(reread.password, record.password);
    QCOMPARE(reread.providerToken, record.providerToken);
}

// Both rows share a readable account and password and differ only in the token, so the token
// decides whether there is a session.
void TestSignIn::recordLegacyAndForeign_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("session");
    QTest::newRow("readable legacy token") << "legacy-token" << true;
    QTest::newRow("protected by another key") << "enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" << false;
}

// A readable legacy record restores the session; a protected value of
// another user reads as empty and leaves the visitor path.
void TestSignIn::recordLegacyAndForeign()
{
    QFETCH(QString, token);
    QFETCH(bool, session);
    QVERIFY(QDir().mkpath(RecentLoginRecord::folderPath()));
    QFile file(RecentLoginRecord::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The stream is written by hand because RecentLoginRecord::write() would protect the secrets.
    // The order of the fields and the 32-bit type at the end must match what read() expects.
    QDataStream out(&file);
    out << QStringLiteral("old@example.com") << QStringLiteral("secret") << token << QStringLiteral("r")
        << QString() << qint32(1);
    // Closing flushes the data, so the manager finds the whole record.
    file.close();
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    auto mgr = makeManager();
    // In the second row the password "secret" is readable and the server would accept it, yet
    // without a usable token no session may be offered.
    QCOMPARE(mgr->hasRememberedSession(), session);
    QSignalSpy signedIn(KLMainFrame::instance(), &KLMainFrame::sigLogin);
    mgr->tryAutoLogin();
    // The row decides which address must be asked: the account sign-in with a session, the visitor
    // sign-in without one.
    QTRY_COMPARE(requestsTo(*m_server, session ? "/logister/api/login" : "/login").size(), 1);
    if (session) {
        // The accepted sign-in rewrites the record, its secrets protected.
        QTRY_COMPARE(signedIn.count(), 1);
        // Opened only after sigLogin has been seen, since before that the file may still be the
        // one written by hand.
        QFile rewritten(RecentLoginRecord::filePath());
        QVERIFY(rewritten.open(QIODevice::ReadOnly));
        const QByteArray bytes = rewritten.readAll();
        QVERIFY(!bytes.contains(utf16("secret")));
        QVERIFY(bytes.contains(utf16("enc1:")));
    }
}

void TestSignIn::clearedRecord()
{
    RecentLoginRecord record;
    record.account = "x";
    record.token = "t";
    writeRecord(record);
    auto mgr = makeManager();
    mgr->clearRecentLoginInfo();
    QFile file(RecentLoginRecord::filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The length is given because the bytes contain zeros; without it QByteArray would stop at the
    // first one and compare an empty array.
    QCOMPARE(file.readAll(), QByteArray("\x00\x00\x00\x01\x00", 5));
    // A second manager has none of the first one's memory, so this checks the file alone.
    auto next = makeManager();
    QVERIFY(!next->hasRememberedSession());
}

void TestSignIn::designToolBody()
{
    Kalvo::KLConfigManager::instance()->setValue("designToolModel", true);
    // The host carries a path, "/tool", so the request must arrive at "/tool/login" and not at the
    // usual "/login".
    Kalvo::KLConfigManager::instance()->setHost("designToolAdmin", m_server->baseUrl() + "/tool");
    m_server->setJsonReply("POST", "/tool/login", QJsonObject{{"ok", true}});
    auto mgr = makeManager();
    mgr->_onLoginVisitor();
    QTRY_COMPARE(requestsTo(*m_server, "/tool/login").size(), 1);
    // Compared byte for byte: in this mode the body is one fixed field, without the enciphered
    // "data" of the ordinary visitor sign-in.
    QCOMPARE(requestsTo(*m_server, "/tool/login").first().body, QByteArray(R"({"loginDevice":"Windows"})"));
}

void TestSignIn::avatarName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");   // empty: refused
    QTest::newRow("https") << "https://cdn.example.com/u/face.png" << "face.png";
    QTest::newRow("http") << "http://cdn.example.com/face.jpg" << "face.jpg";
    // The address ends with a slash and so has no file name; the default name is used.
    QTest::newRow("folder address") << "https://cdn.example.com/u/" << "avatar.png";
    // The escapes are not decoded. Each '%' becomes '_', so "%2F" turns into "_2F" and "%20" into
    // "_20". The dots may stay, because no slash is left to make them a path.
    QTest::newRow("encoded slashes and spaces") << "https://cdn.example.com/a%2F..%2Fb%20c.png" << "a_2F.._2Fb_20c.png";
    QTest::newRow("dot name") << "https://cdn.example.com/.bashrc" << "avatar.png";
    QTest::newRow("file scheme") << "file:///etc/passwd" << "";
    QTest::newRow("data scheme") << "data:image/png;base64,AAAA" << "";
    QTest::newRow("no host") << "https:///x.png" << "";
}

// Only http(s) addresses; the file name keeps letters, digits, '.', '-',
// '_' and stays in the avatar folder.
void TestSignIn::avatarName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    const QString path = KLLoginMgr::avatarFilePath(url);
    if (name.isEmpty()) {
        QVERIFY(path.isEmpty());
        return;
    }
    QCOMPARE(QFileInfo(path).fileName(), name);
    // The made-up file "x" lets both folders go through the same QFileInfo step, so differences in
    // how a path is written do not matter.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                       + "/avatar/x").absolutePath());
}

void TestSignIn::avatarDownload_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("small picture") << qint64(2048) << true;
    // One byte over the limit is the smallest size that must be refused.
    QTest::newRow("over the cap") << KLLoginMgr::kMaxAvatarBytes + 1 << false;
}

void TestSignIn::avatarDownload()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, saved);
    HttpTestServer::Reply reply;
    reply.fillBytes = bytes;
    m_server->setReply("GET", "/face.png", reply);
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    // The local path is held by a singleton, so it is emptied first; otherwise the path saved by
    // the first row would still be there in the second.
    account->setAccountAvatarFileLocalPath(QString());
    const QString url = m_server->baseUrl() + "/face.png";
    // Both rows use the same file name. The picture saved by the first would make the second's
    // check for a missing file fail.
    QFile::remove(KLLoginMgr::avatarFilePath(url));
    auto mgr = makeManager();
    LogCapture logs;
    mgr->downloadAvatarResources(url);
    QTRY_COMPARE(requestsTo(*m_server, "/face.png").size(), 1);
    if (saved) {
        QTRY_COMPARE(account->getAccountAvatarFileLocalPath(), KLLoginMgr::avatarFilePath(url));
        QCOMPARE(QFileInfo(KLLoginMgr::avatarFilePath(url)).size(), bytes);
    } else {
        // The log line marks the end of the refused download. Only after it do the two checks
        // below, that no path is set and no file is left, mean anything.
        QTRY_VERIFY(!logs.lineWith("Download failed: the avatar is too large").isEmpty());
        QVERIFY(account->getAccountAvatarFileLocalPath().isEmpty());
        QVERIFY(!QFile::exists(KLLoginMgr::avatarFilePath(url)));
    }
}

// A sign-in server reached in the clear over the network gets no token.
void TestSignIn::plainHostGetsNoSecrets()
{
    // The address belongs to a block reserved for documentation, so no real server is expected
    // there. The other tests also use plain http, but to the loopback server, which is allowed.
    Kalvo::KLConfigManager::instance()->setHost("api", "http://192.0.2.1:9");
    auto mgr = makeManager();
    QSignalSpy pages(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    mgr->_onLoginVisitor();
    // Compared at once, without running the event loop: the refusal must come from the call itself
    // and not from a failed connection.
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.first().at(1).toString(), QStringLiteral("LoginError"));
}

// A key file cut short is kept aside (not replaced in place); the saved
// sign-in then does not open, and the sign-in page says why.
void TestSignIn::damagedKeyIsKeptAsideAndSaid()
{
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    RecentLoginRecord record;
    record.account = "ann@example.com";
    record.password = "secret";
    record.token = "token-9";
    record.loginType = 2;
    // Writing the record needs a key, so the key file exists from here on and can be cut short
    // below.
    writeRecord(record);
    const QString keyPath = KLDataProtection::keyFilePath();
    {
        QFile key(keyPath);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file first. The
        // resize then leaves the first 10 bytes.
        QVERIFY(key.open(QIODevice::ReadWrite));
        QVERIFY(key.resize(10));
    }
    // A file kept from an earlier run would make the size check below read the wrong one.
    QFile::remove(keyPath + ".damaged");
    auto mgr = makeManager();
    QVERIFY(!mgr->hasRememberedSession());
    QCOMPARE(KLDataProtection::keptAsideKeyPath(), keyPath + ".damaged");
    // The 10 bytes are kept under the new name, while a new key of 32 bytes takes the old place.
    // The new key cannot open the record, so there is no session.
    QCOMPARE(QFileInfo(keyPath + ".damaged").size(), qint64(10));
    QCOMPARE(QFileInfo(keyPath).size(), qint64(32));
    QSignalSpy notice(klSubWinManager::instance()->subBridge(), &SubBridge::accountNotice);
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 1);
    QCOMPARE(mgr->lastNotice(), KLLoginMgr::tr("cut_SavedSignInKeyDamaged"));
    QCOMPARE(notice.count(), 1);
    QCOMPARE(notice.first().at(0).toInt(), 1);
    // The account is stored readable, so the notice can name it although the secrets are lost.
    QCOMPARE(notice.first().at(1).toString(), QStringLiteral("ann@example.com"));
    QCOMPARE(notice.first().at(2).toString(), mgr->lastNotice());
    // The next test checks that no key has been set aside and would trip over this file.
    QFile::remove(keyPath + ".damaged");
}

// A record whose secrets are another user's says so too (no key was damaged).
void TestSignIn::foreignRecordIsSaid()
{
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    QVERIFY(QDir().mkpath(RecentLoginRecord::folderPath()));
    QFile file(RecentLoginRecord::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // Only the token carries a protected value here; the password is empty.
    out << QStringLiteral("old@example.com") << QString() << QStringLiteral("enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")
        << QString() << QString() << qint32(2);
    file.close();
    auto mgr = makeManager();
    mgr->tryAutoLogin();
    QTRY_COMPARE(requestsTo(*m_server, "/login").size(), 1);
    // The path may still be remembered from an earlier test in this process, so a path without a
    // file also counts as no damaged key.
    QVERIFY(KLDataProtection::keptAsideKeyPath().isEmpty()
            || !QFileInfo::exists(KLDataProtection::keptAsideKeyPath()));
    QCOMPARE(mgr->lastNotice(), KLLoginMgr::tr("cut_SavedSignInUnreadable"));
}

// Without a key for the secrets the record is not written as if it were:
// the write fails with its reason, no older sign-in is left in the file, and
// after the sign-in the user is told it will not be kept.
void TestSignIn::keyThatCannotBeHadFailsTheWrite()
{
    const QString keyPath = KLDataProtection::keyFilePath();
    // an older record of someone else
    RecentLoginRecord older;
    older.account = "older@example.com";
    older.password = "older-secret";
    older.token = "older-token";
    writeRecord(older);
    // The order matters: the older record needs a working key to be written, and only then is the
    // key's place taken by a folder, which cannot be opened as a file.
    QFile::remove(keyPath);
    QVERIFY(QDir().mkpath(keyPath));   // a folder where the key file belongs
    RecentLoginRecord record;
    record.account = "ann@example.com";
    record.password = "secret";
    record.token = "token-9";
    QString error;
    QVERIFY(!record.write(&error));
    QVERIFY(!error.isEmpty());
    RecentLoginRecord reread;
    // The older record must not survive the failed write, or the next start would sign in someone
    // else. The file still reads, but with empty fields.
    QVERIFY(RecentLoginRecord::read(reread));
    QVERIFY(reread.account.isEmpty());
    QVERIFY(reread.token.isEmpty());

    // through a sign-in of the account window
    auto mgr = makeManager();
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    QSignalSpy signedIn(KLMainFrame::instance(), &KLMainFrame::sigLogin);
    bridge->setLoginType(2);
    bridge->onLoginBtnClick("ann@example.com", "secret");
    // The sign-in itself succeeds; only keeping it fails. That is why sigLogin and the error are
    // both expected.
    QTRY_COMPARE(signedIn.count(), 1);
    QVERIFY(!bridge->recordError().isEmpty());
    QCOMPARE(mgr->lastNotice(), KLLoginMgr::tr("cut_SignInNotKept"));
    // Frees the place, so a key file can be made there again. The second sign-in then clears the
    // error and stores "token-1" from the server's reply.
    QVERIFY(QDir(keyPath).removeRecursively());
    // with a key again, the next sign-in is kept
    bridge->onLoginBtnClick("ann@example.com", "secret");
    QTRY_COMPARE(signedIn.count(), 2);
    QVERIFY(bridge->recordError().isEmpty());
    QVERIFY(RecentLoginRecord::read(reread));
    QCOMPARE(reread.token, QStringLiteral("token-1"));
}

// The last two rows stand on either side of the limit: kMaxSecretBytes is still stored, one more
// is refused.
void TestSignIn::longSecretsWholeOrRefused_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("stored");
    QTest::newRow("48 KB token") << 48 * 1024 << true;
    QTest::newRow("longest taken") << KLDataProtection::kMaxSecretBytes << true;
    QTest::newRow("too long") << KLDataProtection::kMaxSecretBytes + 1 << false;
}

// A token is stored whole, or refused with an error: never stored to read
// back empty.
void TestSignIn::longSecretsWholeOrRefused()
{
    QFETCH(int, bytes);
    QFETCH(bool, stored);
    RecentLoginRecord record;
    record.account = "ann@example.com";
    record.password = "secret";
    // The texts are ASCII, so the number of characters is also their number of bytes in UTF-8. A
    // different letter for each field would show values that were swapped.
    record.token = QString(bytes, QLatin1Char('t'));
    record.refreshToken = QString(bytes, QLatin1Char('r'));
    record.providerToken = QString(bytes, QLatin1Char('p'));
    QString error;
    QCOMPARE(record.write(&error), stored);
    // The error text and the result must agree: empty exactly when the record was stored.
    QCOMPARE(error.isEmpty(), stored);
    RecentLoginRecord reread;
    QVERIFY(RecentLoginRecord::read(reread));
    QCOMPARE(reread.token, stored ? record.token : QString());
    QCOMPARE(reread.refreshToken, stored ? record.refreshToken : QString());
    QCOMPARE(reread.providerToken, stored ? record.providerToken : QString());
    // After a refusal the fields are empty because nothing was stored, which must not be reported
    // as secrets that cannot be opened.
    QVERIFY(!reread.secretsUnreadable);
    if (stored) {
        auto mgr = makeManager();
        QVERIFY(mgr->hasRememberedSession());
    }
}

// The saved sign-in refused at start: the sign-in page opens with the saved
// account and the reason, not the bare choice of sign-in methods.
void TestSignIn::refusedSavedSignInSaysWhy()
{
    Kalvo::KLConfigManager::instance()->setValue("userAlreadyLogged", 1);
    RecentLoginRecord record;
    record.account = "ann@example.com";
    // Any password other than "secret" is refused by the server that init() sets up, with the
    // message "wrong password".
    record.password = "changed-elsewhere";
    record.token = "old-token";
    record.loginType = 2;
    writeRecord(record);
    auto mgr = makeManager();
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    QSignalSpy refused(bridge, &SubBridge::sig_showLogin);
    QSignalSpy notice(bridge, &SubBridge::accountNotice);
    mgr->tryAutoLogin();
    QVERIFY(refused.wait());
    // the frame asks for the sign-in view again, as its relay does
    mgr->tryAutoLogin();
    // Two calls to tryAutoLogin() must lead to one notice, not two.
    QCOMPARE(notice.count(), 1);
    QCOMPARE(notice.first().at(0).toInt(), 1);
    QCOMPARE(notice.first().at(1).toString(), QStringLiteral("ann@example.com"));
    const QString text = notice.first().at(2).toString();
    // The program's own sentence comes first, and the server's message must follow somewhere in
    // it.
    QVERIFY(text.startsWith(KLLoginMgr::tr("cut_SavedSignInRefused")));
    QVERIFY(text.contains(QLatin1String("wrong password")));
    // a later refusal of a typed sign-in is no saved one
    bridge->onLoginBtnClick("ann@example.com", "typed-wrong");
    QVERIFY(refused.wait());
    mgr->tryAutoLogin();
    // The count is still 1: the typed password was refused too, but the page must not present that
    // as a failed saved sign-in.
    QCOMPARE(notice.count(), 1);
}

void TestSignIn::unansweredSavedSignInIsTriedAgainAndSaid_data()
{
    QTest::addColumn<int>("httpStatus");   // 0: the connection closes without an answer
    QTest::addColumn<QString>("reason");   // empty: the program's own words
    QTest::addColumn<bool>("serviceComesBack");
    QTest::newRow("refused for now, back later") << 503 << "down for maintenance" << true;
    QTest::newRow("no answer, back later") << 0 << "" << true;
    QTest::newRow("refused for now, never back") << 503 << "down for maintenance" << false;
}

// A saved sign-in the service could not serve at start is not dropped for
// the run: the user is told, it is tried again, and taken up once the
// service answers; after the last try the sign-in page says why.
void TestSignIn::unansweredSavedSignInIsTriedAgainAndSaid()
{
    QFETCH(int, httpStatus);
    QFETCH(QString, reason);
    QFETCH(bool, serviceComesBack);
    // The tests below fill placeholders in the texts. Without a translation tr() returns the bare
    // key, which has none, so the reason would never appear. The object has to stay alive until
    // the end of the test.
    const EnglishTexts english;
    QVERIFY(english.loaded());
    if (reason.isEmpty())
        reason = KLLoginMgr::tr("cut_AccountServiceNoAnswer");
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setValue("userAlreadyLogged", 1);
    // Shortens the pause between tries to 100 ms, so that all of them fit into the time limits
    // below.
    config->setValue("signInRetryMs", 100);
    RecentLoginRecord record;
    record.account = "ann@example.com";
    record.password = "secret";
    record.token = "old-token";
    record.loginType = 2;
    writeRecord(record);
    bool back = false;
    // Replaces the responder from init(). The flag is captured by reference, so setting it later
    // changes the answer to the next try; the status is captured by value.
    m_server->setResponder("POST", "/logister/api/login", [&back, httpStatus](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        if (back) {
            reply.body = QJsonDocument(tokensReply("refresh-1", "token-1")).toJson();
        } else if (httpStatus == 0) {
            // The connection is closed in the middle of this body, so the client gets no complete
            // answer.
            reply.body = QByteArray(64, 'x');
            reply.closeMidBody = true;
        } else {
            reply.status = httpStatus;
            reply.body = R"({"ok":false,"code":503,"message":"down for maintenance"})";
        }
        return reply;
    });
    auto mgr = makeManager();
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    QSignalSpy notice(bridge, &SubBridge::accountNotice);
    QSignalSpy refused(bridge, &SubBridge::sig_savedSignInRefused);
    mgr->tryAutoLogin();
    QTRY_VERIFY_WITH_TIMEOUT(mgr->restoreRetryPending(), 10000);
    QVERIFY2(mgr->lastNotice().contains(reason), qPrintable(mgr->lastNotice()));
    // The two arg() calls fill the placeholders in order: first the reason, then 1 for the first
    // repeated try.
    QCOMPARE(mgr->lastNotice(), KLLoginMgr::tr("cut_SavedSignInRetrying").arg(reason).arg(1));
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
    if (serviceComesBack) {
        back = true;
        QTRY_VERIFY_WITH_TIMEOUT(Kalvo::KLAccountManager::Instance()->getLoginState(), 10000);
        QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountToken(), QStringLiteral("token-1"));
        QVERIFY(!mgr->restoreRetryPending());
        // The service came back in time, so the sign-in page has nothing to explain.
        QCOMPARE(notice.count(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(notice.count(), 1, 20000);
        // The first try counts in addition to the repeated ones, hence 1 + kMaxRestoreRetries
        // requests in all.
        QCOMPARE(requestsTo(*m_server, "/logister/api/login").size(), 1 + KLLoginMgr::kMaxRestoreRetries);
        QCOMPARE(notice.first().at(1).toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(notice.first().at(2).toString(), KLLoginMgr::tr("cut_SavedSignInNotAnswered").arg(reason));
        QVERIFY(!mgr->restoreRetryPending());
        // the record stays for the next start
        RecentLoginRecord kept;
        QVERIFY(RecentLoginRecord::read(kept));
        QCOMPARE(kept.token, QStringLiteral("old-token"));
    }
    // Holds in both branches: a service that cannot answer has not refused the account, so the
    // refusal signal must stay silent.
    QCOMPARE(refused.count(), 0);
    // An invalid QVariant takes the short pause out again; init() does not reset this setting.
    config->setValue("signInRetryMs", QVariant());
}

// The account area's log lines are English.
void TestSignIn::logLinesAreEnglish()
{
    const QDir folder(QStringLiteral(FERROW_SOURCE_DIR "/app/account"));
    const QStringList files = folder.entryList({"*.cpp", "*.h"}, QDir::Files);
    // Guards against an empty pass: with a wrong folder the list would be empty and the loop would
    // check nothing.
    QVERIFY(files.size() > 10);
    // Matches a log call, or a "<<" on a continuation line of one, followed on the same line by a
    // character from U+3000 to U+9FFF or U+FF00 to U+FFEF. Such characters on lines without either
    // are ignored, so comments standing alone do not fail the test.
    const QRegularExpression logLine(QStringLiteral("(qC?(Debug|Info|Warning|Critical)\\b|<<)[^\\n]*[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch match = logLine.match(text);
        QVERIFY2(!match.hasMatch(), qPrintable(name + ": " + match.captured(0)));
    }
}

FERROW_TEST_MAIN(TestSignIn)
#include "tst_signin.moc"
