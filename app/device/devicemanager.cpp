#include "devicemanager.h"

#include "common.h"
#include "cutreportcontext.h"
#include "logcategories.h"
#include "machineidentity.h"
#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace Kalvo {

namespace {

// Plotter units (400 per cm) to canvas units (28.35 per cm) for the cut report.
constexpr double kPlotterPerCanvasUnit = 14.109347442680775;
constexpr int kStatusPollMs = 1000;

bool isT6() { return Common::Instance()->currentMachineIsT6(); }
bool isT7() { return Common::Instance()->currentMachineIsT7(); }
bool isT8() { return Common::Instance()->currentMachineIsT8(); }

}

DeviceManager* DeviceManager::instance()
{
    static DeviceManager manager;
    return &manager;
}

DeviceManager::DeviceManager(QObject* parent)
    : KLDeviceManagerBase(parent)
{
    initAdapters();
    initManagerSignals();
}

DeviceManager::~DeviceManager()
{
    qCDebug(lcDevice) << "~DeviceManager";
    if (m_pStatusTimer)
        m_pStatusTimer->stop();
    // The manager owns its adapters.
    delete m_pAdapterT8.data();
    delete m_pAdapterT7.data();
    delete m_pAdapterT6.data();
}

void DeviceManager::initAdapters()
{
    auto* t6 = new DeviceAdapterT6(this);
    m_pAdapterT6 = t6;
    connect(t6, &DeviceAdapterT6::sig_sendDataTimeout, this, &DeviceManager::sig_sendDataTimeout);
    // A machine's word reaches the program once the machine is known, not
    // while the link finds out which machine it is.
    const auto unlessIdentifying = [this](void (DeviceManager::*relay)(QString)) {
        return [this, relay](const QString& text) {
            if (!isIdentifying())
                (this->*relay)(text);
        };
    };
    connect(t6, &DeviceAdapterBase::sig_transportSN, this, unlessIdentifying(&DeviceManager::sig_transportSN));
    connect(t6, &DeviceAdapterBase::sig_transportFirmwareVersion, this,
            unlessIdentifying(&DeviceManager::sig_transportFirmwareVersion));
    connect(t6, &DeviceAdapterBase::sig_transportMacAddr, this,
            unlessIdentifying(&DeviceManager::sig_transportMacAddr));
    connect(t6, &DeviceAdapterBase::sig_reportMachineError, this, &DeviceManager::sig_reportMachineError);
    connect(t6, &DeviceAdapterT6::sig_updateFirmwareProgress, this, &DeviceManager::sig_updateFirmwareProgress);
    connect(t6, &DeviceAdapterT6::sig_updateFirmwareFinished, this, &DeviceManager::sig_updateFirmwareFinished);
    connect(t6, &DeviceAdapterT6::sig_updateFirmwareFailed, this, &DeviceManager::sig_updateFirmwareFailed);
    connect(t6, &DeviceAdapterT6::sig_feedPaperSwitchStatus, this, &DeviceManager::sig_feedPaperSwitchStatus);
    connect(t6, &DeviceAdapterT6::sig_readyPaperSuccess, this, &DeviceManager::sig_readyPaperSuccess);
    connect(t6, &DeviceAdapterT6::sig_cancelFeedPaperSuccess, this, &DeviceManager::sig_cancelFeedPaperSuccess);
    connect(t6, &DeviceAdapterT6::sig_requestPaperEjectionSuccess, this,
            &DeviceManager::sig_requestPaperEjectionSuccess);
    connect(t6, &DeviceAdapterT6::sig_requestPaperEjectionRightNowSuccess, this,
            &DeviceManager::sig_requestPaperEjectionRightNowSuccess);
    connect(t6, &DeviceAdapterT6::sig_setCuttingHeadSuccess, this, &DeviceManager::sig_setCuttingHeadSuccess);
    connect(t6, &DeviceAdapterT6::sig_setCuttingToolTypeSuccess, this, &DeviceManager::sig_setCuttingToolTypeSuccess);
    connect(t6, &DeviceAdapterT6::sig_setCuttingToolPressureSuccess, this,
            &DeviceManager::sig_setCuttingToolPressureSuccess);
    connect(t6, &DeviceAdapterT6::sig_requestReadyCutSuccess, this, &DeviceManager::sig_requestReadyCutSuccess);
    connect(t6, &DeviceAdapterT6::sig_responseStartCut, this, &DeviceManager::sig_responseStartCut);
    connect(t6, &DeviceAdapterT6::sig_checkCuttingHead, this, &DeviceManager::sig_checkCuttingHead);
    connect(t6, &DeviceAdapterT6::sig_sendCuttingDataSuccess, this, &DeviceManager::sig_sendCuttingDataSuccess);
    connect(t6, &DeviceAdapterT6::sig_feedPaperStatus, this, &DeviceManager::sig_feedPaperStatus);
    connect(t6, &DeviceAdapterT6::sig_updateCutCurrRate, this, &DeviceManager::sig_updateCutCurrRate);
    connect(t6, &DeviceAdapterT6::sig_cuttingStatus, this, &DeviceManager::sig_cuttingStatus);
    connect(t6, &DeviceAdapterT6::sig_readCalibraStatus, this, &DeviceManager::sig_readCalibraStatus);
    connect(t6, &DeviceAdapterT6::sig_eccentricToolRadius, this, &DeviceManager::sig_eccentricToolRadius);
    connect(t6, &DeviceAdapterT6::sig_setEccentricToolRadiusSuccess, this,
            &DeviceManager::sig_setEccentricToolRadiusSuccess);
    connect(t6, &DeviceAdapterT6::sig_cameraCalibrationSuccess, this, &DeviceManager::sig_cameraCalibrationSuccess);
    connect(t6, &DeviceAdapterT6::sig_pauseCutting, this, &DeviceManager::sig_pauseCutting);
    connect(t6, &DeviceAdapterT6::sig_continueCutting, this, &DeviceManager::sig_continueCutting);
    connect(t6, &DeviceAdapterT6::sig_reSendCuttData, this, &DeviceManager::sig_reSendCuttData);
    connect(t6, &DeviceAdapterT6::sig_continueCutWhenReconnect, this, &DeviceManager::sig_continueCutWhenReconnect);

    auto* t7 = new DeviceAdapterT7(this);
    m_pAdapterT7 = t7;
    connect(t7, &DeviceAdapterBase::sig_transportSN, this, unlessIdentifying(&DeviceManager::sig_transportSN));
    connect(t7, &DeviceAdapterBase::sig_transportFirmwareVersion, this,
            unlessIdentifying(&DeviceManager::sig_transportFirmwareVersion));
    connect(t7, &DeviceAdapterAscii::sig_transportModelCode, this,
            unlessIdentifying(&DeviceManager::sig_transportModelCode));
    connect(t7, &DeviceAdapterBase::sig_transportMacAddr, this,
            unlessIdentifying(&DeviceManager::sig_transportMacAddr));
    connect(t7, &DeviceAdapterBase::sig_transportBlueVer, this, &DeviceManager::sig_transportBlueVer);
    connect(t7, &DeviceAdapterBase::sig_transportMachineError, this, &DeviceManager::sig_transportMachineError);
    connect(t7, &DeviceAdapterBase::sig_reportMachineError, this, &DeviceManager::sig_reportMachineError);
    connect(t7, &DeviceAdapterT7::sig_responseStartCut, this, &DeviceManager::sig_responseStartCut);
    connect(t7, &DeviceAdapterT7::sig_sendCuttingDataSuccess, this, &DeviceManager::sig_sendCuttingDataSuccess);
    connect(t7, &DeviceAdapterT7::sig_updateCutCurrRate, this, &DeviceManager::sig_updateCutCurrRateT7);
    connect(t7, &DeviceAdapterT7::sig_cuttingStatus, this, &DeviceManager::sig_cuttingStatus);
    connect(t7, &DeviceAdapterT7::sig_pauseCutting, this, &DeviceManager::sig_pauseCutting);
    connect(t7, &DeviceAdapterT7::sig_continueCutting, this, &DeviceManager::sig_continueCutting);
    connect(t7, &DeviceAdapterT7::sig_reSendCuttData, this, &DeviceManager::sig_reSendCuttData);
    connect(t7, &DeviceAdapterT7::sig_materialChecking, this, &DeviceManager::sig_materialChecking);
    connect(t7, &DeviceAdapterT7::sig_transportLcd, this, &DeviceManager::sig_transportLcd);
    connect(t7, &DeviceAdapterT7::sig_scanSuccess, this, &DeviceManager::sig_scanSuccess);
    connect(t7, &DeviceAdapterT7::sig_error, this, &DeviceManager::sig_error);
    connect(t7, &DeviceAdapterT7::sig_upgradeLangStatu, this, &DeviceManager::sig_upgradeLangStatu);
    connect(t7, &DeviceAdapterT7::sig_cancelFinish, this, &DeviceManager::sig_cancelFinish);
    connect(t7, &DeviceAdapterT7::sig_unloadFinish, this, &DeviceManager::sig_unloadFinish);
    connect(t7, &DeviceAdapterT7::sig_machineOffest, this, &DeviceManager::sig_machineOffest);

    auto* t8 = new DeviceAdapterT8(this);
    m_pAdapterT8 = t8;
    connect(t8, &DeviceAdapterBase::sig_transportSN, this, unlessIdentifying(&DeviceManager::sig_transportSN));
    connect(t8, &DeviceAdapterBase::sig_transportFirmwareVersion, this,
            unlessIdentifying(&DeviceManager::sig_transportFirmwareVersion));
    connect(t8, &DeviceAdapterAscii::sig_transportModelCode, this,
            unlessIdentifying(&DeviceManager::sig_transportModelCode));
    connect(t8, &DeviceAdapterBase::sig_transportMacAddr, this,
            unlessIdentifying(&DeviceManager::sig_transportMacAddr));
    connect(t8, &DeviceAdapterBase::sig_transportBlueVer, this, &DeviceManager::sig_transportBlueVer);
    connect(t8, &DeviceAdapterBase::sig_transportMachineError, this, &DeviceManager::sig_transportMachineError);
    connect(t8, &DeviceAdapterBase::sig_reportMachineError, this, &DeviceManager::sig_reportMachineError);
    connect(t8, &DeviceAdapterT8::sig_sendCuttingDataSuccess, this, &DeviceManager::sig_sendCuttingDataSuccess);
    connect(t8, &DeviceAdapterT8::sig_updateCutCurrRate, this, &DeviceManager::sig_updateCutCurrRateT7);
    connect(t8, &DeviceAdapterT8::sig_reSendCuttData, this, &DeviceManager::sig_reSendCuttData);
    connect(t8, &DeviceAdapterT8::sig_materialChecking, this, &DeviceManager::sig_materialChecking);
    connect(t8, &DeviceAdapterT8::sig_error, this, &DeviceManager::sig_error);
    // A reply time-out on a T8 packet (status 4) must reach the cut run as well.
    connect(t8, &DeviceAdapterT8::sig_cuttingStatus, this, &DeviceManager::sig_cuttingStatus);
    connect(this, &DeviceManager::clearBuffer, t8, &DeviceAdapterT8::clearBuffer);
}

void DeviceManager::initManagerSignals()
{
    // Made after the adapters: their relays hear a probe's answer first and drop it.
    m_pProbe = new MachineProbe(this, m_pAdapterT6, this);
    connect(m_pProbe, &MachineProbe::answered, this, &DeviceManager::onProbeAnswered);
    connect(m_pProbe, &MachineProbe::unanswered, this, [this] {
        qCWarning(lcDevice) << "the machine on the link did not answer as a T6, T7 or T8 machine";
        const KL_DEVICE_DATA link = m_probedLink;
        refuseLink(QStringLiteral("the machine did not answer as a T6, T7 or T8 machine"));
        emit sig_machineUnanswered(link);
    });
    m_pStatusTimer = new QTimer(this);
    connect(m_pStatusTimer, &QTimer::timeout, this, [this] { readDeviceStatus(); });
    connect(this, &KLDeviceManagerBase::sig_connectFailed, this, &DeviceManager::sig_reportMachineError);
    connect(this, &KLDeviceManagerBase::sig_connectStateChanged, this,
            [this](KL_DEVICE_DATA, bool connected, bool, bool, bool) { onConnectStateChanged(connected); });
    connect(this, &KLDeviceManagerBase::sig_disconnectDevice, this, &DeviceManager::onDisconnectDevice);
}

bool DeviceManager::isIdentifying() const
{
    return m_pProbe && m_pProbe->isRunning();
}

void DeviceManager::linkUp(const KL_DEVICE_DATA& device)
{
    if (!device.isUSB && !device.isHID) {
        announceLink(device);
        return;
    }
    // A wired port says nothing of its machine: ask first in the protocol of
    // the current (picked or last) machine's family, then in the other.
    m_probedLink = device;
    Common* common = Common::Instance();
    QString family = common->currentMachineType();
    if (family.isEmpty())
        family = common->familyOfDevice(device);
    const QStringList order = family == QLatin1String("T6")
        ? QStringList{MachineProbe::kT6, MachineProbe::kAscii}
        : QStringList{MachineProbe::kAscii, MachineProbe::kT6};
    m_pProbe->start(order);
}

void DeviceManager::linkDown()
{
    if (m_pProbe)
        m_pProbe->stop();
}

void DeviceManager::onProbeAnswered(const QString& protocol, const QString& serial)
{
    Common* common = Common::Instance();
    const QList<KL_DEVICE_DATA> known = common->getDevicesData();
    auto familyOf = [common](const KL_DEVICE_DATA& d) { return common->familyOfDevice(d); };
    QString family = QStringLiteral("T6");
    if (protocol == MachineProbe::kAscii) {
        const QString opened = common->familyOfDevice(m_probedLink);
        const QString current = common->currentMachineType();
        family = MachineIdentity::asciiFamily(known, serial, {current, opened}, familyOf);
    }
    const KL_DEVICE_DATA record = MachineIdentity::recordOfFamily(m_probedLink, known, family, serial, familyOf);
    qCInfo(lcDevice) << "the machine on the link answers as" << family << "and goes by" << record.typeName;
    announceLink(record);
}

void DeviceManager::onConnectStateChanged(bool connected)
{
    if (connected) {
        if (!m_pStatusTimer || m_connectKind != ConnectHID)
            return;
        if (m_pStatusTimer->isActive())
            m_pStatusTimer->stop();
        m_pStatusTimer->start(kStatusPollMs);
        clearFileSending();
        return;
    }
    emit sig_closeFromDisconnect();
    emit sig_upgradeLangStatu(false);
    stopStatusPoll();
}

void DeviceManager::onDisconnectDevice()
{
    emit sig_sendToPage(QStringLiteral("MainPage"), QStringLiteral("DeviceConnect"), QStringLiteral("0"));
    stopStatusPoll();
}

void DeviceManager::stopStatusPoll()
{
    if (m_pStatusTimer && m_pStatusTimer->isActive()) {
        m_pStatusTimer->stop();
        clearFileSending();
    }
}

void DeviceManager::recordPlateSize(float width, float length)
{
    CutReportContext::set(QStringLiteral("cut_width"), double(width) / kPlotterPerCanvasUnit);
    CutReportContext::set(QStringLiteral("cut_length"), double(length) / kPlotterPerCanvasUnit);
    recordBeginTime();
}

void DeviceManager::recordBeginTime()
{
    CutReportContext::set(QStringLiteral("begin_timestamp"), QDateTime::currentMSecsSinceEpoch());
}

void DeviceManager::slot_comHIDDevicePlug(const QString& deviceName)
{
    Q_UNUSED(deviceName)
}

bool DeviceManager::getSNNumber(bool withMac)
{
    qCDebug(lcDevice) << "getSNNumber";
    if (isT6())
        return m_pAdapterT6->getSNNumber(withMac);
    if (isT7())
        return m_pAdapterT7->getSNNumber(withMac);
    return m_pAdapterT8->getSNNumber(withMac);
}

bool DeviceManager::getFirmwareVersion()
{
    qCDebug(lcDevice) << "getFirmwareVersion";
    if (isT6())
        return m_pAdapterT6->getFirmwareVersion();
    if (isT7())
        return m_pAdapterT7->getFirmwareVersion();
    return m_pAdapterT8->getFirmwareVersion();
}

void DeviceManager::cancelUpgrade()
{
    if (isT6())
        m_pAdapterT6->cancelUpgrade();
    else if (isT7())
        m_pAdapterT7->cancelUpgrade();
    else
        m_pAdapterT8->cancelUpgrade();
}

bool DeviceManager::sendCuttingData(const QByteArray& data)
{
    // Bytes for a closed link would be dropped: the caller must hear that they were not sent.
    if (!isDeviceConnected()) {
        qCWarning(lcDevice) << "no device link, cut data not sent";
        return false;
    }
    if (isT6())
        return m_pAdapterT6->sendCuttingData(data);
    if (isT7()) {
        m_pAdapterT7->sendDataProcess(data, false);
        return true;
    }
    if (isT8()) {
        m_pAdapterT8->sendDataProcess(data, false);
        return true;
    }
    return false;
}

bool DeviceManager::getBlueVersion()
{
    if (isT8())
        return m_pAdapterT8->getBlueVersion();
    if (isT7())
        return m_pAdapterT7->getBlueVersion();
    return false;
}

bool DeviceManager::checkedPlate(float width, float length, const QString& plateType)
{
    recordPlateSize(width, length);
    const int cutType = plateType == QLatin1String("Card") ? 1 : 0;
    if (isT8()) {
        m_pAdapterT8->setCutTYP(cutType);
        return m_pAdapterT8->checkedPlate(width, length);
    }
    m_pAdapterT7->setCutTYP(cutType);
    return m_pAdapterT7->checkedPlate(width, length);
}

void DeviceManager::setSP(int pressure)
{
    if (isT8())
        m_pAdapterT8->setSP(pressure);
    else
        m_pAdapterT7->setSP(pressure);
}

void DeviceManager::setCutCount(int count)
{
    if (isT8())
        m_pAdapterT8->setCutCount(count);
    else
        m_pAdapterT7->setCutCount(count);
}

void DeviceManager::setProgressBarValue(int value)
{
    if (isT8())
        m_pAdapterT8->setProgressBarValue(value);
    else
        m_pAdapterT7->setProgressBarValue(value);
}

void DeviceManager::setCutSpeed(int a, int b)
{
    if (isT8())
        m_pAdapterT8->setCutSpeed(a, b);
    else
        m_pAdapterT7->setCutSpeed(a, b);
}

bool DeviceManager::checkedT7Lcd(TYPE_MACHINE type, int value)
{
    return isT8() ? m_pAdapterT8->checkedT7Lcd(type, value) : m_pAdapterT7->checkedT7Lcd(type, value);
}

bool DeviceManager::execCommand(TYPE_COMMAND command)
{
    return isT8() ? m_pAdapterT8->execCommand(command) : m_pAdapterT7->execCommand(command);
}

void DeviceManager::clearCache()
{
    if (isT8()) {
        if (m_pAdapterT8)
            m_pAdapterT8->clearCache();
    } else if (m_pAdapterT7) {
        m_pAdapterT7->clearCache();
    }
}

void DeviceManager::stopSingleRateTimer()
{
    if (isT8()) {
        if (m_pAdapterT8)
            m_pAdapterT8->stopSingleRateTimer();
    } else if (m_pAdapterT7) {
        m_pAdapterT7->stopSingleRateTimer();
    }
}

bool DeviceManager::setCutTYP(int type)
{
    return isT8() ? m_pAdapterT8->setCutTYP(type) : m_pAdapterT7->setCutTYP(type);
}

bool DeviceManager::makstrXYWL(int x, int y, int w, int l)
{
    recordBeginTime();
    return m_pAdapterT7->makstrXYWL(x, y, w, l);
}

void DeviceManager::upgradeLang(const QString& path)
{
    m_pAdapterT7->upgradeLang(path);
}

void DeviceManager::setOffest(int a, int b)
{
    if (isT7())
        m_pAdapterT7->setOffest(a, b);
}

bool DeviceManager::readFeedPaperSwitchState() { return m_pAdapterT6->readFeedPaperSwitchState(); }
bool DeviceManager::requestReadyFeedPaper(int paperLength) { return m_pAdapterT6->requestReadyFeedPaper(paperLength); }
bool DeviceManager::requestPaperEjection() { return m_pAdapterT6->requestPaperEjection(); }
bool DeviceManager::requestPaperEjectionRightNow() { return m_pAdapterT6->requestPaperEjectionRightNow(); }
bool DeviceManager::requestReadyCutPause() { return m_pAdapterT6->requestReadyCutPause(); }
bool DeviceManager::setCuttingHead(int head) { return m_pAdapterT6->setCuttingHead(head); }
bool DeviceManager::checkBladeCode() { return m_pAdapterT6->checkBladeCode(); }
bool DeviceManager::setCuttingToolType(int type) { return m_pAdapterT6->setCuttingToolType(type); }
bool DeviceManager::setCuttingToolPressure(int pressure) { return m_pAdapterT6->setCuttingToolPressure(pressure); }
bool DeviceManager::requestReadyCut() { return m_pAdapterT6->requestReadyCut(); }
bool DeviceManager::readCalibraStatus() { return m_pAdapterT6->readCalibraStatus(); }
bool DeviceManager::readEccentricToolRadius() { return m_pAdapterT6->readEccentricToolRadius(); }
bool DeviceManager::setEccentricToolRadius(int radius) { return m_pAdapterT6->setEccentricToolRadius(radius); }
bool DeviceManager::CameraCalibration() { return m_pAdapterT6->CameraCalibration(); }
bool DeviceManager::upgradeFirmware(const QString& filePath) { return m_pAdapterT6->upgradeFirmware(filePath); }
bool DeviceManager::readDeviceStatus() { return m_pAdapterT6->readDeviceStatus(); }
bool DeviceManager::requestCancelFeedPaper() { return m_pAdapterT6->requestCancelFeedPaper(); }
bool DeviceManager::setBladeCode(const QString& code) { return m_pAdapterT6->setBladeCode(code); }
bool DeviceManager::sendCalibraData() { return m_pAdapterT6->sendCalibraData(); }
bool DeviceManager::readCameraCalibrationStatus() { return m_pAdapterT6->readCameraCalibrationStatus(); }

QByteArray DeviceManager::buildFileHeaderFrame(const QString& fileName, int fileSize)
{
    return m_pAdapterT6->buildFileHeaderFrame(fileName, fileSize);
}

QByteArray DeviceManager::buildFileDataFrame(const QByteArray& chunk, int index)
{
    return m_pAdapterT6->buildFileDataFrame(chunk, index);
}

void DeviceManager::clearFileSending()
{
    if (m_pAdapterT6)
        m_pAdapterT6->clearFileSending();
}

void DeviceManager::setFileSending()
{
    if (m_pAdapterT6)
        m_pAdapterT6->setFileSending();
}

bool DeviceManager::getMachineStatus()
{
    if (isT6())
        return m_pAdapterT6->getMachineStatus();
    return true;
}

void DeviceManager::writeSerialNumber(const QByteArray& sn)
{
    if (isT6())
        m_pAdapterT6->writeSerialNumber(sn);
}

}
