#pragma once

#include "uiparts_global.h"

#include <QPushButton>

namespace Kalvo {

// The kit's push button: hover and press feedback by whole-widget opacity and
// a pointing-hand cursor while enabled.
class UIPARTS_EXPORT KLButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KLButton(QWidget* parent = nullptr);
    explicit KLButton(const QString& text, QWidget* parent = nullptr);

    // Keeps the button's own enabled flag; a call through a base-class
    // pointer changes only the widget.
    void setEnabled(bool enabled);
    // A new opacity effect (0 transparent, 1 opaque), unless turned off.
    void setOverallTransparency(double opacity);
    // No opacity effects from now on; one already installed stays.
    void disableOverallTransparency();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool m_enabled = true;
    bool m_opacityOff = false;
};

}
