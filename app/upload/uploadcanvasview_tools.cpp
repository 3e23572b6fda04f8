// The canvas's tools: choosing one, cursors, the crop frame with its handles
// and its application, and the mouse dispatch to frame, brushes and matting.
#include "uploadcanvasview.h"

#include "aerialview.h"
#include "fileutil.h"
#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace {

// The chosen tool number and the cursor kind together decide what a mouse event does.
// setManualType picks the tool and, for cropping, fits the image and lays a frame over it;
// hovering or pressing then sets m_nCursorType, which mouseMoveEvent reads to resize or move the
// frame, or else to paint a brush segment. Drag steps are measured from m_lastPos, so it has to be
// updated after a step that was carried out. Brush results enter the record on release, while
// applyCrop replaces the record's images with the cut and ends the tool.
enum CursorKind {
    CursorNone = 0,
    // The eight handle kinds must stay contiguous from CursorLeft to CursorBottomRight, because
    // mouseMoveEvent recognises a handle drag by that range.
    CursorLeft = 1,
    CursorRight = 2,
    CursorTop = 3,
    CursorBottom = 4,
    CursorTopLeft = 5,
    CursorTopRight = 6,
    CursorBottomLeft = 7,
    CursorBottomRight = 8,
    CursorPick = 9,
    CursorErase = 10,
    CursorRestore = 11,
    CursorMoveFrame = 12,
};

bool isCropTool(int type)
{
    // 4 is the free frame and 5 to 9 have fixed ratios; 1 is the matting click, 2 erases and 3
    // restores.
    return type >= 4 && type <= 9;
}

QCursor pictureCursor(const QString& path)
{
    // Without a given hot spot QCursor uses the middle of the picture, which suits the resize
    // arrows.
    return QCursor(QPixmap(path));
}

QCursor brushCursor(float brushWidth)
{
    // The 4 pixel outline lies half outside the circle, so 2 pixels are added on each side: a
    // brush of 50 gives a 54 pixel picture. The default hot spot in its middle puts the circle's
    // centre on the stroke.
    const int side = int(brushWidth + 4);
    QImage circle(side, side, QImage::Format_ARGB32);
    circle.fill(Qt::transparent);
    QPainter painter(&circle);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill(Qt::white);
    fill.setAlphaF(0.8);
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QRect(2, 2, int(brushWidth), int(brushWidth)));
    painter.end();
    return QCursor(QPixmap::fromImage(circle));
}

// The frame size of a crop tool for an image box of w x h.
QSizeF cropFrameSize(int type, qreal w, qreal h)
{
    // Cases 5 to 9 return a frame that fits inside the box. Both sides are derived from one side
    // of the box, so the ratio holds whatever the image's shape.
    switch (type) {
    case 5:
        return {qMin(w, h), qMin(w, h)};
    case 6:
        if (w > h)
            return {h * 2 / 3, h};
        // A narrow box is filled to its width: 300 x 600 gives 300 x 450. From a ratio of 2/3 up
        // that height might not fit, so the width serves as height: 500 x 600 gives about 333 x
        // 500.
        return w / h < 2.0 / 3 ? QSizeF(w, w * 3 / 2) : QSizeF(w * 2 / 3, w);
    case 7:
        // The shorter side becomes the frame's width, and two thirds of it the height: 900 x 600
        // gives 600 x 400.
        return w > h ? QSizeF(h, h * 2 / 3) : QSizeF(w, w * 2 / 3);
    case 8:
        if (w > h)
            return {h * 3 / 4, h};
        // The limit is 3/4 here: 600 x 1000 gives 600 x 800, while 800 x 1000 lies above it and
        // gives 600 x 800 from the other formula.
        return w / h < 0.75 ? QSizeF(w, w * 4 / 3) : QSizeF(w * 3 / 4, w);
    case 9:
        return w > h ? QSizeF(h, h * 3 / 4) : QSizeF(w, w * 3 / 4);
    default:
        return {w, h};
    }
}

QString ratioName(int type)
{
    switch (type) {
    case 4: return QStringLiteral("free");
    case 5: return QStringLiteral("1x1");
    case 6: return QStringLiteral("2x3");
    case 7: return QStringLiteral("3x2");
    case 8: return QStringLiteral("3x4");
    case 9: return QStringLiteral("4x3");
    default: return QStringLiteral("original");
    }
}

qreal distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}

void UploadCanvasView::setCursorType(int kind)
{
    // The kind is more than a look: mouseMoveEvent reads it to decide what a drag does.
    m_nCursorType = kind;
    switch (kind) {
    case CursorNone:
        setCursor(Qt::ArrowCursor);
        break;
    case CursorLeft:
    case CursorRight:
        setCursor(pictureCursor(QStringLiteral(":/images/ToolBar_icon/left_right.png")));
        break;
    case CursorTop:
    case CursorBottom:
        setCursor(pictureCursor(QStringLiteral(":/images/ToolBar_icon/top_bottom.png")));
        break;
    case CursorTopLeft:
    case CursorBottomRight:
        setCursor(pictureCursor(QStringLiteral(":/images/ToolBar_icon/right_bottom.png")));
        break;
    case CursorTopRight:
    case CursorBottomLeft:
        setCursor(pictureCursor(QStringLiteral(":/images/ToolBar_icon/right_top.png")));
        break;
    case CursorPick:
        // The hot spot is the picture's top left corner, so that is the point whose pixel the
        // matting click takes.
        setCursor(QCursor(QPixmap(QStringLiteral(":/images/upload_page/mouse_chose.png")), 0, 0));
        break;
    case CursorErase:
    case CursorRestore:
        // Drawn anew on each call, so a changed m_fBrushWidth shows once this runs again;
        // setBrushWidth relies on that.
        setCursor(brushCursor(m_fBrushWidth));
        break;
    default:
        break;
    }
}

void UploadCanvasView::setManualType(int type)
{
    m_nManualType = type;
    if (type >= 1 && type <= 3) {
        // An old frame would still catch presses in mousePressEvent and turn a brush stroke into a
        // frame move.
        m_cropRect = QRectF();
        setCursorType(type == 1 ? CursorPick : type == 2 ? CursorErase : CursorRestore);
        m_pOriginalBtn->setEnabled(m_imageData.isModified);
    } else if (isCropTool(type)) {
        // The stored view is reset before the record is set again, and the box is read after that,
        // since the frame is laid out in widget coordinates of the new view.
        m_imageData.viewTransform = QTransform();
        setImageData(m_imageData);
        const QRectF box = imageBox();
        const QSizeF size = cropFrameSize(type, box.width(), box.height());
        m_cropRect = QRectF(box.topLeft(), size);
        // The free frame covers the whole box already; the others are smaller in at least one
        // direction or equal to it, and are centred.
        if (type != 4)
            m_cropRect.moveCenter(box.center());
        setCursorType(CursorNone);
        m_pOriginalBtn->setEnabled(false);
    } else {
        setCursorType(CursorNone);
        m_pOriginalBtn->setEnabled(m_imageData.isModified);
    }
    update();
}

void UploadCanvasView::setBrushWidth(float width)
{
    // NaN, infinity, zero and negative widths leave the previous brush in place; the cursor
    // picture and the mask's pen are both sized from this value.
    if (!std::isfinite(width) || width <= 0)
        return;
    m_fBrushWidth = width;
    if (m_nManualType == 2)
        setCursorType(CursorErase);
    else if (m_nManualType == 3)
        setCursorType(CursorRestore);
}

void UploadCanvasView::resetTool()
{
    // With -1 no crop tool is active, so handleAreas returns no handles even if m_cropRect still
    // holds a frame.
    m_nManualType = -1;
    setCursorType(CursorNone);
}

QHash<int, QPainterPath> UploadCanvasView::handleAreas() const
{
    QHash<int, QPainterPath> areas;
    if (!isCropTool(m_nManualType) || m_cropRect.isEmpty())
        return areas;
    QPainterPath inside;
    inside.addRect(m_cropRect);
    // Offsets place a 20 pixel square so that it sticks out of the frame by 3 pixels on two sides.
    // Cutting the frame away leaves an L-shaped bracket: a corner at 100 gives a square from 97 to
    // 117, of which the strip from 97 to 100 remains along each outer side.
    const auto corner = [&](int kind, const QPointF& p, int dx, int dy) {
        QPainterPath square;
        square.addRect(int(p.x()) + dx, int(p.y()) + dy, 20, 20);
        areas.insert(kind, square.subtracted(inside));
    };
    const QRectF f = m_cropRect;
    corner(CursorTopLeft, f.topLeft(), -3, -3);
    corner(CursorTopRight, f.topRight(), -17, -3);
    corner(CursorBottomRight, f.bottomRight(), -17, -17);
    corner(CursorBottomLeft, f.bottomLeft(), -3, -17);
    // Edge handles change one side alone, which would break a fixed ratio, so the free frame alone
    // has them.
    if (m_nManualType == 4) {
        const auto edge = [&](int kind, const QPointF& p, bool vertical) {
            QPainterPath bar;
            if (vertical)
                bar.addRect(p.x() - 3, p.y() - 15, 6, 30);
            else
                bar.addRect(p.x() - 15, p.y() - 3, 30, 6);
            areas.insert(kind, bar);
        };
        edge(CursorLeft, QPointF(f.left(), f.center().y()), true);
        edge(CursorTop, QPointF(f.center().x(), f.top()), false);
        edge(CursorRight, QPointF(f.right(), f.center().y()), true);
        edge(CursorBottom, QPointF(f.center().x(), f.bottom()), false);
    }
    return areas;
}

int UploadCanvasView::handleAt(const QPointF& pos) const
{
    // Corners before edges, so a small frame answers consistently.
    static const int order[] = {CursorTopLeft, CursorTopRight, CursorBottomRight, CursorBottomLeft,
                                CursorLeft, CursorTop, CursorRight, CursorBottom};
    const QHash<int, QPainterPath> areas = handleAreas();
    for (int kind : order) {
        const auto it = areas.constFind(kind);
        // The bounding box takes in the inner part that the bracket leaves out, so a corner of a
        // frame of ordinary size can be grabbed over its full 20 x 20 pixels.
        if (it != areas.constEnd() && it->boundingRect().contains(pos))
            return kind;
    }
    return CursorNone;
}

void UploadCanvasView::drawCropOverlay(QPainter& painter)
{
    QPainterPath whole;
    whole.addRect(QRectF(rect()));
    QPainterPath frame;
    frame.addRect(m_cropRect);
    QColor shade(Qt::black);
    shade.setAlphaF(0.5);
    painter.setBrush(shade);
    painter.setPen(QPen(Qt::white, 3));
    // Taking the frame out of the whole canvas leaves the picture inside it undimmed, and the pen
    // outlines the frame in the same call.
    painter.drawPath(whole.subtracted(frame));
    if (m_bShowThirds) {
        painter.setPen(QPen(Qt::white, 1));
        const QRectF f = m_cropRect;
        for (int k = 1; k <= 2; ++k) {
            const qreal x = f.x() + k * f.width() / 3;
            const qreal y = f.y() + k * f.height() / 3;
            painter.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
            painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        }
    }
    m_handleMap = handleAreas();
    painter.setBrush(Qt::white);
    for (const QPainterPath& area : qAsConst(m_handleMap))
        painter.drawPath(area);
}

void UploadCanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->localPos();
    if (event->button() == Qt::LeftButton) {
        // Set before anything else, as the first move of a drag or stroke is measured from this
        // point.
        m_lastPos = pos;
        if (m_cropRect.contains(pos)) {
            const int kind = handleAt(pos);
            if (kind != CursorNone)
                setCursorType(kind);
            else
                m_nCursorType = CursorMoveFrame;
        }
        // A click on a transparent pixel starts nothing and repaints nothing.
        if (m_nManualType == 1 && !mattingClick(pos))
            return;
        if (m_nManualType == 2 || m_nManualType == 3) {
            m_strokePath = QPainterPath();
            m_strokePath.moveTo(pos);
            // The one-pixel line makes a click without movement leave a mark; a path with just a
            // start point would draw nothing.
            m_strokePath.lineTo(pos + QPointF(1, 1));
            if (m_nManualType == 2)
                eraseStroke(m_strokePath);
            else
                restoreStroke(m_strokePath);
        }
    } else if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
        m_lastPos = pos;
    }
    update();
    QFrame::mousePressEvent(event);
}

// Scales the frame about a fixed anchor, the corner or edge middle opposite the handle, by how far
// the pointer moved relative to m_lastPos. It stores m_lastPos itself, and mouseMoveEvent returns
// right after it.
void UploadCanvasView::dragHandle(const QPointF& pt)
{
    m_bShowThirds = true;
    const QRectF box = imageBox();
    QRectF f = m_cropRect;
    QPointF anchor;
    bool ignored = false;
    bool corner = true;
    switch (m_nCursorType) {
    case CursorTopLeft:
        anchor = f.bottomRight();
        ignored = pt.x() > anchor.x() || pt.y() > anchor.y();
        break;
    case CursorTopRight:
        anchor = f.bottomLeft();
        ignored = pt.x() < anchor.x() || pt.y() > anchor.y();
        break;
    case CursorBottomLeft:
        anchor = f.topRight();
        ignored = pt.x() > anchor.x() || pt.y() < anchor.y();
        break;
    case CursorBottomRight:
        anchor = f.topLeft();
        ignored = pt.x() < anchor.x() || pt.y() < anchor.y();
        break;
    case CursorTop:
        anchor = QPointF(f.center().x(), f.bottom());
        ignored = pt.y() > anchor.y();
        corner = false;
        break;
    case CursorBottom:
        anchor = QPointF(f.center().x(), f.top());
        ignored = pt.y() < anchor.y();
        corner = false;
        break;
    case CursorLeft:
        anchor = QPointF(f.right(), f.center().y());
        ignored = pt.x() > anchor.x();
        corner = false;
        break;
    default:
        anchor = QPointF(f.left(), f.center().y());
        ignored = pt.x() < anchor.x();
        if (ignored)
            m_lastPos = pt;
        corner = false;
        break;
    }
    // A pointer beyond the anchor changes nothing, which keeps the frame from turning over.
    if (ignored)
        return;

    const qreal toPt = distance(anchor, pt);
    const qreal toLast = distance(anchor, m_lastPos);
    // With the last position 100 from the anchor and the pointer now at 120, the factor is 1.2. A
    // distance of zero gives 1.0, which avoids a division by zero and leaves the size alone.
    const qreal r = toPt == 0 || toLast == 0 ? 1.0 : toPt / toLast;
    qreal fx = 1.0;
    qreal fy = 1.0;
    if (corner) {
        if (m_nManualType == 4) {
            const qreal lastDx = m_lastPos.x() - anchor.x();
            const qreal lastDy = m_lastPos.y() - anchor.y();
            // The factor of an axis the last position shared with the
            // anchor is undefined: the step is skipped.
            if (lastDx == 0 || lastDy == 0) {
                m_lastPos = pt;
                update();
                return;
            }
            // The free frame scales each axis by itself: with the anchor at 100, the last position
            // at 200 and the pointer at 250, fx is 1.5, and a right edge at 200 moves to 250.
            fx = pt.x() == anchor.x() ? 0 : (pt.x() - anchor.x()) / lastDx;
            fy = pt.y() == anchor.y() ? 0 : (pt.y() - anchor.y()) / lastDy;
        } else {
            // One factor for both axes keeps the ratio while scaling.
            fx = fy = r;
        }
    } else if (m_nCursorType == CursorTop || m_nCursorType == CursorBottom) {
        fy = r;
    } else {
        fx = r;
    }
    const auto scaled = [&](const QPointF& p) {
        return QPointF(anchor.x() + (p.x() - anchor.x()) * fx, anchor.y() + (p.y() - anchor.y()) * fy);
    };
    f = QRectF(scaled(f.topLeft()), scaled(f.bottomRight())).normalized();

    // Just the sides that the handle moves are held inside the image box below; setLeft and its
    // siblings leave the opposite side where it is.
    const bool moveLeft = m_nCursorType == CursorTopLeft || m_nCursorType == CursorBottomLeft || m_nCursorType == CursorLeft;
    const bool moveRight = m_nCursorType == CursorTopRight || m_nCursorType == CursorBottomRight || m_nCursorType == CursorRight;
    const bool moveTop = m_nCursorType == CursorTopLeft || m_nCursorType == CursorTopRight || m_nCursorType == CursorTop;
    const bool moveBottom = m_nCursorType == CursorBottomLeft || m_nCursorType == CursorBottomRight || m_nCursorType == CursorBottom;
    if (moveLeft && f.left() < box.left())
        f.setLeft(box.left());
    if (moveRight && f.right() > box.right())
        f.setRight(box.right());
    if (moveTop && f.top() < box.top())
        f.setTop(box.top());
    if (moveBottom && f.bottom() > box.bottom())
        f.setBottom(box.bottom());
    m_cropRect = f;
    m_lastPos = pt;
    update();
}

void UploadCanvasView::moveFrame(const QPointF& pt)
{
    m_bShowThirds = true;
    // The frame is moved first and then pushed back by its overshoot, so its size does not change:
    // with the box starting at 50 and the frame at 45, dx is 5. m_lastPos is left to
    // mouseMoveEvent.
    m_cropRect.translate(pt - m_lastPos);
    const QRectF box = imageBox();
    qreal dx = 0;
    qreal dy = 0;
    if (m_cropRect.left() < box.left())
        dx = box.left() - m_cropRect.left();
    if (m_cropRect.top() < box.top())
        dy = box.top() - m_cropRect.top();
    if (m_cropRect.right() > box.right())
        dx = box.right() - m_cropRect.right();
    if (m_cropRect.bottom() > box.bottom())
        dy = box.bottom() - m_cropRect.bottom();
    if (dx != 0 || dy != 0)
        m_cropRect.translate(dx, dy);
}

void UploadCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pt = event->localPos();
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) {
        if (m_nCursorType >= CursorLeft && m_nCursorType <= CursorBottomRight) {
            dragHandle(pt);
            QFrame::mouseMoveEvent(event);
            // Leaving here keeps the m_lastPos that dragHandle chose; the assignment at the end
            // would overwrite it even for a step that was ignored.
            return;
        }
        if (m_nCursorType == CursorMoveFrame) {
            moveFrame(pt);
        } else if (m_nManualType == 2 || m_nManualType == 3) {
            // The path holds just the piece since the last event. Earlier pieces are in m_image
            // already, so the cost of a move does not grow with the stroke's length.
            m_strokePath = QPainterPath();
            m_strokePath.moveTo(m_lastPos);
            m_strokePath.lineTo(pt);
            if (m_nManualType == 2)
                eraseStroke(m_strokePath);
            else
                restoreStroke(m_strokePath);
        }
    } else if (buttons & Qt::MiddleButton) {
        if (!m_bCanOperate)
            return;
        QTransform step;
        step.translate(pt.x() - m_lastPos.x(), pt.y() - m_lastPos.y());
        // Kept so that takeBackIfHidden has the view from before the pan.
        const QTransform before = m_transform;
        m_transform = m_transform * step;
        QRect hidden;
        const QRectF crop = m_cropRect;
        if (takeBackIfHidden(before, crop, &hidden))
            m_pAerialView->setViewRect(m_transform.inverted().mapRect(hidden));
        else
            refreshOverviewRect();
    } else {
        const int kind = handleAt(pt);
        if (kind != CursorNone)
            setCursorType(kind);
        else if (m_nCursorType != CursorNone && m_nCursorType != CursorPick && m_nCursorType != CursorErase
                 && m_nCursorType != CursorRestore)
            setCursorType(CursorNone);
    }
    m_lastPos = pt;
    update();
    QFrame::mouseMoveEvent(event);
}

void UploadCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    m_bShowThirds = false;
    m_lastPos = event->localPos();
    if (m_nManualType == 2 || m_nManualType == 3) {
        m_strokePath = QPainterPath();
        // A record without a work file (a test's or a bench's) keeps the
        // stroke in memory only.
        if (!m_imageData.curImagePath.isEmpty()) {
            if (m_nManualType == 2)
                m_image.save(m_imageData.curImagePath, QFileInfo(m_imageData.curImagePath).suffix().toLatin1().constData());
            else
                m_image.save(m_imageData.curImagePath, "PNG");
        }
        // Strokes have changed m_image alone until now. Matting reads curImage, so without this
        // line it would work on the picture from before the stroke.
        m_imageData.curImage = m_image;
        m_imageData.isModified = true;
        // The signals come after the file and the record are updated, so directly connected
        // receivers find the finished stroke in both.
        if (m_nManualType == 2)
            emit sig_eraseMatting();
        else
            emit sig_saveAction();
    }
    update();
    QFrame::mouseReleaseEvent(event);
}

void UploadCanvasView::applyCrop()
{
    // The part of the frame outside the image is dropped before mapping, as it has no pixels to
    // cut.
    const QRectF shown = m_cropRect.intersected(imageBox());
    // A frame off the image cuts nothing.
    if (m_cropRect.isEmpty() || shown.isEmpty() || m_image.isNull())
        return;
    setCursorType(CursorNone);
    const QRectF r = m_transform.inverted().mapRect(shown);
    // The origin is cut down and the size rounded up: x = 10.6 with width 20.2 becomes x = 10 with
    // width 21. Rounding up can pass the image's last column or row, so the result is limited to
    // the image.
    const QRect cutRect = QRect(int(r.x()), int(r.y()), int(std::ceil(r.width())), int(std::ceil(r.height())))
                              .intersected(m_image.rect());
    if (cutRect.isEmpty())
        return;
    QImage cut = m_image.copy(cutRect);

    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("upload");
    // QImage::save does not create folders, so this has to come first.
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    if (cut.format() != QImage::Format_ARGB32)
        cut = cut.convertToFormat(QImage::Format_ARGB32);
    // The name is fixed, so each crop overwrites the file of the one before.
    const QString file = folder + QStringLiteral("/cropImage.png");
    cut.save(file);

    m_imageData.viewTransform = QTransform();
    m_imageData.viewScale = 1.0f;
    m_imageData.baseImagePath = file;
    m_imageData.curImagePath = file;
    // The cut becomes the base image too, so the restore brush brings back pixels of the cropped
    // picture, in the same coordinates as the current one.
    m_imageData.baseImage = cut;
    m_imageData.curImage = cut;
    m_imageData.isModified = true;
    // Must be read before m_nManualType is reset below, or the name would come out as "original".
    m_imageData.cropType = ratioName(m_nManualType);
    setImageData(m_imageData);

    QApplication::clipboard()->setImage(cut, QClipboard::Clipboard);
    m_lastCropRect = cutRect;
    m_cropRect = QRectF();
    // setManualType switched the button off when the crop tool was chosen.
    m_pOriginalBtn->setEnabled(true);
    m_nManualType = -1;
    update();
}
