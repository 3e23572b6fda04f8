import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// All styles by group; picking one reports it and goes back.
Rectangle {
    id: page
    objectName: "aiStyleListPage"
    color: "#FFFFFF"
    property var imgStyleList: []
    property var selectId: 0
    property int currentGroup: 0
    signal stylePicked(var style)

    function groupTitle(type) {
        return type === 1 ? I18n.tr("cut_Pen") : type === 2 ? I18n.tr("cut_CutAfterPrint") : I18n.tr("cut_Cutting")
    }
    Component.onCompleted: {
        for (var g = 0; g < imgStyleList.length; ++g) {
            var styles = imgStyleList[g].styleList || []
            for (var s = 0; s < styles.length; ++s)
                if (Number(styles[s].id) === Number(selectId)) { currentGroup = g; return }
        }
    }

    Row {
        id: header
        x: 16; height: 44; spacing: 8
        Image {
            objectName: "aiStylesBack"
            width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/AI/back.png"
            MouseArea { anchors.fill: parent; onClicked: page.StackView.view.pop() }
        }
        Text { text: I18n.tr("cut_All_Styles"); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    Flow {
        id: tabs
        objectName: "aiStyleTabs"
        anchors.top: header.bottom
        x: 16; width: parent.width - 32; spacing: 16
        Repeater {
            model: page.imgStyleList
            Text {
                text: page.groupTitle(modelData.type)
                font.bold: index === page.currentGroup
                font.underline: index === page.currentGroup
                color: index === page.currentGroup ? "#30CCD8" : "#121319"
                MouseArea { anchors.fill: parent; onClicked: page.currentGroup = index }
            }
        }
    }
    GridView {
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        cellWidth: (width - 16) / 3
        cellHeight: 100
        clip: true
        model: page.imgStyleList.length > 0 ? (page.imgStyleList[page.currentGroup].styleList || []) : []
        delegate: Column {
            width: Math.max(60, GridView.view.cellWidth - 8)
            spacing: 4
            AIImageStyleItem {
                styleData: modelData
                showTypeIcon: false
                selected: Number(modelData.id) === Number(page.selectId)
                onClicked: { page.selectId = modelData.id; page.stylePicked(modelData); page.StackView.view.pop() }
            }
            Text {
                objectName: "aiStyleName"
                width: parent.width
                text: modelData.name || ""
                font.pixelSize: 12
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
        }
    }
}
