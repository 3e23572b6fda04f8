import QtQuick 2.15
import "../Common"
import "consumables"

// The editor of one blade of a material: passes, pressure and speed. Every
// change goes straight into the tool given to loadData.
Column {
    id: editor
    spacing: 10

    property var tool: null
    property bool editMode: false
    property int passIndex: 0
    readonly property var passNames: ["1x", "2x", "3x", "4x", "5x", "6x", "7x", "8x", "9x"]
    readonly property string titleText: I18n.tr("cut_ToolType") + ":  "
                                        + (tool ? I18n.tr(I18n.getToolsKey(I18n.tr(tool.knifeName))) : "")
    property alias pressure: pressureStepper
    property alias speed: speedStepper

    signal deleteTool(string knifeName)

    function loadData(t) {
        tool = t
        passIndex = Math.max(0, Math.min(8, t.defaultCutTimes - 1))
        pressureStepper.defaultValue = t.defaultCutPressure
        pressureStepper.minValue = t.minCutPressure
        pressureStepper.maxValue = t.maxCutPressure
        pressureStepper.curOffset = t.cutPressureOffset
        speedStepper.defaultValue = t.defaultSpeed
        speedStepper.minValue = t.minSpeed
        speedStepper.maxValue = t.maxSpeed
        speedStepper.curOffset = t.speedOffset
    }
    function choosePass(i) {
        passIndex = i
        if (tool)
            tool.defaultCutTimes = i + 1
    }
    function changeJudgment() {
        return tool !== null && tool.defaultCutTimes === passIndex + 1
                && tool.cutPressureOffset === pressureStepper.curOffset && tool.speedOffset === speedStepper.curOffset
    }

    Row {
        spacing: 8
        Text { objectName: "title"; text: editor.titleText }
        Rectangle {
            objectName: "deleteButton"
            visible: editor.editMode
            width: 20; height: 20; radius: 10; color: "#F2F2F2"
            Text { anchors.centerIn: parent; text: "\u00D7" }
            MouseArea { anchors.fill: parent; onClicked: editor.deleteTool(editor.tool ? editor.tool.knifeName : "") }
        }
    }
    Text { text: I18n.tr("cut_NumberOfCuts") }
    TextCombobox {
        id: passBox
        objectName: "passBox"
        model: editor.passNames
        currentIndex: editor.passIndex
        showText: editor.passNames[editor.passIndex]
        onActivated: editor.choosePass(index)
    }
    Text { text: I18n.tr("cut_CuttingPressure") + "  " + I18n.tr("cut_CuttingPressureTips") }
    AdderSubtractor {
        id: pressureStepper
        onCurOffsetChanged: if (editor.tool) editor.tool.cutPressureOffset = curOffset
    }
    Text { text: I18n.tr("cut_Toolspeed") + "  " + I18n.tr("cut_default_speed1") + " " + I18n.tr("cut_default_speed2") }
    AdderSubtractor {
        id: speedStepper
        onCurOffsetChanged: if (editor.tool) editor.tool.speedOffset = curOffset
    }
}
