import QtQuick 2.15
import "../Common"

// The mat page: the default mat size of the machine series. With no mat
// known besides "not set" (no machine family yet) it says why instead.
Item {
    id: page

    readonly property bool matsKnown: SettingModel.backingBoardSize.length > 1
    signal notice(string key, bool ok)

    function followIndex() {
        var index = SettingModel.backingBoardIndex
        if (sizeBox.count === 0 || index < 0 || index >= sizeBox.count) {
            sizeBox.select(-1)
            return
        }
        if (sizeBox.currentIndex === index)
            sizeBox.select(-1)
        sizeBox.select(index)
    }

    Text {
        id: title
        x: 24
        y: 20
        height: 20
        text: I18n.tr("cut_DefaultSize")
        font.pixelSize: 14
        color: "#191A1A"
    }
    RoundComboBox {
        id: sizeBox
        objectName: "padSizeBox"
        anchors.top: title.bottom
        anchors.topMargin: 8
        x: 24
        width: page.width - 48
        height: 36
        model: page.matsKnown ? SettingModel.backingBoardSize : []
        emptyText: "cut_NoMatSizes"
        onChosen: SettingModel.setBackingBoard(index)
        onEmptyPressed: page.notice("cut_NoMatSizes", false)
    }
    Connections {
        target: SettingModel
        function onSetBackingBoardResult(success) { success ? sizeBox.confirmChoice() : sizeBox.rejectChoice() }
        function onBackingBoardIndexChanged() { Qt.callLater(page.followIndex) }
        function onBackingBoardSizeChanged() { Qt.callLater(page.followIndex) }
    }
    Component.onCompleted: followIndex()
}
