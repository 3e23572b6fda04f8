/*
 * Holds what the drawable elements share: choosing and building the path to paint, boxes, hit
 * tests, and the walks that carry moves and selection down a subtree. Two flags steer the outline:
 * while the live flag is up a stale outline may be rebuilt from the geometry, and while it is down
 * an outline left by scaling stays. A separate note records that the bound rectangle equals the
 * painted outline's box, and code here that changes the outline or the curved path drops it.
 */
#include "svgelementshape.h"

#include "svgdocument.h"
#include "svgshapehelpers.h"
#include "svgutil.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Null gives null, and the IsShape answer spares other elements the dynamic_cast.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Calls visit on shape and then on its shape descendants, depth first in
// document order.
template <class Visit>
void visitShapes(CSVGElementShape* shape, Visit visit)
{
    std::vector<CSVGElementShape*> pending{shape};
    while (!pending.empty()) {
        CSVGElementShape* current = pending.back();
        pending.pop_back();
        visit(current);
        const auto& children = current->GetChildren();
        // Children are pushed last to first so that the first is popped next. A child that is not
        // a shape is skipped together with everything below it.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (CSVGElementShape* child = asShape(*it))
                pending.push_back(child);
        }
    }
}

// Whether the path holds no data at all, as a path never given any does
// (it is then empty): a QPainterPath is one pointer to its shared data.
// Told without a call into the library.
bool holdsNoData(const QPainterPath& path)
{
    static_assert(sizeof(QPainterPath) == sizeof(void*), "a painter path is one pointer");
    const void* data = nullptr;
    std::memcpy(&data, &path, sizeof data);
    return data == nullptr;
}

// transform.map(path), moved in place when it is a translation: no copy
// of the elements.
void mapInPlace(QPainterPath& path, const QTransform& transform)
{
    switch (transform.type()) {
    case QTransform::TxNone:
        return;
    case QTransform::TxTranslate:
        path.translate(transform.dx(), transform.dy());
        return;
    default:
        path = transform.map(path);
        return;
    }
}

// A 40 x 0.5 rectangle is thin; 0.5 x 0.5 is not, and neither is one with a side of exactly 1.
bool isThinLine(const QRectF& rect)
{
    return (rect.width() > 1 && rect.height() < 1) || (rect.width() < 1 && rect.height() > 1);
}

} // namespace

CSVGElementShape::CSVGElementShape(CSVGDocument* document, const std::wstring& tag, short type)
    : CSVGElementStyleable(document, tag, type)
{
    m_bbox.Clear();
}

CSVGElementShape::~CSVGElementShape() = default;

bool CSVGElementShape::IsShape() const
{
    return true;
}

void CSVGElementShape::CollectAttributeNameIds(std::vector<int>& ids) const
{
    CSVGElementStyleable::CollectAttributeNameIds(ids);
    ids.push_back(SVG_ATTR_TRANSFORM);
}

void CSVGElementShape::ScaleToSize(int, int)
{
}

bool CSVGElementShape::HitTest(float, int, std::wstring&, std::wstring&)
{
    return false;
}

bool CSVGElementShape::IntersectsRect(const CSVGRect& rect)
{
    // The root svg never counts as met, so a rectangle cannot pick the whole drawing.
    if (GetDocument() && GetDocument()->GetSvgRoot() == this)
        return false;
    const QRectF area(rect.x, rect.y, rect.width, rect.height);
    if (isThinLine(m_rcBound)) {
        QPainterPath band;
        band.addRect(area);
        return m_outlinePath.intersects(band);
    }
    const QTransform rotation = RotationTransform(m_fRotateAngle);
    QPainterPath outline;
    outline.addPolygon(CornerPolygon(m_rcBound, &rotation));
    return outline.intersects(area);
}

void CSVGElementShape::BuildPath()
{
    SetAuxFlag(true);
}

// An element without children keeps the box it has. With children the box is made anew, and it
// stays cleared when none of them is a shape with a box that is not empty.
void CSVGElementShape::UpdateBBox()
{
    if (GetChildCount() == 0)
        return;
    m_bbox.Clear();
    bool first = true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (CSVGElement* child : GetChildren()) {
        CSVGElementShape* shape = asShape(child);
        if (!shape)
            continue;
        // GetBBox builds the child's path and includes its stroke, so the union covers strokes
        // too.
        const CSVGRect childBox = shape->GetBBox();
        if (childBox.IsEmpty())
            continue;
        // The child's CTM takes its box out of the child's user space, and the inverse of this
        // element's CTM brings it into this one's.
        CSVGMatrix toOwn = GetCTM();
        toOwn.Invert();
        toOwn.Multiply(shape->GetCTM());
        const CSVGRect box = childBox.Transform(toOwn);
        if (first) {
            minX = box.x;
            minY = box.y;
            maxX = box.x + box.width;
            maxY = box.y + box.height;
            first = false;
        } else {
            minX = std::min(minX, box.x);
            minY = std::min(minY, box.y);
            maxX = std::max(maxX, box.x + box.width);
            maxY = std::max(maxY, box.y + box.height);
        }
    }
    if (!first)
        m_bbox = CSVGRect(minX, minY, maxX - minX, maxY - minY);
}

// The reference is to a member, so a later build or change of that path shows through it; copy the
// path to keep it.
const QPainterPath& CSVGElementShape::GetPainterPath()
{
    // Most shapes never get a distorted or a curved outline.
    if (!holdsNoData(m_distortPath) && !m_distortPath.isEmpty())
        return m_distortPath;
    if (!holdsNoData(m_curvedPath) && !m_curvedPath.isEmpty())
        return m_curvedPath;
    if (GetType() != SVG_ELEM_TEXT)
        BuildPath();
    return m_outlinePath;
}

void CSVGElementShape::SetCurvedPath(const QPainterPath& path)
{
    // The note goes even when the path is equal and not stored again.
    m_bBoxIsOutlineBox = false;
    if (path != m_curvedPath)
        m_curvedPath = path;
}

void CSVGElementShape::TransformPaths(const QTransform& transform)
{
    // The outline may not exist until it is settled, so this comes before the emptiness test. It
    // is marked stale because it no longer follows from the geometry.
    SettleOutline();
    SetOutlineStale(true);
    m_bBoxIsOutlineBox = false;
    if (!m_outlinePath.isEmpty())
        mapInPlace(m_outlinePath, transform);
    if (!m_distortPath.isEmpty())
        mapInPlace(m_distortPath, transform);
}

void CSVGElementShape::NoteBoxIsOutlineBox()
{
    // Only a path's outline is built where its own code clears the note.
    const QPainterPath& outline = GetPainterPath();
    m_bBoxIsOutlineBox = GetType() == SVG_ELEM_PATH && !outline.isEmpty() && m_fRotateAngle == 0.0f;
}

std::optional<QRectF> CSVGElementShape::NotedOutlineBox()
{
    // The angle is tested again here because SetRotateAngle leaves the note standing.
    if (!m_bBoxIsOutlineBox || m_fRotateAngle != 0.0f)
        return std::nullopt;
    // Built first: a build of the outline drops the note.
    GetPainterPath();
    if (!m_bBoxIsOutlineBox)
        return std::nullopt;
    return m_rcBound;
}

// QTransform applies the step added last first, so a point is moved to the centre's origin, turned
// and moved back. With centre (10, 10) and 90 degrees, (20, 10) becomes (10, 0), then (0, 10),
// then (10, 20).
QTransform CSVGElementShape::RotationTransform(float angle) const
{
    QTransform rotation;
    rotation.translate(m_ptRotateCenter.x(), m_ptRotateCenter.y());
    rotation.rotate(angle);
    rotation.translate(-m_ptRotateCenter.x(), -m_ptRotateCenter.y());
    return rotation;
}

// The result is the upright rectangle around the turned one: 10 x 10 turned by 45 degrees gives
// about 14.14 x 14.14.
QRectF CSVGElementShape::GetRotatedBoundRect() const
{
    return RotationTransform(m_fRotateAngle).mapRect(m_rcBound);
}

CSVGRect CSVGElementShape::GetRotatedBox() const
{
    const QRectF rect = GetRotatedBoundRect();
    return CSVGRect(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()));
}

// The base BuildPath does not touch m_bbox, so unless an override does, this is the box of the
// last UpdateBBox or scaling. A width of 10 with stroke 2 gives 14.
CSVGRect CSVGElementShape::GetBBox()
{
    BuildPath();
    const float width = StrokeWidth();
    return m_bbox.Inflate(width, width);
}

// This suits a shape whose SetAttribute writes only itself. One that passes attributes on to shape
// children must override it, or the walk in AddTranslateTransform would write those children
// twice.
void CSVGElementShape::SetAttributeBesideShapeChildren(const std::wstring& name, const std::wstring& value,
                                                       bool notify)
{
    SetAttribute(name, value, notify);
}

void CSVGElementShape::AddTranslateTransform(const QTransform& transform, MatrixText* own)
{
    // The lines of a text mostly move as the text does: the text of the
    // numbers met just before serves again (compared bit by bit, so that
    // -0 and NaN are written as they would be).
    float lastNumbers[6] = {};
    std::wstring lastText;
    bool known = false;
    visitShapes(this, [&](CSVGElementShape* shape) {
        MoveTransforms& moves = shape->MovesForChange();
        // The new move is applied after the earlier ones: a shift by (5, 0) followed by (3, 2)
        // gives (8, 2).
        moves.translate = moves.translate * transform;
        const CSVGMatrix matrix = g_svgUtil.QTransformToMatrix(moves.translate);
        const float numbers[6] = {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f};
        // Without known, a first matrix of all zeros would match the initial numbers and be
        // written as an empty text.
        if (!known || std::memcmp(numbers, lastNumbers, sizeof numbers) != 0) {
            lastText = matrix.ToString();
            std::memcpy(lastNumbers, numbers, sizeof numbers);
            known = true;
        }
        if (own && shape == this) {
            std::memcpy(own->numbers, numbers, sizeof numbers);
            own->text = lastText;
        }
        // The shape children are written by this walk, not passed on to.
        shape->SetAttributeBesideShapeChildren(L"translate-transform", lastText, true);
        moves.total = moves.total * transform;
    });
}

void CSVGElementShape::SetTotalTransform(const QTransform& transform)
{
    visitShapes(this, [&transform](CSVGElementShape* shape) { shape->MovesForChange().total = transform; });
}

// Only the stored transform is replaced; the "translate-transform" attribute is not written here.
void CSVGElementShape::SetTranslateTransform(const QTransform& transform)
{
    visitShapes(this, [&transform](CSVGElementShape* shape) { shape->MovesForChange().translate = transform; });
}

CSVGMatrix CSVGElementShape::GetTotalMatrix() const
{
    return g_svgUtil.QTransformToMatrix(GetTotalTransform());
}

std::wstring CSVGElementShape::GetStyleValueByName(const std::wstring& name)
{
    return GetComputedStyleValue(g_svgUtil.GetAttributeId(name));
}

void CSVGElementShape::SetInSelectionRecursive(bool inSelection)
{
    visitShapes(this, [inSelection](CSVGElementShape* shape) { shape->m_bInSelection = inSelection; });
}

bool CSVGElementShape::SetNumberMember(const std::wstring& name, const std::wstring& value, bool notify,
                                       std::initializer_list<std::pair<const wchar_t*, float*>> members)
{
    float* member = svgshape::FindMember(name, members);
    if (!member)
        return false;
    *member = g_svgUtil.StrToNumber(value);
    // The outline is stale even without notify, so one that is already live is rebuilt at its next
    // BuildPath; one that is not live waits until the flag is raised.
    SetOutlineStale(true);
    if (notify)
        InvalidatePath();
    return true;
}

float CSVGElementShape::StrokeWidth()
{
    const std::wstring text = GetComputedStyleValue(SVG_ATTR_STROKE_WIDTH);
    return text.empty() ? 0.0f : g_svgUtil.StrToNumber(text);
}

CSVGPoint CSVGElementShape::LocalPoint(float x, int y) const
{
    CSVGMatrix inverse = GetCTM();
    inverse.Invert();
    return CSVGPoint(x, float(y)).Transform(inverse);
}

bool CSVGElementShape::HitsEllipse(float x, int y, float cx, float cy, float rx, float ry)
{
    const CSVGPoint local = LocalPoint(x, y);
    const float stroke = StrokeWidth();
    // The whole stroke width is added to each radius, and the edge counts as a hit: radius 10 with
    // stroke 2 reaches a point 12 away along that axis.
    float a = rx + stroke;
    float b = ry + stroke;
    // A zero radius must not divide by zero.
    if (std::fabs(a) <= 0.0001f)
        a = 0.0001f;
    if (std::fabs(b) <= 0.0001f)
        b = 0.0001f;
    const float dx = cx - local.x, dy = cy - local.y;
    return dx * dx / (a * a) + dy * dy / (b * b) <= 1.0f;
}

// The first corner is repeated at the end to close the ring.
QPolygonF CSVGElementShape::CornerPolygon(const QRectF& rect, const QTransform* rotation)
{
    QPolygonF polygon;
    polygon << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft() << rect.topLeft();
    return rotation ? rotation->map(polygon) : polygon;
}

// On a miss id keeps what the caller had in it.
bool CSVGElementShape::ReportHit(bool hit, std::wstring& id)
{
    if (hit)
        id = GetId();
    return hit;
}

bool CSVGElementShape::BeginScale(int width, int height, float& sx, float& sy)
{
    UpdateBBox();
    // This test comes before any division by the box's sides and before the flag or the outline is
    // touched.
    if (m_bbox.IsEmpty())
        return false;
    // With the flag down, a BuildPath that tests it, as the rect's does, leaves the scaled outline
    // alone instead of remaking it from the unscaled geometry.
    SetAuxFlag(false);
    // The small addition puts the factor just above the exact ratio: width 100 for a box of 50
    // gives about 2.00001.
    sx = float(double(width) / m_bbox.width + 0.00001);
    sy = float(double(height) / m_bbox.height + 0.00001);
    m_bBoxIsOutlineBox = false;
    m_outlinePath = QPainterPath();
    return true;
}

// The corner is scaled along with the size, so the box also moves relative to the origin: x 10,
// width 20 at factor 2 becomes x 20, width 40.
void CSVGElementShape::ScaleBBox(float sx, float sy)
{
    m_bbox.x *= sx;
    m_bbox.width *= sx;
    m_bbox.y *= sy;
    m_bbox.height *= sy;
}

// Looks at direct children only and passes over those that are not shapes, so an element whose
// children include no shape answers true, while one without children answers false.
bool CSVGElement::AreShapeChildrenSelected() const
{
    if (m_children.empty())
        return false;
    for (CSVGElement* child : m_children) {
        const CSVGElementShape* shape = asShape(child);
        if (shape && !shape->IsInSelection())
            return false;
    }
    return true;
}
