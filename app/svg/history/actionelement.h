#pragma once

#include "actionbase.h"

// Adding an element: undo takes it out again, redo puts it back.
class CActionAdd : public CActionBase
{
public:
    CActionAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    CSVGElement* m_pElement;
    CSVGElement* m_pParent;
};

// Deleting an element: redo takes it out, undo puts it back at its place.
class CActionDel : public CActionBase
{
public:
    CActionDel(CSVGDocument* document, CSVGElement* element);
    QList<CSVGElement*> GetChangedPaths() override;
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    CSVGElement* m_pPrevious = nullptr;
    CSVGElement* m_pNext = nullptr;
    CSVGElement* m_pElement;
    CSVGElement* m_pParent = nullptr;
};

// One attribute of one element, before and after.
class CActionAttr : public CActionBase
{
public:
    CActionAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& name);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void SaveAfterState() override;

    std::wstring GetOldValue() const { return m_strOldValue; }
    std::wstring GetNewValue() const { return m_strNewValue; }

private:
    void Apply(const std::wstring& value);

    CSVGElement* m_pElement;
    std::wstring m_strName;
    std::wstring m_strOldValue;
    std::wstring m_strNewValue;
};

// The text of one element, before and after.
class CActionValue : public CActionBase
{
public:
    CActionValue(CSVGDocument* document, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void SaveAfterState() override;

private:
    void Apply(const std::wstring& text);

    CSVGElement* m_pElement;
    std::wstring m_strOldText;
    std::wstring m_strNewText;
};
