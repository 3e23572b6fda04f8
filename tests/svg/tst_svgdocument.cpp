// The document's element factory, id and style registries, renumbering,
// sibling and quarter-turn queries, and registry use from two threads.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementg.h"
#include "svgelementshape.h"
#include "svgelementstyle.h"
#include <QLoggingCategory>
#include <memory>
#include <set>
#include <thread>
#include <typeinfo>

namespace {

// QCOMPARE prints both sides of a mismatch for QString but has no printer of its own for
// std::wstring, so wide strings from the document pass through here.
QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// The id is set before the element joins the tree, and an empty id sets no attribute at all. After
// the append the parent owns the group: callers end it with DeleteChild, or detach it with
// RemoveChild and then delete it themselves.
CSVGElement* addGroup(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id)
{
    CSVGElement* g = doc.CreateElement(L"g");
    if (!id.empty())
        g->SetAttribute(L"id", id, false);
    parent->AppendChild(g, true, false);
    return g;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Apart from initTestCase, the test bodies build
// their own CSVGDocument, so id numbering starts afresh in each run.
class TestSvgDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshDocumentHasRootAndHiddenSelectGroup();
    void factoryMakesClassByTag_data();
    void factoryMakesClassByTag();
    void uniqueIdsCountOnFromRegisteredIds_data();
    void uniqueIdsCountOnFromRegisteredIds();
    void uniqueIdsOfOtherPrefixesShareTheNumber_data();
    void uniqueIdsOfOtherPrefixesShareTheNumber();
    void releasedIdIsHandedOutAgain();
    void emptyAndDuplicateIdsDoNotCollide();
    void registrationSwitchOffRecordsNothing();
    void renumberGivesMissingIdsInPreOrder();
    void siblingQueriesSkipNonShapes();
    void turnRightThenLeftRestoresMatrix();
    void selectionSizeTextIsEmptyWithoutSelection();
    void caretVisibilityIsKept();
    void registriesServeTwoThreads();
    void idAnswersFollowEachStep_data();
    void idAnswersFollowEachStep();
    void replacedDesignLeavesNoIdBehind_data();
    void replacedDesignLeavesNoIdBehind();
    void closingOneDocumentLeavesAnotherIntact();
};

void TestSvgDocument::initTestCase()
{
    // Only debug output of the default category is turned off; warnings still reach the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestSvgDocument::freshDocumentHasRootAndHiddenSelectGroup()
{
    CSVGDocument doc;
    QCOMPARE(doc.GetType(), short(SVG_ELEM_DOCUMENT_NODE));
    QCOMPARE(q(doc.GetTagName()), QStringLiteral("document"));
    QVERIFY(doc.GetSvgRoot());
    QCOMPARE(doc.GetChildCount(), 1);
    // The cast gives both arguments the same pointer type, which QCOMPARE needs to deduce its
    // template.
    QCOMPARE(doc.GetSvgRoot()->GetParent(), static_cast<CSVGElement*>(&doc));
    CSVGElement* group = doc.GetSelectGroup();
    // The select group can be found by id although it has no parent, so it is registered without
    // being part of the tree. That is also why the child count above is 1.
    QCOMPARE(doc.GetElementById(L"select_e"), group);
    QCOMPARE(q(group->GetAttribute(L"visibility")), QStringLiteral("hidden"));
    QVERIFY(!group->GetParent());
    QVERIFY(doc.IsModified());
    QVERIFY(!doc.IsCaretActive());
    QCOMPARE(doc.GetScale(), 1.0f);
    QCOMPARE(q(doc.GetDefaultFontFamily()), QStringLiteral("SIMSUN"));
}

// Type 0 with the plain CSVGElement class is the fallback, used both for a tag the factory knows
// but has no class for and for one it does not know. The shape column decides what the sibling and
// turn queries accept later on.
void TestSvgDocument::factoryMakesClassByTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("shape");
    QTest::newRow("g") << "g" << 60 << "CSVGElementG" << true;
    QTest::newRow("a") << "a" << 12 << "CSVGElementA" << true;
    QTest::newRow("switch") << "switch" << 83 << "CSVGElementSwitch" << true;
    QTest::newRow("symbol") << "symbol" << 84 << "CSVGElementSymbol" << true;
    QTest::newRow("svg") << "svg" << 82 << "CSVGElementSVG" << true;
    QTest::newRow("use") << "use" << 90 << "CSVGElementUse" << true;
    QTest::newRow("clipPath") << "clipPath" << 21 << "CSVGElementClipPath" << false;
    QTest::newRow("defs") << "defs" << 25 << "CSVGElementDefs" << false;
    QTest::newRow("script") << "script" << 78 << "CSVGElementScript" << false;
    QTest::newRow("stop") << "stop" << 80 << "CSVGElementStop" << false;
    QTest::newRow("style") << "style" << 81 << "CSVGElementStyle" << false;
    QTest::newRow("comment") << "comment_node" << 7 << "CSVGElementComment" << false;
    QTest::newRow("cdata") << "[CDATA[" << 3 << "CSVGElementDataSection" << false;
    QTest::newRow("doctype") << "DOCTYPE" << 9 << "CSVGElementDoctype" << false;
    QTest::newRow("known without class") << "desc" << 0 << "CSVGElement" << false;
    QTest::newRow("unknown") << "foo:bar" << 0 << "CSVGElement" << false;
}

void TestSvgDocument::factoryMakesClassByTag()
{
    QFETCH(QString, tag);
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(bool, shape);
    CSVGDocument doc;
    // The flag is cleared first so that the NeedsRenumber check further down proves that
    // CreateElement set it.
    doc.SetNeedRenumber(false);
    // The element is not appended, so the test owns it. It is declared after doc and therefore
    // destroyed before it, which matters because an element's destructor still calls on its
    // document to release the id.
    std::unique_ptr<CSVGElement> element(doc.CreateElement(tag.toStdWString()));
    QVERIFY(element);
    QCOMPARE(int(element->GetType()), type);
    // The text of typeid names depends on the compiler: GCC gives "12CSVGElementG", MSVC "class
    // CSVGElementG". Comparing the end fits both, and still tells the base class apart, since no
    // derived name here ends in "CSVGElement".
    QVERIFY(QString(typeid(*element).name()).endsWith(className));
    QCOMPARE(element->IsShape(), shape);
    QCOMPARE(element->GetDocument(), &doc);
    QVERIFY(!element->GetParent());
    QVERIFY(element->GetId().empty());
    QVERIFY(doc.NeedsRenumber());
    if (type == 0)
        QCOMPARE(q(element->GetTagName()), tag);
    // An empty tag gives null, while an unknown tag gives a plain element that keeps its tag name.
    QVERIFY(!doc.CreateElement(L""));
}

// A registered id counts through the number that directly follows its first underscore, and the
// next id made uses that number plus one, whatever its prefix. Ids without such a number leave the
// count at 0.
void TestSvgDocument::uniqueIdsCountOnFromRegisteredIds_data()
{
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "" << "path_0";
    QTest::newRow("numbered") << "path_40" << "path_41";
    // The text after the first underscore is "b_3", which does not begin with a number, so the 3
    // is not seen.
    QTest::newRow("word after underscore") << "a_b_3" << "path_0";
    QTest::newRow("huge number") << "x_99999999999999999999" << "path_0";
    QTest::newRow("above limit") << "x_1000000001" << "path_0";
    // 1000000000 is the largest number that counts and leads to 1000000001. One more, as in the
    // row above, is ignored, which keeps the counter away from integer overflow.
    QTest::newRow("at limit") << "x_1000000000" << "path_1000000001";
    // Leading blanks and a plus sign are accepted as part of the number: " +7" reads as 7, so 8
    // comes next.
    QTest::newRow("spaces and sign") << "x_ +7" << "path_8";
    // Parsing stops at the second underscore: "5_9" reads as 5, and the 9 plays no part.
    QTest::newRow("first underscore counts") << "a_5_9" << "path_6";
    QTest::newRow("digits before a word") << "x_12ab" << "path_13";
    QTest::newRow("nothing after underscore") << "x_" << "path_0";
    QTest::newRow("no underscore") << "x12" << "path_0";
}

void TestSvgDocument::uniqueIdsCountOnFromRegisteredIds()
{
    QFETCH(QString, registered);
    QFETCH(QString, expected);
    CSVGDocument doc;
    if (!registered.isEmpty())
        addGroup(doc, doc.GetSvgRoot(), registered.toStdWString());
    QCOMPARE(q(doc.MakeUniqueId(L"path")), expected);
    // The new id is reserved at once, before an element carries it. Otherwise a second call made
    // before the caller sets the id could return the same one.
    QVERIFY(doc.IsIdRegistered(expected.toStdWString()));
    QVERIFY(!doc.GetElementById(expected.toStdWString()));   // the caller sets it as id
}

// One number serves every prefix, and it moves on only when the wanted prefix already has an id
// with that number. For "path g path g", path_0 and g_0 both fit number 0; the next path finds
// path_0 taken and moves to 1, where g_1 is free as well.
void TestSvgDocument::uniqueIdsOfOtherPrefixesShareTheNumber_data()
{
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("prefixes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one prefix") << "" << "path path path" << "path_0 path_1 path_2";
    QTest::newRow("two prefixes take turns") << "" << "path g path g" << "path_0 g_0 path_1 g_1";
    // The second path has moved the number to 1, so g starts at g_1 and g_0 is left out. The
    // search does not go back to fill gaps.
    QTest::newRow("second prefix after a skip") << "" << "path path g" << "path_0 path_1 g_1";
    QTest::newRow("longer prefix") << "" << "merge path merge" << "merge_0 path_0 merge_1";
    // Covers the step from one digit to two, where the length of the id changes.
    QTest::newRow("one more digit") << "a_8" << "path path path" << "path_9 path_10 path_11";
    QTest::newRow("registered under the prefix") << "path_0 path_1" << "path g" << "path_2 g_2";
}

void TestSvgDocument::uniqueIdsOfOtherPrefixesShareTheNumber()
{
    QFETCH(QString, registered);
    QFETCH(QString, prefixes);
    QFETCH(QString, expected);
    CSVGDocument doc;
    for (const QString& id : registered.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        addGroup(doc, doc.GetSvgRoot(), id.toStdWString());
    QStringList ids;
    for (const QString& prefix : prefixes.split(QLatin1Char(' ')))
        ids << q(doc.MakeUniqueId(prefix.toStdWString()));
    QCOMPARE(ids.join(QLatin1Char(' ')), expected);
}

void TestSvgDocument::releasedIdIsHandedOutAgain()
{
    CSVGDocument doc;
    QCOMPARE(q(doc.MakeUniqueId(L"path")), QStringLiteral("path_0"));
    QCOMPARE(q(doc.MakeUniqueId(L"path")), QStringLiteral("path_1"));
    doc.ReleaseId(L"path_1");
    // Making path_1 left the number standing at 1, so the released id is the first one tried
    // again. Compare the end of this test, where the number has already moved past it.
    QCOMPARE(q(doc.MakeUniqueId(L"path")), QStringLiteral("path_1"));
    QCOMPARE(q(doc.MakeUniqueId(L"g")), QStringLiteral("g_1"));

    // An element's destructor releases its id.
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"path_1");
    // DeleteChild destroys the group, so g must not be used after this line.
    QVERIFY(doc.GetSvgRoot()->DeleteChild(g));
    QVERIFY(!doc.IsIdRegistered(L"path_1"));
    // Registering path_1 through an element pushed the number to 2. Releasing the id frees it but
    // does not lower the number, so path_2 follows although path_1 is free.
    QCOMPARE(q(doc.MakeUniqueId(L"path")), QStringLiteral("path_2"));
}

void TestSvgDocument::emptyAndDuplicateIdsDoNotCollide()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* first = addGroup(doc, root, L"dup");
    CSVGElement* second = addGroup(doc, root, L"dup");
    // With duplicate ids the element registered last is the one found.
    QCOMPARE(doc.GetElementById(L"dup"), second);
    // Taking out the first must not hide the second.
    QVERIFY(root->RemoveChild(first, true));
    QCOMPARE(doc.GetElementById(L"dup"), second);
    // RemoveChild only detached the element, so it is deleted here. Its destructor gives up the id
    // "dup" too, and must leave the entry alone because that now names the second element.
    delete first;
    QCOMPARE(doc.GetElementById(L"dup"), second);

    CSVGElement* blank = addGroup(doc, root, L"");
    // addGroup skips an empty id, so the attribute is written explicitly here to send an empty
    // value through the registration path.
    blank->SetAttribute(L"id", L"", true);
    QVERIFY(!doc.GetElementById(L""));
    QVERIFY(!doc.IsIdRegistered(L""));
    QVERIFY(!doc.GetElementById(L"idnoused"));
}

void TestSvgDocument::registrationSwitchOffRecordsNothing()
{
    CSVGDocument doc;
    // While the switch is off, setting an id still changes the attribute but makes no registry
    // entry.
    doc.SetRegisterIds(false);
    CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"quiet_7");
    QVERIFY(!doc.GetElementById(L"quiet_7"));
    doc.SetRegisterIds(true);
    g->RegisterIdsRecursive();
    QCOMPARE(doc.GetElementById(L"quiet_7"), g);
    // The late registration also feeds the counter: the 7 in quiet_7 makes 8 the next number.
    QCOMPARE(q(doc.MakeUniqueId(L"q")), QStringLiteral("q_8"));
}

void TestSvgDocument::renumberGivesMissingIdsInPreOrder()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addGroup(doc, root, L"");
    CSVGElement* inner = addGroup(doc, a, L"keep");
    CSVGElement* b = doc.CreateElement(L"desc");
    root->AppendChild(b, true, false);
    // Sort indexes follow the tree depth first, each parent before its children: root 1, a 2,
    // inner 3, then a's sibling b 4. Missing ids are filled in on the same pass, while "keep"
    // stays as it is.
    doc.RenumberElements();
    QCOMPARE(root->GetSortIndex(), 1u);
    QCOMPARE(a->GetSortIndex(), 2u);
    QCOMPARE(inner->GetSortIndex(), 3u);
    QCOMPARE(b->GetSortIndex(), 4u);
    QCOMPARE(q(inner->GetId()), QStringLiteral("keep"));
    // Only the prefix is compared, because the number depends on the counter that all prefixes
    // share.
    QVERIFY(q(a->GetId()).startsWith("g_"));
    QVERIFY(q(b->GetId()).startsWith("desc_"));
    QCOMPARE(doc.GetElementById(a->GetId()), a);
    // Four is the root plus the three elements added here.
    QCOMPARE(doc.CollectAllElements().size(), size_t(4));
}

void TestSvgDocument::siblingQueriesSkipNonShapes()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* first = addGroup(doc, root, L"first");
    CSVGElement* defs = doc.CreateElement(L"defs");
    defs->SetAttribute(L"id", L"defs", false);
    root->AppendChild(defs, true, false);
    CSVGElement* last = addGroup(doc, root, L"last");
    // Above means later among the siblings. The defs element stands between the two groups and is
    // passed over because it is not a shape.
    QCOMPARE(q(doc.GetSiblingAbove(first)), QStringLiteral("last"));
    // An empty answer means there is no such sibling. QString() is null, but it compares equal to
    // an empty string.
    QCOMPARE(q(doc.GetSiblingAbove(last)), QString());
    QCOMPARE(q(doc.GetSiblingBelow(last)), QStringLiteral("first"));
    QCOMPARE(q(doc.GetSiblingBelow(first)), QString());
    QCOMPARE(q(doc.GetSiblingBottom(first)), QString());
    // Bottom asks for the lowest shape among the siblings, and the answer is empty when the
    // element itself is the lowest, as for "first" above.
    QCOMPARE(q(doc.GetSiblingBottom(last)), QStringLiteral("first"));
    QCOMPARE(q(doc.GetSiblingAbove(defs)), QString());   // not a shape
}

void TestSvgDocument::turnRightThenLeftRestoresMatrix()
{
    CSVGDocument doc;
    // The cast is unchecked and relies on the factory making a shape class for the tag "g".
    auto* g = static_cast<CSVGElementShape*>(addGroup(doc, doc.GetSvgRoot(), L"turned"));
    g->SetAttribute(L"transform", L"matrix(1,0,0,1,30,40)", false);
    g->SetBoundRect(QRectF(30, 40, 100, 50));
    doc.GetSvgRoot()->UpdateCTM(nullptr);
    // The turn functions return the new transform as text, so the test has to set it on the
    // element itself and update the CTM before it asks for the next turn.
    const std::wstring right = doc.TurnRightTransform(g);
    CSVGMatrix turned;
    turned.Parse(right);
    // A quarter turn to the right has a = cos 90 = 0 and b = sin 90 = 1, which is clockwise on
    // screen because y grows downwards.
    QVERIFY(std::fabs(turned.a) < 1e-4 && std::fabs(turned.b - 1) < 1e-4);
    g->SetAttribute(L"transform", right, false);
    g->UpdateCTM(nullptr);
    CSVGMatrix back;
    back.Parse(doc.TurnLeftTransform(g));
    QVERIFY(std::fabs(back.a - 1) < 1e-3 && std::fabs(back.b) < 1e-3);
    // Turning about a point also shifts e and f. If the two turns used different centres, a and b
    // would still come back to 1 and 0, but the translation would not return to 30 and 40.
    QVERIFY(std::fabs(back.e - 30) < 1e-2 && std::fabs(back.f - 40) < 1e-2);
    std::unique_ptr<CSVGElement> plain(doc.CreateElement(L"desc"));
    QVERIFY(doc.TurnRightTransform(plain.get()).empty());
}

void TestSvgDocument::selectionSizeTextIsEmptyWithoutSelection()
{
    CSVGDocument doc;
    QVERIFY(doc.GetSelectionWidthText().empty());
    QVERIFY(doc.GetSelectionHeightText().empty());
}

void TestSvgDocument::caretVisibilityIsKept()
{
    CSVGDocument doc;
    // Visibility starts out true although a fresh document has no active caret, so the two are
    // separate states.
    QVERIFY(doc.IsCaretVisible());
    doc.SetCaretVisible(false);
    QVERIFY(!doc.IsCaretVisible());
}

void TestSvgDocument::registriesServeTwoThreads()
{
    CSVGDocument doc;
    const int perThread = 3000;
    std::vector<std::wstring> ids[2];
    std::vector<CSVGElement*> made[2];
    // Each thread fills only the vectors of its own index, so these need no lock and the document
    // is the one thing both share. The alternating g and style elements make both kinds while the
    // other thread looks up ids and CSS rules.
    auto work = [&](int index) {
        for (int i = 0; i < perThread; ++i) {
            ids[index].push_back(doc.MakeUniqueId(L"path"));
            CSVGElement* element = doc.CreateElement(i % 2 ? L"g" : L"style");
            element->SetAttribute(L"id", ids[index].back(), false);
            made[index].push_back(element);
            doc.FindCssRule(L"st0");
            doc.GetElementById(ids[index].back());
        }
    };
    // No check may stand between the start and the join. A failing one returns from the test at
    // once, and destroying a std::thread that is still joinable terminates the program.
    std::thread worker(work, 1);
    work(0);
    worker.join();
    std::set<std::wstring> all(ids[0].begin(), ids[0].end());
    all.insert(ids[1].begin(), ids[1].end());
    // The set drops duplicates, so fewer than 6000 entries would mean that the same id was handed
    // out twice.
    QCOMPARE(all.size(), size_t(2 * perThread));
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < perThread; ++i)
            QCOMPARE(doc.GetElementById(ids[t][i]), made[t][i]);
    }
    // The elements were not appended to any parent, so the test deletes them. Doing it from two
    // threads makes their destructors take entries out of the registries at the same time.
    std::thread deleter([&] {
        for (CSVGElement* element : made[1])
            delete element;
    });
    for (CSVGElement* element : made[0])
        delete element;
    deleter.join();
    QVERIFY(!doc.GetElementById(ids[0][0]));
    QVERIFY(!doc.FindCssRule(L"st0"));
}

void TestSvgDocument::idAnswersFollowEachStep_data()
{
    // Steps on the id "p_0" with two elements A and B that carry it: what
    // the registry names by it afterwards and whether the id is taken.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("taken");
    QTest::newRow("registered") << "regA" << "A" << true;
    // The two answers are independent. Unregistering an element removes the name but keeps the id
    // taken, so it is not given to someone else; releasing, as in the next row, frees the id but
    // leaves the element named.
    QTest::newRow("unregistered") << "regA unregA" << "" << true;
    QTest::newRow("released") << "regA release" << "A" << false;
    QTest::newRow("released then unregistered") << "regA release unregA" << "" << false;
    QTest::newRow("unregistered then released") << "regA unregA release" << "" << false;
    QTest::newRow("released then forgotten") << "regA release forgetA" << "" << false;
    QTest::newRow("released twice") << "regA release release" << "A" << false;
    QTest::newRow("registered again after release") << "regA release regB" << "B" << true;
    QTest::newRow("registered again after unregister") << "regA unregA regA" << "A" << true;
    QTest::newRow("duplicate, first taken out") << "regA regB unregA" << "B" << true;
    // Once the last duplicate is forgotten, the lookup does not fall back to A, which still
    // carries the id.
    QTest::newRow("duplicate, last forgotten") << "regA regB forgetB" << "" << true;
    // Forgetting has an effect only if the entry names that very element; B was not registered, so
    // A stays.
    QTest::newRow("forgetting another element") << "regA forgetB" << "A" << true;
    QTest::newRow("made") << "make" << "" << true;
    QTest::newRow("made then released") << "make release" << "" << false;
    QTest::newRow("made then registered") << "make regA" << "A" << true;
    QTest::newRow("made, registered, unregistered") << "make regA unregA" << "" << true;
    QTest::newRow("released without entry") << "release" << "" << false;
    QTest::newRow("unregistered without entry") << "unregA" << "" << false;
}

void TestSvgDocument::idAnswersFollowEachStep()
{
    QFETCH(QString, steps);
    QFETCH(QString, named);
    QFETCH(bool, taken);
    CSVGDocument doc;
    const std::wstring id = L"p_0";
    // Both pointers are declared after doc, so the elements go first even when a check fails and
    // the test returns early.
    std::unique_ptr<CSVGElement> a(doc.CreateElement(L"g"));
    std::unique_ptr<CSVGElement> b(doc.CreateElement(L"g"));
    {
        // The elements carry the id without entering it themselves.
        const CSVGDocument::DetachedIdScope detached;
        a->SetAttribute(L"id", id, false);
        b->SetAttribute(L"id", id, false);
    }
    // Confirms that the scope kept the ids out of the registry, so that the steps begin without an
    // entry.
    QVERIFY(!doc.IsIdRegistered(id));
    // The last letter of a step picks the element; steps without one, such as "release", do not
    // use it. A "make" step expects p_0 and so has to come first in a row, since an earlier regA
    // would have moved the number to 1.
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        CSVGElement* element = step.endsWith(QLatin1Char('B')) ? b.get() : a.get();
        if (step.startsWith(QLatin1String("reg")))
            QVERIFY(doc.RegisterElementId(element, id));
        else if (step.startsWith(QLatin1String("unreg")))
            doc.UnregisterElement(element);
        else if (step.startsWith(QLatin1String("forget")))
            doc.ForgetElement(element, id);
        else if (step == QLatin1String("release"))
            doc.ReleaseId(id);
        else if (step == QLatin1String("make"))
            QCOMPARE(q(doc.MakeUniqueId(L"p")), q(id));
    }
    CSVGElement* expected = named == QLatin1String("A") ? a.get() : named == QLatin1String("B") ? b.get() : nullptr;
    QCOMPARE(doc.GetElementById(id), expected);
    QCOMPARE(doc.IsIdRegistered(id), taken);
    // A taken id is never handed out; a free one is, once the counter allows.
    const std::wstring made = doc.MakeUniqueId(L"p");
    QVERIFY(made != id || !taken);
    QVERIFY(doc.IsIdRegistered(made));
    QCOMPARE(doc.GetElementById(made), made == id ? expected : nullptr);
    // Neither element is left named by its id once both are gone.
    a.reset();
    b.reset();
    QVERIFY(!doc.GetElementById(id));
}

void TestSvgDocument::replacedDesignLeavesNoIdBehind_data()
{
    QTest::addColumn<QString>("first");
    // Single quotes are valid in XML and need no escaping in C++. The xlink namespace is declared
    // for the row whose use element refers to its shape by xlink:href.
    const QString head = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' "
                                        "xmlns:xlink='http://www.w3.org/1999/xlink'>");
    QTest::newRow("groups of shapes") << head + "<g id='g_40'><rect id='r_41' width='5' height='5'/>"
                                                "<circle id='c_42' r='3'/></g><g id='g_43'>"
                                                "<path id='p_44' d='M0 0L9 9'/></g></svg>";
    QTest::newRow("nested groups") << head + "<g id='outer_7'><g id='inner_8'><g id='deep_9'>"
                                             "<rect id='leaf_10' width='2' height='2'/></g></g></g></svg>";
    // Two elements share one id, so replacing the design has to clear it even though only one of
    // them can be named by the registry.
    QTest::newRow("duplicate ids") << head + "<rect id='twice' width='2' height='2'/>"
                                             "<rect id='twice' x='4' width='2' height='2'/></svg>";
    QTest::newRow("use and defs") << head + "<defs><rect id='shape_3' width='4' height='4'/></defs>"
                                            "<use id='use_4' xlink:href='#shape_3' x='10'/></svg>";
    QTest::newRow("style and text") << head + "<style id='sheet'>.a{fill:red}</style>"
                                              "<text id='t_12' class='a' x='1' y='9'>ab</text></svg>";
}

void TestSvgDocument::replacedDesignLeavesNoIdBehind()
{
    QFETCH(QString, first);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(first.toStdWString(), QStringLiteral("first")));
    std::set<std::wstring> before;
    for (CSVGElement* element : doc.CollectAllElements()) {
        // Ids are gathered from the layer-id attribute as well as from id, and only those the
        // registry really holds are kept for the comparison.
        for (const std::wstring& id : {element->GetId(), element->GetAttribute(L"layer-id")}) {
            if (!id.empty() && doc.IsIdRegistered(id))
                before.insert(id);
        }
    }
    // Without this the loop over the old ids could pass with nothing to check.
    QVERIFY(!before.empty());
    const QString second = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'>"
                                          "<rect id='s_1' width='3' height='3'/><circle r='2'/></svg>");
    QVERIFY(doc.NewCanvasRoot4(second.toStdWString(), QStringLiteral("second")));
    std::set<std::wstring> now;
    for (CSVGElement* element : doc.CollectAllElements()) {
        const std::wstring id = element->GetId();
        if (id.empty())
            continue;
        now.insert(id);
        // The new design must be fully registered too; a replacement that simply emptied the
        // registries after loading would fail here.
        QCOMPARE(doc.GetElementById(id), element);
        QVERIFY(doc.IsIdRegistered(id));
    }
    for (const std::wstring& id : before) {
        // An id that the new design uses as well is rightly registered, so it says nothing about
        // leftovers.
        if (now.count(id) != 0)
            continue;
        QVERIFY2(!doc.GetElementById(id), qPrintable(q(id)));
        QVERIFY2(!doc.IsIdRegistered(id) || id == L"s_1", qPrintable(q(id)));
    }
    // Class a comes from the style sheet in the last row. The second design has no style element,
    // so the rule must have gone with the old one.
    QVERIFY(!doc.FindCssRule(L"a"));
}

void TestSvgDocument::closingOneDocumentLeavesAnotherIntact()
{
    // Both documents load the same text, so they hold the same ids and the same CSS rule. Anything
    // that closing one wrongly removes from the other shows up as a missing entry.
    const std::wstring text = L"<svg xmlns='http://www.w3.org/2000/svg'><style id='sheet'>.a{fill:red}</style>"
                              L"<g id='shared_5'><rect id='r_6' class='a' width='5' height='5'/>"
                              L"<circle id='c_7' r='3'/></g></svg>";
    CSVGDocument kept;
    QVERIFY(kept.NewCanvasRoot4(text, QStringLiteral("kept")));
    std::vector<std::pair<std::wstring, CSVGElement*>> keptIds;
    for (CSVGElement* element : kept.CollectAllElements()) {
        if (!element->GetId().empty())
            keptIds.emplace_back(element->GetId(), element);
    }
    {
        // Selected, copied and in the undo history while it closes.
        CSVGDocument closing;
        QVERIFY(closing.NewCanvasRoot4(text, QStringLiteral("closing")));
        closing.SelectAll();
        // Makes sure something is really selected, or the copy and the closing with a selection
        // would test nothing.
        QVERIFY(!closing.GetSelectedElements().isEmpty());
        closing.CopySelection();
        // An id only the closing document has.
        CSVGElement* foreign = closing.CreateElement(L"g");
        foreign->SetAttribute(L"id", L"foreign_1", false);
        // Appending hands the element to the closing document's tree, so it is destroyed with it
        // at the end of the block.
        closing.GetSvgRoot()->AppendChild(foreign, true, true);
        QCOMPARE(closing.GetElementById(L"foreign_1"), foreign);
    }
    for (const auto& [id, element] : keptIds) {
        // The pointer is compared as well as the presence, so an entry that came to name the
        // closing document's element of the same id would also fail.
        QCOMPARE(kept.GetElementById(id), element);
        QVERIFY(kept.IsIdRegistered(id));
    }
    QVERIFY(!kept.GetElementById(L"foreign_1"));
    QVERIFY(kept.FindCssRule(L"a"));
    // The kept document still deletes with its usual bookkeeping.
    CSVGElement* first = kept.GetSvgRoot()->GetChild(kept.GetSvgRoot()->GetChildCount() - 1);
    QVERIFY(first);
    // The id is copied first because DeleteChild destroys the element it is read from.
    const std::wstring firstId = first->GetId();
    QVERIFY(kept.GetSvgRoot()->DeleteChild(first));
    QVERIFY(!kept.GetElementById(firstId));
    QVERIFY(!kept.IsIdRegistered(firstId));
}

// The include of the .moc file after this line is needed because the Q_OBJECT class is defined in
// a .cpp file and not in a header.
FERROW_TEST_MAIN(TestSvgDocument)
#include "tst_svgdocument.moc"
