#include "svgpathdata.h"

#include "svgscan.h"
#include "svgutil.h"
#include <QByteArray>
#include <charconv>
#include <cmath>
#include <initializer_list>

using SvgScan::isAsciiLetter;
using SvgScan::isDigit;

namespace {

bool startsNumber(wchar_t ch)
{
    return isDigit(ch) || ch == L'.' || ch == L'-' || ch == L'+';
}

// Skips separators: everything up to the end, a digit, a letter, ".", "-" or
// "+"; a numeric character reference counts as one separator.
const wchar_t* skipSeparators(const wchar_t* p, const wchar_t* end)
{
    while (p < end && !isAsciiLetter(*p) && !startsNumber(*p)) {
        const wchar_t* q = SvgScan::skipCharRef(p, end);
        p = q != p ? q : p + 1;
    }
    return p;
}

// The end of the number starting at p: digits, one ".", "e"/"E", a sign first
// or directly after "e"/"E".
const wchar_t* numberEnd(const wchar_t* p, const wchar_t* end)
{
    if (p < end && (*p == L'-' || *p == L'+'))
        ++p;
    bool dot = false;
    while (p < end) {
        const wchar_t ch = *p;
        if (isDigit(ch)) {
            ++p;
        } else if (ch == L'.' && !dot) {
            dot = true;
            ++p;
        } else if (ch == L'e' || ch == L'E') {
            ++p;
            if (p < end && (*p == L'-' || *p == L'+'))
                ++p;
        } else {
            break;
        }
    }
    return p;
}

// Builds segments for one command and keeps the current point.
class SegmentBuilder
{
public:
    SegmentBuilder(PathSegList& out, CubicPointOrder order) : m_out(out), m_order(order) {}

    void apply(wchar_t command, std::vector<float>& n)
    {
        const bool rel = command >= L'a';
        switch (command) {
        case L'M':
        case L'm': {
            if (n.empty())
                n.assign(2, 0.0f);   // a moveto is made even without numbers
            pad(n, 2);
            const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
            moveto(add(n[0], ox), add(n[1], oy));
            for (size_t i = 2; i < n.size(); i += 2) {
                const float rx = rel ? m_x : 0, ry = rel ? m_y : 0;
                lineto(add(n[i], rx), add(n[i + 1], ry));
            }
            break;
        }
        case L'L':
        case L'l':
            pad(n, 2);
            for (size_t i = 0; i < n.size(); i += 2) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                lineto(add(n[i], ox), add(n[i + 1], oy));
            }
            break;
        case L'H':
        case L'h':
            for (size_t i = 0; i < n.size(); ++i)
                lineto(add(n[i], (rel ? m_x : 0)), m_y);
            break;
        case L'V':
        case L'v':
            for (size_t i = 0; i < n.size(); ++i)
                lineto(m_x, add(n[i], (rel ? m_y : 0)));
            break;
        case L'C':
        case L'c':
            pad(n, 6);
            for (size_t i = 0; i < n.size(); i += 6) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto seg = std::make_unique<CSVGPathSegCurvetoCubic>();
                const size_t c1 = m_order == CubicPointOrder::EndPointFirst ? i + 2 : i;
                const size_t c2 = c1 + 2;
                const size_t e = m_order == CubicPointOrder::EndPointFirst ? i : i + 4;
                seg->c1x = add(n[c1], ox);
                seg->c1y = add(n[c1 + 1], oy);
                seg->c2x = add(n[c2], ox);
                seg->c2y = add(n[c2 + 1], oy);
                finish(std::move(seg), add(n[e], ox), add(n[e + 1], oy));
            }
            break;
        case L'S':
        case L's':
            pad(n, 4);
            for (size_t i = 0; i < n.size(); i += 4) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto seg = std::make_unique<CSVGPathSegCurvetoCubicSmooth>();
                seg->c2x = add(n[i], ox);
                seg->c2y = add(n[i + 1], oy);
                finish(std::move(seg), add(n[i + 2], ox), add(n[i + 3], oy));
            }
            break;
        case L'Q':
        case L'q':
            pad(n, 4);
            for (size_t i = 0; i < n.size(); i += 4) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto seg = std::make_unique<CSVGPathSegCurvetoQuadratic>();
                seg->c1x = add(n[i], ox);
                seg->c1y = add(n[i + 1], oy);
                finish(std::move(seg), add(n[i + 2], ox), add(n[i + 3], oy));
            }
            break;
        case L'T':
        case L't':
            pad(n, 2);
            for (size_t i = 0; i < n.size(); i += 2) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                finish(std::make_unique<CSVGPathSegCurvetoQuadraticSmooth>(), add(n[i], ox), add(n[i + 1], oy));
            }
            break;
        case L'A':
        case L'a':
            // Six numbers: the sweep flag is left out and reads as 0.
            if (n.size() == 6)
                n.insert(n.begin() + 4, 0.0f);
            pad(n, 7);
            for (size_t i = 0; i < n.size(); i += 7) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto seg = std::make_unique<CSVGPathSegArc>();
                seg->r1 = n[i];
                seg->r2 = n[i + 1];
                seg->angle = n[i + 2];
                seg->largeArc = std::fabs(n[i + 3]) >= 1.0f ? 1 : 0;   // truncated toward zero != 0
                seg->sweep = std::fabs(n[i + 4]) >= 1.0f ? 1 : 0;
                finish(std::move(seg), add(n[i + 5], ox), add(n[i + 6], oy));
            }
            break;
        case L'Z':
        case L'z':
            m_out.push_back(std::make_unique<CSVGPathSegClosePath>());
            m_x = m_startX;
            m_y = m_startY;
            break;
        default:
            break;   // not a path command: its numbers are dropped
        }
    }

private:
    // A relative coordinate; sums saturate at the float range.
    static float add(float v, float offset) { return SvgScan::saturate(double(v) + offset); }

    // Completes a last, incomplete group with zeros.
    static void pad(std::vector<float>& n, size_t group)
    {
        const size_t rest = n.size() % group;
        if (rest)
            n.resize(n.size() + group - rest, 0.0f);
    }

    void moveto(float x, float y)
    {
        finish(std::make_unique<CSVGPathSegMoveto>(), x, y);
        m_startX = x;
        m_startY = y;
    }

    void lineto(float x, float y) { finish(std::make_unique<CSVGPathSegLineto>(), x, y); }

    void finish(std::unique_ptr<CSVGPathSeg> seg, float x, float y)
    {
        seg->x = x;
        seg->y = y;
        m_x = x;
        m_y = y;
        m_out.push_back(std::move(seg));
    }

    PathSegList& m_out;
    CubicPointOrder m_order;
    float m_x = 0, m_y = 0;             // current point
    float m_startX = 0, m_startY = 0;   // subpath start
};

} // namespace

PathSegList ParsePathData(const std::wstring& text, CubicPointOrder order)
{
    PathSegList out;
    SegmentBuilder builder(out, order);
    std::vector<float> numbers;
    numbers.reserve(56);
    const wchar_t* p = text.data();
    const wchar_t* const end = p + text.size();
    while (true) {
        while (p < end && !isAsciiLetter(*p)) {
            const wchar_t* q = SvgScan::skipCharRef(p, end);
            p = q != p ? q : p + 1;
        }
        if (p >= end)
            break;
        const wchar_t command = *p++;
        numbers.clear();
        while (p < end && !isAsciiLetter(*p)) {
            p = skipSeparators(p, end);
            const wchar_t* stop = numberEnd(p, end);
            numbers.push_back(g_svgUtil.StrToNumber(p, stop));   // an empty run reads 0
            p = skipSeparators(stop, end);
        }
        builder.apply(command, numbers);
    }
    return out;
}

namespace {

// A coordinate as its two-decimal text reads back: the text holds
// round(|v| * 100) as digits, which the number reader takes as an exact
// integer and divides by 100 in float. False past the range where the text
// is written that way.
bool readBackHundredths(double coordinate, float& out)
{
    const float v = float(coordinate);
    if (!std::isfinite(v) || std::fabs(double(v)) >= 1e13)
        return false;
    const long long n = std::llrint(std::fabs(double(v)) * 100.0);
    // Zero keeps no sign, as the reader gives it.
    if (n == 0) {
        out = 0.0f;
        return true;
    }
    const double mantissa = std::signbit(v) ? -double(n) : double(n);
    out = float(mantissa) / 100.0f;
    return std::isfinite(out);
}

} // namespace

bool PainterPathToSegments(const QPainterPath& path, PathSegList& out)
{
    out.clear();
    const int count = path.elementCount();
    out.reserve(size_t(count));
    float v[6];
    const auto read = [&v](std::initializer_list<QPointF> points) {
        int k = 0;
        for (const QPointF& p : points) {
            if (!readBackHundredths(p.x(), v[k++]) || !readBackHundredths(p.y(), v[k++]))
                return false;
        }
        return true;
    };
    // The same walk as the text writer: a curve needs its two data elements.
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo() || el.isLineTo()) {
            if (!read({QPointF(el.x, el.y)})) {
                out.clear();
                return false;
            }
            std::unique_ptr<CSVGPathSeg> seg;
            if (el.isMoveTo())
                seg = std::make_unique<CSVGPathSegMoveto>();
            else
                seg = std::make_unique<CSVGPathSegLineto>();
            seg->x = v[0];
            seg->y = v[1];
            out.push_back(std::move(seg));
        } else if (el.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            if (!read({QPointF(el.x, el.y), QPointF(c2.x, c2.y), QPointF(to.x, to.y)})) {
                out.clear();
                return false;
            }
            auto seg = std::make_unique<CSVGPathSegCurvetoCubic>();
            seg->c1x = v[0];
            seg->c1y = v[1];
            seg->c2x = v[2];
            seg->c2y = v[3];
            seg->x = v[4];
            seg->y = v[5];
            out.push_back(std::move(seg));
            i += 2;
        }
    }
    return true;
}

namespace {

// True when v may lie exactly half way between two six-digit roundings. Qt
// rounds such ties up, the C library to even; those few values take Qt's
// own writer so the text stays Qt's argument form.
bool maybeSixDigitTie(double v)
{
    v = std::fabs(v);
    if (!(v > 0) || !std::isfinite(v))
        return false;
    int binaryExponent = 0;
    std::frexp(v, &binaryExponent);
    const int decimalExponent = int(std::floor((binaryExponent - 1) * 0.30102999566398120));
    static const std::vector<double> powers = [] {
        std::vector<double> table(601);
        for (int k = -300; k <= 300; ++k)
            table[size_t(k + 300)] = std::pow(10.0, k);
        return table;
    }();
    // Denormals need 10^329 and more: scale in steps that stay finite.
    int k = 5 - decimalExponent;
    double scaled = v;
    while (k > 300) {
        scaled *= 1e300;
        k -= 300;
    }
    while (k < -300) {
        scaled *= 1e-300;
        k += 300;
    }
    scaled *= powers[size_t(k + 300)];
    if (!(scaled > 0) || !std::isfinite(scaled))
        return false;
    while (scaled >= 1e6)
        scaled /= 10;
    while (scaled < 1e5)
        scaled *= 10;
    const double fraction = scaled - std::floor(scaled);
    return std::fabs(fraction - 0.5) < 1e-6;
}

} // namespace

std::string PathToCommandString(QPainterPath path)
{
    std::string out;
    bool open = false;
    const int count = path.elementCount();
    out.reserve(size_t(count) * 16);
    // Six significant digits, no trailing zeros, "1e+06" form for large and
    // tiny values: what QString::arg(double) writes, without its allocations.
    const auto num = [&out](double v) {
        if (v == 0)
            v = 0;   // Qt writes negative zero as "0"
        if (maybeSixDigitTie(v)) {
            out += QByteArray::number(v, 'g', 6).toStdString();
            return;
        }
        char buf[32];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
    };
    const auto point = [&](char letter, const QPainterPath::Element& e) {
        out += letter;
        num(e.x);
        out += ',';
        num(e.y);
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo()) {
            if (open)
                out += "Z;";
            point('M', el);
            out += ';';
            open = true;
        } else if (el.isLineTo()) {
            point('L', el);
            out += ';';
        } else if (el.isCurveTo() && i + 2 < count) {
            point('C', el);
            point(' ', path.elementAt(i + 1));
            point(' ', path.elementAt(i + 2));
            out += ';';
            i += 2;
        }
    }
    if (open)
        out += "Z;";
    return out;
}
