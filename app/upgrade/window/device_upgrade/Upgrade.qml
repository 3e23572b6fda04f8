import QtQuick 2.12

// The offer: current and offered version, upgrade now or later.
Rectangle {
    id: page
    objectName: "offerPage"
    property bool forced: false
    property bool windowForced: false
    width: 360
    height: column.height + 36
    color: "#FFFFFF"

    Component.onCompleted: {
        if (UpgradeModel.opType === 2)
            forced = windowForced
    }

    RoundIconButton {
        objectName: "offerClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 16
        anchors.topMargin: 16
        visible: !page.forced
        onClicked: UpgradeModel.closeWin()
    }

    Column {
        id: column
        x: 20
        width: parent.width - 40
        spacing: 0

        Item { width: 1; height: 40 }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 76
            source: "qrc:/device_upgrade/logo.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Item { width: 1; height: 16 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "V" + UpgradeModel.curVer
            font.pixelSize: 16
            font.bold: true
            color: "#232530"
        }
        Item { width: 1; height: 16 }
        Rectangle {
            width: parent.width
            height: box.height + 32
            radius: 20
            color: "#F1FBFB"
            Column {
                id: box
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("cut_btFwUpdate")
                    font.pixelSize: 16
                    font.bold: true
                    color: "#232530"
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 26
                    radius: 20
                    width: versionText.implicitWidth + 32
                    color: "#30CCD8"
                    Text {
                        id: versionText
                        anchors.centerIn: parent
                        text: "V" + UpgradeModel.lastVer
                        font.pixelSize: 14
                        color: "#FFFFFF"
                    }
                }
                Text {
                    width: parent.width
                    text: qsTr("cut_btFwUpdateDesc")
                    font.pixelSize: 14
                    color: "#5B5F70"
                    wrapMode: Text.WordWrap
                }
            }
        }
        Item { width: 1; height: 16 }
        CaliButton {
            objectName: "upgradeNow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 44
            minWidth: 220
            color: "#191B23"
            title: qsTr("cut_UpgradeNow")
            onClicked: {
                console.log("Upgrade now clicked")
                UpgradeModel.upgrade()
            }
        }
        Item { width: 1; height: 16 }
        CaliButton {
            objectName: "upgradeLater"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 44
            minWidth: 220
            color: "#FFFFFF"
            border.width: 1
            border.color: "#232530"
            titleColor: "#232530"
            title: qsTr("cut_UpgradeLater")
            visible: !page.forced
            onClicked: {
                console.log("Upgrade later clicked")
                UpgradeModel.closeWin()
                UpgradeModel.setNotUpdateBleVersion()
            }
        }
    }
}
