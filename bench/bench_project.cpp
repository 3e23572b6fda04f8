// Saving and opening a project of many shapes: element records to node
// records to compact project JSON (every outline enciphered), and the JSON
// read back into node records (every outline deciphered). Each shape is a
// turned twelve-petal flower of cubic curves with a round hole, about 60
// path items. 5,000 shapes is a big design, 50,000 ten times that.
// Besides the time, each row reports the peak heap the operation added,
// counted over one extra run.

#include "canvasnodefiller.h"
#include "projectjsonreader.h"
#include "projectjsonwriter.h"
#include "svgcodes.h"
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <malloc.h>

// The process's heap count: every allocation of the program and of Qt goes
// through these wrappers of the C library's allocator, which add and take
// away each block's usable size and keep the highest count seen.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {
std::atomic<long long> g_heapBytes{0};
std::atomic<long long> g_heapPeak{0};

void counted(void* block, long long sign)
{
    if (!block)
        return;
    const long long change = sign * static_cast<long long>(malloc_usable_size(block));
    const long long now = g_heapBytes.fetch_add(change) + change;
    long long peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
} // namespace

extern "C" {
void* malloc(size_t size)
{
    void* block = __libc_malloc(size);
    counted(block, 1);
    return block;
}
void* calloc(size_t count, size_t size)
{
    void* block = __libc_calloc(count, size);
    counted(block, 1);
    return block;
}
void* realloc(void* block, size_t size)
{
    counted(block, -1);
    void* moved = __libc_realloc(block, size);
    if (moved)
        counted(moved, 1);
    else if (size != 0)
        counted(block, 1);   // failed: the old block stays
    return moved;
}
void free(void* block)
{
    counted(block, -1);
    __libc_free(block);
}
void* memalign(size_t alignment, size_t size)
{
    void* block = __libc_memalign(alignment, size);
    counted(block, 1);
    return block;
}
void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = memalign(alignment, size);
    if (!block && size != 0)
        return ENOMEM;
    *out = block;
    return 0;
}
}

namespace {

QPainterPath flower(double cx, double cy, double radius)
{
    QPainterPath path;
    const int petals = 12;
    const double step = 2 * M_PI / petals;
    path.moveTo(cx + radius, cy);
    for (int i = 0; i < petals; ++i) {
        const double a = i * step;
        const double b = a + step;
        path.cubicTo(cx + 1.6 * radius * std::cos(a + step / 3), cy + 1.6 * radius * std::sin(a + step / 3),
                     cx + 1.6 * radius * std::cos(b - step / 3), cy + 1.6 * radius * std::sin(b - step / 3),
                     cx + radius * std::cos(b), cy + radius * std::sin(b));
    }
    path.addEllipse(QPointF(cx, cy), radius / 3, radius / 3);
    return path;
}

QList<STRUCT_ELEMENT_DATA> design(int count)
{
    QList<STRUCT_ELEMENT_DATA> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        STRUCT_ELEMENT_DATA element;
        element.type = SVG_ELEM_PATH;
        const QPointF centre(20 + (i % 200) * 60.0, 20 + (i / 200) * 60.0);
        element.rotateCenter = centre;
        element.rotateAngle = float((i * 37) % 360);
        element.outlinePath = flower(centre.x(), centre.y(), 20);
        element.pen = QPen(QColor("#202020"));
        element.brush = QBrush(QColor("#3050a0"));
        element.attributes = {{"ctype", "_ct_jc"},
                              {"name", QStringLiteral("flower %1").arg(i)},
                              {"layer-id", QStringLiteral("path%1").arg(i)},
                              {"fill", "#3050a0"},
                              {"stroke-width", "1"}};
        element.goodsInfo = {{QStringLiteral("%1").arg(100000 + i % 50), 3}};
        element.parentInfo = {{"project-1", 4}};
        records.append(element);
    }
    return records;
}

// Peak heap the function adds, in MB: the most bytes it held allocated at
// once beyond what was allocated when it started (see the malloc wrappers
// below, which keep the count).
double peakAddedMB(const std::function<void()>& run)
{
    const long long start = g_heapBytes.load();
    g_heapPeak.store(start);
    run();
    return double(g_heapPeak.load() - start) / (1024 * 1024);
}

void BM_FillAndWriteProject(benchmark::State& state)
{
    const QList<STRUCT_ELEMENT_DATA> records = design(int(state.range(0)));
    const auto save = [&] {
        const NodeList nodes = CanvasNodeFiller::nodesFromElements(records);
        return ProjectJsonWriter::writeProject(QStringLiteral("bench"), QPoint(0, 0), 1.0, nodes);
    };
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray json = save();
        bytes = json.size();
        benchmark::DoNotOptimize(json.constData());
    }
    state.counters["json_MB"] = double(bytes) / (1024 * 1024);
    state.counters["peak_added_MB"] = peakAddedMB([&] { benchmark::DoNotOptimize(save().size()); });
}

void BM_WriteProject(benchmark::State& state)
{
    const NodeList nodes = CanvasNodeFiller::nodesFromElements(design(int(state.range(0))));
    const auto write = [&] {
        return ProjectJsonWriter::writeProject(QStringLiteral("bench"), QPoint(0, 0), 1.0, nodes);
    };
    for (auto _ : state) {
        const QByteArray json = write();
        benchmark::DoNotOptimize(json.constData());
    }
    state.counters["peak_added_MB"] = peakAddedMB([&] { benchmark::DoNotOptimize(write().size()); });
}

void BM_ReadProject(benchmark::State& state)
{
    const QByteArray json = ProjectJsonWriter::writeProject(
        QStringLiteral("bench"), QPoint(0, 0), 1.0, CanvasNodeFiller::nodesFromElements(design(int(state.range(0)))));
    const ProjectJsonReader reader(ProjectReadOptions::parseWorkerProject(QStringLiteral("project-1"), 1, QString()));
    const auto read = [&] {
        ProjectJsonInfo header;
        NodeList nodes;
        if (!reader.readProject(json, header, nodes) || nodes.size() != state.range(0))
            state.SkipWithError("project did not read back");
        return nodes;
    };
    for (auto _ : state) {
        const NodeList nodes = read();
        benchmark::DoNotOptimize(nodes.size());
    }
    state.counters["json_MB"] = double(json.size()) / (1024 * 1024);
    state.counters["peak_added_MB"] = peakAddedMB([&] { benchmark::DoNotOptimize(read().size()); });
}

} // namespace

BENCHMARK(BM_FillAndWriteProject)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProject)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProject)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The key settings live in the data folder: a private one.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QCoreApplication app(argc, argv);
    app.setOrganizationName("kalv");
    app.setApplicationName("ferrow");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
