import QtQuick 2.15
import "../Common"

// The dialog's title row: back (in return mode), title, close.
Item {
    id: bar

    property string title: ""
    property bool returnMode: false
    signal backPreviousPage()
    signal close()

    height: 60

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Rectangle {
            objectName: "titleBack"
            visible: bar.returnMode
            width: 28
            height: 28
            radius: 6
            color: backArea.containsMouse ? "#F0F0F0" : "transparent"
            Text { anchors.centerIn: parent; text: "\u2039"; font.pixelSize: 22; color: "#191A1A" }
            MouseArea {
                id: backArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.backPreviousPage()
            }
        }
        Text {
            objectName: "titleText"
            anchors.verticalCenter: parent.verticalCenter
            text: I18n.tr(bar.title)
            font.pixelSize: 16
            font.bold: true
            color: "#191A1A"
        }
    }
    Rectangle {
        objectName: "titleClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 6
        color: closeArea.containsMouse ? "#F0F0F0" : "transparent"
        Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: 16; color: "#191A1A" }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: bar.returnMode ? bar.backPreviousPage() : bar.close()
        }
    }
}
