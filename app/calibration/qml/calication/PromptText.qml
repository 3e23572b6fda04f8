import QtQuick 2.12

// A one-line text cut at the right; hovering a cut text shows it whole.
Text {
    id: root
    signal clicked()
    signal entered()
    signal exited()
    property point pointer: Qt.point(0, 0)
    readonly property alias tipVisible: tip.visible

    elide: Text.ElideRight
    maximumLineCount: 1

    Timer {
        id: delay
        interval: 500
        onTriggered: if (root.truncated && area.containsMouse) tip.open()
    }
    KlToolTip {
        id: tip
        text: root.text
        x: root.pointer.x
        y: root.pointer.y + 20
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: root.pointer = Qt.point(mouse.x, mouse.y)
        onEntered: {
            root.entered()
            delay.restart()
        }
        onExited: {
            root.exited()
            delay.stop()
            tip.close()
        }
        onClicked: root.clicked()
    }
}
