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

    // The kind of an item in the user's words.
    function kindName(type) {
        switch (type) {
        case "CanvasText": return qsTr("Text")
        case "CanvasShape": return qsTr("Shape")
        case "CanvasSvgShape": return qsTr("SVG shape")
        case "CanvasImage": return qsTr("Image")
        }
        return qsTr("Element")
    }
    // A toast of the main window.
    function notice(message) {
        var w = ApplicationWindow.window
        if (w && w.showToast)
            w.showToast(message, "error")
        else
            console.log("[N8] notice without a window")
    }

    Connections {
        target: panel.canvas
        ignoreUnknownSignals: true
        function onItemAdded(added) {
            if (added && added.itemType === "CanvasText" && !sharedHistory.contains(added.color))
                sharedHistory.addColor(added.color)
        }
    }

    Flickable {
        objectName: "panelFlick"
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
                text: panel.item ? qsTr("%1  (#%2)").arg(panel.kindName(panel.item.itemType)).arg(panel.item.itemId) : ""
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
                objectName: "imageGroup"
                visible: panel.isImageItem
                width: parent.width
                spacing: 6
                Text { text: qsTr("Image"); font.bold: true }
                Text { text: panel.isImageItem && panel.item.loaded ? qsTr("Image loaded") : qsTr("No image loaded")
                       color: panel.isImageItem && panel.item.loaded ? "#27ae60" : "#e67e22" }
                TextField { width: parent.width; readOnly: true; placeholderText: qsTr("Source")
                            text: panel.isImageItem ? String(panel.item.source) : "" }
                Button { objectName: "imageBrowseButton"; text: qsTr("Browse...")
                         onClicked: panel.notice(qsTr("Choosing a picture is not available in this version.")) }
                ComboBox {
                    width: parent.width
                    model: [qsTr("Stretch"), qsTr("Contain"), qsTr("Cover")]
                    currentIndex: panel.isImageItem ? panel.item.fill : 0
                    onActivated: if (panel.isImageItem) panel.item.fill = index
                }
            }
            Column {
                objectName: "shapeGroup"
                visible: panel.isShapeItem
                width: parent.width
                spacing: 6
                Text { text: qsTr("Shape"); font.bold: true }
                ColorFieldRow {
                    objectName: "shapeFillColor"
                    label: qsTr("Fill color")
                    pickerTitle: qsTr("Select fill color")
                    history: sharedHistory
                    value: panel.isShapeItem ? panel.item.fillColor : "transparent"
                    onEdited: if (panel.isShapeItem) panel.item.fillColor = value
                }
                ColorFieldRow {
                    objectName: "shapeBorderColor"
                    label: qsTr("Border color")
                    value: panel.isShapeItem ? panel.item.borderColor : "transparent"
                    onEdited: if (panel.isShapeItem) panel.item.borderColor = value
                }
                // Sliders with the value beside the label, as in the SVG group;
                // the width slider counts tenths.
                Text { text: qsTr("Border width") + "  " + (panel.isShapeItem ? panel.item.borderWidth : 0).toFixed(1)
                       font.pixelSize: 12; color: "#646A73" }
                Slider {
                    objectName: "shapeBorderWidth"
                    width: parent.width
                    from: 0; to: 100; stepSize: 5
                    value: panel.isShapeItem ? Math.round(panel.item.borderWidth * 10) : 0
                    onMoved: if (panel.isShapeItem) panel.item.borderWidth = Math.round(value / 5) * 5 / 10
                }
                Text { text: qsTr("Corner radius") + "  " + (panel.isShapeItem ? Math.round(panel.item.radius) : 0)
                       font.pixelSize: 12; color: "#646A73" }
                Slider {
                    objectName: "shapeCornerRadius"
                    width: parent.width
                    from: 0; to: 200; stepSize: 1
                    enabled: panel.isShapeItem && panel.item.shapeType === CanvasShape.RoundedRect
                    value: panel.isShapeItem ? Math.round(panel.item.radius) : 0
                    onMoved: if (panel.isShapeItem) panel.item.radius = Math.round(value)
                }
                Text { text: qsTr("Shape type"); font.pixelSize: 12; color: "#646A73" }
                ComboBox {
                    objectName: "shapeTypeBox"
                    width: parent.width
                    model: [qsTr("Rectangle"), qsTr("Rounded Rect"), qsTr("Ellipse"), qsTr("Triangle"), qsTr("Line")]
                    currentIndex: panel.isShapeItem && panel.item.shapeType >= 0 && panel.item.shapeType < 5
                                  ? panel.item.shapeType : -1
                    onActivated: if (panel.isShapeItem) panel.item.shapeType = index
                }
            }
            Column {
                objectName: "svgShapeGroup"
                visible: panel.isSvgItem
                width: parent.width
                spacing: 6
                readonly property bool hasFillImage: panel.isSvgItem && String(panel.item.fillImage).length > 0
                Text { text: qsTr("SVG Shape"); font.bold: true }
                Text { text: qsTr("Corner Radius") + "  " + (panel.isSvgItem ? panel.item.roundness : 0)
                       font.pixelSize: 12; color: "#646A73" }
                Slider {
                    objectName: "svgCornerRadius"
                    width: parent.width
                    from: 0; to: 100; stepSize: 1
                    value: panel.isSvgItem ? panel.item.roundness : 0
                    onMoved: if (panel.isSvgItem) panel.item.roundness = Math.round(value)
                }
                ColorFieldRow {
                    objectName: "svgFillColor"
                    label: qsTr("Fill Color")
                    pickerTitle: qsTr("Select SVG fill color")
                    history: sharedHistory
                    value: panel.isSvgItem ? panel.item.fillColor : "transparent"
                    onEdited: if (panel.isSvgItem) panel.item.fillColor = value
                }
                Text { text: qsTr("Image Fill"); font.pixelSize: 12; color: "#646A73" }
                Row {
                    spacing: 6
                    Image {
                        objectName: "svgFillThumbnail"
                        width: 40; height: 40
                        visible: parent.parent.hasFillImage && panel.item.useImageFill
                        source: visible ? panel.item.fillImage : ""
                        fillMode: Image.PreserveAspectCrop
                        clip: true
                    }
                    Button { objectName: "svgBrowseButton"; text: qsTr("Browse...")
                             onClicked: panel.notice(qsTr("Choosing a picture is not available in this version.")) }
                    Button {
                        objectName: "svgClearButton"
                        text: qsTr("Clear")
                        visible: parent.parent.hasFillImage
                        onClicked: {
                            if (!panel.isSvgItem)
                                return
                            panel.item.fillImage = ""
                            panel.item.useImageFill = false
                        }
                    }
                }
                CheckBox {
                    objectName: "svgUseImageFill"
                    text: qsTr("Use Image Fill")
                    enabled: parent.hasFillImage
                    checked: panel.isSvgItem && panel.item.useImageFill
                    onToggled: if (panel.isSvgItem) panel.item.useImageFill = checked
                }
                ColorFieldRow {
                    objectName: "svgBorderColor"
                    label: qsTr("Border Color")
                    pickerTitle: qsTr("Select SVG border color")
                    history: sharedHistory
                    value: panel.isSvgItem ? panel.item.borderColor : "transparent"
                    onEdited: if (panel.isSvgItem) panel.item.borderColor = value
                }
                Text { text: qsTr("Border Width") + "  " + (panel.isSvgItem ? panel.item.borderWidth : 0).toFixed(1)
                       font.pixelSize: 12; color: "#646A73" }
                Slider {
                    objectName: "svgBorderWidth"
                    width: parent.width
                    from: 0; to: 2.5; stepSize: 0.1
                    value: panel.isSvgItem ? panel.item.borderWidth : 0
                    onMoved: if (panel.isSvgItem) panel.item.borderWidth = Math.round(value * 10) / 10
                }
                CheckBox {
                    objectName: "svgDashed"
                    text: qsTr("Dashed Border")
                    checked: panel.isSvgItem && panel.item.dashed
                    onToggled: if (panel.isSvgItem) panel.item.dashed = checked
                }
            }
        }
    }
}
