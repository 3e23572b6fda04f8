import QtQuick 2.15
import "../Common"

// The editor of a material's pen: pressure and speed. Every change goes
// straight into the tool given to loadData.
Column {
    id: editor
    spacing: 10

    property var tool: null
    property bool editMode: false
    readonly property string titleText: I18n.tr("cut_ToolType") + ":  "
                                        + (tool ? I18n.tr(I18n.getToolsKey(I18n.tr(tool.knifeName))) : "")
    property alias pressure: pressureStepper
    property alias speed: speedStepper

    signal deleteTool(string knifeName)

    function loadData(t) {
        tool = t
        pressureStepper.defaultValue = t.defaultCutPressure
        pressureStepper.minValue = t.minCutPressure
        pressureStepper.maxValue = t.maxCutPressure
        pressureStepper.curOffset = t.cutPressureOffset
        speedStepper.defaultValue = t.defaultSpeed
        speedStepper.minValue = t.minSpeed
        speedStepper.maxValue = t.maxSpeed
        speedStepper.curOffset = t.speedOffset
    }
    function changeJudgment() {
        return tool !== null && tool.cutPressureOffset === pressureStepper.curOffset
                && tool.speedOffset === speedStepper.curOffset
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
    Text { text: I18n.tr("cut_BrushPressure") + "  " + I18n.tr("cut_BrushPressureTips1") + " " + I18n.tr("cut_BrushPressureTips2") }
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
