// The mat's work area, the placement of the elements in rows and their extents.
#include "matersetwidget.h"

#include "common.h"
#include "cuttypes.h"
#include "makerecordutil.h"
#include "matercard.h"

#include <QTransform>
#include <QVector>
#include <algorithm>

using namespace matercard;

namespace {

// Gap between neighbouring elements and between rows: 0.3 cm.
constexpr double kGap = 8.505;
// Half the height of a line's box (and half the width of a vertical line's).
constexpr double kLineMargin = 10.0;
// Elements a free spot is looked for beside; the search grows with their square.
constexpr int kMaxPlacedBeside = 2000;

// QTransform puts each new step in front of the earlier ones, so a point is first moved to the
// origin, then turned, then moved back. A 100 x 40 box at (0, 0) turned about its centre (50, 20)
// becomes 40 x 100 at (30, -30).
QTransform turnAbout(const QPointF& centre)
{
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(90, Qt::ZAxis);
    turn.translate(-centre.x(), -centre.y());
    return turn;
}

// The outline and the stored transform have to move together. The new step is multiplied on the
// right, so it acts after whatever the transform already held.
void movePath(PATH_INFO& path, const QTransform& transform)
{
    path.path = transform.map(path.path);
    path.transform = path.transform * transform;
}

// A flatten merge moves its children; its own outline and transform stay.
void movePaths(ELEMENT_INFO& element, const QTransform& transform)
{
    // Moves the entries of pathList but not element.path; callers map that themselves with the
    // same transform, or the outline and its parts would drift apart.
    for (PATH_INFO& path : element.pathList) {
        if (isFlattenMerge(path)) {
            for (PATH_INFO& child : path.childList)
                movePath(child, transform);
        } else {
            movePath(path, transform);
        }
    }
}

// The frame is stored as five separate points that do not follow the path by themselves, so it has
// to be set again after a move.
void setFrame(ELEMENT_INFO& element, const QRectF& box)
{
    element.topLeft = box.topLeft();
    element.topRight = box.topRight();
    element.bottomLeft = box.bottomLeft();
    element.bottomRight = box.bottomRight();
    element.center = box.center();
}

// Leaves the frame points as they were; the callers in this file follow it with setFrame.
void shiftElement(ELEMENT_INFO& element, const QPointF& offset)
{
    const QTransform shift = QTransform::fromTranslate(offset.x(), offset.y());
    element.path = shift.map(element.path);
    movePaths(element, shift);
}

}

// Moves no element. It works out the usable area from the mat, the size or paper and the margins,
// stores it in m_workRect and returns it.
QRectF MaterSetWidget::arrangeElements()
{
    Common* common = Common::Instance();
    const bool t8 = common->currentMachineIsT8();
    const QString kind = kindOf(m_plateData);
    // A roll's length comes from noneLength() and stands in for both the mat's and the size's
    // height.
    const double rollLength = noneLength() * kUnitsPerCm;

    const double matWidth = m_plateData.plateWidth * kUnitsPerCm;
    double matLength = isNone(kind) ? rollLength : m_plateData.plateHeight * kUnitsPerCm;

    double w = 0;
    double h = 0;
    if (m_paperMode && t8) {
        const ADAPTER_SIZES_DATA work = getPaperWorkSize(m_plateData.sizeName);
        w = work.width * kUnitsPerCm;
        h = work.height * kUnitsPerCm;
    } else if (m_paperMode) {
        w = m_paperData.width * kUnitsPerCm;
        h = m_paperData.height * kUnitsPerCm;
    } else {
        w = m_adapterSizeData.width * kUnitsPerCm;
        h = isNone(kind) ? rollLength : m_adapterSizeData.height * kUnitsPerCm;
    }
    const QRectF& border = m_plateData.marginRect1;
    // The mat grows to hold a sheet longer than itself, as in drawPlateImage: 30 cm of sheet with
    // margins of 1 cm above and below makes 32 cm.
    if (h > matLength)
        matLength = h + (border.y() + border.height()) * kUnitsPerCm;

    QRectF area;
    if (isGeneral(kind)) {
        const QRectF inner = shrink(QRectF(0, 0, matWidth, matLength), border);
        // The mat supplies just the corner of the content; its size is the sheet's or the cutting
        // size's.
        const QRectF content(inner.x(), inner.y(), w, h);
        if (!m_paperMode)
            area = shrink(content, m_plateData.marginRect2);
        else if (t8)
            area = QRectF(inner.x() + m_paperData.workInsets.x() * kUnitsPerCm,
                          inner.y() + m_paperData.workInsets.y() * kUnitsPerCm, w, h);
        else
            area = shrink(shrink(content, m_paperData.markInsets), m_paperData.workInsets);
        area = round2(area);
    } else if (isNone(kind)) {
        // The roll keeps its unrounded values; 30 units stay free below.
        const QRectF inner = shrink(QRectF(0, 0, matWidth, matLength - 30), border);
        area = shrink(QRectF(inner.x(), inner.y(), w, h), m_plateData.marginRect2);
    } else if (isCard(kind)) {
        const QRectF inner = shrink(QRectF(0, 0, matWidth, matLength), border);
        area = round2(shrink(QRectF(inner.x(), inner.y(), w, h), m_plateData.marginRect2));
    } else {
        // For a kind that is none of the three the last stored area stays valid and is returned
        // unchanged.
        return m_workRect;
    }
    m_workRect = area;
    return m_workRect;
}

// Turns and moves every element in m_elementInfoMap, so earlier positions are lost. Elements are
// set in rows inside a zone computed here; on card mats a second pass then centres the whole
// group.
void MaterSetWidget::placeElements()
{
    const QString kind = kindOf(m_plateData);
    const bool card = isCard(kind);
    const QRectF inner = shrink(
        QRectF(0, 0, m_plateData.plateWidth * kUnitsPerCm, m_plateData.plateHeight * kUnitsPerCm), m_plateData.marginRect1);
    const QRectF sizeRect(inner.x(), inner.y(), m_adapterSizeData.width * kUnitsPerCm,
                          m_adapterSizeData.height * kUnitsPerCm);
    QRectF zone;
    // A card mat uses its size and content margins even in paper mode; the paper's insets count
    // for the other mats alone.
    if (card || !m_paperMode) {
        zone = shrink(sizeRect, m_plateData.marginRect2);
    } else if (Common::Instance()->currentMachineIsT8()) {
        const ADAPTER_SIZES_DATA work = getPaperWorkSize(m_plateData.sizeName);
        zone = QRectF(inner.x() + m_paperData.workInsets.x() * kUnitsPerCm,
                      inner.y() + m_paperData.workInsets.y() * kUnitsPerCm, work.width * kUnitsPerCm,
                      work.height * kUnitsPerCm);
    } else {
        zone = shrink(shrink(QRectF(inner.x(), inner.y(), m_paperData.width * kUnitsPerCm,
                                    m_paperData.height * kUnitsPerCm),
                             m_paperData.markInsets),
                      m_paperData.workInsets);
    }
    zone = round2(zone);
    // For other kinds the zone stays local and m_workRect keeps its value.
    if (card)
        m_workRect = zone;

    // First fit in key order, in rows from the area's top-left corner.
    QPointF cursor = zone.topLeft();
    double rowHeight = 0;
    // The width taken in the current row, gaps included; it decides when a new row starts. The
    // cursor holds the corner where the next element goes.
    double used = 0;
    int i = 0;
    QRectF united;
    for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it, ++i) {
        ELEMENT_INFO& element = it.value();
        const QRectF bounds = element.path.boundingRect();
        QRectF box(bounds.x(), bounds.y(), platearea::round2(bounds.width()), platearea::round2(bounds.height()));
        // Turned when that lets a too wide element fit the area's width.
        if (zone.width() < box.width() && zone.width() >= box.height()) {
            // In a zone 300 wide a 400 x 200 element is turned, as its 200 fits; a 400 x 350 one
            // stays as it is, since neither side would. The outline, the box and the inner paths
            // all take the same turn.
            const QTransform turn = turnAbout(bounds.center());
            element.path = turn.map(element.path);
            box = element.path.boundingRect();
            movePaths(element, turn);
        }
        used += box.width() + (i > 0 ? kGap : 0);
        // With a zone 300 wide and elements of 200 and 100, the second brings the sum to 308.505
        // and opens a new row below the tallest element of the first. If the very first element is
        // too wide, row height and gap are still 0, so it stays at the zone's top.
        if (used > zone.width()) {
            used = box.width() + kGap;
            cursor = QPointF(zone.x(), cursor.y() + rowHeight + (i > 0 ? kGap : 0));
            rowHeight = box.height();
        } else if (i == 0) {
            rowHeight = box.height();
        }
        // The offset has to be taken before the cursor moves on, as the cursor still marks this
        // element's own corner.
        const QPointF offset(cursor.x() - box.x(), cursor.y() - box.y());
        cursor.rx() += box.width() + kGap;
        // The tallest element sets the row's height, so the next row clears all of this one.
        rowHeight = qMax(rowHeight, box.height());
        shiftElement(element, offset);
        box = element.path.boundingRect();
        if (element.elementData.lineKind == 2)
            box.adjust(0, -kLineMargin, 0, kLineMargin);
        else if (element.elementData.lineKind == 1)
            box.adjust(-kLineMargin, 0, kLineMargin, 0);
        setFrame(element, box);
        if (card)
            united = i == 0 ? box : united.united(box);
    }

    if (!card || m_elementInfoMap.isEmpty())
        return;
    // Card mats: the group centred on the area.
    const QPointF offset = zone.center() - united.center();
    for (ELEMENT_INFO& element : m_elementInfoMap) {
        shiftElement(element, offset);
        setFrame(element, elementFrameRect(element.path.boundingRect()));
    }
}

// Returns true only if the element was moved. False covers a spot that was already free, an empty
// mat, a crowded one and a full one. The element must not be in m_elementInfoMap yet, or its own
// box would block the place where it lies.
bool MaterSetWidget::placeBesideOthers(ELEMENT_INFO& element, const QRectF& area) const
{
    const QRectF bounds = element.path.boundingRect();
    QVector<QRectF> taken;
    for (const ELEMENT_INFO& other : m_elementInfoMap)
        taken << other.path.boundingRect().adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2);
    // Both boxes are padded by half a gap, which adds up to the full 8.505 between them; at
    // exactly that distance the padded edges touch, which does not count as intersecting. The area
    // is tested with the unpadded box, so an element may lie flush with its edge.
    const auto freeAt = [&](const QPointF& corner) {
        const QRectF box(corner, bounds.size());
        if (!area.contains(box))
            return false;
        const QRectF padded = box.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2);
        return std::none_of(taken.cbegin(), taken.cend(), [&](const QRectF& t) { return t.intersects(padded); });
    };
    // freeAt also fails outside the area, so an element beyond the edge is moved even if it
    // overlaps nothing. On an empty mat it stays where it is.
    if (taken.isEmpty() || freeAt(bounds.topLeft()))
        return false;
    // A mat crowded beyond this keeps the element where it lies (its overlap is marked).
    if (taken.size() > kMaxPlacedBeside)
        return false;
    // Corners right of and below every element, and the area's own: the
    // first free one from the top, then from the left.
    QVector<QPointF> corners{area.topLeft()};
    // The taken boxes already hold half a gap, and the other half is added here: an element ending
    // at 100 is padded to 104.2525 and offers a corner at 108.505. Three corners an element means
    // up to 6001 corners for 2000 elements, each tested against every box.
    for (const QRectF& t : qAsConst(taken)) {
        corners << QPointF(t.right() + kGap / 2, t.top() + kGap / 2) << QPointF(t.left() + kGap / 2, t.bottom() + kGap / 2)
                << QPointF(area.left(), t.bottom() + kGap / 2);
    }
    std::sort(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    });
    for (const QPointF& corner : qAsConst(corners)) {
        if (!freeAt(corner))
            continue;
        shiftElement(element, corner - bounds.topLeft());
        setFrame(element, element.path.boundingRect());
        return true;
    }
    return false;
}

// The smallest upright box that could hold each element singly, not the space they fill together.
// Wide elements are measured turned: 100 x 40 counts as 40 x 100, and with a 50 x 60 element the
// result is 50 x 100. An empty mat gives 0 x 0.
QRectF MaterSetWidget::calcElementsBound() const
{
    double width = 0;
    double height = 0;
    for (const ELEMENT_INFO& element : m_elementInfoMap) {
        QRectF box = element.path.boundingRect();
        if (box.width() > box.height())
            box = turnAbout(box.center()).map(element.path).boundingRect();
        width = qMax(width, box.width());
        height = qMax(height, box.height());
    }
    return QRectF(0, 0, width, height);
}

// Unlike calcElementsBound this measures the elements where they lie, without turning any, so the
// gaps between them count too. With no elements the rectangle is null.
QRectF MaterSetWidget::calcElementsUnionBound() const
{
    QPainterPath boxes;
    for (const ELEMENT_INFO& element : m_elementInfoMap)
        boxes.addRect(element.path.boundingRect());
    return boxes.boundingRect();
}
