import QtQuick 2.15
import "../../Common"

// The dialogs' notice: a white card with a success or failure mark and the
// translated text. show() puts it up at full opacity; after `duration` ms it
// fades out over 200 ms, hides and emits closed().
Rectangle {
    id: toast

    property string text: ""
    property bool success: true
    property int duration: 3000
    // Longer texts wrap at this width.
    property real maxTextWidth: 480
    signal closed()

    function show(msg, ok) {
        text = msg
        success = ok
        fade.stop()
        opacity = 1
        visible = true
        timer.restart()
    }

    visible: false
    width: row.implicitWidth + 40
    height: row.implicitHeight + 40
    radius: 10
    color: "white"
    border.width: 1
    border.color: success ? "#5AD8A6" : "#FF4D4F"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Image {
            objectName: "toastIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: toast.success ? "qrc:/images/upload_page/success.png" : "qrc:/images/upload_page/failed.png"
        }
        Text {
            id: label
            objectName: "toastText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(metrics.advanceWidth) + 1, toast.maxTextWidth)
            textFormat: Text.PlainText
            text: I18n.tr(toast.text)
            font.pixelSize: 14
            color: "#191A1A"
            wrapMode: Text.Wrap
        }
    }
    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }
    Timer {
        id: timer
        interval: toast.duration
        onTriggered: fade.start()
    }
    NumberAnimation {
        id: fade
        target: toast
        property: "opacity"
        to: 0
        duration: 200
        onFinished: {
            toast.visible = false
            toast.closed()
        }
    }
}
