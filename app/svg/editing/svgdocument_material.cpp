#include "svgdocument.h"

// Adding parsed SVG material to the design: flattened texts, one group for
// several shapes, the working form, the size limit of the material's kind,
// the placement, one undo step per drawing; and the foil style of foil-cut
// elements.

#include "common.h"
#include "platearea.h"
#include "svgelementshape.h"
#include "svgeditutil.h"
#include "svgelementundomanager.h"
#include "svgutil.h"
#include "undocommandadd.h"
#include "logcategories.h"
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The work area of the current mat in cm; without one (no mat list yet),
// that of the family's built-in default mat.
QSizeF currentMatArea(Common* common)
{
    const auto areaOf = [](const STRUCT_BASE_PLATE_DATA& mat) {
        return platearea::workArea(mat.plateWidth, mat.plateHeight, mat.marginRect1, mat.marginRect2);
    };
    QSizeF area = areaOf(common->getDefaultPlateData());
    if (!area.isEmpty())
        return area;
    for (const STRUCT_BASE_PLATE_DATA& mat : Common::builtInBasePlates(common->currentMachineType())) {
        if (mat.flag)
            return areaOf(mat);
    }
    return QSizeF();
}

// The box an uploaded drawing lands in, canvas units: the current mat's work
// area, narrowed to the mat or print area each of its shown leaves is
// measured against; empty when nothing gives an area.
QSizeF uploadLandingArea(CSVGElement* element)
{
    Common* common = Common::Instance();
    QSizeF area = currentMatArea(common);
    platearea::LeafPass pass;
    for (CSVGElement* leaf : element->GetShapeLeavesNoMerges()) {
        if (!leaf || !platearea::leafHasMakeOutline(leaf))
            continue;
        const QSizeF measured = CSVGElement::HasPrintCutLeaf(leaf)
                                    ? pass.printArea(common)
                                    : pass.matArea(common, platearea::leafProcess(leaf));
        if (measured.isEmpty())
            continue;
        area = area.isEmpty() ? measured : area.boundedTo(measured);
    }
    return area.isEmpty() ? QSizeF() : area * platearea::kUnitsPerCm;
}

// The largest side an insertion may have, by material type (canvas units).
float sizeLimit(MaterialType type)
{
    if (type == MaterialUserSvg)
        return 14175.0f;
    if (type == MaterialAiImage)
        return 208.9395f;
    return 300.0f;
}

// Ids of the parsed tree, built on first use (tref lookups).
class TreeIds
{
public:
    explicit TreeIds(CSVGElement* tree) : m_tree(tree) {}
    CSVGElement* find(const std::wstring& id)
    {
        if (!m_built) {
            std::vector<CSVGElement*> all;
            m_tree->CollectSubtree(all, true);
            for (CSVGElement* element : all)
                m_ids.emplace(element->GetId(), element);
            m_built = true;
        }
        const auto it = m_ids.find(id);
        return it == m_ids.end() ? nullptr : it->second;
    }

private:
    CSVGElement* m_tree;
    bool m_built = false;
    std::unordered_map<std::wstring, CSVGElement*> m_ids;
};

// One text in place of a text's lines: contents, tspans as lines, trefs
// by the text of the element they name.
void flattenText(CSVGElement* text, TreeIds& ids)
{
    std::wstring content;
    for (CSVGElement* child : text->GetChildren()) {
        if (!child)
            continue;
        switch (child->GetType()) {
        case SVG_ELEM_TEXTCONTENT:
        case SVG_ELEM_ALTGLYPH:
        case SVG_ELEM_TEXTPATH:
            content += child->GetText();
            break;
        case SVG_ELEM_TSPAN:
            content += child->GetText();
            content += L'\n';
            break;
        case SVG_ELEM_TREF: {
            std::wstring href = child->GetAttribute(L"xlink:href");
            if (href.empty())
                href = child->GetAttribute(L"href");
            if (CSVGElement* named = ids.find(g_svgUtil.GetUrlRefId(href)))
                content += named->GetText();
            break;
        }
        default:
            break;
        }
    }
    // The whole subtrees go: a line without an id would leave its content alive.
    for (CSVGElement* child : text->TakeChildren())
        CSVGElement::DeleteDetachedTree(child);
    text->SetText(content, true);
}

} // namespace

void CSVGDocument::ApplyBrushStyle(CSVGElement* element)
{
    if (!element)
        return;
    const float width = element->GetAttributeNumber(L"stroke-width");
    const QString stroke = QString::fromStdWString(element->GetAttribute(L"stroke")).toUpper();
    const QHash<QString, STRUCT_BRUSH_DATA> foils = Common::Instance(nullptr)->getVAVBrushData();
    for (auto it = foils.constBegin(); it != foils.constEnd(); ++it) {
        const STRUCT_BRUSH_DATA& foil = it.value();
        if (QString::number(double(foil.thickness), 'f', 2).toFloat() != width)
            continue;
        element->SetAttribute(L"ft-style", foil.brushCode.toStdWString(), true);
        for (const BRUSH_COLOR_DATA& colour : foil.colorList) {
            if (colour.color.toUpper() == stroke) {
                element->SetAttribute(L"color-name", colour.colorLocalName.toStdWString(), true);
                break;
            }
        }
        return;
    }
    element->SetAttribute(L"ft-style", L"FM", true);
}

void CSVGDocument::WriteAiStyleInfo(CSVGElement* element, qint64 styleId)
{
    // Without an AI assistant to ask there is no style to record.
    if (!m_aiStyleLookup)
        return;
    qint64 resourceId = 0;
    qint64 tagId = 0;
    if (!m_aiStyleLookup(styleId, resourceId, tagId))
        return;
    QJsonObject style;
    style.insert(QStringLiteral("resource_id"), resourceId);
    style.insert(QStringLiteral("resource_type"), QStringLiteral("AI创作"));
    style.insert(QStringLiteral("tag_id"), tagId);
    const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{style}).toJson(QJsonDocument::Compact));
    element->SetAttribute(L"aiStyleInfo", text.toStdWString(), true);
    qCDebug(lcSvg) << "ai-style-id" << text << styleId;
}

QPoint CSVGDocument::FreeInsertPos(QPoint start, const QSizeF& size, const QRectF& within) const
{
    // Added material lands beside what is there, not over it: on from the
    // start to the right, row by row below it, within the visible canvas
    // (or the area given, rows starting at its left); where nothing is free
    // it lands at the start.
    QVector<QRectF> taken;
    if (m_pSvgRoot) {
        for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
            const CSVGElementShape* shape = asShape(child);
            if (!shape || shape == m_pSelectGroup)
                continue;
            if (svgedit::isHidden(child))
                continue;
            const QRectF box = shape->GetRotatedBoundRect();
            if (box.isValid())
                taken.append(box);
        }
    }
    if (taken.isEmpty() || !size.isValid())
        return start;
    const QRectF view = within.isEmpty()
                            ? GetViewTransform().inverted().mapRect(QRectF(0, 0, m_nViewWidth, m_nViewHeight))
                            : within;
    const qreal rowStart = within.isEmpty() ? start.x() : within.left();
    constexpr qreal kGap = 20.0;
    constexpr int kMaxTries = 400;
    QPointF at = start;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const QRectF box(at, size);
        if (std::none_of(taken.cbegin(), taken.cend(), [&box](const QRectF& t) { return t.intersects(box); }))
            return at.toPoint();
        at.rx() += size.width() + kGap;
        if (at.x() + size.width() > view.right()) {
            at.rx() = rowStart;
            at.ry() += size.height() + kGap;
            if (at.y() + size.height() > view.bottom())
                break;
        }
    }
    return start;
}

QVector<STRUCT_ELEMENT_DATA> CSVGDocument::updateSVG(CSVGElement* parent, QString name,
                                                     QVector<GoodsInfo> goodsInfoList, QVector<QString> topicInfo,
                                                     MaterialType materialType, qint64 styleId, int* refused)
{
    QVector<STRUCT_ELEMENT_DATA> records;
    int notTaken = 0;
    if (refused)
        *refused = 0;
    if (!parent) {
        m_bParsing = false;
        return records;
    }
    TreeIds treeIds(parent);
    const float limit = sizeLimit(materialType);

    // Fits the element into the limit of its kind at (0, 0), then places it
    // at the next insertion point; an upload lands within the area it is
    // fitted into, counted from the canvas origin as the mat is. False,
    // placing nothing, for what has no finite box, and for an upload
    // without any extent (a picture refused on load).
    const auto sizeAndPlace = [&](CSVGElementShape* shape) {
        const QRectF box = shape->GetBoundRect();
        if (!std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.width())
            || !std::isfinite(box.height())) {
            qCWarning(lcSvg) << "Material refused: its box is not finite";
            ++notTaken;
            return false;
        }
        const QSizeF landing = materialType == MaterialUserSvg ? uploadLandingArea(shape) : QSizeF();
        if (materialType == MaterialUserSvg && box.width() <= 0 && box.height() <= 0) {
            qCWarning(lcSvg) << "Upload refused: it has no extent";
            ++notTaken;
            return false;
        }
        double scale = 1.0;
        if (!landing.isEmpty()) {
            // An upload's pixels would land far past the mat: it is fitted
            // into the area it is made on, keeping its proportions.
            if (box.width() > 0)
                scale = std::min(scale, landing.width() / box.width());
            if (box.height() > 0)
                scale = std::min(scale, landing.height() / box.height());
        } else if (materialType == MaterialAiImage) {
            if (box.width() > limit)
                scale = limit / box.width();
        } else {
            const double side = std::max(box.width(), box.height());
            if (side > limit)
                scale = limit / side;
        }
        if (!FitAtOrigin(shape, scale)) {
            qCWarning(lcSvg) << "Material refused: it cannot be fitted";
            ++notTaken;
            return false;
        }
        const QRectF fitted = shape->GetBoundRect();
        m_ptInsertPos += QPoint(20, 20);
        if (!landing.isEmpty()) {
            // The far corner stays within the area too, beside what is
            // there where the area has room for it.
            const auto into = [](int at, double room) { return std::max(0, std::min(at, int(std::floor(room)))); };
            const QPoint start(into(m_ptInsertPos.x(), landing.width() - fitted.width()),
                               into(m_ptInsertPos.y(), landing.height() - fitted.height()));
            m_ptInsertPos = FreeInsertPos(start, fitted.size(), QRectF(QPointF(0, 0), landing));
        } else {
            m_ptInsertPos = FreeInsertPos(m_ptInsertPos, fitted.size());
        }
        UpdateRectAttributes(
            QTransform::fromTranslate(m_ptInsertPos.x() - fitted.x(), m_ptInsertPos.y() - fitted.y()), shape,
            false);
        shape->Detach(true);
        return true;
    };
    // Ids the material brought along that the design already uses are
    // replaced, so adopting it overwrites nobody's entry.
    const auto freshenClashingIds = [this](CSVGElement* element) {
        std::vector<CSVGElement*> all;
        element->CollectSubtree(all, true);
        for (CSVGElement* e : all) {
            const std::wstring id = e->GetId();
            if (!id.empty() && GetElementById(id) != e && IsIdRegistered(id))
                e->SetAttribute(L"id", MakeUniqueId(e->GetTagName()), false);
        }
    };
    const auto adopt = [&](CSVGElement* element) {
        freshenClashingIds(element);
        auto* add = new UndoCommandAdd(this, m_pSvgRoot, element);
        if (m_pUndoManager)
            m_pUndoManager->push(add);
        else
            delete add;
        if (CSVGElementShape* shape = asShape(element))
            records.append(shape->getElementInfo());
    };

    const std::vector<CSVGElement*> drawings = parent->GetChildren();
    for (CSVGElement* drawing : drawings) {
        if (!drawing || drawing->GetType() != SVG_ELEM_SVG)
            continue;
        std::vector<CSVGElement*> candidates;
        for (CSVGElement* child : drawing->GetChildren()) {
            if (!child || !child->IsShape() || child->GetType() == SVG_ELEM_SVG)
                continue;
            if (child->GetType() == SVG_ELEM_TEXT)
                flattenText(child, treeIds);
            candidates.push_back(child);
        }
        if (candidates.size() == 1) {
            CSVGElement* element = candidates.front();
            const QList<CSVGElement*> leaves = element->GetShapeLeavesNoMerges();
            if (leaves.size() == 1)
                element = leaves.first();
            while (element->GetShapeChildCount() == 1 && element->GetType() != SVG_ELEM_TEXT) {
                CSVGElement* only = nullptr;
                for (CSVGElement* child : element->GetChildren()) {
                    if (child && child->IsShape())
                        only = child;
                }
                element = only;
            }
            // The groups stepped over take their transforms along.
            if (element != candidates.front()) {
                CSVGMatrix placement;
                std::vector<CSVGElement*> chain;
                for (CSVGElement* up = element->GetParent(); up; up = up->GetParent()) {
                    chain.push_back(up);
                    if (up == candidates.front())
                        break;
                }
                for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                    placement.Multiply((*it)->GetTransformMatrix());
                placement.Multiply(element->GetTransformMatrix());
                element->SetAttribute(L"transform", placement.ToString(), true);
            }
            ClearSelection();
            element = NormalizeImportedElement(element, name);
            if (!element)
                continue;
            if (!name.isEmpty())
                element->SetAttribute(L"name", name.toStdWString(), true);
            else if (element->GetType() == SVG_ELEM_G)
                element->SetAttribute(L"name", tr("cut_group").toStdWString(), true);
            CSVGElementShape* shape = asShape(element);
            if (!shape || !sizeAndPlace(shape))
                continue;
            if (materialType == MaterialAiImage)
                WriteAiStyleInfo(element, styleId);
            element->SetGoodsList(goodsInfoList);
            element->SetTopicList(topicInfo);
            adopt(element);
            AddToSelection(element, Qt::green, true);
            UpdateElementBound(m_pSelectGroup, true);
            PlaceElementInCanvas(m_pSelectGroup);
            m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
        } else if (candidates.size() > 1) {
            CSVGElementShape* group = asShape(CreateElement(L"g"));
            for (CSVGElement* candidate : candidates) {
                // Material ids stay out of the registry until they are fresh.
                drawing->RemoveChildNoDelete(candidate);
                group->AppendChild(candidate, false, true);
            }
            ClearSelection();
            NormalizeImportedElement(group, name);
            if (!sizeAndPlace(group)) {
                CSVGElement::DeleteDetachedTree(group);
                continue;
            }
            group->SetAttribute(L"name", name.isEmpty() ? tr("cut_group").toStdWString() : name.toStdWString(),
                                true);
            if (materialType == MaterialAiImage) {
                group->SetAttribute(L"ai-make", L"1", true);
                group->SetAttribute(L"ai-style-id", QString::number(styleId).toStdWString(), true);
                qCDebug(lcSvg) << "ai-style-id" << QString::number(styleId) << styleId;
            }
            group->SetGoodsList(goodsInfoList);
            adopt(group);
            AddToSelection(group, Qt::green, true);
            PlaceElementInCanvas(m_pSelectGroup);
            UpdateElementBound(m_pSelectGroup, true);
            m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
        }
    }
    m_bParsing = false;
    if (refused)
        *refused = notTaken;
    return records;
}
