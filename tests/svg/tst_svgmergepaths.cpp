// Attach, flatten, weld and merge into paths, requested from the document
// and run by its parse worker on its own thread: styles, cut types, order
// in the tree, the usage event, and undo back to the exact design.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementmerge.h"
#include "svgparse.h"
#include "undocommandcomposite.h"
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QThread>

using namespace editfixtures;

namespace {

// Sends the request as the document's commands do and waits for the step to
// be pushed; false when no result came back.
bool runRequest(CSVGDocument& doc, const QVector<CSVGElement*>& selection, MERGE_TYPE type)
{
    // The count is taken before the request, and success needs exactly one step more. An update
    // signal without a pushed step, or with two, is a failure.
    const int before = undoSteps(doc);
    // The selection is passed in by the caller, so the tests need not select anything in the
    // document. As the spy only notices signals during wait(), the result has to arrive through
    // the event loop.
    QSignalSpy updated(&doc, &CSVGDocument::sig_update);
    emit doc.sig_layerMerge(selection, new UndoCommandComposite(&doc), type);
    return updated.wait(5000) && undoSteps(doc) == before + 1;
}

// Returns the shape it was given, so the call can be wrapped around addSquare. The map sorts by
// name, so attributes are set in that order and not as listed in the braces: ctype comes before
// fill-opacity, and stroke last.
CSVGElementShape* styled(CSVGElementShape* shape, const std::map<std::wstring, std::wstring>& attributes)
{
    for (const auto& [name, value] : attributes)
        shape->SetAttribute(name, value, true);
    return shape;
}

std::wstring attr(CSVGDocument& doc, const std::wstring& id, const std::wstring& name)
{
    CSVGElement* element = byId(doc, id);
    // The marker keeps an element that is not in the design apart from one whose attribute is
    // empty. A comparison with an empty string therefore also proves that the element exists.
    return element ? element->GetAttribute(name) : L"<missing>";
}

CSVGElement* lastRootChild(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    // The root must have at least one child, or the index would be -1.
    return root->GetChild(root->GetChildCount() - 1);
}

QPainterPath outlineOf(CSVGElement* element)
{
    // The element must be a shape, as the result of shapeOf is used without a check.
    return shapeOf(element)->GetPainterPath();
}

QStringList goodsIds(CSVGElement* element)
{
    QStringList ids;
    // Keeps the stored order and any repeats, since the tests check both.
    for (const GoodsInfo& record : element->OwnGoodsList())
        ids << record.id;
    return ids;
}

GoodsInfo goods(const QString& id)
{
    GoodsInfo record;
    // The records made here differ in their id alone, so a list of ids is enough to follow them
    // through a weld or merge.
    record.id = id;
    record.type = 3;
    return record;
}

// A unify merge "u" of two squares at (200, 0), as the unify command leaves
// it, with an engrave cut type handed to its sources.
CSVGElement* addUnify(CSVGDocument& doc)
{
    CSVGElement* merge = doc.CreateElement(L"merge");
    merge->SetMergeType(MERGE_UNIFIED);
    merge->SetAttribute(L"id", L"u", false);
    // The merge joins the tree first and gets its squares afterwards. u1 covers x 200-220, y 0-20
    // and u2 covers x 210-230, y 10-30, so they overlap in x 210-220, y 10-20.
    doc.GetSvgRoot()->AppendChild(merge, true, true);
    addSquare(doc, merge, L"u1", 200, 0, 20, L"#101010");
    addSquare(doc, merge, L"u2", 210, 10, 20, L"#202020");
    // Set last, when u1 and u2 are already inside and there are sources to receive it.
    merge->SetAttribute(L"ctype", L"_ct_dk", true);
    return merge;
}

} // namespace

// The designs are built element by element with ids picked by the test, so elements can be looked
// up by id after the worker has run. Each test creates its own document, which starts without undo
// steps from other rows.
class TestSvgMergePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void attachTakesOneStyleSource_data();
    void attachTakesOneStyleSource();
    void attachSpreadsIntoDescendantsOfMergedLeaves();
    void flattenSetsPrintOpacities_data();
    void flattenSetsPrintOpacities();
    void flattenAppendsAtRootEndAndReportsOnce_data();
    void flattenAppendsAtRootEndAndReportsOnce();
    void weldUnitesVisibleSourcesIntoOnePath_data();
    void weldUnitesVisibleSourcesIntoOnePath();
    void mergeReplacesEachInReverseOrder();
    void mergeOfHiddenUnifyKeepsRecomputedOutline();
    void designUnchangedUntilPushedAndUndoRestoresIt_data();
    void designUnchangedUntilPushedAndUndoRestoresIt();
};

void TestSvgMergePaths::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Needed before the first document sends one of these types through a queued signal.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
}

void TestSvgMergePaths::attachTakesOneStyleSource_data()
{
    QTest::addColumn<QString>("cutA");
    QTest::addColumn<bool>("hiddenA");
    QTest::addColumn<QString>("cutB");
    // What the merge element, a and b hold once the step is pushed.
    QTest::addColumn<QString>("mergeStroke");
    QTest::addColumn<QString>("mergeFillOpacity");
    QTest::addColumn<QString>("strokeA");
    QTest::addColumn<QString>("strokeB");
    QTest::addColumn<QString>("fillB");
    QTest::addColumn<bool>("aInOutline");

    // a is the style source: the merge takes its stroke and its opacity 0.5. b, with _ct_dk, takes
    // the green fill of a but keeps its own blue stroke.
    QTest::newRow("basic cut first, engrave takes only the fill")
        << "_ct_jc" << false << "_ct_dk" << "#ff0000" << "0.5" << "#ff0000" << "#0000ff" << "#00ff00" << true;
    // a is hidden, so b becomes the source and the merge shows its stroke and opacity 0.8. a still
    // receives the blue stroke although it adds nothing to the outline.
    QTest::newRow("hidden wave cut is no source but takes the whole style")
        << "_ct_bw" << true << "_ct_jc" << "#0000ff" << "0.8" << "#0000ff" << "#0000ff" << "#123456" << false;
    // b has _ct_pc and so keeps both its stroke and its fill, while a is the source as in the
    // first row.
    QTest::newRow("print then cut keeps its attributes")
        << "_ct_jc" << false << "_ct_pc" << "#ff0000" << "0.5" << "#ff0000" << "#0000ff" << "#123456" << true;
    // Neither leaf has a cut type that can lend the whole style. The merge gets no stroke and
    // opacity 1, and b takes only the fill of a.
    QTest::newRow("no uniform cut: the first leaf lends its fill only")
        << "_ct_dk" << false << "_ct_kh" << "" << "1" << "#ff0000" << "#0000ff" << "#00ff00" << true;
}

void TestSvgMergePaths::attachTakesOneStyleSource()
{
    QFETCH(QString, cutA);
    QFETCH(bool, hiddenA);
    QFETCH(QString, cutB);
    QFETCH(QString, mergeStroke);
    QFETCH(QString, mergeFillOpacity);
    QFETCH(QString, strokeA);
    QFETCH(QString, strokeB);
    QFETCH(QString, fillB);
    QFETCH(bool, aInOutline);

    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"before", 0, 200, 10);
    CSVGElementShape* a = styled(addSquare(doc, root, L"a", 0, 0, 20, L"#00ff00"),
                                 {{L"ctype", cutA.toStdWString()},
                                  {L"stroke", L"#ff0000"},
                                  {L"fill-opacity", L"0.5"}});
    if (hiddenA)
        a->SetAttribute(L"visibility", L"hidden", true);
    // This sibling stands between a and b. The merge has to take the place of a, so it must end up
    // before this one.
    addSquare(doc, root, L"after", 0, 300, 10);
    CSVGElementShape* b = styled(addSquare(doc, root, L"b", 100, 0, 20, L"#123456"),
                                 {{L"ctype", cutB.toStdWString()},
                                  {L"stroke", L"#0000ff"},
                                  {L"fill-opacity", L"0.8"}});
    // Comes after the styles and the visibility are set, so the boxes belong to the finished
    // design.
    boxAll(doc);

    QVERIFY(runRequest(doc, {a, b}, MERGE_ATTACH));

    // The group stands where a stood and holds a and b.
    QCOMPARE(childIds(root).size(), 3);
    QCOMPARE(childIds(root).first(), QStringLiteral("before"));
    QCOMPARE(childIds(root).last(), QStringLiteral("after"));
    CSVGElement* merge = root->GetChild(1);
    QCOMPARE(merge->GetType(), short(SVG_ELEM_MERGE));
    QCOMPARE(merge->GetMergeType(), int(MERGE_ATTACH));
    QCOMPARE(childIds(merge), (QStringList{"a", "b"}));
    QCOMPARE(q(merge->GetAttribute(L"name")), QStringLiteral("cut_attach"));
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    QVERIFY(merge->GetId().rfind(L"merge", 0) == 0);
    // The merge itself has _ct_jc in each row, even in the last one, where neither leaf has it.
    QCOMPARE(q(merge->GetAttribute(L"ctype")), QStringLiteral("_ct_jc"));
    QCOMPARE(q(merge->GetAttribute(L"stroke")), mergeStroke);
    QCOMPARE(q(merge->GetAttribute(L"fill-opacity")), mergeFillOpacity);

    // Cut types stay; the style goes by each leaf's cut type.
    QCOMPARE(q(a->GetAttribute(L"ctype")), cutA);
    QCOMPARE(q(b->GetAttribute(L"ctype")), cutB);
    QCOMPARE(q(a->GetAttribute(L"stroke")), strokeA);
    QCOMPARE(q(b->GetAttribute(L"stroke")), strokeB);
    QCOMPARE(q(b->GetAttribute(L"fill")), fillB);

    // The outlines side by side, hidden ones left out.
    const QPainterPath outline = shapeOf(merge)->OutlinePath();
    // The points are the centres of the two squares: b spans x 100-120 and a spans x 0-20. With a
    // hidden the box therefore starts at 100 and not at 0.
    QVERIFY(outline.contains(QPointF(110, 10)));
    QCOMPARE(outline.contains(QPointF(10, 10)), aInOutline);
    QCOMPARE(q(merge->GetAttribute(L"rect-x")), aInOutline ? QStringLiteral("0") : QStringLiteral("100"));
}

void TestSvgMergePaths::attachSpreadsIntoDescendantsOfMergedLeaves()
{
    CSVGDocument doc;
    CSVGElementShape* a =
        styled(addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 20, L"#00ff00"), {{L"stroke", L"#ff0000"}});
    CSVGElement* unify = addUnify(doc);
    boxAll(doc);
    const QString before = q(doc.GetSvgText());

    QVERIFY(runRequest(doc, {a, unify}, MERGE_ATTACH));
    // The engraved merge and the sources inside it take the fill alone.
    for (const std::wstring id : {L"u", L"u1", L"u2"}) {
        QCOMPARE(attr(doc, id, L"fill"), std::wstring(L"#00ff00"));
        QVERIFY(attr(doc, id, L"stroke") != L"#ff0000");
    }

    doc.GetUndoManager()->undo();
    QCOMPARE(q(doc.GetSvgText()), before);
    // The two sources had different fills. An undo that only reset the fill of the merge and
    // passed it down would give both the same colour.
    QCOMPARE(attr(doc, L"u1", L"fill"), std::wstring(L"#101010"));
    QCOMPARE(attr(doc, L"u2", L"fill"), std::wstring(L"#202020"));
}

void TestSvgMergePaths::flattenSetsPrintOpacities_data()
{
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("strokeOpacity");
    QTest::addColumn<QString>("fillOpacity");
    QTest::addColumn<QString>("expectedStroke");
    QTest::addColumn<QString>("expectedFill");

    // The cut type decides here against the opacities: the shape was filled and not stroked, yet
    // it comes out stroked. The guide row is the reverse case. In each row one of the two results
    // is 1 and the other 0.
    QTest::newRow("pen drawing prints stroked") << "_ct_hb" << "0" << "1" << "1" << "0";
    QTest::newRow("guide prints filled") << "_ct_yd" << "1" << "0" << "0" << "1";
    QTest::newRow("stroked basic cut") << "_ct_jc" << "1" << "0" << "1" << "0";
    // With the basic cut type the opacities decide. A fill opacity of 0.3 is enough to come out
    // filled, though the stroke is fully opaque; the row above has fill 0 and stays stroked.
    QTest::newRow("lightly filled basic cut") << "_ct_jc" << "1" << "0.3" << "0" << "1";
    QTest::newRow("no opacities read as zero") << "_ct_dk" << "" << "" << "0" << "1";
    // An unset fill opacity counts as 0 and the stroke opacity 0.5 is above 0, so the shape comes
    // out stroked with a full 1.
    QTest::newRow("no cut type") << "" << "0.5" << "" << "1" << "0";
}

void TestSvgMergePaths::flattenSetsPrintOpacities()
{
    QFETCH(QString, cut);
    QFETCH(QString, strokeOpacity);
    QFETCH(QString, fillOpacity);
    QFETCH(QString, expectedStroke);
    QFETCH(QString, expectedFill);

    CSVGDocument doc;
    CSVGElementShape* shape = addSquare(doc, doc.GetSvgRoot(), L"s", 0, 0, 20);
    // addSquare gives its squares a cut type, so it is removed first. Otherwise the row without a
    // cut type would still have one.
    shape->RemoveAttribute(L"ctype");
    for (const auto& [name, value] : {std::pair{L"ctype", cut}, std::pair{L"stroke-opacity", strokeOpacity},
                                      std::pair{L"fill-opacity", fillOpacity}}) {
        // An empty column means that the attribute is not set at all, which is not the same as
        // setting it to an empty text.
        if (!value.isEmpty())
            shape->SetAttribute(name, value.toStdWString(), true);
    }
    boxAll(doc);

    QVERIFY(runRequest(doc, {shape}, MERGE_FLAT));
    // The former cut type is kept in pre-ctype, the value that layerUnFlat puts back when the
    // flatten is taken apart.
    QCOMPARE(q(shape->GetAttribute(L"pre-ctype")), cut);
    QCOMPARE(q(shape->GetAttribute(L"ctype")), QStringLiteral("_ct_pc"));
    QCOMPARE(q(shape->GetAttribute(L"stroke-opacity")), expectedStroke);
    QCOMPARE(q(shape->GetAttribute(L"fill-opacity")), expectedFill);
}

void TestSvgMergePaths::flattenAppendsAtRootEndAndReportsOnce_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("nothing selected") << QStringList{};
    QTest::newRow("leaves in a group, a hidden one and an earlier flatten") << QStringList{"a", "h", "f"};
}

void TestSvgMergePaths::flattenAppendsAtRootEndAndReportsOnce()
{
    QFETCH(QStringList, selected);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* group = addGroup(doc, root, L"g");
    addSquare(doc, group, L"a", 0, 0, 20);
    addSquare(doc, group, L"h", 100, 0, 20)->SetAttribute(L"visibility", L"hidden", true);
    addSquare(doc, root, L"tail", 0, 300, 10);
    // An earlier flatten, hidden: it still counts whole and keeps its state.
    CSVGElement* earlier = doc.CreateElement(L"merge");
    earlier->SetMergeType(MERGE_FLAT);
    earlier->SetAttribute(L"id", L"f", false);
    // The earlier flatten goes before "tail", so the last child of the root can be the new flatten
    // only if that was appended.
    root->InsertChildBefore(earlier, byId(doc, L"tail"), true, true);
    addSquare(doc, earlier, L"inner", 200, 0, 20)->SetAttribute(L"ctype", L"_ct_pc", true);
    boxAll(doc);
    // Hidden after boxAll, because boxing shows a group-like element again.
    earlier->SetAttribute(L"visibility", L"hidden", true);

    struct Report
    {
        QString event;
        QJsonObject common;
        QJsonObject properties;
        QThread* thread;
    };
    QVector<Report> reports;
    // The test object is the context and lives in this thread, so a signal from the worker is
    // queued and the handler runs here. The recorded thread proves it, and the vector is only
    // touched by one thread.
    connect(doc.GetParser(), &CSVGParse::sig_reportEvent, this,
            [&reports](QString event, QJsonObject common, QJsonObject properties) {
                reports.append({event, common, properties, QThread::currentThread()});
            });

    QVector<CSVGElement*> selection;
    for (const QString& id : selected)
        selection.append(byId(doc, id.toStdWString()));
    QVERIFY(runRequest(doc, selection, MERGE_FLAT));

    // The event may arrive after the step has been pushed, so the check runs the event loop until
    // the report is there.
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports[0].event, QStringLiteral("PCElementClick"));
    QCOMPARE(reports[0].thread, QThread::currentThread());
    QCOMPARE(reports[0].common.value("page_code").toString(), QStringLiteral("ferpc00006"));
    QCOMPARE(reports[0].common.value("page_title").toString(), QStringLiteral("画布"));
    QCOMPARE(reports[0].properties.value("element_name").toString(), QStringLiteral("flatten"));
    QCOMPARE(reports[0].properties.value("element_title").toString(), QStringLiteral("压平"));

    CSVGElement* flat = lastRootChild(doc);
    QCOMPARE(flat->GetType(), short(SVG_ELEM_MERGE));
    QCOMPARE(flat->GetMergeType(), int(MERGE_FLAT));
    QCOMPARE(q(flat->GetAttribute(L"ctype")), QStringLiteral("_ct_pc"));
    QCOMPARE(q(flat->GetAttribute(L"name")), QStringLiteral("cut_Flatten"));
    // The members stand in the order of the selection. With nothing selected the flatten is still
    // made, but it has no members and no outline.
    QCOMPARE(childIds(flat), selected);
    const QPainterPath outline = shapeOf(flat)->OutlinePath();
    if (selected.isEmpty()) {
        QCOMPARE(outline.elementCount(), 0);
        return;
    }
    // Out of their group; the hidden leaf changed too but adds no outline.
    QCOMPARE(childIds(group), QStringList{});
    QCOMPARE(attr(doc, L"h", L"ctype"), std::wstring(L"_ct_pc"));
    QCOMPARE(attr(doc, L"h", L"pre-ctype"), std::wstring(L"_ct_jc"));
    // The points are the centres of a, the hidden h and the square in the earlier flatten. The
    // last one counts although that flatten is hidden, while the hidden leaf h does not.
    QVERIFY(outline.contains(QPointF(10, 10)));
    QVERIFY(!outline.contains(QPointF(110, 10)));
    QVERIFY(outline.contains(QPointF(210, 10)));
    // The earlier flatten and its square are not flattened a second time. Had they been, pre-ctype
    // would now hold _ct_pc and the type from before the first flatten would be lost.
    QCOMPARE(attr(doc, L"f", L"pre-ctype"), std::wstring());
    QCOMPARE(attr(doc, L"inner", L"pre-ctype"), std::wstring());
}

void TestSvgMergePaths::weldUnitesVisibleSourcesIntoOnePath_data()
{
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("welded");
    // Only an unset value and "visible" count as shown; every other word in these rows keeps the
    // leaf out of the weld.
    QTest::newRow("unset") << "" << true;
    QTest::newRow("visible") << "visible" << true;
    QTest::newRow("hidden") << "hidden" << false;
    QTest::newRow("none") << "none" << false;
    QTest::newRow("another word") << "collapse" << false;
}

void TestSvgMergePaths::weldUnitesVisibleSourcesIntoOnePath()
{
    QFETCH(QString, visibility);
    QFETCH(bool, welded);

    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* a = styled(addSquare(doc, root, L"a", 0, 0, 20), {{L"stroke", L"#ff0000"}});
    a->SetGoodsList({goods("g1")});
    addSquare(doc, root, L"keep", 0, 300, 10);
    CSVGElementShape* group = addGroup(doc, root, L"g");
    // b overlaps a; c lies apart and carries the visibility of the row.
    CSVGElementShape* b = styled(addSquare(doc, group, L"b", 10, 10, 20), {{L"ctype", L"_ct_dk"}});
    // The id g1 is used by a as well, so the expected list g1, g2, g1 shows that a weld does not
    // drop repeats. g3 joins only when c is welded.
    b->SetGoodsList({goods("g2"), goods("g1")});
    CSVGElementShape* c = addSquare(doc, group, L"c", 100, 0, 20);
    c->SetGoodsList({goods("g3")});
    if (!visibility.isEmpty())
        c->SetAttribute(L"visibility", visibility.toStdWString(), true);
    boxAll(doc);

    QVERIFY(runRequest(doc, {a, group}, MERGE_WELD));

    // Both selected elements went, the group as a whole.
    QCOMPARE(childIds(root).size(), 2);
    QCOMPARE(childIds(root).first(), QStringLiteral("keep"));
    CSVGElement* path = lastRootChild(doc);
    QCOMPARE(path->GetType(), short(SVG_ELEM_PATH));
    QCOMPARE(q(path->GetAttribute(L"name")), QStringLiteral("cut_weldResult"));
    // The first visible source's style, cut type included.
    QCOMPARE(q(path->GetAttribute(L"ctype")), QStringLiteral("_ct_jc"));
    QCOMPARE(q(path->GetAttribute(L"stroke")), QStringLiteral("#ff0000"));
    // One united outline: the overlap is inside, not a hole.
    QVERIFY(!path->GetAttribute(L"d").empty());
    const QPainterPath outline = outlineOf(path);
    // This point is inside both squares. Two outlines laid over each other with the odd-even rule
    // would leave a hole here.
    QVERIFY(outline.contains(QPointF(15, 15)));
    QVERIFY(outline.contains(QPointF(25, 25)));
    QCOMPARE(outline.contains(QPointF(110, 10)), welded);
    // The box runs from 0 to the right edge of c at 120, or to the right edge of b at 30 when c is
    // left out.
    QCOMPARE(q(path->GetAttribute(L"rect-width")), welded ? QStringLiteral("120") : QStringLiteral("30"));
    // Records of the welded leaves, repeats kept.
    QCOMPARE(goodsIds(path), welded ? (QStringList{"g1", "g2", "g1", "g3"}) : (QStringList{"g1", "g2", "g1"}));
}

void TestSvgMergePaths::mergeReplacesEachInReverseOrder()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* a = addSquare(doc, root, L"A", 0, 0, 20);
    addSquare(doc, root, L"X", 0, 300, 10);
    CSVGElementShape* b = styled(addSquare(doc, root, L"B", 100, 0, 30), {{L"ctype", L"_ct_dk"}});
    // C: a group whose leaves repeat a record key.
    CSVGElementShape* c = addGroup(doc, root, L"C");
    // The leaves hold k1, k2 and k2, K1. The second k2 is dropped and K1 stays, since it differs
    // from k1 in case. A weld would keep the repeat.
    addSquare(doc, c, L"c1", 200, 0, 20)->SetGoodsList({goods("k1"), goods("k2")});
    addSquare(doc, c, L"c2", 210, 50, 20)->SetGoodsList({goods("k2"), goods("K1")});
    boxAll(doc);
    const QStringList before = snapshot(doc);
    // Read before the request, as C is replaced. Its leaves span x 200-230 and y 0-70, so the box
    // starts at 200 and is 70 high.
    const QRectF boxC = c->GetBoundRect();

    QVERIFY(runRequest(doc, {a, b, c}, MERGE_MERGE));

    QCOMPARE(root->GetChildCount(), 4);
    QCOMPARE(q(root->GetChild(0)->GetId()), QStringLiteral("X"));
    // The originals are taken out and the new paths are added at the end, the last selected first:
    // A, X, B, C becomes X, then the paths of C, B and A.
    const CSVGElement* fromC = root->GetChild(1);
    const CSVGElement* fromB = root->GetChild(2);
    CSVGElement* fromA = root->GetChild(3);
    for (const CSVGElement* path : {fromC, fromB, static_cast<const CSVGElement*>(fromA)}) {
        QCOMPARE(path->GetType(), short(SVG_ELEM_PATH));
        QCOMPARE(q(path->GetAttribute(L"name")), QStringLiteral("cut_merge"));
    }
    QCOMPARE(q(fromB->GetAttribute(L"ctype")), QStringLiteral("_ct_dk"));
    QCOMPARE(q(fromB->GetAttribute(L"rect-width")), QStringLiteral("30"));
    QVERIFY(outlineOf(fromA).contains(QPointF(10, 10)));
    // C's own box, its leaves' records with each key once (case counts).
    QCOMPARE(q(fromC->GetAttribute(L"rect-x")), QString::number(boxC.x()));
    QCOMPARE(q(fromC->GetAttribute(L"rect-height")), QString::number(boxC.height()));
    // goodsIds takes a non-const pointer but only reads, so the cast changes nothing.
    QCOMPARE(goodsIds(const_cast<CSVGElement*>(fromC)), (QStringList{"k1", "k2", "K1"}));
    QVERIFY(!byId(doc, L"c1"));

    doc.GetUndoManager()->undo();
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(childIds(root), (QStringList{"A", "X", "B", "C"}));
}

void TestSvgMergePaths::mergeOfHiddenUnifyKeepsRecomputedOutline()
{
    CSVGDocument doc;
    CSVGElement* unify = addUnify(doc);
    boxAll(doc);
    // After the boxes: boxing a group-like element shows it again.
    unify->SetAttribute(L"visibility", L"hidden", true);

    QVERIFY(runRequest(doc, {unify}, MERGE_MERGE));
    CSVGElement* path = lastRootChild(doc);
    QCOMPARE(path->GetType(), short(SVG_ELEM_PATH));
    // A hidden element keeps its state and still gives a path here, whereas a weld leaves hidden
    // sources out.
    QCOMPARE(q(path->GetAttribute(L"visibility")), QStringLiteral("hidden"));
    QCOMPARE(q(path->GetAttribute(L"ctype")), QStringLiteral("_ct_dk"));
    // The union of both sources, though hidden.
    const QPainterPath outline = outlineOf(path);
    // The first point lies in u1 alone and the second in u2 alone. The third is inside the common
    // box but in neither square, so a path made from the box would fail.
    QVERIFY(outline.contains(QPointF(205, 5)));
    QVERIFY(outline.contains(QPointF(225, 25)));
    QVERIFY(!outline.contains(QPointF(225, 5)));
    QVERIFY(!byId(doc, L"u"));
}

void TestSvgMergePaths::designUnchangedUntilPushedAndUndoRestoresIt_data()
{
    QTest::addColumn<MERGE_TYPE>("type");
    QTest::newRow("attach") << MERGE_ATTACH;
    QTest::newRow("flatten") << MERGE_FLAT;
    QTest::newRow("weld") << MERGE_WELD;
    QTest::newRow("merge") << MERGE_MERGE;
}

void TestSvgMergePaths::designUnchangedUntilPushedAndUndoRestoresIt()
{
    QFETCH(MERGE_TYPE, type);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElementShape* a = styled(addSquare(doc, root, L"a", 0, 0, 20), {{L"stroke", L"#ff0000"}});
    CSVGElementShape* g = addGroup(doc, root, L"g");
    // Mixes the cases in one design: a group with a second cut type and a hidden leaf beside a
    // plain square and a unify merge. Each of the four request types has something to change.
    styled(addSquare(doc, g, L"b", 10, 10, 20), {{L"ctype", L"_ct_hb"}, {L"fill-opacity", L"0.4"}});
    addSquare(doc, g, L"c", 100, 0, 20)->SetAttribute(L"visibility", L"hidden", true);
    CSVGElement* unify = addUnify(doc);
    addSquare(doc, root, L"tail", 0, 300, 10);
    boxAll(doc);
    // Writing first: the writer brings path data into its own form.
    const QString before = q(doc.GetSvgText());
    const QStringList tree = snapshot(doc);

    // The worker only fills the step; the design changes when it is pushed.
    QObject::disconnect(doc.GetParser(), &CSVGParse::sig_layerMergeResult, &doc,
                        &CSVGDocument::slot_layerMergeResult);
    UndoCommandComposite* result = nullptr;
    // Takes the place of the document's own slot and only stores the pointer. The test object as
    // context brings the result to this thread.
    connect(doc.GetParser(), &CSVGParse::sig_layerMergeResult, this,
            [&result](UndoCommandComposite* composite) { result = composite; });
    // The selection starts with the last of the three in the tree, so undo has to restore places
    // that were not visited in tree order.
    emit doc.sig_layerMerge({unify, a, g}, new UndoCommandComposite(&doc), type);
    QTRY_VERIFY(result);
    // The composite already holds its child commands while the tree still equals the snapshot, so
    // the work was recorded and not carried out.
    QVERIFY(result->childCount() > 0);
    QCOMPARE(snapshot(doc), tree);

    // Hands the result to the document by hand, as the cut connection would have done. In this new
    // document it is the first and only undo step.
    doc.slot_layerMergeResult(result);
    QCOMPARE(undoSteps(doc), 1);
    const QString after = q(doc.GetSvgText());
    QVERIFY(after != before);

    doc.GetUndoManager()->undo();
    // Split at each tag end, a mismatch is reported by the index of the first tag that differs and
    // not as two very long strings.
    QCOMPARE(q(doc.GetSvgText()).split(QLatin1Char('>')), before.split(QLatin1Char('>')));
    // And the same again after a redo.
    doc.GetUndoManager()->redo();
    QCOMPARE(q(doc.GetSvgText()), after);
    // The second undo follows a redo, so it also checks that the redo left the step able to
    // restore the design again.
    doc.GetUndoManager()->undo();
    QCOMPARE(q(doc.GetSvgText()), before);
}

FERROW_TEST_MAIN(TestSvgMergePaths)

#include "tst_svgmergepaths.moc"
