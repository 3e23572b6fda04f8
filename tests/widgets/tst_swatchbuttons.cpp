/*
 * Runs widget tests on two button classes: swatches are rendered to an image and judged by single
 * pixels, while clicks and hovers are judged by signals, dynamic properties and style sheets. The
 * swatch tests start from a 40 x 40 type-18 button whose look is chosen by its "style" property,
 * so x = 0 or 1 in row 20 probes the border and the area around (20, 20) the fill or mark. Hover
 * is produced by sending enter and leave events directly, not by moving the pointer. Tooltip and
 * main-frame state live in singletons, so they are reset around each test.
 */
#include "common.h"
#include "cpushbuttonex.h"
#include "cutpushbutton.h"
#include "kltooltip.h"
#include "testmain.h"
#include "widgettesthelpers.h"

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

using WidgetTest::near;
using WidgetTest::paintOf;
using WidgetTest::pixelsNear;
using WidgetTest::visibleRichTip;

namespace {

// Looks at alpha alone, so a pixel holding a colour with zero alpha still counts as unpainted. An
// image without pixels also gives true, because neither loop runs.
bool fullyTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// With a null parent the caller owns the result, which is why the tests wrap it in a
// QScopedPointer; with a parent Qt deletes it. A null style leaves the property unset, which is
// not the same as setting it to an empty string. The fixed 40 x 40 size is what the pixel
// coordinates in the tests rely on.
CutPushButton* swatch(QWidget* parent, const char* style)
{
    auto* button = new CutPushButton(parent);
    button->setButtonType(18);
    button->resize(40, 40);
    if (style)
        button->setProperty("style", style);
    return button;
}

// sendEvent() delivers synchronously, so the hover handling has run when this returns and the
// button can be painted straight away. The real pointer does not move.
void enter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

}

class TestSwatchButtons : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row as well as around each plain test. A
    // slot whose name ends in _data fills the table for the slot of the same name without that
    // ending.
    void init();
    void cleanup();

    void unsetStylePaintsNothing_data();
    void unsetStylePaintsNothing();
    void penAndBrushSwatches();
    void otherAndNoneSwatches();
    void colourSwatchRings_data();
    void colourSwatchRings();
    void zeroBorderIsHairline();
    void rightClickDoesNotToggle();
    void clickEndsHoverLook();
    void tooltipAtOnceOnlyForOtherAndNone_data();
    void tooltipAtOnceOnlyForOtherAndNone();
    void borderlessIconOverTextHasNoFill();

    void iconTriple_data();
    void iconTriple();
    void resizeCursorPressIsNoClick_data();
    void resizeCursorPressIsNoClick();
    void filledButtonLooks();
    void textColourDoesNotPileUp();
    void manualClickToggles();
};

void TestSwatchButtons::init()
{
    Common::Instance()->setMainframeRect(QRect(0, 0, 2000, 2000));
    // Parks the real pointer in the far corner of the screen, so that it does not rest on a test
    // window and add enter events to those the tests send.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

void TestSwatchButtons::cleanup()
{
    // The tooltip object is shared by all tests. A tip left over from one row would make the next
    // row's visibleRichTip() checks answer for the wrong button, so the test waits until it is
    // really gone.
    Kalvo::KLToolTip::Instance()->hideToolTip();
    QTRY_VERIFY(!visibleRichTip());
}

void TestSwatchButtons::unsetStylePaintsNothing_data()
{
    QTest::addColumn<QString>("style");
    // A null QString marks the row in which the property is not set at all; the "empty" row sets
    // it to an empty string. The test tells them apart with isNull(), since isEmpty() would be
    // true for both.
    QTest::newRow("unset") << QString();
    // Style names are matched with their case: "color" is a style that paints, "Color" is treated
    // as unknown.
    QTest::newRow("unknown") << "Color";
    QTest::newRow("empty") << "";
}

void TestSwatchButtons::unsetStylePaintsNothing()
{
    QFETCH(QString, style);
    CutPushButton* button = swatch(nullptr, nullptr);
    QScopedPointer<CutPushButton> owner(button);
    if (!style.isNull())
        button->setProperty("style", style);
    // Border and fill get strong colours so that painting either of them by mistake would leave
    // opaque pixels.
    button->setBorderWidth(2);
    button->setBorderColor(Qt::red);
    button->setBackColor(Qt::blue);
    QVERIFY(fullyTransparent(paintOf(button)));
}

void TestSwatchButtons::penAndBrushSwatches()
{
    QScopedPointer<CutPushButton> pen(swatch(nullptr, "pen"));
    pen->setProperty("pen_color", "#ff0000");
    QImage image = paintOf(pen.data());
    // The 5 px pen is centred on the edge, so 2.5 px of it fall inside. Pixel 1 spans 1 to 2 and
    // is fully covered, pixel 4 is fully clear; pixel 2 would be half covered and is not probed.
    QVERIFY(near(image.pixelColor(1, 20), Qt::red));
    QCOMPARE(qAlpha(image.pixel(20, 20)), 0); // no fill
    QVERIFY(qAlpha(image.pixel(4, 20)) == 0); // width 5 ends at 2.5 px

    QScopedPointer<CutPushButton> brush(swatch(nullptr, "brush"));
    brush->setProperty("brush_color", "#00ff00");
    // A 3 px border centred on the edge leaves 1.5 px inside, enough to cover pixel 0 completely,
    // so a tight tolerance of 2 works. The border comes out black without any call to
    // setBorderColor().
    brush->setBorderWidth(3);
    image = paintOf(brush.data());
    QVERIFY(near(image.pixelColor(20, 20), Qt::green, 2));
    QVERIFY(near(image.pixelColor(0, 20), Qt::black, 2));
}

void TestSwatchButtons::otherAndNoneSwatches()
{
    QScopedPointer<CutPushButton> other(swatch(nullptr, "other"));
    QImage image = paintOf(other.data());
    QColor edge = image.pixelColor(0, 20); // a 1 px pen, half of it inside
    // Half coverage gives an alpha near 128; 60 is a loose lower limit. The alpha is then forced
    // to 255 so that the next check is about the colour and not about the coverage.
    QVERIFY(edge.alpha() > 60);
    edge.setAlpha(255);
    QVERIFY(near(edge, QColor(204, 204, 204), 12));
    // Asks only for at least one nearly black pixel in the middle, because the exact shape of the
    // character depends on the font.
    QVERIFY(pixelsNear(image, QRect(12, 10, 16, 20), Qt::black, 60) > 0); // the "?"

    QScopedPointer<CutPushButton> none(swatch(nullptr, "none"));
    image = paintOf(none.data());
    QVERIFY(near(image.pixelColor(19, 19), Qt::red, 20)); // diagonal through the centre
    QVERIFY(near(image.pixelColor(0, 20), QColor(204, 204, 204), 20));
    // Pixel (10, 10) lies on the diagonal that falls from the top left. Its being empty shows both
    // that there is no fill and that the red line is the one rising from the bottom left.
    QCOMPARE(qAlpha(image.pixel(10, 10)), 0);
    none->setEnabled(false);
    image = paintOf(none.data());
    // Accepts an alpha from 109 to 147, which leaves room for the smoothing of the line.
    QVERIFY(qAbs(image.pixelColor(19, 19).alpha() - 128) < 20); // half alpha while disabled
}

void TestSwatchButtons::colourSwatchRings_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("outer");  // pixel 0 of the middle row
    QTest::addColumn<QColor>("second"); // pixel 1
    QTest::addColumn<bool>("mark");
    const QColor back(0x3F, 0x51, 0xB5);
    const QColor grey(0xA0, 0xA0, 0xA4);
    const QColor teal(0x2C, 0xD2, 0xDB);
    // the 1 px border straddles the edge: half border, half fill
    const QColor blend((0xEA + 0x3F) / 2, (0xEA + 0x51) / 2, (0xEA + 0xB5) / 2);
    // The blend works out as (234 + 63) / 2 = 148, (234 + 81) / 2 = 157 and (234 + 181) / 2 = 207.
    // Hovering replaces the border with a grey ring covering both probed pixels. Checking puts
    // teal on pixel 0 only, so with both states teal lies outside and grey shows next to it.
    QTest::newRow("plain") << false << false << blend << back << false;
    QTest::newRow("hovered") << true << false << grey << grey << false;
    QTest::newRow("checked") << false << true << teal << back << true;
    QTest::newRow("checked and hovered") << true << true << teal << grey << true;
}

void TestSwatchButtons::colourSwatchRings()
{
    QFETCH(bool, hovered);
    QFETCH(bool, checked);
    QFETCH(QColor, outer);
    QFETCH(QColor, second);
    QFETCH(bool, mark);
    QScopedPointer<CutPushButton> button(swatch(nullptr, "color"));
    // Must come before setChecked(), which Qt ignores on a button that is not checkable; the
    // checked rows would then paint the plain look.
    button->setCheckable(true);
    button->setBackColor(QColor(0x3F, 0x51, 0xB5));
    button->setBorderColor(QColor(0xEA, 0xEA, 0xEA));
    button->setBorderWidth(1);
    button->setChecked(checked);
    if (hovered)
        enter(button.data());
    const QImage image = paintOf(button.data());
    QVERIFY2(near(image.pixelColor(0, 20), outer, 12), qPrintable(image.pixelColor(0, 20).name()));
    QVERIFY2(near(image.pixelColor(1, 20), second, 12), qPrintable(image.pixelColor(1, 20).name()));
    // The check mark sits in the 10 x 10 square 4 px up and left of the centre.
    QCOMPARE(pixelsNear(image, QRect(15, 15, 10, 10), Qt::white, 60) > 0, mark);
}

// A width of 0 still has to draw a thin line, as a QPen of width 0 does, and must not mean "no
// border".
void TestSwatchButtons::zeroBorderIsHairline()
{
    QScopedPointer<CutPushButton> button(swatch(nullptr, "color"));
    button->setBackColor(Qt::white);
    button->setBorderColor(Qt::red);
    button->setBorderWidth(0);
    const QImage image = paintOf(button.data());
    // White and red both have full red, so this only rules out an unpainted pixel. Green tells
    // them apart: white alone has 255, while a half-covering red line brings it down to about 127,
    // below the limit of 200.
    QVERIFY(image.pixelColor(0, 20).red() > 100);
    QVERIFY(image.pixelColor(0, 20).green() < 200); // the red line shows
}

// Each click with any of the three buttons emits buttonPressed once, but only the left one changes
// the checked state and the "state" property.
void TestSwatchButtons::rightClickDoesNotToggle()
{
    QScopedPointer<CutPushButton> button(swatch(nullptr, "color"));
    button->setCheckable(true);
    QSignalSpy pressed(button.data(), &CutPushButton::buttonPressed);
    QTest::mouseClick(button.data(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!button->isChecked());
    // property() returns an invalid QVariant for a dynamic property that was never set, so this
    // shows that the right click did not write "state" at all, not even as unchecked.
    QVERIFY(!button->property("state").isValid());
    QCOMPARE(button->property("pressType").toString(), QStringLiteral("2"));
    QTest::mouseClick(button.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pressed.count(), 2);
    QVERIFY(button->isChecked());
    QCOMPARE(button->property("state").toString(), QStringLiteral("checked"));
    // The button is checked at this point, so a toggle by the middle button would show as a change
    // to unchecked.
    QTest::mouseClick(button.data(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pressed.count(), 3);
    QVERIFY(button->isChecked());
    QCOMPARE(button->property("state").toString(), QStringLiteral("checked"));
}

// The "hover" property falls back to "N" with the click, although no leave event has been sent
// yet. The later leave event still emits hover(false), so listeners get their closing signal.
void TestSwatchButtons::clickEndsHoverLook()
{
    QScopedPointer<CutPushButton> button(swatch(nullptr, "color"));
    QSignalSpy hovers(button.data(), &CutPushButton::hover);
    enter(button.data());
    QCOMPARE(button->property("hover").toString(), QStringLiteral("Y"));
    QCOMPARE(hovers.last().first().toBool(), true);
    QTest::mouseClick(button.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(button->property("hover").toString(), QStringLiteral("N"));
    QCOMPARE(button->property("press").toString(), QStringLiteral("N"));
    leave(button.data());
    QCOMPARE(hovers.last().first().toBool(), false);
}

void TestSwatchButtons::tooltipAtOnceOnlyForOtherAndNone_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("onPress");
    QTest::newRow("none") << "none" << true;
    QTest::newRow("other") << "other" << true;
    QTest::newRow("pen") << "pen" << false;
    QTest::newRow("color") << "color" << false;
}

void TestSwatchButtons::tooltipAtOnceOnlyForOtherAndNone()
{
    QFETCH(QString, style);
    QFETCH(bool, onPress);
    // The window lives on the stack and owns the button, so the button needs no scoped pointer
    // here.
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    CutPushButton* button = swatch(&window, nullptr);
    button->setProperty("style", style);
    button->setToolTipInfo(QStringLiteral("Pen colour"), QStringLiteral("Stroke"), QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents(); // an immediate tip shows on the next turn
    // For "pen" and "color" this must be false: a press followed by one turn of the event loop
    // brings up no tip.
    QCOMPARE(visibleRichTip() != nullptr, onPress);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    if (!onPress) {
        enter(button); // the delayed path
        QCoreApplication::processEvents();
        // Has to be checked before the waiting line below, since that one returns as soon as the
        // tip is up and could not tell a delayed tip from an immediate one.
        QVERIFY(!visibleRichTip());
        QTRY_VERIFY(visibleRichTip());
    }
}

void TestSwatchButtons::borderlessIconOverTextHasNoFill()
{
    CutPushButton button;
    button.setButtonType(1);
    button.resize(40, 40);
    button.setCheckable(true);
    button.setChecked(true);
    // All three colours are the same blue, so whichever state the button paints, any fill would be
    // noticed. Only the border width, not yet set here, keeps it empty.
    button.setCheckedColor(Qt::blue);
    button.setHoverColor(Qt::blue);
    button.setBackColor(Qt::blue);
    enter(&button);
    QVERIFY(fullyTransparent(paintOf(&button)));
    button.setBorderWidth(1);
    QVERIFY(near(paintOf(&button).pixelColor(20, 20), Qt::blue, 2)); // with a frame, the checked fill
}

void TestSwatchButtons::iconTriple_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("icons");
    QTest::addColumn<QStringList>("paths");
    // Each path is directory, slash, name. Names that are missing become empty parts, so one name
    // with directory "d" gives "d/a.png", "d/" and "d/".
    QTest::newRow("three names") << "d" << "a.png;b.png;c.png" << QStringList{"d/a.png", "d/b.png", "d/c.png"};
    QTest::newRow("extra names ignored") << "d" << "a;b;c;e" << QStringList{"d/a", "d/b", "d/c"};
    QTest::newRow("one name") << "d" << "a.png" << QStringList{"d/a.png", "d/", "d/"};
    QTest::newRow("empty parts kept") << "d" << ";b.png" << QStringList{"d/", "d/b.png", "d/"};
    // The slash is added even to an empty directory, so "a.png" turns into "/a.png".
    QTest::newRow("no directory") << "" << "a.png;b.png" << QStringList{"/a.png", "/b.png", "/"};
    // The directory is only applied inside setIcons(). An empty list leaves all three paths as
    // they were, so the new directory "d" has no effect on them.
    QTest::newRow("empty keeps the old") << "d" << "" << QStringList{"old/n", "old/h", "old/a"};
}

void TestSwatchButtons::iconTriple()
{
    QFETCH(QString, dir);
    QFETCH(QString, icons);
    QFETCH(QStringList, paths);
    CPushButtonEx button;
    // Gives the button a known first triple, old/n, old/h and old/a, for the row in which the
    // second setIcons() call changes nothing.
    button.setIconDir(QStringLiteral("old"));
    button.setIcons(QStringLiteral("n;h;a"));
    button.setIconDir(dir);
    button.setIcons(icons);
    QCOMPARE(QStringList({button.normalIcon(), button.hoverIcon(), button.activeIcon()}), paths);
}

void TestSwatchButtons::resizeCursorPressIsNoClick_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("arrow") << int(Qt::ArrowCursor) << true;
    QTest::newRow("horizontal resize") << int(Qt::SizeHorCursor) << false;
    QTest::newRow("vertical resize") << int(Qt::SizeVerCursor) << false;
    // Only the horizontal and vertical resize shapes suppress the click; the diagonal one behaves
    // like the arrow.
    QTest::newRow("diagonal resize") << int(Qt::SizeFDiagCursor) << true;
}

void TestSwatchButtons::resizeCursorPressIsNoClick()
{
    QFETCH(int, shape);
    QFETCH(bool, clicks);
    CPushButtonEx button;
    button.resize(120, 40);
    button.setCursor(Qt::CursorShape(shape));
    QSignalSpy drags(&button, &CPushButtonEx::clientSizeChangeByDrag);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy pressed(&button, &QPushButton::pressed);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(drags.count(), 1);
    QCOMPARE(drags.last().first().toBool(), true);
    // The chosen flag flips on the press for every cursor shape, even where the base button does
    // not go down and no click follows.
    QVERIFY(button.isChoosed());
    QCOMPARE(button.isDown(), clicks);
    QCOMPARE(pressed.count(), clicks ? 1 : 0);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(drags.count(), 2);
    QCOMPARE(drags.last().first().toBool(), false);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    // A right press toggles and reports as well; only the base button ignores it.
    QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(!button.isChoosed());
    QCOMPARE(drags.last().first().toBool(), true);
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
}

void TestSwatchButtons::filledButtonLooks()
{
    // Declared before the button and therefore destroyed after it, so the icon files exist for as
    // long as the button may load them. Each image is one solid colour, which lets a single pixel
    // tell which icon is shown.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names = {"n.png", "h.png", "a.png"};
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(colours[i]);
        QVERIFY(image.save(dir.filePath(names[i])));
    }
    CPushButtonEx button;
    button.resize(140, 40);
    button.setButtonType(1);
    button.setIconDir(dir.path());
    button.setIcons(names.join(';'));
    button.setTextColor(QStringLiteral("#111111"));
    button.setHoverTextColor(QStringLiteral("#222222"));
    button.setActiveTextColor(QStringLiteral("#333333"));
    button.setBackgroundColors(QStringLiteral("#AA0000"), QStringLiteral("#00AA00"), QStringLiteral("#0000AA"));
    button.setText(QStringLiteral("Shapes"));
    // setText() also names the object after the caption.
    QCOMPARE(button.objectName(), QStringLiteral("Shapes"));
    auto iconColour = [&] { return button.iconLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(16, 16); };
    // Takes what follows the last "color:" up to the next semicolon, because the last rule wins in
    // a style sheet: "font-size:14px;color:#222222;" gives "#222222".
    auto textColour = [&] { return button.textLabel()->styleSheet().section("color:", -1).section(';', 0, 0); };
    QCOMPARE(iconColour(), QColor(Qt::red));

    enter(&button);
    QCOMPARE(iconColour(), QColor(Qt::green));
    QCOMPARE(textColour(), QStringLiteral("#222222"));
    QVERIFY(button.styleSheet().contains("#00AA00"));

    button.setActive(true); // nothing redrawn until the next leave
    QCOMPARE(iconColour(), QColor(Qt::green));
    leave(&button);
    QCOMPARE(iconColour(), QColor(Qt::blue));
    QCOMPARE(textColour(), QStringLiteral("#333333"));
    QVERIFY(button.styleSheet().contains("#0000AA"));

    button.setActive(false); // at once: normal text and icon, background kept
    QCOMPARE(iconColour(), QColor(Qt::red));
    QCOMPARE(textColour(), QStringLiteral("#111111"));
    QVERIFY(button.styleSheet().contains("#0000AA"));

    // A release keeps the pressed background of a filled, not checkable button.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(button.styleSheet().contains("#0000AA"));
    // The release leaves the hover icon in place, although the last hover event sent was a leave.
    QCOMPARE(iconColour(), QColor(Qt::green));
    // The font rules of the text survive every colour change.
    QVERIFY(button.textLabel()->styleSheet().contains("font-size:14px"));
}

void TestSwatchButtons::textColourDoesNotPileUp()
{
    CPushButtonEx button;
    button.setTextColor(QStringLiteral("#FFFFFF"));
    button.setHoverTextColor(QStringLiteral("#2CD2DB"));
    enter(&button);
    leave(&button);
    // Measured after one full round, so both colours have been applied once. Both are seven
    // characters long, so the text can only keep its length if the old rule is replaced. Appending
    // "color:#FFFFFF;", 14 characters, at each change would add about 14,000 over the 500 rounds.
    const int length = button.textLabel()->styleSheet().size();
    for (int i = 0; i < 500; ++i) {
        enter(&button);
        leave(&button);
    }
    QCOMPARE(button.textLabel()->styleSheet().size(), length);
    button.setTextFontSize(18); // an added rule stays, the colour still wins
    enter(&button);
    QVERIFY(button.textLabel()->styleSheet().contains("font-size:18px;"));
    QVERIFY(button.textLabel()->styleSheet().endsWith("color:#2CD2DB;"));
}

void TestSwatchButtons::manualClickToggles()
{
    CPushButtonEx button;
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // Emitting the signal from outside is enough to flip the flag, and it does not lead to
    // clicked(). The "bChoosed" property below writes the same flag that isChoosed() reads.
    emit button.mannualClicked();
    QVERIFY(button.isChoosed());
    emit button.mannualClicked();
    QVERIFY(!button.isChoosed());
    QCOMPARE(clicked.count(), 0);
    button.setProperty("bChoosed", true);
    QVERIFY(button.isChoosed());
}

// The test class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included
// after it; without that its meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestSwatchButtons)
#include "tst_swatchbuttons.moc"
