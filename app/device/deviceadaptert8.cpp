// T8 adapter: the requests and reply handling that differ from the T7 family.
#include "deviceadaptert8.h"

#include "common.h"

namespace Kalvo {

DeviceAdapterT8::DeviceAdapterT8(KLDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterAscii(manager, &AsciiProtocol::t8FirmwareVersion, parent)
{
}

bool DeviceAdapterT8::checkedT7Lcd(TYPE_MACHINE type, int value)
{
    if (type == MACHINE_SET_CUT_REPLACE_TYPE)
        return sendText(QStringLiteral("SSSDDDCUTRPCTYP:%1;").arg(value));
    return sendText(QString());
}

bool DeviceAdapterT8::execCommand(TYPE_COMMAND command)
{
    return sendText(AsciiProtocol::t8CommandWord(command));
}

void DeviceAdapterT8::clearBuffer()
{
    m_reader.clear();
}

// Unlike the T7, replies other than the packet answers leave the reply watch running.
void DeviceAdapterT8::parseData(const QByteArray& bytes)
{
    if (!Common::Instance()->currentMachineIsT8())
        return;
    m_reader.append(bytes);
    dispatchFrames();
}

// The alarm record is asked for at once.
void DeviceAdapterT8::paperFaultReported()
{
    getAlarmInfo();
    reportCutLog();
}

}
