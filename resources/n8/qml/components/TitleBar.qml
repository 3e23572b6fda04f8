import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The window's title bar: home, label tabs with "+", machine status,
// settings and the window buttons; dragging moves the window.
Rectangle {
    id: bar
    objectName: "titleBar"
    property var theme: null
    property var window: null
    // {title, tabId} per tab; a list model, so pages survive other tabs' changes.
    property ListModel tabModel: ListModel {}
    readonly property int tabCount: tabModel.count
    property int currentTabIndex: 0
    property int nextTabId: 2
    property var recentTabOrder: [1]
    readonly property int maxCanvasTabs: 9
    readonly property bool canAddTab: tabCount < maxCanvasTabs
    Component.onCompleted: tabModel.append({ title: qsTr("夏日清凉"), tabId: 1 })
    property bool connected: false
    readonly property string statusText: connected ? qsTr("已连接") : qsTr("未连接")
    readonly property bool isMaximized: window ? window.isMaximized : false

    signal homeClicked()
    signal addTabClicked()
    signal tabClicked(int index)
    signal tabCloseRequested(int index)
    signal statusClicked()
    signal settingsClicked()

    color: theme ? theme.bgTitleBar : "#ECEEF1"

    function toggleMaximize() { if (window) window.toggleMaximize() }
    function goHome() { currentTabIndex = -1; homeClicked() }
    function touchRecent(tabId) {
        var order = recentTabOrder.filter(function(id) { return id !== tabId })
        order.push(tabId)
        recentTabOrder = order
    }
    function indexOfTabId(tabId) {
        for (var i = 0; i < tabModel.count; ++i)
            if (tabModel.get(i).tabId === tabId)
                return i
        return -1
    }
    function selectTab(index) {
        if (index < 0 || index >= tabModel.count)
            return
        currentTabIndex = index
        touchRecent(tabModel.get(index).tabId)
        tabClicked(index)
    }
    function setCurrentTab(index) { selectTab(index) }
    function addTab(title) {
        if (!canAddTab)
            return
        var id = nextTabId
        nextTabId = nextTabId + 1
        tabModel.append({ title: (title && title.length > 0) ? title : qsTr("未命名"), tabId: id })
        selectTab(tabModel.count - 1)
    }
    function closeTab(index) {
        if (index < 0 || index >= tabModel.count)
            return
        var closedId = tabModel.get(index).tabId
        tabModel.remove(index)
        recentTabOrder = recentTabOrder.filter(function(id) { return id !== closedId })
        tabCloseRequested(index)
        if (tabModel.count === 0) {
            goHome()
            return
        }
        var last = recentTabOrder.length > 0 ? recentTabOrder[recentTabOrder.length - 1] : -1
        var target = indexOfTabId(last)
        if (target < 0)
            target = Math.min(index, tabModel.count - 1)
        selectTab(target)
    }

    // Drag to move (4 px threshold), double-click to maximise.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        property point pressPoint
        property bool dragging: false
        property bool handMade: false
        property point lastGlobal
        onPressed: { pressPoint = Qt.point(mouse.x, mouse.y); dragging = false; handMade = false }
        onPositionChanged: {
            if (!pressed || !bar.window)
                return
            var dx = mouse.x - pressPoint.x, dy = mouse.y - pressPoint.y
            var chrome = typeof N8Chrome !== "undefined" && N8Chrome !== null
            if (!dragging) {
                if (dx * dx + dy * dy < 16)
                    return
                dragging = true
                var g = mapToGlobal(mouse.x, mouse.y)
                lastGlobal = g
                if (bar.isMaximized) {
                    if (chrome) { N8Chrome.beginMoveGesture(); N8Chrome.restoreFromMaximized() }
                    else bar.window.restoreFromMaximized()
                    var ratio = pressPoint.x / Math.max(1, bar.width)
                    bar.window.x = g.x - ratio * bar.window.width
                    bar.window.y = g.y - pressPoint.y
                    handMade = true
                    return
                }
                if (chrome)
                    N8Chrome.beginMoveGesture()
                if (bar.window.startSystemMove()) {
                    if (chrome) N8Chrome.systemGestureStarted()
                    dragging = false
                    return
                }
                handMade = true
                return
            }
            if (handMade) {
                var p = mapToGlobal(mouse.x, mouse.y)
                bar.window.x += p.x - lastGlobal.x
                bar.window.y += p.y - lastGlobal.y
                lastGlobal = p
            }
        }
        onReleased: {
            if (handMade && typeof N8Chrome !== "undefined" && N8Chrome !== null)
                N8Chrome.endMoveResizeGesture()
            dragging = false
            handMade = false
        }
        onDoubleClicked: bar.toggleMaximize()
    }

    Row {
        id: leftGroup
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "homeButton"
            glyph: "\u2302"
            tip: qsTr("首页")
            selected: bar.currentTabIndex < 0
            onClicked: bar.goHome()
        }
    }

    Item {
        id: tabArea
        objectName: "tabArea"
        anchors.left: leftGroup.right
        anchors.right: rightGroup.left
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        height: parent.height
        clip: true
        readonly property int plusWidth: bar.canAddTab ? 36 : 0
        readonly property real tabWidth: bar.tabCount === 0 ? 164
            : Math.min(164, (Math.max(56, width) - plusWidth) / bar.tabCount)
        Row {
            height: parent.height
            Repeater {
                model: bar.tabModel
                delegate: Rectangle {
                    id: tab
                    objectName: "tab_" + model.tabId
                    width: tabArea.tabWidth
                    height: tabArea.height
                    readonly property bool selected: index === bar.currentTabIndex
                    readonly property bool showClose: (tabMouse.containsMouse || closeMouse.containsMouse) && width >= 48
                    color: selected ? "white" : (tabMouse.containsMouse || tabMouse.pressed ? "#F4F5F7" : "transparent")
                    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: "#E0E2E7" }
                    Rectangle { visible: index === 0; anchors.left: parent.left; width: 1; height: parent.height; color: "#E0E2E7" }
                    Text {
                        id: tabTitle
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, parent.width - 12 - 24)
                        text: model.title
                        font.pixelSize: 13
                        elide: Text.ElideRight
                        color: "#1F2329"
                    }
                    MouseArea {
                        id: tabMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: bar.selectTab(index)
                    }
                    Rectangle {
                        objectName: "tabClose"
                        visible: tab.showClose
                        width: 20; height: 20; radius: 3
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        color: closeMouse.containsMouse ? "#E5E6EB" : "transparent"
                        Text { anchors.centerIn: parent; text: "\u00d7"; font.pixelSize: 14; color: "#646A73" }
                        MouseArea {
                            id: closeMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: bar.closeTab(index)
                        }
                    }
                    // Only a title cut short needs its tooltip.
                    LightToolTip {
                        objectName: "tabTip"
                        visible: tabMouse.containsMouse && !tabMouse.pressed && tabTitle.truncated
                        text: model.title
                    }
                }
            }
            IconButton {
                objectName: "addTabButton"
                visible: bar.canAddTab
                glyph: "+"
                tip: qsTr("新建画布")
                onClicked: bar.addTabClicked()
            }
        }
    }

    Row {
        id: rightGroup
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Rectangle {
            objectName: "statusPill"
            height: 26; radius: 13
            width: statusLabel.implicitWidth + 24
            anchors.verticalCenter: parent.verticalCenter
            color: "transparent"
            border.width: 1
            border.color: bar.connected ? "#30CCD8" : "#E85D5D"
            Text {
                id: statusLabel
                anchors.centerIn: parent
                text: bar.statusText
                font.pixelSize: 12
                color: bar.connected ? "#30CCD8" : "#E85D5D"
            }
            MouseArea { anchors.fill: parent; onClicked: bar.statusClicked() }
        }
        IconButton { objectName: "settingsButton"; glyph: "\u2699"; tip: qsTr("设置"); onClicked: bar.settingsClicked() }
        IconButton { objectName: "minimizeButton"; glyph: "\u2212"; tip: qsTr("最小化"); onClicked: if (bar.window) bar.window.showMinimized() }
        IconButton {
            objectName: "maximizeButton"
            glyph: bar.isMaximized ? "\u2750" : "\u25a1"
            tip: bar.isMaximized ? qsTr("还原") : qsTr("最大化")
            onClicked: bar.toggleMaximize()
        }
        IconButton { objectName: "closeButton"; glyph: "\u2715"; tip: qsTr("关闭"); hoverColor: "#E85D5D"; onClicked: if (bar.window) bar.window.close() }
    }
}
