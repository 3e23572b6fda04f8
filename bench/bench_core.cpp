// Path-geometry costs: plotter text with cut ordering on growing jobs, and
// the contour offset of a large job.
#include "cnctool.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One letter-like glyph at (x, y): an outer outline of 44 lines and 2 cubics
// (about 50 points), and for every third glyph a 24-point hole inside it.
std::string glyph(double x, double y, double w, double h, bool withHole)
{
    std::string text;
    auto pt = [](double px, double py) { return std::to_string(int(px)) + "," + std::to_string(int(py)); };
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    for (int i = 0; i <= 44; ++i) {
        const double a = 2 * M_PI * i / 44;
        const double wobble = 1.0 + 0.08 * std::sin(5 * a);
        const double px = cx + (w / 2) * wobble * std::cos(a);
        const double py = cy + (h / 2) * wobble * std::sin(a);
        text += (i == 0 ? "M" : "L") + pt(px, py) + ";";
    }
    // A serif made of two cubics, closed back to the ring's start.
    const double sx = cx + w / 2;
    text += "C" + pt(sx + w * 0.1, cy - h * 0.05) + " " + pt(sx + w * 0.1, cy + h * 0.05) + " " + pt(sx, cy) + ";";
    text += "C" + pt(sx - w * 0.02, cy - h * 0.01) + " " + pt(sx - w * 0.01, cy) + " " + pt(sx, cy) + ";";
    if (withHole) {
        for (int i = 0; i <= 24; ++i) {
            const double a = -2 * M_PI * i / 24;
            text += (i == 0 ? "M" : "L") + pt(cx + w * 0.25 * std::cos(a), cy + h * 0.25 * std::sin(a)) + ";";
        }
    }
    return text;
}

// A job of `outlines` closed outlines laid out in rows across the media.
std::string plotterJob(int outlines)
{
    std::string text;
    int made = 0;
    for (int i = 0; made < outlines; ++i) {
        const int column = i % 30;
        const int row = i / 30;
        const bool hole = i % 3 == 0 && made + 2 <= outlines;
        text += glyph(100 + column * 400, 100 + row * 500, 300, 400, hole);
        made += hole ? 2 : 1;
    }
    return text;
}

void BM_PlotterTextOrdered(benchmark::State& state)
{
    std::string job = plotterJob(int(state.range(0)));
    for (auto _ : state) {
        std::string text = CNCTool::getPLTString(job, CNC_DEVICE_T6, CNC_TOOL_DRAG_BLADE, 20, 1, false, 0.6f, 0.6f,
                                                 {}, {}, true);
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
    state.counters["outlines"] = double(state.range(0));
}

void BM_PathOffset(benchmark::State& state)
{
    // Canvas units (28.35 per cm): glyphs of about 1 x 1.4 cm, one text per element.
    std::vector<std::string> texts;
    int made = 0;
    for (int i = 0; made < state.range(0); ++i) {
        const bool hole = i % 3 == 0 && made + 2 <= state.range(0);
        texts.push_back(glyph(10 + (i % 45) * 40, 10 + (i / 45) * 50, 28, 40, hole));
        made += hole ? 2 : 1;
    }
    for (auto _ : state) {
        CNCTool::CurveGroups groups = CNCTool::pathOffset(texts, 2.835f, true, false);
        benchmark::DoNotOptimize(groups);
    }
    state.counters["outlines"] = double(state.range(0));
}

}

BENCHMARK(BM_PlotterTextOrdered)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PathOffset)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
