// Aligning, distributing and equal-sizing through the document's
// operations: where each element ends, the minimum selections, the
// selection order they leave, one undo step each, and undo giving back
// the written design exactly.

#include "testmain.h"

#include "arrangefixtures.h"

#include <cmath>

using namespace arrangefixtures;

namespace {

// The values pass through the data tables as plain int, which is why rows write int(Left) and
// run() takes an int: the enum then needs no meta-type declaration.
enum Operation {
    Left,
    Top,
    Right,
    Bottom,
    VerLine,
    HorLine,
    Center,
    Vertical,
    Horizontal,
    HorSpace,
    VerSpace,
    SameWidth,
    SameHeight,
    SameSize
};

// Turns a table row's number into a call. A value without a case falls to default and does
// nothing, so give each new enumerator its case: a row in belowTheMinimumNothingHappens expects
// nothing to happen and would pass without having called anything.
void run(CSVGDocument& doc, int operation)
{
    switch (operation) {
    case Left:
        doc.LeftAlign();
        break;
    case Top:
        doc.TopAlign();
        break;
    case Right:
        doc.RightAlign();
        break;
    case Bottom:
        doc.BottomAlign();
        break;
    // Brings the centres to one x and leaves y alone; HorLineAlign does the reverse. CenterAlign
    // does both at once.
    case VerLine:
        doc.VerLineAlign();
        break;
    case HorLine:
        doc.HorLineAlign();
        break;
    case Center:
        doc.CenterAlign();
        break;
    // VerticalAlign spaces the centres along x and HorizontalAlign along y, so the rows that use
    // them are called "distribute in x" and "distribute in y".
    case Vertical:
        doc.VerticalAlign();
        break;
    case Horizontal:
        doc.HorizontalAlign();
        break;
    case HorSpace:
        doc.AlignHorSpace();
        break;
    case VerSpace:
        doc.AlignVerSpace();
        break;
    case SameWidth:
        doc.AlignSameWidth();
        break;
    case SameHeight:
        doc.AlignSameHeight();
        break;
    case SameSize:
        doc.AlignSameSize();
        break;
    default:
        break;
    }
}

//   p (100,100 20x10)   q (200,150 40x30)   r (130,300 10x20), s in g { s (400,50 30x30) }
void buildDesign(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"p", 100, 100, 20, 10);
    addBox(doc, root, L"q", 200, 150, 40, 30);
    addBox(doc, root, L"r", 130, 300, 10, 20);
    CSVGElement* g = addGroup(doc, root, L"g");
    // With t beside it the group spans x 400..460, y 50..80. Moving s alone therefore changes the
    // group's box, while t goes on holding its right end at 460.
    addBox(doc, g, L"s", 400, 50, 30, 30);
    addBox(doc, g, L"t", 450, 50, 10, 10);
    boxAll(doc);
}

} // namespace

// Each test builds its own CSVGDocument, so step counts start at 0 and the tests may run in any
// order. Qt Test pairs a test with its table by name: rename a slot and its _data slot together.
class TestSvgAlign : public QObject
{
    Q_OBJECT

private slots:
    void alignMovesEachElement_data();
    void alignMovesEachElement();
    void operationThenUndoGivesBackTheWrittenDesign_data();
    void operationThenUndoGivesBackTheWrittenDesign();
    void belowTheMinimumNothingHappens_data();
    void belowTheMinimumNothingHappens();
    void equalEdgesStillMakeOneStep();
    void rightAlignUsesTheTurnedExtent();
    void edgeAlignLinesUpTheOutlineOfATurnedStar_data();
    void edgeAlignLinesUpTheOutlineOfATurnedStar();
    void alignedSelectionShowsOneFrame_data();
    void alignedSelectionShowsOneFrame();
    void distributionSpacesCentresBetweenTheOuterOnes();
    void distributionWithOneElementSpanningAll();
    void equalGapsSpaceTheBoxes();
    void sameWidthScalesAboutTheTopLeft();
    void sameSizeSkipsAFlatShape();
    void groupFollowsAnAlignedChild();
};

void TestSvgAlign::alignMovesEachElement_data()
{
    // The column names must match the names given to QFETCH in the test, and the type must match
    // as well; both are checked only when the test runs.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QRectF>("p");
    QTest::addColumn<QRectF>("q");
    QTest::addColumn<QRectF>("r");
    // Selected p, q, r; together they span x 100..240, y 100..320.
    QTest::newRow("left") << int(Left) << QRectF(100, 100, 20, 10) << QRectF(100, 150, 40, 30)
                          << QRectF(100, 300, 10, 20);
    // The smallest top is p's 100. Only y changes: q goes from 150 to 100 and r from 300 to 100.
    QTest::newRow("top") << int(Top) << QRectF(100, 100, 20, 10) << QRectF(200, 100, 40, 30)
                         << QRectF(130, 100, 10, 20);
    // The greatest right edge is q's 240, so each x is 240 less the element's own width: p 240 -
    // 20 = 220, r 240 - 10 = 230, and q stays at 200.
    QTest::newRow("right") << int(Right) << QRectF(220, 100, 20, 10) << QRectF(200, 150, 40, 30)
                           << QRectF(230, 300, 10, 20);
    // The lowest edge is r's 300 + 20 = 320. p goes to 320 - 10 = 310 and q to 320 - 30 = 290.
    QTest::newRow("bottom") << int(Bottom) << QRectF(100, 310, 20, 10) << QRectF(200, 290, 40, 30)
                            << QRectF(130, 300, 10, 20);
    // The line runs through the middle of the common span, x = (100 + 240) / 2 = 170, not through
    // the first element's centre at 110. Half of each width comes off: 160, 150 and 165.
    QTest::newRow("on one vertical line") << int(VerLine) << QRectF(160, 100, 20, 10) << QRectF(150, 150, 40, 30)
                                          << QRectF(165, 300, 10, 20);
    // The middle in y is (100 + 320) / 2 = 210, which gives 210 - 5 = 205, 210 - 15 = 195 and 210
    // - 10 = 200.
    QTest::newRow("on one horizontal line") << int(HorLine) << QRectF(100, 205, 20, 10)
                                            << QRectF(200, 195, 40, 30) << QRectF(130, 200, 10, 20);
    // Both middles together: each centre lands on (170, 210), so x is taken from the vertical line
    // row and y from the horizontal line row.
    QTest::newRow("on one point") << int(Center) << QRectF(160, 205, 20, 10) << QRectF(150, 195, 40, 30)
                                  << QRectF(165, 200, 10, 20);
}

void TestSvgAlign::alignMovesEachElement()
{
    QFETCH(int, operation);
    QFETCH(QRectF, p);
    QFETCH(QRectF, q);
    QFETCH(QRectF, r);
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"p", "q", "r"});
    run(doc, operation);
    QVERIFY2(nearRect(boxOf(doc, L"p"), p), qPrintable(text(boxOf(doc, L"p"))));
    QVERIFY2(nearRect(boxOf(doc, L"q"), q), qPrintable(text(boxOf(doc, L"q"))));
    QVERIFY2(nearRect(boxOf(doc, L"r"), r), qPrintable(text(boxOf(doc, L"r"))));
    // The outline moved with the box.
    QVERIFY(nearRect(shapeOf(byId(doc, L"q"))->GetPainterPath().boundingRect(), q));
    // Up to three elements have moved, yet one undo must take them all back.
    QCOMPARE(steps(doc), 1);
}

void TestSvgAlign::operationThenUndoGivesBackTheWrittenDesign_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("left") << int(Left);
    QTest::newRow("top") << int(Top);
    QTest::newRow("right") << int(Right);
    QTest::newRow("bottom") << int(Bottom);
    QTest::newRow("vertical line") << int(VerLine);
    QTest::newRow("horizontal line") << int(HorLine);
    QTest::newRow("centre") << int(Center);
    QTest::newRow("distribute in x") << int(Vertical);
    QTest::newRow("distribute in y") << int(Horizontal);
    QTest::newRow("gaps in x") << int(HorSpace);
    QTest::newRow("gaps in y") << int(VerSpace);
    QTest::newRow("same width") << int(SameWidth);
    QTest::newRow("same height") << int(SameHeight);
    QTest::newRow("same size") << int(SameSize);
}

// Runs each operation on one mixed selection, out of tree order, and compares the whole written
// document instead of single boxes. That also catches changes to elements nobody selected.
void TestSvgAlign::operationThenUndoGivesBackTheWrittenDesign()
{
    QFETCH(int, operation);
    CSVGDocument doc;
    buildDesign(doc);
    // A child of a group among them: its group's box follows it.
    select(doc, {"q", "p", "s", "r"});
    // Read after select(), so the two texts differ by the operation alone.
    const QString before = written(doc);
    run(doc, operation);
    QCOMPARE(steps(doc), 1);
    const QString after = written(doc);
    // Without this check an operation that changes nothing would pass, since undoing it trivially
    // gives the same text.
    QVERIFY(after != before);
    COMPARE_UNDO_ROUND_TRIPS(doc, before, after);
}

// Aligning and equal-sizing need two elements, distributing and equal gaps need three: with two
// there is nothing between the outer ones to move. Each row stays one below its limit, except the
// last, which has no selection at all.
void TestSvgAlign::belowTheMinimumNothingHappens_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("selection");
    QTest::newRow("left of one") << int(Left) << QStringList({"p"});
    QTest::newRow("centre of one") << int(Center) << QStringList({"p"});
    QTest::newRow("same size of one") << int(SameSize) << QStringList({"p"});
    QTest::newRow("distribution of two") << int(Vertical) << QStringList({"p", "q"});
    QTest::newRow("gaps of two") << int(HorSpace) << QStringList({"p", "q"});
    QTest::newRow("nothing selected") << int(Bottom) << QStringList();
}

void TestSvgAlign::belowTheMinimumNothingHappens()
{
    QFETCH(int, operation);
    QFETCH(QStringList, selection);
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, selection);
    const QString before = written(doc);
    run(doc, operation);
    QCOMPARE(steps(doc), 0);
    COMPARE_WRITTEN(written(doc), before);
    // A refused operation must also leave the list of selected elements as it was, with nothing
    // dropped.
    QCOMPARE(selectedIds(doc), selection);
}

// Both left edges are already at 50, so LeftAlign moves nothing and still records a step. Whether
// a step is made depends on the number selected, not on whether anything moved.
void TestSvgAlign::equalEdgesStillMakeOneStep()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"one", 50, 10, 10, 10);
    addBox(doc, root, L"two", 50, 40, 30, 10);
    select(doc, {"one", "two"});
    doc.LeftAlign();
    QCOMPARE(steps(doc), 1);
    QVERIFY(nearRect(boxOf(doc, L"two"), QRectF(50, 40, 30, 10)));
}

void TestSvgAlign::alignedSelectionShowsOneFrame_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("left") << "left";
    QTest::newRow("top") << "top";
    QTest::newRow("centre") << "centre";
}

// After an align the selection is drawn as one frame with one size label,
// as before it; the moved members keep no frames of their own.
void TestSvgAlign::alignedSelectionShowsOneFrame()
{
    QFETCH(QString, operation);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"one", 50, 10, 10, 10);
    addBox(doc, root, L"two", 80, 40, 30, 10);
    select(doc, {"one", "two"});
    if (operation == QLatin1String("left"))
        doc.LeftAlign();
    else if (operation == QLatin1String("top"))
        doc.TopAlign();
    else
        doc.CenterAlign();
    QCOMPARE(steps(doc), 1);
    // Collects ids instead of a count, so a failure names the elements that still have a frame.
    // The selection group's own adornment is left out because that is the one frame expected.
    QStringList framed;
    for (ElementAdornment* adornment : doc.GetAdornmentCache()) {
        if (adornment && adornment->element() && adornment->element() != doc.GetSelectionGroup())
            framed << QString::fromStdWString(adornment->element()->GetAttribute(L"id"));
    }
    QCOMPARE(framed, QStringList());
}

// A 60 x 10 box turned a quarter reaches only 5 to each side of its centre, so the align has to
// use the turned width of 10 and not the 60 of the unturned shape.
void TestSvgAlign::rightAlignUsesTheTurnedExtent()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"wide", 100, 100, 60, 10);
    addBox(doc, root, L"ref", 100, 200, 100, 10);
    // Turned a quarter: 10 wide, 60 high about (130, 105).
    select(doc, {"wide"});
    // Only "wide" is selected here, so "ref" keeps its right edge at 200. The centre (130, 105)
    // stays put, which gives x 125..135 and y 75..135.
    doc.TurnRight();
    QVERIFY(nearRect(boxOf(doc, L"wide"), QRectF(125, 75, 10, 60)));
    select(doc, {"wide", "ref"});
    doc.RightAlign();
    // 200 - 10 = 190. Measured by the unturned right edge, 160, the shape would move by only 40
    // and its box would end up at x = 165.
    QVERIFY2(nearRect(boxOf(doc, L"wide"), QRectF(190, 75, 10, 60)), qPrintable(text(boxOf(doc, L"wide"))));
}

void TestSvgAlign::edgeAlignLinesUpTheOutlineOfATurnedStar_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("top") << int(Top);
    QTest::newRow("left") << int(Left);
    QTest::newRow("right") << int(Right);
    QTest::newRow("bottom") << int(Bottom);
}

// A turned star's frame reaches past its points: the edge alignments line up
// what is drawn (its outline), not the frame.
void TestSvgAlign::edgeAlignLinesUpTheOutlineOfATurnedStar()
{
    QFETCH(int, operation);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // A five-pointed star about (300, 300), then a box far beyond it on
    // every side, so the box is each alignment's reference.
    QString d;
    // Ten corners, 36 degrees apart, take turns at radius 50 (even i) and 20 (odd i). Starting at
    // -90 degrees puts the first one straight up on the y-down canvas, at (300, 250); it gets the
    // M and the others an L.
    for (int i = 0; i < 10; ++i) {
        const double angle = M_PI * i / 5 - M_PI / 2;
        const double radius = i % 2 ? 20 : 50;
        d += QStringLiteral("%1%2 %3 ").arg(i ? "L" : "M").arg(300 + radius * std::cos(angle)).arg(300 + radius * std::sin(angle));
    }
    CSVGElement* star = doc.CreateElement(L"path");
    star->SetAttribute(L"id", L"star", false);
    star->SetAttribute(L"d", (d + QStringLiteral("Z")).toStdWString(), true);
    star->SetAttribute(L"fill", L"#ffcc00", true);
    star->SetAttribute(L"ctype", L"_ct_jc", true);
    root->AppendChild(star, true, true);
    doc.UpdateElementBound(star, true);
    doc.RefreshElement(star);
    const QRectF reach(100, 100, 400, 400);
    // The box is pushed out only along the axis under test and is centred on 300 along the other.
    // For Right it starts at 500 - 20 = 480, so its right edge is 500, while the star's points
    // reach no further than 350. The star is thus the one that has to move.
    addBox(doc, root, L"ref", operation == Left ? reach.left() : operation == Right ? reach.right() - 20 : 280,
           operation == Top ? reach.top() : operation == Bottom ? reach.bottom() - 20 : 280, 20, 20);
    select(doc, {"star"});
    // Turned while selected alone, so that the box stays square to the canvas. This is the first
    // of the two steps counted at the end.
    doc.Rotate(20, true);
    // Looks the element up and reads its path at each call, so the same lambda serves before and
    // after the align.
    const auto outline = [&doc](const wchar_t* id) { return shapeOf(byId(doc, id))->GetPainterPath().boundingRect(); };
    // The frame stands out past the points.
    QVERIFY(boxOf(doc, L"star").top() < outline(L"star").top() - 1);

    select(doc, {"star", "ref"});
    run(doc, operation);
    const QRectF drawn = outline(L"star");
    const QRectF ref = outline(L"ref");
    // The signed distance between the two edges the operation should bring together; it is 0 when
    // they meet.
    const double edge = operation == Top ? drawn.top() - ref.top()
                        : operation == Left ? drawn.left() - ref.left()
                        : operation == Right ? drawn.right() - ref.right()
                                             : drawn.bottom() - ref.bottom();
    // The allowance of 0.05 is far smaller than the gap of more than 1 checked above between frame
    // and outline, so lining up the frame at the top would not pass.
    QVERIFY2(near(edge, 0, 0.05), qPrintable(text(drawn) + QStringLiteral(" against ") + text(ref)));
    QCOMPARE(steps(doc), 2);
}

// The outer centres, 0 and 100, stay, and the one between them goes to the middle at 50. The
// selection names c100 second, so the places must come from the geometry and not from the order of
// selecting.
void TestSvgAlign::distributionSpacesCentresBetweenTheOuterOnes()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // Centres at x = 0, 10 and 100.
    addBox(doc, root, L"c0", -5, 10, 10, 10);
    addBox(doc, root, L"c100", 95, 30, 10, 10);
    addBox(doc, root, L"c10", 5, 50, 10, 10);
    select(doc, {"c0", "c100", "c10"});
    doc.VerticalAlign();
    QVERIFY2(near(boxOf(doc, L"c10").center().x(), 50), qPrintable(text(boxOf(doc, L"c10"))));
    QVERIFY(near(boxOf(doc, L"c0").center().x(), 0));
    QVERIFY(near(boxOf(doc, L"c100").center().x(), 100));
    // Distributing in x leaves y alone: 50 + 5 = 55.
    QVERIFY(near(boxOf(doc, L"c10").center().y(), 55));
    // The list keeps the order by right edge.
    QCOMPARE(selectedIds(doc), QStringList({"c0", "c10", "c100"}));
    QCOMPARE(steps(doc), 1);

    // The same in y.
    CSVGDocument down;
    addBox(down, down.GetSvgRoot(), L"y0", 10, -5, 10, 10);
    addBox(down, down.GetSvgRoot(), L"y10", 30, 5, 10, 10);
    addBox(down, down.GetSvgRoot(), L"y100", 50, 95, 10, 10);
    // Here the middle element is selected first, and again it is the one that moves: its centre
    // goes from y = 10 to 50, halfway between 0 and 100.
    select(down, {"y10", "y100", "y0"});
    down.HorizontalAlign();
    QVERIFY2(near(boxOf(down, L"y10").center().y(), 50), qPrintable(text(boxOf(down, L"y10"))));
}

// "span" has both the leftmost left edge and the rightmost right edge, so it is the outer element
// at both ends. The range to share out runs from its centre to its centre, 100 to 100, and both
// other elements land on x = 100 instead of being spread.
void TestSvgAlign::distributionWithOneElementSpanningAll()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"span", 0, 0, 200, 10);
    addBox(doc, root, L"m1", 20, 50, 10, 10);
    addBox(doc, root, L"m2", 150, 80, 10, 10);
    select(doc, {"m1", "span", "m2"});
    doc.VerticalAlign();
    QVERIFY(near(boxOf(doc, L"m1").center().x(), 100));
    QVERIFY(near(boxOf(doc, L"m2").center().x(), 100));
    QVERIFY(nearRect(boxOf(doc, L"span"), QRectF(0, 0, 200, 10)));
}

// The boxes run from 0 to 50 and take up 30 of it, which leaves 20 for two gaps of 10. The middle
// box therefore starts at 10 + 10 = 20, and the outer two stay.
void TestSvgAlign::equalGapsSpaceTheBoxes()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"x40", 40, 30, 10, 10);
    addBox(doc, root, L"x0", 0, 10, 10, 10);
    addBox(doc, root, L"x15", 15, 50, 10, 10);
    select(doc, {"x40", "x0", "x15"});
    doc.AlignHorSpace();
    QVERIFY2(nearRect(boxOf(doc, L"x15"), QRectF(20, 50, 10, 10)), qPrintable(text(boxOf(doc, L"x15"))));
    QVERIFY(nearRect(boxOf(doc, L"x0"), QRectF(0, 10, 10, 10)));
    QVERIFY(nearRect(boxOf(doc, L"x40"), QRectF(40, 30, 10, 10)));
    // Selected as x40, x0, x15, the list comes back from left to right.
    QCOMPARE(selectedIds(doc), QStringList({"x0", "x15", "x40"}));
    QCOMPARE(steps(doc), 1);

    CSVGDocument down;
    addBox(down, down.GetSvgRoot(), L"y0", 10, 0, 10, 10);
    addBox(down, down.GetSvgRoot(), L"y15", 10, 15, 10, 10);
    addBox(down, down.GetSvgRoot(), L"y40", 10, 40, 10, 10);
    select(down, {"y0", "y15", "y40"});
    down.AlignVerSpace();
    QVERIFY2(nearRect(boxOf(down, L"y15"), QRectF(10, 20, 10, 10)), qPrintable(text(boxOf(down, L"y15"))));
}

// The first selected element gives the size. "narrow" is doubled in x from 10 to 20 with its
// corner kept at (100, 100), and its height stays 10.
void TestSvgAlign::sameWidthScalesAboutTheTopLeft()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"ref", 0, 0, 20, 30);
    addBox(doc, root, L"narrow", 100, 100, 10, 10);
    select(doc, {"ref", "narrow"});
    doc.AlignSameWidth();
    QVERIFY2(nearRect(boxOf(doc, L"narrow"), QRectF(100, 100, 20, 10)), qPrintable(text(boxOf(doc, L"narrow"))));
    QVERIFY(nearRect(shapeOf(byId(doc, L"narrow"))->GetPainterPath().boundingRect(), QRectF(100, 100, 20, 10)));
    QVERIFY(nearRect(boxOf(doc, L"ref"), QRectF(0, 0, 20, 30)));
    // Works on the selection the first call left, so "ref" must still be first in it. The height
    // goes from 10 to 30 and the new width of 20 stays.
    doc.AlignSameHeight();
    QVERIFY(nearRect(boxOf(doc, L"narrow"), QRectF(100, 100, 20, 30)));
    QCOMPARE(steps(doc), 2);
}

// The path is a level line with no height, so no factor can scale it to a height of 30. It is
// passed over, and the box selected after it is still resized.
void TestSvgAlign::sameSizeSkipsAFlatShape()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"ref", 0, 0, 20, 30);
    CSVGElement* line = doc.CreateElement(L"path");
    line->SetAttribute(L"id", L"flat", false);
    line->SetAttribute(L"d", L"M100 100 L150 100", true);
    line->SetAttribute(L"stroke", L"#000000", true);
    root->AppendChild(line, true, true);
    doc.UpdateElementBound(line, true);
    addBox(doc, root, L"box", 200, 200, 10, 10);
    select(doc, {"ref", "flat", "box"});
    // Read from the document instead of written out as numbers, because the test asks only that
    // the shape is left as it was.
    const QRectF flat = boxOf(doc, L"flat");
    doc.AlignSameSize();
    QVERIFY(nearRect(boxOf(doc, L"flat"), flat));
    QVERIFY(nearRect(boxOf(doc, L"box"), QRectF(200, 200, 20, 30)));
    // A flat first element gives no size to take: nothing happens.
    select(doc, {"flat", "box"});
    doc.AlignSameHeight();
    // Still the one step from AlignSameSize: the refused AlignSameHeight adds none.
    QCOMPARE(steps(doc), 1);
}

// p lies in the root and s in g, so this also shows that an align works across parents. The first
// align takes its top of 50 from s, the second its left of 100 from p.
void TestSvgAlign::groupFollowsAnAlignedChild()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"p", "s"});
    doc.TopAlign();
    QVERIFY(nearRect(boxOf(doc, L"s"), QRectF(400, 50, 30, 30)));
    QVERIFY(nearRect(boxOf(doc, L"p"), QRectF(100, 50, 20, 10)));
    select(doc, {"p", "s"});
    doc.LeftAlign();
    // s moved to x = 100; its group now spans it and t.
    QVERIFY2(nearRect(boxOf(doc, L"g"), QRectF(100, 50, 360, 30)), qPrintable(text(boxOf(doc, L"g"))));
}

// The test class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be
// included after it, as the next line does.
FERROW_TEST_MAIN(TestSvgAlign)
#include "tst_svgalign.moc"
