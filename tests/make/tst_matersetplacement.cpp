// The mat card's work area, the placement of its elements and the marking of
// overlapping elements.

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "testmain.h"

using namespace matercardtest;

namespace {

// Both insets are in centimetres and packed as left, top, right and bottom. Work sizes are matched
// by name to the mat's pad on T8; the default is an empty list.
STRUCT_PAPER_DATA paper(double width, double height, const QRectF& mark, const QRectF& work,
                        const QList<ADAPTER_SIZES_DATA>& workSizes = {})
{
    STRUCT_PAPER_DATA p = MakeTest::paper(width, height);
    p.markInsets = mark;
    p.workInsets = work;
    p.workSizes = workSizes;
    return p;
}

// A card of the mat with the size (or paper) chosen.
void prepare(MaterSetWidget& card, const STRUCT_BASE_PLATE_DATA& mat, const ADAPTER_SIZES_DATA& matSize,
             bool paperMode = false, const STRUCT_PAPER_DATA& sheet = STRUCT_PAPER_DATA())
{
    // The paper is passed on in both modes. Without paper mode it is the default empty record, and
    // the work area comes from the mat and the chosen size.
    card.setPaperMode(paperMode);
    card.setPlateData(mat);
    card.setPlateSize(matSize);
    card.setPaperData(sheet);
}

// Takes the corners stored in the element, not the bounds of its path. The two differ for straight
// lines, whose stored frame is widened.
QRectF frameOf(const ELEMENT_INFO& e)
{
    return QRectF(e.topLeft, e.bottomRight);
}

}

// Most tests set up a card, hand it elements with the arranging flag on and read the placed copies
// back with getElementDatas(). The overlap tests leave the flag off, so only the pens change and
// the positions stay as given.
class TestMaterSetPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void workArea_data();
    void workArea();
    void unknownKindKeepsTheArea();

    void rowsWithGaps();
    void firstOverflowStartsAtTheTop();
    void turnsOnlyWhatThenFits_data();
    void turnsOnlyWhatThenFits();
    void lineBoxes_data();
    void lineBoxes();
    void cardMatsCentreTheGroup();
    void flattenMergeMovesItsChildren();
    void extents();

    void overlapColours_data();
    void overlapColours();
    void overlapInPaperMode();
    void emptyCardStaysEmpty();
};

// Runs before each test and data row, so a family chosen by one row of the work area table doesn't
// carry over to the next.
void TestMaterSetPlacement::init()
{
    useFamily(QString());
    Common::Instance()->setMetric(false);
    Common::Instance()->setBasePlateData({});
}

void TestMaterSetPlacement::workArea_data()
{
    QTest::addColumn<QString>("family");
    // Qt Test stores these records as metatypes, so a struct used as a column must be known to
    // Qt's metatype system.
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("mat");
    QTest::addColumn<ADAPTER_SIZES_DATA>("matSize");
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<STRUCT_PAPER_DATA>("sheet");
    QTest::addColumn<QRectF>("expected");
    const QRectF ones(1, 1, 1, 1);
    const STRUCT_PAPER_DATA none;
    QTest::newRow("general") << "" << plate("General", 30, 30, {}, ones) << size(30, 30) << false << none
                             << QRectF(28.35, 28.35, 850.5, 850.5);
    // The frame moves the area by 1 cm, and the content margins move it again and take 1 cm off
    // each side: 30 - 2 = 28 cm, or 793.8 units. The frame alone takes nothing off the 30 cm.
    QTest::newRow("general, content margins") << "" << plate("General", 30, 30, {}, ones, ones) << size(30, 30)
                                              << false << none << QRectF(56.7, 56.7, 793.8, 793.8);
    // A roll ignores the chosen length of 10 cm. On T6 and T7 the area is 10489.5 units, or 370
    // cm, long; otherwise it is the mat's own 125 cm, 3543.75 units.
    QTest::newRow("roll on T7") << "T7" << plate("None", 30, 125) << size(30, 10) << false << none
                                << QRectF(0, 0, 850.5, 10489.5);
    QTest::newRow("roll on T6") << "T6" << plate("None", 30, 125) << size(30, 10) << false << none
                                << QRectF(0, 0, 850.5, 10489.5);
    QTest::newRow("roll on T8") << "T8" << plate("None", 30, 125) << size(30, 10) << false << none
                                << QRectF(0, 0, 850.5, 3543.75);
    QTest::newRow("roll, no family") << "" << plate("None", 30, 125) << size(30, 10) << false << none
                                     << QRectF(0, 0, 850.5, 3543.75);
    QTest::newRow("card") << "" << plate("Card", 10, 15, {}, ones, ones) << size(8, 12) << false << none
                          << QRectF(56.7, 56.7, 170.1, 283.5);
    // Content longer than the mat keeps its length.
    QTest::newRow("general, long content") << "" << plate("General", 30, 30, {}, QRectF(0, 1, 0, 2)) << size(30, 60)
                                           << false << none << QRectF(0, 28.35, 850.5, 1701);
    // With paper, the mark and work insets add up on every side: 20 - 4 = 16 cm wide and 30 - 4 =
    // 26 cm high, starting 2 cm in.
    QTest::newRow("general, paper") << "T7" << plate("General", 30, 30) << size(30, 30) << true
                                    << paper(20, 30, ones, ones) << QRectF(56.7, 56.7, 453.6, 737.1);
    // With a T8 pad the size is the work size of that name, 20 x 25 cm. The position comes from
    // the work insets alone, 1 and 2 cm, and the mark insets are not added.
    QTest::newRow("general, T8 pad") << "T8" << plate("General", 30, 30, {}, {}, {}, "short") << size(30, 30) << true
                                     << paper(21, 29.7, ones, QRectF(1, 2, 0, 0), {size(20, 25, "short")})
                                     << QRectF(28.35, 56.7, 567, 708.75);
    QTest::newRow("general, T8 unknown pad") << "T8" << plate("General", 30, 30, {}, {}, {}, "long") << size(30, 30)
                                             << true << paper(21, 29.7, ones, QRectF(1, 2, 0, 0), {size(20, 25, "short")})
                                             << QRectF(28.35, 56.7, 0, 0);
    // 123.456 units wide: two decimals for mats, the exact value for the roll.
    const double odd = 123.456 / 28.35;
    QTest::newRow("general rounds") << "" << plate("General", 30, 30) << size(odd, 10) << false << none
                                    << QRectF(0, 0, 123.46, 283.5);
    QTest::newRow("card rounds") << "" << plate("Card", 30, 30) << size(odd, 10) << false << none
                                 << QRectF(0, 0, 123.46, 283.5);
    QTest::newRow("roll keeps") << "" << plate("None", 30, 125) << size(odd, 10) << false << none
                                << QRectF(0, 0, odd * 28.35, 3543.75);
}

void TestMaterSetPlacement::workArea()
{
    QFETCH(QString, family);
    QFETCH(STRUCT_BASE_PLATE_DATA, mat);
    QFETCH(ADAPTER_SIZES_DATA, matSize);
    QFETCH(bool, paperMode);
    QFETCH(STRUCT_PAPER_DATA, sheet);
    QFETCH(QRectF, expected);
    useFamily(family);
    MaterSetWidget card;
    prepare(card, mat, matSize, paperMode, sheet);
    const QRectF area = card.arrangeElements();
    QCOMPARE(area, card.workRect());
    QCOMPARE(area.x(), expected.x());
    QCOMPARE(area.y(), expected.y());
    QCOMPARE(area.width(), expected.width());
    QCOMPARE(area.height(), expected.height());
    // QCOMPARE lets doubles differ by a tiny relative amount. The plain == demands the very double
    // 123.46, so the width must really have been rounded to two decimals.
    if (QByteArray(QTest::currentDataTag()).contains("rounds"))
        QVERIFY(area.width() == 123.46);
    if (QByteArray(QTest::currentDataTag()) == "roll keeps")
        QVERIFY(area.width() != 123.46);
}

// A kind the card doesn't know leaves the last area standing, here 20 cm or 567 units square,
// although the new mat is only 10 cm. The first arrangement with a known kind is what gives the
// test an area to keep.
void TestMaterSetPlacement::unknownKindKeepsTheArea()
{
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("General"), 30, 30), size(20, 20));
    const QRectF before = card.arrangeElements();
    QCOMPARE(before, QRectF(0, 0, 567, 567));
    for (const char* kind : {"Multiple", ""}) {
        card.setPlateData(plate(QString::fromLatin1(kind), 10, 10));
        QCOMPARE(card.arrangeElements(), before);
    }
}

void TestMaterSetPlacement::rowsWithGaps()
{
    // A 10 cm (283.5 units) wide area.
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("General"), 100, 100), size(10, 100));
    card.setElementDatas(mapOf({element(QRectF(500, 500, 100, 50)), element(QRectF(40, 40, 100, 80)),
                                element(QRectF(0, 0, 100, 30)), element(QRectF(7, 9, 60, 20))}),
                         true, false);
    const QMap<int, ELEMENT_INFO> placed = card.getElementDatas();
    QCOMPARE(frameOf(placed[0]), QRectF(0, 0, 100, 50));
    QCOMPARE(frameOf(placed[1]), QRectF(108.505, 0, 100, 80));
    // A new row one gap below the tallest of the row above.
    QCOMPARE(frameOf(placed[2]), QRectF(0, 88.505, 100, 30));
    QCOMPARE(frameOf(placed[3]), QRectF(108.505, 88.505, 60, 20));
    QCOMPARE(placed[3].center, QPointF(138.505, 98.505));
    QCOMPARE(placed[3].pathList.first().path.boundingRect(), placed[3].path.boundingRect());
    // The path's transform records the move itself, from (7, 9) to (108.505, 88.505), not the
    // final position.
    QCOMPARE(placed[3].pathList.first().transform, QTransform::fromTranslate(101.505, 79.505));
}

void TestMaterSetPlacement::firstOverflowStartsAtTheTop()
{
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("General"), 100, 100, {}, QRectF(1, 1, 0, 0)), size(10, 100));
    card.setElementDatas(mapOf({element(QRectF(0, 0, 300, 400)), element(QRectF(0, 0, 50, 50))}), true, false);
    const QMap<int, ELEMENT_INFO> placed = card.getElementDatas();
    // Too wide and too tall to turn: it overhangs on its own row.
    QCOMPARE(frameOf(placed[0]), QRectF(28.35, 28.35, 300, 400));
    QCOMPARE(frameOf(placed[1]), QRectF(28.35, 28.35 + 400 + 8.505, 50, 50));
}

// The area is 283.5 units wide. A box is turned only when it is wider than that and its height is
// not: 290 x 283.5 turns and fits exactly, while 290 x 300 would still be too wide and stays as it
// is.
void TestMaterSetPlacement::turnsOnlyWhatThenFits_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QSizeF>("placed");
    QTest::newRow("as wide as the area") << QSizeF(283.5, 100) << QSizeF(283.5, 100);
    QTest::newRow("wider, short") << QSizeF(290, 100) << QSizeF(100, 290);
    QTest::newRow("wider, as tall as the area's width") << QSizeF(290, 283.5) << QSizeF(283.5, 290);
    QTest::newRow("wider and taller") << QSizeF(290, 300) << QSizeF(290, 300);
}

void TestMaterSetPlacement::turnsOnlyWhatThenFits()
{
    QFETCH(QSizeF, box);
    QFETCH(QSizeF, placed);
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("General"), 100, 100), size(10, 100));
    card.setElementDatas(mapOf({element(QRectF(QPointF(20, 30), box))}), true, false);
    const ELEMENT_INFO e = card.getElementDatas().value(0);
    QCOMPARE(e.path.boundingRect().topLeft(), QPointF(0, 0));
    QCOMPARE(e.path.boundingRect().size(), placed);
    // The element's outline and its cut path have to turn and move together, or the card would
    // show one shape and cut another.
    QCOMPARE(e.pathList.first().path.boundingRect(), e.path.boundingRect());
}

// A straight line has no thickness, so its frame is made 20 units across. It reaches 10 units past
// the area's origin, which is where the -10 comes from. Line kind 2 goes with the horizontal row
// and 1 with the vertical one.
void TestMaterSetPlacement::lineBoxes_data()
{
    QTest::addColumn<int>("lineKind");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QRectF>("frame");
    QTest::newRow("horizontal") << 2 << QLineF(50, 50, 150, 50) << QRectF(0, -10, 100, 20);
    QTest::newRow("vertical") << 1 << QLineF(50, 50, 50, 150) << QRectF(-10, 0, 20, 100);
}

void TestMaterSetPlacement::lineBoxes()
{
    QFETCH(int, lineKind);
    QFETCH(QLineF, line);
    QFETCH(QRectF, frame);
    QPainterPath outline(line.p1());
    outline.lineTo(line.p2());
    ELEMENT_INFO e = element(outline);
    e.elementData.lineKind = lineKind;
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("General"), 100, 100), size(10, 100));
    card.setElementDatas(mapOf({e}), true, false);
    QCOMPARE(frameOf(card.getElementDatas().value(0)), frame);
}

void TestMaterSetPlacement::cardMatsCentreTheGroup()
{
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("Card"), 10, 15), size(10, 15));
    // With no elements there is no group to centre, but the work area must still be worked out.
    card.setElementDatas({}, true, false);
    QCOMPARE(card.workRect(), QRectF(0, 0, 283.5, 425.25));

    QPainterPath flat(QPointF(0, 0));
    flat.lineTo(60, 0);
    card.setElementDatas(mapOf({element(QRectF(0, 0, 100, 50)), element(flat)}), true, false);
    const QMap<int, ELEMENT_INFO> placed = card.getElementDatas();
    // Row: 100 x 50, then the line after one gap; the group is 168.505 x 50.
    const double left = (283.5 - 168.505) / 2;
    const double top = (425.25 - 50) / 2;
    QCOMPARE(frameOf(placed[0]), QRectF(left, top, 100, 50));
    // The centring measures the line again and gives it a 20 unit box.
    QCOMPARE(frameOf(placed[1]), QRectF(left + 108.505, top - 10, 60, 20));
}

// For this kind of path the outline and its transform stay as they were, and the move goes to the
// child alone. The child goes from (100, 100) to the area's corner, and its own transform records
// the -100 each way.
void TestMaterSetPlacement::flattenMergeMovesItsChildren()
{
    ELEMENT_INFO e = element(QRectF(100, 100, 40, 40));
    PATH_INFO merge = cutPath(QStringLiteral("_ct_pc"), rectPath(QRectF(100, 100, 40, 40)));
    merge.elementData.type = 97;
    merge.elementData.mergeType = 7;
    merge.childList.append(cutPath(QStringLiteral("_ct_pc"), rectPath(QRectF(100, 100, 10, 10))));
    e.pathList = {merge};
    MaterSetWidget card;
    prepare(card, plate(QStringLiteral("General"), 100, 100), size(10, 100));
    card.setElementDatas(mapOf({e}), true, false);
    const PATH_INFO after = card.getElementDatas().value(0).pathList.first();
    QCOMPARE(after.path.boundingRect(), QRectF(100, 100, 40, 40));
    QVERIFY(after.transform.isIdentity());
    QCOMPARE(after.childList.first().path.boundingRect(), QRectF(0, 0, 10, 10));
    QCOMPARE(after.childList.first().transform, QTransform::fromTranslate(-100, -100));
}

void TestMaterSetPlacement::extents()
{
    MaterSetWidget card;
    // A card without elements gives plain zero rectangles, not null sizes or leftovers from the
    // running minimum and maximum.
    QCOMPARE(card.calcElementsBound(), QRectF(0, 0, 0, 0));
    QCOMPARE(card.calcElementsUnionBound(), QRectF(0, 0, 0, 0));
    card.setElementDatas(mapOf({element(QRectF(0, 0, 100, 50)), element(QRectF(200, 300, 30, 80))}), false, false);
    // Each element with its long side upright.
    QCOMPARE(card.calcElementsBound(), QRectF(0, 0, 50, 100));
    QCOMPARE(card.calcElementsUnionBound(), QRectF(0, 0, 230, 380));
}

// The marking colour depends on the mat. #E040F0 differs from the warning #DD33FF by at most 15 in
// a channel, so the dark colour replaces it; #DD33B0 is 79 off in blue and keeps the warning. A
// hidden partner doesn't count as an overlap.
void TestMaterSetPlacement::overlapColours_data()
{
    QTest::addColumn<QRectF>("second");
    QTest::addColumn<bool>("secondVisible");
    QTest::addColumn<QString>("matColour");
    QTest::addColumn<QColor>("firstPen");
    const QColor warning(QStringLiteral("#DD33FF"));
    const QColor dark(QStringLiteral("#191A1A"));
    QTest::newRow("sharing area") << QRectF(50, 50, 100, 100) << true << "#A6A6A6" << warning;
    QTest::newRow("inside the other") << QRectF(10, 10, 20, 20) << true << "#A6A6A6" << warning;
    QTest::newRow("apart") << QRectF(300, 300, 10, 10) << true << "#A6A6A6" << QColor(Qt::black);
    QTest::newRow("hidden partner") << QRectF(50, 50, 100, 100) << false << "#A6A6A6" << QColor(Qt::black);
    QTest::newRow("mat close to the warning") << QRectF(50, 50, 100, 100) << true << "#E040F0" << dark;
    QTest::newRow("mat just apart from it") << QRectF(50, 50, 100, 100) << true << "#DD33B0" << warning;
}

void TestMaterSetPlacement::overlapColours()
{
    QFETCH(QRectF, second);
    QFETCH(bool, secondVisible);
    QFETCH(QString, matColour);
    QFETCH(QColor, firstPen);
    STRUCT_BASE_PLATE_DATA mat = plate(QStringLiteral("General"), 30, 30);
    mat.colour2 = matColour;
    // Two paths of one element share the same outline and a green pen, so the checks can tell a
    // cut path, which is recoloured in each row, from a _ct_hb path, which is recoloured only on
    // overlap.
    ELEMENT_INFO first = element(QRectF(0, 0, 100, 100));
    first.pathList.first().brush = QBrush(Qt::white);
    first.pathList.first().pen = QPen(Qt::green, 3);
    first.pathList.append(cutPath(QStringLiteral("_ct_hb"), first.path));
    first.pathList.last().pen = QPen(Qt::green, 3);
    ELEMENT_INFO other = element(second);
    other.isVisible = secondVisible;
    other.pathList.first().brush = QBrush(QColor(20, 20, 20));
    MaterSetWidget card;
    card.setPlateData(mat);
    card.setElementDatas(mapOf({first, other}), false, false);
    const QMap<int, ELEMENT_INFO> marked = card.getElementDatas();
    QCOMPARE(marked[0].pathList[0].pen.color(), firstPen);
    QCOMPARE(marked[0].pathList[0].pen.width(), 3);
    // Black is the expected pen only for rows without an overlap. Neither marking colour is pure
    // black, so the flag can be read from the expected colour.
    const bool overlapping = firstPen != QColor(Qt::black);
    // Pen paths are outlined only when they overlap.
    QCOMPARE(marked[0].pathList[1].pen.color(), overlapping ? firstPen : QColor(Qt::green));
    // A base cut filled near black is outlined white.
    QCOMPARE(marked[1].pathList[0].pen.color(), overlapping ? firstPen : QColor(Qt::white));
}

void TestMaterSetPlacement::overlapInPaperMode()
{
    ELEMENT_INFO first = element(QRectF(0, 0, 100, 100), QStringLiteral("_ct_pc"));
    // The two overlapping print paths differ in their fill. The nearly clear white one gets a dark
    // outline one unit wide; the solid yellow one keeps its green pen.
    first.pathList.first().brush = QBrush(QColor(255, 255, 255, 10));
    first.pathList.first().pen = QPen(Qt::green, 3);
    first.pathList.append(cutPath(QStringLiteral("_ct_jc"), first.path));
    first.pathList.last().pen = QPen(Qt::green, 3);
    ELEMENT_INFO second = element(QRectF(50, 50, 100, 100), QStringLiteral("_ct_pc"));
    second.pathList.first().brush = QBrush(Qt::yellow);
    second.pathList.first().pen = QPen(Qt::green, 3);
    ELEMENT_INFO apart = element(QRectF(500, 500, 10, 10), QStringLiteral("_ct_pc"));
    apart.pathList.first().pen = QPen(Qt::green, 3);
    MaterSetWidget card;
    card.setPaperMode(true);
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.setElementDatas(mapOf({first, second, apart}), false, false);
    const QMap<int, ELEMENT_INFO> marked = card.getElementDatas();
    QCOMPARE(marked[0].pathList[0].pen.color(), QColor(QStringLiteral("#191A1A")));
    QCOMPARE(marked[0].pathList[0].pen.width(), 1);
    QCOMPARE(marked[0].pathList[1].pen.color(), QColor(Qt::green));
    // Paths that get no outline in paper mode have their pen width set from 3 to 0, while the
    // colour stays. This holds for the _ct_jc path on the same outline and for the element lying
    // apart.
    QCOMPARE(marked[0].pathList[1].pen.width(), 0);
    QCOMPARE(marked[1].pathList[0].pen.color(), QColor(Qt::green));
    QCOMPARE(marked[1].pathList[0].pen.width(), 0);
    QCOMPARE(marked[2].pathList[0].pen.color(), QColor(Qt::green));
    QCOMPARE(marked[2].pathList[0].pen.width(), 0);
}

// Marking compares elements with each other, so it has to cope with none and must not add an entry
// to the map while looking.
void TestMaterSetPlacement::emptyCardStaysEmpty()
{
    MaterSetWidget card;
    card.markOverlapElements();
    QVERIFY(card.isEmpty());
}

// As the class is defined in this source file, its moc output is included below it.
FERROW_TEST_MAIN(TestMaterSetPlacement)
#include "tst_matersetplacement.moc"
