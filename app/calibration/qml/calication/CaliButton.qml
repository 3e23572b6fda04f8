import QtQuick 2.12

// A rounded bar button: its width follows the title, never below minWidth.
Rectangle {
    id: root
    property string title: ""
    property int minWidth: 136
    property color btnColor: "transparent"      // set to replace the hover colours
    property color titleColor: "#232530"
    property alias iconSource: icon.source
    property bool iconVisible: false
    readonly property bool hovered: area.containsMouse
    signal clicked()
    signal entered()
    signal exited()
    signal pressed()

    height: 36
    radius: 32
    width: Math.max(label.implicitWidth + 60, minWidth)
    color: btnColor.a > 0 ? btnColor : (area.containsMouse && enabled ? "#DEE0E0" : "#F7F7F7")
    opacity: enabled ? 1.0 : 0.4

    Row {
        anchors.centerIn: parent
        spacing: 4
        Image {
            id: icon
            visible: root.iconVisible
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            text: root.title
            color: root.titleColor
            font.pixelSize: 14
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: if (root.enabled) root.clicked()
        onEntered: if (root.enabled) root.entered()
        onExited: if (root.enabled) root.exited()
        onPressed: if (root.enabled) root.pressed()
    }
}
