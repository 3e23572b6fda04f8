import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider from 0 to 100 drawn from its left end. A user move writes
// intValue and reports valueChangedByUser.
Slider {
    id: control

    property int intValue: 0
    property bool syncing: false
    property int trackHeight: 2
    property int handleSize: 16
    property int handleBorderWidth: 4
    property color trackColor: "#B4B8C4"
    property color activeColor: "#30CCD8"
    property color handleColor: "#FFFFFF"
    property color handleBorderColor: "#30CCD8"
    property color handleBorderInactiveColor: "#B4B8C4"

    signal valueChangedByUser(int value)

    implicitWidth: 220
    implicitHeight: 24
    from: 0
    to: 100
    stepSize: 1
    snapMode: Slider.SnapAlways

    function clamped(v) { return Math.max(from, Math.min(to, Math.round(v))) }

    Component.onCompleted: {
        var v = clamped(intValue)
        value = v
        intValue = v
    }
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
            intValue = v
            syncing = false
            valueChangedByUser(v)
        }
    }

    readonly property real handleX: leftPadding + handleSize / 2 + visualPosition * (availableWidth - handleSize)

    background: Item {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: control.trackHeight
        Rectangle {
            anchors.fill: parent
            radius: 1
            color: control.trackColor
        }
        Rectangle {
            height: parent.height
            width: control.handleX - control.leftPadding
            visible: width > 0
            color: control.activeColor
        }
    }

    handle: Rectangle {
        x: control.handleX - width / 2
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.handleSize
        height: control.handleSize
        radius: width / 2
        color: control.handleColor
        border.width: control.handleBorderWidth
        border.color: Math.round(control.value) <= control.from ? control.handleBorderInactiveColor
                                                                : control.handleBorderColor
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
