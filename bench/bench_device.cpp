// Protected cut packets: cutting 10 MB of plotter text into packets, and the
// machine side's work of checking and descrambling them again. Reply readers:
// a faulty machine's 16 MB without ";" in serial-sized and HID-sized reads.
#include "common.h"
#include "deviceadaptert7.h"
#include "deviceadaptert8.h"
#include "plt_manager.h"
#include "strutil.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

const int kTextSize = 10 * 1024 * 1024;
// Bytes of a packet ahead of its body, as descramble reads them: the selector at 4, four key bytes
// at 8 to 11, the CRC at 12 to 15 and the body length at 16 to 19.
const int kHead = 20;
const int kFloodSize = 16 * 1024 * 1024;

// One secret for each selector 0 to 15. The splitting and the descrambling must be given equal
// tables, or the rebuilt keys differ.
QMap<int, QString> secrets()
{
    QMap<int, QString> table;
    for (int i = 0; i < 16; ++i)
        table.insert(i, QStringLiteral("bench-secret-%1x").arg(i, 2, 10, QLatin1Char('0')));
    return table;
}

// Plotter text of the size asked for: pen-up and pen-down moves.
QByteArray plotterText(int size)
{
    QByteArray text;
    // One round adds at most 26 bytes, so the text overshoots by less than the spare 32 and never
    // reallocates.
    text.reserve(size + 32);
    for (int i = 0; text.size() < size; ++i)
        text += "PU" + QByteArray::number(i % 12200) + "," + QByteArray::number((i * 7) % 8640) + ";PD"
            + QByteArray::number((i * 3) % 12200) + "," + QByteArray::number((i * 5) % 8640) + ";";
    // The cut may fall inside a command; the packets carry plain bytes, so this does not matter.
    text.truncate(size);
    return text;
}

// What the machine does with one packet: rebuild the key, check, descramble.
bool descramble(const QByteArray& packet, const QMap<int, QString>& table, QByteArray* out)
{
    // Every fixed offset read below lies within these 20 bytes.
    if (packet.size() < kHead)
        return false;
    // Unsigned, so that a byte above 127 does not become a negative table key.
    const int selector = quint8(packet.at(4));
    // A selector missing from the table gives an empty secret, hence an empty key, which is
    // refused below.
    const QByteArray secret = table.value(selector).toLatin1();
    QByteArray key(secret.size(), '\0');
    // The four packet bytes repeat along the secret: key byte 5 is secret byte 5 XOR packet byte
    // 9.
    for (int i = 0; i < secret.size(); ++i)
        key[i] = char(secret.at(i) ^ packet.at(8 + i % 4));
    // The CRC covers the first 12 bytes and the key, not the body; the body is compared by the
    // caller, in the joined text.
    if (StrUtil::calcCRC32(packet.left(12) + key) != packet.mid(12, 4))
        return false;
    const quint32 n = qFromBigEndian<quint32>(packet.constData() + 16);
    // The stated length must match the body exactly: a packet of 120 bytes must say 100. An empty
    // key would be indexed out of range in the loop.
    if (n != quint32(packet.size() - kHead) || key.isEmpty())
        return false;
    // The body is appended, so packets must come in order; a refused packet leaves out as it was.
    const int at = out->size();
    out->resize(at + int(n));
    char* dst = out->data() + at;
    const char* src = packet.constData() + kHead;
    // The key position starts at 0 in each packet and wraps at the key's end, so packets do not
    // depend on one another.
    for (quint32 i = 0, j = 0; i < n; ++i) {
        dst[i] = char(src[i] ^ key.at(int(j)));
        if (++j == quint32(key.size()))
            j = 0;
    }
    return true;
}

void BM_SplitPackets10MB(benchmark::State& state)
{
    const QByteArray text = plotterText(kTextSize);
    const QMap<int, QString> table = secrets();
    for (auto _ : state) {
        QList<QByteArray> packets = Common::splitProtectedPackets("KALV", text, table);
        benchmark::DoNotOptimize(packets);
    }
    // Counts the plain text, without the packets' heads.
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_SplitPackets10MB)->Unit(benchmark::kMillisecond);

void BM_DescramblePackets10MB(benchmark::State& state)
{
    const QByteArray text = plotterText(kTextSize);
    const QMap<int, QString> table = secrets();
    // Split once before the loop, so only the machine's side is timed.
    const QList<QByteArray> packets = Common::splitProtectedPackets("KALV", text, table);
    for (auto _ : state) {
        QByteArray joined;
        joined.reserve(text.size());
        for (const QByteArray& packet : packets) {
            if (!descramble(packet, table, &joined))
                state.SkipWithError("packet did not check");
        }
        if (joined != text)
            state.SkipWithError("text differs");
        benchmark::DoNotOptimize(joined);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_DescramblePackets10MB)->Unit(benchmark::kMillisecond);

// Sets the machine in the shared Common instance, where it stays after the benchmark; each flood
// benchmark therefore sets its own first.
void setCurrentMachine(const char* series)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QString::fromLatin1(series);
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
}

// Printable noise without ";" that holds reply markers, as a confused
// machine or a wrong baud rate might send.
QByteArray floodChunk(int size)
{
    static const QByteArray pattern = "SSSRATE:4UPGRADE:0PK x\x01\xff SSSGETVER:T7_V2.3 0800 ";
    QByteArray chunk;
    chunk.reserve(size);
    while (chunk.size() < size)
        chunk += pattern;
    // The pattern is 48 bytes, so a 64-byte chunk holds it once and then its first 16 bytes; the
    // next read starts it anew, which also cuts markers short.
    chunk.truncate(size);
    return chunk;
}

// 16 MB without ";" in reads of range(0) bytes, then one acknowledgement,
// which must still be understood.
template<typename Adapter>
void floodAdapter(benchmark::State& state, const char* series)
{
    setCurrentMachine(series);
    const QByteArray chunk = floodChunk(int(state.range(0)));
    // 4,096 reads of 4,096 bytes, or 262,144 reads of 64.
    const int reads = kFloodSize / chunk.size();
    for (auto _ : state) {
        // A new adapter each time, so no text left from the previous flood is carried over.
        Adapter adapter(nullptr);
        int acks = 0;
        QObject::connect(&adapter, &Adapter::sig_sendCuttingDataSuccess, [&acks](bool ok) { acks += ok; });
        for (int i = 0; i < reads; ++i)
            adapter.parseData(chunk);
        // The leading ";" ends the flood's text, so that 0100 stands between two separators.
        adapter.parseData(";0100;");
        // Read without running an event loop, so the signal must come from within parseData.
        // Exactly one is wanted: a marker in the flood taken for an acknowledgement fails too.
        if (acks != 1)
            state.SkipWithError("the acknowledgement after the flood was lost");
    }
    state.SetBytesProcessed(state.iterations() * int64_t(reads) * chunk.size());
}

void BM_T7ReplyFlood16MB(benchmark::State& state)
{
    floodAdapter<Kalvo::DeviceAdapterT7>(state, "Nova Notch Max");
}
BENCHMARK(BM_T7ReplyFlood16MB)->Arg(4096)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_T8ReplyFlood16MB(benchmark::State& state)
{
    floodAdapter<Kalvo::DeviceAdapterT8>(state, "Flint Notch Mini");
}
BENCHMARK(BM_T8ReplyFlood16MB)->Arg(4096)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(3);

// The calibration reader of the plotter-job manager, same flood.
void BM_CalibrationReplyFlood16MB(benchmark::State& state)
{
    setCurrentMachine("Flint Notch Mini");
    // A shared flag, cleared after the loop; leaving the loop by a return would keep it set for
    // whatever runs next.
    Common::Instance()->setCalibrate(true);
    const QByteArray chunk = floodChunk(int(state.range(0)));
    const int reads = kFloodSize / chunk.size();
    for (auto _ : state) {
        PLT_Manager manager;
        int acks = 0;
        QObject::connect(&manager, &PLT_Manager::sig_cutNextCali, [&acks] { ++acks; });
        for (int i = 0; i < reads; ++i)
            manager.slot_readData(chunk);
        manager.slot_readData(";0100;");
        if (acks != 1)
            state.SkipWithError("the acknowledgement after the flood was lost");
    }
    Common::Instance()->setCalibrate(false);
    state.SetBytesProcessed(state.iterations() * int64_t(reads) * chunk.size());
}
BENCHMARK(BM_CalibrationReplyFlood16MB)->Arg(4096)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(3);

// Drops every message; Qt still aborts after a fatal one.
void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

}

int main(int argc, char** argv)
{
    // The adapters' timers need an application object; their log lines are not measured.
    qInstallMessageHandler(quiet);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever remains is a mistyped one and
    // nothing is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
