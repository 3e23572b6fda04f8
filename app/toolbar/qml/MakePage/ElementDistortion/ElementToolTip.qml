import QtQuick 2.15

// A dark bubble with a pointer that explains targetItem, placed on the side
// with room inside boundaryItem, shown after a delay while active.
Item {
    id: tip

    property bool active: false
    property string text: ""
    property Item targetItem: null
    property Item boundaryItem: parent
    property string preferredPlacement: "auto"
    property int delay: 300
    property real gap: 8
    property real boundaryMargin: 0
    property real minimumWidth: 0
    property real maximumWidth: 240
    property real horizontalPadding: 8
    property real verticalPadding: 8
    property real triangleWidth: 12
    property real triangleHeight: 6
    property color backgroundColor: "#111318"
    property bool wrapText: false

    property bool shown: false
    property string placement: "top"
    property real bubbleX: 0
    property real bubbleY: 0
    property real bubbleWidth: 0
    property real bubbleHeight: 0
    property real pointerCentre: 0

    anchors.fill: parent
    z: 1000
    visible: shown && text.length > 0 && targetItem !== null

    onActiveChanged: {
        if (active) {
            showTimer.restart()
        } else {
            showTimer.stop()
            shown = false
        }
    }
    onTextChanged: if (shown) place()
    onWidthChanged: if (shown) place()
    onHeightChanged: if (shown) place()

    Timer {
        id: showTimer
        interval: tip.delay
        onTriggered: {
            tip.place()
            tip.shown = tip.active
        }
    }

    TextMetrics {
        id: metrics
        font.pixelSize: 12
        text: tip.text
    }

    function place() {
        if (!targetItem)
            return
        var boundary = boundaryItem ? boundaryItem : parent
        var t = targetItem.mapToItem(tip, 0, 0, targetItem.width, targetItem.height)
        var b = boundary.mapToItem(tip, 0, 0, boundary.width, boundary.height)
        var left = b.x + boundaryMargin
        var top = b.y + boundaryMargin
        var right = b.x + b.width - boundaryMargin
        var bottom = b.y + b.height - boundaryMargin

        var w = Math.max(minimumWidth, Math.min(maximumWidth, metrics.advanceWidth + 2 * horizontalPadding))
        if (b.width - 2 * boundaryMargin > 0)
            w = Math.min(w, b.width - 2 * boundaryMargin)
        var lines = wrapText ? Math.max(1, Math.ceil((metrics.advanceWidth) / Math.max(1, w - 2 * horizontalPadding))) : 1
        var h = lines * 18 + 2 * verticalPadding

        var room = { "top": t.y - top, "bottom": bottom - (t.y + t.height),
                     "left": t.x - left, "right": right - (t.x + t.width) }
        var need = { "top": h + gap, "bottom": h + gap, "left": w + gap, "right": w + gap }
        var order = ["top", "bottom", "right", "left"]
        if (preferredPlacement !== "auto" && order.indexOf(preferredPlacement) >= 0) {
            order.splice(order.indexOf(preferredPlacement), 1)
            order.unshift(preferredPlacement)
        }
        var side = ""
        for (var i = 0; i < order.length; ++i) {
            if (room[order[i]] >= need[order[i]]) {
                side = order[i]
                break
            }
        }
        if (side === "") {
            side = order[0]
            for (var j = 1; j < order.length; ++j) {
                if (room[order[j]] > room[side])
                    side = order[j]
            }
        }

        var x, y
        if (side === "top" || side === "bottom") {
            x = t.x + t.width / 2 - w / 2
            y = side === "top" ? t.y - gap - h : t.y + t.height + gap
        } else {
            y = t.y + t.height / 2 - h / 2
            x = side === "left" ? t.x - gap - w : t.x + t.width + gap
        }
        x = Math.max(left, Math.min(x, right - w))
        y = Math.max(top, Math.min(y, bottom - h))

        placement = side
        bubbleX = x
        bubbleY = y
        bubbleWidth = w
        bubbleHeight = h
        pointerCentre = (side === "top" || side === "bottom") ? t.x + t.width / 2 : t.y + t.height / 2
    }

    Rectangle {
        id: bubble
        objectName: "tipBubble"
        x: tip.bubbleX
        y: tip.bubbleY
        width: tip.bubbleWidth
        height: tip.bubbleHeight
        radius: 8
        color: tip.backgroundColor
        Text {
            anchors.fill: parent
            anchors.leftMargin: tip.horizontalPadding
            anchors.rightMargin: tip.horizontalPadding
            anchors.topMargin: tip.verticalPadding
            anchors.bottomMargin: tip.verticalPadding
            text: tip.text
            color: "#FFFFFF"
            font.pixelSize: 12
            lineHeight: 18
            lineHeightMode: Text.FixedHeight
            horizontalAlignment: tip.wrapText ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: tip.wrapText ? Text.Wrap : Text.NoWrap
            elide: tip.wrapText ? Text.ElideNone : Text.ElideRight
        }
    }

    Canvas {
        id: pointer
        readonly property bool vertical: tip.placement === "top" || tip.placement === "bottom"
        width: vertical ? tip.triangleWidth : tip.triangleHeight
        height: vertical ? tip.triangleHeight : tip.triangleWidth
        x: vertical ? Math.max(tip.bubbleX + 8, Math.min(tip.pointerCentre - width / 2, tip.bubbleX + tip.bubbleWidth - 8 - width))
                    : (tip.placement === "left" ? tip.bubbleX + tip.bubbleWidth : tip.bubbleX - width)
        y: vertical ? (tip.placement === "top" ? tip.bubbleY + tip.bubbleHeight : tip.bubbleY - height)
                    : Math.max(tip.bubbleY + 8, Math.min(tip.pointerCentre - height / 2, tip.bubbleY + tip.bubbleHeight - 8 - height))
        onXChanged: requestPaint()
        onYChanged: requestPaint()
        onVerticalChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = tip.backgroundColor
            ctx.beginPath()
            if (tip.placement === "top") {
                ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width / 2, height)
            } else if (tip.placement === "bottom") {
                ctx.moveTo(0, height); ctx.lineTo(width, height); ctx.lineTo(width / 2, 0)
            } else if (tip.placement === "left") {
                ctx.moveTo(0, 0); ctx.lineTo(0, height); ctx.lineTo(width, height / 2)
            } else {
                ctx.moveTo(width, 0); ctx.lineTo(width, height); ctx.lineTo(0, height / 2)
            }
            ctx.closePath()
            ctx.fill()
        }
    }
}
