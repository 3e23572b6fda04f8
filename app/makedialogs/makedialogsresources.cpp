/*
 * Runs both resource registrations on the first call and skips them afterwards, through a
 * function-local static.
 */
#include "makedialogsresources.h"

#include "widgetresources.h"

#include <QtGlobal>

static void initMakeDialogsResources()
{
    Q_INIT_RESOURCE(makedialogs);
}

void ensureMakeDialogsResources()
{
    static const bool done = (initMakeDialogsResources(), ensureWidgetResources(), true);
    Q_UNUSED(done);
}
