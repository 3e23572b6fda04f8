import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Common"
import ".."

// The material pages' confirmation prompt. Cancel rejects, confirm accepts;
// the close mark, a press outside and Escape only close it.
DialogPopup {
    id: popup

    property string titleText: ""
    property string contentText: ""
    property string cancelText: "cut_Cancel"
    property string confirmedText: "cut_OK"
    signal accepted()
    signal rejected()

    modal: true
    width: 540
    height: 180
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 16; color: "white"; border.width: 1; border.color: "#E5E5E5" }

    contentItem: Item {
        Text {
            id: title
            text: I18n.tr(popup.titleText)
            font.pixelSize: 16
            font.bold: true
            color: "#222222"
        }
        Text {
            objectName: "promptClose"
            anchors.right: parent.right
            text: "\u2715"
            font.pixelSize: 16
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: popup.close() }
        }
        Text {
            anchors.top: title.bottom
            anchors.topMargin: 12
            width: parent.width
            text: I18n.tr(popup.contentText)
            font.pixelSize: 14
            color: "#171717"
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 12
            Rectangle {
                objectName: "promptCancel"
                width: 108; height: 32; radius: 16
                border.width: 1
                border.color: "#171717"
                Text { anchors.centerIn: parent; text: I18n.tr(popup.cancelText); color: "#171717"; font.pixelSize: 14 }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { popup.close(); popup.rejected() }
                }
            }
            Rectangle {
                objectName: "promptConfirm"
                width: 108; height: 32; radius: 16
                color: "#171717"
                Text { anchors.centerIn: parent; text: I18n.tr(popup.confirmedText); color: "white"; font.pixelSize: 14 }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { popup.accepted(); popup.close() }
                }
            }
        }
    }
}
