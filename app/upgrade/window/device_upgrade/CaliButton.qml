import QtQuick 2.12

// A filled button with a bold centred title.
Rectangle {
    id: button
    property string title: ""
    property color titleColor: "#FFFFFF"
    property int minWidth: 136
    signal clicked()

    height: 36
    radius: 32
    width: Math.max(label.implicitWidth + 60, minWidth)

    Text {
        id: label
        anchors.centerIn: parent
        text: button.title
        color: button.titleColor
        font.pixelSize: 14
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
