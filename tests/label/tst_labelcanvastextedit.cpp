/*
 * Drives a CanvasText in an exposed CanvasWindow with synthetic keys and mouse events, then
 * compares three views of the result: the item's text(), the properties of its text area, and the
 * textEditCommitted signal. The tests that send keys first wait until the editor has active focus,
 * because keys go to the focused item. In the commit signal, argument 1 is the text before the
 * edit and argument 2 the text after it. Each test makes its own window and item, so only the
 * settings written at the start are shared.
 */
#include "canvastext.h"
#include "canvaswindow.h"
#include "testmain.h"
#include <QClipboard>
#include <QSignalSpy>

// Editing a label text in place: the text area, typing and pasting within
// the length limit, style gestures and the commits that become undo steps.
class TestLabelCanvasTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newTextStartsWithThePlaceholderSelected();
    void doubleClickPutsTheCursorAtTheEnd();
    void emptiedTextGetsThePlaceholderBack();
    void unchangedEditCommitsNothing();
    void styleGestureKeepsTheEditAndSelection();
    void textIsHeldToTheLengthLimit_data();
    void textIsHeldToTheLengthLimit();
    void cornerPressCommitsTheEditFirst();
    void commitTextRules();
    void editorAndOutlineShareTheVerticalPlace_data();
    void editorAndOutlineShareTheVerticalPlace();
    void userTypesAndEscapes();

private:
    CanvasText* addText(CanvasWindow& w, const QString& text);
    static QString area(CanvasText* t) { return t->textArea()->property("text").toString(); }
    // A property that does not exist also reads as 0 here, so a check against 0 is best paired
    // with one against another value, as with selectionStart 0 and selectionEnd 4.
    static int prop(CanvasText* t, const char* name) { return t->textArea()->property(name).toInt(); }
    static void typeText(QWindow* window, const QString& text)
    {
        // Sends a press and release per character. Characters outside Latin-1 turn into 0, so keep
        // the typed strings plain.
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
};

void TestLabelCanvasTextEdit::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so the pointer type has to be registered
    // before a spy records a signal that carries it.
    qRegisterMetaType<CanvasText*>();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    settings.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_SHARE_DIR));
    // Runs once before the first test, so the path is written out before any item is created.
    settings.sync();
}

// Gives a placed item that is not being edited. The connection uses the item as its context and
// therefore goes away with it.
CanvasText* TestLabelCanvasTextEdit::addText(CanvasWindow& w, const QString& text)
{
    auto* t = new CanvasText(w.paper);
    // Width and height start at 0; the text set below gives the box its size.
    t->setItemGeometry(100, 100, 0, 0, 0);
    t->onPlaced();
    t->setText(text);
    // The stand-in paper opens the editor on a double click.
    QObject::connect(t, &CanvasItem::doubleClicked, t, [t] { t->beginTextEdit(); });
    return t;
}

void TestLabelCanvasTextEdit::newTextStartsWithThePlaceholderSelected()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, CanvasText::placeholderText());
    // The spy must exist before the edit begins, or the single change it counts would be missed.
    QSignalSpy editing(t, &CanvasItem::editingChanged);
    t->beginTextEdit();
    QVERIFY(t->isEditing());
    QCOMPARE(editing.count(), 1);
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    QCOMPARE(prop(t, "selectionStart"), 0);
    // The placeholder has four characters, so 0 to 4 is the whole text and the first key typed
    // replaces it.
    QCOMPARE(prop(t, "selectionEnd"), 4);
    typeText(&w.window, "Hi");
    QCOMPARE(t->text(), QString("Hi"));
}

void TestLabelCanvasTextEdit::doubleClickPutsTheCursorAtTheEnd()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Hello");
    QTest::mouseDClick(&w.window, Qt::LeftButton, Qt::NoModifier, CanvasWindow::at(t, QPointF(20, 20)));
    QTRY_VERIFY(t->isEditing() && t->editor()->hasActiveFocus());
    // 5 is the length of "Hello". The click lands at (20, 20) inside the item, so the end position
    // comes from opening the editor and not from where the mouse hit.
    QTRY_COMPARE(prop(t, "cursorPosition"), 5);
    // Equal ends mean that nothing is selected, although a double click in a text editor normally
    // selects a word.
    QCOMPARE(prop(t, "selectionStart"), prop(t, "selectionEnd"));
}

void TestLabelCanvasTextEdit::emptiedTextGetsThePlaceholderBack()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Hello");
    QSignalSpy commits(t, &CanvasText::textEditCommitted);
    t->beginTextEdit();
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    QTest::keyClick(&w.window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w.window, Qt::Key_Delete);
    // The item follows the editor key by key and may be empty while the edit is open; the
    // placeholder returns only when the edit ends.
    QCOMPARE(t->text(), QString());
    QTest::keyClick(&w.window, Qt::Key_Escape);
    QVERIFY(!t->isEditing());
    QCOMPARE(t->text(), CanvasText::placeholderText());
    QCOMPARE(area(t), CanvasText::placeholderText());
    // Clearing and refilling count as one step, from "Hello" straight to the placeholder, with no
    // commit of the empty text in between.
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.first().at(1).toString(), QString("Hello"));
    QCOMPARE(commits.first().at(2).toString(), CanvasText::placeholderText());
}

void TestLabelCanvasTextEdit::unchangedEditCommitsNothing()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Hello");
    QSignalSpy commits(t, &CanvasText::textEditCommitted);
    t->beginTextEdit();
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    // The text goes from five characters to six and back. Whether to commit depends on the text at
    // the start and the end of the edit, not on keys having been pressed.
    typeText(&w.window, "x");
    QTest::keyClick(&w.window, Qt::Key_Backspace);
    QTest::keyClick(&w.window, Qt::Key_Escape);
    QVERIFY(!t->isEditing());
    QCOMPARE(commits.count(), 0);
}

void TestLabelCanvasTextEdit::styleGestureKeepsTheEditAndSelection()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Hello world");
    // Parented to the window's content item, which owns it; it only serves as another place for
    // the focus to go.
    auto* control = new QQuickItem(w.window.contentItem());
    control->setActiveFocusOnTab(true);
    t->beginTextEdit();
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    QMetaObject::invokeMethod(t->textArea(), "select", Q_ARG(QVariant, 2), Q_ARG(QVariant, 5));
    // Has to come before the focus moves, since the gesture is what keeps the edit open while
    // another item holds the focus.
    t->beginStyleGesture();
    control->forceActiveFocus();   // a panel control takes the focus
    t->setHAlign(Qt::AlignHCenter);
    t->setFontSize(40);
    // Checking isEditing() right away would prove nothing, because the edit would still be open
    // even if the focus loss were about to end it.
    QTest::qWait(20);   // the deferred focus check has run
    QVERIFY(t->isEditing());
    // Ending the gesture hands the focus back to the editor, with characters 2 to 5 still selected
    // despite the new font size and alignment.
    t->endStyleGesture();
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    QCOMPARE(prop(t, "selectionStart"), 2);
    QCOMPARE(prop(t, "selectionEnd"), 5);
    // Without a gesture the same focus loss ends the edit.
    control->forceActiveFocus();
    QTRY_VERIFY(!t->isEditing());
}

// A start of 0 means an empty text, and selected counts the characters from position 10 that the
// paste replaces.
void TestLabelCanvasTextEdit::textIsHeldToTheLengthLimit_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("length");
    QTest::newRow("typing into a full text") << 500 << 0 << "xyz" << QString() << 500;
    QTest::newRow("pasting 600 into an empty text") << 0 << 0 << QString() << QString(600, 'p') << 500;
    // 500 - 40 + 40 is 500, so the whole paste must fit: the room is counted after the selection
    // is removed.
    QTest::newRow("pasting 40 over 40 of a full text") << 500 << 40 << QString() << QString(40, 'q') << 500;
    // Only 10 of the 40 characters fit after 490; the paste is shortened, not refused.
    QTest::newRow("pasting past the room") << 490 << 0 << QString() << QString(40, 'q') << 500;
}

void TestLabelCanvasTextEdit::textIsHeldToTheLengthLimit()
{
    QFETCH(int, start);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, length);
    CanvasWindow w;
    QVERIFY(w.exposed());
    // The row with start 0 begins as "b" and is emptied by keys below, so the paste meets an open
    // editor with no text in it.
    CanvasText* t = addText(w, start ? QString(start, 'a') : QString("b"));
    t->beginTextEdit();
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    if (start == 0) {
        QTest::keyClick(&w.window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&w.window, Qt::Key_Delete);
    }
    // With 40 selected this covers positions 10 to 50. Otherwise the cursor goes inside the text,
    // so that input cut off at the end can be told from input that was refused.
    if (selected)
        QMetaObject::invokeMethod(t->textArea(), "select", Q_ARG(QVariant, 10), Q_ARG(QVariant, 10 + selected));
    else
        t->textArea()->setProperty("cursorPosition", 5);
    if (!typed.isEmpty())
        typeText(&w.window, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        // The clipboard may take the text with a delay, and pasting too early would insert the old
        // content.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), pasted);
        QTest::keyClick(&w.window, Qt::Key_V, Qt::ControlModifier);
    }
    QTRY_COMPARE(area(t).size(), length);
    QCOMPARE(t->text().size(), length);
    if (selected)
        QCOMPARE(t->text().mid(10, selected), pasted);
    // The length alone would also be 500 if the x were inserted and the last character dropped;
    // its absence shows that the key was refused.
    if (!typed.isEmpty())
        QVERIFY(!t->text().contains('x'));
    t->endTextEdit();
}

void TestLabelCanvasTextEdit::cornerPressCommitsTheEditFirst()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Hello");
    t->setSelected(true);
    QSignalSpy commits(t, &CanvasText::textEditCommitted);
    t->beginTextEdit();
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    typeText(&w.window, "!");
    // Taken after the typing, so that it is the corner of the box as it stands at the press.
    const QPoint corner = CanvasWindow::at(t, QPointF(t->width(), t->height()));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, corner);
    // Checked between press and move: the edit is already closed and committed with "Hello!"
    // before the drag changes anything, which keeps the text and the resize apart.
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.first().at(2).toString(), QString("Hello!"));
    QVERIFY(!t->isEditing());
    QVERIFY(t->isResizing());
    QTest::mouseMove(&w.window, corner + QPoint(50, 0));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, corner + QPoint(50, 0));
    QVERIFY(t->fontSize() > 34);
}

void TestLabelCanvasTextEdit::commitTextRules()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "one");
    QSignalSpy commits(t, &CanvasText::textEditCommitted);
    QSignalSpy texts(t, &CanvasText::textChanged);
    t->commitText("one");
    // The two-argument form takes the old text, then the new. Equal values commit nothing, even
    // though the item holds "one" and not "x".
    t->commitText("x", "x");
    QCOMPARE(commits.count(), 0);
    t->commitText("two");
    QCOMPARE(t->text(), QString("two"));
    QCOMPARE(area(t), QString("two"));
    QCOMPARE(texts.count(), 1);
    // The old text is taken from the caller, so a commit from "zero" to "two" is sent while
    // textChanged stays at 1.
    t->commitText("zero", "two");   // the model already holds it
    QCOMPARE(commits.count(), 2);
    QCOMPARE(texts.count(), 1);
    QCOMPARE(commits.last().at(1).toString(), QString("zero"));
    QVERIFY(!t->isEditing());
}

void TestLabelCanvasTextEdit::editorAndOutlineShareTheVerticalPlace_data()
{
    QTest::addColumn<int>("vertical");
    QTest::newRow("top") << int(Qt::AlignTop);
    QTest::newRow("centre") << int(Qt::AlignVCenter);
    QTest::newRow("bottom") << int(Qt::AlignBottom);
}

void TestLabelCanvasTextEdit::editorAndOutlineShareTheVerticalPlace()
{
    QFETCH(int, vertical);
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Ag");
    // The box has to stay at 400 by 500; a box that fits its text would leave no spare height for
    // the alignments to differ in.
    t->setItemFitType(CanvasText::ItemFixed);
    t->setItemGeometry(100, 100, 400, 500, 0);
    t->setVAlign(vertical);
    t->setOutlineWidth(3);
    // The outline image is made after the setters return, so wait until the cache holds one that
    // is up to date.
    QTRY_VERIFY(t->outlineCache().holdsImage() && !t->outlineCache().isDirty());
    QRectF first;
    QMetaObject::invokeMethod(t->editor(), "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    // The rectangle is in the editor's coordinates and is mapped to the item so that both tops
    // have the same origin.
    const double editorTop = t->editor()->mapToItem(t, QPointF(0, first.top())).y();
    TextLayoutParams params;
    params.text = "Ag";
    params.font = t->buildFont();
    // The layout gets the box less its margins, 386 by 488. Half of the vertical 12 is added back
    // as the 6 in outlineTop.
    params.width = 400 - 14;
    params.height = 500 - 12;
    params.alignment = t->alignment();
    QTextLayout layout(params.text, params.font);
    layoutTextLines(layout, params);
    const double outlineTop = 6 + layout.lineAt(0).y();
    QVERIFY2(qAbs(editorTop - outlineTop) < 3, qPrintable(QString("%1 vs %2").arg(editorTop).arg(outlineTop)));
    // Guards against both sides agreeing only because each ignored the alignment and stayed at the
    // top.
    if (vertical != Qt::AlignTop)
        QVERIFY(outlineTop > 100);
}

// A user double-clicks a text, types "Hello", presses Escape: one commit,
// and the box fits the new text.
void TestLabelCanvasTextEdit::userTypesAndEscapes()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasText* t = addText(w, "Hi");
    const double before = t->width();
    QSignalSpy commits(t, &CanvasText::textEditCommitted);
    QTest::mouseDClick(&w.window, Qt::LeftButton, Qt::NoModifier, CanvasWindow::at(t, QPointF(10, 10)));
    QTRY_VERIFY(t->isEditing() && t->editor()->hasActiveFocus());
    QTRY_COMPARE(prop(t, "cursorPosition"), 2);
    QTest::keyClick(&w.window, Qt::Key_A, Qt::ControlModifier);
    typeText(&w.window, "Hello");
    QCOMPARE(t->text(), QString("Hello"));
    QTest::keyClick(&w.window, Qt::Key_Escape);
    QVERIFY(!t->isEditing());
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.first().at(1).toString(), QString("Hi"));
    QCOMPARE(commits.first().at(2).toString(), QString("Hello"));
    const QSize s = QFontMetrics(t->buildFont()).size(0, "Hello");
    // The box is the text width plus 14, but at least 60: a text 30 wide gives 60, one 100 wide
    // gives 114.
    QCOMPARE(t->width(), qMax(s.width() + 14.0, 60.0));
    QVERIFY(t->width() > before);
    // The glyphs are on screen: dark pixels inside the box.
    const QImage grab = w.grab();
    // Samples every second pixel along the middle row of the box, where the strokes of the letters
    // cross it.
    int dark = 0;
    for (int x = 0; x < int(t->width()); x += 2)
        dark += grab.pixelColor(CanvasWindow::at(t, QPointF(x, t->height() / 2))).lightness() < 100 ? 1 : 0;
    QVERIFY(dark > 5);
}

FERROW_TEST_MAIN(TestLabelCanvasTextEdit)
#include "tst_labelcanvastextedit.moc"
