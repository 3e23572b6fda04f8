// ASCII adapters' shared part: requests, the reply watch and the shared replies.
#include "deviceadapterascii.h"

#include "asciiratesmoother.h"
#include "common.h"
#include "cutreportcontext.h"
#include "kldevicemanagerbase.h"
#include "logcategories.h"
#include "machineidentity.h"
#include <QDebug>
#include <QTimer>
#include <cmath>

namespace Kalvo {

DeviceAdapterAscii::DeviceAdapterAscii(KLDeviceManagerBase* manager, FirmwareReader firmwareReader,
                                       QObject* parent)
    : DeviceAdapterBase(manager, parent)
    , m_firmwareReader(firmwareReader)
{
    m_pReplyTimer = new QTimer(this);
    m_pReplyTimer->setInterval(m_timings.replyTimeout);
    connect(m_pReplyTimer, &QTimer::timeout, this, [this] {
        m_pReplyTimer->stop();
        // What is left unterminated is noise: it must not spoil the next job's first answer.
        m_reader.clear();
        m_dropLateAnswers = true;
        endCut();
        emit sig_cuttingStatus(4, 0);
    });
    m_pRate = new AsciiRateSmoother(this);
    m_pRate->setInterval(m_timings.rateCompletion);
    // Ahead of the relay: a receiver may start the next job when it hears 100.
    connect(m_pRate, &AsciiRateSmoother::sig_rate, this, [this](float value, bool) {
        if (value >= 100.0f)
            endCut();
    });
    connect(m_pRate, &AsciiRateSmoother::sig_rate, this, &DeviceAdapterAscii::sig_updateCutCurrRate);
}

void DeviceAdapterAscii::setTimings(const AsciiTimings& timings)
{
    m_timings = timings;
    m_pReplyTimer->setInterval(timings.replyTimeout);
    m_pRate->setInterval(timings.rateCompletion);
}

bool DeviceAdapterAscii::sendText(const QString& text)
{
    if (!m_pDeviceManager)
        return false;
    m_pDeviceManager->sendData(text.toLatin1(), false);
    return true;
}

bool DeviceAdapterAscii::isConnected() const
{
    return m_pDeviceManager && Common::Instance()->getCurrentDevice().connected;
}

bool DeviceAdapterAscii::sendDataProcess(const QByteArray& data, bool flag)
{
    // A packet that is not the answer to "0800" starts a fresh count, so one
    // failed packet does not fail the next job at its first refusal.
    if (!m_resendRequested)
        m_packetCounter = 1;
    m_resendRequested = false;
    m_dropLateAnswers = false;
    m_cutUnderWay = true;
    const bool sent = DeviceAdapterBase::sendDataProcess(data, flag);
    m_pReplyTimer->start();
    return sent;
}

bool DeviceAdapterAscii::getSNNumber(bool withMac)
{
    auto askSerial = [this] {
        if (isConnected())
            sendText(QStringLiteral("SSSGETSN;"));
    };
    if (withMac) {
        QTimer::singleShot(m_timings.snWithMacDelay, this, askSerial);
        QTimer::singleShot(m_timings.macDelay, this, [this] { getBlueMacAddr(); });
    } else {
        QTimer::singleShot(m_timings.snDelay, this, askSerial);
    }
    return true;
}

bool DeviceAdapterAscii::getFirmwareVersion()
{
    return sendText(QStringLiteral("SSSGETVER;"));
}

bool DeviceAdapterAscii::getBlueVersion()
{
    return sendText(QStringLiteral("SSSGETBLUEVER"));
}

bool DeviceAdapterAscii::getBlueMacAddr()
{
    if (!isConnected())
        return false;
    return sendText(QStringLiteral("SSSGETBLUEMAC;"));
}

bool DeviceAdapterAscii::cancelUpgrade()
{
    if (!isConnected())
        return false;
    m_pDeviceManager->sendData(QByteArray::fromHex("1f1116"), false);
    return true;
}

void DeviceAdapterAscii::getAlarmInfo()
{
    sendText(QStringLiteral("SSSGETALARMIFO;"));
}

void DeviceAdapterAscii::stopSingleRateTimer()
{
    m_pRate->stopPassEnd();
}

bool DeviceAdapterAscii::isRateCompletionPending() const
{
    return m_pRate->isPassEndPending() || m_pRate->isFinalPassPending();
}

void DeviceAdapterAscii::clearCache()
{
    // Between jobs: what is left of the last one's replies is no part of the next.
    m_reader.clear();
    m_pRate->clear();
    m_packetCounter = 1;
    m_resendRequested = false;
    endCut();
}

void DeviceAdapterAscii::linkStateChanged(bool connected)
{
    m_reader.clear();
    m_packetCounter = 1;
    m_resendRequested = false;
    if (connected || !m_cutUnderWay)
        return;
    qCWarning(lcDevice) << "device link lost during a cut: the job has to be sent again from its start";
    m_dropLateAnswers = true;
    m_pReplyTimer->stop();
    m_pRate->stopAll();
    endCut();
    emit sig_cuttingStatus(4, 0);
}

bool DeviceAdapterAscii::checkedPlate(float width, float length)
{
    return sendText(QStringLiteral("SSSSTART:%1,%2;")
                        .arg(qint64(std::ceil(double(length))))
                        .arg(qint64(std::ceil(double(width)))));
}

bool DeviceAdapterAscii::setSP(int pressure)
{
    if (pressure < 0 || pressure > AsciiProtocol::kMaxPressure) {
        qCWarning(lcDevice) << "pressure" << pressure << "out of the machine's range, not sent";
        return false;
    }
    return sendText(QStringLiteral("SP%1;").arg(pressure));
}

bool DeviceAdapterAscii::setCutCount(int count)
{
    if (!m_pDeviceManager)
        return false;
    m_pRate->setCutCount(count);
    return sendText(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(count));
}

void DeviceAdapterAscii::setProgressBarValue(int value)
{
    m_pRate->setProgressValue(value);
}

bool DeviceAdapterAscii::setCutTYP(int type)
{
    return sendText(QStringLiteral("SSSDDDSETPPRTYP:%1;").arg(type));
}

bool DeviceAdapterAscii::setCutSpeed(int a, int b)
{
    return sendText(QStringLiteral("SSSDDDSETXYAZSPDMM:%1,%2;").arg(a).arg(b));
}

void DeviceAdapterAscii::dispatchFrames()
{
    QByteArray frame;
    while (m_reader.takeFrame(&frame)) {
        qCDebug(lcDevice) << "complete frame:" << frame;
        // Whole frame: a NUL of line noise must not cut off what follows it.
        dispatchFrame(QString::fromUtf8(frame.constData(), frame.size()));
    }
}

void DeviceAdapterAscii::dispatchFrame(const QString& frame)
{
    if (!handleQueryReply(frame))
        handleCutReply(frame);
}

bool DeviceAdapterAscii::handleQueryReply(const QString& frame)
{
    QString text;
    if (frame.contains(QLatin1String("SSSGETSN:"), Qt::CaseInsensitive)
        && !frame.contains(QLatin1String("Num"), Qt::CaseInsensitive)) {
        if (AsciiProtocol::payload(frame, &text) && !text.isEmpty())
            emit sig_transportSN(text);
    } else if (frame.contains(QLatin1String("SSSGETBLUEVER:"), Qt::CaseInsensitive)) {
        if (AsciiProtocol::payload(frame, &text))
            emit sig_transportBlueVer(AsciiProtocol::blueVersion(text));
    } else if (frame.contains(QLatin1String("SSSGETVER:"), Qt::CaseInsensitive)) {
        if (AsciiProtocol::payload(frame, &text) && !text.isEmpty()) {
            emit sig_transportModelCode(MachineIdentity::modelCodeOf(text));
            emit sig_transportFirmwareVersion(m_firmwareReader(text));
        }
    } else if (frame.contains(QLatin1String("Num04.AlarmInfo:"))) {
        CutReportContext::parseZyAlarmInfo(AsciiProtocol::alarmText(frame));
        reportCutLog();
        emit sig_transportMachineError();
    } else if (frame.contains(QLatin1String("SSSGETBLUEMAC:"))) {
        if (AsciiProtocol::macAddress(frame, &text))
            emit sig_transportMacAddr(text);
    } else {
        return false;
    }
    return true;
}

bool DeviceAdapterAscii::handleCutReply(const QString& frame)
{
    QString text;
    if (m_dropLateAnswers && (AsciiProtocol::isStatus(frame, "0100") || AsciiProtocol::isStatus(frame, "0800"))) {
        // A late answer of the failed job: the next job's packets are not its.
        qCDebug(lcDevice) << "packet answer after the job failed, dropped";
        return true;
    }
    // The watch stops before the signal: its receiver sends the next packet,
    // which starts the watch again.
    if (AsciiProtocol::isStatus(frame, "0100")) {
        m_packetCounter = 1;
        m_resendRequested = false;
        m_pReplyTimer->stop();
        emit sig_sendCuttingDataSuccess(true);
    } else if (AsciiProtocol::isStatus(frame, "0800")) {
        ++m_packetCounter;
        if (m_packetCounter > 3) {
            m_resendRequested = false;
            endCut();
            emit sig_sendCuttingDataSuccess(false);
        } else {
            m_resendRequested = true;
            m_pReplyTimer->stop();
            emit sig_reSendCuttData();
        }
    } else if (frame.contains(QLatin1String("SSSPAPERERR:"))) {
        handlePaperError(frame);
    } else if (frame.contains(QLatin1String("SSSRATE:"))) {
        if (AsciiProtocol::payload(frame, &text))
            m_pRate->report(text.toInt());
    } else {
        return false;
    }
    return true;
}

void DeviceAdapterAscii::handlePaperError(const QString& frame)
{
    QString word;
    if (!AsciiProtocol::payload(frame, &word) || word.isEmpty())
        return;
    if (word == QLatin1String("OK")) {
        emit sig_materialChecking(true, false);
        return;
    }
    if (word.contains(QLatin1String("Length")) || word.contains(QLatin1String("Width_Err"))) {
        reportPaperError(QStringLiteral("Length"));
        return;
    }
    static const char* const motorAndSensorWords[] = {"X_Motor", "Y_Motor", "M_Sensor", "L&R_Sensor", "X_PLimit"};
    for (const char* error : motorAndSensorWords) {
        if (word.contains(QLatin1String(error))) {
            reportPaperError(QLatin1String(error));
            return;
        }
    }
    if (word.contains(QLatin1String("Checking")))
        emit sig_materialChecking(false, false);
    else
        unlistedPaperWord(word);
}

void DeviceAdapterAscii::unlistedPaperWord(const QString& word)
{
    Q_UNUSED(word)
}

void DeviceAdapterAscii::reportPaperError(const QString& word)
{
    stopSingleRateTimer();
    endCut();
    emit sig_error(word);
    paperFaultReported();
}

}
