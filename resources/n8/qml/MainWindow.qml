import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import "components"
import "tabs"

// The label editor's frameless main window.
ApplicationWindow {
    id: root
    objectName: "n8MainWindow"
    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    title: "Ferrow"

    property Theme theme: Theme {}
    readonly property real uiScale: Math.min(Screen.width / 1920, Screen.height / 1080)
    minimumWidth: Math.max(1, Math.min(Math.round(theme.winMinWidth * uiScale), Screen.desktopAvailableWidth))
    minimumHeight: Math.max(1, Math.min(Math.round(theme.winMinHeight * uiScale), Screen.desktopAvailableHeight))
    width: Math.round(1280 * uiScale)
    height: Math.round(720 * uiScale)

    property bool maximallyExpanded: false
    property int _macRestoreX: 0
    property int _macRestoreY: 0
    property int _macRestoreW: Math.round(1280 * uiScale)
    property int _macRestoreH: Math.round(720 * uiScale)
    readonly property bool chromeEffectsEnabled: true
    readonly property bool isMac: Qt.platform.os === "osx"
    readonly property bool isMaximized: maximallyExpanded || visibility === Window.Maximized
                                        || visibility === Window.FullScreen
    readonly property int windowRadius: (!chromeEffectsEnabled || isMaximized) ? 0 : theme.windowRadius
    readonly property int shadowMargin: (!chromeEffectsEnabled || isMaximized) ? 0 : theme.windowShadowBlur
    readonly property int titleBarHeight: theme.titleBarHeight > 0 ? theme.titleBarHeight : 40
    // Re-read when the repeater makes or drops pages, not only on a new index.
    readonly property var currentPage: titleBar.currentTabIndex < 0 || pageRepeater.count < 0 ? null
                                       : pageRepeater.itemAt(titleBar.currentTabIndex)
    readonly property alias titleBar: titleBar
    readonly property alias toast: toast

    color: (isMaximized || !chromeEffectsEnabled) ? theme.bgApp : "transparent"

    function hasChrome() { return typeof N8Chrome !== "undefined" && N8Chrome !== null }
    function hasSettings() { return typeof N8Settings !== "undefined" && N8Settings !== null }
    function showToast(message, type) { toast.show(message, type ? type : "error") }
    function toggleMaximize() {
        if (hasChrome())
            N8Chrome.toggleMaximize()
        else
            fallbackToggleMaximize()
    }
    function restoreFromMaximized() {
        if (hasChrome())
            N8Chrome.restoreFromMaximized()
        else if (maximallyExpanded)
            fallbackToggleMaximize()
    }
    function fallbackToggleMaximize() {
        if (maximallyExpanded || visibility === Window.Maximized) {
            var wasMaximized = visibility === Window.Maximized
            maximallyExpanded = false
            if (wasMaximized)
                showNormal()
            return
        }
        maximallyExpanded = true
        minimumWidth = Math.min(minimumWidth, Screen.width)
        minimumHeight = Math.min(minimumHeight, Screen.height)
        x = Screen.virtualX
        y = Screen.virtualY
        width = Screen.width
        height = Screen.height
    }

    Rectangle {
        anchors.fill: parent
        color: (root.isMaximized || !root.chromeEffectsEnabled) ? root.theme.bgApp : "transparent"
    }

    DropShadow {
        anchors.fill: frame
        visible: root.chromeEffectsEnabled && !root.isMaximized
        source: frame
        radius: root.theme.windowShadowBlur
        samples: 2 * root.theme.windowShadowBlur + 1
        verticalOffset: root.theme.windowShadowYOffset
        color: root.theme.windowShadowColor
    }

    Rectangle {
        id: frame
        objectName: "windowFrame"
        anchors.fill: parent
        anchors.margins: root.shadowMargin
        radius: root.windowRadius
        color: root.theme.bgApp
        clip: root.windowRadius > 0

        Column {
            anchors.fill: parent
            TitleBar {
                id: titleBar
                width: parent.width
                height: root.titleBarHeight
                theme: root.theme
                window: root
                onSettingsClicked: if (typeof N8Settings !== "undefined" && N8Settings !== null) N8Settings.open()
                onAddTabClicked: if (canAddTab) addTab(qsTr("画布") + " " + (tabCount + 1))
                onHomeClicked: console.log("[N8] home")
                onStatusClicked: console.log("[N8] status")
                onTabClicked: console.log("[N8] tab", index)
                onTabCloseRequested: console.log("[N8] tab closed", index)
            }
            Item {
                id: pageHost
                objectName: "pageHost"
                width: parent.width
                height: parent.height - titleBar.height
                BlankTabPage {
                    anchors.fill: parent
                    visible: titleBar.currentTabIndex < 0
                }
                Repeater {
                    id: pageRepeater
                    model: titleBar.tabModel
                    delegate: EditorTabPage {
                        width: pageHost.width
                        height: pageHost.height
                        theme: root.theme
                        tabId: model.tabId
                        visible: index === titleBar.currentTabIndex
                        enabled: visible
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: root.windowRadius
            visible: !root.isMaximized
            border.width: 1
            border.color: root.theme.windowBorder
        }
        SettingDialogHost { anchors.fill: parent; z: 100 }
    }

    N8Toast {
        id: toast
        anchorItem: root.currentPage && root.currentPage.toastAnchor ? root.currentPage.toastAnchor : pageHost
        avoidItem: root.currentPage && root.currentPage.toastAvoid ? root.currentPage.toastAvoid : null
    }

    // Choosing a cutting machine restarts the program: the user agrees first.
    Connections {
        target: root.hasSettings() ? N8Settings : null
        ignoreUnknownSignals: true
        function onMachineSwitchRequested(machine) { switchPrompt.askFor(machine) }
    }
    QuestionPrompt {
        id: switchPrompt
        objectName: "machineSwitchPrompt"
        property string machine: ""
        theme: root.theme
        name: "machineSwitch"
        confirmName: "machineSwitchRestart"
        title: qsTr("Switch to the cutting mode")
        text: qsTr("Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.")
              .arg(machine).arg(titleBar.tabCount)
        confirmText: qsTr("Restart")
        function askFor(machineName) {
            machine = machineName
            ask()
        }
        onAnsweredWith: {
            if (!root.hasSettings())
                return
            if (goAhead)
                N8Settings.confirmMachineSwitch()
            else
                N8Settings.cancelMachineSwitch()
        }
    }

    // Closing the window with labels on its papers asks first, as the
    // switch to the cutting mode does: this version cannot save labels.
    function labelCount() {
        var count = 0
        for (var i = 0; i < pageRepeater.count; ++i) {
            var page = pageRepeater.itemAt(i)
            var paper = page && page.canvasWindow ? page.canvasWindow.canvas : null
            if (paper)
                count += paper.itemCount
        }
        return count
    }
    property bool closeConfirmed: false
    onClosing: function(close) {
        // A hidden window (a restart, the program's end) closes without a word.
        if (closeConfirmed || !root.visible || root.labelCount() === 0)
            return
        close.accepted = false
        closePrompt.ask()
    }
    QuestionPrompt {
        id: closePrompt
        objectName: "closePrompt"
        theme: root.theme
        name: "closePrompt"
        title: qsTr("Close the label editor")
        text: qsTr("The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.")
        confirmText: qsTr("Close")
        onAnsweredWith: {
            if (!goAhead)
                return
            root.closeConfirmed = true
            root.close()
        }
    }

    // Resize borders: edges 6 px, corners 12 px, off while maximised.
    Item {
        id: borders
        anchors.fill: frame
        enabled: !root.isMaximized
        visible: enabled
        z: 1000
        Repeater {
            model: [
                { e: Qt.LeftEdge, x: 0, y: 12, w: 6, h: -24, c: Qt.SizeHorCursor },
                { e: Qt.RightEdge, x: -6, y: 12, w: 6, h: -24, c: Qt.SizeHorCursor },
                { e: Qt.TopEdge, x: 12, y: 0, w: -24, h: 6, c: Qt.SizeVerCursor },
                { e: Qt.BottomEdge, x: 12, y: -6, w: -24, h: 6, c: Qt.SizeVerCursor },
                { e: Qt.TopEdge | Qt.LeftEdge, x: 0, y: 0, w: 12, h: 12, c: Qt.SizeFDiagCursor },
                { e: Qt.TopEdge | Qt.RightEdge, x: -12, y: 0, w: 12, h: 12, c: Qt.SizeBDiagCursor },
                { e: Qt.BottomEdge | Qt.LeftEdge, x: 0, y: -12, w: 12, h: 12, c: Qt.SizeBDiagCursor },
                { e: Qt.BottomEdge | Qt.RightEdge, x: -12, y: -12, w: 12, h: 12, c: Qt.SizeFDiagCursor }
            ]
            delegate: MouseArea {
                x: modelData.x < 0 ? borders.width + modelData.x : modelData.x
                y: modelData.y < 0 ? borders.height + modelData.y : modelData.y
                width: modelData.w <= 0 ? borders.width + modelData.w : modelData.w
                height: modelData.h <= 0 ? borders.height + modelData.h : modelData.h
                cursorShape: modelData.c
                property bool handMade: false
                property point last
                onPressed: {
                    var chrome = root.hasChrome()
                    if (chrome)
                        N8Chrome.beginResizeGesture()
                    handMade = !root.startSystemResize(modelData.e)
                    if (!handMade && chrome)
                        N8Chrome.systemGestureStarted()
                    last = mapToGlobal(mouse.x, mouse.y)
                }
                onPositionChanged: {
                    if (!handMade)
                        return
                    var p = mapToGlobal(mouse.x, mouse.y)
                    var dx = p.x - last.x, dy = p.y - last.y
                    last = p
                    if (modelData.e & Qt.LeftEdge) { root.x += dx; root.width -= dx }
                    if (modelData.e & Qt.RightEdge) root.width += dx
                    if (modelData.e & Qt.TopEdge) { root.y += dy; root.height -= dy }
                    if (modelData.e & Qt.BottomEdge) root.height += dy
                }
                onReleased: {
                    if (handMade && root.hasChrome())
                        N8Chrome.endMoveResizeGesture()
                    handMade = false
                }
            }
        }
    }
}
