#pragma once

#include "upgrademodelbase.h"
#include "upgradestatus.h"
#include <QByteArray>
#include <QString>

// Model of the QML upgrade window ("UpgradeModel"): asks the server for a
// newer Bluetooth-module (or machine-firmware) image, downloads it, offers it
// or passes on to the language-pack step, and runs the transfer.
class BlueUpgrade : public UpgradeModelBase
{
    Q_OBJECT
    Q_PROPERTY(QString curVer READ curVer WRITE setCurVer NOTIFY curVerChanged)
    Q_PROPERTY(QString lastVer READ lastVer WRITE setLastVer NOTIFY lastVerChanged)
    Q_PROPERTY(bool forced READ forced WRITE setForced NOTIFY forcedChanged)
    Q_PROPERTY(int upgradeStatus READ upgradeStatus WRITE writeUpgradeStatus NOTIFY upgradeChanged)
    Q_PROPERTY(int opType READ opType WRITE setOpType NOTIFY opTypeChanged)
    Q_PROPERTY(int processValue READ processValue WRITE writeProcessValue NOTIFY processtValueChanged)
public:
    enum Status {
        Status_Upgrade_Invalid = ::Status_Upgrade_Invalid,
        Status_Upgrade_Doing = ::Status_Upgrade_Doing,
        Status_Upgrade_Success = ::Status_Upgrade_Success,
        Status_Upgrade_Failed = ::Status_Upgrade_Failed,
    };
    Q_ENUM(Status)
    enum OperatorType { Type_Invalid = 0, Type_Upgrade_Firmware = 1, Type_Upgrade_Bluetooth = 2, Type_Setting_Sensor = 3 };
    Q_ENUM(OperatorType)

    explicit BlueUpgrade(QObject* parent = nullptr);
    ~BlueUpgrade() override;

    QString curVer() const { return m_curVer; }
    void setCurVer(const QString& version);
    QString lastVer() const { return m_lastVer; }
    void setLastVer(const QString& version);
    bool forced() const { return m_forced; }
    void setForced(bool forced);
    int upgradeStatus() const { return m_upgradeStatus; }
    void writeUpgradeStatus(int status);
    int opType() const { return m_opType; }
    void setOpType(int type);
    int processValue() const { return m_processValue; }
    void writeProcessValue(int value);

    void checkUpgradeVersion();
    // The image of the last offer: its address until the user asked for
    // the upgrade, then the downloaded file too.
    QString fileUrl() const { return m_fileUrl; }
    QString filePath() const { return m_filePath; }

    // Transfer time-out, the pause before "AT+MODE=1", the pause before the
    // firmware image and the module's 80 step, and the USB creep interval.
    struct Timings
    {
        int timeoutMs = 66000;
        int atModeDelayMs = 1000;
        int stepDelayMs = 2000;
        int creepMs = 1000;
    };
    void setTimings(const Timings& timings);

    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void closeWin();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setNotUpdateBleVersion();
    Q_INVOKABLE void stopUpgrade();
    Q_INVOKABLE void openHelpCenter();

signals:
    void curVerChanged();
    void lastVerChanged();
    void forcedChanged();
    void upgradeChanged();
    void opTypeChanged();
    void processtValueChanged();
    void sig_checkUpgradeFinish();
    void sig_showBleUpgrade();
    void sig_showMachineLangUpgrade();
    // The server offered an image without a digest to check it by: nothing
    // is fetched, word says so to the user, and the language step follows.
    void sig_offerRefused(QString word);
    // Retry without a machine: the connection view is to open.
    void sig_showDeviceConnection();
    // Help after a failure: the machine is let go and the help centre opens.
    void sig_openHelpCenter();

public slots:
    void slot_readData(QByteArray recvbuf);

protected:
    int transferStatus() const override { return m_upgradeStatus; }
    void setTransferStatus(int status) override { setUpgradeStatus(status); }
    void setTransferProgress(int value) override { setProcessValue(value); }

private:
    void initConnections();
    void onVersionReply(const QByteArray& bytes);
    void upgradeBlue(const QByteArray& image);
    void upgradeFirmware(const QByteArray& image);
    void handelBlue(const QByteArray& reply);
    void handelFirmware(const QByteArray& reply);
    void setUpgradeStatus(int status);
    void setProcessValue(int value);
    void startProgressCreep(int start);
    void showUpgradeOrSkip();
    bool moduleDialogueOpen() const;

    QString m_curVer;
    QString m_lastVer;
    bool m_forced = false;
    QString m_fileUrl;
    QString m_filePath;
    int m_upgradeStatus = Status_Upgrade_Invalid;
    int m_opType = Type_Upgrade_Bluetooth;
    QByteArray m_payload;
    int m_processValue = 0;
    Timings m_timings;
    bool m_atModeSent = false;  // "AT+MODE=1" went out in the running module transfer
    bool m_otaSent = false;     // the payload went out after the module's "OK"
};
