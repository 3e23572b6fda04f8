#include "kldevicedata.h"

namespace Kalvo {

const QMap<int, QString> deviceTypeNames = {
    {DEVICE_M712_HID, QStringLiteral("M712-HID")},
    {DEVICE_M72_HID, QStringLiteral("M72-HID")},
    {DEVICE_M916_USB, QStringLiteral("M916-USB")},
    {DEVICE_M91_USB, QStringLiteral("M91-USB")},
    {DEVICE_M81_USB, QStringLiteral("M81-USB")},
};

void _KL_DEVICE_DATA::resetConnection()
{
    isUSB = false;
    isHID = false;
    sn.clear();
    vendorId = 0;
    productId = 0;
    name.clear();
    rssi = 0;
    address.clear();
    firmwareVersion.clear();
    bleVersion.clear();
    connected = false;
    auxFlag = false;
}

}
