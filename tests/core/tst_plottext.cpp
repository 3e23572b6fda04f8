/*
 * Checks the path from outline text to plotter commands: parsing, flattening of curves, thinning,
 * perspective correction, drag-blade compensation, nesting, ordering and the written string. Tests
 * either call single steps in namespace cnc or go through CNCTool and PLTTools, where the steps
 * run together. Qt Test fills a table from a function ending in _data and then runs the function
 * of the same name once per row. The namespace reference holds a slow pairwise version of nesting
 * and ordering, and the indexed version must give the same trees for generated outlines. Generated
 * outlines come from seeded number sequences, so the calls that draw numbers must keep their order
 * for a row to keep its content.
 */
#include "testmain.h"

#include "bladepath.h"
#include "cnctool.h"
#include "curvegeometry.h"
#include "cutorder.h"
#include "dragblade.h"
#include "pathtext.h"
#include "perspective.h"
#include "plttools.h"
#include "subpathreader.h"
#include <functional>
#include <stdexcept>

using Points = std::vector<CNCPoint>;
// QFETCH and addColumn carry their values in a QVariant, which accepts a type of this project or
// of the standard library only once it is declared as a metatype.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(CNCPoint)
Q_DECLARE_METATYPE(std::string)

namespace {

// Turns points into one string such as "(10,20) (30,20)", so that a failed comparison prints both
// whole polylines. An empty list gives an empty string.
QString pointsText(const Points& points)
{
    QStringList parts;
    for (const CNCPoint& p : points)
        parts << QStringLiteral("(%1,%2)").arg(p.x).arg(p.y);
    return parts.join(' ');
}

// Forwards to getPLTString with defaults for what most rows leave alone: one pass, no ordering,
// blade offset 20 and both radius scales 0.6. Device and tool arrive as plain ints and are cast,
// which lets a row pass a number such as 9 for an unknown device.
std::string plt(std::string text, int device, int tool, int passes = 1, bool optimise = false,
                bool outerOnly = false, int bladeOffset = 20, float cornerScale = 0.6f, float endScale = 0.6f,
                Points source = {}, Points target = {})
{
    return CNCTool::getPLTString(text, static_cast<CNCDeviceType>(device), static_cast<CNCToolType>(tool),
                                 bladeOffset, passes, outerOnly, cornerScale, endScale, source, target, optimise);
}

// Builds a path from a move to (x, y) and one line to the right, with bounds set by hand. The
// samples stay empty, so such a path has a box for the ordering but no outline for a containment
// test.
CNCPath record(int index, int x, int y, int w = 100, int h = 100)
{
    CNCPath path;
    path.index = index;
    path.elements.push_back({0, {{x, y}}});
    path.elements.push_back({1, {{x + w, y}}});
    // The order is left, top, width, height; the area sort and the band search below read the
    // fields by these positions.
    path.bounds[0] = x;
    path.bounds[1] = y;
    path.bounds[2] = w;
    path.bounds[3] = h;
    return path;
}

QList<int> indices(const std::vector<CNCPath>& paths)
{
    QList<int> out;
    for (const CNCPath& p : paths)
        out << p.index;
    return out;
}

// Square outline text from (x0,y0) to (x1,y1), counter-clockwise in the text.
std::string square(int x0, int y0, int x1, int y1)
{
    // The fifth command repeats the first corner, which makes the outline closed. square(0, 0, 10,
    // 10) gives M0,0;L10,0;L10,10;L0,10;L0,0; with a separator after the last command, so results
    // can be joined by simple addition.
    return "M" + std::to_string(x0) + "," + std::to_string(y0) + ";L" + std::to_string(x1) + ","
        + std::to_string(y0) + ";L" + std::to_string(x1) + "," + std::to_string(y1) + ";L"
        + std::to_string(x0) + "," + std::to_string(y1) + ";L" + std::to_string(x0) + "," + std::to_string(y0)
        + ";";
}

}


// The ordering written the plain way (every pair, every scan), to check
// that the indexed version picks exactly the same order.
namespace reference {

// Every edge against every edge, then every point: containment as written.
// A point inside lies within [min, max) of the outer points on both axes,
// so an inner outline reaching outside that box is ruled out first.
bool contains(const std::vector<CNCPoint>& outer, const std::vector<CNCPoint>& inner)
{
    // For an empty list minmax_element returns the end iterator, which must not be dereferenced,
    // so the box test is skipped then.
    if (!outer.empty() && !inner.empty()) {
        auto [ox0, ox1] = std::minmax_element(outer.begin(), outer.end(), [](auto a, auto b) { return a.x < b.x; });
        auto [oy0, oy1] = std::minmax_element(outer.begin(), outer.end(), [](auto a, auto b) { return a.y < b.y; });
        for (const CNCPoint& p : inner) {
            // The lower edges belong to the box and the upper ones do not. With an outer box of 0
            // to 1000, a point at x 0 goes on to the full test while a point at x 1000 settles the
            // answer here.
            if (p.x < ox0->x || p.x >= ox1->x || p.y < oy0->y || p.y >= oy1->y)
                return false;
        }
    }
    // Testing the points alone is not enough: in a U-shaped outline both ends of an inner edge can
    // lie inside while the edge itself crosses the gap.
    if (cnc::polygonsIntersect(outer, inner))
        return false;
    for (const CNCPoint& p : inner) {
        if (!cnc::pointInPolygon(p, outer))
            return false;
    }
    return true;
}

// Result of one search: where the chosen path sits in the list, and the window it was found in.
// The window may have moved down during the search, and the caller goes on from there.
struct Picked
{
    size_t position;
    cnc::Window window;
};

// Declared ahead because pick and order call each other: picking a path also orders its children.
std::vector<CNCPath> order(std::vector<CNCPath> paths, cnc::Window window, int32_t refX, bool follow, int32_t bottom);

// Scans the whole list for corners inside the window and takes the one closest to refX. If the
// window holds none, it moves down by its full height and the scan starts again.
Picked pick(std::vector<CNCPath>& paths, cnc::Window window, int32_t refX, int32_t bottom)
{
    for (;;) {
        // A negative value means nothing found yet; it also lets the first hit in the window win
        // whatever its distance.
        long best = -1;
        int64_t bestDistance = 0;
        for (size_t i = 0; i < paths.size(); ++i) {
            const int64_t x = paths[i].bounds[0];
            const int64_t y = paths[i].bounds[1];
            // Both edges of the window count as inside, so a band from 0 to 200 holds a corner at
            // y 200. The sums are made in 64 bits, since position plus size could pass the 32-bit
            // range.
            if (x < window.x || x > int64_t(window.x) + window.width || y < window.y
                || y > int64_t(window.y) + window.height)
                continue;
            // Distance is measured along x only; the height inside the band plays no part. The
            // strict comparison below keeps the earlier path of the list on a tie, and the indexed
            // version has to break ties the same way.
            const int64_t d = std::llabs(x - refX);
            if (best < 0 || d < bestDistance) {
                best = long(i);
                bestDistance = d;
            }
        }
        if (best >= 0) {
            CNCPath& chosen = paths[size_t(best)];
            // Children are ordered when their parent is picked, starting from the parent's window
            // and from the left edge of their common box. The window is passed by value, so moving
            // it down for the children leaves it in place for the parent's neighbours.
            if (!chosen.children.empty()) {
                const cnc::Window box = cnc::unionBounds(chosen.children);
                chosen.children = order(chosen.children, window, box.x, true, box.y + box.height);
            }
            return {size_t(best), window};
        }
        // A corner outside the window's x range, or above its top, would never be met by moving
        // down. Stopping the program here turns an endless loop into a visible failure.
        if (window.y > bottom)
            qFatal("reference ordering ran past the bottom");
        window.y += window.height;
    }
}

// Empties the list pick by pick. The window is carried from one pick to the next, so the search
// goes down and never back up within one call.
std::vector<CNCPath> order(std::vector<CNCPath> paths, cnc::Window window, int32_t refX, bool follow, int32_t bottom)
{
    std::vector<CNCPath> out;
    while (!paths.empty()) {
        const Picked p = pick(paths, window, refX, bottom);
        window = p.window;
        // With follow set, the next distance is measured from the path just picked; without it,
        // from the refX given at the start. The top level uses the fixed reference and the
        // children the moving one.
        if (follow)
            refX = paths[p.position].bounds[0];
        out.push_back(paths[p.position]);
        // The position is an index into the list as it was during the pick, so the corner and the
        // record are read before the erase shifts the later entries.
        paths.erase(paths.begin() + long(p.position));
    }
    return out;
}

// Copies path i and hangs below it, recursively, every path that names it as parent. The recursion
// ends because a parent comes later in the list than its child. Children stay in list order,
// smaller area first, which decides ties when they are ordered.
CNCPath attach(const std::vector<CNCPath>& work, const std::vector<long>& parent, size_t i)
{
    CNCPath path = work[i];
    for (size_t k = 0; k < work.size(); ++k) {
        if (parent[k] == long(i))
            path.children.push_back(attach(work, parent, k));
    }
    return path;
}

// Sorts by box area, gives each outline its smallest container as parent, builds trees, orders
// them with three band heights and keeps the order with the shortest travel.
std::vector<CNCPath> sortPaths(std::vector<CNCPath> work, bool outerOnly)
{
    // With one path there is nothing to nest or order, and the record goes back unchanged.
    if (work.size() <= 1)
        return work;
    // The sort is stable so that outlines of equal area stay in text order, which later decides
    // ties. The product needs 64 bits: a box of 1,000,000 by 1,000,000 has an area of 10^12.
    std::stable_sort(work.begin(), work.end(), [](const CNCPath& a, const CNCPath& b) {
        return int64_t(a.bounds[2]) * a.bounds[3] < int64_t(b.bounds[2]) * b.bounds[3];
    });
    std::vector<long> parent(work.size(), -1);
    // After the sort, larger boxes lie behind i, so the first container found is the tightest one.
    // For squares of side 200, 600 and 1000 inside each other, the smallest gets the middle one as
    // parent, and the break keeps the largest from replacing it.
    for (size_t i = 0; i < work.size(); ++i) {
        for (size_t j = i + 1; j < work.size(); ++j) {
            if (contains(work[j].samples, work[i].samples)) {
                parent[i] = long(j);
                break;
            }
        }
    }
    std::vector<CNCPath> trees;
    for (size_t i = 0; i < work.size(); ++i) {
        if (parent[i] < 0)
            trees.push_back(attach(work, parent, i));
    }
    std::vector<CNCPath> best = trees;
    int bestLength = INT32_MAX;
    // Each round orders the result of the round before, not the first list, so the sequence of
    // heights takes part in breaking ties. A height replaces the best order only when its travel
    // is strictly shorter; on equal travel the earlier height stays.
    for (int32_t h : {200, 400, 600}) {
        const cnc::Window box = cnc::unionBounds(trees);
        trees = order(trees, {box.x, box.y, box.width, h}, 0, false, box.y + box.height);
        const int length = cnc::travelLength(trees, {0, 0});
        if (length < bestLength) {
            best = trees;
            bestLength = length;
        }
    }
    // In the outer-only case the roots are returned with their children still attached, so a
    // comparison of the result also covers the nesting.
    return outerOnly ? best : cnc::flattenNested(best);
}

}

// Qt Test runs the private slots as tests in the order declared here. A slot whose name ends in
// _data is not a test of its own but supplies the rows for the slot it is named after.
class TestPlotText : public QObject
{
    Q_OBJECT
private slots:
    void writesBothDialects_data();
    void writesBothDialects();
    void scanCommandSwapsPairs();
    void rejectsMalformedText_data();
    void rejectsMalformedText();
    void parsesOutlineText_data();
    void parsesOutlineText();
    void splitsLikeLineReading();
    void flattensCurvesWithGrowingStepCount();
    void flattensInSinglePrecision_data();
    void flattensInSinglePrecision();
    void anglesAreWholeDegrees();
    void flattenPathKeepsOnlyCorners();
    void simplifiesWithTolerance();
    void thinsLongZigzagsInBoundedWork();
    void keepsOutlineWithinToleranceOfItsStart_data();
    void keepsOutlineWithinToleranceOfItsStart();
    void closesPathsWithinFiveUnits_data();
    void closesPathsWithinFiveUnits();
    void compensatesDragBlade_data();
    void compensatesDragBlade();
    void compensationArcsAtCorners();
    void choosesStartElement_data();
    void choosesStartElement();
    void usesDeviceRadii();
    void correctsPerspective_data();
    void correctsPerspective();
    void refusesBadPerspectivePoints();
    void nestsAndOrdersPaths_data();
    void nestsAndOrdersPaths();
    void bandWindowIncludesItsEdges();
    void indexedOrderMatchesPlainOrder_data();
    void indexedOrderMatchesPlainOrder();
    void indexedContainmentMatchesPlainTest();
    void nestsHugeCurvedSquaresInBoundedWork();
    void crossingOutlinesInNestedBoxesEnd();
    void singlePathIsNeverNested();
    void deepNestingKeepsEveryPath();
    void readsSubPathRecords();
    void subPathReaderDropsShortSteps();
    void copiesRecordsDeeply();
};

// The rows use two forms of output. Device 1 writes y before x between IN and !PG; the other
// devices here write x before y, with no frame, and end an outline with a PU at its last point.
void TestPlotText::writesBothDialects_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("passes");
    QTest::addColumn<float>("scale");
    QTest::addColumn<std::string>("expected");

    // Parsed x is 12200 - x for devices 1 and 3: the polyline is (10,20) (30,20) (30,40).
    const std::string polyline = "M12190,20;L12170,20;L12170,40;";
    QTest::newRow("framed y first") << polyline << 1 << 0 << 1 << 0.6f
                                    << std::string("IN;PU20,10;PD20,30;PD40,30;!PG;");
    QTest::newRow("plain closes with PU") << polyline << 3 << 0 << 1 << 0.6f
                                          << std::string("PU10,20;PD30,20;PD30,40;PU30,40;");
    QTest::newRow("plain tool 4") << polyline << 3 << 4 << 1 << 0.6f
                                  << std::string("PU10,20;PD30,20;PD30,40;PU30,40;");
    // The media width is what x is subtracted from, so a width of 0 only flips the sign: -10
    // becomes 10. The next two rows reach the same x from 4620 - 4610 and 8640 - 8630.
    QTest::newRow("unknown device: media width 0") << std::string("M-10,20;L-30,20;") << 9 << 0 << 1 << 0.6f
                                                   << std::string("PU10,20;PD30,20;PU30,20;");
    QTest::newRow("device 0 media width 4620") << std::string("M4610,20;L4590,20;") << 0 << 0 << 1 << 0.6f
                                               << std::string("PU10,20;PD30,20;PU30,20;");
    QTest::newRow("device 2 media width 8640") << std::string("M8630,20;L8610,20;") << 2 << 0 << 1 << 0.6f
                                               << std::string("PU10,20;PD30,20;PU30,20;");
    // Passes repeat the whole polyline, including its opening and closing PU, rather than single
    // segments.
    QTest::newRow("passes 3") << polyline << 3 << 0 << 3 << 0.6f
                              << std::string("PU10,20;PD30,20;PD30,40;PU30,40;PU10,20;PD30,20;PD30,40;PU30,40;"
                                             "PU10,20;PD30,20;PD30,40;PU30,40;");
    // Without a pass no outline is written, yet the frame of device 1 remains. The plain form in
    // the next row has no frame and gives an empty string.
    QTest::newRow("passes 0 framed") << polyline << 1 << 0 << 0 << 0.6f << std::string("IN;!PG;");
    QTest::newRow("passes negative plain") << polyline << 3 << 0 << -2 << 0.6f << std::string();
    QTest::newRow("empty framed") << std::string() << 1 << 0 << 1 << 0.6f << std::string("IN;!PG;");
    // The lead-in belongs to the frame, not to an outline: tool 3 on device 1 writes it even for
    // empty text. The same tool on device 0, two rows on, writes nothing.
    QTest::newRow("empty framed blade lead-in") << std::string() << 1 << 3 << 1 << 0.6f
                                                << std::string("IN;PU-400,4800;PD-400,4680;!PG;");
    QTest::newRow("empty plain") << std::string() << 0 << 3 << 1 << 0.6f << std::string();
    QTest::newRow("lone move dropped") << std::string("M5,5;") << 3 << 0 << 1 << 0.6f << std::string();
    QTest::newRow("extra coordinate ignored") << std::string("M12190,20,7;L12170,20;") << 3 << 0 << 1 << 0.6f
                                              << std::string("PU10,20;PD30,20;PU30,20;");

    // Open line (100,100)->(200,100), blade pointing at 180: six arc points
    // swing it round; radii 20 (0.5 x 2 x 20) repeat the last point, which
    // writes one PD only.
    const std::string line = "M12100,100;L12000,100;";
    QTest::newRow("drag blade plain, repeated point")
        << line << 3 << 3 << 1 << 0.5f
        << std::string("PU80,100;PD82,90;PD89,82;PD100,80;PD110,82;PD117,89;PD120,100;PD220,100;PU220,100;");
    // These are the points of the plain row above with each pair swapped, so PD82,90 becomes
    // PD90,82. The lead-in comes before the first outline, and the frame's end takes the place of
    // the closing PU.
    QTest::newRow("drag blade framed with lead-in")
        << line << 1 << 3 << 1 << 0.5f
        << std::string("IN;PU-400,4800;PD-400,4680;PU100,80;PD90,82;PD82,89;PD80,100;PD82,110;PD89,117;"
                       "PD100,120;PD100,220;!PG;");
    // Closed square starting along 180 degrees, radii 0: the axis follows the
    // corners and the overcut runs 20 units past the start.
    const std::string closed = "M10200,1000;L11200,1000;L11200,2000;L10200,2000;L10200,1000;";
    // The start corner (2000,1000) moves 20 units along 180 degrees to x 1980. The first side then
    // ends at 980, 20 past its corner, and the radius of 0 brings the axis back to the corner at
    // 1000. The last point, again 1980, is the end of the overcut.
    QTest::newRow("drag blade overcut")
        << closed << 3 << 3 << 1 << 0.0f
        << std::string("PU1980,1000;PD980,1000;PD1000,1000;PD1000,2000;PD2000,2000;PD2000,1000;PD1980,1000;"
                       "PU1980,1000;");
    QTest::newRow("plain tool: no overcut")
        << closed << 3 << 0 << 1 << 0.0f
        << std::string("PU2000,1000;PD1000,1000;PD1000,2000;PD2000,2000;PD2000,1000;PU2000,1000;");
}

// One scale feeds both radius scales, so a row cannot tell the start radius from the end radius.
void TestPlotText::writesBothDialects()
{
    QFETCH(std::string, text);
    QFETCH(int, device);
    QFETCH(int, tool);
    QFETCH(int, passes);
    QFETCH(float, scale);
    QFETCH(std::string, expected);
    const std::string before = text;
    const std::string result = plt(text, device, tool, passes, false, false, 20, scale, scale);
    QCOMPARE(QString::fromStdString(result), QString::fromStdString(expected));
    QCOMPARE(text, before);
}

void TestPlotText::scanCommandSwapsPairs()
{
    // Each pair comes out reversed, the origin and the size alike: (1,2) is written as 2,1 and
    // (3,4) as 4,3. Signs are kept, as the second call shows.
    QCOMPARE(QString::fromStdString(CNCTool::getScanPLTString(1, 2, 3, 4)), QStringLiteral("ORG2,1;TB25;4,3;CT1;"));
    QCOMPARE(QString::fromStdString(CNCTool::getScanPLTString(-400, 0, 12000, 800)),
             QStringLiteral("ORG0,-400;TB25;800,12000;CT1;"));
}

// Two kinds of failure are told apart. "invalid" stands for text that gives no usable number or
// too few of them, "range" for a number that can be read but is too large.
void TestPlotText::rejectsMalformedText_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("exception");
    QTest::newRow("no leading move") << std::string("L1,2;") << "invalid";
    QTest::newRow("letters in coordinate") << std::string("M1,2;Lx,4;") << "invalid";
    QTest::newRow("letters in y") << std::string("M1,y;") << "invalid";
    QTest::newRow("one coordinate") << std::string("M1;L2,3;") << "invalid";
    QTest::newRow("bare move") << std::string("M;L2,3;") << "invalid";
    QTest::newRow("truncated C") << std::string("M1,2;C3,4 5,6;") << "invalid";
    QTest::newRow("C point without y") << std::string("M1,2;C3,4 5,6 7;") << "invalid";
    QTest::newRow("truncated Q") << std::string("M1,2;Q3,4;") << "invalid";
    // Two blanks in a row between curve points are refused, not folded into one.
    QTest::newRow("double blank in C") << std::string("M1,2;C3,4  5,6 7,8;") << "invalid";
    // The standard C and C++ number parsers accept the words nan and inf, so text made of letters
    // can still come through as a float. These two rows cover that case apart from plain letters.
    QTest::newRow("not a number") << std::string("Mnan,2;L5,5;") << "invalid";
    QTest::newRow("infinity") << std::string("Minf,2;L5,5;") << "invalid";
    // The three range rows fail at different sizes: 1e39 is above the largest float of about
    // 3.4e38, 3e12 fits a float but not a 32-bit int, and 2,000,000 fits an int but not the limit
    // for coordinates.
    QTest::newRow("outside float range") << std::string("M1e39,2;L5,5;") << "range";
    QTest::newRow("outside int range") << std::string("M1,2;L3e12,5;") << "range";
    QTest::newRow("beyond coordinate limit") << std::string("M1,2;L5,2000000;") << "range";
}

void TestPlotText::rejectsMalformedText()
{
    QFETCH(std::string, text);
    QFETCH(QString, exception);
    // The same text goes through five public calls, among them both output forms and the ordered
    // path, since each must report bad text with the same exception type. The lambdas capture by
    // reference and run before this function returns.
    const std::vector<std::function<void()>> calls = {
        [&] { plt(text, 1, 3); },
        [&] { plt(text, 2, 0, 1, true); },
        [&] { PLTTools::getPath(text, true); },
        [&] { CNCTool::pathOffset({text}, 2.0f, true, false); },
        [&] { CNCTool::distortionPath({text}, 50.0f, 5); },
    };
    // The macro needs the exception type at compile time, so the row's word selects between two
    // calls. Neither type derives from the other, so throwing the wrong one fails the row.
    for (const auto& call : calls) {
        if (exception == "invalid")
            QVERIFY_EXCEPTION_THROWN(call(), std::invalid_argument);
        else
            QVERIFY_EXCEPTION_THROWN(call(), std::out_of_range);
    }
}

// Expected values read as type and points: 0 is a move, 1 a line, 2 a quadratic and 3 a cubic
// curve. The width passed is 100, so a text x of 10 is stored as 90.
void TestPlotText::parsesOutlineText_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("elements");
    QTest::newRow("short line dropped") << std::string("M10,20;L10.9,20.9;") << "0:(90,20)";
    QTest::newRow("line of exactly 1 dropped") << std::string("M10,20;L11,20;") << "0:(90,20)";
    QTest::newRow("diagonal of 1.41 kept") << std::string("M10,20;L11,21;") << "0:(90,20) 1:(89,21)";
    // Distance is measured from the last point kept. The line to 11 is dropped, and the line to 12
    // then lies 2 units from 10 and stays; measured from 11 it would be dropped as well.
    QTest::newRow("dropped line leaves the current point")
        << std::string("M10,20;L11,20;L12,20;") << "0:(90,20) 1:(88,20)";
    QTest::newRow("truncation toward zero") << std::string("M-2.7,3.9;") << "0:(102,3)";
    // An empty command between two separators is skipped, and the last command counts without a
    // separator after it.
    QTest::newRow("empty commands and no final separator")
        << std::string("M10,20;;L50,20;;L50,60") << "0:(90,20) 1:(50,20) 1:(50,60)";
    QTest::newRow("lower case ignored") << std::string("M10,20;l50,20;c1,2 3,4 5,6;L50,20;")
                                        << "0:(90,20) 1:(50,20)";
    QTest::newRow("curves store current point first")
        << std::string("M0,0;Q10,0 20,10;C30,10 40,20 50,50;")
        << "0:(100,0) 2:(100,0)(90,0)(80,10) 3:(80,10)(70,10)(60,20)(50,50)";
    QTest::newRow("blank before number") << std::string("M 10, 20;") << "0:(90,20)";
    // An unknown command is passed over with its coordinates, neither raising an error nor moving
    // the current point.
    QTest::newRow("unknown letter") << std::string("M10,20;Z;X1,2;") << "0:(90,20)";
}

void TestPlotText::parsesOutlineText()
{
    QFETCH(std::string, text);
    QFETCH(QString, elements);
    // The parser fills the elements and nothing else that is checked here: the index stays 0 and
    // the samples stay empty.
    const CNCPath path = cnc::parsePathText(text, 100);
    QStringList parts;
    for (const CNCPathElement& e : path.elements)
        parts << QString::number(e.type) + ":" + pointsText(e.points).remove(' ');
    QCOMPARE(parts.join(' '), elements);
    QCOMPARE(path.index, 0);
    QVERIFY(path.samples.empty());
}

// The pieces match what repeated std::getline calls would give: a separator at the front yields an
// empty first piece, while one at the end yields no empty last piece.
void TestPlotText::splitsLikeLineReading()
{
    using V = std::vector<std::string>;
    QVERIFY((cnc::splitString("M1,2;L3,4;", 'M') == V{"", "1,2;L3,4;"}));
    QVERIFY((cnc::splitString("a;;b;", ';') == V{"a", "", "b"}));
    QVERIFY(cnc::splitString("", ';').empty());
    QVERIFY((cnc::splitString(";", ';') == V{""}));
}

void TestPlotText::flattensCurvesWithGrowingStepCount()
{
    // Four samples; in single precision u + t at t = 1/3 falls just below 1,
    // so the second sample truncates one unit low.
    const Points degenerate = cnc::flattenCubic({5, 5}, {5, 5}, {5, 5}, {5, 5});
    QCOMPARE(pointsText(degenerate), QStringLiteral("(5,5) (4,4) (5,5) (5,5)"));

    const Points quad = cnc::flattenQuadratic({0, 0}, {100, 0}, {200, 0});
    // The count fits sqrt(0.6 n² + 9), cut to a whole number, with n the control polygon's length
    // over 20. Here n is 200 / 20 = 10, sqrt(69) is 8.3, and eight steps give nine points.
    QCOMPARE(quad.size(), size_t(9));
    QCOMPARE(quad.front(), (CNCPoint{0, 0}));
    QCOMPARE(quad.back(), (CNCPoint{200, 0}));

    // A long cubic: about one segment per 26 units of control polygon.
    const Points cubic = cnc::flattenCubic({0, 0}, {0, 1000}, {1000, 1000}, {1000, 0});
    // The control polygon is 3000 long and 3000 / 20 = 150, so the root is 116.2 and the result
    // 117 points. For a curve of no length the same formula leaves sqrt(9) = 3 steps, the four
    // samples at the top of this test.
    QCOMPARE(cubic.size(), size_t(int(std::sqrt(0.6 * 150.0 * 150.0 + 9)) + 1));
    QCOMPARE(cubic.back(), (CNCPoint{1000, 0}));

    // measurePath: the curve's start occurs twice; bounds from the samples.
    CNCPath path = cnc::parsePathText("M100,0;Q100,100 0,100;", 100);
    // Mirrored at 100, the curve runs from (0,0) to (100,100). The move contributes its point and
    // the curve then begins with the same one, so the first two samples are equal.
    const cnc::PathMeasure m = cnc::measurePath(path);
    QCOMPARE(m.samples[0], m.samples[1]);
    QCOMPARE(QList<int>({m.bounds[0], m.bounds[1], m.bounds[2], m.bounds[3]}), QList<int>({0, 0, 100, 100}));
}

void TestPlotText::flattensInSinglePrecision_data()
{
    QTest::addColumn<Points>("curve");
    QTest::addColumn<QString>("samples");
    // Worked out apart from the library, rounding each single-precision step
    // by hand; computed in double, the marked samples come out one higher.
    QTest::newRow("quadratic") << Points{{110, 14}, {142, 168}, {102, 114}}
                               << "(110,14) (116,45) (120,72) (123,93) (124,109) (123,120) (120,126) (116,127) "
                                  "(109,123) (102,114)";   // double: (110,123)
    QTest::newRow("cubic") << Points{{64, 49}, {69, 182}, {119, 103}, {25, 104}}
                           << "(64,49) (66,78) (69,99) (73,113) (76,122) (80,125) (81,126) (81,123) (78,118) "
                              "(71,113) (60,108) (45,105) (25,104)";   // double: (77,122)
    QTest::newRow("degenerate quadratic") << Points{{7, 7}, {7, 7}, {7, 7}} << "(7,7) (6,6) (7,7) (7,7)";
}

void TestPlotText::flattensInSinglePrecision()
{
    QFETCH(Points, curve);
    QFETCH(QString, samples);
    const Points flat = curve.size() == 3 ? cnc::flattenQuadratic(curve[0], curve[1], curve[2])
                                          : cnc::flattenCubic(curve[0], curve[1], curve[2], curve[3]);
    QCOMPARE(pointsText(flat), samples);
    // measurePath gives the move's point, then the same samples.
    CNCPath path;
    path.elements.push_back({0, {curve.front()}});
    // The element type follows from the number of points: three points give type 2, a quadratic,
    // and four give type 3, a cubic.
    path.elements.push_back({int32_t(curve.size() - 1), curve});
    // Cuts the move's point off the front of the string; the added 1 skips the blank behind it.
    QCOMPARE(pointsText(cnc::measurePath(path).samples).mid(pointsText({curve.front()}).size() + 1), samples);
}

void TestPlotText::anglesAreWholeDegrees()
{
    QCOMPARE(cnc::angleTo({0, 0}, {1, 1}), 45);
    QCOMPARE(cnc::angleTo({0, 0}, {-1, 0}), 180);
    QCOMPARE(cnc::angleTo({0, 0}, {0, -1}), -90);
    // With the control point on the start there is no direction to take, and the result is 0. It
    // does not fall back to the end point, which would give 45.
    QCOMPARE(cnc::quadraticStartAngle({0, 0}, {0, 0}, {5, 5}), 0.0f);
    QCOMPARE(cnc::cubicStartAngle({0, 0}, {0, 10}, {5, 5}, {9, 9}), 90.0f);
}

// The outline has a point in the middle of each side. Flattening drops points on a straight run
// but keeps the corners and the repeated first point at the end, which still marks the outline as
// closed.
void TestPlotText::flattenPathKeepsOnlyCorners()
{
    CNCPath path;
    const Points pts = {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}, {0, 0}};
    path.elements.push_back({0, {pts[0]}});
    for (size_t i = 1; i < pts.size(); ++i)
        path.elements.push_back({1, {pts[i]}});
    QCOMPARE(pointsText(cnc::flattenPath(path)), QStringLiteral("(0,0) (100,0) (100,100) (0,100) (0,0)"));
}

void TestPlotText::simplifiesWithTolerance()
{
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {2, 0}, {10, 0}}, 3.0f)), QStringLiteral("(0,0) (10,0)"));
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {50, 25}, {100, 0}}, 3.0f)).count('('), 3);
    // 2.7 off the chord goes, 4.5 off the chord stays.
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {50, 28}, {100, 50}}, 3.0f)),
             QStringLiteral("(0,0) (100,50)"));
    // The point (50,30) lies 5 units from the chord measured upright and 4.47 at a right angle to
    // it. The (50,28) above it lies 3 upright but 2.68 at a right angle, so the tolerance of 3
    // applies to the perpendicular distance.
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {50, 30}, {100, 50}}, 3.0f)),
             QStringLiteral("(0,0) (50,30) (100,50)"));
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {40, 0}, {50, 0}, {60, 0}, {100, 0}}, 3.0f)),
             QStringLiteral("(0,0) (100,0)"));
    // The first and last points are kept even when they lie closer together than the tolerance, so
    // two points come back as they are.
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {1, 1}}, 3.0f)), QStringLiteral("(0,0) (1,1)"));
    // Long zigzags do not exhaust the stack.
    Points zigzag;
    for (int i = 0; i < 20000; ++i)
        zigzag.push_back({i * 10, (i % 2) * 10 + i});
    QVERIFY(cnc::simplifyPolyline(zigzag, 3.0f).size() > 1000);
}

void TestPlotText::thinsLongZigzagsInBoundedWork()
{
    // A zigzag whose swing grows with every point: the farthest point from
    // each chord is always the one before its end, so splitting point by
    // point would cost a pass over the range for every point. Every point
    // lies far off its chords and stays.
    Points zigzag;
    // The points run (0,0), (10,10), (20,-20), (30,30) and so on; the last swing is 999,990.
    for (int i = 0; i < 100000; ++i)
        zigzag.push_back({i * 10, (i % 2 ? 1 : -1) * i * 10});
    const Points thinned = cnc::simplifyPolyline(zigzag, 3.0f);
    QCOMPARE(thinned.size(), zigzag.size());
    QCOMPARE(thinned, zigzag);
}

// The pen lands on x 12098, which is 12200 - 102, because the start moves to the outline's second
// corner. For the blade, 12098 + 20 = 12118 is the end of the overcut, 12138 adds the blade offset
// of 20 to it, and 12142 the end radius of 0.6 x 2 x 20 = 24.
void TestPlotText::keepsOutlineWithinToleranceOfItsStart_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("tool");
    QTest::addColumn<std::string>("expected");
    // The outline never leaves 3 units of its start: thinning leaves its
    // first and last point, the same point, which still moves the pen there.
    QTest::newRow("plain") << 3 << 0 << std::string("PU12098,100;PU12098,100;");
    QTest::newRow("framed") << 1 << 0 << std::string("IN;PU100,12098;!PG;");
    // The overcut runs on 20 units at angle 0 (the direction of a point to
    // itself); the blade swings round from 180 degrees to cut it, then the
    // end radius of 24 follows.
    QTest::newRow("drag blade") << 3 << 3
                                << std::string("PU12078,100;PD12080,90;PD12088,82;PD12098,80;PD12108,82;PD12115,89;"
                                               "PD12118,100;PD12138,100;PD12142,100;PU12142,100;");
}

void TestPlotText::keepsOutlineWithinToleranceOfItsStart()
{
    QFETCH(int, device);
    QFETCH(int, tool);
    QFETCH(std::string, expected);
    QCOMPARE(QString::fromStdString(plt("M100,100;L102,100;L102,102;L100,100;", device, tool)),
             QString::fromStdString(expected));
    // The two calls differ in their last point. A closed outline this small shrinks to its start
    // given twice, while the open one keeps two separate ends.
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {2, 0}, {2, 2}, {0, 0}}, 3.0f)), QStringLiteral("(0,0) (0,0)"));
    QCOMPARE(pointsText(cnc::simplifyPolyline({{0, 0}, {2, 0}, {2, 2}}, 3.0f)), QStringLiteral("(0,0) (2,2)"));
}

// The gap is the straight distance between the first and last points, and exactly 5 still counts
// as closed.
void TestPlotText::closesPathsWithinFiveUnits_data()
{
    QTest::addColumn<CNCPoint>("end");
    QTest::addColumn<bool>("closed");
    QTest::newRow("3-4-5") << CNCPoint{1003, 1004} << true;
    QTest::newRow("5 along x") << CNCPoint{1005, 1000} << true;
    QTest::newRow("5.1") << CNCPoint{1005, 1001} << false;
    // Each axis differs by 4, less than the limit, but the distance is sqrt(32) = 5.7. A test per
    // axis would wrongly close this path.
    QTest::newRow("5.7") << CNCPoint{1004, 1004} << false;
}

void TestPlotText::closesPathsWithinFiveUnits()
{
    QFETCH(CNCPoint, end);
    QFETCH(bool, closed);
    CNCPath path;
    path.elements.push_back({0, {{1000, 1000}}});
    path.elements.push_back({1, {{1000, 2000}}});
    path.elements.push_back({1, {{2000, 2000}}});
    // The path ends with a curve, so the gap has to be measured to the last point of the last
    // element and not to a control point.
    path.elements.push_back({3, {{2000, 2000}, {2000, 1500}, {1500, 1000}, end}});
    QCOMPARE(cnc::isClosedPath(path), closed);
    // A closed path starts at its side running at 180 degrees; an open one
    // keeps its start.
    const CNCPath chosen = cnc::chooseStartElement(path, 180.0f);
    // Compares whether the start moved at all, not where it went: it must move exactly when the
    // path counts as closed.
    QCOMPARE(chosen.elements.front().points.front() != CNCPoint({1000, 1000}), closed);
}

void TestPlotText::compensatesDragBlade_data()
{
    QTest::addColumn<Points>("polyline");
    QTest::addColumn<float>("startAngle");
    QTest::addColumn<int>("mediaWidth");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<float>("endAngle");
    // With offset 20 and radii 24, the start moves from 100 to 120, the end from 200 to 220, and a
    // last point at 200 + 24 = 224 follows.
    QTest::newRow("straight on") << Points{{100, 100}, {200, 100}} << 0.0f << 12200
                                 << "(120,100) (220,100) (224,100)" << 0.0f;
    QTest::newRow("swing from 180")
        << Points{{100, 100}, {200, 100}} << 180.0f << 12200
        << "(80,100) (82,90) (89,82) (100,80) (110,82) (117,89) (120,100) (220,100) (224,100)" << 0.0f;
    // A segment of no length has no direction. It adds no point and does not turn the blade, so
    // the next point is simply 300 + 24 = 324.
    QTest::newRow("zero-length segment in the middle")
        << Points{{100, 100}, {200, 100}, {200, 100}, {300, 100}} << 0.0f << 12200
        << "(120,100) (220,100) (224,100) (324,100)" << 0.0f;
    // The start moves to 30 - 20 = 10. The end would move to 5 - 20 = -15 and then 5 - 24 = -19;
    // both are held at 0, and both points stay in the list.
    QTest::newRow("clamped at x 0") << Points{{30, 10}, {5, 10}} << 180.0f << 100 << "(10,10) (0,10) (0,10)"
                                    << 180.0f;
    QTest::newRow("clamped at y 0") << Points{{50, 30}, {50, 10}} << -90.0f << 100 << "(50,10) (50,0) (50,0)"
                                    << -90.0f;
    QTest::newRow("clamped at media width") << Points{{80, 50}, {95, 50}} << 0.0f << 100
                                            << "(100,50) (100,50)" << 0.0f;
    // One point has no direction to compensate along, so it comes back unmoved, and the end angle
    // is 0 instead of the start angle passed in.
    QTest::newRow("one point unchanged") << Points{{7, 7}} << 90.0f << 100 << "(7,7)" << 0.0f;
}

void TestPlotText::compensatesDragBlade()
{
    QFETCH(Points, polyline);
    QFETCH(float, startAngle);
    QFETCH(int, mediaWidth);
    QFETCH(QString, expected);
    QFETCH(float, endAngle);
    const cnc::CompensatedPolyline out = cnc::compensateDragBlade(polyline, 20, 24.0f, 24.0f, startAngle, mediaWidth);
    QCOMPARE(pointsText(out.points), expected);
    QCOMPARE(out.endAngle, endAngle);
}

void TestPlotText::compensationArcsAtCorners()
{
    // Right angle: three arc points around the corner, no rest point.
    auto run = [](CNCPoint end) {
        return cnc::compensateDragBlade({{100, 100}, {200, 100}, end}, 20, 24.0f, 24.0f, 0.0f, 12200);
    };
    const cnc::CompensatedPolyline right = run({200, 200});
    // Three points belong to the first side (120, 220 and 224 along x), three to the arc at 30, 60
    // and 90 degrees, and one to the end of the second side.
    QCOMPARE(right.points.size(), size_t(3 + 3 + 1));
    QCOMPARE(right.points[3], cnc::offsetPoint({200, 100}, 24, 30));
    QCOMPARE(right.points[5], cnc::offsetPoint({200, 100}, 24, 90));
    QCOMPARE(right.points.back(), (CNCPoint{200, 224}));
    QCOMPARE(right.endAngle, 90.0f);
    // 95 degrees: the same three and a rest point at the new direction.
    const cnc::CompensatedPolyline over = run({113, 1096});
    // The turn comes to 94.99 degrees, taken as 95. Steps of 30 reach 90, and one more arc point
    // covers the remaining 5 degrees; without it the blade would not face the new side.
    QCOMPARE(over.points.size(), size_t(3 + 3 + 1 + 1));
    QCOMPARE(over.points[6], cnc::offsetPoint({200, 100}, 24, 95));
    // Exactly 30 degrees: no arc point.
    QCOMPARE(run({1066, 600}).points.size(), size_t(3 + 1));
}

// Closed outlines prefer to start on a side that runs at 180 degrees, and may be reversed to get
// one. Open outlines must keep their start and direction.
void TestPlotText::choosesStartElement_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("expected");
    // Device 3 mirrors x: text x = 12200 - x.
    QTest::newRow("side at 180 becomes the start")
        << std::string("M11200,1000;L11200,2000;L10200,2000;L10200,1000;L11200,1000;")
        << std::string("PU2000,1000;PD1000,1000;PD1000,2000;PD2000,2000;PD2000,1000;PU2000,1000;");
    QTest::newRow("side at 180 already first")
        << std::string("M10200,1000;L11200,1000;L11200,2000;L10200,2000;L10200,1000;")
        << std::string("PU2000,1000;PD1000,1000;PD1000,2000;PD2000,2000;PD2000,1000;PU2000,1000;");
    // The sides run at 0, about 117 and about -117 degrees, so none lies at 180. Reversing the
    // outline turns the first side round, and the cut starts at its former end (2000,1000).
    QTest::newRow("best side at 0 cut backwards")
        << std::string("M11200,1000;L10200,1000;L10700,2000;L11200,1000;")
        << std::string("PU2000,1000;PD1000,1000;PD1500,2000;PD2000,1000;PU2000,1000;");
    QTest::newRow("open path keeps start")
        << std::string("M11200,1000;L10200,1000;L10200,2000;")
        << std::string("PU1000,1000;PD2000,1000;PD2000,2000;PU2000,2000;");
    // This square of side 8 does have a side running at 180, from (1008,1008) to (1000,1008). The
    // expected cut still reverses the first side, unlike the square of side 1000 in the first row.
    QTest::newRow("short sides cut backwards")
        << std::string("M11200,1000;L11192,1000;L11192,1008;L11200,1008;L11200,1000;")
        << std::string("PU1008,1000;PD1000,1000;PD1000,1008;PD1008,1008;PD1008,1000;PU1008,1000;");
}

void TestPlotText::choosesStartElement()
{
    QFETCH(std::string, text);
    QFETCH(std::string, expected);
    QCOMPARE(QString::fromStdString(plt(text, 3, 0)), QString::fromStdString(expected));
}

void TestPlotText::usesDeviceRadii()
{
    // Closed square: the last axis point lies the end radius past the overcut
    // point, along the first side.
    const CNCPath path = cnc::parsePathText("M1000,1000;L2000,1000;L2000,2000;L1000,2000;L1000,1000;", 4620);
    // Repeats by hand the steps expected before compensation, in their order: choose the start,
    // flatten, then thin with tolerance 3. The expected end points below are worked out from this
    // polyline.
    const Points poly = cnc::simplifyPolyline(cnc::flattenPath(cnc::chooseStartElement(path, 180.0f)), 3.0f);
    const int angle = cnc::angleTo(poly[0], poly[1]);
    const CNCPoint overcut = cnc::offsetPoint(poly[0], 20, angle);
    // Device 0: (1 + 0.5) x 20 = 30; the others 2 x 0.5 x 20 = 20.
    QCOMPARE(cnc::buildToolPaths(0, {path}, true, 20, 0.5f, 0.5f, 4620, 1).at(0).back(),
             cnc::offsetPoint(overcut, 30, angle));
    QCOMPARE(cnc::buildToolPaths(3, {path}, true, 20, 0.5f, 0.5f, 4620, 1).at(0).back(),
             cnc::offsetPoint(overcut, 20, angle));
    // Zero passes give no tool path at all. Three passes without compensation give three copies of
    // the thinned polyline, with neither overcut nor offset.
    QVERIFY(cnc::buildToolPaths(3, {path}, true, 20, 0.5f, 0.5f, 4620, 0).empty());
    const auto plain = cnc::buildToolPaths(3, {path}, false, 20, 0.0f, 0.0f, 4620, 3);
    QCOMPARE(plain.size(), size_t(3));
    QCOMPARE(plain[0], poly);
}

// Source corners are mapped onto target corners, and the same mapping is applied to the line.
// Mirroring comes first: the text x of 8539 becomes 8640 - 8539 = 101 before it is corrected.
void TestPlotText::correctsPerspective_data()
{
    QTest::addColumn<Points>("source");
    QTest::addColumn<Points>("target");
    QTest::addColumn<std::string>("expected");
    const Points src = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // Parsed line (101,100)->(201,100) on media width 8640.
    QTest::newRow("identity") << src << src << std::string("PU101,100;PD201,100;PU201,100;");
    QTest::newRow("shift") << src << Points{{10, 20}, {1010, 20}, {1010, 1020}, {10, 1020}}
                           << std::string("PU111,120;PD211,120;PU211,120;");
    QTest::newRow("scale 2") << src << Points{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}
                             << std::string("PU202,200;PD402,200;PU402,200;");
    // 101 x 1.5 = 151.5 is written as 151 and 201 x 1.5 = 301.5 as 301, so corrected coordinates
    // are cut off and not rounded.
    QTest::newRow("truncates") << src << Points{{0, 0}, {1500, 0}, {1500, 1500}, {0, 1500}}
                               << std::string("PU151,150;PD301,150;PU301,150;");
    // Three pairs do not fix a perspective mapping. The line passes through unchanged, although
    // the points describe a shift by 5.
    QTest::newRow("three points: no correction") << Points{{0, 0}, {1, 0}, {1, 1}} << Points{{5, 5}, {6, 5}, {6, 6}}
                                                 << std::string("PU101,100;PD201,100;PU201,100;");
}

void TestPlotText::correctsPerspective()
{
    QFETCH(Points, source);
    QFETCH(Points, target);
    QFETCH(std::string, expected);
    const std::string out = plt("M8539,100;L8439,100;", 2, 0, 1, false, false, 20, 0.6f, 0.6f, source, target);
    QCOMPARE(QString::fromStdString(out), QString::fromStdString(expected));
    // Only device 2 corrects.
    const std::string other = plt("M12099,100;L11999,100;", 3, 0, 1, false, false, 20, 0.6f, 0.6f, source, target);
    QCOMPARE(QString::fromStdString(other), QStringLiteral("PU101,100;PD201,100;PU201,100;"));
}

// Points that cannot give a mapping end in a runtime_error, and a mapping that throws a point
// beyond the coordinate limit ends in out_of_range. In neither case is plotter text returned.
void TestPlotText::refusesBadPerspectivePoints()
{
    const Points four = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    Points five = four;
    five.push_back({5, 5});
    QVERIFY_EXCEPTION_THROWN(plt("M8539,100;L8439,100;", 2, 0, 1, false, false, 20, 0.6f, 0.6f, five, four),
                             std::runtime_error);
    QVERIFY_EXCEPTION_THROWN(cnc::perspectiveMatrix(four, {{0, 0}}), std::runtime_error);
    // Three source points on one line: no mapping, no NaN coordinates.
    const Points collinear = {{0, 0}, {500, 0}, {1000, 0}, {0, 1000}};
    QVERIFY_EXCEPTION_THROWN(plt("M8539,100;L8439,100;", 2, 0, 1, false, false, 20, 0.6f, 0.6f, collinear, four),
                             std::runtime_error);
    // Four target points on one spot have no area, so the target side is checked as well as the
    // source side.
    QVERIFY_EXCEPTION_THROWN(cnc::perspectiveMatrix(four, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}), std::runtime_error);
    // (1000,0) maps to (1000000,0): the parsed point (1001,100) lies just before
    // the vanishing line and would land near x = 1e9.
    const Points steep = {{0, 0}, {1000000, 0}, {1000000, 1000000}, {0, 1000}};
    QVERIFY_EXCEPTION_THROWN(plt("M7639,100;L8639,100;", 2, 0, 1, false, false, 20, 0.6f, 0.6f, four, steep),
                             std::out_of_range);
    try {
        cnc::perspectiveMatrix(four, {{0, 0}});
    } catch (const std::runtime_error& e) {
        // The wording itself is compared, so changing the message means changing this line too.
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("a perspective transform needs four points"));
    }
}

// The expected lists hold outline numbers counted from 1 in text order, in the order of cutting.
// {2, 1} means that the second outline of the text is cut first.
void TestPlotText::nestsAndOrdersPaths_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("outerOnly");
    QTest::addColumn<QList<int>>("order");
    const std::string outer = square(0, 0, 1000, 1000);
    const std::string inner = square(200, 200, 800, 800);
    QTest::newRow("inner first") << outer + inner << false << QList<int>{2, 1};
    QTest::newRow("outer only") << outer + inner << true << QList<int>{1};
    // Inner outlines come before the one that holds them, at each level: 3 lies in 2 and 2 lies in
    // 1. The row below keeps the outermost and drops both inner ones.
    QTest::newRow("three deep") << outer + inner + square(400, 400, 600, 600) << false << QList<int>{3, 2, 1};
    QTest::newRow("three deep outer only") << outer + inner + square(400, 400, 600, 600) << true << QList<int>{1};
    // Neither nests: both come back, the smaller (sorted first) taken first at equal x.
    QTest::newRow("touching edge never nests") << outer + square(0, 200, 500, 800) << true << QList<int>{2, 1};
    QTest::newRow("crossing never nests") << outer + square(500, 500, 1500, 1500) << true << QList<int>{1, 2};
    // Both squares lie in the first band, so the left edge decides: x 0 comes before x 2000.
    QTest::newRow("smaller left edge first") << square(2000, 0, 2500, 100) + square(0, 0, 500, 100) << false
                                             << QList<int>{2, 1};
    // The outline at (0,5000) has the smaller x but lies in a later band, so the one at (3000,0)
    // goes first. The band outranks the distance along x.
    QTest::newRow("lower band later") << square(0, 5000, 100, 5100) + square(3000, 0, 3100, 100) << false
                                      << QList<int>{2, 1};
}

void TestPlotText::nestsAndOrdersPaths()
{
    QFETCH(std::string, text);
    QFETCH(bool, outerOnly);
    QFETCH(QList<int>, order);
    // The records come back as a flat list; the nesting shows in their order, or in what outerOnly
    // leaves out, and no record keeps children.
    const std::vector<CNCPath> records = PLTTools::getPath(text, outerOnly);
    QCOMPARE(indices(records), order);
    for (const CNCPath& r : records)
        QVERIFY(r.children.empty());

    // The plotter text cuts as many outlines (each opens and closes with PU).
    const std::string written = plt(text, 3, 0, 1, true, outerOnly);
    // Device 3 writes two PU for each outline, so half their number is the number of outlines.
    QCOMPARE(QString::fromStdString(written).count("PU") / 2, order.size());
}

void TestPlotText::bandWindowIncludesItsEdges()
{
    // Band 0..200 holds corners at y 0 and y 200; y 201 waits for the next band.
    const std::vector<CNCPath> paths = {record(1, 1000, 0), record(2, 0, 200), record(3, 500, 201)};
    QCOMPARE(indices(cnc::orderByBands(paths, 200)), QList<int>({2, 1, 3}));
    // With a height of 400 all three corners share one band, and x alone decides: 0, 500, 1000.
    QCOMPARE(indices(cnc::orderByBands(paths, 400)), QList<int>({2, 3, 1}));
    // From (0,0) to (3,4) is 5, and from there to (6,8) another 5. Travel is measured from start
    // to start; the 100 units that each record draws to the right do not count.
    QCOMPARE(cnc::travelLength({record(1, 3, 4), record(2, 6, 8)}, {0, 0}), 10);
    const cnc::Window box = cnc::unionBounds(paths);
    // The right edge is 1000 + 100 = 1100 and the bottom 201 + 100 = 301, each set by a different
    // record.
    QCOMPARE(QList<int>({box.x, box.y, box.width, box.height}), QList<int>({0, 0, 1100, 301}));
    // The lookup goes by the index field: the record searched for has other coordinates than the
    // one found at position 2. An index not in the list gives -1.
    QCOMPARE(cnc::findPathIndex(paths, record(3, 0, 0)), 2);
    QCOMPARE(cnc::findPathIndex(paths, record(9, 0, 0)), -1);

    // Empty bands are passed in whole heights: the corner at y 1000 is found
    // in the band 800..1000. Below the given bottom the search stops and the
    // topmost path is taken with the window moved onto it.
    std::vector<CNCPath> far = {record(1, 500, 1000), record(2, 100, 1050)};
    cnc::PickResult pick = cnc::pickNextPath(far, {0, 0, 2000, 200}, 0, 2000, 2000);
    QCOMPARE(pick.path.index, 1);
    QCOMPARE(pick.window.y, 800);
    // The same list is searched again and still yields path 1, so a pick does not remove the path
    // from it.
    pick = cnc::pickNextPath(far, {0, 0, 2000, 200}, 0, 2000, 300);
    QCOMPARE(pick.path.index, 1);
    QCOMPARE(pick.window.y, 1000);

    // A record without samples has no outline to test: the next record of
    // the working list holds it.
    const std::vector<CNCPath> nested = cnc::nestPaths({record(1, 0, 0), record(2, 500, 500)});
    QCOMPARE(indices(nested), QList<int>({2}));
    QCOMPARE(indices(nested[0].children), QList<int>({1}));
}

namespace {

// A small linear congruential generator. The sequence depends on the seed alone, so each run draws
// the same numbers. The range must be positive, and results run from 0 to range - 1.
struct Random
{
    quint32 seed;
    int operator()(int range)
    {
        // Unsigned arithmetic wraps round by definition, which the generator relies on. The low
        // bits of such a sequence repeat after short periods, so the next line shifts eight of
        // them away.
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    }
};

// Outline text of a polygon through the points, closed back to the first.
std::string polygon(const Points& points)
{
    std::string text;
    // Runs one step past the end, where the remainder wraps to 0 and repeats the first point. The
    // list must not be empty, since its size is the divisor.
    for (size_t i = 0; i <= points.size(); ++i) {
        const CNCPoint& p = points[i % points.size()];
        text += (i == 0 ? "M" : "L") + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    }
    return text;
}

// A star-like polygon of n points around (cx, cy), radii between r0 and r1.
Points star(Random& next, int cx, int cy, int r0, int r1, int n)
{
    Points points;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * M_PI * k / n;
        // The added 1 makes r1 itself a possible radius.
        const int r = r0 + next(r1 - r0 + 1);
        points.push_back({cx + int(r * std::cos(a)), cy + int(r * std::sin(a))});
    }
    return points;
}

}

void TestPlotText::indexedOrderMatchesPlainOrder_data()
{
    QTest::addColumn<std::string>("text");
    // One generator serves all the loops below. An added, removed or moved call of next changes
    // each outline that follows it, not just its own row.
    Random next{7};
    // Squares, some nested two deep, some overlapping.
    for (int job = 0; job < 40; ++job) {
        std::string text;
        const int count = 5 + next(60);
        for (int i = 0; i < count; ++i) {
            const int x = next(3000);
            const int y = next(3000);
            // Sizes run from 50 to 449. The deepest inset takes 20 from each side, so even the
            // smallest square leaves an inner one 10 units wide.
            const int size = 50 + next(400);
            text += square(x, y, x + size, y + size);
            if (next(3) == 0)
                text += square(x + 10, y + 10, x + size - 10, y + size - 10);
            if (next(5) == 0)
                text += square(x + 20, y + 20, x + size - 20, y + size - 20);
        }
        QTest::addRow("squares %d", job) << text;
    }
    // Jagged stars and rings on a small field: holes, stars reaching into
    // each other, boxes inside boxes without the outlines inside.
    for (int job = 0; job < 20; ++job) {
        std::string text;
        const int count = 10 + next(80);
        for (int i = 0; i < count; ++i) {
            const int cx = 500 + next(2000);
            const int cy = 500 + next(2000);
            const int r = 20 + next(400);
            text += polygon(star(next, cx, cy, r / 2, r, 3 + next(30)));
            // The inner star is off centre by up to 4 units on each axis and reaches at most r /
            // 3, while the outer one stays between r / 2 and r.
            if (next(2) == 0)
                text += polygon(star(next, cx + next(9) - 4, cy + next(9) - 4, r / 5, r / 3, 3 + next(12)));
        }
        QTest::addRow("stars %d", job) << text;
    }
    // One large job of glyph-like rings with holes and dots: the box index
    // has several levels, the bands hold many outlines.
    std::string grid;
    // Fifty rings per row, 200 units apart, and 30 rows 260 apart. A ring reaches at most 80 from
    // its centre, so neighbours do not touch. Each third ring has a hole and each seventh a dot,
    // so number 21 has both.
    for (int i = 0; i < 1500; ++i) {
        const int cx = 100 + (i % 50) * 200;
        const int cy = 100 + (i / 50) * 260;
        grid += polygon(star(next, cx, cy, 70, 80, 12));
        if (i % 3 == 0)
            grid += polygon(star(next, cx, cy, 30, 40, 8));
        if (i % 7 == 0)
            grid += polygon(star(next, cx, cy, 5, 10, 5));
    }
    QTest::newRow("grid of 1,500 glyphs") << grid;
    // Corners as far left of the reference x as right of it: the earlier
    // outline of the working list (the smaller) is taken first.
    QTest::newRow("tie, left outline smaller") << square(-100, 0, -50, 50) + square(100, 0, 200, 100);
    QTest::newRow("tie, right outline smaller") << square(-100, 0, 0, 100) + square(100, 0, 150, 50);
    QTest::newRow("tie among inner outlines")
        << square(0, 0, 1000, 1000) + square(500, 100, 600, 200) + square(300, 100, 350, 150)
               + square(700, 100, 800, 200);
    // A self-crossing outline holds a segment that starts on its leftmost x
    // (the crossing test truncates toward zero).
    QTest::newRow("inner on the outer's leftmost x") << std::string("M3,10;L0,0;L9,3;L0,1;L3,10;M0,3;L2,8;");
}

void TestPlotText::indexedOrderMatchesPlainOrder()
{
    QFETCH(std::string, text);
    // Writes the trees as text: 1 holding 2 holding 3 becomes 1(2(3)), and a flat list becomes
    // 3,2,1. The lambda calls itself through the std::function it captures by reference, which a
    // lambda stored with auto could not do.
    std::function<QString(const std::vector<CNCPath>&)> shape = [&shape](const std::vector<CNCPath>& paths) {
        QStringList parts;
        for (const CNCPath& p : paths)
            parts << QString::number(p.index) + (p.children.empty() ? QString() : "(" + shape(p.children) + ")");
        return parts.join(',');
    };
    const std::vector<CNCPath> records = cnc::readSubPaths(text);
    // Each result is compared by outline number and nesting, so a difference in either the order
    // or the parents fails the row.
    for (bool outerOnly : {false, true})
        QCOMPARE(shape(cnc::sortPaths(records, outerOnly)), shape(reference::sortPaths(records, outerOnly)));
}

void TestPlotText::indexedContainmentMatchesPlainTest()
{
    // Small polygons on a 12 x 12 grid: shared corners, points on edges,
    // collinear and zero-length edges, self-crossing outlines.
    Random next{11};
    for (int round = 0; round < 20000; ++round) {
        Points outer;
        Points inner;
        // Outer outlines get 3 to 14 points and inner ones 1 to 6. Coordinates run from 0 to 11,
        // which makes coinciding points frequent.
        for (int k = 3 + next(12); k > 0; --k)
            outer.push_back({next(12), next(12)});
        for (int k = 1 + next(6); k > 0; --k)
            inner.push_back({next(12), next(12)});
        const bool expected = reference::contains(outer, inner);
        // On a mismatch both outlines are printed in full, so the failing case can be rebuilt
        // without replaying the sequence.
        if (cnc::polygonContains(outer, inner) != expected)
            QFAIL(qPrintable(QStringLiteral("outer %1 inner %2: expected %3")
                                 .arg(pointsText(outer), pointsText(inner))
                                 .arg(expected)));
    }
    // Long outlines: the index spans several levels.
    for (int round = 0; round < 200; ++round) {
        // The outer radius varies from 500 to 1000. The inner outline reaches up to 700 from a
        // centre that is itself shifted by up to 100, so it can stay inside or push through a
        // dent.
        const Points outer = star(next, 0, 0, 500, 1000, 200 + next(800));
        const Points inner = star(next, next(200) - 100, next(200) - 100, 100, 700, 50 + next(200));
        QCOMPARE(cnc::polygonContains(outer, inner), reference::contains(outer, inner));
    }
}

void TestPlotText::nestsHugeCurvedSquaresInBoundedWork()
{
    // Two nested squares whose sides are straight cubics across the whole
    // coordinate range: flattened at the full rate each side had 77,000
    // points, and the nesting test met every edge with every edge.
    auto curvedSquare = [](int r) {
        const std::string a = std::to_string(r);
        const std::string b = std::to_string(-r);
        const std::string p = std::to_string(r / 3);
        const std::string m = std::to_string(-r / 3);
        return "M" + b + "," + b + ";C" + m + "," + b + " " + p + "," + b + " " + a + "," + b + ";C" + a + "," + m
            + " " + a + "," + p + " " + a + "," + a + ";C" + p + "," + a + " " + m + "," + a + " " + b + "," + a
            + ";C" + b + "," + p + " " + b + "," + m + " " + b + "," + b + ";";
    };
    const std::string text = curvedSquare(999000) + curvedSquare(998000);
    const std::vector<CNCPath> records = PLTTools::getPath(text, false);
    QCOMPARE(indices(records), QList<int>({2, 1}));   // the inner square first
    // One point comes from the move and 2048 from each of the four curves. The step count is
    // therefore capped: the formula for shorter curves would give about 77,000 points per side.
    for (const CNCPath& r : records)
        QCOMPARE(r.samples.size(), size_t(1 + 4 * 2048));
    QCOMPARE(indices(PLTTools::getPath(text, true)), QList<int>({1}));

    // Straight sides thin down to the corners: one closed polyline per square.
    const QString written = QString::fromStdString(plt(text, 3, 0, 1, true, false));
    // In device coordinates the inner square spans 12200 - 998000 = -985800 to 12200 + 998000 =
    // 1010200, and only x is mirrored. Of the 2048 points on a side, the corners alone remain.
    QCOMPARE(written, QStringLiteral("PU1010200,-998000;PD-985800,-998000;PD-985800,998000;PD1010200,998000;"
                                     "PD1010200,-998000;PU1010200,-998000;PU1011200,-999000;PD-986800,-999000;"
                                     "PD-986800,999000;PD1011200,999000;PD1011200,-999000;PU1011200,-999000;"));
}

void TestPlotText::crossingOutlinesInNestedBoxesEnd()
{
    // 30,000 thin slivers along the diagonal, each box inside the next but
    // every outline crossing the others: each outline's search for a parent
    // meets every larger one (a test per pair took 7 s). The nesting work is
    // bounded; none nests and every outline comes back.
    std::string text;
    const int count = 30000;
    for (int k = 0; k < count; ++k) {
        const int r = 10 + k * 30;
        // The sliver is 3 units wide and runs from (-r,-r) to (r,r). Each r is 30 larger than the
        // one before, so the box holds all earlier boxes, while the outlines run along the same
        // diagonal.
        text += polygon({{-r, -r}, {r, r - 3}, {r, r}, {-r + 3, -r}});
    }
    const std::vector<CNCPath> records = PLTTools::getPath(text, true);
    QCOMPARE(int(records.size()), count);
    QCOMPARE(int(PLTTools::getPath(text, false).size()), count);
}

// A lone outline takes the short way out of the sorting. Asking for ordering and outer outlines
// must then give the same text as asking for neither.
void TestPlotText::singlePathIsNeverNested()
{
    const std::string text = square(0, 0, 1000, 1000);
    QCOMPARE(PLTTools::getPath(text, true).size(), size_t(1));
    QCOMPARE(plt(text, 3, 0, 1, true, true), plt(text, 3, 0, 1, false, false));
}

void TestPlotText::deepNestingKeepsEveryPath()
{
    // far more nested outlines than the stack could walk one level per call
    const int count = 30000;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += square(i * 10, i * 10, 1000000 - i * 10, 1000000 - i * 10);
    const std::vector<CNCPath> records = PLTTools::getPath(text, false);
    QCOMPARE(records.size(), size_t(count));
    // The expected numbers fit a chain split into trees of 1001 outlines. The first tree holds
    // outlines 1 to 1001, and its innermost one is cut first.
    QCOMPARE(records.front().index, 1001);   // inner before outer within a tree
    // 30000 / 1001 gives 29 full trees, and the added 1 counts the rest of 971 outlines. Each tree
    // has a root of its own, so outerOnly returns 30 records.
    QCOMPARE(PLTTools::getPath(text, true).size(), size_t(count / 1001 + 1));
    QVERIFY(!plt(text, 3, 0, 1, true, false).empty());
}

void TestPlotText::readsSubPathRecords()
{
    const std::string text = square(0, 0, 100, 100) + square(300, 0, 400, 100) + "M5,5;";
    const std::vector<CNCPath> records = cnc::readSubPaths(text);
    // The text has three moves but gives two records, because the last move draws nothing.
    QCOMPARE(indices(records), QList<int>({1, 2}));
    QCOMPARE(records[1].startPoint, (CNCPoint{300, 0}));
    QCOMPARE(records[1].endPoint, (CNCPoint{300, 0}));
    QCOMPARE(QList<int>({records[1].bounds[0], records[1].bounds[1], records[1].bounds[2], records[1].bounds[3]}),
             QList<int>({300, 0, 100, 100}));
    QCOMPARE(records[0].depth, 0);

    const std::vector<CNCPath> curve = PLTTools::getPath("M0,0;C10,0 20,10 30,30;", false);
    // The record ends at the curve's end point and not at a control point. The curve holds four
    // points, the current one included.
    QCOMPARE(curve.size(), size_t(1));
    QCOMPARE(curve[0].endPoint, (CNCPoint{30, 30}));
    QCOMPARE(curve[0].elements[1].points.size(), size_t(4));

    // Coordinates are cut toward zero, so -7.9 becomes -7. Records keep the x of the text; there
    // is no media width here to mirror it.
    const std::vector<CNCPath> truncated = PLTTools::getPath("M7.9,-7.9;L20,20;", false);
    QCOMPARE(truncated[0].startPoint, (CNCPoint{7, -7}));
    QVERIFY(PLTTools::getPath("", true).empty());
    // (1.5,1.5) is cut to (1,1), the point of the move. The line vanishes and with it the record.
    QVERIFY(PLTTools::getPath("M1,1;L1.5,1.5;", true).empty());
}

void TestPlotText::subPathReaderDropsShortSteps()
{
    const std::vector<CNCPathElement> elements = cnc::parsePathElements("M0,0;L1,0;L2,0;L3,0;L4,0;");
    QStringList parts;
    for (const CNCPathElement& e : elements)
        parts << QString::number(e.type) + pointsText(e.points);
    // Steps are measured from the last point kept. x 1 is dropped, x 2 lies 2 units from 0 and
    // stays, x 3 is dropped and x 4 stays, so a run of unit steps is thinned and does not
    // disappear.
    QCOMPARE(parts.join(' '), QStringLiteral("0(0,0) 1(2,0) 1(4,0)"));
}

// The copy is changed two levels down, and the original must not follow. Sorting and nesting copy
// whole trees, so shared children would let one copy alter another.
void TestPlotText::copiesRecordsDeeply()
{
    CNCPath outer = record(1, 0, 0);
    outer.children.push_back(record(2, 10, 10));
    outer.children[0].children.push_back(record(3, 20, 20));
    CNCPath copy = outer;
    copy.children[0].children[0].elements[0].points[0] = {99, 99};
    copy.children[0].index = 7;
    QCOMPARE(outer.children[0].children[0].elements[0].points[0], (CNCPoint{20, 20}));
    QCOMPARE(outer.children[0].index, 2);
}

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// file, and its meta-object code needs to see that definition.
FERROW_TEST_MAIN(TestPlotText)
#include "tst_plottext.moc"
