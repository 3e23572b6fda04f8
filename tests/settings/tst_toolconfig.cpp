/*
 * Checks how cutting tools are read from JSON, merged into the current list, copied, written back
 * and held within their ranges. The device series is chosen through the Common singleton, so a
 * test that wants the built-in list sets the device data first and then calls getCuttingTools() on
 * the setting. The other tests build tools straight from the JSON of blade(), or from raw text,
 * without touching that shared state. init() and cleanup() bracket each run so that neither the
 * setting nor the chosen series leaks into the next one.
 */
#include "common.h"
#include "klsetting.h"
#include "testmain.h"
#include "toolconfig.h"

#include <QFile>
#include <QMetaProperty>
#include <QJsonArray>
#include <QSignalSpy>
#include <memory>

namespace {

// A resource that cannot be opened gives an empty array and no message, so the trouble shows up
// only in what the caller counts afterwards.
QByteArray toolsResource()
{
    QFile file(QStringLiteral(":/default/tools.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the order of the tools, so comparing the result checks their order as well as which tools
// are there.
QStringList names(const QList<ToolConfig*>& tools)
{
    QStringList list;
    for (const ToolConfig* tool : tools)
        list << tool->knifeName();
    return list;
}

// A blade with pressure 200 in the range 1 to 1000, which leaves room for offsets from -199 to
// 800. The pass count and the compensations are left out on purpose: tests insert them when
// needed, and their absence is itself a case.
QJsonObject blade(const QString& name, int offset = 0)
{
    return {{"knifeName", name}, {"knifeCode", "Base"}, {"defaultCutPressure", 200}, {"minCutPressure", 1},
            {"maxCutPressure", 1000}, {"cutPressureOffset", offset}, {"defaultSpeed", 100}, {"minSpeed", 1},
            {"maxSpeed", 200}};
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a "_data" slot with its
// test by name, so renaming one means renaming both. init() and cleanup() run around each data
// row, not just around each test.
class TestToolConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void toolsOfEachSeries_data();
    void toolsOfEachSeries();
    void sameCodeToolsAreKeptApart();
    void mergesByNameLaterWins();
    void mergeCopiesPassesOnlyBetweenBlades();
    void penIsAlwaysThePen();
    void copyKeepsEveryField_data();
    void copyKeepsEveryField();
    void passesDefaultToOneAndStayOnTheSelector_data();
    void passesDefaultToOneAndStayOnTheSelector();
    void compensationsAcrossBothKeyPairs_data();
    void compensationsAcrossBothKeyPairs();
    void offsetsStayInTheToolsRange_data();
    void offsetsStayInTheToolsRange();
    void unchangedOffsetEmitsNothing();
    void malformedResourceGivesNoTools();

private:
    // The setting under test, new for each row. Tools taken from its currentToolConfigs() are not
    // deleted by the tests, unlike those returned by loadToolsBySeries().
    std::unique_ptr<KLSetting> m_setting;
};

void TestToolConfig::init()
{
    m_setting = std::make_unique<KLSetting>();
}

void TestToolConfig::cleanup()
{
    // The setting is destroyed before the device data is reset, so it is no longer there when the
    // series changes back to empty.
    m_setting.reset();
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestToolConfig::toolsOfEachSeries_data()
{
    // The tool names are listed in the order expected from the setting, and two other tests rely
    // on positions in the "Crafter Notch Plus" list. The pens column counts the tools whose type
    // is "brush".
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<int>("pens");
    QTest::newRow("mini") << "Flint Notch Mini"
                          << QStringList{"cut_fine_blade", "cut_pen", "foil_transfer_big", "foil_transfer_mid",
                                         "foil_transfer_min", "embossing_blade"}
                          << 1;
    QTest::newRow("plus") << "Crafter Notch Plus"
                          << QStringList{"cut_fine_blade", "deep_cut_blade", "trimming_blade", "round_blade",
                                         "cut_pen", "wavy_blade", "piercing_blade", "double_texture_roller",
                                         "single_texture_roller", "indented_texture_tool", "engraving_tool"}
                          << 1;
    QTest::newRow("max") << "Nova Notch Max"
                         << QStringList{"cut_fine_blade", "cut_pen", "foil_transfer_min", "foil_transfer_mid",
                                        "foil_transfer_big", "embossing_blade"}
                         << 1;
    // A series that is not in the resource must give an empty list, yet the change signal is still
    // expected once.
    QTest::newRow("unknown series") << "Other" << QStringList() << 0;
}

void TestToolConfig::toolsOfEachSeries()
{
    QFETCH(QString, series);
    QFETCH(QStringList, tools);
    QFETCH(int, pens);
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
    // Attached after the device data is set, so the one signal expected is the one from
    // getCuttingTools().
    QSignalSpy changed(m_setting.get(), &KLSetting::currentToolConfigsChanged);
    m_setting->getCuttingTools();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(names(m_setting->currentToolConfigs()), tools);
    // Each comparison below adds 0 or 1, so the sum is the number of pens.
    int penCount = 0;
    for (const ToolConfig* tool : m_setting->currentToolConfigs())
        penCount += tool->toolType() == QLatin1String("brush");
    QCOMPARE(penCount, pens);
}

void TestToolConfig::sameCodeToolsAreKeptApart()
{
    // Four tools of this series share the code "Base", so the code cannot identify a tool; the
    // name has to. The list is loaded directly here, and the caller owns the tools and deletes
    // them.
    const QList<ToolConfig*> tools = KLSetting::loadToolsBySeries(toolsResource(), QStringLiteral("Crafter Notch Plus"));
    int base = 0;
    for (const ToolConfig* tool : tools)
        base += tool->knifeCode() == QLatin1String("Base");
    QCOMPARE(base, 4);
    qDeleteAll(tools);
}

void TestToolConfig::mergesByNameLaterWins()
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Crafter Notch Plus");
    Common::Instance()->setCurrentDeviceData(device);
    m_setting->getCuttingTools();
    // Two edits of the same tool, with offsets 10 and 25. The second stands later in the merged
    // list, so the tool in the setting must end at 25.
    std::unique_ptr<KnifeConfig> first(KnifeConfig::fromJson(blade("deep_cut_blade", 10), nullptr));
    std::unique_ptr<KnifeConfig> second(KnifeConfig::fromJson(blade("deep_cut_blade", 25), nullptr));
    m_setting->mergeToolParam({first.get(), second.get()});
    const QList<ToolConfig*> tools = m_setting->currentToolConfigs();
    // Positions 0 and 1 are the fine and the deep blade in this series. Matching by code would
    // also have changed the fine blade, which must still be at 0.
    QCOMPARE(tools.at(0)->knifeName(), QStringLiteral("cut_fine_blade"));
    QCOMPARE(tools.at(0)->cutPressureOffset(), 0);   // same code "Base", other name
    QCOMPARE(tools.at(1)->cutPressureOffset(), 25);
    QCOMPARE(first->cutPressureOffset(), 10);        // the given tools stay as they were
}

void TestToolConfig::mergeCopiesPassesOnlyBetweenBlades()
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Crafter Notch Plus");
    Common::Instance()->setCurrentDeviceData(device);
    m_setting->getCuttingTools();
    // The pass count is the value under test on the blade, while the pen shows that its offset is
    // merged although it has no pass count to copy.
    QJsonObject passes = blade("cut_fine_blade");
    passes.insert("defaultCutTimes", 3);
    std::unique_ptr<KnifeConfig> edited(KnifeConfig::fromJson(passes, nullptr));
    QJsonObject penJson = blade("cut_pen", 7);
    std::unique_ptr<BrushConfig> pen(BrushConfig::fromJson(penJson, nullptr));
    m_setting->mergeToolParam({edited.get(), pen.get()});
    // defaultCutTimes() is reached through KnifeConfig, so the cast also proves that the merged
    // entry is still a blade.
    auto* fine = qobject_cast<KnifeConfig*>(m_setting->currentToolConfigs().at(0));
    QVERIFY(fine);
    QCOMPARE(fine->defaultCutTimes(), 3);
    // Confirms that position 4 is the pen before its offset is read, so a reordered resource fails
    // here with a clear name.
    QCOMPARE(m_setting->currentToolConfigs().at(4)->knifeName(), QStringLiteral("cut_pen"));
    QCOMPARE(m_setting->currentToolConfigs().at(4)->cutPressureOffset(), 7);
}

void TestToolConfig::copyKeepsEveryField_data()
{
    QTest::addColumn<bool>("pen");
    QTest::newRow("blade") << false;
    QTest::newRow("pen") << true;
}

// A copy (the editor works on copies) reads the same in every property and
// writes the same JSON as its original, with no field at its default.
void TestToolConfig::copyKeepsEveryField()
{
    QFETCH(bool, pen);
    // The offsets are chosen to survive the range limits: pressure 200+15 stays below 1000 and
    // speed 100-30=70 stays above 1. A clamped value would make the fixed numbers at the end fail.
    QJsonObject json = blade("cut_fine_blade", 15);
    json.insert("id", 77);
    json.insert("materialId", 12);
    json.insert("speedOffset", -30);
    json.insert("toolRadius", 4);
    json.insert("defaultCutTimes", 5);
    json.insert("closureCompensation", 0.3);
    json.insert("shapeAngleCompensation", 0.7);
    // The two classes are separate branches below ToolConfig, so both sides are cast to the base
    // to give the conditional a single type.
    std::unique_ptr<ToolConfig> original(pen ? static_cast<ToolConfig*>(BrushConfig::fromJson(json, nullptr))
                                             : static_cast<ToolConfig*>(KnifeConfig::fromJson(json, nullptr)));
    std::unique_ptr<ToolConfig> copy(original->clone(nullptr));
    const QMetaObject* meta = original->metaObject();
    // Same meta-object means that clone() made the same class and not just a ToolConfig, and it
    // lets one property list serve for both objects.
    QCOMPARE(copy->metaObject(), meta);
    // Walking the meta-object covers a property added later without a change here. objectName is
    // skipped because it belongs to QObject and is not tool data.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (QByteArray(property.name()) == "objectName")
            continue;
        QCOMPARE(copy->property(property.name()), original->property(property.name()));
    }
    QCOMPARE(copy->toJson(), original->toJson());
    if (!pen) {
        QCOMPARE(qobject_cast<KnifeConfig*>(copy.get())->defaultCutTimes(), 5);
        // 0.3 has no exact binary form, so the written value is compared within a small tolerance.
        QVERIFY(qAbs(copy->toJson().value("closureCompensation").toDouble() - 0.3) < 1e-6);
    }
    // The loop only sets the copy against the original; these fixed numbers also catch a value
    // that both have lost.
    QCOMPARE(copy->speedOffset(), -30);
    QCOMPARE(copy->cutPressureOffset(), 15);
}

void TestToolConfig::penIsAlwaysThePen()
{
    // The JSON asks for another name and a radius, but a pen keeps its fixed name whatever it is
    // given.
    QJsonObject json = blade("some_name", 5);
    json.insert("knifeCode", "Pen");
    json.insert("toolRadius", 3);
    std::unique_ptr<BrushConfig> pen(BrushConfig::fromJson(json, nullptr));
    QCOMPARE(pen->knifeName(), QStringLiteral("cut_pen"));
    QCOMPARE(pen->knifeCode(), QStringLiteral("Pen"));
    // Name, code and radius are left out of the written JSON, so reading it back has to supply the
    // name again while the offset 5 survives.
    const QJsonObject written = pen->toJson();
    QVERIFY(!written.contains("knifeName"));
    QVERIFY(!written.contains("knifeCode"));
    QVERIFY(!written.contains("toolRadius"));
    std::unique_ptr<BrushConfig> back(BrushConfig::fromJson(written, nullptr));
    QCOMPARE(back->knifeName(), QStringLiteral("cut_pen"));
    QCOMPARE(back->cutPressureOffset(), 5);
    std::unique_ptr<ToolConfig> copy(pen->clone(nullptr));
    QVERIFY(qobject_cast<BrushConfig*>(copy.get()));
    QCOMPARE(copy->toJson(), written);
}

void TestToolConfig::passesDefaultToOneAndStayOnTheSelector_data()
{
    QTest::addColumn<QJsonValue>("given");
    QTest::addColumn<int>("passes");
    // Undefined stands for a key that is not there: the test inserts the key only for the other
    // rows.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 1;
    QTest::newRow("three") << QJsonValue(3) << 3;
    // The count is held to 1 to 9, so 40 becomes 9 and 0 becomes 1. A fraction or a text is not
    // rounded or parsed: 2.5 and "4" both fall back to 1.
    QTest::newRow("above the selector") << QJsonValue(40) << 9;
    QTest::newRow("zero") << QJsonValue(0) << 1;
    QTest::newRow("fraction") << QJsonValue(2.5) << 1;
    QTest::newRow("text") << QJsonValue("4") << 1;
}

void TestToolConfig::passesDefaultToOneAndStayOnTheSelector()
{
    QFETCH(QJsonValue, given);
    QFETCH(int, passes);
    QJsonObject json = blade("cut_fine_blade");
    if (!given.isUndefined())
        json.insert("defaultCutTimes", given);
    std::unique_ptr<KnifeConfig> tool(KnifeConfig::fromJson(json, nullptr));
    QCOMPARE(tool->defaultCutTimes(), passes);
}

void TestToolConfig::compensationsAcrossBothKeyPairs_data()
{
    QTest::addColumn<QJsonObject>("keys");
    QTest::addColumn<double>("closure");
    QTest::addColumn<double>("angle");
    QTest::newRow("make page keys") << QJsonObject{{"closureCompensation", 0.7}, {"shapeAngleCompensation", 0.5}}
                                    << 0.7 << 0.5;
    QTest::newRow("older keys") << QJsonObject{{"closeCompensation", 0.4}, {"sharpAngleCompensation", 0.3}} << 0.4
                                << 0.3;
    // With both pairs present the closureCompensation and shapeAngleCompensation values are used,
    // here 0.6 and 0.2, and 0.1 and 0.9 are ignored.
    QTest::newRow("first pair wins") << QJsonObject{{"closureCompensation", 0.6}, {"closeCompensation", 0.1},
                                                    {"shapeAngleCompensation", 0.2}, {"sharpAngleCompensation", 0.9}}
                                     << 0.6 << 0.2;
    // Values are held to 0 to 1, so 7.0 becomes 1.0 and -2.0 becomes 0.0.
    QTest::newRow("beyond one") << QJsonObject{{"closureCompensation", 7.0}, {"shapeAngleCompensation", -2.0}} << 1.0
                                << 0.0;
}

void TestToolConfig::compensationsAcrossBothKeyPairs()
{
    QFETCH(QJsonObject, keys);
    QFETCH(double, closure);
    QFETCH(double, angle);
    QJsonObject json = blade("cut_fine_blade");
    for (auto it = keys.begin(); it != keys.end(); ++it)
        json.insert(it.key(), it.value());
    std::unique_ptr<KnifeConfig> tool(KnifeConfig::fromJson(json, nullptr));
    QCOMPARE(tool->closureCompensation(), closure);
    QCOMPARE(tool->shapeAngleCompensation(), angle);
    // Both key pairs are written with the same value, so a reader that knows only one of them
    // still finds it.
    const QJsonObject written = tool->toJson();
    QCOMPARE(written.value("closureCompensation").toDouble(), closure);
    QCOMPARE(written.value("closeCompensation").toDouble(), closure);
    QCOMPARE(written.value("shapeAngleCompensation").toDouble(), angle);
    QCOMPARE(written.value("sharpAngleCompensation").toDouble(), angle);
}

void TestToolConfig::offsetsStayInTheToolsRange_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("kept");
    QTest::newRow("inside") << 50 << 50;
    // The limit applies to the sum of default and offset: 200+800=1000 is the maximum, and in the
    // next row 200-199=1 is the minimum.
    QTest::newRow("above the maximum") << 5000 << 800;
    QTest::newRow("below the minimum") << -5000 << -199;
}

void TestToolConfig::offsetsStayInTheToolsRange()
{
    QFETCH(int, offset);
    QFETCH(int, kept);
    // The same limit must hold on both ways in, reading from JSON and calling the setter, so each
    // is tried on its own tool.
    std::unique_ptr<KnifeConfig> read(KnifeConfig::fromJson(blade("cut_fine_blade", offset), nullptr));
    QCOMPARE(read->cutPressureOffset(), kept);
    std::unique_ptr<KnifeConfig> set(KnifeConfig::fromJson(blade("cut_fine_blade"), nullptr));
    set->setCutPressureOffset(offset);
    QCOMPARE(set->cutPressureOffset(), kept);
    QVERIFY(set->defaultCutPressure() + set->cutPressureOffset() >= set->minCutPressure());
    QVERIFY(set->defaultCutPressure() + set->cutPressureOffset() <= set->maxCutPressure());
}

void TestToolConfig::unchangedOffsetEmitsNothing()
{
    // The JSON has no pass count, so it starts at 1, and setting 1 below is no change, just as
    // setting the offset to 10 is none.
    std::unique_ptr<KnifeConfig> tool(KnifeConfig::fromJson(blade("cut_fine_blade", 10), nullptr));
    QSignalSpy pressure(tool.get(), &ToolConfig::cutPressureOffsetChanged);
    QSignalSpy passes(tool.get(), &KnifeConfig::defaultCutTimesChanged);
    tool->setCutPressureOffset(10);
    tool->setDefaultCutTimes(1);
    QCOMPARE(pressure.count(), 0);
    QCOMPARE(passes.count(), 0);
    // A real change must emit exactly once, which also shows that the spy was connected all along.
    tool->setCutPressureOffset(15);
    QCOMPARE(pressure.count(), 1);
}

void TestToolConfig::malformedResourceGivesNoTools()
{
    // The first text is an object where a list of series is expected, the second an array cut off
    // before its end. Both must give an empty list.
    QVERIFY(KLSetting::loadToolsBySeries("{\"deviceSeries\":1}", QStringLiteral("Flint Notch Mini")).isEmpty());
    QVERIFY(KLSetting::loadToolsBySeries("[1, \"x\"", QStringLiteral("Flint Notch Mini")).isEmpty());
    // Entries of toolList that are not objects, here 3 and null, are skipped without losing the
    // pen between them.
    const QList<ToolConfig*> tools = KLSetting::loadToolsBySeries(
        "[{\"deviceSeries\":\"S\",\"toolList\":[3,{\"knifeCode\":\"Pen\"},null]}]", QStringLiteral("S"));
    QCOMPARE(tools.size(), 1);
    qDeleteAll(tools);
}

FERROW_TEST_MAIN(TestToolConfig)
#include "tst_toolconfig.moc"
