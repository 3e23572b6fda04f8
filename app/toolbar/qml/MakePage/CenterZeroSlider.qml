import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider from -100 to 100 drawn from its zero mark. The page binds
// intValue; a user move reports valueChangedByUser and leaves intValue (and
// so the page's binding) alone.
Slider {
    id: control

    property int intValue: 0
    property bool syncing: false
    property int trackHeight: 2
    property int handleSize: 16
    property color trackColor: "#B4B8C4"
    property color activeColor: "#30CCD8"
    property color zeroTickColor: "#B4B8C4"
    property color handleColor: "#FFFFFF"
    property color handleBorderColor: "#30CCD8"

    signal valueChangedByUser(int value)

    implicitWidth: 220
    implicitHeight: 24
    from: -100
    to: 100
    stepSize: 1
    snapMode: Slider.SnapAlways

    function clamped(v) { return Math.max(from, Math.min(to, Math.round(v))) }

    Component.onCompleted: value = clamped(intValue)
    onIntValueChanged: {
        if (syncing)
            return
        var v = clamped(intValue)
        if (Math.round(value) !== v)
            value = v
    }
    onMoved: {
        var v = Math.round(value)
        if (v !== intValue) {
            syncing = true
            value = v
            syncing = false
            valueChangedByUser(v)
        }
    }

    readonly property real zeroX: leftPadding + handleSize / 2 + (-from / (to - from)) * (availableWidth - handleSize)
    readonly property real handleX: leftPadding + handleSize / 2 + visualPosition * (availableWidth - handleSize)

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 15
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: control.trackHeight
            radius: 1
            color: control.trackColor
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: Math.min(control.zeroX, control.handleX) - control.leftPadding
            width: Math.abs(control.handleX - control.zeroX)
            height: control.trackHeight
            color: control.activeColor
        }
        Rectangle {
            x: control.zeroX - control.leftPadding - width / 2
            width: 2
            height: 15
            radius: 1
            color: control.zeroTickColor
        }
    }

    handle: Rectangle {
        x: control.handleX - width / 2
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.handleSize
        height: control.handleSize
        radius: width / 2
        color: control.handleColor
        border.width: 4
        border.color: control.handleBorderColor
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
