#include "svgdocument.h"
#include "logcategories.h"

// Phrase and project insertion requests, and the resource lists: stamping
// a material's lists onto elements and collecting them over the design.

#include <QDebug>
#include <QSet>

namespace {

// Entries of every leaf's list, the first one per id kept, in leaf order.
template <typename Read>
QList<GoodsInfo> collectGoods(CSVGElement* root, bool skipHidden, Read read)
{
    QList<GoodsInfo> result;
    if (!root)
        return result;
    QSet<QString> seen;
    for (CSVGElement* leaf : root->GetShapeLeavesAllMerges()) {
        if (!leaf || (skipHidden && leaf->GetAttribute(L"visibility") == L"hidden"))
            continue;
        for (const GoodsInfo& info : read(leaf)) {
            if (!seen.contains(info.id)) {
                seen.insert(info.id);
                result.append(info);
            }
        }
    }
    return result;
}

} // namespace

void CSVGDocument::addPhraseData(QList<QSharedPointer<Node_JSON>> datas, CSVGElement*, CActionComposite*)
{
    qCDebug(lcSvg) << "element:" << "add phrase";
    ExitTextEdit();
    emit sig_parsePhrase(datas.toVector());
}

void CSVGDocument::addProjectData(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                                  bool bEditProject, bool bDefault, CSVGElement*, CActionComposite*)
{
    qCDebug(lcSvg) << "element:" << "add project, name length" << projectInfo.name.size();
    if (datas.isEmpty()) {
        emit sig_loadSVGSuccess(true);
        return;
    }
    emit sig_parseProject(datas.toVector(), projectInfo, bEditProject, bDefault);
}

void CSVGDocument::SetSelectionMaterialNode(QVector<GoodsInfo> goods, QVector<QString> topics)
{
    for (CSVGElement* element : m_listSelected) {
        if (!element)
            continue;
        element->SetGoodsList(goods);
        element->SetTopicList(topics);
    }
}

void CSVGDocument::SetGroupMembersValue(std::wstring id, QVector<GoodsInfo> goods)
{
    CSVGElement* element = m_pSvgRoot && !id.empty() ? m_pSvgRoot->FindById(id) : nullptr;
    if (!element)
        return;
    for (CSVGElement* leaf : element->GetAttachLeaves()) {
        if (leaf)
            leaf->SetGoodsList(goods);
    }
}

QList<GoodsInfo> CSVGDocument::getGoodsInfoList()
{
    return collectGoods(m_pSvgRoot, true, [](CSVGElement* leaf) { return leaf->GetGoodsList(); });
}

QVector<QString> CSVGDocument::getTopicInfoList()
{
    QVector<QString> result;
    if (!m_pSvgRoot)
        return result;
    QSet<QString> seen;
    for (CSVGElement* leaf : m_pSvgRoot->GetShapeLeavesAllMerges()) {
        if (!leaf)
            continue;
        for (const QString& topic : leaf->GetTopicList()) {
            if (!seen.contains(topic)) {
                seen.insert(topic);
                result.append(topic);
            }
        }
    }
    return result;
}

QList<GoodsInfo> CSVGDocument::getParentInfoList()
{
    return collectGoods(m_pSvgRoot, false, [](CSVGElement* leaf) { return leaf->GetParentGoodsList(); });
}

QList<GoodsInfo> CSVGDocument::getProjectInfoList()
{
    return collectGoods(m_pSvgRoot, false, [](CSVGElement* leaf) { return leaf->GetExtraGoodsList(); });
}

QList<CSVGElement*> CSVGDocument::FlattenSvgChildren(CSVGElement* element)
{
    QList<CSVGElement*> result;
    if (!element)
        return result;
    // Children still to visit, the next one on top; nested svg elements
    // are opened in place.
    std::vector<CSVGElement*> pending(element->GetChildren().rbegin(), element->GetChildren().rend());
    while (!pending.empty()) {
        CSVGElement* child = pending.back();
        pending.pop_back();
        if (child && child->GetType() == SVG_ELEM_SVG)
            pending.insert(pending.end(), child->GetChildren().rbegin(), child->GetChildren().rend());
        else if (child)
            result.append(child);
    }
    return result;
}
