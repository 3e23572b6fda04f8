#include "commonqml.h"

#include <QtGlobal>

static void initCommonQml()
{
    Q_INIT_RESOURCE(commonqml);
}

void ensureCommonQmlResources()
{
    static const bool registered = (initCommonQml(), true);
    Q_UNUSED(registered)
}
