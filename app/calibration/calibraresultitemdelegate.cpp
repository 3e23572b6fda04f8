/*
 * Draws a chooser entry entirely by itself, taking only the text, font and state from the style
 * option.
 */
#include "calibraresultitemdelegate.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

void CalibraResultItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    painter->save();

    const QRect entry = item.rect.adjusted(8, 0, -8, 0);
    // The parent must be the combo box; with any other parent no entry counts as current and no
    // tick is drawn.
    const auto* chooser = qobject_cast<const QComboBox*>(parent());
    const bool current = chooser && chooser->currentIndex() == index.row();
    QColor fill = (item.state & QStyle::State_Selected) ? QColor(0xF7, 0xF7, 0xF7) : QColor(0xFF, 0xFF, 0xFF);
    if (current)
        fill = QColor(0xFF, 0xFF, 0xFF);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(entry, 8, 8, Qt::AbsoluteSize);

    painter->setPen(QColor(0x46, 0x47, 0x47));
    painter->setFont(item.font);
    painter->drawText(QRect(entry.x() + 12, entry.y() + 8, 100, 20), Qt::AlignLeft | Qt::AlignVCenter, item.text);

    if (current) {
        const QPixmap tick(QStringLiteral(":/images/machineCalibration/select.png"));
        // QRect::right() is one less than the true edge, hence the + 1. For an entry at x 8 and
        // 200 wide, a 16 wide tick starts at 180, 12 short of the edge at 208.
        painter->drawPixmap(entry.right() + 1 - 12 - tick.width(), entry.y() + (entry.height() - tick.height()) / 2,
                            tick);
    }
    painter->restore();
}
