import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// The cloud fonts by category; a pick hands family and file to the model.
Popup {
    id: popup
    objectName: "fontPickerPopup"
    property var item: null
    readonly property alias model: pickerModel
    signal fontPicked(string family, string file)
    width: 240
    height: 360
    padding: 8
    FontPickerViewModel { id: pickerModel; objectName: "fontPickerModel" }
    onAboutToShow: if (!pickerModel.hasData) pickerModel.load()
    contentItem: Column {
        spacing: 6
        Text {
            visible: pickerModel.state === "loading"
            text: qsTr("加载中…")
            color: "#8F959E"
        }
        Row {
            visible: pickerModel.state === "error"
            spacing: 8
            Text { text: qsTr("加载失败"); color: "#E85D5D" }
            Button { objectName: "fontReload"; text: qsTr("重试"); onClicked: pickerModel.reload() }
        }
        Flow {
            width: parent.width
            spacing: 4
            Repeater {
                model: pickerModel.categories
                delegate: Button {
                    objectName: "fontCategory_" + modelData.id
                    text: modelData.name
                    checkable: true
                    checked: pickerModel.currentCategoryId === modelData.id
                    onClicked: pickerModel.currentCategoryId = modelData.id
                }
            }
        }
        ListView {
            width: parent.width
            height: 260
            clip: true
            model: pickerModel.fontsByCategory(pickerModel.currentCategoryId)
            delegate: ItemDelegate {
                objectName: "fontEntry_" + modelData.family
                width: ListView.view.width
                text: modelData.family
                highlighted: popup.item && (popup.item.fontDisplayName === modelData.family
                                            || pickerModel.pendingFamily === modelData.family)
                onClicked: {
                    popup.fontPicked(modelData.family, modelData.file)
                    pickerModel.applyFont(popup.item, modelData.family, modelData.file)
                }
            }
        }
    }
}
