#pragma once

#include "cncpath.h"
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

// Spatial indexes of the cut ordering: edges of one outline, and the boxes
// of all outlines of a job.
namespace cnc {

// Axis-aligned box, edges included.
struct IntBox
{
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
};

inline IntBox segmentBox(const CNCPoint& a, const CNCPoint& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline bool boxesMeet(const IntBox& a, const IntBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Every point of an outline that lies inside another (even-odd test) lies in
// [min, max) of the other's points on both axes: `outer` may hold `inner`.
inline bool boxMayHold(const IntBox& outer, const IntBox& inner)
{
    return inner.minX >= outer.minX && inner.maxX < outer.maxX && inner.minY >= outer.minY
        && inner.maxY < outer.maxY;
}

IntBox boxOfPoints(const std::vector<CNCPoint>& points);

// The edges of a closed polygon (edge e runs from point e to point e + 1,
// the last back to point 0) under boxes of runs of neighbouring edges.
// Outlines are drawn edge after edge, so the runs stay small and a query
// looks at few edges. The polygon must outlive the index.
class EdgeIndex
{
public:
    explicit EdgeIndex(const std::vector<CNCPoint>& polygon);

    const std::vector<CNCPoint>& polygon() const { return points_; }

    // Calls visit(e) for each edge whose box meets `box` until visit returns
    // false; adds the boxes and edges looked at to `work`. Returns false when
    // a visit stopped the walk.
    template <typename Visit>
    bool forEachEdgeNear(const IntBox& box, Visit visit, uint64_t& work) const;

private:
    static constexpr size_t kFan = 8;
    static constexpr size_t kMaxLevels = 12;   // 8^12 edges: beyond any vector of points

    IntBox edgeBox(size_t e) const;

    const std::vector<CNCPoint>& points_;
    // levels_[0]: one box per run of kFan edges; levels_[k]: one per kFan
    // boxes of level k - 1. The last level has at most kFan boxes.
    std::vector<std::vector<IntBox>> levels_;
};

// The boxes of a job's outlines, numbered in the order of the working list,
// packed into a tree. Finds the lowest-numbered box after a given one that
// may hold a box, then the next, ... without looking at every box.
class BoxTree
{
public:
    // Boxes whose `present` entry is false are left out.
    BoxTree(const std::vector<IntBox>& boxes, const std::vector<char>& present);

    // Offers test(j) the boxes j > after that may hold `inner`, in increasing
    // j, until a test returns true; returns that j. Returns -1 when none is
    // left or `work` (boxes looked at, added up) passes `limit`.
    long firstHolding(const IntBox& inner, size_t after, const std::function<bool(size_t)>& test, uint64_t& work,
                      uint64_t limit) const;

private:
    static constexpr size_t kFan = 16;

    struct Node
    {
        IntBox box;
        uint32_t first = 0;   // first child (node of the level below, or leaf slot)
        uint32_t count = 0;
    };

    struct Level
    {
        std::vector<Node> nodes;
        // The box numbers under each node, sorted, node after node.
        std::vector<uint32_t> sorted;
        std::vector<uint32_t> sortedStart;   // per node: its first entry in `sorted`
    };

    // Lowest box number above `after` under node n of level l; -1 when none.
    long lowestAfter(size_t level, size_t node, size_t after) const;

    struct Entry
    {
        uint32_t key;     // lowest box number reachable through the entry
        uint32_t level;   // kBox for a single box
        uint32_t index;
        bool operator>(const Entry& other) const { return key > other.key; }
    };
    static constexpr uint32_t kBox = 0xffffffffu;

    std::vector<IntBox> boxes_;
    std::vector<uint32_t> leafOrder_;   // box numbers, leaf after leaf
    std::vector<Level> levels_;         // levels_[0] are the leaves
    mutable std::vector<Entry> heap_;   // kept between queries
};

template <typename Visit>
bool EdgeIndex::forEachEdgeNear(const IntBox& box, Visit visit, uint64_t& work) const
{
    if (levels_.empty())
        return true;
    struct Entry
    {
        uint32_t level;
        uint32_t index;
    };
    // Depth first: at most kFan entries wait per level.
    Entry stack[kFan * kMaxLevels];
    size_t size = 0;
    const size_t top = levels_.size() - 1;
    for (size_t i = levels_[top].size(); i-- > 0;)
        stack[size++] = {uint32_t(top), uint32_t(i)};
    const size_t edges = points_.size();
    while (size > 0) {
        const Entry entry = stack[--size];
        ++work;
        if (!boxesMeet(levels_[entry.level][entry.index], box))
            continue;
        const size_t first = entry.index * kFan;
        if (entry.level == 0) {
            const size_t end = std::min(first + kFan, edges);
            for (size_t e = first; e < end; ++e) {
                ++work;
                if (boxesMeet(edgeBox(e), box) && !visit(e))
                    return false;
            }
            continue;
        }
        const size_t end = std::min(first + kFan, levels_[entry.level - 1].size());
        for (size_t c = end; c-- > first;)
            stack[size++] = {entry.level - 1, uint32_t(c)};
    }
    return true;
}

}
