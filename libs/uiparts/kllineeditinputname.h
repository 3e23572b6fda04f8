#pragma once

#include "uiparts_global.h"

#include <QLineEdit>
#include <QPointer>

namespace Kalvo {

class KLButton;

// A light grey name input with a clear button inside its right end; a key
// refused at the length limit explains the limit in the kit's tooltip.
class UIPARTS_EXPORT KLLineEditInputName : public QLineEdit
{
    Q_OBJECT
public:
    explicit KLLineEditInputName(QWidget* parent = nullptr);
    ~KLLineEditInputName() override;

    // The field and its clear button.
    void setEnabled(bool enabled);

private:
    QPointer<KLButton> m_clearButton;
};

}
