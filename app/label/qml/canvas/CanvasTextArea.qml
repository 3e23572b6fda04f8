import QtQuick 2.15
import QtQuick.Controls 2.15

// The in-place editor of a label text: limited to maxTextLength characters,
// with a cursor of constant screen width that blinks while editing.
TextArea {
    id: editor
    objectName: "canvasTextArea"

    property bool canvasEditing: false
    property bool styleGestureActive: false
    property string currentCursorColor: "transparent"
    property int maxTextLength: 500
    readonly property real paperScale: {
        var p = editor.parent
        while (p) {
            if (p.scale > 0 && p.zoom !== undefined)
                return p.scale
            p = p.parent
        }
        return 1
    }
    property string validText: ""
    property int validCursor: 0
    property bool limiting: false

    signal escapePressed()
    signal textEditedByUser(string text)
    // Input was refused or cut at maxTextLength.
    signal textLimitReached()
    // Undo and redo are the editor's, which does not carry them out in this
    // version: their keys are handed on, not taken by the text.
    signal historyKeyPressed(bool undo)

    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
    selectByMouse: true
    persistentSelection: false
    background: null
    padding: 0
    leftInset: 0
    rightInset: 0
    topInset: 0
    bottomInset: 0
    color: "#000000"
    selectionColor: "#D9F7F7"
    placeholderText: qsTr("双击输入")
    readOnly: !canvasEditing
    activeFocusOnPress: canvasEditing
    cursorVisible: canvasEditing
    cursorDelegate: Rectangle {
        width: Math.max(1, 2 / editor.paperScale)
        color: editor.canvasEditing ? editor.currentCursorColor : "transparent"
    }

    function rememberValidText() {
        validText = text
        validCursor = cursorPosition
    }
    function restoreValidText() {
        text = validText
        cursorPosition = Math.max(0, Math.min(validCursor, length))
    }
    function cutToLimit() {
        remove(maxTextLength, length)
        cursorPosition = Math.min(cursorPosition, maxTextLength)
        rememberValidText()
    }
    function enforceMaxTextLengthAndNotify() {
        if (limiting)
            return
        limiting = true
        var refused = false
        if (length <= maxTextLength) {
            rememberValidText()
        } else if (validText.length >= maxTextLength) {
            var growth = length - validText.length
            if (growth > 0 && growth <= 32)
                restoreValidText()
            else
                cutToLimit()
            refused = true
        } else {
            cutToLimit()
            refused = true
        }
        editor.textEditedByUser(editor.text)
        limiting = false
        if (refused)
            editor.textLimitReached()
        if (canvasEditing && length > maxTextLength)
            Qt.callLater(function() {
                if (editor.canvasEditing && editor.length > editor.maxTextLength)
                    editor.enforceMaxTextLengthAndNotify()
            })
    }
    function pasteWithLimit() {
        if (!canvasEditing || limiting)
            return
        var room = maxTextLength - (length - (selectionEnd - selectionStart))
        if (room <= 0) {
            textLimitReached()
            return
        }
        paste()
        enforceMaxTextLengthAndNotify()
    }
    function refreshCursorPosition(pos, selStart, selEnd) {
        if (!canvasEditing)
            return
        var p = (pos !== undefined && pos >= 0) ? pos : cursorPosition
        var s0 = (selStart !== undefined && selStart >= 0) ? selStart : selectionStart
        var s1 = (selEnd !== undefined && selEnd >= 0) ? selEnd : selectionEnd
        var c = Math.max(0, Math.min(p, length))
        Qt.callLater(function() {
            if (s0 >= 0 && s1 > s0) {
                editor.select(Math.max(0, Math.min(s0, editor.length)), Math.max(0, Math.min(s1, editor.length)))
            } else {
                if (c > 0)
                    editor.cursorPosition = c - 1
                else if (editor.length > 0)
                    editor.cursorPosition = 1
                editor.cursorPosition = c
            }
            var visible = editor.cursorVisible
            editor.cursorVisible = false
            editor.cursorVisible = visible || editor.canvasEditing
        })
    }

    onCanvasEditingChanged: {
        if (canvasEditing) {
            currentCursorColor = "#30CCD8"
            rememberValidText()
            Qt.callLater(function() {
                if (!editor.canvasEditing)
                    return
                editor.forceActiveFocus()
                if (editor.length > 0 && editor.cursorPosition === 0 && editor.selectionEnd === editor.selectionStart)
                    editor.cursorPosition = editor.length
                editor.rememberValidText()
            })
        } else {
            currentCursorColor = "transparent"
            styleGestureActive = false
            Qt.callLater(function() {
                if (editor.canvasEditing)
                    return
                editor.deselect()
                editor.focus = false
                editor.currentCursorColor = "transparent"
            })
        }
    }
    onStyleGestureActiveChanged: {
        if (styleGestureActive || canvasEditing)
            currentCursorColor = "#30CCD8"
    }
    onTextChanged: if (canvasEditing) enforceMaxTextLengthAndNotify()
    onInputMethodComposingChanged: if (canvasEditing && !inputMethodComposing) enforceMaxTextLengthAndNotify()
    onContentHeightChanged: if (canvasEditing) enforceMaxTextLengthAndNotify()

    Keys.onPressed: {
        if (event.key === Qt.Key_Escape) {
            event.accepted = true
            editor.escapePressed()
            return
        }
        if (!canvasEditing)
            return
        var ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        if (ctrl && (event.key === Qt.Key_Z || event.key === Qt.Key_Y)) {
            event.accepted = true
            historyKeyPressed(event.key === Qt.Key_Z && !(event.modifiers & Qt.ShiftModifier))
            return
        }
        if (event.matches(StandardKey.Paste)) {
            event.accepted = true
            pasteWithLimit()
            return
        }
        if (length >= maxTextLength && selectionStart === selectionEnd) {
            if (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut) || event.matches(StandardKey.SelectAll))
                return
            var k = event.key
            if (k === Qt.Key_Backspace || k === Qt.Key_Delete || k === Qt.Key_Left || k === Qt.Key_Right
                    || k === Qt.Key_Up || k === Qt.Key_Down || k === Qt.Key_Home || k === Qt.Key_End || k === Qt.Key_Tab)
                return
            if (event.text.length > 0 || k === Qt.Key_Return || k === Qt.Key_Enter) {
                event.accepted = true
                textLimitReached()
            }
        }
    }

    Timer {
        interval: 500
        repeat: true
        running: editor.visible && editor.canvasEditing && !editor.readOnly && !editor.styleGestureActive
        onTriggered: editor.currentCursorColor = editor.currentCursorColor === "transparent" ? "#30CCD8" : "transparent"
    }

    MouseArea {
        anchors.fill: parent
        z: 1000
        enabled: !editor.canvasEditing
        acceptedButtons: Qt.NoButton
        hoverEnabled: false
    }
}
