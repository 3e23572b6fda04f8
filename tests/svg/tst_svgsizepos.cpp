// Typed size and position and the automatic fit through the document's
// operations: the geometry they leave, refused numbers, one undo step
// each, and undo giving back the written design exactly.

#include "testmain.h"

#include "arrangefixtures.h"
#include "svgelementtext.h"
#include <QSignalSpy>
#include <limits>

using namespace arrangefixtures;

namespace {

// A NaN compares false with everything, so a range check written as "below the minimum or above
// the maximum" would let it pass. The refusal rows feed it, and an infinity of either sign, to
// each operation.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

//   a (100,100 20x10)   b (200,150 40x30)   g { c (400,400 2x8) }
void buildDesign(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    // a and b stand directly under the root and c inside g, so one design serves the top-level and
    // the nested cases. The boxes are worked out once the tree is complete.
    addBox(doc, root, L"a", 100, 100, 20, 10);
    addBox(doc, root, L"b", 200, 150, 40, 30);
    CSVGElement* g = addGroup(doc, root, L"g");
    addBox(doc, g, L"c", 400, 400, 2, 8);
    boxAll(doc);
}

} // namespace

class TestSvgSizePos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeScalesAboutTheSelectionsTopLeft();
    void sizeOfOneStillMakesAStepAndAnnounces();
    void positionMovesTheSelection();
    void textUnderEditMovesAtOnceAndKeepsItsSize();
    void operationThenUndoGivesBackTheWrittenDesign_data();
    void operationThenUndoGivesBackTheWrittenDesign();
    void typedNumbersOutOfRangeAreRefused_data();
    void typedNumbersOutOfRangeAreRefused();
    void autoSizeShrinksToFit_data();
    void autoSizeShrinksToFit();
    void autoSizeGrowsANestedElementsGroup_data();
    void autoSizeGrowsANestedElementsGroup();
    void autoSizeOfAnUnknownIdDoesNothing();
};

void TestSvgSizePos::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, which needs their types registered under the
    // names used in the signal. One test reads a QList<ELEMENT_DATA> back out of the third
    // argument.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgSizePos::sizeScalesAboutTheSelectionsTopLeft()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"a", "b"});
    // The selection spans (100, 100) to (240, 180).
    doc.UpdateSize(2, 1);
    // The fixed point is (100, 100) and the factors are 2 and 1. So a keeps its corner and becomes
    // 20 * 2 = 40 wide, while b starts at 100 + (200 - 100) * 2 = 300 and becomes 80 wide. Heights
    // and tops stay.
    QVERIFY2(nearRect(boxOf(doc, L"a"), QRectF(100, 100, 40, 10)), qPrintable(text(boxOf(doc, L"a"))));
    QVERIFY2(nearRect(boxOf(doc, L"b"), QRectF(300, 150, 80, 30)), qPrintable(text(boxOf(doc, L"b"))));
    QVERIFY(nearRect(shapeOf(byId(doc, L"b"))->GetPainterPath().boundingRect(), QRectF(300, 150, 80, 30)));
    QCOMPARE(steps(doc), 1);
}

void TestSvgSizePos::sizeOfOneStillMakesAStepAndAnnounces()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"a"});
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    // Factors of 1 leave the geometry alone yet still run the whole operation: one undo step, one
    // signal, and an empty element list as its third argument.
    doc.UpdateSize(1, 1);
    QCOMPARE(steps(doc), 1);
    QCOMPARE(announced.count(), 1);
    QVERIFY(announced.first().at(2).value<QList<ELEMENT_DATA>>().isEmpty());
    QVERIFY(nearRect(boxOf(doc, L"a"), QRectF(100, 100, 20, 10)));
}

void TestSvgSizePos::positionMovesTheSelection()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"a", "c"});
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    // The offset is added to the left edges: 100 + 28.35 = 128.35 for a and 428.35 for c. Unlike a
    // size change, a move makes its undo step without sending sig_svgRootElement.
    doc.UpdatePos(28.35f, 0);
    QVERIFY2(nearRect(boxOf(doc, L"a"), QRectF(128.35, 100, 20, 10)), qPrintable(text(boxOf(doc, L"a"))));
    QVERIFY(nearRect(boxOf(doc, L"c"), QRectF(428.35, 400, 2, 8)));
    // The group around c follows it.
    QVERIFY(nearRect(boxOf(doc, L"g"), QRectF(428.35, 400, 2, 8)));
    QCOMPARE(steps(doc), 1);
    QCOMPARE(announced.count(), 0);
}

void TestSvgSizePos::textUnderEditMovesAtOnceAndKeepsItsSize()
{
    CSVGDocument doc;
    CSVGElementText* edited = addText(doc, L"t", L"ab", 100, 300);
    doc.ClearSelection();
    // The text has to be selected before EnterTextEdit. The check after it makes sure editing
    // really began, since otherwise the rest would test the ordinary move.
    doc.AddToSelection(edited, Qt::green, true);
    doc.EnterTextEdit();
    QVERIFY(edited->IsEditing());
    const QRectF box = edited->GetBoundRect();
    const QTransform placed = edited->GetTotalTransform();
    QVERIFY(box.width() > 0);

    // Moved at once, without an undo step.
    doc.UpdatePos(30, 10);
    QVERIFY2(nearRect(edited->GetBoundRect(), box.translated(30, 10)), qPrintable(text(edited->GetBoundRect())));
    // The place of the text is kept in several forms, and all must agree after the move: the bound
    // rectangle, the rect-x and rect-y attributes, and e and f of the transform.
    QVERIFY(near(edited->GetAttributeNumber(L"rect-x"), box.x() + 30));
    QVERIFY(near(edited->GetAttributeNumber(L"rect-y"), box.y() + 10));
    CSVGMatrix matrix;
    matrix.Parse(edited->GetAttribute(L"transform"));
    QVERIFY(near(matrix.e, placed.dx() + 30) && near(matrix.f, placed.dy() + 10));
    QCOMPARE(steps(doc), 0);

    // The size stays; the caret goes; the step is still made.
    doc.SetCaretIndex(1);
    doc.UpdateSize(2, 2);
    QVERIFY(nearRect(edited->GetBoundRect(), box.translated(30, 10)));
    QCOMPARE(doc.GetCaretIndex(), -1);
    QCOMPARE(steps(doc), 1);
}

void TestSvgSizePos::operationThenUndoGivesBackTheWrittenDesign_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("size") << "size";
    QTest::newRow("position") << "position";
    QTest::newRow("fit of a top-level element") << "fit top";
    QTest::newRow("fit and growth of a nested element") << "fit nested";
}

void TestSvgSizePos::operationThenUndoGivesBackTheWrittenDesign()
{
    QFETCH(QString, operation);
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"b", "c"});
    const QString before = written(doc);
    // "fit top" halves b, since 40 wide has to go into 20. "fit nested" fits its limits at once,
    // so what changes the design there is the growth of c's group.
    if (operation == "size")
        doc.UpdateSize(1.5f, 0.5f);
    else if (operation == "position")
        doc.UpdatePos(0, -40);
    else if (operation == "fit top")
        doc.AutoSize(L"b", QRectF(200, 150, 40, 30), CUTSIZE{20, 100});
    else
        doc.AutoSize(L"c", QRectF(400, 400, 2, 8), CUTSIZE{1000, 1000});
    QCOMPARE(steps(doc), 1);
    const QString after = written(doc);
    // Without this check an operation that did nothing would pass the round trip below.
    QVERIFY(after != before);
    COMPARE_UNDO_ROUND_TRIPS(doc, before, after);
}

void TestSvgSizePos::typedNumbersOutOfRangeAreRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::newRow("size NaN") << "size" << kNaN << 1.0f;
    QTest::newRow("size infinite") << "size" << 1.0f << kInf;
    QTest::newRow("size zero") << "size" << 0.0f << 1.0f;
    QTest::newRow("size negative") << "size" << -2.0f << -2.0f;
    QTest::newRow("size a million times") << "size" << 1.0e6f << 1.0f;
    // A finite, positive factor can still be too large for the design: b's left edge would land at
    // 100 + 100 * 9000 = 900100.
    QTest::newRow("size beyond the coordinate limit") << "size" << 9000.0f << 9000.0f;
    QTest::newRow("position NaN") << "position" << 0.0f << kNaN;
    QTest::newRow("position minus infinity") << "position" << -kInf << 0.0f;
    QTest::newRow("position far away") << "position" << 3.0e7f << 0.0f;
    QTest::newRow("fit NaN rectangle") << "fit" << kNaN << 100.0f;
    QTest::newRow("fit infinite limit") << "fit" << 100.0f << kInf;
    QTest::newRow("fit zero limit") << "fit" << 100.0f << 0.0f;
    QTest::newRow("fit negative limit") << "fit" << 100.0f << -5.0f;
}

void TestSvgSizePos::typedNumbersOutOfRangeAreRefused()
{
    QFETCH(QString, operation);
    QFETCH(float, x);
    QFETCH(float, y);
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"a", "b"});
    const QString before = written(doc);
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    if (operation == "size") {
        doc.UpdateSize(x, y);
    } else if (operation == "position") {
        doc.UpdatePos(x, y);
    } else {
        // In the fit rows x is the measured width and y a limit. The limit is tried as the height
        // and then as the width, so both members of CUTSIZE are covered. Neither call may leave a
        // step, a signal or a changed design.
        doc.AutoSize(L"a", QRectF(100, 100, x, 10), CUTSIZE{100, y});
        doc.AutoSize(L"a", QRectF(100, 100, x, 10), CUTSIZE{y, 100});
    }
    QCOMPARE(steps(doc), 0);
    COMPARE_WRITTEN(written(doc), before);
    QCOMPARE(announced.count(), 0);
}

void TestSvgSizePos::autoSizeShrinksToFit_data()
{
    QTest::addColumn<QRectF>("measured");
    QTest::addColumn<double>("maxWidth");
    QTest::addColumn<double>("maxHeight");
    QTest::addColumn<double>("factor");
    // The height pass takes 100 x 300 to 66.7 x 200, by 2/3. That is still wider than 50, so the
    // width pass multiplies by 0.75, and 2/3 * 0.75 = 0.5. The next row is the same with the sides
    // swapped.
    QTest::newRow("taller: the width decides after the height pass")
        << QRectF(0, 0, 100, 300) << 50.0 << 200.0 << 0.5;
    QTest::newRow("wider: the height decides after the width pass")
        << QRectF(0, 0, 300, 100) << 200.0 << 50.0 << 0.5;
    QTest::newRow("too wide only") << QRectF(0, 0, 400, 100) << 200.0 << 500.0 << 0.5;
    QTest::newRow("too high only") << QRectF(0, 0, 100, 400) << 500.0 << 100.0 << 0.25;
    // 100 / 100.004 is just under 1. It has to come out as exactly no scaling, or such an element
    // would shrink a little at each fit.
    QTest::newRow("a hair too wide is rounded away") << QRectF(0, 0, 100.004, 50) << 100.0 << 100.0 << 1.0;
    QTest::newRow("fits") << QRectF(0, 0, 100, 300) << 100.0 << 300.0 << 1.0;
}

void TestSvgSizePos::autoSizeShrinksToFit()
{
    QFETCH(QRectF, measured);
    QFETCH(double, maxWidth);
    QFETCH(double, maxHeight);
    QFETCH(double, factor);
    CSVGDocument doc;
    addBox(doc, doc.GetSvgRoot(), L"e", 100, 100, measured.width(), measured.height());
    // A tiny top-level element is not grown.
    addBox(doc, doc.GetSvgRoot(), L"tiny", 500, 500, 1, 2);
    // The expected size is taken from the box the element really has, not from the measured one.
    // The top left corner stays at (100, 100), and a step and a signal are made even when the
    // factor is 1.
    const QRectF before = boxOf(doc, L"e");
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    doc.AutoSize(L"e", measured.translated(100, 100), CUTSIZE{maxWidth, maxHeight});
    const QRectF expected(100, 100, before.width() * factor, before.height() * factor);
    QVERIFY2(nearRect(boxOf(doc, L"e"), expected), qPrintable(text(boxOf(doc, L"e"))));
    QCOMPARE(steps(doc), 1);
    QCOMPARE(announced.count(), 1);

    // 1 x 2 lies inside the limits of each row, so no shrinking applies, and without a group
    // around it the element is not enlarged either.
    doc.AutoSize(L"tiny", QRectF(500, 500, 1, 2), CUTSIZE{maxWidth, maxHeight});
    QVERIFY(nearRect(boxOf(doc, L"tiny"), QRectF(500, 500, 1, 2)));
}

void TestSvgSizePos::autoSizeGrowsANestedElementsGroup_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("grown");
    // The shorter side is brought up to 4.2525 and the longer one follows in proportion: 4.2525 /
    // 2 = 2.12625, and 8 * 2.12625 = 17.01. With 5 x 30 the shorter side is already larger, so
    // nothing grows.
    QTest::newRow("2 x 8") << QSizeF(2, 8) << QSizeF(4.2525, 17.01);
    QTest::newRow("8 x 2") << QSizeF(8, 2) << QSizeF(17.01, 4.2525);
    QTest::newRow("3 x 3") << QSizeF(3, 3) << QSizeF(4.2525, 4.2525);
    QTest::newRow("large enough") << QSizeF(5, 30) << QSizeF(5, 30);
    // A flat element has no proportion to grow by.
    QTest::newRow("flat") << QSizeF(3, 0) << QSizeF(3, 0);
}

void TestSvgSizePos::autoSizeGrowsANestedElementsGroup()
{
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, grown);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* g = addGroup(doc, root, L"g");
    addBox(doc, g, L"c", 400, 400, size.width(), size.height());
    boxAll(doc);
    const QString before = written(doc);
    // Limits of 1000 x 1000 keep the shrinking out of play. The result is read from the group g,
    // and the undo step is made even in the rows where the size stays.
    doc.AutoSize(L"c", QRectF(QPointF(400, 400), size), CUTSIZE{1000, 1000});
    const QRectF box = boxOf(doc, L"g");
    QVERIFY2(nearRect(box, QRectF(QPointF(400, 400), grown), 0.001), qPrintable(text(box)));
    QCOMPARE(steps(doc), 1);
    doc.GetUndoManager()->undo();
    COMPARE_WRITTEN(written(doc), before);
}

void TestSvgSizePos::autoSizeOfAnUnknownIdDoesNothing()
{
    CSVGDocument doc;
    buildDesign(doc);
    const QString before = written(doc);
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    // Three ids are turned down: one without an element, the empty one, and the root's own, which
    // does name an element but is no target for a fit.
    doc.AutoSize(L"nowhere", QRectF(0, 0, 10, 10), CUTSIZE{5, 5});
    doc.AutoSize(std::wstring(), QRectF(0, 0, 10, 10), CUTSIZE{5, 5});
    doc.AutoSize(doc.GetSvgRoot()->GetId(), QRectF(0, 0, 10, 10), CUTSIZE{5, 5});
    QCOMPARE(steps(doc), 0);
    QCOMPARE(announced.count(), 0);
    COMPARE_WRITTEN(written(doc), before);
}

FERROW_TEST_MAIN(TestSvgSizePos)
#include "tst_svgsizepos.moc"
