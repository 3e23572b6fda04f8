// The chat's per-user image cache: names, the download queue against the
// loopback server, retries, and cached files shown without a download.

#include "testmain.h"

#include "aifixture.h"
#include "fixtures.h"
#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageWriter>
#include <QUrl>

using namespace AiFixture;

namespace {

QByteArray pngBytes(const QSize& size = QSize(40, 30))
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Fixtures::makeImage(size).save(&buffer, "PNG");
    return bytes;
}

// Bitwise CRC-32 as used for PNG chunks: starts from all ones, takes the low bit first and inverts
// the result.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits where
        // char is signed.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header declares width x height.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // After the 8-byte signature and the 4-byte length, the header chunk has its type at 12, the
    // width at 16, the height at 20 and its checksum at 29. Numbers are stored high byte first:
    // 20000 is 0x4E20 and becomes 00 00 4E 20.
    QByteArray bytes = pngBytes();
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = char((width >> (24 - 8 * i)) & 0xFF);
        bytes[20 + i] = char((height >> (24 - 8 * i)) & 0xFF);
    }
    // Covers the 4 type bytes and 13 data bytes, 17 from offset 12. With the old checksum a reader
    // could reject the file as damaged, and the size rule would not be what is tested.
    const quint32 crc = crc32(bytes.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

// The delay holds the answer back, which keeps a download under way long enough for a test to act
// or for requests to overlap.
HttpTestServer::Reply imageReply(const QByteArray& body, int delayMs = 0)
{
    HttpTestServer::Reply reply;
    reply.body = body;
    reply.delayMs = delayMs;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
    return reply;
}

// Lower-case hex of the UTF-8 bytes. The tests use it to work out the expected file and folder
// names independently of the controller.
QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// One stored reply of the guest with the server URLs (and optionally no
// "networkImageUrls").
void storeReply(qint64 receiveId, const QStringList& urls, bool withNetworkUrls = true)
{
    AIMessageStore store;
    // The prompt shares the reply's id and is a minute older, so the pair loads in the order of a
    // real exchange.
    AIChatMessageData sent = storedRow(guestKey(), true, receiveId, QDateTime::currentDateTime().addSecs(-120));
    QVERIFY(store.insertMessage(sent));
    AIChatMessageData reply = storedRow(guestKey(), false, receiveId, QDateTime::currentDateTime().addSecs(-60), urls);
    if (!withNetworkUrls)
        reply.networkImageUrls.clear();
    QVERIFY(store.insertMessage(reply));
}

QVariantMap shownReply(const AIChatController& controller, qint64 receiveId)
{
    return AIChatController::findReceivedRow(controller.messageList(), receiveId, guestKey());
}

// Counts requests for pictures alone, since the controller also asks this server for other things
// while it settles. Repeated attempts for one picture count separately.
int imageRequests(const HttpTestServer& server)
{
    int count = 0;
    for (const HttpTestServer::Request& request : server.requests())
        count += request.path.startsWith(QLatin1String("/img/")) ? 1 : 0;
    return count;
}

}

// Most tests store a reply first and then start a controller, whose loading of that row sets off
// the downloads. They wait for downloadsInFlight() to reach 0 before they look at the request log,
// the files and the shown row.
class TestAiImageCache : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_world = std::make_unique<World>();
        QVERIFY(m_world->start());
    }
    void cleanup()
    {
        m_world.reset();
        signOut();
    }

    void fileNameFollowsReplyIndexAndHash_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("imageId");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("four-letter suffix, lower-cased") << "http://h/a/b.JPEG" << "" << 0 << "jpeg";
        QTest::newRow("png with id") << "http://h/c.png?x=1" << "I7" << 3 << "png";
        // Seven letters are too many for a suffix, so the name falls back to png, as it does with
        // no suffix at all.
        QTest::newRow("too long") << "http://h/c.picture" << "" << 1 << "png";
        QTest::newRow("none") << "http://h/c" << "" << 2 << "png";
        // Decoded, the suffix would be "p/g", and the slash would split the file name into a
        // folder and a file.
        QTest::newRow("encoded slash is no suffix") << "http://h/c.p%2Fg" << "" << 0 << "png";
    }
    void fileNameFollowsReplyIndexAndHash()
    {
        QFETCH(QString, url);
        QFETCH(QString, imageId);
        QFETCH(int, index);
        QFETCH(QString, suffix);
        const QString user = QStringLiteral("account:42");
        const QString path = AIChatController::imageCacheFilePath(user, 77, imageId, url, index);
        const QString hash = md5(QStringLiteral("%1|77|%2|%3|%4").arg(user).arg(index).arg(imageId, url));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("77_%1_%2.%3").arg(index).arg(hash, suffix));
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QFileInfo(FileUtil::getAppdataDir() + "/ai/image_cache/" + md5(user)).absoluteFilePath());
    }

    void folderWithoutUserIsGuest()
    {
        // The bare name "guest" stands for an empty key. A key that merely begins with that word
        // is hashed like an account's.
        QCOMPARE(QFileInfo(AIChatController::imageCacheDirForUser(QString())).fileName(), QStringLiteral("guest"));
        QCOMPARE(QFileInfo(AIChatController::imageCacheDirForUser(QStringLiteral("guest:x"))).fileName(),
                 md5(QStringLiteral("guest:x")));
    }

    void loadedReplyIsDownloadedOnceAndShownFromDisk()
    {
        HttpTestServer& server = m_world->server;
        const QString url = server.baseUrl() + "/img/a.png";
        // The 300 ms are needed for the two refresh calls below: they must meet a download that is
        // still running.
        server.setReply("GET", "/img/a.png", imageReply(pngBytes(), 300));
        storeReply(5, {url});
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        QTRY_COMPARE(imageRequests(server), 1);
        // Asking again while the download runs starts nothing.
        controller->refreshMessageImage(5, url);
        controller->refreshMessageImage(5, url);
        QTRY_COMPARE(controller->downloadsInFlight(), 0);
        QCOMPARE(imageRequests(server), 1);
        // The stored reply has no image ids, so the name is built with an empty id and index 0.
        // The expected path must use the same inputs as the controller or it names another file.
        const QString path = AIChatController::imageCacheFilePath(guestKey(), 5, "", url, 0);
        QVERIFY(QFileInfo::exists(path));
        const QVariantMap reply = shownReply(*controller, 5);
        QCOMPARE(reply.value("imageUrls").toStringList(), QStringList{QUrl::fromLocalFile(path).toString()});
        // Only the shown entry turns into the local file. The server address stays beside it, and
        // the file name is derived from that address.
        QCOMPARE(reply.value("networkImageUrls").toStringList(), QStringList{url});
        // The store keeps the file URL for the next start.
        AIMessageStore store;
        const QVariantList rows = store.loadRecentMessages(guestKey(), 10);
        QCOMPARE(AIChatController::findReceivedRow(rows, 5, guestKey()).value("localImageUrls").toStringList(),
                 QStringList{QUrl::fromLocalFile(path).toString()});
    }

    void downloadsRunTwoAtATime()
    {
        HttpTestServer& server = m_world->server;
        QStringList urls;
        for (int i = 0; i < 5; ++i) {
            const QString path = QStringLiteral("/img/%1.png").arg(i);
            // With 150 ms per answer the five downloads would pile up on the server if they were
            // not queued.
            server.setReply("GET", path, imageReply(pngBytes(), 150));
            urls << server.baseUrl() + path;
        }
        storeReply(6, urls);
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        QTRY_COMPARE_WITH_TIMEOUT(controller->downloadsInFlight(), 0, 10000);
        QCOMPARE(imageRequests(server), 5);
        QVERIFY(controller->activeDownloads() == 0);
        // The server counts every request it is handling, not just pictures, so the limit leaves
        // room for one other call beside two downloads.
        QVERIFY2(server.maxInFlight() <= 3, qPrintable(QString::number(server.maxInFlight())));
        const QStringList shown = shownReply(*controller, 6).value("imageUrls").toStringList();
        for (const QString& entry : shown)
            QVERIFY2(QUrl(entry).isLocalFile(), qPrintable(entry));
    }

    void failedDownloadIsRetriedTwiceThenGivenUp()
    {
        HttpTestServer& server = m_world->server;
        const QString url = server.baseUrl() + "/img/broken.png";
        QList<qint64> times;
        QElapsedTimer clock;
        clock.start();
        server.setResponder("GET", "/img/broken.png", [&](const HttpTestServer::Request&) {
            // Notes when each attempt arrives; the gaps between these times are compared further
            // down.
            times << clock.elapsed();
            HttpTestServer::Reply reply;
            // A successful status with no bytes must be treated as a failed download, not as an
            // empty picture to be cached.
            reply.status = 200;   // empty bytes
            return reply;
        });
        storeReply(7, {url});
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        // The first attempt has arrived but the download is not given up, so the add that follows
        // has something to wait for and is queued.
        QTRY_COMPARE(imageRequests(server), 1);
        // A waiting add for this image is dropped with the download.
        controller->setRequireCanvas(false);
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        controller->addToCanvas(7, 11, url);
        QCOMPARE(controller->pendingCanvasAdds(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(controller->downloadsInFlight(), 0, 8000);
        // The first attempt and two retries. Both gaps must be at least 1400 ms, so an immediate
        // repeat would fail here.
        QCOMPARE(times.size(), 3);
        QVERIFY2(times.at(1) - times.at(0) >= 1400 && times.at(2) - times.at(1) >= 1400,
                 qPrintable(QString("%1 %2 %3").arg(times.at(0)).arg(times.at(1)).arg(times.at(2))));
        QCOMPARE(controller->pendingCanvasAdds(), 0);
        QCOMPARE(converting.count(), 0);
        // After giving up, the row goes on showing the server's address; it is not blanked.
        QCOMPARE(shownReply(*controller, 7).value("imageUrls").toStringList(), QStringList{url});
    }

    void cachedFileIsShownWithoutDownload()
    {
        HttpTestServer& server = m_world->server;
        const QString url = server.baseUrl() + "/img/held.png";
        const QString path = AIChatController::imageCacheFilePath(guestKey(), 8, "", url, 0);
        // Places the file under the exact name the controller will work out for this reply, and
        // does so before the controller loads it. No reply is set up for the address, so the
        // picture can come from nowhere but the disk.
        QVERIFY(!Fixtures::writeImage(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
                                      Fixtures::makeImage(QSize(20, 20)))
                     .isEmpty());
        storeReply(8, {url});
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        QCOMPARE(shownReply(*controller, 8).value("imageUrls").toStringList(),
                 QStringList{QUrl::fromLocalFile(path).toString()});
        QCOMPARE(imageRequests(server), 0);
    }

    void imageUrlsServeWhenServerUrlsAreMissing()
    {
        HttpTestServer& server = m_world->server;
        const QString url = server.baseUrl() + "/img/old.png";
        server.setReply("GET", "/img/old.png", imageReply(pngBytes()));
        // Leaves the addresses in imageUrls alone. The controller must take them as the server's
        // addresses, download from them and fill networkImageUrls in the shown row.
        storeReply(9, {url}, false);
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        QTRY_COMPARE(controller->downloadsInFlight(), 0);
        QCOMPARE(imageRequests(server), 1);
        QCOMPARE(shownReply(*controller, 9).value("networkImageUrls").toStringList(), QStringList{url});
        QVERIFY(QUrl(shownReply(*controller, 9).value("imageUrls").toStringList().value(0)).isLocalFile());
    }

    void refusesWhatIsNoDownloadablePicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("requests");
        QTest::newRow("ftp address") << "ftp" << 0;
        // One request: an answer that arrived in full but is refused for its content is not asked
        // for again, whereas the length case below goes through all three attempts.
        QTest::newRow("header beyond the size rules") << "huge" << 1;
        QTest::newRow("not a picture") << "text" << 1;
        QTest::newRow("announced beyond the cap") << "cap" << 3;
    }
    void refusesWhatIsNoDownloadablePicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, requests);
        HttpTestServer& server = m_world->server;
        QString url = server.baseUrl() + "/img/x.png";
        if (kind == "ftp")
            url = "ftp://127.0.0.1/img/x.png";
        HttpTestServer::Reply reply = imageReply(kind == "huge" ? pngHeader(20000, 20000) : QByteArray("<html>"));
        if (kind == "cap") {
            // The bytes are a valid picture and just the announced length is one over the limit,
            // so nothing else can cause the refusal.
            reply.body = pngBytes();
            reply.announcedLength = AIChatController::kMaxImageBytes + 1;
        }
        server.setReply("GET", "/img/x.png", reply);
        storeReply(10, {url});
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        QTRY_COMPARE_WITH_TIMEOUT(controller->downloadsInFlight(), 0, 8000);
        QCOMPARE(imageRequests(server), requests);
        const QString path = AIChatController::imageCacheFilePath(guestKey(), 10, "", url, 0);
        QVERIFY(!QFileInfo::exists(path));
        // an address off the service hosts is not shown either
        QCOMPARE(shownReply(*controller, 10).value("imageUrls").toStringList(),
                 QStringList{kind == "ftp" ? QString() : url});
    }

private:
    // Made anew for each test, so the server's request log starts empty and the exact counts above
    // hold whatever the test order.
    std::unique_ptr<World> m_world;
};

FERROW_TEST_MAIN(TestAiImageCache)
#include "tst_aiimagecache.moc"
