// The potrace bridge: exact element text, outlines and holes, speckles,
// polylines and the flattening of Bezier segments.
#include "imagingtesthelpers.h"
#include "potracetracer.h"
#include "svgdocument.h"
#include "svgelementpath.h"
#include "svgpathdata.h"
#include "testmain.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QtTest>
#include <potracelib.h>

#include <climits>
#include <cmath>

namespace {

// A width x height bit list with the given rectangles set.
std::vector<int> bitsWith(int width, int height, const QList<QRect>& rects)
{
    // The cast comes before the product, so the count is computed in size_t and not in int.
    std::vector<int> bits(size_t(width) * height, 0);
    // QRect's right() and bottom() are inclusive: QRect(0, 0, 10, 10) sets x and y from 0 to 9.
    // Nothing is clipped, so each rectangle must lie within the picture, or the write lands in
    // another row or outside the list.
    for (const QRect& r : rects)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                bits[size_t(y) * width + x] = 1;
    return bits;
}

// The outlines of path data made of M, L and C commands, absolute or
// relative, with implicit repeats: for each outline its start and then,
// per segment, its points as absolute coordinates (two controls and the end
// of a curve, the end of a line).
struct Outline
{
    // Holds 1 + 3 * curves + lines entries: the start, three points for each curve and one for
    // each line.
    QList<QPointF> points;
    int curves = 0;
    // Counts single line segments, so a potrace corner, drawn as two lines, adds two.
    int lines = 0;
};

// Reads the first d attribute of the element. Numbers are collected until the next command letter
// and only then turned into segments, because a command may repeat its arguments without repeating
// its letter.
QList<Outline> outlinesOf(const std::string& element)
{
    const QString text = QString::fromStdString(element);
    const int start = text.indexOf("d=\"") + 3;
    const QString d = text.mid(start, text.indexOf('"', start) - start);
    // A minus sign starts a new number, so "10-5" reads as 10 and -5, and "0.5.5" reads as 0.5 and
    // .5. Characters that match neither a listed letter nor a number are passed over without an
    // error.
    const QRegularExpression token("[MmLlCc]|-?([0-9]+\\.?[0-9]*|\\.[0-9]+)");
    QList<Outline> outlines;
    QChar command;
    QList<double> numbers;
    QPointF at;
    // Works off the numbers gathered for the current command. The first call comes before any
    // command has been read; it has no numbers, so the loop does nothing.
    const auto flush = [&]() {
        const bool relative = command.isLower();
        const int group = command.toUpper() == 'C' ? 6 : 2;
        // Takes complete groups only: six numbers for a curve, two for a move or a line. A
        // leftover part group is dropped.
        for (int i = 0; i + group <= numbers.size(); i += group) {
            // All three points of a relative curve count from the point where the curve starts,
            // not from each other. From (10, 10), "c 1 0 2 1 2 2" gives (11, 10), (12, 11) and
            // (12, 12).
            const QPointF base = relative ? at : QPointF();
            // Only the first pair after a move letter opens an outline. Further pairs are implicit
            // lines: "M 0 0 5 5" is one outline with one line.
            if (command.toUpper() == 'M' && i == 0) {
                outlines.append(Outline());
                at = base + QPointF(numbers[i], numbers[i + 1]);
                outlines.last().points << at;
                continue;
            }
            if (outlines.isEmpty())
                return;
            Outline& outline = outlines.last();
            for (int k = 0; k < group; k += 2)
                outline.points << base + QPointF(numbers[i + k], numbers[i + k + 1]);
            // Kept in absolute coordinates whatever the command's case, so relative and absolute
            // commands can be mixed.
            at = outline.points.last();
            ++(group == 6 ? outline.curves : outline.lines);
        }
        numbers.clear();
    };
    auto it = token.globalMatch(d);
    while (it.hasNext()) {
        const QString t = it.next().captured(0);
        if (t.at(0).isLetter()) {
            flush();
            command = t.at(0);
        } else {
            numbers << t.toDouble();
        }
    }
    // No letter follows the last command, so its numbers are still waiting here.
    flush();
    return outlines;
}

// Bits of a disc of the radius about (cx, cy).
std::vector<int> discBits(int width, int height, int cx, int cy, int radius)
{
    // The rim counts as inside: radius 20 about (30, 30) covers x from 10 to 50 on the middle row,
    // 41 pixels.
    std::vector<int> bits(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bits[size_t(y) * width + x] = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius ? 1 : 0;
    return bits;
}

// Reads a pixel straight from potrace's word array, independently of setTraceBitmapLine, so the
// test does not check the packing with itself.
bool bitAt(const potrace_bitmap_t* bitmap, int x, int y)
{
    constexpr int wordBits = int(sizeof(potrace_word) * CHAR_BIT);
    // dy is the number of words from one line to the next, not pixels. With 64-bit words, x = 70
    // lies in the line's word 1 and is shifted down by 63 - 6 = 57.
    const potrace_word word = bitmap->map[size_t(y) * size_t(bitmap->dy) + size_t(x / wordBits)];
    return (word >> (wordBits - 1 - x % wordBits)) & 1;
}

// Line art of 120 x 100: a disc, a square ring, a tilted ellipse, a
// diagonal stroke and a speckle.
std::vector<int> lineArtBits()
{
    const int width = 120, height = 100;
    // The 40 x 35 rectangle becomes the ring once its middle is cleared below, leaving a band 10
    // pixels wide on all sides. The 2 x 2 speckle has 4 pixels, under the turd size of 6 the
    // outline test traces with, so it adds no outline there.
    std::vector<int> bits = bitsWith(width, height, {QRect(70, 10, 40, 35), QRect(5, 80, 2, 2)});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A reference into the list: the hole is cleared first and the other shapes are set
            // afterwards, so a shape reaching into the hole would still be drawn.
            int& bit = bits[size_t(y) * width + x];
            if (x >= 80 && x < 100 && y >= 20 && y < 35)
                bit = 0;
            // Turns the pixel into the ellipse's own axes. (0.8, 0.6) has length 1, so nothing is
            // scaled, and the divisors 625 and 100 below mean half axes of 25 and 10 pixels.
            const double u = (x - 45) * 0.8 + (y - 78) * 0.6, v = -(x - 45) * 0.6 + (y - 78) * 0.8;
            if ((x - 30) * (x - 30) + (y - 30) * (y - 30) <= 22 * 22 || u * u / 625 + v * v / 100 <= 1
                || (std::abs(x - y - 5) <= 2 && x > 60 && x < 115))
                bit = 1;
        }
    }
    return bits;
}

} // namespace

// The tests share no state: each builds its own picture. Qt Test runs a slot with a _data partner
// once per row, and each QFETCH must name a column of that partner with the same type.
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
        // 4 x 4 is 16 pixels, not above the turd size of 20, so the speckle is dropped and the
        // result must equal that of the empty picture.
        QTest::newRow("speckle within turd size") << 30 << 20 << QList<QRect>{QRect(5, 5, 4, 4)};
    }
    void blankPictureIsTheTransparentFrame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<QRect>, speckles);
        const std::string path = PotraceTracer::traceToSvgPath(
            width, height, bitsWith(width, height, speckles), "#123456", 20, 1);
        // The whole text is compared, including the two spaces before fill-rule and the final
        // newline. The colour passed in does not appear: the frame has a fill with zero alpha.
        QCOMPARE(QString::fromStdString(path),
                 QString("<path d=\"M 0 0L %1 0L %1 %2L 0 %2L 0 0\" stroke=\"none\" "
                         "fill=\"#00000000\"  fill-rule=\"evenodd\"/>\n")
                     .arg(width)
                     .arg(height));
        // The frame belongs to the SVG text only; the polylines of the same picture are an empty
        // list.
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
        // The fill attribute and the commands are letters too, so the count looks for "M " with
        // its space: one move, one outline.
        QCOMPARE(QString::fromStdString(path).count("M "), 1);
        const QList<Outline> outlines = outlinesOf(path);
        QCOMPARE(outlines.size(), 1);
        // Start values beyond any coordinate of the picture, so the first point replaces both.
        double minimum = 1e9, maximum = -1e9;
        for (const QPointF& p : outlines.first().points) {
            minimum = qMin(minimum, qMin(p.x(), p.y()));
            maximum = qMax(maximum, qMax(p.x(), p.y()));
        }
        // Outlines run along pixel edges, so pixels 0 to 9 span 0 to 10. With the y axis left
        // pointing up, the square would lie between 20 and 30 in this picture of height 30 and the
        // maximum would fail.
        QCOMPARE(minimum, 0.0);
        QCOMPARE(maximum, 10.0);

        // Rendered, the element fills exactly the square (y grows downward).
        const QImage image = ImagingTest::renderSvg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">" + path + "</svg>",
            QSize(40, 30));
        QVERIFY(ImagingTest::opaqueAt(image, 5, 5));
        // One probe to the right of the square and one below it, each 5 pixels past its edge and
        // so clear of edge smoothing.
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
        // Outer edge and hole are two outlines within one element; the even-odd rule can leave the
        // hole empty only if both are in the same path.
        QCOMPARE(QString::fromStdString(path).count("M "), 2);
        const QImage image = ImagingTest::renderSvg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">" + path + "</svg>",
            QSize(40, 40));
        // (12, 12) lies in the band 5 pixels wide, (20, 20) in the middle of the hole.
        QVERIFY(ImagingTest::opaqueAt(image, 12, 12));
        QVERIFY(!ImagingTest::opaqueAt(image, 20, 20));

        // Here the hole comes back as a polyline of its own, with nothing but its position to tell
        // it from the outer edge.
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
        // Both shapes are about 40 pixels across, far above the turd size of 2, so only the
        // threshold decides the outcome.
        const std::vector<int> bits = shape == QLatin1String("disc") ? discBits(60, 60, 30, 30, 20)
                                                                     : bitsWith(60, 60, {QRect(10, 10, 40, 40)});
        const QString path = QString::fromStdString(PotraceTracer::traceToSvgPath(60, 60, bits, "#000000", 2,
                                                                                  alphaMaxTenths));
        QCOMPARE(path.count("M "), 1);
        const QList<Outline> outlines = outlinesOf(path.toStdString());
        QCOMPARE(outlines.size(), 1);
        const int curveCount = outlines.first().curves;
        const int cornerCount = outlines.first().lines / 2;   // a corner is written as two lines
        // Only the presence of each kind is compared, as the number of curves potrace fits to a
        // disc is its own affair. The square's four corners are checked exactly below.
        QVERIFY2((curveCount > 0) == curves && (cornerCount > 0) == corners,
                 qPrintable(QStringLiteral("%1 curves, %2 corners").arg(curveCount).arg(cornerCount)));
        if (shape == QLatin1String("square"))
            QCOMPARE(cornerCount, 4);

        // The polylines follow the curves with many points, the corners with few.
        const auto polylines = PotraceTracer::traceToPolylines(60, 60, bits, 2, alphaMaxTenths);
        QCOMPARE(int(polylines.size()), 1);
        const int points = int(polylines.front().size());
        // A curve must add more than three points on average. A corner adds at most two, plus one
        // point that closes the list: at most 2 * 4 + 1 = 9 for the square.
        if (curves)
            QVERIFY2(points > 3 * curveCount, qPrintable(QString::number(points)));
        else
            QVERIFY2(points <= 2 * cornerCount + 1, qPrintable(QString::number(points)));
    }

    // The written path holds potrace's own outlines: the same number of
    // outlines, curves and corners, every point within half a tenth of a
    // pixel of potrace's (no rounding adds up along an outline), each ending
    // on the text of its start; and drawn, it covers the pixels potrace's
    // own curves cover.
    void pathDataHoldsPotracesOutlines_data()
    {
        QTest::addColumn<int>("alphaMaxTenths");
        QTest::newRow("curves") << 10;
        QTest::newRow("mostly corners") << 1;
    }
    void pathDataHoldsPotracesOutlines()
    {
        QFETCH(int, alphaMaxTenths);
        const int width = 120, height = 100;
        const std::vector<int> bits = lineArtBits();
        const std::string path =
            PotraceTracer::traceToSvgPath(width, height, bits, "#000000", 6, alphaMaxTenths);
        const QList<Outline> written = outlinesOf(path);

        // The owner of the bitmap; get() lends it to the calls below, and it stays alive until the
        // test function ends.
        const TraceBitmap bitmap(createTraceBitmap(width, height));
        // One flag for each pixel of a line, refilled for every row.
        std::vector<unsigned char> flags(static_cast<size_t>(width));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                flags[size_t(x)] = bits[size_t(y) * width + x] != 0;
            setTraceBitmapLine(bitmap.get(), y, flags.data());
        }
        // potrace has to allocate its own parameters with defaults; the fields set next must give
        // the same tracing as traceToSvgPath was asked for, or the outlines could not be compared
        // one to one.
        potrace_param_t* param = potrace_param_default();
        param->turdsize = 6;
        // The tracer takes the threshold in tenths, potrace as a plain number: 10 becomes 1.0 and
        // 1 becomes 0.1.
        param->alphamax = alphaMaxTenths / 10.0;
        param->opticurve = 1;
        param->opttolerance = 1.0;
        potrace_state_t* state = potrace_trace(param, bitmap.get());
        QVERIFY(state && state->status == POTRACE_STATUS_OK);
        QList<Outline> traced;
        QPainterPath exact;
        exact.setFillRule(Qt::OddEvenFill);
        const auto point = [](const potrace_dpoint_t& p) { return QPointF(p.x, p.y); };
        // The list links all outlines, holes included, one after another.
        for (const potrace_path_t* p = state->plist; p; p = p->next) {
            // Refers into the state, so everything needed is copied into traced and exact before
            // the state is freed below.
            const potrace_curve_t& curve = p->curve;
            Outline outline;
            // A potrace curve is cyclic and stores no separate start: it begins where its last
            // segment ends.
            outline.points << point(curve.c[curve.n - 1][2]);
            exact.moveTo(outline.points.last());
            for (int i = 0; i < curve.n; ++i) {
                const bool curveTo = curve.tag[i] == POTRACE_CURVETO;
                // A corner segment uses only its vertex c[1] and its end c[2]; c[0] holds nothing
                // meaningful and must be skipped.
                for (int k = curveTo ? 0 : 1; k < 3; ++k)
                    outline.points << point(curve.c[i][k]);
                if (curveTo) {
                    ++outline.curves;
                    exact.cubicTo(point(curve.c[i][0]), point(curve.c[i][1]), point(curve.c[i][2]));
                } else {
                    outline.lines += 2;
                    exact.lineTo(point(curve.c[i][1]));
                    exact.lineTo(point(curve.c[i][2]));
                }
            }
            traced << outline;
        }
        potrace_state_free(state);
        potrace_param_free(param);

        // The exact number proves that the speckle was dropped and that no two shapes ran
        // together.
        QCOMPARE(written.size(), 5);   // disc, ring outside and hole, ellipse, stroke
        QCOMPARE(written.size(), traced.size());
        // Outlines are paired by position, so the written path must keep the order of potrace's
        // list. The sizes are compared first, which keeps the indexing below in range.
        for (int o = 0; o < traced.size(); ++o) {
            QCOMPARE(written[o].curves, traced[o].curves);
            QCOMPARE(written[o].lines, traced[o].lines);
            QCOMPARE(written[o].points.size(), traced[o].points.size());
            for (int i = 0; i < traced[o].points.size(); ++i) {
                const QPointF miss = written[o].points[i] - traced[o].points[i];
                // A value rounded to one decimal is off by at most 0.05: 12.34 written as 12.3
                // misses by 0.04. The 1e-9 allows for the error of the double arithmetic.
                QVERIFY2(qAbs(miss.x()) <= 0.05 + 1e-9 && qAbs(miss.y()) <= 0.05 + 1e-9,
                         qPrintable(QStringLiteral("outline %1 point %2 off by %3, %4")
                                        .arg(o).arg(i).arg(miss.x()).arg(miss.y())));
            }
        }

        // Each outline ends in an absolute segment on the very text of its
        // start, so a reader that sums relative steps still closes it.
        const QString text = QString::fromStdString(path);
        const int start = text.indexOf("d=\"") + 3;
        // The text before the first move is empty and would otherwise count as a subpath.
        const QStringList subpaths =
            text.mid(start, text.indexOf('"', start) - start).split("M ", Qt::SkipEmptyParts);
        QCOMPARE(subpaths.size(), traced.size());
        const QRegularExpression number("-?([0-9]+\\.?[0-9]*|\\.[0-9]+)");
        for (const QString& subpath : subpaths) {
            // Kept as text on purpose: "10" and "10.0" are equal as numbers but would fail here.
            QStringList numbers;
            auto it = number.globalMatch(subpath);
            while (it.hasNext())
                numbers << it.next().captured(0);
            // With fewer than four numbers the first and last pair would overlap and the next
            // comparison could pass by comparing a number with itself.
            QVERIFY(numbers.size() >= 4);
            QCOMPARE(numbers.mid(numbers.size() - 2), numbers.mid(0, 2));
            // The split removed the move letter, so any letter found belongs to a segment.
            // Position 0 would mean the subpath lacks its start, and -1 that it has no segment at
            // all.
            const int letter = int(subpath.lastIndexOf(QRegularExpression("[A-Za-z]")));
            QVERIFY2(letter > 0 && subpath.at(letter).isUpper(), qPrintable(subpath));
        }

        // Drawn, it covers the pixels that potrace's own curves cover.
        const QImage image = ImagingTest::renderSvg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"100\">" + path + "</svg>",
            QSize(width, height));
        QImage expected(width, height, QImage::Format_ARGB32);
        // A new QImage has undefined contents, so it must be cleared before painting.
        expected.fill(Qt::transparent);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(exact, Qt::black);
        }
        int covered = 0, wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The bool adds 0 or 1. The mismatch below counts both ways, for pixels missing
                // and for pixels too many.
                covered += ImagingTest::opaqueAt(expected, x, y);
                wrong += ImagingTest::opaqueAt(expected, x, y) != ImagingTest::opaqueAt(image, x, y);
            }
        }
        // Guards the next check: with nothing covered, 0 wrong pixels of 0 would pass.
        QVERIFY(covered > 3000);
        // Allows half a percent: with 3600 covered pixels, at most 18 may differ.
        QVERIFY2(wrong * 200 <= covered, qPrintable(QStringLiteral("%1 of %2").arg(wrong).arg(covered)));
    }

    // The program's own path reader sums relative steps in floats; every
    // traced outline still ends exactly on its start there, as the cut
    // paths' closed-outline checks need. Far from the origin, where floats
    // are coarse.
    void programsReaderFindsEveryOutlineClosed()
    {
        // Between 1024 and 2048 neighbouring floats are about 0.00012 apart, so steps of one
        // decimal, summed up, need not land exactly on the start.
        const int width = 2000, height = 1200;
        std::vector<int> bits(size_t(width) * height, 0);
        for (int i = 0; i < 12; ++i) {
            // Centres are 80 apart and the largest neighbouring radii add up to 35 + 37 = 72, so
            // the twelve shapes never touch and give twelve outlines.
            const int cx = 1000 + 80 * i, cy = 900 + 20 * (i % 5), r = 15 + 2 * i;
            for (int y = cy - r; y <= cy + r; ++y)
                for (int x = cx - r; x <= cx + r; ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) * 3 / 2 <= r * r)
                        bits[size_t(y) * width + x] = 1;
        }
        const std::string element = PotraceTracer::traceToSvgPath(width, height, bits, "#000000", 2, 10);
        const size_t start = element.find("d=\"") + 3;
        const std::string d = element.substr(start, element.find('"', start) - start);
        QPainterPath outline;
        // Hands over the bare path data with its length, without the element around it.
        CSVGElementPath::AppendSegments(outline, ParsePathDataAscii(d.c_str(), d.size()));
        QCOMPARE(QString::fromStdString(d).count("M "), 12);
        // More than four elements per outline on average, so the closing check has real outlines
        // to work on.
        QVERIFY(outline.elementCount() > 12 * 4);
        QVERIFY(CSVGDocument::CheckElementPolygons(outline));
    }

    void badInputFailsWithAnEmptyResult_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("entries");
        // 10 x 10 needs exactly 100 entries; one fewer and one more must both be refused.
        QTest::newRow("short list") << 10 << 10 << 99;
        QTest::newRow("long list") << 10 << 10 << 101;
        // The empty list matches 0 * 10, so the length check alone would let this through; the
        // width itself has to be refused.
        QTest::newRow("zero width") << 0 << 10 << 0;
        QTest::newRow("negative") << -5 << 10 << 0;
        // 65536 * 65536 is 2^32, which becomes 0 in 32 bits and would then match the empty list.
        QTest::newRow("overflowing size") << 65536 << 65536 << 0;
    }
    void badInputFailsWithAnEmptyResult()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, entries);
        const std::vector<int> bits(size_t(entries), 1);
        // A failure gives an empty string, which a caller can tell from a blank picture, whose
        // result is the transparent frame.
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
        // With 64-bit words this is two full words and 22 bits of a third.
        QTest::newRow("words and a part") << 150;
    }
    void bitmapLinesHoldEachPixelsBit()
    {
        QFETCH(int, width);
        const int height = 3;
        const TraceBitmap bitmap(createTraceBitmap(width, height));
        QVERIFY(bitmap);
        std::vector<std::vector<unsigned char>> lines(height, std::vector<unsigned char>(size_t(width)));
        // A fixed seed gives the same pattern on every run. Unsigned arithmetic wraps by
        // definition, and bit 16 is used because the lowest bits of such a generator repeat after
        // few steps.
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
            // Runs over the whole stored line, not just the width: with 64-bit words, 150 pixels
            // take 192 bits, so 42 spare bits are checked as well.
            for (int x = 0; x < bitmap->dy * wordBits; ++x) {
                // The width test comes first and keeps the lookup from reading past the end of the
                // line's flags.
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
        // Controls at a third and two thirds of a straight line make the curve run at even speed,
        // so equal steps of the parameter give equal distances. Integer division puts them at 333
        // and 666 for 1000, which is close enough.
        const cv::Point p1(p3.x / 3, 0), p2(2 * p3.x / 3, 0);
        const std::vector<cv::Point> flat = flattenBezier(cv::Point(0, 0), p1, p2, p3, 5.0);
        QCOMPARE(int(flat.size()), points);
        QCOMPARE(flat.front(), cv::Point(0, 0));
        QCOMPARE(flat.back(), p3);
        // The last argument of flattenBezier bounds the gap between neighbours: steps of 20 are
        // halved to 10 and then to 5, which just meets it.
        for (size_t i = 1; i < flat.size(); ++i)
            QVERIFY(cv::norm(flat[i] - flat[i - 1]) <= 5.0);
    }

    void flatteningShortCurveKeepsItsPoints()
    {
        const std::vector<cv::Point> flat =
            flattenBezier(cv::Point(0, 0), cv::Point(1, 0), cv::Point(2, 0), cv::Point(3, 0), 5.0);
        // The halfway point is 1.5 and comes out as the whole pixel 2, so the gaps are 2 and 1,
        // both under the limit, and no midpoint is added.
        QCOMPARE(flat, (std::vector<cv::Point>{{0, 0}, {2, 0}, {3, 0}}));
    }
};

// The class is defined in a source file, so the moc output included below has to come after it.
FERROW_TEST_MAIN(TestPotraceTracer)
#include "tst_potracetracer.moc"
