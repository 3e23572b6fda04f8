// The make page's page commands ("onMakeView", "getSaveStatue"): the
// sub-commands of the make-page bridge are not handled yet.
#include "klmainwindow.h"

void KLMainWindow::onMakeView(QString payload, KLWebCommon* page)
{
    Q_UNUSED(payload)
    Q_UNUSED(page)
}
