/*
 * Draws a CanvasPaper in a PaperWindow and checks the scene graph nodes behind it, and in two
 * tests the grabbed pixels as well. The window tests take one path: check that the window is
 * exposed, change the paper, grab a frame, then read the nodes. The grab has to come before the
 * reads, because Qt Quick brings an item's nodes up to date while it prepares a frame. The dash
 * test needs no window, as it calls the static line builder directly.
 */
#include "canvasborderedrectnode.h"
#include "canvasshape.h"
#include "canvastext.h"
#include "paperwindow.h"
#include "testmain.h"
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

// The paper's drawing: sheet, safe-area dashes, the selection frame with
// its handles, and the sheet image.
class TestLabelCanvasDraw : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bleedLinesOnAndOff();
    void dashesOfTheDefaultPaper();
    void handleAndBorderSizesAtDoubleZoom();
    void barsHiddenForSmallAndTextSelections_data();
    void barsHiddenForSmallAndTextSelections();
    void handlesHideWhileDragging();
    void failedPaperImageDrawsTheColour();

private:
    // A handle is hidden either by having no node or by a node with an empty rect; both count as
    // not shown.
    static bool shown(CanvasBorderedRectNode* n) { return n && !n->rect().isEmpty(); }
};

// Qt Test runs this once before the first test, so the resource path is on disk before a paper is
// made.
void TestLabelCanvasDraw::initTestCase()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    settings.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_SHARE_DIR));
    settings.sync();
}

void TestLabelCanvasDraw::bleedLinesOnAndOff()
{
    PaperWindow w;
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    p->setShowBleedLines(false);
    w.window.grabWindow();
    const QRectF sheet = p->sheetNode()->rect();
    QVERIFY(qAbs(sheet.left() - p->trimRect().left()) < 1e-3 && qAbs(sheet.width() - p->trimRect().width()) < 1e-3);
    QCOMPARE(p->safeLinesNode()->geometry()->vertexCount(), 0);
    QCOMPARE(p->trimRect(), QRectF(3 * p->pxPerMm(), 3 * p->pxPerMm(), 94 * p->pxPerMm(), 200 * p->pxPerMm()));
    p->setShowBleedLines(true);
    const QImage grab = w.window.grabWindow();
    QVERIFY(qAbs(p->sheetNode()->rect().width() - p->paperW()) < 1e-3);
    QCOMPARE(p->sheetNode()->rect().topLeft(), QPointF(0, 0));
    QVERIFY(p->safeLinesNode()->geometry()->vertexCount() > 0);
    // A dash at the top-left of the trim, drawn in the safe-area colour over white.
    const QPoint start = p->mapToScene(p->trimRect().topLeft()).toPoint();
    int marked = 0;
    // Looks at 40 by 5 pixels along the top edge of the trim. Two rows either side allow for the
    // line falling between pixels, and the gaps leave many pixels white, so more than 5 marked
    // ones are enough.
    for (int dx = 0; dx < 40; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            marked += grab.pixelColor(start + QPoint(dx, dy)).lightness() < 245 ? 1 : 0;
    QVERIFY(marked > 5);
    p->setShowBleedLines(false);
}

void TestLabelCanvasDraw::dashesOfTheDefaultPaper()
{
    const double mm = CanvasPaper::kDefaultPxPerMm;
    QVector<QPointF> points;
    CanvasPaper::appendDashedLine(points, QPointF(0, 0), QPointF(94 * mm, 0), mm, mm);
    // 48 dashes with 47 gaps between them make 95 pieces, so each piece shrinks from 1 mm to 94/95
    // mm to fill the 94 mm. A dash takes two points.
    QCOMPARE(points.size(), 2 * 48);
    const double dash = points[1].x() - points[0].x();
    QVERIFY(qAbs(dash - mm * 94 / 95) < 1e-9);
    QVERIFY(qAbs(points.last().x() - 94 * mm) < 1e-9);   // ends with a whole dash
    points.clear();
    // The calls append to one list, so the count below covers a line too short to dash, an endless
    // one and a huge one together.
    CanvasPaper::appendDashedLine(points, QPointF(0, 0), QPointF(0.0005, 0), mm, mm);
    CanvasPaper::appendDashedLine(points, QPointF(0, 0), QPointF(qInf(), 0), mm, mm);
    CanvasPaper::appendDashedLine(points, QPointF(0, 0), QPointF(1e12, 0), mm, mm);
    QCOMPARE(points.size(), 200000);   // a bounded count for a huge line
}

void TestLabelCanvasDraw::handleAndBorderSizesAtDoubleZoom()
{
    PaperWindow w(2.0);
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    p->setZoom(2.0);
    CanvasItem* a = p->createShape(0, 10, 10);
    a->setItemGeometry(10, 10, 100, 80, 0);
    CanvasItem* b = p->createShape(0, 150, 120);
    b->setItemGeometry(150, 120, 100, 80, 0);
    p->selectAll();
    w.window.grabWindow();
    QCOMPARE(p->outerFrameNode()->borderWidth(), 1.0);
    QCOMPARE(p->outerHandleNode(CanvasPaper::OuterTopLeft)->rect().width(), 6.0);
    QCOMPARE(p->outerHandleNode(CanvasPaper::OuterTop)->rect().size(), QSizeF(6, 3));
    QCOMPARE(p->outerHandleNode(CanvasPaper::OuterLeft)->rect().size(), QSizeF(3, 6));
    // The union of both boxes: right edge 150 + 100 = 250, bottom 120 + 80 = 200, less the 10 at
    // the left and top.
    QCOMPARE(p->outerFrameNode()->rect(), QRectF(10, 10, 240, 190));
}

void TestLabelCanvasDraw::barsHiddenForSmallAndTextSelections_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("topBar");
    QTest::addColumn<bool>("sideBar");
    QTest::newRow("shapes") << "SS" << 80.0 << true << true;
    QTest::newRow("low shapes") << "SS" << 20.0 << true << false;
    QTest::newRow("texts") << "TT" << 80.0 << false << true;
    QTest::newRow("mixed") << "ST" << 80.0 << false << false;
}

void TestLabelCanvasDraw::barsHiddenForSmallAndTextSelections()
{
    QFETCH(QString, kinds);
    QFETCH(double, height);
    QFETCH(bool, topBar);
    QFETCH(bool, sideBar);
    PaperWindow w(1.0);
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    // The boxes start at x 50 and 250, so the selection is 300 wide in each row and only its
    // height and kinds vary.
    for (int i = 0; i < 2; ++i) {
        CanvasItem* item = kinds[i] == 'S' ? p->createShape(0, 0, 0) : p->createText(0, 0);
        if (auto* t = qobject_cast<CanvasText*>(item)) {
            t->endTextEdit();
            // Set before the geometry, so the fixed rule already holds when the box gets its
            // height.
            t->setItemFitType(CanvasText::ItemFixed);
        }
        item->setItemGeometry(50 + i * 200, 50, 100, height, 0);
    }
    p->selectAll();
    w.window.grabWindow();
    QCOMPARE(shown(p->outerHandleNode(CanvasPaper::OuterTop)), topBar);
    QCOMPARE(shown(p->outerHandleNode(CanvasPaper::OuterBottom)), topBar);
    QCOMPARE(shown(p->outerHandleNode(CanvasPaper::OuterLeft)), sideBar);
    QVERIFY(shown(p->outerHandleNode(CanvasPaper::OuterBottomRight)));
}

void TestLabelCanvasDraw::handlesHideWhileDragging()
{
    PaperWindow w(1.0);
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    CanvasItem* a = p->createShape(0, 0, 0);
    a->setItemGeometry(100, 100, 100, 80, 0);
    CanvasItem* b = p->createShape(0, 0, 0);
    b->setItemGeometry(300, 200, 100, 80, 0);
    p->selectAll();
    // The press lands on the centre of the first shape, which spans 100 to 200 across and 100 to
    // 180 down.
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 140));
    QTest::mouseMove(&w.window, QPoint(160, 150));
    // Grabbed with the button still down, so the nodes show the state during the drag.
    w.window.grabWindow();
    QVERIFY(shown(p->outerFrameNode()));
    // Walks the handle ids as one unbroken run from the top left to the bottom right.
    for (int id = CanvasPaper::OuterTopLeft; id <= CanvasPaper::OuterBottomRight; ++id)
        QVERIFY(!shown(p->outerHandleNode(id)));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(160, 150));
    w.window.grabWindow();
    QVERIFY(shown(p->outerHandleNode(CanvasPaper::OuterTopLeft)));
}

void TestLabelCanvasDraw::failedPaperImageDrawsTheColour()
{
    PaperWindow w(0.5);
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    p->setBackgroundColor(QColor(255, 255, 0));
    p->setPaperImage(QUrl::fromLocalFile("/nonexistent/sheet.png"));
    p->setUseImageFill(true);
    const QImage grab = w.window.grabWindow();
    // Image fill is on but there is no picture: the image node shrinks to one unit and the yellow
    // sheet shows at (300, 300).
    QCOMPARE(p->paperImageNode()->rect(), QRectF(0, 0, 1, 1));
    QCOMPARE(grab.pixelColor(p->mapToScene(QPointF(300, 300)).toPoint()), QColor(255, 255, 0));
}

FERROW_TEST_MAIN(TestLabelCanvasDraw)
#include "tst_labelcanvasdraw.moc"
