#pragma once

#include "svgelementundocommand.h"

// One attribute of one element: the value it had when the command was made
// and the new value. Redo writes the new value, undo the old one; both then
// bring the element's derived state (total transform, curvature, distortion,
// box, tiles) in line.
class UndoCommandAttr : public SVGElementUndoCommand
{
public:
    UndoCommandAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& name,
                    const std::wstring& newValue, bool notify);
    ~UndoCommandAttr() override;

    void undo() override;
    void redo() override;
    void saveAfterState() override {}

    std::wstring GetOldValue() const { return m_strOldValue; }
    std::wstring GetNewValue() const { return m_strNewValue; }

private:
    void Apply(const std::wstring& value, bool present, bool isRedo);

    CSVGElement* m_pElement = nullptr;
    std::wstring m_strName;
    std::wstring m_strOldValue;
    std::wstring m_strNewValue;
    bool m_bOldPresent = false;
    bool m_bNotify = true;
};
