#pragma once

#include "cncpath.h"
#include <vector>

// Turns ordered paths into the polylines the tool follows: start choice,
// flattening, thinning, overcut and drag-blade compensation, passes.
namespace cnc {

struct StartCandidate
{
    bool isLine = false;
    bool reverse = true;
    float deviation = 360.0f;   // degrees from the reference direction
    int element = 0;
};

struct TurnRecord
{
    bool reverse = false;
    float deviation = 0.0f;
};

std::vector<std::vector<CNCPoint>> buildToolPaths(int device, std::vector<CNCPath> paths, bool compensate,
                                                  int bladeOffset, float cornerScale, float endScale,
                                                  int mediaWidth, int passes);

// The path started at the element whose direction is nearest the reference,
// possibly reversed; open paths come back unchanged.
CNCPath chooseStartElement(const CNCPath& path, float referenceAngle);

bool isClosedPath(const CNCPath& path);
TurnRecord turnRecord(float angle, float referenceAngle);

// Candidate order: lines first, then smaller deviation, then no reversal first.
bool candidateLess(const StartCandidate& a, const StartCandidate& b);

}
