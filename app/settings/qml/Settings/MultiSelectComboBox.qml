import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../Common"
import "consumables"

// The tool kinds of a material: chips of the chosen kinds over a list with
// check marks. A toggle reports the name with 0 (added) or 1 (removed).
// With no kinds to offer and an emptyText it shows that text and, when
// pressed, emits emptyPressed() instead of opening an empty list.
Item {
    id: box

    property var toolsModel: null
    property var displayBarModel: null
    property string emptyText: ""
    readonly property bool showsEmpty: emptyText !== "" && (!toolsModel || toolsModel.count === 0)
    signal toggled(string knifeName, int removed)
    signal emptyPressed()

    function toggle(row) {
        var entry = toolsModel.get(row)
        var checked = !entry.checked
        toolsModel.setProperty(row, "checked", checked)
        if (checked) {
            displayBarModel.append({ "knifeName": entry.knifeName, "checked": true })
            toggled(entry.knifeName, 0)
        } else {
            removeChip(entry.knifeName)
            toggled(entry.knifeName, 1)
        }
    }
    function removeChip(name) {
        for (var i = 0; i < displayBarModel.count; ++i) {
            if (displayBarModel.get(i).knifeName === name) {
                displayBarModel.remove(i)
                return
            }
        }
    }
    function uncheck(name) {
        for (var i = 0; i < toolsModel.count; ++i) {
            if (toolsModel.get(i).knifeName === name)
                toolsModel.setProperty(i, "checked", false)
        }
    }

    function toggleList() {
        if (box.showsEmpty) {
            list.visible = false
            box.emptyPressed()
        } else {
            list.visible = !list.visible
        }
    }

    implicitHeight: field.height + (list.visible ? list.height + 4 : 0)

    // While the list is open a press anywhere else in the window closes it;
    // the press still reaches what is under it. It takes the window's size:
    // the content item of a dialog shown as a child widget has none.
    MouseArea {
        objectName: "toolKindOutside"
        parent: box.Window.contentItem
        x: 0
        y: 0
        width: box.Window.width
        height: box.Window.height
        z: 10000
        enabled: list.visible
        visible: list.visible
        onPressed: {
            var at = mapToItem(box, mouse.x, mouse.y)
            if (at.x < 0 || at.y < 0 || at.x > box.width || at.y > box.height)
                list.visible = false
            mouse.accepted = false
        }
    }

    Rectangle {
        id: field
        objectName: "toolKindField"
        width: box.width
        height: Math.max(36, chips.height + 8)
        radius: 6
        border.color: list.visible ? "#30CCD8" : "#DADADA"
        // The whole field opens and closes the list (the chips' marks above it
        // take their own clicks).
        MouseArea {
            objectName: "toolKindFieldArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: box.toggleList()
        }
        Text {
            objectName: "toolKindEmpty"
            visible: box.showsEmpty && (!box.displayBarModel || box.displayBarModel.count === 0)
            x: 12
            width: parent.width - 44
            anchors.verticalCenter: parent.verticalCenter
            text: I18n.tr(box.emptyText)
            font.pixelSize: 14
            color: "#999999"
            elide: Text.ElideRight
        }
        Flow {
            id: chips
            x: 6
            y: 4
            width: parent.width - 36
            spacing: 6
            Repeater {
                model: box.displayBarModel
                ToolTypeButton {
                    text: I18n.tr(I18n.getToolsKey(model.knifeName))
                    editMode: true
                    onRemoveClicked: {
                        var name = model.knifeName
                        box.uncheck(name)
                        box.removeChip(name)
                        box.toggled(name, 1)
                    }
                }
            }
        }
        MouseArea {
            anchors.right: parent.right
            width: 32
            height: parent.height
            cursorShape: Qt.PointingHandCursor
            onClicked: box.toggleList()
            Text { anchors.centerIn: parent; text: "\u25BE"; color: "#999999" }
        }
    }
    ListView {
        id: list
        objectName: "toolKindList"
        visible: false
        anchors.top: field.bottom
        anchors.topMargin: 4
        width: box.width
        height: Math.min(200, contentHeight)
        clip: true
        model: box.toolsModel
        delegate: Rectangle {
            objectName: "toolKind_" + model.knifeName
            width: list.width
            height: 36
            color: area.containsMouse ? "#F3F3F3" : "white"
            Text {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.tr(I18n.getToolsKey(model.knifeName))
                font.pixelSize: 14
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: model.checked
                text: "\u2713"
                color: "#30CCD8"
            }
            MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: box.toggle(index) }
        }
    }
}
