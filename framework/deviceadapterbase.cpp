#include "deviceadapterbase.h"

#include "cutreportcontext.h"
#include "kldevicemanagerbase.h"
#include "logcategories.h"
#include <QDebug>

namespace Kalvo {

DeviceAdapterBase::DeviceAdapterBase(KLDeviceManagerBase* manager, QObject* parent)
    : QObject(parent)
    , m_pDeviceManager(manager)
{
    if (!manager)
        return;
    connect(manager, &KLDeviceManagerBase::sig_readData, this, &DeviceAdapterBase::parseData);
    connect(manager, &KLDeviceManagerBase::sig_connectStateChanged, this,
            [this](Kalvo::KL_DEVICE_DATA, bool connected, bool, bool, bool) { linkStateChanged(connected); });
}

bool DeviceAdapterBase::sendDataProcess(const QByteArray& bytes, bool flag)
{
    if (!m_pDeviceManager)
        return false;
    m_pDeviceManager->sendData(bytes, flag);
    return true;
}

bool DeviceAdapterBase::getSNNumber(bool)
{
    return false;
}

bool DeviceAdapterBase::getFirmwareVersion()
{
    return false;
}

bool DeviceAdapterBase::getBlueVersion()
{
    return false;
}

void DeviceAdapterBase::parseData(const QByteArray&)
{
}

void DeviceAdapterBase::linkStateChanged(bool)
{
}

KLDeviceManagerBase* DeviceAdapterBase::deviceManager() const
{
    return m_pDeviceManager;
}

void DeviceAdapterBase::reportCutLog()
{
    qCInfo(lcFramework) << "cut run ended, reporting" << CutReportContext::toJson().size() << "report values";
}

}
