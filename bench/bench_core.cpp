// Path-geometry costs: plotter text with and without cut ordering on growing
// jobs, the two hostile inputs of bounded work, and the contour offset of a
// large job.
#include "cnctool.h"
#include "cutorder.h"
#include "subpathreader.h"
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

// A job of `outlines` closed outlines: small lettering (3.75 x 5 mm glyphs)
// in rows of 60 across the 30 cm media, as many rows as it takes. 100,000
// outlines reach y = 325,000, inside the coordinate limit of 1,000,000.
std::string plotterJob(int outlines)
{
    std::string text;
    int made = 0;
    for (int i = 0; made < outlines; ++i) {
        const int column = i % 60;
        const int row = i / 60;
        const bool hole = i % 3 == 0 && made + 2 <= outlines;
        text += glyph(100 + column * 200, 100 + row * 260, 150, 200, hole);
        made += hole ? 2 : 1;
    }
    return text;
}

// Args: outlines, ordering on (1) or off (0).
void BM_PlotterText(benchmark::State& state)
{
    std::string job = plotterJob(int(state.range(0)));
    const bool ordered = state.range(1) != 0;
    // One untimed run first: the first run on a fresh heap pays for mapping
    // its memory, which is not the cost being measured.
    benchmark::DoNotOptimize(CNCTool::getPLTString(job, CNC_DEVICE_T6, CNC_TOOL_DRAG_BLADE, 20, 1, false, 0.6f, 0.6f,
                                                   {}, {}, ordered));
    for (auto _ : state) {
        std::string text = CNCTool::getPLTString(job, CNC_DEVICE_T6, CNC_TOOL_DRAG_BLADE, 20, 1, false, 0.6f, 0.6f,
                                                 {}, {}, ordered);
        benchmark::DoNotOptimize(text);
    }
    state.counters["outlines"] = double(state.range(0));
}

// The cut ordering alone (nesting and bands) on the parsed records of the
// same jobs; the copy handed to it each run is not timed.
void BM_CutOrder(benchmark::State& state)
{
    const std::vector<CNCPath> records = cnc::readSubPaths(plotterJob(int(state.range(0))));
    benchmark::DoNotOptimize(cnc::sortPaths(records, false));   // untimed first run, as above
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CNCPath> copy = records;
        state.ResumeTiming();
        std::vector<CNCPath> ordered = cnc::sortPaths(std::move(copy), false);
        benchmark::DoNotOptimize(ordered);
        state.PauseTiming();
        ordered.clear();
        ordered.shrink_to_fit();
        state.ResumeTiming();
    }
    state.counters["outlines"] = double(state.range(0));
}

// Two nested squares, each side one straight cubic, at the coordinate limit.
void BM_NestedHugeCubicSquares(benchmark::State& state)
{
    auto square = [](int r) {
        const std::string a = std::to_string(r);
        const std::string b = std::to_string(-r);
        const std::string third = std::to_string(r / 3);
        const std::string mthird = std::to_string(-r / 3);
        return "M" + b + "," + b + ";C" + mthird + "," + b + " " + third + "," + b + " " + a + "," + b + ";C" + a
            + "," + mthird + " " + a + "," + third + " " + a + "," + a + ";C" + third + "," + a + " " + mthird + ","
            + a + " " + b + "," + a + ";C" + b + "," + third + " " + b + "," + mthird + " " + b + "," + b + ";";
    };
    std::string job = square(999000) + square(998000);
    for (auto _ : state) {
        std::string text = CNCTool::getPLTString(job, CNC_DEVICE_WIDE, CNC_TOOL_DRAG_BLADE, 20, 1, false, 0.6f, 0.6f,
                                                 {}, {}, true);
        benchmark::DoNotOptimize(text);
    }
}

// 200 copies of a long out-and-back line, bent as one body.
void BM_DistortLongLines(benchmark::State& state)
{
    const std::vector<std::string> texts(200, "M0,0;L999000,999000;L-999000,-999000;L0,0;");
    for (auto _ : state) {
        CNCTool::CurveGroups groups = CNCTool::distortionPath(texts, 50.0f, 5);
        benchmark::DoNotOptimize(groups);
    }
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

BENCHMARK(BM_PlotterText)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"outlines", "ordered"})
    ->MinTime(10.0)   // several runs even at 100,000
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutOrder)->Arg(1000)->Arg(10000)->Arg(100000)->MinTime(5.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedHugeCubicSquares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistortLongLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathOffset)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
