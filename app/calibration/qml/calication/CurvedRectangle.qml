import QtQuick 2.12

// A rectangle with its own radius at each corner, filled and outlined.
Canvas {
    id: root
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomRightRadius: 0
    property real bottomLeftRadius: 0
    property color fillColor: "#FFFFFF"
    property color borderColor: "transparent"
    property real borderWidth: 0

    onTopLeftRadiusChanged: requestPaint()
    onTopRightRadiusChanged: requestPaint()
    onBottomRightRadiusChanged: requestPaint()
    onBottomLeftRadiusChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onBorderColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        var b = borderWidth / 2
        var w = width - borderWidth, h = height - borderWidth
        ctx.reset()
        ctx.beginPath()
        ctx.moveTo(b + topLeftRadius, b)
        ctx.lineTo(b + w - topRightRadius, b)
        ctx.arcTo(b + w, b, b + w, b + topRightRadius, topRightRadius)
        ctx.lineTo(b + w, b + h - bottomRightRadius)
        ctx.arcTo(b + w, b + h, b + w - bottomRightRadius, b + h, bottomRightRadius)
        ctx.lineTo(b + bottomLeftRadius, b + h)
        ctx.arcTo(b, b + h, b, b + h - bottomLeftRadius, bottomLeftRadius)
        ctx.lineTo(b, b + topLeftRadius)
        ctx.arcTo(b, b, b + topLeftRadius, b, topLeftRadius)
        ctx.closePath()
        ctx.fillStyle = fillColor
        ctx.fill()
        if (borderWidth > 0) {
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = borderColor
            ctx.stroke()
        }
    }
}
