import QtQuick 2.12

// The result: success, or failure with help and retry.
Rectangle {
    id: page
    objectName: "resultPage"
    property bool success: false
    width: 480
    height: column.height + 40
    color: "#FFFFFF"

    RoundIconButton {
        objectName: "resultClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 24
        anchors.topMargin: 20
        onClicked: UpgradeModel.closeWin()
    }

    Column {
        id: column
        x: 24
        y: 20
        width: parent.width - 48
        spacing: 20
        Text {
            objectName: "resultTitle"
            text: page.success ? qsTr("cut_aboutferrow_upgrade_success") : qsTr("cut_UpdateFailedTitle")
            font.pixelSize: 16
            font.bold: true
            color: "#232530"
        }
        Text {
            width: parent.width
            text: page.success ? qsTr("cut_btFwUpdateComplete") : qsTr("cut_UpgradeFailed")
            font.pixelSize: 14
            color: "#5B5F70"
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            CaliButton {
                objectName: "helpButton"
                height: 36
                minWidth: 100
                color: "#FFFFFF"
                border.width: 1
                border.color: "#979BAA"
                titleColor: "#232530"
                title: qsTr("cut_Help")
                visible: !page.success
                onClicked: {
                    console.log("Help centre clicked")
                    UpgradeModel.openHelpCenter()
                }
            }
            CaliButton {
                objectName: "mainButton"
                height: 36
                radius: 40
                minWidth: 100
                color: "#191B23"
                title: page.success ? qsTr("cut_I_know") : qsTr("cut_Retry")
                onClicked: {
                    console.log("msgbox ok")
                    if (page.success) {
                        UpgradeModel.closeWin()
                    } else {
                        UpgradeModel.upgradeStatus = 1000
                        UpgradeModel.processValue = 0
                        UpgradeModel.retry()
                    }
                }
            }
        }
    }
}
