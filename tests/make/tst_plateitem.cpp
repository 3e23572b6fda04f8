/*
 * Builds PlateItem buttons, feeds them mat records and checks what they show, from widget state
 * down to single thumbnail pixels. A typical picture test calls feed, which sets the enable
 * property and then the data, and next paintItem, which makes the item paint. After that it reads
 * thumbnailTransform, which maps mat units to thumbnail pixels, and compares colours at the mapped
 * points. Sizes in the records are cm, and kU (28.35) turns them into units. The machine family
 * and the unit setting are shared state, so init sets both again before each test.
 */
#include "maketesthelpers.h"
#include "plateitem.h"
#include "sharedmetatypes.h"
#include "testmain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace MakeTest;

// The mat button of the move-to-mat popup: its height, availability, card
// pictures and colour, and its thumbnail, sampled at mapped positions.
class TestPlateItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void heightFollowsTheCaption_data();
    void heightFollowsTheCaption();
    void neverSetEnableReadsUnavailable();
    void enabledButtonShowsTickWhenChecked();
    void setEnableTrueChangesNothing();
    void unavailableFaceToastsOnActivation();
    void newPlateButtonSwapsItsIcon();
    void cardPicturePerFamilyAndWidth_data();
    void cardPicturePerFamilyAndWidth();
    void colourOfTheMatRecord_data();
    void colourOfTheMatRecord();

    void fittingTransform_data();
    void fittingTransform();
    void noneMatDrawnSmallerAndOffset();
    void longAreaLengthensTheMat();
    void rulerLabelsInCmAndInch_data();
    void rulerLabelsInCmAndInch();
    void fourCardMatWithoutSizes();
    void printOutlineOnWhiteBrush_data();
    void printOutlineOnWhiteBrush();
    void aShapeInTheSheetsColourKeepsItsOutline();
    void hiddenElementsLeaveNoTrace_data();
    void hiddenElementsLeaveNoTrace();
    void unavailableButtonsAreDimmed_data();
    void unavailableButtonsAreDimmed();
    void faceIconSettlesAfterPainting();
    void hostileRecordsStayBounded();
};

namespace {

// The item need not be shown: grab renders it at once, and the thumbnail comes out of that paint.
// The grabbed pixmap itself is not needed.
QImage paintItem(PlateItem& item)
{
    item.grab();
    return item.thumbnail().toImage();
}

// The smallest channel distance to the colour in the 3 x 3 pixels around a point.
int nearestNear(const QImage& image, const QPointF& at, const QColor& colour)
{
    // The start value lies above the limits the tests use. A block wholly outside the image
    // therefore returns 1000, and a "less than" check fails instead of passing by accident.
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

// Whether some pixel of the box (thumbnail pixels) is light and opaque: small
// white text on the dark frame.
bool hasWhiteIn(const QImage& image, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!image.valid(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            // The frame #202020 has 32 in each channel and stays below the limit, but the area
            // #808080 has 128 and counts as light. A box must therefore keep to the frame, or it
            // reads as text wherever it touches the area.
            if (c.alpha() > 200 && c.red() > 120 && c.green() > 120 && c.blue() > 120)
                return true;
        }
    }
    return false;
}

// A General mat with a dark frame and a mid-grey area.
STRUCT_BASE_PLATE_DATA generalMat(double w, double h, const QRectF& margins = QRectF())
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), w, h, margins);
    plate.colour1 = QStringLiteral("#202020");
    plate.colour2 = QStringLiteral("#808080");
    return plate;
}

// The enable property is in place before the data arrives. Since feed sets it in any case, a test
// for a button that never got the property has to call setData itself.
void feed(PlateItem& item, const STRUCT_BASE_PLATE_DATA& plate, const ADAPTER_SIZES_DATA& matSize,
          const QMap<int, ELEMENT_INFO>& elements = {}, bool enable = true)
{
    item.setProperty("enable", enable);
    item.setData(1, plate, matSize, STRUCT_PAPER_DATA(), elements, false, QStringLiteral("no"));
}

}

void TestPlateItem::initTestCase()
{
    registerSharedMetaTypes();
}

void TestPlateItem::init()
{
    // This runs before each data row too, so a row that picks inches or another family does not
    // leak into the next.
    useMachineFamily(QStringLiteral("T8"));
    // True gives inches and false cm, as the card and ruler rows show.
    Common::Instance()->setMetric(false);
}

void TestPlateItem::heightFollowsTheCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << QStringLiteral("Mat") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("wrapping") << QStringLiteral("A caption long enough to wrap onto three or four lines of text")
                              << true;
}

void TestPlateItem::heightFollowsTheCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, wraps);
    PlateItem item;
    QCOMPARE(item.size(), QSize(135, 186));
    item.setText(caption);
    QCOMPARE(item.captionLabel()->text(), caption);
    if (!wraps) {
        QCOMPARE(item.height(), PlateItem::kMinHeight);
        return;
    }
    // More than three font heights less 4 pixels proves the wrap without fixing a font: with a
    // height of 14 the label must exceed 38. The item then measures face plus label plus 8 pixels.
    QVERIFY(item.captionLabel()->height() > 3 * QFontMetrics(item.captionLabel()->font()).height() - 4);
    QCOMPARE(item.height(), PlateItem::kFaceHeight + item.captionLabel()->height() + 8);
    QVERIFY(item.height() > PlateItem::kMinHeight);
}

void TestPlateItem::neverSetEnableReadsUnavailable()
{
    PlateItem item;
    item.show();
    QVERIFY(!item.isAvailable());
    // checked: the light frame without the tick
    item.setChecked(true);
    QVERIFY(item.faceButton()->isChecked());
    // The mark label is used in two ways: here it is shown with a null pixmap, while a checked
    // enabled button fills it with a tick. Visibility alone does not tell the two apart.
    QVERIFY(!item.markLabel()->isHidden());
    QVERIFY(item.markLabel()->pixmap(Qt::ReturnByValue).isNull());
    // the pointer over it does not light the face of an unchecked one
    item.setChecked(false);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the hover at once and without a real pointer, so the face can be read on
    // the next line.
    QCoreApplication::sendEvent(&item, &enter);
    QVERIFY(!item.faceButton()->isChecked());
}

void TestPlateItem::enabledButtonShowsTickWhenChecked()
{
    PlateItem item;
    item.setProperty("enable", true);
    item.show();
    QVERIFY(item.markLabel()->isHidden());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&item, &enter);
    QVERIFY(item.faceButton()->isChecked());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&item, &leave);
    QVERIFY(!item.faceButton()->isChecked());

    item.setChecked(true);
    QVERIFY(!item.markLabel()->isHidden());
    QVERIFY(!item.markLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(item.markLabel()->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));
    item.setChecked(false);
    QVERIFY(item.markLabel()->isHidden());
    QVERIFY(!item.faceButton()->isChecked());
}

void TestPlateItem::setEnableTrueChangesNothing()
{
    PlateItem item;
    item.setProperty("enable", true);
    item.setEnable(true);
    QVERIFY(item.faceButton()->isCheckable());
    QCOMPARE(item.faceButton()->objectName(), QStringLiteral("MATER_PLATE_ITEM_PB"));
    QVERIFY(item.markLabel()->isHidden());

    // Going unavailable is one-way: the face loses its checkable flag and gets another object
    // name, and the later setEnable(true) restores neither.
    item.setEnable(false);
    QVERIFY(!item.faceButton()->isCheckable());
    QCOMPARE(item.faceButton()->objectName(), QStringLiteral("MATER_PLATE_ITEM"));
    QVERIFY(!item.markLabel()->isHidden());
    // true later does not bring the available look back
    item.setEnable(true);
    QVERIFY(!item.faceButton()->isCheckable());
    QCOMPARE(item.faceButton()->objectName(), QStringLiteral("MATER_PLATE_ITEM"));
}

void TestPlateItem::unavailableFaceToastsOnActivation()
{
    PlateItem item;
    QSignalSpy toast(&item, &PlateItem::sig_movePlateToast);
    // The item already reads as unavailable because enable was never set, yet this click stays
    // silent: the toast comes with the setEnable(false) call, not with that state.
    item.faceButton()->click();
    QCOMPARE(toast.count(), 0);
    item.setEnable(false);
    item.setEnable(false);
    item.faceButton()->click();
    // one toast per activation: a second setEnable(false) adds no connection
    QCOMPARE(toast.count(), 1);
    QCOMPARE(toast.at(0).at(0).toString(), QCoreApplication::translate("PlateItem", "cut_UnableMoveToPlate"));
}

void TestPlateItem::newPlateButtonSwapsItsIcon()
{
    PlateItem item;
    item.setCheckable(false);
    item.setProperty("enable", true);
    item.setIcon(QIcon(QStringLiteral(":/images/Make_icon/new.png")));
    QVERIFY(item.isNewPlateButton());
    item.show();
    QCOMPARE(item.faceButton()->iconSize(), QSize(48, 48));
    // The plain picture is taken before the pointer enters, as the reference for both the swap and
    // the way back.
    const QImage plain = item.currentIcon().pixmap(48, 48).toImage();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&item, &enter);
    QVERIFY(item.faceButton()->isChecked());
    QVERIFY(item.currentIcon().pixmap(48, 48).toImage() != plain);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&item, &leave);
    QVERIFY(!item.faceButton()->isChecked());
    QCOMPARE(item.currentIcon().pixmap(48, 48).toImage(), plain);
    // its paint draws no thumbnail
    item.grab();
    // The grab above ran a paint, so a count of 0 shows that this kind skips the thumbnail, not
    // that it was never painted.
    QCOMPARE(item.thumbnailDraws(), 0);
}

void TestPlateItem::cardPicturePerFamilyAndWidth_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<QString>("path");
    // T6 has no card picture, and the T7 pictures differ by unit. For T8 the width counts as well:
    // 8.9 picks the picture ending in 1, while 10.8 and 12.0 pick the one ending in 2.
    QTest::newRow("T6 none") << "T6" << false << 8.9 << QString();
    QTest::newRow("T7 cm") << "T7" << false << 8.9 << ":/images/Make_icon/CardPlate_cm_T7.png";
    QTest::newRow("T7 inch") << "T7" << true << 10.8 << ":/images/Make_icon/CardPlate_inch_T7.png";
    QTest::newRow("T8 8.9 cm") << "T8" << false << 8.9 << ":/images/Make_icon/CardPlate_cm1.png";
    QTest::newRow("T8 8.9 inch") << "T8" << true << 8.9 << ":/images/Make_icon/CardPlate_inch1.png";
    QTest::newRow("T8 10.8 cm") << "T8" << false << 10.8 << ":/images/Make_icon/CardPlate_cm2.png";
    QTest::newRow("T8 other inch") << "T8" << true << 12.0 << ":/images/Make_icon/CardPlate_inch2.png";
}

void TestPlateItem::cardPicturePerFamilyAndWidth()
{
    QFETCH(QString, family);
    QFETCH(bool, inch);
    QFETCH(double, widthCm);
    QFETCH(QString, path);
    useMachineFamily(family);
    Common::Instance()->setMetric(inch);
    STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 12, 16);
    card.sizeRecord.cardType = QStringLiteral("Single");
    PlateItem item;
    // The width under test is that of the size argument; the card record stays 12 x 16 in all
    // rows.
    item.setData(1, card, size(widthCm, 5), STRUCT_PAPER_DATA(), {}, false, QString());
    if (path.isEmpty()) {
        QVERIFY(item.cardImage().isNull());
        return;
    }
    const QPixmap expected(path);
    // Without this check a picture that fails to load would give two null images, which compare
    // equal.
    QVERIFY(!expected.isNull());
    QCOMPARE(item.cardImage().toImage(), expected.toImage());

    // a mat of another kind keeps no new picture
    PlateItem general;
    general.setData(1, generalMat(30, 30), size(widthCm, 5), STRUCT_PAPER_DATA(), {}, false, QString());
    QVERIFY(general.cardImage().isNull());
}

void TestPlateItem::colourOfTheMatRecord_data()
{
    QTest::addColumn<QString>("colour2");
    QTest::addColumn<bool>("valid");
    QTest::newRow("named") << "#A6A6A6" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a colour") << "#zz" << false;
}

void TestPlateItem::colourOfTheMatRecord()
{
    QFETCH(QString, colour2);
    QFETCH(bool, valid);
    STRUCT_BASE_PLATE_DATA plate = generalMat(30, 30);
    plate.colour2 = colour2;
    PlateItem item;
    feed(item, plate, size(30, 30));
    QCOMPARE(item.getColor().isValid(), valid);
    if (valid)
        QCOMPARE(item.getColor(), QColor(colour2));
}

void TestPlateItem::fittingTransform_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    // The picture is centred on x = 56 while half of 113 is 56.5, hence the left edge at -0.5.
    // Vertically it starts at 0 without centring: the wide mat covers 113 x 20 / 40 = 56.5 pixels
    // from the top. The tall one runs from 56 - 30 = 26 to 56 + 30 = 86.
    QTest::addColumn<QPointF>("mappedOrigin");
    QTest::addColumn<QPointF>("mappedCorner");
    // a square mat is stretched over the whole 113 x 120
    QTest::newRow("square") << "General" << 20.0 << 20.0 << QPointF(-0.5, 0) << QPointF(112.5, 120);
    // wider: 113 across, centred on x = 56
    QTest::newRow("wide") << "General" << 40.0 << 20.0 << QPointF(-0.5, 0) << QPointF(112.5, 56.5);
    // taller: 120 down, 60 across, centred
    QTest::newRow("tall") << "General" << 20.0 << 40.0 << QPointF(26, 0) << QPointF(86, 120);
}

void TestPlateItem::fittingTransform()
{
    QFETCH(QString, kind);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QPointF, mappedOrigin);
    QFETCH(QPointF, mappedCorner);
    STRUCT_BASE_PLATE_DATA plate = generalMat(w, h);
    plate.plateType = kind;
    PlateItem item;
    feed(item, plate, size(w, h));
    paintItem(item);
    // Two opposite corners are enough to pin the scale and the offset on both axes.
    const QPointF origin = item.thumbnailTransform().map(QPointF(0, 0));
    const QPointF corner = item.thumbnailTransform().map(QPointF(w * kU, h * kU));
    QVERIFY2(QLineF(origin, mappedOrigin).length() < 0.05, qPrintable(QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y())));
    QVERIFY2(QLineF(corner, mappedCorner).length() < 0.05, qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
}

void TestPlateItem::noneMatDrawnSmallerAndOffset()
{
    // a 30 cm roll, 30 cm long: measured 30 units larger, drawn 30 smaller,
    // 20 pixels off the corner and shrunk to 93/113 x 100/120
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("None"), 30, 100);
    plate.colour1 = QStringLiteral("#202020");
    plate.colour2 = QStringLiteral("#808080");
    PlateItem item;
    feed(item, plate, size(30, 30));
    const QImage image = paintItem(item);
    const QTransform& t = item.thumbnailTransform();
    // 880.5 is 30 cm x 28.35 = 850.5 units plus the 30 added for measuring.
    const double sx = 113.0 / 880.5;
    const double sy = 120.0 / 880.5;
    // The offset of 20 is shrunk along with the mat: 20 x 93 / 113 - 0.5 = 15.96 across and 20 x
    // 100 / 120 = 16.67 down.
    const QPointF origin = t.map(QPointF(0, 0));
    QVERIFY(qAbs(origin.x() - (20 * 93.0 / 113 - 0.5)) < 0.01);
    QVERIFY(qAbs(origin.y() - 20 * 100.0 / 120) < 0.01);
    // The far corner lands near (105.8, 113.3). Across, 850.5 x 113 / 880.5 = 109.15, plus 20,
    // times 93 / 113, less 0.5.
    const QPointF corner = t.map(QPointF(850.5, 850.5));
    QVERIFY(qAbs(corner.x() - ((850.5 * sx + 20) * 93 / 113 - 0.5)) < 0.01);
    QVERIFY(qAbs(corner.y() - (850.5 * sy + 20) * 100 / 120) < 0.01);

    // the area colour inside, nothing beside the shrunk mat or above its offset
    QVERIFY(nearestNear(image, t.map(QPointF(14, 14)), QColor(QStringLiteral("#808080"))) < 30);
    // The mat fills about 16 to 105.8 across and 16.7 to 113.3 down, so these four points lie just
    // outside it on the left, right, top and bottom and must stay transparent.
    QCOMPARE(image.pixelColor(8, 60).alpha(), 0);
    QCOMPARE(image.pixelColor(110, 60).alpha(), 0);
    QCOMPARE(image.pixelColor(56, 8).alpha(), 0);
    QCOMPARE(image.pixelColor(56, 116).alpha(), 0);
}

void TestPlateItem::longAreaLengthensTheMat()
{
    // a 30 x 30 mat holding a 30 x 60 area is drawn 60 cm long plus its margins
    PlateItem item;
    feed(item, generalMat(30, 30, QRectF(0, 1, 0, 1)), size(30, 60));
    const QImage image = paintItem(item);
    // 62 cm make 1757.7 units over 120 pixels, so the 850.5 units of width take 58.06 pixels and
    // the right edge lies at 56 + 29.03 = 85.03.
    const double H = 60 * kU + 2 * kU;
    const QPointF bottom = item.thumbnailTransform().map(QPointF(0, H));
    QVERIFY(qAbs(bottom.y() - 120) < 0.05);
    // 30 / 62 of 120 across, centred
    const double across = 850.5 * 120 / H;
    QVERIFY(qAbs(item.thumbnailTransform().map(QPointF(850.5, 0)).x() - (56 + across / 2)) < 0.05);
    QCOMPARE(image.pixelColor(5, 60).alpha(), 0);
    // 40 cm down is past the 30 cm of the mat record, so grey here proves the longer area. The 14
    // units are about half a cm, which keeps the sample between two ruler lines.
    QVERIFY(nearestNear(image, item.thumbnailTransform().map(QPointF(14, 40 * kU + 14)), QColor("#808080")) < 30);
}

void TestPlateItem::rulerLabelsInCmAndInch_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<double>("step");
    QTest::newRow("cm") << false << 28.35;
    // 36.0045 is 28.35 x 1.27, half an inch. Lines therefore come at half inches, and labelling
    // every second one puts the labels on whole inches.
    QTest::newRow("inch") << true << 36.0045;
}

void TestPlateItem::rulerLabelsInCmAndInch()
{
    QFETCH(bool, inch);
    QFETCH(double, step);
    Common::Instance()->setMetric(inch);
    // a 6 x 6 cm mat: about 0.66 pixel per unit; 1 cm left margin, 2 cm on top
    const QRectF margins(1, 2, 0, 0);
    PlateItem item;
    feed(item, generalMat(6, 6, margins), size(5, 4));
    const QImage image = paintItem(item);
    const QTransform& t = item.thumbnailTransform();
    const QPointF A(kU, 2 * kU);

    // the first line carries the unit word above the area and turned up the left edge
    const QRect upright = t.mapRect(QRectF(A.x(), A.y() - 11, 14, 8)).toAlignedRect();
    QVERIFY(hasWhiteIn(image, upright));
    const QRect turned = t.mapRect(QRectF(A.x() - 10, A.y() + 2, 7, 12)).toAlignedRect();
    QVERIFY(hasWhiteIn(image, turned));

    // labels: every line in cm, every second one in inch
    const QRect firstLine = t.mapRect(QRectF(A.x() + step - 3, A.y() - 11, 6, 8)).toAlignedRect();
    const QRect secondLine = t.mapRect(QRectF(A.x() + 2 * step - 3, A.y() - 11, 6, 8)).toAlignedRect();
    QCOMPARE(hasWhiteIn(image, firstLine), !inch);
    QVERIFY(hasWhiteIn(image, secondLine));
    const QRect firstRow = t.mapRect(QRectF(A.x() - 9, A.y() + step - 8, 6, 8)).toAlignedRect();
    QCOMPARE(hasWhiteIn(image, firstRow), !inch);

    // the lines themselves lie on the step
    const QColor area(QStringLiteral("#808080"));
    // 20 units down stays clear of the first horizontal line, which lies one step down at 28.35 or
    // 36.
    const QPointF onLine = t.map(A + QPointF(step, 20));
    const QPointF between = t.map(A + QPointF(step / 2, 20));
    QVERIFY(nearestNear(image, between, area) < 6);
    // The line is read at its own pixel, since the 3 x 3 search would find the area right beside
    // it and report no difference.
    QVERIFY(colourDistance(image.pixelColor(onLine.toPoint()), area) > 20);
}

void TestPlateItem::fourCardMatWithoutSizes()
{
    // four slots without sizes: the number columns and right bars at height d7
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("Card"), 12.4, 17.56);
    plate.sizeRecord.cardType = QStringLiteral("Four");
    plate.sizeRecord.d1 = 0.5;
    plate.sizeRecord.d2 = 0.5;
    plate.sizeRecord.d3 = 1;
    plate.sizeRecord.d4 = 1;
    plate.sizeRecord.d5 = 1;
    plate.sizeRecord.d6 = 1;
    plate.sizeRecord.d7 = 2;
    PlateItem item;
    feed(item, plate, size(0, 0));
    const QImage image = paintItem(item);
    const QTransform& t = item.thumbnailTransform();
    const QColor blue(QStringLiteral("#0078D6"));
    const QColor band(129, 177, 180);
    const double W = 12.4 * kU;
    // W is 351.54 units, so the first group starts at x = 176 - 175.77 + 14.18, about 14.4.
    const QPointF B(176 - W / 2 + 0.5 * kU, 50);
    // The zeros in both steps stand for the missing slot width and height. Each step comes to 3
    // cm, 85.05 units, so the last group starts near (99.5, 135.05).
    const double columnStep = (1 + 0 + 1 + 1) * kU;
    const double rowStep = (0 + 2 + 1) * kU;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // From this corner, 0.5 and 1.5 cm across are the middles of the number column and of
            // the bar that follows without a gap. 2.6 cm down lies between the end of both at 2
            // and the next row at 3.
            const QPointF O = B + QPointF(columnStep * c, rowStep * r);
            // the number column and, with an empty slot, the bar right beside it
            QVERIFY(nearestNear(image, t.map(O + QPointF(0.5 * kU, 0.5 * kU)), blue) < 30);
            QVERIFY(nearestNear(image, t.map(O + QPointF(1.5 * kU, 0.5 * kU)), blue) < 30);
            // below d7 the band shows again
            QVERIFY(nearestNear(image, t.map(O + QPointF(1 * kU, 2.6 * kU)), band) < 30);
        }
    }
}

void TestPlateItem::printOutlineOnWhiteBrush_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");
    // On a white fill the near-black outline replaces the red of the stroke attribute; on yellow
    // the red stays.
    QTest::newRow("white fill") << QColor(Qt::white) << QColor(QStringLiteral("#191A1A"));
    QTest::newRow("yellow fill") << QColor(Qt::yellow) << QColor(Qt::red);
}

void TestPlateItem::printOutlineOnWhiteBrush()
{
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);
    const QRectF rect(100, 100, 300, 300);
    // The blue handed in here equals neither an expected outline nor a fill, so a shape edged in
    // it fails the check.
    ELEMENT_INFO e = element(0, rect, QStringLiteral("_ct_pc"), Qt::blue, QBrush(fill));
    e.pathList[0].preCutType = QStringLiteral("_ct_hb");
    e.pathList[0].elementData.attributes.insert(QStringLiteral("stroke"), QStringLiteral("#FF0000"));
    // 30 units at 113 / 850.5 pixels per unit are about 4 pixels, wide enough for the 3 x 3 search
    // to meet the stroke.
    e.pathList[0].elementData.attributes.insert(QStringLiteral("stroke-width"), QStringLiteral("30"));
    PlateItem item;
    feed(item, generalMat(30, 30), size(30, 30), elementMap({e}));
    const QImage image = paintItem(item);
    const QTransform& t = item.thumbnailTransform();
    QVERIFY(nearestNear(image, t.map(QPointF(100, 250)), outline) < 40);
    QVERIFY(nearestNear(image, t.map(rect.center()), fill) < 40);
}

// A red heart on a red mat: the grid's picture of the mat draws its outline
// a pixel wide and off the sheet's colour.
void TestPlateItem::aShapeInTheSheetsColourKeepsItsOutline()
{
    const QColor red(QStringLiteral("#E8486A"));
    STRUCT_BASE_PLATE_DATA plate = generalMat(30, 30);
    plate.colour2 = red.name();
    const ELEMENT_INFO e = element(0, QRectF(200, 200, 300, 300), QStringLiteral("_ct_jc"), red, QBrush(red));
    PlateItem item;
    feed(item, plate, size(30, 30), elementMap({e}));
    const QImage image = paintItem(item);
    const QTransform& t = item.thumbnailTransform();
    // The scale is 113 / 850.5 = 0.13. This makes sure the outline is tested in a small picture,
    // where a thin line is easily lost.
    QVERIFY(t.m11() < 0.5);
    // the edge holds a pixel far from the fill
    QColor inside;
    // Sheet and fill share one colour, so an outline in that colour would vanish. The inside
    // colour is fetched for the failure message.
    const int edge = squareEdgeAgainstInside(image, t, &inside);
    QVERIFY2(edge > 150, qPrintable(QStringLiteral("%1 %2").arg(edge).arg(inside.name())));
}

void TestPlateItem::hiddenElementsLeaveNoTrace_data()
{
    QTest::addColumn<bool>("elementVisible");
    QTest::addColumn<bool>("pathVisible");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("visible") << true << true << true;
    // Either flag alone is enough to hide the shape; the two hidden rows switch off one at a time.
    QTest::newRow("hidden element") << false << true << false;
    QTest::newRow("hidden path") << true << false << false;
}

void TestPlateItem::hiddenElementsLeaveNoTrace()
{
    QFETCH(bool, elementVisible);
    QFETCH(bool, pathVisible);
    QFETCH(bool, drawn);
    const QRectF rect(200, 200, 300, 300);
    ELEMENT_INFO e = element(0, rect, QStringLiteral("_ct_jc"), Qt::red, QBrush(Qt::red));
    e.isVisible = elementVisible;
    e.pathList[0].isVisible = pathVisible;
    PlateItem item;
    feed(item, generalMat(30, 30), size(30, 30), elementMap({e}));
    const QImage image = paintItem(item);
    const QColor at = image.pixelColor(item.thumbnailTransform().map(rect.center() + QPointF(10, 10)).toPoint());
    QCOMPARE(colourDistance(at, Qt::red) < 40, drawn);
    // Lacking red is not enough for a hidden shape: the area's grey has to show at (360, 360),
    // well inside the 200 to 500 square.
    if (!drawn)
        QVERIFY(colourDistance(at, QColor(QStringLiteral("#808080"))) < 30);
}

void TestPlateItem::unavailableButtonsAreDimmed_data()
{
    QTest::addColumn<QVariant>("enable");
    QTest::addColumn<int>("alpha");
    QTest::newRow("available") << QVariant(true) << 255;
    // the area over the frame, each at 0.4: 1 - 0.6 * 0.6 of full
    QTest::newRow("unavailable") << QVariant(false) << 163;
    // An invalid QVariant makes the test leave setProperty out, so the item is painted with the
    // property missing, which must look the same as false.
    QTest::newRow("never set") << QVariant() << 163;
}

void TestPlateItem::unavailableButtonsAreDimmed()
{
    QFETCH(QVariant, enable);
    QFETCH(int, alpha);
    PlateItem item;
    item.setData(1, generalMat(30, 30), size(30, 30), STRUCT_PAPER_DATA(), {}, false, QString());
    if (enable.isValid())
        item.setProperty("enable", enable);
    const QImage image = paintItem(item);
    // 440 lies about midway between the ruler lines at 425.25 and 453.6, so no line adds its own
    // opacity. The dimmed value is 0.64 x 255 = 163.2, and 3 levels either way are allowed.
    const QColor at = image.pixelColor(item.thumbnailTransform().map(QPointF(14, 440)).toPoint());
    QVERIFY2(qAbs(at.alpha() - alpha) <= 3, qPrintable(QString::number(at.alpha())));
}

void TestPlateItem::faceIconSettlesAfterPainting()
{
    PlateItem item;
    feed(item, generalMat(30, 30), size(30, 30));
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QTRY_VERIFY(item.thumbnailDraws() > 0);
    QCoreApplication::processEvents();
    // Painting hands the picture to the face as its icon, and setting an icon can ask for another
    // paint. The count is taken after a first round of events; five more must not raise it, or the
    // item would go on repainting itself.
    const int draws = item.thumbnailDraws();
    // an unchanged picture does not paint again by itself
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(item.thumbnailDraws(), draws);
    QVERIFY(!item.faceButton()->icon().isNull());
}

void TestPlateItem::hostileRecordsStayBounded()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN makes ordered comparisons false, so a limit written as a plain comparison can let it
    // through. The record mixes it with infinite, negative and huge values, which fail in
    // different ways.
    STRUCT_BASE_PLATE_DATA plate = generalMat(nan, 1e300, QRectF(inf, -5, nan, 1e300));
    plate.sizeRecord.cardType = QStringLiteral("Four");
    plate.sizeRecord.d7 = nan;
    plate.sizes = {size(inf, nan, QStringLiteral("RRR"))};
    // "Other" is none of the kinds used elsewhere in these tests, so it shows what the item does
    // with an unknown one.
    const QStringList kinds = {QStringLiteral("General"), QStringLiteral("None"), QStringLiteral("Card"),
                               QStringLiteral("Other")};
    ELEMENT_INFO e = element(0, QRectF(1e12, -1e12, 1e12, 1e12), QStringLiteral("_ct_pc"));
    e.pathList[0].preCutType = QStringLiteral("_ct_hb");
    // This text converts to an infinite number, so the stroke width is unbounded although it
    // arrives as a string.
    e.pathList[0].elementData.attributes.insert(QStringLiteral("stroke-width"), QStringLiteral("inf"));
    for (const QString& kind : kinds) {
        plate.plateType = kind;
        for (bool paper : {false, true}) {
            PlateItem item;
            item.setProperty("enable", true);
            item.setData(1, plate, size(1e300, nan), STRUCT_PAPER_DATA(), elementMap({e}), paper, QString());
            const QImage image = paintItem(item);
            // Getting here means the paint returned. The fixed size shows that the record's
            // numbers do not decide how large an image is made, for four kinds with and without
            // paper mode, eight items in all.
            QCOMPARE(image.size(), QSize(113, 120));
        }
    }
}

FERROW_TEST_MAIN(TestPlateItem)
#include "tst_plateitem.moc"
