#include "testmain.h"

#include "sharedmetatypes.h"
#include "frameworkdata.h"
#include <QMetaType>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>
#include <cstring>
#include <new>

// The program's shared records: defaults, zero-filled construction, deep
// copies of nested element lists and the meta-type names of queued signals.
class TestSharedRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void materialRecordsHaveDocumentedDefaults();
    void elementRecordHasDocumentedDefaults();
    void zeroFilledElementRecordReadsZero();
    void nestedElementCopiesAreIndependent();
    void movedElementRecordKeepsContent();
    void projectHeaderHasDocumentedDefaults();
    void metaTypesAreKnownByTheirNames_data();
    void metaTypesAreKnownByTheirNames();
    void elementListCrossesThreadsByName();
    void laterAttributesLiveWhileARecordHoldsThem_data();
    void laterAttributesLiveWhileARecordHoldsThem();
    void laterAttributesReadAndDroppedOnManyThreads();
};

// A record attribute source that counts how often its map is made and
// whether it was deleted.
class CountedSource : public CRecordAttributes::Source
{
public:
    explicit CountedSource(QString value, std::atomic<int>& made, std::atomic<int>& deleted)
        : m_value(std::move(value)), m_made(made), m_deleted(deleted)
    {
    }
    ~CountedSource() override { ++m_deleted; }

protected:
    CRecordAttributes::Map Make() const override
    {
        ++m_made;
        return {{QStringLiteral("name"), m_value}};
    }

private:
    QString m_value;
    std::atomic<int>& m_made;
    std::atomic<int>& m_deleted;
};

// Emits an element list from a worker thread.
class ElementSender : public QObject
{
    Q_OBJECT
signals:
    void sig_elements(QList<ELEMENT_DATA> elements, ProjectJsonInfo info);
};

class ElementReceiver : public QObject
{
    Q_OBJECT
public:
    QList<ELEMENT_DATA> elements;
    ProjectJsonInfo info;
public slots:
    void slot_elements(QList<ELEMENT_DATA> list, ProjectJsonInfo header)
    {
        elements = list;
        info = header;
    }
};

void TestSharedRecords::initTestCase()
{
    registerSharedMetaTypes();
}

void TestSharedRecords::materialRecordsHaveDocumentedDefaults()
{
    const MATER_INFO m;
    QCOMPARE(m.id, -1);
    QVERIFY(m.isCompatible);
    QVERIFY(!m.ironableFlag);
    QCOMPARE(m.spareValue, 0.0);
    QVERIFY(m.supportSubplateCodeList.isEmpty() && m.supportKnifeConfigList.isEmpty()
            && m.supportPaintingBrushConfigList.isEmpty());
    QVERIFY(m.curMachineType.isEmpty() && m.localizedName.isEmpty() && m.updateTime.isEmpty());

    const MATER_KNIFECONFIG_INFO k;
    QCOMPARE(k.defaultCutPressure, 650);
    QCOMPARE(k.minCutPressure, 650);
    QCOMPARE(k.maxCutPressure, 1000);
    QCOMPARE(k.defaultCutTimes, 1);
    QCOMPARE(k.knifeCode, QString("Base"));
    QCOMPARE(k.closureCompensation, 0.0f);
    QCOMPARE(k.shapeAngleCompensation, 0.0f);
    QCOMPARE(k.spareValue, 20.0);
    QVERIFY(!k.spareFlag);
    QCOMPARE(k.defaultSpeed + k.minSpeed + k.maxSpeed, 0);

    const MATER_PAINTBRUSHCONFIG_INFO p;
    QCOMPARE(p.defaultCutPressure, 650);
    QCOMPARE(p.minCutPressure, 650);
    QCOMPARE(p.maxCutPressure, 1000);
    QCOMPARE(p.penCount, 1);
    QCOMPARE(p.penName, QString("Pen"));

    MATER_INFO filled;
    filled.supportKnifeConfigList.append(k);
    MATER_KNIFECONFIG_INFO second;
    second.knifeCode = "Deep";
    filled.supportKnifeConfigList.append(second);
    MATER_INFO copy = filled;
    copy.supportKnifeConfigList[0].defaultCutPressure = 900;
    QCOMPARE(filled.supportKnifeConfigList.at(0).defaultCutPressure, 650);
    QCOMPARE(copy.supportKnifeConfigList.at(1).knifeCode, QString("Deep"));
}

void TestSharedRecords::elementRecordHasDocumentedDefaults()
{
    const STRUCT_ELEMENT_DATA e;
    QCOMPARE(e.scale, 1.0f);
    QVERIFY(e.cutTypeSupported);
    QVERIFY(e.textEditable);
    QVERIFY(!e.usesSvgFont);
    QVERIFY(e.aiStyleInfo.isEmpty());
    QCOMPARE(e.rotateAngle, 0.0f);
    QCOMPARE(e.lineKind, 0);
    QVERIFY(e.path.isEmpty() && e.outlinePath.isEmpty());
    QVERIFY(e.boundRect.isNull());
    QVERIFY(e.image.isNull() && e.sourceImage.isNull());
    QVERIFY(e.children.isEmpty() && e.goodsInfo.isEmpty() && e.parentInfo.isEmpty()
            && e.topicInfo.isEmpty() && e.attributes.isEmpty());
    static_assert(std::is_same_v<decltype(STRUCT_ELEMENT_DATA::type), qint16>);
    static_assert(std::is_same_v<ELEMENT_DATA, STRUCT_ELEMENT_DATA>);
}

void TestSharedRecords::zeroFilledElementRecordReadsZero()
{
    // a producer with no shape zero-fills the storage and then constructs
    alignas(STRUCT_ELEMENT_DATA) unsigned char storage[sizeof(STRUCT_ELEMENT_DATA)];
    std::memset(storage, 0, sizeof storage);
    auto* e = new (storage) STRUCT_ELEMENT_DATA;
    QCOMPARE(e->orderIndex, 0);
    QCOMPARE(e->type, qint16(0));
    QCOMPARE(e->mergeType, 0);
    QCOMPARE(e->scale, 1.0f);
    e->~STRUCT_ELEMENT_DATA();
}

void TestSharedRecords::nestedElementCopiesAreIndependent()
{
    STRUCT_ELEMENT_DATA child;
    child.type = 72;
    child.text = "leaf";
    child.attributes.insert("ctype", "_ct_jc");
    child.path.addRect(0, 0, 10, 10);

    STRUCT_ELEMENT_DATA group;
    group.type = 71;
    group.children = {child, child};
    group.goodsInfo.append({"g-1", 2});
    group.topicInfo.append("t-1");

    STRUCT_ELEMENT_DATA copy = group;
    copy.children[0].text = "changed";
    copy.children[1].attributes["ctype"] = "_ct_hb";
    copy.children[1].path.lineTo(50, 50);
    copy.goodsInfo[0].id = "g-2";

    QCOMPARE(group.children.at(0).text, QString("leaf"));
    QCOMPARE(group.children.at(1).attributes.value("ctype"), QString("_ct_jc"));
    QCOMPARE(group.children.at(1).path.elementCount(), child.path.elementCount());
    QCOMPARE(group.goodsInfo.at(0).id, QString("g-1"));

    group.children.clear();
    QCOMPARE(copy.children.size(), 2);
    QCOMPARE(copy.children.at(1).type, qint16(72));
}

void TestSharedRecords::movedElementRecordKeepsContent()
{
    STRUCT_ELEMENT_DATA e;
    e.text = "moved";
    e.children.append(STRUCT_ELEMENT_DATA());
    e.sourceImage = QImage(4, 4, QImage::Format_ARGB32);
    STRUCT_ELEMENT_DATA m(std::move(e));
    QCOMPARE(m.text, QString("moved"));
    QCOMPARE(m.children.size(), 1);
    QCOMPARE(m.sourceImage.size(), QSize(4, 4));
    STRUCT_ELEMENT_DATA assigned;
    assigned = std::move(m);
    QCOMPARE(assigned.text, QString("moved"));
}

void TestSharedRecords::projectHeaderHasDocumentedDefaults()
{
    const ProjectJsonInfo p;
    QVERIFY(p.name.isEmpty());
    QCOMPARE(p.viewStartX, 0);
    QCOMPARE(p.viewStartY, 0);
    QCOMPARE(p.canvasScale, 1.0f);
    QCOMPARE(p.entryType, QString::fromUtf8("画布"));
    QCOMPARE(p.firstEntry, QString::fromUtf8("画布"));
    for (const QString& s : {p.projectId, p.entrance, p.spareText, p.secondPageName, p.secondPageTitle,
                             p.moduleName})
        QVERIFY(s.isEmpty());
    QVERIFY(!p.fromDesignWindow);

    ProjectJsonInfo copy = p;
    copy.name = "Card";
    QVERIFY(p.name.isEmpty());
}

void TestSharedRecords::metaTypesAreKnownByTheirNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("project") << QByteArray("ProjectJsonInfo") << qMetaTypeId<ProjectJsonInfo>();
    QTest::newRow("goods") << QByteArray("QVector<GoodsInfo>") << qMetaTypeId<QVector<GoodsInfo>>();
    QTest::newRow("element list") << QByteArray("QList<ELEMENT_DATA>") << qMetaTypeId<QList<ELEMENT_DATA>>();
    QTest::newRow("element vector") << QByteArray("QVector<ELEMENT_DATA>")
                                    << qMetaTypeId<QVector<ELEMENT_DATA>>();
    QTest::newRow("material") << QByteArray("MATER_INFO") << qMetaTypeId<MATER_INFO>();
    QTest::newRow("blade") << QByteArray("MATER_KNIFECONFIG_INFO") << qMetaTypeId<MATER_KNIFECONFIG_INFO>();
    QTest::newRow("pen") << QByteArray("MATER_PAINTBRUSHCONFIG_INFO")
                         << qMetaTypeId<MATER_PAINTBRUSHCONFIG_INFO>();
    QTest::newRow("mat") << QByteArray("BASE_PLATE_DATA") << qMetaTypeId<STRUCT_BASE_PLATE_DATA>();
    QTest::newRow("mat size") << QByteArray("ADAPTER_SIZES_DATA") << qMetaTypeId<ADAPTER_SIZES_DATA>();
}

void TestSharedRecords::metaTypesAreKnownByTheirNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    QCOMPARE(QMetaType::type(name.constData()), id);
    // a record made from the name alone carries the documented defaults
    if (name == "MATER_INFO") {
        void* made = QMetaType::create(id);
        QCOMPARE(static_cast<MATER_INFO*>(made)->id, -1);
        QMetaType::destroy(id, made);
    }
}

void TestSharedRecords::elementListCrossesThreadsByName()
{
    ElementSender sender;
    ElementReceiver receiver;
    QVERIFY(QObject::connect(&sender, SIGNAL(sig_elements(QList<ELEMENT_DATA>, ProjectJsonInfo)), &receiver,
                             SLOT(slot_elements(QList<ELEMENT_DATA>, ProjectJsonInfo)), Qt::QueuedConnection));
    STRUCT_ELEMENT_DATA e;
    e.text = "sent";
    e.children.append(STRUCT_ELEMENT_DATA());
    ProjectJsonInfo info;
    info.name = "job";
    QThread* worker = QThread::create([&] { emit sender.sig_elements({e, e}, info); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(receiver.elements.size(), 2);
    QCOMPARE(receiver.elements.at(1).text, QString("sent"));
    QCOMPARE(receiver.elements.at(1).children.size(), 1);
    QCOMPARE(receiver.info.name, QString("job"));
}

void TestSharedRecords::laterAttributesLiveWhileARecordHoldsThem_data()
{
    // What happens to "held", a copy of the record made from the source, or
    // to the record itself ("record"); then the record is let go.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("heldName");   // what held reads afterwards
    QTest::newRow("copied") << "copy" << "later";
    QTest::newRow("copy assigned over a record of another source") << "assign" << "later";
    QTest::newRow("assigned to itself") << "self" << "later";
    QTest::newRow("moved from the record") << "move" << "later";
    QTest::newRow("copy written") << "edit" << "written";
    QTest::newRow("copy cleared") << "clear" << "";
}

void TestSharedRecords::laterAttributesLiveWhileARecordHoldsThem()
{
    QFETCH(QString, step);
    QFETCH(QString, heldName);
    std::atomic<int> made{0}, deleted{0}, otherDeleted{0};
    auto record = std::make_unique<CRecordAttributes>(
        CRecordAttributes::Later(std::make_unique<CountedSource>("later", made, deleted)));
    CRecordAttributes held;
    if (step == "copy") {
        held = CRecordAttributes(*record);
    } else if (step == "assign") {
        held = CRecordAttributes::Later(std::make_unique<CountedSource>("other", made, otherDeleted));
        held = *record;
        QCOMPARE(otherDeleted.load(), 1);
    } else if (step == "self") {
        CRecordAttributes& same = *record;
        *record = same;
        held = *record;
    } else if (step == "move") {
        held = std::move(*record);
        QVERIFY(record->isEmpty());
    } else if (step == "edit") {
        held = *record;
        held[QStringLiteral("name")] = QStringLiteral("written");
        QCOMPARE(record->value(QStringLiteral("name")), QStringLiteral("later"));
    } else if (step == "clear") {
        held = *record;
        held.clear();
        QCOMPARE(record->value(QStringLiteral("name")), QStringLiteral("later"));
    }
    // The record goes; what held took from it stays readable.
    record.reset();
    QCOMPARE(held.value(QStringLiteral("name")), heldName);
    const bool holdsSource = step != "edit" && step != "clear";
    QCOMPARE(deleted.load(), holdsSource ? 0 : 1);
    held = CRecordAttributes();
    QCOMPARE(deleted.load(), 1);
    QVERIFY(made.load() <= 1);
}

void TestSharedRecords::laterAttributesReadAndDroppedOnManyThreads()
{
    // Copies made, read and let go on several threads at once: the map is
    // made once and the source deleted once, after the last copy.
    std::atomic<int> made{0}, deleted{0};
    auto record = std::make_unique<CRecordAttributes>(
        CRecordAttributes::Later(std::make_unique<CountedSource>("shared", made, deleted)));
    std::atomic<int> wrong{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 6; ++t) {
        CRecordAttributes copy = *record;
        threads.emplace_back(QThread::create([copy, &wrong] {
            for (int i = 0; i < 2000; ++i) {
                CRecordAttributes again = copy;
                CRecordAttributes moved = std::move(again);
                if (moved.value(QStringLiteral("name")) != QStringLiteral("shared"))
                    ++wrong;
            }
        }));
    }
    record.reset();
    for (auto& thread : threads)
        thread->start();
    for (auto& thread : threads)
        QVERIFY(thread->wait(20000));
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(made.load(), 1);
    threads.clear();
    QCOMPARE(deleted.load(), 1);
}

FERROW_TEST_MAIN(TestSharedRecords)
#include "tst_sharedrecords.moc"
