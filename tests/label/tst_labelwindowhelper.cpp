/*
 * Opens a real window from inline QML and drives an N8WindowHelper through maximising, moving and
 * resizing. Each test gets a new window and helper from init, while the QML engine is shared. An
 * overridden work area keeps the expected rectangles independent of the screen. A gesture is a
 * begin call, a geometry change made by the test in place of the user, and an end call that keeps
 * the new geometry or returns to the starting state. The window system may apply geometry late, so
 * it is mostly awaited with QTRY macros.
 */
#include "testmain.h"

#include "n8windowhelper.h"

#include <QCursor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <memory>

namespace {

// A frameless window declaring what the helper reads and writes.
const char* const kWindowQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"
    x: 200; y: 150; width: 800; height: 500
    minimumWidth: 640; minimumHeight: 400
    property bool maximallyExpanded: false
    property int shadowMargin: maximallyExpanded ? 0 : 12
    property int titleBarHeight: 36
    Rectangle { anchors.fill: parent; color: "#336699" }
}
)";

}

// The label editor's window helper on a real window.
class TestLabelWindowHelper : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void maximisesAndRestoresTwice();
    void shrinksTheMinimumOnASmallWorkArea();
    void restoreWhenNotMaximisedDoesNothing();
    void moveOffTheWorkAreaJumpsBack_data();
    void moveOffTheWorkAreaJumpsBack();
    void moveOutOfMaximisedMaximisesAgain();
    void resizeEndingOutsideRestores();
    void resizeEndingInsideKeeps();
    void systemGestureEndsAfterTheLastGeometryChange();
    void endWithoutBeginDoesNothing();

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    N8WindowHelper* m_helper = nullptr;
};

void TestLabelWindowHelper::init()
{
    QQmlComponent component(&m_engine);
    component.setData(kWindowQml, QUrl());
    // create() hands over an object without a parent, so the unique_ptr owns it. The pointer is
    // null if the QML fails to load or its root is no window.
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_helper = new N8WindowHelper(m_window.get(), m_window.get());
    // The window from the QML, 800 x 500 at (200, 150), lies wholly inside this area.
    m_helper->setWorkAreaOverride(QRect(0, 0, 1920, 1040));
}

void TestLabelWindowHelper::cleanup()
{
    m_window.reset();
    m_helper = nullptr;
}

void TestLabelWindowHelper::maximisesAndRestoresTwice()
{
    QSignalSpy spy(m_helper, &N8WindowHelper::maximizedChanged);
    const QRect before = m_window->geometry();
    // The second round would show state that the first restore left behind, such as a wrong
    // remembered geometry.
    for (int round = 0; round < 2; ++round) {
        m_helper->toggleMaximize();
        QVERIFY(m_helper->maximized());
        QVERIFY(m_window->property("maximallyExpanded").toBool());
        QTRY_COMPARE(m_window->geometry(), QRect(0, 0, 1920, 1040));
        // The transparent background turns opaque while maximised and must be transparent again
        // after restoring.
        QCOMPARE(m_window->color(), QColor(240, 242, 245));
        m_helper->toggleMaximize();
        QVERIFY(!m_helper->maximized());
        QTRY_COMPARE(m_window->geometry(), before);
        QCOMPARE(m_window->minimumSize(), QSize(640, 400));
        QCOMPARE(m_window->color().alpha(), 0);
        QVERIFY(!m_window->property("maximallyExpanded").toBool());
    }
    // Two rounds of two toggles, with one signal for each change.
    QCOMPARE(spy.count(), 4);
    // The cover goes after two frames or 120 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!m_helper->coverVisible(), 2000);
}

void TestLabelWindowHelper::shrinksTheMinimumOnASmallWorkArea()
{
    // The area is smaller than the window's 640 x 400 minimum, which must give way for the window
    // to fit and come back on restoring.
    m_helper->setWorkAreaOverride(QRect(100, 50, 500, 300));
    m_helper->toggleMaximize();
    QCOMPARE(m_window->minimumSize(), QSize(500, 300));
    QTRY_COMPARE(m_window->geometry(), QRect(100, 50, 500, 300));
    m_helper->toggleMaximize();
    QCOMPARE(m_window->minimumSize(), QSize(640, 400));
}

void TestLabelWindowHelper::restoreWhenNotMaximisedDoesNothing()
{
    QSignalSpy spy(m_helper, &N8WindowHelper::maximizedChanged);
    const QRect before = m_window->geometry();
    m_helper->restoreFromMaximized();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_window->geometry(), before);
}

void TestLabelWindowHelper::moveOffTheWorkAreaJumpsBack_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("jumpsBack");
    // With a 12 pixel shadow and a 36 pixel title bar, the band spans y = -48 to -12, all above
    // the area. At -40, in the last row, it spans -28 to 8, so 8 pixels can still be grabbed.
    QTest::newRow("title band above") << QPoint(300, -60) << true;
    QTest::newRow("far right") << QPoint(1950, 300) << true;
    QTest::newRow("partly visible") << QPoint(1700, 300) << false;
    QTest::newRow("band just inside") << QPoint(300, -40) << false;
}

void TestLabelWindowHelper::moveOffTheWorkAreaJumpsBack()
{
    QFETCH(QPoint, to);
    QFETCH(bool, jumpsBack);
    const QPoint start = m_window->position();
    m_helper->beginMoveGesture();
    m_window->setPosition(to);
    // The move must have arrived before the gesture ends, or the end could be judged by the old
    // position.
    QTRY_COMPARE(m_window->position(), to);
    m_helper->endMoveResizeGesture();
    QTRY_COMPARE(m_window->position(), jumpsBack ? start : to);
}

void TestLabelWindowHelper::moveOutOfMaximisedMaximisesAgain()
{
    m_helper->toggleMaximize();
    // Begun while still maximised, so the state to return to is the maximised one and not the
    // normal geometry that the next line restores.
    m_helper->beginMoveGesture();
    m_helper->restoreFromMaximized();
    QVERIFY(!m_helper->maximized());
    m_window->setPosition(QPoint(300, -200));
    m_helper->endMoveResizeGesture();
    QVERIFY(m_helper->maximized());
    QTRY_COMPARE(m_window->geometry(), QRect(0, 0, 1920, 1040));
}

void TestLabelWindowHelper::resizeEndingOutsideRestores()
{
    const QRect start = m_window->geometry();
    m_helper->setWorkAreaOverride(QRect(0, 0, 1200, 900));
    // The pointer is outside the 1200 x 900 area, and the new right edge at 200 + 1300 = 1500 is
    // past it too.
    QCursor::setPos(1500, 1000);
    m_helper->beginResizeGesture();
    m_window->setGeometry(QRect(200, 150, 1300, 700));
    QTRY_COMPARE(m_window->width(), 1300);
    m_helper->endMoveResizeGesture();
    QTRY_COMPARE(m_window->geometry(), start);
}

void TestLabelWindowHelper::resizeEndingInsideKeeps()
{
    QCursor::setPos(500, 500);
    m_helper->beginResizeGesture();
    const QRect resized(200, 150, 900, 600);
    m_window->setGeometry(resized);
    QTRY_COMPARE(m_window->geometry(), resized);
    m_helper->endMoveResizeGesture();
    // Leaves time for an unwanted restore to arrive; comparing at once could pass before it did.
    QTest::qWait(50);
    QCOMPARE(m_window->geometry(), resized);
}

void TestLabelWindowHelper::systemGestureEndsAfterTheLastGeometryChange()
{
    const QPoint start = m_window->position();
    m_helper->beginMoveGesture();
    // From here no end call follows: the helper has to notice by itself that the geometry has
    // stopped changing.
    m_helper->systemGestureStarted();
    m_window->setPosition(QPoint(400, 300));
    QTRY_COMPARE(m_window->position(), QPoint(400, 300));
    m_window->setPosition(QPoint(300, -300));
    // The gesture ends by itself once the window rests, and snaps back.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->position(), start, 3000);
}

void TestLabelWindowHelper::endWithoutBeginDoesNothing()
{
    // Within a move gesture this position would snap back, but without a begin there is no start
    // to return to.
    m_window->setPosition(QPoint(300, -300));
    QTRY_COMPARE(m_window->position(), QPoint(300, -300));
    m_helper->endMoveResizeGesture();
    QTest::qWait(50);
    QCOMPARE(m_window->position(), QPoint(300, -300));
}

FERROW_TEST_MAIN(TestLabelWindowHelper)
#include "tst_labelwindowhelper.moc"
