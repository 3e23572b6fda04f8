// Putting a generated image on the canvas: finding or fetching its file,
// one conversion per file and style while it runs, material names from the
// style catalogue, and the failure toast.

#include "testmain.h"

#include "aifixture.h"
#include "fixtures.h"
#include "klwebcommon.h"
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QUrl>

using namespace AiFixture;

namespace {

// Equals 1099511627779. Its low 32 bits alone are 3, so an id that passed through an int on its
// way would match no catalogue entry and come back as a different number.
const qint64 kBigId = (qint64(1) << 40) + 3;

// Cutting (11, type 0), pen (31, type 1), a style above 2^31 (type 2).
QJsonObject catalogueWithTypes()
{
    // One style per type, so the type and material name seen by a test show which entry was looked
    // up.
    return catalogue({group(0, {style(11, "red1", 1)}), group(1, {style(31, "pen1", 1)}),
                      group(2, {style(kBigId, "big", 1)})});
}

QImage shapes()
{
    return Fixtures::makeImage(QSize(80, 60));
}

// QBuffer writes through the pointer straight into the array, so the array is declared first,
// outlives the buffer and is complete once save() returns.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A delay keeps the download in flight long enough for a test to act while it runs.
HttpTestServer::Reply imageReply(const QByteArray& body, int delayMs = 0)
{
    HttpTestServer::Reply reply;
    reply.body = body;
    reply.delayMs = delayMs;
    return reply;
}

// Writes a prompt and, a minute later, its reply under the same receive id. Call it before
// controllerReady(), so that the rows are there when the controller loads its first page.
void storeReply(qint64 receiveId, const QStringList& urls)
{
    AIMessageStore store;
    AIChatMessageData sent = storedRow(guestKey(), true, receiveId, QDateTime::currentDateTime().addSecs(-120));
    // QVERIFY only leaves this helper: the calling test is marked as failed but runs on.
    QVERIFY(store.insertMessage(sent));
    AIChatMessageData reply = storedRow(guestKey(), false, receiveId, QDateTime::currentDateTime().addSecs(-60), urls);
    QVERIFY(store.insertMessage(reply));
}

int requestsOf(const HttpTestServer& server, const QString& path)
{
    int count = 0;
    for (const HttpTestServer::Request& request : server.requests())
        count += request.path == path ? 1 : 0;
    return count;
}

}

// Each test puts a picture in the guest's cache or behind the server, calls addToCanvas() and
// watches two signals. sig_imageConverToSVG carries the file and the style type when a conversion
// starts; sig_addSvgData carries the SVG bytes, the material name, the style id and a flag when it
// has succeeded. A failure shows up as a toast instead.
class TestAiCanvasAdd : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_world = std::make_unique<World>();
        QVERIFY(m_world->start());
        // Has to follow start(), which registers the default catalogue under the same path; that
        // one has no style of type 1.
        m_world->server.setJsonReply("GET", kCataloguePath, catalogueWithTypes());
    }
    void cleanup()
    {
        // The controllers are locals of the tests, so they are gone before the server and the
        // toast parent they point to.
        m_world.reset();
        signOut();
    }

    void twoClicksDuringDownloadGiveOneDownloadAndOneConversion()
    {
        HttpTestServer& server = m_world->server;
        // The reply's own download is slow; both clicks come while it runs.
        server.setReply("GET", "/img/a.png", imageReply(pngBytes(shapes()), 400));
        const QString url = server.baseUrl() + "/img/a.png";
        storeReply(5, {url});
        auto controller = controllerReady();
        // The spies are made after the controller has settled and before the first click, so their
        // counts cover the clicks alone.
        QSignalSpy added(controller.get(), &AIChatController::sig_addSvgData);
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        controller->addToCanvas(5, 11, url);
        controller->addToCanvas(5, 11, url);
        QVERIFY(added.wait(10000));
        // A second conversion, had one started, would still be running at the first result. The
        // counts below are final only when none is left.
        QTRY_COMPARE(controller->conversionsInFlight(), 0);
        QCOMPARE(requestsOf(server, "/img/a.png"), 1);
        QCOMPARE(converting.count(), 1);
        QCOMPARE(added.count(), 1);
        QVERIFY(added.at(0).at(0).toByteArray().contains("<svg"));
        QCOMPARE(added.at(0).at(1).toString(), AIChatController::tr("cut_base"));
        QCOMPARE(added.at(0).at(2).toLongLong(), 11);
        QVERIFY(added.at(0).at(3).toBool());
    }

    // The file is already on disk, so no download comes first and the conversion starts inside
    // addToCanvas() itself.
    void cachedImageConvertsOnceWhileRunning()
    {
        const QString file = Fixtures::writeImage(guestCacheDir(), "held.png", shapes());
        auto controller = controllerReady();
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        QSignalSpy added(controller.get(), &AIChatController::sig_addSvgData);
        controller->addToCanvas(1, 11, file);
        controller->addToCanvas(1, 11, file);
        // No event loop runs between the two calls and this check: the first call has started its
        // conversion and the second was dropped against it.
        QCOMPARE(converting.count(), 1);
        // wait() sees only signals emitted after it is called, so this also relies on the result
        // coming through the event loop and not from within addToCanvas().
        QVERIFY(added.wait(10000));
        // Without this wait the third add could meet the first conversion still running and be
        // dropped as a repeat.
        QTRY_COMPARE(controller->conversionsInFlight(), 0);
        // Once it has finished, the same image converts again.
        controller->addToCanvas(1, 11, file);
        QCOMPARE(converting.count(), 2);
        QTRY_COMPARE(added.count(), 2);
    }

    void localPathsAndFileUrlsConvertDirectly_data()
    {
        QTest::addColumn<bool>("asUrl");
        QTest::newRow("plain path") << false;
        QTest::newRow("file URL") << true;
    }
    // Both rows must end in the same call: the file URL is turned back into the plain path before
    // the conversion signal is sent.
    void localPathsAndFileUrlsConvertDirectly()
    {
        QFETCH(bool, asUrl);
        const QString file = Fixtures::writeImage(guestCacheDir(), "direct.png", shapes());
        auto controller = controllerReady();
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        // No reply with receive id 99 is loaded.
        controller->addToCanvas(99, 11, asUrl ? QUrl::fromLocalFile(file).toString() : file);
        QCOMPARE(converting.count(), 1);
        QCOMPARE(converting.at(0).at(0).toString(), file);
        QCOMPARE(converting.at(0).at(1).toInt(), 0);
    }

    void unmatchedUrlUsesTheFirstImage()
    {
        HttpTestServer& server = m_world->server;
        // Slow, so the add finds the download not yet done.
        server.setReply("GET", "/img/first.png", imageReply(pngBytes(shapes()), 300));
        // The same bytes as the first picture, so only the file path can tell which of the two was
        // converted.
        server.setReply("GET", "/img/second.png", imageReply(pngBytes(shapes()), 300));
        storeReply(6, {server.baseUrl() + "/img/first.png", server.baseUrl() + "/img/second.png"});
        auto controller = controllerReady();
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        controller->addToCanvas(6, 11, server.baseUrl() + "/img/elsewhere.png");
        QTRY_COMPARE_WITH_TIMEOUT(converting.count(), 1, 10000);
        // The trailing 0 is the position in the reply: the cache path is that of its first image,
        // although the click named an address the reply does not hold.
        const QString expected = AIChatController::imageCacheFilePath(guestKey(), 6, "", server.baseUrl() + "/img/first.png", 0);
        QCOMPARE(converting.at(0).at(0).toString(), expected);
        QCOMPARE(requestsOf(server, "/img/elsewhere.png"), 0);
    }

    // The address is one of the reply's own images, so the lookup succeeds and it is the address
    // itself that gets refused.
    void ftpAddressIsRefused()
    {
        storeReply(7, {"ftp://127.0.0.1/img/a.png"});
        auto controller = controllerReady();
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        // Must be set before the call. The test also fails if this exact warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "add AI image to canvas failed: invalid image url");
        controller->addToCanvas(7, 11, "ftp://127.0.0.1/img/a.png");
        QCOMPARE(controller->pendingCanvasAdds(), 0);
        QCOMPARE(controller->downloadsInFlight(), 0);
        QCOMPARE(converting.count(), 0);
    }

    void materialNameFollowsTheStyle_data()
    {
        QTest::addColumn<qint64>("styleId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("cutting") << qint64(11) << AIChatController::tr("cut_base") << 0;
        QTest::newRow("pen") << qint64(31) << AIChatController::tr("cut_pen") << 1;
        QTest::newRow("above 2^31") << kBigId << AIChatController::tr("cut_PrintThenCut") << 2;
        // An id missing from the catalogue still converts, as type 0 and under the fixed name
        // "123".
        QTest::newRow("unknown") << qint64(12345) << QStringLiteral("123") << 0;
    }
    void materialNameFollowsTheStyle()
    {
        QFETCH(qint64, styleId);
        QFETCH(QString, name);
        QFETCH(int, type);
        // Lines convert under every style type.
        QImage lines(100, 100, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        lines.fill(Qt::white);
        {
            // The scope ends the painter before the image is written to disk.
            QPainter painter(&lines);
            painter.setPen(QPen(Qt::black, 4));
            painter.drawRect(20, 20, 60, 60);
        }
        const QString file = Fixtures::writeImage(guestCacheDir(), "lines.png", lines);
        auto controller = controllerReady();
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        QSignalSpy added(controller.get(), &AIChatController::sig_addSvgData);
        controller->addToCanvas(1, styleId, file);
        QCOMPARE(converting.at(0).at(1).toInt(), type);
        QVERIFY(added.wait(10000));
        QCOMPARE(added.at(0).at(1).toString(), name);
        // For the big id this shows that all 64 bits survive the round trip: 1099511627779 comes
        // back, not 3.
        QCOMPARE(added.at(0).at(2).toLongLong(), styleId);
    }

    void emptyResultShowsFailureToast()
    {
        // No dark pixel: the pen result is empty.
        QImage white(50, 50, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QString file = Fixtures::writeImage(guestCacheDir(), "white.png", white);
        auto controller = controllerReady();
        QSignalSpy added(controller.get(), &AIChatController::sig_addSvgData);
        // Style 31 is the pen style, type 1 in this file's catalogue.
        controller->addToCanvas(1, 31, file);
        QTRY_VERIFY(toastTexts(&m_world->toastParent).contains(AIChatController::tr("失败")));
        QCOMPARE(controller->conversionsInFlight(), 0);
        QCOMPARE(added.count(), 0);
    }

    void nothingWithoutCanvas()
    {
        const QString file = Fixtures::writeImage(guestCacheDir(), "none.png", shapes());
        auto controller = controllerReady();
        // Comes after controllerReady(), which turns the requirement off for the other tests.
        controller->setRequireCanvas(true);
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        controller->addToCanvas(1, 11, file);
        // A cached file starts converting within the call, so a zero right here is conclusive
        // without waiting.
        QCOMPARE(converting.count(), 0);
    }

    // Closing reports a change and resets address and scale even when nothing was open.
    void closingWithoutPopupSignalsOnce()
    {
        auto controller = controllerReady();
        QSignalSpy changed(controller.get(), &AIChatController::previewImageChanged);
        controller->closeImagePreview();
        QCOMPARE(changed.count(), 1);
        QVERIFY(controller->previewImageUrl().isEmpty());
        QCOMPARE(controller->previewImageScale(), 0);
        // Without a main window there is no popup to open.
        controller->showImagePreview(1, 11, 0, "http://x/a.png", 1, "chat");
        QVERIFY(controller->previewImageUrl().isEmpty());
    }

    void chatStyleIsKeptByTheWebCommon()
    {
        KLWebCommon common;
        QSignalSpy changed(&common, &KLWebCommon::styleDataChanged);
        const QVariantMap style{{"id", qlonglong(kBigId)}, {"type", 2}, {"name", "big"}};
        // Called by name through the meta-object, so the method must stay invokable with a
        // QVariantMap argument.
        QVERIFY(QMetaObject::invokeMethod(&common, "setStyleData", Q_ARG(QVariantMap, style)));
        QCOMPARE(common.styleData(), style);
        common.setStyleData(style);
        // Setting an equal map again sends no second signal.
        QCOMPARE(changed.count(), 1);
    }

private:
    // Turns the canvas requirement off, since the tests have no canvas, and returns only after the
    // controller has settled or the wait has timed out.
    std::unique_ptr<AIChatController> controllerReady()
    {
        auto controller = m_world->controller();
        controller->setRequireCanvas(false);
        // QVERIFY expands to a plain return, which a function returning a pointer cannot hold; the
        // void lambda gives it a place. After a failure the controller is still returned.
        [&] { QVERIFY(settle(*controller, m_world->server)); }();
        return controller;
    }

    std::unique_ptr<World> m_world;
};

FERROW_TEST_MAIN(TestAiCanvasAdd)
#include "tst_aicanvasadd.moc"
