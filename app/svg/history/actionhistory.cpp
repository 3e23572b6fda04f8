#include "actionhistory.h"

// The action history: done actions, the redo tail and the cursor between.

#include "actionbase.h"

ActionHistory::~ActionHistory()
{
    Clear();
}

void ActionHistory::FreeFrom(int index)
{
    // Newest first: a later action may hold what an earlier one refers to.
    while (int(m_actions.size()) > index) {
        delete m_actions.back();
        m_actions.pop_back();
    }
}

void ActionHistory::Add(CActionBase* action)
{
    if (!action)
        return;
    if (m_nCursor > int(m_actions.size()))
        m_nCursor = int(m_actions.size());
    FreeFrom(m_nCursor);
    m_actions.push_back(action);
    m_nCursor = int(m_actions.size());
}

std::wstring ActionHistory::Undo()
{
    if (m_nCursor <= 0)
        return {};
    --m_nCursor;
    return m_actions[size_t(m_nCursor)]->Undo();
}

std::wstring ActionHistory::Redo()
{
    if (m_nCursor >= int(m_actions.size()))
        return {};
    return m_actions[size_t(m_nCursor++)]->Redo();
}

void ActionHistory::DropLast()
{
    if (m_nCursor <= 0)
        return;
    --m_nCursor;
    FreeFrom(m_nCursor);
}

CActionBase* ActionHistory::LastOfKind(int kind) const
{
    return !m_actions.empty() && m_actions.back()->GetKind() == kind ? m_actions.back() : nullptr;
}

CActionBase* ActionHistory::GetLastComposite() const
{
    return LastOfKind(CActionBase::KindComposite);
}

CActionBase* ActionHistory::GetLastXMLNode() const
{
    return LastOfKind(CActionBase::KindXmlNode);
}

void ActionHistory::Clear()
{
    // Every action owns only what it took out of the tree itself, so each
    // is freed once without any bookkeeping of the elements met.
    FreeFrom(0);
    m_nCursor = 0;
}

CActionBase* ActionHistory::GetAction(int index) const
{
    return index >= 0 && index < int(m_actions.size()) ? m_actions[size_t(index)] : nullptr;
}
