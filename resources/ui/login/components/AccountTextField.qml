import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// A 370 x 48 rounded field: kind 0 plain, 1 phone (area code at the left),
// 2 password (eye toggle), 3 code (action text at the right, 60 s countdown).
Rectangle {
    id: field
    width: 370
    height: 48
    radius: 24
    color: "#F7F7F7"
    border.width: error ? 1 : 0
    border.color: "#F33939"

    property int kind: 0
    property alias text: input.text
    property alias placeholder: hint.text
    property string actionText: I18n.tr("cut_Send")
    property bool error: false
    property int countdown: 0
    property string areaCode: "86"
    property bool revealed: false
    readonly property bool counting: countdown > 0
    readonly property int maxLength: 128

    signal actionClicked()
    signal areaClicked()
    signal edited()

    function startCountdown() { countdown = 60; ticker.start() }
    function stopCountdown() { countdown = 0; ticker.stop() }

    Timer {
        id: ticker
        interval: 1000
        repeat: true
        onTriggered: {
            field.countdown = field.countdown - 1
            if (field.countdown <= 0)
                stop()
        }
    }

    Text {
        id: area
        objectName: "areaCode"
        visible: field.kind === 1
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 14
        color: "#191919"
        textFormat: Text.PlainText
        text: "+" + field.areaCode
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: field.areaClicked() }
    }

    TextInput {
        id: input
        objectName: "input"
        anchors.left: area.visible ? area.right : parent.left
        anchors.leftMargin: area.visible ? 12 : 20
        anchors.right: trailing.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 14
        clip: true
        maximumLength: field.maxLength
        selectByMouse: true
        echoMode: field.kind === 2 && !field.revealed ? TextInput.Password : TextInput.Normal
        onTextEdited: { field.error = false; field.edited() }
        Text {
            id: hint
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            color: "#A0A0A0"
            visible: input.text.length === 0
            elide: Text.ElideRight
        }
    }

    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: field.kind === 3 ? Math.max(action.implicitWidth, counter.implicitWidth) : (field.kind === 2 ? 24 : 0)
        height: 24

        Text {
            id: eye
            visible: field.kind === 2
            anchors.centerIn: parent
            font.pixelSize: 12
            color: "#606060"
            text: field.revealed ? "\u25C9" : "\u25CE"
            MouseArea { anchors.fill: parent; onClicked: field.revealed = !field.revealed }
        }
        Text {
            id: action
            objectName: "action"
            visible: field.kind === 3 && !field.counting
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 14
            color: "#2BC38C"
            text: field.actionText
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (!field.counting) field.actionClicked()
            }
        }
        Text {
            id: counter
            visible: field.kind === 3 && field.counting
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 14
            color: "#A0A0A0"
            text: field.countdown + "S"
        }
    }
}
