#pragma once

// The largest width and height an element may take on the mat or sheet,
// in document units.
struct CUTSIZE
{
    double width = 0.0;
    double height = 0.0;
};
