#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QWindow;

// The display's own pointer, for tests on a real X display: a move warps it,
// so the window system sends the crossings and motions a hand would bring
// (to whichever window is under it, a window manager's included), and the
// buttons go through the XTest extension. Coordinates are Qt's global ones.
namespace RealPointer {

// The display offers the XTest extension.
bool available();

// One jump to the point.
void moveTo(const QPoint& global);

// From where the pointer is to the point in steps, as a hand moves it; the
// events of each step are delivered before the next.
void glide(const QPoint& global, int steps = 24);

void press(Qt::MouseButton button = Qt::LeftButton);
void release(Qt::MouseButton button = Qt::LeftButton);

// Where the display has the window now, in Qt's global coordinates: during a
// move the window manager carries out, Qt learns the place only at its end.
QRect placeOnDisplay(const QWindow* window);

// A glide to the point, then a press and a release there without a move,
// both sent before the program reads either.
void click(const QPoint& global);

}
