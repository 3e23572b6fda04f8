import QtQuick 2.15

// An on/off switch; a click flips it and reports toggledByUser.
Rectangle {
    id: control

    property bool checked: false
    signal toggledByUser(bool checked)

    width: 36
    height: 20
    radius: height / 2
    color: checked ? "#30CCD8" : "#C9CDD4"

    Rectangle {
        width: 16
        height: 16
        radius: 8
        y: 2
        x: control.checked ? control.width - width - 2 : 2
        color: "white"
        Behavior on x { NumberAnimation { duration: 120 } }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            control.checked = !control.checked
            control.toggledByUser(control.checked)
        }
    }
}
