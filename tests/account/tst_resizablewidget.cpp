// The resizable frameless layer: edge distances, the parent's minimum
// stopping a drag, the right button, and the cursor put back once.
#include "klresizablewidget.h"
#include "testmain.h"

#include <QMouseEvent>

namespace {

// Screen positions are taken from where the layer was when the test began,
// as a real pointer's would be while the window moves under it.
QPoint g_origin;

// Positions are given relative to g_origin. The global point stays fixed on the screen, while the
// local one is mapped through the widget at the moment of the call, so it is right even after a
// left-edge drag has moved the window. sendEvent() delivers before it returns, so callers can
// check the result on the next line.
void send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(g_origin + pos), g_origin + pos, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

}

class TestResizableWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void edges_data();
    void edges();
    void leftDrag();
    void minimumStopsDrag();
    void rightButtonDoesNothing();
    void cursorRestoredOnce();

private:
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its Qt child: resetting the window deletes the layer too, so the
    // pointer is valid only from its assignment in init() until the next reset.
    KLResizableWidget* m_layer = nullptr;
};

void TestResizableWidget::init()
{
    m_window.reset(new QWidget);
    m_window->setGeometry(100, 100, 400, 300);
    m_window->setMinimumSize(200, 150);
    m_layer = new KLResizableWidget(m_window.get());
    m_layer->setGeometry(0, 0, 400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Read after the window is exposed, because only then is its place on the screen settled. It
    // is not renewed during a drag.
    g_origin = m_layer->mapToGlobal(QPoint(0, 0));
}

// An edge of 0 means none, 1 to 4 are the sides and 5 to 8 the corners; a cursor of -1 stands for
// the plain arrow. The two left rows mark the limit: 6 pixels in still counts as the edge, 7 does
// not.
void TestResizableWidget::edges_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("cursor");
    QTest::newRow("left at 6") << QPoint(6, 150) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("left at 7") << QPoint(7, 150) << 0 << -1;
    QTest::newRow("right") << QPoint(396, 150) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(200, 3) << 3 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(200, 296) << 4 << int(Qt::SizeVerCursor);
    QTest::newRow("top-left") << QPoint(2, 2) << 5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(2, 297) << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(397, 2) << 7 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << QPoint(397, 297) << 8 << int(Qt::SizeFDiagCursor);
}

void TestResizableWidget::edges()
{
    QFETCH(QPoint, pos);
    QFETCH(int, edge);
    QFETCH(int, cursor);
    // Gives the row without an edge a known shape to keep.
    m_layer->setCursor(Qt::ArrowCursor);
    send(m_layer, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_layer->edge(), edge);
    QCOMPARE(m_layer->isResizing(), edge != 0);
    QCOMPARE(int(m_layer->cursor().shape()), cursor < 0 ? int(Qt::ArrowCursor) : cursor);
    send(m_layer, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!m_layer->isResizing());
}

void TestResizableWidget::leftDrag()
{
    const QRect before = m_window->geometry();
    send(m_layer, QEvent::MouseButtonPress, QPoint(3, 150), Qt::LeftButton, Qt::LeftButton);
    // From x = 3 to x = -47 is 50 pixels to the left, so the width goes from 400 to 450. The
    // pointer also drops by 10, which must leave the height alone.
    send(m_layer, QEvent::MouseMove, QPoint(3 - 50, 160), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_window->geometry().width(), before.width() + 50);
    QCOMPARE(m_window->geometry().height(), before.height());
}

// Dragging the left edge right until the width would be the minimum: the
// window stays as it was; coming back it follows again.
void TestResizableWidget::minimumStopsDrag()
{
    send(m_layer, QEvent::MouseButtonPress, QPoint(3, 150), Qt::LeftButton, Qt::LeftButton);
    send(m_layer, QEvent::MouseMove, QPoint(3 + 150, 150), Qt::NoButton, Qt::LeftButton);
    const QRect atLast = m_window->geometry();
    QCOMPARE(atLast.width(), 250);
    // The first move left 400 - 150 = 250. This one would give exactly the minimum of 200 and is
    // refused, not clamped, so the width stays 250; the next would give 150.
    send(m_layer, QEvent::MouseMove, QPoint(3 + 200, 150), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_window->geometry(), atLast);
    send(m_layer, QEvent::MouseMove, QPoint(3 + 250, 150), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_window->geometry(), atLast);
}

void TestResizableWidget::rightButtonDoesNothing()
{
    const QRect before = m_window->geometry();
    send(m_layer, QEvent::MouseButtonPress, QPoint(3, 150), Qt::RightButton, Qt::RightButton);
    QVERIFY(!m_layer->isResizing());
    send(m_layer, QEvent::MouseMove, QPoint(3 - 50, 150), Qt::NoButton, Qt::RightButton);
    QCOMPARE(m_window->geometry(), before);
}

void TestResizableWidget::cursorRestoredOnce()
{
    send(m_layer, QEvent::MouseMove, QPoint(3, 150), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_layer->cursor().shape(), Qt::SizeHorCursor);
    send(m_layer, QEvent::MouseMove, QPoint(100, 150), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_layer->cursor().shape(), Qt::ArrowCursor);
    // Already off the edge, so this move must not count as a second restore.
    send(m_layer, QEvent::MouseMove, QPoint(120, 150), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_layer->cursorRestores(), 1);
}

FERROW_TEST_MAIN(TestResizableWidget)
#include "tst_resizablewidget.moc"
