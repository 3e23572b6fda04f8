#pragma once

#include <QMetaType>
#include <QString>

// Blade settings of a material for one blade. Member names are the JSON keys
// of the material readers; spareValue and spareFlag have no key.
struct MATER_KNIFECONFIG_INFO
{
    float closureCompensation = 0.0f;
    int defaultCutPressure = 650;
    int cutPressureOffset = 0;         // material library only
    int defaultCutTimes = 1;           // number of passes
    int id = 0;                        // material library only
    QString knifeCode = QStringLiteral("Base");
    int materialId = 0;
    int maxCutPressure = 1000;
    int minCutPressure = 650;
    float shapeAngleCompensation = 0.0f;
    QString updateTime;
    double spareValue = 20.0;
    int defaultSpeed = 0;              // material library only
    int minSpeed = 0;                  // material library only
    int maxSpeed = 0;                  // material library only
    QString knifeName;                 // material library only
    bool spareFlag = false;
    int speedOffset = 0;               // material library only
};

Q_DECLARE_METATYPE(MATER_KNIFECONFIG_INFO)
