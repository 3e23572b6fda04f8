#include "svgparse.h"

// Attach and flatten: the selection goes into a new group-like merge
// element whose outline is its members' outlines side by side. Attach gives
// the cut leaves one style; flatten turns every leaf into print-then-cut.
//
// Nothing here writes an element of the design: every change is an undo
// command in the composite, carried out when the document pushes it on its
// own thread.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommangroup.h"
#include "logcategories.h"
#include <QDebug>
#include <QJsonObject>

namespace {

bool isFlattenGroup(const CSVGElement* element)
{
    return element->GetType() == SVG_ELEM_MERGE && element->GetMergeType() == MERGE_FLAT;
}

bool isUniformCut(const std::wstring& cutType)
{
    return cutType == L"_ct_bw" || cutType == L"_ct_jc";
}

// The members (the non-null entries) and their shape leaves, in order.
void collectMembers(const QVector<CSVGElement*>& selection, QVector<CSVGElement*>& members,
                    QList<CSVGElement*>& leaves)
{
    for (CSVGElement* entry : selection) {
        if (!entry)
            continue;
        leaves.append(entry->GetShapeLeaves());
        members.append(entry);
    }
}

} // namespace

std::vector<std::pair<std::wstring, std::wstring>> CSVGParse::AttachStyleOf(CSVGElement* element)
{
    std::vector<std::pair<std::wstring, std::wstring>> style;
    if (!element)
        return style;
    for (const auto& [id, value] : element->GetAttributes()) {
        std::wstring name = g_svgUtil.GetAttributeName(id);
        if (IsMergeStyleAttribute(name, false))
            style.emplace_back(std::move(name), value);
    }
    return style;
}

void CSVGParse::AddLastFirst(UndoCommandComposite* composite, const QVector<SVGElementUndoCommand*>& commands)
{
    for (int i = commands.size() - 1; i >= 0; --i)
        composite->addCommand(commands[i]);
}

void CSVGParse::AddDescendantAttributeCommands(QVector<SVGElementUndoCommand*>& commands, CSVGElement* element,
                                               const std::wstring& name, const std::wstring& value)
{
    for (CSVGElement* child : CSVGDocument::DescendantsOutsideTexts(element))
        commands.append(new UndoCommandAttr(m_document, child, name, value, true));
}

bool CSVGParse::LayerMergeAttach(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite)
{
    qCDebug(lcSvg) << "element:" << "attach";
    CSVGElement* merge = m_document->CreateElement(L"merge");
    merge->SetMergeType(MERGE_ATTACH);
    CSVGElement* parent = m_document->GetSvgRoot();
    CSVGElement* reference = nullptr;
    if (!selection.isEmpty()) {
        // The group takes the place of the first selected element.
        CSVGElement* first = selection.first();
        parent = first ? first->GetParent() : nullptr;
        reference = first ? first->GetNextSibling() : nullptr;
    }
    QList<CSVGElement*> leaves;
    QVector<CSVGElement*> members;
    collectMembers(selection, members, leaves);

    // In the order the document's step runs them backwards: the merge
    // element's style, then the leaves', then the grouping.
    QVector<SVGElementUndoCommand*> commands;
    QPainterPath outline;
    CSVGElement* styleSource = nullptr;
    for (CSVGElement* leaf : qAsConst(leaves)) {
        if (!leaf || !leaf->IsShape() || IsHiddenElement(leaf))
            continue;
        outline.addPath(SourcePath(leaf));
        if (styleSource || !isUniformCut(leaf->GetAttribute(L"ctype")))
            continue;
        styleSource = leaf;
        // A merge element outside the tree would never be freed: it gets
        // no commands and goes at the end.
        if (!parent)
            continue;
        for (const auto& [name, value] : AttachStyleOf(leaf))
            commands.append(new UndoCommandAttr(m_document, merge, name, value, true));
    }
    if (!styleSource) {
        for (CSVGElement* leaf : qAsConst(leaves)) {
            if (leaf) {
                styleSource = leaf;
                break;
            }
        }
    }

    const auto style = AttachStyleOf(styleSource);
    for (CSVGElement* leaf : qAsConst(leaves)) {
        if (!leaf || isFlattenGroup(leaf))
            continue;
        const std::wstring cutType = leaf->GetAttribute(L"ctype");
        if (cutType == L"_ct_pc")
            continue;
        const bool uniform = isUniformCut(cutType);
        for (const auto& [name, value] : style) {
            if (!uniform && name != L"fill")
                continue;
            commands.append(new UndoCommandAttr(m_document, leaf, name, value, true));
            AddDescendantAttributeCommands(commands, leaf, name, value);
        }
    }

    FinishMergeResult(merge, outline, "cut_attach");
    merge->SetAttribute(L"ctype", L"_ct_jc", true);
    merge->SetAttribute(L"fill-opacity", L"1", true);
    if (parent)
        commands.append(new UndoCommanGroup(m_document, parent, merge, members, reference));
    else
        CSVGElement::DeleteDetachedTree(merge);
    AddLastFirst(composite, commands);
    return true;
}

bool CSVGParse::LayerMergeFlatten(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite)
{
    qCDebug(lcSvg) << "element:" << "flatten";
    // The usage report belongs to the GUI thread: receivers there get it
    // queued.
    emit sig_reportEvent(QStringLiteral("PCElementClick"),
                         QJsonObject{{QStringLiteral("page_code"), QStringLiteral("ferpc00006")},
                                     {QStringLiteral("page_name"), QStringLiteral("graphic")},
                                     {QStringLiteral("page_title"), QStringLiteral("画布")}},
                         QJsonObject{{QStringLiteral("element_type"), QStringLiteral("button")},
                                     {QStringLiteral("element_name"), QStringLiteral("flatten")},
                                     {QStringLiteral("element_title"), QStringLiteral("压平")}});

    CSVGElement* merge = m_document->CreateElement(L"merge");
    merge->SetMergeType(MERGE_FLAT);
    QList<CSVGElement*> leaves;
    QVector<CSVGElement*> members;
    collectMembers(selection, members, leaves);

    QVector<SVGElementUndoCommand*> commands;
    QPainterPath outline;
    for (CSVGElement* leaf : qAsConst(leaves)) {
        if (!leaf)
            continue;
        if (isFlattenGroup(leaf)) {
            // An earlier flatten stays as it is and always counts.
            outline.addPath(SourcePath(leaf));
            continue;
        }
        const std::wstring cutType = leaf->GetAttribute(L"ctype");
        const float stroke = leaf->GetAttributeNumber(L"stroke-opacity");
        const float fill = leaf->GetAttributeNumber(L"fill-opacity");
        const auto set = [&](const wchar_t* name, const std::wstring& value) {
            commands.append(new UndoCommandAttr(m_document, leaf, name, value, true));
        };
        set(L"pre-ctype", cutType);
        set(L"ctype", L"_ct_pc");
        // Prints as a stroked outline or as a filled shape.
        const bool stroked = cutType != L"_ct_yd" && (cutType == L"_ct_hb" || (stroke != 0 && fill == 0));
        set(L"stroke-opacity", stroked ? L"1" : L"0");
        set(L"fill-opacity", stroked ? L"0" : L"1");
        if (!IsHiddenElement(leaf))
            outline.addPath(SourcePath(leaf));
    }

    FinishMergeResult(merge, outline, "cut_Flatten");
    merge->SetAttribute(L"ctype", L"_ct_pc", true);
    // Always at the end of the root, wherever the members were.
    commands.append(new UndoCommanGroup(m_document, m_document->GetSvgRoot(), merge, members, nullptr));
    AddLastFirst(composite, commands);
    return true;
}
