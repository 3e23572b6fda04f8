// T7 adapter: receive framing and the handling of each machine reply.
#include "deviceadaptert7.h"

#include "asciiratesmoother.h"
#include "common.h"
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
    dispatchFrames();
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

// The shared replies, with the screen reply ahead of the packet replies and
// "0100" asking for the next language-pack chunk during an upload.
void DeviceAdapterT7::dispatchFrame(const QString& frame)
{
    if (handleQueryReply(frame))
        return;
    if (frame.contains(QLatin1String("LCD:"))) {
        emit sig_transportLcd(AsciiProtocol::lcdInfo(frame));
        return;
    }
    if (m_langUpgrading && frame.contains(QLatin1String("0100"))) {
        emit sig_requestNextChunk();
        m_pReplyTimer->stop();
        return;
    }
    if (handleCutReply(frame))
        return;
    if (frame.contains(QLatin1String("SSSSTART;"))) {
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

void DeviceAdapterT7::unlistedPaperWord(const QString& word)
{
    if (word.contains(QLatin1String("Scan_Mrk_Err"))) {
        emit sig_cuttingStatus(2, 0);
        reportCutLog();
    } else {
        m_alarmPending = true;
    }
}

// The alarm record is asked for when the mat has been unloaded.
void DeviceAdapterT7::paperFaultReported()
{
    reportCutLog();
    m_alarmPending = true;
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
