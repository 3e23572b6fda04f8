/*
 * Runs Q_INIT_RESOURCE on the first call; a function-local static skips it afterwards.
 */
#include "upgraderesources.h"

#include <QtGlobal>

static void initUpgradeResources()
{
    Q_INIT_RESOURCE(upgrade);
}

void ensureUpgradeResources()
{
    static const bool done = (initUpgradeResources(), true);
    Q_UNUSED(done);
}
