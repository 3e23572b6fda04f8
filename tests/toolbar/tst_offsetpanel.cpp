// The offset (contour) panel: distance in centimetres or inches, the clamp,
// Apply and its delayed close, Cancel and the restored setting, welding and
// corners, and the design view running the document's offset from it.
#include "offestoolwidget.h"

#include "common.h"
#include "editfixtures.h"
#include "editorview.h"
#include "klpushbutton.h"
#include "testmain.h"
#include "toolbaritem.h"

#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QtTest>

using namespace editfixtures;

namespace {

// A fresh panel: the last one (and its saved setting) goes.
offestoolWidget* freshPanel()
{
    // The panel is a singleton, so getInstance() has to build a new one after the delete. If none
    // existed, the first call creates one just to be deleted. Connections to the old panel go with
    // it, so whatever connects to the panel must be created after this call.
    delete offestoolWidget::getInstance();
    offestoolWidget* panel = offestoolWidget::getInstance();
    panel->move(100, 100);
    return panel;
}

void showPanel(offestoolWidget* panel)
{
    panel->show();
    // A failed check here marks the test as failed but returns only from this helper, not from the
    // test that called it.
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

// Types text into the distance field and presses Return.
void typeDistance(offestoolWidget* panel, const QString& text)
{
    QLineEdit* field = panel->distanceEdit();
    field->setFocus();
    // The selection makes the first accepted key replace the old text. The keys are sent one by
    // one so that they pass the field's validator, which setText() would bypass.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void pressWeld(offestoolWidget* panel)
{
    // The click may be reported after mouseClick() has returned, so the helper waits for it;
    // callers can then read the weld setting at once.
    QSignalSpy clicked(panel->weldButton(), &KLPushButton::clicked);
    QTest::mouseClick(panel->weldButton(), Qt::LeftButton);
    QTRY_COMPARE(clicked.count(), 1);
}

}

// Each test starts from a new panel, so no saved setting carries over. The expected numbers share
// one scale: the slider has 1000 steps to the unit and ends at -2500 and 2500, while the setting
// holds the distance in points, 28.35 to the centimetre and 72 to the inch. setMetric(true)
// selects inches.
class TestOffsetPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Common::Instance()->setMetric(false);
    }

    void cleanupTestCase()
    {
        delete offestoolWidget::getInstance();
    }

    void typedDistanceMovesTheSliderAndTheSetting_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("shown");
        // 1.25 cm is 1.25 * 28.35 = 35.4375 points, and 1.25 inches is 1.25 * 72 = 90. The slider
        // stands at 1250 for both, as it counts in the unit shown.
        QTest::newRow("cm") << false << "1.25" << 1250 << 35.4375 << "1.250";
        QTest::newRow("inch") << true << "1.25" << 1250 << 90.0 << "1.250";
        QTest::newRow("cm, inwards") << false << "-0.5" << -500 << -14.175 << "-0.500";
        QTest::newRow("cm, above the range") << false << "7" << 2500 << 70.875 << "2.500";
        QTest::newRow("inch, below the range") << true << "-3" << -2500 << -180.0 << "-2.500";
        // 0.0004 is 0.4 of a slider step and falls to zero, which is shown as a plain "0" and not
        // as "0.000". The 400 nines of the next row are beyond the largest double and must still
        // end at the upper limit.
        QTest::newRow("finer than a step") << false << "0.0004" << 0 << 0.0 << "0";
        QTest::newRow("many digits") << false << QString(400, QLatin1Char('9')) << 2500 << 70.875 << "2.500";
    }

    void typedDistanceMovesTheSliderAndTheSetting()
    {
        QFETCH(bool, inch);
        QFETCH(QString, typed);
        QFETCH(int, slider);
        QFETCH(double, distance);
        QFETCH(QString, shown);
        // The unit is chosen before the panel is built, so the panel starts out with the right
        // label and scale.
        Common::Instance()->setMetric(inch);
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        typeDistance(panel, typed);
        // One Return asks for exactly one preview, although the same entry also moves the slider
        // and rewrites the field.
        QCOMPARE(previews.count(), 1);
        QCOMPARE(panel->slider()->value(), slider);
        QVERIFY(qAbs(panel->getOffsetInfo().distance - distance) < 1e-4);
        QCOMPARE(panel->distanceEdit()->text(), shown);
        QVERIFY(panel->getOffsetInfo().bPreView);
        QCOMPARE(panel->unitLabel()->text(), inch ? QStringLiteral("cut_Inch") : QStringLiteral("cm"));
    }

    void fieldRefusesWhatIsNotANumber()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        typeDistance(panel, QStringLiteral("1.5"));
        // The spy starts after the valid 1.5, so it counts the second entry alone. Had that entry
        // been refused as a whole, the field would still hold the first number.
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        typeDistance(panel, QStringLiteral("x-1e5,nan"));
        // The validator kept "-15" of the keys; it is clamped like any number.
        QCOMPARE(panel->distanceEdit()->text(), QStringLiteral("-2.500"));
        QCOMPARE(previews.count(), 1);
    }

    void sliderDragPreviewsOnRelease()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        // Moving the slider updates the field and the setting at once, here to -1.2 * 28.35 =
        // -34.02, but the preview waits for the release. The signal emitted below takes the place
        // of letting go of the mouse.
        panel->slider()->setValue(-1200);
        QCOMPARE(previews.count(), 0);
        QCOMPARE(panel->distanceEdit()->text(), QStringLiteral("-1.200"));
        QVERIFY(qAbs(panel->getOffsetInfo().distance - (-1.2 * 28.35)) < 1e-4);
        emit panel->slider()->sliderReleased();
        QCOMPARE(previews.count(), 1);
    }

    void sliderStyleTurnsGreyAtZeroOnlyAfterAChange()
    {
        offestoolWidget* panel = freshPanel();
        QCOMPARE(panel->slider()->styleSheet(), panel->activeSliderStyle());
        // A slider set to the value it already has reports no change, so the test leaves zero
        // first and then comes back to it. An untouched panel keeps the active style.
        panel->slider()->setValue(300);
        QCOMPARE(panel->slider()->styleSheet(), panel->activeSliderStyle());
        panel->slider()->setValue(0);
        QCOMPARE(panel->slider()->styleSheet(), panel->inactiveSliderStyle());
        QVERIFY(panel->activeSliderStyle().contains(QLatin1String("#30CCD8")));
        QVERIFY(panel->inactiveSliderStyle().contains(QLatin1String("#A0A3A3")));
    }

    void applyClampsAppliesAndClosesShortlyAfter()
    {
        Common::Instance()->setMetric(true);
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        panel->distanceEdit()->setText(QStringLiteral("-3"));   // not finished: Apply reads the field
        QSignalSpy applied(panel, &offestoolWidget::sig_applyedClick);
        QSignalSpy closed(panel, &offestoolWidget::sig_closeOffestWidget);
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
        QCOMPARE(applied.count(), 1);
        const OFFSET_INFO info = panel->getOffsetInfo();
        // -3 inches is clamped to -2.5, and -2.5 * 72 gives -180 points. Apply also turns the
        // preview flag off, which tells an applied setting from a previewed one.
        QCOMPARE(info.distance, -180.0f);
        QVERIFY(!info.bPreView);
        QCOMPARE(panel->slider()->value(), -2500);
        // The panel closes a moment after Apply, so it must still be visible here, and the check
        // below waits for it to go.
        QVERIFY(panel->isVisible());   // not at once
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(closed.count(), 1);
        // Until the next showing the setting stays the applied one.
        QVERIFY(!panel->getOffsetInfo().bPreView);
        showPanel(panel);
        QVERIFY(panel->getOffsetInfo().bPreView);
    }

    void stepButtonsChangeTheDistance_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plus from zero") << "0" << "OFFEST_PLUS" << 2 << 200 << "0.200";
        QTest::newRow("minus from zero") << "0" << "OFFEST_MINUS" << 1 << -100 << "-0.100";
        // A press goes to the next tenth and does not add a tenth: 0.123 becomes 0.200, not 0.223.
        // At the ends further presses change nothing, so 2.45 reaches 2.500 with the first press
        // and stays there for the other two.
        QTest::newRow("plus from a typed value") << "0.123" << "OFFEST_PLUS" << 1 << 200 << "0.200";
        QTest::newRow("plus stops at the end") << "2.45" << "OFFEST_PLUS" << 3 << 2500 << "2.500";
        QTest::newRow("minus stops at the end") << "-2.45" << "OFFEST_MINUS" << 2 << -2500 << "-2.500";
    }

    void stepButtonsChangeTheDistance()
    {
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(int, presses);
        QFETCH(int, slider);
        QFETCH(QString, shown);
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        typeDistance(panel, start);
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        // The step buttons are found by their object names, which are therefore part of what the
        // panel has to keep.
        auto* step = panel->findChild<QPushButton*>(button);
        QVERIFY(step && step->isVisible());
        QVERIFY(!step->toolTip().isEmpty());
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(step, Qt::LeftButton);
        QCOMPARE(panel->slider()->value(), slider);
        QCOMPARE(panel->distanceEdit()->text(), shown);
        QVERIFY(qAbs(panel->getOffsetInfo().distance - slider / 1000.0 * 28.35) < 1e-3);
        // The rows press between one and three times, some of them against the end of the range,
        // so only a lower bound is checked.
        QVERIFY(previews.count() >= 1);   // the canvas previews the new distance
        QVERIFY(panel->getOffsetInfo().bPreView);
    }

    void applyAtZeroSaysWhyAndKeepsThePanel()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        typeDistance(panel, QStringLiteral("0"));
        QSignalSpy applied(panel, &offestoolWidget::sig_applyedClick);
        QSignalSpy closed(panel, &offestoolWidget::sig_closeOffestWidget);
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
        QCOMPARE(applied.count(), 0);
        // wait() returns false when no signal came in the given time, which is the wanted result.
        QVERIFY(!closed.wait(300));   // longer than the close after an Apply
        QVERIFY(panel->isVisible());
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        bool said = false;
        // The message is looked up in the panel's own translation context, so the comparison holds
        // whichever language is loaded. The label must also be visible, because a hidden one tells
        // the user nothing.
        for (QLabel* label : labels)
            said = said || (label->isVisible() && label->text() == QCoreApplication::translate("offestoolWidget", "cut_OffsetNeedsDistance"));
        QVERIFY(said);
    }

    void applyKeepsTheTypedValueExactly()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        panel->distanceEdit()->setText(QStringLiteral("1.23456"));
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
        // The setting comes from the typed text and not from the slider: 1.23456 * 28.35 is about
        // 34.9998, while the slider's 1234 would give 34.9839, far outside the tolerance. The
        // slider drops the fraction of 1234.56 and does not round up to 1235.
        QVERIFY(qAbs(panel->getOffsetInfo().distance - 1.23456 * 28.35) < 1e-4);
        QCOMPARE(panel->slider()->value(), 1234);
    }

    // Applies 0.8 with square corners, then changes both and cancels. The next showing must bring
    // back the applied pair in the setting as well as in the field, the slider and the corner
    // buttons.
    void cancelThenShowRestoresTheLastAppliedSetting()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        typeDistance(panel, QStringLiteral("0.8"));
        panel->cornerGroup()->button(1)->click();   // square corners
        QVERIFY(!panel->getOffsetInfo().bRounded);
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());

        showPanel(panel);
        typeDistance(panel, QStringLiteral("2"));
        panel->cornerGroup()->button(0)->click();
        QVERIFY(panel->getOffsetInfo().bRounded);
        QSignalSpy closed(panel, &offestoolWidget::sig_closeOffestWidget);
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        // Unlike Apply, Cancel hides the panel at once, so there is no waiting here.
        QVERIFY(!panel->isVisible());
        QCOMPARE(closed.count(), 1);

        // The spy has to exist before the panel is shown, as the preview of the restored setting
        // is sent during the showing.
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        showPanel(panel);
        QCOMPARE(previews.count(), 1);   // the restored setting is previewed at once
        const OFFSET_INFO info = panel->getOffsetInfo();
        QVERIFY(qAbs(info.distance - 0.8 * 28.35) < 1e-4);
        QVERIFY(!info.bRounded);
        QVERIFY(info.bPreView);
        QVERIFY(panel->cornerGroup()->button(1)->isChecked());
        QCOMPARE(panel->distanceEdit()->text(), QStringLiteral("0.800"));
        QCOMPARE(panel->slider()->value(), 800);
    }

    void cornersAskForAPreview_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("rounded");
        QTest::newRow("square") << 1 << false;
        QTest::newRow("rounded") << 0 << true;
    }

    void cornersAskForAPreview()
    {
        QFETCH(int, id);
        QFETCH(bool, rounded);
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        // The other corner is chosen first, because a click on a radio button that is already
        // checked changes nothing. The spy is created afterwards, so this preparation is not
        // counted.
        panel->cornerGroup()->button(id == 0 ? 1 : 0)->click();
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        QTest::mouseClick(panel->cornerGroup()->button(id), Qt::LeftButton);
        QCOMPARE(panel->getOffsetInfo().bRounded, rounded);
        QCOMPARE(previews.count(), 1);
    }

    // Switching the weld on sends a preview only. Switching it off sends the close signal first
    // and then a preview; the other way round, a listener that clears its previews on that signal
    // would lose the new one.
    void weldSignalsInOrder()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        QStringList order;
        connect(panel, &offestoolWidget::sig_sliderReleased, this, [&order] { order << "preview"; });
        connect(panel, &offestoolWidget::sig_closeOffestWidget, this, [&order] { order << "clear"; });
        pressWeld(panel);
        QVERIFY(panel->getOffsetInfo().bWeld);
        QCOMPARE(order, QStringList{"preview"});
        QCOMPARE(panel->weldButton()->iconPath(), QStringLiteral(":/images/ToolBar_icon/weld_checked.png"));
        order.clear();
        pressWeld(panel);
        QVERIFY(!panel->getOffsetInfo().bWeld);
        QCOMPARE(order, (QStringList{"clear", "preview"}));
        QCOMPARE(panel->weldButton()->iconPath(), QStringLiteral(":/images/ToolBar_icon/weld_unchecked.png"));
        // The lambdas refer to the local list, but the panel and this object live on after the
        // test. Without the disconnect, a later signal would write to a list that is gone.
        disconnect(panel, nullptr, this, nullptr);
    }

    void weldAfterACancelledChangeStartsFromTheSavedChoice()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        pressWeld(panel);   // on, then cancelled
        QVERIFY(panel->getOffsetInfo().bWeld);
        // Closing the panel counts as a cancel: the weld was never applied, so the saved choice is
        // still off.
        panel->close();

        showPanel(panel);
        QVERIFY(!panel->getOffsetInfo().bWeld);
        QCOMPARE(panel->weldButton()->iconPath(), QStringLiteral(":/images/ToolBar_icon/weld_unchecked.png"));
        // The press must start from the restored setting. If the button kept a toggle state of its
        // own, this press would switch the weld off.
        pressWeld(panel);   // the first press switches it on again
        QVERIFY(panel->getOffsetInfo().bWeld);
    }

    void weldButtonFollowsTheOption()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        panel->setOptions({{QStringLiteral("bShowWeld"), false}});
        QVERIFY(!panel->weldButton()->isVisible());
        // Options without the bShowWeld key leave the button as it was, so it stays hidden until a
        // later map says true.
        panel->setOptions({{QStringLiteral("offest"), true}});
        QVERIFY(!panel->weldButton()->isVisible());
        panel->setOptions({{QStringLiteral("bShowWeld"), true}});
        QVERIFY(panel->weldButton()->isVisible());
    }

    // The weld box sits at the left, its word right beside it and whole.
    void weldBoxSitsBesideItsWord()
    {
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        KLPushButton* weld = panel->weldButton();
        QLabel* box = weld->iconLabel();
        QLabel* word = weld->textLabel();
        QVERIFY(box && word);
        QCOMPARE(weld->x(), panel->cancelButton()->x());
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. With a box 16
        // wide at x = 0, right() is 15, and a word at x = 24 leaves 24 - 15 - 1 = 8 pixels between
        // them.
        QCOMPARE(word->x() - box->geometry().right() - 1, 8);
        QVERIFY(word->fontMetrics().horizontalAdvance(word->text()) <= word->width());
        QVERIFY(weld->geometry().right() <= panel->applyButton()->geometry().right());
    }

    void focusElsewhereClosesThePanel()
    {
        QWidget other;
        auto* field = new QLineEdit(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        offestoolWidget* panel = freshPanel();
        showPanel(panel);
        panel->activateWindow();
        panel->distanceEdit()->setFocus();
        // The panel can only lose a focus it has, and activating a window takes some turns of the
        // event loop. So the test waits for the focus and checks that the panel is still open
        // before moving on to the other window.
        QTRY_VERIFY(panel->distanceEdit()->hasFocus());
        QVERIFY(panel->isVisible());
        QSignalSpy closed(panel, &offestoolWidget::sig_closeOffestWidget);
        other.activateWindow();
        field->setFocus();
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void styleSheetDrawsTheCardAndItsButtons()
    {
        QFile sheet(QStringLiteral(":/ui_style/cut.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        QWidget host;
        host.setObjectName(QStringLiteral("offsetHost"));
        // The selector names the host alone, so the red does not spread to the panel and its
        // buttons.
        host.setStyleSheet(QStringLiteral("QWidget#offsetHost{background:#FF0000;}"));
        host.resize(500, 420);
        offestoolWidget* panel = freshPanel();
        panel->setParent(&host);   // as the toolbar does with the main window
        // setParent() puts the widget at the origin of its new parent, so the move has to come
        // after it.
        panel->move(40, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage card = panel->grab().toImage();
        // The white card inside its border, the canvas colour outside its round corner.
        QCOMPARE(card.pixelColor(8, card.height() / 2), QColor(Qt::white));
        const QImage shown = host.grab().toImage();
        // Pixel (41, 41) of the host is (1, 1) of the panel, which stands at (40, 40). The rounded
        // corner must leave it uncovered, so the host's red shows there.
        QCOMPARE(shown.pixelColor(41, 41), QColor(Qt::red));
        const QImage apply = panel->applyButton()->grab().toImage();
        QCOMPARE(apply.pixelColor(20, apply.height() / 2), QColor(QStringLiteral("#191A1A")));
        // The corner choices show only their own check pictures.
        QRadioButton* rounded = qobject_cast<QRadioButton*>(panel->cornerGroup()->button(0));
        QStyleOptionButton option;
        option.initFrom(rounded);
        QCOMPARE(rounded->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, rounded).width(), 0);
        // The panel is taken out again before the host on the stack is destroyed, since a parent
        // widget deletes its children. The style sheet belongs to the whole application and is
        // cleared for the tests that follow.
        panel->setParent(nullptr);
        qApp->setStyleSheet(QString());
    }

    void offsetItemConfiguresAndOpensThePanel()
    {
        offestoolWidget* panel = freshPanel();
        ToolBarItem item(nullptr, ToolBarItem::KindOffset, QString());
        item.move(300, 200);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        // The item gets its options while the panel is still hidden. They must reach the panel by
        // the time the click opens it, as the hidden weld button below shows.
        item.updateOptionState({{QStringLiteral("offest"), true}, {QStringLiteral("bShowWeld"), false}});
        QVERIFY(item.offsetButton()->isEnabled());
        QSignalSpy previews(panel, &offestoolWidget::sig_sliderReleased);
        QTest::mouseClick(item.offsetButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(previews.count(), 1);
        QVERIFY(!panel->weldButton()->isVisible());
        // Below the button, a third of the panel to its left (no main window here).
        const QPoint corner = item.offsetButton()->mapToGlobal(QPoint(0, item.offsetButton()->height()));
        // A panel 300 pixels wide, for instance, starts 100 pixels to the left of the button and
        // right below it.
        QCOMPARE(panel->pos(), corner - QPoint(panel->width() / 3, 0));
        panel->close();
    }

    void designViewRunsTheDocumentsOffsetFromThePanel()
    {
        qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
        qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
        qRegisterMetaType<std::wstring>("std::wstring");
        offestoolWidget* panel = freshPanel();   // before the view, which connects to it
        EditorView view;
        CSVGDocument* doc = view.document();
        doc->NewCanvas();
        CSVGElementShape* square = addSquare(*doc, doc->GetSvgRoot(), L"sq", 100, 100, 100);
        selectOnly(*doc, {square});
        // The counts of children and undo steps are compared as differences, so the test does not
        // depend on what a new canvas contains.
        const int children = childIds(doc->GetSvgRoot()).size();

        // Showing previews the saved setting; a typed distance previews it.
        showPanel(panel);
        typeDistance(panel, QStringLiteral("0.5"));
        QTRY_COMPARE(doc->GetOffsetPreviews().size(), 1);
        CSVGElement* preview = doc->GetOffsetPreviews().value(QStringLiteral("sq"));
        // The outline grows on both sides: 0.5 cm is 14.175 points, so the square of 100 becomes
        // 100 + 2 * 14.175 = 128.35 wide. The path may be ready later than the entry in the map,
        // hence the second wait.
        QTRY_VERIFY(qAbs(shapeOf(preview)->GetPainterPath().boundingRect().width() - (100 + 2 * 0.5 * 28.35)) < 0.5);

        // Apply puts the outline into the design as one step.
        const int steps = undoSteps(*doc);
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
        // The outline must be in the document as soon as the click returns, while the panel is
        // still about to close. It adds one child and one undo step.
        QCOMPARE(childIds(doc->GetSvgRoot()).size(), children + 1);
        QCOMPARE(undoSteps(*doc), steps + 1);
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(doc->GetOffsetPreviews().isEmpty());

        // Closing without Apply drops the preview.
        showPanel(panel);
        QTRY_VERIFY(!doc->GetOffsetPreviews().isEmpty());
        panel->close();
        QVERIFY(doc->GetOffsetPreviews().isEmpty());
        // The second showing previewed the saved setting but added nothing, so the count still
        // includes just the outline from Apply.
        QCOMPARE(childIds(doc->GetSvgRoot()).size(), children + 1);
    }
};

FERROW_TEST_MAIN(TestOffsetPanel)
#include "tst_offsetpanel.moc"
