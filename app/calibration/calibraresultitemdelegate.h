#pragma once

#include <QStyledItemDelegate>

// Paints the entries of a result chooser's list: a rounded card, the text in
// a fixed box, and the chooser's current entry marked with a tick. Created
// with its chooser as parent.
class CalibraResultItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
