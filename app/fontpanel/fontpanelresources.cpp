#include "fontpanelresources.h"

#include <QtGlobal>

static void initFontPanelResources()
{
    Q_INIT_RESOURCE(fontpanel);
}

void ensureFontPanelResources()
{
    static const bool done = (initFontPanelResources(), true);
    Q_UNUSED(done);
}
