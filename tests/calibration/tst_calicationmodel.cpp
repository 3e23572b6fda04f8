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
    function translation(name) { return CutTool.operationTranslation[name] }
}
)";

QVariant json(const char* text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

}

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
    void operationTables_data();
    void operationTables();

private:
    QVariant call(const char* function, const QVariantList& arguments);

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_harness;
};

void TestCalicationModel::initTestCase()
{
    ensureCalibrationResources();
    QQmlComponent component(&m_engine);
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/calication/harness.qml")));
    m_harness.reset(component.create());
    QVERIFY2(m_harness, qPrintable(component.errorString()));
}

QVariant TestCalicationModel::call(const char* function, const QVariantList& arguments)
{
    QVariant result;
    QGenericArgument args[4];
    for (int i = 0; i < arguments.size() && i < 4; ++i)
        args[i] = Q_ARG(QVariant, arguments.at(i));
    const bool called = QMetaObject::invokeMethod(m_harness.get(), function, Q_RETURN_ARG(QVariant, result), args[0],
                                                  args[1], args[2], args[3]);
    if (!called)
        return QStringLiteral("<not called>");
    if (result.userType() == qMetaTypeId<QJSValue>())
        return result.value<QJSValue>().toVariant();
    return result;
}

void TestCalicationModel::noMaterialsIsANetworkError()
{
    const QVariantMap built = call("build", {QVariantList(), QVariantList(), -1}).toMap();
    QCOMPARE(built.value(QStringLiteral("networkError")).toBool(), true);
    QVERIFY(built.value(QStringLiteral("tabs")).toList().isEmpty());
}

void TestCalicationModel::customOnlyGivesItsOwnTab()
{
    const QVariant customs = json(R"([{"id":5,"materialTypeId":-29,"localizedName":"Mine"},
                                      {"id":6,"materialTypeId":-29,"localizedName":"Other"}])");
    const QVariantMap built = call("build", {QVariantList(), customs, -1}).toMap();
    QCOMPARE(built.value(QStringLiteral("networkError")).toBool(), false);
    const QVariantList tabs = built.value(QStringLiteral("tabs")).toList();
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("cut_Customize"));
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("materialTypeId")).toInt(), -29);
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
    const QVariantMap built = call("build", {groups, customs, 77}).toMap();
    const QVariantMap select = built.value(QStringLiteral("selectIndex")).toMap();
    QCOMPARE(select.value(QStringLiteral("materialTypeId")).toInt(), 2);
    QCOMPARE(select.value(QStringLiteral("id")).toInt(), 77);
    // The custom tab goes first; the vinyl tab is loaded and its card chosen.
    const QVariantList tabs = built.value(QStringLiteral("tabs")).toList();
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs.first().toMap().value(QStringLiteral("materialTypeId")).toInt(), -29);
    QCOMPARE(call("initialTab", {tabs, select}).toInt(), 2);
    const QVariantList vinyls = built.value(QStringLiteral("materialDataMap")).toMap().value(QStringLiteral("2")).toList();
    QCOMPARE(call("selectedIn", {vinyls, select}).toInt(), 1);
    // Without a preselection the first tab loads.
    QCOMPARE(call("initialTab", {tabs, QVariant()}).toInt(), 0);
    const QVariantMap none = call("build", {groups, customs, -1}).toMap();
    QVERIFY(!none.value(QStringLiteral("selectIndex")).isValid());
}

void TestCalicationModel::replyListsAreArraysOnly_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::newRow("array") << QByteArray(R"({"data":[1,2,3]})") << 3;
    QTest::newRow("data is text") << QByteArray(R"({"data":"[1,2]"})") << 0;
    QTest::newRow("no data") << QByteArray(R"({"code":500})") << 0;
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
    QTest::newRow("any case, every tab") << "  GLO " << QStringList{"Glossy", "Glow card"} << false;
    QTest::newRow("no match") << "felt" << QStringList{} << false;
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
    QCOMPARE(found.isNull() || !found.isValid(), reload);
    QStringList seen;
    for (const QVariant& item : found.toList())
        seen << item.toMap().value(QStringLiteral("title")).toString();
    seen.sort();
    QCOMPARE(seen, titles);
}

void TestCalicationModel::testCutNeedsTheFineBlade_data()
{
    QTest::addColumn<QByteArray>("material");
    QTest::addColumn<bool>("startable");
    QTest::newRow("fine blade") << QByteArray(R"({"id":77,"materialTypeId":2,"supportKnifeConfigList":[
        {"knifeName":"cut_deep_blade","defaultCutPressure":300},{"knifeName":"cut_fine_blade","defaultCutPressure":120}]})")
                                << true;
    QTest::newRow("other blades only") << QByteArray(R"({"id":77,"materialTypeId":2,"supportKnifeConfigList":[
        {"knifeName":"cut_deep_blade"}]})") << false;
    QTest::newRow("no knife list") << QByteArray(R"({"id":77,"materialTypeId":2})") << false;
}

void TestCalicationModel::testCutNeedsTheFineBlade()
{
    QFETCH(QByteArray, material);
    QFETCH(bool, startable);
    const QVariant item = call("item", {json(material.constData())});
    const QVariant data = call("testCutData", {item});
    QCOMPARE(data.toMap().isEmpty(), !startable);
    if (!startable)
        return;
    const QVariantMap knife = data.toMap();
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
    const QByteArray library = R"({"id":1,"materialTypeId":2,"isCompatible":true,
        "supportSubplateCodeList":["GeneralBasePlate"],"supportPaintingBrushConfig":{"penCode":"p"},
        "supportKnifeConfigList":[{"knifeCode":"Base"},{"knifeCode":"Base"},{"knifeCode":"FoilTransfer"}]})";
    QTest::newRow("library, fits") << library << QStringList{"_ct_jc"} << "GeneralBasePlate" << true << false
                                   << "cut_Pen,cut_base";
    QTest::newRow("library, another mat") << library << QStringList{"_ct_jc"} << "CardBasePlate" << false << true
                                          << "cut_ConsumableNotPads";
    QTest::newRow("library, no mat") << library << QStringList{"_ct_jc"} << "NoneBasePlate" << false << true
                                     << "cut_ConsumablePads";
    QTest::newRow("library, server says no")
        << QByteArray(R"({"id":1,"materialTypeId":2,"isCompatible":false,"supportSubplateCodeList":["GeneralBasePlate"]})")
        << QStringList{"_ct_jc"} << "GeneralBasePlate" << false << false << "";
    const QByteArray customBlade = R"({"id":5,"materialTypeId":-29,
        "supportKnifeConfigList":[{"knifeName":"cut_fine_blade","knifeCode":"Base"}]})";
    QTest::newRow("custom, blade for the base cut") << customBlade << QStringList{"_ct_jc"} << "CardBasePlate" << true
                                                    << false << "cut_base";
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
    const QVariant item = call("item", {json(material.constData())});
    const QVariantMap result = call("compatibility", {item, operations, code}).toMap();
    QCOMPARE(result.value(QStringLiteral("compatible")).toBool(), compatible);
    QCOMPARE(result.value(QStringLiteral("matIssue")).toBool(), matIssue);
    QCOMPARE(result.value(QStringLiteral("desc")).toString(), desc);
}

void TestCalicationModel::operationTables_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("base") << "_ct_jc" << "Base" << "cut_base";
    QTest::newRow("pen") << "_ct_hb" << "Pen" << "cut_Pen";
    QTest::newRow("foil: no text") << "_ct_vav" << "FoilTransfer" << "";
    QTest::newRow("big foil") << "FoilTransferBig" << "FoilTransferBig" << "cut_FoilTransferBig";
    QTest::newRow("code without a name") << "_ct_yd" << "" << "";
}

void TestCalicationModel::operationTables()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(call("makeType", {code}).toString(), name);
    QCOMPARE(call("translation", {name}).toString(), key);
}

FERROW_TEST_MAIN(TestCalicationModel)
#include "tst_calicationmodel.moc"
