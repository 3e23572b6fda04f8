import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "qrc:/ui/qml/Common"

// The square picker of the results step: a box whose list opens above it,
// or below it where the window has no room above.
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
    readonly property int listHeight: 274

    // The list opens above the box where the window has room for it, else
    // below; it is never taller than the room on that side.
    function placeList() {
        var window = root.Window.window
        var wanted = Math.min(listHeight, count * 40)
        var above = window ? root.mapToItem(null, 0, 0).y - 12 : wanted
        var below = window ? window.height - root.mapToItem(null, 0, root.height).y - 12 : wanted
        var up = above >= wanted || above >= below
        listPopup.height = Math.max(40, Math.min(wanted, up ? above : below))
        listPopup.y = up ? -listPopup.height - 4 : root.height + 4
    }

    popup: Popup {
        id: listPopup
        width: root.width
        height: root.listHeight
        onAboutToShow: root.placeList()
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
