import QtQuick 2.15
import "../Common"
import "consumables"

// A library material's tool settings: a card per blade or pen, saved as the
// user's changes.
Item {
    id: page

    property var material: null
    signal closeConsumablesPage()

    function loadData(data) { material = data }

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 16
            Text {
                objectName: "consumableName"
                textFormat: Text.PlainText
                text: I18n.tr("cut_ConsumableName") + ":  " + (page.material ? I18n.tr(page.material.name) : "")
                font.pixelSize: 14
                color: "#191A1A"
            }
            Text { text: I18n.tr("cut_ToolType"); font.pixelSize: 14; color: "#191A1A" }
            ToolTypeContainer { width: parent.width; model: page.material ? page.material.tools : [] }
            Repeater {
                objectName: "toolCards"
                model: page.material ? page.material.tools : []
                Loader {
                    width: column.width
                    sourceComponent: modelData.toolType === "knife" ? bladeCard
                                     : (modelData.toolType === "brush" ? penCard : null)
                    onLoaded: item.loadData(modelData)
                }
            }
            Separator { width: parent.width }
            Rectangle {
                objectName: "saveLibraryMaterial"
                width: 120; height: 36; radius: 18
                color: "#171717"
                Text { anchors.centerIn: parent; text: I18n.tr("cut_Save"); color: "white"; font.pixelSize: 14 }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: SettingModel.modifyDefaultMaterials(page.material)
                }
            }
        }
    }
    Component { id: bladeCard; BladeSettings {} }
    Component { id: penCard; PenSettings {} }

    Loader {
        id: prompt
        objectName: "savePrompt"
        active: false
        sourceComponent: Component {
            ConsumablesSettingPromptPopup {
                titleText: "cut_Prompt"
                contentText: "cut_unsave_materialsettings"
                cancelText: "cut_Unaave_btn"
                confirmedText: "cut_Save"
                onAccepted: SettingModel.modifyDefaultMaterials(page.material)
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
                prompt.active = true
        }
    }
}
