/*
 * Maps element and attribute names to numeric ids and back, and answers which attributes matter
 * for style or text. The fixed names come from constant tables whose positions are the ids, loaded
 * into lookup tables by the constructor. Attribute names outside the table can be registered at
 * run time and get the ids that follow the fixed ones. Those runtime names are shared between
 * threads, so they are read under a shared lock and added under an exclusive one, while the fixed
 * names are looked up without a lock.
 */
#include "svgutil.h"

// The name tables, flags and character classes of the one CSVGUtil object.

#include <limits>
#include <mutex>

// Its constructor reads the name tables defined further down. That works because they are constant
// data, ready before any constructor of a global object runs.
CSVGUtil g_svgUtil;

namespace {

// The position of a name is its element code, so "a" has code 12, after twelve names of node
// kinds. Add or move a name only together with its code in the enum.
const wchar_t* const kElementNames[] = {
    L"element_node", L"attribute_node", L"text_node", L"[CDATA[", L"entity_reference_node",
    L"entity_node", L"processing_instruction_node", L"comment_node", L"document_node", L"DOCTYPE",
    L"document_fragment_node", L"notation_node", L"a", L"altglyph", L"altglyphdef",
    L"altglyphitem", L"animate", L"animatecolor", L"animatemotion", L"animatetransform",
    L"circle", L"clipPath", L"color-profile", L"cursor", L"definition-src",
    L"defs", L"desc", L"ellipse", L"feblend", L"fecolormatrix",
    L"fecomponenttransfer", L"fecomposite", L"feconvolvematrix", L"fediffuselighting", L"fedisplacementmap",
    L"fedistantlight", L"feflood", L"fefunca", L"fefuncb", L"fefuncg",
    L"fefuncr", L"fegaussianblur", L"feimage", L"femerge", L"femergenode",
    L"femorphology", L"feoffset", L"fepointlight", L"fespecularlighting", L"fespotlight",
    L"fetile", L"feturbulence", L"filter", L"font", L"font-face",
    L"font-face-format", L"font-face-name", L"font-face-src", L"font-face-uri", L"foreignobject",
    L"g", L"glyph", L"glyphref", L"hkern", L"image",
    L"line", L"linearGradient", L"marker", L"mask", L"metadata",
    L"missing-glyph", L"mpath", L"path", L"pattern", L"polygon",
    L"polyline", L"radialGradient", L"rect", L"script", L"set",
    L"stop", L"style", L"svg", L"switch", L"symbol",
    L"text", L"textpath", L"title", L"tref", L"tspan",
    L"use", L"view", L"vkern", L"a:audio", L"textcontent",
    L"gtemp", L"volayout", L"merge", L"distort",
};

// The position is the attribute id: "fill" is 0, "fill-opacity" 1, and the 111 names end at id
// 110. GetAttributeName indexes this array directly.
const wchar_t* const kAttributeNames[] = {
    L"fill", L"fill-opacity", L"fill-rule", L"font-family", L"font-id",
    L"units-per-em", L"cap-height", L"x-height", L"accent", L"descent",
    L"font-size", L"font-size-adjust", L"font-stretch", L"font-style", L"font-variant",
    L"font-weight", L"text-decoration", L"text-anchor", L"letter-spacing", L"leading",
    L"opacity", L"stop-color", L"stop-opacity", L"style", L"stroke",
    L"stroke-dasharray", L"stroke-dashoffset", L"stroke-linecap", L"stroke-linejoin", L"stroke-miterlimit",
    L"stroke-opacity", L"stroke-width", L"visibility", L"display", L"writing-mode",
    L"class", L"filter", L"clip-path", L"x", L"y",
    L"dx", L"dy", L"width", L"height", L"rx",
    L"ry", L"x1", L"x2", L"y1", L"y2",
    L"cx", L"cy", L"r", L"points", L"d",
    L"horiz-adv-x", L"unicode", L"glyph-name", L"u1", L"g1",
    L"u2", L"g2", L"k", L"xmlns", L"xmlns:a",
    L"xmlns:xlink", L"fx", L"fy", L"offset", L"gradientUnits",
    L"xlink:href", L"href", L"id", L"layer-id", L"refX",
    L"refY", L"markerWidth", L"markerHeight", L"markerUnits", L"orient",
    L"patternContentUnits", L"transform", L"translate-transform", L"scale-transform", L"rotate-transform",
    L"gradientTransform", L"patternTransform", L"onload", L"viewBox", L"vovisibility",
    L"name", L"child-checked", L"angle", L"rect-x", L"rect-y",
    L"rect-width", L"rect-height", L"color-name", L"font-name", L"json-font-id",
    L"pen-group-id", L"pen-color-id", L"ft-style", L"srcImage", L"distortType",
    L"distortValue", L"text-curvature", L"text-curvature-circle", L"ai-make", L"ai-style-id",
    L"offset-preview",
};

constexpr int kElementCount = int(sizeof(kElementNames) / sizeof(kElementNames[0]));
constexpr int kFixedAttributeCount = int(sizeof(kAttributeNames) / sizeof(kAttributeNames[0]));
// These checks compare only the counts. Two names swapped within a table still compile and
// silently exchange their ids.
static_assert(kElementCount == SVG_ELEM_COUNT, "element table out of step with its codes");
static_assert(kFixedAttributeCount == SVG_ATTR_FIXED_COUNT, "attribute table out of step with its ids");

// Attributes whose value may also come from "style" or a style sheet.
const wchar_t* const kStyleProperties[] = {
    L"fill", L"fill-opacity", L"fill-rule", L"font-family", L"font-id", L"units-per-em",
    L"cap-height", L"x-height", L"accent", L"descent", L"font-size", L"font-size-adjust",
    L"font-stretch", L"font-style", L"font-variant", L"font-weight", L"text-decoration",
    L"text-anchor", L"letter-spacing", L"leading", L"opacity", L"stop-color", L"stop-opacity",
    L"style", L"stroke", L"stroke-dasharray", L"stroke-dashoffset", L"stroke-linecap",
    L"stroke-linejoin", L"stroke-miterlimit", L"stroke-opacity", L"stroke-width", L"visibility",
    L"display", L"class", L"clip-path", L"k", L"vovisibility",
};

// Attributes whose change makes the document refresh a text element.
const wchar_t* const kTextProperties[] = {
    L"font-family", L"font-id", L"font-size", L"font-style", L"text-anchor", L"letter-spacing",
    L"leading", L"visibility", L"display", L"vovisibility", L"distortType", L"distortValue",
    L"text-curvature",
};

} // namespace

CSVGUtil::CSVGUtil()
{
    BuildColorTable();
    BuildElementNameTable();
    BuildAttributeNameTable();
    for (unsigned short& entry : m_charClass)
        entry = 0;
    // Tab, line feed, carriage return and space form class 1, the same four codes IsSpace tests
    // directly.
    m_charClass[9] = m_charClass[10] = m_charClass[13] = m_charClass[32] = 1;
    m_pointSizeFactor = 1.0f;
}

CSVGUtil::~CSVGUtil() = default;

void CSVGUtil::BuildElementNameTable()
{
    for (int i = 0; i < kElementCount; ++i)
        m_elementNames.add(kElementNames[i], i);
}

void CSVGUtil::BuildAttributeNameTable()
{
    for (int i = 0; i < kFixedAttributeCount; ++i)
        m_attributeNames.add(kAttributeNames[i], i);
    m_runtimeAttributeById.clear();
    // The flags are indexed by attribute id, so the fixed names must already be loaded when they
    // are built.
    BuildStyleFlags();
    BuildTextFlags();
}

void CSVGUtil::BuildStyleFlags()
{
    for (unsigned short& flag : m_styleFlags)
        flag = 0;
    // idOf must find every listed name, as its result is used as an index unchecked. A property
    // added to kStyleProperties therefore needs an entry in kAttributeNames too.
    for (const wchar_t* name : kStyleProperties)
        m_styleFlags[m_attributeNames.idOf(name)] = 1;
}

void CSVGUtil::BuildTextFlags()
{
    for (unsigned short& flag : m_textFlags)
        flag = 0;
    for (const wchar_t* name : kTextProperties)
        m_textFlags[m_attributeNames.idOf(name)] = 1;
}

// A tag outside the table is not replaced by a default: the value idOf gives for a miss is cast as
// it is. The node kind names at the start of the table are found like any tag.
CSVGElementType CSVGUtil::GetElementType(const std::wstring& tag) const
{
    return CSVGElementType(m_elementNames.idOf(tag));
}

// Registers an unknown name without a practical limit, so a mere lookup can add to the runtime
// names.
int CSVGUtil::GetAttributeId(const std::wstring& name)
{
    return GetAttributeIdWithin(name, std::numeric_limits<size_t>::max());
}

// Tells whether GetAttributeIdWithin would give an id, without registering anything. The answer
// holds only for the moment: another thread may take the last free place before the caller
// registers its name.
bool CSVGUtil::CanRegisterAttribute(const std::wstring& name, size_t limit) const
{
    if (m_attributeNames.idOf(name) >= 0)
        return true;
    std::shared_lock<std::shared_mutex> read(m_attributeLock);
    return m_runtimeAttributeById.size() < limit || m_runtimeAttributeNames.idOf(name) >= 0;
}

// The limit counts runtime names only, and it stops new names, not known ones. With limit 2 and
// two names registered as 111 and 112, a third name gives -1 while the first two still get their
// ids.
int CSVGUtil::GetAttributeIdWithin(const std::wstring& name, size_t limit)
{
    const int fixedId = m_attributeNames.idOf(name);
    if (fixedId >= 0)
        return fixedId;
    {
        // Most useful for repeated names, which need only the shared lock. The inner scope
        // releases it before the exclusive lock is taken, since a shared_mutex cannot be upgraded
        // and the thread would block itself.
        std::shared_lock<std::shared_mutex> read(m_attributeLock);
        const int id = m_runtimeAttributeNames.idOf(name);
        if (id >= 0)
            return id;
        if (m_runtimeAttributeById.size() >= limit)
            return -1;
    }
    // Look again under the write lock: another thread may have registered
    // the same name in between, and one name must get exactly one id.
    std::unique_lock<std::shared_mutex> write(m_attributeLock);
    int id = m_runtimeAttributeNames.idOf(name);
    if (id >= 0)
        return id;
    // The limit is tested again too, because other threads may have filled the remaining places
    // between the two locks.
    if (m_runtimeAttributeById.size() >= limit)
        return -1;
    // The id is derived from the count before the name is appended, so id minus
    // kFixedAttributeCount is the name's index in the vector. GetAttributeName relies on this, so
    // runtime names must not be removed or reordered.
    id = kFixedAttributeCount + int(m_runtimeAttributeById.size());
    m_runtimeAttributeNames.add(name, id);
    m_runtimeAttributeById.push_back(name);
    return id;
}

// Gives an empty string for a negative id or one not yet registered. Id 113 is runtime index 2.
std::wstring CSVGUtil::GetAttributeName(int id) const
{
    if (id < 0)
        return std::wstring();
    if (id < kFixedAttributeCount)
        return kAttributeNames[id];
    // The result is copied while the lock is held, so it stays valid when a later registration
    // reallocates the vector.
    std::shared_lock<std::shared_mutex> read(m_attributeLock);
    const size_t index = size_t(id - kFixedAttributeCount);
    return index < m_runtimeAttributeById.size() ? m_runtimeAttributeById[index] : std::wstring();
}

// The lookup goes through GetAttributeId, so asking about an unknown name registers it. Such a
// name still gives false, as flags are set only for fixed names.
bool CSVGUtil::IsTextAttribute(const std::wstring& name)
{
    const int id = GetAttributeId(name);
    // The upper bound keeps high runtime ids from being used as an index into the flags.
    return id >= 0 && id <= 254 && m_textFlags[id] == 1;
}

bool CSVGUtil::IsSpace(wchar_t ch) const
{
    return ch == 9 || ch == 10 || ch == 13 || ch == 32;
}

bool CSVGUtil::IsDigit(wchar_t ch) const
{
    return ch >= L'0' && ch <= L'9';
}

// The keys remain attribute ids, and the QMap iterates them in ascending order whatever the order
// of the source.
QMap<int, QString> CSVGUtil::AttributeMapToQMap(CSVGAttributeMap map) const
{
    QMap<int, QString> out;
    for (const auto& entry : map)
        out.insert(entry.first, QString::fromStdWString(entry.second));
    return out;
}
