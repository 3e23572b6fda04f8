#include "realpointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTest>
#include <QWindow>

// Xlib's macros (None, Bool, Status) clash with Qt's names: after Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// One step of a glide: about a hand's pace, and room for the window
// system's events of the step to arrive.
constexpr int kStepMs = 12;

Display* display()
{
    static Display* const shown = XOpenDisplay(nullptr);
    return shown;
}

unsigned int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return 3;
    case Qt::MiddleButton:
        return 2;
    default:
        return 1;
    }
}

void sendButton(Qt::MouseButton button, bool down)
{
    Display* d = display();
    if (!d)
        return;
    XTestFakeButtonEvent(d, buttonNumber(button), down ? True : False, CurrentTime);
    XSync(d, False);
}

} // namespace

namespace RealPointer {

bool available()
{
    Display* d = display();
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return d && XTestQueryExtension(d, &event, &error, &major, &minor);
}

void moveTo(const QPoint& global)
{
    QCursor::setPos(global);
    QTest::qWait(kStepMs);
}

void glide(const QPoint& global, int steps)
{
    const QPoint from = QCursor::pos();
    steps = qMax(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const QPoint step = from + (global - from) * i / steps;
        QCursor::setPos(step);
        QTest::qWait(kStepMs);
    }
}

void press(Qt::MouseButton button)
{
    sendButton(button, true);
    QTest::qWait(kStepMs);
}

void release(Qt::MouseButton button)
{
    sendButton(button, false);
    QTest::qWait(kStepMs);
}

QRect placeOnDisplay(const QWindow* window)
{
    Display* d = display();
    if (!d || !window)
        return QRect();
    const auto id = static_cast<::Window>(window->winId());
    ::Window child = 0;
    int x = 0;
    int y = 0;
    if (!XTranslateCoordinates(d, id, DefaultRootWindow(d), 0, 0, &x, &y, &child))
        return QRect();
    // The display counts device pixels, Qt's global coordinates do not.
    const qreal ratio = window->devicePixelRatio();
    return QRect(QPoint(qRound(x / ratio), qRound(y / ratio)), window->size());
}

void click(const QPoint& global)
{
    glide(global);
    // Both reach the display before the program reads the press, as with a
    // quick hand on a busy machine.
    sendButton(Qt::LeftButton, true);
    sendButton(Qt::LeftButton, false);
    QTest::qWait(kStepMs);
}

}
