// The text element's in-place editing through its QML text area.
#include "canvastext.h"
#include "labellog.h"
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

// Q_INIT_RESOURCE declares a function where it is used and cannot work inside a namespace, so this
// helper has to stay at file scope, outside the anonymous namespace below.
static void initCanvasTextResources()
{
    Q_INIT_RESOURCE(canvastext);
}

namespace {

// Depth-first search through the visual children, not the QObject children. The root's own name is
// not tested, and null comes back when no descendant matches.
QQuickItem* findEditor(QQuickItem* root)
{
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == QLatin1String("canvasTextArea"))
            return child;
        if (QQuickItem* found = findEditor(child))
            return found;
    }
    return nullptr;
}

// The text with no more than the length limit, refusing small overflows of
// a full text as a whole.
QString limitedText(const QString& typed, const QString& model, int limit)
{
    if (typed.size() <= limit)
        return typed;
    // The model still has room, so the input fills it up: with a limit of 100, a model of 90 and
    // 120 typed characters, the first 100 are kept.
    if (model.size() < limit)
        return typed.left(limit);
    // The model is full here. At a limit of 100, a full model and 101 typed characters give growth
    // 1 and the old model back, so a key pressed mid-text cannot push the last character off the
    // end. Growth of 40 counts as a larger insert and is cut to the first 100.
    const int growth = typed.size() - model.size();
    if (growth > 0 && growth <= 32)
        return model;
    return typed.left(limit);
}

}

// Builds the QML area once; later calls return at the first test. It can also return without an
// area, when there is no engine yet or loading fails, so callers must still test m_textArea.
void CanvasText::ensureTextArea()
{
    if (m_textArea)
        return;
    // Items have to be created on the thread this object lives on. The queued call runs this
    // method again there, and the current caller goes on without an area.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { ensureTextArea(); }, Qt::QueuedConnection);
        return;
    }
    // An item created from C++ may have no engine of its own, in which case the parent item's
    // engine is used.
    QQmlEngine* engine = qmlEngine(this);
    if (!engine && parentItem())
        engine = qmlEngine(parentItem());
    if (!engine)
        return;
    initCanvasTextResources();
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qml/canvas/CanvasText.qml")), QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        qCWarning(lcLabel) << "[CanvasText] CanvasText.qml load errors:" << component.errors();
        return;
    }
    QObject* object = component.create(engine->rootContext());
    auto* area = qobject_cast<QQuickItem*>(object);
    if (!area) {
        delete object;
        qCWarning(lcLabel) << "[CanvasText] CanvasText.qml create failed";
        return;
    }
    // The two parents do different jobs: the parent item places the area in the visual tree, the
    // QObject parent makes this element its owner.
    area->setParentItem(this);
    area->setParent(this);
    QQuickItem* editor = findEditor(area);
    if (!editor) {
        area->setParentItem(nullptr);
        delete area;
        qCWarning(lcLabel) << "[CanvasText] CanvasTextArea child not found";
        return;
    }
    m_textArea = area;
    m_editor = editor;
    // The remembered style belongs to an earlier document, if any. Resetting it makes the first
    // style pass on the new document run in full.
    m_styled = StyledState();
    // A negative z puts the area beneath this element's own painted content.
    area->setZ(-1);
    area->setProperty("placeholderText", placeholderText());
    // These signals are declared in QML and have no C++ member to point at, hence the string-based
    // connects. A changed name or signature on either side shows up at run time, not when
    // compiling.
    connect(area, SIGNAL(escapePressed()), this, SLOT(onTextAreaEscape()));
    connect(area, SIGNAL(textEditedByUser(QString)), this, SLOT(syncModelTextFromArea(QString)));
    connect(area, SIGNAL(editorFocusChanged()), this, SLOT(onTextAreaFocusChanged()));
    connect(area, SIGNAL(textLimitReached()), this, SLOT(onTextLimitReached()));
    connect(area, SIGNAL(historyKeyPressed(bool)), this, SLOT(onHistoryKeyPressed(bool)));
    pushTextToArea();
    syncTextAreaState();
    // Applies the idle state once more after the event loop has turned, unless an edit has begun
    // in the meantime, whose state must not be touched.
    QTimer::singleShot(0, this, [this] {
        if (m_textArea && !m_editing)
            syncTextAreaState();
    });
}

QTextDocument* CanvasText::textDocument() const
{
    if (!m_textArea)
        return nullptr;
    auto* doc = m_textArea->property("textDocument").value<QQuickTextDocument*>();
    return doc ? doc->textDocument() : nullptr;
}

void CanvasText::pushTextToArea()
{
    if (!m_textArea)
        return;
    // While this flag is up, syncModelTextFromArea() ignores what the area reports, so text
    // written by the program is not taken for typing.
    m_syncingToArea = true;
    m_textArea->setProperty("text", m_text);
    m_syncingToArea = false;
    syncTextAreaStyle();
}

void CanvasText::syncTextAreaStyle()
{
    if (!m_textArea)
        return;
    QFont f = buildFont();
    // Outside editing, an outlined text has its underline painted by the outline renderer, so the
    // area's font must not add a second one.
    if (m_outlineWidth > 0 && !m_editing)
        f.setUnderline(false);
    m_textArea->setProperty("font", f);
    const int v = m_alignment & Qt::AlignVCenter ? 2 : m_alignment & Qt::AlignBottom ? 1 : 0;
    m_textArea->setProperty("verticalTextAlignment", v);
    const int h = m_alignment & Qt::AlignRight ? Qt::AlignRight : m_alignment & Qt::AlignHCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    (m_editor ? m_editor.data() : m_textArea.data())->setProperty("horizontalAlignment", h);
    syncTextAreaState();
    QTextDocument* doc = textDocument();
    if (!doc)
        return;
    // Formatting the document lays the whole text out again: skipped when
    // neither the document nor the style changed since the last time.
    const bool glyphsShown = m_editing || m_outlineWidthGestureActive || m_outlineWidth <= 0;
    // Everything the formatting below depends on goes into this key. A new input to the formatting
    // has to be added here too, or a change of it alone would be skipped.
    const StyledState styled{doc, doc->revision(), doc->characterCount(), m_text, f, m_color, glyphsShown,
                             m_underline && glyphsShown, m_lineSpacing, h, qMax(width() - kPadX, 1.0)};
    if (styled == m_styled)
        return;
    // Minus one means there is no position to restore. Reformatting can disturb the cursor and
    // selection, so they are read before the document is touched.
    int c = -1, s0 = -1, s1 = -1;
    if (m_editing) {
        c = m_textArea->property("cursorPosition").toInt();
        s0 = m_textArea->property("selectionStart").toInt();
        s1 = m_textArea->property("selectionEnd").toInt();
    }
    // During a style gesture the positions saved at its start win over the area's current ones,
    // which may have changed since.
    if (m_styleGestureActive) {
        if (m_savedCursorPosition >= 0)
            c = m_savedCursorPosition;
        if (m_savedSelectionStart >= 0)
            s0 = m_savedSelectionStart;
        if (m_savedSelectionEnd >= 0)
            s1 = m_savedSelectionEnd;
    }
    m_syncingToArea = true;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    QTextCharFormat cf;
    cf.setFont(f);
    // With the outline image showing, the glyphs stay in the document but turn transparent, so
    // layout is kept and nothing is drawn twice.
    cf.setForeground(QBrush(glyphsShown ? m_color : QColor(Qt::transparent)));
    cf.setFontUnderline(m_underline && glyphsShown);
    cursor.mergeCharFormat(cf);
    QTextBlockFormat bf;
    // Proportional height is a percentage: a spacing of 0.2 gives 120, and 0 gives the normal 100.
    bf.setLineHeight((1 + m_lineSpacing) * 100, QTextBlockFormat::ProportionalHeight);
    bf.setAlignment(Qt::Alignment(h));
    cursor.mergeBlockFormat(bf);
    cursor.endEditBlock();
    // The area's font property gave the document this font already.
    if (doc->defaultFont() != f)
        doc->setDefaultFont(f);
    doc->setTextWidth(qMax(width() - kPadX, 1.0));
    m_syncingToArea = false;
    m_styled = styled;
    // The formatting itself raises the revision, so it is read again here. With the earlier number
    // the next comparison would fail and the text would be laid out anew on each call.
    m_styled.revision = doc->revision();
    m_styled.characters = doc->characterCount();
    if (m_editing && c >= 0) {
        if (s0 < 0 || s0 >= s1)
            m_textArea->setProperty("cursorPosition", c);
        else
            QMetaObject::invokeMethod(m_textArea, "select", Q_ARG(QVariant, s0), Q_ARG(QVariant, s1));
    }
}

// Carries m_editing and the outline state over to the QML items. It does not change the model, so
// it can be called repeatedly.
void CanvasText::syncTextAreaState()
{
    if (!m_textArea || !m_editor)
        return;
    m_textArea->setProperty("canvasEditing", m_editing);
    // Outside editing the editor takes no mouse buttons or hover, which lets presses reach the
    // items around it. The editor's children get the same treatment below.
    m_editor->setAcceptedMouseButtons(m_editing ? Qt::LeftButton : Qt::NoButton);
    m_editor->setAcceptHoverEvents(m_editing);
    if (m_editing)
        m_editor->setActiveFocusOnTab(true);
    if (!m_editing) {
        m_editor->unsetCursor();
        const QList<QQuickItem*> children = m_editor->childItems();
        for (QQuickItem* child : children) {
            child->setAcceptedMouseButtons(Qt::NoButton);
            child->setAcceptHoverEvents(false);
            child->unsetCursor();
        }
        QMetaObject::invokeMethod(m_textArea, "clearEditorFocus");
        if (!m_editor->hasActiveFocus())
            m_editor->setActiveFocusOnTab(false);
    }
    const bool outlined = m_outlineWidth > 0;
    // Three cases: during a scaling gesture the area is hidden, as the scaled outline image stands
    // in for it; without an outline, or while editing or changing its width, the area shows its
    // own text; otherwise it stays opaque with transparent text under the image.
    if (m_outlineCache.scalingMode() && outlined) {
        m_textArea->setOpacity(0);
        m_textArea->setProperty("color", m_color);
    } else if (!outlined || m_editing || m_outlineWidthGestureActive) {
        m_textArea->setOpacity(1);
        m_textArea->setProperty("color", m_color);
    } else {
        m_textArea->setOpacity(1);
        m_textArea->setProperty("color", QColor(Qt::transparent));
    }
}

void CanvasText::beginTextEdit()
{
    if (m_editing)
        return;
    ensureTextArea();
    // The starting text is kept for finishEdit() to compare with. m_editing must be set before the
    // sync calls below, since they read it.
    m_editStartText = m_text;
    m_editing = true;
    emitPaperAvailability();
    if (m_outlineWidth > 0) {
        if (QTextDocument* doc = textDocument()) {
            m_syncingToArea = true;
            QTextCursor cursor(doc);
            cursor.beginEditBlock();
            cursor.select(QTextCursor::Document);
            QTextCharFormat cf;
            cf.setForeground(QBrush(m_color));
            cf.setFontUnderline(m_underline);
            cursor.mergeCharFormat(cf);
            cursor.endEditBlock();
            m_syncingToArea = false;
        }
    }
    syncTextAreaStyle();
    syncTextAreaState();
    if (m_textArea) {
        // An untouched placeholder is selected whole, so the first key typed replaces it. Other
        // text gets the cursor at its end.
        if (m_text == placeholderText())
            QMetaObject::invokeMethod(m_textArea, "selectAllText");
        else
            m_textArea->setProperty("cursorPosition", m_text.size());
        QMetaObject::invokeMethod(m_textArea, "forceEditorFocus");
    }
    invalidateAdornment();
    m_outlineCache.invalidate();
    m_outlineCache.markDirty();
    repaint();
    emit editingChanged();
}

// Closes the edit without reading the area or announcing a commit; finishEdit() does both around
// this call.
void CanvasText::endTextEdit()
{
    if (!m_editing)
        return;
    // Clearing the focus below reports a focus change. This flag makes onTextAreaFocusChanged()
    // ignore it instead of scheduling another finish.
    m_endingEdit = true;
    m_styleGestureActive = false;
    m_savedCursorPosition = m_savedSelectionStart = m_savedSelectionEnd = -1;
    m_editing = false;
    emitPaperAvailability();
    syncTextAreaState();
    if (m_textArea) {
        QMetaObject::invokeMethod(m_textArea, "clearEditorFocus");
        m_textArea->setProperty("styleGestureActive", false);
        m_textArea->setProperty("canvasEditing", false);
    }
    syncTextAreaStyle();
    unsetCursor();
    invalidateAdornment();
    m_outlineCache.invalidate();
    repaint();
    updateAutoSize();
    m_endingEdit = false;
    emit editingChanged();
}

void CanvasText::finishEdit()
{
    if (!m_editing)
        return;
    // The area may be ahead of the model, so its text is taken over one last time, with the length
    // limit applied. This needs m_editing still set.
    const QString t = m_textArea ? m_textArea->property("text").toString() : m_text;
    syncModelTextFromArea(t);
    // A text of nothing but spaces becomes the placeholder. If the edit also began with the
    // placeholder, before and after are equal and no commit is sent.
    if (m_text.trimmed().isEmpty()) {
        m_text = placeholderText();
        m_outlineCache.invalidate();
        pushTextToArea();
        emit textChanged();
    }
    const QString before = m_editStartText;
    const QString after = m_text;
    // The edit is closed before the commit signal goes out, so receivers already find the element
    // out of editing.
    endTextEdit();
    if (before != after)
        emit textEditCommitted(this, before, after);
}

void CanvasText::syncModelTextFromArea(const QString& text)
{
    if (!m_textArea || m_syncingToArea || !m_editing)
        return;
    const QString u = limitedText(text, m_text, kMaxTextLength);
    if (u != text) {
        m_syncingToArea = true;
        // Replacing the text can move the cursor, so it is put back, clamped to the shorter text:
        // position 105 becomes 100 when 100 characters remain.
        const int cursor = m_textArea->property("cursorPosition").toInt();
        m_textArea->setProperty("text", u);
        m_textArea->setProperty("cursorPosition", qMin(cursor, int(u.size())));
        m_syncingToArea = false;
    }
    const bool wide = m_itemFitType == ItemAutoFitWidth || isAtMaxAutoWidth();
    const bool changed = u != m_text;
    if (changed) {
        m_text = u;
        m_outlineCache.invalidate();
    }
    // The size is fitted even when the text is unchanged; the repaint and the signal wait for a
    // real change.
    m_layoutInProgress = true;
    if (wide)
        fitWidthToText();
    else
        fitHeightToText();
    m_layoutInProgress = false;
    if (changed) {
        repaint();
        emit textChanged();
    }
}

void CanvasText::commitText(const QString& t)
{
    const QString before = m_text;   // a copy: the model text changes below
    commitText(before, t);
}

// The model may already hold the new text, in which case only the commit signal is sent. Equal
// texts send nothing.
void CanvasText::commitText(const QString& before, const QString& after)
{
    if (before == after)
        return;
    if (m_text != after) {
        m_text = after;
        m_outlineCache.invalidate();
        pushTextToArea();
        updateAutoSize();
        repaint();
        emit textChanged();
    }
    emit textEditCommitted(this, before, after);
}

// The undo or redo keys in the text being typed: the paper tells the page.
void CanvasText::onHistoryKeyPressed(bool undo)
{
    QQuickItem* p = parentItem();
    if (p && p->inherits("CanvasPaper"))
        QMetaObject::invokeMethod(p, "historyKeyPressed", Q_ARG(bool, undo));
}

// The editor refused or cut input at the length bound: the paper tells the page.
void CanvasText::onTextLimitReached()
{
    QQuickItem* p = parentItem();
    if (p && p->inherits("CanvasPaper"))
        QMetaObject::invokeMethod(p, "noticeRequested",
                                  Q_ARG(QString, tr("A label text holds at most %1 characters.").arg(kMaxTextLength)));
}

// On a paper, Escape clears the selection there; elsewhere it finishes the edit, which keeps the
// typed text rather than restoring the old one.
void CanvasText::onTextAreaEscape()
{
    if (!m_editing)
        return;
    QQuickItem* p = parentItem();
    if (p && p->inherits("CanvasPaper"))
        QMetaObject::invokeMethod(p, "clearSelection");
    else
        finishEdit();
}

void CanvasText::onTextAreaFocusChanged()
{
    if (!m_textArea || m_endingEdit)
        return;
    // The editor's own flag: the text area's binding of it may not have
    // caught up when its change is reported.
    auto editorFocused = [this] { return m_editor && m_editor->hasActiveFocus(); };
    if (m_editing && !editorFocused()) {
        // The focus may come back within the same round of events, so the decision waits for the
        // next one and tests everything again. A running style gesture keeps the edit open without
        // focus.
        QTimer::singleShot(0, this, [this, editorFocused] {
            if (m_editing && !m_endingEdit && m_textArea && !m_styleGestureActive && !editorFocused())
                finishEdit();
        });
    }
}

void CanvasText::beginStyleGesture()
{
    if (!m_editing || !m_textArea)
        return;
    m_styleGestureActive = true;
    // These positions are what syncTextAreaStyle() and refreshCursorPosition() restore while the
    // gesture lasts.
    m_savedCursorPosition = m_textArea->property("cursorPosition").toInt();
    m_savedSelectionStart = m_textArea->property("selectionStart").toInt();
    m_savedSelectionEnd = m_textArea->property("selectionEnd").toInt();
    m_textArea->setProperty("styleGestureActive", true);
    if (m_savedCursorPosition >= 0)
        m_textArea->setProperty("cursorPosition", m_savedCursorPosition);
}

void CanvasText::endStyleGesture()
{
    if (!m_styleGestureActive)
        return;
    m_styleGestureActive = false;
    if (!m_editing)
        return;
    if (m_textArea) {
        // A real selection, such as 3 to 7, is selected again; an empty one, such as 5 to 5, only
        // gets its cursor back.
        if (m_savedSelectionStart >= 0 && m_savedSelectionStart < m_savedSelectionEnd)
            QMetaObject::invokeMethod(m_textArea, "select", Q_ARG(QVariant, m_savedSelectionStart),
                                      Q_ARG(QVariant, m_savedSelectionEnd));
        else if (m_savedCursorPosition >= 0)
            m_textArea->setProperty("cursorPosition", m_savedCursorPosition);
        m_textArea->setProperty("styleGestureActive", false);
        QMetaObject::invokeMethod(m_textArea, "forceEditorFocus");
        QTimer::singleShot(0, this, [this] { refreshCursorPosition(); });
    }
}

void CanvasText::refreshCursorPosition()
{
    if (!m_editing || !m_textArea)
        return;
    const bool saved = m_styleGestureActive;
    int c = m_textArea->property("cursorPosition").toInt();
    int s0 = m_textArea->property("selectionStart").toInt();
    int s1 = m_textArea->property("selectionEnd").toInt();
    if (saved && m_savedCursorPosition >= 0)
        c = m_savedCursorPosition;
    if (saved && m_savedSelectionStart >= 0)
        s0 = m_savedSelectionStart;
    if (saved && m_savedSelectionEnd >= 0)
        s1 = m_savedSelectionEnd;
    QMetaObject::invokeMethod(m_textArea, "refreshCursorPosition", Q_ARG(QVariant, c), Q_ARG(QVariant, s0),
                              Q_ARG(QVariant, s1));
}

void CanvasText::refreshTextArea()
{
    ensureTextArea();
    pushTextToArea();
    syncTextAreaState();
    repaint();
}
