#pragma once

#include "svgelementundocommand.h"
#include <QVector>

// Builds a new group-like element from existing elements: redo puts the new
// element into the parent (before the reference sibling, or last) and moves
// the members into it; undo takes the members back to their former places
// and the new element out. The command owns the new element while it is
// out of the tree.
//
// Undo puts the members back at the child indices they had, in ascending
// order, so their sibling order survives whatever order they were picked in.
class UndoCommandBuildGroup : public SVGElementUndoCommand
{
public:
    ~UndoCommandBuildGroup() override;

    void undo() override;
    void redo() override;

protected:
    UndoCommandBuildGroup(CSVGDocument* document, CSVGElement* parent, CSVGElement* newElement,
                          const QVector<CSVGElement*>& members, CSVGElement* reference);

    // The steps in which grouping, merging and distorting differ.
    virtual void BeforeMoveIn(CSVGElement*) {}
    virtual void AfterMoveIn(CSVGElement*) {}
    virtual void BuildResult() {}
    virtual void FinishRedo();
    virtual void AfterPutBack(CSVGElement*) {}
    virtual void FinishUndo(CSVGElement*) {}

    CSVGElement* m_pNewElement = nullptr;
    CSVGElement* m_pParent = nullptr;
    CSVGElement* m_pReference = nullptr;
    QVector<CSVGElement*> m_members;
    QVector<CSVGElement*> m_formerParents;
    QVector<CSVGElement*> m_formerPrevious;
    QVector<CSVGElement*> m_formerNext;
    QVector<int> m_formerIndices;
};

// Groups elements into a new g.
class UndoCommanGroup : public UndoCommandBuildGroup
{
public:
    UndoCommanGroup(CSVGDocument* document, CSVGElement* parent, CSVGElement* group,
                    const QVector<CSVGElement*>& members, CSVGElement* reference);
    ~UndoCommanGroup() override;

protected:
    void BuildResult() override;
};

// Puts the sources of a boolean merge into the merge result.
class UndoCommanMerge : public UndoCommandBuildGroup
{
public:
    UndoCommanMerge(CSVGDocument* document, CSVGElement* parent, CSVGElement* merge,
                    const QVector<CSVGElement*>& members, CSVGElement* reference);
    ~UndoCommanMerge() override;

protected:
    void AfterMoveIn(CSVGElement* member) override;
    void AfterPutBack(CSVGElement* member) override;
    void FinishUndo(CSVGElement* outerDistort) override;
};

// Puts elements into a new distort group and distorts them.
class UndoCommanDistort : public UndoCommandBuildGroup
{
public:
    UndoCommanDistort(CSVGDocument* document, CSVGElement* parent, CSVGElement* distort,
                      const QVector<CSVGElement*>& members, CSVGElement* reference);
    ~UndoCommanDistort() override;

    int GetDistortType() const { return m_nDistortType; }
    int GetDistortValue() const { return m_nDistortValue; }

protected:
    void BeforeMoveIn(CSVGElement* member) override;
    void BuildResult() override;
    void FinishRedo() override;
    void AfterPutBack(CSVGElement* member) override;
    void FinishUndo(CSVGElement* outerDistort) override;

private:
    int m_nDistortType = 1;
    int m_nDistortValue = 0;
};
