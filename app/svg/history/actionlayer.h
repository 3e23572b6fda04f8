#pragma once

#include "actionbase.h"

// The z-order actions: an element moved among its siblings. Each step
// recomputes the bounds of the parent the element left and of the one it
// went to, renumbers the tree, and makes the parent it left the one the
// next step puts it into.
class CActionLayerBase : public CActionBase
{
public:
    CActionLayerBase(CSVGDocument* document, CSVGElement* element);

protected:
    enum class Fallback { Front, End };
    // Puts the element next to reference in the recorded parent (after or
    // before it); at the front or the end when reference is not a child.
    void Place(CSVGElement* reference, bool after, Fallback fallback);
    bool IsInRecordedParent() const;

    CSVGElement* m_pElement;
    CSVGElement* m_pParent;
};

class CActionLayer : public CActionLayerBase
{
public:
    CActionLayer(CSVGDocument* document, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void SaveAfterState() override;

private:
    CSVGElement* m_pBeforeAtStart;
    CSVGElement* m_pBeforeAfterEdit = nullptr;
};

// Up and down: both siblings around the element after the edit.
class CActionLayerNeighbours : public CActionLayerBase
{
public:
    using CActionLayerBase::CActionLayerBase;
    void SaveAfterState() override;

protected:
    CSVGElement* m_pNext = nullptr;
    CSVGElement* m_pPrevious = nullptr;
};

class CActionLayerUp : public CActionLayerNeighbours
{
public:
    using CActionLayerNeighbours::CActionLayerNeighbours;
    std::wstring Undo() override;
    std::wstring Redo() override;
};

class CActionLayerDown : public CActionLayerNeighbours
{
public:
    using CActionLayerNeighbours::CActionLayerNeighbours;
    std::wstring Undo() override;
    std::wstring Redo() override;
};

class CActionLayerTop : public CActionLayerBase
{
public:
    CActionLayerTop(CSVGDocument* document, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void SaveAfterState() override;

private:
    CSVGElement* m_pPreviousAfterEdit = nullptr;
    CSVGElement* m_pNextAtStart;
};

class CActionLayerBottom : public CActionLayerBase
{
public:
    CActionLayerBottom(CSVGDocument* document, CSVGElement* element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void SaveAfterState() override;

private:
    CSVGElement* m_pNextAfterEdit = nullptr;
    CSVGElement* m_pPreviousAtStart;
};
