/*
 * Applies one pointer move to the grabbed element, choosing the method by element type and handle
 * code. Rectangles, ellipses, circles, polylines, images and widgets take their new geometry
 * straight from the pointer position. Lines, paths, texts and other groups are scaled by how far
 * the pointer moved from a fixed anchor since the last step, so m_ptLastMouse has to advance
 * between steps. Rotated shapes among these are turned back, scaled along their own axes and
 * turned again. A refused step returns false before any geometry is written.
 */
#include "svgdocument.h"

// One step of a handle drag: the grabbed element is reshaped or rescaled so
// that the handle follows the pointer. Steps are incremental (the ratio of
// the current to the previous pointer distance from the anchor); a step
// that would turn a box inside out or leave the size limits is refused.

#include "svgeditutil.h"
#include "svgelementpath.h"
#include "svgelementpolyline.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"
#include <QLineF>
#include <QTransform>
#include <cmath>

using svgedit::asShape;
using svgedit::isGroupLike;

namespace {

// Limits for the width and height of boxes scaled by ScaleBox; kMinSize is also the shortest
// length a dragged line may have. Rectangles, ellipses and circles are not held to them.
constexpr qreal kMinSize = 4.2525;
constexpr qreal kMaxSize = 14175.0;
constexpr qreal kMinImageSize = 5.0;

QPointF toQ(const CSVGPoint& p)
{
    return QPointF(p.x, p.y);
}

qreal distance(const QPointF& a, const QPointF& b)
{
    return QLineF(a, b).length();
}

// Values are single bits so that a corner can name two edges: code 10000 gives Left | Top, which
// is 3.
enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// The edges a box handle moves.
int edgesOf(int code)
{
    // Codes 10000 to 10007 run clockwise from the top left corner, even ones being corners and odd
    // ones sides. Codes 20001 to 20004 are a second set of side handles: top, right, bottom, left.
    // Zero means the code is no box handle, and ResizeByHandle uses that to pick its branch.
    switch (code) {
    case 10000:
        return Left | Top;
    case 10001:
    case 20001:
        return Top;
    case 10002:
        return Right | Top;
    case 10003:
    case 20002:
        return Right;
    case 10004:
        return Right | Bottom;
    case 10005:
    case 20003:
        return Bottom;
    case 10006:
        return Left | Bottom;
    case 10007:
    case 20004:
        return Left;
    default:
        return 0;
    }
}

bool isCorner(int code)
{
    return code == 10000 || code == 10002 || code == 10004 || code == 10006;
}

// Moves the edges the handle moves to p; false when an edge would cross
// the one opposite it (boxes never turn inside out).
bool moveEdges(int code, const QPointF& p, QPointF& tl, QPointF& br)
{
    const int edges = edgesOf(code);
    if (edges == 0)
        return false;
    // Works on copies, so tl and br keep their values when the move is refused.
    QPointF a = tl;
    QPointF b = br;
    if (edges & Left)
        a.setX(p.x());
    if (edges & Top)
        a.setY(p.y());
    if (edges & Right)
        b.setX(p.x());
    if (edges & Bottom)
        b.setY(p.y());
    // Written as negated comparisons so that NaN is refused too. Equal edges pass: with the left
    // edge at 0, a right edge dragged to 0 gives width 0, while -5 is refused.
    if (!(b.x() >= a.x()) || !(b.y() >= a.y()))
        return false;
    tl = a;
    br = b;
    return true;
}

// The point of the box opposite the handle.
QPointF anchorOf(int code, const QRectF& r)
{
    // For a box of 100 x 50 at the origin, the top handle 10001 gives (50, 50). The default case
    // serves the left handles, but an unknown code lands there as well, so the code has to be
    // checked beforehand.
    const QPointF c = r.center();
    const qreal w = r.width() / 2;
    const qreal h = r.height() / 2;
    switch (code) {
    case 10000:
        return r.bottomRight();
    case 10002:
        return r.bottomLeft();
    case 10004:
        return r.topLeft();
    case 10006:
        return r.topRight();
    case 10001:
    case 20001:
        return QPointF(c.x(), c.y() + h);
    case 10003:
    case 20002:
        return QPointF(c.x() - w, c.y());
    case 10005:
    case 20003:
        return QPointF(c.x(), c.y() - h);
    default:
        return QPointF(c.x() + w, c.y());
    }
}

// Whether the pointer has passed the anchor on an axis the handle moves.
bool passedAnchor(int code, const QPointF& c, const QPointF& a)
{
    // The pointer has to be in the same unrotated frame as the anchor. Standing exactly on the
    // anchor does not count as passing it.
    const int edges = edgesOf(code);
    return ((edges & Left) && c.x() > a.x()) || ((edges & Right) && c.x() < a.x())
           || ((edges & Top) && c.y() > a.y()) || ((edges & Bottom) && c.y() < a.y());
}

bool sizeAllowed(const QRectF& r)
{
    return r.width() >= kMinSize && r.width() <= kMaxSize && r.height() >= kMinSize && r.height() <= kMaxSize;
}

bool finiteFactor(qreal f)
{
    return std::isfinite(f);
}

} // namespace

// Scales a path, text or group-like shape about the point opposite the handle. The caller makes
// sure that the code is a box handle. It returns false, with the shape unchanged, when the pointer
// has passed the anchor, a factor is not finite or the result breaks the size limits.
bool CSVGDocument::ScaleBox(CSVGElementShape* shape, int code, const CSVGPoint& curPoint,
                            const CSVGPoint& prevPoint)
{
    const short type = shape->GetType();
    const QRectF r = shape->GetBoundRect();
    const QPointF centre = type == SVG_ELEM_PATH || type == SVG_ELEM_TEXT ? shape->GetRotateCenter() : r.center();
    const float angle = shape->GetRotateAngle();
    // The two transforms undo each other: unturn takes canvas points into the frame where the box
    // is upright, and turn takes them back.
    const QTransform unturn = svgedit::rotationAbout(centre, -angle);
    const QTransform turn = svgedit::rotationAbout(centre, angle);
    const QPointF c = toQ(curPoint);
    const QPointF p = toQ(prevPoint);
    const QPointF cu = unturn.map(c);
    const QPointF pu = unturn.map(p);
    const QPointF a = anchorOf(code, r);
    // Distances carry no sign, so beyond the anchor the ratio would start to grow again on the
    // wrong side. The step is refused instead.
    if (passedAnchor(code, cu, a))
        return false;
    const QPointF aCanvas = turn.map(a);

    const bool corner = isCorner(code);
    const bool locked = corner && shape->IsSizeLocked();
    const bool vertical = code == 10001 || code == 10005 || code == 20001 || code == 20003;
    qreal sx = 1;
    qreal sy = 1;
    // The factor used by a side handle and by a locked corner.
    qreal ratio = 1;
    // Group-like shapes measure the pointer in the unrotated frame. A pointer 110 from the anchor
    // after 100 gives a ratio of 1.1, and a zero distance gives 1 so that nothing is divided by
    // zero.
    if (isGroupLike(shape)) {
        const qreal dc = distance(a, cu);
        const qreal dp = distance(a, pu);
        ratio = dc == 0 || dp == 0 ? 1 : dc / dp;
        if (corner && !locked) {
            // With the anchor at 0, a move from 100 to 120 gives 1.2. A pointer on the anchor
            // gives 0, which collapses the axis, and a previous pointer on the anchor gives 1,
            // which leaves it alone.
            const auto axis = [](qreal cv, qreal pv, qreal av) {
                if (cv == av)
                    return qreal(0);
                if (pv == av)
                    return qreal(1);
                return (cv - av) / (pv - av);
            };
            sx = axis(cu.x(), pu.x(), a.x());
            sy = axis(cu.y(), pu.y(), a.y());
        }
    } else {
        // Paths and texts measure in canvas coordinates, so the anchor is turned into the canvas
        // first.
        const qreal dp = distance(aCanvas, p);
        ratio = dp == 0 ? 1 : distance(aCanvas, c) / dp;
        if (corner && !locked) {
            const qreal dcx = std::fabs(c.x() - aCanvas.x());
            const qreal dpx = std::fabs(p.x() - aCanvas.x());
            const qreal dcy = std::fabs(c.y() - aCanvas.y());
            const qreal dpy = std::fabs(p.y() - aCanvas.y());
            // Text relates the change to the current distance, not the previous one: going from
            // 100 to 120 gives 1 + 20 / 120, about 1.17, where a path gets 1.2.
            if (type == SVG_ELEM_TEXT) {
                sx = dcx == 0 ? 1 : 1 + (dcx - dpx) / dcx;
                sy = dcy == 0 ? 1 : 1 + (dcy - dpy) / dcy;
            } else {
                sx = dpx == 0 ? 1 : dcx / dpx;
                sy = dpy == 0 ? 1 : dcy / dpy;
            }
        }
    }
    // A side handle stretches just the axis it sits on, and a locked corner uses one ratio for
    // both. A free corner keeps the factors worked out above.
    if (!corner) {
        if (vertical)
            sy = ratio;
        else
            sx = ratio;
    } else if (locked) {
        sx = sy = ratio;
    }
    if (!finiteFactor(sx) || !finiteFactor(sy))
        return false;

    // QTransform puts each new call in front of the earlier ones, so points are first moved by -a,
    // then scaled, then moved back. The anchor therefore stays where it is.
    QTransform t;
    t.translate(a.x(), a.y());
    t.scale(sx, sy);
    t.translate(-a.x(), -a.y());
    QRectF scaled = t.mapRect(r);

    if (type == SVG_ELEM_PATH) {
        // The outline is turned upright, scaled and turned back. Scaling shifts its middle, so the
        // upright box is centred on the new outline before it is stored together with the new
        // rotation centre.
        const QPainterPath path = turn.map(t.map(unturn.map(shape->GetPainterPath())));
        scaled.moveCenter(path.boundingRect().center());
        // The limits are tested on the upright bounds of the rotated box, which can be larger than
        // the box itself.
        const QRectF tested = svgedit::rotationAbout(scaled.center(), angle).mapRect(scaled);
        if (!sizeAllowed(tested))
            return false;
        shape->SetRotateCenter(scaled.center());
        shape->SetBoundRect(scaled);
        svgedit::writeRectAttributes(shape, scaled);
        if (auto* pathElement = dynamic_cast<CSVGElementPath*>(shape))
            pathElement->ClearSegments();
        shape->SetAuxFlag(true);
        shape->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(path), true);
        return true;
    }
    if (isGroupLike(shape)) {
        const int kind = shape->GetLineKind();
        // Kinds 1 and 2 are the ones ResizeByHandle stretches along a single axis for lines. They
        // are exempt here because a nearly flat box would fail the minimum on its thin side.
        if (kind != 1 && kind != 2 && !sizeAllowed(scaled))
            return false;
        BakeTransform(t, shape, shape, m_bCaptureBeforeState);
        for (CSVGElement* selected : m_listSelected) {
            CSVGElement* top = selected ? selected->GetTopGroup() : nullptr;
            if (top && top != m_pSvgRoot)
                RefreshElementTree(top);
        }
        return true;
    }
    // Text.
    if (!sizeAllowed(scaled))
        return false;
    auto* text = dynamic_cast<CSVGElementText*>(shape);
    // The left factor applies first: the text's present transform brings it onto the canvas, where
    // it is turned upright, scaled and turned back.
    shape->SetTotalTransform(shape->GetTotalTransform() * unturn * t * turn);
    if (text) {
        text->UpdateLayoutTransform(true);
        text->UpdateTextTransform(true);
    }
    UpdateElementBound(shape, true);
    // Written last so that the attribute records the matrix as it stands after scaling.
    shape->SetAttribute(L"transform", shape->GetTotalMatrix().ToString(), true);
    return true;
}

// Returns false when there is no shape or the step is refused. An element and code that match no
// branch change no geometry but still return true and refresh the parent's bounds.
bool CSVGDocument::ResizeByHandle(const CSVGPoint& point, bool ctrl)
{
    CSVGElement* element = m_handleHit.element;
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return false;
    m_nMouseState = 2;
    const int code = m_handleHit.code;
    CSVGMatrix inverseCtm = element->GetCTM();
    inverseCtm.Invert();
    // The pointer in the element's own coordinates. Branches that write attributes such as x or cx
    // need it, since these are given before the element's transform applies.
    const CSVGPoint local = point.Transform(inverseCtm);
    const QPointF p(local.x, local.y);
    const CSVGPoint cur = ViewToCanvas(m_ptMove);
    const CSVGPoint prev = ViewToCanvas(m_ptLastMouse);
    const auto number = [element](const wchar_t* name) { return qreal(element->GetAttributeNumber(name)); };
    const auto write = [element](const wchar_t* name, qreal value) {
        element->SetAttributeNumber(name, float(value), true);
    };
    // A box given by its corners, in four attributes.
    const auto writeBox = [&write](const wchar_t* x, const wchar_t* y, const wchar_t* w, const wchar_t* h,
                                   const QPointF& tl, const QPointF& br) {
        write(x, tl.x());
        write(y, tl.y());
        write(w, br.x() - tl.x());
        write(h, br.y() - tl.y());
    };
    const short type = element->GetType();
    const bool widget = isGroupLike(element) && !element->GetAttribute(L"vowidgettype").empty();

    if (type == SVG_ELEM_LINE && (code == 0 || code == 1)) {
        const QPointF centre = shape->GetRotateCenter();
        const float angle = shape->GetRotateAngle();
        const QTransform unturn = svgedit::rotationAbout(centre, -angle);
        const QTransform turn = svgedit::rotationAbout(centre, angle);
        QPointF p1 = unturn.map(QPointF(number(L"x1"), number(L"y1")));
        QPointF p2 = unturn.map(QPointF(number(L"x2"), number(L"y2")));
        // Code 1 drags the second end and code 0 the first; the other end is the anchor. It is a
        // copy, so it stays put while the moving end is changed through a reference.
        const QPointF anchor = code == 1 ? p1 : p2;
        const QPointF anchorCanvas = turn.map(anchor);
        const qreal dp = distance(anchorCanvas, toQ(prev));
        // This is the growth relative to the last step: from 100 to 110 gives 0.1, hence a scale
        // of 1.1. A zero previous distance gives no growth.
        const qreal k = dp == 0 ? 0 : (distance(anchorCanvas, toQ(cur)) - dp) / dp;
        QTransform scale;
        scale.translate(anchor.x(), anchor.y());
        const int kind = shape->GetLineKind();
        if (kind == 2)
            scale.scale(1 + k, 1);
        else if (kind == 1)
            scale.scale(1, 1 + k);
        scale.translate(-anchor.x(), -anchor.y());
        QPointF& moving = code == 1 ? p2 : p1;
        moving = scale.map(moving);
        const QRectF segmentBox = QRectF(p1, p2).normalized();
        const QPointF n1 = turn.map(p1);
        const QPointF n2 = turn.map(p2);
        // Checked before anything is written. The negated form refuses a NaN length as well as a
        // short one.
        if (!(distance(n1, n2) >= kMinSize))
            return false;
        const QPainterPath outline = turn.map(scale.map(unturn.map(shape->GetPainterPath())));
        QRectF box = segmentBox;
        box.moveCenter(outline.boundingRect().center());
        shape->SetRotateCenter(box.center());
        shape->SetBoundRect(box);
        svgedit::writeRectAttributes(shape, box);
        write(L"x1", n1.x());
        write(L"y1", n1.y());
        write(L"x2", n2.x());
        write(L"y2", n2.y());
    } else if (type == SVG_ELEM_RECT && edgesOf(code)) {
        QPointF tl(number(L"x"), number(L"y"));
        QPointF br(tl.x() + number(L"width"), tl.y() + number(L"height"));
        if (!moveEdges(code, p, tl, br))
            return false;
        writeBox(L"x", L"y", L"width", L"height", tl, br);
    } else if (type == SVG_ELEM_ELLIPSE && edgesOf(code)) {
        const qreal cx = number(L"cx");
        const qreal cy = number(L"cy");
        const qreal rx = number(L"rx");
        const qreal ry = number(L"ry");
        QPointF tl(cx - rx, cy - ry);
        QPointF br(cx + rx, cy + ry);
        if (!moveEdges(code, p, tl, br))
            return false;
        // Dragging the right edge of an ellipse with cx 50 and rx 50 to 120 gives edges 0 and 120,
        // hence cx 60 and rx 60. The left edge has not moved.
        write(L"cx", (tl.x() + br.x()) / 2);
        write(L"cy", (tl.y() + br.y()) / 2);
        write(L"rx", (br.x() - tl.x()) / 2);
        write(L"ry", (br.y() - tl.y()) / 2);
    } else if (type == SVG_ELEM_CIRCLE && edgesOf(code)) {
        const qreal cx = number(L"cx");
        const qreal cy = number(L"cy");
        const qreal radius = number(L"r");
        const QPointF tl(cx - radius, cy - radius);
        const QPointF br(cx + radius, cy + radius);
        QRectF box;
        qreal d = 0;
        // The box must stay square. A corner takes the larger of the two spans and keeps the
        // opposite corner fixed; a side keeps the opposite edge fixed and grows evenly about the
        // centre on the other axis. For a circle at (50, 50) with r 50, handle 10004 at (120, 90)
        // gives d 120, so centre (60, 60) and r 60.
        switch (code) {
        case 10000:
            d = qMax(br.x() - p.x(), br.y() - p.y());
            box = QRectF(br.x() - d, br.y() - d, d, d);
            break;
        case 10002:
            d = qMax(p.x() - tl.x(), br.y() - p.y());
            box = QRectF(tl.x(), br.y() - d, d, d);
            break;
        case 10004:
            d = qMax(p.x() - tl.x(), p.y() - tl.y());
            box = QRectF(tl.x(), tl.y(), d, d);
            break;
        case 10006:
            d = qMax(br.x() - p.x(), p.y() - tl.y());
            box = QRectF(br.x() - d, tl.y(), d, d);
            break;
        case 10001:
            d = br.y() - p.y();
            box = QRectF(cx - d / 2, br.y() - d, d, d);
            break;
        case 10003:
            d = p.x() - tl.x();
            box = QRectF(tl.x(), cy - d / 2, d, d);
            break;
        case 10005:
            d = p.y() - tl.y();
            box = QRectF(cx - d / 2, tl.y(), d, d);
            break;
        default:
            d = br.x() - p.x();
            box = QRectF(br.x() - d, cy - d / 2, d, d);
            break;
        }
        // A negative d means the pointer went past the fixed side; with a corner handle, both
        // spans have to be negative for that.
        if (!(d >= 0))
            return false;
        write(L"cx", box.center().x());
        write(L"cy", box.center().y());
        write(L"r", box.width() / 2);
    } else if ((type == SVG_ELEM_POLYLINE || type == SVG_ELEM_POLYGON) && code >= 0 && code < 10000) {
        auto* polyline = dynamic_cast<CSVGElementPolyline*>(element);
        if (polyline) {
            std::vector<CSVGPoint> points = polyline->GetPoints();
            const size_t n = points.size();
            for (size_t j = 0; j < n; ++j) {
                // The code is the index of the dragged vertex. With ctrl it is snapped relative to
                // the vertex before it, so the test fires one round early, at j = code - 1. Vertex
                // 0 has no predecessor and simply follows the pointer.
                if (ctrl && size_t(code) == j + 1 && size_t(code) < n) {
                    points[j + 1] = SnapLineEnd(points[j], local);
                    break;
                }
                if (size_t(code) == j) {
                    points[j] = local;
                    break;
                }
            }
            std::wstring text;
            CSVGElementPolyline::PointsToText(text, points);
            element->SetAttribute(L"points", text, true);
        }
    } else if (type == SVG_ELEM_IMAGE && edgesOf(code)) {
        const CSVGRect b = shape->GetRotatedBox();
        // The floor of 5 keeps the divisions by refW and refH below away from zero for a flat
        // image.
        const qreal refW = qMax(qreal(b.width), kMinImageSize);
        const qreal refH = qMax(qreal(b.height), kMinImageSize);
        QPointF tl(b.x, b.y);
        QPointF br(b.x + refW, b.y + refH);
        if (!moveEdges(code, toQ(point), tl, br))
            return false;
        const qreal w = br.x() - tl.x();
        const qreal h = br.y() - tl.y();
        // At 5 or less on either side the transform is left as it was, but the step still counts
        // as done.
        if (w > kMinImageSize && h > kMinImageSize) {
            CSVGMatrix m = element->GetTransformMatrix();
            // The old corner is moved to the origin, the size scaled, and the result put at the
            // new corner. A width going from 100 to 150 scales by 1.5.
            m.Translate(-b.x, -b.y);
            m.Scale(float(w / refW), float(h / refH));
            m.Translate(float(tl.x()), float(tl.y()));
            element->SetAttribute(L"transform", m.ToString(), true);
            element->UpdateCTM(nullptr);
            m_adornmentCache.rebuildAll();
        }
    } else if (widget && edgesOf(code)) {
        // Widgets are group-like too, so this branch has to come before the one below; otherwise
        // their contents would be scaled instead of the four box attributes being rewritten.
        QPointF tl(number(L"vox"), number(L"voy"));
        QPointF br(tl.x() + number(L"vowidth"), tl.y() + number(L"voheight"));
        if (!moveEdges(code, p, tl, br))
            return false;
        writeBox(L"vox", L"voy", L"vowidth", L"voheight", tl, br);
        m_adornmentCache.rebuildAll();
    } else if ((type == SVG_ELEM_PATH || type == SVG_ELEM_TEXT || isGroupLike(element)) && edgesOf(code)) {
        if (!ScaleBox(shape, code, cur, prev))
            return false;
    }

    // Refused steps have already returned, so the parent's bounds and the handles are refreshed
    // only for a step that was accepted.
    if (CSVGElement* parent = element->GetParent())
        UpdateElementBound(parent, true);
    m_adornmentCache.findOrCreate(element, code);
    m_bForegroundDirty = true;
    return true;
}
