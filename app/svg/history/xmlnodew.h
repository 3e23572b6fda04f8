#pragma once

#include <QList>
#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;
class QDomElement;
class QXmlStreamReader;

// The attributes of one selection-handle rectangle.
struct HandleRecord
{
    bool small = false;
    std::wstring x;
    std::wstring y;
    std::wstring fill;
    std::wstring ownerId;
    std::wstring id;
    std::wstring index;
};

// A small XML node held by value: name, text, attributes in order and
// child nodes. Trees loaded from text or elements are at most kMaxDepth
// levels deep; the walks below stop there too.
class XmlNodeW
{
public:
    static constexpr int kMaxDepth = 256;
    // Longest XML text loadFromXml accepts, in characters.
    static constexpr int kMaxTextLength = 16 * 1024 * 1024;

    XmlNodeW() = default;
    explicit XmlNodeW(const std::wstring& name) : m_name(name) {}

    void setName(const std::wstring& name) { m_name = name; }
    std::wstring getName() const { return m_name; }
    void setText(const std::wstring& text) { m_text = text; }
    std::wstring getText() const { return m_text; }

    // The text as one CDATA section; CDATA delimiters inside it are swapped
    // for markers so the section stays whole.
    void swapCDataMarkers(const std::wstring& text);
    // The text with the markers and the CDATA wrapping undone.
    std::wstring getCDataText() const;

    // Replaces an attribute of that name by appending the new pair.
    void setAttribute(const std::wstring& name, const std::wstring& value);
    std::wstring getAttribute(const std::wstring& name) const;
    double getAttributeNumber(const std::wstring& name) const;
    void getAttributes(std::vector<std::wstring>& names, std::vector<std::wstring>& values) const;

    void appendChild(const XmlNodeW& node) { m_children.append(node); }
    const QList<XmlNodeW>& getChildren() const { return m_children; }
    // This node or the first descendant (depth first) whose "id" is id.
    XmlNodeW* findById(const std::wstring& id);
    // The nodes from this one down to target (both included); empty when
    // target is not in this tree.
    QList<const XmlNodeW*> findPath(const XmlNodeW* target) const;

    // False, with this node unchanged, for malformed text, text longer than
    // kMaxTextLength or nesting deeper than kMaxDepth.
    bool loadFromXml(const std::wstring& text);
    // Nodes below kMaxDepth levels are left out.
    void loadFromDomElement(const QDomElement& element);
    bool loadFromElement(CSVGElement* element);
    bool loadFromElementWithBox(CSVGElement* element);
    void setHandleAttributes(const HandleRecord& record);

    // A new detached element tree owned by the caller; null when the
    // document cannot make an element of this name.
    CSVGElement* toElement(CSVGDocument* document) const;
    // The product of the "transform" attributes from this node down to target.
    std::wstring getTotalTransform(const XmlNodeW* target) const;
    // Values and text are written as they are, without escaping.
    std::wstring toXml() const;
    std::wstring toJson(bool top) const;

private:
    void loadDom(const QDomElement& element, int depth);
    // Reads the element the reader stands on; false when malformed or too deep.
    bool readElement(QXmlStreamReader& reader, int depth);
    void writeXml(std::wstring& out, int depth) const;
    void writeJson(std::wstring& out, bool top, int depth) const;
    CSVGElement* buildElement(CSVGDocument* document, int depth) const;

    QList<XmlNodeW> m_children;
    std::wstring m_name;
    std::wstring m_text;
    std::vector<std::wstring> m_attributeNames;
    std::vector<std::wstring> m_attributeValues;
};
