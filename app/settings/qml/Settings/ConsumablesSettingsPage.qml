import QtQuick 2.15
import "../Common"

// The materials page: custom materials first, then the library by type;
// a loading skeleton while the lists load, kept at least 300 ms.
Item {
    id: page

    property bool haveCustomize: SettingModel.haveCustomConsumables
    property var materialModel: SettingModel.materialTypeModel
    property bool contentLoading: true
    property double loadingStartedAt: 0
    readonly property int minLoadingMs: 300
    readonly property var ratios: [0.72, 0.46, 0.84, 0.58, 0.66, 0.40, 0.78]

    signal addClicked()
    signal itemClicked(var data)

    function startLoading() {
        loadingStartedAt = Date.now()
        contentLoading = true
        scrollTimer.restart()
    }
    function loadingEnded() {
        var rest = minLoadingMs - (Date.now() - loadingStartedAt)
        if (rest > 0) {
            endTimer.interval = rest
            endTimer.restart()
        } else if (!SettingModel.consumablesListLoading) {
            contentLoading = false
        }
    }

    Timer { id: scrollTimer; interval: 16; onTriggered: list.contentY = 0 }
    Timer {
        id: endTimer
        onTriggered: {
            if (!SettingModel.consumablesListLoading)
                page.contentLoading = false
        }
    }
    Connections {
        target: SettingModel
        function onConsumablesListLoadingChanged() {
            if (SettingModel.consumablesListLoading)
                page.startLoading()
            else
                page.loadingEnded()
        }
        function onHaveCustomConsumablesChanged() {
            if (!SettingModel.haveCustomConsumables)
                scrollTimer.restart()
        }
    }
    Component.onCompleted: {
        loadingStartedAt = Date.now()
        contentLoading = SettingModel.consumablesListLoading
    }

    Column {
        id: header
        x: 24
        y: 20
        width: page.width - 48
        spacing: 12
        Text { text: I18n.tr("cut_CustomConsumables"); font.pixelSize: 18; color: "#191A1A" }
        Rectangle {
            objectName: "addMaterial"
            width: 240; height: 36; radius: 6
            color: addArea.containsMouse ? "#EAF6FF" : "#EDEFF0"
            border.width: addArea.containsMouse ? 1 : 0
            border.color: "#D6EFFF"
            Text { anchors.centerIn: parent; text: "+ " + I18n.tr("cut_CustomMachineAdd"); color: "#41D5DC"; font.pixelSize: 14 }
            MouseArea {
                id: addArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    SettingModel.getCuttingTools()
                    page.addClicked()
                }
            }
        }
        Text {
            objectName: "customGuide"
            visible: !page.haveCustomize && !page.contentLoading
            width: parent.width
            text: I18n.tr("cut_custom_material_nodata_guide")
            font.pixelSize: 13
            color: "#999999"
            wrapMode: Text.Wrap
        }
    }

    ListView {
        id: list
        objectName: "materialList"
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 24
        width: page.width - 48
        clip: true
        spacing: 20
        model: page.contentLoading ? null : page.materialModel
        delegate: Column {
            width: list.width
            spacing: model.typeId === -29 ? 0 : 8
            Text {
                objectName: "materialHeading"
                visible: model.typeId !== -29
                textFormat: Text.PlainText
                text: I18n.tr(model.typeName)
                font.pixelSize: 16
                color: "#666666"
            }
            Repeater {
                model: materials
                Rectangle {
                    objectName: "material_" + modelData.name
                    width: list.width
                    height: 44
                    radius: 6
                    color: rowArea.containsMouse ? "#F5F7FA" : "transparent"
                    Text {
                        objectName: "materialName"
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.right: arrow.left
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: I18n.tr(modelData.name)
                        elide: Text.ElideRight
                        font.pixelSize: 14
                    }
                    Text {
                        id: arrow
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203A"
                        color: "#999999"
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.itemClicked(modelData)
                    }
                }
            }
        }
    }

    Column {
        id: skeleton
        objectName: "loadingSkeleton"
        visible: page.contentLoading
        anchors.top: list.top
        x: 24
        width: page.width - 48
        spacing: 4
        Repeater {
            model: Math.max(1, Math.floor(list.height / 48))
            Rectangle {
                width: skeleton.width
                height: 44
                radius: 8
                color: "#F7F8FA"
                Rectangle {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    height: 16
                    radius: 4
                    color: "#E3E7EA"
                    width: Math.max(72, (parent.width - 40) * (index < page.ratios.length ? page.ratios[index] : 0.68))
                }
                Rectangle {
                    visible: index % 2 === 0
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 12; radius: 6
                    color: "#ECEFF2"
                }
                SequentialAnimation on opacity {
                    running: skeleton.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: 180 * index }
                    NumberAnimation { from: 0.40; to: 0.92; duration: 1700; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 0.92; to: 0.40; duration: 1700; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
