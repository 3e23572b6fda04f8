import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// Style strip, parameters, the prompt (at most 1000 characters) and the
// send button.
Rectangle {
    id: pane
    color: "#FFFFFF"
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    readonly property int maxLength: 1000
    property bool sendMarked: false
    readonly property bool waitingRow: {
        var rows = hasController ? mainWindowCpp.messageList : []
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].inSendding)
                return true
        return false
    }
    readonly property bool generating: sendMarked || waitingRow || (hasController && mainWindowCpp.generationInFlight)
    readonly property bool canSend: hasController && mainWindowCpp.selectImgStyleId > 0
                                    && prompt.text.trim() !== "" && !generating
    property alias prompt: prompt
    property alias counter: counter
    property alias sendButton: sendButton
    property alias parameters: parameters
    signal send(string text)
    signal stylePicked(var style)
    signal scalePicked(int index)
    signal countPicked(int count)
    signal moreClicked()

    height: column.height + 20
    onWaitingRowChanged: if (waitingRow) sendMarked = false
    Connections {
        target: pane.hasController ? mainWindowCpp : null
        ignoreUnknownSignals: true
        function onGenerationInFlightChanged() { if (!mainWindowCpp.generationInFlight) pane.sendMarked = false }
        function onSelectImgStyleIdChanged() { pane.showSelectedFirst() }
        function onImageStyleListChanged() { pane.showSelectedFirst() }
    }
    function showSelectedFirst() {
        var list = hasController ? mainWindowCpp.imageStyleList : []
        if (list.length > 0 && Number(list[0].id) === Number(mainWindowCpp.selectImgStyleId))
            styles.positionViewAtBeginning()
    }

    Column {
        id: column
        x: 10; y: 10
        width: parent.width - 20
        spacing: 8
        Item {
            width: parent.width
            height: 118
            Text { text: I18n.tr("cut_Style"); font.pixelSize: 14; font.bold: true }
            Text {
                objectName: "aiMoreStyles"
                anchors.right: parent.right
                text: I18n.tr("cut_more")
                font.pixelSize: 12
                MouseArea { anchors.fill: parent; onClicked: pane.moreClicked() }
            }
            ListView {
                id: styles
                objectName: "aiStyleStrip"
                y: 30
                width: parent.width
                height: 60
                orientation: ListView.Horizontal
                spacing: 10
                header: Item { width: 10 }
                footer: Item { width: 10 }
                clip: true
                model: pane.hasController ? mainWindowCpp.imageStyleList : []
                delegate: AIImageStyleItem {
                    styleData: modelData
                    selected: pane.hasController && Number(modelData.id) === Number(mainWindowCpp.selectImgStyleId)
                    onClicked: pane.stylePicked(modelData)
                }
            }
        }
        AIImageParameter {
            id: parameters
            width: parent.width
            onScalePicked: function(index) { pane.scalePicked(index) }
            onCountPicked: function(count) { pane.countPicked(count) }
        }
        Rectangle {
            width: parent.width
            height: Math.max(64, Math.min(88, prompt.implicitHeight + 24))
            radius: 8
            border.color: "#ECEEF1"
            TextArea {
                id: prompt
                objectName: "aiPrompt"
                anchors.fill: parent
                anchors.bottomMargin: 18
                wrapMode: TextEdit.Wrap
                font.pixelSize: 14
                placeholderText: I18n.tr("cut_Describe")
                background: null
                onTextChanged: {
                    if (text.length > pane.maxLength) {
                        text = text.substring(0, pane.maxLength)
                        cursorPosition = text.length
                    }
                }
            }
            Text {
                id: counter
                objectName: "aiPromptCounter"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                font.pixelSize: 11
                text: prompt.text.length + "/" + pane.maxLength
                color: prompt.text.length >= pane.maxLength ? "#FF4737" : "#878D99"
            }
        }
        Rectangle {
            id: sendButton
            objectName: "aiSendButton"
            width: parent.width
            height: 44
            radius: 22
            opacity: pane.canSend || pane.generating ? 1 : 0.45
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#70FFBC" }
                GradientStop { position: 1; color: "#2CD2DB" }
            }
            Text { anchors.centerIn: parent; visible: !pane.generating; text: I18n.tr("Generate"); font.pixelSize: 16 }
            AnimatedImage { anchors.centerIn: parent; visible: pane.generating; playing: visible; source: "qrc:/images/AI/buttonLoading.gif" }
            MouseArea {
                anchors.fill: parent
                enabled: pane.canSend
                onClicked: {
                    var text = prompt.text
                    pane.sendMarked = true
                    prompt.text = ""
                    pane.send(text)
                }
            }
        }
    }
}
