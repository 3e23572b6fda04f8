#pragma once

// Registers the calibration wizard's pictures and the ones it shares with
// other areas (the tick of the choosers, the blade animation, the popup's
// close cross) and the calibration page's scripts; the library is static, so this is done by hand, once.
void ensureCalibrationResources();
