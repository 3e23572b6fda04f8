#pragma once

#include "actionbase.h"

// Grouping: undo moves the group's children to its parent and holds the
// emptied group; redo puts them back into it.
class CActionGroup : public CActionBase
{
public:
    CActionGroup(CSVGDocument* document, CSVGElement* group);
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    CSVGElement* m_pGroup;
    CSVGElement* m_pParent;
    std::vector<CSVGElement*> m_children;
};

// Ungrouping: redo moves the children out, folding the group's transform
// into theirs, and holds the group; undo puts everything back.
class CActionUnGroup : public CActionBase
{
public:
    CActionUnGroup(CSVGDocument* document, CSVGElement* group);
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    CSVGElement* m_pGroup;
    CSVGElement* m_pParent;
    CSVGElement* m_pNext;
    std::vector<CSVGElement*> m_children;
};
