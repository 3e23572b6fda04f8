/*
 * Checks how FontMaterialApi turns a JSON reply into two flat lists, categories and fonts tied by
 * categoryId, and how it reports the outcome of a request. The parsing tests call the static
 * parser directly with literal replies. The request tests run the whole path against a local HTTP
 * server and watch the ready and failed signals. Those tests share the KLConfigManager singleton,
 * so each one points its "api" host at its own server before it sends the request.
 */
#include "testmain.h"

#include "fontmaterialapi.h"
#include "httptestserver.h"
#include "klconfigmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using Kalvo::KLConfigManager;

// The cloud font list of the label editor: the reply's reading and the request.
class TestLabelFontCategories : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds tests through the private slots. It calls a slot ending in _data first, then
    // runs the slot of the same name once for each row, and QFETCH reads the columns by name.
    void readsReplies_data();
    void readsReplies();
    void refusesReplies_data();
    void refusesReplies();
    void dropsTheRestOfAnOverlongList();
    void requestsCategoryTypeFromTheApiHost();
    void reportsFailures_data();
    void reportsFailures();
};

namespace {

// "id|name|family,coverImg,file,categoryId;..." of the two lists.
QString summary(const QVariantList& categories, const QVariantList& fonts)
{
    // Flattening both lists to one string lets a single comparison cover order, count and fields.
    // Everything goes through toString(), so a missing key looks the same as empty text, and a
    // number the same as its digits.
    QStringList parts;
    for (const QVariant& c : categories)
        parts << c.toMap().value("id").toString() + "|" + c.toMap().value("name").toString();
    // The slash is added even when both lists are empty, so an empty result reads "/" and not "".
    parts << "/";
    for (const QVariant& f : fonts) {
        const QVariantMap m = f.toMap();
        parts << QStringList{m.value("family").toString(), m.value("coverImg").toString(),
                             m.value("file").toString(), m.value("categoryId").toString()}.join(",");
    }
    return parts.join(";");
}

}

void TestLabelFontCategories::readsReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    // The number 12 and the text "7" both come out as plain ids, and each font carries the id of
    // the category it was nested in.
    QTest::newRow("number and text ids") << QByteArray(
        R"({"ok":true,"data":[{"id":12,"name":"Sans","materials":[{"name":"A","coverImg":"a.png","file":"f/a.ttf"}]},)"
        R"({"id":"7","name":"Hand","materials":[{"name":"B","coverImg":"b.png","file":"f/b.ttf"}]}]})")
        << "12|Sans;7|Hand;/;A,a.png,f/a.ttf,12;B,b.png,f/b.ttf,7";
    QTest::newRow("missing id is 0") << QByteArray(R"({"ok":true,"data":[{"name":"X","materials":[{"name":"A"}]}]})")
                                     << "0|X;/;A,,,0";
    // Category 1 has an empty list and category 2 has no "materials" key. Both are left out, so
    // only category 3 remains.
    QTest::newRow("empty material lists skipped") << QByteArray(
        R"({"ok":true,"data":[{"id":1,"name":"E","materials":[]},{"id":2,"name":"N"},)"
        R"({"id":3,"name":"F","materials":[{"name":"C","file":"c"}]}]})")
        << "3|F;/;C,,c,3";
    // With ok true, a reply that yields nothing still counts as a success: the parser returns true
    // with two empty lists.
    QTest::newRow("all empty") << QByteArray(R"({"ok":true,"data":[{"id":1,"materials":[]}]})") << "/";
    QTest::newRow("no data") << QByteArray(R"({"ok":true})") << "/";
    QTest::newRow("data not an array") << QByteArray(R"({"ok":true,"data":{"id":1}})") << "/";
    // The same font in two categories is not merged. It appears twice, once with categoryId 1 and
    // once with 2.
    QTest::newRow("one map per category") << QByteArray(
        R"({"ok":true,"data":[{"id":1,"name":"P","materials":[{"name":"S","file":"s"}]},)"
        R"({"id":2,"name":"Q","materials":[{"name":"S","file":"s"}]}]})")
        << "1|P;2|Q;/;S,,s,1;S,,s,2";
    // A number, a null and an array each read as empty text, yet the font entry stays. The extra
    // "code" and "msg" do not affect the result while ok is true.
    QTest::newRow("non-text material fields") << QByteArray(
        R"({"ok":true,"code":5,"msg":"x","data":[{"id":4,"name":"N","materials":[{"name":5,"coverImg":null,"file":[1]}]}]})")
        << "4|N;/;,,,4";
    // 1e300 is beyond any integer type, so the id falls back to 0, as a missing one does.
    QTest::newRow("huge id") << QByteArray(R"({"ok":true,"data":[{"id":1e300,"materials":[{"name":"A"}]}]})")
                             << "0|;/;A,,,0";
}

void TestLabelFontCategories::readsReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    QVariantList categories, fonts;
    QVERIFY(FontMaterialApi::parseCategoryMaterials(reply, categories, fonts));
    QCOMPARE(summary(categories, fonts), expected);
}

void TestLabelFontCategories::refusesReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("not json") << QByteArray("<html>");
    QTest::newRow("array") << QByteArray("[1]");
    // The data here would parse, so the absent flag alone causes the refusal.
    QTest::newRow("ok missing") << QByteArray(R"({"data":[{"id":1,"materials":[{"name":"A"}]}]})");
    QTest::newRow("ok false") << QByteArray(R"({"ok":false,"data":[{"id":1,"materials":[{"name":"A"}]}]})");
    // Only a JSON boolean true is accepted; the text "true" is refused.
    QTest::newRow("ok as text") << QByteArray(R"({"ok":"true","data":[]})");
    QTest::newRow("empty") << QByteArray();
}

void TestLabelFontCategories::refusesReplies()
{
    QFETCH(QByteArray, reply);
    // The lists start non-empty so that the isEmpty() check shows a refused reply clears old
    // categories instead of leaving them in place.
    QVariantList categories{1}, fonts{2};
    QVERIFY(!FontMaterialApi::parseCategoryMaterials(reply, categories, fonts));
    QVERIFY(categories.isEmpty());
}

void TestLabelFontCategories::dropsTheRestOfAnOverlongList()
{
    QJsonArray data;
    // Each category needs one font, since those without fonts are skipped and would never reach
    // the limit.
    for (int i = 0; i < FontMaterialApi::kMaxCategories + 5; ++i)
        data.append(QJsonObject{{"id", i}, {"name", "c"}, {"materials", QJsonArray{QJsonObject{{"name", "f"}}}}});
    const QByteArray reply = QJsonDocument(QJsonObject{{"ok", true}, {"data", data}}).toJson();
    QVariantList categories, fonts;
    // An overlong list is cut, not refused: the parser still returns true and keeps the first
    // kMaxCategories entries.
    QVERIFY(FontMaterialApi::parseCategoryMaterials(reply, categories, fonts));
    QCOMPARE(categories.size(), FontMaterialApi::kMaxCategories);
    QCOMPARE(fonts.size(), FontMaterialApi::kMaxCategories);

    QJsonArray materials;
    for (int i = 0; i < FontMaterialApi::kMaxFonts + 5; ++i)
        materials.append(QJsonObject{{"name", "f"}});
    const QByteArray many = QJsonDocument(QJsonObject{{"ok", true},
        {"data", QJsonArray{QJsonObject{{"id", 1}, {"materials", materials}}}}}).toJson(QJsonDocument::Compact);
    // Both lists still hold the results of the first reply, so the count below also fails if a
    // full new list is added on top of them.
    QVERIFY(FontMaterialApi::parseCategoryMaterials(many, categories, fonts));
    QCOMPARE(fonts.size(), FontMaterialApi::kMaxFonts);
}

void TestLabelFontCategories::requestsCategoryTypeFromTheApiHost()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    server.setJsonReply("GET", "/neight/material/app/queryCategoryMaterials",
        QJsonObject{{"ok", true}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name", "N"},
            {"materials", QJsonArray{QJsonObject{{"name", "A"}, {"file", "k/a.ttf"}}}}}}}});
    FontMaterialApi api;
    // The spy must be connected before the request is made, or an early signal would be missed.
    QSignalSpy ready(&api, &FontMaterialApi::categoryMaterialsReady);
    api.requestCategoryMaterials(2);
    QVERIFY(ready.wait(5000));
    QCOMPARE(server.requests().size(), 1);
    // The reply was registered without a query, while the recorded path includes it, so this line
    // is what pins categoryType to the argument 2.
    QCOMPARE(server.requests().first().path, QStringLiteral("/neight/material/app/queryCategoryMaterials?categoryType=2"));
    QCOMPARE(summary(ready.first().at(0).toList(), ready.first().at(1).toList()), QStringLiteral("3|N;/;A,,k/a.ttf,3"));
}

void TestLabelFontCategories::reportsFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    // The body is valid JSON, so the status alone leads to the network message. A 200 reply that
    // the parser refuses gets the loading message instead, and the server's own "msg" is not
    // shown.
    QTest::newRow("server error") << 500 << QByteArray("{}") << QString::fromUtf8("网络异常，请检查网络设置");
    QTest::newRow("refused reply") << 200 << QByteArray(R"({"ok":false,"msg":"no"})")
                                   << QString::fromUtf8("加载失败，请稍后重试");
    QTest::newRow("not json") << 200 << QByteArray("oops") << QString::fromUtf8("加载失败，请稍后重试");
    // Ten bytes over the limit. Blanks are not JSON either, so the network message shows that the
    // size stopped the reply before the parser saw it.
    QTest::newRow("too long") << 200 << QByteArray(int(FontMaterialApi::kMaxReplyBytes) + 10, ' ')
                              << QString::fromUtf8("网络异常，请检查网络设置");
}

void TestLabelFontCategories::reportsFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    HttpTestServer server;
    QVERIFY(server.listen());
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = body;
    server.setReply("GET", "/neight/material/app/queryCategoryMaterials", reply);
    FontMaterialApi api;
    QSignalSpy failed(&api, &FontMaterialApi::categoryMaterialsFailed);
    QSignalSpy ready(&api, &FontMaterialApi::categoryMaterialsReady);
    api.requestCategoryMaterials(2);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(), text);
    // A failure must not also deliver lists: exactly one of the two outcomes is expected.
    QCOMPARE(ready.count(), 0);
    // A reply refused for its size is aborted: its connection is closed
    // before the server goes (the client's network thread is done with it).
    if (body.size() > int(FontMaterialApi::kMaxReplyBytes))
        QTRY_VERIFY(server.openConnections() == 0);
}

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code has to be included here,
// after the class definition.
FERROW_TEST_MAIN(TestLabelFontCategories)
#include "tst_labelfontcategories.moc"
