#pragma once

#include "svgattributelist.h"
#include "svgcodes.h"
#include "svgmatrix.h"
#include "goodsinfo.h"
#include "elementdata.h"
#include <QList>
#include <QPainterPath>
#include <QStringList>
#include <QVariantMap>
#include <QPointF>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CSVGDocument;
class CSVGElementShape;
class Common;
class UndoCommandComposite;

// The base of every design node: type, tag, attributes, text, children and
// transform, with the tree operations, id registration and the XML writer.
//
// Text is held as std::wstring, one wchar_t per Unicode code point.
// Elements are not thread-safe: a tree is touched by one thread at a time.
// Every walk over a subtree runs on an explicit stack, so trees nested
// thousands of levels deep never exhaust the call stack.
class CSVGElement
{
public:
    CSVGElement(CSVGDocument* document, const std::wstring& tag, short type);
    // Releases the id; deletes the children only when both id and tag are
    // non-empty (otherwise the children survive, detached). An element that
    // is still attached takes itself out of its parent's children.
    virtual ~CSVGElement();
    CSVGElement(const CSVGElement&) = delete;
    CSVGElement& operator=(const CSVGElement&) = delete;
    // From the thread's open CSVGElementArena, else from the heap.
    static void* operator new(size_t size);
    static void operator delete(void* memory);

    // --- virtual operations, in slot order ---------------------------------
    // A copy made by the document's factory with the attributes and text
    // copied and the id cleared; deep also clones the children.
    virtual CSVGElement* Clone(bool deep);
    // As Clone, but every attribute goes through SetAttribute without notify,
    // so the copy keeps (and registers) the id.
    virtual CSVGElement* CloneWithId(bool deep);
    virtual void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // SetAttribute for a name whose id (GetAttributeId(name)) is known already.
    virtual void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify);
    // The same of a value made into a text already (the reader's one-byte
    // texts): an element that keeps it as it is shares it; the others take
    // its wide copy through SetAttributeOfId.
    virtual void SetAttributeTextOfId(const std::wstring& name, int id, const CSVGSharedText& value, bool notify);
    virtual std::wstring GetAttribute(const std::wstring& name) const;
    virtual bool RemoveAttribute(const std::wstring& name);
    virtual bool RemoveAllAttributes();
    virtual std::wstring GetText() const;
    virtual std::wstring GetExtraText() const;
    virtual void SetText(const std::wstring& text, bool notify);
    virtual void SetExtraText(const std::wstring& text);
    // Appends the element and its subtree as XML. Attribute values and text
    // are escaped (& < > "). Subclasses change how they are written through
    // WriteXmlOpen / WriteXmlClose, which the walk calls for every node.
    virtual bool WriteXml(std::wstring& out, int depth);
    virtual bool IsShape() const;
    virtual bool IsGroup() const;
    // True only for CSVGElementStyleable and the classes derived from it:
    // the style code casts on this answer alone.
    virtual bool IsStyleable() const;
    // The ids of the names GetAttributeNames answers, appended in no order
    // and maybe more than once: those set and those the class always names.
    virtual void CollectAttributeNameIds(std::vector<int>& ids) const;
    virtual void UpdateCTM(CSVGElement* parent);
    // Rewrites "transform" as one matrix() on the whole subtree; subclasses
    // add their own rewriting through NormalizeOwnAttributes.
    virtual void NormalizeAttributes();
    virtual void OnParseEnd();

    // --- plain accessors -----------------------------------------------------
    short GetType() const { return m_type; }
    std::wstring GetTagName() const { return *m_pTag; }
    const std::wstring& TagNameRef() const { return *m_pTag; }
    std::wstring GetName() const { return m_name.ToWString(); }
    CSVGElement* GetParent() const { return m_pParent; }
    CSVGDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CSVGDocument* document)
    {
        m_pDocument = document;
        m_nIdStamp = 0;
    }
    int GetChildCount() const { return int(m_children.size()); }
    // Null when index, taken as unsigned, is not below the count.
    CSVGElement* GetChild(int index) const;
    int GetShapeChildCount() const;
    const std::vector<CSVGElement*>& GetChildren() const { return m_children; }

    bool IsChanged() const { return m_bChanged; }
    // True marks the whole subtree changed; false clears this element only.
    void SetChanged(bool changed);
    bool GetInheritedFlag() const { return m_bInherited; }
    void SetInheritedFlag(bool inherited) { m_bInherited = inherited; }
    bool GetAuxFlag() const { return m_bOutlineLive; }
    // Every change of the flag also marks the outline for building again.
    void SetAuxFlag(bool live)
    {
        // A held outline held again changes nothing the document keeps.
        const bool noted = live || m_bOutlineLive;
        m_bOutlineLive = live;
        m_bOutlineStale = true;
        if (noted)
            NoteOutlineEdit();
    }
    // Whether a live outline must be built again before it is read (its
    // geometry changed since the last build, or the outline was handed out).
    bool IsOutlineStale() const { return m_bOutlineStale; }
    void SetOutlineStale(bool stale)
    {
        const bool noted = stale && !m_bOutlineStale && m_bOutlineLive;
        m_bOutlineStale = stale;
        if (noted)
            NoteOutlineEdit();
    }
    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool locked) { m_bLocked = locked; }
    int GetMergeType() const { return m_nMergeType; }
    void SetMergeType(int mergeType)
    {
        m_nMergeType = mergeType;
        NoteTreeEdit();
    }
    bool IsSizeLocked() const { return m_bSizeLock; }
    void SetSizeLock(bool locked) { m_bSizeLock = locked; }
    bool IsTextEditable() const { return m_bTextEditable; }
    void SetTextEditable(bool editable) { m_bTextEditable = editable; }
    bool IsEditing() const { return m_bEditing; }
    void SetEditing(bool editing) { m_bEditing = editing; }
    unsigned int GetSortIndex() const { return m_nSortIndex; }
    void SetSortIndex(unsigned int index) { m_nSortIndex = index; }
    CSVGElement* GetOffsetLink() const { return m_pRareLists ? m_pRareLists->offsetLink : nullptr; }
    void SetOffsetLink(CSVGElement* element)
    {
        if (element || m_pRareLists)
            RareListsForChange().offsetLink = element;
    }

    // --- tree queries ----------------------------------------------------------
    CSVGElement* GetPreviousSibling() const;
    CSVGElement* GetNextSibling() const;
    CSVGElement* GetTopGroup();
    CSVGElement* GetSvgRoot();
    CSVGElement* GetPaintedBefore() const;
    QList<CSVGElement*> GetMergeAncestors() const;
    bool HasChild(const CSVGElement* element) const;
    bool ContainsDescendant(const CSVGElement* element) const;
    CSVGElement* FindById(const std::wstring& id);
    bool ContainsDistort() const;
    bool HasDistortDescendant() const;
    // Appends (this and) every descendant in pre-order.
    void CollectSubtree(std::vector<CSVGElement*>& out, bool withSelf);
    // Shape descendants in pre-order, not entering text elements; the result
    // is kept in this element's descendants cache.
    QList<CSVGElement*> GetDescendants();
    QList<CSVGElement*> GetChildrenList() const
    {
        return m_pRareLists ? m_pRareLists->descendants : QList<CSVGElement*>();
    }
    // False without children or when some shape child is not in the selection.
    bool AreShapeChildrenSelected() const;

    // --- tree changes ------------------------------------------------------------
    // Every way of adding a child refuses (false, nothing changes) an
    // element that is this one or one of its ancestors.
    bool AppendChild(CSVGElement* child, bool registerIds, bool notify);
    bool PrependChild(CSVGElement* child, bool registerIds, bool notify);
    // With a reference that is not among non-empty children: false, and the
    // child stays where it was.
    bool InsertChildBefore(CSVGElement* child, CSVGElement* reference, bool registerIds, bool notify,
                           bool unused = false);
    bool InsertChildAfter(CSVGElement* child, CSVGElement* reference, bool registerIds, bool notify);
    bool MoveChildHere(CSVGElement* child, bool notify);
    // Unregisters the child and hands it back to the caller.
    bool RemoveChild(CSVGElement* child, bool notify);
    bool RemoveChildNoDelete(CSVGElement* child);
    bool DeleteChild(CSVGElement* child);
    bool Detach(bool notify);
    void RemoveAllChildren();
    // Puts replacement in place of the first shape descendant (depth first)
    // whose id equals match's id; the replaced element goes to the caller.
    void ReplaceDescendant(CSVGElement* match, CSVGElement* replacement);

    void RegisterIdsRecursive();
    // For the document's registry: the entry of this element's id no longer
    // names it.
    void DropIdStamp() { m_nIdStamp = 0; }
    void NotifyDocumentModified();
    // Tell the document that its kept answers over the whole design may no
    // longer hold: this element's outline flag or build changed; the tree, a
    // merge kind, a visibility or a cut type changed; attribute id changed.
    void NoteOutlineEdit();
    void NoteTreeEdit();
    void NoteAttributeEdit(int id);
    // The document's note stamps of this element, one per kept answer: the
    // element waits in that answer's notes while its stamp is the answer's.
    std::uint32_t& OutlineNoteStamp(int answer) { return m_outlineNoteStamps[answer]; }
    static constexpr int kOutlineNoteAnswers = 3;

    // --- attributes and text -----------------------------------------------------
    CSVGAttributeMap GetAttributes() const { return m_attributes.toMap(); }
    // The same attributes without copying a text: the copy shares the
    // element's array until one of the two is written.
    CSVGAttributeList SharedAttributes() const { return m_attributes; }
    // The names of CollectAttributeNameIds, but those without a name.
    std::set<std::wstring> GetAttributeNames() const;
    // Room for count attributes, so that writes up to that many allocate once.
    void ReserveAttributes(size_t count) { m_attributes.reserve(count); }
    // No subclass reads "id" differently: straight from the attributes.
    std::wstring GetId() const { return AttributeById(SVG_ATTR_ID); }
    // The id's own text, shared rather than copied (empty when unset).
    CSVGSharedText GetSharedId() const
    {
        const CSVGSharedText* id = m_attributes.findShared(SVG_ATTR_ID);
        return id ? *id : CSVGSharedText();
    }
    void SetAttributeNumber(const std::wstring& name, float number, bool notify);
    // The element base's SetAttribute for a name whose id is known, for
    // callers that know the element's own SetAttribute adds nothing for it.
    void SetAttributeById(int id, const std::wstring& value, bool notify) { StoreAttribute(id, value, notify); }
    // The same with a text held elsewhere already, shared instead of copied.
    void SetAttributeById(int id, const CSVGSharedText& value, bool notify) { StoreAttribute(id, value, notify); }
    // SetAttributeById of each text (null: none) in turn, with what each
    // write notes of the element as a whole noted once.
    void SetAttributesById(const std::pair<int, const CSVGSharedText*>* values, size_t count, bool notify)
    {
        StoreAttributes(values, count, notify);
    }
    // The same of a few written out, without a list made of them.
    void SetAttributesById(std::initializer_list<std::pair<int, const CSVGSharedText*>> values, bool notify)
    {
        StoreAttributes(values.begin(), values.size(), notify);
    }
    // StoreAttribute for "id" with a value the document registered for this
    // element already, under epoch (CSVGDocument::SetFreshId).
    void StoreRegisteredId(const CSVGSharedText& id, std::uint64_t epoch, bool notify);
    // SetAttributeNumber by the same rule, without a text made per call.
    void SetAttributeNumberById(int id, float number, bool notify);
    // SetAttributeNumberById for the count ids from firstId on, each with its
    // number, written in place as one change. None of them may be "id",
    // "name" or "clip-path".
    void SetAttributeNumbersById(int firstId, const float* numbers, int count, bool notify);
    float GetAttributeNumber(const std::wstring& name) const;
    bool IsStyleAttributeName(const std::wstring& name) const;
    std::wstring BuildStartTag();
    void ClearStartTag()
    {
        if (m_pRareTexts)
            m_pRareTexts->startTag.clear();
    }
    // depth spaces, at most kMaxIndent: a very deep tree is written with
    // text that grows linearly.
    static void WriteIndent(std::wstring& out, int depth);
    static constexpr int kMaxIndent = 64;
    // Empties each listed attribute that is set, on the whole subtree.
    void ClearAttributesInSubtree(const std::vector<std::wstring>& names);
    void CollectNamespaces(std::set<std::wstring>& names) const;
    // The first style element under the svg root, created when missing.
    CSVGElement* GetOrCreateStyleElement();

    // Takes the children out of this element without any notification; their
    // parent pointers are cleared and the caller owns them.
    std::vector<CSVGElement*> TakeChildren();

    // Text with & < > and " written as entities.
    static std::wstring EscapeXml(const std::wstring& text);

    // Deletes element and every element below it (whatever their ids); the
    // owner of a detached subtree frees it this way.
    static void DeleteDetachedTree(CSVGElement* element);
    // The document's part of deleting a detached tree, done at once in the
    // calling thread: every element in it is forgotten by the document and
    // left without one, so that DeleteDetachedTree may then run in any
    // thread. False, with nothing done, when the tree holds a style sheet
    // (whose deletion leaves the document's list of them).
    static bool LeaveDocument(CSVGElement* element);
    // The same for a run of detached trees, the document's part done for
    // all at once: GatherLeaving adds a tree's elements to leaving (false,
    // with none added, as LeaveDocument), LeaveDocuments then does for
    // them in order what LeaveDocument does for each.
    static bool GatherLeaving(CSVGElement* element, std::vector<CSVGElement*>& leaving);
    static void LeaveDocuments(const std::vector<CSVGElement*>& leaving);
    // Sets the attribute on every descendant (not inside texts; nothing on a
    // text itself). With a composite each change is an attribute command,
    // added to it and run at once.
    void SetAttributeWithUndo(const std::wstring& name, const std::wstring& value,
                              UndoCommandComposite* composite, bool notify);

    // --- leaf walks and resource lists (svgelement_leaves.cpp) -------------------
    // Flat lists of the elements below this one, in document order; each walk
    // opens its own set of containers (g, distort, merge by type, svg, ...).
    QList<CSVGElement*> GetShapeLeaves();
    QList<CSVGElement*> GetShapeLeavesAllMerges();
    QList<CSVGElement*> GetShapeLeavesNoMerges();
    QList<CSVGElement*> GetShapeLeavesOpenMerges();
    QList<CSVGElement*> GetOutlineLeaves();
    QList<CSVGElement*> GetAttachLeaves();
    QList<CSVGElement*> GetTextLeaves();
    // Every distort group reachable through groups and merges, outer first.
    QList<CSVGElement*> GetDistortLeaves();
    // The top-left corner of the bounds of the painter paths of the shape
    // leaves whose "visibility" is "visible" or empty; (0, 0) without any.
    QPointF GetLeavesTopLeft();
    // Set on this element and (not below a text) on every descendant.
    void SetGoodsList(const QVector<GoodsInfo>& list);
    // For g, distort and merge: the union over the leaves, first seen first.
    QVector<GoodsInfo> GetGoodsList();
    // This element's own lists, without the union over its leaves.
    const QVector<GoodsInfo>& OwnGoodsList() const { return RareListsToRead().goods; }
    const QVector<QString>& OwnTopicList() const { return RareListsToRead().topics; }
    const QVector<GoodsInfo>& OwnParentGoodsList() const { return RareListsToRead().parentGoods; }
    void SetTopicList(const QVector<QString>& list);
    QVector<QString> GetTopicList();
    void SetParentGoodsList(const QVector<GoodsInfo>& list);
    QVector<GoodsInfo> GetParentGoodsList();
    void SetExtraGoodsList(const QVector<GoodsInfo>& list)
    {
        if (!list.isEmpty() || m_pRareLists)
            RareListsForChange().extraGoods = list;
    }
    QVector<GoodsInfo> GetExtraGoodsList() const { return RareListsToRead().extraGoods; }
    // One map per leaf with the keys "fill" and "ctype".
    QList<QVariantMap> GetLeafFillsAndCutTypes();
    std::vector<std::pair<CSVGElement*, QPainterPath>> CollectOffsetPaths();
    // True without children, or when every child is hidden.
    bool AreAllChildrenHidden() const;
    // Drops every distortion below this element; distort groups recompute.
    void ClearDistortRecursive();

    // --- cut-type checks for making (svgelement_make.cpp) ----------------------------
    QStringList CollectLeafCutTypes();
    static bool HasPrintCutLeaf(CSVGElement* element);
    // Whether the current machine family can make this element's cut type.
    bool IsCutTypeSupported() const;
    // The cut type whose content does not fit its mat or paper; empty when all fits.
    QString GetOversizeCutType();
    // GetOversizeCutType is the answer of the first shape child in order
    // that does not fit: children the walk enters answer for their leaves,
    // every other child for itself (OversizeOfLeaf). Roots are the elements
    // the walk opens, entered children those it goes into.
    static bool IsOversizeWalkRoot(const CSVGElement* element);
    static bool OversizeWalkEnters(const CSVGElement* element);
    // None when the leaf fits; else the cut type to report (may be empty).
    static std::optional<QString> OversizeOfLeaf(CSVGElement* leaf, Common* common);
    // GetOversizeCutType, none when all fits.
    std::optional<QString> OversizeOfLeaves();
    static bool RecordHasWavyCut(STRUCT_ELEMENT_DATA record);
    static bool RecordHasSpecialToolCut(STRUCT_ELEMENT_DATA record);
    // The make record of a shape; a default record for other elements.
    STRUCT_ELEMENT_DATA GetElementInfo();

    // --- transforms ----------------------------------------------------------------
    CSVGMatrix GetCTM() const { return m_ctm.Matrix(); }
    CSVGMatrix GetTransformMatrix() const;
    // outer followed by the element's own transform.
    CSVGMatrix GetAccumulatedMatrix(CSVGMatrix outer) const;
    CSVGMatrix GetViewMatrix() const;
    QPointF GetDocumentViewOffset() const;
    float GetDocumentScale() const;

    // --- element records (svgelement_make.cpp) ---------------------------------------
    // Every attribute but "href" and "xlink:href", names and values as
    // QStrings, as the element records carry them: converted on the first
    // call after an attribute changes, then shared by every record made
    // until the next change.
    QMap<QString, QString> GetRecordAttributes() const;
    // The same for a record: the map made when the record's attributes are
    // first read, from the values as they are now (the converted map when
    // there is one already).
    CRecordAttributes RecordAttributes() const;
    // The stored value of an attribute by id, without a copy (empty when
    // unset); for a name that is no style property it is what GetAttribute
    // answers.
    const std::wstring& StoredAttribute(int id) const { return AttributeRef(id); }

protected:
    // SetAttribute of this class and GetAttribute's lookup, for a name whose
    // id is known already.
    void StoreAttribute(int id, const std::wstring& value, bool notify);
    // The same with a text held elsewhere already, shared instead of copied.
    void StoreAttribute(int id, const CSVGSharedText& value, bool notify);
    // StoreAttribute of each text (null: none) under its id, in turn; what
    // every store notes of the element as a whole is noted once.
    void StoreAttributes(const std::pair<int, const CSVGSharedText*>* values, size_t count, bool notify);
    void StoreAttributes(const std::vector<std::pair<int, const CSVGSharedText*>>& values, bool notify)
    {
        StoreAttributes(values.data(), values.size(), notify);
    }
    // A copy, made without keeping a wide form of a text held narrow.
    std::wstring AttributeById(int id) const
    {
        const CSVGSharedText* value = m_attributes.findShared(id);
        return value ? value->ToWString() : std::wstring();
    }
    // The value of id without a copy; empty when it is not set. Valid until
    // the attribute changes.
    const std::wstring& AttributeRef(int id) const
    {
        static const std::wstring none;
        const std::wstring* value = m_attributes.find(id);
        return value ? *value : none;
    }
    // Writes the start of this node. Returns true when the node has content:
    // the walk then writes the children and calls WriteXmlClose.
    virtual bool WriteXmlOpen(std::wstring& out, int depth);
    virtual void WriteXmlClose(std::wstring& out, int depth);
    // This element's part of NormalizeAttributes (children are walked apart).
    virtual void NormalizeOwnAttributes();

    // The attributes themselves, for subclasses that copy them whole.
    const CSVGAttributeList& AttributeMap() const { return m_attributes; }
    // IsCutTypeSupported and OversizeOfLeaf with the "visibility" that
    // GetAttribute answers read already.
    bool CutTypeSupportedWith(const std::wstring& visibility) const;
    static std::optional<QString> OversizeOfShape(CSVGElementShape* leaf, const std::wstring& visibility,
                                                  Common* common);
    // Deletes the elements and the subtrees they own without recursion.
    static void DeleteTrees(std::vector<CSVGElement*> roots, bool wholeSubtrees = false);

    // What a subtree walk does after visiting an element.
    enum class WalkStep { Enter, Skip, Stop };

    // Depth first over root's subtree (root included when withRoot) without
    // recursion, skipping null children: visit(element) says whether to go
    // into the element's children, pass them over, or stop. Children come in
    // document order, or last first when lastFirst. Returns the element the
    // walk stopped at, or null.
    template <typename Element, typename Visit>
    static Element* WalkTree(Element* root, bool withRoot, bool lastFirst, Visit visit)
    {
        std::vector<Element*> pending;
        const auto push = [&pending, lastFirst](const std::vector<CSVGElement*>& children) {
            if (lastFirst)
                pending.insert(pending.end(), children.begin(), children.end());
            else
                pending.insert(pending.end(), children.rbegin(), children.rend());
        };
        if (withRoot)
            pending.push_back(root);
        else
            push(root->m_children);
        while (!pending.empty()) {
            Element* element = pending.back();
            pending.pop_back();
            if (!element)
                continue;
            const WalkStep step = visit(element);
            if (step == WalkStep::Stop)
                return element;
            if (step == WalkStep::Enter)
                push(element->m_children);
        }
        return nullptr;
    }

    // The element's text without a copy; empty when it has none.
    const std::wstring& TextRef() const
    {
        static const std::wstring none;
        return m_pRareTexts ? m_pRareTexts->text : none;
    }

private:
    // StoreAttribute's steps before the value is set (false: the id is not
    // stored) and after it: those of the id, then those of the element as a
    // whole, which a batch of stores (and any write past StoreAttribute)
    // takes once.
    bool BeginStore(int id);
    void EndStore(int id, bool notify);
    void NoteStored(int id);
    void NoteStoresDone(bool notify);
    bool OwnsChildren() const;
    // Takes this element out of the selection, the tiles and the registry.
    void ForgetInDocument();
    // Whether adopting child would put an element inside its own subtree
    // (logged when so).
    bool WouldMakeCycle(const CSVGElement* child) const;
    void EraseChild(CSVGElement* child);
    CSVGElement* CloneTree(CSVGElement* copy, bool withId);
    // Puts child at index of the children and adopts it (AppendChild, PrependChild).
    bool AdoptChildAt(size_t index, CSVGElement* child, bool registerIds, bool notify);
    // Makes this the parent of a child already in the list, then registers
    // its ids and notifies the document as asked; always true.
    bool LinkChild(CSVGElement* child, bool registerIds, bool notify);
    // Takes child out of its parent for an insert next to reference; false
    // when child is null or, while this element has children, reference is
    // child itself or not one of them.
    bool DetachForInsert(CSVGElement* child, const CSVGElement* reference);

    // Flags and small numbers first, together: no padding between them.
    short m_type;
    bool m_bInherited = true;
    bool m_bChanged = true;
    bool m_bOutlineLive = true;              // the outline follows the geometry attributes
    bool m_bOutlineStale = true;             // the outline was not built from the current geometry
    bool m_bLocked = false;
    bool m_bSizeLock = true;
    bool m_bTextEditable = true;
    bool m_bEditing = false;
    // The current id was entered in the document's registry; only such an
    // id is released when the element goes (a parsed id that was never
    // registered may name a live element of the design).
    bool m_bIdRegistered = false;
    mutable bool m_bRecordAttributesCurrent = false;   // see m_recordAttributes
    int m_nMergeType = -1;
    std::uint32_t m_outlineNoteStamps[kOutlineNoteAnswers] = {0, 0, 0};
    unsigned int m_nSortIndex = 0;
    // The tag text: a shared one for the element classes' own tags, else
    // m_ownTag (one heap text less per element for the usual tags).
    const std::wstring* m_pTag;
    std::unique_ptr<const std::wstring> m_ownTag;
    // The last "name" written through StoreAttribute: the attribute's own text.
    CSVGSharedText m_name;
    CSVGDocument* m_pDocument;
    CSVGElement* m_pParent = nullptr;
    std::vector<CSVGElement*> m_children;   // paint order, first drawn first
    // Texts most elements never set: made on the first write.
    struct RareTexts
    {
        std::wstring text;
        std::wstring extraText;
        std::wstring startTag;                // cached, without the closing bracket
    };
    std::unique_ptr<RareTexts> m_pRareTexts;
    RareTexts& RareTextsForChange()
    {
        if (!m_pRareTexts)
            m_pRareTexts = std::make_unique<RareTexts>();
        return *m_pRareTexts;
    }
    CSVGAttributeList m_attributes;
    // The current transform's numbers alone: every element holds one, and a
    // matrix (with its parse text) is three times the size.
    struct CtmNumbers
    {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, e = 0.0f, f = 0.0f;
        CSVGMatrix Matrix() const { return CSVGMatrix(a, b, c, d, e, f); }
        void Set(const CSVGMatrix& m)
        {
            a = m.a;
            b = m.b;
            c = m.c;
            d = m.d;
            e = m.e;
            f = m.f;
        }
    };
    CtmNumbers m_ctm;
    // The count of cleared change marks when SetChanged(true) last marked
    // the whole subtree: while no mark was cleared since, it still is.
    std::uint64_t m_nSubtreeMarkedAt = 0;
    // Lists and links most elements never hold: made on the first write of
    // one that is not empty.
    struct RareLists
    {
        QVector<GoodsInfo> goods;
        QVector<QString> topics;
        QVector<GoodsInfo> parentGoods;
        QVector<GoodsInfo> extraGoods;
        QList<CSVGElement*> descendants;   // GetDescendants' last answer
        CSVGElement* offsetLink = nullptr;
    };
    std::unique_ptr<RareLists> m_pRareLists;
    RareLists& RareListsForChange()
    {
        if (!m_pRareLists)
            m_pRareLists = std::make_unique<RareLists>();
        return *m_pRareLists;
    }
    const RareLists& RareListsToRead() const { return m_pRareLists ? *m_pRareLists : NoRareLists(); }
    static const RareLists& NoRareLists();
    // The document's id epoch (CSVGDocument::IdEpoch) when this element's
    // current id was entered as naming it; while the epoch is the same and
    // the registry has not dropped the stamp, the entry still stands and
    // registering the id again changes nothing. 0 when there is no such entry.
    std::uint64_t m_nIdStamp = 0;
    // GetRecordAttributes' copy, valid while m_bRecordAttributesCurrent;
    // every change of m_attributes calls DropRecordAttributes.
    mutable QMap<QString, QString> m_recordAttributes;
    void DropRecordAttributes()
    {
        if (!m_bRecordAttributesCurrent)
            return;
        m_recordAttributes = QMap<QString, QString>();
        m_bRecordAttributesCurrent = false;
    }
};
