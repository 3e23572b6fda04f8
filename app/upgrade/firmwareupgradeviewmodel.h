#pragma once

#include "upgrademodelbase.h"
#include "upgradestatus.h"
#include <QMetaObject>
#include <QString>

// Asks the server for newer machine firmware, downloads an offered image once
// the user asked for the upgrade, and transfers a downloaded image to a T7
// or T8 machine, reporting status and progress. Offers nothing itself: its
// callers decide on what it reports.
class FirmwareUpgradeViewModel : public UpgradeModelBase
{
    Q_OBJECT
public:
    explicit FirmwareUpgradeViewModel(QObject* parent = nullptr);
    ~FirmwareUpgradeViewModel() override;

    // Queries the server; with checkBle the module check follows when the
    // firmware is up to date. An offer names its image by address: nothing
    // is downloaded until fetchImage.
    void checkUpgradeVersion(bool checkBle);
    // Downloads the image an offer named (sig_imageFetched with its local
    // path, or sig_imageFetchFailed).
    void fetchImage(const QString& fileUrl);
    void upgradeFirmware(const QString& path);

    // Time-out from reading the image, and the pause before the image follows its header.
    void setTimings(int timeoutMs, int imageDelayMs);
    OperatorStatus status() const { return m_status; }

signals:
    void sig_checkUpgradeFinish();
    // A newer image is offered at fileUrl (not downloaded yet).
    void sig_upgradeVersion(QString fileUrl, bool forceVersion, QString newVersion);
    void sig_imageFetched(QString filePath);
    void sig_imageFetchFailed();
    void sig_noLocalVersionInfo();
    void sig_alreadyLatestVersion(QString latestVersion);
    // The check could not be made: query or download failed, or the server refused.
    void sig_checkUpgradeFailed();
    // The server offered an image without a digest to check it by: nothing
    // is fetched; word says so to the user. The check finishes too.
    void sig_offerRefused(QString word);
    void sig_upgradeStatus(OperatorStatus status);
    void sig_updateProcess(int value);

protected:
    int transferStatus() const override { return m_status; }
    void setTransferStatus(int status) override { setUpgradeStatus(OperatorStatus(status)); }
    void setTransferProgress(int value) override { emit sig_updateProcess(value); }

private:
    void setUpgradeStatus(OperatorStatus status);
    void onVersionReply(const QByteArray& bytes, bool checkBle);
    void failCheck(const char* why);
    void onTransferReply(const QByteArray& reply);

    OperatorStatus m_status = Status_Upgrade_Invalid;
    int m_imageDelayMs = 2000;
    QString m_deviceVersion;
    QMetaObject::Connection m_readConnection;
};
