import QtQuick 2.15

// One offered mat: picture, title and description in a rounded box. An
// entry that cannot be used is greyed, ignores clicks and shows its reason.
Rectangle {
    id: entry

    property int kind: -1
    property string title
    property string description
    property url picture
    property bool loseEfficacy: false
    property string reason
    property bool showReason: true
    property bool chosen: false

    signal clicked()

    implicitHeight: Math.max(96, texts.implicitHeight + 24)
    radius: 8
    color: loseEfficacy ? "#F7F7F7" : (chosen ? "#F5FFFE" : (hover.containsMouse ? "#EDEFF0" : "#F7F7F7"))
    border.width: chosen && !loseEfficacy ? 2 : 0
    border.color: "#30CCD8"

    Image {
        id: picture
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        source: entry.picture
    }

    Column {
        id: texts
        anchors.left: picture.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "title"
            width: parent.width
            text: entry.title
            font.pixelSize: 16
            color: entry.loseEfficacy ? "#A0A3A3" : "#171717"
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: entry.description
            font.pixelSize: 14
            color: entry.loseEfficacy ? "#BEC2C2" : "#6B6E6E"
            wrapMode: Text.WordWrap
        }
        Row {
            visible: entry.loseEfficacy && entry.showReason && entry.reason !== ""
            width: parent.width
            spacing: 4
            Image { id: reasonIcon; source: "qrc:/images/plateSetting/platedisable.png"; width: 16; height: 16 }
            // a long reason wraps inside the entry
            Text {
                objectName: "reason"
                width: parent.width - reasonIcon.width - parent.spacing
                text: entry.reason
                font.pixelSize: 12
                color: "#A0A3A3"
                wrapMode: Text.WordWrap
            }
        }
    }

    Image {
        visible: entry.chosen && !entry.loseEfficacy
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        source: "qrc:/images/plateSetting/plate_selected.png"
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        enabled: !entry.loseEfficacy
        onClicked: entry.clicked()
    }
}
