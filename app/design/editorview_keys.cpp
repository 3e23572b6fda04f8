// The editor view's keyboard: key presses and releases from its event
// filter, input-method commits, the shortcuts and the typing operations the
// design window calls.

#include "editorview.h"

#include "svgdocument.h"
#include "svgutil.h"
#include "logcategories.h"

#include <QApplication>
#include <QDebug>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

#include <cmath>

namespace {

constexpr int kTextElementType = 85;
constexpr float kStraightCurvature = 0.0001f;

// The event's own modifiers are Ctrl and nothing else.
bool exactCtrl(const QKeyEvent* event)
{
    return event->modifiers() == Qt::ControlModifier;
}

// Ctrl is among the keys held now (others may be held too).
bool heldCtrl()
{
    return QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

bool isLineBreak(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x000D || u == 0x000A || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// Keys held with Ctrl or Alt report control characters as their text
// (Ctrl+B gives U+0002); such characters are no typing, and XML cannot
// hold them, so a text made of them is not typed. Line breaks and tabs are.
bool isControlText(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool control = u < 0x20 || u == 0x7F;
        if (!control || u == '\r' || u == '\n' || u == '\t')
            return false;
    }
    return true;
}

bool isLetterOrDigitKey(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

QString EditorView::FilterInputText(const QString& text)
{
    if (!m_pDocument)
        return text;
    const CSVGElement* element = m_pDocument->GetSingleSelected(true);
    if (!element || element->GetType() != kTextElementType)
        return text;
    const float curvature = g_svgUtil.StrToNumber(element->GetAttribute(L"text-curvature"));
    if (!(std::fabs(curvature) > kStraightCurvature))
        return text;
    QString filtered;
    filtered.reserve(text.size());
    for (const QChar c : text) {
        if (!isLineBreak(c))
            filtered.append(c);
    }
    return filtered;
}

void EditorView::InputText(std::wstring& text)
{
    setFocus();
    const QString filtered = FilterInputText(QString::fromStdWString(text));
    text = filtered.toStdWString();
    if (text.empty() || !m_pDocument)
        return;
    m_pDocument->InputText(text);
    m_lastInputTime = QDateTime::currentDateTime();
    refreshAfterEdit();
}

void EditorView::BackSpace()
{
    setFocus();
    if (!m_pDocument)
        return;
    if (m_pDocument->InputBackSpace()) {
        m_lastInputTime = QDateTime::currentDateTime();
        if (m_pDocument->IsDirty())
            update();
        return;
    }
    OnDel();
}

void EditorView::MoveLeft()
{
    moveCaretOrSelection(&CSVGDocument::MoveLeft);
}

void EditorView::MoveRight()
{
    moveCaretOrSelection(&CSVGDocument::MoveRight);
}

// The caret of a text under edit moves one character, otherwise the
// selection one unit.
void EditorView::moveCaretOrSelection(bool (CSVGDocument::*move)())
{
    setFocus();
    if (!m_pDocument)
        return;
    if ((m_pDocument->*move)())
        m_lastInputTime = QDateTime::currentDateTime();
    refreshAfterEdit();
}

// Filters and types a text at the caret of the text under edit.
void EditorView::typeText(const QString& text)
{
    if (isControlText(text))
        return;
    const QString filtered = FilterInputText(text);
    if (filtered.isEmpty() || !m_pDocument)
        return;
    m_pDocument->InputText(filtered.toStdWString());
    m_lastInputTime = QDateTime::currentDateTime();
    refreshAfterEdit();
}

void EditorView::OnKeyEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->matches(QKeySequence::SelectAll)) {
        if (m_pDocument) {
            m_pDocument->SelectAll();
            refreshAfterEdit();
        }
    } else if (key == Qt::Key_BracketRight && exactCtrl(event)) {
        LayerUP();
    } else if (key == Qt::Key_BracketLeft && exactCtrl(event)) {
        LayerDown();
    } else if (key == Qt::Key_1 && exactCtrl(event)) {
        // Reserved: nothing.
    } else if ((key == Qt::Key_2 && exactCtrl(event)) || event->matches(QKeySequence::Copy)
               || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) || key == Qt::Key_F5
               || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Copy, paste, cut, Backspace and Delete are shortcuts.
    } else if (key == Qt::Key_Down) {
        moveCaretOrSelection(&CSVGDocument::MoveDown);
    } else if (key == Qt::Key_Up) {
        moveCaretOrSelection(&CSVGDocument::MoveUp);
    } else if (key == Qt::Key_Left) {
        moveCaretOrSelection(&CSVGDocument::MoveLeft);
    } else if (key == Qt::Key_Right) {
        moveCaretOrSelection(&CSVGDocument::MoveRight);
    } else if (key == Qt::Key_Escape) {
        // A text under edit stays selected, its values back in the toolbar.
        if (m_pDocument && m_pDocument->FinishTextEdit())
            update();
        SetDrawTool(ToolSelect, {}, {}, false, false);
    } else if (key == Qt::Key_Return) {
        typeText(event->text());
    } else if (key == Qt::Key_Space) {
        m_bSpacePressed = true;
        typeText(event->text());
    } else if (key == Qt::Key_S && heldCtrl()) {
        callMainWindow("requestSaveProject");
    } else if (key == Qt::Key_D && heldCtrl()) {
        if (m_pDocument) {
            m_pDocument->Duplicate();
            refreshAfterEdit();
        }
    } else if (key == Qt::Key_G && heldCtrl()) {
        if (m_pDocument) {
            m_pDocument->Group();
            refreshAfterEdit();
        }
    } else if (isLetterOrDigitKey(key) || event->text().size() == 1) {
        typeText(event->text());
    }
}

void EditorView::OnKeyRelease(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space)
        m_bSpacePressed = false;
    if (!m_pDocument)
        return;
    if (key == Qt::Key_Alt)
        m_pDocument->ClearPendingList();
    if (isArrowKey(key) && !event->isAutoRepeat()) {
        // A nudge that moved something is a change of the design, as a
        // drag is: the window starts its autosave and marks the tab.
        const bool nudged = m_pDocument->HasPendingCommand();
        m_pDocument->FinishTransform();
        if (nudged)
            m_pDocument->EmitSaveDoProject();
    }
    if (key == Qt::Key_V && !event->isAutoRepeat() && heldCtrl())
        m_pDocument->EmitSaveDoProject();
}

void EditorView::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->preeditString().isEmpty() && !event->commitString().isEmpty())
        typeText(event->commitString());
    QWidget::inputMethodEvent(event);
}

void EditorView::setShortcutkeyOpt()
{
    const auto add = [this](const QKeySequence& keys, Qt::ShortcutContext context, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    const auto withDocument = [this](void (CSVGDocument::*operation)()) {
        return [this, operation] {
            if (!m_pDocument)
                return;
            (m_pDocument->*operation)();
            refreshAfterEdit();
        };
    };

    add(QKeySequence(Qt::CTRL + Qt::Key_Plus), Qt::WindowShortcut, [this] { ZoomIn(); });
    add(QKeySequence(Qt::CTRL + Qt::Key_Minus), Qt::WindowShortcut, [this] { ZoomOut(); });
    add(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketRight), Qt::WindowShortcut, [this] {
        qCDebug(lcDesign) << "LayerTop";
        LayerTop();
    });
    add(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketLeft), Qt::WindowShortcut, [this] {
        qCDebug(lcDesign) << "LayerBottom";
        LayerBottom();
    });
    add(QKeySequence::Redo, Qt::WindowShortcut, [this] { OnRedo(); });
    // Ctrl+Y redoes too, where the platform's redo keys lack it.
    const QKeySequence ctrlY(Qt::CTRL + Qt::Key_Y);
    if (!QKeySequence::keyBindings(QKeySequence::Redo).contains(ctrlY))
        add(ctrlY, Qt::WindowShortcut, [this] { OnRedo(); });
    add(QKeySequence::Undo, Qt::WidgetShortcut, [this] { OnUndo(); });
    add(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G), Qt::WindowShortcut, withDocument(&CSVGDocument::UnGroup));
    add(QKeySequence(Qt::CTRL + Qt::Key_0), Qt::WindowShortcut, [this] { ZoomTo(1.0f); });
    add(QKeySequence::Copy, Qt::WindowShortcut, [this] { OnCopy(); });
    add(QKeySequence::Paste, Qt::WindowShortcut, [this] { OnPaste(); });
    add(QKeySequence::Cut, Qt::WindowShortcut, [this] { OnCut(); });
    add(QKeySequence(Qt::Key_Backspace), Qt::WindowShortcut, [this] {
        if (!m_pDocument)
            return;
        if (m_pDocument->InputBackSpace()) {
            m_lastInputTime = QDateTime::currentDateTime();
            refreshAfterEdit();
        } else {
            OnDel();
        }
    });
    add(QKeySequence::Delete, Qt::WindowShortcut, [this] { OnDel(); });
    add(QKeySequence(Qt::CTRL + Qt::Key_D), Qt::WindowShortcut, [this] {
        if (!m_pDocument)
            return;
        m_pDocument->Duplicate();
        refreshAfterEdit();
    });
}
