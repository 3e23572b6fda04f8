/*
 * Checks a 132 x 88 minimap widget from two sides: how it scales an image and the visible part of
 * it into its box, and which pan requests mouse and wheel make it emit. The geometry tests feed it
 * through setImage and setViewRect and read the transform and rectangles back. The input tests set
 * no image; they give it a parent of known size and catch sig_aerialViewMove with a spy, so the
 * parent's size is what sets the drag step.
 */
#include "aerialview.h"
#include "testmain.h"
#include "uploadedithelpers.h"
#include <QSignalSpy>

class TestAerialView : public QObject
{
    Q_OBJECT
private slots:
    void fitsImageIntoTheBox_data();
    void fitsImageIntoTheBox();
    void viewRectIsMappedIntoTheMinimap();
    void dragAsksCanvasToPan_data();
    void dragAsksCanvasToPan();
    void wheelAsksCanvasToScroll_data();
    void wheelAsksCanvasToScroll();
    void nullImageChangesNothing();
};

void TestAerialView::fitsImageIntoTheBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("offset");
    // A margin of 8 px on both ends of one axis sets the scale: (132 - 16) / 1000 = 0.116 for the
    // wide image, (88 - 16) / 1000 = 0.072 for the tall one.
    QTest::newRow("wide") << QSize(1000, 500) << 0.116 << QPointF(8, 0);
    QTest::newRow("tall") << QSize(500, 1000) << 0.072 << QPointF(0, 8);
    // Wider than the box's proportions allow: the height decides.
    QTest::newRow("nearly square") << QSize(1000, 900) << 88.0 / 900 << QPointF(8, 0);
    QTest::newRow("square") << QSize(400, 400) << 72.0 / 400 << QPointF(0, 8);
}

void TestAerialView::fitsImageIntoTheBox()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(QPointF, offset);
    AerialView view;
    QCOMPARE(view.size(), QSize(132, 88));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    view.setImage(image);
    const QTransform t = view.overviewTransform();
    QVERIFY(qAbs(t.m11() - scale) < 1e-6);
    QVERIFY(qAbs(t.m22() - scale) < 1e-6);
    // The image's centre lands on the widget's (integer) centre.
    const QPointF centre = t.map(QRectF(image.rect()).center());
    // Columns run 0 to 131 and rows 0 to 87, so the integer centre is 131 / 2 = 65 and 87 / 2 =
    // 43.
    QVERIFY(qAbs(centre.x() - 65) < 1e-6 && qAbs(centre.y() - 43) < 1e-6);
    QCOMPARE(view.drawOffset(), offset);
    QCOMPARE(view.viewRect(), t.mapRect(QRectF(image.rect())));
}

void TestAerialView::viewRectIsMappedIntoTheMinimap()
{
    AerialView view;
    QImage image(1000, 500, QImage::Format_ARGB32);
    view.setImage(image);
    view.setViewRect(QRect(0, 0, 500, 250));
    const QRectF shown = view.viewRect();
    // At scale 0.116 the 500 x 250 part becomes 58 x 29. It ends at the image's centre, x 65, so
    // it starts at 65 - 58 = 7.
    QVERIFY(qAbs(shown.width() - 58) < 1e-6);
    QVERIFY(qAbs(shown.height() - 29) < 1e-6);
    QVERIFY(qAbs(shown.left() - 7) < 1e-6);
}

void TestAerialView::dragAsksCanvasToPan_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QPoint>("move");
    // The factor is canvas size over minimap size, cut to a whole number: 900 / 132 = 6.8 gives 6,
    // so 10 px become 60, and 500 / 88 = 5.7 gives 5. The sign flips against the drag.
    QTest::newRow("right on 900 x 600") << QSize(900, 600) << QPoint(10, 0) << QPoint(-60, 0);
    QTest::newRow("down on 800 x 500") << QSize(800, 500) << QPoint(0, 3) << QPoint(0, -15);
    QTest::newRow("both on 264 x 176") << QSize(264, 176) << QPoint(-4, 5) << QPoint(8, -10);
}

void TestAerialView::dragAsksCanvasToPan()
{
    QFETCH(QSize, canvas);
    QFETCH(QPoint, drag);
    QFETCH(QPoint, move);
    QWidget parent;
    parent.resize(canvas);
    // The parent deletes the view, so it must not be deleted here.
    auto* view = new AerialView(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy pan(view, &AerialView::sig_aerialViewMove);
    const QPoint start(60, 40);
    UploadEdit::press(view, start);
    UploadEdit::move(view, start + drag);
    QCOMPARE(pan.count(), 1);
    QCOMPARE(QPoint(pan.at(0).at(0).toInt(), pan.at(0).at(1).toInt()), move);
    // The next step is measured from the last position, not from the press.
    UploadEdit::move(view, start + drag * 2);
    QCOMPARE(QPoint(pan.at(1).at(0).toInt(), pan.at(1).at(1).toInt()), move);
    // Hovering without a button asks for nothing.
    UploadEdit::release(view, start + drag * 2);
    UploadEdit::move(view, start, Qt::NoButton);
    QCOMPARE(pan.count(), 2);
}

void TestAerialView::wheelAsksCanvasToScroll_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moveY");
    QTest::newRow("away from the user") << 120 << -100;
    QTest::newRow("toward the user") << -120 << 100;
}

void TestAerialView::wheelAsksCanvasToScroll()
{
    QFETCH(int, delta);
    QFETCH(int, moveY);
    QWidget parent;
    parent.resize(800, 500);
    auto* view = new AerialView(&parent);
    QSignalSpy pan(view, &AerialView::sig_aerialViewMove);
    UploadEdit::wheel(view, QPointF(50, 40), delta);
    QCOMPARE(pan.count(), 1);
    QCOMPARE(pan.at(0).at(0).toInt(), 0);
    QCOMPARE(pan.at(0).at(1).toInt(), moveY);
}

void TestAerialView::nullImageChangesNothing()
{
    AerialView view;
    QImage image(1000, 500, QImage::Format_ARGB32);
    view.setImage(image);
    const QTransform before = view.overviewTransform();
    // A null image has no size to derive a scale from, so the last transform has to survive it.
    view.setImage(QImage());
    QCOMPARE(view.overviewTransform(), before);
}

FERROW_TEST_MAIN(TestAerialView)
#include "tst_aerialview.moc"
