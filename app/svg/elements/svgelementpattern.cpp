#include "svgelementpattern.h"

#include "svgelementgradient.h"
#include "svgelementshape.h"
#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

CSVGElementPattern::CSVGElementPattern(CSVGDocument* document)
    : CSVGElementStyleable(document, L"pattern", SVG_ELEM_PATTERN)
{
}

CSVGElementPattern::~CSVGElementPattern() = default;

void CSVGElementPattern::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyle(*this, SetPatternAttribute(name, value, notify), name, value, notify);
}

bool CSVGElementPattern::SetPatternAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = svgshape::FindMember<float>(
        name, {{L"x", &m_x}, {L"y", &m_y}, {L"width", &m_width}, {L"height", &m_height}});
    if (member)
        *member = g_svgUtil.StrToNumber(value);
    else if (name == L"patternContentUnits")
        m_strContentUnits = value;
    else
        return false;
    if (notify)
        SetAuxFlag(true);
    return true;
}

QBrush CSVGElementPattern::CreateBrush(const CSVGRect& box)
{
    // A tile whose content is filled with this same pattern (directly or
    // through other patterns) gets no brush inside: no endless recursion.
    static thread_local std::vector<const CSVGElementPattern*> building;
    if (std::find(building.begin(), building.end(), this) != building.end())
        return QBrush();
    building.push_back(this);
    struct Done
    {
        ~Done() { building.pop_back(); }
    } done;
    const bool boxUnits = m_strContentUnits == L"objectBoundingBox";
    const int tileWidth = boxUnits ? int(m_width * box.width) : int(m_width);
    const int tileHeight = boxUnits ? int(m_height * box.height) : int(m_height);
    QImage tile;
    if (tileWidth > 0 && tileHeight > 0) {
        tile = QImage(tileWidth, tileHeight, QImage::Format_ARGB32);
        tile.fill(0);
    }
    if (!tile.isNull()) {
        QPainter painter(&tile);
        painter.setPen(Qt::NoPen);
        for (CSVGElement* child : GetChildren()) {
            if (!child || !child->IsShape())
                continue;
            auto* shape = dynamic_cast<CSVGElementShape*>(child);
            if (!shape)
                continue;
            if (boxUnits) {
                shape->InvalidatePath();
                shape->ScaleToSize(tileWidth, tileHeight);
            }
            // Painted in the child's own user space.
            CSVGMatrix view = shape->GetCTM();
            view.Invert();
            shape->Draw(&painter, &view);
        }
    }
    QBrush brush(tile);
    brush.setStyle(Qt::TexturePattern);
    brush.setTransform(QTransform::fromTranslate(double(box.x), double(box.y)));
    return brush;
}

bool CSVGElementPattern::WriteXml(std::wstring& out, int depth)
{
    if (!CSVGElementGradient::IsReferenced(this))
        return false;
    return CSVGElementStyleable::WriteXml(out, depth);
}

bool CSVGElementPattern::WriteXmlOpen(std::wstring& out, int depth)
{
    if (!CSVGElementGradient::IsReferenced(this))
        return false;
    return CSVGElementStyleable::WriteXmlOpen(out, depth);
}
