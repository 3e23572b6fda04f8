#include "svgelement.h"

// Construction, destruction and the tree operations of the element base.

#include "svgdocument.h"
#include "svgelementarena.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QLoggingCategory>
#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// Set while NormalizeAttributes runs: SetChanged(true) then marks only its
// own element, and the normaliser marks the subtrees in one pass.
thread_local bool t_deferSubtreeMarks = false;

// Counts the change marks cleared anywhere (from 1, so no subtree starts
// out marked whole). A walk that marked a subtree whole is not repeated
// while it stays the same.
std::atomic<std::uint64_t> g_clearedMarks{1};

void noteClearedMark()
{
    g_clearedMarks.fetch_add(1, std::memory_order_relaxed);
}

// Whether the svg category's debug lines are on: a line that would be
// dropped is then not built at all.
bool debugLinesPass()
{
    return lcSvg().isDebugEnabled();
}

// The tag texts of the element classes and of the usual unknown tags,
// shared by every element that carries one of them. The last three the name
// table knows only in lower case. Made on first use: elements may be made
// while other files' statics are set up.
constexpr size_t kSharedTagCount = 37;
const std::wstring* sharedTags()
{
    static const std::wstring tags[kSharedTagCount] = {
        L"path", L"rect", L"circle", L"ellipse", L"line", L"polyline", L"polygon", L"g", L"text",
        L"tspan", L"textcontent", L"use", L"image", L"svg", L"defs", L"stop", L"linearGradient",
        L"radialGradient", L"clipPath", L"style", L"symbol", L"pattern", L"comment", L"comment_node",
        L"[CDATA[", L"DOCTYPE", L"a", L"switch", L"script", L"merge", L"distort", L"title", L"desc",
        L"metadata", L"tref", L"textPath", L"altGlyph"};
    return tags;
}
constexpr size_t kTrefTag = kSharedTagCount - 3;
constexpr size_t kTextPathTag = kSharedTagCount - 2;
constexpr size_t kAltGlyphTag = kSharedTagCount - 1;

// The index of tag among the shared tags, or kSharedTagCount.
size_t sharedTagIndex(const std::wstring& tag)
{
    const std::wstring* tags = sharedTags();
    for (size_t i = 0; i < kSharedTagCount; ++i) {
        if (tags[i] == tag)
            return i;
    }
    return kSharedTagCount;
}

} // namespace

void* CSVGElement::operator new(size_t size)
{
    return CSVGElementArena::Allocate(size);
}

void CSVGElement::operator delete(void* memory)
{
    CSVGElementArena::Free(memory);
}

CSVGElement::CSVGElement(CSVGDocument* document, const std::wstring& tag, short type)
    : m_type(type), m_pDocument(document)
{
    const size_t shared = sharedTagIndex(tag);
    if (shared < kSharedTagCount) {
        m_pTag = &sharedTags()[shared];
    } else {
        m_ownTag = std::make_unique<const std::wstring>(tag);
        m_pTag = m_ownTag.get();
    }
    if (shared == kTrefTag)
        m_type = SVG_ELEM_TREF;
    else if (shared == kTextPathTag)
        m_type = SVG_ELEM_TEXTPATH;
    else if (shared == kAltGlyphTag)
        m_type = SVG_ELEM_ALTGLYPH;
}

CSVGElement::~CSVGElement()
{
    // A noted element going: the document's notes no longer hold.
    for (std::uint32_t stamp : m_outlineNoteStamps) {
        if (stamp != 0 && m_pDocument) {
            m_pDocument->NoteTreeEdit();
            break;
        }
    }
    ForgetInDocument();
    // Ids and names may be the user's text or come from imported material:
    // only their lengths are logged.
    if (debugLinesPass())
        qCDebug(lcSvg) << "element deleted:" << QString::fromStdWString(*m_pTag) << "id length"
                 << AttributeRef(SVG_ATTR_ID).size() << "name length" << m_name.size();

    if (m_pParent) {
        m_pParent->EraseChild(this);
        m_pParent = nullptr;
    }
    if (OwnsChildren()) {
        DeleteTrees(TakeChildren());
        m_attributes.clear();
        if (m_pRareLists)
            m_pRareLists->offsetLink = nullptr;
    } else {
        // Children of an element without id survive; they must not keep a
        // pointer to this one.
        TakeChildren();
    }
}

void CSVGElement::ForgetInDocument()
{
    if (!m_pDocument || m_pDocument->IsClosing())
        return;
    const std::wstring id = AttributeById(SVG_ATTR_ID);
    m_pDocument->RemoveFromSelection(this);
    // Forgotten before the id is released: the registry then never
    // finds this element named by an id it releases.
    m_pDocument->ForgetElement(this, id);
    if (m_bIdRegistered)
        m_pDocument->ReleaseId(id);
}

bool CSVGElement::OwnsChildren() const
{
    const CSVGSharedText* id = m_attributes.findShared(SVG_ATTR_ID);
    return id && !id->empty() && !m_pTag->empty();
}

std::vector<CSVGElement*> CSVGElement::TakeChildren()
{
    std::vector<CSVGElement*> children;
    if (!m_children.empty())
        NoteTreeEdit();
    children.swap(m_children);
    for (CSVGElement* child : children) {
        if (child && child->m_pParent == this)
            child->m_pParent = nullptr;
    }
    return children;
}

void CSVGElement::DeleteTrees(std::vector<CSVGElement*> pending, bool wholeSubtrees)
{
    // Each element's children are taken out before it is deleted, so every
    // destructor sees an empty children list and nothing recurses.
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element)
            continue;
        if (element->m_pParent) {
            element->m_pParent->EraseChild(element);
            element->m_pParent = nullptr;
        }
        const bool owns = wholeSubtrees || element->OwnsChildren();
        std::vector<CSVGElement*> children = element->TakeChildren();
        if (owns)
            pending.insert(pending.end(), children.rbegin(), children.rend());
        delete element;
    }
}

void CSVGElement::DeleteDetachedTree(CSVGElement* element)
{
    if (element)
        DeleteTrees({element}, true);
}

bool CSVGElement::LeaveDocument(CSVGElement* element)
{
    if (!element)
        return true;
    // Most are single shapes: no list then.
    if (element->m_children.empty() && element->m_type != SVG_ELEM_STYLE) {
        element->ForgetInDocument();
        element->m_pDocument = nullptr;
        return true;
    }
    std::vector<CSVGElement*> tree;
    if (!GatherLeaving(element, tree))
        return false;
    for (CSVGElement* member : tree) {
        member->ForgetInDocument();
        member->m_pDocument = nullptr;
    }
    return true;
}

bool CSVGElement::GatherLeaving(CSVGElement* element, std::vector<CSVGElement*>& leaving)
{
    if (!element)
        return true;
    // The same elements DeleteDetachedTree deletes: every one below.
    const size_t first = leaving.size();
    leaving.push_back(element);
    for (size_t i = first; i < leaving.size(); ++i) {
        if (leaving[i]->m_type == SVG_ELEM_STYLE) {
            leaving.resize(first);
            return false;
        }
        for (CSVGElement* child : leaving[i]->m_children) {
            if (child)
                leaving.push_back(child);
        }
    }
    return true;
}

void CSVGElement::LeaveDocuments(const std::vector<CSVGElement*>& leaving)
{
    // Runs of one document's elements without a registered id go at once;
    // one with such an id releases it in turn.
    std::vector<CSVGElement*> run;
    CSVGDocument* runDocument = nullptr;
    const auto flush = [&] {
        if (runDocument)
            runDocument->ForgetElements(run);
        run.clear();
        runDocument = nullptr;
    };
    for (CSVGElement* element : leaving) {
        CSVGDocument* document = element->m_pDocument;
        if (!document || document->IsClosing())
            continue;
        if (element->m_bIdRegistered || document != runDocument) {
            flush();
            if (element->m_bIdRegistered) {
                element->ForgetInDocument();
                continue;
            }
            runDocument = document;
        }
        run.push_back(element);
    }
    flush();
    for (CSVGElement* element : leaving)
        element->m_pDocument = nullptr;
}

void CSVGElement::EraseChild(CSVGElement* child)
{
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        NoteTreeEdit();
    }
}

CSVGElement* CSVGElement::GetChild(int index) const
{
    if (unsigned(index) >= m_children.size())
        return nullptr;
    return m_children[size_t(index)];
}

int CSVGElement::GetShapeChildCount() const
{
    int count = 0;
    for (CSVGElement* child : m_children) {
        if (child && child->IsShape())
            ++count;
    }
    return count;
}

bool CSVGElement::IsShape() const
{
    return false;
}

bool CSVGElement::IsGroup() const
{
    return false;
}

bool CSVGElement::IsStyleable() const
{
    return false;
}

void CSVGElement::OnParseEnd()
{
}

void CSVGElement::SetChanged(bool changed)
{
    m_bChanged = changed;
    if (!changed) {
        noteClearedMark();
        return;
    }
    if (m_children.empty() || t_deferSubtreeMarks)
        return;
    // Every element that enters a subtree is marked as it enters, so only a
    // cleared mark can make a subtree marked whole need a walk again.
    const std::uint64_t cleared = g_clearedMarks.load(std::memory_order_relaxed);
    if (m_nSubtreeMarkedAt == cleared)
        return;
    // Every descendant is marked, in no particular order: only elements
    // with children of their own wait on the stack. Out of line, so that
    // the common returns above build no stack frame for it.
    const auto markSubtree = [](CSVGElement* element, std::uint64_t mark) Q_NEVER_INLINE {
        std::vector<CSVGElement*> containers;
        for (;;) {
            element->m_nSubtreeMarkedAt = mark;
            for (CSVGElement* child : element->m_children) {
                if (!child)
                    continue;
                child->m_bChanged = true;
                if (!child->m_children.empty())
                    containers.push_back(child);
            }
            if (containers.empty())
                break;
            element = containers.back();
            containers.pop_back();
        }
    };
    markSubtree(this, cleared);
}

// --- tree queries -------------------------------------------------------------

CSVGElement* CSVGElement::GetPreviousSibling() const
{
    if (!m_pParent)
        return nullptr;
    const auto& siblings = m_pParent->m_children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end() || it == siblings.begin())
        return nullptr;
    return *(it - 1);
}

CSVGElement* CSVGElement::GetNextSibling() const
{
    if (!m_pParent)
        return nullptr;
    const auto& siblings = m_pParent->m_children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end() || it + 1 == siblings.end())
        return nullptr;
    return *(it + 1);
}

CSVGElement* CSVGElement::GetTopGroup()
{
    CSVGElement* top = this;
    while (top->m_pParent && top->m_pParent->IsShape() && top->m_pParent->m_type != SVG_ELEM_SVG)
        top = top->m_pParent;
    return top;
}

CSVGElement* CSVGElement::GetSvgRoot()
{
    for (CSVGElement* element = this; element; element = element->m_pParent) {
        if (element->m_type == SVG_ELEM_SVG)
            return element;
    }
    return nullptr;
}

CSVGElement* CSVGElement::GetPaintedBefore() const
{
    CSVGElement* before = GetPreviousSibling();
    if (!before)
        return m_pParent;
    while ((before->m_type == SVG_ELEM_G || before->m_type == SVG_ELEM_DISTORT
            || before->m_type == SVG_ELEM_SVG)
           && !before->m_children.empty() && before->m_children.back())
        before = before->m_children.back();
    return before;
}

QList<CSVGElement*> CSVGElement::GetMergeAncestors() const
{
    QList<CSVGElement*> merges;
    for (CSVGElement* element = m_pParent; element; element = element->m_pParent) {
        if (element->m_type == SVG_ELEM_MERGE)
            merges.append(element);
    }
    return merges;
}

bool CSVGElement::HasChild(const CSVGElement* element) const
{
    return std::find(m_children.begin(), m_children.end(), element) != m_children.end();
}

bool CSVGElement::ContainsDescendant(const CSVGElement* element) const
{
    if (!element)
        return false;
    // Climbing from the element is cheaper than searching the subtree.
    for (const CSVGElement* up = element->m_pParent; up; up = up->m_pParent) {
        if (up == this)
            return true;
    }
    return false;
}

CSVGElement* CSVGElement::FindById(const std::wstring& id)
{
    return WalkTree(this, true, false, [&id](CSVGElement* element) {
        return element->GetId() == id ? WalkStep::Stop : WalkStep::Enter;
    });
}

bool CSVGElement::ContainsDistort() const
{
    return m_type == SVG_ELEM_DISTORT || HasDistortDescendant();
}

bool CSVGElement::HasDistortDescendant() const
{
    const CSVGElement* distort = WalkTree(this, false, true, [](const CSVGElement* element) {
        return element->m_type == SVG_ELEM_DISTORT ? WalkStep::Stop : WalkStep::Enter;
    });
    return distort != nullptr;
}

void CSVGElement::CollectSubtree(std::vector<CSVGElement*>& out, bool withSelf)
{
    if (withSelf)
        out.push_back(this);
    WalkTree(this, false, false, [&out](CSVGElement* element) {
        out.push_back(element);
        return WalkStep::Enter;
    });
}

const CSVGElement::RareLists& CSVGElement::NoRareLists()
{
    static const RareLists none;
    return none;
}

QList<CSVGElement*> CSVGElement::GetDescendants()
{
    QList<CSVGElement*> found;
    WalkTree(this, false, false, [&found](CSVGElement* element) {
        if (!element->IsShape())
            return WalkStep::Skip;
        found.append(element);
        return element->m_type != SVG_ELEM_TEXT ? WalkStep::Enter : WalkStep::Skip;
    });
    if (!found.isEmpty() || m_pRareLists)
        RareListsForChange().descendants = found;
    return found;
}

// --- tree changes -------------------------------------------------------------

bool CSVGElement::AppendChild(CSVGElement* child, bool registerIds, bool notify)
{
    return AdoptChildAt(m_children.size(), child, registerIds, notify);
}

bool CSVGElement::PrependChild(CSVGElement* child, bool registerIds, bool notify)
{
    return AdoptChildAt(0, child, registerIds, notify);
}

bool CSVGElement::WouldMakeCycle(const CSVGElement* child) const
{
    // Only an element with children can be an ancestor: appending leaves,
    // as building a tree does, costs no climb.
    if (child != this && (child->m_children.empty() || !child->ContainsDescendant(this)))
        return false;
    qCWarning(lcSvg) << "Refused to make an element a child of itself or of its own descendant:"
               << QString::fromStdWString(*m_pTag);
    return true;
}

bool CSVGElement::AdoptChildAt(size_t index, CSVGElement* child, bool registerIds, bool notify)
{
    if (!child || WouldMakeCycle(child))
        return false;
    if (!m_bInherited)
        child->m_bInherited = false;
    m_children.insert(m_children.begin() + std::ptrdiff_t(index), child);
    child->m_pDocument = m_pDocument;
    child->SetChanged(true);
    return LinkChild(child, registerIds, notify);
}

bool CSVGElement::LinkChild(CSVGElement* child, bool registerIds, bool notify)
{
    NoteTreeEdit();
    child->m_pParent = this;
    if (registerIds)
        child->RegisterIdsRecursive();
    if (notify)
        NotifyDocumentModified();
    return true;
}

bool CSVGElement::DetachForInsert(CSVGElement* child, const CSVGElement* reference)
{
    if (!child || WouldMakeCycle(child))
        return false;
    if (reference && !m_children.empty() && (reference == child || !HasChild(reference)))
        return false;
    child->Detach(true);
    child->SetChanged(true);
    return true;
}

bool CSVGElement::InsertChildBefore(CSVGElement* child, CSVGElement* reference, bool registerIds,
                                    bool notify, bool)
{
    if (!DetachForInsert(child, reference))
        return false;
    if (m_children.empty())
        return AppendChild(child, registerIds, true);
    if (!reference) {
        m_children.insert(m_children.begin(), child);
    } else {
        const auto it = std::find(m_children.begin(), m_children.end(), reference);
        m_children.insert(it, child);
    }
    return LinkChild(child, registerIds, notify);
}

bool CSVGElement::InsertChildAfter(CSVGElement* child, CSVGElement* reference, bool registerIds,
                                   bool)
{
    if (!DetachForInsert(child, reference))
        return false;
    if (!reference || m_children.empty() || m_children.back() == reference)
        return AppendChild(child, registerIds, true);
    const auto it = std::find(m_children.begin(), m_children.end(), reference);
    m_children.insert(it + 1, child);
    NoteTreeEdit();
    child->m_pParent = this;
    child->m_pDocument = m_pDocument;
    NotifyDocumentModified();
    if (registerIds)
        child->RegisterIdsRecursive();
    return true;
}

bool CSVGElement::MoveChildHere(CSVGElement* child, bool notify)
{
    if (!child || WouldMakeCycle(child))
        return false;
    if (child)
        child->Detach(notify);
    return AppendChild(child, true, notify);
}

bool CSVGElement::RemoveChild(CSVGElement* child, bool notify)
{
    if (!child || !HasChild(child))
        return false;
    if (m_pDocument) {
        m_pDocument->UnregisterElement(child);
        if (child->IsShape())
            m_pDocument->DetachElementImages(child);
    }
    child->m_pParent = nullptr;
    EraseChild(child);
    SetChanged(true);
    if (notify)
        NotifyDocumentModified();
    return true;
}

bool CSVGElement::RemoveChildNoDelete(CSVGElement* child)
{
    if (!child || !HasChild(child))
        return false;
    child->m_pParent = nullptr;
    EraseChild(child);
    SetChanged(true);
    NotifyDocumentModified();
    return true;
}

bool CSVGElement::DeleteChild(CSVGElement* child)
{
    if (!child)
        return false;
    RemoveChild(child, true);
    DeleteTrees({child});
    return true;
}

bool CSVGElement::Detach(bool notify)
{
    if (!m_pParent)
        return false;
    if (notify)
        NotifyDocumentModified();
    return m_pParent->RemoveChild(this, notify);
}

void CSVGElement::RemoveAllChildren()
{
    std::vector<CSVGElement*> children = TakeChildren();
    for (CSVGElement* child : children) {
        if (!child)
            continue;
        if (m_pDocument) {
            if (child->IsShape())
                m_pDocument->DetachElementImages(child);
            m_pDocument->UnregisterElement(child);
        }
    }
    DeleteTrees(std::move(children));
}

void CSVGElement::ReplaceDescendant(CSVGElement* match, CSVGElement* replacement)
{
    if (!match || !replacement)
        return;
    const std::wstring id = match->GetId();
    CSVGElement* element = WalkTree(this, false, false, [&id](CSVGElement* e) {
        if (!e->IsShape())
            return WalkStep::Skip;
        return e->GetId() != id ? WalkStep::Enter : WalkStep::Stop;
    });
    // One replacement only: the same element must never sit in two places.
    CSVGElement* holder = element ? element->m_pParent : nullptr;
    if (!holder || replacement == element || holder->WouldMakeCycle(replacement))
        return;
    if (replacement->m_pParent) {
        replacement->m_pParent->EraseChild(replacement);
        replacement->m_pParent = nullptr;
    }
    auto& siblings = holder->m_children;
    *std::find(siblings.begin(), siblings.end(), element) = replacement;
    holder->NoteTreeEdit();
    if (!holder->m_bInherited)
        replacement->m_bInherited = false;
    replacement->m_pParent = holder;
    replacement->m_pDocument = holder->m_pDocument;
    replacement->SetChanged(true);
    // The replaced element goes back to the caller, detached; its id
    // stays registered.
    element->m_pParent = nullptr;
    element->NotifyDocumentModified();
}

void CSVGElement::RegisterIdsRecursive()
{
    const auto registerOne = [](CSVGElement* element) {
        if (CSVGDocument* document = element->m_pDocument) {
            // An element stamped in the current epoch is named by its id
            // already: entering it again would change nothing.
            if (element->m_nIdStamp == 0 || element->m_nIdStamp != document->IdEpoch()) {
                const std::wstring* found = element->m_attributes.find(SVG_ATTR_ID);
                std::uint64_t epoch = 0;
                if (found && !found->empty() && document->RegisterElementId(element, *found, &epoch)) {
                    element->m_bIdRegistered = true;
                    element->m_nIdStamp = epoch;
                }
            }
            if (element->m_type == SVG_ELEM_STYLE)
                document->RegisterStyleElement(element);
        }
        for (CSVGElement* child : element->m_children) {
            if (child)
                child->m_pDocument = element->m_pDocument;
        }
    };
    // A leaf, as most adopted elements are, needs no walk.
    if (m_children.empty()) {
        registerOne(this);
        return;
    }
    // Elements left without a registered id are given one later (every
    // element of a design ends up with an id): the id table makes room for
    // them at once rather than growing step by step.
    size_t withoutId = 0;
    WalkTree(this, true, false, [&registerOne, &withoutId](CSVGElement* element) {
        registerOne(element);
        withoutId += !element->m_bIdRegistered;
        return WalkStep::Enter;
    });
    if (withoutId > 0 && m_pDocument)
        m_pDocument->ReserveIds(withoutId);
}

void CSVGElement::NoteOutlineEdit()
{
    if (m_pDocument)
        m_pDocument->NoteOutlineEdit(this);
}

void CSVGElement::NoteTreeEdit()
{
    if (m_pDocument)
        m_pDocument->NoteTreeEditAt(this);
}

namespace {

// The id of "ctype" once registered, else -1: read on every attribute
// write, where a guarded static made the common case build a stack frame.
std::atomic<int> g_cutTypeId{-1};

Q_NEVER_INLINE int registerCutTypeId()
{
    static const int id = g_svgUtil.GetAttributeId(L"ctype");
    g_cutTypeId.store(id, std::memory_order_relaxed);
    return id;
}

int cutTypeAttributeId()
{
    const int known = g_cutTypeId.load(std::memory_order_relaxed);
    return known >= 0 ? known : registerCutTypeId();
}

// The attributes the tool state lists besides the style ones: the foil
// style and the pen's group and colour.
struct ListedIds
{
    int foil = g_svgUtil.GetAttributeId(L"ft-style");
    int penGroup = g_svgUtil.GetAttributeId(L"pen-group-id");
    int penColour = g_svgUtil.GetAttributeId(L"pen-color-id");
};

Q_NEVER_INLINE bool listedBesidesStyle(int id)
{
    static const ListedIds ids;
    return id == ids.foil || id == ids.penGroup || id == ids.penColour;
}

} // namespace

void CSVGElement::NoteAttributeEdit(int id)
{
    const int cutTypeId = cutTypeAttributeId();
    if (id == SVG_ATTR_VISIBILITY || id == SVG_ATTR_STYLE || id == SVG_ATTR_CLASS || id == cutTypeId)
        NoteTreeEdit();
    if (m_pDocument && (g_svgUtil.IsStyleAttribute(id) || listedBesidesStyle(id)))
        m_pDocument->NoteStyleEdit();
}

void CSVGElement::NotifyDocumentModified()
{
    // Only a change of the flag is written: most calls find it set. The
    // selection's own box is not the design: selecting changes nothing.
    if (m_pDocument && this != m_pDocument->GetSelectGroup())
        m_pDocument->MarkModified();
}

// --- transforms ---------------------------------------------------------------

CSVGMatrix CSVGElement::GetTransformMatrix() const
{
    CSVGMatrix matrix;
    matrix.Parse(GetAttribute(L"transform"));
    return matrix;
}

CSVGMatrix CSVGElement::GetAccumulatedMatrix(CSVGMatrix outer) const
{
    CSVGMatrix result;
    result.Multiply(outer);
    result.Multiply(GetTransformMatrix());
    return result;
}

void CSVGElement::UpdateCTM(CSVGElement* parent)
{
    CSVGMatrix ctm;
    if (parent)
        ctm = parent->GetCTM();
    else if (m_pParent)
        ctm = m_pParent->GetCTM();
    ctm.Multiply(GetTransformMatrix());
    m_ctm.Set(ctm);

    // Each descendant takes its tree parent's new matrix.
    WalkTree(this, false, false, [](CSVGElement* element) {
        CSVGMatrix own = element->m_pParent ? element->m_pParent->GetCTM() : CSVGMatrix();
        own.Multiply(element->GetTransformMatrix());
        element->m_ctm.Set(own);
        return WalkStep::Enter;
    });
}

void CSVGElement::NormalizeAttributes()
{
    // This element first, then the children last first, each subtree whole.
    // A rewrite marks the subtree below it changed; those marks are made in
    // the same walk rather than by one subtree walk per rewrite, so a deep
    // tree costs linear time.
    const bool outer = t_deferSubtreeMarks;
    t_deferSubtreeMarks = true;
    // Marks are cleared below without SetChanged.
    noteClearedMark();
    std::vector<std::pair<CSVGElement*, bool>> pending{{this, false}};
    while (!pending.empty()) {
        const auto [element, belowRewrite] = pending.back();
        pending.pop_back();
        if (!element)
            continue;
        const bool wasChanged = element->m_bChanged;
        element->m_bChanged = false;
        element->NormalizeOwnAttributes();
        const bool rewritten = element->m_bChanged;
        element->m_bChanged = wasChanged || rewritten || belowRewrite;
        for (CSVGElement* child : element->m_children)
            pending.emplace_back(child, belowRewrite || rewritten);
    }
    t_deferSubtreeMarks = outer;
}

void CSVGElement::NormalizeOwnAttributes()
{
    const std::wstring transform = GetAttribute(L"transform");
    if (transform.empty())
        return;
    CSVGMatrix matrix;
    matrix.Parse(transform);
    SetAttribute(L"transform", matrix.ToString(), true);
}

CSVGMatrix CSVGElement::GetViewMatrix() const
{
    return m_pDocument ? m_pDocument->GetViewMatrix() : CSVGMatrix();
}

QPointF CSVGElement::GetDocumentViewOffset() const
{
    return m_pDocument ? m_pDocument->GetViewOffset() : QPointF(0, 0);
}

float CSVGElement::GetDocumentScale() const
{
    return m_pDocument ? m_pDocument->GetScale() : 1.0f;
}
