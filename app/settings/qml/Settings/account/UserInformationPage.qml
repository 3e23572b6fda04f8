import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../../Common"

// The signed-in account: avatar, nickname, password and deletion.
Item {
    id: page

    signal startCutting(string path)
    signal cancellation()

    Connections {
        target: SettingModel
        function onStartCropAvatar(url) {
            if (url !== "")
                page.startCutting(url)
        }
    }

    Column {
        x: 24
        y: 20
        width: page.width - 48
        spacing: 10

        Item {
            width: 64
            height: 64
            Rectangle {
                id: avatarFrame
                anchors.fill: parent
                radius: 32
                color: "#EDEFF0"
                Image {
                    objectName: "accountAvatar"
                    anchors.fill: parent
                    source: SettingModel.avatarFileUrl
                    fillMode: Image.PreserveAspectCrop
                    visible: status === Image.Ready
                    // round like its frame (a clip would keep the corners)
                    layer.enabled: true
                    layer.effect: OpacityMask { maskSource: avatarMask }
                }
                Rectangle { id: avatarMask; width: 64; height: 64; radius: 32; visible: false }
            }
            Rectangle {
                objectName: "changeAvatar"
                width: 22; height: 22; radius: 11
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                color: "#171717"
                Text { anchors.centerIn: parent; text: "\u270E"; color: "white"; font.pixelSize: 11 }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: SettingModel.getAvatarUrl() }
            }
        }
        Text { text: I18n.tr("cut_AccountName"); font.pixelSize: 14; color: "#191A1A" }
        NickTextbox {
            id: nick
            objectName: "nickTextbox"
            savedName: SettingModel.name
        }
        Text {
            objectName: "nicknamePrompt"
            visible: nick.editing && (nick.field.text.length === 0 || nick.field.tooLong)
            text: nick.field.text.length === 0 ? I18n.tr("cut_NickNameNotEmpty") : I18n.tr("cut_NickNameNotLong")
            color: "#F33939"
            font.pixelSize: 12
        }
        Text { text: I18n.tr("cut_management_password"); font.pixelSize: 14; color: "#191A1A" }
        Rectangle {
            objectName: "editPassword"
            width: 160; height: 32; radius: 16
            border.width: 1
            border.color: "#171717"
            Text { anchors.centerIn: parent; text: I18n.tr("cut_edit_password"); font.pixelSize: 14 }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: SettingModel.showResetPasswordPage() }
        }
        Text { text: I18n.tr("cut_Account_cancellation"); font.pixelSize: 14; color: "#191A1A" }
        Rectangle {
            objectName: "deleteAccount"
            width: 160; height: 32; radius: 16
            border.width: 1
            border.color: "#E55149"
            Text { anchors.centerIn: parent; text: I18n.tr("cut_account_delete"); color: "#E55149"; font.pixelSize: 14 }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: page.cancellation() }
        }
    }
}
