#include "svgelementtext.h"

// Layout of the children, assembly of their glyphs into the text's outline,
// the placement by the element's transform and rotation, and the bbox.

#include "svgdocument.h"
#include "svgelementtextcontent.h"
#include "svgfontsubstitutes.h"
#include "svgglyphunion.h"
#include "svgtightpath.h"
#include "svglimits.h"
#include "svgutil.h"
#include <QFont>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A box's edges as QRectF gives them.
struct BoxEdges
{
    double left, right, top, bottom;

    static BoxEdges of(const QRectF& box) { return {box.left(), box.right(), box.top(), box.bottom()}; }
    // Boxes that only touch meet too.
    bool meets(const BoxEdges& b) const
    {
        return left <= b.right && b.left <= right && top <= b.bottom && b.top <= bottom;
    }
};

// Sets of paths whose boxes meet, directly or through others: each
// set's root by union-find. The boxes go into a grid of cells the size of a
// typical box, and each is tested only against those that share a cell, so
// long texts and texts of many lines cost about one test per neighbour.
class MeetingBoxes
{
public:
    explicit MeetingBoxes(const QVector<QRectF>& boxes) : m_boxes(boxes), m_parent(size_t(boxes.size()))
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
        if (m_boxes.size() <= kMaxPairwiseBoxes) {
            // A line's worth, without the grid: by their left edges, each
            // box is tested against those before it that reach it.
            if (!sweep()) {
                for (int i = 0; i < m_boxes.size(); ++i) {
                    for (int j = 0; j < i; ++j)
                        joinIfMeeting(i, j);
                }
            }
            return;
        }
        m_cell = typicalSide();
        for (int i = 0; i < m_boxes.size(); ++i)
            enter(i);
        // A box spanning many cells is tested against every other.
        for (int i : qAsConst(m_large)) {
            for (int j = 0; j < m_boxes.size(); ++j) {
                if (j != i)
                    joinIfMeeting(i, j);
            }
        }
    }

    int root(int i)
    {
        while (m_parent[size_t(i)] != i)
            i = m_parent[size_t(i)] = m_parent[size_t(m_parent[size_t(i)])];
        return i;
    }

private:
    // Cells a box may span before it counts as large, and boxes one cell
    // keeps to test later ones against (a pile of boxes in one spot meets
    // the first ones kept anyway).
    static constexpr qint64 kMaxCellsPerBox = 64;
    static constexpr int kMaxBoxesPerCell = 256;
    // Boxes tested pair by pair (fewer than a cell keeps, so the sets are
    // the same the grid finds).
    static constexpr int kMaxPairwiseBoxes = 64;

    // The boxes in the order of their left edges; a box whose right edge
    // is left of a box's left edge meets neither it nor any after it. False
    // (nothing joined) when an edge is not a finite number. Any order of
    // equal left edges finds the same sets.
    bool sweep()
    {
        const int count = m_boxes.size();
        // The edges as QRectF gives them, read once.
        std::array<BoxEdges, kMaxPairwiseBoxes> edges;
        std::array<int, kMaxPairwiseBoxes> order;
        for (int i = 0; i < count; ++i) {
            const QRectF& box = m_boxes[i];
            const BoxEdges e{box.left(), box.right(), box.top(), box.bottom()};
            if (!std::isfinite(e.left) || !std::isfinite(e.right) || !std::isfinite(e.top) || !std::isfinite(e.bottom))
                return false;
            edges[size_t(i)] = e;
            // By insertion: a line's glyphs come nearly in order.
            int k = i;
            while (k > 0 && e.left < edges[size_t(order[size_t(k - 1)])].left) {
                order[size_t(k)] = order[size_t(k - 1)];
                --k;
            }
            order[size_t(k)] = i;
        }
        // The boxes before the current one whose right edges reach its left.
        std::array<int, kMaxPairwiseBoxes> reaching;
        int reached = 0;
        for (int k = 0; k < count; ++k) {
            const int i = order[size_t(k)];
            const BoxEdges& a = edges[size_t(i)];
            int kept = 0;
            for (int r = 0; r < reached; ++r) {
                const int j = reaching[size_t(r)];
                const BoxEdges& b = edges[size_t(j)];
                if (b.right < a.left)
                    continue;
                reaching[size_t(kept++)] = j;
                if (a.meets(b))
                    join(i, j);
            }
            reaching[size_t(kept++)] = i;
            reached = kept;
        }
        return true;
    }

    double typicalSide() const
    {
        std::vector<double> sides;
        sides.reserve(size_t(m_boxes.size()));
        for (const QRectF& box : m_boxes)
            sides.push_back(std::max(box.width(), box.height()));
        if (sides.empty())
            return 1.0;
        std::nth_element(sides.begin(), sides.begin() + std::ptrdiff_t(sides.size() / 2), sides.end());
        const double side = sides[sides.size() / 2];
        return side > 1e-9 && std::isfinite(side) ? side : 1.0;
    }

    bool cellRange(const QRectF& box, qint64& x0, qint64& x1, qint64& y0, qint64& y1) const
    {
        const double limit = 1e15;
        const auto cell = [this, limit](double v) { return qint64(std::floor(qBound(-limit, v / m_cell, limit))); };
        if (!std::isfinite(box.left()) || !std::isfinite(box.right()) || !std::isfinite(box.top())
            || !std::isfinite(box.bottom()))
            return false;
        x0 = cell(box.left());
        x1 = cell(box.right());
        y0 = cell(box.top());
        y1 = cell(box.bottom());
        return (x1 - x0 + 1) <= kMaxCellsPerBox && (y1 - y0 + 1) <= kMaxCellsPerBox
               && (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerBox;
    }

    void enter(int i)
    {
        qint64 x0, x1, y0, y1;
        if (!cellRange(m_boxes[i], x0, x1, y0, y1)) {
            m_large.append(i);
            return;
        }
        for (qint64 x = x0; x <= x1; ++x) {
            for (qint64 y = y0; y <= y1; ++y) {
                std::vector<int>& members = m_cells[key(x, y)];
                for (int j : members)
                    joinIfMeeting(i, j);
                if (members.size() < size_t(kMaxBoxesPerCell))
                    members.push_back(i);
            }
        }
    }

    static quint64 key(qint64 x, qint64 y) { return quint64(x) * 0x9E3779B97F4A7C15ull ^ quint64(y); }

    void joinIfMeeting(int i, int j)
    {
        if (BoxEdges::of(m_boxes[i]).meets(BoxEdges::of(m_boxes[j])))
            join(i, j);
    }

    void join(int i, int j)
    {
        const int a = root(i), b = root(j);
        if (a != b)
            m_parent[size_t(a)] = b;
    }

    const QVector<QRectF>& m_boxes;
    // Each box's parent in its set, its own index at a root (a plain vector:
    // a set is looked up a few times per box).
    std::vector<int> m_parent;
    QVector<int> m_large;
    std::unordered_map<quint64, std::vector<int>> m_cells;
    double m_cell = 1.0;
};

QPainterPath appendAll(const QList<QPainterPath>& paths)
{
    QPainterPath sum;
    for (const QPainterPath& path : paths)
        sum.addPath(path);
    return sum;
}

QPainterPath appendAll(const std::vector<CSVGElementText::GlyphPiece>& pieces)
{
    QPainterPath sum;
    for (const auto& piece : pieces)
        sum.addPath(piece.Placed());
    return sum;
}

// Curved glyphs, which have no solid form kept.
std::vector<CSVGElementText::GlyphPiece> piecesOf(const QList<QPainterPath>& paths)
{
    std::vector<CSVGElementText::GlyphPiece> pieces;
    pieces.reserve(size_t(paths.size()));
    for (const QPainterPath& path : paths)
        pieces.push_back({path, QPainterPath(), QPointF(), path.boundingRect(), nullptr, 0, false, std::nullopt});
    return pieces;
}

// Glyphs in a set whose union a font keeps, at most.
constexpr size_t kMaxKeptUnionGlyphs = 64;

// The indices of a set's glyphs, in order: a run of the sets' list.
struct GlyphSet
{
    const int* first;
    const int* last;
    const int* begin() const { return first; }
    const int* end() const { return last; }
    size_t size() const { return size_t(last - first); }
    int front() const { return *first; }
};

// The extent of SvgTightPath::Join(parts) from the parts' own, when every
// part that is not empty has one. The parts follow each other whole (none
// ends in a lone move), and a coordinate tied with an earlier one leaves
// the earlier, as boundingRect's reading of the joined path does.
std::optional<SvgPathExtent::Extent> joinedExtent(const std::vector<QPainterPath>& parts,
                                                  const std::vector<std::optional<SvgPathExtent::Extent>>& extents)
{
    std::optional<SvgPathExtent::Extent> sum;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].isEmpty())
            continue;
        if (!extents[k])
            return std::nullopt;
        const SvgPathExtent::Extent& e = *extents[k];
        if (!sum) {
            sum = e;
            continue;
        }
        if (e.left < sum->left)
            sum->left = e.left;
        if (e.right > sum->right)
            sum->right = e.right;
        if (e.top < sum->top)
            sum->top = e.top;
        if (e.bottom > sum->bottom)
            sum->bottom = e.bottom;
    }
    return sum;
}

// Every glyph of the set kept solid and standing on the grid: moved to
// the first one's pen position and back exactly.
bool onGrid(const std::vector<CSVGElementText::GlyphPiece>& pieces, const GlyphSet& set)
{
    return std::all_of(set.begin(), set.end(), [&pieces](int i) {
        const CSVGElementText::GlyphPiece& piece = pieces[size_t(i)];
        return !piece.solid.isEmpty() && SvgGlyphUnion::OnGrid(piece.at);
    });
}

// The key a font keeps the union of a set of glyphs on the grid by: the
// first one's code point, then each other one's with its distance from
// the first in grid units. Empty when the set's glyphs are not all of one
// font's store.
std::vector<qint64> unionKey(const std::vector<CSVGElementText::GlyphPiece>& pieces, const GlyphSet& set)
{
    if (set.size() > kMaxKeptUnionGlyphs)
        return {};
    const CSVGElementText::GlyphPiece& first = pieces[size_t(set.front())];
    std::vector<qint64> key;
    key.reserve(set.size() * 3);
    for (int i : set) {
        const CSVGElementText::GlyphPiece& piece = pieces[size_t(i)];
        if (!piece.font || piece.font != first.font)
            return {};
        key.push_back(qint64(piece.codePoint));
        if (&piece != &first) {
            key.push_back(std::llround((piece.at.x() - first.at.x()) * 1024.0));
            key.push_back(std::llround((piece.at.y() - first.at.y()) * 1024.0));
        }
    }
    return key;
}

// The transform an attribute's text gives. A text reads the same few
// transform texts over and over (its own and its rotation's, mostly the
// identity): the last ones read on a thread are kept with their transform.
QTransform transformOfText(const std::wstring& text)
{
    constexpr size_t kKeptTexts = 4;
    constexpr size_t kMaxKeptLength = 256;
    thread_local std::vector<std::pair<std::wstring, QTransform>> kept;
    for (const auto& [known, transform] : kept) {
        if (known == text)
            return transform;
    }
    CSVGMatrix matrix;
    matrix.Parse(text);
    const QTransform transform = g_svgUtil.MatrixToQTransform(matrix);
    if (text.size() <= kMaxKeptLength) {
        if (kept.size() >= kKeptTexts)
            kept.erase(kept.begin());
        kept.emplace_back(text, transform);
    }
    return transform;
}

} // namespace

// Only glyphs whose boxes meet can overlap or touch: each set of glyphs
// whose boxes meet, one with the next, is united on its own and the sets
// are appended, so a long text never unites into one ever larger sum. A
// glyph alone is its solid form, made once for its font and character. A
// set of more glyphs than a text's could meet in a real design is appended
// as it is.
QPainterPath CSVGElementText::UniteGlyphs(const std::vector<GlyphPiece>& pieces,
                                          std::optional<SvgPathExtent::Extent>* extent)
{
    const int count = int(pieces.size());
    if (count == 0)
        return QPainterPath();
    // Which glyphs are empty, read once.
    std::vector<char> blank(static_cast<size_t>(count));
    QVector<QRectF> boxes(count);
    QRectF* box = boxes.data();
    for (int i = 0; i < count; ++i) {
        blank[size_t(i)] = pieces[size_t(i)].path.isEmpty();
        box[i] = blank[size_t(i)] ? QRectF() : pieces[size_t(i)].box;
    }
    MeetingBoxes meeting(boxes);

    // The sets in the order of their first glyph, each one's glyphs in
    // order and the sets one after another in one list; empty glyphs are
    // left out.
    std::vector<int> setOfRoot(size_t(count), -1);
    std::vector<int> setOfGlyph(size_t(count), -1);
    std::vector<int> starts;
    starts.reserve(size_t(count) + 1);
    for (int i = 0; i < count; ++i) {
        if (blank[size_t(i)])
            continue;
        int& set = setOfRoot[size_t(meeting.root(i))];
        if (set < 0) {
            set = int(starts.size());
            starts.push_back(0);
        }
        setOfGlyph[size_t(i)] = set;
        ++starts[size_t(set)];
    }
    // Counts to the start of each set's run, and the end of the last.
    int listed = 0;
    for (int& start : starts) {
        const int size = start;
        start = listed;
        listed += size;
    }
    starts.push_back(listed);
    std::vector<int> members(static_cast<size_t>(listed));
    {
        std::vector<int> next(starts.begin(), starts.end() - 1);
        for (int i = 0; i < count; ++i) {
            const int set = setOfGlyph[size_t(i)];
            if (set >= 0)
                members[size_t(next[size_t(set)]++)] = i;
        }
    }
    std::vector<GlyphSet> sets;
    sets.reserve(starts.size() - 1);
    for (size_t k = 0; k + 1 < starts.size(); ++k)
        sets.push_back({members.data() + starts[k], members.data() + starts[k + 1]});
    const auto solidOf = [&pieces](int i) {
        const GlyphPiece& piece = pieces[size_t(i)];
        return piece.solid.isEmpty() ? std::make_pair(SvgGlyphUnion::Solid(piece.Placed()), QPointF())
                                     : std::make_pair(piece.solid, piece.at);
    };
    // The outline is kept and moved with the text: joined once with room
    // for its elements only.
    std::vector<QPainterPath> parts;
    parts.reserve(sets.size());
    // Each part's extent, when known without reading it: a solid or a
    // union kept with its own, moved as the part is.
    std::vector<std::optional<SvgPathExtent::Extent>> extents;
    if (extent)
        extents.reserve(sets.size());
    const auto movedExtent = [](const std::optional<SvgPathExtent::Extent>& of, const QPointF& at) {
        return of ? SvgPathExtent::Moved(*of, at.x(), at.y()) : std::nullopt;
    };
    for (const GlyphSet& set : sets) {
        const size_t before = parts.size();
        std::optional<SvgPathExtent::Extent> known;
        if (set.size() == 1) {
            const GlyphPiece& piece = pieces[size_t(set.front())];
            if (!piece.solid.isEmpty()) {
                // The solid form, moved to the glyph's pen position.
                const QPointF& at = piece.at;
                parts.push_back(at.isNull() ? piece.solid : piece.solid.translated(at));
                known = at.isNull() ? piece.solidExtent : movedExtent(piece.solidExtent, at);
            } else {
                parts.push_back(SvgGlyphUnion::Solid(piece.Placed()));
            }
        } else if (set.size() > size_t(kMaxSvgUnitedGlyphs)) {
            for (int i : set)
                parts.push_back(pieces[size_t(i)].Placed());
        } else if (onGrid(pieces, set)) {
            // United about the first glyph's pen position, so the same
            // neighbours at the same distances unite the same wherever
            // they stand, and a font keeps the union of its own glyphs.
            const GlyphPiece& first = pieces[size_t(set.front())];
            std::vector<qint64> key = unionKey(pieces, set);
            std::optional<SvgGlyphStore::Table::Union> united;
            if (!key.empty())
                united = first.font->FindUnion(key);
            if (!united) {
                std::vector<std::pair<QPainterPath, QPointF>> solids;
                solids.reserve(set.size());
                for (int i : set) {
                    const auto [solid, at] = solidOf(i);
                    solids.emplace_back(solid, at - first.at);
                }
                const QPainterPath made = SvgGlyphUnion::Unite(solids);
                united = key.empty() ? SvgGlyphStore::Table::Union{made, std::nullopt}
                                     : first.font->AddUnion(std::move(key), made);
            }
            parts.push_back(united->path.translated(first.at));
            known = movedExtent(united->extent, first.at);
        } else {
            std::vector<std::pair<QPainterPath, QPointF>> solids;
            solids.reserve(set.size());
            for (int i : set)
                solids.push_back(solidOf(i));
            parts.push_back(SvgGlyphUnion::Unite(solids));
        }
        if (extent) {
            // A part whose extent is not kept is read.
            for (size_t k = before; k < parts.size(); ++k)
                extents.push_back(parts.size() == before + 1 && known ? known : SvgPathExtent::Of(parts[k]));
        }
    }
    if (extent)
        *extent = joinedExtent(parts, extents);
    return SvgTightPath::Join(parts);
}

void CSVGElementText::AddGlyph(QPainterPath& sum, const QPainterPath& glyph, bool append) const
{
    if (append)
        sum.addPath(glyph);
    else
        sum = sum.united(glyph);
}

QTransform CSVGElementText::GetTransformAttribute(const std::wstring& name) const
{
    const std::wstring value = GetAttribute(name);
    if (value.empty())
        return QTransform();
    return transformOfText(value);
}

QTransform CSVGElementText::GetRotateTransform() const
{
    return GetTransformAttribute(L"rotate-transform");
}

void CSVGElementText::TakeChildGlyphs(const CSVGElementTextContent* content, bool curve,
                                      std::vector<GlyphPiece>* glyphs, QList<QPainterPath>& curved, int indexOffset)
{
    {
        // The glyphs are added to the records when read; a move pending
        // is made on those before first.
        const std::lock_guard<std::mutex> hold(m_glyphLock);
        if (!m_glyphMoves.empty())
            SettleGlyphPaths();
        m_glyphSources.push_back({content->GetUnmovedGlyphs(), content->UnmovedGlyphsAtOrigins(),
                                  content->GetGlyphMoves(), indexOffset});
    }
    // The solid forms come in the order of the glyphs, for some of them.
    // Glyphs the layout has not placed yet, and that no move followed,
    // stand where their pen positions put them: a glyph with a solid form
    // stands at the solid's, and is placed only if read.
    const std::vector<CSVGElementTextContent::SolidGlyph>& solids = content->GetSolidGlyphs();
    auto solid = solids.cbegin();
    const std::shared_ptr<const CSVGElementTextContent::GlyphList> unmoved = content->GetUnmovedGlyphs();
    const bool unplaced = content->UnmovedGlyphsAtOrigins() && unmoved && unmoved->HasOrigins()
                          && content->GetGlyphMoves().empty();
    const std::shared_ptr<const CSVGElementTextContent::GlyphList> map = !glyphs  ? nullptr
                                                                         : unplaced ? unmoved
                                                                                    : content->GetMovedGlyphs();
    if (glyphs && !map->IsEmpty()) {
        // Room for this line at least, growing as push_back would: a piece
        // holds paths, which are copied, not moved, when the vector grows.
        const size_t needed = glyphs->size() + size_t(map->GlyphCount());
        if (needed > glyphs->capacity())
            glyphs->reserve(std::max(needed, 2 * glyphs->capacity()));
    }
    for (int index = 1; map && index <= map->Size(); ++index) {
        const QPainterPath* glyph = map->Find(index);
        if (!glyph)
            continue;
        while (solid != solids.cend() && solid->index < index)
            ++solid;
        if (solid != solids.cend() && solid->index == index) {
            glyphs->push_back(
                {*glyph, solid->solid, solid->at, solid->box, solid->font, solid->codePoint, unplaced, solid->extent});
        } else {
            // An empty glyph (a space) is left out of the outline and its
            // box is never read: it is taken as it is.
            QPainterPath path = *glyph;
            if (path.isEmpty()) {
                glyphs->push_back({path, QPainterPath(), QPointF(), QRectF(), nullptr, 0, false, std::nullopt});
                continue;
            }
            const std::optional<QPointF> origin = unplaced ? map->FindOrigin(index) : std::nullopt;
            if (origin)
                path = path.translated(origin->x(), origin->y());
            glyphs->push_back({path, QPainterPath(), QPointF(), path.boundingRect(), nullptr, 0, false, std::nullopt});
        }
    }
    if (!curve)
        return;
    for (const QPainterPath& path : content->GetCurvedGlyphPathMap()) {
        curved.append(path);
        m_curvePaths.append(path);
    }
}

namespace {

// Where the pen stands after a laid-out line: the end of its last box.
double LayoutEndX(const CSVGElementTextContent* content, double start)
{
    for (int index = int(content->TextLength()); index >= 1; --index) {
        if (const std::optional<CSVGRect> box = content->FindLayoutBox(index))
            return double(box->x) + double(box->width);
    }
    return start;
}

}

void CSVGElementText::UpdateLayoutTransform(bool withCurve, bool uniteGlyphs)
{
    static const int transformId = g_svgUtil.GetAttributeId(L"transform");
    const QTransform total = transformOfText(AttributeOfId(transformId));
    ComputeStyle(nullptr);
    const QTransform rotate = GetRotateTransform();

    m_outlinePath = QPainterPath();
    ClearGlyphPaths();
    m_curvePaths.clear();
    if (withCurve && m_fCurvature != 0.0f) {
        ResetCurveGuide();
        ReadCurvatureAttributes();
        m_curvedPath = QPainterPath();
    }

    const bool append = UsesSvgFont();
    std::vector<GlyphPiece> glyphs;
    QList<QPainterPath> curved;
    for (CSVGElement* child : GetChildren()) {
        auto* shape = dynamic_cast<CSVGElementShape*>(child);
        if (shape)
            shape->SetTotalTransform(total);
    }
    // The pieces flow as SVG sets text: each starts where the one before
    // ended, unless its x or y puts it elsewhere, and dx and dy move it on.
    // The y of a piece is the top of a line in the first piece's font;
    // pieces of another size stand on the same baseline.
    double penX = m_fOriginX;
    double lineTop = m_fOriginY;
    std::optional<double> firstAscent;
    const std::vector<ContentLine> lines = ContentLines();
    {
        // Room for a glyph per character of every line, up to a bound (a
        // piece holds paths, which are copied, not moved, when the list
        // grows line by line).
        constexpr size_t kMaxGlyphsAhead = 4096;
        size_t characters = 0;
        for (const ContentLine& line : lines)
            characters += line.content->TextLength();
        glyphs.reserve(std::min(characters, kMaxGlyphsAhead));
    }
    for (const ContentLine& line : lines) {
        CSVGElementTextContent* content = line.content;
        if (line.tspan) {
            const CSVGElement* tspan = line.tspan;
            const auto number = [tspan](const wchar_t* name, bool& given) {
                const std::wstring text = tspan->GetAttribute(name);
                given = !text.empty();
                const double value = given ? double(g_svgUtil.StrToNumber(text)) : 0.0;
                return std::isfinite(value) ? value : 0.0;
            };
            bool hasX = false, hasY = false, hasDx = false, hasDy = false;
            const double x = number(L"x", hasX);
            const double y = number(L"y", hasY);
            const double dx = number(L"dx", hasDx);
            const double dy = number(L"dy", hasDy);
            if (hasX)
                penX = x;
            if (hasY)
                lineTop = y;
            penX += dx;
            lineTop += dy;
        }
        content->LayoutGlyphs(float(penX), float(lineTop));
        const std::optional<double> ascent = content->GetLayoutAscent();
        if (!firstAscent)
            firstAscent = ascent;
        else if (ascent && std::fabs(*ascent - *firstAscent) > 0.01)
            content->LayoutGlyphs(float(penX), float(lineTop + *firstAscent - *ascent));
        penX = LayoutEndX(content, penX);
        const bool curve = withCurve && m_fCurvature != 0.0f;
        if (curve)
            CurveChildGlyphs(content, m_fCurvature, m_fCurveAngle);
        TakeChildGlyphs(content, curve, &glyphs, curved, line.indexOffset);
        content->DropSolidGlyphs();
    }
    std::optional<SvgPathExtent::Extent> extent;
    if (append || !uniteGlyphs) {
        m_outlinePath = appendAll(glyphs);
        extent = SvgPathExtent::Of(m_outlinePath);
    } else {
        m_outlinePath = UniteGlyphs(glyphs, &extent);
    }
    KeepOutlineExtent(extent);

    if (withCurve && m_fCurvature != 0.0f) {
        const QPainterPath curvedSum = appendAll(curved);
        SetCurvedPath(curvedSum);
        if (!rotate.isIdentity() && !curvedSum.isEmpty())
            TransformCurveGuide(rotate);
    }
    BuildPath();
}

void CSVGElementText::RebuildOutline(const QTransform& transform, bool withCurve)
{
    // The outline was put together from the glyphs once, by the layout: the
    // moved glyphs make the moved outline, so it is moved, not put together
    // again (a union per glyph, each time).
    // Taken by a move assignment (a path has no move constructor): the
    // outline is the path's only holder, moved in place.
    const std::optional<OutlineExtent> extent = CurrentOutlineExtent();
    QPainterPath outline;
    outline = std::move(m_outlinePath);
    SvgTightPath::MapInPlace(outline, transform);
    ClearGlyphPaths();
    m_curvePaths.clear();
    const bool curve = withCurve && m_fCurvature != 0.0f;
    if (curve)
        m_curvedPath = QPainterPath();

    QList<QPainterPath> curved;
    for (const ContentLine& line : ContentLines()) {
        line.content->TransformGlyphs(transform);
        TakeChildArc(line.content);
        TakeChildGlyphs(line.content, curve, nullptr, curved, line.indexOffset);
    }
    m_outlinePath = std::move(outline);
    FollowOutlineMove(extent, transform);
    if (curve)
        m_curvedPath = UsesSvgFont() ? appendAll(curved) : UniteGlyphs(piecesOf(curved));
}

void CSVGElementText::TransformPaths(const QTransform& transform)
{
    // The base settles the outline before it moves it, which forgets the
    // extent: it is taken first.
    const std::optional<OutlineExtent> extent = CurrentOutlineExtent();
    CSVGElementShape::TransformPaths(transform);
    FollowOutlineMove(extent, transform);
}

void CSVGElementText::KeepOutlineExtent(const std::optional<SvgPathExtent::Extent>& extent)
{
    m_outlineExtent.reset();
    const int count = m_outlinePath.elementCount();
    if (!extent || count < 2)
        return;
    const QPainterPath::Element first = m_outlinePath.elementAt(0);
    const QPainterPath::Element last = m_outlinePath.elementAt(count - 1);
    m_outlineExtent = OutlineExtent{*extent, count, QPointF(first.x, first.y), QPointF(last.x, last.y)};
}

std::optional<CSVGElementText::OutlineExtent> CSVGElementText::CurrentOutlineExtent() const
{
    if (!m_outlineExtent || m_outlinePath.elementCount() != m_outlineExtent->count)
        return std::nullopt;
    const auto same = [](const QPainterPath::Element& a, const QPointF& b) { return a.x == b.x() && a.y == b.y(); };
    if (!same(m_outlinePath.elementAt(0), m_outlineExtent->first)
        || !same(m_outlinePath.elementAt(m_outlineExtent->count - 1), m_outlineExtent->last))
        return std::nullopt;
    return m_outlineExtent;
}

void CSVGElementText::FollowOutlineMove(std::optional<OutlineExtent> extent, const QTransform& transform)
{
    m_outlineExtent.reset();
    if (!extent || m_outlinePath.elementCount() != extent->count)
        return;
    // As the outline was moved: nothing for no move, every coordinate
    // plus the offset for a translation.
    switch (transform.type()) {
    case QTransform::TxNone:
        break;
    case QTransform::TxTranslate: {
        const double dx = transform.dx();
        const double dy = transform.dy();
        const std::optional<SvgPathExtent::Extent> moved = SvgPathExtent::Moved(extent->extent, dx, dy);
        if (!moved)
            return;
        extent->extent = *moved;
        if (dx != 0.0 || dy != 0.0) {
            extent->first += QPointF(dx, dy);
            extent->last += QPointF(dx, dy);
        }
        break;
    }
    default:
        return;
    }
    m_outlineExtent = extent;
}

std::optional<QRectF> CSVGElementText::KnownPainterPathBound() const
{
    if (!m_distortPath.isEmpty() || !m_curvedPath.isEmpty())
        return std::nullopt;
    const std::optional<OutlineExtent> extent = CurrentOutlineExtent();
    if (!extent)
        return std::nullopt;
    return SvgPathExtent::Box(extent->extent);
}

QRectF CSVGElementText::OutlineBound() const
{
    if (const std::optional<OutlineExtent> extent = CurrentOutlineExtent())
        return SvgPathExtent::Box(extent->extent);
    return m_outlinePath.boundingRect();
}

void CSVGElementText::PlaceByTransform(QRectF bounds, const std::function<void(const QTransform&)>& apply)
{
    // The transform text read as GetTransformMatrix reads it, through the
    // texts kept (a load places each text after reading its transform).
    const QTransform matrix = GetTransformAttribute(L"transform");
    const double angle = m_fRotateAngle;

    const QTransform toOrigin = QTransform::fromTranslate(-bounds.x(), -bounds.y());
    if (angle == 0.0) {
        // One step: every glyph is moved once.
        apply(toOrigin * matrix);
        return;
    }
    bounds = toOrigin.mapRect(bounds);
    apply(toOrigin);
    // Place unrotated with the centre where the transform puts it, then
    // turn about that centre.
    const QPointF origin(matrix.dx(), matrix.dy());
    QTransform unturn;
    unturn.translate(origin.x(), origin.y());
    unturn.rotate(-angle);
    unturn.translate(-origin.x(), -origin.y());
    const QTransform step1 = matrix * unturn;
    bounds = step1.mapRect(bounds);
    apply(step1);

    QTransform turn;
    turn.translate(origin.x(), origin.y());
    turn.rotate(angle);
    turn.translate(-origin.x(), -origin.y());
    const QPointF centre = bounds.center();
    const QPointF turned = turn.map(centre);
    const QTransform step2 = QTransform::fromTranslate(turned.x() - centre.x(), turned.y() - centre.y());
    bounds = step2.mapRect(bounds);
    apply(step2);

    const QPointF middle = bounds.center();
    QTransform step3;
    step3.translate(middle.x(), middle.y());
    step3.rotate(angle);
    step3.translate(-middle.x(), -middle.y());
    apply(step3);
}

void CSVGElementText::UpdateTextTransform(bool withCurve)
{
    PlaceByTransform(OutlineBound(),
                     [this, withCurve](const QTransform& step) { RebuildOutline(step, withCurve); });
}

QMap<int, QPainterPath> CSVGElementText::GetGlyphPathMap() const
{
    const std::lock_guard<std::mutex> hold(m_glyphLock);
    SettleGlyphPaths();
    return m_glyphPaths;
}

void CSVGElementText::SetGlyphPathMap(const QMap<int, QPainterPath>& map)
{
    const std::lock_guard<std::mutex> hold(m_glyphLock);
    m_glyphMoves.clear();
    m_glyphSources.clear();
    m_glyphPaths = map;
}

QList<QPainterPath> CSVGElementText::GetGlyphPaths() const
{
    const std::lock_guard<std::mutex> hold(m_glyphLock);
    SettleGlyphPaths();
    return m_glyphPaths.values();
}

void CSVGElementText::ClearGlyphPaths()
{
    const std::lock_guard<std::mutex> hold(m_glyphLock);
    m_glyphMoves.clear();
    m_glyphPaths.clear();
    m_glyphSources.clear();
}

bool CSVGElementText::HoldsGlyphs() const
{
    return !m_glyphPaths.isEmpty()
           || std::any_of(m_glyphSources.cbegin(), m_glyphSources.cend(),
                          [](const GlyphSource& source) { return source.glyphs && !source.glyphs->IsEmpty(); });
}

void CSVGElementText::SettleGlyphPaths() const
{
    // Lines are taken only with no move pending: their glyphs come first,
    // then every move since.
    for (const GlyphSource& source : m_glyphSources) {
        if (!source.glyphs)
            continue;
        const CSVGElementTextContent::GlyphList moved = source.glyphs->Moved(source.atOrigins, source.moves);
        for (int index = 1; index <= moved.Size(); ++index) {
            if (const QPainterPath* glyph = moved.Find(index))
                m_glyphPaths.insert(index + source.indexOffset, *glyph);
        }
    }
    m_glyphSources.clear();
    if (m_glyphMoves.empty())
        return;
    // Each move in turn, as each would have been made when it came.
    for (auto it = m_glyphPaths.begin(); it != m_glyphPaths.end(); ++it) {
        for (const QTransform& move : m_glyphMoves)
            it.value() = move.map(it.value());
    }
    m_glyphMoves.clear();
}

void CSVGElementText::TransformGlyphPaths(const QTransform& transform)
{
    {
        // Moves kept at most: a text moved step by step is moved at once
        // now and then.
        constexpr size_t kMaxGlyphMoves = 16;
        const std::lock_guard<std::mutex> hold(m_glyphLock);
        if (HoldsGlyphs() && !transform.isIdentity())
            m_glyphMoves.push_back(transform);
        if (m_glyphMoves.size() >= kMaxGlyphMoves)
            SettleGlyphPaths();
    }
    for (QPainterPath& path : m_distortPaths)
        path = transform.map(path);
    TransformCurvePaths(transform);
}

QRectF CSVGElementText::GetUnrotatedBound() const
{
    QRectF bounds = OutlineBound();
    if (m_fRotateAngle != 0.0f) {
        QTransform unturn;
        unturn.translate(bounds.center().x(), bounds.center().y());
        unturn.rotate(-m_fRotateAngle);
        unturn.translate(-bounds.center().x(), -bounds.center().y());
        bounds = unturn.map(m_outlinePath).boundingRect();
    }
    return bounds;
}

void CSVGElementText::UpdateBBox()
{
    m_bbox = CSVGElementTextContent::UnitedChildBoxes(this, true);
    if (!m_bbox.IsEmpty())
        return;

    // No character: the box of a capital I at the origin stands in.
    InstallSvgFontSubstitutes();
    QString family = QString::fromStdWString(GetStyleValue(SVG_ATTR_FONT_FAMILY));
    if (family.isEmpty() && GetDocument())
        family = QString::fromStdWString(GetDocument()->GetDefaultFontFamily());
    QString size = QString::fromStdWString(GetStyleValue(SVG_ATTR_FONT_SIZE));
    double points = 16.0;
    if (!size.isEmpty()) {
        if (size.indexOf(QLatin1String("pt")) > 0) {
            size.remove(QLatin1String("pt"));
            points = double(g_svgUtil.StrToNumber(size.toStdWString())) * g_svgUtil.PointSizeFactor();
        } else {
            size.remove(QLatin1String("px"));
            points = g_svgUtil.StrToNumber(size.toStdWString());
        }
    }
    points = CSVGElementTextContent::ClampFontSize(float(points));
    QFont font;
    font.setFamily(ResolveSvgFontFamily(family));
    if (points > 0.0)
        font.setPointSizeF(points);
    QPainterPath placeholder;
    placeholder.addText(m_fOriginX, m_fOriginY, font, QStringLiteral("I"));
    const QRectF bounds = placeholder.boundingRect();
    m_bbox = CSVGRect(float(bounds.x()), float(bounds.y()), float(bounds.width()), float(bounds.height()));
}
