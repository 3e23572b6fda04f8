/*
 * Feeds hand-built JSON to the material models and to KLSetting, then checks what comes back
 * through model roles, signals and toJson(). The small builders make the input in two shapes: kind
 * 0 of loadJson() takes a plain array of custom materials, kind 1 an array of types that each hold
 * their materials. Every test builds its own models, so none relies on rows left by another.
 * Materials created with a null parent stay owned by a unique_ptr in the test, while the models
 * only receive the raw pointer.
 */
#include "common.h"
#include "klsetting.h"
#include "materialmodel.h"
#include "materialtypemodel.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <memory>

namespace {

// Carries exactly one blade, so a material built from this has one tool before a test adds pens or
// more blades. The default type 3 matches the default of library(); custom materials pass -29.
QJsonObject material(int id, const QString& name, int typeId = 3)
{
    return {{"id", id},
            {"localizedName", name},
            {"materialTypeId", typeId},
            {"supportKnifeConfigList",
             QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"}, {"knifeCode", "Base"},
                                    {"defaultCutPressure", 650}, {"minCutPressure", 500}, {"maxCutPressure", 1100}}}}};
}

// Wraps the materials in a single type, so a loaded library adds one row however many materials it
// holds.
QByteArray library(const QJsonArray& materials, int typeId = 3)
{
    return QJsonDocument(QJsonArray{QJsonObject{{"materialTypeId", typeId},
                                                {"localizedMaterialType", "Paper"},
                                                {"sourceMaterialVOList", materials}}})
        .toJson();
}

QByteArray customs(const QJsonArray& materials)
{
    return QJsonDocument(materials).toJson();
}

QList<int> typeIds(const MaterialTypeModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row), MaterialTypeModel::TypeIdRole).toInt();
    return ids;
}

// Keeps the order of the role's list, which the newest-first checks depend on. The role delivers
// each material as a QObject pointer inside a QVariant, hence the cast.
QStringList namesInRow(const MaterialTypeModel& model, int row)
{
    QStringList names;
    for (const QVariant& value : model.data(model.index(row), MaterialTypeModel::MaterialsRole).toList())
        names << qobject_cast<MaterialModel*>(value.value<QObject*>())->name();
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data only fills the table
// for the test of the same name.
class TestMaterialModels : public QObject
{
    Q_OBJECT
private slots:
    void customGroupComesFirst();
    void emptyCustomListRemovesTheRow();
    void addingCreatesTheCustomGroupNewestFirst();
    void removalAndReAdding();
    void updateReplacesOnlyAKnownMaterial();
    void malformedListsChangeNothing_data();
    void malformedListsChangeNothing();
    void penObjectWinsOverPenList();
    void penWrittenAsObjectWhateverItsPlace();
    void comparisonFollowsToolOrder();
    void comparisonSeesEditedOffsets();
};

void TestMaterialModels::customGroupComesFirst()
{
    MaterialTypeModel model;
    QVERIFY(model.loadJson(customs({material(1, "Mine", -29)}), 0));
    QVERIFY(model.loadJson(library({material(10, "Card"), material(11, "Vinyl")}), 1));
    QCOMPARE(typeIds(model), (QList<int>{-29, 3}));
    // Counts materials across both groups: one custom plus two from the library.
    QCOMPARE(model.totalMaterialCount(), 3);
    QCOMPARE(namesInRow(model, 1), (QStringList{"Card", "Vinyl"}));
    QCOMPARE(model.data(model.index(1), MaterialTypeModel::TypeNameRole).toString(), QStringLiteral("Paper"));
    // Only rows 0 and 1 exist, so index(5) is an invalid index and data() has to answer with an
    // invalid QVariant.
    QVERIFY(!model.data(model.index(5), MaterialTypeModel::TypeIdRole).isValid());
}

void TestMaterialModels::emptyCustomListRemovesTheRow()
{
    MaterialTypeModel model;
    model.loadJson(customs({material(1, "Mine", -29)}), 0);
    model.loadJson(library({material(10, "Card")}), 1);
    // Attached after both loads, so the single signal expected below can only come from loading
    // the empty list.
    QSignalSpy count(&model, &MaterialTypeModel::totalMaterialCountChanged);
    // An empty array is valid input: it returns true and takes the -29 row away, rather than
    // leaving a group with no materials.
    QVERIFY(model.loadJson("[]", 0));
    QCOMPARE(typeIds(model), QList<int>{3});
    QCOMPARE(model.customMaterialCount(), 0);
    QCOMPARE(count.count(), 1);
}

void TestMaterialModels::addingCreatesTheCustomGroupNewestFirst()
{
    MaterialTypeModel model;
    model.loadJson(library({material(10, "Card")}), 1);
    std::unique_ptr<MaterialModel> first(MaterialModel::fromJson(material(1, "First", -29), nullptr));
    std::unique_ptr<MaterialModel> second(MaterialModel::fromJson(material(2, "Second", -29), nullptr));
    // No custom list was loaded, so this first add has to create the -29 row, and it must land
    // above the library row that is already there.
    model.addCustomMaterial(first.get());
    QCOMPARE(typeIds(model), (QList<int>{-29, 3}));
    QCOMPARE(model.data(model.index(0), MaterialTypeModel::TypeNameRole).toString(), QStringLiteral("cut_CustomMater"));
    model.addCustomMaterial(second.get());
    QCOMPARE(namesInRow(model, 0), (QStringList{"Second", "First"}));
    QCOMPARE(model.customMaterialCount(), 2);
    // A null material is ignored: the count stays at 2.
    model.addCustomMaterial(nullptr);
    QCOMPARE(model.customMaterialCount(), 2);
}

void TestMaterialModels::removalAndReAdding()
{
    MaterialTypeModel model;
    std::unique_ptr<MaterialModel> mine(MaterialModel::fromJson(material(1, "Mine", -29), nullptr));
    std::unique_ptr<MaterialModel> other(MaterialModel::fromJson(material(2, "Other", -29), nullptr));
    model.addCustomMaterial(mine.get());
    model.addCustomMaterial(other.get());
    // The list is Other, Mine at this point. Removal must not delete the object passed in, because
    // the unique_ptr still owns it and the same pointer is added again below.
    model.removeCustomMaterial(mine.get());
    QCOMPARE(namesInRow(model, 0), QStringList{"Other"});
    model.addCustomMaterial(mine.get());
    QCOMPARE(namesInRow(model, 0), (QStringList{"Mine", "Other"}));
}

void TestMaterialModels::updateReplacesOnlyAKnownMaterial()
{
    MaterialTypeModel model;
    model.loadJson(customs({material(1, "Mine", -29)}), 0);
    model.loadJson(library({material(10, "Card"), material(11, "Vinyl")}), 1);
    QSignalSpy changed(&model, &MaterialTypeModel::dataChanged);
    QSignalSpy reset(&model, &MaterialTypeModel::modelReset);
    std::unique_ptr<MaterialModel> renamed(MaterialModel::fromJson(material(11, "Vinyl 2"), nullptr));
    // The match is by id: 11 is already in the library, so its entry is replaced in place and Card
    // keeps its position. One dataChanged for row 1 is expected instead of a reset.
    model.updateMaterial(renamed.get(), 1);
    QCOMPARE(namesInRow(model, 1), (QStringList{"Card", "Vinyl 2"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    std::unique_ptr<MaterialModel> unknown(MaterialModel::fromJson(material(99, "None"), nullptr));
    model.updateMaterial(unknown.get(), 1);
    // Id 99 is in neither group, so neither value of the second argument may add it or emit a
    // change; the count stays at 1 from the earlier update.
    model.updateMaterial(unknown.get(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);
}

void TestMaterialModels::malformedListsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    // Valid JSON, but the top level is an object where a list is required.
    QTest::newRow("object") << QByteArray("{\"data\":[]}") << 1;
    QTest::newRow("cut short") << QByteArray("[{\"materialTypeId\":1,") << 1;
    QJsonArray many;
    // The <= makes one entry more than the limit, the smallest list that must be refused.
    for (int i = 0; i <= MaterialTypeModel::kMaxGroups; ++i)
        many.append(QJsonObject{{"materialTypeId", i}});
    QTest::newRow("too many types") << QJsonDocument(many).toJson() << 1;
    QJsonArray crowd;
    for (int i = 0; i <= MaterialTypeModel::kMaxMaterialsPerGroup; ++i)
        crowd.append(QJsonObject{{"id", i}});
    // Goes in as kind 0, where the whole array is one group and so counts against the limit per
    // group.
    QTest::newRow("too many customs") << QJsonDocument(crowd).toJson() << 0;
}

void TestMaterialModels::malformedListsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    MaterialTypeModel model;
    model.loadJson(customs({material(1, "Mine", -29)}), 0);
    model.loadJson(library({material(10, "Card")}), 1);
    // The model is already filled here, so the checks below show that a refused list leaves the
    // old rows standing and emits no reset, not merely that it returns false.
    QSignalSpy reset(&model, &MaterialTypeModel::modelReset);
    QVERIFY(!model.loadJson(bytes, kind));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(typeIds(model), (QList<int>{-29, 3}));
}

void TestMaterialModels::penObjectWinsOverPenList()
{
    QJsonObject json = material(1, "Pens");
    // Both pen keys are present, and only the object counts: one blade plus pen 5 gives two tools,
    // and pens 6 and 7 are left out.
    json.insert("supportPaintingBrushConfig", QJsonObject{{"id", 5}, {"defaultCutPressure", 400}});
    json.insert("supportPaintingBrushConfigList",
                QJsonArray{QJsonObject{{"id", 6}}, QJsonObject{{"id", 7}}});
    std::unique_ptr<MaterialModel> withObject(MaterialModel::fromJson(json, nullptr));
    QCOMPARE(withObject->tools().size(), 2);
    QCOMPARE(withObject->tools().at(1)->id(), 5);
    // Replaces the earlier value with an empty object, which counts as no pen at all. The list is
    // then used: one blade plus pens 6 and 7 gives three tools, with 7 at index 2.
    json.insert("supportPaintingBrushConfig", QJsonObject());
    std::unique_ptr<MaterialModel> withList(MaterialModel::fromJson(json, nullptr));
    QCOMPARE(withList->tools().size(), 3);
    QCOMPARE(withList->tools().at(2)->id(), 7);
}

void TestMaterialModels::penWrittenAsObjectWhateverItsPlace()
{
    // Without a blade the pen is the first tool, at index 0. Writing must therefore recognise a
    // pen by what it is and not by its position, or it would end up in the knife list.
    QJsonObject json{{"id", 1},
                     {"localizedName", "Pen first"},
                     {"supportPaintingBrushConfigList", QJsonArray{QJsonObject{{"id", 9}}}}};
    std::unique_ptr<MaterialModel> model(MaterialModel::fromJson(json, nullptr));
    const QJsonObject written = model->toJson();
    // A pen read from the list form is written back in the object form.
    QCOMPARE(written.value("supportPaintingBrushConfig").toObject().value("id").toInt(), 9);
    QVERIFY(written.value("supportKnifeConfigList").toArray().isEmpty());
    std::unique_ptr<MaterialModel> copy(model->clone(nullptr));
    QCOMPARE(copy->toJson(), written);
}

void TestMaterialModels::comparisonFollowsToolOrder()
{
    QJsonObject penFirst = material(1, "M");
    QJsonArray blades = penFirst.value("supportKnifeConfigList").toArray();
    blades.append(QJsonObject{{"knifeName", "deep_cut_blade"}, {"knifeCode", "Base"}});
    penFirst.insert("supportKnifeConfigList", blades);
    QJsonObject swapped = penFirst;
    // Both materials hold the same two blades and differ only in their order, so a comparison that
    // ignored order would call them equal.
    swapped.insert("supportKnifeConfigList", QJsonArray{blades.at(1), blades.at(0)});
    KLSetting setting;
    std::unique_ptr<MaterialModel> a(MaterialModel::fromJson(penFirst, nullptr));
    std::unique_ptr<MaterialModel> b(MaterialModel::fromJson(swapped, nullptr));
    // With neither model set the answer is false: two missing models do not count as equal.
    QVERIFY(!setting.materialModelEquals());
    setting.setCurrentEditingmodel(a.get());
    setting.setCurrentEditingmodelUi(a.get());
    QVERIFY(setting.materialModelEquals());
    setting.setCurrentEditingmodelUi(b.get());
    QVERIFY(!setting.materialModelEquals());
}

void TestMaterialModels::comparisonSeesEditedOffsets()
{
    KLSetting setting;
    std::unique_ptr<MaterialModel> a(MaterialModel::fromJson(material(1, "M"), nullptr));
    setting.setCurrentEditingmodel(a.get());
    setting.setCurrentEditingmodelUi(a.get());
    QVERIFY(setting.currentEditingmodelUi() != a.get());   // a copy of its own
    // The edit goes to the UI side's copy only. That makes the two sides differ, while the offset
    // of the material passed in stays 0.
    setting.currentEditingmodelUi()->tools().at(0)->setCutPressureOffset(20);
    QVERIFY(!setting.materialModelEquals());
    QCOMPARE(a->tools().at(0)->cutPressureOffset(), 0);
}

// The class with Q_OBJECT is declared in this .cpp, so the .moc include below has to follow it to
// supply its meta-object code.
FERROW_TEST_MAIN(TestMaterialModels)
#include "tst_materialmodels.moc"
