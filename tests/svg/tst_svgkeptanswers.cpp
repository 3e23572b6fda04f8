// The questions over the whole design (the make outlines held, whether the
// root holds shapes, the tool state's make and select counts) answer from
// what they kept after each kind of edit exactly as a walk of the whole
// design does, and leave the same outlines behind.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementmerge.h"
#include <QSignalSpy>
#include <functional>
#include <thread>

using namespace editfixtures;

namespace {

// One round of answers from one design. The test compares a set from a design that may use what it
// kept with a set from a design forced to walk, so the fields hold plain values and stay valid
// after the next edit.
struct Answers
{
    bool held = false;
    bool rootShapes = false;
    QVariantHash tool;
    QStringList outlines;
};

// Each element's outline flags and outline, in document order.
QStringList outlineStates(CSVGDocument& doc)
{
    // All flags are read before the first painter path is asked for, so nothing that reading a
    // path may do to a flag can show up in this round's list.
    QStringList states;
    for (CSVGElement* element : doc.CollectAllElements()) {
        QString line = QStringLiteral("%1 live=%2 stale=%3")
                           .arg(QString::fromStdWString(element->GetId()))
                           .arg(element->GetAuxFlag())
                           .arg(element->IsOutlineStale());
        states << line;
    }
    // Only shapes add a line here. The list is therefore as long as the elements plus the shapes,
    // and an element lost or gained shows as a difference too.
    for (CSVGElement* element : doc.CollectAllElements()) {
        if (CSVGElementShape* shape = shapeOf(element))
            states << CSVGDocument::PathToCommandList(shape->GetPainterPath()).join(QLatin1Char('|'));
    }
    return states;
}

// The questions as the main window and the pointer handlers ask them; with
// walk, every kept answer is dropped first, so each one walks the design.
Answers ask(CSVGDocument& doc, bool walk)
{
    // The outlines are read last, so they show the state in which the three questions left the
    // design.
    Answers answers;
    if (walk)
        doc.DropKeptAnswers();
    // The answers are dropped again before each later question because answering one may fill what
    // the next would read; a single drop at the start would not force three walks.
    answers.held = doc.HoldMakeOutlines();
    if (walk)
        doc.DropKeptAnswers();
    answers.rootShapes = doc.HasRootShapes();
    if (walk)
        doc.DropKeptAnswers();
    // The spy is made only now, so signals from the two questions above are not counted.
    QSignalSpy spy(&doc, &CSVGDocument::sig_toolBarChange);
    doc.UpdateToolBarState(false);
    // With no signal, or more than one, the tool state stays an empty hash.
    if (spy.count() == 1)
        answers.tool = spy.first().at(0).value<QVariantHash>();
    answers.outlines = outlineStates(doc);
    return answers;
}

CSVGElement* addMerge(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, int type)
{
    auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
    merge->SetMergeType(type);
    merge->SetAttribute(L"id", id, false);
    parent->AppendChild(merge, true, true);
    return merge;
}

// a and b on the root, c and d in the group g, e and f in the merge m; a
// alone selected.
void build(CSVGDocument& doc)
{
    // The design covers three depths of interest: shapes directly on the root, in a group and in a
    // merge. The squares e at 80,0 and f at 85,5, both of size 10, overlap; the others stand
    // apart.
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 0, 0, 10);
    addSquare(doc, root, L"b", 20, 0, 10);
    CSVGElement* group = addGroup(doc, root, L"g");
    addSquare(doc, group, L"c", 40, 0, 10);
    addSquare(doc, group, L"d", 60, 0, 10);
    CSVGElement* merge = addMerge(doc, root, L"m", 2);
    addSquare(doc, merge, L"e", 80, 0, 10);
    addSquare(doc, merge, L"f", 85, 5, 10);
    boxAll(doc);
    doc.ClearSelection();
    doc.AddToSelection(doc.GetElementById(L"a"), Qt::green, false);
}

CSVGElement* byId(CSVGDocument& doc, const wchar_t* id)
{
    return doc.GetElementById(id);
}

// The old selection is cleared first because adding keeps what is already selected; build leaves a
// selected.
void selectOnly(CSVGDocument& doc, std::initializer_list<const wchar_t*> ids)
{
    doc.ClearSelection();
    for (const wchar_t* id : ids)
        doc.AddToSelection(byId(doc, id), Qt::green, false);
}

// Every id build creates, the containers g and m included. The square n of the "add" row is not
// among them.
const QList<std::wstring> kAll{L"a", L"b", L"g", L"c", L"d", L"m", L"e", L"f"};

// Each id is looked up and used directly, so all of kAll must still be in the design. The rows
// that call this do so in their first step, before anything is removed.
void setOnAll(CSVGDocument& doc, const wchar_t* name, const wchar_t* value)
{
    for (const std::wstring& id : kAll)
        byId(doc, id.c_str())->SetAttribute(name, value, true);
}

using Step = std::function<void(CSVGDocument&)>;

// The edits of each row, by name: the questions are asked after each step.
QVector<Step> stepsOf(const QString& change)
{
    // Steps find their elements by id in the design they are given and hold no pointers, since the
    // same step runs on both designs. Splitting an edit into several steps makes the questions be
    // asked in the states between as well.
    if (change == QLatin1String("add"))
        return {[](CSVGDocument& doc) { addSquare(doc, doc.GetSvgRoot(), L"n", 0, 40, 10); }};
    if (change == QLatin1String("delete")) {
        return {[](CSVGDocument& doc) {
            doc.SelectAll();
            doc.Delete();
        }};
    }
    if (change == QLatin1String("hide"))
        return {[](CSVGDocument& doc) { doc.layerVisible(kAll, L"hidden"); }};
    if (change == QLatin1String("hide and show")) {
        // After the first step all eight are hidden; showing c alone is enough for the row to
        // expect held outlines again.
        return {[](CSVGDocument& doc) { doc.layerVisible(kAll, L"hidden"); },
                [](CSVGDocument& doc) { doc.layerVisible({L"c"}, L"visible"); }};
    }
    if (change == QLatin1String("make guides"))
        return {[](CSVGDocument& doc) { setOnAll(doc, L"ctype", L"_ct_yd"); }};
    if (change == QLatin1String("change cut type")) {
        // The second step changes only d, inside the group, and the row then expects true where
        // "make guides" ends with false.
        return {[](CSVGDocument& doc) { setOnAll(doc, L"ctype", L"_ct_yd"); },
                [](CSVGDocument& doc) { byId(doc, L"d")->SetAttribute(L"ctype", L"_ct_hb", true); }};
    }
    if (change == QLatin1String("group")) {
        return {[](CSVGDocument& doc) {
            selectOnly(doc, {L"a", L"b"});
            doc.Group();
        }};
    }
    if (change == QLatin1String("ungroup")) {
        return {[](CSVGDocument& doc) {
            selectOnly(doc, {L"g"});
            doc.UnGroup();
        }};
    }
    if (change == QLatin1String("undo and redo")) {
        // The shapes go, come back, go and come back again, so the row ends with both answers true
        // although "delete" ends with both false.
        return {[](CSVGDocument& doc) {
                    doc.SelectAll();
                    doc.Delete();
                },
                [](CSVGDocument& doc) { doc.Undo(); }, [](CSVGDocument& doc) { doc.Redo(); },
                [](CSVGDocument& doc) { doc.Undo(); }};
    }
    if (change == QLatin1String("move")) {
        return {[](CSVGDocument& doc) {
            doc.SelectAll();
            doc.MoveSelectionBy(3, 4);
        }};
    }
    if (change == QLatin1String("outlines emptied")) {
        return {[](CSVGDocument& doc) {
            for (const wchar_t* id : {L"a", L"b", L"c", L"d", L"e", L"f"})
                byId(doc, id)->SetAttribute(L"d", L"", true);
        }};
    }
    if (change == QLatin1String("first outline emptied, then refilled")) {
        return {[](CSVGDocument& doc) { byId(doc, L"a")->SetAttribute(L"d", L"", true); },
                [](CSVGDocument& doc) { byId(doc, L"a")->SetAttribute(L"d", L"M0 0 L5 0 L5 5 Z", true); }};
    }
    if (change == QLatin1String("merge kind")) {
        return {[](CSVGDocument& doc) {
            byId(doc, L"e")->SetAttribute(L"visibility", L"hidden", true);
        },
                [](CSVGDocument& doc) { byId(doc, L"m")->SetMergeType(6); }};
    }
    if (change == QLatin1String("hidden from another thread")) {
        return {[](CSVGDocument& doc) {
            // The join ends the writes before the step returns, so the questions never run beside
            // them and the captured reference stays valid.
            std::thread([&doc] { setOnAll(doc, L"visibility", L"hidden"); }).join();
        }};
    }
    if (change == QLatin1String("moved out of the design and deleted")) {
        return {[](CSVGDocument& doc) {
            CSVGElement* taken = byId(doc, L"a");
            // The selection is emptied first because build selected a, which is freed below. Once
            // detached, the element is deleted by the step itself.
            doc.ClearSelection();
            taken->Detach(true);
            delete taken;
        }};
    }
    // An unknown name gives no steps, which the test reports as a failure, so a row without edits
    // cannot pass unnoticed.
    return {};
}

} // namespace

class TestSvgKeptAnswers : public QObject
{
    Q_OBJECT

private slots:
    void keptAnswersAreThoseOfTheWalk_data();
    void keptAnswersAreThoseOfTheWalk();
};

// The expected values describe the design after the last step only; states in between are checked
// just against the walk. Hidden shapes and guides still count as root shapes, so those rows expect
// false for held but true for the root.
void TestSvgKeptAnswers::keptAnswersAreThoseOfTheWalk_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("heldAfter");
    QTest::addColumn<bool>("rootShapesAfter");
    for (const char* change : {"add", "move", "group", "ungroup", "change cut type", "first outline emptied, then refilled",
                               "merge kind", "moved out of the design and deleted"})
        QTest::newRow(change) << QString::fromLatin1(change) << true << true;
    QTest::newRow("delete") << "delete" << false << false;
    QTest::newRow("hide") << "hide" << false << true;
    QTest::newRow("hide and show") << "hide and show" << true << true;
    QTest::newRow("make guides") << "make guides" << false << true;
    QTest::newRow("undo and redo") << "undo and redo" << true << true;
    QTest::newRow("outlines emptied") << "outlines emptied" << true << true;
    QTest::newRow("hidden from another thread") << "hidden from another thread" << false << true;
}

void TestSvgKeptAnswers::keptAnswersAreThoseOfTheWalk()
{
    QFETCH(QString, change);
    QFETCH(bool, heldAfter);
    QFETCH(bool, rootShapesAfter);
    // Two designs are built alike and edited alike, because dropping the answers of a single
    // design would also take away the kept ones under test.
    CSVGDocument kept;
    CSVGDocument walked;
    build(kept);
    build(walked);

    // asked twice before: the second time from the kept answers
    for (int round = 0; round < 2; ++round) {
        const Answers fromKept = ask(kept, false);
        const Answers fromWalk = ask(walked, true);
        QVERIFY(fromKept.held);
        QCOMPARE(fromKept.tool, fromWalk.tool);
        QCOMPARE(fromKept.outlines, fromWalk.outlines);
    }
    const QVector<Step> steps = stepsOf(change);
    QVERIFY(!steps.isEmpty());
    Answers last;
    for (const Step& step : steps) {
        step(kept);
        step(walked);
        // twice each: once after the edit, once more from what that kept
        for (int round = 0; round < 2; ++round) {
            const Answers fromKept = ask(kept, false);
            const Answers fromWalk = ask(walked, true);
            QCOMPARE(fromKept.held, fromWalk.held);
            QCOMPARE(fromKept.rootShapes, fromWalk.rootShapes);
            QCOMPARE(fromKept.tool, fromWalk.tool);
            QCOMPARE(fromKept.outlines, fromWalk.outlines);
            // The comparisons above leave the test on a difference, so this value is also the
            // walk's answer.
            last = fromKept;
        }
    }
    QCOMPARE(last.held, heldAfter);
    QCOMPARE(last.rootShapes, rootShapesAfter);
    // The text must match too: neither the edits nor the two ways of asking may leave the designs
    // different.
    QCOMPARE(kept.GetSvgText(), walked.GetSvgText());
}

FERROW_TEST_MAIN(TestSvgKeptAnswers)
#include "tst_svgkeptanswers.moc"
