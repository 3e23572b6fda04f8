import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"

// Asks before the About window closes during a download or installation.
Popup {
    id: popup
    width: 560
    height: 202
    modal: false
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    signal confirmed()

    background: Rectangle { radius: 16; color: "white"; border.color: "#E5E6EB" }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        Text { text: I18n.tr("cut_Version_Update"); font.pixelSize: 16; font.bold: true; color: "#232530" }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: I18n.tr("cut_aboutferrow_upgrading_quit_confirm")
            font.pixelSize: 14
            color: "#232530"
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            Rectangle {
                width: 128; height: 40; radius: 20; color: "#F4F5F7"
                Text { anchors.centerIn: parent; text: I18n.tr("cut_aboutferrow_upgrading_continue"); font.pixelSize: 14 }
                MouseArea { anchors.fill: parent; onClicked: popup.close() }
            }
            Rectangle {
                objectName: "confirmExit"
                width: 128; height: 40; radius: 20; color: "#121319"
                Text { anchors.centerIn: parent; text: I18n.tr("cut_Exit"); color: "white"; font.pixelSize: 14 }
                MouseArea { anchors.fill: parent; onClicked: { popup.close(); popup.confirmed() } }
            }
        }
    }
}
