#include "deviceadaptert8.h"

#include "asciiratesmoother.h"
#include "common.h"
#include "cutreportcontext.h"
#include "kldevicemanagerbase.h"
#include <QDebug>
#include <QTimer>
#include <cmath>

namespace Kalvo {

DeviceAdapterT8::DeviceAdapterT8(KLDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterBase(manager, parent)
{
    m_pReplyTimer = new QTimer(this);
    m_pReplyTimer->setInterval(m_timings.replyTimeout);
    connect(m_pReplyTimer, &QTimer::timeout, this, [this] {
        m_pReplyTimer->stop();
        emit sig_cuttingStatus(4, 0);
    });
    m_pRate = new AsciiRateSmoother(this);
    m_pRate->setInterval(m_timings.rateCompletion);
    connect(m_pRate, &AsciiRateSmoother::sig_rate, this, &DeviceAdapterT8::sig_updateCutCurrRate);
}

DeviceAdapterT8::~DeviceAdapterT8() = default;

void DeviceAdapterT8::setTimings(const AsciiTimings& timings)
{
    m_timings = timings;
    m_pReplyTimer->setInterval(timings.replyTimeout);
    m_pRate->setInterval(timings.rateCompletion);
}

bool DeviceAdapterT8::sendText(const QString& text)
{
    if (!m_pDeviceManager)
        return false;
    m_pDeviceManager->sendData(text.toLatin1(), false);
    return true;
}

bool DeviceAdapterT8::isConnected() const
{
    return m_pDeviceManager && Common::Instance()->getCurrentDevice().connected;
}

bool DeviceAdapterT8::sendDataProcess(const QByteArray& data, bool flag)
{
    // A packet that is not the answer to "0800" starts a fresh count.
    if (!m_resendRequested)
        m_packetCounter = 1;
    m_resendRequested = false;
    const bool sent = DeviceAdapterBase::sendDataProcess(data, flag);
    m_pReplyTimer->start();
    return sent;
}

bool DeviceAdapterT8::getSNNumber(bool withMac)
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

bool DeviceAdapterT8::getFirmwareVersion()
{
    return sendText(QStringLiteral("SSSGETVER;"));
}

bool DeviceAdapterT8::getBlueVersion()
{
    return sendText(QStringLiteral("SSSGETBLUEVER"));
}

bool DeviceAdapterT8::getBlueMacAddr()
{
    if (!isConnected())
        return false;
    return sendText(QStringLiteral("SSSGETBLUEMAC;"));
}

bool DeviceAdapterT8::cancelUpgrade()
{
    if (!isConnected())
        return false;
    m_pDeviceManager->sendData(QByteArray::fromHex("1f1116"), false);
    return true;
}

void DeviceAdapterT8::getAlarmInfo()
{
    sendText(QStringLiteral("SSSGETALARMIFO;"));
}

void DeviceAdapterT8::stopSingleRateTimer()
{
    m_pRate->stopPassEnd();
}

bool DeviceAdapterT8::isRateCompletionPending() const
{
    return m_pRate->isPassEndPending() || m_pRate->isFinalPassPending();
}

void DeviceAdapterT8::clearCache()
{
    m_pRate->clear();
    m_packetCounter = 1;
    m_resendRequested = false;
}

bool DeviceAdapterT8::checkedPlate(float width, float length)
{
    return sendText(QStringLiteral("SSSSTART:%1,%2;")
                        .arg(qint64(std::ceil(double(length))))
                        .arg(qint64(std::ceil(double(width)))));
}

bool DeviceAdapterT8::setSP(int pressure)
{
    return sendText(QStringLiteral("SP%1;").arg(pressure));
}

bool DeviceAdapterT8::setCutCount(int count)
{
    if (!m_pDeviceManager)
        return false;
    m_pRate->setCutCount(count);
    return sendText(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(count));
}

void DeviceAdapterT8::setProgressBarValue(int value)
{
    m_pRate->setProgressValue(value);
}

bool DeviceAdapterT8::setCutTYP(int type)
{
    return sendText(QStringLiteral("SSSDDDSETPPRTYP:%1;").arg(type));
}

bool DeviceAdapterT8::setCutSpeed(int a, int b)
{
    return sendText(QStringLiteral("SSSDDDSETXYAZSPDMM:%1,%2;").arg(a).arg(b));
}

bool DeviceAdapterT8::checkedT7Lcd(TYPE_MACHINE type, int value)
{
    if (type == MACHINE_SET_CUT_REPLACE_TYPE)
        return sendText(QStringLiteral("SSSDDDCUTRPCTYP:%1;").arg(value));
    return sendText(QString());
}

bool DeviceAdapterT8::execCommand(TYPE_COMMAND command)
{
    return sendText(AsciiProtocol::t8CommandWord(command));
}

void DeviceAdapterT8::clearBuffer()
{
    m_receiveBuffer.clear();
}

void DeviceAdapterT8::parseData(const QByteArray& bytes)
{
    if (!Common::Instance()->currentMachineIsT8())
        return;
    m_receiveBuffer.append(bytes);
    QByteArray frame;
    while (AsciiProtocol::takeFrame(m_receiveBuffer, &frame)) {
        qDebug() << "complete frame:" << frame;
        dispatchFrame(QString::fromUtf8(frame));
    }
}

void DeviceAdapterT8::dispatchFrame(const QString& frame)
{
    QString text;
    if (frame.contains(QLatin1String("SSSGETSN:"), Qt::CaseInsensitive)
        && !frame.contains(QLatin1String("Num"), Qt::CaseInsensitive)) {
        if (AsciiProtocol::payload(frame, &text) && !text.isEmpty())
            emit sig_transportSN(text);
    } else if (frame.contains(QLatin1String("SSSGETBLUEVER:"), Qt::CaseInsensitive)) {
        if (AsciiProtocol::payload(frame, &text) && !text.isEmpty())
            emit sig_transportBlueVer(AsciiProtocol::blueVersion(text));
    } else if (frame.contains(QLatin1String("SSSGETVER:"), Qt::CaseInsensitive)) {
        if (AsciiProtocol::payload(frame, &text) && !text.isEmpty())
            emit sig_transportFirmwareVersion(AsciiProtocol::t8FirmwareVersion(text));
    } else if (frame.contains(QLatin1String("Num04.AlarmInfo:"))) {
        CutReportContext::parseZyAlarmInfo(AsciiProtocol::alarmText(frame));
        reportCutLog();
        emit sig_transportMachineError();
    } else if (frame.contains(QLatin1String("SSSGETBLUEMAC:"))) {
        if (AsciiProtocol::macAddress(frame, &text))
            emit sig_transportMacAddr(text);
    } else if (frame.contains(QLatin1String("0100"))) {
        m_packetCounter = 1;
        m_resendRequested = false;
        emit sig_sendCuttingDataSuccess(true);
        m_pReplyTimer->stop();
    } else if (frame.contains(QLatin1String("0800"))) {
        ++m_packetCounter;
        if (m_packetCounter > 3) {
            m_resendRequested = false;
            emit sig_sendCuttingDataSuccess(false);
        } else {
            m_resendRequested = true;
            emit sig_reSendCuttData();
            m_pReplyTimer->stop();
        }
    } else if (frame.contains(QLatin1String("SSSPAPERERR:"))) {
        handlePaperError(frame);
    } else if (frame.contains(QLatin1String("SSSRATE:"))) {
        if (AsciiProtocol::payload(frame, &text) && !text.isEmpty())
            m_pRate->report(text.toInt());
    }
}

void DeviceAdapterT8::handlePaperError(const QString& frame)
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
}

// The alarm record is asked for at once.
void DeviceAdapterT8::reportPaperError(const QString& word)
{
    stopSingleRateTimer();
    emit sig_error(word);
    getAlarmInfo();
    reportCutLog();
}

}
