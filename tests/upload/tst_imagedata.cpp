/*
 * Pins down the image record that the upload pages pass around: its defaults, the independence of
 * copies, and its transfer between threads. registerImageDataTypes has to run before a record goes
 * through a queued connection, since Qt copies such arguments by their meta type.
 */
#include "imagedata.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QThread>

// Carries a record from another thread to the test's.
class RecordSender : public QObject
{
    Q_OBJECT
signals:
    void sig_record(IMAGE_DATA data);
};

class TestImageData : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecordHasTheFlowDefaults()
    {
        const IMAGE_DATA data;
        QCOMPARE(data.color, QString("#FFFFFF"));
        QCOMPARE(data.layers, 9);
        QCOMPARE(data.sourceType, QString("file"));
        QCOMPARE(data.viewScale, 1.0f);
        QVERIFY(data.viewTransform.isIdentity());
        QVERIFY(!data.isSvg && !data.isModified && !data.aiRemoveBg && !data.isLayered
                && !data.selectRemoveBg && !data.eraseRemoveBg);
        QVERIFY(data.baseImage.isNull() && data.curImage.isNull());
        // Empty, not null: the pages compare and join these texts.
        for (const QString& text : {data.name, data.baseImagePath, data.curImagePath, data.svgPath}) {
            QVERIFY(text.isEmpty());
            QVERIFY(!text.isNull());
        }
        QVERIFY(data.svgData.isEmpty() && !data.svgData.isNull());
        // These three stay null, unlike the texts above, so isNull() can tell that they were not
        // set.
        QVERIFY(data.suffix.isNull() && data.cropType.isNull() && data.convertType.isNull());
    }

    void copyIsIndependent()
    {
        IMAGE_DATA source;
        source.curImage = QImage(4, 4, QImage::Format_ARGB32);
        source.curImage.fill(Qt::red);
        IMAGE_DATA copy = source;
        // QImage shares its pixels between copies until one is written to; setPixel detaches the
        // copy, so the source stays red.
        copy.curImage.setPixel(0, 0, qRgb(0, 0, 255));
        copy.name = "other";
        QCOMPARE(source.curImage.pixel(0, 0), qRgb(255, 0, 0));
        QVERIFY(source.name.isEmpty());
    }

    void everyFieldCrossesAQueuedConnection()
    {
        registerImageDataTypes();
        IMAGE_DATA data;
        // Each field gets a value other than its default, so one lost on the way shows up: layers
        // is 4 instead of 9, sourceType "other" instead of "file".
        data.name = "Flower Shop";
        data.baseImage = QImage(3, 2, QImage::Format_ARGB32);
        data.baseImage.fill(Qt::green);
        data.curImage = QImage(2, 3, QImage::Format_ARGB32);
        data.curImage.fill(Qt::blue);
        data.baseImagePath = "/b.png";
        data.curImagePath = "/c.png";
        data.svgData = "<svg/>";
        data.svgPath = "/s.svg";
        data.color = "#111111;#222222";
        data.isSvg = true;
        data.isModified = true;
        data.aiRemoveBg = true;
        data.isLayered = true;
        data.selectRemoveBg = true;
        data.eraseRemoveBg = true;
        data.suffix = "JPG";
        data.cropType = "3x4";
        data.convertType = "multipleLayer";
        data.layers = 4;
        data.sourceType = "other";
        data.viewTransform = QTransform(2, 0, 0, 2, 15, -7);
        data.viewScale = 0.25f;

        RecordSender sender;
        QThread thread;
        sender.moveToThread(&thread);
        thread.start();
        QList<IMAGE_DATA> received;
        // With this as context the lambda runs in the test's thread, so the received list needs no
        // lock.
        connect(&sender, &RecordSender::sig_record, this,
                [&received](const IMAGE_DATA& d) { received.append(d); }, Qt::QueuedConnection);
        // The sender now belongs to the other thread, so invokeMethod queues the lambda there and
        // the signal really is emitted from that thread. The record is captured by copy.
        QMetaObject::invokeMethod(&sender, [&sender, data] { emit sender.sig_record(data); });
        // Delivery needs the test's event loop, which QTRY_COMPARE keeps running; a plain compare
        // would still see 0.
        QTRY_COMPARE(received.size(), 1);
        // A QThread must not be destroyed while running, so its loop is ended and waited for
        // before the locals go away.
        thread.quit();
        thread.wait();

        const IMAGE_DATA& got = received.first();
        QCOMPARE(got.name, data.name);
        QCOMPARE(got.baseImage, data.baseImage);
        QCOMPARE(got.curImage, data.curImage);
        QCOMPARE(got.baseImagePath, data.baseImagePath);
        QCOMPARE(got.curImagePath, data.curImagePath);
        QCOMPARE(got.svgData, data.svgData);
        QCOMPARE(got.svgPath, data.svgPath);
        QCOMPARE(got.color, data.color);
        QVERIFY(got.isSvg && got.isModified && got.aiRemoveBg && got.isLayered
                && got.selectRemoveBg && got.eraseRemoveBg);
        QCOMPARE(got.suffix, data.suffix);
        QCOMPARE(got.cropType, data.cropType);
        QCOMPARE(got.convertType, data.convertType);
        QCOMPARE(got.layers, 4);
        QCOMPARE(got.sourceType, data.sourceType);
        QCOMPARE(got.viewTransform, data.viewTransform);
        QCOMPARE(got.viewScale, 0.25f);
    }

    void listTypeIsRegistered()
    {
        registerImageDataTypes();
        // The lookup goes by name and gives UnknownType for a name nobody registered, so the
        // strings must match the registered spelling exactly.
        QVERIFY(QMetaType::type("IMAGE_DATA") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("QList<IMAGE_DATA>") != QMetaType::UnknownType);
    }
};

FERROW_TEST_MAIN(TestImageData)
#include "tst_imagedata.moc"
