#pragma once

#include "uiparts_global.h"

#include <QWidget>

namespace Kalvo {

class MaskWidget;

// Shows a popup over a new mask layer on a host and binds the two.
class UIPARTS_EXPORT MaskHelper : public QWidget
{
public:
    MaskHelper();

    // The popup keeps its own parent and place; it must be a sibling of the
    // layer or a window to stand above it. Null when either argument is null.
    static MaskWidget* showWithMask(QWidget* parent, QWidget* popup);
    // The popup becomes a child of the layer, centred in it. Null when either
    // argument is null.
    static MaskWidget* showWithMaskLayout(QWidget* parent, QWidget* popup);
};

}
