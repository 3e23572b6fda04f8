#pragma once

#include "ptypair.h"
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// A T6-family machine on a pseudo-terminal, for tests: reads the program's
// enciphered frames (same frame key setting as the program), checks command
// check bytes, answers queries and settings, acknowledges cut-file packets
// with CC 30 (or withholds the acknowledgement), pauses and continues a job
// on the pause command and keeps the cut file.
class T6Peer : public QObject
{
    Q_OBJECT
public:
    explicit T6Peer(QObject* parent = nullptr);

    bool open();
    // The path the program connects to as a serial port.
    QString portPath() const;
    PtyPair* pty();
    // Pulls the cable.
    void unplug();

    // Behaviour.
    void setAutoAnswer(bool on);                     // answer queries and settings (default on)
    void setAcknowledge(bool on);                    // acknowledge cut-file packets (default on)
    void setAckResult(quint8 result);                // result byte of CC 30 (default 0)
    void setSettingResult(quint8 code, quint8 result); // result of one BB setting (default 0)
    void setSerialNumber(const QByteArray& sn);
    void setFirmwareVersion(const QByteArray& version);
    void setBladeCode(const QByteArray& code);        // the blade it reports, up to 4 bytes (default "AB")
    void setUpgradeReady(bool on);                   // send "C" after accepting BB 47 (default on)
    // Off: bytes stay in pty()->received() unparsed (a Ymodem transfer, say).
    void setFrameReading(bool on);
    // Paper at the feed switch (default on); an eject takes it out.
    void setPaperIn(bool on);
    bool paperIn() const;
    // The user feeds a mat: the machine reports the load started and the
    // paper ready.
    void loadPaper();
    // The job is held: the pause command (BB 63) toggles it and the machine
    // reports its pause (AA 63) or its continue (AA 64).
    bool paused() const;

    // Sending.
    void sendReply(const QByteArray& plain);         // enciphered and framed
    void sendRaw(const QByteArray& bytes);
    // Acknowledges the last file packet (one whose acknowledgement was withheld).
    void acknowledgeLast();
    static QByteArray frameFor(const QByteArray& plain);
    static QByteArray checkFor(const QByteArray& commandBlock);

    // What arrived.
    QList<QByteArray> frames() const;                // raw frames, in order
    QList<QByteArray> plaintexts() const;            // deciphered payloads, padding kept
    QList<QByteArray> commands() const;              // command blocks (check bytes and padding removed)
    int badChecks() const;                           // commands whose check bytes were wrong
    bool waitForFrames(int count, int timeoutMs = 5000);
    // Forgets what arrived, the last cut file too.
    void clear();

    QString cutFileName() const;
    quint32 cutFileSize() const;
    QByteArray cutFile() const;                      // data packets joined in order
    bool cutFileComplete() const;                    // the packet with index 0 arrived
    int badSums() const;
    QList<int> fileIndices() const;                  // index of every file packet, in order

signals:
    void sig_frameReceived(QByteArray plain);
    void sig_cutFileReceived();

private:
    void onBytes();
    void handlePlain(const QByteArray& plain);
    void handleFilePacket(const QByteArray& plain);
    void answer(const QByteArray& command);

    PtyPair m_pty;
    QByteArray m_buffer;
    QList<QByteArray> m_frames;
    QList<QByteArray> m_plaintexts;
    QList<QByteArray> m_commands;
    int m_badChecks = 0;
    bool m_autoAnswer = true;
    bool m_acknowledge = true;
    quint8 m_ackResult = 0;
    QMap<quint8, quint8> m_settingResults;
    QByteArray m_serialNumber = "KLT6000000000001";
    QByteArray m_firmwareVersion = "V1.2.3";
    QByteArray m_bladeCode = "AB";
    bool m_upgradeReady = true;
    bool m_frameReading = true;
    bool m_paperIn = true;
    bool m_paused = false;
    QString m_cutFileName;
    quint32 m_cutFileSize = 0;
    QByteArray m_cutFile;
    bool m_cutFileComplete = false;
    int m_badSums = 0;
    QList<int> m_fileIndices;
};
