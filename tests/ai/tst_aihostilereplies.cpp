// Replies and stored rows that name pictures elsewhere than on the service
// hosts: local files, plain paths, other hosts and schemes. They are dropped
// before anything shows, is fetched, stored or traced into the design.

#include "testmain.h"

#include "aifixture.h"
#include "aipictureaddress.h"
#include "fixtures.h"
#include <QBuffer>
#include <QUrl>

using namespace AiFixture;

namespace {

// A real encoded picture, so a download that is let through also passes as an image and ends up in
// the cache.
QByteArray pngBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Fixtures::makeImage(QSize(40, 30)).save(&buffer, "PNG");
    return bytes;
}

HttpTestServer::Reply imageReply()
{
    HttpTestServer::Reply reply;
    reply.body = pngBytes();
    return reply;
}

QJsonObject generatedWith(qint64 taskId, const QStringList& urls)
{
    return generated(taskId, urls);
}

// Needs a list that is not empty, since QList::last() has no fallback. The callers have sent a
// message before they ask.
QVariantMap lastRow(const AIChatController& controller)
{
    return controller.messageList().last().toMap();
}

// Gives an empty map while the reply is not in the list, so it can be polled until the row has
// loaded.
QVariantMap rowOf(const AIChatController& controller, qint64 receiveId)
{
    return AIChatController::findReceivedRow(controller.messageList(), receiveId, guestKey());
}

} // namespace

// Two servers on the same address take part: the one in m_world is a service host, m_other is not,
// and they differ by port alone. An empty request log on m_other shows that a dropped address was
// not even asked for.
class TestAiHostileReplies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // the user's own picture, outside the assistant's cache
        m_secret = Fixtures::writeImage(m_dir.path(), "secret.png", Fixtures::makeImage(QSize(60, 40)));
        // another host: the same address on another port
        QVERIFY(m_other.listen());
        // The other host answers with a proper picture, so nothing but the address rule can be the
        // reason when it is missing from a reply.
        m_other.setReply("GET", "/img/b.png", imageReply());
    }
    void init()
    {
        m_world = std::make_unique<World>();
        QVERIFY(m_world->start());
        m_world->server.setReply("GET", "/img/a.png", imageReply());
    }
    void cleanup()
    {
        m_world.reset();
        // m_other lives as long as the test object, unlike the world's server. Its log is emptied
        // here so that one test's requests are not counted in the next.
        m_other.clearRequests();
        signOut();
    }

    // Qt Test calls this before init(), when the server for the row does not exist and its port is
    // unknown. The addresses therefore carry {api} and {loopbackName}, which addressRule()
    // replaces.
    void addressRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("api host, loopback http") << "{api}/img/a.png" << true;
        QTest::newRow("storage host") << kPictureHost + "/img/a.png" << true;
        QTest::newRow("https service host") << "https://admin.example/img/a.png" << true;
        QTest::newRow("service host over plain http") << "http://admin.example/img/a.png" << false;
        // Port 443 is the https default, so host and port both match the service host here and the
        // scheme alone has to refuse it.
        QTest::newRow("plain http on the service host's port") << "http://admin.example:443/img/a.png" << false;
        QTest::newRow("service host set up with plain http") << "http://plain.example/img/a.png" << false;
        QTest::newRow("loopback name over plain http") << "{loopbackName}/img/a.png" << true;
        // A loopback address is not enough by itself; the port must be that of a configured host
        // too.
        QTest::newRow("another port of loopback") << "http://127.0.0.1:2/img/a.png" << false;
        QTest::newRow("another host") << "https://elsewhere.example/img/a.png" << false;
        QTest::newRow("file URL") << "file:///etc/hostname" << false;
        QTest::newRow("plain path") << "/etc/hostname" << false;
        QTest::newRow("relative path") << "img/a.png" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/img/a.png" << false;
        // The host, scheme and port are those of an allowed address; the user info makes the
        // difference.
        QTest::newRow("user info") << "https://me:pw@admin.example/img/a.png" << false;
        QTest::newRow("empty") << "" << false;
    }
    void addressRule()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
        config->setHost(QStringLiteral("admin"), QStringLiteral("https://admin.example"));
        // a service host set up without https: only a loopback one may use http
        config->setHost(QStringLiteral("designToolAdmin"), QStringLiteral("http://plain.example"));
        const QUrl api(m_world->server.baseUrl());
        // Registers the test server a second time under the name localhost, which makes the
        // loopback name a service host with a matching port.
        config->setHost(QStringLiteral("account"), QStringLiteral("http://localhost:%1").arg(api.port()));
        address.replace("{api}", m_world->server.baseUrl());
        address.replace("{loopbackName}", QStringLiteral("http://localhost:%1").arg(api.port()));
        QCOMPARE(AIPictureAddress::isAllowed(address), allowed);
        // The configuration is one shared instance, so the hosts set for this row are emptied
        // again before other tests use it.
        config->setHost(QStringLiteral("admin"), QString());
        config->setHost(QStringLiteral("designToolAdmin"), QString());
        config->setHost(QStringLiteral("account"), QString());
    }

    void generationKeepsOnlyServiceHostPictures()
    {
        HttpTestServer& server = m_world->server;
        const QString good = server.baseUrl() + "/img/a.png";
        // Five addresses, of which the last is on a service host: a file URL, the same file as a
        // plain path, a picture another port would really serve, a foreign host, and the good one.
        server.setJsonReply("POST", kGeneratePath,
                            generatedWith(77, {QUrl::fromLocalFile(m_secret).toString(), m_secret,
                                               m_other.baseUrl() + "/img/b.png", "https://elsewhere.example/c.png",
                                               good}));
        auto controller = m_world->controller();
        // Lets addToCanvas() go ahead although the test has no canvas open.
        controller->setRequireCanvas(false);
        QVERIFY(settle(*controller, server));
        controller->sendMessage("a cat");
        QTRY_VERIFY(!controller->generationInFlight());
        // The end of the generation does not mean the pictures are there; the download runs after
        // it, and the checks below need the cached file.
        QTRY_COMPARE_WITH_TIMEOUT(controller->downloadsInFlight(), 0, 10000);

        const QVariantMap reply = lastRow(*controller);
        QCOMPARE(reply.value("receiveId").toLongLong(), 77);
        QCOMPARE(reply.value("networkImageUrls").toStringList(), QStringList{good});
        // the one picture left keeps its own id
        QCOMPARE(reply.value("imageIds").toStringList(), QStringList{"I5"});
        QCOMPARE(reply.value("imageUrls").toStringList().size(), 1);
        const QVariantList stored = AIMessageStore().loadMessages(guestKey());
        // The prompt and its reply, in that order, so the reply is at 1. The store must hold the
        // filtered list as well, or the dropped addresses would return at the next load.
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1).toMap().value("networkImageUrls").toStringList(), QStringList{good});
        QVERIFY(m_other.requests().isEmpty());

        // the user's file named as the picture is not traced
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        // The file exists and is a readable picture, so its place outside the cache is the reason
        // it is refused, in either spelling.
        controller->addToCanvas(77, 11, QUrl::fromLocalFile(m_secret).toString());
        controller->addToCanvas(77, 11, m_secret);
        QCOMPARE(converting.count(), 0);
        // the served picture is
        controller->addToCanvas(77, 11, reply.value("imageUrls").toStringList().first());
        QCOMPARE(converting.count(), 1);
        QVERIFY(converting.at(0).at(0).toString().startsWith(AIChatController::imageCacheDirForUser(guestKey())));
    }

    void generationWithNoServiceHostPictureFails_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::newRow("file URL") << QStringList{"file:///etc/hostname"};
        QTest::newRow("plain path") << QStringList{"/etc/hostname"};
        QTest::newRow("another host") << QStringList{"https://elsewhere.example/a.png"};
        QTest::newRow("another loopback port") << QStringList{"http://127.0.0.1:2/a.png"};
    }
    // When no address is left, the whole generation counts as failed: the row is marked as not
    // sent, one toast appears, and neither prompt nor reply is stored.
    void generationWithNoServiceHostPictureFails()
    {
        QFETCH(QStringList, urls);
        m_world->server.setJsonReply("POST", kGeneratePath, generatedWith(78, urls));
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        controller->sendMessage("a cat");
        QTRY_VERIFY(!controller->generationInFlight());
        QVERIFY(!lastRow(*controller).value("sendIsSuccess").toBool());
        QCOMPARE(toastTexts(&m_world->toastParent), QStringList{AIChatController::tr("cut_Send_failed2")});
        QVERIFY(AIMessageStore().loadMessages(guestKey()).isEmpty());
    }

    void cataloguePreviewsOffTheServiceHostsAreDropped()
    {
        HttpTestServer& server = m_world->server;
        QJsonObject local = style(11, "local");
        local.insert("previewUrl", "file:///etc/hostname");
        QJsonObject other = style(12, "other");
        other.insert("previewUrl", m_other.baseUrl() + "/img/b.png");
        QJsonObject path = style(13, "path", 3);
        // An address without a scheme but with a host. It looks like a path and would take on the
        // scheme of whatever it is resolved against.
        path.insert("previewUrl", "//elsewhere.example/p.png");
        const QJsonObject served = style(14, "served", 4);
        server.setJsonReply("GET", kCataloguePath, catalogue({group(0, {local, other, path, served})}));
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, server));
        QMap<QString, QString> previews;
        for (const QVariant& item : controller->imageStyleList())
            previews.insert(item.toMap().value("name").toString(), item.toMap().value("previewUrl").toString());
        // The styles stay in the list and lose just their preview. The count matters because
        // value() also gives an empty string for a name that is not there, so the next three
        // checks would pass for styles that had vanished.
        QCOMPARE(previews.size(), 4);
        QCOMPARE(previews.value("local"), QString());
        QCOMPARE(previews.value("other"), QString());
        QCOMPARE(previews.value("path"), QString());
        QCOMPARE(previews.value("served"), server.baseUrl() + "/p/served");
    }

    void storedRowsShowOnlyServiceHostPicturesAndCachedFiles()
    {
        const QString good = m_world->server.baseUrl() + "/img/a.png";
        const QString cached = Fixtures::writeImage(guestCacheDir(), "kept.png", Fixtures::makeImage(QSize(20, 20)));
        {
            // The block closes this store before the controller starts to read the same messages.
            AIMessageStore store;
            AIChatMessageData sent = storedRow(guestKey(), true, 9, QDateTime::currentDateTime().addSecs(-60));
            QVERIFY(store.insertMessage(sent));
            AIChatMessageData reply = storedRow(guestKey(), false, 9, QDateTime::currentDateTime().addSecs(-50));
            reply.imageUrls = QStringList{QUrl::fromLocalFile(m_secret).toString(), m_other.baseUrl() + "/img/b.png",
                                          m_secret, good};
            reply.networkImageUrls = reply.imageUrls;
            // a local entry outside the cache, and one inside
            reply.localImageUrls = QStringList{QUrl::fromLocalFile(m_secret).toString(), QString(), m_secret,
                                               QUrl::fromLocalFile(cached).toString()};
            QVERIFY(store.insertMessage(reply));
        }
        auto controller = m_world->controller();
        QVERIFY(settle(*controller, m_world->server));
        QTRY_VERIFY(!rowOf(*controller, 9).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(controller->downloadsInFlight(), 0, 10000);
        const QVariantMap row = rowOf(*controller, 9);
        // Refused entries are blanked here, not removed as in a fresh generation, so index 3 still
        // means the same picture in both lists.
        QCOMPARE(row.value("imageUrls").toStringList(),
                 (QStringList{QString(), QString(), QString(), QUrl::fromLocalFile(cached).toString()}));
        QCOMPARE(row.value("networkImageUrls").toStringList(), (QStringList{QString(), QString(), QString(), good}));
        QVERIFY(m_other.requests().isEmpty());
        // The cached copy serves the good entry, so even the permitted address is not requested.
        QCOMPARE(countRequests(m_world->server, "/img/a.png"), 0);
    }

    void filesOutsideTheCacheAreNotTraced_data()
    {
        QTest::addColumn<bool>("asUrl");
        QTest::newRow("plain path") << false;
        QTest::newRow("file URL") << true;
    }
    void filesOutsideTheCacheAreNotTraced()
    {
        QFETCH(bool, asUrl);
        auto controller = m_world->controller();
        controller->setRequireCanvas(false);
        QVERIFY(settle(*controller, m_world->server));
        QSignalSpy converting(controller.get(), &AIChatController::sig_imageConverToSVG);
        // Has to be set before the call that logs it. Qt Test fails the test if the message does
        // not come, so this also checks that the refusal is reported.
        QTest::ignoreMessage(QtWarningMsg, "add AI image to canvas failed: the file is not in the AI image cache");
        controller->addToCanvas(99, 11, asUrl ? QUrl::fromLocalFile(m_secret).toString() : m_secret);
        QCOMPARE(converting.count(), 0);
        QCOMPARE(controller->conversionsInFlight(), 0);
        // a neighbour of the cache folder by name is outside it as well
        const QString twin = FileUtil::getAppdataDir() + "/ai/image_cachex";
        const QString file = Fixtures::writeImage(twin, "twin.png", Fixtures::makeImage(QSize(20, 20)));
        controller->addToCanvas(99, 11, file);
        QCOMPARE(converting.count(), 0);
    }

private:
    std::unique_ptr<World> m_world;
    // Shared by all tests of the class, as are the folder and the file below; m_dir removes its
    // contents when it is destroyed, so it must outlive the use of m_secret.
    HttpTestServer m_other;
    QTemporaryDir m_dir;
    QString m_secret;
};

FERROW_TEST_MAIN(TestAiHostileReplies)
#include "tst_aihostilereplies.moc"
