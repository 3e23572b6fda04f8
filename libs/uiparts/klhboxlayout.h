#pragma once

#include "uiparts_global.h"

#include <QBoxLayout>

namespace Kalvo {

// A horizontal box with no spacing and no margins.
class UIPARTS_EXPORT KLHBoxLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    explicit KLHBoxLayout(QWidget* parent = nullptr);
};

}
