// The paper's item clipboard: copy, cut, paste and duplicate of items as
// label JSON, bounded like a label file.
#include "canvaslabelconvert.h"
#include "canvaspaper.h"
#include "canvastext.h"
#include "labellog.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QByteArray CanvasPaper::itemsToText(const QList<CanvasItem*>& items) const
{
    CanvasJson::LabelInfo info;
    info.labelWidth = float(m_paperWmm);
    info.labelHeight = float(m_paperHmm);
    CanvasJson::fromCanvasItems(info, items.toVector(), const_cast<CanvasPaper*>(this));
    return CanvasJson::LabelInfo::ToJson(info);
}

void CanvasPaper::copySelectedItems()
{
    if (m_selection.isEmpty())
        return;
    finishTextEdits(m_selection);
    QList<CanvasItem*> ordered;
    for (CanvasItem* item : qAsConst(m_items)) {
        if (m_selection.contains(item))
            ordered.append(item);
    }
    const QByteArray text = itemsToText(ordered);
    if (text.isEmpty())
        return;
    m_clipboardText = text;
    m_pasteCount = 0;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kClipboardMime), text);
        clipboard->setMimeData(data);
    }
    emit actionAvailabilityChanged();
}

void CanvasPaper::cutSelectedItems()
{
    if (m_selection.isEmpty())
        return;
    copySelectedItems();
    deleteSelectedItems();
}

bool CanvasPaper::hasClipboardData() const
{
    if (!m_clipboardText.isEmpty())
        return true;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasFormat(QString::fromLatin1(kClipboardMime));
}

void CanvasPaper::pasteItems()
{
    QByteArray text = m_clipboardText;
    if (text.isEmpty()) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        if (!data || !data->hasFormat(QString::fromLatin1(kClipboardMime)))
            return;
        text = data->data(QString::fromLatin1(kClipboardMime));
    }
    ++m_pasteCount;
    pasteText(text, m_pasteCount * kCascadeStep);
}

void CanvasPaper::duplicateSelectedItems()
{
    if (m_selection.isEmpty())
        return;
    finishTextEdits(m_selection);
    QList<CanvasItem*> ordered;
    for (CanvasItem* item : qAsConst(m_items)) {
        if (m_selection.contains(item))
            ordered.append(item);
    }
    pasteText(itemsToText(ordered), kCascadeStep);
}

void CanvasPaper::pasteText(const QByteArray& text, double offset)
{
    if (text.isEmpty() || text.size() > kMaxLabelFileBytes) {
        qCWarning(lcLabel) << "CanvasPaper: nothing pasted (" << text.size() << "bytes)";
        return;
    }
    CanvasJson::LabelInfo info;
    if (!CanvasJson::LabelInfo::FromJson(text, info)) {
        qCWarning(lcLabel) << "CanvasPaper: the clipboard holds no items";
        return;
    }
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, this);
    if (items.isEmpty())
        return;
    clearSelection();
    for (CanvasItem* item : items) {
        item->setParent(this);
        item->setLocked(false);
        finishCreateItem(item, item->x() + offset, item->y() + offset, true, true);
        rememberLastOfType(item);
    }
    selectSingle(items.last());
}
