#pragma once

#include "asciiprotocol.h"
#include "deviceadapterbase.h"
#include <QByteArray>
#include <QString>

class AsciiRateSmoother;
class QTimer;

namespace Kalvo {

// Protocol adapter of the T8 family: the T7 adapter's ASCII protocol without
// screen settings, mark scan and language packs. Packets wait for "0100" or
// "0800" (the third in a row fails), paper errors ask for the alarm record at
// once, and cut progress is smoothed at pass ends.
class DeviceAdapterT8 : public DeviceAdapterBase
{
    Q_OBJECT
public:
    explicit DeviceAdapterT8(KLDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterT8() override;

    // Sends one cut-data packet and (re)starts the reply watch.
    bool sendDataProcess(const QByteArray& data, bool flag) override;
    bool getSNNumber(bool withMac) override;
    bool getFirmwareVersion() override;
    bool getBlueVersion() override;

    bool getBlueMacAddr();
    bool cancelUpgrade();
    void getAlarmInfo();
    void stopSingleRateTimer();
    void clearCache();
    bool checkedPlate(float width, float length);
    bool setSP(int pressure);
    bool setCutCount(int count);
    void setProgressBarValue(int value);
    bool setCutTYP(int type);
    bool setCutSpeed(int a, int b);
    bool checkedT7Lcd(TYPE_MACHINE type, int value);
    bool execCommand(TYPE_COMMAND command);

    // Waits; tests shorten them.
    void setTimings(const AsciiTimings& timings);
    // State read by tests.
    int packetCounter() const { return m_packetCounter; }
    // A progress completion (pass end or job end) is waiting for its quiet interval.
    bool isRateCompletionPending() const;
    int receiveBufferSize() const { return m_receiveBuffer.size(); }

public slots:
    void parseData(const QByteArray& bytes) override;
    void clearBuffer();

signals:
    void sig_error(QString error);
    void sig_updateCutCurrRate(float value, bool bDefault = false);
    void sig_sendCuttingDataSuccess(bool success);
    void sig_cuttingStatus(int status, int errorCode = 0);
    void sig_pauseCutting();
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_reSendCuttData();

private:
    bool sendText(const QString& text);
    bool isConnected() const;
    void dispatchFrame(const QString& frame);
    void handlePaperError(const QString& frame);
    void reportPaperError(const QString& word);

    QByteArray m_receiveBuffer;
    int m_packetCounter = 1;
    bool m_resendRequested = false;   // the next packet sent is a resend
    QTimer* m_pReplyTimer = nullptr;
    AsciiRateSmoother* m_pRate = nullptr;
    AsciiTimings m_timings;
};

}
