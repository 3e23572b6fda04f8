/*
 * Keeps two node lists and answers undo with the first and redo with the second, each as the XML
 * text of one root element. The element tree itself is not touched here.
 */
#include "actionxmlnode.h"

// The XML-node action: before and after states as node lists.

#include <QStringList>

namespace {

// The keys of a "property" text: entries "key|value" separated by ";".
QStringList propertyKeys(const std::wstring& property)
{
    QStringList keys;
    const QStringList entries = QString::fromStdWString(property).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // An entry without "|" counts as a key in full.
    for (const QString& entry : entries)
        keys.append(entry.section(QLatin1Char('|'), 0, 0));
    return keys;
}

} // namespace

void CActionXMLNode::SetNodes(const QList<XmlNodeW>& before, const QList<XmlNodeW>& after)
{
    // Stored first, since SetAfterNodes adds the missing entries to these nodes.
    m_before = before;
    SetAfterNodes(after);
}

void CActionXMLNode::SetAfterNodes(const QList<XmlNodeW>& after)
{
    m_after = after;
    QStringList added;
    for (const XmlNodeW& node : after) {
        for (const QString& key : propertyKeys(node.getAttribute(L"property"))) {
            // Each key is kept once, so a before node gets one entry however many after nodes
            // carry it.
            if (!added.contains(key))
                added.append(key);
        }
    }
    for (XmlNodeW& node : m_before) {
        std::wstring property = node.getAttribute(L"property");
        const QStringList own = propertyKeys(property);
        // Before "fill|red" and after "fill|blue;stroke|black" give "fill|red;stroke|". An empty
        // property gains a leading ";", which propertyKeys skips.
        for (const QString& key : added) {
            if (!own.contains(key))
                property += L";" + key.toStdWString() + L"|";
        }
        if (!property.empty())
            node.setAttribute(L"property", property);
    }
}

std::wstring CActionXMLNode::Wrap(const QList<XmlNodeW>& nodes)
{
    XmlNodeW root(L"svgsvg");
    root.setAttribute(L"selectelementids", L"");
    root.setAttribute(L"editingfocusid", L"");
    for (const XmlNodeW& node : nodes)
        root.appendChild(node);
    return root.toXml();
}

std::wstring CActionXMLNode::Undo()
{
    return Wrap(m_before);
}

std::wstring CActionXMLNode::Redo()
{
    return Wrap(m_after);
}
