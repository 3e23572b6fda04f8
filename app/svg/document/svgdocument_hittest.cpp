#include "svgdocument.h"

// Element refresh into the tile cache, the topmost-hit search and the
// small tree walks (running names, pre-order collection).

#include "canvastile.h"
#include "outlineclaims.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgparallel.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QReadLocker>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Appends the decimal digits of a non-negative number.
void appendNumber(std::wstring& text, int number)
{
    wchar_t digits[16];
    int count = 0;
    do {
        digits[count++] = wchar_t(L'0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        text += digits[--count];
}

// Whether the element's own SetAttribute stores "name" as the element base
// does: a path adds to it for "d" and the style properties only, a g for
// the style properties only, and "name" is neither.
bool storesNamePlainly(const CSVGElement* element)
{
    static const bool plainName =
        g_svgUtil.GetAttributeId(L"name") == SVG_ATTR_NAME && !g_svgUtil.IsStyleAttribute(SVG_ATTR_NAME);
    const short type = element->GetType();
    return plainName && (type == SVG_ELEM_PATH || type == SVG_ELEM_G);
}

// A design's top group with this many children is named side by side.
constexpr size_t kSideBySideNamedChildren = 32;

const std::wstring& nameAttribute()
{
    static const std::wstring name = L"name";
    return name;
}

// What side-by-side naming leaves to the calling thread, in order: the
// names an element's own SetAttribute must store, and the documents
// whose modified flag is to be set (nearly always one, held without an
// allocation).
struct NamingLog
{
    std::vector<std::pair<CSVGElement*, std::wstring>> byHand;
    CSVGDocument* document = nullptr;
    std::vector<CSVGDocument*> otherDocuments;
};

// Stores an element's name. With a log (side by side), the store marks
// only the element: the log takes the document to mark and any name the
// element's own SetAttribute must store.
void storeName(CSVGElement* element, const std::wstring& name, NamingLog& log)
{
    if (!storesNamePlainly(element)) {
        log.byHand.emplace_back(element, name);
        return;
    }
    element->SetAttributeById(SVG_ATTR_NAME, name, false);
    element->SetChanged(true);
    CSVGDocument* document = element->GetDocument();
    if (!log.document)
        log.document = document;
    else if (document && document != log.document
             && (log.otherDocuments.empty() || log.otherDocuments.back() != document))
        log.otherDocuments.push_back(document);
}

// Names the children of element prefix1, prefix2, ... and below each
// child, its children after its name and a "-". Each child is named
// before its own children, on an explicit stack. The names grow with the
// depth, so levels beyond the nesting bound (outerFrames levels lie above
// element) are left unnamed. Without a log every name is stored at once.
void numberChildren(CSVGElement* element, const std::wstring& prefix, size_t outerFrames, NamingLog* log)
{
    struct Frame
    {
        CSVGElement* element;
        std::wstring prefix;
        int index;
    };
    std::vector<Frame> stack{{element, prefix, 0}};
    std::wstring name;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const auto& children = frame.element->GetChildren();
        if (frame.index >= int(children.size())) {
            stack.pop_back();
            continue;
        }
        CSVGElement* child = children[size_t(frame.index++)];
        if (!child)
            continue;
        name = frame.prefix;
        appendNumber(name, frame.index);
        if (log)
            storeName(child, name, *log);
        else if (storesNamePlainly(child))
            child->SetAttributeById(SVG_ATTR_NAME, name, true);
        else
            child->SetAttribute(nameAttribute(), name, true);
        if (child->GetChildCount() == 0)
            continue;
        if (stack.size() + outerFrames < size_t(kMaxSvgNesting))
            stack.push_back({child, name + L'-', 0});
        else
            qCWarning(lcSvg) << "Naming refused below" << kMaxSvgNesting << "levels";
    }
}

// How many steps ahead a tree refresh fetches the entry it links next.
constexpr size_t kFetchAhead = 8;

// Elements refreshed through their children rather than entered themselves.
bool isRefreshContainer(const CSVGElement* element)
{
    switch (element->GetType()) {
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_SVG:
    case SVG_ELEM_SYMBOL:
    case SVG_ELEM_A:
        return true;
    case SVG_ELEM_MERGE:
        return element->GetMergeType() == 6 || element->GetMergeType() == 7;
    default:
        return false;
    }
}

// Elements that only define others (what clips, fills or marks them):
// nothing inside them is painted on the canvas or entered in its tiles.
bool definesOnly(const CSVGElement* element)
{
    switch (element->GetType()) {
    case SVG_ELEM_DEFS:
    case SVG_ELEM_CLIP_PATH:
    case SVG_ELEM_MASK:
    case SVG_ELEM_PATTERN:
    case SVG_ELEM_MARKER:
        return true;
    default:
        return false;
    }
}

bool insideDefinition(const CSVGElement* element)
{
    for (const CSVGElement* up = element; up; up = up->GetParent()) {
        if (definesOnly(up))
            return true;
    }
    return false;
}

// A path's or picture's bounds for its tiles. Reading an outline's box
// caches it in the outline's data, which copies of the outline share: with
// claims (side by side), a path whose outline data another path claimed
// first reads nothing and is left (false) to the calling thread.
bool readOutlineBounds(CSVGElementShape* shape, QRectF& bounds, OutlineClaims* claims)
{
    // A straight outline has no extent across; its box keeps it.
    if (shape->GetLineKind() == 1 || shape->GetLineKind() == 2) {
        bounds = shape->GetRotatedBoundRect();
        return true;
    }
    if (const std::optional<QRectF> moved = shape->NotedOutlineBox()) {
        bounds = *moved;
        return true;
    }
    const QPainterPath& outline = shape->GetPainterPath();
    if (claims && !claims->Claim(sharedDataOf(outline)))
        return false;
    bounds = outline.boundingRect();
    return true;
}

QRectF refreshBounds(CSVGElementShape* shape)
{
    switch (shape->GetType()) {
    case SVG_ELEM_PATH:
    case SVG_ELEM_IMAGE: {
        QRectF bounds;
        readOutlineBounds(shape, bounds, nullptr);
        return bounds;
    }
    case SVG_ELEM_TEXT: {
        CSVGElementText* text = dynamic_cast<CSVGElementText*>(shape);
        const bool guide = text && text->GetCurvature() != 0.0f && text->HasCurveGuidePath()
                           && g_svgUtil.StrToNumber(text->GetAttribute(L"text-curvature-circle")) != 0.0f;
        if (!shape->IsEditing() && !guide) {
            if (const std::optional<QRectF> known = shape->KnownPainterPathBound())
                return *known;
        }
        QPainterPath sum = shape->GetPainterPath();
        if (shape->IsEditing())
            sum.addPath(shape->RotationTransform(-shape->GetRotateAngle()).map(shape->OutlinePath()));
        if (guide)
            sum.addPath(text->GetCurveGuidePath());
        return sum.boundingRect();
    }
    default:
        return shape->GetPainterPath().boundingRect();
    }
}

// Whether computing the element's style now rather than later has no side
// effect but on its own style: no style text or class rule on it or on a
// dirty ancestor registers property names (in the order of computing).
bool computesPlainly(CSVGElement* element)
{
    for (CSVGElement* up = element; up && up->IsStyleable(); up = up->GetParent()) {
        auto* styled = static_cast<CSVGElementStyleable*>(up);
        if (!styled->IsStyleDirty())
            return true;
        if (!styled->SpecifiedValue(SVG_ATTR_STYLE).empty() || !styled->SpecifiedValue(SVG_ATTR_CLASS).empty())
            return false;
    }
    return true;
}

// Computes ahead the styles of the dirty parents of these paths that
// compute plainly, one after another, so that no path below reads a style
// that is being written while the paths' own are computed side by side.
void computeParentStylesAhead(const std::vector<CSVGElementShape*>& paths)
{
    const CSVGElement* lastParent = nullptr;
    for (CSVGElementShape* path : paths) {
        CSVGElement* parent = path->GetParent();
        if (parent == lastParent)
            continue;
        lastParent = parent;
        if (parent && parent->IsStyleable() && static_cast<CSVGElementStyleable*>(parent)->IsStyleDirty()
            && computesPlainly(parent))
            static_cast<CSVGElementStyleable*>(parent)->GetComputedStyle();
    }
}

// A hash of an id's characters, the same for its narrow and wide forms.
std::uint64_t idHash(const CSVGSharedText& id)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::uint64_t c) { hash = (hash ^ c) * 1099511628211ull; };
    if (const char* ascii = id.AsciiChars()) {
        for (size_t i = 0; i < id.size(); ++i)
            add(static_cast<unsigned char>(ascii[i]));
    } else {
        for (const wchar_t c : id.str())
            add(std::uint64_t(c));
    }
    return hash;
}

} // namespace

void CSVGDocument::RefreshElement(CSVGElement* element)
{
    if (!element)
        return;
    if (insideDefinition(element)) {
        DetachElementImages(element);
        return;
    }
    const auto refreshLeaf = [this](CSVGElement* leaf) {
        DetachElementImages(leaf);
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(leaf))
            EnterElementTiles(shape, refreshBounds(shape));
    };
    // A leaf, as most refreshed elements are, needs no walk.
    if (!isRefreshContainer(element)) {
        refreshLeaf(element);
        return;
    }
    // Containers are opened in document order; of their children only the
    // shapes that inherit are refreshed.
    WalkTree(element, true, false, [element, &refreshLeaf](CSVGElement* current) {
        if (current != element && !(current->IsShape() && current->GetInheritedFlag()))
            return WalkStep::Skip;
        if (isRefreshContainer(current))
            return WalkStep::Enter;
        refreshLeaf(current);
        return WalkStep::Skip;
    });
}

void CSVGDocument::RefreshElementTree(CSVGElement* element)
{
    if (!element || insideDefinition(element))
        return;
    // Pre-order on an explicit stack. The children of an unselected merge
    // (other than attach and flatten) leave their tiles once their own
    // subtree is refreshed: the merge shows only its merged outline. The
    // walk is recorded first and done after, so what its paths' entries
    // read of them can be read beforehand, side by side.
    enum class Step : unsigned char { ClearMark, Refresh, Leave };
    struct RecordedStep
    {
        CSVGElement* element;
        Step step;
        // A refreshed path's place in paths, else -1; on a mark's step,
        // only for a path whose mark may be cleared ahead (see below).
        int path;
    };
    std::vector<RecordedStep> steps;
    std::vector<CSVGElementShape*> paths;
    std::vector<char> clearsAhead; // by path: whether its mark is cleared ahead
    struct Frame
    {
        CSVGElement* element;
        std::vector<CSVGElement*> children; // copied: refreshing never changes them
        size_t next;
        bool hideChildren;
        bool leaveTilesWhenDone;
        bool belowRefreshed; // below an element refreshed itself
    };
    std::vector<Frame> stack;
    const auto enter = [&steps, &paths, &clearsAhead, &stack](CSVGElement* current, bool leaveTilesWhenDone,
                                                               bool belowRefreshed) {
        if (definesOnly(current))
            return;
        // A container's shapes are refreshed as the walk reaches them.
        const bool refreshed = current->IsShape() && !isRefreshContainer(current);
        if (current->IsShape()) {
            int path = -1;
            if (refreshed && current->GetType() == SVG_ELEM_PATH) {
                path = int(paths.size());
                paths.push_back(static_cast<CSVGElementShape*>(current));
                // Refreshing an element marks at most its own subtree
                // changed: a path below none is marked by nothing before
                // its own step.
                clearsAhead.push_back(!belowRefreshed);
            }
            steps.push_back({current, Step::ClearMark, belowRefreshed ? -1 : path});
            if (refreshed)
                steps.push_back({current, Step::Refresh, path});
        }
        if (current->GetType() == SVG_ELEM_TEXT) {
            if (leaveTilesWhenDone)
                steps.push_back({current, Step::Leave, -1});
            return;
        }
        const bool mergeHides = current->GetType() == SVG_ELEM_MERGE && current->GetMergeType() != 6
                                && current->GetMergeType() != 7;
        const CSVGElementShape* merge = mergeHides ? dynamic_cast<CSVGElementShape*>(current) : nullptr;
        stack.push_back({current, current->GetChildren(), 0, mergeHides && !(merge && merge->IsSelected()),
                         leaveTilesWhenDone, belowRefreshed || refreshed});
    };
    enter(element, false, false);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.children.size()) {
            CSVGElement* done = frame.element;
            const bool leave = frame.leaveTilesWhenDone;
            stack.pop_back();
            if (leave)
                steps.push_back({done, Step::Leave, -1});
            continue;
        }
        CSVGElement* child = frame.children[frame.next++];
        if (child)
            enter(child, frame.hideChildren, frame.belowRefreshed);
    }

    // The paths' styles are computed and their tile entries planned side by
    // side, each path reading only itself; the walk below then makes the
    // entries in its order. A path whose style stays dirty (it does not
    // compute plainly) is refreshed as the walk reaches it.
    // A planned path not entered yet stays so until its own step (a leaf
    // is entered only there), and then has nothing to leave. Its bounds
    // are read and its entry prepared here too, but for a path whose
    // outline data another path reads (the walk reads those bounds), and
    // its mark is cleared here when nothing can mark it again before its
    // step.
    // A path that stays in the very tiles it is entered in (a small move)
    // keeps its entries: only its ink changes, and the tiles are damaged
    // where it lay and where it lies. Only a path below no refreshed
    // element: no step before its own takes it out of its tiles (a leave
    // step comes after the subtree it leaves), so its entry stays put.
    // Only under an id no other leaf of the walk enters under: the later
    // of two such leaves must end in the tiles.
    enum class Planned : unsigned char { No, Entered, Fresh, Stays };
    computeParentStylesAhead(paths);
    std::vector<TileEntryPlan> plans(paths.size());
    std::vector<PreparedTileEntry> prepared(paths.size());
    std::vector<Planned> planned(paths.size(), Planned::No);
    std::vector<std::pair<ElementTiles*, QRectF>> stays(paths.size()); // entry, new bounds
    std::vector<std::uint64_t> idHashes(paths.size());
    OutlineClaims claims(paths.size());
    SvgParallel::For(int(paths.size()), 128, [&](int begin, int end) {
        ElementTileTable maker;
        for (int i = begin; i < end; ++i) {
            CSVGElementShape* path = paths[size_t(i)];
            if (path->IsStyleDirty() && computesPlainly(path))
                path->GetComputedStyle();
            if (path->IsStyleDirty())
                continue;
            const auto entered = m_hashElementTiles.find(path);
            planned[size_t(i)] = entered != m_hashElementTiles.end() ? Planned::Entered : Planned::Fresh;
            if (clearsAhead[size_t(i)])
                path->SetChanged(false);
            TileEntryPlan plan = PlanElementTiles(path);
            idHashes[size_t(i)] = idHash(plan.id);
            QRectF bounds;
            if (!readOutlineBounds(path, bounds, &claims)) {
                plans[size_t(i)] = std::move(plan);
            } else if (clearsAhead[size_t(i)] && entered != m_hashElementTiles.end()
                       && StaysInTiles(path, entered->second, bounds, plan)) {
                planned[size_t(i)] = Planned::Stays;
                stays[size_t(i)] = {&entered->second, bounds};
                plans[size_t(i)] = std::move(plan);
            } else {
                prepared[size_t(i)] = PrepareTileEntry(path, bounds, std::move(plan), maker);
            }
        }
    });
    if (std::find(planned.begin(), planned.end(), Planned::Stays) != planned.end()) {
        // The ids of every leaf the walk enters, to find those met twice.
        std::vector<std::uint64_t> ids;
        ids.reserve(steps.size());
        for (const RecordedStep& recorded : steps) {
            if (recorded.step != Step::Refresh)
                continue;
            const bool hashed = recorded.path >= 0 && planned[size_t(recorded.path)] != Planned::No;
            ids.push_back(hashed ? idHashes[size_t(recorded.path)] : idHash(recorded.element->GetSharedId()));
        }
        std::sort(ids.begin(), ids.end());
        for (size_t i = 0; i < paths.size(); ++i) {
            if (planned[i] != Planned::Stays)
                continue;
            const auto first = std::lower_bound(ids.begin(), ids.end(), idHashes[i]);
            if (first + 1 != ids.end() && first[1] == idHashes[i])
                planned[i] = Planned::Entered;
        }
    }
    // Room for every refreshed leaf at once, rather than growing by steps.
    size_t leaves = 0;
    bool leavesTiles = false;
    for (const RecordedStep& recorded : steps) {
        leaves += recorded.step == Step::Refresh;
        leavesTiles = leavesTiles || recorded.step == Step::Leave;
    }
    m_hashElementTiles.reserve(m_hashElementTiles.size() + leaves);
    // The leaves' tile entries are made after the walk, tile by tile. A
    // leaf's own refresh takes it out of its tiles before it enters them
    // again, and taking another element out leaves the same entries in
    // either order; one leaving after it entered needs its entries first.
    std::vector<PendingTileEntry> pending;
    struct PendingScope
    {
        CSVGDocument* document;
        bool outer;
        ~PendingScope()
        {
            if (outer)
                document->m_pPendingTileEntries = nullptr;
        }
    } const scope{this, !m_pPendingTileEntries};
    if (scope.outer) {
        // Room for the tiles of each prepared leaf that enters them and one
        // for each other leaf: most leaves meet one tile, some a few.
        size_t entries = leaves;
        for (const PreparedTileEntry& entry : prepared) {
            if (!entry.node)
                continue;
            --entries;
            if (entry.inherited)
                entries += TileCountOf(entry.range);
        }
        pending.reserve(entries);
        m_pPendingTileEntries = &pending;
    }
    // With no step that leaves tiles, nothing in the walk reads the entries
    // of the prepared paths: their nodes are linked into the table after
    // it, in order, beside the making of the tiles' entries.
    const bool linkAfter = scope.outer && !leavesTiles;
    LastTileRange last;
    for (size_t k = 0; k < steps.size(); ++k) {
        // The entries were prepared on other threads: the next few are
        // fetched while this one is entered.
        if (k + kFetchAhead < steps.size()) {
            const RecordedStep& ahead = steps[k + kFetchAhead];
            if (ahead.step == Step::Refresh && ahead.path >= 0 && prepared[size_t(ahead.path)].node)
                __builtin_prefetch(&prepared[size_t(ahead.path)].node.mapped());
        }
        const RecordedStep& recorded = steps[k];
        CSVGElement* current = recorded.element;
        switch (recorded.step) {
        case Step::ClearMark:
            if (recorded.path < 0 || planned[size_t(recorded.path)] == Planned::No)
                current->SetChanged(false);
            break;
        case Step::Refresh:
            if (recorded.path >= 0 && planned[size_t(recorded.path)] != Planned::No) {
                // As RefreshElement refreshes a leaf, with the entry planned.
                const size_t at = size_t(recorded.path);
                CSVGElementShape* path = paths[at];
                if (planned[at] == Planned::Stays) {
                    MoveWithinTiles(*stays[at].first, InkOf(stays[at].second, plans[at]), &last);
                    break;
                }
                if (planned[at] == Planned::Entered)
                    DetachElementImages(path);
                if (stays[at].first)
                    EnterPlannedTiles(path, stays[at].second, std::move(plans[at]), &last);
                else if (prepared[at].node && linkAfter)
                    FillPreparedTiles(path, prepared[at], &last);
                else if (prepared[at].node)
                    EnterPreparedTiles(path, std::move(prepared[at]), &last);
                else
                    EnterPlannedTiles(path, refreshBounds(path), std::move(plans[at]), &last);
            } else {
                RefreshElement(current);
            }
            break;
        case Step::Leave:
            ApplyPendingTileEntries();
            DetachElementImages(current);
            break;
        }
    }
    SvgParallel::Background linking;
    if (linkAfter) {
        linking.Start([this, &prepared] {
            for (PreparedTileEntry& entry : prepared) {
                if (entry.node)
                    LinkPreparedTiles(entry);
            }
        });
    }
    ApplyPendingTileEntries();
    linking.Wait();
}

void CSVGDocument::RefreshSelection()
{
    for (CSVGElement* element : m_listSelected) {
        if (!element)
            continue;
        CSVGElement* top = element->GetTopGroup();
        if (top && top != m_pSvgRoot)
            RefreshElementTree(top);
    }
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    m_bBackgroundDirty = true;
}

void CSVGDocument::FindTopmostHit(CSVGElement* element, float x, float y, CSVGElement*& out)
{
    if (!element)
        return;
    // Each element before its children, the children last first.
    CSVGElement* hit = WalkTree(element, true, true, [element, x, y](CSVGElement* current) {
        if (current != element && !current->IsShape())
            return WalkStep::Skip;
        // What is not drawn cannot be picked, nor can anything inside it.
        const std::wstring visibility = current->GetAttribute(L"visibility");
        if (visibility == L"hidden" || visibility == L"none")
            return WalkStep::Skip;
        if (!current->IsLocked()) {
            if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(current)) {
                std::wstring text, id;
                if (shape->HitTest(x, int(y), text, id))
                    return WalkStep::Stop;
            }
        }
        return WalkStep::Enter;
    });
    if (hit)
        out = hit;
}

CSVGElement* CSVGDocument::PickElementAt(int x, int y)
{
    CanvasTile* tile = TileAt(int(float(x)), int(float(y)));
    if (!tile)
        return nullptr;
    std::vector<std::pair<std::wstring, CSVGElement*>> entries;
    {
        QReadLocker locker(&tile->lock);
        for (const auto& entry : tile->elements) {
            if (!entry.second)
                continue;
            std::wstring id = entry.first.ToWString();
            if (IsIdRegistered(id))
                entries.emplace_back(std::move(id), entry.second);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second->GetSortIndex() < b.second->GetSortIndex();
    });
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (GetElementById(it->first) != it->second)
            continue;
        CSVGElement* hit = nullptr;
        FindTopmostHit(it->second, float(x), float(y), hit);
        if (hit)
            return hit;
    }
    return nullptr;
}

void CSVGDocument::NumberChildNames(CSVGElement* element, const QString& prefix)
{
    if (!element)
        return;
    const std::wstring ownPrefix = prefix.toStdWString();
    const std::vector<CSVGElement*>& children = element->GetChildren();
    if (children.size() < kSideBySideNamedChildren || SvgParallel::MaxThreads() < 2
        || SvgParallel::InParallelWork()) {
        numberChildren(element, ownPrefix, 0, nullptr);
        return;
    }
    // A name depends only on the element's place, so each child's subtree
    // is named on its own, side by side. Names that go through an
    // element's own SetAttribute, and the modified flags of the documents
    // met, follow in the calling thread, in order.
    std::vector<NamingLog> items(children.size());
    SvgParallel::For(int(children.size()), 8, [&](int begin, int end) {
        std::wstring name;
        for (int i = begin; i < end; ++i) {
            CSVGElement* child = children[size_t(i)];
            if (!child)
                continue;
            NamingLog& item = items[size_t(i)];
            name = ownPrefix;
            appendNumber(name, i + 1);
            storeName(child, name, item);
            if (child->GetChildCount() == 0)
                continue;
            if (size_t(kMaxSvgNesting) > 1) {
                name += L'-';
                numberChildren(child, name, 1, &item);
            } else {
                qCWarning(lcSvg) << "Naming refused below" << kMaxSvgNesting << "levels";
            }
        }
    });
    for (NamingLog& item : items) {
        if (item.document)
            item.document->MarkModified();
        for (CSVGDocument* document : item.otherDocuments)
            document->MarkModified();
        for (auto& [named, name] : item.byHand)
            named->SetAttribute(nameAttribute(), name, true);
    }
}

void CSVGDocument::CollectSubtree(CSVGElement* element, std::vector<CSVGElement*>& out)
{
    if (element)
        element->CollectSubtree(out, true);
}
