import QtQuick 2.15
import QtQuick.Controls 2.15

// The editor page's navigation bar.
Rectangle {
    id: bar
    objectName: "leftSideBar"
    property var navModel: []
    property int currentIndex: -1
    signal itemClicked(int index, string key)
    function keyAt(index) { return index >= 0 && index < navModel.length ? navModel[index].key : "" }
    color: "white"
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: "#E0E2E7" }
    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            topPadding: 8
            Repeater {
                model: bar.navModel
                delegate: Rectangle {
                    objectName: "nav_" + modelData.key
                    x: 4
                    width: 72
                    height: Math.max(58, label.implicitHeight + 16)
                    radius: 8
                    color: index === bar.currentIndex ? "#E6F8FA" : (mouse.containsMouse ? "#F4F5F7" : "transparent")
                    Text {
                        id: label
                        anchors.centerIn: parent
                        width: parent.width - 8
                        text: modelData.label
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        color: "#1F2329"
                    }
                    MouseArea { id: mouse; anchors.fill: parent; hoverEnabled: true; onClicked: bar.itemClicked(index, modelData.key) }
                    LightToolTip { visible: mouse.containsMouse; text: modelData.label }
                }
            }
        }
    }
}
