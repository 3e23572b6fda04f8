#pragma once

#include "kalvo.h"
#include <QMap>
#include <QMetaType>
#include <QString>

// Wired link kinds the framework can ask to switch to (values index deviceTypeNames).
enum DEVICETYPE {
    DEVICE_M712_HID = 0,
    DEVICE_M72_HID = 1,
    DEVICE_M916_USB = 2,
    DEVICE_M91_USB = 3,
    DEVICE_M81_USB = 4,
};

namespace Kalvo {

// One cutting machine: fields 1-8 describe the series (server list), 9-20 the
// physical machine and its link. Field order is relied on by callers.
struct _KL_DEVICE_DATA
{
    qint32 id = -1;                        // server id of the series, -1 = none
    QString snPrefix;
    QString typeName = QStringLiteral("M916"); // model code, holds no "_"
    qint32 auxValue = 0;                   // framework's, only copied
    QString series = QStringLiteral("Flint Notch Mini");
    QString maker;
    QString imageUrl;
    QString imagePath;
    bool isUSB = false;
    bool isHID = false;                    // both false: Bluetooth
    QString sn;
    qint16 vendorId = 0;
    qint16 productId = 0;
    QString name;                          // Bluetooth name or wired type name
    qint16 rssi = 0;
    QString address;                       // Bluetooth address
    QString firmwareVersion;
    QString bleVersion;
    bool connected = false;
    bool auxFlag = false;

    _KL_DEVICE_DATA() = default;
    _KL_DEVICE_DATA(const _KL_DEVICE_DATA&) = default;
    _KL_DEVICE_DATA& operator=(const _KL_DEVICE_DATA&) = default;

    // Drops the link part (fields 9-20), keeping the series part (fields 1-8).
    void resetConnection();
    void clearLinkInfo() { resetConnection(); }
};
typedef _KL_DEVICE_DATA KL_DEVICE_DATA;

// Device type -> wired device name; types outside the table map to "".
extern const QMap<int, QString> deviceTypeNames;

}

using Kalvo::deviceTypeNames;

Q_DECLARE_METATYPE(Kalvo::KL_DEVICE_DATA)
Q_DECLARE_METATYPE(DEVICETYPE)
