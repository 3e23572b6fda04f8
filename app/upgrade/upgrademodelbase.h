#pragma once

#include "portdata.h"
#include "upgradefiles.h"
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class KLHttp;
class QJsonObject;
class QTimer;

// What the firmware and module models share: the version query, the
// download of the offered image, and the firmware transfer with its
// checksum reply and time-out. Each model keeps its own status and progress
// and reports them through the three hooks.
class UpgradeModelBase : public QObject
{
    Q_OBJECT
public:
    ~UpgradeModelBase() override;

    // Downloads the image of an offer a check found, by its address, once
    // the user asked for the upgrade: onDone(path) when it arrived whole and
    // as offered, else onFailure. False, nothing started, for an address no
    // check offered.
    bool fetchOffer(const QString& fileUrl, const std::function<void(const QString&)>& onDone,
                    const std::function<void()>& onFailure);

public slots:
    // The running transfer took too long: it failed, the machine is told to cancel.
    void slot_upgradeTimeout();

protected:
    UpgradeModelBase(int timeoutMs, QObject* parent);

    virtual int transferStatus() const = 0;
    virtual void setTransferStatus(int status) = 0;
    virtual void setTransferProgress(int value) = 0;

    // Posts the version query to the API host's path; `what` names the
    // image in the log lines.
    void queryOffer(const QString& path, const QJsonObject& body, const char* what,
                    const std::function<void(const QByteArray&)>& onReply, const std::function<void()>& onFailure);
    // Downloads the offered image into the download folder, replacing the
    // images there. Returns the file's path, or an empty text (nothing
    // started) when the address is refused.
    QString downloadOffer(const UpgradeFiles::Offer& offer, const std::function<void(const QString&)>& onDone,
                          const std::function<void()>& onFailure);

    // Starts a transfer of the ".bin" image at path: status doing, the
    // image read (20 %), the time-out started. False, with status failed,
    // when the file will not do.
    bool beginTransfer(const QString& path, QByteArray* image);
    // The firmware start command with the image's length (50 %), and the
    // image itself delayMs later (80 %) while the transfer still runs.
    void sendFirmware(const QByteArray& image, int delayMs);
    // The machine's checksum ends the running transfer: success when it is
    // the image's, else failure and the cancel command.
    void finishTransfer(const QString& checksum, const char* what);
    // True while the transfer counted as `transfer` is the one running.
    bool isRunning(int transfer) const;
    // Bytes from the machine during a transfer: its checksum reply is read
    // whole, across reads and after other replies, and then judged.
    void takeChecksumBytes(const QByteArray& bytes, const char* what);
    // Quiet time after which the reply's bytes are complete (300 ms); tests set it.
    void setChecksumSettle(int ms);

    void stopTimeout();
    void send(const QByteArray& bytes);

    PortData m_portData;
    QString m_crc;
    QTimer* m_pTimeout = nullptr;
    int m_transfer = 0;   // counts transfers: delayed steps of an earlier one are dropped

private:
    void onChecksumSettled();

    QByteArray m_checksumBuffer;
    QTimer* m_pChecksumSettle = nullptr;
    const char* m_checksumWhat = "firmware";
    QPointer<KLHttp> m_pQuery;
    QPointer<KLHttp> m_pDownload;
};
