#pragma once

#include "svgelementstyleable.h"

// A gradient stop: its offset as written, its colour and opacity from the
// style.
class CSVGElementStop : public CSVGElementStyleable
{
public:
    explicit CSVGElementStop(CSVGDocument* document);
    ~CSVGElementStop() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::wstring GetAttribute(const std::wstring& name) const override;
    bool ParseStopAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    // "50%" and "0.5" both give 0.5; empty or unreadable gives 0.
    float GetOffset() const;
    std::wstring GetStopColor();
    std::wstring GetStopOpacity();

private:
    std::wstring m_strOffset;
};
