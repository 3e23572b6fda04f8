// Boolean layer merges through the document's parse worker: the geometry,
// names, styles and placement of the result, the one warning of an empty
// result, undo, and the take-aparts.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "undocommandcomposite.h"
#include <QLoggingCategory>
#include <QSignalSpy>
#include <algorithm>
#include <functional>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// Wraps bare elements in a root with the SVG namespace, so the test rows can list just the shapes
// they need.
QString svg(const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'>") + body + QStringLiteral("</svg>");
}

// Gives null for a null element as well as for one that is not a shape. Callers that dereference
// the result at once rely on the fixture to hold a shape there.
CSVGElementShape* shape(CSVGElement* element)
{
    return dynamic_cast<CSVGElementShape*>(element);
}

// Cell centres of a fine grid over box that lie in the region; a region
// test with the same grid gives the same count.
int coveredCells(const QRectF& box, const std::function<bool(const QPointF&)>& inside)
{
    constexpr double kStep = 0.5;
    int count = 0;
    // The samples start a fraction of a step inside the box: at 0.185 below the top and 0.205
    // right of the left edge, then every 0.5. For squares with whole-number edges no sample falls
    // on an edge, where contains() could go either way. Each unit square gets exactly 4 samples,
    // so an area of 100 counts as 400 cells.
    for (double y = box.top() + kStep * 0.37; y < box.bottom(); y += kStep) {
        for (double x = box.left() + kStep * 0.41; x < box.right(); x += kStep) {
            if (inside(QPointF(x, y)))
                ++count;
        }
    }
    return count;
}

// The design's tree as written, element by element.
QString written(CSVGDocument& doc)
{
    // The text holds the order, nesting and attributes that the writer puts out, so comparing two
    // of these strings checks the whole tree at once, ids included.
    std::wstring out;
    doc.GetSvgRoot()->WriteXml(out, 0);
    return q(out);
}

// The element the fixture labelled (imported elements get fresh ids).
CSVGElement* find(CSVGDocument& doc, const QString& label)
{
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, true);
    for (CSVGElement* element : all) {
        // The first match in the collected order wins, so a fixture must not use a label twice. An
        // unknown label ends in nullptr.
        if (element->GetAttribute(L"label") == w(label))
            return element;
    }
    return nullptr;
}

// A design from SVG text with the elements of ids selected, in that order.
bool load(CSVGDocument& doc, const QString& body, const QStringList& selectIds)
{
    // Returns false when the text can't be loaded, a label isn't found or the selection ends up
    // with another size. Tests wrap the call in QVERIFY, so a broken fixture stops the test before
    // any merge is judged.
    if (!doc.NewCanvasRoot4(w(svg(body)), QString()))
        return false;
    // The selection starts empty, so afterwards it holds the listed elements alone and their order
    // is the order of selectIds. That order matters: entry 0 decides where the merge element goes.
    doc.ClearSelection();
    for (const QString& id : selectIds) {
        CSVGElement* element = find(doc, id);
        if (!element)
            return false;
        doc.AddToSelection(element, Qt::green, false);
    }
    // Every element with an id, as after any edit.
    doc.RenumberElements();
    return doc.GetSelectedList().size() == selectIds.size();
}

// Sends the selection to the worker and waits until its result is applied.
bool mergeSelection(CSVGDocument& doc, MERGE_TYPE mergeType)
{
    // The spy is in place before the request is sent. wait() only notices signals that arrive
    // while it runs the event loop, so the helper depends on the result reaching this thread
    // through that loop and not during the emit itself.
    QSignalSpy applied(&doc, &CSVGDocument::sig_svgRootElement);
    // The new composite goes along with the request and is not deleted here. On success it comes
    // back filled and becomes the undo step.
    emit doc.sig_layerMerge(doc.GetSelectedElements(), new UndoCommandComposite(&doc), mergeType);
    return applied.wait(5000);
}

// Compares pointers, not ids, and gives -1 when child is not directly under parent.
int indexIn(CSVGElement* parent, CSVGElement* child)
{
    const auto& children = parent->GetChildren();
    const auto it = std::find(children.begin(), children.end(), child);
    return it == children.end() ? -1 : int(it - children.begin());
}

QRectF boundsOf(const QList<QPainterPath>& paths)
{
    // Uniting a null QRectF with a rectangle gives that rectangle, so the origin is not pulled
    // into the box when the shapes lie elsewhere.
    QRectF box;
    for (const QPainterPath& path : paths)
        box |= path.boundingRect();
    return box;
}

// The merge element the element was moved into.
CSVGElementShape* mergeAround(CSVGElement* element)
{
    // Looks at the direct parent only. Null stands for no element, no parent or a parent of
    // another type, so a test can use the result as proof that the element was moved into a merge.
    CSVGElement* parent = element ? element->GetParent() : nullptr;
    return parent && parent->GetType() == SVG_ELEM_MERGE ? shape(parent) : nullptr;
}

// a spans x 0-20, y 0-20; b spans x 10-30, y 0-20; c spans x 5-25, y 10-30. All three share x
// 10-20, y 10-20. The fills of a and b differ and c has none, so the fill of a result tells which
// source lent its style.
const QString kThreeSquares = QStringLiteral(
    "<rect label='a' x='0' y='0' width='20' height='20' fill='#ff0000' stroke='#0000ff'/>"
    "<rect label='b' x='10' y='0' width='20' height='20' fill='#00ff00'/>"
    "<rect label='c' x='5' y='10' width='20' height='20'/>");

} // namespace

// Qt Test runs initTestCase once before the others and calls a test once for each row of its _data
// partner. Tests that need a design create their own CSVGDocument, so no selection, undo step or
// element carries over from one row to the next.
class TestSvgMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outlineMergeGeometry_data();
    void outlineMergeGeometry();
    void hiddenSources_data();
    void hiddenSources();
    void selectedGroupGivesItsLeaves();
    void emptyResultWarnsOnceAndChangesNothing_data();
    void emptyResultWarnsOnceAndChangesNothing();
    void emptySelectionAppendsEmptyMergeAtRootEnd();
    void undoRestoresTheExactTree_data();
    void undoRestoresTheExactTree();
    void requestsSendTheirMergeType_data();
    void requestsSendTheirMergeType();
    void takeApartDissolvesOnlyItsType_data();
    void takeApartDissolvesOnlyItsType();
    void takeApartWithoutMatchPushesOneEmptyStep();
    void unFlatRestoresCutTypes();
    void bezierChainAndXorHelpers();
};

void TestSvgMerge::initTestCase()
{
    // Turns off the debug and info output of the default category; warnings still reach the test
    // log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Signals that cross threads are queued, and Qt must then be able to copy their arguments by
    // type name. The types are registered before any document exists, so the first queued signal
    // already finds them.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgMerge::outlineMergeGeometry_data()
{
    // The enum travels through the table as an int and is cast back to MERGE_TYPE when the request
    // is sent.
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QString>("nameKey");
    QTest::newRow("unify") << int(MERGE_UNIFIED) << QStringLiteral("cut_Unify");
    QTest::newRow("subtract") << int(MERGE_SUB) << QStringLiteral("cut_subtract");
    QTest::newRow("intersect") << int(MERGE_INTERSECT) << QStringLiteral("cut_intersect");
    QTest::newRow("difference") << int(MERGE_DIFFERENCE) << QStringLiteral("cut_differenceSet");
}

void TestSvgMerge::outlineMergeGeometry()
{
    QFETCH(int, mergeType);
    QFETCH(QString, nameKey);
    CSVGDocument doc;
    // Three squares that overlap pairwise, with a corner all three cover;
    // a and b are in the middle of the root's children.
    QVERIFY(load(doc, QStringLiteral("<circle label='before' cx='100' cy='100' r='5'/>") + kThreeSquares +
                          QStringLiteral("<circle label='after' cx='200' cy='100' r='5'/>"),
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // These pointers are used again after the merge. That works because the merge moves the
    // elements themselves under the new parent and makes no copies, which the GetChild comparisons
    // below confirm.
    const QVector<CSVGElement*> sources = doc.GetSelectedElements();
    CSVGElement* parent = sources[0]->GetParent();
    const int place = indexIn(parent, sources[0]);
    QList<QPainterPath> paths;
    // The outlines are read before the merge, so the expected area can't be affected by anything
    // the merge does to its sources.
    for (CSVGElement* source : sources)
        paths.append(shape(source)->GetPainterPath());
    const int stepsBefore = doc.GetUndoManager()->count();

    QVERIFY(mergeSelection(doc, MERGE_TYPE(mergeType)));

    CSVGElementShape* merge = mergeAround(sources[0]);
    QVERIFY(merge);
    QCOMPARE(merge->GetParent(), parent);
    // The circle before a makes this check worth something: a merge put at the front or the end of
    // the parent would have another index.
    QCOMPARE(indexIn(parent, merge), place);
    QCOMPARE(merge->GetMergeType(), mergeType);
    QCOMPARE(merge->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(merge->GetChild(i), sources[i]);
    // Creating the merge element, moving three sources and setting the attributes count as one
    // step, so a single undo takes all of it back.
    QCOMPARE(doc.GetUndoManager()->count(), stepsBefore + 1);
    // The expected name goes through the same tr() context as the parser, so the check holds with
    // or without a loaded translation.
    QCOMPARE(q(merge->GetAttribute(L"name")), CSVGParse::tr(nameKey.toUtf8().constData()));
    QVERIFY(q(merge->GetId()).startsWith(QStringLiteral("merge")));
    // The new element must also be found by its id, not just be present in the tree.
    QCOMPARE(doc.GetElementById(merge->GetId()), merge);
    // The style of the first source.
    QCOMPARE(q(merge->GetAttribute(L"fill")), QStringLiteral("#ff0000"));
    QCOMPARE(q(merge->GetAttribute(L"stroke")), QStringLiteral("#0000ff"));

    // The area: cells in the outline are exactly the cells the mode's rule
    // gives from the three sources (difference: covered an odd number of times).
    const QPainterPath outline = merge->GetPainterPath();
    const QRectF box = boundsOf(paths);
    const auto expected = [&](const QPointF& p) {
        const bool a = paths[0].contains(p), b = paths[1].contains(p), c = paths[2].contains(p);
        // With the fixture's numbers, the union covers 800 square units and a without b and c 150.
        // The shared corner is 100, and the odd-count rule gives 600: 150 of a alone, 150 of b
        // alone, 200 of c alone and the corner, which is covered three times.
        switch (mergeType) {
        case MERGE_UNIFIED: return a || b || c;
        case MERGE_SUB: return a && !b && !c;
        case MERGE_INTERSECT: return a && b && c;
        default: return (int(a) + int(b) + int(c)) % 2 == 1;
        }
    };
    const int want = coveredCells(box, expected);
    // Two empty regions would also compare equal, so the expected area must hold something before
    // the comparison means anything.
    QVERIFY(want > 0);
    QCOMPARE(coveredCells(box, [&](const QPointF& p) { return outline.contains(p); }), want);
    const QRectF bound = outline.boundingRect();
    QCOMPARE(merge->GetBoundRect(), bound);
    // The attribute getter returns float while the rectangle holds doubles. The cast gives both
    // sides of QCOMPARE the same type and rounding.
    QCOMPARE(merge->GetAttributeNumber(L"rect-x"), float(bound.x()));
    QCOMPARE(merge->GetAttributeNumber(L"rect-width"), float(bound.width()));
    QCOMPARE(merge->GetAttributeNumber(L"rect-height"), float(bound.height()));
}

void TestSvgMerge::hiddenSources_data()
{
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("covered"); // sources in the result ("a-c": a minus c)
    // Without b only c is taken away from a: 400 less the overlap of 15 by 10 leaves 250. Were b
    // still counted, the result would shrink to 150.
    QTest::newRow("subtract, middle hidden")
        << int(MERGE_SUB) << QStringList{QStringLiteral("b")} << QStringLiteral("#ff0000") << QStringLiteral("a-c");
    // The style comes from the first visible source, so with a hidden the fill of b is expected,
    // although a is still entry 0 and decides the place.
    QTest::newRow("unify, first hidden")
        << int(MERGE_UNIFIED) << QStringList{QStringLiteral("a")} << QStringLiteral("#00ff00")
        << QStringLiteral("b|c");
    // With no visible source, subtract and intersect still build a merge, one with no outline and
    // no fill. Difference behaves otherwise: the same situation ends in the warning, as a row of
    // emptyResultWarnsOnceAndChangesNothing shows.
    QTest::newRow("subtract, all hidden")
        << int(MERGE_SUB) << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")} << QString()
        << QString();
    QTest::newRow("intersect, all hidden")
        << int(MERGE_INTERSECT) << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
        << QString() << QString();
}

void TestSvgMerge::hiddenSources()
{
    QFETCH(int, mergeType);
    QFETCH(QStringList, hidden);
    QFETCH(QString, fill);
    QFETCH(QString, covered);
    CSVGDocument doc;
    QVERIFY(load(doc, kThreeSquares, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    const QVector<CSVGElement*> sources = doc.GetSelectedElements();
    QList<QPainterPath> paths;
    for (CSVGElement* source : sources)
        paths.append(shape(source)->GetPainterPath());
    // Hiding comes after the outlines are read, so paths has the full geometry of the hidden
    // sources too.
    for (const QString& id : hidden)
        find(doc, id)->SetAttribute(L"visibility", L"hidden", false);
    const int place = indexIn(sources[0]->GetParent(), sources[0]);

    QVERIFY(mergeSelection(doc, MERGE_TYPE(mergeType)));

    CSVGElementShape* merge = mergeAround(sources[0]);
    QVERIFY(merge);
    // Hidden sources still move in; the result stands where entry 0 stood.
    QCOMPARE(merge->GetChildCount(), 3);
    QCOMPARE(indexIn(merge->GetParent(), merge), place);
    QCOMPARE(q(merge->GetAttribute(L"fill")), fill);
    const QPainterPath outline = merge->OutlinePath();
    // An empty covered column marks the rows without a visible source. There is no region to
    // sample then, so the box and its stored width are checked and the test ends here.
    if (covered.isEmpty()) {
        QCOMPARE(outline.elementCount(), 0);
        QCOMPARE(merge->GetBoundRect(), QRectF());
        QCOMPARE(merge->GetAttributeNumber(L"rect-width"), 0.0f);
        return;
    }
    // The box spans all three sources, hidden ones included, so area wrongly taken from a hidden
    // source would show up in the count.
    const QRectF box = boundsOf(paths);
    const auto expected = [&](const QPointF& p) {
        // Any other non-empty text is treated as "b|c". A new row with another combination needs
        // its own branch here.
        if (covered == QStringLiteral("a-c"))
            return paths[0].contains(p) && !paths[2].contains(p);
        return paths[1].contains(p) || paths[2].contains(p);
    };
    QCOMPARE(coveredCells(box, [&](const QPointF& p) { return outline.contains(p); }), coveredCells(box, expected));
}

void TestSvgMerge::selectedGroupGivesItsLeaves()
{
    CSVGDocument doc;
    QVERIFY(load(doc,
                 QStringLiteral("<g label='g'><rect label='r1' x='0' y='0' width='10' height='10' fill='#123456'/>"
                                "<rect label='r2' x='20' y='0' width='10' height='10'/></g>"
                                "<rect label='c' x='5' y='5' width='20' height='20' fill='#abcdef'/>"),
                 {QStringLiteral("g"), QStringLiteral("c")}));
    CSVGElement* group = find(doc, QStringLiteral("g"));
    QList<QPainterPath> paths;
    // Takes the outlines of the leaves, since the group itself draws nothing of its own.
    for (const char* label : {"r1", "r2", "c"})
        paths.append(shape(find(doc, QLatin1String(label)))->GetPainterPath());

    QVERIFY(mergeSelection(doc, MERGE_UNIFIED));

    // Asks for the merge around the group, not around r1: the leaves keep the group as their
    // direct parent, so mergeAround would give null for them.
    CSVGElementShape* merge = mergeAround(group);
    QVERIFY(merge);
    // The group moves in whole; its leaves gave the geometry and the style.
    QCOMPARE(merge->GetChildCount(), 2);
    QCOMPARE(merge->GetChild(0), group);
    QCOMPARE(group->GetChildCount(), 2);
    // The group has no fill, so this value can only have come from r1, its first leaf.
    QCOMPARE(q(merge->GetAttribute(L"fill")), QStringLiteral("#123456"));
    const QPainterPath outline = merge->OutlinePath();
    const QRectF box = boundsOf(paths);
    // r1 and r2 cover 100 each and c covers 400. c overlaps each of the small ones by 25, so the
    // union is 550.
    QCOMPARE(coveredCells(box, [&](const QPointF& p) { return outline.contains(p); }),
             coveredCells(box, [&](const QPointF& p) {
                 return paths[0].contains(p) || paths[1].contains(p) || paths[2].contains(p);
             }));
}

void TestSvgMerge::emptyResultWarnsOnceAndChangesNothing_data()
{
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("select");
    // a lies wholly inside b, so a minus b leaves nothing.
    const QString covered = QStringLiteral("<rect label='a' x='5' y='5' width='5' height='5'/>"
                                           "<rect label='b' x='0' y='0' width='30' height='30'/>");
    // The squares span x 0-5 and x 50-55 and have no point in common.
    const QString apart = QStringLiteral("<rect label='a' x='0' y='0' width='5' height='5'/>"
                                         "<rect label='b' x='50' y='0' width='5' height='5'/>");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("subtract, first covered") << int(MERGE_SUB) << covered << ab;
    QTest::newRow("intersect, apart") << int(MERGE_INTERSECT) << apart << ab;
    QTest::newRow("difference, all hidden")
        << int(MERGE_DIFFERENCE)
        << QStringLiteral("<rect label='a' width='5' height='5' visibility='hidden'/>"
                          "<rect label='b' x='2' width='5' height='5' visibility='hidden'/>")
        << ab;
    // Difference needs something to work on. Unify with nothing selected builds an empty merge
    // instead, see emptySelectionAppendsEmptyMergeAtRootEnd.
    QTest::newRow("difference, nothing selected") << int(MERGE_DIFFERENCE) << apart << QStringList();
}

void TestSvgMerge::emptyResultWarnsOnceAndChangesNothing()
{
    QFETCH(int, mergeType);
    QFETCH(QString, body);
    QFETCH(QStringList, select);
    CSVGDocument doc;
    QVERIFY(load(doc, body, select));
    const QString before = written(doc);
    const int stepsBefore = doc.GetUndoManager()->count();
    QSignalSpy warnings(&doc, &CSVGDocument::sig_showWarnContent);
    // Listens to the parser itself, so a result would be counted even if the document did nothing
    // with it.
    QSignalSpy results(doc.GetParser(), &CSVGParse::sig_layerMergeResult);

    // Sent directly and not through mergeSelection, because that helper waits for the signal of an
    // applied result, which must not come here.
    emit doc.sig_layerMerge(doc.GetSelectedElements(), new UndoCommandComposite(&doc), MERGE_TYPE(mergeType));
    QVERIFY(warnings.wait(5000));
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.first().first().toString(), CSVGParse::tr("cut_group_noresult"));
    QCOMPARE(doc.GetUndoManager()->count(), stepsBefore);
    QCOMPARE(written(doc), before);

    // A request that builds nothing comes back after it: had the failed one
    // sent anything, it would have arrived first.
    QSignalSpy applied(&doc, &CSVGDocument::sig_svgRootElement);
    emit doc.sig_layerMerge({}, new UndoCommandComposite(&doc), MERGE_TYPE(0));
    QVERIFY(applied.wait(5000));
    // The one result belongs to the second request, so the failed request sent the warning and
    // nothing else.
    QCOMPARE(results.count(), 1);
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(written(doc), before);
}

void TestSvgMerge::emptySelectionAppendsEmptyMergeAtRootEnd()
{
    CSVGDocument doc;
    QVERIFY(load(doc, kThreeSquares, {}));
    CSVGElement* root = doc.GetSvgRoot();
    const int children = root->GetChildCount();
    QVERIFY(mergeSelection(doc, MERGE_UNIFIED));
    QCOMPARE(root->GetChildCount(), children + 1);
    // The old child count is the index of the appended element, so this also checks that the merge
    // went to the very end.
    CSVGElementShape* merge = shape(root->GetChild(children));
    QVERIFY(merge);
    // GetType returns a short and QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(merge->GetType(), short(SVG_ELEM_MERGE));
    QCOMPARE(merge->GetChildCount(), 0);
    QCOMPARE(merge->OutlinePath().elementCount(), 0);
}

void TestSvgMerge::undoRestoresTheExactTree_data()
{
    QTest::addColumn<int>("mergeType");
    QTest::newRow("unify") << int(MERGE_UNIFIED);
    QTest::newRow("subtract") << int(MERGE_SUB);
    QTest::newRow("intersect") << int(MERGE_INTERSECT);
    QTest::newRow("difference") << int(MERGE_DIFFERENCE);
}

void TestSvgMerge::undoRestoresTheExactTree()
{
    QFETCH(int, mergeType);
    CSVGDocument doc;
    // Sources from two levels, picked out of tree order, one of them in a
    // group whose other member stays where it is.
    QVERIFY(load(doc,
                 QStringLiteral("<rect label='x' x='40' y='0' width='8' height='8'/>"
                                "<g label='g' visibility='visible'><rect label='in' x='2' y='2' width='20' height='20' fill='#112233'/>"
                                "<rect label='stay' x='60' y='60' width='4' height='4'/></g>") +
                     kThreeSquares,
                 {QStringLiteral("b"), QStringLiteral("in"), QStringLiteral("a")}));
    const QString before = written(doc);
    // Every mode finds something in these sources, so no row ends in the warning. b less the other
    // two keeps the strip x 22-30, and all three share x 10-20, y 2-20.
    QVERIFY(mergeSelection(doc, MERGE_TYPE(mergeType)));
    const QString merged = written(doc);
    // If the merge had changed nothing, the undo comparison below would pass without proving
    // anything.
    QVERIFY(merged != before);
    QVERIFY(mergeAround(find(doc, QStringLiteral("in"))));

    doc.GetUndoManager()->undo();
    QCOMPARE(written(doc), before);
    // After a redo the same step is undone a second time, which shows that it can be run in both
    // directions more than once.
    doc.GetUndoManager()->redo();
    QCOMPARE(written(doc), merged);
    doc.GetUndoManager()->undo();
    QCOMPARE(written(doc), before);
}

void TestSvgMerge::requestsSendTheirMergeType_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("mergeType");
    // The row number i is also the index into requests[] in the test itself. The three arrays must
    // stay in the same order, and a new operation has to be added to each of them and to the loop
    // bound.
    const MERGE_TYPE types[] = {MERGE_WELD, MERGE_UNIFIED, MERGE_SUB, MERGE_INTERSECT,
                                MERGE_DIFFERENCE, MERGE_ATTACH, MERGE_FLAT, MERGE_MERGE};
    const char* names[] = {"weld", "unify", "subtract", "intersect", "difference", "attach", "flatten", "merge"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << i << int(types[i]);
}

void TestSvgMerge::requestsSendTheirMergeType()
{
    QFETCH(int, operation);
    QFETCH(int, mergeType);
    using Request = void (CSVGDocument::*)();
    const Request requests[] = {&CSVGDocument::layerWeld,      &CSVGDocument::layerUnified,
                                &CSVGDocument::layerSub,       &CSVGDocument::layerIntersect,
                                &CSVGDocument::layerDifference, &CSVGDocument::layerAttach,
                                &CSVGDocument::layerFlat,      &CSVGDocument::layerMerge};
    CSVGDocument doc;
    // c is selected before a, against their order in the tree, so the check below shows that a
    // request carries the order of selection.
    QVERIFY(load(doc, kThreeSquares, {QStringLiteral("c"), QStringLiteral("a")}));
    const QString before = written(doc);
    QSignalSpy requested(&doc, &CSVGDocument::sig_layerMerge);
    (doc.*requests[operation])();
    // Nothing changes before the worker's answer is applied.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(written(doc), before);
    // The spy keeps the arguments as QVariants: 0 is the selection, 1 the composite to fill and 2
    // the merge type.
    const auto selection = requested.first().at(0).value<QVector<CSVGElement*>>();
    QCOMPARE(selection, (QVector<CSVGElement*>{find(doc, QStringLiteral("c")), find(doc, QStringLiteral("a"))}));
    QVERIFY(requested.first().at(1).value<UndoCommandComposite*>());
    QCOMPARE(requested.first().at(2).value<MERGE_TYPE>(), MERGE_TYPE(mergeType));
}

void TestSvgMerge::takeApartDissolvesOnlyItsType_data()
{
    QTest::addColumn<int>("mergeType");
    QTest::newRow("unify") << int(MERGE_UNIFIED);
    QTest::newRow("subtract") << int(MERGE_SUB);
    QTest::newRow("intersect") << int(MERGE_INTERSECT);
    QTest::newRow("difference") << int(MERGE_DIFFERENCE);
}

void TestSvgMerge::takeApartDissolvesOnlyItsType()
{
    QFETCH(int, mergeType);
    using TakeApart = void (CSVGDocument::*)();
    // Pairs each outline type with the command that takes it apart, so a row only needs the type.
    const QMap<int, TakeApart> operations{{MERGE_UNIFIED, &CSVGDocument::layerUndoUnified},
                                          {MERGE_SUB, &CSVGDocument::layerUndoSub},
                                          {MERGE_INTERSECT, &CSVGDocument::layerUndoIntersect},
                                          {MERGE_DIFFERENCE, &CSVGDocument::layerUndoDifference}};
    CSVGDocument doc;
    QVERIFY(load(doc,
                 kThreeSquares + QStringLiteral("<rect label='d' x='50' y='0' width='10' height='10'/>"
                                                "<rect label='e' x='55' y='5' width='10' height='10'/>"),
                 {QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(mergeSelection(doc, MERGE_TYPE(mergeType)));
    CSVGElement* own = mergeAround(find(doc, QStringLiteral("a")));
    QVERIFY(own);
    // A merge of another outline type beside it.
    const int other = mergeType == MERGE_UNIFIED ? MERGE_INTERSECT : MERGE_UNIFIED;
    doc.ClearSelection();
    doc.AddToSelection(find(doc, QStringLiteral("d")), Qt::green, false);
    doc.AddToSelection(find(doc, QStringLiteral("e")), Qt::green, false);
    QVERIFY(mergeSelection(doc, MERGE_TYPE(other)));
    CSVGElement* foreign = mergeAround(find(doc, QStringLiteral("d")));
    QVERIFY(foreign);
    // Read once both merges are in the tree, so the index is the one that holds right before the
    // take-apart.
    const int place = indexIn(own->GetParent(), own);
    CSVGElement* parent = own->GetParent();
    const QString before = written(doc);
    const int steps = doc.GetUndoManager()->count();

    doc.ClearSelection();
    // Both merges are selected, so the command has to tell them apart by their merge type.
    doc.AddToSelection(own, Qt::green, false);
    doc.AddToSelection(foreign, Qt::green, false);
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    (doc.*operations[mergeType])();
    // No wait is needed: taking apart runs within the call and does not go through the worker.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(doc.GetUndoManager()->count(), steps + 1);
    // Its members stand where it stood, in their order; the other stays.
    QCOMPARE(find(doc, QStringLiteral("a"))->GetParent(), parent);
    QCOMPARE(indexIn(parent, find(doc, QStringLiteral("a"))), place);
    QCOMPARE(indexIn(parent, find(doc, QStringLiteral("b"))), place + 1);
    QCOMPARE(mergeAround(find(doc, QStringLiteral("d"))), shape(foreign));

    // The ordinary undo brings the merge back.
    doc.GetUndoManager()->undo();
    QCOMPARE(written(doc), before);
}

void TestSvgMerge::takeApartWithoutMatchPushesOneEmptyStep()
{
    CSVGDocument doc;
    // a is a plain rectangle, so the selection has no unify merge to dissolve.
    QVERIFY(load(doc, kThreeSquares, {QStringLiteral("a")}));
    const QString before = written(doc);
    const int steps = doc.GetUndoManager()->count();
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    doc.layerUndoUnified();
    // The step is pushed even though nothing matched, so the next undo takes back a step that
    // changes nothing. The selection is cleared and the root announced as after a real take-apart.
    QCOMPARE(doc.GetUndoManager()->count(), steps + 1);
    QVERIFY(doc.GetSelectedList().isEmpty());
    QCOMPARE(announced.count(), 1);
    QCOMPARE(written(doc), before);
}

void TestSvgMerge::unFlatRestoresCutTypes()
{
    CSVGDocument doc;
    QVERIFY(load(doc,
                 QStringLiteral("<rect label='p' x='0' y='0' width='5' height='5' ctype='_ct_hb' pre-ctype='_ct_jc'/>"
                                "<g label='inner' visibility='visible'><rect label='q' x='10' y='0' width='5' height='5' ctype='_ct_hb'/></g>"
                                "<rect label='r' x='30' y='0' width='5' height='5'/>"),
                 {}));
    // A flatten merge around p and the group, as a flatten leaves them.
    CSVGElement* p = find(doc, QStringLiteral("p"));
    CSVGElement* inner = find(doc, QStringLiteral("inner"));
    CSVGElement* parent = p->GetParent();
    CSVGElement* flat = doc.CreateElement(L"merge");
    flat->SetMergeType(MERGE_FLAT);
    flat->SetAttribute(L"id", doc.MakeUniqueId(L"merge"), false);
    // The flatten element goes in while p is still a child of parent, since p marks the place.
    parent->InsertChildBefore(flat, p, true, true);
    for (CSVGElement* member : {p, inner}) {
        // Detaches the member without deleting it, then hangs the same element under flat, so p
        // and inner stay valid to the end of the test.
        member->GetParent()->RemoveChildNoDelete(member);
        flat->MoveChildHere(member, true);
    }
    // Its box and shown state, as the program keeps them.
    doc.UpdateElementBound(flat, true);
    doc.RenumberElements();
    const QString before = written(doc);

    doc.ClearSelection();
    doc.AddToSelection(flat, Qt::green, false);
    doc.layerUnFlat();
    QCOMPARE(p->GetParent(), parent);
    QCOMPARE(inner->GetParent(), parent);
    // flat has left the tree but still exists, as undo has to put it back, so its pointer can be
    // read here.
    QVERIFY(!flat->GetParent());
    // p carried pre-ctype and gets that value back. q, one level down in the group, has none, so
    // it ends with _ct_pc and not with the _ct_hb it had.
    QCOMPARE(q(p->GetAttribute(L"ctype")), QStringLiteral("_ct_jc"));
    QCOMPARE(q(find(doc, QStringLiteral("q"))->GetAttribute(L"ctype")), QStringLiteral("_ct_pc"));

    doc.GetUndoManager()->undo();
    QCOMPARE(written(doc), before);
}

void TestSvgMerge::bezierChainAndXorHelpers()
{
    // The later start points are not used: the curves make one chain.
    const std::vector<FitCurves::BezierCurve> curves{{{0, 0}, {1, 2}, {3, 2}, {4, 0}},
                                                     {{99, 99}, {5, -2}, {7, -2}, {8, 0}}};
    const QPainterPath path = CSVGParse::BezierCurvesToPath(curves);
    // One move plus three elements for each of the two cubic curves makes 7. Element 4 is
    // therefore the first control point of the second curve, and the point (99, 99) appears
    // nowhere.
    QCOMPARE(path.elementCount(), 7);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
    QCOMPARE(QPointF(path.elementAt(4)), QPointF(5, -2));
    QCOMPARE(path.currentPosition(), QPointF(8, 0));
    QVERIFY(CSVGParse::BezierCurvesToPath({}).isEmpty());

    QVERIFY(CSVGParse::XorPaths({}).isEmpty());
    QPainterPath square;
    square.addRect(0, 0, 4, 4);
    // A single path comes back unchanged, element for element.
    QCOMPARE(CSVGParse::XorPaths({square}), square);
    // Two that do not overlap: their union.
    QPainterPath other;
    other.addRect(10, 0, 4, 4);
    const QPainterPath both = CSVGParse::XorPaths({square, other});
    QVERIFY(both.contains(QPointF(2, 2)) && both.contains(QPointF(12, 2)));
    // The squares span x 0-4 and x 10-14, so this point lies in the gap between them.
    QVERIFY(!both.contains(QPointF(7, 2)));
}

FERROW_TEST_MAIN(TestSvgMerge)
#include "tst_svgmerge.moc"
