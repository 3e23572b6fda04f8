#include "fileutil.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "imageprocess.h"
#include "imagingtesthelpers.h"
#include "klconfigmanager.h"
#include "segmentationservice.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Owns the thread and the ImageProcess living in it. The process has no parent, as moveToThread
// refuses an object that has one. It is deleted through the thread's finished signal, so the
// destructor only has to stop the thread and wait.
struct Worker
{
    QThread thread;
    ImageProcess* process = new ImageProcess;

    explicit Worker(int limitMs = 30000)
    {
        registerImageDataTypes();
        // Set while the process still belongs to the calling thread, so no other thread can be
        // reading the limit.
        process->setCutOutLimitMs(limitMs);
        process->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, process, &QObject::deleteLater);
        thread.start();
    }
    ~Worker()
    {
        thread.quit();
        // Destroying a QThread that is still running aborts the program, so the wait must come
        // before the member goes.
        thread.wait();
    }
    void cutOut(const QString& path)
    {
        // The process lives in another thread, so the call is queued and cutOut returns before any
        // work is done. The method is looked up by name at run time: a renamed slot still compiles
        // and only shows as a test that times out.
        QMetaObject::invokeMethod(process, "queryAutoCutOutKey", Q_ARG(QString, path));
    }
};

}

class TestAutoCutOut : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_image;

private slots:
    void initTestCase()
    {
        m_image = Fixtures::writeImage(m_dir.path(), "photo.png", Fixtures::makeImage(QSize(30, 20)));
        QVERIFY(!m_image.isEmpty());
    }

    void finishedTaskGivesOneResult_data()
    {
        QTest::addColumn<QList<QJsonObject>>("script");
        QTest::addColumn<int>("polls");
        // The address is filled in by the test; "R" marks where.
        QTest::newRow("state 1 first") << QList<QJsonObject>{pollReply("1", "R")} << 1;
        // An address ends the polling even when the state still reads 0.
        QTest::newRow("address with state 0") << QList<QJsonObject>{pollReply("0", "R")} << 1;
        QTest::newRow("running, then done")
            << QList<QJsonObject>{pollReply("0"), pollReply("3"), pollReply("1", "R")} << 3;
        // A state sent as the number 1, without an address, does not finish the task; the third
        // reply does.
        QTest::newRow("numeric state polls on")
            << QList<QJsonObject>{pollReply(1), pollReply(1), pollReply("0", "R")} << 3;
    }
    void finishedTaskGivesOneResult()
    {
        QFETCH(QList<QJsonObject>, script);
        QFETCH(int, polls);
        SegmentationService service;
        QVERIFY(service.start());
        // The rows are built before the service exists, so its address can only be put in here.
        // Each reply is a copy, which leaves the fetched script untouched.
        for (QJsonObject reply : script) {
            QJsonObject data = reply.value("data").toObject();
            if (data.value("image").toString() == "R")
                data.insert("image", service.resultUrl());
            reply.insert("data", data);
            service.polls.append(json(reply));
        }
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_updateImageData);
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        worker.cutOut(m_image);
        QVERIFY(results.wait(20000));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().at(1).toString(), FileUtil::getAppdataDir() + "/upload/curImage.png");
        QCOMPARE(results.first().at(0).value<QImage>().size(), QSize(30, 20));
        QCOMPARE(QImage(results.first().at(1).toString()).size(), QSize(30, 20));
        // One poll per scripted reply: a higher count would mean polling went on after the
        // finished state.
        QCOMPARE(service.count(kTaskPath + "/t1"), polls);
        QCOMPARE(service.count("/result.png"), 1);
        QCOMPARE(errors.size(), 0);
        const auto creation = service.server.requests().first();
        QVERIFY(creation.body.contains("name=\"image_file\""));
        QVERIFY(creation.body.contains("name=\"sync\""));
        // With no token to send, the header may be missing or empty; both are accepted.
        QVERIFY(!creation.hasHeader("x-access-token") || creation.header("x-access-token").isEmpty());
    }

    void failureStateEndsWithEmptyError_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state : {"-1", "-2", "-3", "-5", "-7", "-8"})
            QTest::newRow(state) << QString(state);
    }
    void failureStateEndsWithEmptyError()
    {
        QFETCH(QString, state);
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply(state)));
        // The limit of 400 ms is shorter than the 1000 ms waited below, so a timer left running
        // would show up as a second error.
        Worker worker(400);
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        worker.cutOut(m_image);
        QVERIFY(errors.wait(20000));
        QCOMPARE(errors.first().first().toString(), QString());
        // The limit timer was stopped: no second error once it would have fired.
        QVERIFY(!errors.wait(1000));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(service.count(kTaskPath + "/t1"), 1);
    }

    void cancelGivesOneEmptyErrorAndNothingLater()
    {
        SegmentationService service;
        QVERIFY(service.start());
        // The finished reply is held back for 500 ms and the limit is 800 ms, so both fall inside
        // the 1500 ms waited after the cancel.
        service.polls.append(json(pollReply("1", service.resultUrl()), 500));
        Worker worker(800);
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        QSignalSpy results(worker.process, &ImageProcess::sig_updateImageData);
        worker.cutOut(m_image);
        // Cancelling only once the poll has reached the service makes sure that a reply is still
        // on its way.
        QTRY_COMPARE_WITH_TIMEOUT(service.count(kTaskPath + "/t1"), 1, 20000);
        // Called straight from the test thread, not queued: the error has to be recorded by the
        // time the call returns.
        worker.process->stopQuery();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QString());
        // The late poll reply and the time limit both pass without a word.
        QVERIFY(!results.wait(1500));
        QCOMPARE(errors.size(), 1);
        // The late reply carries a valid address, so a download here would show that the cancelled
        // request was still being followed.
        QCOMPARE(service.count("/result.png"), 0);
    }

    void newRequestAfterTimeOutCompletes()
    {
        SegmentationService service;
        QVERIFY(service.start());
        // The task never leaves state 0, so the 300 ms limit is what ends the first request.
        service.polls.append(json(pollReply("0"), 100));
        Worker worker(300);
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        QSignalSpy results(worker.process, &ImageProcess::sig_updateImageData);
        worker.cutOut(m_image);
        QVERIFY(errors.wait(20000));
        QCOMPARE(errors.first().first().toString(), QString("cut_NetworkAbnormality"));
        service.polls = {json(pollReply("1", service.resultUrl()))};
        // Restarts the script, so the second request begins with the new reply. The same process
        // is used again, and nothing left over from the timed-out request may add an error.
        service.pollCount = 0;
        worker.cutOut(m_image);
        QVERIFY(results.wait(20000));
        QCOMPARE(errors.size(), 1);
    }

    void transportErrorIsReportedOnce()
    {
        SegmentationService service;
        QVERIFY(service.start());
        HttpTestServer::Reply broken;
        broken.body = "{\"data\":{\"state\":\"0\"}}";
        // The body would parse as a running task, but the connection breaks before it is complete.
        // The broken transfer has to count, not the text that arrived.
        broken.closeMidBody = true;
        service.polls.append(broken);
        Worker worker(400);
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        worker.cutOut(m_image);
        QVERIFY(errors.wait(20000));
        QCOMPARE(errors.first().first().toString(), QString("cut_NetworkAbnormality"));
        QVERIFY(!errors.wait(1000));
        QCOMPARE(errors.size(), 1);
    }

    void unusableResultIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<qint64>("fillBytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("another host") << "https://elsewhere.example/result.png" << qint64(0)
                                      << "cut_NetworkAbnormality";
        // The same server under another name: refused before it is asked.
        QTest::newRow("another name") << "http://localhost:%1/result.png" << qint64(0)
                                      << "cut_NetworkAbnormality";
        // The cap is passed by 1024 bytes. The next row's 64 bytes are within it but do not decode
        // as an image, hence the other error.
        QTest::newRow("over the size cap") << "" << ImageProcess::kMaxCutOutResultBytes + 1024
                                           << "cut_NetworkAbnormality";
        QTest::newRow("no picture") << "" << qint64(64) << "cut_LoadingImgFailed";
    }
    void unusableResultIsRefused()
    {
        QFETCH(QString, address);
        QFETCH(qint64, fillBytes);
        QFETCH(QString, error);
        SegmentationService service;
        QVERIFY(service.start());
        if (address.contains("%1"))
            address = address.arg(service.server.port());
        service.polls.append(json(pollReply("1", address.isEmpty() ? service.resultUrl() : address)));
        service.result.fillBytes = fillBytes;
        Worker worker;
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        QSignalSpy results(worker.process, &ImageProcess::sig_updateImageData);
        worker.cutOut(m_image);
        QVERIFY(errors.wait(20000));
        QCOMPARE(errors.first().first().toString(), error);
        QCOMPARE(results.size(), 0);
        // An address of the row's own must be refused without a download. The service's own
        // address is fetched once, and only then is the content turned down.
        QCOMPARE(service.count("/result.png"), address.isEmpty() ? 1 : 0);
    }

    // A result picture of 10000 x 10000 (400 MB decoded whole) arrives at the
    // size a loaded picture has, decoded row by row.
    void largeResultIsDecodedAtTheLoadedSize()
    {
        SegmentationService service;
        QVERIFY(service.start());
        service.polls.append(json(pollReply("1", service.resultUrl())));
        service.result.body = ImagingTest::flatPng(10000, 10000, 10, 20, 30);
        Worker worker;
        QSignalSpy results(worker.process, &ImageProcess::sig_updateImageData);
        worker.cutOut(m_image);
        QVERIFY(results.wait(30000));
        const QImage image = results.first().first().value<QImage>();
        QCOMPARE(image.size(), QSize(2000, 2000));
        // The picture has one flat colour, which scaling leaves unchanged, so a single pixel can
        // be compared exactly.
        QCOMPARE(QColor(image.pixel(500, 500)), QColor(10, 20, 30));
        QCOMPARE(QImage(results.first().at(1).toString()).size(), QSize(2000, 2000));
    }

    void unparsableTaskReplyFails()
    {
        SegmentationService service;
        QVERIFY(service.start());
        HttpTestServer::Reply garbage;
        garbage.body = "<html>";
        service.server.setReply("POST", kTaskPath, garbage);
        Worker worker;
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        worker.cutOut(m_image);
        QVERIFY(errors.wait(20000));
        QCOMPARE(errors.first().first().toString(), QString("cut_NetworkAbnormality"));
        // Without a readable reply to the creation request there is no task to poll.
        QCOMPARE(service.count(kTaskPath + "/t1"), 0);
    }

    void emptyBaseAddressFailsAtOnce()
    {
        HttpTestServer server;
        QVERIFY(server.listen());
        Kalvo::KLConfigManager::instance()->setHost("segmentation", "");
        Worker worker;
        QSignalSpy errors(worker.process, &ImageProcess::sig_queryError);
        worker.cutOut(m_image);
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.first().first().toString(), QString("The automatic cut-out service is not set up."));
        // The error has its own text, apart from the network one, and comes without a request
        // reaching the server.
        QCOMPARE(server.requests().size(), 0);
    }
};

FERROW_TEST_MAIN(TestAutoCutOut)
#include "tst_autocutout.moc"
