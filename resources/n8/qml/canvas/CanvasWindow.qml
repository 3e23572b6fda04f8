import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// The canvas of one editor tab: the view and its property panel, with the
// editing shortcuts.
Item {
    id: root
    objectName: "canvasWindow"
    implicitWidth: 900
    implicitHeight: 600
    readonly property var canvas: view.paper
    property string colorHistoryScopeId: "app"
    readonly property alias canvasView: view
    readonly property alias propertyPanel: panel

    Row {
        anchors.fill: parent
        CanvasView {
            id: view
            width: parent.width - panel.width
            height: parent.height
        }
        PropertyPanel {
            id: panel
            width: 260
            height: parent.height
            canvas: view.paper
            canvasView: view
            item: view.paper.selectedItem
            colorHistoryScopeId: root.colorHistoryScopeId
        }
    }

    readonly property bool textEditing: view.editingText
    Shortcut { sequences: ["Delete", "Backspace"]; enabled: root.visible && !root.textEditing; onActivated: view.paper.deleteSelectedItems() }
    Shortcut { sequence: "Ctrl+Z"; enabled: root.visible && view.paper.canUndo; onActivated: view.paper.undo() }
    Shortcut { sequences: ["Ctrl+Y", "Ctrl+Shift+Z"]; enabled: root.visible && view.paper.canRedo; onActivated: view.paper.redo() }
    Shortcut { sequence: "Ctrl+A"; enabled: root.visible && !root.textEditing; onActivated: view.paper.selectAll() }
}
