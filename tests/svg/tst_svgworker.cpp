// The document's parse worker: material parsed off the GUI thread and
// added to the design, refused material, and pasted copies.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svglimits.h"
#include "svgparse.h"
#include "undocommandcomposite.h"
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QThread>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// Wraps the body in a root element that carries the default SVG namespace. Only the root is closed
// here, so the body has to bring its own end tags.
QString svg(const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'>") + body + QStringLiteral("</svg>");
}

// Flattens the tree under root into one list, so that a test can check ids element by element or
// compare sizes before and after.
std::vector<CSVGElement*> subtree(CSVGElement* root)
{
    std::vector<CSVGElement*> all;
    root->CollectSubtree(all, true);
    return all;
}

} // namespace

// Every test builds its own CSVGDocument, so no design, undo stack or worker result carries over
// from one to the next. Results from the worker reach the document through the event loop, which
// is why most tests create a QSignalSpy first and then wait on it for up to five seconds.
class TestSvgWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workerLivesOnItsOwnThread();
    void materialIsAddedWithFreshIdsAndItsLists();
    void refusedMaterialLeavesTheDesignAlone_data();
    void refusedMaterialLeavesTheDesignAlone();
    void pasteGivesFreshCopiesWithBoxAndAngle();
    void pasteOfSourceDeletedMeanwhileStillCopies();
    void documentGoingWithResultsInFlightFreesThem();
    void layerResultOfDeletedSourceIsDropped_data();
    void layerResultOfDeletedSourceIsDropped();
};

void TestSvgWorker::initTestCase()
{
    // Turns off debug and info output of the default category only; warnings still show up in the
    // test log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Qt can carry an argument in a queued signal between threads only if its type is registered
    // under the name used in the signal, so this has to happen before the first document is used.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgWorker::workerLivesOnItsOwnThread()
{
    CSVGDocument doc;
    QVERIFY(doc.GetParser());
    QVERIFY(doc.GetParseThread());
    QVERIFY(doc.GetParseThread()->isRunning());
    // A QObject's thread decides where its queued slots run, so a running thread is not enough:
    // the parser has to belong to it.
    QCOMPARE(doc.GetParser()->thread(), doc.GetParseThread());
    QVERIFY(doc.GetParseThread() != QThread::currentThread());
}

void TestSvgWorker::materialIsAddedWithFreshIdsAndItsLists()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect id='shared' width='4' height='4'/>"))), QString()));
    CSVGElement* live = doc.GetSvgRoot()->GetShapeLeavesNoMerges().first();
    // The id is read back instead of assumed to be "shared", so the clash set up below holds
    // whatever id the loaded element ended up with.
    const std::wstring liveId = live->GetId();
    const int before = doc.GetSvgRoot()->GetShapeChildCount();

    // The spy has to exist before the load starts. Its wait() runs the event loop and returns true
    // only for a signal that arrives during the wait.
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    GoodsInfo goods;
    goods.id = QStringLiteral("4711");
    goods.type = 3;
    // The material uses the live element's id for one of its own.
    doc.LoadSVGBuff(w(svg(QStringLiteral("<rect id='%1' width='10' height='20'/><circle id='c' cx='30' r='5'/>")
                              .arg(q(liveId)))),
                    QStringLiteral("Star"), {goods}, {QStringLiteral("topic")}, MaterialShape, 0);
    QVERIFY(added.wait(5000));
    // The material has two shapes but the count grows by one, because both arrive inside a single
    // new group, the last child of the root.
    QCOMPARE(doc.GetSvgRoot()->GetShapeChildCount(), before + 1);
    // The live element keeps its id and its registry entry.
    QCOMPARE(doc.GetElementById(liveId), live);
    CSVGElement* group = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    QCOMPARE(group->GetType(), short(SVG_ELEM_G));
    QCOMPARE(q(group->GetAttribute(L"name")), QStringLiteral("Star"));
    QCOMPARE(group->OwnGoodsList().size(), 1);
    QCOMPARE(group->OwnGoodsList().first().id, QStringLiteral("4711"));
    QCOMPARE(group->GetShapeLeavesNoMerges().size(), 2);
    // Neither the clashing id nor the material's own "c" may survive, and each new id has to lead
    // back to its element in the registry.
    for (CSVGElement* element : subtree(group)) {
        QVERIFY(element->GetId() != liveId);
        QVERIFY(element->GetId() != L"c");
        QCOMPARE(doc.GetElementById(element->GetId()), element);
    }
    // One undo step takes it out again.
    QVERIFY(doc.GetUndoManager()->canUndo());
    doc.GetUndoManager()->undo();
    QCOMPARE(doc.GetSvgRoot()->GetShapeChildCount(), before);
    QCOMPARE(doc.GetElementById(liveId), live);
}

void TestSvgWorker::refusedMaterialLeavesTheDesignAlone_data()
{
    QTest::addColumn<QString>("text");
    QString deep;
    // The loop includes its upper bound, so it opens kMaxSvgNesting + 2 groups: a limit of 10
    // would give i from 0 to 11, hence 12 groups.
    for (int i = 0; i <= kMaxSvgNesting + 1; ++i)
        deep += QStringLiteral("<g>");
    QTest::newRow("nested too deep") << svg(deep + QStringLiteral("<rect width='1' height='1'/>"));
    // This is well-formed XML, but its root is a rect and not an svg element.
    QTest::newRow("no drawing") << QStringLiteral("<rect width='1' height='1'/>");
}

void TestSvgWorker::refusedMaterialLeavesTheDesignAlone()
{
    QFETCH(QString, text);
    CSVGDocument doc;
    const size_t before = subtree(doc.GetSvgRoot()).size();
    // A refused load adds no element to wait for, so the test relies on this signal to know that
    // the request has been dealt with.
    QSignalSpy done(&doc, &CSVGDocument::sig_loadElementSuccess);
    doc.LoadSVGBuff(w(text), QString(), {}, {}, MaterialUserSvg, 0);
    QVERIFY(done.wait(5000));
    // Counting the whole subtree also catches an element left behind deep in the tree, which a
    // count of the root's children would miss.
    QCOMPARE(subtree(doc.GetSvgRoot()).size(), before);
    QCOMPARE(doc.GetUndoManager()->count(), 0);
}

void TestSvgWorker::pasteGivesFreshCopiesWithBoxAndAngle()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect width='30' height='10'/><circle cx='80' r='5'/>"))),
                               QString()));
    CSVGElement* group = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    auto* source = dynamic_cast<CSVGElementShape*>(group);
    QVERIFY(source);
    source->SetRotateAngle(30.0f);
    // Taken after the rotation, so that box and angle describe the same state of the source when
    // the copy is compared with it.
    const QRectF box = source->GetBoundRect();
    std::set<std::wstring> sourceIds;
    for (CSVGElement* element : subtree(group))
        sourceIds.insert(element->GetId());
    const int before = doc.GetSvgRoot()->GetShapeChildCount();

    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    emit doc.sig_pasteElement({group});
    QVERIFY(added.wait(5000));
    QCOMPARE(doc.GetSvgRoot()->GetShapeChildCount(), before + 1);
    CSVGElement* copy = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    QVERIFY(copy != group);
    QCOMPARE(copy->GetChildCount(), group->GetChildCount());
    QCOMPARE(q(copy->GetAttribute(L"angle")), QStringLiteral("30"));
    // QRectF holds qreal values while the attribute is read as a float; QCOMPARE needs both sides
    // of one type.
    QCOMPARE(copy->GetAttributeNumber(L"rect-width"), float(box.width()));
    QCOMPARE(copy->GetAttributeNumber(L"rect-height"), float(box.height()));
    for (CSVGElement* element : subtree(copy)) {
        QCOMPARE(sourceIds.count(element->GetId()), size_t(0));
        QCOMPARE(doc.GetElementById(element->GetId()), element);
        QVERIFY(!element->GetAttribute(L"rect-width").empty());
    }
    // The source is untouched and still registered.
    for (const std::wstring& id : sourceIds)
        QVERIFY(doc.GetElementById(id));
}

void TestSvgWorker::pasteOfSourceDeletedMeanwhileStillCopies()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect width='30' height='10'/>"))), QString()));
    CSVGElement* source = doc.GetSvgRoot()->GetShapeLeavesNoMerges().first();
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    emit doc.sig_pasteElement({source});
    // The worker copies a snapshot: the source may go before it runs.
    source->Detach(true);
    CSVGElement::DeleteDetachedTree(source);
    QVERIFY(added.wait(5000));
    // The source is gone by now, so the one shape counted here is the copy.
    QCOMPARE(doc.GetSvgRoot()->GetShapeChildCount(), 1);
    CSVGElement* copy = doc.GetSvgRoot()->GetShapeLeavesNoMerges().first();
    QCOMPARE(copy->GetAttributeNumber(L"rect-width"), 30.0f);
}

void TestSvgWorker::documentGoingWithResultsInFlightFreesThem()
{
    // Results that never reach their document are freed with it (the leak
    // checker of the sanitizer build tells); nothing touches it afterwards.
    for (int i = 0; i < 3; ++i) {
        auto* doc = new CSVGDocument;
        doc->LoadSVGBuff(w(svg(QStringLiteral("<rect width='1' height='1'/><rect x='3' width='1' height='1'/>"))),
                         QString(), {}, {}, MaterialShape, 0);
        // The element pasted here is the root itself, which is there whether or not the load has
        // delivered anything yet.
        CSVGElement* leaf = doc->GetSvgRoot();
        emit doc->sig_pasteElement({leaf});
        // The event loop has not run since the load was requested, so a result queued for this
        // document is still undelivered when it is deleted.
        delete doc;
    }
    // Runs whatever is still queued, so that an event touching one of the deleted documents would
    // show up inside this test.
    QCoreApplication::processEvents();
}

void TestSvgWorker::layerResultOfDeletedSourceIsDropped_data()
{
    QTest::addColumn<bool>("deleteSource");
    QTest::newRow("source still there") << false;
    QTest::newRow("source deleted before the result") << true;
}

void TestSvgWorker::layerResultOfDeletedSourceIsDropped()
{
    QFETCH(bool, deleteSource);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect width='30' height='10'/>"))), QString()));
    CSVGElement* source = doc.GetSvgRoot()->GetShapeLeavesNoMerges().first();
    // The result is handed in here, not computed: the worker stays out.
    QObject::disconnect(&doc, &CSVGDocument::sig_layerMerge, doc.GetParser(), &CSVGParse::slot_layerMerge);
    auto* composite = new UndoCommandComposite(&doc);
    emit doc.sig_layerMerge({source}, composite, MERGE_UNIFIED);
    if (deleteSource) {
        source->Detach(true);
        CSVGElement::DeleteDetachedTree(source);
    }
    // Created only after the deletion, so an update caused by detaching the source is not counted
    // as an applied result.
    QSignalSpy applied(&doc, &CSVGDocument::sig_update);
    // A direct call on the test's own thread, so the count can be checked at once, without
    // waiting.
    doc.slot_layerMergeResult(composite);
    QCOMPARE(applied.count(), deleteSource ? 0 : 1);
}

// The class has Q_OBJECT but is defined in a .cpp file, so the moc output has to be included after
// it, or its meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestSvgWorker)
#include "tst_svgworker.moc"
