import QtQuick 2.15

// A short notice: a dark rounded label that fades out after `duration` ms
// and then destroys itself.
Rectangle {
    id: toast
    property string text: ""
    property int duration: 2000

    width: label.implicitWidth + 40
    height: 40
    radius: 20
    color: "#CC121319"
    opacity: 1

    Text {
        id: label
        anchors.centerIn: parent
        text: toast.text
        color: "white"
        font.pixelSize: 14
    }

    Timer {
        interval: toast.duration
        running: true
        onTriggered: fade.start()
    }
    NumberAnimation {
        id: fade
        target: toast
        property: "opacity"
        to: 0
        duration: 200
        onFinished: toast.destroy()
    }
}
