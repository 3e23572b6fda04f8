// The layer tree kept in step with the document: rows made from element
// records, their order and widths, removal, updates, the memory of closed
// rows and the warning refresh.
#include "layerctrlframe.h"

#include "klflowlayout.h"
#include "kltoolmenu.h"
#include "layerctrlframeitem.h"
#include "layerrecords.h"
#include "listhold.h"
#include "logcategories.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <exception>

using Kalvo::KLFlowLayout;
using namespace layerrecords;

namespace {

bool isHiddenValue(const QString& value)
{
    return value == QLatin1String("hidden") || value == QLatin1String("none");
}

bool isExpandedContainer(const ELEMENT_DATA& record)
{
    return record.type == kGroup || record.type == kDistort
           || (record.type == kMerge && record.mergeType >= 2 && record.mergeType <= 6);
}

bool isEmptyText(const ELEMENT_DATA& record)
{
    return record.type == kText && record.text.isEmpty();
}

// The provisional picture of a print-then-cut row: the merge's leaves with
// the text pens of the colour page.
QPixmap childShapesPicture(const ELEMENT_DATA& merge)
{
    QPixmap picture(28, 28);
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ELEMENT_DATA& leaf : leafElements(merge)) {
        QPen pen = leaf.pen;
        const QString type = cutType(leaf);
        if (type == QLatin1String("_ct_ck") || type == QLatin1String("_ct_yw")) {
            if (leaf.scale > 0) {
                QVector<qreal> dashes = pen.dashPattern();
                for (qreal& dash : dashes)
                    dash /= leaf.scale;
                pen.setDashPattern(dashes);
            }
            pen.setColor(Qt::black);
            pen.setWidthF(1);
        } else if (type == QLatin1String("_ct_yd")) {
            pen.setWidthF(1);
            pen.setColor(QColor(26, 153, 162));
        } else if (type == QLatin1String("_ct_pc")) {
            pen.setWidthF(0);
        } else if (type == QLatin1String("_ct_ax")) {
            pen.setWidthF(2);
            pen.setColor(Qt::black);
        } else if (type != QLatin1String("_ct_hb")) {
            pen.setWidthF(1);
            pen.setColor(Qt::black);
        }
        painter.setPen(pen);
        painter.setBrush(leaf.brush);
        painter.drawPath(leaf.path);
    }
    return picture;
}

}

int LayerCtrlFrame::colourRowWidth() const
{
    // The colour list's own width once it has been laid out on screen.
    return m_pColorScrollArea->isVisible() ? m_pColorScrollArea->viewport()->width() : m_nBaseWidth;
}

void LayerCtrlFrame::fitColorRows()
{
    const int width = std::max(0, colourRowWidth());
    const QList<LayerCtrlFrameItem*> rows = colorRows();
    int changes = 0;
    for (LayerCtrlFrameItem* row : rows)
        changes += row->minimumWidth() != width || row->maximumWidth() != width ? 1 : 0;
    if (changes == 0)
        return;
    const ListHold hold(changes > ListHold::kManyRows ? m_pColorScrollArea->widget() : nullptr);
    for (LayerCtrlFrameItem* row : rows)
        row->setFixedWidth(width);
}

int LayerCtrlFrame::horizontalOffset() const
{
    return m_pLayerScrollArea->horizontalScrollBar()->value();
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::layerRows() const
{
    QList<LayerCtrlFrameItem*> rows;
    for (int i = 0; i < m_pLayerFlowLayout->count(); ++i) {
        if (auto* row = qobject_cast<LayerCtrlFrameItem*>(m_pLayerFlowLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::colorRows() const
{
    QList<LayerCtrlFrameItem*> rows;
    for (int i = 0; i < m_pColorFlowLayout->count(); ++i) {
        if (auto* row = qobject_cast<LayerCtrlFrameItem*>(m_pColorFlowLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

// --- making rows --------------------------------------------------------------------------------

namespace {

// Makes the parts of the shown rows of a list that lie within a screen of
// the list's visible part and gives them their current look, and hands back
// the parts of rows more than kFarScreens screens away.
void makeRowsNear(QScrollArea* area, KLFlowLayout* layout)
{
    QWidget* frame = area->widget();
    if (!frame || !layout || !area->isVisible())
        return;
    const QWidget* viewport = area->viewport();
    const QRect seen(frame->mapFrom(viewport, QPoint(0, 0)), viewport->size());
    const QRect near = seen.adjusted(0, -seen.height(), 0, seen.height());
    const int far = LayerCtrlFrame::kFarScreens * std::max(1, seen.height());
    const QRect kept = seen.adjusted(0, -far, 0, far);
    for (int i = 0; i < layout->count(); ++i) {
        auto* row = qobject_cast<LayerCtrlFrameItem*>(layout->itemAt(i)->widget());
        if (!row)
            continue;
        if (!row->hasParts()) {
            if (!row->isHidden() && row->geometry().intersects(near))
                row->ensureParts();
        } else if (!row->isHidden() && !row->geometry().intersects(kept)) {
            row->releaseParts();
        } else if (!row->isHidden() && row->geometry().intersects(near)) {
            row->takeUpLook();
        }
    }
}

}

void LayerCtrlFrame::requestRowsInView()
{
    if (m_rowsInViewAsked)
        return;
    m_rowsInViewAsked = true;
    // Queued ahead of the paint that the rows' change asked for.
    QMetaObject::invokeMethod(this, &LayerCtrlFrame::makeRowsInView, Qt::QueuedConnection);
}

void LayerCtrlFrame::makeRowsInView()
{
    m_rowsInViewAsked = false;
    makeRowsNear(m_pLayerScrollArea, m_pLayerFlowLayout);
    makeRowsNear(m_pColorScrollArea, m_pColorFlowLayout);
}

void LayerCtrlFrame::placeLayerRow(LayerCtrlFrameItem* row, int level)
{
    // The base width follows the list's visible width (listResized), so a
    // top-level row fills the list and deeper rows make it scroll sideways.
    const int width = std::max(m_nBaseWidth, kLevelIndent * level + m_nBaseWidth);
    m_nItemWidth = std::max(m_nItemWidth, width);
    row->setFixedWidth(m_nItemWidth);
    // Rows of one top-level record come in list order; the record's block
    // goes on top of the blocks before it when the operation ends.
    m_pendingBlock.append(row);
}

void LayerCtrlFrame::insertRows(KLFlowLayout* layout, const QList<LayerCtrlFrameItem*>& rows, int first)
{
    QWidget* frame = layout->parentWidget();
    // Showing a row in a shown list lays the whole list out again and asks
    // the display where the pointer is; with the list hidden and its layout
    // held, a block of rows is shown and laid out once.
    const bool wasEnabled = layout->isEnabled();
    const bool listShown = frame && frame->isVisible() && rows.size() > 1;
    if (listShown)
        frame->hide();
    layout->setEnabled(false);
    for (int i = 0; i < rows.size(); ++i) {
        LayerCtrlFrameItem* row = rows.at(i);
        // A row hidden on purpose (under a closed row) stays hidden.
        const bool keepHidden = row->isHidden() && row->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (row->parentWidget() != frame)
            row->setParent(frame);
        layout->insertLayout(first + i, new QWidgetItem(row));
        row->setVisible(!keepHidden);
    }
    layout->setEnabled(wasEnabled);
    layout->updateItemIndex();
    layout->invalidate();
    if (wasEnabled)
        layout->activate();
    if (listShown)
        frame->show();
}

void LayerCtrlFrame::flushLayerRows()
{
    // Each record's block goes on top of the blocks made before it.
    QList<LayerCtrlFrameItem*> rows;
    for (int b = m_pendingBlocks.size() - 1; b >= 0; --b)
        rows += m_pendingBlocks.at(b);
    m_pendingBlocks.clear();
    insertRows(m_pLayerFlowLayout, rows, 0);
}

void LayerCtrlFrame::leaveListFocus(QWidget* frame)
{
    // The focus leaves the list for the panel, as it leaves a list made
    // anew, so that the list can be held hidden.
    QWidget* focus = QApplication::focusWidget();
    if (focus && frame && frame->isAncestorOf(focus)) {
        setFocus(Qt::OtherFocusReason);
        if (QApplication::focusWidget() == focus)
            focus->clearFocus();
    }
}

KLFlowLayout* LayerCtrlFrame::newListLayout(QWidget* frame)
{
    auto* layout = new KLFlowLayout(frame, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    return layout;
}

KLFlowLayout* LayerCtrlFrame::renewListFrame(QScrollArea* area, KLFlowLayout* layout, RowsLeft rowsLeft)
{
    const bool colourList = area == m_pColorScrollArea;
    QWidget* kept = area->widget();
    if (kept && layout && layout->count() > ListHold::kManyRows) {
        // A frame taken out of its scroll area is restyled whole, every row
        // and its parts, before it goes: seconds for a big list.
        leaveListFocus(kept);
        if (rowsLeft == RowsGo) {
            const ListHold hold(kept);
            const QList<LayerCtrlFrameItem*> rows =
                kept->findChildren<LayerCtrlFrameItem*>(QString(), Qt::FindDirectChildrenOnly);
            for (auto* row : rows)
                row->hide();
            // Later: a row may be in the middle of the event that asked for
            // this.
            deleteRowsLater(kept, std::vector<LayerCtrlFrameItem*>(rows.cbegin(), rows.cend()));
        }
        delete layout;
        // Where a new frame starts.
        area->verticalScrollBar()->setValue(0);
        return newListLayout(kept);
    }
    if (QWidget* old = area->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));
    frame->setMouseTracking(true);
    if (colourList)
        frame->setMinimumSize(100, 100);
    area->setWidget(frame);
    return newListLayout(frame);
}

LayerCtrlFrameItem* LayerCtrlFrame::takeReusableRow(const ELEMENT_DATA& record, const QString& id, short type)
{
    if (m_reusePool.isEmpty() || id.endsWith(kChildSuffix) || isFlatten(record))
        return nullptr;
    const auto it = m_reusePool.find(id);
    if (it == m_reusePool.end())
        return nullptr;
    LayerCtrlFrameItem* row = it.value();
    if (row->elementType() != type || isFlatten(row->record()))
        return nullptr;
    m_reusePool.erase(it);
    m_reusedRows.insert(row);
    return row;
}

QHash<QString, LayerCtrlFrameItem*> LayerCtrlFrame::reusableRows(const QList<ELEMENT_DATA>& records) const
{
    QHash<QString, LayerCtrlFrameItem*> rows;
    const QList<LayerCtrlFrameItem*> old = layerRows();
    if (old.size() <= ListHold::kManyRows)
        return rows;
    for (LayerCtrlFrameItem* row : old) {
        // A row being renamed is made again, as a rebuild does.
        if (row->isEditing())
            return {};
        if (!rows.contains(row->itemId()))
            rows.insert(row->itemId(), row);
    }
    // Most rows must come back; otherwise making them all is as quick.
    int found = 0;
    QList<std::pair<const ELEMENT_DATA*, int>> stack;
    for (const ELEMENT_DATA& record : records)
        stack.append({&record, 0});
    while (!stack.isEmpty()) {
        const auto [record, depth] = stack.takeLast();
        found += rows.contains(elementId(*record)) ? 1 : 0;
        if (depth < kMaxDepth) {
            for (const ELEMENT_DATA& child : record->children)
                stack.append({&child, depth + 1});
        }
    }
    if (found * 2 < old.size())
        return {};
    return rows;
}

LayerCtrlFrameItem* LayerCtrlFrame::newLayerRow(const ELEMENT_DATA& record, const QString& id, short type, int level,
                                                LayerCtrlFrameItem* parentItem, const QString& name, bool* reused)
{
    LayerCtrlFrameItem* row = takeReusableRow(record, id, type);
    if (reused)
        *reused = row != nullptr;
    if (row) {
        row->resetForReuse(parentItem);
    } else {
        row = new LayerCtrlFrameItem(m_pLayerScrollArea->widget(), parentItem, LayerCtrlFrameItem::ElementRow);
        row->setObjectName(QStringLiteral("ITEM_WIDGET"));
        row->setLayerCtrlFrame(this);
    }
    row->setItemId(id);
    row->setElementData(record);
    row->setElementType(type);
    row->setLevel(level);
    row->setItemName(name);
    placeLayerRow(row, level);
    return row;
}

void LayerCtrlFrame::connectLayerRow(LayerCtrlFrameItem* row, bool withVisibility)
{
    connect(row, &LayerCtrlFrameItem::signalOnDragItem, this, &LayerCtrlFrame::slot_OnDragItem);
    connect(row, &LayerCtrlFrameItem::sig_onDragPosItem, this, &LayerCtrlFrame::slot_OnDragPosItem);
    connect(row, &LayerCtrlFrameItem::signalOnClickedItem, this, &LayerCtrlFrame::slot_OnClickedItem);
    connect(row, &LayerCtrlFrameItem::sig_scrollBarValueChange, this, &LayerCtrlFrame::slot_scrollBarValueChange);
    if (withVisibility) {
        connect(row, &LayerCtrlFrameItem::sig_itemVisible, this, &LayerCtrlFrame::slot_OnItemVisible);
        connect(row, &LayerCtrlFrameItem::sig_updateLayer, this, &LayerCtrlFrame::sig_updateLayer);
    }
    connect(row, &LayerCtrlFrameItem::sig_updateLayerName, this, &LayerCtrlFrame::slot_updateLayerName);
    connect(row, &LayerCtrlFrameItem::sig_moveOver, this, &LayerCtrlFrame::slot_moveOver);
    connect(row, &LayerCtrlFrameItem::sig_showWarn, this, &LayerCtrlFrame::slot_showWarn);
    connect(row, &LayerCtrlFrameItem::sig_mergeType, this, &LayerCtrlFrame::sig_mergeType);
    connect(row, &LayerCtrlFrameItem::sig_changeLayerName, this, &LayerCtrlFrame::sig_changeLayerName);
    connect(row, &LayerCtrlFrameItem::sig_updateItemPixmap, this, &LayerCtrlFrame::sig_updateItemPixmap);
    connect(row, &LayerCtrlFrameItem::sig_openChange, this, &LayerCtrlFrame::slot_openChange);
}

void LayerCtrlFrame::linkRow(LayerCtrlFrameItem* row, LayerRowLinks links)
{
    switch (links) {
    case LayerRowLinks::Tree:
        connectLayerRow(row, true);
        break;
    case LayerRowLinks::TreeWithoutVisibility:
        connectLayerRow(row, false);
        break;
    case LayerRowLinks::Colour:
        connectColorRow(row);
        break;
    case LayerRowLinks::None:
        break;
    }
}

LayerCtrlFrameItem* LayerCtrlFrame::createLayerItem(const ELEMENT_DATA& record, int level,
                                                    LayerCtrlFrameItem* parentItem)
{
    const QString id = elementId(record);
    bool reused = false;
    LayerCtrlFrameItem* row = newLayerRow(record, id, record.type, level, parentItem, attr(record, "name"), &reused);
    if (isHiddenValue(attr(record, "visibility")))
        row->setItemVisible(false);
    m_itemMap.insert(id, row);
    if (!reused)
        row->setFrameLinks(LayerRowLinks::Tree);

    if (isExpandedContainer(record)) {
        // Records nest as deep as the document does; the walk stops there.
        if (level < kMaxDepth) {
            for (int i = record.children.size() - 1; i >= 0; --i) {
                ++m_nInsertIndex;
                row->appendChildItem(createLayerItem(record.children.at(i), level + 1, row));
            }
        }
    } else if (isFlatten(record)) {
        ++m_nInsertIndex;
        const QString childId = id + kChildSuffix;
        LayerCtrlFrameItem* child = newLayerRow(record, childId, kPath, level + 1, row, tr("cut_PrintThenCut"));
        child->setParentItem(row);
        row->appendChildItem(child);
        if (isHiddenValue(attr(record, "visibility")))
            row->setItemVisible(false);
        // The printed part is no selection of its own: it stays out of the
        // selected rows.
        m_itemMap.insert(childId, child);
        child->setFrameLinks(LayerRowLinks::TreeWithoutVisibility);
        child->setItemPixmap(childShapesPicture(record));
    }
    // Any other row asked for its picture when its record was set.
    return row;
}

// --- document operations ------------------------------------------------------------------------

void LayerCtrlFrame::addSvgRootElement(QList<ELEMENT_DATA> elementData, std::wstring rootId,
                                       QList<ELEMENT_DATA> selectInfos)
{
    QScrollBar* hBar = m_pLayerScrollArea->horizontalScrollBar();
    disconnect(hBar, &QScrollBar::valueChanged, this, &LayerCtrlFrame::slot_updateItemOptPos);
    // A structural edit of a big design brings back most rows: those are
    // kept and put in their new places, the others made or deleted.
    m_reusePool = rootId == m_strRootId ? reusableRows(elementData) : QHash<QString, LayerCtrlFrameItem*>();
    const QList<LayerCtrlFrameItem*> oldRows = m_reusePool.isEmpty() ? QList<LayerCtrlFrameItem*>() : layerRows();
    if (m_reusePool.isEmpty()) {
        m_pLayerFlowLayout = renewListFrame(m_pLayerScrollArea, m_pLayerFlowLayout, RowsGo);
    } else {
        QWidget* frame = m_pLayerScrollArea->widget();
        leaveListFocus(frame);
        // A new, empty layout on the same frame; the rows stay where they are.
        delete m_pLayerFlowLayout;
        m_pLayerFlowLayout = newListLayout(frame);
    }
    const ListHold hold(m_pLayerScrollArea->widget());
    m_itemMap.clear();
    m_selectedItems.clear();
    m_strRootId = rootId;
    closeWarnDialog();
    if (elementData.isEmpty())
        m_openStateHash.clear();
    m_elementDataList = elementData;
    elementListChanged();

    for (const ELEMENT_DATA& record : elementData) {
        if (isEmptyText(record))
            continue;
        m_nInsertIndex = 0;
        createLayerItem(record, 0, nullptr);
        m_pendingBlocks.append(m_pendingBlock);
        m_pendingBlock.clear();
    }
    if (!oldRows.isEmpty()) {
        // Rows not taken go; the kept ones are shown as new rows are, and
        // closed again below from the open-state memory.
        std::vector<LayerCtrlFrameItem*> gone;
        for (LayerCtrlFrameItem* row : oldRows) {
            if (m_reusedRows.contains(row)) {
                if (row->isHidden())
                    row->show();
            } else {
                row->hide();
                gone.push_back(row);
            }
        }
        // Later: a row may be in the middle of the event that asked for this
        // rebuild.
        deleteRowsLater(m_pLayerScrollArea->widget(), std::move(gone));
        m_reusePool.clear();
        m_reusedRows.clear();
    }
    flushLayerRows();
    markColorPageStale(false);
    // A list without its scroll bar takes it now if the new rows need it,
    // while they are held: a bar that first shows after the hold narrows
    // the list, and every shown row is made narrower again, one by one.
    if (!m_pLayerScrollArea->verticalScrollBar()->isVisible()) {
        QEvent settle(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_pLayerScrollArea, &settle);
    }

    hBar->setValue(0);
    m_nItemWidth = std::max(m_nItemWidth, m_nBaseWidth);
    for (LayerCtrlFrameItem* row : m_itemMap) {
        row->setFixedWidth(m_nItemWidth);
        row->setOptionOffset(hBar->value());
    }
    refreshItemWarnings();
    updateItemWidths();
    restoreOpenStates();
    connect(hBar, &QScrollBar::valueChanged, this, &LayerCtrlFrame::slot_updateItemOptPos, Qt::UniqueConnection);

    const quint64 rebuild = ++m_rebuild;
    QTimer::singleShot(kReselectDelayMs, this, [this, rebuild, selectInfos] {
        // A later rebuild brings its own selection.
        if (rebuild != m_rebuild)
            return;
        for (const ELEMENT_DATA& record : selectInfos)
            selectElement(record, QStringLiteral("true"));
    });
}

void LayerCtrlFrame::addElement(QVector<ELEMENT_DATA> elementDatas)
{
    const ListHold hold(elementDatas.size() > ListHold::kManyRows ? m_pLayerScrollArea->widget() : nullptr);
    for (const ELEMENT_DATA& record : elementDatas) {
        m_nInsertIndex = 0;
        if (isEmptyText(record))
            continue;
        m_elementDataList.append(record);
        elementListChanged();
        createLayerItem(record, 0, nullptr);
        m_pendingBlocks.append(m_pendingBlock);
        m_pendingBlock.clear();
        if (!m_colorStale)
            offerColorLeaves(record);
    }
    flushLayerRows();
    if (!m_colorStale)
        flushColorRows();
    refreshItemWarnings();
}

void LayerCtrlFrame::removeLayerRow(LayerCtrlFrameItem* row)
{
    m_selectedItems.removeAll(row);
    if (!m_rowsOutOfList.remove(row))
        m_pLayerFlowLayout->removeWidget(row);
}

void LayerCtrlFrame::deleteInChildOrder(QWidget* frame, std::vector<LayerCtrlFrameItem*>& rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // A child that goes is sought in its parent's list from the front: many
    // rows deleted in the order of that list are found at once, in another
    // order each search walks the rows still there. A few go as they are.
    if (frame && rows.size() > size_t(ListHold::kManyRows)) {
        QHash<const QObject*, int> places;
        const QObjectList& children = frame->children();
        places.reserve(children.size());
        for (int i = 0; i < children.size(); ++i)
            places.insert(children.at(i), i);
        std::stable_sort(rows.begin(), rows.end(), [&places](const LayerCtrlFrameItem* a, const LayerCtrlFrameItem* b) {
            return places.value(a, INT_MAX) < places.value(b, INT_MAX);
        });
    }
    // Each child a frame loses is also sought in the frame's layout, which
    // holds none of these rows: the layout is left out of their deletion,
    // or every row deleted walks all the rows still listed.
    QLayout* layout = frame ? frame->layout() : nullptr;
    const bool enabled = layout && layout->isEnabled();
    if (enabled)
        layout->setEnabled(false);
    for (LayerCtrlFrameItem* row : rows)
        delete row;
    if (enabled)
        layout->setEnabled(true);
}

void LayerCtrlFrame::deleteRowsLater(QWidget* frame, std::vector<LayerCtrlFrameItem*> rows)
{
    if (rows.empty())
        return;
    std::vector<QPointer<LayerCtrlFrameItem>> held(rows.cbegin(), rows.cend());
    // In one pass, as a removal deletes its rows: one at a time, each row
    // would walk the new list's layout.
    auto* when = new QObject;
    connect(when, &QObject::destroyed, [frame = QPointer<QWidget>(frame), held = std::move(held)] {
        std::vector<LayerCtrlFrameItem*> rows;
        rows.reserve(held.size());
        for (const QPointer<LayerCtrlFrameItem>& row : held) {
            if (row)
                rows.push_back(row.data());
        }
        deleteInChildOrder(frame, rows);
    });
    // Deleted where the rows' own deleteLater would have been.
    when->deleteLater();
}

void LayerCtrlFrame::removeElement(ELEMENT_DATA elementData)
{
    removeElements({elementData});
}

void LayerCtrlFrame::removeElements(const QVector<ELEMENT_DATA>& elementDatas)
{
    // The rows that go with the records' rows, taken out of the list in one
    // pass: one at a time, each renumbered every row below it, seconds for a
    // small group in a long list and minutes for a big one.
    QSet<QWidget*> going;
    for (const ELEMENT_DATA& record : elementDatas) {
        if (LayerCtrlFrameItem* row = m_itemMap.value(elementId(record))) {
            going.insert(row);
            for (LayerCtrlFrameItem* child : row->allChildItems()) {
                if (child)
                    going.insert(child);
            }
        }
    }
    const bool many = going.size() > ListHold::kManyRows;
    QWidget* frame = m_pLayerScrollArea->widget();
    const ListHold hold(many ? frame : nullptr);
    m_pLayerFlowLayout->removeWidgets(going);
    m_rowsOutOfList = going;
    // The colour page is built again, not taken apart row by row.
    const bool colourPage = many && !m_colorStale;
    if (colourPage)
        m_colorStale = true;
    dropTopRecords(elementDatas);
    for (const ELEMENT_DATA& record : elementDatas)
        removeElementAt(record, 0);
    m_rowsOutOfList.clear();
    std::vector<LayerCtrlFrameItem*> deletes;
    deletes.swap(m_rowsToDelete);
    deleteInChildOrder(frame, deletes);
    // From the records left, as a rebuild makes it.
    if (colourPage)
        markColorPageStale(false);
}

void LayerCtrlFrame::dropTopRecords(const QVector<ELEMENT_DATA>& records)
{
    // For each record, and each one under it, the first entry of its id
    // left in the list, all in one pass: sought one at a time, a big
    // group's removal read the whole list for every one of its members.
    QHash<QString, int> wanted;
    QList<std::pair<const ELEMENT_DATA*, int>> stack;
    for (const ELEMENT_DATA& record : records)
        stack.append({&record, 0});
    while (!stack.isEmpty()) {
        const auto [record, depth] = stack.takeLast();
        ++wanted[elementId(*record)];
        if (depth < kMaxDepth) {
            for (const ELEMENT_DATA& child : record->children)
                stack.append({&child, depth + 1});
        }
    }
    const int before = m_elementDataList.size();
    for (auto it = m_elementDataList.begin(); it != m_elementDataList.end() && !wanted.isEmpty();) {
        const auto found = wanted.find(elementId(*it));
        if (found == wanted.end()) {
            ++it;
            continue;
        }
        if (--found.value() == 0)
            wanted.erase(found);
        it = m_elementDataList.erase(it);
    }
    if (m_elementDataList.size() != before)
        elementListChanged();
}

void LayerCtrlFrame::removeElementAt(const ELEMENT_DATA& elementData, int depth)
{
    const QString id = elementId(elementData);
    if (LayerCtrlFrameItem* row = m_itemMap.value(id)) {
        if (LayerCtrlFrameItem* parent = row->parentItem())
            parent->removeChildItem(row);
        if (isFlatten(elementData) || isFlatten(row->elementData())) {
            for (LayerCtrlFrameItem* child : row->childItems()) {
                if (!child)
                    continue;
                m_itemMap.remove(child->itemId());
                removeLayerRow(child);
                m_rowsToDelete.push_back(child);
            }
            row->setChildItems({});
        }
        m_itemMap.remove(id);
        removeLayerRow(row);
        if (depth < kMaxDepth) {
            for (const ELEMENT_DATA& child : elementData.children)
                removeElementAt(child, depth + 1);
        }
        // Rows of children the record did not name go with their parent.
        for (LayerCtrlFrameItem* left : row->allChildItems()) {
            if (!left)
                continue;
            if (m_itemMap.value(left->itemId()) == left)
                m_itemMap.remove(left->itemId());
            removeLayerRow(left);
            m_rowsToDelete.push_back(left);
        }
        row->setChildItems({});
        m_rowsToDelete.push_back(row);
    }
    removeColorItem(elementData);
}

void LayerCtrlFrame::updateElementData(QVector<STRUCT_ELEMENT_DATA> elementDatas)
{
    for (const ELEMENT_DATA& record : elementDatas) {
        const QString id = elementId(record);
        for (ELEMENT_DATA& kept : m_elementDataList) {
            if (elementId(kept) == id) {
                kept = record;
                elementListChanged();
            }
        }
        LayerCtrlFrameItem* row = m_itemMap.value(id);
        if (row && row->itemId() == id)
            row->updateElement(record);
        if (LayerCtrlFrameItem* child = m_itemMap.value(id + kChildSuffix))
            child->updateElement(record);
    }
    try {
        markColorPageStale(true);
        refreshItemWarnings();
    } catch (const std::exception& error) {
        qCWarning(lcLayers) << "color item create fail:" << error.what();
    } catch (...) {
        qCWarning(lcLayers) << "Unknown exception in color item create!";
    }
}

void LayerCtrlFrame::clearItems()
{
    for (LayerCtrlFrameItem* row : m_itemMap)
        row->refreshWarnState();
    refreshItemWarnings();
}

void LayerCtrlFrame::resetLayers(Kalvo::KL_DEVICE_DATA device)
{
    Q_UNUSED(device)
    clearItems();
    updateItemWidths();
}

// --- warnings ---

const LayerCtrlFrame::ToolFills& LayerCtrlFrame::toolFills() const
{
    if (!m_toolFillsValid) {
        m_toolFills = ToolFills();
        for (const ELEMENT_DATA& top : m_elementDataList) {
            if (layerrecords::isHidden(top) || cutType(top) == QLatin1String("_ct_yd"))
                continue;
            const bool ripple = LayerCtrlFrameItem::hasRippleCut(top);
            if (ripple)
                m_toolFills.rippleFills.insert(attr(top, "fill").toCaseFolded());
            else if (LayerCtrlFrameItem::hasSpecialToolCut(top))
                m_toolFills.specialTool = true;
        }
        m_toolFillsValid = true;
    }
    return m_toolFills;
}

bool LayerCtrlFrame::hasRippleOfFill(const QString& fill) const
{
    return toolFills().rippleFills.contains(fill.toCaseFolded());
}

bool LayerCtrlFrame::hasSpecialToolElement() const
{
    return toolFills().specialTool;
}

// -----------------------------------------------------------------------------------

void LayerCtrlFrame::refreshItemWarnings()
{
    closeWarnDialog();
    for (LayerCtrlFrameItem* row : colorRows())
        row->updateKindAndName();
    for (LayerCtrlFrameItem* row : m_itemMap) {
        row->updateKindAndName();
        if (row->parentItem()) {
            row->setWarnVisible(false);
            row->setWarnTypes({});
            row->setWarnRect(QRectF());
        } else {
            row->refreshWarnState();
            const QStringList unsupported = collectUnsupportedTypes(row);
            const QList<ELEMENT_DATA> oversize = collectOversizeRecords(row);
            if (!oversize.isEmpty()) {
                const ELEMENT_DATA* largest = nullptr;
                double longest = -1;
                for (const ELEMENT_DATA& record : oversize) {
                    const double side = std::max(record.boundRect.width(), record.boundRect.height());
                    if (side > longest) {
                        longest = side;
                        largest = &record;
                    }
                }
                row->setWarnVisible(true);
                row->setWarnRect(largest->boundRect);
                row->setWarnTypes({});
            } else if (!unsupported.isEmpty()) {
                row->setWarnVisible(true);
                row->setWarnTypes(unsupported);
                row->setWarnRect(QRectF());
            } else {
                row->setWarnVisible(false);
                row->setWarnTypes({});
                row->setWarnRect(QRectF());
            }
        }
        row->updateItemLayout();
    }
}

QStringList LayerCtrlFrame::collectUnsupportedTypes(LayerCtrlFrameItem* row) const
{
    QList<LayerCtrlFrameItem*> rows = row->allChildItems();
    if (rows.isEmpty())
        rows << row;
    QStringList types;
    // The verdicts are fresh: the row's refreshWarnState set them for all its rows.
    for (LayerCtrlFrameItem* item : rows) {
        if (!item)
            continue;
        const ELEMENT_DATA& record = item->record();
        if (!record.cutTypeSupported && !types.contains(cutType(record)))
            types << cutType(record);
    }
    return types;
}

QList<ELEMENT_DATA> LayerCtrlFrame::collectOversizeRecords(LayerCtrlFrameItem* row, int depth) const
{
    const ELEMENT_DATA& record = row->record();
    QList<ELEMENT_DATA> out;
    if (record.type == kGroup || record.type == kDistort) {
        if (depth < kMaxDepth) {
            for (LayerCtrlFrameItem* child : row->childItems()) {
                if (child)
                    out << collectOversizeRecords(child, depth + 1);
            }
        }
    } else if (!record.oversizeCutType.isEmpty()) {
        out << record;
    }
    return out;
}

// --- widths, open states, layouts ---------------------------------------------------------------

void LayerCtrlFrame::updateItemWidths()
{
    // No hold: a shown row that only changes its width walks no other row,
    // while showing a held list again shows each of its rows anew.
    int widest = m_nBaseWidth;
    for (LayerCtrlFrameItem* row : m_itemMap)
        widest = std::max(widest, kLevelIndent * row->level() + m_nBaseWidth);
    m_nItemWidth = widest;
    for (LayerCtrlFrameItem* row : m_itemMap)
        row->setFixedWidth(m_nItemWidth);
    m_pLayerFlowLayout->activate();
    fitColorRows();
    QScrollBar* hBar = m_pLayerScrollArea->horizontalScrollBar();
    const int offset = hBar->isVisible() ? hBar->value() : 0;
    for (LayerCtrlFrameItem* row : m_itemMap) {
        row->setOptionOffset(offset);
        row->updateItemLayout();
    }
}

void LayerCtrlFrame::slot_openChange(QString id, bool bOpen)
{
    if (bOpen && m_openStateHash.contains(id))
        m_openStateHash.remove(id);
    else
        m_openStateHash.insert(id, bOpen);
}

void LayerCtrlFrame::restoreOpenStates()
{
    for (auto it = m_openStateHash.begin(); it != m_openStateHash.end();) {
        LayerCtrlFrameItem* row = m_itemMap.value(it.key());
        if (!row || it.value()) {
            it = m_openStateHash.erase(it);
            continue;
        }
        if (row->isOpen())
            row->toggleOpen();
        ++it;
    }
}

void LayerCtrlFrame::slot_image(std::wstring id, QPixmap pixmap)
{
    if (LayerCtrlFrameItem* row = m_itemMap.value(QString::fromStdWString(id)))
        row->setItemPixmap(pixmap);
}

void LayerCtrlFrame::listResized(QObject* viewport)
{
    // The list's visible width stands for the panel's: the page's margins
    // and the frames take room too, and rows as wide as the panel would
    // always make the list scroll sideways.
    requestRowsInView();
    if (viewport == m_pLayerScrollArea->viewport()) {
        const int width = m_pLayerScrollArea->viewport()->width();
        if (width > 0 && width != m_nBaseWidth) {
            m_nBaseWidth = width;
            updateItemWidths();
        }
    } else if (viewport == m_pColorScrollArea->viewport()) {
        fitColorRows();
    }
}

void LayerCtrlFrame::slot_updateItemOptPos(int value)
{
    for (LayerCtrlFrameItem* row : m_itemMap)
        row->setOptionOffset(value);
}

void LayerCtrlFrame::showEvent(QShowEvent* event)
{
    fitColorRows();
    QFrame::showEvent(event);
}

void LayerCtrlFrame::resizeEvent(QResizeEvent* event)
{
    // The rows' base width follows the list itself (listResized).
    placeWarnDialogOnResize();
    if (m_pMergeMenu->isVisible())
        m_pMergeMenu->hide();
    QFrame::resizeEvent(event);
}
