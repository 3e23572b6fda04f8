import QtQuick 2.15
import QtQuick.Controls 2.15

// A question in the editor's dialog look, a white rounded card over the
// dimmed window, with Cancel and one button that goes ahead. Each opening
// ends in one answered(goAhead); Escape is Cancel. The parts are named
// <name>Title, <name>Text, <name>Cancel and confirmName.
Popup {
    id: prompt
    property var theme: null
    property string name: ""
    property string confirmName: name + "Confirm"
    property string title: ""
    property string text: ""
    property string confirmText: ""
    property bool answered: false
    signal answeredWith(bool goAhead)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 24
    closePolicy: Popup.CloseOnEscape
    function ask() {
        answered = false
        open()
    }
    function answer(goAhead) {
        answered = true
        close()
        answeredWith(goAhead)
    }
    onClosed: if (!answered) answer(false)
    Overlay.modal: Rectangle { color: "#80000000" }
    background: Rectangle { radius: 12; color: prompt.theme.bgPanel; border.width: 1; border.color: prompt.theme.divider }
    contentItem: Column {
        spacing: 16
        Text {
            objectName: prompt.name + "Title"
            text: prompt.title
            font.pixelSize: 16
            font.bold: true
            color: prompt.theme.textPrimary
        }
        Text {
            objectName: prompt.name + "Text"
            width: 380
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            lineHeight: 1.2
            color: prompt.theme.textSecondary
            text: prompt.text
        }
        Row {
            spacing: 12
            anchors.right: parent.right
            Repeater {
                model: [{ n: prompt.name + "Cancel", t: qsTr("Cancel"), goAhead: false },
                        { n: prompt.confirmName, t: prompt.confirmText, goAhead: true }]
                delegate: Button {
                    objectName: modelData.n
                    text: modelData.t
                    hoverEnabled: true
                    implicitWidth: Math.max(88, contentItem.implicitWidth + 32)
                    implicitHeight: 34
                    onClicked: prompt.answer(modelData.goAhead)
                    contentItem: Text {
                        text: parent.text
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: modelData.goAhead ? "white" : prompt.theme.textPrimary
                    }
                    background: Rectangle {
                        radius: 17
                        color: modelData.goAhead ? (parent.hovered ? Qt.darker(prompt.theme.accent, 1.1) : prompt.theme.accent)
                                                 : (parent.hovered ? prompt.theme.bgHover : "white")
                        border.width: modelData.goAhead ? 0 : 1
                        border.color: prompt.theme.border
                    }
                }
            }
        }
    }
}
