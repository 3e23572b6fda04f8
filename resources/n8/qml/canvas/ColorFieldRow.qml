import QtQuick 2.15
import QtQuick.Controls 2.15
import "popup/color"
import "panellogic.js" as Logic

// A colour of the selected item: a label, a swatch and a text field. Typed
// colour texts ("#RGB", "#RRGGBB", "#AARRGGBB") apply as they become
// complete; the swatch opens the colour picker when it has a title.
Column {
    id: row
    property string label: ""
    property color value: "black"
    property string pickerTitle: ""
    property var history: null
    signal edited(color value)
    spacing: 4
    readonly property alias field: colorField

    function show() {
        if (!colorField.activeFocus)
            colorField.text = Logic.rgbText(row.value)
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
            onTextEdited: if (Logic.isColorText(text)) row.edited(text)
            onEditingFinished: row.show()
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
