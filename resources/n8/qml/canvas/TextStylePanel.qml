import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0
import "popup/color"
import "panellogic.js" as Logic

// Text style of the selected text item: font, size, colour, style,
// alignment, spacing and the outline.
Column {
    id: panel
    objectName: "textStylePanel"
    property var item: null
    property var history: ownHistory
    property real rememberedOutlineWidth: 50
    property string lastValidSize: "34"
    property bool settingSize: false
    readonly property bool hasOutline: item ? item.outlineWidth > 0 : false
    spacing: 10
    ColorHistoryManager { id: ownHistory; scopeId: "app" }

    function sizeTextChanged(text) {
        if (settingSize || !item)
            return
        var r = Logic.fontSizeEdit(text, lastValidSize)
        settingSize = true
        sizeField.text = r.text
        if (!r.accept)
            sizeField.cursorPosition = sizeField.text.length
        settingSize = false
        if (!r.accept)
            return
        lastValidSize = r.text
        if (r.size > 0 && r.size !== item.fontSize)
            item.fontSize = r.size
    }
    function commitSize() {
        if (!item)
            return
        var r = Logic.fontSizeCommit(sizeField.text, item.fontSize)
        settingSize = true
        sizeField.text = r.text
        settingSize = false
        if (r.size !== item.fontSize)
            item.fontSize = r.size
        item.endStyleGesture()
    }
    function pickSize(size) {
        settingSize = true
        sizeField.text = String(size)
        settingSize = false
        lastValidSize = String(size)
        item.beginStyleGesture()
        item.fontSize = size
        sizeList.close()
    }
    function stepSize(delta) {
        if (!item)
            return
        var n = Math.max(Logic.minFontSize, Math.min(Logic.maxFontSize, item.fontSize + delta))
        item.beginStyleGesture()
        item.fontSize = n
        item.endStyleGesture()
    }
    function setOutline(on) {
        if (!item)
            return
        if (on) {
            item.outlineWidth = rememberedOutlineWidth
        } else {
            if (item.outlineWidth > 0)
                rememberedOutlineWidth = item.outlineWidth
            item.outlineWidth = 0
        }
    }
    function openColor(target, anchor) {
        colorPicker.target = target
        colorPicker.parent = anchor
        colorPicker.start(item ? (target === "outline" ? item.outlineColor : item.color) : Qt.rgba(0, 0, 0, 1))
        colorPicker.open()
    }

    Connections {
        target: panel.item
        ignoreUnknownSignals: true
        function onFontSizeChanged() {
            if (!sizeField.activeFocus) {
                panel.settingSize = true
                sizeField.text = String(panel.item.fontSize)
                panel.settingSize = false
            }
        }
    }

    Button {
        objectName: "fontField"
        width: parent.width
        text: panel.item ? panel.item.fontDisplayName : qsTr("鸿蒙字体")
        onClicked: fontPicker.open()
        FontPickerPopup { id: fontPicker; item: panel.item; y: parent.height }
    }
    Row {
        spacing: 4
        Button { objectName: "sizeDown"; text: "\u2212"; width: 32; onClicked: panel.stepSize(-1) }
        TextField {
            id: sizeField
            objectName: "sizeField"
            width: 80
            text: panel.item ? String(panel.item.fontSize) : "34"
            onTextChanged: panel.sizeTextChanged(text)
            onActiveFocusChanged: {
                if (activeFocus && panel.item) {
                    panel.item.beginStyleGesture()
                    panel.lastValidSize = text
                    selectAll()
                    sizeList.open()
                } else if (!activeFocus) {
                    sizeList.close()
                    Qt.callLater(panel.commitSize)
                }
            }
            Popup {
                id: sizeList
                objectName: "sizeList"
                y: parent.height
                width: 80
                height: 200
                closePolicy: Popup.CloseOnEscape
                onClosed: sizeField.focus = false
                contentItem: ListView {
                    clip: true
                    model: Logic.fontSizes
                    delegate: ItemDelegate {
                        objectName: "size_" + modelData
                        width: 80
                        text: String(modelData)
                        highlighted: panel.item && panel.item.fontSize === modelData
                        onClicked: panel.pickSize(modelData)
                    }
                }
            }
        }
        Button { objectName: "sizeUp"; text: "+"; width: 32; onClicked: panel.stepSize(1) }
    }
    Row {
        spacing: 6
        Rectangle {
            id: colorBox
            objectName: "textColorBox"
            width: 28; height: 28; radius: 4
            color: panel.item ? panel.item.color : "black"
            border.width: 1; border.color: "#E0E2E7"
            MouseArea { anchors.fill: parent; onClicked: panel.openColor("color", colorBox) }
        }
        Text { anchors.verticalCenter: parent.verticalCenter; text: Logic.rgbText(colorBox.color) }
    }
    Row {
        objectName: "styleButtonRow"
        width: parent.width
        spacing: 4
        Button { objectName: "boldButton"; text: "B"; width: (parent.width - 8) / 3; checkable: true; checked: panel.item ? panel.item.bold : false
                 ToolTip.visible: hovered; ToolTip.text: qsTr("加粗"); onClicked: if (panel.item) panel.item.bold = !panel.item.bold }
        Button { objectName: "italicButton"; text: "I"; width: (parent.width - 8) / 3; checkable: true; checked: panel.item ? panel.item.italic : false
                 ToolTip.visible: hovered; ToolTip.text: qsTr("斜体"); onClicked: if (panel.item) panel.item.italic = !panel.item.italic }
        Button { objectName: "underlineButton"; text: "U"; width: (parent.width - 8) / 3; checkable: true; checked: panel.item ? panel.item.underline : false
                 ToolTip.visible: hovered; ToolTip.text: qsTr("下划线"); onClicked: if (panel.item) panel.item.underline = !panel.item.underline }
    }
    Row {
        objectName: "alignButtonRow"
        width: parent.width
        spacing: 4
        Repeater {
            model: [{ a: Qt.AlignLeft, t: qsTr("左对齐"), g: "\u2190" }, { a: Qt.AlignHCenter, t: qsTr("居中对齐"), g: "\u2194" },
                    { a: Qt.AlignRight, t: qsTr("右对齐"), g: "\u2192" }]
            delegate: Button {
                objectName: "alignButton"
                width: (parent.width - 8) / 3
                text: modelData.g
                checkable: true
                checked: (panel.item ? panel.item.hAlign : Qt.AlignHCenter) === modelData.a
                ToolTip.visible: hovered
                ToolTip.text: modelData.t
                onClicked: {
                    if (!panel.item || panel.item.hAlign === modelData.a)
                        return
                    panel.item.beginStyleGesture()
                    panel.item.hAlign = modelData.a
                    panel.item.endStyleGesture()
                }
            }
        }
    }
    Text { text: qsTr("字间距") + "  " + (panel.item ? panel.item.letterSpacing.toFixed(1) : "0.0") }
    CustomSlider {
        width: parent.width; from: -1; to: 2; stepSize: 0.1
        value: panel.item ? panel.item.letterSpacing : 0
        onGestureBegan: if (panel.item) panel.item.beginStyleGesture()
        onMoved: if (panel.item) panel.item.letterSpacing = value
        onGestureEnded: if (panel.item) panel.item.endStyleGesture()
    }
    Text { text: qsTr("行间距") + "  " + (panel.item ? panel.item.lineSpacing.toFixed(1) : "0.0") }
    CustomSlider {
        width: parent.width; from: -1; to: 2; stepSize: 0.1
        value: panel.item ? panel.item.lineSpacing : 0
        onGestureBegan: if (panel.item) panel.item.beginStyleGesture()
        onMoved: if (panel.item) panel.item.lineSpacing = value
        onGestureEnded: if (panel.item) panel.item.endStyleGesture()
    }
    Text { text: qsTr("特效"); font.bold: true }
    Switch {
        objectName: "outlineSwitch"
        text: qsTr("描边")
        checked: panel.hasOutline
        onToggled: panel.setOutline(checked)
    }
    Row {
        visible: panel.hasOutline
        spacing: 6
        Rectangle {
            id: outlineBox
            objectName: "outlineColorBox"
            width: 28; height: 28; radius: 4
            color: panel.item ? panel.item.outlineColor : "white"
            border.width: 1; border.color: "#E0E2E7"
            MouseArea { anchors.fill: parent; onClicked: panel.openColor("outline", outlineBox) }
        }
        Text { anchors.verticalCenter: parent.verticalCenter; text: Logic.rgbText(outlineBox.color) }
    }
    Text { visible: panel.hasOutline; text: qsTr("背景大小") + "  " + (panel.item ? Math.round(panel.item.outlineWidth) : 0) }
    CustomSlider {
        id: outlineSlider
        visible: panel.hasOutline
        width: parent.width; from: 1; to: 100; stepSize: 1
        value: panel.item ? panel.item.outlineWidth : 1
        onGestureBegan: if (panel.item) panel.item.beginOutlineWidthGesture()
        onMoved: if (panel.item) panel.item.outlineWidth = value
        onGestureEnded: if (panel.item) { panel.item.outlineWidth = Math.round(value); panel.item.endOutlineWidthGesture() }
    }

    ColorPickerPopup {
        id: colorPicker
        property string target: "color"
        history: panel.history
        onColorPicked: {
            if (!panel.item)
                return
            if (target === "outline")
                panel.item.outlineColor = color
            else
                panel.item.color = color
        }
    }
}
