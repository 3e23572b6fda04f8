#include "upgrademodelbase.h"

#include "common.h"
#include "devicemanager.h"
#include "klhttp.h"
#include "logcategories.h"
#include "upgradestatus.h"
#include <QFileInfo>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

namespace {
const QString kRequestCode = QStringLiteral("HTTP_REQUEST_FIRMWARE_FILE");
}

UpgradeModelBase::UpgradeModelBase(int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_pTimeout(new QTimer(this))
{
    m_pTimeout->setSingleShot(true);
    m_pTimeout->setInterval(timeoutMs);
    connect(m_pTimeout, &QTimer::timeout, this, &UpgradeModelBase::slot_upgradeTimeout);
    m_pChecksumSettle = new QTimer(this);
    m_pChecksumSettle->setSingleShot(true);
    m_pChecksumSettle->setInterval(300);
    connect(m_pChecksumSettle, &QTimer::timeout, this, &UpgradeModelBase::onChecksumSettled);
}

UpgradeModelBase::~UpgradeModelBase()
{
    if (m_pQuery)
        m_pQuery->deleteLater();
}

void UpgradeModelBase::queryOffer(const QString& path, const QJsonObject& body, const char* what,
                                  const std::function<void(const QByteArray&)>& onReply,
                                  const std::function<void()>& onFailure)
{
    if (m_pQuery)
        m_pQuery->deleteLater();
    // The body names the machine: it goes only where the token may.
    const QString url = Common::Instance()->getHost() + path;
    if (!KLHttp::isTokenAllowed(QUrl(url))) {
        qCWarning(lcUpgrade) << what << "version query skipped: the server is not reached securely";
        QTimer::singleShot(0, this, onFailure);
        return;
    }
    auto* query = new KLHttp(nullptr, true);
    query->setMaxReplyBytes(UpgradeFiles::kMaxReplyBytes);
    m_pQuery = query;
    connect(query, &KLHttp::signalHttpError, this, [query, what, onFailure](const QString& error) {
        qCWarning(lcUpgrade).noquote() << what << "version query failed:" << error.left(200);
        query->deleteLater();
        onFailure();
    });
    connect(query, &KLHttp::signalReceiveResults, this, [query, onReply](const QString&, const QByteArray& bytes) {
        query->deleteLater();
        onReply(bytes);
    });
    qCInfo(lcUpgrade) << "get lastest" << what << "version info";
    query->post(kRequestCode, url, body);
}

QString UpgradeModelBase::downloadOffer(const UpgradeFiles::Offer& offer,
                                        const std::function<void(const QString&)>& onDone,
                                        const std::function<void()>& onFailure)
{
    if (!UpgradeFiles::isFetchable(offer))
        return QString();
    const QString name = UpgradeFiles::fileNameOf(QUrl(offer.fileUrl));
    const QString folder = UpgradeFiles::downloadFolder();
    const QString path = folder + name;
    if (m_pDownload)
        m_pDownload->deleteLater();
    auto* download = new KLHttp(this, false);
    // Images are read up to this size; nothing larger is worth keeping.
    download->setMaxReplyBytes(UpgradeFiles::kMaxImageBytes);
    m_pDownload = download;
    connect(download, &KLHttp::signalHttpError, this, [download, onFailure](const QString& error) {
        qCWarning(lcUpgrade).noquote() << "download file failed:" << error.left(200);
        download->deleteLater();
        onFailure();
    });
    connect(download, &KLHttp::signalDownloadFinish, this, [download, path, offer, onDone, onFailure] {
        download->deleteLater();
        // Whole (the request layer checks the length) and as the offer names it.
        if (!UpgradeFiles::acceptDownload(path, offer)) {
            qCWarning(lcUpgrade) << "download file refused";
            onFailure();
            return;
        }
        qCInfo(lcUpgrade) << "download file finished";
        onDone(path);
    });
    UpgradeFiles::deleteBinFiles(folder);
    download->downloadFile(offer.fileUrl, path);
    return path;
}

bool UpgradeModelBase::fetchOffer(const QString& fileUrl, const std::function<void(const QString&)>& onDone,
                                  const std::function<void()>& onFailure)
{
    UpgradeFiles::Offer offer;
    if (!UpgradeFiles::offerAt(fileUrl, &offer))
        return false;
    return !downloadOffer(offer, onDone, onFailure).isEmpty();
}

bool UpgradeModelBase::beginTransfer(const QString& path, QByteArray* image)
{
    ++m_transfer;
    setTransferStatus(Status_Upgrade_Doing);
    m_crc.clear();
    if (!UpgradeFiles::isImageName(QFileInfo(path).fileName())) {
        qCWarning(lcUpgrade) << "the image format is incorrect";
        setTransferStatus(Status_Upgrade_Failed);
        return false;
    }
    // Only the image that arrived whole from a service host is flashed.
    if (!UpgradeFiles::readAcceptedImage(path, image)) {
        qCWarning(lcUpgrade) << "read file failed: not the accepted image";
        setTransferStatus(Status_Upgrade_Failed);
        return false;
    }
    setTransferProgress(20);
    m_pTimeout->start();
    return true;
}

void UpgradeModelBase::sendFirmware(const QByteArray& image, int delayMs)
{
    m_crc = m_portData.crc32String(image);
    qCInfo(lcUpgrade) << "firmware crc:" << m_crc;
    m_checksumBuffer.clear();
    m_pChecksumSettle->stop();
    setTransferProgress(50);
    send(m_portData.firmwareStartCmd() + PortData::lengthBytes(quint32(image.size())));
    const int transfer = m_transfer;
    QTimer::singleShot(delayMs, this, [this, transfer, image] {
        if (!isRunning(transfer))
            return;
        setTransferProgress(80);
        send(image);
    });
}

void UpgradeModelBase::finishTransfer(const QString& checksum, const char* what)
{
    if (transferStatus() != Status_Upgrade_Doing)
        return;
    stopTimeout();
    if (!m_crc.isEmpty() && checksum == m_crc) {
        send(m_portData.upgradeSuccessCmd());
        m_crc.clear();
        qCInfo(lcUpgrade) << what << "upgrade success";
        setTransferStatus(Status_Upgrade_Success);
        setTransferProgress(100);
    } else {
        qCInfo(lcUpgrade) << what << "upgrade failed";
        setTransferStatus(Status_Upgrade_Failed);
        send(m_portData.upgradeCancelCmd());
    }
}

bool UpgradeModelBase::isRunning(int transfer) const
{
    return transfer == m_transfer && transferStatus() == Status_Upgrade_Doing;
}

void UpgradeModelBase::slot_upgradeTimeout()
{
    if (transferStatus() != Status_Upgrade_Doing)
        return;
    qCInfo(lcUpgrade) << "upgrade firmware timeout...";
    setTransferStatus(Status_Upgrade_Failed);
    send(m_portData.upgradeCancelCmd());
}

void UpgradeModelBase::stopTimeout()
{
    if (m_pTimeout->isActive())
        m_pTimeout->stop();
}

void UpgradeModelBase::send(const QByteArray& bytes)
{
    DeviceManager::instance()->sendData(bytes, false);
}

void UpgradeModelBase::setChecksumSettle(int ms)
{
    m_pChecksumSettle->setInterval(ms);
}

void UpgradeModelBase::takeChecksumBytes(const QByteArray& bytes, const char* what)
{
    if (transferStatus() != Status_Upgrade_Doing) {
        m_checksumBuffer.clear();
        return;
    }
    m_checksumWhat = what;
    m_checksumBuffer.append(bytes);
    QString checksum;
    if (UpgradeReply::takeChecksumFrame(&m_checksumBuffer, false, &checksum)) {
        m_pChecksumSettle->stop();
        finishTransfer(checksum, what);
        return;
    }
    if (m_checksumBuffer.isEmpty())
        m_pChecksumSettle->stop();
    else
        m_pChecksumSettle->start();
}

void UpgradeModelBase::onChecksumSettled()
{
    QString checksum;
    if (!UpgradeReply::takeChecksumFrame(&m_checksumBuffer, true, &checksum))
        return;
    qCInfo(lcUpgrade) << m_checksumWhat << "upgrade reply of" << checksum.size() / 2 + 2 << "bytes";
    finishTransfer(checksum, m_checksumWhat);
}
