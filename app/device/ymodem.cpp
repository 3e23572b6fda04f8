#include "ymodem.h"

#include <cstring>

namespace {
constexpr quint32 kShortBlock = 128;
constexpr quint32 kLongBlock = 1024;
constexpr int kCancelBytes = 5;
}

Ymodem::Ymodem(quint32 pollDivider, quint32 timeLimit, quint32 errorLimit)
    : m_pollDivider(pollDivider)
    , m_timeLimit(timeLimit)
    , m_errorLimit(errorLimit)
{
}

void Ymodem::setLimits(quint32 pollDivider, quint32 timeLimit, quint32 errorLimit)
{
    m_pollDivider = pollDivider;
    m_timeLimit = timeLimit;
    m_errorLimit = errorLimit;
}

quint16 Ymodem::crc16(const quint8* data, quint32 length)
{
    quint16 crc = 0;
    for (quint32 i = 0; i < length; ++i) {
        crc ^= quint16(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

Ymodem::Code Ymodem::readCode()
{
    if (m_packetState == 0) {
        quint8 byte = 0;
        if (readBytes(&byte, 1) == 0)
            return CodeNone;
        if (byte == CodeSoh || byte == CodeStx) {
            // An incoming block is gathered whole before it counts as a code.
            m_packetState = byte == CodeSoh ? 1 : 2;
            m_rxBuffer[0] = byte;
            m_rxLength = 1;
            return CodeNone;
        }
        return Code(byte);
    }
    const quint32 total = m_packetState == 1 ? kShortBlock + 5 : kLongBlock + 5;
    m_rxLength += readBytes(m_rxBuffer + m_rxLength, total - m_rxLength);
    if (m_rxLength < total)
        return CodeNone;
    const Code code = Code(m_rxBuffer[0]);
    m_packetState = 0;
    m_rxLength = 0;
    return code;
}

void Ymodem::reset()
{
    m_pollCount = 0;
    m_errorCount = 0;
    m_blockNumber = 0;
    m_packetState = 0;
    m_stage = 0;
}

void Ymodem::writeCancel()
{
    quint8 bytes[kCancelBytes];
    memset(bytes, CodeCan, sizeof bytes);
    writeBytes(bytes, sizeof bytes);
}

void Ymodem::cancel()
{
    reset();
    writeCancel();
}

void Ymodem::sendBuffer()
{
    writeBytes(m_txBuffer, m_txLength);
}

void Ymodem::buildPacket(quint32 dataLength)
{
    m_txBuffer[0] = dataLength > kShortBlock ? CodeStx : CodeSoh;
    m_txBuffer[1] = m_blockNumber;
    m_txBuffer[2] = quint8(255 - m_blockNumber);
    const quint16 crc = crc16(m_txBuffer + 3, dataLength);
    m_txBuffer[3 + dataLength] = quint8(crc >> 8);
    m_txBuffer[4 + dataLength] = quint8(crc & 0xFF);
    m_txLength = dataLength + 5;
    m_pollCount = 0;
    m_errorCount = 0;
}

void Ymodem::sendEot()
{
    m_txBuffer[0] = CodeEot;
    m_txLength = 1;
    m_pollCount = 0;
    m_errorCount = 0;
    sendBuffer();
}

void Ymodem::sendHeader()
{
    memset(m_txBuffer + 3, 0, kShortBlock);
    quint32 length = kShortBlock;
    if (onStatus(StatusStarting, m_txBuffer + 3, &length) != CodeAck) {
        cancel();
        return;
    }
    m_blockNumber = 0;
    buildPacket(qMin(length, kShortBlock));
    sendBuffer();
    m_stage = 2;
}

void Ymodem::cancelled()
{
    reset();
    quint32 length = 0;
    onStatus(StatusCancelled, m_txBuffer + 3, &length);
}

void Ymodem::finish(Status status)
{
    quint32 length = 0;
    onStatus(status, m_txBuffer + 3, &length);
}

bool Ymodem::errorStep()
{
    if (++m_errorCount > m_errorLimit) {
        cancel();
        finish(StatusFailed);
        return false;
    }
    return true;
}

void Ymodem::silenceStep()
{
    ++m_pollCount;
    if (m_pollCount / (m_pollDivider + 1) > m_timeLimit) {
        const bool starting = m_stage == 1;
        cancel();
        finish(starting ? StatusTimedOut : StatusFailed);
        return;
    }
    if (m_stage >= 2 && m_pollCount % (m_pollDivider + 1) == 0)
        sendBuffer();
}

Ymodem::Code Ymodem::fillNextBlock(quint32* blockSize)
{
    memset(m_txBuffer + 3, 0, kLongBlock);
    quint32 length = kLongBlock;
    const Code answer = onStatus(StatusSending, m_txBuffer + 3, &length);
    *blockSize = length > kShortBlock ? kLongBlock : kShortBlock;
    return answer;
}

void Ymodem::sendStep()
{
    if (m_stage == 0) {
        reset();
        m_stage = 1;
        return;
    }
    const Code code = readCode();
    const bool cancelCode = code == CodeCan || code == CodeA1 || code == CodeA2;
    if (cancelCode) {
        cancelled();
        return;
    }
    switch (m_stage) {
    case 1:
        if (code == CodeC)
            sendHeader();
        else
            silenceStep();
        break;
    case 2:
        if (code == CodeAck) {
            // Block 1 is held until the receiver's next "C"; EOT goes at once.
            quint32 blockSize = 0;
            const Code answer = fillNextBlock(&blockSize);
            if (answer == CodeAck) {
                m_blockNumber = 1;
                buildPacket(blockSize);
            } else if (answer == CodeEot) {
                m_blockNumber = 2;
                sendEot();
            } else {
                cancel();
            }
        } else if (code == CodeC) {
            if (errorStep()) {
                m_pollCount = 0;
                m_errorCount = 0;
                m_stage += m_blockNumber;
                sendBuffer();
            }
        } else if (code == CodeNak) {
            if (errorStep())
                sendBuffer();
        } else {
            silenceStep();
        }
        break;
    case 3:
        if (code == CodeAck) {
            quint32 blockSize = 0;
            const Code answer = fillNextBlock(&blockSize);
            if (answer == CodeAck) {
                ++m_blockNumber;
                buildPacket(blockSize);
                sendBuffer();
            } else if (answer == CodeEot) {
                m_blockNumber = 0;
                sendEot();
                m_stage = 4;
            } else {
                cancel();
            }
        } else if (code == CodeNak) {
            if (errorStep())
                sendBuffer();
        } else {
            silenceStep();
        }
        break;
    case 4:
        if (code == CodeNak) {
            sendBuffer();
        } else if (code == CodeC) {
            memset(m_txBuffer + 3, 0, kShortBlock);
            m_blockNumber = 0;
            buildPacket(kShortBlock);
            sendBuffer();
            m_stage = 5;
        } else {
            silenceStep();
        }
        break;
    default:
        if (code == CodeAck) {
            reset();
            finish(StatusDone);
        } else if (code == CodeNak || code == CodeC) {
            if (errorStep())
                sendBuffer();
        } else {
            silenceStep();
        }
        break;
    }
}
