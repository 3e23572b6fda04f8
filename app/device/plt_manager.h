#pragma once

#include "asciiprotocol.h"
#include "frameworkdata.h"
#include "materinfo.h"
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;
class QTimer;

// Plotter jobs of T7/T8 machines: cuts plotter text into protected packets,
// sends commands and packets through the device manager, and watches the
// machine's replies while a T8 machine is calibrated (acknowledgements,
// refusals, progress, paper and machine errors, the link closing mid-cut).
// Also runs multi-pass jobs (pen passes first, then the cut pass) fed by the
// parse worker.
class PLT_Manager : public QObject
{
    Q_OBJECT
public:
    // The single object, built on first use; the parent is not used (the
    // object lives until the program exits).
    static PLT_Manager* instance(QObject* parent = nullptr);

    // Wires itself to the device manager: its received bytes come in, every
    // sig_sendData goes out through it.
    explicit PLT_Manager(QObject* parent = nullptr);
    ~PLT_Manager() override;

    // Commands.
    void setSP(int value);
    void setCutCount(int count);
    // "SSSSTART:<ceil(length)>,<ceil(width)>;"; starts a calibration job.
    void checkedPlate(float width, float length);
    void execCommand(TYPE_COMMAND type);
    void requestAlarmInfo();
    // Sends the bytes as they are; a packet sent this way is the one a
    // refusal sends again.
    void sendData(const QByteArray& bytes);

    // Packets ("KALV" is the tag every caller passes).
    QList<QByteArray> splitPackets(const QString& tag, const QString& text);
    QByteArray buildProtectedPacket(const QString& tag, const QString& data);

    // false pauses the machine, true resumes it.
    void pause(bool resume);
    void clearJob();
    void clearCutJob() { clearJob(); }

    // Starts a multi-pass job: the parse worker turns the outlines into
    // plotter text on its own thread and hands it to slot_PLTData.
    void startPLTJob(const QMap<QString, QList<QString>>& penPathData, const QString& cutPathData,
                     const MATER_INFO& info, const STRUCT_BASE_PLATE_DATA& plate, int pressure);

    // State, for tests and diagnostics.
    bool isRunning() const { return m_running; }
    int sendCount() const { return m_sendCount; }
    QByteArray currentPacket() const { return m_currentPacket; }
    int queuedPackets() const { return m_packets.size(); }
    QString replyBuffer() const { return m_replyBuffer; }
    // Packets went out and the cut has not ended (finished, failed, stopped by the machine).
    bool isJobUnderWay() const { return m_jobUnderWay; }
    int progress() const { return m_progress; }
    bool isReplyTimerActive() const;
    bool isGraceTimerActive() const;
    STRUCT_BASE_PLATE_DATA plateData() const { return m_plate; }
    // Reply time-out (3000 ms) and end-of-cut grace time (600 ms); tests shorten them.
    void setTimings(int replyTimeoutMs, int graceMs);

signals:
    void sig_sendData(QByteArray byte);
    void sig_parsePLTData(QMap<QString, QList<QString>> penPathData, QString cutPathData, MATER_INFO info);
    void sig_start(int total, bool bDefault = false);
    void sig_showWarn(QString content, bool bDefault = false);
    void sig_pauseChanged(bool state, bool bDefault = false);
    void sig_materialChecking(bool state, bool bDefault = false);
    void sig_cutRate(int value, bool bDefault = false);
    void sig_cutFinish(bool state, bool bDefault = false);
    void sig_cutFailed(bool bDefault = false);
    void sig_caliFinish(bool state);
    void sig_cutNextCali();

public slots:
    void slot_PLTData(QList<QString> penPLTDataList, QString cutPathPLTData, int pointCount,
                      QList<int> pathPTCountList);
    void slot_cutNext(int pressureValue);
    void slot_readData(QByteArray byte);

private:
    void startPass(bool skipEmpty);
    void boundReplyBuffer();
    void handleReplies(const QString& text);
    void handleFrame(const QString& frame);
    void handlePacketStatus(const QString& word);
    void handlePaperError(const QString& frame);
    void handleRate(const QString& frame);
    void machineError(const QString& key);
    void matSizeWarning();
    void passFinished();
    void onReplyTimeout();
    void onGraceTimeout();
    void onLinkStateChanged(bool connected);
    static QString text(const char* key);

    int m_cutPass = 0;
    QString m_replyBuffer;
    bool m_replyOverflow = false;      // the front of an overlong reply was dropped
    bool m_running = true;
    bool m_jobUnderWay = false;
    QByteArray m_pausePacket;
    int m_jobPointCount = 0;
    int m_progressBase = 0;
    int m_jobTotal = 0;
    int m_progress = 0;
    int m_pressure = 0;
    bool m_bDefault = false;
    STRUCT_BASE_PLATE_DATA m_plate;
    QList<QByteArray> m_packets;
    QByteArray m_currentPacket;
    int m_sendCount = 1;
    QList<QString> m_penTexts;
    QString m_cutText;
    QList<int> m_passCounts;
    QTimer* m_pReplyTimer = nullptr;
    QTimer* m_pGraceTimer = nullptr;
    int m_graceMs = 600;
    QThread* m_pParseThread = nullptr;
};
