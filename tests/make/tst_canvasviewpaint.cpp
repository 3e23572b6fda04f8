/*
 * Checks what CanvasView draws by rendering it with grab() and reading pixels. A test usually
 * loads a mat through showMat(), adds paper and elements, takes the image with shot() and turns
 * scene positions into pixels with the view's transform. colourNear() and farthestNear() look at a
 * 3 x 3 block, because antialiasing spreads a line over neighbouring pixels. Where pixels are not
 * exact enough, pens are read back from getElementDatas() and rectangles from cardCellRects(). The
 * tick calculation is tested without a view.
 */
#include "canvasview.h"
#include "maketesthelpers.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QMouseEvent>

using namespace MakeTest;

// The mat view's drawing, sampled from grab() at computed positions: the
// work-area frame, the pens by cut type and overlap, print-then-cut outlines,
// rulers, registration marks and card layouts.
class TestCanvasViewPaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void workAreaFrameRules_data();
    void workAreaFrameRules();
    void overlapPens_data();
    void overlapPens();
    void penNearMatColourDrawnWhite_data();
    void penNearMatColourDrawnWhite();
    void penNearAWhiteMatDrawnDark();
    void printThenCutFills_data();
    void printThenCutFills();
    void rulerTicks_data();
    void rulerTicks();
    void rulerLinesOnImage();
    void registrationMarksPerFamily_data();
    void registrationMarksPerFamily();
    void fourCardCells_data();
    void fourCardCells();
    void selectionOutlineColour_data();
    void selectionOutlineColour();

private:
    // A 600 x 500 view showing a General mat of the size with the inner colour.
    static void showMat(CanvasView& view, const STRUCT_BASE_PLATE_DATA& plate);
    static QImage shot(CanvasView& view) { return view.grab().toImage(); }
};

namespace {
// True when a pixel within one pixel of the point is within maxDistance of the colour.
bool colourNear(const QImage& image, const QPointF& at, const QColor& colour, int maxDistance = 60)
{
    // toPoint() rounds to the nearest pixel; the block around it absorbs the rounding.
    const QPoint p = at.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            // Positions off the image are skipped, so a sample wholly outside gives false.
            if (image.valid(q) && colourDistance(image.pixelColor(q), colour) <= maxDistance)
                return true;
        }
    }
    return false;
}

// The largest distance from the colour of a pixel within one pixel of the point.
int farthestNear(const QImage& image, const QPointF& at, const QColor& colour)
{
    const QPoint p = at.toPoint();
    // Starting at 0 means that a point wholly outside the image looks like a perfect match, so
    // callers have to sample inside the mat.
    int farthest = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(p + QPoint(dx, dy)))
                farthest = qMax(farthest, colourDistance(image.pixelColor(p + QPoint(dx, dy)), colour));
        }
    }
    return farthest;
}

// A pointer move over the middle of the mat.
void hover(CanvasView& view)
{
    // Paints first, so the transform and matRect() are read from a view that has been laid out.
    view.grab();
    const QPointF over = view.getTransform().mapRect(view.matRect()).center();
    QMouseEvent move(QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once and needs neither a real pointer nor a shown window, so the
    // hover has been handled when this returns.
    QApplication::sendEvent(&view, &move);
}
}

void TestCanvasViewPaint::initTestCase()
{
    registerSharedMetaTypes();
}

void TestCanvasViewPaint::init()
{
    // No mat list is loaded here, as the tests hand their records straight to setPlateData().
    useMachineFamily(QStringLiteral("T6"));
    Common::Instance()->setMetric(false);
}

void TestCanvasViewPaint::showMat(CanvasView& view, const STRUCT_BASE_PLATE_DATA& plate)
{
    // The size comes before the record, since the mat is centred in the widget as it is loaded.
    view.resize(600, 500);
    view.setPlateData(plate);
    view.updateViewRect();
}

void TestCanvasViewPaint::workAreaFrameRules_data()
{
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("selectedVisible");
    QTest::addColumn<bool>("frame");
    QTest::newRow("plain, idle") << false << false << false << true << false;
    // On a plain mat the pointer decides: hovering shows the frame, a selection alone does not.
    QTest::newRow("plain, hovered") << false << true << false << true << true;
    QTest::newRow("plain, selected only") << false << false << true << true << false;
    // Paper mode reverses this: hovering has no effect, and a selected element brings the frame.
    QTest::newRow("paper, hovered") << true << true << false << true << false;
    QTest::newRow("paper, selected") << true << false << true << true << true;
    // Visibility is not asked here, unlike for the side panel, where a hidden selected element
    // counts as none.
    QTest::newRow("paper, selected hidden") << true << false << true << false << true;
}

void TestCanvasViewPaint::workAreaFrameRules()
{
    QFETCH(bool, paperMode);
    QFETCH(bool, hovered);
    QFETCH(bool, selected);
    QFETCH(bool, selectedVisible);
    QFETCH(bool, frame);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5));
    plate.colour2 = QStringLiteral("#FFFFFF");
    showMat(view, plate);
    view.setPaperMode(paperMode);
    STRUCT_PAPER_DATA sheet = paper(15, 12);
    sheet.markInsets = QRectF(0.5, 0.5, 0.5, 0.5);
    view.setPaperData(sheet, false);
    // The element sits well away from the work area's corner, so its strokes can't be taken for
    // the frame.
    ELEMENT_INFO e = element(0, QRectF(200, 200, 20, 20));
    e.isSelected = selected;
    e.isVisible = selectedVisible;
    view.setElementDatas(elementMap({e}));
    if (hovered)
        hover(view);
    const QImage image = shot(view);
    const QRectF work = view.workRect();
    // With an empty work area the sample point would mean nothing, and the rows that expect no
    // frame would pass by accident.
    QVERIFY(work.width() > 100);
    // The first dash of the top edge.
    const QTransform t = view.getTransform();
    const QColor red(Qt::red);
    // The wide tolerance of 200 accepts red that antialiasing has mixed with the white mat.
    QCOMPARE(colourNear(image, t.map(work.topLeft() + QPointF(3, -1)), red, 200), frame);
}

// The first element covers x 100 to 150 and starts with a #123456 pen of width 3. secondX places
// the other one: 130 overlaps, 150 shares an edge, 300 is apart. pen and width are what the view
// must hold after painting.
void TestCanvasViewPaint::overlapPens_data()
{
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<bool>("secondVisible");
    QTest::addColumn<double>("secondX");
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<double>("width");
    const QColor light(QStringLiteral("#DDDDDD"));
    const QColor magenta(QStringLiteral("#DD33FF"));
    const QColor contrast(QStringLiteral("#191A1A"));
    // The overlap colour keeps the entry's own width (3); so does a basic cut.
    QTest::newRow("overlap") << false << "#FFFFFF" << true << 130.0 << "_ct_jc" << light << magenta << 3.0;
    // Sharing the line x = 150 is enough to count as overlap.
    QTest::newRow("touching lines count") << false << "#FFFFFF" << true << 150.0 << "_ct_hb" << light << magenta << 3.0;
    // #DA30FA is too close to the magenta #DD33FF for the pen to show, so the contrast colour
    // takes its place.
    QTest::newRow("mat near magenta") << false << "#DA30FA" << true << 130.0 << "_ct_jc" << light << contrast << 3.0;
    QTest::newRow("hidden never overlaps") << false << "#FFFFFF" << false << 130.0 << "_ct_jc" << light
                                           << QColor(Qt::black) << 3.0;
    // Without overlap the fill decides the pen: black on a light fill, white on the dark one in
    // the next row.
    QTest::newRow("apart, light fill") << false << "#FFFFFF" << true << 300.0 << "_ct_jc" << light
                                       << QColor(Qt::black) << 3.0;
    QTest::newRow("apart, dark fill") << false << "#FFFFFF" << true << 300.0 << "_ct_jc" << QColor(20, 20, 20)
                                      << QColor(Qt::white) << 3.0;
    // Here the width follows the cut type, 1 in this row and 2 in the next, instead of the entry's
    // 3.
    QTest::newRow("apart, perforation") << false << "#FFFFFF" << true << 300.0 << "_ct_ck" << light
                                        << QColor(Qt::black) << 1.0;
    QTest::newRow("apart, debossing") << false << "#FFFFFF" << true << 300.0 << "_ct_ax" << light
                                      << QColor(Qt::black) << 2.0;
    // In paper mode the overlap at 130 no longer colours the pen. A white print would vanish on
    // white paper, so it gets a contrast outline of width 1.
    QTest::newRow("paper, print white") << true << "#FFFFFF" << true << 130.0 << "_ct_pc" << QColor(Qt::white)
                                        << contrast << 1.0;
    // A coloured print shows by itself: the pen keeps its colour and its width drops to 0.
    QTest::newRow("paper, print coloured") << true << "#FFFFFF" << true << 130.0 << "_ct_pc" << light
                                           << QColor(QStringLiteral("#123456")) << 0.0;
    QTest::newRow("paper, basic cut kept") << true << "#FFFFFF" << true << 130.0 << "_ct_jc" << light
                                           << QColor(QStringLiteral("#123456")) << 3.0;
}

void TestCanvasViewPaint::overlapPens()
{
    QFETCH(bool, paperMode);
    QFETCH(QString, inner);
    QFETCH(bool, secondVisible);
    QFETCH(double, secondX);
    QFETCH(QString, cutType);
    QFETCH(QColor, brush);
    QFETCH(QColor, pen);
    QFETCH(double, width);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12);
    plate.colour2 = inner;
    showMat(view, plate);
    view.setPaperMode(paperMode);
    ELEMENT_INFO first = element(0, QRectF(100, 100, 50, 50), cutType, QColor(QStringLiteral("#123456")), brush);
    // 3 is none of the widths the other rules give (0, 1 and 2), so a kept width can be
    // recognised.
    first.pathList[0].pen.setWidthF(3);
    ELEMENT_INFO second = element(1, QRectF(secondX, 110, 50, 50), cutType, QColor(QStringLiteral("#123456")), brush);
    second.isVisible = secondVisible;
    view.setElementDatas(elementMap({first, second}));
    const QImage image = shot(view);
    // The view's own element map holds the chosen pen, so colour and width can be compared exactly
    // instead of judged from pixels.
    const PATH_INFO drawn = view.getElementDatas().value(0).pathList.first();
    QCOMPARE(drawn.pen.color(), pen);
    QCOMPARE(drawn.pen.widthF(), width);
    // A white pen is left out because the white mat would match it even with no line drawn.
    if (!paperMode && pen != QColor(Qt::white)) {
        // The left edge of the first element shows the pen (the entry rule keeps it).
        const QPointF edge = view.getTransform().map(QPointF(100, 125));
        // x = 100 lies outside the second element in each row, so the line found belongs to the
        // first.
        QVERIFY(colourNear(image, edge, pen, 120));
    }
}

void TestCanvasViewPaint::penNearMatColourDrawnWhite_data()
{
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<bool>("white");
    // The pen #3A6AAA differs from the mat #3060A0 by 10 in each channel, too little to stand out,
    // so white replaces it.
    QTest::newRow("pen drawing") << "_ct_hb" << true;
    // This cut type is exempt and keeps its colour although it is just as close to the mat.
    QTest::newRow("foil keeps its colour") << "_ct_vav" << false;
}

void TestCanvasViewPaint::penNearMatColourDrawnWhite()
{
    QFETCH(QString, cutType);
    QFETCH(bool, white);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12);
    plate.colour2 = QStringLiteral("#3060A0");
    showMat(view, plate);
    const QColor penColour(QStringLiteral("#3A6AAA"));
    ELEMENT_INFO e = element(0, QRectF(100, 100, 60, 60), cutType, penColour);
    // A stroke 8 wide covers the sampled pixel on the left edge completely, so one pixel is
    // enough. It is set on elementData.pen, which is separate from the entry's own pen.
    e.pathList[0].elementData.pen = QPen(penColour, 8);
    view.setElementDatas(elementMap({e}));
    const QImage image = shot(view);
    const QColor at = pixel(image, view.getTransform().map(QPointF(100, 130)));
    if (white)
        QVERIFY2(colourDistance(at, Qt::white) < 30, qPrintable(at.name()));
    else
        QVERIFY2(colourDistance(at, penColour) < 30, qPrintable(at.name()));
}

// A stroke-only shape on a white mat keeps a pen that shows on the mat.
void TestCanvasViewPaint::penNearAWhiteMatDrawnDark()
{
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12);
    plate.colour2 = QStringLiteral("#FFFFFF");
    showMat(view, plate);
    ELEMENT_INFO e = element(0, QRectF(100, 100, 60, 60), QStringLiteral("_ct_hb"), QColor(Qt::white));
    // With no brush the stroke is all there is to see of the shape.
    e.pathList[0].brush = Qt::NoBrush;
    e.pathList[0].elementData.pen = QPen(QColor(Qt::white), 8);
    view.setElementDatas(elementMap({e}));
    const QImage image = shot(view);
    const QColor at = pixel(image, view.getTransform().map(QPointF(100, 130)));
    // White, the replacement on a coloured mat, would be lost here as well, so the dark contrast
    // colour is expected.
    QVERIFY2(colourDistance(at, QColor(QStringLiteral("#191A1A"))) < 60, qPrintable(at.name()));
}

void TestCanvasViewPaint::printThenCutFills_data()
{
    QTest::addColumn<QString>("preCutType");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<QColor>("fill");
    // The dark outline has to appear in place of the red pen set on the element.
    QTest::newRow("white fill outlined") << "" << QColor(Qt::white) << QColor(QStringLiteral("#191A1A")) << QColor(Qt::white);
    // For this preCutType the fill is #494949 whatever the brush; the green is there to show that
    // it is not used. The invalid QColor() means that the outline is not checked.
    QTest::newRow("guide fill") << "_ct_yd" << QColor(QStringLiteral("#20C020")) << QColor() << QColor(QStringLiteral("#494949"));
}

void TestCanvasViewPaint::printThenCutFills()
{
    QFETCH(QString, preCutType);
    QFETCH(QColor, brush);
    QFETCH(QColor, outline);
    QFETCH(QColor, fill);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12);
    plate.colour2 = QStringLiteral("#A0A0A0");
    showMat(view, plate);
    // The mat's left edge is at 300 - 15 * 28.35 / 2 = 87.375, so x = 100.125 lands on 187.5, the
    // middle of a pixel. A one pixel outline then fills a single column instead of fading over
    // two.
    ELEMENT_INFO e = element(0, QRectF(100.125, 100.5, 60, 60), QStringLiteral("_ct_pc"), QColor(Qt::red), QBrush(brush));
    e.pathList[0].preCutType = preCutType;
    e.pathList[0].elementData.pen = QPen(QColor(Qt::red), 6);
    view.setElementDatas(elementMap({e}));
    const QImage image = shot(view);
    const QTransform t = view.getTransform();
    // (130, 130) is near the element's centre, far from the stroke, so just the fill is sampled.
    QVERIFY(colourNear(image, t.map(QPointF(130, 130)), fill, 10));
    if (outline.isValid())
        QVERIFY2(colourNear(image, t.map(QPointF(100.125, 130)), outline, 60),
                 qPrintable(pixel(image, t.map(QPointF(100.125, 130))).name()));
}

void TestCanvasViewPaint::rulerTicks_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("labels");
    // Inch ticks are half an inch apart, 1.27 * 28.35 = 36.0045. 340.2 / 36.0045 is 9.45, which
    // gives offsets 0 to 9, ten lines. Whole inches get a number, the line at 0 and the halves do
    // not.
    QTest::newRow("12 cm in inches") << 12 * kU << true << 10
                                     << QStringList{"", "", "1", "", "2", "", "3", "", "4", ""};
    // A line at 5 would fall on the far edge and is left out, so the offsets run from 0 to 4.
    QTest::newRow("exactly 5 cm") << 5 * kU << false << 5 << QStringList{"", "1", "2", "3", "4"};
    // Here 10 lies inside the length and is drawn: eleven lines, counting the one at 0.
    QTest::newRow("10.5 cm") << 10.5 * kU << false << 11
                             << QStringList{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // The line at 0 is there even when no full unit fits.
    QTest::newRow("under a unit") << 20.0 << false << 1 << QStringList{""};
}

void TestCanvasViewPaint::rulerTicks()
{
    QFETCH(double, length);
    QFETCH(bool, inch);
    QFETCH(int, lines);
    QFETCH(QStringList, labels);
    const QList<MakeUnits::RulerTick> ticks = MakeUnits::rulerTicks(length, inch);
    QCOMPARE(ticks.size(), lines);
    QStringList got;
    for (const MakeUnits::RulerTick& tick : ticks)
        got << tick.label;
    QCOMPARE(got, labels);
    // The step is a float widened to double. QCOMPARE on doubles is stricter than float precision,
    // so the expected value has to start from the same float.
    QCOMPARE(ticks.last().offset, (lines - 1) * double(inch ? 36.0045f : 28.35f));
}

void TestCanvasViewPaint::rulerLinesOnImage()
{
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 12, 8);
    plate.colour2 = QStringLiteral("#202020");
    showMat(view, plate);
    const QImage image = shot(view);
    const QColor grid = Common::Instance()->calculateLineColor(QColor(QStringLiteral("#202020")));
    const QTransform t = view.getTransform();
    const QColor paperColour(QStringLiteral("#202020"));
    // A line (antialiased over two pixels) at 3 cm, plain paper half a cm on.
    QVERIFY(farthestNear(image, t.map(QPointF(3 * kU, 4.5 * kU)), paperColour) > 60);
    // The other coordinate is a half centimetre, which keeps crossing lines out of the sampled
    // block.
    QVERIFY(farthestNear(image, t.map(QPointF(3.5 * kU, 4.5 * kU)), paperColour) < 10);
    // The same for the other direction: a horizontal line at 2 cm.
    QVERIFY(farthestNear(image, t.map(QPointF(5.5 * kU, 2 * kU)), paperColour) > 60);
    // An antialiased line won't match the grid colour exactly, so it is enough that it is nearer
    // to it than the bare mat is.
    QVERIFY(colourDistance(pixel(image, t.map(QPointF(3 * kU, 4.5 * kU))), grid)
            < colourDistance(paperColour, grid));
}

void TestCanvasViewPaint::registrationMarksPerFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("triangleTop");
    QTest::addColumn<int>("triangleHeight");
    QTest::addColumn<bool>("cornerMark");
    // The triangle is 0.5 cm high and ends 0.25 cm above the mark frame: 28.35 - 7.0875 - 14.175 =
    // 7.0875, cut to 7.
    QTest::newRow("T6") << "T6" << int(kU - 7.0875 - 14.175) << 14 << true;
    // Here it is 0.6 cm high with a gap of 0.2 cm: 28.35 - 5.67 - 17.01 = 5.67, cut to 5.
    QTest::newRow("T7") << "T7" << int(kU - 5.67 - 17.01) << 17 << true;
    // -1 means that no triangle is expected; the corner mark is absent too.
    QTest::newRow("T8") << "T8" << -1 << 0 << false;
}

void TestCanvasViewPaint::registrationMarksPerFamily()
{
    QFETCH(QString, family);
    QFETCH(int, triangleTop);
    QFETCH(int, triangleHeight);
    QFETCH(bool, cornerMark);
    useMachineFamily(family);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("None"), 20, 16);
    plate.sizeName = QStringLiteral("A5");
    showMat(view, plate);
    view.setPaperMode(true);
    STRUCT_PAPER_DATA sheet = paper(14.8, 14);
    sheet.markInsets = QRectF(1, 1, 1, 1);
    ADAPTER_SIZES_DATA a5;
    a5.name = QStringLiteral("A5");
    a5.width = 14.8;
    a5.height = 14;
    // T8 looks its paper up by name while T6 takes the sheet's own size. Giving 14.8 x 14 in both
    // places lets the families share one geometry.
    sheet.paperSizes << a5;
    view.setPaperData(sheet, false);
    const QImage image = shot(view);
    const QTransform t = view.getTransform();
    const double centreX = 14.8 * kU / 2;
    // The triangle's box lies left of the paper's middle: 209.79 - 34.02 = 175.77, cut to 175.
    const QRect box(int(centreX - 34.02), triangleTop, 34, triangleHeight);
    const QColor black(Qt::black);
    if (triangleTop >= 0) {
        // Just above the middle of the base, where the triangle is solid.
        QVERIFY(colourNear(image, t.map(QPointF(box.center().x(), box.bottom() - 2)), black, 40));
        // Beside the apex the rectangle stays empty.
        QVERIFY(!colourNear(image, t.map(QPointF(box.left() + 2, box.top() + 2)), black, 40));
    } else {
        // (192.79, 18.35) would lie inside the triangle of T6 or T7, so the absence of black shows
        // that none was drawn.
        QVERIFY(!colourNear(image, t.map(QPointF(centreX - 17, kU - 10)), black, 40));
    }
    // A point 3 inside the corner of the mark frame, which starts 1 cm into the paper.
    QCOMPARE(colourNear(image, t.map(QPointF(kU + 3, kU + 3)), black, 40), cornerMark);
    // The mark frame's inner part stays white paper.
    QVERIFY(colourNear(image, t.map(QPointF(5 * kU, 5 * kU)), QColor(Qt::white), 10));
}

void TestCanvasViewPaint::fourCardCells_data()
{
    QTest::addColumn<QList<QSizeF>>("sizes");
    // Without sizes the four cells still exist, each with an empty list.
    QTest::newRow("no sizes") << QList<QSizeF>{};
    // The largest width, 6, and the largest height, 8, come from different sizes, so measuring
    // with a single size would give wrong places.
    QTest::newRow("two sizes") << QList<QSizeF>{{5, 8}, {6, 7}};
}

void TestCanvasViewPaint::fourCardCells()
{
    QFETCH(QList<QSizeF>, sizes);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = fourCardHolder(QRectF(0.1, 0.1, 0.1, 0.1));
    for (const QSizeF& s : sizes)
        plate.sizes << size(s.width(), s.height(), QStringLiteral("R%1").arg(s.width()));
    showMat(view, plate);
    const QImage image = shot(view);
    const QMap<int, QList<QRectF>> cells = view.cardCellRects();
    QCOMPARE(cells.keys(), (QList<int>{0, 1, 2, 3}));
    for (const QList<QRectF>& cell : cells)
        QCOMPARE(cell.size(), sizes.size());
    // QRect::center() works in whole numbers: 0 to 599 gives 299, not 300.
    const double x0 = 299 - 9 * kU; // rect().center() minus half the mat
    const QRectF area = view.matRect();
    QCOMPARE(area.left(), x0 + kU);
    QCOMPARE(area.width(), 16 * kU);
    // The holder's blue shows left of the card area.
    QVERIFY(colourNear(image, view.getTransform().map(QPointF(x0 + 0.5 * kU, 10 * kU)), QColor(QStringLiteral("#0078D6")), 10));
    // The checks below read entries that do not exist without sizes; value() would return empty
    // rectangles for them.
    if (sizes.isEmpty())
        return;
    const double maxW = 6 * kU;
    const double maxH = 8 * kU;
    const QPointF origin = area.topLeft() + QPointF(0.5 * kU, 0.5 * kU);
    const QRectF second = cells.value(1).value(1);
    // The offsets add up to 7.8 cm, 221.13 from the origin. The widest size sets the distance to
    // the second column.
    QVERIFY(qAbs(second.x() - (origin.x() + 0.4 * kU + 0.4 * kU + maxW + 0.4 * kU + 0.5 * kU + 0.1 * kU)) < 0.01);
    const QRectF third = cells.value(2).value(0);
    // The third cell opens the lower row, 8 + 0.6 + 0.5 + 0.1 = 9.2 cm down, or 260.82, measured
    // with the tallest size.
    QVERIFY(qAbs(third.y() - (origin.y() + maxH + 0.6 * kU + 0.5 * kU + 0.1 * kU)) < 0.01);
    // The first size is 5 wide and loses the holder's 0.1 on both sides.
    QVERIFY(qAbs(third.width() - 4.8 * kU) < 0.01);
}

void TestCanvasViewPaint::selectionOutlineColour_data()
{
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QColor>("outline");
    QTest::newRow("blue outline") << "#FFFFFF" << QColor(QStringLiteral("#558EF0"));
    // #5590F0 differs from the outline colour #558EF0 by 2 in green alone, so white takes over.
    QTest::newRow("white on a blue mat") << "#5590F0" << QColor(Qt::white);
}

void TestCanvasViewPaint::selectionOutlineColour()
{
    QFETCH(QString, inner);
    QFETCH(QColor, outline);
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12);
    plate.colour2 = inner;
    showMat(view, plate);
    ELEMENT_INFO e = element(0, QRectF(100, 100, 60, 60), QStringLiteral("_ct_hb"), QColor(Qt::black));
    // The outline follows these stored corners, not the path. They lie 10 outside the shape, so
    // the sample at (130, 90) meets the outline and not the black stroke at y = 100.
    e.topLeft = QPointF(90, 90);
    e.topRight = QPointF(170, 90);
    e.bottomLeft = QPointF(90, 170);
    e.bottomRight = QPointF(170, 170);
    e.isSelected = true;
    view.setElementDatas(elementMap({e}));
    const QImage image = shot(view);
    QVERIFY(colourNear(image, view.getTransform().map(QPointF(130, 90)), outline, 30));
}

FERROW_TEST_MAIN(TestCanvasViewPaint)
#include "tst_canvasviewpaint.moc"
