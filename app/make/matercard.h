#pragma once

#include "frameworkdata.h"
#include "makeunits.h"
#include "platearea.h"

#include <QColor>
#include <QRectF>
#include <QString>

// Units, kinds and small geometry shared by the mat card's concern files.
namespace matercard {

using platearea::kUnitsPerCm;
// Inch shown for a centimetre: 28.35 / 72.
constexpr double kInchPerCm = 0.39375;
// Mat lengths of a roll without carrier, cm.
constexpr double kNoneLength = 125.0;
constexpr double kNoneLengthLong = 370.0;
constexpr double kNoneMinLength = 6.315;

inline QString kindOf(const STRUCT_BASE_PLATE_DATA& plate) { return plate.plateType; }
inline bool isNone(const QString& kind) { return kind == QLatin1String("None"); }
inline bool isGeneral(const QString& kind) { return kind == QLatin1String("General"); }
inline bool isCard(const QString& kind) { return kind == QLatin1String("Card"); }

// A margin holder (left, top, right, bottom in cm) taken off a rectangle in units.
inline QRectF shrink(const QRectF& rect, const QRectF& margins)
{
    return MakeUnits::insetByCm(rect, margins);
}

// x, y, width and height each to two decimals.
inline QRectF round2(const QRectF& rect)
{
    return QRectF(platearea::round2(rect.x()), platearea::round2(rect.y()),
                  platearea::round2(rect.width()), platearea::round2(rect.height()));
}

using MakeUnits::isColorClose;

// Sizes compare at two decimals, the precision the records are written with.
inline bool atLeast(double value, double limit)
{
    return platearea::round2(value) >= platearea::round2(limit);
}
inline bool sameLength(double a, double b)
{
    return platearea::round2(a) == platearea::round2(b);
}

// Family of the current machine whose roll without carrier is 370 cm long.
bool hasLongRoll();
// The nominal roll length of the current machine, cm.
inline double noneLength() { return hasLongRoll() ? kNoneLengthLong : kNoneLength; }

}
