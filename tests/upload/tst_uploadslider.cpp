/*
 * Checks the slider's mapping between value and handle position, its clamping and its signals,
 * then the icon scaling of the style button. Most slider tests set the range before the value,
 * since the value is clamped to the range, and show the widget at a fixed width of 280 so that
 * handle positions can be worked out by hand. Mouse input is sent through the UploadEdit helpers
 * at points relative to the handle's centre.
 */
#include "testmain.h"
#include "uploadedithelpers.h"
#include "uploadslider.h"
#include "uploadstylebutton.h"
#include <QLabel>
#include <QSignalSpy>

class TestUploadSlider : public QObject
{
    Q_OBJECT
private slots:
    void placesHandleAlongTheGroove_data();
    void placesHandleAlongTheGroove();
    void clampsSetValueSilently_data();
    void clampsSetValueSilently();
    void dragBeyondEndKeepsHandleInside();
    void releaseSignalsOnlyAfterAChange_data();
    void releaseSignalsOnlyAfterAChange();
    void invertedRangeBecomesEmpty();
    void readsIntegerEnds();
    void styleButtonScalesIconIntoItsLabel();
};

namespace {

// Positions depend on the width, so the size is set before showing, and the wait lets the window
// be exposed before a test reads the handle or sends mouse events.
void showAt(UploadSlider& slider, int width)
{
    slider.resize(width, 25);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
}

}

void TestUploadSlider::placesHandleAlongTheGroove_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("value");
    QTest::addColumn<qreal>("x");
    // The value 50 lies 49/99 along the range 1 to 100, so with a groove starting at 26 and 213
    // long the handle is at about 131.42. Literals carry the exact column type (50.0f, 26.0),
    // because Qt Test rejects a row whose types differ.
    QTest::newRow("middle, brush look") << 0 << 50.0f << 26 + 49.0 / 99.0 * 213;
    QTest::newRow("low end") << 0 << 1.0f << 26.0;
    QTest::newRow("high end") << 0 << 100.0f << 26.0 + 213;
    // The other style has a longer groove, 242 from 14, which puts the same value at about 133.78.
    QTest::newRow("plain look") << 1 << 50.0f << 14 + 49.0 / 99.0 * 242;
}

void TestUploadSlider::placesHandleAlongTheGroove()
{
    QFETCH(int, style);
    QFETCH(float, value);
    QFETCH(qreal, x);
    UploadSlider slider(nullptr, style);
    slider.setRange(1, 100);
    slider.setValue(value);
    showAt(slider, 280);
    QCOMPARE(slider.height(), 25);
    QVERIFY2(qAbs(slider.handleCenter().x() - x) < 0.01, qPrintable(QString::number(slider.handleCenter().x())));
    // QRect::center() works in integers: for a height of 25 it gives 12, so the handle is expected
    // at 14.
    QCOMPARE(slider.handleCenter().y(), slider.rect().center().y() + 2.0);
}

void TestUploadSlider::clampsSetValueSilently_data()
{
    QTest::addColumn<float>("given");
    QTest::addColumn<float>("stored");
    QTest::newRow("above") << 150.0f << 100.0f;
    QTest::newRow("below") << -5.0f << 1.0f;
    QTest::newRow("inside") << 37.5f << 37.5f;
}

void TestUploadSlider::clampsSetValueSilently()
{
    QFETCH(float, given);
    QFETCH(float, stored);
    UploadSlider slider;
    slider.setRange(1, 100);
    // The spies are attached after setRange(), so they count only what setValue() emits.
    QSignalSpy changed(&slider, &UploadSlider::sig_valueChanged);
    QSignalSpy released(&slider, &UploadSlider::sig_mouseRelease);
    slider.setValue(given);
    QCOMPARE(slider.exactValue(), stored);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(released.count(), 0);
}

void TestUploadSlider::dragBeyondEndKeepsHandleInside()
{
    UploadSlider slider;
    slider.setRange(1, 100);
    slider.setValue(50);
    showAt(slider, 280);
    QSignalSpy changed(&slider, &UploadSlider::sig_valueChanged);

    // A copy is kept because the handle moves during the drag, while later points are measured
    // from where it began, about 131.42.
    const QPointF start = slider.handleCenter();
    UploadEdit::press(&slider, start);
    UploadEdit::move(&slider, start + QPointF(60, 0));
    const qreal inside = slider.handleCenter().x();
    QVERIFY(qAbs(inside - (start.x() + 60)) < 0.01);
    // Beyond the groove's end (280 - 41): the maximum on every move, the
    // handle stays where it last was.
    UploadEdit::move(&slider, start + QPointF(200, 0));
    UploadEdit::move(&slider, start + QPointF(260, 0));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(1).at(0).toFloat(), 100.0f);
    QCOMPARE(changed.at(2).at(0).toFloat(), 100.0f);
    QCOMPARE(slider.handleCenter().x(), inside);
    // Moving back moves the handle from where it stopped.
    UploadEdit::move(&slider, start + QPointF(250, 0));
    // The handle follows the step between mouse positions, not the pointer itself: from 260 back
    // to 250 is -10, so it goes from about 191.42 to 181.42 although the pointer is still beyond
    // the groove.
    QVERIFY(qAbs(slider.handleCenter().x() - (inside - 10)) < 0.01);
    QVERIFY(changed.last().at(0).toFloat() < 100.0f);
    UploadEdit::release(&slider, start + QPointF(250, 0));
}

void TestUploadSlider::releaseSignalsOnlyAfterAChange_data()
{
    QTest::addColumn<qreal>("dx");
    QTest::addColumn<int>("releases");
    // A move event is sent in this row too, with zero distance, so the event alone must not count
    // as a change.
    QTest::newRow("no movement") << 0.0 << 0;
    QTest::newRow("moved") << 30.0 << 1;
}

void TestUploadSlider::releaseSignalsOnlyAfterAChange()
{
    QFETCH(qreal, dx);
    QFETCH(int, releases);
    UploadSlider slider;
    slider.setRange(1, 100);
    slider.setValue(50);
    showAt(slider, 280);
    QSignalSpy released(&slider, &UploadSlider::sig_mouseRelease);
    const QPointF start = slider.handleCenter();
    UploadEdit::press(&slider, start);
    UploadEdit::move(&slider, start + QPointF(dx, 0));
    UploadEdit::release(&slider, start + QPointF(dx, 0));
    QCOMPARE(released.count(), releases);
    // A second press and release without movement adds nothing.
    UploadEdit::press(&slider, slider.handleCenter());
    UploadEdit::release(&slider, slider.handleCenter());
    QCOMPARE(released.count(), releases);
}

void TestUploadSlider::invertedRangeBecomesEmpty()
{
    UploadSlider slider;
    slider.setRange(80, 20);
    // The given maximum wins, so both ends become 20 and the value 50 is clamped to 20. With no
    // span to divide by, the handle must still land on the low end, 26.
    QCOMPARE(slider.minimum(), 20);
    QCOMPARE(slider.maximum(), 20);
    slider.setValue(50);
    showAt(slider, 280);
    QCOMPARE(slider.exactValue(), 20.0f);
    QCOMPARE(slider.handleCenter().x(), 26.0);
}

void TestUploadSlider::readsIntegerEnds()
{
    UploadSlider slider;
    slider.setRange(1.9f, 99.9f);
    // Fractions are cut off, not rounded: 99.9 reads as 99 and 37.6 as 37, where rounding would
    // give 100 and 38.
    QCOMPARE(slider.maximum(), 99);
    QCOMPARE(slider.minimum(), 1);
    slider.setValue(37.6f);
    QCOMPARE(slider.value(), 37);
}

void TestUploadSlider::styleButtonScalesIconIntoItsLabel()
{
    UploadStyleButton button(nullptr, 7);
    QPixmap pixmap(48, 32);
    pixmap.fill(Qt::red);
    button.setIcon(pixmap);
    // The 48 x 32 pixmap is halved to fit the 24 x 24 label with its proportions kept, giving 24 x
    // 16; centring leaves 4 pixels above and below.
    QCOMPARE(button.imageLabel()->pixmap(Qt::ReturnByValue).size(), QSize(24, 16));
    QCOMPARE(button.imageLabel()->size(), QSize(24, 24));
    QCOMPARE(button.imageLabel()->alignment(), Qt::AlignCenter);
    QCOMPARE(button.styleType(), 7);
    QVERIFY(button.isCheckable());
    QCOMPARE(button.size(), QSize(88, 90));
    button.setLabelText(QStringLiteral("Tile"));
    QCOMPARE(button.textLabel()->text(), QStringLiteral("Tile"));
    // The caption belongs to the child label; the button's own text stays empty, so it is not
    // drawn a second time.
    QVERIFY(button.text().isEmpty());
}

FERROW_TEST_MAIN(TestUploadSlider)
#include "tst_uploadslider.moc"
