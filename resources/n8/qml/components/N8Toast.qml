import QtQuick 2.15
import QtQuick.Controls 2.15

// A toast over everything, centred on its anchor at a ratio of its height,
// out of the way of the buttons it must not cover (avoidItem).
Popup {
    id: toast
    property Item anchorItem: null
    property Item avoidItem: null
    property real verticalRatio: 0.08
    property int duration: 3000
    property string toastType: "error"
    property string text: ""
    parent: Overlay.overlay
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    z: 20000
    // A text longer than the overlay allows wraps: the box grows in height.
    height: Math.max(48, row.implicitHeight + 16)
    width: row.implicitWidth + 32
    padding: 0

    function reposition() {
        var overlay = parent
        if (!overlay)
            return
        var cx, top
        if (anchorItem && anchorItem.width > 0) {
            var p = anchorItem.mapToItem(overlay, 0, 0)
            cx = p.x + anchorItem.width / 2
            top = p.y + anchorItem.height * verticalRatio
        } else {
            cx = overlay.width / 2
            top = overlay.height * verticalRatio
        }
        var nx = Math.max(8, Math.min(Math.round(cx - width / 2), overlay.width - width - 8))
        var ny = Math.max(8, Math.min(Math.round(top), overlay.height - height - 8))
        var a = avoidItem
        if (a && a.visible && a.width > 0 && a.height > 0) {
            // Beside the buttons at the same height, else below or above them.
            var r = a.mapToItem(overlay, 0, 0)
            var gap = 16
            var clear = function(px, py) {
                return px >= 8 && py >= 8 && px + width <= overlay.width - 8 && py + height <= overlay.height - 8
                       && (px >= r.x + a.width + 4 || px + width <= r.x - 4
                           || py >= r.y + a.height + 4 || py + height <= r.y - 4)
            }
            var places = [[nx, ny], [Math.round(r.x + a.width + gap), ny], [Math.round(r.x - gap - width), ny],
                          [nx, Math.round(r.y + a.height + 8)], [nx, Math.round(r.y - height - 8)]]
            for (var i = 0; i < places.length; ++i) {
                if (clear(places[i][0], places[i][1])) {
                    nx = places[i][0]
                    ny = places[i][1]
                    break
                }
            }
        }
        x = nx
        y = ny
    }
    function show(message, type) {
        if (type !== undefined && type !== null && type !== "")
            toastType = type
        text = message ? message : ""
        reposition()
        open()
        timer.restart()
    }
    onWidthChanged: if (visible) reposition()
    Connections {
        target: toast.parent
        function onWidthChanged() { if (toast.visible) toast.reposition() }
        function onHeightChanged() { if (toast.visible) toast.reposition() }
    }
    Connections {
        target: toast.avoidItem
        ignoreUnknownSignals: true
        function onXChanged() { if (toast.visible) toast.reposition() }
        function onYChanged() { if (toast.visible) toast.reposition() }
        function onVisibleChanged() { if (toast.visible) toast.reposition() }
        function onWidthChanged() { if (toast.visible) toast.reposition() }
    }
    Timer { id: timer; interval: toast.duration; onTriggered: toast.close() }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }
    background: Rectangle { color: "white"; radius: 8; border.width: 1; border.color: "#E0E2E7" }
    contentItem: Row {
        id: row
        spacing: 8
        leftPadding: 16
        rightPadding: 16
        Rectangle { width: 20; height: 20; radius: 10; color: toast.toastType === "error" ? "#E85D5D" : "#30CCD8"
                    anchors.verticalCenter: parent.verticalCenter
                    Text { anchors.centerIn: parent; text: "!"; color: "white"; font.pixelSize: 13; font.bold: true } }
        Text {
            objectName: "toastText"
            anchors.verticalCenter: parent.verticalCenter
            // the overlay's width less the box's margins, padding, mark and spacing
            width: Math.min(implicitWidth, Math.max(120, (toast.parent ? toast.parent.width : 640) - 16 - 32 - 28))
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: toast.text
            font.pixelSize: 14
            color: "#1F2329"
        }
    }
}
