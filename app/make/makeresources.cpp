/*
 * Registers the pictures through a function static, so repeated calls do it once.
 */
#include "makeresources.h"

#include <QtGlobal>

static void initMakeResources()
{
    Q_INIT_RESOURCE(make);
}

void ensureMakeResources()
{
    static const bool done = (initMakeResources(), true);
    Q_UNUSED(done);
}
