/*
 * Stores an element's attributes and texts, writes its tree as XML and makes copies of it. Values
 * are kept in m_attributes by numeric id. A normal store runs BeginStore, changes the list and
 * then runs EndStore, which drops what was derived from the old values: the record map and the
 * cached start tag. BuildStartTag makes that tag again only when it is next needed, so an edit of
 * the list that leaves it in place would write stale XML. WriteXml and CloneTree walk the children
 * with a stack of their own, so deep trees do not use up the call stack.
 */
#include "svgelement.h"

// Attributes, text, the cached start tag, the XML writer and the clones of
// the element base.

#include "svgdocument.h"
#include "svgutil.h"
#include <algorithm>
#include <utility>

// EndStore's steps, inline: every attribute written goes through them.
inline void CSVGElement::NoteStored(int id)
{
    // The lookup is dereferenced unchecked, so this step may run only after the value has been put
    // in the list.
    if (id == SVG_ATTR_NAME)
        m_name = *m_attributes.findShared(id);
    NoteAttributeEdit(id);
    // Registration reads the new id from the list, so it also has to follow the set. Without a
    // document the flag becomes false and nothing is registered.
    if (id == SVG_ATTR_ID)
        m_bIdRegistered = m_pDocument && m_pDocument->RegisterElementId(this, AttributeRef(id), &m_nIdStamp);
}

inline void CSVGElement::NoteStoresDone(bool notify)
{
    // Both caches go before the notifications, so that whatever reacts to them cannot read a
    // record map or start tag made from the old values.
    DropRecordAttributes();
    ClearStartTag();
    if (notify) {
        NotifyDocumentModified();
        SetChanged(true);
    }
}

void CSVGElement::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    StoreAttribute(g_svgUtil.GetAttributeId(name), value, notify);
}

// The passed id is ignored here: the name alone decides which attribute is written.
void CSVGElement::SetAttributeOfId(const std::wstring& name, int, const std::wstring& value, bool notify)
{
    SetAttribute(name, value, notify);
}

void CSVGElement::SetAttributeTextOfId(const std::wstring& name, int id, const CSVGSharedText& value, bool notify)
{
    SetAttributeOfId(name, id, value.ToWString(), notify);
}

void CSVGElement::StoreAttribute(int id, const std::wstring& value, bool notify)
{
    if (!BeginStore(id))
        return;
    m_attributes.set(id, value);
    EndStore(id, notify);
}

void CSVGElement::StoreAttribute(int id, const CSVGSharedText& value, bool notify)
{
    if (!BeginStore(id))
        return;
    m_attributes.set(id, value);
    EndStore(id, notify);
}

// Stores several values with the steps for each id run one by one, but the caches dropped and the
// document notified once at the end. With three values of which BeginStore refuses one, two are
// stored and one notification goes out; if it refuses all three, none does. When an id occurs
// twice, the later value stays.
void CSVGElement::StoreAttributes(const std::pair<int, const CSVGSharedText*>* values, size_t count, bool notify)
{
    static const CSVGSharedText none;
    bool stored = false;
    for (size_t i = 0; i < count; ++i) {
        const auto& [id, value] = values[i];
        if (!BeginStore(id))
            continue;
        // A null pointer is stored as an empty text; it does not mean that the attribute is
        // skipped.
        m_attributes.set(id, value ? *value : none);
        NoteStored(id);
        stored = true;
    }
    if (stored)
        NoteStoresDone(notify);
}

// Has to run before the list changes, while the old id is still the stored one. False means that
// the caller must leave the list and the caches as they are.
bool CSVGElement::BeginStore(int id)
{
    // One name has one id: the names are told apart by their ids.
    if (id == SVG_ATTR_CLIP_PATH)
        return false;
    // A new id replaces the old one: the old id must not keep naming this element.
    if (id == SVG_ATTR_ID) {
        m_nIdStamp = 0;
        if (m_pDocument)
            m_pDocument->UnregisterElement(this);
    }
    return true;
}

void CSVGElement::EndStore(int id, bool notify)
{
    NoteStored(id);
    NoteStoresDone(notify);
}

// For an id whose registration already holds: the given epoch becomes the stamp and the flag is
// set directly. BeginStore and NoteStored are passed over, so the document is asked neither to
// unregister nor to register the element.
void CSVGElement::StoreRegisteredId(const CSVGSharedText& id, std::uint64_t epoch, bool notify)
{
    m_attributes.set(SVG_ATTR_ID, id);
    m_nIdStamp = epoch;
    m_bIdRegistered = true;
    NoteStoresDone(notify);
}

std::wstring CSVGElement::GetAttribute(const std::wstring& name) const
{
    return AttributeById(g_svgUtil.GetAttributeId(name));
}


// Takes the entry out of the list, unlike storing an empty value. The answer is true even if the
// attribute was not there, and the document is not notified.
bool CSVGElement::RemoveAttribute(const std::wstring& name)
{
    const int id = g_svgUtil.GetAttributeId(name);
    m_attributes.erase(id);
    NoteAttributeEdit(id);
    DropRecordAttributes();
    ClearStartTag();
    return true;
}

bool CSVGElement::RemoveAllAttributes()
{
    m_attributes.clear();
    NoteTreeEdit();
    DropRecordAttributes();
    ClearStartTag();
    return true;
}

// Appends to the vector without clearing it, so a caller can gather the ids of several elements.
void CSVGElement::CollectAttributeNameIds(std::vector<int>& ids) const
{
    for (const auto& entry : m_attributes)
        ids.push_back(entry.first);
}

std::set<std::wstring> CSVGElement::GetAttributeNames() const
{
    std::vector<int> ids;
    CollectAttributeNameIds(ids);
    std::set<std::wstring> names;
    for (const int id : ids) {
        std::wstring name = g_svgUtil.GetAttributeName(id);
        if (!name.empty())
            names.insert(std::move(name));
    }
    return names;
}

void CSVGElement::SetAttributeNumber(const std::wstring& name, float number, bool notify)
{
    if (name.empty())
        return;
    SetAttribute(name, g_svgUtil.FormatNumber(number), notify);
}

void CSVGElement::SetAttributeNumberById(int id, float number, bool notify)
{
    // The store copies the text before anything it notifies could come back
    // here, so one text per thread serves every call.
    static thread_local std::wstring text;
    g_svgUtil.FormatNumber(number, text);
    StoreAttribute(id, text, notify);
}

// Writes consecutive ids: firstId 10 with count 3 fills 10, 11 and 12. The steps of BeginStore and
// NoteStored do not run here, so the range must not include the id, name or clip path attributes,
// which depend on them.
void CSVGElement::SetAttributeNumbersById(int firstId, const float* numbers, int count, bool notify)
{
    if (count <= 0)
        return;
    // The ids follow one another in the list, so one search finds them all.
    static thread_local std::wstring text;
    CSVGAttributeList::Run run = m_attributes.run(firstId);
    for (int i = 0; i < count; ++i) {
        g_svgUtil.FormatNumber(numbers[i], text);
        run.put(text);
    }
    NoteStoresDone(notify);
}

float CSVGElement::GetAttributeNumber(const std::wstring& name) const
{
    const std::wstring value = GetAttribute(name);
    // A missing or empty value reads as 0, so the result cannot tell it from a stored "0".
    return value.empty() ? 0.0f : g_svgUtil.StrToNumber(value);
}

bool CSVGElement::IsStyleAttributeName(const std::wstring& name) const
{
    return g_svgUtil.IsStyleAttribute(g_svgUtil.GetAttributeId(name));
}

std::wstring CSVGElement::GetText() const
{
    return m_pRareTexts ? m_pRareTexts->text : std::wstring();
}

std::wstring CSVGElement::GetExtraText() const
{
    return m_pRareTexts ? m_pRareTexts->extraText : std::wstring();
}

void CSVGElement::SetText(const std::wstring& text, bool notify)
{
    // The block of rare texts is not allocated just to hold an empty text; once it exists, an
    // empty text has to overwrite the old one.
    if (m_pRareTexts || !text.empty())
        RareTextsForChange().text = text;
    SetChanged(true);
    ClearStartTag();
    if (notify)
        NotifyDocumentModified();
}

void CSVGElement::SetExtraText(const std::wstring& text)
{
    if (!m_pRareTexts && text.empty())
        return;
    RareTextsForChange().extraText = text;
}

std::wstring CSVGElement::EscapeXml(const std::wstring& text)
{
    // Most of the work is saved when nothing needs escaping. Otherwise each character is replaced
    // in a single pass, so an ampersand that already begins an entity is escaped again.
    // Apostrophes can stay, as attribute values are written in double quotes.
    if (text.find_first_of(L"&<>\"") == std::wstring::npos)
        return text;
    std::wstring out;
    out.reserve(text.size() + 16);
    for (wchar_t ch : text) {
        switch (ch) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"': out += L"&quot;"; break;
        default: out += ch; break;
        }
    }
    return out;
}

namespace {

// Appends count one-byte characters as EscapeXml writes them.
void AppendEscapedXml(std::wstring& out, const char* text, size_t count)
{
    out.reserve(out.size() + count);
    for (size_t i = 0; i < count; ++i) {
        switch (text[i]) {
        case '&': out += L"&amp;"; break;
        case '<': out += L"&lt;"; break;
        case '>': out += L"&gt;"; break;
        case '"': out += L"&quot;"; break;
        // Going through unsigned char keeps a byte above 127 from being sign-extended where char
        // is signed.
        default: out += wchar_t(static_cast<unsigned char>(text[i])); break;
        }
    }
}

} // namespace

std::wstring CSVGElement::BuildStartTag()
{
    // An empty string can stand for "not built", because a built tag has at least its opening
    // bracket.
    if (!m_pRareTexts || m_pRareTexts->startTag.empty()) {
        std::wstring tag = L"<" + *m_pTag;
        for (const auto& entry : m_attributes) {
            // Empty values are left out of the XML, so storing an empty text has the same effect
            // on the output as removing the attribute.
            if (entry.second.empty())
                continue;
            const std::wstring name = g_svgUtil.GetAttributeName(entry.first);
            if (name.empty())
                continue;
            tag += L' ';
            tag += name;
            tag += L"=\"";
            if (const char* ascii = entry.second.AsciiChars())
                AppendEscapedXml(tag, ascii, entry.second.size());
            else
                tag += EscapeXml(entry.second);
            tag += L'"';
        }
        // The tag is kept without its closing bracket, since WriteXmlOpen chooses the ending from
        // the children and text. This call also makes sure that the block exists, which the return
        // below and WriteXmlOpen rely on.
        RareTextsForChange().startTag = std::move(tag);
    }
    return m_pRareTexts->startTag;
}

void CSVGElement::WriteIndent(std::wstring& out, int depth)
{
    // The cap keeps very deep trees from writing ever longer runs of blanks.
    if (depth > 0)
        out.append(size_t(std::min(depth, kMaxIndent)), L' ');
}

// True means that the element is still open and needs a matching WriteXmlClose after its children;
// false means that it was closed at once.
bool CSVGElement::WriteXmlOpen(std::wstring& out, int depth)
{
    BuildStartTag();
    // Blanks before these two kinds would become part of the surrounding text when read back.
    if (m_type != SVG_ELEM_TSPAN && m_type != SVG_ELEM_TEXTCONTENT)
        WriteIndent(out, depth);
    out += m_pRareTexts->startTag;
    if (m_children.empty() && TextRef().empty()) {
        out += L"/>\n";
        return false;
    }
    out += L'>';
    // A text element's lines are its children: its own copy of the text
    // is not written, or reading would give it the text twice.
    if (m_type != SVG_ELEM_TEXT || m_children.empty())
        out += EscapeXml(TextRef());
    return true;
}

void CSVGElement::WriteXmlClose(std::wstring& out, int depth)
{
    // Blanks between a text and its end tag would be read as part of it.
    if (m_type != SVG_ELEM_TEXT && m_type != SVG_ELEM_TSPAN && !m_children.empty())
        WriteIndent(out, depth);
    out += L"</";
    out += *m_pTag;
    out += L">\n";
}

bool CSVGElement::WriteXml(std::wstring& out, int depth)
{
    struct Frame
    {
        CSVGElement* element;
        size_t next;
        int depth;
    };
    if (!WriteXmlOpen(out, depth))
        return true;
    std::vector<Frame> stack{{this, 0, depth}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.element->m_children.size()) {
            CSVGElement* child = frame.element->m_children[frame.next++];
            // The depth is copied out because push_back may move the frames, after which the
            // reference to the current one is no longer valid.
            const int childDepth = frame.depth + 1;
            if (child && child->WriteXmlOpen(out, childDepth))
                stack.push_back({child, 0, childDepth});
        } else {
            frame.element->WriteXmlClose(out, frame.depth);
            stack.pop_back();
        }
    }
    return true;
}

// --- clones ---------------------------------------------------------------------

CSVGElement* CSVGElement::Clone(bool deep)
{
    if (!m_pDocument)
        return nullptr;
    CSVGElement* copy = m_pDocument->CreateElement(*m_pTag);
    if (!copy)
        return nullptr;
    // The list is copied whole, past the store steps, so the copy's record map has to be dropped
    // by hand.
    copy->m_attributes = m_attributes;
    copy->DropRecordAttributes();
    // The copy must not claim the source's id.
    copy->SetAttribute(L"id", L"", true);
    copy->SetText(TextRef(), true);
    return deep ? CloneTree(copy, false) : copy;
}

CSVGElement* CSVGElement::CloneWithId(bool deep)
{
    if (!m_pDocument)
        return nullptr;
    CSVGElement* copy = m_pDocument->CreateElement(*m_pTag);
    if (!copy)
        return nullptr;
    // Attributes go through SetAttribute one by one, id included, so that the store steps run for
    // the copy as well.
    for (const auto& entry : m_attributes) {
        const std::wstring name = g_svgUtil.GetAttributeName(entry.first);
        if (!name.empty())
            copy->SetAttribute(name, entry.second, false);
    }
    copy->SetText(TextRef(), false);
    return deep ? CloneTree(copy, true) : copy;
}

CSVGElement* CSVGElement::CloneTree(CSVGElement* copy, bool withId)
{
    // Each child is copied by its own (virtual) shallow clone and appended
    // in order; the descendants follow the same way, without recursion.
    std::vector<std::pair<CSVGElement*, CSVGElement*>> pending;
    // Pushed last first, so that they are popped in document order. For children A and B, where A
    // has a child A1, the order is A, A1, B, and each parent's copy exists before its children are
    // appended.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        pending.emplace_back(*it, copy);
    while (!pending.empty()) {
        const auto [source, target] = pending.back();
        pending.pop_back();
        if (!source)
            continue;
        CSVGElement* child = withId ? source->CloneWithId(false) : source->Clone(false);
        // A child that cannot be cloned is left out together with its descendants, which are
        // queued only further down.
        if (!child)
            continue;
        target->AppendChild(child, true, !withId);
        for (auto it = source->m_children.rbegin(); it != source->m_children.rend(); ++it)
            pending.emplace_back(*it, child);
    }
    return copy;
}

// --- subtree operations on attributes ---------------------------------------------

void CSVGElement::ClearAttributesInSubtree(const std::vector<std::wstring>& names)
{
    // This element, then the children last first, each subtree whole.
    WalkTree(this, true, true, [&names](CSVGElement* element) {
        for (const std::wstring& name : names) {
            // Elements without a value are not written to, which spares them needless change
            // notifications.
            if (!element->GetAttribute(name).empty())
                element->SetAttribute(name, L"", true);
        }
        return WalkStep::Enter;
    });
}

void CSVGElement::CollectNamespaces(std::set<std::wstring>& names) const
{
    WalkTree(this, true, true, [&names](const CSVGElement* element) {
        // Tag and attribute names go in whole; nothing is split at a prefix here.
        names.insert(*element->m_pTag);
        for (const auto& entry : element->m_attributes)
            names.insert(g_svgUtil.GetAttributeName(entry.first));
        return WalkStep::Enter;
    });
}

CSVGElement* CSVGElement::GetOrCreateStyleElement()
{
    CSVGElement* root = GetSvgRoot();
    if (!root)
        return nullptr;
    // Only direct children of the root are searched, and the first match wins. Null comes back
    // when there is no root, no document or no new element.
    for (CSVGElement* child : root->m_children) {
        if (child && child->m_type == SVG_ELEM_STYLE)
            return child;
    }
    if (!root->m_pDocument)
        return nullptr;
    CSVGElement* style = root->m_pDocument->CreateElement(L"style");
    if (style)
        root->InsertChildBefore(style, nullptr, false, true);
    return style;
}
