/*
 * Paints plate cards off screen and compares single pixels of their thumbnails with expected
 * colours. A test fills a card through setPlateInfo(), lets paintCard() force the drawing, and
 * then uses thumbnailTransform() to turn a position on the mat into a pixel. Positions are given
 * in mat units, with kU as the factor from centimetres. The transform is read after painting, so
 * that it belongs to the thumbnail being sampled. init() resets the machine family and the metric
 * flag before each test, because some tests switch the family.
 */
#include "maketesthelpers.h"
#include "platepushbutton.h"
#include "sharedmetatypes.h"
#include "testmain.h"

using namespace MakeTest;

// The plate card's thumbnail: scaling of every mat shape, sheets taller than
// the mat, ruler ticks, pens near the sheet colour, print-then-cut outlines
// and hidden elements. Pixels are sampled at mapped positions.
class TestPlateCardPaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void scalesIntoThumbnail_data();
    void scalesIntoThumbnail();
    void matAndSheetColours();
    void rulerTicksOnSmallMat();
    void penNearSheetColourDrawnOffIt_data();
    void penNearSheetColourDrawnOffIt();
    void aShapeInTheSheetsColourKeepsItsOutline();
    void printThenCutOutlines_data();
    void printThenCutOutlines();
    void hiddenElementsLeaveNoTrace_data();
    void hiddenElementsLeaveNoTrace();
    void otherKindsDrawOnlyElements();
    void fourCardFillsTheChosenSize();
    void paperModeMarksPerFamily_data();
    void paperModeMarksPerFamily();
    void hostileRecordsStayBounded();
};

namespace {
QImage paintCard(PlatePushButton& card)
{
    // The thumbnail is drawn during a paint and not in the setters, so grab() has to come before
    // thumbnail() is read.
    card.grab();
    return card.thumbnail().toImage();
}

// Smallest colour distance among the nine pixels around the mapped point, since rounding and
// antialiasing can move a thin line by a pixel. If all nine lie outside the image the result stays
// at 1000, which fails every "less than" check made with it.
int nearestNear(const QImage& image, const QPointF& at, const QColor& colour)
{
    int nearest = 1000;
    const QPoint p = at.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(p + QPoint(dx, dy)))
                nearest = qMin(nearest, colourDistance(image.pixelColor(p + QPoint(dx, dy)), colour));
        }
    }
    return nearest;
}

// A 5 x 5 cm card mat without picture: about one pixel per unit.
STRUCT_BASE_PLATE_DATA smallCard(const QString& sheet)
{
    // At this size a stroke a few units wide covers whole pixels, so its colour can be sampled
    // directly. colour2 is the colour of the sheet.
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("Card"), 5, 5);
    plate.sizeRecord.cardType = QStringLiteral("Single");
    plate.colour2 = sheet;
    return plate;
}

}

void TestPlateCardPaint::initTestCase()
{
    registerSharedMetaTypes();
}

void TestPlateCardPaint::init()
{
    useMachineFamily(QStringLiteral("T6"));
    Common::Instance()->setMetric(false);
}

void TestPlateCardPaint::scalesIntoThumbnail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSizeF>("matSize");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("mapped");
    QTest::addColumn<QPointF>("origin");
    // The columns corner and mapped hold a point in mat units and the pixel it must land on;
    // origin is where (0, 0) lands. Here the width decides: 30 cm fill 150 pixels, so 20 cm take
    // 100, and the strip below stays empty.
    QTest::newRow("landscape") << "General" << QSizeF(30, 20) << QSizeF(10, 10) << QPointF(30 * kU, 20 * kU)
                               << QPointF(150, 100) << QPointF(0, 0);
    // The height decides: 30 cm fill 160 pixels and 20 cm take 106.67. The mat is centred on x =
    // 75 and runs from 21.67 to 128.33.
    QTest::newRow("portrait") << "General" << QSizeF(20, 30) << QSizeF(10, 10) << QPointF(20 * kU, 30 * kU)
                              << QPointF(75 + 106.6667 / 2, 160) << QPointF(75 - 106.6667 / 2, 0);
    // A square mat fills both directions, each with its own scale, so it comes out slightly taller
    // than wide.
    QTest::newRow("square scales apart") << "General" << QSizeF(20, 20) << QSizeF(10, 10) << QPointF(20 * kU, 20 * kU)
                                         << QPointF(150, 160) << QPointF(0, 0);
    // Width of the mat once its height fills 160 pixels: 29 / 30 * 160 = 154.67. That exceeds 150,
    // so both directions shrink by 150 / 154.67 and the height becomes 155.17.
    const double t = 29 * kU * 160 / (30 * kU);
    QTest::newRow("near square refit") << "General" << QSizeF(29, 30) << QSizeF(10, 10) << QPointF(29 * kU, 30 * kU)
                                       << QPointF(150, 160 * 150 / t) << QPointF(0, 0);
    // 25 cm sheet on a 20 cm mat with 1 cm margins: H = 25 + 2 cm.
    QTest::newRow("sheet taller than mat") << "General" << QSizeF(30, 20) << QSizeF(20, 25) << QPointF(30 * kU, 27 * kU)
                                           << QPointF(150, 135) << QPointF(0, 0);
    // A None mat: 30 units more each way, moved in by 20 and shrunk.
    QTest::newRow("None mat") << "None" << QSizeF(20, 0) << QSizeF(10, 20) << QPointF(20 * kU + 30, 20 * kU + 30)
                              << QPointF(150 * 0.8666667 + 20 * 0.8666667, 160 * 0.875 + 20 * 0.875)
                              << QPointF(20 * 0.8666667, 20 * 0.875);
}

// For the None row the shift by 20 comes before the shrinking, so the shift is scaled as well: the
// origin lands at 20 * 130 / 150 = 17.33 and 20 * 140 / 160 = 17.5. That mat has no height of its
// own; the expected 20 cm are those of the sheet.
void TestPlateCardPaint::scalesIntoThumbnail()
{
    QFETCH(QString, kind);
    QFETCH(QSizeF, matSize);
    QFETCH(QSizeF, sheet);
    QFETCH(QPointF, corner);
    QFETCH(QPointF, mapped);
    QFETCH(QPointF, origin);
    PlatePushButton card;
    const QRectF margins = kind == "General" ? QRectF(1, 1, 1, 1) : QRectF();
    card.setPlateInfo(1, mat(kind, matSize.width(), matSize.height(), margins), size(sheet.width(), sheet.height()),
                      STRUCT_PAPER_DATA(), {}, kind + "BasePlate", false);
    const QImage image = paintCard(card);
    // The image keeps this size for every mat shape; what the mat does not cover is left empty.
    QCOMPARE(image.size(), QSize(150, 160));
    QVERIFY(!card.icon().isNull());
    const QTransform t = card.thumbnailTransform();
    const QPointF got = t.map(corner);
    // The expected values contain rounded factors such as 106.6667, so an exact comparison would
    // fail.
    QVERIFY2(qAbs(got.x() - mapped.x()) < 0.01 && qAbs(got.y() - mapped.y()) < 0.01,
             qPrintable(QStringLiteral("%1,%2").arg(got.x()).arg(got.y())));
    const QPointF start = t.map(QPointF(0, 0));
    QVERIFY2(qAbs(start.x() - origin.x()) < 0.01 && qAbs(start.y() - origin.y()) < 0.01,
             qPrintable(QStringLiteral("%1,%2").arg(start.x()).arg(start.y())));
}

void TestPlateCardPaint::matAndSheetColours()
{
    PlatePushButton card;
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 30, 20, QRectF(1, 1, 1, 1));
    plate.colour1 = QStringLiteral("3366CC");   // no "#": added
    plate.colour2 = QStringLiteral("#CC6633");
    plate.scale = 1.0f;
    card.setPlateInfo(1, plate, size(10, 10), STRUCT_PAPER_DATA(), {}, QStringLiteral("GeneralBasePlate"), false);
    const QImage image = paintCard(card);
    const QTransform t = card.thumbnailTransform();
    // 15 units from the left edge lies in the 1 cm margin, where the mat's own colour shows. The
    // next point lies well inside the sheet, which with that margin reaches from 1 to 11 cm.
    QVERIFY(nearestNear(image, t.map(QPointF(15, 300)), QColor(QStringLiteral("#3366CC"))) < 30);
    QVERIFY(nearestNear(image, t.map(QPointF(5.2 * kU, 6.2 * kU)), QColor(QStringLiteral("#CC6633"))) < 30);
    // Outside the mat the thumbnail stays transparent.
    QCOMPARE(image.pixelColor(t.map(QPointF(10, 22 * kU)).toPoint()).alpha(), 0);
}

void TestPlateCardPaint::rulerTicksOnSmallMat()
{
    // On T8 nothing but the ticks lies right of the top mark along the usable top.
    useMachineFamily(QStringLiteral("T8"));
    PlatePushButton card;
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 5, 5, QRectF(0.5, 0.5, 0.5, 0.5));
    // A dark sheet, so that a tick stands out by its brightness.
    plate.colour2 = QStringLiteral("#202020");
    card.setPlateInfo(1, plate, size(4, 4), STRUCT_PAPER_DATA(), {}, QStringLiteral("GeneralBasePlate"), false);
    const QImage image = paintCard(card);
    const QTransform t = card.thumbnailTransform();
    const QColor sheet(QStringLiteral("#202020"));
    // A tick at 3 cm, 6 units long from the usable top; nothing between ticks
    // nor below the tick.
    const double top = 0.5 * kU;
    // The tick is a thin vertical line that may land one pixel to either side, so the strongest of
    // three neighbours counts. Three units below the top is the middle of its 6-unit length.
    int brightest = 0;
    const QPoint tick = t.map(QPointF(top + 3 * kU, top + 3)).toPoint();
    for (int dx = -1; dx <= 1; ++dx)
        brightest = qMax(brightest, colourDistance(image.pixelColor(tick + QPoint(dx, 0)), sheet));
    QVERIFY2(brightest > 150, qPrintable(QString::number(brightest)));
    // Half a centimetre past the tick, at the same height, the plain sheet has to show. The last
    // check stays on the tick's column but goes 12 units down, beyond its end.
    const QColor between = image.pixelColor(t.map(QPointF(top + 3.5 * kU, top + 3)).toPoint());
    QVERIFY2(colourDistance(between, sheet) < 20, qPrintable(between.name()));
    QVERIFY(colourDistance(image.pixelColor(t.map(QPointF(top + 3 * kU, top + 12)).toPoint()), sheet) < 20);
}

void TestPlateCardPaint::penNearSheetColourDrawnOffIt_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<QColor>("drawn");
    // a pen close to a light sheet turns dark, one close to a dark sheet white
    QTest::newRow("light sheet, within 0.15") << "#F0F0F0" << QColor(230, 230, 230) << QColor(QStringLiteral("#191A1A"));
    QTest::newRow("dark sheet, within 0.15") << "#303030" << QColor(40, 40, 40) << QColor(Qt::white);
    // 240 against 200 is 40 of 255, about 0.157, just over the limit, so the pen keeps its colour.
    // In the first row 240 against 230 is about 0.04, and in the second 48 against 40 is about
    // 0.03.
    QTest::newRow("beyond 0.15") << "#F0F0F0" << QColor(200, 200, 200) << QColor(200, 200, 200);
}

void TestPlateCardPaint::penNearSheetColourDrawnOffIt()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, pen);
    QFETCH(QColor, drawn);
    PlatePushButton card;
    ELEMENT_INFO e = element(0, QRectF(40, 40, 60, 60), QStringLiteral("_ct_hb"), pen);
    // A stroke 8 units wide covers 36 to 44 around the left edge at x = 40, so the sampled pixel
    // lies in its core and holds the unmixed pen colour.
    e.pathList[0].pen.setWidthF(8);
    card.setPlateInfo(1, smallCard(sheet), size(5, 5), STRUCT_PAPER_DATA(), elementMap({e}),
                      QStringLiteral("CardBasePlate"), false);
    const QImage image = paintCard(card);
    const QColor at = image.pixelColor(card.thumbnailTransform().map(QPointF(40, 45)).toPoint());
    QVERIFY2(colourDistance(at, drawn) < 12, qPrintable(at.name()));
}

// A red heart on a red mat: the thumbnail of a whole mat draws its outline
// a pixel wide and off the sheet's colour, however small the mat is drawn.
void TestPlateCardPaint::aShapeInTheSheetsColourKeepsItsOutline()
{
    const QColor red(QStringLiteral("#E8486A"));
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 30, 30);
    // Sheet, pen and brush share one red, so nothing but a changed outline colour can make the
    // shape visible.
    plate.colour2 = red.name();
    plate.scale = 1;
    PlatePushButton card;
    const ELEMENT_INFO e = element(0, QRectF(200, 200, 300, 300), QStringLiteral("_ct_jc"), red, QBrush(red));
    card.setPlateInfo(1, plate, size(30, 30), STRUCT_PAPER_DATA(), elementMap({e}), QStringLiteral("General"), false);
    const QImage image = paintCard(card);
    const QTransform t = card.thumbnailTransform();
    // Makes sure the case stays what it is meant to be: at less than half a pixel per unit, a
    // stroke one unit wide would fade into its surroundings.
    QVERIFY(t.m11() < 0.5);   // a mat drawn small
    // the edge holds a pixel far from the fill
    QColor inside;
    // Returns how far the square's edge stands out from its inside and stores the inside colour,
    // which is used for the failure message.
    const int edge = squareEdgeAgainstInside(image, t, &inside);
    QVERIFY2(edge > 150, qPrintable(QStringLiteral("%1 %2").arg(edge).arg(inside.name())));
}

void TestPlateCardPaint::printThenCutOutlines_data()
{
    QTest::addColumn<QString>("preCutType");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("inside");
    // None of the rows expects the element's blue pen. With a white fill and no preCutType the
    // edge is dark, and the red stroke attribute is not used either.
    QTest::newRow("white fill outlined") << "" << QColor(Qt::white) << QColor(QStringLiteral("#191A1A")) << QColor(Qt::white);
    // Here the edge takes the red of the stroke attribute, and the inside shows the grey sheet, so
    // the white brush is not painted.
    QTest::newRow("stroke width ignored") << "_ct_hb" << QColor(Qt::white) << QColor(Qt::red) << QColor(QStringLiteral("#808080"));
    // Both colours are fixed ones: neither the green brush nor the red stroke attribute appears.
    QTest::newRow("guide fill") << "_ct_yd" << QColor(Qt::green) << QColor(Qt::black) << QColor(QStringLiteral("#494949"));
}

void TestPlateCardPaint::printThenCutOutlines()
{
    QFETCH(QString, preCutType);
    QFETCH(QColor, brush);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);
    PlatePushButton card;
    ELEMENT_INFO e = element(0, QRectF(40, 40, 80, 80), QStringLiteral("_ct_pc"), QColor(Qt::blue), QBrush(brush));
    e.pathList[0].preCutType = preCutType;
    e.pathList[0].elementData.attributes.insert(QStringLiteral("stroke"), QStringLiteral("#FF0000"));
    // Centred on the edge, a stroke of 30 would reach 15 units inwards and cover the point sampled
    // 8 units in. A stroke of 1 reaches only half a unit.
    e.pathList[0].elementData.attributes.insert(QStringLiteral("stroke-width"), QStringLiteral("30"));
    card.setPlateInfo(1, smallCard(QStringLiteral("#808080")), size(5, 5), STRUCT_PAPER_DATA(), elementMap({e}),
                      QStringLiteral("CardBasePlate"), false);
    const QImage image = paintCard(card);
    const QTransform t = card.thumbnailTransform();
    // The limit is loose because a line one unit wide is blended with its neighbours and rarely
    // leaves a pixel of pure colour.
    QVERIFY(nearestNear(image, t.map(QPointF(40, 70)), edge) < 120);
    // 8 units inside the edge: a 30-unit stroke would reach, a 1-unit one does not.
    QVERIFY2(colourDistance(image.pixelColor(t.map(QPointF(48, 70)).toPoint()), inside) < 30,
             qPrintable(image.pixelColor(t.map(QPointF(48, 70)).toPoint()).name()));
}

void TestPlateCardPaint::hiddenElementsLeaveNoTrace_data()
{
    QTest::addColumn<bool>("elementVisible");
    QTest::addColumn<bool>("pathVisible");
    QTest::newRow("hidden element") << false << true;
    QTest::newRow("hidden path") << true << false;
}

void TestPlateCardPaint::hiddenElementsLeaveNoTrace()
{
    QFETCH(bool, elementVisible);
    QFETCH(bool, pathVisible);
    // The reference is the same mat without elements. Comparing whole images also catches a stray
    // mark that a few sampled points would miss.
    PlatePushButton empty;
    empty.setPlateInfo(1, smallCard(QStringLiteral("#808080")), size(5, 5), STRUCT_PAPER_DATA(), {},
                       QStringLiteral("CardBasePlate"), false);
    PlatePushButton hidden;
    ELEMENT_INFO e = element(0, QRectF(40, 40, 60, 60), QStringLiteral("_ct_jc"), Qt::red, QBrush(Qt::red));
    e.isVisible = elementVisible;
    e.pathList[0].isVisible = pathVisible;
    hidden.setPlateInfo(1, smallCard(QStringLiteral("#808080")), size(5, 5), STRUCT_PAPER_DATA(), elementMap({e}),
                        QStringLiteral("CardBasePlate"), false);
    QCOMPARE(paintCard(hidden), paintCard(empty));

    // The same element made visible must change the picture. Without this half, the test would
    // also pass if the element were never drawn at all.
    e.isVisible = true;
    e.pathList[0].isVisible = true;
    hidden.setElementData(elementMap({e}));
    QVERIFY(paintCard(hidden) != paintCard(empty));
}

void TestPlateCardPaint::otherKindsDrawOnlyElements()
{
    // Both kinds leave the mat and the sheet unpainted. The middle of the unfilled square at (70,
    // 70) is therefore fully transparent, while its left edge still shows the red pen.
    for (const QString& kind : {QStringLiteral("Multiple"), QStringLiteral("Card")}) {
        PlatePushButton card;
        STRUCT_BASE_PLATE_DATA plate = mat(kind, 5, 5);
        plate.sizeRecord.cardType = QStringLiteral("Triple");
        ELEMENT_INFO e = element(0, QRectF(40, 40, 60, 60), QStringLiteral("_ct_hb"), Qt::red);
        card.setPlateInfo(1, plate, size(5, 5), STRUCT_PAPER_DATA(), elementMap({e}), kind, false);
        const QImage image = paintCard(card);
        const QTransform t = card.thumbnailTransform();
        QCOMPARE(image.pixelColor(t.map(QPointF(70, 70)).toPoint()).alpha(), 0);
        QVERIFY(nearestNear(image, t.map(QPointF(40, 70)), Qt::red) < 120);
    }
}

void TestPlateCardPaint::fourCardFillsTheChosenSize()
{
    PlatePushButton card;
    STRUCT_BASE_PLATE_DATA plate = fourCardHolder();
    // Two sizes larger than the chosen one in at least one direction. The widest, 6 cm, sets the
    // distance between the slots, so choosing a 4 x 4 cm card must not move them.
    plate.sizes << size(5, 8) << size(6, 7);
    // The chosen card is 4 x 4 cm: each slot shows it dark on the white slot.
    card.setPlateInfo(1, plate, size(4, 4), STRUCT_PAPER_DATA(), {}, QStringLiteral("CardBasePlate"), false);
    const QImage image = paintCard(card);
    const QTransform t = card.thumbnailTransform();
    // The second slot of the first row: the mat starts at the card's centre
    // less half the mat, the band 1 cm in, the slots 0.5 cm inside the band.
    const double matLeft = card.rect().center().x() - 18 * kU / 2;
    // Top left corner of the card area in that slot. One slot with its gap takes 0.4 + 6 + 0.4 +
    // 0.5 = 7.3 cm, so the corner lies 1 + 0.5 + 7.3 + 0.4 = 9.2 cm right of the mat's left edge.
    const QPointF slot(matLeft + 1 * kU + 0.5 * kU + (0.4 + 6 + 0.4 + 0.5) * kU + 0.4 * kU, 50 + 0.5 * kU);
    const QColor dark(QStringLiteral("#404040"));
    // 2 cm in from the corner both ways is the middle of the 4 x 4 cm card. The second point, at
    // 5.5 and 6 cm, is past the card but still within the 6 x 7 cm size.
    QVERIFY(nearestNear(image, t.map(slot + QPointF(2 * kU, 2 * kU)), dark) < 20);
    // Inside the larger sizes but outside the chosen card: the white slot.
    const QPointF beside = t.map(slot + QPointF(5.5 * kU, 6 * kU));
    QVERIFY2(nearestNear(image, beside, Qt::white) < 20, qPrintable(image.pixelColor(beside.toPoint()).name()));
}

void TestPlateCardPaint::paperModeMarksPerFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("marks");
    QTest::newRow("T6 dots") << "T6" << true;
    QTest::newRow("T7 corners") << "T7" << true;
    // Nothing is marked for this family, so the sampled corner has to stay clear of black.
    QTest::newRow("T8 none") << "T8" << false;
}

void TestPlateCardPaint::paperModeMarksPerFamily()
{
    QFETCH(QString, family);
    QFETCH(bool, marks);
    useMachineFamily(family);
    PlatePushButton card;
    // A 6 x 6 cm mat, 1 cm margins: the sheet's mark frame 1 cm inside it.
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 6, 6, QRectF(1, 1, 1, 1));
    plate.sizeName = QStringLiteral("small");
    STRUCT_PAPER_DATA sheet = paper(4, 4);
    // Measured from the sheet and not from the mat: 1 cm margin plus 1 cm inset puts the frame's
    // corner 2 cm from the mat's edges.
    sheet.markInsets = QRectF(1, 1, 1, 1);
    ADAPTER_SIZES_DATA small = size(4, 4);
    small.name = QStringLiteral("small");
    sheet.paperSizes << small;
    // The last argument switches paper mode on; the tests above pass false.
    card.setPlateInfo(1, plate, size(4, 4), sheet, {}, QStringLiteral("GeneralBasePlate"), true);
    const QImage image = paintCard(card);
    const QTransform t = card.thumbnailTransform();
    // Just inside the mark frame's top-left corner, and the sheet's middle.
    const QColor corner = image.pixelColor(t.map(QPointF(2 * kU + 1.5, 2 * kU + 1.5)).toPoint());
    // Comparing the two booleans checks both directions in one line: near black where marks are
    // expected, anything else where they are not.
    QCOMPARE(colourDistance(corner, Qt::black) < 60, marks);
    // The sheet spans 1 to 5 cm, so 3 cm is its middle, which stays white with or without marks.
    QVERIFY(colourDistance(image.pixelColor(t.map(QPointF(3 * kU, 3 * kU)).toPoint()), Qt::white) < 30);
}

// Feeds in sizes that are not numbers, infinite, negative or near the largest double, and a colour
// name that cannot be parsed. The colours drawn do not matter here; painting has to finish and the
// thumbnail has to keep its fixed size.
void TestPlateCardPaint::hostileRecordsStayBounded()
{
    const double nan = qQNaN();
    const QList<STRUCT_BASE_PLATE_DATA> mats{mat(QStringLiteral("General"), 1e300, 1e300, QRectF(nan, 0, 0, nan)),
                                             mat(QStringLiteral("None"), qInf(), nan),
                                             smallCard(QStringLiteral("not a colour"))};
    for (const STRUCT_BASE_PLATE_DATA& plate : mats) {
        PlatePushButton card;
        // Doubling 1e308 already overflows to infinity, so even a finite size can turn infinite as
        // soon as it is scaled into units.
        card.setPlateInfo(1, plate, size(nan, 1e308), paper(qInf(), -5), elementMap({element(0, QRectF(1, 1, 5, 5))}),
                          plate.plateType, false);
        QCOMPARE(paintCard(card).size(), QSize(150, 160));
        // The same card is filled again, now in paper mode and without elements, so the second
        // drawing starts from whatever the first one left behind.
        card.setPlateInfo(1, plate, size(5, 5), paper(qInf(), 1e308), {}, plate.plateType, true);
        QCOMPARE(paintCard(card).size(), QSize(150, 160));
    }
}

FERROW_TEST_MAIN(TestPlateCardPaint)
#include "tst_platecardpaint.moc"
