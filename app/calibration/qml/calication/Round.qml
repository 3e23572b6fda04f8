import QtQuick 2.12

// A round button with a picture at 0.8 of its size.
Rectangle {
    id: root
    property int diameter: 28
    property alias source: picture.source
    property color backgroundColor: "#66000000"
    signal clicked()

    width: diameter
    height: diameter
    radius: diameter / 2
    color: backgroundColor

    Image {
        id: picture
        anchors.centerIn: parent
        width: root.diameter * 0.8
        height: root.diameter * 0.8
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
