/*
 * Closes a mask layer when its popup goes, by one of two paths. requestHide sets a flag and hides
 * the popup; the event filter sees the Hide event and queues the layer's close, while a Hide
 * without the flag leaves the layer alone. Destroying the popup while the layer is still held
 * closes it directly.
 */
#include "maskbinder.h"

#include <QEvent>
#include <QVariant>

namespace Kalvo {

namespace {

const char* const kBinderProperty = "_mask_binder_";

}

MaskBinder::MaskBinder(QWidget* popup, QWidget* layer)
    : QObject(popup)
    , m_popup(popup)
    , m_layer(layer)
{
    popup->installEventFilter(this);
    popup->setProperty(kBinderProperty, QVariant::fromValue(this));
    // QObject emits destroyed before deleting its children, so this child of the popup is still
    // alive to receive it.
    connect(popup, &QObject::destroyed, this, &MaskBinder::onPopupDestroyed);
}

MaskBinder::~MaskBinder()
{
    m_layer.clear();
}

void MaskBinder::requestHide()
{
    m_hideRequested = true;
    m_popup->hide();
}

MaskBinder* MaskBinder::from(QWidget* widget)
{
    if (!widget)
        return nullptr;
    return qobject_cast<MaskBinder*>(widget->property(kBinderProperty).value<QObject*>());
}

bool MaskBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup && event->type() == QEvent::Hide && m_hideRequested) {
        m_hideRequested = false;
        if (m_layer) {
            QPointer<QWidget> layer = m_layer;
            // Cleared before the queued close runs, so a popup destroyed in between finds no layer
            // and emits no signal.
            m_layer.clear();
            // The layer goes one event-loop turn after the popup.
            QMetaObject::invokeMethod(
                layer.data(),
                [layer] {
                    if (layer)
                        layer->close();
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MaskBinder::onPopupDestroyed()
{
    if (!m_layer)
        return;
    emit sig_activeResize();
    m_layer->close();
    m_layer.clear();
}

}
