// Copy, cut, paste and duplicate: elements through the element clipboard
// and the worker, characters of the text under edit, weak clipboard
// entries and the paste at a drop point.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "undocommandadd.h"
#include <QLoggingCategory>
#include <QSignalSpy>

using namespace editfixtures;

namespace {

// Direct children only, in tree order. Pasted copies are appended, so the tests find the newest at
// the end of this list.
QVector<CSVGElement*> shapeChildren(CSVGElement* parent)
{
    QVector<CSVGElement*> shapes;
    for (CSVGElement* child : parent->GetChildren()) {
        if (child->IsShape())
            shapes.append(child);
    }
    return shapes;
}

// Pastes and waits until the worker's copies are in the design.
bool pasteAndWait(CSVGDocument& doc, const std::wstring& text = std::wstring())
{
    // wait counts signals from the moment it starts, so this relies on the copies arriving through
    // the event loop and not during Paste itself. It gives up after five seconds and returns
    // false.
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    doc.Paste(text);
    return added.wait(5000);
}

} // namespace

// Each test builds its own document, so neither clipboard entries nor undo steps carry over. Most
// follow one pattern: select, copy or cut, paste, wait for the worker's signal, then check the
// tree, the selection and the number of undo steps.
class TestSvgClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pastesStepTwentyUnitsEach();
    void pasteWithoutEditIgnoresTheText();
    void copyOfSelectedCharactersLeavesElementClipboard();
    void cutOfCharacters_data();
    void cutOfCharacters();
    void pasteOfTextReplacesSelectedCharacters();
    void cutOfOnlyChildTakesGroupInOneStep();
    void clipboardSkipsFreedElements_data();
    void clipboardSkipsFreedElements();
    void duplicateSelectsCopiesTwentyUnitsOff();
    void duplicateOfBlankEditedTextDeletesIt();
    void dropWithoutEditCentresPasteOnPoint();
    void copyByNode();
};

void TestSvgClipboard::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Qt can pass these types through queued signal connections, as between threads, only once
    // they are registered. Without that the worker's results would not be delivered.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgClipboard::pastesStepTwentyUnitsEach()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* a = addSquare(doc, root, L"a", 100, 100, 30);
    CSVGElementShape* b = addSquare(doc, root, L"b", 300, 200, 30);
    doc.RenumberElements();
    // Selected out of tree order: the copies still keep it.
    selectOnly(doc, {b, a});
    // CopySelection returns text only when characters were copied. For elements the result is
    // empty and the sources are in the copy list.
    QCOMPARE(doc.CopySelection(), std::wstring());
    QCOMPARE(doc.GetCopyList(), (QVector<CSVGElement*>{a, b}));
    // Copying sets the offset for the first paste. Each paste then moves it on by 20.
    QCOMPARE(doc.GetPasteOffset(), QPointF(20, 20));

    for (int round = 1; round <= 2; ++round) {
        const int before = undoSteps(doc);
        QVERIFY(pasteAndWait(doc));
        // Both copies go in as one undo step.
        QCOMPARE(undoSteps(doc), before + 1);
        const QVector<CSVGElement*> shapes = shapeChildren(root);
        QCOMPARE(shapes.size(), 2 + 2 * round);
        // The copies are the last two children in the order of their sources, so a's copy comes
        // before b's although b was selected first.
        auto* copyA = shapeOf(shapes[shapes.size() - 2]);
        auto* copyB = shapeOf(shapes[shapes.size() - 1]);
        // Measured from the source, not from the previous copy: a at 100 gives copies at 120 and
        // then 140.
        const qreal step = 20 * round;
        QCOMPARE(copyA->GetBoundRect(), a->GetBoundRect().translated(step, step));
        QCOMPARE(copyB->GetBoundRect(), b->GetBoundRect().translated(step, step));
        // Checks the stored coordinate besides the bound, so a copy that merely looks shifted does
        // not pass.
        QCOMPARE(copyA->GetAttributeNumber(L"rect-x"), float(100 + step));
        QVERIFY(copyA->GetId() != a->GetId());
        // A paste replaces the selection with its copies.
        QCOMPARE(doc.GetSelectedList(), (QList<CSVGElement*>{copyA, copyB}));
    }
    // The sources stay where they were.
    QCOMPARE(a->GetBoundRect(), QRectF(100, 100, 30, 30));
    // Two pastes are done, and the offset already stands at the third one's.
    QCOMPARE(doc.GetPasteOffset(), QPointF(60, 60));
}

void TestSvgClipboard::pasteWithoutEditIgnoresTheText()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    selectOnly(doc, {a});
    doc.CopySelection();
    // With no text under edit the argument has nowhere to go, and the copied element is pasted
    // instead: the source and one copy make 2.
    QVERIFY(pasteAndWait(doc, L"some text"));
    QCOMPARE(shapeChildren(doc.GetSvgRoot()).size(), 2);
}

void TestSvgClipboard::copyOfSelectedCharactersLeavesElementClipboard()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    selectOnly(doc, {a});
    doc.CopySelection();
    CSVGElementText* text = addText(doc, L"t", L"abcd");
    edit(doc, text);
    // Positions count from 1 and include both ends, so 2 to 3 of "abcd" is "bc".
    selectChars(text, 2, 3);
    QCOMPARE(doc.CopySelection(), std::wstring(L"bc"));
    // Copying characters clears their selection but leaves the text, and the element copied before
    // stays in the element clipboard.
    QVERIFY(text->GetSelectedCharRange().isEmpty());
    QCOMPARE(doc.GetCopyList(), (QVector<CSVGElement*>{a}));
    QCOMPARE(text->GetText(), std::wstring(L"abcd"));
}

void TestSvgClipboard::cutOfCharacters_data()
{
    // The caret ends up in front of the first character cut, which is first - 1: cutting 2 to 3
    // leaves it at 1.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("steps");
    QTest::newRow("middle two") << 2 << 3 << "bc" << "ad" << 1 << 1;
    QTest::newRow("first") << 1 << 1 << "a" << "bcd" << 0 << 1;
    // An emptied text records no step.
    QTest::newRow("all") << 1 << 4 << "abcd" << "" << 0 << 0;
}

void TestSvgClipboard::cutOfCharacters()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, cut);
    QFETCH(QString, left);
    QFETCH(int, caret);
    QFETCH(int, steps);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abcd");
    edit(doc, text);
    selectChars(text, first, last);
    // Counted after the edit has begun, so that only steps made by the cut are measured.
    const int before = undoSteps(doc);
    QCOMPARE(q(doc.Cut()), cut);
    QCOMPARE(q(text->GetText()), left);
    QCOMPARE(doc.GetCaretIndex(), caret);
    QCOMPARE(undoSteps(doc), before + steps);
    // Cut characters are handed back as the return value and never enter the element clipboard.
    QVERIFY(doc.GetCopyList().isEmpty());
    // Even with all its characters cut the text stays in the tree while it is under edit.
    QVERIFY(text->GetParent());
    // The row that cuts everything records no step, so there is nothing of the cut to undo.
    if (steps) {
        doc.Undo();
        QCOMPARE(q(text->GetText()), QStringLiteral("abcd"));
    }
}

void TestSvgClipboard::pasteOfTextReplacesSelectedCharacters()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abcd");
    edit(doc, text);
    selectChars(text, 2, 3);
    // Pasting characters takes effect at once and returns true, with no wait for the worker.
    QVERIFY(doc.Paste(L"XY"));
    QCOMPARE(text->GetText(), std::wstring(L"aXYd"));
    // One character stands before the pasted two, so the caret is at 1 + 2 = 3.
    QCOMPARE(doc.GetCaretIndex(), 3);
    // The attribute has to follow the text, or the two would tell different contents.
    QCOMPARE(text->GetAttribute(L"textContent"), std::wstring(L"aXYd"));
    // Nothing selected now: the next paste goes in at the caret.
    QVERIFY(doc.Paste(L"Z"));
    QCOMPARE(text->GetText(), std::wstring(L"aXYZd"));
    QCOMPARE(doc.GetCaretIndex(), 4);
    // Takes back just the Z: the two pastes are separate undo steps.
    doc.Undo();
    QCOMPARE(text->GetText(), std::wstring(L"aXYd"));

    // Beyond the length limit nothing changes.
    const int before = undoSteps(doc);
    QVERIFY(!doc.Paste(std::wstring(200000, L'x')));
    QCOMPARE(text->GetText(), std::wstring(L"aXYd"));
    QCOMPARE(undoSteps(doc), before);
}

void TestSvgClipboard::cutOfOnlyChildTakesGroupInOneStep()
{
    CSVGDocument doc;
    CSVGElementShape* a = addLoneChildGroup(doc);
    // Taken now, while the child is still in the group, to check at the end that undo restores
    // this very group and not a new one.
    CSVGElement* g = a->GetParent();
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    selectOnly(doc, {a});
    QCOMPARE(doc.Cut(), std::wstring());
    // A group left without children goes along with its last child, and both fall under the one
    // step counted below.
    QVERIFY(!byId(doc, L"g"));
    QVERIFY(!byId(doc, L"a"));
    QCOMPARE(undoSteps(doc), steps + 1);
    // The clipboard still points at the cut element itself, although that is no longer in the
    // tree.
    QCOMPARE(doc.GetCopyList(), (QVector<CSVGElement*>{a}));

    // The cut element, kept by the undo step, is pasted 20 units off.
    QVERIFY(pasteAndWait(doc));
    // The group is gone, so the copy lands directly under the root.
    CSVGElementShape* copy = shapeOf(shapeChildren(doc.GetSvgRoot()).last());
    QCOMPARE(copy->GetBoundRect(), QRectF(120, 120, 30, 30));
    // The first undo takes back the paste, the second the cut along with the group.
    doc.Undo();
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(a->GetParent(), g);
}

void TestSvgClipboard::clipboardSkipsFreedElements_data()
{
    QTest::addColumn<int>("scenario");
    // Cut, undo, undo the element's creation, new edit: the add step that
    // held the element is dropped and frees it.
    QTest::newRow("cut, undo, new edit") << 0;
    // Pasted copies copied, the paste undone, new edit.
    QTest::newRow("copied paste undone") << 1;
    // A new design clears the undo stack that held the cut element.
    QTest::newRow("new design after cut") << 2;
}

// The copy list doesn't own its elements. Each scenario frees one of them by way of the undo stack
// and then expects it to have dropped out of the list, while live entries stay.
void TestSvgClipboard::clipboardSkipsFreedElements()
{
    QFETCH(int, scenario);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* keep = addSquare(doc, root, L"keep", 400, 400, 30);
    CSVGElementShape* other = addSquare(doc, root, L"other", 600, 400, 30);

    if (scenario == 0) {
        CSVGElement* made = doc.CreateElement(L"path");
        made->SetAttribute(L"id", L"made", false);
        made->SetAttribute(L"d", L"M100 100 L130 100 L130 130 Z", true);
        // Adding through an undo command gives the step a hold on the element. That is what lets a
        // dropped step free it later.
        doc.GetUndoManager()->push(new UndoCommandAdd(&doc, root, made));
        doc.UpdateElementBound(made, true);
        doc.RenumberElements();
        selectOnly(doc, {keep, made});
        doc.Cut();
        QCOMPARE(doc.GetCopyList().size(), 2);
        // The first undo brings both elements back, the second takes back the adding of made,
        // which is then held by its undone step alone.
        doc.Undo();
        doc.Undo();
        QVERIFY(!made->GetParent());
        // A new edit drops the undone steps: the add step frees its element.
        selectOnly(doc, {other});
        // Any recorded edit would do. This one has an effect because keep lies below other.
        doc.LayerBottom();
        QCOMPARE(doc.GetCopyList(), (QVector<CSVGElement*>{keep}));
    } else if (scenario == 1) {
        selectOnly(doc, {other});
        doc.CopySelection();
        QVERIFY(pasteAndWait(doc));
        const QList<CSVGElement*> copies = doc.GetSelectedList();
        QCOMPARE(copies.size(), 1);
        // One element that lives on and one that the undo of the paste takes out of the design.
        selectOnly(doc, {keep, copies.first()});
        doc.CopySelection();
        doc.Undo();
        selectOnly(doc, {other});
        doc.LayerBottom();
        QCOMPARE(doc.GetCopyList(), (QVector<CSVGElement*>{keep}));
    } else {
        selectOnly(doc, {keep});
        doc.Cut();
        // Loading a design clears the undo stack, and the cut element held there goes with it.
        QVERIFY(doc.NewCanvasRoot4(L"<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>",
                                   QString()));
        QVERIFY(doc.GetCopyList().isEmpty());
        // With nothing live to paste, Paste must return false and send no request to the worker.
        QSignalSpy requests(&doc, &CSVGDocument::sig_pasteElement);
        QVERIFY(!doc.Paste(std::wstring()));
        QCOMPARE(requests.count(), 0);
        // The checks below use root and keep, which belong to the design just replaced.
        return;
    }
    // Only the live entry is pasted.
    const int shapes = shapeChildren(root).size();
    QVERIFY(pasteAndWait(doc));
    QCOMPARE(shapeChildren(root).size(), shapes + 1);
    // 20 units off in both scenarios: the second copy in scenario 1 started the offset afresh
    // after the earlier paste.
    QCOMPARE(shapeOf(shapeChildren(root).last())->GetBoundRect(), keep->GetBoundRect().translated(20, 20));
}

void TestSvgClipboard::duplicateSelectsCopiesTwentyUnitsOff()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    selectOnly(doc, {a});
    // Set up before Duplicate, which like Paste gets its copies from the worker.
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    QCOMPARE(doc.Duplicate(), std::wstring());
    QVERIFY(added.wait(5000));
    QCOMPARE(doc.GetSelectedList().size(), 1);
    // The selection moves from the source to the copy.
    CSVGElementShape* copy = shapeOf(doc.GetSelectedList().first());
    QVERIFY(copy != a);
    QCOMPARE(copy->GetBoundRect(), QRectF(120, 120, 30, 30));
}

void TestSvgClipboard::duplicateOfBlankEditedTextDeletesIt()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"ab");
    edit(doc, text);
    // Type spaces over everything: the text is blank now.
    doc.InputText(L"  ");
    QCOMPARE(text->GetText(), std::wstring(L"  "));
    const int before = undoSteps(doc);
    // Duplicate ends the edit first. The text is blank by then, so it is removed instead of
    // copied, and the caret index of -1 says that no text is under edit.
    doc.Duplicate();
    QCOMPARE(doc.GetCaretIndex(), -1);
    // The element is out of the tree but not freed, as the undo step keeps it. That is why the
    // pointer can still be used here.
    QVERIFY(!text->GetParent());
    QCOMPARE(undoSteps(doc), before + 1);
    doc.Undo();
    QCOMPARE(text->GetParent(), doc.GetSvgRoot());
    // Undo brings back the text as it was when deleted, two blanks, and not the "ab" from before
    // the typing.
    QCOMPARE(text->GetText(), std::wstring(L"  "));
}

void TestSvgClipboard::dropWithoutEditCentresPasteOnPoint()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    selectOnly(doc, {a});
    doc.CopySelection();
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    // View (520, 420) is canvas (500, 400) at the start view.
    doc.DropAt(L"ignored", QPoint(520, 420));
    QVERIFY(added.wait(5000));
    CSVGElementShape* copy = shapeOf(doc.GetSelectedList().value(0));
    QVERIFY(copy && copy != a);
    // The centre of the copy is what lands on the point, so the 30 unit square starts at (485,
    // 385).
    QCOMPARE(copy->GetBoundRect().center(), QPointF(500, 400));
    // The paste after it steps from the source again.
    QVERIFY(pasteAndWait(doc));
    // 100 + 20 = 120: the drop neither moves the source nor uses up a step of the offset.
    QCOMPARE(shapeOf(doc.GetSelectedList().value(0))->GetBoundRect(), QRectF(120, 120, 30, 30));
}

void TestSvgClipboard::copyByNode()
{
    CSVGDocument doc;
    CSVGElementShape* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    addSquare(doc, g, L"a", 100, 100, 30);
    boxAll(doc);
    CSVGElement* defs = doc.CreateElement(L"defs");
    // Neither a defs element nor a null pointer is copied; both give null.
    QVERIFY(!doc.CopyByNode(defs));
    QVERIFY(!doc.CopyByNode(nullptr));
    // Never added to the tree, so the test has to free it.
    CSVGElement::DeleteDetachedTree(defs);

    selectOnly(doc, {g});
    doc.CopySelection();
    CSVGElement* copy = doc.CopyByNode(g);
    QVERIFY(copy);
    // The copy comes back outside the tree, with its children, and belongs to the caller, who
    // deletes it at the end.
    QVERIFY(!copy->GetParent());
    QCOMPARE(copy->GetChildCount(), 1);
    QVERIFY(copy->GetId() != g->GetId());
    // New ids go all the way down, since the copied child would otherwise share the id "a" with
    // its source.
    QVERIFY(copy->GetChild(0)->GetId() != L"a");
    // The group's bound is that of its single square, moved by the 20 units that CopySelection
    // set.
    QCOMPARE(shapeOf(copy)->GetBoundRect(), QRectF(120, 120, 30, 30));
    CSVGElement::DeleteDetachedTree(copy);
}

FERROW_TEST_MAIN(TestSvgClipboard)
#include "tst_svgclipboard.moc"
