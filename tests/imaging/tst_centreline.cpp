// Centre-line tracing: thinning, the skeleton walk, corners, Bezier fits and
// the exact SVG text.
#include "imagesvgtracer.h"
#include "testmain.h"

#include <QtTest>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <set>

namespace {

using Tracer = ImageSvgTracer;

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// White R, G, B, A picture with black drawn by the function.
template <typename Draw>
cv::Mat drawing(int width, int height, Draw draw)
{
    cv::Mat image(height, width, CV_8UC4, cv::Scalar(255, 255, 255, 255));
    draw(image);
    return image;
}

// The d attribute of the tracer's path.
QString pathDataOf(const std::string& svg)
{
    const QString s = text(svg);
    const int start = s.indexOf(" d=\"") + 4;
    return s.mid(start, s.indexOf('"', start) - start);
}

} // namespace

class TestCentreLine : public QObject
{
    Q_OBJECT
private slots:
    void whitePictureGivesNothing()
    {
        QCOMPARE(text(Tracer::traceToSvg(drawing(30, 20, [](cv::Mat&) {}))), QString());
        QCOMPARE(text(Tracer::traceToSvg(cv::Mat())), QString());
    }

    void onePixelIsAShortStraightCurve()
    {
        const cv::Mat image = drawing(12, 10, [](cv::Mat& m) { m.at<cv::Vec4b>(5, 5) = {0, 0, 0, 255}; });
        QCOMPARE(text(Tracer::traceToSvg(image)),
                 QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 12 10\">\n"
                         "  <path stroke=\"black\" stroke-width=\"1\" fill=\"none\" id=\"pen_ct_hb\" "
                         "d=\"M 5,5 C 5,5.33333 5,5.66667 5,6   \" />\n"
                         "</svg>\n"));
    }

    // Channels are R, G, B, A: pure blue is grey 29 (a stroke), pure red 76.
    void blueIsAStrokeAndRedIsNot()
    {
        const cv::Mat blue = drawing(40, 20, [](cv::Mat& m) { cv::line(m, {5, 10}, {30, 10}, cv::Scalar(0, 0, 255, 255), 1); });
        QVERIFY(!Tracer::traceToSvg(blue).empty());
        const cv::Mat red = drawing(40, 20, [](cv::Mat& m) { cv::line(m, {5, 10}, {30, 10}, cv::Scalar(255, 0, 0, 255), 1); });
        QVERIFY(Tracer::traceToSvg(red).empty());
    }

    void straightLineIsOneSegment()
    {
        const cv::Mat image = drawing(640, 480, [](cv::Mat& m) {
            cv::line(m, {100, 200}, {139, 200}, cv::Scalar(0, 0, 0, 255), 1);
        });
        cv::Mat grey, binary;
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        cv::threshold(grey, binary, 50, 255, cv::THRESH_BINARY_INV);
        QCOMPARE(cv::norm(Tracer::thin(binary), binary, cv::NORM_INF), 0.0);

        const std::string svg = Tracer::traceToSvg(image);
        QVERIFY(text(svg).contains("viewBox=\"0 0 640 480\""));
        const QString d = pathDataOf(svg);
        QVERIFY2(d.startsWith("M 100,200 C "), qPrintable(d));
        QCOMPARE(d.count(" C "), 1);
        QVERIFY2(d.endsWith(" 139,200   "), qPrintable(d));
    }

    void thickStrokesThinToTheirMiddle()
    {
        const cv::Mat image = drawing(80, 40, [](cv::Mat& m) {
            cv::rectangle(m, cv::Rect(10, 15, 60, 9), cv::Scalar(0, 0, 0, 255), -1);
        });
        cv::Mat grey, binary;
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        cv::threshold(grey, binary, 50, 255, cv::THRESH_BINARY_INV);
        const cv::Mat skeleton = Tracer::thin(binary);
        QCOMPARE(cv::countNonZero(binary), 540);
        std::vector<cv::Point> points;
        cv::findNonZero(skeleton, points);
        QVERIFY(points.size() > 40 && points.size() < 80);
        for (const cv::Point& p : points)
            QVERIFY(p.y >= 17 && p.y <= 21);
    }

    // A thick bar with one-pixel notches in its edges thins to one unbroken
    // straight line along its middle.
    void notchedBarThinsToOneLine_data()
    {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<QList<QPoint>>("notches");
        QTest::newRow("5 thick, notch on top") << 5 << QList<QPoint>{{40, 15}};
        QTest::newRow("5 thick, notch below") << 5 << QList<QPoint>{{40, 19}};
        QTest::newRow("5 thick, notches facing") << 5 << QList<QPoint>{{40, 15}, {40, 19}};
        QTest::newRow("4 thick, notches apart") << 4 << QList<QPoint>{{25, 15}, {50, 18}};
        QTest::newRow("9 thick, a row of notches") << 9 << QList<QPoint>{{20, 15}, {30, 15}, {40, 15}, {50, 23}};
        QTest::newRow("5 thick, no notch") << 5 << QList<QPoint>();
    }
    void notchedBarThinsToOneLine()
    {
        QFETCH(int, thickness);
        QFETCH(QList<QPoint>, notches);
        const cv::Mat image = drawing(80, 40, [&](cv::Mat& m) {
            cv::rectangle(m, cv::Rect(10, 15, 60, thickness), cv::Scalar(0, 0, 0, 255), -1);
            for (const QPoint& p : notches)
                m.at<cv::Vec4b>(p.y(), p.x()) = {255, 255, 255, 255};
        });
        cv::Mat grey, binary;
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        cv::threshold(grey, binary, 50, 255, cv::THRESH_BINARY_INV);
        const cv::Mat skeleton = Tracer::thin(binary);
        cv::Mat labels;
        QCOMPARE(cv::connectedComponents(skeleton, labels, 8), 2);   // the background and one line
        std::vector<cv::Point> points;
        cv::findNonZero(skeleton, points);
        // Straight along the middle row of an odd thickness, within the two
        // middle rows of an even one: the notches do not pull it aside.
        const int top = 15 + (thickness - 1) / 2;
        const int bottom = 15 + thickness / 2;
        int left = 80, right = 0;
        for (const cv::Point& p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            QVERIFY2(p.y >= top && p.y <= bottom, qPrintable(QStringLiteral("%1,%2").arg(p.x).arg(p.y)));
        }
        QVERIFY2(left <= 10 + thickness && right >= 69 - thickness,
                 qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    }

    // Thick strokes at any slant thin to lines one pixel wide: no four
    // skeleton pixels form a square.
    void thickStrokesThinToOnePixelWide_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("thickness");
        QTest::newRow("diagonal, 5 thick") << QPoint(10, 10) << QPoint(60, 50) << 5;
        QTest::newRow("steep, 4 thick") << QPoint(30, 5) << QPoint(40, 55) << 4;
        QTest::newRow("shallow, 7 thick") << QPoint(5, 20) << QPoint(65, 35) << 7;
        QTest::newRow("45 degrees, 3 thick") << QPoint(10, 10) << QPoint(50, 50) << 3;
    }
    void thickStrokesThinToOnePixelWide()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, thickness);
        const cv::Mat image = drawing(70, 60, [&](cv::Mat& m) {
            cv::line(m, {from.x(), from.y()}, {to.x(), to.y()}, cv::Scalar(0, 0, 0, 255), thickness);
        });
        cv::Mat grey, binary;
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        cv::threshold(grey, binary, 50, 255, cv::THRESH_BINARY_INV);
        const cv::Mat skeleton = Tracer::thin(binary);
        cv::Mat labels;
        QCOMPARE(cv::connectedComponents(skeleton, labels, 8), 2);
        for (int y = 0; y + 1 < skeleton.rows; ++y) {
            for (int x = 0; x + 1 < skeleton.cols; ++x) {
                const bool square = skeleton.at<uchar>(y, x) && skeleton.at<uchar>(y, x + 1)
                    && skeleton.at<uchar>(y + 1, x) && skeleton.at<uchar>(y + 1, x + 1);
                QVERIFY2(!square, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        // It runs nearly end to end.
        std::vector<cv::Point> points;
        cv::findNonZero(skeleton, points);
        QVERIFY(double(points.size()) > 0.8 * std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    }

    // Centre lines follow ink: black and dark marks, not grey or light ones,
    // whatever the picture's channels.
    void onlyDarkMarksAreInk_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("ink");
        for (int channels : {1, 3, 4}) {
            for (int level : {0, 30, 50})
                QTest::addRow("grey %d, %d channels", level, channels) << level << channels << true;
            for (int level : {51, 64, 100, 128, 160, 200})
                QTest::addRow("grey %d, %d channels", level, channels) << level << channels << false;
        }
    }
    void onlyDarkMarksAreInk()
    {
        QFETCH(int, level);
        QFETCH(int, channels);
        QFETCH(bool, ink);
        const int type = channels == 1 ? CV_8UC1 : channels == 3 ? CV_8UC3 : CV_8UC4;
        cv::Mat image(40, 60, type, cv::Scalar(255, 255, 255, 255));
        cv::line(image, {10, 20}, {49, 20}, cv::Scalar(level, level, level, 255), 1);
        const QString d = pathDataOf(Tracer::traceToSvg(image));
        if (ink) {
            QVERIFY2(d.startsWith("M 10,20 C "), qPrintable(d));
            QVERIFY2(d.endsWith(" 49,20   "), qPrintable(d));
        } else {
            QCOMPARE(d, QString());
        }
    }

    // A black line beside grey marks: only the black one is traced.
    void greyMarksBesideInkAreLeftOut()
    {
        const cv::Mat image = drawing(80, 60, [](cv::Mat& m) {
            cv::line(m, {10, 10}, {69, 10}, cv::Scalar(128, 128, 128, 255), 1);
            cv::rectangle(m, cv::Rect(10, 20, 60, 7), cv::Scalar(100, 100, 100, 255), -1);
            cv::line(m, {10, 40}, {69, 40}, cv::Scalar(0, 0, 0, 255), 1);
            cv::line(m, {10, 50}, {69, 50}, cv::Scalar(200, 200, 200, 255), 1);
        });
        const QString d = pathDataOf(Tracer::traceToSvg(image));
        QCOMPARE(d.count("M "), 1);
        QVERIFY2(d.startsWith("M 10,40 C "), qPrintable(d));
        QVERIFY2(d.endsWith(" 69,40   "), qPrintable(d));
    }

    void ringClosesOnItsFirstPoint()
    {
        const cv::Mat image = drawing(60, 60, [](cv::Mat& m) {
            cv::rectangle(m, cv::Rect(10, 10, 30, 25), cv::Scalar(0, 0, 0, 255), 1);
        });
        const QString d = pathDataOf(Tracer::traceToSvg(image));
        QVERIFY2(d.startsWith("M 10,10 C "), qPrintable(d));
        QVERIFY2(d.endsWith(" 10,10   "), qPrintable(d));
        QVERIFY(d.count(" C ") >= 4); // a corner at each turn
    }

    void walkCoversABranchingSkeletonOnce()
    {
        // A T: a bar of 21 pixels and a stem of 10 below its middle.
        cv::Mat skeleton = cv::Mat::zeros(30, 30, CV_8U);
        cv::line(skeleton, {4, 5}, {24, 5}, cv::Scalar(255));
        cv::line(skeleton, {14, 6}, {14, 15}, cv::Scalar(255));
        const Tracer::NeighbourMap neighbours(skeleton);
        Tracer::VisitedSet visited(skeleton.size());
        std::vector<Tracer::Polyline> polylines;
        Tracer::tracePath({4, 5}, neighbours, visited, polylines);

        std::set<std::pair<int, int>> seen;
        int total = 0;
        for (const auto& line : polylines) {
            QVERIFY(line.size() >= 2);
            for (size_t i = 1; i < line.size(); ++i)
                QVERIFY(cv::norm(line[i] - line[i - 1]) < 1.5); // neighbours only
            for (const cv::Point& p : line) {
                seen.insert({p.x, p.y});
                ++total;
            }
        }
        QCOMPARE(int(seen.size()), cv::countNonZero(skeleton));
        // The junction starts each branch once; nothing else is walked twice.
        QVERIFY(total <= cv::countNonZero(skeleton) + 2);
    }

    void cornersOfAnElbow()
    {
        Tracer::PolylineF elbow;
        for (int x = 0; x < 30; ++x)
            elbow.emplace_back(float(x), 0.0f);
        for (int y = 1; y < 30; ++y)
            elbow.emplace_back(29.0f, float(y));
        const std::vector<int> corners = Tracer::findCorners(elbow, 10);
        QCOMPARE(corners.front(), 0);
        QCOMPARE(corners.back(), int(elbow.size()) - 1);
        QVERIFY(corners.size() >= 3);
        QVERIFY(std::is_sorted(corners.begin(), corners.end()));
        // Some corner lies at the elbow; none on the straight runs' middles.
        bool atElbow = false;
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            atElbow = atElbow || qAbs(corners[i] - 29) <= 10;
            QVERIFY(qAbs(corners[i] - 29) <= 12);
        }
        QVERIFY(atElbow);

        QCOMPARE(Tracer::findCorners(Tracer::PolylineF(9), 10), (std::vector<int>{0, 8}));
        QCOMPARE(Tracer::lineAngle(elbow, 30, 45), 0.0f); // vertical reads as level
        QCOMPARE(Tracer::lineAngle(elbow, 0, 1), 0.0f);
    }

    void curveHelpers()
    {
        const cv::Point2f a(0, 0), b(10, 0), c(20, 0), d(30, 0);
        QCOMPARE(text(Tracer::pathData({{a, b, c, d}})), QString("M 0,0 C 10,0 20,0 30,0"));
        QCOMPARE(text(Tracer::pathData({})), QString());
        QCOMPARE(Tracer::bezierPoint(a, b, c, d, 0.5f), cv::Point2f(15, 0));
        QVERIFY(Tracer::fitBezier({a}, 100, 0.01f).empty());
        QCOMPARE(Tracer::minDistanceToBezier({15, 4}, a, b, c, d, 20), 4.0f);
    }
};

FERROW_TEST_MAIN(TestCentreLine)
#include "tst_centreline.moc"
