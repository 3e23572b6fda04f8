import QtQuick 2.15

// A text with a pointing-hand cursor that reports clicks.
Text {
    id: link
    property bool hovered: mouse.containsMouse
    property bool checkable: false
    property bool checked: false
    signal clicked()
    color: "#2BC38C"
    font.pixelSize: 13
    font.underline: hovered
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (link.checkable)
                link.checked = !link.checked
            link.clicked()
        }
    }
}
