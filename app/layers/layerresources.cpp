/*
 * Registers the picture resources once, on the first call, guarded by a function-local static.
 */
#include "layerresources.h"

#include "widgetresources.h"

#include <QtGlobal>

static void initLayerResources()
{
    Q_INIT_RESOURCE(layers);
}

void ensureLayerResources()
{
    static const bool done = (initLayerResources(), ensureWidgetResources(), true);
    Q_UNUSED(done);
}
