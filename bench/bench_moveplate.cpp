// The move-to-mat popup over 100 General mats of 50 elements each (12-petal
// flowers, 2 cm across, in rows): a full repaint of the shown popup with
// every button built, which redraws the thumbnails of the buttons in view;
// building all buttons (ten per turn of the event loop); and the longest
// single batch, the stall the user can feel.

#include "moveplatewidget.h"
#include "plateitem.h"
#include "qtbenchmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtMath>
#include <benchmark/benchmark.h>

namespace {

// Times the popup in two ways over one shared data set. mats() builds four maps linked by the same
// integer key, and openPopup() hands them to a new, shown popup. Both benchmarks then call
// slot_timerOut() themselves until isBuilding() turns false, so the batches need no running event
// loop. One times that loop; the other completes it first and times repaints.
constexpr double kU = 28.35;
constexpr int kMats = 100;
constexpr int kElementsPerMat = 50;

// Each petal is two cubic curves, from a valley at 0.55 of the radius up to the tip and down to
// the next valley. Petal 0 starts at 0 degrees, peaks at 15 and ends at 30, where petal 1 starts,
// so one moveTo serves the whole outline.
QPainterPath flower(const QPointF& centre)
{
    constexpr int petals = 12;
    const double outer = kU;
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
        // The two handles at the tip point opposite ways along the valley-to-valley chord, which
        // keeps the tip smooth; those at the valleys point outwards, parallel to the petal's axis.
        path.cubicTo(start + (tip - centre) * 0.3, tip + (start - end) * 0.2, tip);
        path.cubicTo(tip - (start - end) * 0.2, end + (tip - centre) * 0.3, end);
    }
    path.closeSubpath();
    return path;
}

QMap<int, ELEMENT_INFO> flowers()
{
    QMap<int, ELEMENT_INFO> map;
    for (int i = 0; i < kElementsPerMat; ++i) {
        ELEMENT_INFO e;
        e.index = i;
        e.isVisible = true;
        // Element 49 falls in column 9, row 4, centred at 24.5 kU by 12 kU, so its tips stay
        // inside the 30 kU area.
        e.path = flower(QPointF((i % 10) * 2.5 * kU + 2 * kU, (i / 10) * 2.5 * kU + 2 * kU));
        PATH_INFO cut;
        cut.cutType = QStringLiteral("_ct_jc");
        cut.path = e.path;
        cut.pen = QPen(Qt::black, 1);
        cut.brush = QBrush(Qt::red);
        e.pathList.append(cut);
        map.insert(i, e);
    }
    return map;
}

struct Mats
{
    QMap<int, STRUCT_BASE_PLATE_DATA> plates;
    QMap<int, ADAPTER_SIZES_DATA> sizes;
    QMap<int, QMap<int, ELEMENT_INFO> > elements;
    QMap<int, QRectF> areas;
};

// Built on the first call and kept for the whole run; both benchmarks first reach it outside their
// timed code.
const Mats& mats()
{
    static const Mats m = [] {
        Mats made;
        const QMap<int, ELEMENT_INFO> design = flowers();
        for (int i = 1; i <= kMats; ++i) {
            STRUCT_BASE_PLATE_DATA plate;
            plate.plateType = QStringLiteral("General");
            plate.plateWidth = 32;
            plate.plateHeight = 32;
            plate.marginRect1 = QRectF(1, 1, 1, 1);
            // The number stays between 10 and 99, always two digits, so the colour keeps six: mat
            // 90 gives #10A6A6.
            plate.colour2 = QStringLiteral("#%1A6A6").arg(i % 90 + 10);
            ADAPTER_SIZES_DATA size;
            size.width = 30;
            size.height = 30;
            made.plates.insert(i, plate);
            made.sizes.insert(i, size);
            made.elements.insert(i, design);
            // 850.5 is 30 * kU, the size above in the units of the outlines.
            made.areas.insert(i, QRectF(0, 0, 850.5, 850.5));
        }
        return made;
    }();
    return m;
}

// The popup has no parent, so the caller must delete it.
MovePlateWidget* openPopup()
{
    auto* popup = new MovePlateWidget;
    ELEMENT_INFO moving = mats().elements.value(1).value(0);
    moving.elementData.attributes.insert(QStringLiteral("ctype"), QStringLiteral("_ct_jc"));
    popup->setCurrentIndex(1);
    popup->setElementData(moving);
    popup->setPlateRectMap(mats().areas);
    popup->setElementCountMap({});
    popup->initPlateButtons(mats().plates, mats().sizes, {}, mats().elements, {}, {});
    popup->setFixedSize(700, 480);
    popup->show();
    return popup;
}

// Building every button: ten per call, as each timer expiry does.
void BM_BuildAllButtons(benchmark::State& state)
{
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MovePlateWidget> popup(openPopup());
        state.ResumeTiming();
        while (popup->isBuilding()) {
            QElapsedTimer batch;
            batch.start();
            popup->slot_timerOut();
            longest = qMax(longest, batch.nsecsElapsed());
        }
        state.PauseTiming();
        // Destroyed here, while the clock is paused; left to the end of the scope, its destruction
        // would be timed.
        popup.reset();
        state.ResumeTiming();
    }
    state.counters["longest_batch_ms"] = double(longest) / 1e6;
}
BENCHMARK(BM_BuildAllButtons)->Unit(benchmark::kMillisecond)->Iterations(5);

// A full repaint of the popup with all 100 mat buttons built.
void BM_FullRepaint(benchmark::State& state)
{
    std::unique_ptr<MovePlateWidget> popup(openPopup());
    while (popup->isBuilding())
        popup->slot_timerOut();
    // Delivers the events pending since show() before timing starts.
    QCoreApplication::processEvents();
    int draws = 0;
    for (auto _ : state) {
        int before = 0;
        for (const PlateItem* item : popup->buttonMap())
            before += item->thumbnailDraws();
        popup->repaint();
        int after = 0;
        for (const PlateItem* item : popup->buttonMap())
            after += item->thumbnailDraws();
        draws = after - before;
    }
    state.counters["thumbnails"] = draws;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}

FERROW_QT_BENCH_MAIN(QApplication)
