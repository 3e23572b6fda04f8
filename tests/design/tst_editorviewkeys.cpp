// The editor view's keyboard: key presses to document operations, held
// arrows as one undo step, typed text and its filter, input-method commits
// and the save request.

#include "testmain.h"

#include "editfixtures.h"
#include "editorview.h"
#include "kllogmanager.h"
#include "svgelementtext.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLoggingCategory>
#include <QSignalSpy>

using namespace editfixtures;

namespace {

// The design window's side of the save request, as the view reaches it:
// by method name on its parent.
class SaveRequestWindow : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE void requestSaveProject() { emit sig_saveProject(); }
signals:
    void sig_saveProject();
};

// A shown, active window holding a view with the keyboard focus.
struct ViewWindow
{
    SaveRequestWindow window;
    EditorView* view = new EditorView(&window);

    ViewWindow()
    {
        window.resize(800, 600);
        view->setGeometry(0, 0, 800, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        view->setFocus();
    }
    bool ready() { return QTest::qWaitForWindowActive(&window) && view->hasFocus(); }
    CSVGDocument& doc() { return *view->document(); }
};

QStringList rootOrder(CSVGDocument& doc)
{
    QStringList ids;
    for (CSVGElement* child : doc.GetSvgRoot()->GetChildren()) {
        if (child->IsShape())
            ids << q(child->GetId());
    }
    return ids;
}

// A text under edit, no characters selected, the caret at its end.
CSVGElementText* editAtEnd(CSVGDocument& doc, const std::wstring& content)
{
    CSVGElementText* t = addText(doc, L"t", content);
    edit(doc, t);
    t->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    doc.SetCaretIndex(int(content.size()));
    return t;
}

// Every message, whatever the categories let through to the handlers.
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

QByteArray allLogFiles()
{
    QByteArray all;
    const QDir dir(KLLogManager::logDir());
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

} // namespace

class TestEditorViewKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyRunsDocumentOperation_data();
    void keyRunsDocumentOperation();
    void escapeReturnsToSelectTool();
    void ctrlSRequestsSaveOnEmptyCanvas();
    void heldArrowMovesPerRepeatAndUndoesAsOne_data();
    void heldArrowMovesPerRepeatAndUndoesAsOne();
    void typedKeys_data();
    void typedKeys();
    void filterKeepsCurvedTextOnOneLine_data();
    void filterKeepsCurvedTextOnOneLine();
    void inputMethodCommitIsTyped_data();
    void inputMethodCommitIsTyped();
    void backspaceDeletesSelectionWithoutCaret();
    void spaceFlagFollowsPressAndRelease();
    void ctrlVReleaseAsksToSaveProjectState();
    void typedTextNeverReachesTheLog();
};

void TestEditorViewKeys::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

// Five squares a..e, c selected; the key's effect on the stacking order
// and the selection, and whether it made an undo step.
void TestEditorViewKeys::keyRunsDocumentOperation_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("undoSteps");

    const QStringList unchanged{"a", "b", "c", "d", "e"};
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("ctrl+] one step up") << int(Qt::Key_BracketRight) << ctrl
                                        << QStringList{"a", "b", "d", "c", "e"} << 1 << 1;
    QTest::newRow("ctrl+shift+] to the top") << int(Qt::Key_BracketRight) << ctrlShift
                                             << QStringList{"a", "b", "d", "e", "c"} << 1 << 1;
    QTest::newRow("ctrl+[ one step down") << int(Qt::Key_BracketLeft) << ctrl
                                          << QStringList{"a", "c", "b", "d", "e"} << 1 << 1;
    QTest::newRow("ctrl+shift+[ to the bottom") << int(Qt::Key_BracketLeft) << ctrlShift
                                                << QStringList{"c", "a", "b", "d", "e"} << 1 << 1;
    QTest::newRow("ctrl+1 nothing") << int(Qt::Key_1) << ctrl << unchanged << 1 << 0;
    QTest::newRow("ctrl+2 nothing") << int(Qt::Key_2) << ctrl << unchanged << 1 << 0;
    QTest::newRow("ctrl+a selects all") << int(Qt::Key_A) << ctrl << unchanged << 5 << 0;
    QTest::newRow("plain letter types nothing without a text") << int(Qt::Key_X) << 0 << unchanged << 1 << 0;
}

void TestEditorViewKeys::keyRunsDocumentOperation()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    QFETCH(int, undoSteps);

    ViewWindow w;
    QVERIFY(w.ready());
    CSVGDocument& doc = w.doc();
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* c = nullptr;
    for (const wchar_t* id : {L"a", L"b", L"c", L"d", L"e"}) {
        CSVGElementShape* square = addSquare(doc, root, id, 100, 100, 40);
        if (std::wstring(id) == L"c")
            c = square;
    }
    doc.RenumberElements();
    selectOnly(doc, {c});
    const int before = editfixtures::undoSteps(doc);

    QTest::keyClick(w.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(rootOrder(doc), order);
    QCOMPARE(doc.GetSelectedList().size(), selected);
    QCOMPARE(editfixtures::undoSteps(doc) - before, undoSteps);
}

void TestEditorViewKeys::escapeReturnsToSelectTool()
{
    ViewWindow w;
    QVERIFY(w.ready());
    CSVGDocument& doc = w.doc();
    CSVGElementText* t = editAtEnd(doc, L"ab");
    QSignalSpy toolState(&doc, &CSVGDocument::sig_toolBarChange);

    // Escape carries a one-character text; it selects the tool, types nothing.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1B)));
    QApplication::sendEvent(w.view, &press);
    QCOMPARE(doc.GetMouseMode(), int(EditorView::ToolSelect));
    QCOMPARE(toolState.count(), 1);
    QCOMPARE(q(t->GetText()), QStringLiteral("ab"));
}

void TestEditorViewKeys::ctrlSRequestsSaveOnEmptyCanvas()
{
    ViewWindow w;
    QVERIFY(w.ready());
    QSignalSpy saves(&w.window, &SaveRequestWindow::sig_saveProject);
    QVERIFY(rootOrder(w.doc()).isEmpty());
    QTest::keyClick(w.view, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saves.count(), 1);
    // S alone is typing, not a save.
    QTest::keyClick(w.view, Qt::Key_S);
    QCOMPARE(saves.count(), 1);
}

// A held arrow: one press, repeats, one release. Each press moves the
// selection one unit; the release makes the whole move one undo step.
void TestEditorViewKeys::heldArrowMovesPerRepeatAndUndoesAsOne_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("unit");

    QTest::newRow("left") << int(Qt::Key_Left) << QPointF(-1, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << QPointF(1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, 1);
}

void TestEditorViewKeys::heldArrowMovesPerRepeatAndUndoesAsOne()
{
    QFETCH(int, key);
    QFETCH(QPointF, unit);

    ViewWindow w;
    QVERIFY(w.ready());
    CSVGDocument& doc = w.doc();
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 200, 200, 30);
    selectOnly(doc, {a});
    const QRectF start = a->GetBoundRect();
    const int before = editfixtures::undoSteps(doc);

    const auto k = Qt::Key(key);
    QTest::keyPress(w.view, k);
    for (int repeat = 0; repeat < 4; ++repeat) {
        // Automatic repeats: a release and a press, both marked as repeats.
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.view, &release);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.view, &press);
        QCOMPARE(a->GetBoundRect(), start.translated(unit * (repeat + 2)));
        QCOMPARE(editfixtures::undoSteps(doc), before);
    }
    QTest::keyRelease(w.view, k);

    QCOMPARE(a->GetBoundRect(), start.translated(unit * 5));
    QCOMPARE(editfixtures::undoSteps(doc), before + 1);
    w.view->OnUndo();
    QCOMPARE(a->GetBoundRect(), start);
}

// A text under edit with its caret at the end of "ab"; what a key press
// leaves of it.
void TestEditorViewKeys::typedKeys_data()
{
    QTest::addColumn<QString>("curvature");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("content");

    const int none = int(Qt::NoModifier);
    QTest::newRow("letter") << "" << int(Qt::Key_Q) << none << "q" << "abq";
    QTest::newRow("digit") << "" << int(Qt::Key_7) << none << "7" << "ab7";
    QTest::newRow("accented letter") << "" << int(Qt::Key_Eacute) << none << QString(QChar(0xE9))
                                     << QString("ab") + QChar(0xE9);
    QTest::newRow("cjk from a key") << "" << int(Qt::Key_unknown) << none << QString(QChar(0x5B57))
                                    << QString("ab") + QChar(0x5B57);
    QTest::newRow("key without text") << "" << int(Qt::Key_F2) << none << "" << "ab";
    QTest::newRow("return on straight text") << "" << int(Qt::Key_Return) << none << "\r" << "ab\n";
    QTest::newRow("return on curved text") << "0.5" << int(Qt::Key_Return) << none << "\r" << "ab";
    QTest::newRow("space") << "" << int(Qt::Key_Space) << none << " " << "ab ";
    QTest::newRow("ctrl+b control character") << "" << int(Qt::Key_B) << int(Qt::ControlModifier)
                                              << QString(QChar(0x02)) << "ab";
    QTest::newRow("tab") << "" << int(Qt::Key_Tab) << none << "\t" << "ab\t";
    QTest::newRow("tab on curved text") << "0.5" << int(Qt::Key_Tab) << none << "\t" << "ab\t";
    QTest::newRow("enter on the keypad") << "" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << "ab\n";
    QTest::newRow("escape character from a key") << "" << int(Qt::Key_unknown) << none << "\x1b" << "ab";
    QTest::newRow("delete character from a key") << "" << int(Qt::Key_unknown) << none << "\x7f" << "ab";
}

void TestEditorViewKeys::typedKeys()
{
    QFETCH(QString, curvature);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, content);

    ViewWindow w;
    QVERIFY(w.ready());
    CSVGDocument& doc = w.doc();
    CSVGElementText* t = editAtEnd(doc, L"ab");
    if (!curvature.isEmpty())
        t->SetAttribute(L"text-curvature", curvature.toStdWString(), true);

    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(w.view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(w.view, &release);

    QCOMPARE(q(t->GetText()), content);
}

void TestEditorViewKeys::filterKeepsCurvedTextOnOneLine_data()
{
    QTest::addColumn<QString>("curvature");
    QTest::addColumn<QString>("filtered");

    const QString typed = QString("a\rb\nc") + QChar(0x85) + "d" + QChar(0x2028) + "e" + QChar(0x2029) + "f\tg";
    QTest::newRow("no curvature") << "" << typed;
    QTest::newRow("within the straight margin") << "0.0001" << typed;
    QTest::newRow("curved") << "0.5" << "abcdef\tg";
    QTest::newRow("curved the other way") << "-0.25" << "abcdef\tg";
}

void TestEditorViewKeys::filterKeepsCurvedTextOnOneLine()
{
    QFETCH(QString, curvature);
    QFETCH(QString, filtered);

    EditorView view;
    CSVGDocument& doc = *view.document();
    const QString typed = QString("a\rb\nc") + QChar(0x85) + "d" + QChar(0x2028) + "e" + QChar(0x2029) + "f\tg";
    // Nothing selected: unchanged whatever the text.
    QCOMPARE(view.FilterInputText(typed), typed);

    CSVGElementText* t = addText(doc, L"t", L"x");
    if (!curvature.isEmpty())
        t->SetAttribute(L"text-curvature", curvature.toStdWString(), true);
    selectOnly(doc, {t});
    QCOMPARE(view.FilterInputText(typed), filtered);

    // The typing operation of the design window hands back what it typed.
    edit(doc, t);
    std::wstring wide = typed.toStdWString();
    view.InputText(wide);
    QCOMPARE(q(wide), filtered);
}

void TestEditorViewKeys::inputMethodCommitIsTyped_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("content");

    QTest::newRow("commit") << "" << QString::fromUtf8("字体") << QString::fromUtf8("ab字体");
    QTest::newRow("emoji") << "" << QString::fromUtf8("😀") << QString::fromUtf8("ab😀");
    QTest::newRow("still composing") << "zi" << QString::fromUtf8("字") << "ab";
    QTest::newRow("empty commit") << "" << "" << "ab";
    QTest::newRow("tab") << "" << "\t" << "ab\t";
    QTest::newRow("letters around a tab") << "" << "x\ty" << "abx\ty";
    QTest::newRow("control characters only") << "" << QString(QChar(0x01)) + QChar(0x1f) << "ab";
}

void TestEditorViewKeys::inputMethodCommitIsTyped()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, content);

    ViewWindow w;
    QVERIFY(w.ready());
    CSVGDocument& doc = w.doc();
    CSVGElementText* t = editAtEnd(doc, L"ab");

    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(w.view, &event);
    QCOMPARE(q(t->GetText()), content);
}

void TestEditorViewKeys::backspaceDeletesSelectionWithoutCaret()
{
    ViewWindow w;
    QVERIFY(w.ready());
    CSVGDocument& doc = w.doc();
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    addSquare(doc, doc.GetSvgRoot(), L"b", 200, 100, 30);
    selectOnly(doc, {a});
    QCOMPARE(doc.GetCaretIndex(), -1);
    QTest::keyClick(w.view, Qt::Key_Backspace);
    QCOMPARE(rootOrder(doc), QStringList{"b"});

    // With a caret the character before it goes instead.
    CSVGElementText* t = editAtEnd(doc, L"abc");
    QTest::keyClick(w.view, Qt::Key_Backspace);
    QCOMPARE(q(t->GetText()), QString("ab"));
    QCOMPARE(rootOrder(doc), (QStringList{"b", "t"}));
}

void TestEditorViewKeys::spaceFlagFollowsPressAndRelease()
{
    ViewWindow w;
    QVERIFY(w.ready());
    QVERIFY(!w.view->isSpacePressed());
    QTest::keyPress(w.view, Qt::Key_Space);
    QVERIFY(w.view->isSpacePressed());
    QTest::keyRelease(w.view, Qt::Key_Space);
    QVERIFY(!w.view->isSpacePressed());
}

// Ctrl+V pastes through its shortcut; its release (not a repeat) asks the
// design window to save the project state.
void TestEditorViewKeys::ctrlVReleaseAsksToSaveProjectState()
{
    ViewWindow w;
    QVERIFY(w.ready());
    QSignalSpy saves(&w.doc(), &CSVGDocument::sig_saveDoProject);
    QTest::keyClick(w.view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(saves.count(), 1);
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(w.view, &repeat);
    QCOMPARE(saves.count(), 1);
    QTest::keyClick(w.view, Qt::Key_V);
    QCOMPARE(saves.count(), 1);
}

// Keys and input-method commits typed into a text reach neither the
// terminal nor the log file, even with every debug line of the program on.
void TestEditorViewKeys::typedTextNeverReachesTheLog()
{
    KLLogManager::init();
    QLoggingCategory::setFilterRules(QStringLiteral("ferrow.*=true"));
    g_messages.clear();
    g_previous = qInstallMessageHandler(keepMessage);

    const QString word = QStringLiteral("Zebrafish5c1e");
    const QChar rare(0x2A6);           // one key's text, found nowhere else
    {
        ViewWindow w;
        QVERIFY(w.ready());
        CSVGElementText* t = editAtEnd(w.doc(), L"ab");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(rare));
        QApplication::sendEvent(w.view, &press);
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(word);
        QApplication::sendEvent(w.view, &commit);
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(w.view, &backspace);
        QCOMPARE(q(t->GetText()), QStringLiteral("ab") + rare + word.chopped(1));
        qWarning("typed-text check done");
    }

    qInstallMessageHandler(g_previous);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    QVERIFY(g_messages.size() > 1);    // the debug lines were on
    for (const QString& message : qAsConst(g_messages)) {
        QVERIFY2(!message.contains(word.left(8)) && !message.contains(rare), qPrintable(message));
    }
    const QByteArray logged = allLogFiles();
    QVERIFY(logged.contains("typed-text check done"));
    QVERIFY(!logged.contains(word.left(8).toUtf8()));
    QVERIFY(!logged.contains(QString(rare).toUtf8()));
}

FERROW_TEST_MAIN(TestEditorViewKeys)
#include "tst_editorviewkeys.moc"
