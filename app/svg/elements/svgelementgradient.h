#pragma once

#include "svgelement.h"
#include <QGradientStops>
#include <cstdint>
#include <vector>

// The common part of the linear and radial gradients: the stop table
// (own stop children, then those of the gradient named by "xlink:href"),
// the units and the gradient transform. Written to SVG only when the design
// refers to it.
class CSVGElementGradient : public CSVGElement
{
public:
    ~CSVGElementGradient() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool WriteXml(std::wstring& out, int depth) override;

    // Rebuilds the stop table: one entry per stop plus an entry at offset 0
    // and one at 1 carrying the colours of the first and last stop.
    virtual void BuildFromStopElement();
    // "gradientUnits", "xlink:href", "gradientTransform"; false otherwise.
    bool SetGradientAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // The parsed "gradientTransform", or the identity.
    CSVGMatrix GetGradientTransform() const;

    int GetStopCount() const { return int(m_stopColors.size()); }
    // Packed colours: red bits 0-7, green 8-15, blue 16-23, alpha 24-31.
    const std::vector<uint32_t>& GetStopColors() const { return m_stopColors; }
    const std::vector<float>& GetStopOffsets() const { return m_stopOffsets; }
    std::wstring GetGradientUnits() const { return m_strUnits; }
    // Every stop as a Qt gradient stop; alpha multiplied by opacity.
    QGradientStops MakeGradientStops(float opacity) const;

    // Whether the document refers to the element's id (written to SVG only then).
    static bool IsReferenced(const CSVGElement* element);

protected:
    CSVGElementGradient(CSVGDocument* document, const std::wstring& tag, short type);
    bool WriteXmlOpen(std::wstring& out, int depth) override;
    // Sorts the stops by offset (stable) and sets the two end entries.
    void SortStops();

    std::vector<uint32_t> m_stopColors;
    std::vector<float> m_stopOffsets;
    std::wstring m_strUnits;
    std::wstring m_strHref;
    std::wstring m_strTransform;
};
