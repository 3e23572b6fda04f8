/*
 * Turns a pair of scale factors, an offset or a target size into a QTransform and applies it to
 * the selection or to the top-level element around a given id. Input is checked before a transform
 * command is opened, so a refused edit leaves no half-made step behind. m_pSelectGroup stands for
 * the whole selection: its box supplies the pivot and the limit test, and it is refreshed after
 * each edit, before the layer and foreground are marked for redrawing. Text under inline editing
 * takes a separate path, because its size is kept and its move is written straight into the text.
 */
#include "svgdocument.h"

// The toolbar's size and position edits and the fit of one element into
// the usable area of the mat, each one undo step.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "logcategories.h"
#include <QDebug>
#include <QString>
#include <cmath>

using svgedit::asShape;

namespace {

// The shorter side a fitted element grows to: 0.15 cm.
constexpr float kSmallestSide = 4.2525f;
// Typed values stay within the plotter's coordinate limit and the scale
// range the geometry services accept.
constexpr double kCoordinateLimit = 1.0e6;
constexpr double kMinFactor = 1.0e-4;
constexpr double kMaxFactor = 1.0e4;

// Rounds by way of decimal text. A side of 0.004 becomes 0, which AutoSize then treats as flat.
double twoDecimals(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

bool finiteRect(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool withinLimit(const QRectF& r)
{
    // Tests the edges and not just the origin: a box at x = 999990 with width 20 is refused, as
    // its right edge lies at 1000010.
    return finiteRect(r) && std::fabs(r.left()) <= kCoordinateLimit && std::fabs(r.right()) <= kCoordinateLimit
           && std::fabs(r.top()) <= kCoordinateLimit && std::fabs(r.bottom()) <= kCoordinateLimit;
}

// Scaling about p by a on both axes.
QTransform scalingAbout(const QPointF& p, qreal a)
{
    // Qt applies the last call to a point first, so p goes to the origin, is scaled there and goes
    // back. With p = (10, 10) and a = 2, the point (15, 10) becomes (20, 10), while p stays put.
    QTransform t;
    t.translate(p.x(), p.y());
    t.scale(a, a);
    t.translate(-p.x(), -p.y());
    return t;
}

// The uniform shrink that fits r into limit (identity when it fits).
QTransform fitInto(const QRectF& r, const CUTSIZE& limit, const QPointF& p)
{
    const double w = r.width();
    const double h = r.height();
    // Both sides are too long: the longer one is fitted first, and the other is measured again
    // after that. A 200 x 150 box in a 100 x 50 limit shrinks by 0.5 to 100 x 75, then by 50/75 to
    // about 67 x 50. Both factors use p, so p stays fixed through the product.
    if (w > limit.width && h > limit.height) {
        if (w > h) {
            QTransform t = scalingAbout(p, limit.width / w);
            const double mapped = t.mapRect(r).height();
            if (mapped > limit.height)
                t = t * scalingAbout(p, limit.height / mapped);
            return t;
        }
        // Squares come here too: 100 x 100 in a 40 x 80 limit becomes 80 x 80 and then 40 x 40.
        QTransform t = scalingAbout(p, limit.height / h);
        const double mapped = t.mapRect(r).width();
        if (mapped > limit.width)
            t = t * scalingAbout(p, limit.width / mapped);
        return t;
    }
    if (w > limit.width)
        return scalingAbout(p, limit.width / w);
    if (h > limit.height)
        return scalingAbout(p, limit.height / h);
    return QTransform();
}

} // namespace

// sx and sy are factors, not lengths: 1.5 makes the selection half as large again.
void CSVGDocument::UpdateSize(float sx, float sy)
{
    CSVGElementShape* group = asShape(m_pSelectGroup);
    if (m_listSelected.isEmpty() || !group)
        return;
    // Scaled about the top-left corner of the selection's box.
    const QRectF bound = group->GetBoundRect();
    const QPointF c = group->GetRotateCenter();
    // The corner is derived from the rotation centre: centre (50, 40) with a 60 x 20 box gives the
    // pivot (20, 30).
    const QPointF pivot(c.x() - float(bound.width()) / 2, c.y() - float(bound.height()) / 2);
    QTransform t;
    t.translate(pivot.x(), pivot.y());
    t.scale(sx, sy);
    t.translate(-pivot.x(), -pivot.y());
    // The lower bound also turns away zero and negative factors, so a selection can neither
    // collapse nor be mirrored here.
    const auto acceptable = [](double f) { return std::isfinite(f) && f >= kMinFactor && f <= kMaxFactor; };
    if (!acceptable(sx) || !acceptable(sy) || !withinLimit(t.mapRect(group->GetRotatedBoundRect()))) {
        qCWarning(lcSvg) << "Size refused:" << sx << sy;
        return;
    }
    qCDebug(lcSvg) << "element:" << "resize";
    BeginTransformCommand();
    CSVGElement* single = GetSingleSelected();
    if (single && single->IsEditing()) {
        // Inline editing keeps the size; only the caret goes.
        m_nCaretIndex = -1;
    } else {
        // Growing about the top-left corner can push the right or bottom edge off the canvas, so
        // the clamp follows the scaling, still before EndTransformCommand.
        BakeTransform(t, m_pSelectGroup, m_pSelectGroup, m_bCaptureBeforeState);
        m_adornmentCache.findOrCreateColored(m_pSelectGroup, Qt::green);
        ClampSelectionToCanvas(GetSelectedElements());
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    EndTransformCommand();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
    if (m_pSvgRoot)
        emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
}

// x and y are offsets, not a target position: x = 5 takes a left edge at 20 to 25.
void CSVGDocument::UpdatePos(float x, float y)
{
    CSVGElementShape* group = asShape(m_pSelectGroup);
    if (m_listSelected.isEmpty() || !group)
        return;
    const QTransform t = QTransform::fromTranslate(x, y);
    if (!std::isfinite(x) || !std::isfinite(y) || !withinLimit(t.mapRect(group->GetRotatedBoundRect()))) {
        qCWarning(lcSvg) << "Position refused:" << x << y;
        return;
    }
    qCDebug(lcSvg) << "element:" << "move";
    CSVGElement* single = GetSingleSelected();
    if (single && single->IsEditing()) {
        // The text under inline editing moves at once, without an undo step.
        if (auto* text = single->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(single) : nullptr) {
            // This path does without BakeTransform and UpdateRectAttributes, so outline, move
            // offset, rotation centre, box and written attributes are each shifted here by the
            // same amount. Leaving one out would make them disagree about where the text is.
            text->AddTranslateTransform(t);
            text->RebuildOutline(t, true);
            const CSVGPoint offset = text->GetMoveOffset();
            text->StoreMoveOffset(CSVGPoint(offset.x + x, offset.y + y));
            text->SetRotateCenter(text->GetRotateCenter() + QPointF(x, y));
            const QRectF moved = t.mapRect(text->GetBoundRect());
            text->SetBoundRect(moved);
            svgedit::writeRectAttributes(text, moved);
            text->SetAttribute(L"transform", text->GetTotalMatrix().ToString(), true);
        }
        ClampSelectionToCanvas({single});
    } else {
        BeginTransformCommand();
        UpdateRectAttributes(t, m_pSelectGroup, m_bCaptureBeforeState);
        // The groups around a moved element follow it.
        {
            // The inner braces matter: they end the batch before EndTransformCommand runs.
            const EditBatch batch(this);
            for (CSVGElement* element : qAsConst(m_listSelected)) {
                if (element && element->GetParent() && element->GetParent() != m_pSvgRoot)
                    UpdateBoundsUpward(element->GetParent());
            }
        }
        EndTransformCommand();
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
}

// Works in up to three passes about one pivot at a time: shrink the top-level element by what rect
// needs, shrink again if its own box is still too large, then enlarge it if it came out tiny.
void CSVGDocument::AutoSize(std::wstring id, QRectF rect, CUTSIZE size)
{
    qCDebug(lcSvg) << "element:" << "auto size" << rect;
    ExitTextEdit();
    // The negated comparisons are also true for NaN. A rect side of zero is allowed, since a
    // straight line has one; fitInto divides by a side only when it exceeds the positive limit.
    if (!finiteRect(rect) || !std::isfinite(size.width) || !std::isfinite(size.height) || !(size.width > 0)
        || !(size.height > 0) || !(rect.width() >= 0) || !(rect.height() >= 0) || !withinLimit(rect)
        || size.width > kCoordinateLimit || size.height > kCoordinateLimit) {
        qCWarning(lcSvg) << "Automatic fit refused:" << rect << size.width << size.height;
        return;
    }
    // Rounding keeps a tiny excess from causing a shrink: 100.004 against a limit of 100 counts as
    // a fit.
    const QRectF r(rect.x(), rect.y(), twoDecimals(rect.width()), twoDecimals(rect.height()));
    CSVGElement* element = m_pSvgRoot && !id.empty() ? m_pSvgRoot->FindById(id) : nullptr;
    if (!element || element == m_pSvgRoot)
        return;
    CSVGElementShape* shape = asShape(element);
    QPointF p = shape ? shape->GetBoundRect().topLeft() : QPointF();

    BeginTransformCommand();
    CSVGElement* top = GetTopLevelElement(element);
    // The element need not be selected: its tree's state is recorded here.
    if (top && m_bCaptureBeforeState) {
        // Must come before the first bake, after which the old transforms could no longer be read.
        RecordChildTransform(top, true);
        for (CSVGElement* leaf : top->GetShapeLeavesAllMerges())
            RecordChildTransform(leaf, true);
    }
    if (top) {
        BakeTransform(fitInto(r, size, p), top, top, m_bCaptureBeforeState);
        UpdateElementBound(top, true);
    }
    CSVGElementShape* topShape = asShape(top);
    if (topShape && top != element) {
        // Reads the box that UpdateElementBound has just refreshed, so this measures the result of
        // the first pass. The state before the edit was dealt with above, hence false here and in
        // the growing pass.
        BakeTransform(fitInto(topShape->GetBoundRect(), size, p), top, top, false);
        UpdateElementBound(top, true);

        const QRectF grown = topShape->GetBoundRect();
        p = grown.topLeft();
        const float w = float(twoDecimals(grown.width()));
        const float h = float(twoDecimals(grown.height()));
        // A flat element has no proportion to grow by.
        if ((w < kSmallestSide || h < kSmallestSide) && w > 0 && h > 0) {
            // The shorter side sets the factor: a 10 x 2 box grows by 4.2525 / 2, about 2.13, to
            // roughly 21.3 x 4.25.
            const float k = w > h ? kSmallestSide / h : kSmallestSide / w;
            BakeTransform(scalingAbout(p, k), top, top, false);
            UpdateElementBound(top, true);
        }
    }
    ClampSelectionToCanvas(GetSelectedElements());
    UpdateElementBound(m_pSelectGroup, true);
    EndTransformCommand();
    m_adornmentCache.rebuildAll();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshElementTree(m_pSvgRoot);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
}
