import QtQuick 2.15

// One row of the user centre's menu: icon, text and an optional right part.
Rectangle {
    id: row
    width: parent ? parent.width : 260
    height: Math.max(34, label.implicitHeight + 12)
    radius: 6
    color: mouse.containsMouse ? "#E8E8E8" : "#FFFFFF"

    property string icon: ""
    property string text: ""
    property string rightText: ""
    property color rightTextColor: "#191A1A"
    property string rightIcon: ""
    property bool rigthTextVisable: false
    property bool rigthShow: false
    signal clicked()

    Image { id: glyph; source: row.icon; width: 18; height: 20; x: 8; anchors.verticalCenter: parent.verticalCenter }
    Text {
        id: label
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: row.rigthTextVisable || row.rigthShow ? 150 : row.width - 30
        textFormat: Text.PlainText
        text: row.text
        font.pixelSize: 16
        color: "#191A1A"
        wrapMode: Text.WrapAnywhere
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: row.rigthTextVisable
        textFormat: Text.PlainText
        text: row.rightText
        color: row.rightTextColor
        font.pixelSize: 16
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: row.rigthShow
        source: row.rightIcon
        width: 20
        height: 20
    }
    MouseArea { id: mouse; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: row.clicked() }
}
