// Quarter turns, mirrors, grouping and ungrouping through the document's
// operations: the geometry and tree they leave, the selection, one undo
// step each, and undo giving back the written design exactly.

#include "testmain.h"

#include "arrangefixtures.h"
#include "svgelementmerge.h"
#include <QSignalSpy>

using namespace arrangefixtures;

namespace {

// An empty group has no box to be picked by; it is put in the list as is.
class PickDocument : public CSVGDocument
{
public:
    void pick(CSVGElement* element) { ListSelected(element); }
};

//   a (100,100 40x20)  b (300,100 20x20)
//   g1 { c (100,300 20x20), h hidden (150,300 20x20), d (200,300 20x20) }
//   g2 { e (300,300 20x20) }
//   f (500,500 20x20)
void buildDesign(CSVGDocument& doc)
{
    // The root's children end up in the order a, b, g1, g2, f. The tests compare whole lists of
    // child ids against it, so adding or moving an element here changes their expected values.
    CSVGElement* root = doc.GetSvgRoot();
    addBox(doc, root, L"a", 100, 100, 40, 20);
    addBox(doc, root, L"b", 300, 100, 20, 20);
    CSVGElement* g1 = addGroup(doc, root, L"g1");
    addBox(doc, g1, L"c", 100, 300, 20, 20);
    // The hidden child lies between two visible ones, so ungrouping must keep it in its place in
    // the tree while leaving it out of the selection.
    addBox(doc, g1, L"h", 150, 300, 20, 20)->SetAttribute(L"visibility", L"hidden", true);
    addBox(doc, g1, L"d", 200, 300, 20, 20);
    CSVGElement* g2 = addGroup(doc, root, L"g2");
    // The only child of g2: taking it out empties the group, which the grouping tests rely on.
    addBox(doc, g2, L"e", 300, 300, 20, 20);
    addBox(doc, root, L"f", 500, 500, 20, 20);
    boxAll(doc);
}

enum Operation { TurnRight, TurnLeft, MirrorRight, MirrorBottom, Group, UnGroup };

// A value without a case does nothing; the table test would then fail on its step count.
void run(CSVGDocument& doc, int operation)
{
    switch (operation) {
    case TurnRight:
        doc.TurnRight();
        break;
    case TurnLeft:
        doc.TurnLeft();
        break;
    case MirrorRight:
        doc.MirrorRight();
        break;
    case MirrorBottom:
        doc.MirrorBottom();
        break;
    case Group:
        doc.Group();
        break;
    case UnGroup:
        doc.UnGroup();
        break;
    default:
        break;
    }
}

} // namespace

class TestSvgArrange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operationThenUndoGivesBackTheWrittenDesign_data();
    void operationThenUndoGivesBackTheWrittenDesign();
    void turnsEachShapeAboutItsOwnCentre();
    void turnRightThenLeftGivesBackTheGeometry();
    void mirrorFlipsAboutTheSelectionCentre();
    void groupTakesSelectionOrderAndThePlaceOfTheFirst();
    void groupAcrossParentsRemovesTheEmptiedGroupInTheSameStep();
    void groupWhenFirstLiesInAMergeGoesToTheRoot();
    void groupOfAGroupAndItsChildKeepsTheChildInside();
    void groupNeedsTwoSelected();
    void ungroupSelectsOnlyVisibleChildren();
    void ungroupDissolvesGroupsInSelectionOrder();
    void ungroupOfAnEmptyGroupRemovesTheGroupItEmpties();
    void ungroupWithoutGroupDoesNothing();
};

// Qt Test calls this once before the first test. QSignalSpy can record only arguments whose types
// the meta-object system knows, and the tests below read a QList<ELEMENT_DATA> out of the recorded
// signal.
void TestSvgArrange::initTestCase()
{
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgArrange::operationThenUndoGivesBackTheWrittenDesign_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("selection");
    QTest::newRow("turn right, two shapes") << int(TurnRight) << QStringList({"a", "c"});
    QTest::newRow("turn left, a group") << int(TurnLeft) << QStringList({"g1"});
    QTest::newRow("mirror right") << int(MirrorRight) << QStringList({"a", "b"});
    QTest::newRow("mirror bottom, group and shape") << int(MirrorBottom) << QStringList({"g1", "f"});
    // Selected out of tree order, so undo has to put each element back at its old index and not
    // merely append it.
    QTest::newRow("group siblings") << int(Group) << QStringList({"f", "a", "b"});
    // Grouping e empties g2, which is removed as well; undo must bring back both the group and its
    // child.
    QTest::newRow("group across parents") << int(Group) << QStringList({"a", "e"});
    QTest::newRow("ungroup two groups") << int(UnGroup) << QStringList({"g2", "g1"});
}

void TestSvgArrange::operationThenUndoGivesBackTheWrittenDesign()
{
    QFETCH(int, operation);
    QFETCH(QStringList, selection);
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, selection);
    const QString before = written(doc);
    // Counted after select(), so that just the operation's own step is measured.
    const int count = steps(doc);

    run(doc, operation);
    QCOMPARE(steps(doc), count + 1);
    const QString after = written(doc);
    QVERIFY(after != before);

    COMPARE_UNDO_ROUND_TRIPS(doc, before, after);
}

void TestSvgArrange::turnsEachShapeAboutItsOwnCentre()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"a", "b"});
    // Turned about the centre of the whole selection, (210, 110), a would end up centred on (210,
    // 20). The expected boxes show that each shape turns in place instead.
    doc.TurnRight();
    // a: 40 x 20 about (120, 110) becomes 20 x 40 about the same centre.
    QVERIFY2(nearRect(boxOf(doc, L"a"), QRectF(110, 90, 20, 40)), qPrintable(text(boxOf(doc, L"a"))));
    QVERIFY2(nearRect(boxOf(doc, L"b"), QRectF(300, 100, 20, 20)), qPrintable(text(boxOf(doc, L"b"))));
    QCOMPARE(shapeOf(byId(doc, L"a"))->GetRotateAngle(), 90.0f);
    // Clockwise on the y-down canvas: the top-left corner goes to the top right.
    const QRectF outline = shapeOf(byId(doc, L"a"))->GetPainterPath().boundingRect();
    QVERIFY2(nearRect(outline, QRectF(110, 90, 20, 40)), qPrintable(text(outline)));
    QCOMPARE(steps(doc), 1);
    doc.TurnLeft();
    // A quarter back gives 0, not 360 or a second turn laid on the first.
    QCOMPARE(shapeOf(byId(doc, L"a"))->GetRotateAngle(), 0.0f);
    QCOMPARE(steps(doc), 2);
}

void TestSvgArrange::turnRightThenLeftGivesBackTheGeometry()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, {"g1", "a"});
    const QRectF c = boxOf(doc, L"c");
    const QRectF a = boxOf(doc, L"a");
    doc.TurnRight();
    // c is a square, so a turn about its own centre would leave its box as it was. That the box
    // changes shows that g1 turns as a whole and carries its children round its centre.
    QVERIFY(!nearRect(boxOf(doc, L"c"), c));
    doc.TurnLeft();
    QVERIFY2(nearRect(boxOf(doc, L"c"), c), qPrintable(text(boxOf(doc, L"c"))));
    QVERIFY2(nearRect(boxOf(doc, L"a"), a), qPrintable(text(boxOf(doc, L"a"))));
}

void TestSvgArrange::mirrorFlipsAboutTheSelectionCentre()
{
    CSVGDocument doc;
    buildDesign(doc);
    // a spans x 100..140, b 300..320: the selection's centre is x = 210.
    select(doc, {"a", "b"});
    // Each x becomes 2 * 210 - x: a's 100..140 turns into 280..320 and b's 300..320 into 100..120.
    // Both stay at y = 100.
    doc.MirrorRight();
    QVERIFY2(nearRect(boxOf(doc, L"a"), QRectF(280, 100, 40, 20)), qPrintable(text(boxOf(doc, L"a"))));
    QVERIFY2(nearRect(boxOf(doc, L"b"), QRectF(100, 100, 20, 20)), qPrintable(text(boxOf(doc, L"b"))));
    QCOMPARE(steps(doc), 1);
    // The pair still spans 100..320 after the first mirror, so the centre is again 210 and the
    // second one undoes it exactly.
    doc.MirrorRight();
    QVERIFY2(nearRect(boxOf(doc, L"a"), QRectF(100, 100, 40, 20)), qPrintable(text(boxOf(doc, L"a"))));
    QCOMPARE(steps(doc), 2);

    // A turned selection frame is square to the canvas again afterwards.
    doc.Rotate(30, false);
    // Makes sure the frame really is turned first; otherwise the 0 below would prove nothing.
    QCOMPARE(shapeOf(doc.GetSelectGroup())->GetRotateAngle(), 30.0f);
    doc.MirrorBottom();
    QCOMPARE(shapeOf(doc.GetSelectGroup())->GetRotateAngle(), 0.0f);
}

void TestSvgArrange::groupTakesSelectionOrderAndThePlaceOfTheFirst()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // All four boxes coincide, so this test is about order in the tree and in the selection, not
    // about geometry.
    for (const wchar_t* id : {L"A", L"B", L"C", L"D"})
        addBox(doc, root, id, 10, 10, 10, 10);
    boxAll(doc);
    select(doc, {"C", "A", "B"});
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    doc.Group();
    // Three of the four children move into the new group, leaving the group and D. C was the first
    // selected and stood before D, so the group is child 0.
    QCOMPARE(root->GetChildCount(), 2);
    CSVGElement* group = root->GetChild(0);
    QCOMPARE(group->GetTagName(), std::wstring(L"g"));
    QCOMPARE(childIds(group), QStringList({"C", "A", "B"}));
    QCOMPARE(q(root->GetChild(1)->GetId()), QString("D"));
    QCOMPARE(q(group->GetAttribute(L"name")), QString("cut_group"));
    QVERIFY(!group->GetId().empty());
    QCOMPARE(selectedIds(doc), QStringList({q(group->GetId())}));
    // The change is announced once for the whole operation, and its list holds one entry, the new
    // group, not one for each member.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(2).value<QList<ELEMENT_DATA>>().size(), 1);
    QCOMPARE(steps(doc), 1);
}

void TestSvgArrange::groupAcrossParentsRemovesTheEmptiedGroupInTheSameStep()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* root = doc.GetSvgRoot();
    select(doc, {"a", "e"});
    doc.Group();
    // e was g2's only child: g2 goes, in the same step.
    QVERIFY(!byId(doc, L"g2"));
    // a was the first selected and the root's first child, so the group takes index 0.
    CSVGElement* group = root->GetChild(0);
    QCOMPARE(childIds(group), QStringList({"a", "e"}));
    QCOMPARE(steps(doc), 1);
    doc.GetUndoManager()->undo();
    // One undo restores g2 between g1 and f, with e inside it again, and puts a back in front.
    QCOMPARE(childIds(root), QStringList({"a", "b", "g1", "g2", "f"}));
    QCOMPARE(childIds(byId(doc, L"g2")), QStringList({"e"}));
}

void TestSvgArrange::groupWhenFirstLiesInAMergeGoesToTheRoot()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
    merge->SetMergeType(6);
    merge->SetAttribute(L"id", L"m", false);
    root->AppendChild(merge, true, true);
    addBox(doc, merge, L"in1", 10, 10, 10, 10);
    addBox(doc, merge, L"in2", 30, 10, 10, 10);
    addBox(doc, root, L"out", 60, 10, 10, 10);
    addBox(doc, root, L"last", 90, 10, 10, 10);
    boxAll(doc);
    const QString before = written(doc);
    select(doc, {"in1", "out"});
    doc.Group();
    // The first selected element lies in the merge, but the group is not made in there. It goes to
    // the end of the root, after "last".
    CSVGElement* group = root->GetChild(root->GetChildCount() - 1);
    QCOMPARE(childIds(group), QStringList({"in1", "out"}));
    // The merge stays, even with a single child left.
    QCOMPARE(childIds(merge), QStringList({"in2"}));
    doc.GetUndoManager()->undo();
    COMPARE_WRITTEN(written(doc), before);
}

void TestSvgArrange::groupOfAGroupAndItsChildKeepsTheChildInside()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* root = doc.GetSvgRoot();
    // A group and, afterwards, one of its children: the child stays in it
    // (a new group inside one of its own members would make a cycle).
    select(doc, {"g1", "c", "f"});
    // Confirms that c was listed beside its own group; if select() had dropped it, the case under
    // test would not arise.
    QCOMPARE(doc.GetSelectedList().size(), 3);
    const QString before = written(doc);
    doc.Group();
    // The new group's id is not known beforehand, so it is reached through g1, which must now lie
    // in it. If nothing had been grouped, this would be the root, which the next check rules out.
    CSVGElement* group = byId(doc, L"g1")->GetParent();
    QVERIFY(group != root);
    QCOMPARE(group->GetParent(), root);
    QCOMPARE(childIds(group), QStringList({"g1", "f"}));
    QCOMPARE(childIds(byId(doc, L"g1")), QStringList({"c", "h", "d"}));
    doc.GetUndoManager()->undo();
    COMPARE_WRITTEN(written(doc), before);
}

// Tries one selected element and then none; neither may leave a step or change the written design.
void TestSvgArrange::groupNeedsTwoSelected()
{
    CSVGDocument doc;
    buildDesign(doc);
    const QString before = written(doc);
    select(doc, {"a"});
    doc.Group();
    doc.ClearSelection();
    doc.Group();
    QCOMPARE(steps(doc), 0);
    COMPARE_WRITTEN(written(doc), before);
}

void TestSvgArrange::ungroupSelectsOnlyVisibleChildren()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* root = doc.GetSvgRoot();
    select(doc, {"g1"});
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    doc.UnGroup();
    // The children take the place g1 had, between b and g2, in their old order and with the hidden
    // h among them.
    QCOMPARE(childIds(root), QStringList({"a", "b", "c", "h", "d", "g2", "f"}));
    QVERIFY(!byId(doc, L"g1"));
    QCOMPARE(selectedIds(doc), QStringList({"c", "d"}));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(2).value<QList<ELEMENT_DATA>>().size(), 2);
    QCOMPARE(steps(doc), 1);
}

void TestSvgArrange::ungroupDissolvesGroupsInSelectionOrder()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* root = doc.GetSvgRoot();
    // An inner group selected after its outer group is dissolved as well.
    CSVGElement* inner = addGroup(doc, byId(doc, L"g2"), L"inner");
    addBox(doc, inner, L"i", 400, 300, 10, 10);
    boxAll(doc);
    const QString before = written(doc);
    // Dissolving g2 first puts e and "inner" into the root, so "inner" has another parent by the
    // time its own turn comes.
    select(doc, {"g2", "g1", "inner"});
    QCOMPARE(doc.GetSelectedList().size(), 3);
    doc.UnGroup();
    QCOMPARE(childIds(root), QStringList({"a", "b", "c", "h", "d", "e", "i", "f"}));
    // The list follows the order in which the groups were selected: e from g2, c and d from g1,
    // then i from "inner". "inner" itself is gone, and h is left out because it is hidden.
    QCOMPARE(selectedIds(doc), QStringList({"e", "c", "d", "i"}));
    QCOMPARE(steps(doc), 1);
    doc.GetUndoManager()->undo();
    COMPARE_WRITTEN(written(doc), before);
}

void TestSvgArrange::ungroupOfAnEmptyGroupRemovesTheGroupItEmpties()
{
    PickDocument doc;
    buildDesign(doc);
    CSVGElement* root = doc.GetSvgRoot();
    // outer { empty }: taking the empty group apart leaves outer empty.
    CSVGElement* outer = addGroup(doc, root, L"outer");
    CSVGElement* empty = addGroup(doc, outer, L"empty");
    boxAll(doc);
    const QString before = written(doc);
    doc.ClearSelection();
    doc.pick(empty);
    doc.UnGroup();
    QVERIFY(!byId(doc, L"outer"));
    QVERIFY(!byId(doc, L"empty"));
    QCOMPARE(steps(doc), 1);
    doc.GetUndoManager()->undo();
    COMPARE_WRITTEN(written(doc), before);
    // Both pointers were taken before the groups left the tree. Undo must therefore put the same
    // objects back, not new ones with equal attributes.
    QCOMPARE(empty->GetParent(), outer);
    QCOMPARE(outer->GetParent(), root);
}

// A merge has children too but does not count as a group here: UnGroup leaves it whole, records no
// step and keeps both elements selected.
void TestSvgArrange::ungroupWithoutGroupDoesNothing()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
    merge->SetMergeType(2);
    merge->SetAttribute(L"id", L"m", false);
    root->AppendChild(merge, true, true);
    addBox(doc, merge, L"in1", 10, 10, 10, 10);
    addBox(doc, root, L"x", 50, 10, 10, 10);
    boxAll(doc);
    select(doc, {"m", "x"});
    QVERIFY(!doc.HasGroupSelected());
    const QString before = written(doc);
    doc.UnGroup();
    QCOMPARE(steps(doc), 0);
    COMPARE_WRITTEN(written(doc), before);
    QCOMPARE(doc.GetSelectedList().size(), 2);
}

FERROW_TEST_MAIN(TestSvgArrange)
#include "tst_svgarrange.moc"
