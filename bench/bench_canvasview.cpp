// The mat view's repaint: a paint that copies the cached mat image and draws
// the elements, one that also rebuilds the image, a paint after the elements
// changed (image rebuild plus the pen pass with its overlap tests), and a
// paint with the pen pass alone.
#include "canvasview.h"
#include "common.h"
#include "qtbenchmain.h"
#include <QApplication>
#include <QImage>
#include <QtMath>

namespace {
constexpr double kU = 28.35;

// A star of 40 points: a complex outline for the overlap tests.
QPainterPath star(const QPointF& centre, double radius)
{
    QPainterPath path;
    for (int i = 0; i < 40; ++i) {
        const double a = i * M_PI / 20;
        const double r = i % 2 ? radius * 0.6 : radius;
        const QPointF p = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Elements in a grid over a 30 x 60 cm mat; neighbours overlap a little.
QMap<int, ELEMENT_INFO> elements(int count, bool complex)
{
    QMap<int, ELEMENT_INFO> map;
    const int perRow = int(qCeil(qSqrt(count)));
    const double step = 30 * kU / perRow;
    const char* types[] = {"_ct_jc", "_ct_hb", "_ct_ck", "_ct_yw", "_ct_ax"};
    for (int i = 0; i < count; ++i) {
        ELEMENT_INFO e;
        e.index = i;
        e.isVisible = true;
        PATH_INFO entry;
        const QPointF centre((i % perRow + 0.5) * step, (i / perRow + 0.5) * step);
        if (complex)
            entry.path = star(centre, step * 0.55);
        else
            entry.path.addRect(QRectF(centre - QPointF(step / 3, step / 3), QSizeF(step / 1.5, step / 1.5)));
        entry.cutType = QLatin1String(types[i % 5]);
        entry.pen = QPen(Qt::black, 1);
        entry.elementData.pen = entry.pen;
        e.pathList << entry;
        e.path = entry.path;
        map.insert(i, e);
    }
    return map;
}

struct Fixture
{
    CanvasView view{nullptr, 0};
    QImage target{1200, 900, QImage::Format_ARGB32_Premultiplied};

    Fixture(int count, bool complex)
    {
        Common::Instance();
        view.resize(target.size());
        STRUCT_BASE_PLATE_DATA plate;
        plate.plateType = QStringLiteral("General");
        plate.plateWidth = 30;
        plate.plateHeight = 60;
        view.setPlateData(plate);
        view.updateViewRect();
        view.setElementDatas(elements(count, complex));
        paint();
    }
    void paint() { view.render(&target); }
};

void BM_RepaintCached(benchmark::State& state)
{
    Fixture f(int(state.range(0)), false);
    for (auto _ : state)
        f.paint();
}

void BM_RepaintWithRebuild(benchmark::State& state)
{
    Fixture f(int(state.range(0)), false);
    for (auto _ : state) {
        f.view.moveCanvas(0, 0); // any scroll rebuilds the cached image
        f.paint();
    }
}

void BM_RepaintAfterElementsChanged(benchmark::State& state)
{
    Fixture f(int(state.range(0)), true);
    const QMap<int, ELEMENT_INFO> map = f.view.getElementDatas();
    for (auto _ : state) {
        f.view.setElementDatas(map);
        f.paint();
    }
}

void BM_RepaintWithPenPass(benchmark::State& state)
{
    Fixture f(int(state.range(0)), true);
    for (auto _ : state) {
        f.view.slot_showElement(-1); // marks the pens for the next paint, nothing else
        f.paint();
    }
}
}

BENCHMARK(BM_RepaintCached)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWithRebuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterElementsChanged)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWithPenPass)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QApplication)
