import QtQuick 2.12
import QtQuick.Controls 2.12

// A black rounded tip with white text.
ToolTip {
    id: root
    padding: 8
    contentItem: Text {
        text: root.text
        color: "#FFFFFF"
        font.pixelSize: 12
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: "#000000"
        radius: 8
    }
}
