#pragma once

#include "deviceadapterbase.h"
#include "ymodemfiletransmit.h"
#include <QByteArray>
#include <QPointer>
#include <QString>

class QTimer;

// Protocol adapter of the T6 family: every request becomes one AES-enciphered
// command frame, replies are cut out of the byte stream and turned into
// signals, cut-file frames wait for the machine's CC 30 acknowledgement, and
// a firmware upgrade hands the link to a Ymodem transfer.
// Implementation: deviceadaptert6.cpp (requests, acknowledgement watch,
// upgrade start), deviceadaptert6_frames.cpp (frame codec and reader),
// deviceadaptert6_replies.cpp (reply handling).
class DeviceAdapterT6 : public Kalvo::DeviceAdapterBase
{
    Q_OBJECT
public:
    // Highest tool pressure of the machine's two-byte field.
    static constexpr int kMaxPressure = 0xFFFF;

    explicit DeviceAdapterT6(Kalvo::KLDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterT6() override;

    bool sendDataProcess(const QByteArray& data, bool flag) override;
    bool getSNNumber(bool) override;
    bool getFirmwareVersion() override;
    bool getBlueVersion() override;

    // Requests; each returns false (sending nothing) without a device manager.
    bool readDeviceStatus();
    bool getMachineStatus();
    bool writeSerialNumber(const QByteArray& serialNumber);
    bool upgradeFirmware(const QString& firmwarePath);
    bool cancelUpgrade();
    bool readFeedPaperSwitchState();
    bool requestReadyFeedPaper(int paperLength);
    bool requestCancelFeedPaper();
    bool requestPaperEjection();
    bool requestPaperEjectionRightNow();
    bool requestReadyCutPause();
    bool setCuttingHead(int head);
    bool checkBladeCode();
    bool setBladeCode(const QString& code);
    bool setCuttingToolType(int type);
    bool setCuttingToolPressure(int pressure);
    bool requestReadyCut();
    bool sendCalibraData();
    bool readCalibraStatus();
    bool readEccentricToolRadius();
    bool setEccentricToolRadius(int radius);
    bool CameraCalibration();
    bool readCameraCalibrationStatus();

    // Sends one cut-file frame and (re)starts the acknowledgement watch.
    bool sendCuttingData(const QByteArray& frame);
    void setFileSending();
    void clearFileSending();

    // Frame codec.
    QByteArray buildFrame(const QByteArray& command);
    QByteArray commandCheck(const QByteArray& command) const;
    QByteArray encrypt(const QByteArray& plain) const;
    QByteArray decrypt(const QByteArray& cipher) const;
    QByteArray buildFileHeaderFrame(const QString& fileName, int fileSize);
    QByteArray buildFileDataFrame(const QByteArray& chunk, int index);
    void parseDeviceResponseData(const QByteArray& chunk);
    void processCompleteFrame(const QByteArray& frame);
    void parseDeviceResponseDetailData(const QByteArray& reply);

    // State read by tests and the device manager.
    int requestStep() const { return m_requestStep; }
    bool isFileSending() const { return m_fileSending; }
    bool isUpgradeReady() const { return m_upgradeReady; }
    int receiveBufferSize() const { return m_receiveBuffer.size(); }
    YmodemFileTransmit* firmwareTransmitter() const { return m_pYmodem; }
    // A firmware transfer has started and not ended.
    bool isFirmwareTransferRunning() const;
    // Acknowledgement wait (3000 ms); tests shorten it.
    void setAckTimeout(int ms);

public slots:
    void parseData(const QByteArray& bytes) override;

signals:
    void sig_sendDataTimeout();
    void sig_updateFirmwareProgress(int progress);
    void sig_updateFirmwareFinished();
    void sig_feedPaperSwitchStatus(bool hasPaper);
    void sig_readyPaperSuccess(bool success);
    void sig_cancelFeedPaperSuccess();
    void sig_requestPaperEjectionSuccess();
    void sig_requestPaperEjectionRightNowSuccess();
    void sig_checkCuttingHead(QString tagId);
    void sig_setCuttingHeadSuccess(bool success);
    void sig_setCuttingToolTypeSuccess(bool success);
    void sig_setRBCalibraSuccess(bool success);
    void sig_setCuttingToolPressureSuccess(bool success);
    void sig_requestReadyCutSuccess(bool success);
    void sig_responseStartCut();
    void sig_sendCuttingDataSuccess(bool success);
    void sig_reSendCuttData();
    void sig_cuttingSuccess(bool success);
    void sig_feedPaperStatus(bool success);
    void sig_updateCutCurrRate(int value, bool bDefault = false);
    void sig_cuttingStatus(int status, int errorCode = 0);
    void sig_readCalibraStatus(bool success);
    void sig_eccentricToolRadius(int radius);
    void sig_setEccentricToolRadiusSuccess(bool success);
    void sig_cameraCalibrationSuccess(bool success);
    void sig_pauseCutting();
    void sig_continueCutting();
    void sig_transportMachineError();
    void sig_continueCutWhenReconnect(bool status);
    // A firmware transfer ended without success (Ymodem status 3, 4 or 5).
    void sig_updateFirmwareFailed(int status);

protected:
    void linkStateChanged(bool connected) override;

private:
    // Builds the command frame and hands it on with the status-poll flag false.
    bool sendCommand(const QByteArray& command);
    void onAckTimeout();
    void startFirmwareTransfer();
    void handleAaReply(const QByteArray& reply);
    void handleBbReply(const QByteArray& reply);
    void handleCcReply(const QByteArray& reply);
    void handleCutFinished(const QByteArray& reply);

    QByteArray m_frameKey;
    QByteArray m_receiveBuffer;
    int m_readPos = 0;                 // bytes of m_receiveBuffer the reader is done with
    bool m_upgradeReady = false;
    QPointer<YmodemFileTransmit> m_pYmodem;
    int m_requestStep = 0;
    QString m_firmwarePath;
    int m_cuttingHead = 0;
    bool m_fileSending = false;
    QTimer* m_pAckTimer = nullptr;
    int m_resendCount = 0;
};
