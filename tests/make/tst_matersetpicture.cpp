// The mat card's pictures: the mat picture of its preview and the print page
// of paper mode, checked by sampled pixels at positions computed from the fit.

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>

using namespace matercardtest;

namespace {

// The fit of a square mat side x side units into the 160 x 170 picture.
QPoint squarePx(double x, double y, double side)
{
    // The two axes scale apart, since a square mat is stretched to the full 160 x 170. toPoint
    // rounds to the nearest pixel: (250, 250) on an 850.5 unit mat is (47.03, 49.97) and gives
    // (47, 50).
    return QPointF(x * 160 / side, y * 170 / side).toPoint();
}

// Draws at once instead of waiting for a paint event, because these cards are not shown and their
// pixmap stays null until something draws it. Call it again after a change to get the new picture.
QImage pictureOf(MaterSetWidget& card)
{
    card.drawPlateImage();
    return card.getPreviewPixmap().toImage();
}

// A distance of exactly the tolerance still counts as near. The print page tests compare exact
// colours instead, so use this for the small scaled picture.
bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return MakeTest::colourDistance(a, b) <= tolerance;
}

// The lowest red value of the rows from y0 to y1 in one column.
int darkestRed(const QImage& image, int x, int y0, int y1)
{
    // Starting at 255 makes an empty range read as "no line found". A clear pixel, or one outside
    // the image, reads as red 0 and would pass for a dark line, so the column and rows have to lie
    // on the drawn mat.
    int darkest = 255;
    for (int y = y0; y <= y1; ++y)
        darkest = qMin(darkest, image.pixelColor(x, y).red());
    return darkest;
}

// The counterpart for light lines on a dark mat. It starts at 0, so here clear pixels and an empty
// range read as "no line found".
int brightestRed(const QImage& image, int x, int y0, int y1)
{
    int brightest = 0;
    for (int y = y0; y <= y1; ++y)
        brightest = qMax(brightest, image.pixelColor(x, y).red());
    return brightest;
}

// Finds label text by one pixel with all three channels above 200. The mats searched this way are
// #202020 and #3060A0, whose highest channel is 160, so neither can be taken for a label. The
// box's bottom and right edges are included, as QRect counts them.
bool hasWhite(const QImage& image, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && c.red() > 200 && c.green() > 200 && c.blue() > 200)
                return true;
        }
    }
    return false;
}

// Works on its own copy of the mat and returns it, so the caller's record is untouched. The second
// colour is the one the tests expect at points on the work area.
STRUCT_BASE_PLATE_DATA coloured(STRUCT_BASE_PLATE_DATA mat, const QString& frame, const QString& inner)
{
    mat.colour1 = frame;
    mat.colour2 = inner;
    return mat;
}

// Fills the first path of the element and gives it a one unit pen in the same colour, so a sample
// near the edge reads like the middle. It relies on element() returning at least one path, as
// first() needs a non-empty list.
ELEMENT_INFO filled(const QRectF& rect, const QColor& fill, const QString& ctype = QStringLiteral("_ct_jc"))
{
    ELEMENT_INFO e = element(rect, ctype);
    e.pathList.first().brush = QBrush(fill);
    e.pathList.first().elementData.pen = QPen(fill, 1);
    return e;
}

// The marks are insets in centimetres packed into a QRectF as left, top, right and bottom, not a
// position and a size. The default null rectangle means insets of zero.
STRUCT_PAPER_DATA sheet(const QString& name, double width, double height, const QRectF& marks = QRectF())
{
    STRUCT_PAPER_DATA p = MakeTest::paper(width, height);
    p.name = name;
    p.markInsets = marks;
    return p;
}

// A paper-mode card of a General mat with the sheet and the elements.
void preparePaperCard(MaterSetWidget& card, const STRUCT_PAPER_DATA& paper, const QList<ELEMENT_INFO>& elements,
                      const QRectF& border = QRectF())
{
    // The first false leaves the elements where the test put them; passing true would arrange them
    // in rows and every sampled position would be off. The border is the mat's frame in
    // centimetres, which shifts the sheet on the mat.
    card.setPaperMode(true);
    card.setPlateData(plate(QStringLiteral("General"), 30, 30, {}, border));
    card.setPaperData(paper);
    card.setElementDatas(mapOf(elements), false, false);
}

}

// Each test builds its own cards, sets their records, and then either draws the small picture or
// asks for the print page and samples pixels. The slots ending in _data supply the rows for the
// test of the same name. What the cards share is the chosen family and the Common singleton, which
// init() resets.
class TestMaterSetPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void opacityFollowsCheckAndHover_data();
    void opacityFollowsCheckAndHover();
    void paintDrawsThePictureOnce();
    void pictureKeepsItsColoursWhileTheCardIsDisabled();
    void longWorkAreaGrowsTheMat();
    void squareMatFillsThePicture_data();
    void squareMatFillsThePicture();
    void rulerSteps_data();
    void rulerSteps();
    void wholeInchLabelsOnly();
    void rollRulersStayInCm();
    void cardMatBackgroundByFamily_data();
    void cardMatBackgroundByFamily();
    void hiddenElementsAndPathsAbsent();
    void aShapeInTheSheetsColourKeepsItsOutline();
    void unknownPadGivesAnEmptyWorkRect();
    void brokenRecordsDrawNothingWild();

    void printPageSizeFromPaper_data();
    void printPageSizeFromPaper();
    void printPageMarksByFamily_data();
    void printPageMarksByFamily();
    void printPageHoldsOnlyPrintPaths();
    void printPathsKeepTheirColours();
    void printPageDrawsMergeChildrenAndImages();
    void printPageClipsAtTheSheet();
    void unusablePaperGivesNoPage_data();
    void unusablePaperGivesNoPage();
    void pageOfACardNeverPainted();
    void noPageOutsidePaperMode();
    void pageSizeFromPaperName_data();
    void pageSizeFromPaperName();
};

// Qt Test runs this before each test and each data row, so an inch setting, a family or a paper
// list left by one row can't reach the next. setMetric(false) gives centimetre rulers; the tests
// for inches pass true.
void TestMaterSetPicture::init()
{
    useFamily(QString());
    Common* common = Common::Instance();
    common->setMetric(false);
    common->setBasePlateData({});
    common->setLocalPaperData({});
}

// 102 is 40 percent of 255: a card that is neither checked nor hovered shows its picture faded.
// Either state alone is enough for full opacity.
void TestMaterSetPicture::opacityFollowsCheckAndHover_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("alpha");
    QTest::newRow("neither") << false << false << 102;
    QTest::newRow("checked") << true << false << 255;
    QTest::newRow("hovered") << false << true << 255;
}

void TestMaterSetPicture::opacityFollowsCheckAndHover()
{
    QFETCH(bool, checked);
    QFETCH(bool, hovered);
    QFETCH(int, alpha);
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 30, 30), "#202020", "#3060A0"));
    card.setPlateSize(size(30, 30));
    card.setChecked(checked);
    if (hovered) {
        // sendEvent delivers the event before it returns, so the hover state is set by the time
        // the picture is drawn, with no real pointer involved.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&card, &enter);
        QVERIFY(card.isHovered());
    }
    // The middle of a centimetre cell, away from the ruler lines.
    const QColor c = pictureOf(card).pixelColor(squarePx(14.175 + 283.5, 14.175 + 283.5, 850.5));
    // Only the opacity may differ between the rows. pixelColor gives the colour apart from its
    // alpha, so the faded picture is held to the same mat colour below; the two steps of slack
    // allow for rounding.
    QVERIFY2(qAbs(c.alpha() - alpha) <= 2, qPrintable(QString::number(c.alpha())));
    QVERIFY2(near(c, QColor(0x30, 0x60, 0xA0)), qPrintable(c.name()));
}

// Setters only mark the picture as dirty, and the next paint draws it and clears the mark. The
// test follows that cycle twice, once after the setup and once after a hover.
void TestMaterSetPicture::paintDrawsThePictureOnce()
{
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 30, 30), "#202020", "#3060A0"));
    card.initWin();
    card.setPlateSize(size(30, 30));
    QVERIFY(card.plateImageDirty());
    QVERIFY(card.getPreviewPixmap().isNull());
    // grab() renders the widget offscreen and so runs its paint code without showing a window.
    card.grab();
    QVERIFY(!card.plateImageDirty());
    QCOMPARE(card.getPreviewPixmap().size(), QSize(160, 170));
    // The label must show the very pixels getPreviewPixmap returns. ReturnByValue picks the
    // pixmap() overload that returns a pixmap and not a pointer.
    QCOMPARE(card.previewLabel()->pixmap(Qt::ReturnByValue).toImage(), card.getPreviewPixmap().toImage());
    // Hovering marks it again; the next paint brings full opacity.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&card, &enter);
    QVERIFY(card.plateImageDirty());
    card.grab();
    QCOMPARE(card.getPreviewPixmap().toImage().pixelColor(squarePx(297.675, 297.675, 850.5)).alpha(), 255);
}

// While a mat cuts the card column is disabled: the picture still shows the
// mat and its shapes in their colours, not a greyed-out blank.
void TestMaterSetPicture::pictureKeepsItsColoursWhileTheCardIsDisabled()
{
    const QColor mat(0x30, 0x60, 0xA0);
    QWidget column;
    // The column owns the card through the parent link and deletes it, so the test must not. The
    // parent is also what passes the disabled state down to the card and its label.
    auto* card = new MaterSetWidget(&column);
    card->setPlateData(coloured(plate(QStringLiteral("General"), 30, 30), "#202020", mat.name()));
    card->initWin();
    card->setPlateSize(size(30, 30));
    card->setElementDatas(mapOf({filled(QRectF(100, 100, 300, 300), Qt::red)}), false, false);
    card->setChecked(true);
    card->drawPlateImage();
    // Disabling comes after drawing on purpose: a QLabel greys its pixmap when it paints itself
    // disabled, so the pixmap alone would not show the change. That is why the label is grabbed
    // below and the preview pixmap isn't read.
    column.setEnabled(false);
    QVERIFY(!card->previewLabel()->isEnabled());
    const QImage shown = card->previewLabel()->grab().toImage();
    // The label may be larger than its pixmap. Half the spare width and height is added to every
    // sample, which takes the picture to be centred; for a label of exactly 160 x 170 the offset
    // is zero.
    const QPoint offset((shown.width() - 160) / 2, (shown.height() - 170) / 2);
    const QColor shape = shown.pixelColor(squarePx(250, 250, 850.5) + offset);
    const QColor sheet = shown.pixelColor(squarePx(600, 600, 850.5) + offset);
    QVERIFY2(near(shape, Qt::red), qPrintable(shape.name()));
    QVERIFY2(near(sheet, mat), qPrintable(sheet.name()));
}

// The mat record says 30 cm long, but the chosen size asks for 60 cm of work area. The mat has to
// grow to hold that plus its 1 cm frame at top and bottom.
void TestMaterSetPicture::longWorkAreaGrowsTheMat()
{
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 30, 30, {}, QRectF(0, 1, 0, 1)), "#202020", "#3060A0"));
    card.setPlateSize(size(30, 60));
    card.setChecked(true);
    const QImage image = pictureOf(card);
    // The mat is 60 + 2 cm long now: 1757.7 units fitted into 170 pixels,
    // 82 pixels wide about x = 80.
    const double scale = 170 / 1757.7;
    // The 82 pixel wide mat covers about x = 39 to 121, so 20 lies outside it and 42 just inside.
    // A picture stretched to the full width would fail the first check.
    QCOMPARE(image.pixelColor(QPoint(20, 85)).alpha(), 0);
    QVERIFY(image.pixelColor(QPoint(42, 85)).alpha() > 0);
    // 1650 units down is near the end of the work area, which runs from 28.35 to 1729.35. It lands
    // at row 160, and it would lie beyond a mat that had stayed 30 cm long.
    const QPoint low = QPointF(80, 1650 * scale).toPoint();
    QVERIFY(near(image.pixelColor(low), QColor(0x30, 0x60, 0xA0)));
    QCOMPARE(card.workRect(), QRectF(0, 28.35, 850.5, 1701));
}

void TestMaterSetPicture::squareMatFillsThePicture_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("bottomRowUsed");
    QTest::newRow("square") << 30.0 << true;
    // 31 cm keeps its aspect: 165 pixels high.
    QTest::newRow("a centimetre longer") << 31.0 << false;
}

void TestMaterSetPicture::squareMatFillsThePicture()
{
    QFETCH(double, length);
    QFETCH(bool, bottomRowUsed);
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 30, length), "#202020", "#3060A0"));
    card.setPlateSize(size(30, length));
    card.setChecked(true);
    const QImage image = pictureOf(card);
    // Row 168 tells the two fits apart: the stretched square reaches it, while the 31 cm mat stops
    // short of it. Row 160 below is covered in both cases and proves that a mat was drawn at all.
    QCOMPARE(image.pixelColor(QPoint(80, 168)).alpha() > 0, bottomRowUsed);
    QVERIFY(image.pixelColor(QPoint(80, 160)).alpha() > 0);
}

void TestMaterSetPicture::rulerSteps_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<bool>("lineAtCm");
    QTest::addColumn<bool>("lineAtHalfInch");
    QTest::newRow("cm") << false << true << false;
    QTest::newRow("inch") << true << false << true;
}

void TestMaterSetPicture::rulerSteps()
{
    QFETCH(bool, inch);
    QFETCH(bool, lineAtCm);
    QFETCH(bool, lineAtHalfInch);
    // True selects inches. The setting is global and is read when the picture is drawn, so it has
    // to be set before pictureOf().
    Common::Instance()->setMetric(inch);
    // A 6 cm mat: 170.1 units, about a pixel a unit. Lines in the mat's line
    // colour (the grey darkened) across the light grey mat.
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 6, 6), "#202020", "#A6A6A6"));
    card.setPlateSize(size(6, 6));
    card.setChecked(true);
    const QImage image = pictureOf(card);
    // Column 45 is about 47.8 units, between the upright lines at 28.35 and 56.7 (cm) and those at
    // 36 and 72 (half inches). A column on one of these would read dark in every row.
    const int x = 45;
    const int cmRow = squarePx(0, 28.35, 170.1).y();
    // Half an inch is 1.27 cm, so 1.27 * 28.35 = 36.0045 units, which is row 36. The first
    // centimetre is row 28, so the row ranges searched below do not touch.
    const int halfInchRow = squarePx(0, 36.0045, 170.1).y();
    // The mat's own red is 166, so a value below 145 can only come from a darker ruler line.
    QCOMPARE(darkestRed(image, x, cmRow - 1, cmRow + 1) < 145, lineAtCm);
    QCOMPARE(darkestRed(image, x, halfInchRow - 1, halfInchRow) < 145, lineAtHalfInch);
}

// With inch rulers the lines stand every half inch but only whole inches carry a number; with
// centimetres each line has one. The same card is drawn in both units and the label places are
// searched for white text.
void TestMaterSetPicture::wholeInchLabelsOnly()
{
    Common::Instance()->setMetric(true);
    // 4 cm with a 1 cm frame left and top, where the row labels stand:
    // 113.4 units, 1.4 pixels a unit.
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 4, 4, {}, QRectF(1, 1, 0, 0)), "#202020", "#3060A0"));
    card.setPlateSize(size(3, 3));
    card.setChecked(true);
    const QImage image = pictureOf(card);
    // The label of a row ends 3 units left of the frame's inner edge, on the line.
    const auto labelBox = [](double lineY) {
        return QRect(squarePx(14, lineY - 9, 113.4), squarePx(25.35, lineY, 113.4));
    };
    const double top = 28.35;
    // The first half inch line must have no label, while the second, 72.009 units below the top of
    // the work area, marks a whole inch. At about 100.4 units it still fits on the 113.4 unit mat.
    QVERIFY(!hasWhite(image, labelBox(top + 36.0045)));
    QVERIFY(hasWhite(image, labelBox(top + 2 * 36.0045)));

    // No setter of the card is called after the switch. pictureOf() draws again regardless, so the
    // new unit shows.
    Common::Instance()->setMetric(false);
    const QImage cm = pictureOf(card);
    QVERIFY(hasWhite(cm, labelBox(top + 28.35)));
    QVERIFY(hasWhite(cm, labelBox(top + 2 * 28.35)));
}

// A roll keeps centimetre lines even with inches selected. The family is empty here, and the
// picture shows the chosen 6 cm length, not the roll's 125 cm.
void TestMaterSetPicture::rollRulersStayInCm()
{
    Common::Instance()->setMetric(true);
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("None"), 6, 125), "#202020", "#3060A0"));
    card.setPlateSize(size(6, 6));
    card.setChecked(true);
    const QImage image = pictureOf(card);
    // A 6 x 6 cm roll with its 30 unit frame: 200.1 units a side, moved by
    // (20, 20) and shrunk to 140 x 150 pixels.
    const auto px = [](double x, double y) {
        // Follows a point through the drawing: fit to 160 x 170, move by 20 each way, then shrink
        // by 140/160 and 150/170. For y = 28.35 that is (24.09 + 20) * 0.882, row 39; the half
        // inch lands on row 45.
        return QPointF((x * 160 / 200.1 + 20) * 0.875, (y * 170 / 200.1 + 20) * 0.88235295).toPoint();
    };
    const int x = px(14, 0).x();
    const int cmRow = px(0, 28.35).y();
    const int inchRow = px(0, 36.0045).y();
    // Here the lines are lighter than the mat, whose red is 48. Above 100 is a line and below 70
    // is bare mat; rows 38 to 40 and 44 to 46 are searched, so neither check sees the other's
    // line.
    QVERIFY(brightestRed(image, x, cmRow - 1, cmRow + 1) > 100);
    QVERIFY(brightestRed(image, x, inchRow - 1, inchRow + 1) < 70);
    QVERIFY(near(image.pixelColor(px(14, 14)), QColor(0x30, 0x60, 0xA0)));
    // Outside the roll's frame the picture stays clear.
    QCOMPARE(image.pixelColor(px(190, 100)).alpha(), 0);
}

void TestMaterSetPicture::cardMatBackgroundByFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("background");
    QTest::newRow("T6") << "T6" << false;
    QTest::newRow("T7") << "T7" << true;
    QTest::newRow("T8") << "T8" << true;
}

void TestMaterSetPicture::cardMatBackgroundByFamily()
{
    QFETCH(QString, family);
    QFETCH(bool, background);
    useFamily(family);
    STRUCT_BASE_PLATE_DATA mat = coloured(plate(QStringLiteral("Card"), 10, 15, {}, QRectF(1, 1, 1, 1)), "#202020", "#3060A0");
    // The card type belongs to the mat's size record, so it has to be set before the mat is handed
    // to the card.
    mat.sizeRecord.cardType = QStringLiteral("Single");
    MaterSetWidget card;
    card.setPlateData(mat);
    card.setPlateSize(size(8, 13));
    card.setChecked(true);
    const QImage image = pictureOf(card);
    // 283.5 x 425.25 units, 170 pixels high, centred on x = 80.
    const double scale = 170 / 425.25;
    const auto px = [&](double x, double y) { return QPointF(x * scale + 80 - 283.5 * scale / 2, y * scale).toPoint(); };
    // The frame shows the card-mat picture or nothing; the card area its colour.
    QCOMPARE(image.pixelColor(px(14, 200)).alpha() > 0, background);
    QVERIFY(near(image.pixelColor(px(127.5, 212)), QColor(0x30, 0x60, 0xA0)));
    QCOMPARE(card.workRect(), QRectF(28.35, 28.35, 226.8, 368.55));
}

// Elements and paths have their own visible flags, and either one keeps a shape off the picture.
// The children of a merge are the exception: they are drawn whatever their flag says.
void TestMaterSetPicture::hiddenElementsAndPathsAbsent()
{
    const QColor mat(0x30, 0x60, 0xA0);
    ELEMENT_INFO shown = filled(QRectF(100, 100, 100, 100), Qt::red);
    ELEMENT_INFO hidden = filled(QRectF(300, 100, 100, 100), Qt::green);
    hidden.isVisible = false;
    ELEMENT_INFO halfHidden = filled(QRectF(500, 100, 100, 100), Qt::blue);
    // Starts as a copy of the blue path and is moved 200 units down, so the one element holds a
    // visible and a hidden path at different places.
    PATH_INFO hiddenPath = halfHidden.pathList.first();
    hiddenPath.path = rectPath(QRectF(500, 300, 100, 100));
    hiddenPath.brush = QBrush(Qt::yellow);
    hiddenPath.isVisible = false;
    halfHidden.pathList.append(hiddenPath);
    // A merge drawn by its children, hidden ones too, never by its outline.
    ELEMENT_INFO merged = filled(QRectF(100, 500, 300, 300), Qt::magenta);
    PATH_INFO& merge = merged.pathList.first();
    merge.elementData.type = 97;
    merge.elementData.mergeType = 7;
    PATH_INFO child = cutPath(QStringLiteral("_ct_jc"), rectPath(QRectF(150, 550, 100, 100)));
    child.brush = QBrush(Qt::cyan);
    child.isVisible = false;
    merge.childList.append(child);

    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 30, 30), "#202020", mat.name()));
    card.setPlateSize(size(30, 30));
    card.setElementDatas(mapOf({shown, hidden, halfHidden, merged}), false, false);
    card.setChecked(true);
    const QImage image = pictureOf(card);
    const auto at = [&](double x, double y) { return image.pixelColor(squarePx(x, y, 850.5)); };
    QVERIFY(near(at(150, 150), Qt::red));
    QVERIFY(near(at(350, 150), mat));
    QVERIFY(near(at(550, 150), Qt::blue));
    QVERIFY(near(at(550, 350), mat));
    QVERIFY(near(at(200, 600), Qt::cyan));
    // (350, 750) is inside the magenta outline of the merge but outside its child, so the mat
    // showing there proves that the outline is not filled.
    QVERIFY(near(at(350, 750), mat));
}

// A red heart on a red mat: the card's picture draws its outline a pixel
// wide and off the sheet's colour.
void TestMaterSetPicture::aShapeInTheSheetsColourKeepsItsOutline()
{
    const QColor red(QStringLiteral("#E8486A"));
    ELEMENT_INFO heart = filled(QRectF(200, 200, 300, 300), red);
    // Both pens of the path are now the fill's red, as filled() set the other one. Any other
    // colour found at the edge must then come from the picture's own outline.
    heart.pathList.first().pen = QPen(red, 1);
    MaterSetWidget card;
    card.setPlateData(coloured(plate(QStringLiteral("General"), 30, 30), "#202020", red.name()));
    card.setPlateSize(size(30, 30));
    card.setElementDatas(mapOf({heart}), false, false);
    card.setChecked(true);
    const QImage image = pictureOf(card);
    const QColor inside = image.pixelColor(squarePx(350, 350, 850.5));
    int edge = 0;
    for (double y = 250; y <= 450; y += 10) {
        const QPoint p = squarePx(200, y, 850.5);
        // The left edge at 200 units falls at x = 37.6 and is rounded to 38. Looking one pixel to
        // either side finds a one pixel line wherever rounding put it, and the largest distance
        // along the edge counts.
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(p + QPoint(dx, 0)))
                edge = qMax(edge, MakeTest::colourDistance(image.pixelColor(p + QPoint(dx, 0)), inside));
        }
    }
    QVERIFY2(edge > 150, qPrintable(QStringLiteral("%1 %2").arg(edge).arg(inside.name())));
}

// On T8 the work size is looked up by the mat's pad name among the paper's work sizes. A name
// without a match gives size zero, and the same card recovers once the mat names a listed pad: 19
// x 27 cm is 538.65 x 765.45 units.
void TestMaterSetPicture::unknownPadGivesAnEmptyWorkRect()
{
    useFamily(QStringLiteral("T8"));
    STRUCT_PAPER_DATA paper = sheet(QStringLiteral("A4"), 21, 29.7);
    paper.paperSizes = {size(20, 28, QStringLiteral("short"))};
    paper.workSizes = {size(19, 27, QStringLiteral("short"))};
    MaterSetWidget card;
    card.setPaperMode(true);
    card.setPlateData(plate(QStringLiteral("General"), 30, 30, {}, {}, {}, QStringLiteral("long")));
    card.setPaperData(paper);
    pictureOf(card);
    QCOMPARE(card.workRect().size(), QSizeF(0, 0));
    card.setPlateData(plate(QStringLiteral("General"), 30, 30, {}, {}, {}, QStringLiteral("short")));
    pictureOf(card);
    QCOMPARE(card.workRect(), QRectF(0, 0, 538.65, 765.45));
}

void TestMaterSetPicture::brokenRecordsDrawNothingWild()
{
    // Lengths that are no lengths: the picture is drawn, empty or small.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double length : {0.0, -5.0, nan, inf, 1e300}) {
        MaterSetWidget card;
        // The bad length goes in as mat size, frame inset, scale and chosen size at once. The
        // picture must keep its fixed 160 x 170, both for the plain mat and for the roll set
        // further down.
        STRUCT_BASE_PLATE_DATA mat = plate(QStringLiteral("General"), length, length, {}, QRectF(length, 0, 0, 0));
        mat.scale = float(length);
        card.setPlateData(mat);
        card.setPlateSize(size(length, length));
        card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
        QCOMPARE(pictureOf(card).size(), QSize(160, 170));
        card.setPlateData(plate(QStringLiteral("None"), length, length));
        QCOMPARE(pictureOf(card).size(), QSize(160, 170));
    }
}

void TestMaterSetPicture::printPageSizeFromPaper_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("pixels");
    // Four pixels a unit, 113.4 a centimetre, cut toward zero.
    QTest::newRow("A4") << 21.0 << 29.7 << QSize(2381, 3367);
    QTest::newRow("Letter") << 21.59 << 27.94 << QSize(2448, 3168);
}

void TestMaterSetPicture::printPageSizeFromPaper()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, pixels);
    MaterSetWidget card;
    // Both rows name the sheet "A4", so the Letter row passes only if the pixels come from the
    // width and height and not from the name.
    preparePaperCard(card, sheet(QStringLiteral("A4"), width, height), {});
    const QImage page = card.getPcImage();
    QCOMPARE(page.size(), pixels);
    QCOMPARE(page.pixelColor(10, 10), QColor(Qt::white));
}

void TestMaterSetPicture::printPageMarksByFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<bool>("corners");
    QTest::newRow("T6") << "T6" << true << false;
    QTest::newRow("T7") << "T7" << false << true;
    QTest::newRow("T8") << "T8" << false << false;
}

// All families get the same 1 cm insets, so the family alone decides between dots, corner strokes
// and no marks. The triangle comes with either kind of mark.
void TestMaterSetPicture::printPageMarksByFamily()
{
    QFETCH(QString, family);
    QFETCH(bool, dots);
    QFETCH(bool, corners);
    useFamily(family);
    MaterSetWidget card;
    preparePaperCard(card, sheet(QStringLiteral("A4"), 21, 29.7, QRectF(1, 1, 1, 1)), {});
    const QImage page = card.getPcImage();
    // The mark frame's corner 1 cm in: a dot's centre on T6; on T7 a stroke
    // runs 2 cm along each edge, 1 cm from the corner here.
    const QColor corner = page.pixelColor(113, 113);
    const QColor alongTop = page.pixelColor(113 + 113, 114);
    QCOMPARE(corner == QColor(Qt::black), dots || corners);
    QCOMPARE(alongTop == QColor(Qt::black), corners);
    const QColor bottomRight = page.pixelColor(page.width() - 114, page.height() - 114);
    QCOMPARE(bottomRight == QColor(Qt::black), dots || corners);
    // The triangle's box starts a box width left of the sheet's middle, above
    // the frame: (287.5, 16.25) units lies in it.
    QCOMPARE(page.pixelColor(1150, 65) == QColor(Qt::black), dots || corners);
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() / 2), QColor(Qt::white));
}

// Only the _ct_pc path reaches the paper. Page pixels are four times the units: the first square's
// middle, 75 units, is pixel 300, and the next ones follow 400 pixels apart.
void TestMaterSetPicture::printPageHoldsOnlyPrintPaths()
{
    MaterSetWidget card;
    preparePaperCard(card, sheet(QStringLiteral("A4"), 21, 29.7),
                     {filled(QRectF(50, 50, 50, 50), Qt::red, QStringLiteral("_ct_pc")),
                      filled(QRectF(150, 50, 50, 50), Qt::blue, QStringLiteral("_ct_jc")),
                      filled(QRectF(250, 50, 50, 50), Qt::green, QStringLiteral("_ct_hb")),
                      filled(QRectF(350, 50, 50, 50), Qt::yellow, QStringLiteral("_ct_yd"))});
    const QImage page = card.getPcImage();
    QCOMPARE(page.pixelColor(300, 300), QColor(Qt::red));
    QCOMPARE(page.pixelColor(700, 300), QColor(Qt::white));
    QCOMPARE(page.pixelColor(1100, 300), QColor(Qt::white));
    QCOMPARE(page.pixelColor(1500, 300), QColor(Qt::white));
    // Edges of the skipped paths are not drawn either.
    QCOMPARE(page.pixelColor(600, 200), QColor(Qt::white));
}

void TestMaterSetPicture::printPathsKeepTheirColours()
{
    // A print outline in the mat's own colour stays that colour on paper.
    ELEMENT_INFO outline = element(QRectF(50, 50, 100, 100), QStringLiteral("_ct_pc"));
    outline.pathList.first().elementData.pen = QPen(QColor(QStringLiteral("#A6A6A6")), 10);
    MaterSetWidget card;
    preparePaperCard(card, sheet(QStringLiteral("A4"), 21, 29.7), {outline});
    const QImage page = card.getPcImage();
    // (200, 400) lies on the left edge at 50 units, in the middle of the 10 unit pen. (400, 400)
    // is the centre of the shape, which has no fill, so the paper shows through.
    QCOMPARE(page.pixelColor(200, 400), QColor(QStringLiteral("#A6A6A6")));
    QCOMPARE(page.pixelColor(400, 400), QColor(Qt::white));
}

void TestMaterSetPicture::printPageDrawsMergeChildrenAndImages()
{
    ELEMENT_INFO merged = filled(QRectF(50, 50, 300, 300), Qt::blue, QStringLiteral("_ct_pc"));
    PATH_INFO& merge = merged.pathList.first();
    merge.elementData.type = 97;
    merge.elementData.mergeType = 7;
    PATH_INFO child = cutPath(QStringLiteral("_ct_pc"), rectPath(QRectF(60, 60, 40, 40)));
    child.brush = QBrush(Qt::red);
    child.isVisible = false;
    merge.childList.append(child);
    PATH_INFO picture = cutPath(QStringLiteral("_ct_pc"), rectPath(QRectF(200, 200, 50, 50)));
    picture.elementData.type = 64;
    picture.image = QImage(10, 10, QImage::Format_RGB32);
    picture.image.fill(Qt::green);
    // Qt applies the left factor first: the 10 x 10 image grows to 50 x 50 and is then moved to
    // (200, 200), filling its path. The other order would scale the offset too.
    picture.transform = QTransform::fromScale(5, 5) * QTransform::fromTranslate(200, 200);
    merge.childList.append(picture);
    MaterSetWidget card;
    preparePaperCard(card, sheet(QStringLiteral("A4"), 21, 29.7), {merged});
    const QImage page = card.getPcImage();
    QCOMPARE(page.pixelColor(320, 320), QColor(Qt::red));
    QCOMPARE(page.pixelColor(900, 900), QColor(Qt::green));
    // (150, 325) units is inside the blue merge outline but in neither child, so the paper must
    // stay white.
    QCOMPARE(page.pixelColor(600, 1300), QColor(Qt::white));
}

void TestMaterSetPicture::printPageClipsAtTheSheet()
{
    // The sheet sits inside the mat's 1 cm frame; the page starts at the sheet.
    MaterSetWidget card;
    // The 1 cm frame puts the sheet's left edge at 28.35 units. The blue shape ends at 20 and
    // misses the page. The red one starts 250 units into the page and runs past its end at 283.5,
    // so the last column, 1133, is still red.
    preparePaperCard(card, sheet(QStringLiteral("small"), 10, 10),
                     {filled(QRectF(0, 100, 20, 50), Qt::blue, QStringLiteral("_ct_pc")),
                      filled(QRectF(28.35 + 250, 100, 100, 50), Qt::red, QStringLiteral("_ct_pc"))},
                     QRectF(1, 1, 1, 1));
    const QImage page = card.getPcImage();
    QCOMPARE(page.size(), QSize(1134, 1134));
    QCOMPARE(page.pixelColor(0, 350), QColor(Qt::white));
    QCOMPARE(page.pixelColor(1133, 350), QColor(Qt::red));
}

// The second column is the size as it appears in the error message: width * 113.4, then the
// height. -5 cm gives -567 and 29.7 cm gives 3367.
void TestMaterSetPicture::unusablePaperGivesNoPage_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("requested");
    QTest::newRow("zero") << 0.0 << "0x3367";
    QTest::newRow("negative") << -5.0 << "-567x3367";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nanx3367";
    QTest::newRow("endless") << std::numeric_limits<double>::infinity() << "infx3367";
    // Far beyond any sheet: no page of gigabytes.
    QTest::newRow("a kilometre") << 100000.0 << "11340000x3367";
}

void TestMaterSetPicture::unusablePaperGivesNoPage()
{
    QFETCH(double, width);
    QFETCH(QString, requested);
    MaterSetWidget card;
    preparePaperCard(card, sheet(QStringLiteral("odd"), width, 29.7), {filled(QRectF(0, 0, 10, 10), Qt::red, "_ct_pc")});
    // Qt Test fails the test if an announced message never arrives, so these lines check the error
    // report as well as keep the log quiet. The texts must match exactly.
    QTest::ignoreMessage(QtCriticalMsg, "drawPcImage Failed to create image. Possible causes:");
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("- Invalid dimensions: ") + requested));
    QVERIFY(card.getPcImage().isNull());
    // Marked again only by the next change.
    QVERIFY(card.getPcImage().isNull());
}

// The card keeps two marks: one for the small picture, cleared by painting, and one for the page,
// cleared by getPcImage(). The page is drawn on request, so it needs no earlier paint of the card.
void TestMaterSetPicture::pageOfACardNeverPainted()
{
    MaterSetWidget card;
    preparePaperCard(card, sheet(QStringLiteral("A4"), 21, 29.7),
                     {filled(QRectF(50, 50, 50, 50), Qt::red, QStringLiteral("_ct_pc"))});
    QVERIFY(!card.isVisible());
    QCOMPARE(card.getPcImage().pixelColor(300, 300), QColor(Qt::red));
    // A later change reaches the printer; painting the card leaves the large
    // page to the printer's request.
    card.setElementDatas(mapOf({filled(QRectF(150, 50, 50, 50), Qt::red, QStringLiteral("_ct_pc"))}), false, false);
    card.grab();
    QVERIFY(!card.plateImageDirty());
    QVERIFY(card.previewDirty());
    const QImage page = card.getPcImage();
    QVERIFY(!card.previewDirty());
    QCOMPARE(page.pixelColor(300, 300), QColor(Qt::white));
    QCOMPARE(page.pixelColor(700, 300), QColor(Qt::red));
}

// The card has a printable path and its page mark is set, yet without paper mode the request gives
// a null image, both before and after a paint.
void TestMaterSetPicture::noPageOutsidePaperMode()
{
    MaterSetWidget card;
    card.setPlateData(plate(QStringLiteral("General"), 30, 30));
    card.setElementDatas(mapOf({filled(QRectF(50, 50, 50, 50), Qt::red, QStringLiteral("_ct_pc"))}), false, false);
    QVERIFY(card.previewDirty());
    QVERIFY(card.getPcImage().isNull());
    card.grab();
    QVERIFY(card.getPcImage().isNull());
}

// The page sizes pass through the table as int and are turned back into the enum for the
// comparison. A name outside the list, such as B5, falls back to A4.
void TestMaterSetPicture::pageSizeFromPaperName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::newRow("A4") << "A4" << int(QPageSize::A4);
    QTest::newRow("Letter") << "Letter" << int(QPageSize::Letter);
    QTest::newRow("Legal") << "Legal" << int(QPageSize::Legal);
    QTest::newRow("Tabloid") << "Tabloid" << int(QPageSize::Tabloid);
    QTest::newRow("A3") << "A3" << int(QPageSize::A3);
    QTest::newRow("A5") << "A5" << int(QPageSize::A5);
    QTest::newRow("other") << "B5" << int(QPageSize::A4);
}

void TestMaterSetPicture::pageSizeFromPaperName()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    // 25 x 40 cm fits none of the listed pages, so only the name can lead to the expected one.
    const STRUCT_PAPER_DATA paper = sheet(name, 25, 40);
    // The paper is second in the list, so index 1 below shows that the card selected it and did
    // not just stay on the first entry.
    Common::Instance()->setLocalPaperData({sheet(QStringLiteral("first"), 20, 30), paper});
    MaterSetWidget card;
    card.setPaperMode(true);
    card.setPlateData(plate(QStringLiteral("General"), 30, 60));
    card.initWin();
    card.setPaperData(paper);
    card.setElementDatas(mapOf({elementCm(1, 1)}), false, false);
    QCOMPARE(card.sizeCombo()->currentIndex(), 1);
    QCOMPARE(card.getPageSize().id(), QPageSize::PageSizeId(page));
    QCOMPARE(card.getPaperName(), card.sizeCombo()->currentText());

    // Without paper mode the name has no say: even a size called "Letter" or "A3" gives A4.
    MaterSetWidget plain;
    plain.setPlateData(plate(QStringLiteral("General"), 30, 60, {size(30, 60, name)}));
    plain.initWin();
    QCOMPARE(plain.getPageSize().id(), QPageSize::A4);
}

// The test class is defined in a source file and not in a header, so its moc output has to be
// included after it for the Q_OBJECT code to be built.
FERROW_TEST_MAIN(TestMaterSetPicture)
#include "tst_matersetpicture.moc"
