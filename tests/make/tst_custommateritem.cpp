/*
 * Works one MakeCustomMaterItem row through its buttons, boxes and slider, and reads the outcome
 * from its labels and from the material its save signal carries. A test loads a material with
 * setMaterInfo, or initNewMater for a new one, enters the edit state, changes tool, pressure or
 * passes, and then clicks Save or Cancel. The signal spy has to exist before that click, as it
 * records only later emissions.
 */
#include "makecustommateritem.h"
#include "makecutpressureslider.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Carries the custom type 99999 but sets no blade, pen or base plate, so what the row shows and
// saves for them comes from its own defaults.
MATER_INFO custom(const QString& name)
{
    MATER_INFO info;
    info.id = 3;
    info.localizedName = name;
    info.materialTypeId = 99999;
    return info;
}

// The range is fixed at 600 to 1000, so the pressures passed in by these tests lie inside it.
MATER_KNIFECONFIG_INFO blade(const QString& code, int pressure, int passes)
{
    MATER_KNIFECONFIG_INFO b;
    b.knifeCode = code;
    b.defaultCutPressure = pressure;
    b.minCutPressure = 600;
    b.maxCutPressure = 1000;
    b.defaultCutTimes = passes;
    return b;
}

// Takes the material from the latest emission. At least one must have been recorded, because
// last() needs a list that isn't empty.
MATER_INFO saved(const QSignalSpy& spy)
{
    return spy.last().at(0).value<MATER_INFO>();
}

}

// The custom-material row: defaults shown and saved, passes for the blades
// taken, Cancel on a new material, compatibility, the delete button and
// elided names.
class TestCustomMaterItem : public QObject
{
    Q_OBJECT
private slots:
    void customWithoutSettingsShowsDefaults();
    void untouchedSaveKeepsOneDefaultBlade();
    void pressureOnThePenSavesOnlyThePen();
    void passesGoToEveryMarkedBlade();
    void penAddedToAnExistingMaterialIsKept();
    void cancelSavesOnlyANewMaterial();
    void compatibilityNeedsEveryRequiredTool_data();
    void compatibilityNeedsEveryRequiredTool();
    void deleteButtonAndElidedNames();
};

void TestCustomMaterItem::customWithoutSettingsShowsDefaults()
{
    MakeCustomMaterItem row;
    row.setMaterInfo(custom("Felt"));
    QCOMPARE(row.toolBox()->count(), 2);
    // No tool is selected yet, but the labels already show the default pressure and passes.
    QCOMPARE(row.toolBox()->currentIndex(), -1);
    // The shown number is the stored pressure less 625 in the values tested here: 650 shows as 25,
    // 655 as 30 and 700 as 75.
    QCOMPARE(row.pressureLabel()->text(), QStringLiteral("25"));
    QCOMPARE(row.passesLabel()->text(), QStringLiteral("1"));
    QCOMPARE(row.height(), 61);
}

void TestCustomMaterItem::untouchedSaveKeepsOneDefaultBlade()
{
    MakeCustomMaterItem row;
    row.resize(900, 61);
    row.setMaterInfo(custom("Felt"));
    QSignalSpy edit(&row, &MakeCustomMaterItem::sig_editMater);
    QSignalSpy save(&row, &MakeCustomMaterItem::sig_saveMater);
    row.editButton()->click();
    QCOMPARE(edit.size(), 1);
    QVERIFY(row.isEditing());
    // The row is 61 high when closed and 160 while it is being edited.
    QCOMPARE(row.height(), 160);
    row.saveButton()->click();
    QCOMPARE(save.size(), 1);
    const MATER_INFO m = saved(save);
    // With no tool chosen, saving still stores one blade, Base at 650, and no pen, so the material
    // doesn't end up without a tool.
    QCOMPARE(m.supportKnifeConfigList.size(), 1);
    QCOMPARE(m.supportKnifeConfigList.first().knifeCode, QStringLiteral("Base"));
    QCOMPARE(m.supportKnifeConfigList.first().defaultCutPressure, 650);
    QVERIFY(m.supportPaintingBrushConfigList.isEmpty());
    QCOMPARE(m.supportSubplateCodeList,
             (QStringList{"NoneBasePlate", "GeneralBasePlate", "CardBasePlate"}));
    QVERIFY(!row.isEditing());
}

void TestCustomMaterItem::pressureOnThePenSavesOnlyThePen()
{
    MakeCustomMaterItem row;
    row.resize(900, 61);
    row.setMaterInfo(custom("Felt"));
    row.editButton()->click();
    // Entry 1 is the pen for a material without settings. Choosing it disables the passes box, as
    // passes belong to blades.
    row.toolBox()->setCurrentIndex(1);
    QVERIFY(!row.passesBox()->isEnabled());
    // One step up moves the shown value from 25 to 30 and the stored one from 650 to 655. As the
    // pen now has a setting, no default blade is added on saving.
    row.slider()->slot_mulValue();
    QCOMPARE(row.pressureValueLabel()->text(), QStringLiteral("30"));
    QSignalSpy save(&row, &MakeCustomMaterItem::sig_saveMater);
    row.saveButton()->click();
    const MATER_INFO m = saved(save);
    QVERIFY(m.supportKnifeConfigList.isEmpty());
    QCOMPARE(m.supportPaintingBrushConfigList.size(), 1);
    QCOMPARE(m.supportPaintingBrushConfigList.first().defaultCutPressure, 655);
}

void TestCustomMaterItem::passesGoToEveryMarkedBlade()
{
    MATER_INFO info = custom("Card");
    info.supportKnifeConfigList = {blade("Base", 700, 1), blade("Deep", 800, 2)};
    MakeCustomMaterItem row;
    row.resize(900, 61);
    row.setMaterInfo(info);
    // The label follows the first blade, Base at 700, and not Deep at 800.
    QCOMPARE(row.pressureLabel()->text(), QStringLiteral("75"));
    row.editButton()->click();
    // The entry is found by its data value 3, not by its text. One choice then overrides the 1 and
    // 2 passes the blades had before.
    row.passesBox()->setCurrentIndex(row.passesBox()->findData(3));
    QSignalSpy save(&row, &MakeCustomMaterItem::sig_saveMater);
    row.saveButton()->click();
    const MATER_INFO m = saved(save);
    QCOMPARE(m.supportKnifeConfigList.size(), 2);
    QCOMPARE(m.supportKnifeConfigList.at(0).defaultCutTimes, 3);
    QCOMPARE(m.supportKnifeConfigList.at(1).defaultCutTimes, 3);
    QCOMPARE(row.passesLabel()->text(), QStringLiteral("3X"));
}

// A material that has a blade: choosing the pen and setting its pressure
// adds the pen; the blade stays as it was.
void TestCustomMaterItem::penAddedToAnExistingMaterialIsKept()
{
    MATER_INFO info = custom("Card");
    info.supportKnifeConfigList = {blade("Base", 700, 2)};
    MakeCustomMaterItem row;
    row.resize(900, 61);
    row.setMaterInfo(info);
    row.editButton()->click();
    // The index is looked up by text because it may differ once the material has a blade. The
    // check matters, since an index of -1 would clear the selection instead of choosing the pen.
    const int pen = row.toolBox()->findText(QStringLiteral("Pen"));
    QVERIFY(pen >= 0);
    row.toolBox()->setCurrentIndex(pen);
    row.slider()->slot_mulValue();
    QSignalSpy save(&row, &MakeCustomMaterItem::sig_saveMater);
    row.saveButton()->click();
    const MATER_INFO m = saved(save);
    QCOMPARE(m.supportKnifeConfigList.size(), 1);
    QCOMPARE(m.supportKnifeConfigList.first().defaultCutPressure, 700);
    QCOMPARE(m.supportPaintingBrushConfigList.size(), 1);
    QCOMPARE(m.supportPaintingBrushConfigList.first().defaultCutPressure, 655);
}

// Cancelling a row set up by initNewMater still emits one save, carrying the default blade and
// three base plates. A row filled by setMaterInfo just leaves the edit state and emits nothing.
void TestCustomMaterItem::cancelSavesOnlyANewMaterial()
{
    MakeCustomMaterItem fresh;
    fresh.initNewMater(custom("New"));
    fresh.setEditState(true);
    QSignalSpy save(&fresh, &MakeCustomMaterItem::sig_saveMater);
    fresh.cancelButton()->click();
    QCOMPARE(save.size(), 1);
    const MATER_INFO m = saved(save);
    QCOMPARE(m.supportKnifeConfigList.size(), 1);
    QCOMPARE(m.supportKnifeConfigList.first().knifeCode, QStringLiteral("Base"));
    QCOMPARE(m.supportSubplateCodeList.size(), 3);
    QCOMPARE(fresh.height(), 61);

    MakeCustomMaterItem existing;
    existing.setMaterInfo(custom("Old"));
    existing.editButton()->click();
    QSignalSpy none(&existing, &MakeCustomMaterItem::sig_saveMater);
    existing.cancelButton()->click();
    QCOMPARE(none.size(), 0);
    QVERIFY(!existing.isEditing());
}

// An untouched new material gets only the default blade, so the row that also asks for the pen is
// the one that fails. A code the check doesn't know sets no requirement.
void TestCustomMaterItem::compatibilityNeedsEveryRequiredTool_data()
{
    QTest::addColumn<QStringList>("cutTypes");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("blade and pen needed") << QStringList{"_ct_jc", "_ct_hb"} << false;
    QTest::newRow("blade needed") << QStringList{"_ct_jc"} << true;
    QTest::newRow("nothing needed") << QStringList{} << true;
    QTest::newRow("other codes") << QStringList{"_ct_xx"} << true;
}

void TestCustomMaterItem::compatibilityNeedsEveryRequiredTool()
{
    QFETCH(QStringList, cutTypes);
    QFETCH(bool, compatible);
    MakeCustomMaterItem row;
    row.resize(900, 61);
    MATER_INFO info = custom("New");
    // Starts from the opposite value, so the test passes only if saving works the flag out anew.
    info.isCompatible = !compatible;
    row.initNewMater(info);
    row.setCutTypes(cutTypes);
    row.setEditState(true);
    QSignalSpy save(&row, &MakeCustomMaterItem::sig_saveMater);
    row.saveButton()->click();
    QCOMPARE(saved(save).isCompatible, compatible);
}

void TestCustomMaterItem::deleteButtonAndElidedNames()
{
    QWidget host;
    // The host owns the row and deletes it when it goes out of scope.
    auto* row = new MakeCustomMaterItem(&host);
    row->setFixedWidth(900);
    MATER_INFO other;
    other.localizedName = QStringLiteral("Library card");
    other.materialTypeId = 3;
    row->setMaterInfo(other);
    row->editButton()->click();
    // isVisible is true only when the parents are shown as well. With a hidden host the next check
    // would pass whatever the material's type.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!row->deleteButton()->isVisible());
    const QString longName = QStringLiteral("An extremely long custom material name ").repeated(4);
    // Reusing the row with a custom material must bring the delete button back, so its visibility
    // follows the type on each load.
    row->setMaterInfo(custom(longName));
    QVERIFY(row->deleteButton()->isVisible());
    // Fits the 156-character name to the label's width. Only the label's text is shortened to end
    // in an ellipsis; the material keeps the full name, or a later save would store the cut one.
    row->updateName();
    QVERIFY(row->nameSetLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(row->material().localizedName, longName);
    QSignalSpy del(row, &MakeCustomMaterItem::sig_deleteMater);
    row->deleteButton()->click();
    QCOMPARE(del.size(), 1);
}

FERROW_TEST_MAIN(TestCustomMaterItem)
#include "tst_custommateritem.moc"
