/*
 * Checks how a tree of design elements becomes the record that the mat works with, and how the
 * queries and flattenings walk the same tree. The helpers leaf, group, merge and hidden build
 * small trees, which go straight into static functions of MakePageWindow, so no window is needed
 * and tests share nothing but three constant rectangles. Much turns on the merge type: 6 is opened
 * into its parts, 7 is taken as printed matter and in places kept whole, and the others count as
 * single shapes except where bare leaves are wanted. A slot with a _data twin runs once for each
 * row.
 */
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include <QtTest>

using namespace PageTest;


namespace {

// "ctype" of every top-level path, with "(v)" or "(h)" for visible or not,
// and the children of a wrapper in brackets.
QString describe(const ELEMENT_INFO& info)
{
    // Goes one level down and no further, and does not show whether a child is visible. An attach
    // merge holding a cut and a flatten merge reads "_ct_jc(v) _ct_pc(v)[_ct_pc,_ct_jc]". An empty
    // cut type leaves just "(v)".
    QStringList parts;
    for (const PATH_INFO& path : info.pathList) {
        QString part = path.cutType + (path.isVisible ? QStringLiteral("(v)") : QStringLiteral("(h)"));
        if (!path.childList.isEmpty()) {
            QStringList children;
            for (const PATH_INFO& child : path.childList)
                children << child.cutType;
            part += QStringLiteral("[") + children.join(QLatin1Char(',')) + QStringLiteral("]");
        }
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// The three rectangles do not touch and differ in size, so a union tells which of them went in: A
// with B is 80 x 30 from the origin, A with C is 40 x 50.
const QRectF kA(0, 0, 40, 20);
const QRectF kB(50, 0, 30, 30);
const QRectF kC(0, 40, 10, 10);

}

class TestMakePageRecords : public QObject
{
    Q_OBJECT
private slots:
    void pathsOfElements_data();
    void pathsOfElements();
    void wrapperPathIsTheUnionOfItsChildren();
    void penFollowsCutTypeAndFill_data();
    void penFollowsCutTypeAndFill();
    void printPenKeptForFormerPenDrawing();
    void imageGetsItsPictureAndABlackBrush();
    void transformAttributeIsParsed();
    void lineOutlinesGetATwentyUnitBox_data();
    void lineOutlinesGetATwentyUnitBox();
    void rotatedElementLiesAsTheDesignShowsIt();
    void recordFieldsFromTheElement();
    void cutTypesInFirstSeenOrder_data();
    void cutTypesInFirstSeenOrder();
    void printAndCutQueries_data();
    void printAndCutQueries();
    void flatteningsDescendAsTheirRulesSay_data();
    void flatteningsDescendAsTheirRulesSay();
    void deepNestingStaysBounded();
};

void TestMakePageRecords::pathsOfElements_data()
{
    QTest::addColumn<STRUCT_ELEMENT_DATA>("element");
    QTest::addColumn<QString>("paths");

    QTest::newRow("plain") << leaf(kA) << "_ct_jc(v)";
    // Being hidden is noted on the path. The element's own record stays visible, as
    // pathsOfElements() checks for each row.
    QTest::newRow("plain hidden keeps its path") << hidden(leaf(kA)) << "_ct_jc(h)";
    QTest::newRow("plain 'none' visibility") << hidden(leaf(kA), QStringLiteral("none")) << "_ct_jc(h)";
    QTest::newRow("plain guide line is kept") << leaf(kA, QStringLiteral("_ct_yd")) << "_ct_yd(v)";
    QTest::newRow("attach merge: its parts")
        << merge(6, {leaf(kA), leaf(kB, QStringLiteral("_ct_hb"))}) << "_ct_jc(v) _ct_hb(v)";
    // A part of a merge is dropped when it is hidden or a guide line, whereas a single element in
    // the rows above keeps its path in both cases.
    QTest::newRow("attach merge: hidden and guide parts left out")
        << merge(6, {hidden(leaf(kA)), leaf(kB, QStringLiteral("_ct_yd")), leaf(kC)}) << "_ct_jc(v)";
    // At the top a flatten merge gives a flat list of its visible leaves, with no wrapper around
    // them.
    QTest::newRow("flatten merge at the top: visible leaves")
        << merge(7, {leaf(kA, QStringLiteral("_ct_pc")), hidden(leaf(kB, QStringLiteral("_ct_pc"))),
                     leaf(kC, QStringLiteral("_ct_hb"))})
        << "_ct_pc(v) _ct_hb(v)";
    // Here the flatten merge becomes one path with the leaves as children, and the guide line
    // among them is left out. The wrapper reads _ct_pc though one child is a cut.
    QTest::newRow("flatten merge inside an attach merge: one wrapper")
        << merge(6, {leaf(kC),
                     merge(7, {leaf(kA, QStringLiteral("_ct_pc")), leaf(kB, QStringLiteral("_ct_yd")),
                               leaf(kB, QStringLiteral("_ct_jc"))})})
        << "_ct_jc(v) _ct_pc(v)[_ct_pc,_ct_jc]";
    QTest::newRow("group inside an attach merge is opened")
        << merge(6, {group({leaf(kA), leaf(kB)})}) << "_ct_jc(v) _ct_jc(v)";
    // One path for the whole merge, not one for each part. The merge has no cut type of its own,
    // so nothing stands before "(v)".
    QTest::newRow("other merge types are plain shapes") << merge(3, {leaf(kA), leaf(kB)}) << "(v)";
}

void TestMakePageRecords::pathsOfElements()
{
    QFETCH(STRUCT_ELEMENT_DATA, element);
    QFETCH(QString, paths);
    const ELEMENT_INFO info = MakePageWindow::toElementInfo(element, 3);
    QCOMPARE(describe(info), paths);
    QVERIFY(info.isVisible);
    QCOMPARE(info.index, 3);
}

// The hidden C lies between the two visible leaves in the list. If it were counted, the union
// would reach down to y = 50 instead of 30.
void TestMakePageRecords::wrapperPathIsTheUnionOfItsChildren()
{
    const STRUCT_ELEMENT_DATA element =
        merge(6, {merge(7, {leaf(kA, QStringLiteral("_ct_pc")), hidden(leaf(kC)), leaf(kB, QStringLiteral("_ct_pc"))})});
    const ELEMENT_INFO info = MakePageWindow::toElementInfo(element, 0);
    QCOMPARE(info.pathList.size(), 1);
    const PATH_INFO wrapper = info.pathList.first();
    // The wrapper has a default pen; the pens of the print are kept on its children.
    QCOMPARE(wrapper.pen, QPen());
    QCOMPARE(wrapper.path.boundingRect(), kA.united(kB));
    QCOMPARE(info.path.boundingRect(), kA.united(kB));
    QCOMPARE(wrapper.elementData.mergeType, 7);
}

void TestMakePageRecords::penFollowsCutTypeAndFill_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<qreal>("width");

    const QColor red(Qt::red);
    QTest::newRow("cut on black: white") << "_ct_jc" << QColor(Qt::black) << QColor(Qt::white) << 1.0;
    // The limit is a share of the full range: 38 / 255 = 0.149 is still near black, and 39 / 255 =
    // 0.153 in the next row is not.
    QTest::newRow("cut within 0.15 of black: white") << "_ct_jc" << QColor(38, 38, 38) << QColor(Qt::white) << 1.0;
    QTest::newRow("cut just past 0.15: black") << "_ct_jc" << QColor(39, 39, 39) << QColor(Qt::black) << 1.0;
    // An alpha of 200 is enough for the fill not to count as black, so the line stays black.
    QTest::newRow("cut on translucent black: black") << "_ct_jc" << QColor(0, 0, 0, 200) << QColor(Qt::black) << 1.0;
    QTest::newRow("cut on red: black") << "_ct_jc" << red << QColor(Qt::black) << 1.0;
    QTest::newRow("ripple on black: white") << "_ct_bw" << QColor(Qt::black) << QColor(Qt::white) << 1.0;
    // Red is the colour of the element's own pen, set in the test below. A row that expects red
    // means that the pen's colour was kept.
    QTest::newRow("pen keeps its colour") << "_ct_hb" << QColor(Qt::black) << red << 1.0;
    QTest::newRow("foil keeps its colour") << "_ct_vav" << QColor(Qt::black) << red << 1.0;
    // From here to the unknown type the fill is black and the line is black too: the switch to
    // white belongs to _ct_jc and _ct_bw alone.
    QTest::newRow("perforation black") << "_ct_ck" << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    QTest::newRow("embossing black") << "_ct_yw" << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    QTest::newRow("scoring black") << "_ct_kh" << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    QTest::newRow("deboss black") << "_ct_ax" << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    QTest::newRow("unknown black") << "_ct_zz" << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    QTest::newRow("guide blue") << "_ct_yd" << QColor(Qt::black) << QColor(QStringLiteral("#0078D6")) << 1.0;
    QTest::newRow("print then cut: no width") << "_ct_pc" << QColor(Qt::black) << red << 0.0;
}

void TestMakePageRecords::penFollowsCutTypeAndFill()
{
    QFETCH(QString, ctype);
    QFETCH(QColor, fill);
    QFETCH(QColor, pen);
    QFETCH(qreal, width);
    STRUCT_ELEMENT_DATA element = leaf(kA, ctype, fill);
    // Colour, width and style all differ from a default pen, so each shows by itself whether it
    // was kept or replaced.
    element.pen = QPen(QBrush(Qt::red), 3, Qt::DashLine);
    const PATH_INFO path = MakePageWindow::toElementInfo(element, 0).pathList.value(0);
    QCOMPARE(path.pen.color(), pen);
    // A guide line gets a new pen, solid and 1 wide. Print-then-cut loses its width. The other
    // types keep the 3 of the element's pen and change at most the colour.
    if (ctype == QLatin1String("_ct_yd")) {
        QCOMPARE(path.pen.style(), Qt::SolidLine);
        QCOMPARE(path.pen.widthF(), 1.0);
    } else if (ctype == QLatin1String("_ct_pc")) {
        QCOMPARE(path.pen.widthF(), width);
    } else {
        QCOMPARE(path.pen.widthF(), 3.0);
    }
    QCOMPARE(path.brush.color(), fill);
}

void TestMakePageRecords::printPenKeptForFormerPenDrawing()
{
    STRUCT_ELEMENT_DATA pen = leaf(kA, QStringLiteral("_ct_pc"));
    // The pre-ctype attribute holds the earlier cut type. Only a former pen drawing keeps its
    // width of 2 in print; a former cut drops to 0, as the second leaf shows.
    pen.attributes.insert(QStringLiteral("pre-ctype"), QStringLiteral("_ct_hb"));
    pen.pen = QPen(Qt::blue, 2);
    STRUCT_ELEMENT_DATA cut = leaf(kB, QStringLiteral("_ct_pc"));
    cut.attributes.insert(QStringLiteral("pre-ctype"), QStringLiteral("_ct_jc"));
    cut.pen = QPen(Qt::blue, 2);

    const ELEMENT_INFO top = MakePageWindow::toElementInfo(merge(7, {pen, cut}), 0);
    QCOMPARE(top.pathList.size(), 2);
    QCOMPARE(top.pathList.at(0).pen.widthF(), 2.0);
    QCOMPARE(top.pathList.at(0).preCutType, QStringLiteral("_ct_hb"));
    QCOMPARE(top.pathList.at(1).pen.widthF(), 0.0);

    // inside an attach merge the rule does not hold
    const ELEMENT_INFO nested = MakePageWindow::toElementInfo(merge(6, {merge(7, {pen})}), 0);
    QCOMPARE(nested.pathList.value(0).childList.value(0).pen.widthF(), 0.0);
    // The earlier type is still recorded on the child, although it no longer saves the pen's width
    // there.
    QCOMPARE(nested.pathList.value(0).childList.value(0).preCutType, QStringLiteral("_ct_hb"));
}

void TestMakePageRecords::imageGetsItsPictureAndABlackBrush()
{
    STRUCT_ELEMENT_DATA image = leaf(kA, QStringLiteral("_ct_pc"), Qt::green);
    image.type = 64;
    // Deliberately not the 40 x 20 of the outline, so the size check shows that the picture was
    // carried over unscaled. A new QImage has undefined pixels until it is filled.
    image.sourceImage = QImage(4, 4, QImage::Format_ARGB32);
    image.sourceImage.fill(Qt::yellow);
    const PATH_INFO plain = MakePageWindow::toElementInfo(image, 0).pathList.value(0);
    QCOMPARE(plain.image.size(), QSize(4, 4));
    // The green fill is replaced by black for an image that stands alone.
    QCOMPARE(plain.brush.color(), QColor(Qt::black));

    // a part of an attach merge keeps its brush
    const PATH_INFO part = MakePageWindow::toElementInfo(merge(6, {image}), 0).pathList.value(0);
    QCOMPARE(part.image.size(), QSize(4, 4));
    QCOMPARE(part.brush.color(), QColor(Qt::green));
}

void TestMakePageRecords::transformAttributeIsParsed()
{
    STRUCT_ELEMENT_DATA element = leaf(kA);
    element.attributes.insert(QStringLiteral("transform"), QStringLiteral("translate(10,5) scale(2)"));
    const PATH_INFO path = MakePageWindow::toElementInfo(element, 0).pathList.value(0);
    // The scale applies first and the shift after it, as in SVG: (1, 1) becomes (2, 2) and then
    // (12, 7). The other order would give (22, 12).
    QCOMPARE(path.transform.map(QPointF(1, 1)), QPointF(12, 7));
    // Without the attribute the transform is the identity.
    QCOMPARE(MakePageWindow::toElementInfo(leaf(kA), 0).pathList.value(0).transform, QTransform());
}

void TestMakePageRecords::lineOutlinesGetATwentyUnitBox_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QRectF>("box");
    // The box of a level line has no height, so 10 units are added above and below: y = 50 becomes
    // 40 to 60. The length is left as it is.
    QTest::newRow("horizontal") << QLineF(0, 50, 100, 50) << QRectF(0, 40, 100, 20);
    QTest::newRow("vertical") << QLineF(30, 0, 30, 80) << QRectF(20, 0, 20, 80);
    // Both sides are under one unit but not zero, and the box must stay 0.5 x 0.5. Being small is
    // not enough to be widened.
    QTest::newRow("short diagonal keeps its box") << QLineF(5, 5, 5.5, 5.5) << QRectF(5, 5, 0.5, 0.5);
}

void TestMakePageRecords::lineOutlinesGetATwentyUnitBox()
{
    QFETCH(QLineF, line);
    QFETCH(QRectF, box);
    STRUCT_ELEMENT_DATA element = leaf(kA);
    element.path = QPainterPath(line.p1());
    element.path.lineTo(line.p2());
    const ELEMENT_INFO info = MakePageWindow::toElementInfo(element, 0);
    // The corners are stored as separate points, so two opposite ones are compared as a box and
    // the other two and the centre are checked against it.
    QCOMPARE(QRectF(info.topLeft, info.bottomRight), box);
    QCOMPARE(info.topRight, QPointF(box.right(), box.top()));
    QCOMPARE(info.bottomLeft, QPointF(box.left(), box.bottom()));
    QCOMPARE(info.center, box.center());
}

void TestMakePageRecords::rotatedElementLiesAsTheDesignShowsIt()
{
    // the design's outlines carry the element's rotation already; the angle
    // only names it, so the mat takes them as they are
    STRUCT_ELEMENT_DATA element = merge(6, {leaf(kC), merge(7, {leaf(kA, QStringLiteral("_ct_pc"))})});
    // The angle and centre would show if they were applied: turning the 40 x 20 outline by 30
    // degrees makes its box 40 * 0.866 + 20 * 0.5 = 44.6 wide.
    element.rotateAngle = 30;
    element.rotateCenter = QPointF(20, 20);
    const ELEMENT_INFO info = MakePageWindow::toElementInfo(element, 0);
    QCOMPARE(info.pathList.at(0).path.boundingRect(), kC);
    QCOMPARE(info.pathList.at(0).transform, QTransform());
    QCOMPARE(info.pathList.at(1).path.boundingRect(), kA);
    // The child inside the wrapper is checked as well, since a rotation could be applied at any of
    // the three levels: part, wrapper or child.
    QCOMPARE(info.pathList.at(1).childList.at(0).path.boundingRect(), kA);
    // The record's angle is zero and not 30, or the outline would count as still to be turned.
    QCOMPARE(info.angle, 0.0f);
    QCOMPARE(info.path.boundingRect(), kC.united(kA));
}

void TestMakePageRecords::recordFieldsFromTheElement()
{
    STRUCT_ELEMENT_DATA element = leaf(kB, QStringLiteral("_ct_jc"), Qt::red, QStringLiteral("shape-7"));
    const ELEMENT_INFO info = MakePageWindow::toElementInfo(element, 5);
    QCOMPARE(info.id, QStringLiteral("shape-7"));
    QCOMPARE(info.index, 5);
    QVERIFY(!info.isSelected);
    QVERIFY(info.isVisible);
    QVERIFY(info.isPrimary);
    QCOMPARE(info.topLeft, kB.topLeft());
    QCOMPARE(info.bottomRight, kB.bottomRight());
    // The element's attributes must be found both on the record and on its path, so code that
    // holds just one of them can still tell which shape it came from.
    QCOMPARE(info.elementData.attributes.value(QStringLiteral("id")), QStringLiteral("shape-7"));
    QCOMPARE(info.pathList.value(0).elementData.attributes.value(QStringLiteral("id")), QStringLiteral("shape-7"));
    // The conversion knows nothing of the mat, so the plate data is left empty.
    QVERIFY(info.plateData.plateType.isEmpty());
}

void TestMakePageRecords::cutTypesInFirstSeenOrder_data()
{
    QTest::addColumn<QList<STRUCT_ELEMENT_DATA> >("elements");
    QTest::addColumn<QStringList>("types");

    // A missing cut type is listed as an empty text and not skipped, so one element still gives
    // one entry.
    QTest::newRow("no ctype: one empty text") << QList<STRUCT_ELEMENT_DATA>{leaf(kA, QString())} << QStringList{""};
    QTest::newRow("empty list") << QList<STRUCT_ELEMENT_DATA>{} << QStringList{};
    QTest::newRow("repeats once, first-seen order")
        << QList<STRUCT_ELEMENT_DATA>{leaf(kA, "_ct_hb"), leaf(kB, "_ct_jc"), leaf(kC, "_ct_hb")}
        << QStringList{"_ct_hb", "_ct_jc"};
    // The group and the merges of type 6 and 7 add no type of their own. The walk goes depth
    // first: the group's leaf, then the merge inside it, then the next element.
    QTest::newRow("containers give their children's")
        << QList<STRUCT_ELEMENT_DATA>{group({leaf(kA, "_ct_yw"), merge(6, {leaf(kB, "_ct_pc")})}),
                                      merge(7, {leaf(kC, "_ct_hb")})}
        << QStringList{"_ct_yw", "_ct_pc", "_ct_hb"};
    // The merge and its leaf have different cut types, so the result tells which was read: the
    // merge's own _ct_jc counts and the leaf's _ct_hb does not appear.
    STRUCT_ELEMENT_DATA weld = merge(1, {leaf(kA, "_ct_hb")});
    weld.attributes.insert(QStringLiteral("ctype"), QStringLiteral("_ct_jc"));
    QTest::newRow("other merges give their own") << QList<STRUCT_ELEMENT_DATA>{weld} << QStringList{"_ct_jc"};
}

void TestMakePageRecords::cutTypesInFirstSeenOrder()
{
    QFETCH(QList<STRUCT_ELEMENT_DATA>, elements);
    QFETCH(QStringList, types);
    QCOMPARE(MakePageWindow::getCutTypes(elements), types);
    // The expected answer is worked out from the list of types, so it needs no column. It is true
    // for the row with containers alone.
    QCOMPARE(MakePageWindow::hasPrintCutElement(elements), types.contains(QStringLiteral("_ct_pc")));
}

void TestMakePageRecords::printAndCutQueries_data()
{
    QTest::addColumn<STRUCT_ELEMENT_DATA>("element");
    QTest::addColumn<bool>("printCut");
    QTest::addColumn<bool>("cutOrRipple");

    QTest::newRow("cut") << leaf(kA, "_ct_jc") << false << true;
    QTest::newRow("ripple") << leaf(kA, "_ct_bw") << false << true;
    QTest::newRow("print then cut") << leaf(kA, "_ct_pc") << true << false;
    QTest::newRow("pen") << leaf(kA, "_ct_hb") << false << false;
    // The type of the merge settles both answers: its cut leaf does not make it a cut.
    QTest::newRow("flatten merge, whatever inside") << merge(7, {leaf(kA, "_ct_jc")}) << true << false;
    // One matching part is enough, and the pen beside it does not matter.
    QTest::newRow("attach merge with a cut") << merge(6, {leaf(kA, "_ct_hb"), leaf(kB, "_ct_jc")}) << false << true;
    // The flatten merge counts as print here too, though it holds nothing but a pen.
    QTest::newRow("attach merge with a flatten merge") << merge(6, {merge(7, {leaf(kA, "_ct_hb")})}) << true << false;
    QTest::newRow("nested attach merges") << merge(6, {merge(6, {leaf(kA, "_ct_pc")})}) << true << false;
    // Neither query looks into a group, so a cut inside one goes unseen. A caller with groups has
    // to open them first.
    QTest::newRow("group is not opened") << group({leaf(kA, "_ct_jc")}) << false << false;
}

void TestMakePageRecords::printAndCutQueries()
{
    QFETCH(STRUCT_ELEMENT_DATA, element);
    QFETCH(bool, printCut);
    QFETCH(bool, cutOrRipple);
    QCOMPARE(MakePageWindow::isPrintCutElement(element), printCut);
    QCOMPARE(MakePageWindow::isCutOrRippleElement(element), cutOrRipple);
}

void TestMakePageRecords::flatteningsDescendAsTheirRulesSay_data()
{
    QTest::addColumn<STRUCT_ELEMENT_DATA>("element");
    QTest::addColumn<int>("merged");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("combined");

    // The three columns stand for three depths. "merged" opens groups and merges of type 6 and 7,
    // "leaves" opens the other merges as well, and "combined" opens groups and attach merges but
    // keeps a flatten merge in one piece.
    const STRUCT_ELEMENT_DATA flat = merge(7, {leaf(kA), leaf(kB)});
    QTest::newRow("leaf is itself") << leaf(kA) << 1 << 1 << 1;
    QTest::newRow("group of leaves") << group({leaf(kA), leaf(kB), leaf(kC)}) << 3 << 3 << 3;
    // C, A and B make 3 in the first two columns; C and the flatten merge as a whole make 2 in the
    // last.
    QTest::newRow("flatten merge in an attach merge")
        << merge(6, {leaf(kC), flat}) << 3 << 3 << 2;
    // Only the second column sees the two leaves, since the other two take a merge of type 1 as a
    // finished shape.
    QTest::newRow("weld merge") << merge(1, {leaf(kA), leaf(kB)}) << 1 << 2 << 1;
    QTest::newRow("weld inside a group") << group({merge(1, {leaf(kA), leaf(kB)})}) << 1 << 2 << 1;
}

void TestMakePageRecords::flatteningsDescendAsTheirRulesSay()
{
    QFETCH(STRUCT_ELEMENT_DATA, element);
    QFETCH(int, merged);
    QFETCH(int, leaves);
    QFETCH(int, combined);
    QCOMPARE(MakePageWindow::collectMergedLeaves(element).size(), merged);
    QCOMPARE(MakePageWindow::collectLeafElements(element).size(), leaves);
    QCOMPARE(MakePageWindow::collectCombinedParts(element).size(), combined);
}

void TestMakePageRecords::deepNestingStaysBounded()
{
    // a design nested far deeper than any real one
    STRUCT_ELEMENT_DATA element = leaf(kA, "_ct_pc");
    // Wraps the element so far in one more merge each time, with 7 innermost and the types taking
    // turns. Walks that open both types thus have thousands of levels to face.
    for (int i = 0; i < 5000; ++i)
        element = merge(i % 2 ? 6 : 7, {element});
    // An answer is still required at this depth: a walk that stops early may not come back with
    // nothing.
    QVERIFY(!MakePageWindow::collectMergedLeaves(element).isEmpty());
    QVERIFY(!MakePageWindow::collectLeafElements(element).isEmpty());
    QVERIFY(!MakePageWindow::getCutTypes({element}).isEmpty());
    // The results are not looked at. What counts is that the calls return and do not exhaust the
    // stack.
    MakePageWindow::isPrintCutElement(element);
    MakePageWindow::isCutOrRippleElement(element);
    MakePageWindow::toElementInfo(element, 0);

    STRUCT_ELEMENT_DATA nan = leaf(kA);
    // NaN is not equal to zero, so a test for "no rotation" would not catch it, and using it in a
    // transform would spoil every coordinate. The outline must come out unchanged.
    nan.rotateAngle = std::numeric_limits<float>::quiet_NaN();
    QCOMPARE(MakePageWindow::toElementInfo(nan, 0).path.boundingRect(), kA);
}

// The test class is declared in this .cpp file, so the moc output is included below it.
FERROW_TEST_MAIN(TestMakePageRecords)
#include "tst_makepagerecords.moc"
