// The editor view under load: wheel zoom steps and scroll-bar moves over a
// design of 5,000 elements, each step delivered as an event and painted at
// once, as the user sees it, on the view alone and on the design window's view.
// A smaller design of 500 elements is measured beside it. A drag step of a
// whole design of 10,000 selected shapes (the pointer move and the tool-state
// refresh, in wall and window-thread CPU time; and with the paint), and the heap in use after each of five opens and closes of a file
// of 10,000 shapes. One drag step of one shape among 5,000 and 50,000 in the
// design window: the GUI thread's time for the gesture, the relays to the
// layer panel and the main window's questions, the painting left out.
// The same zoom and drag steps over a design of 10,000 outlines as users'
// files hold them (svgdesigns.h), opened as the open command opens a file,
// each step timed with its paint: wall time, the window thread's CPU and
// the whole process's CPU (the pool's painting included).

#include "editorview.h"
#include "svgdocument.h"
#include "view_mainwindow.h"
#include "qtbenchmain.h"
#include "benchsquares.h"
#include "benchopendesign.h"
#include <QApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QString>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <QTest>
#include <QWheelEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <unistd.h>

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
    state.counters["view_w"] = double(view->width());
    state.counters["view_h"] = double(view->height());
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
    state.counters["view_w"] = double(view.width());
    state.counters["view_h"] = double(view.height());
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

// The calling thread's CPU time.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void mouse(EditorView& view, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, view.mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

// A view point over the middle of the square of that index (away from the
// selection's handles), at the zoom the view shows.
QPoint overSquare(EditorView& view, int index)
{
    const CSVGMatrix m = view.document()->GetViewMatrix();
    const QPointF canvas(10 + (index % 100) * 14, 10 + (index / 100) * 16);
    return QPoint(int(m.a * canvas.x() + m.c * canvas.y() + m.e), int(m.b * canvas.x() + m.d * canvas.y() + m.f));
}

// Squares of as many colours and pens as there are squares, as a traced
// picture has: the tool state lists every colour once.
void recolour(CSVGDocument& doc)
{
    int index = 0;
    for (CSVGElement* leaf : doc.GetSvgRoot()->GetChildren()) {
        if (!leaf || !leaf->IsShape())
            continue;
        leaf->SetAttribute(L"fill", QStringLiteral("#%1").arg(index * 37 % 0xffffff, 6, 16, QLatin1Char('0')).toStdWString(),
                           true);
        leaf->SetAttribute(L"stroke", QStringLiteral("#%1").arg(index * 91 % 0xffffff, 6, 16, QLatin1Char('0')).toStdWString(),
                           true);
        ++index;
    }
}

// One pointer move of the whole selection by a pixel (back and forth) and
// the tool-state refresh that follows an edit, without the paint.
void BM_DragAllStep(benchmark::State& state)
{
    std::unique_ptr<EditorView> view = shownView(int(state.range(0)));
    recolour(*view->document());
    view->document()->SelectAll();
    view->RefreshToolBarState();
    const QPoint start = overSquare(*view, int(state.range(0)) / 2 + 50);
    mouse(*view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    int dx = 1;
    QPoint pos = start;
    int steps = 0;
    qint64 moveNs = 0;
    qint64 refreshNs = 0;
    qint64 firstNs = 0;
    qint64 cpuNs = 0;
    qint64 firstCpuNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        pos += QPoint(dx, 0);
        const qint64 cpuStart = threadCpuNs();
        clock.start();
        mouse(*view, QEvent::MouseMove, pos, Qt::LeftButton);
        const qint64 move = clock.nsecsElapsed();
        moveNs += move;
        clock.start();
        view->RefreshToolBarState();
        const qint64 refresh = clock.nsecsElapsed();
        refreshNs += refresh;
        const qint64 cpu = threadCpuNs() - cpuStart;
        cpuNs += cpu;
        if (steps == 0) {
            firstNs = move + refresh;
            firstCpuNs = cpu;
        }
        if (++steps % 10 == 0)
            dx = -dx;
    }
    mouse(*view, QEvent::MouseButtonRelease, pos, Qt::NoButton);
    // The first move also records the undo state of every selected shape.
    state.counters["move_ms"] = steps ? double(moveNs) / steps / 1e6 : 0.0;
    state.counters["refresh_ms"] = steps ? double(refreshNs) / steps / 1e6 : 0.0;
    // The first step (move and refresh) and the mean of the later ones.
    state.counters["first_ms"] = double(firstNs) / 1e6;
    state.counters["later_ms"] = steps > 1 ? double(moveNs + refreshNs - firstNs) / (steps - 1) / 1e6 : 0.0;
    // The same on the window thread's CPU clock.
    state.counters["first_cpu_ms"] = double(firstCpuNs) / 1e6;
    state.counters["later_cpu_ms"] = steps > 1 ? double(cpuNs - firstCpuNs) / (steps - 1) / 1e6 : 0.0;
    state.counters["elements"] = double(state.range(0));
    state.counters["selected"] = double(view->document()->GetSelectedElements().size());
}

// A drag step with the paint after it, as the user sees it: of the whole
// design, and of the squares of the middle row (100 of them) alone, whose
// move leaves the other tiles' images as they are.
void BM_DragStepPainted(benchmark::State& state)
{
    std::unique_ptr<EditorView> view = shownView(int(state.range(0)));
    CSVGDocument& doc = *view->document();
    recolour(doc);
    const int selected = int(state.range(1));
    if (selected >= int(state.range(0))) {
        doc.SelectAll();
    } else {
        doc.ClearSelection();
        const std::vector<CSVGElement*>& children = doc.GetSvgRoot()->GetChildren();
        const int first = int(state.range(0)) / 2 / 100 * 100;
        for (int i = first; i < first + selected && i < int(children.size()); ++i)
            doc.AddToSelection(children[size_t(i)], Qt::green, false);
    }
    view->RefreshToolBarState();
    paint(*view);
    const QPoint start = overSquare(*view, int(state.range(0)) / 2 + 50);
    mouse(*view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    paint(*view);
    int dx = 1;
    QPoint pos = start;
    int steps = 0;
    qint64 paintNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        pos += QPoint(dx, 0);
        mouse(*view, QEvent::MouseMove, pos, Qt::LeftButton);
        view->RefreshToolBarState();
        clock.start();
        paint(*view);
        paintNs += clock.nsecsElapsed();
        if (++steps % 10 == 0)
            dx = -dx;
    }
    mouse(*view, QEvent::MouseButtonRelease, pos, Qt::NoButton);
    state.counters["paint_ms"] = steps ? double(paintNs) / steps / 1e6 : 0.0;
    state.counters["elements"] = double(state.range(0));
    state.counters["selected"] = double(doc.GetSelectedElements().size());
}

// A file of count squares in rows of 100, each with a colour of its own.
QByteArray squaresFile(int count)
{
    QByteArray text = "<svg xmlns='http://www.w3.org/2000/svg' width='1500' height='2000'>";
    for (int i = 0; i < count; ++i) {
        const int x = 5 + (i % 100) * 14;
        const int y = 5 + (i / 100) * 16;
        text += QStringLiteral("<path id='p%1' fill='#%2' d='M%3 %4h10v10h-10z'/>")
                    .arg(i)
                    .arg(i * 37 % 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(x)
                    .arg(y)
                    .toUtf8();
    }
    return text + "</svg>";
}

// The process's resident memory, from /proc.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// Five opens of the file in one view, each followed by a new design; the
// heap in use (mallinfo2) after each close is reported and must stay flat.
void BM_OpenCloseHeap(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("squares.svg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(squaresFile(int(state.range(0)))) < 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    std::unique_ptr<EditorView> view = shownView(0);
    double heap[5] = {};
    double rss[5] = {};
    double openRss = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            view->OpenFile(path.toStdWString());
            QCoreApplication::processEvents();
            openRss = std::max(openRss, residentBytes());
            view->NewCanvas();
            QCoreApplication::processEvents();
            heap[i] = double(mallinfo2().uordblks);
            rss[i] = residentBytes();
        }
    }
    for (int i = 0; i < 5; ++i)
        state.counters[QStringLiteral("heap_MB_%1").arg(i + 1).toStdString()] = heap[i] / 1048576.0;
    state.counters["growth_MB"] = (heap[4] - heap[0]) / 1048576.0;
    state.counters["rss_open_MB"] = openRss / 1048576.0;
    state.counters["rss_closed_MB"] = rss[4] / 1048576.0;
}

// The GUI thread's processor time, in nanoseconds.
qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The application, counting the GUI thread's time in painting.
class PaintTimedApp : public QApplication
{
public:
    using QApplication::QApplication;
    static qint64 paintNs;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Paint && type != QEvent::UpdateRequest) || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const qint64 start = threadNs();
        const bool done = QApplication::notify(receiver, event);
        paintNs += threadNs() - start;
        --m_depth;
        return done;
    }

private:
    int m_depth = 0;
};
qint64 PaintTimedApp::paintNs = 0;

// One drag step of one shape among count (a press on it, a move of a pixel,
// right and left in turns, the release), carried through the design
// window's relays: the save relay at the release and the delayed update
// relay after it; the main window's questions of each canvas change are
// asked as its handler asks them. The time is the GUI thread's, painting
// taken out.
void BM_DesignDragOne(benchmark::State& state)
{
    const int count = int(state.range(0));
    View_MainWindow design;
    design.resize(1468, 861);
    design.show();
    QCoreApplication::processEvents();
    addSquares(*design.editorView()->document(), count);
    QCoreApplication::processEvents();
    EditorView& view = *design.editorView();
    int answers = 0;
    int relays = 0;
    qint64 questionsNs = 0;
    QObject::connect(&design, &View_MainWindow::canvasItemChange, &design, [&] {
        const qint64 asked = threadNs();
        answers += design.holdMakeOutlines() ? 1 : 0;
        answers += design.hasShownElements() ? 1 : 0;
        questionsNs += threadNs() - asked;
        ++relays;
    });
    QPoint at = overSquare(view, 50);
    int steps = 0;
    int selected = 0;
    double firstMs = 0;
    double laterMs = 0;
    for (auto _ : state) {
        const int dx = steps++ % 2 == 0 ? 1 : -1;
        const int expected = relays + 2;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto relayed = QObject::connect(&design, &View_MainWindow::canvasItemChange, &loop, [&] {
            if (relays >= expected)
                loop.quit();
        });
        const qint64 paintBefore = PaintTimedApp::paintNs;
        const qint64 start = threadNs();
        mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        at += QPoint(dx, 0);
        mouse(view, QEvent::MouseMove, at, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
        selected = view.document()->GetSelectedElements().size();
        limit.start(2000);
        if (relays < expected)
            loop.exec();
        QCoreApplication::processEvents();
        const qint64 spent = threadNs() - start - (PaintTimedApp::paintNs - paintBefore);
        QObject::disconnect(relayed);
        state.SetIterationTime(double(spent) / 1e9);
        (steps == 1 ? firstMs : laterMs) += double(spent) / 1e6;
    }
    // The first step holds what the fresh design has not held yet; the
    // later ones are the steady state of a drag.
    state.counters["first_ms"] = firstMs;
    state.counters["later_ms"] = steps > 1 ? laterMs / (steps - 1) : 0.0;
    state.counters["relays"] = steps ? double(relays) / steps : 0.0;
    state.counters["questions_ms"] = steps ? double(questionsNs) / steps / 1e6 : 0.0;
    state.counters["answers"] = steps ? double(answers) / steps : 0.0;
    state.counters["selected"] = double(selected);
    state.counters["elements"] = double(count);
}

// The process's CPU time (every thread), in nanoseconds.
qint64 processNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Per-step times of a gesture: wall, the window thread's CPU, the
// process's CPU; the first step apart from the later ones.
struct StepTimes
{
    qint64 wall = 0, gui = 0, cpu = 0;
    qint64 firstWall = 0, firstGui = 0, firstCpu = 0;
    int steps = 0;
    QElapsedTimer clock;
    qint64 guiStart = 0, cpuStart = 0;

    void start()
    {
        guiStart = threadCpuNs();
        cpuStart = processNs();
        clock.start();
    }
    qint64 stop()
    {
        const qint64 w = clock.nsecsElapsed(), g = threadCpuNs() - guiStart, c = processNs() - cpuStart;
        if (steps++ == 0)
            firstWall = w, firstGui = g, firstCpu = c;
        wall += w, gui += g, cpu += c;
        return w;
    }
    void report(benchmark::State& state) const
    {
        const auto mean = [this](qint64 total) { return steps ? double(total) / steps / 1e6 : 0.0; };
        const auto later = [this](qint64 total, qint64 first) {
            return steps > 1 ? double(total - first) / (steps - 1) / 1e6 : 0.0;
        };
        state.counters["gui_cpu_ms"] = mean(gui);
        state.counters["cpu_ms"] = mean(cpu);
        state.counters["first_ms"] = double(firstWall) / 1e6;
        state.counters["first_gui_cpu_ms"] = double(firstGui) / 1e6;
        state.counters["first_cpu_ms"] = double(firstCpu) / 1e6;
        state.counters["later_ms"] = later(wall, firstWall);
        state.counters["later_gui_cpu_ms"] = later(gui, firstGui);
        state.counters["later_cpu_ms"] = later(cpu, firstCpu);
    }
};

// One Ctrl+wheel notch in or out over the design window's view of a
// realistic design, with the paint that shows it; the design seen whole
// at the zoom the open left it, the notches about the view's middle.
void BM_DesignWheelZoomStepRealistic(benchmark::State& state)
{
    View_MainWindow design;
    design.resize(1468, 861);
    design.show();
    QCoreApplication::processEvents();
    EditorView& view = *design.editorView();
    if (!openDesign(view, int(state.range(0)))) {
        state.SkipWithError("the design did not open");
        return;
    }
    paint(view);
    holdModifiers(view, Qt::ControlModifier);
    int direction = 1;
    StepTimes times;
    for (auto _ : state) {
        times.start();
        wheel(view, 120 * direction, Qt::ControlModifier);
        paint(view);
        state.SetIterationTime(double(times.stop()) / 1e9);
        if (times.steps % 8 == 0)
            direction = -direction;
    }
    holdModifiers(view, Qt::NoModifier);
    times.report(state);
    state.counters["elements"] = double(state.range(0));
    state.counters["scale"] = view.document()->GetScale();
}

// One drag step of the whole realistic design (a pointer move of a pixel,
// right and left in turns), the tool-state refresh after it and the paint,
// the first step after the press included.
void BM_DragAllStepRealistic(benchmark::State& state)
{
    std::unique_ptr<EditorView> view = shownView(0);
    if (!openDesign(*view, int(state.range(0)))) {
        state.SkipWithError("the design did not open");
        return;
    }
    CSVGDocument& doc = *view->document();
    doc.SelectAll();
    view->RefreshToolBarState();
    paint(*view);
    const QPoint start = view->rect().center();
    mouse(*view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    int dx = 1;
    QPoint pos = start;
    StepTimes times;
    const CSVGMatrix before = doc.GetViewMatrix();
    for (auto _ : state) {
        pos += QPoint(dx, 0);
        times.start();
        mouse(*view, QEvent::MouseMove, pos, Qt::LeftButton);
        view->RefreshToolBarState();
        paint(*view);
        state.SetIterationTime(double(times.stop()) / 1e9);
        if (times.steps % 10 == 0)
            dx = -dx;
    }
    mouse(*view, QEvent::MouseButtonRelease, pos, Qt::NoButton);
    if (doc.GetViewMatrix().e != before.e || doc.GetSelectedElements().isEmpty())
        state.SkipWithError("the press did not take the selection");
    times.report(state);
    state.counters["elements"] = double(state.range(0));
    state.counters["selected"] = double(doc.GetSelectedElements().size());
}

} // namespace

BENCHMARK(BM_DesignWheelZoomStepRealistic)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragAllStepRealistic)->Arg(10000)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragAllStep)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepPainted)->Args({10000, 10000})->Args({10000, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCloseHeap)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelZoomStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignWheelZoomStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelScrollStep)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignDragOne)->Arg(5000)->Arg(50000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(PaintTimedApp)
