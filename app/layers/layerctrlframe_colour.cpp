// The colour page's rows: one head per fill colour with the elements of that
// colour below it, made and removed with the layer rows.
#include "layerctrlframe.h"

#include "klflowlayout.h"
#include "layerctrlframeitem.h"
#include "layerrecords.h"
#include "listhold.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedWidget>

using namespace layerrecords;

namespace {

// Cut types the colour page leaves out.
bool leftOut(const QString& type)
{
    // Built on the first call and kept. The match is exact and case-sensitive.
    static const QStringList types{QStringLiteral("_ct_pc"), QStringLiteral("_ct_yd"), QStringLiteral("_ct_hb"),
                                   QStringLiteral("_ct_yw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_dk"),
                                   QStringLiteral("_ct_ax"), QStringLiteral("_ct_vav"), QStringLiteral("_ct_kh")};
    return types.contains(type);
}

// These records get no row of their own on the colour page. Their children are looked at instead,
// so one group can feed several colour groups.
bool opensForColour(const ELEMENT_DATA& record)
{
    return record.type == kSvg || record.type == kGroup || record.type == kDistort || isAttach(record);
}

// Walks the record depth first and appends the leaves in child order. A record that opens but has
// no children adds nothing.
void colorLeavesInto(const ELEMENT_DATA& record, QList<ELEMENT_DATA>& out, int depth)
{
    if (!opensForColour(record)) {
        out << record;
        return;
    }
    // Ends the recursion on very deep nesting. A leaf at depth kMaxDepth is still added above, but
    // a group at that depth is not opened.
    if (depth >= kMaxDepth)
        return;
    for (const ELEMENT_DATA& child : record.children)
        colorLeavesInto(child, out, depth + 1);
}

// A record that does not open comes back as a list holding just itself, so a leaf can be passed
// through here again without changing.
QList<ELEMENT_DATA> collectColorLeaves(const ELEMENT_DATA& record)
{
    QList<ELEMENT_DATA> out;
    colorLeavesInto(record, out, 0);
    return out;
}

// Gives the key under which a record is grouped. Upper case makes "#ff00aa" and "#FF00AA" one
// group, and an element with fill "none" is listed with the white ones.
QString fillKey(const ELEMENT_DATA& record)
{
    QString fill = attr(record, "fill");
    if (fill == QLatin1String("none"))
        fill = QStringLiteral("#FFFFFF");
    return fill.toUpper();
}

// The 28 x 28 picture of an element row.
QPixmap colorItemPixmap(const ELEMENT_DATA& record, const QPainterPath& path)
{
    QPixmap picture(28, 28);
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Text is drawn from its outline; the path argument is used for the other types.
    QPainterPath shape = record.type == kText ? record.outlinePath : path;
    const QRectF box = shape.boundingRect();
    const double longer = std::max(box.width(), box.height());
    // An empty or single-point path has no extent, so the scaling that would divide by zero is
    // skipped.
    if (longer > 0) {
        // The longer side is made to fill the picture and the proportions stay: a 56 x 14 box
        // gives f = 0.5 and becomes 28 x 7.
        const double f = 28 / longer;
        // Qt applies these from left to right: the box centre moves to the origin, the shape is
        // scaled there, then it is moved back.
        QTransform fit = QTransform::fromTranslate(-box.center().x(), -box.center().y()) * QTransform::fromScale(f, f)
                         * QTransform::fromTranslate(box.center().x(), box.center().y());
        shape = fit.map(shape);
        // The centre is measured again after scaling and moved to (14, 14), the middle of the 28 x
        // 28 picture.
        const QPointF centre = shape.boundingRect().center();
        shape.translate(14 - centre.x(), 14 - centre.y());
    }
    QPen pen = record.pen;
    const QString type = cutType(record);
    const bool text = record.type == kText;
    if (type == QLatin1String("_ct_ck") || type == QLatin1String("_ct_yw")) {
        // Dash lengths are divided by the record's scale, so a dash of 6 at scale 2 becomes 3. A
        // scale of zero or less leaves the pattern as it is.
        if (record.scale > 0) {
            QVector<qreal> dashes = pen.dashPattern();
            for (qreal& dash : dashes)
                dash /= record.scale;
            pen.setDashPattern(dashes);
        }
        if (text) {
            pen.setColor(Qt::black);
            pen.setWidthF(1);
        }
    } else if (text && type == QLatin1String("_ct_yd")) {
        pen.setWidthF(1);
        pen.setColor(QColor(26, 153, 162));
    } else if (text && type == QLatin1String("_ct_pc")) {
        // Width 0 is Qt's cosmetic pen, drawn one pixel wide under any transform. The record's own
        // pen colour stays.
        pen.setWidthF(0);
    } else if (text && type == QLatin1String("_ct_ax")) {
        pen.setWidthF(2);
        pen.setColor(Qt::black);
    } else if (text && type != QLatin1String("_ct_hb")) {
        pen.setWidthF(1);
        pen.setColor(Qt::black);
    }
    if (text)
        painter.fillPath(shape, record.brush);
    painter.setPen(pen);
    painter.setBrush(record.brush);
    painter.drawPath(shape);
    return picture;
}

// The key serves as the colour itself, so a group's key has to remain a string that QColor can
// read.
QPixmap headPixmap(const QString& key)
{
    QPixmap picture(25, 25);
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(key));
    painter.drawRoundedRect(QRectF(0, 0, 25, 25), 4, 4);
    return picture;
}

}

// Wires one colour row to the frame. The last two connections go from signal to signal, so the
// frame passes them on without a slot of its own.
void LayerCtrlFrame::connectColorRow(LayerCtrlFrameItem* row)
{
    connect(row, &LayerCtrlFrameItem::signalOnDragItem, this, &LayerCtrlFrame::slot_OnDragItem);
    connect(row, &LayerCtrlFrameItem::sig_onDragPosItem, this, &LayerCtrlFrame::slot_OnDragPosItem);
    connect(row, &LayerCtrlFrameItem::signalOnClickedItem, this, &LayerCtrlFrame::slot_OnClickedItem);
    connect(row, &LayerCtrlFrameItem::sig_moveOver, this, &LayerCtrlFrame::slot_moveOver);
    connect(row, &LayerCtrlFrameItem::sig_showWarn, this, &LayerCtrlFrame::slot_showWarn);
    connect(row, &LayerCtrlFrameItem::sig_mergeType, this, &LayerCtrlFrame::sig_mergeType);
    connect(row, &LayerCtrlFrameItem::sig_updateItemPixmap, this, &LayerCtrlFrame::sig_updateItemPixmap);
}

// Opens a record and hands its leaves on one at a time. createColorItems collects leaves again,
// which for a leaf gives the same leaf back.
void LayerCtrlFrame::offerColorLeaves(const ELEMENT_DATA& record)
{
    for (const ELEMENT_DATA& leaf : collectColorLeaves(record)) {
        // The flatten merge test is made here and not in createColorItems, so a direct call to
        // that method does not filter on it.
        if (!leftOut(cutType(leaf)) && leaf.mergeType != kFlattenMerge)
            createColorItems(leaf);
    }
}

// Files each leaf under its fill colour. Three containers must change together: m_colorItemMap
// holds the head followed by its rows in order index order, m_colorBlocks holds the same rows in
// display order, and m_colorKeyOrder holds the order of the groups. Nothing is put into the layout
// here; flushColorRows does that, so many records can be added before one layout pass.
void LayerCtrlFrame::createColorItems(const ELEMENT_DATA& record)
{
    // Pictures are drawn when a row first comes into view.
    static const LayerCtrlFrameItem::PictureMaker leafPicture = [](const LayerCtrlFrameItem& row) {
        return colorItemPixmap(row.record(), row.record().path);
    };
    static const LayerCtrlFrameItem::PictureMaker headPicture = [](const LayerCtrlFrameItem& row) {
        return headPixmap(row.itemName());
    };
    for (const ELEMENT_DATA& leaf : collectColorLeaves(record)) {
        if (leftOut(cutType(leaf)) || leaf.usesSvgFont)
            continue;
        const QString key = fillKey(leaf);
        // Makes a row for the current leaf below the given head. The lambda captures by reference,
        // so it is only valid within this turn of the loop.
        const auto newRow = [&](LayerCtrlFrameItem* head) {
            auto* row = new LayerCtrlFrameItem(m_pColorScrollArea->widget(), head, LayerCtrlFrameItem::ColourRow);
            row->setObjectName(QStringLiteral("ITEM_WIDGET"));
            row->setLayerCtrlFrame(this);
            row->setParentItem(head);
            row->setElementType(leaf.type);
            row->setLevel(1);
            row->setItemId(elementId(leaf));
            row->setItemName(attr(leaf, "name"));
            row->setFixedWidth(std::max(0, colourRowWidth()));
            row->setElementData(leaf);
            row->applyVisible(true);
            row->setFrameLinks(LayerRowLinks::Colour);
            return row;
        };
        const auto found = m_colorItemMap.find(key);
        if (found != m_colorItemMap.end()) {
            QList<LayerCtrlFrameItem*>& list = found.value();
            // first() and last() below need at least one entry.
            if (list.isEmpty())
                continue;
            LayerCtrlFrameItem* head = list.first();
            LayerCtrlFrameItem* row = newRow(head);
            // Just above the group's last row, looked for from both ends of
            // the group's block.
            QList<LayerCtrlFrameItem*>& block = m_colorBlocks[key];
            // Has to be read before the new row enters the list, or the row could become its own
            // anchor. With rising order indexes the block grows downwards from the newest: head, A
            // becomes head, B, A and then head, C, B, A, while the list reads head, A, B, C.
            LayerCtrlFrameItem* last = list.last();
            int at = 0;
            for (int front = 0, back = block.size() - 1; front <= back; ++front, --back) {
                if (block.at(front) == last) {
                    at = front;
                    break;
                }
                if (block.at(back) == last) {
                    at = back;
                    break;
                }
            }
            block.insert(at, row);
            // The group's rows stay sorted by order index; a new row goes
            // after the rows of an equal index.
            const auto after = std::upper_bound(list.begin() + 1, list.end(), row,
                                                [](LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) {
                                                    return a->record().orderIndex < b->record().orderIndex;
                                                });
            // The search starts one past the beginning, so the head keeps position 0, which the
            // other methods rely on through first(). Among rows with indexes 2, 5 and 8, a new 5
            // lands between the old 5 and the 8.
            list.insert(after, row);
            row->setPictureMaker(leafPicture);
            head->appendChildItem(row);
            // A row added to a closed group must not show until the group is opened.
            if (!head->isOpen())
                row->hide();
        } else {
            // First leaf of this colour: the head is made before the row, because the row takes it
            // as its parent. The head's name is the key, which its picture and a drop on the group
            // both read back as the colour.
            auto* head = new LayerCtrlFrameItem(m_pColorScrollArea->widget(), nullptr, LayerCtrlFrameItem::ColourRow);
            head->setObjectName(QStringLiteral("ITEM_WIDGET"));
            head->setLayerCtrlFrame(this);
            head->setElementType(kGroup);
            head->setLevel(0);
            head->setItemName(key);
            head->setFixedWidth(std::max(0, colourRowWidth()));
            head->applyVisible(true);
            head->setFrameLinks(LayerRowLinks::Colour);
            head->setPictureMaker(headPicture);
            LayerCtrlFrameItem* row = newRow(head);
            // The map sorts by key, so the order in which colours first appeared is kept
            // separately.
            m_colorKeyOrder.append(key);
            m_colorBlocks.insert(key, QList<LayerCtrlFrameItem*>{head, row});
            m_colorItemMap.insert(key, QList<LayerCtrlFrameItem*>{head, row});
            row->setPictureMaker(leafPicture);
            head->appendChildItem(row);
        }
    }
}

// Looks for a single row by the record's own fill and id; children are not searched. The record
// must still carry the fill its row was filed under, otherwise the row is not found.
void LayerCtrlFrame::removeColorItem(const ELEMENT_DATA& record)
{
    if (m_colorStale)
        return;   // the coming build reads the records as they are then
    const QString fill = fillKey(record);
    const QString id = elementId(record);
    for (auto it = m_colorItemMap.begin(); it != m_colorItemMap.end(); ++it) {
        if (it.key().toUpper() != fill)
            continue;
        QList<LayerCtrlFrameItem*>& list = it.value();
        QList<LayerCtrlFrameItem*>& block = m_colorBlocks[it.key()];
        // Starts at 1 to pass over the head, so first() is still the head after removeAt.
        for (int i = 1; i < list.size(); ++i) {
            LayerCtrlFrameItem* row = list.at(i);
            if (row->itemId() != id)
                continue;
            list.removeAt(i);
            list.first()->removeChildItem(row);
            block.removeOne(row);
            // The row leaves the list, its head, the block and the layout before it is deleted, so
            // none of them keeps a dangling pointer.
            m_pColorFlowLayout->removeWidget(row);
            delete row;
            break;
        }
        // Only the head is left, so the whole group goes. The map entry is erased last because
        // it.key() is needed until then, and both list and block are invalid afterwards.
        if (list.size() == 1) {
            m_pColorFlowLayout->removeWidget(list.first());
            delete list.first();
            m_colorKeyOrder.removeOne(it.key());
            m_colorBlocks.remove(it.key());
            m_colorItemMap.erase(it);
        }
        return;
    }
}

void LayerCtrlFrame::clearColorPage()
{
    // The layout is replaced, so the returned pointer must be stored. The containers hold plain
    // pointers to the old rows and are emptied along with it.
    m_pColorFlowLayout = renewListFrame(m_pColorScrollArea, m_pColorFlowLayout, RowsGo);
    m_colorItemMap.clear();
    m_colorKeyOrder.clear();
    m_colorBlocks.clear();
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::colorLayoutOrder() const
{
    QList<LayerCtrlFrameItem*> order;
    for (const QString& key : m_colorKeyOrder)
        order += m_colorBlocks.value(key);
    return order;
}

void LayerCtrlFrame::flushColorRows()
{
    // New rows may sit between rows already laid out: the list is laid out
    // again, whole, in its order.
    const QList<LayerCtrlFrameItem*> order = colorLayoutOrder();
    // Removal takes a row out of both the blocks and the layout, while adding touches the blocks
    // alone. Equal counts therefore mean no row is waiting to be laid out.
    if (m_pColorFlowLayout->count() == order.size())
        return;
    // RowsStay, unlike in clearColorPage, because the same row objects are inserted again below.
    if (m_pColorFlowLayout->count() > 0)
        m_pColorFlowLayout = renewListFrame(m_pColorScrollArea, m_pColorFlowLayout, RowsStay);
    insertRows(m_pColorFlowLayout, order, 0);
}

// Empties the page at once but rebuilds it only if it is the current one; otherwise the build
// waits for ensureColorPage. fromRows selects whether that build reads the layer rows or
// m_elementDataList.
void LayerCtrlFrame::markColorPageStale(bool fromRows)
{
    clearColorPage();
    m_colorStale = true;
    m_colorFromRows = fromRows;
    if (m_pStackedWidget->currentIndex() == 1)
        ensureColorPage();
}

void LayerCtrlFrame::ensureColorPage()
{
    if (!m_colorStale)
        return;
    // Cleared before the build, so a nested call returns at once instead of building a second
    // time.
    m_colorStale = false;
    const ListHold hold(m_pColorScrollArea->widget());
    if (m_colorFromRows) {
        for (LayerCtrlFrameItem* row : m_itemMap) {
            // Only top-level rows are offered. Nested elements come in through their parent's
            // record and would otherwise be listed twice. Text without characters gets no row.
            if (row->level() != 0 || (row->record().type == kText && row->record().text.isEmpty()))
                continue;
            offerColorLeaves(row->record());
        }
    } else {
        for (const ELEMENT_DATA& record : m_elementDataList) {
            if (!(record.type == kText && record.text.isEmpty()))
                offerColorLeaves(record);
        }
    }
    flushColorRows();
    fitColorRows();
}

// Carries out a pending build first, so a caller does not get the emptied map. The map is returned
// by value, but the row pointers in it still belong to the page and are no longer usable once it
// is cleared.
QMap<QString, QList<LayerCtrlFrameItem*>> LayerCtrlFrame::colorItemMap()
{
    ensureColorPage();
    return m_colorItemMap;
}
