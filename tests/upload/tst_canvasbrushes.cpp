/*
 * Drives UploadCanvasView with synthetic mouse and wheel events and checks the erase and restore
 * brushes, the click matting and the zoom and scroll behaviour. Each test shows a picture in a
 * canvas of chosen size, which fixes the view scale, then picks a tool with setManualType: 1
 * mattes, 2 erases, 3 restores. Points are given in image coordinates and mapped through
 * viewTransform, so they hit the same pixel at any scale. Brush strokes are checked right after
 * the release, while matting answers arrive later and are waited for until openMattingRuns is back
 * at 0.
 */
#include "canvastesthelpers.h"
#include "testmain.h"
#include "uploadedithelpers.h"
#include <QLineEdit>
#include <QSignalSpy>
#include <QThread>

using namespace CanvasTest;

class TestCanvasBrushes : public QObject
{
    Q_OBJECT
private slots:
    void penWidthFollowsBrushAndViewScale_data();
    void penWidthFollowsBrushAndViewScale();
    void eraseLeavesTransparentPixelsAlone();
    void restoreCopiesBasePixelsIncludingTransparent();
    void clickWithoutMovementErasesDotOnce();
    void dragErasesAlongThePath();
    void mattingClickOnTransparentPixelDoesNothing();
    void mattingClickIsAnsweredOnce();
    void twoQuickClicksAreEachAnsweredOnce();
    void mattingClickTakesThePixelUnderThePointer();
    void ctrlWheelZoomsInSteps();
    void ctrlWheelZoomInStopsAt600();
    void plainWheelAlignsShortImageToEdges_data();
    void plainWheelAlignsShortImageToEdges();
    void viewModeOffPassesWheelOn();
};

namespace {

// White picture with two black discs that do not touch: left and right.
QImage twoDiscs()
{
    QImage image = filled(QSize(200, 100), Qt::white);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const int cx = x < 100 ? 50 : 150;
            // Radius 30 around x 50 and x 150: the discs end at columns 80 and 120, which leaves
            // white between them. A matting run on one can therefore not spread into the other.
            if ((x - cx) * (x - cx) + (y - 50) * (y - 50) <= 30 * 30)
                image.setPixelColor(x, y, Qt::black);
        }
    }
    return image;
}

}

void TestCanvasBrushes::penWidthFollowsBrushAndViewScale_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("pen");
    // 50 / 0.5 = 100 image pixels; int(50 / 3) = 16.
    QTest::newRow("scale 0.5") << QSize(1600, 1200) << QSize(800, 600) << 100;
    // The brush is 50 canvas pixels wide, so its width in the image depends on the scale the
    // picture is fitted at. 100 pixels in a 300 px canvas give scale 3.
    QTest::newRow("scale 3") << QSize(100, 100) << QSize(300, 300) << 16;
    QTest::newRow("scale 1") << QSize(400, 400) << QSize(400, 400) << 50;
}

void TestCanvasBrushes::penWidthFollowsBrushAndViewScale()
{
    QFETCH(QSize, image);
    QFETCH(QSize, canvas);
    QFETCH(int, pen);
    UploadCanvasView view;
    show(view, canvas, record(filled(image, Qt::red)));
    view.setManualType(2);
    const QPointF centre(canvas.width() / 2.0, canvas.height() / 2.0);
    UploadEdit::press(&view, centre);
    UploadEdit::release(&view, centre);
    const QImage result = view.canvasImage();
    // The brush lands where the canvas centre maps to in the image, so the row to measure comes
    // from the inverted transform.
    const QPoint middle = view.viewTransform().inverted().map(centre).toPoint();
    // The erased run along the middle row is the pen's width.
    int erased = 0;
    for (int x = 0; x < result.width(); ++x)
        erased += qAlpha(result.pixel(x, middle.y())) == 0;
    // Two pixels of play allow for the round edge of the dot.
    QVERIFY2(qAbs(erased - pen) <= 2, qPrintable(QString::number(erased)));
}

void TestCanvasBrushes::eraseLeavesTransparentPixelsAlone()
{
    QImage image = filled(QSize(400, 400), Qt::red);
    // A transparent pixel that keeps colour values.
    image.setPixel(200, 200, qRgba(10, 20, 30, 0));
    UploadCanvasView view;
    show(view, QSize(400, 400), record(image));
    view.setManualType(2);
    const QPointF at = view.viewTransform().map(QPointF(200.5, 200.5));
    UploadEdit::press(&view, at);
    UploadEdit::release(&view, at);
    const QImage result = view.canvasImage();
    QCOMPARE(result.pixel(200, 200), qRgba(10, 20, 30, 0));
    // At scale 1 the brush reaches 25 px from column 200: column 210 is inside and cleared, column
    // 260 is outside and stays red.
    QCOMPARE(result.pixel(210, 200), qRgba(0, 0, 0, 0));
    QCOMPARE(result.pixel(260, 200), qRgba(255, 0, 0, 255));
    const IMAGE_DATA data = view.imageData();
    QVERIFY(data.isModified && data.eraseRemoveBg);
    QVERIFY(view.originalButton()->isEnabled());
}

void TestCanvasBrushes::restoreCopiesBasePixelsIncludingTransparent()
{
    QImage base = filled(QSize(400, 400), Qt::green);
    // Ten transparent pixels with colour values of their own, placed under the brush. Restoring
    // has to copy them as they are, not blend them over the red.
    for (int x = 190; x < 200; ++x)
        base.setPixel(x, 200, qRgba(1, 2, 3, 0));
    IMAGE_DATA data = record(base);
    // Base and current picture differ, so each pixel shows which of the two it came from.
    data.curImage = filled(QSize(400, 400), Qt::red);
    UploadCanvasView view;
    show(view, QSize(400, 400), data);
    view.setManualType(3);
    QSignalSpy saved(&view, &UploadCanvasView::sig_saveAction);
    const QPointF at = view.viewTransform().map(QPointF(200, 200));
    UploadEdit::press(&view, at);
    UploadEdit::release(&view, at);
    const QImage result = view.canvasImage();
    QCOMPARE(result.pixel(195, 200), qRgba(1, 2, 3, 0));
    QCOMPARE(result.pixel(210, 200), qRgba(0, 255, 0, 255));
    QCOMPARE(result.pixel(260, 200), qRgba(255, 0, 0, 255));
    QCOMPARE(saved.count(), 1);
    QVERIFY(view.imageData().isModified);
    // Restoring marks the record as modified but, unlike erasing, leaves eraseRemoveBg unset.
    QVERIFY(!view.imageData().eraseRemoveBg);
    QCOMPARE(view.imageData().curImage, result);
}

void TestCanvasBrushes::clickWithoutMovementErasesDotOnce()
{
    // Declared before the view, so the folder with the work file outlives it.
    QTemporaryDir dir;
    UploadCanvasView view;
    show(view, QSize(400, 400), record(filled(QSize(400, 400), Qt::red), dir.path()));
    view.setBrushWidth(20);
    view.setManualType(2);
    QSignalSpy erased(&view, &UploadCanvasView::sig_eraseMatting);
    const QPointF at = view.viewTransform().map(QPointF(100, 100));
    UploadEdit::press(&view, at);
    UploadEdit::release(&view, at);
    QCOMPARE(erased.count(), 1);
    const QImage result = view.canvasImage();
    QCOMPARE(qAlpha(result.pixel(100, 100)), 0);
    // Width 20 reaches 10 px from the centre; 15 px below it is out of reach.
    QCOMPARE(qAlpha(result.pixel(100, 115)), 255);
    // The record and its work file carry the stroke.
    const IMAGE_DATA data = view.imageData();
    QCOMPARE(data.curImage, result);
    // A loaded file may come back in another pixel format, and images of different formats can
    // compare as unequal, so it is converted first.
    QCOMPARE(QImage(data.curImagePath).convertToFormat(QImage::Format_ARGB32), result);
}

void TestCanvasBrushes::dragErasesAlongThePath()
{
    UploadCanvasView view;
    show(view, QSize(400, 400), record(filled(QSize(400, 400), Qt::red)));
    view.setBrushWidth(10);
    view.setManualType(2);
    const QTransform t = view.viewTransform();
    UploadEdit::press(&view, t.map(QPointF(50, 200)));
    UploadEdit::move(&view, t.map(QPointF(150, 200)));
    // A single event jumps 200 px. The stroke has to join the two positions, or the samples
    // between 150 and 350 would still be red.
    UploadEdit::move(&view, t.map(QPointF(350, 200)));
    UploadEdit::release(&view, t.map(QPointF(350, 200)));
    const QImage result = view.canvasImage();
    for (int x = 50; x <= 350; x += 25)
        QCOMPARE(qAlpha(result.pixel(x, 200)), 0);
    // Width 10 reaches 5 px to each side. Row 220 is 20 px off the path and column 20 lies 30 px
    // before its start.
    QCOMPARE(qAlpha(result.pixel(200, 220)), 255);
    QCOMPARE(qAlpha(result.pixel(20, 200)), 255);
}

void TestCanvasBrushes::mattingClickOnTransparentPixelDoesNothing()
{
    QImage image = twoDiscs();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    UploadCanvasView view;
    show(view, QSize(400, 200), record(image));
    view.setManualType(1);
    QSignalSpy loading(&view, &UploadCanvasView::sig_showLoading);
    QSignalSpy asked(&view, &UploadCanvasView::sig_imageMatting);
    // The canvas shows the image at scale 2, so pixel (4, 4) lies well inside the cleared 10 x 10
    // corner. The refusal has to come with the press; no release follows.
    UploadEdit::press(&view, view.viewTransform().map(QPointF(4, 4)));
    QCOMPARE(loading.count(), 0);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(view.openMattingRuns(), 0);
    // Outside the image nothing starts either.
    UploadEdit::press(&view, QPointF(-20, -20));
    QCOMPARE(asked.count(), 0);
}

void TestCanvasBrushes::mattingClickIsAnsweredOnce()
{
    QTemporaryDir dir;
    UploadCanvasView view;
    show(view, QSize(400, 200), record(twoDiscs(), dir.path()));
    view.setManualType(1);
    // Moves the view away from its fitted state. If the answer refitted the picture, the
    // comparison at the end would catch it.
    view.scaleCanvas(1.2f);
    const QTransform zoomed = view.viewTransform();
    QSignalSpy loading(&view, &UploadCanvasView::sig_showLoading);
    QSignalSpy answered(&view, &UploadCanvasView::sig_choseMatting);
    UploadEdit::press(&view, view.viewTransform().map(QPointF(50, 50)));
    UploadEdit::release(&view, view.viewTransform().map(QPointF(50, 50)));
    // The busy signal is out before the event loop runs again, so the user sees it at once.
    QCOMPARE(loading.count(), 1);
    QCOMPARE(loading.at(0).at(0).toBool(), true);
    QVERIFY(answered.wait(5000));
    // The answer can arrive before the run is counted as closed, so the counter is waited for
    // separately.
    QTRY_COMPARE(view.openMattingRuns(), 0);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(loading.count(), 2);
    QCOMPARE(loading.at(1).at(0).toBool(), false);
    const IMAGE_DATA data = view.imageData();
    QVERIFY(data.selectRemoveBg && data.isModified);
    QCOMPARE(qAlpha(data.curImage.pixel(50, 50)), 0);
    // The second disc has the same black but does not touch the clicked one, so it must stay.
    QCOMPARE(qAlpha(data.curImage.pixel(150, 50)), 255);
    // The view stays where it was.
    QCOMPARE(view.viewTransform(), zoomed);
}

// At scale 1.5 a click on the right or lower half of a pixel is that pixel,
// also on the image's last column, where rounding would leave the image.
void TestCanvasBrushes::mattingClickTakesThePixelUnderThePointer()
{
    UploadCanvasView view;
    show(view, QSize(450, 150), record(twoDiscs()));
    // The smaller of 450 / 200 = 2.25 and 150 / 100 = 1.5 decides.
    QCOMPARE(view.viewTransform().m11(), 1.5);
    view.setManualType(1);
    QSignalSpy asked(&view, &UploadCanvasView::sig_imageMatting);
    UploadEdit::press(&view, view.viewTransform().map(QPointF(150.8, 50.7)));
    UploadEdit::release(&view, view.viewTransform().map(QPointF(150.8, 50.7)));
    QTRY_COMPARE(asked.count(), 1);
    // Rounding (150.8, 50.7) would give (151, 51); the pixel under the pointer is the coordinate
    // rounded down.
    QCOMPARE(asked.first().first().toPoint(), QPoint(150, 50));
    QTRY_COMPARE(view.openMattingRuns(), 0);
    UploadEdit::press(&view, view.viewTransform().map(QPointF(199.7, 99.7)));
    UploadEdit::release(&view, view.viewTransform().map(QPointF(199.7, 99.7)));
    QTRY_COMPARE(asked.count(), 2);
    // Here rounding would give (200, 100), one past the last column and row of a 200 x 100 image.
    QCOMPARE(asked.last().first().toPoint(), QPoint(199, 99));
    QTRY_COMPARE(view.openMattingRuns(), 0);
}

void TestCanvasBrushes::twoQuickClicksAreEachAnsweredOnce()
{
    QTemporaryDir dir;
    UploadCanvasView view;
    show(view, QSize(400, 200), record(twoDiscs(), dir.path()));
    view.setManualType(1);
    QSignalSpy asked(&view, &UploadCanvasView::sig_imageMatting);
    QSignalSpy answered(&view, &UploadCanvasView::sig_choseMatting);
    QSignalSpy loading(&view, &UploadCanvasView::sig_showLoading);
    const QTransform t = view.viewTransform();
    UploadEdit::press(&view, t.map(QPointF(50, 50)));
    UploadEdit::release(&view, t.map(QPointF(50, 50)));
    // The second click comes before the event loop can deliver the first answer, so two runs are
    // open at the same time.
    UploadEdit::press(&view, t.map(QPointF(150, 50)));
    UploadEdit::release(&view, t.map(QPointF(150, 50)));
    QTRY_COMPARE_WITH_TIMEOUT(view.openMattingRuns(), 0, 10000);
    QCOMPARE(asked.count(), 2);
    QCOMPARE(answered.count(), 2);
    // Both discs are gone and the white around them stays.
    const QImage result = view.imageData().curImage;
    // Both holes must be in the final picture. A run that put back the image as it was at its own
    // click would undo the other one.
    QCOMPARE(qAlpha(result.pixel(50, 50)), 0);
    QCOMPARE(qAlpha(result.pixel(150, 50)), 0);
    QCOMPARE(qAlpha(result.pixel(100, 5)), 255);
    // One busy period around both runs.
    QCOMPARE(loading.count(), 2);
}

void TestCanvasBrushes::ctrlWheelZoomsInSteps()
{
    UploadCanvasView view;
    show(view, QSize(800, 600), record(filled(QSize(400, 300), Qt::red)));
    const QPointF pointer(200, 150);
    // The image point is taken before zooming, so its later position can be compared with the
    // pointer.
    const QPointF under = view.viewTransform().inverted().map(pointer);
    for (int i = 0; i < 10; ++i)
        QVERIFY(UploadEdit::wheel(&view, pointer, -120, Qt::ControlModifier));
    // Each notch multiplies the scale by 0.95, and 0.95 to the tenth is 0.5987. The field cuts
    // this to 59 and does not round it to 60.
    QVERIFY(near(view.canvasScale(), std::pow(0.95, 10), 1e-4));
    QCOMPARE(view.scaleEdit()->text(), QStringLiteral("59%"));
    // The image point under the pointer stays under it.
    QVERIFY(near(view.viewTransform().map(under).x(), pointer.x(), 1e-3));
    for (int i = 0; i < 20; ++i)
        UploadEdit::wheel(&view, pointer, -120, Qt::ControlModifier);
    // Thirty steps would give 0.21, so the lower limit of 0.3 has taken hold.
    QCOMPARE(view.canvasScale(), 0.3f);
    // canvasScale is relative to the fitted size: the transform's own scale is baseScale, here 2,
    // times the zoom.
    QVERIFY(near(view.viewTransform().m22() / view.baseScale(), 0.3, 1e-4));
    QCOMPARE(view.scaleEdit()->text(), QStringLiteral("30%"));
}

void TestCanvasBrushes::ctrlWheelZoomInStopsAt600()
{
    UploadCanvasView view;
    show(view, QSize(800, 600), record(filled(QSize(400, 300), Qt::red)));
    int steps = 0;
    // The step count keeps the loop from running for ever if the limit is never reached.
    while (view.canvasScale() < 6.0f && steps < 100) {
        QVERIFY(UploadEdit::wheel(&view, QPointF(400, 300), 120, Qt::ControlModifier));
        ++steps;
    }
    QCOMPARE(view.canvasScale(), 6.0f);
    QVERIFY(near(view.viewTransform().m22() / view.baseScale(), 6.0, 1e-4));
    const QTransform at600 = view.viewTransform();
    // At the limit the helper returns false, where it returned true for each earlier step, and the
    // transform stays as it was.
    QVERIFY(!UploadEdit::wheel(&view, QPointF(400, 300), 120, Qt::ControlModifier));
    QCOMPARE(view.viewTransform(), at600);
    QCOMPARE(view.scaleEdit()->text(), QStringLiteral("600%"));
}

void TestCanvasBrushes::plainWheelAlignsShortImageToEdges_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("top");
    QTest::newRow("away: top edge") << 120 << true;
    QTest::newRow("toward: bottom edge") << -120 << false;
}

void TestCanvasBrushes::plainWheelAlignsShortImageToEdges()
{
    QFETCH(int, delta);
    QFETCH(bool, top);
    UploadCanvasView view;
    // At scale 1 the picture is 200 px high in a 600 px canvas, so it has room above and below.
    // One notch takes it all the way to an edge.
    show(view, QSize(800, 600), record(filled(QSize(800, 200), Qt::red)));
    view.setManualType(5);
    const QRectF frame = view.cropRect();
    const qreal before = view.imageBox().top();
    QVERIFY(UploadEdit::wheel(&view, QPointF(400, 300), delta));
    const QRectF box = view.imageBox();
    if (top)
        QVERIFY2(near(box.top(), 0, 1e-6), text(box));
    else
        QVERIFY2(near(box.bottom(), 599, 1e-6), text(box));
    // The crop frame moves with the image.
    QVERIFY(near(view.cropRect().top() - frame.top(), box.top() - before, 1e-6));
}

void TestCanvasBrushes::viewModeOffPassesWheelOn()
{
    UploadCanvasView view;
    show(view, QSize(800, 600), record(filled(QSize(800, 200), Qt::red)));
    view.setViewMode(false);
    const QTransform before = view.viewTransform();
    // With view mode off, zooming and scrolling are both refused.
    QVERIFY(!UploadEdit::wheel(&view, QPointF(400, 300), 120, Qt::ControlModifier));
    QVERIFY(!UploadEdit::wheel(&view, QPointF(400, 300), 120));
    QCOMPARE(view.viewTransform(), before);
}

FERROW_TEST_MAIN(TestCanvasBrushes)
#include "tst_canvasbrushes.moc"
