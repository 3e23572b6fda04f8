import QtQuick 2.15

// One style tile: its preview cropped in a rounded square, a gradient
// border when selected and the style type's icon.
Item {
    id: item
    property var styleData: ({})
    property bool selected: false
    property bool showTypeIcon: true
    signal clicked()
    width: 60
    height: 60

    Rectangle {
        anchors.fill: parent
        radius: 8
        visible: item.selected
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#70FFBC" }
            GradientStop { position: 1; color: "#2CD2DB" }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 7
        color: "#ECEEF1"
        clip: true
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            source: item.styleData.previewUrl || ""
        }
    }
    Image {
        visible: item.showTypeIcon
        width: 18; height: 18
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: item.styleData.type === 0 ? "qrc:/images/AI/imgStyle_cut.png"
              : item.styleData.type === 1 ? "qrc:/images/AI/imgStyle_pen.png" : "qrc:/images/AI/imgStyle_printThenCut.png"
    }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: item.clicked() }
}
