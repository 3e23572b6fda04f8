// The XML-tree action history: cursor and redo tail, composite order, the
// XML node (CDATA markers, XML text, loading), the XML-node action, the
// element actions on a real design, and pattern fills recorded in it.

#include "testmain.h"

#include "actionelement.h"
#include "actiongroup.h"
#include "actionhistory.h"
#include "actionlayer.h"
#include "actionxmlnode.h"
#include "editfixtures.h"
#include "svglimits.h"
#include "xmlnodew.h"
#include <memory>

using namespace editfixtures;

namespace {

// An action that writes what happens to it into a shared log.
class LoggedAction : public CActionBase
{
public:
    // The log is borrowed: it has to outlive the action, whose destructor still writes to it.
    // Tests therefore declare the log before the history or composite that frees the action.
    LoggedAction(QStringList* log, const QString& name, int kind = KindOther)
        : CActionBase(nullptr, kind), m_log(log), m_name(name)
    {
    }
    // Makes the moment and order of deletion visible, which is how the tests check who owns an
    // action.
    ~LoggedAction() override { *m_log << QStringLiteral("free ") + m_name; }
    std::wstring Undo() override
    {
        *m_log << QStringLiteral("undo ") + m_name;
        // The returned text differs from the logged one ("uc" against "undo c"), so a test can
        // tell what the history passes back from what the action did.
        return (QStringLiteral("u") + m_name).toStdWString();
    }
    std::wstring Redo() override
    {
        *m_log << QStringLiteral("redo ") + m_name;
        return (QStringLiteral("r") + m_name).toStdWString();
    }

private:
    QStringList* m_log;
    QString m_name;
};

class FillDocument : public CSVGDocument
{
public:
    // Adds to the selection without clearing it first; in a fresh document the element becomes the
    // whole selection.
    void select(CSVGElement* element) { AddToSelection(element, Qt::green, true); }
};

} // namespace

// Each private slot is a test run by Qt Test, and a slot ending in _data supplies the rows for its
// namesake. Actions handed to a history or composite are created with new and freed by it, while
// actions under test alone live on the stack or in a unique_ptr. Element actions follow a fixed
// order: construct the action, make the edit, call SaveAfterState where the action has an after
// state to record, then undo and redo.
class TestActionHistory : public QObject
{
    Q_OBJECT

private slots:
    void freshHistoryHasNothingToUndo()
    {
        ActionHistory history;
        // Undo on an empty history returns an empty text and must not push the cursor below 0.
        QVERIFY(history.Undo().empty());
        QCOMPARE(history.GetCursor(), 0);
        QVERIFY(history.Redo().empty());
        QVERIFY(!history.CanUndo());
        QVERIFY(!history.CanRedo());
    }

    // The cursor counts the actions that are done. After a, b and c it is 3, and two undos bring
    // it to 1. Adding d then drops everything past the cursor before d takes its place, which
    // leaves a and d with the cursor at 2.
    void addingAfterUndoFreesTheRedoTail()
    {
        QStringList log;
        {
            // The inner scope ends the history's life before the last check, so the log shows what
            // its destructor frees.
            ActionHistory history;
            history.Add(new LoggedAction(&log, "a"));
            history.Add(new LoggedAction(&log, "b"));
            history.Add(new LoggedAction(&log, "c"));
            QCOMPARE(QString::fromStdWString(history.Undo()), QStringLiteral("uc"));
            QCOMPARE(QString::fromStdWString(history.Undo()), QStringLiteral("ub"));
            QVERIFY(history.CanRedo());
            history.Add(new LoggedAction(&log, "d"));
            // The tail is freed from its end, c before b. No "redo" entry appears for any added
            // action: Add records an action as already done and doesn't run it.
            QCOMPARE(log, QStringList({"undo c", "undo b", "free c", "free b"}));
            QCOMPARE(history.GetCount(), 2);
            QCOMPARE(history.GetCursor(), 2);
            QVERIFY(!history.CanRedo());
            QCOMPARE(QString::fromStdWString(history.Undo()), QStringLiteral("ud"));
            QCOMPARE(QString::fromStdWString(history.Redo()), QStringLiteral("rd"));
            // Drops the entries of the undo and redo of d, so that what follows is DropLast's work
            // alone: it frees d without undoing it.
            log.clear();
            history.DropLast();
            QCOMPARE(log, QStringList({"free d"}));
            QCOMPARE(history.GetCount(), 1);
            log.clear();
        }
        // Just a is left to free, since b, c and d went earlier.
        QCOMPARE(log, QStringList({"free a"}));
    }

    // Both getters look at the newest action and return null when it is of another kind. They
    // don't search further back: once the XML-node action is added, the composite before it is no
    // longer returned.
    void lastCompositeAndXmlNodeByKind()
    {
        QStringList log;
        ActionHistory history;
        QVERIFY(!history.GetLastComposite());
        auto* composite = new CActionComposite(nullptr);
        history.Add(composite);
        QCOMPARE(history.GetLastComposite(), composite);
        QVERIFY(!history.GetLastXMLNode());
        auto* xml = new CActionXMLNode;
        history.Add(xml);
        QCOMPARE(history.GetLastXMLNode(), xml);
        QVERIFY(!history.GetLastComposite());
    }

    // Later actions may build on earlier ones, so undo has to run backwards through the list and
    // redo forwards.
    void compositeUndoesLastFirstAndRedoesFirstFirst()
    {
        QStringList log;
        {
            CActionComposite composite(nullptr);
            composite.AddAction(new LoggedAction(&log, "1"));
            composite.AddAction(new LoggedAction(&log, "2"));
            // A null action is ignored rather than stored, hence the size of 3 after four calls.
            composite.AddAction(nullptr);
            composite.AddAction(new LoggedAction(&log, "3"));
            QCOMPARE(int(composite.GetActions().size()), 3);
            // The composite returns an empty text even though its actions return "u3", "r1" and so
            // on; those texts are dropped.
            QVERIFY(composite.Undo().empty());
            QVERIFY(composite.Redo().empty());
            QCOMPARE(log, QStringList({"undo 3", "undo 2", "undo 1", "redo 1", "redo 2", "redo 3"}));
            log.clear();
        }
        // One "free" entry for each action. The order in which the composite frees them is left
        // open here.
        QCOMPARE(log.size(), 3);
    }

    void cdataMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "a<b" << "<![CDATA[a<b]]>";
        // An end marker without an opening one is stored unchanged inside the wrapper.
        QTest::newRow("end only") << "x]]>y" << "<![CDATA[x]]>y]]>";
        // When both markers are present they are replaced by marker words, so the stored section
        // doesn't contain a second section.
        QTest::newRow("whole section") << "<![CDATA[in]]>" << "<![CDATA[VOLADATABEGINinVOLADATAEND]]>";
        QTest::newRow("empty") << "" << "<![CDATA[]]>";
    }

    void cdataMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        XmlNodeW node(L"style");
        node.swapCDataMarkers(text.toStdWString());
        QCOMPARE(QString::fromStdWString(node.getText()), stored);
        // Reading the text back is checked for every row but "end only", the one that holds an end
        // marker without an opening one.
        if (!text.contains("]]>") || text.contains("<![CDATA["))
            QCOMPARE(QString::fromStdWString(node.getCDataText()), text);
    }

    void cdataTextOfAShortOrPlainText()
    {
        XmlNodeW node;
        // The opening marker alone is too short to be a whole section, so its content reads as
        // empty.
        node.setText(L"<![CDATA[");
        QVERIFY(node.getCDataText().empty());
        // The marker words are turned back even in a text that has no CDATA wrapper around it.
        node.setText(L"plain VOLADATAEND");
        QCOMPARE(QString::fromStdWString(node.getCDataText()), QStringLiteral("plain ]]>"));
    }

    // Text and attribute values are written as they stand, without escaping: "b&c" and "x<y" come
    // out unchanged. An element with text stays on one line, while one without text gets a line
    // break after its opening tag.
    void toXmlWritesTagsAttributesTextAndChildren()
    {
        XmlNodeW empty(L"n");
        QCOMPARE(QString::fromStdWString(empty.toXml()), QStringLiteral("<n>\n</n>\n"));

        XmlNodeW node(L"g");
        node.setAttribute(L"id", L"a");
        // This attribute is left out of the written XML but can still be read through
        // getAttribute, as the check further down shows.
        node.setAttribute(L"boxx", L"1");
        node.setAttribute(L"fill", L"red");
        // Setting an attribute again replaces its value, so id is written once, with the later
        // one.
        node.setAttribute(L"id", L"b&c");
        XmlNodeW child(L"text");
        child.setText(L"x<y");
        node.appendChild(child);
        QCOMPARE(QString::fromStdWString(node.toXml()),
                 QStringLiteral("<g fill=\"red\" id=\"b&c\">\n<text>x<y</text>\n</g>\n"));
        QCOMPARE(QString::fromStdWString(node.getAttribute(L"boxx")), QStringLiteral("1"));
        QVERIFY(node.getAttribute(L"missing").empty());
    }

    void loadFromXmlKeepsOrderCDataAndText()
    {
        XmlNodeW node;
        // The attribute names are deliberately out of alphabetical order, to show that loading
        // keeps the order of the source.
        QVERIFY(node.loadFromXml(L"<svg z=\"1\" a=\"2\" m=\"3\">\n  <style><![CDATA[.a{}]]></style>\n"
                                 L"  <text id=\"t\" transform=\"translate(5,0)\">hi</text>\n  <!-- c -->\n</svg>"));
        std::vector<std::wstring> names, values;
        node.getAttributes(names, values);
        QCOMPARE(names, std::vector<std::wstring>({L"z", L"a", L"m"}));
        QCOMPARE(node.getAttributeNumber(L"m"), 3.0);
        // The style and text elements count as children; the comment and the white space between
        // the tags don't.
        QCOMPARE(node.getChildren().size(), 2);
        // getText keeps the CDATA wrapper that was loaded, and getCDataText takes it off.
        QCOMPARE(QString::fromStdWString(node.getChildren()[0].getText()), QStringLiteral("<![CDATA[.a{}]]>"));
        QCOMPARE(QString::fromStdWString(node.getChildren()[0].getCDataText()), QStringLiteral(".a{}"));
        XmlNodeW* text = node.findById(L"t");
        QVERIFY(text);
        QCOMPARE(QString::fromStdWString(text->getText()), QStringLiteral("hi"));
        QVERIFY(!node.findById(L"none"));
    }

    void loadFromXmlRefusesBadInput_data()
    {
        QTest::addColumn<QString>("text");
        QString deep;
        // Opens and closes the same number of elements, so the text is well formed and its depth
        // is the sole reason to refuse it.
        for (int i = 0; i < XmlNodeW::kMaxDepth + 2; ++i)
            deep += "<g>";
        for (int i = 0; i < XmlNodeW::kMaxDepth + 2; ++i)
            deep += "</g>";
        QTest::newRow("too deep") << deep;
        QTest::newRow("unclosed") << "<svg><g></svg>";
        QTest::newRow("empty") << "";
        QTest::newRow("no element") << "just text";
    }

    void loadFromXmlRefusesBadInput()
    {
        QFETCH(QString, text);
        XmlNodeW node(L"kept");
        QVERIFY(!node.loadFromXml(text.toStdWString()));
        // A failed load leaves the node's name as it was, so a caller can test the result and go
        // on with the old node.
        QCOMPARE(QString::fromStdWString(node.getName()), QStringLiteral("kept"));
    }

    // Transforms are multiplied from the root down to the element: translate(10,0), nothing from
    // the inner group, then scale(2). The order matters, as scaling first would double the
    // translation too.
    void totalTransformMultipliesThePathDown()
    {
        XmlNodeW node;
        QVERIFY(node.loadFromXml(L"<g transform=\"translate(10,0)\"><g><rect id=\"r\" transform=\"scale(2)\"/></g>"
                                 L"<rect id=\"o\"/></g>"));
        const XmlNodeW* rect = node.findById(L"r");
        CSVGMatrix expected;
        // The expected text goes through CSVGMatrix as well, so both sides have the same number
        // format.
        expected.Parse(L"translate(10,0) scale(2)");
        QCOMPARE(QString::fromStdWString(node.getTotalTransform(rect)), QString::fromStdWString(expected.ToString()));
        // The path includes both ends: outer group, inner group and the rect itself. A node from
        // outside the tree gives an empty path.
        QCOMPARE(node.findPath(rect).size(), 3);
        XmlNodeW stranger(L"x");
        QVERIFY(node.findPath(&stranger).isEmpty());
    }

    void handleAttributes_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("side");
        // The handle is centred on the recorded x of 10: a side of 6 starts at 10 - 3 = 7, a side
        // of 10 at 10 - 5 = 5.
        QTest::newRow("small") << true << "7" << "6";
        QTest::newRow("large") << false << "5" << "10";
    }

    void handleAttributes()
    {
        QFETCH(bool, small);
        QFETCH(QString, x);
        QFETCH(QString, side);
        HandleRecord record{small, L"10", L"20", L"#fff", L"owner", L"h1", L"3"};
        XmlNodeW node(L"rect");
        node.setHandleAttributes(record);
        QCOMPARE(QString::fromStdWString(node.getAttribute(L"x")), x);
        QCOMPARE(QString::fromStdWString(node.getAttribute(L"width")), side);
        QCOMPARE(QString::fromStdWString(node.getAttribute(L"ownerid")), QStringLiteral("owner"));
        QCOMPARE(QString::fromStdWString(node.getAttribute(L"nocheckmodify")), QStringLiteral("true"));
    }

    // Properties that the edit added would survive an undo if the state before didn't mention
    // them. SetNodes therefore extends the nodes from before with an empty value for each property
    // name that they lack.
    void xmlNodeActionClearsAddedProperties()
    {
        XmlNodeW before(L"rect");
        before.setAttribute(L"property", L"a|1");
        XmlNodeW plain(L"circle");
        XmlNodeW after(L"rect");
        // An entry without a "|" still counts as a property name, so c is cleared like b.
        after.setAttribute(L"property", L"a|2;b|3;c");
        CActionXMLNode action;
        action.SetNodes({before, plain}, {after});
        // a keeps its own value of 1, while b and c are added empty.
        QCOMPARE(QString::fromStdWString(action.GetBeforeNodes()[0].getAttribute(L"property")),
                 QStringLiteral("a|1;b|;c|"));
        // The names are gathered from the nodes after the edit and applied to every node before
        // it, even one without a counterpart. Its list was empty, hence the leading ";".
        QCOMPARE(QString::fromStdWString(action.GetBeforeNodes()[1].getAttribute(L"property")),
                 QStringLiteral(";a|;b|;c|"));
        // Undo returns the nodes from before as XML inside one svgsvg element, and Redo returns
        // those from after, which keep their original property text.
        const QString undo = QString::fromStdWString(action.Undo());
        QVERIFY(undo.startsWith("<svgsvg selectelementids=\"\" editingfocusid=\"\">\n<rect property=\"a|1;b|;c|\">"));
        QVERIFY(QString::fromStdWString(action.Redo()).contains("<rect property=\"a|2;b|3;c\">"));
    }

    void deleteActionPutsTheElementBackInPlace()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        addSquare(doc, root, L"a", 0, 0, 10);
        CSVGElement* b = addSquare(doc, root, L"b", 20, 0, 10);
        addSquare(doc, root, L"c", 40, 0, 10);
        ActionHistory history;
        auto* del = new CActionDel(&doc, b);
        history.Add(del);
        // Add doesn't run the action, so the deletion is carried out here by hand; the history
        // already counts it as done and can undo it next.
        del->Redo();
        QCOMPARE(childIds(root), QStringList({"a", "c"}));
        // The deleted path is reported as changed while it is out of the tree, and no longer once
        // undo has put it back.
        QCOMPARE(del->GetChangedPaths(), QList<CSVGElement*>({b}));
        history.Undo();
        QCOMPARE(childIds(root), QStringList({"a", "b", "c"}));
        QVERIFY(del->GetChangedPaths().isEmpty());
        // Undo also selects the element that it brings back.
        QVERIFY(doc.GetSelectedList().contains(b));
        history.Redo();
        QCOMPARE(childIds(root), QStringList({"a", "c"}));
        // The history frees the element it holds; the design keeps the rest.
        history.Clear();
        QCOMPARE(childIds(root), QStringList({"a", "c"}));
        QVERIFY(!doc.GetElementById(L"b"));
    }

    void addActionUndoTakesOutRedoPutsBack()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* a = addSquare(doc, root, L"a", 0, 0, 10);
        // The action is made after the element is in the tree, so the first step is an undo. Being
        // declared after the document, it is also destroyed before it.
        CActionAdd add(&doc, root, a);
        add.Undo();
        QVERIFY(!a->GetParent());
        // The action holds the element while it is out of the tree, and gives it up on redo when
        // the parent takes it back.
        QCOMPARE(add.GetHeldElement(), a);
        add.Redo();
        QCOMPARE(a->GetParent(), root);
        QVERIFY(!add.GetHeldElement());
        QVERIFY(doc.GetSelectedList().contains(a));
        add.Undo(); // the action frees it when it goes
    }

    void attributeActionRoundTrip()
    {
        CSVGDocument doc;
        CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10);
        // The old value is taken when the action is made, so this has to come before the attribute
        // is changed.
        CActionAttr fill(&doc, a, L"fill");
        a->SetAttribute(L"fill", L"#00ff00", true);
        // Records the new value; without this call redo would have no "#00ff00" to apply.
        fill.SaveAfterState();
        fill.Undo();
        QCOMPARE(q(a->GetAttribute(L"fill")), QStringLiteral("#ff0000"));
        fill.Redo();
        QCOMPARE(q(a->GetAttribute(L"fill")), QStringLiteral("#00ff00"));

        // "d" is only applied to paths.
        CSVGElement* rect = addRect(doc, doc.GetSvgRoot(), L"r", 0, 0, 10, 10);
        CActionAttr d(&doc, rect, L"d");
        d.Redo();
        QVERIFY(rect->GetAttribute(L"d").empty());
    }

    void zOrderTopUndoAndRedo()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* a = addSquare(doc, root, L"a", 0, 0, 10);
        addSquare(doc, root, L"b", 20, 0, 10);
        addSquare(doc, root, L"c", 40, 0, 10);
        // Made before the move, so that it can note where a stood; SaveAfterState then notes the
        // new place.
        CActionLayerTop top(&doc, a);
        // Moves a behind its siblings in child order, which in SVG means it is painted on top of
        // them.
        root->MoveChildHere(a, true);
        top.SaveAfterState();
        QCOMPARE(childIds(root), QStringList({"b", "c", "a"}));
        top.Undo();
        QCOMPARE(childIds(root), QStringList({"a", "b", "c"}));
        top.Redo();
        QCOMPARE(childIds(root), QStringList({"b", "c", "a"}));
    }

    void zOrderStepUndoAndRedo_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("edited");
        // Both rows start from a, b, c: "up" moves a past b, and "down" moves c before b.
        QTest::newRow("up") << true << QStringList({"b", "a", "c"});
        QTest::newRow("down") << false << QStringList({"a", "c", "b"});
    }

    void zOrderStepUndoAndRedo()
    {
        QFETCH(bool, up);
        QFETCH(QStringList, edited);
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* a = addSquare(doc, root, L"a", 0, 0, 10);
        CSVGElement* b = addSquare(doc, root, L"b", 20, 0, 10);
        CSVGElement* c = addSquare(doc, root, L"c", 40, 0, 10);
        // Declared after the document, so the action is destroyed first. Each branch creates its
        // action before it moves the element, as the old place is gone afterwards.
        std::unique_ptr<CActionBase> action;
        if (up) {
            action = std::make_unique<CActionLayerUp>(&doc, a);
            root->InsertChildAfter(a, b, true, true);
        } else {
            action = std::make_unique<CActionLayerDown>(&doc, c);
            root->InsertChildBefore(c, b, true, true);
        }
        action->SaveAfterState();
        QCOMPARE(childIds(root), edited);
        action->Undo();
        QCOMPARE(childIds(root), QStringList({"a", "b", "c"}));
        action->Redo();
        QCOMPARE(childIds(root), edited);
    }

    // The group is built by hand and the action made afterwards, as if the grouping had just
    // happened. Undo puts b and c in the group's place in their order and keeps the empty group in
    // the action, so that redo can use the same element again.
    void groupActionUndoAndRedo()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        addSquare(doc, root, L"a", 0, 0, 10);
        CSVGElement* g = addGroup(doc, root, L"g");
        addSquare(doc, g, L"b", 20, 0, 10);
        addSquare(doc, g, L"c", 40, 0, 10);
        // addGroup computes no box, so this has to wait until the groups have their children.
        boxAll(doc);
        CActionGroup group(&doc, g);
        group.Undo();
        QCOMPARE(childIds(root), QStringList({"a", "b", "c"}));
        QCOMPARE(group.GetHeldElement(), g);
        group.Redo();
        QCOMPARE(childIds(root), QStringList({"a", "g"}));
        QCOMPARE(childIds(g), QStringList({"b", "c"}));
    }

    // Ungrouping must not shift what is seen, so the group's transform is carried over to its
    // children. b has no transform of its own and gets an x offset of 100 from translate(100,0);
    // undo brings it back to 0.
    void ungroupFoldsTheGroupTransform()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* g = addGroup(doc, root, L"g");
        g->SetAttribute(L"transform", L"translate(100,0)", true);
        addSquare(doc, g, L"b", 0, 0, 10);
        addSquare(doc, g, L"c", 20, 0, 10);
        addSquare(doc, root, L"z", 60, 0, 10);
        boxAll(doc);
        CActionUnGroup ungroup(&doc, g);
        // Unlike the group test, nothing has been ungrouped yet, and redo does the work for the
        // first time.
        ungroup.Redo();
        // The children take the group's place, ahead of z, rather than going to the end.
        QCOMPARE(childIds(root), QStringList({"b", "c", "z"}));
        CSVGMatrix m = byId(doc, L"b")->GetTransformMatrix();
        QCOMPARE(m.e, 100.0f);
        ungroup.Undo();
        QCOMPARE(childIds(root), QStringList({"g", "z"}));
        QCOMPARE(childIds(g), QStringList({"b", "c"}));
        QCOMPARE(byId(doc, L"b")->GetTransformMatrix().e, 0.0f);
    }

    void fillUrlWithOnePatternFillsTheSelection()
    {
        FillDocument doc;
        CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10);
        doc.select(a);
        const int before = doc.GetSvgRoot()->GetChildCount();
        // The pattern's id is the same as the square's, so the test reads the id back from the
        // added pattern and doesn't rely on "a".
        doc.ApplyFillUrl(L"<svg xmlns=\"http://www.w3.org/2000/svg\"><pattern id=\"a\" width=\"4\" height=\"4\">"
                         L"<rect width=\"2\" height=\"2\"/></pattern></svg>");
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), before + 1);
        CSVGElement* pattern = doc.GetSvgRoot()->GetChildren().back();
        QCOMPARE(pattern->GetDocument(), static_cast<CSVGDocument*>(&doc));
        const std::wstring id = pattern->GetId();
        QVERIFY(!id.empty());
        QCOMPARE(doc.GetElementById(id), pattern);
        QCOMPARE(q(a->GetAttribute(L"fill")), q(L"url(#" + id + L")"));
        QCOMPARE(q(a->GetAttribute(L"fill-opacity")), QStringLiteral("1"));

        // The pattern and the attribute changes are recorded in one composite, so a single undo
        // restores the old fill and removes the pattern.
        auto* composite = dynamic_cast<CActionComposite*>(doc.GetActionHistory()->GetLastComposite());
        QVERIFY(composite);
        QCOMPARE(int(composite->GetActions().size()), 3);
        doc.GetActionHistory()->Undo();
        QCOMPARE(q(a->GetAttribute(L"fill")), QStringLiteral("#ff0000"));
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), before);
    }

    // With two definitions there is no single one to fill with. Both are still added to the root,
    // one action for each, and the selected square keeps its fill.
    void fillUrlWithTwoDefinitionsFillsNothing()
    {
        FillDocument doc;
        CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10);
        doc.select(a);
        const int before = doc.GetSvgRoot()->GetChildCount();
        doc.ApplyFillUrl(L"<svg xmlns=\"http://www.w3.org/2000/svg\"><linearGradient id=\"g1\"/>"
                         L"<linearGradient id=\"g2\"/></svg>");
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), before + 2);
        QCOMPARE(q(a->GetAttribute(L"fill")), QStringLiteral("#ff0000"));
        auto* composite = dynamic_cast<CActionComposite*>(doc.GetActionHistory()->GetLastComposite());
        QVERIFY(composite);
        QCOMPARE(int(composite->GetActions().size()), 2);
    }

    void fillUrlWithRefusedTextLeavesAnEmptyStep()
    {
        FillDocument doc;
        const QStringList before = snapshot(doc);
        std::wstring deep = L"<svg>";
        // Running up to and including the limit gives kMaxSvgNesting + 1 groups inside the svg
        // element.
        for (int i = 0; i <= kMaxSvgNesting; ++i)
            deep += L"<g>";
        doc.ApplyFillUrl(deep);
        QCOMPARE(snapshot(doc), before);
        auto* composite = dynamic_cast<CActionComposite*>(doc.GetActionHistory()->GetLastComposite());
        // The refused text still leaves a composite in the history, with no actions in it, so code
        // that reads the last composite must cope with an empty one.
        QVERIFY(composite);
        QVERIFY(composite->GetActions().empty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included below; without it
// the meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestActionHistory)
#include "tst_actionhistory.moc"
