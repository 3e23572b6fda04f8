// KLTrack: the start-up, common, machine, IP-region and identity properties.
#include "kltrack.h"

#include "kltrackutils.h"
#include "trackqueue.h"
#include "kltracklog.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

namespace Kalvo {

using sensors_analytics::PropertiesNode;
using sensors_analytics::TrackQueue;

const QHash<QString, QString> KLTrack::toolTypeMap = {
    {"cut_fine_blade", "精细刀头"},
    {"deep_cut_blade", "深切刀头"},
    {"trimming_blade", "裁刀刀头"},
    {"round_blade", "圆滚刀头"},
    {"wavy_blade", "波纹刀头"},
    {"piercing_blade", "穿孔刀头"},
    {"engraving_tool", "雕刻工具"},
    {"single_texture_roller", "单压纹滚轮"},
    {"double_texture_roller", "双压纹滚轮"},
    {"indented_texture_tool", "凹陷纹理工具"},
    {"PrintThenCut", "打印后切割"},
    {"cut_pen", "画笔"},
    {"foil_transfer_big", "箔转印刀头-粗"},
    {"foil_transfer_mid", "箔转印刀头-中"},
    {"foil_transfer_min", "箔转印刀头-细"},
    {"embossing_blade", "压纹刀"},
};

namespace {

const int kIpRegionTimeoutMs = 10000;
const std::string kIdPrefix = "ferrow_";

TrackQueue& queue()
{
    return TrackQueue::instance();
}

std::string withoutIdPrefix(const std::string& id)
{
    return id.compare(0, kIdPrefix.size(), kIdPrefix) == 0 ? id.substr(kIdPrefix.size()) : id;
}

std::string trackIdText()
{
    return std::to_string(KLTrackUtils::GenerateTrackId());
}

// -60 x whole hours east of UTC: UTC+8 gives -480, UTC+5:30 gives -300.
std::string timezoneOffsetText()
{
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    return std::to_string(-60 * (offsetSeconds / 3600));
}

}

void KLTrack::init(const std::string& stagingPath, const std::string& serverUrl, const std::string& distinctId,
                   bool isLoginId, int maxRecords, const std::string& version)
{
    const std::string userId = withoutIdPrefix(distinctId);
    queue().init(stagingPath, serverUrl, distinctId, isLoginId, maxRecords);

    PropertiesNode startup;
    startup.SetString("$timezone_offset", timezoneOffsetText());
    startup.SetString("$track_id", trackIdText());
    startup.SetBool("$is_first_day", KLTrackUtils::isFirstRecordTimeToday());
    startup.SetString("$app_name", "Ferrow");
    startup.SetString("$app_version", version);
    startup.SetString("kalv_user_id", userId);
    KLTrackUtils::setLastRecordTime();
    queue().registerSuperProperties(startup);

    registerCommonProperties();
    std::string language;
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        language = m_strLanguage;
    }
    updateLanguage(language);
    trackProfile(false);
    flush();
}

void KLTrack::trackProfile(bool identified)
{
    std::string deviceUuid;
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        deviceUuid = m_strDeviceUuid;
    }
    PropertiesNode profile;
    profile.SetNumber("user_identity", identified ? 1 : 0);
    profile.SetString("register_device", kIdPrefix + deviceUuid);
    profile.SetString("app_name", "Ferrow");
    queue().profileSet(profile);
}

void KLTrack::registerCommonProperties()
{
    std::string deviceUuid;
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        deviceUuid = m_strDeviceUuid;
    }
    PropertiesNode common;
    common.SetString("service_name", "Ferrow");
    common.SetString("kalv_ua", deviceUuid);
    common.SetString("session_id", trackIdText());
    common.SetBool("$wifi", KLTrackUtils::isUsingWiFi());
    common.SetString("$device_id", deviceUuid);
    common.SetString("key_session_id", deviceUuid);
    common.SetBool("is_bluetooth", KLTrackUtils::isBluetoothOn());
    common.SetString("platform", "windows");
    common.SetString("$os", "windows");
    common.SetString("system_version",
                     QString("%1(%2)").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion()).toStdString());
    common.SetString("make_session_id", trackIdText());
    common.SetString("topic_id", "hw_app_ferrow_log");
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        m_superProperties = common;
        queue().registerSuperProperties(m_superProperties);
    }
    updateConnectedDeviceData();
    QThreadPool::globalInstance()->start([] { updateIpRegionProperties(); });
}

void KLTrack::registerCommonProperties(const std::string& json)
{
    const PropertiesNode properties = jsonToPropertiesNode(json);
    qCDebug(lcTrack) << "register common properties, size:" << properties.Size();
    if (!properties.Empty())
        queue().registerSuperProperties(properties);
}

void KLTrack::registerCommonProperties(const PropertiesNode& properties)
{
    queue().registerSuperProperties(properties);
}

void KLTrack::refreshMakeSessionId(const std::string& name, std::string value)
{
    std::lock_guard<std::recursive_mutex> lock(queue().mutex());
    m_superProperties.SetString(name, value);
    queue().registerSuperProperties(m_superProperties);
}

void KLTrack::updateLanguage(const std::string& language)
{
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        m_strLanguage = language;
    }
    PropertiesNode properties;
    properties.SetString("language", language);
    queue().registerSuperProperties(properties);
}

void KLTrack::updateConnectedDeviceData()
{
    const QString address = KLTrackUtils::getLastMacAddress();
    PropertiesNode machine;
    machine.SetBool("is_connected", !address.isEmpty());
    machine.SetBool("connect_status", false);
    machine.SetString("firmware", KLTrackUtils::getLastFirmwareVer().toStdString());
    machine.SetString("model", KLTrackUtils::getLastTypeName().toStdString());
    machine.SetString("MAC", address.toStdString());
    machine.SetString("SN", KLTrackUtils::getLastSN().toStdString());
    queue().registerSuperProperties(machine);
}

void KLTrack::updateIpRegionProperties()
{
    QString prefix;
    {
        std::lock_guard<std::recursive_mutex> lock(queue().mutex());
        prefix = QString::fromStdString(m_strHttpPrefix);
    }
    // no server set: nothing to ask
    if (prefix.isEmpty() || !QCoreApplication::instance())
        return;

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(prefix + "/user/getIPRegion")));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    timer.start(kIpRegionTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished())
        reply->abort();

    if (reply->error() == QNetworkReply::NoError) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
        if (!doc.isObject()) {
            qCWarning(lcTrack) << "Invalid JSON!";
        } else {
            // the reply holds the user's address and city: log its code only
            const int code = doc.object().value("code").toInt(-1);
            qCDebug(lcTrack) << "IP region reply code:" << code;
            if (code == 0) {
                const QJsonObject data = doc.object().value("data").toObject();
                PropertiesNode region;
                region.SetString("kalv_ip", data.value("ip").toString().toStdString());
                region.SetString("kalv_country", data.value("country").toString().toStdString());
                region.SetString("kalv_city", data.value("city").toString().toStdString());
                region.SetString("kalv_province", data.value("province").toString().toStdString());
                queue().registerSuperProperties(region);
            }
        }
    }
    delete reply;
}

void KLTrack::login(const std::string& userId)
{
    PropertiesNode loginState;
    loginState.SetBool("is_login", !userId.empty());
    queue().registerSuperProperties(loginState);
    queue().login(kIdPrefix + userId);
    trackProfile(!userId.empty());
    flush();
}

void KLTrack::Identify(const std::string& id, bool isLoginId)
{
    const std::string userId = withoutIdPrefix(id);
    if (isLoginId) {
        queue().identify(userId, true);
    } else {
        PropertiesNode loginState;
        loginState.SetBool("is_login", false);
        queue().registerSuperProperties(loginState);
        queue().identify(userId, false);
    }
    PropertiesNode userProperty;
    userProperty.SetString("kalv_user_id", userId);
    queue().registerSuperProperties(userProperty);
    trackProfile(isLoginId);
    flush();
}

}
