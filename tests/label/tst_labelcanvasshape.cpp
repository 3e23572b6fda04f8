/*
 * Checks CanvasShape items made on the stack, without a window: first the stored property values,
 * then the path from outline(), then the pixels that renderContent() leaves in contentImage().
 * Most drawing tests set the geometry first, because an item with no width has an empty outline
 * and no image. Pixel checks work at four image pixels a unit, so unit (50, 20) is pixel (200,
 * 80). A slot with a _data() partner runs once per row, each time with a fresh item.
 */
#include "canvasshape.h"
#include "testmain.h"
#include <QSignalSpy>

// The label's basic shapes: defaults, writers and the outlines they draw.
class TestLabelCanvasShape : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void negativeWidthsAndRadiiBecomeZero_data();
    void negativeWidthsAndRadiiBecomeZero();
    void unknownShapeTypeDrawsNothing();
    void roundedRectFollowsTheZoom_data();
    void roundedRectFollowsTheZoom();
    void lineHasNoFill();
    void trianglePoints();
    void invalidFillLeavesTheInside();
    void emptyItemPaintsNothing();
};

void TestLabelCanvasShape::defaults()
{
    CanvasShape s;
    QCOMPARE(s.shapeType(), int(CanvasShape::Rect));
    QCOMPARE(s.fillColor(), QColor("#0078d7"));
    QCOMPARE(s.borderColor(), QColor(Qt::black));
    QCOMPARE(s.borderWidth(), 1.5);
    QCOMPARE(s.radius(), 0.0);
    QCOMPARE(s.itemType(), QString("CanvasShape"));
    QSignalSpy ws(&s, &CanvasItem::iwChanged);
    // Placing is expected to announce a change once, although the width stays 0 here.
    s.onPlaced();
    QCOMPARE(ws.count(), 1);
    QCOMPARE(s.width(), 0.0);
}

void TestLabelCanvasShape::negativeWidthsAndRadiiBecomeZero_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("borderWidth") << QByteArray("borderWidth");
    QTest::newRow("radius") << QByteArray("radius");
}

void TestLabelCanvasShape::negativeWidthsAndRadiiBecomeZero()
{
    QFETCH(QByteArray, property);
    CanvasShape s;
    // Start from 2, since both clamps end at 0: a radius still at its default of 0 would show no
    // change.
    s.setProperty(property.constData(), 2.0);
    // The SIGNAL() macro puts a "2" before the signature; adding it by hand lets the signal be
    // picked by name at run time.
    QSignalSpy spy(&s, QByteArray("2" + property + "Changed()").constData());
    s.setProperty(property.constData(), -3.0);
    QCOMPARE(s.property(property.constData()).toDouble(), 0.0);
    QCOMPARE(spy.count(), 1);
    // 0 equals the stored value and -1 is clamped to it, so neither write may signal.
    s.setProperty(property.constData(), 0.0);
    s.setProperty(property.constData(), -1.0);
    QCOMPARE(spy.count(), 1);
}

void TestLabelCanvasShape::unknownShapeTypeDrawsNothing()
{
    CanvasShape s;
    s.setItemGeometry(0, 0, 40, 40, 0);
    s.setShapeType(7);
    // An unknown type is stored as written; it is not turned into Rect.
    QCOMPARE(s.shapeType(), 7);
    QVERIFY(s.outline().isEmpty());
    s.renderContent();
    const QImage out = s.contentImage();
    // There is still an image, only a fully transparent one.
    QVERIFY(!out.isNull());
    QCOMPARE(out.pixelColor(out.width() / 2, out.height() / 2).alpha(), 0);
    QCOMPARE(out.pixelColor(0, 0).alpha(), 0);
}

void TestLabelCanvasShape::roundedRectFollowsTheZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("corner");
    // The box is inset by half the pen. At 100 % the pen is 2, so 100 x 40 shrinks by 1 a side to
    // 98 x 38 and the radius of 50 is capped at 38 / 2 = 19. At 200 % the pen is 1 unit and the
    // cap 39 / 2 = 19.5; a radius of 30 becomes 30 / 2 = 15, below the cap.
    QTest::newRow("100 %, half the shorter side") << 1.0 << QRectF(1, 1, 98, 38) << 50.0 << 19.0;
    QTest::newRow("200 %, half the shorter side") << 2.0 << QRectF(0.5, 0.5, 99, 39) << 50.0 << 19.5;
    QTest::newRow("200 %, the radius in view pixels") << 2.0 << QRectF(0.5, 0.5, 99, 39) << 30.0 << 15.0;
}

void TestLabelCanvasShape::roundedRectFollowsTheZoom()
{
    QFETCH(double, zoom);
    QFETCH(QRectF, box);
    QFETCH(double, radius);
    QFETCH(double, corner);
    QQuickItem paper;
    // The item takes the zoom from its parent's scale.
    paper.setScale(zoom);
    CanvasShape s(&paper);
    s.setItemGeometry(0, 0, 100, 40, 0);
    s.setShapeType(CanvasShape::RoundedRect);
    s.setBorderWidth(2);
    s.setRadius(radius);
    QCOMPARE(s.penWidth(), 2 / zoom);
    QPainterPath expected;
    expected.addRoundedRect(box, corner, corner, Qt::AbsoluteSize);
    QCOMPARE(s.outline(), expected);
}

void TestLabelCanvasShape::lineHasNoFill()
{
    CanvasShape s;
    s.setItemGeometry(0, 0, 100, 40, 0);
    s.setShapeType(CanvasShape::Line);
    s.setBorderWidth(4);
    s.setFillColor(Qt::red);
    const QPainterPath p = s.outline();
    QCOMPARE(p.elementCount(), 2);
    // Half the border of 4 is left free at each end, and 20 is half the height.
    QCOMPARE(QPointF(p.elementAt(0)), QPointF(2, 20));
    QCOMPARE(QPointF(p.elementAt(1)), QPointF(98, 20));
    s.renderContent();
    const QImage out = s.contentImage();   // four pixels a unit
    QCOMPARE(out.pixelColor(200, 80), QColor(Qt::black));
    // Unit (50, 10) is inside the box but off the line, so a fill would show red here.
    QCOMPARE(out.pixelColor(200, 40).alpha(), 0);
    QCOMPARE(out.pixelColor(1, 80), QColor(Qt::black));   // square caps reach the edge
}

void TestLabelCanvasShape::trianglePoints()
{
    CanvasShape s;
    s.setItemGeometry(0, 0, 60, 60, 0);
    s.setShapeType(CanvasShape::Triangle);
    // Without a border there is no inset, and the corners lie exactly on the item's edges.
    s.setBorderWidth(0);
    const QPainterPath p = s.outline();
    QVERIFY(p.elementCount() >= 3);
    QCOMPARE(QPointF(p.elementAt(0)), QPointF(30, 0));
    QCOMPARE(QPointF(p.elementAt(1)), QPointF(60, 60));
    QCOMPARE(QPointF(p.elementAt(2)), QPointF(0, 60));
}

void TestLabelCanvasShape::invalidFillLeavesTheInside()
{
    CanvasShape s;
    s.setItemGeometry(0, 0, 40, 40, 0);
    s.setBorderWidth(2);
    // An invalid colour means no fill; the border is still drawn.
    s.setFillColor(QColor());
    s.renderContent();
    const QImage out = s.contentImage();
    QCOMPARE(out.pixelColor(80, 80).alpha(), 0);
    QCOMPARE(out.pixelColor(80, 2), QColor(Qt::black));
    s.setFillColor(Qt::red);
    s.renderContent();
    QCOMPARE(s.contentImage().pixelColor(80, 80), QColor(Qt::red));
}

void TestLabelCanvasShape::emptyItemPaintsNothing()
{
    CanvasShape s;
    s.setItemGeometry(0, 0, 0, 40, 0);
    QVERIFY(s.outline().isEmpty());
    s.renderContent();
    // A null image, unlike the transparent one of an unknown type.
    QVERIFY(s.contentImage().isNull());
}

FERROW_TEST_MAIN(TestLabelCanvasShape)
#include "tst_labelcanvasshape.moc"
