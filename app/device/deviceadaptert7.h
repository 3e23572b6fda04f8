#pragma once

#include "asciiprotocol.h"
#include "deviceadapterbase.h"
#include "langupgradeworker.h"
#include <QByteArray>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVector>

class AsciiRateSmoother;
class QTimer;

namespace Kalvo {

// Protocol adapter of the T7 family: requests become ASCII command words,
// replies (";"-terminated frames) become signals. Cut-data packets wait for
// "0100" (accepted) or "0800" (send again; the third in a row fails), cut
// progress is smoothed at pass ends, registration-mark scans and language
// packs (on a worker thread) go through here as well.
// Implementation: deviceadaptert7.cpp (requests, language pack),
// deviceadaptert7_replies.cpp (framing and reply handling).
class DeviceAdapterT7 : public DeviceAdapterBase
{
    Q_OBJECT
public:
    explicit DeviceAdapterT7(KLDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterT7() override;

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
    bool makstrXYWL(int x, int y, int w, int l);
    bool checkedPlate(float width, float length);
    bool setSP(int pressure);
    bool setOffest(int a, int b);
    bool setCutCount(int count);
    void setProgressBarValue(int value);
    bool checkedT7Lcd(TYPE_MACHINE type, int value);
    bool setCutTYP(int type);
    bool setCutSpeed(int a, int b);
    bool execCommand(TYPE_COMMAND command);
    // Starts a language-pack upload on a worker thread; the path must hold ".bin".
    void upgradeLang(const QString& path);

    // Waits; tests shorten them.
    void setTimings(const AsciiTimings& timings);
    // State read by tests.
    bool isLangUpgrading() const { return m_langUpgrading; }
    bool isPaused() const { return m_paused; }
    bool isAlarmPending() const { return m_alarmPending; }
    int packetCounter() const { return m_packetCounter; }
    // A progress completion (pass end or job end) is waiting for its quiet interval.
    bool isRateCompletionPending() const;
    int receiveBufferSize() const { return m_receiveBuffer.size(); }
    LangUpgradeWorker* langWorker() const { return m_pLangWorker; }

public slots:
    void parseData(const QByteArray& bytes) override;

signals:
    void sig_error(QString error);
    void sig_transportLcd(QMap<QString, int> info);
    void sig_responseStartCut();
    void sig_updateCutCurrRate(float value, bool bDefault = false);
    void sig_sendCuttingDataSuccess(bool success);
    void sig_cuttingStatus(int status, int errorCode = 0);
    void sig_pauseCutting();
    void sig_continueCutting();
    void sig_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_upgradeLangStatu(bool state);
    void sig_requestNextChunk();
    void sig_cancelFinish();
    void sig_unloadFinish();
    void sig_reSendCuttData();
    void sig_machineOffest(QMap<QString, int> info);

private:
    bool sendText(const QString& text);
    bool isConnected() const;
    void processBuffer();
    void onUpgradeSettled();
    void dispatchFrame(const QString& frame);
    void handlePaperError(const QString& frame);
    void handleRate(const QString& frame);
    void handleScan(const QString& frame);
    void handleUpgradeStatus(const QString& frame);
    void reportPaperError(const QString& word);
    void langWorkerEnded(int generation);

    QByteArray m_receiveBuffer;
    int m_packetCounter = 1;
    bool m_resendRequested = false;   // the next packet sent is a resend
    QTimer* m_pReplyTimer = nullptr;
    AsciiRateSmoother* m_pRate = nullptr;
    QTimer* m_pUpgradeSettleTimer = nullptr;
    bool m_paused = false;
    bool m_langUpgrading = false;
    int m_scanX = 0;
    int m_scanY = 0;
    int m_scanW = 0;
    int m_scanL = 0;
    QPointer<QThread> m_pLangThread;
    QPointer<LangUpgradeWorker> m_pLangWorker;
    int m_langGeneration = 0;          // tells a finished old worker from the current one
    bool m_alarmPending = false;
    AsciiTimings m_timings;
};

}
