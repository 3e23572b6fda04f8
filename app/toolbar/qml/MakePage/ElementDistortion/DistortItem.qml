import QtQuick 2.15

// One distortion kind: its number and picture on a tile that shows hover
// and choice.
Rectangle {
    id: tile

    property int borderWidth: 1
    property int selectedBorderWidth: 2
    property color borderColor: "#E0E2E7"
    property color hoverBorderColor: "#E0E2E7"
    property color selectedBorderColor: "#30CCD8"
    property color bgColor: "#FFFFFF"
    property color hoverBgColor: "#F4F5F7"
    property color selectedBgColor: "#F1FBFB"
    property bool selected: false
    property url source: ""
    property string number: ""
    readonly property bool hovered: mouse.containsMouse

    signal clicked()

    width: 88
    height: 88
    radius: 12
    color: selected ? selectedBgColor : hovered ? hoverBgColor : bgColor
    border.width: selected ? selectedBorderWidth : borderWidth
    border.color: selected ? selectedBorderColor : hovered ? hoverBorderColor : borderColor

    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Item {
        x: 3
        y: 3
        width: 19
        height: 19
        Text {
            anchors.centerIn: parent
            text: tile.number
            font.pixelSize: 13
        }
    }
    Image {
        anchors.centerIn: parent
        width: 50
        height: 50
        source: tile.source
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
}
