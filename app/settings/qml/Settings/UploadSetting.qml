import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"

// Where uploaded images are kept: on this computer (0) or in the cloud (1).
// Every change of the checked choice is reported, the first check too.
Item {
    id: page

    function follow() {
        var button = SettingModel.uploadIndex === 0 || !SettingModel.loggedIn ? deviceChoice : cloudChoice
        if (!button.checked)
            button.checked = true
    }

    ButtonGroup { id: choices }

    Column {
        x: 24
        y: 20
        spacing: 12
        Text { text: I18n.tr("cut_UploadedImages"); font.pixelSize: 14; color: "#191A1A" }
        RadioButton {
            id: deviceChoice
            objectName: "upload_0"
            ButtonGroup.group: choices
            text: I18n.tr("cut_SaveDevice")
            onCheckedChanged: if (checked) SettingModel.uploadSetChange(0)
        }
        RadioButton {
            id: cloudChoice
            objectName: "upload_1"
            ButtonGroup.group: choices
            // The cloud is an account's: a visitor keeps images on this computer.
            enabled: SettingModel.loggedIn
            text: I18n.tr("cut_SaveCloud")
            onCheckedChanged: if (checked) SettingModel.uploadSetChange(1)
        }
        Text {
            objectName: "cloudNeedsSignIn"
            visible: !SettingModel.loggedIn
            text: I18n.tr("cut_SaveCloudSignIn")
            font.pixelSize: 12
            color: "#8A8F99"
        }
    }
    Connections {
        target: SettingModel
        function onUploadIndexChanged() { page.follow() }
        function onLoggedIndChanged() { page.follow() }
    }
    Component.onCompleted: follow()
}
