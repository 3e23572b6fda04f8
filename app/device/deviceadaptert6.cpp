// T6 adapter: requests, the acknowledgement watch and the firmware-upgrade start.
#include "deviceadaptert6.h"

#include "cutreportcontext.h"
#include "kldevicemanagerbase.h"
#include "klkeysettings.h"
#include "ymodemfiletransmit.h"
#include "logcategories.h"
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QTimer>

namespace {
constexpr int kAckTimeoutMs = 3000;
constexpr int kMachineStatusDelayMs = 300;
constexpr int kMaxResends = 3;
constexpr int kSerialNumberLength = 15;
constexpr char kUpgradeReadyByte = 'C';
constexpr char kCancelUpgradeByte = 0x04;

// The fixed first five bytes of a command, from its hex text.
QByteArray command(const char* hex)
{
    return QByteArray::fromHex(hex);
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}
}

DeviceAdapterT6::DeviceAdapterT6(Kalvo::KLDeviceManagerBase* manager, QObject* parent)
    : Kalvo::DeviceAdapterBase(manager, parent)
    , m_frameKey(KLKeySettings::t6FrameKey())
{
    m_pAckTimer = new QTimer(this);
    m_pAckTimer->setInterval(kAckTimeoutMs);
    connect(m_pAckTimer, &QTimer::timeout, this, &DeviceAdapterT6::onAckTimeout);
}

DeviceAdapterT6::~DeviceAdapterT6()
{
    delete m_pYmodem.data();
}

void DeviceAdapterT6::setAckTimeout(int ms)
{
    m_pAckTimer->setInterval(ms);
}

bool DeviceAdapterT6::sendDataProcess(const QByteArray& data, bool flag)
{
    // The status poll (flag true) must not spoil an upgrade the machine has just accepted.
    const bool upgradeRequested = m_requestStep == 9 || m_requestStep == 10;
    if (!(flag && upgradeRequested))
        m_upgradeReady = false;
    return Kalvo::DeviceAdapterBase::sendDataProcess(data, flag);
}

bool DeviceAdapterT6::sendCommand(const QByteArray& commandBlock)
{
    const QByteArray frame = buildFrame(commandBlock);
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::readDeviceStatus()
{
    if (!m_pDeviceManager)
        return false;
    // Nothing may cut into a cut file or into the Ymodem stream of a firmware transfer.
    if (m_fileSending || isFirmwareTransferRunning())
        return true;
    sendDataProcess(buildFrame(command("AA00490000")), true);
    return true;
}

bool DeviceAdapterT6::getMachineStatus()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 3;
    QTimer::singleShot(kMachineStatusDelayMs, this, [this] {
        if (!m_pDeviceManager)
            return;
        qCDebug(lcDevice) << "asking the machine state";
        sendCommand(command("AA00200000"));
    });
    return true;
}

bool DeviceAdapterT6::getSNNumber(bool)
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 4;
    return sendCommand(command("AA00790000"));
}

bool DeviceAdapterT6::writeSerialNumber(const QByteArray& serialNumber)
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 5;
    QByteArray sn = serialNumber.left(kSerialNumberLength);
    sn.append(QByteArray(kSerialNumberLength - sn.size(), '\0'));
    return sendCommand(command("BB00790F00") + sn);
}

bool DeviceAdapterT6::getFirmwareVersion()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 6;
    return sendCommand(command("AA007A0000"));
}

bool DeviceAdapterT6::getBlueVersion()
{
    return false;
}

bool DeviceAdapterT6::upgradeFirmware(const QString& firmwarePath)
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 9;
    m_firmwarePath = firmwarePath;
    return sendCommand(command("BB00470000"));
}

bool DeviceAdapterT6::cancelUpgrade()
{
    if (!m_pDeviceManager)
        return false;
    sendDataProcess(QByteArray(1, kCancelUpgradeByte), false);
    return true;
}

bool DeviceAdapterT6::readFeedPaperSwitchState()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 12;
    const QByteArray frame = buildFrame(command("AA00390000"));
    qCDebug(lcDevice) << "reading the load switch (AA 39)";
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::requestReadyFeedPaper(int paperLength)
{
    CutReportContext::set(QStringLiteral("cut_width"), 0);
    CutReportContext::set(QStringLiteral("cut_length"), paperLength);
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 13;
    QByteArray block = command("BB00590200");
    block.append(char((paperLength >> 8) & 0xFF));
    block.append(char(paperLength & 0xFF));
    const QByteArray frame = buildFrame(block);
    qCDebug(lcDevice) << "paper length check, ready to load (BB 59):" << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::requestCancelFeedPaper()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 15;
    const QByteArray frame = buildFrame(command("BB00680000"));
    qCDebug(lcDevice) << "cancel load (BB 68)";
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::requestPaperEjection()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 16;
    const QByteArray frame = buildFrame(command("BB00660002"));
    qCDebug(lcDevice) << "unload (BB 66)";
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::requestPaperEjectionRightNow()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 17;
    const QByteArray frame = buildFrame(command("BB006A0000"));
    qCDebug(lcDevice) << "unload now (BB 6A)";
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::requestReadyCutPause()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 25;
    const QByteArray frame = buildFrame(command("BB00630200"));
    qCDebug(lcDevice) << "pause (AA 63)";
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::setCuttingHead(int head)
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 18;
    m_cuttingHead = head;
    const QByteArray frame = buildFrame(command("BB00480100") + QByteArray(1, char(head & 0xFF)));
    qCDebug(lcDevice) << "set current head (BB 48)" << head << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::checkBladeCode()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 21;
    const QByteArray frame = buildFrame(command("AA00530000"));
    qCDebug(lcDevice) << "ask blade code (AA 53):" << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::setBladeCode(const QString& code)
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 22;
    qCDebug(lcDevice) << "set blade code (BB 53)" << code;
    // The code's bytes read as one hexadecimal number: 1 to 4 characters fit.
    bool ok = false;
    const quint32 value = QString::fromLatin1(code.toLatin1().toHex()).toUInt(&ok, 16);
    if (!ok)
        return true;
    QByteArray block = command("BB00530400");
    block.append(char((value >> 24) & 0xFF));
    block.append(char((value >> 16) & 0xFF));
    block.append(char((value >> 8) & 0xFF));
    block.append(char(value & 0xFF));
    sendDataProcess(buildFrame(block), false);
    return true;
}

bool DeviceAdapterT6::setCuttingToolType(int type)
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 19;
    const QByteArray frame = buildFrame(command("BB00520100") + QByteArray(1, char(type & 0xFF)));
    qCDebug(lcDevice) << "set right head type (BB 52), 0 plain, 1 rotary, 2 rotary deep:" << type << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::setCuttingToolPressure(int pressure)
{
    if (!m_pDeviceManager)
        return false;
    if (pressure < 0 || pressure > kMaxPressure) {
        qCWarning(lcDevice) << "pressure" << pressure << "out of the machine's range, not sent";
        return false;
    }
    m_requestStep = 20;
    QByteArray block = command("BB00110200");
    block.append(char(pressure & 0xFF));
    block.append(char((pressure >> 8) & 0xFF));
    const QByteArray frame = buildFrame(block);
    qCDebug(lcDevice) << "set pressure (BB 11):" << pressure << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::requestReadyCut()
{
    if (!m_pDeviceManager)
        return false;
    m_requestStep = 23;
    const QByteArray frame = buildFrame(command("BB00610000"));
    qCDebug(lcDevice) << "ready to cut (BB 61):" << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::sendCalibraData()
{
    if (!m_pDeviceManager)
        return false;
    sendCommand(command("BB00510000"));
    qCDebug(lcDevice) << "set rotary blade calibration (BB 51)";
    return true;
}

bool DeviceAdapterT6::readCalibraStatus()
{
    if (!m_pDeviceManager)
        return false;
    sendCommand(command("AA00460000"));
    qCDebug(lcDevice) << "read calibration state (AA 46)";
    return true;
}

bool DeviceAdapterT6::readEccentricToolRadius()
{
    if (!m_pDeviceManager)
        return false;
    sendCommand(command("AA00560000"));
    qCDebug(lcDevice) << "read blade offset radius (AA 56)";
    return true;
}

bool DeviceAdapterT6::setEccentricToolRadius(int radius)
{
    if (!m_pDeviceManager)
        return false;
    QByteArray block = command("BB00560200");
    block.append(char((radius >> 8) & 0xFF));
    block.append(char(radius & 0xFF));
    const QByteArray frame = buildFrame(block);
    qCDebug(lcDevice) << "set blade offset radius (BB 56):" << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterT6::CameraCalibration()
{
    if (!m_pDeviceManager)
        return false;
    sendCommand(command("BB00270000"));
    qCDebug(lcDevice) << "camera calibration (BB 27)";
    return true;
}

bool DeviceAdapterT6::readCameraCalibrationStatus()
{
    if (!m_pDeviceManager)
        return false;
    sendCommand(command("AA00320000"));
    qCDebug(lcDevice) << "read camera calibration state (AA 32)";
    return true;
}

bool DeviceAdapterT6::sendCuttingData(const QByteArray& frame)
{
    const bool hasManager = m_pDeviceManager;
    if (hasManager) {
        m_requestStep = 27;
        qCDebug(lcDevice) << "sending cut data:" << now() << frame.toHex(' ');
        sendDataProcess(frame, false);
    }
    m_pAckTimer->start();
    return hasManager;
}

void DeviceAdapterT6::setFileSending()
{
    m_fileSending = true;
}

void DeviceAdapterT6::clearFileSending()
{
    m_fileSending = false;
}

void DeviceAdapterT6::onAckTimeout()
{
    if (m_resendCount >= kMaxResends) {
        qCDebug(lcDevice) << "three resends failed, ending the cut";
        m_pAckTimer->stop();
        emit sig_cuttingStatus(4, 0);
        return;
    }
    qCDebug(lcDevice) << now() << "no CC30 from the machine, sending the data again";
    emit sig_reSendCuttData();
    ++m_resendCount;
}

bool DeviceAdapterT6::isFirmwareTransferRunning() const
{
    return m_pYmodem
        && (m_pYmodem->status() == YmodemFileTransmit::StatusStarting
            || m_pYmodem->status() == YmodemFileTransmit::StatusSending);
}

void DeviceAdapterT6::linkStateChanged(bool)
{
    m_receiveBuffer.clear();
    m_readPos = 0;
}

void DeviceAdapterT6::parseData(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (bytes.at(0) == kUpgradeReadyByte) {
        if (m_requestStep == 9)
            m_requestStep = 10;
    } else {
        parseDeviceResponseData(bytes);
    }
    if (m_requestStep == 10 && m_upgradeReady)
        startFirmwareTransfer();
}

void DeviceAdapterT6::startFirmwareTransfer()
{
    m_requestStep = 11;
    if (m_pYmodem)
        m_pYmodem->deleteLater();
    YmodemFileTransmit* transmitter = new YmodemFileTransmit(m_pDeviceManager);
    m_pYmodem = transmitter;
    connect(transmitter, &YmodemFileTransmit::transmitProgress, this,
            [this](int progress) { emit sig_updateFirmwareProgress(progress); });
    connect(transmitter, &YmodemFileTransmit::transmitStatus, this,
            [this, transmitter](YmodemFileTransmit::Status status) {
                if (status == YmodemFileTransmit::StatusDone) {
                    emit sig_updateFirmwareFinished();
                    transmitter->deleteLater();
                } else if (status == YmodemFileTransmit::StatusCancelled
                           || status == YmodemFileTransmit::StatusTimedOut
                           || status == YmodemFileTransmit::StatusFailed) {
                    qCWarning(lcDevice) << "firmware transfer ended with status" << int(status);
                    emit sig_updateFirmwareFailed(int(status));
                    transmitter->deleteLater();
                }
            });
    if (QFile::exists(m_firmwarePath)) {
        transmitter->setFileName(m_firmwarePath);
        const bool started = transmitter->start();
        qCInfo(lcDevice) << "start up firmware update status:" << started;
        if (!started) {
            // Nothing will end this transfer: do not leave it collecting machine bytes.
            emit sig_updateFirmwareFailed(int(YmodemFileTransmit::StatusFailed));
            transmitter->deleteLater();
        }
    } else {
        // A missing file is a failed upgrade, never a finished one.
        qCWarning(lcDevice) << "firmware file not found";
        emit sig_updateFirmwareProgress(0);
        emit sig_updateFirmwareFailed(int(YmodemFileTransmit::StatusFailed));
        transmitter->deleteLater();
    }
}
