// Paint speed of merge elements: a design of 50 unify merges of 10
// overlapping rectangles each, cut type basic cut, painted into a full-HD
// image by drawing the root element directly. The document's tile cache is
// not used here (bench_svgdocument measures the canvas through it), so
// these rows time the element drawing and the merge outlines alone.

#include "svgdocument.h"
#include "svgelementmerge.h"
#include "svgelementshape.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Design
{
    std::unique_ptr<CSVGDocument> doc{new CSVGDocument};
    std::vector<CSVGElementMerge*> merges;
    std::vector<CSVGElementShape*> firstSources;
};

// Ten rectangles in a staircase per merge, merges on a 10 by 5 grid.
Design makeDesign()
{
    Design design;
    CSVGDocument& doc = *design.doc;
    for (int m = 0; m < 50; ++m) {
        auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
        merge->SetMergeType(2);
        doc.GetSvgRoot()->AppendChild(merge, true, false);
        const double ox = (m % 10) * 180.0 + 20;
        const double oy = (m / 10) * 200.0 + 20;
        for (int i = 0; i < 10; ++i) {
            CSVGElement* rect = doc.CreateElement(L"rect");
            rect->SetAttribute(L"x", std::to_wstring(ox + i * 10), true);
            rect->SetAttribute(L"y", std::to_wstring(oy + i * 12), true);
            rect->SetAttribute(L"width", L"60", true);
            rect->SetAttribute(L"height", L"50", true);
            rect->SetAttribute(L"rx", i % 3 == 0 ? L"8" : L"0", true);
            merge->AppendChild(rect, true, false);
            auto* shape = dynamic_cast<CSVGElementShape*>(rect);
            shape->BuildPath();
            if (i == 0)
                design.firstSources.push_back(shape);
        }
        merge->SetAttribute(L"fill", L"#ff6040", true);
        merge->SetAttribute(L"stroke", L"#000000", true);
        merge->SetAttribute(L"ctype", L"_ct_jc", true);
        design.merges.push_back(merge);
    }
    for (CSVGElementMerge* merge : design.merges)
        merge->GetPainterPath();
    return design;
}

void paint(CSVGDocument& doc, QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    CSVGMatrix view;
    dynamic_cast<CSVGElementShape*>(doc.GetSvgRoot())->Draw(&painter, &view);
}

// The outlines are built: a repaint only paints.
void BM_RepaintBuiltMerges(benchmark::State& state)
{
    Design design = makeDesign();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        paint(*design.doc, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RepaintBuiltMerges)->Unit(benchmark::kMillisecond);

// Every merge is asked for its outline before the repaint as a bound
// update asks (its build flag raised, so the build gathers the source
// outlines and compares them with the kept ones); nothing changed, so the
// kept outlines are reused and no union is computed.
void BM_QueryAndRepaintUnchanged(benchmark::State& state)
{
    Design design = makeDesign();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    int computed = 0;
    for (CSVGElementMerge* merge : design.merges)
        computed -= merge->GetComputeCount();
    for (auto _ : state) {
        for (CSVGElementMerge* merge : design.merges) {
            merge->SetAuxFlag(true);
            benchmark::DoNotOptimize(merge->GetPainterPath());
        }
        paint(*design.doc, image);
        benchmark::ClobberMemory();
    }
    for (CSVGElementMerge* merge : design.merges)
        computed += merge->GetComputeCount();
    state.counters["unions computed"] = computed;
}
BENCHMARK(BM_QueryAndRepaintUnchanged)->Unit(benchmark::kMillisecond);

// One source of every merge moves: all 50 unions are computed again.
void BM_RebuildAllMergeOutlines(benchmark::State& state)
{
    Design design = makeDesign();
    int computed = 0;
    for (CSVGElementMerge* merge : design.merges)
        computed -= merge->GetComputeCount();
    double step = 1;
    for (auto _ : state) {
        for (CSVGElementShape* source : design.firstSources)
            source->TransformPaths(QTransform::fromTranslate(step, 0));
        step = -step;
        for (CSVGElementMerge* merge : design.merges)
            benchmark::DoNotOptimize(merge->GetPainterPath());
    }
    for (CSVGElementMerge* merge : design.merges)
        computed += merge->GetComputeCount();
    state.counters["unions per iteration"] = double(computed) / double(state.iterations());
}
BENCHMARK(BM_RebuildAllMergeOutlines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
