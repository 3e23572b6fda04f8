// Canvas drawing of a 5,000-element design at 1468 x 861: a full repaint
// (every tile rendered) and the repaint after one element moved.

#include "svgdocument.h"
#include "svgelementshape.h"
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 50;

// 100 x 50 filled squares of 10 units, 14 apart across and 16 down: the
// whole visible canvas at zoom 1.
std::unique_ptr<CSVGDocument> makeDesign(CSVGElement** lastOut)
{
    auto doc = std::make_unique<CSVGDocument>();
    CSVGElement* last = nullptr;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = 5 + column * 14.0f;
            const float y = 5 + row * 16.0f;
            CSVGElement* path = doc->CreateElement(L"path");
            path->SetAttribute(L"id", QStringLiteral("p%1_%2").arg(row).arg(column).toStdWString(), false);
            path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z")
                                         .arg(x).arg(y).arg(x + 10).arg(y + 10).toStdWString(), true);
            path->SetAttribute(L"fill", (row + column) % 2 ? L"#3050a0" : L"#a03050", true);
            path->SetAttribute(L"stroke", L"#000000", true);
            path->SetAttribute(L"ctype", L"_ct_jc", true);
            doc->GetSvgRoot()->AppendChild(path, true, true);
            doc->UpdateElementBound(path, false);
            doc->RefreshElement(path);
            last = path;
        }
    }
    doc->RenumberIfNeeded();
    *lastOut = last;
    return doc;
}

void BM_FullRepaint(benchmark::State& state)
{
    CSVGElement* last = nullptr;
    std::unique_ptr<CSVGDocument> doc = makeDesign(&last);
    QImage canvas(1468, 861, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // What zoom and pan do: every tile image and both layers are rebuilt.
        doc->ClearLayerImageCache();
        doc->SetViewRect(1468, 861);
        QPainter painter(&canvas);
        doc->Draw(&painter);
    }
    state.counters["elements"] = kColumns * kRows;
}

void BM_RepaintAfterMovingOne(benchmark::State& state)
{
    CSVGElement* last = nullptr;
    std::unique_ptr<CSVGDocument> doc = makeDesign(&last);
    QImage canvas(1468, 861, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&canvas);
        doc->Draw(&painter);
    }
    float step = 3;
    for (auto _ : state) {
        doc->UpdateRectAttributes(QTransform::fromTranslate(step, 0), last, false);
        doc->RefreshElement(last);
        step = -step;
        QPainter painter(&canvas);
        doc->Draw(&painter);
    }
}

} // namespace

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterMovingOne)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
