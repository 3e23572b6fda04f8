import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// One paper between two rulers in a scrolling area, fitted to the view.
Item {
    id: view
    objectName: "canvasView"
    readonly property alias paper: canvasPaper
    readonly property alias actionBubble: actionBubble
    property var actionController: fallbackController
    readonly property bool showBleedLines: canvasPaper ? canvasPaper.showBleedLines : true
    readonly property real rulerSize: 24
    property alias autoFit: canvasPaper.autoFit
    readonly property real zoom: canvasPaper.zoom
    property bool showBuiltInZoomControls: true
    readonly property int minZoomPercent: canvasPaper.minZoomPercent
    readonly property int maxZoomPercent: canvasPaper.maxZoomPercent
    readonly property int zoomPercent: canvasPaper.zoomPercent
    property bool fitting: false
    readonly property bool singleSelection: !!canvasPaper.selectedItem && canvasPaper.selectedItems.length === 1
    CanvasActionController { id: fallbackController; canvas: canvasPaper }
    Connections {
        target: canvasPaper
        function onAutoFitChanged() { if (canvasPaper.autoFit) view.applyAutoFit() }
        function onContextMenuRequested(x, y) {
            var p = contextMenu.parent.mapFromItem(null, x, y)
            contextMenu.popup(p.x, p.y)
        }
    }

    function can(action) {
        return actionController ? (actionController.actionStateRevision >= 0 && actionController.canExecute(action)) : false
    }
    function run(action) { if (actionController) actionController.execute(action) }
    function handleViewportWheel(wheel, inContent) {
        var ox = inContent ? 0 : flick.contentX, oy = inContent ? 0 : flick.contentY
        if (wheel.modifiers & Qt.ControlModifier) {
            var d = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
            var step = d / 120 * 0.1
            if (step !== 0)
                canvasPaper.zoomAt(step, ox + wheel.x, oy + wheel.y)
        } else if (wheel.modifiers & Qt.ShiftModifier) {
            var px = wheel.pixelDelta, ad = wheel.angleDelta
            var dd = (px.x !== 0 || px.y !== 0) ? (px.x !== 0 ? px.x : px.y) : (ad.x !== 0 ? ad.x : ad.y)
            flick.contentX -= dd
        } else {
            flick.contentX -= wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x
            flick.contentY -= wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y
        }
        wheel.accepted = true
    }
    readonly property real paperOriginX: canvasPaper.x - flick.contentX + canvasPaper.bleedLeftMm * canvasPaper.pxPerMm * zoom
    readonly property real paperOriginY: canvasPaper.y - flick.contentY + canvasPaper.bleedTopMm * canvasPaper.pxPerMm * zoom
    readonly property bool hasHighlight: !!canvasPaper.selectedItem
    readonly property rect selectedItemMm: {
        var it = canvasPaper.selectedItem
        if (!it || !(it.width > 0) || !(it.height > 0))
            return Qt.rect(0, 0, 0, 0)
        var box = rotatedBox(it.x, it.y, it.width, it.height, it.rotation)
        var s = canvasPaper.pxPerMm
        return Qt.rect(box.x / s - canvasPaper.bleedLeftMm, box.y / s - canvasPaper.bleedTopMm, box.width / s, box.height / s)
    }
    readonly property bool editingText: !!canvasPaper.selectedItem && canvasPaper.selectedItem.isEditing

    // Rounds down to tenths (mm) or hundredths (in); the epsilon keeps a
    // whole size that division left a hair below it.
    function floorTo(value, factor) { return Math.floor(value * factor + 1e-6) / factor }
    function rotatedBox(x, y, w, h, r) {
        if (!r)
            return Qt.rect(x, y, w, h)
        var cx = x + w / 2, cy = y + h / 2, a = r * Math.PI / 180
        var c = Math.cos(a), s = Math.sin(a)
        var xs = [], ys = []
        var pts = [[-w / 2, -h / 2], [w / 2, -h / 2], [w / 2, h / 2], [-w / 2, h / 2]]
        for (var i = 0; i < 4; ++i) {
            xs.push(cx + pts[i][0] * c - pts[i][1] * s)
            ys.push(cy + pts[i][0] * s + pts[i][1] * c)
        }
        var x0 = Math.min.apply(null, xs), y0 = Math.min.apply(null, ys)
        return Qt.rect(x0, y0, Math.max.apply(null, xs) - x0, Math.max.apply(null, ys) - y0)
    }
    // Zooms to a percentage about the viewport's centre and ends auto-fit.
    function zoomPercentAtViewportCenter(target) {
        var t = Math.max(minZoomPercent, Math.min(maxZoomPercent, target))
        if (t === zoomPercent)
            return
        canvasPaper.zoomToAt(t / 100.0, flick.contentX + flick.width / 2, flick.contentY + flick.height / 2)
    }
    function applyAutoFit() {
        if (!canvasPaper.autoFit || fitting || flick.width <= 0 || flick.height <= 0 || canvasPaper.width <= 0 || canvasPaper.height <= 0)
            return
        var targetH = flick.height * 0.9
        var aspect = canvasPaper.width / canvasPaper.height
        var targetW = targetH * aspect
        if (targetW > flick.width) {
            targetW = flick.width
            targetH = targetW / aspect
        }
        var z = Math.max(minZoomPercent / 100, Math.min(maxZoomPercent / 100,
                         Math.min(targetH / canvasPaper.height, targetW / canvasPaper.width)))
        fitting = true
        canvasPaper.zoom = z
        fitting = false
        flick.contentX = canvasPaper.x - (flick.width - canvasPaper.width * z) / 2
        flick.contentY = canvasPaper.y - (flick.height - canvasPaper.height * z) / 2
    }

    Rectangle {
        x: 0; y: 0; z: 3
        width: view.rulerSize; height: view.rulerSize
        color: "white"
        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: "#ECEEF1" }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#ECEEF1" }
    }
    CanvasRuler {
        objectName: "topRuler"
        x: view.rulerSize; y: 0; z: 2
        width: view.width - view.rulerSize; height: view.rulerSize
        clip: true
        orientation: Qt.Horizontal
        pxPerMm: canvasPaper.pxPerMm * view.zoom
        unitMode: canvasPaper.unitMode
        offset: view.paperOriginX
        fixedRangeMin: 0
        fixedRangeMax: canvasPaper.safeWmm
        fixedRangeColor: "#1F30CCD8"
        highlightPos: view.selectedItemMm.x
        highlightSize: view.selectedItemMm.width
        highlightVisible: view.hasHighlight
    }
    CanvasRuler {
        objectName: "leftRuler"
        x: 0; y: view.rulerSize; z: 2
        width: view.rulerSize; height: view.height - view.rulerSize
        clip: true
        orientation: Qt.Vertical
        pxPerMm: canvasPaper.pxPerMm * view.zoom
        unitMode: canvasPaper.unitMode
        offset: view.paperOriginY
        fixedRangeMin: 0
        fixedRangeMax: canvasPaper.safeHmm
        fixedRangeColor: "#1F30CCD8"
        highlightPos: view.selectedItemMm.y
        highlightSize: view.selectedItemMm.height
        highlightVisible: view.hasHighlight
    }
    Flickable {
        id: flick
        objectName: "canvasFlickable"
        x: view.rulerSize; y: view.rulerSize
        width: view.width - view.rulerSize; height: view.height - view.rulerSize
        clip: true
        interactive: false
        contentWidth: 10000 + canvasPaper.width * view.zoom
        contentHeight: 10000 + canvasPaper.height * view.zoom
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
        onWidthChanged: view.applyAutoFit()
        onHeightChanged: view.applyAutoFit()
        // Presses outside the paper: rubber band and group gestures.
        MouseArea {
            id: background
            objectName: "canvasBackground"
            z: -2
            width: flick.contentWidth; height: flick.contentHeight
            hoverEnabled: true
            cursorShape: {
                if (canvasPaper.selectedItems.length > 1) {
                    var h = canvasPaper.hitTestOuterHandleAt(mouseX, mouseY)
                    if (h > 0)
                        return canvasPaper.outerHandleCursorShape(h)
                }
                return Qt.ArrowCursor
            }
            onPressed: canvasPaper.handlePressAt(mouse.x, mouse.y)
            onPositionChanged: if (pressed) canvasPaper.handleMoveAt(mouse.x, mouse.y)
            onReleased: canvasPaper.handleReleaseAt(mouse.x, mouse.y)
            onWheel: view.handleViewportWheel(wheel, true)
        }
        CanvasPaper {
            id: canvasPaper
            objectName: "canvasPaper"
            x: 5000; y: 5000
            paperWmm: 100; paperHmm: 200
            safeWmm: 92; safeHmm: 195
            bleedTopMm: 2.5; bleedBottomMm: 2.5; bleedLeftMm: 4; bleedRightMm: 4
            backgroundColor: "white"
            selectionColor: "#30CCD8"
            transformOrigin: Item.TopLeft
            scale: zoom
            onWidthChanged: view.applyAutoFit()
            onHeightChanged: view.applyAutoFit()
            onTextEditRequested: if (item) item.beginTextEdit()
            Component.onCompleted: { applyCachedSettings(); autoFit = true; view.applyAutoFit() }
        }
    }

    // Pan, wheel and hover over the viewport.
    MouseArea {
        id: panOverlay
        objectName: "panOverlay"
        x: flick.x; y: flick.y; width: flick.width; height: flick.height
        z: 100
        hoverEnabled: true
        acceptedButtons: canvasPaper.spacePanning ? (Qt.LeftButton | Qt.MiddleButton) : Qt.MiddleButton
        property point last
        property bool panned: false
        property int selectionRevision: canvasPaper.selectedItems.length
        cursorShape: pressed ? Qt.ClosedHandCursor
                   : (canvasPaper.spacePanning ? Qt.OpenHandCursor
                   : (selectionRevision >= 0 ? canvasPaper.cursorShapeAtView(flick.contentX + mouseX, flick.contentY + mouseY)
                                             : Qt.ArrowCursor))
        onPressed: { last = Qt.point(mouse.x, mouse.y); panned = false }
        onPositionChanged: {
            if (!pressed)
                return
            var dx = mouse.x - last.x, dy = mouse.y - last.y
            last = Qt.point(mouse.x, mouse.y)
            if (dx !== 0 || dy !== 0) {
                flick.contentX -= dx
                flick.contentY -= dy
                panned = true
            }
        }
        onReleased: if (panned && view.can(CanvasActionController.ClearSelection)) view.run(CanvasActionController.ClearSelection)
        onWheel: view.handleViewportWheel(wheel, false)
    }

    // The selected item's size above its box.
    Rectangle {
        id: sizeBubble
        objectName: "sizeBubble"
        readonly property var it: canvasPaper.selectedItem
        visible: view.singleSelection && it !== null && !it.rotating && (!it.dragging || it.resizing)
        parent: flick.contentItem
        z: 50
        height: 22
        width: sizeText.implicitWidth + 12
        radius: 4
        color: "#CC1F2329"
        readonly property rect box: it ? view.rotatedBox(it.x, it.y, it.width, it.height, it.rotation) : Qt.rect(0, 0, 0, 0)
        x: canvasPaper.x + (box.x + box.width / 2) * view.zoom - width / 2
        y: canvasPaper.y + box.y * view.zoom - height - 9
        Text {
            id: sizeText
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 12
            text: {
                var it = sizeBubble.it
                if (!it)
                    return ""
                var w = it.width / canvasPaper.pxPerMm, h = it.height / canvasPaper.pxPerMm
                if (canvasPaper.unitMode === 1)
                    return view.floorTo(w / 25.4, 100).toFixed(2) + "*" + view.floorTo(h / 25.4, 100).toFixed(2) + " in"
                return view.floorTo(w, 10).toFixed(1) + "*" + view.floorTo(h, 10).toFixed(1) + " mm"
            }
        }
    }

    // The group's size above a multi-selection.
    Rectangle {
        id: groupLabel
        objectName: "groupSizeLabel"
        readonly property var items: canvasPaper.selectedItems
        visible: items.length > 1 && (!canvasPaper.dragging || canvasPaper.outerResizing)
        parent: flick.contentItem
        z: 50
        height: 22
        width: groupText.implicitWidth + 12
        radius: 4
        color: "#CC1F2329"
        readonly property rect bounds: {
            if (items.length < 2)
                return Qt.rect(0, 0, 0, 0)
            var x0 = 1e12, y0 = 1e12, x1 = -1e12, y1 = -1e12
            for (var i = 0; i < items.length; ++i) {
                var it = items[i]
                x0 = Math.min(x0, it.x); y0 = Math.min(y0, it.y)
                x1 = Math.max(x1, it.x + it.width); y1 = Math.max(y1, it.y + it.height)
            }
            return Qt.rect(x0, y0, x1 - x0, y1 - y0)
        }
        x: canvasPaper.x + (bounds.x + bounds.width / 2) * view.zoom - width / 2
        y: canvasPaper.y + bounds.y * view.zoom - height - 9
        Text {
            id: groupText
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 12
            text: {
                var w = groupLabel.bounds.width / canvasPaper.pxPerMm, h = groupLabel.bounds.height / canvasPaper.pxPerMm
                if (canvasPaper.unitMode === 1)
                    return view.floorTo(w / 25.4, 100).toFixed(2) + " \u00d7 " + view.floorTo(h / 25.4, 100).toFixed(2) + " in"
                return view.floorTo(w, 10).toFixed(1) + " \u00d7 " + view.floorTo(h, 10).toFixed(1) + " mm"
            }
        }
    }

    // The angle while the selected item rotates, above its rotated top edge.
    Rectangle {
        id: angleBubble
        objectName: "angleBubble"
        readonly property var it: canvasPaper.selectedItem
        visible: !!it && it.rotating
        parent: flick.contentItem
        z: 50
        height: 22
        width: angleText.implicitWidth + 12
        radius: 4
        color: "#CC1F2329"
        readonly property real cx: it ? canvasPaper.x + (it.x + it.width / 2) * view.zoom : 0
        readonly property real cy: it ? canvasPaper.y + (it.y + it.height / 2) * view.zoom : 0
        readonly property real ly: it ? -(it.height / 2) * view.zoom - height / 2 - 10 : 0
        readonly property real a: it ? it.rotation * Math.PI / 180 : 0
        x: cx - ly * Math.sin(a) - width / 2
        y: cy + ly * Math.cos(a) - height / 2
        Text { id: angleText; anchors.centerIn: parent; color: "white"; font.pixelSize: 12
               text: angleBubble.it ? Math.round(angleBubble.it.rotation) + "\u00b0" : "" }
    }

    // Copy and delete above the selection.
    Item {
        x: flick.x; y: flick.y; width: flick.width; height: flick.height
        clip: true
        z: 120
        Row {
            id: actionBubble
            objectName: "actionBubble"
            readonly property var it: canvasPaper.selectedItem
            readonly property bool multi: canvasPaper.selectedItems.length > 1
            visible: !!it && (multi ? !canvasPaper.dragging : (!it.rotating && !it.dragging && !it.isEditing))
            onVisibleChanged: if (!visible) canvasPaper.clearAppCursor()
            readonly property rect box: !it ? Qt.rect(0, 0, 0, 0)
                : (multi ? canvasPaper.outerSelectionRect() : view.rotatedBox(it.x, it.y, it.width, it.height, it.rotation))
            x: canvasPaper.x + (box.x + box.width / 2) * view.zoom - flick.contentX - width / 2
            y: canvasPaper.y + box.y * view.zoom - flick.contentY - height - 35
            spacing: 4
            Repeater {
                model: [{ a: CanvasActionController.Duplicate, t: qsTr("复制"), n: "bubbleDuplicate" },
                        { a: CanvasActionController.DeleteSelection, t: qsTr("删除"), n: "bubbleDelete" }]
                delegate: Button {
                    objectName: modelData.n
                    text: modelData.t
                    hoverEnabled: true
                    enabled: view.can(modelData.a)
                    onHoveredChanged: hovered ? canvasPaper.setAppCursor(Qt.PointingHandCursor) : canvasPaper.clearAppCursor()
                    onClicked: view.run(modelData.a)
                }
            }
        }
    }

    Menu {
        id: contextMenu
        objectName: "canvasContextMenu"
        MenuItem { text: qsTr("Cut"); enabled: view.can(CanvasActionController.Cut); onTriggered: view.run(CanvasActionController.Cut) }
        MenuItem { text: qsTr("Copy"); enabled: view.can(CanvasActionController.Copy); onTriggered: view.run(CanvasActionController.Copy) }
        MenuItem { text: qsTr("Paste"); enabled: view.can(CanvasActionController.Paste); onTriggered: view.run(CanvasActionController.Paste) }
        MenuSeparator {}
        MenuItem { text: qsTr("Bring to Front"); enabled: view.can(CanvasActionController.BringToFront); onTriggered: view.run(CanvasActionController.BringToFront) }
        MenuItem { text: qsTr("Send to Back"); enabled: view.can(CanvasActionController.SendToBack); onTriggered: view.run(CanvasActionController.SendToBack) }
        MenuItem { text: qsTr("Bring Forward"); enabled: view.can(CanvasActionController.BringForward); onTriggered: view.run(CanvasActionController.BringForward) }
        MenuItem { text: qsTr("Send Backward"); enabled: view.can(CanvasActionController.SendBackward); onTriggered: view.run(CanvasActionController.SendBackward) }
        MenuSeparator {}
        MenuItem { text: qsTr("Delete"); enabled: view.can(CanvasActionController.DeleteSelection); onTriggered: view.run(CanvasActionController.DeleteSelection) }
    }

    Rectangle {
        id: zoomControl
        objectName: "zoomControl"
        visible: view.showBuiltInZoomControls
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        z: 150
        height: 44
        width: zoomRow.width + 16
        radius: 8
        color: "white"
        border.width: 1
        border.color: "#E0E2E7"
        readonly property string modifier: Qt.platform.os === "osx" ? "\u2318" : "Ctrl"
        Row {
            id: zoomRow
            anchors.centerIn: parent
            spacing: 4
            AbstractButton {
                id: zoomOut
                objectName: "zoomOut"
                width: 32; height: 32
                hoverEnabled: true
                readonly property bool possible: view.zoomPercent > view.minZoomPercent
                contentItem: Text { text: "\u2212"; font.pixelSize: 18; horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter; color: zoomOut.possible ? "#1F2329" : "#C9CDD4" }
                onClicked: if (possible) view.zoomPercentAtViewportCenter(view.zoomPercent - 10)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("缩小画板（%1 滚轮）").arg(zoomControl.modifier)
                MouseArea { objectName: "zoomOutCursor"; anchors.fill: parent; acceptedButtons: Qt.NoButton
                            cursorShape: zoomOut.possible ? Qt.PointingHandCursor : Qt.ForbiddenCursor }
            }
            AbstractButton {
                objectName: "zoomPercent"
                width: 56; height: 32
                contentItem: Text { text: view.zoomPercent + "%"; horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter; color: "#1F2329" }
                onClicked: zoomList.open()
            }
            AbstractButton {
                id: zoomIn
                objectName: "zoomIn"
                width: 32; height: 32
                hoverEnabled: true
                readonly property bool possible: view.zoomPercent < view.maxZoomPercent
                contentItem: Text { text: "+"; font.pixelSize: 18; horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter; color: zoomIn.possible ? "#1F2329" : "#C9CDD4" }
                onClicked: if (possible) view.zoomPercentAtViewportCenter(view.zoomPercent + 10)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("放大画板（%1 滚轮）").arg(zoomControl.modifier)
                MouseArea { objectName: "zoomInCursor"; anchors.fill: parent; acceptedButtons: Qt.NoButton
                            cursorShape: zoomIn.possible ? Qt.PointingHandCursor : Qt.ForbiddenCursor }
            }
        }
        Popup {
            id: zoomList
            objectName: "zoomList"
            width: 200
            x: parent.width - width
            y: -height - 8
            modal: false
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            contentItem: Column {
                Repeater {
                    model: [400, 300, 200, 100, 50]
                    delegate: ItemDelegate {
                        objectName: "zoomPreset_" + modelData
                        width: 184
                        text: modelData + "%" + (view.zoomPercent === modelData && !view.autoFit ? "  \u2713" : "")
                        onClicked: { view.zoomPercentAtViewportCenter(modelData); zoomList.close() }
                    }
                }
                ItemDelegate {
                    objectName: "zoomFit"
                    width: 184
                    text: qsTr("适应屏幕") + (view.autoFit ? "  \u2713" : "")
                    onClicked: { view.autoFit = true; view.applyAutoFit(); zoomList.close() }
                }
            }
        }
    }
}
