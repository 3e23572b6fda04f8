/*
 * Pins down the value limits, texts, button states and signals of four small widgets. Each test
 * builds its own widget, so no state passes between them and their order doesn't matter. Setting a
 * slider value from code is silent, while its step slots and dragging send the new value as a
 * whole number. Tests of visible buttons or real mouse input wait for the window to be shown
 * first, and grab() is used to run the painting code without comparing pixels.
 */
#include "cutlayerwarnwidget.h"
#include "makecutpressureslider.h"
#include "makepieprogressbar.h"
#include "pieprogressbar.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// The small legacy make-page widgets: the pressure slider, the pie progress
// gauge and panel, and the cut-layer warning.
class TestLegacyPanels : public QObject
{
    Q_OBJECT
private slots:
    void sliderShowsValuesLessTheOffset();
    void sliderHoldsValuesSilently_data();
    void sliderHoldsValuesSilently();
    void sliderStepsReportWholeValues();
    void sliderDragPastTheEndGivesTheMaximum();
    void sliderEmptyRangeIsRatioZero();
    void pieRangeAndValueAreHeld_data();
    void pieRangeAndValueAreHeld();
    void pieArcAndText_data();
    void pieArcAndText();
    void pieEmptyRangeIsNoProgress();
    void pieStopToggle();
    void pieCompletedShowsOnlyConfirm();
    void warningWrapsAndShowsButtons();
    void warningCloseCrossEmitsTwice();
};

// With the range 625 to 725 the texts count from 625: 650 shows as 25 and the ends as 0 and 100.
// Fractions are cut off and not rounded, so 652.7 shows as 27. The signal carries the full value
// instead: a step of 5 down from 700.5 gives 695.5, sent as 695.
void TestLegacyPanels::sliderShowsValuesLessTheOffset()
{
    MakeCutPressureSlider slider;
    slider.setFixedSize(820, 60);
    slider.setRange(625, 725);
    slider.setValue(650);
    QCOMPARE(slider.valueText(), QStringLiteral("25"));
    QCOMPARE(slider.minimumText(), QStringLiteral("0"));
    QCOMPARE(slider.maximumText(), QStringLiteral("100"));
    slider.setValue(652.7f);
    QCOMPARE(slider.valueText(), QStringLiteral("27"));
    QSignalSpy spy(&slider, &MakeCutPressureSlider::sig_updatePressure);
    slider.setValue(700.5f);
    slider.slot_subValue();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 695);
}

// These rows rely on the slider's default range, 0 to 99. Values outside it are moved to the
// nearer end, and a fraction inside it is kept.
void TestLegacyPanels::sliderHoldsValuesSilently_data()
{
    QTest::addColumn<float>("given");
    QTest::addColumn<float>("stored");
    QTest::newRow("above") << 900.0f << 99.0f;
    QTest::newRow("below") << -3.0f << 0.0f;
    QTest::newRow("inside") << 40.5f << 40.5f;
}

void TestLegacyPanels::sliderHoldsValuesSilently()
{
    QFETCH(float, given);
    QFETCH(float, stored);
    MakeCutPressureSlider slider;
    QSignalSpy spy(&slider, &MakeCutPressureSlider::sig_updatePressure);
    slider.setValue(given);
    QCOMPARE(slider.value(), stored);
    QCOMPARE(spy.size(), 0);
}

// A step is 5, held to the range: 97 goes up to 99 and not 102, and 3 goes down to 0 and not -2.
// The value sent is the one after limiting.
void TestLegacyPanels::sliderStepsReportWholeValues()
{
    MakeCutPressureSlider slider;
    slider.setFixedSize(820, 60);
    slider.setValue(97);
    QSignalSpy spy(&slider, &MakeCutPressureSlider::sig_updatePressure);
    slider.slot_mulValue();
    QCOMPARE(slider.value(), 99.0f);
    QCOMPARE(spy.takeFirst().at(0).toInt(), 99);
    // At the maximum the handle's centre stands 20 pixels short of the right edge; at ratio 0 it
    // is at 10.
    QCOMPARE(slider.handle().boundingRect().center().x(), 820.0 - 20);
    slider.setValue(3);
    slider.slot_subValue();
    QCOMPARE(slider.value(), 0.0f);
    QCOMPARE(spy.takeFirst().at(0).toInt(), 0);
    // a swapped range is lowered to its maximum
    slider.setRange(10, 5);
    QCOMPARE(slider.minimum(), 5.0f);
    QCOMPARE(slider.maximum(), 5.0f);
}

void TestLegacyPanels::sliderDragPastTheEndGivesTheMaximum()
{
    MakeCutPressureSlider slider;
    slider.setFixedSize(820, 60);
    slider.setRange(0, 200);
    slider.setValue(100);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const QPoint start = slider.handle().boundingRect().center().toPoint();
    const double before = slider.handle().boundingRect().center().x();
    QSignalSpy spy(&slider, &MakeCutPressureSlider::sig_updatePressure);
    QTest::mousePress(&slider, Qt::LeftButton, {}, start);
    // A move event names no button of its own; the held left button is given in the separate state
    // argument, which marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(start.x() + 2000, start.y()), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QCOMPARE(slider.value(), 200.0f);
    QCOMPARE(spy.last().at(0).toInt(), 200);
    // The value jumps to the maximum, but the handle stays where it was when the drag began.
    QCOMPARE(slider.handle().boundingRect().center().x(), before);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, start);
}

// With equal ends the ratio would be 0 / 0, so it is fixed at 0 and the handle rests at the left.
// Steps can't leave the single value 650, and painting has to cope with the empty range too.
void TestLegacyPanels::sliderEmptyRangeIsRatioZero()
{
    MakeCutPressureSlider slider;
    slider.setFixedSize(820, 60);
    slider.setRange(650, 650);
    slider.setValue(650);
    QCOMPARE(slider.ratio(), 0.0);
    QCOMPARE(slider.handle().boundingRect().center().x(), 10.0);
    slider.slot_mulValue();
    QCOMPARE(slider.value(), 650.0f);
    QVERIFY(!slider.grab().isNull());
}

void TestLegacyPanels::pieRangeAndValueAreHeld_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("above") << 150 << 100;
    QTest::newRow("below") << -5 << 0;
    QTest::newRow("inside") << 40 << 40;
}

void TestLegacyPanels::pieRangeAndValueAreHeld()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    PieProgressBar pie(nullptr, 0);
    // Swapped ends are put in order here, giving 0 to 100, whereas the pressure slider lowers its
    // minimum to the maximum.
    pie.setRange(100, 0);
    QCOMPARE(pie.minimum(), 0);
    QCOMPARE(pie.maximum(), 100);
    pie.setValue(value);
    QCOMPARE(pie.value(), stored);
}

// Angles are in sixteenths of a degree, as QPainter takes them, and a negative span runs
// clockwise. A quarter is 90 degrees, so -1440; for 33 percent, 360 x 0.33 x 16 = 1900.8 is cut to
// 1900.
void TestLegacyPanels::pieArcAndText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("span");
    QTest::newRow("quarter") << 25 << 0 << "25%" << -90 * 16;
    QTest::newRow("quarter, one decimal") << 25 << 1 << "25.0%" << -90 * 16;
    QTest::newRow("none") << 0 << 0 << "0%" << 0;
    QTest::newRow("third, two decimals") << 33 << 2 << "33.00%" << -int(360.0 * 0.33 * 16);
}

void TestLegacyPanels::pieArcAndText()
{
    QFETCH(int, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(int, span);
    PieProgressBar pie(nullptr, 0);
    pie.setValue(value);
    pie.setDecimals(decimals);
    // A negative number of decimals is ignored, so the count set just before still shapes the
    // text.
    pie.setDecimals(-1);
    QCOMPARE(pie.percentText(), text);
    QCOMPARE(pie.arcStart(), 90 * 16);
    QCOMPARE(pie.arcSpan(), span);
    for (int style : {0, 1, 2}) {
        pie.setPieStyle(style);
        pie.resize(200, 200);
        QVERIFY(!pie.grab().isNull());
    }
}

// The value 9 is held to 5, which is also the maximum, yet the gauge shows 0%: an empty range
// counts as no progress and is never divided by.
void TestLegacyPanels::pieEmptyRangeIsNoProgress()
{
    PieProgressBar pie(nullptr, 1);
    pie.setRange(5, 5);
    pie.setValue(9);
    QCOMPARE(pie.value(), 5);
    QCOMPARE(pie.fraction(), 0.0);
    QCOMPARE(pie.percentText(), QStringLiteral("0%"));
    pie.resize(160, 160);
    QVERIFY(!pie.grab().isNull());
}

// The flag in sig_stop tells whether work goes on: false when the button pauses, true when it
// resumes. Unload is offered only while paused, and the button's text names what the next click
// does. The last part pauses again, so restart() has a paused panel to bring back.
void TestLegacyPanels::pieStopToggle()
{
    MakePieProgressBar panel(nullptr, 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy stop(&panel, &MakePieProgressBar::sig_stop);
    QVERIFY(!panel.unloadButton()->isVisible());
    panel.stopButton()->click();
    QCOMPARE(stop.takeFirst().at(0).toBool(), false);
    QVERIFY(panel.unloadButton()->isVisible());
    QCOMPARE(panel.stopButton()->text(), MakePieProgressBar::tr("cut_Start"));
    panel.stopButton()->click();
    QCOMPARE(stop.takeFirst().at(0).toBool(), true);
    QVERIFY(!panel.unloadButton()->isVisible());
    QCOMPARE(panel.stopButton()->text(), MakePieProgressBar::tr("cut_Stop"));
    QSignalSpy unload(&panel, &MakePieProgressBar::sig_unload);
    panel.stopButton()->click();
    panel.unloadButton()->click();
    QCOMPARE(unload.size(), 1);
    panel.restart();
    QVERIFY(panel.isRunning());
    QVERIFY(!panel.unloadButton()->isVisible());
}

void TestLegacyPanels::pieCompletedShowsOnlyConfirm()
{
    MakePieProgressBar panel(nullptr, 2);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy ok(&panel, &MakePieProgressBar::sig_okClicked);
    panel.setCompleted(true);
    QVERIFY(panel.okButton()->isVisible());
    QVERIFY(!panel.stopButton()->isVisible());
    QVERIFY(!panel.unloadButton()->isVisible());
    QCOMPARE(panel.okButton()->objectName(), QStringLiteral("MAKE_OK_PB"));
    panel.okButton()->click();
    QCOMPARE(ok.size(), 1);
    // Leaving the completed state brings back both stop and unload.
    panel.setCompleted(false);
    QVERIFY(panel.stopButton()->isVisible());
    QVERIFY(panel.unloadButton()->isVisible());
    panel.setRange(0, 10);
    panel.setValue(4);
    QCOMPARE(panel.value(), 4);
    QCOMPARE(panel.maximum(), 10);
}

void TestLegacyPanels::warningWrapsAndShowsButtons()
{
    auto* warning = new CutLayerWarnWidget();
    warning->setTitle(QStringLiteral("Layers"));
    warning->setContent(QStringLiteral("A long warning text. ").repeated(30));
    warning->show();
    QVERIFY(QTest::qWaitForWindowExposed(warning));
    QCOMPARE(warning->contentLabel()->width(), 538);
    // The width is fixed, so a long text can only grow downwards; more than 40 pixels of height
    // shows that it wrapped.
    QVERIFY(warning->contentLabel()->height() > 40);
    QSignalSpy ok(warning, &CutLayerWarnWidget::sig_pbOkClicked);
    QSignalSpy cancel(warning, &CutLayerWarnWidget::sig_pbCancelClicked);
    warning->setOkVisible(false);
    QVERIFY(!warning->okButton()->isVisible());
    // Giving the button a text also shows it again, undoing setOkVisible(false). To keep it
    // hidden, hide it after setting the text.
    warning->setOkText(QStringLiteral("Fine"));
    QVERIFY(warning->okButton()->isVisible());
    warning->okButton()->click();
    warning->cancelButton()->click();
    QCOMPARE(ok.size(), 1);
    QCOMPARE(cancel.size(), 1);
    // the buttons leave the closing to the receiver
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->okButton()->objectName(), QStringLiteral("FIRST_BTN_SMALL"));
    QCOMPARE(warning->cancelButton()->objectName(), QStringLiteral("SECOND_BTN_SMALL"));
    warning->close();
}

void TestLegacyPanels::warningCloseCrossEmitsTwice()
{
    // Created on the heap because the widget deletes itself after closing; the QPointer turns null
    // when that happens.
    QPointer<CutLayerWarnWidget> warning = new CutLayerWarnWidget();
    warning->show();
    QVERIFY(QTest::qWaitForWindowExposed(warning.data()));
    QSignalSpy closed(warning.data(), &CutLayerWarnWidget::sig_close);
    warning->closeButton()->click();
    // One click on the cross sends sig_close twice, so whatever is connected to it must bear
    // running twice.
    QCOMPARE(closed.size(), 2);
    QTRY_VERIFY(!warning);
}

FERROW_TEST_MAIN(TestLegacyPanels)
#include "tst_legacypanels.moc"
