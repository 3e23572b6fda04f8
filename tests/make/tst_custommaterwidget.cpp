/*
 * Drives the custom-material panel against a real JSON file, checking both what the widgets show
 * and what lands on disk. The test account's file is removed before each test, so a test that
 * needs stored entries calls writeFile() before it builds its panel, and fileArray() reads back
 * what the panel saved. Materials reach the panel as MATER_INFO values from named(), and rows are
 * looked up by material name. Signal spies are attached just before the click or call under test,
 * so their counts cover that step alone.
 */
#include "custommaterfilepath.h"
#include "makecustommateritem.h"
#include "makecustommaterwidget.h"
#include "testmain.h"

#include "klaccountmanager.h"

#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

QString path()
{
    return CustomMaterFilePath::customFile(QStringLiteral("editor@example.com"));
}

// A failed QVERIFY here returns from this helper only; the calling test is marked failed but runs
// on. The file is closed, and so flushed, when the local QFile goes out of scope.
void writeFile(const QByteArray& bytes)
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened and an empty list both come back as an empty array. Where the
// difference matters, use QFile::exists(), as the end of deletionsRemoveRowsAndEntries() does.
QJsonArray fileArray()
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

MATER_INFO named(const QString& name, int type = 99999)
{
    MATER_INFO info;
    info.id = 0;
    info.localizedName = name;
    info.materialTypeId = type;
    return info;
}

}

// The custom-material editor panel: rows only for materials passed in, the
// add form, duplicates refused, the other list's settings shown, same-named
// rows and deletions.
class TestCustomMaterWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void freshPanelShowsNoRows();
    void duplicateNameIsRefused();
    void additionOpensOnlyTheNewRow();
    void otherListSettingsAreShown();
    void deletionsRemoveRowsAndEntries();
    void emptyCurrentChangesNothing();
};

void TestCustomMaterWidget::init()
{
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("editor@example.com"));
    QFile::remove(path());
}

// The stored "Felt" is loaded into the panel's list, yet gets no row, because setMaterials() was
// not called.
void TestCustomMaterWidget::freshPanelShowsNoRows()
{
    writeFile(R"([{"id":0,"localizedName":"Felt","materialTypeId":99999}])");
    MakeCustomMaterWidget panel;
    QVERIFY(panel.rows().isEmpty());
    QCOMPARE(panel.file().customList().size(), 1);
    QVERIFY(!panel.completionButton()->isEnabled());
}

// The duplicate is found among the stored entries: no material was passed in, so there is no
// "Felt" row to clash with.
void TestCustomMaterWidget::duplicateNameIsRefused()
{
    writeFile(R"([{"id":0,"localizedName":"Felt","materialTypeId":99999}])");
    MakeCustomMaterWidget panel;
    panel.show();
    // isVisible() on a child is true only while its window is shown, so the form checks below need
    // this.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.addButton()->click();
    QVERIFY(!panel.addButton()->isEnabled());
    QVERIFY(panel.newMaterForm()->isVisible());
    QVERIFY(!panel.formSaveButton()->isEnabled());
    panel.nameEdit()->setText(QStringLiteral("   "));
    QVERIFY(!panel.formSaveButton()->isEnabled());
    // Three blanks keep saving disabled, but " Felt " enables it. The clash shows up only on
    // saving, where the surrounding spaces don't count, so the name equals the stored "Felt".
    panel.nameEdit()->setText(QStringLiteral(" Felt "));
    QVERIFY(panel.formSaveButton()->isEnabled());
    QSignalSpy added(&panel, &MakeCustomMaterWidget::sig_addmMter);
    panel.formSaveButton()->click();
    QCOMPARE(added.size(), 0);
    QCOMPARE(panel.lastToastText(), MakeCustomMaterWidget::tr("cut_NamingDuplicates"));
    QVERIFY(panel.newMaterForm()->isVisible());
    QVERIFY(!panel.addButton()->isEnabled());
    QVERIFY(panel.completionButton()->isEnabled());
    QCOMPARE(fileArray().size(), 1);
}

// Only one row is left in edit state: "Old" is opened by hand first, and adding "New" must close
// it. The new entry is written at once with an empty tool list; saving its row then brings that
// list to one tool. Until that save the add button stays disabled.
void TestCustomMaterWidget::additionOpensOnlyTheNewRow()
{
    MakeCustomMaterWidget panel;
    panel.setMaterials({named("Old")});
    panel.rows().value("Old")->setEditState(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.addButton()->click();
    panel.nameEdit()->setText(QStringLiteral("New"));
    QSignalSpy added(&panel, &MakeCustomMaterWidget::sig_addmMter);
    panel.formSaveButton()->click();
    QCOMPARE(added.size(), 1);
    QVERIFY(panel.rows().value("New")->isEditing());
    QVERIFY(!panel.rows().value("Old")->isEditing());
    QVERIFY(!panel.newMaterForm()->isVisible());
    QVERIFY(!panel.addButton()->isEnabled());
    const QJsonObject entry = fileArray().first().toObject();
    QCOMPARE(entry.value("localizedName").toString(), QStringLiteral("New"));
    QCOMPARE(entry.value("supportKnifeConfigList").toArray().size(), 0);
    // saving the row enables adding again and writes its tools
    QSignalSpy saved(&panel, &MakeCustomMaterWidget::sig_saveMater);
    panel.rows().value("New")->saveButton()->click();
    QCOMPARE(saved.size(), 1);
    QVERIFY(panel.addButton()->isEnabled());
    QCOMPARE(fileArray().first().toObject().value("supportKnifeConfigList").toArray().size(), 1);
}

// Stored and passed settings for "Card" differ on purpose. The stored tool list replaces the
// passed one instead of being merged, so one tool "Deep" is left and "Base" is gone, while the id
// stays the passed 0 and not the stored 4.
void TestCustomMaterWidget::otherListSettingsAreShown()
{
    writeFile(R"([{"id":4,"localizedName":"Card","materialTypeId":3,
                   "supportKnifeConfigList":[{"knifeCode":"Deep","defaultCutPressure":800}]}])");
    MakeCustomMaterWidget panel;
    MATER_INFO card = named("Card", 3);
    MATER_KNIFECONFIG_INFO own;
    own.knifeCode = QStringLiteral("Base");
    own.defaultCutPressure = 700;
    card.supportKnifeConfigList = {own};
    panel.setMaterials({card});
    const MATER_INFO shown = panel.rows().value("Card")->material();
    QCOMPARE(shown.supportKnifeConfigList.size(), 1);
    QCOMPARE(shown.supportKnifeConfigList.first().knifeCode, QStringLiteral("Deep"));
    QCOMPARE(shown.id, 0);
}

void TestCustomMaterWidget::deletionsRemoveRowsAndEntries()
{
    writeFile(R"([{"id":0,"localizedName":"Twin","materialTypeId":99999}])");
    MakeCustomMaterWidget panel;
    // Rows are keyed by name, so two materials called "Twin" end up as one row.
    panel.setMaterials({named("Twin"), named("Twin")});
    QCOMPARE(panel.rows().size(), 1);
    QSignalSpy deleted(&panel, &MakeCustomMaterWidget::sig_deleteMater);
    QPointer<MakeCustomMaterItem> later = panel.rows().value("Twin");
    panel.slot_deleteMater(named("Twin"));
    QCOMPARE(deleted.size(), 1);
    QVERIFY(panel.rows().isEmpty());
    // The row leaves rows() at once, but its widget may be destroyed later from the event loop,
    // hence the retrying check.
    QTRY_VERIFY(!later);
    QCOMPARE(fileArray().size(), 0);
    // a name not among the custom materials: no row goes, the file is written, the signal comes
    QFile::remove(path());
    panel.slot_deleteMater(named("Nobody"));
    QCOMPARE(deleted.size(), 2);
    QVERIFY(QFile::exists(path()));
}

void TestCustomMaterWidget::emptyCurrentChangesNothing()
{
    MakeCustomMaterWidget panel;
    // An empty name leaves the panel as it was: no row is made and completion stays disabled.
    panel.setCurrentMater(named(QString()));
    QVERIFY(panel.rows().isEmpty());
    QVERIFY(!panel.completionButton()->isEnabled());
    MATER_INFO known = named("Known");
    known.id = 7;
    // A named material gets a row, opened for editing, even though setMaterials() was never
    // called. The id 7 is there to be recognised in the signal that completion sends.
    panel.setCurrentMater(known);
    QVERIFY(panel.rows().value("Known")->isEditing());
    QVERIFY(panel.completionButton()->isEnabled());
    QSignalSpy select(&panel, &MakeCustomMaterWidget::sig_selectMater);
    panel.completionButton()->click();
    QCOMPARE(select.size(), 1);
    QCOMPARE(select.first().at(0).value<MATER_INFO>().id, 7);
}

FERROW_TEST_MAIN(TestCustomMaterWidget)
#include "tst_custommaterwidget.moc"
