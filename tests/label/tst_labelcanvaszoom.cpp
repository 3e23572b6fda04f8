/*
 * Places a CanvasPaper in a bare Flickable and checks its zoom and the Flickable's contentX and
 * contentY after direct calls and after wheel and pinch events sent to the window. The paper
 * changes its zoom and scrolls the Flickable around it, while the QML only binds scale to zoom.
 * The numbers follow from init(): with the paper at 5000 and the scroll at 4800, view point (300,
 * 300) is content point (5100, 5100) and, at zoom 1, paper point (100, 100).
 */
#include "canvaspaper.h"
#include "testmain.h"
#include <QNativeGestureEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

// Zooming the label paper about a point, and the wheel and pinch that zoom
// it or scroll the view's Flickable.
class TestLabelCanvasZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void limitsAndPercentWrites();
    void anchorStaysUnderThePointer();
    void ctrlWheelNotches();
    void pinchValuesOfMinusOneAreIgnored();
    void pinchZoomsAboutItsPoint();
    void percentRounds();
    void shiftWheelScrollsSideways();
    void plainWheelScrolls();

private:
    void wheel(const QPoint& at, const QPoint& angle, const QPoint& pixel, Qt::KeyboardModifiers mods);
    QQmlEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_flick = nullptr;
    CanvasPaper* m_paper = nullptr;
};

void TestLabelCanvasZoom::initTestCase()
{
    // Read when Qt Quick sets up its first window, so it has to be set before init() runs. The
    // basic loop renders on the GUI thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    qmlRegisterType<CanvasPaper>("Canvas", 1, 0, "CanvasPaper");
}

// The view's Flickable, built minimally: the paper at (5000, 5000) of a
// large content, scaled by its zoom about its top-left corner.
void TestLabelCanvasZoom::init()
{
    m_engine = new QQmlEngine;
    m_window = new QQuickWindow;
    m_window->resize(800, 600);
    QQmlComponent component(m_engine);
    component.setData("import QtQuick 2.15\nimport Canvas 1.0\n"
                      "Flickable { width: 800; height: 600; contentWidth: 20000; contentHeight: 20000\n"
                      "  CanvasPaper { objectName: 'paper'; x: 5000; y: 5000; transformOrigin: Item.TopLeft;"
                      " scale: zoom } }",
                      QUrl());
    m_flick = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(m_flick, qPrintable(component.errorString()));
    // An item made by a QQmlComponent belongs to no scene until it gets a visual parent. This does
    // not hand over ownership, so cleanup() deletes it itself.
    m_flick->setParentItem(m_window->contentItem());
    m_paper = m_flick->findChild<CanvasPaper*>("paper");
    QVERIFY(m_paper);
    m_window->show();
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_flick->setProperty("contentX", 4800);
    m_flick->setProperty("contentY", 4800);
}

void TestLabelCanvasZoom::cleanup()
{
    // The items go first and the engine last, since QML objects need their engine while they
    // exist. The paper is deleted along with the Flickable.
    delete m_flick;
    delete m_window;
    delete m_engine;
}

void TestLabelCanvasZoom::wheel(const QPoint& at, const QPoint& angle, const QPoint& pixel, Qt::KeyboardModifiers mods)
{
    // The helper takes the angle before the pixel delta, the reverse of QWheelEvent's order, so
    // the two are swapped here.
    QWheelEvent event(at, m_window->mapToGlobal(at), pixel, angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(m_window, &event);
}

void TestLabelCanvasZoom::limitsAndPercentWrites()
{
    m_paper->zoomToAt(10, 5100, 5100);
    QCOMPARE(m_paper->zoom(), 4.0);
    m_paper->zoomToAt(0.01, 5100, 5100);
    QCOMPARE(m_paper->zoom(), 0.16);
    // Set before the spy is attached, so the one signal counted is the switch to off caused by the
    // percent write.
    m_paper->setAutoFit(true);
    QSignalSpy fits(m_paper, &CanvasPaper::autoFitChanged);
    m_paper->setZoomPercent(12);
    QCOMPARE(m_paper->zoomPercent(), 16);
    QVERIFY(!m_paper->autoFit());
    QCOMPARE(fits.count(), 1);
    m_paper->setAutoFit(true);
    m_paper->setZoom(2.0);   // plain writes leave auto-fit on
    QVERIFY(m_paper->autoFit());
    // NaN compares false with both limits, so a clamp alone would not stop it; the old zoom has to
    // stay.
    m_paper->setZoom(qQNaN());
    QCOMPARE(m_paper->zoom(), 2.0);
}

void TestLabelCanvasZoom::anchorStaysUnderThePointer()
{
    QSignalSpy zooms(m_paper, &CanvasPaper::zoomChanged);
    m_paper->zoomToAt(2.0, 5100, 5100);
    // The anchor is 100 from the paper's corner. At zoom 2 that becomes 200, or content 5200, and
    // staying at view 300 takes a scroll of 4900.
    QCOMPARE(m_flick->property("contentX").toDouble(), 4900.0);
    QCOMPARE(m_flick->property("contentY").toDouble(), 4900.0);
    QCOMPARE(zooms.count(), 1);
    QCOMPARE(m_paper->scale(), 2.0);
}

void TestLabelCanvasZoom::ctrlWheelNotches()
{
    // The pointer over the paper at view point (300, 300): paper point (100, 100).
    const QPoint at(300, 300);
    for (int i = 0; i < 3; ++i)
        wheel(at, QPoint(0, 120), QPoint(), Qt::ControlModifier);
    // Notches add: 110, 120, 130. Multiplying by 1.1 would give 133.
    QCOMPARE(m_paper->zoomPercent(), 130);
    const QPointF under = m_paper->mapFromScene(QPointF(at));
    QVERIFY(qAbs(under.x() - 100) < 1e-6 && qAbs(under.y() - 100) < 1e-6);
    m_paper->setZoom(4.0);
    m_paper->setAutoFit(true);
    const double cx = m_flick->property("contentX").toDouble();
    // At the upper limit a notch changes neither zoom nor scroll, yet it still counts as zooming
    // by hand and ends auto-fit.
    wheel(at, QPoint(0, 120), QPoint(), Qt::ControlModifier);
    QCOMPARE(m_paper->zoom(), 4.0);
    QCOMPARE(m_flick->property("contentX").toDouble(), cx);
    QVERIFY(!m_paper->autoFit());
}

void TestLabelCanvasZoom::pinchValuesOfMinusOneAreIgnored()
{
    // The pinch factor is 1 plus the value, so these would give a zoom of 0 and -0.5.
    for (double v : {-1.0, -1.5}) {
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, nullptr, QPointF(300, 300), QPointF(300, 300),
                                  m_window->mapToGlobal(QPoint(300, 300)), v, 0, 0);
        QGuiApplication::sendEvent(m_window, &pinch);
        QCOMPARE(m_paper->zoom(), 1.0);
    }
}

void TestLabelCanvasZoom::pinchZoomsAboutItsPoint()
{
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, nullptr, QPointF(300, 300), QPointF(300, 300),
                              m_window->mapToGlobal(QPoint(300, 300)), 0.5, 0, 0);
    QGuiApplication::sendEvent(m_window, &pinch);
    QCOMPARE(m_paper->zoom(), 1.5);
    const QPointF under = m_paper->mapFromScene(QPointF(300, 300));
    QVERIFY(qAbs(under.x() - 100) < 1e-6);
}

void TestLabelCanvasZoom::percentRounds()
{
    m_paper->setZoom(0.165);
    QCOMPARE(m_paper->zoomPercent(), 17);
}

void TestLabelCanvasZoom::shiftWheelScrollsSideways()
{
    // Only a pixel delta is given. Shift turns its vertical 30 into a sideways scroll, 4800 - 30.
    wheel(QPoint(300, 300), QPoint(0, 0), QPoint(0, 30), Qt::ShiftModifier);
    QCOMPARE(m_flick->property("contentX").toDouble(), 4770.0);
    QCOMPARE(m_flick->property("contentY").toDouble(), 4800.0);
}

void TestLabelCanvasZoom::plainWheelScrolls()
{
    wheel(QPoint(300, 300), QPoint(0, -120), QPoint(), Qt::NoModifier);
    // With no pixel delta the angle is used, one unit per pixel: 4800 + 120.
    QCOMPARE(m_flick->property("contentY").toDouble(), 4920.0);
    QCOMPARE(m_paper->zoom(), 1.0);
}

FERROW_TEST_MAIN(TestLabelCanvasZoom)
#include "tst_labelcanvaszoom.moc"
