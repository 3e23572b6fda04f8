import QtQuick 2.12

// The transfer's progress.
Rectangle {
    id: page
    objectName: "progressPage"
    property bool forced: true
    width: 480
    height: column.height + 40
    color: "#FFFFFF"

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 20
        Text {
            text: qsTr("cut_btFwUpdate")
            font.pixelSize: 16
            font.bold: true
            color: "#232530"
        }
        Text {
            width: parent.width
            text: qsTr("cut_DonotDisconnect")
            font.pixelSize: 14
            color: "#5B5F70"
            wrapMode: Text.WordWrap
        }
        Rectangle {
            objectName: "progressTrack"
            width: parent.width
            height: 12
            radius: 16
            color: "#E8FFFD"
            Rectangle {
                height: parent.height
                radius: parent.radius
                color: "#30CCD8"
                width: parent.width * Math.max(0, Math.min(100, UpgradeModel.processValue)) / 100
                Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            }
        }
        Text {
            objectName: "progressText"
            text: UpgradeModel.processValue + "%"
            font.pixelSize: 14
            color: "#5B5F70"
        }
        CaliButton {
            objectName: "cancelUpgrade"
            anchors.right: parent.right
            height: 36
            radius: 40
            minWidth: 84
            color: "#191B23"
            title: qsTr("cut_Cancel")
            visible: !page.forced
            onClicked: {
                console.log("Upgrade cancel clicked")
                UpgradeModel.stopUpgrade()
            }
        }
    }
}
