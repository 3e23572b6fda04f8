// The paper's items: creation and placement, the item list, deletion, the
// items' signals, the selection and the stacking moves.
#include "canvascommands.h"
#include "canvasimage.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "labellog.h"
#include <QCursor>
#include <QGuiApplication>

// Keeps the list of items, the selection and the undo commands in step. Each create method ends up
// in finishCreateItem, which places the item, attaches it, connects its signals and pushes a
// command; the signals then lead back into the selection and into further commands. m_items runs
// from the bottom of the stack to the top, m_selection holds items in the order they were picked,
// and m_selectedItem is the current one among them. Code that changes the selection or moves items
// calls updateOuterSelection to renew the group frame. Stacking moves only compute a new order and
// hand it to a ZOrderChangeCommand.
CanvasItem* CanvasPaper::createText(double x, double y)
{
    auto* item = new CanvasText(this);
    finishCreateItem(item, x, y, false, false);
    item->beginTextEdit();
    return item;
}

CanvasItem* CanvasPaper::createShape(int shapeType, double x, double y)
{
    auto* item = new CanvasShape(this);
    // The type is set first, so that onPlaced and the placement already work with the right shape.
    item->setShapeType(shapeType);
    return finishCreateItem(item, x, y, false, false);
}

// The source is set before placement. An empty URL gives an image item without a source.
CanvasItem* CanvasPaper::createImage(const QUrl& source, double x, double y)
{
    auto* item = new CanvasImage(this);
    if (!source.isEmpty())
        item->setSource(source);
    return finishCreateItem(item, x, y, false, false);
}

// Here the file is loaded after the item has been placed, selected and recorded. If loading fails,
// that is only logged and the item stays on the paper.
CanvasItem* CanvasPaper::createSvgShape(const QString& svgFilePath, double x, double y)
{
    qCDebug(lcLabel) << "[SVG] createSvgShape called, x=" << x << "y=" << y;
    auto* item = new CanvasSvgShape(this);
    finishCreateItem(item, x, y, false, false);
    qCDebug(lcLabel) << "[SVG] after finishCreateItem: item size=" << item->width() << "x" << item->height()
                     << "pos=" << item->x() << "," << item->y();
    if (!svgFilePath.isEmpty()) {
        const bool ok = item->loadSvgFile(svgFilePath);
        qCDebug(lcLabel) << "[SVG] loadSvgFile returned:" << ok;
    }
    return item;
}

// A negative x or y asks for a place to be chosen: one step right and down of the last item
// created of this type, else the centre. An item of 100 x 50 on a paper of 400 x 300 goes to (150,
// 125).
QPointF CanvasPaper::placeNewItem(const QString& type, double w, double h, double x, double y) const
{
    if (x >= 0 && y >= 0)
        return QPointF(x, y);
    // The QPointer turns null when the item is destroyed. The list is checked as well, because an
    // item can still exist without being on the paper.
    const QPointer<CanvasItem> last = m_lastCreatedByType.value(type);
    if (last && m_items.contains(last.data()))
        return QPointF(last->x() + kCascadeStep, last->y() + kCascadeStep);
    return QPointF((m_paperW - w) / 2, (m_paperH - h) / 2);
}

void CanvasPaper::rememberLastOfType(CanvasItem* item)
{
    if (item)
        m_lastCreatedByType.insert(item->itemType(), QPointer<CanvasItem>(item));
}

// keepGeometry skips the item's own initial sizing, and keepPosition takes x and y as they are,
// even when negative. Loading sets both, while the create methods set neither.
CanvasItem* CanvasPaper::finishCreateItem(CanvasItem* item, double x, double y, bool keepGeometry, bool keepPosition)
{
    item->setSelectionColor(m_selectionColor);
    // Runs before the placement, which needs the final width and height to centre the item.
    if (!keepGeometry)
        item->onPlaced();
    if (!keepPosition) {
        const QPointF p = placeNewItem(item->itemType(), item->width(), item->height(), x, y);
        x = p.x();
        y = p.y();
    }
    item->setX(x);
    item->setY(y);
    emit item->ixChanged();
    emit item->iyChanged();
    // Comes after placeNewItem, which must still find the previous item of this type here and not
    // the new one. Items with a kept position don't become the start of a cascade.
    if (!keepPosition)
        rememberLastOfType(item);
    // The item has to be in the list before it is selected, because updateOuterSelection looks
    // only at m_items.
    attachItem(item);
    item->setParentItem(this);
    auto* text = qobject_cast<CanvasText*>(item);
    if (keepGeometry && text)
        text->refreshTextArea();
    connectItem(item);
    // A label being loaded selects its first item once it is whole.
    if (!m_loadingItems)
        selectSingle(item);
    pushCommand(new AddItemCommand(this, item));
    emit itemAdded(item);
    emit itemCountChanged();
    return item;
}

// Meant to run once for each item: a second call would run the handlers twice and record each
// change twice.
void CanvasPaper::connectItem(CanvasItem* item)
{
    connect(item, &CanvasItem::clicked, this, &CanvasPaper::onItemClicked);
    connect(item, &CanvasItem::geometryCommitted, this, &CanvasPaper::onItemGeometryCommitted);
    // Start of a group drag: takes the selection and each start geometry into two lists that share
    // their indexes, so later selection changes don't affect the drag.
    connect(item, &CanvasItem::multiDragStarted, this, [this](CanvasItem*) {
        m_multiDragActive = true;
        m_multiDragItems = m_selection;
        m_multiDragStartGeometry.clear();
        for (CanvasItem* i : qAsConst(m_multiDragItems))
            m_multiDragStartGeometry.append(i->currentGeometry());
        updateDraggingState();
    });
    // delta counts from the start of the drag, not from the last move, so it is added to the
    // stored start: from x = 30, deltas of 5 and then 8 give 35 and then 38. The item that sends
    // the signal is skipped.
    connect(item, &CanvasItem::multiDragMoved, this, [this, item](QPointF delta) {
        for (int i = 0; i < m_multiDragItems.size(); ++i) {
            CanvasItem* other = m_multiDragItems.at(i);
            if (other == item)
                continue;
            other->setX(m_multiDragStartGeometry.at(i).x + delta.x());
            other->setY(m_multiDragStartGeometry.at(i).y + delta.y());
            emit other->ixChanged();
            emit other->iyChanged();
        }
        updateOuterSelection();
    });
    // Records the drag as one macro. The flag and lists are reset afterwards, and
    // updateDraggingState comes last because it reads the flag.
    connect(item, &CanvasItem::multiDragFinished, this, [this] {
        if (m_multiDragActive && !m_multiDragItems.isEmpty())
            commitGeometryMacro(QStringLiteral("Move selection"), m_multiDragItems, m_multiDragStartGeometry);
        m_multiDragActive = false;
        m_multiDragItems.clear();
        m_multiDragStartGeometry.clear();
        updateDraggingState();
    });
    connect(item, &CanvasItem::draggingChanged, this, &CanvasPaper::updateDraggingState);
    // A right click inside the selection keeps the whole group; outside it the item is selected
    // alone. The menu position is the centre of the item in scene coordinates, not the mouse
    // position.
    connect(item, &CanvasItem::rightClicked, this, [this](CanvasItem* it) {
        if (!m_selection.contains(it))
            selectSingle(it);
        const QPointF c = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        emit contextMenuRequested(c.x(), c.y());
    });
    connect(item, &CanvasItem::doubleClicked, this, [this](CanvasItem* it) {
        if (it->itemType() != QLatin1String("CanvasText"))
            return;
        if (!m_selection.contains(it))
            selectSingle(it);
        emit textEditRequested(it);
    });
    if (auto* text = qobject_cast<CanvasText*>(item)) {
        connect(text, &CanvasText::textEditCommitted, this,
                [this](CanvasText* t, const QString& before, const QString& after) {
                    pushCommand(new TextEditCommand(t, before, after));
                });
    }
}

void CanvasPaper::onItemClicked(CanvasItem* item)
{
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        toggleItemSelection(item);
    else
        selectSingle(item);
}

// Undo and redo can themselves cause geometry commits. Recording those would push new commands
// while the stack is at work on an old one.
void CanvasPaper::onItemGeometryCommitted(CanvasItem* item, const GeomSnapshot& before, const GeomSnapshot& after)
{
    if (m_commandStack->isExecuting())
        return;
    pushCommand(new GeometryChangeCommand(item, before, after));
}

// items and starts are matched by index, and the shorter list sets the end. Items back at their
// start are left out, so of three items with one unmoved, two commands are made. If none moved,
// the macro is deleted and no empty undo step appears.
void CanvasPaper::commitGeometryMacro(const QString& text, const QList<CanvasItem*>& items,
                                      const QList<GeomSnapshot>& starts)
{
    auto* macro = new MacroCommand(text);
    for (int i = 0; i < items.size() && i < starts.size(); ++i) {
        CanvasItem* item = items.at(i);
        if (item && item->currentGeometry() != starts.at(i))
            macro->addCommand(new GeometryChangeCommand(item, starts.at(i), item->currentGeometry()));
    }
    if (macro->isEmpty())
        delete macro;
    else
        pushCommand(macro);
}

// The paper counts as dragging while a group drag, a handle, a move of the frame or any single
// item is active. Only a change marks the overlay dirty, since the handles are hidden for as long
// as it lasts.
void CanvasPaper::updateDraggingState()
{
    bool dragging = m_multiDragActive || m_activeOuterHandle != OuterNone || m_outerMove;
    for (CanvasItem* item : qAsConst(m_items))
        dragging = dragging || item->isDragging();
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    m_overlayDirty = true;
    update();
    emit draggingChanged();
}

// With two or more items selected, unites their bounds in paper coordinates, so scaled or rotated
// items count with the box around them. With fewer, the rectangle is null, which hides frame and
// handles. Must run after each change of selection or position.
void CanvasPaper::updateOuterSelection()
{
    const bool group = m_selection.size() >= 2;
    QRectF outer;
    for (CanvasItem* item : qAsConst(m_items)) {
        const bool inGroup = group && m_selection.contains(item);
        item->setHighlightOnly(inGroup);
        if (inGroup)
            outer |= item->mapRectToItem(this, QRectF(0, 0, item->width(), item->height()));
    }
    m_outerRect = group ? outer : QRectF();
    m_overlayDirty = true;
    update();
}

// Does nothing for an item already in the list, so attaching twice is harmless. With three items,
// index 1 puts the new one second, while -1 or 3 appends it. Only an insertion needs
// applyItemOrder to renew the stacking.
void CanvasPaper::attachItemAt(CanvasItem* item, int index)
{
    if (!item || m_items.contains(item))
        return;
    if (index >= 0 && index < m_items.size()) {
        m_items.insert(index, item);
        applyItemOrder(m_items);
    } else {
        m_items.append(item);
    }
    emit itemCountChanged();
}

// Takes the item off the list and out of the selection without deleting it. If it was the current
// item, the last one still selected takes over.
void CanvasPaper::detachItem(CanvasItem* item)
{
    if (!m_items.removeOne(item))
        return;
    m_selection.removeAll(item);
    if (m_selectedItem == item)
        m_selectedItem = m_selection.isEmpty() ? nullptr : m_selection.last();
    emit itemCountChanged();
    emit selectedItemChanged();
}

// Accepts an incomplete or outdated order without losing an item: unknown and repeated entries are
// dropped, and missing ones are added at the end in their old order. With A, B, C on the paper,
// the order C, A, A, X gives C, A, B.
void CanvasPaper::applyItemOrder(const QList<CanvasItem*>& order)
{
    QList<CanvasItem*> next;
    for (CanvasItem* item : order) {
        if (item && m_items.contains(item) && !next.contains(item))
            next.append(item);
    }
    for (CanvasItem* item : qAsConst(m_items)) {
        if (!next.contains(item))
            next.append(item);
    }
    // order may be a reference to m_items itself, as in attachItemAt, so the list is replaced only
    // after both loops have read it.
    m_items = next;
    // Qt Quick paints siblings of equal z in child order, and setting the parent again puts the
    // item last. Going through the whole list leaves its last item on top.
    for (CanvasItem* item : qAsConst(m_items)) {
        item->setParentItem(nullptr);
        item->setParentItem(this);
    }
    updateOuterSelection();
    emit actionAvailabilityChanged();
}

void CanvasPaper::deleteItem(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    // Read before the command is pushed, while the item is still in the list, so that undo knows
    // which place to restore.
    const int index = m_items.indexOf(item);
    m_selection.removeAll(item);
    if (m_selectedItem == item)
        m_selectedItem = m_selection.isEmpty() ? nullptr : m_selection.last();
    // The item isn't deleted here; the command receives it along with its index.
    pushCommand(new DeleteItemCommand(this, item, index));
    emit itemRemoved(item);
    emit itemCountChanged();
    emit selectedItemChanged();
}

// Can't be undone. The history goes first because its commands point at the items deleted below.
// Each item leaves the list before its deletion, so the list holds no dangling pointer.
void CanvasPaper::clearAll()
{
    m_commandStack->clear();
    while (!m_items.isEmpty()) {
        CanvasItem* item = m_items.takeLast();
        if (item == m_selectedItem)
            m_selectedItem = nullptr;
        m_selection.removeAll(item);
        delete item;
    }
    m_selection.clear();
    m_selectedItem = nullptr;
    m_outerRect = QRectF();
    emit selectedItemChanged();
    emit itemCountChanged();
}

QVariantList CanvasPaper::selectedItems() const
{
    QVariantList list;
    for (CanvasItem* item : m_selection)
        list.append(QVariant::fromValue(item));
    return list;
}

bool CanvasPaper::isEditingText() const
{
    for (CanvasItem* item : m_items) {
        if (item->isEditing())
            return true;
    }
    return false;
}

// Also closes an open text edit, so the typed text is committed when the selection moves on.
void CanvasPaper::deselectAndFinish(CanvasItem* item)
{
    item->setSelected(false);
    if (auto* text = qobject_cast<CanvasText*>(item)) {
        if (text->isEditing())
            text->finishEdit();
    }
}

// Makes the item the whole selection, or clears the selection when given null. If it is already
// the only one, nothing happens and a running text edit goes on.
void CanvasPaper::selectSingle(CanvasItem* item)
{
    if (item == m_selectedItem && m_selection.size() <= 1)
        return;
    // A copy, because finishing a text edit emits signals whose handlers could change m_selection
    // during the loop.
    const QList<CanvasItem*> old = m_selection;
    for (CanvasItem* entry : old) {
        if (entry && entry != item)
            deselectAndFinish(entry);
    }
    m_selection.clear();
    // Covers a current item that isn't part of the selection list, which the loop above would
    // miss.
    if (m_selectedItem && m_selectedItem != item && !old.contains(m_selectedItem))
        deselectAndFinish(m_selectedItem);
    m_selectedItem = item;
    if (item) {
        item->setSelected(true);
        m_selection.append(item);
    }
    emit selectedItemChanged();
    updateOuterSelection();
}

// Refuses an item that isn't on the paper. Null passes through and clears the selection.
void CanvasPaper::selectItem(CanvasItem* item)
{
    if (item && !m_items.contains(item))
        return;
    selectSingle(item);
}

void CanvasPaper::clearSelection()
{
    if (m_selection.isEmpty() && !m_selectedItem)
        return;
    const QList<CanvasItem*> old = m_selection;
    for (CanvasItem* entry : old) {
        if (!entry)
            continue;
        if (auto* text = qobject_cast<CanvasText*>(entry)) {
            if (text->isEditing())
                text->finishEdit();
        }
        entry->setSelected(false);
        // updateOuterSelection resets this mark only for items in m_items, so it is cleared here
        // for entries no longer in the list.
        entry->setHighlightOnly(false);
    }
    m_selection.clear();
    m_selectedItem = nullptr;
    emit selectedItemChanged();
    updateOuterSelection();
}

void CanvasPaper::selectAll()
{
    // Entries no longer on the paper aren't reached by the loop below and would otherwise keep
    // their selected state.
    for (CanvasItem* entry : qAsConst(m_selection)) {
        if (entry && !m_items.contains(entry))
            entry->setSelected(false);
    }
    m_selection.clear();
    for (CanvasItem* item : qAsConst(m_items)) {
        item->setSelected(true);
        m_selection.append(item);
    }
    m_selectedItem = m_items.isEmpty() ? nullptr : m_items.last();
    emit selectedItemChanged();
    updateOuterSelection();
}

// An added item becomes the current one. When the current one is removed, the last remaining entry
// follows: after picking A and B, toggling B off makes A current.
void CanvasPaper::toggleItemSelection(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    if (!m_selection.contains(item)) {
        item->setSelected(true);
        m_selection.append(item);
        m_selectedItem = item;
    } else {
        item->setSelected(false);
        m_selection.removeAll(item);
        if (m_selectedItem == item)
            m_selectedItem = m_selection.isEmpty() ? nullptr : m_selection.last();
    }
    emit selectedItemChanged();
    updateOuterSelection();
}

// Empties the selection before deleting, so deleteItem doesn't pass the role of current item along
// from one doomed item to the next. The loop uses a copy and checks the list again, as each
// deletion changes it.
void CanvasPaper::deleteSelectedItems()
{
    const QList<CanvasItem*> list = m_selection;
    if (!list.isEmpty()) {
        for (CanvasItem* entry : list) {
            entry->setSelected(false);
            entry->setHighlightOnly(false);
        }
        m_selection.clear();
        m_selectedItem = nullptr;
        emit selectedItemChanged();
        updateOuterSelection();
        for (CanvasItem* entry : list) {
            if (entry && m_items.contains(entry))
                deleteItem(entry);
        }
    } else if (m_selectedItem) {
        deleteItem(m_selectedItem);
    }
}

void CanvasPaper::finishTextEdits(const QList<CanvasItem*>& list)
{
    for (CanvasItem* entry : list) {
        auto* text = qobject_cast<CanvasText*>(entry);
        if (text && text->isEditing())
            text->finishEdit();
    }
}

// False when nothing or everything is selected, or when the selection already fills the top
// places. Of A, B, C, D, the pair C and D can't move, but B and D can, since C lies at index 2
// unselected.
bool CanvasPaper::canBringSelectionToFront() const
{
    const int n = m_selection.size();
    const int N = m_items.size();
    if (n < 1 || n >= N)
        return false;
    for (int i = N - n; i < N; ++i) {
        if (!m_selection.contains(m_items.at(i)))
            return true;
    }
    return false;
}

// The same test on the lowest n places: A and B of four can't go further down, A and C can.
bool CanvasPaper::canSendSelectionToBack() const
{
    const int n = m_selection.size();
    const int N = m_items.size();
    if (n < 1 || n >= N)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!m_selection.contains(m_items.at(i)))
            return true;
    }
    return false;
}

// m_items must still hold the old order when this is called, because it is stored as the state to
// go back to.
void CanvasPaper::pushOrder(const QList<CanvasItem*>& order)
{
    pushCommand(new ZOrderChangeCommand(this, m_items, order));
}

// Splits the list in two without disturbing the order inside either part: A, B, C, D with A and C
// selected becomes B, D, A, C.
void CanvasPaper::bringSelectionToFront()
{
    if (!canBringSelectionToFront())
        return;
    QList<CanvasItem*> order, selected;
    for (CanvasItem* item : qAsConst(m_items))
        (m_selection.contains(item) ? selected : order).append(item);
    pushOrder(order + selected);
}

void CanvasPaper::sendSelectionToBack()
{
    if (!canSendSelectionToBack())
        return;
    QList<CanvasItem*> order, selected;
    for (CanvasItem* item : qAsConst(m_items))
        (m_selection.contains(item) ? selected : order).append(item);
    pushOrder(selected + order);
}

// Moves each selected item one place up and keeps neighbours together. Working from the top down
// matters: with A and B of A, B, C, D selected, B passes C and then A does, giving C, A, B, D.
// From the bottom up, B would be swapped again and again until it reached the top.
void CanvasPaper::raiseSelection()
{
    if (!canRaiseSelection())
        return;
    QList<CanvasItem*> order = m_items;
    for (int i = order.size() - 2; i >= 0; --i) {
        if (m_selection.contains(order.at(i)) && !m_selection.contains(order.at(i + 1)))
            order.swapItemsAt(i, i + 1);
    }
    pushOrder(order);
}

// Mirrors raiseSelection, so it works from the bottom up: C and D selected in A, B, C, D gives A,
// C, D, B.
void CanvasPaper::lowerSelection()
{
    if (!canLowerSelection())
        return;
    QList<CanvasItem*> order = m_items;
    for (int i = 1; i < order.size(); ++i) {
        if (m_selection.contains(order.at(i)) && !m_selection.contains(order.at(i - 1)))
            order.swapItemsAt(i, i - 1);
    }
    pushOrder(order);
}

// The layer methods act on the given item, whatever is selected. One already at the top returns
// early, so no undo step without effect is made.
void CanvasPaper::layerBringToFront(CanvasItem* item)
{
    const int i = m_items.indexOf(item);
    if (!item || i < 0 || i == m_items.size() - 1)
        return;
    QList<CanvasItem*> order = m_items;
    // Moving, unlike swapping with the last item, keeps the order of the others: A, B, C, D
    // becomes B, C, D, A.
    order.move(i, order.size() - 1);
    pushOrder(order);
}

void CanvasPaper::layerSendToBack(CanvasItem* item)
{
    const int i = m_items.indexOf(item);
    if (!item || i <= 0)
        return;
    QList<CanvasItem*> order = m_items;
    order.move(i, 0);
    pushOrder(order);
}

void CanvasPaper::layerRaise(CanvasItem* item)
{
    const int i = m_items.indexOf(item);
    if (!item || i < 0 || i == m_items.size() - 1)
        return;
    QList<CanvasItem*> order = m_items;
    order.swapItemsAt(i, i + 1);
    pushOrder(order);
}

// Swaps with the neighbour below; the lowest item, at index 0, has none and is left alone.
void CanvasPaper::layerLower(CanvasItem* item)
{
    const int i = m_items.indexOf(item);
    if (!item || i <= 0)
        return;
    QList<CanvasItem*> order = m_items;
    order.swapItemsAt(i, i - 1);
    pushOrder(order);
}

// Qt keeps override cursors on a stack. Only the first call pushes an entry and later ones change
// it, so a single restore in clearAppCursor is enough.
void CanvasPaper::setAppCursor(int shape)
{
    if (m_appCursorActive) {
        QGuiApplication::changeOverrideCursor(QCursor(Qt::CursorShape(shape)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(shape)));
        m_appCursorActive = true;
    }
}

// The flag makes repeated calls harmless: without it a second one would remove an override cursor
// set elsewhere in the application.
void CanvasPaper::clearAppCursor()
{
    if (!m_appCursorActive)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_appCursorActive = false;
}
