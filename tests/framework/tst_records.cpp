#include "testmain.h"

#include "frameworkdata.h"
#include "deviceadapterbase.h"
#include "kalvo.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "kldevicedata.h"
#include "kldevicemanagerbase.h"
#include "klhelper.h"
#include "klpath.h"
#include <QMetaType>
#include <QThread>
#include <QVariant>
#include <cstddef>
#include <type_traits>

// The framework's records: layouts other code relies on, defaults, copies,
// the link reset, the device-type table and meta-type names.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deviceRecordHasDocumentedDefaults();
    void deviceRecordKeepsFieldOrder();
    void resetConnectionKeepsSeriesPart();
    void deviceTypeNamesMapWiredLinks_data();
    void deviceTypeNamesMapWiredLinks();
    void plateRecordHasDocumentedDefaultsAndOrder();
    void paperRecordHasDocumentedDefaultsAndOrder();
    void copiesAreIndependent();
    void variantsCompareRecordsByValue_data();
    void variantsCompareRecordsByValue();
    void metaTypesAreKnownByTheirNames_data();
    void metaTypesAreKnownByTheirNames();
    void deviceRecordCrossesThreadsInQueuedSignal();
    void namespacedNamesCompileEitherWay();
};

// Sends a device record from a worker thread by a queued, name-based connection.
class DeviceSender : public QObject
{
    Q_OBJECT
signals:
    void sig_device(Kalvo::KL_DEVICE_DATA device);
};

class DeviceReceiver : public QObject
{
    Q_OBJECT
public:
    KL_DEVICE_DATA received;
    QThread* thread = nullptr;
public slots:
    void slot_device(KL_DEVICE_DATA device)
    {
        received = device;
        thread = QThread::currentThread();
    }
};

void TestRecords::initTestCase()
{
    Kalvo::registerFrameworkMetaTypes();
}

void TestRecords::deviceRecordHasDocumentedDefaults()
{
    const Kalvo::KL_DEVICE_DATA d;
    QCOMPARE(d.id, -1);
    QCOMPARE(d.typeName, QString("M916"));
    QCOMPARE(d.series, QString("Flint Notch Mini"));
    QVERIFY(!d.isUSB && !d.isHID && !d.connected && !d.auxFlag);
    for (const QString& s : {d.snPrefix, d.maker, d.imageUrl, d.imagePath, d.sn, d.name, d.address,
                             d.firmwareVersion, d.bleVersion})
        QVERIFY(s.isEmpty());
    QCOMPARE(d.auxValue, 0);
    QCOMPARE(d.vendorId, qint16(0));
    QCOMPARE(d.productId, qint16(0));
    QCOMPARE(d.rssi, qint16(0));
    // the USB ids are signed 16-bit as the framework stores them
    static_assert(std::is_same_v<decltype(Kalvo::KL_DEVICE_DATA::vendorId), qint16>);
}

void TestRecords::deviceRecordKeepsFieldOrder()
{
    using D = Kalvo::KL_DEVICE_DATA;
    static_assert(std::is_standard_layout_v<D>);
    const size_t offsets[] = {
        offsetof(D, id), offsetof(D, snPrefix), offsetof(D, typeName), offsetof(D, auxValue),
        offsetof(D, series), offsetof(D, maker), offsetof(D, imageUrl), offsetof(D, imagePath),
        offsetof(D, isUSB), offsetof(D, isHID), offsetof(D, sn), offsetof(D, vendorId),
        offsetof(D, productId), offsetof(D, name), offsetof(D, rssi), offsetof(D, address),
        offsetof(D, firmwareVersion), offsetof(D, bleVersion), offsetof(D, connected), offsetof(D, auxFlag),
    };
    for (size_t i = 1; i < std::size(offsets); ++i)
        QVERIFY2(offsets[i] > offsets[i - 1], qPrintable(QString("field %1").arg(i + 1)));
}

void TestRecords::resetConnectionKeepsSeriesPart()
{
    Kalvo::KL_DEVICE_DATA d;
    d.id = 7;
    d.snPrefix = "FN";
    d.typeName = "M81";
    d.auxValue = 3;
    d.series = "Nova Notch Max";
    d.maker = "kalv";
    d.imageUrl = "https://example.invalid/a.png";
    d.imagePath = "/tmp/a.png";
    d.isUSB = true;
    d.isHID = true;
    d.sn = "FN123";
    d.vendorId = -2;
    d.productId = 12;
    d.name = "Nova-BLE";
    d.rssi = -60;
    d.address = "AA:BB";
    d.firmwareVersion = "M81_V1.2";
    d.bleVersion = "2.0";
    d.connected = true;
    d.auxFlag = true;

    for (int variant = 0; variant < 2; ++variant) {
        Kalvo::KL_DEVICE_DATA r = d;
        if (variant == 0)
            r.resetConnection();
        else
            r.clearLinkInfo();
        QCOMPARE(r.id, 7);
        QCOMPARE(r.snPrefix, QString("FN"));
        QCOMPARE(r.typeName, QString("M81"));
        QCOMPARE(r.auxValue, 3);
        QCOMPARE(r.series, QString("Nova Notch Max"));
        QCOMPARE(r.maker, QString("kalv"));
        QCOMPARE(r.imageUrl, d.imageUrl);
        QCOMPARE(r.imagePath, d.imagePath);
        QVERIFY(!r.isUSB && !r.isHID && !r.connected && !r.auxFlag);
        QVERIFY(r.sn.isEmpty() && r.name.isEmpty() && r.address.isEmpty());
        QVERIFY(r.firmwareVersion.isEmpty() && r.bleVersion.isEmpty());
        QCOMPARE(r.vendorId, qint16(0));
        QCOMPARE(r.productId, qint16(0));
        QCOMPARE(r.rssi, qint16(0));
    }
    QVERIFY(d.connected); // the source record is untouched
}

void TestRecords::deviceTypeNamesMapWiredLinks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "M712-HID";
    QTest::newRow("1") << 1 << "M72-HID";
    QTest::newRow("2") << 2 << "M916-USB";
    QTest::newRow("3") << 3 << "M91-USB";
    QTest::newRow("4") << int(DEVICE_M81_USB) << "M81-USB";
    QTest::newRow("5 unknown") << 5 << "";
    QTest::newRow("-1 unknown") << -1 << "";
}

void TestRecords::deviceTypeNamesMapWiredLinks()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(Kalvo::deviceTypeNames.value(type), name);
    QCOMPARE(deviceTypeNames.value(type), name); // unqualified spelling through kalvo.h
}

void TestRecords::plateRecordHasDocumentedDefaultsAndOrder()
{
    const BASE_PLATE_DATA p;
    QCOMPARE(p.colour1, QString("#A6A6A6"));
    QCOMPARE(p.colour2, QString("#A6A6A6"));
    QCOMPARE(p.scale, 1.0f);
    QVERIFY(p.sizes.isEmpty());
    QCOMPARE(p.plateWidth, 0.0);
    QCOMPARE(p.plateHeight, 0.0);
    QCOMPARE(p.marginRect1, QRectF(0, 0, 0, 0));
    QCOMPARE(p.marginRect2, QRectF(0, 0, 0, 0));
    QVERIFY(p.plateType.isEmpty() && p.sizeName.isEmpty() && p.sizeRecord.cardType.isEmpty());
    QCOMPARE(p.sizeRecord.d7, 0.0);
    QVERIFY(!p.flag);

    // Callers find fields by position: six strings then the float, the two
    // sizes after the 7th string, the first margin after the 8th string.
    using P = STRUCT_BASE_PLATE_DATA;
    static_assert(std::is_standard_layout_v<P>);
    const size_t offsets[] = {
        offsetof(P, plateType), offsetof(P, text1), offsetof(P, text2), offsetof(P, text3),
        offsetof(P, colour1), offsetof(P, colour2), offsetof(P, scale), offsetof(P, text4),
        offsetof(P, plateWidth), offsetof(P, plateHeight), offsetof(P, sizeName),
        offsetof(P, marginRect1), offsetof(P, marginRect2), offsetof(P, sizeRecord),
        offsetof(P, sizes), offsetof(P, flag),
    };
    for (size_t i = 1; i < std::size(offsets); ++i)
        QVERIFY2(offsets[i] > offsets[i - 1], qPrintable(QString("field %1").arg(i + 1)));
    static_assert(std::is_same_v<decltype(P::scale), float>);
}

void TestRecords::paperRecordHasDocumentedDefaultsAndOrder()
{
    const PAPER_DATA p;
    QVERIFY(p.name.isEmpty());
    QCOMPARE(p.width + p.height + p.reserved1 + p.reserved2, 0.0);
    QVERIFY(!p.isDefault);
    QCOMPARE(p.markInsets, QRectF());
    QCOMPARE(p.workInsets, QRectF());
    QVERIFY(p.paperSizes.isEmpty() && p.workSizes.isEmpty());

    using P = STRUCT_PAPER_DATA;
    const size_t offsets[] = {
        offsetof(P, name), offsetof(P, width), offsetof(P, height), offsetof(P, reserved1),
        offsetof(P, reserved2), offsetof(P, isDefault), offsetof(P, markInsets),
        offsetof(P, workInsets), offsetof(P, paperSizes), offsetof(P, workSizes),
    };
    for (size_t i = 1; i < std::size(offsets); ++i)
        QVERIFY2(offsets[i] > offsets[i - 1], qPrintable(QString("field %1").arg(i + 1)));
}

void TestRecords::copiesAreIndependent()
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = "Card";
    plate.sizeRecord.cardType = "Four";
    plate.sizeRecord.d3 = 2.5;
    plate.sizeRecord.rect2 = QRectF(1, 2, 3, 4);
    plate.sizes.append({30.5, 30.5, "short"});
    plate.sizes.append({30.5, 61.0, "long"});

    STRUCT_BASE_PLATE_DATA copy = plate;
    copy.sizes[0].name = "changed";
    copy.sizeRecord.cardType = "Single";
    QCOMPARE(plate.sizes.at(0).name, QString("short"));
    QCOMPARE(plate.sizeRecord.cardType, QString("Four"));
    QCOMPARE(copy.sizes.at(1).height, 61.0);
    QCOMPARE(copy.sizeRecord.d3, 2.5);
    QCOMPARE(copy.sizeRecord.rect2, QRectF(1, 2, 3, 4));

    ADAPTER_SIZES_DATA size{21.0, 29.7, "A4"};
    ADAPTER_SIZES_DATA moved(std::move(size));
    QCOMPARE(moved.name, QString("A4"));
    QCOMPARE(moved.height, 29.7);

    STRUCT_BRUSH_DATA pen;
    pen.brushId = 4;
    pen.colorList.append({"#FF0000", 11, "red"});
    STRUCT_BRUSH_DATA penCopy = pen;
    penCopy.colorList[0].colorId = 12;
    QCOMPARE(pen.colorList.at(0).colorId, 11);
}

namespace {

// Text in storage of its own on every call, as records read from files hold.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

STRUCT_BASE_PLATE_DATA cardMat()
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = text("Card");
    plate.colour2 = text("#FFFFFF");
    plate.plateWidth = 30.5;
    plate.plateHeight = 30.5;
    plate.sizeName = text("short");
    plate.marginRect2 = QRectF(1, 1, 1, 1);
    plate.sizeRecord.cardType = text("Four");
    plate.sizes.append({30.5, 30.5, text("short")});
    return plate;
}

STRUCT_PAPER_DATA letterPaper()
{
    STRUCT_PAPER_DATA paper;
    paper.name = text("Letter");
    paper.width = 21.59;
    paper.height = 27.94;
    paper.isDefault = true;
    paper.workSizes.append({20.0, 26.0, text("work")});
    return paper;
}

STRUCT_BRUSH_DATA pen()
{
    STRUCT_BRUSH_DATA brush;
    brush.brushCode = text("P1");
    brush.brushId = 4;
    brush.thickness = 0.5f;
    brush.colorList.append({text("#FF0000"), 11, text("red")});
    return brush;
}

Kalvo::KL_DEVICE_DATA machine()
{
    Kalvo::KL_DEVICE_DATA device;
    device.id = 3;
    device.sn = text("FN123");
    device.isHID = true;
    device.rssi = -60;
    return device;
}

}

// Item models skip a write whose value compares equal to the held one, so
// the comparison must read the fields, not the bytes of two copies.
void TestRecords::variantsCompareRecordsByValue_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("equal");

    STRUCT_BASE_PLATE_DATA otherMat = cardMat();
    otherMat.flag = true;
    STRUCT_BASE_PLATE_DATA otherSizes = cardMat();
    otherSizes.sizes[0].height = 61.0;
    STRUCT_PAPER_DATA otherPaper = letterPaper();
    otherPaper.workInsets = QRectF(0.5, 0.5, 0.5, 0.5);
    STRUCT_BRUSH_DATA otherPen = pen();
    otherPen.colorList[0].colorLocalName = text("rot");
    Kalvo::KL_DEVICE_DATA otherMachine = machine();
    otherMachine.connected = true;
    FONT_INFO font{{text("Sans")}, text("Sans"), 2, text("f1")};
    FONT_INFO otherFont = font;
    otherFont.appFontId = 3;

    QTest::newRow("mats built apart") << QVariant::fromValue(cardMat()) << QVariant::fromValue(cardMat()) << true;
    QTest::newRow("mats, one default") << QVariant::fromValue(cardMat()) << QVariant::fromValue(otherMat) << false;
    QTest::newRow("mats, sizes differ") << QVariant::fromValue(cardMat()) << QVariant::fromValue(otherSizes)
                                        << false;
    QTest::newRow("sizes built apart") << QVariant::fromValue(ADAPTER_SIZES_DATA{21.0, 29.7, text("A4")})
                                       << QVariant::fromValue(ADAPTER_SIZES_DATA{21.0, 29.7, text("A4")}) << true;
    QTest::newRow("papers built apart") << QVariant::fromValue(letterPaper()) << QVariant::fromValue(letterPaper())
                                        << true;
    QTest::newRow("papers, insets differ") << QVariant::fromValue(letterPaper()) << QVariant::fromValue(otherPaper)
                                           << false;
    QTest::newRow("pens built apart") << QVariant::fromValue(pen()) << QVariant::fromValue(pen()) << true;
    QTest::newRow("pens, colour name differs") << QVariant::fromValue(pen()) << QVariant::fromValue(otherPen)
                                               << false;
    QTest::newRow("machines built apart") << QVariant::fromValue(machine()) << QVariant::fromValue(machine())
                                          << true;
    QTest::newRow("machines, one connected") << QVariant::fromValue(machine()) << QVariant::fromValue(otherMachine)
                                             << false;
    QTest::newRow("fonts built apart") << QVariant::fromValue(font)
                                       << QVariant::fromValue(FONT_INFO{{text("Sans")}, text("Sans"), 2, text("f1")})
                                       << true;
    QTest::newRow("fonts, ids differ") << QVariant::fromValue(font) << QVariant::fromValue(otherFont) << false;
}

void TestRecords::variantsCompareRecordsByValue()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QVERIFY(a == QVariant(a));
}

void TestRecords::metaTypesAreKnownByTheirNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("device") << QByteArray("Kalvo::KL_DEVICE_DATA") << qMetaTypeId<Kalvo::KL_DEVICE_DATA>();
    QTest::newRow("plate") << QByteArray("BASE_PLATE_DATA") << qMetaTypeId<STRUCT_BASE_PLATE_DATA>();
    QTest::newRow("size") << QByteArray("ADAPTER_SIZES_DATA") << qMetaTypeId<ADAPTER_SIZES_DATA>();
    QTest::newRow("paper") << QByteArray("PAPER_DATA") << qMetaTypeId<STRUCT_PAPER_DATA>();
    QTest::newRow("device type") << QByteArray("DEVICETYPE") << qMetaTypeId<DEVICETYPE>();
    QTest::newRow("make step") << QByteArray("T6MakeStepType") << qMetaTypeId<T6MakeStepType>();
}

void TestRecords::metaTypesAreKnownByTheirNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    QCOMPARE(QMetaType::type(name.constData()), id);
}

void TestRecords::deviceRecordCrossesThreadsInQueuedSignal()
{
    DeviceSender sender;
    DeviceReceiver receiver;
    // string-based connection: resolved through the registered names only
    QVERIFY(QObject::connect(&sender, SIGNAL(sig_device(Kalvo::KL_DEVICE_DATA)), &receiver,
                             SLOT(slot_device(KL_DEVICE_DATA)), Qt::QueuedConnection));
    Kalvo::KL_DEVICE_DATA d;
    d.series = "Nova Notch Max";
    d.sn = "X1";
    QThread* worker = QThread::create([&] { emit sender.sig_device(d); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(receiver.received.sn, QString("X1"));
    QCOMPARE(receiver.received.series, QString("Nova Notch Max"));
    QCOMPARE(receiver.thread, QThread::currentThread());
}

// Code spells the layer's namespaced classes with or without "Kalvo::".
void TestRecords::namespacedNamesCompileEitherWay()
{
    static_assert(std::is_same_v<KL_DEVICE_DATA, Kalvo::KL_DEVICE_DATA>);
    static_assert(std::is_same_v<SkipStep, Kalvo::SkipStep>);
    static_assert(std::is_same_v<KLHelper, Kalvo::KLHelper>);
    static_assert(std::is_same_v<KLPath, Kalvo::KLPath>);
    static_assert(std::is_same_v<KLDeviceManagerBase, Kalvo::KLDeviceManagerBase>);
    static_assert(std::is_same_v<DeviceAdapterBase, Kalvo::DeviceAdapterBase>);
    static_assert(std::is_same_v<KLAccountManager, Kalvo::KLAccountManager>);
    static_assert(std::is_same_v<KLConfigManager, Kalvo::KLConfigManager>);
    QCOMPARE(KLConfigManager::instance(), Kalvo::KLConfigManager::instance());
}

FERROW_TEST_MAIN(TestRecords)
#include "tst_records.moc"
