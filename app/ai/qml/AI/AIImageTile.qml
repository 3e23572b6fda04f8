import QtQuick 2.15
import "qrc:/ui/qml/Common"

// One generated picture: cropped to fill, the aspect placeholder while it
// loads, a failure state with a reload, and the add button once loaded.
Item {
    id: tile
    property string url: ""
    property int imageScale: 0
    property bool showAdd: true
    property int reloadCount: 0
    property bool remoteReload: false
    readonly property bool loaded: picture.status === Image.Ready
    readonly property bool failed: picture.status === Image.Error
    signal clicked()
    signal addClicked()
    signal reloadRequested()

    onUrlChanged: reloadCount = 0

    function withReload(address) {
        if (reloadCount === 0)
            return address
        return address + (address.indexOf("?") >= 0 ? "&" : "?") + "_reload=" + reloadCount
    }

    Rectangle { anchors.fill: parent; radius: 8; color: "#ECEEF1" }
    AnimatedImage {
        anchors.centerIn: parent
        width: 24; height: 24
        visible: !tile.loaded && !tile.failed
        playing: visible
        source: tile.imageScale === 1 ? "qrc:/images/AI/loading23.gif"
              : tile.imageScale === 2 ? "qrc:/images/AI/losing32.gif" : "qrc:/images/AI/loading11.gif"
    }
    Image {
        id: picture
        objectName: "aiTilePicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        sourceSize: Qt.size(tile.width * 2, tile.height * 2)
        source: tile.url === "" ? "" : tile.withReload(tile.url)
    }
    Column {
        anchors.centerIn: parent
        visible: tile.failed
        spacing: 4
        Text { text: I18n.tr("cut_FailToLoad"); font.pixelSize: 11; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle {
            width: 60; height: 22; radius: 11; color: "#FFFFFF"
            anchors.horizontalCenter: parent.horizontalCenter
            Text { anchors.centerIn: parent; text: I18n.tr("cut_Reload"); font.pixelSize: 11 }
            MouseArea {
                anchors.fill: parent
                onClicked: { tile.reloadCount += 1; if (tile.remoteReload) tile.reloadRequested() }
            }
        }
    }
    MouseArea { anchors.fill: parent; enabled: tile.loaded; onClicked: tile.clicked() }
    Image {
        objectName: "aiAddButton"
        visible: tile.loaded && tile.showAdd
        width: 36; height: 36
        anchors.top: parent.top
        anchors.right: parent.right
        source: "qrc:/images/AI/aiAdd.png"
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: tile.addClicked() }
    }
}
