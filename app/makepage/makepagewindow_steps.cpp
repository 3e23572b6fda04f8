// The make page's steps from the mats to the machine: next, start, stop,
// unload, the plate editor and the print-then-cut answers of the main page.
// The step flow is not built yet: these slots take their signals and do
// nothing more, except the two flags that need no machine.
#include "makepagewindow.h"

void MakePageWindow::slot_next() {}

void MakePageWindow::slot_start() {}

void MakePageWindow::T8_startCut() {}

void MakePageWindow::slot_stop(bool state)
{
    Q_UNUSED(state)
}

void MakePageWindow::slot_makeFinish() {}

void MakePageWindow::slot_makeUnload() {}

void MakePageWindow::slot_makeUnloadPlate() {}

void MakePageWindow::slot_editPlate() {}

void MakePageWindow::slot_editCutType() {}

void MakePageWindow::slot_pressureValueChanged(int value)
{
    Q_UNUSED(value)
}

void MakePageWindow::slot_printerSet() {}

void MakePageWindow::onReceivedHttpResults(QString requestCode, QByteArray bytes)
{
    Q_UNUSED(requestCode)
    Q_UNUSED(bytes)
}

void MakePageWindow::onHttpRequestError(QString error)
{
    Q_UNUSED(error)
}

void MakePageWindow::slot_sendTimerOut()
{
    slot_failedCut(false);
}

void MakePageWindow::slot_hadPrinted() {}

void MakePageWindow::slot_disconnetFromT6MakeStart()
{
    m_bDisconnectedAtT6Start = true;
}
