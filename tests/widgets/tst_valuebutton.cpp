/*
 * Tests two numeric input widgets: KLPushButton, whose constructor type decides which child
 * widgets it builds, and CutSpinBox, which steps when its arrow image is pressed. A number can
 * arrive by code, by a step or by typing, and the tests pin down how each route rounds, clamps,
 * rewrites the text and emits sig_valueChange, whose second argument is true for a step and false
 * for typing. Other tests cover the delayed click, hover, tooltips and fitted widths. The pointer
 * position and the tooltip singleton are shared state, reset before and after each test.
 */
#include "common.h"
#include "cutspinbox.h"
#include "klpushbutton.h"
#include "kltooltip.h"
#include "testmain.h"
#include "widgettesthelpers.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>

using WidgetTest::send;
using WidgetTest::typeAndFinish;
using WidgetTest::visibleRichTip;

namespace {

// The position of the real pointer matters here: a leave event that arrives while the pointer is
// still over the button is not reported, as leaveInsideKeepsQuiet() shows.
void moveCursorAway()
{
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

// A type-19 field with the usual set-up of its users.
struct Field
{
    // Owns the layout and the button through Qt's parent chain, so the raw pointer below must not
    // be deleted and is valid only as long as the Field.
    QWidget window;
    KLPushButton* button = nullptr;

    // The value is set last because setValue() rounds to the decimals in force at that moment. The
    // type is passed through, so the typing tests also use this with type 20, which has an edit
    // but no step buttons.
    Field(int type, double min, double max, int decimals, double step, double value)
    {
        auto* layout = new QHBoxLayout(&window);
        button = new KLPushButton(&window, type);
        layout->addWidget(button);
        button->setRange(min, max);
        button->setDecimals(decimals);
        button->setSingleStep(step);
        button->setValue(value);
    }
};

}

class TestValueButton : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buildsChildrenPerType_data();
    void buildsChildrenPerType();
    void fixedSizes();
    void stepsStopAtBounds_data();
    void stepsStopAtBounds();
    void finishedEdits_data();
    void finishedEdits();
    void setValueRoundsSilently();
    void textInputModeReportsRawText();
    void clickedFollowsPressAfterDelay();
    void rightButtonTogglesOwnFlag();
    void hoverAndLeave_data();
    void hoverAndLeave();
    void leaveInsideKeepsQuiet();
    void fittedWidths();
    void colourOptionPaintsProperty();

    void spinBoxStartsAtZero();
    void spinBoxPattern_data();
    void spinBoxPattern();
    void spinBoxClampsTypedValue();
    void spinBoxHalvesStep_data();
    void spinBoxHalvesStep();
    void spinBoxTenthStepsReachTheBounds_data();
    void spinBoxTenthStepsReachTheBounds();
};

void TestValueButton::init()
{
    Common::Instance()->setMainframeRect(QRect(0, 0, 2000, 2000));
    // Done before each test as well as after it, so that a pointer moved between tests cannot
    // touch the hover results.
    moveCursorAway();
}

void TestValueButton::cleanup()
{
    moveCursorAway();
    Kalvo::KLToolTip::Instance()->hideToolTip();
}

void TestValueButton::buildsChildrenPerType_data()
{
    // Which of icon, text, left, right, unit, edit, swatch, plus/minus exist.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("children");
    QTest::newRow("0 plain") << 0 << "";
    QTest::newRow("1 text over icon") << 1 << "icon text";
    QTest::newRow("3 icon over text") << 3 << "icon text";
    QTest::newRow("8 own icon") << 8 << "";
    QTest::newRow("9 icon and text") << 9 << "icon text";
    QTest::newRow("12 menu row") << 12 << "icon text";
    QTest::newRow("13 two texts") << 13 << "left right";
    QTest::newRow("14 text") << 14 << "text";
    QTest::newRow("16 drop-down") << 16 << "icon text";
    QTest::newRow("19 stepped field") << 19 << "unit edit steps";
    QTest::newRow("20 plain field") << 20 << "edit";
    QTest::newRow("23 underlined field") << 23 << "icon edit";
    QTest::newRow("24 icon text icon") << 24 << "icon text right";
    QTest::newRow("25 colour option") << 25 << "icon text swatch";
    // An unknown type builds no children but still gets a layout, as type 8 does; only type 0 goes
    // without one.
    QTest::newRow("2 unknown") << 2 << "";
}

void TestValueButton::buildsChildrenPerType()
{
    QFETCH(int, type);
    QFETCH(QString, children);
    KLPushButton button(nullptr, type);
    // Empty parts are skipped so that an empty string gives an empty list. The list is then
    // searched for whole words, one per kind of child; "steps" stands for the plus and the minus
    // button together.
    const QStringList want = children.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(button.iconLabel() != nullptr, want.contains("icon"));
    QCOMPARE(button.textLabel() != nullptr, want.contains("text"));
    QCOMPARE(button.leftLabel() != nullptr, want.contains("left"));
    QCOMPARE(button.rightLabel() != nullptr, want.contains("right") || want.contains("left"));
    QCOMPARE(button.unitLabel() != nullptr, want.contains("unit"));
    QCOMPARE(button.valueEdit() != nullptr, want.contains("edit"));
    QCOMPARE(button.swatchLabel() != nullptr, want.contains("swatch"));
    QCOMPARE(button.plusButton() != nullptr, want.contains("steps"));
    QCOMPARE(button.minusButton() != nullptr, want.contains("steps"));
    QCOMPARE(button.layout() != nullptr, type != 0);
    // Automatic width fitting is on from the start for every type listed; fittedWidths() switches
    // it off.
    QCOMPARE(button.property("adjustSize").toBool(), true);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void TestValueButton::fixedSizes()
{
    KLPushButton nine(nullptr, 9);
    // Minimum and maximum are equal, which fixes the label at 20 x 20 whatever the layout would
    // like to give it.
    QCOMPARE(nine.iconLabel()->minimumSize(), QSize(20, 20));
    QCOMPARE(nine.iconLabel()->maximumSize(), QSize(20, 20));
    KLPushButton sixteen(nullptr, 16);
    QCOMPARE(sixteen.iconLabel()->maximumSize(), QSize(8, 8));
    QVERIFY(!sixteen.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    // Without this attribute the caption would receive the mouse events itself, instead of letting
    // them through to the button under it.
    QVERIFY(sixteen.textLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    KLPushButton nineteen(nullptr, 19);
    QCOMPARE(nineteen.plusButton()->maximumWidth(), 8);
    QCOMPARE(nineteen.minusButton()->maximumWidth(), 8);
    QCOMPARE(nineteen.plusButton()->objectName(), QStringLiteral("SPINBOX_INDICATOR_BTN"));
    QVERIFY(!nineteen.plusButton()->icon().isNull());
    QVERIFY(nineteen.unitLabel()->isHidden());
    // The right margin of 6 is counted again in fittedWidths(), where it is part of the total
    // width of a widened field.
    QCOMPARE(nineteen.layout()->contentsMargins(), QMargins(0, 0, 6, 0));
    KLPushButton twentyFive(nullptr, 25);
    QCOMPARE(twentyFive.iconLabel()->maximumSize(), QSize(24, 24));
    QCOMPARE(twentyFive.swatchLabel()->maximumSize(), QSize(24, 24));
    KLPushButton twenty(nullptr, 20);
    QVERIFY(twenty.styleSheet().contains("#EDEFF3"));
    QCOMPARE(twenty.layout()->contentsMargins(), QMargins(10, 0, 10, 0));
}

void TestValueButton::stepsStopAtBounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QString>("shown");
    // range 0 to 10, step 1, one decimal
    QTest::newRow("plus below the top") << 9.0 << true << 10.0 << true << "10.0";
    // A step that would cross a bound is refused as a whole and not shortened: 9.5 + 1 = 10.5 is
    // above 10, so the value stays 9.5 and no signal goes out. The same holds downwards, where 0.5
    // - 1 = -0.5 is below 0.
    QTest::newRow("plus past the top") << 9.5 << true << 9.5 << false << "9.5";
    QTest::newRow("plus at the top") << 10.0 << true << 10.0 << false << "10.0";
    QTest::newRow("minus to the bottom") << 1.0 << false << 0.0 << true << "0.0";
    QTest::newRow("minus at the bottom") << 0.0 << false << 0.0 << false << "0.0";
    QTest::newRow("minus past the bottom") << 0.5 << false << 0.5 << false << "0.5";
}

void TestValueButton::stepsStopAtBounds()
{
    QFETCH(double, value);
    QFETCH(bool, plus);
    QFETCH(double, expected);
    QFETCH(bool, emitted);
    QFETCH(QString, shown);
    Field field(19, 0, 10, 1, 1, value);
    field.window.show();
    QSignalSpy changes(field.button, &KLPushButton::sig_valueChange);
    QTest::mouseClick(plus ? field.button->plusButton() : field.button->minusButton(), Qt::LeftButton);
    QCOMPARE(field.button->value(), expected);
    QCOMPARE(field.button->valueEdit()->text(), shown);
    QCOMPARE(changes.count(), emitted ? 1 : 0);
    // The true marks a change made by a step button; finishedEdits() expects false for typed ones.
    if (emitted)
        QCOMPARE(changes.first(), QVariantList({expected, true}));
}

void TestValueButton::finishedEdits_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<QString>("shown");
    // range -1000 to 1000, stored value 5
    QTest::newRow("same number") << 2 << "5.00" << 5.0 << false << "5.00";
    // The comparison is between numbers, not texts: "5" equals the stored 5, so nothing is emitted
    // and the text is not reformatted to "5.00".
    QTest::newRow("same number, other form") << 2 << "5" << 5.0 << false << "5";
    // Typing is not rounded to the two decimals, neither in the value nor in the text, whereas
    // setValue() does round.
    QTest::newRow("more decimals kept as typed") << 2 << "1.23456" << 1.23456 << true << "1.23456";
    // Clamping is what makes the field rewrite its text: 2000 becomes 1000 and is shown with two
    // decimals as "1000.00". In the rows without clamping the typed text stays.
    QTest::newRow("above the maximum") << 2 << "2000" << 1000.0 << true << "1000.00";
    QTest::newRow("below the minimum") << 0 << "-5000" << -1000.0 << true << "-1000";
    // Unreadable text counts as 0, which differs from the stored 5 and is therefore emitted, while
    // the text itself stays as typed.
    QTest::newRow("not a number") << 1 << "abc" << 0.0 << true << "abc";
    QTest::newRow("nan reads as no number") << 1 << "nan" << 0.0 << true << "nan";
    // An infinite number is still a number here, so it goes through the clamp and ends at the
    // bound, unlike "nan", which is read as 0.
    QTest::newRow("infinity clamped") << 1 << "inf" << 1000.0 << true << "1000.0";
    QTest::newRow("minus infinity clamped") << 1 << "-inf" << -1000.0 << true << "-1000.0";
}

void TestValueButton::finishedEdits()
{
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(bool, emitted);
    QFETCH(QString, shown);
    Field field(20, -1000, 1000, decimals, 1, 5);
    field.window.show();
    // Widgets get keyboard focus only in an active window. Without this wait the focus check at
    // the end would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    QSignalSpy changes(field.button, &KLPushButton::sig_valueChange);
    QLineEdit* edit = field.button->valueEdit();
    typeAndFinish(edit, typed);
    QCOMPARE(field.button->value(), expected);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(changes.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(changes.first(), QVariantList({expected, false}));
    // Focus is given up in every row, including those where the number did not change.
    QVERIFY(!edit->hasFocus());
}

void TestValueButton::setValueRoundsSilently()
{
    KLPushButton button(nullptr, 19);
    button.setDecimals(2);
    QSignalSpy changes(&button, &KLPushButton::sig_valueChange);
    button.setValue(1.005);
    // 1.005 has no exact binary form, so whether it rounds to 1.00 or 1.01 is not obvious. The
    // expectation is built with the same kind of conversion instead of a written number.
    QCOMPARE(button.value(), QString::number(1.005, 'f', 2).toDouble());
    QCOMPARE(button.valueEdit()->text(), QString::number(1.005, 'f', 2));
    button.setValue(7.126);
    QCOMPARE(button.value(), 7.13);
    // Neither setValue() call has emitted anything, so code can set a value without setting off
    // the handlers meant for user changes.
    QCOMPARE(changes.count(), 0);
    // A value set below the range is shown as given; the range is not applied.
    button.setRange(0, 1);
    button.setValue(-3);
    QCOMPARE(button.value(), -3.0);
}

// In this mode the edit is not read as a number: the raw text goes out through editingFinished,
// the stored 3 stays and sig_valueChange is silent. The field also keeps its focus, unlike in
// finishedEdits().
void TestValueButton::textInputModeReportsRawText()
{
    Field field(20, 0, 10, 0, 1, 3);
    field.button->setTextInputMode(true);
    field.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    QSignalSpy texts(field.button, &KLPushButton::editingFinished);
    QSignalSpy changes(field.button, &KLPushButton::sig_valueChange);
    typeAndFinish(field.button->valueEdit(), QStringLiteral("#00ff00"));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().first().toString(), QStringLiteral("#00ff00"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(field.button->value(), 3.0);
    QVERIFY(field.button->valueEdit()->hasFocus());
}

void TestValueButton::clickedFollowsPressAfterDelay()
{
    for (int type : {0, 14}) {
        KLPushButton button(nullptr, type);
        button.resize(60, 30);
        QSignalSpy clicks(&button, &KLPushButton::clicked);
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Checked before the event loop runs again, so a click emitted directly from the press
        // handler would be caught here.
        QCOMPARE(clicks.count(), 0); // not at once
        QVERIFY(clicks.wait(1000));
        // The clock was started before the press, so the time covers the whole delay. The text is
        // printed on failure to show how short it was.
        QVERIFY2(clock.elapsed() >= 9, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toBool(), false); // not checkable: the flag stays
        QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Keyboard activation and code do not emit the delayed click.
        button.click();
        // Gives a delayed emission time to arrive. The count must still be 1, so neither the
        // release nor click() has started another one.
        QTest::qWait(30);
        QCOMPARE(clicks.count(), 1);
    }
}

void TestValueButton::rightButtonTogglesOwnFlag()
{
    KLPushButton button(nullptr, 8);
    button.setCheckable(true);
    button.resize(40, 40);
    QSignalSpy clicks(&button, &KLPushButton::clicked);
    QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(clicks.wait(1000)); // before any release
    // The signal carries the class's own flag, not isChecked(). The first right press turns the
    // flag to true while isChecked() is still false, and the second turns it back to false.
    QCOMPARE(clicks.last().first().toBool(), true);
    QCOMPARE(button.isChecked(), false); // the base button did not toggle
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    button.setChecked(true); // the class's flag does not follow setChecked
    QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(clicks.wait(1000));
    QCOMPARE(clicks.last().first().toBool(), false);
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
}

void TestValueButton::hoverAndLeave_data()
{
    // A disabled button emits neither hover nor leave, yet its tooltip has to appear and disappear
    // like that of an enabled one.
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestValueButton::hoverAndLeave()
{
    QFETCH(bool, enabled);
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    auto* button = new KLPushButton(&window, 0);
    button->setGeometry(10, 10, 80, 30);
    button->setToolTipInfo(QStringLiteral("Weld"), QStringLiteral("Join shapes"), QString());
    button->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy hovers(button, &KLPushButton::hover);
    QSignalSpy leaves(button, &KLPushButton::leave);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    QCOMPARE(hovers.count(), enabled ? 1 : 0);
    QTRY_VERIFY(visibleRichTip()); // the tip shows after its delay either way
    // The pointer must be outside before the leave event is sent; with the pointer inside the
    // button the leave would not be reported.
    moveCursorAway();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(leaves.count(), enabled ? 1 : 0);
    QTRY_VERIFY(!visibleRichTip());
}

void TestValueButton::leaveInsideKeepsQuiet()
{
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    auto* button = new KLPushButton(&window, 0);
    button->setGeometry(10, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(button->mapToGlobal(QPoint(20, 10)));
    // Waits until the system reports the new pointer position. Sending the event too early would
    // find the pointer still outside and test the ordinary leave instead.
    QTRY_VERIFY(button->rect().contains(button->mapFromGlobal(QCursor::pos())));
    QSignalSpy leaves(button, &KLPushButton::leave);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    // A leave event with the pointer still within the button's rectangle must not be passed on as
    // a leave.
    QCOMPARE(leaves.count(), 0);
}

void TestValueButton::fittedWidths()
{
    KLPushButton dropDown(nullptr, 16);
    dropDown.resize(40, 24);
    // Set before the text, because setText() computes the width: the button goes from 40 to the
    // minimum of 80. Taking off the 8 px icon and the gaps of 2, 2 and 6 leaves 62 for the
    // caption.
    dropDown.setMinWidth(80);
    dropDown.setText(QStringLiteral("A"));
    QCOMPARE(dropDown.width(), 80);
    QCOMPARE(dropDown.minimumWidth(), 80);
    // the caption absorbs the extra width
    QCOMPARE(dropDown.textLabel()->width(), 80 - 2 - 8 - 2 - 6);

    KLPushButton field(nullptr, 19);
    field.setMinWidth(80);
    field.setDecimals(0);
    field.setValue(3);
    QCOMPARE(field.width(), 80);
    // The plus button keeps its width and the edit takes the space left of the minimum.
    QCOMPARE(field.valueEdit()->width(), 80 - field.plusButton()->width());

    // A wide number widens the field past the minimum.
    field.setValue(123456789012.0);
    // The expected width is measured with the edit's own font, so the test does not depend on the
    // fonts installed. The number has twelve digits and no decimals, enough to need more than 80
    // px.
    const int editWidth = QFontMetrics(field.valueEdit()->font()).horizontalAdvance(field.valueEdit()->text()) + 13;
    QCOMPARE(field.width(), 6 + editWidth + field.plusButton()->width());

    KLPushButton menuRow(nullptr, 14);
    menuRow.setText(QStringLiteral("Group"));
    QCOMPARE(menuRow.width(), menuRow.textLabel()->width() + 20);
    // With the property off, setText() no longer touches the width, so the longer caption has to
    // live with the old one.
    menuRow.setProperty("adjustSize", false);
    const int before = menuRow.width();
    menuRow.setText(QStringLiteral("A much longer caption for the row"));
    QCOMPARE(menuRow.width(), before);
}

void TestValueButton::colourOptionPaintsProperty()
{
    KLPushButton option(nullptr, 25);
    // Has to be set before setText(), which is the call that reads the property and writes the
    // colour into the swatch's style sheet.
    option.setProperty("color", "#ff9702");
    option.setText(QStringLiteral("Fill"));
    QVERIFY(option.swatchLabel()->styleSheet().contains("#ff9702"));
    option.setProperty("color", "#000000");
    QVERIFY(option.swatchLabel()->styleSheet().contains("#ff9702")); // only setText repaints
}

void TestValueButton::spinBoxStartsAtZero()
{
    CutSpinBox box;
    // A new box shows one decimal. The placeholder is written once and does not follow
    // setDecimals(), as the last check of this test shows.
    QCOMPARE(box.valueEdit()->text(), QStringLiteral("0.0"));
    QCOMPARE(box.valueEdit()->placeholderText(), QStringLiteral("0.0"));
    box.setDecimals(0);
    box.setRange(0, 5);
    box.setFixedSize(80, 24);
    // Painting places the arrow image that presses are tested against, so this has to happen
    // before the first press and after the size is set. The press then lands in the upper half and
    // steps 0 to 1 with the default step.
    box.grab();
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(78, 2));
    QCOMPARE(box.valueEdit()->text(), QStringLiteral("1"));
    QCOMPARE(box.valueEdit()->placeholderText(), QStringLiteral("0.0"));
}

void TestValueButton::spinBoxPattern_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("finishes");
    QTest::addColumn<double>("expected");
    QTest::newRow(".5") << ".5" << true << 0.5;
    // Incomplete input such as "5.", "-" or nothing does not finish the edit: no signal, the value
    // stays 3 and the text is left for the user to complete. ".5" is complete, even without a
    // leading digit.
    QTest::newRow("5.") << "5." << false << 3.0;
    QTest::newRow("empty") << "" << false << 3.0;
    QTest::newRow("negative") << "-2" << true << -2.0;
    QTest::newRow("only a minus") << "-" << false << 3.0;
    // 400 nines are far beyond the largest double, about 1.8e308. The result must still be the
    // maximum of 100 and not an infinity or a zero.
    QTest::newRow("many digits") << QString(400, QLatin1Char('9')) << true << 100.0;
}

void TestValueButton::spinBoxPattern()
{
    QFETCH(QString, typed);
    QFETCH(bool, finishes);
    QFETCH(double, expected);
    QWidget window;
    auto* box = new CutSpinBox(&window);
    // The layout installs itself on the window, which then owns it, so it is reached through
    // window.layout() and not kept in a variable.
    new QHBoxLayout(&window);
    window.layout()->addWidget(box);
    box->setRange(-100, 100);
    box->setValue(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy changes(box, &CutSpinBox::sig_valueChange);
    typeAndFinish(box->valueEdit(), typed);
    QCOMPARE(changes.count(), finishes ? 1 : 0);
    QCOMPARE(box->value(), expected);
    if (finishes)
        QCOMPARE(changes.first(), QVariantList({expected, false}));
    else
        QCOMPARE(box->valueEdit()->text(), typed); // kept as typed
}

void TestValueButton::spinBoxClampsTypedValue()
{
    QWidget window;
    auto* box = new CutSpinBox(&window);
    new QHBoxLayout(&window);
    window.layout()->addWidget(box);
    box->setRange(1, 1080);
    box->setDecimals(0);
    box->setValue(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy changes(box, &CutSpinBox::sig_valueChange);
    typeAndFinish(box->valueEdit(), QStringLiteral("-5"));
    // One signal is expected although the value does not change: -5 differs from the stored 1, and
    // only then is it clamped to 1. The text goes from "-5" to "1". Typing "1" below matches the
    // stored number and stays silent.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first(), QVariantList({1.0, false}));
    QCOMPARE(box->valueEdit()->text(), QStringLiteral("1"));
    QVERIFY(!box->valueEdit()->hasFocus());
    changes.clear();
    typeAndFinish(box->valueEdit(), QStringLiteral("1")); // the same number: nothing
    QCOMPARE(changes.count(), 0);
    QVERIFY(!box->valueEdit()->hasFocus());
}

void TestValueButton::spinBoxHalvesStep_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("emitted");
    // 24 px high box, range 1 to 1080, step 1: the centre row is 11
    QTest::newRow("upper half") << 5.0 << 2 << 6.0 << true;
    QTest::newRow("centre row counts as upper") << 5.0 << 11 << 6.0 << true;
    QTest::newRow("lower half") << 5.0 << 15 << 4.0 << true;
    QTest::newRow("last row of the lower half") << 5.0 << 22 << 4.0 << true;
    // The box has rows 0 to 23 with the centre at (0 + 23) / 2 = 11, which belongs to the upper
    // half. Row 22 still steps down, while row 23 belongs to neither half and does nothing.
    QTest::newRow("row below both halves") << 5.0 << 23 << 5.0 << false;
    QTest::newRow("upper one step below the maximum") << 1079.0 << 2 << 1080.0 << true;
    QTest::newRow("upper at the maximum") << 1080.0 << 2 << 1080.0 << false;
    QTest::newRow("lower from the maximum") << 1080.0 << 15 << 1079.0 << true;
    QTest::newRow("lower one step above the minimum") << 2.0 << 15 << 1.0 << true;
    QTest::newRow("lower at the minimum") << 1.0 << 15 << 1.0 << false;
}

void TestValueButton::spinBoxHalvesStep()
{
    QFETCH(double, value);
    QFETCH(int, row);
    QFETCH(double, expected);
    QFETCH(bool, emitted);
    CutSpinBox box;
    box.setRange(1, 1080);
    box.setDecimals(0);
    box.setSingleStep(1);
    box.setValue(value);
    box.setFixedSize(80, 24);
    box.grab(); // paints, which places the image
    // Without a placed image no press could hit an arrow, so this check makes a painting failure
    // visible before the stepping checks.
    QVERIFY(!box.imageRect().isNull());
    QCOMPARE(box.imageRect().right(), 79.0);
    QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
    // The image ends at the right edge, so x = 77 lies on it and x = 20, used at the end, does
    // not. The press alone steps; no release is needed.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(77, row));
    QCOMPARE(box.value(), expected);
    QCOMPARE(changes.count(), emitted ? 1 : 0);
    if (emitted) {
        QCOMPARE(changes.first(), QVariantList({expected, true}));
        QCOMPARE(box.valueEdit()->text(), QString::number(expected, 'f', 0));
    }
    // Left of the image nothing steps.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 2));
    QCOMPARE(box.value(), expected);
}

// Steps of a tenth between 0.1 and 0.3: the arrows reach each bound
// exactly, then stop.
void TestValueButton::spinBoxTenthStepsReachTheBounds_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("row");             // 2 the upper half, 15 the lower
    QTest::addColumn<QStringList>("shown");   // the text after each of three presses
    QTest::newRow("up from 0.1") << 0.1 << 2 << QStringList{"0.2", "0.3", "0.3"};
    QTest::newRow("down from 0.3") << 0.3 << 15 << QStringList{"0.2", "0.1", "0.1"};
}

void TestValueButton::spinBoxTenthStepsReachTheBounds()
{
    QFETCH(double, start);
    QFETCH(int, row);
    QFETCH(QStringList, shown);
    CutSpinBox box;
    box.setRange(0.1, 0.3);
    box.setDecimals(1);
    box.setSingleStep(0.1);
    box.setValue(start);
    box.setFixedSize(80, 24);
    box.grab();
    QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
    QStringList texts;
    for (int i = 0; i < shown.size(); ++i) {
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(77, row));
        texts << box.valueEdit()->text();
    }
    QCOMPARE(texts, shown);
    // Three presses but two signals: the third meets the bound and is refused without a report.
    QCOMPARE(changes.count(), 2);
    const double bound = row == 2 ? 0.3 : 0.1;
    // QCOMPARE compares doubles with a small relative tolerance, so the sums need not match to the
    // last bit; the texts above check what the user sees.
    QCOMPARE(changes.last().at(0).toDouble(), bound);
    QCOMPARE(box.value(), bound);
}

FERROW_TEST_MAIN(TestValueButton)
#include "tst_valuebutton.moc"
