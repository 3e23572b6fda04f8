import QtQuick 2.15

// One attached picture: a 56 x 56 thumbnail with a remove button.
Item {
    id: thumb
    property string source: ""
    signal removeClicked()

    width: 64
    height: 64

    Rectangle {
        width: 56; height: 56; radius: 8
        y: 8
        clip: true
        color: "#F4F5F7"
        Image {
            anchors.fill: parent
            source: thumb.source
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize.width: 112
            sourceSize.height: 112
        }
    }
    Rectangle {
        objectName: "removeImage"
        x: 48; y: 0
        width: 16; height: 16; radius: 8
        color: "#80121319"
        Text { anchors.centerIn: parent; text: "\u2715"; color: "white"; font.pixelSize: 9 }
        MouseArea { anchors.fill: parent; onClicked: thumb.removeClicked() }
    }
}
