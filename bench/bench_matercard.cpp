// Overlap marking on one mat card: 50, 200 and 500 outlines of 24-petal
// flowers (cubic curves, 2 cm across) as placement leaves them (in rows one
// gap apart) and packed so that every flower reaches into its neighbours'
// boxes (rows at 90 % of a flower's size, where the exact outline test runs).

#include "matersetwidget.h"
#include "qtbenchmain.h"

#include <QApplication>
#include <QtMath>
#include <benchmark/benchmark.h>

namespace {

constexpr double kSize = 2 * 28.35;

QPainterPath flower(const QPointF& centre)
{
    constexpr int petals = 24;
    const double outer = kSize / 2;
    const double inner = outer * 0.55;
    QPainterPath path;
    for (int i = 0; i < petals; ++i) {
        const double a0 = 2 * M_PI * i / petals;
        const double a1 = 2 * M_PI * (i + 0.5) / petals;
        const double a2 = 2 * M_PI * (i + 1) / petals;
        const QPointF start = centre + QPointF(std::cos(a0), std::sin(a0)) * inner;
        const QPointF tip = centre + QPointF(std::cos(a1), std::sin(a1)) * outer;
        const QPointF end = centre + QPointF(std::cos(a2), std::sin(a2)) * inner;
        if (i == 0)
            path.moveTo(start);
        path.cubicTo(start + (tip - centre) * 0.3, tip + (start - end) * 0.2, tip);
        path.cubicTo(tip - (start - end) * 0.2, end + (tip - centre) * 0.3, end);
    }
    path.closeSubpath();
    return path;
}

QMap<int, ELEMENT_INFO> flowers(int count, double pitch)
{
    QMap<int, ELEMENT_INFO> map;
    const int perRow = 14;
    for (int i = 0; i < count; ++i) {
        ELEMENT_INFO e;
        e.index = i;
        e.isVisible = true;
        e.path = flower(QPointF((i % perRow) * pitch + kSize, (i / perRow) * pitch + kSize));
        PATH_INFO cut;
        cut.cutType = QStringLiteral("_ct_jc");
        cut.path = e.path;
        e.pathList.append(cut);
        map.insert(i, e);
    }
    return map;
}

void markOverlaps(benchmark::State& state, double pitch)
{
    MaterSetWidget card;
    STRUCT_BASE_PLATE_DATA mat;
    mat.plateType = QStringLiteral("General");
    card.setPlateData(mat);
    card.setElementDatas(flowers(int(state.range(0)), pitch), false, false);
    for (auto _ : state)
        card.markOverlapElements();
    state.counters["outlines"] = double(state.range(0));
}

void BM_MarkOverlapsLaidOut(benchmark::State& state)
{
    markOverlaps(state, kSize + 8.505);
}

void BM_MarkOverlapsPacked(benchmark::State& state)
{
    markOverlaps(state, kSize * 0.9);
}

}

BENCHMARK(BM_MarkOverlapsLaidOut)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkOverlapsPacked)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QApplication)
