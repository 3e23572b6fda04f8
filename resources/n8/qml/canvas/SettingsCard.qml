import QtQuick 2.15
import QtQuick.Controls 2.15
import "popup/color"

// The paper's settings with nothing selected: background, unit, bleed lines.
Column {
    id: card
    objectName: "settingsCard"
    property var canvas: null
    spacing: 10
    Text { text: qsTr("背景"); font.bold: true }
    Row {
        spacing: 4
        Button {
            id: colorSegment
            objectName: "bgColorSegment"
            text: qsTr("颜色")
            onClicked: { paperColor.start(card.canvas ? card.canvas.backgroundColor : Qt.rgba(1, 1, 1, 1)); paperColor.open() }
        }
        Button { objectName: "bgImageSegment"; text: qsTr("图片"); checkable: true; checked: true
                 ToolTip.visible: hovered; ToolTip.text: qsTr("暂不支持选择图片") }
    }
    Text { text: qsTr("单位"); font.bold: true }
    Row {
        spacing: 4
        Button { objectName: "unitMm"; text: "mm"; checkable: true; checked: card.canvas ? card.canvas.unitMode === 0 : true
                 onClicked: if (card.canvas && card.canvas.unitMode !== 0) card.canvas.unitMode = 0 }
        Button { objectName: "unitInch"; text: "inch"; checkable: true; checked: card.canvas ? card.canvas.unitMode === 1 : false
                 onClicked: if (card.canvas && card.canvas.unitMode !== 1) card.canvas.unitMode = 1 }
    }
    Switch {
        objectName: "bleedSwitch"
        text: qsTr("出血线")
        checked: card.canvas ? card.canvas.showBleedLines : true
        onClicked: if (card.canvas) card.canvas.showBleedLines = !card.canvas.showBleedLines
    }
    ColorPickerPopup {
        id: paperColor
        objectName: "paperColorPicker"
        title: qsTr("Select paper color")
        onColorPicked: if (card.canvas) card.canvas.backgroundColor = color
    }
}
