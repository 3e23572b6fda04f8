import QtQuick 2.12

// The close button of the upgrade pages.
Rectangle {
    id: button
    signal clicked()

    width: 28
    height: 28
    radius: 4
    color: area.containsMouse || area.pressed ? "#EDEFF0" : "#FFFFFF"

    Image {
        anchors.centerIn: parent
        width: 28
        height: 28
        source: "qrc:/images/login/close.png"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
