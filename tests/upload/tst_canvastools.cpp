/*
 * Checks the crop tools of UploadCanvasView: the size of the first frame, how handles and edges
 * limit it, and what applyCrop cuts, writes and resets. The tools are chosen by number: 4 is the
 * free frame, 5 to 9 are 1:1, 2:3, 3:2, 3:4 and 4:3. The frame is kept in widget coordinates and
 * the picture has a transform of its own, so a crop depends on both at the moment it is applied.
 * Crops go to one fixed file, which is removed before each test.
 */
#include "canvastesthelpers.h"
#include "fileutil.h"
#include "testmain.h"
#include "uploadedithelpers.h"
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <cmath>

using namespace CanvasTest;

class TestCanvasTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void frameSizeFollowsRatio_data();
    void frameSizeFollowsRatio();
    void handleStopsAtImageEdge();
    void cornerCrossingItsAnchorIsIgnored();
    void frameMovedPastEdgeTouchesIt();
    void freeCropEdgeHandlesResizeOneSide();
    void hoverSetsHandleCursor();
    void applyingCutsWritesAndRefits_data();
    void applyingCutsWritesAndRefits();
    void cropAfterPanCutsWhatLiesUnderFrame();
    void frameOffTheImageChangesNothing();
    void cropKeepsPartlyCoveredPixels();

private:
    // The same path serves all tests here, so a file left by one would be taken for the output of
    // the next.
    QString cropFile() const
    {
        return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("upload/cropImage.png");
    }
};

// Qt Test calls this before each test and each data row. The check that no file was written relies
// on it.
void TestCanvasTools::init()
{
    QFile::remove(cropFile());
}

void TestCanvasTools::frameSizeFollowsRatio_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QSizeF>("frame");
    QTest::newRow("1:1 on wide") << QSize(800, 200) << 5 << QSizeF(200, 200);
    // The frame is built on the shorter side, here 200, and does not grow to the 300 x 200 that
    // would also fit.
    QTest::newRow("3:2 on wide") << QSize(800, 200) << 7 << QSizeF(200, 200 * 2.0 / 3);
    QTest::newRow("2:3 on wide") << QSize(800, 200) << 6 << QSizeF(200 * 2.0 / 3, 200);
    QTest::newRow("4:3 on wide") << QSize(800, 200) << 9 << QSizeF(200, 150);
    QTest::newRow("2:3 on tall") << QSize(200, 800) << 6 << QSizeF(200, 300);
    // A width of 300 would need a height of 400, more than the box has. The shorter side then
    // becomes the height: 300 * 3 / 4 = 225.
    QTest::newRow("3:4 on nearly square") << QSize(300, 350) << 8 << QSizeF(225, 300);
    // The same width of 300 now has room for its 400 px of height.
    QTest::newRow("3:4 on tall") << QSize(300, 800) << 8 << QSizeF(300, 400);
    QTest::newRow("free") << QSize(300, 350) << 4 << QSizeF(300, 350);
}

void TestCanvasTools::frameSizeFollowsRatio()
{
    QFETCH(QSize, box);
    QFETCH(int, tool);
    QFETCH(QSizeF, frame);
    UploadCanvasView canvas;
    // The canvas is the image's size, so the image box is the image.
    show(canvas, box, record(filled(box, Qt::red)));
    canvas.setManualType(tool);
    const QRectF crop = canvas.cropRect();
    QVERIFY2(near(crop.width(), frame.width(), 1e-3) && near(crop.height(), frame.height(), 1e-3), text(crop));
    QVERIFY(near(crop.center().x(), canvas.imageBox().center().x(), 1e-3));
    QVERIFY(near(crop.center().y(), canvas.imageBox().center().y(), 1e-3));
    // Opening a frame changes no pixels, so there is nothing to go back to yet.
    QVERIFY(!canvas.originalButton()->isEnabled());
}

void TestCanvasTools::handleStopsAtImageEdge()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(800, 400), Qt::red)));
    canvas.setManualType(5);
    const QRectF box = canvas.imageBox();
    // Shrink the square from its bottom-right corner, then move it down.
    QRectF f = canvas.cropRect();
    // The handle is gripped 5 px inside the corner. The move to 100 px inside is a step of 95,
    // which takes the square from 400 to 305.
    UploadEdit::press(&canvas, f.bottomRight() - QPointF(5, 5));
    UploadEdit::move(&canvas, f.bottomRight() - QPointF(100, 100));
    UploadEdit::release(&canvas, f.bottomRight() - QPointF(100, 100));
    f = canvas.cropRect();
    QVERIFY2(near(f.width(), f.height(), 1e-6) && f.width() < 400, text(f));
    UploadEdit::press(&canvas, f.center());
    // The frame filled the picture's height before it was shrunk. Moving it down 40 px makes room
    // above, so the top can still rise when the left side has stopped.
    UploadEdit::move(&canvas, f.center() + QPointF(0, 40));
    UploadEdit::release(&canvas, f.center() + QPointF(0, 40));
    f = canvas.cropRect();
    QVERIFY(near(f.top(), box.top() + 40, 1e-6));

    // Far past the left edge: the left side stops there, the top moves on.
    UploadEdit::press(&canvas, f.topLeft() + QPointF(5, 5));
    UploadEdit::move(&canvas, f.topLeft() + QPointF(-400, -20));
    const QRectF after = canvas.cropRect();
    QVERIFY2(near(after.left(), box.left(), 1e-6), text(after));
    QVERIFY(after.top() < f.top() && after.top() >= box.top());
    QVERIFY(near(after.right(), f.right(), 1e-6) && near(after.bottom(), f.bottom(), 1e-6));
    // The edge wins over the ratio: the left side travels about 200 px and the top at most 40, so
    // the frame is no longer square.
    QVERIFY(!near(after.width(), after.height(), 1.0));
    UploadEdit::release(&canvas, f.topLeft());
}

void TestCanvasTools::cornerCrossingItsAnchorIsIgnored()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(800, 400), Qt::red)));
    canvas.setManualType(4);
    const QRectF f = canvas.cropRect();
    UploadEdit::press(&canvas, f.bottomRight() - QPointF(5, 5));
    // Left of and above the anchor (the top-left corner).
    UploadEdit::move(&canvas, f.topLeft() - QPointF(30, 30));
    // The whole step is dropped; the frame is neither turned over nor squeezed to nothing.
    QCOMPARE(canvas.cropRect(), f);
    // Back on its side, the step is measured from the last accepted position.
    UploadEdit::move(&canvas, f.bottomRight() - QPointF(5 + 100, 5 + 50));
    // Counted from the press, the step is 100 left and 50 up and shrinks the frame. Counted from
    // the ignored position it would be a large step outwards.
    QVERIFY2(canvas.cropRect().width() < f.width() && canvas.cropRect().height() < f.height(), text(canvas.cropRect()));
    QCOMPARE(canvas.cropRect().topLeft(), f.topLeft());
    UploadEdit::release(&canvas, f.center());
}

void TestCanvasTools::frameMovedPastEdgeTouchesIt()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(800, 400), Qt::red)));
    canvas.setManualType(5);
    const QRectF box = canvas.imageBox();
    const QRectF f = canvas.cropRect();
    UploadEdit::press(&canvas, f.center());
    // Pressing inside the frame, away from its handles, selects moving.
    QCOMPARE(canvas.cursorType(), 12);
    UploadEdit::move(&canvas, f.center() + QPointF(1000, 300));
    const QRectF moved = canvas.cropRect();
    QVERIFY2(near(moved.right(), box.right(), 1e-6), text(moved));
    QVERIFY(near(moved.bottom(), box.bottom(), 1e-6));
    // Against an edge the frame stops and keeps its size; only the handles may change it.
    QCOMPARE(moved.size(), f.size());
    UploadEdit::move(&canvas, f.center() + QPointF(-2000, -900));
    QVERIFY(near(canvas.cropRect().left(), box.left(), 1e-6));
    QVERIFY(near(canvas.cropRect().top(), box.top(), 1e-6));
    UploadEdit::release(&canvas, f.center());
}

void TestCanvasTools::freeCropEdgeHandlesResizeOneSide()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(800, 400), Qt::red)));
    canvas.setManualType(4);
    const QRectF f = canvas.cropRect();
    // The right edge handle inward by a quarter of the width.
    const QPointF handle(f.right() - 1, f.center().y());
    UploadEdit::press(&canvas, handle);
    QCOMPARE(canvas.cursorType(), 2);
    UploadEdit::move(&canvas, handle - QPointF(f.width() / 4, 0));
    const QRectF after = canvas.cropRect();
    // 800 px less a quarter leave 600; the opposite side and the height must not follow.
    QVERIFY2(near(after.width(), f.width() * 0.75, 1.0), text(after));
    QCOMPARE(after.left(), f.left());
    QCOMPARE(after.height(), f.height());
    UploadEdit::release(&canvas, handle);
}

void TestCanvasTools::hoverSetsHandleCursor()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(800, 400), Qt::red)));
    canvas.setManualType(5);
    const QRectF f = canvas.cropRect();
    UploadEdit::move(&canvas, f.topRight() + QPointF(-5, 5), Qt::NoButton);
    QCOMPARE(canvas.cursorType(), 6);
    // The 1:1 frame has no edge handles.
    UploadEdit::move(&canvas, QPointF(f.right(), f.center().y()), Qt::NoButton);
    // In the free tool the same spot on the right edge sets cursor 2; here it sets none.
    QCOMPARE(canvas.cursorType(), 0);
    canvas.setManualType(2);
    UploadEdit::move(&canvas, QPointF(10, 10), Qt::NoButton);
    QCOMPARE(canvas.cursorType(), 10);
}

void TestCanvasTools::applyingCutsWritesAndRefits_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QSize>("cut");
    // Sizes are in image pixels. At scale 2 the picture is 400 px high on the canvas, the 3:4
    // frame is 300 x 400 there, and the cut is half of that.
    QTest::newRow("3:4") << 8 << QStringLiteral("3x4") << QSize(150, 200);
    QTest::newRow("1:1") << 5 << QStringLiteral("1x1") << QSize(200, 200);
    QTest::newRow("free") << 4 << QStringLiteral("free") << QSize(400, 200);
}

void TestCanvasTools::applyingCutsWritesAndRefits()
{
    QFETCH(int, tool);
    QFETCH(QString, ratio);
    QFETCH(QSize, cut);
    // Left half red, right half blue; the canvas shows it at scale 2.
    QImage image = filled(QSize(400, 200), Qt::blue);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixelColor(x, y, Qt::red);
    QTemporaryDir dir;
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(image, dir.path()));
    canvas.setManualType(tool);
    QSignalSpy scaled(&canvas, &UploadCanvasView::sig_canvasScale);
    // Runs to the end before it returns, so record, file and clipboard can be checked right away.
    canvas.applyCrop();

    const IMAGE_DATA data = canvas.imageData();
    QCOMPARE(data.curImage.size(), cut);
    // The restore brush copies from the base picture, so it has to be replaced together with the
    // current one to keep both at the same size.
    QCOMPARE(data.baseImage, data.curImage);
    QCOMPARE(data.cropType, ratio);
    QVERIFY(data.isModified);
    QCOMPARE(data.curImagePath, cropFile());
    QCOMPARE(data.baseImagePath, cropFile());
    const QImage written(cropFile());
    // The file may load in another format than the record's, so both sides are compared as ARGB32.
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), data.curImage);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32), data.curImage);
    // The centre column of the image is the cut's middle.
    QCOMPARE(data.curImage.pixelColor(cut.width() / 2 - 1, 0), QColor(Qt::red));
    QCOMPARE(data.curImage.pixelColor(cut.width() / 2, 0), QColor(Qt::blue));
    // The zoom returns to 1, which stands for the fitted size, and the fit is worked out anew: a
    // 150 x 200 cut gets min(5.33, 3) = 3.
    QCOMPARE(scaled.last().at(0).toFloat(), 1.0f);
    QVERIFY(near(canvas.viewTransform().m22(), qMin(800.0 / cut.width(), 600.0 / cut.height())));
    // A successful crop leaves the tool, and the frame goes with it.
    QCOMPARE(canvas.manualType(), -1);
    QVERIFY(canvas.cropRect().isEmpty());
    QVERIFY(canvas.originalButton()->isEnabled());
}

void TestCanvasTools::cropAfterPanCutsWhatLiesUnderFrame()
{
    QImage image = filled(QSize(400, 200), Qt::blue);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, y, Qt::red);
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(image));
    canvas.setManualType(5);
    const QRectF frame = canvas.cropRect();
    // Middle-drag the image 200 px (100 image px) to the right.
    UploadEdit::press(&canvas, QPointF(300, 300), Qt::MiddleButton);
    UploadEdit::move(&canvas, QPointF(500, 300), Qt::MiddleButton);
    UploadEdit::release(&canvas, QPointF(500, 300), Qt::MiddleButton);
    // Dragging the picture leaves the frame in place, while scrolling with the wheel moves both
    // together.
    QCOMPARE(canvas.cropRect(), frame);
    canvas.applyCrop();
    const QImage cut = canvas.imageData().curImage;
    QCOMPARE(cut.size(), QSize(200, 200));
    // The frame covered image columns 100 .. 300 before; now 0 .. 200.
    QCOMPARE(cut.pixelColor(1, 100), QColor(Qt::red));
    QCOMPARE(cut.pixelColor(99, 100), QColor(Qt::red));
    QCOMPARE(cut.pixelColor(101, 100), QColor(Qt::blue));
}

void TestCanvasTools::frameOffTheImageChangesNothing()
{
    QTemporaryDir dir;
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(800, 200), Qt::red), dir.path()));
    canvas.setManualType(5);
    const QRectF frame = canvas.cropRect();
    // The frame (300 .. 500) stays; the image moves to start at 600.
    UploadEdit::press(&canvas, QPointF(100, 300), Qt::MiddleButton);
    UploadEdit::move(&canvas, QPointF(701, 300), Qt::MiddleButton);
    UploadEdit::release(&canvas, QPointF(701, 300), Qt::MiddleButton);
    // Confirms the setup: a drag of 601 px has carried the picture past the frame's right edge at
    // 500.
    QVERIFY(!frame.intersects(canvas.imageBox()));
    const IMAGE_DATA before = canvas.imageData();
    QSignalSpy scaled(&canvas, &UploadCanvasView::sig_canvasScale);
    canvas.applyCrop();
    QVERIFY(!QFileInfo::exists(cropFile()));
    const IMAGE_DATA after = canvas.imageData();
    QCOMPARE(after.curImage, before.curImage);
    // The paths count as well as the pixels: a record pointing to the crop file would name a file
    // that was never written.
    QCOMPARE(after.curImagePath, before.curImagePath);
    QVERIFY(after.cropType.isEmpty());
    QCOMPARE(scaled.count(), 0);
    // The tool stays open, unlike after a successful crop, so the frame can still be moved back
    // onto the picture.
    QCOMPARE(canvas.manualType(), 5);
}

// At a scale that is no whole number the frame's edges fall inside pixels:
// the cut keeps the last column and row the frame covers in part.
void TestCanvasTools::cropKeepsPartlyCoveredPixels()
{
    // Each pixel tells its place: red = x, green = y.
    QImage image(120, 80, QImage::Format_ARGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            image.setPixel(x, y, qRgb(x, y, 200));
    QTemporaryDir dir;
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(image, dir.path()));
    const qreal scale = canvas.viewTransform().m11();
    // 800 / 120 is the smaller ratio, about 6.67 canvas pixels per image pixel.
    QVERIFY(qAbs(scale - 800.0 / 120) < 1e-6);
    canvas.setManualType(4);
    const QRectF f = canvas.cropRect();
    // The right edge to widget x 403 and the bottom edge to widget y 303.
    const QPointF right(f.right() - 1, f.center().y());
    UploadEdit::press(&canvas, right);
    // The step is the distance from the edge to 403, not from the pointer, so the 1 px grip offset
    // does not shift the result.
    UploadEdit::move(&canvas, right + QPointF(403 - f.right(), 0));
    UploadEdit::release(&canvas, right + QPointF(403 - f.right(), 0));
    // Read from the frame as it is now, since the first drag has moved its centre.
    const QPointF bottom(canvas.cropRect().center().x(), canvas.cropRect().bottom() - 1);
    UploadEdit::press(&canvas, bottom);
    UploadEdit::move(&canvas, bottom + QPointF(0, 303 - canvas.cropRect().bottom()));
    UploadEdit::release(&canvas, bottom + QPointF(0, 303 - canvas.cropRect().bottom()));
    // The free frame began as the whole picture and its left and top sides were not touched, so
    // the right and bottom edges alone give the size of the cut.
    const QRectF covered = canvas.viewTransform().inverted().mapRect(canvas.cropRect());
    // The edges lie inside pixels, not on their borders.
    QVERIFY2(covered.right() - std::floor(covered.right()) > 0.1, text(covered));
    // Without this the test could pass for the wrong reason: on a pixel border, rounding and
    // rounding up give the same size.
    QVERIFY2(covered.bottom() - std::floor(covered.bottom()) > 0.1, text(covered));
    // Canvas x 403 is about 60.45 image pixels, so 61 columns are expected, where plain rounding
    // would drop the last one.
    const QSize expected(int(std::ceil(covered.right())), int(std::ceil(covered.bottom())));
    canvas.applyCrop();
    const QImage cut = canvas.imageData().curImage;
    QCOMPARE(cut.size(), expected);
    const QPoint last(expected.width() - 1, expected.height() - 1);
    // The corner pixel holds its own position, so this shows that the added column and row come
    // from the picture and that the cut is not shifted.
    QCOMPARE(qRed(cut.pixel(last)), last.x());
    QCOMPARE(qGreen(cut.pixel(last)), last.y());
}

FERROW_TEST_MAIN(TestCanvasTools)
#include "tst_canvastools.moc"
