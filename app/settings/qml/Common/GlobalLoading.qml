import QtQuick 2.15

// A loading overlay with a spinner, its text and a close mark; closing it
// reports closed().
Rectangle {
    id: overlay

    property string text: ""
    signal closed()

    width: 220
    height: 140
    radius: 12
    color: "#CC000000"

    Rectangle {
        id: spinner
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 36
        height: 36
        radius: 18
        color: "transparent"
        border.width: 3
        border.color: "#30CCD8"
        Rectangle { width: 8; height: 8; radius: 4; color: "white"; x: 14; y: -2 }
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
    Text {
        objectName: "loadingText"
        anchors.top: spinner.bottom
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        text: I18n.tr(overlay.text)
        color: "white"
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "loadingClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        text: "\u2715"
        color: "white"
        font.pixelSize: 14
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: overlay.closed()
        }
    }
}
