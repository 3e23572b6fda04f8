#pragma once

// The calibration kinds a calibration is started with.
enum Type_MachCal {
    MachCal_Blade = 0,          // blade offset of a T6 machine (wizard, blade stack)
    MachCal_PenCamera = 1,      // print-then-cut with pen and camera, T6 (wizard, pen stack)
    MachCal_BladePressure = 2,  // blade pressure of a T8 machine (QML page, not the wizard)
    MachCal_PrintThenCut = 3,   // print-then-cut cutting offsets, T7 (wizard, blade stack)
};
