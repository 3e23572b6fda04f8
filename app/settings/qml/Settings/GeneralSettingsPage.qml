import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"
import "consumables"

// The general page: machine model, print-then-cut size, the outline
// settings of the print-then-cut series, interface language and unit.
Item {
    id: page

    property bool showPrintSize: false
    property bool outlineFromModel: false
    property int outlineValue: 0
    property bool outlineFlag: false
    signal notice(string key, bool ok)

    function updatePrintSize() {
        var family = SettingModel.getCurrrentMachineSeries()
        showPrintSize = family === "T6" || family === "T7" || family === "T8"
    }
    function followCuttingSize() {
        var index = SettingModel.cuttingSizeIndex
        sizeBox.select(index >= 0 && index < sizeBox.count ? index : -1)
    }
    function takeOutline() {
        outlineFromModel = true
        outlineValue = Math.max(-4, Math.min(4, SettingModel.externalOutlineMarginValue))
        outlineFlag = SettingModel.internalOutlineCutFlag
        outlineSlider.value = outlineValue
        outlineField.text = String(outlineValue)
        outlineFromModel = false
    }
    function reloadOutline() {
        SettingModel.loadDeviceSettingForCurrentSeries()
        takeOutline()
        SettingModel.queryDeviceSetting()
    }
    // The label editor leaves the language and the unit to the cutting mode.
    function refuseInLabelEditor(box) {
        box.rejectChoice()
        page.notice("cut_ChosenInCuttingMode", false)
    }
    function setOutlineByUser(value) {
        var clamped = Math.max(-4, Math.min(4, Math.round(value)))
        outlineValue = clamped
        outlineSlider.value = clamped
        outlineField.text = String(clamped)
        if (!outlineFromModel)
            saveTimer.restart()
    }

    Timer {
        id: saveTimer
        objectName: "outlineSaveTimer"
        interval: 500
        onTriggered: SettingModel.saveOrUpdateDeviceSetting(page.outlineValue, "mm", page.outlineFlag)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 24
            y: 20
            width: page.width - 48
            spacing: 8

            Text { text: I18n.tr("cut_Model"); font.pixelSize: 14; color: "#191A1A" }
            RoundComboBox {
                id: machineBox
                objectName: "machineBox"
                width: parent.width
                model: SettingModel.machines
                property bool asked: false
                onPressedChanged: {
                    if (pressed && !popup.visible) {
                        asked = true
                        loading = true
                        SettingModel.clearMachines()
                        SettingModel.getMachineInfo()
                    }
                }
                onChosen: SettingModel.setCurrentMachine(index)
            }

            Text {
                visible: page.showPrintSize
                text: I18n.tr("cut_CutAfterPrintSizeOptions")
                font.pixelSize: 14
                color: "#191A1A"
            }
            RoundComboBox {
                id: sizeBox
                objectName: "cuttingSizeBox"
                visible: page.showPrintSize
                width: parent.width
                model: SettingModel.cuttingSize
                emptyText: "cut_NoPaperSizes"
                onChosen: SettingModel.setCuttingSize(index)
                onEmptyPressed: page.notice("cut_NoPaperSizes", false)
            }

            Column {
                id: outlineBlock
                objectName: "outlineBlock"
                visible: SettingModel.curMachineSeries === "Nova Notch Max"
                width: parent.width
                spacing: 8
                Text { text: I18n.tr("cut_contour_setting"); font.pixelSize: 14; color: "#191A1A" }
                // The slider takes what the words, the field and the unit leave.
                Row {
                    spacing: 8
                    Text {
                        id: outlineInward
                        objectName: "outlineInward"
                        anchors.verticalCenter: parent.verticalCenter
                        text: I18n.tr("cut_outlineInward")
                        font.pixelSize: 12
                        font.bold: page.outlineValue < 0
                        color: page.outlineValue < 0 ? "#191A1A" : "#8A8F99"
                    }
                    CenterZeroSlider {
                        id: outlineSlider
                        objectName: "outlineSlider"
                        from: -4
                        to: 4
                        value: page.outlineValue
                        width: Math.max(80, Math.min(220, outlineBlock.width - outlineInward.width - outlineOutward.width
                                                          - outlineField.width - outlineUnit.width - 4 * parent.spacing))
                        onValueChangedByUser: page.setOutlineByUser(value)
                    }
                    Text {
                        id: outlineOutward
                        objectName: "outlineOutward"
                        anchors.verticalCenter: parent.verticalCenter
                        text: I18n.tr("cut_outlineOutward")
                        font.pixelSize: 12
                        font.bold: page.outlineValue > 0
                        color: page.outlineValue > 0 ? "#191A1A" : "#8A8F99"
                    }
                    TextField {
                        id: outlineField
                        objectName: "outlineField"
                        width: 64
                        height: 32
                        text: "0"
                        validator: IntValidator { bottom: -100; top: 100 }
                        onTextEdited: {
                            if (text === "" || text === "-")
                                return
                            page.setOutlineByUser(parseInt(text, 10))
                        }
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                text = String(page.outlineValue)
                        }
                    }
                    // Kept in whole millimetres; in inch mode the inch value follows.
                    Text {
                        id: outlineUnit
                        objectName: "outlineUnit"
                        anchors.verticalCenter: parent.verticalCenter
                        text: SettingModel.unitIndex === 1
                              ? I18n.tr("cut_outlineInInch").arg((page.outlineValue * 0.03937).toFixed(2)) : "mm"
                        font.pixelSize: 14
                    }
                }
                Row {
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: I18n.tr("cut_external_expansion")
                        font.pixelSize: 14
                        color: "#191A1A"
                    }
                    QuestionMarkPrompter {
                        anchors.verticalCenter: parent.verticalCenter
                        description: "cut_cutContourDesc"
                    }
                    SwitchButton {
                        id: outlineSwitch
                        objectName: "outlineSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: page.outlineFlag
                        onToggledByUser: {
                            page.outlineFlag = checked
                            SettingModel.saveOrUpdateDeviceSetting(page.outlineValue, "mm", checked)
                        }
                    }
                }
            }

            Text { text: I18n.tr("cut_language"); font.pixelSize: 14; color: "#191A1A" }
            RoundComboBox {
                id: languageBox
                objectName: "languageBox"
                width: parent.width
                model: SettingModel.languageList
                onChosen: SettingModel.labelEditorMode ? page.refuseInLabelEditor(languageBox)
                                                       : SettingModel.setLanguage(index, 0, "")
            }

            Text { text: I18n.tr("cut_unit"); font.pixelSize: 14; color: "#191A1A" }
            RoundComboBox {
                id: unitBox
                objectName: "unitBox"
                width: parent.width
                model: SettingModel.unitList
                onChosen: SettingModel.labelEditorMode ? page.refuseInLabelEditor(unitBox) : SettingModel.setUnit(index)
            }
        }
    }

    Connections {
        target: SettingModel
        function onMachinesChanged() {
            if (SettingModel.machines.length > 0)
                machineBox.loading = false
        }
        function onSetCurrentMachineFinished(index) {
            if (machineBox.choicePending && machineBox.asked) {
                machineBox.asked = false
                machineBox.confirmChoice()
            } else {
                machineBox.select(index)
            }
        }
        function onSetCuttingSizeResult(success) { success ? sizeBox.confirmChoice() : sizeBox.rejectChoice() }
        function onCuttingSizeIndexChanged() { page.followCuttingSize() }
        function onCuttingSizeChanged() { Qt.callLater(page.followCuttingSize) }
        function onCurMachineSeriesChanged() { page.updatePrintSize(); page.reloadOutline() }
        function onConnectedChanged() { page.updatePrintSize() }
        function onExternalOutlineMarginValueChanged() { page.takeOutline() }
        function onInternalOutlineCutFlagChanged() { page.takeOutline() }
        function onSetLanguageResult(success) { success ? languageBox.confirmChoice() : languageBox.rejectChoice() }
        function onSetUnitResult(success) { success ? unitBox.confirmChoice() : unitBox.rejectChoice() }
    }

    Component.onCompleted: {
        updatePrintSize()
        machineBox.select(SettingModel.getMachineIndex())
        followCuttingSize()
        languageBox.select(SettingModel.languageIndex)
        unitBox.select(SettingModel.unitIndex)
        reloadOutline()
    }
}
