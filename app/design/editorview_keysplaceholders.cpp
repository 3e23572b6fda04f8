#include "editorview.h"

// Keyboard handling of the editor view: empty until its own file replaces
// this one.

#include <QInputMethodEvent>
#include <QKeyEvent>

QString EditorView::FilterInputText(const QString& text)
{
    return text;
}

void EditorView::InputText(std::wstring&) {}

void EditorView::BackSpace() {}

void EditorView::MoveLeft() {}

void EditorView::MoveRight() {}

void EditorView::setShortcutkeyOpt() {}

void EditorView::OnKeyEvent(QKeyEvent*) {}

void EditorView::OnKeyRelease(QKeyEvent*) {}

void EditorView::inputMethodEvent(QInputMethodEvent* event)
{
    QWidget::inputMethodEvent(event);
}
