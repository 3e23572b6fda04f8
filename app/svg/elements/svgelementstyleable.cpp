#include "svgelementstyleable.h"

#include "common.h"
#include "svgdocument.h"
#include "svglimits.h"
#include "svgutil.h"
#include <algorithm>
#include <cstring>
#include <map>

namespace {

// Every style computation asks this of its parent chain, where a dynamic
// cast cost more than the computation's own lookups.
CSVGElementStyleable* asStyleable(CSVGElement* element)
{
    return element && element->IsStyleable() ? static_cast<CSVGElementStyleable*>(element) : nullptr;
}

float number(const std::wstring& text)
{
    return g_svgUtil.StrToNumber(text);
}

// A value of a style map without copying it; empty when the map has none.
inline const std::wstring& valueOf(const CSVGAttributeList& map, int id)
{
    static const std::wstring none;
    const std::wstring* value = map.find(id);
    return value ? *value : none;
}

// A value of a style map as its shared text; empty when the map has none.
inline const CSVGSharedText& sharedValueOf(const CSVGAttributeList& map, int id)
{
    static const CSVGSharedText none;
    const CSVGSharedText* value = map.findShared(id);
    return value ? *value : none;
}

// name:value items; the first non-empty value of a name wins.
void parseStyle(CSVGAttributeList& map, const std::wstring& text)
{
    // A copy: text may be one of the map's own values.
    const std::wstring s = text;
    const size_t n = s.size();
    size_t pos = 0;
    while (pos < n) {
        while (pos < n && g_svgUtil.IsSpace(s[pos]))
            ++pos;
        if (pos >= n)
            break;
        size_t end = s.find(L':', pos);
        if (end == std::wstring::npos)
            end = n;
        std::wstring name = s.substr(pos, std::min<size_t>(end - pos, 32));
        pos = end;
        while (pos < n && (s[pos] == L':' || g_svgUtil.IsSpace(s[pos])))
            ++pos;
        end = s.find(L';', pos);
        if (end == std::wstring::npos)
            end = n;
        const std::wstring value = s.substr(pos, end - pos);
        pos = end;
        // Names the program has never met are kept only while the shared
        // table of names has room, as the reader does for attributes.
        if (!name.empty() && g_svgUtil.CanRegisterAttribute(name, kMaxSvgAttributeNames)) {
            const int id = g_svgUtil.GetAttributeId(name);
            if (sharedValueOf(map, id).empty())
                map.set(id, value);
        }
        while (pos < n && s[pos] == L';')
            ++pos;
    }
}

// FormatNumber(StrToNumber(text)), kept for the text met last on this
// thread: shapes of one style rewrite the same text.
const std::wstring& numberRewritten(const CSVGSharedText& text)
{
    static thread_local CSVGSharedText lastText;
    static thread_local std::wstring lastRewrite;
    static thread_local bool rewritten = false;
    if (!rewritten || !(lastText == text)) {
        lastRewrite = g_svgUtil.FormatNumber(number(text));
        lastText = text;
        rewritten = true;
    }
    return lastRewrite;
}

int clampAlpha(double alpha)
{
    return std::clamp(int(alpha), 0, 255);
}

} // namespace

CSVGElementStyleable::CSVGElementStyleable(CSVGDocument* document, const std::wstring& tag, short type)
    : CSVGElement(document, tag, type)
{
}

CSVGElementStyleable::~CSVGElementStyleable() = default;

CSVGElement* CSVGElementStyleable::Clone(bool deep)
{
    CSVGElement* copy = CSVGElement::Clone(deep);
    if (CSVGElementStyleable* styled = asStyleable(copy)) {
        styled->SettlePaint();
        styled->m_specifiedStyle = m_specifiedStyle;
        styled->m_computedStyle = m_computedStyle;
    }
    return copy;
}

bool CSVGElementStyleable::IsStyleable() const
{
    return true;
}

bool CSVGElementStyleable::SetStyleProperty(const std::wstring& name, const std::wstring& value, bool notify)
{
    return StoreStyleProperty(g_svgUtil.GetAttributeId(name), value, notify);
}

template <typename Text>
bool CSVGElementStyleable::SpecifiesAlready(int id, const Text& value) const
{
    // A clean style was computed from the specified one as it stands; an
    // equal text written over it changes nothing the style is made from.
    if (m_bStyleDirty)
        return false;
    const CSVGSharedText* held = m_specifiedStyle.findShared(id);
    return held && !held->empty() && *held == value;
}

bool CSVGElementStyleable::StoreStyleProperty(int id, const std::wstring& value, bool notify)
{
    if (!g_svgUtil.IsStyleAttribute(id))
        return false;
    const bool same = SpecifiesAlready(id, value);
    m_specifiedStyle.set(id, value);
    if (notify && !same)
        InvalidateStyle(true);
    // The attribute shares the style's text.
    StoreAttribute(id, *m_specifiedStyle.findShared(id), notify);
    return true;
}

bool CSVGElementStyleable::StoreStyleProperty(int id, const CSVGSharedText& value, bool notify)
{
    if (!g_svgUtil.IsStyleAttribute(id))
        return false;
    const bool same = SpecifiesAlready(id, value);
    m_specifiedStyle.set(id, value);
    if (notify && !same)
        InvalidateStyle(true);
    StoreAttribute(id, value, notify);
    return true;
}

void CSVGElementStyleable::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    SetStyledAttributeById(g_svgUtil.GetAttributeId(name), value, notify);
}

void CSVGElementStyleable::SetStyledAttributeById(int id, const std::wstring& value, bool notify)
{
    if (!StoreStyleProperty(id, value, notify)) {
        StoreAttribute(id, value, notify);
        return;
    }
    if (notify && !sharedValueOf(m_specifiedStyle, SVG_ATTR_STYLE).empty())
        KeepStyleTextInStep(id, value, notify);
}

void CSVGElementStyleable::SetStyledAttributeById(int id, const CSVGSharedText& value, bool notify)
{
    if (!StoreStyleProperty(id, value, notify)) {
        StoreAttribute(id, value, notify);
        return;
    }
    // The wide text only when a style text is to be kept in step.
    if (notify && !sharedValueOf(m_specifiedStyle, SVG_ATTR_STYLE).empty())
        KeepStyleTextInStep(id, value.ToWString(), notify);
}

void CSVGElementStyleable::SetStyledAttributesById(const std::vector<std::pair<int, const CSVGSharedText*>>& values)
{
    static const CSVGSharedText none;
    bool styled = false;
    for (const auto& [id, value] : values) {
        if (g_svgUtil.IsStyleAttribute(id)) {
            m_specifiedStyle.set(id, value ? *value : none);
            styled = true;
        }
    }
    if (styled)
        InvalidateStyle(true);
    // Without a style text there is none to keep in step.
    StoreAttributes(values, true);
}

void CSVGElementStyleable::KeepStyleTextInStep(int id, const std::wstring& value, bool notify)
{
    // Keep a style text that mentions the property in step with it.
    const std::wstring& styleText = valueOf(m_specifiedStyle, SVG_ATTR_STYLE);
    if (notify && !styleText.empty()) {
        CSVGAttributeList fresh;
        ParseStyleText(fresh, styleText);
        if (!sharedValueOf(fresh, id).empty()) {
            fresh.set(id, value);
            const std::wstring rebuilt = BuildStyleText(fresh);
            m_specifiedStyle.set(SVG_ATTR_STYLE, rebuilt);
            CSVGElement::SetAttribute(L"style", rebuilt, notify);
            return;
        }
    }
    // StoreStyleProperty stored the property already, with its notice.
}

std::wstring CSVGElementStyleable::GetAttribute(const std::wstring& name) const
{
    const int id = g_svgUtil.GetAttributeId(name);
    if (!m_specifiedStyle.empty() && g_svgUtil.IsStyleAttribute(id))
        return valueOf(m_specifiedStyle, id);
    return AttributeById(id);
}

const std::wstring& CSVGElementStyleable::AttributeValueRef(int id) const
{
    if (!m_specifiedStyle.empty() && g_svgUtil.IsStyleAttribute(id))
        return valueOf(m_specifiedStyle, id);
    return AttributeRef(id);
}

const CSVGSharedText* CSVGElementStyleable::SharedAttributeValue(int id) const
{
    if (!m_specifiedStyle.empty() && g_svgUtil.IsStyleAttribute(id))
        return m_specifiedStyle.findShared(id);
    return AttributeMap().findShared(id);
}

void CSVGElementStyleable::CollectAttributeNameIds(std::vector<int>& ids) const
{
    CSVGElement::CollectAttributeNameIds(ids);
    for (const auto& entry : m_specifiedStyle)
        ids.push_back(entry.first);
    ids.insert(ids.end(), {SVG_ATTR_FILL_OPACITY, SVG_ATTR_FILL, SVG_ATTR_STROKE_OPACITY, SVG_ATTR_STROKE});
}

void CSVGElementStyleable::InvalidateStyle(bool dirty)
{
    m_bStyleDirty = dirty;
    if (!dirty)
        return;
    std::vector<CSVGElement*> pending(GetChildren().begin(), GetChildren().end());
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element || !element->IsShape())
            continue;
        CSVGElementStyleable* styled = asStyleable(element);
        if (!styled || styled->m_bStyleDirty)
            continue;
        styled->m_bStyleDirty = true;
        pending.insert(pending.end(), element->GetChildren().begin(), element->GetChildren().end());
    }
}

void CSVGElementStyleable::RefreshParentStyle()
{
    // The whole dirty chain is collected first, so a deep tree is computed
    // from the top down without recursion.
    std::vector<CSVGElementStyleable*> chain;
    for (CSVGElement* up = GetParent(); up && up->IsShape(); up = up->GetParent()) {
        CSVGElementStyleable* styled = asStyleable(up);
        if (!styled || !styled->m_bStyleDirty)
            break;
        chain.push_back(styled);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->m_bStyleDirty)
            (*it)->ComputeStyle(nullptr);
    }
}

void CSVGElementStyleable::ComputeStyle(CSVGElementStyleable* parentSource)
{
    m_bStyleDirty = false;
    RefreshParentStyle();

    // Style texts are copied: applying them changes the map they are read from.
    if (const std::wstring& style = valueOf(m_specifiedStyle, SVG_ATTR_STYLE); !style.empty())
        ApplyStyleText(std::wstring(style));
    if (const std::wstring& classes = valueOf(m_specifiedStyle, SVG_ATTR_CLASS); !classes.empty())
        ApplyClassRules(std::wstring(classes));
    CSVGElementStyleable* source = parentSource ? parentSource : asStyleable(GetParent());
    if (!m_specifiedStyle.empty()) {
        // Room for the inherited values and the defaults below that may be
        // missing: the list is then made once instead of growing by doubling.
        size_t room = m_specifiedStyle.size();
        if (source && source != this) {
            for (const auto& entry : source->m_computedStyle)
                room += m_specifiedStyle.findShared(entry.first) ? 0 : 1;
        }
        for (const int id : {SVG_ATTR_FILL, SVG_ATTR_FILL_OPACITY, SVG_ATTR_STROKE_OPACITY})
            room += m_specifiedStyle.findShared(id) ? 0 : 1;
        m_computedStyle = m_specifiedStyle;
        // Where the specified list's array has the room, the computed list
        // keeps it and the specified one takes a copy of its own size: one
        // array made either way, and no room left unused in the one that
        // is rarely written.
        if (room <= m_specifiedStyle.capacity())
            m_specifiedStyle.reserve(m_specifiedStyle.size());
        m_computedStyle.reserve(room);
    }

    CSVGAttributeList& s = m_computedStyle;
    const CSVGAttributeList* inheritedStyle = source && source != this ? &source->GetComputedStyle() : nullptr;
    if (inheritedStyle && !inheritedStyle->empty() && !s.empty()) {
        // The source's style is computed now and stays as it is in this walk.
        // Each id is looked up once: the display and visibility of this
        // element give way to the inherited ones unless they hide it.
        for (const auto& [id, inherited] : *inheritedStyle) {
            const CSVGSharedText& own = sharedValueOf(s, id);
            bool take = own.empty();
            if ((id == SVG_ATTR_DISPLAY && !own.Equals("none", 4)) || (id == SVG_ATTR_VISIBILITY && !own.Equals("hidden", 6))) {
                take = true;
                if (inherited.empty())
                    s.set(id, L"");
            }
            if (take && !inherited.empty())
                s.set(id, inherited);
        }
    }

    if (!s.empty()) {
        const bool noFill = sharedValueOf(s, SVG_ATTR_FILL).empty();
        bool noFillOpacity = sharedValueOf(s, SVG_ATTR_FILL_OPACITY).empty();
        if (noFill && noFillOpacity) {
            s.set(SVG_ATTR_FILL, L"#000000");
            s.set(SVG_ATTR_FILL_OPACITY, L"1");
            noFillOpacity = false;
        }
        const bool fillIsNone = sharedValueOf(s, SVG_ATTR_FILL).Equals("none", 4);
        if (fillIsNone && GetChildCount() == 0)
            s.set(SVG_ATTR_FILL_OPACITY, L"0");
        else if (!sharedValueOf(s, SVG_ATTR_FILL).empty() && noFillOpacity)
            s.set(SVG_ATTR_FILL_OPACITY, L"1");
        const CSVGSharedText& stroke = sharedValueOf(s, SVG_ATTR_STROKE);
        if (!stroke.empty() && !stroke.Equals("none", 4) && sharedValueOf(s, SVG_ATTR_STROKE_OPACITY).empty())
            s.set(SVG_ATTR_STROKE_OPACITY, L"1");
        const std::wstring opacity = valueOf(s, SVG_ATTR_OPACITY);
        if (!opacity.empty()) {
            const float cap = number(opacity);
            if (number(valueOf(s, SVG_ATTR_FILL_OPACITY)) > cap)
                s.set(SVG_ATTR_FILL_OPACITY, opacity);
            if (number(valueOf(s, SVG_ATTR_STROKE_OPACITY)) > cap)
                s.set(SVG_ATTR_STROKE_OPACITY, opacity);
        }
        const std::wstring& strokeWidth = valueOf(s, SVG_ATTR_STROKE_WIDTH);
        if (!strokeWidth.empty()) {
            const float width = number(strokeWidth);
            if (width > 0.001f && width < 1.0f)
                s.set(SVG_ATTR_STROKE_OPACITY, numberRewritten(sharedValueOf(s, SVG_ATTR_STROKE_OPACITY)));
        }
    }
    m_bPaintPending = true;
}

void CSVGElementStyleable::SettlePaint()
{
    if (!m_bPaintPending)
        return;
    m_bPaintPending = false;
    UpdateBrush();
    UpdatePen();
}

const CSVGAttributeList& CSVGElementStyleable::GetComputedStyle()
{
    if (m_bStyleDirty)
        ComputeStyle(nullptr);
    return m_computedStyle;
}

const CSVGAttributeList& CSVGElementStyleable::GetSpecifiedStyle()
{
    if (m_bStyleDirty)
        ComputeStyle(nullptr);
    return m_specifiedStyle;
}

std::wstring CSVGElementStyleable::GetComputedStyleValue(int id)
{
    if (m_bStyleDirty)
        ComputeStyle(nullptr);
    return m_computedStyle.value(id);
}

const std::wstring& CSVGElementStyleable::ComputedStyleRef(int id)
{
    static const std::wstring none;
    if (m_bStyleDirty)
        ComputeStyle(nullptr);
    const std::wstring* value = m_computedStyle.find(id);
    return value ? *value : none;
}

template <typename Text>
bool CSVGElementStyleable::HoldsStylePropertyOf(int id, const Text& value) const
{
    if (value.empty() || !g_svgUtil.IsStyleAttribute(id) || !sharedValueOf(m_specifiedStyle, SVG_ATTR_STYLE).empty())
        return false;
    // Texts that are one object compare without reading their characters.
    const CSVGSharedText& own = sharedValueOf(m_specifiedStyle, id);
    if (own != value)
        return false;
    // The attribute mostly shares the property's text, just compared.
    const CSVGSharedText* stored = AttributeMap().findShared(id);
    return stored && (stored->SharesWith(own) || *stored == own);
}

bool CSVGElementStyleable::HoldsStyleProperty(int id, const std::wstring& value) const
{
    return HoldsStylePropertyOf(id, value);
}

bool CSVGElementStyleable::HoldsStyleProperty(int id, const CSVGSharedText& value) const
{
    return HoldsStylePropertyOf(id, value);
}

const QBrush& CSVGElementStyleable::GetFillBrush()
{
    if (m_bStyleDirty)
        ComputeStyle(nullptr);
    SettlePaint();
    return m_fillBrush;
}

const QPen& CSVGElementStyleable::GetStrokePen()
{
    if (m_bStyleDirty)
        ComputeStyle(nullptr);
    SettlePaint();
    return m_strokePen;
}

void CSVGElementStyleable::ApplyStyleText(const std::wstring& text)
{
    ParseStyleText(m_specifiedStyle, text);
}

void CSVGElementStyleable::ParseStyleText(CSVGAttributeList& map, const std::wstring& text)
{
    parseStyle(map, text);
}

std::wstring CSVGElementStyleable::BuildStyleText(const CSVGAttributeList& map)
{
    std::wstring text;
    for (const auto& [id, value] : map) {
        text += g_svgUtil.GetAttributeName(id);
        text += L':';
        text += value;
        text += L';';
    }
    return text;
}

void CSVGElementStyleable::ApplyClassRules(const std::wstring& classText)
{
    CSVGDocument* document = GetDocument();
    if (!document)
        return;
    NoteTreeEdit();
    Common* common = Common::Instance(nullptr);
    std::wstring text = common->StrReplace(classText, L" ", L",");
    text = common->StrReplace(text, L";", L",");
    for (const std::wstring& token : g_svgUtil.Split(text, L",")) {
        std::map<std::wstring, std::wstring> properties;
        if (!document->CopyCssRuleProperties(this, token, properties))
            continue;
        for (const auto& property : properties) {
            if (!g_svgUtil.CanRegisterAttribute(property.first, kMaxSvgAttributeNames))
                continue;
            const int id = g_svgUtil.GetAttributeId(property.first);
            if (sharedValueOf(m_specifiedStyle, id).empty())
                m_specifiedStyle.set(id, property.second);
        }
    }
}

namespace {

// paint, or the equal one made last on this thread: shapes of one style then
// hold one pen or brush instead of one each.
template <typename Paint>
Paint sharedPaint(Paint paint)
{
    static thread_local Paint last;
    if (!(paint == last))
        last = std::move(paint);
    return last;
}

// Whether the text starts with "url(#", read without a wide form.
bool startsWithUrl(const CSVGSharedText& text)
{
    static constexpr char kUrl[] = "url(#";
    constexpr size_t kLength = sizeof kUrl - 1;
    if (const char* ascii = text.AsciiChars())
        return text.size() >= kLength && std::memcmp(ascii, kUrl, kLength) == 0;
    return text.str().compare(0, kLength, L"url(#") == 0;
}

// The style values a pen is made of, and a pen made of them on this
// thread: shapes of one style then parse none of them again, and hold one
// pen. The texts are held, so equal ones compare by their shared text at
// once.
struct PenMade
{
    CSVGSharedText stroke, opacity, width, dashArray, dashOffset;
    QPen pen;
    bool made = false;
};
// The pens made last on a thread, of as many styles: shapes of a few
// styles that take turns share their pens too. The oldest gives way.
struct PensMade
{
    static constexpr size_t kKept = 8;
    PenMade kept[kKept];
    size_t next = 0;
};

// The fill opacity read last on this thread, as a number.
struct OpacityRead
{
    CSVGSharedText text;
    float opacity = 0.0f;
    bool read = false;
};

} // namespace

void CSVGElementStyleable::UpdateBrush()
{
    m_bFillSolid = false;
    const CSVGSharedText& fillText = sharedValueOf(m_computedStyle, SVG_ATTR_FILL);
    if (startsWithUrl(fillText))
        return;
    static thread_local OpacityRead last;
    const CSVGSharedText& opacityText = sharedValueOf(m_computedStyle, SVG_ATTR_FILL_OPACITY);
    if (!last.read || !(last.text == opacityText)) {
        last.opacity = number(opacityText);
        last.text = opacityText;
        last.read = true;
    }
    const float opacity = last.opacity;
    if (opacity <= 0.01f) {
        static const QBrush none(Qt::NoBrush);
        m_fillBrush = none;
    } else {
        // Read through a wide text of this thread's: a fill held one byte a
        // character keeps no wide form of its own.
        static thread_local std::wstring wideFill;
        const uint32_t color = g_svgUtil.ParseColor(fillText.WideIn(wideFill));
        const int alpha = clampAlpha(double(color >> 24) * double(opacity));
        const QColor fillColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF), alpha);
        m_fillBrush = sharedPaint(QBrush(fillColor));
    }
    m_bFillSolid = true;
}

void CSVGElementStyleable::UpdatePen()
{
    static thread_local PensMade pens;
    const CSVGSharedText& stroke = sharedValueOf(m_computedStyle, SVG_ATTR_STROKE);
    const CSVGSharedText& strokeOpacity = sharedValueOf(m_computedStyle, SVG_ATTR_STROKE_OPACITY);
    const CSVGSharedText& strokeWidth = sharedValueOf(m_computedStyle, SVG_ATTR_STROKE_WIDTH);
    const CSVGSharedText& dashText = sharedValueOf(m_computedStyle, SVG_ATTR_STROKE_DASHARRAY);
    const CSVGSharedText& dashOffset = sharedValueOf(m_computedStyle, SVG_ATTR_STROKE_DASHOFFSET);
    // The newest first: neighbours mostly share a style.
    for (size_t k = 1; k <= PensMade::kKept; ++k) {
        const PenMade& made = pens.kept[(pens.next + PensMade::kKept - k) % PensMade::kKept];
        if (!made.made)
            break;
        if (made.stroke == stroke && made.opacity == strokeOpacity && made.width == strokeWidth
            && made.dashArray == dashText && made.dashOffset == dashOffset) {
            m_strokePen = made.pen;
            return;
        }
    }
    m_strokePen = MakePen(stroke, strokeOpacity, strokeWidth, dashText, dashOffset);
    PenMade& last = pens.kept[pens.next];
    pens.next = (pens.next + 1) % PensMade::kKept;
    last.stroke = stroke;
    last.opacity = strokeOpacity;
    last.width = strokeWidth;
    last.dashArray = dashText;
    last.dashOffset = dashOffset;
    last.pen = m_strokePen;
    last.made = true;
}

QPen CSVGElementStyleable::MakePen(const std::wstring& stroke, const std::wstring& strokeOpacity,
                                   const std::wstring& strokeWidth, const std::wstring& dashText,
                                   const std::wstring& dashOffset)
{
    std::wstring dashArray = dashText;
    if (dashArray == L"none")
        dashArray.clear();

    const uint32_t packed = g_svgUtil.ParseColor(stroke);
    const QColor color(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF),
                       clampAlpha(double(number(strokeOpacity)) * 255.0));
    const float width = strokeWidth.empty() ? 0.0f : number(strokeWidth);
    if (!strokeWidth.empty() && width < 0.01f)
        return QPen(Qt::NoPen);
    QPen pen(color);
    pen.setWidthF(width);
    if (!dashArray.empty()) {
        QVector<qreal> pattern;
        ParseDashArray(dashArray, width, pattern);
        if (!pattern.isEmpty())
            pen.setDashPattern(pattern);
        if (!dashOffset.empty())
            pen.setDashOffset(number(dashOffset));
    }
    return sharedPaint(std::move(pen));
}

void CSVGElementStyleable::ParseDashArray(const std::wstring& text, float width, QVector<qreal>& out)
{
    out.clear();
    if (text.empty())
        return;
    // in qreal: a saturated length over a hair-thin width would overflow a float
    const qreal unit = width <= 0.01f ? 1.0 : qreal(width);
    for (const std::wstring& token : g_svgUtil.Split(text, L", "))
        out.append(qreal(number(token)) / unit);
}

void CSVGElementStyleable::FlattenOwnStyle()
{
    // The paint stays that of the computation before the flattening.
    SettlePaint();
    NoteTreeEdit();
    const std::wstring styleText = m_specifiedStyle.value(SVG_ATTR_STYLE);
    if (!styleText.empty()) {
        CSVGAttributeList fresh;
        ParseStyleText(fresh, styleText);
        for (const auto& [id, value] : fresh) {
            m_specifiedStyle.set(id, value);
            m_computedStyle.set(id, value);
        }
        m_specifiedStyle.set(SVG_ATTR_STYLE, L"");
    }
    const std::wstring classText = m_specifiedStyle.value(SVG_ATTR_CLASS);
    if (!classText.empty()) {
        std::map<std::wstring, std::wstring> properties;
        if (GetDocument() && GetDocument()->CopyCssRuleProperties(this, classText, properties)) {
            for (const auto& property : properties) {
                const int id = g_svgUtil.GetAttributeId(property.first);
                if (sharedValueOf(m_specifiedStyle, id).empty()) {
                    m_specifiedStyle.set(id, property.second);
                    m_computedStyle.set(id, property.second);
                }
            }
        }
        m_specifiedStyle.set(SVG_ATTR_CLASS, L"");
    }
}

void CSVGElementStyleable::FlattenStyleRecursive()
{
    std::vector<CSVGElementStyleable*> pending{this};
    while (!pending.empty()) {
        CSVGElementStyleable* element = pending.back();
        pending.pop_back();
        element->FlattenOwnStyle();
        const auto& children = element->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it && (*it)->IsShape()) {
                if (CSVGElementStyleable* styled = asStyleable(*it))
                    pending.push_back(styled);
            }
        }
    }
}
