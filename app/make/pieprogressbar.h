#pragma once

#include <QWidget>

// A circular progress gauge in a 150-pixel white square: a ring (style 0),
// a pie (1) or an outline (2), with the percentage in its centre. An empty
// range (maximum equal to minimum) reads as no progress.
class PieProgressBar : public QWidget
{
    Q_OBJECT
public:
    PieProgressBar(QWidget* parent, int style);

    // Swapped bounds are put in order; the value is held to the range.
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum) { setRange(minimum, m_maximum); }
    void setMaximum(int maximum) { setRange(m_minimum, maximum); }
    void setValue(int value);
    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setStartAngle(double angle);
    void setBackgroundPenWidth(double width);
    void setSectorPenWidth(double width);
    // Negative counts are ignored.
    void setDecimals(int decimals);
    void setPieStyle(int style);
    int pieStyle() const { return m_style; }

    // Share of the range done, 0 to 1; 0 for an empty range.
    double fraction() const;
    // The centre text: the percentage with the set decimals and "%".
    QString percentText() const;
    // The arc's start and sweep in sixteenths of a degree (clockwise sweeps negative).
    int arcStart() const { return int(m_startAngle * 16); }
    int arcSpan() const { return -int(360.0 * fraction() * 16); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    int m_style = 0;
    int m_decimals = 0;
    double m_startAngle = 90.0;
    double m_backgroundPenWidth = 0.0;
    double m_sectorPenWidth = 0.0;
};
