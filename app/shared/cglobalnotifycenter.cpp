#include "cglobalnotifycenter.h"

CGlobalNotifyCenter* CGlobalNotifyCenter::instance()
{
    static CGlobalNotifyCenter hub;
    return &hub;
}
