#pragma once

// Set-up of the cut-data tests: the device manager linked to a machine peer
// on a pseudo-terminal, what the peer received, records of tool paths and
// the numbers of plotter text.

#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "t6peer.h"

#include "devicemanager.h"
#include "makerecords.h"
#include "materknifeconfiginfo.h"
#include "qaesencryption.h"

#include "cnctool.h"
#include "common.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace CutTest {

constexpr double kU = 28.35;
const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");

inline void useSeries(const QString& series)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = QStringLiteral("model-") + series;
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
}

inline Kalvo::DeviceManager* manager()
{
    return Kalvo::DeviceManager::instance();
}

// The device manager's link to the peer's pseudo-terminal.
inline bool linkTo(const QString& portPath)
{
    return AdapterTest::linkTo(manager(), portPath);
}

// Reports the serial link as USB-HID (or back), as a HID link would.
struct LinkKind : Kalvo::KLDeviceManagerBase
{
    static void setHid(bool hid)
    {
        manager()->*(&LinkKind::m_connectKind) = hid ? ConnectHID : ConnectSerial;
    }
};

// Sends the frames of one T6 file, each after the machine took the one before.
inline bool sendT6File(const QList<QByteArray>& frames)
{
    QSignalSpy accepted(manager(), &Kalvo::DeviceManager::sig_sendCuttingDataSuccess);
    for (int i = 0; i < frames.size(); ++i) {
        if (!manager()->sendCuttingData(frames.at(i)))
            return false;
        if (!QTest::qWaitFor([&] { return accepted.count() > i; }, 10000))
            return false;
    }
    manager()->clearFileSending();
    return true;
}

// The indexes of the file packets the peer received, in order.
inline QList<int> fileIndexes(const T6Peer& peer)
{
    QList<int> indexes;
    for (const QByteArray& plain : peer.plaintexts()) {
        const QByteArray packet = QAESEncryption::RemovePadding(plain);
        if (packet.size() > 1 && quint8(packet.at(0)) == 0xCC)
            indexes << quint8(packet.at(1));
    }
    return indexes;
}

// The T6 file the machine gets from these frames.
inline QByteArray receivedT6File(T6Peer& peer, const QList<QByteArray>& frames)
{
    peer.clear();
    if (!sendT6File(frames) || !peer.cutFileComplete())
        return QByteArray("<not received>");
    return peer.cutFile();
}

// Sends packets one after another as the machine acknowledges them; the
// texts the machine accepted, joined.
inline QByteArray receivedPackets(AsciiPeer& peer, const QList<QByteArray>& packets)
{
    const int before = peer.acceptedPackets().size();
    QSignalSpy accepted(manager(), &Kalvo::DeviceManager::sig_sendCuttingDataSuccess);
    for (int i = 0; i < packets.size(); ++i) {
        if (!manager()->sendCuttingData(packets.at(i)))
            return QByteArray("<not sent>");
        if (!QTest::qWaitFor([&] { return accepted.count() > i; }, 10000))
            return QByteArray("<not acknowledged>");
    }
    return peer.acceptedPackets().mid(before).join();
}

// Plotter text from the library, as a test expects it.
inline QString plt(const QString& path, int device, int tool, int radius, int passes, bool printCut, float sharp,
                   float closure, std::vector<CNCPoint> source = {}, std::vector<CNCPoint> destination = {})
{
    std::string text = path.toStdString();
    return QString::fromStdString(CNCTool::getPLTString(text, static_cast<CNCDeviceType>(device),
                                                        static_cast<CNCToolType>(tool), radius, passes, printCut,
                                                        sharp, closure, source, destination, true));
}

// Segment text of a closed polygon through the points (machine units).
inline QString square(int x, int y, int side)
{
    return QStringLiteral("M%1,%2;L%3,%2;L%3,%4;L%1,%4;L%1,%2").arg(x).arg(y).arg(x + side).arg(y + side);
}

// The coordinates of every "PU"/"PD" command, in order.
inline QList<QPoint> plotted(const QString& text)
{
    static const QRegularExpression command(QStringLiteral("P[UD](-?\\d+),(-?\\d+)"));
    QList<QPoint> points;
    auto it = command.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        points << QPoint(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return points;
}

// A tool path of the cut type on the outline, drawn by a pen of the colour.
inline PATH_INFO toolPath(const QPainterPath& path, const QString& cutType, const QColor& colour = Qt::black)
{
    PATH_INFO info;
    info.path = path;
    info.cutType = cutType;
    info.elementData.pen = QPen(colour, 1);
    info.elementData.path = path;
    info.elementData.type = 1;
    info.elementData.mergeType = -1;
    info.elementData.attributes.insert(QStringLiteral("ctype"), cutType);
    return info;
}

inline QPainterPath rectPath(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// An element on a mat made of the tool paths.
inline ELEMENT_INFO element(const QList<PATH_INFO>& paths, int mergeType = -1)
{
    ELEMENT_INFO e;
    e.isVisible = true;
    e.pathList = paths;
    for (const PATH_INFO& p : paths)
        e.path.addPath(p.path);
    e.elementData.mergeType = mergeType;
    e.elementData.type = mergeType < 0 ? 1 : 97;
    return e;
}

inline MATER_KNIFECONFIG_INFO blade(const QString& knifeName, int passes = 1, float sharp = 0.0f, float closure = 0.0f,
                                    double radius = 20.0)
{
    MATER_KNIFECONFIG_INFO k;
    k.knifeName = knifeName;
    k.defaultCutTimes = passes;
    k.shapeAngleCompensation = sharp;
    k.closureCompensation = closure;
    k.spareValue = radius;
    return k;
}

}
