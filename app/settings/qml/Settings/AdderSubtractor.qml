import QtQuick 2.15

// A stepper of a tool value: the default and the user's signed offset.
Row {
    id: stepper
    spacing: 8

    property int minValue: 0
    property int maxValue: 9999
    property int stepCount: 5
    property int curOffset: 0
    property int defaultValue: 1000
    property string title: "Default"

    readonly property bool minusEnabled: defaultValue + curOffset > minValue
    readonly property bool plusEnabled: defaultValue + curOffset < maxValue
    readonly property string labelText: title + "(" + defaultValue + ")"
                                        + (curOffset > 0 ? "+" + curOffset : (curOffset < 0 ? String(curOffset) : ""))
    readonly property color labelColor: curOffset === 0 ? "#191A1A" : "#30CCD8"

    function minus() {
        if (minusEnabled)
            curOffset -= stepCount
    }
    function plus() {
        if (plusEnabled)
            curOffset += stepCount
    }
    function restore() {
        curOffset = 0
    }

    Rectangle {
        objectName: "minusButton"
        width: 24; height: 24; radius: 4
        color: stepper.minusEnabled ? "#E8F9FA" : "#F2F2F2"
        Text { anchors.centerIn: parent; text: "-" }
        MouseArea { anchors.fill: parent; enabled: stepper.minusEnabled; onClicked: stepper.minus() }
    }
    // The widest text the label can hold, so the buttons after it stay put.
    TextMetrics {
        id: widest
        font: valueLabel.font
        text: stepper.title + "(" + stepper.defaultValue + ")-"
              + Math.max(Math.abs(stepper.maxValue - stepper.defaultValue),
                         Math.abs(stepper.defaultValue - stepper.minValue))
    }
    Text {
        id: valueLabel
        objectName: "valueLabel"
        width: Math.max(implicitWidth, Math.ceil(widest.advanceWidth) + 2)
        horizontalAlignment: Text.AlignHCenter
        text: stepper.labelText
        color: stepper.labelColor
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        objectName: "plusButton"
        width: 24; height: 24; radius: 4
        color: stepper.plusEnabled ? "#E8F9FA" : "#F2F2F2"
        Text { anchors.centerIn: parent; text: "+" }
        MouseArea { anchors.fill: parent; enabled: stepper.plusEnabled; onClicked: stepper.plus() }
    }
    Rectangle {
        objectName: "restoreButton"
        width: 24; height: 24; radius: 4
        color: "#E8F9FA"
        Text { anchors.centerIn: parent; text: "\u21BA" }
        MouseArea { anchors.fill: parent; onClicked: stepper.restore() }
    }
}
