#pragma once

#include <string>
#include <vector>

class CActionBase;

// A list of actions with a cursor: actions before the cursor are done,
// those at and after it are undone (the redo tail). The history owns them.
class ActionHistory
{
public:
    ActionHistory() = default;
    ~ActionHistory();
    ActionHistory(const ActionHistory&) = delete;
    ActionHistory& operator=(const ActionHistory&) = delete;

    // Frees the redo tail and appends action (taking ownership) as done.
    void Add(CActionBase* action);
    std::wstring Undo();
    std::wstring Redo();
    bool CanUndo() const { return m_nCursor > 0; }
    bool CanRedo() const { return m_nCursor < int(m_actions.size()); }
    // Forgets the last done action and the redo tail.
    void DropLast();
    // The last action when it is a composite, respectively an XML-node action.
    CActionBase* GetLastComposite() const;
    CActionBase* GetLastXMLNode() const;
    void Clear();
    void Reset() { Clear(); }

    int GetCursor() const { return m_nCursor; }
    int GetCount() const { return int(m_actions.size()); }
    CActionBase* GetAction(int index) const;

private:
    void FreeFrom(int index);
    CActionBase* LastOfKind(int kind) const;

    std::vector<CActionBase*> m_actions;
    int m_nCursor = 0;
};
