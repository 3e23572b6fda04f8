import QtQuick 2.15
import "qrc:/ui/qml/Common"

// A half-transparent layer over its parent that swallows the pointer, with a
// dark box, a turning mark and "Loading".
Rectangle {
    id: overlay
    anchors.fill: parent
    color: "#80000000"
    visible: false
    z: 100

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Rectangle {
        width: 116
        height: 120
        radius: 12
        anchors.centerIn: parent
        color: "#CC1F1F1F"

        Rectangle {
            id: spinner
            width: 36
            height: 36
            radius: 18
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 24
            color: "transparent"
            border.color: "#FFFFFF"
            border.width: 4
            Rectangle { width: 10; height: 10; radius: 5; color: "#2BC38C"; x: 13; y: -3 }
            RotationAnimation on rotation {
                running: overlay.visible
                from: 0; to: 360; duration: 900; loops: Animation.Infinite
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            color: "#FFFFFF"
            font.pixelSize: 14
            text: I18n.tr("cut_Loading")
        }
    }
}
