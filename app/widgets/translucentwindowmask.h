#pragma once

#include <QObject>

class QQuickWindow;
class QWidget;

// Cuts translucent top-level windows (menus, popups, cards with rounded
// corners) to their painted shape. Without a compositing manager the X
// server draws the transparent parts of such a window black; a window mask
// made from the painted pixels leaves them out. Windows holding web views
// are left alone (their content is not in a grab). Qt Quick windows with a
// see-through colour are cut after their first frame. Installed once on
// the application; GUI thread.
class TranslucentWindowMask : public QObject
{
    Q_OBJECT
public:
    static void install();
    // Masks one window now; public for the tests.
    static void applyTo(QWidget* window);
    static void applyTo(QQuickWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
