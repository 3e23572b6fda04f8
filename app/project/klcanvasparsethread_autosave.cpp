#include "klcanvasparsethread.h"

void KLCanvasParseThread::slot_saveCurrCanvasProject(QPoint, float, QList<ELEMENT_DATA>)
{
}
