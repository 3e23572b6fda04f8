#include "firmwareupgradeviewmodel.h"

#include "common.h"
#include "devicemanager.h"
#include "upgradehost.h"
#include "logcategories.h"
#include "upgradefiles.h"
#include <QJsonObject>
#include <QTimer>

FirmwareUpgradeViewModel::FirmwareUpgradeViewModel(QObject* parent)
    : UpgradeModelBase(15000, parent)
{
    qRegisterMetaType<OperatorStatus>("OperatorStatus");
}

FirmwareUpgradeViewModel::~FirmwareUpgradeViewModel() = default;

void FirmwareUpgradeViewModel::setTimings(int timeoutMs, int imageDelayMs)
{
    m_pTimeout->setInterval(timeoutMs);
    m_imageDelayMs = imageDelayMs;
}

void FirmwareUpgradeViewModel::checkUpgradeVersion(bool checkBle)
{
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    m_deviceVersion = UpgradeFiles::versionAfterMarker(device.firmwareVersion);
    const QString sn = device.sn;
    if (m_deviceVersion.isEmpty() || sn.isEmpty()) {
        qCInfo(lcUpgrade) << "deviceVer or deviceSN is empty:" << !m_deviceVersion.isEmpty() << !sn.isEmpty();
        emit sig_checkUpgradeFinish();
        if (m_deviceVersion.isEmpty())
            emit sig_noLocalVersionInfo();
        else
            emit sig_alreadyLatestVersion(m_deviceVersion);
        return;
    }
    queryOffer(QStringLiteral("/firmware/version/latest"),
               QJsonObject{{QStringLiteral("version"), m_deviceVersion}, {QStringLiteral("sn"), sn}}, "firmware",
               [this, checkBle](const QByteArray& bytes) { onVersionReply(bytes, checkBle); },
               [this] { failCheck("query"); });
}

// Failures never claim the machine is up to date.
void FirmwareUpgradeViewModel::failCheck(const char* why)
{
    qCInfo(lcUpgrade) << "firmware check failed:" << why;
    emit sig_checkUpgradeFinish();
    emit sig_checkUpgradeFailed();
}

void FirmwareUpgradeViewModel::onVersionReply(const QByteArray& bytes, bool checkBle)
{
    const UpgradeFiles::Offer offer = UpgradeFiles::parseOffer(bytes);
    qCInfo(lcUpgrade).noquote() << "firmware file response: ok" << offer.ok << "version" << offer.version.left(40)
                                << "forced" << offer.forced;
    if (offer.unchecked) {
        qCWarning(lcUpgrade) << "firmware offer refused: it names no digest of its image";
        emit sig_offerRefused(UpgradeFiles::uncheckedOfferWord());
        emit sig_checkUpgradeFinish();
        return;
    }
    if (!offer.ok) {
        failCheck("refused");
        return;
    }
    if (offer.fileUrl.isEmpty()) {
        emit sig_checkUpgradeFinish();
        emit sig_alreadyLatestVersion(m_deviceVersion);
        if (checkBle && UpgradeHost::instance())
            UpgradeHost::instance()->checkFirmwareUpgrade();
        return;
    }
    if (!UpgradeFiles::isFetchable(offer)) {
        failCheck("file address refused");
        return;
    }
    // The image is fetched when the user asks for the upgrade, not before.
    UpgradeFiles::rememberOffer(offer);
    emit sig_upgradeVersion(offer.fileUrl, offer.forced, offer.version);
}

void FirmwareUpgradeViewModel::fetchImage(const QString& fileUrl)
{
    const bool started = fetchOffer(
        fileUrl, [this](const QString& path) { emit sig_imageFetched(path); },
        [this] { emit sig_imageFetchFailed(); });
    if (!started) {
        qCWarning(lcUpgrade) << "no offer of that image to fetch";
        QTimer::singleShot(0, this, [this] { emit sig_imageFetchFailed(); });
    }
}

void FirmwareUpgradeViewModel::upgradeFirmware(const QString& path)
{
    QByteArray image;
    if (!beginTransfer(path, &image))
        return;
    if (!m_readConnection)
        m_readConnection = connect(DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_readData, this,
                                   &FirmwareUpgradeViewModel::onTransferReply);
    sendFirmware(image, m_imageDelayMs);
}

void FirmwareUpgradeViewModel::onTransferReply(const QByteArray& reply)
{
    takeChecksumBytes(reply, "firmware");
}

void FirmwareUpgradeViewModel::setUpgradeStatus(OperatorStatus status)
{
    m_status = status;
    emit sig_upgradeStatus(status);
}
