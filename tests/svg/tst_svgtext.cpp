// Text elements: text content layout in system and SVG fonts, tspan lines,
// outline assembly and placement, caret and selection queries, curvature.

#include "testmain.h"

#include "common.h"
#include "svgdocument.h"
#include "svgelementtext.h"
#include "svgelementtextcontent.h"
#include "svgelementtspan.h"
#include "svgglyphstore.h"
#include "svgmatrix.h"
#include "svgmovelist.h"
#include "svgtightpath.h"
#include "svgutil.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRawFont>
#include <QtMath>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

// A hand-written SVG font: 1000 units per em, ascent 800, descent 200.
QByteArray svgFont(const QString& unitsPerEm)
{
    // "A" advances 500 units, the space 250, a character without a glyph 300, and "B" has no
    // advance, so the font's 400 applies. At 1000 units per em the tests expect 0.05 layout units
    // for each font unit, which makes "A" 25 wide. An em of "0" gives a font that can't be scaled.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"hand\" horiz-adv-x=\"400\">"
               "<font-face font-family=\"Hand\" units-per-em=\"%1\" ascent=\"800\" descent=\"200\"/>"
               "<missing-glyph horiz-adv-x=\"300\"/>"
               "<glyph unicode=\"A\" horiz-adv-x=\"500\" d=\"M0 0 L250 700 L500 0 Z\"/>"
               "<glyph unicode=\"B\" d=\"M0 0 L0 700 L400 700 L400 0 Z\"/>"
               "<glyph unicode=\" \" horiz-adv-x=\"250\"/>"
               "</font></defs></svg>")
        .arg(unitsPerEm)
        .toUtf8();
}

// An SVG font whose face metrics and the advance of "A" are given as text.
QByteArray svgFontWith(const QString& unitsPerEm, const QString& ascent, const QString& advance)
{
    // The numbers come in as text, so a row can also pass "inf", "nan" or "1e38". The three are
    // filled in by one arg call, which replaces the markers together and does not look for markers
    // inside the values.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"odd\" horiz-adv-x=\"400\">"
               "<font-face font-family=\"Odd\" units-per-em=\"%1\" ascent=\"%2\" descent=\"200\"/>"
               "<glyph unicode=\"A\" horiz-adv-x=\"%3\" d=\"M0 0 L250 700 L500 0 Z\"/>"
               "</font></defs></svg>")
        .arg(unitsPerEm, ascent, advance)
        .toUtf8();
}

bool finiteRect(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// Whether the glyph is the crossed box the layout draws for a character no
// font has: a rectangle and its two diagonals.
bool isCrossedBox(const QPainterPath& glyph)
{
    // A closed rectangle has 5 elements and each diagonal 2, so the box has 9 in three subpaths.
    // Real glyphs of three contours need more: even three triangles take 12. The limit of 10 keeps
    // them out.
    return glyph.elementCount() > 0 && glyph.elementCount() <= 10 && glyph.toSubpathPolygons().size() == 3;
}

// Deletes through the base class pointer, so it also serves owners of a plain CSVGElement. The
// elements held this way are never put into the document's tree, which leaves the test as their
// owner. The document is declared first and so outlives them.
struct TextDeleter
{
    void operator()(CSVGElement* element) const { delete element; }
};
using TextPtr = std::unique_ptr<CSVGElementText, TextDeleter>;

// A detached text with an id (so it owns its children) holding the text.
TextPtr makeText(CSVGDocument& doc, const QString& text, const QList<QPair<QString, QString>>& attributes = {})
{
    // The id is set first, since a text owns its children once it has one. The other attributes go
    // on before the text, so that they are in place when SetText makes the line.
    auto* element = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    element->SetAttribute(L"id", doc.MakeUniqueId(L"text"), false);
    for (const auto& attribute : attributes)
        element->SetAttribute(attribute.first.toStdWString(), attribute.second.toStdWString(), false);
    element->SetText(text.toStdWString(), false);
    return TextPtr(element);
}

// A text of the characters in the SVG font of that id (the system's
// default font without one), laid out.
TextPtr laidOutText(CSVGDocument& doc, const QString& characters, const QString& fontId)
{
    QList<QPair<QString, QString>> attributes;
    // Without a font id the attribute is left off altogether and not written as empty, so the text
    // takes the ordinary path to a system font.
    if (!fontId.isEmpty())
        attributes.append({QStringLiteral("json-font-id"), fontId});
    TextPtr text = makeText(doc, characters, attributes);
    text->UpdateLayoutTransform(false);
    return text;
}

// Gives null when the child at that index is no line, as in a text made of tspans, whose lines sit
// one level deeper.
CSVGElementTextContent* content(CSVGElementText* text, int index = 0)
{
    return dynamic_cast<CSVGElementTextContent*>(text->GetChild(index));
}

// "abc" with a second content "XY" after it, which takes the first two
// character indices over; laid out.
TextPtr makeTextOverSecondLine(CSVGDocument& doc)
{
    TextPtr text = makeText(doc, QStringLiteral("abc"));
    // Both contents number their characters from 1. The text therefore has two claims on indices 1
    // and 2, and one on index 3.
    CSVGElement* second = doc.CreateElement(L"textcontent");
    second->SetText(L"XY", false);
    text->AppendChild(second, false, false);
    text->UpdateLayoutTransform(false);
    return text;
}

// CSVGRect holds floats. They widen to double without loss, so results can be compared exactly as
// QRectF.
QRectF rectOf(const CSVGRect& box)
{
    return QRectF(box.x, box.y, box.width, box.height);
}

// The same elements, to the last bit, and the same fill rule.
bool samePaths(const QPainterPath& left, const QPainterPath& right)
{
    // Stricter than QPainterPath's own comparison, which allows for small differences. A
    // coordinate that is NaN is unequal even to itself, so paths holding one do not match.
    if (left.fillRule() != right.fillRule() || left.elementCount() != right.elementCount())
        return false;
    for (int i = 0; i < left.elementCount(); ++i) {
        const QPainterPath::Element a = left.elementAt(i), b = right.elementAt(i);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return false;
    }
    return true;
}

// The tolerance itself still counts as near. A NaN on either side makes the comparison false, so
// it fails the check and does not slip through.
bool near(double a, double b, double tolerance = 0.01)
{
    return std::fabs(a - b) <= tolerance;
}

} // namespace

// Each test has a document of its own, but SVG fonts are registered with the one Common instance
// and stay there for the whole run. A test that loads another font has to give it an id no other
// test uses.
class TestSvgText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void emptyTextHasOnlyTheFrontCaretBox();
    void readsFontSizeUnits_data();
    void readsFontSizeUnits();
    void readsStyleNamesWithoutRegardToCase();
    void styleNamesReadAsTheirLowerCaseText_data();
    void styleNamesReadAsTheirLowerCaseText();
    void middleAnchorShiftsOnlyTheShorterLine();
    void lineOffsetsFollowTheAnchor_data();
    void lineOffsetsFollowTheAnchor();
    void lineFeedBoxes();
    void leadingAndLetterSpacingWidenTheLayout();
    void characterWithoutGlyphGetsCrossedBox();
    void outlineWithCrossedBoxesIsEachGlyphAndFrame_data();
    void outlineWithCrossedBoxesIsEachGlyphAndFrame();
    void missingDesignFamiliesDrawChineseAndLatin_data();
    void missingDesignFamiliesDrawChineseAndLatin();
    void absentFamiliesFallBackPerCharacter_data();
    void absentFamiliesFallBackPerCharacter();
    void characterOutsideBmpIsOneIndexAndOneGlyph();
    void layoutTakesEachCharactersGlyphAsItsTextMakesIt_data();
    void layoutTakesEachCharactersGlyphAsItsTextMakesIt();
    void hugeFontSizeIsClamped_data();
    void hugeFontSizeIsClamped();
    void svgFontMetricsMustBeFiniteAndPositive_data();
    void svgFontMetricsMustBeFiniteAndPositive();
    void tspanLinesAreLaidOutWhereTheyStand();
    void hitTestPicksCaretBesideCharacter();
    void selectionCoversTheRangeBetweenEnds();
    void caretRectOfLineFeedHasNoWidth();
    void lineFeedCaretHasNoWidthInEitherFont_data();
    void lineFeedCaretHasNoWidthInEitherFont();
    void layoutTextStaysUntilLaidOutAgain_data();
    void layoutTextStaysUntilLaidOutAgain();
    void charBoxesAnswerAlikeAsMapOrOneByOne_data();
    void charBoxesAnswerAlikeAsMapOrOneByOne();
    void glyphsAndPenPositionsAnswerAlikeAsMapOrOneByOne_data();
    void glyphsAndPenPositionsAnswerAlikeAsMapOrOneByOne();
    void svgFontPlacesGlyphsInLayoutUnits();
    void svgFontKeepsFrontCaretBox();
    void svgFontWithoutUnitsPerEmFallsBackToSystemFont();
    void svgFontSpacingLeadingAndAnchor_data();
    void svgFontSpacingLeadingAndAnchor();
    void unknownFontIdUsesSystemFont();
    void svgFontSpaceTakesHeightOfPreviousWord();
    void svgFontGlyphsStaySeparateSubpaths();
    void svgFontWithAbsurdAdvanceSaturatesLineWidth();
    void textCreatesOneContentChildAndForwardsAttributes();
    void getTextJoinsTspanLinesWithCarriageReturns();
    void tspanKeepsOneContentChild();
    void emptyTextBoxIsACapitalI();
    void scaleToSizeLeavesEmptyBoxAlone();
    void scaleToSizeScalesHeightByItsOwnFactor();
    void contentTransformMovesBoxCentresToTheGlyphOrigin();
    void contentTransformShiftsBoxesByTheBoxOfAllGlyphs_data();
    void contentTransformAgainPlacesTheLayoutBoxes();
    void contentTransformShiftsBoxesByTheBoxOfAllGlyphs();
    void lineWidthsAreOnePerLineWithCharacters_data();
    void lineWidthsAreOnePerLineWithCharacters();
    void laterContentWinsSharedCharacterIndex();
    void glyphRecordsTakeEachLineThenTheTextsMoves();
    void layoutLineWidthsAreTheTextMeasuredAlone_data();
    void layoutLineWidthsAreTheTextMeasuredAlone();
    void glyphListAnswersWhatWasSet_data();
    void glyphListAnswersWhatWasSet();
    void glyphWithItsPositionIsTheGlyphThenThePosition_data();
    void glyphWithItsPositionIsTheGlyphThenThePosition();
    void knownOutlineBoxIsTheOutlinesOwnBox_data();
    void knownOutlineBoxIsTheOutlinesOwnBox();
    void curvatureReadsTheCurveAngleAttribute();
    void textTransformAgreesWithRotationAndTranslation();
    void eachLayoutReadsItsOwnTransform();
    void eachPlacementReadsItsOwnTransform_data();
    void eachPlacementReadsItsOwnTransform();
    void textWritesReachTspansAsTheirOwnWrites_data();
    void textWritesReachTspansAsTheirOwnWrites();
    void textWriteByIdIsTheWriteByName_data();
    void textWriteByIdIsTheWriteByName();
    void textWritesReachItsLineAsTheLinesOwnWrite_data();
    void textWritesReachItsLineAsTheLinesOwnWrite();
    void movesReadBackMapAsAdded_data();
    void movesReadBackMapAsAdded();
    void movedGlyphsAndOutlineAreEachGlyphMoved_data();
    void movedGlyphsAndOutlineAreEachGlyphMoved();
    void identityTransformMovesOutlineToOrigin();
    void hitTestFollowsRotatedBound();
    void glyphDataTransformLeavesOutline();
    void distortPolygonsAreUnited();
    void charBoxesBoundTakesRotationOut();
    void curvatureClampsAndWrapsFullCircle();
    void curvatureBendsOverTheTop();
    void negativeCurvatureHangsBelowTheCircle();
    void multiLineTextIsNotBent();
    void curveGuidePenFollowsZoom();
};

void TestSvgText::initTestCase()
{
    // Silences the debug output of the default logging category, which would otherwise bury the
    // results.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    Common::Instance(nullptr)->loadSVGFontFamily(QStringLiteral("hand"), svgFont(QStringLiteral("1000")));
    Common::Instance(nullptr)->loadSVGFontFamily(QStringLiteral("flat"), svgFont(QStringLiteral("0")));
    // An unknown font id quietly gives a system font. If "hand" had not been loaded, the SVG font
    // tests would fail with confusing numbers, so its presence is checked here.
    QVERIFY(Common::Instance(nullptr)->getSVGFontFamilyData().contains(QStringLiteral("hand")));
}

void TestSvgText::emptyTextHasOnlyTheFrontCaretBox()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QString());
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    // Index 0 is the caret position before the first character. It has a box even in an empty
    // text: no width, but a height, so that a caret can be drawn. Characters are numbered from 1.
    const QMap<int, CSVGRect> boxes = line->GetCharBoxes();
    QCOMPARE(boxes.keys(), QList<int>{0});
    QCOMPARE(boxes[0].x, 0.0f);
    QCOMPARE(boxes[0].y, 0.0f);
    QCOMPARE(boxes[0].width, 0.0f);
    QVERIFY(boxes[0].height > 0.0f);
    QVERIFY(line->GetGlyphPathMap().isEmpty());
    QVERIFY(text->OutlinePath().isEmpty());
}

void TestSvgText::readsFontSizeUnits_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<float>("pixels");
    // Points and pixels are read as the same number: "10pt" gives 10, not the 13.3 of a conversion
    // at 96 dots per inch. An empty value leaves the size at 12.
    QTest::newRow("points") << "10pt" << 10.0f;
    QTest::newRow("points upper case") << "10PT" << 10.0f;
    QTest::newRow("pixels") << "10px" << 10.0f;
    QTest::newRow("plain number") << "10" << 10.0f;
    QTest::newRow("empty keeps the size") << "" << 12.0f;
}

void TestSvgText::readsFontSizeUnits()
{
    QFETCH(QString, size);
    QFETCH(float, pixels);
    CSVGDocument doc;
    // The line is made on its own, with no text around it, so the size it reports can't come from
    // a parent. It is laid out before the size is asked for.
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"textcontent"));
    auto* line = dynamic_cast<CSVGElementTextContent*>(element.get());
    QVERIFY(line);
    line->SetAttribute(L"font-size", size.toStdWString(), false);
    line->SetText(L"a", false);
    line->LayoutGlyphs(0, 0);
    QCOMPARE(line->GetFontSize(), pixels);
}

void TestSvgText::readsStyleNamesWithoutRegardToCase()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("a"), {{"font-style", "Bold"}, {"text-decoration", "Underline"}});
    text->UpdateLayoutTransform(false);
    // The two attributes are read differently: "Bold" is matched whatever its case, whereas a
    // decoration has to be exactly "underline". The weight of 75 is bold on Qt 5's scale of 0 to
    // 99.
    QVERIFY(content(text.get())->IsBold());
    QVERIFY(!content(text.get())->IsUnderline());
    QCOMPARE(content(text.get())->MakeFont().weight(), 75);
}

void TestSvgText::styleNamesReadAsTheirLowerCaseText_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("decoration");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    // The default weight is asked from QFont and not written down, so rows without a weight hold
    // on any setup. 57, 75 and 87 are Qt 5's medium, bold and black.
    const int normal = QFont().weight();
    QTest::newRow("none") << "" << "" << normal << false << false;
    QTest::newRow("plain") << "italic" << "underline" << normal << true << true;
    QTest::newRow("upper case") << "BOLD" << "UNDERLINE" << 75 << false << false;
    QTest::newRow("mixed case") << "MediumItalic" << "underline " << 57 << true << false;
    // "@" and "[" are the neighbours of "A" and "Z" in ASCII. Lowering letters by a range that is
    // off by one would change them. Here they have to stay, so the name matches nothing and the
    // font remains plain.
    QTest::newRow("around the letters") << "@BlackItalic[" << "" << normal << false << false;
    // U+212A lowers to an ordinary "k", so the name becomes "black" and is found. The next row
    // goes the other way: U+0130 lowers to an "i" and a combining dot, which makes the name longer
    // than "italic" and unknown.
    QTest::newRow("kelvin sign lowers to k") << QString::fromUcs4(U"blac\u212A") << "" << 87 << false << false;
    QTest::newRow("dotted capital I lowers to i and a dot") << QString::fromUcs4(U"\u0130talic") << "" << normal << false
                                                           << false;
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"bold\U0001D400") << "" << normal << false << false;
}

// A style name is read as its text in lower case (Unicode's mapping, an
// ASCII name's letters as they are lowered), the decoration as it stands.
void TestSvgText::styleNamesReadAsTheirLowerCaseText()
{
    QFETCH(QString, style);
    QFETCH(QString, decoration);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("a"), {{"font-style", style}, {"text-decoration", decoration}});
    // The attributes are written on the text but asked of its line, so this also covers their way
    // down to the line that builds the font.
    text->UpdateLayoutTransform(false);
    const QFont font = content(text.get())->MakeFont();
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(content(text.get())->IsUnderline(), underline);
}

void TestSvgText::middleAnchorShiftsOnlyTheShorterLine()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("a\nabc"), {{"text-anchor", "middle"}, {"x", "7"}});
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    const QMap<int, int> widths = line->GetLineWidths();
    QCOMPARE(widths.size(), 2);
    QVERIFY(widths[2] > widths[1]);
    const QMap<int, QPointF> origins = line->GetOriginMap();
    // The shorter line moves by half the difference, in whole numbers. With widths of 8 and 25 it
    // would move by 17 / 2 = 8 and start at 7 + 8 = 15. The widest line stays at the text's x.
    QCOMPARE(origins[1].x(), 7.0 + (widths[2] - widths[1]) / 2);
    QCOMPARE(origins[3].x(), 7.0);
    QVERIFY(origins[3].y() > origins[1].y());
    QVERIFY(origins[4].x() > origins[3].x());
}

void TestSvgText::lineOffsetsFollowTheAnchor_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("fontId");
    QTest::addColumn<QString>("before");   // the text laid out first, if any
    const QString none;
    QTest::newRow("start") << QStringLiteral("ab\n\ncdef\n") << QStringLiteral("start") << none << none;
    QTest::newRow("middle") << QStringLiteral("ab\n\ncdef\n") << QStringLiteral("middle") << none << none;
    QTest::newRow("end") << QStringLiteral("\nab\n\ncdef\nx") << QStringLiteral("end") << none << none;
    QTest::newRow("one line") << QStringLiteral("abc") << QStringLiteral("end") << none << none;
    QTest::newRow("empty") << QString() << QStringLiteral("middle") << none << none;
    QTest::newRow("SVG font") << QStringLiteral("AB\n\nA\n") << QStringLiteral("end") << QStringLiteral("hand")
                              << none;
    // The text laid out first has four lines, the last by far the widest. If a width or offset of
    // it were left over, the shorter text's lines would be pushed too far to the right.
    QTest::newRow("fewer lines than before")
        << QStringLiteral("ab\n\nc") << QStringLiteral("end") << none << QStringLiteral("x\nyy\nzzzzzzzz\nwwwwwwwwwwww");
}

// A line with characters is moved by the anchor, the widest one not at
// all; a line without characters is not moved, and its line feed's pen
// position stands at the text's x.
void TestSvgText::lineOffsetsFollowTheAnchor()
{
    QFETCH(QString, characters);
    QFETCH(QString, anchor);
    QFETCH(QString, fontId);
    QFETCH(QString, before);
    CSVGDocument doc;
    QList<QPair<QString, QString>> attributes{{QStringLiteral("text-anchor"), anchor}, {QStringLiteral("x"), "7"}};
    if (!fontId.isEmpty())
        attributes.append({QStringLiteral("json-font-id"), fontId});
    // With a "before" text the element is laid out twice, so the second layout meets the records
    // of the first. Without one it starts fresh.
    TextPtr text = makeText(doc, before.isEmpty() ? characters : before, attributes);
    text->UpdateLayoutTransform(false);
    if (!before.isEmpty()) {
        text->SetText(characters.toStdWString(), false);
        text->UpdateLayoutTransform(false);
    }
    CSVGElementTextContent* line = content(text.get());
    const QMap<int, int> widths = line->GetLineWidths();
    const QMap<int, int> offsets = line->GetLineOffsets();
    // Collects the numbers of the lines that have characters. "\nab\n\ncdef\nx" splits into five
    // parts, of which parts 2, 4 and 5 are not empty, so just these lines may have a width and an
    // offset.
    QList<int> measured;
    const QStringList lineTexts = characters.split(QLatin1Char('\n'));
    for (int i = 0; i < lineTexts.size(); ++i) {
        if (!lineTexts[i].isEmpty())
            measured.append(i + 1);
    }
    QCOMPARE(widths.keys(), measured);
    QCOMPARE(offsets.keys(), measured);
    int widest = 0;
    for (int width : widths)
        widest = std::max(widest, width);
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it) {
        const int expected = anchor == QLatin1String("end")      ? widest - it.value()
                             : anchor == QLatin1String("middle") ? (widest - it.value()) / 2
                                                                 : 0;
        QCOMPARE(offsets.value(it.key()), expected);
    }

    // The pen positions are checked for system fonts alone. With an SVG font the start point
    // counts in font units, and a line feed has no pen position.
    if (!fontId.isEmpty())
        return;
    // The pen position of each line's first character, and of each line
    // feed, which starts the line after it.
    const QMap<int, QPointF> origins = line->GetOriginMap();
    const QVector<uint> codePoints = characters.toUcs4();
    int lineNumber = 1;
    bool starts = true;
    for (int index = 1; index <= codePoints.size(); ++index) {
        const bool lineFeed = codePoints[index - 1] == '\n';
        if (lineFeed)
            ++lineNumber;
        if (lineFeed || starts)
            QVERIFY2(near(origins.value(index).x(), 7.0 + offsets.value(lineNumber), 1e-3),
                     qPrintable(QString::number(index)));
        // Carries over whether the character just seen was a line feed, so that the first
        // character of the next line is checked as well.
        starts = lineFeed;
    }
}

void TestSvgText::lineFeedBoxes()
{
    CSVGDocument doc;
    TextPtr ending = makeText(doc, QStringLiteral("abcd\n"), {{"x", "3"}, {"text-anchor", "end"}});
    ending->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(ending.get());
    // A closing line feed sits at half the widest line, whatever the anchor.
    QCOMPARE(line->GetCharBoxes().value(5).x, float(line->GetLineWidths().value(1) / 2 + 3));
    // A line feed takes no room, so its box has a place and a height but no width.
    QCOMPARE(line->GetCharBoxes().value(5).width, 0.0f);

    TextPtr leading = makeText(doc, QStringLiteral("\nab"));
    leading->UpdateLayoutTransform(false);
    // When a system-font text begins with a line feed there is no box for index 0, and the caret
    // boxes start at 1. An SVG font keeps its front box in that case.
    QVERIFY(!content(leading.get())->GetCharBoxes().contains(0));
}

void TestSvgText::leadingAndLetterSpacingWidenTheLayout()
{
    CSVGDocument doc;
    TextPtr plain = makeText(doc, QStringLiteral("ab\nc"));
    // The two texts differ in leading and letter spacing alone, so what the comparisons find comes
    // from these two attributes, whatever the installed font measures.
    TextPtr spaced = makeText(doc, QStringLiteral("ab\nc"), {{"leading", "10"}, {"letter-spacing", "2"}});
    plain->UpdateLayoutTransform(false);
    spaced->UpdateLayoutTransform(false);
    const QMap<int, QPointF> a = content(plain.get())->GetOriginMap();
    const QMap<int, QPointF> b = content(spaced.get())->GetOriginMap();
    // The characters are a = 1, b = 2, the line feed = 3 and c = 4, so this is the distance
    // between the two baselines. The leading of 10 must be added to it once, and the letter
    // spacing of 2 to the step from a to b.
    const double pitch = b[4].y() - b[1].y();
    QVERIFY(near(pitch - (a[4].y() - a[1].y()), 10.0));
    QVERIFY(near(b[2].x() - b[1].x(), a[2].x() - a[1].x() + 2.0));
}

void TestSvgText::characterWithoutGlyphGetsCrossedBox()
{
    CSVGDocument doc;
    // U+0D05 stands for a character that no font of the test machine has. Were a font with it
    // installed, a real glyph would appear and the test would fail.
    TextPtr text = makeText(doc, QStringLiteral("a") + QChar(0x0D05) + QStringLiteral("b"));
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    const QMap<int, QPointF> origins = line->GetOriginMap();
    // The character keeps its index and its path, but has no pen position: the crossed box is
    // stored where it was drawn and does not come from a font. This is how other code can tell the
    // two kinds apart.
    QVERIFY(origins.contains(1));
    QVERIFY(!origins.contains(2));
    QVERIFY(origins.contains(3));
    const QPainterPath crossed = line->GetGlyphPathMap().value(2);
    const double average = QFontMetricsF(line->MakeFont()).averageCharWidth();
    QVERIFY(near(crossed.boundingRect().width(), average));
    QVERIFY(near(line->GetCharBoxes().value(2).width, average));
    // A rectangle and two diagonals.
    QVERIFY(crossed.elementCount() >= 9);
    QVERIFY(crossed.contains(crossed.boundingRect().center()));
}

void TestSvgText::outlineWithCrossedBoxesIsEachGlyphAndFrame_data()
{
    QTest::addColumn<QString>("characters");
    const QString none(QChar(0x0D05));
    QTest::newRow("first") << none + QStringLiteral("ab");
    QTest::newRow("between") << QStringLiteral("a") + none + QStringLiteral("b");
    QTest::newRow("last") << QStringLiteral("abc") + none;
    QTest::newRow("two") << QStringLiteral("a") + none + QStringLiteral("bc") + none + QStringLiteral("d");
    QTest::newRow("after a line feed") << QStringLiteral("ab\nc") + none + QStringLiteral("d");
    // Spaces have a pen position but no ink, so the outline is joined across empty glyphs before
    // it meets the crossed box.
    QTest::newRow("after spaces") << QStringLiteral("a  ") + none;
    QTest::newRow("alone") << none;
}

// A line with crossed boxes has the outline its layout made: each glyph
// where it stands and each crossed box's rectangle, joined in order.
void TestSvgText::outlineWithCrossedBoxesIsEachGlyphAndFrame()
{
    QFETCH(QString, characters);
    CSVGDocument doc;
    TextPtr text = makeText(doc, characters);
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    // Rebuilds the outline from the glyph map, which runs in index order. Real glyphs go in whole.
    // Of a crossed box just the rectangle goes in, as its diagonals are part of the glyph but not
    // of the outline.
    std::vector<QPainterPath> parts;
    int frames = 0;
    for (const QPainterPath& glyph : line->GetGlyphPathMap()) {
        if (!isCrossedBox(glyph)) {
            parts.push_back(glyph);
            continue;
        }
        // The box's rectangle: its first subpath.
        QPainterPath frame;
        frame.moveTo(glyph.elementAt(0).x, glyph.elementAt(0).y);
        // Elements 0 to 3 of the box are the corners of its rectangle. Closing the subpath adds
        // the side back to the first corner, so the frame ends up with the five elements the
        // comparison expects.
        for (int i = 1; i < 4; ++i)
            frame.lineTo(glyph.elementAt(i).x, glyph.elementAt(i).y);
        frame.closeSubpath();
        parts.push_back(frame);
        ++frames;
    }
    // Guards the rebuilding: if a crossed box were taken for a real glyph, or the other way round,
    // the counts would differ before the paths are compared.
    QCOMPARE(frames, characters.count(QChar(0x0D05)));
    QVERIFY(samePaths(line->OutlinePath(), SvgTightPath::Join(parts)));
}

void TestSvgText::missingDesignFamiliesDrawChineseAndLatin_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("new text") << "SIMSUN";
    QTest::newRow("song") << "SimSun";
    QTest::newRow("default font id") << "Source Han Sans";
}

void TestSvgText::missingDesignFamiliesDrawChineseAndLatin()
{
    QFETCH(QString, family);
    CSVGDocument doc;
    // The text mixes two Chinese characters with two Latin letters, so the face that takes the
    // place of the named family has to draw both scripts.
    TextPtr text = makeText(doc, QStringLiteral("中文Ab"), {{"font-family", family}});
    text->UpdateLayoutTransform(false);
    const QMap<int, QPointF> origins = content(text.get())->GetOriginMap();
    // Every character has a pen position: none fell back to a crossed box.
    QCOMPARE(origins.keys(), (QList<int>{1, 2, 3, 4}));
    QVERIFY(!text->OutlinePath().isEmpty());
    // The face that stands in is expected to be one of the Noto family, so the machine running the
    // test needs it installed.
    QVERIFY(QFontInfo(content(text.get())->MakeFont()).family().startsWith(QStringLiteral("Noto")));
}

void TestSvgText::absentFamiliesFallBackPerCharacter_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    // Only four mapped names drew Chinese; other Chinese faces, Latin faces
    // and unknown names drew boxes.
    QTest::newRow("unknown name") << "No Such Family" << "中文Ab";
    QTest::newRow("yahei") << "Microsoft YaHei" << "中文Ab";
    QTest::newRow("yahei in Chinese") << "微软雅黑" << "中文Ab";
    QTest::newRow("simhei") << "SimHei" << "中文Ab";
    QTest::newRow("simhei in Chinese") << "黑体" << "中文Ab";
    QTest::newRow("arial") << "Arial" << "中文Ab";
    // Here the named family exists and draws the Latin letters itself. The Chinese ones must still
    // be found elsewhere, so the search goes by character and not once for the whole text.
    QTest::newRow("installed Latin face") << "DejaVu Sans" << "中文Ab";
    // The CJK faces lack these scripts; DejaVu has them.
    QTest::newRow("arabic in song") << "SimSun" << "مرحبا";
    QTest::newRow("hebrew in song") << "SimSun" << "שלום";
}

void TestSvgText::absentFamiliesFallBackPerCharacter()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    CSVGDocument doc;
    TextPtr element = makeText(doc, text, {{"font-family", family}});
    element->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(element.get());
    const QMap<int, QPainterPath> glyphs = line->GetLayoutGlyphPathMap();
    // QString counts UTF-16 units. The rows stay inside the BMP, so this equals the number of
    // characters and each of them must have a glyph.
    QCOMPARE(glyphs.size(), text.size());
    for (auto it = glyphs.constBegin(); it != glyphs.constEnd(); ++it) {
        // Both signs of a real glyph are needed: a pen position, which a crossed box lacks, and an
        // outline that has ink and is not the box.
        QVERIFY2(line->GetOriginMap().contains(it.key()), qPrintable(QString::number(it.key())));
        QVERIFY2(!it.value().isEmpty() && !isCrossedBox(it.value()), qPrintable(QString::number(it.key())));
    }
}

void TestSvgText::characterOutsideBmpIsOneIndexAndOneGlyph()
{
    CSVGDocument doc;
    // Four code points in the element, five UTF-16 units.
    TextPtr text = makeText(doc, QStringLiteral("a😀bc"));
    // The element keeps its text as a std::wstring, which has one unit for each code point where
    // wchar_t is 32 bits wide. Indices follow that count and not QString's, in which the emoji
    // takes two places.
    QCOMPARE(int(text->GetText().size()), 4);
    text->UpdateLayoutTransform(false);
    const QMap<int, QString> characters = text->CollectCharData();
    QCOMPARE(characters.keys(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(characters.value(2), QStringLiteral("😀"));
    // If the emoji took two indices, "b" would sit at 4 and not at 3, and the carets after it
    // would be off by one.
    QCOMPARE(characters.value(3), QStringLiteral("b"));
    CSVGElementTextContent* line = content(text.get());
    const QMap<int, QPainterPath> glyphs = line->GetLayoutGlyphPathMap();
    QCOMPARE(glyphs.keys(), (QList<int>{1, 2, 3, 4}));
    // The emoji is one glyph, or one box when its font has no outlines
    // (a colour font), never two boxes for its two halves.
    const QPainterPath emoji = glyphs.value(2);
    QVERIFY(!emoji.isEmpty());
    // The boxes include the front caret at 0, so there are five keys for four characters.
    const QMap<int, CSVGRect> boxes = text->CollectCharBoxes();
    QCOMPARE(boxes.keys(), (QList<int>{0, 1, 2, 3, 4}));
    QVERIFY(boxes.value(2).width > 0);
    // The next character starts where the emoji's box ends, which would not hold if its width were
    // counted twice or left out.
    QVERIFY(std::fabs(boxes.value(3).x - (boxes.value(2).x + boxes.value(2).width)) < 0.01);
    QVERIFY(emoji.boundingRect().right() <= boxes.value(3).x + 0.5);
    // The caret after the emoji is index 2, as the element counts.
    QCOMPARE(text->HitTestCharacter(boxes.value(3).x + boxes.value(3).width * 0.25f,
                                    boxes.value(3).y + boxes.value(3).height / 2),
             2);
}

void TestSvgText::layoutTakesEachCharactersGlyphAsItsTextMakesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters and marks") << "Quick, brown!";
    QTest::newRow("accents") << QString::fromUcs4(U"\u00E9\u00F1\u00FC\u0127");
    // No-break, ideographic and em spaces are blank like the ordinary one. They must give an empty
    // glyph with a pen position and not a crossed box.
    QTest::newRow("spaces of other widths") << QString::fromUcs4(U"a\u00A0b\u3000c\u2003d e");
    QTest::newRow("han") << QString::fromUcs4(U"\u4E00\u4E8C\u4E09");
    // The surrogate range runs from U+D800 to U+DFFF. This row and the next keep close to both of
    // its ends, where a wrong bound would take a plain character for half of a pair.
    QTest::newRow("just below the surrogates") << QString::fromUcs4(U"\uD7A3\uD7FBx");
    QTest::newRow("above the surrogates") << QString::fromUcs4(U"\uE000\uFB01\uFFFD");
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"a\U0001D400\U0001F600b");
    QTest::newRow("line feeds") << "ab\n\ncd";
}

// Each character of a system-font layout is drawn by the glyph the store
// makes from the character's own text: its outline at its origin, or the
// crossed box of a character without one that is no space.
void TestSvgText::layoutTakesEachCharactersGlyphAsItsTextMakesIt()
{
    QFETCH(QString, text);
    CSVGDocument doc;
    TextPtr element = makeText(doc, text);
    element->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(element.get());
    // The expected glyphs are made with the very font the line uses. Another font object, even one
    // of the same family, might be resolved to a different face.
    const QFont font = line->MakeFont();
    const QRawFont raw = QRawFont::fromFont(font);
    const QMap<int, QPainterPath> glyphs = line->GetLayoutGlyphPathMap();
    const QMap<int, QPointF> origins = line->GetOriginMap();
    const QMap<int, QString> characters = element->CollectCharData();
    QVERIFY(!characters.isEmpty());
    for (auto it = characters.constBegin(); it != characters.constEnd(); ++it) {
        // A system-font layout keeps no glyph for a line feed, so there is nothing to compare.
        if (it.value() == QStringLiteral("\n"))
            continue;
        const QVector<uint> units = it.value().toUcs4();
        // CollectCharData has to hand out whole code points: a pair beyond the BMP arrives as one
        // entry of two UTF-16 units.
        QCOMPARE(units.size(), 1);
        const SvgGlyph made = SvgGlyphStore::Make(font, raw, units.first(), it.value());
        const QString where = QStringLiteral("%1 at %2").arg(it.value()).arg(it.key());
        QVERIFY2(glyphs.contains(it.key()), qPrintable(where));
        // A glyph is used when the font has it and it draws something, or when the character is a
        // space, where an empty outline is right. In the remaining cases, such as a colour glyph
        // without an outline, the crossed box has to stand in.
        if (made.found && (!made.outline.isEmpty() || it.value().at(0).isSpace())) {
            const QPointF at = origins.value(it.key());
            QVERIFY2(samePaths(glyphs.value(it.key()), made.outline.translated(at)), qPrintable(where));
        } else {
            QVERIFY2(isCrossedBox(glyphs.value(it.key())), qPrintable(where));
        }
    }
}

void TestSvgText::hugeFontSizeIsClamped_data()
{
    QTest::addColumn<QString>("size");
    // 99999999999 is beyond the largest int, 2147483647, and 1e39 beyond the largest float, about
    // 3.4e38. Neither conversion may wrap round or leave an infinite size.
    QTest::newRow("pixels past int") << "99999999999px";
    QTest::newRow("points past int") << "99999999999pt";
    QTest::newRow("saturated") << "1e39";
}

void TestSvgText::hugeFontSizeIsClamped()
{
    QFETCH(QString, size);
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("Ab"), {{"font-size", size}});
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    // The exact limit is left open: the size has to remain huge, over 1000, but no larger than
    // 20000. The QFont built from it has to keep to the same range.
    QVERIFY(line->GetFontSize() > 1000.0f && line->GetFontSize() <= 20000.0f);
    const QFont font = line->MakeFont();
    QVERIFY(font.pixelSize() > 1000 && font.pixelSize() <= 20000);
    QVERIFY(finiteRect(text->OutlinePath().boundingRect()));
    // The box is worked out on request, so UpdateBBox comes before it is read. It must be finite
    // as well, since a size out of bounds would carry on into it.
    text->UpdateBBox();
    QVERIFY(finiteRect(rectOf(text->GetOwnBBox())));
}

void TestSvgText::svgFontMetricsMustBeFiniteAndPositive_data()
{
    QTest::addColumn<QString>("unitsPerEm");
    QTest::addColumn<QString>("ascent");
    QTest::addColumn<QString>("advance");
    QTest::addColumn<bool>("usable");
    // "usable" tells whether the SVG font is kept. An em that is not finite, or is absurdly small
    // or large, makes the text use a system font. A bad ascent or a huge advance does not cost the
    // font its use.
    QTest::newRow("infinite em") << "inf" << "800" << "500" << false;
    QTest::newRow("nan em") << "nan" << "800" << "500" << false;
    QTest::newRow("negative em") << "-1000" << "800" << "500" << true;
    QTest::newRow("tiny em") << "1e-30" << "800" << "500" << false;
    QTest::newRow("huge em") << "1e30" << "800" << "500" << false;
    QTest::newRow("infinite ascent") << "1000" << "inf" << "500" << true;
    QTest::newRow("nan ascent") << "1000" << "nan" << "500" << true;
    QTest::newRow("huge advance") << "1000" << "800" << "1e38" << true;
}

void TestSvgText::svgFontMetricsMustBeFiniteAndPositive()
{
    QFETCH(QString, unitsPerEm);
    QFETCH(QString, ascent);
    QFETCH(QString, advance);
    QFETCH(bool, usable);
    // Fonts stay registered between rows, so each row loads its own under an id made from its
    // name. With one shared id a row might be given the font of the row before.
    const QString id = QStringLiteral("odd-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    Common::Instance(nullptr)->loadSVGFontFamily(id, svgFontWith(unitsPerEm, ascent, advance));
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("AAA"), {{"json-font-id", id}});
    text->UpdateLayoutTransform(false);
    QCOMPARE(text->UsesSvgFont(), usable);
    QVERIFY(finiteRect(text->OutlinePath().boundingRect()));
    // Whichever font was used, nothing that isn't finite may reach the geometry. The origins are
    // checked as well as the boxes, since the two are kept apart.
    for (const CSVGRect& box : text->CollectCharBoxes())
        QVERIFY(finiteRect(rectOf(box)));
    for (const QPointF& origin : content(text.get())->GetOriginMap())
        QVERIFY(std::isfinite(origin.x()) && std::isfinite(origin.y()));
}

void TestSvgText::tspanLinesAreLaidOutWhereTheyStand()
{
    CSVGDocument doc;
    auto* multi = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    // Ownership is taken before the children are built, so the text is released even if a check
    // fails halfway.
    TextPtr owner(multi);
    multi->SetAttribute(L"id", L"multi", false);
    multi->SetAttribute(L"font-size", L"20px", false);
    // The four lines cover the ways of being placed: absolute x and y, x with a relative dy, no
    // position at all, and a relative dx with an absolute y.
    const QList<QList<QPair<const wchar_t*, const wchar_t*>>> lines{
        {{L"x", L"10"}, {L"y", L"100"}},
        {{L"x", L"10"}, {L"dy", L"40"}},
        {},
        {{L"dx", L"25"}, {L"y", L"300"}},
    };
    QList<CSVGElement*> tspans;
    for (const auto& attributes : lines) {
        CSVGElement* tspan = doc.CreateElement(L"tspan");
        // The tspan needs its id before SetText makes the content under it, since that is what
        // lets it own the child. It joins the text first, so the whole tree stands before the
        // layout.
        tspan->SetAttribute(L"id", doc.MakeUniqueId(L"tspan"), false);
        for (const auto& [name, value] : attributes)
            tspan->SetAttribute(name, value, false);
        multi->AppendChild(tspan, false, false);
        tspan->SetText(L"Hx", false);
        tspans << tspan;
    }
    multi->UpdateLayoutTransform(false);
    // The imported multi-line text had no outline at all.
    QVERIFY(!multi->OutlinePath().isEmpty());
    // Four lines of two characters each. The carriage returns that separate the lines count as
    // indices but have no glyph.
    QCOMPARE(multi->GetGlyphPathMap().size(), 8);
    // Asks the line itself for its first character, so index 1 here is the tspan's own numbering
    // and not the position in the whole text.
    const auto lineOrigin = [&tspans](int i) {
        auto* line = dynamic_cast<CSVGElementTextContent*>(tspans[i]->GetChild(0));
        return line->GetOriginMap().value(1);
    };
    // The second line's baseline, less its dy of 40, less the first line's baseline. It has to be
    // 0: dy counts from the line before, and no line height is added on top.
    const double lineHeight = lineOrigin(1).y() - 40 - lineOrigin(0).y();
    QVERIFY(std::fabs(lineHeight) < 0.01);   // dy moves from the line before
    QCOMPARE(lineOrigin(1).x(), lineOrigin(0).x());
    // No position: on from the end of the piece before, on its line.
    const auto lineEnd = [&tspans](int i) {
        auto* line = dynamic_cast<CSVGElementTextContent*>(tspans[i]->GetChild(0));
        const std::optional<CSVGRect> box = line->FindLayoutBox(int(line->TextLength()));
        return box ? double(box->x + box->width) : 0.0;
    };
    QVERIFY(std::fabs(lineOrigin(2).y() - lineOrigin(1).y()) < 0.01);
    QVERIFY(std::fabs(lineOrigin(2).x() - lineEnd(1)) < 0.01);
    // The y of 300 replaces the running height, so the distance to the first line at y 100 is 200
    // whatever the lines between did.
    QVERIFY(std::fabs(lineOrigin(3).y() - lineOrigin(0).y() - 200) < 0.01);
    QVERIFY(std::fabs(lineOrigin(0).x() - 10) < 0.01);
    QVERIFY(std::fabs(lineOrigin(3).x() - lineEnd(2) - 25) < 0.01);   // no x: on from the end, then dx
    // Indices follow the text: "\rHx\rHx..." puts line 2's H at 5.
    QVERIFY(multi->GetGlyphPathMap().contains(5));
    // A carriage return comes before each line, so the n-th line's H has index 3n - 1: 2, 5, 8 and
    // 11.
    QVERIFY(multi->GetGlyphPathMap().contains(11));
}

void TestSvgText::hitTestPicksCaretBesideCharacter()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("abcdef"));
    text->UpdateLayoutTransform(false);
    const CSVGRect box = text->CollectCharBoxes().value(3);
    const float midY = box.y + box.height / 2;
    // A click in the left half of character 3 puts the caret before it, which is index 2. The
    // right half gives 3. A point outside the text gives -1, which is not the same as 0, the caret
    // in front.
    QCOMPARE(text->HitTestCharacter(box.x + box.width * 0.25f, midY), 2);
    QCOMPARE(text->HitTestCharacter(box.x + box.width * 0.75f, midY), 3);
    QCOMPARE(text->HitTestCharacter(box.x - 1000, midY), -1);
    // Inside the text's bound rectangle but above every character: 0.
    text->SetBoundRect(QRectF(box.x - 5, box.y - 50, 200, 200));
    // y lies 20 above the character, and the bound rectangle starts 50 above it, so the point is
    // inside the text without touching a box.
    QCOMPARE(text->HitTestCharacter(box.x, box.y - 20), 0);
}

void TestSvgText::selectionCoversTheRangeBetweenEnds()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("abcdefghij"));
    text->UpdateLayoutTransform(false);
    QVERIFY(text->GetSelectedCharRange().isEmpty());
    const QMap<int, CSVGRect> boxes = text->CollectCharBoxes();
    // The rectangle starts and ends half a unit inside characters 3 and 7, so it can't touch 2 or
    // 8, whose boxes share those edges.
    const float left = boxes[3].x + 0.5f;
    const float right = boxes[7].x + boxes[7].width - 0.5f;
    // A strip 2 units high is enough: a character is selected when the rectangle touches its box,
    // without having to enclose it.
    text->SelectCharsInRect(CSVGRect(left, boxes[3].y + 1, right - left, 2));
    QCOMPARE(text->GetSelectedCharRange(), (QList<int>{3, 4, 5, 6, 7}));
    // A rectangle that touches nothing replaces the old selection with an empty one. It does not
    // leave characters 3 to 7 selected.
    text->SelectCharsInRect(CSVGRect(-1000, -1000, 5, 5));
    QVERIFY(text->GetSelectedCharRange().isEmpty());
}

void TestSvgText::caretRectOfLineFeedHasNoWidth()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("ab\ncd"));
    text->UpdateLayoutTransform(false);
    // Index 3 is the line feed after "ab". An index past the end gives an empty rectangle at the
    // origin, so callers get a value they can test and no error.
    QCOMPARE(text->GetCaretRect(3).width, 0.0f);
    QVERIFY(text->GetCaretRect(2).width > 0.0f);
    const CSVGRect none = text->GetCaretRect(99);
    QCOMPARE(rectOf(none), QRectF(0, 0, 0, 0));
}

void TestSvgText::lineFeedCaretHasNoWidthInEitherFont_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("fontId");
    QTest::newRow("system font") << QStringLiteral("ab\ncd\n") << QString();
    QTest::newRow("SVG font") << QStringLiteral("A\nB") << QStringLiteral("hand");
    QTest::newRow("SVG font, feeds only") << QStringLiteral("\n\n") << QStringLiteral("hand");
    // The emoji is one character in two UTF-16 units, and the combining accent is a character of
    // its own. The row makes sure that the line feeds behind them are still found by character
    // index.
    QTest::newRow("SVG font, after a pair") << QStringLiteral("A\U0001F600\nB\u0301\n") << QStringLiteral("hand");
}

// A line feed's caret has no width, whatever the box the font gives it
// (an SVG font's is two units wide); every other caret is its box.
void TestSvgText::lineFeedCaretHasNoWidthInEitherFont()
{
    QFETCH(QString, characters);
    QFETCH(QString, fontId);
    CSVGDocument doc;
    TextPtr text = laidOutText(doc, characters, fontId);
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    const QVector<uint> points = characters.toUcs4();
    // Characters are counted in code points, as in the vector the loop below indexes.
    QCOMPARE(line->GetCharCount(), points.size());
    const QMap<int, CSVGRect> boxes = line->GetCharBoxes();
    // The loop starts at the front caret and goes one past the last character, so both ends are
    // tried as well as indices that have no box.
    for (int index = 0; index <= points.size() + 1; ++index) {
        const bool feed = index >= 1 && index <= points.size() && points[index - 1] == '\n';
        const CSVGRect caret = line->GetCaretRect(index);
        if (!boxes.contains(index)) {
            QCOMPARE(rectOf(caret), QRectF(0, 0, 0, 0));
            continue;
        }
        // For a line feed the right edge is pulled in by the full width, which leaves the box's
        // left, top and height. For other indices nothing is taken off.
        QCOMPARE(rectOf(caret), rectOf(boxes.value(index)).adjusted(0, 0, feed ? -boxes.value(index).width : 0, 0));
        // An SVG font's line feed does have a box with a width. Without this check the caret could
        // be without width merely because the box was.
        if (feed && !fontId.isEmpty())
            QVERIFY(boxes.value(index).width > 0.0f);
    }
}

void TestSvgText::layoutTextStaysUntilLaidOutAgain_data()
{
    QTest::addColumn<QString>("laid");
    QTest::addColumn<QString>("set");
    QTest::newRow("longer") << QStringLiteral("ab\ncd") << QStringLiteral("abXcd\nef");
    QTest::newRow("emptied") << QStringLiteral("abc") << QString();
    QTest::newRow("from empty") << QString() << QStringLiteral("abc");
    QTest::newRow("beyond the BMP") << QStringLiteral("a\U0001F600b") << QStringLiteral("\U00020000");
    QTest::newRow("the same") << QStringLiteral("same") << QStringLiteral("same");
}

// A line answers of its characters as its last layout had them, whatever
// text was set since, until it is laid out again.
void TestSvgText::layoutTextStaysUntilLaidOutAgain()
{
    QFETCH(QString, laid);
    QFETCH(QString, set);
    CSVGDocument doc;
    TextPtr text = makeText(doc, laid);
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    // A failing check leaves just this lambda, not the test. The failure is still recorded, and
    // the later calls go on.
    const auto answers = [line](const QString& characters) {
        const QVector<uint> points = characters.toUcs4();
        QCOMPARE(line->GetLayoutText(), characters.toStdWString());
        QCOMPARE(line->GetCharCount(), points.size());
        // The expected characters are built from code points. An index of 0 or one past the end is
        // not in the map, so an empty string is expected for it.
        QMap<int, QString> expected;
        for (int i = 0; i < points.size(); ++i)
            expected.insert(i + 1, QString::fromUcs4(&points[i], 1));
        QCOMPARE(line->GetCharMap(), expected);
        for (int index = 0; index <= points.size() + 1; ++index)
            QCOMPARE(line->GetCharAt(index), expected.value(index));
    };
    answers(laid);
    // The new text is stored at once, as GetText shows, but the character queries still describe
    // the old layout. That keeps them in step with the boxes and glyphs, which come from that
    // layout too.
    text->SetText(set.toStdWString(), false);
    QCOMPARE(line->GetText(), set.toStdWString());
    answers(laid);
    // Setting the text on the line itself and not through its parent makes no difference. The
    // answers change at the last step, once the text has been laid out again.
    line->SetText(laid.toStdWString(), false);
    answers(laid);
    text->SetText(set.toStdWString(), false);
    text->UpdateLayoutTransform(false);
    answers(set);
}

void TestSvgText::charBoxesAnswerAlikeAsMapOrOneByOne_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("fontId");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("firstIndex");   // the first index with a box
    QTest::newRow("plain") << QStringLiteral("abc de") << QString() << false << 0;
    QTest::newRow("empty") << QString() << QString() << false << 0;
    // With a system font, a text that starts with a line feed has no front box, so the first index
    // is 1. The SVG font row with a leading line feed still starts at 0.
    QTest::newRow("leading line feed") << QStringLiteral("\nab\nc") << QString() << false << 1;
    QTest::newRow("leading line feed, moved") << QStringLiteral("\n\nab") << QString() << true << 1;
    QTest::newRow("pairs and marks") << QStringLiteral("a\U0001F600e\u0301\U00020000") << QString() << true << 0;
    QTest::newRow("spaces") << QStringLiteral("  a  ") << QString() << false << 0;
    QTest::newRow("SVG font") << QStringLiteral("AB A\nBA") << QStringLiteral("hand") << false << 0;
    QTest::newRow("SVG font, leading line feed") << QStringLiteral("\nAB") << QStringLiteral("hand") << true << 0;
    QTest::newRow("SVG font, empty") << QString() << QStringLiteral("hand") << false << 0;
}

// The boxes of a line, whole or one index at a time, hold every index from
// the first on; a click right of a box's middle puts the caret after its
// character, left of it before, and a rectangle over all selects them all.
void TestSvgText::charBoxesAnswerAlikeAsMapOrOneByOne()
{
    QFETCH(QString, characters);
    QFETCH(QString, fontId);
    QFETCH(bool, moves);
    QFETCH(int, firstIndex);
    CSVGDocument doc;
    TextPtr text = laidOutText(doc, characters, fontId);
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    // A placement and then a move of the glyphs, so that the current boxes differ from those of
    // the layout. The queries on layout boxes must not notice, and clicks must follow the moved
    // ones.
    if (moves) {
        line->TransformContent(QTransform().translate(20, 10));
        line->TransformGlyphs(QTransform::fromTranslate(3, -2));
    }
    const int count = characters.toUcs4().size();
    QList<int> indices;
    for (int index = firstIndex; index <= count; ++index)
        indices.append(index);

    const QMap<int, CSVGRect> layout = line->GetLayoutBoxes();
    QCOMPARE(layout.keys(), indices);
    // Begins below 0 and ends past the last character: for an index without a box the single query
    // has to answer with nothing, as the map does.
    for (int index = -1; index <= count + 1; ++index) {
        const std::optional<CSVGRect> box = line->FindLayoutBox(index);
        QCOMPARE(box.has_value(), layout.contains(index));
        if (box)
            QVERIFY(box->Equals(layout.value(index)));
    }
    const QMap<int, CSVGRect> boxes = line->GetCharBoxes();
    QCOMPARE(boxes.keys(), indices);

    // The caret a click puts, worked out on the map: past the last box's
    // corner it is the last; in a box (the earliest of the same boxes)
    // before or after its character by the half.
    const auto caretAt = [&boxes](float x, float y) {
        // A point to the right of and below the last box's top left corner is taken as being after
        // the text, even when it lies outside that box.
        if (!boxes.isEmpty() && x > boxes.last().x && y > boxes.last().y)
            return boxes.lastKey();
        for (auto it = boxes.constBegin(); it != boxes.constEnd(); ++it) {
            const CSVGRect& box = it.value();
            if (!(x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height))
                continue;
            int owner = it.key();
            // Several characters may share one box, such as a letter and a mark that takes no
            // room. The first of them owns the box, so the caret does not land in the middle of
            // the group.
            for (auto earlier = boxes.constBegin(); earlier != it; ++earlier) {
                if (earlier.value().Equals(box)) {
                    owner = earlier.key();
                    break;
                }
            }
            const float half = box.width / 2;
            // For a box of index 3 from x = 20 to 30, a click at 22 gives caret 2 and one at 28
            // gives caret 3. The middle itself still counts as left.
            return x <= box.x + half ? owner - 1 : owner;
        }
        return -1;
    };
    // Counts the probes that landed on a character. Without it the comparison would also pass if
    // both sides answered -1 throughout.
    int inside = 0;
    for (const CSVGRect& box : boxes) {
        const float y = box.y + box.height / 2;
        for (const float part : {0.25f, 0.75f}) {
            const float x = box.x + box.width * part;
            QCOMPARE(line->HitTestCharacter(x, y), caretAt(x, y));
            inside += caretAt(x, y) >= 0 ? 1 : 0;
        }
    }
    QCOMPARE(line->HitTestCharacter(-1e5f, -1e5f), -1);
    // Two probes are made for each box, and at least as many as there are boxes must hit. A text
    // with nothing but its front caret is left out.
    QVERIFY(boxes.size() <= 1 || inside >= boxes.size());
    QCOMPARE(line->SelectCharsInRect(CSVGRect(-1e5f, -1e5f, 2e5f, 2e5f)), indices);
    // This rectangle ends at -199000 on both axes, far away from the text, so the list has to be
    // empty.
    QCOMPARE(line->SelectCharsInRect(CSVGRect(-2e5f, -2e5f, 1e3f, 1e3f)), QList<int>());
}

void TestSvgText::glyphsAndPenPositionsAnswerAlikeAsMapOrOneByOne_data()
{
    QTest::addColumn<QString>("characters");   // with tspans, each line feed starts a tspan line
    QTest::addColumn<QString>("fontId");
    QTest::addColumn<bool>("tspans");
    QTest::addColumn<int>("curvature");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("before");   // the text edited into the characters, if any
    const QString none;
    QTest::newRow("plain") << QStringLiteral("abc de") << none << false << 0 << 0 << none;
    QTest::newRow("empty") << QString() << none << false << 0 << 0 << none;
    QTest::newRow("line feeds") << QStringLiteral("\nab\n\ncd\n") << none << false << 0 << 0 << none;
    QTest::newRow("spaces") << QStringLiteral("  a  ") << none << false << 0 << 0 << none;
    QTest::newRow("beyond the BMP") << QStringLiteral("a\U0001F600b\U00020000") << none << false << 0 << 0 << none;
    QTest::newRow("combining marks") << QStringLiteral("e\u0301a\u0308") << none << false << 0 << 0 << none;
    QTest::newRow("no font has it") << QStringLiteral("a\u0D05b") << none << false << 0 << 0 << none;
    QTest::newRow("tspans") << QStringLiteral("Hx\nab c\n\nq") << none << true << 0 << 0 << none;
    QTest::newRow("tspans, moved") << QStringLiteral("Hx\nab c") << none << true << 0 << 3 << none;
    QTest::newRow("curved") << QStringLiteral("bend it") << none << false << 50 << 0 << none;
    QTest::newRow("moved") << QStringLiteral("ab\ncd") << none << false << 0 << 3 << none;
    // Twenty moves are more than a line keeps as a list, so this row goes through the point where
    // earlier moves are worked into the glyphs. The result may not depend on when that happens.
    QTest::newRow("moved more than kept") << QStringLiteral("ab c") << none << false << 0 << 20 << none;
    QTest::newRow("edited") << QStringLiteral("abQcd\U0001F600") << none << false << 0 << 2
                            << QStringLiteral("abXYZcd");
    QTest::newRow("SVG font") << QStringLiteral("AB A\nBA") << QStringLiteral("hand") << false << 0 << 0 << none;
    QTest::newRow("SVG font, moved more than kept")
        << QStringLiteral("AB\nA") << QStringLiteral("hand") << false << 0 << 20 << none;
    QTest::newRow("SVG font, edited") << QStringLiteral("BA A") << QStringLiteral("hand") << false << 0 << 1
                                      << QStringLiteral("A\nBBB");
}

// Each line keeps a glyph per character index (not a system-font line
// feed) and a pen position per index with a glyph drawn from a font (and
// per system-font line feed); each glyph is the glyph of its character
// alone moved to its pen position, and the moves since are made on it in
// turn. The text's glyphs are its lines', at the lines' places in its text.
void TestSvgText::glyphsAndPenPositionsAnswerAlikeAsMapOrOneByOne()
{
    QFETCH(QString, characters);
    QFETCH(QString, fontId);
    QFETCH(bool, tspans);
    QFETCH(int, curvature);
    QFETCH(int, moves);
    QFETCH(QString, before);
    CSVGDocument doc;
    QList<QPair<QString, QString>> attributes;
    if (!fontId.isEmpty())
        attributes.append({QStringLiteral("json-font-id"), fontId});
    const bool svgFont = !fontId.isEmpty();

    // With tspans the input is cut at its line feeds and each part becomes a tspan with a line of
    // its own. Otherwise the text has a single line that holds the line feeds.
    TextPtr text;
    QStringList lineTexts;
    if (tspans) {
        text.reset(dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text")));
        text->SetAttribute(L"id", doc.MakeUniqueId(L"text"), false);
        lineTexts = characters.split(QLatin1Char('\n'));
        for (const QString& lineText : qAsConst(lineTexts)) {
            CSVGElement* tspan = doc.CreateElement(L"tspan");
            tspan->SetAttribute(L"id", doc.MakeUniqueId(L"tspan"), false);
            text->AppendChild(tspan, false, false);
            tspan->SetText(lineText.toStdWString(), false);
        }
    } else {
        text = makeText(doc, before.isEmpty() ? characters : before, attributes);
        lineTexts = QStringList{characters};
    }
    text->UpdateLayoutTransform(false);
    if (!before.isEmpty()) {
        // Moves the old glyphs before the edit. The new layout has to start from unmoved glyphs,
        // so nothing of this translation may show up afterwards.
        text->RebuildOutline(QTransform::fromTranslate(4, 5), false);
        text->SetText(characters.toStdWString(), false);
        text->UpdateLayoutTransform(false);
    }
    if (curvature != 0)
        text->SetCurvature(float(curvature));

    // The lines and where each one's indices start in the text's.
    QList<CSVGElementTextContent*> lines;
    QList<int> offsets;
    int offset = 0;
    for (int i = 0; i < lineTexts.size(); ++i) {
        // In a text of tspans a carriage return comes before each line and takes an index. For
        // "Hx\nab c" the first line's offset is 1 and the second's 4, so its "a", number 1 in the
        // line, is number 5 in the text.
        if (tspans) {
            lines.append(dynamic_cast<CSVGElementTextContent*>(text->GetChild(i)->GetChild(0)));
            offsets.append(offset + 1);
            offset += lineTexts[i].toUcs4().size() + 1;
        } else {
            lines.append(content(text.get()));
            offsets.append(0);
        }
        QVERIFY(lines.last());
    }

    // The moves are made on the laid glyphs in turn.
    QList<QMap<int, QPainterPath>> laid;
    for (CSVGElementTextContent* line : qAsConst(lines))
        laid.append(line->GetLayoutGlyphPathMap());
    // Taken after the layout and before the moves: the moves have to act on these glyphs, one
    // after the other. The third is also turned, by 7.5 * 3 = 22.5 degrees, so that the order of
    // the moves matters.
    std::vector<QTransform> made;
    for (int k = 1; k <= moves; ++k) {
        made.push_back(QTransform().translate(k, -2 * k).rotate(k % 3 == 0 ? 7.5 * k : 0.0));
        text->RebuildOutline(made.back(), false);
    }

    QMap<int, QPainterPath> expectedOfText;
    for (int n = 0; n < lines.size(); ++n) {
        CSVGElementTextContent* line = lines[n];
        const QVector<uint> codePoints = lineTexts[n].toUcs4();
        const QMap<int, QPainterPath> glyphs = laid[n];
        const QMap<int, QPointF> origins = line->GetOriginMap();
        // Works out from the characters which indices must have a glyph and which a pen position.
        // The two lists differ: a system-font line feed has a position but no glyph, an SVG one
        // has a glyph but no position, and a crossed box has a glyph alone.
        QList<int> glyphKeys, originKeys;
        for (int index = 1; index <= codePoints.size(); ++index) {
            const bool lineFeed = codePoints[index - 1] == '\n';
            if (!lineFeed || svgFont)
                glyphKeys.append(index);
            // A crossed box stands where it was drawn; an SVG font's line
            // feed has no pen position.
            if (lineFeed ? !svgFont : (svgFont || !isCrossedBox(glyphs.value(index))))
                originKeys.append(index);
        }
        QCOMPARE(glyphs.keys(), glyphKeys);
        QCOMPARE(origins.keys(), originKeys);

        // In a system font every box is one line high.
        const QMap<int, CSVGRect> boxes = line->GetLayoutBoxes();
        // The font test is part of the loop condition, so an SVG font skips the loop. There the
        // heights follow the ink of the words and may differ.
        for (auto it = boxes.constBegin(); !svgFont && it != boxes.constEnd(); ++it)
            QVERIFY2(it.value().height == boxes.first().height, qPrintable(QString::number(it.key())));

        // A pen position stands at its box's left edge (a line feed's box
        // may not) and, in a system font, one ascent below its top.
        std::optional<double> ascent;
        for (auto it = origins.constBegin(); it != origins.constEnd(); ++it) {
            const std::optional<CSVGRect> box = line->FindLayoutBox(it.key());
            QVERIFY(box);
            if (codePoints[it.key() - 1] != '\n')
                QVERIFY2(near(it.value().x(), box->x, 1e-3), qPrintable(QString::number(it.key())));
            if (svgFont)
                continue;
            // The first pen position of the line sets the ascent. The others, on whichever line
            // they stand, are held against it.
            if (!ascent)
                ascent = it.value().y() - box->y;
            QVERIFY2(near(it.value().y() - box->y, *ascent, 1e-3), qPrintable(QString::number(it.key())));
        }

        // The glyph of each character alone, moved to the pen position.
        for (auto it = glyphs.constBegin(); it != glyphs.constEnd(); ++it) {
            // Spaces have nothing to compare, and a crossed box has no pen position to measure the
            // shift from.
            if (it.value().isEmpty() || !origins.contains(it.key()))
                continue;
            TextPtr alone = laidOutText(doc, QString::fromUcs4(&codePoints[it.key() - 1], 1), fontId);
            CSVGElementTextContent* single = content(alone.get());
            // The character laid out alone stands at a position of its own. The difference between
            // the two pen positions is what its outline has to be moved by to cover the one in the
            // text.
            const QPointF shift = origins.value(it.key()) - single->GetOriginMap().value(1);
            const QPainterPath expected = single->GetLayoutGlyphPathMap().value(1).translated(shift);
            QCOMPARE(it.value().elementCount(), expected.elementCount());
            for (int e = 0; e < expected.elementCount(); ++e) {
                // Compared with a small tolerance and not exactly, because moving by a difference
                // rounds differently from placing the glyph directly.
                QVERIFY2(near(it.value().elementAt(e).x, expected.elementAt(e).x, 1e-6)
                             && near(it.value().elementAt(e).y, expected.elementAt(e).y, 1e-6),
                         qPrintable(QStringLiteral("index %1 element %2").arg(it.key()).arg(e)));
            }
        }

        // Moved, as a map or one index at a time.
        const QMap<int, QPainterPath> moved = line->GetGlyphPathMap();
        QCOMPARE(moved.keys(), glyphKeys);
        // The same glyphs as in the map, but reached through the shared list, where a missing
        // index gives a null pointer.
        const std::shared_ptr<const CSVGElementTextContent::GlyphList> list = line->GetMovedGlyphs();
        QCOMPARE(list->GlyphCount(), glyphKeys.size());
        for (int index = -1; index <= codePoints.size() + 1; ++index) {
            const QPainterPath* glyph = list->Find(index);
            QCOMPARE(glyph != nullptr, moved.contains(index));
            if (!glyph)
                continue;
            QVERIFY(samePaths(*glyph, moved.value(index)));
            QPainterPath expected = glyphs.value(index);
            // Applies the moves one by one and not as one combined matrix, since that would round
            // differently and the comparison below is exact.
            for (const QTransform& move : made)
                expected = move.map(expected);
            QVERIFY2(samePaths(moved.value(index), expected), qPrintable(QString::number(index)));
            // Files the glyph under its index in the whole text, for the comparison with the
            // text's own map at the end.
            expectedOfText.insert(index + offsets[n], expected);
        }

        if (curvature != 0) {
            // Along the arc in the order of the characters.
            const QMap<int, QPainterPath> curved = line->GetCurvedGlyphPathMap();
            // Bending a line moves its glyphs and leaves none out, so even the blank ones keep
            // their entries.
            QCOMPARE(curved.keys(), glyphKeys);
            // Starts far to the left of any glyph. Blank glyphs have no centre to compare and are
            // passed over.
            double lastX = -1e9;
            for (auto it = curved.constBegin(); it != curved.constEnd(); ++it) {
                if (it.value().isEmpty())
                    continue;
                QVERIFY(it.value().boundingRect().center().x() > lastX);
                lastX = it.value().boundingRect().center().x();
            }
        }
    }

    const QMap<int, QPainterPath> ofText = text->GetGlyphPathMap();
    QCOMPARE(ofText.keys(), expectedOfText.keys());
    for (auto it = ofText.constBegin(); it != ofText.constEnd(); ++it)
        QVERIFY2(samePaths(it.value(), expectedOfText.value(it.key())), qPrintable(QString::number(it.key())));

    if (!before.isEmpty()) {
        // The edited text lays out as a new one of the same characters.
        TextPtr fresh = laidOutText(doc, characters, fontId);
        // Compared exactly: a text that was edited must not be told from one that was made with
        // these characters, neither by its pen positions nor by its glyphs.
        QCOMPARE(content(fresh.get())->GetOriginMap(), lines.first()->GetOriginMap());
        const QMap<int, QPainterPath> freshGlyphs = content(fresh.get())->GetLayoutGlyphPathMap();
        QCOMPARE(freshGlyphs.keys(), laid.first().keys());
        for (auto it = freshGlyphs.constBegin(); it != freshGlyphs.constEnd(); ++it)
            QVERIFY(samePaths(it.value(), laid.first().value(it.key())));
    }
}

void TestSvgText::svgFontWithAbsurdAdvanceSaturatesLineWidth()
{
    QByteArray font = svgFont(QStringLiteral("1000"));
    // Raises the advance of "A" to 3e38, close to the largest float. Two of them added up would
    // already be infinite, and the line width has to fit an int.
    font.replace("horiz-adv-x=\"500\"", "horiz-adv-x=\"3e38\"");
    Common::Instance(nullptr)->loadSVGFontFamily(QStringLiteral("wide"), font);
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("AA\nB"), {{"json-font-id", "wide"}, {"text-anchor", "end"}});
    text->UpdateLayoutTransform(false);
    const QMap<int, int> widths = content(text.get())->GetLineWidths();
    // the advance is held to the font's limit of 100 em (1000 units each)
    QCOMPARE(widths.value(1), 2 * 100 * 1000);
    // This width is in font units: "B" has the font's default advance of 400. The anchor shift is
    // then 200000 - 400 = 199600, which has to come out without overflow.
    QCOMPARE(widths.value(2), 400);
    // the shorter line's end offset is still a plain difference
    QCOMPARE(content(text.get())->GetLineOffsets().value(2), 2 * 100 * 1000 - 400);
}

void TestSvgText::svgFontPlacesGlyphsInLayoutUnits()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("AA"), {{"json-font-id", "hand"}});
    text->UpdateLayoutTransform(false);
    QVERIFY(text->UsesSvgFont());
    const QMap<int, QPointF> origins = content(text.get())->GetOriginMap();
    QCOMPARE(origins.size(), 2);
    // The baseline lies at the ascent, 800 * 0.05 = 40, and the pen positions of this font are
    // kept 50 units above it, at -10. The second "A" follows after 500 * 0.05 = 25.
    QCOMPARE(origins[1], QPointF(0, -10));
    QCOMPARE(origins[2], QPointF(25, -10));

    // The start point is in font units: 100 units are 5 layout units.
    TextPtr moved = makeText(doc, QStringLiteral("AA"), {{"json-font-id", "hand"}, {"x", "100"}});
    moved->UpdateLayoutTransform(false);
    // The start of 5 and the advance of 25 add up to 30. If x were taken as layout units, the
    // second letter would stand at 125.
    QCOMPARE(content(moved.get())->GetOriginMap().value(2), QPointF(30, -10));
    // Glyph ink of line 1 lies between the ascent line and the baseline.
    const QRectF ink = content(text.get())->GetGlyphPathMap().value(1).boundingRect();
    // The glyph stands on the baseline at 40 and is 700 font units high, so its top is at 40 - 35
    // = 5.
    QVERIFY(near(ink.bottom(), 40.0));
    QVERIFY(near(ink.top(), 5.0));
}

void TestSvgText::svgFontKeepsFrontCaretBox()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("AB"), {{"json-font-id", "hand"}, {"x", "100"}});
    text->UpdateLayoutTransform(false);
    const CSVGRect front = text->GetCaretRect(0);
    const CSVGRect first = text->GetCaretRect(1);
    // The front caret shares the left edge of the first character, here 100 * 0.05 = 5, and has a
    // height but no width.
    QCOMPARE(front.x, 5.0f);
    QCOMPARE(front.width, 0.0f);
    QCOMPARE(front.x, first.x);
    QVERIFY(front.height > 0.0f);
    // "B" has no advance of its own and takes the font's 400 units.
    QVERIFY(near(text->GetCaretRect(2).width, 20.0));
}

void TestSvgText::svgFontWithoutUnitsPerEmFallsBackToSystemFont()
{
    CSVGDocument doc;
    // "flat" is registered but has an em of 0, so its scale would be a division by zero. The text
    // has to notice that and take a system font, although the id is known.
    TextPtr text = makeText(doc, QStringLiteral("AA"), {{"json-font-id", "flat"}});
    text->UpdateLayoutTransform(false);
    QVERIFY(!text->UsesSvgFont());
    const QMap<int, QPointF> origins = content(text.get())->GetOriginMap();
    QCOMPARE(origins.size(), 2);
    // A pen position past the first letter shows that real advances were used. With a scale of 0
    // or infinity it would be 0 or not finite.
    QVERIFY(std::isfinite(origins[2].x()) && origins[2].x() > 0);
    QVERIFY(origins[1].y() > 0);   // a system font's baseline lies below the top
    QVERIFY(!text->OutlinePath().isEmpty());
}

void TestSvgText::svgFontSpacingLeadingAndAnchor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("origin");
    // letter spacing 5 at 1000 units per em: 100 font units, 5 layout units
    QTest::newRow("letter spacing") << "AA" << "letter-spacing" << "5" << 2 << QPointF(30, -10);
    // line 2 baseline: 2 * 800 + 200 + 10 / 0.05 font units
    QTest::newRow("leading") << "A\nA" << "leading" << "10" << 3 << QPointF(0, 50);
    QTest::newRow("no leading") << "A\nA" << "leading" << "0" << 3 << QPointF(0, 40);
    // widths 500 and 1000 units: the short line moves by 500 units
    QTest::newRow("end anchor") << "A\nAA" << "text-anchor" << "end" << 1 << QPointF(25, -10);
    // without glyph the missing glyph's 300 units advance the pen
    QTest::newRow("missing glyph") << QStringLiteral("%1A").arg(QChar(0x0D05)) << "leading" << "0" << 2
                                   << QPointF(15, -10);
}

void TestSvgText::svgFontSpacingLeadingAndAnchor()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, index);
    QFETCH(QPointF, origin);
    CSVGDocument doc;
    TextPtr element = makeText(doc, text, {{"json-font-id", "hand"}, {name, value}});
    element->UpdateLayoutTransform(false);
    // An index without a pen position gives (-999, -999), so a missing entry fails the comparison
    // and shows up plainly in the message.
    const QPointF got = content(element.get())->GetOriginMap().value(index, QPointF(-999, -999));
    QVERIFY2(near(got.x(), origin.x(), 1e-3) && near(got.y(), origin.y(), 1e-3),
             qPrintable(QStringLiteral("(%1, %2)").arg(got.x()).arg(got.y())));
}

void TestSvgText::unknownFontIdUsesSystemFont()
{
    CSVGDocument doc;
    TextPtr none = makeText(doc, QStringLiteral("A"));
    TextPtr unknown = makeText(doc, QStringLiteral("A"), {{"json-font-id", "nowhere"}});
    QVERIFY(!none->UsesSvgFont());
    // The answer comes without a layout, from the attribute and the registered fonts alone.
    QVERIFY(!unknown->UsesSvgFont());
}

void TestSvgText::svgFontSpaceTakesHeightOfPreviousWord()
{
    CSVGDocument doc;
    // The indices are A = 1, B = 2, the space = 3, the second A = 4 and the character without a
    // glyph = 5. The space closes the first word.
    TextPtr text = makeText(doc, QStringLiteral("AB A") + QChar(0x0D05), {{"json-font-id", "hand"}});
    text->UpdateLayoutTransform(false);
    const QMap<int, CSVGRect> boxes = content(text.get())->GetCharBoxes();
    // Both letters of the first word share the word's ink extent.
    QCOMPARE(boxes[1].y, boxes[2].y);
    QCOMPARE(boxes[1].height, boxes[2].height);
    // The space takes its height from the word before it, as it has no ink of its own, but its box
    // lies 50 lower, one line height of this font. Its width is its own: 250 * 0.05 = 12.5.
    QCOMPARE(boxes[3].y, boxes[1].y + 50.0f);
    QCOMPARE(boxes[3].height, boxes[1].height);
    QVERIFY(near(boxes[3].width, 12.5));
    // The character without glyph is a crossed box as wide as the missing glyph.
    QVERIFY(!content(text.get())->GetOriginMap().isEmpty());
    const QRectF crossed = content(text.get())->GetGlyphPathMap().value(5).boundingRect();
    // The box is as wide as the missing glyph's advance, 300 * 0.05 = 15, and as high as the
    // ascent and descent together, 1000 * 0.05 = 50.
    QVERIFY(near(crossed.width(), 15.0));
    QVERIFY(near(crossed.height(), 50.0));
}

void TestSvgText::svgFontGlyphsStaySeparateSubpaths()
{
    CSVGDocument doc;
    // Letter spacing -10 pulls the second A half over the first.
    TextPtr svg = makeText(doc, QStringLiteral("AA"), {{"json-font-id", "hand"}, {"letter-spacing", "-10"}});
    svg->UpdateLayoutTransform(false);
    const QPainterPath appended = svg->OutlinePath();
    // Letter spacing of -10 takes 200 font units off the advance, so the second "A" starts at 15
    // while the first reaches to 25. They overlap, and the outline still has both contours as they
    // were drawn.
    QCOMPARE(appended.toSubpathPolygons().size(), 2);

    TextPtr plain = makeText(doc, QStringLiteral("AA"), {{"letter-spacing", "-6"}, {"font-size", "40"}});
    plain->UpdateLayoutTransform(false);
    const QList<QPainterPath> glyphs = plain->GetGlyphPaths();
    QCOMPARE(glyphs.size(), 2);
    // Makes sure that the glyphs really overlap in whatever system font is used. If they didn't,
    // the count below would say nothing about how they were joined.
    QVERIFY(glyphs[0].intersects(glyphs[1]));
    // United: the overlap is one region, so fewer outlines than glyphs hold.
    QVERIFY(plain->OutlinePath().toFillPolygons().size() < glyphs[0].toFillPolygons().size() * 2);
}

void TestSvgText::textCreatesOneContentChildAndForwardsAttributes()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("hello"));
    QCOMPARE(text->GetChildCount(), 1);
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    // The line gets an id of its own, made from a fixed beginning. Later the id of the text
    // changes and the line's must not, so the id is one attribute that isn't passed down.
    QVERIFY(QString::fromStdWString(line->GetId()).startsWith(QStringLiteral("textcontent_")));
    QCOMPARE(line->GetText(), std::wstring(L"hello"));
    const std::wstring childId = line->GetId();

    text->SetAttribute(L"x", L"12.5", true);
    // A write on the text has two effects: the text reads the number for itself, and the line
    // receives the attribute as it was written.
    QCOMPARE(text->GetOriginX(), 12.5f);
    QCOMPARE(text->GetMoveOffset().x, 12.5f);
    QCOMPARE(line->GetAttribute(L"x"), std::wstring(L"12.5"));
    text->SetAttribute(L"id", L"renamed", false);
    QCOMPARE(line->GetId(), childId);
    // The value is taken as it stands, although it is beyond the range that a curve can use. It is
    // limited when the text is laid out or SetCurvature is called.
    text->SetAttribute(L"text-curvature", L"250", false);
    QCOMPARE(text->GetCurvature(), 250.0f);
}

void TestSvgText::getTextJoinsTspanLinesWithCarriageReturns()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("ab"));
    QCOMPARE(text->GetText(), std::wstring(L"ab"));
    QVERIFY(!text->HasTspanChild());

    auto* multi = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    TextPtr owner(multi);
    multi->SetAttribute(L"id", L"multi", false);
    // Each line becomes a tspan with an id, which then makes its own content for the text. The
    // parent has no text of its own here.
    for (const wchar_t* lineText : {L"ab", L"cd"}) {
        CSVGElement* tspan = doc.CreateElement(L"tspan");
        tspan->SetAttribute(L"id", doc.MakeUniqueId(L"tspan"), false);
        multi->AppendChild(tspan, false, false);
        tspan->SetText(lineText, false);
    }
    QVERIFY(multi->HasTspanChild());
    // Each line is preceded by a carriage return, the first one too, so two lines of two
    // characters give a text of six. The indices of the glyphs count these returns.
    QCOMPARE(multi->GetText(), std::wstring(L"\rab\rcd"));
    // Caret queries answer only for a text with a single textcontent.
    QCOMPARE(rectOf(multi->GetCaretRect(0)), QRectF(0, 0, 0, 0));
}

void TestSvgText::tspanKeepsOneContentChild()
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"tspan"));
    auto* tspan = dynamic_cast<CSVGElementTspan*>(element.get());
    QVERIFY(tspan);
    // The id has to be there before the first SetText, because the tspan owns its content once it
    // has one.
    tspan->SetAttribute(L"id", L"line", false);
    tspan->SetText(L"first", false);
    tspan->SetText(L"second", false);
    // The second text replaces the first in the same child. If another were added, the tspan would
    // hold both words.
    QCOMPARE(tspan->GetChildCount(), 1);
    QCOMPARE(tspan->GetChild(0)->GetType(), short(SVG_ELEM_TEXTCONTENT));
    QCOMPARE(tspan->GetText(), std::wstring(L"second"));

    // Clears the state first, so that the flag seen after writing dx can come from that write
    // alone.
    tspan->InvalidatePath();
    tspan->SetAuxFlag(false);
    tspan->SetAttribute(L"dx", L"5", true);
    QVERIFY(tspan->GetAuxFlag());
    // dx is a matter of position and leaves the specified style alone. fill, written next, has to
    // turn up there.
    QVERIFY(tspan->GetSpecifiedStyle().value(SVG_ATTR_FILL).empty());
    QCOMPARE(tspan->GetAttribute(L"dx"), std::wstring(L"5"));
    tspan->SetAttribute(L"fill", L"#ff0000", false);
    QCOMPARE(tspan->GetSpecifiedStyle().value(SVG_ATTR_FILL), std::wstring(L"#ff0000"));

    // A tspan's own box remains empty even though it holds text.
    tspan->UpdateBBox();
    QCOMPARE(rectOf(tspan->GetOwnBBox()), QRectF(0, 0, 0, 0));
}

void TestSvgText::emptyTextBoxIsACapitalI()
{
    CSVGDocument doc;
    TextPtr small = makeText(doc, QString(), {{"x", "30"}, {"y", "40"}});
    TextPtr large = makeText(doc, QString(), {{"x", "30"}, {"y", "40"}, {"font-size", "24pt"}});
    small->UpdateLayoutTransform(false);
    large->UpdateLayoutTransform(false);
    small->UpdateBBox();
    large->UpdateBBox();
    const QRectF a = rectOf(small->GetOwnBBox());
    const QRectF b = rectOf(large->GetOwnBBox());
    QVERIFY(!a.isEmpty());
    // The letter stands on the baseline at y = 40, so its bottom is close to 40 and its left edge
    // is not before x = 30.
    QVERIFY(a.bottom() <= 40.5 && a.bottom() > 35);
    QVERIFY(a.left() >= 30);
    // 24 against the default size of 12 should double the height. The tolerance is wide, as the
    // outlines of two font sizes need not be in exact proportion.
    QVERIFY(near(b.height() / a.height(), 2.0, 0.25));

    TextPtr filled = makeText(doc, QStringLiteral("Wide text"));
    filled->UpdateLayoutTransform(false);
    filled->UpdateBBox();
    const QRectF outline = filled->OutlinePath().boundingRect();
    QVERIFY(near(filled->GetOwnBBox().width, outline.width(), 0.01));
}

void TestSvgText::scaleToSizeLeavesEmptyBoxAlone()
{
    CSVGDocument doc;
    auto* bare = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    TextPtr owner(bare);
    // The text has no child and an empty box, so a factor worked out from its width would divide
    // by zero. The call has to leave everything as it is.
    bare->ScaleToSize(200, 50);
    QCOMPARE(rectOf(bare->GetOwnBBox()), QRectF(0, 0, 0, 0));

    TextPtr text = makeText(doc, QStringLiteral("scale"));
    text->UpdateLayoutTransform(false);
    text->UpdateBBox();
    const CSVGRect before = text->GetOwnBBox();
    text->ScaleToSize(int(before.width * 2), int(before.height * 2));
    // The target size goes in as whole numbers, so the factor is not exactly 2. A width of 30.4
    // gives 60 / 30.4 = 1.97368. The 0.00001 that the scaling adds to each factor has to be
    // counted as well.
    const double sx = double(int(before.width * 2)) / before.width + 0.00001;
    QVERIFY(near(text->GetOwnBBox().width, before.width * sx, 0.001));
}

void TestSvgText::eachLayoutReadsItsOwnTransform()
{
    // More transform texts than are kept, each read again after the
    // others, one of them too long to keep, and a text whose transform
    // changes: every line takes its own text's transform as it is now.
    const QString padding(300, QLatin1Char(' '));
    const QList<QPair<QString, QTransform>> transforms = {
        {"translate(5 7)", QTransform::fromTranslate(5, 7)},
        {"scale(2)", QTransform::fromScale(2, 2)},
        {"translate(-3 0.5)", QTransform::fromTranslate(-3, 0.5)},
        {"matrix(1 0 0 1 0 0)", QTransform()},
        {"scale(0.5 4)", QTransform::fromScale(0.5, 4)},
        {"translate(1 2)" + padding, QTransform::fromTranslate(1, 2)},
        {"", QTransform()},
    };
    CSVGDocument doc;
    // This text lives through the whole test and gets a new transform each time, while the others
    // are made fresh. It shows whether an old reading sticks to an element.
    TextPtr changing = makeText(doc, QStringLiteral("ab"));
    // In the second round each attribute text has been read before and others have come since. An
    // answer kept for the wrong text would show here.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [attribute, expected] : transforms) {
            TextPtr text = makeText(doc, QStringLiteral("ab\ncd"), {{QStringLiteral("transform"), attribute}});
            text->UpdateLayoutTransform(false);
            QCOMPARE(content(text.get())->GetTotalTransform(), expected);
            changing->SetAttribute(L"transform", attribute.toStdWString(), false);
            changing->UpdateLayoutTransform(false);
            QCOMPARE(content(changing.get())->GetTotalTransform(), expected);
        }
    }
}

void TestSvgText::eachPlacementReadsItsOwnTransform_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("transforms");
    const QString padding(300, QLatin1Char(' '));
    // The first transform comes back at the end of the row, after another one, so a kept reading
    // is asked for again. The rows below vary how many lie between.
    QTest::newRow("plain") << "Place me" << QStringList{"translate(5 7)", "translate(-3 0.5)", "translate(5 7)"};
    QTest::newRow("scaled and turned")
        << "Quirk" << QStringList{"scale(2)", "rotate(30 4 5)", "matrix(0.5 0.2 -0.2 0.5 9 -4)", "scale(2)"};
    QTest::newRow("none, identity and empty") << "ab cd" << QStringList{"", "matrix(1 0 0 1 0 0)", "", "translate(1 1)"};
    QTest::newRow("more than are kept")
        << "W y" << QStringList{"translate(1 2)", "translate(3 4)", "scale(3 1)", "translate(5 6)", "skewX(10)",
                                "translate(1 2)"};
    // The blanks change nothing in the meaning but make the text longer than what is kept. The
    // short form after it must not be mistaken for it.
    QTest::newRow("too long to keep") << "xy" << QStringList{"translate(2 3)" + padding, "translate(2 3)"};
    QTest::newRow("beyond the BMP") << QStringLiteral("a") + QString::fromUcs4(U"\U0001D400") + QStringLiteral("b")
                                    << QStringList{"translate(0.25 8)", "scale(1.5)"};
}

// A text is placed by the transform its own "transform" text reads now, to
// the last bit, whatever texts other texts on the thread read before.
void TestSvgText::eachPlacementReadsItsOwnTransform()
{
    QFETCH(QString, text);
    QFETCH(QStringList, transforms);
    CSVGDocument doc;
    for (int round = 0; round < 2; ++round) {
        for (const QString& attribute : qAsConst(transforms)) {
            TextPtr element = makeText(doc, text, {{QStringLiteral("transform"), attribute}});
            element->UpdateLayoutTransform(false);
            // Taken after the layout and before the placement, which changes the outline itself.
            QPainterPath expected = element->OutlinePath();
            const QRectF laid = expected.boundingRect();
            CSVGMatrix matrix;
            matrix.Parse(attribute.toStdWString());
            // A product of QTransforms applies the left one first. The outline's top left corner
            // is brought to the origin, and then the attribute's matrix is applied.
            const QTransform step =
                QTransform::fromTranslate(-laid.x(), -laid.y()) * g_svgUtil.MatrixToQTransform(matrix);
            SvgTightPath::MapInPlace(expected, step);
            element->UpdateTextTransform(false);
            // The comparison is exact, so the placement has to combine the two steps into one
            // matrix as is done here. Moving twice would round differently.
            QVERIFY2(samePaths(element->OutlinePath(), expected), qPrintable(attribute));
        }
    }
}

void TestSvgText::textWritesReachTspansAsTheirOwnWrites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("x") << "x" << "12.5";
    QTest::newRow("y") << "y" << "-3";
    QTest::newRow("dx") << "dx" << "4";
    QTest::newRow("dy") << "dy" << "1e2";
    QTest::newRow("font size") << "font-size" << "20px";
    QTest::newRow("fill") << "fill" << "#ff0000";
    QTest::newRow("style text") << "style" << "font-weight:bold;fill:blue";
    QTest::newRow("transform") << "transform" << "translate(3 4)";
    QTest::newRow("box") << "rect-width" << "17.25";
    QTest::newRow("a name of its own") << "data-kind" << "label";
    QTest::newRow("emptied") << "font-family" << "";
    // Values past the short ones a thread keeps, and not held as ASCII.
    QTest::newRow("a long value") << "data-kind" << QString(60, QLatin1Char('k'));
    QTest::newRow("a long style value") << "font-family" << "DejaVu Sans, Liberation Serif, Noto Sans, sans-serif";
    QTest::newRow("past ASCII") << "font-name" << QString::fromUtf8("\xe6\x80\x9d\xe6\xba\x90\xe9\xbb\x91\xe4\xbd\x93");
    QTest::newRow("beyond the BMP") << "fill" << QString::fromUcs4(U"\U0001F600");
}

// A write on a text reaches each tspan line as that write made on the
// line itself: the same attributes and the same specified style.
void TestSvgText::textWritesReachTspansAsTheirOwnWrites()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    auto* multi = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
    TextPtr owner(multi);
    multi->SetAttribute(L"id", L"multi", false);
    // Builds the lines under the text and the one for comparison in the same way. dy and the font
    // size are set beforehand, so writes to these replace a value and the others add one.
    const auto makeLine = [&doc](CSVGElement* parent) {
        CSVGElement* tspan = doc.CreateElement(L"tspan");
        tspan->SetAttribute(L"id", doc.MakeUniqueId(L"tspan"), false);
        tspan->SetAttribute(L"dy", L"1", false);
        tspan->SetAttribute(L"font-size", L"9px", false);
        if (parent)
            parent->AppendChild(tspan, false, false);
        tspan->SetText(L"Hx", false);
        return tspan;
    };
    QList<CSVGElement*> lines{makeLine(multi), makeLine(multi)};
    // This line has no parent, so what it holds comes from writes on it directly. It is the
    // measure for the lines under the text.
    std::unique_ptr<CSVGElement, TextDeleter> alone(makeLine(nullptr));
    // The same value is written with notify off and then on. The second time it is already there,
    // and the result has to be the same.
    for (bool notify : {false, true}) {
        multi->SetAttribute(name.toStdWString(), value.toStdWString(), notify);
        alone->SetAttribute(name.toStdWString(), value.toStdWString(), notify);
        const auto* expected = dynamic_cast<CSVGElementStyleable*>(alone.get());
        // Each line has an id of its own.
        const auto withoutId = [](const CSVGElement* element) {
            CSVGAttributeMap attributes = element->GetAttributes();
            attributes.erase(g_svgUtil.GetAttributeId(L"id"));
            return attributes;
        };
        for (CSVGElement* line : qAsConst(lines)) {
            // The complete attribute maps are compared, so a write that also left something extra
            // on the line would be found.
            QVERIFY(withoutId(line) == withoutId(alone.get()));
            QCOMPARE(line->GetAttribute(name.toStdWString()), alone->GetAttribute(name.toStdWString()));
            const int id = g_svgUtil.GetAttributeId(name.toStdWString());
            // The style value is kept apart from the attribute map, so both have to be compared.
            QCOMPARE(dynamic_cast<CSVGElementStyleable*>(line)->SpecifiedValue(id), expected->SpecifiedValue(id));
        }
    }
}

void TestSvgText::textWriteByIdIsTheWriteByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("x") << "x" << "12.5";
    QTest::newRow("y") << "y" << "-3";
    QTest::newRow("curvature") << "text-curvature" << "120";
    QTest::newRow("font size") << "font-size" << "20px";
    QTest::newRow("fill") << "fill" << "#00ff00";
    QTest::newRow("box") << "rect-x" << "7.75";
    QTest::newRow("transform") << "transform" << "matrix(1 0 0 1 3 4)";
    // "name" belongs to the text and is not passed to the lines. The comparison of the children
    // shows whether the write by id makes the same exception.
    QTest::newRow("name stays on the text") << "name" << "a label";
    QTest::newRow("a name of its own") << "data-kind" << "label";
    QTest::newRow("beyond the BMP") << "data-kind" << QString::fromUcs4(U"\U0001F600 x");
    QTest::newRow("emptied") << "font-family" << "";
}

// A write on a text by a name's id, as the import and the box writes make
// it, leaves the text and each of its lines as the write by the name does.
void TestSvgText::textWriteByIdIsTheWriteByName()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    // The text gets a content of its own as well as a tspan, so one write has to reach both kinds
    // of children.
    const auto makeMulti = [&doc](const wchar_t* id) {
        auto* text = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
        text->SetAttribute(L"id", id, false);
        text->SetText(L"ab", false);
        CSVGElement* tspan = doc.CreateElement(L"tspan");
        // Named, so that it owns its line.
        tspan->SetAttribute(L"id", doc.MakeUniqueId(L"tspan"), false);
        tspan->SetAttribute(L"dy", L"1", false);
        text->AppendChild(tspan, false, false);
        tspan->SetText(L"cd", false);
        return TextPtr(text);
    };
    TextPtr byName = makeMulti(L"byName");
    TextPtr byId = makeMulti(L"byId");
    const std::wstring wideName = name.toStdWString();
    for (bool notify : {false, true}) {
        byName->SetAttribute(wideName, value.toStdWString(), notify);
        // The id comes from the name itself, so both calls mean the same attribute. The second
        // spares the lookup.
        byId->SetAttributeOfId(wideName, g_svgUtil.GetAttributeId(wideName), value.toStdWString(), notify);
        const auto withoutId = [](const CSVGElement* element) {
            CSVGAttributeMap attributes = element->GetAttributes();
            attributes.erase(g_svgUtil.GetAttributeId(L"id"));
            return attributes;
        };
        QVERIFY(withoutId(byId.get()) == withoutId(byName.get()));
        // The numbers the text reads out of x, y and text-curvature are compared too. Storing the
        // attribute without reading it would leave them behind.
        QCOMPARE(byId->GetOriginX(), byName->GetOriginX());
        QCOMPARE(byId->GetOriginY(), byName->GetOriginY());
        QCOMPARE(byId->GetCurvature(), byName->GetCurvature());
        QCOMPARE(byId->GetChildCount(), byName->GetChildCount());
        for (int i = 0; i < byName->GetChildCount(); ++i) {
            // The children are paired by position, which the equal counts above make possible.
            QVERIFY2(withoutId(byId->GetChild(i)) == withoutId(byName->GetChild(i)), qPrintable(QString::number(i)));
            const int id = g_svgUtil.GetAttributeId(wideName);
            QCOMPARE(dynamic_cast<CSVGElementStyleable*>(byId->GetChild(i))->SpecifiedValue(id),
                     dynamic_cast<CSVGElementStyleable*>(byName->GetChild(i))->SpecifiedValue(id));
        }
    }
}

void TestSvgText::textWritesReachItsLineAsTheLinesOwnWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("x") << "x" << "12.5";
    QTest::newRow("font size") << "font-size" << "20px";
    QTest::newRow("fill") << "fill" << "#ff0000";
    QTest::newRow("style text") << "style" << "font-weight:bold;fill:blue";
    QTest::newRow("transform") << "transform" << "matrix(1 0 0 1 3 4)";
    QTest::newRow("a name of its own") << "data-kind" << "label";
    QTest::newRow("emptied") << "font-family" << "";
    QTest::newRow("a long value") << "data-kind" << QString(60, QLatin1Char('k'));
    QTest::newRow("a long style value") << "font-family" << "DejaVu Sans, Liberation Serif, Noto Sans, sans-serif";
    QTest::newRow("past ASCII") << "font-name" << QString::fromUtf8("\xe6\x80\x9d\xe6\xba\x90\xe9\xbb\x91\xe4\xbd\x93");
    QTest::newRow("beyond the BMP") << "fill" << QString::fromUcs4(U"\U0001F600");
}

// A write on a one-line text reaches its line as that write made on the
// line itself, written once and again: the same attributes, the same
// specified style and the same style read from it.
void TestSvgText::textWritesReachItsLineAsTheLinesOwnWrite()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("Hx"));
    CSVGElementTextContent* line = content(text.get());
    QVERIFY(line);
    // A line without a text around it serves as the measure. It is made with the font size a line
    // has from the start, so that the attribute maps can be equal.
    std::unique_ptr<CSVGElement, TextDeleter> alone(doc.CreateElement(L"textcontent"));
    auto* own = dynamic_cast<CSVGElementTextContent*>(alone.get());
    QVERIFY(own);
    // What the line took from the text when it was made.
    own->SetAttribute(L"font-size", L"12pt", false);
    const std::wstring wideName = name.toStdWString();
    const int id = g_svgUtil.GetAttributeId(wideName);
    const auto withoutId = [](const CSVGElement* element) {
        CSVGAttributeMap attributes = element->GetAttributes();
        attributes.erase(g_svgUtil.GetAttributeId(L"id"));
        return attributes;
    };
    // The last two writes are the same, value and notify alike, so the third meets a line that
    // needs no change.
    for (bool notify : {false, true, true}) {
        text->SetAttribute(wideName, value.toStdWString(), notify);
        own->SetAttribute(wideName, value.toStdWString(), notify);
        QVERIFY(withoutId(line) == withoutId(own));
        QCOMPARE(line->GetAttribute(wideName), value.toStdWString());
        QCOMPARE(line->SpecifiedValue(id), own->SpecifiedValue(id));
        // The computed value is read after each write, so one kept from before the write would be
        // found.
        QCOMPARE(line->GetComputedStyleValue(id), own->GetComputedStyleValue(id));
    }
}

void TestSvgText::movesReadBackMapAsAdded_data()
{
    QTest::addColumn<QTransform>("move");
    // Turning by 30 degrees and back leaves a matrix that may miss the identity by rounding, and
    // QTransform may still class it as a rotation.
    QTransform turnedBack;
    turnedBack.rotate(30);
    turnedBack.rotate(-30);
    QTest::newRow("translation") << QTransform::fromTranslate(12.25, -3.5);
    QTest::newRow("translation along y") << QTransform::fromTranslate(0, 7);
    QTest::newRow("identity") << QTransform();
    // QTransform sorts itself by comparisons with a small tolerance. An offset of 1e-14 counts as
    // none and a scale of 1 + 1e-13 as one, so these rows map like simpler transforms. A stored
    // move has to map the same way.
    QTest::newRow("offset too small to move") << QTransform(1, 0, 0, 1, 1e-14, 0);
    QTest::newRow("scale near one, translated") << QTransform(1 + 1e-13, 0, 0, 1, 5, 6);
    QTest::newRow("scale") << QTransform::fromScale(2, 0.5) * QTransform::fromTranslate(1, 1);
    QTest::newRow("rotation") << QTransform().translate(3, 4).rotate(33);
    QTest::newRow("turned and back") << turnedBack;
    // The third column is not 0, 0, 1, so mapping divides by a value that changes from point to
    // point. Such a move can't be stored as an offset or as six numbers.
    QTest::newRow("perspective") << QTransform(1, 0, 0.001, 0, 1, 0.002, 5, 5, 1);
}

// Each move read back maps points and paths to the last bit as the one
// added did, in the order added, in every copy of the list.
void TestSvgText::movesReadBackMapAsAdded()
{
    QFETCH(QTransform, move);
    // The path has a line, a curve and a closed end, so the mapping of each kind of element is
    // covered.
    QPainterPath path;
    path.moveTo(1, 1);
    path.cubicTo(2.5, 7, 9, -3, 10.125, 4);
    path.lineTo(0.3, 0.7);
    path.closeSubpath();
    const QPointF point(1, 1.5);

    SvgMoveList moves;
    const QTransform before = QTransform::fromTranslate(0.5, 0.25);
    moves.push_back(before);
    moves.push_back(move);
    moves.push_back(move);
    // The copy is made before the list is cleared and must keep its moves, whether or not the two
    // share their storage.
    const SvgMoveList copy = moves;
    moves.clear();
    QVERIFY(moves.empty());
    QCOMPARE(copy.size(), size_t(3));

    QPainterPath expected = path;
    QPointF expectedPoint = point;
    // The tested move comes twice after a translation. This shows the order, and also that reading
    // one entry does not disturb the next.
    for (const QTransform& each : {before, move, move}) {
        expected = each.map(expected);
        expectedPoint = each.map(expectedPoint);
    }
    QPainterPath got = path;
    QPointF gotPoint = point;
    size_t count = 0;
    for (const QTransform& each : copy) {
        got = each.map(got);
        gotPoint = each.map(gotPoint);
        ++count;
    }
    QCOMPARE(count, size_t(3));
    QVERIFY(samePaths(got, expected));
    // Compared with ==, since QCOMPARE on points allows a small difference.
    QVERIFY(gotPoint.x() == expectedPoint.x() && gotPoint.y() == expectedPoint.y());
}

void TestSvgText::movedGlyphsAndOutlineAreEachGlyphMoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("svgFont");
    QTest::addColumn<QList<QTransform>>("moves");
    QTransform turn;
    turn.translate(3.3, -1.7);
    turn.rotate(33);
    turn.shear(0.2, 0);
    const QTransform perspective(1, 0, 0.001, 0, 1, 0.002, 5, 6, 1);
    QList<QTransform> many;
    // Two moves for each of 20 turns make 40, more than a line keeps. Scaling and translating
    // alternate, so they can't be exchanged without changing the result.
    for (int i = 0; i < 20; ++i)
        many << QTransform::fromTranslate(0.1 * i, -0.37) << QTransform::fromScale(1.01, 0.99);
    const QString plain = QStringLiteral("Bold, quick\nglyphs.");
    QTest::newRow("one move") << plain << "" << QList<QTransform>{QTransform::fromTranslate(-10.25, 3.1)};
    QTest::newRow("scale, turn and shear") << plain << "" << QList<QTransform>{QTransform::fromScale(2, 0.5), turn};
    QTest::newRow("none") << plain << "" << QList<QTransform>{QTransform()};
    // The perspective stands between two ordinary moves, so those before and after it can't simply
    // be multiplied into one matrix.
    QTest::newRow("a perspective between") << plain << "" << QList<QTransform>{turn, perspective, turn};
    QTest::newRow("more moves than are kept") << plain << "" << many;
    QTest::newRow("crossed box") << QStringLiteral("a") + QChar(0x0D05) + QStringLiteral("b") << ""
                                 << QList<QTransform>{turn, QTransform::fromTranslate(1, 2)};
    QTest::newRow("svg font") << "AB A" << "hand" << QList<QTransform>{turn, QTransform::fromTranslate(1, 2)};
    QTest::newRow("empty") << "" << "" << QList<QTransform>{turn};
}

// The glyphs of a line moved, read after the moves, are each placed glyph
// moved by each move in turn, and its outline is those joined, to the
// last bit: as when every glyph was moved at each move.
void TestSvgText::movedGlyphsAndOutlineAreEachGlyphMoved()
{
    QFETCH(QString, text);
    QFETCH(QString, svgFont);
    QFETCH(QList<QTransform>, moves);
    CSVGDocument doc;
    QList<QPair<QString, QString>> attributes{{QStringLiteral("x"), QStringLiteral("4.5")}};
    if (!svgFont.isEmpty())
        attributes.append({QStringLiteral("json-font-id"), svgFont});
    TextPtr element = makeText(doc, text, attributes);
    element->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(element.get());
    // The starting glyphs are read before the first move. Reading them may not change how later
    // moves are handled.
    QMap<int, QPainterPath> expected = line->GetGlyphPathMap();
    for (const QTransform& move : moves) {
        // The moves are made one after the other without reading the glyphs in between, so the
        // line may put the work off until it is asked.
        line->TransformGlyphs(move);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            it.value() = move.map(it.value());
    }
    const QMap<int, QPainterPath> glyphs = line->GetGlyphPathMap();
    QCOMPARE(glyphs.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(samePaths(glyphs.value(it.key()), it.value()), qPrintable(QString::number(it.key())));
    QPainterPath joined;
    // The map runs in index order, the order in which the outline is put together.
    for (const QPainterPath& glyph : qAsConst(expected))
        joined.addPath(glyph);
    QVERIFY(samePaths(line->OutlinePath(), joined));

    // The text's own glyph records follow its lines' when it is moved.
    element->UpdateLayoutTransform(false);
    // The transform is changed after the layout and applied by UpdateTextTransform. That moves the
    // lines and has to reach the text's own records as well.
    element->SetAttribute(L"transform", L"translate(7.25 -3)", false);
    element->UpdateTextTransform(false);
    const QMap<int, QPainterPath> lineGlyphs = line->GetGlyphPathMap();
    const QMap<int, QPainterPath> textGlyphs = element->GetGlyphPathMap();
    QCOMPARE(textGlyphs.keys(), lineGlyphs.keys());
    for (auto it = lineGlyphs.constBegin(); it != lineGlyphs.constEnd(); ++it)
        QVERIFY(samePaths(textGlyphs.value(it.key()), it.value()));
}

void TestSvgText::textTransformAgreesWithRotationAndTranslation()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("Turn me"));
    text->UpdateLayoutTransform(false);
    const QMap<int, QPainterPath> laidOut = text->GetGlyphPathMap();
    // The corner is read before the transform is applied, as the placement moves the outline by
    // it.
    const QPointF topLeft = text->OutlinePath().boundingRect().topLeft();

    QTransform transform;
    transform.translate(100, 50);
    transform.rotate(30);
    // The angle is set besides the matrix. It describes the same turn, so the glyphs may not be
    // turned a second time because of it.
    text->SetAttribute(L"transform", g_svgUtil.QTransformToMatrix(transform).ToString(), false);
    text->SetRotateAngle(30);
    text->UpdateTextTransform(false);

    const QMap<int, QPainterPath> placed = text->GetGlyphPathMap();
    QCOMPARE(placed.size(), laidOut.size());
    // First the outline's top left corner goes to the origin, then the turn and the translation
    // follow, so the text turns about its own corner.
    const QTransform expected = QTransform::fromTranslate(-topLeft.x(), -topLeft.y()) * transform;
    for (auto it = laidOut.constBegin(); it != laidOut.constEnd(); ++it) {
        const QRectF want = expected.map(it.value()).boundingRect();
        const QRectF got = placed.value(it.key()).boundingRect();
        // Bounding boxes of the glyphs are compared and not their points, with 0.05 allowed, since
        // the matrix has been through its text form.
        QVERIFY2(near(want.x(), got.x(), 0.05) && near(want.y(), got.y(), 0.05),
                 qPrintable(QStringLiteral("glyph %1").arg(it.key())));
        QVERIFY(near(want.width(), got.width(), 0.05) && near(want.height(), got.height(), 0.05));
    }
}

void TestSvgText::identityTransformMovesOutlineToOrigin()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("Origin"), {{"x", "40"}, {"y", "25"}});
    text->UpdateLayoutTransform(false);
    text->UpdateTextTransform(false);
    const QRectF bounds = text->OutlinePath().boundingRect();
    // Without a transform the placement still subtracts the outline's corner. The x of 40 and the
    // y of 25 are thus gone from the outline afterwards.
    QVERIFY(near(bounds.x(), 0.0, 0.001));
    QVERIFY(near(bounds.y(), 0.0, 0.001));
    // The character boxes moved with the glyphs.
    const QRectF first = rectOf(text->CollectCharBoxes().value(1));
    // Before the placement the first box began near 40. A value below 5 shows that the boxes took
    // part in the move.
    QVERIFY(first.left() < 5);
}

void TestSvgText::hitTestFollowsRotatedBound()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("x"));
    text->SetBoundRect(QRectF(0, 0, 100, 10));
    text->SetRotateCenter(QPointF(50, 5));
    std::wstring unused, id;
    // The point lies 35 below the centre at (50, 5). The box reaches 5 down from there, so it
    // misses.
    QVERIFY(!text->HitTest(50, 40, unused, id));
    text->SetRotateAngle(90);
    // Turned by 90 degrees the box covers x from 45 to 55 and y from -45 to 55, which takes in
    // (50, 40). The id handed back is that of the text.
    QVERIFY(text->HitTest(50, 40, unused, id));
    QCOMPARE(id, text->GetId());
}

void TestSvgText::scaleToSizeScalesHeightByItsOwnFactor()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("tall"), {{QStringLiteral("y"), QStringLiteral("40")}});
    text->UpdateLayoutTransform(false);
    text->UpdateBBox();
    const CSVGRect before = text->GetOwnBBox();
    // The y of 40 keeps the box away from the origin. At y = 0 the check on the scaled position
    // would pass with any factor.
    QVERIFY(before.height > 0 && before.y != 0);
    text->ScaleToSize(int(before.width), int(before.height * 3));
    // Worked out for the height alone: int(3h) / h and the small addition. Using the width's
    // factor, which is about 1 here, would leave the text at its old height.
    const double sy = double(int(before.height * 3)) / before.height + 0.00001;
    QVERIFY(near(text->GetOwnBBox().height, before.height * sy, 0.001));
    QVERIFY(near(text->GetOwnBBox().y, before.y * sy, 0.001));
}

void TestSvgText::contentTransformMovesBoxCentresToTheGlyphOrigin()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("ab"), {{QStringLiteral("x"), QStringLiteral("30")},
                                                        {QStringLiteral("y"), QStringLiteral("20")}});
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    QPainterPath glyphs;
    for (const QPainterPath& glyph : line->GetLayoutGlyphPathMap())
        glyphs.addPath(glyph);
    // The top left of the laid glyphs before the turn. The transform subtracts this corner and not
    // that of the turned glyphs.
    const QPointF origin = glyphs.boundingRect().topLeft();
    QTransform turn;
    turn.rotate(90);
    line->TransformContent(turn);
    // Each box keeps its size; its centre goes where the transform takes
    // it, then everything moves by minus the top left of the glyphs.
    const QMap<int, CSVGRect> layout = line->GetLayoutBoxes();
    const QMap<int, CSVGRect> boxes = line->GetCharBoxes();
    QCOMPARE(boxes.keys(), layout.keys());
    for (auto it = layout.constBegin(); it != layout.constEnd(); ++it) {
        const QRectF was = rectOf(it.value());
        // A quarter turn takes (x, y) to (-y, x). A centre at (35, 15) goes to (-15, 35), and with
        // a corner at (30, 8) it ends up at (-45, 27).
        const QPointF centre = turn.map(was.center()) - origin;
        const QRectF box = rectOf(boxes.value(it.key()));
        QVERIFY(near(box.width(), was.width(), 1e-3) && near(box.height(), was.height(), 1e-3));
        QVERIFY(near(box.center().x(), centre.x(), 1e-3) && near(box.center().y(), centre.y(), 1e-3));
    }
}

void TestSvgText::contentTransformShiftsBoxesByTheBoxOfAllGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("x");
    QTest::newRow("one word") << "Quirk" << "0";
    QTest::newRow("lines and spaces") << " ag\nW y\n\n,." << "13.37";
    QTest::newRow("crossed box") << QStringLiteral("a") + QChar(0x0D05) + QStringLiteral("j") << "-5";
    // A text without ink has an empty glyph box at the origin, so its boxes may not be shifted at
    // all.
    QTest::newRow("spaces only") << "   " << "2";
}

void TestSvgText::contentTransformShiftsBoxesByTheBoxOfAllGlyphs()
{
    QFETCH(QString, text);
    QFETCH(QString, x);
    CSVGDocument doc;
    TextPtr element = makeText(doc, text, {{QStringLiteral("x"), x}, {QStringLiteral("y"), QStringLiteral("7.5")}});
    element->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(element.get());
    // The box of the glyphs where the layout put them, each worked out
    // from its own path.
    QRectF glyphs;
    // Blank glyphs are left out, since their empty rectangle at the origin says nothing about
    // where the text stands.
    for (const QPainterPath& glyph : line->GetLayoutGlyphPathMap()) {
        if (!glyph.isEmpty())
            glyphs = glyphs.isNull() ? glyph.boundingRect() : glyphs.united(glyph.boundingRect());
    }
    // With the identity the centres stay, so what is left is the shift by the corner of the
    // glyphs.
    line->TransformContent(QTransform());
    const QMap<int, CSVGRect> layout = line->GetLayoutBoxes();
    const QMap<int, CSVGRect> boxes = line->GetCharBoxes();
    QCOMPARE(boxes.keys(), layout.keys());
    for (auto it = layout.constBegin(); it != layout.constEnd(); ++it) {
        const QRectF was = rectOf(it.value());
        const QRectF box = rectOf(boxes.value(it.key()));
        QVERIFY(near(box.x(), was.x() - glyphs.x(), 1e-4));
        QVERIFY(near(box.y(), was.y() - glyphs.y(), 1e-4));
        QCOMPARE(box.size(), was.size());
    }
}

// The boxes placed by a transform are the layout's placed by it, whatever
// was placed or moved before: the same transform again, another between,
// a glyph move between.
void TestSvgText::contentTransformAgainPlacesTheLayoutBoxes()
{
    CSVGDocument doc;
    const QTransform a = QTransform::fromTranslate(12.5, -3) * QTransform().rotate(15);
    const QTransform b = QTransform::fromScale(2, 3);
    // Each call makes a fresh text and applies the steps to it, so the sequences can't influence
    // each other.
    const auto placed = [&doc](const QList<std::function<void(CSVGElementTextContent*)>>& steps) {
        TextPtr text = makeText(doc, QStringLiteral("Placed\nboxes"));
        text->UpdateLayoutTransform(false);
        for (const auto& step : steps)
            step(content(text.get()));
        return content(text.get())->GetCharBoxes();
    };
    const auto place = [](const QTransform& t) { return [t](CSVGElementTextContent* line) { line->TransformContent(t); }; };
    const auto move = [](const QTransform& t) { return [t](CSVGElementTextContent* line) { line->TransformGlyphs(t); }; };
    const auto sameBox = [](const CSVGRect& l, const CSVGRect& r) {
        // Compared exactly and not with a tolerance: placing again has to start from the layout
        // boxes, and undoing an earlier placement would leave rounding errors.
        return l.x == r.x && l.y == r.y && l.width == r.width && l.height == r.height;
    };
    const QMap<int, CSVGRect> once = placed({place(a)});
    const QMap<int, CSVGRect> byB = placed({place(b)});
    QVERIFY(!once.isEmpty());
    // The four sequences end with placing by a, so they must give the same boxes as placing by a
    // once. A placement replaces what came before, whereas a move adds to it.
    for (const auto& steps : {QList<std::function<void(CSVGElementTextContent*)>>{place(a), place(a)},
                              {place(a), place(b), place(a)}, {place(a), move(b), place(a)},
                              {move(b), place(a)}}) {
        const QMap<int, CSVGRect> boxes = placed(steps);
        QCOMPARE(boxes.keys(), once.keys());
        for (auto it = once.constBegin(); it != once.constEnd(); ++it)
            QVERIFY(sameBox(boxes.value(it.key()), it.value()));
    }
    // A move after placing moves the placed boxes.
    const QMap<int, CSVGRect> moved = placed({place(a), move(b)});
    QVERIFY(!sameBox(moved.value(1), once.value(1)));
    // Makes sure that b does give other boxes than a. Otherwise the sequences with b in between
    // would prove nothing.
    QVERIFY(!sameBox(byB.value(1), once.value(1)));
}

void TestSvgText::lineWidthsAreOnePerLineWithCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("one line") << "abc" << QList<int>{1};
    QTest::newRow("empty line between") << "ab\n\ncd" << QList<int>{1, 3};
    QTest::newRow("leading line feed") << "\nab" << QList<int>{2};
    QTest::newRow("closing line feeds") << "ab\n\n" << QList<int>{1};
    QTest::newRow("line feeds only") << "\n\n" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
}

void TestSvgText::lineWidthsAreOnePerLineWithCharacters()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lines);
    CSVGDocument doc;
    // A spacing of 1.5 makes the sums fractional, so the rounding to whole widths is covered as
    // well.
    TextPtr element = makeText(doc, text, {{QStringLiteral("letter-spacing"), QStringLiteral("1.5")}});
    element->UpdateLayoutTransform(false);
    const QMap<int, int> widths = content(element.get())->GetLineWidths();
    QCOMPARE(widths.keys(), lines);
    // Each line is as wide as its characters laid out on their own.
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (int line : lines) {
        TextPtr alone = makeText(doc, parts.at(line - 1), {{QStringLiteral("letter-spacing"), QStringLiteral("1.5")}});
        alone->UpdateLayoutTransform(false);
        QCOMPARE(widths.value(line), content(alone.get())->GetLineWidths().value(1));
        QVERIFY(widths.value(line) > 0);
    }
}

void TestSvgText::laterContentWinsSharedCharacterIndex()
{
    CSVGDocument doc;
    TextPtr text = makeTextOverSecondLine(doc);
    const auto characters = text->CollectCharData();
    // The lines are read in child order and a later one replaces an entry already there. So "a"
    // and "b" give way to "X" and "Y", and "c" at index 3 remains.
    QCOMPARE(characters.keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(characters.value(1), QString(QStringLiteral("X")));
    QCOMPARE(characters.value(2), QString(QStringLiteral("Y")));
    QCOMPARE(characters.value(3), QString(QStringLiteral("c")));
}

// The text's glyph records: each line's glyphs in turn (a later line over
// an earlier one's index), moved with its line, then by each move of the
// text itself, whenever they are read.
void TestSvgText::glyphRecordsTakeEachLineThenTheTextsMoves()
{
    CSVGDocument doc;
    TextPtr text = makeTextOverSecondLine(doc);
    // Places the lines by a transform first, so the records start from moved glyphs and not from
    // those of the layout.
    text->SetAttribute(L"transform", L"translate(3.5 -2)", false);
    text->UpdateTextTransform(false);
    const QTransform move = QTransform::fromScale(1.5, 0.75) * QTransform::fromTranslate(0.3, 9);
    // Put together as the text does it: the first line's glyphs, then the second's over them, and
    // the move last. Moving before the second line was inserted would leave its glyphs unmoved.
    QMap<int, QPainterPath> expected = content(text.get(), 0)->GetGlyphPathMap();
    const QMap<int, QPainterPath> later = content(text.get(), 1)->GetGlyphPathMap();
    for (auto it = later.constBegin(); it != later.constEnd(); ++it)
        expected.insert(it.key(), it.value());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        it.value() = move.map(it.value());
    text->TransformGlyphPaths(move);
    const QMap<int, QPainterPath> records = text->GetGlyphPathMap();
    QCOMPARE(records.keys(), (QList<int>{1, 2, 3}));
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY(samePaths(records.value(it.key()), it.value()));
    // TransformGlyphPaths moves the text's records and leaves the line's glyphs where they are, so
    // the two have to differ now.
    QVERIFY(!samePaths(records.value(1), content(text.get(), 0)->GetGlyphPathMap().value(1)));
    // Read again, the same.
    QCOMPARE(text->GetGlyphPaths().size(), 3);
    // A second reading gives the same glyph: the move is not applied again because the records are
    // asked for again.
    QVERIFY(samePaths(text->GetGlyphPathMap().value(3), expected.value(3)));
}

void TestSvgText::curvatureReadsTheCurveAngleAttribute()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("bend"));
    text->UpdateLayoutTransform(false);
    // The angle is written before SetCurvature, which bends the text and reads the angle while
    // doing so.
    text->SetAttribute(L"text-curve-angle", L"90", false);
    text->SetCurvature(50);
    QCOMPARE(text->GetCurveAngle(), 90.0f);
    CSVGElementTextContent* line = content(text.get());
    // The extent of the line runs from the leftmost pen position to the right edge of the last
    // box. Its middle is the point the arc is built on.
    double left = 1e9, right = -1e9;
    const QMap<int, QPointF> origins = line->GetOriginMap();
    for (auto it = origins.constBegin(); it != origins.constEnd(); ++it) {
        left = std::min(left, it.value().x());
        right = std::max(right, it.value().x() + std::fabs(line->GetLayoutBoxes().value(it.key()).width));
    }
    // Turned by 90 degrees the circle's centre lies one radius left of the middle.
    QVERIFY(line->GetCurveArc().valid);
    // At 0 degrees the centre lies straight below the middle of the line. A quarter turn takes it
    // to the left, at the distance of one radius.
    QVERIFY(near(line->GetCurveArc().centre.x(), (left + right) / 2 - line->GetCurveArc().radius, 0.001));
}

void TestSvgText::glyphDataTransformLeavesOutline()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("move"));
    text->UpdateLayoutTransform(false);
    // Gives the text a distortion shape as well, so the outline is checked with one present.
    text->SetDistortPolygons({QPainterPath(QPointF(0, 0))});
    const QPainterPath outline = text->OutlinePath();
    const QMap<int, QPainterPath> before = text->GetGlyphPathMap();
    // This call concerns the glyph records alone. The outline, compared below, has to stay where
    // it was while each glyph moves by 10.
    text->TransformGlyphPaths(QTransform::fromTranslate(10, 0));
    const QMap<int, QPainterPath> after = text->GetGlyphPathMap();
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        QVERIFY(near(after.value(it.key()).boundingRect().x(), it.value().boundingRect().x() + 10, 1e-3));
    QCOMPARE(text->OutlinePath(), outline);
}

void TestSvgText::distortPolygonsAreUnited()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("x"));
    QPainterPath a, b;
    // The squares cover 0 to 10 and 5 to 15, so together they are 15 wide. The two parts are still
    // kept singly.
    a.addRect(0, 0, 10, 10);
    b.addRect(5, 5, 10, 10);
    text->SetDistortPolygons({a, b});
    QCOMPARE(text->GetDistortPolygons().size(), 2);
    // The overlap is filled once: its centre is inside the sum.
    QVERIFY(text->DistortPath().contains(QPointF(7.5, 7.5)));
    QVERIFY(near(text->DistortPath().boundingRect().width(), 15.0));
}

void TestSvgText::charBoxesBoundTakesRotationOut()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("wide line"));
    text->UpdateLayoutTransform(false);
    // Measured before the text is turned, for comparison. The line has to be wider than high, or a
    // bound with its sides swapped would go unnoticed.
    const QRectF straight = text->GetCharBoxesBound();
    QVERIFY(straight.width() > straight.height());
    // Rotated glyphs have their box centres turned; the bound turns them back.
    text->SetRotateCenter(straight.center());
    text->SetRotateAngle(90);
    // A turn about the centre of the line. The calls on a QTransform take effect from the last to
    // the first: the centre goes to the origin, then comes the turn, then the way back.
    QTransform turn;
    turn.translate(straight.center().x(), straight.center().y());
    turn.rotate(90);
    turn.translate(-straight.center().x(), -straight.center().y());
    content(text.get())->TransformGlyphs(turn);
    const QRectF bound = text->GetCharBoxesBound();
    // The glyphs were turned by 90 degrees and the text knows this angle, so the bound has to be
    // the upright one again, with the same centre.
    QVERIFY(near(bound.width(), straight.width(), 0.01));
    QVERIFY(near(bound.center().x(), straight.center().x(), 0.01));
    QVERIFY(near(bound.center().y(), straight.center().y(), 0.01));
}

void TestSvgText::curvatureClampsAndWrapsFullCircle()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("circle"), {{"text-curvature", "150"}});
    // Before the layout the value is still the 150 that was written. The layout cuts it down to
    // 100, a full circle.
    QCOMPARE(text->GetCurvature(), 150.0f);
    text->UpdateLayoutTransform(true);
    QCOMPARE(text->GetCurvature(), 100.0f);

    CSVGElementTextContent* line = content(text.get());
    double left = 1e9, right = -1e9;
    const QMap<int, QPointF> origins = line->GetOriginMap();
    for (auto it = origins.constBegin(); it != origins.constEnd(); ++it) {
        left = std::min(left, it.value().x());
        right = std::max(right, it.value().x() + std::fabs(line->GetLayoutBoxes().value(it.key()).width));
    }
    const CurveArc& arc = text->GetCurveArc();
    QVERIFY(arc.valid);
    // At a curvature of 100 the length of the line is the whole circumference, so the radius is
    // the length divided by 2 pi, and the arc goes round once.
    QVERIFY(near(arc.radius, (right - left) / (2 * M_PI), 0.001));
    QVERIFY(near(arc.endAngle - arc.startAngle, 2 * M_PI, 1e-6));
    QVERIFY(text->HasCurveGuidePath());
    // One polygon for each of the six letters of "circle".
    QCOMPARE(text->GetCurvePolygons().size(), 6);

    text->SetCurvature(-150);
    // SetCurvature limits the value at once on a text that has been laid out. A negative curvature
    // gives the arc the direction -1.
    QCOMPARE(text->GetCurvature(), -100.0f);
    QCOMPARE(text->GetCurveArc().direction, -1.0);
}

void TestSvgText::curvatureBendsOverTheTop()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("bend"));
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    text->CurveChildGlyphs(line, 50, 0);
    const CurveArc& arc = line->GetCurveArc();
    QVERIFY(arc.valid);
    // The arc touches the lowest ink of the line, so the bottom of the deepest glyph is what the
    // centre is measured from.
    double bottom = -1e9;
    for (const QPainterPath& glyph : line->GetLayoutGlyphPathMap())
        bottom = std::max(bottom, glyph.boundingRect().bottom());
    // The circle lies below the line, one radius under the glyph bottoms.
    QVERIFY(near(arc.centre.y(), bottom + arc.radius, 0.001));
    // The ends of the line sink below the middle.
    const QMap<int, QPainterPath> curved = line->GetCurvedGlyphPathMap();
    // The first letter stands near the end of the line and has to be lower than its neighbour,
    // which is closer to the top of the arc.
    QVERIFY(curved.value(1).boundingRect().bottom() > curved.value(2).boundingRect().bottom());

    // Turned by 90 degrees the centre lies one radius left of the middle.
    text->CurveChildGlyphs(line, 50, 90);
    // The extent is the same as for the upright arc, as bending does not change the layout's pen
    // positions and boxes.
    double left = 1e9, right = -1e9;
    const QMap<int, QPointF> origins = line->GetOriginMap();
    for (auto it = origins.constBegin(); it != origins.constEnd(); ++it) {
        left = std::min(left, it.value().x());
        right = std::max(right, it.value().x() + std::fabs(line->GetLayoutBoxes().value(it.key()).width));
    }
    QVERIFY(near(line->GetCurveArc().centre.x(), (left + right) / 2 - line->GetCurveArc().radius, 0.001));
}

void TestSvgText::negativeCurvatureHangsBelowTheCircle()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("hang"));
    text->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(text.get());
    text->CurveChildGlyphs(line, -50, 0);
    // With a negative curvature the circle lies above the text, so the arc is measured from the
    // highest ink and not from the lowest.
    double top = 1e9;
    for (const QPainterPath& glyph : line->GetLayoutGlyphPathMap())
        top = std::min(top, glyph.boundingRect().top());
    const CurveArc& arc = line->GetCurveArc();
    QCOMPARE(arc.direction, -1.0);
    // The mirror image of the positive case: the centre is one radius above the top of the glyphs,
    // and y grows downwards, hence the minus.
    QVERIFY(near(arc.centre.y(), top - arc.radius, 0.001));
    // The ends rise above the middle.
    const QMap<int, QPainterPath> curved = line->GetCurvedGlyphPathMap();
    QVERIFY(curved.value(1).boundingRect().top() < curved.value(2).boundingRect().top());
}

void TestSvgText::multiLineTextIsNotBent()
{
    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("two\nlines"));
    text->UpdateLayoutTransform(false);
    // A curve is made for a single line. With two lines the call is accepted but leaves no valid
    // arc, no guide and no bent glyphs.
    text->SetCurvature(50);
    QVERIFY(!text->GetCurveArc().valid);
    QVERIFY(!text->HasCurveGuidePath());
    QVERIFY(content(text.get())->GetCurvedGlyphPathMap().isEmpty());
}

void TestSvgText::curveGuidePenFollowsZoom()
{
    const QPen pen = CSVGElementText::CurveGuidePen(2.0);
    // One over the zoom would give 0.5 here, but the pen is expected at 0.6.
    QCOMPARE(pen.widthF(), 0.6);
    QCOMPARE(pen.dashPattern(), (QVector<qreal>{3.0, 2.0}));
    QCOMPARE(pen.color(), QColor(255, 105, 180));
    // A zoom of 0 is replaced by 0.0001, which makes the pen 10000 wide and avoids a division by
    // zero.
    QCOMPARE(CSVGElementText::CurveGuidePen(0).widthF(), 1.0 / 0.0001);

    CSVGDocument doc;
    TextPtr text = makeText(doc, QStringLiteral("guide"));
    // The circle reaches from x = 10 to x = 30 at the height of its centre. Those are the two
    // points looked at below.
    text->SetCurveGuideCircle(QPointF(20, 20), 10);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text->DrawCurveGuide(&painter, 1.0);
    painter.end();
    // The pen is dashed, so one of the two points may fall into a gap. It is enough that the other
    // was painted.
    QVERIFY(image.pixelColor(30, 20) != QColor(Qt::white) || image.pixelColor(10, 20) != QColor(Qt::white));

    // A guide scaled in x grows with it; one scaled in y keeps its radius.
    text->TransformCurveGuide(QTransform::fromScale(2, 1));
    QVERIFY(near(text->GetCurveGuide().radius, 20.0));
    text->TransformCurveGuide(QTransform::fromScale(1, 2));
    // The guide remains a circle under an uneven scale and takes its radius from the x direction:
    // 10 becomes 20 and then stays.
    QVERIFY(near(text->GetCurveGuide().radius, 20.0));
}

void TestSvgText::layoutLineWidthsAreTheTextMeasuredAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attributes");
    QTest::newRow("plain") << "Hello world" << "";
    QTest::newRow("spaces") << "  a  b  " << "";
    QTest::newRow("lines") << "ab\n\ncd e\n" << "";
    // Attributes are given as "name=value" with blanks between them, so a value in these rows
    // can't hold a blank itself.
    QTest::newRow("spaced") << "Wide apart" << "letter-spacing=2.5";
    QTest::newRow("bold italic") << "Slanted" << "font-weight=bold font-style=italic";
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"a\U0001D400b\U0001F600") << "";
    QTest::newRow("no font has it") << QString::fromUcs4(U"a\u0D05b\u4E2D") << "font-size=30px";
}

// The layout measures its lines with the glyphs it lays out: the widths
// are those the text measured on its own gets.
void TestSvgText::layoutLineWidthsAreTheTextMeasuredAlone()
{
    QFETCH(QString, text);
    QFETCH(QString, attributes);
    CSVGDocument doc;
    QList<QPair<QString, QString>> given{{QStringLiteral("font-size"), QStringLiteral("20px")}};
    // Cuts at the "=": the name is before it and the value is the rest. The given size of 20px
    // stands first, so a row can replace it.
    for (const QString& attribute : attributes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        given.append({attribute.section(QLatin1Char('='), 0, 0), attribute.section(QLatin1Char('='), 1)});
    TextPtr element = makeText(doc, text, given);
    element->UpdateLayoutTransform(false);
    CSVGElementTextContent* line = content(element.get());
    // The widths are copied before MeasureLineWidths runs, since that call writes its result to
    // the same place.
    const QMap<int, int> laidOut = line->GetLineWidths();
    QVERIFY(!laidOut.isEmpty());
    // Measures the same characters again with the line's own font and without a layout. A
    // difference would mean that lines are aligned by other widths than they are drawn with.
    line->MeasureLineWidths(text.toStdWString(), line->MakeFont());
    QCOMPARE(line->GetLineWidths(), laidOut);
}

// Steps, " " apart: "g3" the glyph of index 3 alone, "p3" with its pen
// position, "o3" the pen position alone; index i's glyph is a square
// of side i, its pen position (i, 2i).
void TestSvgText::glyphListAnswersWhatWasSet_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("in order") << "p1 p2 p3 p4";
    QTest::newRow("in order, glyphs alone") << "g1 g2 g3";
    QTest::newRow("a gap") << "p1 p2 p5 p6";
    QTest::newRow("starting late") << "p4 p5";
    // The pen positions are added after the glyphs, so the list has to make room for them late and
    // keep what it already holds.
    QTest::newRow("glyphs, then positions") << "g1 g2 g3 o1 o2 o3";
    QTest::newRow("glyphs beyond the positions") << "p1 g2 g3 p4";
    QTest::newRow("positions past the glyphs") << "g1 o2 o3";
    // Index 2 is set a second time, as a glyph alone. The pen position it had from before must
    // still be there.
    QTest::newRow("back to an earlier slot") << "p1 p2 p3 g2";
    QTest::newRow("one far") << "g40";
}

void TestSvgText::glyphListAnswersWhatWasSet()
{
    QFETCH(QString, steps);
    const auto glyphOf = [](int i) {
        QPainterPath path;
        path.addRect(0, 0, i, i);
        return path;
    };
    CSVGElementTextContent::GlyphList list;
    // Two plain maps follow the steps beside the list and say what it has to answer. The value of
    // the first does not matter, just whether an index is in it.
    std::map<int, bool> glyphs;
    std::map<int, QPointF> origins;
    int last = 0;
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first letter is the kind of step, the rest the index. "g40" is index 40, not 4 and
        // 0.
        const int i = step.mid(1).toInt();
        const QPointF origin(i, 2 * i);
        if (step.startsWith(QLatin1Char('g'))) {
            list.SetGlyph(i, glyphOf(i));
            glyphs[i] = true;
        } else if (step.startsWith(QLatin1Char('p'))) {
            list.SetGlyph(i, glyphOf(i), origin);
            glyphs[i] = true;
            origins[i] = origin;
        } else {
            list.SetOrigin(i, origin);
            origins[i] = origin;
        }
        last = std::max(last, i);
    }
    // The size is the highest index set and not the number of entries: after "g40" it is 40, with
    // a single glyph.
    QCOMPARE(list.Size(), last);
    QCOMPARE(list.GlyphCount(), int(glyphs.size()));
    QCOMPARE(list.HasOrigins(), !origins.empty());
    // Goes from 0, which no step sets, to one past the end, so gaps and both borders have to
    // answer with nothing.
    for (int i = 0; i <= last + 1; ++i) {
        const QPainterPath* glyph = list.Find(i);
        QCOMPARE(glyph != nullptr, glyphs.count(i) == 1);
        if (glyph)
            QVERIFY(samePaths(*glyph, glyphOf(i)));
        const std::optional<QPointF> origin = list.FindOrigin(i);
        QCOMPARE(origin.has_value(), origins.count(i) == 1);
        if (origin)
            QCOMPARE(*origin, origins[i]);
    }
    QCOMPARE(list.ToMap().size(), int(glyphs.size()));
    QCOMPARE(list.OriginMap().size(), int(origins.size()));
}

// Steps: "p<i>@<y>" a glyph with its pen position at height y, "g<i>" a
// glyph alone, "o<i>@<y>" a pen position alone.
void TestSvgText::glyphWithItsPositionIsTheGlyphThenThePosition_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("one line") << "p1@5 p2@5 p3@5";
    QTest::newRow("heights apart") << "p1@5 p2@6 p3@5";
    // The pen heights alternate between -0 and 0. These compare as equal, so a list that stores a
    // shared height once could lose the sign.
    QTest::newRow("a height below zero, and zero") << "p1@-0 p2@0 p3@0 p4@-0";
    QTest::newRow("a gap") << "p1@1 p4@1 p5@2";
    QTest::newRow("starting late") << "p3@1 p4@1";
    QTest::newRow("after glyphs alone") << "g1 g2 p3@1";
    QTest::newRow("after positions alone") << "o1@2 o2@2 p3@2";
    // Index 2 first has a glyph alone and then gets one with a position, so the combined call also
    // has to work on an entry that exists.
    QTest::newRow("again on a glyph alone") << "p1@1 g2 p2@1 p3@1";
    QTest::newRow("again on the last") << "p1@1 p2@1 p2@1";
}

// A glyph set with its pen position leaves the list as the glyph set
// and then its pen position do.
void TestSvgText::glyphWithItsPositionIsTheGlyphThenThePosition()
{
    QFETCH(QString, steps);
    const auto glyphOf = [](int i) {
        QPainterPath path;
        path.addEllipse(0, 0, i, 2 * i);
        return path;
    };
    // "together" uses the call that takes both, "apart" the two single calls. For the other kinds
    // of step both lists are treated alike.
    CSVGElementTextContent::GlyphList together, apart;
    int last = 0;
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = step.mid(1).split(QLatin1Char('@'));
        const int i = parts.at(0).toInt();
        // "-0" is written out as the constant, so the sign does not depend on how the text is
        // converted. A step without a height gets 0, which is not used.
        const double y = parts.size() > 1 ? (parts.at(1) == QLatin1String("-0") ? -0.0 : parts.at(1).toDouble()) : 0.0;
        const QPointF origin(0.5 * i, y);
        if (step.startsWith(QLatin1Char('p'))) {
            together.SetGlyph(i, glyphOf(i), origin);
            apart.SetGlyph(i, glyphOf(i));
            apart.SetOrigin(i, origin);
        } else if (step.startsWith(QLatin1Char('g'))) {
            together.SetGlyph(i, glyphOf(i));
            apart.SetGlyph(i, glyphOf(i));
        } else {
            together.SetOrigin(i, origin);
            apart.SetOrigin(i, origin);
        }
        last = std::max(last, i);
    }
    QCOMPARE(together.Size(), apart.Size());
    QCOMPARE(together.GlyphCount(), apart.GlyphCount());
    QCOMPARE(together.HasOrigins(), apart.HasOrigins());
    QCOMPARE(together.IsEmpty(), apart.IsEmpty());
    for (int i = 0; i <= last + 1; ++i) {
        const QPainterPath* a = together.Find(i);
        // Presence is compared before the contents, so a null pointer is not followed.
        const QPainterPath* b = apart.Find(i);
        QCOMPARE(a != nullptr, b != nullptr);
        if (a)
            QVERIFY(samePaths(*a, *b));
        const std::optional<QPointF> p = together.FindOrigin(i), q = apart.FindOrigin(i);
        QCOMPARE(p.has_value(), q.has_value());
        if (!p)
            continue;
        // To the bit: a height of -0 stays one.
        const double got[] = {p->x(), p->y()}, want[] = {q->x(), q->y()};
        // The bytes are compared, because == takes -0 and 0 for the same.
        QVERIFY2(std::memcmp(got, want, sizeof got) == 0, qPrintable(QString::number(i)));
    }
    QCOMPARE(together.ToMap().keys(), apart.ToMap().keys());
    QCOMPARE(together.OriginMap(), apart.OriginMap());
}

// Steps, ";" apart: "t dx dy" a translation, "m a b c d dx dy" any
// matrix, by TransformPaths; "p" the placement by the transform
// attribute; "e" a new text laid out; "o" the outline changed in place.
void TestSvgText::knownOutlineBoxIsTheOutlinesOwnBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tspans");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("knownAtEnd");

    QTest::newRow("plain") << "Hello world" << false << "" << "t 10.3 -2.7;t 0.001 0;t 1e-13 7" << true;
    // Near 1e8 neighbouring doubles are about 1.5e-8 apart, so the points are rounded when moved
    // there. The width of the moved outline can then differ from the old width, and shifting the
    // known box would not be exact.
    QTest::newRow("far") << "Far away" << false << "" << "t 1e8 0.3;t 0.7 1e-9;t -1e8 -0.3;t 0.1 0.1" << true;
    // "n 300" makes 300 translations in a row, so that errors would add up if the box were carried
    // along inexactly.
    QTest::newRow("many moves") << "Many small moves" << false << "" << "n 300" << true;
    QTest::newRow("tspans") << "ab|cd|e" << true << "" << "t 0.1 0.2;t -1e6 3e5" << true;
    QTest::newRow("spaces") << "a  b   c " << false << "" << "t 2.5 0;t 0 -2.5" << true;
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"a\U0001D400b\U0001F600") << false << ""
                                    << "t 3.25 1.125" << true;
    QTest::newRow("no move") << "Hello" << false << "" << "m 1 0 0 1 0 0;t 0 0;t -0 -0" << true;
    // After a turn, a scaling or a mirroring the box is no longer known, and a later translation
    // does not bring it back. It is then taken from the path itself.
    QTest::newRow("turned") << "Turn" << false << "" << "t 1 1;m 0.8 0.6 -0.6 0.8 0 0;t 5 5" << false;
    QTest::newRow("scaled") << "Scale" << false << "" << "m 2 0 0 0.5 0 0;t 1 1" << false;
    QTest::newRow("mirrored") << "Mirror" << false << "" << "m -1 0 0 1 0 0" << false;
    QTest::newRow("curved") << "Curved text" << false << "text-curvature=120" << "t 1 2" << false;
    QTest::newRow("placed") << "Placed" << false << "transform=matrix(1,0,0,1,3.3,-4.4)" << "p;t 0.5 0.5" << true;
    QTest::newRow("placed turned") << "Placed" << false << "transform=matrix(0.8,0.6,-0.6,0.8,3,4)" << "p" << false;
    // The scaling loses the box, but the new layout of the edited text finds it again, and the
    // translation after that keeps it.
    QTest::newRow("after an edit") << "before" << false << "" << "m 2 0 0 2 0 0;e;t 4 4" << true;
    QTest::newRow("changed in place") << "Hello" << false << "" << "t 1 1;o;t 1 1" << false;
}

void TestSvgText::knownOutlineBoxIsTheOutlinesOwnBox()
{
    QFETCH(QString, text);
    QFETCH(bool, tspans);
    QFETCH(QString, attributes);
    QFETCH(QString, steps);
    QFETCH(bool, knownAtEnd);

    CSVGDocument doc;
    QList<QPair<QString, QString>> given{{QStringLiteral("font-size"), QStringLiteral("20px")}};
    for (const QString& attribute : attributes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        given.append({attribute.section(QLatin1Char('='), 0, 0), attribute.section(QLatin1Char('='), 1)});
    // With tspans the text starts empty and its parts are added one by one at the "|" signs.
    TextPtr element = makeText(doc, tspans ? QString() : text, given);
    if (tspans) {
        for (const QString& line : text.split(QLatin1Char('|'))) {
            CSVGElement* tspan = doc.CreateElement(L"tspan");
            tspan->SetAttribute(L"id", doc.MakeUniqueId(L"tspan"), false);
            element->AppendChild(tspan, false, false);
            tspan->SetText(line.toStdWString(), false);
        }
    }
    element->UpdateLayoutTransform(true);
    // A fresh layout must know its box. The curved text is the exception, as its glyphs are bent
    // after they were placed.
    if (!attributes.contains(QLatin1String("curvature")))
        QVERIFY(element->KnownPainterPathBound().has_value());

    // The same to the last bit as the path's own box, whenever known.
    const auto check = [&element](const QString& when) {
        // An unknown box is no error here: it means that the caller has to ask the path. Whether
        // it should be known is checked at the very end.
        const std::optional<QRectF> known = element->KnownPainterPathBound();
        if (!known)
            return true;
        const QRectF box = element->GetPainterPath().boundingRect();
        const double got[] = {known->x(), known->y(), known->width(), known->height()};
        const double want[] = {box.x(), box.y(), box.width(), box.height()};
        for (int i = 0; i < 4; ++i) {
            // Compares the bytes of the four numbers, so even a difference between -0 and 0
            // counts. Seventeen digits in the message are enough to tell any two doubles apart.
            if (std::memcmp(&got[i], &want[i], sizeof(double)) != 0) {
                qWarning("after %s: %.17g for %.17g", qPrintable(when), got[i], want[i]);
                return false;
            }
        }
        return true;
    };
    QVERIFY(check(QStringLiteral("the layout")));
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.first() == QLatin1String("t")) {
            element->TransformPaths(QTransform::fromTranslate(words[1].toDouble(), words[2].toDouble()));
        } else if (words.first() == QLatin1String("m")) {
            element->TransformPaths(QTransform(words[1].toDouble(), words[2].toDouble(), words[3].toDouble(),
                                               words[4].toDouble(), words[5].toDouble(), words[6].toDouble()));
        } else if (words.first() == QLatin1String("p")) {
            element->UpdateTextTransform(true);
        } else if (words.first() == QLatin1String("e")) {
            // Replaces the text and lays it out again, so the outline and its box start anew.
            element->SetText(L"after the edit", false);
            element->UpdateLayoutTransform(true);
        } else if (words.first() == QLatin1String("o")) {
            // This changes the path through the reference the text gives out. The text can't see
            // what is done with it, so from then on it may not claim to know the box.
            element->OutlinePath().translate(0.25, 0.25);
        } else if (words.first() == QLatin1String("n")) {
            // Translations by odd fractions, each checked.
            quint32 seed = 12345;
            for (int i = 0; i < words[1].toInt(); ++i) {
                // A simple generator whose product wraps at 32 bits, which is defined for unsigned
                // numbers. The start value is fixed, so the same moves are made in each run and a
                // failure can be repeated.
                seed = seed * 1103515245u + 12345u;
                // The remainder is at most 20010, so dx lies between -10 and about 10.07. By the
                // same reckoning dy lies between -7.5 and about 7.51.
                const double dx = double(seed % 20011) / 997.0 - 10.0;
                seed = seed * 1103515245u + 12345u;
                const double dy = double(seed % 30011) / 1999.0 - 7.5;
                element->TransformPaths(QTransform::fromTranslate(dx, dy));
                QVERIFY(check(step));
            }
        }
        QVERIFY(check(step));
    }
    // The checks along the way accept an unknown box, so without this line a text that never knew
    // its box would pass the rows.
    QCOMPARE(element->KnownPainterPathBound().has_value(), knownAtEnd);
}

FERROW_TEST_MAIN(TestSvgText)
#include "tst_svgtext.moc"
