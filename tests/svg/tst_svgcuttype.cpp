// The automatic cut-type pass: basic cuts from every visible non-basic
// element, flatten merges taken apart (nested ones over several passes),
// and the embossing dash of imported material.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementundomanager.h"
#include <QSignalSpy>

using namespace editfixtures;

namespace {

// Builds a merge element, sets its id and type, appends it as the last child of parent and returns
// it for the caller to fill. Of the types used below, 7 is dissolved by the cut-type pass, while 6
// and 2 stay in the tree.
CSVGElement* addMerge(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, int mergeType)
{
    CSVGElement* merge = doc.CreateElement(L"merge");
    merge->SetAttribute(L"id", id, false);
    merge->SetMergeType(mergeType);
    parent->AppendChild(merge, true, true);
    return merge;
}

} // namespace

// Each test builds its own document, runs SetCutType() or the import on it, and reads the result
// back from attributes and child order. No state passes from one test to the next.
class TestSvgCutType : public QObject
{
    Q_OBJECT

private slots:
    void normalisesVisibleNonBasicElements_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<QString>("expectedType");
        QTest::addColumn<QString>("expectedDash");
        QTest::addColumn<QString>("expectedWidth");
        // The path starts with dash "5 5" and width 3. A row that expects width 1 is one the pass
        // changes, and here the dash outlives the change of type.
        QTest::newRow("ripple keeps its dash") << "_ct_bw" << "" << "_ct_jc" << "5 5" << "1";
        QTest::newRow("embossing loses its dash") << "_ct_yw" << "" << "_ct_jc" << "" << "1";
        QTest::newRow("perforation loses its dash") << "_ct_ck" << "" << "_ct_jc" << "" << "1";
        QTest::newRow("no cut type") << "" << "" << "_ct_jc" << "5 5" << "1";
        // From here on the rows expect the starting values back, either because the element is not
        // shown or because its cut type is left alone.
        QTest::newRow("hidden untouched") << "_ct_yw" << "hidden" << "_ct_yw" << "5 5" << "3";
        QTest::newRow("visibility none untouched") << "_ct_bw" << "none" << "_ct_bw" << "5 5" << "3";
        QTest::newRow("guide untouched") << "_ct_yd" << "" << "_ct_yd" << "5 5" << "3";
        QTest::newRow("pen untouched") << "_ct_hb" << "" << "_ct_hb" << "5 5" << "3";
        QTest::newRow("basic cut untouched") << "_ct_jc" << "" << "_ct_jc" << "5 5" << "3";
    }

    void normalisesVisibleNonBasicElements()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, visibility);
        QFETCH(QString, expectedType);
        QFETCH(QString, expectedDash);
        QFETCH(QString, expectedWidth);
        CSVGDocument doc;
        CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
        CSVGElement* path = addSquare(doc, g, L"p", 10, 10, 20);
        path->SetAttribute(L"ctype", ctype.toStdWString(), true);
        path->SetAttribute(L"visibility", visibility.toStdWString(), true);
        // The starting values differ from what the pass writes: width 3 against 1, opacities 0.5
        // and 0 against 1. That makes a changed path and an untouched one easy to tell apart.
        path->SetAttribute(L"stroke-dasharray", L"5 5", true);
        path->SetAttribute(L"stroke-width", L"3", true);
        path->SetAttribute(L"stroke-opacity", L"0.5", true);
        path->SetAttribute(L"fill-opacity", L"0", true);
        boxAll(doc);
        // The spies are set up after the design is built, so they count only what the pass itself
        // emits.
        QSignalSpy done(&doc, &CSVGDocument::sig_autoCTypeSuccess);
        QSignalSpy tree(&doc, &CSVGDocument::sig_svgRootElement);
        doc.SetCutType();
        QCOMPARE(q(path->GetAttribute(L"ctype")), expectedType);
        QCOMPARE(q(path->GetAttribute(L"stroke-dasharray")), expectedDash);
        QCOMPARE(q(path->GetAttribute(L"stroke-width")), expectedWidth);
        // The width decides which opacities to expect. The pass either rewrites width and both
        // opacities together or leaves all three alone.
        const bool changed = expectedWidth == "1";
        QCOMPARE(q(path->GetAttribute(L"fill-opacity")), changed ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(q(path->GetAttribute(L"stroke-opacity")), changed ? QStringLiteral("1") : QStringLiteral("0.5"));
        // Both signals come exactly once and before SetCutType() returns, even in the rows where
        // nothing changed.
        QCOMPARE(done.count(), 1);
        QCOMPARE(tree.count(), 1);
        // The pass records no undo step, so its changes cannot be taken back with undo.
        QVERIFY(!doc.GetUndoManager()->canUndo());
    }

    void flattenMergeIsReplacedByItsParts()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        addSquare(doc, root, L"before", 0, 0, 5);
        CSVGElement* merge = addMerge(doc, root, L"m", 7);
        merge->SetAttribute(L"fill", L"#123456", true);
        merge->SetAttribute(L"stroke", L"#654321", true);
        const std::vector<std::wstring> ids{L"A", L"B", L"C"};
        // Each part gets its own pre-ctype, which replaces the "_ct_fs" set below. The empty one
        // for C shows that an empty value is carried over too.
        const std::vector<std::wstring> pre{L"_ct_hb", L"_ct_yw", L""};
        for (size_t i = 0; i < ids.size(); ++i) {
            // The parts stand side by side at x = 10, 30 and 50, each 10 wide.
            CSVGElement* part = addSquare(doc, merge, ids[i], 10 + 20 * float(i), 0, 10);
            part->SetAttribute(L"pre-ctype", pre[i], true);
            part->SetAttribute(L"ctype", L"_ct_fs", true);
        }
        // With its fill emptied, B is the part that has to take the merge's fill.
        byId(doc, L"B")->SetAttribute(L"fill", L"", true);
        addSquare(doc, root, L"after", 100, 0, 5);
        boxAll(doc);
        doc.SetCutType();
        // The parts take the merge's place between its neighbours and keep their order.
        QCOMPARE(childIds(root), QStringList({"before", "A", "B", "C", "after"}));
        QCOMPARE(q(byId(doc, L"A")->GetAttribute(L"ctype")), QStringLiteral("_ct_hb"));
        // B keeps "_ct_yw", although a visible element that starts with this type is turned into
        // "_ct_jc". Parts freed from a merge are not normalised afterwards.
        QCOMPARE(q(byId(doc, L"B")->GetAttribute(L"ctype")), QStringLiteral("_ct_yw"));
        QVERIFY(byId(doc, L"C")->GetAttribute(L"ctype").empty());
        // The merge's paint where a part had none.
        QCOMPARE(q(byId(doc, L"B")->GetAttribute(L"fill")), QStringLiteral("#123456"));
        QCOMPARE(q(byId(doc, L"A")->GetAttribute(L"fill")), QStringLiteral("#ff0000"));
        // The value "none" counts as a paint of its own, so the merge's stroke does not replace
        // it.
        QCOMPARE(q(byId(doc, L"A")->GetAttribute(L"stroke")), QStringLiteral("none"));
        QVERIFY(!doc.GetElementById(L"m"));
        // This is false although A and B now carry a ctype, so the function asks for more than a
        // ctype being set.
        QVERIFY(!CSVGDocument::HasCutTypeInTree(root));
    }

    void nestedFlattenMergeGoesInTheSecondPass()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* outer = addMerge(doc, root, L"outer", 7);
        addSquare(doc, outer, L"a", 0, 0, 10)->SetAttribute(L"pre-ctype", L"_ct_jc", true);
        // The first pass can only lift a and the inner merge to the root. The inner merge is then
        // dissolved by a later pass.
        CSVGElement* inner = addMerge(doc, outer, L"inner", 7);
        inner->SetAttribute(L"pre-ctype", L"_ct_jc", true);
        addSquare(doc, inner, L"b", 20, 0, 10)->SetAttribute(L"pre-ctype", L"_ct_hb", true);
        addSquare(doc, inner, L"c", 40, 0, 10)->SetAttribute(L"pre-ctype", L"_ct_jc", true);
        boxAll(doc);
        doc.SetCutType();
        // Had the work stopped after one pass, the root would hold a and inner instead of a, b and
        // c.
        QCOMPARE(childIds(root), QStringList({"a", "b", "c"}));
        // The type comes from b's own pre-ctype, not from the "_ct_jc" set on the merge around it.
        QCOMPARE(q(byId(doc, L"b")->GetAttribute(L"ctype")), QStringLiteral("_ct_hb"));
    }

    void attachMergePartsAreVisitedOutlineMergeIsOne()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* attach = addMerge(doc, root, L"attach", 6);
        addSquare(doc, attach, L"a", 0, 0, 10)->SetAttribute(L"ctype", L"_ct_bw", true);
        // A flatten merge below a merge that stays: its part must move up into attach, not to the
        // root.
        CSVGElement* flat = addMerge(doc, attach, L"flat", 7);
        addSquare(doc, flat, L"f", 20, 0, 10)->SetAttribute(L"pre-ctype", L"_ct_hb", true);
        CSVGElement* outline = addMerge(doc, root, L"outline", 2);
        outline->SetAttribute(L"ctype", L"_ct_bw", true);
        CSVGElement* part = addSquare(doc, outline, L"o", 40, 0, 10);
        part->SetAttribute(L"ctype", L"_ct_bw", true);
        boxAll(doc);
        doc.SetCutType();
        QCOMPARE(q(byId(doc, L"a")->GetAttribute(L"ctype")), QStringLiteral("_ct_jc"));
        // The part f has taken the place of flat inside attach, which itself is kept.
        QCOMPARE(childIds(attach), QStringList({"a", "f"}));
        QCOMPARE(q(byId(doc, L"f")->GetAttribute(L"ctype")), QStringLiteral("_ct_hb"));
        // The outline merge is treated as one element: it gets the basic cut type itself and keeps
        // its child.
        QCOMPARE(q(outline->GetAttribute(L"ctype")), QStringLiteral("_ct_jc"));
        QCOMPARE(childIds(outline), QStringList({"o"}));
    }

    void importedEmbossingGetsItsDash_data()
    {
        QTest::addColumn<QString>("body");
        // Neither body has a ctype attribute. The type has to come from the ending "_ct_yw" of the
        // id, on a shape in one row and on a group in the other.
        QTest::newRow("shape") << "<path id='p_ct_yw' d='M0 0L50 0L50 50Z' stroke='#000000'/>";
        QTest::newRow("group") << "<g id='g_ct_yw'><path d='M0 0L50 0L50 50Z'/><path d='M60 0L90 0L90 50Z'/></g>";
    }

    void importedEmbossingGetsItsDash()
    {
        QFETCH(QString, body);
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        doc.ParseSvgText(body.toStdWString(), root);
        // The checks use the returned element, not the one passed in, and the null check keeps a
        // failed import from being read.
        CSVGElement* element = doc.NormalizeImportedElement(root->GetChild(0), QString());
        QVERIFY(element);
        QCOMPARE(q(element->GetAttribute(L"ctype")), QStringLiteral("_ct_yw"));
        QCOMPARE(q(element->GetAttribute(L"stroke-dasharray")), QStringLiteral("20 10"));
        // The dash must land in its own attribute and not in the opacity.
        QVERIFY(element->GetAttribute(L"stroke-opacity") != L"20 10");
    }
};

FERROW_TEST_MAIN(TestSvgCutType)
#include "tst_svgcuttype.moc"
