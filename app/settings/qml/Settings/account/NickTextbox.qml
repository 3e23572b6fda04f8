import QtQuick 2.15
import "../../Common"

// The saved nickname with an edit button; editing offers a limited field,
// cancel and confirm. Confirm sends only a changed name.
Item {
    id: box

    property string savedName: ""
    property bool editing: false
    readonly property alias field: input
    readonly property bool canConfirm: input.text.length > 0 && input.text.length < input.maxLength

    width: 320
    height: 36

    Row {
        visible: !box.editing
        spacing: 8
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "savedNickname"
            textFormat: Text.PlainText
            text: box.savedName
            font.pixelSize: 14
            color: "#191A1A"
        }
        Text {
            objectName: "editNickname"
            text: "\u270E"
            font.pixelSize: 14
            color: "#30CCD8"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    input.text = box.savedName
                    box.editing = true
                    input.forceActiveFocus()
                }
            }
        }
    }
    Row {
        visible: box.editing
        spacing: 8
        QuantityLimitedTextField {
            id: input
            objectName: "nicknameField"
            width: 220
            height: 36
        }
        Rectangle {
            objectName: "cancelNickname"
            width: 36; height: 36; radius: 6
            color: "#F5F5F5"
            Text { anchors.centerIn: parent; text: "\u2715"; color: "#666666" }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: box.editing = false }
        }
        Rectangle {
            objectName: "confirmNickname"
            width: 36; height: 36; radius: 6
            color: box.canConfirm ? "#171717" : "#B2B2B2"
            Text { anchors.centerIn: parent; text: "\u2713"; color: "white" }
            MouseArea {
                anchors.fill: parent
                enabled: box.canConfirm
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (input.text !== box.savedName)
                        SettingModel.changeNickname(input.text)
                    box.editing = false
                }
            }
        }
    }
}
