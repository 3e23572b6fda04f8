#pragma once

// Lengths of the property toolbar: the document counts 28.35 units to the
// centimetre, and a centimetre is 0.39375 of the inch the fields show.
constexpr double kUnitsPerCm = 28.35;
constexpr double kInchPerCm = 0.39375;
// Range of the width and height fields, in the shown unit.
constexpr float kMinSize = 0.15f;
constexpr float kMaxSize = 500.0f;

// Document units to the shown unit (centimetres, or inches when inch is true).
double documentToDisplay(double units, bool inch);
// A shown length back to document units.
double displayToDocument(double shown, bool inch);
// An angle brought into [0, 360).
double wrapDegrees(double degrees);
