#include "padsettingresources.h"

#include <QtGlobal>

void ensurePadSettingResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(padsetting);
        return true;
    }();
    Q_UNUSED(registered)
}
