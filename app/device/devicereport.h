#pragma once

#include "kldevicedata.h"
#include "propertiesnode.h"
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <string>

// What happened during one device search or connection attempt, sent as one
// "PCPerformanceDeviceLog" usage event. The connection manager fills the
// fields and calls report() when the attempt is over.
class DeviceReport : public QObject
{
    Q_OBJECT
public:
    explicit DeviceReport(QObject* parent = nullptr);

    // Keyed by the object's "mac" text; a later object replaces an earlier one.
    void addFoundDevice(const QJsonObject& device);
    QJsonObject foundDevice(const QString& mac) const;
    int foundDeviceCount() const;
    void clearFoundDevices();

    // Copies the current device in, sends the event, then reset().
    void report();
    // Empties logType and log and resets device; the rest stays.
    void reset();
    // The event's properties from the fields as they stand; the eight device
    // properties only when logType is exactly "connect".
    sensors_analytics::PropertiesNode properties() const;

    std::string logType;
    Kalvo::KL_DEVICE_DATA device;
    QMap<QString, QJsonObject> foundDevices;
    QDateTime beginTime;
    QDateTime endTime;
    std::string bleStatus;
    std::string connectedType;
    std::string log;
    bool searchStatus = false;
};
