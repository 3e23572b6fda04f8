import QtQuick 2.15

// The time line between two messages.
Item {
    property var timestamp
    height: visible ? label.implicitHeight + 16 : 0
    Text {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 11
        color: "#878D99"
        text: timestamp ? Qt.formatDateTime(new Date(timestamp), "yyyy-MM-dd, HH:mm:ss") : ""
    }
}
