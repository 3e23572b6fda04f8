// The root frame's server greeting (IP region, server clock, special topics),
// the visitor sign-in and the firmware check asked for by the main page.
#include "klmainframe.h"
#include "klloginmgr.h"

#include "encrypt.h"
#include "kldevicemgr.h"

#include "klmainwindow.h"

#include "common.h"
#include "devicemanager.h"
#include "firmwareupgradeviewmodel.h"
#include "klaccountmanager.h"
#include "klhelper.h"
#include "klloginmgr.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "klvisitorlogin.h"
#include "kltoastex.h"
#include "qaesencryption.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {

// Greeting replies are a few hundred bytes; a topic list a few kilobytes.
constexpr int kMaxReplyBytes = 4 * 1024 * 1024;
constexpr int kToastMs = 3000;
constexpr int kToastTop = 90;
// Integers beyond this are not exact in a JSON number.
constexpr double kExactIntegerLimit = 9007199254740992.0;   // 2^53

const char* const kIpRegionError = "get ip region:";
const char* const kServerTimeError = "get server time:";
const char* const kTopicError = "/specialTopic/app/queryList:";
const char* const kVisitorError = "/login(visitor):";

bool tooLarge(const QByteArray& bytes, const char* what)
{
    if (bytes.size() <= kMaxReplyBytes)
        return false;
    qCWarning(lcApp).noquote() << what << "reply too large," << bytes.size() << "bytes";
    return true;
}

// An integral JSON number, or decimal text, that fits in 64 bits exactly.
bool readInteger(const QJsonValue& value, qint64& out)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::fabs(number) > kExactIntegerLimit || number != std::floor(number))
            return false;
        out = qint64(number);
        return true;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            out = number;
        return ok;
    }
    return false;
}

qint64 integerOr(const QJsonValue& value, qint64 fallback)
{
    qint64 number = fallback;
    return readInteger(value, number) ? number : fallback;
}

// The request base of a greeting, or one warning when it is not set.
QString hostOrWarn(const QString& host, const char* errorPrefix)
{
    if (host.isEmpty())
        qCWarning(lcApp).noquote() << errorPrefix << "no server address set";
    return host;
}

}

KLHttp* KLMainFrame::newGreetingRequest(bool flag, const char* errorPrefix, ReplyReader reader)
{
    auto* http = new KLHttp(this, flag);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, reader](const QString&, const QByteArray& data) {
        (this->*reader)(data);
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [http, errorPrefix](const QString& error) {
        qCWarning(lcApp).noquote() << errorPrefix << error;
        http->deleteLater();
    });
    return http;
}

void KLMainFrame::sendGreeting()
{
    const Common* common = Common::Instance();
    if (common->getHost().isEmpty() && common->getHostNoSSL().isEmpty()) {
        qCWarning(lcApp) << "no server address set, the server greeting is skipped";
        return;
    }
    updateIPRegion();
    getServerTime();
    getTopicInfo();
}

void KLMainFrame::updateIPRegion()
{
    const QString host = hostOrWarn(Common::Instance()->getHost(), kIpRegionError);
    if (host.isEmpty())
        return;
    KLHttp* http = newGreetingRequest(true, kIpRegionError, &KLMainFrame::updateIPRegionToHelper);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->get(QStringLiteral("HTTP_REQUEST_GET_IP_REGION"), host + QStringLiteral("/user/getIPRegion"));
}

void KLMainFrame::getServerTime()
{
    const QString host = hostOrWarn(Common::Instance()->getHostNoSSL(), kServerTimeError);
    if (host.isEmpty())
        return;
    KLHttp* http = newGreetingRequest(false, kServerTimeError, &KLMainFrame::updateTimeDifferenceToHelper);
    http->get(QStringLiteral("HTTP_REQUEST_GET_SERVER_TIME"), host + QStringLiteral("/verify/getTime"));
}

void KLMainFrame::getTopicInfo()
{
    const QString host = hostOrWarn(Common::Instance()->getHost(), kTopicError);
    if (host.isEmpty())
        return;
    KLHttp* http = newGreetingRequest(true, kTopicError, &KLMainFrame::praseTopicInfo);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->post(QStringLiteral("HTTP_REQUEST_SPECIAL_TOPIC_QUERY_LIST"),
               host + QStringLiteral("/specialTopic/app/queryList"), QJsonObject());
}

void KLMainFrame::loginByVisitor()
{
    const QString host = hostOrWarn(Common::Instance()->getHost(), kVisitorError);
    if (host.isEmpty())
        return;
    KLHttp* http = newGreetingRequest(true, kVisitorError, &KLMainFrame::parseUserInfo);
    http->post(QStringLiteral("HTTP_REQUEST_LOGIN_VISITOR"), host + QStringLiteral("/login"),
               KLVisitorLogin::requestBody());
}

void KLMainFrame::updateIPRegionToHelper(const QByteArray& bytes)
{
    if (tooLarge(bytes, kIpRegionError))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        qCWarning(lcApp) << "get ip region, invalid JSON!";
        return;
    }
    const QJsonObject reply = doc.object();
    if (integerOr(reply.value(QStringLiteral("code")), 0) != 0)
        return;
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    Kalvo::KLHelper::setLocalIp(data.value(QStringLiteral("ip")).toString());
    Kalvo::KLHelper::setLocalCountry(data.value(QStringLiteral("country")).toString());
    Kalvo::KLHelper::setLocalCity(data.value(QStringLiteral("city")).toString());
    Kalvo::KLHelper::setLocalProvince(data.value(QStringLiteral("province")).toString());
}

void KLMainFrame::updateTimeDifferenceToHelper(const QByteArray& bytes)
{
    if (tooLarge(bytes, kServerTimeError))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        qCInfo(lcApp) << "get time difference with server, invalid JSON!";
        return;
    }
    // Without a clock in the reply the difference would be minus the local
    // time, and every signed request after it would be refused.
    qint64 serverTime = 0;
    if (!readInteger(doc.object().value(QStringLiteral("data")), serverTime) || serverTime <= 0) {
        qCInfo(lcApp) << "get time difference with server, no server time in the reply";
        return;
    }
    const qint64 difference = serverTime - QDateTime::currentMSecsSinceEpoch();
    Kalvo::KLHelper::setServerTimeDifference(difference);
    qCInfo(lcApp) << "get time difference with server:" << difference;
    // A remembered session is restored instead: no visitor sign-in beside it.
    const bool restoring = m_loginMgr && m_loginMgr->hasRememberedSession();
    if (Kalvo::KLHelper::getVisitorUserId() < 0 && !restoring
        && !Kalvo::KLAccountManager::Instance()->getLoginState())
        loginByVisitor();
}

void KLMainFrame::praseTopicInfo(const QByteArray& bytes)
{
    if (tooLarge(bytes, kTopicError))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcApp).noquote() << "/specialTopic/app/queryList parse:" << QString::fromUtf8(bytes.left(200))
                             << ", error is:" << error.errorString();
        return;
    }
    const QJsonObject reply = doc.object();
    QJsonValue data = reply.value(QStringLiteral("data"));
    if (reply.value(QStringLiteral("encrypt")).toBool()) {
        data = KLHttp::replyData(reply);
        if (!data.isArray()) {
            qCWarning(lcApp) << "/specialTopic/app/queryList: enciphered data is not a topic list";
            return;
        }
    }
    const QJsonArray topics = data.toArray();
    for (const QJsonValue& topic : topics) {
        const QJsonObject entry = topic.toObject();
        const qint64 id = integerOr(entry.value(QStringLiteral("id")), 0);
        const qint64 libraryId = integerOr(entry.value(QStringLiteral("libraryId")), 0);
        m_topicLibraries.insert(QString::number(id), QString::number(libraryId));
    }
}

void KLMainFrame::parseUserInfo(const QByteArray& bytes)
{
    if (tooLarge(bytes, kVisitorError))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return;
    const QJsonObject reply = doc.object();
    if (!reply.value(QStringLiteral("ok")).toBool()) {
        // The service's words may name the user: they stay out of the log.
        qCWarning(lcApp) << "login by visitor failed";
        return;
    }
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isObject())
        return;
    const QJsonObject user = data.toObject();
    const QString account = user.value(QStringLiteral("account")).toString();
    qint64 userId = integerOr(user.value(QStringLiteral("userId")), 0);
    if (userId < std::numeric_limits<int>::min() || userId > std::numeric_limits<int>::max())
        userId = 0;
    qCInfo(lcApp).noquote() << "login by visitor success:" << account.right(6) << ", userId:" << userId;
    Kalvo::KLHelper::setVisitorUserId(int(userId));
}

void KLMainFrame::queryLastestFirmwareVersion(bool userAsked)
{
    if (!Kalvo::DeviceManager::instance()->isDeviceConnected()) {
        qCInfo(lcApp) << "device is not connected when check latest firmware version";
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(false, false, true);
        return;
    }
    auto* model = new FirmwareUpgradeViewModel;
    connect(model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
            [this, model](const QString& filePath, bool forceVersion, const QString& newVersion) {
                onFirmwareUpgradeVersion(filePath, forceVersion, newVersion);
                model->deleteLater();
            });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, model, &QObject::deleteLater);
    connect(model, &FirmwareUpgradeViewModel::sig_noLocalVersionInfo, this, &KLMainFrame::onNoLocalFirmwareVersionInfo);
    connect(model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, &KLMainFrame::onFirmwareAlreadyLatest);
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed, this, [this, userAsked] {
        onFirmwareCheckFailed();
        if (userAsked)
            showFirmwareToast(QCoreApplication::translate("KLMainFrame", "cut_FirmwareCheckFailed"));
    });
    connect(model, &FirmwareUpgradeViewModel::sig_offerRefused, this, &KLMainFrame::showFirmwareToast);
    model->checkUpgradeVersion(true);
}

void KLMainFrame::onFirmwareUpgradeVersion(const QString& filePath, bool forceVersion, const QString& newVersion)
{
    qCInfo(lcApp).noquote() << "found the new firmware version available, filepath:" << filePath
                      << ", force:" << forceVersion << ", new version:" << newVersion;
    qCInfo(lcApp).noquote() << "exist new firmware version:" << newVersion
                      << ", old version:" << Common::Instance()->getCurrentDevice().firmwareVersion
                      << ", force version:" << forceVersion;
    if (filePath.isEmpty()) {
        qCInfo(lcApp) << "firmware file is missing";
        showLatestVersionToast();
        return;
    }
    if (m_deviceMgr)
        m_deviceMgr->showFirmwareUpgradeView(filePath, forceVersion, newVersion, true, false);
}

void KLMainFrame::onFirmwareAlreadyLatest(const QString& latestVersion)
{
    Q_UNUSED(latestVersion)
    qCInfo(lcApp) << "current device is the latest firmware version";
    showLatestVersionToast();
}

// The server could not be asked: the machine is not said to be up to date.
void KLMainFrame::onFirmwareCheckFailed()
{
    qCInfo(lcApp) << "firmware check failed";
}

void KLMainFrame::onNoLocalFirmwareVersionInfo()
{
    qCInfo(lcApp) << "device is not connected(get state from getCurrentDevice) when check latest firmware version";
}

void KLMainFrame::showLatestVersionToast()
{
    showFirmwareToast(QCoreApplication::translate("KLMainFrame", "cut_LatestVer"));
}

// Centred 90 px below the main window's top; it deletes itself when it closes.
void KLMainFrame::showFirmwareToast(const QString& text)
{
    KLMainWindow* window = mainWindow();
    if (!window)
        return;
    auto* toast = new Kalvo::KLToastEx(window);
    toast->setContent(text, Kalvo::KLToastEx::Info, false);
    toast->showWithTimeout(kToastMs);
    toast->move(window->mapToGlobal(QPoint(window->width() / 2 - toast->width() / 2, kToastTop)));
}
