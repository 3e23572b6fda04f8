/*
 * Exercises the cut-out tool strip by clicking its buttons, dragging its slider and typing in its
 * width box, then checking signals and visible panels. Choosing a tool emits sig_optType and swaps
 * between three panels: a hint, the width controls and the crop buttons. Slider and box share one
 * width, reported through sig_valueChange. Buttons are looked up by using a Manual_Type value as
 * list index, so the order of the list has to match the enum.
 */
#include "clipitem.h"
#include "testmain.h"
#include "uploadedithelpers.h"
#include "uploadslider.h"
#include "uploadstylebutton.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

// Qt Test pairs a slot with its namesake ending in _data and runs it once per row, so the two
// names must stay in step.
class TestClipItem : public QObject
{
    Q_OBJECT
private slots:
    void autoCutOutSignalsInOrder_data();
    void autoCutOutSignalsInOrder();
    void toolPanelsFollowTheClickedTool_data();
    void toolPanelsFollowTheClickedTool();
    void toolsFormOneExclusiveGroup();
    void sliderAndBoxStayInStep();
    void widthBoxFollowsItsValidator_data();
    void widthBoxFollowsItsValidator();
    void resetToolsKeepsRestoreStateAndEmitsWidth();
    void disabledRestoreToolCannotBeChosen();
    void cropButtonsRelayTheirClicks();
};

namespace {

struct Panels {
    bool hint, width, crop;
};

// isVisibleTo tells whether a widget would show if the strip did, so the panel tests need no
// window. A group counts as shown when its members are visible together.
Panels panels(const ClipItem& strip)
{
    return {strip.hintLabel()->isVisibleTo(&strip),
            strip.widthSlider()->isVisibleTo(&strip) && strip.widthEdit()->isVisibleTo(&strip)
                && strip.sizeLabel()->isVisibleTo(&strip),
            strip.acceptCropButton()->isVisibleTo(&strip) && strip.rejectCropButton()->isVisibleTo(&strip)};
}

}

void TestClipItem::autoCutOutSignalsInOrder_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("label");
    QTest::newRow("cut out") << false << ClipItem::tr("cut_Auto");
    QTest::newRow("restore state") << true << ClipItem::tr("cut_Restore");
}

void TestClipItem::autoCutOutSignalsInOrder()
{
    QFETCH(bool, restore);
    QFETCH(QString, label);
    ClipItem strip;
    strip.setAutoRestoreState(restore);
    QCOMPARE(strip.autoRestoreState(), restore);
    // Labels are compared through ClipItem::tr, so the test holds whichever translation is loaded.
    QCOMPARE(strip.buttons().at(Manual_Auto)->textLabel()->text(), label);

    // Both signals write into one list because two separate spies could not show which came first.
    QStringList order;
    connect(&strip, &ClipItem::sig_optType, this, [&](Manual_Type type) { order << QStringLiteral("type %1").arg(int(type)); });
    connect(&strip, &ClipItem::sig_autoCutOut, this, [&](bool state) { order << QStringLiteral("auto %1").arg(state); });
    strip.buttons().at(Manual_Auto)->click();
    // Manual_Auto has the value 0, and the flag sent is the opposite of the current state:
    // starting from false, the list reads "type 0", "auto 1".
    QCOMPARE(order, (QStringList{QStringLiteral("type 0"), QStringLiteral("auto %1").arg(!restore)}));
    QCOMPARE(strip.hintLabel()->text(), ClipItem::tr("cut_quickbackground"));

    strip.resetAutoRestoreState();
    QVERIFY(!strip.autoRestoreState());
    QCOMPARE(strip.buttons().at(Manual_Auto)->textLabel()->text(), ClipItem::tr("cut_Auto"));
}

void TestClipItem::toolPanelsFollowTheClickedTool_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<bool>("width");
    QTest::addColumn<bool>("crop");
    QTest::addColumn<QString>("hintText");
    QTest::newRow("pick") << int(Manual_Pick) << true << false << false << ClipItem::tr("cut_area_remove");
    QTest::newRow("erase") << int(Manual_Erase) << true << true << false << ClipItem::tr("cut_area_delete");
    QTest::newRow("restore") << int(Manual_Restore) << true << true << false << ClipItem::tr("cut_area_restore");
    QTest::newRow("free crop") << int(Manual_FreeCrop) << false << false << true << QString();
    QTest::newRow("4:3") << int(Manual_Crop4x3) << false << false << true << QString();
}

void TestClipItem::toolPanelsFollowTheClickedTool()
{
    QFETCH(int, type);
    QFETCH(bool, hint);
    QFETCH(bool, width);
    QFETCH(bool, crop);
    QFETCH(QString, hintText);
    ClipItem strip;
    // click() does nothing on a disabled button, and one of the rows clicks the restore tool.
    strip.setRestoreEnabled(true);
    const Panels start = panels(strip);
    QVERIFY(!start.hint && !start.width && !start.crop);
    // Another group first, so every panel has to change.
    strip.buttons().at(type <= Manual_Restore ? Manual_Crop1x1 : Manual_Erase)->click();
    // Created after the preparatory click, so the count of 1 belongs to the tool under test.
    QSignalSpy chosen(&strip, &ClipItem::sig_optType);
    strip.buttons().at(type)->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<Manual_Type>(), Manual_Type(type));
    const Panels now = panels(strip);
    QCOMPARE(now.hint, hint);
    QCOMPARE(now.width, width);
    QCOMPARE(now.crop, crop);
    if (hint)
        QCOMPARE(strip.hintLabel()->text(), hintText);

    // Clearing has to leave no button checked, although the tools otherwise behave as an exclusive
    // group.
    strip.clearToolSelection();
    const Panels cleared = panels(strip);
    QVERIFY(!cleared.hint && !cleared.width && !cleared.crop);
    for (UploadStyleButton* button : strip.buttons())
        QVERIFY(!button->isChecked());
}

void TestClipItem::toolsFormOneExclusiveGroup()
{
    ClipItem strip;
    QCOMPARE(strip.buttons().size(), 10);
    // Guards the match between list position and type number that the lookups by Manual_Type rely
    // on.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(strip.buttons().at(i)->styleType(), i);
    strip.buttons().at(Manual_Crop2x3)->click();
    strip.buttons().at(Manual_Pick)->click();
    // Clicking the chosen tool again must leave it checked, not toggle it off.
    strip.buttons().at(Manual_Pick)->click();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(strip.buttons().at(i)->isChecked(), i == Manual_Pick);
}

void TestClipItem::sliderAndBoxStayInStep()
{
    ClipItem strip;
    strip.resize(320, 600);
    strip.show();
    // The window has to be exposed and laid out before the handle position is read, or the drag
    // would start from coordinates that no longer fit.
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    strip.buttons().at(Manual_Erase)->click();
    UploadSlider* slider = strip.widthSlider();
    QSignalSpy width(&strip, &ClipItem::sig_valueChange);
    // Drag the handle until its value has a fraction: the box truncates, the
    // signal keeps the fraction.
    const QPointF start = slider->handleCenter();
    UploadEdit::press(slider, start);
    UploadEdit::move(slider, start + QPointF(-7.3, 0));
    UploadEdit::release(slider, start + QPointF(-7.3, 0));
    // Press, move and release together report the width once.
    QCOMPARE(width.count(), 1);
    const float value = width.at(0).at(0).toFloat();
    QVERIFY2(value != std::floor(value), qPrintable(QString::number(value)));
    // int() drops the fraction, so a value of 46.4 would read "46" in the box.
    QCOMPARE(strip.widthEdit()->text(), QString::number(int(value)));
}

void TestClipItem::widthBoxFollowsItsValidator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("value");
    QTest::newRow("top") << QStringLiteral("100") << true << 100.0f;
    QTest::newRow("bottom") << QStringLiteral("1") << true << 1.0f;
    QTest::newRow("inside") << QStringLiteral("37") << true << 37.0f;
    // The accepted range is 1 to 100 inclusive. In rejected rows the value column is a filler that
    // is not compared.
    QTest::newRow("empty") << QString() << false << 0.0f;
    QTest::newRow("zero") << QStringLiteral("0") << false << 0.0f;
    QTest::newRow("above") << QStringLiteral("101") << false << 0.0f;
    QTest::newRow("letters") << QStringLiteral("ab") << false << 0.0f;
}

void TestClipItem::widthBoxFollowsItsValidator()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(float, value);
    ClipItem strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    strip.buttons().at(Manual_Erase)->click();
    QLineEdit* box = strip.widthEdit();
    box->setFocus();
    // The old text is removed first, otherwise "37" would be typed after the existing number. For
    // the empty row nothing is typed, so Return meets an empty box.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    // Attached after typing, so what is counted is the effect of Return.
    QSignalSpy width(&strip, &ClipItem::sig_valueChange);
    QTest::keyClick(box, Qt::Key_Return);
    if (accepted) {
        QCOMPARE(width.count(), 1);
        QCOMPARE(width.at(0).at(0).toFloat(), value);
        QCOMPARE(strip.widthSlider()->exactValue(), value);
        QCOMPARE(box->text(), QString::number(value, 'g', 6));
    } else {
        QCOMPARE(width.count(), 0);
        // A rejected entry leaves the slider at its starting width of 50.
        QCOMPARE(strip.widthSlider()->exactValue(), 50.0f);
    }
}

void TestClipItem::resetToolsKeepsRestoreStateAndEmitsWidth()
{
    ClipItem strip;
    strip.setRestoreEnabled(true);
    strip.setAutoRestoreState(true);
    strip.buttons().at(Manual_Restore)->click();
    QSignalSpy width(&strip, &ClipItem::sig_valueChange);
    // Resetting the tools disables and unchecks the restore tool, hides the width controls and
    // reports the width of 50 once, even if it had not changed. The automatic restore state
    // survives; resetAutoRestoreState is what clears that.
    strip.resetTools();
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.at(0).at(0).toFloat(), 50.0f);
    QVERIFY(strip.autoRestoreState());
    QVERIFY(!strip.buttons().at(Manual_Restore)->isEnabled());
    QVERIFY(!strip.buttons().at(Manual_Restore)->isChecked());
    QCOMPARE(strip.widthEdit()->text(), QStringLiteral("50"));
    QVERIFY(!panels(strip).width);
}

void TestClipItem::disabledRestoreToolCannotBeChosen()
{
    ClipItem strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy chosen(&strip, &ClipItem::sig_optType);
    UploadStyleButton* restore = strip.buttons().at(Manual_Restore);
    strip.setRestoreEnabled(false);
    // A mouse event is sent instead of click() so that the disabled widget itself has to refuse
    // it. The same click succeeds after enabling, which shows that the zero was not a missed
    // target.
    QTest::mouseClick(restore, Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);
    strip.setRestoreEnabled(true);
    QTest::mouseClick(restore, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<Manual_Type>(), Manual_Restore);
}

void TestClipItem::cropButtonsRelayTheirClicks()
{
    ClipItem strip;
    QSignalSpy accepted(&strip, &ClipItem::sig_acceptCrop);
    QSignalSpy rejected(&strip, &ClipItem::sig_rejectCrop);
    // click() also works on a hidden button, so no crop tool has to be chosen first.
    strip.acceptCropButton()->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(rejected.count(), 0);
    strip.rejectCropButton()->click();
    QCOMPARE(rejected.count(), 1);
}

FERROW_TEST_MAIN(TestClipItem)
#include "tst_clipitem.moc"
