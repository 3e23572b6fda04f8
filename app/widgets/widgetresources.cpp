/*
 * Registers the resource on the first call only, through the initialiser of a function-local
 * static.
 */
#include "widgetresources.h"

#include <QtGlobal>

static void initWidgetResources()
{
    Q_INIT_RESOURCE(widgets);
}

void ensureWidgetResources()
{
    static const bool done = (initWidgetResources(), true);
    Q_UNUSED(done);
}
