// Hidden elements of the current mat and moves of an element to another or
// a new mat. Not built yet: the canvas's requests go nowhere.
#include "makepagewindow.h"

void MakePageWindow::slot_addMovePlate(int index)
{
    Q_UNUSED(index)
}

void MakePageWindow::slot_hideElementInfo(ELEMENT_INFO info)
{
    Q_UNUSED(info)
}

void MakePageWindow::slot_showElement(QList<int> indexList)
{
    Q_UNUSED(indexList)
}
