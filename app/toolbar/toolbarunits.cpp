/*
 * Converts lengths between document units and shown centimetres or inches, and wraps angles: 28.35
 * units are 1 cm.
 */
#include "toolbarunits.h"

#include <cmath>

double documentToDisplay(double units, bool inch)
{
    const double cm = units / kUnitsPerCm;
    return inch ? cm * kInchPerCm : cm;
}

double displayToDocument(double shown, bool inch)
{
    const double units = shown * kUnitsPerCm;
    return inch ? units / kInchPerCm : units;
}

double wrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign: -90 becomes 270.
    if (wrapped < 0)
        wrapped += 360.0;
    return wrapped;
}
