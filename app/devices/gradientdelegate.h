#pragma once

#include <QStyledItemDelegate>

// Item delegate of the device list: paints a band behind each row that fades
// from left to right, its left edge as opaque as the highlight position
// (0 to 1), for the beginner guide.
class GradientDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(double gradientPos READ gradientPos WRITE setGradientPos NOTIFY gradientPosChanged)
public:
    explicit GradientDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    double gradientPos() const { return m_gradientPos; }
    void setGradientPos(double pos);

signals:
    void gradientPosChanged();

private:
    double m_gradientPos = 0.0;
};
