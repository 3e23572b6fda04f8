// Selection between the rows and the canvas, visibility from the rows' eye
// buttons, and renames reaching the colour page.
#include "layerctrlframe.h"

#include "klpushbutton.h"
#include "layerctrlframeitem.h"
#include "layerrecords.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Keeps the rows' marks, the list m_selectedItems and the canvas selection in step. Clicks enter
// through slot_OnClickedItem, which emits the chosen ids with sig_selectElement; selectElement and
// clearAllSelectElement set marks and list without emitting that signal. The mark "child_true" is
// for rows covered by a selected container, as opposed to "true" for the container itself.
// m_selectedItems holds plain pointers, so a row has to leave it before it is deleted.
void setChecked(LayerCtrlFrameItem* row, const QString& value)
{
    // A row keeps its look when its mark does not change: repolishing every
    // row of a long list on each click held the window.
    if (row->checkedMark() == value)
        return;
    row->setProperty("checked", value);
    row->repolish();
}

}

void LayerCtrlFrame::slot_OnClickedItem(LayerCtrlFrameItem* clickItem, QString id, QString checked, int type,
                                        bool bCtrl, bool bShift)
{
    if (!clickItem)
        return;
    // A click on the colour page only changes marks there and emits ids; m_selectedItems is left
    // alone.
    if (type == LayerCtrlFrameItem::ColourRow) {
        const QList<LayerCtrlFrameItem*> inside = clickItem->allChildItems();
        for (LayerCtrlFrameItem* row : colorRows()) {
            if (row != clickItem && !inside.contains(row))
                setChecked(row, QStringLiteral("false"));
        }
        QStringList ids;
        // An empty id stands for the whole colour row, so the ids of its direct children are sent
        // instead.
        if (id.isEmpty()) {
            for (LayerCtrlFrameItem* child : clickItem->childItems()) {
                if (child)
                    ids << child->itemId();
            }
        } else {
            ids << id;
        }
        emit sig_selectElement(ids);
        return;
    }

    // A group whose last child joins the selection is selected in its place;
    // the walk up is bounded by the tree's depth.
    for (int depth = 0; depth < layerrecords::kMaxDepth && clickItem; ++depth) {
        // Without Ctrl or Shift each turn starts from an empty list, so when the walk moves up to
        // a parent only that parent remains selected.
        if (!bCtrl && !bShift)
            m_selectedItems.clear();
        if (checked == QLatin1String("false") || !clickItem->isItemVisible()) {
            m_selectedItems.append(clickItem);
        } else {
            bool handled = false;
            // The loop runs over a copy because its body changes m_selectedItems.
            for (LayerCtrlFrameItem* selected : QList<LayerCtrlFrameItem*>(m_selectedItems)) {
                // A container replaces whatever is selected inside it, so its contents are not
                // listed beside it.
                if (clickItem->containsItem(selected)) {
                    for (LayerCtrlFrameItem* inner : clickItem->allChildItems())
                        m_selectedItems.removeAll(inner);
                    m_selectedItems.append(clickItem);
                    handled = true;
                    break;
                }
                // The row is already covered by a selected container: it is marked as such and not
                // added.
                if (selected && selected->containsItem(clickItem)) {
                    setChecked(clickItem, QStringLiteral("child_true"));
                    clickItem->setChildrenChecked(QStringLiteral("child_true"));
                    handled = true;
                    break;
                }
            }
            if (!handled)
                m_selectedItems.append(clickItem);
        }
        QStringList ids;
        for (LayerCtrlFrameItem* row : m_selectedItems) {
            // Rows are appended above without a duplicate test, so repeated ids are dropped here.
            if (row && !ids.contains(row->itemId()))
                ids << row->itemId();
        }
        if (!bCtrl && !bShift) {
            const QList<LayerCtrlFrameItem*> inside = clickItem->allChildItems();
            for (LayerCtrlFrameItem* row : m_itemMap) {
                if (row != clickItem && !inside.contains(row))
                    setChecked(row, QStringLiteral("false"));
            }
        }
        LayerCtrlFrameItem* parent = clickItem->parentItem();
        if (parent) {
            bool allChecked = true;
            for (LayerCtrlFrameItem* sibling : parent->childItems()) {
                // Only "false" counts as unselected; "child_true" passes. In a group of three
                // marked true, true, false the walk stops here. Once the third is marked too, the
                // group gets "true", its children "child_true", and the loop runs again for the
                // group.
                if (sibling && sibling->checkedMark() == QLatin1String("false"))
                    allChecked = false;
            }
            if (allChecked) {
                setChecked(parent, QStringLiteral("true"));
                parent->setChildrenChecked(QStringLiteral("child_true"));
                clickItem = parent;
                // Skips the emit below, so the ids go out only from the level where the walk
                // stops.
                continue;
            }
        }
        if (!ids.isEmpty()) {
            emit sig_selectElement(ids);
            closeWarnDialog();
        }
        Q_UNUSED(id)
        return;
    }
}

// Applies one element's selection state to its row. An id without a row changes no selection.
void LayerCtrlFrame::selectElement(STRUCT_ELEMENT_DATA elementData, QString checked)
{
    const QString id = layerrecords::elementId(elementData);
    LayerCtrlFrameItem* row = m_itemMap.value(id);
    if (row && checked == QLatin1String("false")) {
        setChecked(row, checked);
        row->setChildrenChecked(QStringLiteral("false"));
        m_selectedItems.removeOne(row);
        return;
    }
    if (row) {
        setChecked(row, checked);
        row->setChildrenChecked(QStringLiteral("child_true"));
        // The marks are already renewed at this point; a row listed before is neither added twice
        // nor scrolled to.
        if (m_selectedItems.contains(row))
            return;
        // A newly selected container takes the place of its own rows in the list.
        for (LayerCtrlFrameItem* selected : QList<LayerCtrlFrameItem*>(m_selectedItems)) {
            if (row->containsItem(selected))
                m_selectedItems.removeOne(selected);
        }
        m_pLayerScrollArea->ensureWidgetVisible(row, 50, 50);
        // ensureWidgetVisible may also scroll sideways, so the list is put back to its left edge.
        m_pLayerScrollArea->horizontalScrollBar()->setValue(0);
        m_selectedItems.append(row);
    }
    closeWarnDialog();
}

void LayerCtrlFrame::clearAllSelectElement()
{
    for (LayerCtrlFrameItem* row : m_itemMap) {
        setChecked(row, QStringLiteral("false"));
        row->setChildrenChecked(QStringLiteral("false"));
    }
    m_selectedItems.clear();
    // This one test stands for both buttons, so m_pUngroupBtn has to exist whenever m_pGroupBtn
    // does.
    if (m_pGroupBtn) {
        m_pGroupBtn->show();
        m_pGroupBtn->setIconPath(QStringLiteral(":/images/Layer_icon/group_disable.png"));
        m_pGroupBtn->setEnabled(false);
        m_pUngroupBtn->hide();
        m_pUngroupBtn->setEnabled(false);
    }
}

// A single hidden row counts as 0; with two or more rows, visibility is not looked at.
int LayerCtrlFrame::getSelectCount() const
{
    if (m_selectedItems.size() == 1)
        return m_selectedItems.first()->isItemVisible() ? 1 : 0;
    return m_selectedItems.size();
}

// Starts a rename on every selected row and returns their number, 0 for an empty selection.
int LayerCtrlFrame::refreshSelectedItems()
{
    for (LayerCtrlFrameItem* row : m_selectedItems)
        row->startRename();
    return m_selectedItems.size();
}

// --- visibility ---------------------------------------------------------------------------------

void LayerCtrlFrame::slot_OnItemVisible(QString id, bool visible)
{
    LayerCtrlFrameItem* row = m_itemMap.value(id);
    if (!row)
        return;
    QList<std::wstring> ids;
    // A container follows its children: shown while one of them is, hidden
    // with the last of them.
    LayerCtrlFrameItem* ancestor = row->parentItem();
    // The count reads the clicked row's own state, which must already be the new one. Going from
    // the nearest container outwards lets each level see the change below it: if A was the last
    // shown child of a group, hiding A hides the group, and then the group's parent is counted.
    for (int depth = 0; ancestor && depth < layerrecords::kMaxDepth; ++depth) {
        int shown = 0;
        for (LayerCtrlFrameItem* child : ancestor->childItems()) {
            if (child && child->isItemVisible())
                ++shown;
        }
        if (shown > 0 && !ancestor->isItemVisible()) {
            ancestor->applyVisible(true);
            ids << ancestor->itemId().toStdWString();
        } else if (shown == 0 && ancestor->isItemVisible()) {
            ancestor->applyVisible(false);
            ids << ancestor->itemId().toStdWString();
        }
        ancestor = ancestor->parentItem();
    }
    ids << id.toStdWString();
    // Everything under the row goes with it; the test keeps an id from being sent twice.
    for (const QString& child : row->allChildIds()) {
        const std::wstring childId = child.toStdWString();
        if (!ids.contains(childId))
            ids << childId;
    }
    emit sig_elementVisible(ids, visible ? std::wstring(L"visible") : std::wstring(L"hidden"));
}

void LayerCtrlFrame::slot_updateLayerName(QString id)
{
    for (const QList<LayerCtrlFrameItem*>& group : m_colorItemMap) {
        // The first entry of each list is not compared.
        for (int i = 1; i < group.size(); ++i) {
            if (group.at(i)->itemId() == id) {
                group.at(i)->updateKindAndName();
                // Leaves only the inner loop, so an id present under several colours is updated in
                // each of them.
                break;
            }
        }
    }
}
