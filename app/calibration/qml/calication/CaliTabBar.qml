import QtQuick 2.12

// Text tabs 20 px apart; the current one bold with an animated underline.
Item {
    id: root
    property alias model: tabs.model
    property int currentIndex: 0
    signal tabChanged(int index)

    implicitHeight: 28
    implicitWidth: row.implicitWidth

    Row {
        id: row
        spacing: 20
        Repeater {
            id: tabs
            model: ListModel {}
            delegate: Item {
                readonly property bool current: index === root.currentIndex
                width: tabLabel.implicitWidth
                height: root.implicitHeight
                Text {
                    id: tabLabel
                    text: tabText
                    font.pixelSize: 14
                    font.bold: parent.current
                    color: parent.current ? "#232530" : "#5B5F70"
                }
                Rectangle {
                    objectName: "underline"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    height: 2
                    width: parent.current ? 20 : 0
                    color: "#30CCD8"
                    Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.currentIndex = index
                        root.tabChanged(index)
                    }
                }
            }
        }
    }
}
