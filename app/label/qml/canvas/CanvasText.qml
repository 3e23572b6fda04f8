import QtQuick 2.15

// The text area of a label text element: its editor and the interface the
// element drives it through.
Item {
    id: root
    anchors.fill: parent

    property alias text: editor.text
    property alias textDocument: editor.textDocument
    property alias font: editor.font
    property alias color: editor.color
    property alias cursorPosition: editor.cursorPosition
    property alias selectionStart: editor.selectionStart
    property alias selectionEnd: editor.selectionEnd
    property alias length: editor.length
    property alias horizontalAlignment: editor.horizontalAlignment
    property alias placeholderText: editor.placeholderText
    property alias canvasEditing: editor.canvasEditing
    property alias styleGestureActive: editor.styleGestureActive
    readonly property bool editorHasActiveFocus: editor.activeFocus
    property int verticalTextAlignment: 0

    signal escapePressed()
    signal textEditedByUser(string text)
    signal editorFocusChanged()
    signal textLimitReached()
    signal historyKeyPressed(bool undo)

    function select(start, end) { editor.select(start, end) }
    function deselect() { editor.deselect() }
    function selectAllText() { editor.selectAll() }
    function forceEditorFocus() { editor.forceActiveFocus() }
    function clearEditorFocus() {
        editor.deselect()
        editor.focus = false
    }
    function refreshCursorPosition(pos, selStart, selEnd) { editor.refreshCursorPosition(pos, selStart, selEnd) }

    CanvasTextArea {
        id: editor
        anchors.fill: parent
        anchors.leftMargin: 7
        anchors.topMargin: 6
        anchors.rightMargin: 7
        anchors.bottomMargin: 6
        verticalAlignment: root.verticalTextAlignment === 2 ? TextEdit.AlignVCenter
                         : root.verticalTextAlignment === 1 ? TextEdit.AlignBottom : TextEdit.AlignTop
        onEscapePressed: root.escapePressed()
        onTextEditedByUser: root.textEditedByUser(editor.text)
        onActiveFocusChanged: root.editorFocusChanged()
        onTextLimitReached: root.textLimitReached()
        onHistoryKeyPressed: root.historyKeyPressed(undo)
    }
}
