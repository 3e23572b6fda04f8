import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"

// The description box: at most `maxLength` characters, with a counter that
// turns red at the limit.
Rectangle {
    id: box
    property int maxLength: 1000
    property alias text: area.text
    readonly property bool atLimit: area.length >= maxLength

    radius: 8
    color: "#F4F5F7"
    border.width: atLimit ? 1 : 0
    border.color: "#FF4737"

    function clear() { area.text = "" }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 12
        anchors.bottomMargin: 28
        TextArea {
            id: area
            objectName: "feedbackText"
            wrapMode: TextEdit.Wrap
            placeholderText: I18n.tr("cut_feedbackHint1")
            font.pixelSize: 14
            background: null
            onTextChanged: {
                if (length > box.maxLength) {
                    var cursor = Math.min(cursorPosition, box.maxLength)
                    text = text.substring(0, box.maxLength)
                    cursorPosition = cursor
                }
            }
        }
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        text: area.length + "/" + box.maxLength
        font.pixelSize: 12
        color: box.atLimit ? "#FF4737" : "#A0A3A3"
    }
}
