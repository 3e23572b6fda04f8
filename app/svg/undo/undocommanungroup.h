#pragma once

#include "svgelementundocommand.h"
#include <vector>

// Takes a group-like element apart: redo moves its children right after it
// in their order and takes the emptied element out of the tree (the command
// owns it then); undo puts it back at its place with the children inside.
class UndoCommandTakeApart : public SVGElementUndoCommand
{
public:
    ~UndoCommandTakeApart() override;

    void undo() override;
    void redo() override;

protected:
    UndoCommandTakeApart(CSVGDocument* document, CSVGElement* element);

    // The steps in which ungrouping, unmerging and undistorting differ.
    virtual void ReleaseChild(CSVGElement* child);
    virtual void AfterChildOut(CSVGElement*) {}
    virtual void AfterElementOut() {}
    virtual void AfterChildIn(CSVGElement*) {}
    virtual void FinishUndo();

    CSVGElement* m_pElement = nullptr;
    CSVGElement* m_pParent = nullptr;
    CSVGElement* m_pPrevious = nullptr;
    CSVGElement* m_pNext = nullptr;
    std::vector<CSVGElement*> m_children;
};

class UndoCommanUnGroup : public UndoCommandTakeApart
{
public:
    UndoCommanUnGroup(CSVGDocument* document, CSVGElement* group);
    ~UndoCommanUnGroup() override;
};

class UndoCommanUnMerge : public UndoCommandTakeApart
{
public:
    UndoCommanUnMerge(CSVGDocument* document, CSVGElement* merge);
    ~UndoCommanUnMerge() override;

protected:
    void AfterChildOut(CSVGElement* child) override;
    void AfterElementOut() override;
    void AfterChildIn(CSVGElement* child) override;
    void FinishUndo() override;
};

class UndoCommanUnDistort : public UndoCommandTakeApart
{
public:
    UndoCommanUnDistort(CSVGDocument* document, CSVGElement* distort);
    ~UndoCommanUnDistort() override;

protected:
    void ReleaseChild(CSVGElement* child) override;
    void AfterChildOut(CSVGElement* child) override;
    void FinishUndo() override;
};
