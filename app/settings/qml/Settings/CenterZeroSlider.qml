import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider drawn from its zero mark; a user move reports valueChangedByUser.
Slider {
    id: control

    signal valueChangedByUser(int value)

    implicitWidth: 220
    implicitHeight: 24
    stepSize: 1
    snapMode: Slider.SnapAlways

    onMoved: valueChangedByUser(Math.round(value))

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - 1
        width: control.availableWidth
        height: 2
        readonly property real zeroX: width * (0 - control.from) / (control.to - control.from)
        Rectangle { anchors.fill: parent; color: "#B4B8C4"; radius: 1 }
        Rectangle {
            x: Math.min(parent.zeroX, control.visualPosition * parent.width)
            width: Math.abs(control.visualPosition * parent.width - parent.zeroX)
            height: parent.height
            color: "#30CCD8"
        }
        Rectangle { x: parent.zeroX - 1; y: -3; width: 2; height: 8; color: "#B4B8C4" }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 16
        height: 16
        radius: 8
        color: "white"
        border.color: "#30CCD8"
        border.width: 2
    }
}
