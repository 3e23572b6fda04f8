/*
 * Checks the geometry that CanvasRuler computes and, in two tests, the pixels it paints. Most
 * tests set up a ruler through its setters, call layout() and compare the returned ticks, labels
 * and highlight band with numbers worked out by hand. Two helpers turn the tick list into strings,
 * so that a mismatch prints readable positions and labels. The data-driven tests pair a _data
 * method, which supplies the rows, with a method of the same name that QTest runs once for each
 * row.
 */
#include "testmain.h"

#include "canvasruler.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace {

// U+2212, the typographic minus, which is a different character from the ASCII hyphen.
const QChar kMinus(0x2212);

// "pos:len:label" of ticks inside [from, to] pixels.
QStringList ticksBetween(const CanvasRuler::Layout& layout, double from, double to)
{
    // Both ends are inclusive, with a slack of 1e-6 px, so a tick computed as 59.9999999 is still
    // found when a test asks for exactly 60. Rounding to two decimals keeps floating-point noise
    // out of the string comparison.
    QStringList out;
    for (const CanvasRuler::Tick& t : layout.ticks) {
        if (t.pos >= from - 1e-6 && t.pos <= to + 1e-6)
            out << QString("%1:%2:%3").arg(t.pos, 0, 'f', 2).arg(t.length, 0, 'f', 2).arg(t.label);
    }
    return out;
}

// Keeps the ticks' order and drops those without a number, so a test can check the numbering apart
// from the tick spacing.
QStringList labels(const CanvasRuler::Layout& layout)
{
    QStringList out;
    for (const CanvasRuler::Tick& t : layout.ticks) {
        if (!t.label.isEmpty())
            out << t.label;
    }
    return out;
}

}

// The canvas rulers: ticks, numbers, bands.
class TestLabelRuler : public QObject
{
    Q_OBJECT
private slots:
    void spacesTicksAndNumbers_data();
    void spacesTicksAndNumbers();
    void thinsCrowdedNumbers();
    void writesNegativeValuesWithAMinusSign();
    void ignoresInvalidScales();
    void clipsTheHighlightToTheFixedRange_data();
    void clipsTheHighlightToTheFixedRange();
    void drawsNothingWithoutSize();
    void paintsBackgroundTicksAndEdge();
};

// Each row lists the first eleven ticks from position 0, which covers one full cycle: index 0 and
// 10 are majors, index 5 is a middle, the rest are minors. Length and number are independent. In
// "inch default" a step of 0.25 inch is 75 px, so the number 1 sits on a minor tick at 300 px,
// while the major at 750 px (2.5 inches) has none.
void TestLabelRuler::spacesTicksAndNumbers_data()
{
    QTest::addColumn<double>("pxPerMm");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("labelInterval");
    QTest::addColumn<QStringList>("first");
    // M = 24 - 1 - 13 = 10: majors 10, middles 6, minors 3.5.
    QTest::newRow("mm default") << 300 / 25.4 << 0 << 1.0 << 10.0
        << QStringList{"0.00:10.00:0", "11.81:3.50:", "23.62:3.50:", "35.43:3.50:", "47.24:3.50:",
                       "59.06:6.00:", "70.87:3.50:", "82.68:3.50:", "94.49:3.50:", "106.30:3.50:", "118.11:10.00:10"};
    QTest::newRow("mm 3 px") << 3.0 << 0 << 2.0 << 10.0
        << QStringList{"0.00:10.00:0", "6.00:3.50:", "12.00:3.50:", "18.00:3.50:", "24.00:3.50:",
                       "30.00:6.00:10", "36.00:3.50:", "42.00:3.50:", "48.00:3.50:", "54.00:3.50:", "60.00:10.00:20"};
    QTest::newRow("inch default") << 300 / 25.4 << 1 << 0.25 << 1.0
        << QStringList{"0.00:10.00:0", "75.00:3.50:", "150.00:3.50:", "225.00:3.50:", "300.00:3.50:1",
                       "375.00:6.00:", "450.00:3.50:", "525.00:3.50:", "600.00:3.50:2", "675.00:3.50:", "750.00:10.00:"};
    // 7.62 px per inch: numbers every 2 inches, crowded, so every 4 inches.
    QTest::newRow("inch small") << 0.3 << 1 << 1.0 << 2.0
        << QStringList{"0.00:10.00:0", "7.62:3.50:", "15.24:3.50:", "22.86:3.50:", "30.48:3.50:4",
                       "38.10:6.00:", "45.72:3.50:", "53.34:3.50:", "60.96:3.50:8", "68.58:3.50:", "76.20:10.00:"};
}

void TestLabelRuler::spacesTicksAndNumbers()
{
    QFETCH(double, pxPerMm);
    QFETCH(int, unit);
    QFETCH(double, step);
    QFETCH(double, labelInterval);
    QFETCH(QStringList, first);
    CanvasRuler ruler;
    ruler.setSize(QSizeF(800, 24));
    ruler.setPxPerMm(pxPerMm);
    ruler.setUnitMode(unit);
    const CanvasRuler::Layout layout = ruler.layout();
    QCOMPARE(layout.step, step);
    // This is the interval before any thinning: "inch small" expects 2 here although its numbers
    // appear only every 4 inches.
    QCOMPARE(layout.labelInterval, labelInterval);
    // The upper bound, 11000 px for eleven entries, lies far beyond the 800 px ruler, so only the
    // lower bound filters, and mid() then cuts the list to the expected length.
    QCOMPARE(ticksBetween(layout, 0, first.size() * 1000).mid(0, first.size()), first);
}

// At 1.2 px per mm a 10 mm step is 12 px wide. Numbers on every tick would be too close, so every
// second one is kept, 24 px apart.
void TestLabelRuler::thinsCrowdedNumbers()
{
    CanvasRuler ruler;
    ruler.setSize(QSizeF(300, 24));
    ruler.setPxPerMm(1.2);
    const CanvasRuler::Layout layout = ruler.layout();
    QCOMPARE(layout.step, 10.0);
    QVERIFY(layout.crowded);
    QCOMPARE(labels(layout).mid(0, 4), (QStringList{"0", "20", "40", "60"}));
    // Majors every 100 mm, middles every 50 mm.
    QCOMPARE(ticksBetween(layout, 60, 60), QStringList{"60.00:6.00:"});
    // 120 px is 100 mm, a multiple of both the 100 mm major spacing and the 20 mm numbering. The
    // 50 mm tick at 60 px is no multiple of 20 and so carries no number.
    QCOMPARE(ticksBetween(layout, 120, 120), QStringList{"120.00:10.00:100"});
    QCOMPARE(ticksBetween(layout, 12, 12), QStringList{"12.00:3.50:"});
}

void TestLabelRuler::writesNegativeValuesWithAMinusSign()
{
    CanvasRuler ruler;
    ruler.setSize(QSizeF(400, 24));
    // The offset is in pixels and moves the zero mark to 200 px, which leaves room for negative
    // values before it.
    ruler.setOffset(200);
    const QStringList numbers = labels(ruler.layout());
    QVERIFY2(numbers.contains(kMinus + QStringLiteral("10")), qPrintable(numbers.join(',')));
    QVERIFY(!numbers.contains(QStringLiteral("-10")));
}

// Zero, negative and NaN scales must leave the old value in place and emit nothing.
void TestLabelRuler::ignoresInvalidScales()
{
    CanvasRuler ruler;
    QSignalSpy spy(&ruler, &CanvasRuler::pxPerMmChanged);
    const double before = ruler.pxPerMm();
    ruler.setPxPerMm(0);
    ruler.setPxPerMm(-3);
    ruler.setPxPerMm(qQNaN());
    // A relative change of 1e-14 counts as the same scale. The signal count is what proves this,
    // since QCOMPARE on doubles is itself fuzzy and would accept either value.
    ruler.setPxPerMm(before * (1 + 1e-14));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(ruler.pxPerMm(), before);
    ruler.setPxPerMm(2);
    QCOMPARE(spy.count(), 1);
}

void TestLabelRuler::clipsTheHighlightToTheFixedRange_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    // 10 px per mm, offset 5.
    QTest::newRow("inside") << 0.0 << 50.0 << 10.0 << 5.0 << true << 105.0 << 50.0;
    // The highlight spans 15 to 25 mm and is cut at 20 mm, so it starts at 5 + 15 * 10 = 155 px
    // and is 5 mm, or 50 px, long.
    QTest::newRow("half outside") << 0.0 << 20.0 << 15.0 << 10.0 << true << 155.0 << 50.0;
    QTest::newRow("hidden") << 0.0 << 50.0 << 10.0 << 5.0 << false << 0.0 << 0.0;
    // With nothing left to show, both start and length must be exactly 0: a fuzzy comparison
    // against zero leaves no tolerance.
    QTest::newRow("empty fixed range") << 20.0 << 20.0 << 10.0 << 5.0 << true << 0.0 << 0.0;
    QTest::newRow("no size") << 0.0 << 50.0 << 10.0 << 0.0 << true << 0.0 << 0.0;
}

void TestLabelRuler::clipsTheHighlightToTheFixedRange()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, pos);
    QFETCH(double, size);
    QFETCH(bool, visible);
    QFETCH(double, start);
    QFETCH(double, length);
    CanvasRuler ruler;
    ruler.setSize(QSizeF(1000, 24));
    ruler.setPxPerMm(10);
    ruler.setOffset(5);
    ruler.setFixedRangeMin(min);
    ruler.setFixedRangeMax(max);
    ruler.setHighlightPos(pos);
    ruler.setHighlightSize(size);
    ruler.setHighlightVisible(visible);
    const CanvasRuler::Layout layout = ruler.layout();
    QCOMPARE(layout.highlightStart, start);
    QCOMPARE(layout.highlightLength, length);
}

// A ruler without width must yield no ticks and leave the painter's target untouched, which the
// red fill makes visible.
void TestLabelRuler::drawsNothingWithoutSize()
{
    CanvasRuler ruler;
    ruler.setSize(QSizeF(0, 24));
    QVERIFY(ruler.layout().ticks.isEmpty());
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    ruler.paint(&painter);
    painter.end();
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));

    // Thin rulers: major ticks of no length, still no crash.
    ruler.setSize(QSizeF(200, 10));
    // By the length formula used in the table above, a height of 10 gives 10 - 1 - 13 = -4, so the
    // ticks stay in the list but have no drawable length.
    QVERIFY(!ruler.layout().ticks.isEmpty());
    QVERIFY(ruler.layout().ticks.first().length <= 0);
}

// A vertical ruler measures along its height and its ticks grow from the right edge. The image
// starts out black, so a pixel that was never painted fails the comparison.
void TestLabelRuler::paintsBackgroundTicksAndEdge()
{
    CanvasRuler ruler;
    ruler.setSize(QSizeF(24, 200));
    ruler.setOrientation(Qt::Vertical);
    ruler.setBgColor(QColor("#FFFFFF"));
    ruler.setFixedRangeMax(0);
    QImage image(24, 200, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ruler.paint(&painter);
    painter.end();
    QCOMPARE(image.pixelColor(2, 150), QColor("#FFFFFF"));
    // Column 23 is the last of the 24 and holds the edge line. A major tick of length 10 then
    // fills columns 13 to 22, which is why column 20 is probed for it.
    QCOMPARE(image.pixelColor(23, 100), QColor("#ECEEF1"));
    // The major tick at 0 mm along the right column's neighbour.
    QCOMPARE(image.pixelColor(20, 0), QColor("#777C8D"));
}

FERROW_TEST_MAIN(TestLabelRuler)
#include "tst_labelruler.moc"
