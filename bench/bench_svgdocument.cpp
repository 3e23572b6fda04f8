// Canvas drawing through the document's tile cache at 1468 x 861: a full
// repaint (every tile rendered) and the repaint after one element moved,
// for plain squares and for real artwork (12-petal curved flowers), at the
// usual 5,000 elements and at 10 times as many; and the tree services that
// walk a deep design (normalising, writing).

#include "canvastile.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QString>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

enum class Art { Squares, Flowers };

// A flower of twelve curved petals around (cx, cy), radius r.
QString flowerPath(double cx, double cy, double r)
{
    QString d = QStringLiteral("M%1 %2").arg(cx).arg(cy);
    for (int petal = 0; petal < 12; ++petal) {
        const double a = petal * M_PI / 6.0;
        const double left = a - 0.22, right = a + 0.22;
        d += QStringLiteral(" C%1 %2 %3 %4 %5 %6")
                 .arg(cx + r * 1.1 * std::cos(left), 0, 'f', 2)
                 .arg(cy + r * 1.1 * std::sin(left), 0, 'f', 2)
                 .arg(cx + r * 1.1 * std::cos(right), 0, 'f', 2)
                 .arg(cy + r * 1.1 * std::sin(right), 0, 'f', 2)
                 .arg(cx, 0, 'f', 2)
                 .arg(cy, 0, 'f', 2);
    }
    return d + QStringLiteral(" Z");
}

struct Design
{
    std::unique_ptr<CSVGDocument> doc{new CSVGDocument};
    CSVGElement* moving = nullptr;
};

// count elements on a grid over the visible canvas at zoom 1 (100 x 50
// cells of 14 x 16 units for 5,000; denser and smaller for more). The
// moving element is the one whose box holds the tile corner (284, 284),
// so moving it repaints four tiles; with squares, one inside a tile.
Design makeDesign(Art art, int count)
{
    Design design;
    CSVGDocument& doc = *design.doc;
    const double density = std::sqrt(count / 5000.0);
    const int columns = int(std::lround(100 * density));
    const int rows = int(std::lround(50 * density));
    const double stepX = 14.0 / density, stepY = 16.0 / density, size = 10.0 / density;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double x = 5 + column * stepX;
            const double y = 5 + row * stepY;
            CSVGElement* path = doc.CreateElement(L"path");
            path->SetAttribute(L"id", QStringLiteral("p%1_%2").arg(row).arg(column).toStdWString(), false);
            const QString d = art == Art::Flowers
                                  ? flowerPath(x + size * 0.7, y + size * 0.7, size * 0.7)
                                  : QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z")
                                        .arg(x).arg(y).arg(x + size).arg(y + size);
            path->SetAttribute(L"d", d.toStdWString(), true);
            path->SetAttribute(L"fill", (row + column) % 2 ? L"#3050a0" : L"#a03050", true);
            path->SetAttribute(L"stroke", L"#000000", true);
            path->SetAttribute(L"ctype", L"_ct_jc", true);
            doc.GetSvgRoot()->AppendChild(path, true, true);
            doc.UpdateElementBound(path, false);
            doc.RefreshElement(path);
            auto* shape = dynamic_cast<CSVGElementShape*>(path);
            const QRectF box = shape->GetBoundRect();
            if (art == Art::Flowers && !design.moving && box.right() > 280 && box.bottom() > 280)
                design.moving = path;
        }
    }
    if (!design.moving) {
        design.moving = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    } else {
        // Centred on the corner, it stays over all four tiles as it moves.
        const QPointF centre = dynamic_cast<CSVGElementShape*>(design.moving)->GetBoundRect().center();
        doc.UpdateRectAttributes(QTransform::fromTranslate(284 - centre.x(), 284 - centre.y()), design.moving, false);
        doc.RefreshElement(design.moving);
    }
    doc.RenumberIfNeeded();
    return design;
}

void fullRepaint(benchmark::State& state, Art art)
{
    Design design = makeDesign(art, int(state.range(0)));
    QImage canvas(1468, 861, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // What zoom and pan do: every tile image and both layers are rebuilt.
        design.doc->ClearLayerImageCache();
        design.doc->SetViewRect(1468, 861);
        QPainter painter(&canvas);
        design.doc->Draw(&painter);
    }
    state.counters["elements"] = double(design.doc->GetSvgRoot()->GetChildCount());
}

void repaintAfterMovingOne(benchmark::State& state, Art art)
{
    Design design = makeDesign(art, int(state.range(0)));
    QImage canvas(1468, 861, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&canvas);
        design.doc->Draw(&painter);
    }
    const size_t tiles = design.doc->GetElementTiles(design.moving).size();
    float step = 3;
    for (auto _ : state) {
        design.doc->UpdateRectAttributes(QTransform::fromTranslate(step, step), design.moving, false);
        design.doc->RefreshElement(design.moving);
        step = -step;
        QPainter painter(&canvas);
        design.doc->Draw(&painter);
    }
    state.counters["elements"] = double(design.doc->GetSvgRoot()->GetChildCount());
    state.counters["tiles"] = double(tiles);
}

// A chain of nested groups, each with a transform: normalising and writing
// it grow linearly with the depth (both were quadratic).
void deepChain(CSVGDocument& doc, int depth, CSVGElement** top)
{
    CSVGElement* parent = doc.GetSvgRoot();
    for (int i = 0; i < depth; ++i) {
        CSVGElement* g = doc.CreateElement(L"g");
        g->SetAttribute(L"transform", L"translate(1,0) scale(1.0001)", false);
        parent->AppendChild(g, false, false);
        parent = g;
        if (i == 0)
            *top = g;
    }
}

void BM_NormalizeDeepTree(benchmark::State& state)
{
    CSVGDocument doc;
    CSVGElement* top = nullptr;
    deepChain(doc, int(state.range(0)), &top);
    for (auto _ : state)
        top->NormalizeAttributes();
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_WriteDeepTree(benchmark::State& state)
{
    CSVGDocument doc;
    CSVGElement* top = nullptr;
    deepChain(doc, int(state.range(0)), &top);
    // One buffer for all runs: the rows time the writer, not the growth of
    // a fresh tens-of-megabytes string.
    std::wstring out;
    size_t size = 0;
    for (auto _ : state) {
        out.clear();
        top->WriteXml(out, 0);
        size = out.size();
    }
    state.counters["chars"] = double(size);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_FullRepaintSquares(benchmark::State& state) { fullRepaint(state, Art::Squares); }
void BM_FullRepaintFlowers(benchmark::State& state) { fullRepaint(state, Art::Flowers); }
void BM_RepaintAfterMovingSquareInOneTile(benchmark::State& state) { repaintAfterMovingOne(state, Art::Squares); }
void BM_RepaintAfterMovingFlowerOverTileCorner(benchmark::State& state)
{
    repaintAfterMovingOne(state, Art::Flowers);
}

} // namespace

BENCHMARK(BM_FullRepaintSquares)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintFlowers)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterMovingSquareInOneTile)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterMovingFlowerOverTileCorner)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalizeDeepTree)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDeepTree)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
