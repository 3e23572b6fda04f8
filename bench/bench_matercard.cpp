// Overlap marking on one mat card: 50, 200 and 500 outlines of 24-petal
// flowers (cubic curves, 2 cm across) as placement leaves them (in rows one
// gap apart) and packed so that every flower reaches into its neighbours'
// boxes (rows at 90 % of a flower's size, where the exact outline test runs).
// The print page of 1, 20 and 100 paper-mode cards, A4 on a T7 machine, each
// with 40 filled print flowers: the time to render every card's page and the
// memory the pages hold, with the process's peak.

#include "common.h"
#include "matersetwidget.h"
#include "qtbenchmain.h"

#include <QApplication>
#include <QFile>
#include <QtMath>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// A flower's size across in document units: 2 cm at 28.35 a centimetre, 56.7.
constexpr double kSize = 2 * 28.35;

// Builds one closed outline of 48 cubic curves, two to a petal, running from notch to tip to the
// next notch.
QPainterPath flower(const QPointF& centre)
{
    constexpr int petals = 24;
    const double outer = kSize / 2;
    // The notches lie at 55 % of the radius, about 15.6 units against 28.35 at the tips.
    const double inner = outer * 0.55;
    QPainterPath path;
    for (int i = 0; i < petals; ++i) {
        // A petal spans 15 degrees: the first starts at 0, has its tip at 7.5 and ends at 15,
        // where the next one starts.
        const double a0 = 2 * M_PI * i / petals;
        const double a1 = 2 * M_PI * (i + 0.5) / petals;
        const double a2 = 2 * M_PI * (i + 1) / petals;
        const QPointF start = centre + QPointF(std::cos(a0), std::sin(a0)) * inner;
        const QPointF tip = centre + QPointF(std::cos(a1), std::sin(a1)) * outer;
        const QPointF end = centre + QPointF(std::cos(a2), std::sin(a2)) * inner;
        // Only the first petal moves the pen; a move for each would break the outline into
        // separate subpaths.
        if (i == 0)
            path.moveTo(start);
        // The control points on both sides of the tip lie on one line through it, which rounds the
        // tip, while the notches stay sharp.
        path.cubicTo(start + (tip - centre) * 0.3, tip + (start - end) * 0.2, tip);
        path.cubicTo(tip - (start - end) * 0.2, end + (tip - centre) * 0.3, end);
    }
    path.closeSubpath();
    return path;
}

// The pitch is the distance between centres, so a pitch below kSize makes the neighbours' boxes
// overlap.
QMap<int, ELEMENT_INFO> flowers(int count, double pitch, const QString& ctype = QStringLiteral("_ct_jc"))
{
    QMap<int, ELEMENT_INFO> map;
    const int perRow = 14;
    for (int i = 0; i < count; ++i) {
        ELEMENT_INFO e;
        e.index = i;
        e.isVisible = true;
        // The first centre lies kSize in from both edges, which leaves half a flower free. 50
        // flowers make three rows of 14 and one of 8.
        e.path = flower(QPointF((i % perRow) * pitch + kSize, (i / perRow) * pitch + kSize));
        PATH_INFO cut;
        cut.cutType = ctype;
        cut.path = e.path;
        cut.brush = QBrush(QColor(40, 120, 220));
        cut.elementData.pen = QPen(Qt::black, 1);
        e.pathList.append(cut);
        map.insert(i, e);
    }
    return map;
}

// Peak resident memory of the process so far, MB.
double peakMegabytes()
{
    // Linux only; where the file cannot be opened the peak is reported as 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value is in kB behind the six characters of the label: "VmHWM: 204800 kB" gives 200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void BM_PrintPages(benchmark::State& state)
{
    Common* common = Common::Instance();
    const QString series = QStringLiteral("bench T7");
    common->setMachineFamily(series, QStringLiteral("T7"));
    // Takes the current device as it is and changes only its series, to the one just registered as
    // T7.
    Kalvo::KL_DEVICE_DATA device = common->getCurrentDevice();
    device.series = series;
    common->setCurrentDeviceData(device);
    STRUCT_PAPER_DATA a4;
    a4.name = QStringLiteral("A4");
    a4.width = 21;
    a4.height = 29.7;
    a4.markInsets = QRectF(1, 1, 1, 1);
    STRUCT_BASE_PLATE_DATA mat;
    mat.plateType = QStringLiteral("General");
    mat.plateWidth = 30;
    mat.plateHeight = 30;
    std::vector<std::unique_ptr<MaterSetWidget>> cards;
    // The cards are filled before the timed loop, so only rendering their pages is measured.
    for (int i = 0; i < state.range(0); ++i) {
        auto card = std::make_unique<MaterSetWidget>();
        card->setPaperMode(true);
        card->setPlateData(mat);
        card->setPaperData(a4);
        card->setElementDatas(flowers(40, kSize + 8.505, QStringLiteral("_ct_pc")), false, false);
        cards.push_back(std::move(card));
    }
    double held = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter shows the pages of one pass rather than a sum
        // over all passes.
        held = 0;
        for (auto& card : cards) {
            card->refresh(false);
            held += double(card->getPcImage().sizeInBytes());
        }
    }
    state.counters["cards"] = double(state.range(0));
    // The rate is pages in thousands per second, and inverting it gives milliseconds per page: 20
    // cards over 10 iterations in 4 s are 0.2 / 4 = 0.05, inverted 20 ms.
    state.counters["ms/page"] =
        benchmark::Counter(double(state.range(0)) * state.iterations() / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["held MB"] = held / (1024 * 1024);
    // The peak never falls within a process, so it includes whatever ran earlier, such as the
    // smaller card counts.
    state.counters["peak MB"] = peakMegabytes();
}

void markOverlaps(benchmark::State& state, double pitch)
{
    MaterSetWidget card;
    STRUCT_BASE_PLATE_DATA mat;
    mat.plateType = QStringLiteral("General");
    card.setPlateData(mat);
    card.setElementDatas(flowers(int(state.range(0)), pitch), false, false);
    // Each iteration marks the same card again, without laying the flowers out anew.
    for (auto _ : state)
        card.markOverlapElements();
    state.counters["outlines"] = double(state.range(0));
}

void BM_MarkOverlapsLaidOut(benchmark::State& state)
{
    // A pitch of 65.205 leaves 8.505 units, 0.3 cm, between the boxes.
    markOverlaps(state, kSize + 8.505);
}

void BM_MarkOverlapsPacked(benchmark::State& state)
{
    // A pitch of 51.03 against a size of 56.7 lets the boxes overlap by up to 5.67 units.
    markOverlaps(state, kSize * 0.9);
}

}

BENCHMARK(BM_MarkOverlapsLaidOut)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkOverlapsPacked)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPages)->Arg(1)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QApplication)
