import QtQuick 2.15

// The running cut's preview, scaled to fit 480 x 480 with its aspect kept.
Item {
    id: view

    property string imageUrl

    width: 480
    height: 480

    Image {
        id: picture
        objectName: "bigImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        cache: false
        source: view.imageUrl
    }
}
