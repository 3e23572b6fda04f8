/*
 * Feeds SVG path data to the reader and compares the QPainterPath it builds, as text or element by
 * element, with the expected outline. Qt Test calls a slot ending in _data first and then runs the
 * slot of the same name once per row, so a new case is usually just a new row. Columns are fetched
 * by name and type, and both must match the addColumn call. The segment bound is also tested on
 * SvgPathDataParser itself, which tells its count and whether it went over.
 */
#include "pathtext.h"
#include "svgpathdataparser.h"
#include "testmain.h"
#include <QThread>
#include <cmath>
#include <cstring>

// Path data of the label editor's SVG reader.
class TestLabelSvgPath : public QObject
{
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void readsNumbersAsTheFullConversion_data();
    void readsNumbersAsTheFullConversion();
    void arcs_data();
    void arcs();
    void arcSegmentConstant_data();
    void arcSegmentConstant();
    void strayCharactersNeverHang_data();
    void strayCharactersNeverHang();
    void refusesMoreSegmentsThanTheBound();
    void keepsCoordinatesFinite_data();
    void keepsCoordinatesFinite();
};

void TestLabelSvgPath::parses_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no command letter") << "10 20 30" << "";
    QTest::newRow("no separators") << "M10 20L30 40" << "M10,20 L30,40";
    QTest::newRow("sign separates") << "M10-20" << "M10,-20";
    QTest::newRow("second point separates") << "M.5.5" << "M0.5,0.5";
    QTest::newRow("exponents") << "M1e1 2E+1" << "M10,20";
    QTest::newRow("commas and tabs") << "M1,2\tL3 ,4" << "M1,2 L3,4";
    QTest::newRow("leading relative move is absolute") << "m 10 10 20 20" << "M10,10 L30,30";
    QTest::newRow("later relative move offsets")
        << "M5 5 L6 6 m10 10 l1 0" << "M5,5 L6,6 M16,16 L17,16";
    QTest::newRow("implicit line after move") << "M0 0 10 10 20 0" << "M0,0 L10,10 L20,0";
    QTest::newRow("relative repetition from each group's start") << "M1 1 l1 1 1 1" << "M1,1 L2,2 L3,3";
    QTest::newRow("horizontal and vertical")
        << "M0 0 H10 V10 h-10 z" << "M0,0 L10,0 L10,10 L0,10 L0,0";
    QTest::newRow("closing returns to the subpath start")
        << "M0 0 H10 V10 h-10 z l 5 5" << "M0,0 L10,0 L10,10 L0,10 L0,0 M0,0 L5,5";
    QTest::newRow("cubic") << "M0 0 C0 10 10 10 10 0" << "M0,0 C0,10 10,10 10,0";
    // The last control (10,10) mirrored at (10,0) is (2·10-10, 2·0-10) = (10,-10).
    QTest::newRow("smooth cubic reflects the last control")
        << "M0 0 C0 10 10 10 10 0 S20 -10 20 0" << "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0";
    // The first S has no control to mirror and takes (10,0). The second mirrors (20,10) at (30,0),
    // which gives (40,-10).
    QTest::newRow("smooth cubic after a line starts at the current point, repeats reflect")
        << "M0 0 L10 0 S20 10 30 0 40 -10 50 0" << "M0,0 L10,0 C10,0 20,10 30,0 C40,-10 40,-10 50,0";
    QTest::newRow("relative smooth cubic")
        << "M0 0 c0 10 10 10 10 0 s10 -10 10 0" << "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0";
    // Quadratics become cubics with controls two thirds of the way to the control.
    QTest::newRow("smooth quadratic reflects the control")
        << "M0 0 Q5 10 10 0 T20 0" << "M0,0 C3.33333,6.66667 6.66667,6.66667 10,0 C13.3333,-6.66667 16.6667,-6.66667 20,0";
    QTest::newRow("smooth quadratic after a line uses the current point")
        << "M0 0 L10 0 T20 0" << "M0,0 L10,0 C10,0 13.3333,0 20,0";
    QTest::newRow("a missing number is 0") << "M 10" << "M10,0";
    QTest::newRow("a lone sign reads 0") << "M- 5" << "M0,5";
    QTest::newRow("an empty exponent reads 0") << "M1e 5" << "M0,5";
    QTest::newRow("a letter that is no command is skipped") << "M0 0 B L10 10" << "M0,0 L10,10";
}

void TestLabelSvgPath::parses()
{
    QFETCH(QString, d);
    QFETCH(QString, path);
    QCOMPARE(pathText(svgPathDataToPainterPath(d)), path);
}

void TestLabelSvgPath::readsNumbersAsTheFullConversion_data()
{
    QTest::addColumn<QStringList>("numbers");
    // Two hard ones: 9007199254740993 is 2^53 + 1, which no double holds, and 1 with 23 zeros is
    // past 10^22, the largest power of ten a double holds exactly.
    QTest::newRow("forms") << QStringList{"0.1", "-0", "+2.5", "007", "1.", ".5", "-.25", "0.0000001", "123456789012345",
                                          "1234567890123456", "9007199254740993", "0.1234567890123456789012",
                                          "3.1415926535897932", "1e5", "100000000000000000000000"};
    // Random decimals of up to 17 digits with the point anywhere.
    QStringList random;
    // A xorshift generator with a fixed seed, so each run tests the same numbers. The seed must
    // not be 0: shifts and xors would keep it 0.
    quint64 state = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        QString digits = QString::number(state % 100000000000000000ull);
        // One of size + 1 places: 0 puts the point in front, and the size itself leaves a whole
        // number.
        const int point = int((state >> 40) % quint64(digits.size() + 1));
        if (point < digits.size())
            digits.insert(point, QLatin1Char('.'));
        random << ((state >> 60) & 1 ? "-" : "") + digits;
    }
    QTest::newRow("random") << random;
}

void TestLabelSvgPath::readsNumbersAsTheFullConversion()
{
    // The reader's quick conversion must give the bits the full one gives.
    QFETCH(QStringList, numbers);
    for (const QString& number : numbers) {
        bool ok = false;
        const double expected = number.toDouble(&ok);
        const QPainterPath path = svgPathDataToPainterPath("M" + number + " 0");
        QCOMPARE(path.elementCount(), 1);
        const double read = path.elementAt(0).x;
        const double want = ok ? expected : 0.0;
        // Compares bytes because == takes -0 and 0 as equal, and the row "-0" must keep its sign.
        QVERIFY2(std::memcmp(&read, &want, sizeof read) == 0, qPrintable(number));
    }
}

void TestLabelSvgPath::arcs_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<int>("cubics");
    QTest::addColumn<QPointF>("middle");   // end of the first cubic
    QTest::addColumn<QPointF>("end");
    QTest::newRow("half circle, sweep 1") << "M0 0 A10 10 0 0 1 20 0" << 2 << QPointF(10, -10) << QPointF(20, 0);
    QTest::newRow("half circle, sweep 0") << "M0 0 A10 10 0 0 0 20 0" << 2 << QPointF(10, 10) << QPointF(20, 0);
    // The ends are 20 apart and a radius of 5 spans only 10, so the radii double and the arc is
    // that of the first row.
    QTest::newRow("radii too small are scaled") << "M0 0 A5 5 0 0 1 20 0" << 2 << QPointF(10, -10) << QPointF(20, 0);
    // 1150 is read as flag 1, flag 1 and the number 50. The ends are about 70.7 apart, so the
    // radius 25 grows to about 35.4 round the centre (25,25).
    QTest::newRow("relative end, flags without separators")
        << "M0 0 a25 25 0 1150 50" << 2 << QPointF(50, 0) << QPointF(50, 50);
    QTest::newRow("large arc of three quarters")
        << "M10 0 A10 10 0 1 0 0 10" << 3 << QPointF(0, -10) << QPointF(0, 10);
    QTest::newRow("rotated ellipse half")
        << "M0 0 A20 10 90 0 1 0 40" << 2 << QPointF(10, 20) << QPointF(0, 40);
}

void TestLabelSvgPath::arcs()
{
    QFETCH(QString, d);
    QFETCH(int, cubics);
    QFETCH(QPointF, middle);
    QFETCH(QPointF, end);
    const QPainterPath path = svgPathDataToPainterPath(d);
    // After the single move a cubic takes three elements, its two controls and its end. Curves
    // therefore start at 1, 4 and 7, and element 3 is the end of the first cubic.
    QCOMPARE(path.elementCount(), 1 + 3 * cubics);
    for (int i = 1; i < path.elementCount(); i += 3)
        QVERIFY(path.elementAt(i).isCurveTo());
    const QPointF m(path.elementAt(3).x, path.elementAt(3).y);
    QVERIFY2(QLineF(m, middle).length() < 1e-6, qPrintable(pathText(path)));
    QVERIFY2(QLineF(path.currentPosition(), end).length() < 1e-6, qPrintable(pathText(path)));
}

// Fixes the length of the controls. The rows agree with α = sin t · (√(4 + 3·tan²(t/2)) - 1) / 3
// for a turn of t: at 90 degrees (√7 - 1) / 3 = 0.548584, so 5.48584 for radius 10. The common
// 4/3·tan(t/4) gives 5.52285 there and would fail the row.
void TestLabelSvgPath::arcSegmentConstant_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("path");
    // The first control of a segment from angle 0 is (r, r·α).
    QTest::newRow("90 degrees") << "M10 0 A10 10 0 0 1 0 10" << "M10,0 C10,5.48584 5.48584,10 0,10";
    QTest::newRow("45 degrees") << "M10 0 A10 10 0 0 1 7.0710678118654755 7.0710678118654755"
                                << "M10,0 C10,2.65115 8.94571,5.19642 7.07107,7.07107";
    QTest::newRow("zero radius is a line") << "M0 0 A0 10 0 0 1 20 0" << "M0,0 L20,0";
    QTest::newRow("negative radius is a line") << "M0 0 A-5 10 0 0 1 20 0" << "M0,0 L20,0";
    QTest::newRow("zero length draws nothing") << "M5 5 A10 10 0 0 1 5 5 L6 6" << "M5,5 L6,6";
}

void TestLabelSvgPath::arcSegmentConstant()
{
    QFETCH(QString, d);
    QFETCH(QString, path);
    QCOMPARE(pathText(svgPathDataToPainterPath(d)), path);
}

void TestLabelSvgPath::strayCharactersNeverHang_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("path");
    QTest::newRow("number sign in a repetition") << "M0 0 L10 10 # 20 20" << "M0,0 L10,10";
    QTest::newRow("typographic dash") << QString::fromUtf8("M0 0 L10 10 \u2013 5") << "M0,0 L10,10";
    QTest::newRow("stray after a cubic") << "M0 0 C1 1 2 2 3 3 (" << "M0,0 C1,1 2,2 3,3";
    // The first group of a command is read even with no number in it, both values as 0; a further
    // group is not, as the rows above show.
    QTest::newRow("stray at a first group") << "M#" << "M0,0";
    // Each flag takes one character: "#" is a 0.
    QTest::newRow("stray in an arc's flags")
        << "M0 0 A10 10 0 ## 20 0" << "M0,0 C0,5.48584 4.51416,10 10,10 C15.4858,10 20,5.48584 20,0";
}

void TestLabelSvgPath::strayCharactersNeverHang()
{
    QFETCH(QString, d);
    QFETCH(QString, path);
    QString result;
    // The reader runs on a thread of its own so that an endless loop shows as a timeout and not as
    // a stuck test program. result is read only after wait() has returned true, so it needs no
    // lock.
    QThread* worker = QThread::create([&] { result = pathText(svgPathDataToPainterPath(d)); });
    worker->start();
    // A reader that loops is left running; the test fails at once.
    QVERIFY2(worker->wait(5000), "the path data reader did not return");
    // Reached only once the thread has finished, as destroying a running QThread aborts the
    // program.
    delete worker;
    QCOMPARE(result, path);
}

void TestLabelSvgPath::refusesMoreSegmentsThanTheBound()
{
    // The move counts as the first segment, so the loop adds one line fewer than the bound.
    QString d = QStringLiteral("M0 0");
    d.reserve(5 * kMaxLabelSvgPathSegments + 8);
    // Alternating points: a line to the current point adds no element.
    for (int i = 1; i < kMaxLabelSvgPathSegments; ++i)
        d += i % 2 ? QStringLiteral(" L1 1") : QStringLiteral(" L0 0");
    SvgPathDataParser atBound(d);
    QCOMPARE(atBound.parse().elementCount(), kMaxLabelSvgPathSegments);
    QCOMPARE(atBound.segments(), kMaxLabelSvgPathSegments);
    QVERIFY(!atBound.overBudget());

    // One segment too many empties the whole path; the lines within the bound are not kept.
    d += QStringLiteral(" L3 3");
    SvgPathDataParser past(d);
    QVERIFY(past.parse().isEmpty());
    QVERIFY(past.overBudget());
    QVERIFY(svgPathDataToPainterPath(d).isEmpty());

    // Arcs count each of their cubic segments.
    SvgPathDataParser arc(QStringLiteral("M0 0 A10 10 0 0 1 20 0"), 2);
    // The move and the half circle's two cubics make 3, over the bound of 2 given here. Counted as
    // one segment, the arc would fit.
    QVERIFY(arc.parse().isEmpty());
    QVERIFY(arc.overBudget());
}

void TestLabelSvgPath::keepsCoordinatesFinite_data()
{
    QTest::addColumn<QString>("d");
    // 1e308 + 1e308 is past the largest double, about 1.8e308, and would become infinity.
    QTest::newRow("relative overflow") << "M1e308 0 l1e308 0 l1 1";
    QTest::newRow("number overflow reads 0") << "M1e999 5";
    QTest::newRow("huge arc") << "M-1e308 -1e308 A1e308 1e308 45 1 1 1e308 1e308";
    QTest::newRow("smooth overflow") << "M1e308 1e308 C0 0 -1e308 -1e308 1e308 1e308 S1 1 2 2";
}

void TestLabelSvgPath::keepsCoordinatesFinite()
{
    QFETCH(QString, d);
    const QPainterPath path = svgPathDataToPainterPath(d);
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY2(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y), qPrintable(pathText(path)));
}

FERROW_TEST_MAIN(TestLabelSvgPath)
#include "tst_labelsvgpath.moc"
