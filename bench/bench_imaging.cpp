// Bitmap tracing: PotraceTracer::traceToSvgPath against the potrace command
// line on the same bitmaps, in the same run (both with turd size 20,
// alphamax 0.1, curve optimisation tolerance 1.0), on generated line art of
// 2000 x 2000 and 4000 x 4000 pixels; and the whole single-colour conversion.
#include "imageprep.h"
#include "octtree.h"
#include "potracetracer.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Line art: rings, discs, strokes and lettering-like bars in black on white,
// with a sprinkling of specks the turd size removes. Same seed, same picture.
cv::Mat lineArt(int side)
{
    cv::Mat image(side, side, CV_8UC1, cv::Scalar(255));
    cv::RNG rng(20240611);
    const int shapes = side * side / 5000;
    for (int i = 0; i < shapes; ++i) {
        const cv::Point c(rng.uniform(0, side), rng.uniform(0, side));
        const int r = rng.uniform(10, 80);
        switch (i % 4) {
        case 0:
            cv::circle(image, c, r, cv::Scalar(0), std::max(2, r / 5), cv::LINE_AA);
            break;
        case 1:
            cv::ellipse(image, c, {r, r / 2}, rng.uniform(0, 180), 0, 360, cv::Scalar(0), -1, cv::LINE_AA);
            break;
        case 2:
            cv::line(image, c, c + cv::Point(rng.uniform(-4 * r, 4 * r), rng.uniform(-4 * r, 4 * r)),
                     cv::Scalar(0), std::max(2, r / 8), cv::LINE_AA);
            break;
        default:
            cv::putText(image, "Ferrow", c, cv::FONT_HERSHEY_SIMPLEX, r / 20.0 + 0.5, cv::Scalar(0),
                        std::max(1, r / 15), cv::LINE_AA);
        }
    }
    for (int i = 0; i < shapes * 4; ++i)
        image.at<uchar>(rng.uniform(0, side), rng.uniform(0, side)) = 0;
    return image;
}

struct Fixture
{
    int side = 0;
    std::vector<int> bits;
    std::string pbmPath;
};

const Fixture& fixture(int side)
{
    static Fixture fixtures[2];
    Fixture& f = fixtures[side > 2000 ? 1 : 0];
    if (f.side != side) {
        const cv::Mat art = lineArt(side);
        f.side = side;
        f.bits = maskToBits(art);
        f.pbmPath = "/tmp/ferrow_bench_" + std::to_string(getpid()) + "_" + std::to_string(side) + ".pbm";
        cv::imwrite(f.pbmPath, art, {cv::IMWRITE_PXM_BINARY, 1});
    }
    return f;
}

void traceWithLibrary(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int> bits = f.bits; // the callers hand over a fresh list
        state.ResumeTiming();
        const std::string svg =
            PotraceTracer::traceToSvgPath(f.side, f.side, std::move(bits), "#000000", 20, 1);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["svg_bytes"] = double(bytes);
}

void traceWithCommandLine(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    const std::string out = f.pbmPath + ".svg";
    const std::string command = "potrace -b svg -t 20 -a 0.1 -O 1.0 -o " + out + " " + f.pbmPath;
    if (std::system("command -v potrace >/dev/null 2>&1") != 0) {
        state.SkipWithError("the potrace command line is not installed");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("potrace failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ifstream svg(out, std::ios::ate);
    state.counters["svg_bytes"] = double(svg.tellg());
    std::remove(out.c_str());
}

void singleColourConversion(benchmark::State& state)
{
    const int side = int(state.range(0));
    cv::Mat rgba;
    cv::cvtColor(lineArt(side), rgba, cv::COLOR_GRAY2BGRA);
    for (auto _ : state) {
        const std::vector<std::string> svg = OCTTree::getColorSVG(rgba, 128, false, 1, 1, 1);
        benchmark::DoNotOptimize(svg.data());
    }
}

} // namespace

BENCHMARK(traceWithLibrary)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(traceWithCommandLine)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(singleColourConversion)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
