// Bitmap tracing: the program's in-process trace of a mask to one SVG path
// element against the potrace command line on the same bitmap, side by side
// in each iteration (both with turd size 20, alphamax 0.1, curve
// optimisation tolerance 1.0), on generated blobs and pen strokes of
// 2000 x 2000 and 4000 x 4000 pixels; and the whole single-colour conversion.
//
// Row traceAgainstCommandLine/<side>: the time is the in-process trace's
// wall time (mask to SVG text); the counters give the command's wall time
// (process start, reading the PBM, tracing, writing the SVG file), both
// output sizes, both peak memories and the ratios in-process / command.
// In-process peak memory is what the trace adds over the mask already held,
// measured in a fresh run of this program (--trace-peak <side>); the
// command's is its whole process's peak resident size, as GNU time gives it.
#include "imageprep.h"
#include "octtree.h"
#include "potracetracer.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Blobs and pen strokes: rings, discs, strokes and lettering-like bars in
// black on white, with a sprinkling of specks the turd size removes. Same
// seed, same picture.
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

// The program's way from a mask to the path element.
std::string traceInProcess(const cv::Mat& mask)
{
    const TraceBitmap bitmap = maskToTraceBitmap(mask);
    return PotraceTracer::traceToSvgPath(bitmap.get(), "#000000", 20, 1);
}

// The mask as a binary PBM, dark (<= 128) pixels black, as maskToBits reads it.
void writePbm(const cv::Mat& mask, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P4\n" << mask.cols << ' ' << mask.rows << '\n';
    std::vector<char> line(size_t((mask.cols + 7) / 8));
    for (int y = 0; y < mask.rows; ++y) {
        std::fill(line.begin(), line.end(), 0);
        const uchar* row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x)
            if (row[x] <= 128)
                line[size_t(x / 8)] |= char(0x80 >> (x % 8));
        out.write(line.data(), std::streamsize(line.size()));
    }
}

// A folder of this run's own for the bitmaps and outputs, made on first use.
const std::string& workFolder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/ferrow_bench_XXXXXX";
        return std::string(mkdtemp(name) ? name : "");
    }();
    return folder;
}

struct Fixture
{
    int side = 0;
    cv::Mat art;
    std::string pbmPath;
};

const Fixture& fixture(int side)
{
    static Fixture fixtures[2];
    Fixture& f = fixtures[side > 2000 ? 1 : 0];
    if (f.side != side) {
        f.side = side;
        f.art = lineArt(side);
        f.pbmPath = workFolder() + "/" + std::to_string(side) + ".pbm";
        writePbm(f.art, f.pbmPath);
    }
    return f;
}

struct RunResult
{
    bool ok = false;
    double seconds = 0.0;
};

// Runs the program with its arguments, stdout into the file when one is
// given; its wall time.
RunResult runProgram(const std::vector<std::string>& args, const std::string& stdoutPath = std::string())
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!stdoutPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    RunResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0)
            return std::atol(line.c_str() + n);
    return -1;
}

// --trace-peak <side>: prints the KiB the in-process trace adds to the peak
// resident size over the mask it starts from.
int printTracePeak(int side)
{
    if (side <= 0 || side > 20000)
        return 2;
    const cv::Mat art = lineArt(side);
    const long before = statusKiB("VmRSS:");
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";   // resets the peak to the present size
    }
    const std::string svg = traceInProcess(art);
    const long peak = statusKiB("VmHWM:");
    if (svg.empty() || before < 0 || peak < 0)
        return 1;
    std::printf("%ld\n", peak - before);
    return 0;
}

long inProcessPeakKiB(int side)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return -1;
    self[n] = 0;
    const std::string out = workFolder() + "/peak.txt";
    const RunResult run = runProgram({self, "--trace-peak", std::to_string(side)}, out);
    long kib = -1;
    if (run.ok)
        std::ifstream(out) >> kib;
    std::remove(out.c_str());
    return kib;
}

void traceAgainstCommandLine(benchmark::State& state)
{
    const Fixture& f = fixture(int(state.range(0)));
    if (workFolder().empty()) {
        state.SkipWithError("no folder for the bitmaps");
        return;
    }
    const std::string svgPath = f.pbmPath + ".svg";
    const std::vector<std::string> command{"potrace", "-b", "svg", "-t", "20", "-a", "0.1",
                                           "-O", "1.0", "-o", svgPath, f.pbmPath};
    // GNU time reports the command's own peak: a child started straight
    // from this big process would inherit its peak size at exec.
    const std::string peakPath = f.pbmPath + ".peak";
    std::vector<std::string> measured{"/usr/bin/time", "-f", "%M", "-o", peakPath};
    measured.insert(measured.end(), command.begin(), command.end());
    double inProcess = 0.0, commandLine = 0.0;
    long commandPeak = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string svg = traceInProcess(f.art);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(svg.data());
        bytes = svg.size();
        state.SetIterationTime(seconds);
        inProcess += seconds;

        const RunResult run = runProgram(measured);
        long kib = -1;
        std::ifstream(peakPath) >> kib;
        if (!run.ok || kib <= 0) {
            state.SkipWithError("the potrace command or GNU time failed or is not installed");
            return;
        }
        commandLine += run.seconds;
        commandPeak = std::max(commandPeak, kib);
    }
    std::ifstream written(svgPath, std::ios::ate | std::ios::binary);
    const double commandBytes = double(written.tellg());
    std::remove(svgPath.c_str());
    std::remove(peakPath.c_str());
    const double peak = double(inProcessPeakKiB(f.side));

    const double iterations = double(state.iterations());
    state.counters["cmd_ms"] = 1000.0 * commandLine / iterations;
    state.counters["time_x"] = inProcess / commandLine;
    state.counters["svg_kB"] = double(bytes) / 1000.0;
    state.counters["cmd_svg_kB"] = commandBytes / 1000.0;
    state.counters["size_x"] = double(bytes) / commandBytes;
    state.counters["peak_MiB"] = peak / 1024.0;
    state.counters["cmd_peak_MiB"] = double(commandPeak) / 1024.0;
    state.counters["peak_x"] = peak / double(commandPeak);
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

BENCHMARK(traceAgainstCommandLine)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(singleColourConversion)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--trace-peak") == 0)
        return printTracePeak(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!workFolder().empty()) {
        for (const int side : {2000, 4000})
            std::remove((workFolder() + "/" + std::to_string(side) + ".pbm").c_str());
        rmdir(workFolder().c_str());
    }
    return 0;
}
