// Usage events of a make run and the cut report. Not built yet: nothing is
// reported.
#include "makepagewindow.h"

void MakePageWindow::showCalibrationBox() {}

void MakePageWindow::reportDeviceInfo() {}

void MakePageWindow::reportMaterial(KNIFE_INFO curKnife, MATER_INFO info)
{
    Q_UNUSED(curKnife)
    Q_UNUSED(info)
}

void MakePageWindow::reportMaterialInfo(MATER_KNIFECONFIG_INFO info, bool skip)
{
    Q_UNUSED(info)
    Q_UNUSED(skip)
}

void MakePageWindow::reportMaterialInfo(MATER_PAINTBRUSHCONFIG_INFO info, bool skip)
{
    Q_UNUSED(info)
    Q_UNUSED(skip)
}

void MakePageWindow::reportError(QString error, int errorCode)
{
    Q_UNUSED(error)
    Q_UNUSED(errorCode)
}

QString MakePageWindow::pointToJsonString(QPointF p)
{
    Q_UNUSED(p)
    return QString();
}

void MakePageWindow::reportScan(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints)
{
    Q_UNUSED(destPoints)
    Q_UNUSED(sourcePoints)
}

void MakePageWindow::PCPerformanceCutLog() {}

void MakePageWindow::PCPerformanceCutLogWithLog(QString fileUrl)
{
    Q_UNUSED(fileUrl)
}
