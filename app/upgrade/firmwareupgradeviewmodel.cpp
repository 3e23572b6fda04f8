#include "firmwareupgradeviewmodel.h"

#include "common.h"
#include "devicemanager.h"
#include "klhttp.h"
#include "klsubwinmanager.h"
#include "logcategories.h"
#include "upgradefiles.h"
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

namespace {
const QString kRequestCode = QStringLiteral("HTTP_REQUEST_FIRMWARE_FILE");
}

FirmwareUpgradeViewModel::FirmwareUpgradeViewModel(QObject* parent)
    : QObject(parent)
    , m_pTimeout(new QTimer(this))
{
    qRegisterMetaType<OperatorStatus>("OperatorStatus");
    m_pTimeout->setSingleShot(true);
    m_pTimeout->setInterval(15000);
    connect(m_pTimeout, &QTimer::timeout, this, &FirmwareUpgradeViewModel::slot_upgradeTimeout);
}

FirmwareUpgradeViewModel::~FirmwareUpgradeViewModel()
{
    if (m_pQuery)
        m_pQuery->deleteLater();
}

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
    if (m_pQuery)
        m_pQuery->deleteLater();
    auto* query = new KLHttp(nullptr, true);
    m_pQuery = query;
    connect(query, &KLHttp::signalHttpError, this, [this, query](const QString& error) {
        qCWarning(lcUpgrade).noquote() << "firmware version query failed:" << error.left(200);
        query->deleteLater();
        failCheck("query");
    });
    connect(query, &KLHttp::signalReceiveResults, this, [this, query, checkBle](const QString&, const QByteArray& bytes) {
        query->deleteLater();
        onVersionReply(bytes, checkBle);
    });
    qCInfo(lcUpgrade) << "get lastest firmware version info";
    query->post(kRequestCode, Common::Instance()->getHost() + QStringLiteral("/firmware/version/latest"),
                QJsonObject{{QStringLiteral("version"), m_deviceVersion}, {QStringLiteral("sn"), sn}});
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
    if (!offer.ok) {
        failCheck("refused");
        return;
    }
    if (offer.fileUrl.isEmpty()) {
        emit sig_checkUpgradeFinish();
        emit sig_alreadyLatestVersion(m_deviceVersion);
        if (checkBle)
            klSubWinManager::instance()->checkFirmwareUpgrade();
        return;
    }
    const QUrl url(offer.fileUrl);
    const QString name = UpgradeFiles::fileNameOf(url);
    if (!UpgradeFiles::isAllowedUrl(url) || name.isEmpty()) {
        failCheck("file address refused");
        return;
    }
    const QString folder = UpgradeFiles::downloadFolder();
    const QString path = folder + name;
    if (m_pDownload)
        m_pDownload->deleteLater();
    auto* download = new KLHttp(this, false);
    m_pDownload = download;
    connect(download, &KLHttp::signalHttpError, this, [this, download](const QString& error) {
        qCWarning(lcUpgrade).noquote() << "download file failed:" << error.left(200);
        download->deleteLater();
        failCheck("download");
    });
    connect(download, &KLHttp::signalDownloadFinish, this, [this, download, path, offer] {
        qCInfo(lcUpgrade) << "download file finished:" << path;
        download->deleteLater();
        emit sig_upgradeVersion(path, offer.forced, offer.version);
    });
    UpgradeFiles::deleteBinFiles(folder);
    download->downloadFile(offer.fileUrl, path);
}

void FirmwareUpgradeViewModel::upgradeFirmware(const QString& path)
{
    ++m_transfer;
    setUpgradeStatus(Status_Upgrade_Doing);
    m_crc.clear();
    if (!path.contains(QLatin1String(".bin"))) {
        qCWarning(lcUpgrade) << "the firmware format is incorrect";
        setUpgradeStatus(Status_Upgrade_Failed);
        return;
    }
    QByteArray image;
    if (!UpgradeFiles::readImage(path, &image)) {
        qCWarning(lcUpgrade) << "read file failed";
        setUpgradeStatus(Status_Upgrade_Failed);
        return;
    }
    emit sig_updateProcess(20);
    m_pTimeout->start();
    m_crc = m_portData.crc32String(image);
    const QByteArray header = m_portData.firmwareStartCmd() + PortData::lengthBytes(quint32(image.size()));
    if (!m_readConnection)
        m_readConnection = connect(DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_readData, this,
                                   &FirmwareUpgradeViewModel::onTransferReply);
    emit sig_updateProcess(50);
    send(header);
    const int transfer = m_transfer;
    QTimer::singleShot(m_imageDelayMs, this, [this, transfer, image] {
        if (transfer != m_transfer || m_status != Status_Upgrade_Doing)
            return;
        emit sig_updateProcess(80);
        send(image);
    });
}

void FirmwareUpgradeViewModel::onTransferReply(const QByteArray& reply)
{
    if (reply.contains("SSSGETVER:"))
        return;
    const QString checksum = UpgradeReply::firmwareChecksum(reply);
    qCInfo(lcUpgrade) << "firmware upgrade reply:" << checksum.left(64) << m_crc;
    if (m_status != Status_Upgrade_Doing)
        return;
    stopTimeout();
    if (!m_crc.isEmpty() && checksum == m_crc) {
        send(m_portData.upgradeSuccessCmd());
        m_crc.clear();
        qCInfo(lcUpgrade) << "firmware upgrade success";
        setUpgradeStatus(Status_Upgrade_Success);
        emit sig_updateProcess(100);
    } else {
        qCInfo(lcUpgrade) << "firmware upgrade failed";
        setUpgradeStatus(Status_Upgrade_Failed);
        send(m_portData.upgradeCancelCmd());
    }
}

void FirmwareUpgradeViewModel::slot_upgradeTimeout()
{
    if (m_status != Status_Upgrade_Doing)
        return;
    qCInfo(lcUpgrade) << "upgrade firmware timeout...";
    setUpgradeStatus(Status_Upgrade_Failed);
    send(m_portData.upgradeCancelCmd());
}

void FirmwareUpgradeViewModel::setUpgradeStatus(OperatorStatus status)
{
    m_status = status;
    emit sig_upgradeStatus(status);
}

void FirmwareUpgradeViewModel::stopTimeout()
{
    if (m_pTimeout->isActive())
        m_pTimeout->stop();
}

void FirmwareUpgradeViewModel::send(const QByteArray& bytes)
{
    DeviceManager::instance()->sendData(bytes, false);
}
