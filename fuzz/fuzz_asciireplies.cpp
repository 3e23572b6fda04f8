// Machine replies of the T7 and T8 families: the bytes reach both adapters'
// parseData in chunks the input chooses, and the reply grammar directly
// (frame cutting, payloads, versions and model codes, screen and offset
// records, mark scans, alarm records). Any crash, hang or sanitizer report is a finding; so is a
// frame that is not cut exactly at its ";".
#include "asciiprotocol.h"
#include "common.h"
#include "cutreportcontext.h"
#include "deviceadaptert7.h"
#include "deviceadaptert8.h"
#include "fuzzapp.h"
#include "machineidentity.h"
#include <cstdint>
#include <cstdlib>

using FuzzApp::check;

namespace {

void useFamily(const QString& series)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
}

// Feeds the bytes in chunks of 1..64 bytes, sizes taken from the seed.
void feed(Kalvo::DeviceAdapterBase& adapter, const QByteArray& bytes, uint8_t seed)
{
    int at = 0;
    while (at < bytes.size()) {
        const int chunk = 1 + (seed % 64);
        adapter.parseData(bytes.mid(at, chunk));
        at += chunk;
        seed = uint8_t(seed * 37 + 11);
    }
}

void readFrames(const QByteArray& bytes)
{
    QByteArray buffer = bytes;
    QByteArray frame;
    QByteArray joined;
    while (AsciiProtocol::takeFrame(buffer, &frame)) {
        check(frame.endsWith(';') && frame.count(';') == 1);
        joined += frame;
        const QString text = QString::fromUtf8(frame);
        QString payload;
        if (AsciiProtocol::payload(text, &payload)) {
            AsciiProtocol::t7FirmwareVersion(payload);
            AsciiProtocol::t8FirmwareVersion(payload);
            AsciiProtocol::blueVersion(payload);
            const QString model = Kalvo::MachineIdentity::modelCodeOf(payload);
            check(model.size() <= 16 && !model.contains(QLatin1Char('_')));
            Kalvo::MachineIdentity::identify(Kalvo::KL_DEVICE_DATA(), {}, payload, model);
        }
        QString mac;
        AsciiProtocol::macAddress(text, &mac);
        AsciiProtocol::lcdInfo(text);
        AsciiProtocol::markZeroOffset(text);
        QVector<QPointF> points;
        if (AsciiProtocol::scanPoints(text, &points))
            check(points.size() == 4);
        CutReportContext::parseZyAlarmInfo(AsciiProtocol::alarmText(text));
    }
    check(!buffer.contains(';'));
    check(joined + buffer == bytes);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static const bool families = [] {
        Common::Instance()->setMachineFamily(QStringLiteral("Fuzz T7"), QStringLiteral("T7"));
        Common::Instance()->setMachineFamily(QStringLiteral("Fuzz T8"), QStringLiteral("T8"));
        return true;
    }();
    Q_UNUSED(families);
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));

    // fresh adapters per input, so a run can be repeated from its input alone
    {
        useFamily(QStringLiteral("Fuzz T7"));
        Kalvo::DeviceAdapterT7 t7(nullptr);
        feed(t7, bytes, data[0]);
    }
    {
        useFamily(QStringLiteral("Fuzz T8"));
        Kalvo::DeviceAdapterT8 t8(nullptr);
        feed(t8, bytes, data[0]);
    }
    readFrames(bytes);
    CutReportContext::clear();
    return 0;
}
