// Every service the service host plays, read by the program's own readers:
// the host runs as a program, the requests go through the program's
// request layer, and the replies go to the parsers and the classes that
// read them in the program. The host's faults and bounds last.
#include "servicehostprocess.h"
#include "testmain.h"

#include "aireplies.h"
#include "brushlists.h"
#include "ccosmanager.h"
#include "common.h"
#include "encrypt.h"
#include "fontfileservice.h"
#include "fontmaterialapi.h"
#include "imageprocess.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "klfontcache.h"
#include "klfontmodel.h"
#include "klhelper.h"
#include "klhttp.h"
#include "klloadfonttask.h"
#include "klmainframe.h"
#include "klvisitorlogin.h"
#include "klsetting.h"
#include "klsubwinmanager.h"
#include "kluserinfoviewmgr.h"
#include "machineidentity.h"
#include "makeallmaterset.h"
#include "materialtypemodel.h"
#include "projectsaveinfo.h"
#include "subbridge.h"
#include "upgradefiles.h"
#include "uploadreplies.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The account the shared host is started with. The tests that need a known user sign in as this
// one or use its token.
const char* const kAccount = "ann@example.com";
const char* const kPassword = "secret12";

// The outcome of one ask(). A failure sets error and a success sets body. After a time-out
// received is still false and both texts are empty, so an empty error alone does not prove an
// answer: the tests look at the body as well.
struct Answer
{
    bool received = false;
    QByteArray body;
    QString error;
};

// One request through the program's request layer.
Answer ask(const std::function<void(KLHttp&)>& send, const QString& token = QString())
{
    KLHttp http(nullptr, true);
    http.setLoginToken(token);
    // The same helper fetches JSON and pictures, so the reply limit for pictures is set for all
    // requests.
    http.setMaxReplyBytes(KLHttp::kPictureReplyBytes);
    Answer answer;
    QObject::connect(&http, &KLHttp::signalReceiveResults, [&answer](const QString&, const QByteArray& body) {
        answer.received = true;
        answer.body = body;
    });
    QObject::connect(&http, &KLHttp::signalHttpError, [&answer](const QString& error) {
        answer.received = true;
        // A failure without a text gets one, since callers tell failure from success by whether
        // error is empty.
        answer.error = error.isEmpty() ? QStringLiteral("error") : error;
    });
    // Sent after both signals are connected, so an answer cannot slip past them.
    send(http);
    QElapsedTimer timer;
    timer.start();
    // qWait keeps the event loop running, which the request needs to make progress. After 20 s the
    // answer goes back as it is, and the caller's own checks fail on the missing body.
    while (!answer.received && timer.elapsed() < 20000)
        QTest::qWait(5);
    return answer;
}

// The host is looked up at each call and not stored, so the addresses follow the configuration
// that initTestCase writes. Before that they do not lead to the test's host.
QString api(const QString& path)
{
    return Common::Instance()->getHost() + path;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A black square on a white ground.
QImage squareOnWhite()
{
    // The square covers x 40 to 79 and y 25 to 64. The cut-out test relies on it: pixel (2, 2) is
    // ground and (60, 45) is subject, and the border is all white, so the mean of the border is
    // exactly the ground's colour.
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(40, 25, 40, 40), Qt::black);
    return image;
}

// What a pool thread gets from the cloud storage (the storage refuses the
// GUI thread; a future's result() could run the work there itself).
QByteArray fromStorage(const QString& key)
{
    QFuture<QByteArray> future =
        QtConcurrent::run([key] { return CCosManager::instance()->downloadBinaryFileByFileKey(key); });
    QElapsedTimer timer;
    timer.start();
    // Polls isFinished() while events run, and calls result() only once the work is done, so the
    // download stays on the pool thread. After a time-out the task may still run; it holds its own
    // copy of the key, so returning early leaves it nothing dangling.
    while (!future.isFinished() && timer.elapsed() < 20000)
        QTest::qWait(5);
    return future.isFinished() ? future.result() : QByteArray();
}

// Returns the full path, or an empty string when the file cannot be opened or is written short. An
// existing file of that name is replaced. The file is closed on return, before anyone reads it.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The answer to bytes sent on a connection of their own: what came until the
// end of the answer's head, empty when nothing came in 10 s.
QByteArray exchange(const QUrl& base, const QByteArray& bytes)
{
    // A plain socket instead of KLHttp, since the tests send requests that a proper HTTP client
    // would not produce. The waits block and need no event loop.
    QTcpSocket socket;
    socket.connectToHost(base.host(), quint16(base.port()));
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(bytes);
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // Stops at the blank line after the head. Body bytes are in the answer only if they came with
    // the same reads, so a test that needs the whole body uses wholeAnswer instead.
    while (!answer.contains("\r\n\r\n") && timer.elapsed() < 10000) {
        if (socket.waitForReadyRead(100))
            answer += socket.readAll();
    }
    return answer;
}

// Whether `bytes` hold a whole answer: its head and as much body as it names.
bool wholeAnswer(const QByteArray& bytes)
{
    const int end = bytes.indexOf("\r\n\r\n");
    if (!bytes.startsWith("HTTP/1.1 ") || end < 0)
        return false;
    static const QRegularExpression length(QStringLiteral("\r\nContent-Length: (\\d+)\r\n"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The head is taken with the line break of its last line, as the pattern wants one after the
    // digits; without the 2, a Content-Length in last place would be missed.
    const QRegularExpressionMatch match = length.match(QString::fromLatin1(bytes.left(end + 2)));
    // With the blank line found at 60 and a length of 5, the answer is whole from 60 + 4 + 5 = 69
    // bytes on. An answer that names no length is not counted as whole.
    return match.hasMatch() && bytes.size() >= end + 4 + match.captured(1).toInt();
}

// A figure of the process's memory in /proc (VmRSS, VmHWM), in KiB; -1 without it.
qint64 memoryKiB(qint64 pid, const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line reads like "VmRSS:   1234 kB": the name and colon go, the blanks are trimmed and
        // the first word is the number. The colon in the comparison keeps a longer name with the
        // same start from matching.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Uploaded as a file and later compared byte for byte with what the storage returns. Its 2 to 1
// size and visible rectangle make it a drawing that renders.
const char* const kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
    "<rect x=\"10\" y=\"10\" width=\"80\" height=\"30\" fill=\"#ff0000\"/></svg>";

}

// One host and one signed-in session serve nearly all tests, and Qt Test runs the slots in the
// order declared here. That order matters: the registration test makes the account that the custom
// materials test signs in with, and the feedback test counts reports over the host's whole run.
// The last two tests start hosts of their own, because they fill a host to its limits.
class TestServiceHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void printsTheLinesForPlatformIni();
    void accountSignInGivesTheBridgeItsTokens();
    void registrationAndResetGoThroughTheCaptchaAndACode();
    void areaCodesFillTheAccountWindowsList();
    void visitorSignInAndTheGreetingReadInTheFrame();
    void userInformationNameAndAvatarReadInTheSettings();
    void seriesListIdentifiesThePeersMachines();
    void materialLibraryLoadsIntoBothReaders();
    void customMaterialsFollowTheAccount();
    void pensAndFoilsRead();
    void outlineSettingsComeBackForTheAccount();
    void fontsListDownloadAndFavourites();
    void labelFontsReadAndDownload();
    void aiStylesPicturesAndFeedback();
    void cutOutGivesATransparentGround();
    void cloudLibraryUploadListFileAndDelete();
    void cloudProjectFilesAndRecord();
    void firmwareAndModuleOffersCarryTheirDigests();
    void languagePacksListed();
    void updateCheckOffersOnlyWhatIsSet();
    void feedbackWithAPictureAndTheCutLog();
    void faultsFollowTheirPrefix();
    void oversizedAndMalformedRequestsAreRefused();
    void logLineShowsTheRequestPathEscaped_data();
    void logLineShowsTheRequestPathEscaped();
    void bodiesAreBoundedInTotalAndEveryConnectionAnswered();
    void aConnectionPastTheLimitIsAnsweredBusy();

private:
    // Signs in through the bridge and returns the session token, or an empty string when no
    // sign-in is reported in time.
    QString signIn(const QString& account, const QString& password);

    // Shared by the tests and stateful: uploads, bookmarks, accounts and commands stay in force
    // for the tests that follow.
    ServiceHostProcess m_host;
    // Holds the files the tests upload, and is removed with the test object.
    QTemporaryDir m_dir;
    // The token of the account given at the start, set once in initTestCase and passed to ask()
    // wherever a request needs a session.
    QString m_token;
};

void TestServiceHost::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The --user value is account, password and display name with colons between. The name comes
    // back in the settings test.
    QVERIFY2(m_host.start({QStringLiteral("--user"), QStringLiteral("%1:%2:Ann").arg(kAccount, kPassword)}),
             m_host.errors().constData());
    // The order is fixed: the host has to run before its address is known, and the program needs
    // that address in its configuration before the sign-in below can reach the host.
    m_host.writePlatformIni();
    m_token = signIn(QString::fromLatin1(kAccount), QString::fromLatin1(kPassword));
    QVERIFY(!m_token.isEmpty());
}

void TestServiceHost::cleanupTestCase()
{
    // The account manager is a singleton that outlives this object, so the session is dropped
    // before its host goes away.
    Kalvo::KLAccountManager::Instance()->resetAccount();
    m_host.stop();
}

QString TestServiceHost::signIn(const QString& account, const QString& password)
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    // The spy is set up before the click so that the signal is counted from the start.
    QSignalSpy login(bridge, &SubBridge::sig_login);
    bridge->setLoginType(2);
    bridge->onLoginBtnClick(account, password);
    // A refused sign-in emits no sig_login, so it takes the full 10 s here before the empty string
    // comes back. Tests of refusals click directly and watch the status instead.
    if (!login.wait(10000))
        return QString();
    return login.first().at(1).toString();
}

void TestServiceHost::printsTheLinesForPlatformIni()
{
    // The printed lines are compared whole, not by their start, so a changed key or path shows up.
    // The host's parts share one base address; the storage and the captcha loader add a path to
    // it.
    const QStringList lines = m_host.platformLines();
    const QString base = m_host.baseUrl();
    QVERIFY(base.startsWith(QLatin1String("http://127.0.0.1:")));
    for (const QString& expected : {QStringLiteral("[host]"), QStringLiteral("api=") + base,
                                    QStringLiteral("apiNoSsl=") + base, QStringLiteral("account=") + base,
                                    QStringLiteral("segmentation=") + base, QStringLiteral("storage=") + base + "/cos",
                                    QStringLiteral("[captcha]"), QStringLiteral("loaderHost=") + base + "/captcha"})
        QVERIFY2(lines.contains(expected), qPrintable(expected));
    // the program reads them as the user put them
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    QCOMPARE(config->host(QStringLiteral("api")), base);
    QCOMPARE(config->host(QStringLiteral("storage")), base + QStringLiteral("/cos"));
    // The app id differs from run to run or may do so, so only its form is checked: 32 lower-case
    // hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                .match(config->layerValue(QStringLiteral("captcha/appId")))
                .hasMatch());
    // no request line ever shows a token or a password
    for (const QString& line : m_host.lines()) {
        QVERIFY2(!line.contains(m_token), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String(kPassword)), qPrintable(line));
    }
}

void TestServiceHost::accountSignInGivesTheBridgeItsTokens()
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    QCOMPARE(m_token.size(), 48);
    QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
    QSignalSpy login(bridge, &SubBridge::sig_login);
    // The bridge keeps the login type that signIn set, so the clicks here go the same way as the
    // good one.
    bridge->onLoginBtnClick(QString::fromLatin1(kAccount), QStringLiteral("wrong-one"));
    QVERIFY(status.wait(10000));
    QCOMPARE(bridge->registeredStatus(), 5051);
    bridge->onLoginBtnClick(QStringLiteral("nobody@example.com"), QStringLiteral("whatever1"));
    // Waits for the second status change, so that the first code cannot be taken for the answer to
    // the second click. A wrong password and an unknown account have different codes.
    QTRY_COMPARE(status.size(), 2);
    QCOMPARE(bridge->registeredStatus(), 5027);
    // The spy saw both attempts: a refusal changes the status and reports no sign-in.
    QCOMPARE(login.size(), 0);
}

void TestServiceHost::registrationAndResetGoThroughTheCaptchaAndACode()
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    const QString account = QStringLiteral("new@example.com");
    // the captcha loader hands its page a value for the check
    const Answer loader = ask([](KLHttp& http) {
        // getImage serves here to fetch a script: the test wants the raw body, whatever its kind.
        http.getImage(QStringLiteral("loader"),
                      Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("captcha/loaderHost"))
                          + QStringLiteral("/load.min.js?lang=en"));
    });
    QVERIFY(loader.error.isEmpty());
    QVERIFY(loader.body.contains("initNECaptcha"));
    // Takes the value from the script's text, as no browser runs it here. The host has to accept
    // this same value in the next request.
    const QRegularExpressionMatch value =
        QRegularExpression(QStringLiteral("var validate = \"([0-9a-f]+)\"")).match(QString::fromUtf8(loader.body));
    QVERIFY(value.hasMatch());

    QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
    bridge->setCaptchaValidate(value.captured(1));
    // Lines are counted before the request, so that waitForLine looks only at what is printed from
    // here on and cannot find the note of an earlier code.
    const int from = m_host.lineCount();
    // The host's notes show what bizType does: 1 asks for a registration code, 2 further down for
    // a password reset.
    bridge->processAfterCodeGet({{"bizType", 1}, {"type", 2}, {"account", account}, {"smsCode", ""}});
    QVERIFY(status.wait(10000));
    QCOMPARE(bridge->registeredStatus(), 0);
    const QRegularExpressionMatch sent = m_host.waitForLine(
        QRegularExpression(QStringLiteral("^note: verification code for new@example.com \\(registration\\): (\\d{6})$")),
        5000, from);
    QVERIFY(sent.hasMatch());
    // a wrong code is refused, the sent one accepted
    QSignalSpy accepted(bridge, &SubBridge::checkCodeSuccess);
    // Picks a code that is surely wrong: if the host happened to send six zeros, six ones are
    // tried.
    bridge->verifyCode(account, QString(), QStringLiteral("000000") == sent.captured(1) ? "111111" : "000000");
    QTRY_COMPARE(bridge->registeredStatus(), 5048);
    bridge->verifyCode(account, QString(), sent.captured(1));
    QVERIFY(accepted.wait(10000));
    QSignalSpy login(bridge, &SubBridge::sig_login);
    // Registering signs the new account in as well, so sig_login arrives without a click and
    // carries a token.
    bridge->registers({{"account", account}, {"password", "first-pass"}});
    QVERIFY(login.wait(10000));
    QVERIFY(!login.first().at(1).toString().isEmpty());
    // the captcha value was good once
    bridge->setCaptchaValidate(value.captured(1));
    bridge->processAfterCodeGet({{"bizType", 1}, {"type", 2}, {"account", "other@example.com"}, {"smsCode", ""}});
    // QTRY_COMPARE keeps reading the status until it turns to 7, because it still holds the value
    // of the step before when the request leaves.
    QTRY_COMPARE(bridge->registeredStatus(), 7);

    // a password reset needs no captcha
    const int resetFrom = m_host.lineCount();
    bridge->processAfterCodeGet({{"bizType", 2}, {"type", 2}, {"account", account}, {"smsCode", ""}});
    const QRegularExpressionMatch resetCode = m_host.waitForLine(
        QRegularExpression(QStringLiteral("^note: verification code for new@example.com \\(password reset\\): (\\d{6})$")),
        10000, resetFrom);
    QVERIFY(resetCode.hasMatch());
    // A fresh spy, as the first one already holds the signal of the registration code.
    QSignalSpy resetAccepted(bridge, &SubBridge::checkCodeSuccess);
    bridge->verifyCode(account, QString(), resetCode.captured(1));
    QVERIFY(resetAccepted.wait(10000));
    QSignalSpy jumped(bridge, &SubBridge::jumpPage);
    bridge->resetPassword({{"account", account}, {"password", "second-pass"}});
    QVERIFY(jumped.wait(10000));
    QCOMPARE(jumped.first().at(0).toInt(), 1);
    // Signing in with the new password proves the reset took effect.
    // customMaterialsFollowTheAccount signs in with this account and password too, so a change
    // here must be made there as well.
    QVERIFY(!signIn(account, QStringLiteral("second-pass")).isEmpty());
}

void TestServiceHost::areaCodesFillTheAccountWindowsList()
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    QSignalSpy changed(bridge, &SubBridge::dataSourceChanged);
    bridge->requestCountryCodes();
    QVERIFY(changed.wait(10000));
    // Only two well-known codes are looked for, so the list may grow or change its order without
    // breaking the test.
    QStringList codes;
    for (const QVariant& entry : bridge->dataSource())
        codes << entry.toMap().value(QStringLiteral("areaCode")).toString();
    QVERIFY(codes.contains(QStringLiteral("44")));
    QVERIFY(codes.contains(QStringLiteral("1")));
}

void TestServiceHost::visitorSignInAndTheGreetingReadInTheFrame()
{
    KLMainFrame* frame = KLMainFrame::instance();
    const Answer visitor = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_LOGIN_VISITOR"), api("/login"), KLVisitorLogin::requestBody());
    });
    QVERIFY(visitor.error.isEmpty());
    // Set to a value that is not valid first, so that a positive id afterwards can only come from
    // the reply. The helper keeps it statically, and an older value could hide a failed parse.
    Kalvo::KLHelper::setVisitorUserId(-1);
    frame->parseUserInfo(visitor.body);
    QVERIFY(Kalvo::KLHelper::getVisitorUserId() > 0);
    const QString visitorToken =
        QJsonDocument::fromJson(visitor.body).object().value("data").toObject().value("token").toString();
    QVERIFY(!visitorToken.isEmpty());

    const Answer time = ask([](KLHttp& http) { http.get(QStringLiteral("HTTP_REQUEST_GET_SERVER_TIME"), api("/verify/getTime")); });
    // The same approach: a huge difference is planted, then the reply has to bring it down. Host
    // and test share one machine's clock, so what remains is small.
    Kalvo::KLHelper::setServerTimeDifference(123456789);
    frame->updateTimeDifferenceToHelper(time.body);
    QVERIFY(qAbs(Kalvo::KLHelper::getServerTimeDifference()) < 60000);

    const Answer region = ask([](KLHttp& http) { http.get(QStringLiteral("HTTP_REQUEST_GET_IP_REGION"), api("/user/getIPRegion")); },
                              visitorToken);
    frame->updateIPRegionToHelper(region.body);
    // The host reports the address the request came from, which is the loopback one for a client
    // on the same machine.
    QCOMPARE(Kalvo::KLHelper::getLocalIp(), QStringLiteral("127.0.0.1"));

    const Answer topics = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_SPECIAL_TOPIC_QUERY_LIST"), api("/specialTopic/app/queryList"), {});
    });
    QVERIFY(QJsonDocument::fromJson(topics.body).object().value("data").isArray());
    // The reader gets the real reply; the shape of the data is checked on the line before and
    // nothing is checked after the call.
    frame->praseTopicInfo(topics.body);

    // the storage credentials are enciphered for the signed-in
    const Answer credentials = ask([](KLHttp& http) {
        http.get(QStringLiteral("HTTP_REQUEST_GET_COS_INFO"), api("/app/cos/tempCredentials"));
    }, visitorToken);
    // The data field is a string, not an object: it is deciphered first and the result parsed as
    // JSON. If either step fails the object is empty, and the check for the id below catches it.
    const QJsonObject plain = QJsonDocument::fromJson(
        Encrypt::aesDecrypt(QJsonDocument::fromJson(credentials.body).object().value("data").toString()).toUtf8()).object();
    QVERIFY(!plain.value("credentials").toObject().value("tmpSecretId").toString().isEmpty());

    // a visitor has information but no profile
    const Answer info = ask([](KLHttp& http) { http.get(QStringLiteral("HTTP_USER_INFO"), api("/user/getInfo")); }, visitorToken);
    QVERIFY(QJsonDocument::fromJson(info.body).object().value("ok").toBool());
    // Both parts are needed: ok shows the visitor was accepted, and the id shows that the answer
    // holds something.
    QVERIFY(!QJsonDocument::fromJson(info.body).object().value("data").toObject().value("bizUniqUserId").toString().isEmpty());
}

void TestServiceHost::userInformationNameAndAvatarReadInTheSettings()
{
    Kalvo::KLAccountManager* session = Kalvo::KLAccountManager::Instance();
    // KLSetting sends its own requests and takes the session from the account manager, whereas
    // ask() gets the token as an argument. Both have to be signed in for this test.
    session->setAccountToken(m_token);
    session->setLoginState(true);
    KLSetting setting;
    // Fetches the user information anew and feeds it to the settings, so the later comparisons
    // show what the host has stored, not what the settings remember.
    const auto readInfo = [&] {
        const Answer info = ask([](KLHttp& http) { http.get(QStringLiteral("HTTP_REQUEST_USER_GET_INFO"), api("/user/getInfo")); },
                                m_token);
        setting.updateLoginStatus(info.body, true);
        return info;
    };
    readInfo();
    QCOMPARE(setting.account(), QString::fromLatin1(kAccount));
    QCOMPARE(setting.name(), QStringLiteral("Ann"));
    QVERIFY(!setting.userId().isEmpty());
    const QString firstAvatar = setting.avatarFileUrl();
    // The address is loaded and decoded, so a link that leads to something other than a picture
    // fails here.
    const Answer picture = ask([&firstAvatar](KLHttp& http) { http.getImage(QStringLiteral("avatar"), firstAvatar); });
    QVERIFY(!QImage::fromData(picture.body).isNull());

    // a new name and a new picture, through the settings' own requests
    QSignalSpy named(&setting, &KLSetting::updateNicknameResult);
    setting.changeNickname(QStringLiteral("Annie"));
    QVERIFY(named.wait(10000));
    QVERIFY(named.first().at(0).toBool());
    QSignalSpy pictured(&setting, &KLSetting::updateAvatarResult);
    // The settings take the picture as a data URI, in base64 after the header.
    setting.uploadAvatar(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngOf(squareOnWhite()).toBase64()));
    QVERIFY(pictured.wait(10000));
    QVERIFY(pictured.first().at(0).toBool());
    readInfo();
    QCOMPARE(setting.name(), QStringLiteral("Annie"));
    // A new picture has to get a new address, or whoever holds the old one would go on showing the
    // old picture.
    QVERIFY(setting.avatarFileUrl() != firstAvatar);

    // without a token the host refuses as the service does
    const Answer refused = ask([](KLHttp& http) { http.get(QStringLiteral("HTTP_REQUEST_USER_GET_INFO"), api("/user/getInfo")); });
    QVERIFY(refused.error.contains(QLatin1String("401")));
    // Left signed in, the singleton would carry this session into the following tests.
    session->resetAccount();
}

void TestServiceHost::seriesListIdentifiesThePeersMachines()
{
    const Answer reply = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_DEVICE_SNPREFIX_LIST"), api("/device/snprefix/list"), {});
    });
    QList<Kalvo::KL_DEVICE_DATA> known;
    QVERIFY(KLDeviceMgr::parseSeriesList(reply.body, &known));
    QStringList models;
    for (const Kalvo::KL_DEVICE_DATA& device : known)
        models << device.typeName;
    // The order counts as well as the names, and nothing may be added to the list without changing
    // this line.
    QCOMPARE(models, (QStringList{"T6", "N7", "M8", "N8"}));
    // the peers' serial numbers and model codes find their series
    struct Peer
    {
        const char* serial;
        const char* firmware;
        const char* series;
    };
    // The first firmware text has no model code before an underscore, while the other two have one
    // (N7, M8), so both forms are put to the test.
    for (const Peer& peer : {Peer{"T6SN60", "V1.0.6", "Crafter Notch Plus"}, Peer{"T7SN70", "N7_V3.0.2", "Nova Notch Max"},
                             Peer{"T8SN80", "M8_V3.0.2", "Flint Notch Mini"}}) {
        const Kalvo::KL_DEVICE_DATA found = Kalvo::MachineIdentity::identify(
            Kalvo::KL_DEVICE_DATA(), known, QLatin1String(peer.serial),
            Kalvo::MachineIdentity::modelCodeOf(QLatin1String(peer.firmware)), QString());
        QCOMPARE(found.series, QString::fromLatin1(peer.series));
    }
    // the machine pictures are there
    const QString picture = known.first().imageUrl;
    QVERIFY(picture.startsWith(m_host.baseUrl()));
    // Fetched without a token: the picture has to load before anyone has signed in.
    QVERIFY(!QImage::fromData(ask([&picture](KLHttp& http) { http.getImage("picture", picture); }).body).isNull());
    // the connected machine's report is taken
    const Answer upload = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_DEVICE_UPLOAD"), api("/device/upload"),
                  {{"deviceId", "T7SN70"}, {"version", "N7_V3.0.2"}, {"userId", 1001}});
    }, m_token);
    // Checked with the program's own reader of the reply, which gives 1 for a report that was
    // taken.
    QCOMPARE(KLDeviceMgr::readUploadReply(upload.body), 1);
}

void TestServiceHost::materialLibraryLoadsIntoBothReaders()
{
    // One body for all the list queries here, so that their answers can be compared with each
    // other.
    const QJsonObject body{{"searchType", 1}, {"subplateGroupQueryForm", QJsonObject{{"toolCodeList", QJsonArray()}}}};
    const Answer reply = ask([&body](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_MATERIAL_QUERY_ALL_LIST"), api("/material/queryAllList"), body);
    });
    KLSetting setting;
    QSignalSpy loaded(&setting, &KLSetting::materialTypeModelChanged);
    setting.onQueryList(reply.body);
    // The reader works within the call, so the signal is there at once and needs no wait.
    QCOMPARE(loaded.size(), 1);
    QVERIFY(setting.materialTypeModel()->rowCount() >= 4);
    // the legacy browser's reader takes the same records
    QStringList names;
    for (const QJsonValue& type : QJsonDocument::fromJson(reply.body).object().value("data").toArray()) {
        for (const QJsonValue& material : type.toObject().value("sourceMaterialVOList").toArray()) {
            const MATER_INFO info = MakeAllMaterSet::materialFromServer(material.toObject(), QStringLiteral("Pen"));
            // Materials without a knife configuration or with no cutting pressure would leave the
            // program nothing to cut with, so each record is checked and not just the first.
            QVERIFY(!info.supportKnifeConfigList.isEmpty());
            QVERIFY(info.supportKnifeConfigList.first().defaultCutPressure > 0);
            names << info.localizedName;
        }
    }
    for (const char* name : {"Card stock", "Vinyl", "Copy paper"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    const Answer settingList = ask([&body](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_MATERIAL_SETTINGLIST_QUERY"), api("/material/querySettingList"), body);
    });
    // Compares the numbers of types only; the two lists may differ in what they say about each.
    QCOMPARE(QJsonDocument::fromJson(settingList.body).object().value("data").toArray().size(),
             QJsonDocument::fromJson(reply.body).object().value("data").toArray().size());
    // a bookmark shows on the account's library
    const Answer bookmark = ask([](KLHttp& http) {
        // The bookmark belongs to the account, so both this request and the list that follows
        // carry its token.
        http.post(QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT"), api("/sourceMaterialBookmark/collect"),
                  {{"sourceMaterialId", 8}, {"materialTypeId", 4}});
    }, m_token);
    QVERIFY(QJsonDocument::fromJson(bookmark.body).object().value("ok").toBool());
    const Answer mine = ask([&body](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_MATERIAL_ALLLIST_QUERY"), api("/material/queryAllList"), body);
    }, m_token);
    bool marked = false;
    for (const QJsonValue& type : QJsonDocument::fromJson(mine.body).object().value("data").toArray()) {
        for (const QJsonValue& material : type.toObject().value("sourceMaterialVOList").toArray()) {
            const MATER_INFO info = MakeAllMaterSet::materialFromServer(material.toObject(), QStringLiteral("Pen"));
            // Checks both directions for each record: material 8 is marked and no other is.
            QCOMPARE(info.inBookmark, info.id == 8);
            marked = marked || info.inBookmark;
        }
    }
    // Needed beside the loop, which would also pass if material 8 were missing from the list or
    // the list were empty.
    QVERIFY(marked);
}

void TestServiceHost::customMaterialsFollowTheAccount()
{
    // This account was made, and its password reset, by the registration test. Run alone, this
    // test stops at the empty token.
    const QString token = signIn(QStringLiteral("new@example.com"), QStringLiteral("second-pass"));
    QVERIFY(!token.isEmpty());
    const QJsonObject felt{{"id", 7}, {"localizedName", "Felt of mine"}, {"materialTypeId", KLSetting::kCustomTypeId},
                           {"localizedMaterialType", "cut_CustomMater"},
                           {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeCode", "Base"}, {"defaultCutPressure", 300}}}}};
    // The host takes the material as JSON inside a string, so the object is written out first and
    // sent as the value of data.
    const QString text = QString::fromUtf8(QJsonDocument(felt).toJson(QJsonDocument::Compact));
    // True only for a JSON object whose ok is true. A missing answer, an error or broken JSON
    // gives an empty object and so false.
    const auto ok = [](const Answer& answer) { return QJsonDocument::fromJson(answer.body).object().value("ok").toBool(); };
    QVERIFY(ok(ask([&text](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_SAVE"), api("/customMaterial/save"), {{"data", text}});
    }, token)));
    QJsonObject visitorForm = felt;
    // With a null id the material has none of its own yet; the rest is copied from the first one.
    // It stands for what a visitor made before signing in.
    visitorForm.insert("id", QJsonValue::Null);
    visitorForm.insert("localizedName", "Visitor card");
    QVERIFY(ok(ask([&visitorForm](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_ADD"), api("/customMaterial/add"),
                  {{"deviceTypeName", "N7"},
                   {"dataList", QJsonArray{QString::fromUtf8(QJsonDocument(visitorForm).toJson(QJsonDocument::Compact))}}});
    }, token)));
    // Asks anew on each call, so the counts before and after the deletion come from the host.
    const auto list = [&token] {
        return ask([](KLHttp& http) {
            http.post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_QUERY_LIST"), api("/customMaterial/queryList"), {});
        }, token);
    };
    KLSetting setting;
    setting.getCustomByHttpFinished(list().body);
    // The saved one and the added one, which shows that the second did not replace the first.
    QCOMPARE(setting.materialTypeModel()->customMaterialCount(), 2);
    QVERIFY(setting.haveCustomConsumables());
    QVERIFY(ok(ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_DELETE"), api("/customMaterial/delete"), {{"customMaterialId", 7}});
    }, token)));
    setting.getCustomByHttpFinished(list().body);
    // The one left is the visitor's material, as the deletion named id 7.
    QCOMPARE(setting.materialTypeModel()->customMaterialCount(), 1);
    // another account sees none of them
    const Answer others = ask([](KLHttp& http) {
        // The token of the other account goes along. Without the filter by account this list would
        // hold the material that is left.
        http.post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_QUERY_LIST"), api("/customMaterial/queryList"), {});
    }, m_token);
    QCOMPARE(QJsonDocument::fromJson(others.body).object().value("data").toArray().size(), 0);
}

void TestServiceHost::pensAndFoilsRead()
{
    const Answer pens = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_PAINTING_BRUSH"), api("/paintingBrush/queryList"), {{"deviceType", "N7"}});
    });
    const BrushLists::Pens read = BrushLists::readPens(pens.body);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The exact number is part of the test, so a pen added to the host's list needs a change here.
    QCOMPARE(read.brushes.size(), 2);
    QVERIFY(!read.brushes.first().colorList.isEmpty());
    const Answer foils = ask([](KLHttp& http) {
        // The same path as for the pens; the brushType in the query makes the host answer with
        // foils, which have a reader of their own.
        http.post(QStringLiteral("HTTP_REQUEST_VAV_COLORLIST"), api("/paintingBrush/queryList?brushType=FoilTransfer"),
                  {{"deviceType", "M81"}});
    });
    const BrushLists::Foils foilRead = BrushLists::readFoils(foils.body);
    QVERIFY(foilRead.ok);
    QCOMPARE(foilRead.colours.value(QStringLiteral("Gold")), QStringLiteral("#D4AF37"));
}

void TestServiceHost::outlineSettingsComeBackForTheAccount()
{
    // queryDeviceSetting sends its request by itself and needs the session in the account manager;
    // the token given to ask() covers only the saving.
    Kalvo::KLAccountManager::Instance()->setAccountToken(m_token);
    const Answer saved = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_USER_DEVICE_SETTING_SAVE"), api("/userDeviceSetting/saveOrUpdate"),
                  {{"externalOutlineMarginValue", 3}, {"externalOutlineMarginUnit", "mm"},
                   {"internalOutlineCutFlag", true}, {"deviceSeries", "Nova Notch Max"}});
    }, m_token);
    QVERIFY(QJsonDocument::fromJson(saved.body).object().value("ok").toBool());
    // Created after the saving, so the values can only come from the host's reply.
    KLSetting setting;
    QSignalSpy value(&setting, &KLSetting::externalOutlineMarginValueChanged);
    setting.queryDeviceSetting();
    QVERIFY(value.wait(10000));
    QCOMPARE(setting.externalOutlineMarginValue(), 3);
    QCOMPARE(setting.externalOutlineMarginUnit(), QStringLiteral("mm"));
    // Compared once the value signal has come, which is taken as the sign that the whole reply was
    // read.
    QVERIFY(setting.internalOutlineCutFlag());
    Kalvo::KLAccountManager::Instance()->resetAccount();
}

void TestServiceHost::fontsListDownloadAndFavourites()
{
    const Answer groups = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_MATERIAL_GROUP_QUERY_LIST"), api("/materialGroup/queryList"), {{"materialType", 2}});
    });
    const QVector<KLFontModel::FontGroupInfo> filters = KLFontModel::readFilterReply(groups.body);
    // One group with three filters below it. Fonts are asked for by materialType 2, as is the
    // bookmark further down.
    QCOMPARE(filters.size(), 1);
    QCOMPARE(filters.first().childList.size(), 3);
    const Answer cards = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_APP_QUERYPAGE"), api("/font/app/queryPage"), {{"pageNum", 1}, {"pageSize", 10}});
    });
    const QVector<KLFontModel::FontMaterialInfo> list = KLFontModel::readCardReply(cards.body);
    QVERIFY(!list.isEmpty());
    // The addresses in the reply have to lead back to this host, or the test would go out to the
    // network.
    QVERIFY(list.first().thumbnailUrl.startsWith(m_host.baseUrl()));
    const QString thumbnail = list.first().thumbnailUrl;
    QVERIFY(!QImage::fromData(ask([&thumbnail](KLHttp& http) { http.getImage("preview", thumbnail); }).body).isNull());

    // the font file by its id, through the load task's reader and the storage
    const QString id = list.first().id;
    const Answer file = ask([&id](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_FONTFILEBYFONTID_QUERY"), api("/font/app/queryFileByFontId"), {{"fontId", id}});
    });
    KLLoadFontTask task;
    QJsonObject payload;
    // The path the program takes: the reply gives a record, the record a first style, and the
    // style the key under which the storage has the file.
    QVERIFY(task.readReply(file.body, payload));
    const KLFontCache::FontRecord record = KLFontCache::recordFromJson(payload);
    QCOMPARE(record.id, id);
    QString key;
    QString style;
    KLFontCache::firstStyle(record, key, style);
    QVERIFY(!key.isEmpty());
    // The file comes through fromStorage, as the storage refuses the GUI thread. Only the first
    // bytes are judged, which tell a font from an error page or an empty file.
    QVERIFY(FontFileService::hasFontMagic(fromStorage(key)));

    // a favourite is the account's
    const Answer collect = ask([&id](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_MATERIAL_COLLECT"), api("/materialBookmark/collect"),
                  {{"materialId", id}, {"materialType", 2}});
    }, m_token);
    QVERIFY(QJsonDocument::fromJson(collect.body).object().value("ok").toBool());
    const Answer mine = ask([](KLHttp& http) {
        // The same list as above, narrowed to the account's own fonts by myStuff and asked with
        // its token.
        http.post(QStringLiteral("HTTP_REQUEST_APP_QUERYPAGE"), api("/font/app/queryPage"),
                  {{"pageNum", 1}, {"pageSize", 10}, {"myStuff", QJsonArray{0}}});
    }, m_token);
    const QVector<KLFontModel::FontMaterialInfo> favourites = KLFontModel::readCardReply(mine.body);
    // Exactly the font collected a moment ago, which shows both that the filter works and that the
    // favourite was stored.
    QCOMPARE(favourites.size(), 1);
    QCOMPARE(favourites.first().id, id);
    QVERIFY(favourites.first().inBookmark);
}

void TestServiceHost::labelFontsReadAndDownload()
{
    const Answer reply = ask([](KLHttp& http) {
        http.get(QStringLiteral("HTTP_REQUEST_N8_FONT_CATEGORY_MATERIALS"),
                 api("/neight/material/app/queryCategoryMaterials?categoryType=1"));
    });
    QVariantList categories;
    QVariantList fonts;
    QVERIFY(FontMaterialApi::parseCategoryMaterials(reply.body, categories, fonts));
    QCOMPARE(categories.size(), 1);
    QVERIFY(!fonts.isEmpty());
    // The key is used twice: for a direct download and then for the font service, which has to get
    // the same file from the storage.
    const QString key = fonts.first().toMap().value(QStringLiteral("file")).toString();
    const Answer file = ask([&key](KLHttp& http) {
        http.get(QStringLiteral("HTTP_REQUEST_N8_FONT_FILE_DOWNLOAD"), api("/support/file/downLoad"), {{"fileKey", key}});
    });
    QVERIFY(FontFileService::isFontPayload(file.body));
    // the label editor's font service takes it from the storage
    FontFileService service;
    QSignalSpy ready(&service, &FontFileService::fontReady);
    QSignalSpy failed(&service, &FontFileService::fontFailed);
    // The signals are connected before this call, so an answer given at once would be counted too.
    service.ensureFont(key, fonts.first().toMap().value(QStringLiteral("family")).toString());
    // Waits for either outcome, so a failure ends the test right away instead of after 20 s. The
    // next line tells which it was.
    QTRY_VERIFY_WITH_TIMEOUT(ready.size() + failed.size() > 0, 20000);
    QCOMPARE(ready.size(), 1);
}

void TestServiceHost::aiStylesPicturesAndFeedback()
{
    const Answer styles = ask([](KLHttp& http) {
        http.get(QStringLiteral("HTTP_REQUEST_AI_STYLE_QUERY_TYPE_GROUP_LIST"), api("/ai/preset/style/queryTypeGroupList"));
    });
    const AIStyleCatalogueReply catalogue = parseStyleCatalogueReply(styles.body);
    // The error text of the reader is shown on failure, as it says which part of the reply was
    // wrong.
    QVERIFY2(catalogue.ok, qPrintable(catalogue.error));
    QCOMPARE(catalogue.groups.size(), 3);
    // cut styles first, then print then cut, then pen
    QCOMPARE(catalogue.groups.at(0).type, qint64(0));
    // Style 11 is the first cut style, and the request below uses it. That is why its picture has
    // to be dark on white.
    QCOMPARE(catalogue.groups.at(0).styleList.first().id, qint64(11));
    QCOMPARE(parseStatusReply(styles.body).accepted, true);

    const Answer generated = ask([](KLHttp& http) {
        // Two pictures are asked for and two must come back. The 3 to 2 preset leads to 768 by
        // 512.
        http.post(QStringLiteral("HTTP_REQUEST_AI_TEXT_TO_IMAGE"), api("/ai/preset/style/textToImage"),
                  {{"prompt", "a cat"}, {"presetStyleId", 11}, {"generateNum", 2}, {"imageSizePreset", "ratio_3_2"}});
    }, m_token);
    const AIGenerateReply reply = parseGenerateReply(generated.body);
    // Compared as int because QCOMPARE could not print the values of the enumeration on a failure.
    QCOMPARE(int(reply.status), int(AIGenerateReply::Accepted));
    QCOMPARE(reply.task.imageList.size(), 2);
    const QString url = reply.task.imageList.first().imageUrl;
    const QImage picture = QImage::fromData(ask([&url](KLHttp& http) { http.getImage("picture", url); }).body);
    QCOMPARE(picture.size(), QSize(768, 512));
    // dark shapes on white: something to cut
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    // The exact middle, (768 / 2, 512 / 2), where the main shape is drawn. Whether it is filled
    // there depends on the prompt and the style, so a new prompt may need another point.
    QCOMPARE(picture.pixelColor(384, 256), QColor(Qt::black));

    const qint64 taskId = reply.task.taskId;
    const Answer feedback = ask([taskId](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_AI_GENERATE_FEEDBACK"), api("/ai/preset/style/generate/feedback"),
                  {{"taskId", taskId}, {"feedbackType", 1}});
    }, m_token);
    QVERIFY(parseStatusReply(feedback.body).accepted);
    // no picture without a session
    const Answer refused = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_AI_TEXT_TO_IMAGE"), api("/ai/preset/style/textToImage"),
                  {{"prompt", "a cat"}, {"presetStyleId", 11}});
    });
    // A valid request apart from the missing token, so the refusal can only be about the session.
    QVERIFY(refused.error.contains(QLatin1String("401")));
}

void TestServiceHost::cutOutGivesATransparentGround()
{
    const QString path = writeFile(m_dir.path(), QStringLiteral("square.png"), pngOf(squareOnWhite()));
    ImageProcess process;
    QSignalSpy done(&process, &ImageProcess::sig_updateImageData);
    QSignalSpy failed(&process, &ImageProcess::sig_queryError);
    // One call covers the whole exchange: the class sends the file, follows the task and fetches
    // the result.
    process.queryAutoCutOutKey(path);
    QTRY_VERIFY_WITH_TIMEOUT(done.size() + failed.size() > 0, 20000);
    // Looked at before the result is used, since done is empty after a failure and first() would
    // have nothing to give.
    QCOMPARE(failed.size(), 0);
    const QImage result = done.first().at(0).value<QImage>();
    QCOMPARE(result.size(), QSize(120, 90));
    // Alpha 0 in the ground and 255 inside the square: the ground is gone and the subject is
    // untouched.
    QCOMPARE(qAlpha(result.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(result.pixel(60, 45)), 255);
    // the poll of an unknown task reads as failed
    const Answer poll = ask([](KLHttp& http) {
        // The last part of the address is a task id the host never gave out.
        http.getImage(QStringLiteral("poll"), Kalvo::KLConfigManager::instance()->host("segmentation")
                                                  + "/api/tasks/visual/segmentation/nothing");
    });
    QCOMPARE(readCutOutReply(poll.body).state, -1);
}

void TestServiceHost::cloudLibraryUploadListFileAndDelete()
{
    const QString svg = writeFile(m_dir.path(), QStringLiteral("rose.svg"), kSvg);
    const Answer upload = ask([&svg](KLHttp& http) {
        // The name travels in the query and differs from the file's own, so the list below shows
        // which of them the host keeps.
        http.uploadFile(QStringLiteral("HTTP_REQUEST_IMAGE_UPLOAD"), api("/user/image/upload?userUploadType=6&name=Rose"), svg);
    }, m_token);
    const UploadReply uploaded = readUploadReply(upload.body);
    QVERIFY(uploaded.success);
    QVERIFY(!uploaded.id.isEmpty());
    const Answer page = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_IMAGE_ALLLIST_QUERY"), api("/userImage/queryPage"),
                  {{"pageNum", 1}, {"pageSize", 20}, {"name", ""}});
    }, m_token);
    const ImageListReply list = readImageListReply(page.body);
    QVERIFY(list.ok);
    // The account has to have no uploads before this test; one left by an earlier test would break
    // the count.
    QCOMPARE(list.total, 1);
    QCOMPARE(list.list.size(), 1);
    QCOMPARE(list.list.first().name, QStringLiteral("Rose"));
    QCOMPARE(list.list.first().id, uploaded.id);
    const QString thumbnail = list.list.first().thumbnailFileUrl;
    QVERIFY(!QImage::fromData(ask([&thumbnail](KLHttp& http) { http.getImage("thumb", thumbnail); }).body).isNull());
    // the file comes from the storage as the library's "add to design" fetches it
    const QString key = list.list.first().materialFileKey;
    // Compared byte for byte, so the drawing is kept as it was sent and not written anew.
    QCOMPARE(fromStorage(key), QByteArray(kSvg));
    const QString id = uploaded.id;
    const Answer removed = ask([&id](KLHttp& http) {
        // Deletion is a GET with the id in the path, and it needs the token of the owner.
        http.get(QStringLiteral("HTTP_REQUEST_IMAGE_DELETE"), api("/userImage/delete/") + id);
    }, m_token);
    QVERIFY(readUploadReply(removed.body).success);
    // The same query as before, so the difference is the deletion alone. An empty list is a
    // success with emptyFlag set, not an error.
    const ImageListReply empty = readImageListReply(ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_IMAGE_ALLLIST_QUERY"), api("/userImage/queryPage"),
                  {{"pageNum", 1}, {"pageSize", 20}, {"name", ""}});
    }, m_token).body);
    QVERIFY(empty.ok);
    QVERIFY(empty.emptyFlag);
}

void TestServiceHost::cloudProjectFilesAndRecord()
{
    const QString json = writeFile(m_dir.path(), QStringLiteral("project.json"), "{\"name\":\"Test\"}");
    const QString png = writeFile(m_dir.path(), QStringLiteral("project.png"), pngOf(squareOnWhite()));
    // Uploads one file with its type and returns the program's reading of the reply. In this test
    // type 1 goes with the project's JSON and 2 with its picture.
    const auto upload = [this](const QString& path, int type) {
        return FileUploadReply::read(ask([&path, type](KLHttp& http) {
            http.uploadFile(QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD"),
                            api("/canvas/file/upload?userUploadType=") + QString::number(type), path);
        }, m_token).body);
    };
    const FileUploadReply project = upload(json, 1);
    const FileUploadReply picture = upload(png, 2);
    // Both files come first because the record below names them by the keys these replies give.
    QVERIFY(project.ok && picture.ok);
    QVERIFY(!project.file.fileKey.isEmpty());
    QVERIFY(project.file.fileId > 0);
    const Answer free = ask([](KLHttp& http) {
        // Asked before saving and again after it, so the two answers show that the saved record is
        // what takes the name.
        http.post(QStringLiteral("HTTP_REQUEST_CANVAS_DETECT_DUPLICATE_NAME"), api("/canvas/detectDuplicateName"), {{"name", "Test"}});
    }, m_token);
    QCOMPARE(QJsonDocument::fromJson(free.body).object().value("data").toObject().value("duplicateFlag").toBool(), false);
    const Answer saved = ask([&](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_CANVAS_SAVE"), api("/canvas/save"),
                  {{"canvasImageFileKey", picture.file.fileKey}, {"id", ""}, {"name", "Test"},
                   {"projectFileKey", project.file.fileKey}, {"projectType", 1}, {"isEncrypt", true}});
    }, m_token);
    const QJsonObject record = QJsonDocument::fromJson(saved.body).object();
    QVERIFY(record.value("ok").isBool() && record.value("ok").toBool());
    QVERIFY(!record.value("data").toObject().value("id").toString().isEmpty());
    const Answer taken = ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_CANVAS_DETECT_DUPLICATE_NAME"), api("/canvas/detectDuplicateName"), {{"name", "Test"}});
    }, m_token);
    const QJsonObject data = QJsonDocument::fromJson(taken.body).object().value("data").toObject();
    QVERIFY(data.value("duplicateFlag").toBool());
    // The host proposes the name with the first free number after it.
    QCOMPARE(data.value("nextAvailableName").toString(), QStringLiteral("Test (1)"));
}

void TestServiceHost::firmwareAndModuleOffersCarryTheirDigests()
{
    // Posts the body to either firmware path and reads the offer with the program's parser, which
    // returns the digests as raw bytes.
    const auto offer = [this](const QString& path, const QJsonObject& body) {
        return UpgradeFiles::parseOffer(ask([&path, &body](KLHttp& http) {
            http.post(QStringLiteral("HTTP_REQUEST_FIRMWARE_FILE"), api(path), body);
        }, m_token).body);
    };
    const UpgradeFiles::Offer firmware = offer("/firmware/version/latest", {{"version", "3.0.2"}, {"sn", "T7SN70"}});
    QVERIFY(firmware.ok);
    QCOMPARE(firmware.version, QStringLiteral("3.1.0"));
    // Raw lengths: a SHA-256 is 32 bytes and an MD5 is 16. In hex they would be twice as long, so
    // this also shows they were decoded.
    QCOMPARE(firmware.sha256.size(), 32);
    QCOMPARE(firmware.md5.size(), 16);
    // The program downloads only from addresses and under file names that it accepts, so the
    // host's offer has to pass both checks.
    QVERIFY(UpgradeFiles::isAllowedUrl(QUrl(firmware.fileUrl)));
    QVERIFY(UpgradeFiles::isImageName(UpgradeFiles::fileNameOf(QUrl(firmware.fileUrl))));
    // downloaded whole, it matches its digests
    const QString path = UpgradeFiles::downloadFolder() + UpgradeFiles::fileNameOf(QUrl(firmware.fileUrl));
    KLHttp download(nullptr, false);
    QSignalSpy finished(&download, &KLHttp::signalDownloadFinish);
    download.downloadFile(firmware.fileUrl, path);
    QVERIFY(finished.wait(10000));
    // Here the digests of the offer meet the bytes of the file: a host that described one file and
    // sent another would fail.
    QVERIFY(UpgradeFiles::acceptDownload(path, firmware));
    // a machine that has it is up to date
    const UpgradeFiles::Offer current = offer("/firmware/version/latest", {{"version", "3.1.0"}, {"sn", "T8SN80"}});
    QVERIFY(current.ok);
    // An offer without an address means there is nothing to load, while ok still says the question
    // was answered.
    QVERIFY(current.fileUrl.isEmpty());
    const UpgradeFiles::Offer module =
        offer("/firmware/version/latestWithType", {{"version", "1.05"}, {"sn", "T7SN70"}, {"firmWareType", 1}});
    QVERIFY(module.ok);
    QCOMPARE(module.version, QStringLiteral("1.06"));
    QCOMPARE(module.sha256.size(), 32);
    // the offered version follows the host's command
    QVERIFY(m_host.command(QStringLiteral("firmware 3.2.0"), QStringLiteral("firmware offered: 3.2.0")));
    // The same version that was up to date a moment ago now gets an offer.
    QCOMPARE(offer("/firmware/version/latest", {{"version", "3.1.0"}, {"sn", "T8SN80"}}).version, QStringLiteral("3.2.0"));
}

void TestServiceHost::languagePacksListed()
{
    const Answer reply = ask([](KLHttp& http) {
        http.get(QStringLiteral("HTTP_REQUEST_LANGUAGE_PACKAGE_QUERY_LIST"), api("/languagePackage/queryList"));
    }, m_token);
    KLSetting setting;
    QSignalSpy changed(&setting, &KLSetting::machineLanguageListChanged);
    // The list is filled within the call, so the signal is counted without a wait.
    setting.getMachineLanguageFinished(reply.body);
    QCOMPARE(changed.size(), 1);
    const QStringList names = setting.machineLanguageList();
    for (const char* name : {"cut_English", "cut_de", "cut_fr", "cut_es", "cut_it", "cut_Japanese"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // Taken from the raw reply, as the list of the settings gives names only. The first pack
    // stands for the others.
    const QJsonObject file = QJsonDocument::fromJson(reply.body).object().value("data").toArray().first().toObject()
                                 .value("packageFile").toArray().first().toObject();
    const QString url = file.value("fileUrl").toString();
    const QByteArray pack = ask([&url](KLHttp& http) { http.getImage("pack", url); }).body;
    QVERIFY(!pack.isEmpty());
    // The digest in the reply is hex text, so the one computed from the downloaded bytes is turned
    // into the same form.
    QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(pack, QCryptographicHash::Sha256).toHex()),
             file.value("sha256").toString());
}

void TestServiceHost::updateCheckOffersOnlyWhatIsSet()
{
    KLUserInfoViewMgr users;
    QSignalSpy finished(&users, &KLUserInfoViewMgr::getVersionInformationFinished);
    users.queryAppInfo(false);
    QVERIFY(finished.wait(10000));
    // A check that finds nothing newer is still a success; the empty address in the fifth argument
    // is what tells the program so.
    QVERIFY(finished.last().at(0).toBool());
    QVERIFY(finished.last().at(4).toString().isEmpty());
    // A version far above any the program could have, so the offer does not depend on the version
    // under test.
    QVERIFY(m_host.command(QStringLiteral("app 99.0.0"), QStringLiteral("app offered: 99.0.0")));
    users.queryAppInfo(false);
    QVERIFY(finished.wait(10000));
    QVERIFY(finished.last().at(0).toBool());
    // last() and not first(), because the spy holds the results of both checks.
    QCOMPARE(finished.last().at(2).toString(), QStringLiteral("99.0.0"));
    QVERIFY(finished.last().at(4).toString().startsWith(m_host.baseUrl()));
    // Takes the offer back, so later tests find the host as it was.
    QVERIFY(m_host.command(QStringLiteral("app none"), QStringLiteral("app: no newer version")));
}

void TestServiceHost::feedbackWithAPictureAndTheCutLog()
{
    // KLUserInfoViewMgr sends the feedback itself and takes the session from the account manager.
    Kalvo::KLAccountManager::Instance()->setAccountToken(m_token);
    KLUserInfoViewMgr users;
    const QString picture = writeFile(m_dir.path(), QStringLiteral("feedback.png"), pngOf(squareOnWhite()));
    QSignalSpy result(&users, &KLUserInfoViewMgr::feedbackResult);
    const int from = m_host.lineCount();
    // The text has 15 characters and one picture goes with it, the numbers the host's note has to
    // show. Another text needs another number there.
    users.uploadFeedbackImages({picture}, QStringLiteral("ann@example.com"), QStringLiteral("The blade skips"), {1}, 0);
    QVERIFY(result.wait(10000));
    QVERIFY(result.first().at(0).toBool());
    QVERIFY(m_host.waitForLine(QRegularExpression(QStringLiteral("^note: feedback received \\(15 characters, 1 pictures\\)")),
                               5000, from).hasMatch());

    // the cut log: the two files, then the entry naming them
    const auto upload = [this](const QString& path, int type) {
        return FileUploadReply::read(ask([&path, type](KLHttp& http) {
            http.uploadFile(QStringLiteral("HTTP_REQUEST_CANVAS_FILE_UPLOAD"),
                            api("/canvas/file/upload?userUploadType=") + QString::number(type), path);
        }, m_token).body);
    };
    const FileUploadReply design = upload(picture, 2);
    const FileUploadReply project = upload(writeFile(m_dir.path(), QStringLiteral("cut.json"), "{}"), 1);
    const Answer log = ask([&](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_MAKE_LOG"), api("/makeLog/add"),
                  {{"canvasImageFileKey", design.file.fileKey}, {"projectFileKey", project.file.fileKey}, {"makeTimes", 1}});
    }, m_token);
    QVERIFY(QJsonDocument::fromJson(log.body).object().value("ok").toBool());
    QVERIFY(m_host.command(QStringLiteral("state"), QStringLiteral("state:")));
    // The counts cover the host's whole run, so a feedback report or a cut log sent by any earlier
    // test would change them. The state line is the last one, as the command has just waited for
    // it.
    QVERIFY(m_host.lines().last().contains(QLatin1String("1 feedback reports, 1 cut logs")));
    Kalvo::KLAccountManager::Instance()->resetAccount();
}

void TestServiceHost::faultsFollowTheirPrefix()
{
    // Asks anew on each call, so the same request can be put to the host under each fault.
    const auto styles = [] {
        return ask([](KLHttp& http) {
            http.get(QStringLiteral("HTTP_REQUEST_AI_STYLE_QUERY_TYPE_GROUP_LIST"), api("/ai/preset/style/queryTypeGroupList"));
        });
    };
    QVERIFY(m_host.command(QStringLiteral("malformed /ai"), QStringLiteral("malformed: /ai")));
    // An answer does arrive under this fault, but the program's parser has to turn it down.
    QVERIFY(!parseStyleCatalogueReply(styles().body).ok);
    QVERIFY(m_host.command(QStringLiteral("refuse /ai"), QStringLiteral("refuse: /ai")));
    // The later command takes the place of the earlier one for the same prefix: the request now
    // fails with a status and not with a broken body.
    QVERIFY(styles().error.contains(QLatin1String("503")));
    // other paths are not touched
    QVERIFY(BrushLists::readPens(ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_PAINTING_BRUSH"), api("/paintingBrush/queryList"), {});
    }).body).ok);
    QVERIFY(m_host.command(QStringLiteral("normal"), QStringLiteral("normal: every path")));
    // The same request works again, so the faults were the reason for the failures above and left
    // nothing behind.
    QVERIFY(parseStyleCatalogueReply(styles().body).ok);

    // a slow service: the request layer's own time-out ends the wait
    QVERIFY(m_host.command(QStringLiteral("slow 3000 /device"), QStringLiteral("slow: 3000 ms for /device")));
    // A KLHttp of its own, as ask() sets no time-out. With 500 ms against a delay of 3000 ms the
    // request has to fail before the host answers.
    KLHttp http(nullptr, true);
    http.setHttpRequestTimeOut(500);
    QSignalSpy error(&http, &KLHttp::signalHttpError);
    http.post(QStringLiteral("HTTP_REQUEST_DEVICE_SNPREFIX_LIST"), api("/device/snprefix/list"), {});
    QVERIFY(error.wait(10000));
    QVERIFY(m_host.command(QStringLiteral("normal /device"), QStringLiteral("normal: /device")));
    // Not a number of milliseconds: the host has to answer with an error line and go on reading
    // commands.
    QVERIFY(m_host.command(QStringLiteral("slow fast"), QStringLiteral("error:")));
}

void TestServiceHost::oversizedAndMalformedRequestsAreRefused()
{
    const QUrl base(m_host.baseUrl());
    // Binds the address, so the lines below show just the bytes sent. The function of the same
    // name is reached through the global scope, as the lambda hides it.
    const auto exchange = [&base](const QByteArray& bytes) { return ::exchange(base, bytes); };
    // A single header line of 64 KiB, more than the host takes for a head.
    QVERIFY(exchange("GET /x HTTP/1.1\r\nX-Long: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n").startsWith("HTTP/1.1 431"));
    // No body follows: the host has to refuse on the announced length alone and not wait for the
    // bytes.
    QVERIFY(exchange("POST /feedback/report HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n").startsWith("HTTP/1.1 413"));
    // The number has a letter behind it. Reading just the 12 would leave the host and the sender
    // with different ideas of where the body ends.
    QVERIFY(exchange("POST /feedback/report HTTP/1.1\r\nContent-Length: 12x\r\n\r\n").startsWith("HTTP/1.1 400"));
    // A chunked body names no length in advance, and the host says that it does not support that.
    QVERIFY(exchange("POST /feedback/report HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n").startsWith("HTTP/1.1 501"));
    QVERIFY(exchange("NOT A REQUEST\r\n\r\n").startsWith("HTTP/1.1 400"));
    // a feedback body that is no JSON is refused, and the host goes on
    QVERIFY(exchange("POST /feedback/report HTTP/1.1\r\nContent-Length: 3\r\n\r\n{{{").contains("\"ok\":false"));
    // A normal request after all the refusals shows that none of them stopped the host.
    QVERIFY(BrushLists::readPens(ask([](KLHttp& http) {
        http.post(QStringLiteral("HTTP_REQUEST_PAINTING_BRUSH"), api("/paintingBrush/queryList"), {});
    }).body).ok);
}

void TestServiceHost::logLineShowsTheRequestPathEscaped_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("logged");
    // The path holds an encoded line break followed by words like those of the host's own notes.
    // Logged decoded, it would appear as a line of its own that waitForLine could take for a real
    // note.
    const QByteArray mailed = "/x%0Anote:%20verification%20code%20for%20victim@example.com";
    QTest::newRow("a line break and a made-up note") << mailed << QString::fromLatin1(mailed);
    QTest::newRow("carriage return") << QByteArray("/x%0D%0AGET%20/y%20200") << QStringLiteral("/x%0D%0AGET%20/y%20200");
    // The bracket is sent plain and logged as %5B, so the logged path is not always the text that
    // was sent.
    QTest::newRow("NUL and a terminal escape") << QByteArray("/x%00%1B[2J") << QStringLiteral("/x%00%1B%5B2J");
    QTest::newRow("tab and delete") << QByteArray("/x%09%7F") << QStringLiteral("/x%09%7F");
    QTest::newRow("line separator") << QByteArray("/x%E2%80%A8y") << QStringLiteral("/x%E2%80%A8y");
    QTest::newRow("right-to-left override") << QByteArray("/x%E2%80%AEy") << QStringLiteral("/x%E2%80%AEy");
    // The two UTF-8 bytes of one letter, sent without escapes, become two escapes in the log.
    QTest::newRow("letters beyond ASCII sent raw") << QByteArray("/caf\xC3\xA9") << QStringLiteral("/caf%C3%A9");
    // The escaped percent sign stays escaped; decoded, it could not be told from the start of
    // another escape.
    QTest::newRow("a percent sign") << QByteArray("/100%25") << QStringLiteral("/100%25");
    // The slash and 196 letters make 197 characters, and the three dots bring the line's path to
    // 200.
    QTest::newRow("a long path is cut") << "/" + QByteArray(4000, 'a') << "/" + QString(196, QLatin1Char('a')) + "...";
    // The slash and 195 letters make 196 characters. One more escape would end at 199, past the
    // 197 that fit before the dots, so it is left out whole.
    QTest::newRow("a cut never splits an escape")
        << "/" + QByteArray(195, 'a') + QByteArray("%0A").repeated(100)
        << "/" + QString(195, QLatin1Char('a')) + QStringLiteral("...");
}

void TestServiceHost::logLineShowsTheRequestPathEscaped()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, logged);
    const int from = m_host.lineCount();
    // None of these paths is served, so 404 is the expected answer; it also shows that the request
    // was read as a single one.
    QVERIFY(exchange(QUrl(m_host.baseUrl()), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                .startsWith("HTTP/1.1 404"));
    // one line for the request, its path escaped
    const QString line = QStringLiteral("GET ") + logged + QStringLiteral(" 404");
    // Anchored at both ends and escaped, as the path may hold characters that mean something in a
    // pattern. On a failure the lines that did come are shown.
    QVERIFY2(m_host.waitForLine(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(line) + QLatin1Char('$')),
                                20000, from)
                 .hasMatch(),
             qPrintable(m_host.lines().mid(from).join(QLatin1String(" | "))));
    // Exactly one new line: a path that broke the log in two would leave a second one here.
    QCOMPARE(m_host.lines().mid(from), QStringList{line});
}

void TestServiceHost::bodiesAreBoundedInTotalAndEveryConnectionAnswered()
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps what is freed aside for a while (its
    // quarantine, 256 MiB): the host's memory is measured without it.
    const QByteArray options = qgetenv("ASAN_OPTIONS");
    // Set before the host starts, because the child process takes over the environment at that
    // moment. Options that are already there are kept, with a colon between.
    qputenv("ASAN_OPTIONS", options + (options.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    // Puts the old value back however the test ends, since a failed check returns from the middle
    // of the function.
    const auto restore = qScopeGuard([options] { qputenv("ASAN_OPTIONS", options); });
#endif
    // A fresh process: the peak read at the end covers a process's whole life, and the shared
    // host's would include the tests before.
    ServiceHostProcess host;
    QVERIFY2(host.start({}), host.errors().constData());
    const QUrl base(host.baseUrl());
    const qint64 before = memoryKiB(host.processId(), "VmRSS");
    // memoryKiB gives -1 where /proc does not exist, so there the test stops here and compares no
    // meaningless numbers.
    QVERIFY(before > 0);

    // 20 connections each send a request of 30 MiB, all at once; each goes
    // on sending its body until the host closes its side
    constexpr int kConnections = 20;
    constexpr qint64 kBodyBytes = 30LL * 1024 * 1024;
    const QByteArray head = "POST /feedback/report HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            "Content-Length: "
                            + QByteArray::number(kBodyBytes) + "\r\n\r\n";
    // One block shared by all the connections: 30 MiB are 120 pieces of 256 KiB, so the test
    // itself does not hold the bodies.
    const QByteArray chunk(256 * 1024, 'a');
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QVector<qint64> sent(kConnections, 0);
    QVector<QByteArray> answers(kConnections);
    // All heads are sent before any body, so the host has 20 announced bodies to decide on at
    // once.
    for (int i = 0; i < kConnections; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(base.host(), quint16(base.port()));
        QVERIFY(sockets.back()->waitForConnected(10000));
        sockets.back()->write(head);
    }
    // answered and done sending, or closed with nothing more to read
    const auto finished = [&](int i) {
        const QTcpSocket* socket = sockets.at(size_t(i)).get();
        const bool connected = socket->state() == QAbstractSocket::ConnectedState;
        if (!connected)
            return socket->bytesAvailable() == 0;
        return wholeAnswer(answers.at(i)) && sent.at(i) == kBodyBytes;
    };
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        bool all = true;
        for (int i = 0; i < kConnections; ++i) {
            QTcpSocket* socket = sockets.at(size_t(i)).get();
            // Reads before writing and before finished() is asked, so the bytes of an answer are
            // collected even if the host closes the connection right after.
            answers[i] += socket->readAll();
            // Writes ahead by about 1 MiB at most. Without that limit the loop would queue all 600
            // MiB in the sockets of this process at once.
            while (sent.at(i) < kBodyBytes && socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() < 1024 * 1024) {
                // The last piece may be shorter, so the total matches the announced length
                // exactly.
                const qint64 piece = qMin<qint64>(chunk.size(), kBodyBytes - sent.at(i));
                socket->write(chunk.constData(), piece);
                sent[i] += piece;
            }
            all = all && finished(i);
        }
        // On a time-out the loop just ends; the checks below then name the connection that got no
        // whole answer.
        if (all || timer.elapsed() > 240000)
            break;
        // The sockets send and receive only while events run, so without this wait the loop would
        // turn with nothing moving.
        QTest::qWait(1);
    }
    // what the host held stayed far below the 600 MiB sent
    const qint64 peak = memoryKiB(host.processId(), "VmHWM");
    // Both figures are in KiB, so the limit is 200 MiB above the start, a third of what was sent.
    QVERIFY2(peak - before < 200 * 1024, qPrintable(QStringLiteral("%1 KiB, then at most %2 KiB").arg(before).arg(peak)));
    int busy = 0;
    for (int i = 0; i < kConnections; ++i) {
        // Holds for refused connections too: they get a full answer and not just a closed socket.
        // The message gives what is needed to tell a reset from a slow host.
        QVERIFY2(wholeAnswer(answers.at(i)),
                 qPrintable(QStringLiteral("connection %1: %2 bytes sent, answer \"%3\", %4")
                                .arg(i)
                                .arg(sent.at(i))
                                .arg(QString::fromLatin1(answers.at(i).left(200)))
                                .arg(sockets.at(size_t(i))->errorString())));
        if (answers.at(i).startsWith("HTTP/1.1 503")) {
            ++busy;
            QVERIFY(answers.at(i).contains("try again later"));
        } else {
            // An accepted request has to have been read to its end. For a refused one this is not
            // asked, as the host may close before the body is all sent.
            QCOMPARE(sent.at(i), kBodyBytes);
        }
    }
    // the bound took some, refused the others with a word
    QVERIFY(busy > 0 && busy < kConnections);
    // Destroying the sockets closes the connections, which gives their places back before the last
    // request.
    sockets.clear();
    // and it goes on serving
    QVERIFY(::exchange(base, "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").startsWith("HTTP/1.1 404"));
}

void TestServiceHost::aConnectionPastTheLimitIsAnsweredBusy()
{
    // A host of its own, since connections left over from other tests would take places and upset
    // the count of 64.
    ServiceHostProcess host;
    QVERIFY2(host.start({}), host.errors().constData());
    const QUrl base(host.baseUrl());
    const QByteArray request = "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // 64 connections served and kept open
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < 64; ++i) {
        // The vector owns the sockets and keeps them open; the connection has to outlast its
        // answer to go on holding a place.
        open.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* socket = open.back().get();
        socket->connectToHost(base.host(), quint16(base.port()));
        QVERIFY(socket->waitForConnected(10000));
        socket->write(request);
        QByteArray answer;
        QElapsedTimer timer;
        timer.start();
        // Waits for the whole answer before opening the next, so each connection is surely
        // accepted and counted by the time the 65th comes.
        while (!wholeAnswer(answer) && timer.elapsed() < 20000) {
            if (socket->waitForReadyRead(100))
                answer += socket->readAll();
        }
        QVERIFY2(answer.startsWith("HTTP/1.1 404"), answer.constData());
    }
    // the next is answered busy, with a word, not reset
    const QByteArray busy = exchange(base, request);
    QVERIFY2(busy.startsWith("HTTP/1.1 503"), busy.constData());
    // Tells the client when to try again, in seconds.
    QVERIFY(busy.contains("Retry-After: 1"));
    {
        // Asks once more on a socket of its own, as exchange stops after the head and the sentence
        // checked here is in the body.
        QTcpSocket socket;
        socket.connectToHost(base.host(), quint16(base.port()));
        QVERIFY(socket.waitForConnected(10000));
        socket.write(request);
        QByteArray answer;
        // The expression runs on each try and adds what has arrived since, so the answer grows
        // until it is whole.
        QTRY_VERIFY(wholeAnswer(answer += socket.readAll()));
        QVERIFY2(answer.contains("the host serves 64 connections at once; try again later"), answer.constData());
    }
    // a connection that ends makes room for a new one. Each try is a
    // connection of its own, which holds a place until the host has seen it
    // close: the tries go on until one is served, and are not tried again
    // once one was.
    open.pop_back();
    // Ends at the first 404 and fails after 20 s without one; a try that gets 503 just leads to
    // the next.
    QVERIFY(QTest::qWaitFor([&] { return exchange(base, request).startsWith("HTTP/1.1 404"); }, 20000));
}

FERROW_TEST_MAIN(TestServiceHost)
#include "tst_servicehost.moc"
