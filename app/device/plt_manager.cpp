#include "plt_manager.h"

#include "asciiprotocol.h"
#include "asciireplyreader.h"
#include "common.h"
#include "devicemanager.h"
#include "pltdataparse.h"
#include "logcategories.h"
#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace {

const QString kTag = QStringLiteral("KALV");
const QString kPauseWord = QStringLiteral("SSSPAUSE");
// Replies are short: a run this long without ";" cannot be one.
constexpr int kMaxReply = AsciiReplyReader::kMaxReply;

// English texts of the keys, used when no catalogue translates them.
const QMap<QString, QString>& englishTexts()
{
    static const QMap<QString, QString> texts = {
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_CutFailed")),
         QStringLiteral("Cutting failed. Please try again.")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_MatLengthError")),
         QStringLiteral("The mat size is unsuitable. Please replace it with a %1 mat.")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_inch")), QStringLiteral("Inch")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_cm")), QStringLiteral("cm")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_XaxisError")),
         QStringLiteral("X-axis motor error")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_YaxisError")),
         QStringLiteral("Y-axis motor error")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_centerError")),
         QStringLiteral("The material center cannot be detected.")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_leftRightError")),
         QStringLiteral("The material left or right cannot be detected.")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_XthanError")),
         QStringLiteral("The machine is malfunctioning and cannot operate normally. Please contact customer "
                        "service. (Error: Positive blade X-axis has exceeds the limit.)")},
        {QLatin1String(QT_TRANSLATE_NOOP("PLT_Manager", "cut_otherError")), QStringLiteral("Unknown error")},
    };
    return texts;
}

// Word of a TYPE_COMMAND, sent as it stands; empty for values above 5.
QByteArray commandWord(int type)
{
    switch (type) {
    case CMD_GET_SN: return "SSSGETSN";
    case CMD_GET_VERSION: return "SSSGETVER";
    case CMD_GET_BLUE_MAC: return "SSSGETBLUEMAC";
    case CMD_PAPER_EJECT: return "SSSUPLOAD;";
    case CMD_CLEAR_USB_BUFFER: return "SSSUSBCLRALLBUF";
    case CMD_ALIGN_BLADE: return "SSSAJTKNFTIP;";
    default: return QByteArray();
    }
}

}

PLT_Manager* PLT_Manager::instance(QObject* parent)
{
    Q_UNUSED(parent)
    static PLT_Manager manager;
    return &manager;
}

PLT_Manager::PLT_Manager(QObject* parent)
    : QObject(parent)
    , m_pReplyTimer(new QTimer(this))
{
    m_pReplyTimer->setInterval(3000);
    Kalvo::DeviceManager* device = Kalvo::DeviceManager::instance();
    connect(device, &Kalvo::KLDeviceManagerBase::sig_readData, this, &PLT_Manager::slot_readData);
    connect(this, &PLT_Manager::sig_sendData, device, [device](const QByteArray& bytes) { device->sendData(bytes, false); });
    connect(device, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this,
            [this](Kalvo::KL_DEVICE_DATA, bool connected, bool, bool, bool) { onLinkStateChanged(connected); });
    connect(m_pReplyTimer, &QTimer::timeout, this, &PLT_Manager::onReplyTimeout);
}

PLT_Manager::~PLT_Manager()
{
    if (m_pParseThread) {
        m_pParseThread->quit();
        m_pParseThread->wait();
    }
}

QString PLT_Manager::text(const char* key)
{
    const QString translated = QCoreApplication::translate("PLT_Manager", key);
    if (translated != QLatin1String(key))
        return translated;
    return englishTexts().value(translated, translated);
}

void PLT_Manager::setTimings(int replyTimeoutMs, int graceMs)
{
    m_pReplyTimer->setInterval(replyTimeoutMs);
    m_graceMs = graceMs;
    if (m_pGraceTimer)
        m_pGraceTimer->setInterval(graceMs);
}

bool PLT_Manager::isReplyTimerActive() const
{
    return m_pReplyTimer->isActive();
}

bool PLT_Manager::isGraceTimerActive() const
{
    return m_pGraceTimer && m_pGraceTimer->isActive();
}

void PLT_Manager::setSP(int value)
{
    qCInfo(lcDevice) << "pressure" << value;
    emit sig_sendData(QStringLiteral("SP%1;").arg(value).toLatin1());
}

void PLT_Manager::setCutCount(int count)
{
    qCInfo(lcDevice) << "command count" << count;
    emit sig_sendData(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(count).toLatin1());
}

void PLT_Manager::checkedPlate(float width, float length)
{
    qCInfo(lcDevice) << "mat check, width" << width << "length" << length;
    // Every calibration job opens with the mat check: a fresh job may send again.
    m_running = true;
    m_jobUnderWay = false;
    m_sendCount = 1;
    m_currentPacket.clear();
    m_plate = STRUCT_BASE_PLATE_DATA();
    for (const STRUCT_BASE_PLATE_DATA& plate : Common::Instance()->getSBasePlateData()) {
        if (plate.plateType == QLatin1String("General")) {
            m_plate = plate;
            break;
        }
    }
    const qint64 l = qint64(std::ceil(double(length)));
    const qint64 w = qint64(std::ceil(double(width)));
    emit sig_sendData(QStringLiteral("SSSSTART:%1,%2;").arg(l).arg(w).toLatin1());
}

void PLT_Manager::execCommand(TYPE_COMMAND type)
{
    qCInfo(lcDevice) << "command" << int(type);
    emit sig_sendData(commandWord(type));
}

void PLT_Manager::requestAlarmInfo()
{
    qCInfo(lcDevice) << "asking for the alarm record";
    emit sig_sendData(QByteArrayLiteral("SSSGETALARMIFO;"));
}

void PLT_Manager::sendData(const QByteArray& bytes)
{
    m_currentPacket = bytes;
    m_jobUnderWay = true;
    emit sig_sendData(bytes);
}

QList<QByteArray> PLT_Manager::splitPackets(const QString& tag, const QString& text)
{
    return Common::Instance()->getPltData(tag, text);
}

QByteArray PLT_Manager::buildProtectedPacket(const QString& tag, const QString& data)
{
    return Common::buildProtectedPacket(tag.toLatin1(), data.toLatin1(), Common::Instance()->getSecrets());
}

void PLT_Manager::pause(bool resume)
{
    if (!resume) {
        qCInfo(lcDevice) << "pausing the machine";
        const QByteArray packet = buildProtectedPacket(kTag, kPauseWord);
        emit sig_pauseChanged(false, m_bDefault);
        m_pausePacket = packet;
        if (!m_running || packet.isEmpty())
            return;
        if (!m_packets.isEmpty()) {
            m_packets.prepend(packet);
        } else {
            emit sig_sendData(packet);
            m_running = false;
            m_pReplyTimer->start();
        }
        return;
    }
    qCInfo(lcDevice) << "resuming the machine";
    const QByteArray packet = buildProtectedPacket(kTag, kPauseWord);
    if (m_running || packet.isEmpty())
        return;
    emit sig_sendData(packet);
    m_running = true;
    m_pReplyTimer->start();
}

void PLT_Manager::clearJob()
{
    m_jobUnderWay = false;
    m_packets.clear();
    m_penTexts.clear();
    m_passCounts.clear();
    m_cutText.clear();
    m_replyBuffer.clear();
}

void PLT_Manager::startPLTJob(const QMap<QString, QList<QString>>& penPathData, const QString& cutPathData,
                              const MATER_INFO& info, const STRUCT_BASE_PLATE_DATA& plate, int pressure)
{
    m_plate = plate;
    m_pressure = pressure;
    qRegisterMetaType<QMap<QString, QList<QString>>>("QMap<QString,QList<QString>>");
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<MATER_INFO>("MATER_INFO");

    auto* worker = new PLTDataParse;
    auto* thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &PLT_Manager::sig_parsePLTData, worker, &PLTDataParse::slot_parsePLTData);
    connect(worker, &PLTDataParse::sig_PLTData, this,
            [this, thread](QList<QString> pen, QString cut, int count, QList<int> counts) {
                slot_PLTData(pen, cut, count, counts);
                thread->quit();
                thread->wait();
                if (m_pParseThread == thread)
                    m_pParseThread = nullptr;
                thread->deleteLater();
            });
    m_pParseThread = thread;
    thread->start();
    emit sig_parsePLTData(penPathData, cutPathData, info);
}

void PLT_Manager::slot_PLTData(QList<QString> penPLTDataList, QString cutPathPLTData, int pointCount,
                               QList<int> pathPTCountList)
{
    m_penTexts = penPLTDataList;
    m_cutText = cutPathPLTData;
    m_jobPointCount = pointCount;
    m_passCounts = pathPTCountList;
    m_progressBase = 0;
    m_progress = 0;
    m_running = true;
    m_sendCount = 1;
    m_currentPacket.clear();
    startPass(true);
    m_jobTotal = m_jobPointCount;
    emit sig_start(m_jobTotal, m_bDefault);
}

void PLT_Manager::slot_cutNext(int pressureValue)
{
    m_pressure = pressureValue;
    // The pass just finished leaves the lists.
    if (m_cutPass == 0 && !m_penTexts.isEmpty()) {
        m_penTexts.removeFirst();
        if (!m_passCounts.isEmpty())
            m_passCounts.removeFirst();
    }
    startPass(false);
}

void PLT_Manager::startPass(bool skipEmpty)
{
    setCutCount(m_passCounts.isEmpty() ? 0 : m_passCounts.first());
    QString passText;
    if (!m_penTexts.isEmpty()) {
        passText = m_penTexts.first();
        m_cutPass = 0;
    } else {
        passText = m_cutText;
        m_cutPass = 1;
    }
    if (skipEmpty && passText.isEmpty())
        return;
    setSP(m_pressure);
    if (m_cutPass)
        execCommand(CMD_ALIGN_BLADE);
    m_packets = splitPackets(kTag, QStringLiteral("IN;") + passText + QStringLiteral("!PG;"));
    if (m_packets.isEmpty())
        return;
    m_sendCount = 1;
    m_currentPacket = m_packets.takeFirst();
    m_jobUnderWay = true;
    emit sig_sendData(m_currentPacket);
}

void PLT_Manager::slot_readData(QByteArray byte)
{
    Common* common = Common::Instance();
    if (!common->getCalibrate() || !common->currentMachineIsT8())
        return;
    qCInfo(lcDevice) << "machine reply:" << byte;

    // A reply may come in pieces; the pieces are joined until one ends with ";".
    // Decoded whole: a NUL of line noise must not cut off what follows it.
    m_replyBuffer += QString::fromUtf8(byte.constData(), byte.size());
    if (!m_replyBuffer.endsWith(QLatin1Char(';'))) {
        if (m_replyBuffer.size() > 2 * kMaxReply)
            boundReplyBuffer();
        return;
    }
    m_replyOverflow = false;
    const QString replies = m_replyBuffer;
    m_replyBuffer.clear();
    handleReplies(replies);
}

// More than a reply's worth without a closing ";": the frames already complete
// are read now, and of the rest only its end can still belong to a reply.
void PLT_Manager::boundReplyBuffer()
{
    const int lastEnd = m_replyBuffer.lastIndexOf(QLatin1Char(';'));
    const QString complete = m_replyBuffer.left(lastEnd + 1);
    QString rest = m_replyBuffer.mid(lastEnd + 1);
    if (rest.size() > kMaxReply) {
        if (!m_replyOverflow)
            qCWarning(lcDevice) << "machine sent more than" << kMaxReply << "characters without \";\"; dropping what cannot be a reply";
        m_replyOverflow = true;
        rest = rest.right(kMaxReply);
    }
    m_replyBuffer = rest;
    handleReplies(complete);
}

void PLT_Manager::handleReplies(const QString& text)
{
    const QStringList frames = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& frame : frames)
        handleFrame(frame);
}

// Only a reply ends the reply watch: noise leaves it running.
void PLT_Manager::handleFrame(const QString& frame)
{
    const QString word = AsciiProtocol::statusWord(frame);
    if (word.size() == 4) {
        if (word == QLatin1String("0100") || word == QLatin1String("0800")) {
            m_pReplyTimer->stop();
            handlePacketStatus(word);
        }
    } else if (frame.contains(QLatin1String("SSSPAPERERR:"))) {
        m_pReplyTimer->stop();
        handlePaperError(frame);
    } else if (frame.contains(QLatin1String("SSSRATE:"))) {
        m_pReplyTimer->stop();
        handleRate(frame);
    }
}

void PLT_Manager::handlePacketStatus(const QString& word)
{
    if (word == QLatin1String("0100")) {
        m_sendCount = 1;
        emit sig_cutNextCali();
        return;
    }
    ++m_sendCount;
    if (m_sendCount > 3) {
        qCWarning(lcDevice) << "packet refused three times; the cut fails";
        m_jobUnderWay = false;
        m_packets.clear();
        m_currentPacket.clear();
        pause(false);
        emit sig_showWarn(text("cut_CutFailed"), m_bDefault);
        emit sig_cutFailed(m_bDefault);
        return;
    }
    qCInfo(lcDevice) << "packet refused, sending it again, attempt" << m_sendCount;
    if (!m_currentPacket.isEmpty())
        emit sig_sendData(m_currentPacket);
    m_pReplyTimer->start();
}

void PLT_Manager::handlePaperError(const QString& frame)
{
    const QStringList parts = frame.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    QString word = parts.at(1);
    word.remove(QLatin1Char(';'));
    if (word == QLatin1String("OK"))
        emit sig_materialChecking(true, m_bDefault);
    else if (word.contains(QLatin1String("Length")) || word.contains(QLatin1String("Width_Err")))
        matSizeWarning();
    else if (word.contains(QLatin1String("X_Motor")))
        machineError("cut_XaxisError");
    else if (word.contains(QLatin1String("Y_Motor")))
        machineError("cut_YaxisError");
    else if (word.contains(QLatin1String("M_Sensor")))
        machineError("cut_centerError");
    else if (word.contains(QLatin1String("L&R_Sensor")))
        machineError("cut_leftRightError");
    else if (word.contains(QLatin1String("X_PLimit")))
        machineError("cut_XthanError");
    else if (word.contains(QLatin1String("Checking")))
        emit sig_materialChecking(false, m_bDefault);
    else
        machineError("cut_otherError");
}

void PLT_Manager::handleRate(const QString& frame)
{
    if (m_pGraceTimer)
        m_pGraceTimer->stop();
    const QStringList parts = frame.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    QString value = parts.at(1);
    value.remove(QLatin1Char(';'));
    const int r = value.toInt();
    const int count = m_passCounts.isEmpty() ? 0 : m_passCounts.first();
    const int v = int(std::ceil(double(r) / 100.0 * double(count)));
    m_progress = m_progressBase + v;
    emit sig_cutRate(m_progress, m_bDefault);
    if (r == 100) {
        passFinished();
    } else if (r >= 95) {
        if (!m_pGraceTimer) {
            m_pGraceTimer = new QTimer(this);
            m_pGraceTimer->setInterval(m_graceMs);
            connect(m_pGraceTimer, &QTimer::timeout, this, &PLT_Manager::onGraceTimeout);
        }
        m_pGraceTimer->start();
    }
}

void PLT_Manager::machineError(const QString& key)
{
    qCWarning(lcDevice) << "machine error:" << key;
    m_jobUnderWay = false;
    m_packets.clear();
    pause(false);
    emit sig_showWarn(text(key.toLatin1().constData()), m_bDefault);
    requestAlarmInfo();
}

void PLT_Manager::matSizeWarning()
{
    m_jobUnderWay = false;
    m_packets.clear();
    pause(false);
    const QRectF& margins = m_plate.marginRect1;
    const double w = m_plate.plateWidth - margins.x() - margins.width();
    const double l = m_plate.plateHeight - margins.y() - margins.height();
    Common* common = Common::Instance();
    QString size;
    if (common->getMetric()) {
        // Inches as the rest of the program converts them.
        size = QStringLiteral("%1*%2%3").arg(common->formatDouble(w * 0.39375, 2),
                                             common->formatDouble(l * 0.39375, 2), text("cut_inch"));
    } else {
        size = QStringLiteral("%1*%2%3").arg(common->formatDouble(w, 2), common->formatDouble(l, 2), text("cut_cm"));
    }
    QString warning = text("cut_MatLengthError");
    warning.replace(QLatin1String("%1"), size);
    emit sig_showWarn(warning, m_bDefault);
    requestAlarmInfo();
}

void PLT_Manager::passFinished()
{
    m_jobUnderWay = false;
    if (Common::Instance()->getCalibrate())
        emit sig_cutFinish(true, m_bDefault);
}

// Half a reply of the old link would spoil the first reply of the new one,
// and a cut cannot go on over a new link: its packets carry no sequence
// number, so it is failed and has to be started again.
void PLT_Manager::onLinkStateChanged(bool connected)
{
    m_replyBuffer.clear();
    m_replyOverflow = false;
    if (connected || !m_jobUnderWay)
        return;
    m_jobUnderWay = false;
    Common* common = Common::Instance();
    if (!common->getCalibrate() || !common->currentMachineIsT8())
        return;
    qCWarning(lcDevice) << "device link lost during a calibration cut: the cut has to be started again";
    m_pReplyTimer->stop();
    if (m_pGraceTimer)
        m_pGraceTimer->stop();
    m_packets.clear();
    m_currentPacket.clear();
    emit sig_showWarn(text("cut_CutFailed"), m_bDefault);
    emit sig_cutFailed(m_bDefault);
}

void PLT_Manager::onReplyTimeout()
{
    m_pReplyTimer->stop();
    const QString warning = text("cut_CutFailed");
    if (Common::Instance()->getCurrentDevice().connected) {
        qCWarning(lcDevice) << "no reply from the machine";
        emit sig_showWarn(warning, m_bDefault);
    }
}

void PLT_Manager::onGraceTimeout()
{
    qCInfo(lcDevice) << "progress stopped short of 100; the cut is taken as finished";
    passFinished();
    if (m_pGraceTimer)
        m_pGraceTimer->stop();
}
