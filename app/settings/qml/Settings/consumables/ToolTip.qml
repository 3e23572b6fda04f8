import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../../Common"

// A tooltip with an optional bold title and up to two texts.
T.ToolTip {
    id: tip

    property string titleText: ""
    property string contentText: ""
    property string contentText2: ""
    property int maxWidth: 250

    delay: 200
    timeout: 3000
    padding: 10

    contentItem: Column {
        spacing: 3
        width: Math.min(tip.maxWidth, Math.max(titleLabel.implicitWidth, contentLabel.implicitWidth,
                                               content2Label.implicitWidth))
        Text {
            id: titleLabel
            objectName: "tipTitle"
            visible: tip.titleText !== ""
            width: parent.width
            text: I18n.tr(tip.titleText)
            font.pixelSize: 14
            font.bold: true
            color: "#191919"
            wrapMode: Text.Wrap
        }
        Text {
            id: contentLabel
            objectName: "tipContent"
            visible: tip.contentText !== ""
            width: parent.width
            text: I18n.tr(tip.contentText)
            font.pixelSize: 14
            color: "#191919"
            wrapMode: Text.Wrap
        }
        Text {
            id: content2Label
            visible: tip.contentText2 !== ""
            width: parent.width
            text: I18n.tr(tip.contentText2)
            font.pixelSize: 14
            color: "#191919"
            wrapMode: Text.Wrap
        }
    }
    background: Rectangle {
        color: "white"
        radius: 8
        border.width: 1
        border.color: "#E0E0E0"
    }
}
