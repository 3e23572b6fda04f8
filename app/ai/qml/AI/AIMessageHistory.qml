import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// The history gallery: day headers and rows of three pictures, paged from
// the store as the list nears its end; an empty state without pictures.
Rectangle {
    id: page
    objectName: "aiHistoryPage"
    color: "#FFFFFF"
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    readonly property var rows: hasController ? mainWindowCpp.historyGalleryRows : []
    readonly property bool hasMore: hasController && mainWindowCpp.historyHasMore
    readonly property bool loadingMore: hasController && mainWindowCpp.historyLoadingMore
    readonly property int tileSide: Math.max(64, Math.floor((width - 40) / 3))

    function maybeLoadMore() {
        if (!hasMore || loadingMore || gallery.contentHeight <= 0)
            return
        if (gallery.contentY + gallery.height >= gallery.contentHeight - 1.5 * gallery.height)
            mainWindowCpp.loadMoreHistory()
    }
    Component.onCompleted: if (rows.length === 0 && hasMore && !loadingMore) mainWindowCpp.loadMoreHistory()

    Row {
        id: header
        x: 16; height: 44; spacing: 8
        Image {
            width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/AI/back.png"
            MouseArea { anchors.fill: parent; onClicked: page.StackView.view.pop() }
        }
        Text { text: I18n.tr("cut_History"); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }

    ListView {
        id: gallery
        objectName: "aiHistoryGallery"
        visible: page.rows.length > 0
        anchors.top: header.bottom
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 16; anchors.rightMargin: 16
        clip: true
        model: page.rows
        onContentYChanged: page.maybeLoadMore()
        onContentHeightChanged: page.maybeLoadMore()
        delegate: Loader {
            width: gallery.width
            sourceComponent: modelData.rowType === "header" ? headerRow : imagesRow
            Component {
                id: headerRow
                Item {
                    height: 34
                    Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.dateLabel || "--/--/--"; font.bold: true }
                }
            }
            Component {
                id: imagesRow
                Row {
                    spacing: 8
                    height: page.tileSide + 12
                    Repeater {
                        model: modelData.items || []
                        AIImageTile {
                            width: page.tileSide
                            height: page.tileSide
                            url: modelData.imageUrl || ""
                            imageScale: modelData.scale || 0
                            onAddClicked: mainWindowCpp.addToCanvas(modelData.receiveId, modelData.styleId, modelData.imageUrl)
                            onClicked: {
                                var root = page.StackView.view ? page.StackView.view.parent : null
                                if (root && root.showImagePreview)
                                    root.showImagePreview({"source": "history", "receiveId": modelData.receiveId,
                                                           "styleId": modelData.styleId, "imageUrl": modelData.imageUrl,
                                                           "imageScale": modelData.scale || 0})
                            }
                        }
                    }
                }
            }
        }
        footer: Column {
            width: gallery.width
            spacing: 4
            Text { visible: page.loadingMore; text: I18n.tr("cut_Loading"); anchors.horizontalCenter: parent.horizontalCenter }
            Text { text: I18n.tr("cut_record"); color: "#878D99"; font.pixelSize: 11; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    Column {
        objectName: "aiHistoryEmpty"
        visible: page.rows.length === 0 && !page.loadingMore
        anchors.centerIn: parent
        spacing: 12
        Image { width: 132; height: 132; source: "qrc:/images/AI/aiNoneContent.png"; anchors.horizontalCenter: parent.horizontalCenter }
        Text { text: I18n.tr("cut_record"); color: "#878D99"; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle {
            width: 140; height: 36; radius: 18; color: "#2CD2DB"
            anchors.horizontalCenter: parent.horizontalCenter
            Text { anchors.centerIn: parent; text: I18n.tr("cut_GoCreate"); color: "#FFFFFF" }
            MouseArea { anchors.fill: parent; onClicked: page.StackView.view.pop() }
        }
    }
}
