// The colour page's rows: one head per fill colour with the elements of that
// colour below it, made and removed with the layer rows.
#include "layerctrlframe.h"

#include "klflowlayout.h"
#include "layerctrlframeitem.h"
#include "layerrecords.h"

#include <QPainter>
#include <QPainterPath>

using namespace layerrecords;

namespace {

// Cut types the colour page leaves out.
bool leftOut(const QString& type)
{
    static const QStringList types{QStringLiteral("_ct_pc"), QStringLiteral("_ct_yd"), QStringLiteral("_ct_hb"),
                                   QStringLiteral("_ct_yw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_dk"),
                                   QStringLiteral("_ct_ax"), QStringLiteral("_ct_vav"), QStringLiteral("_ct_kh")};
    return types.contains(type);
}

bool opensForColour(const ELEMENT_DATA& record)
{
    return record.type == kSvg || record.type == kGroup || record.type == kDistort || isAttach(record);
}

void colorLeavesInto(const ELEMENT_DATA& record, QList<ELEMENT_DATA>& out, int depth)
{
    if (!opensForColour(record)) {
        out << record;
        return;
    }
    if (depth >= kMaxDepth)
        return;
    for (const ELEMENT_DATA& child : record.children)
        colorLeavesInto(child, out, depth + 1);
}

QList<ELEMENT_DATA> collectColorLeaves(const ELEMENT_DATA& record)
{
    QList<ELEMENT_DATA> out;
    colorLeavesInto(record, out, 0);
    return out;
}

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
    QPainterPath shape = record.type == kText ? record.outlinePath : path;
    const QRectF box = shape.boundingRect();
    const double longer = std::max(box.width(), box.height());
    if (longer > 0) {
        const double f = 28 / longer;
        QTransform fit = QTransform::fromTranslate(-box.center().x(), -box.center().y()) * QTransform::fromScale(f, f)
                         * QTransform::fromTranslate(box.center().x(), box.center().y());
        shape = fit.map(shape);
        const QPointF centre = shape.boundingRect().center();
        shape.translate(14 - centre.x(), 14 - centre.y());
    }
    QPen pen = record.pen;
    const QString type = cutType(record);
    const bool text = record.type == kText;
    if (type == QLatin1String("_ct_ck") || type == QLatin1String("_ct_yw")) {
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

void LayerCtrlFrame::offerColorLeaves(const ELEMENT_DATA& record)
{
    for (const ELEMENT_DATA& leaf : collectColorLeaves(record)) {
        if (!leftOut(cutType(leaf)) && leaf.mergeType != kFlattenMerge)
            createColorItems(leaf);
    }
}

void LayerCtrlFrame::createColorItems(const ELEMENT_DATA& record)
{
    for (const ELEMENT_DATA& leaf : collectColorLeaves(record)) {
        if (leftOut(cutType(leaf)) || leaf.usesSvgFont)
            continue;
        const QString key = fillKey(leaf);
        const auto newRow = [&](LayerCtrlFrameItem* head) {
            auto* row = new LayerCtrlFrameItem(this, head, LayerCtrlFrameItem::ColourRow);
            row->setObjectName(QStringLiteral("ITEM_WIDGET"));
            row->setLayerCtrlFrame(this);
            row->setParentItem(head);
            row->setElementType(leaf.type);
            row->setLevel(1);
            row->setItemId(elementId(leaf));
            row->setItemName(attr(leaf, "name"));
            row->setFixedWidth(std::max(0, width() - 20));
            row->setElementData(leaf);
            row->applyVisible(true);
            connectColorRow(row);
            return row;
        };
        if (m_colorItemMap.contains(key)) {
            QList<LayerCtrlFrameItem*> list = m_colorItemMap.value(key);
            if (list.isEmpty())
                continue;
            LayerCtrlFrameItem* head = list.first();
            LayerCtrlFrameItem* row = newRow(head);
            const int index = m_pColorFlowLayout->indexOf(list.last());
            m_pColorFlowLayout->addWidget(row);
            m_pColorFlowLayout->insertToWidget(m_pColorFlowLayout->count() - 1, index);
            list.append(row);
            list.removeFirst();
            std::stable_sort(list.begin(), list.end(), [](LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) {
                return a->elementData().orderIndex < b->elementData().orderIndex;
            });
            list.prepend(head);
            m_colorItemMap.insert(key, list);
            row->setItemPixmap(colorItemPixmap(leaf, leaf.path));
            head->appendChildItem(row);
            if (!head->isOpen())
                row->hide();
        } else {
            auto* head = new LayerCtrlFrameItem(this, nullptr, LayerCtrlFrameItem::ColourRow);
            head->setObjectName(QStringLiteral("ITEM_WIDGET"));
            head->setLayerCtrlFrame(this);
            head->setElementType(kGroup);
            head->setLevel(0);
            head->setItemName(key);
            head->setFixedWidth(std::max(0, width() - 20));
            head->applyVisible(true);
            m_pColorFlowLayout->addWidget(head);
            connectColorRow(head);
            head->setItemPixmap(headPixmap(key));
            LayerCtrlFrameItem* row = newRow(head);
            m_pColorFlowLayout->addWidget(row);
            m_colorItemMap.insert(key, {head, row});
            row->setItemPixmap(colorItemPixmap(leaf, leaf.path));
            head->appendChildItem(row);
        }
    }
}

void LayerCtrlFrame::removeColorItem(const ELEMENT_DATA& record)
{
    const QString fill = fillKey(record);
    const QString id = elementId(record);
    for (auto it = m_colorItemMap.begin(); it != m_colorItemMap.end(); ++it) {
        if (it.key().toUpper() != fill)
            continue;
        QList<LayerCtrlFrameItem*> list = it.value();
        for (int i = 1; i < list.size(); ++i) {
            LayerCtrlFrameItem* row = list.at(i);
            if (row->itemId() != id)
                continue;
            list.removeAt(i);
            list.first()->removeChildItem(row);
            m_pColorFlowLayout->removeWidget(row);
            delete row;
            break;
        }
        if (list.size() == 1) {
            m_pColorFlowLayout->removeWidget(list.first());
            delete list.first();
            m_colorItemMap.erase(it);
        } else {
            it.value() = list;
        }
        return;
    }
}

void LayerCtrlFrame::clearColorPage()
{
    clearLayout(m_pColorFlowLayout, true);
    m_colorItemMap.clear();
}
