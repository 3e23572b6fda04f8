#include "asciipeer.h"

#include "klkeysettings.h"
#include "strutil.h"
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

namespace {

// Words the program sends without arguments, longest first so that "SSSGETSN;"
// wins over "SSSGETSN".
const QList<QByteArray>& plainWords()
{
    static const QList<QByteArray> words = [] {
        QList<QByteArray> list = {
            "SSSGETSN;", "SSSGETSN", "SSSGETVER;", "SSSGETVER", "SSSGETBLUEMAC;", "SSSGETBLUEMAC",
            "SSSGETBLUEVER", "SSSUPLOAD;", "SSSUSBCLRALLBUF", "SSSAJTKNFTIP;", "SSSGETALL;",
            "SSSLSHRUN;", "SSSLSHPASBTNPRS", "SSSLSHPASBTNRPCPEN", "SSSLSHPASBTNRPCSCOR",
            "SSSLSHPASBTNRPCCUT", "SSSLSHIOBTNPRS", "SSSLSHIOBTNUPL", "SSSLSHIOBTNMAKFNS",
            "SSSCUTGTORPCPOS", "SSSGETXYMRKZEROPOSOFT;", "SSSGETALARMIFO;", "SSSGETLCDSHOIFO;",
            "SSSPAUSE",
        };
        std::stable_sort(list.begin(), list.end(),
                         [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
        return list;
    }();
    return words;
}

// Words followed by arguments up to ";".
const QList<QByteArray>& argumentWords()
{
    static const QList<QByteArray> words = {"SSSSTART:", "SSSDDD", "SP"};
    return words;
}

// A small generator of our own, so a seed gives the same faults everywhere.
quint32 nextRandom(quint32* state, quint32 bound)
{
    *state ^= *state << 13;
    *state ^= *state >> 17;
    *state ^= *state << 5;
    return bound ? *state % bound : 0;
}

const QByteArray kCancelUpgrade = QByteArray::fromHex("1f1116");
const QByteArray kLangStart = QByteArray::fromHex("1f1414");
const int kCheckSize = 4;                    // StrUtil::calcCRC32
const int kPacketHead = 4 + 4 + 4 + kCheckSize + 4;
const quint32 kLangChunk = 16384;

QByteArray derivedKey(quint8 selector, const QByteArray& random)
{
    const QByteArray secret = KLKeySettings::secretTable().value(selector).toLatin1();
    QByteArray key(secret.size(), '\0');
    for (int i = 0; i < secret.size(); ++i)
        key[i] = char(secret.at(i) ^ random.at(i % 4));
    return key;
}

QByteArray scramble(const QByteArray& data, const QByteArray& key)
{
    if (key.isEmpty())
        return data;
    QByteArray out(data.size(), '\0');
    for (int i = 0; i < data.size(); ++i)
        out[i] = char(data.at(i) ^ key.at(i % key.size()));
    return out;
}

}

AsciiPeer::AsciiPeer(Family family, QObject* parent)
    : QObject(parent)
    , m_family(family)
{
    if (family == T8) {
        m_serialNumber = "KLT8000000000001";
        m_firmwareText = "T8_V3.1.0b";
    }
    connect(&m_pty, &PtyPair::sig_received, this, [this] { onBytes(); });
    m_pOutTimer = new QTimer(this);
    m_pOutTimer->setInterval(1);
    connect(m_pOutTimer, &QTimer::timeout, this, &AsciiPeer::flushOut);
}

bool AsciiPeer::open()
{
    ++m_generation;
    m_buffer.clear();
    m_out.clear();
    m_pOutTimer->stop();
    m_inLang = false;
    return m_pty.open();
}

QString AsciiPeer::portPath() const
{
    return m_pty.slavePath();
}

PtyPair* AsciiPeer::pty()
{
    return &m_pty;
}

void AsciiPeer::unplug()
{
    m_out.clear();
    m_pOutTimer->stop();
    m_pty.close();
}

void AsciiPeer::setAutoAnswer(bool on) { m_autoAnswer = on; }
void AsciiPeer::setPacketReplies(const QList<QByteArray>& replies) { m_packetReplies = replies; }
void AsciiPeer::setAcknowledge(bool on) { m_acknowledge = on; }
void AsciiPeer::setSerialNumber(const QByteArray& sn) { m_serialNumber = sn; }
void AsciiPeer::setFirmwareText(const QByteArray& text) { m_firmwareText = text; }
void AsciiPeer::setBlueVersionText(const QByteArray& text) { m_blueVersionText = text; }
void AsciiPeer::setBlueMac(const QByteArray& hex) { m_blueMac = hex; }
void AsciiPeer::setLcdText(const QByteArray& text) { m_lcdText = text; }
void AsciiPeer::setMarkZeroOffsetText(const QByteArray& text) { m_markZeroOffsetText = text; }
void AsciiPeer::setAlarmText(const QByteArray& text) { m_alarmText = text; }
void AsciiPeer::setPaperResult(const QByteArray& word) { m_paperResult = word; }
void AsciiPeer::setStartOnCheck(bool on) { m_startOnCheck = on; }
void AsciiPeer::setScanOffset(const QPointF& offset) { m_scanOffset = offset; }
void AsciiPeer::setScanFails(bool on) { m_scanFails = on; }
void AsciiPeer::setLangAcknowledge(bool on) { m_langAcknowledge = on; }
void AsciiPeer::setLangStatus(const QByteArray& reply) { m_langStatus = reply; }

void AsciiPeer::setFaults(const Faults& faults)
{
    m_faults = faults;
    m_random = faults.seed ? faults.seed : 1;
    m_refusedInRow = 0;
}

void AsciiPeer::dropAfterPackets(int count, const QByteArray& partial)
{
    m_dropAfter = count;
    m_dropPartial = partial;
}

void AsciiPeer::send(const QByteArray& bytes)
{
    // Short writes go at once; a long run would fill the line while the
    // program, on this thread, cannot read it.
    if (m_out.isEmpty() && bytes.size() <= 1024) {
        m_pty.write(bytes);
        return;
    }
    m_out.append(bytes);
    flushOut();
}

void AsciiPeer::flushOut()
{
    const qint64 written = m_pty.writeSome(m_out.left(4096));
    if (written < 0)
        m_out.clear();
    else
        m_out.remove(0, int(written));
    if (m_out.isEmpty())
        m_pOutTimer->stop();
    else if (!m_pOutTimer->isActive())
        m_pOutTimer->start();
}

QByteArray AsciiPeer::digitNoise(quint32* state, const QByteArray& code)
{
    QByteArray frame = code;
    const int extra = 1 + int(nextRandom(state, 5));
    for (int i = 0; i < extra; ++i) {
        const char digit = char('0' + nextRandom(state, 10));
        if (nextRandom(state, 2))
            frame.prepend(digit);
        else
            frame.append(digit);
    }
    if (frame.size() == 4)   // could be a status word itself
        frame.append('7');
    return frame + ';';
}

void AsciiPeer::sendRate(int percent)
{
    send("SSSRATE:" + QByteArray::number(percent) + ';');
}

void AsciiPeer::sendPaperError(const QByteArray& word)
{
    send("SSSPAPERERR:" + word + ';');
}

void AsciiPeer::sendScanResult(const QVector<QPointF>& marks)
{
    static const char* const labels[] = {
        "P0-X0Y0-X=", "P0-Y0X0-Y=", "P1-X1Y0-X=", "P1-Y0X1-Y=",
        "P2-X0Y1-X=", "P2-Y1X0-Y=", "P3-X1Y1-X=", "P3-Y1X1-Y=",
    };
    QByteArray reply = "SCNGRPPST:";
    for (int i = 0; i < 8 && i / 2 < marks.size(); ++i) {
        const QPointF& p = marks.at(i / 2);
        if (i > 0)
            reply += ',';
        reply += labels[i] + QByteArray::number(i % 2 == 0 ? p.x() : p.y());
    }
    send(reply + ';');
}

QByteArray AsciiPeer::packetFor(const QByteArray& text)
{
    const quint8 selector = quint8(QRandomGenerator::global()->bounded(16));
    QByteArray random(4, '\0');
    for (int i = 0; i < 4; ++i)
        random[i] = char(QRandomGenerator::global()->bounded(256));
    const QByteArray key = derivedKey(selector, random);
    QByteArray selectorField(4, '\0');
    selectorField[0] = char(selector);
    const QByteArray head = QByteArrayLiteral("KALV") + selectorField + random;
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(quint32(text.size()), length.data());
    return head + StrUtil::calcCRC32(head + key) + length + scramble(text, key);
}

QList<QByteArray> AsciiPeer::commands() const { return m_commands; }
QList<QByteArray> AsciiPeer::packets() const { return m_packets; }
QList<QByteArray> AsciiPeer::acceptedPackets() const { return m_acceptedPackets; }
int AsciiPeer::badPackets() const { return m_badPackets; }
int AsciiPeer::strayBytes() const { return m_strayBytes; }

bool AsciiPeer::waitForCommands(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return m_commands.size() >= count; }, timeoutMs);
}

bool AsciiPeer::waitForPackets(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return m_packets.size() >= count; }, timeoutMs);
}

void AsciiPeer::clear()
{
    m_commands.clear();
    m_packets.clear();
    m_acceptedPackets.clear();
    m_badPackets = 0;
    m_strayBytes = 0;
}

quint32 AsciiPeer::langSize() const { return m_langSize; }
QByteArray AsciiPeer::langHeader() const { return m_langHeader; }
QList<QByteArray> AsciiPeer::langChunks() const { return m_langChunks; }
QByteArray AsciiPeer::langPack() const { return m_langPack; }
bool AsciiPeer::langComplete() const { return m_langComplete; }

void AsciiPeer::onBytes()
{
    m_buffer.append(m_pty.takeReceived());
    while (!m_buffer.isEmpty() && takeOne()) {
    }
}

bool AsciiPeer::takeOne()
{
    // Language chunks carry the length field 00 40 00 00, cut packets a selector below 16.
    if (m_inLang && m_buffer.startsWith("KALV")) {
        if (m_buffer.size() < 8)
            return false;
        if (m_buffer.mid(4, 4) == QByteArray::fromHex("00400000"))
            return takeLangChunk();
    }
    if (m_buffer.startsWith(char(0x1f))) {
        if (m_buffer.size() < 3)
            return false;
        if (m_buffer.startsWith(kCancelUpgrade)) {
            m_buffer.remove(0, 3);
            m_commands.append(kCancelUpgrade);
            emit sig_command(kCancelUpgrade);
            return true;
        }
        if (m_buffer.startsWith(kLangStart)) {
            if (m_buffer.size() < 7)
                return false;
            m_langHeader = m_buffer.left(7);
            m_buffer.remove(0, 7);
            m_langSize = qFromLittleEndian<quint32>(m_langHeader.constData() + 3);
            m_langReceived = 0;
            m_langChunks.clear();
            m_langPack.clear();
            m_langComplete = false;
            m_inLang = true;
            m_commands.append(m_langHeader);
            emit sig_command(m_langHeader);
            if (m_langSize == 0) {
                m_inLang = false;
                m_langComplete = true;
                emit sig_langComplete();
                if (!m_langStatus.isEmpty())
                    send(m_langStatus);
            }
            return true;
        }
    }
    if (m_buffer.startsWith("KALV"))
        return takePacket();
    for (const QByteArray& word : plainWords()) {
        if (m_buffer.startsWith(word)) {
            m_buffer.remove(0, word.size());
            m_commands.append(word);
            emit sig_command(word);
            if (m_autoAnswer)
                answer(word);
            return true;
        }
    }
    for (const QByteArray& word : argumentWords()) {
        if (m_buffer.startsWith(word)) {
            const int end = m_buffer.indexOf(';');
            if (end < 0)
                return false;
            const QByteArray command = m_buffer.left(end + 1);
            m_buffer.remove(0, end + 1);
            m_commands.append(command);
            emit sig_command(command);
            if (m_autoAnswer)
                answer(command);
            return true;
        }
    }
    // The start of something known: wait for the rest.
    auto isStartOf = [this](const QByteArray& word) { return word.startsWith(m_buffer); };
    if (std::any_of(plainWords().begin(), plainWords().end(), isStartOf)
        || std::any_of(argumentWords().begin(), argumentWords().end(), isStartOf)
        || QByteArray("KALV").startsWith(m_buffer) || m_buffer == QByteArray(1, char(0x1f)))
        return false;
    m_buffer.remove(0, 1);
    ++m_strayBytes;
    return true;
}

bool AsciiPeer::takeLangChunk()
{
    const quint32 dataSize = qMin(kLangChunk, m_langSize - m_langReceived);
    const int total = 8 + int(dataSize);
    if (m_buffer.size() < total)
        return false;
    const QByteArray chunk = m_buffer.left(total);
    m_buffer.remove(0, total);
    m_langChunks.append(chunk);
    m_langPack.append(chunk.mid(8));
    m_langReceived += dataSize;
    if (m_langReceived >= m_langSize) {
        m_inLang = false;
        m_langComplete = true;
        emit sig_langComplete();
        if (m_langAcknowledge) {
            send("0100;");
            if (!m_langStatus.isEmpty())
                send(m_langStatus);
        }
    } else if (m_langAcknowledge) {
        send("0100;");
    }
    return true;
}

bool AsciiPeer::takePacket()
{
    if (m_buffer.size() < kPacketHead)
        return false;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + kPacketHead - 4);
    if (length > 1024 * 1024) {
        m_buffer.remove(0, 1);
        ++m_strayBytes;
        return true;
    }
    const int total = kPacketHead + int(length);
    if (m_buffer.size() < total)
        return false;
    const QByteArray packet = m_buffer.left(total);
    m_buffer.remove(0, total);
    const quint8 selector = quint8(packet.at(4));
    const QByteArray random = packet.mid(8, 4);
    const QByteArray key = derivedKey(selector, random);
    if (StrUtil::calcCRC32(packet.left(12) + key) != packet.mid(12, kCheckSize))
        ++m_badPackets;
    const QByteArray data = scramble(packet.mid(kPacketHead), key);
    m_packets.append(data);
    emit sig_packet(data);
    answerPacket(data);
    return true;
}


void AsciiPeer::answerPacket(const QByteArray& data)
{
    if (m_dropAfter > 0 && --m_dropAfter == 0) {
        m_dropAfter = -1;
        send(m_dropPartial);
        const int generation = m_generation;
        QTimer::singleShot(30, this, [this, generation] {
            if (generation == m_generation)
                unplug();
        });
        return;
    }
    QByteArray reply;
    if (!m_packetReplies.isEmpty()) {
        reply = m_packetReplies.takeFirst();
    } else if (m_refusedInRow < 2 && int(nextRandom(&m_random, 100)) < m_faults.refusePercent) {
        reply = "0800;";
    } else if (m_acknowledge) {
        reply = "0100;";
    }
    if (reply == "0100;") {
        m_acceptedPackets.append(data);
        m_refusedInRow = 0;
    } else if (reply == "0800;") {
        ++m_refusedInRow;
    }
    if (!reply.isEmpty())
        deliver(reply);
}

void AsciiPeer::deliver(const QByteArray& answer)
{
    QByteArray reply = answer;
    // No draw for a fault that is off: a seed keeps giving the same other faults.
    if (m_faults.noisePercent > 0 && int(nextRandom(&m_random, 100)) < m_faults.noisePercent) {
        static const char* const codes[] = {"0100", "0800", ""};
        reply.prepend(digitNoise(&m_random, codes[nextRandom(&m_random, 3)]));
    }
    if (m_faults.nulPercent > 0 && int(nextRandom(&m_random, 100)) < m_faults.nulPercent)
        reply.prepend('\0');
    int delay = 0;
    if (int(nextRandom(&m_random, 100)) < m_faults.delayPercent)
        delay = 1 + int(nextRandom(&m_random, quint32(qMax(1, m_faults.maxDelayMs))));
    if (reply.size() > 1 && int(nextRandom(&m_random, 100)) < m_faults.splitPercent) {
        const int cut = 1 + int(nextRandom(&m_random, quint32(reply.size() - 1)));
        sendLater(reply.left(cut), delay);
        sendLater(reply.mid(cut), delay + 2 + int(nextRandom(&m_random, 4)));
        return;
    }
    sendLater(reply, delay);
}

void AsciiPeer::sendLater(const QByteArray& bytes, int delayMs)
{
    if (delayMs <= 0) {
        send(bytes);
        return;
    }
    const int generation = m_generation;
    QTimer::singleShot(delayMs, this, [this, bytes, generation] {
        if (generation == m_generation)
            send(bytes);
    });
}

void AsciiPeer::answer(const QByteArray& command)
{
    const bool t7 = m_family == T7;
    if (command.startsWith("SSSGETSN")) {
        send("SSSGETSN:" + m_serialNumber + ';');
    } else if (command.startsWith("SSSGETVER")) {
        send("SSSGETVER:" + m_firmwareText + ';');
    } else if (command == "SSSGETBLUEVER") {
        send("SSSGETBLUEVER:" + m_blueVersionText + ';');
    } else if (command.startsWith("SSSGETBLUEMAC")) {
        send("SSSGETBLUEMAC:" + m_blueMac + ';');
    } else if (command == "SSSGETALARMIFO;") {
        send("Num04.AlarmInfo:" + m_alarmText + ';');
    } else if (command.startsWith("SSSSTART:")) {
        send("SSSPAPERERR:" + m_paperResult + ';');
        if (t7 && m_paperResult == "OK" && m_startOnCheck)
            send("SSSSTART;");
    } else if (t7 && command == "SSSGETLCDSHOIFO;") {
        send("LCD:" + m_lcdText + ';');
    } else if (t7 && command == "SSSGETXYMRKZEROPOSOFT;") {
        send(m_markZeroOffsetText + ';');
    } else if (t7 && command.startsWith("SSSDDDMAKSTRXYWL:")) {
        answerScan(command);
    } else if (t7 && command == "SSSUPLOAD;") {
        send("SSSUPLOADFINISH;");
    }
}

void AsciiPeer::answerScan(const QByteArray& command)
{
    if (m_scanFails) {
        sendPaperError("Scan_Mrk_Err");
        return;
    }
    QByteArray args = command.mid(int(qstrlen("SSSDDDMAKSTRXYWL:")));
    args.chop(1);
    const QList<QByteArray> v = args.split(',');
    if (v.size() != 4)
        return;
    const double x = v.at(0).toDouble(), y = v.at(1).toDouble();
    const double w = v.at(2).toDouble(), l = v.at(3).toDouble();
    const QPointF d = m_scanOffset;
    sendScanResult({QPointF(x, y) + d, QPointF(x + w, y) + d, QPointF(x, y + l) + d, QPointF(x + w, y + l) + d});
}
