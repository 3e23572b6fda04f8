#pragma once

// Set-up of the calibration tests: the sheets and the General mat the wizard
// lays its calibration on, the machine of a family as the current one, and
// a wizard of a kind over a host widget standing in for the main window's frame.

#include "klmachinecalibration.h"

#include "common.h"

#include <QApplication>
#include <QStackedWidget>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace CalibrationTest {

const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");

// A sheet of the size (cm) with margins left, top, right, bottom.
inline STRUCT_PAPER_DATA paper(const QString& name, double width, double height, const QRectF& margins)
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    p.width = width;
    p.height = height;
    p.markInsets = margins;
    return p;
}

inline STRUCT_PAPER_DATA a4()
{
    return paper(QStringLiteral("A4"), 21, 29.7, QRectF(1, 1.5, 1, 1.5));
}

inline STRUCT_PAPER_DATA letter()
{
    return paper(QStringLiteral("Letter"), 21.59, 27.94, QRectF(1, 1.5, 1, 1.5));
}

// A 32.5 x 32.5 cm General mat with 1 cm borders, after a None mat.
inline void useMats()
{
    STRUCT_BASE_PLATE_DATA none;
    none.plateType = QStringLiteral("None");
    STRUCT_BASE_PLATE_DATA general;
    general.plateType = QStringLiteral("General");
    general.plateWidth = 32.5;
    general.plateHeight = 32.5;
    general.marginRect1 = QRectF(1, 1, 1, 1);
    Common::Instance()->setBasePlateData({none, general});
}

// The current machine of the series, connected or not.
inline Kalvo::KL_DEVICE_DATA useMachine(const QString& series, const QString& model, bool connected = true)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = model;
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
    return device;
}

// A wizard over its own host, shown at the host's size.
struct Wizard
{
    std::unique_ptr<QWidget> host;
    QPointer<KLMachineCalibration> wizard;

    explicit Wizard(int kind, QSize size = QSize(1200, 800))
        : host(new QWidget)
    {
        host->resize(size);
        wizard = new KLMachineCalibration(host.get(), kind);
        KLMachineCalibration::Timings fast;
        fast.matRequestDelayMs = 10;
        fast.startDelayMs = 10;
        fast.pollIntervalMs = 10;
        fast.offsetWaitMs = 20;
        wizard->setTimings(fast);
        wizard->setTitleByType(kind);
        wizard->setGeometry(0, 0, size.width(), size.height());
        host->show();
        wizard->show();
    }
    ~Wizard() { host.reset(); }

    KLMachineCalibration* operator->() const { return wizard; }
    int bladePage() const { return wizard->bladeStack()->currentIndex(); }
    int penPage() const { return wizard->penStack()->currentIndex(); }
};

}

// --- machine peers -------------------------------------------------------------

#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "t6peer.h"

#include "devicemanager.h"
#include "qaesencryption.h"

namespace CalibrationTest {

inline Kalvo::DeviceManager* manager()
{
    return Kalvo::DeviceManager::instance();
}

// A T6 reply as the machine frames it: type, 0, code, body length (LE), body.
inline QByteArray t6Reply(quint8 type, quint8 code, const QByteArray& body)
{
    QByteArray plain;
    plain.append(char(type));
    plain.append('\0');
    plain.append(char(code));
    plain.append(char(body.size() & 0xFF));
    plain.append(char(body.size() >> 8));
    return plain + body;
}

// A query answer whose value sits in the first byte after the two status bytes.
inline QByteArray t6Query(quint8 code, const QByteArray& value)
{
    return t6Reply(0xAA, code, QByteArray(2, '\0') + value);
}

// A setting's answer: result 0 is success.
inline QByteArray t6Setting(quint8 code, quint8 result = 0)
{
    return t6Reply(0xBB, code, QByteArray(1, '\0') + char(result));
}

// A T6 command block as a short word: "switch?", "feed:307", "head:2",
// "blade?", "type:0", "pressure:200", "ready", "eject", "ejectNow",
// "radius?", "radius:306", "camera", "status?"; others "0x<type><code>".
inline QString t6Word(const QByteArray& block)
{
    const auto at = [&block](int i) { return block.size() > i ? int(quint8(block.at(i))) : -1; };
    const bool query = at(0) == 0xAA;
    switch (at(2)) {
    case 0x39: return QStringLiteral("switch?");
    case 0x59: return QStringLiteral("feed:%1").arg((at(5) << 8) | at(6));
    case 0x48: return QStringLiteral("head:%1").arg(at(5));
    case 0x53: return QStringLiteral("blade?");
    case 0x52: return QStringLiteral("type:%1").arg(at(5));
    case 0x11: return QStringLiteral("pressure:%1").arg(at(5) | (at(6) << 8));
    case 0x61: return QStringLiteral("ready");
    case 0x66: return QStringLiteral("eject");
    case 0x6A: return QStringLiteral("ejectNow");
    case 0x56: return query ? QStringLiteral("radius?") : QStringLiteral("radius:%1").arg((at(5) << 8) | at(6));
    case 0x27: return QStringLiteral("camera");
    case 0x46: return QStringLiteral("status?");
    default: return QStringLiteral("0x%1%2").arg(at(0), 2, 16, QLatin1Char('0')).arg(at(2), 2, 16, QLatin1Char('0'));
    }
}

inline QStringList t6Words(const T6Peer& peer)
{
    QStringList words;
    for (const QByteArray& block : peer.commands())
        words << t6Word(block);
    return words;
}

// Waits until the peer got the word; false on time-out (generous: the
// machine peers answer late on a loaded machine).
inline bool waitForWord(const T6Peer& peer, const QString& word, int timeoutMs = 20000)
{
    return QTest::qWaitFor([&] { return t6Words(peer).contains(word); }, timeoutMs);
}

inline QStringList asciiWords(const AsciiPeer& peer)
{
    QStringList words;
    for (const QByteArray& command : peer.commands())
        words << QString::fromLatin1(command);
    return words;
}

inline bool waitForAscii(const AsciiPeer& peer, const QString& word, int timeoutMs = 20000)
{
    return QTest::qWaitFor([&] { return asciiWords(peer).contains(word); }, timeoutMs);
}

// Reports the serial link as USB-HID (or back), as a HID link would.
struct LinkKind : Kalvo::KLDeviceManagerBase
{
    static void setHid(bool hid)
    {
        manager()->*(&LinkKind::m_connectKind) = hid ? ConnectHID : ConnectSerial;
    }
};

// The T6 file the machine gets from these frames, sent one per acknowledgement.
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

// Index and data length of each file packet the peer received, in order.
inline QList<QPair<int, int>> filePackets(const T6Peer& peer)
{
    QList<QPair<int, int>> packets;
    for (const QByteArray& plain : peer.plaintexts()) {
        const QByteArray packet = QAESEncryption::RemovePadding(plain);
        if (packet.size() > 4 && quint8(packet.at(0)) == 0xCC)
            packets << qMakePair(int(quint8(packet.at(1))), quint8(packet.at(3)) + 256 * quint8(packet.at(4)));
    }
    return packets;
}

}
