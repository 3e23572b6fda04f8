// Cut data of one mat of 5,000 paths for each machine family: the T6 path
// texts made on the pool and the framed files, the T7 and T8 packets, and
// the T7 print-then-cut job re-placed on scanned marks, each on the pool.
// Besides the time of a whole preparation, "stall_ms" is the longest the
// GUI thread went without serving its event loop meanwhile (a 1 ms timer).

#include "makepagewindow.h"
#include "matersetwidget.h"
#include "svgcommon.h"

#include "common.h"
#include "qtbenchmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>

// Reaches the page's cut data the way the material pick leaves it.
struct MakeCutDataBench
{
    // Document units per centimetre; positions and sizes below are given in centimetres times this
    // factor.
    static constexpr double kU = 28.35;
    static constexpr int kPaths = 5000;

    explicit MakeCutDataBench(const QString& family)
    {
        Common* common = Common::Instance();
        const QString series = QStringLiteral("Bench ") + family;
        // The family is registered under the same series name that the device made below carries.
        common->setMachineFamily(series, family);
        Kalvo::KL_DEVICE_DATA device;
        device.series = series;
        device.typeName = QStringLiteral("B") + family;
        device.connected = true;
        common->setCurrentDeviceData(device);

        page.reset(new MakePageWindow);
        // The page is handed over as the Qt parent, so the card is destroyed with it.
        auto* card = new MaterSetWidget(page.get());
        STRUCT_BASE_PLATE_DATA mat;
        mat.plateType = QStringLiteral("General");
        mat.plateWidth = 32;
        mat.plateHeight = 32;
        mat.marginRect1 = QRectF(1, 1, 1, 1);
        card->setPlateData(mat);
        card->initWin();
        // The key has to equal the current index set below, which makes this card the page's
        // current mat.
        page->m_materSetMap.insert(1, card);
        page->m_curIndex = 1;

        // 5,000 small shapes over 30 x 30 cm: three pen colours, base cuts,
        // embossing, print-then-cut outlines and (T7, T8) foils.
        static const QColor pens[] = {Qt::red, Qt::blue, Qt::darkGreen};
        QMap<int, ELEMENT_INFO> elements;
        for (int i = 0; i < kPaths; ++i) {
            // 70 columns at a pitch of 0.42 cm, starting 1 cm in: path 71 is column 1, row 1, so
            // it starts at 1.42 cm both ways.
            const double x = kU + (i % 70) * 0.42 * kU;
            // The division is an integer one and gives the row; 5,000 paths make 71 full rows and
            // 30 places of one more.
            const double y = kU + (i / 70) * 0.42 * kU;
            QPainterPath path;
            path.moveTo(x, y);
            path.lineTo(x + 0.3 * kU, y);
            // The right edge bulges to about 0.34 cm, still short of the 0.42 cm pitch, so
            // neighbouring outlines do not touch.
            path.cubicTo(x + 0.35 * kU, y + 0.1 * kU, x + 0.35 * kU, y + 0.2 * kU, x + 0.3 * kU, y + 0.3 * kU);
            path.lineTo(x, y + 0.3 * kU);
            path.closeSubpath();
            PATH_INFO info;
            info.path = path;
            info.elementData.path = path;
            // Of ten paths, three are pens, three base cuts, one embossing and one print-then-cut.
            // The last two are one foil of each style, or two more base cuts on a T6, which
            // therefore gets 2,500 base cuts instead of 1,500.
            const int kind = i % 10;
            if (kind < 3) {
                info.cutType = QStringLiteral("_ct_hb");
                // Kinds 0 to 2 double as the index into the three pens, so that array must not get
                // shorter than this branch allows.
                info.elementData.pen = QPen(pens[kind]);
            } else if (kind < 6) {
                info.cutType = QStringLiteral("_ct_jc");
            } else if (kind == 6) {
                info.cutType = QStringLiteral("_ct_yw");
            } else if (kind == 7) {
                info.cutType = QStringLiteral("_ct_pc");
            } else if (family == QLatin1String("T6")) {
                info.cutType = QStringLiteral("_ct_jc");
            } else {
                info.cutType = QStringLiteral("_ct_vav");
                info.elementData.pen = QPen(QColor(QStringLiteral("#ffd700")));
                // The style decides the foil map in fillPathTexts(): FN goes to the mid map, the
                // other value to the min map.
                info.elementData.attributes.insert(QStringLiteral("ft-style"),
                                                   kind == 8 ? QStringLiteral("FN") : QStringLiteral("FM"));
            }
            // Key 0 takes the pen paths and key 1 everything else; fillPathTexts() tells pens from
            // the rest by this key alone.
            page->m_toolPathMap[info.cutType == QLatin1String("_ct_hb") ? 0 : 1].append(info);
            ELEMENT_INFO element;
            element.isVisible = true;
            element.pathList = {info};
            element.elementData.mergeType = -1;
            elements.insert(i, element);
        }
        card->setElementDatas(elements, false, false);
        page->m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("cut_fine_blade")}};
        MATER_KNIFECONFIG_INFO blade;
        // The same name as in the FP1 pair above; change both together.
        blade.knifeName = QStringLiteral("cut_fine_blade");
        blade.shapeAngleCompensation = 0.6f;
        page->m_materInfo.supportKnifeConfigList = {blade};
    }

    // T7 and T8: the path texts in machine units, as the material pick makes them.
    void fillPathTexts()
    {
        // The loop below appends, so without clearing, each further iteration would prepare a
        // longer job than the one before.
        page->m_penPathDataMap.clear();
        page->m_foilMidPathDataMap.clear();
        page->m_foilMinPathDataMap.clear();
        page->m_cutPathDataMap.clear();
        // Scales to 400 machine units per centimetre: the first path's corner at 28.35 becomes
        // 400, and its 0.3 cm edge becomes 120.
        const QTransform toMachine = QTransform::fromScale(400 / kU, 400 / kU);
        for (auto it = page->m_toolPathMap.constBegin(); it != page->m_toolPathMap.constEnd(); ++it) {
            for (const PATH_INFO& info : it.value()) {
                const QString text = SVGCommon::instance()->pathToSegments(toMachine.map(info.path));
                // The name has the form #rrggbb and is the map key, so the pens give three entries
                // and each foil map gets a single one.
                const QString colour = info.elementData.pen.color().name();
                if (it.key() == 0)
                    page->m_penPathDataMap[colour] << text;
                else if (info.cutType != QLatin1String("_ct_vav"))
                    page->m_cutPathDataMap[info.cutType] += text;
                else if (info.elementData.attributes.value("ft-style") == QLatin1String("FN"))
                    page->m_foilMidPathDataMap[colour] << text;
                else
                    page->m_foilMinPathDataMap[colour] << text;
            }
        }
        page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc"), QStringLiteral("_ct_pc"), QStringLiteral("_ct_yw")};
    }

    void scan()
    {
        // Corners of a 30 cm square in machine units: 400 is 1 cm and 12400 is 31 cm.
        const QVector<QPointF> marks{QPointF(400, 400), QPointF(12400, 400), QPointF(400, 12400),
                                     QPointF(12400, 12400)};
        // The same points go in for both arguments, so the two lists do not differ.
        page->slot_scanSuccess(marks, marks);
    }

    bool running() const { return page->isPreparingCutData(); }
    bool prepare() { return page->prepareCutData(); }
    void processT6() { page->ProcessT6CutData(); }
    // Adds up the entries of the four result maps, not the packets inside them; runPreparation()
    // reports the sum as "passes".
    int output() const
    {
        return page->m_penFrameMap.size() + page->m_cutPathPltDataMap.size() + page->m_foilMidFrameMap.size()
            + page->m_foilMinFrameMap.size();
    }

    std::unique_ptr<MakePageWindow> page;
};

namespace {

// Runs the event loop until `done` holds; the longest gap between two ticks
// of a 1 ms timer, in ms, meanwhile.
double longestStall(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // Counted from the start of the clock, so a delay before the first tick is a gap as well.
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    // With ticks served at 1, 2 and 9 ms the longest gap is 7 ms.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    ticks.start();
    // The timer keeps waking the wait, so the condition is looked at again about every
    // millisecond.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The stretch after the last tick counts too; otherwise a block that ends the work would go
    // unseen.
    longest = qMax(longest, clock.nsecsElapsed() - last);
    return double(longest) / 1e6;
}

void runPreparation(benchmark::State& state, const QString& family, bool scanned)
{
    // Built once, outside the timed loop; the iterations share its page.
    MakeCutDataBench bench(family);
    double stall = 0;
    double t6Texts = 0;
    QList<double> stalls;
    for (auto _ : state) {
        double texts = 0;
        if (family == QLatin1String("T6")) {
            // the part of the path texts made on the GUI thread
            QElapsedTimer clock;
            clock.start();
            // This call runs straight through with no event loop turning, so its whole duration is
            // a stall, and longestStall() could not see it.
            bench.processT6();
            texts = double(clock.nsecsElapsed()) / 1e6;
            t6Texts = qMax(t6Texts, texts);
        } else if (!scanned) {
            // The texts belong to the material pick, not to the preparation, so making them is
            // left out of the time.
            state.PauseTiming();
            bench.fillPathTexts();
            state.ResumeTiming();
        }
        // A scanned run starts from the marks alone: it calls neither fillPathTexts() nor
        // prepare().
        if (scanned)
            bench.scan();
        else if (!bench.prepare())
            state.SkipWithError("preparation refused");
        // The work started above goes on while the event loop turns here, and the iteration ends
        // when the page stops preparing.
        const double pool = longestStall([&] { return !bench.running(); });
        stall = qMax(stall, pool);
        // An iteration's stall is the longer of its two stretches, not their sum.
        stalls << qMax(pool, texts);
        benchmark::DoNotOptimize(bench.output());
    }
    std::sort(stalls.begin(), stalls.end());
    // The worst of all iterations, while the median below shows the usual one.
    state.counters["stall_ms"] = qMax(stall, t6Texts);
    // With the five iterations set below this is the third of the sorted values.
    state.counters["median_stall_ms"] = stalls.isEmpty() ? 0.0 : stalls.at(stalls.size() / 2);
    if (family == QLatin1String("T6"))
        state.counters["t6_texts_ms"] = t6Texts;
    state.counters["passes"] = bench.output();
}

void BM_CutDataT6(benchmark::State& state) { runPreparation(state, QStringLiteral("T6"), false); }
void BM_CutDataT7(benchmark::State& state) { runPreparation(state, QStringLiteral("T7"), false); }
void BM_CutDataT8(benchmark::State& state) { runPreparation(state, QStringLiteral("T8"), false); }
void BM_CutDataT7Scanned(benchmark::State& state) { runPreparation(state, QStringLiteral("T7"), true); }

}

// Real time is needed because the pool's threads do the work, and the default CPU time covers only
// the main thread.
BENCHMARK(BM_CutDataT6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CutDataT7)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CutDataT8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CutDataT7Scanned)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

FERROW_QT_BENCH_MAIN(QApplication)
