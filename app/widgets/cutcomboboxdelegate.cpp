#include "cutcomboboxdelegate.h"

#include "widgetresources.h"

#include <QComboBox>
#include <QPainter>

CutComboboxDelegate::CutComboboxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    ensureWidgetResources();
}

void CutComboboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawRect(r);

    QFont font;
    font.setPixelSize(m_fontPixelSize);
    painter->setFont(font);
    const QString text = index.data(Qt::DisplayRole).toString();

    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QRect inner = r.adjusted(4, 4, -4, -4);
    painter->setBrush(selected ? QColor(0xF8, 0xF8, 0xF8) : enabled ? QColor(Qt::white) : QColor(0xF8, 0xF8, 0xF8));
    painter->drawRoundedRect(inner, 2, 2);

    const auto* combo = qobject_cast<const QComboBox*>(parent());
    const bool current = combo && combo->currentIndex() == index.row();
    int m = 16;
    QColor textColour = (enabled || selected) ? QColor(Qt::black) : QColor(0xB9, 0xB9, 0xB9);
    if (current) {
        painter->setBrush(QColor(0x2C, 0xD2, 0xDB));
        painter->drawRoundedRect(inner, 2, 2);
        const QPixmap mark(QStringLiteral(":/images/ToolBar_icon/select1.png"));
        painter->drawPixmap(r.width() - 31, r.top() + (r.height() - mark.height()) / 2, mark);
        m = mark.width();
        textColour = Qt::white;
    }
    painter->setPen(textColour);
    painter->drawText(QRect(r.left() + m_textMargin + m - 9, r.top(), r.width() - m - 10, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
