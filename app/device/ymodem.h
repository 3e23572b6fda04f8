#pragma once

#include <QtGlobal>

// Ymodem batch sender (CRC-16, 128- and 1024-byte blocks, a header block with
// name and size, an empty header to close the batch). It knows nothing of
// files or links: the owner calls sendStep() once per poll and supplies data,
// reply bytes and the link through the three virtual operations.
class Ymodem
{
public:
    enum Code : quint8 {
        CodeNone = 0x00,
        CodeSoh = 0x01,
        CodeStx = 0x02,
        CodeEot = 0x04,
        CodeAck = 0x06,
        CodeNak = 0x15,
        CodeCan = 0x18,
        CodeC = 0x43,
        CodeA1 = 0x41,
        CodeA2 = 0x61,
    };

    enum Status {
        StatusStarting = 0,   // header asked for
        StatusSending = 1,    // data block asked for
        StatusDone = 2,
        StatusCancelled = 3,
        StatusTimedOut = 4,   // silence before the start
        StatusFailed = 5,
    };

    // pollDivider + 1 polls make one time unit; timeLimit units of silence
    // end the transfer; errorLimit repeats or refusals end it too.
    Ymodem(quint32 pollDivider = 499, quint32 timeLimit = 5, quint32 errorLimit = 999);

    // One step of the sender: reads at most one reply code and acts on it.
    void sendStep();
    // Resets to the start and writes five CAN bytes.
    void cancel();

    static quint16 crc16(const quint8* data, quint32 length);

protected:
    ~Ymodem() = default;   // never deleted through this base

    // Reports a status and, for StatusStarting/StatusSending, asks for data:
    // fill `buffer`, set `length`, return CodeAck (data), CodeEot (no more
    // data) or CodeCan (refuse).
    virtual Code onStatus(Status status, quint8* buffer, quint32* length) = 0;
    virtual quint32 readBytes(quint8* buffer, quint32 maximum) = 0;
    virtual quint32 writeBytes(quint8* buffer, quint32 count) = 0;

    void setLimits(quint32 pollDivider, quint32 timeLimit, quint32 errorLimit);

private:
    static constexpr quint32 kPacketSize = 1029;   // 3 header bytes, 1024 data, 2 CRC

    Code readCode();
    void reset();
    void writeCancel();
    void sendBuffer();
    void buildPacket(quint32 dataLength);
    // Asks for the next data block into the send buffer and gives the packet size it needs.
    Code fillNextBlock(quint32* blockSize);
    void sendEot();
    void sendHeader();
    void cancelled();
    // Counts one repeat; false when the limit ended the transfer.
    bool errorStep();
    void silenceStep();
    void finish(Status status);

    quint32 m_pollDivider;
    quint32 m_timeLimit;
    quint32 m_errorLimit;
    quint32 m_pollCount = 0;
    quint32 m_errorCount = 0;
    quint8 m_blockNumber = 0;
    int m_packetState = 0;    // 0 none, 1 short block, 2 long block coming in
    int m_stage = 0;
    quint8 m_rxBuffer[kPacketSize] = {};
    quint8 m_txBuffer[kPacketSize] = {};
    quint32 m_rxLength = 0;
    quint32 m_txLength = 0;
};
