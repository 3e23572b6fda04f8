// T7 adapter: receive framing and the handling of each machine reply.
#include "deviceadaptert7.h"

#include "asciiratesmoother.h"
#include "common.h"
#include "logcategories.h"
#include <QDebug>
#include <QTimer>

namespace Kalvo {

void DeviceAdapterT7::parseData(const QByteArray& bytes)
{
    if (!Common::Instance()->currentMachineIsT7())
        return;
    m_reader.append(bytes);
    processBuffer();
}

void DeviceAdapterT7::processBuffer()
{
    dispatchFrames();
    // The language-pack status may come without ";". Read it once it is
    // complete, or when the machine has been quiet for a moment, so a status
    // split across reads ("UPGRADE:O", "K;") is not cut short.
    if (m_reader.watchedAt() < 0) {
        m_pUpgradeSettleTimer->stop();
        return;
    }
    if (upgradeStatusComplete()) {
        m_pUpgradeSettleTimer->stop();
        m_reader.append(";");
        processBuffer();
        return;
    }
    m_pUpgradeSettleTimer->start();
}

// The status is known once "OK" follows the last "UPGRADE"; only the bytes
// that just arrived can have completed it.
bool DeviceAdapterT7::upgradeStatusComplete() const
{
    const int from = qMax(m_reader.watchedAt(), m_reader.newFrom() - 1);
    return m_reader.pending().indexOf("OK", from) >= 0;
}

void DeviceAdapterT7::onUpgradeSettled()
{
    if (m_reader.watchedAt() < 0)
        return;
    m_reader.append(";");
    processBuffer();
}

void DeviceAdapterT7::linkStateChanged(bool connected)
{
    m_pUpgradeSettleTimer->stop();
    DeviceAdapterAscii::linkStateChanged(connected);
}

// Whether the frame is one of the machine's replies about the cut (not a
// query's answer, not noise). Status codes count only as the whole frame:
// digits that hold one are noise.
bool DeviceAdapterT7::isReply(const QString& frame)
{
    static const char* const markers[] = {
        "SSSPAPERERR:", "SSSRATE:", "SSSSTART;", "SSSCANCEL;", "SSSCANCELFINISH;", "SSSUPLOADFINISH;",
        "SSSUPLOAD;", "SSSCONTINUE;", "SSSPAUSE;", "SCNGRPPST:", "UPGRADE:",
    };
    for (const char* marker : markers) {
        if (frame.contains(QLatin1String(marker)))
            return true;
    }
    return AsciiProtocol::isStatus(frame, "0100") || AsciiProtocol::isStatus(frame, "0800")
        || AsciiProtocol::isStatus(frame, "0180");
}

// The shared replies, with the screen reply ahead of the packet replies and
// "0100" asking for the next language-pack chunk during an upload.
void DeviceAdapterT7::dispatchFrame(const QString& frame)
{
    // A machine that answers about the cut is at work: such a reply ends the
    // packet's watch; an answer to a query (serial number, versions, screen)
    // or noise does not, so a machine that answers those but not the packet
    // still fails the job. Stopped first, as a receiver may send the next packet.
    if (m_pReplyTimer->isActive() && isReply(frame))
        m_pReplyTimer->stop();
    if (handleQueryReply(frame))
        return;
    if (frame.contains(QLatin1String("LCD:"))) {
        emit sig_transportLcd(AsciiProtocol::lcdInfo(frame));
        return;
    }
    if (m_langUpgrading && AsciiProtocol::isStatus(frame, "0100")) {
        m_pReplyTimer->stop();
        emit sig_requestNextChunk();
        return;
    }
    if (handleCutReply(frame))
        return;
    if (frame.contains(QLatin1String("SSSSTART;"))) {
        m_paused = false;
        emit sig_responseStartCut();
    } else if (frame.contains(QLatin1String("SSSCANCEL;"))) {
        endCut();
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
        endCut();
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
        qCWarning(lcDevice) << "Invalid destination points data";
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
