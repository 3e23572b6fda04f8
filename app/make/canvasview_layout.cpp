// The mat view's element re-placement inside the work area and its mirror.
#include "canvasview.h"

#include "makerecordutil.h"
#include "makeunits.h"
#include <QTimer>

using MakeUnits::round2;

namespace {
constexpr double kRowGap = 8.505; // 0.3 cm between placed elements
// Wait between the repaint request and the signal in mirrorElements.
constexpr int kMirrorDelayMs = 50;

// Rounds the size alone and leaves the position exact. The work area is rounded as well, so an
// outline 100.003 wide still fits an area of 100.00, while the shift to its new place stays
// accurate.
QRectF roundedBounds(const QPainterPath& path)
{
    const QRectF b = path.boundingRect();
    return QRectF(b.x(), b.y(), round2(b.width()), round2(b.height()));
}

// Moves an element's outline and entries; with movePictures the entries'
// transforms follow as well, so pictures stay on their outlines.
void applyTransform(ELEMENT_INFO& element, QPainterPath& outline, const QTransform& t)
{
    // The outline is the caller's working copy; element.path stays as it was until the caller
    // stores the outline back.
    outline = t.map(outline);
    for (PATH_INFO& entry : element.pathList) {
        entry.path = t.map(entry.path);
        // For a flattened merge the children's transforms follow and the parent's own stays as it
        // is.
        if (isFlattenMerge(entry)) {
            for (PATH_INFO& child : entry.childList) {
                child.path = t.map(child.path);
                // Qt applies the left factor first, so t acts after the placement the child
                // already had.
                child.transform = child.transform * t;
            }
        } else {
            entry.transform = entry.transform * t;
        }
    }
}

// Qt puts each call in front of the earlier ones, so a point is moved to the origin, turned, then
// moved back. About (10, 0), 90 degrees takes (20, 0) to (10, 10), clockwise on screen.
QTransform turnAbout(const QPointF& centre, double degrees)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// Turns the element by 90 degrees when that makes it fit the area's width.
void turnToFit(ELEMENT_INFO& element, QPainterPath& outline, QRectF& bounds, const QRectF& area)
{
    // In an area 200 wide, a 300 x 150 outline is turned to 150 x 300, but 300 x 250 stays, since
    // turning would not make it fit either.
    if (bounds.width() > area.width() && area.width() >= bounds.height()) {
        applyTransform(element, outline, turnAbout(bounds.center(), 90));
        bounds = outline.boundingRect();
    }
}

// The corners go through turn, while the centre is stored as the frame has it.
void setFrame(ELEMENT_INFO& element, const QRectF& frame, const QTransform& turn)
{
    element.topLeft = turn.map(frame.topLeft());
    element.topRight = turn.map(frame.topRight());
    element.bottomLeft = turn.map(frame.bottomLeft());
    element.bottomRight = turn.map(frame.bottomRight());
    element.center = frame.center();
}
}

// Places the elements afresh in m_workRect, in key order. It edits a copy and stores it at the
// end. updateMatGeometry must have run, since the work area and the card cells come from there.
void CanvasView::relayoutElements()
{
    QMap<int, ELEMENT_INFO> elements = m_elementMap;

    if (isCardKind()) {
        // Only the size of this rectangle counts; it is rounded like the stored cell areas so that
        // the comparison below can use ==.
        const QRectF work = MakeUnits::insetByCm(QRectF(0, 0, m_paperWidth, m_paperHeight), m_plateData.marginRect2);
        const QRectF card(work.x(), work.y(), round2(work.width()), round2(work.height()));
        for (auto cell = m_cardCellRects.cbegin(); cell != m_cardCellRects.cend(); ++cell) {
            for (const QRectF& rect : cell.value()) {
                if (round2(rect.width()) == card.width() && round2(rect.height()) == card.height()) {
                    // The fitting area of cell 0 becomes the work area. Without a match m_workRect
                    // keeps its value.
                    if (cell.key() == 0)
                        m_workRect = rect;
                    break;
                }
            }
        }
        for (auto it = elements.begin(); it != elements.end(); ++it) {
            ELEMENT_INFO& e = it.value();
            QPainterPath outline = e.path;
            QRectF b = roundedBounds(outline);
            turnToFit(e, outline, b, card);
            // Card elements are not laid out in rows: each one is centred on the work area, so
            // several lie on top of each other.
            const QPointF shift = m_workRect.center() - b.center();
            applyTransform(e, outline, QTransform::fromTranslate(shift.x(), shift.y()));
            e.path = outline;
            setFrame(e, elementFrameRect(outline.boundingRect()), QTransform());
        }
        m_elementMap = elements;
        return;
    }

    const QRectF area = m_workRect;
    QPointF cursor = area.topLeft();
    double rowHeight = 0.0;
    double rowWidth = 0.0;
    int n = 0;
    for (auto it = elements.begin(); it != elements.end(); ++it) {
        ELEMENT_INFO& e = it.value();
        QPainterPath outline = e.path;
        QRectF b = roundedBounds(outline);
        turnToFit(e, outline, b, area);

        // The first element counts without a gap. In an area 200 wide, two outlines of 90 take 90
        // + 98.505 = 188.505; a third of 20 would make 217.01 and starts a new row.
        rowWidth += n == 0 ? b.width() : b.width() + kRowGap;
        QPointF shift;
        if (rowWidth > area.width()) {
            rowWidth = b.width() + kRowGap;
            // The new row starts below the tallest outline of the last one. A first element that
            // is too wide by itself stays at the area's top left, because rowHeight and the gap
            // are both 0 then.
            cursor = QPointF(area.x(), cursor.y() + rowHeight + (n > 0 ? kRowGap : 0.0));
            shift = cursor - b.topLeft();
            cursor.rx() += b.width() + kRowGap;
            rowHeight = b.height();
        } else {
            if (n == 0)
                rowHeight = b.height();
            shift = cursor - b.topLeft();
            cursor.rx() += b.width() + kRowGap;
            // The row is as high as its tallest outline, which sets how far the next row drops.
            rowHeight = qMax(rowHeight, b.height());
        }

        applyTransform(e, outline, QTransform::fromTranslate(shift.x(), shift.y()));
        e.path = outline;
        b = outline.boundingRect();
        const QPointF c = b.center();
        const double a = e.angle;
        QTransform turn;
        // The frame of a turned element is measured with the turn undone and its corners are then
        // turned again, so it follows the tilt instead of boxing it in.
        if (a != 0.0) {
            b = turnAbout(c, -a).map(outline).boundingRect();
            turn = turnAbout(c, a);
        }
        setFrame(e, elementFrameRect(b), turn);
        ++n;
    }
    m_elementMap = elements;
}

// Flips the whole arrangement about its common centre, so elements also swap sides. Hidden ones
// count towards that centre and are flipped too.
void CanvasView::mirrorElements()
{
    QRectF all;
    for (const ELEMENT_INFO& e : qAsConst(m_elementMap))
        all |= e.path.boundingRect();
    const QPointF c = all.center();
    // Read from left to right: move the centre to the origin, negate x, move back. With the centre
    // at x = 100, a point at 30 goes to -70, then 70, then 170; y does not change.
    const QTransform t = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform::fromScale(-1, 1)
        * QTransform::fromTranslate(c.x(), c.y());

    for (auto it = m_elementMap.begin(); it != m_elementMap.end(); ++it) {
        ELEMENT_INFO& e = it.value();
        e.path = t.map(e.path);
        auto mirrorEntry = [&t](PATH_INFO& entry) {
            entry.path = t.map(entry.path);
            // An image also needs its transform mirrored to have its picture flipped; for other
            // entries the mirrored path is enough.
            if (entry.elementData.type == kElementTypeImage)
                entry.transform = entry.transform * t;
        };
        for (PATH_INFO& entry : e.pathList) {
            if (isFlattenMerge(entry)) {
                entry.path = t.map(entry.path);
                for (PATH_INFO& child : entry.childList)
                    mirrorEntry(child);
            } else {
                mirrorEntry(entry);
            }
        }
        // The corners keep their names, so after the flip topLeft lies on the right-hand side.
        e.topLeft = t.map(e.topLeft);
        e.topRight = t.map(e.topRight);
        e.bottomLeft = t.map(e.bottomLeft);
        e.bottomRight = t.map(e.bottomRight);
        e.center = e.path.boundingRect().center();
    }
    update();
    // The lambda reads m_elementMap when the timer fires, so changes made in the meantime go out
    // too. With this as context, Qt drops the call if the view is destroyed first.
    QTimer::singleShot(kMirrorDelayMs, this, [this]() { emit sig_updateElementData(m_elementMap); });
}
