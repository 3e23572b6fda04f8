import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// The panel beside the canvas: the paper's settings with nothing selected,
// the text style for a text item, plain controls for the other kinds.
Rectangle {
    id: panel
    objectName: "propertyPanel"
    property var canvas: null
    property var canvasView: null
    property var item: null
    property string colorHistoryScopeId: "app"
    readonly property bool isTextItem: !!item && item.itemType === "CanvasText"
    readonly property bool isShapeItem: !!item && item.itemType === "CanvasShape"
    readonly property bool isImageItem: !!item && item.itemType === "CanvasImage"
    readonly property bool isSvgItem: !!item && item.itemType === "CanvasSvgShape"
    readonly property alias history: sharedHistory
    implicitWidth: 260
    color: "white"
    ColorHistoryManager { id: sharedHistory; scopeId: panel.colorHistoryScopeId }

    Connections {
        target: panel.canvas
        ignoreUnknownSignals: true
        function onItemAdded(added) {
            if (added && added.itemType === "CanvasText" && !sharedHistory.contains(added.color))
                sharedHistory.addColor(added.color)
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 12
            Text {
                objectName: "itemCaption"
                visible: !!panel.item
                text: panel.item ? qsTr("%1  (#%2)").arg(panel.item.itemType).arg(panel.item.itemId) : ""
                color: "#646A73"
            }
            SettingsCard { visible: !panel.item; width: parent.width; canvas: panel.canvas }
            TextStylePanel {
                visible: panel.isTextItem
                width: parent.width
                item: panel.isTextItem ? panel.item : null
                history: sharedHistory
            }
            Column {
                visible: panel.isImageItem
                spacing: 6
                Text { text: qsTr("Image"); font.bold: true }
                Text { text: panel.isImageItem && panel.item.loaded ? qsTr("Image loaded") : qsTr("No image loaded")
                       color: panel.isImageItem && panel.item.loaded ? "#27ae60" : "#e67e22" }
                TextField { readOnly: true; placeholderText: qsTr("Source"); text: panel.isImageItem ? String(panel.item.source) : "" }
                ComboBox {
                    model: [qsTr("Stretch"), qsTr("Contain"), qsTr("Cover")]
                    currentIndex: panel.isImageItem ? panel.item.fill : 0
                    onActivated: if (panel.isImageItem) panel.item.fill = index
                }
            }
            Column {
                visible: panel.isShapeItem || panel.isSvgItem
                spacing: 6
                Text { text: panel.isSvgItem ? qsTr("SVG Shape") : qsTr("Shape"); font.bold: true }
                Row {
                    spacing: 6
                    Text { text: qsTr("Border width"); anchors.verticalCenter: parent.verticalCenter }
                    SpinBox {
                        from: 0; to: 100
                        value: (panel.isShapeItem || panel.isSvgItem) ? Math.round(panel.item.borderWidth) : 0
                        onValueModified: if (panel.isShapeItem || panel.isSvgItem) panel.item.borderWidth = value
                    }
                }
            }
        }
    }
}
