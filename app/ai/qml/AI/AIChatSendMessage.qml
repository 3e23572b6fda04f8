import QtQuick 2.15

// A prompt the user sent, on the right; a failed one has a retry button.
Item {
    id: sent
    property var row: ({})
    property real listWidth: 300
    readonly property bool generating: typeof mainWindowCpp !== "undefined" && mainWindowCpp.generationInFlight
    signal resend()
    width: listWidth
    height: Math.max(40, bubble.height)

    Image {
        id: failButton
        objectName: "aiSendFailButton"
        visible: row.sendIsSuccess === false
        width: 25
        height: 25
        anchors.right: bubble.left
        anchors.rightMargin: 6
        anchors.verticalCenter: bubble.verticalCenter
        opacity: sent.generating ? 0.45 : 1
        source: "qrc:/images/AI/aiSendFail.png"
        MouseArea {
            anchors.fill: parent
            enabled: !sent.generating
            onClicked: { failButton.visible = false; sent.resend() }
        }
    }
    Rectangle {
        id: bubble
        anchors.right: parent.right
        radius: 16
        color: "#F1FBFB"
        width: Math.min(sent.listWidth * 0.88, Math.max(35, text.implicitWidth + 20))
        height: Math.max(40, text.implicitHeight + 20)
        Text {
            id: text
            anchors.fill: parent
            anchors.margins: 10
            text: row.sendMessage || ""
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.Medium
        }
        AIChatSendFail { anchors.top: parent.bottom }
    }
}
