// The parse worker's canvas autosave.
#include "klcanvasparsethread.h"

#include "canvasautosave.h"

void KLCanvasParseThread::slot_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale,
                                                     QList<ELEMENT_DATA> elementDataList)
{
    // Failures are logged there; nothing is reported or retried.
    CanvasAutosave::save(canvasCurPos, canvasScale, elementDataList);
}
