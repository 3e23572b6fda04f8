import QtQuick 2.15
import QtQuick.Controls 2.15

// The mat page: one entry per offered mat, a switch to remember the choice,
// cancel and OK. onReload(json, alignment) fills it from the view's JSON.
Rectangle {
    id: page

    signal confirmed(int type, bool record)
    signal closePadSettingWidget()
    signal cancelClick()
    signal currentItemUpdated(Item item)

    property alias okButton: okButton
    property alias entries: entryModel
    property string curMachine: "T8"
    property bool alignMode: false
    property int selectedKind: -1
    property bool record: false

    // Bounds for what the JSON may ask for.
    readonly property int maxEntries: 64
    readonly property int maxSide: 4096
    readonly property int maxJsonLength: 1048576

    // The most height the window gives the page (the view's JSON may lower
    // it); the page is as tall as its content up to there and scrolls beyond.
    property int maxHeight: maxSide
    readonly property int contentHeight: layout.implicitHeight + 48

    width: 483
    height: Math.min(maxHeight, contentHeight)
    color: "#FFFFFF"
    radius: 12

    // The mat kinds: -1 Null (nothing chosen), 0 None, 1 Short, 2 Long, 3 Card, 4 Multiple.
    readonly property var plateData: ({
        "0": { image: "qrc:/images/plateSetting/none_base_plate.png",
               title: QT_TRANSLATE_NOOP("PlateSetting", "cut_NoCushionPlate"),
               desc: QT_TRANSLATE_NOOP("PlateSetting", "cut_OnlySmartConsumables") },
        "1": { image: "qrc:/images/plateSetting/short_base_plate.png",
               title: QT_TRANSLATE_NOOP("PlateSetting", "cut_OnShortPad"),
               desc: QT_TRANSLATE_NOOP("PlateSetting", "cut_SuitableAllConsumables") },
        "2": { image: "qrc:/images/plateSetting/long_base_plate.png",
               title: QT_TRANSLATE_NOOP("PlateSetting", "cut_OnLongPad"),
               desc: QT_TRANSLATE_NOOP("PlateSetting", "cut_SuitableAllConsumables") },
        "3": { image: "qrc:/images/plateSetting/card_base_plate.png",
               title: QT_TRANSLATE_NOOP("PlateSetting", "cut_OnCardMat"),
               desc: QT_TRANSLATE_NOOP("PlateSetting", "cut_cardPadSelect") },
        "4": { image: "qrc:/images/plateSetting/multiple_base_plate.png",
               title: QT_TRANSLATE_NOOP("PlateSetting", "cut_MultipleStyles"),
               desc: QT_TRANSLATE_NOOP("PlateSetting", "cut_ManuallySelectDuring") }
    })

    function familyKinds(machine, alignment) {
        if (machine === "T6")
            return [0, 1, 2, 4]
        if (machine === "T7")
            return [0, 1, 3, 4]
        if (machine === "T8")
            return alignment ? [1, 2] : [0, 1, 2, 3, 4]
        return [0, 1, 2, 4]
    }

    function titleKey(kind) {
        if (kind === 1 && curMachine === "T7")
            return QT_TRANSLATE_NOOP("PlateSetting", "cut_onMat")
        return plateData[kind].title
    }

    function pictureOf(kind) {
        if (kind === 3 && curMachine === "T7")
            return "qrc:/images/plateSetting/card_base_plate_T7.png"
        return plateData[kind].image
    }

    function translated(key) {
        return qsTranslate("PlateSetting", key)
    }

    function sizeText(value) {
        if (value === undefined || value === null || value === 0 || value === "0" || value === "")
            return ""
        if (typeof value === "number" && isFinite(value))
            return String(value)
        if (typeof value === "string")
            return value.length > 64 ? value.substring(0, 64) : value
        return ""
    }

    function parsed(json) {
        if (json !== null && typeof json === "object")
            return json
        if (typeof json !== "string" || json.length > maxJsonLength)
            return {}
        try {
            var value = JSON.parse(json)
            return (value !== null && typeof value === "object" && !Array.isArray(value)) ? value : {}
        } catch (error) {
            return {}
        }
    }

    function addEntry(kind, text, lose, reason) {
        var title = translated(titleKey(kind))
        // "On mat (30.50x30.50cm)": the size apart from the name, in brackets
        if (text.trim() !== "" && kind !== 0 && kind !== 3 && kind !== 4)
            title += " (" + text.trim() + ")"
        entryModel.append({ kind: kind, title: title, description: translated(plateData[kind].desc),
                            picture: pictureOf(kind), loseEfficacy: lose, reason: reason })
    }

    function onReload(json, alignment) {
        var object = parsed(json)
        alignMode = alignment === true
        curMachine = (typeof object.curMachine === "string" && object.curMachine !== "") ? object.curMachine : "T8"
        if (typeof object.width === "number" && object.width > 0 && object.width <= maxSide)
            page.width = Math.floor(object.width)
        if (typeof object.height === "number" && object.height > 0 && object.height <= maxSide)
            page.maxHeight = Math.floor(object.height)

        var kinds = familyKinds(curMachine, alignMode)
        var data = Array.isArray(object.data) ? object.data : []
        var built = []
        for (var i = 0; i < data.length && i < maxEntries; ++i) {
            var item = data[i]
            if (item === null || typeof item !== "object")
                continue
            var index = item.index
            if (typeof index !== "number" || !isFinite(index))
                continue
            var kind = alignMode ? (kinds.indexOf(index) >= 0 ? index : -1)
                                 : ((index >= 0 && index < kinds.length && index === Math.floor(index)) ? kinds[index] : -1)
            if (kind < 0)
                continue
            built.push({ kind: kind, text: sizeText(item.text), lose: item.loseEfficacy === true,
                         reason: typeof item.content === "string" ? item.content : "" })
        }
        if (!alignMode && built.length > 0 && built[built.length - 1].lose)
            built.pop()

        entryModel.clear()
        selectedKind = -1
        currentItemUpdated(null)
        if (built.length === 0) {
            for (var k = 0; k < kinds.length; ++k)
                addEntry(kinds[k], "", false, "")
        } else {
            for (var b = 0; b < built.length; ++b)
                addEntry(built[b].kind, built[b].text, built[b].lose, built[b].reason)
        }
        // positions are reported to the guide before the next frame: lay out now
        entryColumn.forceLayout()
        layout.forceLayout()
        if (object.isGuide === true)
            choose(1)
    }

    // Chooses the first usable entry of the kind; false when there is none.
    function choose(kind) {
        for (var i = 0; i < entryModel.count; ++i) {
            var entry = entryModel.get(i)
            if (entry.kind === kind && !entry.loseEfficacy) {
                selectedKind = kind
                var item = entryList.itemAt(i)
                currentItemUpdated(item)
                return true
            }
        }
        return false
    }

    ListModel { id: entryModel }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.contentHeight
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: layout
            x: 24
            y: 24
            width: page.width - 48
            spacing: 16

            Item {
                width: parent.width
                height: 24
                Text {
                    text: page.translated(QT_TRANSLATE_NOOP("PlateSetting", "cut_PadSelection"))
                    font.pixelSize: 18
                    font.bold: true
                    color: "#171717"
                }
                Text {
                    id: closeButton
                    objectName: "closeButton"
                    anchors.right: parent.right
                    text: "\u2715"
                    font.pixelSize: 16
                    color: "#6B6E6E"
                    MouseArea { anchors.fill: parent; onClicked: page.closePadSettingWidget() }
                }
            }

            Text {
                width: parent.width
                text: page.translated(QT_TRANSLATE_NOOP("PlateSetting", "cut_ChoosePadConsumable"))
                font.pixelSize: 14
                color: "#6B6E6E"
                wrapMode: Text.WordWrap
            }

            Column {
                id: entryColumn
                width: parent.width
                spacing: 12
                Repeater {
                    id: entryList
                    model: entryModel
                    delegate: PlateItem {
                        width: layout.width
                        kind: model.kind
                        title: model.title
                        description: model.description
                        picture: model.picture
                        loseEfficacy: model.loseEfficacy
                        reason: model.reason
                        showReason: model.kind !== 4
                        chosen: page.selectedKind === model.kind
                        onClicked: page.choose(model.kind)
                    }
                }
            }

            Row {
                spacing: 8
                Switch {
                    id: recordSwitch
                    objectName: "recordSwitch"
                    checked: page.record
                    onToggled: page.record = checked
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.translated(QT_TRANSLATE_NOOP("PlateSetting", "cut_RecordThisOption"))
                    font.pixelSize: 14
                    color: "#171717"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "?"
                    font.pixelSize: 14
                    color: "#A0A3A3"
                    ToolTip.visible: recordHelp.containsMouse
                    ToolTip.text: page.translated(QT_TRANSLATE_NOOP("PlateSetting", "cut_RecordConsumablesTips"))
                    MouseArea { id: recordHelp; anchors.fill: parent; hoverEnabled: true }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 12
                Button {
                    id: cancelButton
                    objectName: "cancelButton"
                    text: page.translated(QT_TRANSLATE_NOOP("PlateSetting", "cut_Cancel"))
                    onClicked: page.cancelClick()
                }
                Button {
                    id: okButton
                    objectName: "okButton"
                    text: page.translated(QT_TRANSLATE_NOOP("PlateSetting", "cut_OK"))
                    enabled: page.selectedKind !== -1
                    onClicked: page.confirmed(page.selectedKind, page.record)
                }
            }
        }
    }
}
