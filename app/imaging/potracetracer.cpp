/*
 * Packs a two-level picture into a potrace bitmap, has potrace trace it, and turns the resulting
 * curves into SVG path text or closed integer polylines. The overloads that take an int list just
 * pack it and hand the bitmap to the overloads that do the work. Those begin with runTrace, which
 * leaves the result in a Trace, and walk its linked list of outlines before that Trace goes out of
 * scope and frees it. errno carries the cause of a failure from the packing step to the message on
 * stderr.
 */
#include "potracetracer.h"

#include <potracelib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWordBits = int(sizeof(potrace_word) * CHAR_BIT);

// The format must hold exactly one %s, which takes the text for the current errno.
void reportError(const char* format)
{
    std::fprintf(stderr, format, std::strerror(errno));
}

// Owns the potrace parameters and state of one trace and releases them on every path.
struct Trace
{
    potrace_param_t* param = nullptr;
    potrace_state_t* state = nullptr;

    // The pointers stay null until runTrace fills them, so a trace that stopped half way frees
    // just what it got. Pass a Trace by reference: a copy would free both a second time.
    ~Trace()
    {
        if (state)
            potrace_state_free(state);
        if (param)
            potrace_param_free(param);
    }
};

// Parameters and trace of a bitmap. Returns false (after the message on
// stderr) when a step fails; a null bitmap is one that could not be made.
bool runTrace(Trace& trace, const potrace_bitmap_t* bitmap, int turdSize, int alphaMaxTenths)
{
    if (!bitmap) {
        // A list of the wrong size gives a null bitmap without setting errno, and the message
        // would then read as success. A failed allocation keeps its own code.
        if (errno == 0)
            errno = EINVAL;
        reportError("Error allocating bitmap: %s\n");
        return false;
    }
    errno = 0;
    trace.param = potrace_param_default();
    if (!trace.param) {
        reportError("Error allocating parameters: %s\n");
        return false;
    }
    const long long pixels = (long long)bitmap->w * (long long)bitmap->h;
    // potrace drops specks up to this area. None can be larger than the picture, so the cap
    // changes no result: 500 on a 10 x 10 bitmap becomes 100.
    trace.param->turdsize = int(std::min<long long>(turdSize, pixels));
    trace.param->alphamax = alphaMaxTenths / 10.0;
    trace.param->opticurve = 1;
    trace.param->opttolerance = 1.0;

    trace.state = potrace_trace(trace.param, bitmap);
    // potrace can also return a state marked incomplete. That counts as a failure here, and the
    // caller's Trace still frees it.
    if (!trace.state || trace.state->status != POTRACE_STATUS_OK) {
        reportError("Error tracing bitmap: %s\n");
        return false;
    }
    return true;
}

// The bit list packed into a new bitmap and then released; null when the
// list does not hold width x height entries or no bitmap can be made.
TraceBitmap packBits(int width, int height, std::vector<int>& bits)
{
    TraceBitmap bitmap;
    // The product is taken in long long so that a huge width and height cannot wrap round to the
    // size of the list.
    if (width > 0 && height > 0 && (long long)bits.size() == (long long)width * height)
        bitmap.reset(createTraceBitmap(width, height));
    if (bitmap) {
        std::vector<unsigned char> flags(size_t(width), 0);
        const int* src = bits.data();
        for (int y = 0; y < height; ++y, src += width) {
            // Any non-zero entry becomes exactly 1, because setTraceBitmapLine multiplies these
            // bytes and larger values would disturb neighbouring bits.
            for (int x = 0; x < width; ++x)
                flags[size_t(x)] = src[x] != 0;
            setTraceBitmapLine(bitmap.get(), y, flags.data());
        }
    }
    // Swapping with an empty vector gives the memory back before the trace needs its own; clear()
    // would keep the capacity.
    std::vector<int>().swap(bits);
    return bitmap;
}

// Points on potrace's output grid of a tenth of a pixel.
struct GridPoint
{
    long long x = 0;
    long long y = 0;
};

GridPoint toGrid(const potrace_dpoint_t& p)
{
    // 12.34 becomes 123, and halves round away from zero. Differences between such integers are
    // exact.
    return GridPoint{std::llround(p.x * 10.0), std::llround(p.y * 10.0)};
}

// Writes a count of tenths as the shortest decimal: "12.3", "-.5", "4", "0".
char* writeTenths(char* p, long long tenths)
{
    if (tenths < 0) {
        *p++ = '-';
        tenths = -tenths;
    }
    // For -5 the sign is already out and 5 remains: the whole part 0 is left out because a digit
    // follows, giving "-.5". 120 gives "12". No null ends the text, so callers must use the
    // returned end.
    const long long whole = tenths / 10;
    const int rest = int(tenths % 10);
    if (whole != 0 || rest == 0)
        p = std::to_chars(p, p + 20, whole).ptr;
    if (rest != 0) {
        *p++ = '.';
        *p++ = char('0' + rest);
    }
    return p;
}

// A number after another one: a space unless its minus sign parts them.
char* writeNext(char* p, long long tenths)
{
    if (tenths >= 0)
        *p++ = ' ';
    return writeTenths(p, tenths);
}

// Writes the path data of all traced outlines, each starting with "M".
void writePathData(std::string& out, const potrace_path_t* path)
{
    size_t segments = 0;
    for (const potrace_path_t* p = path; p; p = p->next)
        segments += size_t(std::max(0, p->curve.n));
    out.reserve(out.size() + 64 + segments * 24);

    // A segment is a letter and at most six numbers of 23 characters.
    char buffer[192];
    for (; path; path = path->next) {
        const potrace_curve_t& curve = path->curve;
        if (curve.n <= 0)
            continue;
        // A potrace curve is closed and stores no separate start: the end of its last segment is
        // where the first one begins.
        GridPoint at = toGrid(curve.c[curve.n - 1][2]);
        char* p = buffer;
        *p++ = 'M';
        *p++ = ' ';
        p = writeTenths(p, at.x);
        p = writeNext(p, at.y);
        out.append(buffer, p);
        // Zero matches no letter, so the first segment of each outline writes its own.
        char kind = 0;
        for (int i = 0; i < curve.n; ++i) {
            p = buffer;
            const bool curveTo = curve.tag[i] == POTRACE_CURVETO;
            // The last segment is absolute: it ends on the very text of the
            // start, so every reader closes the outline exactly.
            const bool absolute = i == curve.n - 1;
            const char letter = absolute ? (curveTo ? 'C' : 'L') : (curveTo ? 'c' : 'l');
            // With a base of 0, 0 the differences below are the absolute coordinates themselves,
            // so the same writes serve both forms.
            const GridPoint base = absolute ? GridPoint() : at;
            const bool repeat = kind == letter;
            kind = letter;
            if (!repeat)
                *p++ = letter;
            // Right after a letter a number needs no separator; when the letter is left out, it
            // follows the previous number and does.
            const auto first = [&p, repeat](long long tenths) {
                p = repeat ? writeNext(p, tenths) : writeTenths(p, tenths);
            };
            if (curveTo) {
                // All three points are relative to the segment's start (or absolute).
                const GridPoint c1 = toGrid(curve.c[i][0]);
                const GridPoint c2 = toGrid(curve.c[i][1]);
                const GridPoint end = toGrid(curve.c[i][2]);
                first(c1.x - base.x);
                p = writeNext(p, c1.y - base.y);
                p = writeNext(p, c2.x - base.x);
                p = writeNext(p, c2.y - base.y);
                p = writeNext(p, end.x - base.x);
                p = writeNext(p, end.y - base.y);
                // The rounded point is the base of the next segment, as it is for a reader of the
                // text. From 10.0 to 12.5 the step is 125 - 100 = 25, written "2.5".
                at = end;
            } else {
                // The second line is relative to the corner.
                const GridPoint corner = toGrid(curve.c[i][1]);
                const GridPoint end = toGrid(curve.c[i][2]);
                const GridPoint second = absolute ? GridPoint() : corner;
                first(corner.x - base.x);
                p = writeNext(p, corner.y - base.y);
                p = writeNext(p, end.x - second.x);
                p = writeNext(p, end.y - second.y);
                at = end;
            }
            out.append(buffer, p);
        }
    }
}

cv::Point toPixel(const potrace_dpoint_t& p)
{
    return cv::Point(int(std::lround(p.x)), int(std::lround(p.y)));
}

cv::Point bezierAt(const cv::Point& p0, const cv::Point& p1, const cv::Point& p2,
                   const cv::Point& p3, double t)
{
    // The weights add up to 1; t = 0 gives p0 and t = 1 gives p3, which flattenBezier relies on to
    // end on the last point.
    const double s = 1.0 - t;
    const double a = s * s * s;
    const double b = 3.0 * s * s * t;
    const double c = 3.0 * s * t * t;
    const double d = t * t * t;
    return cv::Point(int(std::lround(a * p0.x + b * p1.x + c * p2.x + d * p3.x)),
                     int(std::lround(a * p0.y + b * p1.y + c * p2.y + d * p3.y)));
}

double distance(const cv::Point& a, const cv::Point& b)
{
    const double dx = double(b.x) - double(a.x);
    const double dy = double(b.y) - double(a.y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

potrace_bitmap_s* createTraceBitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // Words per line, rounded up: with 64-bit words a width of 65 gives (65 + 63) / 64 = 2.
    const int dy = (width + kWordBits - 1) / kWordBits;
    auto* bitmap = static_cast<potrace_bitmap_t*>(std::malloc(sizeof(potrace_bitmap_t)));
    if (!bitmap)
        return nullptr;
    bitmap->w = width;
    bitmap->h = height;
    bitmap->dy = dy;
    bitmap->map = static_cast<potrace_word*>(
        std::calloc(size_t(dy) * size_t(height), sizeof(potrace_word)));
    if (!bitmap->map) {
        std::free(bitmap);
        return nullptr;
    }
    return bitmap;
}

void destroyTraceBitmap(potrace_bitmap_s* bitmap)
{
    if (!bitmap)
        return;
    // The words go first, since their address is kept in the struct. free matches the malloc and
    // calloc of createTraceBitmap.
    std::free(bitmap->map);
    std::free(bitmap);
}

void setTraceBitmapLine(potrace_bitmap_s* bitmap, int y, const unsigned char* flags)
{
    potrace_word* line = bitmap->map + (long long)y * bitmap->dy;
    const int width = bitmap->w;
    int x0 = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // Eight 0/1 bytes at a time: the product gathers byte i into bit 7 - i
    // of its top byte (each byte of the factor is 1 << j, so no sums carry).
    for (; x0 + kWordBits <= width; x0 += kWordBits) {
        potrace_word word = 0;
        for (int i = 0; i < kWordBits; i += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, flags + x0 + i, 8);
            // With just flags[0] set, eight is 1, the product is the factor itself and its top
            // byte is 0x80: the first pixel becomes the highest bit.
            const std::uint64_t bits = (eight * 0x8040201008040201ull) >> 56;
            word |= potrace_word(bits) << (kWordBits - 8 - i);
        }
        line[x0 / kWordBits] = word;
    }
#endif
    // Most significant bit first; bits past the width stay clear.
    for (; x0 < width; x0 += kWordBits) {
        // A width of 70 with 64-bit words leaves 6 pixels for the top 6 bits of the second word.
        // Without the loop above, this one packs the entire line.
        const int n = std::min(kWordBits, width - x0);
        potrace_word word = 0;
        for (int i = 0; i < n; ++i)
            word |= potrace_word(flags[x0 + i] != 0) << (kWordBits - 1 - i);
        line[x0 / kWordBits] = word;
    }
}

std::string PotraceTracer::traceToSvgPath(const potrace_bitmap_s* bitmap,
                                          const std::string& fillColor, int turdSize,
                                          int alphaMaxTenths)
{
    Trace trace;
    if (!runTrace(trace, bitmap, turdSize, alphaMaxTenths))
        return std::string();

    std::string out;
    const potrace_path_t* path = trace.state->plist;
    if (path) {
        // Holes are outlines of their own within the one path element, and the even-odd rule cuts
        // them out.
        out += "<path d=\"";
        writePathData(out, path);
        out += "\" stroke=\"none\" fill=\"";
        out += fillColor;
        out += "\"  fill-rule=\"evenodd\"/>\n";
    } else {
        // Finding nothing to trace is not a failure: a fully transparent rectangle of the bitmap's
        // size is returned, so an empty string still means an error.
        const std::string w = std::to_string(bitmap->w);
        const std::string h = std::to_string(bitmap->h);
        out += "<path d=\"M 0 0L " + w + " 0L " + w + " " + h + "L 0 " + h + "L 0 0";
        out += "\" stroke=\"none\" fill=\"#00000000\"  fill-rule=\"evenodd\"/>\n";
    }
    return out;
}

std::vector<std::vector<cv::Point>> PotraceTracer::traceToPolylines(const potrace_bitmap_s* bitmap,
                                                                   int turdSize,
                                                                   int alphaMaxTenths)
{
    Trace trace;
    std::vector<std::vector<cv::Point>> result;
    if (!runTrace(trace, bitmap, turdSize, alphaMaxTenths))
        return result;

    for (const potrace_path_t* path = trace.state->plist; path; path = path->next) {
        const potrace_curve_t& curve = path->curve;
        if (curve.n <= 0)
            continue;
        std::vector<cv::Point> points;
        points.push_back(toPixel(curve.c[curve.n - 1][2]));
        for (int i = 0; i < curve.n; ++i) {
            const cv::Point last = points.back();
            if (curve.tag[i] == POTRACE_CURVETO) {
                const std::vector<cv::Point> flat =
                    flattenBezier(last, toPixel(curve.c[i][0]), toPixel(curve.c[i][1]),
                                  toPixel(curve.c[i][2]), 5.0);
                // flattenBezier returns its start point first, and that point is already in the
                // list.
                points.insert(points.end(), flat.begin() + 1, flat.end());
            } else {
                const cv::Point corner = toPixel(curve.c[i][1]);
                const cv::Point end = toPixel(curve.c[i][2]);
                if (corner != last)
                    points.push_back(corner);
                if (end != corner && end != last)
                    points.push_back(end);
            }
        }
        // Repeats the first point to close the ring. An outline that shrank to one pixel stays a
        // single point.
        if (points.front() != points.back())
            points.push_back(points.front());
        result.push_back(std::move(points));
    }
    return result;
}

std::string PotraceTracer::traceToSvgPath(int width, int height, std::vector<int> bits,
                                          std::string fillColor, int turdSize,
                                          int alphaMaxTenths)
{
    // Cleared before packing, so that runTrace can tell a size mismatch, which leaves errno at 0,
    // from a failed allocation.
    errno = 0;
    const TraceBitmap bitmap = packBits(width, height, bits);
    return traceToSvgPath(bitmap.get(), fillColor, turdSize, alphaMaxTenths);
}

std::vector<std::vector<cv::Point>> PotraceTracer::traceToPolylines(int width, int height,
                                                                   std::vector<int> bits,
                                                                   int turdSize,
                                                                   int alphaMaxTenths)
{
    errno = 0;
    const TraceBitmap bitmap = packBits(width, height, bits);
    return traceToPolylines(bitmap.get(), turdSize, alphaMaxTenths);
}

std::vector<cv::Point> flattenBezier(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3,
                                     double tolerance)
{
    std::vector<cv::Point> points{p0};

    double length = 0.0;
    cv::Point previous = p0;
    for (int i = 1; i <= 20; ++i) {
        const cv::Point p = bezierAt(p0, p1, p2, p3, i / 20.0);
        length += distance(previous, p);
        previous = p;
    }
    // A tolerance that is no positive number would give no bound at all.
    const double steps = tolerance > 0.0 ? std::floor(length / tolerance) : 50.0;
    // Limited before the conversion, as a tiny tolerance can make the quotient too large for an
    // int. A length of 100 at tolerance 5 gives 20 steps; 1000 would give 200 and is held to 50.
    const int count = int(std::min(50.0, std::max(2.0, steps)));
    for (int i = 1; i <= count; ++i) {
        const cv::Point p = bezierAt(p0, p1, p2, p3, double(i) / count);
        // Points are whole pixels, so different ones lie at least 1 apart and the test drops only
        // repeats. The list therefore still ends on p3.
        if (distance(points.back(), p) > 0.5)
            points.push_back(p);
    }

    bool inserted = true;
    for (int round = 0; round < 3 && inserted; ++round) {
        inserted = false;
        std::vector<cv::Point> refined;
        refined.reserve(points.size() * 2);
        refined.push_back(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            const cv::Point& a = points[i - 1];
            const cv::Point& b = points[i];
            if (distance(a, b) > tolerance) {
                // The midpoint lies on the chord, not on the curve, so it closes gaps without
                // adding precision. Gaps of 20 at tolerance 5 become 10, then 5, and the third
                // round inserts nothing.
                refined.emplace_back((a.x + b.x) / 2, (a.y + b.y) / 2);
                inserted = true;
            }
            refined.push_back(b);
        }
        points.swap(refined);
    }
    return points;
}
