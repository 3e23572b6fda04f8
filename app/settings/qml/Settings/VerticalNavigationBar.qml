import QtQuick 2.15
import "../Common"

// The dialog's navigation: one entry per model row (key, shown).
ListView {
    id: nav

    signal navigationClicked(int index, string text)

    interactive: false
    spacing: 4

    delegate: Rectangle {
        id: entry
        objectName: "nav_" + index
        width: 176
        height: model.shown ? label.implicitHeight + 30 : 0
        visible: model.shown
        radius: 6
        color: nav.currentIndex === index ? "#e0e0e0" : (area.containsMouse ? "#F0F0F0" : "transparent")
        clip: true
        Text {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: I18n.tr(model.key)
            font.pixelSize: 14
            color: nav.currentIndex === index ? "#1a1a1a" : "#333333"
            wrapMode: Text.Wrap
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                nav.currentIndex = index
                nav.navigationClicked(index, model.key)
            }
        }
    }
}
