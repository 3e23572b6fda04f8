// The upload edit page's history: 200 erase strokes on a 2,000 x 2,000
// photo-like picture, each a history step, then all 200 undone. The time
// is the whole run; the counters give the resident memory after the
// strokes and its peak (MB), the longest single undo and the mean one (ms).
#include "imageeditpageview.h"
#include "uploadcanvasview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The same side gives the same picture on each run, since the generator starts from a constant.
// That keeps memory and undo times comparable between runs. The side must be positive, as it
// bounds the random centres.
QImage photo(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, side, side);
    sky.setColorAt(0, QColor(40, 120, 200));
    sky.setColorAt(1, QColor(250, 220, 160));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(20261228);
    for (int i = 0; i < 300; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 200, 220));
        painter.setPen(Qt::NoPen);
        // These are radii of 10 to 119 px round a random centre, so shapes overlap and some are
        // cut by the picture's edge.
        painter.drawEllipse(QPoint(random.bounded(side), random.bounded(side)), random.bounded(10, 120),
                            random.bounded(10, 120));
    }
    return image;
}

// Resident and peak resident memory in MB from /proc.
double procMb(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The key carries its colon, so cutting it off leaves the number and its unit: "VmRSS:
        // 204800 kB" gives 204800, and divided by 1024 that is 200 MB.
        if (line.startsWith(key))
            return line.mid(int(strlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Delivery is synchronous: the widget has handled the event on return, so it can live on the stack
// and a stroke's four events arrive in order.
void send(QWidget* widget, QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void eraseAndUndo(benchmark::State& state)
{
    double longest = 0;
    double mean = 0;
    double resident = 0;
    for (auto _ : state) {
        ImageEditPageView page;
        page.resize(1400, 900);
        page.show();
        // Handles the pending show and resize events before the picture goes in, not in the middle
        // of the strokes.
        QApplication::processEvents();
        IMAGE_DATA data;
        data.name = "photo";
        data.baseImage = photo(2000);
        data.curImage = data.baseImage;
        page.setImageData(data);
        UploadCanvasView* canvas = page.canvas();
        canvas->setManualType(2);
        canvas->setBrushWidth(30);
        QRandomGenerator random(7);
        for (int i = 0; i < 200; ++i) {
            const QTransform t = canvas->viewTransform();
            // Starts are picked in picture pixels, 100 to 1899, and mapped to the canvas, where
            // mouse events are given. The offset to the end is in canvas pixels: at a view scale
            // of 0.4, 60 of them cover 150 picture pixels.
            const QPointF from = t.map(QPointF(random.bounded(100, 1900), random.bounded(100, 1900)));
            const QPointF to = from + QPointF(random.bounded(-60, 60), random.bounded(-60, 60));
            send(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            send(canvas, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
            send(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            send(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        }
        // 201 is the opening state plus one step per stroke. SkipWithError only marks the run as
        // failed; the undos below still follow.
        if (page.historySize() != 201)
            state.SkipWithError("strokes did not each add a step");
        // Read here, while the history still holds all the strokes; the undos could change it.
        resident = procMb("VmRSS:");
        QElapsedTimer clock;
        double total = 0;
        longest = 0;
        for (int i = 0; i < 200; ++i) {
            // Restarted for each undo, so the check and the sums stay out of the figure. No events
            // are processed between undos, so repaints that are merely queued aren't counted
            // either.
            clock.start();
            page.Undo();
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            longest = qMax(longest, ms);
            total += ms;
        }
        mean = total / 200;
        if (page.currentStep() != 0)
            state.SkipWithError("not all undone");
    }
    state.counters["resident_mb"] = resident;
    state.counters["peak_resident_mb"] = procMb("VmHWM:");
    state.counters["longest_undo_ms"] = longest;
    state.counters["mean_undo_ms"] = mean;
}
// One iteration is already 200 strokes and 200 undos. Fixing the count stops the library from
// repeating it to fill its minimum time, and keeps the peak that of a single page.
BENCHMARK(eraseAndUndo)->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char** argv)
{
    // The platform and the home folders have to be set before QApplication is constructed, which
    // reads the platform then. The temporary home is declared first, so it is removed after the
    // application is gone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
