#pragma once

#include "deviceadapterascii.h"
#include "langupgradeworker.h"
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QThread>
#include <QVector>

namespace Kalvo {

// Protocol adapter of the T7 family: the shared ASCII protocol plus screen
// settings, cut start/pause/cancel replies, registration-mark scans and
// language packs (on a worker thread). Paper errors ask for the alarm record
// once the mat is unloaded.
// Implementation: deviceadaptert7.cpp (requests, language pack),
// deviceadaptert7_replies.cpp (framing and reply handling).
class DeviceAdapterT7 : public DeviceAdapterAscii
{
    Q_OBJECT
public:
    explicit DeviceAdapterT7(KLDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterT7() override;

    bool makstrXYWL(int x, int y, int w, int l);
    bool setOffest(int a, int b);
    bool checkedT7Lcd(TYPE_MACHINE type, int value);
    bool execCommand(TYPE_COMMAND command);
    // Starts a language-pack upload on a worker thread; the path must hold ".bin".
    void upgradeLang(const QString& path);

    // Waits; tests shorten them.
    void setTimings(const AsciiTimings& timings) override;
    // State read by tests.
    bool isLangUpgrading() const { return m_langUpgrading; }
    bool isPaused() const { return m_paused; }
    bool isAlarmPending() const { return m_alarmPending; }
    LangUpgradeWorker* langWorker() const { return m_pLangWorker; }

public slots:
    void parseData(const QByteArray& bytes) override;

signals:
    void sig_transportLcd(QMap<QString, int> info);
    void sig_responseStartCut();
    void sig_continueCutting();
    void sig_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void sig_upgradeLangStatu(bool state);
    void sig_requestNextChunk();
    void sig_cancelFinish();
    void sig_unloadFinish();
    void sig_machineOffest(QMap<QString, int> info);

protected:
    void dispatchFrame(const QString& frame) override;
    static bool isReply(const QString& frame);
    void paperFaultReported() override;
    void unlistedPaperWord(const QString& word) override;
    void linkStateChanged(bool connected) override;

private:
    void processBuffer();
    bool upgradeStatusComplete() const;
    void onUpgradeSettled();
    void handleScan(const QString& frame);
    void handleUpgradeStatus(const QString& frame);
    void langWorkerEnded(int generation);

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
};

}
