// The panel's own keys and committed input-method text as commands for the
// design window; the events go on to the panel as usual. The filter also
// hears the lists resizing.
#include "layerctrlframe.h"

#include "klpushbutton.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

// Turns the panel's own key presses and committed input-method text into sig_mergeType commands. A
// key press goes through handlePanelKey, which sends at most one command for it, while committed
// text goes out directly as "inputText". A resize of any other watched object is passed to
// listResized, which refits the rows.
bool LayerCtrlFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched != this)
        listResized(watched);
    if (watched == this) {
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            // A non-empty preedit string means composition is still going on; only text that comes
            // without one may go out.
            if (!input->preeditString().isEmpty())
                return false;
            if (!input->commitString().isEmpty())
                emit sig_mergeType(QStringLiteral("inputText"), input->commitString());
        } else if (event->type() == QEvent::KeyPress) {
            handlePanelKey(static_cast<QKeyEvent*>(event));
        }
    }
    return QFrame::eventFilter(watched, event);
}

void LayerCtrlFrame::handlePanelKey(QKeyEvent* event)
{
    const int key = event->key();
    const QString text = event->text();
    const bool control = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    // This is an exact match, so Ctrl+Shift+] is no "layerUp"; control above only asks that Ctrl
    // be among the keys held.
    const bool onlyControl = event->modifiers() == Qt::ControlModifier;
    const auto send = [this](const QString& command, const QString& second = QString()) {
        emit sig_mergeType(command, second);
    };
    // The first row whose key matches decides, even when its button is off.
    const auto byButton = [&send](KLPushButton* button) {
        // A null or disabled button sends nothing. The command is the button's "key" property, so
        // changing that property changes the shortcut too.
        if (button && button->isEnabled())
            send(button->property("key").toString());
    };
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (!text.isEmpty())
            send(QStringLiteral("inputText"), text);
    } else if (key == Qt::Key_Backspace) {
        // This must come before the last row: Backspace carries one control character as its text,
        // which text.size() == 1 would pass on as typed input.
        send(QStringLiteral("backspace"));
    } else if (key == Qt::Key_Delete) {
        send(QStringLiteral("delete"));
    } else if (key == Qt::Key_D && control) {
        byButton(m_pCopyPasteBtn);
    } else if (key == Qt::Key_G && control) {
        byButton(m_pGroupBtn);
    } else if (event->matches(QKeySequence::Undo)) {
        byButton(m_pUndoBtn);
    } else if (event->matches(QKeySequence::Redo)) {
        byButton(m_pRedoBtn);
    } else if (event->matches(QKeySequence::SelectAll)) {
        send(QStringLiteral("selectAll"));
    } else if (event->matches(QKeySequence::Copy)) {
        send(QStringLiteral("copy"));
    } else if (event->matches(QKeySequence::Paste)) {
        send(QStringLiteral("paste"));
    } else if (event->matches(QKeySequence::Cut)) {
        send(QStringLiteral("cut"));
    } else if (key == Qt::Key_BracketRight && onlyControl) {
        send(QStringLiteral("layerUp"));
    } else if (key == Qt::Key_BracketLeft && onlyControl) {
        send(QStringLiteral("layerDown"));
    } else if (key == Qt::Key_Left) {
        send(QStringLiteral("left"));
    } else if (key == Qt::Key_Right) {
        send(QStringLiteral("right"));
    } else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || text.size() == 1) {
        // A letter or digit key can arrive without text, and then nothing is sent.
        if (!text.isEmpty())
            send(QStringLiteral("inputText"), text);
    }
}
