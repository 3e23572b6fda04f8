#pragma once

#include <QStyledItemDelegate>

// Paints a combo box's drop-down rows: rounded row backgrounds, grey text
// for disabled rows, and for the combo box's current entry a teal row with
// white text and a check mark. The parent must be the combo box served.
class CutComboboxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CutComboboxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_textMargin = 8;
    int m_fontPixelSize = 14;
};
