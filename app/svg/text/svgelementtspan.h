#pragma once

#include "svgelementshape.h"

// One line of a multi-line text: its characters live in one textcontent
// child; "x", "y", "dx" and "dy" are kept as plain attributes.
class CSVGElementTspan : public CSVGElementShape
{
public:
    explicit CSVGElementTspan(CSVGDocument* document);
    ~CSVGElementTspan() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    // The same with a text held elsewhere already, shared instead of copied.
    void SetAttributeOfId(const std::wstring& name, int id, const CSVGSharedText& value, bool notify);
    // True for "x", "y", "dx" and "dy"; notify then marks the path for rebuild.
    bool SetPositionAttribute(const std::wstring& name, bool notify);
    // Replaces the children with one textcontent holding the text.
    void SetText(const std::wstring& text, bool notify) override;
    // The text of the only textcontent child; empty otherwise.
    std::wstring GetText() const override;
    void UpdateBBox() override;
};
