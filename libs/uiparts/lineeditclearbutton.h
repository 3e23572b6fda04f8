#pragma once

class QLineEdit;

namespace Kalvo {

class KLButton;

// Makes the button the line edit's clear button: a click empties the text,
// and the button shows only while there is text. Internal to the kit.
void bindClearButton(QLineEdit* edit, KLButton* button);

}
