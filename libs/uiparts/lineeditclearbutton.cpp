/*
 * Wires a button to empty a line edit, and shows or hides the button as the text changes.
 */
#include "lineeditclearbutton.h"

#include "klbutton.h"

#include <QLineEdit>
#include <QPointer>

namespace Kalvo {

void bindClearButton(QLineEdit* edit, KLButton* button)
{
    QObject::connect(button, &QPushButton::clicked, edit, &QLineEdit::clear);
    button->setEnabled(true);
    button->hide();
    // The lambda lives as long as the edit, which may outlast the button; the guard is null by
    // then.
    QPointer<KLButton> guard(button);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [guard](const QString& text) {
        if (guard)
            guard->setVisible(!text.isEmpty());
    });
}

}
