import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// One paper between two rulers in a scrolling area, fitted to the view.
Item {
    id: view
    objectName: "canvasView"
    readonly property alias paper: canvasPaper
    readonly property real rulerSize: 24
    property bool autoFit: true
    property real zoom: 1
    property bool showBuiltInZoomControls: true
    readonly property int minZoomPercent: 16
    readonly property int maxZoomPercent: 400
    readonly property int zoomPercent: Math.round(zoom * 100)
    onAutoFitChanged: if (autoFit) applyAutoFit()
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
        var cx = flick.contentX + flick.width / 2, cy = flick.contentY + flick.height / 2
        var px = (cx - canvasPaper.x) / zoom, py = (cy - canvasPaper.y) / zoom
        autoFit = false
        zoom = t / 100
        flick.contentX = canvasPaper.x + px * zoom - flick.width / 2
        flick.contentY = canvasPaper.y + py * zoom - flick.height / 2
    }
    function applyAutoFit() {
        if (!autoFit || flick.width <= 0 || flick.height <= 0 || canvasPaper.width <= 0 || canvasPaper.height <= 0)
            return
        var targetH = flick.height * 0.9
        var aspect = canvasPaper.width / canvasPaper.height
        var targetW = targetH * aspect
        if (targetW > flick.width) {
            targetW = flick.width
            targetH = targetW / aspect
        }
        zoom = Math.max(0.16, Math.min(4, Math.min(targetH / canvasPaper.height, targetW / canvasPaper.width)))
        flick.contentX = canvasPaper.x - (flick.width - canvasPaper.width * zoom) / 2
        flick.contentY = canvasPaper.y - (flick.height - canvasPaper.height * zoom) / 2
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
        MouseArea {
            z: -2
            width: flick.contentWidth; height: flick.contentHeight
            onPressed: canvasPaper.clearSelection()
            onWheel: {
                if (wheel.modifiers & Qt.ControlModifier) {
                    var d = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
                    view.zoomPercentAtViewportCenter(view.zoomPercent + Math.round(d / 120 * 10))
                } else {
                    flick.contentX -= wheel.angleDelta.x
                    flick.contentY -= wheel.angleDelta.y
                }
            }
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
            scale: view.zoom
            onWidthChanged: view.applyAutoFit()
            onHeightChanged: view.applyAutoFit()
            onTextEditRequested: if (item) item.beginTextEdit()
            Component.onCompleted: { applyCachedSettings(); view.autoFit = true; view.applyAutoFit() }
        }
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
