/*
 * Drives the colour choice widgets from the smallest to the largest: slider, hue bar, saturation
 * and value square, panel and workbench. Mouse, key and focus events go to real widgets while a
 * QSignalSpy counts what comes out. Slider, hue bar and square send a flag with their reports,
 * false during a drag and true at its end; the panel passes on just the final ones, and the
 * workbench reports the panel's commits in its turn. Panel and workbench send the opacity as a
 * float in place of the flag. Each test builds its own widgets, so no state passes from one to the
 * next.
 */
#include "colorhuebar.h"
#include "colorsetwidget.h"
#include "colorslider.h"
#include "colorsvcanvas.h"
#include "colorworkbench.h"
#include "cutpushbutton.h"
#include "klpushbutton.h"
#include "testmain.h"
#include "widgettesthelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using WidgetTest::drag;
using WidgetTest::send;
using WidgetTest::typeAndFinish;

namespace {

// A canvas whose content rectangle is 200 x 107.
struct Canvas
{
    ColorSVCanvas canvas;
    Canvas()
    {
        // A margin of 5 pixels on each side turns 210 x 117 into the content 200 x 107 at (5, 5).
        // The positions, saturations and values expected by the canvas tests are worked out for
        // this size, so a change here shifts them.
        canvas.resize(210, 117);
        canvas.show();
        // Qt holds back the resize event of a hidden widget until it is shown, and the first
        // resize places the cursor and reports (see canvasFirstResizePlacesCursor). Waiting here
        // gets that report over before a test sets up its spy.
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    }
};

// A panel laid out in a top-level window. The window owns the panel as its child, so the raw
// pointer is valid as long as this struct lives.
struct Panel
{
    QWidget window;
    ColorSetWidget* panel = nullptr;
    Panel()
    {
        auto* layout = new QVBoxLayout(&window);
        panel = new ColorSetWidget(&window);
        panel->initUI();
        layout->addWidget(panel);
        window.resize(230, 330);
        window.show();
        // Active, not just exposed: tests type into the hex field and check its focus, and Qt
        // gives the keyboard focus only within the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QLineEdit* hex() const { return panel->hexEdit()->valueEdit(); }
    // In the canvas's own coordinates, and worked out at each call, so it follows the layout.
    QPoint squareMiddle() const { return panel->canvas()->contentRect().center(); }
};

}

// Qt Test runs the private slots in the order declared and calls a test once for each row that its
// "_data" slot adds. A new test has to be declared here to run.
class TestColorChoice : public QObject
{
    Q_OBJECT
private slots:
    void sliderPressMapsPointer_data();
    void sliderPressMapsPointer();
    void sliderDragReportsInsideOnly();
    void hueBarRelaysAndSetsQuietly();

    void canvasSetHueBounds_data();
    void canvasSetHueBounds();
    void canvasSetSVBounds();
    void canvasMappingLosesLittle();
    void canvasPointerReach_data();
    void canvasPointerReach();
    void canvasPhases();
    void canvasFirstResizePlacesCursor();
    void canvasSqueezedStillMaps();

    void freshPanelShowsBlack();
    void panelSetColorReportsNothing_data();
    void panelSetColorReportsNothing();
    void panelDragsReportAtRelease();
    void panelHexCommits_data();
    void panelHexCommits();
    void panelAlphaTravels();
    void panelHexFocusLossIsNoCommit();
    void panelSwatchClick();
    void panelOpacityField_data();
    void panelOpacityField();
    void panelLayoutNumbers();

    void workbenchRow();
    void workbenchRowClick();
    void workbenchPanelCommit();
    void workbenchHidesWhenFocusLeaves();
};

void TestColorChoice::sliderPressMapsPointer_data()
{
    QTest::addColumn<qreal>("x");
    QTest::addColumn<int>("value");
    // 359 px wide, so the value is the x position
    QTest::newRow("left edge") << 0.0 << 0;
    QTest::newRow("inside") << 100.0 << 100;
    // Cut, not rounded: 359 * 100.9 / 359 = 100.9 becomes 100.
    QTest::newRow("fraction truncated") << 100.9 << 100;
    // One past the last pixel column, 358; the press takes it as the maximum.
    QTest::newRow("right edge") << 359.0 << 359;
}

void TestColorChoice::sliderPressMapsPointer()
{
    QFETCH(qreal, x);
    QFETCH(int, value);
    ColorSlider slider(Qt::Horizontal);
    slider.setMaximum(359);
    slider.setFixedSize(359, 24);
    // Differs from the value in each row, so a press that moved nothing would fail the "left edge"
    // row too, where a new slider already stands at 0.
    slider.setValue(200);
    QSignalSpy reports(&slider, &ColorSlider::sig_valueChanged);
    // Built by hand because the position has to keep its fraction; the send() helper is given a
    // whole QPoint further down.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 10), QPointF(x, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    // The press moves the handle silently; the report waits for the release.
    QCOMPARE(reports.count(), 0);
    QCOMPARE(slider.value(), value);
    send(&slider, QEvent::MouseButtonRelease, QPoint(int(x), 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first(), QVariantList({value, true}));
}

void TestColorChoice::sliderDragReportsInsideOnly()
{
    ColorSlider slider(Qt::Horizontal);
    slider.setMaximum(359);
    slider.setFixedSize(359, 24);
    QSignalSpy reports(&slider, &ColorSlider::sig_valueChanged);
    send(&slider, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    drag(&slider, QPoint(150, 10));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last(), QVariantList({150, false}));
    drag(&slider, QPoint(400, 10)); // beyond the right end
    drag(&slider, QPoint(-20, 10)); // beyond the left end
    drag(&slider, QPoint(160, 40)); // below
    QCOMPARE(reports.count(), 1);
    // Without the left button a move reports nothing.
    send(&slider, QEvent::MouseMove, QPoint(170, 10), Qt::NoButton, Qt::RightButton);
    QCOMPARE(reports.count(), 1);
    send(&slider, QEvent::MouseButtonRelease, QPoint(400, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reports.count(), 2);
    // Compared with the slider's own value and not with 150: the drags outside reported nothing
    // but may have moved the handle, and the release reports where it stands, even when it comes
    // from beyond the end.
    QCOMPARE(reports.last(), QVariantList({slider.value(), true}));
}

void TestColorChoice::hueBarRelaysAndSetsQuietly()
{
    ColorHueBar bar(nullptr, 99);
    bar.resize(240, 36);
    QCOMPARE(bar.slider()->maximum(), 359);
    QCOMPARE(bar.slider()->maximumHeight(), 24);
    // The slider's 24 plus 12; panelLayoutNumbers finds the same sum.
    QCOMPARE(bar.sizeHint().height(), 36);
    QSignalSpy reports(&bar, &ColorHueBar::sig_valueChanged);
    bar.setValue(120);
    QCOMPARE(bar.value(), 120);
    // Values out of range are clamped to 0..359 here, while the canvas refuses them
    // (canvasSetHueBounds).
    bar.setValue(-1);
    QCOMPARE(bar.value(), 0);
    bar.setValue(400);
    QCOMPARE(bar.value(), 359);
    QCOMPARE(reports.count(), 0);
    // Emitting the slider's signal directly tests the relay alone: the number and the flag must
    // pass through unchanged, with no mouse involved.
    emit bar.slider()->sig_valueChanged(42, false);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first(), QVariantList({42, false}));
}

void TestColorChoice::canvasSetHueBounds_data()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("359") << 359 << true;
    QTest::newRow("360") << 360 << false;
}

void TestColorChoice::canvasSetHueBounds()
{
    QFETCH(int, hue);
    QFETCH(bool, accepted);
    Canvas c;
    // Set before the spy exists, so that its report is not counted. 200 is the hue that a refused
    // call has to leave in place.
    c.canvas.setHue(200, true);
    QSignalSpy reports(&c.canvas, &ColorSVCanvas::sig_colorChanged);
    QCOMPARE(c.canvas.setHue(hue, false), accepted);
    QCOMPARE(c.canvas.hue(), accepted ? hue : 200);
    QCOMPARE(reports.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(reports.first().at(1).toBool(), false);
        // The hue can be read back because the cursor starts in the top-right corner, at full
        // saturation and value. For a grey or black, hsvHue() would be -1.
        QCOMPARE(reports.first().at(0).value<QColor>().hsvHue(), hue);
    }
}

void TestColorChoice::canvasSetSVBounds()
{
    Canvas c;
    QSignalSpy reports(&c.canvas, &ColorSVCanvas::sig_colorChanged);
    // Both parts must lie in 0..255. One bad part refuses the pair, returns false and reports
    // nothing, and the QPoint overload keeps the same rule.
    QVERIFY(!c.canvas.setSV(256, 0));
    QVERIFY(!c.canvas.setSV(0, -1));
    QVERIFY(!c.canvas.setSV(QPoint(-1, 10)));
    QCOMPARE(reports.count(), 0);
    QVERIFY(c.canvas.setSV(255, 0));
    const QRect content = c.canvas.contentRect();
    QCOMPARE(content, QRect(5, 5, 200, 107));
    // Saturation grows to the right and value grows upwards. Saturation 255 falls at x = 5 + 200 =
    // 205 and value 0 at y = 5 + 107 = 112, each one past the last content pixel, because
    // QRect::right() is left + width - 1 and bottom() is top + height - 1.
    QCOMPARE(c.canvas.cursorPos(), QPoint(content.right() + 1, content.bottom() + 1));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(1).toBool(), true);
}

void TestColorChoice::canvasMappingLosesLittle()
{
    Canvas c;
    c.canvas.setHue(30, false);
    // The colour is read back from the cursor's whole pixel, so a pair can return slightly
    // changed. Saturation 100 lands at 100 * 200 / 255 = 78.4, cut to 78, and returns as 78 * 255
    // / 200 = 99.45, so 99. Value 128 lies 127 * 107 / 255 = 53.3 down, cut to 53, and returns as
    // 255 - 126 = 129.
    QVERIFY(c.canvas.setSV(100, 128));
    const QColor colour = c.canvas.currentColor();
    QCOMPARE(colour.hsvSaturation(), 99);
    QCOMPARE(colour.value(), 129);
    QCOMPARE(colour.alpha(), 255);
}

void TestColorChoice::canvasPointerReach_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("value");
    QTest::newRow("top-left") << QPoint(5, 5) << 0 << 255;
    // The last content pixel is one short of the far end, so the pointer misses the extremes that
    // setSV() can reach. Column 204 is 199 in: 199 * 255 / 200 = 253.7, cut to 253. Row 111 is 106
    // down: 106 * 255 / 107 = 252.6, cut to 252, which leaves a value of 255 - 252 = 3.
    QTest::newRow("right column") << QPoint(204, 5) << 253 << 255;
    QTest::newRow("bottom row") << QPoint(5, 111) << 0 << 3;
}

void TestColorChoice::canvasPointerReach()
{
    QFETCH(QPoint, pos);
    QFETCH(int, saturation);
    QFETCH(int, value);
    Canvas c;
    QCOMPARE(c.canvas.posToSV(pos), QPoint(saturation, value));
}

void TestColorChoice::canvasPhases()
{
    Canvas c;
    c.canvas.setHue(120, false);
    QSignalSpy reports(&c.canvas, &ColorSVCanvas::sig_colorChanged);
    send(&c.canvas, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    // A press moves the cursor at once but reports nothing until a move or the release.
    QCOMPARE(reports.count(), 0);
    QCOMPARE(c.canvas.cursorPos(), QPoint(50, 50));
    drag(&c.canvas, QPoint(60, 40));
    drag(&c.canvas, QPoint(300, 40)); // outside: ignored
    drag(&c.canvas, QPoint(2, 40));   // in the margin: ignored
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().at(1).toBool(), false);
    QCOMPARE(c.canvas.cursorPos(), QPoint(60, 40));
    // Released outside the content: the cursor stays at (60, 40), the last position accepted, and
    // the final report carries the colour found there.
    send(&c.canvas, QEvent::MouseButtonRelease, QPoint(300, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.last().at(1).toBool(), true);
    const QColor colour = reports.last().at(0).value<QColor>();
    QCOMPARE(colour, c.canvas.currentColor());
    QCOMPARE(colour.hsvHue(), 120);

    // A press in the margin moves nothing; its release still reports.
    send(&c.canvas, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    send(&c.canvas, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reports.count(), 3);
    QCOMPARE(reports.last().at(1).toBool(), true);
    QCOMPARE(c.canvas.cursorPos(), QPoint(60, 40));
}

void TestColorChoice::canvasFirstResizePlacesCursor()
{
    // Built without the Canvas helper, whose constructor already goes through the first resize
    // that is watched here.
    ColorSVCanvas canvas;
    // (-1, -1) stands for a cursor not placed yet.
    QCOMPARE(canvas.cursorPos(), QPoint(-1, -1));
    QSignalSpy reports(&canvas, &ColorSVCanvas::sig_colorChanged);
    canvas.resize(210, 117);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCOMPARE(canvas.cursorPos(), QPoint(205, 5)); // top-right corner
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(1).toBool(), true);
    canvas.resize(300, 200); // later resizes keep the cursor
    QTRY_COMPARE(canvas.size(), QSize(300, 200));
    QCOMPARE(canvas.cursorPos(), QPoint(205, 5));
    QCOMPARE(reports.count(), 1);
}

void TestColorChoice::canvasSqueezedStillMaps()
{
    Canvas c;
    QVERIFY(c.canvas.setSV(255, 255));
    // The margins alone need 10 pixels, so 8 x 8 leaves no width or height to divide by. Reading
    // the colour, painting through grab() and mapping a position must still work; the checks ask
    // only for a valid colour and a saturation not below 0.
    c.canvas.resize(8, 8); // no content left
    QTRY_COMPARE(c.canvas.size(), QSize(8, 8));
    const QColor colour = c.canvas.currentColor();
    QVERIFY(colour.isValid());
    c.canvas.grab();
    QCOMPARE(c.canvas.posToSV(QPoint(100, 100)).x() >= 0, true);
}

void TestColorChoice::freshPanelShowsBlack()
{
    Panel p;
    QCOMPARE(p.hex()->text(), QStringLiteral("#000000"));
    QCOMPARE(p.panel->alphaEdit()->text(), QStringLiteral("100%"));
    // The field holds its text while hidden; panelOpacityField shows it with
    // setAlphaEditVisible(true) before typing.
    QVERIFY(p.panel->alphaEdit()->isHidden());
    QCOMPARE(p.panel->hueBar()->value(), 0);
    const QRect content = p.panel->canvas()->contentRect();
    // The left edge, one row below the last: saturation 0 and value 0, the square's place for
    // black.
    QCOMPARE(p.panel->canvas()->cursorPos(), QPoint(content.left(), content.bottom() + 1));
    QVERIFY(p.panel->preview()->styleSheet().contains("#000000"));
    QCOMPARE(p.panel->hexEdit()->objectName(), QStringLiteral("COLOR_LINEEDIT"));
    QCOMPARE(p.panel->swatches().size(), 28);
    // one release in the square reports once, before any setColor
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    QTest::mouseClick(p.panel->canvas(), Qt::LeftButton, Qt::NoModifier, p.squareMiddle());
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(1).toFloat(), 1.0f);
}

void TestColorChoice::panelSetColorReportsNothing_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("hue");
    QTest::addColumn<QString>("hex");
    QTest::newRow("orange") << QColor(255, 151, 2) << QColor(255, 151, 2).hsvHue() << "#FF9702";
    // QColor::hsvHue() gives -1 for a colour without hue, but the panel has to show 0, so 0 is
    // written out here.
    QTest::newRow("grey") << QColor(128, 128, 128) << 0 << "#808080";
    QTest::newRow("white") << QColor(Qt::white) << 0 << "#FFFFFF";
}

void TestColorChoice::panelSetColorReportsNothing()
{
    QFETCH(QColor, colour);
    QFETCH(int, hue);
    QFETCH(QString, hex);
    Panel p;
    // A hue left over from before: grey and white must put it back to 0 and not keep 200.
    p.panel->canvas()->setHue(200, false);
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    p.panel->setColor(colour, 0.555f);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(p.panel->hueBar()->value(), hue);
    QCOMPARE(p.panel->canvas()->hue(), hue);
    QCOMPARE(p.hex()->text(), hex);
    // The percentage is cut, not rounded: 0.555 gives 55.5, shown as 55%.
    QCOMPARE(p.panel->alphaEdit()->text(), QStringLiteral("55%"));
    // The panel keeps the very colour it was given, not the one read back from the square's pixel
    // (see canvasMappingLosesLittle).
    QCOMPARE(p.panel->color(), colour);
}

void TestColorChoice::panelDragsReportAtRelease()
{
    Panel p;
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    ColorSVCanvas* canvas = p.panel->canvas();
    const QRect content = canvas->contentRect();
    send(canvas, QEvent::MouseButtonPress, content.topLeft() + QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    drag(canvas, content.topRight() + QPoint(-2, 3));
    // The square has sent a preview by now; the panel uses it for its fields and does not pass it
    // on.
    QCOMPARE(reports.count(), 0);
    // the fields follow live
    QCOMPARE(p.hex()->text(), canvas->currentColor().name().toUpper());
    send(canvas, QEvent::MouseButtonRelease, content.topRight(), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).value<QColor>(), canvas->currentColor());

    // Dragging the hue bar sets the square's hue; only the release reports.
    ColorSlider* slider = p.panel->hueBar()->slider();
    send(slider, QEvent::MouseButtonPress, QPoint(5, 10), Qt::LeftButton, Qt::LeftButton);
    drag(slider, QPoint(slider->width() / 2, 10));
    QCOMPARE(reports.count(), 1);
    // the square follows the reported preview; the standard handling may move
    // the handle further, and the release reports where it ends
    const int preview = int(359.0 * (slider->width() / 2) / slider->width());
    QCOMPARE(canvas->hue(), preview);
    send(slider, QEvent::MouseButtonRelease, QPoint(slider->width() / 2, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reports.count(), 2);
    // The earlier drag left the square's cursor near the top-right corner, so the colour is
    // saturated enough for its hue to be read back.
    QCOMPARE(reports.last().at(0).value<QColor>().hsvHue(), slider->value());
    QCOMPARE(reports.last().at(1).toFloat(), 1.0f);
}

void TestColorChoice::panelHexCommits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("committed"); // invalid: ignored
    // An accepted text is rewritten as "#" and six upper-case digits; a refused one stays in the
    // field as typed.
    QTest::addColumn<QString>("shown");
    QTest::newRow("six digits") << "00ff00" << QColor(0, 255, 0) << "#00FF00";
    QTest::newRow("six digits with #") << "#00ff00" << QColor(0, 255, 0) << "#00FF00";
    QTest::newRow("three digits") << "#FFF" << QColor(255, 255, 255) << "#FFFFFF";
    QTest::newRow("keyword") << "red" << QColor(255, 0, 0) << "#FF0000";
    QTest::newRow("five digits") << "12345" << QColor() << "12345";
    QTest::newRow("five digits with #") << "#12345" << QColor() << "#12345";
    QTest::newRow("seven digits") << "1234567" << QColor() << "1234567";
    QTest::newRow("not hex") << "zzzzzz" << QColor() << "zzzzzz";
    QTest::newRow("empty") << "" << QColor() << "";
    QTest::newRow("long paste") << QString(5000, QLatin1Char('f')) << QColor() << QString(5000, QLatin1Char('f'));
}

void TestColorChoice::panelHexCommits()
{
    QFETCH(QString, typed);
    QFETCH(QColor, committed);
    QFETCH(QString, shown);
    Panel p;
    // No row commits this colour, so finding it again afterwards proves that a refused text
    // changed nothing.
    p.panel->setColor(QColor(10, 20, 30), 1.0f);
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    p.hex()->setFocus();
    p.hex()->setText(typed);
    // setText() clears the modified flag, and a Return with nothing newly typed reports nothing
    // (panelHexFocusLossIsNoCommit), so the flag is set by hand.
    p.hex()->setModified(true); // as a paste leaves it
    QTest::keyClick(p.hex(), Qt::Key_Return);
    QCOMPARE(p.hex()->text(), shown);
    QCOMPARE(reports.count(), committed.isValid() ? 1 : 0);
    if (committed.isValid()) {
        QCOMPARE(reports.first().at(0).value<QColor>(), committed);
        QCOMPARE(p.panel->color(), committed);
    } else {
        QCOMPARE(p.panel->color(), QColor(10, 20, 30));
    }
}

void TestColorChoice::panelAlphaTravels()
{
    Panel p;
    // Hex commits and clicks in the square carry on the opacity last set, 0.5 here; a swatch click
    // brings its own 1.0.
    p.panel->setColor(QColor(200, 40, 40), 0.5f);
    QCOMPARE(p.panel->alphaEdit()->text(), QStringLiteral("50%"));
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    typeAndFinish(p.hex(), QStringLiteral("336699"));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().at(1).toFloat(), 0.5f);
    QTest::mouseClick(p.panel->canvas(), Qt::LeftButton, Qt::NoModifier, p.squareMiddle());
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.last().at(1).toFloat(), 0.5f);
    QTest::mouseClick(p.panel->swatches().at(3), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(reports.count(), 3);
    QCOMPARE(reports.last().at(1).toFloat(), 1.0f);
}

void TestColorChoice::panelHexFocusLossIsNoCommit()
{
    Panel p;
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    typeAndFinish(p.hex(), QStringLiteral("336699"));
    QCOMPARE(reports.count(), 1);
    QVERIFY(p.hex()->hasFocus()); // a text-input field keeps the focus
    QTest::keyClick(p.hex(), Qt::Key_Return); // nothing new typed
    QCOMPARE(reports.count(), 1);
    // A swatch click takes the focus: only the swatch reports.
    QTest::mouseClick(p.panel->swatches().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.last().at(0).value<QColor>(), QColor(0xef, 0x99, 0x99));
    // A rejected text stays pending and is not committed by focus changes.
    typeAndFinish(p.hex(), QStringLiteral("12345"));
    // setFocus() and not a click: a click would add the swatch's own report and hide whether the
    // focus change commits the text.
    p.panel->swatches().at(1)->setFocus();
    QCOMPARE(reports.count(), 2);
}

void TestColorChoice::panelSwatchClick()
{
    Panel p;
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    const QStringList palette = ColorSetWidget::presetColors();
    for (int i : {0, 13, 22, 27}) {
        CutPushButton* swatch = p.panel->swatches().at(i);
        QCOMPARE(swatch->property("color").toString(), palette.at(i));
        QTest::mouseClick(swatch, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); // any button picks
        QCOMPARE(reports.last().at(0).value<QColor>(), QColor(palette.at(i)));
        QCOMPARE(reports.last().at(1).toFloat(), 1.0f);
        QCOMPARE(p.panel->color(), QColor(palette.at(i)));
        // the field shows the square's colour, close to the swatch's
        const QColor shown(p.hex()->text());
        // The panel holds the exact preset, but the field's colour comes back from the cursor's
        // pixel with a small loss, hence the tolerance of 8.
        QVERIFY(WidgetTest::near(shown, QColor(palette.at(i)), 8));
    }
    QCOMPARE(reports.count(), 4);
    // grid: seven columns from row 1
    auto* grid = p.panel->findChild<QGridLayout*>();
    QVERIFY(grid);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(p.panel->swatches().at(27)), &row, &column, &rowSpan, &columnSpan);
    // 27 = 3 * 7 + 6, so column 6 and row 1 + 3 = 4. Index 7 opens the second line of swatches:
    // column 0, row 2.
    QCOMPARE(QPoint(column, row), QPoint(6, 4));
    grid->getItemPosition(grid->indexOf(p.panel->swatches().at(7)), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(column, row), QPoint(0, 2));
}

void TestColorChoice::panelOpacityField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("shown");
    // A number up to 100 stays as typed, with or without the sign; a larger one is replaced by
    // "100%".
    QTest::newRow("forty") << "40" << 40 << "40";
    QTest::newRow("with sign") << "75%" << 75 << "75%";
    QTest::newRow("above 100") << "150" << 100 << "100%";
    // Too large for a 32-bit int, and still it ends at 100 instead of being ignored.
    QTest::newRow("too many digits") << "99999999999999" << 100 << "100%";
}

void TestColorChoice::panelOpacityField()
{
    QFETCH(QString, typed);
    QFETCH(int, percent);
    QFETCH(QString, shown);
    Panel p;
    p.panel->setColor(QColor(0, 128, 255), 1.0f);
    p.panel->setAlphaEditVisible(true);
    QSignalSpy reports(p.panel, &ColorSetWidget::sig_colorChanged);
    typeAndFinish(p.panel->alphaEdit()->valueEdit(), typed);
    QCOMPARE(p.panel->alphaEdit()->text(), shown);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(1).toFloat(), float(percent) / 100.0f);
    const QColor colour = reports.first().at(0).value<QColor>();
    // rgb() leaves the alpha out, so the colour is compared here and its alpha on the next line.
    QCOMPARE(colour.rgb(), QColor(0, 128, 255).rgb());
    // The report's colour carries the opacity as well, on the scale 0..255: 75 * 2.55 = 191.25
    // gives 191, and 40 gives 102.
    QCOMPARE(colour.alpha(), qRound(percent * 2.55));
    QCOMPARE(p.panel->alpha(), 1.0f); // the stored alpha stays
}

void TestColorChoice::panelLayoutNumbers()
{
    ColorSetWidget panel;
    // Set before initUI(), these sizes reach the widgets it builds. The swatch size also limits
    // the preview.
    panel.setCanvasHeight(252);
    panel.setSwatchSize(40, 40);
    panel.setHueBarHeight(24);
    panel.setSwatchSpacing(20);
    panel.initUI();
    panel.initUI(); // once only
    // A second round of building would leave 56.
    QCOMPARE(panel.swatches().size(), 28);
    QCOMPARE(panel.swatches().first()->size(), QSize(40, 40));
    QCOMPARE(panel.findChild<QGridLayout*>()->spacing(), 20);
    QCOMPARE(panel.canvas()->maximumHeight(), 252);
    QCOMPARE(panel.hueBar()->sizeHint().height(), 36);
    QCOMPARE(panel.preview()->maximumSize(), QSize(40, 40));
}

void TestColorChoice::workbenchRow()
{
    ColorWorkbench bench;
    QSignalSpy reports(&bench, &ColorWorkbench::sig_colorChanged);
    bench.setColors({});
    QCOMPARE(bench.rowSwatches().size(), 0);
    bench.setColors({QColor(Qt::red), QColor(0x12, 0x34, 0x56), QColor(Qt::blue)});
    QCOMPARE(bench.rowSwatches().size(), 3);
    // setColors() checks the first swatch itself and reports nothing, as the count at the end
    // shows.
    QVERIFY(bench.rowSwatches().at(0)->isChecked());
    QVERIFY(!bench.rowSwatches().at(1)->isChecked());
    QCOMPARE(bench.rowSwatches().at(1)->property("color").toString(), QStringLiteral("#123456"));
    QCOMPARE(bench.rowSwatches().at(1)->size(), QSize(20, 20));
    bench.setColors({QColor(Qt::green)}); // replaces the row
    QCOMPARE(bench.rowSwatches().size(), 1);
    QCOMPARE(reports.count(), 0);
}

void TestColorChoice::workbenchRowClick()
{
    ColorWorkbench bench;
    bench.resize(250, 415);
    bench.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench));
    // 0.3 is unlike the 1.0 expected from the click, so an opacity taken from the panel would be
    // noticed.
    bench.panel()->setColor(QColor(Qt::black), 0.3f);
    bench.setColors({QColor(Qt::red), QColor(Qt::blue)});
    QSignalSpy reports(&bench, &ColorWorkbench::sig_colorChanged);
    CutPushButton* blue = bench.rowSwatches().at(1);
    QTest::mouseClick(blue, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(reports.first().at(1).toFloat(), 1.0f); // not the panel's 0.3
    // The click narrows the row to the picked colour. The swatch is looked up anew from here on,
    // since the pointer taken before the click may belong to a replaced one.
    QCOMPARE(bench.rowSwatches().size(), 1);
    QVERIFY(bench.rowSwatches().first()->isChecked());
    QCOMPARE(bench.rowSwatches().first()->backColor(), QColor(Qt::blue));
    QCOMPARE(bench.panel()->color(), QColor(Qt::black)); // the panel is not told
    // Swatches waiting for a deferred delete would still be found as children, so pending
    // deletions are carried out before counting the panel's 28 presets and the one left in the
    // row.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bench.findChildren<CutPushButton*>().size(), 28 + 1);
}

void TestColorChoice::workbenchPanelCommit()
{
    ColorWorkbench bench;
    bench.resize(250, 415);
    bench.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench));
    // This opacity comes back with the panel's commit, unlike a click in the row, which reports
    // 1.0.
    bench.setColor(QColor(Qt::black), 0.25f);
    bench.setColors({QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green)});
    QSignalSpy reports(&bench, &ColorWorkbench::sig_colorChanged);
    // Calling the slot directly needs no typing and no focus, so an exposed window is enough here.
    bench.panel()->slot_colorEdit(QStringLiteral("#AABBCC"));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).value<QColor>(), QColor(0xAA, 0xBB, 0xCC));
    QCOMPARE(reports.first().at(1).toFloat(), 0.25f);
    QCOMPARE(bench.rowSwatches().size(), 1);
    CutPushButton* swatch = bench.rowSwatches().first();
    QVERIFY(swatch->isChecked());
    QCOMPARE(swatch->borderWidth(), 1);
    // In lower case, as QColor::name() writes it; the panel's hex field shows upper case.
    QCOMPARE(swatch->property("color").toString(), QStringLiteral("#aabbcc"));
}

void TestColorChoice::workbenchHidesWhenFocusLeaves()
{
    QWidget other;
    auto* field = new QLineEdit(&other);
    other.show();
    ColorWorkbench bench;
    // The spy has to exist before show(), which sends the signal once.
    QSignalSpy shows(&bench, &ColorWorkbench::sig_menuShow);
    bench.resize(250, 415);
    bench.show();
    QCOMPARE(shows.count(), 1);
    bench.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bench));
    QLineEdit* hex = bench.panel()->hexEdit()->valueEdit();
    hex->setFocus();
    QTRY_VERIFY(hex->hasFocus());
    // Focus on a field inside the workbench keeps it open.
    QVERIFY(bench.isVisible());
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    field->setFocus();
    // Hidden once the focus has gone to a field of another window. The change comes through the
    // event loop, so it is waited for.
    QTRY_VERIFY(!bench.isVisible());
}

FERROW_TEST_MAIN(TestColorChoice)
#include "tst_colorchoice.moc"
