// Distortion, text curvature and visibility: requests through the real
// parse worker, the open distortion edit, and undo back to the exact tree.

#include "testmain.h"

#include "editfixtures.h"
#include "svgdocument.h"
#include "svgelementdistort.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "undocommandcomposite.h"
#include <QLoggingCategory>
#include <QSignalSpy>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Turns a wide string into a QString, which Qt Test can print when a comparison fails.
QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Equal outlines, but for rounding in the recomputation.
bool sameBend(const QPainterPath& a, const QPainterPath& b)
{
    // Checking the count first keeps elementAt(i) within both paths.
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        // The element types must match exactly, while each coordinate may differ by up to 0.001:
        // 10.0004 passes for 10, but 10.002 does not.
        if (x.type != y.type || std::abs(x.x - y.x) > 1e-3 || std::abs(x.y - y.y) > 1e-3)
            return false;
    }
    return true;
}

// Packs the three values under the keys layerDistort() is given. Type and value are passed on
// unchecked, so tests can also send values out of range.
QVariantMap distortion(int type, int value, bool preview)
{
    return {{QStringLiteral("distortType"), type},
            {QStringLiteral("distortValue"), value},
            {QStringLiteral("bPreView"), preview}};
}

// One distortion request as a table value. A list of these describes a whole edit, such as two
// previews and the request that ends it.
struct Step
{
    int type;
    int value;
    bool preview;
};

} // namespace

// The declaration stands outside the unnamed namespace because the macro specialises a template of
// Qt's, and before the class because the tests use the type in a column.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QVector<Step>)

class TestSvgDistort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() before and cleanup() after each test function, and for each row of a
    // table, so no row sees the document of another.
    void init();
    void cleanup();
    void createGroupsTheSelectionAsOneStep();
    void outOfRangeDistortionsStillGroup_data();
    void outOfRangeDistortionsStillGroup();
    void refreshFoldsIntoTheEditsStep_data();
    void refreshFoldsIntoTheEditsStep();
    void refreshOpeningAnEditPushesItsComposite();
    void createDuringAnOpenEditDoesNothing();
    void distortAroundDistortKeepsTheInnerBend();
    void finalRefreshAfterTheEditsStepWasDroppedIsAStepOfItsOwn();
    void removingTheDistortionTakesTheGroupApart();
    void undoDistortWithoutDistortGroupChangesNothing();
    void curvatureOfSeveralTextsIsOneStep_data();
    void curvatureOfSeveralTextsIsOneStep();
    void curvatureWithoutTextGivesNoResult();
    void curvatureOutOfRangeIsRecordedAsGiven_data();
    void curvatureOutOfRangeIsRecordedAsGiven();
    void visibilityIsOneStepWithChangedElements_data();
    void visibilityIsOneStepWithChangedElements();
    void visibilityOfFlattenedMergeReachesEveryPart();

private:
    // By the names of the loaded design (the import gives fresh ids).
    CSVGElement* el(const wchar_t* name) const { return m_named.value(QString::fromWCharArray(name)); }
    QString nameOf(const QString& id) const;
    int steps() const { return m_doc->GetUndoManager()->count(); }
    void select(std::initializer_list<const wchar_t*> ids);
    // Sends a distortion and waits until the document has handled its result.
    void distort(int type, int value, bool preview);
    // The distort group made from a and b (type 3, value 40), its composite.
    CSVGElementDistort* createGroup(UndoCommandComposite** composite = nullptr);

    std::unique_ptr<CSVGDocument> m_doc;
    // The distortion results, each taken once the document has handled it.
    QList<QList<QVariant>> m_results;
    // The text of the untouched design. Tests compare with it after undo to show that the whole
    // tree is back, not just the parts they looked at.
    std::wstring m_before;
    // The pointers belong to the current document and are only good until cleanup().
    QHash<QString, CSVGElement*> m_named;
};

QString TestSvgDistort::nameOf(const QString& id) const
{
    // Searches by the element's present id, since this is not the name the design was built with.
    // An id that matches nothing is returned as it is and so shows up in a failed comparison.
    for (auto it = m_named.constBegin(); it != m_named.constEnd(); ++it) {
        if (q(it.value()->GetId()) == id)
            return it.key();
    }
    return id;
}

void TestSvgDistort::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Signals that cross threads are queued and signal spies keep their arguments. Both copy
    // values by registered type, so the types are registered before the first document exists.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgDistort::init()
{
    using namespace editfixtures;
    m_doc = std::make_unique<CSVGDocument>();
    CSVGDocument& doc = *m_doc;
    doc.NewCanvas();
    // The root is fetched after NewCanvas(), so it is the one belonging to the new canvas.
    CSVGElement* root = doc.GetSvgRoot();
    m_named.clear();
    // The layout: a and b lie side by side at the top, the group g with c and e starts at y = 200,
    // and the two texts stand at 400 and 500. Nothing overlaps.
    m_named.insert(QStringLiteral("a"), addSquare(doc, root, L"a", 0, 0, 100));
    m_named.insert(QStringLiteral("b"), addSquare(doc, root, L"b", 120, 0, 80));
    CSVGElement* g = addGroup(doc, root, L"g");
    m_named.insert(QStringLiteral("g"), g);
    m_named.insert(QStringLiteral("c"), addSquare(doc, g, L"c", 0, 200, 50));
    m_named.insert(QStringLiteral("e"), addSquare(doc, g, L"e", 60, 200, 50));
    m_named.insert(QStringLiteral("t1"), addText(doc, L"t1", L"Hi", 100, 400));
    m_named.insert(QStringLiteral("t2"), addText(doc, L"t2", L"Yo", 100, 500));
    boxAll(doc);
    // Emptied before the new connection is made, so results of an earlier test do not count here.
    m_results.clear();
    // Queued behind the document's own slot: it runs once that is done.
    connect(m_doc->GetParser(), &CSVGParse::sig_layerDistortResult, this,
            [this](CSVGElement* element, UndoCommandComposite* composite, bool updateParent, bool update) {
                // The tests read these by position: 0 is the element, 1 the composite, 2
                // updateParent and 3 update.
                m_results.append({QVariant::fromValue(element), QVariant::fromValue(composite), updateParent, update});
            });
    // Taken last, when the design is complete; anything added later would make the comparisons
    // after undo fail.
    m_before = m_doc->GetSvgText();
}

void TestSvgDistort::cleanup()
{
    m_doc.reset();
}

void TestSvgDistort::select(std::initializer_list<const wchar_t*> ids)
{
    // Starts from an empty selection and adds the elements in the order given. The names must be
    // those used in init(), as el() gives null for any other.
    m_doc->ClearSelection();
    for (const wchar_t* id : ids)
        m_doc->AddToSelection(el(id), Qt::green, false);
}

void TestSvgDistort::distort(int type, int value, bool preview)
{
    // The wait is for one more result than before, so it also works while earlier results are
    // still in the list.
    const int before = m_results.size();
    m_doc->layerDistort(distortion(type, value, preview));
    QTRY_COMPARE_WITH_TIMEOUT(m_results.size(), before + 1, 5000);
}

CSVGElementDistort* TestSvgDistort::createGroup(UndoCommandComposite** composite)
{
    select({L"a", L"b"});
    // Sent as a preview, so the edit that creates the group stays open. Callers that need it
    // closed send a final request themselves.
    distort(3, 40, true);
    // A wait that times out only leaves distort(), not this function, so a missing result has to
    // be caught here before takeLast().
    if (m_results.isEmpty())
        return nullptr;
    // The result is taken off the list, so that callers count only the requests they make
    // themselves.
    const QList<QVariant> result = m_results.takeLast();
    if (composite)
        *composite = result.at(1).value<UndoCommandComposite*>();
    return dynamic_cast<CSVGElementDistort*>(result.at(0).value<CSVGElement*>());
}

void TestSvgDistort::createGroupsTheSelectionAsOneStep()
{
    // The outline before bending, to compare with the bent one below.
    const QRectF plainA = dynamic_cast<CSVGElementShape*>(el(L"a"))->GetPainterPath().boundingRect();
    select({L"a", L"b"});
    distort(3, 40, true);
    QCOMPARE(m_results.count(), 1);
    const QList<QVariant> result = m_results.takeFirst();
    auto* group = dynamic_cast<CSVGElementDistort*>(result.at(0).value<CSVGElement*>());
    auto* composite = result.at(1).value<UndoCommandComposite*>();
    QVERIFY(group);
    QVERIFY(composite);
    // Creating a group asks for the parent to be updated, even though the request was a preview.
    QCOMPARE(result.at(2).toBool(), true);
    QCOMPARE(result.at(3).toBool(), false);

    // Creation is recorded even for a preview: the group is there at once, so it needs a step that
    // can remove it.
    QCOMPARE(steps(), 1);
    QCOMPARE(composite->childCount(), 1);
    // The name is made of "cut_warp" and the type, here 3.
    QCOMPARE(q(group->GetAttribute(L"name")), QStringLiteral("cut_warp3"));
    QCOMPARE(q(group->GetAttribute(L"distortType")), QStringLiteral("3"));
    QCOMPARE(q(group->GetAttribute(L"distortValue")), QStringLiteral("40"));
    // The parameters are held twice, as attributes and as values of the object. Later previews
    // change only the latter, so both are checked.
    QCOMPARE(group->GetDistortType(), 3);
    QCOMPARE(group->GetDistortValue(), 40);
    QVERIFY(!group->GetId().empty());
    // In the place of the first member, both members inside in order.
    QCOMPARE(group->GetParent(), m_doc->GetSvgRoot());
    // The square a was the first child of the root, so the group now stands there.
    QCOMPARE(m_doc->GetSvgRoot()->GetChild(0), static_cast<CSVGElement*>(group));
    QCOMPARE(group->GetChildCount(), 2);
    QCOMPARE(group->GetChild(0), el(L"a"));
    QCOMPARE(group->GetChild(1), el(L"b"));
    // The members were bent, on the document's thread.
    auto* a = dynamic_cast<CSVGElementShape*>(el(L"a"));
    QVERIFY(!a->DistortPath().isEmpty());
    QVERIFY(a->DistortPath().boundingRect() != plainA);
    QVERIFY(!dynamic_cast<CSVGElementShape*>(el(L"b"))->DistortPath().isEmpty());
    // The edit stays open, and its composite is the one already on the undo stack, ready for later
    // requests to add to it.
    QCOMPARE(m_doc->GetParser()->PendingDistortCommand(), composite);

    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
    QCOMPARE(el(L"a")->GetParent(), m_doc->GetSvgRoot());
    // Undo also removes the bent outline, which the document text alone would not show.
    QVERIFY(a->DistortPath().isEmpty());
}

void TestSvgDistort::outOfRangeDistortionsStillGroup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::newRow("type 0") << 0 << 40;
    QTest::newRow("type 25") << 25 << 40;
    QTest::newRow("negative type") << -7 << 40;
    // The ends of the int range, where scaling or negating the value could overflow.
    QTest::newRow("largest value") << 9 << std::numeric_limits<int>::max();
    QTest::newRow("smallest value") << 2 << std::numeric_limits<int>::min();
}

void TestSvgDistort::outOfRangeDistortionsStillGroup()
{
    QFETCH(int, type);
    QFETCH(int, value);
    // A shape and a text together, so that odd parameters reach both kinds of element.
    select({L"a", L"t1"});
    distort(type, value, false);
    QCOMPARE(m_results.count(), 1);
    auto* group = dynamic_cast<CSVGElementDistort*>(m_results.first().at(0).value<CSVGElement*>());
    QVERIFY(group);
    // The attributes keep the numbers as requested, with no limit applied.
    QCOMPARE(q(group->GetAttribute(L"distortType")), QString::number(type));
    QCOMPARE(q(group->GetAttribute(L"distortValue")), QString::number(value));
    QCOMPARE(el(L"t1")->GetParent(), static_cast<CSVGElement*>(group));
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
}

void TestSvgDistort::refreshFoldsIntoTheEditsStep_data()
{
    QTest::addColumn<QVector<Step>>("edit");
    // True when the edit ends with a request that is no preview. Only such a request writes the
    // attributes.
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    // The value held by the object. It follows previews too and can therefore differ from the
    // attribute: after the previews 60 and 20 it is 20, while the attribute still says 40.
    QTest::addColumn<int>("fieldValue");

    // The final request repeats the values of the last preview, as when a control is let go. It
    // must still be recorded.
    QTest::newRow("previews then final") << QVector<Step>{{5, 60, true}, {5, 70, true}, {5, 70, false}} << true
                                         << "5" << "70" << "cut_warp5" << 70;
    // Previews bend but write nothing: the attributes keep the creation's values.
    QTest::newRow("previews only") << QVector<Step>{{5, 60, true}, {6, 20, true}} << false << "3" << "40"
                                   << "cut_warp3" << 20;
    // Unchanged values bend nothing but are still recorded.
    QTest::newRow("final with same values") << QVector<Step>{{3, 40, false}} << true << "3" << "40" << "cut_warp3"
                                            << 40;
}

void TestSvgDistort::refreshFoldsIntoTheEditsStep()
{
    QFETCH(QVector<Step>, edit);
    QFETCH(bool, recorded);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, name);
    QFETCH(int, fieldValue);

    UndoCommandComposite* composite = nullptr;
    CSVGElementDistort* group = createGroup(&composite);
    QVERIFY(group);
    select({L"g"});
    // Changing the selection directly does not close the open edit, so the requests below still
    // belong to the step made by createGroup().
    m_doc->ClearSelection();
    m_doc->AddToSelection(group, Qt::green, false);
    for (const Step& step : edit) {
        distort(step.type, step.value, step.preview);
        const QList<QVariant> result = m_results.takeLast();
        QCOMPARE(result.at(0).value<CSVGElement*>(), static_cast<CSVGElement*>(group));
        // The refreshes' own composites were freed by the worker.
        QVERIFY(!result.at(1).value<UndoCommandComposite*>());
        // Only the final request asks for the parent to be updated; previews leave it as it is.
        QCOMPARE(result.at(2).toBool(), !step.preview);
    }
    // However many requests the edit had, they share the step pushed when the group was created.
    QCOMPARE(steps(), 1);
    // The creation is one command and the final request adds three: 1 + 3 = 4. Previews add none.
    QCOMPARE(composite->childCount(), recorded ? 4 : 1);
    QCOMPARE(q(group->GetAttribute(L"distortType")), type);
    QCOMPARE(q(group->GetAttribute(L"distortValue")), value);
    QCOMPARE(q(group->GetAttribute(L"name")), name);
    QCOMPARE(group->GetDistortValue(), fieldValue);
    // A final request closes the edit, so no composite is pending. After previews alone the
    // composite still waits.
    QCOMPARE(m_doc->GetParser()->PendingDistortCommand(), recorded ? nullptr : composite);

    // One step takes back the creation and the adjustment.
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
    // Nothing is left to undo, so the adjustment did not leave a step of its own behind.
    QVERIFY(!m_doc->GetUndoManager()->canUndo());
}

void TestSvgDistort::refreshOpeningAnEditPushesItsComposite()
{
    CSVGElementDistort* group = createGroup();
    QVERIFY(group);
    m_doc->ClearSelection();
    m_doc->AddToSelection(group, Qt::green, false);
    distort(3, 40, false);   // closes the creating edit
    QCOMPARE(m_doc->GetParser()->PendingDistortCommand(), nullptr);
    // Taken once the creating edit is closed. This is the state to which undoing the second edit
    // has to return.
    const std::wstring afterCreate = m_doc->GetSvgText();
    auto* a = dynamic_cast<CSVGElementShape*>(el(L"a"));
    const QPainterPath bentBefore = a->DistortPath();

    distort(7, 55, true);
    const QList<QVariant> opened = m_results.takeLast();
    auto* composite = opened.at(1).value<UndoCommandComposite*>();
    QVERIFY(composite);
    // The first preview on a finished group pushes an empty composite at once. That reserves the
    // step, which the final request then fills.
    QCOMPARE(composite->childCount(), 0);
    QCOMPARE(steps(), 2);
    QCOMPARE(m_doc->GetParser()->PendingDistortCommand(), composite);

    distort(7, 60, false);
    QCOMPARE(steps(), 2);
    // Three commands and no creation, since the group existed before this edit.
    QCOMPARE(composite->childCount(), 3);
    QCOMPARE(q(group->GetAttribute(L"distortValue")), QStringLiteral("60"));

    // This takes back only the adjustment; the group itself belongs to the step below and stays.
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(afterCreate));
    // The object's own values must go back as well as the text, since the bend is computed from
    // them.
    QCOMPARE(group->GetDistortType(), 3);
    QCOMPARE(group->GetDistortValue(), 40);
    // The bend follows the parameters back.
    QCOMPARE(a->DistortPath(), bentBefore);
}

void TestSvgDistort::distortAroundDistortKeepsTheInnerBend()
{
    select({L"c", L"e"});
    distort(2, 50, true);
    auto* inner = m_results.takeLast().at(0).value<CSVGElement*>();
    QVERIFY(inner);
    // An empty selection ends the edit.
    m_doc->ClearSelection();
    // This call tells the document about the empty selection, which closes the edit. Clearing the
    // selection alone would leave it open.
    m_doc->UpdateToolBarState(false);
    // The edit is closed by the worker, so the test has to poll. Going on too early would send the
    // next request into an edit that is still open.
    QTRY_COMPARE(m_doc->GetParser()->PendingDistortCommand(), nullptr);

    m_doc->ClearSelection();
    m_doc->AddToSelection(inner, Qt::green, false);
    m_doc->AddToSelection(el(L"a"), Qt::green, false);
    distort(5, 30, true);
    // GetType() gives a short and QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(inner->GetParent()->GetType(), short(SVG_ELEM_DISTORT));
    auto* c = dynamic_cast<CSVGElementShape*>(el(L"c"));
    // By now c has been bent by the inner and the outer group together.
    const QPainterPath bent = c->DistortPath();
    QVERIFY(!bent.isEmpty());
    // Redo bends inner first, then outer: the same as the first time.
    m_doc->GetUndoManager()->undo();
    m_doc->GetUndoManager()->redo();
    // Compared exactly, not with a tolerance: the same bends in the same order must give the same
    // numbers.
    QCOMPARE(c->DistortPath(), bent);
}

void TestSvgDistort::createDuringAnOpenEditDoesNothing()
{
    CSVGElementDistort* group = createGroup();
    QVERIFY(group);
    const std::wstring afterCreate = m_doc->GetSvgText();
    select({L"c"});
    // Sent directly and not through distort(), because this request gives no result and the wait
    // would time out.
    m_doc->layerDistort(distortion(2, 30, true));
    // A later request's result shows the worker has served the earlier one.
    m_doc->ClearSelection();
    m_doc->AddToSelection(group, Qt::green, false);
    distort(3, 40, true);
    // createGroup() took its own result off the list, so the one left is that of the later
    // request.
    QCOMPARE(m_results.count(), 1);
    QCOMPARE(m_results.first().at(0).value<CSVGElement*>(), static_cast<CSVGElement*>(group));
    QCOMPARE(steps(), 1);
    QCOMPARE(el(L"c")->GetParent(), el(L"g"));
    // The second preview repeats the group's values and writes nothing, so any difference here
    // would come from the refused request.
    QCOMPARE(q(m_doc->GetSvgText()), q(afterCreate));
}

void TestSvgDistort::finalRefreshAfterTheEditsStepWasDroppedIsAStepOfItsOwn()
{
    // A first group, its edit closed.
    CSVGElementDistort* first = createGroup();
    QVERIFY(first);
    m_doc->ClearSelection();
    m_doc->AddToSelection(first, Qt::green, false);
    // Sends the same values as a final request, which closes the edit before the second group is
    // made.
    distort(3, 40, false);
    // A second group opens an edit; its step is undone and then dropped by
    // a new step, which frees the edit's composite.
    select({L"c", L"e"});
    distort(4, 30, true);
    // Confirms that the second edit is open, as otherwise the rest would not test a dropped one.
    QVERIFY(m_doc->GetParser()->PendingDistortCommand());
    m_doc->GetUndoManager()->undo();
    // A new step after an undo discards the step that could have been redone.
    m_doc->layerVisible({el(L"t2")->GetId()}, L"hidden");
    // The first group and the hidden text. The second group's step is gone, or this would be 3.
    QCOMPARE(steps(), 2);
    const std::wstring before = m_doc->GetSvgText();
    auto* b = dynamic_cast<CSVGElementShape*>(el(L"b"));
    const QPainterPath bent = b->DistortPath();

    m_doc->ClearSelection();
    m_doc->AddToSelection(first, Qt::green, false);
    distort(6, 70, false);
    // The refresh must not add to the dropped composite. It gets a step of its own, the third.
    QCOMPARE(steps(), 3);
    QVERIFY(!sameBend(b->DistortPath(), bent));
    QCOMPARE(q(first->GetAttribute(L"distortType")), QStringLiteral("6"));
    QCOMPARE(q(first->GetAttribute(L"distortValue")), QStringLiteral("70"));
    QCOMPARE(m_doc->GetParser()->PendingDistortCommand(), nullptr);
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(before));
    QCOMPARE(first->GetDistortValue(), 40);
    // Undo computes the bend anew from the restored values, so it is compared with the small
    // tolerance.
    QVERIFY(sameBend(b->DistortPath(), bent));
}

void TestSvgDistort::removingTheDistortionTakesTheGroupApart()
{
    CSVGElementDistort* group = createGroup();
    QVERIFY(group);
    QVERIFY(m_doc->GetParser()->PendingDistortCommand());
    m_doc->ClearSelection();
    m_doc->AddToSelection(group, Qt::green, false);
    // Set up after the group is made, so only the signal from the removal is counted.
    QSignalSpy root(m_doc.get(), &CSVGDocument::sig_svgRootElement);
    // The type -1 removes the distortion. It is handled before the call returns and gives no
    // distortion result, so the test does not wait for one.
    m_doc->layerDistort(distortion(-1, 0, false));
    QCOMPARE(root.count(), 1);
    // The removal is a step of its own and is not folded into the creating edit, although that
    // edit was still open.
    QCOMPARE(steps(), 2);
    QCOMPARE(el(L"a")->GetParent(), m_doc->GetSvgRoot());
    QCOMPARE(el(L"b")->GetParent(), m_doc->GetSvgRoot());
    QVERIFY(dynamic_cast<CSVGElementShape*>(el(L"a"))->DistortPath().isEmpty());
    // The worker forgets the edit through its own queue.
    QTRY_COMPARE(m_doc->GetParser()->PendingDistortCommand(), nullptr);

    // Undo both steps: the design as loaded.
    m_doc->GetUndoManager()->undo();
    // After the first undo the group is back with a inside it; only the second undo removes the
    // group itself.
    QCOMPARE(el(L"a")->GetParent()->GetType(), short(SVG_ELEM_DISTORT));
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
}

void TestSvgDistort::undoDistortWithoutDistortGroupChangesNothing()
{
    // A plain square and an ordinary group: neither is a distortion group, so there is nothing to
    // take apart.
    select({L"a", L"g"});
    QSignalSpy root(m_doc.get(), &CSVGDocument::sig_svgRootElement);
    m_doc->layerUndoDistort();
    QCOMPARE(root.count(), 0);
    QCOMPARE(steps(), 0);
    // The selection keeps both its elements and their order.
    QCOMPARE(m_doc->GetSelectedElements(), (QVector<CSVGElement*>{el(L"a"), el(L"g")}));
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
}

void TestSvgDistort::curvatureOfSeveralTextsIsOneStep_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("final") << false;
    QTest::newRow("preview") << true;
}

void TestSvgDistort::curvatureOfSeveralTextsIsOneStep()
{
    QFETCH(bool, preview);
    auto* t1 = dynamic_cast<CSVGElementText*>(el(L"t1"));
    auto* t2 = dynamic_cast<CSVGElementText*>(el(L"t2"));
    // The square among the texts must be passed over. The composite further down has two commands,
    // not three.
    select({L"t1", L"a", L"t2"});
    QSignalSpy results(m_doc->GetParser(), &CSVGParse::sig_layerCurvatureResult);
    m_doc->UndoTextCurvature(50, preview);
    // The bend is applied on this thread just before the result comes.
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    // The spy may record the signal before the document has dealt with it, so the step count and
    // the bend get waits of their own.
    QTRY_COMPARE_WITH_TIMEOUT(steps(), preview ? 0 : 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(t2->GetCurvature(), 50.0f, 5000);
    auto* composite = results.first().at(1).value<UndoCommandComposite*>();
    // A preview has nothing to record and brings no composite; a final request does.
    QCOMPARE(composite == nullptr, preview);
    QCOMPARE(t1->GetCurvature(), 50.0f);
    if (preview) {
        QCOMPARE(steps(), 0);
        // The preview bends the text but leaves its attribute unwritten, just as distortion
        // previews do.
        QVERIFY(t1->GetAttribute(L"text-curvature").empty());
        return;
    }
    QCOMPARE(steps(), 1);
    QCOMPARE(composite->childCount(), 2);
    QCOMPARE(q(t2->GetAttribute(L"text-curvature")), QStringLiteral("50"));
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
    QCOMPARE(t1->GetCurvature(), 0.0f);
    // Redo has to bend the texts again and not just write the attribute back.
    m_doc->GetUndoManager()->redo();
    QCOMPARE(t2->GetCurvature(), 50.0f);
}

void TestSvgDistort::curvatureWithoutTextGivesNoResult()
{
    select({L"a"});
    QSignalSpy results(m_doc->GetParser(), &CSVGParse::sig_layerCurvatureResult);
    // With no text selected this request gives no signal to wait for. Its silence shows only
    // through the second request.
    m_doc->UndoTextCurvature(30, false);
    select({L"t1"});
    m_doc->UndoTextCurvature(40, false);
    // The step is pushed when the result of the second request comes.
    QTRY_COMPARE_WITH_TIMEOUT(steps(), 1, 5000);
    // A single result, and it belongs to t1: the request for the square produced none and left no
    // step behind.
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).value<CSVGElement*>(), el(L"t1"));
    QCOMPARE(steps(), 1);
}

void TestSvgDistort::curvatureOutOfRangeIsRecordedAsGiven_data()
{
    QTest::addColumn<int>("curvature");
    QTest::addColumn<float>("applied");
    // The bend is limited to the range from -100 to 100, so 150 is applied as 100.
    QTest::newRow("150") << 150 << 100.0f;
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 100.0f;
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << -100.0f;
}

void TestSvgDistort::curvatureOutOfRangeIsRecordedAsGiven()
{
    QFETCH(int, curvature);
    QFETCH(float, applied);
    auto* text = dynamic_cast<CSVGElementText*>(el(L"t1"));
    select({L"t1"});
    m_doc->UndoTextCurvature(curvature, false);
    QTRY_COMPARE_WITH_TIMEOUT(steps(), 1, 5000);
    // The text limits the bend; the attribute keeps what was asked.
    QCOMPARE(q(text->GetAttribute(L"text-curvature")), QString::number(curvature));
    // What is applied is the limited value, unlike the attribute, so the two differ in all rows of
    // this table.
    QCOMPARE(text->GetCurvature(), applied);
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
}

void TestSvgDistort::visibilityIsOneStepWithChangedElements_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("shape in a group") << QStringList{"c"} << QStringList{"c", "g"};
    // Each changed element is followed by its group, and the group is not merged: c and e both
    // bring their own record of g.
    QTest::newRow("two shapes of one group") << QStringList{"c", "e"} << QStringList{"c", "g", "e", "g"};
    QTest::newRow("top-level shape") << QStringList{"a"} << QStringList{"a"};
    // An id that finds nothing gives no records. The signal and the undo step still come, as the
    // checks below expect them for all rows.
    QTest::newRow("unknown id") << QStringList{"nothing"} << QStringList{};
    QTest::newRow("no ids") << QStringList{} << QStringList{};
}

void TestSvgDistort::visibilityIsOneStepWithChangedElements()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, records);
    // An element the request does not touch is selected, so that the check below can show the
    // selection being cleared.
    select({L"b"});
    QSignalSpy updated(m_doc.get(), &CSVGDocument::sig_updateElement);
    QList<std::wstring> wideIds;
    // Names of the design become the ids its elements really have. Other names go through
    // unchanged, which is how the row with the unknown id works.
    for (const QString& id : ids)
        wideIds.append(m_named.contains(id) ? m_named.value(id)->GetId() : id.toStdWString());
    m_doc->layerVisible(wideIds, L"hidden");

    QCOMPARE(updated.count(), 1);
    QStringList got;
    for (const ELEMENT_DATA& record : updated.first().at(0).value<QVector<ELEMENT_DATA>>())
        got.append(nameOf(record.attributes.value(QStringLiteral("id"))));
    QCOMPARE(got, records);
    QCOMPARE(steps(), 1);
    QVERIFY(m_doc->GetSelectedElements().isEmpty());
    for (const QString& id : ids) {
        // An unknown name gives a null pointer and is passed over, since there is no element to
        // look at.
        if (CSVGElement* element = m_named.value(id))
            QCOMPARE(q(element->GetAttribute(L"visibility")), QStringLiteral("hidden"));
    }
    if (ids.contains(QStringLiteral("c"))) {
        // The group's outline leaves the hidden shape out.
        auto* g = dynamic_cast<CSVGElementShape*>(el(L"g"));
        // The point is the centre of c: 0 + 50 / 2 = 25 and 200 + 50 / 2 = 225.
        QVERIFY(!g->GetPainterPath().boundingRect().contains(QPointF(25, 225)));
    }
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(m_before));
}

void TestSvgDistort::visibilityOfFlattenedMergeReachesEveryPart()
{
    CSVGElement* root = m_doc->GetSvgRoot();
    CSVGElement* merge = m_doc->CreateElement(L"merge");
    merge->SetMergeType(MERGE_FLAT);
    const std::wstring mergeId = m_doc->MakeUniqueId(L"merge");
    merge->SetAttribute(L"id", mergeId, true);
    // As the design's groups carry it once refreshed.
    merge->SetAttribute(L"visibility", L"visible", true);
    root->AppendChild(merge, true, false);
    for (const wchar_t* id : {L"a", L"b"}) {
        CSVGElement* part = el(id);
        // The part is taken out of the root without being deleted and only then handed to the
        // merge, so it never has two parents.
        root->RemoveChildNoDelete(part);
        merge->MoveChildHere(part, false);
    }
    // The request below names the merge by id, so the document must be able to find it.
    QCOMPARE(m_doc->GetElementById(mergeId), merge);
    editfixtures::boxAll(*m_doc);
    // The design was rebuilt by hand here, so the state to return to is this one and not m_before.
    const std::wstring before = m_doc->GetSvgText();

    m_doc->layerVisible({mergeId}, L"hidden");
    QCOMPARE(steps(), 1);
    // Only the merge was named in the request, yet its parts must carry the value themselves.
    for (CSVGElement* element : {merge, el(L"a"), el(L"b")})
        QCOMPARE(q(element->GetAttribute(L"visibility")), QStringLiteral("hidden"));
    m_doc->GetUndoManager()->undo();
    QCOMPARE(q(m_doc->GetSvgText()), q(before));
    // The text comparison covers the document as written; this looks at the parts themselves,
    // where the attribute may hold anything but hidden.
    for (const wchar_t* id : {L"a", L"b"})
        QVERIFY(el(id)->GetAttribute(L"visibility") != L"hidden");
}

FERROW_TEST_MAIN(TestSvgDistort)
#include "tst_svgdistort.moc"
