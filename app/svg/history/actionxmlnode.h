#pragma once

#include "actionbase.h"
#include "xmlnodew.h"

// An edit recorded as XML nodes before and after; undo and redo answer the
// XML text of the state to restore.
class CActionXMLNode : public CActionBase
{
public:
    CActionXMLNode() : CActionBase(nullptr, KindXmlNode) {}

    void SetNodes(const QList<XmlNodeW>& before, const QList<XmlNodeW>& after);
    // Stores after, and gives every before node an empty entry in its
    // "property" for each key the after nodes have and it lacks, so undoing
    // clears the properties the edit added.
    void SetAfterNodes(const QList<XmlNodeW>& after);
    const QList<XmlNodeW>& GetAfterNodes() const { return m_after; }
    const QList<XmlNodeW>& GetBeforeNodes() const { return m_before; }

    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    static std::wstring Wrap(const QList<XmlNodeW>& nodes);

    QList<XmlNodeW> m_after;
    QList<XmlNodeW> m_before;
};
