#pragma once

// Small designs for the editing tests: shapes and groups added to a
// document with their boxes computed, and a snapshot of the whole tree
// (tags, ids, attribute maps, child order) to compare states.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgmatrix.h"
#include "svgutil.h"
#include <QStringList>
#include <string>
#include <vector>

namespace editfixtures {

inline QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

inline CSVGElementShape* shapeOf(CSVGElement* element)
{
    return dynamic_cast<CSVGElementShape*>(element);
}

// A filled square path with a basic cut type, boxed and entered in its tiles.
inline CSVGElementShape* addSquare(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, float x, float y,
                                   float size, const std::wstring& fill = L"#ff0000")
{
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z")
                                 .arg(x)
                                 .arg(y)
                                 .arg(x + size)
                                 .arg(y + size)
                                 .toStdWString(),
                       true);
    path->SetAttribute(L"fill", fill, true);
    path->SetAttribute(L"stroke", L"none", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    parent->AppendChild(path, true, true);
    doc.UpdateElementBound(path, true);
    doc.RefreshElement(path);
    return shapeOf(path);
}

// A rect element (moved through its transform rather than its outline).
inline CSVGElementShape* addRect(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, float x, float y,
                                 float w, float h)
{
    CSVGElement* rect = doc.CreateElement(L"rect");
    rect->SetAttribute(L"id", id, false);
    rect->SetAttribute(L"x", std::to_wstring(int(x)), true);
    rect->SetAttribute(L"y", std::to_wstring(int(y)), true);
    rect->SetAttribute(L"width", std::to_wstring(int(w)), true);
    rect->SetAttribute(L"height", std::to_wstring(int(h)), true);
    rect->SetAttribute(L"fill", L"#00ff00", true);
    rect->SetAttribute(L"ctype", L"_ct_jc", true);
    parent->AppendChild(rect, true, true);
    doc.UpdateElementBound(rect, true);
    doc.RefreshElement(rect);
    return shapeOf(rect);
}

// A text in DejaVu Sans placed by its transform, as the program's texts are.
inline CSVGElementText* addText(CSVGDocument& doc, const std::wstring& id, const std::wstring& content,
                                float x = 100, float y = 700)
{
    CSVGElement* element = doc.CreateElement(L"text");
    element->SetAttribute(L"id", id, false);
    element->SetAttribute(L"font-family", L"DejaVu Sans", true);
    element->SetAttribute(L"font-size", L"24pt", true);
    element->SetAttribute(L"x", L"0", true);
    element->SetAttribute(L"y", L"0", true);
    element->SetAttribute(L"transform", CSVGMatrix(1, 0, 0, 1, x, y).ToString(), true);
    element->SetText(content, true);
    doc.GetSvgRoot()->AppendChild(element, true, true);
    auto* text = dynamic_cast<CSVGElementText*>(element);
    text->UpdateLayoutTransform(true);
    text->UpdateTextTransform(true);
    doc.UpdateElementBound(text, true);
    doc.RefreshElement(text);
    return text;
}

inline CSVGElementShape* addGroup(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id,
                                  const std::wstring& tag = L"g")
{
    CSVGElement* g = doc.CreateElement(tag);
    g->SetAttribute(L"id", id, false);
    parent->AppendChild(g, true, true);
    return shapeOf(g);
}

// Boxes every group from the leaves up, once the design is built.
inline void boxAll(CSVGDocument& doc)
{
    std::vector<CSVGElement*> all = doc.CollectAllElements();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (*it != doc.GetSvgRoot() && (*it)->IsShape() && (*it)->GetChildCount() > 0)
            doc.UpdateElementBound(*it, false);
    }
    doc.RenumberElements();
}

// The tree below the root: one line per element with its depth, tag, id
// and every attribute, in document order.
inline QStringList snapshot(CSVGDocument& doc)
{
    QStringList lines;
    std::vector<std::pair<CSVGElement*, int>> pending{{doc.GetSvgRoot(), 0}};
    while (!pending.empty()) {
        auto [element, depth] = pending.back();
        pending.pop_back();
        QString line = QString(depth, QLatin1Char(' ')) + q(element->GetTagName());
        for (const auto& [id, value] : element->GetAttributes())
            line += QStringLiteral(" %1=%2").arg(q(g_svgUtil.GetAttributeName(id)), q(value));
        lines << line;
        const auto& children = element->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it, depth + 1);
    }
    return lines;
}

// The ids of parent's children in order.
inline QStringList childIds(const CSVGElement* parent)
{
    QStringList ids;
    for (CSVGElement* child : parent->GetChildren())
        ids << q(child->GetId());
    return ids;
}

inline CSVGElement* byId(CSVGDocument& doc, const std::wstring& id)
{
    return doc.GetSvgRoot()->FindById(id);
}

inline int undoSteps(const CSVGDocument& doc)
{
    return doc.GetUndoManager()->count();
}

// The elements, in order, as the whole selection (no promotion to groups).
inline void selectOnly(CSVGDocument& doc, const QVector<CSVGElement*>& elements)
{
    doc.ClearSelection();
    for (CSVGElement* element : elements)
        doc.AddToSelection(element, Qt::green, false);
}

// The elements with these ids, in order, as the whole selection.
inline void selectIds(CSVGDocument& doc, const QStringList& ids)
{
    QVector<CSVGElement*> elements;
    for (const QString& id : ids)
        elements << byId(doc, id.toStdWString());
    selectOnly(doc, elements);
}

// g { a } and b beside it, boxed: a (100, 100, 30) is g's only child.
inline CSVGElementShape* addLoneChildGroup(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* g = addGroup(doc, root, L"g");
    CSVGElementShape* a = addSquare(doc, g, L"a", 100, 100, 30);
    addSquare(doc, root, L"b", 300, 100, 30);
    boxAll(doc);
    return a;
}

// Selects the text alone and opens it for editing.
inline void edit(CSVGDocument& doc, CSVGElement* text)
{
    doc.ClearSelection();
    doc.AddToSelection(text, Qt::green, true);
    doc.EnterTextEdit();
}

// Selects the characters at the positions (from 1) through their boxes.
inline void selectChars(CSVGElementText* text, int first, int last)
{
    const QMap<int, CSVGRect> boxes = text->CollectCharBoxes();
    QRectF area;
    for (int position = first; position <= last; ++position) {
        const CSVGRect b = boxes.value(position);
        area |= QRectF(b.x, b.y, b.width, b.height).adjusted(2, 2, -2, -2);
    }
    text->SelectCharsInRect(CSVGRect(float(area.x()), float(area.y()), float(area.width()), float(area.height())));
}

} // namespace editfixtures
