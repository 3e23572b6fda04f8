import QtQuick 2.15

// A retry strip under a failed prompt; the bubble keeps it hidden.
Row {
    visible: false
    spacing: 6
    signal retry()
    Text { text: qsTr("Send failed"); color: "#FF4737"; font.pixelSize: 12 }
    Text {
        text: qsTr("Retry")
        color: "#2CD2DB"
        font.pixelSize: 12
        MouseArea { anchors.fill: parent; onClicked: parent.parent.retry() }
    }
}
