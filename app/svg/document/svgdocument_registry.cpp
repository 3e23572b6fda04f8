/*
 * Builds elements by kind, keeps the document's id table, style element list and tree-order
 * numbering, and answers questions about siblings, hits and the selection. The id table is guarded
 * by m_registryLock, a plain mutex: UnnameEntry, UnnameEntryOf, TakeFreshEntry and NameFreshEntry
 * work on it without locking, so their callers must hold the lock. An entry can be taken (its text
 * is in use), named (it points at an element) or both. A fresh id is taken first, then named, then
 * stored in the element together with the id epoch of that moment. Style elements have a separate,
 * recursive lock.
 */
#include "svgdocument.h"

// The element factory, the id and style registries, renumbering, sibling
// and quarter-turn queries, the rubber-band query and small view services.

#include "cssrule.h"
#include "svgelementa.h"
#include "svgelementcircle.h"
#include "svgelementclippath.h"
#include "svgelementcomment.h"
#include "svgelementdatasection.h"
#include "svgelementdefs.h"
#include "svgelementdistort.h"
#include "svgelementdoctype.h"
#include "svgelementellipse.h"
#include "svgelementg.h"
#include "svgelementimage.h"
#include "svgelementline.h"
#include "svgelementmerge.h"
#include "svgelementlineargradient.h"
#include "svgelementpath.h"
#include "svgelementpattern.h"
#include "svgelementpolygon.h"
#include "svgelementpolyline.h"
#include "svgelementradialgradient.h"
#include "svgelementrect.h"
#include "svgelementscript.h"
#include "svgelementshape.h"
#include "svgelementstop.h"
#include "svgelementstyle.h"
#include "svgelementsvg.h"
#include "svgelementswitch.h"
#include "svgelementsymbol.h"
#include "svgelementtext.h"
#include "svgelementtextcontent.h"
#include "svgelementtspan.h"
#include "svgelementuse.h"
#include "svgformat.h"
#include "svgutil.h"
#include <QThread>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <unordered_map>

namespace {

// Numbers after "_" above this are not taken as counters, so one odd id
// cannot push the counter towards overflow.
constexpr long long kMaxIdCounter = 1000000000LL;

// The whole number in text from pos (after spaces and a sign), or -1 when
// the text there does not start with one or it is out of range.
long long leadingCounter(const std::wstring& text, size_t pos)
{
    while (pos < text.size() && g_svgUtil.IsSpace(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == L'+')
        ++pos;
    // Covers a "_" at the very end as well as a non-digit. "rect_ +12b" gives 12, since reading
    // stops at the first character that is no digit; "rect_-3" gives -1, since a minus sign is not
    // skipped.
    if (pos >= text.size() || text[pos] < L'0' || text[pos] > L'9')
        return -1;
    long long value = 0;
    for (; pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'; ++pos) {
        value = value * 10 + (text[pos] - L'0');
        // Checked after each digit, so value cannot overflow however long the run of digits is.
        if (value > kMaxIdCounter)
            return -1;
    }
    return value;
}

// Appends value in decimal, as IntToStr writes it.
void appendDecimal(std::wstring& text, int value)
{
    char digits[24];
    const char* end = SvgFormat::integer(digits, value);
    for (const char* digit = digits; digit != end; ++digit)
        text += wchar_t(*digit);
}

// Null for a null element and for one that is not a shape, so callers need a single test.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Depth of the detached-id scopes open on this thread.
thread_local int t_detachedIdScopes = 0;

// The last id epoch handed out, over all documents.
std::atomic<std::uint64_t> g_idEpochs{0};

} // namespace

CSVGDocument::DetachedIdScope::DetachedIdScope()
{
    // A count rather than a flag, so scopes may nest: ids are registered again only when the
    // outermost one closes. The count belongs to the thread, so a scope must end on the thread
    // that opened it.
    ++t_detachedIdScopes;
}

CSVGDocument::DetachedIdScope::~DetachedIdScope()
{
    --t_detachedIdScopes;
}

// --- factory ------------------------------------------------------------------

CSVGElement* CSVGDocument::CreateElement(const std::wstring& tag)
{
    if (tag.empty())
        return nullptr;
    return CreateElementOfKind(tag, g_svgUtil.GetElementType(tag));
}

// The kind decides the class; the tag is read only in the default branch, for kinds without a
// class of their own. Nothing here places the new element in the tree: the caller receives a bare
// pointer to it.
CSVGElement* CSVGDocument::CreateElementOfKind(const std::wstring& tag, CSVGElementType kind)
{
    if (tag.empty())
        return nullptr;
    CSVGElement* element = nullptr;
    switch (kind) {
    case SVG_ELEM_CDATA: element = new CSVGElementDataSection(this); break;
    case SVG_ELEM_COMMENT_NODE: element = new CSVGElementComment(this); break;
    case SVG_ELEM_DOCTYPE: element = new CSVGElementDoctype(this); break;
    case SVG_ELEM_A: element = new CSVGElementA(this); break;
    case SVG_ELEM_CLIP_PATH: element = new CSVGElementClipPath(this); break;
    case SVG_ELEM_DEFS: element = new CSVGElementDefs(this); break;
    case SVG_ELEM_G: element = new CSVGElementG(this); break;
    case SVG_ELEM_SCRIPT: element = new CSVGElementScript(this); break;
    case SVG_ELEM_STOP: element = new CSVGElementStop(this); break;
    case SVG_ELEM_STYLE: element = new CSVGElementStyle(this); break;
    case SVG_ELEM_SVG: element = new CSVGElementSVG(this); break;
    case SVG_ELEM_SWITCH: element = new CSVGElementSwitch(this); break;
    case SVG_ELEM_SYMBOL: element = new CSVGElementSymbol(this); break;
    case SVG_ELEM_USE: element = new CSVGElementUse(this); break;
    case SVG_ELEM_TEXT: element = new CSVGElementText(this); break;
    case SVG_ELEM_TSPAN: element = new CSVGElementTspan(this); break;
    case SVG_ELEM_TEXTCONTENT: element = new CSVGElementTextContent(this); break;
    case SVG_ELEM_PATH: element = new CSVGElementPath(this); break;
    case SVG_ELEM_RECT: element = new CSVGElementRect(this); break;
    case SVG_ELEM_CIRCLE: element = new CSVGElementCircle(this); break;
    case SVG_ELEM_ELLIPSE: element = new CSVGElementEllipse(this); break;
    case SVG_ELEM_LINE: element = new CSVGElementLine(this); break;
    case SVG_ELEM_POLYLINE: element = new CSVGElementPolyline(this); break;
    case SVG_ELEM_POLYGON: element = new CSVGElementPolygon(this); break;
    case SVG_ELEM_LINEAR_GRADIENT: element = new CSVGElementLinearGradient(this); break;
    case SVG_ELEM_RADIAL_GRADIENT: element = new CSVGElementRadialGradient(this); break;
    case SVG_ELEM_PATTERN: element = new CSVGElementPattern(this); break;
    case SVG_ELEM_IMAGE: element = new CSVGElementImage(this); break;
    case SVG_ELEM_MERGE: element = new CSVGElementMerge(this); break;
    case SVG_ELEM_DISTORT: element = new CSVGElementDistort(this); break;
    default:
        // A comment element carries the tag "comment"; its clones come here.
        if (tag == L"comment")
            element = new CSVGElementComment(this);
        else
            element = new CSVGElement(this, tag, SVG_ELEM_ELEMENT_NODE);
        break;
    }
    m_bNeedRenumber = true;
    return element;
}

// --- ids ------------------------------------------------------------------------

size_t CSVGDocument::IdHash::operator()(const IdKey& id) const
{
    // 64-bit FNV-1a over the characters: the same of a text held narrow
    // and of its wide form.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::uint32_t c) {
        hash ^= std::uint64_t(c);
        hash *= 1099511628211ULL;
    };
    // A key either points at a caller's string (sought, for lookups that need no copy) or owns
    // shared text. Both forms must hash alike, or a lookup would search the wrong bucket for a
    // stored key.
    if (id.sought) {
        for (const wchar_t c : *id.sought)
            mix(std::uint32_t(c));
    } else if (const char* ascii = id.text.AsciiChars()) {
        for (size_t i = 0, n = id.text.size(); i < n; ++i)
            mix(static_cast<unsigned char>(ascii[i]));
    } else {
        for (const wchar_t c : id.text.str())
            mix(std::uint32_t(c));
    }
    return size_t(hash);
}

// Compares the characters whichever form each key has, to agree with IdHash.
bool CSVGDocument::IdSame::operator()(const IdKey& a, const IdKey& b) const
{
    if (a.sought)
        return b.sought ? *a.sought == *b.sought : b.text == *a.sought;
    return b.sought ? a.text == *b.sought : a.text == b.text;
}

CSVGElement* CSVGDocument::GetElementById(const std::wstring& id) const
{
    if (id.empty())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_registryLock);
    const auto it = m_ids.find(Sought(id));
    // An entry can be taken without naming an element, as after MakeUniqueId; such an id gives
    // null here although IsIdRegistered says true.
    return it == m_ids.end() || !it->second.named() ? nullptr : it->second.element();
}

void CSVGDocument::RenewIdEpoch()
{
    // Numbers come from one counter for all documents, so no two renewals share an epoch. After a
    // renewal, an epoch handed out earlier no longer equals the document's, which outdates every
    // stamp in one step without visiting the elements.
    m_nIdEpoch.store(g_idEpochs.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// Takes the element off the entry. A taken entry stays, so that its text is not handed out again;
// otherwise the entry is erased, and the iterator must not be used afterwards.
void CSVGDocument::UnnameEntry(IdTable::iterator it)
{
    NoteTileWalkEdit();
    if (CSVGElement* element = it->second.element())
        element->DropIdStamp();
    if (it->second.taken()) {
        it->second.Unname();
    } else {
        m_ids.erase(it);
    }
}

void CSVGDocument::UnnameEntryOf(const IdKey& id, const CSVGElement* element)
{
    // With duplicate ids the entry may name another element; leave it then.
    const auto it = m_ids.find(id);
    if (it != m_ids.end() && it->second.named() && it->second.element() == element)
        UnnameEntry(it);
}

// Makes id lead to element. When the id already names another element, the later registration
// wins. Returns false, with the table and epoch untouched, when registration is off, the id is
// empty or this thread has a detached scope open.
bool CSVGDocument::RegisterElementId(CSVGElement* element, const std::wstring& id, std::uint64_t* epoch)
{
    if (!m_bRegisterIds || id.empty() || t_detachedIdScopes > 0)
        return false;
    long long number = -1;
    // The first "_" counts: "rect_41" gives 41, but "a_b_7" is read from "b_7" and gives -1. Such
    // ids do not move the counter; TakeFreshEntry finds them by looking in the table.
    const size_t underscore = id.find(L'_');
    if (underscore != std::wstring::npos)
        number = leadingCounter(id, underscore + 1);
    std::lock_guard<std::mutex> lock(m_registryLock);
    // Keeps the counter past numbers already seen: with the counter at 10, "rect_41" moves it to
    // 42 and "rect_5" leaves it. The cap in leadingCounter keeps number + 1 within an int.
    if (number >= m_nIdCounter)
        m_nIdCounter = int(number + 1);
    NoteTileWalkEdit();
    auto it = m_ids.find(Sought(id));
    if (it == m_ids.end()) {
        // The key shares the element's own text when it holds this id.
        CSVGSharedText text = element ? element->GetSharedId() : CSVGSharedText();
        // The element may not hold the id being registered yet, or may hold an older one; the key
        // then needs a text of its own.
        if (text != id)
            text = CSVGSharedText::Of(id);
        it = m_ids.emplace(IdKey{std::move(text)}, IdEntry()).first;
    }
    IdEntry& entry = it->second;
    // The element that loses the id still carries a stamp, and renewing the epoch outdates it.
    if (entry.named() && entry.element() != element)
        RenewIdEpoch();
    entry.Name(element);
    // Read after the possible renewal above, so the caller gets the epoch that is valid now.
    if (epoch)
        *epoch = IdEpoch();
    return true;
}

void CSVGDocument::ReserveIds(size_t count)
{
    if (!m_bRegisterIds || t_detachedIdScopes > 0)
        return;
    std::lock_guard<std::mutex> lock(m_registryLock);
    // Only ever grown: a smaller request could make the table rehash smaller.
    if (m_ids.size() + count > size_t(double(m_ids.bucket_count()) * m_ids.max_load_factor()))
        m_ids.reserve(m_ids.size() + count);
}

// Reserved but unnamed ids go too. The elements are not visited; the new epoch outdates their
// stamps. The id counter keeps its value, so later numbers go on from there.
void CSVGDocument::ClearIds()
{
    std::lock_guard<std::mutex> lock(m_registryLock);
    m_ids.clear();
    NoteTileWalkEdit();
    RenewIdEpoch();
}

void CSVGDocument::UnregisterElement(CSVGElement* element)
{
    if (!element)
        return;
    // An empty id is never entered.
    IdKey id{element->GetSharedId()};
    if (id.text.empty())
        return;
    std::lock_guard<std::mutex> lock(m_registryLock);
    UnnameEntryOf(id, element);
}

// Must run while the element is still alive, since UnnameEntry may call it to drop its stamp. The
// id comes from the caller and is not read from the element.
void CSVGDocument::ForgetElement(CSVGElement* element, const std::wstring& id)
{
    // A kept tile walk may name it.
    NoteTileWalkEdit();
    if (QThread::currentThread() == thread())
        ForgetHere(element);
    // A deleted element must not stay in the element clipboard.
    ForgetCopyEntry(element);
    std::lock_guard<std::mutex> lock(m_registryLock);
    UnnameEntryOf(Sought(id), element);
}

// Called only on the document's own thread; both callers check that first.
void CSVGDocument::ForgetHere(CSVGElement* element)
{
    // Elements of the parse worker never enter tiles, edits or requests.
    LeaveElementTiles(element);
    ForgetEditsOf(element);
}

void CSVGDocument::ForgetEditsOf(CSVGElement* element)
{
    // The batch's sets are cleaned only while a batch is open.
    if (m_editBatch.depth > 0) {
        m_editBatch.bounds.erase(element);
        m_editBatch.refresh.erase(element);
    }
    // A layer request whose source goes is answered in vain.
    for (LayerRequest& request : m_layerRequests) {
        // The request is only marked, not removed, so the list keeps its length and order.
        if (request.sources.count(element) != 0)
            request.gone = true;
    }
}

// Does the work of ForgetElement for a whole group, with one lock and one clipboard pass, and also
// takes each element out of the selection. The ids are read from the elements, so they must still
// be alive and hold their ids.
void CSVGDocument::ForgetElements(const std::vector<CSVGElement*>& elements)
{
    if (elements.empty())
        return;
    // Each element's steps touch its own entries alone: taken a step at a
    // time for all, they leave what taking all steps in turn leaves. One
    // edit note tells a kept tile walk of them all.
    NoteTileWalkEdit();
    if (QThread::currentThread() == thread()) {
        for (CSVGElement* element : elements) {
            UnselectGone(element);
            ForgetHere(element);
        }
    }
    ForgetCopyEntries(elements);
    std::lock_guard<std::mutex> lock(m_registryLock);
    // Elements without an id need no test here: an empty id is not entered, so the lookup finds
    // nothing.
    for (CSVGElement* element : elements)
        UnnameEntryOf(IdKey{element->GetSharedId()}, element);
}

// Tells whether the text is in use, not whether an element can be found by it. An entry that
// ReleaseId left behind for its name can still answer GetElementById.
bool CSVGDocument::IsIdRegistered(const std::wstring& id) const
{
    std::lock_guard<std::mutex> lock(m_registryLock);
    const auto it = m_ids.find(Sought(id));
    return it != m_ids.end() && it->second.taken();
}

size_t CSVGDocument::CountTakenIds() const
{
    std::lock_guard<std::mutex> lock(m_registryLock);
    return size_t(std::count_if(m_ids.begin(), m_ids.end(), [](const auto& entry) { return entry.second.taken(); }));
}

// Reserves the id without naming an element. It stays taken until it is released or the table is
// cleared, so a second call cannot return the same text even if the first result is not used yet.
std::wstring CSVGDocument::MakeUniqueId(const std::wstring& prefix)
{
    std::lock_guard<std::mutex> lock(m_registryLock);
    // The counter stays where a free id was found: ids of other prefixes
    // may take the same number.
    std::wstring candidate;
    // Room for "_" and the longest int, eleven characters with its sign.
    candidate.reserve(prefix.size() + 12);
    candidate = prefix;
    candidate += L'_';
    return TakeFreshEntry(candidate)->first.text.ToWString();
}

// Expects candidate to end in "_" and tries numbers from the counter upwards. With the counter at
// 7, "rect" gets "rect_7" and "path" then gets "path_7"; a second "rect" finds "rect_7" taken,
// moves the counter to 8 and gets "rect_8". The iterator is good only while the caller keeps the
// lock.
CSVGDocument::IdTable::iterator CSVGDocument::TakeFreshEntry(std::wstring& candidate)
{
    const size_t digits = candidate.size();
    for (;;) {
        candidate.resize(digits);
        appendDecimal(candidate, m_nIdCounter);
        auto it = m_ids.find(Sought(candidate));
        // The text is moved into the key, so candidate cannot be used again. This relies on a new
        // entry not being taken: the function returns below before the loop would need the text.
        if (it == m_ids.end())
            it = m_ids.emplace(IdKey{CSVGSharedText::Of(std::move(candidate))}, IdEntry()).first;
        // An entry may exist and still be free, when its id was released while it named an
        // element. NameFreshEntry deals with that old name.
        if (!it->second.taken()) {
            NoteTileWalkEdit();
            it->second.Take();
            return it;
        }
        ++m_nIdCounter;
    }
}

// Does for an entry from TakeFreshEntry what RegisterElementId does for a given id, without a
// second lookup. It must follow within the same hold of the lock, because it takes m_nIdCounter to
// be the number just used.
std::uint64_t CSVGDocument::NameFreshEntry(IdTable::iterator taken, CSVGElement* element, bool plainPrefix)
{
    // Without a "_" of its own the prefix leaves the number to the counter.
    long long number = m_nIdCounter <= kMaxIdCounter ? m_nIdCounter : -1;
    // A prefix with its own "_" puts other text after the first one: "a_b_7" yields -1 and leaves
    // the counter, "x_2_7" yields 2. Reading the id again gives the number RegisterElementId would
    // find.
    if (!plainPrefix) {
        std::wstring room;
        const std::wstring& id = taken->first.text.WideIn(room);
        number = leadingCounter(id, id.find(L'_') + 1);
    }
    if (number >= m_nIdCounter)
        m_nIdCounter = int(number + 1);
    NoteTileWalkEdit();
    IdEntry& entry = taken->second;
    if (entry.named() && entry.element() != element)
        RenewIdEpoch();
    entry.Name(element);
    return IdEpoch();
}

// Replaces the element's id with a new one. Normally the new id is taken, the old one dropped and
// the new one named under one lock, so other threads see no state in between.
void CSVGDocument::SetFreshId(CSVGElement* element, const std::wstring& prefix, bool notify)
{
    if (!element)
        return;
    // These cases cannot enter the element in this document's table, so the id is only reserved
    // here and goes through the ordinary attribute setter.
    if (element->GetDocument() != this || !m_bRegisterIds || t_detachedIdScopes > 0) {
        element->SetAttributeById(SVG_ATTR_ID, MakeUniqueId(prefix), notify);
        return;
    }
    // The registry's key keeps this room: "_" and six digits, more only for
    // a design of a million ids.
    std::wstring candidate;
    candidate.reserve(prefix.size() + 7);
    candidate = prefix;
    candidate += L'_';
    const bool plainPrefix = prefix.find(L'_') == std::wstring::npos;
    CSVGSharedText id;
    std::uint64_t epoch = 0;
    {
        std::lock_guard<std::mutex> lock(m_registryLock);
        const auto taken = TakeFreshEntry(candidate);
        // The element's share, taken while no other thread can drop the entry.
        id = taken->first.text;
        // UnregisterElement's step for the old id; it cannot drop the
        // entry just taken (a taken entry is kept).
        element->DropIdStamp();
        const IdKey oldId{element->GetSharedId()};
        if (!oldId.text.empty())
            UnnameEntryOf(oldId, element);
        // Naming comes after the old id is dropped: if both had the same text, dropping it later
        // would take the new name off again.
        epoch = NameFreshEntry(taken, element, plainPrefix);
    }
    // Stored after the lock is released, from the share taken above.
    element->StoreRegisteredId(std::move(id), epoch, notify);
}

// The first half of SetFreshId, for elements without an id: it enters the id in the table and
// leaves the element itself unchanged. StoreFreshId must follow, and the element must live until
// then, since fresh keeps a bare pointer. On false, fresh is untouched and no id was taken.
bool CSVGDocument::EnterFreshId(CSVGElement* element, const std::wstring& prefix, FreshId& fresh)
{
    if (!element || element->GetDocument() != this || !m_bRegisterIds || t_detachedIdScopes > 0)
        return false;
    // The registry's key keeps this room: "_" and six digits, more only for
    // a design of a million ids.
    std::wstring candidate;
    candidate.reserve(prefix.size() + 7);
    candidate = prefix;
    candidate += L'_';
    const bool plainPrefix = prefix.find(L'_') == std::wstring::npos;
    std::lock_guard<std::mutex> lock(m_registryLock);
    // SetFreshId's steps; without an old id there is none to unregister,
    // and the element's stamp is written by the store.
    const auto taken = TakeFreshEntry(candidate);
    fresh.element = element;
    fresh.id = taken->first.text;
    fresh.epoch = NameFreshEntry(taken, element, plainPrefix);
    return true;
}

// Takes no lock on the table and needs a fresh that EnterFreshId filled and returned true for.
void CSVGDocument::StoreFreshId(const FreshId& fresh, bool notify)
{
    fresh.element->StoreRegisteredId(fresh.id, fresh.epoch, notify);
}

void CSVGDocument::ReleaseId(std::wstring id)
{
    if (id.empty())
        return;
    std::lock_guard<std::mutex> lock(m_registryLock);
    const auto it = m_ids.find(Sought(id));
    if (it == m_ids.end())
        return;
    NoteTileWalkEdit();
    // A named entry is kept, so the element can still be found by its id while the text becomes
    // free for TakeFreshEntry.
    if (it->second.named()) {
        // The element it names is no longer fully registered; it may be
        // one this document does not hold any more, so it is not touched.
        if (it->second.taken())
            RenewIdEpoch();
        it->second.Release();
    } else {
        // No element depends on a nameless entry, so it goes altogether.
        m_ids.erase(it);
    }
}

// --- style sheets -----------------------------------------------------------------

void CSVGDocument::RegisterStyleElement(CSVGElement* style)
{
    // Only real style elements enter the list; the static_casts in FindCssRule and
    // CopyCssRuleProperties rely on this.
    if (!dynamic_cast<CSVGElementStyle*>(style))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_styleLock);
    if (std::find(m_vcStyleElements.begin(), m_vcStyleElements.end(), style) == m_vcStyleElements.end())
        m_vcStyleElements.push_back(style);
}

// Compares pointers only and does not look into the element. False means it was not in the list.
bool CSVGDocument::UnregisterStyleElement(CSVGElement* style)
{
    std::lock_guard<std::recursive_mutex> lock(m_styleLock);
    const auto it = std::find(m_vcStyleElements.begin(), m_vcStyleElements.end(), style);
    if (it == m_vcStyleElements.end())
        return false;
    m_vcStyleElements.erase(it);
    return true;
}

// The first match in order of registration wins. The lock ends with the call, so the rule is used
// outside it; CopyCssRuleProperties copies under the lock instead.
CssRule* CSVGDocument::FindCssRule(const std::wstring& selector) const
{
    std::lock_guard<std::recursive_mutex> lock(m_styleLock);
    for (CSVGElement* element : m_vcStyleElements) {
        if (CssRule* rule = static_cast<CSVGElementStyle*>(element)->FindRule(selector))
            return rule;
    }
    return nullptr;
}

// Copies the properties of the rule for selector whose style element is closest to element in the
// tree. With a null element or a single match, the first match is taken. When no sheet has the
// rule, it returns false and leaves properties as it was.
bool CSVGDocument::CopyCssRuleProperties(const CSVGElement* element, const std::wstring& selector,
                                         std::map<std::wstring, std::wstring>& properties) const
{
    std::lock_guard<std::recursive_mutex> lock(m_styleLock);
    std::vector<std::pair<CSVGElement*, CssRule*>> candidates;
    for (CSVGElement* style : m_vcStyleElements) {
        if (CssRule* rule = static_cast<CSVGElementStyle*>(style)->FindRule(selector))
            candidates.emplace_back(style, rule);
    }
    if (candidates.empty())
        return false;
    CssRule* chosen = candidates.front().second;
    if (candidates.size() > 1 && element) {
        // Distance from the element up to the nearest ancestor it shares
        // with each style element; unrelated sheets come last, in order.
        std::unordered_map<const CSVGElement*, size_t> distance;
        size_t steps = 0;
        // The element itself has distance 0, its parent 1 and so on up to the root.
        for (const CSVGElement* up = element; up; up = up->GetParent())
            distance.emplace(up, steps++);
        size_t best = SIZE_MAX;
        for (const auto& [style, rule] : candidates) {
            // One below the starting best, so an unrelated sheet can still be chosen when no
            // related one exists.
            size_t shared = SIZE_MAX - 1;
            for (const CSVGElement* up = style->GetParent(); up; up = up->GetParent()) {
                const auto it = distance.find(up);
                if (it != distance.end()) {
                    // Climbing from the sheet, the first ancestor found in the map is the nearest
                    // shared one. For an element in a group under the root, a sheet in that group
                    // scores 1 and a sheet in the root's defs scores 2, so the group's sheet wins.
                    shared = it->second;
                    break;
                }
            }
            // Strictly less, so of equally near sheets the one registered first is kept.
            if (shared < best) {
                best = shared;
                chosen = rule;
            }
        }
    }
    properties.clear();
    const auto& source = chosen->GetProperties();
    for (auto it = source.constBegin(); it != source.constEnd(); ++it)
        properties.emplace(it.key(), it.value());
    return true;
}

// --- tree order ---------------------------------------------------------------------

void CSVGDocument::RenumberElements()
{
    int counter = 0;
    NoteTileWalkEdit();
    RenumberElementTree(m_pSvgRoot, counter);
}

// Numbers the tree in document order, parents before children, with a stack of its own so that
// deep nesting does not use up the call stack. Null entries, a null root included, are skipped and
// get no number.
void CSVGDocument::RenumberElementTree(CSVGElement* element, int& counter)
{
    std::vector<CSVGElement*> pending{element};
    while (!pending.empty()) {
        CSVGElement* current = pending.back();
        pending.pop_back();
        if (!current)
            continue;
        current->SetSortIndex(unsigned(++counter));
        // Elements without an id receive one made from their tag, so renumbering can also add ids.
        if (current->GetAttribute(L"id").empty())
            current->SetAttribute(L"id", MakeUniqueId(current->GetTagName()), false);
        const auto& children = current->GetChildren();
        // Pushed in reverse so that the first child is popped first. A root with children A and B,
        // where A holds C, is numbered root 1, A 2, C 3, B 4.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

std::vector<CSVGElement*> CSVGDocument::CollectAllElements()
{
    std::vector<CSVGElement*> elements;
    if (m_pSvgRoot)
        m_pSvgRoot->CollectSubtree(elements, true);
    return elements;
}

std::wstring CSVGDocument::GetSiblingAbove(CSVGElement* element) const
{
    if (!element || !element->IsShape() || !element->GetParent())
        return std::wstring();
    const auto& siblings = element->GetParent()->GetChildren();
    auto it = std::find(siblings.begin(), siblings.end(), element);
    if (it == siblings.end())
        return std::wstring();
    // Later siblings are painted over earlier ones, so the search for the one above goes forward.
    // Siblings that are not shapes are passed over; the topmost shape gives an empty text.
    for (++it; it != siblings.end(); ++it) {
        if (*it && (*it)->IsShape())
            return (*it)->GetId();
    }
    return std::wstring();
}

std::wstring CSVGDocument::GetSiblingBelow(CSVGElement* element) const
{
    if (!element || !element->IsShape() || !element->GetParent())
        return std::wstring();
    const auto& siblings = element->GetParent()->GetChildren();
    auto it = std::find(siblings.begin(), siblings.end(), element);
    // The first test ends the walk at the first child; the second covers an element missing from
    // its parent's list, which must not be stepped back from.
    while (it != siblings.begin() && it != siblings.end()) {
        --it;
        if (*it && (*it)->IsShape())
            return (*it)->GetId();
    }
    return std::wstring();
}

std::wstring CSVGDocument::GetSiblingBottom(CSVGElement* element) const
{
    if (!element || !element->IsShape() || !element->GetParent())
        return std::wstring();
    // Child 0 is taken whatever its kind; an element already there gets an empty text.
    CSVGElement* first = element->GetParent()->GetChild(0);
    if (!first || first == element)
        return std::wstring();
    return first->GetId();
}

// Works out the transform attribute that turns the shape by angle about the centre of its box, and
// returns it as text without changing the shape. Empty for anything that is not a shape.
std::wstring CSVGDocument::TurnTransform(CSVGElement* element, float angle) const
{
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return std::wstring();
    const CSVGRect box = shape->GetRotatedBox();
    // A box at 10, 20 of size 40 by 20 has its centre at 30, 30; a quarter turn about it leaves a
    // box at 20, 10 of size 20 by 40.
    const float cx = box.x + box.width / 2;
    const float cy = box.y + box.height / 2;
    const CSVGMatrix ctm = shape->GetCTM();
    CSVGMatrix inverse = ctm;
    inverse.Invert();
    CSVGMatrix turn = shape->GetTransformMatrix();
    // A point passes the factors in reverse order of these calls: through the CTM, the turn about
    // the centre, the inverse CTM and the shape's own transform. As the CTM is the parents' matrix
    // times that transform, the inverse cancels both, and the turn acts in the space the CTM maps
    // to, even under scaled or rotated parents. Changing the order of the calls changes the
    // result.
    turn.Multiply(inverse);
    turn.PostTranslate(cx, cy);
    turn.Rotate(angle);
    turn.PostTranslate(-cx, -cy);
    turn.Multiply(ctm);
    return turn.ToString();
}

std::wstring CSVGDocument::TurnRightTransform(CSVGElement* element) const
{
    return TurnTransform(element, 90.0f);
}

std::wstring CSVGDocument::TurnLeftTransform(CSVGElement* element) const
{
    return TurnTransform(element, -90.0f);
}

// --- picking and small services ------------------------------------------------------------

std::vector<CSVGElement*> CSVGDocument::HoverElementAt(const CSVGRect& rect) const
{
    std::vector<CSVGElement*> hits;
    if (!m_pSvgRoot)
        return hits;
    const auto& children = m_pSvgRoot->GetChildren();
    // Walks backwards so that the topmost hit comes first. Only direct children of the root are
    // tested; nested elements are not reported on their own, and touching the rectangle is enough.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CSVGElementShape* shape = asShape(*it);
        if (shape && shape->IntersectsRect(rect))
            hits.push_back(shape);
    }
    return hits;
}

void CSVGDocument::SetCaretVisible(bool visible)
{
    // Only a real change asks for a repaint; a repeated call leaves the flag as it is and does not
    // clear it.
    if (visible != m_bCaretVisible)
        m_bForegroundDirty = true;
    m_bCaretVisible = visible;
}

std::wstring CSVGDocument::SelectionSizeText(bool width) const
{
    if (m_listSelected.isEmpty())
        return std::wstring();
    // With several elements selected, only the first one is measured. The size is that of its
    // rotated box, so it can differ from the element's own width and height.
    CSVGElementShape* shape = asShape(m_listSelected.first());
    if (!shape)
        return std::wstring();
    const CSVGRect box = shape->GetRotatedBox();
    return g_svgUtil.FormatNumber(width ? box.width : box.height);
}

std::wstring CSVGDocument::GetSelectionWidthText() const
{
    return SelectionSizeText(true);
}

std::wstring CSVGDocument::GetSelectionHeightText() const
{
    return SelectionSizeText(false);
}
