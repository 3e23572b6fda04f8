#pragma once

#include "uiparts_global.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Kalvo {

// A whole-number field from 1 to 99 between a minus and a plus button. It
// starts at 1 and reports every accepted value by sig_numberChanged.
class UIPARTS_EXPORT KLNumberInput : public QWidget
{
    Q_OBJECT
public:
    explicit KLNumberInput(QWidget* parent = nullptr);

    // Enables or disables the field and the buttons; the widget itself stays enabled.
    void setEnabled(bool enabled);

signals:
    void sig_numberChanged(int number);
    void sig_enableUI(bool enabled);

private:
    void onTextChanged(const QString& text);
    void onMinus();
    void onPlus();
    void onEnableUI(bool enabled);

    int m_value = 1;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_minus = nullptr;
    QPushButton* m_plus = nullptr;
};

}
