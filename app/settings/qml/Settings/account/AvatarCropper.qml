import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Common"
import ".."

// The avatar cropper: the picture under a 200 x 200 round guide, dragged and
// zoomed; Save draws the square under the guide and uploads it.
DialogPopup {
    id: cropper

    property url source: ""
    property bool exporting: false
    property int retries: 0
    readonly property int viewport: 200
    readonly property real minScale: picture.status === Image.Ready
                                     ? Math.max(viewport / picture.sourceSize.width, viewport / picture.sourceSize.height) : 1
    readonly property real maxScale: Math.max(minScale * 3, minScale + 1)
    property real zoomScale: 1

    modal: true
    width: 360
    height: 364
    closePolicy: Popup.NoAutoClose
    background: Rectangle { radius: 16; color: "white" }

    function setScale(value) {
        var next = Math.max(minScale, Math.min(maxScale, value))
        // keep the point under the viewport's centre where it is
        var cx = (viewport / 2 - picture.x) / zoomScale
        var cy = (viewport / 2 - picture.y) / zoomScale
        zoomScale = next
        picture.x = viewport / 2 - cx * zoomScale
        picture.y = viewport / 2 - cy * zoomScale
        clampPosition()
    }
    function clampPosition() {
        picture.x = Math.min(0, Math.max(viewport - picture.width, picture.x))
        picture.y = Math.min(0, Math.max(viewport - picture.height, picture.y))
    }
    function startExport() {
        exporting = true
        retries = 0
        exportStep()
    }
    function exportStep() {
        if (!exporting)
            return
        var reason = ""
        if (picture.status !== Image.Ready)
            reason = "picture not ready"
        else if (!canvas.available)
            reason = "canvas not ready"
        if (reason === "") {
            canvas.requestPaint()
            return
        }
        retry(reason)
    }
    function retry(reason) {
        if (++retries > 20) {
            console.warn("crop failed after retry:", reason)
            exporting = false
            return
        }
        retryTimer.start()
    }

    onOpened: {
        zoomScale = minScale
        picture.x = (viewport - picture.width) / 2
        picture.y = (viewport - picture.height) / 2
    }
    onClosed: exporting = false

    Timer { id: retryTimer; interval: 30; onTriggered: cropper.exportStep() }

    Connections {
        target: SettingModel
        function onUpdateAvatarResult(success) { cropper.exporting = false }
    }

    contentItem: Column {
        spacing: 12
        Item {
            width: parent.width
            height: 24
            Text {
                objectName: "cropperClose"
                anchors.right: parent.right
                text: "\u2715"
                font.pixelSize: 16
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: cropper.close() }
            }
        }
        Item {
            id: view
            anchors.horizontalCenter: parent.horizontalCenter
            width: cropper.viewport
            height: cropper.viewport
            clip: true
            // the square under the viewport at 200 x 200, drawn for the
            // upload and never shown
            Canvas {
                id: canvas
                z: -1
                opacity: 0
                width: cropper.viewport
                height: cropper.viewport
                onPaint: {
                    if (!cropper.exporting)
                        return
                    var ctx = getContext("2d")
                    ctx.clearRect(0, 0, width, height)
                    ctx.drawImage(picture, picture.x, picture.y, picture.width, picture.height)
                    var url = toDataURL("image/png")
                    if (!url || url.length <= 32) {
                        cropper.retry("empty drawing")
                        return
                    }
                    SettingModel.uploadAvatar(url)
                }
            }
            Image {
                id: picture
                objectName: "cropPicture"
                source: cropper.source
                width: sourceSize.width * cropper.zoomScale
                height: sourceSize.height * cropper.zoomScale
                onStatusChanged: {
                    if (status === Image.Error)
                        cropper.exporting = false
                    if (status === Image.Ready) {
                        cropper.zoomScale = cropper.minScale
                        x = (cropper.viewport - width) / 2
                        y = (cropper.viewport - height) / 2
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    drag.target: picture
                    onPositionChanged: cropper.clampPosition()
                }
            }
            Canvas {
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = "rgba(0, 0, 0, 0.5)"
                    ctx.fillRect(0, 0, width, height)
                    // an opaque fill clears the circle entirely
                    ctx.globalCompositeOperation = "destination-out"
                    ctx.fillStyle = "black"
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2, 0, Math.PI * 2)
                    ctx.fill()
                    ctx.globalCompositeOperation = "source-over"
                    ctx.strokeStyle = "white"
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 1, 0, Math.PI * 2)
                    ctx.stroke()
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Button { objectName: "zoomOut"; text: "-"; width: 28; onClicked: cropper.setScale(cropper.zoomScale - 0.1) }
            Slider {
                id: zoom
                objectName: "zoomSlider"
                width: 180
                from: cropper.minScale
                to: cropper.maxScale
                stepSize: 0.1
                value: cropper.zoomScale
                onMoved: cropper.setScale(value)
                ToolTip.visible: pressed
                ToolTip.text: Math.round(cropper.zoomScale * 100) + " %"
            }
            Button { objectName: "zoomIn"; text: "+"; width: 28; onClicked: cropper.setScale(cropper.zoomScale + 0.1) }
        }
        Button {
            objectName: "cropSave"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !cropper.exporting
            text: cropper.exporting ? I18n.tr("cut_Save") + "..." : I18n.tr("cut_Save")
            onClicked: cropper.startExport()
        }
    }

}
