#pragma once

#include <cstdint>

// One segment of path data with its end point in absolute coordinates.
// Format writes the segment's text: mode 0 is the spaced form with two
// decimals, mode 1 the comma form.
class CSVGPathSeg
{
public:
    enum Type : int16_t {
        Moveto = 0,
        Lineto = 2,
        CurvetoCubic = 4,
        CurvetoQuadratic = 6,
        Arc = 8,
        CurvetoCubicSmooth = 14,
        CurvetoQuadraticSmooth = 16,
        ClosePath = 18,
    };

    explicit CSVGPathSeg(int16_t type) : m_type(type) {}
    virtual ~CSVGPathSeg() = default;

    // Writes at most size - 2 characters and a terminating NUL, like
    // swprintf with a count of size - 1; returns the number of characters
    // written, or -1 (and an empty text) when the text does not fit.
    virtual int Format(wchar_t* buffer, int size) const;

    int16_t GetType() const { return m_type; }
    void SetFormatMode(int mode) { m_formatMode = mode; }
    int GetFormatMode() const { return m_formatMode; }

    float x = 0.0f;
    float y = 0.0f;

protected:
    // Copies the narrow text into the caller's buffer under the rules of Format.
    static int Emit(wchar_t* buffer, int size, const char* text, int length);

private:
    int16_t m_type;
    int m_formatMode = 0;
};

class CSVGPathSegMoveto : public CSVGPathSeg
{
public:
    CSVGPathSegMoveto() : CSVGPathSeg(Moveto) {}
    int Format(wchar_t* buffer, int size) const override;
};

class CSVGPathSegLineto : public CSVGPathSeg
{
public:
    CSVGPathSegLineto() : CSVGPathSeg(Lineto) {}
    int Format(wchar_t* buffer, int size) const override;
};

class CSVGPathSegCurvetoCubic : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoCubic() : CSVGPathSeg(CurvetoCubic) {}
    int Format(wchar_t* buffer, int size) const override;

    float c1x = 0.0f;
    float c1y = 0.0f;
    float c2x = 0.0f;
    float c2y = 0.0f;
};

class CSVGPathSegCurvetoQuadratic : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoQuadratic() : CSVGPathSeg(CurvetoQuadratic) {}
    int Format(wchar_t* buffer, int size) const override;

    float c1x = 0.0f;
    float c1y = 0.0f;
};

class CSVGPathSegArc : public CSVGPathSeg
{
public:
    CSVGPathSegArc() : CSVGPathSeg(Arc) {}
    int Format(wchar_t* buffer, int size) const override;

    float r1 = 0.0f;
    float r2 = 0.0f;
    float angle = 0.0f;        // x-axis rotation, degrees
    uint8_t largeArc = 0;
    uint8_t sweep = 0;
};

class CSVGPathSegCurvetoCubicSmooth : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoCubicSmooth() : CSVGPathSeg(CurvetoCubicSmooth) {}
    int Format(wchar_t* buffer, int size) const override;

    float c2x = 0.0f;
    float c2y = 0.0f;
};

// Writes nothing in either mode.
class CSVGPathSegCurvetoQuadraticSmooth : public CSVGPathSeg
{
public:
    CSVGPathSegCurvetoQuadraticSmooth() : CSVGPathSeg(CurvetoQuadraticSmooth) {}
};

// Has no end point of its own: x and y hold the marker -100000.
class CSVGPathSegClosePath : public CSVGPathSeg
{
public:
    CSVGPathSegClosePath() : CSVGPathSeg(ClosePath)
    {
        x = -100000.0f;
        y = -100000.0f;
    }
    int Format(wchar_t* buffer, int size) const override;
};
