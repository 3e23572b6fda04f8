import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Kalvocore 1.0
import "qrc:/ui/qml/Common"

// Nine distortion kinds and their strength. Each choice is previewed at
// once; closing makes the last preview final (the toolbar sends that), the
// unwarp button removes the distortion.
Item {
    id: root

    property int originalNumber: -1
    property int selectedNumber: -1
    property int curveValue: 0
    property int originalValue: 0
    property bool m_bPreview: false
    property bool m_bDistort: false
    property bool syncing: false
    property bool fixing: false
    property int shadowRadius: 8
    property string i18n: ""
    property var distortModel: [
        { "number": 1, "image": "qrc:/images/elementDistortion/1@2x.png", "strength": 30 },
        { "number": 2, "image": "qrc:/images/elementDistortion/2@2x.png", "strength": 30 },
        { "number": 3, "image": "qrc:/images/elementDistortion/3@2x.png", "strength": 40 },
        { "number": 4, "image": "qrc:/images/elementDistortion/4@2x.png", "strength": 40 },
        { "number": 5, "image": "qrc:/images/elementDistortion/5@2x.png", "strength": 40 },
        { "number": 6, "image": "qrc:/images/elementDistortion/6@2x.png", "strength": 40 },
        { "number": 7, "image": "qrc:/images/elementDistortion/7@2x.png", "strength": 40 },
        { "number": 8, "image": "qrc:/images/elementDistortion/8@2x.png", "strength": 40 },
        { "number": 9, "image": "qrc:/images/elementDistortion/9@2x.png", "strength": 40 }
    ]
    readonly property bool kindSelected: selectedNumber !== -1

    signal applyDistortionParam(var distortData)
    signal restoreDistortionParam()
    signal hide()

    implicitWidth: 320 + 2 * shadowRadius
    implicitHeight: 500 + 2 * shadowRadius
    focus: true

    Component.onCompleted: forceActiveFocus()
    onI18nChanged: I18n.loadLocale(i18n)

    function send(type, value, preview) {
        applyDistortionParam({ "distortType": type, "distortValue": value, "bDdistort": m_bDistort,
                               "bApply": false, "bPreView": preview })
    }

    function report(name, title) {
        CommonManager.reportEvent("PCElementClick",
                                  { "page_code": "ferpc00006", "page_name": "graphic", "page_title": "画布" },
                                  { "element_type": "button", "element_name": name, "element_title": title })
    }

    function clampStrength(v) { return Math.max(0, Math.min(100, v)) }

    function chooseKind(entry) {
        if (selectedNumber === entry.number) {
            selectedNumber = -1
            curveValue = 0
            syncing = true
            strengthSlider.intValue = 0
            strengthSlider.value = 0
            strengthField.text = "0"
            syncing = false
            m_bPreview = false
            send(-1, 0, false)
        } else {
            selectedNumber = entry.number
            curveValue = entry.strength
            m_bPreview = true
            send(entry.number, entry.strength, true)
        }
    }

    // Plus and Minus step the strength of the chosen kind.
    function stepKey(event) {
        var up = event.key === Qt.Key_Plus || event.text === "+"
        var down = event.key === Qt.Key_Minus || event.text === "-"
        if (!up && !down)
            return
        event.accepted = true
        m_bPreview = true
        if (!kindSelected)
            return
        var v = clampStrength(curveValue + (up ? 1 : -1))
        if (v !== curveValue) {
            curveValue = v
            send(selectedNumber, curveValue, m_bPreview)
        }
    }

    onCurveValueChanged: {
        if (syncing)
            return
        if (!strengthField.activeFocus && strengthField.text !== String(curveValue))
            strengthField.text = String(curveValue)
        if (strengthSlider.intValue !== curveValue)
            strengthSlider.intValue = curveValue
    }

    Keys.onPressed: stepKey(event)

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: root.shadowRadius
        radius: 16
        color: "#FFFFFF"
        border.width: 1
        border.color: "#CDD0D9"
        antialiasing: true
        layer.enabled: true
        layer.effect: DropShadow {
            radius: root.shadowRadius
            samples: 32
            color: "#30000000"
            horizontalOffset: 4
            verticalOffset: 4
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16 + root.shadowRadius
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            Text {
                Layout.leftMargin: 2
                Layout.fillWidth: true
                text: I18n.tr("cut_warp")
                font.pixelSize: 16
                color: "#232530"
                elide: Text.ElideRight
            }
            KLButton {
                id: closeButton
                objectName: "closeButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                buttonStyle: 2
                imageSource: "qrc:/images/settingpage/close_black_white.png"
                imageWidth: 28
                imageHeight: 28
                borderWidth: 0
                horizontalPadding: 0
                verticalPadding: 0
                bgColor: "#FFFFFF"
                hoverBgColor: "#F4F5F7"
                pressedBgColor: "#F4F5F7"
                onClicked: {
                    root.m_bPreview = true
                    root.hide()
                    root.report("warp_off", "扭曲关闭")
                }
            }
        }

        Grid {
            id: grid
            objectName: "distortGrid"
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            rowSpacing: 12
            columnSpacing: 12
            Repeater {
                model: root.distortModel
                DistortItem {
                    objectName: "distortItem" + modelData.number
                    number: String(modelData.number)
                    source: modelData.image
                    selected: root.selectedNumber === modelData.number
                    onClicked: root.chooseKind(modelData)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            Text {
                Layout.fillWidth: true
                text: I18n.tr("cut_Adjust")
                font.pixelSize: 14
                color: "#232530"
                elide: Text.ElideRight
            }
            TextField {
                id: strengthField
                objectName: "strengthField"
                Layout.preferredWidth: 56
                Layout.preferredHeight: 28
                enabled: root.kindSelected
                padding: 0
                font.pixelSize: 14
                color: "#232530"
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                selectByMouse: true
                validator: IntValidator { bottom: 0; top: 100 }
                text: "0"
                background: Rectangle {
                    radius: 4
                    color: "#FFFFFF"
                    border.width: 1
                    border.color: "#DEDEDE"
                }
                Keys.onPressed: root.stepKey(event)
                function takeText() {
                    if (root.fixing || text === "")
                        return
                    root.fixing = true
                    if (!/^\d+$/.test(text)) {
                        text = String(root.curveValue)
                    } else {
                        var v = parseInt(text, 10)
                        var c = root.clampStrength(v)
                        if (c !== v)
                            text = String(c)
                        if (c !== root.curveValue) {
                            root.m_bPreview = true
                            root.curveValue = c
                            root.send(root.selectedNumber, root.curveValue, true)
                        }
                    }
                    root.fixing = false
                }
                onTextEdited: takeText()
                onTextChanged: if (activeFocus) takeText()
                onActiveFocusChanged: if (!activeFocus) text = String(root.curveValue)
            }
        }

        CommonSlider {
            id: strengthSlider
            objectName: "strengthSlider"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            enabled: root.kindSelected
            intValue: root.curveValue
            onValueChangedByUser: {
                if (root.syncing)
                    return
                root.m_bPreview = true
                root.curveValue = value
            }
            onPressedChanged: {
                if (!pressed) {
                    root.m_bPreview = true
                    root.send(root.selectedNumber, root.curveValue, true)
                }
            }
        }

        KLButton {
            id: unwarpButton
            objectName: "unwarpButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(128, implicitWidth)
            Layout.preferredHeight: 24
            buttonStyle: 3
            enabled: root.kindSelected
            text: I18n.tr("cut_unwarp")
            radius: 8
            imageWidth: 24
            imageHeight: 24
            imageSource: !enabled ? "qrc:/images/elementDistortion/restore_graying.png"
                                  : hovered ? "qrc:/images/elementDistortion/restore_hovered.png"
                                            : "qrc:/images/elementDistortion/restore.png"
            fontSize: 14
            minimumFontSize: 10
            spacing: 8
            horizontalPadding: 8
            verticalPadding: 8
            maximumLineCount: 2
            borderWidth: 0
            bgColor: "#FFFFFF"
            hoverBgColor: "#FFFFFF"
            pressedBgColor: "#FFFFFF"
            disabledBgColor: "#FFFFFF"
            textColor: "#FF4737"
            hoverTextColor: "#DB3129"
            pressedTextColor: "#DB3129"
            disabledTextColor: "#B4B8C4"
            onClicked: {
                root.selectedNumber = -1
                root.curveValue = 0
                root.send(-1, 0, true)
                root.report("warp_off", "扭曲关闭")
            }
        }

        Item { Layout.fillHeight: true }
    }

    ElementToolTip {
        id: unwarpTip
        objectName: "unwarpTip"
        targetItem: unwarpButton
        boundaryItem: card
        preferredPlacement: "auto"
        text: I18n.tr("cut_unwarp")
        active: unwarpButton.enabled && unwarpButton.hovered
    }
}
