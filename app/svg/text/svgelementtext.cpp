/*
 * Keeps a text element and its lines in step: writes go to the element and on to its children, and
 * reads collect from the children. The SetAttribute variants all end in SetAttributeAndLines,
 * which stores the value on the text before any line gets it. ContentLines flattens direct
 * textcontent children and tspan lines into one list, on which VisibleText, GetContentPaths and
 * TransformChildren work. Distorted and curved glyphs are kept both as single paths and as a
 * union, and GetPainterPath prefers the union to the plain outline.
 */
#include "svgelementtext.h"

// Attributes and text forwarded to the children, the hit test, the SVG-font
// test and the accessors of the glyph data.

#include "svgdocument.h"
#include "svgelementtextcontent.h"
#include "svgelementtspan.h"
#include "svgutil.h"
#include <QPainter>
#include <QPolygonF>
#include <cwchar>
#include <typeinfo>

namespace {

// name == literal, the lengths compared first (attribute names are read
// for every write a text forwards).
template <size_t N>
bool isName(const std::wstring& name, const wchar_t (&literal)[N])
{
    // N counts the literal's closing zero: for "id" N is 3, so only names of two characters are
    // compared.
    return name.size() == N - 1 && std::wmemcmp(name.data(), literal, N - 1) == 0;
}

} // namespace

CSVGElementText::CSVGElementText(CSVGDocument* document)
    : CSVGElementShape(document, L"text", SVG_ELEM_TEXT)
{
    // Inside the constructor this runs the class's own SetAttribute, not an override in a derived
    // class. The size is stored on the text, and SetText hands it to the first child later.
    SetAttribute(L"font-size", L"12pt", false);
}

CSVGElementText::~CSVGElementText() = default;

bool CSVGElementText::SetLayoutAttribute(const std::wstring& name, const std::wstring& value)
{
    if (isName(name, L"x")) {
        m_fOriginX = g_svgUtil.StrToNumber(value);
        // The move offset is set along with the origin, so writing x replaces the horizontal
        // offset held until then. Writing y does the same for the vertical one.
        m_ptMoveOffset.x = m_fOriginX;
        return true;
    }
    if (isName(name, L"y")) {
        m_fOriginY = g_svgUtil.StrToNumber(value);
        m_ptMoveOffset.y = m_fOriginY;
        return true;
    }
    if (isName(name, L"text-curvature")) {
        m_fCurvature = float(g_svgUtil.StrToInt(value));
        return true;
    }
    return false;
}

void CSVGElementText::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // The name's id is looked up once for the text and its lines.
    SetAttributeAndLines(name, g_svgUtil.GetAttributeId(name), value, notify, true);
}

void CSVGElementText::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    SetAttributeAndLines(name, id, value, notify, true);
}

void CSVGElementText::SetAttributeBesideShapeChildren(const std::wstring& name, const std::wstring& value,
                                                      bool notify)
{
    SetAttributeAndLines(name, g_svgUtil.GetAttributeId(name), value, notify, false);
}

void CSVGElementText::SetAttributeAndLines(const std::wstring& name, int id, const std::wstring& value, bool notify,
                                           bool shapeChildren)
{
    // The text and its lines share one copy of the value.
    const CSVGSharedText shared = CSVGSharedText::Of(value);
    // A layout name is also parsed into its member and then stored without the styled route. Every
    // other name is stored through that route.
    if (SetLayoutAttribute(name, value))
        SetAttributeById(id, shared, notify);
    else
        SetStyledAttributeById(id, shared, notify);
    // The id and the name (the text's label, its whole text after an
    // import) stay on the text: a copy on each of thousands of lines would
    // grow with their square.
    if (!isName(name, L"id") && !isName(name, L"name")) {
        for (CSVGElement* child : GetChildren()) {
            if (!child)
                continue;
            // Left to the caller: the children a shape walk reaches.
            if (!shapeChildren && child->IsShape() && dynamic_cast<CSVGElementShape*>(child))
                continue;
            // A line's own SetAttribute is the style layer's.
            if (typeid(*child) == typeid(CSVGElementTextContent))
                static_cast<CSVGElementTextContent*>(child)->SetStyledAttributeById(id, shared, notify);
            else if (typeid(*child) == typeid(CSVGElementTspan))
                static_cast<CSVGElementTspan*>(child)->SetAttributeOfId(name, id, shared, notify);
            else
                child->SetAttribute(name, value, notify);
        }
    }
    // The text itself is invalidated last, when the children visited above already hold the new
    // value.
    if (notify)
        InvalidatePath();
}

void CSVGElementText::SetText(const std::wstring& text, bool notify)
{
    // Notification is held back here, because the children do not have the new text yet. The calls
    // below pass notify on.
    CSVGElement::SetText(text, false);
    if (GetChildCount() == 0) {
        CSVGElement* child = GetDocument() ? GetDocument()->CreateElement(L"textcontent")
                                           : new CSVGElementTextContent(nullptr);
        // Only a document can supply a unique id, so a child made without one gets none here.
        if (GetDocument())
            child->SetAttribute(L"id", GetDocument()->MakeUniqueId(child->GetTagName()), false);
        // Attributes set before the first text reach the new child too, so
        // it lays out in the text's font, size, spacing and anchor.
        const CSVGAttributeMap attributes = GetAttributes();
        // The id is left out because copying it would overwrite the unique one just given to the
        // child. An attribute whose id yields no name is skipped too.
        for (const auto& attribute : attributes) {
            const std::wstring name = g_svgUtil.GetAttributeName(attribute.first);
            if (!name.empty() && name != L"id" && name != L"name")
                child->SetAttribute(name, attribute.second, false);
        }
        // The child joins the tree with its attributes in place and before its text arrives, so
        // SetText finds both.
        AppendChild(child, false, notify);
        child->SetText(text, notify);
        SetChanged(true);
    }
    for (CSVGElement* child : GetChildren()) {
        if (child)
            child->SetText(text, notify);
    }
}

std::wstring CSVGElementText::GetText() const
{
    // A direct textcontent "ab" followed by a tspan line "cd" gives "ab", a carriage return and
    // "cd", five units in all. ContentLines counts its indices by this rule, so a change to the
    // separator has to be made in both.
    std::wstring text;
    for (CSVGElement* child : GetChildren()) {
        if (!child)
            continue;
        if (child->GetType() == SVG_ELEM_TEXTCONTENT) {
            text += child->GetText();
        } else if (child->GetType() == SVG_ELEM_TSPAN) {
            for (CSVGElement* line : child->GetChildren()) {
                if (line && line->GetType() == SVG_ELEM_TEXTCONTENT) {
                    text += L'\r';
                    text += line->GetText();
                }
            }
        }
    }
    return text;
}

std::wstring CSVGElementText::GetExtraText() const
{
    return CSVGElement::GetExtraText();
}

void CSVGElementText::SetExtraText(const std::wstring& text)
{
    CSVGElement::SetExtraText(text);
}

void CSVGElementText::ScaleToSize(int width, int height)
{
    UpdateLayoutTransform(true);
    // Without extent there is nothing to scale from.
    if (m_bbox.width == 0.0f || m_bbox.height == 0.0f)
        return;
    // A box 50 wide scaled to 100 gives sx = 2.00001. Beyond this point only m_bbox changes; the
    // outline stays as the layout left it.
    const double sx = double(width) / double(m_bbox.width) + 0.00001;
    const double sy = double(height) / double(m_bbox.height) + 0.00001;
    m_bbox.x = float(m_bbox.x * sx);
    m_bbox.width = float(m_bbox.width * sx);
    m_bbox.y = float(m_bbox.y * sy);
    m_bbox.height = float(m_bbox.height * sy);
}

bool CSVGElementText::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    // The bound's corners are turned and the point is used as given, with no inverse matrix as in
    // the rectangle's test.
    const QTransform rotation = RotationTransform(m_fRotateAngle);
    QPolygonF corners;
    corners << rotation.map(m_rcBound.topLeft()) << rotation.map(m_rcBound.topRight())
            << rotation.map(m_rcBound.bottomRight()) << rotation.map(m_rcBound.bottomLeft())
            << rotation.map(m_rcBound.topLeft());
    const bool hit = corners.containsPoint(QPointF(x, y), Qt::WindingFill);
    if (hit)
        id = GetId();
    return hit;
}

bool CSVGElementText::UsesSvgFont() const
{
    // A font that the layout cannot use (no units per em) counts as absent,
    // so the outline follows the system-font glyphs the layout made.
    static const int fontId = g_svgUtil.GetAttributeId(L"json-font-id");
    // The font found is dropped again; only whether a usable one exists counts.
    CSVGElementTextContent::SvgFont font;
    return CSVGElementTextContent::FindSvgFont(AttributeOfId(fontId), font);
}

std::wstring CSVGElementText::AttributeOfId(int id) const
{
    // An attribute that is not stored reads as an empty string, so callers cannot tell it from one
    // stored empty.
    const CSVGSharedText* value = SharedAttributeValue(id);
    return value ? value->ToWString() : std::wstring();
}

bool CSVGElementText::HasTspanChild() const
{
    for (CSVGElement* child : GetChildren()) {
        if (child && child->GetType() == SVG_ELEM_TSPAN)
            return true;
    }
    return false;
}

QList<CSVGElementTextContent*> CSVGElementText::ContentChildren() const
{
    // Direct children only; the lines inside tspans are reached through ContentLines.
    QList<CSVGElementTextContent*> contents;
    for (CSVGElement* child : GetChildren()) {
        if (child && child->GetType() == SVG_ELEM_TEXTCONTENT) {
            if (auto* content = dynamic_cast<CSVGElementTextContent*>(child))
                contents.append(content);
        }
    }
    return contents;
}

std::wstring CSVGElementText::VisibleText() const
{
    if (!HasTspanChild())
        return GetText();
    std::wstring text;
    bool first = true;
    for (const ContentLine& line : ContentLines()) {
        // The first line never gets a line feed, even if its tspan has a y. After "ab", a tspan
        // "cd" with its own y gives "ab", a line feed and "cd"; with only a dx it gives "abcd".
        if (!first && line.tspan) {
            const bool ownY = !line.tspan->GetAttribute(L"y").empty();
            const bool lineStep = !line.tspan->GetAttribute(L"x").empty() && !line.tspan->GetAttribute(L"dy").empty();
            if (ownY || lineStep)
                text += L'\n';
        }
        text += line.content->GetText();
        first = false;
    }
    return text;
}

std::vector<CSVGElementText::ContentLine> CSVGElementText::ContentLines() const
{
    std::vector<ContentLine> lines;
    // Counts the units of GetText passed so far. With a direct "abc" and then a tspan line "de",
    // before is 3 after the first, 4 with the carriage return, and "de" gets offset 4. Its first
    // character therefore has index 5, since indices start at 1.
    int before = 0;
    for (CSVGElement* child : GetChildren()) {
        if (!child)
            continue;
        if (child->GetType() == SVG_ELEM_TEXTCONTENT) {
            auto* content = dynamic_cast<CSVGElementTextContent*>(child);
            if (content)
                lines.push_back({content, nullptr, 0});
            // The length is added even when the cast fails, because GetText includes this child's
            // text all the same.
            before += int(content ? content->TextLength() : child->GetText().size());
        } else if (child->GetType() == SVG_ELEM_TSPAN) {
            for (CSVGElement* line : child->GetChildren()) {
                auto* content = line && line->GetType() == SVG_ELEM_TEXTCONTENT
                                    ? dynamic_cast<CSVGElementTextContent*>(line)
                                    : nullptr;
                if (!content)
                    continue;
                ++before;   // the carriage return that starts the line
                lines.push_back({content, child, before});
                before += int(content->TextLength());
            }
        }
    }
    return lines;
}

QList<QPainterPath> CSVGElementText::GetContentPaths() const
{
    QList<QPainterPath> paths;
    for (const ContentLine& line : ContentLines())
        paths += line.content->GetGlyphPathMap().values();
    return paths;
}

void CSVGElementText::TransformChildren(const QTransform& transform)
{
    for (const ContentLine& line : ContentLines())
        line.content->TransformContent(transform);
}

void CSVGElementText::SetDistortPolygons(const QList<QPainterPath>& paths)
{
    m_distortPaths = paths;
    QPainterPath sum;
    // The glyphs are united, not appended, so that overlapping ones form one area. An empty list
    // leaves an empty path, and GetPainterPath then goes on to the curved path or the outline.
    for (const QPainterPath& path : paths)
        sum = sum.united(path);
    m_distortPath = sum;
}

void CSVGElementText::SetCurvePolygons(const QList<QPainterPath>& paths)
{
    m_curvePaths = paths;
    QPainterPath sum;
    for (const QPainterPath& path : paths)
        sum = sum.united(path);
    // An empty list clears the curved path in the same way, which brings the plain outline back
    // unless a distorted path is set.
    SetCurvedPath(sum);
}

void CSVGElementText::DrawEditingText(QPainter* painter)
{
    if (!painter)
        return;
    // The painter's state is saved and restored around the drawing, so the caller's brush
    // survives.
    painter->save();
    const QBrush previous = painter->brush();
    painter->setBrush(GetBrush());
    QPainterPath outline = m_outlinePath;
    // Only the local copy is turned back by the rotation angle, about the same centre;
    // m_outlinePath keeps its position.
    if (m_fRotateAngle != 0.0f)
        outline = RotationTransform(-m_fRotateAngle).map(outline);
    painter->drawPath(outline);
    painter->setBrush(previous);
    painter->restore();
}
