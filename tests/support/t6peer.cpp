/*
 * Plays the machine's end of a pseudo-terminal link. Incoming bytes pile up in m_buffer until
 * onBytes can cut out whole frames, which it deciphers and hands to handlePlain. A first byte of
 * CC leads to the cut-file code; anything else is checked, recorded as a command and, with
 * automatic answers on, passed to answer(). Replies go the opposite way through sendReply, which
 * enciphers and frames them.
 */
#include "t6peer.h"

#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace {
QAESEncryption cipher()
{
    return QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
}

// Reads 0 past the end, so a short packet parses as if filled up with zeros; i must not be
// negative.
quint8 at(const QByteArray& bytes, int i)
{
    return i < bytes.size() ? quint8(bytes.at(i)) : 0;
}

// Five header bytes come before the body: type, 0, code and the body length, low byte first. A
// two-byte body for BB 47 gives BB 00 47 02 00 and then the body.
QByteArray reply(quint8 type, quint8 code, const QByteArray& body)
{
    QByteArray plain;
    plain.append(char(type));
    plain.append('\0');
    plain.append(char(code));
    plain.append(char(body.size() & 0xFF));
    plain.append(char(body.size() >> 8));
    plain.append(body);
    return plain;
}
}

T6Peer::T6Peer(QObject* parent)
    : QObject(parent)
{
    connect(&m_pty, &PtyPair::sig_received, this, [this] { onBytes(); });
}

bool T6Peer::open()
{
    // Half a frame left from an earlier session would otherwise be joined to the first bytes of
    // the new one.
    m_buffer.clear();
    return m_pty.open();
}

QString T6Peer::portPath() const
{
    return m_pty.slavePath();
}

PtyPair* T6Peer::pty()
{
    return &m_pty;
}

void T6Peer::unplug()
{
    m_pty.close();
}

void T6Peer::setAutoAnswer(bool on) { m_autoAnswer = on; }
void T6Peer::setAcknowledge(bool on) { m_acknowledge = on; }
void T6Peer::setAckResult(quint8 result) { m_ackResult = result; }
void T6Peer::setSettingResult(quint8 code, quint8 result) { m_settingResults[code] = result; }
void T6Peer::setSerialNumber(const QByteArray& sn) { m_serialNumber = sn; }
void T6Peer::setFirmwareVersion(const QByteArray& version) { m_firmwareVersion = version; }
void T6Peer::setBladeCode(const QByteArray& code) { m_bladeCode = code.left(4); }
void T6Peer::setUpgradeReady(bool on) { m_upgradeReady = on; }
void T6Peer::setFrameReading(bool on) { m_frameReading = on; }
void T6Peer::setPaperIn(bool on) { m_paperIn = on; }
bool T6Peer::paperIn() const { return m_paperIn; }
bool T6Peer::paused() const { return m_paused; }

void T6Peer::loadPaper()
{
    m_paperIn = true;
    sendReply(reply(0xAA, 0x7C, QByteArray::fromHex("000001")));
    sendReply(reply(0xAA, 0x60, QByteArray::fromHex("000001")));
}

// The length field counts the ciphertext alone. A 7-byte reply is padded to 16 bytes, so the frame
// is 5A A5 10 00, those 16 bytes and CR LF: 22 in all.
QByteArray T6Peer::frameFor(const QByteArray& plain)
{
    const QByteArray cipherText = cipher().encode(plain, KLKeySettings::t6FrameKey());
    QByteArray frame = QByteArray::fromHex("5AA5");
    frame.append(char(cipherText.size() & 0xFF));
    frame.append(char(cipherText.size() >> 8));
    frame.append(cipherText);
    frame.append("\r\n");
    return frame;
}

// Hashes the block with the key appended, then adds up each 16-byte half of the digest modulo 256,
// which gives one check byte per half.
QByteArray T6Peer::checkFor(const QByteArray& commandBlock)
{
    const QByteArray digest =
        QCryptographicHash::hash(commandBlock + KLKeySettings::t6FrameKey(), QCryptographicHash::Sha256);
    int first = 0;
    int second = 0;
    for (int i = 0; i < 16; ++i) {
        first += quint8(digest.at(i));
        second += quint8(digest.at(16 + i));
    }
    QByteArray check;
    check.append(char(first & 0xFF));
    check.append(char(second & 0xFF));
    return check;
}

void T6Peer::sendReply(const QByteArray& plain)
{
    m_pty.write(frameFor(plain));
}

void T6Peer::sendRaw(const QByteArray& bytes)
{
    m_pty.write(bytes);
}

void T6Peer::acknowledgeLast()
{
    if (m_fileIndices.isEmpty())
        return;
    QByteArray ack = reply(0xCC, 0x30, QByteArray(1, '\0') + char(m_ackResult));
    ack[1] = char(m_fileIndices.last());   // the acknowledged packet
    sendReply(ack);
}

void T6Peer::onBytes()
{
    if (!m_frameReading)
        return;
    m_buffer.append(m_pty.takeReceived());
    for (;;) {
        const int sync = m_buffer.indexOf(QByteArray::fromHex("5AA5"));
        if (sync < 0) {
            // a frame's first sync byte may end this read, its second start the next
            m_buffer = m_buffer.endsWith(char(0x5A)) ? QByteArray(1, char(0x5A)) : QByteArray();
            return;
        }
        m_buffer.remove(0, sync);
        if (m_buffer.size() < 4)
            return;
        // Low byte first, so 10 00 is 16. The 6 added below covers the sync bytes, this length
        // field and the closing CR LF.
        const int length = at(m_buffer, 2) + 256 * at(m_buffer, 3);
        if (m_buffer.size() < length + 6)
            return;
        const QByteArray frame = m_buffer.left(length + 6);
        m_buffer.remove(0, length + 6);
        // Kept before the ending is checked: a frame with a wrong ending still counts for
        // waitForFrames but is not deciphered.
        m_frames << frame;
        if (!frame.endsWith("\r\n"))
            continue;
        const QByteArray plain = cipher().decode(frame.mid(4, length), KLKeySettings::t6FrameKey());
        m_plaintexts << plain;
        handlePlain(plain);
        emit sig_frameReceived(plain);
    }
}

void T6Peer::handlePlain(const QByteArray& plain)
{
    const QByteArray unpadded = QAESEncryption::RemovePadding(plain);
    if (at(unpadded, 0) == 0xCC) {
        handleFilePacket(unpadded);
        return;
    }
    // Command block: 5 bytes, the arguments its length field names (two
    // commands name arguments they do not carry), then 2 check bytes.
    const QByteArray block = unpadded.left(unpadded.size() - 2);
    // A failed check is only counted; the command is still recorded and answered.
    if (block.size() < 5 || checkFor(block) != unpadded.right(2))
        ++m_badChecks;
    m_commands << block;
    if (m_autoAnswer)
        answer(block);
}

void T6Peer::answer(const QByteArray& command)
{
    const quint8 type = at(command, 0);
    const quint8 code = at(command, 2);
    if (type == 0xBB) {
        if (code == 0x63) {
            // one command pauses and continues; the machine reports which
            m_paused = !m_paused;
            sendReply(reply(0xAA, m_paused ? 0x63 : 0x64, QByteArray(1, '\0')));
            return;
        }
        if (code == 0x79 || code == 0x53)
            return;   // not answered by the machine
        if (code == 0x66 || code == 0x6A)
            m_paperIn = false;   // ejected
        sendReply(reply(0xBB, code, QByteArray(1, '\0') + char(m_settingResults.value(code, 0))));
        // The bare byte goes out unframed, 20 ms after the reply. With this as its context, the
        // timer is dropped if the peer is destroyed first.
        if (code == 0x47 && m_upgradeReady)
            QTimer::singleShot(20, this, [this] { sendRaw("C"); });
        return;
    }
    switch (code) {
    case 0x79:
        sendReply(reply(0xAA, code, QByteArray(2, '\0') + m_serialNumber.leftJustified(15, '\0', true)));
        break;
    case 0x7A:
        // The version field is six bytes wide: "V1.2.3" fills it exactly, a shorter text is padded
        // with zero bytes and a longer one is cut.
        sendReply(reply(0xAA, code, QByteArray(2, '\0') + m_firmwareVersion.leftJustified(6, '\0', true)));
        break;
    case 0x20:
        sendReply(reply(0xAA, code, QByteArray(1, '\0')));
        break;
    case 0x39:
        sendReply(reply(0xAA, code, QByteArray::fromHex(m_paperIn ? "000001" : "000002")));
        break;
    case 0x46:
        sendReply(reply(0xAA, code, QByteArray::fromHex("000001")));
        break;
    case 0x53:
        sendReply(reply(0xAA, code, QByteArray::fromHex("0000") + m_bladeCode.leftJustified(4, '\0')));
        break;
    case 0x56:
        sendReply(reply(0xAA, code, QByteArray::fromHex("0000012C")));
        break;
    default:
        break;   // the status poll and the rest go unanswered
    }
}

void T6Peer::handleFilePacket(const QByteArray& packet)
{
    const quint8 index = at(packet, 1);
    quint8 sum = 0;
    // The last byte holds the sum of those before it, modulo 256. A mismatch is counted, but the
    // packet is still used.
    for (int i = 0; i + 1 < packet.size(); ++i)
        sum = quint8(sum + quint8(packet.at(i)));
    if (packet.isEmpty() || sum != quint8(packet.back()))
        ++m_badSums;
    // Index 1 opens a file and resets what the previous one left. Other indices append data, 0
    // included, which then also closes the file.
    if (index == 1) {
        m_cutFileSize = quint32(at(packet, 5)) | quint32(at(packet, 6)) << 8 | quint32(at(packet, 7)) << 16
                        | quint32(at(packet, 8)) << 24;
        // Nine bytes precede the name and the sum byte follows it, so a 15-byte packet holds a
        // 5-byte name.
        m_cutFileName = QString::fromUtf8(packet.mid(9, packet.size() - 10));
        m_cutFile.clear();
        m_cutFileComplete = false;
    } else {
        const int length = at(packet, 3) + 256 * at(packet, 4);
        m_cutFile.append(packet.mid(5, length));
    }
    // Must come before the acknowledgement, which takes its index from the end of this list.
    m_fileIndices << index;
    if (m_acknowledge)
        acknowledgeLast();
    if (index == 0) {
        m_cutFileComplete = true;
        emit sig_cutFileReceived();
    }
}

QList<QByteArray> T6Peer::frames() const { return m_frames; }
QList<QByteArray> T6Peer::plaintexts() const { return m_plaintexts; }
QList<QByteArray> T6Peer::commands() const { return m_commands; }
int T6Peer::badChecks() const { return m_badChecks; }
QString T6Peer::cutFileName() const { return m_cutFileName; }
quint32 T6Peer::cutFileSize() const { return m_cutFileSize; }
QByteArray T6Peer::cutFile() const { return m_cutFile; }
bool T6Peer::cutFileComplete() const { return m_cutFileComplete; }
int T6Peer::badSums() const { return m_badSums; }
QList<int> T6Peer::fileIndices() const { return m_fileIndices; }

// Here count is the total since the last clear(), not the number still to come. Events are
// processed while waiting so that arriving bytes can be handled.
bool T6Peer::waitForFrames(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_frames.size() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Resets the records only. Behaviour settings, paper and pause state stay, and so does m_buffer,
// so a frame half received now is completed and counted later.
void T6Peer::clear()
{
    m_frames.clear();
    m_plaintexts.clear();
    m_commands.clear();
    m_badChecks = 0;
    m_cutFileName.clear();
    m_cutFileSize = 0;
    m_cutFile.clear();
    m_cutFileComplete = false;
    m_badSums = 0;
    m_fileIndices.clear();
}
