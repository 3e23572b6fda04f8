#include "cutorder.h"

#include "spatialindex.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>

namespace cnc {

namespace {

constexpr double kEps = 1e-6;
constexpr int32_t kBandHeights[] = {200, 400, 600};
// The trees are walked recursively; a path nested deeper than this starts a
// tree of its own so that no input can exhaust the stack.
constexpr int32_t kMaxNesting = 1000;
// Work the nesting may spend on containment tests for a whole job (boxes
// and edges looked at): a fixed allowance and a share per flattened point.
// Ordinary jobs use a small part of it; outlines whose boxes nest without
// the outlines nesting could otherwise cost a test per pair. Outlines left
// when it runs out count as outermost.
constexpr uint64_t kNestWorkBase = uint64_t(1) << 24;
constexpr uint64_t kNestWorkPerPoint = 256;

// Float or double to int32, saturating instead of overflowing.
int32_t saturate(double value)
{
    if (!(value > -2147483648.0))
        return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// pointInPolygon's test for the edge from vertex i to vertex j: the edge
// spans p's height and meets it right of p (integer, truncating division).
bool crossesRightOf(const CNCPoint& p, const CNCPoint& pi, const CNCPoint& pj)
{
    if ((p.y < pi.y) == (p.y < pj.y))
        return false;
    const int64_t x = (int64_t(pj.x) - pi.x) * (int64_t(p.y) - pi.y) / (int64_t(pj.y) - pi.y) + pi.x;
    return p.x < x;
}

// polygonContains with the outer outline's edges indexed: the same answer,
// but each inner edge and each inner point meets only the outer edges near
// it. Adds the work done to `work`.
bool holds(const EdgeIndex& outer, const std::vector<CNCPoint>& inner, uint64_t& work)
{
    const std::vector<CNCPoint>& polygon = outer.polygon();
    const size_t m = polygon.size();
    const size_t k = inner.size();
    for (size_t e = 0; e < k; ++e) {
        const CNCPoint& q1 = inner[e];
        const CNCPoint& q2 = inner[e + 1 == k ? 0 : e + 1];
        const bool apart = outer.forEachEdgeNear(
            segmentBox(q1, q2),
            [&](size_t f) { return !segmentsIntersect(polygon[f], polygon[f + 1 == m ? 0 : f + 1], q1, q2, kEps); },
            work);
        if (!apart)
            return false;
    }
    for (const CNCPoint& p : inner) {
        // Only edges reaching p's height somewhere right of p can toggle.
        bool inside = false;
        const IntBox ray{p.x, p.y, std::numeric_limits<int32_t>::max(), p.y};
        outer.forEachEdgeNear(
            ray,
            [&](size_t f) {
                // The edge from vertex i back to vertex j, as pointInPolygon walks it.
                const CNCPoint& pj = polygon[f];
                const CNCPoint& pi = polygon[f + 1 == m ? 0 : f + 1];
                if (crossesRightOf(p, pi, pj))
                    inside = !inside;
                return true;
            },
            work);
        if (!inside)
            return false;
    }
    return true;
}

// A path as the ordering sees it: its corner, box and first point, with
// its inner paths. Orders are worked out on these and the records moved
// into place once, so the passes never copy point lists.
struct Node
{
    const CNCPath* path = nullptr;
    size_t source = 0;   // position in the working list
    std::vector<Node> children;
};

int32_t nodeX(const Node& n) { return n.path->bounds[0]; }
int32_t nodeY(const Node& n) { return n.path->bounds[1]; }

Window unionOfNodes(const std::vector<Node>& nodes)
{
    if (nodes.empty())
        return {};
    float minX = 2147483648.0f;
    float minY = 2147483648.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (const Node& node : nodes) {
        const int32_t* b = node.path->bounds;
        minX = std::min(minX, float(b[0]));
        minY = std::min(minY, float(b[1]));
        maxX = std::max(maxX, float(int64_t(b[0]) + b[2]));
        maxY = std::max(maxY, float(int64_t(b[1]) + b[3]));
    }
    return {saturate(minX), saturate(minY), saturate(double(maxX) - minX), saturate(double(maxY) - minY)};
}

std::vector<Node> orderChildren(std::vector<Node> children, const Window& window);

// Takes the nodes in band order: each pick is the node whose corner lies in
// the window (edges included) nearest refX, the earliest on equal distance;
// an empty window moves down by its height. The nodes of the current window
// sit in a set ordered by x, so a pick is a lookup beside refX; a window
// with nothing in it is skipped at once to the next one that has a node.
std::vector<Node> orderNodes(std::vector<Node> nodes, Window window, int32_t refX, bool followPicks,
                             int32_t bottom, std::vector<Window>* windows = nullptr)
{
    const size_t n = nodes.size();
    const int64_t left = window.x;
    const int64_t right = left + window.width;
    // Nodes whose x lies across the window, by y (then by position).
    std::vector<size_t> byY;
    byY.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const int64_t x = nodeX(nodes[i]);
        if (x >= left && x <= right)
            byY.push_back(i);
    }
    std::stable_sort(byY.begin(), byY.end(), [&nodes](size_t a, size_t b) { return nodeY(nodes[a]) < nodeY(nodes[b]); });
    std::vector<int64_t> ys(byY.size());
    for (size_t r = 0; r < byY.size(); ++r)
        ys[r] = nodeY(nodes[byY[r]]);
    std::vector<char> alive(n, 1);

    using Key = std::pair<int64_t, size_t>;   // x, position
    std::set<Key> inWindow;
    bool filled = false;
    auto fill = [&]() {
        inWindow.clear();
        const int64_t top = window.y;
        const int64_t low = top + window.height;
        for (auto it = std::lower_bound(ys.begin(), ys.end(), top); it != ys.end() && *it <= low; ++it) {
            const size_t i = byY[size_t(it - ys.begin())];
            if (alive[i])
                inWindow.insert({nodeX(nodes[i]), i});
        }
        filled = true;
    };
    // Nearest to refX; on equal distance the earliest position.
    auto nearest = [&]() -> size_t {
        const auto atOrRight = inWindow.lower_bound({refX, 0});
        size_t best = n;
        int64_t bestDistance = 0;
        if (atOrRight != inWindow.end()) {
            best = atOrRight->second;
            bestDistance = atOrRight->first - refX;
        }
        if (atOrRight != inWindow.begin()) {
            const auto leftmost = inWindow.lower_bound({std::prev(atOrRight)->first, 0});
            const int64_t distance = refX - leftmost->first;
            if (best == n || distance < bestDistance || (distance == bestDistance && leftmost->second < best))
                best = leftmost->second;
        }
        return best;
    };

    std::vector<Node> result;
    result.reserve(n);
    for (size_t taken = 0; taken < n; ++taken) {
        if (!filled)
            fill();
        size_t best = inWindow.empty() ? n : nearest();
        if (best == n) {
            // The next window down that holds a node: the first live node
            // below this window decides how many heights to move.
            const int64_t low = int64_t(window.y) + window.height;
            int64_t next = std::numeric_limits<int64_t>::max();
            for (auto it = std::upper_bound(ys.begin(), ys.end(), low); it != ys.end(); ++it) {
                if (alive[byY[size_t(it - ys.begin())]]) {
                    next = *it;
                    break;
                }
            }
            const int64_t steps = window.height > 0 && next != std::numeric_limits<int64_t>::max()
                ? (next - low + window.height - 1) / window.height
                : 0;
            // As stepping one height at a time would: every window passed
            // must start at or above the bottom.
            if (steps > 0 && int64_t(window.y) + (steps - 1) * window.height <= bottom) {
                window.y = saturate(double(window.y) + double(steps) * window.height);
                fill();
                best = nearest();
            }
        }
        if (best == n) {
            // Nothing can turn up below the paths' bottom: take the topmost,
            // then nearest node so the ordering always ends.
            int64_t bestDistance = 0;
            for (size_t i = 0; i < n; ++i) {
                if (!alive[i])
                    continue;
                const int64_t distance = std::llabs(int64_t(nodeX(nodes[i])) - refX);
                if (best == n || nodeY(nodes[i]) < nodeY(nodes[best])
                    || (nodeY(nodes[i]) == nodeY(nodes[best]) && distance < bestDistance)) {
                    best = i;
                    bestDistance = distance;
                }
            }
            window.y = nodeY(nodes[best]);
            filled = false;
        }
        alive[best] = 0;
        inWindow.erase({nodeX(nodes[best]), best});
        Node node = std::move(nodes[best]);
        if (!node.children.empty())
            node.children = orderChildren(std::move(node.children), window);
        if (followPicks)
            refX = nodeX(node);
        if (windows)
            windows->push_back(window);
        result.push_back(std::move(node));
    }
    return result;
}

std::vector<Node> orderChildren(std::vector<Node> children, const Window& window)
{
    const Window box = unionOfNodes(children);
    const int32_t bottom = saturate(double(box.y) + box.height);
    return orderNodes(std::move(children), window, box.x, true, bottom);
}

std::vector<Node> orderNodesByBands(std::vector<Node> nodes, int32_t height)
{
    const Window box = unionOfNodes(nodes);
    const int32_t bottom = saturate(double(box.y) + box.height);
    return orderNodes(std::move(nodes), Window{box.x, box.y, box.width, height}, 0, false, bottom);
}

int travelOfNodes(const std::vector<Node>& nodes, const CNCPoint& start)
{
    float sum = 0.0f;
    CNCPoint from = start;
    for (const Node& node : nodes) {
        const CNCPath& path = *node.path;
        if (path.elements.empty() || path.elements.front().points.empty())
            continue;
        const CNCPoint to = path.elements.front().points.front();
        const int64_t dx = int64_t(to.x) - from.x;
        const int64_t dy = int64_t(to.y) - from.y;
        sum += float(std::sqrt(double(dx * dx + dy * dy)));
        from = to;
    }
    return saturate(sum);
}

// Nodes over existing records (their children included), in list order.
std::vector<Node> nodesOf(const std::vector<CNCPath>& paths)
{
    std::vector<Node> nodes(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        nodes[i].path = &paths[i];
        nodes[i].source = i;
        nodes[i].children = nodesOf(paths[i].children);
    }
    return nodes;
}

// Copies of the records in node order, children as the nodes order them.
std::vector<CNCPath> copyTrees(const std::vector<Node>& nodes)
{
    std::vector<CNCPath> out;
    out.reserve(nodes.size());
    for (const Node& node : nodes) {
        CNCPath path = *node.path;
        path.children = copyTrees(node.children);
        out.push_back(std::move(path));
    }
    return out;
}

// Moves the working records into trees shaped like the nodes.
std::vector<CNCPath> takeTrees(std::vector<CNCPath>& work, const std::vector<Node>& nodes)
{
    std::vector<CNCPath> out;
    out.reserve(nodes.size());
    for (const Node& node : nodes) {
        CNCPath path = std::move(work[node.source]);
        path.children = takeTrees(work, node.children);
        out.push_back(std::move(path));
    }
    return out;
}

// Moves the working records out inner before outer, children emptied.
void takeFlat(std::vector<CNCPath>& work, const std::vector<Node>& nodes, std::vector<CNCPath>& out)
{
    for (const Node& node : nodes) {
        takeFlat(work, node.children, out);
        CNCPath path = std::move(work[node.source]);
        path.children.clear();
        out.push_back(std::move(path));
    }
}

// The nesting of a list: records sorted by box area with depth set, and the
// outermost nodes with their inner nodes attached.
struct Nesting
{
    std::vector<CNCPath> work;
    std::vector<Node> trees;
};

Node attachNodes(const std::vector<CNCPath>& work, const std::vector<std::vector<size_t>>& childrenOf, size_t i)
{
    Node node;
    node.path = &work[i];
    node.source = i;
    for (size_t child : childrenOf[i])
        node.children.push_back(attachNodes(work, childrenOf, child));
    return node;
}

Nesting nest(std::vector<CNCPath> paths)
{
    Nesting nesting;
    std::vector<CNCPath>& work = nesting.work;
    work = std::move(paths);
    std::stable_sort(work.begin(), work.end(), [](const CNCPath& a, const CNCPath& b) {
        return int64_t(a.bounds[2]) * a.bounds[3] < int64_t(b.bounds[2]) * b.bounds[3];
    });
    const size_t n = work.size();
    std::vector<IntBox> boxes(n);
    std::vector<char> present(n);
    uint64_t points = 0;
    for (size_t i = 0; i < n; ++i) {
        boxes[i] = boxOfPoints(work[i].samples);
        present[i] = !work[i].samples.empty();
        points += work[i].samples.size();
    }

    // The parent of a path is the first later path that holds it. The tree
    // offers only later paths whose boxes may hold it, lowest first; each
    // candidate gets an index of its edges on its first test.
    const BoxTree tree(boxes, present);
    std::vector<std::unique_ptr<EdgeIndex>> edges(n);
    const uint64_t limit = kNestWorkBase + kNestWorkPerPoint * points;
    uint64_t spent = 0;
    std::vector<long> parent(n, -1);
    for (size_t i = 0; i < n && spent <= limit; ++i) {
        if (!present[i]) {
            // Nothing to test: every later path holds it.
            parent[i] = i + 1 < n ? long(i + 1) : -1;
            continue;
        }
        parent[i] = tree.firstHolding(
            boxes[i], i,
            [&](size_t j) {
                if (!edges[j])
                    edges[j] = std::make_unique<EdgeIndex>(work[j].samples);
                return holds(*edges[j], work[i].samples, spent);
            },
            spent, limit);
    }
    // Parents always come later in the working order.
    for (size_t k = n; k-- > 0;) {
        work[k].depth = parent[k] < 0 ? 0 : work[size_t(parent[k])].depth + 1;
        if (work[k].depth > kMaxNesting) {
            parent[k] = -1;
            work[k].depth = 0;
        }
        work[k].parent = nullptr;   // never handed out: it would point into this list
        work[k].children.clear();
    }
    std::vector<std::vector<size_t>> childrenOf(n);
    for (size_t i = 0; i < n; ++i) {
        if (parent[i] >= 0)
            childrenOf[size_t(parent[i])].push_back(i);
    }
    for (size_t i = 0; i < n; ++i) {
        if (work[i].depth == 0)
            nesting.trees.push_back(attachNodes(work, childrenOf, i));
    }
    return nesting;
}

}

int64_t crossProduct(const CNCPoint& a, const CNCPoint& b, const CNCPoint& c)
{
    return (int64_t(b.x) - a.x) * (int64_t(c.y) - a.y) - (int64_t(b.y) - a.y) * (int64_t(c.x) - a.x);
}

bool pointOnSegment(const CNCPoint& a, const CNCPoint& b, const CNCPoint& c, double eps)
{
    return c.x >= std::min(a.x, b.x) - eps && c.x <= std::max(a.x, b.x) + eps
        && c.y >= std::min(a.y, b.y) - eps && c.y <= std::max(a.y, b.y) + eps
        && std::fabs(double(crossProduct(a, b, c))) < eps;
}

bool segmentsIntersect(const CNCPoint& p1, const CNCPoint& p2, const CNCPoint& q1, const CNCPoint& q2,
                       double eps)
{
    const double d1 = double(crossProduct(p1, p2, q1));
    const double d2 = double(crossProduct(p1, p2, q2));
    const double d3 = double(crossProduct(q1, q2, p1));
    const double d4 = double(crossProduct(q1, q2, p2));
    const bool straddle12 = (d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps);
    const bool straddle34 = (d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps);
    if (straddle12 && straddle34)
        return true;
    if (std::fabs(d1) < eps && pointOnSegment(p1, p2, q1, eps))
        return true;
    if (std::fabs(d2) < eps && pointOnSegment(p1, p2, q2, eps))
        return true;
    if (std::fabs(d3) < eps && pointOnSegment(q1, q2, p1, eps))
        return true;
    if (std::fabs(d4) < eps && pointOnSegment(q1, q2, p2, eps))
        return true;
    return false;
}

bool polygonsIntersect(const std::vector<CNCPoint>& a, const std::vector<CNCPoint>& b)
{
    const size_t na = a.size();
    const size_t nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        const CNCPoint& a1 = a[i];
        const CNCPoint& a2 = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (segmentsIntersect(a1, a2, b[j], b[(j + 1) % nb], kEps))
                return true;
        }
    }
    return false;
}

bool pointInPolygon(const CNCPoint& p, const std::vector<CNCPoint>& polygon)
{
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if (crossesRightOf(p, polygon[i], polygon[j]))
            inside = !inside;
    }
    return inside;
}

bool polygonContains(const std::vector<CNCPoint>& outer, const std::vector<CNCPoint>& inner)
{
    uint64_t work = 0;
    return holds(EdgeIndex(outer), inner, work);
}

std::vector<CNCPath> nestPaths(const std::vector<CNCPath>& paths)
{
    Nesting nesting = nest(paths);
    return takeTrees(nesting.work, nesting.trees);
}

Window unionBounds(const std::vector<CNCPath>& paths)
{
    return unionOfNodes(nodesOf(paths));
}

int findPathIndex(const std::vector<CNCPath>& paths, const CNCPath& path)
{
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].index == path.index)
            return int(i);
    }
    return -1;
}

PickResult pickNextPath(std::vector<CNCPath>& paths, Window window, int32_t refX, int32_t, int32_t bottom)
{
    if (paths.empty())
        return {CNCPath(), window};
    std::vector<Window> windows;
    const std::vector<Node> ordered = orderNodes(nodesOf(paths), window, refX, false, bottom, &windows);
    return {copyTrees({ordered.front()}).front(), windows.front()};
}

std::vector<CNCPath> orderByBands(const std::vector<CNCPath>& paths, int32_t height)
{
    return copyTrees(orderNodesByBands(nodesOf(paths), height));
}

int travelLength(const std::vector<CNCPath>& paths, const CNCPoint& start)
{
    return travelOfNodes(nodesOf(paths), start);
}

std::vector<CNCPath> flattenNested(const std::vector<CNCPath>& paths)
{
    std::vector<CNCPath> out;
    for (const CNCPath& path : paths) {
        std::vector<CNCPath> inner = flattenNested(path.children);
        std::move(inner.begin(), inner.end(), std::back_inserter(out));
        CNCPath copy = path;
        copy.children.clear();   // already listed before it
        out.push_back(std::move(copy));
    }
    return out;
}

std::vector<CNCPath> sortPaths(std::vector<CNCPath> paths, bool outerOnly)
{
    if (paths.size() <= 1)
        return paths;
    Nesting nesting = nest(std::move(paths));
    std::vector<Node> trees = std::move(nesting.trees);
    std::vector<Node> best = trees;
    int bestLength = std::numeric_limits<int32_t>::max();
    for (int32_t height : kBandHeights) {
        trees = orderNodesByBands(std::move(trees), height);
        const int length = travelOfNodes(trees, {0, 0});
        if (length < bestLength) {
            best = trees;
            bestLength = length;
        }
    }
    if (outerOnly)
        return takeTrees(nesting.work, best);
    std::vector<CNCPath> out;
    out.reserve(nesting.work.size());
    takeFlat(nesting.work, best, out);
    return out;
}

}
