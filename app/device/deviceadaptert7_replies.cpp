// T7 adapter: receive framing and the handling of each machine reply.
#include "deviceadaptert7.h"

#include "asciiratesmoother.h"
#include "common.h"
#include "cutreportcontext.h"
#include <QDebug>
#include <QTimer>

namespace Kalvo {

namespace {

// The status of an unterminated "UPGRADE:" reply is known once it says "OK";
// anything else may still be arriving.
bool upgradeStatusComplete(const QByteArray& tail)
{
    const int at = tail.lastIndexOf("UPGRADE:");
    return at >= 0 && tail.indexOf("OK", at) >= 0;
}

}

void DeviceAdapterT7::parseData(const QByteArray& bytes)
{
    if (!Common::Instance()->currentMachineIsT7())
        return;
    if (m_pReplyTimer->isActive())
        m_pReplyTimer->stop();
    m_receiveBuffer.append(bytes);
    processBuffer();
}

void DeviceAdapterT7::processBuffer()
{
    QByteArray frame;
    while (AsciiProtocol::takeFrame(m_receiveBuffer, &frame)) {
        qDebug() << "complete frame:" << frame;
        dispatchFrame(QString::fromUtf8(frame));
    }
    // The language-pack status may come without ";". Read it once it is
    // complete, or when the machine has been quiet for a moment, so a status
    // split across reads ("UPGRADE:O", "K;") is not cut short.
    if (!m_receiveBuffer.contains("UPGRADE")) {
        m_pUpgradeSettleTimer->stop();
        return;
    }
    if (upgradeStatusComplete(m_receiveBuffer)) {
        m_pUpgradeSettleTimer->stop();
        m_receiveBuffer.append(';');
        processBuffer();
        return;
    }
    m_pUpgradeSettleTimer->start();
}

void DeviceAdapterT7::onUpgradeSettled()
{
    if (!m_receiveBuffer.contains("UPGRADE") || m_receiveBuffer.endsWith(';'))
        return;
    m_receiveBuffer.append(';');
    processBuffer();
}

void DeviceAdapterT7::dispatchFrame(const QString& frame)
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
            emit sig_transportFirmwareVersion(AsciiProtocol::t7FirmwareVersion(text));
    } else if (frame.contains(QLatin1String("Num04.AlarmInfo:"))) {
        CutReportContext::parseZyAlarmInfo(AsciiProtocol::alarmText(frame));
        reportCutLog();
        emit sig_transportMachineError();
    } else if (frame.contains(QLatin1String("SSSGETBLUEMAC:"))) {
        if (AsciiProtocol::macAddress(frame, &text))
            emit sig_transportMacAddr(text);
    } else if (frame.contains(QLatin1String("LCD:"))) {
        emit sig_transportLcd(AsciiProtocol::lcdInfo(frame));
    } else if (frame.contains(QLatin1String("0100"))) {
        if (m_langUpgrading) {
            emit sig_requestNextChunk();
        } else {
            m_packetCounter = 1;
            m_resendRequested = false;
            emit sig_sendCuttingDataSuccess(true);
        }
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
        handleRate(frame);
    } else if (frame.contains(QLatin1String("SSSSTART;"))) {
        m_paused = false;
        emit sig_responseStartCut();
    } else if (frame.contains(QLatin1String("SSSCANCEL;"))) {
        emit sig_cuttingStatus(3, 0);
    } else if (frame.contains(QLatin1String("SSSCANCELFINISH;"))) {
        emit sig_cancelFinish();
    } else if (frame.contains(QLatin1String("SSSUPLOADFINISH;")) || frame.contains(QLatin1String("SSSUPLOAD;"))) {
        emit sig_unloadFinish();
        if (m_alarmPending) {
            getAlarmInfo();
            m_alarmPending = false;
        }
    } else if (frame.contains(QLatin1String("SSSCONTINUE;"))) {
        m_paused = false;
        emit sig_responseStartCut();
    } else if (frame.contains(QLatin1String("SSSPAUSE;"))) {
        m_paused = !m_paused;
        if (m_paused) {
            m_pRate->stopAll();
            emit sig_pauseCutting();
        } else {
            emit sig_continueCutting();
        }
    } else if (frame.contains(QLatin1String("SCNGRPPST:"))) {
        handleScan(frame);
    } else if (frame.contains(QLatin1String("UPGRADE:")) || frame.contains(QLatin1String("0180"))) {
        handleUpgradeStatus(frame);
    } else if (frame.contains(QLatin1String("MrkZroPOft"))) {
        emit sig_machineOffest(AsciiProtocol::markZeroOffset(frame));
    }
}

void DeviceAdapterT7::handlePaperError(const QString& frame)
{
    QString word;
    if (!AsciiProtocol::payload(frame, &word) || word.isEmpty())
        return;
    if (word == QLatin1String("OK")) {
        emit sig_materialChecking(true, false);
        return;
    }
    static const char* const motorAndSensorWords[] = {"X_Motor", "Y_Motor", "M_Sensor", "L&R_Sensor", "X_PLimit"};
    if (word.contains(QLatin1String("Length")) || word.contains(QLatin1String("Width_Err"))) {
        reportPaperError(QStringLiteral("Length"));
        return;
    }
    for (const char* error : motorAndSensorWords) {
        if (word.contains(QLatin1String(error))) {
            reportPaperError(QLatin1String(error));
            return;
        }
    }
    if (word.contains(QLatin1String("Checking"))) {
        emit sig_materialChecking(false, false);
    } else if (word.contains(QLatin1String("Scan_Mrk_Err"))) {
        emit sig_cuttingStatus(2, 0);
        reportCutLog();
    } else {
        m_alarmPending = true;
    }
}

// The alarm record is asked for when the mat has been unloaded.
void DeviceAdapterT7::reportPaperError(const QString& word)
{
    stopSingleRateTimer();
    emit sig_error(word);
    reportCutLog();
    m_alarmPending = true;
}

void DeviceAdapterT7::handleRate(const QString& frame)
{
    QString text;
    if (!AsciiProtocol::payload(frame, &text) || text.isEmpty())
        return;
    m_pRate->report(text.toInt());
}

void DeviceAdapterT7::handleScan(const QString& frame)
{
    QVector<QPointF> destination;
    if (!AsciiProtocol::scanPoints(frame, &destination)) {
        // Dropped; the frames behind it are still read, so an acknowledgement
        // that came in the same read does not wait for the machine's next bytes.
        qWarning() << "Invalid destination points data";
        return;
    }
    emit sig_scanSuccess(destination, AsciiProtocol::scanSourcePoints(m_scanX, m_scanY, m_scanW, m_scanL));
}

void DeviceAdapterT7::handleUpgradeStatus(const QString& frame)
{
    m_langUpgrading = false;
    if (frame.contains(QLatin1String("0180"))) {
        emit sig_upgradeLangStatu(false);
        return;
    }
    QString status = frame;
    status.remove(QStringLiteral("UPGRADE:"));
    status.chop(1);
    emit sig_upgradeLangStatu(status.contains(QLatin1String("OK")));
}

}
