// Protected cut packets: cutting 10 MB of plotter text into packets, and the
// machine side's work of checking and descrambling them again.
#include "common.h"
#include "strutil.h"
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

const int kTextSize = 10 * 1024 * 1024;
const int kHead = 20;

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
    text.reserve(size + 32);
    for (int i = 0; text.size() < size; ++i)
        text += "PU" + QByteArray::number(i % 12200) + "," + QByteArray::number((i * 7) % 8640) + ";PD"
            + QByteArray::number((i * 3) % 12200) + "," + QByteArray::number((i * 5) % 8640) + ";";
    text.truncate(size);
    return text;
}

// What the machine does with one packet: rebuild the key, check, descramble.
bool descramble(const QByteArray& packet, const QMap<int, QString>& table, QByteArray* out)
{
    if (packet.size() < kHead)
        return false;
    const int selector = quint8(packet.at(4));
    const QByteArray secret = table.value(selector).toLatin1();
    QByteArray key(secret.size(), '\0');
    for (int i = 0; i < secret.size(); ++i)
        key[i] = char(secret.at(i) ^ packet.at(8 + i % 4));
    if (StrUtil::calcCRC32(packet.left(12) + key) != packet.mid(12, 4))
        return false;
    const quint32 n = qFromBigEndian<quint32>(packet.constData() + 16);
    if (n != quint32(packet.size() - kHead) || key.isEmpty())
        return false;
    const int at = out->size();
    out->resize(at + int(n));
    char* dst = out->data() + at;
    const char* src = packet.constData() + kHead;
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
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_SplitPackets10MB)->Unit(benchmark::kMillisecond);

void BM_DescramblePackets10MB(benchmark::State& state)
{
    const QByteArray text = plotterText(kTextSize);
    const QMap<int, QString> table = secrets();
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

}

BENCHMARK_MAIN();
