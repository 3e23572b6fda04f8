import QtQuick 2.12

// One step of a guide: its picture with the step number, the text below.
Item {
    id: root
    property int step: 1
    property alias source: picture.source
    property int pictureWidth: 178
    property int pictureHeight: 178
    property string desc: ""

    implicitWidth: pictureWidth + 2 * 41
    implicitHeight: box.height + 12 + Math.max(60, text.implicitHeight)

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.pictureWidth
        height: root.pictureHeight
        radius: 12
        color: "#F7F7F7"
        clip: true
        Image {
            id: picture
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            objectName: "stepNumber"
            x: 8
            y: 8
            width: 24
            height: 24
            radius: 12
            color: "#FFFFFF"
            Text {
                anchors.centerIn: parent
                text: root.step
                font.pixelSize: 14
                color: "#232530"
            }
        }
    }
    Text {
        id: text
        anchors.top: box.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(220, implicitWidth)
        height: Math.max(60, implicitHeight)
        text: root.desc
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 14
        color: "#5B5F70"
    }
}
