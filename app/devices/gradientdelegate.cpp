#include "gradientdelegate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

GradientDelegate::GradientDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void GradientDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect rect = option.rect;
    QLinearGradient gradient(rect.left(), 0, rect.right(), 0);
    gradient.setColorAt(0, QColor(255, 252, 235, int(m_gradientPos * 255)));
    gradient.setColorAt(1, QColor(Qt::transparent));
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(0, 3, -2, -3), 5, 5, Qt::AbsoluteSize);
    painter->fillPath(path, gradient);
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

void GradientDelegate::setGradientPos(double pos)
{
    if (pos == m_gradientPos)
        return;
    m_gradientPos = pos;
    emit gradientPosChanged();
}
