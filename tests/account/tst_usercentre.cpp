#include "kluserinfoviewmgr.h"

#include "cglobalnotifycenter.h"
#include "custommaterfilepath.h"
#include "httptestserver.h"
#include "klmainframe.h"
#include "testmain.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

// Receives the links the program hands to the system browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

Kalvo::KL_DEVICE_DATA machine(const QString& model, const QString& series, bool connected)
{
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = model;
    device.series = series;
    device.connected = connected;
    return device;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

QJsonObject requestJson(const HttpTestServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Several files of the dialog's folder, typed as quoted names, then accepted.
bool acceptQuoted(QFileDialog* dialog, const QStringList& names)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return false;
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    edit->setText(quoted.join(QLatin1Char(' ')));
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    return true;
}

HttpTestServer::Request lastRequest(const HttpTestServer& server, const QString& path)
{
    HttpTestServer::Request found;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path.startsWith(path))
            found = request;
    }
    return found;
}

int countPath(const HttpTestServer& server, const QString& path)
{
    int count = 0;
    for (const HttpTestServer::Request& request : server.requests())
        count += request.path.startsWith(path) ? 1 : 0;
    return count;
}

}

class TestUserCentre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refreshRunsAtMostOneMoreRequest();
    void visitorsAskForNoProfile_data();
    void visitorsAskForNoProfile();
    void replyKeepsOrDropsTheLocalAvatar_data();
    void replyKeepsOrDropsTheLocalAvatar();
    void popupHidesOnlyBeyondItsMargin_data();
    void popupHidesOnlyBeyondItsMargin();
    void calibrationWaitsForAMachine();
    void calibrationWarningsByKindAndFamily_data();
    void calibrationWarningsByKindAndFamily();

    void deleteLocalRemovesEveryEntryOfTheId_data();
    void deleteLocalRemovesEveryEntryOfTheId();
    void deleteLocalStaysInsideTheDataFolder();
    void logoutRemovesFilesThenSignals_data();
    void logoutRemovesFilesThenSignals();
    void helpCentreLinkFollowsTheSetting();

    void versionQueryReports_data();
    void versionQueryReports();
    void launchQueryGivesUpAtItsDeadline();
    void launchQueryRunsOncePerRun();
    void launchQueryRefusesPlainRemoteHosts();

    void firmwareClicks_data();
    void firmwareClicks();
    void firmwareCheckWithoutMachine();

    void functionTypesMapToKnownValues_data();
    void functionTypesMapToKnownValues();
    void reportWithoutTypesSendsNothing();
    void uploadThenReportCarriesFileKeys_data();
    void uploadThenReportCarriesFileKeys();
    void largePicturesAreReducedBeforeEncoding();
    void qualitySearchShrinksUntilItFits();
    void oversizedHeadersAreRefused();
    void noPlacesOpensNoDialog();
    void chosenPicturesFillOnlyTheFreePlaces();

private:
    std::unique_ptr<KLUserInfoViewMgr> m_mgr;
    HttpTestServer m_server;
    UrlCatcher m_urls;
};

void TestUserCentre::initTestCase()
{
    QVERIFY(m_server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    Common::Instance()->setMachineFamily(QStringLiteral("Flint Notch Mini"), QStringLiteral("T6"));
    Common::Instance()->setMachineFamily(QStringLiteral("Vane Seven"), QStringLiteral("T7"));
    Common::Instance()->setMachineFamily(QStringLiteral("Nova Notch Max"), QStringLiteral("T8"));
}

void TestUserCentre::init()
{
    m_server.clearRequests();
    m_urls.urls.clear();
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->resetAccount();
    account->setAccount(QStringLiteral("ann@example.com"));
    account->setAccountToken(QStringLiteral("token-1"));
    account->setLoginState(true);
    KLHttp::setVisitor(false);
    Common::Instance()->setCurrentDeviceData(machine(QStringLiteral("M916"), QStringLiteral("Flint Notch Mini"), false));
    m_mgr = std::make_unique<KLUserInfoViewMgr>();
}

void TestUserCentre::cleanup()
{
    m_mgr.reset();
}

void TestUserCentre::refreshRunsAtMostOneMoreRequest()
{
    HttpTestServer::Reply reply;
    reply.body = R"({"ok":true,"data":{"name":"Ann"}})";
    reply.delayMs = 150;
    m_server.setReply("GET", QStringLiteral("/user/getInfo"), reply);
    m_mgr->getUserInfo();
    m_mgr->getUserInfo();
    m_mgr->getUserInfo();
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/user/getInfo")), 2);
    QTRY_VERIFY(!m_mgr->userInfoRequestInFlight());
    QCOMPARE(countPath(m_server, QStringLiteral("/user/getInfo")), 2);
    QCOMPARE(m_server.maxInFlight(), 1);
    QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountNickName(), QStringLiteral("Ann"));
    QCOMPARE(lastRequest(m_server, QStringLiteral("/user/getInfo")).header("x-access-token"), QByteArray("token-1"));
}

void TestUserCentre::visitorsAskForNoProfile_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("visitor");
    QTest::newRow("signed out") << false << false;
    QTest::newRow("visitor") << true << true;
}

void TestUserCentre::visitorsAskForNoProfile()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, visitor);
    Kalvo::KLAccountManager::Instance()->setLoginState(signedIn);
    KLHttp::setVisitor(visitor);
    m_mgr->getUserInfo();
    QVERIFY(!m_mgr->userInfoRequestInFlight());
    QTest::qWait(50);
    QCOMPARE(countPath(m_server, QStringLiteral("/user/getInfo")), 0);
}

void TestUserCentre::replyKeepsOrDropsTheLocalAvatar_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("localAfter");
    const QString local = QStringLiteral("/tmp/avatars/face_1.png");
    QTest::newRow("same file name") << QByteArray(R"({"data":{"avatarFileUrl":"https://cdn.example/a/face_1.png"}})")
                                    << local;
    QTest::newRow("other file name") << QByteArray(R"({"data":{"avatarFileUrl":"https://cdn.example/a/face_2.png"}})")
                                     << QString();
    QTest::newRow("no avatar") << QByteArray(R"({"data":{"avatarFileUrl":""}})") << QString();
    QTest::newRow("not JSON") << QByteArray("<html>") << local;
    QTest::newRow("not an object") << QByteArray("[1,2]") << local;
    QTest::newRow("empty") << QByteArray() << local;
}

void TestUserCentre::replyKeepsOrDropsTheLocalAvatar()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, localAfter);
    Kalvo::KLAccountManager::Instance()->setAccountAvatarFileLocalPath(QStringLiteral("/tmp/avatars/face_1.png"));
    m_mgr->onUserInfoReceived(reply);
    QCOMPARE(Kalvo::KLAccountManager::Instance()->getAccountAvatarFileLocalPath(), localAfter);
    QCOMPARE(m_mgr->lastUserInfoReply(), reply);
}

void TestUserCentre::popupHidesOnlyBeyondItsMargin_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("hides");
    QTest::newRow("inside") << QPoint(150, 150) << false;
    QTest::newRow("4 px left") << QPoint(96, 150) << false;
    QTest::newRow("4 px below") << QPoint(150, 303) << false;
    QTest::newRow("6 px left") << QPoint(94, 150) << true;
    QTest::newRow("6 px above") << QPoint(150, 94) << true;
}

void TestUserCentre::popupHidesOnlyBeyondItsMargin()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, hides);
    const QRect popup(100, 100, 200, 200);
    m_mgr->placeUserInfoWindow(popup, QPoint(500, 500));
    QVERIFY(m_mgr->hideTimer().isActive());
    m_mgr->placeUserInfoWindow(popup, cursor);
    QCOMPARE(m_mgr->hideTimer().isActive(), hides);
    if (hides) {
        QCOMPARE(m_mgr->hideTimer().interval(), 1000);
        QVERIFY(m_mgr->hideTimer().isSingleShot());
    }
}

void TestUserCentre::calibrationWaitsForAMachine()
{
    m_mgr->startCalibration(0, false);
    QVERIFY(m_mgr->calibrationAwaitingConnection());
    // a disconnect while waiting changes nothing
    m_mgr->slot_connectStateChanged(machine(QStringLiteral("M916"), QStringLiteral("Flint Notch Mini"), false), false);
    QVERIFY(m_mgr->calibrationAwaitingConnection());
    const Kalvo::KL_DEVICE_DATA t6 = machine(QStringLiteral("M916"), QStringLiteral("Flint Notch Mini"), true);
    Common::Instance()->setCurrentDeviceData(t6);
    m_mgr->slot_connectStateChanged(t6, true);
    QVERIFY(!m_mgr->calibrationAwaitingConnection());
    QCOMPARE(m_mgr->calibrationType(), 1);
    QVERIFY(m_mgr->lastCalibrationWarning().isEmpty());
}

void TestUserCentre::calibrationWarningsByKindAndFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("supported");
    QTest::newRow("press on T6") << "Flint Notch Mini" << 2 << "M916";
    QTest::newRow("press on T8") << "Nova Notch Max" << 2 << "";
    QTest::newRow("tool on T8") << "Nova Notch Max" << 0 << "M916/M712";
    QTest::newRow("print on T8") << "Nova Notch Max" << 1 << "M916/M712";
    QTest::newRow("tool on T7") << "Vane Seven" << 0 << "";
}

void TestUserCentre::calibrationWarningsByKindAndFamily()
{
    QFETCH(QString, series);
    QFETCH(int, kind);
    QFETCH(QString, supported);
    Common::Instance()->setDevicesData({machine(QStringLiteral("M916"), QStringLiteral("Flint Notch Mini"), false),
                                        machine(QStringLiteral("M800"), QStringLiteral("Nova Notch Max"), false),
                                        machine(QStringLiteral("M712"), QStringLiteral("Vane Seven"), false)});
    Common::Instance()->setCurrentDeviceData(machine(QStringLiteral("M800"), series, true));
    m_mgr->startCalibration(kind, false);
    QVERIFY(!m_mgr->calibrationAwaitingConnection());
    QCOMPARE(m_mgr->lastCalibrationWarning(), supported);
}

void TestUserCentre::deleteLocalRemovesEveryEntryOfTheId_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("delId");
    QTest::addColumn<QList<int>>("idsAfter");
    QTest::addColumn<bool>("unchanged");
    const QByteArray list = R"([{"id":1},{"id":2},{"id":2},{"id":3}])";
    QTest::newRow("twice in a row") << list << 2 << QList<int>{1, 3} << false;
    QTest::newRow("missing id") << list << 9 << QList<int>{1, 2, 2, 3} << false;
    QTest::newRow("no id key reads 0") << QByteArray(R"([{"name":"x"},{"id":4}])") << 0 << QList<int>{4} << false;
    QTest::newRow("not a list") << QByteArray(R"({"id":2})") << 2 << QList<int>{} << true;
    QTest::newRow("not JSON") << QByteArray("[{\"id\":2},") << 2 << QList<int>{} << true;
}

void TestUserCentre::deleteLocalRemovesEveryEntryOfTheId()
{
    QFETCH(QByteArray, content);
    QFETCH(int, delId);
    QFETCH(QList<int>, idsAfter);
    QFETCH(bool, unchanged);
    const QString path = CustomMaterFilePath::customFile(QStringLiteral("ann@example.com"));
    QVERIFY(writeFile(path, content));
    m_mgr->deleteLocal(delId);
    const QByteArray after = readFile(path);
    if (unchanged) {
        QCOMPARE(after, content);
        return;
    }
    QList<int> ids;
    for (const QJsonValue& entry : QJsonDocument::fromJson(after).array())
        ids.append(entry.toObject().value("id").toInt());
    QCOMPARE(ids, idsAfter);
}

void TestUserCentre::deleteLocalStaysInsideTheDataFolder()
{
    // An account text that looks like a path names a file in the data folder.
    const QString account = QStringLiteral("../../x/y");
    const QString path = CustomMaterFilePath::customFile(account);
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(FileUtil::getAppdataDir()).absolutePath());
    QVERIFY(!QFileInfo(path).fileName().contains(QLatin1Char('/')));
    Kalvo::KLAccountManager::Instance()->setAccount(account);
    m_mgr->deleteLocal(1);
    QVERIFY(!QFile::exists(path));
}

void TestUserCentre::logoutRemovesFilesThenSignals_data()
{
    QTest::addColumn<bool>("withFiles");
    QTest::newRow("with files") << true;
    QTest::newRow("without files") << false;
}

void TestUserCentre::logoutRemovesFilesThenSignals()
{
    QFETCH(bool, withFiles);
    m_server.setJsonReply("POST", QStringLiteral("/login"), QJsonObject{{"ok", false}});
    const QString account = QStringLiteral("ann@example.com");
    const QString custom = CustomMaterFilePath::customFile(account);
    const QString recent = CustomMaterFilePath::recentFile(account);
    QFile::remove(custom);
    QFile::remove(recent);
    if (withFiles) {
        QVERIFY(writeFile(custom, "[]"));
        QVERIFY(writeFile(recent, "[]"));
    }
    QStringList order;
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::exitLoginSuccess, m_mgr.get(), [&] {
        order << (QFile::exists(custom) || QFile::exists(recent) ? "exit with files" : "exit");
    });
    connect(KLMainFrame::instance(), &KLMainFrame::sigLogout, m_mgr.get(), [&] {
        order << (Kalvo::KLAccountManager::Instance()->getAccount().isEmpty() ? "logout" : "logout early");
    });
    m_mgr->logout();
    QCOMPARE(order, (QStringList{"exit", "logout"}));
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
    QVERIFY(Kalvo::KLAccountManager::Instance()->getAccountToken().isEmpty());
    QCOMPARE(m_mgr->property("loginAccountStr").toString(), QString());
    // the visitor sign-in goes out
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/login")), 1);
}

void TestUserCentre::helpCentreLinkFollowsTheSetting()
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setLayerValue(QStringLiteral("site/helpCenter"), QString());
    m_mgr->openHelpCenter();
    QVERIFY(m_urls.urls.isEmpty());
    QCOMPARE(m_mgr->lastToastText(), QStringLiteral("cut_HelpCentreNotAvailable"));

    config->setLayerValue(QStringLiteral("site/helpCenter"), QStringLiteral("https://help.example/"));
    m_mgr->openHelpCenter();
    QCOMPARE(m_urls.urls.size(), 1);
    const QString expected = QStringLiteral("https://help.example/#/?lang=%1&pl=ferrow").arg(Common::Instance()->getHelpLang());
    QCOMPARE(m_urls.urls.first().toString(), expected);
}

void TestUserCentre::versionQueryReports_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    QTest::newRow("newer") << QByteArray(R"({"ok":true,"data":{"version":"2.0.1","resource":"https://dl.example/f.run","forceFlag":false}})")
                           << true << "https://dl.example/f.run" << "1";
    QTest::newRow("older") << QByteArray(R"({"ok":true,"data":{"version":"1.8.9","resource":"https://dl.example/f.run"}})")
                           << true << "" << "0";
    QTest::newRow("same") << QByteArray(R"({"ok":true,"data":{"version":"V1.9.0","resource":"https://dl.example/f.run"}})")
                          << true << "" << "0";
    // newer, but with nothing to fetch it from: a failure with its reason, never "latest"
    QTest::newRow("plain remote installer") << QByteArray(R"({"ok":true,"data":{"version":"2.0.1","resource":"http://dl.example/f.run"}})")
                                            << false << "" << "1";
    QTest::newRow("not ok") << QByteArray(R"({"ok":false,"code":5})") << false << "" << "0";
    QTest::newRow("not JSON") << QByteArray("oops") << false << "" << "0";
}

void TestUserCentre::versionQueryReports()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, success);
    QFETCH(QString, url);
    QFETCH(QString, message);
    HttpTestServer::Reply answer;
    answer.body = reply;
    m_server.setReply("POST", QStringLiteral("/app/appInfo"), answer);
    QSignalSpy finished(m_mgr.get(), &KLUserInfoViewMgr::getVersionInformationFinished);
    QSignalSpy messages(m_mgr.get(), &KLUserInfoViewMgr::sig_userCentreMessage);
    m_mgr->queryAppInfo(false);
    QVERIFY(finished.wait());
    QCOMPARE(finished.first().at(0).toBool(), success);
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("1.9.0"));
    QCOMPARE(finished.first().at(4).toString(), url);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("checkVersion"));
    QCOMPARE(messages.first().at(1).toString(), message);
    QCOMPARE(m_mgr->versionCheckFailure().isEmpty(), success);
    const HttpTestServer::Request query = lastRequest(m_server, QStringLiteral("/app/appInfo"));
    QVERIFY(requestJson(query).isEmpty());
    QVERIFY(query.header("x-access-token").isEmpty());
    QVERIFY(!m_mgr->deviceSetupStarted());
}

void TestUserCentre::launchQueryGivesUpAtItsDeadline()
{
    HttpTestServer::Reply answer;
    answer.body = R"({"ok":true,"data":{"version":"9.0.0","resource":"https://dl.example/f.run"}})";
    answer.delayMs = 700;
    m_server.setReply("POST", QStringLiteral("/app/appInfo"), answer);
    m_mgr->setLaunchQueryDeadline(200);
    QSignalSpy messages(m_mgr.get(), &KLUserInfoViewMgr::sig_userCentreMessage);
    m_mgr->startLaunchQuery();
    QVERIFY(!m_mgr->deviceSetupStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_mgr->deviceSetupStarted(), 600);
    // the late answer is dropped: nothing learnt, nothing told
    QTRY_COMPARE(countPath(m_server, QStringLiteral("/app/appInfo")), 1);
    QTest::qWait(800);
    QVERIFY(m_mgr->latestVersion().isEmpty());
    QVERIFY(!m_mgr->hasNewVersion());
    QVERIFY(messages.isEmpty());
}

void TestUserCentre::launchQueryRunsOncePerRun()
{
    m_server.setJsonReply("POST", QStringLiteral("/app/appInfo"), QJsonObject{{"ok", false}});
    m_mgr->startLaunchQuery();
    m_mgr->startLaunchQuery();
    QTRY_VERIFY(m_mgr->deviceSetupStarted());
    QTest::qWait(100);
    QCOMPARE(countPath(m_server, QStringLiteral("/app/appInfo")), 1);
}

void TestUserCentre::launchQueryRefusesPlainRemoteHosts()
{
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("apiNoSsl"), QStringLiteral("http://example.com"));
    QSignalSpy finished(m_mgr.get(), &KLUserInfoViewMgr::getVersionInformationFinished);
    m_mgr->queryAppInfo(false);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    m_mgr->startLaunchQuery();
    QTRY_VERIFY(m_mgr->deviceSetupStarted());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("apiNoSsl"), m_server.baseUrl());
}

void TestUserCentre::firmwareClicks_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("toast");
    QTest::newRow("latest") << R"({"type":2})" << "cut_LatestVer";
    QTest::newRow("new without file") << R"({"type":3,"data":{}})" << "cut_LatestVer";
    QTest::newRow("nothing known") << R"({"type":0})" << "";
    QTest::newRow("unparsable") << "{type" << "";
    QTest::newRow("data not an object") << R"({"type":3,"data":"x"})" << "cut_LatestVer";
}

void TestUserCentre::firmwareClicks()
{
    QFETCH(QString, payload);
    QFETCH(QString, toast);
    m_mgr->onFirmwareUpdateClick(payload);
    QCOMPARE(m_mgr->lastToastText(), toast);
}

void TestUserCentre::firmwareCheckWithoutMachine()
{
    QSignalSpy messages(m_mgr.get(), &KLUserInfoViewMgr::sig_userCentreMessage);
    m_mgr->queryLatestFirmwareVersion();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("deviceNotConnected"));
    QCOMPARE(messages.first().at(1).toString(), QString());
}

void TestUserCentre::functionTypesMapToKnownValues_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("sent");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("7") << 7 << 1;
    QTest::newRow("-1") << -1 << 1;
}

void TestUserCentre::functionTypesMapToKnownValues()
{
    QFETCH(int, given);
    QFETCH(int, sent);
    m_server.setJsonReply("POST", QStringLiteral("/feedback/report"), QJsonObject{{"ok", true}});
    QSignalSpy result(m_mgr.get(), &KLUserInfoViewMgr::feedbackResult);
    m_mgr->submitFeedbackContent({}, QStringLiteral("a@b.cd"), QStringLiteral("cut went wrong"), {1, 0}, given);
    QVERIFY(result.wait());
    QCOMPARE(result.first().at(0).toBool(), true);
    const QJsonObject body = requestJson(lastRequest(m_server, QStringLiteral("/feedback/report")));
    QCOMPARE(body.value("feedbackFunction").toInt(), sent);
    QCOMPARE(body.value("type").toArray(), (QJsonArray{1, 0}));
    QCOMPARE(body.value("imageFileKeyList").toArray(), QJsonArray());
    QCOMPARE(body.value("contact").toString(), QStringLiteral("a@b.cd"));
}

void TestUserCentre::reportWithoutTypesSendsNothing()
{
    QSignalSpy result(m_mgr.get(), &KLUserInfoViewMgr::feedbackResult);
    m_mgr->submitFeedbackContent({}, QString(), QStringLiteral("text"), {}, 1);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    QTest::qWait(50);
    QCOMPARE(countPath(m_server, QStringLiteral("/feedback/report")), 0);
}

void TestUserCentre::uploadThenReportCarriesFileKeys_data()
{
    QTest::addColumn<QByteArray>("uploadReply");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("keys") << QByteArray(R"({"ok":true,"data":[{"fileKey":"k1"},{"fileKey":""},{"fileKey":"k2"}]})")
                          << true << QStringList{"k1", "k2"};
    QTest::newRow("no file keys") << QByteArray(R"({"ok":true,"data":[{},"s",3]})") << true << QStringList{};
    QTest::newRow("refused") << QByteArray(R"({"ok":false})") << false << QStringList{};
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringList{};
}

void TestUserCentre::uploadThenReportCarriesFileKeys()
{
    QFETCH(QByteArray, uploadReply);
    QFETCH(bool, reported);
    QFETCH(QStringList, keys);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("p.jpg"));
    QVERIFY(noise(32, 32).save(picture, "JPG"));
    HttpTestServer::Reply upload;
    upload.body = uploadReply;
    m_server.setReply("POST", QStringLiteral("/feedback/image/upload"), upload);
    m_server.setJsonReply("POST", QStringLiteral("/feedback/report"), QJsonObject{{"ok", true}});
    QSignalSpy result(m_mgr.get(), &KLUserInfoViewMgr::feedbackResult);
    m_mgr->uploadFeedbackImages({picture}, QString(), QStringLiteral("text"), {2}, 1);
    QVERIFY(result.wait());
    QCOMPARE(result.first().at(0).toBool(), reported);
    QCOMPARE(countPath(m_server, QStringLiteral("/feedback/report")), reported ? 1 : 0);
    if (!reported)
        return;
    QJsonArray expected;
    for (const QString& key : keys)
        expected.append(key);
    QCOMPARE(requestJson(lastRequest(m_server, QStringLiteral("/feedback/report"))).value("imageFileKeyList").toArray(), expected);
}

void TestUserCentre::largePicturesAreReducedBeforeEncoding()
{
    const QSize decoded = KLUserInfoViewMgr::feedbackDecodeSize(QSize(12000, 8000));
    QCOMPARE(decoded, QSize(10246, 6831));
    const QSize encoded = KLUserInfoViewMgr::feedbackEncodeSize(decoded);
    QCOMPARE(encoded, QSize(8660, 5773));
    QCOMPARE(KLUserInfoViewMgr::feedbackDecodeSize(QSize(4000, 3000)), QSize(4000, 3000));
    QCOMPARE(KLUserInfoViewMgr::feedbackEncodeSize(QSize(4000, 3000)), QSize(4000, 3000));
}

void TestUserCentre::qualitySearchShrinksUntilItFits()
{
    const QImage picture = noise(256, 256);
    int rounds = 0;
    const QByteArray roomy = KLUserInfoViewMgr::encodeFeedbackJpeg(picture, 1 << 20, &rounds);
    QCOMPARE(rounds, 1);
    QCOMPARE(QImage::fromData(roomy).size(), QSize(256, 256));

    const QByteArray tight = KLUserInfoViewMgr::encodeFeedbackJpeg(picture, 12000, &rounds);
    QVERIFY(!tight.isEmpty());
    QVERIFY(tight.size() <= 12000);
    QVERIFY(rounds > 1);
    QVERIFY(QImage::fromData(tight).width() < 256);

    const QByteArray impossible = KLUserInfoViewMgr::encodeFeedbackJpeg(picture, 10, &rounds);
    QVERIFY(impossible.isEmpty());
    QCOMPARE(rounds, 8);
}

void TestUserCentre::oversizedHeadersAreRefused()
{
    // A PNG whose header declares 20000 x 20000 pixels, with no pixels behind it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(path, "PNG"));
    QByteArray bytes = readFile(path);
    auto putBig = [&bytes](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    putBig(16, 20000);
    putBig(20, 20000);
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(m_mgr->compressFeedbackImage(path), QString());

    const QString fine = dir.filePath(QStringLiteral("fine.png"));
    QVERIFY(noise(64, 48).save(fine, "PNG"));
    const QString out = m_mgr->compressFeedbackImage(fine);
    QVERIFY(out.endsWith(QLatin1String(".jpg")));
    QCOMPARE(QImage(out).size(), QSize(64, 48));
}

void TestUserCentre::noPlacesOpensNoDialog()
{
    bool sawDialog = false;
    QTimer guard;
    connect(&guard, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            sawDialog = true;
            dialog->reject();
        }
    });
    guard.start(20);
    QSignalSpy loading(m_mgr.get(), &KLUserInfoViewMgr::feedbackShowLoading);
    m_mgr->chooseImages(0);
    QVERIFY(!sawDialog);
    QCOMPARE(loading.size(), 0);
}

void TestUserCentre::chosenPicturesFillOnlyTheFreePlaces()
{
    QTemporaryDir dir;
    QStringList names;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a_broken.png")), "not a picture"));
    names << QStringLiteral("a_broken.png");
    for (const char* name : {"b.png", "c.png", "d.png", "e.png"}) {
        QVERIFY(noise(40, 30).save(dir.filePath(QLatin1String(name)), "PNG"));
        names << QLatin1String(name);
    }
    QTimer answer;
    answer.setSingleShot(false);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        dialog->setDirectory(dir.path());
        QVERIFY(acceptQuoted(dialog, names));
    });
    answer.start(20);
    QSignalSpy loading(m_mgr.get(), &KLUserInfoViewMgr::feedbackShowLoading);
    QSignalSpy failed(m_mgr.get(), &KLUserInfoViewMgr::feedbackImageCompressFailed);
    QSignalSpy selected(m_mgr.get(), &KLUserInfoViewMgr::imagesSelected);
    m_mgr->chooseImages(2);
    QCOMPARE(loading.size(), 1);
    QVERIFY(selected.wait(10000));
    QCOMPARE(failed.size(), 1);
    const QVariantList items = selected.first().at(0).toList();
    QCOMPARE(items.size(), 2);
    for (const QVariant& item : items) {
        const QString path = item.toMap().value("path").toString();
        QVERIFY(QFile::exists(path));
        QCOMPARE(item.toMap().value("url").toString(), QUrl::fromLocalFile(path).toString());
    }
}

FERROW_TEST_MAIN(TestUserCentre)
#include "tst_usercentre.moc"
