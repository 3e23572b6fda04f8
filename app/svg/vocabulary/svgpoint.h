#pragma once

class CSVGMatrix;

// A point of the SVG code, in user units.
class CSVGPoint
{
public:
    CSVGPoint() = default;
    CSVGPoint(float px, float py) : x(px), y(py) {}

    // The point mapped by the matrix; this point is unchanged.
    CSVGPoint Transform(const CSVGMatrix& matrix) const;
    CSVGPoint operator+(const CSVGPoint& other) const { return CSVGPoint(x + other.x, y + other.y); }

    float x = 0.0f;
    float y = 0.0f;
};
