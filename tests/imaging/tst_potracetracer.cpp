// The potrace bridge: exact element text, outlines and holes, speckles,
// polylines and the flattening of Bezier segments.
#include "imagingtesthelpers.h"
#include "potracetracer.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QtTest>
#include <potracelib.h>

#include <climits>

namespace {

// A width x height bit list with the given rectangles set.
std::vector<int> bitsWith(int width, int height, const QList<QRect>& rects)
{
    std::vector<int> bits(size_t(width) * height, 0);
    for (const QRect& r : rects)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                bits[size_t(y) * width + x] = 1;
    return bits;
}

QList<double> numbersOf(const std::string& text)
{
    QList<double> out;
    const QRegularExpression number("-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?");
    auto it = number.globalMatch(QString::fromStdString(text));
    while (it.hasNext())
        out << it.next().captured(0).toDouble();
    return out;
}

// Bits of a disc of the radius about (cx, cy).
std::vector<int> discBits(int width, int height, int cx, int cy, int radius)
{
    std::vector<int> bits(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bits[size_t(y) * width + x] = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius ? 1 : 0;
    return bits;
}

bool bitAt(const potrace_bitmap_t* bitmap, int x, int y)
{
    constexpr int wordBits = int(sizeof(potrace_word) * CHAR_BIT);
    const potrace_word word = bitmap->map[size_t(y) * size_t(bitmap->dy) + size_t(x / wordBits)];
    return (word >> (wordBits - 1 - x % wordBits)) & 1;
}

} // namespace

class TestPotraceTracer : public QObject
{
    Q_OBJECT
private slots:
    void blankPictureIsTheTransparentFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<QRect>>("speckles");
        QTest::newRow("empty") << 30 << 20 << QList<QRect>();
        QTest::newRow("speckle within turd size") << 30 << 20 << QList<QRect>{QRect(5, 5, 4, 4)};
    }
    void blankPictureIsTheTransparentFrame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<QRect>, speckles);
        const std::string path = PotraceTracer::traceToSvgPath(
            width, height, bitsWith(width, height, speckles), "#123456", 20, 1);
        QCOMPARE(QString::fromStdString(path),
                 QString("<path d=\"M 0 0L %1 0L %1 %2L 0 %2L 0 0\" stroke=\"none\" "
                         "fill=\"#00000000\"  fill-rule=\"evenodd\"/>\n")
                     .arg(width)
                     .arg(height));
        QVERIFY(PotraceTracer::traceToPolylines(width, height, bitsWith(width, height, speckles),
                                                20, 10)
                    .empty());
    }

    void squareAtTheCornerRunsDownward()
    {
        const std::string path =
            PotraceTracer::traceToSvgPath(40, 30, bitsWith(40, 30, {QRect(0, 0, 10, 10)}),
                                          "#ff0000", 2, 10);
        QVERIFY(QString::fromStdString(path).startsWith("<path d=\"M "));
        QVERIFY(QString::fromStdString(path).endsWith(
            "\" stroke=\"none\" fill=\"#ff0000\"  fill-rule=\"evenodd\"/>\n"));
        QCOMPARE(QString::fromStdString(path).count("M "), 1);
        const QList<double> numbers = numbersOf(path.substr(0, path.find("stroke")));
        double minimum = 1e9, maximum = -1e9;
        for (double v : numbers) {
            minimum = qMin(minimum, v);
            maximum = qMax(maximum, v);
        }
        QCOMPARE(minimum, 0.0);
        QCOMPARE(maximum, 10.0);

        // Rendered, the element fills exactly the square (y grows downward).
        const QImage image = ImagingTest::renderSvg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">" + path + "</svg>",
            QSize(40, 30));
        QVERIFY(ImagingTest::opaqueAt(image, 5, 5));
        QVERIFY(!ImagingTest::opaqueAt(image, 15, 5));
        QVERIFY(!ImagingTest::opaqueAt(image, 5, 15));
    }

    void ringKeepsItsHoleEmpty()
    {
        // A 20 x 20 square with a 10 x 10 hole.
        std::vector<int> bits = bitsWith(40, 40, {QRect(10, 10, 20, 20)});
        for (int y = 15; y < 25; ++y)
            for (int x = 15; x < 25; ++x)
                bits[size_t(y) * 40 + x] = 0;
        const std::string path = PotraceTracer::traceToSvgPath(40, 40, bits, "#000000", 2, 10);
        QCOMPARE(QString::fromStdString(path).count("M "), 2);
        const QImage image = ImagingTest::renderSvg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">" + path + "</svg>",
            QSize(40, 40));
        QVERIFY(ImagingTest::opaqueAt(image, 12, 12));
        QVERIFY(!ImagingTest::opaqueAt(image, 20, 20));

        const auto polylines = PotraceTracer::traceToPolylines(40, 40, bits, 2, 10);
        QCOMPARE(int(polylines.size()), 2);
        for (const auto& line : polylines) {
            QVERIFY(line.size() >= 4);
            QCOMPARE(line.front(), line.back());
            // A closed list never repeats its start twice at the end.
            QVERIFY(line[line.size() - 2] != line.back());
        }
    }

    // The corner threshold in tenths decides curve or corner: at 1.0, what
    // the program traces with, a disc is all curves and a square all
    // corners; at 0 everything is a corner.
    void cornerThresholdMakesCurvesOrCorners_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("alphaMaxTenths");
        QTest::addColumn<bool>("curves");    // some curve segments
        QTest::addColumn<bool>("corners");   // some corner segments
        QTest::newRow("disc at 1.0") << "disc" << 10 << true << false;
        QTest::newRow("disc at 1.3") << "disc" << 13 << true << false;
        QTest::newRow("disc at 0") << "disc" << 0 << false << true;
        QTest::newRow("square at 1.0") << "square" << 10 << false << true;
        QTest::newRow("square at 0") << "square" << 0 << false << true;
    }
    void cornerThresholdMakesCurvesOrCorners()
    {
        QFETCH(QString, shape);
        QFETCH(int, alphaMaxTenths);
        QFETCH(bool, curves);
        QFETCH(bool, corners);
        const std::vector<int> bits = shape == QLatin1String("disc") ? discBits(60, 60, 30, 30, 20)
                                                                     : bitsWith(60, 60, {QRect(10, 10, 40, 40)});
        const QString path = QString::fromStdString(PotraceTracer::traceToSvgPath(60, 60, bits, "#000000", 2,
                                                                                  alphaMaxTenths));
        QCOMPARE(path.count("M "), 1);
        const int curveCount = path.count("C ");
        const int cornerCount = path.count("L ") / 2;   // a corner is written as two lines
        QVERIFY2((curveCount > 0) == curves && (cornerCount > 0) == corners,
                 qPrintable(QStringLiteral("%1 curves, %2 corners").arg(curveCount).arg(cornerCount)));
        if (shape == QLatin1String("square"))
            QCOMPARE(cornerCount, 4);

        // The polylines follow the curves with many points, the corners with few.
        const auto polylines = PotraceTracer::traceToPolylines(60, 60, bits, 2, alphaMaxTenths);
        QCOMPARE(int(polylines.size()), 1);
        const int points = int(polylines.front().size());
        if (curves)
            QVERIFY2(points > 3 * curveCount, qPrintable(QString::number(points)));
        else
            QVERIFY2(points <= 2 * cornerCount + 1, qPrintable(QString::number(points)));
    }

    void badInputFailsWithAnEmptyResult_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("entries");
        QTest::newRow("short list") << 10 << 10 << 99;
        QTest::newRow("long list") << 10 << 10 << 101;
        QTest::newRow("zero width") << 0 << 10 << 0;
        QTest::newRow("negative") << -5 << 10 << 0;
        QTest::newRow("overflowing size") << 65536 << 65536 << 0;
    }
    void badInputFailsWithAnEmptyResult()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, entries);
        const std::vector<int> bits(size_t(entries), 1);
        QVERIFY(PotraceTracer::traceToSvgPath(width, height, bits, "#000000", 2, 10).empty());
        QVERIFY(PotraceTracer::traceToPolylines(width, height, bits, 2, 10).empty());
    }

    // Every pixel lands on its own bit, most significant first, in whole
    // words and in the part word at the line's end; the bits past the width
    // stay clear.
    void bitmapLinesHoldEachPixelsBit_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("part word") << 13;
        QTest::newRow("one word") << 64;
        QTest::newRow("words and a part") << 150;
    }
    void bitmapLinesHoldEachPixelsBit()
    {
        QFETCH(int, width);
        const int height = 3;
        const TraceBitmap bitmap(createTraceBitmap(width, height));
        QVERIFY(bitmap);
        std::vector<std::vector<unsigned char>> lines(height, std::vector<unsigned char>(size_t(width)));
        unsigned seed = 7;
        for (auto& line : lines)
            for (auto& flag : line) {
                seed = seed * 1103515245u + 12345u;
                flag = (seed >> 16) & 1;
            }
        lines[1].assign(size_t(width), 1);   // a full line leaves nothing set past the width
        for (int y = 0; y < height; ++y)
            setTraceBitmapLine(bitmap.get(), y, lines[size_t(y)].data());
        const int wordBits = int(sizeof(potrace_word) * CHAR_BIT);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < bitmap->dy * wordBits; ++x) {
                const bool expected = x < width && lines[size_t(y)][size_t(x)];
                QVERIFY2(bitAt(bitmap.get(), x, y) == expected,
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

    void flatteningSteps_data()
    {
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<int>("points");
        // 3 long: 2 steps, (0,0) (2,0) (3,0), nothing refined.
        QTest::newRow("short") << QPoint(3, 0) << 3;
        // 1000 long: 50 steps of 20, then midpoints twice: 51 + 50 + 100.
        QTest::newRow("long") << QPoint(1000, 0) << 201;
    }
    void flatteningSteps()
    {
        QFETCH(QPoint, end);
        QFETCH(int, points);
        const cv::Point p3(end.x(), end.y());
        const cv::Point p1(p3.x / 3, 0), p2(2 * p3.x / 3, 0);
        const std::vector<cv::Point> flat = flattenBezier(cv::Point(0, 0), p1, p2, p3, 5.0);
        QCOMPARE(int(flat.size()), points);
        QCOMPARE(flat.front(), cv::Point(0, 0));
        QCOMPARE(flat.back(), p3);
        for (size_t i = 1; i < flat.size(); ++i)
            QVERIFY(cv::norm(flat[i] - flat[i - 1]) <= 5.0);
    }

    void flatteningShortCurveKeepsItsPoints()
    {
        const std::vector<cv::Point> flat =
            flattenBezier(cv::Point(0, 0), cv::Point(1, 0), cv::Point(2, 0), cv::Point(3, 0), 5.0);
        QCOMPARE(flat, (std::vector<cv::Point>{{0, 0}, {2, 0}, {3, 0}}));
    }
};

FERROW_TEST_MAIN(TestPotraceTracer)
#include "tst_potracetracer.moc"
