#pragma once

#include "deviceadapterascii.h"

namespace Kalvo {

// Protocol adapter of the T8 family: the T7 adapter's ASCII protocol without
// screen settings, mark scan and language packs. Packets wait for "0100" or
// "0800" (the third in a row fails), paper errors ask for the alarm record at
// once, and cut progress is smoothed at pass ends.
class DeviceAdapterT8 : public DeviceAdapterAscii
{
    Q_OBJECT
public:
    explicit DeviceAdapterT8(KLDeviceManagerBase* manager, QObject* parent = nullptr);

    bool checkedT7Lcd(TYPE_MACHINE type, int value);
    bool execCommand(TYPE_COMMAND command);

public slots:
    void parseData(const QByteArray& bytes) override;
    void clearBuffer();

protected:
    void paperFaultReported() override;
};

}
