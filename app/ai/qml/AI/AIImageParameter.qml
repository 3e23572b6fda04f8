import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// The aspect and image-count pickers.
Row {
    id: parameters
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    property alias scaleBox: scaleBox
    property alias countBox: countBox
    signal scalePicked(int index)
    signal countPicked(int count)
    height: 46
    spacing: 10

    ComboBox {
        id: scaleBox
        objectName: "aiScalePicker"
        width: Math.min(160, (parameters.width - parameters.spacing) / 2)
        model: ["1:1", "2:3", "3:2"]
        currentIndex: Math.max(0, Math.min(count - 1, parameters.hasController ? mainWindowCpp.selectedScaleType : 0))
        onActivated: parameters.scalePicked(index)
    }
    ComboBox {
        id: countBox
        objectName: "aiCountPicker"
        width: Math.min(160, (parameters.width - parameters.spacing) / 2)
        model: ["1 " + I18n.tr("cut_images"), "2 " + I18n.tr("cut_images")]
        currentIndex: Math.max(0, Math.min(count - 1, (parameters.hasController ? mainWindowCpp.selectedImageCount : 1) - 1))
        onActivated: parameters.countPicked(index + 1)
    }
}
