#pragma once

#include "uiparts_global.h"

#include <QWidget>

namespace Kalvo {

// A dark translucent layer laid over a host while a popup is shown above it;
// it swallows the mouse so nothing beneath it can be clicked. Deleted on close.
class UIPARTS_EXPORT MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget* parent);

    // Closes (and so deletes) the layer once, however often it is called.
    void safeClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_closing = false;
};

}
