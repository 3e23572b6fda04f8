/*
 * A QVBoxLayout whose constructor replaces the style's default spacing and margins with zero.
 */
#include "klvboxlayout.h"

namespace Kalvo {

KLVBoxLayout::KLVBoxLayout(QWidget* parent)
    : QVBoxLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

}
