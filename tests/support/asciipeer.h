#pragma once

#include "ptypair.h"
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

class QTimer;

// A T7- or T8-family machine on a pseudo-terminal, for tests. Cuts the
// program's byte stream into command words, protected cut packets ("KALV",
// selector, random bytes, CRC-32, length, scrambled data; checked against the
// packet secret table), raw sequences and language-pack transfers; answers
// queries, acknowledges or refuses packets, and can send progress, paper
// errors, alarms and registration-mark scan results on request.
class AsciiPeer : public QObject
{
    Q_OBJECT
public:
    enum Family { T7, T8 };

    // Misbehaviour of a faulty machine, drawn from a generator with this seed.
    struct Faults
    {
        quint32 seed = 1;
        int refusePercent = 0;   // refuse a packet with "0800;" (never a third time in a row)
        int delayPercent = 0;    // answer a packet late, by 1 to maxDelayMs
        int maxDelayMs = 0;
        int splitPercent = 0;    // answer a packet in two writes, a moment apart
        int nulPercent = 0;      // a NUL byte of line noise ahead of a packet's answer
        int noisePercent = 0;    // a frame of digit noise ahead of a packet's answer, at
                                 // times holding "0100" or "0800" (never just that)
    };
    // A frame of digits holding `code`, longer than it ("3010047;").
    static QByteArray digitNoise(quint32* state, const QByteArray& code);

    explicit AsciiPeer(Family family = T7, QObject* parent = nullptr);

    // Opens a new pseudo-terminal (after unplug(): the cable plugged in again,
    // at a new path); the machine starts with an empty input buffer.
    bool open();
    // The path the program connects to as a serial port.
    QString portPath() const;
    PtyPair* pty();
    // Pulls the cable.
    void unplug();

    // Behaviour.
    void setAutoAnswer(bool on);                        // answer queries (default on)
    // Replies to the next packets, one each ("0800;" refuses); once they run
    // out packets get "0100;" (or nothing with setAcknowledge(false)).
    // Only a reply of exactly "0100;" is an acceptance; anything else (a
    // burst of noise, say) leaves the packet not taken.
    void setPacketReplies(const QList<QByteArray>& replies);
    void setAcknowledge(bool on);                       // default on
    void setSerialNumber(const QByteArray& sn);         // text after "SSSGETSN:"
    void setFirmwareText(const QByteArray& text);       // text after "SSSGETVER:"
    void setBlueVersionText(const QByteArray& text);    // text after "SSSGETBLUEVER:"
    void setBlueMac(const QByteArray& hex);             // text after "SSSGETBLUEMAC:"
    void setLcdText(const QByteArray& text);            // text after "LCD:" (T7)
    void setMarkZeroOffsetText(const QByteArray& text); // reply to the offset query (T7)
    void setAlarmText(const QByteArray& text);          // text after "Num04.AlarmInfo:"
    void setPaperResult(const QByteArray& word);        // answer to "SSSSTART:" (default "OK")
    // A T7 answers a good mat check with its start key pressed ("SSSSTART;",
    // default on); off, the user starts from the program.
    void setStartOnCheck(bool on);
    // Measured marks are the requested corners moved by this offset (T7).
    void setScanOffset(const QPointF& offset);
    void setScanFails(bool on);                         // answer scans with "Scan_Mrk_Err"
    void setLangAcknowledge(bool on);                   // acknowledge language chunks (default on)
    // Sent after the whole pack has arrived and its last chunk was acknowledged.
    void setLangStatus(const QByteArray& reply);        // default "UPGRADE:OK;"
    void setFaults(const Faults& faults);
    // When the count-th packet from now has arrived: send `partial` (half a
    // reply) instead of an answer, and pull the cable a moment later.
    void dropAfterPackets(int count, const QByteArray& partial);

    // Sending. Bytes go out in order; a long run goes as fast as the
    // program reads it, the event loop running meanwhile.
    void send(const QByteArray& bytes);
    void sendRate(int percent);                          // "SSSRATE:<percent>;"
    void sendPaperError(const QByteArray& word);         // "SSSPAPERERR:<word>;"
    void sendScanResult(const QVector<QPointF>& marks);  // "SCNGRPPST:" with the eight labels
    // A protected cut packet of text as the program builds it (tag "KALV").
    static QByteArray packetFor(const QByteArray& text);

    // What arrived.
    QList<QByteArray> commands() const;     // command words and raw sequences, in order
    QList<QByteArray> packets() const;      // deciphered packet data, in order
    QList<QByteArray> acceptedPackets() const; // data of the packets answered "0100"
    int badPackets() const;                 // packets whose check value was wrong
    int strayBytes() const;                 // bytes that started nothing known
    bool waitForCommands(int count, int timeoutMs = 3000);
    bool waitForPackets(int count, int timeoutMs = 3000);
    void clear();

    // Language pack.
    quint32 langSize() const;                // size field of the start header
    QByteArray langHeader() const;           // the 7 header bytes
    QList<QByteArray> langChunks() const;    // each chunk as received, "KALV" and length field included
    QByteArray langPack() const;             // data bytes joined
    bool langComplete() const;

signals:
    void sig_command(QByteArray command);
    void sig_packet(QByteArray data);
    void sig_langComplete();

private:
    void onBytes();
    // Takes one item off the front of the buffer; false when more bytes are needed.
    bool takeOne();
    bool takeLangChunk();
    bool takePacket();
    void answer(const QByteArray& command);
    void answerPacket(const QByteArray& data);
    // Sends a packet's answer as the faults say: late, split, or at once.
    void deliver(const QByteArray& reply);
    void sendLater(const QByteArray& bytes, int delayMs);
    void flushOut();
    void answerScan(const QByteArray& command);

    Family m_family;
    PtyPair m_pty;
    QByteArray m_buffer;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_packets;
    QList<QByteArray> m_acceptedPackets;
    int m_badPackets = 0;
    int m_strayBytes = 0;

    bool m_autoAnswer = true;
    bool m_acknowledge = true;
    QList<QByteArray> m_packetReplies;
    QByteArray m_serialNumber = "KLT7000000000001";
    QByteArray m_firmwareText = "T7_V2.3.4";
    QByteArray m_blueVersionText = "BT_V1.05";
    QByteArray m_blueMac = "A1B2C3D4E5F6";
    QByteArray m_lcdText = "System:Brightness=3,Language=2";
    QByteArray m_markZeroOffsetText = "MrkZroPOft:X=12,Y=-5";
    QByteArray m_alarmText = "Code:17,Axis:X";
    QByteArray m_paperResult = "OK";
    bool m_startOnCheck = true;
    QPointF m_scanOffset;
    bool m_scanFails = false;
    bool m_langAcknowledge = true;
    QByteArray m_langStatus = "UPGRADE:OK;";

    Faults m_faults;
    quint32 m_random = 1;         // state of the fault generator
    int m_refusedInRow = 0;
    int m_dropAfter = -1;         // packets until the cable is pulled; -1: never
    QByteArray m_dropPartial;
    int m_generation = 0;         // counts open() calls: late answers never reach a new link
    QByteArray m_out;             // bytes waiting for room on the line
    QTimer* m_pOutTimer = nullptr;

    bool m_inLang = false;        // a language pack is arriving
    quint32 m_langSize = 0;
    quint32 m_langReceived = 0;
    QByteArray m_langHeader;
    QList<QByteArray> m_langChunks;
    QByteArray m_langPack;
    bool m_langComplete = false;
};
