#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Mouse and wheel events with the held buttons and a global position that
// matches the widget position, as a real pointer gives them.
namespace UploadEdit {

inline bool mouse(QWidget* widget, QEvent::Type type, const QPointF& pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF global = widget->mapToGlobal(pos.toPoint()) + (pos - pos.toPoint());
    QMouseEvent event(type, pos, pos, global, button, buttons, modifiers);
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

inline void press(QWidget* widget, const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

inline void move(QWidget* widget, const QPointF& pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void release(QWidget* widget, const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// One notch (120) away from the user for deltaY > 0. Returns whether the
// widget accepted the event.
inline bool wheel(QWidget* widget, const QPointF& pos, int deltaY, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF global = widget->mapToGlobal(pos.toPoint());
    QWheelEvent event(pos, global, QPoint(), QPoint(0, deltaY), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

}
