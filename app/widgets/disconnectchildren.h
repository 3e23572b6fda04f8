#pragma once

#include <QObject>

class QWidget;

// For a widget's destructor: drops every connection from the widget's
// descendants and from the application object (focusChanged and the like) to
// the widget. QWidget deletes the children only after the derived part is
// gone; a child that loses its focus, hover or life then would still call the
// widget's own slots and lambdas on what is left of it.
void disconnectChildren(QWidget* widget);
