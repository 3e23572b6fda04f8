/*
 * Puts a new mask layer on a host with a popup above it, then creates a binder, owned by the
 * popup, that ties their lives together.
 */
#include "maskhelper.h"

#include "maskbinder.h"
#include "maskwidget.h"

#include <QVBoxLayout>

namespace Kalvo {

MaskHelper::MaskHelper()
    : QWidget(nullptr)
{
}

MaskWidget* MaskHelper::showWithMask(QWidget* parent, QWidget* popup)
{
    if (!parent || !popup)
        return nullptr;
    auto* layer = new MaskWidget(parent);
    layer->show();
    layer->raise();
    // Raised after the layer; in the other order the layer would cover a sibling popup.
    popup->raise();
    popup->show();
    new MaskBinder(popup, layer);
    return layer;
}

MaskWidget* MaskHelper::showWithMaskLayout(QWidget* parent, QWidget* popup)
{
    if (!parent || !popup)
        return nullptr;
    auto* layer = new MaskWidget(parent);
    auto* layout = new QVBoxLayout(layer);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(popup);
    // addWidget made the popup a child of the layer, so it appears with the layer unless it was
    // hidden explicitly.
    layer->show();
    layer->raise();
    new MaskBinder(popup, layer);
    return layer;
}

}
