#pragma once

#include "materknifeconfiginfo.h"
#include "materpaintbrushconfiginfo.h"
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One material with its blade and pen settings. Member names are the JSON
// keys of the material readers; spareValue has no key.
struct MATER_INFO
{
    int id = -1;
    QString curMachineType;            // machine type the settings belong to
    QString localizedName;
    int penIndex = 0;
    int materialTypeId = 0;
    QString localizedMaterialType;
    QStringList supportSubplateCodeList;   // mat codes the material may lie on
    QList<MATER_KNIFECONFIG_INFO> supportKnifeConfigList;
    QList<MATER_PAINTBRUSHCONFIG_INFO> supportPaintingBrushConfigList;
    bool isCompatible = true;
    bool hotFlag = false;
    bool inBookmark = false;
    bool ironableFlag = false;
    QString updateTime;
    double spareValue = 0.0;
};

Q_DECLARE_METATYPE(MATER_INFO)
