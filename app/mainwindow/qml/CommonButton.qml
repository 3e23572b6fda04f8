import QtQuick 2.15

// A rounded text button: grey while hovered, light grey otherwise, unless a
// colour is set. entered, exited and pressed are reported only while enabled.
Rectangle {
    id: button

    property string title: ""
    property color textColor: "#191A1A"
    property int pixelSize: 14
    // A button of fixed width: a title longer than it fits in a smaller font.
    property bool fitTitle: false
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()
    signal entered()
    signal exited()
    signal pressed()

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 36
    radius: 32
    color: hovered ? "#DEE0E0" : "#F7F7F7"

    Text {
        id: label
        objectName: "title"
        anchors.centerIn: parent
        width: button.fitTitle ? button.width - 12 : implicitWidth
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: button.fitTitle ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 8
        text: button.title
        font.bold: true
        font.pixelSize: button.pixelSize
        color: button.textColor
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
        onEntered: if (button.enabled) button.entered()
        onExited: if (button.enabled) button.exited()
        onPressed: if (button.enabled) button.pressed()
    }
}
