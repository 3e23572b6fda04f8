#pragma once

#include "uiparts_global.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Kalvo {

// Ties a popup mask layer's life to its popup: hiding the popup through
// requestHide closes the layer one event-loop turn later; destroying the
// popup closes the layer and emits sig_activeResize. A child of the popup,
// reachable from it through the property "_mask_binder_".
class UIPARTS_EXPORT MaskBinder : public QObject
{
    Q_OBJECT
public:
    MaskBinder(QWidget* popup, QWidget* layer);
    ~MaskBinder() override;

    void requestHide();
    // The binder of a masked popup, or null.
    static MaskBinder* from(QWidget* widget);

signals:
    void sig_activeResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPopupDestroyed();

    QWidget* m_popup;
    QPointer<QWidget> m_layer;
    bool m_hideRequested = false;
};

}
