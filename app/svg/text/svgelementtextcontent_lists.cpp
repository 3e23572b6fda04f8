/*
 * Keeps per-character layout data small by storing the horizontal values once per character and
 * the vertical ones once per run of neighbours that share them. Boxes sit in one gapless index
 * range that grows at either end, while glyphs sit at index - 1 and may have gaps, told apart by
 * flag bits. Reads find the run by binary search, so runs must stay sorted by their first index.
 * Writes therefore go in ascending order, apart from a box put in front or replaced.
 */
#include "svgelementtextcontent.h"

// The lists a text content element keeps its layout in: the layout's boxes
// and the glyphs with their pen positions, by character index.

#include <algorithm>
#include <cstring>
#include <iterator>

void CSVGElementTextContent::LayoutBoxList::Clear()
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<Span>().swap(m_spans);
    std::vector<Run>().swap(m_runs);
    m_first = 0;
}

const CSVGElementTextContent::LayoutBoxList::Run& CSVGElementTextContent::LayoutBoxList::RunOf(int index) const
{
    // Finds the first run that starts after index and steps back one. With runs starting at 0 and
    // 2, index 1 stops at the run of 2 and yields the run of 0. The index must not lie before the
    // first run, or there is nothing to step back to; Insert keeps the first run starting at
    // m_first.
    const auto after = std::upper_bound(m_runs.cbegin(), m_runs.cend(), index,
                                        [](int at, const Run& run) { return at < run.first; });
    return *std::prev(after);
}

CSVGRect CSVGElementTextContent::LayoutBoxList::At(int position) const
{
    const Span& span = m_spans[size_t(position)];
    const Run& run = RunOf(m_first + position);
    return CSVGRect(span.x, run.y, span.width, run.height);
}

std::optional<CSVGRect> CSVGElementTextContent::LayoutBoxList::Find(int index) const
{
    if (index < m_first || index > Last())
        return std::nullopt;
    return At(index - m_first);
}

CSVGRect CSVGElementTextContent::LayoutBoxList::Value(int index) const
{
    return Find(index).value_or(CSVGRect());
}

void CSVGElementTextContent::LayoutBoxList::Insert(int index, const CSVGRect& box)
{
    const Span span{box.x, box.width};
    if (m_spans.empty()) {
        m_first = index;
        m_spans.push_back(span);
        m_runs.assign(1, Run{index, box.y, box.height});
    } else if (index == Last() + 1) {
        m_spans.push_back(span);
        if (!SameRun(m_runs.back(), box.y, box.height))
            m_runs.push_back({index, box.y, box.height});
    } else if (index == m_first - 1) {
        m_spans.insert(m_spans.begin(), span);
        m_first = index;
        // The front run either stretches down to the new index or gets a new run before it; both
        // ways the first run starts at m_first again.
        if (SameRun(m_runs.front(), box.y, box.height))
            m_runs.front().first = index;
        else
            m_runs.insert(m_runs.begin(), Run{index, box.y, box.height});
    } else {
        Q_ASSERT(index >= m_first && index <= Last());
        // With y and height unchanged the runs still hold, so replacing x and width is enough.
        // Otherwise the box would have to split a run shared with its neighbours.
        if (SameRun(RunOf(index), box.y, box.height)) {
            m_spans[size_t(index - m_first)] = span;
            return;
        }
        // Seldom (no layout sets a box twice): the list is made anew.
        BoxList boxes = ToBoxList();
        boxes.Insert(index, box);
        Clear();
        // The indexes are consecutive, so after Clear each call here starts the list or appends
        // and never comes back to this branch.
        for (int i = 0; i < boxes.Size(); ++i)
            Insert(boxes.First() + i, boxes.At(i));
    }
}

QMap<int, CSVGRect> CSVGElementTextContent::LayoutBoxList::ToMap() const
{
    QMap<int, CSVGRect> map;
    for (int i = 0; i < Size(); ++i)
        map.insert(map.cend(), m_first + i, At(i));
    return map;
}

CSVGElementTextContent::BoxList CSVGElementTextContent::LayoutBoxList::ToBoxList() const
{
    BoxList boxes;
    boxes.Reserve(m_spans.size());
    for (int i = 0; i < Size(); ++i)
        boxes.Insert(m_first + i, At(i));
    return boxes;
}

// Makes sure that all three vectors reach the character's slot and returns it. Skipped characters
// get an empty path and flags 0, so they count as having neither glyph nor origin.
size_t CSVGElementTextContent::GlyphList::Slot(int index)
{
    Q_ASSERT(index >= 1);
    const size_t slot = size_t(index - 1);
    // A layout sets its characters in order: the next slot is appended.
    if (slot == m_flags.size()) {
        m_glyphs.emplace_back();
        m_flags.push_back(0);
    } else if (slot > m_flags.size()) {
        m_glyphs.resize(slot + 1);
        m_flags.resize(slot + 1, 0);
    }
    // A moved list keeps no pen positions.
    if (slot >= m_originXs.size()) {
        if (m_originXs.size() + 1 == m_flags.size())
            m_originXs.push_back(0.0);
        else
            m_originXs.resize(m_flags.size());
    }
    return slot;
}

void CSVGElementTextContent::GlyphList::Reserve(size_t count)
{
    m_glyphs.reserve(count);
    m_originXs.reserve(count);
    m_flags.reserve(count);
}

void CSVGElementTextContent::GlyphList::SetGlyph(int index, const QPainterPath& glyph)
{
    const size_t slot = Slot(index);
    // Counted on the first set only, as a replaced glyph adds none; Glyphs() reserves by this
    // count.
    if (!(m_flags[slot] & kGlyph))
        ++m_glyphCount;
    m_flags[slot] |= kGlyph;
    m_glyphs[slot] = glyph;
}

void CSVGElementTextContent::GlyphList::SetGlyph(int index, const QPainterPath& glyph, const QPointF& origin)
{
    const size_t slot = size_t(index - 1);
    // The next slot, as a layout sets them: made with its glyph, then
    // given its pen position.
    if (index >= 1 && slot == m_flags.size() && slot == m_originXs.size()) {
        m_glyphs.push_back(glyph);
        m_flags.push_back(kGlyph);
        m_originXs.push_back(0.0);
        ++m_glyphCount;
        PlaceOrigin(slot, index, origin);
        return;
    }
    SetGlyph(index, glyph);
    SetOrigin(index, origin);
}

void CSVGElementTextContent::GlyphList::SetOrigin(int index, const QPointF& origin)
{
    PlaceOrigin(Slot(index), index, origin);
}

void CSVGElementTextContent::GlyphList::PlaceOrigin(size_t slot, int index, const QPointF& origin)
{
    // Heights are appended in index order, which the binary search in OriginY relies on.
    Q_ASSERT(m_originYs.empty() || index > m_originYs.back().first);
    m_flags[slot] |= kOrigin;
    m_originXs[slot] = origin.x();
    // A new run where the height differs in any bit.
    const double y = origin.y();
    // Comparing bits keeps 0.0 and -0.0 in separate runs, where == would merge them.
    if (m_originYs.empty() || std::memcmp(&m_originYs.back().y, &y, sizeof y) != 0)
        m_originYs.push_back({index, y});
    m_bHasOrigins = true;
}

double CSVGElementTextContent::GlyphList::OriginY(int index) const
{
    const auto after = std::upper_bound(m_originYs.cbegin(), m_originYs.cend(), index,
                                        [](int at, const HeightRun& run) { return at < run.first; });
    return after == m_originYs.cbegin() ? 0.0 : std::prev(after)->y;
}

std::optional<QPointF> CSVGElementTextContent::GlyphList::FindOrigin(int index) const
{
    // The flag has to be tested because OriginY answers for a gap too, with the height of the run
    // before it.
    if (index < 1 || index > Size() || !(m_flags[size_t(index - 1)] & kOrigin))
        return std::nullopt;
    return QPointF(m_originXs[size_t(index - 1)], OriginY(index));
}

std::vector<QPainterPath> CSVGElementTextContent::GlyphList::Glyphs() const
{
    std::vector<QPainterPath> glyphs;
    glyphs.reserve(size_t(m_glyphCount));
    // Gaps are left out, so places no longer follow indexes: with glyphs at 1 and 3, glyph 3 is at
    // place 1.
    for (size_t i = 0; i < m_flags.size(); ++i) {
        if (m_flags[i] & kGlyph)
            glyphs.push_back(m_glyphs[i]);
    }
    return glyphs;
}

CSVGElementTextContent::GlyphList CSVGElementTextContent::GlyphList::Moved(bool toOrigins,
                                                                           const SvgMoveList& moves) const
{
    GlyphList moved;
    moved.m_glyphs = m_glyphs;
    moved.m_flags.reserve(m_flags.size());
    // Dropping kOrigin keeps FindOrigin from reading m_originXs, which stays empty in the moved
    // list.
    for (unsigned char flags : m_flags)
        moved.m_flags.push_back(flags & kGlyph);
    moved.m_glyphCount = m_glyphCount;
    for (size_t i = 0; i < m_flags.size(); ++i) {
        if (!(m_flags[i] & kGlyph))
            continue;
        QPainterPath& glyph = moved.m_glyphs[i];
        // The shift to the pen position comes before the moves, which then act on the placed
        // outline. With origin (20, 40) and one move scaling by 2, point (1, 0) goes to (21, 40)
        // and then to (42, 80).
        if (toOrigins && (m_flags[i] & kOrigin))
            glyph = glyph.translated(m_originXs[i], OriginY(int(i + 1)));
        for (const QTransform& move : moves)
            glyph = move.map(glyph);
    }
    return moved;
}

QMap<int, QPainterPath> CSVGElementTextContent::GlyphList::ToMap() const
{
    QMap<int, QPainterPath> map;
    for (size_t i = 0; i < m_flags.size(); ++i) {
        // Keys ascend, so the end is the right hint and each insert avoids a search.
        if (m_flags[i] & kGlyph)
            map.insert(map.cend(), int(i + 1), m_glyphs[i]);
    }
    return map;
}

QMap<int, QPointF> CSVGElementTextContent::GlyphList::OriginMap() const
{
    QMap<int, QPointF> map;
    for (size_t i = 0; i < m_flags.size(); ++i) {
        if (m_flags[i] & kOrigin)
            map.insert(map.cend(), int(i + 1), QPointF(m_originXs[i], OriginY(int(i + 1))));
    }
    return map;
}
