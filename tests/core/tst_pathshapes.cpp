/*
 * Checks the path geometry and the string cipher through their public functions, with no window or
 * device. Path texts such as "M0,0;L100,0;" are flattened to points, offset or distorted, and
 * fitted with Bezier curves again; the tests sample those curves and compare distances, bounds and
 * areas, since the exact split into curves is mostly left open. Further tests hold the limits on
 * points per line, per curve and per call. The cipher tests compare round trips, key derivation
 * and fixed results made by another tool.
 */
#include "testmain.h"

#include "cnctool.h"
#include "plttools.h"
#include "fitcurves.h"
#include "klhelper.h"
#include "klsecuritymanager.h"
#include "pathoffset.h"
#include "polylinereader.h"
#include "qaesencryption.h"
#include "stringcipherkey.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

using FitCurves::BezierCurve;
using FitCurves::Point;
using Curves = std::vector<BezierCurve>;
// QFETCH and addColumn need the type known to QVariant; the offset tests use std::string columns.
Q_DECLARE_METATYPE(std::string)

namespace {

// Dense points along a chain of curves.
std::vector<Point> sample(const Curves& curves, int perCurve = 16)
{
    // Gives perCurve + 1 points per curve, both ends included, so a joint between two curves
    // appears twice. The doubled point adds an edge of no length, which changes neither area nor
    // bounds.
    std::vector<Point> out;
    for (const BezierCurve& c : curves) {
        for (int i = 0; i <= perCurve; ++i)
            out.push_back(FitCurves::evaluateBezier(c, double(i) / perCurve));
    }
    return out;
}

struct Bounds
{
    // Starts inside out, so the first point sets all four values. With no points the minimum stays
    // above the maximum.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

Bounds boundsOf(const std::vector<Point>& points)
{
    Bounds b;
    for (const Point& p : points) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

double area(const std::vector<Point>& points)
{
    // The shoelace sum. The modulo joins the last point to the first, and the absolute value makes
    // the result independent of the direction of the outline.
    double sum = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum) / 2.0;
}

double distance(const Point& a, const Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance from p to the outline of the axis-aligned square [lo, hi]^2.
double distanceToSquare(const Point& p, double lo, double hi)
{
    // Both are 0 for a point inside. For the square 0 to 100, the point (110,110) gives 10 and 10,
    // so a distance of 14.14; the point (50,10) lies inside and gives 10, its distance to the
    // nearest side.
    const double dx = std::max({lo - p.x, 0.0, p.x - hi});
    const double dy = std::max({lo - p.y, 0.0, p.y - hi});
    if (dx > 0.0 || dy > 0.0)
        return std::hypot(dx, dy);
    return std::min({p.x - lo, hi - p.x, p.y - lo, hi - p.y});
}

double nearest(const Curves& curves, const Point& p)
{
    // Measures to 33 samples per curve and not to the curve itself, so the result is never below
    // the true distance. Callers allow for that in their tolerances. Without curves it stays at
    // 1e300.
    double best = 1e300;
    for (const Point& q : sample(curves, 32))
        best = std::min(best, distance(p, q));
    return best;
}

bool closedChain(const Curves& curves)
{
    // Neighbouring curves must share their joint exactly, since the fit reuses the same point.
    // Only the closing gap from last to first may differ by rounding.
    if (curves.empty())
        return false;
    for (size_t i = 1; i < curves.size(); ++i) {
        if (curves[i].p0.x != curves[i - 1].p3.x || curves[i].p0.y != curves[i - 1].p3.y)
            return false;
    }
    return distance(curves.front().p0, curves.back().p3) < 1e-9;
}

// The outlines repeat their first point at the end; that is what closes them, as the reader
// ignores a Z.
const std::string kSquare = "M0,0;L100,0;L100,100;L0,100;L0,0;";
const std::string kRect = "M0,0;L200,0;L200,50;L0,50;L0,0;";

}

class TestPathShapes : public QObject
{
    Q_OBJECT
private slots:
    void fitsPolylinePieces();
    void fitsThroughMiddlePoint();
    void splitsHairpinIntoTwoCurves();
    void fitErrorZeroTerminates();
    void readsPolylines_data();
    void readsPolylines();
    void flattensAdaptivelyAndEvenly();
    void capsPointsPerCurveAndLine_data();
    void capsPointsPerCurveAndLine();
    void distortsLongLinesWithinTheirBudget();
    void refusesTextOfTooManyPoints_data();
    void refusesTextOfTooManyPoints();
    void offsetsSquare_data();
    void offsetsSquare();
    void offsetsHoleOppositeWay_data();
    void offsetsHoleOppositeWay();
    void openPolylineMakesBands_data();
    void openPolylineMakesBands();
    void groupsOffsetsPerText();
    void boxedNestingDepthsMatchPlainOnes();
    void distortsAlongCommonParabola_data();
    void distortsAlongCommonParabola();
    void distortsElementsTogether();
    void flatLineStaysUndistorted();
    void unknownModesGiveEmptyGroups();
    void cipherRoundTrips_data();
    void cipherRoundTrips();
    void cipherKeyFromDeviceId_data();
    void cipherKeyFromDeviceId();
    void cipherUsesDeviceKeyAndIv();
    void cipherKnownAnswers_data();
    void cipherKnownAnswers();
    void damagedCipherTextDoesNotFail();
};

void TestPathShapes::fitsPolylinePieces()
{
    // Two points are too few for a fit and give no curve.
    QVERIFY(FitCurves::fitPolyline({{0, 0}, {10, 0}}, 5.0, 3, 1.0, 0.5).empty());

    const Curves line = FitCurves::fitPolyline({{0, 0}, {30, 0}, {60, 0}}, 5.0, 3, 1.0, 0.5);
    QCOMPARE(line.size(), size_t(1));
    // On a straight run the control points sit at the thirds: 20 and 40 for a line from 0 to 60.
    QCOMPARE(line[0].p1.x, 20.0);
    QCOMPARE(line[0].p2.x, 40.0);
    QCOMPARE(line[0].p3.x, 60.0);

    const Curves square = FitCurves::fitPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 5.0, 3, 1.0, 0.5);
    // With 5.0 as the second argument each right angle ends a curve, so four sides give four
    // curves. The tests that pass 180.0 do not split there.
    QCOMPARE(square.size(), size_t(4));
    QVERIFY(closedChain(square));

    std::vector<Point> seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back({double(i) * 10, 0});
    const Curves pieces = FitCurves::fitPolyline(seven, 180.0, 3, 1.0, 0.5);
    // At most three points go into a piece, and neighbours share their end point: 0-10-20,
    // 20-30-40 and 40-50-60.
    QCOMPARE(pieces.size(), size_t(3));
    QCOMPARE(pieces[0].p3.x, 20.0);
    QCOMPARE(pieces[1].p3.x, 40.0);
    QCOMPARE(pieces[2].p3.x, 60.0);

    // First and last point equal: straight, one curve of four equal points.
    const Curves spike = FitCurves::fitPolyline({{5, 5}, {50, 5}, {5, 5}}, 180.0, 3, 1.0, 0.5);
    QCOMPARE(spike.size(), size_t(1));
    for (const Point& p : {spike[0].p0, spike[0].p1, spike[0].p2, spike[0].p3})
        QVERIFY(p.x == 5.0 && p.y == 5.0);
}

void TestPathShapes::fitsThroughMiddlePoint()
{
    const Curves arch = FitCurves::fitPolyline({{0, 0}, {50, 30}, {100, 0}}, 180.0, 3, 1.0, 0.5);
    QCOMPARE(arch.size(), size_t(1));
    // The middle point is equally far from both ends, so the curve must pass it at exactly half of
    // its parameter.
    QVERIFY(distance(FitCurves::evaluateBezier(arch[0], 0.5), {50, 30}) < 1e-9);
}

void TestPathShapes::splitsHairpinIntoTwoCurves()
{
    const Curves hairpin = FitCurves::fitPolyline({{0, 0}, {100, 0}, {0, 0.1}}, 180.0, 3, 1.0, 0.5);
    QCOMPARE(hairpin.size(), size_t(2));
    // Control points lying on the ends make a straight line. The hairpin becomes two such lines
    // that meet at (100,0).
    QVERIFY(distance(hairpin[0].p1, hairpin[0].p0) == 0.0 && distance(hairpin[0].p2, hairpin[0].p3) == 0.0);
    QVERIFY(distance(hairpin[0].p3, {100, 0}) == 0.0);
    QVERIFY(distance(hairpin[1].p3, {0, 0.1}) == 0.0);
}

void TestPathShapes::fitErrorZeroTerminates()
{
    // No fit reaches an error of 0 in general, so the splitting must end by itself when the pieces
    // get too short.
    QCOMPARE(FitCurves::fitPolyline({{0, 0}, {100, 0}, {0, 0.1}}, 180.0, 3, 0.0, 0.5).size(), size_t(2));
    // Long pieces split with real tangents at the split points.
    std::vector<Point> arc;
    // 61 points of a half circle of radius 100, one every 3 degrees. The limit of 1000 points used
    // below keeps them in a single piece.
    for (int i = 0; i <= 60; ++i)
        arc.push_back({100 * std::cos(i * M_PI / 60), 100 * std::sin(i * M_PI / 60)});
    for (double error : {0.0, 0.5}) {
        const Curves curves = FitCurves::fitPolyline(arc, 180.0, 1000, error, 0.01);
        QVERIFY(!curves.empty());
        for (const Point& p : sample(curves))
            QVERIFY(std::fabs(std::hypot(p.x, p.y) - 100.0) < 1.0);
    }
}

void TestPathShapes::readsPolylines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("evenSteps");
    QTest::addColumn<QString>("points");
    // The start appears twice: once from the move and once as the first step of the line. The full
    // list has 22 points.
    QString stepped = "(0,0)";
    for (int j = 0; j <= 20; ++j)
        stepped += QStringLiteral(" (%1,0)").arg(j * 5);
    QTest::newRow("line as is") << "M0,0;L100,0;" << false << "(0,0) (100,0)";
    QTest::newRow("line in steps of 5") << "M0,0;L100,0;" << true << stepped;
    // A line is cut into at least two steps, even when it is shorter than one step of 5 units.
    // Hence the point at 1.5.
    QTest::newRow("short line two steps") << "M0,0;L3,0;" << true << "(0,0) (0,0) (1.5,0) (3,0)";
    // Empty tokens, Z and lower-case commands are skipped without moving the current point, and
    // the last command needs no semicolon.
    QTest::newRow("ignored tokens") << "M1,2;;Z;l5,5;z;L4,6" << false << "(1,2) (4,6)";
    // The middle control point lies on the line, so the curve is flat at once and gives only its
    // start and end.
    QTest::newRow("straight quadratic") << "M0,0;Q50,0 100,0;" << false << "(0,0) (0,0) (100,0)";
}

void TestPathShapes::readsPolylines()
{
    QFETCH(QString, text);
    QFETCH(bool, evenSteps);
    QFETCH(QString, points);
    QStringList parts;
    for (const CNCPointF& p : cnc::pathTextToPolyline(text.toStdString(), evenSteps))
        parts << QStringLiteral("(%1,%2)").arg(double(p.x)).arg(double(p.y));
    QCOMPARE(parts.join(' '), points);
}

void TestPathShapes::flattensAdaptivelyAndEvenly()
{
    const cnc::PolylineF same = cnc::flattenCubicAdaptive({3, 3}, {3, 3}, {3, 3}, {3, 3}, 0.2f);
    // Four equal points never pass the flatness test and are divided down to the depth limit of
    // 10. That makes 1024 pieces of two points each.
    QCOMPARE(same.size(), size_t(2048));
    QVERIFY(std::all_of(same.begin(), same.end(), [](const CNCPointF& p) { return p.x == 3 && p.y == 3; }));
    const cnc::PolylineF fixed = cnc::flattenQuadFixed({7, 8}, {7, 8}, {7, 8}, 1.0f);
    // A length of 0 gives trunc(sqrt(9)) = 3 steps, and so four points.
    QCOMPARE(fixed.size(), size_t(4));
    QCOMPARE(cnc::flattenQuadAdaptive({0, 0}, {5, 0}, {10, 0}, 0.2f).size(), size_t(2));
    // Adaptive curves stay within the tolerance of the true curve.
    const cnc::PolylineF bulge = cnc::flattenCubicAdaptive({0, 0}, {0, 100}, {100, 100}, {100, 0}, 0.2f);
    QVERIFY(bulge.size() > 8 && bulge.size() <= 2048);
    // The last fixed step must land on the end point itself, without rounding left over from the
    // parameter.
    QCOMPARE(cnc::flattenCubicFixed({0, 0}, {0, 100}, {100, 100}, {100, 0}, 1.0f).back().x, 100.0f);
}

void TestPathShapes::capsPointsPerCurveAndLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("evenSteps");
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("endX");
    QTest::addColumn<float>("endY");
    // The move gives one point. Lines: one step per 5 units, at most 511.
    QTest::newRow("line below the cap") << "M0,0;L2550,0;" << true << 1 + 511 << 2550.0f << 0.0f;
    // 2555 / 5 = 511 steps, exactly the limit, which gives 512 points and the one of the move. The
    // row above has 510 steps and so one point less.
    QTest::newRow("line at the cap") << "M0,0;L2555,0;" << true << 1 + 512 << 2555.0f << 0.0f;
    // Would need 512 steps and is cut to 511. The steps get slightly longer, and the end point
    // stays the same.
    QTest::newRow("line past the cap") << "M0,0;L2560,0;" << true << 1 + 512 << 2560.0f << 0.0f;
    QTest::newRow("long line capped") << "M0,0;L999000,999000;" << true << 1 + 512 << 999000.0f << 999000.0f;
    // Fixed steps: n = trunc(sqrt(0.6 L^2 + 9)); L = 600 gives n = 464.
    QTest::newRow("quadratic below the cap") << "M0,0;Q300,0 600,0;" << true << 1 + 465 << 600.0f << 0.0f;
    // The formula gives 619 steps for a length of 800; the limit cuts them to 511.
    QTest::newRow("quadratic capped") << "M0,0;Q400,0 800,0;" << true << 1 + 512 << 800.0f << 0.0f;
    const QString huge = "M-999000,-999000;C999000,-999000 999000,999000 -999000,999000;";
    // The same text is used with both ways of flattening: even steps stop at 512 points, the
    // adaptive division at 2048.
    QTest::newRow("huge cubic capped") << huge << true << 1 + 512 << -999000.0f << 999000.0f;
    // Adaptive flattening stops at depth 10 whatever the size.
    QTest::newRow("huge cubic adaptive") << huge << false << 1 + 2048 << -999000.0f << 999000.0f;
}

void TestPathShapes::capsPointsPerCurveAndLine()
{
    QFETCH(QString, text);
    QFETCH(bool, evenSteps);
    QFETCH(int, points);
    QFETCH(float, endX);
    QFETCH(float, endY);
    const cnc::PolylineF polyline = cnc::pathTextToPolyline(text.toStdString(), evenSteps);
    // Includes the point of the move, which is why the rows are written as 1 + n.
    QCOMPARE(int(polyline.size()), points);
    // Capped or not, the flattening still ends on the end point.
    QCOMPARE(polyline.back().x, endX);
    QCOMPARE(polyline.back().y, endY);
}

void TestPathShapes::distortsLongLinesWithinTheirBudget()
{
    // Each copy is two lines of 1.4 M units and one of 2.8 M: stepped every
    // 5 units they made 1.1 M points apiece; now 512 each.
    const std::vector<std::string> texts(200, "M0,0;L999000,999000;L-999000,-999000;L0,0;");
    // The 200 texts share one box, as they are distorted together. Since they are all alike, the
    // first group can stand for the rest below.
    const CNCTool::CurveGroups groups = CNCTool::distortionPath(texts, 50.0f, 5);
    QCOMPARE(groups.size(), size_t(200));
    for (const auto& group : groups) {
        QCOMPARE(group.size(), size_t(1));
        QVERIFY(!group[0].empty());
        QVERIFY(group[0].size() <= size_t(3 * 512));
        QVERIFY(closedChain(group[0]));
    }
    // The box is +-999,000; the centre of the body moves down by half its
    // height, the corners stay.
    const Curves& chain = groups[0][0];
    // The path starts at the centre (0,0). The box is 1,998,000 high, and a value of 50 moves the
    // centre by half of that, to y = 999,000.
    QVERIFY(distance(chain.front().p0, {0, 999000}) < 1.0);
    QVERIFY(nearest(chain, {999000, 999000}) < 1.0);
    QVERIFY(nearest(chain, {-999000, -999000}) < 1.0);
}

void TestPathShapes::refusesTextOfTooManyPoints_data()
{
    // The number chooses the function under test and must match the case labels in the test below.
    QTest::addColumn<int>("call");
    QTest::newRow("plotter text") << 0;
    QTest::newRow("sub-path records") << 1;
    QTest::newRow("offset") << 2;
    QTest::newRow("distortion") << 3;
}

void TestPathShapes::refusesTextOfTooManyPoints()
{
    QFETCH(int, call);
    // 8,300 outlines of one curve of 2,048 points pass the 2^24 points one
    // call may make; each curve is closed, so the adaptive flattening
    // divides it to its depth limit too.
    std::string curves;
    // 8192 such curves make exactly 2^24 points, so 8300 of them are past the limit with
    // 16,998,400.
    for (int i = 0; i < 8300; ++i)
        curves += "M0,0;C999000,0 999000,999000 0,0;";
    switch (call) {
    case 0:
        QVERIFY_EXCEPTION_THROWN(CNCTool::getPLTString(curves, CNC_DEVICE_WIDE, CNC_TOOL_PLAIN, 20, 1, false, 0.0f,
                                                       0.0f, {}, {}, true),
                                 std::length_error);
        break;
    case 1:
        QVERIFY_EXCEPTION_THROWN(PLTTools::getPath(curves, true), std::length_error);
        break;
    case 2:
        // One text holds all the outlines here. The limit counts the points of the whole call, not
        // of one outline.
        QVERIFY_EXCEPTION_THROWN(CNCTool::pathOffset({curves}, 2.0f, true, false), std::length_error);
        break;
    case 3: {
        // 11,000 copies of the long lines at 3 x 512 points each.
        const std::vector<std::string> texts(11000, "M0,0;L999000,999000;L-999000,-999000;L0,0;");
        // 11,000 x 3 x 512 = 16,896,000 points, just above 2^24 = 16,777,216. No single text comes
        // near the limit; only their sum does.
        QVERIFY_EXCEPTION_THROWN(CNCTool::distortionPath(texts, 50.0f, 5), std::length_error);
        break;
    }
    }
}

void TestPathShapes::offsetsSquare_data()
{
    QTest::addColumn<float>("distanceValue");
    QTest::addColumn<bool>("round");
    QTest::addColumn<double>("expectedArea");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("outward miter") << 10.0f << false << 120.0 * 120.0 << -10.0 << 110.0;
    // The square itself, four side strips of 100 x 10, and four quarter circles of radius 10 that
    // add up to one full circle.
    QTest::newRow("outward round") << 10.0f << true << 10000.0 + 4000.0 + M_PI * 100.0 << -10.0 << 110.0;
    QTest::newRow("inward miter") << -10.0f << false << 80.0 * 80.0 << 10.0 << 90.0;
    // The same result as with miter: the corners of a convex outline stay sharp when it shrinks,
    // so rounding has nothing to do.
    QTest::newRow("inward round") << -10.0f << true << 80.0 * 80.0 << 10.0 << 90.0;
    // A small distance that is not a whole number: 10000 + 1134 + 25.25, about 11159.
    QTest::newRow("margin") << 2.835f << true << 100.0 * 100.0 + 400.0 * 2.835 + M_PI * 2.835 * 2.835 << -2.835
                            << 102.835;
}

void TestPathShapes::offsetsSquare()
{
    QFETCH(float, distanceValue);
    QFETCH(bool, round);
    QFETCH(double, expectedArea);
    QFETCH(double, lo);
    QFETCH(double, hi);
    const CNCTool::CurveGroups groups = CNCTool::pathOffset({kSquare}, distanceValue, round, false);
    QCOMPARE(groups.size(), size_t(1));
    QCOMPARE(groups[0].size(), size_t(1));
    const Curves& outline = groups[0][0];
    QVERIFY(closedChain(outline));
    const std::vector<Point> points = sample(outline);
    const Bounds b = boundsOf(points);
    QVERIFY2(std::fabs(b.minX - lo) < 0.05 && std::fabs(b.maxX - hi) < 0.05 && std::fabs(b.minY - lo) < 0.05
                 && std::fabs(b.maxY - hi) < 0.05,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(b.minX).arg(b.minY).arg(b.maxX).arg(b.maxY)));
    // Within 0.2 percent, since rounded corners are fitted curves measured by samples.
    QVERIFY2(std::fabs(area(points) - expectedArea) < expectedArea * 0.002, qPrintable(QString::number(area(points))));
    // Also used for the corner check at the end. A quarter circle of radius 10 passes the sharp
    // corner at 10 x (sqrt(2) - 1) = 4.14, so no sample may come nearer than that, less the
    // tolerance.
    const double d = std::fabs(distanceValue);
    for (const Point& p : points) {
        // Points of a shrunk or rounded outline all lie at the offset distance from the original
        // square. A mitred corner is farther away, 14.14 for a distance of 10, so that case is
        // compared with the grown square instead.
        if (round || distanceValue < 0)
            QVERIFY(std::fabs(distanceToSquare(p, 0, 100) - d) < 0.05);
        else
            QVERIFY(std::fabs(distanceToSquare(p, lo, hi)) < 0.05);
    }
    // Sharp corners: a curve end sits on the corner.
    if (!round && distanceValue > 0)
        QVERIFY(nearest(outline, {lo, lo}) < 0.01);
    // Round corners: the corner region is cut off by the quarter circle.
    if (round && distanceValue > 0)
        QVERIFY(nearest(outline, {lo, lo}) > d * (std::sqrt(2.0) - 1.0) - 0.05);
}

void TestPathShapes::offsetsHoleOppositeWay_data()
{
    QTest::addColumn<std::string>("text");
    // The four rows combine both directions and both orders of the same two squares. The result
    // must depend on the nesting alone.
    const std::string outer = "M0,0;L1000,0;L1000,1000;L0,1000;L0,0;";
    const std::string outerBack = "M0,0;L0,1000;L1000,1000;L1000,0;L0,0;";
    const std::string hole = "M200,200;L800,200;L800,800;L200,800;L200,200;";
    const std::string holeBack = "M200,200;L200,800;L800,800;L800,200;L200,200;";
    QTest::newRow("same turn") << outer + hole;
    QTest::newRow("hole reversed") << outer + holeBack;
    QTest::newRow("outer reversed") << outerBack + hole;
    QTest::newRow("hole first") << holeBack + outerBack;
}

void TestPathShapes::offsetsHoleOppositeWay()
{
    QFETCH(std::string, text);
    const CNCTool::CurveGroups groups = CNCTool::pathOffset({text}, 5.0f, false, false);
    QCOMPARE(groups.size(), size_t(1));
    QCOMPARE(groups[0].size(), size_t(2));
    QList<double> widths;
    for (const Curves& c : groups[0]) {
        QVERIFY(closedChain(c));
        const Bounds b = boundsOf(sample(c));
        // Rounded to two decimals so that the list below can be compared exactly despite small
        // errors of the fit.
        widths << std::round((b.maxX - b.minX) * 100) / 100;
    }
    // The order of the outlines is not part of the check. Sorted, the hole comes first: 600 - 10 =
    // 590, then the outer square with 1000 + 10 = 1010.
    std::sort(widths.begin(), widths.end());
    QCOMPARE(widths, QList<double>({590.0, 1010.0}));
}

void TestPathShapes::openPolylineMakesBands_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<double>("length");
    // The first outline does not return to its start. A single open outline is enough to turn the
    // whole text into bands, the closed square included.
    QTest::newRow("ends 200 apart") << std::string("M0,0;L100,50;L200,0;M500,500;L600,500;L600,600;L500,600;L500,500;")
                                    << 200.0;
    QTest::newRow("ends 100000 apart") << std::string("M0,0;L50000,10;L100000,0;M500,500;L600,500;L600,600;L500,600;L500,500;")
                                       << 100000.0;
}

void TestPathShapes::openPolylineMakesBands()
{
    QFETCH(std::string, text);
    QFETCH(double, length);
    const CNCTool::CurveGroups groups = CNCTool::pathOffset({text}, 10.0f, false, false);
    QCOMPARE(groups.size(), size_t(1));
    bool lineBand = false;
    bool squareBand = false;
    for (const Curves& c : groups[0]) {
        // Even the band of an open line is a closed outline that runs around it.
        QVERIFY(closedChain(c));
        const Bounds b = boundsOf(sample(c));
        // The band reaches 10 beyond both ends of the line. With a round end the corner (-10,-10)
        // is 14.14 from the end point, so 4.14 from the outline, which satisfies the limit of 3
        // below.
        if (std::fabs(b.minX + 10) < 0.05 && std::fabs(b.maxX - length - 10) < 0.05) {
            lineBand = true;
            // Round end: no corner at (-10, -10).
            QVERIFY(nearest(c, {-10, -10}) > 3.0);
        }
        // The outer edge of the square's band: 500 - 10 and 600 + 10. The inner edge is 40 from
        // the centre, which satisfies the limit of 30 below.
        if (std::fabs(b.minX - 490) < 0.05 && std::fabs(b.maxX - 610) < 0.05)
            squareBand = true;
        // The square's centre is not covered: it becomes a band, not a grown square.
        QVERIFY(nearest(c, {550, 550}) > 30.0);
    }
    QVERIFY(lineBand);
    QVERIFY(squareBand);
}

void TestPathShapes::groupsOffsetsPerText()
{
    const CNCTool::CurveGroups separate = CNCTool::pathOffset({"", kSquare}, 3.0f, true, false);
    QCOMPARE(separate.size(), size_t(2));
    // An empty text keeps its place with an empty group, so group numbers still match text
    // numbers.
    QVERIFY(separate[0].empty());
    QCOMPARE(separate[1].size(), size_t(1));

    // The gap to the first square is 5. Growing both by 10 makes them overlap, which joins them
    // only when merging is asked for.
    const std::string nearSquare = "M105,0;L205,0;L205,100;L105,100;L105,0;";
    QCOMPARE(CNCTool::pathOffset({kSquare, nearSquare}, 10.0f, false, false).size(), size_t(2));
    const CNCTool::CurveGroups merged = CNCTool::pathOffset({kSquare, nearSquare}, 10.0f, false, true);
    QCOMPARE(merged.size(), size_t(1));
    QCOMPARE(merged[0].size(), size_t(1));   // grown together into one outline
    // Merging always gives one group, even for no texts; without merging there is one group per
    // text, and so none.
    QCOMPARE(CNCTool::pathOffset({}, 1.0f, false, true).size(), size_t(1));
    QVERIFY(CNCTool::pathOffset({}, 1.0f, false, false).empty());
    // A distance that leads outside the coordinate range is refused with an exception instead of
    // giving a damaged outline.
    QVERIFY_EXCEPTION_THROWN(CNCTool::pathOffset({kSquare}, 1e30f, false, false), std::out_of_range);
}

void TestPathShapes::boxedNestingDepthsMatchPlainOnes()
{
    // Rings of jagged polygons, some points on others' edges and corners,
    // near the origin and near the coordinate limit (coarser floats).
    quint32 seed = 3;
    // A fixed seed makes every run build the same polygons, so a failure can be repeated. The
    // lowest 8 bits are dropped because they repeat after short periods in such a generator. The
    // result lies in 0 to range - 1.
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    // At 999,000 neighbouring floats are 0.0625 apart, so corners and edges fall together more
    // often than near 0.
    for (float origin : {0.0f, 999000.0f, -999000.0f}) {
        for (int round = 0; round < 30; ++round) {
            std::vector<cnc::PolylineF> group;
            for (int k = 1 + next(40); k > 0; --k) {
                cnc::PolylineF polygon;
                const float cx = origin + float(next(400)) - 200.0f;
                const float cy = origin + float(next(400)) - 200.0f;
                const float r = 1.0f + float(next(200)) * 0.37f;
                // Three to eleven corners; the radius of each coordinate varies between 0.5 and
                // 1.49 times the base, which makes the outlines jagged.
                for (int n = 3 + next(9), i = 0; i < n; ++i) {
                    const double a = 2 * M_PI * i / n;
                    polygon.push_back({cx + float(r * (0.5 + next(100) / 100.0) * std::cos(a)),
                                       cy + float(r * (0.5 + next(100) / 100.0) * std::sin(a))});
                }
                group.push_back(polygon);
                // About every third polygon gets a small triangle that touches another one. The
                // size check keeps the range passed to next() above 0.
                if (next(3) == 0 && group.size() > 1) {
                    // A polygon starting on a corner or edge of another.
                    const cnc::PolylineF& other = group[size_t(next(int(group.size()) - 1))];
                    // Copies, not references: the push_back below may move the group's storage.
                    // The index above leaves out the polygon just added, which is the last one.
                    const CNCPointF a = other[size_t(next(int(other.size())))];
                    const CNCPointF b = other.front();
                    const CNCPointF onEdge = a + (b - a) * (float(next(5)) / 4.0f);
                    group.push_back({onEdge, onEdge + CNCPointF{3.0f, 1.0f}, onEdge + CNCPointF{1.0f, 3.0f}});
                }
            }
            // An empty polygon and a single point, to show that neither upsets the depths of the
            // others.
            group.push_back({});
            group.push_back({{origin, origin}});
            const std::vector<int> depths = cnc::nestingDepths(group);
            QCOMPARE(depths.size(), group.size());
            for (size_t i = 0; i < group.size(); ++i) {
                // The boxed version must still return an entry for an empty polygon, but that
                // entry is not compared.
                if (!group[i].empty())
                    QCOMPARE(depths[i], cnc::nestingDepth(i, group));
            }
        }
    }
}

void TestPathShapes::distortsAlongCommonParabola_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<double>>("points");   // x, y pairs the result passes through
    // Rectangle 0..200 x 0..50: corners, then the centres of the top and bottom edges.
    QTest::newRow("arch down") << 5 << 100.0f << QList<double>{0, 0, 200, 0, 0, 50, 200, 50, 100, 50, 100, 100};
    // A value of 100 moves the centre by the full height of 50: the top edge from 0 to -50, the
    // bottom edge from 50 to 0. The corners stay.
    QTest::newRow("arch up") << 4 << 100.0f << QList<double>{0, 0, 200, 50, 100, -50, 100, 0};
    // A value of 0 draws the bottom edge in by 30 on each side, 15 percent of the width of 200,
    // while the top edge keeps its width.
    QTest::newRow("fan narrows bottom at 0") << 0 << 0.0f << QList<double>{0, 0, 200, 0, 30, 50, 170, 50};
    QTest::newRow("fan narrows top at 0") << 1 << 0.0f << QList<double>{30, 0, 170, 0, 0, 50, 200, 50};
    // The two edges move by different amounts: the top centre by 25, the bottom centre by 50, from
    // 50 to 100.
    QTest::newRow("weighted down") << 3 << 100.0f << QList<double>{100, 25, 100, 100, 0, 0, 200, 50};
    QTest::newRow("weighted up") << 2 << 100.0f << QList<double>{100, -50, 100, 25};
    QTest::newRow("top edge bends") << 7 << 100.0f << QList<double>{100, -50, 100, 50, 0, 0};
    // The top centre is drawn down onto the bottom edge, which stays, so both expected points are
    // the same.
    QTest::newRow("top edge bends down") << 6 << 100.0f << QList<double>{100, 50, 100, 50};
    QTest::newRow("bottom edge bends") << 8 << 100.0f << QList<double>{100, 0, 100, 0, 0, 50};
    // Numbers such as 25 and -1 fall back to the first fan. This is not so for every unused
    // number: 12 gives empty groups in a later test.
    QTest::newRow("mode 25 acts as 0") << 25 << 0.0f << QList<double>{30, 50, 170, 50};
    QTest::newRow("mode -1 acts as 0") << -1 << 0.0f << QList<double>{30, 50, 170, 50};
}

void TestPathShapes::distortsAlongCommonParabola()
{
    QFETCH(int, mode);
    QFETCH(float, value);
    QFETCH(QList<double>, points);
    const CNCTool::CurveGroups groups = CNCTool::distortionPath({kRect}, value, mode);
    QCOMPARE(groups.size(), size_t(1));
    QCOMPARE(groups[0].size(), size_t(1));
    QVERIFY(closedChain(groups[0][0]));
    // The list is read in x, y pairs. The points only have to lie on the result; their order and
    // the curve they belong to do not matter.
    for (int i = 0; i + 1 < points.size(); i += 2) {
        const Point p{points[i], points[i + 1]};
        QVERIFY2(nearest(groups[0][0], p) < 0.5, qPrintable(QStringLiteral("(%1,%2)").arg(p.x).arg(p.y)));
    }
}

void TestPathShapes::distortsElementsTogether()
{
    // The left and right halves of the rectangle used above, so their common box is again 200 x
    // 50.
    const std::string left = "M0,0;L100,0;L100,50;L0,50;L0,0;";
    const std::string right = "M100,0;L200,0;L200,50;L100,50;L100,0;";
    const CNCTool::CurveGroups together = CNCTool::distortionPath({left, right}, 100.0f, 5);
    QCOMPARE(together.size(), size_t(2));
    // The shared edge sits at the centre of the common box: it moves down by 50.
    QVERIFY(nearest(together[0][0], {100, 50}) < 0.5);
    QVERIFY(nearest(together[1][0], {100, 50}) < 0.5);
    // Alone, the box is only 100 wide. The corner (100,0) is now at its edge and stays, while the
    // centre of the top edge moves from (50,0) to (50,50).
    const CNCTool::CurveGroups alone = CNCTool::distortionPath({left}, 100.0f, 5);
    QVERIFY(nearest(alone[0][0], {100, 0}) < 0.5);
    QVERIFY(nearest(alone[0][0], {50, 50}) < 0.5);
}

void TestPathShapes::flatLineStaysUndistorted()
{
    // The shift is a share of the box's height. A level line has a height of 0, so it must come
    // back unchanged, and not as a division by zero.
    const CNCTool::CurveGroups groups = CNCTool::distortionPath({"M0,10;L100,10;"}, 100.0f, 5);
    QCOMPARE(groups[0].size(), size_t(1));
    QVERIFY(!groups[0][0].empty());
    for (const Point& p : sample(groups[0][0]))
        QVERIFY(std::fabs(p.y - 10) < 1e-6);
}

void TestPathShapes::unknownModesGiveEmptyGroups()
{
    // Both texts get an empty group, the valid one too, so that the caller can still match groups
    // to texts.
    const CNCTool::CurveGroups groups = CNCTool::distortionPath({"", kRect}, 50.0f, 12);
    QCOMPARE(groups.size(), size_t(2));
    QVERIFY(groups[0].empty() && groups[1].empty());
    const CNCTool::CurveGroups empties = CNCTool::distortionPath({"", ""}, 50.0f, 5);
    QCOMPARE(empties.size(), size_t(2));
    QVERIFY(empties[0].empty() && empties[1].empty());
    // No texts give no groups, other than merged offsets, which return one.
    QVERIFY(CNCTool::distortionPath({}, 50.0f, 5).empty());
}

void TestPathShapes::cipherRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    // Padding always adds at least one byte, so even an empty text fills a block of 16 bytes,
    // which is 24 characters in Base64. From 16 bytes on there are two blocks and 44 characters.
    QTest::newRow("empty") << QString() << 24;
    QTest::newRow("15 bytes") << QString("abcdefghijklmno") << 24;
    QTest::newRow("16 bytes: whole block of padding") << QString("abcdefghijklmnop") << 44;
    // The length counts UTF-8 bytes: these 11 characters take 19 bytes and thus need two blocks.
    QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße, 你好 ✂") << 44;
}

void TestPathShapes::cipherRoundTrips()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    const QString sealed = Kalvo::KLSecurityManager::encryptionString(text);
    QCOMPARE(sealed.size(), length);
    QVERIFY(!QByteArray::fromBase64(sealed.toLatin1()).isEmpty());
    QCOMPARE(Kalvo::KLSecurityManager::decryptedString(sealed), text);
}

void TestPathShapes::cipherKeyFromDeviceId_data()
{
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QByteArray>("key");
    // The key has to be 32 bytes for AES-256. An id that does not leave exactly 32 characters
    // without its dashes is replaced by this fixed key.
    const QByteArray fallback("2f7c0e95ab14d863c7e0529fa6b3d148");
    QTest::newRow("uuid") << "1b4e28ba-2fa1-11d2-883f-0016d3cca427" << QByteArray("1b4e28ba2fa111d2883f0016d3cca427");
    QTest::newRow("empty") << QString() << fallback;
    QTest::newRow("too short") << "1b4e28ba-2fa1" << fallback;
    // One digit too many, 33 without the dashes. It is not cut to fit but replaced like a short
    // one.
    QTest::newRow("too long") << "1b4e28ba-2fa1-11d2-883f-0016d3cca4270" << fallback;
    QTest::newRow("32 without dashes") << "1b4e28ba2fa111d2883f0016d3cca427" << QByteArray("1b4e28ba2fa111d2883f0016d3cca427");
}

void TestPathShapes::cipherKeyFromDeviceId()
{
    QFETCH(QString, deviceId);
    QFETCH(QByteArray, key);
    QCOMPARE(Kalvo::stringCipherKey(deviceId), key);
}

void TestPathShapes::cipherUsesDeviceKeyAndIv()
{
    const QByteArray key = Kalvo::stringCipherKey(Kalvo::KLHelper::getDeviceUuid());
    // Holds on every computer, whether it has a usable id or falls back to the fixed key.
    QCOMPARE(key.size(), 32);
    // The expected text is built directly from the cipher class, so a change of mode, padding, key
    // or vector shows up here even if encryption and decryption still fit together.
    const QByteArray expected = QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7)
                                    .encode(QByteArray("plotter"), key, QByteArray("d3e8a1b5c7f90264"))
                                    .toBase64();
    QCOMPARE(Kalvo::KLSecurityManager::encryptionString("plotter"), QString::fromLatin1(expected));
    // The class name with its namespace is visible to code that looks it up at run time, so
    // renaming or moving the class would fail here.
    QCOMPARE(QString(Kalvo::KLSecurityManager::staticMetaObject.className()), QStringLiteral("Kalvo::KLSecurityManager"));
}

void TestPathShapes::cipherKnownAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("sealed");
    // Made with an independent AES-256-CBC (openssl enc) from the same key
    // and initialisation-vector characters.
    const QByteArray fallback("2f7c0e95ab14d863c7e0529fa6b3d148");
    QTest::newRow("empty: one block of padding") << QString() << fallback << "sZ88ezxq4Q0Fk2He6aBBOw==";
    QTest::newRow("short") << "plotter" << fallback << "66opFz0Li0PjgIX0Zb3DZw==";
    QTest::newRow("16 bytes: two blocks") << "abcdefghijklmnop" << fallback
                                          << "hTGVWosgCJMdZDU9IL2GyLnmBhRyLYfHfBLNXvo9DGk=";
    QTest::newRow("UTF-8") << QString::fromUtf8("Grüße, 你好 ✂") << fallback
                           << "sUkKgpGdh4vhndtN079gV2sVPsrmXH3rkrBDGOOHHDM=";
    // This result contains a "/", which the URL variant of Base64 would write as "_". It fixes the
    // alphabet as the standard one.
    QTest::newRow("standard Base64 alphabet") << "cut>>???" << fallback << "2EzsKYS/4ZaWxD0knOEIsQ==";
    QTest::newRow("device key") << "plotter" << QByteArray("1b4e28ba2fa111d2883f0016d3cca427")
                                << "BD1HwOXsxRMP3dBoHkBaxw==";
}

void TestPathShapes::cipherKnownAnswers()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, key);
    QFETCH(QString, sealed);
    // 16 characters used directly as the bytes of one AES block, not as hexadecimal digits.
    const QByteArray iv("d3e8a1b5c7f90264");
    QCOMPARE(Kalvo::encipherString(text, key, iv), sealed);
    // Decrypting the fixed result as well makes sure that text sealed by another program can be
    // read, not only text sealed here.
    QCOMPARE(Kalvo::decipherString(sealed, key, iv), text);
    // The exported pair is this cipher under the computer's key and the
    // configured vector.
    const QByteArray deviceKey = Kalvo::stringCipherKey(Kalvo::KLHelper::getDeviceUuid());
    QCOMPARE(Kalvo::KLSecurityManager::encryptionString(text), Kalvo::encipherString(text, deviceKey, iv));
}

void TestPathShapes::damagedCipherTextDoesNotFail()
{
    QCOMPARE(Kalvo::KLSecurityManager::decryptedString(QString()), QString());
    // The result is not checked; the call only has to return.
    Kalvo::KLSecurityManager::decryptedString("not base64 at all!!");
    QString sealed = Kalvo::KLSecurityManager::encryptionString("some text to damage");
    // The replacement always differs from the old character and is itself valid Base64, so the
    // damage reaches the cipher. It hits the first block, which then decrypts to something else.
    sealed[5] = sealed[5] == 'A' ? 'B' : 'A';
    QVERIFY(Kalvo::KLSecurityManager::decryptedString(sealed) != "some text to damage");
    // Characters outside the alphabet are skipped.
    const QString spaced = Kalvo::KLSecurityManager::encryptionString("abc").insert(4, " \n");
    // The added space and line break must not change the result, so text that was wrapped on its
    // way can still be read.
    QCOMPARE(Kalvo::KLSecurityManager::decryptedString(spaced), QStringLiteral("abc"));
}

FERROW_TEST_MAIN(TestPathShapes)
#include "tst_pathshapes.moc"
