#include "svgdocument.h"

// Element refresh into the tile cache, the topmost-hit search and the
// small tree walks (running names, pre-order collection).

#include "canvastile.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"
#include <QReadLocker>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Elements refreshed through their children rather than entered themselves.
bool isRefreshContainer(const CSVGElement* element)
{
    switch (element->GetType()) {
    case SVG_ELEM_G:
    case SVG_ELEM_DISTORT:
    case SVG_ELEM_SVG:
    case SVG_ELEM_SYMBOL:
    case SVG_ELEM_A:
        return true;
    case SVG_ELEM_MERGE:
        return element->GetMergeType() == 6 || element->GetMergeType() == 7;
    default:
        return false;
    }
}

QRectF refreshBounds(CSVGElementShape* shape)
{
    switch (shape->GetType()) {
    case SVG_ELEM_PATH:
    case SVG_ELEM_IMAGE:
        // A straight outline has no extent across; its box keeps it.
        if (shape->GetLineKind() == 1 || shape->GetLineKind() == 2)
            return shape->GetRotatedBoundRect();
        return shape->GetPainterPath().boundingRect();
    case SVG_ELEM_TEXT: {
        QPainterPath sum = shape->GetPainterPath();
        if (shape->IsEditing())
            sum.addPath(shape->RotationTransform(-shape->GetRotateAngle()).map(shape->OutlinePath()));
        if (CSVGElementText* text = dynamic_cast<CSVGElementText*>(shape)) {
            const float circle = g_svgUtil.StrToNumber(text->GetAttribute(L"text-curvature-circle"));
            if (circle != 0.0f && text->GetCurvature() != 0.0f && text->HasCurveGuidePath())
                sum.addPath(text->GetCurveGuidePath());
        }
        return sum.boundingRect();
    }
    default:
        return shape->GetPainterPath().boundingRect();
    }
}

} // namespace

void CSVGDocument::RefreshElement(CSVGElement* element)
{
    if (!element)
        return;
    if (isRefreshContainer(element)) {
        for (CSVGElement* child : element->GetChildren()) {
            if (child && child->IsShape() && child->GetInheritedFlag())
                RefreshElement(child);
        }
        return;
    }
    DetachElementImages(element);
    CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element);
    if (!shape)
        return;
    const QRectF r = refreshBounds(shape);
    const std::vector<CanvasTile*> tiles =
        GetTilesInRect(CSVGRect(float(r.x()), float(r.y()), float(r.width()), float(r.height())));
    m_hashElementTiles[element] = tiles;
    for (CanvasTile* tile : tiles)
        AddElementToTile(tile, element);
}

void CSVGDocument::RefreshElementTree(CSVGElement* element)
{
    if (!element)
        return;
    if (element->IsShape()) {
        element->SetChanged(false);
        RefreshElement(element);
    }
    if (element->GetType() == SVG_ELEM_TEXT)
        return;
    const bool hideChildren = element->GetType() == SVG_ELEM_MERGE && element->GetMergeType() != 6
                              && element->GetMergeType() != 7;
    const CSVGElementShape* merge = hideChildren ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
    // Copy: a refresh never changes the child list, but stay safe.
    const std::vector<CSVGElement*> children = element->GetChildren();
    for (CSVGElement* child : children) {
        RefreshElementTree(child);
        // An unselected merge shows only its merged outline.
        if (hideChildren && !(merge && merge->IsSelected()))
            DetachElementImages(child);
    }
}

void CSVGDocument::RefreshSelection()
{
    for (CSVGElement* element : m_listSelected) {
        if (!element)
            continue;
        CSVGElement* top = element->GetTopGroup();
        if (top && top != m_pSvgRoot)
            RefreshElementTree(top);
    }
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    m_bBackgroundDirty = true;
}

void CSVGDocument::FindTopmostHit(CSVGElement* element, float x, float y, CSVGElement*& out)
{
    if (!element)
        return;
    // What is not drawn cannot be picked, nor can anything inside it.
    const std::wstring visibility = element->GetAttribute(L"visibility");
    if (visibility == L"hidden" || visibility == L"none")
        return;
    if (!element->IsLocked()) {
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element)) {
            std::wstring text, id;
            if (shape->HitTest(x, int(y), text, id)) {
                out = element;
                return;
            }
        }
    }
    const auto& children = element->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CSVGElement* child = *it;
        if (!child || !child->IsShape())
            continue;
        FindTopmostHit(child, x, y, out);
        if (out)
            return;
    }
}

CSVGElement* CSVGDocument::PickElementAt(int x, int y)
{
    CanvasTile* tile = TileAt(int(float(x)), int(float(y)));
    if (!tile)
        return nullptr;
    std::vector<std::pair<std::wstring, CSVGElement*>> entries;
    {
        QReadLocker locker(&tile->lock);
        for (const auto& entry : tile->elements) {
            if (entry.second && IsIdRegistered(entry.first))
                entries.push_back(entry);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second->GetSortIndex() < b.second->GetSortIndex();
    });
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (GetElementById(it->first) != it->second)
            continue;
        CSVGElement* hit = nullptr;
        FindTopmostHit(it->second, float(x), float(y), hit);
        if (hit)
            return hit;
    }
    return nullptr;
}

void CSVGDocument::NumberChildNames(CSVGElement* element, const QString& prefix)
{
    if (!element)
        return;
    int index = 0;
    for (CSVGElement* child : element->GetChildren()) {
        ++index;
        if (!child)
            continue;
        const QString name = prefix + QString::number(index);
        child->SetAttribute(L"name", name.toStdWString(), true);
        NumberChildNames(child, name + QStringLiteral("-"));
    }
}

void CSVGDocument::CollectSubtree(CSVGElement* element, std::vector<CSVGElement*>& out)
{
    if (!element)
        return;
    out.push_back(element);
    for (CSVGElement* child : element->GetChildren())
        CollectSubtree(child, out);
}
