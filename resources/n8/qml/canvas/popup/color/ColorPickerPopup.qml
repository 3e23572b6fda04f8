import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0
import "../../panellogic.js" as Logic

// The colour picker: hue, saturation and value, alpha, hex and alpha
// fields, recent and recommended swatches. Every change applies at once;
// the final colour enters the shared history once, when it closes.
Popup {
    id: picker
    objectName: "colorPickerPopup"
    property var history: null
    property string title: ""
    property color color: "black"
    property bool picked: false
    property real hue: 0
    property real saturation: 0
    property real value: 0
    property real alpha: 1
    readonly property var recommended: ["#FFFFFF", "#000000", "#FF5C5D", "#FF7E3D", "#FFCE48", "#62E87B", "#30DDE0",
        "#325BFF", "#B41FFF", "#FFA4A5", "#FFBD9A", "#FFE29C", "#A8ECB5", "#8BE0E2", "#8FA4EE", "#CD86EA"]
    signal colorPicked(color color)
    width: 260
    padding: 12

    function start(initial) {
        picked = false
        if (history)
            history.reload()
        setFrom(initial)
        hexField.text = Logic.rgbText(initial)
        alphaField.text = String(Math.round(initial.a * 100))
    }
    function setFrom(c) {
        hue = Math.max(0, c.hsvHue)
        saturation = c.hsvSaturation
        value = c.hsvValue
        alpha = c.a
        color = c
    }
    function apply(c) {
        picked = true
        setFrom(c)
        colorPicked(c)
    }
    function applyHsv() { apply(Qt.hsva(hue, saturation, value, alpha)) }
    function hexTyped(text) {
        var r = Logic.hexEdit(text)
        if (r.text !== hexField.text)
            hexField.text = r.text
        if (r.color.length) {
            var c = Logic.rgbOf(r.color)
            apply(Qt.rgba(c.r, c.g, c.b, alpha))
        }
    }
    function hexCommitted() {
        var r = Logic.hexEdit(hexField.text)
        hexField.text = Logic.rgbText(r.color.length ? Logic.rgbOf(r.color) : color)
    }
    function alphaTyped(text) {
        var r = Logic.alphaEdit(text)
        if (r.text !== alphaField.text)
            alphaField.text = r.text
        if (r.alpha >= 0)
            apply(Qt.rgba(color.r, color.g, color.b, r.alpha))
    }
    function alphaCommitted() {
        var r = Logic.alphaEdit(alphaField.text)
        if (r.alpha < 0)
            alphaField.text = String(Math.round(alpha * 100))
    }
    onClosed: if (picked && history) history.addColor(color)

    contentItem: Column {
        spacing: 8
        Text { visible: picker.title.length > 0; text: picker.title; font.bold: true }
        Rectangle {
            objectName: "svField"
            width: parent.width; height: 120
            color: Qt.hsva(picker.hue, 1, 1, 1)
            Rectangle { anchors.fill: parent; gradient: Gradient { orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "white" } GradientStop { position: 1; color: "transparent" } } }
            Rectangle { anchors.fill: parent; gradient: Gradient {
                GradientStop { position: 0; color: "transparent" } GradientStop { position: 1; color: "black" } } }
            MouseArea {
                anchors.fill: parent
                function pick(mouse) {
                    picker.saturation = Math.max(0, Math.min(1, mouse.x / width))
                    picker.value = 1 - Math.max(0, Math.min(1, mouse.y / height))
                    picker.applyHsv()
                }
                onPressed: pick(mouse)
                onPositionChanged: pick(mouse)
            }
        }
        Slider { objectName: "hueSlider"; width: parent.width; from: 0; to: 1; value: picker.hue
                 onMoved: { picker.hue = value; picker.applyHsv() } }
        Slider { objectName: "alphaSlider"; width: parent.width; from: 0; to: 1; value: picker.alpha
                 onMoved: { picker.alpha = value; picker.applyHsv() } }
        Row {
            spacing: 8
            TextField { id: hexField; objectName: "hexField"; width: 110
                        onTextEdited: picker.hexTyped(text); onEditingFinished: picker.hexCommitted() }
            TextField { id: alphaField; objectName: "alphaField"; width: 60
                        onTextEdited: picker.alphaTyped(text); onEditingFinished: picker.alphaCommitted() }
            Text { text: "%"; anchors.verticalCenter: parent.verticalCenter }
        }
        Text { visible: recentRow.count > 0; text: qsTr("最近使用"); font.pixelSize: 12; color: "#646A73" }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                id: recentRow
                model: picker.history ? picker.history.colors.slice(0, 9) : []
                delegate: Rectangle { objectName: "recentSwatch"; width: 20; height: 20; radius: 4; color: modelData
                    border.width: 1; border.color: "#E0E2E7"
                    MouseArea { anchors.fill: parent; onClicked: picker.apply(modelData) } }
            }
        }
        Text { text: qsTr("推荐色"); font.pixelSize: 12; color: "#646A73" }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: picker.recommended
                delegate: Rectangle { width: 20; height: 20; radius: 4; color: modelData
                    border.width: 1; border.color: "#E0E2E7"
                    MouseArea { anchors.fill: parent; onClicked: picker.apply(modelData) } }
            }
        }
    }
}
