import QtQuick 2.15
import "../Common"

// The calibration page: the card of the machine series; the button starts
// its calibration once the card is chosen.
Item {
    id: page

    property bool selected: false
    readonly property var cards: [
        { series: "Crafter Notch Plus", picture: "qrc:/images/settingpage/CutAfterPrint.png",
          title: "cut_CutAfterPrintCal", text: "cut_CutAfterPrintCalCnt", type: 1 },
        { series: "Nova Notch Max", picture: "qrc:/images/settingpage/CutAfterPrint.png",
          title: "cut_CutAfterPrintCal", text: "cut_CutAfterPrintCalCnt", type: 3 },
        { series: "Flint Notch Mini", picture: "qrc:/images/settingpage/CuttingTool.png",
          title: "cut_Blade_pressure", text: "cut_Blade_pressure2", type: 2 }
    ]
    property var card: cardOf(SettingModel.curMachineSeries)

    function cardOf(series) {
        for (var i = 0; i < cards.length; ++i) {
            if (cards[i].series === series)
                return cards[i]
        }
        return cards[0]
    }
    function resetSelection() { selected = false }

    Connections {
        target: SettingModel
        function onCurMachineSeriesChanged() { page.card = page.cardOf(SettingModel.curMachineSeries) }
    }
    Component.onCompleted: resetSelection()

    Rectangle {
        id: cardFrame
        objectName: "calibrationCard"
        x: 24
        y: 20
        width: page.width - 48
        height: 120
        radius: 8
        border.width: 1
        border.color: page.selected ? "#30CCD8" : "#DDDDDD"
        color: page.selected ? "#F1FBFB" : "white"
        Row {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            Image {
                width: 96
                height: 96
                source: page.card.picture
                fillMode: Image.PreserveAspectFit
            }
            Column {
                width: parent.width - 96 - 12 - 30
                spacing: 6
                Text {
                    objectName: "calibrationTitle"
                    text: I18n.tr(page.card.title)
                    font.pixelSize: 14
                    font.bold: true
                    color: "#191A1A"
                    width: parent.width
                    wrapMode: Text.Wrap
                }
                Text {
                    text: I18n.tr(page.card.text)
                    font.pixelSize: 12
                    color: "#666666"
                    width: parent.width
                    wrapMode: Text.Wrap
                }
            }
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            width: 18
            height: 18
            radius: 9
            color: page.selected ? "#30CCD8" : "transparent"
            border.width: 1
            border.color: page.selected ? "#30CCD8" : "#C9CDD4"
            Text { anchors.centerIn: parent; visible: page.selected; text: "\u2713"; color: "white"; font.pixelSize: 12 }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: page.selected = true
        }
    }
    Rectangle {
        id: startButton
        objectName: "startCalibration"
        property bool canStart: page.selected
        anchors.top: cardFrame.bottom
        anchors.topMargin: 24
        x: 24
        width: 160
        height: 36
        radius: 18
        color: canStart ? "#171717" : "#B2B2B2"
        Text { anchors.centerIn: parent; text: I18n.tr("cut_StartCal"); color: "white"; font.pixelSize: 14 }
        MouseArea {
            anchors.fill: parent
            enabled: startButton.canStart
            cursorShape: Qt.PointingHandCursor
            onClicked: SettingModel.startMachineCalibration(page.card.type)
        }
    }
}
