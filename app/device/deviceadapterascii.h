#pragma once

#include "asciiprotocol.h"
#include "asciireplyreader.h"
#include "deviceadapterbase.h"
#include <QByteArray>
#include <QString>

class AsciiRateSmoother;
class QTimer;

namespace Kalvo {

// Base of the ASCII-protocol adapters (T7, T8): the requests both families
// share, the cut-data reply watch ("0100" accepted, "0800" send again, the
// third in a row fails), ";"-framing of replies and the replies both answer
// alike. Once a job has failed (no answer in time, or the link lost) packet
// answers are dropped until the next packet goes out: they are the failed
// job's. Each family adds its own requests and replies on top. A link that
// closes while a cut is under way fails the cut with status 4: the packets
// carry no sequence number, so the job has to be sent again from its start.
class DeviceAdapterAscii : public DeviceAdapterBase
{
    Q_OBJECT
public:
    // Reads a family's firmware text ("AB_V1.2.3b") into its version number.
    using FirmwareReader = QString (*)(const QString& payload);

    DeviceAdapterAscii(KLDeviceManagerBase* manager, FirmwareReader firmwareReader, QObject* parent = nullptr);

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

    // Waits; tests shorten them.
    virtual void setTimings(const AsciiTimings& timings);
    // State read by tests.
    int packetCounter() const { return m_packetCounter; }
    // A progress completion (pass end or job end) is waiting for its quiet interval.
    bool isRateCompletionPending() const;
    int receiveBufferSize() const { return m_reader.pending().size(); }
    // Cut data went out and the job has not ended (finished, failed, cancelled).
    bool isCutUnderWay() const { return m_cutUnderWay; }

signals:
    // The model code the machine's firmware reply names (before its last "_V").
    void sig_transportModelCode(QString model);
    void sig_error(QString error);
    void sig_updateCutCurrRate(float value, bool bDefault = false);
    void sig_sendCuttingDataSuccess(bool success);
    void sig_cuttingStatus(int status, int errorCode = 0);
    void sig_pauseCutting();
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_reSendCuttData();

protected:
    bool sendText(const QString& text);
    // Hands every complete frame of the receive buffer to dispatchFrame().
    void dispatchFrames();
    // One complete frame; by default the shared replies only.
    virtual void dispatchFrame(const QString& frame);
    // Serial number, versions, alarm record and MAC; false when the frame is none of them.
    bool handleQueryReply(const QString& frame);
    // Packet replies, paper errors and progress; false when the frame is none of them.
    bool handleCutReply(const QString& frame);
    // What follows a reported paper fault: when the alarm record is asked for.
    virtual void paperFaultReported() = 0;
    // A paper-error word that is neither a fault nor a check state.
    virtual void unlistedPaperWord(const QString& word);
    void linkStateChanged(bool connected) override;
    // The job ended one way or another: a closing link no longer fails it.
    void endCut() { m_cutUnderWay = false; }

    AsciiReplyReader m_reader;
    QTimer* m_pReplyTimer = nullptr;
    AsciiRateSmoother* m_pRate = nullptr;
    AsciiTimings m_timings;

private:
    bool isConnected() const;
    void handlePaperError(const QString& frame);
    void reportPaperError(const QString& word);

    FirmwareReader m_firmwareReader;
    int m_packetCounter = 1;
    bool m_resendRequested = false;   // the next packet sent is a resend
    bool m_cutUnderWay = false;
    bool m_dropLateAnswers = false;   // the job failed: packet answers until the next packet are its
};

}
