import QtQuick 2.15
import "../Common"

// The machine page of a connected T7: its picture and name, the screen
// brightness and the screen language.
Item {
    id: page

    signal showLoading(string text)

    function followLanguage() {
        languageBox.select(SettingModel.machineLanguageIndex)
        languageBox.errorState = SettingModel.machineLanguageIndex === -1
        languageBox.placeholderText = languageBox.errorState ? "cut_langError_toUpdate" : ""
    }

    Column {
        x: 20
        y: 20
        width: page.width - 44
        spacing: 8
        Image {
            width: 128
            height: 128
            source: SettingModel.machineIconPath
            fillMode: Image.PreserveAspectFit
            visible: status === Image.Ready
        }
        Text {
            id: nameText
            objectName: "machineNameText"
            text: I18n.tr(SettingModel.machineName)
            font.pixelSize: 14
            color: "#191A1A"
        }
        Item { width: 1; height: 8 }
        Text { text: I18n.tr("cut_brightness"); font.pixelSize: 14; color: "#191A1A" }
        RoundComboBox {
            id: brightnessBox
            objectName: "brightnessBox"
            width: parent.width
            model: SettingModel.screenBrightness
            onChosen: SettingModel.setBrightness(index)
        }
        Item { width: 1; height: 8 }
        Text { text: I18n.tr("cut_machinelang"); font.pixelSize: 14; color: "#191A1A" }
        RoundComboBox {
            id: languageBox
            objectName: "machineLanguageBox"
            width: parent.width
            model: SettingModel.machineLanguageList
            onChosen: {
                popup.close()
                page.showLoading("语言更新中...")
                SettingModel.setCurrentMachineLanguage(index)
            }
        }
    }
    Connections {
        target: SettingModel
        function onScreenBrightnessIndexChanged() { brightnessBox.select(SettingModel.screenBrightnessIndex) }
        function onSetMachineBrightnessResult(success) { success ? brightnessBox.confirmChoice() : brightnessBox.rejectChoice() }
        function onMachineLanguageIndexChanged() { page.followLanguage() }
        function onMachineLanguageListChanged() { Qt.callLater(page.followLanguage) }
        function onSetMachineLanguageResult(success, type) { success ? languageBox.confirmChoice() : languageBox.rejectChoice() }
        function onMachineNameChanged() { nameText.text = I18n.tr(SettingModel.machineName) }
    }
    Component.onCompleted: {
        brightnessBox.select(SettingModel.screenBrightnessIndex)
        followLanguage()
    }
}
