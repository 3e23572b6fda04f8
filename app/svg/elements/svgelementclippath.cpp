#include "svgelementclippath.h"

CSVGElementClipPath::CSVGElementClipPath(CSVGDocument* document)
    : CSVGElementShape(document, L"clipPath", SVG_ELEM_CLIP_PATH)
{
}

CSVGElementClipPath::~CSVGElementClipPath() = default;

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
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    m_outlinePath = QPainterPath();
    for (CSVGElement* child : GetChildren()) {
        if (!child || !child->IsShape())
            continue;
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(child)) {
            shape->BuildPath();
            m_outlinePath.addPath(shape->OutlinePath());
        }
    }
    CSVGElementShape::BuildPath();
}
