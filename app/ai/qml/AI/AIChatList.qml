import QtQuick 2.15
import QtQuick.Controls 2.15

// The conversation: a time line where messages are more than five minutes
// apart (row 1 always), then the sent or the received bubble.
ListView {
    id: list
    objectName: "aiChatListView"
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    model: hasController ? mainWindowCpp.messageList : []
    spacing: 12
    clip: true
    ScrollBar.vertical: ScrollBar {}

    signal resend(var row)
    signal regenerate(var receiveId)
    signal addToCanvas(var receiveId, var styleId, string url)
    signal like(var receiveId)
    signal unlike(var receiveId)
    signal preview(var data)
    signal photoAdded(var row)

    function showsTime(index) {
        if (index <= 0)
            return false
        if (index === 1)
            return true
        var rows = model
        var now = new Date(rows[index].timestamp).getTime()
        var before = new Date(rows[index - 1].timestamp).getTime()
        return Math.abs(now - before) > 5 * 60 * 1000
    }
    function scrollToEnd() {
        Qt.callLater(function() { list.positionViewAtEnd(); Qt.callLater(list.positionViewAtEnd) })
    }
    onModelChanged: scrollToEnd()
    Component.onCompleted: scrollToEnd()

    delegate: Column {
        width: list.width
        spacing: 4
        property var row: modelData
        AIChatMessageTime {
            objectName: "aiMessageTime" + index
            visible: list.showsTime(index)
            width: parent.width
            timestamp: row.timestamp
        }
        Loader {
            width: parent.width
            sourceComponent: row.byMe ? sentBubble : receivedBubble
            Component {
                id: sentBubble
                AIChatSendMessage { row: modelData; listWidth: list.width; onResend: list.resend(modelData) }
            }
            Component {
                id: receivedBubble
                AIChatReceiveMessage {
                    objectName: "aiReceive" + index
                    row: modelData
                    onRegenerate: list.regenerate(modelData.receiveId)
                    onAddToCanvas: function(url) { list.addToCanvas(modelData.receiveId, modelData.styleId, url); list.photoAdded(modelData) }
                    onLike: list.like(modelData.receiveId)
                    onUnlike: list.unlike(modelData.receiveId)
                    onPreview: function(data) { list.preview(data) }
                }
            }
        }
    }
}
