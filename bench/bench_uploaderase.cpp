// Erase strokes on the upload edit canvas: one drag segment of the default
// 50 px brush over a 4,000 x 3,000 picture at a small, a unit and a large
// view scale. Each segment is a real mouse move, so the mask over the
// segment's bounds and the pixel pass are what is timed.
#include "imagedata.h"
#include "qtbenchmain.h"
#include "uploadcanvasview.h"
#include <QApplication>
#include <QMouseEvent>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, pos, widget->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// scale 0: the fit (0.2 on an 800 x 600 canvas).
void eraseSegment(benchmark::State& state, double scale)
{
    UploadCanvasView canvas;
    canvas.resize(800, 600);
    QImage picture(4000, 3000, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    IMAGE_DATA record;
    record.baseImage = picture;
    record.curImage = picture;
    if (scale > 0) {
        // Centre the picture's middle on the canvas at that scale.
        QTransform view;
        view.translate(400 - 2000 * scale, 300 - 1500 * scale);
        view.scale(scale, scale);
        record.viewTransform = view;
        record.viewScale = float(scale);
    }
    canvas.setImageData(record);
    canvas.setManualType(2);

    // Segments of 12 px back and forth over the middle of the canvas; the
    // rows step down so fresh pixels keep being erased.
    QPointF at(200, 150);
    sendMouse(&canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    qreal dx = 12;
    for (auto _ : state) {
        at.rx() += dx;
        if (at.x() > 600 || at.x() < 200) {
            dx = -dx;
            at.ry() = at.y() > 450 ? 150 : at.y() + 6;
        }
        sendMouse(&canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(&canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    state.counters["view_scale"] = canvas.viewTransform().m22();
}

}

BENCHMARK_CAPTURE(eraseSegment, small_scale_fit, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(eraseSegment, unit_scale, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(eraseSegment, large_scale, 4.0)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QApplication)
