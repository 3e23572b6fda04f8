/*
 * Runs CustomMaterFile against real files on disk and checks both its in-memory lists and the JSON
 * array it leaves behind. Most tests seed the file of one fixed account, load it with
 * initCustomMater, change it through add, save or delete, and then parse the file again with a
 * separate reader, so a reading error in the class can't hide a writing error. The tests share
 * that path, so init clears it and its .bad neighbour before each one. Loading has to come first,
 * because the path given to initCustomMater is also the one later writes go to.
 */
#include "custommaterfile.h"
#include "custommaterfilepath.h"
#include "logcapture.h"
#include "testmain.h"

#include "fileutil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString filePath()
{
    return CustomMaterFilePath::customFile(QStringLiteral("ann"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Reads the file without going through CustomMaterFile. A file that can't be opened, bytes that
// don't parse and a root that is no array all come back as an empty array, so an empty result
// alone doesn't show that the file exists.
QJsonArray fileArray(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QByteArray entries(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Sets three keys only, so the rest of the record comes from the reader's defaults. The type
// decides the list: 99999 puts an entry in customList, while the 0 and 3 used here land in
// otherList.
QJsonObject material(int id, const QString& name, int type)
{
    return {{"id", id}, {"localizedName", name}, {"materialTypeId", type}};
}

// Keeps the list's order, so comparing the result checks the order as well as the content.
QStringList names(const QList<MATER_INFO>& list)
{
    QStringList out;
    for (const MATER_INFO& info : list)
        out << info.localizedName;
    return out;
}

}

// The legacy panels' per-account custom-material file: its place, reading
// with defaults, the order of a write, the add, save and delete rules, and
// files that cannot be read.
class TestCustomMaterFile : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void pathStaysInsideTheDataFolder_data();
    void pathStaysInsideTheDataFolder();
    void emptyArrayReadsAndWritesEmpty();
    void customEntriesComeFirstAfterAWrite();
    void missingKeysReadAsDefaults();
    void popularFlagAndOtherKeysRoundTrip();
    void namesAreCaseSensitiveAndDuplicatesRefused();
    void newIdsStayDistinctAfterDeletions();
    void savesReplaceOrAppend();
    void deleteOnlyTouchesCustomEntries();
    void unreadableFilesAreKeptAside_data();
    void unreadableFilesAreKeptAside();
    void writesGoToTheFileRead();
    void failedWriteIsReported();
};

// Qt Test calls this slot before each test function and each data row. Without it a .bad file left
// by one row could satisfy the checks of the next. Removing a file that isn't there just returns
// false, which doesn't matter here.
void TestCustomMaterFile::init()
{
    QFile::remove(filePath());
    QFile::remove(filePath() + ".bad");
}

// Account names that don't fit into a file name as they are. Pasted in unchanged, "a/b" would give
// a folder customMater_a holding b.json, which fails both the folder check and the prefix check.
void TestCustomMaterFile::pathStaysInsideTheDataFolder_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("mail") << "ann@example.com";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("dots") << "..";
    QTest::newRow("climb") << "../../etc/passwd";
    QTest::newRow("empty") << "";
}

void TestCustomMaterFile::pathStaysInsideTheDataFolder()
{
    QFETCH(QString, account);
    const QFileInfo custom(CustomMaterFilePath::customFile(account));
    const QFileInfo recent(CustomMaterFilePath::recentFile(account));
    // absolutePath normalises the folder, so a trailing separator in getAppdataDir's result can't
    // make the comparison fail.
    const QString data = QDir(FileUtil::getAppdataDir()).absolutePath();
    QCOMPARE(custom.absolutePath(), data);
    QCOMPARE(recent.absolutePath(), data);
    QVERIFY(custom.fileName().startsWith("customMater_"));
    QVERIFY(custom.fileName().endsWith(".json"));
    QVERIFY(recent.fileName().startsWith("recentlyMater_"));
}

void TestCustomMaterFile::emptyArrayReadsAndWritesEmpty()
{
    writeFile(filePath(), "[]");
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    QVERIFY(file.customList().isEmpty());
    QVERIFY(file.otherList().isEmpty());
    QVERIFY(file.updateJsonData());
    QCOMPARE(fileArray(filePath()), QJsonArray());
}

// The seed mixes the two kinds: Felt (3), Mine (99999), Card (0), Mine 2 (99999). Loading splits
// them while keeping the relative order in each list, and the write puts the custom list in front
// of the other one.
void TestCustomMaterFile::customEntriesComeFirstAfterAWrite()
{
    writeFile(filePath(), entries({material(5, "Felt", 3), material(0, "Mine", 99999), material(7, "Card", 0),
                                   material(1, "Mine 2", 99999)}));
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    QCOMPARE(names(file.customList()), (QStringList{"Mine", "Mine 2"}));
    QCOMPARE(names(file.otherList()), (QStringList{"Felt", "Card"}));
    QVERIFY(file.updateJsonData());
    QStringList order;
    for (const QJsonValue& v : fileArray(filePath()))
        order << v.toObject().value("localizedName").toString();
    QCOMPARE(order, (QStringList{"Mine", "Mine 2", "Felt", "Card"}));
}

void TestCustomMaterFile::missingKeysReadAsDefaults()
{
    // The array holds an object with few keys and the bare number 7. Both count as entries and,
    // having no type 99999, both go to otherList, hence the size of 2.
    writeFile(filePath(), R"([{"localizedName":"Foam","supportKnifeConfigList":[{}],
        "supportPaintingBrushConfigList":[{}],"supportSubplateCodeList":["Card",3,null]}, 7])");
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    QCOMPARE(file.otherList().size(), 2);
    const MATER_INFO foam = file.otherList().first();
    QCOMPARE(foam.id, 0);
    QCOMPARE(foam.materialTypeId, 0);
    QVERIFY(!foam.isCompatible);
    QVERIFY(!foam.hotFlag);
    // 3 and null are no strings and read as empty ones. They keep their places, so the list still
    // has three elements.
    QCOMPARE(foam.supportSubplateCodeList, (QStringList{"Card", "", ""}));
    // The empty object in the knife list still yields a record, filled with defaults, instead of
    // being dropped. The brush list below follows the same rule.
    const MATER_KNIFECONFIG_INFO blade = foam.supportKnifeConfigList.first();
    QCOMPARE(blade.defaultCutPressure, 650);
    QCOMPARE(blade.knifeCode, QStringLiteral("Base"));
    QCOMPARE(blade.defaultCutTimes, 1);
    QCOMPARE(blade.maxCutPressure, 1000);
    QCOMPARE(blade.minCutPressure, 650);
    const MATER_PAINTBRUSHCONFIG_INFO pen = foam.supportPaintingBrushConfigList.first();
    QCOMPARE(pen.penName, QStringLiteral("Pen"));
    QCOMPARE(pen.penCount, 1);
    QCOMPARE(pen.defaultCutPressure, 650);
    // an element that is no object reads as an empty one
    QCOMPARE(file.otherList().at(1).localizedName, QString());
}

void TestCustomMaterFile::popularFlagAndOtherKeysRoundTrip()
{
    CustomMaterFile file;
    // init has removed the file, so this shows that a missing file loads successfully as an empty
    // list, unlike a file of zero bytes, which is refused.
    QVERIFY(file.initCustomMater(filePath()));
    MATER_INFO info;
    info.id = 12;
    info.localizedName = "Vinyl";
    info.materialTypeId = 4;
    info.hotFlag = true;
    info.inBookmark = true;
    info.isCompatible = true;
    info.supportSubplateCodeList = QStringList{QStringLiteral("Standard")};
    MATER_KNIFECONFIG_INFO blade;
    blade.knifeCode = "Deep";
    blade.defaultCutPressure = 700;
    // 0.25 has an exact binary form, so it survives the way through JSON and back and can be
    // compared for equality.
    blade.closureCompensation = 0.25f;
    info.supportKnifeConfigList = {blade};
    QVERIFY(file.saveMater(info));
    const QJsonObject written = fileArray(filePath()).first().toObject();
    // The field hotFlag is stored under the key popularFlag, and its own name must not appear in
    // the file.
    QCOMPARE(written.value("popularFlag").toBool(), true);
    QVERIFY(!written.contains("hotFlag"));
    const QJsonObject bladeJson = written.value("supportKnifeConfigList").toArray().first().toObject();
    // Three blade fields were set, yet ten keys are written: untouched fields are stored too.
    QCOMPARE(bladeJson.keys().size(), 10);

    // A second object knows only what is on disk, so these values can't come from the first one's
    // memory.
    CustomMaterFile again;
    QVERIFY(again.initCustomMater(filePath()));
    const MATER_INFO read = again.otherList().first();
    QVERIFY(read.hotFlag);
    QVERIFY(read.inBookmark);
    QCOMPARE(read.supportSubplateCodeList, QStringList{"Standard"});
    QCOMPARE(read.supportKnifeConfigList.first().knifeCode, QStringLiteral("Deep"));
    QCOMPARE(read.supportKnifeConfigList.first().defaultCutPressure, 700);
    QCOMPARE(read.supportKnifeConfigList.first().closureCompensation, 0.25f);
}

void TestCustomMaterFile::namesAreCaseSensitiveAndDuplicatesRefused()
{
    writeFile(filePath(), entries({material(0, "Felt", 99999), material(1, "Paper", 3)}));
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    // The refusal must be logged, and no captured line may be one that linesWithCjk picks out. If
    // there are such lines, they become the failure message.
    LogCapture log;
    QCOMPARE(file.addCustomMater("Felt", "Custom"), CustomMaterFile::AddResult::Duplicate);
    QVERIFY(!log.lines().isEmpty());
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
    QCOMPARE(file.customList().size(), 1);
    QCOMPARE(file.addCustomMater("felt", "Custom"), CustomMaterFile::AddResult::Added);
    // a name of the other list is no duplicate
    QCOMPARE(file.addCustomMater("Paper", "Custom"), CustomMaterFile::AddResult::Added);
    QCOMPARE(names(file.customList()), (QStringList{"Felt", "felt", "Paper"}));
    const MATER_INFO added = file.customList().last();
    QCOMPARE(added.materialTypeId, 99999);
    QCOMPARE(added.localizedMaterialType, QStringLiteral("Custom"));
    QVERIFY(added.isCompatible);
    // Two seeded entries plus two added ones; the refused "Felt" left no trace.
    QCOMPARE(fileArray(filePath()).size(), 4);
}

// A new id must not be derived from the list's length. D gets 3 after 0, 1 and 2; deleting B
// leaves three entries, so the length would give E the id 3 again and clash with D. E gets 4
// instead.
void TestCustomMaterFile::newIdsStayDistinctAfterDeletions()
{
    writeFile(filePath(), entries({material(0, "A", 99999), material(1, "B", 99999), material(2, "C", 99999)}));
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    QCOMPARE(file.addCustomMater("D", "Custom"), CustomMaterFile::AddResult::Added);
    QCOMPARE(file.customList().last().id, 3);
    // Only the name is filled in, as deleteMater finds the entry by name.
    MATER_INFO b;
    b.localizedName = "B";
    QVERIFY(file.deleteMater(b));
    QCOMPARE(file.addCustomMater("E", "Custom"), CustomMaterFile::AddResult::Added);
    QList<int> ids;
    for (const MATER_INFO& info : file.customList())
        ids << info.id;
    QCOMPARE(ids, (QList<int>{0, 2, 3, 4}));
}

// saveMater matches by name, not by id or type: the record with id 0 also reaches the other list's
// "Same", which was loaded with id 9.
void TestCustomMaterFile::savesReplaceOrAppend()
{
    writeFile(filePath(), entries({material(0, "Same", 99999), material(9, "Same", 3)}));
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    MATER_INFO info;
    info.localizedName = "Same";
    info.id = 0;
    info.materialTypeId = 99999;
    info.hotFlag = true;
    QVERIFY(file.saveMater(info));
    // both lists' entries of the name take the record
    QVERIFY(file.customList().first().hotFlag);
    QVERIFY(file.otherList().first().hotFlag);
    // No entry has this name, so the first save appends it to otherList. The second save finds it
    // there and replaces it, leaving the list at two names.
    MATER_INFO fresh;
    fresh.localizedName = "Fresh";
    QVERIFY(file.saveMater(fresh));
    QCOMPARE(names(file.otherList()), (QStringList{"Same", "Fresh"}));
    fresh.inBookmark = true;
    QVERIFY(file.saveMater(fresh));
    QCOMPARE(names(file.otherList()), (QStringList{"Same", "Fresh"}));
    QVERIFY(file.otherList().last().inBookmark);
}

void TestCustomMaterFile::deleteOnlyTouchesCustomEntries()
{
    writeFile(filePath(), entries({material(3, "Only other", 3)}));
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    // With the file gone, finding it again below proves that deleteMater wrote it, although no
    // custom entry matched and nothing was removed.
    QFile::remove(filePath());
    MATER_INFO info;
    info.localizedName = "Only other";
    QVERIFY(file.deleteMater(info));
    QCOMPARE(file.otherList().size(), 1);
    // the file is rewritten all the same
    QCOMPARE(fileArray(filePath()).size(), 1);
}

// Content that initCustomMater refuses: a broken array, no bytes at all, and a size ten bytes over
// the limit.
void TestCustomMaterFile::unreadableFilesAreKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("[{\"id\":1},");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("too big") << QByteArray(int(CustomMaterFile::kMaxFileBytes) + 10, ' ');
}

void TestCustomMaterFile::unreadableFilesAreKeptAside()
{
    QFETCH(QByteArray, content);
    writeFile(filePath(), content);
    CustomMaterFile file;
    QVERIFY(!file.initCustomMater(filePath()));
    QVERIFY(file.customList().isEmpty());
    // The file has to be moved, not just copied, and keep its full length under .bad. The add
    // below then writes to the old path without destroying the earlier content.
    QVERIFY(!QFile::exists(filePath()));
    QFile kept(filePath() + ".bad");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.size(), qint64(content.size()));
    // the next write starts a fresh file
    QCOMPARE(file.addCustomMater("New", "Custom"), CustomMaterFile::AddResult::Added);
    QCOMPARE(fileArray(filePath()).size(), 1);
}

void TestCustomMaterFile::writesGoToTheFileRead()
{
    writeFile(filePath(), entries({material(0, "Mine", 99999)}));
    CustomMaterFile file;
    QVERIFY(file.initCustomMater(filePath()));
    // Asking for another account's path after loading must not redirect the write. It still goes
    // to the path remembered from initCustomMater.
    const QString otherAccount = CustomMaterFilePath::customFile(QStringLiteral("bob"));
    QFile::remove(otherAccount);
    QCOMPARE(file.addCustomMater("Second", "Custom"), CustomMaterFile::AddResult::Added);
    QCOMPARE(fileArray(filePath()).size(), 2);
    QVERIFY(!QFile::exists(otherAccount));
}

void TestCustomMaterFile::failedWriteIsReported()
{
    QTemporaryDir dir;
    // A folder at the file's path can't be opened for reading or writing, which makes both the
    // load and the later writes fail.
    const QString folderAsFile = dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(folderAsFile));
    CustomMaterFile file;
    QVERIFY(!file.initCustomMater(folderAsFile));
    // The folder must stay where it is and not be moved aside like an unreadable file.
    QVERIFY(QFileInfo(folderAsFile).isDir());
    QCOMPARE(file.addCustomMater("X", "Custom"), CustomMaterFile::AddResult::WriteFailed);
    MATER_INFO info;
    info.localizedName = "Y";
    QVERIFY(!file.saveMater(info));
}

FERROW_TEST_MAIN(TestCustomMaterFile)
#include "tst_custommaterfile.moc"
