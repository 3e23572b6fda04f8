// A user's path through the shown edit canvas and tool strip in a real
// window: zoom with Ctrl+wheel and a typed percentage, drag the overview,
// crop 1:1 with a moved frame, then erase a stroke.
#include "aerialview.h"
#include "canvastesthelpers.h"
#include "clipitem.h"
#include "fileutil.h"
#include "fixtures.h"
#include "testmain.h"
#include "uploadslider.h"
#include "uploadstylebutton.h"
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

using namespace CanvasTest;

// The helpers turn widget positions into window coordinates and send events to the top-level
// window, so Qt's own hit testing decides which child receives them. They need m_window set and
// the window shown, because windowHandle() is null until the native window exists.
class TestUploadEditPath : public QObject
{
    Q_OBJECT
private slots:
    void zoomPanCropAndErase();

private:
    // Window coordinates of a point of a child widget.
    QPoint at(QWidget* child, const QPoint& pos) const { return child->mapTo(m_window, pos); }
    QPoint centreOf(QWidget* child) const { return at(child, child->rect().center()); }
    void click(QWidget* child)
    {
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(child));
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        QWindow* window = m_window->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        const int steps = 5;
        // Multiplying before dividing keeps the points on an even grid: a move of 5 pixels gives
        // 1, 2, 3, 4 and 5, one of 120 gives 24, 48 and so on. The last move lands on the end
        // point itself, ahead of the release.
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, from + (to - from) * i / steps);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    }
    // A wheel notch delivered to the window, which hands it to the widget
    // under the pointer as the platform's would.
    void wheel(const QPoint& pos, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWindow* window = m_window->windowHandle();
        QWheelEvent event(pos, window->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    }

    // Points at the local window of the running test, so the helpers may be used only while that
    // window lives.
    QWidget* m_window = nullptr;
};

void TestUploadEditPath::zoomPanCropAndErase()
{
    QFile sheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    QWidget window;
    m_window = &window;
    auto* canvas = new UploadCanvasView(&window);
    auto* strip = new ClipItem(&window, 0);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas, 1);
    layout->addWidget(strip);
    canvas->setAerialViewEnabled(true);
    canvas->setToolsVisible(true);
    // The test plays the part of the page that owns both widgets: strip and canvas do not know
    // each other here, and these connections carry tool choice, brush width, accept and reject
    // between them.
    connect(strip, &ClipItem::sig_optType, canvas, [canvas](Manual_Type type) { canvas->setManualType(type); });
    connect(strip, &ClipItem::sig_valueChange, canvas, &UploadCanvasView::setBrushWidth);
    connect(strip, &ClipItem::sig_acceptCrop, canvas, [canvas, strip] {
        canvas->applyCrop();
        strip->clearToolSelection();
    });
    connect(strip, &ClipItem::sig_rejectCrop, canvas, [canvas] { canvas->setManualType(-1); });

    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QImage photo = Fixtures::makeImage(QSize(1200, 800), Qt::white, Qt::black).convertToFormat(QImage::Format_ARGB32);
    canvas->setImageData(record(photo, dir.path()));
    // Taken after the window is exposed, since the layout has given the canvas its real place by
    // then.
    const QPoint middle = centreOf(canvas);

    // Ctrl+wheel: three notches in, the overview appears.
    for (int i = 0; i < 3; ++i)
        wheel(middle, 120, Qt::ControlModifier);
    // Three steps of 5% give 1.05^3 = 1.157625. The field shows 115%, so the percentage is cut
    // off, not rounded to 116.
    QVERIFY(near(canvas->canvasScale(), std::pow(1.05, 3), 1e-4));
    QCOMPARE(canvas->scaleEdit()->text(), QStringLiteral("115%"));
    QTRY_VERIFY(canvas->aerialView()->isVisible());

    // Typed percentage: 150 and Return.
    click(canvas->scaleEdit());
    // Selecting the old text makes the typed digits replace "115%" instead of being inserted into
    // it.
    canvas->scaleEdit()->selectAll();
    for (const char* key : {"1", "5", "0"})
        QTest::keyClick(window.windowHandle(), key[0]);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QCOMPARE(canvas->scaleEdit()->text(), QStringLiteral("150%"));
    QVERIFY(near(canvas->viewTransform().m22() / canvas->baseScale(), 1.5, 1e-3));

    // Drag the overview right: the image moves left on the canvas.
    const qreal left = canvas->imageBox().left();
    AerialView* overview = canvas->aerialView();
    drag(centreOf(overview), centreOf(overview) + QPoint(5, 0));
    // One overview pixel stands for this many canvas pixels, in whole numbers. With a canvas of
    // 1000 and an overview of 200 it would be 5, and the drag of 5 would move the image 25 to the
    // left.
    const int perPixel = canvas->width() / overview->width();
    QVERIFY2(near(canvas->imageBox().left(), left - 5 * perPixel, 0.01), text(canvas->imageBox()));

    // The 1:1 crop: a square frame on the re-fitted image, moved right.
    click(strip->buttons().at(Manual_Crop1x1));
    QCOMPARE(canvas->manualType(), int(Manual_Crop1x1));
    QVERIFY(strip->acceptCropButton()->isVisible());
    const QRectF frame = canvas->cropRect();
    QVERIFY(near(frame.width(), frame.height(), 1e-6));
    const QPoint inside = at(canvas, frame.center().toPoint());
    drag(inside, inside + QPoint(120, 0));
    const QRectF moved = canvas->cropRect();
    QVERIFY2(moved.left() > frame.left(), text(moved));
    // The click runs the accept connection above: applyCrop() first, then the strip's selection is
    // cleared. The checks below cover both halves.
    click(strip->acceptCropButton());
    const IMAGE_DATA cropped = canvas->imageData();
    QCOMPARE(cropped.cropType, QStringLiteral("1x1"));
    QCOMPARE(cropped.curImage.width(), cropped.curImage.height());
    QVERIFY(QFile::exists(FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("upload/cropImage.png")));
    QCOMPARE(canvas->manualType(), -1);
    QVERIFY(!strip->acceptCropButton()->isVisible());

    // Erase a stroke across the middle: transparent pixels, the board shows.
    click(strip->buttons().at(Manual_Erase));
    QVERIFY(strip->widthSlider()->isVisible());
    // The stroke runs 200 pixels through the canvas centre in moves of 40, at -60, -20, 20, 60 and
    // 100. None hits the centre itself, so its pixel is cleared only if the brush covers the gap
    // between two points.
    const QPoint from = at(canvas, canvas->rect().center() - QPoint(100, 0));
    const QPoint to = at(canvas, canvas->rect().center() + QPoint(100, 0));
    drag(from, to);
    const QImage erased = canvas->canvasImage();
    // The inverse view transform leads from the canvas centre back to the image pixel drawn there.
    const QPoint pixel = canvas->viewTransform().inverted().map(canvas->rect().center());
    QCOMPARE(qAlpha(erased.pixel(pixel)), 0);
    QVERIFY(canvas->originalButton()->isEnabled());
    const QColor shown = window.grab().toImage().pixelColor(centreOf(canvas));
    // Either of the two colours may lie behind the erased centre, so both are accepted.
    QVERIFY2(shown == QColor(Qt::white) || shown == QColor(0xE3, 0xE2, 0xE3), qPrintable(shown.name()));
    // Read back from the file: the erased state must have reached the disk as well as the canvas.
    QCOMPARE(qAlpha(QImage(canvas->imageData().curImagePath).pixel(pixel)), 0);
}

FERROW_TEST_MAIN(TestUploadEditPath)
#include "tst_uploadeditpath.moc"
