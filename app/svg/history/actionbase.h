#pragma once

#include <QList>
#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;

// One recorded edit of the XML-tree action history. An action that takes
// an element out of the tree owns it until it puts it back; destroying the
// action frees what it owns.
class CActionBase
{
public:
    CActionBase(CSVGDocument* document, int kind) : m_nKind(kind), m_pDocument(document) {}
    virtual ~CActionBase();
    CActionBase(const CActionBase&) = delete;
    CActionBase& operator=(const CActionBase&) = delete;

    // The elements the action holds while they are out of the tree.
    virtual QList<CSVGElement*> GetChangedPaths() { return {}; }
    virtual std::wstring Undo() { return {}; }
    virtual std::wstring Redo() { return {}; }
    // Captures the state after the edit.
    virtual void SaveAfterState() {}

    int GetKind() const { return m_nKind; }
    CSVGDocument* GetDocument() const { return m_pDocument; }
    CSVGElement* GetHeldElement() const { return m_pHeld; }

    enum Kind { KindOther = 0, KindComposite = 1, KindAdd = 2, KindXmlNode = 3, KindAttr = 4, KindValue = 5,
                KindDel = 6 };

protected:
    void Hold(CSVGElement* element) { m_pHeld = element; }
    void Release() { m_pHeld = nullptr; }
    // Writes the "====<class>::<step>()====" debug line.
    static void LogStep(const char* className, const char* step);

    int m_nKind;
    CSVGDocument* m_pDocument;

private:
    CSVGElement* m_pHeld = nullptr;
};

// Child actions run as one: undone last to first, redone first to last.
class CActionComposite : public CActionBase
{
public:
    explicit CActionComposite(CSVGDocument* document) : CActionBase(document, KindComposite) {}
    ~CActionComposite() override;

    // Takes ownership of action (null is ignored).
    void AddAction(CActionBase* action);
    const std::vector<CActionBase*>& GetActions() const { return m_actions; }

    // The held elements of the delete actions among the children.
    QList<CSVGElement*> GetChangedPaths() override;
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    std::vector<CActionBase*> m_actions;
};
