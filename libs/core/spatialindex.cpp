#include "spatialindex.h"

#include <cmath>
#include <limits>

namespace cnc {

namespace {

IntBox unite(const IntBox& a, const IntBox& b)
{
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

}

IntBox boxOfPoints(const std::vector<CNCPoint>& points)
{
    if (points.empty())
        return {};
    IntBox box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const CNCPoint& p : points)
        box = unite(box, {p.x, p.y, p.x, p.y});
    return box;
}

EdgeIndex::EdgeIndex(const std::vector<CNCPoint>& polygon)
    : points_(polygon)
{
    const size_t edges = polygon.size();
    if (edges == 0)
        return;
    std::vector<IntBox> runs((edges + kFan - 1) / kFan);
    for (size_t r = 0; r < runs.size(); ++r) {
        runs[r] = edgeBox(r * kFan);
        for (size_t e = r * kFan + 1; e < std::min((r + 1) * kFan, edges); ++e)
            runs[r] = unite(runs[r], edgeBox(e));
    }
    levels_.push_back(std::move(runs));
    while (levels_.back().size() > kFan) {
        const std::vector<IntBox>& below = levels_.back();
        std::vector<IntBox> up((below.size() + kFan - 1) / kFan);
        for (size_t u = 0; u < up.size(); ++u) {
            up[u] = below[u * kFan];
            for (size_t b = u * kFan + 1; b < std::min((u + 1) * kFan, below.size()); ++b)
                up[u] = unite(up[u], below[b]);
        }
        levels_.push_back(std::move(up));
    }
}

IntBox EdgeIndex::edgeBox(size_t e) const
{
    return segmentBox(points_[e], points_[e + 1 == points_.size() ? 0 : e + 1]);
}

BoxTree::BoxTree(const std::vector<IntBox>& boxes, const std::vector<char>& present)
    : boxes_(boxes)
{
    std::vector<uint32_t> items;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (present[i])
            items.push_back(uint32_t(i));
    }
    if (items.empty())
        return;

    // Sort-tile packing: slices by centre x, each slice by centre y. Equal
    // centres (outlines nested around one point) keep their numbering, so
    // such leaves hold neighbouring numbers.
    auto centreX = [this](uint32_t i) { return int64_t(boxes_[i].minX) + boxes_[i].maxX; };
    auto centreY = [this](uint32_t i) { return int64_t(boxes_[i].minY) + boxes_[i].maxY; };
    std::stable_sort(items.begin(), items.end(), [&](uint32_t a, uint32_t b) { return centreX(a) < centreX(b); });
    const size_t count = items.size();
    const size_t leaves = (count + kFan - 1) / kFan;
    const size_t sliceSize = size_t(std::ceil(std::sqrt(double(leaves)))) * kFan;
    for (size_t s = 0; s < count; s += sliceSize) {
        std::stable_sort(items.begin() + long(s), items.begin() + long(std::min(s + sliceSize, count)),
                         [&](uint32_t a, uint32_t b) { return centreY(a) < centreY(b); });
    }
    leafOrder_ = std::move(items);

    Level leafLevel;
    leafLevel.sorted = leafOrder_;
    for (size_t s = 0; s < count; s += kFan) {
        Node node;
        node.first = uint32_t(s);
        node.count = uint32_t(std::min(kFan, count - s));
        node.box = boxes_[leafOrder_[s]];
        for (size_t k = s + 1; k < s + node.count; ++k)
            node.box = unite(node.box, boxes_[leafOrder_[k]]);
        leafLevel.nodes.push_back(node);
        leafLevel.sortedStart.push_back(uint32_t(s));
        std::sort(leafLevel.sorted.begin() + long(s), leafLevel.sorted.begin() + long(s + node.count));
    }
    levels_.push_back(std::move(leafLevel));

    while (levels_.back().nodes.size() > 1) {
        const Level& below = levels_.back();
        Level up;
        for (size_t s = 0; s < below.nodes.size(); s += kFan) {
            Node node;
            node.first = uint32_t(s);
            node.count = uint32_t(std::min(kFan, below.nodes.size() - s));
            node.box = below.nodes[s].box;
            for (size_t k = s + 1; k < s + node.count; ++k)
                node.box = unite(node.box, below.nodes[k].box);
            // The children's numbers lie side by side in the level below.
            const size_t from = below.sortedStart[s];
            const size_t to = s + node.count < below.nodes.size() ? below.sortedStart[s + node.count]
                                                                   : below.sorted.size();
            up.sortedStart.push_back(uint32_t(up.sorted.size()));
            up.sorted.insert(up.sorted.end(), below.sorted.begin() + long(from), below.sorted.begin() + long(to));
            std::sort(up.sorted.end() - long(to - from), up.sorted.end());
            up.nodes.push_back(node);
        }
        levels_.push_back(std::move(up));
    }
}

long BoxTree::lowestAfter(size_t level, size_t node, size_t after) const
{
    const Level& l = levels_[level];
    const auto begin = l.sorted.begin() + long(l.sortedStart[node]);
    const auto end = node + 1 < l.nodes.size() ? l.sorted.begin() + long(l.sortedStart[node + 1]) : l.sorted.end();
    const auto it = std::upper_bound(begin, end, after);
    return it == end ? -1 : long(*it);
}

long BoxTree::firstHolding(const IntBox& inner, size_t after, const std::function<bool(size_t)>& test,
                           uint64_t& work, uint64_t limit) const
{
    if (levels_.empty())
        return -1;
    // A heap of entries by the lowest box number reachable through them, so
    // single boxes come out in increasing number.
    const std::greater<Entry> later;
    heap_.clear();
    auto push = [this, &later](Entry entry) {
        heap_.push_back(entry);
        std::push_heap(heap_.begin(), heap_.end(), later);
    };
    const size_t top = levels_.size() - 1;
    for (size_t n = 0; n < levels_[top].nodes.size(); ++n) {
        const long key = lowestAfter(top, n, after);
        if (key >= 0 && boxMayHold(levels_[top].nodes[n].box, inner))
            push({uint32_t(key), uint32_t(top), uint32_t(n)});
    }
    while (!heap_.empty() && work <= limit) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const Entry entry = heap_.back();
        heap_.pop_back();
        ++work;
        if (entry.level == kBox) {
            if (test(entry.index))
                return long(entry.index);
            continue;
        }
        const Node& node = levels_[entry.level].nodes[entry.index];
        for (uint32_t c = node.first; c < node.first + node.count; ++c) {
            ++work;
            if (entry.level == 0) {
                const uint32_t box = leafOrder_[c];
                if (box > after && boxMayHold(boxes_[box], inner))
                    push({box, kBox, box});
                continue;
            }
            if (!boxMayHold(levels_[entry.level - 1].nodes[c].box, inner))
                continue;
            const long key = lowestAfter(entry.level - 1, c, after);
            if (key >= 0)
                push({uint32_t(key), entry.level - 1, c});
        }
    }
    return -1;
}

}
