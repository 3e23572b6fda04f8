// The material pick of the current mat and the cut paths it prepares per
// tool. Not built yet: the pick takes its signal and does nothing more.
#include "makepagewindow.h"

void MakePageWindow::slot_materPbClicked(QString key, MATER_INFO info)
{
    Q_UNUSED(key)
    Q_UNUSED(info)
}
