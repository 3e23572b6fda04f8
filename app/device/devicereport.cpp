#include "devicereport.h"

#include "common.h"
#include "kltrack.h"
#include <QJsonDocument>
#include <vector>

DeviceReport::DeviceReport(QObject* parent)
    : QObject(parent)
{
}

void DeviceReport::addFoundDevice(const QJsonObject& device)
{
    foundDevices.insert(device.value(QStringLiteral("mac")).toString(), device);
}

QJsonObject DeviceReport::foundDevice(const QString& mac) const
{
    return foundDevices.value(mac);
}

int DeviceReport::foundDeviceCount() const
{
    return foundDevices.size();
}

void DeviceReport::clearFoundDevices()
{
    foundDevices.clear();
}

sensors_analytics::PropertiesNode DeviceReport::properties() const
{
    sensors_analytics::PropertiesNode node;
    node.SetString("device_logType", logType);
    node.SetNumber("begin_timestamp", static_cast<long long>(beginTime.toMSecsSinceEpoch()));
    node.SetNumber("end_timestamp", static_cast<long long>(endTime.toMSecsSinceEpoch()));
    std::vector<std::string> found;
    for (const QJsonObject& object : foundDevices)
        found.push_back(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
    node.SetList("search_devices", found);
    node.SetString("ble_status", bleStatus);
    node.SetBool("search_status", searchStatus);
    if (logType == "connect") {
        node.SetString("connected_type", connectedType);
        node.SetBool("connected_status", device.connected);
        node.SetString("device_mac", device.address.toStdString());
        node.SetString("device_sn", device.sn.toStdString());
        node.SetNumber("device_rssi", static_cast<int32_t>(device.rssi));
        node.SetString("device_type", device.typeName.toStdString());
        node.SetString("device_name", device.name.toStdString());
        node.SetString("device_version", device.firmwareVersion.toStdString());
    }
    node.SetString("log", log);
    return node;
}

void DeviceReport::report()
{
    device = Common::Instance()->getCurrentDevice();
    Kalvo::KLTrack::trackEvent("PCPerformanceDeviceLog", properties());
    Kalvo::KLTrack::flush();
    reset();
}

void DeviceReport::reset()
{
    logType.clear();
    log.clear();
    device = Kalvo::KL_DEVICE_DATA();
}
