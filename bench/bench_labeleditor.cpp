// The label editor's own window: a label of many elements opened on the
// paper of its first tab, up to the frame that shows it. Needs a display
// (scripts/bench runs it under xvfb-run).
#include "canvaspaper.h"
#include "labeleditorfixture.h"
#include "labelelements.h"
#include "labeltexts.h"
#include "n8editorengine.h"
#include "qmlregistration.h"
#include "testenv.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<N8EditorEngine> g_engine;

using LabelEditorFixture::find;

QQuickWindow* window()
{
    return g_engine ? g_engine->mainWindow() : nullptr;
}

// The editor started as the launcher starts it, in English, its window shown.
bool started()
{
    if (g_engine)
        return window() && window()->isExposed();
    Kalvo::registerQmlTypes();
    g_engine = std::make_unique<N8EditorEngine>();
    g_engine->setSplashEnabled(false);
    g_engine->setAutoShow(false);
    if (!g_engine->start(QCoreApplication::instance(), QStringLiteral("Plotvane_en_US")) || !window())
        return false;
    g_engine->onSplashFinished();
    return QTest::qWaitForWindowExposed(window());
}

CanvasPaper* paper()
{
    auto* page = qobject_cast<QQuickItem*>(window()->property("currentPage").value<QObject*>());
    return qobject_cast<CanvasPaper*>(find(page, QStringLiteral("canvasPaper")));
}

// Until the window has shown a frame, at most 60 s.
bool frameShown()
{
    bool swapped = false;
    const QMetaObject::Connection c =
        QObject::connect(window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window()->update();
    QElapsedTimer wait;
    wait.start();
    while (!swapped && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
    return swapped;
}

// Opens the label, written to a file, on the first tab's paper: the load
// and the first frame after it, as a user waits; count elements.
void openRepeatedly(benchmark::State& state, const CanvasJson::LabelInfo& label, int count)
{
    if (!started() || !paper()) {
        state.SkipWithError("no editor window (no display?)");
        return;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("label.json"));
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(CanvasJson::LabelInfo::ToJson(label));
    }
    CanvasPaper* p = paper();
    frameShown();
    for (auto _ : state) {
        if (!p->loadFromFile(file)) {
            state.SkipWithError("the label was refused");
            break;
        }
        if (!frameShown()) {
            state.SkipWithError("no frame");
            break;
        }
        state.PauseTiming();
        p->clearAll();
        frameShown();
        state.ResumeTiming();
    }
    state.counters["elements"] = count;
}

// As many texts of range(0) characters in range(1)-point type as the
// layout bound allows, in their usual box (range(2) 0) or the largest (1).
void BM_OpenLongestAllowedTexts(benchmark::State& state)
{
    int count = LabelTexts::mostTexts(int(state.range(0)), int(state.range(1)));
    CanvasJson::LabelInfo label = LabelTexts::textLabel(count, int(state.range(0)), int(state.range(1)));
    if (state.range(2)) {
        // Wider boxes wrap less: more texts are let in.
        while (true) {
            CanvasJson::LabelInfo more = LabelTexts::textLabel(count + 1, int(state.range(0)), int(state.range(1)));
            for (CanvasJson::LabelElementInfo& e : more.controlInfos)
                e.location.width = LabelElements::largestBox();
            if (CanvasJson::textLayoutCost(more, kMaxLabelLayoutCost) > kMaxLabelLayoutCost)
                break;
            ++count;
        }
        label = LabelTexts::textLabel(count, int(state.range(0)), int(state.range(1)));
        for (CanvasJson::LabelElementInfo& e : label.controlInfos) {
            e.location.x = 0;
            e.location.y = 0;
            e.location.width = LabelElements::largestBox();
            e.location.height = LabelElements::largestBox();
        }
    }
    openRepeatedly(state, label, count);
}

// As many photos (range(0) 1) or rectangles (0) as the bound lets a label
// hold, each in the largest box an element may have (range(1) 0) or in a
// square of range(1) of the file's units (203 a inch).
void BM_OpenMostElements(benchmark::State& state)
{
    const bool pictures = state.range(0) != 0;
    const double box = state.range(1) ? double(state.range(1)) : LabelElements::largestBox();
    const int count = LabelElements::mostElements(pictures, box);
    openRepeatedly(state, LabelElements::elementLabel(count, pictures, box), count);
}

// range(0) SVG shapes in the largest box, of as many squares each as the
// bound lets a label hold.
void BM_OpenMostSvgSquares(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int squares = LabelElements::mostSquares(count);
    openRepeatedly(state, LabelElements::svgLabel(count, squares), count);
    state.counters["squares"] = squares;
}

}

BENCHMARK(BM_OpenMostElements)->ArgsProduct({{1, 0}, {0, 800, 200, 20}})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OpenMostSvgSquares)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OpenLongestAllowedTexts)->Args({1, 24, 0})->Args({1, 24, 1})->Args({500, 24, 0})->Args({500, 24, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// On the X display when there is one, in a folder of its own for the
// program's settings.
int main(int argc, char** argv)
{
    TestEnv::isolate("bench_labeleditor");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_engine.reset();
    return 0;
}
