/*
 * Paints shape children into an image and hands it out as a texture brush. The size and content
 * units parsed from attributes are read again at each CreateBrush call, so nothing is cached here
 * between calls. Both XML writers first ask whether the pattern is referenced and write nothing
 * when it is not.
 */
#include "svgelementpattern.h"

#include "svgelementgradient.h"
#include "svgelementshape.h"
#include "svglimits.h"
#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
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
    // A null member means the name is none of the four numbers, so the units name is tried before
    // giving up with false.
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
    // Pops on every way out, so the stack holds just the patterns being painted on this thread.
    struct Done
    {
        ~Done() { building.pop_back(); }
    } done;
    const bool boxUnits = m_strContentUnits == L"objectBoundingBox";
    // Fractions are dropped: with box units, 0.25 of a box 43 wide is 10.75 and gives 10.
    const double width = std::trunc(boxUnits ? double(m_width) * box.width : double(m_width));
    const double height = std::trunc(boxUnits ? double(m_height) * box.height : double(m_height));
    // A tile beyond the raster cap is painted at a lower resolution and
    // stretched back by the brush.
    double factor = 1.0;
    QImage tile;
    // NaN fails the comparisons and infinity the finite test, so neither reaches the int casts
    // below.
    if (width >= 1.0 && height >= 1.0 && std::isfinite(width * height)) {
        if (width * height > double(kMaxSvgRasterPixels))
            factor = std::sqrt(double(kMaxSvgRasterPixels) / (width * height));
        const int tileWidth = int(width * factor);
        const int tileHeight = int(height * factor);
        if (tileWidth > 0 && tileHeight > 0) {
            tile = QImage(tileWidth, tileHeight, QImage::Format_ARGB32);
            // A new QImage holds uninitialised pixels; zero makes them transparent.
            if (!tile.isNull())
                tile.fill(0);
        }
    }
    if (!tile.isNull()) {
        QPainter painter(&tile);
        painter.setPen(Qt::NoPen);
        // With box units the children are sized to the tile's pixels, which already include
        // factor; scaling here would apply it twice.
        if (!boxUnits)
            painter.scale(factor, factor);
        for (CSVGElement* child : GetChildren()) {
            if (!child || !child->IsShape())
                continue;
            auto* shape = dynamic_cast<CSVGElementShape*>(child);
            if (!shape)
                continue;
            if (boxUnits) {
                shape->InvalidatePath();
                shape->ScaleToSize(tile.width(), tile.height());
            }
            // Painted in the child's own user space.
            CSVGMatrix view = shape->GetCTM();
            view.Invert();
            shape->Draw(&painter, &view);
        }
    }
    QBrush brush(tile);
    brush.setStyle(Qt::TexturePattern);
    QTransform placement = QTransform::fromScale(1.0 / factor, 1.0 / factor);
    // The translation comes after the scale, so the box offset is not stretched: with factor 0.5
    // and box.x 30, tile pixel 10 lands at 50.
    placement *= QTransform::fromTranslate(double(box.x), double(box.y));
    brush.setTransform(placement);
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
