import QtQuick 2.15
import QtQuick.Controls 2.15
import Kalvocore 1.0

// The print-then-cut alignment step: two pictures for the chosen mat, then
// either skip the alignment frame or create one; both lead to the mat page.
Rectangle {
    id: page

    signal skipAlign()
    signal jumpPadSeting()
    signal currentItemUpdated(Item item)

    property int selectIndex: -1
    property alias okButton: createButton

    width: 440
    height: layout.implicitHeight + 48
    color: "#FFFFFF"
    radius: 12

    readonly property var pictures: selectIndex === 2
        ? ["qrc:/images/calication/align_long_pad.png", "qrc:/images/calication/align_long.png"]
        : ["qrc:/images/calication/align_short_pad.png", "qrc:/images/calication/align_short.png"]

    function report(name, title) {
        if (!CommonManager)
            return
        CommonManager.reportEvent("PCElementClick",
            { "page_code": "ferpc00054", "page_name": "print_cut_counter_support\u200B",
              "page_title": "打印后切割对位辅助" },
            { "element_type": "button", "element_name": name, "element_title": title })
    }

    Column {
        id: layout
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16

        Text {
            text: qsTr("cut_setAlignFrame")
            font.pixelSize: 18
            font.bold: true
            color: "#171717"
        }
        Row {
            spacing: 16
            anchors.horizontalCenter: parent.horizontalCenter
            Image { objectName: "stepPicture1"; source: page.pictures[0] }
            Image { objectName: "stepPicture2"; source: page.pictures[1] }
        }
        Text {
            width: parent.width
            text: qsTr("cut_setAlignFrameDesc")
            font.pixelSize: 14
            color: "#6B6E6E"
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            Button {
                objectName: "skipButton"
                text: qsTr("cut_skip")
                onClicked: {
                    page.report("without_guide_frame", "不需要辅助框")
                    page.skipAlign()
                    page.jumpPadSeting()
                }
            }
            Button {
                id: createButton
                objectName: "createButton"
                text: qsTr("cut_createAlignFrame")
                onClicked: {
                    page.report("with_guide_frame", "创建辅助框")
                    page.jumpPadSeting()
                }
            }
        }
    }
}
