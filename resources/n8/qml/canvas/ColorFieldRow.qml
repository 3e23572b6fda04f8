import QtQuick 2.15
import QtQuick.Controls 2.15
import "popup/color"
import "panellogic.js" as Logic

// A colour of the selected item: a label, a swatch and a text field. The
// field takes hexadecimal digits as the picker's hex field does: one to six
// apply while typing, Return or leaving the field writes "#RRGGBB"; the
// swatch opens the colour picker when it has a title.
Column {
    id: row
    property string label: ""
    property color value: "black"
    property string pickerTitle: ""
    property var history: null
    signal edited(color value)
    spacing: 4
    readonly property alias field: colorField
    // Between a keystroke and the commit the typed text stays as it is.
    property bool typing: false

    function show() {
        if (!typing)
            colorField.text = Logic.rgbText(row.value)
    }
    function typed(text) {
        typing = true
        var r = Logic.hexEdit(text)
        if (r.text !== colorField.text)
            colorField.text = r.text
        if (r.color.length)
            row.edited(r.color)
    }
    function committed() {
        typing = false
        var r = Logic.hexEdit(colorField.text)
        if (r.color.length && !Qt.colorEqual(r.color, Logic.rgbText(row.value)))
            row.edited(r.color)
        colorField.text = Logic.rgbText(r.color.length ? Logic.rgbOf(r.color) : row.value)
    }
    onValueChanged: show()
    Component.onCompleted: show()

    Text { text: row.label; font.pixelSize: 12; color: "#646A73" }
    Row {
        spacing: 6
        Rectangle {
            objectName: "colorSwatch"
            width: 28; height: 28; radius: 4
            color: row.value
            border.width: 1; border.color: "#E0E2E7"
            MouseArea {
                anchors.fill: parent
                enabled: row.pickerTitle.length > 0
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: { picker.start(row.value); picker.open() }
            }
        }
        TextField {
            id: colorField
            objectName: "colorField"
            width: 120
            onTextEdited: row.typed(text)
            onEditingFinished: row.committed()
        }
    }
    ColorPickerPopup {
        id: picker
        objectName: "colorFieldPicker"
        title: row.pickerTitle
        history: row.history
        onColorPicked: row.edited(color)
    }
}
