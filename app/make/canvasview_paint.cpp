// The mat view's paint pass: the elements by cut type, the work-area and
// selection frames, the pen pass and the mat geometry of each rebuild.
#include "canvasview.h"

#include "common.h"
#include "logcategories.h"
#include "makepaint.h"
#include "makerecordutil.h"
#include "makeunits.h"
#include <QPainter>
#include <algorithm>

using MakeUnits::insetByCm;
using MakeUnits::isColorClose;
using MakeUnits::kUnitsPerCm;
using MakeUnits::recordColor;
using MakeUnits::round2;

namespace {
// Pen colour for overlapping elements outside paper mode; kContrast replaces it on a mat whose
// inner colour is close to it.
const QColor kOverlap(QStringLiteral("#DD33FF"));
const QColor kContrast(QStringLiteral("#191A1A"));
const QColor kSelection(QStringLiteral("#558EF0"));

// Rounds position and size alike. Work areas are stored in this form, which lets relayoutElements
// and switchCardCell compare their sizes with == instead of a tolerance.
QRectF roundedRect(const QRectF& r)
{
    return QRectF(round2(r.x()), round2(r.y()), round2(r.width()), round2(r.height()));
}

QString attribute(const PATH_INFO& entry, const char* name)
{
    return entry.elementData.attributes.value(QLatin1String(name));
}

bool outlinesMeet(const QPainterPath& a, const QPainterPath& b)
{
    // The costly intersected() runs only after intersects() has said no.
    return a.intersects(b) || !a.intersected(b).isEmpty();
}

// Bounds that also meet when one side is zero (lines).
bool boundsMeet(const QRectF& a, const QRectF& b)
{
    // The comparisons include equality, unlike QRectF::intersects(), which rejects a rectangle
    // without height. A flat line at y = 10 thus meets a box from 0 to 20.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}
}

// Brings stale state up to date, then paints. The three flagged steps depend on each other: the
// image rebuild sets the work area, the re-placement uses it, and the pens need the final
// positions to find overlaps.
void CanvasView::paintEvent(QPaintEvent* event)
{
    if (m_bRedrawCanvas) {
        drawCanvasImage();
        m_bRedrawCanvas = false;
    }
    if (m_bRelayoutPaper) {
        relayoutElements();
        m_bRelayoutPaper = false;
    }
    if (m_bElementsChanged) {
        updateElementPens();
        m_bElementsChanged = false;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The cached image already contains the transform, so it is drawn in widget coordinates; the
    // transform is set afterwards, for the elements.
    painter.drawImage(QRectF(0, 0, m_viewRect.width(), m_viewRect.height()), m_canvasImage);
    painter.setTransform(m_transform);

    bool anySelected = false;
    for (const ELEMENT_INFO& e : qAsConst(m_elementMap))
        anySelected = anySelected || e.isSelected;
    // In paper mode the work-area frame shows while an element is selected, otherwise while the
    // pointer is over the mat or dragging.
    if (m_bPaperMode ? anySelected : m_bHover) {
        QPen dashed(Qt::red, 1);
        dashed.setDashPattern({8, 8});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        // The frame is drawn one unit outside the work area, so that an element lying against the
        // edge does not hide it.
        painter.drawRect(m_workRect.adjusted(-1, -1, 1, 1));
    }

    // Map order is painting order: a higher key lies on top. mousePressEvent searches in reverse
    // to match.
    for (const ELEMENT_INFO& e : qAsConst(m_elementMap)) {
        if (!e.isVisible)
            continue;
        for (const PATH_INFO& entry : e.pathList) {
            for (const PATH_INFO& drawn : drawnEntries(entry))
                drawEntry(painter, drawn);
        }
    }

    QPolygonF selection;
    for (const ELEMENT_INFO& e : qAsConst(m_elementMap)) {
        // Five points close one frame. The points of all selected elements share one polyline,
        // which suits mousePressEvent leaving at most one element selected.
        if (e.isVisible && e.isSelected)
            selection << e.topLeft << e.topRight << e.bottomRight << e.bottomLeft << e.topLeft;
    }
    if (!selection.isEmpty()) {
        // On a mat close to the selection blue the frame turns white to stay visible.
        const bool nearBlue = isColorClose(QColor(m_plateData.colour2), kSelection);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(nearBlue ? QColor(Qt::white) : kSelection, 2));
        painter.drawPolyline(selection);
    }
    painter.resetTransform();
    QWidget::paintEvent(event);
}

// Last adjustments to one entry before it is painted. They are made on copies, so the pens stored
// by updateElementPens stay as they are.
void CanvasView::drawEntry(QPainter& painter, const PATH_INFO& entry) const
{
    QPen pen = MakePaint::outlinePen(entry.pen);
    QBrush brush = entry.brush;
    MakePaint::styleByCutType(entry, pen, brush, 2);
    const QString& type = entry.cutType;
    // A pen too close to the mat's inner colour is swapped for one that stands out; "_ct_vav"
    // entries keep their own colour.
    if (type != QLatin1String("_ct_vav") && isColorClose(pen.color(), QColor(m_plateData.colour2)))
        pen.setColor(MakeUnits::penOffMat(QColor(m_plateData.colour2)));
    // This comes after the mat test so that a white "_ct_pc" fill gets the dark outline whichever
    // colour was chosen above.
    if (type == QLatin1String("_ct_pc") && brush.color() == QColor(QStringLiteral("#FFFFFF")))
        pen.setColor(kContrast);

    painter.setPen(pen);
    painter.setBrush(brush);
    MakePaint::drawEntry(painter, entry, m_transform);
}

// Works in two passes: it collects the overlapping elements, then stores a new pen in their
// entries for drawEntry to use. It must run again after elements move, turn, or are shown or
// hidden, which is what m_bElementsChanged asks for.
void CanvasView::updateElementPens()
{
    // Overlapping visible elements; bounds sorted by left edge keep the pair
    // tests to those whose bounds meet.
    struct Bound { QRectF rect; int key; };
    QVector<Bound> bounds;
    for (auto it = m_elementMap.cbegin(); it != m_elementMap.cend(); ++it) {
        if (it->isVisible)
            bounds.append({it->path.boundingRect(), it.key()});
    }
    // The sort lets the inner loop stop at the first outline that starts right of the current one.
    // If the current one ends at 50 and the next start at 10, 40 and 60, the scan ends at 60.
    std::sort(bounds.begin(), bounds.end(), [](const Bound& a, const Bound& b) { return a.rect.left() < b.rect.left(); });
    QSet<int> overlapping;
    for (int i = 0; i < bounds.size(); ++i) {
        for (int j = i + 1; j < bounds.size() && bounds[j].rect.left() <= bounds[i].rect.right(); ++j) {
            // These keys were read from the map above, so operator[] finds them and inserts
            // nothing.
            const ELEMENT_INFO& a = m_elementMap[bounds[i].key];
            const ELEMENT_INFO& b = m_elementMap[bounds[j].key];
            // The cheap bounds test spares most pairs the path test; sorting by left edge says
            // nothing about their heights.
            if (a.index == b.index || !boundsMeet(bounds[i].rect, bounds[j].rect))
                continue;
            if (outlinesMeet(a.path, b.path)) {
                // The set holds index values but the last loop looks up map keys, so an element's
                // index must equal its key.
                overlapping.insert(a.index);
                overlapping.insert(b.index);
            }
        }
    }

    const QColor inner(m_plateData.colour2);
    // A mat close to the overlap colour would swallow it, so the near-black one is used there.
    const QColor overlapColour = isColorClose(inner, kOverlap) ? kContrast : kOverlap;
    const QColor white(Qt::white);

    // Outside paper mode an overlap shows as a colour. In paper mode the colour stays, except for
    // white "_ct_pc" fills, which get a dark one-unit outline; other "_ct_pc" entries and merged
    // children get width 0.
    auto overlapPen = [&](const PATH_INFO& entry, bool child) {
        QPen pen = MakePaint::outlinePen(entry.pen);
        if (!m_bPaperMode) {
            pen.setColor(overlapColour);
        } else if (entry.cutType == QLatin1String("_ct_pc")) {
            if (entry.brush.color() == white) {
                pen.setColor(kContrast);
                pen.setWidthF(1);
            } else {
                pen.setWidthF(0);
            }
        } else if (child) {
            pen.setWidthF(0);
        }
        return pen;
    };
    // Most types start from elementData.pen, not from entry.pen, so an overlap colour set earlier
    // goes away once the elements are apart.
    auto plainPen = [&](const PATH_INFO& entry) {
        const QString& type = entry.cutType;
        if (type == QLatin1String("_ct_jc") || type == QLatin1String("_ct_bw")) {
            QPen pen = entry.pen;
            // For these two types the outline contrasts with the fill: white around a near-black
            // fill, black around others.
            pen.setColor(isColorClose(entry.brush.color(), Qt::black) ? Qt::white : Qt::black);
            return pen;
        }
        QPen pen = MakePaint::outlinePen(entry.elementData.pen);
        // The empty branch is deliberate in effect: these two types keep the element's own pen,
        // where the last branch would turn it black.
        if (type == QLatin1String("_ct_hb") || type == QLatin1String("_ct_vav")) {
        } else if (type == QLatin1String("_ct_ck") || type == QLatin1String("_ct_yw")) {
            // Qt measures dashes in pen widths. With the width set to 1 below, "_ct_ck" draws 10
            // units and skips 5, while "_ct_yw" draws 20 and skips 10.
            pen.setDashPattern(type == QLatin1String("_ct_ck") ? QVector<qreal>{10, 5} : QVector<qreal>{20, 10});
            pen.setColor(Qt::black);
            pen.setWidthF(1);
        } else if (type == QLatin1String("_ct_yd")) {
            pen.setStyle(Qt::DashLine);
            pen.setColor(Qt::gray);
        } else if (type == QLatin1String("_ct_pc")) {
            // An entry that was "_ct_hb" before gets its stroke width and colour from its
            // attributes; other "_ct_pc" entries get width 0, which Qt treats as a cosmetic pen
            // one pixel wide at any zoom.
            if (entry.preCutType == QLatin1String("_ct_hb")) {
                pen.setWidthF(MakePaint::attributeWidth(attribute(entry, "stroke-width")));
                pen.setColor(QColor(attribute(entry, "stroke")));
            } else {
                pen.setWidthF(0);
            }
        } else if (type == QLatin1String("_ct_ax")) {
            pen.setColor(Qt::black);
            pen.setWidthF(2);
        } else {
            pen.setColor(Qt::black);
            pen.setWidthF(1);
        }
        return pen;
    };

    for (auto it = m_elementMap.begin(); it != m_elementMap.end(); ++it) {
        const bool overlaps = overlapping.contains(it.key());
        for (PATH_INFO& entry : it->pathList) {
            // For a flattened merge the pens go to the children, and the parent's own pen is left
            // alone.
            if (isFlattenMerge(entry)) {
                for (PATH_INFO& child : entry.childList)
                    child.pen = overlaps ? overlapPen(child, true) : plainPen(child);
            } else {
                entry.pen = overlaps ? overlapPen(entry, false) : plainPen(entry);
            }
        }
    }
}

// Computes the nested areas in mat units: mat, usable area, paper, work area, and the marks in
// paper mode. Drawing, re-placement and dragging read these members, so drawCanvasImage calls this
// before it paints.
void CanvasView::updateMatGeometry()
{
    // Cleared for every plate style, so that a change from a card to a plain mat leaves no old
    // cells behind.
    m_cardCellRects.clear();
    const bool t8 = Common::Instance()->currentMachineIsT8();
    if (m_plateStyle == PLATE_STYLE_CARD) {
        const PLATE_SIZE_RECORD& card = m_plateData.sizeRecord;
        if (card.cardType == QLatin1String("Single")) {
            const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
            m_usableRect = insetByCm(mat, m_plateData.marginRect1);
            m_matRect = m_usableRect;
            m_paperRect = QRectF(m_usableRect.topLeft(), QSizeF(m_paperWidth, m_paperHeight));
            m_workRect = roundedRect(insetByCm(m_paperRect, m_plateData.marginRect2));
            // The one work area is filed as cell 0, so relayoutElements can treat both card kinds
            // alike.
            m_cardCellRects.insert(0, {m_workRect});
        } else if (card.cardType == QLatin1String("Four")) {
            // Must equal the left edge used in drawFourCard, or work areas and drawn slots part.
            const double x0 = m_viewCenter.x() - MakeUnits::safeLength(m_plateData.plateWidth) / 2 * kUnitsPerCm;
            const QRectF mat(x0, 0, m_plateWidth, m_plateHeight);
            m_matRect = MakePaint::fourCardArea(mat, card);
            m_usableRect = insetByCm(m_matRect, m_plateData.marginRect1);
            const QSizeF largest = MakePaint::largestCard(m_plateData.sizes);
            for (int cell = 0; cell < 4; ++cell) {
                const QPointF o = MakePaint::fourCardSlot(m_usableRect.topLeft(), card, largest, cell);
                QList<QRectF> works;
                // Each cell holds one work area per card size, all from the same origin moved
                // right by d5. m_workRect is not set here: relayoutElements picks the area of cell
                // 0 whose size matches the paper.
                for (const ADAPTER_SIZES_DATA& s : m_plateData.sizes) {
                    const QRectF size(o.x() + MakeUnits::safeLength(card.d5) * kUnitsPerCm, o.y(),
                                      MakeUnits::safeLength(s.width) * kUnitsPerCm,
                                      MakeUnits::safeLength(s.height) * kUnitsPerCm);
                    works << roundedRect(insetByCm(size, m_plateData.marginRect2));
                }
                m_cardCellRects.insert(cell, works);
            }
        }
        return;
    }
    // With a negative style the rectangles keep their last values.
    if (m_plateStyle < 0)
        return;

    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    m_matRect = mat;
    m_usableRect = insetByCm(mat, m_plateData.marginRect1);
    m_paperRect = QRectF(m_usableRect.topLeft(), QSizeF(m_paperWidth, m_paperHeight));
    QRectF work;
    if (!m_bPaperMode) {
        work = insetByCm(m_paperRect, m_plateData.marginRect2);
    } else {
        // In paper mode the sheet's size comes from m_paperData in centimetres, not from
        // m_paperWidth and m_paperHeight.
        const QRectF sheet(m_usableRect.topLeft(),
                           QSizeF(m_paperData.width * kUnitsPerCm, m_paperData.height * kUnitsPerCm));
        m_markRect = insetByCm(sheet, m_paperData.markInsets);
        if (t8) {
            // On a T8 the size name determines the work area's size, and workInsets gives just its
            // left and top offset. Other machines inset the registration-mark rectangle instead.
            const ADAPTER_SIZES_DATA s = getWorkSizeByName(m_plateData.sizeName);
            work = QRectF(m_usableRect.x() + m_paperData.workInsets.x() * kUnitsPerCm,
                          m_usableRect.y() + m_paperData.workInsets.y() * kUnitsPerCm, s.width * kUnitsPerCm,
                          s.height * kUnitsPerCm);
        } else {
            work = insetByCm(m_markRect, m_paperData.workInsets);
        }
    }
    // Rounded to hundredths, as the fit tests and corrections elsewhere expect.
    m_workRect = roundedRect(work);
}
