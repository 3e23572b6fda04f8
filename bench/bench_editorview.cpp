// The editor view under load: wheel zoom steps and scroll-bar moves over a
// design of 5,000 elements, each step delivered as an event and painted at
// once, as the user sees it, on the view alone and on the design window's view.
// A smaller design of 500 elements is measured beside it.

#include "editorview.h"
#include "svgdocument.h"
#include "view_mainwindow.h"
#include "qtbenchmain.h"
#include "benchsquares.h"
#include <QApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QString>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<EditorView> shownView(int count)
{
    auto view = std::make_unique<EditorView>();
    view->resize(1468, 861);
    view->show();
    QCoreApplication::processEvents();
    addSquares(*view->document(), count);
    return view;
}

// Draws the view as its paint event does, into an image of its size.
void paint(EditorView& view)
{
    static QImage image;
    if (image.size() != view.size())
        image = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
}

// The view reads the application's modifiers, as a key press leaves them.
void holdModifiers(EditorView& view, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ControlModifier))
        QTest::keyPress(&view, Qt::Key_Control, modifiers);
    else
        QTest::keyRelease(&view, Qt::Key_Control, modifiers);
}

void wheel(EditorView& view, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF local(700, 400);
    QWheelEvent event(local, QPointF(view.mapToGlobal(local.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
}

// One Ctrl+wheel notch in or out (alternating, so the zoom stays in range),
// then the paint.
void BM_WheelZoomStep(benchmark::State& state)
{
    std::unique_ptr<EditorView> view = shownView(int(state.range(0)));
    holdModifiers(*view, Qt::ControlModifier);
    int direction = 1;
    int steps = 0;
    for (auto _ : state) {
        wheel(*view, 120 * direction, Qt::ControlModifier);
        paint(*view);
        if (++steps % 8 == 0)
            direction = -direction;
    }
    state.counters["elements"] = double(state.range(0));
}

// The same notch over the design window's view, whose tool state and panels
// listen to the document, as in the program.
void BM_DesignWheelZoomStep(benchmark::State& state)
{
    View_MainWindow design;
    design.resize(1468, 861);
    design.show();
    QCoreApplication::processEvents();
    EditorView& view = *design.editorView();
    addSquares(*view.document(), int(state.range(0)));
    holdModifiers(view, Qt::ControlModifier);
    int direction = 1;
    int steps = 0;
    for (auto _ : state) {
        wheel(view, 120 * direction, Qt::ControlModifier);
        paint(view);
        if (++steps % 8 == 0)
            direction = -direction;
    }
    holdModifiers(view, Qt::NoModifier);
    state.counters["elements"] = double(state.range(0));
}

// One scroll-bar move of 40 pixels (back and forth), then the paint.
void BM_ScrollStep(benchmark::State& state)
{
    std::unique_ptr<EditorView> view = shownView(int(state.range(0)));
    view->ZoomTo(2.0f);
    float dy = 40;
    int steps = 0;
    for (auto _ : state) {
        view->MoveView(0, dy, true);
        paint(*view);
        if (++steps % 10 == 0)
            dy = -dy;
    }
    state.counters["elements"] = double(state.range(0));
}

// One plain wheel notch (a scroll), then the paint.
void BM_WheelScrollStep(benchmark::State& state)
{
    std::unique_ptr<EditorView> view = shownView(int(state.range(0)));
    view->ZoomTo(2.0f);
    holdModifiers(*view, Qt::NoModifier);
    int direction = -1;
    int steps = 0;
    for (auto _ : state) {
        wheel(*view, 120 * direction, Qt::NoModifier);
        paint(*view);
        if (++steps % 10 == 0)
            direction = -direction;
    }
    state.counters["elements"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_WheelZoomStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignWheelZoomStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelScrollStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QApplication)
