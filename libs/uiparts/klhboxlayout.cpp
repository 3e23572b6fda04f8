#include "klhboxlayout.h"

namespace Kalvo {

KLHBoxLayout::KLHBoxLayout(QWidget* parent)
    : QHBoxLayout(parent)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

}
