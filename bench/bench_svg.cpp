// Path data speed: reading and writing back a d attribute of 1,000,000
// numbers (SVG order, mixed commands, two decimals as the writers emit).

#include "svgpathdata.h"
#include "svgutil.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {

const std::wstring& bigPathData()
{
    static const std::wstring text = [] {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> coord(-2000.0f, 2000.0f);
        // The writer's own form: one segment per item, ";" between them.
        QPainterPath path;
        int numbers = 0;
        while (numbers < 1000000) {
            switch (rng() % 4) {
            case 0:
                path.moveTo(coord(rng), coord(rng));
                numbers += 2;
                break;
            case 1:
                path.lineTo(coord(rng), coord(rng));
                numbers += 2;
                break;
            default:
                path.cubicTo(coord(rng), coord(rng), coord(rng), coord(rng), coord(rng), coord(rng));
                numbers += 6;
                break;
            }
        }
        return g_svgUtil.PainterPathToPathData(path);
    }();
    return text;
}

void setBytes(benchmark::State& state, size_t chars)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(chars));
}

// d text -> segments.
void BM_ParsePathData(benchmark::State& state)
{
    const std::wstring& d = bigPathData();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParsePathData(d));
    setBytes(state, d.size());
}

// d text -> painter path -> d text (what loading and saving a path does).
void BM_ParseAndWriteBack(benchmark::State& state)
{
    const std::wstring& d = bigPathData();
    for (auto _ : state) {
        const QPainterPath path = g_svgUtil.PathDataToPainterPath(d);
        benchmark::DoNotOptimize(g_svgUtil.PainterPathToPathData(path));
    }
    setBytes(state, d.size());
}

// Painter path -> path command string.
void BM_CommandString(benchmark::State& state)
{
    const QPainterPath path = g_svgUtil.PathDataToPainterPath(bigPathData());
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string s = PathToCommandString(path);
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    setBytes(state, bytes);
}

} // namespace

BENCHMARK(BM_ParsePathData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandString)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
