import QtQuick 2.15
import QtQuick.Controls 2.15

// A text field held to maxLength + 1 characters: typing or pasting more is
// cut back (cursor at the end); the extra character only shows "too long".
TextField {
    id: field

    property int maxLength: 21
    readonly property bool tooLong: text.length >= maxLength
    readonly property bool faulty: text.length === 0 || tooLong

    font.pixelSize: 14
    selectByMouse: true
    onTextChanged: {
        if (text.length > maxLength) {
            text = text.substring(0, maxLength)
            cursorPosition = text.length
        }
    }
    background: Rectangle {
        radius: 6
        border.width: 1
        border.color: field.activeFocus ? (field.faulty ? "#F33939" : "#30CCD8") : "#DADADA"
    }
}
