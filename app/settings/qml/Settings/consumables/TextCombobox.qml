import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// A box that shows one text and opens its list of texts below it (above it
// when the window's bottom is near); choosing a row emits activated.
Item {
    id: box
    width: 260
    height: 36

    property var model: []
    property string showText: ""
    property bool openUpward: false
    property int currentIndex: -1
    readonly property bool opened: list.opened

    signal activated(int index, string text)

    function close() { list.close() }

    // A list view that starts moving around the box closes its list.
    Connections {
        target: box.parent
        ignoreUnknownSignals: true
        function onMovementStarted() { list.close() }
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        border.width: 1
        border.color: list.opened ? "#30CCD8" : "#DADADA"
        color: "white"
        Text {
            objectName: "shownText"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            text: box.showText
            elide: Text.ElideRight
            font.pixelSize: 14
            color: list.opened ? "#30CCD8" : "#333333"
        }
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/images/settingpage/pull-down@2x.png"
            rotation: list.opened ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 160 } }
        }
        MouseArea {
            objectName: "boxArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // A press while the list is open closes it (the popup's own
            // outside-press close has run by then) without opening it again.
            property bool wasOpen: false
            onPressed: wasOpen = list.opened
            onClicked: {
                if (wasOpen || list.opened)
                    list.close()
                else
                    list.open()
            }
        }
    }

    Popup {
        id: list
        objectName: "textComboList"
        width: box.width
        height: Math.min(200, rows.contentHeight + 2)
        padding: 1
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        y: {
            var window = box.Window.window
            var below = window ? box.mapToItem(null, 0, box.height).y + height > window.height : false
            return (box.openUpward || below) ? -height - 4 : box.height + 4
        }
        background: Rectangle { radius: 6; border.width: 1; border.color: "#DADADA"; color: "white" }
        contentItem: ListView {
            id: rows
            clip: true
            model: box.model
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                objectName: "textComboRow"
                width: rows.width
                height: 36
                color: index === box.currentIndex ? "#E9FBFB" : (rowArea.containsMouse ? "#F3F3F3" : "white")
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    font.pixelSize: 14
                    color: "#333333"
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        box.currentIndex = index
                        box.showText = modelData
                        box.activated(index, modelData)
                        list.close()
                    }
                }
            }
        }
    }
}
