#include "subpathreader.h"

#include "curvegeometry.h"
#include "pathtext.h"

namespace cnc {

std::vector<CNCPathElement> parsePathElements(const std::string& text)
{
    std::vector<CNCPathElement> elements;
    CNCPoint current;
    auto toPoint = [](float x, float y) { return CNCPoint{truncToInt(x), truncToInt(y)}; };
    for (const std::string& token : splitString(text, ';')) {
        if (token.empty())
            continue;
        const char command = token[0];
        const std::string rest = token.substr(1);
        if (command == 'M') {
            float x, y;
            readPair(rest, x, y);
            current = toPoint(x, y);
            elements.push_back({0, {current}});
        } else if (command == 'L') {
            float x, y;
            readPair(rest, x, y);
            const CNCPoint point = toPoint(x, y);
            if (distanceTo(point, current) <= 1.0f)
                continue;
            elements.push_back({1, {point}});
            current = point;
        } else if (command == 'Q') {
            const auto pairs = readPairs(rest, 2);
            const CNCPoint control = toPoint(pairs[0].first, pairs[0].second);
            const CNCPoint end = toPoint(pairs[1].first, pairs[1].second);
            elements.push_back({2, {current, control, end}});
            current = end;
        } else if (command == 'C') {
            const auto pairs = readPairs(rest, 3);
            const CNCPoint c1 = toPoint(pairs[0].first, pairs[0].second);
            const CNCPoint c2 = toPoint(pairs[1].first, pairs[1].second);
            const CNCPoint end = toPoint(pairs[2].first, pairs[2].second);
            elements.push_back({3, {current, c1, c2, end}});
            current = end;
        }
    }
    return elements;
}

void flattenSubPath(CNCPath& record, PointBudget* budget)
{
    PathMeasure measure = measurePath(record, budget);
    record.samples = std::move(measure.samples);
    std::copy(measure.bounds, measure.bounds + 4, record.bounds);
}

std::vector<CNCPath> readSubPaths(const std::string& text)
{
    std::vector<CNCPath> records;
    const std::vector<std::string> pieces = splitString(text, 'M');
    records.reserve(pieces.size());
    PointBudget budget;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty())
            continue;
        CNCPath record;
        record.elements = parsePathElements("M" + pieces[i]);
        if (record.elements.size() < 2)
            continue;
        record.startPoint = record.elements.front().points.front();
        record.endPoint = record.elements.back().points.back();
        record.index = static_cast<int32_t>(i);
        flattenSubPath(record, &budget);
        records.push_back(std::move(record));
    }
    return records;
}

}
