// The account window's bridge: its properties, the account service's
// requests (paths, headers, enciphered values), the dispatcher of the
// replies, the recent-login record it writes and the host's captcha relay.
#include "accounttest.h"
#include "klloginmgr.h"
#include "klsubwinmanager.h"
#include "recentloginrecord.h"
#include "subbridge.h"
#include "testmain.h"

#include "encrypt.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QUrlQuery>
#include <memory>

using namespace AccountTest;

namespace {

// A reply that writes no page status.
constexpr int kNoWrite = INT_MIN;

}

// Drives the one bridge held by klSubWinManager against a new loopback server for each test. Qt
// Test runs the private slots in declaration order, with init and cleanup around each data row.
// Since the bridge outlives the tests, its properties carry over from one to the next; a test that
// depends on a starting value sets it first or relies on init.
class TestAccountService : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void properties();
    void request_data();
    void request();
    void codeFlows_data();
    void codeFlows();
    void areaCodeRequest();
    void replies_data();
    void replies();
    void areaCodes_data();
    void areaCodes();
    void timeOffset_data();
    void timeOffset();
    void networkErrorToastOnce();
    void refusalWithAStatusSaysTheServicesWords_data();
    void refusalWithAStatusSaysTheServicesWords();
    void recordBySignInKind_data();
    void recordBySignInKind();
    void insecureHostGetsNothing();
    void withoutServiceSaysSo_data();
    void withoutServiceSaysSo();
    void builtInAreaCodesWithoutService();
    void noAccountServiceAsksNoCountryCodesAndSaysNoNetworkError();
    void captchaRelay_data();
    void captchaRelay();

private:
    SubBridge* bridge() const { return klSubWinManager::instance()->subBridge(); }
    // Gives a default Request when nothing has reached the path, so callers need not check for an
    // empty list.
    HttpTestServer::Request lastTo(const QString& path) const
    {
        const auto found = requestsTo(*m_server, path);
        return found.isEmpty() ? HttpTestServer::Request() : found.last();
    }

    // Replaced by init before each test. networkErrorToastOnce empties it early so that nothing
    // answers.
    std::unique_ptr<HttpTestServer> m_server;
};

void TestAccountService::init()
{
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    // Points the hosts back at the loopback server, because several tests blank them or set
    // another one.
    useServer(*m_server);
    // A time request may arrive beside the one under test, so its path has an answer from the
    // start. codeFlows leaves such requests out of the order it checks.
    m_server->setJsonReply("*", "/logister/api/verify/getTime", QJsonObject{{"data", "0"}});
    bridge()->setErrorMsg(QString());
    // The starting value that properties relies on: setting 1 again must not signal.
    bridge()->setLoginType(1);
}

// QTRY_COMPARE keeps the event loop running while it waits, so pending replies are delivered here,
// before init replaces the server.
void TestAccountService::cleanup()
{
    // A reply still on its way would reach the next test's flow.
    QTRY_COMPARE(KLHttp::requestsAlive(), 0);
}

void TestAccountService::properties()
{
    SubBridge* b = bridge();
    QSignalSpy type(b, &SubBridge::loginTypeChanged);
    QSignalSpy status(b, &SubBridge::registeredStatusChanged);
    // Repeats the value from init, so no change is signalled; the 2 that follows is a change and
    // gives the one signal.
    b->setLoginType(1);
    QCOMPARE(type.count(), 0);
    b->setLoginType(2);
    QCOMPARE(type.count(), 1);
    // Unlike the login type, the status signals on each write, even of an equal value: 5 written
    // twice gives two. replies depends on this when it counts status writes.
    b->setRegisteredStatus(5);
    b->setRegisteredStatus(5);
    QCOMPARE(status.count(), 2);
    QSignalSpy captcha(b, &SubBridge::sig_showVerificationCodeView);
    // The captcha opens here because init has set an account host; withoutServiceSaysSo checks
    // that it stays shut when there is none.
    b->showVerificationCodeView();
    QCOMPARE(captcha.first().first().toString(), QStringLiteral("/webres/html/captcha_show.html"));
    QSignalSpy toast(b, &SubBridge::sig_showToast);
    // Only a text and a kind are passed, and the kind 1 must arrive as Success. The last two
    // values checked, false and 3000, are filled in by the bridge.
    b->showToast("hello", 1);
    QCOMPARE(toast.first().at(0).toString(), QStringLiteral("hello"));
    QCOMPARE(toast.first().at(1).value<Kalvo::KLToastEx::ToastType>(), Kalvo::KLToastEx::Success);
    QCOMPARE(toast.first().at(2).toBool(), false);
    QCOMPARE(toast.first().at(3).toInt(), 3000);
}

// The action picks the call made in request, and values is the whole plain body expected at path.
// The keys are compared as a list, so a missing or an extra one fails the row.
void TestAccountService::request_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariantMap>("values");
    QTest::newRow("password sign-in") << 0 << "/logister/api/login"
        << QVariantMap{{"authType", "1"}, {"device", "web"}, {"account", "13800000000"}, {"password", "pw"}};
    // The provider's token replaces account and password, and authType is the login type 8 set
    // just before the call.
    QTest::newRow("provider sign-in") << 1 << "/logister/api/login"
        << QVariantMap{{"authType", "8"}, {"device", "web"}, {"accessToken", "google-token"}};
    QTest::newRow("code check") << 2 << "/logister/api/verify/vcode"
        << QVariantMap{{"account", "a@b.c"}, {"authType", "2"}, {"scenes", "1"}, {"smsCode", "4321"}, {"areaCode", "44"}};
    QTest::newRow("registration code") << 3 << "/logister/api/verify/v2/scode"
        << QVariantMap{{"authType", "1"}, {"account", "138"}, {"scenes", "1"}, {"areaCode", "86"}, {"captchaResult", "cap"}};
    // request passes the text "ignored" as captcha result for this row, yet no captchaResult key
    // may be sent. The empty areaCode, on the other hand, must still be present.
    QTest::newRow("reset code") << 4 << "/logister/api/verify/scode"
        << QVariantMap{{"authType", "2"}, {"account", "a@b.c"}, {"scenes", "2"}, {"areaCode", ""}};
    QTest::newRow("captcha check") << 5 << "/logister/api/verify/captcha"
        << QVariantMap{{"validate", "val-1"}, {"account", "138"}, {"areaCode", "86"}};
}

// Each request: its path, the headers of the service with "appName", and
// every body value enciphered (a time stamp after "*").
void TestAccountService::request()
{
    QFETCH(int, action);
    QFETCH(QString, path);
    QFETCH(QVariantMap, values);
    SubBridge* b = bridge();
    switch (action) {
    case 0: b->onLoginBtnClick("13800000000", "pw"); break;
    case 1: b->setLoginType(8); b->onLoginFromThree("google-token"); break;
    case 2:
        // A bizType of 3 is expected to send nothing. The second call, with bizType 1 and type 2,
        // gives the bridge the context that verifyCode uses: the type is expected back as authType
        // "2" and the bizType as scenes "1". The list is then cleared of what has arrived so far.
        b->processAfterCodeGet(QVariantMap{{"bizType", 3}, {"type", 2}, {"account", "a@b.c"}, {"smsCode", ""}});
        QTRY_COMPARE(m_server->requests().size(), 0);
        b->processAfterCodeGet(QVariantMap{{"bizType", 1}, {"type", 2}, {"account", "a@b.c"}, {"smsCode", "44"}});
        m_server->clearRequests();
        b->verifyCode("a@b.c", "44", "4321");
        break;
    case 3: b->sendScode("138", 1, 1, "86", "cap"); break;
    case 4: b->sendScode("a@b.c", 2, 2, "", "ignored"); break;
    case 5: b->setCaptchaValidate("val-1"); b->verifyCaptcha("138", "phone", "86"); break;
    }
    QTRY_VERIFY(!requestsTo(*m_server, path).isEmpty());
    const HttpTestServer::Request request = lastTo(path);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.header("appName"), QByteArray("Ferrow"));
    QVERIFY(!request.header("udid").isEmpty());
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Both key lists come out sorted, so the order in which the bridge wrote the values does not
    // matter.
    QCOMPARE(body.keys(), QStringList(values.keys()));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString cipher = body.value(it.key()).toString();
        // The cipher is checked two ways. fullPlain keeps the time stamp, so "138" must read as
        // "138*" and more; aesDecrypt must drop the stamp and return "138" alone.
        QVERIFY2(fullPlain(cipher).startsWith(it.value().toString() + "*"), qPrintable(it.key()));
        QCOMPARE(Encrypt::aesDecrypt(cipher), it.value().toString());
    }
}

void TestAccountService::codeFlows_data()
{
    QTest::addColumn<int>("bizType");
    // Serves twice in codeFlows: as the paths that get an accepting reply, and as the exact order
    // in which the requests must arrive.
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("registration") << 1
        << QStringList{"/logister/api/verify/captcha", "/logister/api/verify/v2/scode", "/logister/api/verify/vcode",
                       "/logister/api/register"};
    QTest::newRow("password reset") << 2
        << QStringList{"/logister/api/verify/scode", "/logister/api/verify/vcode", "/logister/api/resetPassword"};
}

// The code road: captcha check (registration only), code sent, code checked,
// then the registration or reset with the typed code and the context.
void TestAccountService::codeFlows()
{
    QFETCH(int, bizType);
    QFETCH(QStringList, paths);
    const QJsonObject accepted{{"code", 0}, {"data", "captcha-ok"}};
    for (const QString& path : paths)
        m_server->setJsonReply("POST", path, accepted);
    // Set after the loop, which has just given this path a plain acceptance without tokens. The
    // registration row needs the tokens, as it ends by waiting for sig_login.
    m_server->setJsonReply("POST", "/logister/api/register", tokensReply("r", "t"));
    SubBridge* b = bridge();
    QSignalSpy checked(b, &SubBridge::checkCodeSuccess);
    QSignalSpy jump(b, &SubBridge::jumpPage);
    QSignalSpy login(b, &SubBridge::sig_login);
    QSignalSpy status(b, &SubBridge::registeredStatusChanged);
    b->setCaptchaValidate("validate-1");
    b->processAfterCodeGet(QVariantMap{{"bizType", bizType}, {"type", 1}, {"account", "138"}, {"smsCode", "86"}});
    // processAfterCodeGet runs on by itself until the code is sent, and the status write marks
    // that point. The captcha check must add no write of its own: the registration row makes two
    // requests here and still expects one signal.
    QTRY_COMPARE(status.count(), 1);
    QCOMPARE(b->registeredStatus(), 0);
    b->verifyCode("138", "86", "2468");
    QVERIFY(checked.wait());
    // The form carries just the account and the new password. The code, areaCode and authType
    // checked in the last request must therefore come from what the bridge kept of the earlier
    // steps.
    const QVariantMap form{{"account", "138"}, {"password", "new-pass"}};
    if (bizType == 1)
        b->registers(form);
    else
        b->resetPassword(form);
    // The two roads end differently: a registration signs the user in, while a reset asks for a
    // page jump.
    if (bizType == 1)
        QVERIFY(login.wait());
    else
        QVERIFY(jump.wait());
    QStringList sent;
    // Time requests are dropped from the list, as they are no step of the flow and may come at any
    // point.
    for (const HttpTestServer::Request& request : m_server->requests())
        if (!request.path.endsWith("getTime"))
            sent << request.path;
    QCOMPARE(sent, paths);
    const QMap<QString, QString> last = plainBody(lastTo(paths.last()));
    QCOMPARE(last.value("code"), QStringLiteral("2468"));
    QCOMPARE(last.value("areaCode"), QStringLiteral("86"));
    QCOMPARE(last.value("authType"), QStringLiteral("1"));
    QCOMPARE(last.value("password"), QStringLiteral("new-pass"));
    if (bizType == 1) {
        // Two captcha values must not be mixed up: "validate-1" goes into the captcha check, and
        // the "captcha-ok" that the server returns under "data" goes with the request for the
        // code.
        QCOMPARE(plainBody(lastTo("/logister/api/verify/v2/scode")).value("captchaResult"), QStringLiteral("captcha-ok"));
        QCOMPARE(plainBody(lastTo("/logister/api/verify/captcha")).value("validate"), QStringLiteral("validate-1"));
        QCOMPARE(login.first().at(2).toString(), QStringLiteral("138"));
    } else {
        QVERIFY(!plainBody(lastTo("/logister/api/verify/scode")).contains("captchaResult"));
        QCOMPARE(jump.first().at(0).toInt(), 1);
    }
}

// The area codes: a GET without "appName", "type" enciphered by language.
void TestAccountService::areaCodeRequest()
{
    bridge()->requestCountryCodes();
    // The request is asynchronous, so this polls until exactly one has arrived.
    QTRY_COMPARE(requestsTo(*m_server, "/logister/api/login/getAreaCode").size(), 1);
    const HttpTestServer::Request request = lastTo("/logister/api/login/getAreaCode");
    QCOMPARE(request.method, QByteArray("GET"));
    QVERIFY(!request.hasHeader("appName"));
    // The recorded path still contains the query, so the full URL is put together again to parse
    // it. The cipher text is Base64, whose "+", "/" and "=" may be percent-encoded in a URL, hence
    // FullyDecoded.
    const QUrlQuery query(QUrl(m_server->baseUrl() + request.path));
    QCOMPARE(Encrypt::aesDecrypt(query.queryItemValue("type", QUrl::FullyDecoded)), QStringLiteral("1"));
}

// Each row is one reply handed to the dispatcher under a request's name, with the effects it must
// have. replies first sets the message to "kept", so a row that expects "kept" says the reply must
// leave the message alone.
void TestAccountService::replies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("errorMsg");
    QTest::addColumn<int>("status");      // kNoWrite: no status write
    // Among replies that parse as an object, 1 goes with the closing steps: sign-in, registration
    // and reset. A refusal while sending or checking a code expects 0.
    QTest::addColumn<int>("hideLoading");
    // In the rows below, 1 goes with sign-in replies that parse as an object but are refused.
    QTest::addColumn<int>("showLogin");
    QTest::addColumn<int>("toast");
    // The status expected when a reply's code is missing or is no whole number. The text below is
    // the message for a reply that cannot be understood and brings no words of its own.
    const int noCode = SubBridge::kStatusNoCode;
    const QString unclear = SubBridge::tr("cut_ServiceReplyUnclear");
    QJsonObject noCodeTokens = tokensReply("r-1", "t-1");
    // The tokens stay valid and decipherable; just the code is gone, so a row using this shows
    // that good tokens alone do not sign in.
    noCodeTokens.remove("code");
    // The cipher and the code are in order here, but the refresh token inside is the number 7
    // where a text is required.
    const QJsonObject refreshNotText{{"code", 0}, {"dataKey", Encrypt::aesEncrypt(compact(QJsonObject{
                                                      {"refreshToken", 7}, {"token", "t-1"}}))}};
    QTest::newRow("sign-in refused") << "getFerrowToken" << QByteArray(R"({"code":5051,"message":"locked"})")
                                     << "locked" << 5051 << 1 << 1 << 0;
    QTest::newRow("sign-in undecipherable") << "getFerrowToken" << QByteArray(R"({"code":0,"dataKey":"junk"})")
                                            << unclear << noCode << 1 << 1 << 0;
    QTest::newRow("sign-in tokens without code") << "getFerrowToken" << QJsonDocument(noCodeTokens).toJson()
                                                 << unclear << noCode << 1 << 1 << 0;
    QTest::newRow("sign-in refresh token not text") << "getFerrowToken" << QJsonDocument(refreshNotText).toJson()
                                                    << unclear << noCode << 1 << 1 << 0;
    QTest::newRow("sign-in accepted without tokens") << "getFerrowToken" << QByteArray(R"({"code":0})")
                                                     << unclear << noCode << 1 << 1 << 0;
    // The tokens are real, yet the non-zero code decides. The reply brings no message, so the text
    // is built from the code, 5027.
    QTest::newRow("sign-in refused with tokens") << "getFerrowToken"
        << QJsonDocument(QJsonObject{{"code", 5027}, {"dataKey", tokensReply("r", "t").value("dataKey")}}).toJson()
        << SubBridge::tr("cut_ServiceRefused").arg(5027) << 5027 << 1 << 1 << 0;
    // An acceptance writes status 0 but leaves the previous message in place.
    QTest::newRow("code sent") << "sendScode" << QByteArray(R"({"code":0,"message":"ok"})") << "kept" << 0 << 0 << 0 << 0;
    QTest::newRow("code refused") << "sendScode" << QByteArray(R"({"code":5024,"message":"too often"})")
                                  << "too often" << 5024 << 0 << 0 << 0;
    // 1.5 must not be cut down to 1: it counts as no code, while the reply's own message is still
    // used.
    QTest::newRow("code not a whole number") << "sendScode" << QByteArray(R"({"code":1.5,"message":"x"})")
                                             << "x" << noCode << 0 << 0 << 0;
    QTest::newRow("code missing") << "sendScode" << QByteArray(R"({"message":"?"})") << "?" << noCode << 0 << 0 << 0;
    // The text "0" must not pass for the number 0, or a malformed reply would read as accepted.
    QTest::newRow("code as text") << "sendScode" << QByteArray(R"({"code":"0"})") << unclear << noCode << 0 << 0 << 0;
    // A failed captcha check gives status 7 whether the code is 1, as here, or missing, as in the
    // row after the next comment-free one, and leaves the message alone.
    QTest::newRow("captcha refused") << "verifyCaptcha" << QByteArray(R"({"code":1,"message":"bad"})")
                                     << "kept" << 7 << 0 << 0 << 0;
    QTest::newRow("captcha without code") << "verifyCaptcha" << QByteArray(R"({"data":"r"})") << "kept" << 7 << 0 << 0 << 0;
    QTest::newRow("reset without code") << "resetPassword" << QByteArray(R"({"message":"?"})") << "?" << noCode << 1 << 0 << 0;
    QTest::newRow("code check without code") << "verifyCode" << QByteArray(R"({"message":"?"})") << "?" << noCode << 0 << 0 << 0;
    QTest::newRow("code check refused") << "verifyCode" << QByteArray(R"({"code":5045,"message":"wrong code"})")
                                        << "wrong code" << 5045 << 0 << 0 << 0;
    QTest::newRow("registration refused") << "registers" << QByteArray(R"({"code":5027,"message":"taken"})")
                                          << "taken" << 5027 << 1 << 0 << 0;
    QTest::newRow("registration without code") << "registers" << QJsonDocument(noCodeTokens).toJson()
                                               << unclear << noCode << 1 << 0 << 0;
    // A reply that is not a JSON object is no answer from the service: it ends the loading state
    // with a toast and writes neither status nor message. For area codes the same input stays
    // silent, two rows down.
    QTest::newRow("not JSON") << "getFerrowToken" << QByteArray("<html>") << "kept" << kNoWrite << 1 << 0 << 1;
    QTest::newRow("not an object") << "verifyCode" << QByteArray("[1]") << "kept" << kNoWrite << 1 << 0 << 1;
    QTest::newRow("area codes not JSON") << "requestCountryCodes" << QByteArray("<html>") << "kept" << kNoWrite << 0 << 0 << 0;
    QTest::newRow("unknown request") << "other" << QByteArray(R"({"code":9})") << "kept" << kNoWrite << 0 << 0 << 0;
}

// A refusal never reads as accepted: a missing or malformed code is one,
// and so are tokens that are not texts.
void TestAccountService::replies()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, reply);
    QFETCH(QString, errorMsg);
    QFETCH(int, status);
    QFETCH(int, hideLoading);
    QFETCH(int, showLogin);
    QFETCH(int, toast);
    SubBridge* b = bridge();
    // Starting values that are told apart from real results. They are written before the spies
    // exist, so these writes are not counted.
    b->setErrorMsg("kept");
    b->setRegisteredStatus(-99);
    QSignalSpy statusSpy(b, &SubBridge::registeredStatusChanged);
    QSignalSpy hide(b, &SubBridge::sig_hideLoading);
    QSignalSpy relogin(b, &SubBridge::sig_showLogin);
    QSignalSpy login(b, &SubBridge::sig_login);
    QSignalSpy toasts(b, &SubBridge::sig_showToast);
    // The reply goes straight into the dispatcher without a request, and its effects are checked
    // without waiting, so they must happen within the call.
    b->onReceivedHttpResults(code, reply);
    QCOMPARE(toasts.count(), toast);
    QCOMPARE(b->errorMsg(), errorMsg);
    // Since an equal value signals too, this catches a second write of the same status.
    QCOMPARE(statusSpy.count(), status == kNoWrite ? 0 : 1);
    if (status != kNoWrite)
        QCOMPARE(b->registeredStatus(), status);
    QCOMPARE(hide.count(), hideLoading);
    QCOMPARE(relogin.count(), showLogin);
    // Holds for each row, including those whose reply carries valid tokens.
    QCOMPARE(login.count(), 0);
}

void TestAccountService::areaCodes_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("entries");   // -1: dataSource untouched
    // The groups are flattened into one list: one entry in the first and two in the second make 3.
    // GB has no country name and still counts.
    QTest::newRow("two groups") << compact(QJsonArray{
        QJsonObject{{"sms", QJsonArray{QJsonObject{{"code", "CN"}, {"areaCode", "86"}, {"country", "China"}}}}},
        QJsonObject{{"sms", QJsonArray{QJsonObject{{"code", "GB"}, {"areaCode", "44"}},
                                       QJsonObject{{"code", "US"}, {"areaCode", "1"}}}}}}) << 3;
    QTest::newRow("no sms arrays") << compact(QJsonArray{QJsonObject{{"other", 1}}}) << -1;
    QTest::newRow("not an array") << compact(QJsonObject{{"sms", 1}}) << -1;
}

void TestAccountService::areaCodes()
{
    QFETCH(QString, payload);
    QFETCH(int, entries);
    SubBridge* b = bridge();
    // Puts one entry in the list first. An ignored payload then leaves a size of 1, which can be
    // told from a list that was emptied.
    b->onReceivedHttpResults("requestCountryCodes",
                             QJsonDocument(QJsonObject{{"code", 0}, {"dataKey", Encrypt::aesEncrypt(
                                 compact(QJsonArray{QJsonObject{{"sms", QJsonArray{QJsonObject{{"code", "X"}}}}}}))}}).toJson());
    QCOMPARE(b->dataSource().size(), 1);
    QSignalSpy changed(b, &SubBridge::dataSourceChanged);
    b->onReceivedHttpResults("requestCountryCodes",
                             QJsonDocument(QJsonObject{{"code", 0}, {"dataKey", Encrypt::aesEncrypt(payload)}}).toJson());
    QCOMPARE(changed.count(), entries < 0 ? 0 : 1);
    QCOMPARE(b->dataSource().size(), entries < 0 ? 1 : entries);
    // Index 1 is the first entry of the second group, so this also checks that the groups keep
    // their order.
    if (entries == 3)
        QCOMPARE(b->dataSource().at(1).toMap().value("areaCode").toString(), QStringLiteral("44"));
}

void TestAccountService::timeOffset_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("changes");
    // The empty reply is a marker: timeOffset builds the real one when it runs, because the server
    // time has to be close to the present.
    QTest::newRow("string time") << QByteArray() << true;
    // The time has to be a text; the same kind of value as a JSON number is ignored.
    QTest::newRow("number time") << QByteArray(R"({"data":1700000000000})") << false;
    QTest::newRow("no time") << QByteArray(R"({"code":0})") << false;
}

void TestAccountService::timeOffset()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, changes);
    // The server's clock is put 5 seconds behind, and the gap is local time minus server time, so
    // about +5000 is expected. The tolerance of 1000 covers the time that passes until the reply
    // is handled.
    const qint64 server = QDateTime::currentMSecsSinceEpoch() - 5000;
    if (reply.isEmpty())
        reply = QJsonDocument(QJsonObject{{"data", QString::number(server)}}).toJson();
    // A value that no reply here produces, so finding 42 afterwards shows the reply was ignored.
    Encrypt::timeGap = 42;
    bridge()->onReceivedHttpResults("getTimerOffest", reply);
    if (changes)
        QVERIFY(qAbs(Encrypt::timeGap - 5000) < 1000);
    else
        QCOMPARE(Encrypt::timeGap, qint64(42));
    // The gap is static and outlives the test, so it goes back to zero for the tests that follow.
    Encrypt::timeGap = 0;
}

// One toast for the failures of the requests sent since the last one.
void TestAccountService::networkErrorToastOnce()
{
    SubBridge* b = bridge();
    // Requests of earlier tests stay pending until an error: one takes them.
    b->onRequestError("drain");
    QSignalSpy toast(b, &SubBridge::sig_showToast);
    QSignalSpy hide(b, &SubBridge::sig_hideLoading);
    // The drain has used up the earlier requests and none was sent since, so this error must stay
    // silent.
    b->onRequestError("before any request");
    QCOMPARE(toast.count(), 0);
    m_server.reset();   // nothing answers now
    // The hosts still name the server just destroyed, so this sign-in fails on a real connection
    // and gives the one toast.
    b->onLoginBtnClick("a", "b");
    QVERIFY(toast.wait());
    // No request has gone out since that toast, so a further error adds none.
    b->onRequestError("second");
    QCOMPARE(toast.count(), 1);
    QVERIFY(hide.count() >= 1);
    QCOMPARE(toast.first().at(1).value<Kalvo::KLToastEx::ToastType>(), Kalvo::KLToastEx::Error);
}

void TestAccountService::refusalWithAStatusSaysTheServicesWords_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("errorMsg");
    // The code in the body comes first, and the HTTP status stands in when there is none: 403 with
    // code 5051 gives 5051, while 503 with just a "msg" gives 503.
    QTest::addColumn<int>("status");
    QTest::newRow("503 with a reason") << 503 << QByteArray(R"({"ok":false,"code":503,"message":"down for maintenance"})")
                                       << "down for maintenance" << 503;
    QTest::newRow("reason under msg") << 503 << QByteArray(R"({"ok":false,"msg":"busy"})") << "busy" << 503;
    QTest::newRow("the service's own code") << 403 << QByteArray(R"({"code":5051,"message":"locked"})")
                                            << "locked" << 5051;
    // With no words to show, the message is built from the status.
    QTest::newRow("no body") << 503 << QByteArray() << SubBridge::tr("cut_ServiceRefused").arg(503) << 503;
    // an error status never signs in, whatever its body says
    QTest::newRow("tokens under an error status") << 500 << QJsonDocument(tokensReply("r-1", "t-1")).toJson()
                                                  << SubBridge::tr("cut_ServiceRefused").arg(500) << 500;
}

// A refusal that comes with an HTTP error status is the service's refusal,
// in its words, under the field: not a network error.
void TestAccountService::refusalWithAStatusSaysTheServicesWords()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, errorMsg);
    QFETCH(int, status);
    SubBridge* b = bridge();
    // Uses up requests that earlier tests left pending, so that they do not count towards this
    // one's failure handling.
    b->onRequestError("drain");
    HttpTestServer::Reply reply;
    reply.status = httpStatus;
    reply.body = body;
    m_server->setReply("POST", "/logister/api/login", reply);
    QSignalSpy statusSpy(b, &SubBridge::registeredStatusChanged);
    QSignalSpy toasts(b, &SubBridge::sig_showToast);
    QSignalSpy hide(b, &SubBridge::sig_hideLoading);
    QSignalSpy login(b, &SubBridge::sig_login);
    b->onLoginBtnClick("ann@example.com", "pw");
    // Waiting on the status works even if the new value equals the old one, as each write signals.
    QVERIFY(statusSpy.wait());
    QCOMPARE(b->registeredStatus(), status);
    QCOMPARE(b->errorMsg(), errorMsg);
    QVERIFY(hide.count() >= 1);
    QCOMPARE(login.count(), 0);
    // Other toasts are allowed; what must not appear is the network error's text, since the
    // service did answer.
    for (const QList<QVariant>& toast : toasts)
        QVERIFY2(toast.at(0).toString() != SubBridge::tr("cut_NetworkError"), qPrintable(toast.at(0).toString()));
}

void TestAccountService::recordBySignInKind_data()
{
    QTest::addColumn<int>("loginType");
    // An empty token marks the password row: recordBySignInKind chooses the sign-in call by it and
    // expects the same value in the record.
    QTest::addColumn<QString>("providerToken");
    QTest::newRow("phone and password") << 1 << "";
    QTest::newRow("provider") << 8 << "g-token";
}

void TestAccountService::recordBySignInKind()
{
    QFETCH(int, loginType);
    QFETCH(QString, providerToken);
    // The old record is removed first, so that a successful read proves this sign-in wrote it.
    QFile::remove(RecentLoginRecord::filePath());
    m_server->setJsonReply("POST", "/logister/api/login", tokensReply("refresh-9", "token-9"));
    SubBridge* b = bridge();
    QSignalSpy login(b, &SubBridge::sig_login);
    b->setLoginType(loginType);
    if (providerToken.isEmpty())
        b->onLoginBtnClick("13800000000", "pw-9");
    else
        b->onLoginFromThree(providerToken);
    QVERIFY(login.wait());
    // The refresh token is the first argument and the access token the second. Both are texts, so
    // a swap would compile; distinct values make it show.
    QCOMPARE(login.first().at(0).toString(), QStringLiteral("refresh-9"));
    QCOMPARE(login.first().at(1).toString(), QStringLiteral("token-9"));
    RecentLoginRecord record;
    QVERIFY(RecentLoginRecord::read(record));
    QCOMPARE(record.token, QStringLiteral("token-9"));
    QCOMPARE(record.refreshToken, QStringLiteral("refresh-9"));
    QCOMPARE(record.providerToken, providerToken);
    QCOMPARE(record.loginType, loginType);
    // A provider sign-in has no typed account or password, so these fields are checked for the
    // password row alone.
    if (providerToken.isEmpty()) {
        QCOMPARE(record.account, QStringLiteral("13800000000"));
        QCOMPARE(record.password, QStringLiteral("pw-9"));
    }
}

// An account service reached in the clear over the network gets no password.
void TestAccountService::insecureHostGetsNothing()
{
    // Plain http to an address from a block reserved for documentation, so no real host is
    // contacted even if a request did go out.
    Kalvo::KLConfigManager::instance()->setHost("account", "http://192.0.2.1:9");
    SubBridge* b = bridge();
    QSignalSpy hide(b, &SubBridge::sig_hideLoading);
    QSignalSpy toast(b, &SubBridge::sig_showToastIfAway);
    b->onLoginBtnClick("a", "secret");
    // Checked straight after the call, with no waiting: the refusal has to come from the bridge
    // itself and not from a failed connection.
    QCOMPARE(hide.count(), 1);
    QCOMPARE(toast.count(), 1);
    QCOMPARE(b->errorMsg(), SubBridge::tr("cut_AccountServiceNotSecure"));
}

void TestAccountService::withoutServiceSaysSo_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("password sign-in") << 0;
    QTest::newRow("registration") << 1;
    QTest::newRow("code requested") << 2;
    QTest::newRow("code checked") << 3;
    QTest::newRow("password reset") << 4;
}

// With no account service set up nothing is sent (no captcha opens for a
// code) and the word says so, never "Network error".
void TestAccountService::withoutServiceSaysSo()
{
    QFETCH(int, step);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // Blanks the same three hosts that useServer sets; init fills them again before the next row.
    for (const char* name : {"api", "apiNoSsl", "account"})
        config->setHost(QLatin1String(name), QString());
    SubBridge* b = bridge();
    // Two toast signals are watched because the word must go out through sig_showToastIfAway,
    // once, and not through sig_showToast.
    QSignalSpy toast(b, &SubBridge::sig_showToastIfAway);
    QSignalSpy shownAnyway(b, &SubBridge::sig_showToast);
    QSignalSpy hide(b, &SubBridge::sig_hideLoading);
    QSignalSpy captcha(b, &SubBridge::sig_showVerificationCodeView);
    switch (step) {
    case 0: b->onLoginBtnClick("ann@example.com", "secret-1"); break;
    case 1: b->registers({{"account", "ann@example.com"}, {"password", "secret-1"}}); break;
    // The captcha belongs to the step that requests a code, so the refusal must come before it
    // opens.
    case 2: b->showVerificationCodeView(); break;
    case 3: b->verifyCode("ann@example.com", "86", "1234"); break;
    default: b->resetPassword({{"account", "ann@example.com"}, {"password", "secret-1"}}); break;
    }
    const QString word = SubBridge::tr("cut_NoAccountService");
    // a toast only where no page says it under its field
    QCOMPARE(toast.count(), 1);
    QCOMPARE(toast.first().first().toString(), word);
    QCOMPARE(shownAnyway.count(), 0);
    // Compares the displayed texts, so the test also fails if both keys carry the same wording.
    QVERIFY(word != SubBridge::tr("cut_NetworkError"));
    QCOMPARE(b->errorMsg(), word);
    QCOMPARE(b->registeredStatus(), SubBridge::kStatusNoService);
    QVERIFY(hide.count() >= 1);
    QCOMPARE(captcha.count(), 0);
    // Gives a request sent by mistake time to reach the server before the list is checked.
    QTest::qWait(50);
    QVERIFY(m_server->requests().isEmpty());
}

// Without a service the area-code picker has the built-in calling codes; a
// service that gives none leaves them.
void TestAccountService::builtInAreaCodesWithoutService()
{
    Kalvo::KLConfigManager::instance()->setHost("account", QString());
    // A new bridge is used because areaCodes has already filled the shared one's list, and the
    // count of changes must start from an untouched one.
    SubBridge fresh;
    QSignalSpy changed(&fresh, &SubBridge::dataSourceChanged);
    fresh.requestCountryCodes();
    QCOMPARE(changed.count(), 1);
    const QVariantList list = fresh.dataSource();
    QVERIFY(list.size() > 200);
    // Looked up by region code, so the checks do not depend on the order of the list.
    QMap<QString, QString> byRegion;
    for (const QVariant& entry : list)
        byRegion.insert(entry.toMap().value("code").toString(), entry.toMap().value("areaCode").toString());
    QCOMPARE(byRegion.value("GB"), QStringLiteral("44"));
    QCOMPARE(byRegion.value("CN"), QStringLiteral("86"));
    QCOMPARE(byRegion.value("US"), QStringLiteral("1"));
    QCOMPARE(byRegion.value("DE"), QStringLiteral("49"));
    QVERIFY(!list.first().toMap().value("country").toString().isEmpty());
    // asked again: no second telling, which would choose the country again
    fresh.requestCountryCodes();
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_server->requests().isEmpty());

    // a service that answers with none
    useServer(*m_server);
    // Another new bridge, so the list compared below cannot be left over from the first part. The
    // refusal is handed in directly, without a request.
    SubBridge served;
    served.onReceivedHttpResults("requestCountryCodes", QByteArray(R"({"code":5000,"message":"down"})"));
    QCOMPARE(served.dataSource(), SubBridge::builtInAreaCodes());
}

// The account window asks for the country codes as it opens (the first
// start's splash among others): with no account service set nothing is
// asked and no network error is shown.
void TestAccountService::noAccountServiceAsksNoCountryCodesAndSaysNoNetworkError()
{
    Kalvo::KLConfigManager::instance()->setHost("account", QString());
    SubBridge* b = bridge();
    // A request of an earlier case, cut off with its server, reports first.
    QSignalSpy(b, &SubBridge::sig_showToast).wait(500);
    QSignalSpy toast(b, &SubBridge::sig_showToast);
    b->requestCountryCodes();
    // Long enough for a request or an error toast to show up before their absence is checked.
    QTest::qWait(200);
    QCOMPARE(toast.count(), 0);
    QVERIFY(requestsTo(*m_server, "/logister/api/login/getAreaCode").isEmpty());
}

// The code is the captcha page's result: empty when it was closed, one of two error words, or the
// validation value of a solved one. Closing is the user's choice and gives no toast; the error
// words do.
void TestAccountService::captchaRelay_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("getCode");
    QTest::addColumn<int>("toast");
    QTest::newRow("closed") << "" << "" << 0 << 0;
    QTest::newRow("service error") << "error" << "" << 0 << 1;
    QTest::newRow("load failed") << "load_failed" << "" << 0 << 1;
    QTest::newRow("solved") << "validate-7" << "validate-7" << 1 << 0;
}

// The captcha's result reaches the bridge; only a solved one asks for the code.
void TestAccountService::captchaRelay()
{
    QFETCH(QString, code);
    QFETCH(QString, stored);
    QFETCH(int, getCode);
    QFETCH(int, toast);
    // Lives for this row alone; Qt drops the connections made below when it is destroyed.
    KLLoginMgr mgr;
    klSubWinManager::instance()->connectLoginMgr(&mgr);
    SubBridge* b = bridge();
    // An old value is stored first, so an empty result in the failing rows shows that it was
    // cleared and not just never set.
    b->setCaptchaValidate("old");
    QSignalSpy spy(b, &SubBridge::getCode);
    QSignalSpy toasts(b, &SubBridge::sig_showToast);
    mgr.onCaptchaCodeGet(code);
    QCOMPARE(spy.count(), getCode);
    QCOMPARE(toasts.count(), toast);
    if (toast)
        QCOMPARE(toasts.first().first().toString(), klSubWinManager::tr("cut_CaptchaNotLoaded"));
    QCOMPARE(b->captchaValidate(), stored);
    // The login manager keeps the raw code, error words included, while the bridge stores an empty
    // value for those.
    QCOMPARE(mgr.lastCaptchaCode(), code);
}

FERROW_TEST_MAIN(TestAccountService)
#include "tst_accountservice.moc"
