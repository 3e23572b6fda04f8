#pragma once

#include <string>

// The 2-D affine transform of the SVG code: (x, y) -> (a·x + c·y + e,
// b·x + d·y + f), all in single precision. A·B applies B first, then A.
class CSVGMatrix
{
public:
    CSVGMatrix() = default;
    CSVGMatrix(float a, float b, float c, float d, float e, float f);
    // Copies carry the numbers only; the parsed text stays behind.
    CSVGMatrix(const CSVGMatrix& other);
    CSVGMatrix& operator=(const CSVGMatrix& other);
    virtual ~CSVGMatrix() = default;

    static CSVGMatrix Identity() { return CSVGMatrix(); }

    void Reset();
    void Multiply(const CSVGMatrix& other);        // this <- this·other
    // A singular matrix has no inverse; it becomes the identity.
    void Invert();
    void PostTranslate(float dx, float dy);        // this <- this·T
    void Translate(float dx, float dy);            // this <- T·this
    void ScaleBy(float sx, float sy);              // this <- this·S
    void Scale(float sx, float sy);                // this <- S·this
    void Rotate(float angle);                      // degrees, this <- this·R
    void SkewX(float angle);
    void SkewY(float angle);

    // Reads an SVG transform list: items "name(args)" applied in text order,
    // rotate about its centre when it has one. A list that SVG holds void
    // (an unknown name, a wrong count of numbers, text that is no number)
    // leaves the identity, as an empty one does.
    void Parse(const std::wstring& text);
    // "matrix(a,b,c,d,e,f)" with four decimals where needed.
    std::wstring ToString() const;

    // The text given to Parse while no item has changed the numbers.
    const std::wstring& GetText() const { return m_text; }

    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float e = 0.0f;
    float f = 0.0f;

private:
    void set(float na, float nb, float nc, float nd, float ne, float nf);

    std::wstring m_text;
};
