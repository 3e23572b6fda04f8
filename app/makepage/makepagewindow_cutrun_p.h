#pragma once

// Helpers the cut-run files share; not part of the page's interface.

#include "makepagewindow_p.h"

#include "common.h"
#include "kltrack.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace cutrun {

// Machine words of the error table.
const QString kErrLength = QStringLiteral("Length");
const QString kErrXMotor = QStringLiteral("X_Motor");
const QString kErrYMotor = QStringLiteral("Y_Motor");
const QString kErrMSensor = QStringLiteral("M_Sensor");
const QString kErrLRSensor = QStringLiteral("L&R_Sensor");
const QString kErrXLimit = QStringLiteral("X_PLimit");

// Steps of the run (m_makeStep).
enum Step {
    StepReset = 0,
    StepMaterial = 1,
    StepPaperLoaded = 2,
    StepCutting = 3,
    StepBladeOnly = 5,
    StepMatDone = 6,
    StepAllDone = 7,
    StepReCut = 8,
};

// A tool setting's value, its default plus the user's offset worked out
// without overflow, and the range it must lie in: the machine field's
// [0, fieldMax], narrowed to the material's [min, max] where the material
// gives one (a max above 0 and a min not above it).
struct BoundedValue
{
    qint64 value = 0;
    int lo = 0;
    int hi = 0;
    bool ok() const { return lo <= hi && value >= lo && value <= hi; }
};

inline BoundedValue boundedValue(int base, int offset, int min, int max, int fieldMax)
{
    BoundedValue b;
    b.value = qint64(base) + qint64(offset);
    b.hi = fieldMax;
    if (max > 0 && min >= 0 && min <= max) {
        b.lo = qMax(b.lo, min);
        b.hi = qMin(b.hi, max);
    }
    return b;
}

// Length of a length in cm shown in inches: the machine's own factor.
constexpr double kInchPerCm = 0.39375;

inline bool isT6() { return Common::Instance()->currentMachineIsT6(); }
inline bool isT7() { return Common::Instance()->currentMachineIsT7(); }
inline bool isT8() { return Common::Instance()->currentMachineIsT8(); }
inline bool guideRuns() { return Common::Instance()->getGuideing(); }

// Height of the fault warnings' content: their texts are shorter in
// Simplified Chinese.
inline int faultTextHeight()
{
    const bool chinese =
        Common::Instance()->getLanguageType(KLMainFrame::instance()->languageName()) == LANGUAGE_ZH;
    return chinese ? 202 : 266;
}

// "updateMakeStep" with {"stepType": step} as indented JSON text.
inline void sendMakeStep(int step)
{
    const QJsonObject object{{QStringLiteral("stepType"), step}};
    makepage::sendToMainPage(QStringLiteral("updateMakeStep"),
                             QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

// The page properties every later usage event carries; firstTime >= 0 adds
// "$is_first_time".
inline void registerCutPage(const char* code, const char* name, const char* title, int firstTime = -1)
{
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page_code", code);
    properties.SetString("page_name", name);
    properties.SetString("$title", title);
    if (firstTime >= 0)
        properties.SetNumber("$is_first_time", int32_t(firstTime));
    Kalvo::KLTrack::registerCommonProperties(properties);
}

// The material-check page view: its properties, "$pageview", a flush.
inline void trackCheckPageView()
{
    static bool first = true;
    registerCutPage("ferpc00020", "cut_check", "耗材检测", first ? 1 : 0);
    first = false;
    Kalvo::KLTrack::trackEvent("$pageview", sensors_analytics::PropertiesNode());
    Kalvo::KLTrack::flush();
}

}
