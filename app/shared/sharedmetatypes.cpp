#include "sharedmetatypes.h"

#include "frameworkdata.h"
#include "nodejson.h"

void registerSharedMetaTypes()
{
    Kalvo::registerFrameworkMetaTypes();
    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<QVector<GoodsInfo>>("QVector<GoodsInfo>");
    qRegisterMetaType<STRUCT_ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<STRUCT_ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<MATER_INFO>("MATER_INFO");
    qRegisterMetaType<MATER_KNIFECONFIG_INFO>("MATER_KNIFECONFIG_INFO");
    qRegisterMetaType<MATER_PAINTBRUSHCONFIG_INFO>("MATER_PAINTBRUSHCONFIG_INFO");
    registerNodeJsonMetaTypes();
}
