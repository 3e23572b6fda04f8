#include "svgutil.h"

// Path data to painter paths and back, arcs, project path data and the
// path-geometry library's paths.

#include "svgformat.h"
#include "svgscan.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Big enough for any segment text (seven numbers of up to 45 characters).
constexpr int kSegmentBuffer = 512;

void appendSegment(std::wstring& out, const CSVGPathSeg& seg)
{
    wchar_t buffer[kSegmentBuffer];
    const int length = seg.Format(buffer, kSegmentBuffer - 1);
    if (length > 0)
        out.append(buffer, size_t(length));
}

// The segment texts of the writers, built as narrow text and widened once
// at the end: the same text as CSVGPathSeg::Format in mode 0, without a
// virtual call and a wide buffer per segment.
void appendPoint(std::string& out, char letter, float x, float y)
{
    SvgFormat::SegmentText t(letter);
    t.num(x, 2).sep(' ').num(y, 2);
    out.append(t.data(), size_t(t.length()));
}

void appendCubic(std::string& out, const float (&v)[6])
{
    SvgFormat::SegmentText t('C');
    t.num(v[0], 2).sep(' ').num(v[1], 2).sep(' ').num(v[2], 2).sep(' ').num(v[3], 2).sep(' ')
        .num(v[4], 2).sep(' ').num(v[5], 2);
    out.append(t.data(), size_t(t.length()));
}

// Writes the painter path's elements; endPointFirst writes cubics in the
// project order (end point, first control point, second control point).
std::wstring writePainterPath(const QPainterPath& path, bool endPointFirst)
{
    std::string out;
    const int count = path.elementCount();
    out.reserve(size_t(count) * 20);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        const char* separator = out.empty() ? "" : ";";
        if (el.isMoveTo()) {
            out += separator;
            appendPoint(out, 'M', float(el.x), float(el.y));
        } else if (el.isLineTo()) {
            out += separator;
            appendPoint(out, 'L', float(el.x), float(el.y));
        } else if (el.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            out += separator;
            if (endPointFirst)
                appendCubic(out, {float(to.x), float(to.y), float(el.x), float(el.y), float(c2.x), float(c2.y)});
            else
                appendCubic(out, {float(el.x), float(el.y), float(c2.x), float(c2.y), float(to.x), float(to.y)});
            i += 2;
        }
    }
    return std::wstring(out.begin(), out.end());
}

// A coordinate as the two-decimal text gives it: the float's sign and
// round(|v| * 100), and the float the number reader makes of that text.
struct Hundredths
{
    bool negative;
    long long n;
    float value;
};

// std::llrint in the default rounding mode (to nearest, ties to even),
// without a library call, for values well inside the long long range.
long long roundToNearest(double v)
{
#if defined(__SSE2__) && defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(v));
#else
    return std::llrint(v);
#endif
}

// False past the range where the text is written that way.
bool toHundredths(double coordinate, Hundredths& h)
{
    const float v = float(coordinate);
    const double magnitude = std::fabs(double(v));
    // Not a number and the infinities fail the compare too.
    if (!(magnitude < 1e13))
        return false;
    h.negative = std::signbit(v);
    h.n = roundToNearest(magnitude * 100.0);
    // Rounding to nearest is the same on both sides of zero: the signed
    // quotient is that of the magnitude with the sign put back. Zero keeps
    // no sign, as the reader gives it.
    const float quotient = SvgScan::divideByPowerOfTen(float(double(h.n)), 2);
    h.value = h.negative && h.n != 0 ? -quotient : quotient;
    return true;
}

// "00" to "99" as pairs of bytes.
struct DigitPairs
{
    char chars[200];
};

constexpr DigitPairs makeDigitPairs()
{
    DigitPairs table{};
    for (int v = 0; v < 100; ++v) {
        table.chars[2 * v] = char('0' + v / 10);
        table.chars[2 * v + 1] = char('0' + v % 10);
    }
    return table;
}

constexpr DigitPairs kDigitPairs = makeDigitPairs();

// Writes the two digits of v (under 100) in one copy.
wchar_t* writePair(wchar_t* out, unsigned v)
{
    std::memcpy(out, SvgFormat::kWideDigitPairs.chars + 2 * v, 2 * sizeof(wchar_t));
    return out + 2;
}

char* writePair(char* out, unsigned v)
{
    std::memcpy(out, kDigitPairs.chars + 2 * v, 2);
    return out + 2;
}

template <class Char>
inline Char* writeHundredths(Char* out, const Hundredths& h)
{
    if (h.negative)
        *out++ = '-';
    const unsigned long long n = static_cast<unsigned long long>(h.n);
    // Coordinates of a design have at most four whole digits.
    if (n < 1000000) {
        const unsigned small = unsigned(n);
        const unsigned whole = small / 100;
        const unsigned fraction = small - whole * 100;
        if (whole < 10) {
            *out++ = Char('0' + whole);
        } else if (whole < 100) {
            out = writePair(out, whole);
        } else if (whole < 1000) {
            *out++ = Char('0' + whole / 100);
            out = writePair(out, whole % 100);
        } else {
            out = writePair(out, whole / 100);
            out = writePair(out, whole % 100);
        }
        *out++ = '.';
        return writePair(out, fraction);
    }
    unsigned long long whole = n / 100;
    Char digits[24];
    Char* first = digits + 24;
    do {
        *--first = Char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (first != digits + 24)
        *out++ = *first++;
    *out++ = '.';
    return writePair(out, unsigned(n % 100));
}

// The segment at index, of kind T: the one there when its kind matches,
// else a new one in its place or at the end.
template <class T>
T* segmentAt(PathSegList& segments, size_t index, CSVGPathSeg::Type type)
{
    if (index >= segments.size())
        return segments.emplace_back<T>();
    if (segments[index]->GetType() == type) {
        segments[index]->SetFormatMode(0);
        return static_cast<T*>(segments[index].get());
    }
    return segments.replace<T>(index);
}

// Whether the outline moveTo, lineTo and cubicTo build of segments, at
// the values path holds, has path's elements one for one: nothing is left
// out of the walk, merged or dropped as a repeat, and the convexity a line
// to the third or fourth element notes does not come into it. Then path
// itself is that outline, its box already known.
class SameOutline
{
public:
    explicit SameOutline(const QPainterPath& path) : m_same(path.fillRule() == Qt::OddEvenFill) {}

    void point(QPainterPath::ElementType type, const QPainterPath::Element& source, float x, float y)
    {
        const QPointF p{double(x), double(y)};
        if (p.x() != source.x || p.y() != source.y || type != source.type)
            m_same = false;
        if (m_count == 0 ? type != QPainterPath::MoveToElement
                         : type == QPainterPath::MoveToElement && m_lastType == QPainterPath::MoveToElement)
            m_same = false;
        if (type == QPainterPath::LineToElement && (m_count == 2 || m_count == 3 || p == m_last))
            m_same = false;
        m_last = p;
        m_lastType = type;
        ++m_count;
    }
    void curve(const QPainterPath::Element& c1, const QPainterPath::Element& c2, const QPainterPath::Element& end,
               const CSVGPathSegCurvetoCubic& seg)
    {
        const QPointF p1(double(seg.c1x), double(seg.c1y)), p2(double(seg.c2x), double(seg.c2y));
        if (p1 == p2 && p2 == QPointF(double(seg.x), double(seg.y)))
            m_same = false;
        point(QPainterPath::CurveToElement, c1, seg.c1x, seg.c1y);
        point(QPainterPath::CurveToDataElement, c2, seg.c2x, seg.c2y);
        point(QPainterPath::CurveToDataElement, end, seg.x, seg.y);
    }
    void skip() { m_same = false; }
    bool same(const QPainterPath& path) const { return m_same && m_count == path.elementCount(); }

private:
    bool m_same;
    int m_count = 0;
    QPointF m_last;
    QPainterPath::ElementType m_lastType = QPainterPath::MoveToElement;
};

// The outline a path element builds of segments that are all moves, lines
// and cubic curves.
void buildOutline(QPainterPath& outline, const PathSegList& segments)
{
    outline = QPainterPath();
    size_t count = 0;
    for (const auto& seg : segments)
        count += seg->GetType() == CSVGPathSeg::CurvetoCubic ? 3 : 1;
    g_svgUtil.ReservePathElements(outline, int(std::min<size_t>(count, 1u << 24)));
    for (const auto& seg : segments) {
        const QPointF end(double(seg->x), double(seg->y));
        switch (seg->GetType()) {
        case CSVGPathSeg::Moveto:
            outline.moveTo(end);
            break;
        case CSVGPathSeg::Lineto:
            outline.lineTo(end);
            break;
        case CSVGPathSeg::CurvetoCubic: {
            const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg.get());
            outline.cubicTo(QPointF(double(c->c1x), double(c->c1y)), QPointF(double(c->c2x), double(c->c2y)), end);
            break;
        }
        default:
            break;
        }
    }
}

// CSVGUtil::PainterPathToRoundedPathData into wide or ASCII text.
template <class Text>
bool writeRounded(const QPainterPath& path, Text& text, PathSegList& segments, QPainterPath* outline)
{
    using Char = typename Text::value_type;
    // Room for one element's text: letter, separator and six numbers of up to
    // 17 characters with their spaces.
    constexpr size_t kElementRoom = 128;
    const int count = path.elementCount();
    text.resize(size_t(count) * 16 + kElementRoom);
    size_t length = 0;
    SameOutline kept(path);
    size_t used = 0;
    Hundredths h[6];
    // The same walk as the text writer: a curve needs its two data elements.
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (text.size() < length + kElementRoom)
            text.resize(2 * text.size() + kElementRoom);
        Char* const start = &text[length];
        Char* out = start;
        if (length > 0)
            *out++ = ';';
        if (el.isMoveTo() || el.isLineTo()) {
            if (!toHundredths(el.x, h[0]) || !toHundredths(el.y, h[1]))
                return false;
            *out++ = el.isMoveTo() ? 'M' : 'L';
            out = writeHundredths(out, h[0]);
            *out++ = ' ';
            out = writeHundredths(out, h[1]);
            CSVGPathSeg* seg = nullptr;
            if (el.isMoveTo())
                seg = segmentAt<CSVGPathSegMoveto>(segments, used, CSVGPathSeg::Moveto);
            else
                seg = segmentAt<CSVGPathSegLineto>(segments, used, CSVGPathSeg::Lineto);
            seg->x = h[0].value;
            seg->y = h[1].value;
            kept.point(el.type, el, seg->x, seg->y);
        } else if (el.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            if (!toHundredths(el.x, h[0]) || !toHundredths(el.y, h[1]) || !toHundredths(c2.x, h[2])
                || !toHundredths(c2.y, h[3]) || !toHundredths(to.x, h[4]) || !toHundredths(to.y, h[5]))
                return false;
            *out++ = 'C';
            out = writeHundredths(out, h[0]);
            for (int k = 1; k < 6; ++k) {
                *out++ = ' ';
                out = writeHundredths(out, h[k]);
            }
            auto* seg = segmentAt<CSVGPathSegCurvetoCubic>(segments, used, CSVGPathSeg::CurvetoCubic);
            seg->c1x = h[0].value;
            seg->c1y = h[1].value;
            seg->c2x = h[2].value;
            seg->c2y = h[3].value;
            seg->x = h[4].value;
            seg->y = h[5].value;
            kept.curve(el, c2, to, *seg);
            i += 2;
        } else {
            kept.skip();
            continue;
        }
        length += size_t(out - start);
        ++used;
    }
    text.resize(length);
    segments.truncate(used);
    if (outline) {
        if (kept.same(path))
            *outline = path;
        else
            buildOutline(*outline, segments);
    }
    return true;
}

} // namespace

bool CSVGUtil::PainterPathToRoundedPathData(const QPainterPath& path, std::wstring& text, PathSegList& segments,
                                            QPainterPath* outline) const
{
    return writeRounded(path, text, segments, outline);
}

bool CSVGUtil::PainterPathToRoundedPathData(const QPainterPath& path, std::string& text, PathSegList& segments,
                                            QPainterPath* outline) const
{
    return writeRounded(path, text, segments, outline);
}

void CSVGUtil::ReservePathElements(QPainterPath& path, int count) const
{
    // A path made of its first point holds an array of one element, which
    // reserve then replaces with one of count.
    if (count > 0 && path.elementCount() == 0)
        path = QPainterPath(QPointF());
    path.reserve(count);
}

QPainterPath CSVGUtil::PathDataToPainterPath(const std::wstring& text, CubicPointOrder order) const
{
    // Character references between numbers are read as separators by the
    // parser itself.
    const PathSegList segments = ParsePathData(text, order);
    QPainterPath path;
    path.reserve(int(std::min<size_t>(segments.size() * 3, 1u << 28)));
    QPointF current(0, 0);
    QPointF start(0, 0);
    QPointF reflected(0, 0);
    bool prevCubic = false;
    bool prevQuad = false;
    for (const auto& seg : segments) {
        const QPointF end(seg->x, seg->y);
        switch (seg->GetType()) {
        case CSVGPathSeg::Moveto:
            path.moveTo(end);
            start = end;
            prevCubic = prevQuad = false;
            break;
        case CSVGPathSeg::Lineto:
            path.lineTo(end);
            prevCubic = prevQuad = false;
            break;
        case CSVGPathSeg::CurvetoCubic: {
            const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg.get());
            const QPointF c2(c->c2x, c->c2y);
            path.cubicTo(QPointF(c->c1x, c->c1y), c2, end);
            reflected = 2 * end - c2;
            prevCubic = true;
            prevQuad = false;
            break;
        }
        case CSVGPathSeg::CurvetoQuadratic: {
            const auto* q = static_cast<const CSVGPathSegCurvetoQuadratic*>(seg.get());
            const QPointF c1(q->c1x, q->c1y);
            path.cubicTo(c1, c1, end);
            reflected = 2 * end - c1;
            prevQuad = true;
            prevCubic = false;
            break;
        }
        case CSVGPathSeg::CurvetoCubicSmooth: {
            const auto* s = static_cast<const CSVGPathSegCurvetoCubicSmooth*>(seg.get());
            if (!prevCubic)
                reflected = current;
            const QPointF c2(s->c2x, s->c2y);
            path.cubicTo(reflected, c2, end);
            reflected = 2 * end - c2;
            prevCubic = true;
            prevQuad = false;
            break;
        }
        case CSVGPathSeg::CurvetoQuadraticSmooth: {
            if (!prevQuad)
                reflected = current;
            const QPointF k = reflected;
            path.cubicTo(k, k, end);
            reflected = 2 * end - k;
            prevQuad = true;
            prevCubic = false;
            break;
        }
        case CSVGPathSeg::Arc: {
            const auto* a = static_cast<const CSVGPathSegArc*>(seg.get());
            if ((a->r1 == 0.0f) != (a->r2 == 0.0f)) {
                // One zero radius: SVG draws a straight line to the end point.
                path.lineTo(end);
            } else {
                const auto pieces = ArcToCubics(float(current.x()), float(current.y()), a->r1, a->r2,
                                                a->angle, a->largeArc != 0, a->sweep != 0, a->x, a->y);
                for (const CubicBezierPoints& piece : pieces)
                    path.cubicTo(QPointF(piece.p1.x, piece.p1.y), QPointF(piece.p2.x, piece.p2.y),
                                 QPointF(piece.p3.x, piece.p3.y));
            }
            prevCubic = prevQuad = false;
            break;
        }
        case CSVGPathSeg::ClosePath:
            path.closeSubpath();
            prevCubic = prevQuad = false;
            current = start;
            continue;
        default:
            break;
        }
        current = end;
    }
    return path;
}

double CSVGUtil::AngleBetween(double ux, double uy, double vx, double vy) const
{
    const double a1 = std::atan2(uy, ux);
    const double a2 = std::atan2(vy, vx);
    return a1 <= a2 ? a2 - a1 : kTwoPi - (a1 - a2);
}

std::vector<CubicBezierPoints> CSVGUtil::ArcToCubics(float x0, float y0, float r1, float r2, float angle,
                                                     bool largeArc, bool sweep, float x, float y) const
{
    std::vector<CubicBezierPoints> pieces;
    if (r1 == 0.0f && r2 == 0.0f)
        return pieces;
    if (r1 == 0.0f || r2 == 0.0f) {
        // One zero radius: a straight line, as one cubic on the chord.
        const double dx = double(x) - x0, dy = double(y) - y0;
        pieces.push_back({CSVGPoint(x0, y0), CSVGPoint(SvgScan::saturate(x0 + dx / 3), SvgScan::saturate(y0 + dy / 3)),
                          CSVGPoint(SvgScan::saturate(x0 + 2 * dx / 3), SvgScan::saturate(y0 + 2 * dy / 3)),
                          CSVGPoint(x, y)});
        return pieces;
    }
    if (x0 == x && y0 == y)
        return pieces;   // no centre can be formed

    // Everything in double, squares included, so large radii cannot
    // overflow into infinities and NaNs.
    double rx = r1, ry = r2;
    const double s = std::sin(angle * 0.017453292519943295);
    const double c = std::cos(angle * 0.017453292519943295);
    const double hx = (double(x0) - x) / 2, hy = (double(y0) - y) / 2;
    const double px = c * hx + s * hy;
    const double py = -s * hx + c * hy;
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double q = rx2 * ry2 - rx2 * py * py - ry2 * px * px;
    double f = 0;
    if (q < 0) {
        const double k = std::sqrt(1 - q / (rx2 * ry2));
        rx *= k;
        ry *= k;
    } else {
        const double sign = largeArc == sweep ? -1.0 : 1.0;
        f = sign * std::sqrt(q / (rx2 * py * py + ry2 * px * px));
    }
    const double cxp = f * rx * py / ry;
    const double cyp = -f * ry * px / rx;
    const double cx = c * cxp - s * cyp + (double(x0) + x) / 2;
    const double cy = s * cxp + c * cyp + (double(y0) + y) / 2;
    const double ux = (px - cxp) / rx, uy = (py - cyp) / ry;
    const double vx = (-px - cxp) / rx, vy = (-py - cyp) / ry;
    const double theta1 = AngleBetween(1, 0, ux, uy);
    double delta = AngleBetween(ux, uy, vx, vy);
    if (!sweep && delta > 0)
        delta -= kTwoPi;
    else if (sweep && delta < 0)
        delta += kTwoPi;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(delta))
        return pieces;

    const int n = int(std::ceil(std::fabs(delta) / 1.5707963267948966));
    if (n <= 0)
        return pieces;
    const double step = delta / n;
    const double t = 2.6666666666666665 * std::sin(step / 4) * std::sin(step / 4) / std::sin(step / 2);
    double pxPrev = x0, pyPrev = y0;
    double theta = theta1;
    for (int i = 0; i < n; ++i) {
        const double theta2 = theta + step;
        const double ex = c * rx * std::cos(theta2) - s * ry * std::sin(theta2) + cx;
        const double ey = s * rx * std::cos(theta2) + c * ry * std::sin(theta2) + cy;
        const double d1x = t * (-c * rx * std::sin(theta) - s * ry * std::cos(theta));
        const double d1y = t * (-s * rx * std::sin(theta) + c * ry * std::cos(theta));
        const double d2x = t * (c * rx * std::sin(theta2) + s * ry * std::cos(theta2));
        const double d2y = t * (s * rx * std::sin(theta2) - c * ry * std::cos(theta2));
        using SvgScan::saturate;
        pieces.push_back({CSVGPoint(saturate(pxPrev), saturate(pyPrev)),
                          CSVGPoint(saturate(pxPrev + d1x), saturate(pyPrev + d1y)),
                          CSVGPoint(saturate(ex + d2x), saturate(ey + d2y)),
                          CSVGPoint(saturate(ex), saturate(ey))});
        pxPrev = ex;
        pyPrev = ey;
        theta = theta2;
    }
    return pieces;
}

std::wstring CSVGUtil::SegmentsToPathData(const PathSegList& segments) const
{
    std::wstring out;
    bool first = true;
    for (const auto& seg : segments) {
        if (!first)
            out += L';';
        first = false;
        if (seg)
            appendSegment(out, *seg);
    }
    return out;
}

std::wstring CSVGUtil::PainterPathToPathData(QPainterPath path) const
{
    return writePainterPath(path, false);
}

std::wstring CSVGUtil::PathDataToPainterPathData(std::wstring text) const
{
    const QPainterPath path = PathDataToPainterPath(text, CubicPointOrder::ControlPointsFirst);
    return writePainterPath(path, true);
}

QPainterPath CSVGUtil::PolygonsToPainterPath(const std::vector<CNCPath>& paths) const
{
    QPainterPath out;
    const auto pt = [](const CNCPoint& p) { return QPointF(double(p.x), double(p.y)); };
    for (const CNCPath& path : paths) {
        bool first = true;
        for (const CNCPathElement& el : path.elements) {
            const auto& pts = el.points;
            if (pts.empty())
                continue;
            if (el.type == 0) {
                out.moveTo(pt(pts[0]));
                first = false;
            } else if (el.type == 1) {
                if (pts.size() >= 2) {
                    out.moveTo(pt(pts[0]));
                    out.lineTo(pt(pts[1]));
                    first = false;
                } else if (first) {
                    out.moveTo(pt(pts[0]));
                    first = false;
                } else {
                    out.lineTo(pt(pts[0]));
                }
            } else if (el.type == 2 && pts.size() >= 3) {
                if (first) {
                    out.moveTo(pt(pts[0]));
                    first = false;
                }
                out.quadTo(pt(pts[1]), pt(pts[2]));
            } else if (el.type == 3 && pts.size() >= 4) {
                if (first) {
                    out.moveTo(pt(pts[0]));
                    first = false;
                }
                out.cubicTo(pt(pts[1]), pt(pts[2]), pt(pts[3]));
            }
        }
    }
    return out;
}
