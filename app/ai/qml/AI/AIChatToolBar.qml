import QtQuick 2.15
import "qrc:/ui/qml/Common"

// The chat page's title bar with the history button.
Rectangle {
    id: bar
    height: 44
    color: "#FFFFFF"
    signal historyClicked()

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: I18n.tr("cut_AICreation")
        font.bold: true
        font.pixelSize: 16
    }
    Image {
        objectName: "aiHistoryButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: "qrc:/images/AI/aiHistory.png"
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: bar.historyClicked() }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#ECEEF1" }
}
