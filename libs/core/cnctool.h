#pragma once

#include "cncpath.h"
#include "core_global.h"
#include "fitcurves.h"
#include <string>
#include <vector>

// Machine kind of a plotter text: selects the media width and the dialect.
// Any other value is accepted (media width 0, plain dialect).
enum CNCDeviceType : int
{
    CNC_DEVICE_NARROW = 0,   // media width 4620
    CNC_DEVICE_T6 = 1,       // media width 12200, framed text written y first
    CNC_DEVICE_T7 = 2,       // media width 8640, four-point perspective correction
    CNC_DEVICE_WIDE = 3,     // media width 12200
};

// Tool of a plotter text; only the drag blade gets lead-in, overcut and compensation.
enum CNCToolType : int
{
    CNC_TOOL_PLAIN = 0,
    CNC_TOOL_DRAG_BLADE = 3,
};

// Stateless path operations: plotter text, the mark-scan command, offsets and
// distortions. Safe to call from any thread at the same time.
class CORE_EXPORT CNCTool
{
public:
    // Curves per sub-path per group, as [group][sub-path][curve].
    using CurveGroups = std::vector<std::vector<std::vector<FitCurves::BezierCurve>>>;

    // Plotter command text for one job. Throws std::invalid_argument or
    // std::out_of_range for malformed path text, std::runtime_error for a
    // perspective correction that cannot be computed, std::length_error for
    // a text whose curves flatten to more than 2^24 points (each curve gives
    // at most 2048); pathText is not changed.
    static std::string getPLTString(std::string& pathText, CNCDeviceType device, CNCToolType tool, int bladeOffset,
                                    int passes, bool outerOnly, float cornerScale, float endScale,
                                    std::vector<CNCPoint> sourcePoints, std::vector<CNCPoint> targetPoints,
                                    bool optimiseOrder);

    // "ORG<b>,<a>;TB25;<d>,<c>;CT1;": makes the machine scan its registration marks.
    static std::string getScanPLTString(int a, int b, int c, int d);

    // Grows (positive distance) or shrinks outlines; one group per text, or
    // one group for all with mergeAll. Every sub-path ends where it starts.
    // Fails like getPLTString on malformed or too large text.
    static CurveGroups pathOffset(std::vector<std::string> paths, float distance, bool roundJoins, bool mergeAll);

    // Bends all outlines of the call along one common box; mode 0..8 picks
    // the bend, value 0..100 its strength. One group per text. Fails like
    // getPLTString on malformed or too large text (lines are stepped every
    // 5 units, at most 2048 points each).
    static CurveGroups distortionPath(std::vector<std::string> paths, float value, int mode);
};
