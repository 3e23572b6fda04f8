// T6 adapter: turns deciphered replies into signals, steps and timer changes.
#include "deviceadaptert6.h"
#include "logcategories.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr quint8 kTypeQuery = 0xAA;
constexpr quint8 kTypeSetting = 0xBB;
constexpr quint8 kTypeAck = 0xCC;

// Byte at `offset`; a reply too short for the field reads as 0.
quint8 byteAt(const QByteArray& reply, int offset)
{
    return offset >= 0 && offset < reply.size() ? quint8(reply.at(offset)) : 0;
}

// Bytes first..last (a short reply is filled with zeros) as text up to the first zero.
QString textField(const QByteArray& reply, int first, int last)
{
    QByteArray bytes;
    for (int i = first; i <= last; ++i)
        bytes.append(char(byteAt(reply, i)));
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}
}

void DeviceAdapterT6::parseDeviceResponseDetailData(const QByteArray& reply)
{
    if (reply.size() < 3) {
        qCInfo(lcDevice) << "response bytes is wrong, bytes:" << reply.toHex(' ');
        return;
    }
    qCDebug(lcDevice) << "response detail data after decryption:" << reply << reply.toHex(' ');
    switch (byteAt(reply, 0)) {
    case kTypeQuery:
        handleAaReply(reply);
        break;
    case kTypeSetting:
        handleBbReply(reply);
        break;
    case kTypeAck:
        handleCcReply(reply);
        break;
    default:
        qCWarning(lcDevice) << "unkown data(not read and write)" << reply << reply.toHex(' ');
        break;
    }
}

void DeviceAdapterT6::handleAaReply(const QByteArray& reply)
{
    const quint8 value = byteAt(reply, 7);
    switch (byteAt(reply, 2)) {
    case 0x20:
        m_requestStep = 1;
        if (reply.size() < 6) {
            qCInfo(lcDevice) << "machine state: error";
            emit sig_continueCutWhenReconnect(false);
        } else if (byteAt(reply, 5) == 1) {
            qCInfo(lcDevice) << "machine state: resuming the unsent packets";
            emit sig_continueCutWhenReconnect(true);
        } else {
            qCInfo(lcDevice) << "machine state: nothing to resume" << byteAt(reply, 5);
            emit sig_continueCutWhenReconnect(false);
        }
        break;
    case 0x32:
        break;
    case 0x39:
        m_requestStep = 1;
        if (reply.size() < 8) {
            qCInfo(lcDevice) << "the machine returns insufficient data when read feed paper switch status";
        } else if (value == 1) {
            emit sig_feedPaperSwitchStatus(true);
        } else if (value == 2) {
            qCInfo(lcDevice) << "the machine returns no paper when read feed paper switch status";
            emit sig_feedPaperSwitchStatus(false);
        } else {
            qCInfo(lcDevice) << "the machine returns unkown result when read feed paper switch status, result:" << value;
        }
        break;
    case 0x45:
        qCDebug(lcDevice) << "cut progress:" << value << "%";
        emit sig_updateCutCurrRate(value, false);
        break;
    case 0x46:
        if (value == 1) {
            qCDebug(lcDevice) << "calibration state: done";
            emit sig_readCalibraStatus(true);
        } else {
            qCDebug(lcDevice) << "calibration state: failed";
            emit sig_readCalibraStatus(false);
        }
        break;
    case 0x53:
        if (byteAt(reply, 3) == 2) {
            qCDebug(lcDevice) << "blade code (AA 53):" << "no blade";
            emit sig_checkCuttingHead(QString());
        } else {
            QByteArray tag;
            for (int i = 7; i <= 10; ++i) {
                if (byteAt(reply, i) != 0)
                    tag.append(char(byteAt(reply, i)));
            }
            const QString text = QString::fromUtf8(tag);
            qCDebug(lcDevice) << "Filtered bytes:" << tag.toHex(' ');
            qCDebug(lcDevice) << "Tool string:" << text;
            emit sig_checkCuttingHead(text);
        }
        break;
    case 0x56: {
        const int radius = byteAt(reply, 7) * 256 + byteAt(reply, 8);
        qCDebug(lcDevice) << "blade offset radius:" << radius;
        emit sig_eccentricToolRadius(radius);
        break;
    }
    case 0x60:
        m_requestStep = 1;
        if (reply.size() < 8) {
            qCInfo(lcDevice) << "the machine returns insufficient data when ready feed paper";
        } else if (value == 1) {
            emit sig_readyPaperSuccess(true);
        } else if (value == 2) {
            qCInfo(lcDevice) << "the machine returns paper length is insufficient when ready feed paper";
            emit sig_readyPaperSuccess(false);
            reportCutLog();
        } else if (value == 3) {
            emit sig_cuttingStatus(5, 0);
            qCInfo(lcDevice) << "the machine returns unkown result when ready feed paper, result:" << value;
        }
        break;
    case 0x62:
        qCDebug(lcDevice) << "start (AA 62):" << "start pressed on the machine";
        emit sig_responseStartCut();
        break;
    case 0x63:
        qCDebug(lcDevice) << "pause (AA 63):" << "pause pressed on the machine";
        m_requestStep = 25;
        emit sig_pauseCutting();
        break;
    case 0x64:
        qCDebug(lcDevice) << "resume (AA 64):" << "resume pressed on the machine";
        m_requestStep = 26;
        emit sig_continueCutting();
        break;
    case 0x67:
        handleCutFinished(reply);
        break;
    case 0x69:
        qCDebug(lcDevice) << "unload done";
        emit sig_requestPaperEjectionSuccess();
        break;
    case 0x79: {
        if (m_requestStep == 4)
            m_requestStep = 1;
        const QString sn = textField(reply, 7, 21);
        qCInfo(lcDevice) << "get sn(source):" << QString::fromLatin1(reply.mid(7, 15)) << sn;
        emit sig_transportSN(sn);
        break;
    }
    case 0x7A: {
        if (m_requestStep == 6)
            m_requestStep = 1;
        QString version = textField(reply, 7, 12);
        version.remove(QLatin1Char('v')).remove(QLatin1Char('V'));
        qCInfo(lcDevice) << "get firmware version(source):" << QString::fromLatin1(reply.mid(7))
                << QString::fromLatin1(reply.mid(7, 6));
        emit sig_transportFirmwareVersion(version);
        break;
    }
    case 0x7C:
        if (value == 1) {
            qCDebug(lcDevice) << "load started";
            emit sig_feedPaperStatus(true);
        } else {
            qCDebug(lcDevice) << "unload started";
            emit sig_feedPaperStatus(false);
        }
        break;
    default:
        break;
    }
}

void DeviceAdapterT6::handleCutFinished(const QByteArray& reply)
{
    clearFileSending();
    const quint8 result = byteAt(reply, 7);
    qCDebug(lcDevice) << "cut finished (AA 67):" << result;
    switch (result) {
    case 1:
        qCDebug(lcDevice) << "cut done";
        emit sig_cuttingStatus(1, 0);
        break;
    case 2:
        qCDebug(lcDevice) << "scan failed";
        emit sig_cuttingStatus(2, 0);
        reportCutLog();
        break;
    case 3:
        qCDebug(lcDevice) << "cut cancelled";
        emit sig_cuttingStatus(3, 0);
        reportCutLog();
        break;
    case 4: {
        const quint8 fault = byteAt(reply, 8);
        qCDebug(lcDevice) << "cut fault" << fault;
        switch (fault) {
        case 1: qCDebug(lcDevice) << "x axis fault"; break;
        case 2: qCDebug(lcDevice) << "y axis fault"; break;
        case 3: qCDebug(lcDevice) << "z axis fault"; break;
        case 4: qCDebug(lcDevice) << "w axis fault"; break;
        case 5: qCDebug(lcDevice) << "Bluetooth receive timeout"; break;
        case 6: qCDebug(lcDevice) << "limit switch"; break;
        default: qCDebug(lcDevice) << "unknown fault"; break;
        }
        emit sig_cuttingStatus(4, fault);
        reportCutLog();
        break;
    }
    default:
        break;
    }
}

void DeviceAdapterT6::handleBbReply(const QByteArray& reply)
{
    const bool done = byteAt(reply, 6) == 0;
    switch (byteAt(reply, 2)) {
    case 0x11:
        m_requestStep = 1;
        qCDebug(lcDevice) << (done ? "pressure set" : "pressure not set");
        emit sig_setCuttingToolPressureSuccess(done);
        break;
    case 0x27:
        m_requestStep = 1;
        if (done)
            qCDebug(lcDevice) << "camera calibration done";
        emit sig_cameraCalibrationSuccess(done);
        if (!done)
            qCDebug(lcDevice) << "camera calibration failed";
        break;
    case 0x47:
        m_upgradeReady = true;
        break;
    case 0x48:
        m_requestStep = 1;
        if (done)
            qCDebug(lcDevice) << "current head set" << m_cuttingHead << byteAt(reply, 6);
        emit sig_setCuttingHeadSuccess(done);
        if (!done)
            qCDebug(lcDevice) << "current head not set";
        break;
    case 0x51:
        m_requestStep = 1;
        qCDebug(lcDevice) << (done ? "rotary blade calibration set" : "rotary blade calibration not set");
        emit sig_setRBCalibraSuccess(done);
        break;
    case 0x52:
        m_requestStep = 1;
        if (done)
            qCDebug(lcDevice) << "right head type set";
        emit sig_setCuttingToolTypeSuccess(done);
        if (!done)
            qCDebug(lcDevice) << "right head type not set";
        break;
    case 0x56:
        m_requestStep = 1;
        if (done)
            qCDebug(lcDevice) << "blade offset radius set";
        emit sig_setEccentricToolRadiusSuccess(done);
        if (!done)
            qCDebug(lcDevice) << "blade offset radius not set";
        break;
    case 0x59:
        if (done) {
            qCDebug(lcDevice) << "ready to load";
            if (m_requestStep == 13)
                m_requestStep = 14;
        } else {
            qCDebug(lcDevice) << "ready to load failed";
            const bool feeding = m_requestStep == 13;
            requestCancelFeedPaper();
            if (feeding)
                m_requestStep = 15;
        }
        break;
    case 0x61:
        if (done) {
            m_requestStep = 24;
            emit sig_requestReadyCutSuccess(true);
        } else {
            emit sig_requestReadyCutSuccess(false);
        }
        break;
    case 0x66:
        m_requestStep = 1;
        qCDebug(lcDevice) << (done ? "unload (BB 66) done" : "unload (BB 66) failed");
        break;
    case 0x68:
        emit sig_cancelFeedPaperSuccess();
        break;
    case 0x6A:
        emit sig_requestPaperEjectionRightNowSuccess();
        break;
    default:
        break;
    }
}

void DeviceAdapterT6::handleCcReply(const QByteArray& reply)
{
    if (byteAt(reply, 2) != 0x30)
        return;
    m_pAckTimer->stop();
    m_resendCount = 0;
    const quint8 result = byteAt(reply, 6);
    qCDebug(lcDevice) << "packet sent, number:" << byteAt(reply, 1) << ", state:" << byteAt(reply, 5)
             << ", result:" << result;
    if (result == 0 || result == 5)
        emit sig_sendCuttingDataSuccess(true);
    else
        emit sig_cuttingStatus(4, 0);
}
