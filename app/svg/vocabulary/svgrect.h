#pragma once

#include "svgpoint.h"
#include "svgpointpair.h"

class CSVGMatrix;

// An axis-aligned rectangle: left, top, extent right and extent down.
class CSVGRect
{
public:
    CSVGRect() = default;
    CSVGRect(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}

    void Clear();
    // True when either extent is (nearly) zero; a negative extent is not empty.
    bool IsEmpty() const;
    // Edges and corners belong to the rectangle.
    bool Contains(const CSVGPoint& point) const;
    // Each value within 1e-4 of the other's.
    bool Equals(const CSVGRect& other) const;
    CSVGRect Inflate(float dx, float dy) const;
    // Bounding rectangle of the four mapped corners.
    CSVGRect Transform(const CSVGMatrix& matrix) const;
    // (left, top) and (right, bottom).
    CSVGPointPair ToCorners() const;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
