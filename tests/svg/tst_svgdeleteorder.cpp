// Delete (elements with the groups they empty, and characters of the text
// under edit), undo and redo with the selection, and the stacking-order
// moves.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>

using namespace editfixtures;

// Lets the table of stackingMoves() hold the move to run as a column value.
Q_DECLARE_METATYPE(std::function<void(CSVGDocument&)>)

namespace {

// Children of parent: shapes by id, others by tag.
QStringList order(const CSVGElement* parent)
{
    // Elements such as defs and style are no shapes and show up by tag, so an expected order can
    // mix ids and tags, for example defs, a, b, c, style.
    QStringList names;
    for (CSVGElement* child : parent->GetChildren())
        names << (child->IsShape() ? q(child->GetId()) : q(child->GetTagName()));
    return names;
}

QStringList recordIds(const QVector<ELEMENT_DATA>& records)
{
    // There is one entry for each record: duplicates stay, and a record without an id gives an
    // empty string. Tests can therefore check how often an element is reported.
    QStringList ids;
    for (const ELEMENT_DATA& record : records)
        ids << record.attributes.value(QStringLiteral("id"));
    return ids;
}

} // namespace

// Most tests here follow one pattern: build a document, note its state and its number of undo
// steps, run the action, then compare again after undo and redo. Each test has a document of its
// own, and only the type registration in initTestCase() is shared.
class TestSvgDeleteOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deletingOnlyChildTakesGroupAndUndoRestoresBoth();
    void deletingEmptiesGroupsInOneStep_data();
    void deletingEmptiesGroupsInOneStep();
    void updatedRecordsListEachAncestorPerElement();
    void deletingCharacters_data();
    void deletingCharacters();
    void undoWithUnchangedEditDoesNothing();
    void undoAndRedoBringSelectionBack();
    void stackingMoves_data();
    void stackingMoves();
    void stackingNeedsOneSelected();
};

void TestSvgDeleteOrder::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Signal spies store arguments by their registered type. The vector and the list of records
    // are both registered because the signals read below use both: the update and removal records
    // come as a vector, the selected records as a list.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgDeleteOrder::deletingOnlyChildTakesGroupAndUndoRestoresBoth()
{
    CSVGDocument doc;
    CSVGElementShape* a = addLoneChildGroup(doc);
    // The group is fetched while a still hangs in it, since it cannot be looked up by id after the
    // deletion.
    CSVGElement* g = a->GetParent();
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    selectOnly(doc, {a});

    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    QSignalSpy removed(&doc, &CSVGDocument::sig_removeElement);
    QElapsedTimer clock;
    // The clock starts before Delete(), so the time measured can only be longer than the real
    // delay. The bound of 95 below is 100 ms less the 5 % a coarse timer may be early.
    clock.start();
    QVERIFY(doc.Delete());
    QCOMPARE(updated.count(), 1);
    // The update comes at once. The removal is reported later from the event loop, so nothing may
    // have arrived yet.
    QCOMPARE(removed.count(), 0);
    QVERIFY(!byId(doc, L"g"));
    QVERIFY(!byId(doc, L"a"));
    // Removing the shape and the group it emptied must count as one step, or a single undo would
    // leave half of it undone.
    QCOMPARE(undoSteps(doc), steps + 1);
    QVERIFY(doc.GetSelectedList().isEmpty());
    // The emptied group is gone, not updated.
    QVERIFY(updated.first().first().value<QVector<ELEMENT_DATA>>().isEmpty());

    // This runs the event loop until the delayed signal arrives; a plain comparison would still
    // see a count of 0.
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 95, qPrintable(QString::number(clock.elapsed())));
    // The deleted shape is listed before the group that went with it.
    QCOMPARE(recordIds(removed.first().first().value<QVector<ELEMENT_DATA>>()),
             (QStringList{QStringLiteral("a"), QStringLiteral("g")}));

    doc.Undo();
    QCOMPARE(snapshot(doc), before);
    // Undo puts the same objects back rather than copies, so the pointers taken before Delete()
    // can be used again.
    QCOMPARE(a->GetParent(), g);
    // The group has a as its only child, so its box is that child's box.
    QCOMPARE(shapeOf(g)->GetBoundRect(), QRectF(100, 100, 30, 30));
    doc.Redo();
    QVERIFY(!byId(doc, L"g"));
    // A second undo after the redo shows that the step can be replayed in both directions more
    // than once.
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgDeleteOrder::deletingEmptiesGroupsInOneStep_data()
{
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");
    // The ids of the removal records, in alphabetical order because the test sorts what it gets. A
    // group that was itself selected is reported alone: with h and d selected, d and e go too, but
    // only h is listed.
    QTest::addColumn<QStringList>("reported");
    // Design: g1 { g2 { a }, b, c }, h { d, e }, f.
    QTest::newRow("one of two") << QStringList{"d"} << QStringList{"d"} << QStringList{"h", "e"}
                                << QStringList{"d"};
    // Neither d nor e is the last child by itself, but together they empty h, which then goes with
    // them and is reported.
    QTest::newRow("both of two") << QStringList{"d", "e"} << QStringList{"d", "e", "h"} << QStringList{"f"}
                                 << QStringList{"d", "e", "h"};
    // The group g2 loses its only child and goes. Its parent g1 still has b and c, so the removal
    // stops there.
    QTest::newRow("nested only child") << QStringList{"a"} << QStringList{"a", "g2"} << QStringList{"g1", "b"}
                                       << QStringList{"a", "g2"};
    // Emptiness travels upwards: without a the group g2 is empty, and without g2, b and c so is
    // g1.
    QTest::newRow("all of a group inside") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c", "g2", "g1"}
                                           << QStringList{"h"} << QStringList{"a", "b", "c", "g1", "g2"};
    // A child selected with its group goes with the group.
    QTest::newRow("group and its child") << QStringList{"h", "d"} << QStringList{"h", "d", "e"} << QStringList{"g1"}
                                         << QStringList{"h"};
}

void TestSvgDeleteOrder::deletingEmptiesGroupsInOneStep()
{
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, reported);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* g1 = addGroup(doc, root, L"g1");
    CSVGElementShape* g2 = addGroup(doc, g1, L"g2");
    addSquare(doc, g2, L"a", 10, 10, 10);
    addSquare(doc, g1, L"b", 30, 10, 10);
    addSquare(doc, g1, L"c", 50, 10, 10);
    CSVGElementShape* h = addGroup(doc, root, L"h");
    addSquare(doc, h, L"d", 10, 50, 10);
    addSquare(doc, h, L"e", 30, 50, 10);
    addSquare(doc, root, L"f", 100, 100, 10);
    boxAll(doc);
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);

    // The ids are turned into pointers before anything is deleted, in the order the row lists
    // them.
    QVector<CSVGElement*> chosen;
    for (const QString& id : deleted)
        chosen.append(byId(doc, id.toStdWString()));
    selectOnly(doc, chosen);
    QSignalSpy removed(&doc, &CSVGDocument::sig_removeElement);
    QVERIFY(doc.Delete());
    QCOMPARE(undoSteps(doc), steps + 1);
    for (const QString& id : gone)
        QVERIFY2(!byId(doc, id.toStdWString()), qPrintable(id));
    for (const QString& id : kept)
        QVERIFY2(byId(doc, id.toStdWString()), qPrintable(id));
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
    QStringList ids = recordIds(removed.first().first().value<QVector<ELEMENT_DATA>>());
    // Sorting leaves the order of the records out of this test; only which elements are reported
    // matters.
    ids.sort();
    QCOMPARE(ids, reported);

    doc.Undo();
    QCOMPARE(snapshot(doc), before);
    // Redo must take the emptied groups away again as well, not just the elements that were
    // selected.
    doc.Redo();
    for (const QString& id : gone)
        QVERIFY2(!byId(doc, id.toStdWString()), qPrintable(id));
    doc.Undo();
    QCOMPARE(snapshot(doc), before);
}

void TestSvgDeleteOrder::updatedRecordsListEachAncestorPerElement()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* g = addGroup(doc, root, L"g");
    CSVGElementShape* a = addSquare(doc, g, L"a", 10, 10, 10);
    CSVGElementShape* b = addSquare(doc, g, L"b", 30, 10, 10);
    // The third square keeps the group from being emptied, so the group is updated instead of
    // removed.
    addSquare(doc, g, L"c", 50, 10, 10);
    CSVGElementShape* d = addSquare(doc, root, L"d", 100, 100, 10);
    boxAll(doc);

    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    selectOnly(doc, {a, b});
    doc.Delete();
    // One record is made per deleted element and ancestor, with no merging of duplicates: a and b
    // both name g, so g is listed twice.
    QCOMPARE(recordIds(updated.first().first().value<QVector<ELEMENT_DATA>>()),
             (QStringList{QStringLiteral("g"), QStringLiteral("g")}));
    // The group's box follows its remaining child.
    QCOMPARE(g->GetBoundRect(), QRectF(50, 10, 10, 10));

    // The square d hangs directly in the root, and the root is not reported as an updated
    // ancestor, so the list is empty.
    selectOnly(doc, {d});
    doc.Delete();
    QVERIFY(updated.last().first().value<QVector<ELEMENT_DATA>>().isEmpty());
}

void TestSvgDeleteOrder::deletingCharacters_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The caret index counts the characters before it: at 1 in "abcd" it stands behind a, and
    // Delete takes the b.
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("steps");
    // No characters selected (first 0): the one after the caret.
    QTest::newRow("after caret") << 0 << 0 << 1 << true << "acd" << 1 << 1;
    // Characters are counted from 1, so 2 to 3 is "bc". The caret moves from 4 to 1, the place
    // where the deleted part began.
    QTest::newRow("selected two") << 2 << 3 << 4 << true << "ad" << 1 << 1;
    // At the end nothing goes, yet a step is recorded.
    QTest::newRow("caret at end") << 0 << 0 << 4 << true << "abcd" << 4 << 1;
    // The text has four characters, so index 5 lies outside it: Delete returns false, and text,
    // caret and undo steps stay as they are.
    QTest::newRow("caret past end") << 0 << 0 << 5 << false << "abcd" << 5 << 0;
    // An emptied text records no step.
    QTest::newRow("all") << 1 << 4 << 4 << true << "" << 0 << 0;
}

void TestSvgDeleteOrder::deletingCharacters()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, caret);
    QFETCH(bool, result);
    QFETCH(QString, left);
    QFETCH(int, caretAfter);
    QFETCH(int, steps);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"abcd");
    edit(doc, text);
    // The empty rectangle leaves no characters selected, so a row with first 0 really tests the
    // caret alone.
    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    if (first > 0)
        selectChars(text, first, last);
    // The caret is set after the characters are selected, so the row's value holds whatever
    // selecting did to it.
    doc.SetCaretIndex(caret);
    // Counted once the edit is open, so that steps made by the set-up do not blur the result.
    const int before = undoSteps(doc);
    QCOMPARE(doc.Delete(), result);
    QCOMPARE(q(text->GetText()), left);
    QCOMPARE(doc.GetCaretIndex(), caretAfter);
    QCOMPARE(undoSteps(doc), before + steps);
    // The text element stays in the document, even in the row that empties it.
    QCOMPARE(text->GetParent(), doc.GetSvgRoot());
}

void TestSvgDeleteOrder::undoWithUnchangedEditDoesNothing()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    selectOnly(doc, {a});
    // This deletion is the step that undo could take back. It is there to show that undo leaves it
    // alone while the text edit is open.
    doc.Delete();
    CSVGElementText* text = addText(doc, L"t", L"abcd");
    edit(doc, text);
    QVERIFY(doc.CanUndo());
    doc.Undo();
    // The deleted square stays deleted; the edit goes on.
    QVERIFY(!byId(doc, L"a"));
    // With nothing to redo, no step was taken back: undo did nothing rather than undoing something
    // and repairing it.
    QVERIFY(!doc.CanRedo());
    QCOMPARE(doc.GetSelectedList(), (QList<CSVGElement*>{text}));
    QVERIFY(doc.GetCaretIndex() >= 0);

    // Once typed into, undo takes the typing back and keeps the edit.
    doc.InputText(L"x");
    // Now the edit holds a change, so undo removes the typed x and stops there.
    doc.Undo();
    QCOMPARE(text->GetText(), std::wstring(L"abcd"));
    QCOMPARE(doc.GetSelectedList(), (QList<CSVGElement*>{text}));
    QVERIFY(doc.IsCaretActive());
}

void TestSvgDeleteOrder::undoAndRedoBringSelectionBack()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    CSVGElementShape* b = addSquare(doc, doc.GetSvgRoot(), L"b", 300, 100, 30);
    selectOnly(doc, {a});
    doc.Delete();
    // Another element is selected before the undo, so that a selection merely left over cannot be
    // mistaken for the restored one.
    selectOnly(doc, {b});
    QSignalSpy tree(&doc, &CSVGDocument::sig_svgRootElement);
    doc.Undo();
    QCOMPARE(tree.count(), 1);
    // The selection before the undo is dropped; the restored element is selected.
    QCOMPARE(doc.GetSelectedList(), (QList<CSVGElement*>{a}));
    // The third argument of the signal carries the records of the selected elements, and it has to
    // agree with the document's own selection.
    const auto selected = tree.first().at(2).value<QList<ELEMENT_DATA>>();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().attributes.value(QStringLiteral("id")), QStringLiteral("a"));
    doc.Redo();
    QVERIFY(doc.GetSelectedList().isEmpty());
    QVERIFY(!byId(doc, L"a"));
    // Undo and redo emit the tree once each.
    QCOMPARE(tree.count(), 2);
}

void TestSvgDeleteOrder::stackingMoves_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<std::function<void(CSVGDocument&)>>("move");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("steps");
    using F = std::function<void(CSVGDocument&)>;
    // The lambdas are stored as F because a row value must have exactly the type of its column,
    // and a bare lambda has a type of its own.
    const F top = [](CSVGDocument& d) { d.LayerTop(); };
    const F bottom = [](CSVGDocument& d) { d.LayerBottom(); };
    const F up = [](CSVGDocument& d) { d.LayerUP(); };
    const F down = [](CSVGDocument& d) { d.LayerDown(); };
    // Root: defs, a, b, c, then a style (no shape).
    QTest::newRow("top") << "a" << top << QStringList{"defs", "b", "c", "style", "a"} << 1;
    // The shape c is already the topmost shape, but style still follows it. The move therefore
    // changes the order and counts as a step.
    QTest::newRow("top of last") << "c" << top << QStringList{"defs", "a", "b", "style", "c"} << 1;
    // Bottom means the first child of the root, even before defs.
    QTest::newRow("bottom before defs") << "b" << bottom << QStringList{"b", "defs", "a", "c", "style"} << 1;
    // One step up passes the next shape: a and b change places.
    QTest::newRow("up") << "a" << up << QStringList{"defs", "b", "a", "c", "style"} << 1;
    // Only non-shapes above: to the very end.
    QTest::newRow("up past non-shapes") << "c" << up << QStringList{"defs", "a", "b", "style", "c"} << 1;
    // One step down is the mirror image: c goes in front of b, the nearest shape below it.
    QTest::newRow("down") << "c" << down << QStringList{"defs", "a", "c", "b", "style"} << 1;
    // No shape below: first of all.
    QTest::newRow("down of lowest shape") << "a" << down << QStringList{"a", "defs", "b", "c", "style"} << 1;
}

void TestSvgDeleteOrder::stackingMoves()
{
    QFETCH(QString, moved);
    QFETCH(std::function<void(CSVGDocument&)>, move);
    QFETCH(QStringList, after);
    QFETCH(int, steps);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    root->AppendChild(doc.CreateElement(L"defs"), true, true);
    addSquare(doc, root, L"a", 10, 10, 10);
    addSquare(doc, root, L"b", 30, 10, 10);
    addSquare(doc, root, L"c", 50, 10, 10);
    // The style at the end and the defs at the start are not shapes. They let the rows tell a move
    // among shapes from a move to the very end of the list.
    root->AppendChild(doc.CreateElement(L"style"), true, true);
    doc.RenumberElements();
    const QStringList before = order(root);
    CSVGElement* element = byId(doc, moved.toStdWString());
    selectOnly(doc, {element});
    const int count = undoSteps(doc);
    QSignalSpy tree(&doc, &CSVGDocument::sig_svgRootElement);

    move(doc);
    QCOMPARE(order(root), after);
    QCOMPARE(undoSteps(doc), count + steps);
    // A move must not lose the selection, so that the same element can be moved again.
    QCOMPARE(doc.GetSelectedList(), (QList<CSVGElement*>{element}));
    QCOMPARE(tree.count(), 1);
    // Tree order follows the move.
    CSVGElement* last = nullptr;
    for (CSVGElement* child : root->GetChildren()) {
        // Only neighbours are compared, which is enough: if each index is larger than the one
        // before, the whole list rises. The first child has nothing to be compared with.
        if (last)
            QVERIFY(last->GetSortIndex() < child->GetSortIndex());
        last = child;
    }
    doc.Undo();
    QCOMPARE(order(root), before);
    doc.Redo();
    QCOMPARE(order(root), after);
}

void TestSvgDeleteOrder::stackingNeedsOneSelected()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* a = addSquare(doc, root, L"a", 10, 10, 10);
    CSVGElementShape* b = addSquare(doc, root, L"b", 30, 10, 10);
    const QStringList before = order(root);
    const int count = undoSteps(doc);
    // With two elements selected all four moves must do nothing: no new order and no undo step.
    selectOnly(doc, {a, b});
    doc.LayerTop();
    doc.LayerBottom();
    doc.LayerUP();
    doc.LayerDown();
    QCOMPARE(order(root), before);
    QCOMPARE(undoSteps(doc), count);
    // Bottom of the first child: nothing to record.
    selectOnly(doc, {a});
    // There is no defs in this document, so a is already the first child and the move would change
    // nothing.
    doc.LayerBottom();
    QCOMPARE(order(root), before);
    QCOMPARE(undoSteps(doc), count);
}

FERROW_TEST_MAIN(TestSvgDeleteOrder)
#include "tst_svgdeleteorder.moc"
