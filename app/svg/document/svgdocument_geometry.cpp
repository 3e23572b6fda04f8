#include "svgdocument.h"

// Geometry services: element and selection boxes, moves and folded
// transforms, the view zoom, curved text and regular polygon corners.

#include "joinedpathbounds.h"
#include "outlineclaims.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgparallel.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QLineF>
#include <QPainterPath>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The zoom scales the view accepts (30 % to 600 %).
constexpr double kMinZoom = 0.3;
constexpr double kMaxZoom = 6.0;
// Coordinates of the design stay within this many units of the origin
// (the plotter's coordinate limit).
constexpr double kCoordinateLimit = 1.0e6;
// The scale a transform may apply along each axis.
constexpr double kMinAxisScale = 1.0e-4;
constexpr double kMaxAxisScale = 1.0e4;

// Whether the element lies deeper below its root than the nesting bound
// (logged when so): each ancestor's box is a walk over its whole subtree.
bool nestedTooDeep(const CSVGElement* element)
{
    int depth = 0;
    for (const CSVGElement* up = element->GetParent(); up; up = up->GetParent()) {
        if (++depth > kMaxSvgNesting + 2) {
            qCWarning(lcSvg) << "Bounds refused: content nested deeper than" << kMaxSvgNesting << "levels";
            return true;
        }
    }
    return false;
}

bool withinLimit(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right())
           && std::isfinite(r.bottom()) && std::fabs(r.left()) <= kCoordinateLimit
           && std::fabs(r.right()) <= kCoordinateLimit && std::fabs(r.top()) <= kCoordinateLimit
           && std::fabs(r.bottom()) <= kCoordinateLimit;
}

// Set while FitAtOrigin bakes a fit the ordinary limits would refuse.
thread_local bool t_fitting = false;

// A fit: a uniform scale of at most 1 and a move, finite.
bool isShrinkingFit(const QTransform& t)
{
    return t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0 && t.m11() <= 1
           && std::isfinite(t.dx()) && std::isfinite(t.dy());
}

// Whether the geometry services may apply t to an element framed by box:
// an affine, finite transform whose axis scales lie within the limits and
// which keeps the box within the coordinate limit. While fitting, also a
// shrinking fit of any scale, from wherever the box lies, that brings the
// box within the limit. Logged when not.
bool acceptableTransform(const QTransform& t, const QRectF& box)
{
    if (t_fitting && isShrinkingFit(t) && withinLimit(t.mapRect(box)))
        return true;
    const double m[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    bool ok = t.isAffine();
    for (double v : m)
        ok = ok && std::isfinite(v);
    if (ok) {
        const double sx = std::hypot(t.m11(), t.m12());
        const double sy = std::hypot(t.m21(), t.m22());
        ok = sx >= kMinAxisScale && sx <= kMaxAxisScale && sy >= kMinAxisScale && sy <= kMaxAxisScale
             && std::fabs(t.determinant()) >= kMinAxisScale * kMinAxisScale;
    }
    ok = ok && withinLimit(t.mapRect(box));
    if (!ok)
        qCWarning(lcSvg) << "Transform refused:" << t;
    return ok;
}

QTransform rotationAbout(const QPointF& centre, qreal angle)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// What BakeTransform applies for t: turned back into the reference's
// frame, t, turned forward again.
std::vector<QTransform> bakeSteps(const QTransform& t, const CSVGElementShape* reference)
{
    const QPointF c = reference ? reference->GetRotateCenter() : QPointF();
    const float a = reference ? reference->GetRotateAngle() : 0.0f;
    std::vector<QTransform> steps;
    if (a != 0)
        steps.push_back(rotationAbout(c, -a));
    steps.push_back(t);
    if (a != 0)
        steps.push_back(rotationAbout(c, a));
    return steps;
}

// Only CSVGElementShape and its subclasses answer IsShape with true, so the
// answer settles the cast (a clip path is a shape class that answers false).
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape*>(element) : nullptr;
}

// The elements whose shape leaves are found below them, not themselves.
bool isLeafContainer(const CSVGElement* element)
{
    const short type = element->GetType();
    return type == SVG_ELEM_SVG || type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_SYMBOL
           || type == SVG_ELEM_A || type == SVG_ELEM_SWITCH;
}

bool isGroupLike(const CSVGElement* element)
{
    const short type = element->GetType();
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_MERGE;
}

// g, distort, and the attach and flatten merges: moved through their children.
// A path (or image) transformed as a whole keeps the outline it has now:
// built from "d" first, then no longer rebuilt from it (the writer writes
// "d" from it).
void holdOutline(CSVGElementShape* path)
{
    path->GetPainterPath();
    path->SetAuxFlag(false);
}

bool isOpenGroup(const CSVGElement* element)
{
    const short type = element->GetType();
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT
           || (type == SVG_ELEM_MERGE && (element->GetMergeType() == 6 || element->GetMergeType() == 7));
}

// Attribute names read and written for every element of a loaded design,
// made once instead of at every call.
const std::wstring& visibilityName()
{
    static const std::wstring name(L"visibility");
    return name;
}

bool isHidden(const CSVGElement* element)
{
    const std::wstring visibility = element->GetAttribute(visibilityName());
    return visibility == L"hidden" || visibility == L"none";
}

// As above for a shape, read without a copy: no shape class reads
// attributes otherwise than the styleable base does.
bool isHidden(const CSVGElementShape* shape)
{
    static const bool fixedId = g_svgUtil.GetAttributeId(visibilityName()) == SVG_ATTR_VISIBILITY;
    if (!fixedId)
        return isHidden(static_cast<const CSVGElement*>(shape));
    const std::wstring& visibility = shape->AttributeValueRef(SVG_ATTR_VISIBILITY);
    // Most leaves have none: the lengths tell before any compare.
    const size_t length = visibility.size();
    return (length == 6 && visibility.compare(0, 6, L"hidden") == 0)
           || (length == 4 && visibility.compare(0, 4, L"none") == 0);
}

// Whether the box names have their own ids and are no style properties:
// 1 or 0 once asked, -1 before. Read on every box write, where a guarded
// static made the common case build a stack frame.
std::atomic<int> g_plainBoxNames{-1};

Q_NEVER_INLINE bool askPlainBoxNames()
{
    // The four ids follow one another: they are written as one run.
    static_assert(SVG_ATTR_RECT_Y == SVG_ATTR_RECT_X + 1 && SVG_ATTR_RECT_WIDTH == SVG_ATTR_RECT_X + 2
                      && SVG_ATTR_RECT_HEIGHT == SVG_ATTR_RECT_X + 3,
                  "the box ids are consecutive");
    static const bool plainNames = g_svgUtil.GetAttributeId(L"rect-x") == SVG_ATTR_RECT_X
                                   && g_svgUtil.GetAttributeId(L"rect-y") == SVG_ATTR_RECT_Y
                                   && g_svgUtil.GetAttributeId(L"rect-width") == SVG_ATTR_RECT_WIDTH
                                   && g_svgUtil.GetAttributeId(L"rect-height") == SVG_ATTR_RECT_HEIGHT
                                   && !g_svgUtil.IsStyleAttribute(SVG_ATTR_RECT_X)
                                   && !g_svgUtil.IsStyleAttribute(SVG_ATTR_RECT_Y)
                                   && !g_svgUtil.IsStyleAttribute(SVG_ATTR_RECT_WIDTH)
                                   && !g_svgUtil.IsStyleAttribute(SVG_ATTR_RECT_HEIGHT);
    g_plainBoxNames.store(plainNames ? 1 : 0, std::memory_order_relaxed);
    return plainNames;
}

// Whether the element's own SetAttribute stores the box names as the
// element base does: a path adds to it for "d" and the style properties
// only, a g for the style properties only, and the box names are neither.
bool storesBoxPlainly(const CSVGElement* element)
{
    const int known = g_plainBoxNames.load(std::memory_order_relaxed);
    const bool plainNames = known >= 0 ? known == 1 : askPlainBoxNames();
    const short type = element->GetType();
    return plainNames && (type == SVG_ELEM_PATH || type == SVG_ELEM_G);
}

// Set while a move runs side by side: box writes then mark only their own
// element, and whoever started the move marks the document modified.
thread_local bool t_quietBoxWrites = false;

// Set while MoveTextAndBound moves a text: the box works out and writes
// the text's box right after, so the move leaves it unwritten.
thread_local bool t_textBoxFollows = false;

void writeRectAttributes(CSVGElement* element, const QRectF& r)
{
    if (storesBoxPlainly(element)) {
        const bool notify = !t_quietBoxWrites;
        // A waiting text is written from the box later, which holds r by
        // then or has been moved and written.
        CSVGElementShape* shape = asShape(element);
        CSVGDocument* document = element->GetDocument();
        if (shape && document && document->DeferBoxText(shape, notify))
            return;
        if (shape)
            shape->SetBoxTextPending(false);
        const float box[] = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
        element->SetAttributeNumbersById(SVG_ATTR_RECT_X, box, 4, notify);
        if (!notify)
            element->SetChanged(true);
        return;
    }
    if (element->GetType() == SVG_ELEM_TEXT) {
        // A text waits as a path does; it hands the texts on to its lines
        // when written.
        CSVGElementShape* shape = asShape(element);
        CSVGDocument* document = element->GetDocument();
        if (shape && document && document->DeferBoxText(shape, true))
            return;
        if (shape)
            shape->SetBoxTextPending(false);
        // Written by the names' ids, which the text hands on to its lines.
        static const std::wstring names[] = {L"rect-x", L"rect-y", L"rect-width", L"rect-height"};
        const float box[] = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
        for (int i = 0; i < 4; ++i)
            element->SetAttributeOfId(names[i], SVG_ATTR_RECT_X + i, g_svgUtil.FormatNumber(box[i]), true);
        return;
    }
    static const std::wstring x(L"rect-x"), y(L"rect-y"), width(L"rect-width"), height(L"rect-height");
    element->SetAttributeNumber(x, float(r.x()), true);
    element->SetAttributeNumber(y, float(r.y()), true);
    element->SetAttributeNumber(width, float(r.width()), true);
    element->SetAttributeNumber(height, float(r.height()), true);
}

// Whether moving these children touches nothing but each child's own
// subtree: groups and paths, whose moves write only boxes (and whose box
// names are stored plainly), and elements the move passes by. The
// selection group moves the selection instead. moved counts the shapes
// the move reaches.
bool movesApart(const std::vector<CSVGElement*>& children, const CSVGElement* selectGroup, size_t& moved)
{
    moved = 0;
    std::vector<const CSVGElement*> pending(children.begin(), children.end());
    while (!pending.empty()) {
        const CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element || !element->IsShape())
            continue;
        if (element == selectGroup || !storesBoxPlainly(element))
            return false;
        ++moved;
        if (element->GetType() == SVG_ELEM_G)
            pending.insert(pending.end(), element->GetChildren().begin(), element->GetChildren().end());
    }
    return true;
}

void mapBox(CSVGElementShape* shape, const QTransform& t)
{
    shape->SetRotateCenter(t.map(shape->GetRotateCenter()));
    shape->SetBoundRect(t.mapRect(shape->GetBoundRect()));
}

// known: a matrix already written out; its text serves when its numbers
// are the total's, bit for bit (so that -0 and NaN are written as they
// would be).
void writeTotalTransform(CSVGElementShape* shape, const CSVGElementShape::MatrixText* known = nullptr)
{
    const CSVGMatrix matrix = shape->GetTotalMatrix();
    const float numbers[6] = {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f};
    if (known && std::memcmp(numbers, known->numbers, sizeof numbers) == 0)
        shape->SetAttribute(L"transform", known->text, true);
    else
        shape->SetAttribute(L"transform", matrix.ToString(), true);
}

QLineF readLine(const CSVGElement* element)
{
    return QLineF(element->GetAttributeNumber(L"x1"), element->GetAttributeNumber(L"y1"),
                  element->GetAttributeNumber(L"x2"), element->GetAttributeNumber(L"y2"));
}

void writeLine(CSVGElement* element, const QPointF& p1, const QPointF& p2)
{
    element->SetAttributeNumber(L"x1", float(p1.x()), true);
    element->SetAttributeNumber(L"y1", float(p1.y()), true);
    element->SetAttributeNumber(L"x2", float(p2.x()), true);
    element->SetAttributeNumber(L"y2", float(p2.y()), true);
}

// The outline's box becomes the element's box and rotation centre.
void boxFromOutline(CSVGElementShape* shape)
{
    const QRectF r = shape->OutlinePath().boundingRect();
    shape->SetRotateCenter(r.center());
    shape->SetBoundRect(r);
    writeRectAttributes(shape, r);
}

// The previous sibling, descended into last children of g, distort and svg;
// the parent when there is no previous sibling.
CSVGElement* precedingElement(CSVGElement* element)
{
    CSVGElement* previous = element->GetPreviousSibling();
    if (!previous)
        return element->GetParent();
    for (;;) {
        const short type = previous->GetType();
        const bool opens = type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_SVG;
        if (!opens || previous->GetChildCount() == 0)
            return previous;
        previous = previous->GetChild(previous->GetChildCount() - 1);
    }
}

// A box over many leaves is taken side by side in blocks of this many
// leaves, each block with bounds of its own, joined in order afterwards.
constexpr int kBoundBlockLeaves = 64;
constexpr int kSideBySideBoundLeaves = 1024;

// What a leaf adds to a box: nothing when hidden, else its outline turned
// back by unturn (when turned).
// A text adds the box it keeps of its outline, when it keeps one.
void addTextOutline(JoinedPathBounds& bounds, CSVGElementShape* text)
{
    if (const std::optional<QRectF> known = text->KnownPainterPathBound())
        bounds.addBox(*known);
    else
        bounds.add(text->GetPainterPath());
}

// Inline: it is called per leaf of every box walk.
inline void addLeafOutline(JoinedPathBounds& bounds, CSVGElementShape* leaf, const QTransform& unturn, bool turned)
{
    if (!leaf || isHidden(leaf))
        return;
    if (turned)
        bounds.add(unturn.map(leaf->GetPainterPath()));
    else if (leaf->GetType() == SVG_ELEM_TEXT)
        addTextOutline(bounds, leaf);
    else
        bounds.add(leaf->GetPainterPath());
}

// The bounds of the leaves added in turn, as addLeafOutline adds each,
// taken side by side in blocks joined in order. Only blocks of paths go to
// the pool (building a path's outline touches nothing but the path). An
// outline's box is cached in its shared data on first read: a block with
// a leaf whose outline data another leaf read first is done again in the
// calling thread, as are blocks with other leaves, and all the leaves
// when a block's bounds hold a NaN (joining would not give what adding in
// turn gives).
JoinedPathBounds leafBoundsSideBySide(const QList<CSVGElement*>& leaves, const QTransform& unturn, bool turned)
{
    const int count = leaves.size();
    const int blocks = (count + kBoundBlockLeaves - 1) / kBoundBlockLeaves;
    std::vector<char> apart(size_t(blocks), 1);
    for (int i = 0; i < count; ++i) {
        const CSVGElement* leaf = leaves.at(i);
        if (!leaf || leaf->GetType() != SVG_ELEM_PATH || !leaf->IsShape())
            apart[size_t(i / kBoundBlockLeaves)] = 0;
    }
    OutlineClaims claims{size_t(count)};
    std::vector<JoinedPathBounds> parts(static_cast<size_t>(blocks));
    SvgParallel::For(blocks, 1, [&](int begin, int end) {
        for (int b = begin; b < end; ++b) {
            if (!apart[size_t(b)])
                continue;
            JoinedPathBounds& part = parts[size_t(b)];
            const int last = std::min(count, (b + 1) * kBoundBlockLeaves);
            for (int i = b * kBoundBlockLeaves; i < last; ++i) {
                CSVGElementShape* leaf = static_cast<CSVGElementShape*>(leaves.at(i));
                if (isHidden(leaf))
                    continue;
                const QPainterPath& outline = leaf->GetPainterPath();
                const void* data = sharedDataOf(outline);
                if (data && !claims.Claim(data)) {
                    apart[size_t(b)] = 0;
                    break;
                }
                part.add(turned ? unturn.map(outline) : outline);
            }
        }
    });
    JoinedPathBounds bounds;
    for (int b = 0; b < blocks; ++b) {
        JoinedPathBounds& part = parts[size_t(b)];
        if (!apart[size_t(b)]) {
            part = JoinedPathBounds();
            const int last = std::min(count, (b + 1) * kBoundBlockLeaves);
            for (int i = b * kBoundBlockLeaves; i < last; ++i)
                addLeafOutline(part, asShape(leaves.at(i)), unturn, turned);
        }
        if (part.hasNaN()) {
            bounds = JoinedPathBounds();
            for (CSVGElement* leaf : leaves)
                addLeafOutline(bounds, asShape(leaf), unturn, turned);
            return bounds;
        }
        bounds.join(part);
    }
    return bounds;
}

float angleOf(const QTransform& t)
{
    double degrees = std::atan2(t.m12(), t.m11()) * 57.29577951308232;
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return float(degrees);
}

} // namespace

// --- boxes -------------------------------------------------------------------------------------

void CSVGDocument::UpdateElementBound(CSVGElement* element, bool updateAncestors, int)
{
    // The ancestors follow in a loop, innermost first.
    if (element && updateAncestors && nestedTooDeep(element))
        return;
    while (element) {
        if (element == m_pSelectGroup) {
            ComputeSelectionBound();
            return;
        }
        if (element == m_pSvgRoot || !element->IsShape())
            return;
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            return;

        if (isGroupLike(element) && element->GetChildCount() == 0) {
            // An emptied group leaves the tree; the edit that emptied it keeps
            // it for undo.
            CSVGElement* parent = element->GetParent();
            element->Detach(true);
            element = updateAncestors ? parent : nullptr;
            continue;
        }

        const QPointF c = shape->GetRotateCenter();
        const float a = shape->GetRotateAngle();
        // Turning by no angle about a finite centre moves nothing: most
        // elements skip building the turns.
        const bool turned = a != 0 || !std::isfinite(c.x()) || !std::isfinite(c.y());
        const QTransform unturn = turned ? rotationAbout(c, -a) : QTransform();
        const bool isLine = element->GetType() == SVG_ELEM_LINE;

        QPainterPath sum;
        JoinedPathBounds bounds;
        if (element->GetType() == SVG_ELEM_MERGE) {
            shape->SetAuxFlag(true);
            sum.addRect(unturn.map(shape->GetPainterPath()).boundingRect());
        } else if (!isLeafContainer(element)) {
            // Its own only leaf; only a turned line needs the joined path
            // itself, and an empty line adds nothing.
            if (isLine && a != 0) {
                if (!isHidden(shape)) {
                    const QPainterPath q = unturn.map(shape->GetPainterPath());
                    if (q.elementCount() >= 1)
                        sum.addPath(q);
                }
            } else {
                addLeafOutline(bounds, shape, unturn, turned);
            }
        } else {
            const QList<CSVGElement*> leaves = element->GetShapeLeavesNoMerges();
            if (leaves.size() >= kSideBySideBoundLeaves && SvgParallel::MaxThreads() > 1
                && !SvgParallel::InParallelWork()) {
                bounds = leafBoundsSideBySide(leaves, unturn, turned);
            } else {
                for (CSVGElement* leafElement : leaves)
                    addLeafOutline(bounds, asShape(leafElement), unturn, turned);
            }
        }
        QRectF r = element->GetType() == SVG_ELEM_MERGE || (isLine && a != 0) ? sum.boundingRect() : bounds.rect();
        if (!isLine) {
            // The unturned box is centred where the turned element's centre is.
            const QPointF m = r.center();
            const QPointF centre = turned ? rotationAbout(c, a).map(m) : m;
            r.translate(centre.x() - m.x(), centre.y() - m.y());
        } else if (a != 0) {
            sum = rotationAbout(r.center(), a).map(sum);
            r = sum.boundingRect();
        }
        shape->SetBoundRect(r);
        writeRectAttributes(shape, r);
        shape->SetRotateCenter(r.center());

        if (isGroupLike(element))
            element->SetAttribute(L"visibility", element->AreAllChildrenHidden() ? L"hidden" : L"visible", true);

        element = updateAncestors ? element->GetParent() : nullptr;
    }
}

void CSVGDocument::ComputeSelectionBound()
{
    CSVGElementShape* group = asShape(m_pSelectGroup);
    if (!group)
        return;
    if (m_listSelected.size() == 1) {
        CSVGElementShape* single = asShape(m_listSelected.first());
        if (!single) {
            // Not a shape: the box stays as it is.
        } else if (isHidden(single)) {
            group->SetSizeLock(single->IsSizeLocked());
            group->SetBoundRect(QRectF());
            group->SetRotateCenter(QPointF());
            group->SetRotateAngle(0);
        } else if (single->GetType() == SVG_ELEM_LINE) {
            const QPainterPath q =
                rotationAbout(single->GetRotateCenter(), -single->GetRotateAngle()).map(single->GetPainterPath());
            group->SetSizeLock(single->IsSizeLocked());
            group->SetBoundRect(q.boundingRect());
            group->SetRotateCenter(single->GetRotateCenter());
            group->SetRotateAngle(single->GetRotateAngle());
        } else if (single->IsEditing()) {
            group->SetBoundRect(QRectF());
            group->SetRotateAngle(0);
            group->SetRotateCenter(QPointF(0, 0));
            group->SetLineKind(0);
        } else {
            group->SetSizeLock(single->IsSizeLocked());
            group->SetBoundRect(single->GetBoundRect());
            group->SetRotateCenter(single->GetRotateCenter());
            group->SetRotateAngle(single->GetRotateAngle());
        }
    } else {
        const float a = group->GetRotateAngle();
        QPainterPath sum;
        for (CSVGElement* selected : m_listSelected) {
            if (!asShape(selected))
                continue;
            for (CSVGElement* leafElement : selected->GetShapeLeavesNoMerges()) {
                CSVGElementShape* leaf = asShape(leafElement);
                if (!leaf || isHidden(leaf))
                    continue;
                const short type = leaf->GetType();
                if (type == SVG_ELEM_LINE) {
                    if (leaf->GetPainterPath().elementCount() < 1)
                        continue;
                } else if (type == SVG_ELEM_MERGE) {
                    leaf->SetAuxFlag(true);
                } else if (type != SVG_ELEM_TEXT) {
                    leaf->SetAuxFlag(false);
                }
                sum.addPath(leaf->GetPainterPath());
            }
        }
        QRectF r = sum.boundingRect();
        const QPointF m = r.center();
        if (a != 0) {
            sum = rotationAbout(m, -a).map(sum);
            r = sum.boundingRect();
        }
        group->SetBoundRect(r);
        group->SetRotateCenter(m);
    }
    group->SetAttribute(L"visibility", L"visible", true);
    RefreshElement(group);
    m_adornmentCache.findOrCreateColored(group, Qt::green);
    m_adornmentCache.findOrCreate(group, -1);
}

bool CSVGDocument::DeferBoxText(CSVGElementShape* shape, bool notify)
{
    if (!m_bDeferBoxTexts || !(storesBoxPlainly(shape) || shape->GetType() == SVG_ELEM_TEXT))
        return false;
    shape->SetBoxTextPending(true);
    // What the write would have noted.
    if (notify)
        shape->NotifyDocumentModified();
    shape->SetChanged(true);
    return true;
}

void CSVGDocument::WriteDeferredBoxTexts()
{
    std::vector<CSVGElement*> pending(GetChildren().begin(), GetChildren().end());
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element)
            continue;
        if (CSVGElementShape* shape = asShape(element)) {
            if (shape->IsBoxTextPending())
                writeRectAttributes(shape, shape->GetBoundRect());
        }
        pending.insert(pending.end(), element->GetChildren().begin(), element->GetChildren().end());
    }
}

void CSVGDocument::WriteDeferredTextBoxTexts(CSVGElement* element)
{
    if (!m_bDeferBoxTexts || !element)
        return;
    std::vector<CSVGElement*> subtree;
    element->CollectSubtree(subtree, true);
    for (CSVGElement* below : subtree) {
        CSVGElementShape* shape = asShape(below);
        if (shape && shape->GetType() == SVG_ELEM_TEXT && shape->IsBoxTextPending()) {
            // Written now, as it would have been when it was deferred.
            m_bDeferBoxTexts = false;
            writeRectAttributes(shape, shape->GetBoundRect());
            m_bDeferBoxTexts = true;
        }
    }
}

// --- moves ---------------------------------------------------------------------------------------

void CSVGDocument::UpdateRectAttributes(QTransform t, CSVGElement* element, bool recordUndo)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape || !acceptableTransform(t, shape->GetBoundRect()))
        return;
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Moving");
    if (nesting.Refused())
        return;
    if (element == m_pSelectGroup) {
        const QList<CSVGElement*> selected = m_listSelected;
        for (CSVGElement* s : selected)
            UpdateRectAttributes(t, s, recordUndo);
        mapBox(shape, t);
        m_adornmentCache.findOrCreate(element, -1);
        return;
    }
    const short type = element->GetType();
    if (isOpenGroup(element)) {
        const std::vector<CSVGElement*> children = element->GetChildren();
        size_t moved = 0;
        if (!recordUndo && !m_pPendingCommand && children.size() >= 32
            && movesApart(children, m_pSelectGroup, moved)) {
            // Each child's subtree on its own, side by side, at the depth
            // reached here. The group's own box write below marks the
            // document modified, as the children's writes would have.
            // Children that are groups of many shapes go one by one, so
            // that the threads finish together.
            const int outerDepth = depth;
            const size_t perChild = moved / children.size();
            const int perRange = perChild >= 8 ? 1 : int(8 / std::max<size_t>(perChild, 1));
            SvgParallel::For(int(children.size()), perRange, [this, &t, &children, outerDepth](int begin, int end) {
                const int ownDepth = depth;
                const bool ownQuiet = t_quietBoxWrites;
                depth = outerDepth;
                t_quietBoxWrites = true;
                for (int i = begin; i < end; ++i)
                    UpdateRectAttributes(t, children[size_t(i)], false);
                t_quietBoxWrites = ownQuiet;
                depth = ownDepth;
            });
        } else {
            for (CSVGElement* child : children) {
                RecordChildTransform(child, recordUndo);
                UpdateRectAttributes(t, child, recordUndo);
            }
        }
        mapBox(shape, t);
        writeRectAttributes(shape, shape->GetBoundRect());
        return;
    }
    switch (type) {
    case SVG_ELEM_MERGE: {
        const std::vector<CSVGElement*> children = element->GetChildren();
        for (CSVGElement* child : children) {
            RecordChildTransform(child, m_bCaptureBeforeState);
            UpdateRectAttributes(t, child, m_bCaptureBeforeState);
        }
        shape->SetAuxFlag(false);
        shape->TransformPaths(t);
        mapBox(shape, t);
        writeRectAttributes(shape, shape->GetBoundRect());
        break;
    }
    case SVG_ELEM_PATH: {
        shape->SetAuxFlag(false);
        // Moved side by side, a path whose box is its outline's (read
        // before the move, where the outline keeps it) has them moved
        // alike by a translation: the tree refresh that follows reads the
        // moved box instead of measuring the outline again.
        bool boxFollows = false;
        if (t_quietBoxWrites && t.type() == QTransform::TxTranslate && shape->CurvedPath().isEmpty()
            && shape->DistortPath().isEmpty() && shape->GetRotateAngle() == 0.0f) {
            const QPainterPath& outline = shape->GetPainterPath();
            boxFollows = !outline.isEmpty() && outline.boundingRect() == shape->GetBoundRect();
        }
        shape->TransformPaths(t);
        mapBox(shape, t);
        if (boxFollows)
            shape->NoteBoxIsOutlineBox();
        writeRectAttributes(shape, shape->GetBoundRect());
        break;
    }
    case SVG_ELEM_TEXT: {
        if (shape->IsEditing())
            return;
        CSVGElementText* text = dynamic_cast<CSVGElementText*>(shape);
        CSVGElementShape::MatrixText translate;
        shape->AddTranslateTransform(t, &translate);
        const QTransform total = shape->GetTotalTransform();
        shape->TransformPaths(t);
        if (text) {
            text->TransformGlyphPaths(t);
            text->TransformChildren(total);
        }
        mapBox(shape, t);
        if (!t_textBoxFollows)
            writeRectAttributes(shape, shape->GetBoundRect());
        writeTotalTransform(shape, &translate);
        break;
    }
    case SVG_ELEM_IMAGE: {
        QTransform total = shape->GetTotalTransform();
        total *= t;
        shape->SetAuxFlag(false);
        shape->TransformPaths(t);
        mapBox(shape, t);
        writeRectAttributes(shape, shape->GetBoundRect());
        shape->SetTotalTransform(total);
        writeTotalTransform(shape);
        break;
    }
    case SVG_ELEM_LINE: {
        const QLineF line = readLine(shape);
        const QPointF p1 = t.map(line.p1());
        const QPointF p2 = t.map(line.p2());
        mapBox(shape, t);
        writeRectAttributes(shape, shape->GetBoundRect());
        writeLine(shape, p1, p2);
        break;
    }
    default:
        mapBox(shape, t);
        writeRectAttributes(shape, shape->GetBoundRect());
        CSVGElementShape::MatrixText translate;
        shape->AddTranslateTransform(t, &translate);
        writeTotalTransform(shape, &translate);
        break;
    }
}

void CSVGDocument::MoveTextAndBound(const QTransform& t, CSVGElementShape* text)
{
    if (!text || text->GetType() != SVG_ELEM_TEXT) {
        UpdateRectAttributes(t, text, false);
        UpdateElementBound(text, false);
        return;
    }
    const bool outer = t_textBoxFollows;
    t_textBoxFollows = true;
    UpdateRectAttributes(t, text, false);
    t_textBoxFollows = outer;
    UpdateElementBound(text, false);
}

// --- folded transforms --------------------------------------------------------------------------

bool CSVGDocument::PlanPathGroupBake(const QTransform& t, CSVGElement* group, CSVGElement* reference,
                                     std::vector<QTransform>& steps)
{
    // The way BakeTransform takes for an open group, when each of its
    // shape children is a path and nothing stops it.
    CSVGElementShape* shape = asShape(group);
    if (!shape || group == m_pSelectGroup || !isOpenGroup(group) || shape->IsEditing())
        return false;
    for (const CSVGElement* child : group->GetChildren()) {
        if (child && child->IsShape() && child->GetType() != SVG_ELEM_PATH)
            return false;
    }
    steps.clear();
    if (acceptableTransform(t, shape->GetRotatedBoundRect()))
        steps = bakeSteps(t, asShape(reference));
    return true;
}

void CSVGDocument::BakePathChild(CSVGElementShape* path, const std::vector<QTransform>& steps)
{
    holdOutline(path);
    for (const QTransform& x : steps)
        path->TransformPaths(x);
    UpdateElementBound(path, false);
}

bool CSVGDocument::FitAtOrigin(CSVGElement* element, double scale)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape || !std::isfinite(scale) || !(scale > 0) || scale > 1)
        return false;
    const QRectF box = shape->GetBoundRect();
    const bool finiteBox = std::isfinite(box.left()) && std::isfinite(box.top()) && std::isfinite(box.width())
                           && std::isfinite(box.height());
    if (!finiteBox || !withinLimit(QRectF(0, 0, box.width() * scale, box.height() * scale)))
        return false;
    if (withinLimit(box) && scale >= kMinAxisScale) {
        // The ordinary road: moved, then scaled about the origin.
        UpdateRectAttributes(QTransform::fromTranslate(-box.x(), -box.y()), shape, false);
        if (scale != 1.0)
            BakeTransform(QTransform::fromScale(scale, scale), shape, shape, false);
    } else {
        // Far out or far too large: moved and scaled in one step, in double.
        const bool outer = t_fitting;
        t_fitting = true;
        BakeTransform(QTransform(scale, 0, 0, scale, -box.x() * scale, -box.y() * scale), shape, shape, false);
        t_fitting = outer;
    }
    const QRectF fitted = shape->GetBoundRect();
    return withinLimit(fitted) && std::isfinite(fitted.width()) && std::isfinite(fitted.height());
}

void CSVGDocument::BakeTransform(QTransform t, CSVGElement* element, CSVGElement* reference, bool recordUndo)
{
    CSVGElementShape* shape = asShape(element);
    CSVGElementShape* ref = asShape(reference);
    if (!shape || !acceptableTransform(t, shape->GetRotatedBoundRect()))
        return;
    static thread_local int depth = 0;
    const SvgNestingGuard nesting(depth, "Transforming");
    if (nesting.Refused())
        return;
    if (shape->IsEditing()) {
        m_nCaretIndex = -1;
        return;
    }
    const float a = ref ? ref->GetRotateAngle() : 0.0f;
    const std::vector<QTransform> steps = bakeSteps(t, ref);

    if (element == m_pSelectGroup) {
        const QList<CSVGElement*> selected = m_listSelected;
        for (CSVGElement* s : selected) {
            if (s && s->IsEditing()) {
                m_nCaretIndex = -1;
                return;
            }
            BakeTransform(t, s, m_pSelectGroup, recordUndo);
            UpdateElementBound(s, true);
        }
        UpdateElementBound(m_pSelectGroup, true);
        return;
    }

    const short type = element->GetType();
    if (isOpenGroup(element)) {
        const std::vector<CSVGElement*> children = element->GetChildren();
        for (CSVGElement* childElement : children) {
            RecordChildTransform(childElement, recordUndo);
            CSVGElementShape* child = asShape(childElement);
            if (!child)
                continue;
            switch (child->GetType()) {
            case SVG_ELEM_PATH:
                BakePathChild(child, steps);
                break;
            case SVG_ELEM_TEXT: {
                if (child->IsEditing())
                    return;
                CSVGElementText* text = dynamic_cast<CSVGElementText*>(child);
                QTransform total = child->GetTotalTransform();
                for (const QTransform& x : steps) {
                    total *= x;
                    child->TransformPaths(x);
                    if (text)
                        text->TransformGlyphPaths(x);
                }
                child->SetTotalTransform(total);
                if (text)
                    text->TransformChildren(total);
                child->SetRotateAngle(angleOf(total));
                child->SetAttribute(L"transform", g_svgUtil.QTransformToMatrix(total).ToString(), true);
                UpdateElementBound(child, false);
                break;
            }
            case SVG_ELEM_IMAGE: {
                holdOutline(child);
                QTransform total = child->GetTotalTransform();
                for (const QTransform& x : steps) {
                    child->TransformPaths(x);
                    total *= x;
                }
                child->SetTotalTransform(total);
                UpdateElementBound(child, false);
                child->SetAttribute(L"transform", g_svgUtil.QTransformToMatrix(total).ToString(), true);
                break;
            }
            case SVG_ELEM_LINE: {
                QLineF line = readLine(child);
                for (const QTransform& x : steps) {
                    line = x.map(line);
                    child->TransformPaths(x);
                }
                boxFromOutline(child);
                writeLine(child, line.p1(), line.p2());
                break;
            }
            case SVG_ELEM_G:
            case SVG_ELEM_DISTORT:
            case SVG_ELEM_MERGE:
                BakeTransform(t, child, reference, recordUndo);
                break;
            default:
                break;
            }
        }
        UpdateElementBound(element, false);
        return;
    }

    switch (type) {
    case SVG_ELEM_MERGE: {
        const std::vector<CSVGElement*> children = element->GetChildren();
        for (CSVGElement* child : children) {
            RecordChildTransform(child, recordUndo);
            BakeTransform(t, child, reference, recordUndo);
        }
        for (const QTransform& x : steps)
            shape->TransformPaths(x);
        boxFromOutline(shape);
        UpdateElementBound(precedingElement(element), true);
        break;
    }
    case SVG_ELEM_PATH:
        holdOutline(shape);
        for (const QTransform& x : steps)
            shape->TransformPaths(x);
        boxFromOutline(shape);
        UpdateElementBound(precedingElement(element), true);
        break;
    case SVG_ELEM_TEXT: {
        CSVGElementText* text = dynamic_cast<CSVGElementText*>(shape);
        QTransform total = shape->GetTotalTransform();
        for (const QTransform& x : steps) {
            total *= x;
            shape->TransformPaths(x);
            if (text)
                text->TransformGlyphPaths(x);
        }
        shape->SetTotalTransform(total);
        if (text)
            text->TransformChildren(total);
        writeTotalTransform(shape);
        break;
    }
    case SVG_ELEM_IMAGE: {
        holdOutline(shape);
        QTransform total = shape->GetTotalTransform();
        for (const QTransform& x : steps) {
            total *= x;
            shape->TransformPaths(x);
        }
        shape->SetTotalTransform(total);
        const QRectF r = t.mapRect(shape->GetBoundRect());
        shape->SetRotateCenter(r.center());
        shape->SetBoundRect(r);
        writeRectAttributes(shape, r);
        writeTotalTransform(shape);
        UpdateElementBound(precedingElement(element), true);
        break;
    }
    case SVG_ELEM_LINE: {
        const QLineF line = readLine(shape);
        QPointF p1 = line.p1();
        QPointF p2 = line.p2();
        if (a != 0) {
            p1 = steps.front().map(p1);
            p2 = steps.front().map(p2);
        }
        p1 = t.map(p1);
        p2 = t.map(p2);
        QPainterPath path;
        path.moveTo(p1);
        path.lineTo(p2);
        if (a != 0) {
            p1 = steps.back().map(p1);
            p2 = steps.back().map(p2);
        }
        const QRectF r = path.boundingRect();
        shape->SetRotateCenter(r.center());
        shape->SetBoundRect(r);
        writeRectAttributes(shape, r);
        writeLine(shape, p1, p2);
        break;
    }
    default:
        break;
    }
}

// --- view ------------------------------------------------------------------------------------------

void CSVGDocument::ZoomTo(QPoint anchor, float scale)
{
    if (double(scale) == m_dScale)
        return;
    // NaN fails both comparisons.
    if (!(double(scale) >= kMinZoom && double(scale) <= kMaxZoom)) {
        qCWarning(lcSvg) << "Zoom refused:" << scale;
        return;
    }
    m_viewMatrix.Reset();
    m_viewMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_viewMatrix.Translate(float(anchor.x()), float(anchor.y()));
    m_viewMatrix.Scale(scale, scale);
    m_viewMatrix.Translate(float(-anchor.x()), float(-anchor.y()));
    m_dScale = scale;

    const QRectF view(20, 20, m_nViewWidth - 20, m_nViewHeight - 20);
    const QRectF canvas = g_svgUtil.MatrixToQTransform(m_viewMatrix).mapRect(QRectF(0, 0, 14175, 14175));
    QPainterPath viewPath;
    viewPath.addRect(view);
    QPainterPath canvasPath;
    canvasPath.addRect(canvas);

    const auto shift = [this](const QPointF& delta) {
        m_viewMatrix.Translate(float(delta.x()), float(delta.y()));
    };
    if (!viewPath.intersects(canvasPath)) {
        shift(view.topLeft() - canvas.topLeft());
    } else {
        const QPainterPath uncovered = viewPath.subtracted(canvasPath);
        if (uncovered.elementCount() > 0) {
            const QRectF b = uncovered.boundingRect();
            if (b.contains(canvas.topLeft()))
                shift(view.topLeft() - canvas.topLeft());
            else if (b.contains(canvas.topRight()))
                shift(view.topRight() - canvas.topRight());
            else if (b.contains(canvas.bottomRight()))
                shift(view.bottomRight() - canvas.bottomRight());
            else if (b.contains(canvas.bottomLeft()))
                shift(view.bottomLeft() - canvas.bottomLeft());
            else if (canvas.top() > b.top())
                shift(QPointF(0, view.top() - canvas.top()));
            else if (canvas.right() < b.right())
                shift(QPointF(view.right() - canvas.right(), 0));
            else if (canvas.bottom() < b.bottom())
                shift(QPointF(0, view.bottom() - canvas.bottom()));
            else if (canvas.left() > b.left())
                shift(QPointF(view.left() - canvas.left(), 0));
        }
    }

    emit sig_ZoomScale(float(m_dScale));
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    ClearLayerImageCache();
}

void CSVGDocument::SetTextCurvature(bool on)
{
    const std::wstring value = on ? L"1" : L"0";
    bool changed = false;
    const QList<CSVGElement*> selected = m_listSelected;
    for (CSVGElement* element : selected) {
        if (!element || element->GetType() != SVG_ELEM_TEXT)
            continue;
        CSVGElementText* text = dynamic_cast<CSVGElementText*>(element);
        if (!text)
            continue;
        const float curvature = g_svgUtil.StrToNumber(text->GetAttribute(L"text-curvature"));
        if (on && std::fabs(curvature) > 0.0001f)
            text->SetCurvature(curvature);
        text->SetAttribute(L"text-curvature-circle", value, true);
        RefreshElement(text);
        changed = true;
    }
    if (changed) {
        m_bForegroundDirty = true;
        m_bElementsDirty = true;
        emit sig_update();
    }
}

std::list<CSVGPoint> regularPolygonPoints(CSVGPoint centre, CSVGPoint first, int count)
{
    std::list<CSVGPoint> points{first};
    if (count < 2)
        return points;
    const float dx = first.x - centre.x;
    const float dy = first.y - centre.y;
    const float radius = std::sqrt(dx * dx + dy * dy);
    const float start = std::atan2(dy, dx);
    const double step = 2.0 * M_PI / count;
    for (int k = 1; k < count; ++k) {
        const float angle = start + float(k * step);
        points.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    return points;
}
