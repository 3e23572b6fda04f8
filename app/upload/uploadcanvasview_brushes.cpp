// The canvas's pixel tools and wheel: erase and restore strokes, the
// matting click on its own worker thread, Ctrl+wheel zoom and scrolling.
#include "uploadcanvasview.h"

#include "aerialview.h"
#include "imageprocess.h"
#include "uploadlog.h"
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QWheelEvent>
#include <cmath>

namespace {

// Strokes, matting clicks and wheel turns arrive in widget coordinates; strokes and clicks reach
// image pixels through the inverse of m_transform. A stroke changes m_image in place through a
// mask of its segment, and the record's curImage follows when the mouse is released. A matting
// click reads curImage, hands a copy of the record to a worker thread and ends in onMattingResult,
// which installs the answer and starts the next waiting click. Wheel turns move m_transform and
// m_cropRect by the same step, so the crop frame stays over the same part of the image.
constexpr qreal kZoomIn = 1.05;
constexpr qreal kZoomOut = 0.95;
// Both limits are relative to the last fit: 6.0 means six times the fitted size, not six widget
// pixels per image pixel.
constexpr float kMaxZoom = 6.0f;
constexpr float kMinZoom = 0.3f;
constexpr qreal kScrollStep = 50;


}

QImage UploadCanvasView::strokeMask(const QPainterPath& segment, QRect* area) const
{
    // The margin is the full brush width although the pen reaches half of it to either side, which
    // leaves room for round caps and soft edges.
    const qreal d = m_fBrushWidth;
    const QRectF grown = segment.boundingRect().adjusted(-d, -d, d, d);
    const QTransform toImage = m_transform.inverted();
    const QPainterPath path = toImage.map(segment);
    // Only the segment's bounds (within the image) are painted and read.
    *area = toImage.mapRect(grown).toAlignedRect().intersected(m_image.rect());
    if (area->isEmpty())
        return QImage();
    QImage mask(area->size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area->topLeft());
    // Callers test the mask for non-zero alpha, so the pen's colour and strength do not show in
    // the picture.
    QPen pen(QColor(0, 0, 255, 50));
    // The brush keeps its size on screen: 50 widget pixels at a view scale of 2 give a pen of 25
    // image pixels.
    pen.setWidth(int(d / viewScale()));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.end();
    return mask;
}

void UploadCanvasView::eraseStroke(QPainterPath segment)
{
    if (m_image.isNull())
        return;
    // The loop below addresses pixels as QRgb, so the image must hold 32-bit ARGB values.
    if (m_image.format() != QImage::Format_ARGB32)
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    QRect area;
    const QImage mask = strokeMask(segment, &area);
    if (!mask.isNull()) {
        for (int y = 0; y < area.height(); ++y) {
            const QRgb* maskRow = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(area.top() + y)) + area.left();
            for (int x = 0; x < area.width(); ++x) {
                // The colour goes along with the alpha, so restoreStroke has to fetch it from the
                // base image.
                if (qAlpha(maskRow[x]) != 0 && qAlpha(row[x]) != 0)
                    row[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    m_imageData.isModified = true;
    m_imageData.eraseRemoveBg = true;
    m_pOriginalBtn->setEnabled(m_imageData.isModified);
    update();
}

void UploadCanvasView::restoreStroke(QPainterPath segment)
{
    if (m_image.isNull())
        return;
    if (m_image.format() != QImage::Format_ARGB32)
        m_image = m_image.convertToFormat(QImage::Format_ARGB32);
    const QImage source = m_imageData.baseImage.convertToFormat(QImage::Format_ARGB32);
    QRect maskArea;
    const QImage mask = strokeMask(segment, &maskArea);
    // Base and current image are matched pixel for pixel from the top left corner, without
    // scaling. A smaller base image shortens the loop, and a null one leaves nothing to copy.
    const QRect area = maskArea.intersected(source.rect());
    if (!mask.isNull() && !area.isEmpty()) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Shifting the row start lets mask, source and image share x: with maskArea.left() at
            // 100, x = 100 reads mask column 0.
            const QRgb* maskRow = reinterpret_cast<const QRgb*>(mask.constScanLine(y - maskArea.top())) - maskArea.left();
            const QRgb* sourceRow = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qAlpha(maskRow[x]) != 0)
                    row[x] = sourceRow[x];
            }
        }
    }
    m_imageData.isModified = true;
    m_pOriginalBtn->setEnabled(m_imageData.isModified);
    update();
}

// Returns false just for a transparent pixel, which tells mousePressEvent to stop; a click outside
// the image returns true.
bool UploadCanvasView::mattingClick(const QPointF& pos)
{
    // The pixel under the pointer: rounding would take the next one from a
    // pixel's right or lower half, and leave the image from its last column.
    const QPointF at = m_transform.inverted().map(pos);
    // A plain cast would turn -0.3 into 0 and hit the first column; floor gives -1, which misses
    // the image.
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    QImage image = m_imageData.curImage;
    if (!image.rect().contains(pixel))
        return true;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    qCDebug(lcUpload) << "matting click inside the picture";
    if (qAlpha(image.pixel(pixel)) == 0)
        return false;
    if (m_bMattingOpen) {
        // The image of the open run's answer is the one this click edits.
        m_pendingMatting.append(pixel);
        return true;
    }
    // Sent once for a chain of runs; onMattingResult sends the matching false when no waiting
    // click is left to run.
    emit sig_showLoading(true);
    startMatting(pixel);
    return true;
}

void UploadCanvasView::startMatting(const QPoint& pixel)
{
    m_bMattingOpen = true;
    auto* worker = new ImageProcess;
    auto* thread = new QThread;
    worker->moveToThread(thread);
    registerImageDataTypes();
    // The worker has no parent, as moveToThread requires, so the end of its thread is what deletes
    // it and the thread object.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &ImageProcess::sig_imageConverResult, this, &UploadCanvasView::onMattingResult);
    m_mattingThreads.append(thread);
    thread->start(QThread::InheritPriority);
    // The worker gets this copy, so later changes to m_imageData do not reach a run already
    // started.
    const IMAGE_DATA record = m_imageData;
    emit sig_imageMatting(pixel, record);
    // Only this run's worker gets the request.
    QMetaObject::invokeMethod(worker, [worker, pixel, record] { worker->slot_imageMatting(pixel, record); },
                              Qt::QueuedConnection);
}

void UploadCanvasView::onMattingResult(IMAGE_DATA result)
{
    // A direct call has no sender; the thread clean-up below is then skipped.
    auto* worker = qobject_cast<ImageProcess*>(sender());
    // Just the image is taken from the answer; fields changed in m_imageData since the request
    // keep their values.
    m_imageData.curImage = result.curImage;
    m_imageData.viewTransform = m_transform;
    m_imageData.viewScale = m_fBaseScale;
    m_imageData.isModified = true;
    if (!m_imageData.curImagePath.isEmpty())
        m_imageData.curImage.save(m_imageData.curImagePath,
                                  QFileInfo(m_imageData.curImagePath).suffix().toLatin1().constData());
    m_imageData.selectRemoveBg = true;
    setImageData(m_imageData);
    emit sig_choseMatting();

    if (worker) {
        QThread* thread = worker->thread();
        disconnect(worker, nullptr, this, nullptr);
        if (thread && thread->isRunning())
            thread->quit();
    }
    // Entries of deleted threads have turned null. The thread told to quit above is usually still
    // alive and goes in a later pass.
    m_mattingThreads.removeAll(nullptr);

    // A click made meanwhile runs now, unless the answer made its pixel
    // transparent already.
    while (!m_pendingMatting.isEmpty()) {
        const QPoint pixel = m_pendingMatting.takeFirst();
        const QImage image = m_imageData.curImage;
        if (image.rect().contains(pixel) && qAlpha(image.pixel(pixel)) != 0) {
            // The flag and the loading display stay on, and later clicks keep waiting for this
            // run's answer.
            startMatting(pixel);
            return;
        }
    }
    m_bMattingOpen = false;
    emit sig_showLoading(false);
}

int UploadCanvasView::openMattingRuns() const
{
    return (m_bMattingOpen ? 1 : 0) + m_pendingMatting.size();
}

void UploadCanvasView::wheelEvent(QWheelEvent* event)
{
    if (!m_bCanOperate) {
        event->ignore();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier)
        zoomByWheel(event);
    else
        scrollByWheel(event);
}

void UploadCanvasView::zoomByWheel(QWheelEvent* event)
{
    const bool zoomIn = event->angleDelta().y() > 0;
    if (zoomIn && m_fScale == kMaxZoom) {
        event->ignore();
        return;
    }
    const QPointF pointer = event->position();
    const QTransform step = scaleAbout(pointer, zoomIn ? kZoomIn : kZoomOut);
    const QTransform before = m_transform;
    const QRectF cropBefore = m_cropRect;
    // The order matters: the pointer's image point stays put because the step is applied after the
    // image-to-widget mapping.
    m_transform = m_transform * step;
    m_cropRect = step.mapRect(m_cropRect);
    m_fScale = float(viewScale() / m_fBaseScale);
    if (isZoomedIn()) {
        QRect hidden;
        QRect overviewRect;
        if (takeBackIfHidden(before, cropBefore, &hidden))
            overviewRect = m_transform.inverted().mapRect(hidden);
        else
            overviewRect = visibleImageRect();
        if (m_bAerialEnabled)
            m_pAerialView->show();
        m_pAerialView->setViewRect(overviewRect);
    } else if (m_pAerialView->isVisible()) {
        m_pAerialView->hide();
    }
    const float z = float(viewScale() / m_fBaseScale);
    if (z > kMaxZoom || z < kMinZoom) {
        const float limit = z > kMaxZoom ? kMaxZoom : kMinZoom;
        // The correction uses the same fixed point as the step. Zooming out at 0.3 gives 0.285,
        // and the factor 0.3 / 0.285 brings it back.
        const QTransform clamp = scaleAbout(pointer, limit / z);
        m_transform = m_transform * clamp;
        m_cropRect = clamp.mapRect(m_cropRect);
        m_fScale = limit;
    } else {
        m_fScale = z;
    }
    emit sig_canvasScale(m_fScale);
    update();
    event->accept();
}

void UploadCanvasView::scrollByWheel(QWheelEvent* event)
{
    const qreal dy = event->angleDelta().y() > 0 ? kScrollStep : -kScrollStep;
    const QTransform before = m_transform;
    const QRectF cropBefore = m_cropRect;
    QTransform step;
    step.translate(0, dy);
    m_transform = m_transform * step;
    qreal total = dy;
    // Measured after the step, so the image edge can be aligned with the canvas edge. With the top
    // at -20, a step of 50 gives 30, fix is -30 and the total movement is 20.
    const QRectF box = imageBox();
    qreal fix = 0;
    if (dy > 0 && box.top() > 0)
        fix = -box.top();
    else if (dy < 0 && box.top() + box.height() < height() - 1)
        fix = (height() - 1) - (box.top() + box.height());
    if (fix != 0) {
        QTransform align;
        align.translate(0, fix);
        m_transform = m_transform * align;
        total += fix;
    }
    m_fScale = QString::number(m_fScale, 'f', 2).toFloat();
    m_cropRect.translate(0, total);
    if (!takeBackIfHidden(before, cropBefore))
        refreshOverviewRect();
    update();
    event->accept();
}
