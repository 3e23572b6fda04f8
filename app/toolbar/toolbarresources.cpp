/*
 * A static local runs the registration once, on the first call.
 */
#include "toolbarresources.h"

#include "widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace.
static void initToolBarResources()
{
    Q_INIT_RESOURCE(toolbar);
    Q_INIT_RESOURCE(toolbarqml);
}

void ensureToolBarResources()
{
    static const bool done = (initToolBarResources(), ensureWidgetResources(), true);
    Q_UNUSED(done);
}
