/*
 * Checks a set of custom Qt button, combo box and click widgets through their public calls,
 * signals, style sheets and painted pixels. Each test builds its own widgets, so no state passes
 * between tests and they can run alone or in any order. Pointer feedback is driven by events sent
 * straight to the widget, then read back from its graphics effect and cursor. Labels inside a
 * composite button are reached by searching its children. Expected widths are worked out from font
 * metrics at run time, since fonts differ between machines.
 */
#include "buttonfactory.h"
#include "klbutton.h"
#include "klcirclebutton.h"
#include "klclickwidget.h"
#include "klcombobox.h"
#include "kldoingbutton.h"
#include "klfontstyletagbutton.h"
#include "klunderlinecheckablebutton.h"
#include "testmain.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Kalvo;

namespace {

// Gives -1.0 when the widget has no opacity effect. Real opacities lie between 0 and 1, so a
// missing effect can't pass for a fully opaque one.
double opacityOf(QWidget* w)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

// Delivers the event directly, so hover feedback doesn't depend on where the real pointer is. The
// same local point is given in global coordinates too, as QEnterEvent expects.
void sendEnter(QWidget* w)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// The caption and the animation are both plain QLabel children; the one without a movie is taken
// as the caption. A further label without a movie inside the button could be picked up here
// instead.
QLabel* captionOf(KLDoingButton& button)
{
    for (QLabel* label : button.findChildren<QLabel*>()) {
        if (!label->movie())
            return label;
    }
    return nullptr;
}

QLabel* animationOf(KLDoingButton& button)
{
    for (QLabel* label : button.findChildren<QLabel*>()) {
        if (label->movie())
            return label;
    }
    return nullptr;
}

}

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row.
class TestButtons : public QObject
{
    Q_OBJECT
private slots:
    void opacityFollowsPointer();
    void opacityOffNeverInstallsEffect();
    void disabledFlagStopsFeedback();
    void tagFitsText_data();
    void tagFitsText();
    void underlineTabRestylesOnToggle();

    void doingButtonSizesAndRadius();
    void doingButtonClickShowsAnimation();
    void doingButtonDisabledLook();

    void comboBoxNeverOpensItsList();
    void comboBoxKeepsRealName();
    void factoryButtons_data();
    void factoryButtons();

    void circleButtonClicksOnlyInsideEllipse_data();
    void circleButtonClicksOnlyInsideEllipse();
    void circleButtonCursorAndProperties();
    void circleButtonPaintsInsideMargins();
    void clickWidgetReportsPress();
};

void TestButtons::opacityFollowsPointer()
{
    KLButton button(QStringLiteral("x"));
    button.show();
    // The effect is made on first use: there is none until the pointer enters.
    QCOMPARE(button.graphicsEffect(), nullptr);
    QVERIFY(button.testAttribute(Qt::WA_TranslucentBackground));
    sendEnter(&button);
    QCOMPARE(opacityOf(&button), 0.8);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(opacityOf(&button), 0.5);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(opacityOf(&button), 0.5);   // a release changes nothing
    sendLeave(&button);
    // Leaving sets the effect back to 1.0 but keeps it installed; a removed effect would read as
    // -1.0 here.
    QCOMPARE(opacityOf(&button), 1.0);
}

void TestButtons::opacityOffNeverInstallsEffect()
{
    KLButton button;
    button.disableOverallTransparency();
    button.show();
    sendEnter(&button);
    QTest::mousePress(&button, Qt::LeftButton);
    sendLeave(&button);
    QCOMPARE(button.graphicsEffect(), nullptr);
    sendEnter(&button);
    // Turning the opacity off leaves the hand cursor working, so the two kinds of feedback are
    // independent.
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    // An effect installed before turning it off stays.
    KLButton other;
    other.setOverallTransparency(0.3);
    other.disableOverallTransparency();
    other.setOverallTransparency(0.9);
    // The 0.3 set while the feature was on is kept, and the later 0.9 is ignored.
    QCOMPARE(opacityOf(&other), 0.3);
}

void TestButtons::disabledFlagStopsFeedback()
{
    KLButton button(QStringLiteral("x"));
    button.show();
    QSignalSpy pressed(&button, &QPushButton::pressed);
    button.setEnabled(false);
    sendEnter(&button);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(button.graphicsEffect(), nullptr);
    // Leave is tried as well as enter, because resetting to 1.0 would otherwise be enough to
    // install an effect on a disabled button.
    sendLeave(&button);
    QCOMPARE(button.graphicsEffect(), nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QCOMPARE(button.graphicsEffect(), nullptr);
    QCOMPARE(pressed.count(), 0);
    // Through a base-class pointer only the widget changes; the flag stays set.
    KLButton other(QStringLiteral("y"));
    other.show();
    // QWidget::setEnabled is not virtual, so the cast bypasses the button's own version. The next
    // call, made on the button's own type, must bring the feedback back.
    static_cast<QWidget*>(&other)->setEnabled(false);
    other.setEnabled(true);
    sendEnter(&other);
    QCOMPARE(other.cursor().shape(), Qt::PointingHandCursor);
}

void TestButtons::tagFitsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "Bold" << false;
    QTest::newRow("long") << "Extra Condensed Semibold Italic" << true;
}

// The tag elides its text to 65 pixels in a 12 pixel font and adds 25 to the width of what is
// left. Elided text 60 pixels wide thus gives a tag of 85. The full text goes into the tooltip
// when something was cut; otherwise the tooltip stays empty.
void TestButtons::tagFitsText()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    KLFontStyleTagButton tag;
    QVERIFY(tag.isCheckable());
    QCOMPARE(tag.height(), 24);
    tag.setText(text);
    QFont font(QApplication::font().family());
    font.setPixelSize(12);
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, 65);
    QCOMPARE(tag.text(), elided);
    QCOMPARE(tag.text() != text, cut);
    QCOMPARE(tag.toolTip(), cut ? text : QString());
    QCOMPARE(tag.width(), QFontMetrics(font).boundingRect(elided).width() + 25);
}

void TestButtons::underlineTabRestylesOnToggle()
{
    KLUnderlineCheckableButton tab;
    tab.setText(QStringLiteral("Handwriting"));
    tab.show();
    // Setting the same text twice must not add up: the width checked below is still one text
    // advance plus 5. The text itself goes to a child label, so the button's own text stays empty.
    tab.setText(QStringLiteral("Handwriting"));
    QCOMPARE(tab.text(), QString());
    auto* label = tab.findChild<QLabel*>();
    const int plainWidth = tab.width();
    QCOMPARE(plainWidth, QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Handwriting")) + 5);
    QWidget* bar = nullptr;
    for (QWidget* w : tab.findChildren<QWidget*>()) {
        // The underline is recognised by its height of 4 alone, so changing that height in the
        // widget breaks this search.
        if (w->height() == 4)
            bar = w;
    }
    QVERIFY(bar);
    // These are coordinates in the bar's parent. They fit the grabbed image of the tab only while
    // the bar is a direct child of it.
    const QPoint barMiddle = bar->geometry().center();
    // Renders the tab anew on each call, so it shows the current state. The ARGB format keeps the
    // alpha, where 0 means that no underline is drawn.
    auto barColour = [&] {
        return tab.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(barMiddle);
    };
    QCOMPARE(barColour().alpha(), 0);

    tab.setChecked(true);
    QVERIFY(label->font().bold());
    QVERIFY(tab.width() > plainWidth);
    QCOMPARE(barColour(), QColor(0x2C, 0xD2, 0xDB));

    tab.setChecked(false);
    QVERIFY(!label->font().bold());
    // Unchecking must restore the exact earlier width, so the width is measured again with the
    // plain font and nothing is left over from the bold one.
    QCOMPARE(tab.width(), plainWidth);
    QCOMPARE(barColour().alpha(), 0);
}

void TestButtons::doingButtonSizesAndRadius()
{
    KLDoingButton orphan;   // no parent: radius from the initial default height
    QVERIFY(orphan.styleSheet().contains(QStringLiteral("border-radius: %1px").arg(orphan.height() / 2)));

    KLDoingButton button;
    button.setFixedSize(128, 36);
    // The radius is half the height: 36 gives 18 here, and 40 gives 20 below. Each fixed-size call
    // has to rewrite the style sheet for the ends to stay round.
    QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 18px")));
    button.setText(QStringLiteral("Print"));
    QCOMPARE(button.width(), 128);
    QCOMPARE(button.height(), 36);
    QCOMPARE(captionOf(button)->text(), QStringLiteral("Print"));
    QCOMPARE(button.text(), QString());
    button.setFixedHeight(40);
    QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 20px")));
    button.setDoingAction();
    QVERIFY(button.styleSheet().contains(QStringLiteral("padding-right:30px")));
    // Adding the padding must not lose the radius set earlier, as both live in the same style
    // sheet.
    QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 20px")));
}

void TestButtons::doingButtonClickShowsAnimation()
{
    KLDoingButton button;
    button.setFixedSize(40, 36);
    button.setText(QStringLiteral("Go"));
    button.show();
    QLabel* caption = captionOf(button);
    QLabel* animation = animationOf(button);
    QVERIFY(animation->isHidden());
    QCOMPARE(animation->size(), QSize(22, 22));
    QCOMPARE(animation->movie()->scaledSize(), QSize(22, 22));
    // The movie already runs while its label is hidden, so a click just has to show the label.
    QCOMPARE(animation->movie()->state(), QMovie::Running);
    // The fixed width acts as a minimum: a caption of 10 pixels needs 34 and stays at 40, while
    // one of 30 gives 54.
    QCOMPARE(button.width(), qMax(40, caption->width() + 24));

    button.click();
    QVERIFY(!animation->isHidden());
    const QString longer = QStringLiteral("Printing the whole job");
    button.setText(longer);
    // While the animation shows, its 22 pixels are added. A caption of 130 gives 176, and 154
    // again after resetUI().
    QCOMPARE(button.width(), caption->width() + 24 + 22);

    button.resetUI();
    QVERIFY(animation->isHidden());
    QCOMPARE(button.width(), caption->width() + 24);
    // Setting the text again after the reset shows that the animation's share is gone from the
    // calculation, not just from the current width.
    button.setText(longer);
    QCOMPARE(button.width(), caption->width() + 24);
}

void TestButtons::doingButtonDisabledLook()
{
    QWidget host;
    host.resize(200, 60);
    auto* button = new KLDoingButton(&host);
    button->setFixedSize(128, 36);
    button->setText(QStringLiteral("Print"));
    button->move(10, 10);
    host.show();
    button->setEnabled(false);
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The point is at half of the 36 pixel height, where the rounded end reaches the left edge, so
    // x = 6 falls on the button's background.
    QCOMPARE(shot.pixelColor(6, 18), QColor(0xCC, 0xCF, 0xD4));
}

// A click and F4 both make QComboBox call showPopup(). The box answers with its signal instead of
// a list, so the count goes from 1 to 2 while no popup becomes active and the selection stays.
void TestButtons::comboBoxNeverOpensItsList()
{
    KLComboBox box;
    box.addItems({QStringLiteral("Printer A"), QStringLiteral("Printer B")});
    box.setCurrentIndex(1);
    box.show();
    QSignalSpy popup(&box, &KLComboBox::sig_showPopup);
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    QCOMPARE(popup.count(), 1);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(box.currentIndex(), 1);
    QTest::keyClick(&box, Qt::Key_F4);
    QCOMPARE(popup.count(), 2);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// The real name is stored apart from the items: it is empty until set, and setting it leaves the
// shown text alone.
void TestButtons::comboBoxKeepsRealName()
{
    KLComboBox box;
    QCOMPARE(box.getRealName(), QString());
    box.addItem(QStringLiteral("Shown text"));
    box.setRealName(QStringLiteral("HP_LaserJet_4"));
    QCOMPARE(box.getRealName(), QStringLiteral("HP_LaserJet_4"));
    QCOMPARE(box.currentText(), QStringLiteral("Shown text"));
}

void TestButtons::factoryButtons_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::newRow("unnamed") << "";
    QTest::newRow("second small") << "SECOND_BTN_SMALL";
}

// Both rows expect the same sizes, so the object name must not affect them. Equal minimum and
// maximum heights fix the height at 36, while the width may grow from 100. The buttons belong to
// the parent and are deleted with it.
void TestButtons::factoryButtons()
{
    QFETCH(QString, objectName);
    QWidget parent;
    QPushButton* b = ButtonFactory::createCalibrateBtn(QStringLiteral("cut_Exit"), &parent, objectName);
    QCOMPARE(b->parent(), &parent);
    QCOMPARE(b->text(), QStringLiteral("cut_Exit"));
    QCOMPARE(b->objectName(), objectName);
    QCOMPARE(b->minimumHeight(), 36);
    QCOMPARE(b->maximumHeight(), 36);
    QCOMPARE(b->minimumWidth(), 100);
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);

    ButtonFactory::BtnConfig config;
    config.height = 30;
    config.minWidth = 64;
    config.cursor = Qt::CrossCursor;
    config.objectName = objectName;
    QPushButton* c = ButtonFactory::createButton(QStringLiteral("x"), &parent, config);
    QCOMPARE(c->height(), 30);
    QCOMPARE(c->minimumWidth(), 64);
    QCOMPARE(c->cursor().shape(), Qt::CrossCursor);
}

// In a 100 by 100 button the circle has its centre at (50, 50) and a radius of 50. The point (3,
// 3) is about 66 away and misses; (50, 2) is 48 away and counts.
void TestButtons::circleButtonClicksOnlyInsideEllipse_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("centre") << QPoint(50, 50) << true << 1;
    QTest::newRow("corner") << QPoint(3, 3) << true << 0;
    QTest::newRow("centre, click off") << QPoint(50, 50) << false << 0;
    QTest::newRow("edge inside") << QPoint(50, 2) << true << 1;
}

void TestButtons::circleButtonClicksOnlyInsideEllipse()
{
    QFETCH(QPoint, at);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    KLCircleButton button(nullptr, enabled, true);
    button.resize(100, 100);
    button.show();
    QSignalSpy clicked(&button, &KLCircleButton::clicked);
    // No release is sent: clicked comes on the press itself, unlike in QPushButton.
    QTest::mousePress(&button, Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), clicks);
}

void TestButtons::circleButtonCursorAndProperties()
{
    KLCircleButton button;
    QVERIFY(button.hasMouseTracking());
    button.resize(100, 100);
    QSignalSpy clickChanged(&button, &KLCircleButton::clickEnabledChanged);
    QSignalSpy handChanged(&button, &KLCircleButton::pointingHandCursorChanged);
    button.setPointingHandCursorEnabled(true);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(handChanged.count(), 1);
    button.setPointingHandCursorEnabled(true);
    // Setting the value it already has sends no second signal.
    QCOMPARE(handChanged.count(), 1);

    // Click flag clear: the arrow over the ellipse.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);

    // setProperty() returns true just for a property declared in the class, so this also proves
    // that enableClick is one and not a dynamic property made on the spot.
    QVERIFY(button.setProperty("enableClick", true));
    QCOMPARE(clickChanged.count(), 1);
    QVERIFY(button.isClickEnabled());
    QApplication::sendEvent(&button, &move);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent corner(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &corner);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    // The property holds the setting, not the present cursor, so it stays true while the arrow
    // shows in the corner.
    QCOMPARE(button.property("pointingHandCursor").toBool(), true);
}

void TestButtons::circleButtonPaintsInsideMargins()
{
    QTemporaryDir dir;
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("avatar.png"));
    QVERIFY(red.save(path));
    KLCircleButton button;
    button.resize(100, 100);
    // Margins of 10 leave a circle of radius 40 around (50, 50). The point (50, 12) is 38 from the
    // centre and inside; (50, 5) is 45 away and (13, 13) about 52, both outside. The 40 pixel
    // image has to be scaled up to reach (50, 12).
    button.setKLMargins(QMargins(10, 10, 10, 10));
    button.setPixmap(path);
    button.show();
    const QImage shot = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(50, 12).red(), 255);    // inside the circle, near its top
    QVERIFY(shot.pixelColor(50, 5) != QColor(Qt::red));   // the margin
    QVERIFY(shot.pixelColor(13, 13) != QColor(Qt::red));  // the inner square's corner, outside the circle
    // An unreadable path draws nothing and does not fail.
    button.setPixmap(dir.filePath(QStringLiteral("missing.png")));
    // The earlier picture must be dropped as well: if a failed load kept it, the centre would
    // still be red.
    QVERIFY(button.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(50, 50) != QColor(Qt::red));
}

void TestButtons::clickWidgetReportsPress()
{
    KLClickWidget widget;
    widget.resize(50, 50);
    QSignalSpy pressed(&widget, &KLClickWidget::mousePress);
    // A right-button press with no release is enough for the signal.
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(pressed.count(), 1);
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file, not in a header.
FERROW_TEST_MAIN(TestButtons)
#include "tst_buttons.moc"
