// Drag and drop between the panel's rows: drop indicators, refused targets,
// moves in the document tree, recolouring on the colour page, and the list
// scrolling while the pointer is near its edges.
#include "layerctrlframe.h"

#include "klflowlayout.h"
#include "layerctrlframeitem.h"
#include "layerrecords.h"
#include "logcategories.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using Kalvo::KLFlowLayout;
using namespace layerrecords;

namespace {

// Also passed when an indicator is switched off, where the colour is just a filler argument.
const QColor kRefused(255, 0, 0, 255);
const QColor kAllowed(0, 0, 0, 255);
// Height of the band at the list's top and bottom edges that scrolls it.
constexpr int kScrollBand = 62;

enum ScrollDirection { ScrollUp = 0, ScrollStill = 1, ScrollDownward = 2 };

// Merge types 2 to 5 count, both ends included; 1 and 6 do not.
bool isBooleanMerge(const ELEMENT_DATA& record)
{
    return record.type == kMerge && record.mergeType >= 2 && record.mergeType <= 5;
}

// Reads the row's position from a dynamic property. A row on which it was never set reads as 0,
// the same as the first row.
int indexOf(const LayerCtrlFrameItem* row)
{
    return row->property("INDEX").toInt();
}

}

// --- checks -------------------------------------------------------------------------------------

bool LayerCtrlFrame::isChildItem(const LayerCtrlFrameItem* parent, const LayerCtrlFrameItem* item)
{
    // Climbs from the item through its parents, so a grandchild counts as well. A row is not its
    // own child, and a null argument gives false. The depth limit ends the walk even if the parent
    // links formed a loop.
    if (!parent || !item)
        return false;
    const LayerCtrlFrameItem* up = item->parentItem();
    for (int depth = 0; up && depth < kMaxDepth; ++depth) {
        if (up == parent)
            return true;
        up = up->parentItem();
    }
    return false;
}

bool LayerCtrlFrame::isPrintThenCutItem(const LayerCtrlFrameItem* item)
{
    return item && item->elementType() == kPath && item->record().mergeType == kFlattenMerge;
}

// Decides whether a drop would bring a straight line into a boolean merge. Both rows must be
// non-null; moves between rows of one parent pass at once.
bool LayerCtrlFrame::isMergeDropBlocked(const LayerCtrlFrameItem* from, const LayerCtrlFrameItem* to)
{
    if (from->parentItem() == to->parentItem())
        return false;
    // The drop level equals the merge's own level, so the drop lands beside the merge and not in
    // it.
    if (isBooleanMerge(to->record()) && to->dropLevel() == to->level())
        return false;
    const LayerCtrlFrameItem* up = to->parentItem();
    for (int depth = 0; up && depth < kMaxDepth; ++depth) {
        if (isBooleanMerge(up->record())) {
            // The drop level is further out than the target row, for example drop level 1 on a row
            // of level 2, so the dragged row does not join the merge.
            if (to->level() > to->dropLevel())
                return false;
            // A straight line cannot join a boolean merge.
            if (from->record().lineKind != 0)
                return true;
        }
        up = up->parentItem();
    }
    return false;
}

// Used both for the indicator colour during the drag and for the drop itself, so a target marked
// red is also one the drop turns down. A new rule belongs here to keep the two in step.
bool LayerCtrlFrame::isRefusedTarget(const LayerCtrlFrameItem* from, const LayerCtrlFrameItem* to)
{
    return isChildItem(from, to) || isMergeDropBlocked(from, to) || isPrintThenCutItem(to);
}

// Gives null for an index outside the layout and for an entry that is not a layer row, so callers
// test the result instead of the index.
LayerCtrlFrameItem* LayerCtrlFrame::rowAt(KLFlowLayout* layout, int index)
{
    QLayoutItem* item = index >= 0 && index < layout->count() ? layout->itemAt(index) : nullptr;
    return item ? qobject_cast<LayerCtrlFrameItem*>(item->widget()) : nullptr;
}

// --- while a drag moves -------------------------------------------------------------------------

void LayerCtrlFrame::slot_OnDragPosItem(int from, int to, bool top, int type)
{
    if (type == LayerCtrlFrameItem::ElementRow) {
        LayerCtrlFrameItem* source = rowAt(m_pLayerFlowLayout, from);
        LayerCtrlFrameItem* target = rowAt(m_pLayerFlowLayout, to);
        // isRefusedTarget reads the source row, so a target without a source cannot be judged.
        if (target && !source)
            return;
        const bool refused = target && isRefusedTarget(source, target);
        // Every row is set on each move, which also wipes the indicator from the row the pointer
        // has just left.
        for (LayerCtrlFrameItem* row : m_itemMap) {
            if (indexOf(row) == to) {
                row->setDropIndicator(true, refused ? kRefused : kAllowed);
                row->setDropAbove(top);
            } else {
                row->setDropIndicator(false, kRefused);
                row->setDropAbove(false);
            }
        }
        autoScroll(m_pLayerScrollArea);
    } else if (type == LayerCtrlFrameItem::ColourRow) {
        for (const QList<LayerCtrlFrameItem*>& group : m_colorItemMap) {
            for (LayerCtrlFrameItem* row : group) {
                // A head is marked as refused because dropOnColourPage accepts only element rows
                // as targets.
                if (indexOf(row) == to)
                    row->setDropIndicator(true, row->level() == 0 ? kRefused : kAllowed);
                else
                    row->setDropIndicator(false, kRefused);
                row->setDropAbove(top);
            }
        }
        autoScroll(m_pColorScrollArea);
    }
}

void LayerCtrlFrame::autoScroll(QScrollArea* area)
{
    const int y = area->mapFromGlobal(QCursor::pos()).y();
    // In an area 400 high, y below 62 scrolls up and y above 338 scrolls down. A pointer outside
    // the area counts too. If the area is so low that the bands overlap, down wins.
    if (y > area->height() - kScrollBand || y < kScrollBand) {
        m_nScrollDirection = y > area->height() - kScrollBand ? ScrollDownward : ScrollUp;
        // Starting a running QTimer restarts its interval, so steady pointer movement could hold
        // back the next tick.
        if (!m_pScrollTimer->isActive())
            m_pScrollTimer->start();
    } else {
        m_nScrollDirection = ScrollStill;
        m_pScrollTimer->stop();
    }
}

// Moves the list of the current page by one single step in the direction autoScroll stored, up as
// well as down. At either end of the range it stops the timer.
void LayerCtrlFrame::scrollDown()
{
    QScrollArea* area = m_pStackedWidget->currentIndex() != 0 ? m_pColorScrollArea : m_pLayerScrollArea;
    QScrollBar* bar = area->verticalScrollBar();
    if (!bar)
        return;
    if (m_nScrollDirection == ScrollUp) {
        if (bar->value() != bar->minimum())
            bar->setValue(bar->value() - bar->singleStep());
        else
            m_pScrollTimer->stop();
    } else if (m_nScrollDirection == ScrollDownward) {
        if (bar->value() != bar->maximum())
            bar->setValue(bar->value() + bar->singleStep());
        else
            m_pScrollTimer->stop();
    }
}

void LayerCtrlFrame::stopScrolling() {}

void LayerCtrlFrame::slot_OnMouseDropPos(QPoint) {}

void LayerCtrlFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}

void LayerCtrlFrame::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}

void LayerCtrlFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends edge scrolling with the drag; the timer would otherwise keep running until the list
    // reached its end.
    m_nScrollDirection = ScrollStill;
    m_pScrollTimer->stop();
    QFrame::mouseReleaseEvent(event);
}

void LayerCtrlFrame::slot_moveOver(int type)
{
    if (type == LayerCtrlFrameItem::ElementRow) {
        for (LayerCtrlFrameItem* row : m_itemMap)
            row->setDropIndicator(false, kRefused);
    } else if (type == LayerCtrlFrameItem::ColourRow) {
        for (LayerCtrlFrameItem* row : colorRows())
            row->setDropIndicator(false, kRefused);
    }
}

// True steps down and false steps up, one single step per call, with no timer involved.
void LayerCtrlFrame::slot_scrollBarValueChange(bool change)
{
    QScrollArea* area = m_pStackedWidget->currentIndex() != 0 ? m_pColorScrollArea : m_pLayerScrollArea;
    QScrollBar* bar = area->verticalScrollBar();
    if (change && bar->value() != bar->maximum())
        bar->setValue(bar->value() + bar->singleStep());
    else if (!change && bar->value() != bar->minimum())
        bar->setValue(bar->value() - bar->singleStep());
}

// --- the drop -----------------------------------------------------------------------------------

void LayerCtrlFrame::slot_OnDragItem(int from, int to, bool top, int type)
{
    if (type == LayerCtrlFrameItem::ColourRow) {
        dropOnColourPage(from, to);
        return;
    }
    if (type != LayerCtrlFrameItem::ElementRow)
        return;
    // Done before the checks below, so a refused drop leaves no indicator behind either.
    for (LayerCtrlFrameItem* row : m_itemMap)
        row->setDropIndicator(false, kRefused);
    LayerCtrlFrameItem* source = rowAt(m_pLayerFlowLayout, from);
    LayerCtrlFrameItem* target = rowAt(m_pLayerFlowLayout, to);
    if (!source || !target || isRefusedTarget(source, target))
        return;
    const QString fromId = source->itemId();
    const QString toId = target->itemId();
    // The root id stands in as parent for a top-level row, here for the target and below for the
    // source.
    std::wstring toParentId = m_strRootId;
    if (LayerCtrlFrameItem* parent = target->parentItem()) {
        if (parent->itemId() == fromId)
            return;
        toParentId = parent->itemId().toStdWString();
    }
    const std::wstring fromParentId =
        source->parentItem() ? source->parentItem()->itemId().toStdWString() : m_strRootId;
    qCDebug(lcLayers) << "row drop from" << from << "to" << to << "top" << top;
    // No row is moved here. The signal carries old parent, new parent, moved id, target id and
    // side; a row from group G dropped on a top-level row sends G's id first and the root id
    // second.
    emit sig_appendChild(fromParentId, toParentId, fromId.toStdWString(), toId.toStdWString(), top);
}

// Recolours instead of reordering: the dragged elements take on the colour of the group they are
// dropped in.
void LayerCtrlFrame::dropOnColourPage(int from, int to)
{
    for (LayerCtrlFrameItem* row : colorRows())
        row->setDropIndicator(false, kRefused);
    const int count = m_pColorFlowLayout->count();
    // A drop above the list counts as the first row and one just past the end as the last: with 5
    // rows, 5 becomes 4. In an empty list rowAt returns null and the drop ends below.
    if (to < 0)
        to = 0;
    else if (to == count)
        to = count - 1;
    LayerCtrlFrameItem* source = rowAt(m_pColorFlowLayout, from);
    LayerCtrlFrameItem* target = rowAt(m_pColorFlowLayout, to);
    if (!source || !target)
        return;
    // Heads are no targets, and a drop within the same group would leave the colour unchanged.
    if (target->level() == 0 || isChildItem(source, target) || source->parentItem() == target->parentItem())
        return;
    LayerCtrlFrameItem* group = target->parentItem();
    if (!group)
        return;
    QList<std::wstring> ids;
    // The group's name is its upper-case fill key and is sent as the new fill value.
    const std::wstring colour = group->itemName().toStdWString();
    // A source with a parent is a single element. It leaves its old head before it gets the new
    // one.
    if (LayerCtrlFrameItem* oldGroup = source->parentItem()) {
        oldGroup->removeChildItem(source);
        source->setParentItem(group);
        ids << source->itemId().toStdWString();
    } else {
        // A source without a parent is a head, so all its elements change colour together.
        for (LayerCtrlFrameItem* child : source->childItems()) {
            if (!child)
                continue;
            child->setParentItem(group);
            ids << child->itemId().toStdWString();
        }
    }
    // One signal carries all the ids, so a whole group is recoloured in a single update.
    emit sig_updateLayer(ids, std::wstring(L"fill"), colour, true);
}
