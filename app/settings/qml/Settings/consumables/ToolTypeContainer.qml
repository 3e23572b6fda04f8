import QtQuick 2.15
import "../../Common"

// The tools of a material as read-only chips.
Rectangle {
    id: box

    property var model: []

    radius: 8
    border.color: "#DDDDDD"
    color: "white"
    height: flow.height + 16

    Flow {
        id: flow
        x: 8
        y: 8
        width: box.width - 16
        spacing: 12
        Repeater {
            model: box.model
            Rectangle {
                radius: 4
                color: "#EDEFF0"
                width: label.implicitWidth + 16
                height: label.implicitHeight + 14
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: modelData && modelData.toolType === "knife" ? I18n.tr(I18n.getToolsKey(modelData.knifeName))
                                                                      : I18n.tr("cut_Pen")
                    font.pixelSize: 14
                    color: "#191A1A"
                }
            }
        }
    }
}
