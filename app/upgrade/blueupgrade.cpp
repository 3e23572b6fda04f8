#include "blueupgrade.h"

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "upgradehost.h"
#include "logcategories.h"
#include "upgradefiles.h"
#include <QJsonObject>
#include <QTimer>
#include <QVersionNumber>
#include <memory>

BlueUpgrade::BlueUpgrade(QObject* parent)
    : UpgradeModelBase(Timings().timeoutMs, parent)
{
    initConnections();
}

BlueUpgrade::~BlueUpgrade() = default;

void BlueUpgrade::initConnections()
{
    DeviceManager* manager = DeviceManager::instance();
    connect(manager, &DeviceManager::sig_transportBlueVer, this, [this](const QString& version) {
        Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.bleVersion = version;
        Common::Instance()->setCurrentDeviceData(device);
        m_curVer = version;
        emit curVerChanged();
    });
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_readData, this, &BlueUpgrade::slot_readData);
}

void BlueUpgrade::setTimings(const Timings& timings)
{
    m_timings = timings;
    m_pTimeout->setInterval(timings.timeoutMs);
}

void BlueUpgrade::setCurVer(const QString& version)
{
    if (version == m_curVer)
        return;
    m_curVer = version;
    emit curVerChanged();
}

void BlueUpgrade::setLastVer(const QString& version)
{
    if (version == m_lastVer)
        return;
    m_lastVer = version;
    emit lastVerChanged();
}

void BlueUpgrade::setForced(bool forced)
{
    if (forced == m_forced)
        return;
    m_forced = forced;
    emit forcedChanged();
}

void BlueUpgrade::writeUpgradeStatus(int status)
{
    if (status == m_upgradeStatus)
        return;
    m_upgradeStatus = status;
    emit upgradeChanged();
}

void BlueUpgrade::setOpType(int type)
{
    if (type == m_opType)
        return;
    m_opType = type;
    emit opTypeChanged();
}

void BlueUpgrade::writeProcessValue(int value)
{
    if (value == m_processValue)
        return;
    m_processValue = value;
    emit processtValueChanged();
}

void BlueUpgrade::setUpgradeStatus(int status)
{
    m_upgradeStatus = status;
    emit upgradeChanged();
}

void BlueUpgrade::setProcessValue(int value)
{
    m_processValue = value;
    emit processtValueChanged();
}

void BlueUpgrade::checkUpgradeVersion()
{
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    QString version;
    if (m_opType == Type_Upgrade_Bluetooth)
        version = device.bleVersion;
    else if (m_opType == Type_Upgrade_Firmware)
        version = UpgradeFiles::versionAfterMarker(device.firmwareVersion);
    if (version.isEmpty() || device.sn.isEmpty()) {
        qCInfo(lcUpgrade) << "deviceVer or deviceSN is empty:" << !version.isEmpty() << !device.sn.isEmpty();
        emit sig_showMachineLangUpgrade();
        return;
    }
    const QJsonObject body{{QStringLiteral("version"), version},
                           {QStringLiteral("sn"), device.sn},
                           {QStringLiteral("firmWareType"), m_opType == Type_Upgrade_Bluetooth ? 1 : 0}};
    queryOffer(QStringLiteral("/firmware/version/latestWithType"), body, "blue",
               [this](const QByteArray& bytes) { onVersionReply(bytes); },
               [this] { emit sig_showMachineLangUpgrade(); });
}

void BlueUpgrade::onVersionReply(const QByteArray& bytes)
{
    const UpgradeFiles::Offer offer = UpgradeFiles::parseOffer(bytes);
    qCInfo(lcUpgrade).noquote() << "device blue file response: ok" << offer.ok << "version" << offer.version.left(40)
                                << "forced" << offer.forced;
    if (offer.unchecked) {
        qCWarning(lcUpgrade) << "blue offer refused: it names no digest of its image";
        emit sig_offerRefused(UpgradeFiles::uncheckedOfferWord());
        emit sig_showMachineLangUpgrade();
        return;
    }
    if (!offer.ok) {
        emit sig_showMachineLangUpgrade();
        return;
    }
    m_lastVer = offer.version;
    emit lastVerChanged();
    m_forced = offer.forced;
    emit forcedChanged();
    if (offer.fileUrl.isEmpty())
        return;
    if (!UpgradeFiles::isFetchable(offer)) {
        qCWarning(lcUpgrade) << "blue file address refused";
        emit sig_showMachineLangUpgrade();
        return;
    }
    // The image is fetched when the user asks for the upgrade, not before.
    UpgradeFiles::rememberOffer(offer);
    m_fileUrl = offer.fileUrl;
    m_filePath.clear();
    showUpgradeOrSkip();
}

void BlueUpgrade::showUpgradeOrSkip()
{
    if (m_lastVer == Kalvo::KLConfigManager::instance()->getNotUpdateBleVersion()
        && DeviceManager::instance()->isAutoConnection() && !m_forced) {
        emit sig_showMachineLangUpgrade();
        return;
    }
    if (QVersionNumber::fromString(m_lastVer) == QVersionNumber::fromString(m_curVer)) {
        emit sig_showMachineLangUpgrade();
        return;
    }
    emit sig_showBleUpgrade();
}

void BlueUpgrade::upgrade()
{
    const bool fetched = !m_filePath.isEmpty() && UpgradeFiles::isAccepted(m_filePath);
    if (!fetched && !m_fileUrl.isEmpty()
        && (m_opType == Type_Upgrade_Firmware || m_opType == Type_Upgrade_Bluetooth)) {
        // the user asked: the offered image is downloaded first
        setUpgradeStatus(Status_Upgrade_Doing);
        const int transfer = ++m_transfer;
        const bool started = fetchOffer(
            m_fileUrl,
            [this, transfer](const QString& path) {
                if (transfer != m_transfer)
                    return;
                m_filePath = path;
                upgrade();
            },
            [this, transfer] {
                if (transfer == m_transfer)
                    setUpgradeStatus(Status_Upgrade_Failed);
            });
        if (!started)
            setUpgradeStatus(Status_Upgrade_Failed);
        return;
    }
    m_atModeSent = false;
    m_otaSent = false;
    const QString path = (m_opType == Type_Upgrade_Firmware || m_opType == Type_Upgrade_Bluetooth) ? m_filePath : QString();
    QByteArray image;
    if (!beginTransfer(path, &image))
        return;
    if (m_opType == Type_Upgrade_Firmware)
        upgradeFirmware(image);
    else
        upgradeBlue(image);
}

void BlueUpgrade::upgradeBlue(const QByteArray& image)
{
    m_crc = m_portData.crc16String(image);
    qCInfo(lcUpgrade) << "firmware crc:" << m_crc;
    m_payload = m_portData.crc16Bytes(image) + PortData::lengthBytes(quint32(image.size())) + image;
    if (Common::Instance()->getCurrentDevice().isUSB) {
        send(m_portData.bleStartCmd() + m_payload);
        setProcessValue(30);
        startProgressCreep(30);
        return;
    }
    send(m_portData.bleAtModeCmd());
    const int transfer = m_transfer;
    QTimer::singleShot(m_timings.atModeDelayMs, this, [this, transfer] {
        if (!isRunning(transfer))
            return;
        send(m_portData.stringToBytes(QStringLiteral("AT+MODE=1\r")));
        m_atModeSent = true;
        setProcessValue(30);
    });
}

void BlueUpgrade::startProgressCreep(int start)
{
    auto* timer = new QTimer(this);
    timer->setInterval(m_timings.creepMs);
    auto value = std::make_shared<int>(start);
    connect(timer, &QTimer::timeout, this, [this, timer, value] {
        if (*value >= 90 || m_processValue == 100) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        *value = qMin(*value + 1, 90);
        setProcessValue(*value);
    });
    timer->start();
}

void BlueUpgrade::upgradeFirmware(const QByteArray& image)
{
    sendFirmware(image, m_timings.stepDelayMs);
}

void BlueUpgrade::slot_readData(QByteArray recvbuf)
{
    if (m_opType == Type_Upgrade_Bluetooth)
        handelBlue(recvbuf);
    else if (m_opType == Type_Upgrade_Firmware)
        handelFirmware(recvbuf);
}

// The module's "OK" and "ERROR" belong to the AT dialogue of a running transfer.
bool BlueUpgrade::moduleDialogueOpen() const
{
    return m_upgradeStatus == Status_Upgrade_Doing && m_atModeSent;
}

void BlueUpgrade::handelBlue(const QByteArray& reply)
{
    const QByteArray trimmed = reply.trimmed();
    QString crcHex;
    if (UpgradeReply::moduleResult(trimmed, &crcHex)) {
        qCInfo(lcUpgrade) << "blue upgrade result, crc =" << crcHex.left(64);
        finishTransfer(crcHex, "blue");
        emit DeviceManager::instance()->clearBuffer();
        return;
    }
    if (trimmed == "OK") {
        if (!moduleDialogueOpen() || m_otaSent)
            return;
        m_otaSent = true;
        send(m_portData.stringToBytes(QStringLiteral("AT+OTA=")) + m_payload);
        setProcessValue(50);
        const int transfer = m_transfer;
        QTimer::singleShot(m_timings.stepDelayMs, this, [this, transfer] {
            if (isRunning(transfer))
                setProcessValue(80);
        });
        return;
    }
    if (trimmed == "ERROR") {
        if (!moduleDialogueOpen())
            return;
        stopTimeout();
        setUpgradeStatus(Status_Upgrade_Failed);
        emit DeviceManager::instance()->clearBuffer();
    }
}

void BlueUpgrade::handelFirmware(const QByteArray& reply)
{
    takeChecksumBytes(reply, "firmware");
}

void BlueUpgrade::closeWin()
{
    if (UpgradeHost* host = UpgradeHost::instance())
        host->closeBleUpgrade();
}

void BlueUpgrade::stopUpgrade()
{
    DeviceManager::instance()->cancelUpgrade();
    closeWin();
}

void BlueUpgrade::retry()
{
    if (Common::Instance()->getCurrentDevice().connected) {
        upgrade();
        return;
    }
    closeWin();
    emit sig_showDeviceConnection();
}

void BlueUpgrade::setNotUpdateBleVersion()
{
    Kalvo::KLConfigManager::instance()->setNotUpdateBleVersion(m_lastVer);
}

void BlueUpgrade::openHelpCenter()
{
    UpgradeLink::disconnectCurrentDevice();
    emit sig_openHelpCenter();
}
