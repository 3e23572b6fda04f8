import QtQuick 2.15

// An 18 x 18 question mark that shows its tip while hovered.
Item {
    id: prompter

    property string title: ""
    property string description: ""
    property string description2: ""
    property string iconSource: "qrc:/images/settingpage/questionMark@2x.png"
    readonly property bool tipShown: tip.visible

    width: 18
    height: 18

    Image {
        id: icon
        anchors.fill: parent
        source: prompter.iconSource
        fillMode: Image.PreserveAspectFit
        visible: status === Image.Ready
    }
    // drawn when the picture is missing
    Rectangle {
        anchors.fill: parent
        visible: icon.status !== Image.Ready
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: "#999999"
        Text {
            anchors.centerIn: parent
            text: "?"
            font.pixelSize: 12
            color: "#999999"
        }
    }
    MouseArea {
        id: hover
        objectName: "questionMarkArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
    }
    ToolTip {
        id: tip
        objectName: "questionMarkTip"
        titleText: prompter.title
        contentText: prompter.description
        contentText2: prompter.description2
        visible: hover.containsMouse
        timeout: -1
    }
}
