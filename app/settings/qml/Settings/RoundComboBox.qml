import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"

// A rounded choice box whose entries are translation keys. A user choice
// is pending until the owner confirms it (confirmChoice) or rejects it
// (rejectChoice, which shows the previous entry again). It can show a
// loading state and an error state with a placeholder text. With no
// entries and an emptyText it shows that text and, when pressed, emits
// emptyPressed() instead of opening an empty list.
ComboBox {
    id: box

    property bool loading: false
    property bool errorState: false
    property string placeholderText: ""
    property int confirmedIndex: -1
    property bool choicePending: false
    property string emptyText: ""
    readonly property bool showsEmpty: count === 0 && emptyText !== "" && !loading
    signal chosen(int index)
    signal emptyPressed()

    onPressedChanged: {
        if (pressed && showsEmpty)
            emptyPressed()
    }
    Connections {
        target: box.popup
        function onOpened() {
            if (box.showsEmpty)
                box.popup.close()
        }
    }

    implicitHeight: 36
    implicitWidth: 260

    function select(index) {
        choicePending = false
        confirmedIndex = index
        currentIndex = index
    }
    function confirmChoice() {
        if (!choicePending)
            return
        choicePending = false
        confirmedIndex = currentIndex
    }
    function rejectChoice() {
        if (!choicePending)
            return
        choicePending = false
        currentIndex = confirmedIndex
    }

    onActivated: {
        if (index === confirmedIndex && !errorState)
            return
        choicePending = true
        chosen(index)
    }

    displayText: errorState && placeholderText !== "" ? I18n.tr(placeholderText)
                 : showsEmpty ? I18n.tr(emptyText)
                 : (loading ? I18n.tr("cut_Loading")
                            : (currentIndex >= 0 && currentIndex < count ? I18n.tr(textAt(currentIndex)) : ""))

    delegate: ItemDelegate {
        width: box.width
        height: 36
        highlighted: box.highlightedIndex === index
        contentItem: Text {
            text: I18n.tr(modelData)
            font.pixelSize: 14
            color: box.currentIndex === index ? "#30CCD8" : "#333333"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle { color: highlighted ? "#F3F3F3" : (box.currentIndex === index ? "#E9FBFB" : "white") }
    }
    contentItem: Text {
        leftPadding: 12
        rightPadding: 28
        text: box.displayText
        font.pixelSize: 14
        color: box.errorState ? "#FF4D4F" : (box.showsEmpty ? "#999999" : "#333333")
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Text {
        x: box.width - width - 12
        y: (box.height - height) / 2
        text: "\u25BE"
        color: "#999999"
        rotation: box.popup.visible ? 180 : 0
    }
    background: Rectangle {
        radius: 6
        border.width: 1
        border.color: box.errorState ? "#FF4D4F" : (box.popup.visible ? "#30CCD8" : "#DADADA")
        color: "white"
    }
}
