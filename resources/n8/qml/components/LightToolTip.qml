import QtQuick 2.15
import QtQuick.Controls 2.15

// A light tooltip: opens 400 ms after hover, closes after 5 s.
ToolTip {
    id: tip
    delay: 400
    // A tooltip never takes Escape from the canvas's text editing.
    closePolicy: Popup.NoAutoClose
    timeout: 5000
    padding: 8
    height: 26
    contentItem: Text {
        text: tip.text
        font.pixelSize: 12
        color: "#1F2329"
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: "white"
        radius: 4
        border.width: 1
        border.color: "#E0E2E7"
    }
}
