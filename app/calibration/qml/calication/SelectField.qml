import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/ui/qml/Common"

// The square picker of the results step: a box whose list opens above it.
ComboBox {
    id: root
    property bool select: false
    readonly property alias popupVisible: listPopup.visible

    width: 614
    height: 36
    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
    currentIndex: -1
    displayText: currentIndex < 0 ? I18n.tr("cut_pressure_results2") : currentText
    onActivated: select = true

    function closePopup() { listPopup.close() }

    delegate: ItemDelegate {
        width: root.width
        height: 40
        text: modelData
        highlighted: root.highlightedIndex === index
    }
    background: Rectangle {
        radius: 4
        border.width: 1
        border.color: "#EAEAEA"
        color: "#FFFFFF"
    }
    popup: Popup {
        id: listPopup
        y: -height - 4
        width: root.width
        height: 274
        padding: 0
        contentItem: ListView {
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
        }
        background: Rectangle {
            radius: 4
            border.width: 1
            border.color: "#EAEAEA"
            color: "#FFFFFF"
        }
    }
}
