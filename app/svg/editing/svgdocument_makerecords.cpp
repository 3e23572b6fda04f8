#include "svgdocument.h"

// The element records handed to making and to project saving, and the path
// command strings of an outline.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "logcategories.h"
#include <QDebug>
#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

// General format, six significant digits.
QString number(qreal value)
{
    return QString::number(value, 'g', 6);
}

// Hidden elements and guides are never made.
bool isMade(const CSVGElement* element)
{
    return !svgedit::isHidden(element) && element->GetAttribute(L"ctype") != L"_ct_yd";
}

// An attach merge is made from its visible parts only.
bool isAttachMerge(const CSVGElementShape* leaf)
{
    return leaf->GetType() == SVG_ELEM_MERGE && leaf->GetMergeType() == 6;
}

// Kinds whose outline build leaves a held outline (the outline-live flag
// down) as it is; a text's outline read builds nothing.
bool buildKeepsHeldOutline(short type)
{
    return svgedit::isBasicShapeKind(type) || type == SVG_ELEM_IMAGE || type == SVG_ELEM_TEXT;
}

// A leaf whose make record changes nothing on it but caches: its outline is
// held, and no child record is built (a text builds none).
bool recordLeavesLeafAsIs(const CSVGElementShape* leaf)
{
    const short type = leaf->GetType();
    return !leaf->GetAuxFlag() && buildKeepsHeldOutline(type) && (type == SVG_ELEM_TEXT || leaf->GetChildCount() == 0);
}

// Whether building the records of the subtree would change more than
// caches: an outline built from changed geometry, a merge holding its
// sources' outlines, a picture's one look-up of its layer. Groups build
// nothing of their own, a text no outline and no child record; the kinds not
// named are taken as changed.
bool recordsChangeSubtree(const CSVGElement* root, std::vector<const CSVGElement*>& pending)
{
    pending.assign(1, root);
    while (!pending.empty()) {
        const CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element->IsShape())
            continue;
        const short type = element->GetType();
        if (type == SVG_ELEM_TEXT)
            continue;
        if (svgedit::isBasicShapeKind(type)) {
            if (svgedit::outlineReadMayBuild(element))
                return true;
        } else if (type == SVG_ELEM_IMAGE || type == SVG_ELEM_MERGE) {
            if (element->GetAuxFlag())
                return true;
        } else if (type != SVG_ELEM_G) {
            return true;
        }
        for (const CSVGElement* child : element->GetChildren()) {
            if (child)
                pending.push_back(child);
        }
    }
    return false;
}

// Calls visit for each shape leaf in the order GetShapeLeavesNoMerges lists
// them (groups, distorts and switches opened, merges kept whole), without
// the list.
template <typename Visit>
void forEachShapeLeafNoMerges(CSVGElement* root, Visit visit)
{
    const auto opened = [](const CSVGElement* element) {
        const short type = element->GetType();
        return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_SWITCH;
    };
    const short rootType = root->GetType();
    if (rootType != SVG_ELEM_SVG && rootType != SVG_ELEM_SYMBOL && rootType != SVG_ELEM_A && !opened(root)) {
        for (CSVGElement* leaf : root->GetShapeLeavesNoMerges())
            visit(static_cast<CSVGElementShape*>(leaf));
        return;
    }
    std::vector<std::pair<CSVGElement*, size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        const auto& children = stack.back().first->GetChildren();
        if (stack.back().second >= children.size()) {
            stack.pop_back();
            continue;
        }
        CSVGElement* child = children[stack.back().second++];
        // Only shape classes answer IsShape.
        if (!child || !child->IsShape())
            continue;
        if (opened(child))
            stack.emplace_back(child, 0);
        else
            visit(static_cast<CSVGElementShape*>(child));
    }
}

// The leaf's make record; none (logged) when it cannot be made, and the
// leaf is then skipped.
std::optional<STRUCT_ELEMENT_DATA> elementInfoOf(CSVGElementShape* leaf)
{
    try {
        return leaf->getElementInfo();
    } catch (const std::exception& e) {
        qCWarning(lcSvg) << "getElementInfo failed, skip element:" << e.what();
    } catch (...) {
        qCWarning(lcSvg) << "getElementInfo failed (unknown), skip element";
    }
    return std::nullopt;
}

// The steps getMakeELementData takes for a made leaf, its copies dropped:
// true when it gives a record.
bool holdMakeOutline(CSVGElementShape* leaf)
{
    if (!isMade(leaf) || !elementInfoOf(leaf))
        return false;
    leaf->SetAuxFlag(false);
    leaf->GetPainterPath();
    if (!isAttachMerge(leaf))
        return true;
    bool withPart = false;
    for (CSVGElement* partElement : leaf->GetShapeLeaves()) {
        CSVGElementShape* part = svgedit::asShape(partElement);
        if (!part || !isMade(part))
            continue;
        part->getElementInfo();
        withPart = true;
    }
    return withPart;
}

// The leaf of forEachShapeLeafNoMerges over root that holds element
// (element itself, or the merge or other unopened shape above it); null
// when the walk meets no leaf on the way (element outside the shapes, or
// an opened group).
CSVGElementShape* holdLeafOf(CSVGElement* element, const CSVGElement* root)
{
    for (CSVGElement* step : svgedit::chainBelow(root, element)) {
        if (!step->IsShape())
            return nullptr;
        const short type = step->GetType();
        if (type != SVG_ELEM_G && type != SVG_ELEM_DISTORT && type != SVG_ELEM_SWITCH)
            return static_cast<CSVGElementShape*>(step);
    }
    return nullptr;
}

// The child of root that holds element.
CSVGElement* rootChildOf(CSVGElement* element, const CSVGElement* root)
{
    CSVGElement* at = element;
    while (at && at->GetParent() != root)
        at = at->GetParent();
    return at;
}

} // namespace

QList<STRUCT_ELEMENT_DATA> CSVGDocument::getMakeELementData()
{
    QList<STRUCT_ELEMENT_DATA> records;
    if (!m_pSvgRoot)
        return records;
    for (CSVGElement* leafElement : m_pSvgRoot->GetShapeLeavesNoMerges()) {
        CSVGElementShape* leaf = svgedit::asShape(leafElement);
        if (!leaf || !isMade(leaf))
            continue;
        std::optional<STRUCT_ELEMENT_DATA> made = elementInfoOf(leaf);
        if (!made)
            continue;
        STRUCT_ELEMENT_DATA record = std::move(*made);
        leaf->SetAuxFlag(false);
        record.path = leaf->GetPainterPath();
        if (isAttachMerge(leaf)) {
            record.children.clear();
            QList<int> kinds;
            for (CSVGElement* partElement : leaf->GetShapeLeaves()) {
                CSVGElementShape* part = svgedit::asShape(partElement);
                if (!part || !isMade(part))
                    continue;
                record.children.append(part->getElementInfo());
                if (!kinds.contains(part->GetLineKind()))
                    kinds.append(part->GetLineKind());
            }
            if (record.children.isEmpty())
                continue;
            if (kinds.first() != 0)
                record.lineKind = kinds.first();
        }
        records.append(record);
    }
    return records;
}

bool CSVGDocument::HasMakeElements()
{
    if (!m_pSvgRoot)
        return false;
    for (CSVGElement* leafElement : m_pSvgRoot->GetShapeLeavesNoMerges()) {
        CSVGElementShape* leaf = svgedit::asShape(leafElement);
        if (!leaf || !isMade(leaf) || !elementInfoOf(leaf))
            continue;   // getMakeELementData skips it too
        if (isAttachMerge(leaf)) {
            const QList<CSVGElement*> parts = leaf->GetShapeLeaves();
            if (std::none_of(parts.begin(), parts.end(), [](CSVGElement* part) {
                    const CSVGElementShape* shape = svgedit::asShape(part);
                    return shape && isMade(shape);
                }))
                continue;
        }
        return true;
    }
    return false;
}

bool CSVGDocument::HoldMakeOutlines()
{
    if (!m_pSvgRoot)
        return false;
    // Kept: a made leaf that holds its outline and is not noted answers
    // true, and only the leaves held each time and the noted ones are
    // passed over (a leaf neither holds its outline and is made as before).
    if (KeptAnswerHolds(KeptHold)) {
        std::vector<CSVGElement*> noted;
        for (CSVGElement* element : TakeNotes(KeptHold)) {
            if (CSVGElementShape* leaf = holdLeafOf(element, m_pSvgRoot))
                noted.push_back(leaf);
        }
        const std::vector<CSVGElement*> passed = svgedit::unitedOnce(m_heldAgain, noted);
        bool witnessHolds = true;
        std::vector<CSVGElement*> again;
        for (CSVGElement* element : passed) {
            auto* leaf = static_cast<CSVGElementShape*>(element);
            const bool gives = recordLeavesLeafAsIs(leaf) ? isMade(leaf) : holdMakeOutline(leaf);
            if (leaf == m_pHeldWitness && !gives)
                witnessHolds = false;
            if (!recordLeavesLeafAsIs(leaf))
                again.push_back(leaf);
        }
        if (witnessHolds) {
            m_heldAgain = std::move(again);
            return true;
        }
    }
    const std::uint64_t edits = m_nTreeEdits.load(std::memory_order_relaxed);
    // Besides the answer, what the next question passes over: the leaves
    // not holding their outlines once held, and a made one that does.
    bool made = false;
    m_heldAgain.clear();
    m_pHeldWitness = nullptr;
    forEachShapeLeafNoMerges(m_pSvgRoot, [this, &made](CSVGElementShape* leaf) {
        if (recordLeavesLeafAsIs(leaf))
            made = made || isMade(leaf);
        else if (holdMakeOutline(leaf))
            made = true;
        if (!recordLeavesLeafAsIs(leaf))
            m_heldAgain.push_back(leaf);
        else if (!m_pHeldWitness && isMade(leaf))
            m_pHeldWitness = leaf;
    });
    if (made && m_pHeldWitness)
        KeepAnswer(KeptHold, edits);
    else
        m_keptNotes[KeptHold].forget();
    return made;
}

bool CSVGDocument::HasRootShapes()
{
    if (!m_pSvgRoot)
        return false;
    std::vector<const CSVGElement*> pending;
    // Kept: the root shapes whose records are built each time and those
    // holding a noted element are passed over; which root children are
    // shapes changes only with the tree.
    if (KeptAnswerHolds(KeptRootShapes)) {
        std::vector<CSVGElement*> noted;
        for (CSVGElement* element : TakeNotes(KeptRootShapes)) {
            CSVGElement* child = rootChildOf(element, m_pSvgRoot);
            if (child && child->IsShape())
                noted.push_back(child);
        }
        std::vector<CSVGElement*> again;
        for (CSVGElement* child : svgedit::unitedOnce(m_rootsAgain, noted)) {
            if (recordsChangeSubtree(child, pending)) {
                static_cast<CSVGElementShape*>(child)->getElementInfo();
                if (recordsChangeSubtree(child, pending))
                    again.push_back(child);
            }
        }
        m_rootsAgain = std::move(again);
        return m_bRootShapes;
    }
    const std::uint64_t edits = m_nTreeEdits.load(std::memory_order_relaxed);
    bool shapes = false;
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        // Only shape classes answer IsShape.
        if (!child || !child->IsShape())
            continue;
        shapes = true;
        if (recordsChangeSubtree(child, pending))
            static_cast<CSVGElementShape*>(child)->getElementInfo();
    }
    m_rootsAgain.clear();
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        if (child && child->IsShape() && recordsChangeSubtree(child, pending))
            m_rootsAgain.push_back(child);
    }
    m_bRootShapes = shapes;
    KeepAnswer(KeptRootShapes, edits);
    return shapes;
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::GetRootElementData()
{
    QList<STRUCT_ELEMENT_DATA> records;
    if (!m_pSvgRoot)
        return records;
    for (int i = 0; i < m_pSvgRoot->GetChildCount(); ++i) {
        if (CSVGElementShape* shape = svgedit::asShape(m_pSvgRoot->GetChild(i)))
            records.append(shape->getElementInfo());
    }
    return records;
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::GetRootSaveRecords()
{
    QList<STRUCT_ELEMENT_DATA> records;
    if (!m_pSvgRoot)
        return records;
    for (int i = 0; i < m_pSvgRoot->GetChildCount(); ++i) {
        if (CSVGElementShape* shape = svgedit::asShape(m_pSvgRoot->GetChild(i))) {
            records.append(STRUCT_ELEMENT_DATA());
            records.last() = shape->getSaveRecord();   // moved in, not copied
        }
    }
    return records;
}

QStringList CSVGDocument::PathToCommandList(const QPainterPath& path)
{
    QStringList commands;
    QString current;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!current.isEmpty()) {
                commands.append(current);
                current.clear();
            }
            current += QStringLiteral("M%1,%2;").arg(number(e.x), number(e.y));
        } else if (e.isLineTo()) {
            current += QStringLiteral("L%1,%2;").arg(number(e.x), number(e.y));
        } else if (e.isCurveTo()) {
            if (i + 2 < count) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                current += QStringLiteral("C%1,%2 %3,%4 %5,%6;")
                               .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                                    number(end.y));
                i += 2;
            }
        }
    }
    if (!current.isEmpty())
        commands.append(current);
    return commands;
}
