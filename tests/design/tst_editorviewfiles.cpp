// The editor view's drops, clipboard slots, image files, SVG saving and
// opening, PNG/JPG exports and where their file dialogs start, on real files
// in a temporary folder.

#include "testmain.h"

#include "editfixtures.h"
#include "editorview.h"
#include "filedialoganswer.h"
#include "klconfigmanager.h"
#include "svgelementarena.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "view_mainwindow.h"

#include <QBuffer>
#include <QDir>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace editfixtures;

namespace {

// The design window's side of the drop, as the view reaches it: by method
// name on its parent.
class OpenRequestWindow : public QWidget
{
    Q_OBJECT
public:
    QStringList opened;
    // Called by its name at run time, so it must stay Q_INVOKABLE and keep its name and parameter.
    // A rename would still compile, but the request would no longer arrive.
    Q_INVOKABLE void openSvgFile(QString path) { opened << path; }
};

// The design window's save prompt, as the view reaches it: by method name
// on its parent. Save writes the design to its file before going on.
class SavePromptWindow : public QWidget
{
    Q_OBJECT
public:
    QString answer;   // "save", "don't save" or "cancel"
    int asked = 0;
    // Set by the test after the view exists, because the view needs this window as its parent
    // first. It is used only for the answer "save"; the parent relation, not this pointer, owns
    // the view.
    EditorView* view = nullptr;
    // True tells the view to go on and drop the present design. For "save" the result is that of
    // the save itself, so a failed save holds the reload back just as "cancel" does.
    Q_INVOKABLE bool maybeSave()
    {
        ++asked;
        if (answer == QLatin1String("save")) {
            QString fileName;
            return view->SaveFile(fileName);
        }
        return answer == QLatin1String("don't save");
    }
};

// Answers the next file dialog once it is up: accepted with path, or
// cancelled for an empty path. Its caption is kept in *caption.
void answerNextFileDialog(const QString& path, QString* caption = nullptr)
{
    // Has to be called before the code that opens the dialog, because that code blocks until the
    // dialog closes. The timer goes on firing inside the dialog's own event loop. Call it only
    // when a dialog is sure to come: otherwise it keeps polling and answers a later one.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path, caption] {
        // Null while no dialog is up, or while another kind of modal widget is; the next tick then
        // looks again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before answering, so that one call answers one dialog. The timer is released
        // with deleteLater because its own timeout is still being handled here.
        timer->stop();
        timer->deleteLater();
        // Written while the opening call is still blocked, so a pointer to a local variable of the
        // test is valid here.
        if (caption)
            *caption = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            acceptFileDialogWith(dialog, path);
        }
    });
    timer->start();
}

// Encodes in memory. Equal arguments give equal bytes, which the image replacement test uses when
// it builds its expected data a second time.
QByteArray pngBytes(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A drag entering the view and dropped there, as the platform delivers it.
void drop(EditorView* view, QMimeData* data, QPoint at = QPoint(300, 200))
{
    // The enter event has to come first: QApplication hands a drop to the widget that accepted the
    // enter, so a drop sent alone would reach nobody. A view that does not accept drops therefore
    // gets neither. The events only point to the data, which stays with the caller.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QDropEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // False when the file cannot be opened or is written only in part. The file is closed, and so
    // flushed, on return, and the code under test can read it at once.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Direct children only, in document order, without those that are not shapes. Tests take last() as
// the element added most recently.
QVector<CSVGElement*> shapeChildren(CSVGElement* parent)
{
    QVector<CSVGElement*> shapes;
    for (CSVGElement* child : parent->GetChildren()) {
        if (child->IsShape())
            shapes.append(child);
    }
    return shapes;
}

} // namespace

class TestEditorViewFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void droppedFilePaths_data();
    void droppedFilePaths();
    void dropsOutsideDesignToolModeAreIgnored();
    void libraryItemRoutedByType_data();
    void libraryItemRoutedByType();
    void droppedPictureDataBuildsImageText();
    void copyCutPasteAndDuplicate();
    void copyOfCharactersGoesToSystemClipboard();
    void saveWithoutPathAsksAndCancelKeepsPathEmpty();
    void svgSaveOpenRoundTrip_data();
    void svgSaveOpenRoundTrip();
    void saveToUnwritablePathFailsAndStaysModified();
    void reloadKeepsModifiedDesignWithoutPrompt();
    void reloadFollowsTheSavePromptsAnswer_data();
    void reloadFollowsTheSavePromptsAnswer();
    void exportsDecodeWithDesignPixels_data();
    void exportsDecodeWithDesignPixels();
    void addImageFile();
    void replaceImageOnlyForImages();
    void svgMaterialWithoutDataFails();
    void newDesignGivesOpenedDesignBack();
    void openedFileThatIsRefusedKeepsTheDesign_data();
    void openedFileThatIsRefusedKeepsTheDesign();
    void fileDialogsStartInPicturesThenTheLastFolder_data();
    void fileDialogsStartInPicturesThenTheLastFolder();

private:
    // Shared by the tests and removed with the test object. Tests that write here use file names
    // of their own, so that one does not find another's file.
    QTemporaryDir m_dir;
};

void TestEditorViewFiles::initTestCase()
{
    // Silences debug and info messages of the default category; warnings still show.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Registered by name so that signals with these argument types can be queued and be recorded
    // by QSignalSpy.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
    QVERIFY(m_dir.isValid());
    // The view looks at this setting while it is constructed, so it has to be on before the first
    // test creates one.
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), true);
}

// Local files dropped on the view: which are announced and handed to the
// design window to open.
void TestEditorViewFiles::droppedFilePaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("announced");

    // The files are not created here: the view decides by the name alone. The extension counts in
    // either case, while a name made up of nothing but the extension is turned down.
    QTest::newRow("svg") << "design.svg" << true;
    QTest::newRow("upper-case svg") << "design.SVG" << true;
    QTest::newRow("png") << "picture.png" << false;
    QTest::newRow("only the extension") << ".svg" << false;
}

void TestEditorViewFiles::droppedFilePaths()
{
    QFETCH(QString, name);
    QFETCH(bool, announced);

    OpenRequestWindow window;
    // Owned by the window, which deletes it at the end of the test.
    auto* view = new EditorView(&window);
    QVERIFY(view->acceptDrops());
    QSignalSpy announcedPaths(view, &EditorView::loadSvgFilePath);
    // A relative path keeps ".svg" at index 0 for the last row.
    const QString path = name.startsWith('.') ? name : m_dir.filePath(name);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    drop(view, data);
    delete data;

    // An accepted path goes two ways, as the view's signal and as a call to the window's method.
    // Both must carry the same path, and for a rejected file both must stay silent.
    QCOMPARE(announcedPaths.count(), announced ? 1 : 0);
    QCOMPARE(window.opened, announced ? QStringList{path} : QStringList());
    if (announced)
        QCOMPARE(announcedPaths.first().first().toString(), path);
}

void TestEditorViewFiles::dropsOutsideDesignToolModeAreIgnored()
{
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
    OpenRequestWindow window;
    auto* view = new EditorView(&window);
    // Switched back on at once, for the tests that follow. The view must still refuse drops, which
    // shows that the setting counts at construction and not at the time of the drop.
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), true);
    QVERIFY(!view->acceptDrops());
    QSignalSpy announcedPaths(view, &EditorView::loadSvgFilePath);
    QSignalSpy images(view, &EditorView::sig_addImageToCanvas);
    QMimeData data;
    // The data holds a design file and a library item together, so a drop let through by mistake
    // would show on either route.
    data.setUrls({QUrl::fromLocalFile(m_dir.filePath("design.svg"))});
    data.setText(QStringLiteral("{\"type\": 2}"));
    drop(view, &data);
    QCOMPARE(announcedPaths.count(), 0);
    QCOMPARE(images.count(), 0);
    QVERIFY(window.opened.isEmpty());
}

void TestEditorViewFiles::libraryItemRoutedByType_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("material");
    // The expected signal arguments, in the signal's order.
    QTest::addColumn<QVariantList>("arguments");

    // Type 4 goes to the material signal, which carries the projectType, here 1. The picture row
    // has projectType 9, but the image signal has no place for it and passes the type 2 instead.
    QTest::newRow("project material")
        << R"({"path": "k/p.kp", "id": "77", "type": 4, "projectType": 1, "localName": "Cat"})" << true
        << QVariantList{"k/p.kp", "77", "Cat", 1, false};
    QTest::newRow("picture") << R"({"path": "https://x/p.png", "id": "5", "type": 2, "projectType": 9, "localName": "Dog"})"
                             << false << QVariantList{"5", 2, "https://x/p.png", "Dog", ""};
    // Text that is not JSON is still reported as an image, with empty strings and a type of 0.
    QTest::newRow("not json") << "plain words" << false << QVariantList{"", 0, "", "", ""};
}

void TestEditorViewFiles::libraryItemRoutedByType()
{
    QFETCH(QString, json);
    QFETCH(bool, material);
    QFETCH(QVariantList, arguments);

    EditorView view;
    // Set directly, so that this test does not depend on the design tool setting.
    view.setAcceptDrops(true);
    QSignalSpy materials(&view, &EditorView::sig_addMaterialToCanvas);
    QSignalSpy images(&view, &EditorView::sig_addImageToCanvas);
    QMimeData data;
    data.setText(json);
    drop(&view, &data);

    // The sum of both counts is checked before the chosen one, so an item reported on both signals
    // fails as well.
    QSignalSpy& routed = material ? materials : images;
    QCOMPARE(materials.count() + images.count(), 1);
    QCOMPARE(routed.count(), 1);
    QCOMPARE(routed.first(), arguments);
}

// Picture data of the program's own format, dropped while a text is under
// edit: the document's paste receives the image element text centred on
// the drop point.
void TestEditorViewFiles::droppedPictureDataBuildsImageText()
{
    EditorView view;
    view.setAcceptDrops(true);
    CSVGDocument& doc = *view.document();
    // The text is empty and the caret stands at 0, so after the drop its content is exactly what
    // the view passed to the paste.
    CSVGElementText* t = addText(doc, L"t", L"");
    edit(doc, t);
    doc.SetCaretIndex(0);

    const QByteArray base64 = pngBytes(10, 20, Qt::blue).toBase64();
    QMimeData data;
    data.setData(QStringLiteral("textpng"), base64);
    const QPoint at(320, 170);
    // The drop point is in view coordinates and the element text in canvas coordinates, so the
    // expected position goes through the same mapping as the document's.
    const QPoint canvas = doc.MapFromView(at);
    drop(&view, &data, at);

    // Half the picture's size is taken off to centre it: a canvas point of (320, 170) would give x
    // 315 and y 160 for the 10 by 20 picture. The dropped data is base64 already and goes into the
    // text unchanged.
    const QString expected = QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"10\" height=\"20\" "
                                            "xlink:href=\"data:image/png; base64, %3\"/>")
                                 .arg(canvas.x() - 5)
                                 .arg(canvas.y() - 10)
                                 .arg(QString::fromLatin1(base64));
    QCOMPARE(q(t->GetText()), expected);
}

void TestEditorViewFiles::copyCutPasteAndDuplicate()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* a = addSquare(doc, root, L"a", 100, 100, 30);
    CSVGElementShape* b = addSquare(doc, root, L"b", 300, 100, 30);
    doc.RenumberElements();
    // A marker text: if copying elements wrote to the system clipboard, it would be gone.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));

    // Copy keeps the elements for pasting; the system clipboard is not used.
    selectOnly(doc, {a});
    view.OnCopy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    view.OnPaste();
    // The pasted element arrives later, with this signal. wait() counts only signals that come
    // during the wait, so each paste needs its own call even though the spy is reused.
    QVERIFY(added.wait(5000));
    QCOMPARE(shapeChildren(root).size(), 3);
    // The copy is appended last and lies 20 units off in both directions: the box of a starts at
    // 100, 100 and that of its copy at 120, 120.
    QCOMPARE(shapeOf(shapeChildren(root).last())->GetBoundRect(), a->GetBoundRect().translated(20, 20));

    // Duplicate: a copy of the selection 20 units off, undone in one step.
    selectOnly(doc, {b});
    view.OnCopyPaste();
    QVERIFY(added.wait(5000));
    QCOMPARE(shapeChildren(root).size(), 4);
    QCOMPARE(shapeOf(shapeChildren(root).last())->GetBoundRect(), b->GetBoundRect().translated(20, 20));
    view.OnUndo();
    // The earlier pasted copy of a stays, which leaves a, b and that copy.
    QCOMPARE(shapeChildren(root).size(), 3);

    // Cut takes the element out; undo brings it back.
    selectOnly(doc, {a});
    view.OnCut();
    QCOMPARE(shapeChildren(root).size(), 2);
    QVERIFY(!shapeChildren(root).contains(a));
    view.OnUndo();
    QCOMPARE(shapeChildren(root).size(), 3);
    // Compared by pointer: undo brings back the very same element, in its old first place. The
    // undo history therefore has to keep a cut element alive.
    QCOMPARE(shapeChildren(root).first(), a);
}

void TestEditorViewFiles::copyOfCharactersGoesToSystemClipboard()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    CSVGElementText* t = addText(doc, L"t", L"abcd");
    edit(doc, t);
    // Positions count from 1 and include both ends, so 2 to 3 of "abcd" is "bc".
    selectChars(t, 2, 3);
    view.OnCopy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc"));

    // Pasted at the caret of the text under edit.
    t->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    // Caret index 4 is behind the d. The empty rectangle above drops the character selection, so
    // the paste inserts at the caret and gives "abcdbc".
    doc.SetCaretIndex(4);
    view.OnPaste();
    QCOMPARE(q(t->GetText()), QStringLiteral("abcdbc"));

    selectChars(t, 1, 2);
    view.OnCut();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
    // Cutting characters 1 to 2 of "abcdbc" puts "ab" on the clipboard and leaves "cdbc" in the
    // text.
    QCOMPARE(q(t->GetText()), QStringLiteral("cdbc"));
}

void TestEditorViewFiles::saveWithoutPathAsksAndCancelKeepsPathEmpty()
{
    EditorView view;
    addSquare(*view.document(), view.document()->GetSvgRoot(), L"a", 100, 100, 30);
    // Set by hand, so that the last check can tell a cancelled save, which leaves the mark, from a
    // finished one, which clears it.
    view.document()->SetModified(true);
    QString caption;
    answerNextFileDialog(QString(), &caption);
    // A filled-in value shows that a cancelled save leaves the caller's string alone.
    QString fileName = QStringLiteral("before");
    QVERIFY(!view.SaveFile(fileName));
    QCOMPARE(caption, QStringLiteral("另存为"));
    QVERIFY(view.filePath().isEmpty());
    QCOMPARE(fileName, QStringLiteral("before"));
    QVERIFY(view.IsModified());
}

// A text with characters that need care in XML and UTF-8, saved and opened
// in another view.
void TestEditorViewFiles::svgSaveOpenRoundTrip_data()
{
    QTest::addColumn<QString>("content");

    QTest::newRow("cjk") << QString::fromUtf8("设计字体");
    // The emoji lies outside the basic plane: two UTF-16 units in a QString and four bytes in
    // UTF-8, so a conversion unit by unit would break it.
    QTest::newRow("emoji") << QString::fromUtf8("cut 😀 here");
    // These characters must be escaped in the file and come back unescaped.
    QTest::newRow("markup characters") << QStringLiteral("a<b & \"c\" > 'd'");
}

void TestEditorViewFiles::svgSaveOpenRoundTrip()
{
    QFETCH(QString, content);

    EditorView view;
    CSVGDocument& doc = *view.document();
    addText(doc, L"t", content.toStdWString());
    doc.SetModified(true);
    // Every row gets a file of its own, named after its tag; the last one is saved as
    // round-markup-characters.svg.
    const QString path = m_dir.filePath(QStringLiteral("round-%1.svg").arg(QTest::currentDataTag()).replace(' ', '-'));
    answerNextFileDialog(path);
    QString fileName;
    QVERIFY(view.SaveFile(fileName));
    // The caller gets the bare file name, while the view keeps the full path for the next save.
    QCOMPARE(fileName, QFileInfo(path).fileName());
    QCOMPARE(view.filePath(), path);
    QVERIFY(!view.IsModified());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The declaration has to be the very first bytes, so a byte order mark in front would fail
    // here too.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<svg"));

    // A second save goes to the same file without asking.
    doc.SetModified(true);
    // No answer is prepared for this save. If it opened a dialog, the test would hang in it.
    QVERIFY(view.SaveFile(fileName));
    QVERIFY(!view.IsModified());

    // A fresh view holds nothing of the first one, so the text found below can only come from the
    // file.
    EditorView other;
    other.OpenFile(path.toStdWString());
    QStringList texts;
    for (CSVGElement* element : other.document()->CollectAllElements()) {
        if (element->GetType() == 85)
            texts << q(element->GetText());
    }
    QCOMPARE(texts, QStringList{content});
    // The opened file's folder becomes the base directory, with a slash at its end.
    QCOMPARE(q(other.document()->GetBaseDir()), m_dir.path() + '/');
}

void TestEditorViewFiles::saveToUnwritablePathFailsAndStaysModified()
{
    // A plain file in place of the folder: no one can write below it.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeFile(blocker, "x"));
    const QString path = blocker + QStringLiteral("/design.svg");

    EditorView view;
    addSquare(*view.document(), view.document()->GetSvgRoot(), L"a", 100, 100, 30);
    view.document()->SetModified(true);
    answerNextFileDialog(path);
    QString fileName;
    // A failed write leaves the same state as a cancelled dialog: false is returned, no name is
    // given out and the design still counts as modified.
    QVERIFY(!view.SaveFile(fileName));
    QVERIFY(fileName.isEmpty());
    QVERIFY(view.IsModified());
}

// Reloading goes back to the saved file, but a modified design is thrown
// away only when the design window's save prompt agrees; a view without a
// design window keeps it.
void TestEditorViewFiles::reloadKeepsModifiedDesignWithoutPrompt()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    const QString path = m_dir.filePath(QStringLiteral("reload.svg"));
    answerNextFileDialog(path);
    QString fileName;
    QVERIFY(view.SaveFile(fileName));

    // Added after the save, so b exists on the canvas but not in the file. Its presence tells
    // whether a reload took place.
    addSquare(doc, doc.GetSvgRoot(), L"b", 200, 100, 30);
    doc.SetModified(true);
    view.ReLoadFile();
    QVERIFY(doc.GetElementById(L"b"));

    // With the mark cleared there is nothing to ask about, and the same call now replaces the
    // design although b is still in it.
    doc.SetModified(false);
    view.ReLoadFile();
    QVERIFY(!doc.GetElementById(L"b"));
    // Counts the path elements, as the squares are paths. Exactly one shows that the file replaced
    // the old design; loading it on top would leave more.
    int paths = 0;
    for (CSVGElement* element : doc.CollectAllElements())
        paths += element->GetTagName() == L"path" ? 1 : 0;
    QCOMPARE(paths, 1);
}

// Reloading a modified design asks the save prompt once: Save writes the
// design and reloads it, Don't save reloads the file as it was, Cancel
// keeps the design as it is and the file untouched.
void TestEditorViewFiles::reloadFollowsTheSavePromptsAnswer_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("asked");
    // The square b is added after the first save. The next two columns say whether it is on the
    // canvas and in the file at the end, the last one whether the design was read again.
    QTest::addColumn<bool>("addedOnCanvas");
    QTest::addColumn<bool>("addedOnDisk");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("save") << true << "save" << 1 << true << true << true;
    QTest::newRow("don't save") << true << "don't save" << 1 << false << false << true;
    QTest::newRow("cancel") << true << "cancel" << 1 << true << false << false;
    // The answer "cancel" would stop the reload if the prompt were asked, so a finished reload
    // confirms that it was not.
    QTest::newRow("unmodified: no prompt") << false << "cancel" << 0 << false << false << true;
}

void TestEditorViewFiles::reloadFollowsTheSavePromptsAnswer()
{
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(int, asked);
    QFETCH(bool, addedOnCanvas);
    QFETCH(bool, addedOnDisk);
    QFETCH(bool, reloaded);

    SavePromptWindow window;
    auto* view = new EditorView(&window);
    // The window needs the view to carry out "save", and the view needs the window as its parent,
    // so the pointer can be set only now.
    window.view = view;
    window.answer = answer;
    CSVGDocument& doc = *view->document();
    addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    const QString path = m_dir.filePath(QStringLiteral("prompt %1.svg").arg(QTest::currentDataTag()));
    answerNextFileDialog(path);
    QString fileName;
    QVERIFY(view->SaveFile(fileName));
    // The bytes of the first save, kept for comparison. The lambda closes the file again before
    // the reload may write to it.
    const QByteArray saved = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Makes sure that ids are written to the file in this form; otherwise the later search for the
    // id of b would find nothing whatever had happened.
    QVERIFY(saved.contains("id=\"a\""));

    CSVGElement* b = addSquare(doc, doc.GetSvgRoot(), L"b", 200, 100, 30);
    QVERIFY(b);
    // Sets the mark to what the row asks for, whatever adding b did to it.
    doc.SetModified(modified);
    view->ReLoadFile();

    // Also covers the first save: had that asked the prompt, the count would be one too high.
    QCOMPARE(window.asked, asked);
    int squares = 0;
    for (CSVGElement* element : doc.CollectAllElements())
        squares += element->GetTagName() == L"path" ? 1 : 0;
    QCOMPARE(squares, addedOnCanvas ? 2 : 1);
    if (!reloaded)
        QCOMPARE(doc.GetElementById(L"b"), b);   // the very design, not a copy
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    QCOMPARE(onDisk.contains("id=\"b\""), addedOnDisk);
    // Byte for byte as first saved, so writing the same design again in another form would also
    // fail.
    if (!addedOnDisk)
        QCOMPARE(onDisk, saved);
    if (!reloaded)
        QVERIFY(doc.IsModified());
}

void TestEditorViewFiles::exportsDecodeWithDesignPixels_data()
{
    QTest::addColumn<bool>("jpg");
    // The two exports give their dialogs different captions, so each row brings its own.
    QTest::addColumn<QString>("caption");

    QTest::newRow("png") << false << QStringLiteral("另存为");
    QTest::newRow("jpg") << true << QStringLiteral("save as");
}

void TestEditorViewFiles::exportsDecodeWithDesignPixels()
{
    QFETCH(bool, jpg);
    QFETCH(QString, caption);

    // A picture of a red square on white, placed as an image element.
    QImage picture(100, 80, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // The red square covers pixels 20 to 59 in both directions and leaves a white margin inside
    // the 100 by 80 picture.
    for (int y = 20; y < 60; ++y) {
        for (int x = 20; x < 60; ++x)
            picture.setPixelColor(x, y, Qt::red);
    }
    const QString source = m_dir.filePath(QStringLiteral("square.png"));
    QVERIFY(picture.save(source, "PNG"));
    EditorView view;
    view.AddImageFile(source.toStdWString());
    const QString path = m_dir.filePath(jpg ? QStringLiteral("export.jpg") : QStringLiteral("export.png"));
    // A file left from before must not pass for the new export.
    QFile::remove(path);
    QString shown;
    answerNextFileDialog(path, &shown);
    if (jpg)
        view.SaveAsJpg();
    else
        view.SaveAsPng();
    QCOMPARE(shown, caption);

    QImage image;
    QVERIFY(image.load(path, jpg ? "JPG" : "PNG"));
    // The new canvas is 600 units square, the picture in its top-left corner.
    QCOMPARE(image.size(), QSize(600, 600));
    // JPG loses some colour accuracy, so each channel may be off by up to 11: 244 still counts as
    // 255, 243 does not.
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
    };
    // Point (40, 40) lies inside the red square and (80, 70) in the picture's white margin. Both
    // hold only if one design unit is exported as one pixel, with the picture at the origin.
    QVERIFY2(near(image.pixelColor(40, 40), Qt::red), qPrintable(image.pixelColor(40, 40).name()));
    QVERIFY2(near(image.pixelColor(80, 70), Qt::white), qPrintable(image.pixelColor(80, 70).name()));
    // Beyond the picture: opaque white in a JPG, transparent in a PNG.
    if (jpg)
        QVERIFY(near(image.pixelColor(300, 300), Qt::white));
    else
        QCOMPARE(image.pixelColor(300, 300).alpha(), 0);

    // A cancelled dialog writes nothing.
    QFile::remove(path);
    // An empty path makes the helper cancel the dialog.
    answerNextFileDialog(QString());
    if (jpg)
        view.SaveAsJpg();
    else
        view.SaveAsPng();
    QVERIFY(!QFile::exists(path));
}

void TestEditorViewFiles::addImageFile()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    const QString path = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(writeFile(path, pngBytes(12, 7, Qt::green)));

    // A file that does not exist adds nothing. The single undo step counted at the end also shows
    // that this attempt left none.
    view.AddImageFile(m_dir.filePath(QStringLiteral("missing.png")).toStdWString());
    QVERIFY(shapeChildren(doc.GetSvgRoot()).isEmpty());

    view.AddImageFile(path.toStdWString());
    const QVector<CSVGElement*> shapes = shapeChildren(doc.GetSvgRoot());
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.first()->GetType(), short(64));
    // Without any size given, the element takes the picture's own 12 by 7 pixels.
    QCOMPARE(q(shapes.first()->GetAttribute(L"width")), QStringLiteral("12"));
    QCOMPARE(q(shapes.first()->GetAttribute(L"height")), QStringLiteral("7"));
    QCOMPARE(editfixtures::undoSteps(doc), 1);
}

void TestEditorViewFiles::replaceImageOnlyForImages()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    const QString first = m_dir.filePath(QStringLiteral("first.png"));
    const QString second = m_dir.filePath(QStringLiteral("second.png"));
    QVERIFY(writeFile(first, pngBytes(12, 7, Qt::green)));
    QVERIFY(writeFile(second, pngBytes(30, 40, Qt::blue)));

    // A path selected: no dialog, nothing changes.
    CSVGElementShape* square = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    selectOnly(doc, {square});
    const QStringList before = snapshot(doc);
    // No dialog answer is prepared, so a dialog opened for the path would block the test here.
    view.OnReplaceImage();
    QCOMPARE(snapshot(doc), before);

    view.AddImageFile(first.toStdWString());
    CSVGElement* image = shapeChildren(doc.GetSvgRoot()).last();
    // Adding an image leaves it selected, and the replacement works on that selection.
    QCOMPARE(doc.GetSingleSelected(true), image);
    answerNextFileDialog(second);
    view.OnReplaceImage();
    // The same element is changed in place: it takes the size of the new picture, holds the file's
    // bytes as base64 data and stays selected.
    QCOMPARE(q(image->GetAttribute(L"width")), QStringLiteral("30"));
    QCOMPARE(q(image->GetAttribute(L"height")), QStringLiteral("40"));
    QCOMPARE(q(image->GetAttribute(L"xlink:href")),
             QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes(30, 40, Qt::blue).toBase64()));
    QCOMPARE(doc.GetSingleSelected(true), image);
}

void TestEditorViewFiles::svgMaterialWithoutDataFails()
{
    EditorView view;
    QSignalSpy loaded(&view, &EditorView::sig_loadElementSuccess);
    view.LoadSVGBuff(QByteArray(), {}, {}, MaterialType(0), QStringLiteral("empty"), 0);
    // Empty data is reported as a failed load, once, instead of passing silently.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), false);
}

// A big file opened and replaced by a new design five times: each new
// design leaves nothing of the file behind (no shape, no undo step, no
// selection, every element block given back). Run under the leak checker
// (scripts/sanitize), the same loop shows nothing kept.
void TestEditorViewFiles::newDesignGivesOpenedDesignBack()
{
    QByteArray text = "<svg xmlns='http://www.w3.org/2000/svg' width='1500' height='2000'>";
    // Lays the squares out in rows of 100. Number 101 starts at x 19, y 21 and the last, 9999, at
    // x 1391, y 1589, inside the 1500 by 2000 page. The fill is the number times 37 as six hex
    // digits: 000025 for number 1.
    for (int i = 0; i < 10000; ++i) {
        text += QStringLiteral("<path id='p%1' fill='#%2' d='M%3 %4h10v10h-10z'/>")
                    .arg(i)
                    .arg(i * 37 % 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(5 + (i % 100) * 14)
                    .arg(5 + (i / 100) * 16)
                    .toUtf8();
    }
    text += "</svg>";
    const QString path = m_dir.filePath(QStringLiteral("squares.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    // Closed before the first open, so that the buffered text is in the file.
    file.close();

    EditorView view;
    CSVGDocument* doc = view.document();
    // The blocks held by a view with nothing opened yet; every round has to come back to this
    // number.
    const int blocks = CSVGElementArena::BlocksHeld();
    for (int round = 0; round < 5; ++round) {
        view.OpenFile(path.toStdWString());
        QCOMPARE(doc->GetSvgRoot()->GetShapeLeaves().size(), 10000);
        doc->SelectAll();
        // Moving the selection records an undo step. The selection and the history both refer to
        // the elements, so the new design must clear both of them.
        doc->MoveSelectionBy(3, 4);
        doc->FinishTransform();
        QVERIFY(doc->CanUndo());
        view.NewCanvas();
        // Lets work still queued in the event loop finish before the counts are taken.
        QCoreApplication::processEvents();
        QCOMPARE(doc->GetSvgRoot()->GetShapeChildCount(), 0);
        QVERIFY(doc->GetSelectedElements().isEmpty());
        QVERIFY(!doc->CanUndo());
        // Checked in every round, so a block kept by one round already shows in that round.
        QCOMPARE(CSVGElementArena::BlocksHeld(), blocks);
    }
}

// Opening a file the reader refuses (or cannot read) keeps the design and
// its folder, and fails the load as the window shows it; a good one loads
// without a failure.
void TestEditorViewFiles::openedFileThatIsRefusedKeepsTheDesign_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    // One character more than the bound allows; the next row likewise has one stop too many. A
    // change of either constant moves its row along with it.
    QTest::newRow("a text past the bound")
        << "<svg><text>" + QByteArray(int(kMaxSvgTypedTextLength) + 1, 'x') + "</text></svg>" << false;
    QTest::newRow("too many stops")
        << "<svg><linearGradient>" + QByteArray("<stop/>").repeated(int(kMaxSvgGradientStops) + 1)
               + "</linearGradient></svg>"
        << false;
    // Empty content means that the test writes no file at all.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("a good file") << QByteArray("<svg><rect width='9' height='9'/></svg>") << true;
}

void TestEditorViewFiles::openedFileThatIsRefusedKeepsTheDesign()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    // A folder of its own for each row, so the missing file is really missing and the folder can
    // be told from the design's earlier one.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("opened.svg"));
    if (!content.isEmpty())
        QVERIFY(writeFile(path, content));

    EditorView view;
    CSVGDocument& doc = *view.document();
    // A known design and base directory to start from. The tree is written out as text before the
    // open, so that any change shows in the comparison.
    QVERIFY(doc.NewCanvasRoot4(L"<svg><circle id='kept' r='4'/></svg>", QString()));
    doc.SetBaseDir(L"/before/");
    const std::wstring before = doc.WriteTree();
    QSignalSpy loaded(&view, &EditorView::sig_loadElementSuccess);
    view.OpenFile(path.toStdWString());
    if (loads) {
        // A good file may load without this signal, but if signals came, the last one has to
        // report success.
        QVERIFY(loaded.isEmpty() || loaded.last().first().toBool());
        QCOMPARE(q(doc.GetBaseDir()), folder.path() + '/');
        return;
    }
    // A refused file is reported once, as a failure, and leaves both the tree and the base
    // directory as they were.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), false);
    QCOMPARE(q(doc.WriteTree()), q(before));
    QCOMPARE(q(doc.GetBaseDir()), QStringLiteral("/before/"));
}

// Each file dialog of the design starts in the user's pictures folder, and
// after a file was chosen in the folder of that file, never in the
// program's working folder.
void TestEditorViewFiles::fileDialogsStartInPicturesThenTheLastFolder_data()
{
    // Names the command that opens the dialog; the last branch below takes whatever is not one of
    // the four names before it.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("import svg") << "svg" << "chosen.svg";
    QTest::newRow("image") << "image" << "chosen.png";
    QTest::newRow("save as svg") << "save" << "saved.svg";
    QTest::newRow("png export") << "png" << "export.png";
    QTest::newRow("jpg export") << "jpg" << "export.jpg";
}

void TestEditorViewFiles::fileDialogsStartInPicturesThenTheLastFolder()
{
    QFETCH(QString, dialog);
    QFETCH(QString, chosen);
    // The last folder is kept in the settings, which outlive a single row. Emptying it puts every
    // row back to the state before any file was chosen.
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("lastFileDialogFolder"), QString());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The folder may not exist on the machine running the test, and a dialog can start only in one
    // that does.
    QVERIFY(QDir().mkpath(pictures));
    // If both were the same folder, starting in the pictures folder could not be told from
    // starting in the working folder.
    QVERIFY(QDir(pictures).canonicalPath() != QDir::current().canonicalPath());

    EditorView view;
    addSquare(*view.document(), view.document()->GetSvgRoot(), L"a", 100, 100, 30);
    // Runs the dialog; answers it with path (empty: cancels) and gives the
    // folder it started in.
    const auto run = [&](const QString& path) {
        // Filled in by the timer through a reference. That holds because the call that opens the
        // dialog returns only after the dialog was answered.
        QString folder;
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, path, &folder] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            timer->stop();
            timer->deleteLater();
            // Read before answering, as accepting a file may change the dialog's folder. Canonical
            // paths make the comparison independent of symbolic links.
            folder = shown->directory().canonicalPath();
            // A path that the dialog does not take ends in a cancel, so the test fails on its
            // checks instead of hanging.
            if (path.isEmpty() || !acceptFileDialogWith(shown, path))
                shown->reject();
        });
        timer->start();
        QString name;
        if (dialog == QLatin1String("svg"))
            View_MainWindow::chooseSvgFiles(nullptr);
        else if (dialog == QLatin1String("image"))
            view.OnDrawImage();
        else if (dialog == QLatin1String("save"))
            view.SaveFileAs(name);
        else if (dialog == QLatin1String("png"))
            view.SaveAsPng();
        else
            view.SaveAsJpg();
        return folder;
    };

    // Cancelled, so no file was chosen and the last folder stays unset for the next run.
    QCOMPARE(run(QString()), QDir(pictures).canonicalPath());
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QString path = other.filePath(chosen);
    // The two opening dialogs need a file that exists. The saving ones create theirs, which the
    // existence check after the run confirms.
    if (dialog == QLatin1String("svg") || dialog == QLatin1String("image"))
        QVERIFY(writeFile(path, dialog == QLatin1String("svg") ? QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                                                               : pngBytes(4, 4, Qt::red)));
    // An empty result would mean that no folder was read from a dialog.
    QVERIFY(!run(path).isEmpty());
    QVERIFY(QFileInfo::exists(path));
    // The third run shows where the second one left off: in the folder of the chosen file.
    QCOMPARE(run(QString()), QDir(other.path()).canonicalPath());
}

FERROW_TEST_MAIN(TestEditorViewFiles)
#include "tst_editorviewfiles.moc"
