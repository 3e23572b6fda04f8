import QtQuick 2.15
import "qrc:/ui/qml/Common"

// The full-size preview: the picture in an area by its aspect, close, and
// add to canvas once the picture has loaded.
Item {
    id: popup
    objectName: "aiPreviewPopup"
    anchors.fill: parent
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    property string i18n: typeof aiChatI18n !== "undefined" ? aiChatI18n : ""
    property string imageUrl: hasController ? String(mainWindowCpp.previewImageUrl).trim() : ""
    property int imageScale: hasController ? mainWindowCpp.previewImageScale : 0
    property alias area: area
    property alias addButton: addButton
    property alias tile: tile

    onI18nChanged: if (i18n !== "") I18n.loadLocale(i18n)
    Component.onCompleted: if (i18n !== "") I18n.loadLocale(i18n)

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 520; height: 568
        radius: 16
        color: "#FFFFFF"
        MouseArea { anchors.fill: parent }

        Item {
            id: viewport
            y: 20
            width: 480; height: 480
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                id: area
                objectName: "aiPreviewArea"
                anchors.centerIn: parent
                width: popup.imageScale === 1 ? 320 : 480
                height: popup.imageScale === 2 ? 320 : 480
                AIImageTile {
                    id: tile
                    anchors.fill: parent
                    url: popup.imageUrl
                    imageScale: popup.imageScale
                    showAdd: false
                }
            }
        }
        Image {
            objectName: "aiPreviewClose"
            width: 28; height: 28
            anchors.top: parent.top; anchors.right: parent.right; anchors.margins: 8
            source: "qrc:/images/settingpage/close_black.png"
            MouseArea { anchors.fill: parent; onClicked: if (popup.hasController) mainWindowCpp.closeImagePreview() }
        }
        Rectangle {
            id: addButton
            objectName: "aiPreviewAdd"
            readonly property bool enabled: popup.imageUrl !== "" && tile.loaded
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200; height: 40; radius: 20
            color: "#121319"
            opacity: enabled ? 1 : 0.45
            Text { anchors.centerIn: parent; text: I18n.tr("cut_AddToCanvas"); color: "#FFFFFF" }
            MouseArea { anchors.fill: parent; enabled: addButton.enabled; onClicked: mainWindowCpp.addPreviewImageToCanvas() }
        }
    }
}
