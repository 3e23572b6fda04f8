#include "svgparse.h"

// Weld and merge into paths: the selected elements go and plain paths,
// appended at the end of the root, take their place. Weld makes one path of
// the united outlines of the whole selection; merge makes one path per
// selected element from that element's own outline.

#include "svgelementmerge.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include "undocommandadd.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "logcategories.h"
#include <QDebug>
#include <QSet>
#include <algorithm>

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Weld counts only "visible" and the empty value as visible.
bool isVisibleForWeld(CSVGElement* element)
{
    const std::wstring visibility = element->GetAttribute(L"visibility");
    return visibility.empty() || visibility == L"visible";
}

void writeBox(CSVGElement* element, const QRectF& box)
{
    element->SetAttributeNumber(L"rect-x", float(box.left()), true);
    element->SetAttributeNumber(L"rect-y", float(box.top()), true);
    element->SetAttributeNumber(L"rect-width", float(box.width()), true);
    element->SetAttributeNumber(L"rect-height", float(box.height()), true);
}

// The outline a hidden element leaves behind: a merge recomputes it from its
// children; any other element gives its distorted or curved path, if set.
QPainterPath hiddenOutline(CSVGElement* element)
{
    if (auto* merge = dynamic_cast<CSVGElementMerge*>(element))
        return merge->GetOutlinePath();
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return QPainterPath();
    if (!shape->DistortPath().isEmpty())
        return shape->DistortPath();
    return shape->CurvedPath();
}

// The child indices from the top of the element's tree down to it.
std::vector<int> treePosition(const CSVGElement* element)
{
    std::vector<int> position;
    for (const CSVGElement* at = element; at && at->GetParent(); at = at->GetParent()) {
        const auto& siblings = at->GetParent()->GetChildren();
        position.push_back(int(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    std::reverse(position.begin(), position.end());
    return position;
}

// One delete per element, in tree order. Undone in the reverse order, each
// element goes back before a next sibling that is already back in place,
// so the siblings keep their order whatever order they were selected in.
QVector<SVGElementUndoCommand*> deletesInTreeOrder(CSVGDocument* document, const QVector<CSVGElement*>& elements)
{
    std::vector<std::pair<std::vector<int>, CSVGElement*>> ordered;
    for (CSVGElement* element : elements) {
        if (element)
            ordered.emplace_back(treePosition(element), element);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<SVGElementUndoCommand*> commands;
    for (const auto& entry : ordered)
        commands.append(new UndoCommandDelete(document, entry.second));
    return commands;
}

} // namespace

bool CSVGParse::LayerMergeWeld(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite)
{
    qCDebug(lcSvg) << "element:" << "weld";
    CSVGElement* path = m_document->CreateElement(L"path");
    QVector<GoodsInfo> goods;
    QVector<QString> topics;
    QList<QPainterPath> paths;
    bool styled = false;
    for (CSVGElement* source : MergeOutlineSources(selection)) {
        if (!isVisibleForWeld(source))
            continue;
        if (!styled) {
            CopyMergeStyle(source, path, true);
            styled = true;
        }
        goods += source->GetGoodsList();
        topics += source->GetTopicList();
        paths.append(SourcePath(source));
    }

    const QPainterPath outline = UnitePaths(paths);
    path->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(outline), true);
    FinishMergeResult(path, outline, QT_TR_NOOP("cut_weldResult"));
    path->SetGoodsList(goods);
    path->SetTopicList(topics);
    // The weld goes in, then the selected elements go.
    composite->addCommand(new UndoCommandAdd(m_document, m_document->GetSvgRoot(), path));
    for (SVGElementUndoCommand* command : deletesInTreeOrder(m_document, selection))
        composite->addCommand(command);
    return true;
}

bool CSVGParse::LayerMergeElements(const QVector<CSVGElement*>& selection, UndoCommandComposite* composite)
{
    qCDebug(lcSvg) << "element:" << "merge";
    QVector<SVGElementUndoCommand*> adds;
    QVector<CSVGElement*> replaced;
    for (CSVGElement* entry : selection) {
        CSVGElementShape* shape = asShape(entry);
        if (!shape)
            continue;
        const QList<CSVGElement*> leaves = entry->GetShapeLeavesAllMerges();
        const std::wstring visibility = entry->GetAttribute(L"visibility");

        CSVGElement* path = m_document->CreateElement(L"path");
        const QPainterPath outline = IsHiddenElement(entry) ? hiddenOutline(entry) : SourcePath(entry);
        path->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(outline), true);
        if (CSVGElementShape* result = asShape(path))
            result->SetOutlinePath(outline);
        path->SetAttribute(L"id", m_document->MakeUniqueId(path->GetTagName()), false);
        path->SetAttribute(L"name", tr("cut_merge").toStdWString(), false);
        // A hidden element gives a hidden path.
        if (!visibility.empty())
            path->SetAttribute(L"visibility", visibility, true);
        adds.append(new UndoCommandAdd(m_document, m_document->GetSvgRoot(), path));
        CopyMergeStyle(entry, path, true);

        // The leaves' records and topics, each key once.
        QVector<GoodsInfo> goods;
        QVector<QString> topics;
        QSet<QString> goodsKeys;
        QSet<QString> topicKeys;
        for (CSVGElement* leaf : leaves) {
            for (const GoodsInfo& record : leaf->GetGoodsList()) {
                if (!goodsKeys.contains(record.id)) {
                    goodsKeys.insert(record.id);
                    goods.append(record);
                }
            }
            for (const QString& topic : leaf->GetTopicList()) {
                if (!topicKeys.contains(topic)) {
                    topicKeys.insert(topic);
                    topics.append(topic);
                }
            }
        }

        // Its delete brings the parent's bounds up to date when it runs.
        replaced.append(entry);

        // The element's own box, not the bounds of its outline.
        const QRectF box = shape->GetBoundRect();
        if (CSVGElementShape* result = asShape(path)) {
            result->SetBoundRect(box);
            result->SetRotateCenter(box.center());
        }
        writeBox(path, box);
        path->SetGoodsList(goods);
        path->SetTopicList(topics);
    }
    // The elements go, then their paths are appended the last selected
    // first: they end in reverse selection order, the first selected on top.
    for (SVGElementUndoCommand* command : deletesInTreeOrder(m_document, replaced))
        composite->addCommand(command);
    AddLastFirst(composite, adds);
    return true;
}

QPainterPath CSVGParse::UnitePaths(const QList<QPainterPath>& paths)
{
    QPainterPath outline;
    for (const QPainterPath& path : paths)
        outline += path;
    return outline;
}
