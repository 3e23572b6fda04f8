import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Kalvocore 1.0
import "qrc:/ui/qml/Common"

// Bends the selected text from -100 (concave) to 100 (bulging). Every
// change is previewed at once (a drag at most every 100 ms, and its final
// value); Cancel, or closing without Apply, brings the starting value back.
Item {
    id: root

    property int curveValue: 0
    property int originalValue: 0
    property bool suppressApply: false
    property bool skipRestoreOnClose: false
    property bool m_preView: true
    property bool throttleApplyPending: false
    property bool syncing: false
    property bool fixing: false
    property int shadowRadius: 8
    property string i18n: ""
    property int currentModel: 0

    signal applyCurvature(int curvature, bool preView)
    signal hide()

    implicitWidth: 332 + 2 * shadowRadius
    implicitHeight: 156 + 2 * shadowRadius
    focus: true

    Component.onCompleted: forceActiveFocus()
    Component.onDestruction: {
        if (!skipRestoreOnClose && originalValue !== curveValue) {
            applyCurvature(originalValue, m_preView)
            suppressApply = true   // the restore above is the one message
            curveValue = originalValue
        }
    }
    onI18nChanged: I18n.loadLocale(i18n)

    function clampCurve(v) { return Math.max(-100, Math.min(100, v)) }

    function applyNow() {
        if (!suppressApply)
            applyCurvature(curveValue, m_preView)
    }

    function applyThrottled() {
        if (!throttle.running) {
            applyNow()
            throttleApplyPending = false
            throttle.start()
        } else {
            throttleApplyPending = true
        }
    }

    function report(name, title) {
        CommonManager.reportEvent("PCElementClick",
                                  { "page_code": "ferpc00006", "page_name": "graphic", "page_title": "画布" },
                                  { "element_type": "button", "element_name": name, "element_title": title })
    }

    // Plus and Minus step the curvature; true when the key was taken.
    function stepKey(event) {
        if (event.key === Qt.Key_Plus || event.text === "+") {
            curveValue = clampCurve(curveValue + 1)
            event.accepted = true
            return true
        }
        if (event.key === Qt.Key_Minus || event.text === "-") {
            curveValue = clampCurve(curveValue - 1)
            event.accepted = true
            return true
        }
        return false
    }

    onCurveValueChanged: {
        if (syncing)
            return
        currentModel = curveValue === 0 ? 0 : (curveValue < 0 ? 1 : 2)
        syncing = true
        if (!valueField.activeFocus)
            valueField.text = String(curveValue)
        slider.intValue = curveValue
        syncing = false
        if (suppressApply)
            return
        if (slider.pressed) {
            applyThrottled()
        } else {
            throttle.stop()
            throttleApplyPending = false
            applyNow()
        }
    }

    Keys.onPressed: stepKey(event)

    Timer {
        id: throttle
        interval: 100
        repeat: false
        onTriggered: {
            if (root.suppressApply || !root.throttleApplyPending)
                return
            root.throttleApplyPending = false
            root.applyNow()
            if (slider.pressed)
                throttle.start()
        }
    }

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
                Layout.fillWidth: true
                text: I18n.tr("cut_curveValue")
                font.pixelSize: 14
                color: "#232530"
                elide: Text.ElideRight
            }
            TextField {
                id: valueField
                objectName: "curveField"
                Layout.preferredWidth: 56
                Layout.preferredHeight: 28
                padding: 0
                font.pixelSize: 14
                color: "#232530"
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                selectByMouse: true
                validator: IntValidator { bottom: -100; top: 100 }
                text: "0"
                background: Rectangle {
                    radius: 4
                    color: "#FFFFFF"
                    border.width: 1
                    border.color: "#DEDEDE"
                }
                // Minus starts a negative number when nothing precedes it;
                // elsewhere Plus and Minus step the value.
                Keys.onPressed: {
                    var startsNumber = (event.key === Qt.Key_Minus || event.text === "-")
                            && (cursorPosition === 0 || selectedText === text) && text.charAt(0) !== "-"
                    if (!startsNumber)
                        root.stepKey(event)
                }
                onTextEdited: {
                    if (text === "" || !acceptableInput)
                        return
                    var v = parseInt(text, 10)
                    if (!isNaN(v))
                        root.curveValue = root.clampCurve(v)
                }
                onTextChanged: {
                    if (!activeFocus || root.fixing)
                        return
                    if (text === "" || text === "-")
                        return
                    root.fixing = true
                    if (!/^[-]?\d+$/.test(text)) {
                        text = String(root.curveValue)
                        cursorPosition = text.length
                    } else {
                        var v = parseInt(text, 10)
                        var c = root.clampCurve(v)
                        if (c !== root.curveValue)
                            root.curveValue = c
                        if (c !== v)
                            text = String(c)
                    }
                    root.fixing = false
                }
                onEditingFinished: {
                    var v = parseInt(text, 10)
                    var c = isNaN(v) ? root.curveValue : root.clampCurve(v)
                    root.curveValue = c
                    text = String(c)
                }
                onActiveFocusChanged: {
                    if (!activeFocus)
                        text = String(root.curveValue)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            spacing: 12
            Image {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                source: root.currentModel === 1 ? "qrc:/images/settingpage/concave_select@2x.png"
                                                : "qrc:/images/settingpage/concave@2x.png"
            }
            CenterZeroSlider {
                id: slider
                objectName: "curveSlider"
                Layout.preferredWidth: 220
                Layout.preferredHeight: 24
                intValue: root.curveValue
                onValueChangedByUser: {
                    valueField.text = String(value)
                    root.curveValue = value
                }
                onPressedChanged: {
                    if (!pressed) {
                        throttle.stop()
                        root.throttleApplyPending = false
                        root.applyNow()
                    }
                }
            }
            Image {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                source: root.currentModel === 2 ? "qrc:/images/settingpage/bulge_seleced@2x .png"
                                                : "qrc:/images/settingpage/bulge@2x.png"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            spacing: 16
            KLButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 36
                buttonStyle: 1
                radius: 32
                text: I18n.tr("cut_Cancel")
                fontSize: 14
                bgColor: "#FFFFFF"
                hoverBgColor: "#F7F8FA"
                pressedBgColor: "#F7F8FA"
                disabledBgColor: "#FFFFFF"
                borderWidth: 1
                borderColor: "#191B23"
                disabledBorderColor: "#B4B8C4"
                textColor: "#191B23"
                disabledTextColor: "#B4B8C4"
                enabled: root.originalValue !== root.curveValue
                onClicked: {
                    root.skipRestoreOnClose = true
                    root.applyCurvature(root.originalValue, root.m_preView)
                    root.hide()
                    root.report("text_curve_off", "文字曲线关闭")
                }
            }
            KLButton {
                id: applyButton
                objectName: "applyButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 36
                buttonStyle: 1
                radius: 32
                text: I18n.tr("cut_Apply")
                fontSize: 14
                borderWidth: 0
                bgColor: "#191B23"
                hoverBgColor: "#434756"
                pressedBgColor: "#434756"
                disabledBgColor: "#B4B8C4"
                textColor: "#FFFFFF"
                hoverTextColor: "#FFFFFF"
                pressedTextColor: "#FFFFFF"
                disabledTextColor: "#FFFFFF"
                onClicked: {
                    root.m_preView = false
                    root.skipRestoreOnClose = true
                    root.applyCurvature(root.curveValue, false)
                    root.hide()
                    root.report("text_curve_confirmed", "文字曲线确定")
                }
            }
        }
    }
}
