/*
 * Checks the plain data records of the make page and the helper functions that work on them. The
 * cases build ELEMENT_INFO and PATH_INFO values by hand, pass them to a helper or copy them, and
 * compare the fields afterwards. An element owns a list of path entries, and an entry can own
 * children, so most checks ask which level a change reaches. The last case sends records through
 * queued connections, which needs the meta types registered beforehand.
 */
#include "makerecordutil.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QMetaType>

// The make-page records: defaults, value copies, the frame of thin outlines,
// size lookups by name, hiding merges and the queued-signal names.
class TestMakeRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecords();
    void copiedMapIsIndependent();
    void frameOfThinOutlines_data();
    void frameOfThinOutlines();
    void sizeLookupByName_data();
    void sizeLookupByName();
    void hidingFlattenMergeSetsChildren();
    void recordsTravelThroughQueuedSignals();
};

void TestMakeRecords::defaultRecords()
{
    const ELEMENT_INFO e;
    // An index of -1 marks an element that has no place in a map yet; the maps built below use
    // keys from 0 up.
    QCOMPARE(e.index, -1);
    QVERIFY(!e.isSelected);
    // Elements start hidden while path entries start visible, so code that builds an element to be
    // shown has to set this flag itself.
    QVERIFY(!e.isVisible);
    QVERIFY(e.isPrimary);
    QVERIFY(e.path.isEmpty());
    QCOMPARE(e.angle, 0.0f);
    QVERIFY(e.id.isEmpty());
    QVERIFY(e.pathList.isEmpty());
    QCOMPARE(e.plateData.plateType, QString());
    QCOMPARE(e.paperData.width, 0.0);

    const PATH_INFO p;
    QVERIFY(p.isVisible);
    QCOMPARE(p.brush.style(), Qt::NoBrush);
    QVERIFY(p.transform.isIdentity());
    QVERIFY(p.image.isNull());
    QVERIFY(p.cutType.isEmpty());
    QVERIFY(p.preCutType.isEmpty());
    QVERIFY(p.childList.isEmpty());
    QCOMPARE(p.pen, QPen());
}

void TestMakeRecords::copiedMapIsIndependent()
{
    QMap<int, ELEMENT_INFO> first;
    ELEMENT_INFO e;
    e.index = 0;
    e.id = QStringLiteral("a");
    PATH_INFO entry;
    entry.path.addRect(0, 0, 10, 10);
    entry.cutType = QStringLiteral("_ct_jc");
    e.pathList << entry;
    first.insert(0, e);

    // QMap shares its data until one side writes, so this copy is cheap and the insert below is
    // what separates the two maps.
    QMap<int, ELEMENT_INFO> copy = first;
    // value() returns a copy of the record. The edits below reach the map only through the insert,
    // which replaces the record under key 0.
    ELEMENT_INFO changed = copy.value(0);
    changed.isSelected = true;
    changed.pathList[0].cutType = QStringLiteral("_ct_hb");
    changed.pathList[0].path.translate(5, 5);
    copy.insert(0, changed);

    QVERIFY(!first.value(0).isSelected);
    QCOMPARE(first.value(0).pathList.at(0).cutType, QStringLiteral("_ct_jc"));
    // The original keeps its rectangle at (0, 0); the copy's is moved by 5 each way to (5, 5) with
    // the same 10 by 10 size.
    QCOMPARE(first.value(0).pathList.at(0).path.boundingRect(), QRectF(0, 0, 10, 10));
    QCOMPARE(copy.value(0).pathList.at(0).path.boundingRect(), QRectF(5, 5, 10, 10));

    ELEMENT_INFO moved = std::move(changed);
    QCOMPARE(moved.pathList.size(), 1);
    changed = e; // a moved-from record stays usable
    QCOMPARE(changed.id, QStringLiteral("a"));
}

void TestMakeRecords::frameOfThinOutlines_data()
{
    // Each polygon is one entry's open outline.
    QTest::addColumn<QList<QPolygonF>>("entries");
    QTest::addColumn<QRectF>("frame");
    // The line has no height, so the frame gets 10 on either side of it: y = 40 becomes 30 to 50,
    // while x and the width of 50 stay.
    QTest::newRow("horizontal line") << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{10, 40}, {60, 40}})} << QRectF(10, 30, 50, 20);
    // The same rule turned round: x = 5 becomes -5 to 15, a width of 20.
    QTest::newRow("vertical line") << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{5, 0}, {5, 30}})} << QRectF(-5, 0, 20, 30);
    // Both sides are tiny here, and then neither is widened: the frame stays 0.5 by 0.5.
    QTest::newRow("point stays degenerate") << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{3, 3}, {3.5, 3.5}})}
                                            << QRectF(3, 3, 0.5, 0.5);
    // The frame covers the entries together. The first is tiny by itself, but the union runs from
    // (0, 0) to (50, 25) and needs no widening.
    QTest::newRow("union of entries") << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{0, 0}, {0.8, 0.9}}), QPolygonF(QVector<QPointF>{{20, 20}, {50, 25}})}
                                      << QRectF(0, 0, 50, 25);
}

void TestMakeRecords::frameOfThinOutlines()
{
    QFETCH(QList<QPolygonF>, entries);
    QFETCH(QRectF, frame);
    ELEMENT_INFO e;
    QRectF bounds;
    for (const QPolygonF& polygon : entries) {
        PATH_INFO entry;
        entry.path.addPolygon(polygon);
        // Uniting with a null rectangle returns the other one, so the first pass simply takes over
        // the polygon's bounds, even when they are flat.
        bounds |= polygon.boundingRect();
        e.pathList << entry;
    }
    setElementFrameFromPaths(e);
    QCOMPARE(e.topLeft, frame.topLeft());
    QCOMPARE(e.topRight, frame.topRight());
    QCOMPARE(e.bottomLeft, frame.bottomLeft());
    QCOMPARE(e.bottomRight, frame.bottomRight());
    QCOMPARE(e.center, frame.center());
    // The helper also fills the element's path from the entries. Its bounds stay unwidened: the
    // horizontal line keeps height 0 here although its frame is 20 high.
    QCOMPARE(e.path.boundingRect(), bounds);
}

void TestMakeRecords::sizeLookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("found");
    QTest::newRow("first of two") << "short" << 21.0 << "short";
    QTest::newRow("second name") << "long" << 30.0 << "long";
    QTest::newRow("missing") << "huge" << 0.0 << "";
    QTest::newRow("empty name") << "" << 0.0 << "";
}

void TestMakeRecords::sizeLookupByName()
{
    QFETCH(QString, name);
    QFETCH(double, width);
    QFETCH(QString, found);
    STRUCT_PAPER_DATA paper;
    ADAPTER_SIZES_DATA a;
    a.name = QStringLiteral("short");
    a.width = 21.0;
    a.height = 29.7;
    // Same name and height as the first size, with only the width changed. Getting 21.0 and not
    // 22.0 for this name proves that the first match is returned.
    ADAPTER_SIZES_DATA b = a;
    b.width = 22.0;
    ADAPTER_SIZES_DATA c;
    c.name = QStringLiteral("long");
    c.width = 30.0;
    c.height = 60.0;
    paper.paperSizes << a << b << c;
    const ADAPTER_SIZES_DATA size = sizeByName(paper.paperSizes, name);
    QCOMPARE(size.width, width);
    QCOMPARE(size.name, found);
    if (found.isEmpty())
        QCOMPARE(size.height, 0.0);
}

void TestMakeRecords::hidingFlattenMergeSetsChildren()
{
    ELEMENT_INFO e;
    e.isVisible = true;
    PATH_INFO merge;
    merge.elementData.type = kElementTypeMerge;
    merge.elementData.mergeType = kMergeTypeFlatten;
    merge.childList << PATH_INFO() << PATH_INFO();
    PATH_INFO plain;
    PATH_INFO otherMerge;
    otherMerge.elementData.type = kElementTypeMerge;
    // Any merge type other than flatten would do; this entry shows that its children are left
    // alone.
    otherMerge.elementData.mergeType = 1;
    otherMerge.childList << PATH_INFO();
    e.pathList << merge << plain << otherMerge;

    setElementVisible(e, false);
    QVERIFY(!e.isVisible);
    // A flattened merge passes the flag down to its children and keeps its own, whereas the plain
    // entry and the other merge take the flag themselves.
    QVERIFY(e.pathList.at(0).isVisible);
    QVERIFY(!e.pathList.at(0).childList.at(0).isVisible);
    QVERIFY(!e.pathList.at(0).childList.at(1).isVisible);
    QVERIFY(!e.pathList.at(1).isVisible);
    QVERIFY(!e.pathList.at(2).isVisible);
    QVERIFY(e.pathList.at(2).childList.at(0).isVisible);
    // The children are hidden at this point and still counted, so drawnEntries does not filter by
    // visibility; its callers have to check the flag.
    QCOMPARE(drawnEntries(e.pathList.at(0)).size(), 2);
    QCOMPARE(drawnEntries(e.pathList.at(2)).size(), 1);

    setElementVisible(e, true);
    QVERIFY(e.isVisible);
    QVERIFY(e.pathList.at(0).childList.at(0).isVisible);
    QVERIFY(e.pathList.at(0).childList.at(1).isVisible);
    QVERIFY(e.pathList.at(1).isVisible);
}

// A receiver of the records in a queued connection.
class RecordSink : public QObject
{
    Q_OBJECT
public:
    // Stays empty until the event loop delivers the queued call.
    QMap<int, ELEMENT_INFO> received;
    QMap<int, QList<PATH_INFO>> tools;
public slots:
    void takeMap(QMap<int, ELEMENT_INFO> map) { received = map; }
    void takeTools(QMap<int, QList<PATH_INFO>> map) { tools = map; }
signals:
    void sendMap(QMap<int, ELEMENT_INFO> map);
    void sendTools(QMap<int, QList<PATH_INFO>> map);
};

void TestMakeRecords::recordsTravelThroughQueuedSignals()
{
    // Has to come before the connections and signals: a queued call copies its arguments through
    // their meta types, and an unknown type would not be delivered.
    registerSharedMetaTypes();
    QVERIFY(QMetaType::type("ELEMENT_INFO") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("PATH_INFO") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("PAPER_DATA") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<ELEMENT_INFO>") != QMetaType::UnknownType);
    // The lookup goes by text, written here in Qt's normalized spelling: no space after the comma
    // and one between the closing brackets.
    QVERIFY(QMetaType::type("QList<QMap<int,ELEMENT_INFO> >") != QMetaType::UnknownType);

    RecordSink sink;
    connect(&sink, &RecordSink::sendMap, &sink, &RecordSink::takeMap, Qt::QueuedConnection);
    // The string form finds its argument types by registered name at run time, so it depends on
    // the names as well as on the types.
    connect(&sink, SIGNAL(sendTools(QMap<int, QList<PATH_INFO>>)), &sink,
            SLOT(takeTools(QMap<int, QList<PATH_INFO>>)), Qt::QueuedConnection);
    ELEMENT_INFO e;
    e.index = 3;
    e.id = QStringLiteral("x");
    QMap<int, ELEMENT_INFO> map;
    map.insert(3, e);
    // Emitting just posts a copy of the map; the slot has not run when this returns.
    emit sink.sendMap(map);
    QMap<int, QList<PATH_INFO>> tools;
    tools.insert(0, {PATH_INFO()});
    emit sink.sendTools(tools);
    // QTRY_COMPARE runs the event loop while it waits. Until the map arrives, value(3) gives a
    // default record whose id is empty, so the comparison just repeats.
    QTRY_COMPARE(sink.received.value(3).id, QStringLiteral("x"));
    QTRY_COMPARE(sink.tools.value(0).size(), 1);
}

// Both Q_OBJECT classes are declared in this .cpp, so their moc output has to be included at the
// end, after the full declarations.
FERROW_TEST_MAIN(TestMakeRecords)
#include "tst_makerecords.moc"
