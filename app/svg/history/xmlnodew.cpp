/*
 * Snapshots SVG elements into a plain value tree and turns such a tree back into elements, XML or
 * JSON. An element is serialised with WriteXml and parsed again by loadFromXml, so it meets the
 * same length and depth limits as any other text; a DOM element is copied node by node. The
 * recursive walks count depth from 0 at the starting node and stop at kMaxDepth, which bounds
 * their stack use. Attribute names and values sit in two parallel vectors, read in pairs only
 * while their lengths agree. Text from a leading CDATA section is stored with its delimiters, so
 * writeXml can emit it unchanged.
 */
#include "xmlnodew.h"

// The small XML node of the action history: attributes, CDATA text,
// loading from XML text and elements, writing as XML and as a JSON dump.

#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include "svgmatrix.h"
#include "svgutil.h"
#include <QDomElement>
#include <QString>
#include <QXmlStreamReader>

namespace {

const std::wstring kCDataBegin = L"<![CDATA[";
const std::wstring kCDataEnd = L"]]>";
const std::wstring kBeginMarker = L"VOLADATABEGIN";
const std::wstring kEndMarker = L"VOLADATAEND";

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not matched again. The searched text must not be empty: it would be found at every position and
// the loop would not end.
void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The names loadFromElementWithBox adds. writeXml leaves them out, while writeJson shows them.
bool isBoxAttribute(const std::wstring& name)
{
    return name == L"boxx" || name == L"boxy" || name == L"boxwidth" || name == L"boxheight";
}

void appendJsonString(std::wstring& out, const std::wstring& text)
{
    out += L'"';
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\') {
            out += L'\\';
            out += c;
        } else if (c == L'\n') {
            out += L"\\n";
        } else if (c < 0x20) {
            // Remaining control characters take the four-digit form: a tab, code 9, ends in 0009.
            out += QString::asprintf("\\u%04x", unsigned(c)).toStdWString();
        } else {
            out += c;
        }
    }
    out += L'"';
}

} // namespace

void XmlNodeW::swapCDataMarkers(const std::wstring& text)
{
    std::wstring body = text;
    if (body.find(kCDataBegin) != std::wstring::npos) {
        replaceAll(body, kCDataBegin, kBeginMarker);
        replaceAll(body, kCDataEnd, kEndMarker);
    }
    m_text = kCDataBegin + body + kCDataEnd;
}

std::wstring XmlNodeW::getCDataText() const
{
    std::wstring text = m_text;
    // Markers become delimiters again before the wrapping is cut. The cut goes by length from both
    // ends, so delimiters restored in the middle stay.
    replaceAll(text, kBeginMarker, kCDataBegin);
    replaceAll(text, kEndMarker, kCDataEnd);
    if (text.compare(0, kCDataBegin.size(), kCDataBegin) == 0) {
        const size_t wrap = kCDataBegin.size() + kCDataEnd.size();
        // The wrapping takes 9 characters in front and 3 behind: a stored text of 14 gives
        // substr(9, 2). A text shorter than 12 gives an empty result, which also keeps the
        // unsigned subtraction from wrapping round.
        return text.size() >= wrap ? text.substr(kCDataBegin.size(), text.size() - wrap) : std::wstring();
    }
    return text;
}

// Setting an existing name moves it to the end, so the order of calls decides the order in which
// attributes are written.
void XmlNodeW::setAttribute(const std::wstring& name, const std::wstring& value)
{
    if (m_attributeNames.size() == m_attributeValues.size()) {
        for (size_t i = 0; i < m_attributeNames.size();) {
            if (m_attributeNames[i] == name) {
                m_attributeNames.erase(m_attributeNames.begin() + long(i));
                m_attributeValues.erase(m_attributeValues.begin() + long(i));
            } else {
                // Advanced only when nothing was erased: an erase has already moved the next pair
                // into slot i.
                ++i;
            }
        }
    }
    m_attributeNames.push_back(name);
    m_attributeValues.push_back(value);
}

// Empty both for a missing attribute and for one with an empty value.
std::wstring XmlNodeW::getAttribute(const std::wstring& name) const
{
    if (m_attributeNames.size() != m_attributeValues.size())
        return {};
    for (size_t i = 0; i < m_attributeNames.size(); ++i) {
        if (m_attributeNames[i] == name)
            return m_attributeValues[i];
    }
    return {};
}

double XmlNodeW::getAttributeNumber(const std::wstring& name) const
{
    return double(g_svgUtil.StrToNumber(getAttribute(name)));
}

void XmlNodeW::getAttributes(std::vector<std::wstring>& names, std::vector<std::wstring>& values) const
{
    // On a mismatch the caller's vectors keep what they held.
    if (m_attributeNames.size() != m_attributeValues.size())
        return;
    names = m_attributeNames;
    values = m_attributeValues;
}

// An empty id matches the first node without one. The pointer leads into a child list of this
// tree, so appending to that list or reloading the tree can leave it dangling.
XmlNodeW* XmlNodeW::findById(const std::wstring& id)
{
    std::vector<std::pair<XmlNodeW*, int>> pending{{this, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (node->getAttribute(L"id") == id)
            return node;
        if (depth >= kMaxDepth)
            continue;
        // Pushed last to first because the stack returns the newest entry: the first child and all
        // below it come before the second.
        for (int i = node->m_children.size() - 1; i >= 0; --i)
            pending.emplace_back(&node->m_children[i], depth + 1);
    }
    return nullptr;
}

// Compares addresses, not contents, so a copy of a node in the tree is not found. The path always
// runs from this node to the one being visited, which makes it the answer once target is on top.
QList<const XmlNodeW*> XmlNodeW::findPath(const XmlNodeW* target) const
{
    // Depth first with the path to the current node kept alongside.
    struct Step
    {
        const XmlNodeW* node;
        int next;
    };
    std::vector<Step> path{{this, 0}};
    while (!path.empty()) {
        Step& top = path.back();
        if (top.next == 0 && top.node == target) {
            QList<const XmlNodeW*> result;
            for (const Step& step : path)
                result.append(step.node);
            return result;
        }
        // A path of 256 steps may still grow by one, reaching depth 256, the deepest level the
        // recursive walks visit too.
        if (top.next < top.node->m_children.size() && int(path.size()) <= kMaxDepth) {
            // The index advances before the push, since push_back may move the steps in memory and
            // leave top dangling.
            const XmlNodeW* child = &top.node->m_children[top.next++];
            path.push_back({child, 0});
        } else {
            path.pop_back();
        }
    }
    return {};
}

bool XmlNodeW::loadFromXml(const std::wstring& text)
{
    if (text.size() > size_t(kMaxTextLength))
        return false;
    // Read with the stream reader: it keeps attributes in document order.
    QXmlStreamReader reader(QString::fromStdWString(text));
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (!reader.isStartElement())
        return false;
    // Parsed into a separate node and assigned only after the last check, so no failure leaves a
    // half-loaded tree.
    XmlNodeW node;
    if (!node.readElement(reader, 0))
        return false;
    // Errors behind the root element, such as a second root, show only when the reader gets there.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return false;
    *this = node;
    return true;
}

// Expects a fresh node, since attributes and children are appended. Each child consumes its own
// end tag, so the first one this loop sees closes this element.
bool XmlNodeW::readElement(QXmlStreamReader& reader, int depth)
{
    m_name = reader.qualifiedName().toString().toStdWString();
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        m_attributeNames.push_back(attribute.qualifiedName().toString().toStdWString());
        m_attributeValues.push_back(attribute.value().toString().toStdWString());
    }
    bool first = true;
    bool textFirst = false;
    std::wstring text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // A child element below depth 256 fails the whole load, where loadDom just drops it.
            if (depth >= kMaxDepth)
                return false;
            first = false;
            XmlNodeW child;
            if (!child.readElement(reader, depth + 1))
                return false;
            m_children.append(child);
            break;
        }
        case QXmlStreamReader::Characters:
            // Skipped without clearing first, so text or CDATA after indentation still counts as
            // leading content.
            if (reader.isWhitespace())
                break;
            if (first && reader.isCDATA()) {
                m_text = kCDataBegin + reader.text().toString().toStdWString() + kCDataEnd;
            } else {
                // Text is kept only when it leads the content: x, a child element, then y give the
                // text xy, but a leading child leaves the text empty.
                textFirst = textFirst || first;
                text += reader.text().toString().toStdWString();
            }
            first = false;
            break;
        case QXmlStreamReader::EndElement:
            if (textFirst)
                m_text = text;
            return true;
        default:
            break;
        }
    }
    return false;
}

void XmlNodeW::loadFromDomElement(const QDomElement& element)
{
    *this = XmlNodeW();
    loadDom(element, 0);
}

void XmlNodeW::loadDom(const QDomElement& element, int depth)
{
    m_name = element.tagName().toStdWString();
    const QDomNamedNodeMap attributes = element.attributes();
    // QDomNamedNodeMap has no defined order, so attributes may come in another order than
    // loadFromXml gives.
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        m_attributeNames.push_back(attribute.name().toStdWString());
        m_attributeValues.push_back(attribute.value().toStdWString());
    }
    // The first child node alone decides. For leading plain text, QDomElement::text() also gathers
    // the text of nested elements, whereas readElement keeps only the element's own.
    const QDomNode first = element.firstChild();
    if (first.isCDATASection())
        m_text = kCDataBegin + first.toCDATASection().data().toStdWString() + kCDataEnd;
    else if (first.isText())
        m_text = element.text().toStdWString();
    if (depth >= kMaxDepth)
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName().isEmpty())
            continue;
        XmlNodeW node;
        node.loadDom(child, depth + 1);
        m_children.append(node);
    }
}

bool XmlNodeW::loadFromElement(CSVGElement* element)
{
    if (!element)
        return false;
    std::wstring text;
    element->WriteXml(text, 0);
    return loadFromXml(text);
}

// The box is added after the load, which replaces all attributes. An element that is not a shape
// gets no box and still returns true.
bool XmlNodeW::loadFromElementWithBox(CSVGElement* element)
{
    if (!loadFromElement(element))
        return false;
    if (auto* shape = element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr) {
        const CSVGRect box = shape->GetBBox();
        setAttribute(L"boxx", g_svgUtil.FormatNumber(box.x));
        setAttribute(L"boxy", g_svgUtil.FormatNumber(box.y));
        setAttribute(L"boxwidth", g_svgUtil.FormatNumber(box.width));
        setAttribute(L"boxheight", g_svgUtil.FormatNumber(box.height));
    }
    return true;
}

// Centres a square on the record's point: with x at 20, a small handle runs from 17 to 23 and a
// large one from 15 to 25.
void XmlNodeW::setHandleAttributes(const HandleRecord& record)
{
    const float inset = record.small ? 3.0f : 5.0f;
    const std::wstring side = record.small ? L"6" : L"10";
    setAttribute(L"x", g_svgUtil.FormatNumber(g_svgUtil.StrToNumber(record.x) - inset));
    setAttribute(L"y", g_svgUtil.FormatNumber(g_svgUtil.StrToNumber(record.y) - inset));
    setAttribute(L"width", side);
    setAttribute(L"height", side);
    setAttribute(L"stroke", L"#000000");
    setAttribute(L"fill", record.fill);
    setAttribute(L"stroke-opacity", L"1");
    setAttribute(L"stroke-width", L"1");
    setAttribute(L"fill-opacity", L"1");
    setAttribute(L"id", record.id);
    setAttribute(L"ownerid", record.ownerId);
    setAttribute(L"index", record.index);
    setAttribute(L"isfocus", L"true");
    setAttribute(L"nocheckmodify", L"true");
}

CSVGElement* XmlNodeW::toElement(CSVGDocument* document) const
{
    return document ? buildElement(document, 0) : nullptr;
}

CSVGElement* XmlNodeW::buildElement(CSVGDocument* document, int depth) const
{
    CSVGElement* element = document->CreateElement(m_name);
    if (!element)
        return nullptr;
    if (m_attributeNames.size() == m_attributeValues.size()) {
        for (size_t i = 0; i < m_attributeNames.size(); ++i)
            element->SetAttribute(m_attributeNames[i], m_attributeValues[i], true);
    }
    if (!m_text.empty())
        element->SetText(m_text, true);
    if (depth >= kMaxDepth)
        return element;
    for (const XmlNodeW& child : m_children) {
        // A child the document cannot make is skipped with everything below it; its siblings are
        // still built.
        if (CSVGElement* built = child.buildElement(document, depth + 1))
            element->AppendChild(built, true, true);
    }
    return element;
}

// Multiplies in path order, outermost node first, because matrix products depend on order. For a
// target outside the tree the path is empty and the result is the text of a newly made matrix.
std::wstring XmlNodeW::getTotalTransform(const XmlNodeW* target) const
{
    CSVGMatrix total;
    for (const XmlNodeW* node : findPath(target)) {
        const std::wstring transform = node->getAttribute(L"transform");
        if (transform.empty())
            continue;
        CSVGMatrix matrix;
        matrix.Parse(transform);
        total.Multiply(matrix);
    }
    return total.ToString();
}

std::wstring XmlNodeW::toXml() const
{
    std::wstring out;
    writeXml(out, 0);
    return out;
}

void XmlNodeW::writeXml(std::wstring& out, int depth) const
{
    out += L'<';
    out += m_name;
    if (m_attributeNames.size() == m_attributeValues.size()) {
        for (size_t i = 0; i < m_attributeNames.size(); ++i) {
            if (isBoxAttribute(m_attributeNames[i]))
                continue;
            out += L' ';
            out += m_attributeNames[i];
            out += L"=\"";
            out += m_attributeValues[i];
            out += L'"';
        }
    }
    out += L'>';
    // The line break is written only without text, as it would otherwise become part of the text
    // when read back.
    if (!m_text.empty())
        out += m_text;
    else
        out += L'\n';
    if (depth < kMaxDepth) {
        for (const XmlNodeW& child : m_children)
            child.writeXml(out, depth + 1);
    }
    out += L"</";
    out += m_name;
    out += L">\n";
}

std::wstring XmlNodeW::toJson(bool top) const
{
    std::wstring out;
    writeJson(out, top, 0);
    return out;
}

// With top set the result is a bare object and the node's name is not written; otherwise it is a
// member keyed by the name, to sit inside a parent object. The @ prefix and the #text key keep
// attributes and text apart from children.
void XmlNodeW::writeJson(std::wstring& out, bool top, int depth) const
{
    if (top) {
        out += L"{\n";
    } else {
        appendJsonString(out, m_name);
        out += L":{\n";
    }
    bool any = false;
    // Puts a comma before each member but the first, so none trails whichever parts are present.
    const auto separate = [&out, &any]() {
        if (any)
            out += L",\n";
        any = true;
    };
    if (m_attributeNames.size() == m_attributeValues.size()) {
        for (size_t i = 0; i < m_attributeNames.size(); ++i) {
            separate();
            appendJsonString(out, L"@" + m_attributeNames[i]);
            out += L':';
            appendJsonString(out, m_attributeValues[i]);
        }
    }
    if (!m_text.empty()) {
        separate();
        out += L"\"#text\":";
        appendJsonString(out, m_text);
    }
    if (depth < kMaxDepth) {
        for (const XmlNodeW& child : m_children) {
            separate();
            child.writeJson(out, false, depth + 1);
        }
    }
    out += L"}\n";
}
