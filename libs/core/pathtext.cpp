#include "pathtext.h"

#include "curvegeometry.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cerrno>
#include <limits>
#include <locale.h>
#include <stdexcept>

namespace cnc {

namespace {

// The C locale, so a program that adopted the user's locale still reads "1.5".
locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}

std::vector<std::string> splitString(const std::string& text, char delim)
{
    std::vector<std::string> pieces;
    pieces.reserve(size_t(std::count(text.begin(), text.end(), delim)) + 1);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(delim, start);
        if (end == std::string::npos) {
            pieces.emplace_back(text, start);
            break;
        }
        pieces.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return pieces;
}

float readNumber(const std::string& token)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    const locale_t loc = cLocale();
    const float value = loc ? strtof_l(begin, &end, loc) : std::strtof(begin, &end);
    const int err = errno;
    errno = savedErrno;
    if (end == begin)
        throw std::invalid_argument("invalid stof argument");
    if (err == ERANGE)
        throw std::out_of_range("stof argument out of range");
    if (!std::isfinite(value))
        throw std::invalid_argument("invalid stof argument");
    if (std::fabs(value) > kMaxCoordinate)
        throw std::out_of_range("coordinate out of range");
    return value;
}

void readPair(const std::string& operands, float& x, float& y)
{
    const std::vector<std::string> values = splitString(operands, ',');
    if (values.size() < 2)
        throw std::invalid_argument("point needs two coordinates");
    x = readNumber(values[0]);
    y = readNumber(values[1]);
}

std::vector<std::pair<float, float>> readPairs(const std::string& operands, size_t count)
{
    const std::vector<std::string> groups = splitString(operands, ' ');
    if (groups.size() < count)
        throw std::invalid_argument("curve needs more points");
    std::vector<std::pair<float, float>> pairs(count);
    for (size_t i = 0; i < count; ++i)
        readPair(groups[i], pairs[i].first, pairs[i].second);
    return pairs;
}

int32_t truncToInt(double value)
{
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0)
        throw std::out_of_range("coordinate out of range");
    return static_cast<int32_t>(value);
}

CNCPath parsePathText(const std::string& text, int mediaWidth)
{
    CNCPath path;
    CNCPoint current;
    auto toPoint = [mediaWidth](float x, float y) {
        return CNCPoint{truncToInt(static_cast<double>(mediaWidth) - truncToInt(x)), truncToInt(y)};
    };
    const std::vector<std::string> commands = splitString(text, ';');
    path.elements.reserve(commands.size());
    for (const std::string& command : commands) {
        if (command.empty())
            continue;
        const char letter = command[0];
        const std::string operands = command.substr(1);
        if (letter == 'M') {
            float x, y;
            readPair(operands, x, y);
            current = toPoint(x, y);
            path.elements.push_back({0, {current}});
        } else if (letter == 'L') {
            float x, y;
            readPair(operands, x, y);
            const CNCPoint point = toPoint(x, y);
            if (distanceTo(current, point) <= 1.0f)
                continue;
            path.elements.push_back({1, {point}});
            current = point;
        } else if (letter == 'Q') {
            const auto pairs = readPairs(operands, 2);
            const CNCPoint control = toPoint(pairs[0].first, pairs[0].second);
            const CNCPoint end = toPoint(pairs[1].first, pairs[1].second);
            path.elements.push_back({2, {current, control, end}});
            current = end;
        } else if (letter == 'C') {
            const auto pairs = readPairs(operands, 3);
            const CNCPoint c1 = toPoint(pairs[0].first, pairs[0].second);
            const CNCPoint c2 = toPoint(pairs[1].first, pairs[1].second);
            const CNCPoint end = toPoint(pairs[2].first, pairs[2].second);
            path.elements.push_back({3, {current, c1, c2, end}});
            current = end;
        }
    }
    return path;
}

void boundsOf(const std::vector<CNCPoint>& points, int32_t bounds[4])
{
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = std::numeric_limits<int32_t>::max();
    int32_t maxX = 0;
    int32_t maxY = 0;
    for (const CNCPoint& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    bounds[0] = minX;
    bounds[1] = minY;
    // With no points the minima stay at the int32 maximum; keep the sizes sane.
    bounds[2] = points.empty() ? 0 : maxX - minX;
    bounds[3] = points.empty() ? 0 : maxY - minY;
}

PathMeasure measurePath(const CNCPath& path, PointBudget* budget)
{
    PathMeasure measure;
    for (const CNCPathElement& element : path.elements) {
        const std::vector<CNCPoint>& pts = element.points;
        if (pts.empty())
            continue;
        if ((element.type == 2 && pts.size() >= 3) || (element.type == 3 && pts.size() >= 4)) {
            const std::vector<CNCPoint> flat = element.type == 2
                ? flattenQuadratic(pts[0], pts[1], pts[2])
                : flattenCubic(pts[0], pts[1], pts[2], pts[3]);
            if (budget)
                budget->take(flat.size());
            measure.samples.insert(measure.samples.end(), flat.begin(), flat.end());
        } else {
            if (budget)
                budget->take(pts.size());
            measure.samples.insert(measure.samples.end(), pts.begin(), pts.end());
        }
    }
    boundsOf(measure.samples, measure.bounds);
    return measure;
}

}
