/*
 * Feeds the manual page with generated pictures and synthetic wheel, mouse and button input, then
 * checks where the picture lies, what is painted, and what the bars, signals and percentage
 * report. The geometry tests work on a bare KLPdfWidget that init builds and cleanup destroys
 * around each test and each data row, so zoom and scroll never carry over. The tab tests open a
 * KLMainWindow and use that window's own manual page. Language and machine are program-wide state,
 * so those tests set both before they open the window. The picture path test calls a static
 * function and needs no window.
 */
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klpdfwidget.h"
#include "pdfview.h"
#include "testmain.h"
#include "webtest.h"
#include "windowtabbutton.h"

#include "common.h"
#include "kldevicedata.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QLabel>
#include <QScopeGuard>
#include <QTranslator>
#include <QStackedWidget>
#include <QWebEngineView>
#include <QWheelEvent>
#include <memory>

namespace {

// Expected positions below depend on this width: a view 400 wide has its integer centre at x =
// 199, so a picture 200 wide starts at 99. The drag rows hold that 99 as a literal and must change
// together with this size.
const QSize kPageSize(400, 300);
const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");

// Fills in the series alone and leaves the other fields at their defaults. The Common instance
// outlives a test and cleanup does not reset it, so a test that opens a window sets its own
// machine first.
void setMachine(const QString& series)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
}

// The fill is opaque by default, so picture pixels stand out against the transparent canvas that
// painted() uses.
QImage picture(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Goes straight to the widget and has been handled when this returns, so callers can check results
// on the next line. Only the vertical angle delta is set, and it stays vertical under Alt too,
// because no platform code gets to turn it sideways.
void sendWheel(QWidget* view, QPoint pos, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(QPointF(pos), QPointF(view->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

// button is the one that caused the event, buttons the set held down during it. Qt keeps the two
// apart, and drag() needs the difference.
void sendMouse(QWidget* view, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(view->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// A left-button drag inside the view by delta, in one move.
void drag(QWidget* view, QPoint from, QPoint delta)
{
    // The move names no causing button but has the left one held; the release names the left one
    // and holds none. As there is a single move, a delta of 5000 arrives as one jump and the edge
    // stop has to absorb it whole.
    sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, from + delta, Qt::NoButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton);
}

// What the view itself paints, on a transparent canvas.
QImage painted(QWidget* view)
{
    // The canvas must start transparent and DrawWindowBackground is left out of the flags. With
    // the background drawn, the alpha checks outside the picture and the comparison with an empty
    // image would fail.
    QImage image(view->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

}

// The manual page: placement of the picture, bars, wheel, drag and zoom.
class TestManualViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function, and around each row where there is
    // a data function; cleanup also runs after a failed test.
    void init();
    void cleanup();

    void smallPictureStaysCentredAtTheTop();
    void tallPictureFollowsTheVerticalBar();
    void wheelStepsStopAtTheEnds();
    // Qt Test pairs a function with its rows by name: the same name with _data at the end.
    // Renaming one without the other leaves the test without its rows.
    void draggingStopsAtTheEdges_data();
    void draggingStopsAtTheEdges();
    void ctrlWheelZoomsAboutTheCursor();
    void wheelZoomStopsAtTheLimits_data();
    void wheelZoomStopsAtTheLimits();
    void onlyCtrlAloneZooms_data();
    void onlyCtrlAloneZooms();
    void buttonsZoomAboutTheCentre();
    void buttonsStopAtTheLimits();
    void reenteringShowsFullSize();
    void nullPicturePaintsNothing();

    void pictureForLanguageAndFamily_data();
    void pictureForLanguageAndFamily();
    void manualTabSaysThereIsNoManual_data();
    void manualTabSaysThereIsNoManual();
    void manualTabReChecksWhenCurrentAndReloadsOnReturn();
    void manualTabClosesWithTheHistory();

private:
    // Returns null when the window is never exposed. QVERIFY cannot be used here because it
    // returns without a value, so callers check the pointer themselves before using it.
    std::unique_ptr<KLMainWindow> openWindow()
    {
        auto window = std::make_unique<KLMainWindow>();
        window->resize(1200, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    // These pointers belong to m_page and are invalid once cleanup has reset it.
    PDFView* view() const { return m_page->view(); }
    QScrollBar* vBar() const { return m_page->verticalBar(); }
    QScrollBar* hBar() const { return m_page->horizontalBar(); }
    // The picture point under a view point.
    QPointF pictureAt(QPointF viewPoint) const { return view()->transform().inverted().map(viewPoint); }
    // Waits until the view has taken over the picture's size, so placement can be read directly
    // afterwards. The comparison holds only at 100 %, so call this before zooming. A failure
    // leaves only this helper; the calling test runs on.
    void showPicture(const QImage& image)
    {
        m_page->setImage(image);
        QTRY_COMPARE(view()->imageRect().size(), QSizeF(image.size()));
    }

    std::unique_ptr<KLPdfWidget> m_page;
};

void TestManualViewer::initTestCase()
{
    WebTest::useBuiltWebFolder();
    // The page is closed after each test, often as the last open window. By default Qt would then
    // ask the application to quit, and later tests that wait on the event loop could be cut short.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestManualViewer::init()
{
    m_page = std::make_unique<KLPdfWidget>();
    m_page->resize(kPageSize);
    m_page->show();
    // The page has to be on screen before anything is measured, since sizes and bar visibility are
    // settled only by showing and laying it out.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestManualViewer::cleanup()
{
    m_page.reset();
}

void TestManualViewer::smallPictureStaysCentredAtTheTop()
{
    showPicture(picture(100, 80));
    const QRectF placed = view()->imageRect();
    QCOMPARE(view()->width(), kPageSize.width());
    QCOMPARE(placed.top(), 0.0);
    // The centre of a rectangle 400 wide is the whole pixel 199, so the left edge is 199 - 50 =
    // 149. Using width / 2 would expect 150 and fail.
    QCOMPARE(placed.left(), qreal(view()->rect().center().x() - 50));
    QVERIFY(vBar()->isHidden());
    QVERIFY(hBar()->isHidden());

    // the picture is drawn where its rectangle says
    const QImage shown = painted(view());
    // With the picture at 149,0 and 100x80 in size, the three samples are its middle, a point 5
    // left of it, and a point 5 below its bottom edge. The last two must still be untouched
    // canvas.
    QCOMPARE(shown.pixelColor(placed.center().toPoint()), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(placed.left() - 5, 10).alpha(), 0);
    QCOMPARE(shown.pixelColor(placed.left() + 5, placed.bottom() + 5).alpha(), 0);
}

void TestManualViewer::tallPictureFollowsTheVerticalBar()
{
    showPicture(picture(200, 1000));
    QVERIFY(!vBar()->isHidden());
    QVERIFY(hBar()->isHidden());
    // The bar's range is the part of the picture that does not fit, so a bar value equals the
    // number of pixels hidden above the view.
    QCOMPARE(vBar()->maximum(), 1000 - view()->height());
    QCOMPARE(vBar()->value(), 0);

    vBar()->setValue(120);
    QCOMPARE(view()->imageRect().top(), -120.0);
    vBar()->setValue(70);
    QCOMPARE(view()->imageRect().top(), -70.0);
    // the horizontal position is untouched by vertical scrolling
    QCOMPARE(view()->imageRect().left(), qreal(kPageSize.width() / 2 - 1 - 100));
}

void TestManualViewer::wheelStepsStopAtTheEnds()
{
    showPicture(picture(200, 1000));
    QSignalSpy steps(view(), &PDFView::sig_vBarValueChange);
    const int maximum = vBar()->maximum();

    sendWheel(view(), QPoint(100, 100), -120, Qt::NoModifier);
    QCOMPARE(steps.count(), 1);
    // takeFirst also empties the spy, so the later check with last() reads a step sent after this
    // one.
    QCOMPARE(steps.takeFirst().at(0).toInt(), 50);
    QCOMPARE(vBar()->value(), 50);
    QCOMPARE(view()->imageRect().top(), -50.0);

    // twenty pixels short of the end: the step moves only those
    vBar()->setValue(maximum - 20);
    sendWheel(view(), QPoint(100, 100), -120, Qt::NoModifier);
    QCOMPARE(vBar()->value(), maximum);
    QCOMPARE(view()->imageRect().top(), qreal(-maximum));
    sendWheel(view(), QPoint(100, 100), -120, Qt::NoModifier);
    QCOMPARE(view()->imageRect().top(), qreal(-maximum));

    // towards the top the same, ending at 0
    sendWheel(view(), QPoint(100, 100), 120, Qt::NoModifier);
    QCOMPARE(steps.last().at(0).toInt(), -50);
    QCOMPARE(vBar()->value(), maximum - 50);
    QCOMPARE(view()->imageRect().top(), qreal(50 - maximum));
    // From 30 a full step up would pass the top: the first turn moves only 30, and the second has
    // nothing left to move.
    vBar()->setValue(30);
    sendWheel(view(), QPoint(100, 100), 120, Qt::NoModifier);
    sendWheel(view(), QPoint(100, 100), 120, Qt::NoModifier);
    QCOMPARE(vBar()->value(), 0);
    QCOMPARE(view()->imageRect().top(), 0.0);

    // a picture that fits ignores the wheel
    showPicture(picture(100, 80));
    const QRectF placed = view()->imageRect();
    sendWheel(view(), QPoint(100, 100), -120, Qt::NoModifier);
    QCOMPARE(view()->imageRect(), placed);
}

void TestManualViewer::draggingStopsAtTheEdges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPointF>("topLeft");   // (-1, -1) for "bottom-right meets the view's"

    // The 99 is the tall picture's starting column, 199 - 100. These rows drag vertically only, so
    // that column has to survive. The small picture, in contrast, may be moved both ways within
    // the view.
    QTest::newRow("tall down at the top") << QSize(200, 1000) << QPoint(0, 100) << QPointF(99, 0);
    QTest::newRow("tall up a little") << QSize(200, 1000) << QPoint(0, -100) << QPointF(99, -100);
    QTest::newRow("tall up past the end") << QSize(200, 1000) << QPoint(0, -5000) << QPointF(-1, -1);
    QTest::newRow("small down-right") << QSize(100, 80) << QPoint(900, 900) << QPointF(-1, -1);
    QTest::newRow("small up-left") << QSize(100, 80) << QPoint(-900, -900) << QPointF(0, 0);
}

void TestManualViewer::draggingStopsAtTheEdges()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, delta);
    QFETCH(QPointF, topLeft);

    showPicture(picture(size.width(), size.height()));
    // The press at 150,150 is below the small picture, which ends at y = 80, so a drag need not
    // begin on the picture.
    drag(view(), QPoint(150, 150), delta);
    const QRectF placed = view()->imageRect();
    if (topLeft == QPointF(-1, -1)) {
        // QRect::bottom() is height - 1, so the picture stops one pixel further up than the bar's
        // range allows. In a view 300 high the top ends at 299 - 1000 = -701 while the bar's
        // maximum is 700, which is why the bar check below takes the smaller of the two.
        QCOMPARE(placed.bottom(), qreal(view()->rect().bottom()));
        // a small picture meets the right edge too; a tall one keeps its column
        if (size.height() < view()->height())
            QCOMPARE(placed.right(), qreal(view()->rect().right()));
        else
            QCOMPARE(placed.left(), 99.0);
    } else {
        QCOMPARE(placed.topLeft(), topLeft);
    }
    // the bar shows how far the picture was scrolled
    if (!vBar()->isHidden())
        QCOMPARE(vBar()->value(), qMin(vBar()->maximum(), int(-placed.top())));
    // a plain move without the button moves nothing
    sendMouse(view(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    // The release must have ended the drag; a view still dragging would have followed this move.
    QCOMPARE(view()->imageRect(), placed);
}

void TestManualViewer::ctrlWheelZoomsAboutTheCursor()
{
    showPicture(picture(200, 1000));
    QSignalSpy scales(view(), &PDFView::sig_canvasScale);
    // The cursor is 20 right of the centre, so a zoom about the centre would fail the check. At
    // 219,150 the picture point is 120,150. At 110 % that point lies 132,165 into the picture,
    // which puts the top left corner at 87,-15.
    const QPoint cursor(view()->rect().center().x() + 20, 150);
    const QPointF under = pictureAt(cursor);

    sendWheel(view(), cursor, 120, Qt::ControlModifier);
    QCOMPARE(scales.count(), 1);
    QCOMPARE(scales.first().at(0).toFloat(), 110.0f);
    QCOMPARE(view()->imageRect().size(), QSizeF(220, 1100));
    QCOMPARE(pictureAt(cursor), under);
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("110%"));
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), 110);
    QCOMPARE(vBar()->maximum(), 1100 - view()->height());
    // The bar holds whole pixels while the rectangle may lie on fractions, hence the cast.
    QCOMPARE(vBar()->value(), int(-view()->imageRect().top()));

    sendWheel(view(), cursor, -120, Qt::ControlModifier);
    QCOMPARE(scales.last().at(0).toFloat(), 100.0f);
    QCOMPARE(view()->imageRect().size(), QSizeF(200, 1000));
}

void TestManualViewer::wheelZoomStopsAtTheLimits_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("enabledButton");

    // The last column names the button that must stay usable at the limit: after zooming in to 600
    // it is the one that zooms out, and the reverse at 30.
    QTest::newRow("in") << 120 << 600 << "UPLOAD_OUT_PB";
    QTest::newRow("out") << -120 << 30 << "UPLOAD_IN_PB";
}

void TestManualViewer::wheelZoomStopsAtTheLimits()
{
    QFETCH(int, delta);
    QFETCH(int, limit);
    QFETCH(QString, enabledButton);

    showPicture(picture(200, 1000));
    QSignalSpy scales(view(), &PDFView::sig_canvasScale);
    // One turn changes the scale by 10, so it takes (600 - 100) / 10 = 50 turns in and (100 - 30)
    // / 10 = 7 turns out.
    const int steps = qAbs(limit - 100) / 10;
    for (int i = 0; i < steps; ++i)
        sendWheel(view(), QPoint(150, 150), delta, Qt::ControlModifier);
    QCOMPARE(scales.count(), steps);
    QCOMPARE(view()->scale(), float(limit));
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("%1%").arg(limit));
    QPushButton* enabled = m_page->findChild<QPushButton*>(enabledButton);
    QPushButton* disabled = enabled == m_page->zoomInButton() ? m_page->zoomOutButton() : m_page->zoomInButton();
    QVERIFY(enabled->isEnabled());
    QVERIFY(!disabled->isEnabled());

    // one more turn the same way changes nothing and reports nothing
    const QTransform before = view()->transform();
    const QRectF placed = view()->imageRect();
    sendWheel(view(), QPoint(150, 150), delta, Qt::ControlModifier);
    QCOMPARE(scales.count(), steps);
    QCOMPARE(view()->transform(), before);
    QCOMPARE(view()->imageRect(), placed);
    QCOMPARE(view()->scale(), float(limit));
}

void TestManualViewer::onlyCtrlAloneZooms_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("zooms");

    QTest::newRow("ctrl") << int(Qt::ControlModifier) << true;
    QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("ctrl+alt") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("shift") << int(Qt::ShiftModifier) << false;
    QTest::newRow("none") << int(Qt::NoModifier) << false;
}

void TestManualViewer::onlyCtrlAloneZooms()
{
    QFETCH(int, modifiers);
    QFETCH(bool, zooms);

    showPicture(picture(200, 1000));
    QSignalSpy scales(view(), &PDFView::sig_canvasScale);
    QSignalSpy steps(view(), &PDFView::sig_vBarValueChange);
    // The same downward turn either zooms out or scrolls down, never both, so exactly one of the
    // two spies gets a signal.
    sendWheel(view(), QPoint(150, 150), -120, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(scales.count(), zooms ? 1 : 0);
    QCOMPARE(steps.count(), zooms ? 0 : 1);
    QCOMPARE(view()->scale(), zooms ? 90.0f : 100.0f);
    // Zooming to 90 % about y = 150 alone would put the top at 150 - 135 = 15. The picture is
    // still 900 high, taller than the view, so its top is held at the view's edge and the result
    // is 0.
    QCOMPARE(view()->imageRect().top(), zooms ? 0.0 : -50.0);
}

void TestManualViewer::buttonsZoomAboutTheCentre()
{
    showPicture(picture(2000, 2000));
    vBar()->setValue(500);
    // The bar is first moved to 500 so that the kept point is not near an edge. For a centre at
    // height c the top goes from -500 to c - 1.1 * (c + 500), which is -565 for c = 150.
    const QPoint centre(view()->width() / 2, view()->height() / 2);
    const QPointF under = pictureAt(centre);
    QSignalSpy scales(view(), &PDFView::sig_canvasScale);

    m_page->zoomInButton()->click();
    QCOMPARE(view()->scale(), 110.0f);
    QCOMPARE(view()->imageRect().size(), QSizeF(2200, 2200));
    QCOMPARE(pictureAt(centre), under);
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("110%"));
    QCOMPARE(vBar()->value(), int(-view()->imageRect().top()));
    QCOMPARE(hBar()->value(), int(-view()->imageRect().left()));
    // the buttons report through the percentage, not the wheel's signal
    QCOMPARE(scales.count(), 0);

    m_page->zoomOutButton()->click();
    m_page->zoomOutButton()->click();
    QCOMPARE(view()->scale(), 90.0f);
    QCOMPARE(view()->imageRect().size(), QSizeF(1800, 1800));
}

void TestManualViewer::buttonsStopAtTheLimits()
{
    showPicture(picture(200, 1000));
    QPushButton* in = m_page->zoomInButton();
    QPushButton* out = m_page->zoomOutButton();

    // Six clicks go from 100 to 40, where zooming out is still offered; the seventh reaches 30 and
    // disables the button.
    for (int i = 0; i < 6; ++i)
        out->click();
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("40%"));
    QVERIFY(out->isEnabled());
    out->click();
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), 30);
    QCOMPARE(view()->scale(), 30.0f);
    QVERIFY(!out->isEnabled());
    QVERIFY(in->isEnabled());
    // a picture after zooming out to the view's height stays inside it
    QVERIFY(view()->rect().adjusted(-1, -1, 1, 1).contains(view()->imageRect().toAlignedRect()));
    QVERIFY(vBar()->isHidden());

    in->click();
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("40%"));
    QVERIFY(out->isEnabled());

    // From 40 to 600 takes 56 steps of 10.
    for (int i = 0; i < 56; ++i)
        in->click();
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("600%"));
    QCOMPARE(view()->scale(), 600.0f);
    QVERIFY(!in->isEnabled());
    QVERIFY(out->isEnabled());
    QCOMPARE(view()->imageRect().size(), QSizeF(1200, 6000));
}

void TestManualViewer::reenteringShowsFullSize()
{
    showPicture(picture(200, 1000));
    // Fifty clicks reach 600, so the page is left at its limit and scrolled to the end. Scale,
    // scroll position and button state must then all be reset by showing it again.
    for (int i = 0; i < 50; ++i)
        m_page->zoomInButton()->click();
    vBar()->setValue(vBar()->maximum());
    QVERIFY(!m_page->zoomInButton()->isEnabled());

    m_page->hide();
    m_page->show();
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("100%"));
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), 100);
    QVERIFY(m_page->zoomInButton()->isEnabled());
    QVERIFY(m_page->zoomOutButton()->isEnabled());
    QCOMPARE(view()->scale(), 100.0f);
    QCOMPARE(view()->imageRect().size(), QSizeF(200, 1000));
    QCOMPARE(view()->imageRect().top(), 0.0);
    QCOMPARE(vBar()->value(), 0);
    QCOMPARE(m_page->zoomBar()->geometry(), QRect(60, kPageSize.height() - 100, 121, 40));
}

void TestManualViewer::nullPicturePaintsNothing()
{
    showPicture(picture(200, 1000));
    m_page->setImage(QImage());
    QVERIFY(vBar()->isHidden());
    QVERIFY(hBar()->isHidden());
    const QImage shown = painted(view());
    // QImage comparison also needs equal size and format, so the blank image copies both from the
    // painted one.
    QImage empty(shown.size(), shown.format());
    empty.fill(Qt::transparent);
    QCOMPARE(shown, empty);
    // and the wheel and a drag on it do nothing harmful
    sendWheel(view(), QPoint(50, 50), -120, Qt::NoModifier);
    sendWheel(view(), QPoint(50, 50), 120, Qt::ControlModifier);
    drag(view(), QPoint(50, 50), QPoint(30, 30));
    QCOMPARE(painted(view()), empty);
}

void TestManualViewer::pictureForLanguageAndFamily_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("path");

    // The argument fills the part after "manual", giving for example
    // :/images/Manual/manualT8_de.png. A prefix in other case is not removed and ends up in the
    // path, and an empty family leaves just the language part.
    const QString manual = QStringLiteral(":/images/Manual/manual%1.png");
    QTest::newRow("German T8") << "Plotvane_de" << "T8" << manual.arg("T8_de");
    QTest::newRow("German T6") << "Plotvane_de" << "T6" << manual.arg("T6_de");
    QTest::newRow("German T7 falls back") << "Plotvane_de" << "T7" << manual.arg("T7_en_US");
    QTest::newRow("English T7") << "Plotvane_en_US" << "T7" << manual.arg("T7_en_US");
    QTest::newRow("Chinese T8") << "Plotvane_zh_CN" << "T8" << manual.arg("T8_en_US");
    QTest::newRow("Japanese T6") << "Plotvane_ja" << "T6" << manual.arg("T6_en_US");
    QTest::newRow("French without prefix") << "fr" << "T8" << manual.arg("T8_en_US");
    QTest::newRow("prefix is case-sensitive") << "plotvane_de" << "T6" << manual.arg("T6_plotvane_de");
    QTest::newRow("English without its own page") << "Plotvane_en_GB" << "T6" << manual.arg("T6_en_GB");
    QTest::newRow("no family") << "Plotvane_de" << "" << manual.arg("_de");
    QTest::newRow("a path in the name stays a resource")
        << "Plotvane_en/../../../etc/passwd" << "T6" << manual.arg("T6_en/../../../etc/passwd");
}

void TestManualViewer::pictureForLanguageAndFamily()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(QString, path);
    // The third argument is true for T7 alone. That family gets the en_US page even in German,
    // where T6 and T8 have a German one.
    QCOMPARE(KLMainWindow::manualImagePath(language, family, family == QLatin1String("T7")), path);
    // The maker's manual pictures are not part of this program.
    QVERIFY(QImage(path).isNull());
}

void TestManualViewer::manualTabSaysThereIsNoManual_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("series");

    QTest::newRow("German T8") << "Plotvane_de" << kT8;
    QTest::newRow("English T7") << "Plotvane_en_US" << kT7;
    QTest::newRow("unknown machine") << "Plotvane_en_US" << "Unknown Cutter";
}

// The manual tab opens the manual page; with no manual picture for the
// machine it says so in words, and shows no empty picture or zoom bar.
void TestManualViewer::manualTabSaysThereIsNoManual()
{
    QFETCH(QString, language);
    QFETCH(QString, series);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    // A failed check returns from the test at once, so removal is left to the guard. It is
    // declared after the translator and therefore runs while the translator still exists.
    auto untranslate = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    // Language and machine are set before the window opens and the tab is shown, so the page is
    // loaded for this row's values.
    KLMainFrame::instance()->switchLanguage(language);
    setMachine(series);
    std::unique_ptr<KLMainWindow> window = openWindow();
    QVERIFY(window);
    window->showManualView();

    QCOMPARE(window->currentPage(), int(KLMainWindow::Page_Manual));
    KLPdfWidget* manual = window->manualPage();
    QVERIFY(manual);
    QCOMPARE(window->pageStack()->currentWidget(), manual);
    QVERIFY(manual->isVisible());
    QVERIFY(window->tabButton(3)->isChecked());
    QVERIFY(manual->image().isNull());
    // The note may appear only after events have run, so this check waits. The English text is
    // expected in the German row too.
    QTRY_VERIFY(manual->noManualNote()->isVisible());
    QCOMPARE(manual->noManualNote()->text(), QStringLiteral("No manual for this machine is available in this version."));
    QVERIFY(!manual->zoomBar()->isVisible());
    QVERIFY(manual->verticalBar()->isHidden() && manual->horizontalBar()->isHidden());
}

void TestManualViewer::manualTabReChecksWhenCurrentAndReloadsOnReturn()
{
    KLMainFrame::instance()->switchLanguage(QStringLiteral("Plotvane_en_US"));
    setMachine(kT8);
    std::unique_ptr<KLMainWindow> window = openWindow();
    QVERIFY(window);
    window->showManualView();
    KLPdfWidget* manual = window->manualPage();
    QVERIFY(manual);
    // The zoom serves as a marker: 110 % shows that the page was left alone, 100 % that it was
    // loaded again.
    manual->zoomInButton()->click();

    // asked again while current: the tab is checked, nothing else changes
    window->tabButton(0)->setChecked(true);
    // The manual is still the current page here although tab 0 was marked. The history must keep a
    // single entry for it.
    window->showManualView();
    QVERIFY(window->tabButton(3)->isChecked());
    QCOMPARE(window->pageHistory(), QList<int>{KLMainWindow::Page_Manual});
    QCOMPARE(manual->scaleButton()->text(), QStringLiteral("110%"));

    // back from another page the page is loaded again, at 100 %
    window->showMainPage();
    QVERIFY(window->pageStack()->isHidden());
    window->showManualView();
    // The page object is kept and reused while its state starts afresh.
    QCOMPARE(window->manualPage(), manual);
    QCOMPARE(manual->scaleButton()->text(), QStringLiteral("100%"));
    // The manual's entry moves to the end instead of appearing twice. The extra parentheses keep
    // the macro from splitting its argument at the comma inside the braces.
    QCOMPARE(window->pageHistory(), (QList<int>{KLMainWindow::Page_Main, KLMainWindow::Page_Manual}));
}

void TestManualViewer::manualTabClosesWithTheHistory()
{
    KLMainFrame::instance()->switchLanguage(QStringLiteral("Plotvane_en_US"));
    setMachine(kT6);
    std::unique_ptr<KLMainWindow> window = openWindow();
    QVERIFY(window);
    window->showManualView();
    QVERIFY(window->pageHistory().contains(KLMainWindow::Page_Manual));
    WindowTabButton* tab = window->tabButton(3);
    QVERIFY(!tab->isHidden());

    // The tab must be hidden as soon as the click returns, but the change of page is waited for,
    // as it may come through the event loop. The main page takes over, which hides the page stack.
    tab->closeButton()->click();
    QVERIFY(tab->isHidden());
    QTRY_COMPARE(window->currentPage(), int(KLMainWindow::Page_Main));
    QVERIFY(!window->pageHistory().contains(KLMainWindow::Page_Manual));
    QVERIFY(window->pageStack()->isHidden());
}

// The test class is declared in a .cpp file, so its moc file has to be included here, after the
// class, for the slots to be found.
FERROW_TEST_MAIN(TestManualViewer)
#include "tst_manualviewer.moc"
