import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"
import "consumables"

// The custom-material editor: name, tool kinds, a card per chosen tool;
// saves a new material (addMode) or the edited one.
Item {
    id: page

    property bool addMode: true
    property string consumableName: ""
    property var selectedToolsModel: []
    property var toolParamModel: []
    property var currentUiModel: null
    readonly property bool canSave: consumableName !== "" && chipsListModel.count > 0
    signal closeConsumablesPage()
    signal notice(string key, bool ok)

    ListModel { id: toolsListModel }
    ListModel { id: chipsListModel }
    readonly property alias toolsModel: toolsListModel
    readonly property alias displayBarModel: chipsListModel

    function loadData(data) {
        chipsListModel.clear()
        toolsListModel.clear()
        selectedToolsModel = []
        var i
        if (addMode) {
            if (!data || data.length === 0) {
                console.warn("Consumables data is empty!")
                return
            }
            for (i = 0; i < data.length; ++i) {
                if (data[i].knifeName)
                    toolsListModel.append({ "knifeName": data[i].knifeName, "checked": false })
            }
            toolParamModel = data
        } else {
            var tools = data.tools
            var names = []
            for (i = 0; i < tools.length; ++i) {
                if (tools[i].knifeName) {
                    chipsListModel.append({ "knifeName": tools[i].knifeName, "checked": true })
                    names.push(tools[i].knifeName)
                }
            }
            var machineTools = SettingModel.currentToolConfigs
            for (i = 0; i < machineTools.length; ++i) {
                if (machineTools[i].knifeName)
                    toolsListModel.append({ "knifeName": machineTools[i].knifeName,
                                        "checked": names.indexOf(machineTools[i].knifeName) >= 0 })
            }
            consumableName = data.name
            nameField.text = data.name
            SettingModel.mergeToolParam(tools)
            toolParamModel = SettingModel.currentToolConfigs
            selectedToolsModel = tools
        }
        currentUiModel = data
    }
    function getPenIndex() {
        for (var i = 0; i < selectedToolsModel.length; ++i) {
            if (selectedToolsModel[i].toolType === "brush")
                return i + 1
        }
        return 0
    }
    function saveConsumables() {
        SettingModel.uploadCustomMaterials(consumableName, selectedToolsModel, addMode ? 0 : 1, getPenIndex())
    }
    function chooseKind(name, removed) {
        var i
        if (removed === 0) {
            if (!toolParamModel || toolParamModel.length === 0) {
                console.warn("toolParamModel not ready")
                return
            }
            var next = selectedToolsModel.slice()
            for (i = 0; i < toolParamModel.length; ++i) {
                if (toolParamModel[i].knifeName === name)
                    next.push(toolParamModel[i])
            }
            selectedToolsModel = next
        } else {
            updateSelectedModel(name)
        }
    }
    function updateSelectedModel(name) {
        var next = selectedToolsModel.slice()
        for (var i = 0; i < next.length; ++i) {
            if (next[i].knifeName === name) {
                next.splice(i, 1)
                break
            }
        }
        selectedToolsModel = next
        SettingModel.mergeToolParam(next)
        toolParamModel = SettingModel.currentToolConfigs
    }
    function updateAllModel(name) {
        updateSelectedModel(name)
        kinds.uncheck(name)
        kinds.removeChip(name)
    }
    function showPrompt(mode) {
        prompt.mode = mode
        prompt.active = true
    }

    Flickable {
        id: cards
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 12
            Text { text: I18n.tr("cut_ConsumableName"); font.pixelSize: 14; color: "#191A1A" }
            TextField {
                id: nameField
                objectName: "materialName"
                width: parent.width
                onTextChanged: {
                    page.consumableName = text
                    if (!page.addMode && page.currentUiModel)
                        page.currentUiModel.name = text
                }
            }
            Text { text: I18n.tr("cut_ToolType"); font.pixelSize: 14; color: "#191A1A" }
            MultiSelectComboBox {
                id: kinds
                objectName: "toolKinds"
                width: parent.width
                toolsModel: toolsListModel
                displayBarModel: chipsListModel
                emptyText: "cut_NoToolsForMachine"
                onToggled: page.chooseKind(knifeName, removed)
                onEmptyPressed: page.notice("cut_NoToolsForMachine", false)
            }
            Repeater {
                objectName: "toolCards"
                model: page.selectedToolsModel
                Loader {
                    width: column.width
                    sourceComponent: modelData.toolType === "knife" ? bladeCard
                                     : (modelData.toolType === "brush" ? penCard : null)
                    onLoaded: {
                        item.editMode = true
                        item.loadData(modelData)
                    }
                    Connections {
                        target: item
                        ignoreUnknownSignals: true
                        function onDeleteTool(knifeName) { page.updateAllModel(knifeName) }
                    }
                }
            }
            Separator { width: parent.width }
            Row {
                spacing: 12
                Rectangle {
                    objectName: "saveMaterial"
                    property bool canSave: page.canSave
                    width: 120; height: 36; radius: 18
                    color: canSave ? "#171717" : "#B2B2B2"
                    Text { anchors.centerIn: parent; text: I18n.tr("cut_Save"); color: "white"; font.pixelSize: 14 }
                    MouseArea {
                        anchors.fill: parent
                        enabled: page.canSave
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.saveConsumables()
                    }
                }
                Rectangle {
                    objectName: "deleteMaterial"
                    visible: !page.addMode
                    width: 120; height: 36; radius: 18
                    border.width: 1
                    border.color: "#E55149"
                    Text { anchors.centerIn: parent; text: I18n.tr("cut_Delete"); color: "#E55149"; font.pixelSize: 14 }
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: page.showPrompt(3) }
                }
            }
        }
    }
    Component { id: bladeCard; BladeSettings {} }
    Component { id: penCard; PenSettings {} }

    Loader {
        id: prompt
        objectName: "materialPrompt"
        property int mode: 1
        active: false
        sourceComponent: Component {
            ConsumablesSettingPromptPopup {
                titleText: prompt.mode === 3 ? "cut_DeleteConsumablesSetting" : "cut_Prompt"
                contentText: prompt.mode === 3 ? "cut_delete_custommaterial" : "cut_unsave_materialsettings"
                cancelText: prompt.mode === 3 ? "cut_Cancel" : "cut_Unaave_btn"
                confirmedText: prompt.mode === 3 ? "cut_Delete" : "cut_Save"
                onAccepted: prompt.mode === 3 ? SettingModel.deleteCustomMaterials() : page.saveConsumables()
                onRejected: page.closeConsumablesPage()
                onClosed: prompt.active = false
                Component.onCompleted: open()
            }
        }
    }
    Connections {
        target: SettingModel
        function onOpenConsumablesPrompt(type) {
            if (type === 3)
                return
            if (!page.canSave)
                page.closeConsumablesPage()
            else
                page.showPrompt(1)
        }
    }
}
