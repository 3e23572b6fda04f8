/*
 * Takes the visible shape leaves of the selection and, when there are exactly two, cuts their
 * outlines against each other with QPainterPath operations. The position of a piece in the list
 * decides which source lends it its paint or picture. New elements are built completely while the
 * document still holds the old ones; the exchange happens when the composite command is pushed.
 * Numbering, layer cache and tree are refreshed after that, since they depend on the new elements.
 */
#include "svgdocument.h"

// Slicing: two overlapping shapes are replaced by the pieces their outlines
// make, each outside the other and their overlap, as one undo step.

#include "svgeditutil.h"
#include "svgelementimage.h"
#include "svgelementundomanager.h"
#include "svgutil.h"
#include "undocommandadd.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "logcategories.h"
#include <QDebug>
#include <cmath>
#include <vector>

namespace {

// Coordinates closer than this (after rounding) count as the same.
constexpr double kSameOutlineTolerance = 2.0;

// Rounds to whole units.
double rounded(qreal value)
{
    return QString::number(value, 'f', 0).toDouble();
}

bool sameOutline(const QPainterPath& a, const QPainterPath& b)
{
    // Compares point by point in drawing order, so the same figure begun at another corner or
    // drawn the other way round counts as different.
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        // x values of 10.4 and 12.4 round to 10 and 12 and still match; 10.4 and 12.6 round to 10
        // and 13 and do not.
        if (std::fabs(rounded(ea.x) - rounded(eb.x)) > kSameOutlineTolerance
            || std::fabs(rounded(ea.y) - rounded(eb.y)) > kSameOutlineTolerance)
            return false;
    }
    return true;
}

// The attributes a path piece inherits. Names such as id, d and transform are not listed: the
// piece gets its own id and outline, and no transform is copied.
bool isSlicePaint(const std::wstring& name)
{
    static const std::vector<std::wstring> names = {
        L"ctype", L"stroke-dasharray", L"stroke",     L"stroke-width", L"stroke-opacity", L"fill",
        L"fill-opacity", L"color-name", L"style", L"opacity", L"class"};
    for (const std::wstring& paint : names) {
        if (paint == name)
            return true;
    }
    return false;
}

// Copies the source's attributes that keep says so, in the order of its
// attribute map.
template <typename Keep>
void copyAttributes(const CSVGElement* source, CSVGElement* target, Keep keep)
{
    for (const auto& [id, value] : source->GetAttributes()) {
        const std::wstring attribute = g_svgUtil.GetAttributeName(id);
        if (keep(attribute))
            target->SetAttribute(attribute, value, true);
    }
}

} // namespace

void CSVGDocument::layerSection()
{
    qCDebug(lcSvg) << "element:" << "slice";
    if (!m_pSvgRoot)
        return;
    SortSelection();
    QList<CSVGElement*> leaves;
    // Counts leaves, not selected elements: one group holding two visible shapes qualifies just as
    // two single shapes do. Hidden leaves are left out of the count.
    for (CSVGElement* selected : m_listSelected) {
        if (!selected)
            continue;
        for (CSVGElement* leaf : selected->GetShapeLeaves()) {
            if (leaf && svgedit::asShape(leaf) && svgedit::isShown(leaf))
                leaves.append(leaf);
        }
    }
    if (leaves.size() != 2)
        return;
    // The leaf with the lower sort index becomes source 0 and its outline a.
    std::stable_sort(leaves.begin(), leaves.end(),
                     [](CSVGElement* a, CSVGElement* b) { return a->GetSortIndex() < b->GetSortIndex(); });

    CSVGElement* sources[2] = {leaves.at(0), leaves.at(1)};
    const QPainterPath a = svgedit::asShape(sources[0])->GetPainterPath();
    const QPainterPath b = svgedit::asShape(sources[1])->GetPainterPath();
    QList<QPainterPath> pieces;
    if (sameOutline(a, b)) {
        pieces = {a, b};
    } else {
        QPainterPath overlap = b.intersected(a);
        overlap.closeSubpath();
        // Nothing has been replaced yet, so shapes that do not overlap end in a warning with the
        // selection intact.
        if (overlap.elementCount() == 0) {
            emit sig_showWarnContent(tr("cut_canvas_slice_result_null"));
            return;
        }
        // The order fits sources[k % 2] below: a without b and the first overlap belong to source
        // 0, b without a and the second overlap to source 1. Two 10 x 10 squares overlapping by
        // half give four 5 x 10 pieces, the shared half once in each source's look.
        pieces = {a.subtracted(b), b.subtracted(a), overlap, overlap};
    }

    // Copied before ClearSelection, because the delete commands need the list. They take whole
    // selected elements, so a group goes as a group.
    const QList<CSVGElement*> sliced = m_listSelected;
    ClearSelection();
    auto* composite = new UndoCommandComposite(this);
    // The step runs its commands in the order they are added: the sliced
    // elements go first, then the pieces are appended last piece first, so
    // the first piece lies on top.
    for (CSVGElement* element : sliced)
        composite->addCommand(new UndoCommandDelete(this, element));
    std::vector<SVGElementUndoCommand*> adds;
    const std::wstring name = tr("cut_sliceResult").toStdWString();
    for (int k = 0; k < pieces.size(); ++k) {
        const QPainterPath& piece = pieces.at(k);
        // If a lies wholly inside b, a without b is empty and three pieces remain. k still
        // advances, so the pairing with the sources holds.
        if (piece.elementCount() == 0)
            continue;
        CSVGElement* source = sources[k % 2];
        const std::wstring d = g_svgUtil.PainterPathToPathData(piece);
        const QRectF bound = piece.boundingRect();
        CSVGElement* element = nullptr;
        if (source->GetType() == SVG_ELEM_IMAGE) {
            auto* sourceImage = dynamic_cast<CSVGElementImage*>(source);
            auto* image = dynamic_cast<CSVGElementImage*>(CreateElement(L"image"));
            if (!sourceImage || !image) {
                // No command owns the new image yet, so it is freed here; deleting a null pointer
                // does nothing.
                delete image;
                continue;
            }
            image->SetOutlineQueried(true);
            // Everything but the id, which stays the source's alone.
            copyAttributes(source, image, [](const std::wstring& attribute) { return attribute != L"id"; });
            image->SetAttribute(L"id", MakeUniqueId(image->GetTagName()), true);
            image->SetAttribute(L"name", name, true);
            image->SetGoodsList(source->OwnGoodsList());
            image->SetTopicList(source->OwnTopicList());
            image->SetAttribute(L"d", d, true);
            image->SetImage(sourceImage->GetImage());
            image->SetTotalTransform(sourceImage->GetTotalTransform());
            // The piece is mapped back through the inverse of the picture's transform: under a
            // scale of 2, its point (40, 20) becomes (20, 10). Qt returns the identity for a
            // matrix that has no inverse.
            image->RenderToPng(sourceImage->GetTotalTransform().inverted().map(piece));
            image->SetAttributeNumber(L"width", float(bound.width()), true);
            image->SetAttributeNumber(L"height", float(bound.height()), true);
            qCDebug(lcSvg) << "setClipPath" << bound.width() << bound.height();
            element = image;
        } else {
            element = CreateElement(L"path");
            if (!element)
                continue;
            copyAttributes(source, element, isSlicePaint);
            element->SetAttribute(L"id", MakeUniqueId(element->GetTagName()), true);
            element->SetAttribute(L"name", name, true);
            element->SetTopicList(source->OwnTopicList());
            element->SetGoodsList(source->OwnGoodsList());
            element->SetAttribute(L"d", d, true);
        }
        if (CSVGElementShape* shape = svgedit::asShape(element)) {
            // A fresh element has no box of its own, so box and rotation centre come from the
            // piece.
            shape->SetRotateCenter(bound.center());
            shape->SetBoundRect(bound);
        }
        svgedit::writeRectAttributes(element, bound);
        // The command is given the root and not the source's parent, so a piece cut from a grouped
        // shape does not return to that group.
        adds.push_back(new UndoCommandAdd(this, m_pSvgRoot, element));
    }
    for (auto it = adds.rbegin(); it != adds.rend(); ++it)
        composite->addCommand(*it);
    if (m_pUndoManager)
        m_pUndoManager->push(composite);
    else
        delete composite;

    m_bForegroundDirty = true;
    RenumberElements();
    InvalidateElementLayer();
    ClearLayerImageCache();
    RefreshElementTree(m_pSvgRoot);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
}
