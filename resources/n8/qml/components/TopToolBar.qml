import QtQuick 2.15
import QtQuick.Controls 2.15

// The editor page's top bar: file menu, save, undo, redo and make.
Rectangle {
    id: bar
    objectName: "topToolBar"
    property bool canUndo: true
    property bool canRedo: false
    signal fileClicked()
    signal saveClicked()
    signal undoClicked()
    signal redoClicked()
    signal makeClicked()
    // A file menu entry that this version does not carry out.
    signal placeholderChosen(string name)
    color: "white"
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#E0E2E7" }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        IconButton {
            id: fileButton
            objectName: "fileButton"
            width: 64
            glyph: qsTr("文件") + " \u25be"
            onClicked: { bar.fileClicked(); fileMenu.popup(fileButton, 0, bar.height - fileButton.y) }
        }
        IconButton { objectName: "saveButton"; width: 56; glyph: qsTr("保存"); onClicked: bar.saveClicked() }
        IconButton {
            objectName: "undoButton"
            glyph: "\u21b6"
            tip: qsTr("撤销")
            enabled: true
            opacity: bar.canUndo ? 1 : 0.4
            onClicked: if (bar.canUndo) bar.undoClicked()
            MouseArea {
                objectName: "undoCursor"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: bar.canUndo ? Qt.PointingHandCursor : Qt.ForbiddenCursor
            }
        }
        IconButton {
            objectName: "redoButton"
            glyph: "\u21b7"
            tip: qsTr("重做")
            opacity: bar.canRedo ? 1 : 0.4
            onClicked: if (bar.canRedo) bar.redoClicked()
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: bar.canRedo ? Qt.PointingHandCursor : Qt.ForbiddenCursor
            }
        }
    }
    Menu {
        id: fileMenu
        objectName: "fileMenu"
        // Told once the menu has closed, so that the word is not lost with it.
        property string chosen: ""
        onClosed: {
            if (chosen.length > 0)
                bar.placeholderChosen(chosen)
            chosen = ""
        }
        MenuItem { objectName: "menuNew"; text: qsTr("新建")
                   onTriggered: { console.log("[N8] new"); fileMenu.chosen = text } }
        MenuItem { objectName: "menuOpen"; text: qsTr("打开")
                   onTriggered: { console.log("[N8] open"); fileMenu.chosen = text } }
        MenuItem { objectName: "menuSave"; text: qsTr("保存")
                   onTriggered: { console.log("[N8] save"); fileMenu.chosen = text } }
        MenuSeparator {}
        MenuItem { objectName: "menuClose"; text: qsTr("关闭")
                   onTriggered: { console.log("[N8] close tab"); fileMenu.chosen = text } }
    }
    AbstractButton {
        id: makeButton
        objectName: "makeButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 32
        width: Math.max(92, makeLabel.implicitWidth + 24)
        hoverEnabled: true
        onClicked: bar.makeClicked()
        background: Rectangle {
            radius: 8
            color: !makeButton.enabled ? Qt.rgba(163 / 255, 238 / 255, 239 / 255, 1)
                 : (makeButton.hovered || makeButton.pressed ? "#5AD8E0" : "#30CCD8")
        }
        contentItem: Text { id: makeLabel; text: qsTr("制作"); color: "white"; font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
    }
}
