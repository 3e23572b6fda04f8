#pragma once

#include <QMetaType>
#include <QString>

// Pen settings of a material. Member names are the JSON keys of the material
// readers; penCount and penName have no key (the make page's reader sets them).
struct MATER_PAINTBRUSHCONFIG_INFO
{
    int defaultCutPressure = 650;
    int id = 0;                        // material library only
    int materialId = 0;
    int maxCutPressure = 1000;
    int minCutPressure = 650;
    QString updateTime;
    int cutPressureOffset = 0;         // material library only
    int penCount = 1;
    QString penName = QStringLiteral("Pen");
    int defaultSpeed = 0;              // material library only
    int minSpeed = 0;                  // material library only
    int maxSpeed = 0;                  // material library only
    int speedOffset = 0;               // material library only
};

Q_DECLARE_METATYPE(MATER_PAINTBRUSHCONFIG_INFO)
