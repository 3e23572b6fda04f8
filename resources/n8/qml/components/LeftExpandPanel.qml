import QtQuick 2.15

// The side panel beside the navigation bar.
Rectangle {
    id: panel
    objectName: "leftExpandPanel"
    property bool expanded: true
    property int currentIndex: 0
    property var navModel: []
    property int expandedWidth: 280
    readonly property string key: currentIndex >= 0 && currentIndex < navModel.length ? navModel[currentIndex].key : ""
    readonly property string title: key === "template" ? qsTr("推荐模版")
        : (currentIndex >= 0 && currentIndex < navModel.length ? navModel[currentIndex].label : qsTr("面板"))
    width: expanded ? expandedWidth : 0
    Behavior on width { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
    clip: true
    color: "white"
    Column {
        x: 16
        y: 12
        width: panel.expandedWidth - 32
        spacing: 12
        Row {
            spacing: 8
            Text { objectName: "panelTitle"; text: panel.title; font.pixelSize: 15; font.bold: true; color: "#1F2329" }
            Rectangle { width: filter.implicitWidth + 16; height: 22; radius: 11; color: "#F4F5F7"
                        Text { id: filter; anchors.centerIn: parent; text: qsTr("筛选"); font.pixelSize: 12; color: "#646A73" } }
        }
        Grid {
            visible: panel.key === "template"
            columns: 2
            spacing: 8
            Repeater { model: 8; Rectangle { width: 116; height: 150; radius: 8; color: "#F0F2F5" } }
        }
        Text { objectName: "panelUnavailable"; width: parent.width; wrapMode: Text.WordWrap
               text: qsTr("This panel's content is not available in this version."); color: "#646A73"; font.pixelSize: 13 }
        Text { visible: panel.key !== "template"; text: qsTr("「%1」内容区").arg(panel.title); color: "#8F959E"; font.pixelSize: 13 }
        Rectangle { visible: panel.key !== "template"; width: parent.width; height: 160; radius: 8; color: "#F7F8FA" }
    }
}
