// The make page's machine connection: the device manager's and the
// connection manager's signals, a lost connection, and what the print view
// and the calibration page ask of the page. Not built yet: the page makes no
// connections and answers with empty values.
#include "makepagewindow.h"

void MakePageWindow::onDeviceDisconnected() {}

void MakePageWindow::onConnectStateChanged() {}

void MakePageWindow::connectDeviceSignals(bool on)
{
    Q_UNUSED(on)
}

void MakePageWindow::connectT7DeviceSignals(bool on)
{
    Q_UNUSED(on)
}

void MakePageWindow::checkedPlate() {}

void MakePageWindow::markPrintedCards() {}

QImage MakePageWindow::getPrintImage()
{
    return QImage();
}

QPageSize MakePageWindow::getPrintPageSize()
{
    return QPageSize();
}

QString MakePageWindow::getPrintPaperName()
{
    return QString();
}
