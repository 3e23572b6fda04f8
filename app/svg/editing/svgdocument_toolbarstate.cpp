// The toolbar state and the text-attribute record sent after every edit:
// which tools the selection allows and what the property fields show.
#include "svgdocument.h"

#include "common.h"
#include "svgeditutil.h"
#include "svgelementstyleable.h"
#include "svgelementtext.h"
#include "svgparse.h"
#include "svgutil.h"
#include <QMetaObject>
#include <QSet>
#include <list>
#include <vector>
#include <string_view>
#include <unordered_set>
#include <cmath>

using svgedit::asShape;
using svgedit::isHidden;
using svgedit::isShown;

namespace {

using Hash = QVariantHash;

QString str(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

void setAll(Hash& state, std::initializer_list<const char*> keys, const QVariant& value)
{
    for (const char* key : keys)
        state[QLatin1String(key)] = value;
}

// A list of distinct texts in the order first seen; the set answers the
// membership test, so a selection of thousands stays linear.
struct OrderedTexts
{
    QStringList list;
    QSet<QString> seen;

    void append(const QString& value)
    {
        if (!seen.contains(value)) {
            seen.insert(value);
            list << value;
        }
    }
};

// Six significant digits make scales that differ only by rounding give the same text, which
// matters when several texts are compared: 0.33333333 reads "0.333333" and 1.0 reads "1".
QString scaleText(const CSVGElementShape* shape)
{
    return QString::number(svgedit::unrotatedVerticalScale(shape), 'g', 6);
}

// The foil brushes whose thickness is exactly the width.
void appendFoilCodes(OrderedTexts& list, float width, const QHash<QString, STRUCT_BRUSH_DATA>& foils)
{
    // QHash has no fixed order, so codes that share a thickness may be listed in any order.
    for (auto it = foils.constBegin(); it != foils.constEnd(); ++it) {
        if (it.value().thickness == width)
            list.append(it.value().brushCode);
    }
}

// What one pass over the leaves gathers for the property fields. flattened is set by a leaf that
// is a merge of type 7, and only the branch for several selected elements reads it.
struct LeafLists
{
    OrderedTexts cutTypes;
    OrderedTexts brushColors;
    OrderedTexts penColors;
    OrderedTexts foilStyles;
    bool flattened = false;
};

// Each distinct text met, once: a selection of thousands of shapes has
// few texts, and a text met again costs one lookup.
class SeenTexts
{
public:
    // True the first time the text is met. The text must outlive the set.
    bool first(const std::wstring& text) { return m_seen.insert(std::wstring_view(text)).second; }

private:
    std::unordered_set<std::wstring_view> m_seen;
};

// Texts are filtered twice. The SeenTexts sets skip raw values already met, without converting
// them; OrderedTexts then drops those that become equal on conversion. For example "#ff0000" and
// "#FF0000" both pass the first filter, but the list holds one "#FF0000". An empty fill or stroke
// is listed as an empty entry, while an empty ctype is left out.
void collectLeafLists(LeafLists& lists, const QList<CSVGElement*>& leaves, bool colourKeywords,
                      const QHash<QString, STRUCT_BRUSH_DATA>& foils)
{
    // The ids are looked up on the first call and reused for the life of the program, which relies
    // on an attribute's id staying the same.
    static const int ctypeId = g_svgUtil.GetAttributeId(L"ctype");
    static const int fillId = g_svgUtil.GetAttributeId(L"fill");
    static const int strokeId = g_svgUtil.GetAttributeId(L"stroke");
    static const int foilId = g_svgUtil.GetAttributeId(L"ft-style");
    static const int widthId = g_svgUtil.GetAttributeId(L"stroke-width");
    SeenTexts cutTypes, fills, strokes, foilStyles, widths;
    // Copies of values the elements could not lend; kept while the sets
    // point into them.
    std::list<std::wstring> spares;
    const auto ref = [&spares](CSVGElement* leaf, int id, const wchar_t* name) -> const std::wstring& {
        std::wstring spare;
        const std::wstring& value = svgedit::attributeRef(leaf, id, name, spare);
        // attributeRef answers either with a string held elsewhere or with spare itself, and
        // comparing addresses tells which. A value in spare would die with this lambda, so it is
        // moved to the list first.
        if (&value != &spare)
            return value;
        // A std::list leaves its strings in place as it grows. In a vector, growth would move them
        // and the views held by the sets would dangle.
        spares.push_back(std::move(spare));
        return spares.back();
    };
    for (CSVGElement* leaf : leaves) {
        if (!leaf)
            continue;
        if (leaf->GetType() == SVG_ELEM_MERGE && leaf->GetMergeType() == 7)
            lists.flattened = true;
        const std::wstring& ctype = ref(leaf, ctypeId, L"ctype");
        if (!ctype.empty() && cutTypes.first(ctype))
            lists.cutTypes.append(str(ctype));
        const std::wstring& fill = ref(leaf, fillId, L"fill");
        CSVGElementShape* shape = asShape(leaf);
        // A colour word is listed as the brush's colour in hexadecimal form, so a shape filled
        // "red" with a red brush gives "#FF0000". This is not filtered by fills, because the
        // listed text comes from the brush and not from the attribute.
        if (colourKeywords && shape && !g_svgUtil.LookupColorKeyword(fill).empty())
            lists.brushColors.append(shape->GetBrush().color().name().toUpper());
        else if (fills.first(fill))
            lists.brushColors.append(str(fill).toUpper());
        const std::wstring& stroke = ref(leaf, strokeId, L"stroke");
        if (strokes.first(stroke))
            lists.penColors.append(str(stroke).toUpper());
        const std::wstring& foil = ref(leaf, foilId, L"ft-style");
        // A leaf without a foil style is matched through its stroke width instead, with a missing
        // width read as 0. The widths set saves searching all foils again for a width already
        // handled.
        if (!foil.empty()) {
            if (foilStyles.first(foil))
                lists.foilStyles.append(str(foil));
        } else {
            const std::wstring& width = ref(leaf, widthId, L"stroke-width");
            if (widths.first(width))
                appendFoilCodes(lists.foilStyles, width.empty() ? 0.0f : g_svgUtil.StrToNumber(width), foils);
        }
    }
}

// What the lists and tool states of a selection were read from: the design,
// its tree and style edits and the foil brushes.
struct SelectionKey
{
    // The root serves as an identity: it is compared as an address and not followed.
    const void* root = nullptr;
    std::uint64_t treeEdits = 0;
    std::uint64_t styleEdits = 0;
    QVector<QPair<QString, float>> foils; // code and thickness

    bool operator==(const SelectionKey& other) const
    {
        return root == other.root && treeEdits == other.treeEdits && styleEdits == other.styleEdits
               && foils == other.foils;
    }
};

// Holds just the two foil fields that appendFoilCodes reads. The pairs follow the hash's own
// order, so the same foils in another order give a different key, which costs a fresh read but no
// wrong answer.
QVector<QPair<QString, float>> foilKey(const QHash<QString, STRUCT_BRUSH_DATA>& foils)
{
    QVector<QPair<QString, float>> key;
    key.reserve(foils.size());
    for (auto it = foils.constBegin(); it != foils.constEnd(); ++it)
        key.append({it.value().brushCode, it.value().thickness});
    return key;
}

// The leaf lists and tool states of the selection, kept by the document
// from one step of a drag to the next: a move changes none of the texts
// they list. A refresh outside a drag reads them afresh and keeps them
// too, so the drag's first step takes them over while the selection and
// the key are the same.
class DragLeafLists : public QObject
{
public:
    // The record is a child object of the document, which therefore frees it, and its name is how
    // later refreshes find it.
    explicit DragLeafLists(QObject* document)
        : QObject(document)
    {
        setObjectName(Name());
    }
    static QString Name() { return QStringLiteral("dragLeafLists"); }
    static DragLeafLists* Of(QObject* document)
    {
        // The class has no Q_OBJECT macro, so it is searched for by object name and then cast with
        // dynamic_cast. Without a record the result is null.
        return dynamic_cast<DragLeafLists*>(document->findChild<QObject*>(Name(), Qt::FindDirectChildrenOnly));
    }

    const void* command = nullptr; // the drag's pending undo command; null when read outside a drag
    // The pointers are compared with the current selection, order included; they are not followed
    // from here.
    QList<CSVGElement*> selection;
    SelectionKey key;
    // Each of these flags says whether the values after it have been filled. They are filled on
    // first need, so a record may hold the lists but not yet the bounds.
    bool listsKept = false;
    LeafLists lists;
    // The tool states a move leaves as they are: kinds, types, visibility
    // and cut types of the selection.
    bool toolsKept = false;
    bool slice = false;
    QVariantHash tools;
    bool svgFontKept = false;
    bool svgFont = false;
    bool type64Kept = false;
    bool type64 = false;
    // The shown leaves' bounds and the selection frame's corner when they
    // were read in the drag: a move takes both along by the same steps.
    bool boundsKept = false;
    bool boundsAny = false; // whether any leaf gave bounds
    QRectF bounds;
    QPointF frameCorner;
};

// The record for this refresh: in a drag, the one of the step before while
// the same drag (the same pending command) moves the same selection, or the
// one read just before the drag while nothing listed changed since; else a
// fresh one (null in a drag without a command).
DragLeafLists* keptForDrag(QObject* document, bool dragging, const void* command,
                           const QList<CSVGElement*>& selection, const SelectionKey& key)
{
    DragLeafLists* kept = DragLeafLists::Of(document);
    // Traced through one drag: a refresh before it leaves a record with a null command. The first
    // step, with pending command C, finds the same selection and key and writes C into the record.
    // The second step finds C and returns the record at once.
    if (dragging && command && kept && kept->selection == selection) {
        // Within one drag the key is not compared again; it decides only whether a record from
        // before the drag may be taken over.
        if (kept->command == command)
            return kept;
        if (!kept->command && kept->key == key) {
            kept->command = command;
            return kept;
        }
    }
    // The old record must go before a new one is made, because both would carry the same name and
    // Of could find the wrong one. Deleting null does nothing.
    delete kept;
    // Without a command later steps could not tell this drag from another, so nothing is kept and
    // the helpers below compute their values each time.
    if (dragging && !command)
        return nullptr;
    kept = new DragLeafLists(document);
    kept->command = dragging ? command : nullptr;
    kept->selection = selection;
    kept->key = key;
    return kept;
}

// The lists of the leaves of the selection: made by collect, or kept from
// the step before of the same drag.
template <typename Collect>
LeafLists selectionLists(DragLeafLists* kept, Collect collect)
{
    if (!kept) {
        LeafLists lists;
        collect(lists);
        return lists;
    }
    // The flag is set after collect has filled the record, so later calls with this record skip
    // the walk over the leaves.
    if (!kept->listsKept) {
        collect(kept->lists);
        kept->listsKept = true;
    }
    return kept->lists;
}

// A value of the selection made by make, or kept from the step before of
// the same drag.
template <typename T, typename Make>
T keptValue(DragLeafLists* kept, bool DragLeafLists::*valid, T DragLeafLists::*value, Make make)
{
    if (!kept)
        return make();
    // The two member pointers name a value and the flag that guards it, so the same code serves
    // svgFont and type64. make runs at most once for a record.
    if (!(kept->*valid)) {
        kept->*value = make();
        kept->*valid = true;
    }
    return kept->*value;
}

// Has to be called after the colour lists and "opt" are written to the state, or they would
// overwrite what it clears.
void clearColours(Hash& state)
{
    state[QStringLiteral("opt")] = false;
    state[QStringLiteral("brush_color")] = QStringList();
    state[QStringLiteral("pen_color")] = QStringList();
}

// Keys of a state without a usable single selection (nothing selected, or
// the text under inline editing).
void fillInactive(Hash& state)
{
    // size_lock, select_all, paste and layer_editor are left to the caller, since size_lock and
    // layer_editor differ between an empty selection and a text being edited.
    setAll(state, {"offest", "editText", "hasSVGFont", "bShowWeld", "pos", "rotate", "font", "size", "group",
                   "ungroup", "arrange", "mirror", "layer_align", "opt", "cut", "copy", "copyPaste", "delete"},
           false);
    state[QStringLiteral("pos_x")] = 0;
    state[QStringLiteral("pos_y")] = 0;
    state[QStringLiteral("angle")] = 0;
    state[QStringLiteral("select_state")] = true;
    state[QStringLiteral("cType")] = QStringList();
}

// Whether the make count passes over the leaf: not once one is found,
// unless its outline read builds.
bool makeCountSkips(int makeable, const CSVGElement* leaf)
{
    // While makeable is 0 nothing is skipped. After that, leaves whose read builds nothing are
    // passed over, so the final count is not the number of makeable leaves. With outlines in A, B
    // and C, where only C's read builds, the count is 2. Callers may only ask whether it is zero.
    return makeable > 0 && (!leaf || !leaf->IsShape() || !svgedit::outlineReadMayBuild(leaf));
}

// A shown, non-guide shape: its outline is read by the make count.
CSVGElementShape* makeCountReads(CSVGElement* leaf)
{
    static const int ctypeId = g_svgUtil.GetAttributeId(L"ctype");
    CSVGElementShape* shape = asShape(leaf);
    std::wstring spare;
    // The null test comes first, so the attribute is read from a real shape. spare lends storage
    // for the value and has to live until the comparison is done.
    if (!shape || svgedit::attributeRef(leaf, ctypeId, L"ctype", spare) == L"_ct_yd" || isHidden(leaf))
        return nullptr;
    return shape;
}

bool isType(const CSVGElement* element, short type)
{
    return element && element->GetType() == type;
}

bool isAttachMerge(const CSVGElement* element)
{
    return isType(element, SVG_ELEM_MERGE) && element->GetMergeType() == 6;
}

// The leaf of GetShapeLeaves over root that holds element: null when the
// walk meets no leaf on the way (outside the shapes, or a container the
// walk opens).
CSVGElement* toolLeafOf(CSVGElement* element, const CSVGElement* root)
{
    // This follows the same rules as GetShapeLeaves, so a change to that walk has to be repeated
    // here. For a path in a group, the group is opened and the path returned; for the group itself
    // the loop runs out and the result is null.
    const CSVGElement* parent = root;
    for (CSVGElement* step : svgedit::chainBelow(root, element)) {
        if (!step->IsShape())
            return nullptr;
        // An svg, symbol or a element is opened only when its parent is a symbol or a; under any
        // other parent it is itself the leaf. Groups, distortions and attach merges are opened
        // wherever they stand.
        const bool entered = isType(step, SVG_ELEM_G) || isType(step, SVG_ELEM_DISTORT) || isAttachMerge(step)
                             || isType(parent, SVG_ELEM_SYMBOL) || isType(parent, SVG_ELEM_A);
        if (!entered)
            return step;
        const short type = step->GetType();
        const bool container = type == SVG_ELEM_SVG || type == SVG_ELEM_G || type == SVG_ELEM_DISTORT
                               || type == SVG_ELEM_SYMBOL || type == SVG_ELEM_A || isAttachMerge(step);
        // Reached by a plain shape directly inside a symbol or a: the walk looks at it but finds
        // no container to open, so it is the leaf.
        if (!container)
            return step;
        parent = step;
    }
    return nullptr;
}

} // namespace

// Needs a root. Besides the count, a full run sets m_nShownRootChildren and m_nRootShapeChildren,
// while the shorter path leaves their kept values. Callers should therefore read those two after
// this call.
int CSVGDocument::CountMakeableLeaves()
{
    // Kept: the leaves up to the first makeable one are read again, in
    // order, then those whose outline read builds and the noted ones; the
    // first makeable one must still be so.
    if (KeptAnswerHolds(KeptTool) && !m_toolFirst.empty()) {
        std::vector<CSVGElement*> noted;
        // A noted element may be a part of a leaf or a container, so it is first mapped to the
        // leaf that the full walk would give. Elements without one are ignored.
        for (CSVGElement* element : TakeNotes(KeptTool)) {
            if (CSVGElement* leaf = toolLeafOf(element, m_pSvgRoot))
                noted.push_back(leaf);
        }
        int makeable = 0;
        CSVGElement* first = nullptr;
        std::vector<CSVGElement*> building;
        for (CSVGElement* leaf : svgedit::unitedOnce(svgedit::unitedOnce(m_toolFirst, m_toolAgain), noted)) {
            if (makeCountSkips(makeable, leaf))
                continue;
            CSVGElementShape* shape = makeCountReads(leaf);
            if (!shape)
                continue;
            // The count is raised only for a leaf with an outline, and the old value is compared,
            // so first takes the earliest such leaf and no later one.
            if (shape->GetPainterPath().elementCount() > 0 && makeable++ == 0)
                first = leaf;
            if (svgedit::outlineReadMayBuild(leaf))
                building.push_back(leaf);
        }
        // The last entry of m_toolFirst is the leaf that was makeable first in the full count.
        // Suppose the list is A without an outline, then B with one: if A gains an outline, first
        // is A and not B, so the kept answer is dropped and everything is counted again.
        if (first == m_toolFirst.back()) {
            m_toolAgain = std::move(building);
            return makeable;
        }
    }
    // Read before the walk starts, so an edit that arrives during it leaves the kept answer marked
    // with the older number instead of passing as covered.
    const std::uint64_t edits = m_nTreeEdits.load(std::memory_order_relaxed);
    // Nothing to make: no shown, non-guide leaf with an outline.
    int makeable = 0;
    m_toolFirst.clear();
    const QList<CSVGElement*> leaves = m_pSvgRoot->GetShapeLeaves();
    for (CSVGElement* leaf : leaves) {
        // Once one is found, only the outline reads that build are made.
        if (makeCountSkips(makeable, leaf))
            continue;
        CSVGElementShape* shape = makeCountReads(leaf);
        if (!shape)
            continue;
        // Stored before its outline is tested, so the first makeable leaf is itself the last
        // entry, which the shorter path above relies on.
        if (makeable == 0)
            m_toolFirst.push_back(leaf);
        if (shape->GetPainterPath().elementCount() > 0)
            ++makeable;
    }
    // A separate pass after the reads above, because reading an outline may build it and so change
    // the answer of outlineReadMayBuild. The shorter path also asks after reading.
    m_toolAgain.clear();
    for (CSVGElement* leaf : leaves) {
        if (leaf && leaf->IsShape() && svgedit::outlineReadMayBuild(leaf) && makeCountReads(leaf))
            m_toolAgain.push_back(leaf);
    }
    // Only direct children of the root are counted here, so a group counts as one however many
    // shapes it holds.
    m_nShownRootChildren = 0;
    m_nRootShapeChildren = 0;
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        if (child && child->IsShape()) {
            ++m_nRootShapeChildren;
            if (isShown(child))
                ++m_nShownRootChildren;
        }
    }
    // With no makeable leaf, m_toolFirst holds no leaf that a later check could confirm. The
    // answer is then not kept, and the next call counts in full.
    if (makeable > 0)
        KeepAnswer(KeptTool, edits);
    else
        m_keptNotes[KeptTool].forget();
    return makeable;
}

// Builds one state in three branches, for nothing, one or several elements selected, then adds the
// tool records common to all. Later writes replace earlier ones under the same key, so the order
// of the steps matters. Once the root is known to exist, each call sends sig_textToolbarChange
// once and sig_toolBarChange once.
void CSVGDocument::UpdateToolBarState(bool emitRoot)
{
    if (!m_pSvgRoot)
        return;
    if (emitRoot)
        emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());

    Hash state;
    // Must run before the two root counts are read below, because it may refresh them. "make" is
    // true when there is nothing to make.
    const int makeable = CountMakeableLeaves();
    state[QStringLiteral("make")] = makeable == 0;
    const int shownRootChildren = m_nShownRootChildren;
    state[QStringLiteral("save")] = m_nRootShapeChildren > 0;

    const bool canUndo = CanUndo();
    const bool canRedo = CanRedo();
    const bool paste = HasCopyList();
    const QHash<QString, STRUCT_BRUSH_DATA> foils = Common::Instance(nullptr)->getVAVBrushData();
    // The whole selection follows the pointer: its leaves' texts stay.
    const bool dragging = m_bLButtonDown && m_bDragStarted;
    // The result is null in a drag without a pending command; the code below then works everything
    // out for this one refresh.
    DragLeafLists* kept =
        keptForDrag(this, dragging, m_pPendingCommand, m_listSelected, {m_pSvgRoot, TreeEdits(), StyleEdits(), foilKey(foils)});

    if (m_listSelected.isEmpty()) {
        // The call is queued in the parser's event loop with the parser as context, so Qt drops it
        // if the parser is destroyed first. The lambda captures the local pointer and does not
        // read the member later.
        if (CSVGParse* parser = m_pParser)
            QMetaObject::invokeMethod(parser, [parser] { parser->ResetPending(); }, Qt::QueuedConnection);
        QMap<int, QString> attrs;
        PutTextFlags(attrs, true, false, false);
        emit sig_textToolbarChange(attrs, false);
        fillInactive(state);
        state[QStringLiteral("size_lock")] = true;
        state[QStringLiteral("select_all")] = shownRootChildren > 0;
        state[QStringLiteral("paste")] = paste;
        state[QStringLiteral("layer_editor")] = paste;
    } else if (m_listSelected.size() == 1) {
        CSVGElement* element = m_listSelected.first();
        // shape is null for a missing element or one that is not a shape. Unless it is being
        // edited, the state then gets only the few keys set before the branches below and the
        // shared ones at the end.
        CSVGElementShape* shape = asShape(element);
        const bool editing = element && element->IsEditing();
        const short type = element ? element->GetType() : short(SVG_ELEM_UNKNOWN);
        const bool isText = type == SVG_ELEM_TEXT;
        const bool visible = element && !isHidden(element);
        state[QStringLiteral("bSingle")] = type != SVG_ELEM_G && type != SVG_ELEM_DISTORT;
        state[QStringLiteral("offest")] = true;
        bool showWeld = false;
        if (isText && !editing && shape) {
            QMap<int, QString> attrs = g_svgUtil.AttributeMapToQMap(element->GetAttributes());
            // Key -100 carries the vertical scale beside the attributes, which are keyed by id.
            // The branch for several texts uses the same key.
            attrs.insert(-100, scaleText(shape));
            // A text without the attribute is sent as "0", so the field shows a number and does
            // not stay empty.
            const QString curvature = str(element->GetAttribute(L"text-curvature"));
            attrs.insert(g_svgUtil.GetAttributeId(L"text-curvature"),
                         curvature.isEmpty() ? QStringLiteral("0") : curvature);
            const bool single = !IsMultiLineText(element);
            PutTextFlags(attrs, single, single, HasTextCurvature(element));
            emit sig_textToolbarChange(attrs, visible);
            state[QStringLiteral("editText")] = visible;
            showWeld = element->GetText().size() > 1;
        } else if (!editing) {
            QMap<int, QString> attrs;
            PutTextFlags(attrs, true, false, false);
            emit sig_textToolbarChange(attrs, false);
            state[QStringLiteral("editText")] = false;
        }
        state[QStringLiteral("hasSVGFont")] = SelectionHasSvgFont();
        state[QStringLiteral("stroke_opacity")] = element ? element->GetAttributeNumber(L"stroke-opacity") : 0.0f;
        state[QStringLiteral("fill_opacity")] = element ? element->GetAttributeNumber(L"fill-opacity") : 0.0f;

        if (editing) {
            QMap<int, QString> attrs;
            PutTextFlags(attrs, true, false, false);
            emit sig_textToolbarChange(attrs, false);
            // fillInactive sets hasSVGFont to false, so the value found above is saved first and
            // written back afterwards.
            const QVariant hasSvgFont = state.value(QStringLiteral("hasSVGFont"));
            fillInactive(state);
            state[QStringLiteral("hasSVGFont")] = hasSvgFont;
            state[QStringLiteral("size_lock")] = false;
            state[QStringLiteral("select_all")] = shownRootChildren > 0;
            state[QStringLiteral("paste")] = paste;
            state[QStringLiteral("layer_editor")] = false;
        } else if (shape) {
            if (visible) {
                const QPointF topLeft = element->GetLeavesTopLeft();
                // Positions are cut toward zero, not rounded: 12.9 is shown as 12 and -3.7 as -3.
                state[QStringLiteral("pos_x")] = std::trunc(topLeft.x());
                state[QStringLiteral("pos_y")] = std::trunc(topLeft.y());
            } else {
                state[QStringLiteral("pos_x")] = 0;
                state[QStringLiteral("pos_y")] = 0;
            }
            state[QStringLiteral("pos")] = visible;
            state[QStringLiteral("angle")] = shape->GetRotateAngle();
            state[QStringLiteral("rotate")] = visible;
            if (isText) {
                state[QStringLiteral("font_family")] = str(element->GetAttribute(L"font-family"));
                state[QStringLiteral("font_name")] = str(element->GetAttribute(L"font-name"));
                state[QStringLiteral("font_style")] = str(element->GetAttribute(L"font-style"));
                state[QStringLiteral("font_id")] = str(element->GetAttribute(L"json-font-id"));
                state[QStringLiteral("font")] = true;
            }
            const int kind = shape->GetLineKind();
            const QRectF bound = shape->GetBoundRect();
            // A line element of kind 0 also comes here and keeps its full bound with both sides
            // editable. Kinds 1 and 2 each have one side that is set to 0 and locked.
            if (type == SVG_ELEM_LINE || kind != 0) {
                QRectF size = bound;
                bool sizeW = true;
                bool sizeH = true;
                if (kind == 2) {
                    // The detour through QRect gives the width cut to a whole number, so 12.7 is
                    // sent as 12. The same is done with the height for kind 1.
                    size = QRectF(0, 0, QRect(0, 0, int(bound.width()), 0).width(), 0);
                    sizeH = false;
                } else if (kind == 1) {
                    size = QRectF(0, 0, 0, QRect(0, 0, 0, int(bound.height())).height());
                    sizeW = false;
                }
                state[QStringLiteral("sizeWH")] = size;
                // A line element keeps its size field even when hidden; other shapes of a line
                // kind need to be visible.
                state[QStringLiteral("size")] = type == SVG_ELEM_LINE || visible;
                state[QStringLiteral("sizeW")] = sizeW;
                state[QStringLiteral("sizeH")] = sizeH;
                state[QStringLiteral("size_lock")] = true;
            } else {
                state[QStringLiteral("sizeWH")] = bound;
                state[QStringLiteral("size")] = visible;
                state[QStringLiteral("sizeW")] = true;
                state[QStringLiteral("sizeH")] = true;
                state[QStringLiteral("size_lock")] = element->IsSizeLocked();
            }
            state[QStringLiteral("undo")] = canUndo;
            state[QStringLiteral("redo")] = canRedo;
            // The siblings come as ids, and an id counts only if it is still found in the tree. At
            // the top or bottom of its level the element gets an empty id, which skips the search.
            const std::wstring above = GetSiblingAbove(element);
            const std::wstring below = GetSiblingBelow(element);
            const bool up = !above.empty() && m_pSvgRoot->FindById(above);
            const bool down = !below.empty() && m_pSvgRoot->FindById(below);
            setAll(state, {"up", "top"}, up);
            setAll(state, {"down", "bottom"}, down);
            state[QStringLiteral("ungroup")] = type == SVG_ELEM_G;
            state[QStringLiteral("group")] = false;
            state[QStringLiteral("arrange")] = true;
            state[QStringLiteral("select_all")] = shownRootChildren > 0;
            // False when the root has a single shown shape. This is the comparison made for
            // several elements below, with a selection size of 1.
            state[QStringLiteral("select_state")] = shownRootChildren != 1;
            setAll(state, {"mirror", "layer_align", "opt"}, visible);
            setAll(state, {"cut", "copy", "copyPaste", "delete", "layer_editor"}, true);
            state[QStringLiteral("paste")] = paste;

            const LeafLists lists =
                selectionLists(kept, [&](LeafLists& out) {
                    collectLeafLists(out, element->GetShapeLeaves(), true, foils);
                });
            // Several cut types are enough to show it. Otherwise a text needs more than one
            // character: "AB" shows it, "A" does not.
            state[QStringLiteral("bShowWeld")] = lists.cutTypes.list.size() > 1 || (isText && showWeld);
            state[QStringLiteral("cType")] = lists.cutTypes.list;
            state[QStringLiteral("brush_color")] = lists.brushColors.list;
            state[QStringLiteral("pen_color")] = lists.penColors.list;
            state[QStringLiteral("pen_group_id")] = str(element->GetAttribute(L"pen-group-id"));
            state[QStringLiteral("pen_color_id")] = str(element->GetAttribute(L"pen-color-id"));
            state[QStringLiteral("ft_style")] = lists.foilStyles.list;

            // These checks come after the lists are written because they replace them. In a
            // flatten group the cut types found are also replaced, by the single entry "_ct_pc".
            if (IsInMergeResult(element))
                clearColours(state);
            if (IsInFlattenGroup(element)) {
                state[QStringLiteral("cType")] = QStringList{QStringLiteral("_ct_pc")};
                clearColours(state);
            } else if (HasCutTypeInTree(element) || ContainsElementType64(element)) {
                clearColours(state);
            }
        }
    } else {
        // Text attributes agree across the selected texts, or read "-".
        QMap<int, QString> attrs;
        bool allTexts = true;
        bool single = true;
        bool curved = false;
        static const wchar_t* const shared[] = {L"font-size",   L"letter-spacing", L"leading",
                                                L"text-anchor", L"text-curvature", L"font-family",
                                                L"font-name",   L"font-style",     L"json-font-id"};
        for (CSVGElement* element : m_listSelected) {
            CSVGElementShape* shape = asShape(element);
            if (!shape)
                continue;
            // One shape that is not a text drops everything gathered so far and ends the loop.
            // Null entries and elements that are not shapes are passed over without that effect.
            if (element->GetType() != SVG_ELEM_TEXT) {
                attrs.clear();
                allTexts = false;
                break;
            }
            if (IsMultiLineText(element))
                single = false;
            if (HasTextCurvature(element))
                curved = true;
            // The first text sets the value and a differing one turns it into "-", which then
            // stays: sizes 12, 14, 12 give "12", "-" and "-".
            const auto merge = [&attrs](int key, const QString& value) {
                auto it = attrs.find(key);
                if (it == attrs.end())
                    attrs.insert(key, value);
                else if (*it != value)
                    *it = QStringLiteral("-");
            };
            merge(-100, scaleText(shape));
            for (const wchar_t* name : shared)
                merge(g_svgUtil.GetAttributeId(name), str(element->GetAttribute(name)));
        }
        PutTextFlags(attrs, single, false, curved);
        emit sig_textToolbarChange(attrs, allTexts);

        state[QStringLiteral("editText")] = false;
        state[QStringLiteral("hasSVGFont")] =
            keptValue(kept, &DragLeafLists::svgFontKept, &DragLeafLists::svgFont, [this] { return SelectionHasSvgFont(); });
        state[QStringLiteral("bShowWeld")] = true;
        state[QStringLiteral("size")] = false;
        state[QStringLiteral("offest")] = true;
        // The angle and size are those of the selection frame, but the position comes from the
        // outlines of the shown leaves, which may begin elsewhere than the frame's corner.
        if (auto* group = asShape(m_pSelectGroup)) {
            state[QStringLiteral("mirror")] = true;
            QRectF bounds;
            const QPointF corner = group->GetBoundRect().topLeft();
            // The kept bounds are shifted by the way the frame has moved since they were read: a
            // corner going from (10, 10) to (15, 8) moves them by (5, -2). If no leaf gave bounds,
            // an empty rectangle is used unshifted and the position is 0.
            if (kept && kept->boundsKept) {
                bounds = kept->boundsAny ? kept->bounds.translated(corner - kept->frameCorner) : QRectF();
            } else {
                bool any = false;
                for (CSVGElement* selected : m_listSelected) {
                    if (!selected)
                        continue;
                    for (CSVGElement* leaf : selected->GetOutlineLeaves()) {
                        CSVGElementShape* leafShape = asShape(leaf);
                        if (leafShape && isShown(leaf))
                            bounds = svgedit::unitedBounds(bounds, any, leafShape->GetPainterPath());
                    }
                }
                // Bounds are stored only in a drag. A record taken over from before it has
                // boundsKept false, so the first step measures the outlines and the later ones
                // just shift the result.
                if (kept && dragging) {
                    kept->bounds = bounds;
                    kept->boundsAny = any;
                    kept->frameCorner = corner;
                    kept->boundsKept = true;
                }
            }
            state[QStringLiteral("pos_x")] = std::trunc(bounds.x());
            state[QStringLiteral("pos_y")] = std::trunc(bounds.y());
            state[QStringLiteral("pos")] = true;
            state[QStringLiteral("angle")] = group->GetRotateAngle();
            state[QStringLiteral("rotate")] = true;
            state[QStringLiteral("sizeWH")] = group->GetBoundRect();
            setAll(state, {"size", "sizeW", "sizeH"}, true);
            state[QStringLiteral("size_lock")] = group->IsSizeLocked();
        } else {
            state[QStringLiteral("pos_x")] = 0;
            state[QStringLiteral("pos_y")] = 0;
            state[QStringLiteral("pos")] = false;
            state[QStringLiteral("angle")] = 0;
            state[QStringLiteral("rotate")] = false;
        }
        state[QStringLiteral("undo")] = canUndo;
        state[QStringLiteral("redo")] = canRedo;
        setAll(state, {"up", "top", "down", "bottom", "ungroup", "arrange"}, false);
        state[QStringLiteral("group")] = true;
        setAll(state,
               {"left_align", "hor_line_align", "right_align", "top_align", "ver_line_align", "bottom_align",
                "center_align"},
               true);
        // Distributing needs at least three elements, since with two there is none between the
        // outer ones to be spaced.
        setAll(state, {"hor_distribution", "ver_distribution"}, m_listSelected.size() > 2);
        setAll(state, {"layer_align", "cut", "copy", "copyPaste", "delete", "layer_editor", "opt"}, true);
        state[QStringLiteral("paste")] = paste;

        // Passing false leaves colour words unresolved here, so a "red" fill is listed as "RED"
        // and not as the brush's colour.
        const LeafLists lists = selectionLists(
            kept, [&](LeafLists& out) { collectLeafLists(out, SelectionLeaves(false), false, foils); });
        state[QStringLiteral("cType")] = lists.cutTypes.list;
        // A single flattened leaf anywhere in the selection empties the colour and foil lists for
        // all of it and turns "opt" off.
        if (lists.flattened) {
            state[QStringLiteral("opt")] = false;
            setAll(state, {"brush_color", "pen_color", "ft_style"}, QStringList());
        } else {
            state[QStringLiteral("brush_color")] = lists.brushColors.list;
            state[QStringLiteral("pen_color")] = lists.penColors.list;
            state[QStringLiteral("select_all")] = shownRootChildren > 0;
            state[QStringLiteral("ft_style")] = lists.foilStyles.list;
        }
        // Compares numbers only: with 3 shown shapes at the root, selecting 2 gives true and
        // selecting 3 gives false.
        state[QStringLiteral("select_state")] = shownRootChildren != m_listSelected.size();
        // The search stops at the first element that contains the type, and its answer is kept for
        // the rest of a drag. The colours are cleared after the lists above are in place.
        const bool type64 = keptValue(kept, &DragLeafLists::type64Kept, &DragLeafLists::type64, [this] {
            for (CSVGElement* selected : m_listSelected) {
                if (selected && ContainsElementType64(selected))
                    return true;
            }
            return false;
        });
        if (type64)
            clearColours(state);
    }

    // The undo keys are in every state.
    state[QStringLiteral("undo")] = canUndo;
    state[QStringLiteral("redo")] = canRedo;
    if (!kept || !kept->toolsKept) {
        const bool slice = CanSlice();
        QVariantHash tools;
        // The four records are merged in this order, so where two share a key the later one wins.
        for (const QVariantHash& record :
             {GetMergeToolState(), GetAttachToolState(), GetFlattenToolState(), GetDistortToolState()}) {
            for (auto it = record.constBegin(); it != record.constEnd(); ++it)
                tools[it.key()] = it.value();
        }
        // Without a record there is nowhere to store the results, so they go straight into the
        // state and the signal is sent from here.
        if (!kept) {
            state[QStringLiteral("slice")] = slice;
            for (auto it = tools.constBegin(); it != tools.constEnd(); ++it)
                state[it.key()] = it.value();
            emit sig_toolBarChange(state);
            return;
        }
        kept->slice = slice;
        kept->tools = tools;
        kept->toolsKept = true;
    }
    // Written last, so a tool record's value replaces any entry the branches above made under the
    // same key.
    state[QStringLiteral("slice")] = kept->slice;
    for (auto it = kept->tools.constBegin(); it != kept->tools.constEnd(); ++it)
        state[it.key()] = it.value();
    emit sig_toolBarChange(state);
}
