/*
 * Turns an element's geometry into lists of coded points and coloured segments, and later finds
 * which of those points lies under a position in the view. The cache looks up the element's record
 * or adds one, and rebuild empties that record before a builder chosen by element type fills it
 * again. The integer code ties the two halves together: builders assign it, and hitTestHandle
 * derives the shape of the sensitive area from it. Handle positions are stored as of the last
 * rebuild, while the view matrix and rotation are read at test time, so a record must be rebuilt
 * after its element or the zoom changes.
 */
#include "svgdocument.h"

// Selection adornments: the frame, handles, centre cross and caret of each
// framed element, and the handle hit test of the selection.

#include "elementadornment.h"
#include "svgelementpolyline.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace {

const QColor kFrameBlue(QStringLiteral("#558EF0"));

// Null, a non-shape and a failed cast all give nullptr, so callers need only one test on the
// result.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Elements that are not shapes count as unturned, which lets the hit test handle every element
// alike.
float rotationOf(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    return shape ? shape->GetRotateAngle() : 0.0f;
}

CSVGMatrix rotationAbout(const CSVGPoint& p, float angle)
{
    CSVGMatrix m;
    m.PostTranslate(p.x, p.y);
    m.Rotate(angle);
    m.PostTranslate(-p.x, -p.y);
    return m;
}

CSVGPoint toPoint(const QPointF& p)
{
    return CSVGPoint(float(p.x()), float(p.y()));
}

// A handle area (view pixels) turned by angle about (t, u).
QPolygonF areaPolygon(const QRectF& area, float angle, qreal t, qreal u)
{
    // QTransform puts each new step in front of the earlier ones, so a point is first moved by
    // (-t, -u), then turned, then moved back. The pivot (t, u) therefore stays where it is.
    QPainterPath path;
    path.addRect(area);
    if (angle != 0) {
        QTransform turn;
        turn.translate(t, u);
        turn.rotate(angle);
        turn.translate(-t, -u);
        path = turn.map(path);
    }
    return path.toFillPolygon();
}

} // namespace

// Corners and edge middles of a box: TL TM TR RM BR BM BL LM.
struct ElementAdornment::Box
{
    explicit Box(float x, float y, float w, float h)
        : tl(x, y), tm(x + w / 2, y), tr(x + w, y), rm(x + w, y + h / 2), br(x + w, y + h), bm(x + w / 2, y + h),
          bl(x, y + h), lm(x, y + h / 2)
    {
    }
    explicit Box(const QRectF& r) : Box(float(r.x()), float(r.y()), float(r.width()), float(r.height())) {}
    // Maps the eight points one by one. After a turn the box is no longer parallel to the axes, so
    // sizes or offsets that rely on x and y differences have to be worked out before this call.
    void map(const CSVGMatrix& m)
    {
        for (CSVGPoint* p : {&tl, &tm, &tr, &rm, &br, &bm, &bl, &lm})
            *p = p->Transform(m);
    }
    CSVGPoint tl, tm, tr, rm, br, bm, bl, lm;
};

// --- record ----------------------------------------------------------------------------------------

ElementAdornment::ElementAdornment(CSVGElement* element) : m_element(element) {}

// The record owns its caret, so a pointer obtained from caret() ends with the record.
ElementAdornment::~ElementAdornment()
{
    delete m_caret;
    m_caret = nullptr;
}

// The point is given without the view matrix, which hitTestHandle applies later. The element
// travels with the handle because the test reads its matrix, rotation and size lock from there.
void ElementAdornment::addHandle(const CSVGPoint& point, int code)
{
    m_handles.append(HandleHit(point, code, -1, m_element, m_color));
}

void ElementAdornment::addOutline(const CSVGPoint& from, const CSVGPoint& to, const QColor& colour)
{
    m_outlines.append(OutlineRecord(CSVGPointPair(from, to), colour));
}

// Codes run clockwise from the top left, with even codes for corners and odd ones for edge
// middles. hitTestHandle relies on this split to choose between square and bar areas, so the
// numbering cannot change on one side alone.
void ElementAdornment::addBoxHandles(const Box& b)
{
    addHandle(b.tl, 10000);
    addHandle(b.tm, 10001);
    addHandle(b.tr, 10002);
    addHandle(b.rm, 10003);
    addHandle(b.br, 10004);
    addHandle(b.bm, 10005);
    addHandle(b.bl, 10006);
    addHandle(b.lm, 10007);
}

// Rotation zones 5 view pixels outside the corners and the turn anchor 20
// pixels above the top edge, placed on box and then turned when turn is given.
void ElementAdornment::addZoneHandles(const Box& b, const CSVGMatrix* turn)
{
    const CSVGMatrix view = m_element->GetViewMatrix();
    // The view's a and d serve as horizontal and vertical scale. Dividing by them turns pixels
    // into canvas units: at a scale of 2, 5 pixels become 2.5 units, which the view matrix
    // enlarges to 5 again.
    const float sx = view.a;
    const float sy = view.d;
    const CSVGPoint zones[] = {{b.tl.x - 5 / sx, b.tl.y - 5 / sy},
                               {b.tr.x + 5 / sx, b.tr.y - 5 / sy},
                               {b.br.x + 5 / sx, b.br.y + 5 / sy},
                               {b.bl.x - 5 / sx, b.bl.y + 5 / sy},
                               {b.tl.x + (b.tr.x - b.tl.x) / 2, b.tl.y - 20 / sy}};
    // Counts up with the zones array: 10008 to 10011 for the corners TL, TR, BR, BL and 10012 for
    // the turn anchor. Reordering the array would change the meaning of the codes.
    int code = 10008;
    for (const CSVGPoint& zone : zones)
        addHandle(turn ? zone.Transform(*turn) : zone, code++);
}

void ElementAdornment::addFrame(const Box& b, const QColor& colour)
{
    addOutline(b.tl, b.tr, colour);
    addOutline(b.tr, b.br, colour);
    addOutline(b.br, b.bl, colour);
    addOutline(b.tl, b.bl, colour);
}

// The arms reach 20 units each way before turn is applied. They are not divided by the view scale,
// unlike the zone offsets.
void ElementAdornment::addCross(const CSVGPoint& c, const CSVGMatrix& turn, const QColor& colour)
{
    addOutline(CSVGPoint(c.x - 20, c.y).Transform(turn), CSVGPoint(c.x + 20, c.y).Transform(turn), colour);
    addOutline(CSVGPoint(c.x, c.y - 20).Transform(turn), CSVGPoint(c.x, c.y + 20).Transform(turn), colour);
}

// The frame of rect turned by angle about centre; with its handles and
// centre cross unless frameOnly.
void ElementAdornment::buildTurnedBox(const QRectF& rect, const CSVGPoint& centre, float angle, bool frameOnly)
{
    const CSVGMatrix turn = rotationAbout(centre, angle);
    const Box box(rect);
    Box turned = box;
    turned.map(turn);
    addFrame(turned, kFrameBlue);
    if (frameOnly)
        return;
    // The box handles take the turned corners, but the zones start from the unturned box: their
    // offsets run along x and y and must be added before the turn, or they would point away from
    // the box's own sides.
    addBoxHandles(turned);
    addZoneHandles(box, &turn);
    addCross(centre, turn, kFrameBlue);
}

// Everything is dropped before the type is examined, so a builder that returns early, or a type
// without a case, leaves an empty record rather than old entries. Caret pointers handed out
// earlier become invalid here. A caretIndex below 0 means no caret, and only text uses the value.
void ElementAdornment::rebuild(int caretIndex)
{
    if (!m_element)
        return;
    delete m_caret;
    m_caret = nullptr;
    m_handles.clear();
    m_outlines.clear();

    switch (m_element->GetType()) {
    case SVG_ELEM_LINE:
        buildLine();
        break;
    case SVG_ELEM_RECT:
    case SVG_ELEM_IMAGE:
        buildBox(m_element->GetAttributeNumber(L"x"), m_element->GetAttributeNumber(L"y"),
                 m_element->GetAttributeNumber(L"width"), m_element->GetAttributeNumber(L"height"), kFrameBlue);
        break;
    case SVG_ELEM_CIRCLE: {
        const float r = m_element->GetAttributeNumber(L"r");
        // The circle is passed on as its bounding square: cx = 50 and r = 20 give x = 30 and a
        // width of 40.
        buildBox(m_element->GetAttributeNumber(L"cx") - r, m_element->GetAttributeNumber(L"cy") - r, 2 * r, 2 * r,
                 Qt::gray);
        break;
    }
    case SVG_ELEM_ELLIPSE: {
        const float rx = m_element->GetAttributeNumber(L"rx");
        const float ry = m_element->GetAttributeNumber(L"ry");
        buildBox(m_element->GetAttributeNumber(L"cx") - rx, m_element->GetAttributeNumber(L"cy") - ry, 2 * rx,
                 2 * ry, Qt::gray);
        break;
    }
    case SVG_ELEM_POLYGON:
        buildPolygon();
        break;
    case SVG_ELEM_POLYLINE:
        buildPolyline();
        break;
    case SVG_ELEM_PATH:
        buildPath();
        break;
    case SVG_ELEM_TEXT:
        buildText(caretIndex);
        break;
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_USE:
    case SVG_ELEM_MERGE:
        buildGroup();
        break;
    default:
        break;
    }
}

void ElementAdornment::buildLine()
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    const CSVGMatrix view = m_element->GetViewMatrix();
    const float sx = view.a;
    const float sy = view.d;
    const float angle = shape->GetRotateAngle();
    const CSVGPoint c = toPoint(shape->GetRotateCenter());
    const CSVGPoint p1(m_element->GetAttributeNumber(L"x1"), m_element->GetAttributeNumber(L"y1"));
    const CSVGPoint p2(m_element->GetAttributeNumber(L"x2"), m_element->GetAttributeNumber(L"y2"));
    addHandle(p1, 0);
    addHandle(p2, 1);
    // The line kind decides on which side the zones sit: left and right of the ends for 2, above
    // and below them otherwise. Each offset is turned about its own end point. With p1 = (10, 50),
    // a vertical scale of 2 and no rotation, the second branch puts the zone at (10, 47.5) and the
    // anchor at (10, 40).
    if (shape->GetLineKind() == 2) {
        addHandle(CSVGPoint(p1.x - 5 / sx, p1.y).Transform(rotationAbout(p1, angle)), 10008);
        addHandle(CSVGPoint(p2.x + 5 / sx, p2.y).Transform(rotationAbout(p2, angle)), 10009);
        addHandle(CSVGPoint(c.x, c.y - 20 / sy).Transform(rotationAbout(c, angle)), 10012);
    } else {
        addHandle(CSVGPoint(p1.x, p1.y - 5 / sy).Transform(rotationAbout(p1, angle)), 10008);
        addHandle(CSVGPoint(p2.x, p2.y + 5 / sy).Transform(rotationAbout(p2, angle)), 10010);
        addHandle(CSVGPoint(p1.x, p1.y - 20 / sy).Transform(rotationAbout(p1, angle)), 10012);
    }
}

// Corners, zones and cross are all laid out in the element's own coordinates and then go through
// the CTM, so the 15 unit zone offset is scaled and turned together with the shape.
void ElementAdornment::buildBox(float x, float y, float w, float h, const QColor& colour)
{
    const CSVGMatrix ctm = m_element->GetCTM();
    Box b(x, y, w, h);
    b.map(ctm);
    addBoxHandles(b);
    // Rotation zones 15 canvas units outside the corners.
    addHandle(CSVGPoint(x - 15, y - 15).Transform(ctm), 10008);
    addHandle(CSVGPoint(x + w + 15, y - 15).Transform(ctm), 10009);
    addHandle(CSVGPoint(x + w + 15, y + h + 15).Transform(ctm), 10010);
    addHandle(CSVGPoint(x - 15, y + h + 15).Transform(ctm), 10011);
    addFrame(b, colour);
    addCross(CSVGPoint(x + w / 2, y + h / 2), ctm, colour);
}

void ElementAdornment::buildPolygon()
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    Box b(shape->GetPainterPath().boundingRect());
    b.map(m_element->GetCTM());
    addBoxHandles(b);
    // The corners have already been through the CTM, so no further matrix is passed and the zone
    // offsets are added to the mapped points.
    addZoneHandles(b, nullptr);
    addFrame(b, Qt::gray);
}

// Each vertex becomes a handle whose code is its index in the point list, so the codes shift when
// points are inserted or removed before it. No frame is drawn.
void ElementAdornment::buildPolyline()
{
    CSVGElementPolyline* polyline = dynamic_cast<CSVGElementPolyline*>(m_element);
    if (!polyline)
        return;
    const CSVGMatrix ctm = m_element->GetCTM();
    int index = 0;
    for (const CSVGPoint& point : polyline->GetPoints())
        addHandle(point.Transform(ctm), index++);
}

void ElementAdornment::buildPath()
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    buildTurnedBox(shape->GetBoundRect(), toPoint(shape->GetRotateCenter()), shape->GetRotateAngle(), false);
}

void ElementAdornment::buildText(int caretIndex)
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    CSVGElementText* text = dynamic_cast<CSVGElementText*>(m_element);
    QRectF box = shape->GetBoundRect();
    const QPointF centre = shape->GetRotateCenter();
    const float angle = shape->GetRotateAngle();
    const bool editing = m_element->IsEditing();
    // Outside inline edit, text is framed like a path, with all handles and the cross, and
    // caretIndex is ignored.
    if (!editing) {
        buildTurnedBox(box, toPoint(centre), angle, false);
        return;
    }

    // Under inline edit the frame stays upright around the characters and the caret.
    QTransform unturn;
    unturn.translate(centre.x(), centre.y());
    unturn.rotate(-angle);
    unturn.translate(-centre.x(), -centre.y());
    if (text)
        box = text->GetCharBoxesBound();
    // The outline is turned back by the element's angle before its right edge is measured, because
    // the frame is drawn with angle 0.
    QPainterPath outline = shape->OutlinePath();
    if (angle != 0)
        outline = unturn.map(outline);
    // Only the right side moves, to 5 units past the outline: a left edge of 10 and an outline
    // ending at 90 give a width of 85, so the frame ends at 95.
    box.setWidth(outline.boundingRect().right() + 5 - box.left());
    if (caretIndex >= 0 && text) {
        const CSVGRect caretRect = text->GetCaretRect(caretIndex);
        QRectF caret(caretRect.x, caretRect.y, caretRect.width, caretRect.height);
        // Just the centre is turned back; the caret keeps its width and height and so stays
        // upright.
        if (angle != 0)
            caret.moveCenter(unturn.map(caret.center()));
        // rebuild has already deleted the previous caret, so this assignment loses nothing. The
        // segment runs down the right edge of the caret rectangle.
        m_caret = new CaretRecord;
        m_caret->segment = CSVGPointPair(toPoint(caret.topRight()), toPoint(caret.bottomRight()));
        // A caret beyond the frame widens it. Continuing the numbers above, a caret at x = 100
        // lies past 95, so the width becomes 95 and the frame ends at 105.
        if (box.right() < caret.x())
            box.setWidth(caret.x() + 5 - box.left());
    }
    // Frame only: while text is being edited its record holds no handles, so hitTestHandle finds
    // nothing on it.
    buildTurnedBox(box, toPoint(centre), 0, true);
}

void ElementAdornment::buildGroup()
{
    CSVGElementShape* shape = asShape(m_element);
    if (!shape)
        return;
    const QRectF r = shape->GetBoundRect();
    // Both sides must be zero to stop here. A group of 100 by 0 goes on and is treated as a line
    // below.
    if (r.width() == 0 && r.height() == 0)
        return;
    const CSVGMatrix view = m_element->GetViewMatrix();
    const float sx = view.a;
    const float sy = view.d;
    const CSVGPoint c = toPoint(shape->GetRotateCenter());
    const CSVGMatrix turn = rotationAbout(c, shape->GetRotateAngle());
    Box b(r);
    // The anchor and the four edge zones are computed while b is still unturned, and each is
    // turned separately. They must stay ahead of b.map(turn), which overwrites the points they
    // start from.
    const CSVGPoint anchor = CSVGPoint(b.tl.x + (b.tr.x - b.tl.x) / 2, b.tl.y - 30 / sy).Transform(turn);
    const CSVGPoint e1 = CSVGPoint(b.tm.x, b.tm.y - 10 / sy).Transform(turn);
    const CSVGPoint e3 = CSVGPoint(b.bm.x, b.bm.y + 10 / sy).Transform(turn);
    const CSVGPoint e2 = CSVGPoint(b.rm.x + 10 / sx, b.rm.y).Transform(turn);
    const CSVGPoint e4 = CSVGPoint(b.lm.x - 10 / sx, b.lm.y).Transform(turn);
    b.map(turn);
    // A group thin as a line: the two end handles (code, code + 2), their
    // stretch zones (code + 4, code + 6), the turn anchor and the line.
    const auto addThin = [&](const CSVGPoint& from, const CSVGPoint& to, const CSVGPoint& fromZone,
                             const CSVGPoint& toZone, int code) {
        addHandle(from, code);
        addHandle(to, code + 2);
        addHandle(fromZone, code + 4);
        addHandle(toZone, code + 6);
        addHandle(anchor, 10012);
        addOutline(from, to, kFrameBlue);
    };

    // A flat group gets the even codes 20002, 20004, 20006 and 20008 for right, left and their
    // zones; an upright one gets the odd codes from 20001 to 20007. When both sides are under 1,
    // or the longer one is exactly 1, the full box is used.
    if (r.height() < 1 && r.width() > 1) {
        addThin(b.rm, b.lm, e2, e4, 20002);
    } else if (r.height() > 1 && r.width() < 1) {
        addThin(b.tm, b.bm, e1, e3, 20001);
    } else {
        addBoxHandles(b);
        // These zones share the corner positions of the box handles. They remain distinguishable
        // because hitTestHandle cuts the corner square out of the zone's area.
        addHandle(b.tl, 10008);
        addHandle(b.tr, 10009);
        addHandle(b.br, 10010);
        addHandle(b.bl, 10011);
        addHandle(anchor, 10012);
        addFrame(b, kFrameBlue);
    }
    addCross(c, turn, kFrameBlue);
}

// --- cache ---------------------------------------------------------------------------------------------

ElementAdornmentCache::~ElementAdornmentCache()
{
    clear();
}

// Keeps one record per element. An existing record is rebuilt as well, so the result is always
// current, but its earlier handles, outlines and caret are replaced.
ElementAdornment* ElementAdornmentCache::findOrMake(CSVGElement* element, int caretIndex)
{
    for (ElementAdornment* record : *this) {
        if (record->element() == element) {
            record->rebuild(caretIndex);
            return record;
        }
    }
    ElementAdornment* record = new ElementAdornment(element);
    append(record);
    record->rebuild(caretIndex);
    return record;
}

ElementAdornment* ElementAdornmentCache::findOrCreate(CSVGElement* element, int caretIndex)
{
    if (!element)
        return nullptr;
    return findOrMake(element, caretIndex);
}

// Passes -1, so a caret held by an existing record is dropped.
ElementAdornment* ElementAdornmentCache::findOrCreateColored(CSVGElement* element, const QColor&)
{
    return findOrMake(element, -1);
}

// Carets vanish here too; a text under edit needs findOrCreate with its caret index to get one
// back.
void ElementAdornmentCache::rebuildAll()
{
    for (ElementAdornment* record : *this)
        record->rebuild(-1);
}

// Deletes the record but leaves the element alone. The search stops at the first match, so the
// index is not used again after the list has shrunk.
void ElementAdornmentCache::remove(CSVGElement* element)
{
    if (!element)
        return;
    for (int i = 0; i < size(); ++i) {
        if (at(i)->element() == element) {
            delete takeAt(i);
            return;
        }
    }
}

void ElementAdornmentCache::clear()
{
    // The pointers are copied and the list emptied before anything is deleted, so the cache never
    // lists a dead record. The base class call is qualified because a plain clear() would call
    // this method again.
    const QList<ElementAdornment*> records = *this;
    QList<ElementAdornment*>::clear();
    qDeleteAll(records);
}

// The returned caret still belongs to its record: it lasts only until that record is rebuilt or
// removed.
CaretRecord* ElementAdornmentCache::findVisible() const
{
    for (ElementAdornment* record : *this) {
        if (record->caret())
            return record->caret();
    }
    return nullptr;
}

HandleHit ElementAdornmentCache::hitTestHandle(CSVGElement* element, const CSVGPoint& viewPoint) const
{
    const QPointF point(viewPoint.x, viewPoint.y);
    for (ElementAdornment* record : *this) {
        if (record->element() != element)
            continue;
        const QVector<HandleHit> handles = record->handles();
        // Handles are tried in the order they were added and the first match wins, so box handles
        // take precedence over the zones appended after them.
        for (const HandleHit& handle : handles) {
            if (!handle.element)
                continue;
            const float angle = rotationOf(handle.element);
            const CSVGPoint mapped = handle.pos.Transform(handle.element->GetViewMatrix());
            const qreal t = mapped.x;
            const qreal u = mapped.y;
            const int code = handle.code;
            QRectF outer;
            QRectF inner;
            if ((code >= 10000 && code <= 10007) || (code >= 20001 && code <= 20004)) {
                const bool bar = code == 10001 || code == 10003 || code == 10005 || code == 10007;
                // A locked size disables the edge middles only; corner handles can still be hit.
                if (bar && handle.element->IsSizeLocked())
                    continue;
                if (code == 10001 || code == 10005)
                    outer = QRectF(t - 10, u - 3, 32, 6);
                else if (code == 10003 || code == 10007)
                    outer = QRectF(t - 3, u - 10, 6, 32);
                else
                    outer = QRectF(t - 10, u - 10, 20, 20);
            } else if (code >= 10008 && code <= 10011) {
                // Each 40 pixel square is shifted outwards from its corner, and the 20 pixel hole
                // leaves the middle to the corner handle. For 10008 at (100, 100) without
                // rotation, the area spans 70 to 110 on both axes and the hole 90 to 110: (80, 80)
                // hits, (95, 95) does not.
                static const QPointF corners[] = {{-30, -30}, {-10, -30}, {-10, -10}, {-30, -10}};
                const QPointF at = corners[code - 10008];
                outer = QRectF(t + at.x(), u + at.y(), 40, 40);
                inner = QRectF(t - 10, u - 10, 20, 20);
            } else if (code >= 20005 && code <= 20008) {
                // The same scheme for the stretch zones of thin groups, pushed up, right, down and
                // left in code order, with a 10 pixel hole around the zone's own position.
                static const QPointF corners[] = {{-15, -20}, {-10, -15}, {-15, -10}, {-20, -15}};
                const QPointF at = corners[code - 20005];
                outer = QRectF(t + at.x(), u + at.y(), 30, 30);
                inner = QRectF(t - 5, u - 5, 10, 10);
            } else {
                // Other codes have no area here, among them the turn anchor 10012 and the end
                // points 0 and 1 of a line.
                continue;
            }
            if (!areaPolygon(outer, angle, t, u).containsPoint(point, Qt::WindingFill))
                continue;
            // A default QRectF is null, so handles without a hole skip this test.
            if (!inner.isNull() && areaPolygon(inner, angle, t, u).containsPoint(point, Qt::WindingFill))
                continue;
            return handle;
        }
    }
    return HandleHit();
}
