/*
 * Registers the record types by name with Qt's meta-type system, which must happen before a queued
 * connection carries one as an argument.
 */
#include "sharedmetatypes.h"

#include "frameworkdata.h"
#include "makerecords.h"
#include "nodejson.h"

void registerSharedMetaTypes()
{
    Kalvo::registerFrameworkMetaTypes();
    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<QVector<GoodsInfo>>("QVector<GoodsInfo>");
    // The registered name differs from the C++ type here; a queued signal is matched by the text
    // of its parameter type, so ELEMENT_DATA must stay as signals spell it.
    qRegisterMetaType<STRUCT_ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<STRUCT_ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<MATER_INFO>("MATER_INFO");
    qRegisterMetaType<MATER_KNIFECONFIG_INFO>("MATER_KNIFECONFIG_INFO");
    qRegisterMetaType<MATER_PAINTBRUSHCONFIG_INFO>("MATER_PAINTBRUSHCONFIG_INFO");
    qRegisterMetaType<PATH_INFO>("PATH_INFO");
    qRegisterMetaType<ELEMENT_INFO>("ELEMENT_INFO");
    qRegisterMetaType<QList<PATH_INFO>>("QList<PATH_INFO>");
    qRegisterMetaType<QList<ELEMENT_INFO>>("QList<ELEMENT_INFO>");
    qRegisterMetaType<QMap<int, ELEMENT_INFO>>("QMap<int,ELEMENT_INFO>");
    // No space after the comma and one between closing brackets.
    qRegisterMetaType<QList<QMap<int, ELEMENT_INFO>>>("QList<QMap<int,ELEMENT_INFO> >");
    qRegisterMetaType<QMap<int, QList<PATH_INFO>>>("QMap<int,QList<PATH_INFO> >");
    registerNodeJsonMetaTypes();
}
