/*
 * Checks what a canvas item draws at two levels: the content image it renders for itself, and the
 * scene graph nodes that show this image and the selection. Image sizes can be read right after
 * renderContent(), without a window. Node checks need an exposed window and mostly poll with the
 * QTRY macros, because nodes change when a frame is drawn and not when a property is set.
 * Adornment sizes are in item units, so tests multiply them by the zoom to get screen pixels.
 */
#include "canvasborderedrectnode.h"
#include "canvasimage.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvaswindow.h"
#include "testmain.h"
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSignalSpy>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(GeomSnapshot)

// Drawing of the label elements: the content image's resolution, the
// texture, and the frame, handles and knob of the selection.
class TestLabelCanvasRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void renderScaleStaysUnderThePixelCap_data();
    void renderScaleStaysUnderThePixelCap();
    void shapesRenderCoarseWhileDragging();
    void longThinItemKeepsItsScale();
    void allItemImagesTogetherStayBounded();
    void tinyWidthKeepsTheOldTexture();
    void frameAntialiasedOffTheRightAngles_data();
    void frameAntialiasedOffTheRightAngles();
    void handlesKeepTheirScreenSize_data();
    void handlesKeepTheirScreenSize();
    void edgeHandlesShownFromTwentyNinePixels_data();
    void edgeHandlesShownFromTwentyNinePixels();
    void onlyTheFrameInGroupsAndGestures_data();
    void onlyTheFrameInGroupsAndGestures();
    void lockedItemShowsTheSameAdornment();
    void unselectedAdornmentIsTransparent();
    void userSelectsResizesAndRotatesAShape();

private:
    // A hidden handle may have no node or a node with an empty rectangle; both count as not shown.
    static bool shown(CanvasBorderedRectNode* n) { return n && !n->rect().isEmpty(); }
};

void TestLabelCanvasRender::initTestCase()
{
    qRegisterMetaType<CanvasItem*>();
    // The name has to match the type as the signal spells it, so that the spy can look it up and
    // keep the snapshots.
    qRegisterMetaType<GeomSnapshot>("GeomSnapshot");
}

void TestLabelCanvasRender::renderScaleStaysUnderThePixelCap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("pixels");   // the image's side
    // Shapes aim for 4 pixels per unit, but a square image stays within 4096 a side, 2^24 pixels.
    // 1000 * 4 = 4000 fits; 1500 * 4 = 6000 does not, and the scale drops to 2, giving 3000.
    QTest::newRow("shape 1000") << "shape" << 1000 << 4000;
    QTest::newRow("shape 1500") << "shape" << 1500 << 3000;
    // Past 4096 units even one pixel per unit is too much, so the scale goes below 1, here 4096 /
    // 5000 = 0.8192.
    QTest::newRow("shape 5000") << "shape" << 5000 << 4096;
    QTest::newRow("shape 20098") << "shape" << 20098 << 4096;
    // 1024 * 4 is exactly 4096 and still fits. One unit more would need 4100, so the scale falls
    // to 3 and the side to 3075.
    QTest::newRow("svg 1024") << "svg" << 1024 << 4096;
    QTest::newRow("svg 1025") << "svg" << 1025 << 3075;
    QTest::newRow("image 300") << "image" << 300 << 300;
    QTest::newRow("image 5000") << "image" << 5000 << 4096;
}

void TestLabelCanvasRender::renderScaleStaysUnderThePixelCap()
{
    QFETCH(QString, kind);
    QFETCH(int, side);
    QFETCH(int, pixels);
    QScopedPointer<CanvasItem> item;
    if (kind == "shape")
        item.reset(new CanvasShape);
    else if (kind == "svg")
        item.reset(new CanvasSvgShape);
    else
        item.reset(new CanvasImage);
    item->setItemGeometry(0, 0, side, side, 0);
    item->renderContent();
    QCOMPARE(item->contentImage().width(), pixels);
    QCOMPARE(item->contentImage().height(), pixels);
    // The ratio must match the real scale, 4000 / 1000 = 4 in the first row, or the image's
    // logical size would differ from the item's.
    QVERIFY(qAbs(item->contentImage().devicePixelRatio() - double(pixels) / side) < 1e-6);
}

// A long thin item keeps one scale on both sides and tells it truly.
void TestLabelCanvasRender::longThinItemKeepsItsScale()
{
    CanvasShape item;
    // The pixel count alone would not stop this one: at 4 times it is 400000 by 8, or 3.2 million
    // pixels, well under 2^24. The limit of 32768 on a side applies instead, so the scale is at
    // most 0.32768.
    item.setItemGeometry(0, 0, 100000, 2, 0);
    item.renderContent();
    const QImage& image = item.contentImage();
    QVERIFY(image.width() <= (1 << 15));
    QVERIFY(qAbs(image.devicePixelRatio() - image.width() / 100000.0) < 1e-3);
}

void TestLabelCanvasRender::allItemImagesTogetherStayBounded()
{
    // Past the bound an item still gets its one pixel.
    const qint64 bound = (qint64(1) << 27) + 12;
    const qint64 before = CanvasItem::totalContentPixels();
    {
        // Eight images of 2^24 pixels fill 2^27, so of twelve the later ones have to come out
        // smaller, though not null. The 12 added to the bound leaves one pixel for each shape.
        std::vector<std::unique_ptr<CanvasShape>> shapes;
        for (int i = 0; i < 12; ++i) {
            shapes.push_back(std::make_unique<CanvasShape>());
            shapes.back()->setItemGeometry(0, 0, 1024, 1024, 0);   // 2^24 pixels each at 4 times
            shapes.back()->renderContent();
            QVERIFY(!shapes.back()->contentImage().isNull());
            QVERIFY(CanvasItem::totalContentPixels() <= qMax(bound, before));
        }
        QCOMPARE(shapes.front()->contentImage().width(), 4096);
        QVERIFY(shapes.back()->contentImage().width() < 4096);
        // What an item drops is free for the next.
        shapes.front()->setIw(10);
        shapes.front()->renderContent();
        shapes.back()->renderContent();
        QVERIFY(CanvasItem::totalContentPixels() <= qMax(bound, before));
    }
    // The total is shared by the items, so destroying the shapes has to give their pixels back.
    QCOMPARE(CanvasItem::totalContentPixels(), before);
}

void TestLabelCanvasRender::shapesRenderCoarseWhileDragging()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(100, 100, 80, 60, 0);
    QTRY_COMPARE(s->contentImage().devicePixelRatio(), 4.0);
    const QPoint p = CanvasWindow::at(s, QPointF(40, 30));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseMove(&w.window, p + QPoint(0, 20));
    QTest::mouseMove(&w.window, p + QPoint(20, 20));
    // A move leaves the size as it was, so the test requests a new image itself. After the release
    // it requests nothing: the end of the drag has to bring back the fine image.
    s->invalidateContent();
    QTRY_COMPARE(s->contentImage().devicePixelRatio(), 1.0);
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, p + QPoint(20, 20));
    QTRY_COMPARE(s->contentImage().devicePixelRatio(), 4.0);
}

void TestLabelCanvasRender::tinyWidthKeepsTheOldTexture()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(100, 100, 80, 60, 0);
    QTRY_VERIFY(s->contentImageNode() && !s->contentImage().isNull());
    QSGTexture* texture = s->contentImageNode()->texture();
    // A width of 0.6 yields no image, yet the node keeps the texture it had. Once the width is
    // usable again, a new texture takes its place.
    s->setIw(0.6);
    QTRY_VERIFY(s->contentImage().isNull());
    QCOMPARE(s->contentImageNode()->texture(), texture);
    s->setIw(50);
    QTRY_VERIFY(!s->contentImage().isNull());
    QVERIFY(s->contentImageNode()->texture() != texture);
}

void TestLabelCanvasRender::frameAntialiasedOffTheRightAngles_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("antialiased");
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("45") << 45.0 << true;
    // The limit lies between the two near misses: 90.03 is 0.03 degrees off a right angle and
    // counts as straight, while -89.9 is 0.1 off and is smoothed.
    QTest::newRow("90.03") << 90.03 << false;
    QTest::newRow("-89.9") << -89.9 << true;
    QTest::newRow("180") << 180.0 << false;
}

void TestLabelCanvasRender::frameAntialiasedOffTheRightAngles()
{
    QFETCH(double, rotation);
    QFETCH(bool, antialiased);
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(200, 200, 80, 60, rotation);
    s->setSelected(true);
    QTRY_VERIFY(s->frameNode() && !s->frameNode()->rect().isEmpty());
    QCOMPARE(s->frameNode()->antialiasing(), antialiased);
}

void TestLabelCanvasRender::handlesKeepTheirScreenSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("50 %") << 0.5;
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void TestLabelCanvasRender::handlesKeepTheirScreenSize()
{
    QFETCH(double, zoom);
    CanvasWindow w(zoom);
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(100, 100, 200, 120, 0);
    s->setSelected(true);
    QTRY_VERIFY(shown(s->handleNode(CanvasItem::TopLeft)));
    // The size in item units shrinks as the zoom grows: a corner handle of 12 screen pixels is 24
    // units wide at 50 % and 6 at 200 %.
    QCOMPARE(s->handleNode(CanvasItem::TopLeft)->rect().width() * zoom, 12.0);
    QCOMPARE(s->handleNode(CanvasItem::TopLeft)->radius() * zoom, 6.0);
    QCOMPARE(s->handleNode(CanvasItem::Top)->rect().size() * zoom, QSizeF(16, 6));
    QCOMPARE(s->handleNode(CanvasItem::Left)->rect().size() * zoom, QSizeF(6, 16));
    QCOMPARE(s->frameNode()->borderWidth() * zoom, 2.0);
    // The knob is 28 screen pixels square, centred on the width of 200 and starting 10 pixels
    // below the height of 120. At 200 % that makes (93, 125, 14, 14).
    QCOMPARE(s->rotateIconNode()->rect(), QRectF(100 - 14 / zoom, 120 + 10 / zoom, 28 / zoom, 28 / zoom));
}

void TestLabelCanvasRender::edgeHandlesShownFromTwentyNinePixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("topShown");
    QTest::newRow("20 wide at 100 %") << 1.0 << false;
    QTest::newRow("20 wide at 200 %") << 2.0 << true;
}

void TestLabelCanvasRender::edgeHandlesShownFromTwentyNinePixels()
{
    QFETCH(double, zoom);
    QFETCH(bool, topShown);
    CanvasWindow w(zoom);
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(100, 100, 20, 100, 0);
    s->setSelected(true);
    QTRY_VERIFY(shown(s->handleNode(CanvasItem::TopLeft)));
    // The width on screen decides for the top and bottom handles: 20 units are 20 pixels at 100 %,
    // under 29, and 40 at 200 %. The left handle goes by the height of 100 and shows in both rows.
    QCOMPARE(shown(s->handleNode(CanvasItem::Top)), topShown);
    QCOMPARE(shown(s->handleNode(CanvasItem::Bottom)), topShown);
    QVERIFY(shown(s->handleNode(CanvasItem::Left)));
}

void TestLabelCanvasRender::onlyTheFrameInGroupsAndGestures_data()
{
    QTest::addColumn<bool>("highlightOnly");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<bool>("handles");
    QTest::newRow("single") << false << false << true;
    QTest::newRow("group") << true << false << false;
    QTest::newRow("gesture") << false << true << false;
}

void TestLabelCanvasRender::onlyTheFrameInGroupsAndGestures()
{
    QFETCH(bool, highlightOnly);
    QFETCH(bool, dragging);
    QFETCH(bool, handles);
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(100, 100, 200, 120, 0);
    s->setSelected(true);
    s->setHighlightOnly(highlightOnly);
    s->setDragging(dragging);
    QTRY_VERIFY(s->frameNode() && !s->frameNode()->rect().isEmpty());
    // Draws one more frame, so that the nodes reflect the three flags before they are read.
    w.grab();
    // The loop relies on the handle ids being consecutive from TopLeft to BottomRight.
    for (int id = CanvasItem::TopLeft; id <= CanvasItem::BottomRight; ++id)
        QCOMPARE(shown(s->handleNode(id)), handles);
    QCOMPARE(s->rotateIconNode()->rect().isEmpty(), !handles);
    QCOMPARE(s->adornmentNode()->opacity(), 1.0);
}

void TestLabelCanvasRender::lockedItemShowsTheSameAdornment()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* a = new CanvasShape(w.paper);
    a->setItemGeometry(100, 100, 200, 120, 0);
    auto* b = new CanvasShape(w.paper);
    b->setItemGeometry(400, 100, 200, 120, 0);
    b->setLocked(true);
    a->setSelected(true);
    b->setSelected(true);
    QTRY_VERIFY(shown(b->handleNode(CanvasItem::TopLeft)) && shown(a->handleNode(CanvasItem::TopLeft)));
    for (int id = CanvasItem::TopLeft; id <= CanvasItem::BottomRight; ++id) {
        // Node rectangles are relative to their item, so equal sizes give equal rectangles
        // although the two shapes stand 300 apart.
        QCOMPARE(b->handleNode(id)->rect(), a->handleNode(id)->rect());
        QCOMPARE(b->handleNode(id)->color(), a->handleNode(id)->color());
    }
    QCOMPARE(b->rotateIconNode()->rect(), a->rotateIconNode()->rect());
    QCOMPARE(b->frameNode()->borderColor(), QColor("#30CCD8"));
}

void TestLabelCanvasRender::unselectedAdornmentIsTransparent()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(100, 100, 200, 120, 0);
    s->setSelected(true);
    QTRY_VERIFY(s->adornmentNode() && s->adornmentNode()->opacity() == 1.0);
    s->setSelected(false);
    QTRY_COMPARE(s->adornmentNode()->opacity(), 0.0);
    // Deselecting hides the adornment through its opacity and leaves the nodes in place.
    QVERIFY(s->frameNode());
}

// A user clicks a shape, sees its frame, drags its corner and its knob.
void TestLabelCanvasRender::userSelectsResizesAndRotatesAShape()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(200, 150, 200, 100, 0);
    s->setFillColor(QColor(255, 0, 0));
    s->setBorderWidth(0);
    // The stand-in for the paper selects what is clicked.
    QObject::connect(s, &CanvasItem::clicked, s, [](CanvasItem* item) { item->setSelected(true); });
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    QTRY_COMPARE(w.grab().pixelColor(300, 200), QColor(255, 0, 0));
    // With no border the fill reaches to within 2 pixels of the left edge at 200.
    QCOMPARE(w.grab().pixelColor(202, 200), QColor(255, 0, 0));

    QTest::mouseClick(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QVERIFY(s->isSelected());
    // The frame along the left edge and a white corner handle.
    QTRY_COMPARE(w.grab().pixelColor(200, 170), QColor("#30CCD8"));
    QCOMPARE(w.grab().pixelColor(400, 250), QColor(Qt::white));

    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    QTest::mouseMove(&w.window, QPoint(420, 260));
    QTest::mouseMove(&w.window, QPoint(450, 270));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(450, 270));
    QCOMPARE(commits.count(), 1);
    // The top left corner stays fixed while the pointer moves by (50, 20), so 200 grows to 250 and
    // 100 to 120. Neither the click before nor the moves along the way add a commit of their own.
    QCOMPARE(s->currentGeometry(), (GeomSnapshot{200, 150, 250, 120, 0}));
    QTRY_COMPARE(w.grab().pixelColor(440, 260), QColor(255, 0, 0));

    // The knob sits 24 pixels below the bottom edge's middle.
    const QPoint knob(325, 270 + 24);
    // The centre is (200 + 250 / 2, 150 + 120 / 2). The pointer goes from straight below it to
    // straight left of it, 60 + 24 = 84 pixels away both times, which is a quarter turn clockwise.
    const QPoint centre(325, 210);
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, knob);
    QVERIFY(s->isRotating());
    QTest::mouseMove(&w.window, centre + QPoint(-40, 40));
    QTest::mouseMove(&w.window, centre + QPoint(-84, 0));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-84, 0));
    QCOMPARE(commits.count(), 2);
    // Turned by 90 degrees about its centre, the 250 by 120 shape spans y from 85 to 335.
    QVERIFY(qAbs(s->rotation() - 90) < 1.0);
    // Turned a quarter: the shape now covers a point above its old top edge.
    QTRY_COMPARE(w.grab().pixelColor(325, 120), QColor(255, 0, 0));
}

FERROW_TEST_MAIN(TestLabelCanvasRender)
#include "tst_labelcanvasrender.moc"
