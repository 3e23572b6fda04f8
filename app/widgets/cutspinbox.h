#pragma once

#include <QFrame>
#include <QRectF>

class QLineEdit;

// A small framed number field: a centred editor and, at the right edge, a
// painted up/down image whose halves step the value. User changes are
// reported with sig_valueChange; values set from code are not.
class CutSpinBox : public QFrame
{
    Q_OBJECT
public:
    explicit CutSpinBox(QWidget* parent = nullptr);

    void setValue(double value);
    double value() const { return m_value; }
    double inputValue() const;
    void setSingleStep(double step);
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setDecimals(int decimals);
    void setFont(const QFont& font);

    QLineEdit* valueEdit() const { return m_edit; }
    QRectF imageRect() const { return m_imageRect; }

signals:
    void sig_valueChange(double value, bool isClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUI();
    void finishEdit();
    QString formatted(double value) const;

    QLineEdit* m_edit = nullptr;
    double m_value = 0;
    double m_step = 1.0;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_decimals = 1;
    QRectF m_imageRect;
};
