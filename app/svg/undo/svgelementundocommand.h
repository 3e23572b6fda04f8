#pragma once

#include <QUndoCommand>
#include <string>

class CSVGDocument;
class CSVGElement;

// The base of the document's undo commands: the document they edit, the
// element's name, tag and id when the command was made, and the one element
// the command owns while the command keeps it out of the tree.
//
// Ownership follows the pointer: a command frees its held element when it is
// destroyed; an element back in the tree is held by nobody. Ids are never
// consulted, because a released id can name another element later.
class SVGElementUndoCommand : public QUndoCommand
{
public:
    explicit SVGElementUndoCommand(CSVGDocument* document, int kind = 0);
    ~SVGElementUndoCommand() override;
    SVGElementUndoCommand(const SVGElementUndoCommand&) = delete;
    SVGElementUndoCommand& operator=(const SVGElementUndoCommand&) = delete;

    // Captures the state after the change, for the commands that need it.
    virtual void saveAfterState() {}

    int GetKind() const { return m_nKind; }
    CSVGDocument* GetDocument() const { return m_pDocument; }
    std::wstring GetElementName() const { return m_strName; }
    std::wstring GetTagName() const { return m_strTag; }
    std::wstring GetElementId() const { return m_strId; }
    // The element this command keeps out of the tree (owned), or null.
    CSVGElement* GetHeldElement() const { return m_pHeld; }

protected:
    // Notes the element's "name", tag and "id".
    void RecordNames(const CSVGElement* element);
    // The element is out of the tree because of this command: it owns it.
    void Hold(CSVGElement* element) { m_pHeld = element; }
    // The element went back into the tree.
    void Release() { m_pHeld = nullptr; }
    // Logs marker with the recorded strings and frees the held element with
    // its whole subtree.
    void FreeHeld(const char* marker);

    // Puts element back into parent: before next when that is still a
    // child, else after previous when that is still a child, else last.
    static void PutBack(CSVGElement* parent, CSVGElement* element, CSVGElement* previous, CSVGElement* next);
    // Gives element the attribute value, or takes the attribute away when
    // it was not set at all (an empty value first, so the style follows).
    static void RestoreAttribute(CSVGElement* element, const std::wstring& name, const std::wstring& value,
                                 bool present, bool notify);
    // The previous and next sibling of element in its parent (null at the ends).
    static void Neighbours(const CSVGElement* element, CSVGElement*& previous, CSVGElement*& next);

    int m_nKind = 0;
    CSVGDocument* m_pDocument = nullptr;
    std::wstring m_strName;
    std::wstring m_strTag;
    std::wstring m_strId;

private:
    CSVGElement* m_pHeld = nullptr;
};
