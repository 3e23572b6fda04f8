// What the document tells the toolbars after an edit: the layer operations
// the selection allows and the toolbar and text-attribute records.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementundomanager.h"
#include <QSignalSpy>
#include <cmath>

using namespace editfixtures;

namespace {

using Hash = QVariantHash;

// Adds an unfilled, black-stroked path under parent and returns its shape. The line kind is not
// derived from d here: the caller passes it, and it is set last, once the path is in the tree and
// its bounds are updated. The table's callers pass 2 for a straight segment and 3 for a curve.
CSVGElementShape* addPath(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, const std::wstring& d,
                          int lineKind)
{
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    path->SetAttribute(L"d", d, true);
    path->SetAttribute(L"fill", L"none", true);
    path->SetAttribute(L"stroke", L"#000000", true);
    path->SetAttribute(L"ctype", L"_ct_hb", true);
    parent->AppendChild(path, true, true);
    doc.UpdateElementBound(path, true);
    shapeOf(path)->SetLineKind(lineKind);
    return shapeOf(path);
}

// Adds an element of the given tag with as little as its design needs. Only a polyline gets
// geometry, three points forming an open V; the image added through here has just its id.
CSVGElement* addPlain(CSVGDocument& doc, CSVGElement* parent, const std::wstring& tag, const std::wstring& id)
{
    CSVGElement* element = doc.CreateElement(tag);
    element->SetAttribute(L"id", id, false);
    if (tag == L"polyline")
        element->SetAttribute(L"points", L"300,300 320,340 340,300", true);
    parent->AppendChild(element, true, true);
    doc.UpdateElementBound(element, true);
    return element;
}

// Replaces the selection instead of extending it, so a test can call this several times on one
// document without earlier picks leaking into the next state.
void selectOnly(CSVGDocument& doc, std::initializer_list<CSVGElement*> elements)
{
    doc.ClearSelection();
    for (CSVGElement* element : elements)
        doc.AddToSelection(element, Qt::green, false);
}

// Runs one toolbar update and returns the record it emitted. The spy lives only inside this call,
// so signals from earlier edits are not counted. With no signal, or more than one, the result is
// an empty hash, which makes each check for a true value fail.
Hash stateOf(CSVGDocument& doc)
{
    QSignalSpy spy(&doc, &CSVGDocument::sig_toolBarChange);
    doc.UpdateToolBarState(false);
    if (spy.count() != 1)
        return Hash();
    return spy.first().at(0).value<Hash>();
}

// The text-attribute record and its visibility flag of one update.
QPair<QMap<int, QString>, bool> textRecordOf(CSVGDocument& doc)
{
    // Same scheme as stateOf, on the other signal of the same update: argument 0 is the record
    // keyed by attribute id, argument 1 tells whether the text toolbar shows. An unexpected signal
    // count gives an empty record and false.
    QSignalSpy spy(&doc, &CSVGDocument::sig_textToolbarChange);
    doc.UpdateToolBarState(false);
    if (spy.count() != 1)
        return {};
    return {spy.first().at(0).value<QMap<int, QString>>(), spy.first().at(1).toBool()};
}

// The text record is keyed by numeric attribute ids, looked up by name here so that the tests do
// not depend on their values. The negative keys the tests read, -100 to -103, are not attributes
// and are written out.
int attrId(const wchar_t* name)
{
    return g_svgUtil.GetAttributeId(name);
}

// Designs of the availability table, each with its selection made.
enum Design {
    TwoRects,
    TwoRectsOneHidden,
    RectAndPolyline,
    RectAndHorizontalSegment,
    RectAndOpenCurve,
    TwoTextsOneScored,
    GroupWithImage,
    GroupOfTwoAmongThree,
};

// Fills an empty document with one design and leaves exactly that design's elements selected.
// Square a is made up front for all cases; the designs that do not want it delete it first and do
// not touch the pointer again.
void build(CSVGDocument& doc, Design design)
{
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 100, 100, 50);
    switch (design) {
    case TwoRects:
        // The braced list is evaluated before selectOnly runs, so b is already in the document
        // when the selection is made. With side 50, a spans 100 to 150 and b 130 to 180, so the
        // two overlap between 130 and 150.
        selectOnly(doc, {a, addSquare(doc, root, L"b", 130, 130, 50)});
        break;
    case TwoRectsOneHidden: {
        CSVGElement* b = addSquare(doc, root, L"b", 130, 130, 50);
        // Hidden only after it has been built like the b of TwoRects, so the two designs differ in
        // nothing but visibility.
        b->SetAttribute(L"visibility", L"hidden", true);
        selectOnly(doc, {a, b});
        break;
    }
    case RectAndPolyline:
        selectOnly(doc, {a, addPlain(doc, root, L"polyline", L"p")});
        break;
    case RectAndHorizontalSegment:
        // Both points have y 300, so the path has width 100 and height 0. That is what sets it
        // apart from the curve of the next design, which is open too but encloses an area with its
        // chord.
        selectOnly(doc, {a, addPath(doc, root, L"h", L"M100 300 L200 300", 2)});
        break;
    case RectAndOpenCurve:
        selectOnly(doc, {a, addPath(doc, root, L"c", L"M100 300 C130 350 170 350 200 300", 3)});
        break;
    case TwoTextsOneScored: {
        // This design must hold texts alone, so the shared square goes before anything is
        // selected.
        root->DeleteChild(a);
        CSVGElement* t1 = addText(doc, L"t1", L"ab", 100, 300);
        CSVGElement* t2 = addText(doc, L"t2", L"cd", 100, 600);
        // The two texts differ in cut type, which costs the selection its flatten operation while
        // slice, merge and attach stay available.
        t1->SetAttribute(L"ctype", L"_ct_jc", true);
        t2->SetAttribute(L"ctype", L"_ct_kh", true);
        selectOnly(doc, {t1, t2});
        break;
    }
    case GroupWithImage: {
        root->DeleteChild(a);
        CSVGElement* g = addGroup(doc, root, L"g");
        addSquare(doc, g, L"s", 100, 100, 50);
        // The image shares the group with an ordinary square. The availability table expects this
        // mix to rule out merge and distortion but not slice, attach or flatten.
        addPlain(doc, g, L"image", L"i");
        // The boxes are computed once the group has its children; run earlier, it would find the
        // group still empty.
        boxAll(doc);
        selectOnly(doc, {g});
        break;
    }
    case GroupOfTwoAmongThree: {
        CSVGElement* g = addGroup(doc, root, L"g");
        addSquare(doc, g, L"b", 300, 300, 50);
        addSquare(doc, g, L"c", 400, 300, 50);
        boxAll(doc);
        // Two selected elements but three leaves: a, and b and c inside g. The design shows that
        // slicing looks past the number of selected elements, as it is refused here and allowed
        // for two plain squares.
        selectOnly(doc, {a, g});
        break;
    }
    }
}

} // namespace

// Each test makes its own document, so no selection or drag carries over from one to the next. Qt
// Test runs the private slots in the order declared and pairs a slot with the one of the same name
// ending in _data, which must keep that exact suffix.
class TestSvgToolState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void availability_data();
    void availability();
    void boolOperationsOfTwoRects();
    void singleMergeGroups_data();
    void singleMergeGroups();
    void distortGroupReportsItsSettings();
    void emptyCanvas();
    void makeIgnoresGuidesAndHiddenLeaves_data();
    void makeIgnoresGuidesAndHiddenLeaves();
    void makeStateStillBuildsTheLaterOutlines();
    void pasteFollowsTheElementClipboard();
    void signalsInOrder();
    void hiddenSingleElement();
    void horizontalLineSize();
    void weldOption_data();
    void weldOption();
    void colourKeywords();
    void textRecords();
    void flattenedGroups();
    void textUnderEditing();
    void multiSelectionPositionAndDistribution();
    void dragKeepsListsReleaseReadsThemAgain();
    void dragKeepsToolStatesReleaseReadsThemAgain();
    void dragStartsFromListsStillTrue_data();
    void dragStartsFromListsStillTrue();
    void dragStepsShowWhereTheShownLeavesAre_data();
    void dragStepsShowWhereTheShownLeavesAre();
};

// Qt Test calls this before the first test. QSignalSpy stores signal arguments as QVariant, which
// needs these types known to the meta-type system under the names the signals use; the map is
// therefore registered without a space after the comma.
void TestSvgToolState::initTestCase()
{
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
    qRegisterMetaType<QMap<int, QString>>("QMap<int,QString>");
}

// One row per design with the five answers expected of it. The design travels as an int, since the
// enum itself is not registered as a meta-type, and availability casts it back.
void TestSvgToolState::availability_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<bool>("slice");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<bool>("attach");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("distort");
    QTest::newRow("two rects") << int(TwoRects) << true << true << true << true << true;
    // Hiding one of two squares leaves a single shown leaf: the operations that need a partner go,
    // distortion stays.
    QTest::newRow("one hidden") << int(TwoRectsOneHidden) << false << false << false << false << true;
    QTest::newRow("rect and polyline") << int(RectAndPolyline) << false << false << true << false << true;
    // The segment loses flatten where the open curve of the next row keeps it, although neither is
    // filled and both refuse slice and merge.
    QTest::newRow("rect and horizontal segment")
        << int(RectAndHorizontalSegment) << false << false << true << false << true;
    QTest::newRow("rect and open curve") << int(RectAndOpenCurve) << false << false << true << true << true;
    QTest::newRow("texts, one scored") << int(TwoTextsOneScored) << true << true << true << false << true;
    QTest::newRow("group with an image") << int(GroupWithImage) << true << false << true << true << false;
    QTest::newRow("group of two among three") << int(GroupOfTwoAmongThree) << false << true << true << true << true;
}

// Asks each question twice, once of the document's getters and once of the emitted toolbar record,
// so the two cannot drift apart unnoticed. toBool reads a missing key as false, so a row expecting
// false holds whether the key is absent or present and false.
void TestSvgToolState::availability()
{
    QFETCH(int, design);
    QFETCH(bool, slice);
    QFETCH(bool, merge);
    QFETCH(bool, attach);
    QFETCH(bool, flat);
    QFETCH(bool, distort);
    CSVGDocument doc;
    build(doc, Design(design));
    QCOMPARE(doc.CanSlice(), slice);
    QCOMPARE(doc.GetMergeToolState().value("merge").toBool(), merge);
    QCOMPARE(doc.GetAttachToolState().value("attach").toBool(), attach);
    // No design contains an attached or a flattened group, so the two reverse operations are off
    // in each row; singleMergeGroups covers the cases where they are on.
    QCOMPARE(doc.GetAttachToolState().value("unattach").toBool(), false);
    QCOMPARE(doc.GetFlattenToolState().value("flat").toBool(), flat);
    QCOMPARE(doc.GetFlattenToolState().value("unflat").toBool(), false);
    const Hash d = doc.GetDistortToolState();
    QCOMPARE(d.value("bDistort").toBool(), distort);
    // Undoing a distortion is offered exactly where distorting is, even though nothing in these
    // designs is distorted yet.
    QCOMPARE(d.value("bUnDistort").toBool(), distort);
    // The toolbar record carries the same answers.
    const Hash state = stateOf(doc);
    QCOMPARE(state.value("slice").toBool(), slice);
    QCOMPARE(state.value("merge").toBool(), merge);
    QCOMPARE(state.value("attach").toBool(), attach);
    QCOMPARE(state.value("flat").toBool(), flat);
    QCOMPARE(state.value("bDistort").toBool(), distort);
}

// Complements the table with the full key set of the merge and distortion records for the plainest
// selection, then with what is left of them once the selection is gone.
void TestSvgToolState::boolOperationsOfTwoRects()
{
    CSVGDocument doc;
    build(doc, TwoRects);
    const Hash m = doc.GetMergeToolState();
    for (const char* key : {"merge", "weld", "unified", "sub", "intersect", "difference"})
        QVERIFY2(m.value(key).toBool(), key);
    // Compared as QVariant and not through toBool, so the key has to be present: an invalid
    // QVariant from a missing key does not equal false.
    QCOMPARE(m.value("merge_undo"), QVariant(false));
    // -1 stands for no type, as the selection is two loose squares and not an existing merge
    // group. The distortion type and value below use the same marker.
    QCOMPARE(m.value("merge_undo_type"), QVariant(-1));
    QCOMPARE(m.value("merge_merge"), QVariant(false));
    const Hash d = doc.GetDistortToolState();
    QCOMPARE(d.value("distortType"), QVariant(-1));
    QCOMPARE(d.value("distortValue"), QVariant(-1));

    doc.ClearSelection();
    QCOMPARE(doc.CanSlice(), false);
    // The whole hash is compared: with nothing selected the record shrinks to this one key, and
    // the keys of the single operations are not sent as false.
    QCOMPARE(doc.GetMergeToolState(), Hash({{"merge", false}}));
    QCOMPARE(doc.GetDistortToolState().value("bDistort"), QVariant(false));
}

// Each row is one merge group with the same two squares inside, so only the merge type decides the
// answers. The types 2 and 5 can be undone as merges, 6 is undone through unattach and 7 through
// unflat.
void TestSvgToolState::singleMergeGroups_data()
{
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<bool>("mergeUndo");
    QTest::addColumn<bool>("operations");
    QTest::addColumn<bool>("attach");
    QTest::addColumn<bool>("unattach");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("unflat");
    // A boolean result is one leaf: nothing to flatten with.
    QTest::newRow("union result") << 2 << true << false << false << false << false << false;
    QTest::newRow("difference result") << 5 << true << false << false << false << false << false;
    // The parts of an attached group are leaves of their own.
    QTest::newRow("attached group") << 6 << false << true << false << true << true << false;
    // A flattened group offers nothing but its own reversal; even flattening again is off.
    QTest::newRow("flattened group") << 7 << false << false << false << false << false << true;
}

void TestSvgToolState::singleMergeGroups()
{
    QFETCH(int, mergeType);
    QFETCH(bool, mergeUndo);
    QFETCH(bool, operations);
    QFETCH(bool, attach);
    QFETCH(bool, unattach);
    QFETCH(bool, flat);
    QFETCH(bool, unflat);
    CSVGDocument doc;
    CSVGElement* merge = addGroup(doc, doc.GetSvgRoot(), L"m", L"merge");
    // The type is set on the group element before the squares are added and the boxes computed, so
    // the group is already of its final kind when they are.
    merge->SetMergeType(mergeType);
    addSquare(doc, merge, L"a", 100, 100, 50);
    addSquare(doc, merge, L"b", 130, 130, 50);
    boxAll(doc);
    selectOnly(doc, {merge});
    const Hash m = doc.GetMergeToolState();
    QCOMPARE(m.value("merge_undo").toBool(), mergeUndo);
    // Only a group whose merge can be undone reports its type; the attached and the flattened
    // group report -1 although their types are 6 and 7.
    QCOMPARE(m.value("merge_undo_type").toInt(), mergeUndo ? mergeType : -1);
    QCOMPARE(m.value("merge_merge").toBool(), mergeUndo);
    // The merge key is checked only for the undoable results, where it must be on together with
    // merge_undo; for the other rows this test leaves its value open.
    if (mergeUndo)
        QCOMPARE(m.value("merge").toBool(), true);
    QCOMPARE(m.value("unified").toBool(), operations);
    const Hash a = doc.GetAttachToolState();
    QCOMPARE(a.value("attach").toBool(), attach);
    QCOMPARE(a.value("unattach").toBool(), unattach);
    const Hash f = doc.GetFlattenToolState();
    QCOMPARE(f.value("flat").toBool(), flat);
    QCOMPARE(f.value("unflat").toBool(), unflat);
}

// Selects a distort group on its own and checks that its stored settings reach the toolbar. The
// attributes are the texts 3 and 40, and the record must hand them over as the integers 3 and 40,
// not as strings.
void TestSvgToolState::distortGroupReportsItsSettings()
{
    CSVGDocument doc;
    CSVGElement* distort = addGroup(doc, doc.GetSvgRoot(), L"w", L"distort");
    distort->SetAttribute(L"distortType", L"3", true);
    distort->SetAttribute(L"distortValue", L"40", true);
    addSquare(doc, distort, L"a", 100, 100, 50);
    addSquare(doc, distort, L"b", 200, 100, 50);
    boxAll(doc);
    selectOnly(doc, {distort});
    const Hash state = stateOf(doc);
    QCOMPARE(state.value("bDistort"), QVariant(true));
    QCOMPARE(state.value("bUnDistort"), QVariant(true));
    QCOMPARE(state.value("distortType"), QVariant(3));
    QCOMPARE(state.value("distortValue"), QVariant(40));
    // The distortion record overwrites the group keys of the selection.
    QCOMPARE(state.value("group"), QVariant(false));
    QCOMPARE(state.value("ungroup"), QVariant(false));
    QCOMPARE(state.value("merge"), QVariant(false));
    QCOMPARE(state.value("attach"), QVariant(false));
    QCOMPARE(state.value("bSingle"), QVariant(false));
    // Beside another shape it cannot be sliced.
    CSVGElement* c = addSquare(doc, doc.GetSvgRoot(), L"c", 400, 100, 50);
    selectOnly(doc, {distort, c});
    QCOMPARE(doc.CanSlice(), false);
}

// Fixes the record of a document with no elements and nothing selected: which keys are sent as
// true, which as false, and which are left out altogether.
void TestSvgToolState::emptyCanvas()
{
    CSVGDocument doc;
    doc.NewCanvas();
    QSignalSpy text(&doc, &CSVGDocument::sig_textToolbarChange);
    const Hash state = stateOf(doc);
    QCOMPARE(state.value("make"), QVariant(true));
    QCOMPARE(state.value("save"), QVariant(false));
    QCOMPARE(state.value("select_all"), QVariant(false));
    QCOMPARE(state.value("select_state"), QVariant(true));
    QCOMPARE(state.value("paste"), QVariant(false));
    QCOMPARE(state.value("layer_editor"), QVariant(false));
    QCOMPARE(state.value("size_lock"), QVariant(true));
    QCOMPARE(state.value("undo"), QVariant(false));
    // An empty list still has to be sent: a missing cType would give an invalid QVariant and not
    // compare equal to one holding an empty QStringList.
    QCOMPARE(state.value("cType"), QVariant(QStringList()));
    // The integer 0, not a double, in this state.
    QCOMPARE(state.value("pos_x").userType(), int(QMetaType::Int));
    QCOMPARE(state.value("angle").userType(), int(QMetaType::Int));
    // Presence is tested along with the value, since a missing key would also read as false.
    for (const char* key : {"offest", "editText", "bShowWeld", "pos", "rotate", "size", "group", "opt", "delete",
                            "slice", "merge", "attach", "flat", "bDistort"})
        QVERIFY2(state.contains(key) && !state.value(key).toBool(), key);
    // These keys describe a selection, so they must be absent here and not merely false.
    for (const char* key : {"bSingle", "sizeWH", "up", "brush_color", "stroke_opacity", "left_align"})
        QVERIFY2(!state.contains(key), key);
}

// The make column is true where the only leaf does not count, the same answer an empty canvas
// gives. Of the visibility values tried, just hidden and none take the leaf out; collapse leaves
// it counted like visible.
void TestSvgToolState::makeIgnoresGuidesAndHiddenLeaves_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("make");
    QTest::newRow("guide") << "_ct_yd" << "" << true;
    QTest::newRow("hidden") << "_ct_jc" << "hidden" << true;
    QTest::newRow("none") << "_ct_jc" << "none" << true;
    QTest::newRow("shown") << "_ct_jc" << "visible" << false;
    QTest::newRow("other visibility text") << "_ct_jc" << "collapse" << false;
}

void TestSvgToolState::makeIgnoresGuidesAndHiddenLeaves()
{
    QFETCH(QString, ctype);
    QFETCH(QString, visibility);
    QFETCH(bool, make);
    CSVGDocument doc;
    // The leaf sits inside a group, so the answer has to come from looking below the root's direct
    // children.
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    CSVGElement* a = addSquare(doc, g, L"a", 100, 100, 50);
    a->SetAttribute(L"ctype", ctype.toStdWString(), true);
    a->SetAttribute(L"visibility", visibility.toStdWString(), true);
    boxAll(doc);
    const Hash state = stateOf(doc);
    QCOMPARE(state.value("make").toBool(), make);
    // Save does not follow make: it is true in each row, also where the only leaf is ignored.
    QCOMPARE(state.value("save").toBool(), true);
}

// The make state is known from the first leaf; the outline reads of the
// leaves after it are still made where they build: a changed square's or
// rect's outline follows its new geometry.
void TestSvgToolState::makeStateStillBuildsTheLaterOutlines()
{
    CSVGDocument doc;
    addSquare(doc, doc.GetSvgRoot(), L"first", 0, 0, 10);
    CSVGElementShape* changed = addSquare(doc, doc.GetSvgRoot(), L"changed", 20, 0, 10);
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), L"rect", 60, 0, 10, 10);
    boxAll(doc);
    // This first update lets the outlines be built from the old geometry. Without it the check
    // below could not tell a refreshed outline from one built for the first time.
    QVERIFY(!stateOf(doc).value("make").toBool());
    // The bounds are not recomputed after these edits; the outline must follow the new attributes
    // by itself.
    changed->SetAttribute(L"d", L"M20 0 L50 0 L50 30 Z", true);
    rect->SetAttribute(L"width", L"25", true);

    QVERIFY(!stateOf(doc).value("make").toBool());
    // The new triangle runs from 20 to 50 in x and from 0 to 30 in y, hence the origin (20, 0) and
    // the size 30 by 30. The rect below keeps its origin and grows from width 10 to 25.
    QCOMPARE(changed->OutlinePath().boundingRect(), QRectF(20, 0, 30, 30));
    QCOMPARE(rect->OutlinePath().boundingRect(), QRectF(60, 0, 25, 10));
}

// Reads paste before a copy, after it with nothing selected, and after it with a selection. The
// copy alone switches it on, and clearing or remaking the selection does not switch it off.
void TestSvgToolState::pasteFollowsTheElementClipboard()
{
    CSVGDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    QCOMPARE(stateOf(doc).value("paste"), QVariant(false));
    selectOnly(doc, {a});
    doc.CopySelection();
    // Clearing here separates the clipboard's effect from the selection's: both keys below must
    // hold with nothing selected.
    doc.ClearSelection();
    Hash state = stateOf(doc);
    QCOMPARE(state.value("paste"), QVariant(true));
    QCOMPARE(state.value("layer_editor"), QVariant(true));
    selectOnly(doc, {a});
    state = stateOf(doc);
    QCOMPARE(state.value("paste"), QVariant(true));
    QCOMPARE(state.value("layer_editor"), QVariant(true));
}

// Each handler appends a word to one list, so the list records the order of the signals across all
// three, which separate spies could not show.
void TestSvgToolState::signalsInOrder()
{
    CSVGDocument doc;
    addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    QStringList order;
    connect(&doc, &CSVGDocument::sig_svgRootElement, this, [&order](QList<ELEMENT_DATA> records, std::wstring id,
                                                                    QList<ELEMENT_DATA> selected) {
        // The text carries the number of records, the root's id and the number of selected
        // records. For one square and no selection that is 1, the id and 0.
        order << QStringLiteral("root %1 %2 %3").arg(records.size()).arg(q(id)).arg(selected.size());
    });
    connect(&doc, &CSVGDocument::sig_textToolbarChange, this, [&order] { order << "text"; });
    connect(&doc, &CSVGDocument::sig_toolBarChange, this, [&order] { order << "toolbar"; });
    // With true the update also sends the element list, and sends it first; with false only the
    // text and toolbar records follow, in the same order.
    doc.UpdateToolBarState(true);
    QCOMPARE(order, QStringList({"root 1 " + q(doc.GetSvgRoot()->GetId()) + " 0", "text", "toolbar"}));
    order.clear();
    doc.UpdateToolBarState(false);
    QCOMPARE(order, QStringList({"text", "toolbar"}));
}

// Reads one selected square while shown and again while hidden. Hiding turns off position,
// rotation, size and options, but the stored angle is still reported.
void TestSvgToolState::hiddenSingleElement()
{
    CSVGDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    addSquare(doc, doc.GetSvgRoot(), L"b", 300, 100, 50);
    // The reported position stays the unrotated corner (100, 100), although the square is turned
    // by 30 degrees.
    a->SetRotateAngle(30);
    selectOnly(doc, {a});
    Hash state = stateOf(doc);
    QCOMPARE(state.value("pos"), QVariant(true));
    QCOMPARE(state.value("pos_x"), QVariant(100.0));
    QCOMPARE(state.value("pos_y"), QVariant(100.0));
    // With a placed before b, a can move up in the stacking but not further down.
    QCOMPARE(state.value("up"), QVariant(true));
    QCOMPARE(state.value("down"), QVariant(false));
    QCOMPARE(state.value("select_state"), QVariant(true));

    a->SetAttribute(L"visibility", L"hidden", true);
    state = stateOf(doc);
    QCOMPARE(state.value("pos"), QVariant(false));
    QCOMPARE(state.value("pos_x"), QVariant(0));
    // The position falls back to the integer 0 as on an empty canvas. The type needs its own check
    // because the comparison above would accept 0.0 too.
    QCOMPARE(state.value("pos_x").userType(), int(QMetaType::Int));
    QCOMPARE(state.value("rotate"), QVariant(false));
    QCOMPARE(state.value("size"), QVariant(false));
    QCOMPARE(state.value("opt"), QVariant(false));
    QCOMPARE(state.value("angle"), QVariant(30.0f));
    // One shown root child and one selected: "select all" turns to deselect.
    QCOMPARE(state.value("select_state"), QVariant(false));
}

// The line runs from x 100 to 110.7 at a constant y. Its length of 10.7 is reported as 10, cut and
// not rounded, and its height is 0, so only the width field can be edited.
void TestSvgToolState::horizontalLineSize()
{
    CSVGDocument doc;
    CSVGElement* line = doc.CreateElement(L"line");
    line->SetAttribute(L"id", L"l", false);
    // Only the first entry names std::pair. It fixes the element type of the list as a pair of
    // wide string pointers, and the braced entries after it convert to that type.
    for (auto [name, value] : {std::pair{L"x1", L"100"}, {L"y1", L"200"}, {L"x2", L"110.7"}, {L"y2", L"200"}})
        line->SetAttribute(name, value, true);
    line->SetAttribute(L"stroke", L"#000000", true);
    doc.GetSvgRoot()->AppendChild(line, true, true);
    doc.UpdateElementBound(line, true);
    shapeOf(line)->SetLineKind(2);
    // Hidden on purpose: hiddenSingleElement shows that a hidden square loses its size field, and
    // this line must not.
    line->SetAttribute(L"visibility", L"hidden", true);
    selectOnly(doc, {line});
    const Hash state = stateOf(doc);
    QCOMPARE(state.value("sizeWH").toRectF(), QRectF(0, 0, 10, 0));
    QCOMPARE(state.value("sizeW"), QVariant(true));
    QCOMPARE(state.value("sizeH"), QVariant(false));
    // A line keeps its size field even when hidden.
    QCOMPARE(state.value("size"), QVariant(true));
    QCOMPARE(state.value("size_lock"), QVariant(true));
}

// The weld option of a text depends on its length: a single character has no neighbour to be
// joined with.
void TestSvgToolState::weldOption_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("weld");
    QTest::newRow("one character") << "A" << false;
    QTest::newRow("two characters") << "AB" << true;
}

void TestSvgToolState::weldOption()
{
    QFETCH(QString, content);
    QFETCH(bool, weld);
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", content.toStdWString());
    selectOnly(doc, {text});
    const Hash state = stateOf(doc);
    QCOMPARE(state.value("bShowWeld").toBool(), weld);
    QCOMPARE(state.value("font"), QVariant(true));
    QCOMPARE(state.value("font_family"), QVariant(QStringLiteral("DejaVu Sans")));
    QCOMPARE(state.value("editText"), QVariant(true));
}

// Covers the colour lists of a group alone and of a group beside another element. Equal colours
// are listed once, in upper case, and the keyword red comes out as #FF0000 in the first case but
// as RED in the second.
void TestSvgToolState::colourKeywords()
{
    CSVGDocument doc;
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
    addSquare(doc, g, L"a", 100, 100, 50, L"red");
    CSVGElement* b = addSquare(doc, g, L"b", 200, 100, 50, L"#00ff00");
    b->SetAttribute(L"ctype", L"_ct_hb", true);
    CSVGElement* c = addSquare(doc, doc.GetSvgRoot(), L"c", 300, 100, 50, L"red");
    boxAll(doc);
    selectOnly(doc, {g});
    Hash state = stateOf(doc);
    QCOMPARE(state.value("brush_color").toStringList(), QStringList({"#FF0000", "#00FF00"}));
    // Both squares lack a stroke, and that is listed as an entry of its own, not as an empty list.
    QCOMPARE(state.value("pen_color").toStringList(), QStringList({"NONE"}));
    QCOMPARE(state.value("cType").toStringList(), QStringList({"_ct_jc", "_ct_hb"}));
    // Two cut types offer the weld option.
    QCOMPARE(state.value("bShowWeld"), QVariant(true));
    QCOMPARE(state.value("ungroup"), QVariant(true));
    QCOMPARE(state.value("bSingle"), QVariant(false));

    selectOnly(doc, {g, c});
    state = stateOf(doc);
    // Three leaves give two entries: the red of c is the same as that of a and is not repeated.
    QCOMPARE(state.value("brush_color").toStringList(), QStringList({"RED", "#00FF00"}));
    QCOMPARE(state.value("group"), QVariant(true));
    // Two selected elements do not offer distribution, even though they hold three leaves between
    // them.
    QCOMPARE(state.value("hor_distribution"), QVariant(false));
}

// Compares the text record for one text, for two texts that differ in size only, and for a text
// beside a square.
void TestSvgToolState::textRecords()
{
    CSVGDocument doc;
    CSVGElementText* t1 = addText(doc, L"t1", L"one", 100, 300);
    CSVGElementText* t2 = addText(doc, L"t2", L"two", 100, 600);
    // Only the size is changed, from the 24pt that t1 reports below, so the family can still be
    // common to both texts.
    t2->SetAttribute(L"font-size", L"30pt", true);
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 400, 100, 50);

    selectOnly(doc, {t1});
    auto [single, singleVisible] = textRecordOf(doc);
    QVERIFY(singleVisible);
    QCOMPARE(single.value(attrId(L"font-size")), QStringLiteral("24pt"));
    QCOMPARE(single.value(attrId(L"text-curvature")), QStringLiteral("0"));
    QCOMPARE(single.value(-100), QStringLiteral("1"));
    QCOMPARE(single.value(-101), QStringLiteral("1"));
    QCOMPARE(single.value(-103), QStringLiteral("0"));

    selectOnly(doc, {t1, t2});
    auto [both, bothVisible] = textRecordOf(doc);
    QVERIFY(bothVisible);
    // A dash stands for an attribute on which the selected texts disagree; the shared family on
    // the next line is reported as it is.
    QCOMPARE(both.value(attrId(L"font-size")), QStringLiteral("-"));
    QCOMPARE(both.value(attrId(L"font-family")), QStringLiteral("DejaVu Sans"));
    QCOMPARE(both.value(-100), QStringLiteral("1"));

    selectOnly(doc, {t1, square});
    auto [mixed, mixedVisible] = textRecordOf(doc);
    QVERIFY(!mixedVisible);
    // With a non-text in the selection the toolbar is hidden and the record keeps three special
    // keys, without attributes and without -100. QMap returns its keys in ascending order, so the
    // list starts at -103.
    QCOMPARE(mixed.keys(), QList<int>({-103, -102, -101}));
}

// Tries a flattened group from within, with one of its squares selected, and from outside, with
// the whole group beside a loose square.
void TestSvgToolState::flattenedGroups()
{
    CSVGDocument doc;
    CSVGElement* flat = addGroup(doc, doc.GetSvgRoot(), L"f", L"merge");
    flat->SetMergeType(7);
    CSVGElement* inside = addSquare(doc, flat, L"a", 100, 100, 50);
    addSquare(doc, flat, L"b", 130, 130, 50);
    CSVGElement* other = addSquare(doc, doc.GetSvgRoot(), L"c", 400, 100, 50);
    boxAll(doc);

    selectOnly(doc, {inside});
    Hash state = stateOf(doc);
    // The square inside is reported with the cut type _ct_pc, not with one the test gave it, and
    // its fill colour is left out of the list.
    QCOMPARE(state.value("cType").toStringList(), QStringList({"_ct_pc"}));
    QCOMPARE(state.value("opt"), QVariant(false));
    QCOMPARE(state.value("brush_color").toStringList(), QStringList());

    selectOnly(doc, {flat, other});
    state = stateOf(doc);
    // The key must be missing altogether here, unlike on an empty canvas, where it is sent as
    // false.
    QVERIFY(!state.contains("select_all"));
    QCOMPARE(state.value("opt"), QVariant(false));
    QCOMPARE(state.value("ft_style").toStringList(), QStringList());
}

// While a text is being edited the toolbar still treats it as a single selection but switches off
// what would act on it as an element, distortion and deletion included.
void TestSvgToolState::textUnderEditing()
{
    CSVGDocument doc;
    CSVGElementText* text = addText(doc, L"t", L"hello");
    selectOnly(doc, {text});
    // Editing applies to the selected text, so the selection has to come first. The check below
    // stops the test if editing did not begin, as the states after it would mean nothing.
    doc.EnterTextEdit();
    QVERIFY(text->IsEditing());
    QSignalSpy textSpy(&doc, &CSVGDocument::sig_textToolbarChange);
    const Hash state = stateOf(doc);
    // stateOf runs the update, so this spy sees the text signal of that same update: exactly one,
    // with the toolbar hidden.
    QCOMPARE(textSpy.count(), 1);
    QCOMPARE(textSpy.first().at(1).toBool(), false);
    QCOMPARE(state.value("bSingle"), QVariant(true));
    for (const char* key : {"offest", "editText", "pos", "size", "size_lock", "cut", "delete", "layer_editor",
                            "bDistort"})
        QVERIFY2(state.contains(key) && !state.value(key).toBool(), key);
    // The stroke values stay in the record during editing, whereas an empty canvas does not send
    // them.
    QVERIFY(state.contains("stroke_opacity"));
}

// The position is the top left corner of the shown leaves taken together: x comes from a, y from
// b. The x of 100.6 is cut to 100.0 and stays a double, unlike the integer 0 sent when there is no
// position.
void TestSvgToolState::multiSelectionPositionAndDistribution()
{
    CSVGDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100.6, 120.4, 50);
    CSVGElement* b = addSquare(doc, doc.GetSvgRoot(), L"b", 300, 100, 50);
    CSVGElement* c = addSquare(doc, doc.GetSvgRoot(), L"c", 500, 100, 50);
    c->SetAttribute(L"visibility", L"hidden", true);
    selectOnly(doc, {a, b, c});
    const Hash state = stateOf(doc);
    // Hidden leaves do not count towards the position.
    QCOMPARE(state.value("pos_x"), QVariant(100.0));
    QCOMPARE(state.value("pos_y"), QVariant(100.0));
    // Three elements are selected, and that is enough for distribution although one of them is
    // hidden.
    QCOMPARE(state.value("hor_distribution"), QVariant(true));
    QCOMPARE(state.value("size"), QVariant(true));
    QCOMPARE(state.value("select_state"), QVariant(true));
    QCOMPARE(state.value("up"), QVariant(false));
}

// While the selection is dragged its colour lists are those of the drag's
// start; the release reads them again, so a colour changed meanwhile shows.
void TestSvgToolState::dragKeepsListsReleaseReadsThemAgain()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 100, 100, 50);
    CSVGElement* b = addSquare(doc, root, L"b", 300, 100, 50);
    a->SetAttribute(L"fill", L"#ff0000", true);
    b->SetAttribute(L"fill", L"#0000ff", true);
    selectOnly(doc, {a, b});
    const QStringList before = stateOf(doc).value(QStringLiteral("brush_color")).toStringList();
    QCOMPARE(before, (QStringList{QStringLiteral("#FF0000"), QStringLiteral("#0000FF")}));

    const CSVGMatrix view = doc.GetViewMatrix();
    // Turns the document point (125, 125), the middle of a, into view pixels by scale and offset,
    // since the mouse handlers take view positions. The press has to land on a selected square, or
    // it would not drag the selection.
    const QPoint press(int(view.a * 125 + view.e), int(view.d * 125 + view.f));
    doc.OnLButtonDown(press, false, false, false);
    // The state is read after each of two steps, because the first one takes over the lists of the
    // drag's start and the later ones reuse them.
    doc.OnMouseMove(press + QPoint(4, 0), false, false, false);
    QCOMPARE(stateOf(doc).value(QStringLiteral("brush_color")).toStringList(), before);
    doc.OnMouseMove(press + QPoint(8, 0), false, false, false);
    const Hash during = stateOf(doc);
    QCOMPARE(during.value(QStringLiteral("brush_color")).toStringList(), before);
    QCOMPARE(during.value(QStringLiteral("cType")).toStringList(), QStringList{QStringLiteral("_ct_jc")});
    // Proves that the drag really moved a; without movement the unchanged lists would say nothing
    // about dragging.
    QVERIFY(shapeOf(a)->GetBoundRect().x() > 100);

    // Edited between the last step and the release, so the new colour can only show if the release
    // makes the lists be read again.
    b->SetAttribute(L"fill", L"#00ff00", true);
    doc.OnLButtonUp(press + QPoint(8, 0), false, false);
    QCOMPARE(stateOf(doc).value(QStringLiteral("brush_color")).toStringList(),
             (QStringList{QStringLiteral("#FF0000"), QStringLiteral("#00FF00")}));
}

// The tool states of a dragged selection are those of the drag's start, as
// read outside a drag; the release reads them again.
void TestSvgToolState::dragKeepsToolStatesReleaseReadsThemAgain()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 100, 100, 50);
    CSVGElement* b = addSquare(doc, root, L"b", 300, 100, 50);
    selectOnly(doc, {a, b});
    const QStringList keys{QStringLiteral("slice"), QStringLiteral("merge"), QStringLiteral("flat"),
                           QStringLiteral("attach"), QStringLiteral("hasSVGFont"), QStringLiteral("brush_color")};
    // Reduces a record to the compared keys. The whole record cannot be compared, as the position
    // changes with each step.
    const auto pick = [&keys](const Hash& state) {
        Hash picked;
        for (const QString& key : keys)
            picked.insert(key, state.value(key));
        return picked;
    };
    const Hash before = pick(stateOf(doc));
    // Two values are pinned first, so that the comparisons during the drag do not hold merely
    // because the keys are missing on both sides.
    QCOMPARE(before.value(QStringLiteral("slice")), QVariant(true));
    QCOMPARE(before.value(QStringLiteral("flat")), QVariant(true));

    const CSVGMatrix view = doc.GetViewMatrix();
    const QPoint press(int(view.a * 125 + view.e), int(view.d * 125 + view.f));
    doc.OnLButtonDown(press, false, false, false);
    doc.OnMouseMove(press + QPoint(4, 0), false, false, false);
    QCOMPARE(pick(stateOf(doc)), before);
    doc.OnMouseMove(press + QPoint(8, 0), false, false, false);
    QCOMPARE(pick(stateOf(doc)), before);

    // The new cut type on b takes flatten away from the pair. As no state is read before the
    // release, this shows that the release drops the kept answers.
    b->SetAttribute(L"ctype", L"_ct_yw", true);
    doc.OnLButtonUp(press + QPoint(8, 0), false, false);
    QCOMPARE(stateOf(doc).value(QStringLiteral("flat")), QVariant(false));
}

// Each row names one attribute to edit, its new value, the record key that lists it and the full
// list expected afterwards. The first entry of that list is what both squares share before the
// edit.
void TestSvgToolState::dragStartsFromListsStillTrue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("fill") << "fill" << "#00ff00" << "brush_color" << QStringList{"#FF0000", "#00FF00"};
    QTest::newRow("stroke") << "stroke" << "#123456" << "pen_color" << QStringList{"#000000", "#123456"};
    QTest::newRow("cut type") << "ctype" << "_ct_kh" << "cType" << QStringList{"_ct_jc", "_ct_kh"};
}

// The drag's first step takes over the lists read just before it only while
// nothing they list changed: an edit made after that read shows at once.
void TestSvgToolState::dragStartsFromListsStillTrue()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, key);
    QFETCH(QStringList, shown);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 100, 100, 50);
    CSVGElement* b = addSquare(doc, root, L"b", 300, 100, 50);
    // Both squares start with equal colours, so each list has one entry and the edit of b must add
    // a second. The cut type is not set here; the row relies on both squares starting as _ct_jc.
    for (CSVGElement* square : {a, b}) {
        square->SetAttribute(L"fill", L"#ff0000", true);
        square->SetAttribute(L"stroke", L"#000000", true);
    }
    selectOnly(doc, {a, b});
    const QStringList before = stateOf(doc).value(key).toStringList();
    // mid(0, 1) keeps just the first entry: for the fill row the list before the edit is #FF0000
    // alone.
    QCOMPARE(before, shown.mid(0, 1));

    const CSVGMatrix view = doc.GetViewMatrix();
    const QPoint press(int(view.a * 125 + view.e), int(view.d * 125 + view.f));
    doc.OnLButtonDown(press, false, false, false);
    // The edit falls after the press but before the first step, the moment at which the lists read
    // above are out of date and must not be taken over.
    b->SetAttribute(name.toStdWString(), value.toStdWString(), true);
    doc.OnMouseMove(press + QPoint(4, 0), false, false, false);
    QCOMPARE(stateOf(doc).value(key).toStringList(), shown);
    // The second step has to show the refreshed lists too, not go back to those read before the
    // press.
    doc.OnMouseMove(press + QPoint(8, 0), false, false, false);
    QCOMPARE(stateOf(doc).value(key).toStringList(), shown);
    doc.OnLButtonUp(press + QPoint(8, 0), false, false);
    QCOMPARE(stateOf(doc).value(key).toStringList(), shown);
}

// The moves are relative view pixels, each added to the last point. In the second row the pointer
// stands at (6, 6), then (-3, 4), then (-7, 4) from the press, so it passes the start. hidden is
// how many squares, counted from the first, are hidden.
void TestSvgToolState::dragStepsShowWhereTheShownLeavesAre_data()
{
    QTest::addColumn<QVector<QPoint>>("moves");
    QTest::addColumn<int>("hidden");
    QTest::newRow("steps right and down") << QVector<QPoint>{{4, 0}, {3, 5}, {10, 2}} << 0;
    QTest::newRow("there and back, left of the start") << QVector<QPoint>{{6, 6}, {-9, -2}, {-4, 0}} << 0;
    // Hidden leaves do not count, during the drag either.
    QTest::newRow("a hidden leaf in the selection") << QVector<QPoint>{{5, 1}, {7, 3}} << 1;
}

// Each step of a drag shows the position of the shown leaves where they
// are, as the state read after the release does.
void TestSvgToolState::dragStepsShowWhereTheShownLeavesAre()
{
    QFETCH(QVector<QPoint>, moves);
    QFETCH(int, hidden);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    const QVector<CSVGElement*> squares{addSquare(doc, root, L"a", 60, 100, 50),
                                        addSquare(doc, root, L"b", 100, 80, 50),
                                        addSquare(doc, root, L"c", 300, 120, 50)};
    for (int i = 0; i < hidden; ++i)
        squares[i]->SetAttribute(L"visibility", L"hidden", true);
    selectOnly(doc, {squares[0], squares[1], squares[2]});
    // With all squares shown, x 60 comes from the first and y 80 from the second. With the first
    // hidden, both come from the second, giving (100, 80).
    const QPointF start = hidden == 0 ? QPointF(60, 80) : QPointF(100, 80);
    // The record cuts the position to whole units, so the expectation does the same to the exact
    // sum. At a scale of 2, a move of 5 pixels is 2.5 units: 60 becomes 62.5 and shows as 62.
    const auto expected = [&](const QPointF& offset) {
        return QPointF(std::trunc(start.x() + offset.x()), std::trunc(start.y() + offset.y()));
    };
    const auto position = [&doc] {
        const Hash state = stateOf(doc);
        return QPointF(state.value(QStringLiteral("pos_x")).toDouble(),
                       state.value(QStringLiteral("pos_y")).toDouble());
    };
    QCOMPARE(position(), expected(QPointF()));

    const CSVGMatrix view = doc.GetViewMatrix();
    // The document point (125, 105) lies in the second square, which spans 100 to 150 and 80 to
    // 130, and outside the first, which ends at x 110. The press thus hits a shown square in each
    // row, including the one that hides the first.
    QPoint at(int(view.a * 125 + view.e), int(view.d * 105 + view.f));
    doc.OnLButtonDown(at, false, false, false);
    QPointF offset;
    for (const QPoint& move : moves) {
        at += move;
        // Pixels become document units by dividing by the scale. The sum is kept unrounded and
        // measured from the press, so cutting to whole units at one step does not add up over the
        // next.
        offset += QPointF(move) / view.a;
        doc.OnMouseMove(at, false, false, false);
        QCOMPARE(position(), expected(offset));
    }
    // Released where the last step ended, so the position read afresh must equal the one shown
    // during the drag.
    doc.OnLButtonUp(at, false, false);
    QCOMPARE(position(), expected(offset));
}

// The test class is declared in a source file and not in a header, so the moc output for its
// Q_OBJECT has to be included at the end, after the class.
FERROW_TEST_MAIN(TestSvgToolState)
#include "tst_svgtoolstate.moc"
