import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Common"
import ".."

// The account-deletion prompt: OK only after the consequences were ticked.
DialogPopup {
    id: popup

    modal: true
    width: 663
    padding: 24
    closePolicy: Popup.NoAutoClose

    background: Rectangle { radius: 16; color: "white"; border.color: "#E5E5E5" }

    contentItem: Column {
        spacing: 14
        Item {
            width: parent.width
            height: 24
            Text {
                text: I18n.tr("cut_Account_cancellation_confirm")
                font.pixelSize: 16
                font.bold: true
                color: "#222222"
            }
            Text {
                objectName: "cancellationClose"
                anchors.right: parent.right
                text: "\u2715"
                font.pixelSize: 16
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: popup.close() }
            }
        }
        Text {
            width: parent.width
            text: I18n.tr("cut_Account_cancellation_explain1")
            color: "#E55149"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: I18n.tr("cut_Account_cancellation_explain2")
            color: "#666666"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        CheckBox {
            id: understood
            objectName: "cancellationUnderstood"
            text: I18n.tr("cut_Account_cancellation_explain3")
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            Button {
                objectName: "cancellationCancel"
                text: I18n.tr("cut_Cancel")
                onClicked: popup.close()
            }
            Button {
                objectName: "cancellationOk"
                text: I18n.tr("cut_OK")
                enabled: understood.checked
                onClicked: {
                    SettingModel.deleteAccount("")
                    popup.close()
                }
            }
        }
    }
}
