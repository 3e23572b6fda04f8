#include "custommaterfilepath.h"
#include "makeallmaterset.h"
#include "makematerbutton.h"
#include "matertypeitem.h"
#include "httptestserver.h"
#include "testmain.h"

#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QSignalSpy>

namespace {

MATER_INFO material(int id, const QString& name, const QString& type, bool bookmarked = false,
                    bool compatible = true)
{
    MATER_INFO info;
    info.id = id;
    info.localizedName = name;
    info.localizedMaterialType = type;
    info.materialTypeId = 3;
    info.inBookmark = bookmarked;
    info.isCompatible = compatible;
    MATER_KNIFECONFIG_INFO blade;
    blade.knifeCode = QStringLiteral("Catalogue");
    info.supportKnifeConfigList = {blade};
    return info;
}

QString path()
{
    return CustomMaterFilePath::customFile(QStringLiteral("browser@example.com"));
}

void writeFile(const QByteArray& bytes)
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

int countPath(const HttpTestServer& server, const QString& p)
{
    int n = 0;
    for (const HttpTestServer::Request& r : server.requests())
        n += r.path.startsWith(p) ? 1 : 0;
    return n;
}

}

// The all-materials browser: its tabs from the maps, the custom card, the
// file's settings over the catalogue's, type box and search, the choice,
// the bookmarks with their limit, the invalid sign-in and bad replies.
class TestAllMaterSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void emptyMapsGiveEmptyTabs();
    void customCardComesFirst();
    void fileSettingsOverrideTheCatalogue();
    void typeBoxAndSearch();
    void choiceAndDefaultMaterial();
    void deletingAnUnknownNameRewritesTheFile();
    void bookmarkLimit_data();
    void bookmarkLimit();
    void bookmarkReplyUpdatesEveryList();
    void lastBookmarkEmptiesTheTab();
    void serverObjectsReadWithDefaults();
    void invalidSignInIsReported();
    void designToolModeSendsNoToken();
    void badRepliesChangeNothing_data();
    void badRepliesChangeNothing();
    void unusableListsReadNothing_data();
    void unusableListsReadNothing();

private:
    HttpTestServer m_server;
};

void TestAllMaterSet::initTestCase()
{
    QVERIFY(m_server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
}

void TestAllMaterSet::init()
{
    m_server.clearRequests();
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("browser@example.com"));
    Kalvo::KLAccountManager::Instance()->setAccountToken(QStringLiteral("tok"));
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
    QFile::remove(path());
}

void TestAllMaterSet::emptyMapsGiveEmptyTabs()
{
    MakeAllMaterSet browser;
    browser.setMaterials({});
    QVERIFY(browser.allItems().isEmpty());
    QCOMPARE(browser.allTypeBox()->count(), 1);
    QCOMPARE(browser.allTypeBox()->itemData(0).toString(), QStringLiteral("all"));
    QVERIFY(browser.emptyBookmarkLabel());
    QVERIFY(browser.compatItems().isEmpty());
    QCOMPARE(browser.compatTypeBox()->count(), 1);
}

void TestAllMaterSet::customCardComesFirst()
{
    const QString customType = MakeAllMaterSet::tr("cut_CustomMater");
    writeFile(QStringLiteral(R"([{"id":0,"localizedName":"Mine","materialTypeId":99999,"inBookmark":true,
        "localizedMaterialType":"%1"},{"id":1,"localizedName":"Odd","materialTypeId":99999,"inBookmark":true,
        "localizedMaterialType":"Paper"}])").arg(customType).toUtf8());
    MakeAllMaterSet browser;
    browser.setMaterials({{"Aaa", {material(5, "Card", "Aaa")}}});
    QVERIFY(browser.allItems().contains("custom"));
    MaterTypeItem* custom = browser.allItems().value("custom");
    QCOMPARE(custom->shownButtons().size(), 2);
    QCOMPARE(custom->shownButtons().first()->index(), 1);
    QCOMPARE(browser.allTypeBox()->itemData(1).toString(), QStringLiteral("custom"));
    // only customs of the custom type reach the other tabs
    QCOMPARE(browser.bookmarkMap().value(customType).size(), 1);
    QCOMPARE(browser.compatMap().value(customType).size(), 1);
    QVERIFY(!browser.bookmarkMap().contains("Paper"));
    QCOMPARE(browser.compatItems().value(customType)->shownButtons().first()->index(), 1);
}

void TestAllMaterSet::fileSettingsOverrideTheCatalogue()
{
    writeFile(R"([{"id":9,"localizedName":"Card","materialTypeId":3,
        "supportKnifeConfigList":[{"knifeCode":"FromFile"}]}])");
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(5, "Card", "Paper", true)}}, {"Vinyl", {material(6, "Card", "Vinyl")}}});
    QCOMPARE(browser.compatMap().value("Paper").first().supportKnifeConfigList.first().knifeCode,
             QStringLiteral("FromFile"));
    QCOMPARE(browser.compatMap().value("Vinyl").first().supportKnifeConfigList.first().knifeCode,
             QStringLiteral("FromFile"));
    QCOMPARE(browser.bookmarkMap().value("Paper").first().supportKnifeConfigList.first().knifeCode,
             QStringLiteral("FromFile"));
    QCOMPARE(browser.allItems().value("Paper")->materList().first().supportKnifeConfigList.first().knifeCode,
             QStringLiteral("Catalogue"));
}

void TestAllMaterSet::typeBoxAndSearch()
{
    writeFile(R"([{"id":0,"localizedName":"Mine","materialTypeId":99999}])");
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(1, "Card", "Paper"), material(2, "Kraft", "Paper")}},
                          {"Empty", {}},
                          {"Vinyl", {material(3, "Gloss", "Vinyl")}}});
    QVERIFY(!browser.allItems().contains("Empty"));
    QCOMPARE(browser.allTypeBox()->findData("Empty"), -1);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    browser.allTypeBox()->setCurrentIndex(browser.allTypeBox()->findData("custom"));
    QVERIFY(browser.allItems().value("custom")->isVisible());
    QVERIFY(!browser.allItems().value("Paper")->isVisible());
    browser.allTypeBox()->setCurrentIndex(0);
    browser.allSearch()->setText(QStringLiteral("Kra"));
    browser.allSearchButton()->click();
    QCOMPARE(browser.allItems().value("Paper")->shownButtons().size(), 1);
    // a card without a match stays with its title and no buttons
    QVERIFY(browser.allItems().value("Vinyl")->isVisible());
    QVERIFY(browser.allItems().value("Vinyl")->shownButtons().isEmpty());
}

void TestAllMaterSet::choiceAndDefaultMaterial()
{
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(1, "Card", "Paper"), material(2, "Bad", "Paper", false, false)}}});
    QSignalSpy settings(&browser, &MakeAllMaterSet::sig_customMaterSet);
    browser.settingsButton()->click();
    QCOMPARE(settings.first().at(0).value<MATER_INFO>().id, -1);
    QVERIFY(!browser.confirmButton()->isEnabled());
    browser.slot_materChecked("Card", material(1, "Card", "Paper"));
    QVERIFY(browser.confirmButton()->isEnabled());
    QCOMPARE(browser.currentMater().id, 1);
    QVERIFY(browser.allItems().value("Paper")->buttons().value("Card")->isChecked());
    browser.slot_materChecked("Bad", material(2, "Bad", "Paper", false, false));
    QCOMPARE(browser.lastToastText(), MakeAllMaterSet::tr("cut_ThisMaterialIsNotCompatible"));
    QVERIFY(!browser.confirmButton()->isEnabled());
    QCOMPARE(browser.currentMater().id, 1);
    QSignalSpy chosen(&browser, &MakeAllMaterSet::sig_selectMaterInfo);
    browser.updateMaterStore(material(1, "Card", "Paper"));
    browser.confirmButton()->click();
    QCOMPARE(chosen.first().at(0).value<MATER_INFO>().localizedName, QStringLiteral("Card"));
}

void TestAllMaterSet::deletingAnUnknownNameRewritesTheFile()
{
    writeFile(R"([{"id":0,"localizedName":"Mine","materialTypeId":99999}])");
    MakeAllMaterSet browser;
    QFile::remove(path());
    browser.slot_materDelete(material(0, "Nobody", "x"));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).array().size(), 1);
    QCOMPARE(browser.getCustomMater("Mine").localizedName, QStringLiteral("Mine"));
    QCOMPARE(browser.getCustomMater("Nobody").id, -1);
}

void TestAllMaterSet::bookmarkLimit_data()
{
    QTest::addColumn<int>("bookmarks");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("sent");
    QTest::newRow("add at 10") << 10 << true << false;
    QTest::newRow("remove at 10") << 10 << false << true;
    QTest::newRow("add at 11") << 11 << true << true;
    QTest::newRow("add at 9") << 9 << true << true;
}

void TestAllMaterSet::bookmarkLimit()
{
    QFETCH(int, bookmarks);
    QFETCH(bool, adding);
    QFETCH(bool, sent);
    m_server.setJsonReply("POST", "/sourceMaterialBookmark/collect", QJsonObject{{"ok", false}});
    m_server.setJsonReply("POST", "/sourceMaterialBookmark/removeFrom", QJsonObject{{"ok", false}});
    QList<MATER_INFO> list;
    for (int i = 0; i < bookmarks; ++i)
        list << material(i, QStringLiteral("M%1").arg(i), "Paper", true);
    list << material(100, "New", "Paper");
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", list}});
    browser.slot_materStore(material(100, "New", "Paper"), !adding);
    if (!sent) {
        QCOMPARE(browser.lastToastText(), MakeAllMaterSet::tr("cut_YouCanCollectUpTo10Materials"));
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 0);
        return;
    }
    const QString p = adding ? "/sourceMaterialBookmark/collect" : "/sourceMaterialBookmark/removeFrom";
    QTRY_COMPARE(countPath(m_server, p), 1);
    const QJsonObject body = QJsonDocument::fromJson(m_server.requests().last().body).object();
    QCOMPARE(body.value("sourceMaterialId").toInt(), 100);
    QCOMPARE(body.value("materialTypeId").toInt(), 3);
    QCOMPARE(m_server.requests().last().header("x-access-token"), QByteArray("tok"));
}

void TestAllMaterSet::bookmarkReplyUpdatesEveryList()
{
    m_server.setJsonReply("POST", "/sourceMaterialBookmark/collect", QJsonObject{{"ok", true}});
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(7, "Felt", "Paper")}}, {"Craft", {material(7, "Felt", "Paper")}}});
    QSignalSpy changed(&browser, &MakeAllMaterSet::sig_materStoreChanged);
    browser.slot_materStore(material(7, "Felt", "Paper"), false);
    QTRY_COMPARE(changed.size(), 2);
    QVERIFY(browser.materMap().value("Paper").first().inBookmark);
    QVERIFY(browser.materMap().value("Craft").first().inBookmark);
    QCOMPARE(browser.bookmarkMap().value("Paper").size(), 1);
    QVERIFY(browser.currentMater().inBookmark);
    QCOMPARE(browser.allItems().value("Craft")->buttons().value("Felt")->starIcon(),
             QStringLiteral(":/images/Make_icon/store.png"));
    QVERIFY(browser.bookmarkItems().contains("Paper"));
}

void TestAllMaterSet::lastBookmarkEmptiesTheTab()
{
    m_server.setJsonReply("POST", "/sourceMaterialBookmark/removeFrom", QJsonObject{{"ok", true}});
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(7, "Felt", "Paper", true)}}});
    QVERIFY(browser.bookmarkItems().contains("Paper"));
    QSignalSpy changed(&browser, &MakeAllMaterSet::sig_materStoreChanged);
    browser.slot_materStore(material(7, "Felt", "Paper", true), true);
    QTRY_COMPARE(changed.size(), 1);
    QVERIFY(!browser.bookmarkMap().contains("Paper"));
    QVERIFY(browser.bookmarkItems().isEmpty());
    QVERIFY(browser.emptyBookmarkLabel());
}

void TestAllMaterSet::serverObjectsReadWithDefaults()
{
    const MATER_INFO bare = MakeAllMaterSet::materialFromServer(
        QJsonObject{{"id", 4}, {"localizedName", "Foam"}, {"supportKnifeConfigList", QJsonArray{QJsonObject{}}}},
        QStringLiteral("Pen"));
    QVERIFY(bare.supportPaintingBrushConfigList.isEmpty());
    QCOMPARE(bare.supportKnifeConfigList.first().knifeCode, QStringLiteral("Base"));
    const MATER_INFO none = MakeAllMaterSet::materialFromServer(QJsonObject{{"id", 5}}, QStringLiteral("Pen"));
    QVERIFY(none.supportKnifeConfigList.isEmpty());
    m_server.setJsonReply(
        "POST", "/material/queryAllList",
        QJsonObject{{"ok", true},
                    {"data", QJsonArray{QJsonObject{{"localizedMaterialType", "Paper"},
                                                    {"sourceMaterialVOList",
                                                     QJsonArray{QJsonObject{{"id", 1},
                                                                            {"supportPaintingBrushConfig",
                                                                             QJsonObject{{"defaultCutPressure", 700}}}}}}}}}});
    MakeAllMaterSet browser;
    browser.requestAllMaterials();
    QTRY_COMPARE(browser.lastReadMaterials().size(), 1);
    const MATER_PAINTBRUSHCONFIG_INFO pen = browser.lastReadMaterials().first().supportPaintingBrushConfigList.first();
    QCOMPARE(pen.defaultCutPressure, 700);
    QCOMPARE(pen.penName, MakeAllMaterSet::tr("cut_Pen"));
    const QJsonObject body = QJsonDocument::fromJson(m_server.requests().last().body).object();
    QCOMPARE(body.value("searchType").toInt(), 1);
    QCOMPARE(body.value("subplateGroupQueryForm").toObject().value("subplateCode").toString(), QString());
}

void TestAllMaterSet::invalidSignInIsReported()
{
    m_server.setJsonReply("POST", "/material/querySettingList", QJsonObject{{"ok", false}, {"code", 30007}});
    m_server.setJsonReply("POST", "/sourceMaterialBookmark/collect", QJsonObject{{"ok", false}, {"code", 30007}});
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(7, "Felt", "Paper")}}});
    QSignalSpy invalid(&browser, &MakeAllMaterSet::loginFromInvalidLogin);
    browser.requestSettingMaterials();
    QTRY_COMPARE(invalid.size(), 1);
    browser.slot_materStore(material(7, "Felt", "Paper"), false);
    QTRY_COMPARE(invalid.size(), 2);
    QVERIFY(!browser.materMap().value("Paper").first().inBookmark);
}

void TestAllMaterSet::designToolModeSendsNoToken()
{
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), true);
    m_server.setJsonReply("POST", "/material/querySettingList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    MakeAllMaterSet browser;
    browser.requestSettingMaterials();
    QTRY_COMPARE(countPath(m_server, "/material/querySettingList"), 1);
    QVERIFY(m_server.requests().last().header("x-access-token").isEmpty());
}

void TestAllMaterSet::badRepliesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("fill");
    QTest::newRow("not JSON") << QByteArray("{\"ok\":tr") << qint64(0);
    QTest::newRow("not an object") << QByteArray("[1]") << qint64(0);
    QTest::newRow("oversized") << QByteArray() << qint64(MakeAllMaterSet::kMaxReplyBytes + 100);
}

void TestAllMaterSet::badRepliesChangeNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(qint64, fill);
    HttpTestServer::Reply reply;
    reply.body = body;
    reply.fillBytes = fill;
    m_server.setReply("POST", "/sourceMaterialBookmark/collect", reply);
    MakeAllMaterSet browser;
    browser.setMaterials({{"Paper", {material(7, "Felt", "Paper")}}});
    QSignalSpy changed(&browser, &MakeAllMaterSet::sig_materStoreChanged);
    QSignalSpy invalid(&browser, &MakeAllMaterSet::loginFromInvalidLogin);
    browser.slot_materStore(material(7, "Felt", "Paper"), false);
    QTRY_COMPARE(countPath(m_server, "/sourceMaterialBookmark/collect"), 1);
    QTest::qWait(200);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(invalid.size(), 0);
    QVERIFY(browser.bookmarkMap().isEmpty());
}

void TestAllMaterSet::unusableListsReadNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("data an object") << QByteArray(R"({"ok":true,"data":{"a":1}})");
    QTest::newRow("groups without lists") << QByteArray(R"({"ok":true,"data":[{"sourceMaterialVOList":"x"},7]})");
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"code":30007,"data":[]})");
}

void TestAllMaterSet::unusableListsReadNothing()
{
    QFETCH(QByteArray, body);
    HttpTestServer::Reply reply;
    reply.body = body;
    m_server.setReply("POST", "/material/queryAllList", reply);
    MakeAllMaterSet browser;
    QSignalSpy invalid(&browser, &MakeAllMaterSet::loginFromInvalidLogin);
    browser.requestAllMaterials();
    QTRY_COMPARE(countPath(m_server, "/material/queryAllList"), 1);
    QTest::qWait(150);
    QVERIFY(browser.lastReadMaterials().isEmpty());
    QCOMPARE(invalid.size(), 0);
}

FERROW_TEST_MAIN(TestAllMaterSet)
#include "tst_allmaterset.moc"
