#include "svgimportnormalizer.h"
#include "svgimportattrnames.h"

#include "common.h"
#include "svgdocument.h"
#include "svgelementimage.h"
#include "svgelementpath.h"
#include "svgelementpolyline.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementtextcontent.h"
#include "svgelementuse.h"
#include "svglimits.h"
#include "svgtokenizer.h"
#include "svgparallel.h"
#include "svgpathdata.h"
#include "svgutil.h"
#include "svgwriter.h"
#include "logcategories.h"
#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

// The bounds of use expansion: elements copied for one import, and use
// elements expanded inside the copy of another.
constexpr size_t kMaxUseCopies = 10000;
constexpr int kMaxUseNesting = 16;
// The normaliser recurses once per nesting level; use copies may add to
// what the reader allowed.
constexpr int kMaxNormalizeDepth = 2 * kMaxSvgNesting;
// Folded transforms go group by group, each group on one thread, from this
// many groups per thread of the pool on.
constexpr int kBakeGroupsPerThread = 4;
// Fresh ids written into their paths by one batch beside the walk: a few
// hundred microseconds of work, worth waking a thread for.
constexpr size_t kFreshIdBatch = 512;
// Texts are laid out ahead on this many threads at most: each thread loads
// again every font it meets (Qt keeps font engines per thread), which past
// two costs more CPU time and memory than it saves in wall time.
constexpr int kMostTextThreads = 2;

struct CutMarker
{
    const wchar_t* marker;
    const wchar_t* cutType;
};

// In the order they are looked for: the first marker found decides.
const CutMarker kCutMarkers[] = {
    {L"_ct_jc", L"_ct_jc"}, {L"_ct_bw", L"_ct_bw"}, {L"_ct_ck", L"_ct_ck"}, {L"_ct_hb", L"_ct_hb"},
    {L"_ct_dk", L"_ct_dk"}, {L"_ct_yw", L"_ct_yw"}, {L"_ct_ax", L"_ct_ax"}, {L"_ct_yd", L"_ct_yd"},
    {L"_ct_pc", L"_ct_pc"}, {L"_ct_vav", L"_ct_vav"}, {L"_ct_kh", L"_ct_yw"},
};

// Only CSVGElementShape and its subclasses answer IsShape with true, so the
// answer settles the cast.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape*>(element) : nullptr;
}

// Only CSVGElementPath is made with the path type.
CSVGElementPath* asPath(CSVGElement* element)
{
    return element && element->GetType() == SVG_ELEM_PATH ? static_cast<CSVGElementPath*>(element) : nullptr;
}

// A fresh path of the document, made without looking its tag up.
CSVGElementShape* newPath(CSVGDocument& document)
{
    static const std::wstring tag = L"path";
    return asShape(document.CreateElementOfKind(tag, SVG_ELEM_PATH));
}

bool isGroupType(short type)
{
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_MERGE;
}

CSVGElement* topOfTree(CSVGElement* element)
{
    while (element->GetParent())
        element = element->GetParent();
    return element;
}

float numberOf(const std::wstring& text)
{
    return text.empty() ? 0.0f : g_svgUtil.StrToNumber(text);
}

// The same of a held text; a short one held one byte a character is read
// without a wide copy made on the heap.
float numberOf(const CSVGSharedText& text)
{
    constexpr size_t kRoom = 32;
    const char* ascii = text.AsciiChars();
    if (!ascii || text.size() > kRoom)
        return numberOf(text.str());
    wchar_t wide[kRoom];
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i)
        wide[i] = wchar_t(static_cast<unsigned char>(ascii[i]));
    return g_svgUtil.StrToNumber(wide, wide + size);
}

// Whether a paint text names "none" anywhere, as a search of its wide text finds it.
bool namesNone(const CSVGSharedText& paint)
{
    if (const char* ascii = paint.AsciiChars())
        return std::string_view(ascii, paint.size()).find("none") != std::string_view::npos;
    return paint.str().find(L"none") != std::wstring::npos;
}

bool isSet(const CSVGSharedText* text)
{
    return text && !text->empty();
}

// Whether every property name of a style text, split as the style's
// reading splits it, is one the name table holds already: reading the text
// then enters no name.
bool styleNamesKnown(const std::wstring& text)
{
    // The reader keeps the first 32 characters of a name.
    constexpr size_t kNameRoom = 32;
    const size_t n = text.size();
    size_t pos = 0;
    while (pos < n) {
        while (pos < n && g_svgUtil.IsSpace(text[pos]))
            ++pos;
        if (pos >= n)
            break;
        size_t end = text.find(L':', pos);
        if (end == std::wstring::npos)
            end = n;
        const std::wstring name = text.substr(pos, std::min(end - pos, kNameRoom));
        if (!name.empty() && !g_svgUtil.CanRegisterAttribute(name, 0))
            return false;
        pos = end;
        while (pos < n && (text[pos] == L':' || g_svgUtil.IsSpace(text[pos])))
            ++pos;
        end = text.find(L';', pos);
        pos = end == std::wstring::npos ? n : end;
        while (pos < n && text[pos] == L';')
            ++pos;
    }
    return true;
}

// The same of a held text; the answer for the last text read on this
// thread is kept (a later name entered could only turn a no into a yes,
// which keeps a shape to the walk, as before). Read through a copy: the
// held text may be another thread's too.
bool styleNamesKnown(const CSVGSharedText& text)
{
    thread_local CSVGSharedText lastText;
    thread_local bool lastKnown = false;
    if (!lastText.empty() && text == lastText)
        return lastKnown;
    lastKnown = styleNamesKnown(text.ToWString());
    lastText = text;
    return lastKnown;
}


// "0" and "1", which the steps write on almost every element: one text each
// for them all.
const CSVGSharedText& zeroText()
{
    static const CSVGSharedText text = CSVGSharedText::Of(std::wstring(L"0"));
    return text;
}

const CSVGSharedText& oneText()
{
    static const CSVGSharedText text = CSVGSharedText::Of(std::wstring(L"1"));
    return text;
}

// The shape's "id" as its shared text (empty when it has none).
CSVGSharedText idText(const CSVGElementShape* shape)
{
    const CSVGSharedText* id = shape->SharedAttributeValue(SVG_ATTR_ID);
    return id ? *id : CSVGSharedText();
}

} // namespace

SvgImportNormalizer::SvgImportNormalizer(CSVGDocument& document) : m_document(document)
{
}

SvgImportNormalizer::~SvgImportNormalizer()
{
    // Own steps still running when the walk threw end first; then no
    // batch may write into what is freed below.
    m_aheadRun.reset();
    m_aheadTextRun.reset();
    if (m_idStores)
        m_idStores->Wait();
    // Paths made ahead for leaves the walk never reached.
    for (const Ahead& ahead : m_ahead) {
        if (!ahead.taken && ahead.path != ahead.leaf && !ahead.path->GetParent())
            Retire(ahead.path);
    }
    // Groups the walk emptied left the tree (a box drops an emptied group)
    // with no edit to keep them; results handed to a caller are its own.
    for (CSVGElement* group : m_groups) {
        if (!group->GetParent() && m_retiredSet.count(group) == 0
            && (m_results.count(group) == 0 || m_walkedChildren.count(group) != 0))
            Retire(group);
    }
    // Copies that ended in no tree and were handed to no caller.
    for (CSVGElement* copy : m_copies) {
        if (!copy->GetParent() && m_retiredSet.count(copy) == 0 && m_results.count(copy) == 0)
            Retire(copy);
    }
    if (!m_frees) {
        for (CSVGElement* element : m_retired)
            CSVGElement::DeleteDetachedTree(element);
        return;
    }
    // The document forgets them here, in order; the caller's batch frees
    // their memory beside its own work, as nothing reads them any more.
    // Those that leave in a row are forgotten together, before any other
    // is deleted.
    std::vector<CSVGElement*> detached;
    detached.reserve(m_retired.size());
    std::vector<CSVGElement*> leaving;
    leaving.reserve(m_retired.size());
    for (CSVGElement* element : m_retired) {
        if (!element->GetParent() && CSVGElement::GatherLeaving(element, leaving)) {
            detached.push_back(element);
        } else {
            CSVGElement::LeaveDocuments(leaving);
            leaving.clear();
            CSVGElement::DeleteDetachedTree(element);
        }
    }
    CSVGElement::LeaveDocuments(leaving);
    if (detached.empty())
        return;
    m_frees->Start([detached = std::move(detached)] {
        for (CSVGElement* element : detached)
            CSVGElement::DeleteDetachedTree(element);
    });
}

std::wstring SvgImportNormalizer::CutTypeOfId(const std::wstring& id)
{
    // Every marker starts so; most ids hold none.
    if (id.find(L"_ct_") == std::wstring::npos)
        return std::wstring();
    for (const CutMarker& entry : kCutMarkers) {
        if (id.find(entry.marker) != std::wstring::npos)
            return entry.cutType;
    }
    return std::wstring();
}

void SvgImportNormalizer::SetName(const QString& name)
{
    if (!m_nameSet || name != m_name) {
        m_name = name;
        m_nameText = name.toStdWString();
        m_nameShared = CSVGSharedText::Of(m_nameText);
        m_nameSet = true;
    }
}

CSVGElement* SvgImportNormalizer::Normalize(CSVGElement* element, const QString& name)
{
    // Leaves that run ahead read the name meanwhile: the same one stays.
    SetName(name);
    // Use targets are looked up by the ids as read: the tree is indexed
    // before anything in it gets a fresh id.
    if (element)
        IndexTree(topOfTree(element));
    CSVGElement* result = NormalizeAt(element, 0);
    if (result)
        m_results.insert(result);
    // Boxes of enclosing groups once, not once per element inside them.
    if (result && result->GetParent() && isGroupType(result->GetParent()->GetType()))
        m_document.UpdateElementBound(result->GetParent(), true);
    return result;
}

void SvgImportNormalizer::NormalizeChildren(CSVGElement* parent, const QString& name)
{
    if (!parent)
        return;
    SetName(name);
    const std::vector<CSVGElement*> children = parent->GetChildren();
    m_walkedChildren.insert(children.begin(), children.end());
    IndexTree(topOfTree(parent));
    HoldBackUseTargets();
    std::vector<RunAheadLeaf> leaves;
    std::vector<size_t> ends;
    CollectRunAhead(children, leaves, ends);
    const size_t aheadFrom = m_ahead.size();
    RunAhead(leaves, ends);
    // Not into a group whose box the walk updates after each child.
    // The walk of a child meets only its own leaves and changes nothing
    // the leaves after it read, unless it changes the parent (group boxes
    // read every child): then all leaves are done first. A path or a text
    // stays; so does a group that holds a leaf run ahead (it is never
    // emptied) unless its id marks an attach merge, which replaces it.
    const bool apart = !isGroupType(parent->GetType());
    m_deferBakes = apart;
    m_deferIds = true;
    const auto parentStays = [apart, &children, &ends, aheadFrom](size_t i) {
        CSVGElement* child = children[i];
        if (!apart || !child || child->GetType() == SVG_ELEM_PATH || child->GetType() == SVG_ELEM_TEXT)
            return apart;
        const bool holdsAhead = ends[i] > (i > 0 ? ends[i - 1] : aheadFrom);
        return holdsAhead && isGroupType(child->GetType()) && child->GetId().find(L"_ct_fs") == std::wstring::npos;
    };
    for (size_t i = 0; i < children.size(); ++i) {
        AwaitAhead(parentStays(i) ? ends[i] : m_ahead.size());
        Normalize(children[i], name);
        // With no group around them to box, nothing reads the paths of a
        // child the walk has left: their ids are written beside the rest
        // of the walk.
        if (apart && m_freshIds.size() >= kFreshIdBatch)
            StartFreshIds();
    }
    AwaitAhead(m_ahead.size());
    m_deferIds = false;
    StoreFreshIds();
    m_deferBakes = false;
    m_heldBack.clear();
    FinishBakes();
}

CSVGElement* SvgImportNormalizer::NormalizeAt(CSVGElement* element, int depth)
{
    if (!element || !element->IsShape())
        return nullptr;
    if (depth > kMaxNormalizeDepth) {
        qCWarning(lcSvg) << "Import normalising refused: content nested deeper than" << kMaxNormalizeDepth << "levels";
        return element;
    }
    CSVGElement* result = nullptr;
    switch (element->GetType()) {
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_MERGE:
        result = NormalizeGroup(element, depth);
        break;
    case SVG_ELEM_USE:
        result = ExpandUse(element, depth);
        break;
    case SVG_ELEM_PATH:
        result = NormalizePath(asShape(element));
        break;
    case SVG_ELEM_TEXT:
        result = NormalizeText(asShape(element));
        break;
    case SVG_ELEM_LINE:
        result = ConvertToPath(asShape(element), true);
        break;
    case SVG_ELEM_SWITCH:
    case SVG_ELEM_SYMBOL:
    case SVG_ELEM_A:
    case SVG_ELEM_SVG:
        result = ConvertToGroup(element, depth);
        break;
    case SVG_ELEM_IMAGE:
        result = NormalizeImage(asShape(element));
        break;
    default:
        result = ConvertToPath(asShape(element), false);
        break;
    }
    if (result && result->GetType() == SVG_ELEM_G
        && result->GetAttribute(L"layer-id").find(L"_ct_fs") != std::wstring::npos)
        result = ConvertToAttachMerge(result);
    return result;
}

// --- shared steps ----------------------------------------------------------------

const SvgImportNormalizer::AttrNames& SvgImportNormalizer::Attr()
{
    static const AttrNames names;
    return names;
}

void SvgImportNormalizer::Write(CSVGElement* element, const AttrName& name, const std::wstring& value, bool notify)
{
    // A path's own SetAttribute takes "d" apart; every other name goes the
    // style layer's way, whose lookup the id spares.
    if (element->GetType() == SVG_ELEM_TEXT)
        element->SetAttributeOfId(name.text, name.id, value, notify);
    else if (element->GetType() != SVG_ELEM_PATH || name.id == SVG_ATTR_D)
        element->SetAttribute(name.text, value, notify);
    else if (name.plainOnPath)
        element->SetAttributeById(name.id, value, notify);
    else
        static_cast<CSVGElementPath*>(element)->SetStyledAttributeById(name.id, value, notify);
}

void SvgImportNormalizer::Write(CSVGElement* element, const AttrName& name, const CSVGSharedText& value, bool notify)
{
    if (element->GetType() == SVG_ELEM_PATH && name.id != SVG_ATTR_D) {
        if (name.plainOnPath)
            element->SetAttributeById(name.id, value, notify);
        else
            static_cast<CSVGElementPath*>(element)->SetStyledAttributeById(name.id, value, notify);
    } else if (value.AsciiChars()) {
        // A copy rather than a wide form made and kept in the shared text.
        Write(element, name, value.ToWString(), notify);
    } else {
        Write(element, name, value.str(), notify);
    }
}

void SvgImportNormalizer::Write(CSVGElement* element, const std::wstring& name, const std::wstring& value, bool notify)
{
    element->SetAttribute(name, value, notify);
}

void SvgImportNormalizer::WritePaint(CSVGElementShape* shape, const AttrName& name, const std::wstring& value)
{
    // Only a path: a text hands every write on to its children as well.
    if (shape->GetType() == SVG_ELEM_PATH && shape->HoldsStyleProperty(name.id, value))
        return;
    Write(shape, name, value);
}

void SvgImportNormalizer::WriteMarks(CSVGElementShape* path, const std::wstring& cutType)
{
    const AttrNames& names = Attr();
    static const bool plain = names.ctype.plainOnPath && names.name.plainOnPath && names.layerId.plainOnPath;
    if (!plain || path->GetType() != SVG_ELEM_PATH) {
        Write(path, names.ctype, cutType);
        Write(path, names.name, m_nameShared);
        Write(path, names.layerId, idText(path));
        return;
    }
    // The three writes at once: the path stores each plainly.
    const CSVGSharedText cutTypeText = CSVGSharedText::Of(cutType);
    const CSVGSharedText layerId = idText(path);
    path->SetAttributesById({{names.ctype.id, &cutTypeText}, {names.name.id, &m_nameShared}, {names.layerId.id, &layerId}},
                            true);
}

void SvgImportNormalizer::WritePathData(CSVGElementShape* shape, const QPainterPath& outline)
{
    if (shape->GetType() == SVG_ELEM_PATH)
        static_cast<CSVGElementPath*>(shape)->SetPathDataOf(outline, true);
    else
        Write(shape, Attr().d, g_svgUtil.PainterPathToPathData(outline));
}

void SvgImportNormalizer::WritePaint(CSVGElementShape* shape, const AttrName& name, const CSVGSharedText& value)
{
    if (shape->GetType() == SVG_ELEM_PATH && shape->HoldsStyleProperty(name.id, value))
        return;
    Write(shape, name, value);
}

void SvgImportNormalizer::WriteBounds(CSVGElementShape* shape, const QRectF& r)
{
    shape->SetBoundRect(r);
    shape->SetRotateCenter(r.center());
    const AttrNames& names = Attr();
    // A path stores the four consecutive box names plainly: one run writes them.
    static const bool oneRun = names.rectX.plainOnPath && names.rectY.plainOnPath && names.rectWidth.plainOnPath
                               && names.rectHeight.plainOnPath && names.rectY.id == names.rectX.id + 1
                               && names.rectWidth.id == names.rectX.id + 2 && names.rectHeight.id == names.rectX.id + 3;
    if (oneRun && shape->GetType() == SVG_ELEM_PATH) {
        if (m_document.DeferBoxText(shape, true))
            return;
        const float box[] = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
        shape->SetAttributeNumbersById(names.rectX.id, box, 4, true);
        return;
    }
    WriteNumber(shape, names.rectX, float(r.x()));
    WriteNumber(shape, names.rectY, float(r.y()));
    WriteNumber(shape, names.rectWidth, float(r.width()));
    WriteNumber(shape, names.rectHeight, float(r.height()));
}

void SvgImportNormalizer::WriteNumber(CSVGElement* element, const AttrName& name, float number)
{
    if (name.plainOnPath && element->GetType() == SVG_ELEM_PATH)
        element->SetAttributeNumberById(name.id, number, true);
    else
        Write(element, name, g_svgUtil.FormatNumber(number));
}

bool SvgImportNormalizer::OwnPaintReadable(CSVGElementShape* shape)
{
    // The cascade keeps a set own fill, stroke and stroke width as they are;
    // only style text and class rules could add to the own properties, and
    // computing the style computes a parent whose style waits for it first.
    // With none of these the own values are read, and the style is not
    // computed just before the writes that follow make it stale again.
    if (!shape->IsStyleDirty() || isSet(shape->SpecifiedText(SVG_ATTR_STYLE))
        || isSet(shape->SpecifiedText(SVG_ATTR_CLASS)))
        return false;
    CSVGElement* parent = shape->GetParent();
    auto* parentStyle = parent && parent->IsStyleable() ? static_cast<CSVGElementStyleable*>(parent) : nullptr;
    return !parentStyle || !parentStyle->IsStyleDirty();
}

bool SvgImportNormalizer::ReadPaint(CSVGElementShape* shape, std::wstring& fill, std::wstring& stroke,
                                    std::wstring& width)
{
    const int widthId = Attr().strokeWidth.id;
    if (OwnPaintReadable(shape)) {
        fill = shape->SpecifiedValue(SVG_ATTR_FILL);
        stroke = shape->SpecifiedValue(SVG_ATTR_STROKE);
        width = shape->SpecifiedValue(widthId);
        if (!fill.empty() && !stroke.empty() && !width.empty())
            return true;
    }
    stroke = shape->GetStyleValue(SVG_ATTR_STROKE);
    fill = shape->GetStyleValue(SVG_ATTR_FILL);
    width = shape->GetStyleValue(widthId);
    return false;
}

bool SvgImportNormalizer::PaintOwnDefaultsAndPen(CSVGElementShape* shape, const CSVGSharedText* fillOpacity)
{
    if (shape->GetType() != SVG_ELEM_PATH || !OwnPaintReadable(shape))
        return false;
    const AttrNames& names = Attr();
    const CSVGSharedText* fillText = shape->SpecifiedText(SVG_ATTR_FILL);
    const CSVGSharedText* strokeText = shape->SpecifiedText(SVG_ATTR_STROKE);
    const CSVGSharedText* widthText = shape->SpecifiedText(names.strokeWidth.id);
    if (!isSet(fillText) || !isSet(strokeText) || !isSet(widthText))
        return false;
    // Held by value: the writes below may replace what the path holds.
    const CSVGSharedText fill = *fillText;
    const CSVGSharedText stroke = *strokeText;
    const float width = numberOf(*widthText);
    static const std::wstring white(L"#FFFFFF");
    if (namesNone(fill))
        WritePaint(shape, names.fill, white);
    else
        WritePaint(shape, names.fill, fill);
    WritePaint(shape, names.stroke, stroke);
    // The width, the stroke opacity and the fill opacity asked for stored
    // at once; the pen follows as it would.
    static thread_local std::vector<std::pair<int, const CSVGSharedText*>> writes;
    writes.clear();
    if (width == 0.0f)
        writes.emplace_back(names.strokeWidth.id, &oneText());
    writes.emplace_back(names.strokeOpacity.id, &oneText());
    if (fillOpacity)
        writes.emplace_back(names.fillOpacity.id, fillOpacity);
    shape->SetStyledAttributesById(writes);
    PenLookup(shape, width == 0.0f ? 1.0f : width, stroke);
    return true;
}

void SvgImportNormalizer::PaintDefaultsAndPen(CSVGElementShape* shape)
{
    // Most paths carry their own paint.
    if (!PaintOwnDefaultsAndPen(shape, nullptr))
        PaintResolvedDefaultsAndPen(shape);
}

void SvgImportNormalizer::PaintResolvedDefaultsAndPen(CSVGElementShape* shape, const CSVGSharedText* fillOpacity)
{
    const AttrNames& names = Attr();
    std::wstring stroke, fill, widthText;
    const bool own = ReadPaint(shape, fill, stroke, widthText);
    const float width = numberOf(widthText);
    // An element with style properties of its own keeps the stroke the
    // writes below give back and the width as written; one without starts
    // inheriting once they are written, so its style is read again.
    const bool ownStyle = own || !shape->GetSpecifiedStyle().isEmpty();
    // The stroke opacity written below marks the style changed either way.
    static const std::wstring white(L"#FFFFFF");
    WritePaint(shape, names.fill, fill.find(L"none") != std::wstring::npos ? white : fill);
    WritePaint(shape, names.stroke, stroke);
    if (width == 0.0f)
        Write(shape, names.strokeWidth, oneText());
    Write(shape, names.strokeOpacity, oneText());
    // Written with the rest, so that the style read for the pen below is
    // the one the tiles read next, not made stale again at once.
    if (fillOpacity)
        Write(shape, names.fillOpacity, *fillOpacity);
    float penWidth = width == 0.0f ? 1.0f : width;
    if (!ownStyle) {
        penWidth = numberOf(shape->GetStyleValue(names.strokeWidth.id));
        stroke = shape->GetStyleValue(SVG_ATTR_STROKE);
    }
    PenLookup(shape, penWidth, stroke);
}

const QList<STRUCT_BRUSH_DATA>& SvgImportNormalizer::Pens()
{
    if (!m_pensRead) {
        m_pens = Common::Instance(nullptr)->getBrushData();
        m_pensRead = true;
    }
    return m_pens;
}

void SvgImportNormalizer::PenLookup(CSVGElement* target, float strokeWidth, const CSVGSharedText& stroke)
{
    // The wide text only where there are pens to search.
    if (stroke.empty() || Pens().isEmpty())
        return;
    PenLookup(target, strokeWidth, stroke.ToWString());
}

void SvgImportNormalizer::PenLookup(CSVGElement* target, float strokeWidth, const std::wstring& stroke)
{
    if (stroke.empty())
        return;
    // Read through a const list: a non-const walk would detach the list
    // from the table it was copied from, on every thread at once.
    const QList<STRUCT_BRUSH_DATA>& pens = Pens();
    for (const STRUCT_BRUSH_DATA& pen : pens) {
        if (pen.thickness != strokeWidth)
            continue;
        for (const BRUSH_COLOR_DATA& colour : pen.colorList) {
            if (colour.color.toStdWString().find(stroke) != std::wstring::npos) {
                Write(target, Attr().penGroupId, g_svgUtil.IntToStr(pen.brushId));
                Write(target, Attr().penColorId, g_svgUtil.IntToStr(colour.colorId));
                return;
            }
        }
    }
}

void SvgImportNormalizer::CutTypePaint(CSVGElement* element, const std::wstring& cutType)
{
    // Most elements have none.
    if (cutType.empty()) {
        Write(element, Attr().fillOpacity, zeroText());
        return;
    }
    if (cutType == L"_ct_jc" || cutType == L"_ct_bw") {
        Write(element, Attr().fillOpacity, oneText());
        Write(element, Attr().strokeOpacity, oneText());
    } else if (cutType == L"_ct_pc") {
        Write(element, Attr().fillOpacity, oneText());
        Write(element, Attr().strokeOpacity, zeroText());
    } else if (cutType == L"_ct_vav") {
        m_document.ApplyBrushStyle(element);
    } else if (cutType == L"_ct_yw") {
        Write(element, Attr().strokeWidth, oneText());
        Write(element, Attr().fillOpacity, zeroText());
        Write(element, Attr().strokeDasharray, L"20 10");
    } else {
        Write(element, Attr().fillOpacity, zeroText());
    }
}

void SvgImportNormalizer::NewIdentity(CSVGElement* element)
{
    Write(element, Attr().layerId, element->GetId());
    Write(element, Attr().id, m_document.MakeUniqueId(element->GetTagName()));
}

// --- the kinds --------------------------------------------------------------------

CSVGElement* SvgImportNormalizer::NormalizeGroup(CSVGElement* group, int depth)
{
    CSVGElementShape* shape = asShape(group);
    if (!shape)
        return nullptr;
    m_groups.push_back(group);
    const std::wstring loadedId = group->GetId();
    const size_t aheadFrom = m_aheadNext;
    std::vector<CSVGElement*> uses;
    const std::vector<CSVGElement*> children = group->GetChildren();
    // The transform is folded into the children below once they are done.
    const bool bakes = !group->GetAttribute(L"transform").empty();
    m_bakingGroups += bakes ? 1 : 0;
    for (CSVGElement* child : children) {
        if (!child)
            continue;
        if (child->GetType() == SVG_ELEM_USE)
            uses.push_back(child);
        else
            NormalizeAt(child, depth + 1);
    }
    for (CSVGElement* use : uses)
        ExpandUse(use, depth + 1);
    m_bakingGroups -= bakes ? 1 : 0;

    // The leaves that ran ahead come in the order they were taken, each
    // with its piece of the box made then.
    JoinedPathBounds sum;
    size_t ahead = aheadFrom;
    for (CSVGElement* leaf : group->GetShapeLeavesNoMerges()) {
        CSVGElementShape* leafShape = asShape(leaf);
        if (!leafShape)
            continue;
        const bool takenAhead = ahead < m_ahead.size() && m_ahead[ahead].path == leaf && m_ahead[ahead].taken;
        // A text's box is read as the walk leaves it (a group inside may
        // have moved it since).
        const bool text = leaf->GetType() == SVG_ELEM_TEXT;
        if (takenAhead && text)
            ++ahead;
        if (takenAhead && !text && (m_piecesStale.empty() || m_piecesStale.count(leaf) == 0)) {
            sum.add(m_ahead[ahead].piece);
            ++ahead;
        } else if (const std::optional<QRectF> known = text
                                                           ? leafShape->KnownPainterPathBound()
                                                           : std::nullopt) {
            sum.addBox(*known);
        } else {
            sum.add(leafShape->GetPainterPath());
        }
    }
    WriteBounds(shape, sum.rect());

    const std::wstring cutType = CutTypeOfId(loadedId);
    Write(group, L"ctype", cutType);
    if (!cutType.empty())
        group->SetAttributeWithUndo(L"ctype", cutType, nullptr, true);
    if (loadedId.empty()) {
        Write(group, L"name", CSVGDocument::tr("cut_group").toStdWString());
        Write(group, L"id", m_document.MakeUniqueId(group->GetTagName()));
    } else if (cutType == L"_ct_vav") {
        Write(group, L"stroke-width", L"5");
        Write(group, L"stroke", L"#EEDB5F");
    } else if (cutType == L"_ct_yw") {
        Write(group, L"stroke-width", L"1");
        Write(group, L"fill-opacity", L"0");
        Write(group, L"stroke-dasharray", L"20 10");
    } else {
        Write(group, L"name", m_nameText);
    }
    NewIdentity(group);

    bool deferred = false;
    if (!group->GetAttribute(L"transform").empty()) {
        const QTransform t = g_svgUtil.MatrixToQTransform(group->GetTransformMatrix());
        ClearTransforms(group);
        std::vector<CSVGElementPath*> paths;
        std::vector<CSVGElement*> all;
        group->CollectSubtree(all, false);
        for (CSVGElement* element : all) {
            if (CSVGElementPath* path = asPath(element))
                paths.push_back(path);
        }
        deferred = depth == 0 && DeferBake(shape, t, paths);
        if (!deferred) {
            // Groups around this one read these paths' boxes anew.
            m_piecesStale.insert(paths.begin(), paths.end());
            // Paths keep the outline the transform moves only while it is
            // not rebuilt from "d"; afterwards "d" is written from it.
            SvgParallel::For(int(paths.size()), 8, [&paths](int begin, int end) {
                for (int i = begin; i < end; ++i) {
                    paths[size_t(i)]->GetPainterPath();
                    paths[size_t(i)]->SetAuxFlag(false);
                }
            });
            m_document.BakeTransform(t, group, group, false);
            SvgParallel::For(int(paths.size()), 8, [&paths](int begin, int end) {
                for (int i = begin; i < end; ++i)
                    paths[size_t(i)]->SyncPathDataAndGoLive();
            });
        }
    }
    if (!deferred)
        shape->BuildPath();
    return group;
}

CSVGElement* SvgImportNormalizer::NormalizePath(CSVGElementShape* path)
{
    if (!path)
        return nullptr;
    bool idless = false;
    if (!TakeAhead(path, idless))
        NormalizePathOwn(path, WalkBakes());
    GiveFreshId(path, path->TagNameRef(), idless);
    return path;
}

bool SvgImportNormalizer::WalkBakes() const
{
    return m_bakingGroups > 0 && m_useNesting == 0 && m_indexUses.empty();
}

void SvgImportNormalizer::NormalizePathOwn(CSVGElementShape* path, bool baked)
{
    const std::wstring cutType = CutTypeOfId(path->StoredAttribute(SVG_ATTR_ID));
    // Most paths have no transform: their outline is read where it is.
    QPainterPath moved;
    const QPainterPath* outline = &path->GetPainterPath();
    if (!path->AttributeValueRef(SVG_ATTR_TRANSFORM).empty()) {
        CSVGMatrix matrix;
        matrix.Parse(path->AttributeValueRef(SVG_ATTR_TRANSFORM));
        moved = g_svgUtil.MatrixToQTransform(matrix).map(*outline);
        outline = &moved;
        path->ClearAttributesInSubtree({L"transform"});
        // A live outline is rebuilt from "d"; one the geometry services
        // moved follows the painter path. Its new "d" and the outline that
        // text reads to are made at once: the build below keeps them. Under
        // a group that folds its transform in, the outline alone moves: it
        // is as the fold finds every path, and the fold writes "d".
        CSVGElementPath* own = asPath(path);
        if (baked && own && !moved.isEmpty()) {
            path->SetAuxFlag(false);
            path->SetOutlinePath(moved);
        } else if (own) {
            path->SetAuxFlag(true);
            own->SetPathDataAndOutlineOf(moved, true);
        } else {
            path->SetAuxFlag(true);
            WritePathData(path, moved);
        }
    }
    // Read before the writes below, which leave the outline alone.
    const QRectF r = outline->boundingRect();
    if (r.width() == 0 && r.height() != 0)
        path->SetLineKind(1);
    else if (r.width() != 0 && r.height() == 0)
        path->SetLineKind(2);
    else if (!CSVGDocument::CheckElementPolygons(*outline))
        path->SetLineKind(3);
    WriteBounds(path, r);
    // The fresh id follows in the walk's order.
    WriteMarks(path, cutType);
    // Without a cut type the fill opacity goes with the path's own paint.
    if (!cutType.empty()) {
        PaintDefaultsAndPen(path);
        CutTypePaint(path, cutType);
    } else if (!PaintOwnDefaultsAndPen(path, &zeroText())) {
        PaintResolvedDefaultsAndPen(path, &zeroText());
    }
    path->BuildPath();
    // The box the group's box reads next, made while the path is at hand.
    path->GetPainterPath().boundingRect();
}

CSVGElement* SvgImportNormalizer::ConvertToPath(CSVGElementShape* shape, bool line)
{
    if (!shape)
        return nullptr;
    bool idless = false;
    CSVGElementShape* n = TakeAhead(shape, idless);
    if (!n) {
        n = newPath(m_document);
        if (!n)
            return nullptr;
        ConvertToPathOwn(shape, n, line, WalkBakes());
    }
    GiveFreshId(n, shape->TagNameRef(), idless);
    Replace(shape, n);
    return n;
}

void SvgImportNormalizer::ConvertToPathOwn(CSVGElementShape* shape, CSVGElementShape* n, bool line, bool baked)
{
    // Not the id: setting it would take over the registry entry of
    // whatever element holds that id (the path gets a fresh one below).
    if (!CopyAttributesById(shape, n)) {
        for (const std::wstring& name : shape->GetAttributeNames()) {
            if (name != L"id")
                n->SetAttribute(name, shape->GetAttribute(name), true);
        }
    }
    if (!line)
        shape->BuildPath();
    QPainterPath p = shape->GetPainterPath();
    if (!shape->AttributeValueRef(SVG_ATTR_TRANSFORM).empty()) {
        CSVGMatrix matrix;
        matrix.Parse(shape->AttributeValueRef(SVG_ATTR_TRANSFORM));
        p = g_svgUtil.MatrixToQTransform(matrix).map(p);
    }
    // The shape leaves the tree for good once the path stands in its place:
    // its outline and points go now, not with the shape after the walk.
    shape->SetOutlinePath(QPainterPath());
    if (shape->GetType() == SVG_ELEM_POLYGON || shape->GetType() == SVG_ELEM_POLYLINE)
        std::vector<CSVGPoint>().swap(static_cast<CSVGElementPolyline*>(shape)->GetPoints());
    // Without children and a transform there is nothing to clear.
    for (CSVGElementShape* element : {shape, n}) {
        if (element->GetChildCount() > 0 || !element->AttributeValueRef(SVG_ATTR_TRANSFORM).empty())
            element->ClearAttributesInSubtree({L"transform"});
    }
    if (n->GetType() == SVG_ELEM_PATH && baked && !p.isEmpty()) {
        // A group around folds its transform in next and writes "d" then:
        // the outline is as the fold finds every path.
        n->SetAuxFlag(false);
        n->SetOutlinePath(p);
    } else if (n->GetType() == SVG_ELEM_PATH) {
        // The outline of the new "d" made with it: where it is p's, its
        // box is the one worked out here.
        static_cast<CSVGElementPath*>(n)->SetPathDataAndOutlineOf(p, true);
    } else {
        WritePathData(n, p);
        n->SetOutlinePath(p);
    }
    const QRectF r = p.boundingRect();
    if (line) {
        if (r.height() < 1)
            n->SetLineKind(2);
        if (r.width() < 1)
            n->SetLineKind(1);
    }
    WriteBounds(n, r);

    const std::wstring oldId = shape->GetId();
    const std::wstring cutType = CutTypeOfId(oldId);
    std::wstring stroke, fill, widthText;
    ReadPaint(shape, fill, stroke, widthText);
    const float strokeWidth = numberOf(widthText);
    CutTypePaint(n, cutType);
    // The copied attributes may hold these already; the writes below mark
    // the path changed either way.
    WritePaint(n, Attr().fill, fill);
    WritePaint(n, Attr().stroke, stroke);
    if (strokeWidth == 0.0f)
        Write(n, Attr().strokeWidth, oneText());
    PenLookup(n, strokeWidth, stroke);
    if (fill.find(L"none") != std::wstring::npos)
        Write(n, Attr().fill, L"#FFFFFF");
    Write(n, Attr().ctype, cutType);
    Write(n, Attr().name, m_nameShared);
    Write(n, Attr().layerId, oldId);
    // The outline from the new "d" and its box, which the group's box
    // reads next, made while the path is at hand.
    n->GetPainterPath().boundingRect();
}

bool SvgImportNormalizer::CopyAttributesById(CSVGElementShape* shape, CSVGElementShape* n)
{
    // The copy by names writes each name once, each value as GetAttribute
    // reads it, through the path's SetAttribute; in any order the same but
    // for "d", which the path takes apart, and a style text, which later
    // writes rewrite. Those go the way of the names.
    if (n->GetType() != SVG_ELEM_PATH || !n->SpecifiedValue(SVG_ATTR_STYLE).empty())
        return false;
    static thread_local std::vector<int> ids;
    ids.clear();
    shape->CollectAttributeNameIds(ids);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (std::binary_search(ids.begin(), ids.end(), int(SVG_ATTR_D))
        || std::binary_search(ids.begin(), ids.end(), int(SVG_ATTR_STYLE)))
        return false;
    auto* path = static_cast<CSVGElementPath*>(n);
    // The copy and the dozen names ConvertToPathOwn and the walk write after it.
    path->ReserveAttributes(ids.size() + 12);
    static thread_local std::vector<std::pair<int, const CSVGSharedText*>> values;
    values.clear();
    for (const int id : ids) {
        // Names read at run time may hold an empty one, which has no copy.
        if (id == SVG_ATTR_ID || id < 0 || (id >= SVG_ATTR_FIXED_COUNT && g_svgUtil.GetAttributeName(id).empty()))
            continue;
        // The shape's own text, shared: the copy makes none.
        values.emplace_back(id, shape->SharedAttributeValue(id));
    }
    path->SetStyledAttributesById(values);
    return true;
}

CSVGElement* SvgImportNormalizer::ConvertToGroup(CSVGElement* element, int depth)
{
    CSVGElement* g = m_document.CreateElement(L"g");
    if (!g)
        return nullptr;
    Write(g, Attr().name, m_nameText);
    Write(g, Attr().layerId, element->GetId());
    Write(g, Attr().id, m_document.MakeUniqueId(L"g"));
    // The shape children move with their own subtrees, so groups between
    // them and the shapes keep their transforms.
    const std::vector<CSVGElement*> children = element->GetChildren();
    for (CSVGElement* child : children) {
        if (child && child->IsShape())
            g->MoveChildHere(child, true);
    }
    // The element's own transform stays with the group that replaces it.
    const std::wstring transform = element->GetAttribute(L"transform");
    if (!transform.empty())
        Write(g, Attr().transform, transform);
    Replace(element, g);
    return NormalizeGroup(g, depth);
}

CSVGElement* SvgImportNormalizer::ConvertToAttachMerge(CSVGElement* group)
{
    // The leaves move with their ids.
    StoreFreshIds();
    CSVGElementShape* groupShape = asShape(group);
    CSVGElementShape* m = asShape(m_document.CreateElement(L"merge"));
    if (!groupShape || !m)
        return group;
    m->SetMergeType(6);
    Write(m, Attr().name, m_nameText);
    Write(m, Attr().layerId, group->GetAttribute(L"layer-id"));
    Write(m, Attr().id, m_document.MakeUniqueId(L"merge"));
    const QList<CSVGElement*> leaves = group->GetShapeLeavesNoMerges();
    for (CSVGElement* leaf : leaves)
        m->MoveChildHere(leaf, true);

    const auto visible = [](CSVGElement* leaf) {
        const std::wstring visibility = leaf->GetAttribute(L"visibility");
        return visibility != L"hidden" && visibility != L"none";
    };
    CSVGElement* source = nullptr;
    for (CSVGElement* leaf : leaves) {
        const std::wstring cutType = leaf->GetAttribute(L"ctype");
        if (visible(leaf) && (cutType == L"_ct_bw" || cutType == L"_ct_jc")) {
            source = leaf;
            break;
        }
    }
    if (!source && !leaves.isEmpty())
        source = leaves.first();
    static const wchar_t* const styleNames[] = {L"stroke-dasharray", L"stroke", L"stroke-width",
                                                L"stroke-opacity", L"fill", L"fill-opacity",
                                                L"color-name", L"style", L"opacity", L"class"};
    if (source) {
        for (const wchar_t* name : styleNames) {
            const std::wstring value = source->GetAttribute(name);
            if (!value.empty())
                Write(m, name, value);
        }
        for (CSVGElement* text : m->GetTextLeaves()) {
            if (!text || text->GetType() != SVG_ELEM_TEXT)
                continue;
            const std::wstring cutType = text->GetAttribute(L"ctype");
            if (cutType == L"_ct_pc")
                continue;
            const bool all = cutType == L"_ct_bw" || cutType == L"_ct_jc";
            for (const wchar_t* name : styleNames) {
                const std::wstring value = source->GetAttribute(name);
                if (!value.empty() && (all || std::wstring(name) == L"fill"))
                    Write(text, name, value);
            }
        }
    }
    m->SetAuxFlag(true);
    m->BuildPath();
    m->SetRotateCenter(groupShape->GetRotateCenter());
    m->SetBoundRect(groupShape->GetBoundRect());
    const QRectF r = groupShape->GetBoundRect();
    m->SetAttributeNumber(L"rect-x", float(r.x()), true);
    m->SetAttributeNumber(L"rect-y", float(r.y()), true);
    m->SetAttributeNumber(L"rect-width", float(r.width()), true);
    m->SetAttributeNumber(L"rect-height", float(r.height()), true);
    Write(m, Attr().ctype, L"_ct_jc");
    Write(m, Attr().name, CSVGDocument::tr("cut_attach").toStdWString());
    Write(m, Attr().fillOpacity, L"1");
    Replace(group, m);
    return m;
}

// --- use elements -------------------------------------------------------------------

CSVGElement* SvgImportNormalizer::FindUseTarget(CSVGElement* use, const std::wstring& id)
{
    if (id.empty())
        return nullptr;
    IndexTree(topOfTree(use));
    const auto it = m_ids.find(id);
    return it == m_ids.end() ? nullptr : it->second;
}

void SvgImportNormalizer::IndexTree(CSVGElement* tree)
{
    if (tree == m_indexedTree)
        return;
    m_ids.clear();
    m_indexUses.clear();
    std::vector<CSVGElement*> all;
    tree->CollectSubtree(all, true);
    for (CSVGElement* element : all) {
        if (element->GetType() == SVG_ELEM_USE)
            m_indexUses.push_back(element);
        const std::wstring elementId = element->GetId();
        if (!elementId.empty())
            m_ids.emplace(elementId, element);
    }
    m_indexedTree = tree;
}

CSVGElement* SvgImportNormalizer::CopyForUse(CSVGElement* target)
{
    // The copy is read from text that holds the ids, and the box texts
    // written for it are no longer deferred meanwhile: no step may run.
    AwaitAhead(m_ahead.size());
    StoreFreshIds();
    std::vector<CSVGElement*> subtree;
    target->CollectSubtree(subtree, true);
    if (m_copied + subtree.size() > kMaxUseCopies) {
        if (!m_budgetLogged)
            qCWarning(lcSvg) << "Import normalising: use elements beyond" << kMaxUseCopies << "copied elements dropped";
        m_budgetLogged = true;
        return nullptr;
    }
    m_copied += subtree.size();
    // The copy is read back from the target's own text, so it is exact for
    // every kind; paths first write the geometry their outline has now,
    // texts the box that tells how they are laid out.
    SvgWriter::SyncPathData(target);
    m_document.WriteDeferredTextBoxTexts(target);
    std::wstring text;
    target->WriteXml(text, 0);
    // The copies together stay within what one text may hold.
    const size_t segments = SvgTokenizer::TakeCensus(text.c_str(), text.size()).segments;
    if (m_copiedSegments + segments > kMaxSvgPathSegments) {
        if (!m_budgetLogged)
            qWarning() << "Import normalising: use elements beyond" << kMaxSvgPathSegments << "copied segments dropped";
        m_budgetLogged = true;
        return nullptr;
    }
    m_copiedSegments += segments;
    CSVGElement* holder = m_document.CreateElement(L"g");
    if (!holder)
        return nullptr;
    CSVGElement* copy = nullptr;
    {
        // The copy keeps the ids as read (their cut-type markers) until it is
        // normalised, without entering them in the registry.
        const CSVGDocument::DetachedIdScope detached;
        SvgTokenizer(&m_document).Parse(text.c_str(), text.size(), holder);
    }
    for (CSVGElement* child : holder->GetChildren()) {
        if (child && child->IsShape()) {
            copy = child;
            break;
        }
    }
    if (copy) {
        holder->RemoveChildNoDelete(copy);
        m_copies.push_back(copy);
    }
    CSVGElement::DeleteDetachedTree(holder);
    return copy;
}

CSVGElement* SvgImportNormalizer::ExpandUse(CSVGElement* useElement, int depth)
{
    CSVGElementUse* use = dynamic_cast<CSVGElementUse*>(useElement);
    if (!use)
        return nullptr;
    CSVGElement* target = nullptr;
    if (m_useNesting < kMaxUseNesting)
        target = FindUseTarget(use, g_svgUtil.GetUrlRefId(use->GetHref()));
    // A use that names itself or an element around it would copy itself.
    if (target && (target == use || target->ContainsDescendant(use)))
        target = nullptr;
    CSVGElement* copy = target && target->IsShape() ? CopyForUse(target) : nullptr;

    static const wchar_t* const paintNames[] = {L"fill", L"stroke", L"fill-opacity", L"stroke-opacity",
                                                L"stroke-width"};
    std::vector<std::pair<const wchar_t*, std::wstring>> paint;
    for (const wchar_t* name : paintNames)
        paint.emplace_back(name, use->GetAttribute(name));

    CSVGElement* result = nullptr;
    if (copy) {
        // The use's transform, then its x and y, then the target's own transform.
        CSVGMatrix placement = use->GetTransformMatrix();
        CSVGMatrix shift;
        shift.Translate(use->GetX(), use->GetY());
        placement.Multiply(shift);
        placement.Multiply(copy->GetTransformMatrix());
        const bool identity = placement.a == 1 && placement.b == 0 && placement.c == 0 && placement.d == 1
                              && placement.e == 0 && placement.f == 0;
        if (!identity)
            copy->SetAttribute(L"transform", placement.ToString(), true);
        if (use->GetParent())
            use->GetParent()->InsertChildBefore(copy, use, false, true);
        ++m_useNesting;
        result = NormalizeAt(copy, depth);
        --m_useNesting;
        if (result) {
            for (const auto& [name, value] : paint) {
                if (!value.empty())
                    Write(result, name, value);
            }
            m_document.UpdateElementBound(result, false);
        } else if (m_retiredSet.count(copy) == 0) {
            // A copy of a use retires itself when it names nothing usable.
            Retire(copy);
        }
    }
    Retire(use);
    return result;
}

// --- replacing elements ----------------------------------------------------------------

void SvgImportNormalizer::Replace(CSVGElement* element, CSVGElement* replacement)
{
    if (CSVGElement* parent = element->GetParent()) {
        parent->InsertChildBefore(replacement, element, true, true);
    }
    // Neither is a style property: the stored values are what GetAttribute
    // reads. No empty id is indexed.
    const std::wstring& layerId = element->StoredAttribute(Attr().layerId.id);
    for (const std::wstring* id : {&element->StoredAttribute(SVG_ATTR_ID), &layerId}) {
        if (id->empty())
            continue;
        const auto it = m_ids.find(*id);
        if (it != m_ids.end() && it->second == element)
            it->second = replacement;
    }
    Retire(element);
}

void SvgImportNormalizer::ClearTransforms(CSVGElement* root)
{
    // ClearAttributesInSubtree's walk and writes; most elements hold no
    // transform, which the name's id tells without a name lookup each.
    const AttrName& transform = Attr().transform;
    const bool stored = !g_svgUtil.IsStyleAttribute(transform.id);
    std::vector<CSVGElement*> pending{root};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        const bool holds = stored ? !element->StoredAttribute(transform.id).empty()
                                  : !element->GetAttribute(transform.text).empty();
        if (holds)
            element->SetAttribute(transform.text, L"", true);
        for (CSVGElement* child : element->GetChildren()) {
            if (child)
                pending.push_back(child);
        }
    }
}

void SvgImportNormalizer::Retire(CSVGElement* element)
{
    if (CSVGElement* parent = element->GetParent())
        parent->RemoveChild(element, true);
    if (m_retiredSet.insert(element).second)
        m_retired.push_back(element);
}

// --- steps ahead of the walk ------------------------------------------------------------

void SvgImportNormalizer::HoldBackUseTargets()
{
    // A use copies its target as the walk finds it: nothing in a target
    // may change before, nor be folded into a group around or inside it
    // after. Copies hold uses of the tree's own, so these are all.
    m_heldBack.clear();
    std::unordered_set<CSVGElement*> targets;
    for (CSVGElement* element : m_indexUses) {
        const auto* use = dynamic_cast<CSVGElementUse*>(element);
        const auto it = use ? m_ids.find(g_svgUtil.GetUrlRefId(use->GetHref())) : m_ids.end();
        if (it == m_ids.end() || !targets.insert(it->second).second)
            continue;
        std::vector<CSVGElement*> subtree;
        it->second->CollectSubtree(subtree, true);
        m_heldBack.insert(subtree.begin(), subtree.end());
        // Every ancestor of an element held is held as well.
        for (CSVGElement* up = it->second->GetParent(); up && m_heldBack.insert(up).second; up = up->GetParent()) {
        }
    }
}

void SvgImportNormalizer::CollectRunAhead(const std::vector<CSVGElement*>& children,
                                          std::vector<RunAheadLeaf>& leaves, std::vector<size_t>& ends)
{
    // The children side by side, each reading its own subtree and what
    // lies above it; the styles the leaves need are computed after, in the
    // leaves' order.
    std::vector<std::vector<RunAheadLeaf>> found(children.size());
    SvgParallel::For(int(children.size()), 4, [this, &children, &found](int begin, int end) {
        for (int i = begin; i < end; ++i)
            CollectRunAhead(children[size_t(i)], 0, false, found[size_t(i)]);
    });
    size_t total = 0;
    for (const auto& one : found)
        total += one.size();
    leaves.reserve(leaves.size() + total);
    ends.reserve(ends.size() + found.size());
    for (const auto& one : found) {
        for (const RunAheadLeaf& leaf : one) {
            if (leaf.style)
                leaf.style->GetComputedStyle();
            leaves.push_back(leaf);
        }
        ends.push_back(leaves.size());
    }
}

void SvgImportNormalizer::CollectRunAhead(CSVGElement* element, int depth, bool baked,
                                          std::vector<RunAheadLeaf>& leaves)
{
    // The elements NormalizeAt reaches through groups alone (other
    // containers are replaced before their children are reached).
    if (!element || !element->IsShape() || depth > kMaxNormalizeDepth)
        return;
    if (!m_heldBack.empty() && m_heldBack.count(element) != 0 && !isGroupType(element->GetType()))
        return;
    switch (element->GetType()) {
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_MERGE: {
        // As NormalizeGroup reads it; no use copies a tree with no use.
        const CSVGElementShape* group = asShape(element);
        const bool bakes = baked || (m_indexUses.empty() && !group->AttributeValueRef(SVG_ATTR_TRANSFORM).empty());
        for (CSVGElement* child : element->GetChildren()) {
            if (child && child->GetType() != SVG_ELEM_USE)
                CollectRunAhead(child, depth + 1, bakes, leaves);
        }
        break;
    }
    case SVG_ELEM_PATH:
    case SVG_ELEM_LINE:
    case SVG_ELEM_RECT:
    case SVG_ELEM_CIRCLE:
    case SVG_ELEM_ELLIPSE:
    case SVG_ELEM_POLYLINE:
    case SVG_ELEM_POLYGON:
        if (CSVGElementShape* leaf = asShape(element)) {
            RunAheadLeaf entry{leaf, nullptr, baked};
            if (CanRunAhead(leaf, entry.style, true))
                leaves.push_back(entry);
        }
        break;
    case SVG_ELEM_TEXT:
        if (auto* text = dynamic_cast<CSVGElementText*>(element)) {
            RunAheadLeaf entry{text, nullptr, false};
            if (CanTextRunAhead(text, entry.style))
                leaves.push_back(entry);
        }
        break;
    default:
        break;
    }
}

bool SvgImportNormalizer::CanRunAhead(CSVGElementShape* leaf, CSVGElementStyleable*& style, bool knownStyleText)
{
    // Style text and class rules may enter new attribute names, whose ids
    // follow the order they are met in; a brush style is the document's.
    // With knownStyleText, style text whose names are all known enters none.
    const auto ownStyle = [knownStyleText](const CSVGElementStyleable* element) {
        if (isSet(element->SpecifiedText(SVG_ATTR_CLASS)))
            return true;
        const CSVGSharedText* text = element->SpecifiedText(SVG_ATTR_STYLE);
        return isSet(text) && !(knownStyleText && styleNamesKnown(*text));
    };
    style = nullptr;
    if (ownStyle(leaf) || CutTypeOfId(leaf->StoredAttribute(SVG_ATTR_ID)) == L"_ct_vav")
        return false;
    // The leaf's style reads the computed styles of its ancestors: the
    // nearest one not computed yet is to be computed first, as the first
    // leaf to read it would, unless that reads style text or class rules.
    // Nothing is computed here; ancestors an earlier leaf's style will
    // compute are found without style text or classes by that leaf too,
    // so the answer is the same.
    for (CSVGElement* up = leaf->GetParent(); up && up->IsShape(); up = up->GetParent()) {
        auto* styled = up->IsStyleable() ? static_cast<CSVGElementStyleable*>(up) : nullptr;
        if (!styled || !styled->IsStyleDirty())
            break;
        if (ownStyle(styled))
            return false;
        if (!style)
            style = styled;
    }
    return true;
}

bool SvgImportNormalizer::CanTextRunAhead(CSVGElementText* text, CSVGElementStyleable*& style)
{
    if (!CanRunAhead(text, style, false))
        return false;
    // A curve reads names the table may not hold yet, which take ids in
    // the order they are met. A text in an SVG font keeps to the walk: its
    // own, or the one of the font id the steps write before the layout.
    if (text->GetCurvature() != 0.0f || text->UsesSvgFont() || DefaultIdNamesSvgFont())
        return false;
    // The lines take the text's writes and lay out with their own style.
    std::vector<CSVGElement*> below;
    text->CollectSubtree(below, false);
    for (CSVGElement* element : below) {
        if (!element->IsStyleable())
            continue;
        const auto* styled = static_cast<const CSVGElementStyleable*>(element);
        if (!styled->SpecifiedValue(SVG_ATTR_STYLE).empty() || !styled->SpecifiedValue(SVG_ATTR_CLASS).empty())
            return false;
    }
    return true;
}

bool SvgImportNormalizer::DefaultIdNamesSvgFont()
{
    if (!m_defaultIdSvgFont) {
        CSVGElementTextContent::SvgFont font;
        m_defaultIdSvgFont = CSVGElementTextContent::FindSvgFont(L"-1", font);
    }
    return *m_defaultIdSvgFont;
}

void SvgImportNormalizer::RunAhead(const std::vector<RunAheadLeaf>& leaves, std::vector<size_t>& ends)
{
    m_aheadRun.reset();
    m_aheadTextRun.reset();
    m_aheadShapesAt.clear();
    m_aheadTextsAt.clear();
    m_aheadDone = m_ahead.size();
    if (leaves.empty())
        return;
    // Shared before the threads start: the name table (its names enter the
    // attribute table), the pens, the paths made for basic shapes, and the
    // document's modified flag that every leaf's writes set.
    Attr();
    if (!m_pensRead) {
        m_pens = Common::Instance(nullptr)->getBrushData();
        m_pensRead = true;
    }
    // Leaves without a path are left to the walk.
    const size_t from = m_ahead.size();
    size_t leaf = 0;
    for (size_t& end : ends) {
        for (; leaf < end; ++leaf) {
            CSVGElementShape* one = leaves[leaf].leaf;
            const short type = one->GetType();
            CSVGElementShape* path = type == SVG_ELEM_PATH || type == SVG_ELEM_TEXT
                                         ? one
                                         : newPath(m_document);
            if (!path)
                continue;
            (type == SVG_ELEM_TEXT ? m_aheadTextsAt : m_aheadShapesAt).push_back(m_ahead.size());
            m_ahead.push_back({one, path, false, false, leaves[leaf].baked, {}});
        }
        end = m_ahead.size();
    }
    m_document.SetModified(true);
    if (m_ahead.size() == from)
        return;
    // m_ahead keeps its size until the steps are done: each range writes
    // the pieces of its own entries alone.
    m_aheadDone = from;
    if (!m_aheadShapesAt.empty()) {
        m_aheadRun = std::make_unique<SvgParallel::Stream>(
            int(m_aheadShapesAt.size()), 16, [this](int begin, int end) {
                for (int k = begin; k < end; ++k) {
                    Ahead& ahead = m_ahead[m_aheadShapesAt[size_t(k)]];
                    CSVGElementShape* leafShape = asShape(ahead.leaf);
                    if (leafShape == ahead.path)
                        NormalizePathOwn(leafShape, ahead.baked);
                    else
                        ConvertToPathOwn(leafShape, ahead.path, leafShape->GetType() == SVG_ELEM_LINE, ahead.baked);
                    ahead.piece = JoinedPathBounds::pieceOf(ahead.path->GetPainterPath());
                    ahead.idless = ahead.path->StoredAttribute(SVG_ATTR_ID).empty();
                }
            });
    }
    if (!m_aheadTextsAt.empty()) {
        // All a text's steps but the fresh id; its box is read by the walk.
        m_aheadTextRun = std::make_unique<SvgParallel::Stream>(
            int(m_aheadTextsAt.size()), 2,
            [this](int begin, int end) {
                for (int k = begin; k < end; ++k) {
                    auto* text = static_cast<CSVGElementText*>(m_ahead[m_aheadTextsAt[size_t(k)]].leaf);
                    NormalizeTextOwn(text, StartText(text));
                }
            },
            kMostTextThreads);
    }
}

void SvgImportNormalizer::AwaitAhead(size_t end)
{
    if ((!m_aheadRun && !m_aheadTextRun) || end <= m_aheadDone)
        return;
    end = std::min(end, m_ahead.size());
    // The steps of either kind below end.
    const auto below = [end](const std::vector<size_t>& at) {
        return int(std::lower_bound(at.begin(), at.end(), end) - at.begin());
    };
    if (m_aheadRun)
        m_aheadRun->WaitFor(below(m_aheadShapesAt));
    if (m_aheadTextRun)
        m_aheadTextRun->WaitFor(below(m_aheadTextsAt));
    m_aheadDone = std::max(m_aheadDone, end);
    if (m_aheadDone == m_ahead.size()) {
        m_aheadRun.reset();
        m_aheadTextRun.reset();
    }
}

void SvgImportNormalizer::GiveFreshId(CSVGElementShape* path, const std::wstring& prefix, bool idless)
{
    CSVGDocument::FreshId fresh;
    if (m_deferIds && idless && m_document.EnterFreshId(path, prefix, fresh)) {
        // The store's notifying, here where SetFreshId would notify: the
        // store then writes none of what the walk writes (a subtree's marks).
        path->NotifyDocumentModified();
        path->SetChanged(true);
        m_freshIds.push_back(fresh);
    } else {
        m_document.SetFreshId(path, prefix, true);
    }
}

void SvgImportNormalizer::StartFreshIds()
{
    if (m_freshIds.empty())
        return;
    if (!m_idStores)
        m_idStores = std::make_unique<SvgParallel::Background>();
    m_idStores->Start([batch = std::move(m_freshIds)] {
        for (const CSVGDocument::FreshId& fresh : batch)
            CSVGDocument::StoreFreshId(fresh, false);
    });
    m_freshIds.clear();
}

void SvgImportNormalizer::StoreFreshIds()
{
    if (m_idStores)
        m_idStores->Wait();
    if (m_freshIds.empty())
        return;
    SvgParallel::For(int(m_freshIds.size()), 64, [this](int begin, int end) {
        for (int i = begin; i < end; ++i)
            CSVGDocument::StoreFreshId(m_freshIds[size_t(i)], false);
    });
    m_freshIds.clear();
}

CSVGElementShape* SvgImportNormalizer::TakeAhead(CSVGElement* leaf, bool& idless)
{
    idless = false;
    size_t at = m_aheadNext;
    if (at >= m_ahead.size() || m_ahead[at].leaf != leaf || m_ahead[at].taken) {
        if (m_ahead.empty())
            return nullptr;
        if (m_aheadIndex.size() != m_ahead.size()) {
            m_aheadIndex.clear();
            m_aheadIndex.reserve(m_ahead.size());
            for (size_t i = 0; i < m_ahead.size(); ++i)
                m_aheadIndex.emplace_back(m_ahead[i].leaf, i);
            std::sort(m_aheadIndex.begin(), m_aheadIndex.end(), [](const auto& a, const auto& b) {
                return std::less<CSVGElement*>()(a.first, b.first);
            });
        }
        const auto it = std::lower_bound(m_aheadIndex.begin(), m_aheadIndex.end(), leaf,
                                         [](const auto& entry, CSVGElement* key) {
                                             return std::less<CSVGElement*>()(entry.first, key);
                                         });
        // A leaf run ahead again by a later call is entered twice.
        auto found = it;
        while (found != m_aheadIndex.end() && found->first == leaf && m_ahead[found->second].taken)
            ++found;
        if (found == m_aheadIndex.end() || found->first != leaf)
            return nullptr;
        at = found->second;
    }
    AwaitAhead(at + 1);
    // The walk goes on from the leaf after the one it met.
    if (at >= m_aheadNext)
        m_aheadNext = at + 1;
    m_ahead[at].taken = true;
    idless = m_ahead[at].idless;
    return m_ahead[at].path;
}

bool SvgImportNormalizer::DeferBake(CSVGElementShape* group, const QTransform& t,
                                    const std::vector<CSVGElementPath*>& paths)
{
    // A group that becomes an attach merge is read whole right after, and
    // so is the copy a use expands to.
    if (!m_deferBakes || m_useNesting > 0 || m_heldBack.count(group) != 0
        || group->GetAttribute(L"layer-id").find(L"_ct_fs") != std::wstring::npos)
        return false;
    DeferredBake bake;
    bake.group = group;
    if (!m_document.PlanPathGroupBake(t, group, group, bake.steps))
        return false;
    const int index = int(m_bakes.size());
    m_bakes.push_back(std::move(bake));
    for (CSVGElementPath* path : paths)
        m_bakePaths.push_back({path, index});
    return true;
}

void SvgImportNormalizer::FinishBakes()
{
    if (m_bakes.empty())
        return;
    // As NormalizeGroup does it for one group: each path holds its outline,
    // the group's path children are moved, the group's box follows, then
    // each path writes "d" from its outline.
    const auto bakePath = [this](const BakePath& item) {
        item.path->GetPainterPath();
        item.path->SetAuxFlag(false);
        const DeferredBake& bake = m_bakes[size_t(item.bake)];
        if (!bake.steps.empty() && item.path->GetParent() == bake.group)
            m_document.BakePathChild(item.path, bake.steps);
    };
    // The top groups are apart: each box reads the group's own paths. An
    // emptied group would leave the tree, which is done in order.
    const bool apart = std::all_of(m_bakes.begin(), m_bakes.end(),
                                   [](const DeferredBake& bake) { return bake.group->GetChildCount() > 0; });
    // Fewer groups than would keep every thread busy to the end are done
    // step by step over all their paths instead.
    const bool manyGroups = m_bakes.size() >= size_t(kBakeGroupsPerThread * SvgParallel::MaxThreads());
    if (apart && manyGroups) {
        // Each group whole on one thread, its paths at hand from one step
        // to the next; a group's paths stand together, in the groups' order.
        std::vector<size_t> firstPath(m_bakes.size() + 1, m_bakePaths.size());
        for (size_t i = m_bakePaths.size(); i-- > 0;)
            firstPath[size_t(m_bakePaths[i].bake)] = i;
        for (size_t g = m_bakes.size(); g-- > 0;)
            firstPath[g] = std::min(firstPath[g], firstPath[g + 1]);
        SvgParallel::For(int(m_bakes.size()), 1, [this, &firstPath, &bakePath](int begin, int end) {
            for (size_t g = size_t(begin); g < size_t(end); ++g) {
                const DeferredBake& bake = m_bakes[g];
                for (size_t i = firstPath[g]; i < firstPath[g + 1]; ++i)
                    bakePath(m_bakePaths[i]);
                if (!bake.steps.empty())
                    m_document.UpdateElementBound(bake.group, false);
                for (size_t i = firstPath[g]; i < firstPath[g + 1]; ++i)
                    m_bakePaths[i].path->SyncPathDataAndGoLive();
                bake.group->BuildPath();
            }
        });
        m_bakes.clear();
        m_bakePaths.clear();
        return;
    }
    SvgParallel::For(int(m_bakePaths.size()), 16, [this, &bakePath](int begin, int end) {
        for (int i = begin; i < end; ++i)
            bakePath(m_bakePaths[size_t(i)]);
    });
    if (apart) {
        SvgParallel::For(int(m_bakes.size()), 1, [this](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                const DeferredBake& bake = m_bakes[size_t(i)];
                if (!bake.steps.empty())
                    m_document.UpdateElementBound(bake.group, false);
            }
        });
    } else {
        for (const DeferredBake& bake : m_bakes) {
            if (!bake.steps.empty())
                m_document.UpdateElementBound(bake.group, false);
        }
    }
    SvgParallel::For(int(m_bakePaths.size()), 16, [this](int begin, int end) {
        for (int i = begin; i < end; ++i)
            m_bakePaths[size_t(i)].path->SyncPathDataAndGoLive();
    });
    SvgParallel::For(int(m_bakes.size()), 4, [this](int begin, int end) {
        for (int i = begin; i < end; ++i)
            m_bakes[size_t(i)].group->BuildPath();
    });
    m_bakes.clear();
    m_bakePaths.clear();
}
