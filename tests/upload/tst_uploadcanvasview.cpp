/*
 * Drives UploadCanvasView through its public calls, buttons, percentage field and overview, and
 * compares the resulting transform, boxes, texts and pixels with values worked out by hand. Most
 * tests show a plain filled image at a chosen canvas size, which fixes the fitting scale; zoom is
 * then measured relative to that fit, so 100% means fitted and not one image pixel per screen
 * pixel. The transform, the percentage text and the scale signal describe the same zoom and are
 * checked against each other. Spies are created after the set-up steps whose signals should not
 * count.
 */
#include "aerialview.h"
#include "canvastesthelpers.h"
#include "testmain.h"
#include "uploadedithelpers.h"
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace CanvasTest;

class TestUploadCanvasView : public QObject
{
    Q_OBJECT
private slots:
    void fitsImageIntoTheCanvas_data();
    void fitsImageIntoTheCanvas();
    void identityRecordShowsUnitScaleWithoutOverview();
    void recordKeepsItsView();
    void zoomInStepsUpTo600();
    void typedPercentageStaysWithinLimits_data();
    void typedPercentageStaysWithinLimits();
    void stepLeavingTooLittleVisibleIsTakenBack();
    void resizeFitsAgain_data();
    void resizeFitsAgain();
    void viewOriginalDrawsBaseImageFitted();
    void checkerboardIsClippedToRoundedOutline();
    void overviewDragPansTheCanvas();
    void overviewMoveRefusedByVisibilityRule();
};

// The scale is the smaller of the two side ratios. Wide: min(800 / 4000, 600 / 1000) = 0.2, giving
// 800 x 200 with 200 px free above. Tall: min(800 / 300, 600 / 1200) = 0.5, giving 150 x 600 with
// 325 px free on the left.
void TestUploadCanvasView::fitsImageIntoTheCanvas_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("wide") << QSize(4000, 1000) << 0.2 << QRectF(0, 200, 800, 200);
    QTest::newRow("small, enlarged") << QSize(100, 100) << 6.0 << QRectF(100, 0, 600, 600);
    QTest::newRow("tall") << QSize(300, 1200) << 0.5 << QRectF(325, 0, 150, 600);
}

void TestUploadCanvasView::fitsImageIntoTheCanvas()
{
    QFETCH(QSize, image);
    QFETCH(qreal, scale);
    QFETCH(QRectF, box);
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(image, Qt::red)));
    QVERIFY(near(canvas.viewTransform().m22(), scale));
    // baseScale keeps the fitting scale as the reference for percentages, which is why canvasScale
    // below is 1 whatever the image size.
    QVERIFY(near(canvas.baseScale(), scale));
    // Centred on the integer centre (399, 299).
    QVERIFY2(near(canvas.imageBox(), box, 1.1), text(canvas.imageBox()));
    QCOMPARE(canvas.canvasScale(), 1.0f);
}

// Loading a new image into a zoomed canvas must drop the old zoom: one signal with 1.0, the text
// back at 100% and the overview hidden, since the whole image is visible again.
void TestUploadCanvasView::identityRecordShowsUnitScaleWithoutOverview()
{
    UploadCanvasView canvas;
    canvas.setAerialViewEnabled(true);
    show(canvas, QSize(800, 600), record(filled(QSize(400, 300), Qt::red)));
    canvas.scaleCanvas(2.0f);
    QVERIFY(canvas.aerialView()->isVisible());
    // Starts after scaleCanvas, so the single signal counted is the one from loading the second
    // record.
    QSignalSpy scaled(&canvas, &UploadCanvasView::sig_canvasScale);
    canvas.setImageData(record(filled(QSize(400, 300), Qt::blue)));
    QCOMPARE(scaled.count(), 1);
    QCOMPARE(scaled.at(0).at(0).toFloat(), 1.0f);
    QVERIFY(!canvas.aerialView()->isVisible());
    QCOMPARE(canvas.scaleEdit()->text(), QStringLiteral("100%"));
}

// The view travels inside the record: imageData() stores the current transform, and a second
// canvas of the same size takes it over unchanged instead of fitting.
void TestUploadCanvasView::recordKeepsItsView()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(400, 300), Qt::red)));
    canvas.scaleCanvas(1.5f);
    const QTransform zoomed = canvas.viewTransform();
    const IMAGE_DATA taken = canvas.imageData();
    QCOMPARE(taken.viewTransform, zoomed);

    UploadCanvasView other;
    QSignalSpy scaled(&other, &UploadCanvasView::sig_canvasScale);
    show(other, QSize(800, 600), taken);
    QCOMPARE(other.viewTransform(), zoomed);
    // The second canvas was never zoomed itself, so it has to derive the percentage from the
    // stored transform: 400 x 300 fits 800 x 600 at 2.0, the stored scale is 3.0, and 3.0 / 2.0 =
    // 1.5.
    QVERIFY(near(scaled.last().at(0).toFloat(), 1.5));
    QCOMPARE(other.scaleEdit()->text(), QStringLiteral("150%"));
}

// Buttons move in steps of 30 points between 30% and 600%, and a button is disabled once its end
// is reached.
void TestUploadCanvasView::zoomInStepsUpTo600()
{
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(100, 100), Qt::red)));
    canvas.setToolsVisible(true);
    QPushButton* in = canvas.zoomInButton();
    QPushButton* out = canvas.zoomOutButton();
    QStringList texts;
    for (int i = 0; i < 17; ++i) {
        QVERIFY(in->isEnabled());
        in->click();
        texts << canvas.scaleEdit()->text();
    }
    QCOMPARE(texts.first(), QStringLiteral("130%"));
    // Index 15 is the 16th click: 100 + 16 * 30 = 580. The 17th would give 610 and is cut to 600.
    QCOMPARE(texts.at(15), QStringLiteral("580%"));
    QCOMPARE(texts.last(), QStringLiteral("600%"));
    QVERIFY(!in->isEnabled());
    QVERIFY(out->isEnabled());
    QVERIFY(near(canvas.viewTransform().m22() / canvas.baseScale(), 6.0, 1e-3));

    // The step down starts from the cut value, so it gives 570 and not 580, and it enables zoom-in
    // again.
    out->click();
    QCOMPARE(canvas.scaleEdit()->text(), QStringLiteral("570%"));
    QVERIFY(in->isEnabled());

    // Typing leaves the buttons alone; zoom-in at 600 changes nothing.
    canvas.scaleEdit()->setText(QStringLiteral("600"));
    // setText does not emit editingFinished, so the test emits it to make the canvas read the
    // field.
    emit canvas.scaleEdit()->editingFinished();
    QCOMPARE(canvas.scaleEdit()->text(), QStringLiteral("600%"));
    QVERIFY(in->isEnabled());
    const QTransform at600 = canvas.viewTransform();
    in->click();
    QCOMPARE(canvas.viewTransform(), at600);
    canvas.scaleEdit()->setText(QStringLiteral("300"));
    emit canvas.scaleEdit()->editingFinished();
    QVERIFY(near(canvas.viewTransform().m22() / canvas.baseScale(), 3.0, 1e-3));

    // Down to the lower end.
    for (int i = 0; i < 12; ++i)
        out->click();
    // Nine clicks bring 300 down to 300 - 9 * 30 = 30. The three left over must not take it lower.
    QCOMPARE(canvas.scaleEdit()->text(), QStringLiteral("30%"));
    QVERIFY(!out->isEnabled());
}

// Text that holds no usable number ends at the lower limit, 30, instead of leaving the zoom as it
// was. A number too long for an int must still end at 600, so a failed conversion may not be
// treated like an empty field.
void TestUploadCanvasView::typedPercentageStaysWithinLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("percent");
    QTest::newRow("inside") << QStringLiteral("250") << 250;
    QTest::newRow("with sign") << QStringLiteral("120%") << 120;
    QTest::newRow("below") << QStringLiteral("5") << 30;
    QTest::newRow("only a sign") << QStringLiteral("%") << 30;
    QTest::newRow("empty") << QString() << 30;
    QTest::newRow("zero") << QStringLiteral("0") << 30;
    QTest::newRow("above") << QStringLiteral("601") << 600;
    QTest::newRow("beyond any int") << QStringLiteral("99999999999999999999999") << 600;
    QTest::newRow("letters refused") << QStringLiteral("abc") << 30;
}

void TestUploadCanvasView::typedPercentageStaysWithinLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, percent);
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(100, 100), Qt::red)));
    canvas.setToolsVisible(true);
    // Real key events are used here, not setText, so whatever the field does to typed input takes
    // part. The old text is removed first, or the digits would be added to it.
    QLineEdit* edit = canvas.scaleEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("%1%").arg(percent));
    const qreal zoom = canvas.viewTransform().m22() / canvas.baseScale();
    // Catches a division by zero or a zero factor, which would leave a transform that no later
    // zoom could repair.
    QVERIFY(std::isfinite(zoom) && zoom > 0);
    QVERIFY2(near(zoom, percent / 100.0, 1e-3), qPrintable(QString::number(zoom)));
    // A second edit measures from the new percentage.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("100"));
    QTest::keyClick(edit, Qt::Key_Return);
    // After 250% the second edit has to scale by 100 / 250 = 0.4. Measured from the fit instead,
    // the factor would be 1 and the canvas would stay at 2.5.
    QVERIFY(near(canvas.viewTransform().m22() / canvas.baseScale(), 1.0, 1e-3));
}

// A refused zoom must leave no trace, whether it comes from the button or from scaleCanvas:
// transform, crop frame and percentage all keep their earlier values.
void TestUploadCanvasView::stepLeavingTooLittleVisibleIsTakenBack()
{
    UploadCanvasView canvas;
    canvas.setAerialViewEnabled(true);
    // Both ratios are 0.4, so the image fits exactly. With a canvas only 20 px high, no zoomed
    // view can show 80 px of image from top to bottom.
    show(canvas, QSize(800, 20), record(filled(QSize(2000, 50), Qt::red)));
    canvas.setManualType(4);
    const QRectF frame = canvas.cropRect();
    const QTransform fitted = canvas.viewTransform();
    canvas.zoomInButton()->click();
    canvas.scaleCanvas(1.5f);
    QCOMPARE(canvas.viewTransform(), fitted);
    QCOMPARE(canvas.cropRect(), frame);
    // The percentage does not claim a zoom that did not happen.
    QCOMPARE(canvas.scaleEdit()->text(), QStringLiteral("100%"));
}

void TestUploadCanvasView::resizeFitsAgain_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("no tool") << -1;
    QTest::newRow("1:1 crop") << 5;
}

// A new canvas size discards the zoom and fits afresh, with or without a crop tool. At 400 x 300
// the image fits at exactly 1.0, while before the resize its fit was 2.0.
void TestUploadCanvasView::resizeFitsAgain()
{
    QFETCH(int, tool);
    UploadCanvasView canvas;
    show(canvas, QSize(800, 600), record(filled(QSize(400, 300), Qt::red)));
    canvas.setManualType(tool);
    canvas.scaleCanvas(2.0f);
    QSignalSpy scaled(&canvas, &UploadCanvasView::sig_canvasScale);
    QSignalSpy replaced(&canvas, &UploadCanvasView::sig_replaceAction);
    canvas.resize(400, 300);
    // The number of scale signals is left open; what matters is that the last one reports 1.0.
    // sig_replaceAction, in contrast, must come exactly once.
    QVERIFY(scaled.count() >= 1);
    QCOMPARE(scaled.last().at(0).toFloat(), 1.0f);
    QCOMPARE(replaced.count(), 1);
    QVERIFY(near(canvas.viewTransform().m22(), 1.0));
    QCOMPARE(canvas.scaleEdit()->text(), QStringLiteral("100%"));
    // A crop frame starts over on the new fit: 1:1 of a 400 x 300 box.
    if (tool == 5)
        QVERIFY2(near(canvas.cropRect(), QRectF(50, 0, 300, 300), 1.1), text(canvas.cropRect()));
}

// While the button is held the canvas draws the uncropped base image; on release the cropped one
// returns, placed so that it covers the same part of the picture. The three colour bands tell
// which image is on screen and where it lies.
void TestUploadCanvasView::viewOriginalDrawsBaseImageFitted()
{
    // Bands: green below x 50, red to 100, blue beyond.
    QImage original = filled(QSize(200, 100), Qt::blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            original.setPixelColor(x, y, x < 50 ? QColor(Qt::green) : QColor(Qt::red));
    QTemporaryDir dir;
    UploadCanvasView canvas;
    // With the board off, a sampled pixel can only be image or plain background.
    canvas.setCheckerboardVisible(false);
    show(canvas, QSize(800, 600), record(original, dir.path()));
    canvas.setBaseImage(original);
    canvas.setManualType(5);
    canvas.applyCrop();
    // The 1:1 frame in a 200 x 100 image is 100 wide and centred, from x 50 to 150. It cuts off
    // the whole green band, so green can only come from the original.
    QCOMPARE(canvas.lastCropRect(), QRect(50, 0, 100, 100));
    QVERIFY(canvas.originalButton()->isEnabled());
    canvas.setCheckerboardVisible(false);

    // This point tells the two images apart. The cropped image, 100 px fitted to about 600, shows
    // its red left part here. In the original it maps to x = 100 + (150 - 399) / 3.92, about 36,
    // which is green.
    const QPoint probe(150, 300);
    QCOMPARE(canvas.grab().toImage().pixelColor(probe), QColor(Qt::red));
    QTest::mousePress(canvas.originalButton(), Qt::LeftButton);
    const QImage held = canvas.grab().toImage();
    QCOMPARE(held.pixelColor(probe), QColor(Qt::green));
    // Fitted with a 16 px margin across: 784 / 200.
    const qreal s = 784.0 / 200;
    QCOMPARE(held.pixelColor(QPoint(int(399 - 100 * s) + 2, 300)), QColor(Qt::green));
    QTest::mouseRelease(canvas.originalButton(), Qt::LeftButton);
    // The cut image now sits where it lay in the original.
    const QPointF origin = canvas.viewTransform().map(QPointF(0, 0));
    // Cut column 0 is original column 50, so it lies 50 columns left of the centre: 399 - 50 *
    // 3.92 = 203.
    QVERIFY(near(origin.x(), 399 + (50 - 100) * s, 0.01));
    QCOMPARE(canvas.grab().toImage().pixelColor(QPoint(int(origin.x()) + 2, 300)), QColor(Qt::red));
}

// No image is loaded, so the grab shows just the board.
void TestUploadCanvasView::checkerboardIsClippedToRoundedOutline()
{
    UploadCanvasView canvas;
    canvas.resize(200, 200);
    const QImage shot = canvas.grab().toImage();
    const QColor dark(0xE3, 0xE2, 0xE3);
    // The samples fit 20 px squares that are dark where column plus row is even: (25, 5) is column
    // 1, row 0 and white, (27, 27) is 1 and 1 and dark, (110, 90) is 5 and 4 and white.
    QCOMPARE(shot.pixelColor(25, 5), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(27, 27), dark);
    QCOMPARE(shot.pixelColor(100, 100), dark);
    QCOMPARE(shot.pixelColor(110, 90), QColor(Qt::white));
    // Outside the 27 px rounded corner nothing of the board is drawn.
    QVERIFY(shot.pixelColor(2, 2) != dark && shot.pixelColor(2, 2) != QColor(Qt::white));
    // The opposite corner is sampled too, so the outline has to follow the widget's size and not
    // just start at the origin.
    QVERIFY(shot.pixelColor(197, 197) != dark && shot.pixelColor(197, 197) != QColor(Qt::white));
    canvas.setCheckerboardVisible(false);
    QVERIFY(canvas.grab().toImage().pixelColor(100, 100) != dark);
}

void TestUploadCanvasView::overviewDragPansTheCanvas()
{
    UploadCanvasView canvas;
    canvas.setAerialViewEnabled(true);
    show(canvas, QSize(900, 600), record(filled(QSize(900, 600), Qt::red)));
    // Zooming past the fit is what brings up the overview, which the drag below needs.
    canvas.scaleCanvas(3.0f);
    AerialView* overview = canvas.aerialView();
    QVERIFY(overview->isVisible());
    const QRectF shownBefore = overview->viewRect();
    const QPointF before = canvas.viewTransform().map(QPointF(0, 0));
    UploadEdit::press(overview, QPointF(60, 40));
    UploadEdit::move(overview, QPointF(70, 40));
    UploadEdit::release(overview, QPointF(70, 40));
    const QPointF after = canvas.viewTransform().map(QPointF(0, 0));
    // One overview pixel counts as 900 / 132 canvas pixels, cut to the whole number 6, so 10 px
    // make 60. The sign is negative because moving the outline right slides the image left.
    QVERIFY(near(after.x() - before.x(), -60) && near(after.y(), before.y()));
    // The outlined part follows the pointer.
    QVERIFY(overview->viewRect().x() > shownBefore.x());
    // A wheel step over the overview scrolls by 20 x (600 / 88) upward.
    UploadEdit::wheel(overview, QPointF(60, 40), 120);
    // 600 / 88 is likewise cut to 6, giving 20 * 6 = 120. The drag left y unchanged, so the
    // position from before it still serves as reference.
    QVERIFY(near(canvas.viewTransform().map(QPointF(0, 0)).y() - before.y(), -120));
}

void TestUploadCanvasView::overviewMoveRefusedByVisibilityRule()
{
    // 1320 / 132: each overview pixel pans the canvas by 10.
    UploadCanvasView canvas;
    canvas.setAerialViewEnabled(true);
    show(canvas, QSize(1320, 600), record(filled(QSize(1320, 600), Qt::red)));
    // At 1.1 the image is 1452 px wide and its right edge lies near 659 + 726 = 1385.
    canvas.scaleCanvas(1.1f);
    const QTransform zoomed = canvas.viewTransform();
    const qreal right = canvas.imageBox().right();
    AerialView* overview = canvas.aerialView();
    // 1310 px to the left would leave less than 80 px of the image.
    UploadEdit::press(overview, QPointF(0, 40));
    // The move comes as one jump of 131 * 10 = 1310, which would put the right edge near 75. It is
    // refused as a whole and not shortened to the nearest allowed position.
    UploadEdit::move(overview, QPointF(131, 40));
    QCOMPARE(canvas.viewTransform(), zoomed);
    UploadEdit::release(overview, QPointF(131, 40));
    // 1200 px leaves enough.
    UploadEdit::press(overview, QPointF(0, 40));
    UploadEdit::move(overview, QPointF(120, 40));
    // The right edge ends near 185, well above 80. It also shows that the refused drag left
    // nothing behind that would shift the next one.
    QVERIFY(near(canvas.imageBox().right(), right - 1200, 0.01));
}

FERROW_TEST_MAIN(TestUploadCanvasView)
#include "tst_uploadcanvasview.moc"
