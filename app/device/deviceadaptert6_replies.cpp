// T6 adapter: turns deciphered replies into signals, steps and timer changes.
#include "deviceadaptert6.h"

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
        qInfo() << "response bytes is wrong, bytes:" << reply.toHex(' ');
        return;
    }
    qDebug() << "response detail data after decryption:" << reply << reply.toHex(' ');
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
        qWarning() << "unkown data(not read and write)" << reply << reply.toHex(' ');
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
            qInfo() << "获取机器状态错误";
            emit sig_continueCutWhenReconnect(false);
        } else if (byteAt(reply, 5) == 1) {
            qInfo() << "继续之前未发完的数据包，继续切割或者绘制";
            emit sig_continueCutWhenReconnect(true);
        } else {
            qInfo() << "获取机器状态：不需要继续切割" << byteAt(reply, 5);
            emit sig_continueCutWhenReconnect(false);
        }
        break;
    case 0x32:
        break;
    case 0x39:
        m_requestStep = 1;
        if (reply.size() < 8) {
            qInfo() << "the machine returns insufficient data when read feed paper switch status";
        } else if (value == 1) {
            emit sig_feedPaperSwitchStatus(true);
        } else if (value == 2) {
            qInfo() << "the machine returns no paper when read feed paper switch status";
            emit sig_feedPaperSwitchStatus(false);
        } else {
            qInfo() << "the machine returns unkown result when read feed paper switch status, result:" << value;
        }
        break;
    case 0x45:
        qDebug() << "切割进度:" << value << "%";
        emit sig_updateCutCurrRate(value, false);
        break;
    case 0x46:
        if (value == 1) {
            qDebug() << "读取校准状态：成功";
            emit sig_readCalibraStatus(true);
        } else {
            qDebug() << "读取校准状态：失败";
            emit sig_readCalibraStatus(false);
        }
        break;
    case 0x53:
        if (byteAt(reply, 3) == 2) {
            qDebug() << "上报刀具编码（AA 53）:" << "刀具未安装";
            emit sig_checkCuttingHead(QString());
        } else {
            QByteArray tag;
            for (int i = 7; i <= 10; ++i) {
                if (byteAt(reply, i) != 0)
                    tag.append(char(byteAt(reply, i)));
            }
            const QString text = QString::fromUtf8(tag);
            qDebug() << "Filtered bytes:" << tag.toHex(' ');
            qDebug() << "Tool string:" << text;
            emit sig_checkCuttingHead(text);
        }
        break;
    case 0x56: {
        const int radius = byteAt(reply, 7) * 256 + byteAt(reply, 8);
        qDebug() << "当前机器偏心刀半径值:" << radius;
        emit sig_eccentricToolRadius(radius);
        break;
    }
    case 0x60:
        m_requestStep = 1;
        if (reply.size() < 8) {
            qInfo() << "the machine returns insufficient data when ready feed paper";
        } else if (value == 1) {
            emit sig_readyPaperSuccess(true);
        } else if (value == 2) {
            qInfo() << "the machine returns paper length is insufficient when ready feed paper";
            emit sig_readyPaperSuccess(false);
            reportCutLog();
        } else if (value == 3) {
            emit sig_cuttingStatus(5, 0);
            qInfo() << "the machine returns unkown result when ready feed paper, result:" << value;
        }
        break;
    case 0x62:
        qDebug() << "上报开始切割（AA 62）:" << "下位机按了开始切割按钮";
        emit sig_responseStartCut();
        break;
    case 0x63:
        qDebug() << "上报暂停切割（AA 63）:" << "下位机按了暂停切割按钮";
        m_requestStep = 25;
        emit sig_pauseCutting();
        break;
    case 0x64:
        qDebug() << "上报继续切割（AA 64）:" << "下位机按了继续切割按钮";
        m_requestStep = 26;
        emit sig_continueCutting();
        break;
    case 0x67:
        handleCutFinished(reply);
        break;
    case 0x69:
        qDebug() << "退纸完成!";
        emit sig_requestPaperEjectionSuccess();
        break;
    case 0x79: {
        if (m_requestStep == 4)
            m_requestStep = 1;
        const QString sn = textField(reply, 7, 21);
        qInfo() << "get sn(source):" << QString::fromLatin1(reply.mid(7, 15)) << sn;
        emit sig_transportSN(sn);
        break;
    }
    case 0x7A: {
        if (m_requestStep == 6)
            m_requestStep = 1;
        QString version = textField(reply, 7, 12);
        version.remove(QLatin1Char('v')).remove(QLatin1Char('V'));
        qInfo() << "get firmware version(source):" << QString::fromLatin1(reply.mid(7))
                << QString::fromLatin1(reply.mid(7, 6));
        emit sig_transportFirmwareVersion(version);
        break;
    }
    case 0x7C:
        if (value == 1) {
            qDebug() << "进纸开始";
            emit sig_feedPaperStatus(true);
        } else {
            qDebug() << "退纸开始";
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
    qDebug() << "上报完成切割（AA 67）:" << result;
    switch (result) {
    case 1:
        qDebug() << "成功切割";
        emit sig_cuttingStatus(1, 0);
        break;
    case 2:
        qDebug() << "扫描失败";
        emit sig_cuttingStatus(2, 0);
        reportCutLog();
        break;
    case 3:
        qDebug() << "取消切割";
        emit sig_cuttingStatus(3, 0);
        reportCutLog();
        break;
    case 4: {
        const quint8 fault = byteAt(reply, 8);
        qDebug() << "切割故障" << fault;
        switch (fault) {
        case 1: qDebug() << "x轴异常"; break;
        case 2: qDebug() << "y轴异常"; break;
        case 3: qDebug() << "z轴异常"; break;
        case 4: qDebug() << "w轴异常"; break;
        case 5: qDebug() << "蓝牙接收超时"; break;
        case 6: qDebug() << "限位"; break;
        default: qDebug() << "未知错误"; break;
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
        qDebug() << (done ? "压力设置成功！" : "压力设置失败！");
        emit sig_setCuttingToolPressureSuccess(done);
        break;
    case 0x27:
        m_requestStep = 1;
        if (done)
            qDebug() << "摄像头校准成功！";
        emit sig_cameraCalibrationSuccess(done);
        if (!done)
            qDebug() << "摄像头校准失败！";
        break;
    case 0x47:
        m_upgradeReady = true;
        break;
    case 0x48:
        m_requestStep = 1;
        if (done)
            qDebug() << "设置当前刀头成功！" << m_cuttingHead << byteAt(reply, 6);
        emit sig_setCuttingHeadSuccess(done);
        if (!done)
            qDebug() << "设置当前刀头失败！";
        break;
    case 0x51:
        m_requestStep = 1;
        qDebug() << (done ? "设置旋转刀校准成功！" : "设置旋转刀校准失败！");
        emit sig_setRBCalibraSuccess(done);
        break;
    case 0x52:
        m_requestStep = 1;
        if (done)
            qDebug() << "设置右刀刀头类型成功！";
        emit sig_setCuttingToolTypeSuccess(done);
        if (!done)
            qDebug() << "设置右刀刀头类型失败！";
        break;
    case 0x56:
        m_requestStep = 1;
        if (done)
            qDebug() << "设置偏心刀半径成功！";
        emit sig_setEccentricToolRadiusSuccess(done);
        if (!done)
            qDebug() << "设置偏心刀半径失败！";
        break;
    case 0x59:
        if (done) {
            qDebug() << "设置准备进纸成功!";
            if (m_requestStep == 13)
                m_requestStep = 14;
        } else {
            qDebug() << "设置准备进纸失败！";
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
        qDebug() << (done ? "设置退纸(BB 66)成功" : "设置退纸(BB 66)失败");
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
    qDebug() << "发送包数据成功, 序号:" << byteAt(reply, 1) << ", 状态码:" << byteAt(reply, 5)
             << ", 结果码:" << result;
    if (result == 0 || result == 5)
        emit sig_sendCuttingDataSuccess(true);
    else
        emit sig_cuttingStatus(4, 0);
}
