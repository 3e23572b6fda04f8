// The make page's page commands ("onMakeView", "getSaveStatue"). The make
// page bridge fills this file; until then the sub-commands do nothing.
#include "klmainwindow.h"

void KLMainWindow::onMakeView(QString payload, KLWebCommon* page)
{
    Q_UNUSED(payload)
    Q_UNUSED(page)
}
