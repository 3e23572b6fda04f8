// Leaf walks of the element base, the resource lists, the fill and cut-type
// snapshot, the offset inputs and the clearing of distortions.
#include "svgelement.h"

#include "svgdocument.h"
#include "svgelementdistort.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include <algorithm>
#include <functional>

namespace {

// Null-tolerant, so callers can test a child slot or a parent without checking the pointer first.
bool isType(const CSVGElement* element, short type)
{
    return element && element->GetType() == type;
}

// Merge kinds are read only after the type test, so a null element or one of another type answers
// false whatever GetMergeType would return.
bool isMergeOf(const CSVGElement* element, std::initializer_list<int> types)
{
    if (!isType(element, SVG_ELEM_MERGE))
        return false;
    for (int type : types) {
        if (element->GetMergeType() == type)
            return true;
    }
    return false;
}

bool isGroupOrDistort(const CSVGElement* element)
{
    return isType(element, SVG_ELEM_G) || isType(element, SVG_ELEM_DISTORT);
}

// Exact, case-sensitive match. An empty value is not hidden, so an element without a visibility of
// its own counts as shown.
bool isHiddenValue(const std::wstring& visibility)
{
    return visibility == L"hidden" || visibility == L"none";
}

// Gives null for a null element, for one that is not a shape, and for one that reports IsShape but
// is not a CSVGElementShape. Callers therefore have to check the result even after testing IsShape
// themselves.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The rules of one walk: which elements are containers, which children of a
// container are entered, what a non-container gives, and whether a
// container lists itself before its content.
struct WalkRules
{
    // Asked of the root and of children that enter has let through. A child must pass both to be
    // opened.
    std::function<bool(const CSVGElement*)> container;
    // Never asked of the root. A child refused here is listed whole, even if container would
    // accept it.
    std::function<bool(const CSVGElement* parent, const CSVGElement* child)> enter;
    // Matters mainly for a root that is no container: false then leaves the result empty.
    std::function<bool(const CSVGElement*)> leafGivesSelf;
    bool containerFirst = false;
};

// Depth first over an explicit stack, so deep trees never exhaust the call
// stack: visit(parent, child) sees every shape child in document order and
// returns whether to go into it.
template <typename Visit>
void visitShapeChildren(CSVGElement* root, Visit visit)
{
    // Each entry pairs an open element with the index of its next child. The child lists are read
    // live, so visit must not add or remove children.
    std::vector<std::pair<CSVGElement*, size_t>> stack{{root, 0}};
    while (!stack.empty()) {
        CSVGElement* parent = stack.back().first;
        const auto& children = parent->GetChildren();
        if (stack.back().second >= children.size()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before the child is pushed, because emplace_back may reallocate the
        // stack and the entry must already point past this child when the walk returns to it.
        CSVGElement* child = children[stack.back().second++];
        if (child && child->IsShape() && visit(parent, child))
            stack.emplace_back(child, 0);
    }
}

QList<CSVGElement*> walk(CSVGElement* root, const WalkRules& rules)
{
    QList<CSVGElement*> out;
    // The root is judged by container alone, so an element that would be listed whole as a child
    // may still be opened when the walk starts on it.
    if (!rules.container(root)) {
        if (rules.leafGivesSelf(root))
            out.append(root);
        return out;
    }
    if (rules.containerFirst)
        out.append(root);
    visitShapeChildren(root, [&](CSVGElement* parent, CSVGElement* child) {
        // Refusal is tested before container: this is how a symbol inside a group ends up as one
        // entry instead of being replaced by its content.
        if (!rules.enter(parent, child)) {
            out.append(child);
            return false;
        }
        if (rules.container(child)) {
            if (rules.containerFirst)
                out.append(child);
            return true;
        }
        if (rules.leafGivesSelf(child))
            out.append(child);
        return false;
    });
    return out;
}

// Svg, g, distort, symbol and a: the containers every shape walk opens.
bool isPlainContainer(const CSVGElement* e)
{
    const short t = e->GetType();
    return t == SVG_ELEM_SVG || t == SVG_ELEM_G || t == SVG_ELEM_DISTORT || t == SVG_ELEM_SYMBOL || t == SVG_ELEM_A;
}

// The plain containers and the merges of kind 6 and 7.
bool isOpenContainer(const CSVGElement* e)
{
    return isPlainContainer(e) || isMergeOf(e, {6, 7});
}

// Children reaching this test have already passed IsShape in visitShapeChildren, so it can only
// turn away a root.
bool shapeGivesSelf(const CSVGElement* element)
{
    return element->IsShape();
}

bool anyGivesSelf(const CSVGElement*)
{
    return true;
}

// Goes into groups, distorts and the merges of kind 6 and 7.
bool entersOpenChild(const CSVGElement*, const CSVGElement* child)
{
    return isGroupOrDistort(child) || isMergeOf(child, {6, 7});
}

// Identity is id plus type. When two entries match, unitedList keeps the first one, including any
// other fields it carries.
bool sameGoods(const GoodsInfo& a, const GoodsInfo& b)
{
    return a.id == b.id && a.type == b.type;
}

bool sameTopic(const QString& a, const QString& b)
{
    return a == b;
}

// Applies set to the element and, unless it is a text, to every descendant;
// the children of a text are never visited.
void propagate(CSVGElement* root, const std::function<void(CSVGElement*)>& set)
{
    // Unlike the shape walks, this one also reaches children that are not shapes. Siblings are
    // handled last to first, which is harmless as long as set gives each element the same value.
    std::vector<CSVGElement*> pending{root};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        set(element);
        if (element->GetType() == SVG_ELEM_TEXT)
            continue;
        for (CSVGElement* child : element->GetChildren()) {
            if (child)
                pending.push_back(child);
        }
    }
}

bool unitesLeafLists(const CSVGElement* element)
{
    return isGroupOrDistort(element) || isType(element, SVG_ELEM_MERGE);
}

// The element's own list, or for a group, distort or merge the lists of its
// shape leaves united in first-seen order.
template <typename T>
QVector<T> unitedList(CSVGElement* element, const QVector<T>& (CSVGElement::*list)() const,
                      bool (*same)(const T&, const T&))
{
    // Svg, symbol and a are not united and answer with their own list, although the leaf walks can
    // open them.
    if (!unitesLeafLists(element))
        return (element->*list)();
    QVector<T> out;
    // For a group, its own stored list is ignored: leaves holding [A, B] and [B, C] give A, B, C,
    // and a group without leaves gives an empty list.
    for (CSVGElement* leaf : element->GetShapeLeavesAllMerges()) {
        for (const T& item : (leaf->*list)()) {
            const bool known = std::any_of(out.begin(), out.end(), [&](const T& o) { return same(o, item); });
            if (!known)
                out.append(item);
        }
    }
    return out;
}

// Lets the document recompute the element's bounds (and its ancestors').
void refreshBound(CSVGElement* element)
{
    if (CSVGDocument* document = element->GetDocument())
        document->UpdateElementBound(element, true, false);
}

} // namespace

// --- walks ---------------------------------------------------------------------

QList<CSVGElement*> CSVGElement::GetShapeLeaves()
{
    WalkRules rules;
    rules.container = [](const CSVGElement* e) { return isPlainContainer(e) || isMergeOf(e, {6}); };
    // Below a symbol or a, each child is entered, so nested plain containers open as well. Below a
    // group or svg they stay whole: g [path, a [path]] gives the first path and the a element.
    rules.enter = [](const CSVGElement* parent, const CSVGElement* child) {
        return isGroupOrDistort(child) || isMergeOf(child, {6}) || isType(parent, SVG_ELEM_SYMBOL)
               || isType(parent, SVG_ELEM_A);
    };
    rules.leafGivesSelf = shapeGivesSelf;
    return walk(this, rules);
}

QList<CSVGElement*> CSVGElement::GetShapeLeavesAllMerges()
{
    WalkRules rules;
    rules.container = [](const CSVGElement* e) { return isPlainContainer(e) || isType(e, SVG_ELEM_MERGE); };
    // Merges of any kind are opened. Svg is also among the entering parents here, so a symbol
    // directly under an svg is opened, while one inside a group is still listed whole.
    rules.enter = [](const CSVGElement* parent, const CSVGElement* child) {
        return isGroupOrDistort(child) || isType(child, SVG_ELEM_MERGE) || isType(parent, SVG_ELEM_SVG)
               || isType(parent, SVG_ELEM_SYMBOL) || isType(parent, SVG_ELEM_A);
    };
    rules.leafGivesSelf = shapeGivesSelf;
    return walk(this, rules);
}

QList<CSVGElement*> CSVGElement::GetShapeLeavesNoMerges()
{
    WalkRules rules;
    // Merges are never opened, not even as the root, which then gives itself if it is a shape.
    // Switch elements are opened instead, at any depth the walk reaches.
    rules.container = [](const CSVGElement* e) { return isPlainContainer(e) || isType(e, SVG_ELEM_SWITCH); };
    rules.enter = [](const CSVGElement*, const CSVGElement* child) {
        return isGroupOrDistort(child) || isType(child, SVG_ELEM_SWITCH);
    };
    rules.leafGivesSelf = shapeGivesSelf;
    return walk(this, rules);
}

QList<CSVGElement*> CSVGElement::GetShapeLeavesOpenMerges()
{
    // With anyGivesSelf, a root that cannot be opened is returned even when it is not a shape, so
    // the result is empty only for an open container without shape children.
    WalkRules rules;
    rules.container = isOpenContainer;
    rules.enter = entersOpenChild;
    rules.leafGivesSelf = anyGivesSelf;
    return walk(this, rules);
}

QList<CSVGElement*> CSVGElement::GetOutlineLeaves()
{
    WalkRules rules;
    // The broad test counts for the root: a merge of kind 2 to 5 gives itself, while other kinds
    // are opened. Children are narrowed by entersOpenChild, so a nested merge outside kinds 6 and
    // 7 stays whole.
    rules.container = [](const CSVGElement* e) {
        return !isType(e, SVG_ELEM_TEXT) && !isType(e, SVG_ELEM_PATH) && !isMergeOf(e, {2, 3, 4, 5});
    };
    rules.enter = entersOpenChild;
    rules.leafGivesSelf = anyGivesSelf;
    return walk(this, rules);
}

QList<CSVGElement*> CSVGElement::GetAttachLeaves()
{
    WalkRules rules;
    // Having children is what makes a container here, so an empty group falls through to
    // leafGivesSelf and is listed once like a leaf.
    rules.container = [](const CSVGElement* e) {
        return e->GetChildCount() > 0 && !isType(e, SVG_ELEM_TEXT);
    };
    rules.enter = [](const CSVGElement* parent, const CSVGElement* child) {
        return isGroupOrDistort(child) || isMergeOf(child, {6, 7}) || isType(parent, SVG_ELEM_SYMBOL)
               || isType(parent, SVG_ELEM_A);
    };
    rules.leafGivesSelf = anyGivesSelf;
    // Parents precede their content: group A holding path P and group B, with Q in B, gives A, P,
    // B, Q.
    rules.containerFirst = true;
    return walk(this, rules);
}

QList<CSVGElement*> CSVGElement::GetTextLeaves()
{
    QList<CSVGElement*> out;
    if (GetType() == SVG_ELEM_TEXT) {
        out.append(this);
        return out;
    }
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        // The direct child is listed ahead of its own outline leaves, so a group with paths P and
        // Q gives the group, P, Q.
        out.append(child);
        if (child->GetChildCount() > 0 && child->GetType() != SVG_ELEM_TEXT)
            out.append(child->GetOutlineLeaves());
    }
    return out;
}

QList<CSVGElement*> CSVGElement::GetDistortLeaves()
{
    QList<CSVGElement*> out;
    if (!isOpenContainer(this))
        return out;
    // The starting element is never listed, even if it is a distort. Nested distorts follow the
    // one that contains them.
    visitShapeChildren(this, [&out](CSVGElement*, CSVGElement* child) {
        if (child->GetType() == SVG_ELEM_DISTORT)
            out.append(child);
        // Symbols and a elements pass isOpenContainer but fail this test, so distorts inside them
        // are not found. The second test in turn limits merges to kinds 6 and 7.
        const bool enter = isGroupOrDistort(child) || isType(child, SVG_ELEM_MERGE);
        return enter && isOpenContainer(child);
    });
    return out;
}

QPointF CSVGElement::GetLeavesTopLeft()
{
    QRectF bounds;
    bool first = true;
    for (CSVGElement* leaf : GetShapeLeaves()) {
        const std::wstring visibility = leaf->GetAttribute(L"visibility");
        CSVGElementShape* shape = asShape(leaf);
        // Only an absent or literal "visible" value counts. Any other text leaves the shape out,
        // and the visibility of parent groups is not consulted.
        if (!shape || !(visibility.empty() || visibility == L"visible"))
            continue;
        const QPainterPath& path = shape->GetPainterPath();
        if (path.elementCount() == 0)
            continue;
        bounds = first ? path.boundingRect() : bounds.united(path.boundingRect());
        first = false;
    }
    // Without a contributing leaf the rectangle is still the default one, so the result is (0, 0)
    // and cannot be told apart from real content at the origin.
    return bounds.topLeft();
}

// --- resource lists ------------------------------------------------------------

void CSVGElement::SetGoodsList(const QVector<GoodsInfo>& list)
{
    propagate(this, [&list](CSVGElement* e) {
        // An empty list is written only where rare lists already exist, so clearing does not call
        // RareListsForChange on elements that hold none. The two setters below follow the same
        // rule.
        if (!list.isEmpty() || e->m_pRareLists)
            e->RareListsForChange().goods = list;
    });
}

QVector<GoodsInfo> CSVGElement::GetGoodsList()
{
    // Reading is not the mirror of SetGoodsList: for a group, distort or merge the answer comes
    // from the leaves, so a later change to one leaf shows up here.
    return unitedList(this, &CSVGElement::OwnGoodsList, sameGoods);
}

void CSVGElement::SetTopicList(const QVector<QString>& list)
{
    propagate(this, [&list](CSVGElement* e) {
        if (!list.isEmpty() || e->m_pRareLists)
            e->RareListsForChange().topics = list;
    });
}

QVector<QString> CSVGElement::GetTopicList()
{
    return unitedList(this, &CSVGElement::OwnTopicList, sameTopic);
}

void CSVGElement::SetParentGoodsList(const QVector<GoodsInfo>& list)
{
    propagate(this, [&list](CSVGElement* e) {
        if (!list.isEmpty() || e->m_pRareLists)
            e->RareListsForChange().parentGoods = list;
    });
}

QVector<GoodsInfo> CSVGElement::GetParentGoodsList()
{
    return unitedList(this, &CSVGElement::OwnParentGoodsList, sameGoods);
}

// --- snapshots -------------------------------------------------------------------

QList<QVariantMap> CSVGElement::GetLeafFillsAndCutTypes()
{
    QList<QVariantMap> out;
    visitShapeChildren(this, [&out](CSVGElement*, CSVGElement* child) {
        CSVGElementShape* shape = asShape(child);
        if (!shape)
            return false;
        // Only groups and distorts are opened. A merge of any kind gives a single entry with its
        // own fill and ctype, and the starting element itself gives none.
        if (isGroupOrDistort(child))
            return true;
        QVariantMap entry;
        entry.insert(QStringLiteral("fill"), QString::fromStdWString(shape->GetStyleValue(SVG_ATTR_FILL)));
        entry.insert(QStringLiteral("ctype"), QString::fromStdWString(shape->GetAttribute(L"ctype")));
        out.append(entry);
        return false;
    });
    return out;
}

std::vector<std::pair<CSVGElement*, QPainterPath>> CSVGElement::CollectOffsetPaths()
{
    std::vector<std::pair<CSVGElement*, QPainterPath>> out;
    std::vector<CSVGElement*> pending{this};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        const short type = element->GetType();
        if (type == SVG_ELEM_TEXT) {
            if (auto* text = dynamic_cast<CSVGElementText*>(element)) {
                // One text can give several pairs, all naming the same element, so the element is
                // not a unique key in the result.
                for (const QPainterPath& path : text->GetContentPaths())
                    out.emplace_back(element, path);
            }
        } else if (unitesLeafLists(element)) {
            const auto& children = element->GetChildren();
            // Pushed in reverse because the stack pops from the back: children [A, B] are pushed
            // as B, A and come out in document order.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (*it && (*it)->IsShape())
                    pending.push_back(*it);
            }
        } else if (type == SVG_ELEM_PATH) {
            // Shapes other than text, path, group, distort and merge add nothing, and neither does
            // an svg, symbol or a used as the starting element.
            if (CSVGElementShape* shape = asShape(element))
                out.emplace_back(element, shape->GetPainterPath());
        }
    }
    return out;
}

// True for an element without children, since nothing visible is found. It looks at direct
// children only and does not descend, so a shown group with hidden content still gives false.
bool CSVGElement::AreAllChildrenHidden() const
{
    for (CSVGElement* child : m_children) {
        if (child && !isHiddenValue(child->GetAttribute(L"visibility")))
            return false;
    }
    return true;
}

void CSVGElement::ClearDistortRecursive()
{
    if (!IsShape())
        return;
    // Post-order: a container's children are cleared before the container
    // lets its distort children recompute and refreshes its bound per child.
    std::vector<std::pair<CSVGElement*, size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        CSVGElement* element = stack.back().first;
        if (!element->IsShape()) {
            stack.pop_back();
            continue;
        }
        // Merges outside kinds 6 and 7 are handled here as leaves: their own distort path is
        // cleared and their children are not visited.
        if (!isOpenContainer(element)) {
            CSVGElementShape* shape = asShape(element);
            // A text holds distort polygons besides the distort path cleared below, so both go
            // before its bound is refreshed.
            if (auto* text = dynamic_cast<CSVGElementText*>(element))
                text->SetDistortPolygons({});
            if (shape)
                shape->SetDistortPath(QPainterPath());
            refreshBound(element);
            stack.pop_back();
            continue;
        }
        // This reference points into the stack and becomes invalid once a child is pushed, so it
        // is advanced before that and not used afterwards.
        size_t& next = stack.back().second;
        // Odd steps finish the child visited last; even steps start the next.
        const size_t index = next / 2;
        // With two children, steps 0 and 2 push child 0 and child 1, steps 1 and 3 finish them,
        // and step 4 gives index 2 and pops the container.
        const bool finishing = next % 2 == 1;
        const auto& children = element->GetChildren();
        if (index >= children.size()) {
            stack.pop_back();
            continue;
        }
        ++next;
        CSVGElement* child = children[index];
        if (!finishing) {
            if (child)
                stack.emplace_back(child, 0);
            continue;
        }
        // Runs when the child's own frame is gone, so its content is already cleared. The cast
        // gives null for a null child or another type, but the bound is still refreshed. A distort
        // the walk starts on has no parent frame here and is not recomputed.
        if (auto* distort = dynamic_cast<CSVGElementDistort*>(child))
            distort->UpdateDistortGeometry(false);
        refreshBound(element);
    }
}
