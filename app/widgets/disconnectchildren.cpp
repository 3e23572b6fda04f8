#include "disconnectchildren.h"

// The destructor's cut of the connections that reach a widget being destroyed.

#include <QCoreApplication>
#include <QWidget>

void disconnectChildren(QWidget* widget)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->disconnect(widget);
    const QList<QObject*> children = widget->findChildren<QObject*>();
    for (QObject* child : children)
        child->disconnect(widget);
}
