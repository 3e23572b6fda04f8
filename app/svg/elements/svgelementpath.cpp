#include "svgelementpath.h"

#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One tag text for every path, not a new one per element.
const std::wstring& tagName()
{
    static const std::wstring tag(L"path");
    return tag;
}

// Walks segments with the current point, the reflection point and the
// kind of the previous curve, handing every piece to the callbacks as
// absolute points: move(p), line(from, to), cubic(p0, p1, p2, p3), close().
// Segments handed on in runs walk as one list of them would.
template <class Move, class Line, class Cubic, class Close>
class SegmentWalk
{
public:
    SegmentWalk(Move move, Line line, Cubic cubic, Close close)
        : m_move(move), m_line(line), m_cubic(cubic), m_close(close)
    {
    }

    void walk(const PathSegList& segments)
    {
        for (const auto& owned : segments)
            step(owned.get());
    }

private:
    // A cubic, or a quadratic as a cubic with its control twice, to end;
    // the next smooth segment reflects its last control point.
    void curveTo(const CSVGPoint& c1, const CSVGPoint& c2, const CSVGPoint& end, bool quadratic)
    {
        m_cubic(m_current, c1, c2, end);
        m_reflection = CSVGPoint(2 * end.x - c2.x, 2 * end.y - c2.y);
        m_current = end;
        m_lastCubic = !quadratic;
        m_lastQuadratic = quadratic;
    }

    void step(const CSVGPathSeg* seg)
    {
        const CSVGPoint end(seg->x, seg->y);
        switch (seg->GetType()) {
        case CSVGPathSeg::Moveto:
            m_move(end);
            m_current = end;
            m_lastCubic = m_lastQuadratic = false;
            break;
        case CSVGPathSeg::Lineto:
            m_line(m_current, end);
            m_current = end;
            m_lastCubic = m_lastQuadratic = false;
            break;
        case CSVGPathSeg::CurvetoCubic: {
            const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg);
            curveTo(CSVGPoint(c->c1x, c->c1y), CSVGPoint(c->c2x, c->c2y), end, false);
            break;
        }
        case CSVGPathSeg::CurvetoQuadratic: {
            const auto* q = static_cast<const CSVGPathSegCurvetoQuadratic*>(seg);
            const CSVGPoint control(q->c1x, q->c1y);
            curveTo(control, control, end, true);
            break;
        }
        case CSVGPathSeg::Arc: {
            const auto* a = static_cast<const CSVGPathSegArc*>(seg);
            const auto pieces = g_svgUtil.ArcToCubics(m_current.x, m_current.y, a->r1, a->r2, a->angle,
                                                      a->largeArc != 0, a->sweep != 0, end.x, end.y);
            for (const CubicBezierPoints& piece : pieces)
                m_cubic(piece.p0, piece.p1, piece.p2, piece.p3);
            m_current = end;
            m_lastCubic = m_lastQuadratic = false;
            break;
        }
        case CSVGPathSeg::CurvetoCubicSmooth: {
            const auto* s = static_cast<const CSVGPathSegCurvetoCubicSmooth*>(seg);
            if (!m_lastCubic)
                m_reflection = m_current;
            curveTo(m_reflection, CSVGPoint(s->c2x, s->c2y), end, false);
            break;
        }
        case CSVGPathSeg::CurvetoQuadraticSmooth: {
            if (!m_lastQuadratic)
                m_reflection = m_current;
            const CSVGPoint control = m_reflection;
            curveTo(control, control, end, true);
            break;
        }
        case CSVGPathSeg::ClosePath:
            m_close(m_current);
            m_lastCubic = m_lastQuadratic = false;
            break;
        default:
            break;
        }
    }

    Move m_move;
    Line m_line;
    Cubic m_cubic;
    Close m_close;
    CSVGPoint m_current;
    CSVGPoint m_reflection;
    bool m_lastCubic = false;
    bool m_lastQuadratic = false;
};

template <class Move, class Line, class Cubic, class Close>
void walkSegments(const PathSegList& segments, Move move, Line line, Cubic cubic, Close close)
{
    SegmentWalk<Move, Line, Cubic, Close>(move, line, cubic, close).walk(segments);
}

// A walk that appends what it meets to path, x scaled by sx and y by sy,
// as AppendSegments appends it.
auto appendingWalk(QPainterPath& path, float sx = 1.0f, float sy = 1.0f)
{
    const auto map = [sx, sy](const CSVGPoint& p) { return QPointF(double(p.x * sx), double(p.y * sy)); };
    const auto move = [&path, map](const CSVGPoint& p) { path.moveTo(map(p)); };
    const auto line = [&path, map](const CSVGPoint&, const CSVGPoint& to) { path.lineTo(map(to)); };
    const auto cubic = [&path, map](const CSVGPoint&, const CSVGPoint& c1, const CSVGPoint& c2,
                                    const CSVGPoint& end) { path.cubicTo(map(c1), map(c2), map(end)); };
    const auto close = [&path](const CSVGPoint&) { path.closeSubpath(); };
    return SegmentWalk<decltype(move), decltype(line), decltype(cubic), decltype(close)>(move, line, cubic, close);
}

// The d text written of an outline before it is stored, kept on each thread
// from one path to the next; a text grown past kKeptCharacters is let go.
template <class Text>
class TextScratchOf
{
public:
    static constexpr size_t kKeptCharacters = 16384;

    TextScratchOf() : text(buffer()) { text.clear(); }
    ~TextScratchOf() { release(); }
    TextScratchOf(const TextScratchOf&) = delete;
    TextScratchOf& operator=(const TextScratchOf&) = delete;

    // Lets the text go now if it grew past the kept size.
    void release()
    {
        text.clear();
        if (text.capacity() > kKeptCharacters)
            Text().swap(text);
    }

    Text& text;

private:
    static Text& buffer()
    {
        thread_local Text kept;
        return kept;
    }
};

using TextScratch = TextScratchOf<std::wstring>;
// The rounded writer's text, ASCII, stored without a wide form.
using AsciiScratch = TextScratchOf<std::string>;

// The segments the outline writer hands on with its text, kept on each
// thread from one path to the next for their slots: the path itself keeps
// the text only. A list grown past kKeptSegments is let go.
class SegmentScratch
{
public:
    static constexpr size_t kKeptSegments = 4096;

    SegmentScratch() : list(buffer()) {}
    ~SegmentScratch()
    {
        if (list.size() > kKeptSegments)
            list.clear();
    }
    SegmentScratch(const SegmentScratch&) = delete;
    SegmentScratch& operator=(const SegmentScratch&) = delete;

    PathSegList& list;

private:
    static PathSegList& buffer()
    {
        thread_local PathSegList kept;
        return kept;
    }
};

// The references that "d" drops, each removed from the whole text in turn
// (a removal can join the characters around it into the next one).
constexpr const char* kDroppedReferences[] = {"&#xD;", "&#xA;", "&#x9;", "&#20;"};

// Removes kDroppedReferences from the size characters at text; the size left.
template <typename Char>
size_t dropReferences(Char* text, size_t size)
{
    for (const char* reference : kDroppedReferences) {
        const size_t length = std::strlen(reference);
        size_t to = 0;
        for (size_t from = 0; from < size;) {
            size_t k = 0;
            while (k < length && from + k < size && text[from + k] == Char(reference[k]))
                ++k;
            if (k == length) {
                from += length;
                continue;
            }
            text[to++] = text[from++];
        }
        size = to;
    }
    return size;
}

// The segments of "d", its references removed first.
PathSegList readSegments(const std::wstring& value)
{
    // Most path data holds no reference at all: read it without a copy.
    if (value.find(L'&') == std::wstring::npos)
        return ParsePathData(value);
    return ParsePathData(CSVGElementPath::StripEntities(value));
}

// The same of a stored text, without making its wide form to keep: a text
// held one byte a character is read as it is, or once its references are
// removed in room kept on each thread, let go after a text longer than
// kKeptCharacters.
PathSegList readSegments(const CSVGSharedText& text)
{
    constexpr size_t kKeptCharacters = 16384;
    const char* ascii = text.AsciiChars();
    if (!ascii)
        return readSegments(text.str());
    const size_t size = text.size();
    if (!std::memchr(ascii, '&', size))
        return ParsePathDataAscii(ascii, size);
    thread_local std::string clean;
    clean.assign(ascii, size);
    clean.resize(dropReferences(&clean[0], size));
    PathSegList segments = ParsePathDataAscii(clean.data(), clean.size());
    if (clean.capacity() > kKeptCharacters)
        std::string().swap(clean);
    return segments;
}

// How many painter path elements walkSegments hands on for segments, at
// most: a curve takes three, an arc four curves at most, a close may add a
// line back to the start.
int elementsOf(const PathSegList& segments)
{
    size_t count = 0;
    for (const auto& seg : segments) {
        switch (seg->GetType()) {
        case CSVGPathSeg::CurvetoCubic:
        case CSVGPathSeg::CurvetoQuadratic:
        case CSVGPathSeg::CurvetoCubicSmooth:
        case CSVGPathSeg::CurvetoQuadraticSmooth:
            count += 3;
            break;
        case CSVGPathSeg::Arc:
            count += 12;
            break;
        default:
            count += 1;
            break;
        }
    }
    // A hint only: a list too long for it grows the path as it goes. A path
    // read from a file stays below it (its segments bound gives at most
    // 24 million elements): grown, the path would hold its old elements
    // beside the new ones for a while.
    return int(std::min<size_t>(count, 1u << 26));
}

// Appends the outline of the text's segments to path, as AppendSegments
// does with the list readSegments makes of it, without holding that whole
// list: the segments come a few thousand at a time.
void appendSegmentsOfText(QPainterPath& path, const CSVGSharedText& text)
{
    auto walk = appendingWalk(path);
    PathPieces pieces;
    pieces.room = [&path](size_t elements) {
        g_svgUtil.ReservePathElements(path, int(std::min<size_t>(path.elementCount() + elements, 1u << 26)));
    };
    pieces.piece = [&walk](const PathSegList& segments) { walk.walk(segments); };
    const char* ascii = text.AsciiChars();
    if (!ascii) {
        const std::wstring& wide = text.str();
        if (wide.find(L'&') == std::wstring::npos)
            ParsePathDataInPieces(wide, pieces);
        else
            ParsePathDataInPieces(CSVGElementPath::StripEntities(wide), pieces);
        return;
    }
    const size_t size = text.size();
    if (!std::memchr(ascii, '&', size)) {
        ParsePathDataInPiecesAscii(ascii, size, pieces);
        return;
    }
    std::string clean(ascii, size);
    clean.resize(dropReferences(&clean[0], size));
    ParsePathDataInPiecesAscii(clean.data(), clean.size(), pieces);
}

} // namespace

CSVGElementPath::CSVGElementPath(CSVGDocument* document)
    : CSVGElementShape(document, tagName(), SVG_ELEM_PATH)
{
}

CSVGElementPath::~CSVGElementPath()
{
    m_pointsPending = false;
    ClearSegments();
    m_pointCache.clear();
    m_outlinePath = QPainterPath();
}

std::wstring CSVGElementPath::StripEntities(const std::wstring& text)
{
    // Most path data holds no reference at all: no copies then.
    if (text.find(L'&') == std::wstring::npos)
        return text;
    std::wstring clean = text;
    clean.resize(dropReferences(&clean[0], clean.size()));
    return clean;
}

void CSVGElementPath::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // A live outline takes "d" as the text of its segments: the text
    // stored is that one.
    const bool reads = GetAuxFlag();
    if (!SetGeometryAttribute(name, value, notify))
        CSVGElementStyleable::SetAttribute(name, value, notify);
    else if (reads)
        StoreAttribute(SVG_ATTR_D, m_segmentsText, notify);
    else
        CSVGElement::SetAttribute(name, value, notify);
}

void CSVGElementPath::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    // As SetAttribute: a live outline's "d" is stored as the text its
    // segments read, not made a second time.
    const bool reads = GetAuxFlag() && id == SVG_ATTR_D;
    const bool own = SetGeometryAttribute(name, value, notify);
    if (own && reads)
        StoreAttribute(SVG_ATTR_D, m_segmentsText, notify);
    else
        svgshape::RecordOrStyleById(*this, own, id, value, notify);
}

void CSVGElementPath::SetAttributeTextOfId(const std::wstring& name, int id, const CSVGSharedText& value, bool notify)
{
    if (id != SVG_ATTR_D) {
        CSVGElementShape::SetAttributeTextOfId(name, id, value, notify);
        return;
    }
    TakePathData(value, notify);
    SetAttributeById(SVG_ATTR_D, value, notify);
}

bool CSVGElementPath::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // Called for every attribute a path is given: one character tells.
    if (name.size() != 1 || name[0] != L'd')
        return false;
    TakePathData(GetAuxFlag() ? CSVGSharedText::Of(value) : CSVGSharedText(), notify);
    return true;
}

void CSVGElementPath::TakePathData(const CSVGSharedText& text, bool notify)
{
    if (GetAuxFlag()) {
        SettlePoints();
        ClearSegments();
        // Read when first asked for: most paths are read once, for the outline.
        m_segmentsText = text;
        m_segmentsHeld = SegmentsHeld::InText;
    }
    SetOutlineStale(true);
    if (notify)
        InvalidatePath();
}

template <class Reader>
auto CSVGElementPath::ReadSegments(Reader&& reader) const
{
    if (m_segmentsHeld != SegmentsHeld::InText)
        return reader(HeldList());
    const PathSegList read = readSegments(m_segmentsText);
    return reader(read);
}

int CSVGElementPath::GetSegmentCount() const
{
    return ReadSegments([](const PathSegList& segments) { return int(segments.size()); });
}

const PathSegList& CSVGElementPath::HeldList() const
{
    static const PathSegList none;
    return m_segments ? *m_segments : none;
}

void CSVGElementPath::DropSegmentList()
{
    m_segments.reset();
}

PathSegList& CSVGElementPath::SegmentsForChange()
{
    if (m_segmentsHeld == SegmentsHeld::InText)
        m_segments = std::make_unique<PathSegList>(readSegments(m_segmentsText));
    m_segmentsHeld = SegmentsHeld::Own;
    m_segmentsText = CSVGSharedText();
    if (!m_segments)
        m_segments = std::make_unique<PathSegList>();
    return *m_segments;
}

void CSVGElementPath::StoreSegmentsText(const std::wstring& text, bool notify, SegmentsHeld held)
{
    StoreSegmentsText(CSVGSharedText::Of(text), notify, held);
}

void CSVGElementPath::StoreSegmentsText(const CSVGSharedText& text, bool notify, SegmentsHeld held)
{
    m_segmentsText = text;
    StoreAttribute(SVG_ATTR_D, m_segmentsText, notify);
    if (held == SegmentsHeld::InText)
        DropSegmentList();
    m_segmentsHeld = held;
}

void CSVGElementPath::LeaveSegmentsInText()
{
    if (m_segmentsHeld != SegmentsHeld::OfText)
        return;
    DropSegmentList();
    m_segmentsHeld = SegmentsHeld::InText;
}

CSVGPathSeg* CSVGElementPath::GetSegmentFromEnd(int index) const
{
    if (index < 0)
        return nullptr;
    auto* self = const_cast<CSVGElementPath*>(this);
    // Read from the text only to be kept: a miss changes nothing.
    if (m_segmentsHeld == SegmentsHeld::InText) {
        PathSegList read = readSegments(m_segmentsText);
        if (size_t(index) >= read.size())
            return nullptr;
        self->m_segments = std::make_unique<PathSegList>(std::move(read));
        self->m_segmentsHeld = SegmentsHeld::OfText;
    }
    if (size_t(index) >= HeldList().size())
        return nullptr;
    // The segment is handed out for change.
    PathSegList& segments = self->SegmentsForChange();
    self->SettlePoints();
    self->SetOutlineStale(true);
    return segments[segments.size() - 1 - size_t(index)].get();
}

CSVGPathSeg* CSVGElementPath::AddMoveTo(float x, float y)
{
    PathSegList& segments = SegmentsForChange();
    SettlePoints();
    SetOutlineStale(true);
    CSVGPathSeg* seg = segments.emplace_back<CSVGPathSegMoveto>();
    seg->x = x;
    seg->y = y;
    return seg;
}

CSVGPathSeg* CSVGElementPath::AddLineTo(float x, float y)
{
    PathSegList& segments = SegmentsForChange();
    SettlePoints();
    SetOutlineStale(true);
    CSVGPathSeg* seg = segments.emplace_back<CSVGPathSegLineto>();
    seg->x = x;
    seg->y = y;
    return seg;
}

CSVGPathSeg* CSVGElementPath::AddCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    PathSegList& segments = SegmentsForChange();
    SettlePoints();
    SetOutlineStale(true);
    auto* seg = segments.emplace_back<CSVGPathSegCurvetoCubic>();
    seg->c1x = c1x;
    seg->c1y = c1y;
    seg->c2x = c2x;
    seg->c2y = c2y;
    seg->x = x;
    seg->y = y;
    return seg;
}

void CSVGElementPath::DeleteSegments(CSVGPathSeg* segment)
{
    SettlePoints();
    SetOutlineStale(true);
    // No segment handed out lies in segments left in their text.
    const PathSegList& held = HeldList();
    const auto it = std::find_if(held.begin(), held.end(),
                                 [segment](const auto& owned) { return owned.get() == segment; });
    if (it != held.end())
        SegmentsForChange().erase(it);
}

void CSVGElementPath::ClearSegments()
{
    SettlePoints();
    SetOutlineStale(true);
    DropSegmentList();
    m_segmentsHeld = SegmentsHeld::Own;
    m_segmentsText = CSVGSharedText();
}

std::wstring CSVGElementPath::BuildPathData() const
{
    return ReadSegments([](const PathSegList& segments) {
        std::wstring text;
        // A Z is dropped after a written Z, unless that Z was the first segment.
        bool previousClose = false;
        size_t written = 0;
        wchar_t buffer[256];
        for (const auto& seg : segments) {
            const bool isClose = seg->GetType() == CSVGPathSeg::ClosePath;
            if (isClose && previousClose && written > 1)
                continue;
            const int length = seg->Format(buffer, 256);
            if (written > 0)
                text += L' ';
            if (length > 0)
                text.append(buffer, size_t(length));
            previousClose = isClose;
            ++written;
        }
        return text;
    });
}

void CSVGElementPath::AppendSegments(QPainterPath& path, const PathSegList& segments, float sx, float sy)
{
    g_svgUtil.ReservePathElements(path, path.elementCount() + elementsOf(segments));
    appendingWalk(path, sx, sy).walk(segments);
}

void CSVGElementPath::SampleCubic(std::vector<CSVGPoint>& out, const CSVGPoint& p0, const CSVGPoint& p1,
                                  const CSVGPoint& p2, const CSVGPoint& p3)
{
    out.push_back(p0);
    CSVGPoint last = p0;
    for (int i = 0; i <= 20; ++i) {
        const double t = i * 0.05;
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        const CSVGPoint point(float(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                              float(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
        if (std::fabs(point.x - last.x) >= 1 || std::fabs(point.y - last.y) >= 1) {
            out.push_back(point);
            last = point;
        }
    }
}

void CSVGElementPath::ComputePointCache(const PathSegList& segments)
{
    m_pointCache.clear();
    CSVGPoint start;
    bool started = false;
    walkSegments(
        segments,
        [&](const CSVGPoint& p) {
            if (!started) {
                start = p;
                started = true;
            }
        },
        [&](const CSVGPoint& from, const CSVGPoint& to) {
            m_pointCache.push_back(from);
            m_pointCache.push_back(to);
        },
        [&](const CSVGPoint& p0, const CSVGPoint& p1, const CSVGPoint& p2, const CSVGPoint& p3) {
            SampleCubic(m_pointCache, p0, p1, p2, p3);
        },
        [&](const CSVGPoint& current) {
            m_pointCache.push_back(start);
            m_pointCache.push_back(current);
            started = false;
        });
}

void CSVGElementPath::SettlePoints()
{
    if (!m_pointsPending)
        return;
    m_pointsPending = false;
    ReadSegments([this](const PathSegList& segments) { ComputePointCache(segments); });
}

std::vector<CSVGPoint> CSVGElementPath::GetOutlinePoints()
{
    SettlePoints();
    if (m_pointCache.empty())
        ReadSegments([this](const PathSegList& segments) { ComputePointCache(segments); });
    return m_pointCache;
}

void CSVGElementPath::SyncPathDataFromOutline()
{
    if (GetAuxFlag() || m_outlinePath.isEmpty())
        return;
    m_pointsPending = false;
    m_pointCache.clear();
    SetOutlineStale(true);
    TextScratch d;
    SegmentScratch written;
    if (!g_svgUtil.PainterPathToRoundedPathData(m_outlinePath, d.text, written.list, nullptr))
        d.text = g_svgUtil.PainterPathToPathData(m_outlinePath);
    // Either way the segments are those the text reads to.
    StoreSegmentsText(d.text, false, SegmentsHeld::InText);
}

void CSVGElementPath::SetPathDataOf(const QPainterPath& outline, bool notify)
{
    // An outline that is not live reads no segments of "d".
    if (!GetAuxFlag()) {
        SetAttribute(L"d", g_svgUtil.PainterPathToPathData(outline), notify);
        return;
    }
    static const std::wstring name(L"d");
    AsciiScratch d;
    ClearSegments();
    // A fresh list sized once, as reading the text makes it.
    size_t count = 0;
    for (int i = 0, elements = outline.elementCount(); i < elements; ++i)
        count += outline.elementAt(i).type != QPainterPath::CurveToDataElement ? 1 : 0;
    m_segments = std::make_unique<PathSegList>();
    m_segments->reserve(count);
    if (!g_svgUtil.PainterPathToRoundedPathData(outline, d.text, *m_segments, nullptr)) {
        d.release();
        SetAttribute(name, g_svgUtil.PainterPathToPathData(outline), notify);
        return;
    }
    if (notify)
        InvalidatePath();
    // Kept until the outline is built of them.
    StoreSegmentsText(CSVGSharedText::OfAscii(d.text), notify, SegmentsHeld::OfText);
}

void CSVGElementPath::SetPathDataAndOutlineOf(const QPainterPath& outline, bool notify)
{
    QPainterPath built;
    bool written = false;
    if (GetAuxFlag()) {
        AsciiScratch d;
        SegmentScratch segments;
        written = g_svgUtil.PainterPathToRoundedPathData(outline, d.text, segments.list, &built);
        if (written) {
            if (notify)
                InvalidatePath();
            StoreSegmentsText(CSVGSharedText::OfAscii(d.text), notify, SegmentsHeld::InText);
        }
    }
    if (written) {
        m_bBoxIsOutlineBox = false;
        m_outlinePath = std::move(built);
        m_pointCache.clear();
        m_pointsPending = true;
        FinishBuild();
        return;
    }
    // Built when first read.
    SetPathDataOf(outline, notify);
    SetOutlinePath(outline);
}

void CSVGElementPath::SyncPathDataAndGoLive()
{
    if (GetAuxFlag() || m_outlinePath.isEmpty()) {
        SetAuxFlag(true);
        BuildPath();
        return;
    }
    QPainterPath rebuilt;
    {
        AsciiScratch d;
        SegmentScratch written;
        if (!g_svgUtil.PainterPathToRoundedPathData(m_outlinePath, d.text, written.list, &rebuilt)) {
            d.release();
            SyncPathDataFromOutline();
            SetAuxFlag(true);
            BuildPath();
            return;
        }
        // The outline is built already: the segments stay in the text.
        StoreSegmentsText(CSVGSharedText::OfAscii(d.text), false, SegmentsHeld::InText);
    }
    // What BuildPath leaves: the outline of the new segments, their points
    // not flattened yet.
    m_bBoxIsOutlineBox = false;
    m_outlinePath = std::move(rebuilt);
    m_pointCache.clear();
    m_pointsPending = true;
    FinishBuild();
}

bool CSVGElementPath::OutlineOfStoredData() const
{
    if (!OutlineCurrent() || m_segmentsHeld == SegmentsHeld::Own)
        return false;
    const CSVGSharedText* stored = SharedAttributeValue(SVG_ATTR_D);
    return stored && *stored == m_segmentsText;
}

void CSVGElementPath::AdoptBuiltOutline(const QPainterPath& outline)
{
    // As BuildPath leaves it.
    m_bBoxIsOutlineBox = false;
    m_outlinePath = outline;
    m_pointCache.clear();
    m_pointsPending = true;
    LeaveSegmentsInText();
    FinishBuild();
}

void CSVGElementPath::BuildPath()
{
    if (!GetAuxFlag() || OutlineCurrent())
        return;
    m_bBoxIsOutlineBox = false;
    m_outlinePath = QPainterPath();
    m_pointCache.clear();
    m_pointsPending = true;
    if (m_segmentsHeld == SegmentsHeld::InText)
        appendSegmentsOfText(m_outlinePath, m_segmentsText);
    else
        ReadSegments([this](const PathSegList& segments) { AppendSegments(m_outlinePath, segments); });
    // Most outlines are built once: segments a text reads to are read
    // again when asked for.
    LeaveSegmentsInText();
    FinishBuild();
}

void CSVGElementPath::UpdateBBox()
{
    SettlePoints();
    if (m_pointCache.empty()) {
        m_bbox = CSVGRect(0, 0, 0, 0);
        return;
    }
    float minX = m_pointCache.front().x, maxX = minX;
    float minY = m_pointCache.front().y, maxY = minY;
    for (const CSVGPoint& p : m_pointCache) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    m_bbox = CSVGRect(minX, minY, maxX - minX, maxY - minY);
}

void CSVGElementPath::ScaleToSize(int width, int height)
{
    if (!GetAuxFlag())
        return;
    m_pointsPending = false;
    m_pointCache.clear();
    ReadSegments([this, width, height](const PathSegList& segments) {
        ComputePointCache(segments);
        // A box without width or height has no scale factor: the path stays as it is.
        float sx, sy;
        if (!BeginScale(width, height, sx, sy))
            return;
        ScaleBBox(sx, sy);
        AppendSegments(m_outlinePath, segments, sx, sy);
    });
}

bool CSVGElementPath::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const QPointF point{double(x), double(y)};
    const float angle = GetRotateAngle();
    const QTransform rotation = RotationTransform(angle);
    const QRectF bound = GetBoundRect();
    const bool thin = (bound.width() > 1 && bound.height() < 1) || (bound.width() < 1 && bound.height() > 1);
    QPolygonF polygon;
    if (!thin) {
        polygon = CornerPolygon(bound, &rotation);
    } else {
        QPainterPath outline = m_outlinePath;
        if (angle != 0.0f)
            outline = RotationTransform(-angle).map(outline);
        QRectF box = outline.boundingRect();
        if (box.width() > 1 && box.height() < 1)
            box.adjust(0, -10, 0, 10);
        else if (box.width() < 1 && box.height() > 1)
            box.adjust(-10, 0, 10, 0);
        polygon = CornerPolygon(box, angle != 0.0f ? &rotation : nullptr);
    }
    return ReportHit(polygon.containsPoint(point, Qt::WindingFill), id);
}
