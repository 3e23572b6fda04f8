import QtQuick 2.15
import QtQuick.Controls 2.15
import Kalvocore 1.0
import "qrc:/"
import "qrc:/ui/qml/Common"
import "qrc:/ui/qml/Settings"
import "qrc:/ui/qml/Settings/consumables" as Consumables
import "qrc:/login/components"
import "calicationModel.js" as Model

// The blade-pressure calibration and the alignment frame cut: materials,
// the steps before and after the machine's cut, and the cutting view. It
// reaches the program only through the context object "CailBridge".
Rectangle {
    id: page
    width: 700
    height: caliing ? 540 : content.implicitHeight
    radius: 16
    color: "#FFFFFF"

    signal returnPad()
    signal closeWin()

    property int selectPad: -1
    property bool enterAlignFromMake: false
    property bool isLoading: false
    property int selectedIndex: -1
    property int alignDefaultIndex: -1
    readonly property bool isAlign: CailBridge.isAlign
    readonly property string subplateCode: CailBridge.subplateCode === undefined ? "GeneralBasePlate"
                                                                                 : CailBridge.subplateCode
    readonly property var operateList: CailBridge.operateList
    property bool returnVisable: !CailBridge.inMake
    property var materialDataMap: ({})
    property var tabList: []
    readonly property bool inMake: CailBridge.inMake
    property var knifeData: null
    property string name: ""
    property bool uiInMake: CailBridge.inMake
    property int currentStackIndex: 0
    property bool caliing: false
    readonly property bool chcekingLoad: CailBridge.chcekingLoad
    property bool uiInAlign: false
    property int manualIndex: -1
    property int currentTab: 0
    property var shownItems: []
    property int pickedSquare: -1

    onHeightChanged: CailBridge.onQmlHeightChanged(height)

    function tr(key) { return I18n.tr(key) }

    function reset() {
        manualIndex = -1
        caliing = false
        selectedIndex = -1
        alignDefaultIndex = -1
        isLoading = true
        currentStackIndex = 0
        tabModel.clear()
        shownItems = []
        materialDataMap = ({})
        tabList = []
    }

    function queryAlignMaterial() {
        Model.requestDefaultVinyl(Http).then(function(id) { alignDefaultIndex = id })
    }

    function initAllMaterial() {
        var local = CailBridge.login ? null : CailBridge.getLocalCustomMaterials()
        Model.requestLibrary(Http, subplateCode, CailBridge.login, local,
                             CailBridge.builtInMaterialGroups()).then(function(lists) {
            var built = Model.buildLibrary(lists.groups, lists.customs, alignDefaultIndex)
            if (built.networkError) {
                isLoading = false
                manualIndex = 3
                return
            }
            if (built.selectIndex !== undefined)
                CailBridge.selectIndex = built.selectIndex
            materialDataMap = built.materialDataMap
            tabList = built.tabs
            tabModel.clear()
            for (var i = 0; i < tabList.length; ++i)
                tabModel.append({ "tabText": tabList[i].materialTypeId === Model.customMaterialType
                                            ? tr(tabList[i].title) : tabList[i].title })
            var selection = CailBridge.selectIndex
            loadTab(Model.initialTab(tabList, selection === undefined ? undefined : selection))
        }).catch(function() {
            isLoading = false
            manualIndex = 3
        })
    }

    function loadTab(index) {
        currentTab = index
        tabBar.currentIndex = index
        var tab = tabList[index]
        shownItems = tab ? (materialDataMap[tab.materialTypeId] || []) : []
        var selection = CailBridge.selectIndex
        selectedIndex = Model.selectedIn(shownItems, selection === undefined ? undefined : selection)
        tabBar.visible = true
        manualIndex = -1
        isLoading = false
    }

    function searchFor(text) {
        if (manualIndex === 3)
            return
        var found = Model.search(tabList, materialDataMap, text)
        if (found === null) {
            loadTab(currentTab)
            return
        }
        shownItems = found
        selectedIndex = -1
        tabBar.visible = false
        manualIndex = found.length === 0 ? 2 : -1
    }

    function selectedItem() {
        return selectedIndex >= 0 && selectedIndex < shownItems.length ? shownItems[selectedIndex] : null
    }

    function setStackIndex(index) {
        if (index === 1 || index === 2)
            returnVisable = true
        currentStackIndex = index
    }

    function recheckLater() {
        recheck.restart()
    }

    function nextFromMaterials() {
        var item = selectedItem()
        if (!item)
            return
        if (!isAlign) {
            if (!(inMake && uiInMake))
                CailBridge.checkedPlate()
            setStackIndex(1)
            return
        }
        var knife = Model.fineBladeOf(item)
        if (!knife)
            return
        knifeData = JSON.parse(JSON.stringify(knife))
        name = tr(I18n.getToolsKey(knife.knifeName))
        stepper.defaultValue = knife.defaultCutPressure || 0
        stepper.maxValue = knife.maxCutPressure || 0
        stepper.minValue = knife.minCutPressure || 0
        stepper.curOffset = knife.cutPressureOffset || 0
        setStackIndex(4)
    }

    function removeMatInMake() {
        uiInMake = false
        CailBridge.canNext = false
        if (!inMake) {
            CailBridge.uploadPlate()
            recheckLater()
        } else {
            CailBridge.sendToCanvas(JSON.stringify({ "id": "makeUnload" }))
        }
    }

    function startTestCut() {
        var data = Model.testCutData(selectedItem())
        if (data)
            CailBridge.start_cut(data)
    }

    function returnClicked() {
        if (currentStackIndex === 0) {
            CailBridge.closeCalibrationWindow()
            if (inMake)
                CailBridge.returnMake()
        } else if (currentStackIndex === 1) {
            if (uiInMake) {
                uiInMake = false
                CailBridge.canNext = false
            }
            CailBridge.uploadPlate()
            setStackIndex(0)
        } else if (currentStackIndex === 2) {
            CailBridge.showExitCalibration()
        }
    }

    Timer {
        id: recheck
        interval: 1000
        onTriggered: CailBridge.checkedPlate()
    }

    Connections {
        target: CailBridge
        function onCaliFnish() {
            caliing = false
            setStackIndex(isAlign ? 6 : 2)
            CailBridge.uploadPlate()
        }
        function onCanStartCalirate(state) { caliing = state }
        function onCanNextChanged(canNext) {
            if (canNext) {
                uiInMake = true
                uiInAlign = true
            }
        }
        function onDisconnectOnCuting() { caliing = false }
        function onConnectOnCuting() {
            if (currentStackIndex === 1) {
                if (uiInMake)
                    removeMatInMake()
                else
                    CailBridge.checkedPlate()
            } else if (currentStackIndex === 4) {
                setStackIndex(0)
            } else if (currentStackIndex === 5) {
                if (uiInAlign) {
                    uiInAlign = false
                    CailBridge.canNext = false
                    CailBridge.uploadPlate()
                    recheckLater()
                } else {
                    CailBridge.checkedPlate()
                }
            }
        }
        function onCloseFromAlign() {
            closeWin()
            CailBridge.uploadPlate()
        }
        function onEnterAlignPre() { setStackIndex(5) }
    }

    Column {
        id: content
        width: parent.width
        visible: !caliing
        spacing: 0

        // Title bar.
        Item {
            width: parent.width
            height: 64
            Round {
                objectName: "returnButton"
                visible: returnVisable && currentStackIndex !== 3 && !isAlign
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/machineCalibration/back.png"
                backgroundColor: "transparent"
                onClicked: returnClicked()
            }
            Text {
                anchors.centerIn: parent
                text: isAlign ? tr("cut_setAlignFrame") : tr("cut_Blade_pressure")
                font.pixelSize: 16
                font.bold: true
                color: "#191A1A"
            }
            Round {
                objectName: "closeButton"
                visible: currentStackIndex !== 3
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/machineCalibration/close.png"
                backgroundColor: "transparent"
                onClicked: CailBridge.showExitCalibration()
            }
        }
        Separator { width: parent.width }

        // Step 0: materials.
        Column {
            objectName: "materialsStep"
            visible: currentStackIndex === 0
            width: parent.width
            spacing: 12
            topPadding: 16
            TextField {
                id: searchField
                objectName: "searchField"
                x: 24
                width: parent.width - 48
                placeholderText: tr("cut_Search")
                onAccepted: searchFor(text)
            }
            CaliTabBar {
                id: tabBar
                objectName: "tabBar"
                x: 24
                model: ListModel { id: tabModel }
                onTabChanged: loadTab(index)
            }
            Item {
                id: listArea
                // four cards a row, 12 px apart, inside the page's 24 px margins
                readonly property int cardWidth: Math.floor((width - 48 - 3 * 12) / 4)
                width: parent.width
                height: 404   // two rows of cards
                GridView {
                    id: grid
                    objectName: "materialGrid"
                    // Cards mark the hovered one only a moment after the grid
                    // shows, so a pointer resting where it appears marks nothing.
                    property bool hoverReady: false
                    visible: !isLoading && manualIndex === -1
                    onVisibleChanged: {
                        hoverReady = false
                        if (visible)
                            hoverDelay.restart()
                        else
                            hoverDelay.stop()
                    }
                    x: 24
                    width: 4 * cellWidth
                    height: parent.height
                    cellWidth: listArea.cardWidth + 12
                    cellHeight: 202
                    clip: true
                    model: shownItems
                    Timer {
                        id: hoverDelay
                        interval: 200
                        onTriggered: grid.hoverReady = true
                    }
                    delegate: Rectangle {
                        id: card
                        objectName: "materialCard"
                        readonly property var check: Model.compatibility(modelData, operateList, subplateCode, tr)
                        readonly property bool marked: index === selectedIndex
                                                       || (grid.hoverReady && cardArea.containsMouse)
                        property bool pictureFailed: false
                        readonly property bool hasPicture: modelData.imageUrl !== "" && !pictureFailed
                        width: listArea.cardWidth
                        height: 190
                        radius: 8
                        opacity: check.compatible ? 1.0 : 0.8
                        border.width: marked ? 2 : 1
                        border.color: marked ? "#30CCD8" : "#ECEEF1"
                        Image {
                            objectName: "cardPicture"
                            x: 8
                            y: 8
                            width: card.width - 16
                            height: 99
                            fillMode: Image.PreserveAspectFit
                            source: card.hasPicture ? modelData.imageUrl : "qrc:/images/calication/placehold.png"
                            onStatusChanged: if (status === Image.Error && card.hasPicture) card.pictureFailed = true
                        }
                        Column {
                            x: 8
                            y: 112
                            width: card.width - 16
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                text: modelData.title
                                font.pixelSize: 14
                                font.bold: true
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                color: check.compatible ? "#232530" : "#B2B2B2"
                            }
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                text: check.desc
                                font.pixelSize: 12
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                color: check.compatible ? "#5B5F70" : "#B2B2B2"
                            }
                        }
                        MouseArea {
                            id: cardArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                if (check.compatible) {
                                    selectedIndex = index
                                } else {
                                    CailBridge.showToast(check.matIssue ? check.desc
                                                                        : qsTr("cut_ConsumableOnly").arg(check.desc), 4)
                                }
                            }
                        }
                        Round {
                            objectName: "lookButton"
                            visible: card.hasPicture
                            x: card.width - 8 - width - 6
                            y: 8 + 99 - height - 6
                            source: "qrc:/images/calication/look.png"
                            onClicked: pictureViewer.show(modelData.imageUrl)
                        }
                    }
                }
                Grid {
                    objectName: "skeleton"
                    visible: isLoading
                    x: 24
                    columns: 4
                    columnSpacing: 12
                    rowSpacing: 12
                    Repeater {
                        model: 8
                        Rectangle {
                            objectName: "skeletonCard"
                            width: listArea.cardWidth
                            height: 190
                            radius: 8
                            color: "#F2F3F5"
                            SequentialAnimation on opacity {
                                running: isLoading
                                loops: Animation.Infinite
                                NumberAnimation { from: 0.6; to: 1.0; duration: 700 }
                                NumberAnimation { from: 1.0; to: 0.6; duration: 700 }
                            }
                        }
                    }
                }
                Column {
                    objectName: "noData"
                    visible: !isLoading && manualIndex === 2
                    anchors.centerIn: parent
                    spacing: 8
                    Text { text: tr("cut_DataEmpty"); color: "#5B5F70"; anchors.horizontalCenter: parent.horizontalCenter }
                    Text {
                        text: tr("cut_suitable_smaterial")
                        color: "#30CCD8"
                        anchors.horizontalCenter: parent.horizontalCenter
                        MouseArea { anchors.fill: parent; onClicked: CailBridge.openHelpCenter() }
                    }
                }
                Column {
                    objectName: "networkError"
                    visible: !isLoading && manualIndex === 3
                    anchors.centerIn: parent
                    spacing: 12
                    Text { text: tr("cut_NetworkError_loaderror"); color: "#5B5F70"; anchors.horizontalCenter: parent.horizontalCenter }
                    CaliButton {
                        objectName: "reloadButton"
                        title: tr("cut_Reload")
                        anchors.horizontalCenter: parent.horizontalCenter
                        onClicked: {
                            reset()
                            initAllMaterial()
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                bottomPadding: 16
                CaliButton {
                    objectName: "previousButton"
                    visible: enterAlignFromMake
                    title: tr("cut_PreviousStep")
                    onClicked: returnPad()
                }
                CaliButton {
                    objectName: "nextButton"
                    title: tr("cut_NextStep")
                    enabled: selectedIndex >= 0
                    onClicked: nextFromMaterials()
                }
            }
        }

        // Step 1: before calibration.
        Column {
            objectName: "beforeStep"
            visible: currentStackIndex === 1
            width: parent.width
            spacing: 16
            topPadding: 24
            Text { text: tr("cut_Pre_Calibration"); font.pixelSize: 18; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                StepCard {
                    step: 1
                    source: "qrc:/images/machineCalibration/KB_blade.png"
                    desc: tr("cut_Pre_Calibration_card1")
                }
                StepCard {
                    step: 2
                    source: "qrc:/images/machineCalibration/KBPlateGuide.png"
                    desc: tr("cut_Pre_Calibration_card2")
                }
            }
            // Why Start waits: no machine, or the mat not checked yet.
            Text {
                objectName: "startWaitNote"
                visible: !CailBridge.canNext
                text: CailBridge.deviceConnected ? tr("cut_LoadMatToStart") : tr("cut_ConnectMachineToStart")
                color: "#5B5F70"
                font.pixelSize: 14
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                bottomPadding: 16
                CaliButton {
                    objectName: "beforeLeftButton"
                    title: uiInMake ? tr("cut_Removemat") : tr("cut_ReSelectConsumables")
                    onClicked: {
                        if (uiInMake) {
                            removeMatInMake()
                        } else {
                            CailBridge.uploadPlate()
                            setStackIndex(0)
                        }
                    }
                }
                CaliButton {
                    objectName: "startButton"
                    title: tr("cut_StartCal")
                    enabled: CailBridge.canNext
                    onClicked: startTestCut()
                }
            }
        }

        // Step 2: results.
        Column {
            objectName: "resultsStep"
            visible: currentStackIndex === 2
            width: parent.width
            spacing: 12
            topPadding: 24
            Text { text: tr("cut_pressure_results"); font.pixelSize: 18; anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: tr("cut_pressure_results2"); color: "#5B5F70"; anchors.horizontalCenter: parent.horizontalCenter }
            SelectField {
                id: squarePicker
                objectName: "squarePicker"
                anchors.horizontalCenter: parent.horizontalCenter
                onActivated: pickedSquare = index
            }
            Text {
                text: tr("cut_pressure_results4")
                color: "#30CCD8"
                anchors.horizontalCenter: parent.horizontalCenter
                MouseArea { anchors.fill: parent; onClicked: CailBridge.openHelpCenter() }
            }
            CaliButton {
                objectName: "okButton"
                anchors.horizontalCenter: parent.horizontalCenter
                title: tr("cut_OK")
                enabled: squarePicker.select
                onClicked: {
                    squarePicker.closePopup()
                    CailBridge.save_cutPress(squarePicker.currentIndex)
                    returnVisable = false
                    setStackIndex(3)
                }
            }
            Item { width: 1; height: 16 }
        }

        // Step 3: done.
        Column {
            objectName: "doneStep"
            visible: currentStackIndex === 3
            width: parent.width
            spacing: 12
            topPadding: 24
            Image { source: "qrc:/images/machineCalibration/end.png"; anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: tr("cut_calibration_done"); font.pixelSize: 18; anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: tr("cut_optima_value"); color: "#5B5F70"; anchors.horizontalCenter: parent.horizontalCenter }
            CaliButton {
                objectName: "doneButton"
                anchors.horizontalCenter: parent.horizontalCenter
                title: inMake ? tr("cut_Return_to_continue") : tr("cut_Done")
                onClicked: CailBridge.returnMake(true)
            }
            Item { width: 1; height: 16 }
        }

        // Step 4: the alignment cut's tool.
        Column {
            objectName: "toolStep"
            visible: currentStackIndex === 4
            width: parent.width
            spacing: 12
            topPadding: 24
            Text { text: tr("cut_ToolType") + "  " + name; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tr("cut_CuttingPressure")
                }
                Consumables.QuestionMarkPrompter {
                    objectName: "pressurePrompter"
                    anchors.verticalCenter: parent.verticalCenter
                    description: "cut_CuttingPressureTips"
                }
            }
            AdderSubtractor {
                id: stepper
                anchors.horizontalCenter: parent.horizontalCenter
                onCurOffsetChanged: if (knifeData) knifeData.cutPressureOffset = curOffset
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                bottomPadding: 16
                CaliButton { title: tr("cut_PreviousStep"); onClicked: setStackIndex(0) }
                CaliButton {
                    objectName: "toolNextButton"
                    title: tr("cut_NextStep")
                    onClicked: CailBridge.checkDeviceConnectInAlign(!enterAlignFromMake)
                }
            }
        }

        // Step 5: before the alignment cut.
        Column {
            objectName: "alignBeforeStep"
            visible: currentStackIndex === 5
            width: parent.width
            spacing: 16
            topPadding: 24
            Text { text: tr("cut_readyBeforeCut"); font.pixelSize: 18; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                StepCard {
                    step: 1; pictureWidth: 140; pictureHeight: 140
                    source: "qrc:/images/machineCalibration/KB_blade.png"
                    desc: tr("cut_clamp")
                }
                StepCard {
                    step: 2; pictureWidth: 140; pictureHeight: 140
                    source: "qrc:/images/machineCalibration/paper.png"
                    desc: tr("cut_pastMaterialDesc")
                }
                StepCard {
                    step: 3; pictureWidth: 140; pictureHeight: 140
                    source: "qrc:/images/machineCalibration/KBPlateGuide.png"
                    desc: tr("cut_putMatDesc")
                }
            }
            Text {
                objectName: "alignStartWaitNote"
                visible: !CailBridge.canNext
                text: CailBridge.deviceConnected ? tr("cut_LoadMatToStart") : tr("cut_ConnectMachineToStart")
                color: "#5B5F70"
                font.pixelSize: 14
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                bottomPadding: 16
                CaliButton {
                    title: uiInAlign ? tr("cut_Removemat") : tr("cut_ReSelectConsumables")
                    onClicked: {
                        if (uiInAlign) {
                            uiInAlign = false
                            CailBridge.canNext = false
                            recheckLater()
                        } else {
                            CailBridge.uploadPlate()
                            setStackIndex(0)
                        }
                    }
                }
                CaliButton {
                    objectName: "alignStartButton"
                    title: tr("cut_start_cut")
                    enabled: CailBridge.canNext
                    onClicked: CailBridge.start_Aligncut(knifeData)
                }
            }
        }

        // Step 6: the alignment frame is cut.
        Column {
            objectName: "alignDoneStep"
            visible: currentStackIndex === 6
            width: parent.width
            spacing: 12
            topPadding: 24
            onVisibleChanged: if (visible) CommonManager.reportEvent("$PCView", {
                                      "page_code": "fer00057", "page_name": "auxiliary_cutting_completed",
                                      "page_title": "辅助切割完成" }, {})
            Text { text: tr("cut_cuttingcomplete"); font.pixelSize: 18; anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: tr("cut_removeCutCenter"); color: "#5B5F70"; anchors.horizontalCenter: parent.horizontalCenter }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: selectPad === 2 ? "qrc:/images/calication/align_long.png" : "qrc:/images/calication/align_short.png"
            }
            CaliButton {
                anchors.horizontalCenter: parent.horizontalCenter
                title: tr("cut_Done")
                onClicked: closeWin()
            }
            Item { width: 1; height: 16 }
        }
    }

    // The cutting view.
    Column {
        objectName: "cuttingView"
        visible: caliing
        anchors.centerIn: parent
        spacing: 16
        AnimatedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: isAlign ? 100 : 60
            height: width
            speed: 5
            source: isAlign ? "qrc:/images/calication/loadinggif.gif" : "qrc:/images/machineCalibration/calibraing.gif"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: isAlign ? tr("cut_material_cutting") : tr("cut_Calibrating")
            font.pixelSize: 18
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: isAlign ? tr("cut_cutting_not_exit") : tr("cut_not_exit")
            color: "#5B5F70"
        }
        Row {
            visible: isAlign
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            property bool paused: false
            CaliButton {
                title: tr("cut_Removemat")
                onClicked: {
                    uiInAlign = false
                    CailBridge.canNext = false
                    recheckLater()
                    caliing = false
                }
            }
            CaliButton {
                title: parent.paused ? tr("cut_start_cut") : tr("cut_material_cut_stop")
                onClicked: {
                    parent.paused = !parent.paused
                    CailBridge.cutStop()
                }
            }
        }
    }

    // A card's picture at 90 % of the page; a click closes it.
    Popup {
        id: pictureViewer
        objectName: "pictureViewer"
        property string source: ""
        function show(url) {
            source = url
            open()
        }
        parent: page
        modal: true
        width: page.width * 0.9
        height: page.height * 0.9
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { radius: 8; color: "#FFFFFF" }
        contentItem: Image {
            objectName: "viewerPicture"
            source: pictureViewer.source
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            MouseArea {
                anchors.fill: parent
                onClicked: pictureViewer.close()
            }
        }
    }

    LoadingOverlay {
        visible: chcekingLoad
    }

    Component.onCompleted: reset()
}
