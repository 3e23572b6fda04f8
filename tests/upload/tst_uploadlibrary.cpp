#include "fileutil.h"
#include "fixtures.h"
#include "httptestserver.h"
#include "imagedetailitem.h"
#include "imagefilterpageview.h"
#include "klaccountmanager.h"
#include "common.h"
#include "klconfigmanager.h"
#include "klwarningwidget.h"
#include "testmain.h"
#include "uploaddbmanager.h"
#include "uploadreplies.h"

#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QJsonObject image(const QString& id, const QString& name = QString())
{
    return {{"id", id}, {"name", name.isEmpty() ? "image " + id : name}, {"materialFileKey", "key-" + id},
            {"thumbnailFileUrl", "/thumb/" + id + ".png"}, {"userId", 7}};
}

QJsonObject page(const QJsonArray& list, int total, bool empty = false)
{
    return {{"ok", true}, {"data", QJsonObject{{"emptyFlag", empty}, {"list", list}, {"total", total}, {"pages", 3}}}};
}

QStringList ids(const QList<ImageDetailItem*>& cards)
{
    QStringList out;
    for (ImageDetailItem* card : cards)
        out << card->imageInfo().id;
    return out;
}

}

class TestUploadLibrary : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    HttpTestServer m_server;
    QList<QJsonObject> m_pages;   // reply per page number, from 1

    int listRequests() const
    {
        int n = 0;
        for (const auto& request : m_server.requests())
            n += request.path == "/userImage/queryPage" ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.setResponder("POST", "/userImage/queryPage", [this](const HttpTestServer::Request& request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            const int number = body.value("pageNum").toInt();
            HttpTestServer::Reply reply;
            reply.body = QJsonDocument(m_pages.value(number - 1, page({}, 0, true))).toJson();
            return reply;
        });
        Kalvo::KLConfigManager::instance()->setHost("api", m_server.baseUrl());
        UploadDBManager::instance()->initAt(m_dir.filePath("library.db"));
    }
    void init()
    {
        m_server.clearRequests();
        m_pages.clear();
        Kalvo::KLAccountManager::Instance()->setAccountToken("t");
        Kalvo::KLAccountManager::Instance()->setLoginState(true);
        Common::Instance()->setLoginVisitor(false);
    }

    void readerBoundsAndMapsTheList()
    {
        QJsonArray many;
        for (int i = 0; i < ImageListReply::kMaxImages + 20; ++i)
            many.append(image(QString::number(i)));
        const ImageListReply reply = readImageListReply(QJsonDocument(page(many, 500)).toJson());
        QVERIFY(reply.ok);
        QCOMPARE(reply.list.size(), ImageListReply::kMaxImages);
        QCOMPARE(reply.total, 500);
        QCOMPARE(reply.list.first().userId, 7);
        QCOMPARE(reply.list.first().materialFileKey, QString("key-0"));
        QVERIFY(!readImageListReply("[1]").parsed);
        QVERIFY(!readImageListReply(R"({"ok":false,"data":{"list":[{"id":"1"}]}})").list.size());
        const ImageListReply noUser = readImageListReply(R"({"ok":true,"data":{"list":[{"id":"1"}]}})");
        QCOMPARE(noUser.list.first().userId, 0);
        QVERIFY(noUser.list.first().thumbnailFileUrl.isEmpty());
    }

    void cloudPagesAddEachCardOnce()
    {
        m_pages = {page({image("a"), image("b")}, 4), page({image("b"), image("c")}, 4)};
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(view.cloudCards().size(), 2);
        view.loadNextCloudPage();
        QTRY_COMPARE(listRequests(), 2);
        QTRY_COMPARE(ids(view.cloudCards()), QStringList({"a", "b", "c"}));
        QCOMPARE(view.countLabel()->text(), QString("(4)"));
        // An empty page takes the counter back, so the page is asked again.
        view.loadNextCloudPage();
        QTRY_COMPARE(listRequests(), 3);
        QTRY_COMPARE(view.cloudPage(), 2);
        view.loadNextCloudPage();
        QTRY_COMPARE(listRequests(), 4);
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("pageNum").toInt(), 3);
    }

    void signedOutSendsNothing()
    {
        Kalvo::KLAccountManager::Instance()->setLoginState(false);
        ImageFilterPageView view(nullptr, 1);
        view.loadNextCloudPage();
        view.loadNextCloudPage();
        QCOMPARE(view.cloudPage(), 0);
        QCOMPARE(listRequests(), 0);
        QCOMPARE(view.listStack()->currentIndex(), 2);
    }

    void refusedReplyAddsNothing()
    {
        m_pages = {QJsonObject{{"ok", false}, {"data", page({image("a")}, 1).value("data")}}};
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(listRequests(), 1);
        QTest::qWaitFor([] { return false; }, 100);
        QCOMPARE(view.cloudCards().size(), 0);
    }

    void lookupAddsOnlyTheAskedIdFirst()
    {
        m_pages = {page({image("a")}, 1)};
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(view.cloudCards().size(), 1);
        m_pages = {page({image("x", "Rose"), image("y", "Rose")}, 9)};
        view.getImageDataByName("Rose", "y");
        QTRY_COMPARE(ids(view.cloudCards()), QStringList({"y", "a"}));
        QCOMPARE(view.countLabel()->text(), QString("(2)"));
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("name").toString(),
                 QString("Rose"));
    }

    void cloudDeleteSendsTheIdAsOneSegment()
    {
        m_pages = {page({image("a/b c")}, 3)};
        // The server matches the path as QUrl decodes it.
        m_server.setJsonReply("GET", QUrl("/userImage/delete/a%2Fb%20c").path(), QJsonObject{{"ok", true}});
        ImageFilterPageView view(nullptr, 1);
        QTRY_COMPARE(view.cloudCards().size(), 1);
        view.slot_deleteImage(view.cloudCards().first()->imageInfo());
        auto* warning = view.findChild<KLWarningWidget*>();
        QVERIFY(warning);
        emit warning->sig_ok();
        QTRY_VERIFY(m_server.requests().last().path.startsWith("/userImage/delete/"));
        QCOMPARE(m_server.requests().last().path, QString("/userImage/delete/a%2Fb%20c"));
        QTRY_COMPARE(view.cloudCards().size(), 0);
        QCOMPARE(view.countLabel()->text(), QString("(2)"));
        // A card not loaded: the total still drops.
        SourceImageInfo unseen;
        unseen.id = "zz";
        m_server.setJsonReply("GET", "/userImage/delete/zz", QJsonObject{{"ok", true}});
        view.slot_deleteImage(unseen);
        emit view.findChildren<KLWarningWidget*>().last()->sig_ok();
        QTRY_COMPARE(view.countLabel()->text(), QString("(1)"));
    }

    void localDeleteRemovesBothCacheFiles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("removed");
        QTest::newRow("saver's id") << QString(32, QChar('a')) << true;
        // Names the same files by another spelling: refused all the same.
        QTest::newRow("other form") << "./" + QString(32, QChar('a')) << false;
    }
    void localDeleteRemovesBothCacheFiles()
    {
        QFETCH(QString, id);
        QFETCH(bool, removed);
        const QString folder = FileUtil::getAppdataDir() + "/upload/svg_cache";
        QDir().mkpath(folder);
        const QString svg = Fixtures::writeText(folder, QString(32, QChar('a')) + ".svg", "<svg/>");
        const QString thumb = Fixtures::writeImage(folder, QString(32, QChar('a')) + "_thumb.png",
                                                   Fixtures::makeImage(QSize(4, 4)));
        SourceImageInfo info;
        info.id = id;
        info.updateTime = "2026";
        QVERIFY(UploadDBManager::instance()->insertImage(info));
        ImageFilterPageView view(nullptr, 0);
        // Deleted without a card of its own shown.
        SourceImageInfo target = info;
        view.slot_deleteImage(target);
        emit view.findChild<KLWarningWidget*>()->sig_ok();
        QCOMPARE(QFile::exists(svg), !removed);
        QCOMPARE(QFile::exists(thumb), !removed);
        QFile::remove(svg);
        QFile::remove(thumb);
    }
};

FERROW_TEST_MAIN(TestUploadLibrary)
#include "tst_uploadlibrary.moc"
