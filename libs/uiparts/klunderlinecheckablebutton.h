#pragma once

#include "klbutton.h"
#include "uiparts_global.h"

#include <QPointer>

class QLabel;

namespace Kalvo {

// A checkable text tab with a teal bar under the text while checked.
class UIPARTS_EXPORT KLUnderlineCheckableButton : public KLButton
{
    Q_OBJECT
public:
    explicit KLUnderlineCheckableButton(QWidget* parent = nullptr);

    // Shows the text in the tab's label (the button's own text stays empty)
    // and fits the width to it.
    void setText(const QString& text);

private:
    void restyle(bool checked);

    QPointer<QLabel> m_label;
    QPointer<QWidget> m_underline;
};

}
