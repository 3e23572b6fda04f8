/*
 * Collects a gradient's stops into two parallel arrays, packed colours and offsets, and converts
 * them to Qt stops on request. Attribute setters only store text; BuildFromStopElement has to run
 * afterwards to read the stop children, follow the reference and fill the arrays. Entry i of one
 * array belongs to entry i of the other, so every step that moves or adds an entry does it in
 * both. Writing to XML goes ahead only if the document finds the gradient's id among its
 * definitions.
 */
#include "svgelementgradient.h"

#include "svgdocument.h"
#include "svgelementstop.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QColor>
#include <QDebug>
#include <algorithm>

namespace {

void addStopsOf(const CSVGElement* gradient, std::vector<uint32_t>& colors, std::vector<float>& offsets)
{
    for (CSVGElement* child : gradient->GetChildren()) {
        if (!child || child->GetType() != SVG_ELEM_STOP)
            continue;
        auto* stop = dynamic_cast<CSVGElementStop*>(child);
        if (!stop)
            continue;
        const std::wstring opacityText = stop->GetStopOpacity();
        const float opacity = opacityText.empty() ? 1.0f : g_svgUtil.StrToNumber(opacityText);
        // The product is cut, not rounded, and then limited to a byte: opacity 0.5 gives 127.5 and
        // so 127, and an opacity of 2 ends at 255.
        const uint32_t alpha = uint32_t(std::clamp(int(opacity * 255.0f), 0, 255));
        // The mask clears the top byte, so that the alpha can be put there without mixing with
        // bits from the parsed colour.
        const uint32_t rgb = g_svgUtil.ParseColor(stop->GetStopColor()) & 0x00FFFFFFu;
        colors.push_back(rgb | (alpha << 24));
        offsets.push_back(stop->GetOffset());
    }
}

} // namespace

CSVGElementGradient::CSVGElementGradient(CSVGDocument* document, const std::wstring& tag, short type)
    : CSVGElement(document, tag, type)
{
}

CSVGElementGradient::~CSVGElementGradient() = default;

void CSVGElementGradient::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // The result is not needed here: the base class receives every name, whether it was a gradient
    // attribute or not.
    SetGradientAttribute(name, value, notify);
    CSVGElement::SetAttribute(name, value, notify);
}

bool CSVGElementGradient::SetGradientAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    const int id = g_svgUtil.GetAttributeId(name);
    if (id == SVG_ATTR_GRADIENT_UNITS)
        m_strUnits = value;
    else if (id == SVG_ATTR_XLINK_HREF)
        m_strHref = value;
    else if (id == SVG_ATTR_GRADIENT_TRANSFORM)
        m_strTransform = value;
    else
        return false;
    if (notify)
        SetAuxFlag(true);
    return true;
}

CSVGMatrix CSVGElementGradient::GetGradientTransform() const
{
    CSVGMatrix matrix;
    if (!m_strTransform.empty())
        matrix.Parse(m_strTransform);
    return matrix;
}

void CSVGElementGradient::BuildFromStopElement()
{
    std::vector<uint32_t> colors;
    std::vector<float> offsets;
    addStopsOf(this, colors, offsets);
    if (!m_strHref.empty()) {
        qCDebug(lcSvg) << "xlink:href length" << m_strHref.size();
        const CSVGElement* referenced =
            GetDocument() ? GetDocument()->GetElementById(g_svgUtil.GetUrlRefId(m_strHref)) : nullptr;
        // A gradient naming itself would only repeat its own stops.
        if (referenced && referenced != this) {
            // An inherited transform or unit only fills a gap; a value the gradient already has
            // wins.
            if (m_strTransform.empty())
                m_strTransform = referenced->GetAttribute(L"gradientTransform");
            if (m_strUnits.empty())
                m_strUnits = referenced->GetAttribute(L"gradientUnits");
            // Only the direct stop children of the referenced gradient are read and its own
            // reference is not followed, so two gradients naming each other cannot loop.
            addStopsOf(referenced, colors, offsets);
        }
    }
    // One spare slot at each end surrounds the stops, which start at index 1. Without any stop the
    // table is just two opaque white entries, both at offset 0, because SortStops leaves a table
    // of two alone.
    m_stopColors.assign(colors.size() + 2, 0xFFFFFFFFu);
    m_stopOffsets.assign(offsets.size() + 2, 0.0f);
    std::copy(colors.begin(), colors.end(), m_stopColors.begin() + 1);
    std::copy(offsets.begin(), offsets.end(), m_stopOffsets.begin() + 1);
    SortStops();
}

void CSVGElementGradient::SortStops()
{
    const int count = int(m_stopOffsets.size());
    // Bubble sort of the inner entries: equal offsets keep their order.
    for (int pass = 1; pass < count - 1; ++pass) {
        // The end slots stay out of the sort. With three stops the count is 5 and i takes 1 and 2,
        // comparing entries 1 with 2 and 2 with 3.
        for (int i = 1; i < count - 2; ++i) {
            if (m_stopOffsets[size_t(i)] > m_stopOffsets[size_t(i + 1)]) {
                std::swap(m_stopOffsets[size_t(i)], m_stopOffsets[size_t(i + 1)]);
                std::swap(m_stopColors[size_t(i)], m_stopColors[size_t(i + 1)]);
            }
        }
    }
    // This must follow the sort, since the ends copy their sorted neighbours: red at 0.2 and blue
    // at 0.7 become red at 0, red at 0.2, blue at 0.7 and blue at 1.
    if (count >= 3) {
        m_stopOffsets.front() = 0.0f;
        m_stopColors.front() = m_stopColors[1];
        m_stopOffsets.back() = 1.0f;
        m_stopColors.back() = m_stopColors[size_t(count - 2)];
    }
}

QGradientStops CSVGElementGradient::MakeGradientStops(float opacity) const
{
    QGradientStops stops;
    for (size_t i = 0; i < m_stopColors.size(); ++i) {
        const uint32_t packed = m_stopColors[i];
        const int alpha = std::clamp(int(float(packed >> 24) * opacity), 0, 255);
        // Red sits in the lowest byte, unlike in a QRgb, so the channels are unpacked one by one.
        // An alpha of 128 with opacity 0.5 arrives here as 64.
        const QColor color(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF), alpha);
        stops.append(QGradientStop(std::clamp(double(m_stopOffsets[i]), 0.0, 1.0), color));
    }
    return stops;
}

bool CSVGElementGradient::IsReferenced(const CSVGElement* element)
{
    const CSVGDocument* document = element->GetDocument();
    // An element without a document counts as unreferenced and is therefore not written.
    return document && document->FindDefinition(element->GetAttribute(L"id"));
}

bool CSVGElementGradient::WriteXml(std::wstring& out, int depth)
{
    if (!IsReferenced(this))
        return false;
    return CSVGElement::WriteXml(out, depth);
}

bool CSVGElementGradient::WriteXmlOpen(std::wstring& out, int depth)
{
    // Nested in a written tree: an unreferenced definition leaves no trace.
    if (!IsReferenced(this))
        return false;
    return CSVGElement::WriteXmlOpen(out, depth);
}
