import QtQuick 2.15
import QtQuick.Controls 2.15

// A square button with a glyph and a tooltip.
AbstractButton {
    id: button
    property string glyph: ""
    property string tip: ""
    property bool selected: false
    property color hoverColor: "#F4F5F7"
    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    background: Rectangle {
        radius: 6
        color: button.selected ? "white" : (button.hovered || button.pressed ? button.hoverColor : "transparent")
    }
    contentItem: Text {
        text: button.glyph
        font.pixelSize: 16
        color: button.enabled ? "#1F2329" : "#C9CDD4"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    LightToolTip {
        visible: button.hovered && button.tip.length > 0
        text: button.tip
    }
}
