#pragma once

#include "uiparts_global.h"

#include <QLineEdit>

namespace Kalvo {

// A line edit that reports double clicks and focus changes by signals.
class UIPARTS_EXPORT KLEventLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KLEventLineEdit(QWidget* parent = nullptr);
    ~KLEventLineEdit() override;

signals:
    void doubleClick();
    void focusIn();
    void focusOut();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}
