#pragma once

#include "uiparts_global.h"

#include <QWidget>

namespace Kalvo {

// A plain widget that reports mouse presses.
class UIPARTS_EXPORT KLClickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KLClickWidget(QWidget* parent = nullptr);
    ~KLClickWidget() override;

signals:
    void mousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}
