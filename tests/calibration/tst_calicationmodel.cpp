// The calibration page's material scripts, loaded from the program's
// resources into a QML engine: replies to tabs and cards (network error,
// custom materials only, the default vinyl preselected), the search, the
// fine blade a test cut needs, the compatibility of a card and the tables of
// operation codes.
#include "calibrationresources.h"
#include "testmain.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

// C++ cannot call functions of an imported script directly, so this object wraps them as methods
// that invokeMethod can find. The http object stands in for the network: it logs the path and
// body, then answers from the replies table. A path absent from the table is refused just like one
// marked "fail", so an empty table means that everything is refused. load() and vinyl() clear
// outcome first, so that a result left by an earlier row cannot pass for the new one.
const char* const kHarness = R"(
import QtQml 2.12
import "qrc:/calication/calicationModel.js" as Model
import "qrc:/calication/cutTool.js" as CutTool
QtObject {
    function build(groups, customs, vinyl) { return Model.buildLibrary(groups, customs, vinyl) }
    function listOf(reply) { return Model.listOf(reply) }
    function initialTab(tabs, select) { return Model.initialTab(tabs, select) }
    function selectedIn(items, select) { return Model.selectedIn(items, select) }
    function search(tabs, map, text) { return Model.search(tabs, map, text) }
    function testCutData(item) { return Model.testCutData(item) }
    function compatibility(item, operations, code) {
        return Model.compatibility(item, operations, code, function(key) { return key })
    }
    function item(m) { return Model.materialItem(m) }
    function makeType(code) { return CutTool.makeType[code] }

    // Requests answered from a table: path -> reply, or "fail" for a refusal.
    property var replies: ({})
    property var requests: []
    property var outcome: undefined
    property QtObject http: QtObject {
        function answer(path, body) {
            requests.push(path + " " + JSON.stringify(body))
            var reply = replies[path]
            return reply === "fail" || reply === undefined ? Promise.reject("refused") : Promise.resolve(reply)
        }
        function post(path, body) { return answer(path, body) }
        function get(path, query) { return answer(path, query) }
    }
    function load(table, code, login, local) {
        replies = table
        requests = []
        outcome = undefined
        Model.requestLibrary(http, code, login, local).then(function(r) { outcome = r })
    }
    function vinyl(table) {
        replies = table
        outcome = undefined
        Model.requestDefaultVinyl(http).then(function(v) { outcome = v })
    }
    function translation(name) { return CutTool.operationTranslation[name] }
}
)";

// Turns JSON text into maps and lists that the engine hands to the scripts as objects and arrays.
// A bare null is no JSON document to QJsonDocument, so it becomes an invalid variant, which the
// script sees as undefined.
QVariant json(const char* text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

}

// Two ways of testing share one harness: plain functions go through call() and return at once,
// while the request tests start load() or vinyl() and poll the outcome property, since promises
// settle later from the event loop.
class TestCalicationModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void noMaterialsIsANetworkError();
    void customOnlyGivesItsOwnTab();
    void defaultVinylIsPreselected();
    void replyListsAreArraysOnly_data();
    void replyListsAreArraysOnly();
    void searchAcrossTabs_data();
    void searchAcrossTabs();
    void testCutNeedsTheFineBlade_data();
    void testCutNeedsTheFineBlade();
    void compatibility_data();
    void compatibility();
    void libraryRequests_data();
    void libraryRequests();
    void defaultVinylRequest_data();
    void defaultVinylRequest();
    void operationTables_data();
    void operationTables();

private:
    // Takes at most four arguments, and their number must equal the parameters of the harness
    // function, because invokeMethod matches the full signature.
    QVariant call(const char* function, const QVariantList& arguments);

    // Declared before m_harness so that it is destroyed after it; the harness object lives in this
    // engine.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_harness;
};

void TestCalicationModel::initTestCase()
{
    // The harness imports its scripts from qrc:/calication, so the resources must be in place
    // before it is compiled.
    ensureCalibrationResources();
    QQmlComponent component(&m_engine);
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/calication/harness.qml")));
    m_harness.reset(component.create());
    QVERIFY2(m_harness, qPrintable(component.errorString()));
}

QVariant TestCalicationModel::call(const char* function, const QVariantList& arguments)
{
    QVariant result;
    // Entries left default-constructed are ignored by invokeMethod, which lets one call site serve
    // one to four arguments.
    QGenericArgument args[4];
    for (int i = 0; i < arguments.size() && i < 4; ++i)
        args[i] = Q_ARG(QVariant, arguments.at(i));
    const bool called = QMetaObject::invokeMethod(m_harness.get(), function, Q_RETURN_ARG(QVariant, result), args[0],
                                                  args[1], args[2], args[3]);
    // A distinct text instead of an empty result: several rows expect null or an empty string, and
    // a mistyped function name would otherwise pass there.
    if (!called)
        return QStringLiteral("<not called>");
    // Script objects and arrays arrive wrapped in a QJSValue. Without unwrapping, toMap() and
    // toList() in the tests would give empty results.
    if (result.userType() == qMetaTypeId<QJSValue>())
        return result.value<QJSValue>().toVariant();
    return result;
}

void TestCalicationModel::noMaterialsIsANetworkError()
{
    // The last argument is the id of the default vinyl, and -1 means there is none. With no groups
    // and no custom materials the library counts as a network error, not as an empty one.
    const QVariantMap built = call("build", {QVariantList(), QVariantList(), -1}).toMap();
    QCOMPARE(built.value(QStringLiteral("networkError")).toBool(), true);
    QVERIFY(built.value(QStringLiteral("tabs")).toList().isEmpty());
}

void TestCalicationModel::customOnlyGivesItsOwnTab()
{
    // The type id -29 marks custom materials; the tab built from them carries the same id.
    const QVariant customs = json(R"([{"id":5,"materialTypeId":-29,"localizedName":"Mine"},
                                      {"id":6,"materialTypeId":-29,"localizedName":"Other"}])");
    // No groups but two custom materials: enough for networkError to stay false.
    const QVariantMap built = call("build", {QVariantList(), customs, -1}).toMap();
    QCOMPARE(built.value(QStringLiteral("networkError")).toBool(), false);
    const QVariantList tabs = built.value(QStringLiteral("tabs")).toList();
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("cut_Customize"));
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("materialTypeId")).toInt(), -29);
    // The map's keys are object property names in the script, so the numeric type id is looked up
    // as the text "-29".
    const QVariantList items = built.value(QStringLiteral("materialDataMap")).toMap().value(QStringLiteral("-29")).toList();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Other"));
}

void TestCalicationModel::defaultVinylIsPreselected()
{
    const QVariant groups = json(R"([
        {"materialTypeId":1,"localizedMaterialType":"Paper","sourceMaterialVOList":[{"id":10,"materialTypeId":1,"localizedName":"Card"}]},
        {"materialTypeId":2,"localizedMaterialType":"Vinyl","sourceMaterialVOList":[
            {"id":20,"materialTypeId":2,"localizedName":"Matte"},{"id":77,"materialTypeId":2,"localizedName":"Glossy"}]}])");
    const QVariant customs = json(R"([{"id":5,"materialTypeId":-29,"localizedName":"Mine"}])");
    // Id 77 is found in the second group, so the selection becomes type 2, id 77. It records ids,
    // not positions; the functions called below turn them into indexes.
    const QVariantMap built = call("build", {groups, customs, 77}).toMap();
    const QVariantMap select = built.value(QStringLiteral("selectIndex")).toMap();
    QCOMPARE(select.value(QStringLiteral("materialTypeId")).toInt(), 2);
    QCOMPARE(select.value(QStringLiteral("id")).toInt(), 77);
    // The custom tab goes first; the vinyl tab is loaded and its card chosen.
    const QVariantList tabs = built.value(QStringLiteral("tabs")).toList();
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("materialTypeId")).toInt(), -29);
    // The order is custom, Paper, Vinyl, so type 2 is at index 2 although it came second in the
    // reply.
    QCOMPARE(call("initialTab", {tabs, select}).toInt(), 2);
    const QVariantList vinyls = built.value(QStringLiteral("materialDataMap")).toMap().value(QStringLiteral("2")).toList();
    // Matte is at 0 and Glossy, id 77, at 1. Choosing the second card tells a real match from a
    // fallback to the first.
    QCOMPARE(call("selectedIn", {vinyls, select}).toInt(), 1);
    // Without a preselection the first tab loads.
    QCOMPARE(call("initialTab", {tabs, QVariant()}).toInt(), 0);
    const QVariantMap none = call("build", {groups, customs, -1}).toMap();
    // Without a default vinyl the selection is not valid at all, rather than an object with empty
    // ids.
    QVERIFY(!none.value(QStringLiteral("selectIndex")).isValid());
}

void TestCalicationModel::replyListsAreArraysOnly_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::newRow("array") << QByteArray(R"({"data":[1,2,3]})") << 3;
    // The text looks like a list and, as a string, has a length of 5, so testing for a length
    // alone would not be enough.
    QTest::newRow("data is text") << QByteArray(R"({"data":"[1,2]"})") << 0;
    QTest::newRow("no data") << QByteArray(R"({"code":500})") << 0;
    // A reply with nothing in it must yield an empty list too, without a script error on reading
    // its data.
    QTest::newRow("null reply") << QByteArray("null") << 0;
}

void TestCalicationModel::replyListsAreArraysOnly()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, count);
    QCOMPARE(call("listOf", {json(reply.constData())}).toList().size(), count);
}

void TestCalicationModel::searchAcrossTabs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("reload");
    // Covers three things at once: the spaces around the text are dropped, upper case matches
    // lower case, and hits come from both groups.
    QTest::newRow("any case, every tab") << "  GLO " << QStringList{"Glossy", "Glow card"} << false;
    // An empty list means nothing was found, which differs from the null result of the next row.
    QTest::newRow("no match") << "felt" << QStringList{} << false;
    // Text made of spaces counts as no search. The script returns null, and the caller takes that
    // as the sign to show the current tab again.
    QTest::newRow("empty text reloads the tab") << "   " << QStringList{} << true;
}

void TestCalicationModel::searchAcrossTabs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    QFETCH(bool, reload);
    const QVariant groups = json(R"([
        {"materialTypeId":1,"localizedMaterialType":"Paper","sourceMaterialVOList":[{"id":10,"localizedName":"Glow card"}]},
        {"materialTypeId":2,"localizedMaterialType":"Vinyl","sourceMaterialVOList":[{"id":77,"localizedName":"Glossy"}]}])");
    const QVariantMap built = call("build", {groups, QVariantList(), -1}).toMap();
    const QVariant found = call("search", {built.value(QStringLiteral("tabs")),
                                           built.value(QStringLiteral("materialDataMap")), text});
    // Checked apart from the titles, because null and an empty list both give an empty title list
    // below.
    QCOMPARE(found.isNull() || !found.isValid(), reload);
    QStringList seen;
    for (const QVariant& item : found.toList())
        seen << item.toMap().value(QStringLiteral("title")).toString();
    // Sorting keeps the test independent of the order of the hits, so the expected titles in the
    // table must be sorted as well: "Glossy" comes before "Glow card".
    seen.sort();
    QCOMPARE(seen, titles);
}

void TestCalicationModel::testCutNeedsTheFineBlade_data()
{
    QTest::addColumn<QByteArray>("material");
    QTest::addColumn<bool>("startable");
    // The fine blade is second in the list and has its own pressure, 120 against 300, so taking
    // the first entry by mistake would show.
    QTest::newRow("fine blade") << QByteArray(R"({"id":77,"materialTypeId":2,"supportKnifeConfigList":[
        {"knifeName":"cut_deep_blade","defaultCutPressure":300},{"knifeName":"cut_fine_blade","defaultCutPressure":120}]})")
                                << true;
    // A blade that is not the fine one does not do; the test cut is refused just as with no list
    // at all.
    QTest::newRow("other blades only") << QByteArray(R"({"id":77,"materialTypeId":2,"supportKnifeConfigList":[
        {"knifeName":"cut_deep_blade"}]})") << false;
    QTest::newRow("no knife list") << QByteArray(R"({"id":77,"materialTypeId":2})") << false;
}

void TestCalicationModel::testCutNeedsTheFineBlade()
{
    QFETCH(QByteArray, material);
    QFETCH(bool, startable);
    // testCutData() works on the item made by materialItem(), not on the raw server record, so the
    // conversion comes first.
    const QVariant item = call("item", {json(material.constData())});
    const QVariant data = call("testCutData", {item});
    // A material that cannot be cut gives a result that reads as an empty map.
    QCOMPARE(data.toMap().isEmpty(), !startable);
    if (!startable)
        return;
    const QVariantMap knife = data.toMap();
    // The result joins two sources: the pressure comes from the fine blade's entry, the two ids
    // from the material itself.
    QCOMPARE(knife.value(QStringLiteral("defaultCutPressure")).toInt(), 120);
    QCOMPARE(knife.value(QStringLiteral("materialTypeId")).toInt(), 2);
    QCOMPARE(knife.value(QStringLiteral("id")).toInt(), 77);
}

void TestCalicationModel::compatibility_data()
{
    QTest::addColumn<QByteArray>("material");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("matIssue");
    QTest::addColumn<QString>("desc");
    // The Base blade appears twice on purpose, to show that its name is listed once in the
    // description. FoilTransfer has no text and so adds nothing to it.
    const QByteArray library = R"({"id":1,"materialTypeId":2,"isCompatible":true,
        "supportSubplateCodeList":["GeneralBasePlate"],"supportPaintingBrushConfig":{"penCode":"p"},
        "supportKnifeConfigList":[{"knifeCode":"Base"},{"knifeCode":"Base"},{"knifeCode":"FoilTransfer"}]})";
    // The operation _ct_jc stands for Base. The mat is in the material's list and the server
    // agrees, so the description names the tools: the pen first, then the base blade.
    QTest::newRow("library, fits") << library << QStringList{"_ct_jc"} << "GeneralBasePlate" << true << false
                                   << "cut_Pen,cut_base";
    // The mat is missing from supportSubplateCodeList. That sets matIssue, and the mat's message
    // takes the place of the tool names.
    QTest::newRow("library, another mat") << library << QStringList{"_ct_jc"} << "CardBasePlate" << false << true
                                          << "cut_ConsumableNotPads";
    // NoneBasePlate is the code for no mat. It is a mat issue too, but with a message of its own.
    QTest::newRow("library, no mat") << library << QStringList{"_ct_jc"} << "NoneBasePlate" << false << true
                                     << "cut_ConsumablePads";
    // The mat fits here, so the refusal comes from isCompatible alone and matIssue stays false.
    // With no pen or blades in the record the description is empty.
    QTest::newRow("library, server says no")
        << QByteArray(R"({"id":1,"materialTypeId":2,"isCompatible":false,"supportSubplateCodeList":["GeneralBasePlate"]})")
        << QStringList{"_ct_jc"} << "GeneralBasePlate" << false << false << "";
    // A custom material carries neither a mat list nor a server verdict, so the result depends on
    // whether its tools cover the operations.
    const QByteArray customBlade = R"({"id":5,"materialTypeId":-29,
        "supportKnifeConfigList":[{"knifeName":"cut_fine_blade","knifeCode":"Base"}]})";
    // The operation needs Base and the material has it. The mat, which the library material above
    // rejects, makes no difference.
    QTest::newRow("custom, blade for the base cut") << customBlade << QStringList{"_ct_jc"} << "CardBasePlate" << true
                                                    << false << "cut_base";
    // _ct_hb needs a pen and there is no supportPaintingBrushConfig. One uncovered operation is
    // enough to fail, while the description still lists the blade that exists.
    QTest::newRow("custom, pen missing") << customBlade << QStringList{"_ct_jc", "_ct_hb"} << "GeneralBasePlate"
                                         << false << false << "cut_base";
}

void TestCalicationModel::compatibility()
{
    QFETCH(QByteArray, material);
    QFETCH(QStringList, operations);
    QFETCH(QString, code);
    QFETCH(bool, compatible);
    QFETCH(bool, matIssue);
    QFETCH(QString, desc);
    // The harness passes a translator that returns its key, so the descriptions are compared as
    // keys and do not depend on a language.
    const QVariant item = call("item", {json(material.constData())});
    const QVariantMap result = call("compatibility", {item, operations, code}).toMap();
    QCOMPARE(result.value(QStringLiteral("compatible")).toBool(), compatible);
    QCOMPARE(result.value(QStringLiteral("matIssue")).toBool(), matIssue);
    QCOMPARE(result.value(QStringLiteral("desc")).toString(), desc);
}

// The last column counts the requests sent, refused ones included.
void TestCalicationModel::libraryRequests_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("login");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("customs");
    QTest::addColumn<int>("requests");
    const QByteArray both = R"({"/material/queryAllList":{"data":[{"materialTypeId":1},{"materialTypeId":2}]},
                               "/customMaterial/queryList":{"data":[{"id":1}]}})";
    QTest::newRow("signed in: both from the server") << both << true << 2 << 1 << 2;
    // Signed out, the custom materials come from the local data, so a single request goes out.
    QTest::newRow("signed out: custom materials from the file") << both << false << 2 << 2 << 1;
    // One refused request must not lose the other's result: the groups are empty, but the custom
    // material is kept.
    QTest::newRow("library refused: an empty list") << QByteArray(R"({"/material/queryAllList":"fail",
        "/customMaterial/queryList":{"data":[{"id":1}]}})") << true << 0 << 1 << 2;
    // Two requests are still sent, so the refusal of the library does not stop the one for custom
    // materials. The promise resolves with two empty lists.
    QTest::newRow("both refused") << QByteArray(R"({})") << true << 0 << 0 << 2;
    // An object and a text in place of the arrays both count as empty lists.
    QTest::newRow("data that is no list") << QByteArray(R"({"/material/queryAllList":{"data":{"a":1}},
        "/customMaterial/queryList":{"data":"x"}})") << true << 0 << 0 << 2;
}

void TestCalicationModel::libraryRequests()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, login);
    QFETCH(int, groups);
    QFETCH(int, customs);
    QFETCH(int, requests);
    // Two local materials against one in the server's table: the count of customs tells which
    // source was used.
    const QVariant local = json(R"({"data":[{"id":7},{"id":8}]})");
    QVERIFY(QMetaObject::invokeMethod(m_harness.get(), "load", Q_ARG(QVariant, json(table.constData())),
                                      Q_ARG(QVariant, QStringLiteral("GeneralBasePlate")), Q_ARG(QVariant, login),
                                      Q_ARG(QVariant, local)));
    // The outcome is filled in by a promise callback, which runs once control is back in the event
    // loop, so it has to be polled.
    QTRY_VERIFY(m_harness->property("outcome").isValid() && !m_harness->property("outcome").isNull());
    const QVariantMap outcome = m_harness->property("outcome").value<QJSValue>().toVariant().toMap();
    QCOMPARE(outcome.value(QStringLiteral("groups")).toList().size(), groups);
    QCOMPARE(outcome.value(QStringLiteral("customs")).toList().size(), customs);
    const QStringList sent = m_harness->property("requests").value<QJSValue>().toVariant().toStringList();
    // Must come before the calls to first() below, which need a list that is not empty; the rows
    // all expect at least one request.
    QCOMPARE(sent.size(), requests);
    // The log entry is the path followed by the body as JSON. The library request is sent first,
    // and it has to carry the mat's code and the calibration flag.
    QVERIFY2(sent.first().contains(QLatin1String("\"subplateCode\":\"GeneralBasePlate\"")), qPrintable(sent.first()));
    QVERIFY(sent.first().contains(QLatin1String("\"isCalibrateMode\":true")));
}

void TestCalicationModel::defaultVinylRequest_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("id");
    // The server stores the id as text, and the script turns "77" into the number 77.
    QTest::newRow("configured") << QByteArray(R"({"/config/queryByKey":{"data":{"configValue":"77"}}})") << 77;
    QTest::newRow("no data") << QByteArray(R"({"/config/queryByKey":{"code":1}})") << -1;
    QTest::newRow("refused") << QByteArray(R"({})") << -1;
    // Text that is not a number ends as -1, the value buildLibrary() takes for no default vinyl,
    // and not as NaN.
    QTest::newRow("not a number") << QByteArray(R"({"/config/queryByKey":{"data":{"configValue":"x"}}})") << -1;
}

void TestCalicationModel::defaultVinylRequest()
{
    QFETCH(QByteArray, table);
    QFETCH(int, id);
    QVERIFY(QMetaObject::invokeMethod(m_harness.get(), "vinyl", Q_ARG(QVariant, json(table.constData()))));
    // A refusal must still resolve, with -1. If the promise were rejected, outcome would stay
    // undefined and this wait would time out.
    QTRY_VERIFY(m_harness->property("outcome").isValid() && !m_harness->property("outcome").isNull());
    // A plain number is held directly in the variant, so no QJSValue has to be unwrapped here.
    QCOMPARE(m_harness->property("outcome").toInt(), id);
}

void TestCalicationModel::operationTables_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("base") << "_ct_jc" << "Base" << "cut_base";
    QTest::newRow("pen") << "_ct_hb" << "Pen" << "cut_Pen";
    // The name is known but has no text to show, which is why foil is absent from the descriptions
    // in compatibility_data().
    QTest::newRow("foil: no text") << "_ct_vav" << "FoilTransfer" << "";
    // Here the code and the name are the same word, and unlike the plain foil it does have a text.
    QTest::newRow("big foil") << "FoilTransferBig" << "FoilTransferBig" << "cut_FoilTransferBig";
    // A code missing from the table gives undefined, which reads as an empty string; looking up
    // the empty name gives the same.
    QTest::newRow("code without a name") << "_ct_yd" << "" << "";
}

void TestCalicationModel::operationTables()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(call("makeType", {code}).toString(), name);
    // Looks up the expected name, not the result of the first call, so a failure here points at
    // the translation table alone.
    QCOMPARE(call("translation", {name}).toString(), key);
}

FERROW_TEST_MAIN(TestCalicationModel)
#include "tst_calicationmodel.moc"
