#pragma once

#include "uiparts_global.h"

#include <QBoxLayout>

namespace Kalvo {

// A vertical box with no spacing and no margins.
class UIPARTS_EXPORT KLVBoxLayout : public QVBoxLayout
{
    Q_OBJECT
public:
    explicit KLVBoxLayout(QWidget* parent = nullptr);
};

}
