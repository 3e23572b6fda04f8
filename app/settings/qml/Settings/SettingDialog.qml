import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"
import "account"

// The settings dialog: title bar, navigation and pages, the material pages
// opened over them, and the dialog's overlays (loading, toast).
Rectangle {
    id: dialog
    objectName: "settingDialog"

    property int currentPageIndex: 0
    property bool normallyOpen: true
    property int currentNavigation: 1
    readonly property var materialPages: ["", "AddConsumablesPage.qml", "AddConsumablesPage.qml", "SetConsumablesPage.qml"]

    implicitWidth: 700
    implicitHeight: 540
    width: implicitWidth
    height: implicitHeight
    color: "white"
    radius: 12

    function machineEntryVisible() {
        return SettingModel.getCurrrentMachineSeries() === "T7" && SettingModel.connected
    }
    function setEntryVisible(index, shown) {
        navigationModel.setProperty(index, "shown", shown)
    }
    function showLoading(text) {
        if (loadingLoader.active)
            return
        loadingLoader.text = text
        loadingLoader.active = true
    }
    function hideLoading() { loadingLoader.active = false }
    property var toast: null
    function showToast(text, ok) {
        if (toast)
            return
        var component = Qt.createComponent("consumables/Toast.qml")
        if (component.status !== Component.Ready)
            return
        toast = component.createObject(dialog, { "objectName": "dialogToast" })
        if (toast) {
            toast.x = Qt.binding(function() { return (dialog.width - toast.width) / 2 })
            toast.y = dialog.height * 0.15
            toast.z = 100
            var shown = toast
            shown.closed.connect(function() { shown.destroy() })
            shown.show(text, ok)
        }
    }
    function navigate(index) {
        if (index === currentNavigation && index !== 5)
            return
        if (currentNavigation === 2)
            calibrationPage.resetSelection()
        currentNavigation = index
        navigation.currentIndex = index
        pages.currentIndex = index
        if (index === 5) {
            var materials = pages.itemAt(5)
            if (materials && materials.startLoading)
                materials.startLoading()
            SettingModel.getConsumablesList()
        }
    }
    function backPreviousPage() {
        if (currentPageIndex === 1)
            SettingModel.openConsumablesPrompt(1)
        else if (SettingModel.materialModelEquals())
            closeConsumablesPage()
        else
            SettingModel.openConsumablesPrompt(currentPageIndex)
    }
    function closeConsumablesPage() {
        if (!normallyOpen) {
            SettingModel.closeSettingDialog()
            return
        }
        currentPageIndex = 0
    }

    onCurrentPageIndexChanged: {
        materialLoader.source = currentPageIndex === 0 ? "" : materialPages[currentPageIndex]
    }

    ListModel { id: navigationModel }

    TitleBar {
        id: titleBar
        objectName: "settingTitleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        returnMode: dialog.currentPageIndex !== 0 && dialog.normallyOpen
        title: dialog.currentPageIndex === 0 ? "cut_set_up"
               : (dialog.currentPageIndex === 1 ? "cut_material_settings_add" : "cut_material_settings_edit")
        onClose: SettingModel.closeSettingDialog()
        onBackPreviousPage: dialog.backPreviousPage()
    }
    Separator {
        id: titleRule
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Item {
        id: mainView
        objectName: "settingMainView"
        visible: dialog.currentPageIndex === 0
        anchors.top: titleRule.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        VerticalNavigationBar {
            id: navigation
            objectName: "settingNavigation"
            x: 12
            y: 16
            width: 188
            height: parent.height - 16
            model: navigationModel
            currentIndex: 1
            onNavigationClicked: dialog.navigate(index)
        }
        Rectangle {
            id: navigationRule
            x: navigation.x + navigation.width
            width: 1
            height: parent.height
            color: "#DEE0E0"
        }
        SwipeView {
            id: pages
            objectName: "settingPages"
            anchors.left: navigationRule.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            orientation: Qt.Vertical
            interactive: false
            clip: true
            currentIndex: 1
            // pages change at once: the page chosen is the page shown
            Component.onCompleted: contentItem.highlightMoveDuration = 0

            AccountManagementPage {
                id: accountPage
                objectName: "accountPage"
                onCropAvatar: {
                    if (path === "" || cropperLoader.active)
                        return
                    cropperLoader.source2 = path
                    cropperLoader.active = true
                }
                onCancellationPrompt: cancellationLoader.active = true
            }
            GeneralSettingsPage {
                id: generalPage
                objectName: "generalPage"
                onNotice: dialog.showToast(key, ok)
            }
            MachineCalibrationPage { id: calibrationPage; objectName: "calibrationPage" }
            PadSettingPage {
                objectName: "padPage"
                onNotice: dialog.showToast(key, ok)
            }
            UploadSetting { id: uploadPage; objectName: "uploadPage" }
            ConsumablesSettingsPage {
                id: materialsPage
                objectName: "materialsPage"
                onAddClicked: dialog.currentPageIndex = 1
                onItemClicked: {
                    SettingModel.currentEditingmodel = data
                    SettingModel.currentEditingmodelUi = data
                    if (data.materialTypeId === -29) {
                        SettingModel.getCuttingTools()
                        dialog.currentPageIndex = 2
                    } else {
                        dialog.currentPageIndex = 3
                    }
                }
            }
            MachineSettingPage {
                objectName: "machinePage"
                onShowLoading: dialog.showLoading(text)
            }
        }
    }

    Loader {
        id: materialLoader
        objectName: "materialLoader"
        active: dialog.currentPageIndex !== 0
        anchors.top: titleRule.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onLoaded: {
            if (item.hasOwnProperty("addMode"))
                item.addMode = dialog.currentPageIndex === 1
            item.opacity = 0
            fadeIn.target = item
            fadeIn.restart()
            if (item.loadData)
                item.loadData(dialog.currentPageIndex === 1 ? SettingModel.currentToolConfigs
                                                              : SettingModel.currentEditingmodelUi)
            if (item.closeConsumablesPage)
                item.closeConsumablesPage.connect(dialog.closeConsumablesPage)
            if (item.notice)
                item.notice.connect(dialog.showToast)
        }
    }
    NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 200 }

    Loader {
        id: loadingLoader
        objectName: "globalLoading"
        property string text: ""
        active: false
        anchors.centerIn: parent
        source: "qrc:/ui/qml/Common/GlobalLoading.qml"
        onLoaded: item.text = Qt.binding(function() { return loadingLoader.text })
        Connections {
            target: loadingLoader.item
            function onClosed() {
                loadingLoader.active = false
                SettingModel.closeLangUpdate()
            }
        }
    }
    Loader {
        id: cropperLoader
        objectName: "cropperLoader"
        property url source2: ""
        active: false
        anchors.fill: parent
        sourceComponent: Component {
            AvatarCropper {
                source: cropperLoader.source2
                onClosed: cropperLoader.active = false
                Component.onCompleted: open()
            }
        }
    }
    Loader {
        id: cancellationLoader
        objectName: "cancellationLoader"
        active: false
        anchors.fill: parent
        sourceComponent: Component {
            CancellationPromptPopup {
                onClosed: cancellationLoader.active = false
                Component.onCompleted: open()
            }
        }
    }

    Connections {
        target: SettingModel
        function onSetMachineLanguageResult(success, type) {
            dialog.hideLoading()
            if (success)
                dialog.showToast("cut_setmacLang_success", true)
            else
                dialog.showToast(type === 1 ? "cut_Download_failed" : "设置失败", false)
        }
        function onSetMachineBrightnessResult(success) {
            dialog.showToast(success ? "cut_setmacLang_success" : "设置失败", success)
        }
        function onSetPageVisibility(type, visible) { dialog.setEntryVisible(type, visible !== 0) }
        function onCurMachineSeriesChanged() { dialog.setEntryVisible(6, dialog.machineEntryVisible()) }
        function onConnectedChanged() { dialog.setEntryVisible(6, dialog.machineEntryVisible()) }
        function onUploadCustomMaterialsResult(success, type) {
            if (!success)
                return
            SettingModel.updateModel(type, 0)
            if (type === 0)
                SettingModel.getMaterialList()
            dialog.currentPageIndex = 0
            if (!dialog.normallyOpen) {
                SettingModel.updateMakePageMaterials(type)
                SettingModel.closeSettingDialog()
            }
        }
        function onModifyDefaultMaterialsResult(success) {
            if (!success)
                return
            SettingModel.updateModel(1, 1)
            dialog.currentPageIndex = 0
            if (!dialog.normallyOpen) {
                SettingModel.updateMakePageMaterials(1)
                SettingModel.closeSettingDialog()
            }
        }
        function onOpenConsumablesPage(type, mode) {
            dialog.normallyOpen = false
            dialog.currentPageIndex = type === 0 ? (mode === 0 ? 1 : 2) : 3
        }
        function onUpdateAvatarResult(success) {
            cropperLoader.active = false
            dialog.showToast(success ? "cut_editavatar_success" : "cut_Update_failed", success)
        }
        function onUpdateNicknameResult(success) {
            dialog.showToast(success ? "cut_NicknameModifiedSuccessfully" : "cut_Update_failed", success)
        }
        function onCompressImage(finished) {
            if (finished)
                dialog.hideLoading()
            else
                dialog.showLoading("cut_Loading")
        }
        function onDeleteCustomMaterialsResult(success) {
            if (!success)
                return
            if (!dialog.normallyOpen) {
                SettingModel.updateMakePageMaterials(3)
                SettingModel.closeSettingDialog()
            } else {
                SettingModel.updateModel(2, 0)
                dialog.currentPageIndex = 0
            }
        }
    }

    Component.onCompleted: {
        I18n.loadLocale(SettingModel.getI18nName())
        var keys = ["cut_AccountSecurity", "cut_General", "cut_MachineCalibration", "cut_mat_Pad_settings",
                    "cut_SaveSettings", "cut_material_settings", "cut_machine_settings"]
        for (var i = 0; i < keys.length; ++i)
            navigationModel.append({ "key": keys[i], "shown": i < 6 ? true : machineEntryVisible() })
        // the entries came in before the current one: it names the page shown again
        navigation.currentIndex = currentNavigation
    }
}
