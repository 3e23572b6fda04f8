// The parse worker's canvas autosave.
#include "klcanvasparsethread.h"

#include "canvasautosave.h"

void KLCanvasParseThread::slot_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale,
                                                     QList<ELEMENT_DATA> elementDataList, QString projectName)
{
    // Waits its turn behind a download in progress, so saves keep their
    // order with the other requests. Failures are logged there; nothing is
    // reported or retried.
    serve([=] { CanvasAutosave::save(canvasCurPos, canvasScale, elementDataList, projectName); });
}
