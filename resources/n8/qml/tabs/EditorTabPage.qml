import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// One label tab: the top bar, the navigation with its side panel and the
// canvas area holding the canvas window.
Item {
    id: page
    objectName: "editorTabPage"
    property var theme: null
    property int tabId: -1
    property string colorHistoryScopeId: "app"
    property bool leftPanelExpanded: true
    property int leftNavIndex: 0
    property int lastNavIndex: 0
    property int topBarHeight: theme ? theme.topBarHeight : 48
    readonly property int activePanelIndex: leftNavIndex >= 0 ? leftNavIndex : lastNavIndex
    readonly property alias toastAnchor: canvasArea
    // The selection's copy and delete buttons, which a toast keeps clear of.
    readonly property var toastAvoid: canvasLoader.item && canvasLoader.item.canvasView
                                      ? canvasLoader.item.canvasView.actionBubble : null
    readonly property var canvasWindow: canvasLoader.item
    readonly property var navModel: [
        { key: "template", label: qsTr("模板"), icon: "template" },
        { key: "element", label: qsTr("元素"), icon: "element" },
        { key: "text", label: qsTr("文字"), icon: "text" },
        { key: "ai", label: qsTr("AI功能"), icon: "ai" },
        { key: "shape", label: qsTr("形状"), icon: "shape" },
        { key: "upload", label: qsTr("上传"), icon: "upload" },
        { key: "background", label: qsTr("背景"), icon: "background" },
        { key: "project", label: qsTr("我的项目"), icon: "project" }
    ]

    function collapseLeftPanel() {
        if (leftNavIndex >= 0)
            lastNavIndex = leftNavIndex
        leftPanelExpanded = false
        leftNavIndex = -1
    }
    function expandLeftPanel(index) {
        var i = index >= 0 ? index : (lastNavIndex >= 0 ? lastNavIndex : 0)
        lastNavIndex = i
        leftNavIndex = i
        leftPanelExpanded = true
    }
    function addTextItem() {
        var paper = canvasLoader.item ? canvasLoader.item.canvas : null
        if (paper && paper.createText)
            paper.createText()
        else
            console.log("[N8] no paper for a text")
    }
    // A toast of the main window over the canvas area.
    function showNotice(message, type) {
        var w = ApplicationWindow.window
        if (w && w.showToast)
            w.showToast(message, type ? type : "error")
        else
            console.log("[N8] notice without a window")
    }
    // A command that this version only names.
    function showUnavailable(name) {
        showNotice(qsTr("%1 is not available in this version.").arg(name), "info")
    }
    function onNavItemClicked(index, key) {
        if (key === "text") {
            collapseLeftPanel()
            addTextItem()
        } else if (leftPanelExpanded && index === leftNavIndex) {
            collapseLeftPanel()
        } else {
            expandLeftPanel(index)
        }
        console.log("[N8] nav:", index, key, "expanded=", leftPanelExpanded, "navIndex=", leftNavIndex)
    }

    // The keys do what the top bar's buttons do (a text being typed hands
    // them on through its paper).
    Shortcut { sequence: "Ctrl+Z"; enabled: page.visible; onActivated: topBar.undoClicked() }
    Shortcut { sequences: ["Ctrl+Y", "Ctrl+Shift+Z"]; enabled: page.visible; onActivated: topBar.redoClicked() }

    Column {
        anchors.fill: parent
        TopToolBar {
            id: topBar
            width: parent.width
            height: page.topBarHeight
            // Placeholders of this version: a click on either says so.
            canUndo: true
            canRedo: true
            onSaveClicked: { console.log("[N8] save"); page.showUnavailable(qsTr("Save")) }
            onUndoClicked: { console.log("[N8] undo"); page.showUnavailable(qsTr("Undo")) }
            onRedoClicked: { console.log("[N8] redo"); page.showUnavailable(qsTr("Redo")) }
            onMakeClicked: { console.log("[N8] make"); page.showUnavailable(qsTr("Make")) }
            onPlaceholderChosen: page.showUnavailable(name)
        }
        Row {
            width: parent.width
            height: parent.height - topBar.height
            LeftSideBar {
                id: sideBar
                width: page.theme ? page.theme.leftBarWidth : 80
                height: parent.height
                navModel: page.navModel
                currentIndex: page.leftNavIndex
                onItemClicked: page.onNavItemClicked(index, key)
            }
            LeftExpandPanel {
                id: expandPanel
                height: parent.height
                expanded: page.leftPanelExpanded
                currentIndex: page.activePanelIndex
                navModel: page.navModel
                expandedWidth: page.theme ? page.theme.expandPanelWidth : 280
            }
            Item {
                id: canvasArea
                objectName: "canvasArea"
                width: parent.width - sideBar.width - expandPanel.width
                height: parent.height
                Rectangle { anchors.fill: parent; color: page.theme ? page.theme.bgWorkspace : "#E8EAED" }
                Loader {
                    id: canvasLoader
                    objectName: "canvasLoader"
                    anchors.fill: parent
                    // The rulers start right of the collapse handle.
                    anchors.leftMargin: page.leftPanelExpanded ? 11 : 0
                    source: "qrc:/qml/canvas/CanvasWindow.qml"
                    onLoaded: if (item.colorHistoryScopeId !== undefined) item.colorHistoryScopeId = page.colorHistoryScopeId
                }
                Connections {
                    target: canvasLoader.item ? canvasLoader.item.canvas : null
                    ignoreUnknownSignals: true
                    function onNoticeRequested(message) { page.showNotice(message) }
                    function onHistoryKeyPressed(undo) { if (undo) topBar.undoClicked(); else topBar.redoClicked() }
                }
                // The collapse handle on the canvas area's left edge.
                Rectangle {
                    objectName: "collapseHandle"
                    visible: page.leftPanelExpanded
                    x: -1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 64
                    radius: 4
                    color: "white"
                    border.width: 1
                    border.color: "#DCDEE0"
                    Text { anchors.centerIn: parent; text: "\u2039"; color: "#646A73"; font.pixelSize: 12 }
                    MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: page.collapseLeftPanel() }
                }
            }
        }
    }
}
