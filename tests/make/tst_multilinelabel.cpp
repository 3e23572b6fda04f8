// The word-wrapped label: lines, elision, tooltip and size hints.

#include "multilinelabel.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace {

// Must wrap into at least four lines at 120 pixels, and into at least five for sizeHints(). Both
// tests check this, so a shorter text or a narrower font fails them.
const QString kLong = QStringLiteral(
    "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho sigma tau");

// The texts of the lines the label's font wraps the text into at a width.
QStringList wrappedLines(const QString& text, const QFont& font, int width)
{
    // Qt's own layout does the wrapping, so the expected lines follow whatever font the platform
    // supplies. Once the text is used up, createLine() returns an invalid line, which ends the
    // loop.
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

}

class TestMultiLineLabel : public QObject
{
    Q_OBJECT

private slots:
    void elidesIntoTheLastAllowedLine();
    void tallerLabelDropsTheRestWithoutEllipsis();
    void tooltipOnlyForCutTexts();
    void sizeHints_data();
    void sizeHints();
    void settersActAtTheNextPaint();
};

void TestMultiLineLabel::elidesIntoTheLastAllowedLine()
{
    MultiLineLabel label(kLong);
    const QFontMetrics metrics(label.font());
    // Room for exactly two lines, which is also the limit when setMaxLines() has not been called.
    // The last line then takes the whole remainder of the text, elided to 120 pixels, and not just
    // its own wrapped words.
    label.resize(120, 2 * metrics.lineSpacing());
    const QStringList lines = wrappedLines(kLong, label.font(), 120);
    QVERIFY(lines.size() >= 4);
    const QString shown = label.shownText();
    QVERIFY2(shown.startsWith(lines[0]), qPrintable(shown));
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QCOMPARE(shown.mid(lines[0].size()),
             metrics.elidedText(kLong.mid(lines[0].size()), Qt::ElideRight, 120));
    // Asking for shownText() does not set the tooltip. Painting does, and grab() forces a paint.
    QVERIFY(label.toolTip().isEmpty());
    label.grab();
    QCOMPARE(label.toolTip(), kLong);
}

void TestMultiLineLabel::tallerLabelDropsTheRestWithoutEllipsis()
{
    MultiLineLabel label(kLong);
    const QFontMetrics metrics(label.font());
    // One line more than the limit of two. Both lines stay whole and nothing marks the missing
    // rest, but the text still counts as cut, so the tooltip appears.
    label.resize(120, 3 * metrics.lineSpacing());
    const QStringList lines = wrappedLines(kLong, label.font(), 120);
    QCOMPARE(label.shownText(), lines[0] + lines[1]);
    label.grab();
    QCOMPARE(label.toolTip(), kLong);
}

void TestMultiLineLabel::tooltipOnlyForCutTexts()
{
    MultiLineLabel label(QStringLiteral("short"));
    label.resize(200, 60);
    label.grab();
    QVERIFY(label.toolTip().isEmpty());
    label.setText(kLong);
    label.grab();
    QCOMPARE(label.toolTip(), kLong);
    // A fitting text leaves the earlier tooltip.
    label.setText(QStringLiteral("short"));
    label.grab();
    QCOMPARE(label.toolTip(), kLong);
}

void TestMultiLineLabel::sizeHints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("hintWidth");
    QTest::addColumn<int>("lines");
    // An empty text counts zero lines but still asks for the height of one, metrics.height(). With
    // a width of 0 the hint falls back to 200.
    QTest::newRow("empty, own width") << QString() << 150 << 150 << 0;
    QTest::newRow("empty, no width") << QString() << 0 << 200 << 0;
    QTest::newRow("one line") << QStringLiteral("alpha") << 150 << 150 << 1;
    QTest::newRow("five lines, two counted") << kLong << 120 << 120 << 2;
}

void TestMultiLineLabel::sizeHints()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, hintWidth);
    QFETCH(int, lines);
    MultiLineLabel label(text);
    label.setFixedWidth(width);
    const QFontMetrics metrics(label.font());
    const int height = text.isEmpty() ? metrics.height() : lines * metrics.lineSpacing();
    QCOMPARE(label.sizeHint(), QSize(hintWidth, height));
    QCOMPARE(label.minimumSizeHint(), label.sizeHint());
    if (text == kLong)
        QVERIFY(wrappedLines(kLong, label.font(), width).size() >= 5);
}

void TestMultiLineLabel::settersActAtTheNextPaint()
{
    MultiLineLabel label(kLong);
    const QFontMetrics metrics(label.font());
    // Four lines of room keep the height out of play: with a limit of three the label still has a
    // spare line, so the third line is shown whole instead of elided.
    label.resize(120, 4 * metrics.lineSpacing());
    const QStringList lines = wrappedLines(kLong, label.font(), 120);
    QCOMPARE(label.shownText(), lines[0] + lines[1]);
    // No paint lies between the setter and the check; shownText() answers with the new limit at
    // once.
    label.setMaxLines(3);
    QCOMPARE(label.shownText(), lines[0] + lines[1] + lines[2]);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(label.drawAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The label's own alignment is left alone.
    QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

FERROW_TEST_MAIN(TestMultiLineLabel)
#include "tst_multilinelabel.moc"
