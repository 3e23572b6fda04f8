/*
 * Checks that KLSetting's material lists in memory and the JSON file behind them follow each
 * other, on real files in the material folder under the application data directory. The tests
 * write bytes to the file or pass JSON text to updateJsonData, then compare the ids found in the
 * file with the ids in the lists. In this data, records of type -29 land in customMaterList and
 * records of type 3 in otherMaterList. The file's name depends on the current model and account,
 * which live in shared instances, so init() sets the model before asking for the path and
 * cleanup() resets both.
 */
#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klcanvascommon.h"
#include "klsetting.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <memory>

namespace {

// A machine of the model; the series names its family (empty: none).
void useModel(const QString& typeName, const QString& series = QString())
{
    // Built fresh for each call, so a series set by an earlier call does not linger when the next
    // one names none.
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = typeName;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
}

// A missing file, broken JSON and a document that is not an array all come back as an empty array,
// just like a file holding "[]".
QJsonArray fileArray(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// A failed open returns from this helper alone: the test is marked as failed but its next lines
// still run. The file closes when the function returns, so the bytes are on disk before the code
// under test opens it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QJsonObject entry(int id, const QString& name, int typeId)
{
    return {{"id", id}, {"localizedName", name}, {"materialTypeId", typeId}};
}

QList<int> ids(const QList<MATER_INFO>& list)
{
    QList<int> result;
    for (const MATER_INFO& record : list)
        result << record.id;
    return result;
}

// An element that is not an object, or has no id, counts as 0. A stray value in the file therefore
// shows up in a comparison instead of being passed over.
QList<int> ids(const QJsonArray& array)
{
    QList<int> result;
    for (const QJsonValue& value : array)
        result << value.toObject().value("id").toInt();
    return result;
}

} // namespace

class TestCustomMaterFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileNamesOfVisitorAndAccount_data();
    void fileNamesOfVisitorAndAccount();
    void listsOnlyVisitorFiles();
    void emptyArrayLoadsEmptyLists();
    void malformedFileKeepsTheLists_data();
    void malformedFileKeepsTheLists();
    void popularFlagSurvivesARoundTrip();
    void serverPenObjectIsKept();
    void serverListKeepsMemoryAndFileInStep();
    void serverListThatIsNotJsonLeavesTheFile();
    void deletingKeepsMemoryAndFileInStep();
    void missingValuesTakeTheRecordDefaults();
    void makePageReadsTheFileTheModelWrote();

private:
    // Made anew in init(), so lists loaded by one test cannot reach the next.
    std::unique_ptr<KLSetting> m_setting;
};

void TestCustomMaterFiles::init()
{
    useModel(QStringLiteral("M712"));
    m_setting = std::make_unique<KLSetting>();
    // Files of every model and account share this folder. Emptying all of it, not just the current
    // file, keeps the listing test free of names left by other tests.
    QDir folder(QFileInfo(m_setting->_getMaterFile()).absolutePath());
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);
    m_setting->initCustomMater(m_setting->_getMaterFile());
}

// Qt Test runs this after a failed test too, so a model or account set halfway through does not
// leak into the next one.
void TestCustomMaterFiles::cleanup()
{
    m_setting.reset();
    Kalvo::KLAccountManager::Instance()->resetAccount();
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestCustomMaterFiles::fileNamesOfVisitorAndAccount_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("name");
    // A visitor has an empty account part, so the name ends in "_.json".
    QTest::newRow("visitor") << "M712" << "" << "" << "customMater_M712_.json";
    QTest::newRow("account") << "M712" << "" << "alice" << "customMater_M712_alice.json";
    // The slashes are encoded so that the account stays within one file name. Left as they are,
    // this path would end in y.json inside other folders, and both comparisons of the test would
    // fail.
    QTest::newRow("account with a slash") << "M712" << "" << "../x/y" << "customMater_M712_..%2Fx%2Fy.json";
    QTest::newRow("model of dots") << ".." << "" << "" << "customMater_%2E%2E_.json";
    // A known series takes the place of the model: M712 alone gives M712, but with this series the
    // name carries T6.
    QTest::newRow("a family: named by it") << "M712" << "Crafter Notch Plus" << "" << "customMater_T6_.json";
    QTest::newRow("another model of the family") << "M8" << "Flint Notch Mini" << "bob" << "customMater_T8_bob.json";
}

void TestCustomMaterFiles::fileNamesOfVisitorAndAccount()
{
    QFETCH(QString, model);
    QFETCH(QString, series);
    QFETCH(QString, account);
    QFETCH(QString, name);
    useModel(model, series);
    Kalvo::KLAccountManager::Instance()->setAccount(account);
    // Asked only now, because the setting was made in init() under M712 and must follow the later
    // change of model and account.
    const QFileInfo path(m_setting->_getMaterFile());
    QCOMPARE(path.fileName(), name);
    QCOMPARE(path.absolutePath(), QDir(FileUtil::getAppdataDir() + QStringLiteral("/material")).absolutePath());
}

void TestCustomMaterFiles::listsOnlyVisitorFiles()
{
    const QString folder = QFileInfo(m_setting->_getMaterFile()).absolutePath();
    for (const char* name : {"customMater_M712_.json", "customMater_M712_alice.json", "customMater_m916_.json",
                             "recentlyMater_M712_.json"})
        writeBytes(folder + QLatin1Char('/') + QLatin1String(name), "[]");
    QStringList names;
    for (const QString& path : m_setting->_getLocalMaterFiles())
        names << QFileInfo(path).fileName();
    // The alice file drops out for its account part and the recentlyMater file for its prefix. The
    // lower case of m916 is kept.
    QCOMPARE(names, (QStringList{"customMater_M712_.json", "customMater_m916_.json"}));
    QCOMPARE(KLSetting::_getTouristMaterModel(folder + QStringLiteral("/customMater_m916_.json")), QStringLiteral("m916"));
    QVERIFY(KLSetting::_getTouristMaterModel(folder + QStringLiteral("/customMater_M712_alice.json")).isNull());
}

void TestCustomMaterFiles::emptyArrayLoadsEmptyLists()
{
    // Both lists are filled first, so that the empty array below is seen to clear them. "[]" is a
    // valid file, unlike the malformed ones of the next test, which leave the lists alone.
    writeBytes(m_setting->_getMaterFile(), QJsonDocument(QJsonArray{entry(1, "A", -29), entry(2, "B", 3)}).toJson());
    QVERIFY(m_setting->parseCustomMaterFile(m_setting->_getMaterFile()));
    QCOMPARE(ids(m_setting->customMaterList()), QList<int>{1});
    QCOMPARE(ids(m_setting->otherMaterList()), QList<int>{2});
    writeBytes(m_setting->_getMaterFile(), "[]");
    QVERIFY(m_setting->parseCustomMaterFile(m_setting->_getMaterFile()));
    QVERIFY(m_setting->customMaterList().isEmpty());
    QVERIFY(m_setting->otherMaterList().isEmpty());
}

void TestCustomMaterFiles::malformedFileKeepsTheLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut short") << QByteArray("[{\"id\":1,");
    QTest::newRow("over the size cap") << QByteArray(int(KLCanvasCommon::kMaxMaterialFileBytes) + 10, ' ');
    QJsonArray many;
    // The bound is inclusive, which makes one record more than kMaxListMaterials.
    for (int i = 0; i <= KLSetting::kMaxListMaterials; ++i)
        many.append(entry(i, "M", -29));
    QTest::newRow("too many materials") << QJsonDocument(many).toJson(QJsonDocument::Compact);
}

void TestCustomMaterFiles::malformedFileKeepsTheLists()
{
    QFETCH(QByteArray, bytes);
    writeBytes(m_setting->_getMaterFile(), QJsonDocument(QJsonArray{entry(1, "A", -29), entry(2, "B", 3)}).toJson());
    QVERIFY(m_setting->parseCustomMaterFile(m_setting->_getMaterFile()));
    writeBytes(m_setting->_getMaterFile(), bytes);
    QVERIFY(!m_setting->parseCustomMaterFile(m_setting->_getMaterFile()));
    QCOMPARE(ids(m_setting->customMaterList()), QList<int>{1});
    QCOMPARE(ids(m_setting->otherMaterList()), QList<int>{2});
    // Id 1 is still in memory, yet the delete is refused because the file cannot be read. The
    // unchanged size shows that the file was not rewritten from the lists.
    QVERIFY(!m_setting->deleteMater(1));
    QCOMPARE(QFileInfo(m_setting->_getMaterFile()).size(), qint64(bytes.size()));
}

void TestCustomMaterFiles::popularFlagSurvivesARoundTrip()
{
    MATER_INFO record;
    record.id = 4;
    record.localizedName = QStringLiteral("Hot");
    record.materialTypeId = -29;
    record.hotFlag = true;
    const QJsonArray written = KLSetting::materListToJson({record});
    QCOMPARE(written.at(0).toObject().value("popularFlag").toBool(), true);
    QCOMPARE(KLSetting::parseMaterArray(written).at(0).hotFlag, true);
    // A record with this key alone shows that reading the flag does not lean on some other key the
    // writer may add.
    QJsonObject onlyPopular = entry(5, "P", -29);
    onlyPopular.insert("popularFlag", true);
    QCOMPARE(KLSetting::parseMaterArray({onlyPopular}).at(0).hotFlag, true);
}

void TestCustomMaterFiles::serverPenObjectIsKept()
{
    QJsonObject first = entry(1, "A", -29);
    first.insert("supportPaintingBrushConfig", QJsonObject{{"id", 9}, {"defaultCutPressure", 470}});
    // Given text, the update keeps the server's single pen object under its own key, and adds none
    // to the second entry. The call without text further down writes from the lists, where the pen
    // appears as an array under supportPaintingBrushConfigList.
    m_setting->updateJsonData(QString::fromUtf8(QJsonDocument(QJsonArray{first, entry(2, "B", -29)}).toJson()));
    const QJsonArray file = fileArray(m_setting->_getMaterFile());
    QVERIFY(file.at(0).toObject().contains("supportPaintingBrushConfig"));
    QVERIFY(!file.at(1).toObject().contains("supportPaintingBrushConfig"));
    // A later rewrite from the lists keeps the pen.
    m_setting->updateJsonData();
    const QJsonArray pens = fileArray(m_setting->_getMaterFile()).at(0).toObject().value("supportPaintingBrushConfigList").toArray();
    QCOMPARE(pens.size(), 1);
    QCOMPARE(pens.at(0).toObject().value("defaultCutPressure").toInt(), 470);
}

void TestCustomMaterFiles::serverListKeepsMemoryAndFileInStep()
{
    writeBytes(m_setting->_getMaterFile(),
               QJsonDocument(QJsonArray{entry(1, "Old", -29), entry(2, "Card", 3)}).toJson());
    m_setting->initCustomMater(m_setting->_getMaterFile());
    // The bare 3 is not an object and is dropped; had it been kept, the ids would hold a 0. The
    // list replaces material 1 of type -29 but leaves card 2 of type 3, so the file goes from 1, 2
    // to 5, 2.
    m_setting->updateJsonData(QString::fromUtf8(QJsonDocument(QJsonArray{entry(5, "New", -29), 3}).toJson()));
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), (QList<int>{5, 2}));
    QCOMPARE(ids(m_setting->customMaterList()), QList<int>{5});
    // A rewrite from the lists does not bring the replaced material back.
    m_setting->updateJsonData();
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), (QList<int>{5, 2}));
    // An empty list from the server is a real answer: material 5 goes and only the card stays.
    m_setting->updateJsonData(QStringLiteral("[]"));
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), QList<int>{2});
    QVERIFY(m_setting->customMaterList().isEmpty());
}

void TestCustomMaterFiles::serverListThatIsNotJsonLeavesTheFile()
{
    writeBytes(m_setting->_getMaterFile(), QJsonDocument(QJsonArray{entry(1, "Old", -29)}).toJson());
    m_setting->initCustomMater(m_setting->_getMaterFile());
    // Text cut short is no answer at all, so unlike "[]" it removes nothing from file or memory.
    m_setting->updateJsonData(QStringLiteral("[{\"id\":"));
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), QList<int>{1});
    QCOMPARE(ids(m_setting->customMaterList()), QList<int>{1});
}

void TestCustomMaterFiles::deletingKeepsMemoryAndFileInStep()
{
    writeBytes(m_setting->_getMaterFile(),
               QJsonDocument(QJsonArray{entry(1, "A", -29), entry(3, "B", -29), entry(3, "C", -29), entry(4, "D", 3)})
                   .toJson());
    m_setting->initCustomMater(m_setting->_getMaterFile());
    // Id 3 stands twice in the file, and one call removes both records.
    QVERIFY(m_setting->deleteMater(3));
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), (QList<int>{1, 4}));
    QCOMPARE(ids(m_setting->customMaterList()), QList<int>{1});
    m_setting->updateJsonData();
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), (QList<int>{1, 4}));
    // Deleting an id that is not there counts as success and changes nothing.
    QVERIFY(m_setting->deleteMater(77));
    QCOMPARE(ids(fileArray(m_setting->_getMaterFile())), (QList<int>{1, 4}));
}

void TestCustomMaterFiles::missingValuesTakeTheRecordDefaults()
{
    QJsonObject material = entry(1, "A", -29);
    material.insert("supportKnifeConfigList",
                    QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"}, {"cutPressureOffset", 900},
                                           {"defaultCutTimes", 50}, {"closureCompensation", 0.6},
                                           {"maxCutPressure", 1.5}}});
    // The empty pen object is dropped, so the pen with the id becomes the first and only one. Its
    // id of 2000000 is kept whole, not held to a range like the knife's offset (900 to 350) and
    // cut times (50 to 9).
    material.insert("supportPaintingBrushConfigList", QJsonArray{QJsonObject(), QJsonObject{{"id", 2000000}}});
    const MATER_INFO record = KLSetting::parseMaterArray({material}).at(0);
    const MATER_KNIFECONFIG_INFO blade = record.supportKnifeConfigList.at(0);
    QCOMPARE(blade.defaultCutPressure, 650);
    QCOMPARE(blade.maxCutPressure, 1000);        // not a whole number: the default
    QCOMPARE(blade.knifeCode, QStringLiteral("Base"));
    QCOMPARE(blade.cutPressureOffset, 350);      // held to the record's range
    QCOMPARE(blade.defaultCutTimes, 9);
    QCOMPARE(blade.closureCompensation, 0.6f);
    QCOMPARE(record.supportPaintingBrushConfigList.size(), 1);
    QCOMPARE(record.supportPaintingBrushConfigList.at(0).defaultCutPressure, 650);
    QCOMPARE(record.supportPaintingBrushConfigList.at(0).id, 2000000);
}

void TestCustomMaterFiles::makePageReadsTheFileTheModelWrote()
{
    // Set before the write, since the setting and the reader below share no object and meet only
    // through the file of the current account.
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("ann"));
    QJsonDocument document(QJsonObject{
        {"id", 1},
        {"localizedName", "Mine"},
        {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeName", "cut_fine_blade"},
                                                          {"closeCompensation", 0.4},
                                                          {"sharpAngleCompensation", 0.3}}}}});
    // The document is a single object with the keys closeCompensation and sharpAngleCompensation.
    // The file must hold it as an array of one, with those values under the names checked below.
    QVERIFY(m_setting->parseMaterialList(document, true));
    KLCanvasCommon common;
    const QJsonArray read = QJsonDocument::fromJson(common.getCustomMater().toUtf8()).array();
    QCOMPARE(read.size(), 1);
    const QJsonObject blade = read.at(0).toObject().value("supportKnifeConfigList").toArray().at(0).toObject();
    // The make page's material reader takes these keys.
    QCOMPARE(float(blade.value("closureCompensation").toDouble()), 0.4f);
    // Compared as float, because a value that passed through a float field is not exactly the
    // double 0.3 when read back.
    QCOMPARE(float(blade.value("shapeAngleCompensation").toDouble()), 0.3f);
}

FERROW_TEST_MAIN(TestCustomMaterFiles)
#include "tst_custommaterfiles.moc"
