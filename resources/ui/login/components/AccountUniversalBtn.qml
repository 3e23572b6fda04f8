import QtQuick 2.15

// A 370 x 48 rounded button with an optional icon and a bold title.
Rectangle {
    id: button
    width: 370
    height: 48
    radius: 24
    color: !enabled ? "#EFEFEF" : (mouse.containsMouse ? "#DEE0E0" : (primary ? "#2BC38C" : "#F7F7F7"))
    opacity: enabled ? 1 : 0.6

    property alias title: label.text
    property string icon: ""
    property bool primary: false
    signal clicked()

    Image {
        id: picture
        visible: button.icon !== ""
        source: button.icon
        width: 20
        height: 20
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
    }
    // Centred, clear of the icon on both sides; a longer title in a smaller font.
    Text {
        id: label
        anchors.centerIn: parent
        width: button.width - 2 * (picture.visible ? picture.x + picture.width + 8 : 16)
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.pixelSize: 14
        font.bold: true
        color: button.primary ? "#FFFFFF" : "#191919"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: if (button.enabled) button.clicked()
    }
}
