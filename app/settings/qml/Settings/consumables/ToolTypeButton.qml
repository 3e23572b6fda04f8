import QtQuick 2.15

// One tool chip; in edit mode a remove mark.
Rectangle {
    id: chip

    property string text: ""
    property bool editMode: false
    signal clicked()
    signal removeClicked()

    radius: 4
    color: editMode && area.containsMouse ? "#EDEDED" : "#F5F5F5"
    width: row.width + 16
    height: row.height + 8

    MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: chip.clicked() }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Text { text: chip.text; font.pixelSize: 14; color: "#191A1A" }
        Text {
            visible: chip.editMode
            text: "\u2715"
            font.pixelSize: 11
            color: "#666666"
            MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: chip.removeClicked() }
        }
    }
}
