/*
 * Sends pictures to an image-to-SVG worker and checks the four values it signals back: SVG bytes,
 * success flag, style id and request key. The pictures are written once by initTestCase into a
 * temporary folder and shared by the tests. A worker test starts a WorkerThread, attaches a signal
 * spy, queues its requests and spins the event loop until the expected number of answers is in;
 * only then may the results be indexed. The matrix test needs no thread and calls the static
 * converters directly.
 */
#include "aiimageprocess.h"
#include "fixtures.h"
#include "testmain.h"
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

// The worker on a thread of its own, as the chat controller runs it.
class WorkerThread
{
public:
    WorkerThread()
    {
        // The worker gets no parent, because Qt refuses to move an object that has one to another
        // thread.
        worker = new AiImageProcess;
        worker->moveToThread(&thread);
        // The worker is deleted when its thread finishes, so the raw pointer is dead once this
        // object is gone. The tests declare their spy after the WorkerThread, so the spy is
        // destroyed first.
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    ~WorkerThread()
    {
        // quit() only asks the event loop to end. wait() then blocks until the thread has stopped,
        // since destroying a running QThread aborts the program.
        thread.quit();
        thread.wait();
    }
    void request(const QString& path, int type, qlonglong styleId, const QString& key)
    {
        // The slot is looked up by name at run time, so its spelling and the four argument types
        // must match the slot exactly; a mismatch still compiles. The queued call copies its
        // arguments and returns at once, which lets a test post several requests in a row.
        QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(int, type), Q_ARG(qlonglong, styleId), Q_ARG(QString, key));
    }
    QThread thread;
    AiImageProcess* worker;
};

class TestAiImageProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileUrlAndPlainPathGiveTheSameResult_data();
    void fileUrlAndPlainPathGiveTheSameResult();
    void cuttingOutlinesCarryTheCutTypeCut();
    void cuttingWithNothingTracedMarksNothing();
    void printThenCutMakesWhiteSurroundingsTransparent();
    void printThenCutKeepsAllWhitePicture();
    void penWithoutDarkPixelsIsEmptySuccess();
    void answersInRequestOrderWithTheirIds();
    void failsForUnknownTypeAndUnreadableFile_data();
    void failsForUnknownTypeAndUnreadableFile();
    void matrixRoundTripKeepsPixels();

private:
    // Removes the folder and the pictures in it when the test object is destroyed, so the paths
    // below stay valid for all tests.
    QTemporaryDir m_dir;
    QString m_shapes;
    QString m_lines;
    QString m_white;
    QString m_subject;
};

namespace {

// Draws the SVG scaled to the given size. Pass the source picture's size, so that pixel positions
// in the result match those of the source.
QImage render(const QByteArray& svg, const QSize& size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; starting transparent makes alpha 0 mean that the SVG
    // drew nothing there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}

void TestAiImageProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<qlonglong>("qlonglong");
    // Dark shapes on white.
    m_shapes = Fixtures::writeImage(m_dir.path(), "shapes.png", Fixtures::makeImage(QSize(120, 80)));
    // Thin dark lines on white.
    QImage lines(100, 100, QImage::Format_RGB32);
    lines.fill(Qt::white);
    {
        // The inner block ends the painter before the image is written to disk.
        QPainter painter(&lines);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(10, 50, 90, 50);
        painter.drawLine(50, 10, 50, 90);
    }
    m_lines = Fixtures::writeImage(m_dir.path(), "lines.png", lines);
    QImage white(60, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    m_white = Fixtures::writeImage(m_dir.path(), "white.png", white);
    // A red subject on near-white (grey above 240).
    QImage subject(100, 100, QImage::Format_RGB32);
    subject.fill(QColor(248, 248, 248));
    {
        QPainter painter(&subject);
        // Covers x and y from 30 to 69, so (50, 50) lies inside the subject while (5, 5) and (95,
        // 50) lie outside.
        painter.fillRect(QRect(30, 30, 40, 40), QColor(200, 0, 0));
    }
    m_subject = Fixtures::writeImage(m_dir.path(), "subject.png", subject);
    QVERIFY(!m_shapes.isEmpty() && !m_lines.isEmpty() && !m_white.isEmpty() && !m_subject.isEmpty());
}

void TestAiImageProcess::fileUrlAndPlainPathGiveTheSameResult_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("marker");
    QTest::newRow("cutting") << 0 << QStringLiteral("<path");
    QTest::newRow("pen") << 1 << QStringLiteral("pen_ct_hb");
    QTest::newRow("print then cut") << 2 << QStringLiteral("<image");
}

void TestAiImageProcess::fileUrlAndPlainPathGiveTheSameResult()
{
    QFETCH(int, type);
    QFETCH(QString, marker);
    const QString path = type == 1 ? m_lines : m_shapes;
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    // Both requests differ only in path form and key, so equal bytes also show that the key does
    // not leak into the SVG.
    run.request(path, type, 7, QStringLiteral("plain"));
    run.request(QUrl::fromLocalFile(path).toString(), type, 7, QStringLiteral("url"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, 10000);
    const QByteArray plain = results.at(0).at(0).toByteArray();
    QVERIFY(results.at(0).at(1).toBool());
    QVERIFY2(plain.contains(marker.toLatin1()), plain.left(300).constData());
    QCOMPARE(results.at(1).at(0).toByteArray(), plain);
    QVERIFY(results.at(1).at(1).toBool());
}

void TestAiImageProcess::cuttingOutlinesCarryTheCutTypeCut()
{
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    run.request(m_shapes, 0, 4, QStringLiteral("k"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    const QByteArray svg = results.at(0).at(0).toByteArray();
    QVERIFY(results.at(0).at(1).toBool());
    // the canvas reads the cut type from the id: every traced path is a cut
    QCOMPARE(svg.count("<path "), 1);
    QVERIFY2(svg.contains("<path id=\"outline_ct_jc\" d=\"M"), svg.left(300).constData());
    QVERIFY(svg.contains("fill=\"#000000\""));
}

void TestAiImageProcess::cuttingWithNothingTracedMarksNothing()
{
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    run.request(m_white, 0, 4, QStringLiteral("k"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    const QByteArray svg = results.at(0).at(0).toByteArray();
    // the transparent stand-in of the whole picture is no cut
    QVERIFY2(svg.contains("fill=\"#00000000\""), svg.left(300).constData());
    // No id may contain the cut marker, or a blank picture would be cut along its border.
    QVERIFY(!svg.contains("_ct_"));
}

void TestAiImageProcess::printThenCutMakesWhiteSurroundingsTransparent()
{
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    run.request(m_subject, 2, 3, QStringLiteral("k"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    QVERIFY(results.at(0).at(1).toBool());
    const QImage shown = render(results.at(0).at(0).toByteArray(), QSize(100, 100));
    QCOMPARE(qAlpha(shown.pixel(5, 5)), 0);
    QCOMPARE(qAlpha(shown.pixel(95, 50)), 0);
    QCOMPARE(shown.pixelColor(50, 50), QColor(200, 0, 0));
}

// Here the white surroundings would be the whole picture, so clearing them would leave nothing to
// print. The colour comparison includes alpha and thus also proves the pixels opaque.
void TestAiImageProcess::printThenCutKeepsAllWhitePicture()
{
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    run.request(m_white, 2, 3, QStringLiteral("k"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    QVERIFY(results.at(0).at(1).toBool());
    const QImage shown = render(results.at(0).at(0).toByteArray(), QSize(60, 60));
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(shown.pixelColor(30, 30), QColor(Qt::white));
}

void TestAiImageProcess::penWithoutDarkPixelsIsEmptySuccess()
{
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    run.request(m_white, 1, 9, QStringLiteral("k"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    // Empty bytes alone do not mean failure: a picture without lines gives empty bytes with the
    // flag true, an unreadable file gives them with the flag false.
    QVERIFY(results.at(0).at(0).toByteArray().isEmpty());
    QVERIFY(results.at(0).at(1).toBool());
    QCOMPARE(results.at(0).at(2).toLongLong(), 9);
}

void TestAiImageProcess::answersInRequestOrderWithTheirIds()
{
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    // A style id above 2^31 keeps all its bits.
    const qlonglong big = (qlonglong(1) << 40) + 5;
    run.request(m_shapes, 0, 1, QStringLiteral("a"));
    run.request(m_lines, 1, big, QStringLiteral("b"));
    run.request(m_subject, 2, 3, QStringLiteral("c"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 3, 10000);
    QCOMPARE(results.at(0).at(3).toString(), QStringLiteral("a"));
    QCOMPARE(results.at(1).at(3).toString(), QStringLiteral("b"));
    QCOMPARE(results.at(2).at(3).toString(), QStringLiteral("c"));
    QCOMPARE(results.at(0).at(2).toLongLong(), 1);
    QCOMPARE(results.at(1).at(2).toLongLong(), big);
    QCOMPARE(results.at(2).at(2).toLongLong(), 3);
    // Read directly from the test thread, after the third answer and with no request outstanding,
    // so it must hold the latest SVG.
    QCOMPARE(run.worker->lastSvg(), results.at(2).at(0).toByteArray());
}

void TestAiImageProcess::failsForUnknownTypeAndUnreadableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    // The first two rows pair a readable file with types just outside 0 to 2, so only the type can
    // fail. The others pair valid types with a missing file.
    QTest::newRow("type 3") << QStringLiteral("shapes.png") << 3;
    QTest::newRow("type -1") << QStringLiteral("shapes.png") << -1;
    QTest::newRow("missing, cutting") << QStringLiteral("none.png") << 0;
    QTest::newRow("missing, pen") << QStringLiteral("none.png") << 1;
    QTest::newRow("missing, print") << QStringLiteral("none.png") << 2;
}

void TestAiImageProcess::failsForUnknownTypeAndUnreadableFile()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    WorkerThread run;
    QSignalSpy results(run.worker, &AiImageProcess::sig_imageToSVGResult);
    run.request(m_dir.filePath(file), type, 4, QStringLiteral("x"));
    // The next request is answered too.
    run.request(m_shapes, 0, 5, QStringLiteral("y"));
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, 10000);
    QVERIFY(results.at(0).at(0).toByteArray().isEmpty());
    QVERIFY(!results.at(0).at(1).toBool());
    QCOMPARE(results.at(0).at(2).toLongLong(), 4);
    QCOMPARE(results.at(0).at(3).toString(), QStringLiteral("x"));
    QVERIFY(results.at(1).at(1).toBool());
}

void TestAiImageProcess::matrixRoundTripKeepsPixels()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    // Low alpha exposes a detour through premultiplied colour: red 10 at alpha 40 would shrink to
    // 2 and return as about 13.
    image.fill(qRgba(10, 20, 30, 40));
    image.setPixel(2, 1, qRgba(200, 100, 50, 255));
    const cv::Mat mat = AiImageProcess::imageToMat(image);
    QCOMPARE(mat.type(), CV_8UC4);
    // OpenCV takes row before column, so pixel x 2, y 1 is at(1, 2), and channel 0 is blue, here
    // 50.
    QCOMPARE(mat.at<cv::Vec4b>(1, 2)[0], uchar(50));
    QCOMPARE(AiImageProcess::matToImage(mat), image);
    // Three channels gain an opaque alpha.
    cv::Mat bgr(1, 1, CV_8UC3, cv::Scalar(1, 2, 3));
    // The matrix holds blue 1, green 2, red 3, so the order is reversed in the expected pixel.
    QCOMPARE(AiImageProcess::matToImage(bgr).pixel(0, 0), qRgba(3, 2, 1, 255));
}

FERROW_TEST_MAIN(TestAiImageProcess)
#include "tst_aiimageprocess.moc"
