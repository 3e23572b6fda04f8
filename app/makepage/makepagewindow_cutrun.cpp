// The cut run's slots: the machine's answers, packets, progress, pause and
// resume, scanning, the card drag in the column and the material chosen for
// the run. Not built yet: they take their signals and do nothing more.
#include "makepagewindow.h"

void MakePageWindow::slot_materialChecking(bool state, bool bDefault)
{
    Q_UNUSED(state)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_startCut(int total, bool bDefault)
{
    Q_UNUSED(total)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_finishCut(bool state, bool bDefault)
{
    Q_UNUSED(state)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_failedCut(bool bDefault)
{
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_pauseChanged(bool state, bool bDefault)
{
    Q_UNUSED(state)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_updateCutCurrRate(int value, bool bDefault)
{
    Q_UNUSED(value)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_showWarn(QString content, bool bDefault)
{
    Q_UNUSED(content)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_dragMove(int index, bool isTop)
{
    Q_UNUSED(index)
    Q_UNUSED(isTop)
}

void MakePageWindow::slot_dropOver(int index)
{
    Q_UNUSED(index)
}

void MakePageWindow::scrollDown() {}

void MakePageWindow::slot_restart() {}

void MakePageWindow::slot_restartFromCail() {}

void MakePageWindow::slot_cutNext() {}

void MakePageWindow::slot_resetMaterial() {}

void MakePageWindow::slot_updateMater(MATER_INFO info, QVector<std::pair<QString, QString> > knifeSelectList)
{
    Q_UNUSED(info)
    Q_UNUSED(knifeSelectList)
}

void MakePageWindow::slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive)
{
    Q_UNUSED(device_data)
    Q_UNUSED(connected)
    Q_UNUSED(passive)
}

void MakePageWindow::slot_updateElementData(int index, QMap<int, ELEMENT_INFO> data)
{
    Q_UNUSED(index)
    Q_UNUSED(data)
}

void MakePageWindow::slot_readyPaperSuccess(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_requestPaperEjectionSuccess() {}

void MakePageWindow::slot_requestPaperEjectionRightNowSuccess() {}

void MakePageWindow::slot_requestReadyCutSuccess(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_responseStartCut() {}

void MakePageWindow::slot_setCuttingHeadSuccess(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_checkCuttingHead(QString tagId)
{
    Q_UNUSED(tagId)
}

void MakePageWindow::slot_setCuttingToolTypeSuccess(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_setCuttingToolPressureSuccess(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_feedPaperSwitchStatus(bool hasPaper)
{
    Q_UNUSED(hasPaper)
}

void MakePageWindow::slot_sendCuttingDataSuccess(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_reSendCuttData() {}

void MakePageWindow::slot_cuttingStatus(int status, int errorCode)
{
    Q_UNUSED(status)
    Q_UNUSED(errorCode)
}

void MakePageWindow::slot_feedPaperStatus(bool success)
{
    Q_UNUSED(success)
}

void MakePageWindow::slot_guideFeedPaperRead() {}

void MakePageWindow::slot_updateCutCurrRateT6(int value, bool bDefault)
{
    Q_UNUSED(value)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_updateCutCurrRateT7(float value, bool bDefault)
{
    Q_UNUSED(value)
    Q_UNUSED(bDefault)
}

void MakePageWindow::slot_continueCutWhenReconnect(bool status)
{
    Q_UNUSED(status)
}

void MakePageWindow::slot_pauseCutting() {}

void MakePageWindow::slot_continueCutting() {}

void MakePageWindow::slot_errorT7(QString error)
{
    Q_UNUSED(error)
}

void MakePageWindow::slot_cancelFinish() {}

void MakePageWindow::slot_uploadFinish() {}
