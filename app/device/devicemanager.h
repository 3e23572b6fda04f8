#pragma once

#include "asciiprotocol.h"
#include "deviceadaptert6.h"
#include "deviceadaptert7.h"
#include "deviceadaptert8.h"
#include "kldevicemanagerbase.h"
#include "machineprobe.h"
#include <QByteArray>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>

class QTimer;

namespace Kalvo {

// The one object the program talks to a cutting machine through. Owns one
// protocol adapter per machine family, routes every machine operation to the
// adapter of the family that is current at the moment of the call, relays the
// adapters' signals under one set of names, and polls a T6 machine's status
// once a second while it is linked over USB HID.
class DeviceManager : public KLDeviceManagerBase
{
    Q_OBJECT
public:
    static DeviceManager* instance();
    ~DeviceManager() override;

    // Routed T6 / T7 / otherwise T8.
    bool getSNNumber(bool withMac);
    bool getFirmwareVersion();
    void cancelUpgrade();
    // T6 / T7 / T8; false (nothing sent) with no family or no open link.
    bool sendCuttingData(const QByteArray& data);
    // T8 / T7; false otherwise.
    bool getBlueVersion();

    // T8 adapter on a T8 machine, the T7 adapter otherwise.
    bool checkedPlate(float width, float length, const QString& plateType);
    void setSP(int pressure);
    void setCutCount(int count);
    void setProgressBarValue(int value);
    void setCutSpeed(int a, int b);
    bool checkedT7Lcd(TYPE_MACHINE type, int value);
    bool execCommand(TYPE_COMMAND command);
    void clearCache();
    void stopSingleRateTimer();
    bool setCutTYP(int type);

    // T7 adapter.
    bool makstrXYWL(int x, int y, int w, int l);
    void upgradeLang(const QString& path);
    void setOffest(int a, int b);

    // T6 adapter.
    bool readFeedPaperSwitchState();
    bool requestReadyFeedPaper(int paperLength);
    bool requestPaperEjection();
    bool requestPaperEjectionRightNow();
    bool requestReadyCutPause();
    bool setCuttingHead(int head);
    bool checkBladeCode();
    bool setCuttingToolType(int type);
    bool setCuttingToolPressure(int pressure);
    bool requestReadyCut();
    bool readCalibraStatus();
    bool readEccentricToolRadius();
    bool setEccentricToolRadius(int radius);
    bool CameraCalibration();
    QByteArray buildFileHeaderFrame(const QString& fileName, int fileSize);
    QByteArray buildFileDataFrame(const QByteArray& chunk, int index);
    void clearFileSending();
    bool upgradeFirmware(const QString& filePath);
    bool getMachineStatus();
    void writeSerialNumber(const QByteArray& sn);
    bool readDeviceStatus();
    bool requestCancelFeedPaper();
    bool setBladeCode(const QString& code);
    bool sendCalibraData();
    bool readCameraCalibrationStatus();
    void setFileSending();

    // A wired link is announced once its machine has answered the T6 frames or
    // the ASCII words; the family is the one whose protocol answered. False
    // while that is being found out.
    bool isIdentifying() const;
    MachineProbe* probe() const { return m_pProbe; }

    // The adapters and the status-poll timer, for tests and diagnostics.
    DeviceAdapterT6* adapterT6() const { return m_pAdapterT6; }
    DeviceAdapterT7* adapterT7() const { return m_pAdapterT7; }
    DeviceAdapterT8* adapterT8() const { return m_pAdapterT8; }
    const QTimer* statusTimer() const { return m_pStatusTimer; }

public slots:
    void slot_comHIDDevicePlug(const QString& deviceName) override;

signals:
    void clearBuffer();
    void sig_sendDataTimeout();
    void sig_transportSN(QString sn);
    void sig_transportFirmwareVersion(QString version);
    // T7 and T8: the model code of the firmware reply, just ahead of its version.
    void sig_transportModelCode(QString model);
    void sig_transportMacAddr(QString address);
    void sig_transportBlueVer(QString version);
    void sig_transportMachineError();
    void sig_reportMachineError();
    // The machine on a wired link answered neither the T6 frames nor the
    // ASCII words: the link is closed again as a failed attempt.
    void sig_machineUnanswered(Kalvo::KL_DEVICE_DATA link);
    void sig_updateFirmwareProgress(int progress);
    void sig_updateFirmwareFinished();
    // A firmware transfer ended without success (Ymodem status 3, 4 or 5).
    void sig_updateFirmwareFailed(int status);
    void sig_feedPaperSwitchStatus(bool hasPaper);
    void sig_readyPaperSuccess(bool success);
    void sig_cancelFeedPaperSuccess();
    void sig_requestPaperEjectionSuccess();
    void sig_requestPaperEjectionRightNowSuccess();
    void sig_setCuttingHeadSuccess(bool success);
    void sig_setCuttingToolTypeSuccess(bool success);
    void sig_setCuttingToolPressureSuccess(bool success);
    void sig_requestReadyCutSuccess(bool success);
    void sig_responseStartCut();
    void sig_checkCuttingHead(QString tagId);
    void sig_sendCuttingDataSuccess(bool success);
    void sig_feedPaperStatus(bool success);
    void sig_updateCutCurrRate(int value, bool bDefault = false);
    void sig_updateCutCurrRateT7(float value, bool bDefault = false);
    void sig_cuttingStatus(int status, int errorCode = 0);
    void sig_readCalibraStatus(bool success);
    void sig_eccentricToolRadius(int radius);
    void sig_setEccentricToolRadiusSuccess(bool success);
    void sig_cameraCalibrationSuccess(bool success);
    void sig_pauseCutting();
    void sig_continueCutting();
    void sig_reSendCuttData();
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_transportLcd(QMap<QString, int> info);
    void sig_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void sig_error(QString error);
    void sig_upgradeLangStatu(bool state);
    void sig_continueCutWhenReconnect(bool status);
    void sig_closeLangUpdate();
    void sig_closeFromDisconnect();
    void sig_cancelFinish();
    void sig_unloadFinish();
    void sig_machineOffest(QMap<QString, int> info);
    // A message for an embedded page (page, method, payload); the main frame
    // connects it to its page hub. The link dropping sends "MainPage",
    // "DeviceConnect", "0".
    void sig_sendToPage(QString page, QString method, QString payload);

protected:
    // Built once by instance(); tests derive to drive link kinds.
    explicit DeviceManager(QObject* parent = nullptr);
    void linkUp(const Kalvo::KL_DEVICE_DATA& device) override;
    void linkDown() override;

private:
    void initAdapters();
    void initManagerSignals();
    void onProbeAnswered(const QString& protocol, const QString& serial);
    void onConnectStateChanged(bool connected);
    void onDisconnectDevice();
    void stopStatusPoll();
    static void recordPlateSize(float width, float length);
    static void recordBeginTime();

    QPointer<DeviceAdapterT6> m_pAdapterT6;
    QPointer<DeviceAdapterT7> m_pAdapterT7;
    QPointer<DeviceAdapterT8> m_pAdapterT8;
    QTimer* m_pStatusTimer = nullptr;
    MachineProbe* m_pProbe = nullptr;
    Kalvo::KL_DEVICE_DATA m_probedLink;   // the link record while its machine is asked
};

}

using Kalvo::DeviceManager;
