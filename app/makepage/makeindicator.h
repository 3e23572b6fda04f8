#pragma once

#include <QLabel>

// The drop marker of the make page's card column: a "#2CD2DB" line with an
// arrow head, shown where a dragged mat card would land.
class MakeIndicator : public QLabel
{
    Q_OBJECT
public:
    explicit MakeIndicator(QWidget* parent = nullptr);

    // The vertical form (18 x 184); off: the horizontal one (280 x 18).
    void setVertical(bool vertical);
    bool isVertical() const { return m_bVertical; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bVertical = false;
};
