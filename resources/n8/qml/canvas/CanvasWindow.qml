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
    CanvasActionController { id: controller; objectName: "canvasActionController"; canvas: view.paper }
    function can(action) { return root.visible && controller.actionStateRevision >= 0 && controller.canExecute(action) }

    Row {
        anchors.fill: parent
        CanvasView {
            id: view
            actionController: controller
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

    Shortcut { sequences: ["Delete", "Backspace"]; enabled: root.can(CanvasActionController.DeleteSelection); onActivated: controller.execute(CanvasActionController.DeleteSelection) }
    Shortcut { sequence: "Escape"; enabled: root.can(CanvasActionController.Cancel); onActivated: controller.execute(CanvasActionController.Cancel) }
    Shortcut { sequence: "Ctrl+A"; enabled: root.can(CanvasActionController.SelectAll); onActivated: controller.execute(CanvasActionController.SelectAll) }
    Shortcut { sequence: "Ctrl+C"; enabled: root.can(CanvasActionController.Copy); onActivated: controller.execute(CanvasActionController.Copy) }
    Shortcut { sequence: "Ctrl+V"; enabled: root.can(CanvasActionController.Paste); onActivated: controller.execute(CanvasActionController.Paste) }
    Shortcut { sequence: "Ctrl+X"; enabled: root.can(CanvasActionController.Cut); onActivated: controller.execute(CanvasActionController.Cut) }
    Shortcut { sequence: "Ctrl+Shift+]"; enabled: root.can(CanvasActionController.BringToFront); onActivated: controller.execute(CanvasActionController.BringToFront) }
    Shortcut { sequence: "Ctrl+Shift+["; enabled: root.can(CanvasActionController.SendToBack); onActivated: controller.execute(CanvasActionController.SendToBack) }
    Shortcut { sequence: "Ctrl+]"; enabled: root.can(CanvasActionController.BringForward); onActivated: controller.execute(CanvasActionController.BringForward) }
    Shortcut { sequence: "Ctrl+["; enabled: root.can(CanvasActionController.SendBackward); onActivated: controller.execute(CanvasActionController.SendBackward) }
}
