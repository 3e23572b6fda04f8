import QtQuick 2.15
import "qrc:/ui/qml/Common"

// A reply on the left: the tip, the waiting bubble, or the pictures with
// regenerate, like and dislike.
Item {
    id: reply
    property var row: ({})
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    readonly property bool generating: hasController && mainWindowCpp.generationInFlight
    readonly property var urls: {
        var list = row.imageUrls || []
        var kept = []
        for (var i = 0; i < list.length; ++i)
            if (String(list[i]).trim() !== "")
                kept.push(String(list[i]).trim())
        return kept
    }
    readonly property int aspect: row.scale || 0
    property bool liked: !!row.isLike
    property bool unliked: !!row.isUnLike
    property alias imagesBox: box
    property alias regenerateButton: regenerateButton
    signal regenerate()
    signal addToCanvas(string url)
    signal like()
    signal unlike()
    signal preview(var data)

    onRowChanged: { liked = !!row.isLike; unliked = !!row.isUnLike }
    Connections {
        target: reply.hasController ? mainWindowCpp : null
        ignoreUnknownSignals: true
        function onReceiveFeedbackChanged(receiveId, isLike, isUnLike) {
            if (Number(receiveId) === Number(reply.row.receiveId)) {
                reply.liked = isLike
                reply.unliked = isUnLike
            }
        }
    }

    width: parent ? parent.width : 300
    height: row.isTipText ? tipBox.height + 4 : row.inSendding ? 40 : (urls.length > 0 ? box.height : 0)

    Rectangle {
        id: tipBox
        objectName: "aiTip"
        visible: !!row.isTipText
        radius: 16; color: "#F7F8FA"
        width: Math.min(tip.implicitWidth, reply.width * 0.88 - 24) + 24
        height: Math.max(36, tip.height + 16)
        Text {
            id: tip
            objectName: "aiTipText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, reply.width * 0.88 - 24)
            wrapMode: Text.WordWrap
            text: I18n.tr("cut_Startcrating")
            font.pixelSize: 12
        }
    }
    Rectangle {
        visible: !row.isTipText && !!row.inSendding
        radius: 16; color: "#F7F8FA"
        width: waiting.width + 24; height: 36
        Row {
            id: waiting
            anchors.centerIn: parent
            spacing: 6
            AnimatedImage { width: 24; height: 24; source: "qrc:/images/AI/starRotation.gif"; playing: parent.visible }
            Text { text: I18n.tr("cut_Generating"); font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Rectangle {
        id: box
        objectName: "aiImagesBox"
        visible: !row.isTipText && !row.inSendding && reply.urls.length > 0
        radius: 16
        color: "#F7F8FA"
        width: reply.urls.length === 2 ? 288 : 192
        height: reply.urls.length === 2 ? (reply.aspect === 1 ? 246 : reply.aspect === 2 ? 136 : 180)
                                        : (reply.aspect === 1 ? 312 : reply.aspect === 2 ? 165 : 224)
        readonly property real barHeight: Math.max(24, regenerateText.implicitHeight)
        Row {
            id: tiles
            x: 8; y: 8
            spacing: 8
            Repeater {
                objectName: "aiTiles"
                model: reply.urls
                AIImageTile {
                    width: (box.width - (reply.urls.length + 1) * 8) / reply.urls.length
                    height: box.height - box.barHeight - 24
                    url: modelData
                    imageScale: reply.aspect
                    remoteReload: true
                    onReloadRequested: mainWindowCpp.refreshMessageImage(reply.row.receiveId, modelData)
                    onAddClicked: reply.addToCanvas(modelData)
                    onClicked: reply.preview({"source": "chat", "receiveId": reply.row.receiveId, "styleId": reply.row.styleId,
                                              "style": reply.row.style, "imageUrl": modelData, "imageScale": reply.aspect})
                }
            }
        }
        Item {
            anchors.left: parent.left; anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            height: box.barHeight
            Item {
                id: regenerateButton
                objectName: "aiRegenerate"
                width: regenerateRow.width
                height: regenerateRow.height
                opacity: reply.generating ? 0.45 : 1
                Row {
                    id: regenerateRow
                    spacing: 4
                    Image { width: 16; height: 16; source: "qrc:/images/AI/aiRedo.png"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        id: regenerateText
                        text: I18n.tr("cut_Regenerate")
                        font.pixelSize: 12
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        width: Math.min(implicitWidth, box.width - 100)
                    }
                }
                MouseArea { anchors.fill: parent; enabled: !reply.generating; onClicked: reply.regenerate() }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                Image {
                    objectName: "aiLikeButton"
                    width: 24; height: 24
                    source: reply.liked ? "qrc:/images/AI/aiLike_sel.png" : "qrc:/images/AI/aiLike.png"
                    MouseArea { anchors.fill: parent; onClicked: reply.like() }
                }
                Image {
                    objectName: "aiUnlikeButton"
                    width: 24; height: 24
                    source: reply.unliked ? "qrc:/images/AI/aiUnlike_sel.png" : "qrc:/images/AI/aiUnlike.png"
                    MouseArea { anchors.fill: parent; onClicked: reply.unlike() }
                }
            }
        }
    }
}
