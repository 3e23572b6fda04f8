#pragma once

#include "uiparts_global.h"

#include <QWidget>

namespace Kalvo {

// A circular percentage indicator: a white disc in a light outer ring and a
// grey track, with a blue arc growing clockwise from 12 o'clock and the
// percentage in the middle.
class UIPARTS_EXPORT KLCircleProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit KLCircleProgressBar(QWidget* parent = nullptr);
    ~KLCircleProgressBar() override;

    // Clamped to 0..100.
    void setCurrentProgress(int progress);
    int getCurrentProgress() const;
    // Stored only; the drawing uses fixed ring widths.
    void setCircleWidth(double width);
    double getCircleWidth() const;
    void setOuterCircleWidth(double width);
    double getOuterCircleWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_circleWidth = 0.0;
    int m_progress = 0;
    double m_outerCircleWidth = 0.0;
};

}
