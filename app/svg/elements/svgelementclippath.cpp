/*
 * Joins the outlines of the direct shape children into one path, each moved by its own transform,
 * and then applies the clip path's transform to the whole. The type reports itself as neither
 * shape nor group, but as styleable.
 */
#include "svgelementclippath.h"

#include "svgutil.h"
#include <QTransform>

CSVGElementClipPath::CSVGElementClipPath(CSVGDocument* document)
    : CSVGElementShape(document, L"clipPath", SVG_ELEM_CLIP_PATH)
{
}

CSVGElementClipPath::~CSVGElementClipPath() = default;

// This also makes BuildPath pass over a clip path nested directly in another, as it takes only
// children that report being shapes.
bool CSVGElementClipPath::IsShape() const
{
    return false;
}

bool CSVGElementClipPath::IsGroup() const
{
    return false;
}

bool CSVGElementClipPath::IsStyleable() const
{
    return true;
}

void CSVGElementClipPath::BuildPath()
{
    // Later changes to the children or transforms do not reach the outline, because nothing here
    // resets the flag.
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    m_outlinePath = QPainterPath();
    for (CSVGElement* child : GetChildren()) {
        if (!child || !child->IsShape())
            continue;
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(child)) {
            // The child's outline must be up to date before it is read below.
            shape->BuildPath();
            const QTransform moved = g_svgUtil.MatrixToQTransform(shape->GetTransformMatrix());
            m_outlinePath.addPath(moved.isIdentity() ? shape->OutlinePath() : moved.map(shape->OutlinePath()));
        }
    }
    // The content's transforms, then the clip path's own.
    const QTransform own = g_svgUtil.MatrixToQTransform(GetTransformMatrix());
    // The order matters: with a child moved by 10 and an own scale of 2, x = 1 becomes 11 and then
    // 22.
    if (!own.isIdentity())
        m_outlinePath = own.map(m_outlinePath);
    CSVGElementShape::BuildPath();
}
