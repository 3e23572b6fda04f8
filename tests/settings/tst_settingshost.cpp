/*
 * Drives a KLSettingsHost object without a settings window and checks how it builds and remembers
 * the user's choices: machine model, mat size, paper, unit, program language and machine language.
 * Tests put lists and a current machine into the Common singleton, call the host, then look at its
 * lists, its signals through QSignalSpy and the choice files it leaves on disk. Common and those
 * files outlive a single test, so init() resets them and makes a new host before each one. Helpers
 * at the top build list entries, server replies and QDataStream files in the form the host reads
 * and writes.
 */
#include "cglobalnotifycenter.h"
#include "common.h"
#include "httptestserver.h"
#include "klcanvasmgr.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "klmainwindow.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "klswitchlangview.h"
#include "testmain.h"

#include <QApplication>
#include <QDataStream>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <memory>

namespace {

// Only the three fields given here are set. A test that needs a connected machine sets the
// connected flag itself after this call.
Kalvo::KL_DEVICE_DATA device(const QString& model, const QString& series, const QString& name = QString())
{
    Kalvo::KL_DEVICE_DATA d;
    d.typeName = model;
    d.series = series;
    d.name = name;
    return d;
}

// The four numbers of margins are used as amounts to take off the plate, not as a rectangle lying
// on it. With QRectF(1, 1, 1, 1) a 30 cm plate loses 1 + 1 and is offered as 28 cm, as
// sizeEntriesPerNameAndVariant() expects.
STRUCT_BASE_PLATE_DATA plate(const QString& type, double w, double h, const QString& variant = QString(),
                             QRectF margins = QRectF())
{
    STRUCT_BASE_PLATE_DATA p;
    p.plateType = type;
    p.plateWidth = w;
    p.plateHeight = h;
    p.sizeName = variant;
    p.marginRect1 = margins;
    return p;
}

STRUCT_PAPER_DATA paper(const QString& name, double w, double h)
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    p.width = w;
    p.height = h;
    return p;
}

// Puts the disk back to a first start. A file that is not there makes QFile::remove() return
// false, which is ignored because the result is the same. The folder of the last paper file goes
// too, with everything in it, since readLastPaperWithoutFolder() starts from a missing folder.
void removeChoiceFiles()
{
    QFile::remove(KLSettingsHost::padFilePath());
    QFile::remove(KLCanvasMgr::lastPaperFilePath());
    QFile::remove(KLMainWindow::unitFilePath());
    QFile::remove(KLLanguageManager::savedChoicePath());
    QDir(QFileInfo(KLCanvasMgr::lastPaperFilePath()).absolutePath()).removeRecursively();
}

// Writes one value as a QDataStream file, creating the folder first because init() may have
// removed it. QVERIFY returns only from the function it stands in, so after a failed open the
// failure is recorded but the calling test runs on.
template <typename T>
void writeStream(const QString& path, const T& value)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out << value;
}

// Reads one value back. A file that can't be opened gives a default value, so a caller that must
// tell "missing" from "holds 0" has to pass ok.
template <typename T>
T readStream(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    T value{};
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return value;
    }
    QDataStream in(&file);
    in >> value;
    // The atEnd() check makes ok mean "this one value and nothing more". A file with extra bytes
    // after the value would otherwise pass, since QDataStream itself reports Ok for it.
    if (ok)
        *ok = in.status() == QDataStream::Ok && in.atEnd();
    return value;
}

// Wraps the entries in the reply form that getMachineLanguageFinished() parses. An empty array is
// a valid argument and is used as one of the replies that must leave the list alone.
QByteArray languageReply(const QJsonArray& data)
{
    return QJsonDocument(QJsonObject{{"ok", true}, {"data", data}}).toJson();
}

// One language entry of a reply. Without a url the packageFile key is left out altogether rather
// than sent as an empty string, so the parser has to cope with entries that lack it.
QJsonObject package(int code, const QString& origin, const QString& url = QString())
{
    QJsonObject o{{"langMachineCode", code}, {"originName", origin}};
    if (!url.isEmpty())
        o.insert("packageFile", QJsonArray{QJsonObject{{"fileUrl", url}}});
    return o;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, so a test function that is not
// declared here is not run. A slot ending in _data fills the rows for the test of the same name,
// which then runs once per row. init() runs before each test and each row.
class TestSettingsHost : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void choosingN8AsksBeforeTheRestart();
    void oneModelEntryPerModelCode();
    void withoutAListTheFamiliesAndTheMachineInUseAreOffered();
    void withoutMatsTheFamilysBuiltInMatsAreOffered_data();
    void withoutMatsTheFamilysBuiltInMatsAreOffered();
    void withoutMatsTheConnectedMachinesFamilyIsOffered();
    void sizeEntriesPerNameAndVariant();
    void inchLabelsWithTwoDecimals();
    void firstUsePaper_data();
    void firstUsePaper();
    void readLastPaperWithoutFolder();
    void newSeriesWithoutNoMatTakesTheDefaultMat();
    void seriesChangeRestoresStoredSize_data();
    void seriesChangeRestoresStoredSize();
    void unitChangeRewritesFileAndPapers();
    void choicesOutsideTheListsChangeNothing();
    void machineOutsideTheListIsIgnored();
    void padFileKeepsOtherSeries();
    void languageIndexAndCode_data();
    void languageIndexAndCode();
    void readingTheLanguageFile_data();
    void readingTheLanguageFile();
    void confirmedLanguageWrittenOnSave_data();
    void confirmedLanguageWrittenOnSave();
    void cancelledCloseWritesNothing();
    void machineLanguageCodes_data();
    void machineLanguageCodes();
    void screenReportReachesTheModel_data();
    void screenReportReachesTheModel();
    void brightnessLevels_data();
    void brightnessLevels();
    void brightnessWithoutMachineReportsFailure();
    void machineLanguageList_data();
    void machineLanguageList();
    void malformedLanguageReplyKeepsTheList_data();
    void malformedLanguageReplyKeepsTheList();
    void languageListFromTheServer();
    void noMachineClosesWithoutRequest();
    void restartPromptCentres_data();
    void restartPromptCentres();
    void restartPressedTwiceEmitsTwice();
    void closedPromptReportsFalse();
    void laterKeepsTheChoice();

private:
    std::unique_ptr<KLSettingsHost> m_host;
};

// Runs before each test function and each data row, so no test may count on what an earlier one
// left in Common, in the choice files or in the host.
void TestSettingsHost::init()
{
    removeChoiceFiles();
    Common* common = Common::Instance();
    // In Common, false means centimetres and true means inches: unitChangeRewritesFileAndPapers()
    // finds getMetric() true after the switch to "inch". Tests that expect cm labels rely on this
    // line.
    common->setMetric(false);
    common->setDevicesData({});
    common->setBasePlateData({});
    common->setLocalPaperData({});
    common->setCurrentDeviceData(device("M916", "Flint Notch Mini"));
    // The old host is destroyed before the new one is built. Assigning make_unique() alone would
    // construct the new host while the old one is still alive, and both would work on the same
    // Common and the same files.
    m_host.reset();
    m_host = std::make_unique<KLSettingsHost>();
}

void TestSettingsHost::oneModelEntryPerModelCode()
{
    // M916 comes twice with different names. The first one wins and keeps its place, so the three
    // devices give two entries, and index 1 is M712 in both the model list and deviceByIndex().
    Common::Instance()->setDevicesData({device("M916", "Flint Notch Mini", "first"),
                                        device("M712", "Crafter Notch Plus"),
                                        device("M916", "Flint Notch Mini", "second")});
    m_host->rebuildDeviceLists();
    QCOMPARE(m_host->machineModels(), (QVector<QString>{"M916", "M712"}));
    QCOMPARE(m_host->deviceByIndex().value(0).name, QString("first"));
    QCOMPARE(m_host->deviceByIndex().value(1).typeName, QString("M712"));
}

void TestSettingsHost::withoutAListTheFamiliesAndTheMachineInUseAreOffered()
{
    Common::Instance()->setDevicesData({});
    Common::Instance()->setCurrentDeviceData(device("N7", "Nova Notch Max"));
    m_host->rebuildDeviceLists();
    // The first four are the built-in entries. N7, the machine in use, is not among them and is
    // added at the end, at index 4, with the series it was given above rather than one from the
    // built-in entries.
    const QVector<QString> offered{"T8", "T7", "T6", "N8", "N7"};
    QCOMPARE(m_host->machineModels(), offered);
    QCOMPARE(m_host->deviceByIndex().value(2).series, QString("Crafter Notch Plus"));
    QCOMPARE(m_host->deviceByIndex().value(4).series, QString("Nova Notch Max"));
    // the list the settings page is given, too
    QSignalSpy given(m_host.get(), &KLSettingsHost::sig_updateDeviceListFinished);
    m_host->slot_updateDeviceList();
    QCOMPARE(given.size(), 1);
    QCOMPARE(m_host->machineModels(), offered);
}

void TestSettingsHost::withoutMatsTheFamilysBuiltInMatsAreOffered_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("labels");
    // The leading "None" is the host's own "not set" entry. "Without Mat" is a real entry of the
    // mat list, and the T6 row has none, so code that takes index 1 for "Without Mat" would be
    // wrong for that family.
    QTest::newRow("T6") << "Crafter Notch Plus" << QStringList{"None", "short 30.50x30.50 cm"};
    QTest::newRow("T7") << "Nova Notch Max" << QStringList{"None", "Without Mat", "short 30.50x30.50 cm"};
    QTest::newRow("T8") << "Flint Notch Mini"
                        << QStringList{"None", "Without Mat", "short 30.50x30.50 cm", "long 30.50x61.00 cm"};
}

// No mat list from a server: the mat sizes are the machine family's built-in
// mats, not "Not set" alone.
void TestSettingsHost::withoutMatsTheFamilysBuiltInMatsAreOffered()
{
    // The model code X1 matches no family, so the mats can only be picked by the series.
    QFETCH(QString, series);
    QFETCH(QStringList, labels);
    Common::Instance()->setBasePlateData({});
    Common::Instance()->setMetric(false);
    Common::Instance()->setCurrentDeviceData(device("X1", series));
    m_host->rebuildDeviceLists();
    QStringList shown;
    for (const auto& name : m_host->sizeNames())
        shown << name.second;
    QCOMPARE(shown, labels);
    // The rebuild also puts the built-in mats into Common, where other code can read them. The
    // "not set" entry exists only in the host's list, hence the minus one: four labels for the T8
    // row stand for three plates.
    QCOMPARE(Common::Instance()->getBasePlateData().size(), labels.size() - 1);
}

// Machines connected one after the other with no mat list: the settings
// offer the mats of the one connected now, not those of the first.
void TestSettingsHost::withoutMatsTheConnectedMachinesFamilyIsOffered()
{
    Common::Instance()->setBasePlateData({});
    Common::Instance()->setMetric(false);
    Kalvo::KL_DEVICE_DATA t6 = device("X1", "Crafter Notch Plus");
    t6.connected = true;
    Common::Instance()->setCurrentDeviceData(t6);
    m_host->rebuildDeviceLists();
    // "None" and the one mat of this family. From here on Common's mat list is no longer empty,
    // because the rebuild has filled it. The second rebuild must therefore replace built-in mats
    // of another family, and a plain check for an empty list would keep the wrong ones.
    QCOMPARE(m_host->sizeNames().size(), 2);

    Kalvo::KL_DEVICE_DATA t8 = device("X2", "Flint Notch Mini");
    t8.connected = true;
    Common::Instance()->setCurrentDeviceData(t8);
    m_host->rebuildDeviceLists();
    QStringList shown;
    for (const auto& name : m_host->sizeNames())
        shown << name.second;
    QCOMPARE(shown, (QStringList{"None", "Without Mat", "short 30.50x30.50 cm", "long 30.50x61.00 cm"}));
    Common::Instance()->setCurrentDeviceData(device("X2", "Flint Notch Mini"));
}

void TestSettingsHost::sizeEntriesPerNameAndVariant()
{
    // Six plates give five entries. "Multiple" gets none and the two plain "General" plates share
    // one, which leaves four, and the "not set" entry comes in front of them.
    Common::Instance()->setBasePlateData({plate("None", 0, 0), plate("General", 30, 30, "", QRectF(1, 1, 1, 1)),
                                          plate("Multiple", 60, 60),
                                          // same usable 28 x 28 on a larger plate: replaces the first
                                          plate("General", 32, 32, "", QRectF(2, 2, 2, 2)),
                                          plate("General", 30, 60, "long"), plate("Card", 10, 10)});
    m_host->rebuildDeviceLists();
    // sizeNames() and sizeLabels() are parallel lists: index i means the same mat in both and in
    // plateByIndex(). The first of each pair in sizeNames() is a key made of variant and type,
    // such as "longGeneral", and the second is the text with the size.
    const auto names = m_host->sizeNames();
    const auto labels = m_host->sizeLabels();
    QCOMPARE(names.size(), labels.size());
    QCOMPARE(names.size(), 5);
    QCOMPARE(names.at(0), qMakePair(QString("Noset"), QString("None")));
    QCOMPARE(labels.at(0).second, QString("cut_None"));
    QCOMPARE(names.at(1), qMakePair(QString("None"), QString("Without Mat")));
    // Both "General" plates come to 28 cm: 30 less 2 and 32 less 4. The later plate takes over the
    // entry but not a new place, so it stays at index 2, ahead of the "long" one, and
    // plateByIndex() gives the 32 cm plate.
    QCOMPARE(names.at(2), qMakePair(QString("General"), QString("onMat 28.00x28.00 cm")));
    QCOMPARE(names.at(3), qMakePair(QString("longGeneral"), QString("long 30.00x60.00 cm")));
    QCOMPARE(names.at(4).first, QString("Card"));
    QCOMPARE(m_host->plateByIndex().value(2).plateWidth, 32.0);
    QCOMPARE(m_host->plateByIndex().value(0).plateType, QString("Noset"));
}

void TestSettingsHost::inchLabelsWithTwoDecimals()
{
    // Has to come before the rebuild, since the labels are made there in the unit that is set at
    // that moment.
    Common::Instance()->setMetric(true);
    Common::Instance()->setBasePlateData({plate("General", 30.48, 30.48), plate("General", 100, 100, "long")});
    m_host->rebuildDeviceLists();
    // 30.48 / 2.54 is exactly 12. The names end in a fixed "Inch", while the labels on the next
    // line carry the translated unit, so the two texts can't be compared with each other.
    QCOMPARE(m_host->sizeNames().at(1), qMakePair(QString("General"), QString("onMat 12.00x12.00 Inch")));
    QVERIFY(m_host->sizeLabels().at(1).second.endsWith(" 12.00x12.00" + QCoreApplication::translate("KLSettingsHost", "cut_Inch")));
    // 100 cm is 39.375 inch here, not 39.37
    QCOMPARE(m_host->sizeNames().at(2).second, QString("long 39.38x39.38 Inch"));
}

void TestSettingsHost::firstUsePaper_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("written");
    // Only the row with both this series and a US locale gets Letter, at index 1. Changing either
    // one alone gives index 0, and in that case no file is written, so the default is not stored
    // as if the user had chosen it.
    QTest::newRow("T8 in the US") << "Flint Notch Mini" << "en_US" << 1 << true;
    QTest::newRow("T8 elsewhere") << "Flint Notch Mini" << "en_GB" << 0 << false;
    QTest::newRow("T7 in the US") << "Nova Notch Max" << "en_US" << 0 << false;
}

void TestSettingsHost::firstUsePaper()
{
    QFETCH(QString, series);
    QFETCH(QString, locale);
    QFETCH(int, position);
    QFETCH(bool, written);
    Common::Instance()->setCurrentDeviceData(device("X", series));
    Common::Instance()->setLocalPaperData({paper("A4", 21, 29.7), paper("Letter", 21.59, 27.94)});
    // A default-constructed QLocale holds the current default locale. It is put back right after
    // initPaper() and before the first QCOMPARE, because a failing QCOMPARE leaves the function
    // and later tests would then run in the wrong locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    // Starts at -1 so that the rows expecting 0 prove initPaper() set the index.
    int index = -1;
    const QStringList texts = m_host->initPaper(index);
    QLocale::setDefault(saved);
    QCOMPARE(index, position);
    QCOMPARE(texts, (QStringList{"21.00x29.70cm(A4)", "21.59x27.94cm(Letter)"}));
    bool ok = false;
    // Where no file was written, ok stays false and stored is just the default 0, so stored is
    // only compared when a file is expected.
    const qint32 stored = readStream<qint32>(KLCanvasMgr::lastPaperFilePath(), &ok);
    QCOMPARE(ok, written);
    if (written)
        QCOMPARE(stored, 1);
}

void TestSettingsHost::readLastPaperWithoutFolder()
{
    QVERIFY(!QFileInfo::exists(QFileInfo(KLCanvasMgr::lastPaperFilePath()).absolutePath()));
    // 7 is a position no default would produce. If readLastPaper() set 0 when it finds no file,
    // the caller's own default would be lost, and this value shows that it doesn't.
    int position = 7;
    m_host->readLastPaper(&position);
    QCOMPARE(position, 7);
    // an emptied file (a series change) leaves it too
    writeStream(KLCanvasMgr::lastPaperFilePath(), QString());
    QFile(KLCanvasMgr::lastPaperFilePath()).resize(0);
    m_host->readLastPaper(&position);
    QCOMPARE(position, 7);
}

void TestSettingsHost::seriesChangeRestoresStoredSize_data()
{
    QTest::addColumn<QString>("nextModel");
    QTest::addColumn<bool>("storedForNext");
    QTest::addColumn<int>("expected");
    // Both machines of this row belong to one series, so the chosen position 2 stays. The other
    // rows change series, where the position comes from the pad file, or is 0 if that series has
    // no entry there.
    QTest::newRow("same series keeps the choice") << "M917" << false << 2;
    QTest::newRow("other series, stored size") << "M712" << true << 1;
    QTest::newRow("other series, not set") << "M712" << false << 0;
}

void TestSettingsHost::seriesChangeRestoresStoredSize()
{
    QFETCH(QString, nextModel);
    QFETCH(bool, storedForNext);
    QFETCH(int, expected);
    Common* common = Common::Instance();
    common->setDevicesData({device("M916", "Flint Notch Mini"), device("M917", "Flint Notch Mini"),
                            device("M712", "Crafter Notch Plus")});
    // These two plates give three positions: 0 is "not set", 1 is "None" and 2 is "General". The
    // stored 1 and the chosen 2 below refer to these.
    common->setBasePlateData({plate("None", 0, 0), plate("General", 30, 30)});
    if (storedForNext)
        m_host->saveLastPad("Crafter Notch Plus", 1);
    // The host must know the first machine before a mat is picked, so that the choice belongs to
    // its series. Only then does the following change count as same series or other series.
    m_host->updateDeviceSettings(device("M916", "Flint Notch Mini"));
    m_host->selectBackingBoard(2);
    QCOMPARE(m_host->sizeIndex(), 2);

    QSignalSpy changes(m_host.get(), &KLSettingsHost::sig_deviceChange);
    const int position = nextModel == "M917" ? 1 : 2;
    // selectMachine() only announces the choice through sig_deviceChange. The test then does what
    // a receiver would: it makes the machine current in Common and hands it to
    // updateDeviceSettings(), which is where the mat position is settled.
    m_host->selectMachine(position);
    QCOMPARE(changes.size(), 1);
    const auto chosen = changes.at(0).at(0).value<Kalvo::KL_DEVICE_DATA>();
    QCOMPARE(chosen.typeName, nextModel);
    common->setCurrentDeviceData(chosen);
    m_host->updateDeviceSettings(chosen);
    // The host and the setting service both hold the position, and they have to agree after the
    // change.
    QCOMPARE(m_host->sizeIndex(), expected);
    QCOMPARE(m_host->settingService()->backingBoardIndex(), expected);
    QString recent;
    common->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, nextModel);
}

// A series seen for the first time, on a mat list without a "no mat" entry
// (the built-in list): its mat is the list's default, not a mat of no size.
void TestSettingsHost::newSeriesWithoutNoMatTakesTheDefaultMat()
{
    Common* common = Common::Instance();
    STRUCT_BASE_PLATE_DATA general = plate("General", 32.5, 32.5, "short", QRectF(1, 1, 1, 1));
    general.flag = true;
    common->setBasePlateData({general});
    // init() removed the pad file, so nothing is stored for this series and the default plate has
    // to come from the list.
    m_host->updateDeviceSettings(device("N7", "Nova Notch Max"));
    QCOMPARE(common->getDefaultPlateData().plateType, QStringLiteral("General"));
    QCOMPARE(common->getDefaultPlateData().plateWidth, 32.5);
}

void TestSettingsHost::unitChangeRewritesFileAndPapers()
{
    Common::Instance()->setBasePlateData({plate("General", 30.48, 30.48)});
    Common::Instance()->setLocalPaperData({paper("A4", 21, 29.7)});
    // Builds the labels in centimetres first, so there is an old text to compare with after the
    // switch.
    m_host->rebuildDeviceLists();
    const QString labelBefore = m_host->sizeLabels().at(1).second;
    QSignalSpy results(m_host->settingService(), &KLSetting::setUnitResult);
    m_host->slot_metricChange(1);
    QCOMPARE(readStream<QString>(KLMainWindow::unitFilePath()), QString("inch"));
    QVERIFY(Common::Instance()->getMetric());
    // 21 / 2.54 is 8.27 and 29.7 / 2.54 is 11.69. The paper texts are made anew during the switch,
    // without a rebuild.
    QCOMPARE(m_host->settingService()->cuttingSize(), QStringList{"8.27x11.69Inch(A4)"});
    // the labels keep their unit until the next rebuild; the names follow at once
    QCOMPARE(m_host->settingService()->backingBoardSize().at(1), labelBefore);
    QCOMPARE(m_host->sizeNames().at(1).second, QString("onMat 12.00x12.00 Inch"));
    QCOMPARE(results.size(), 1);
    m_host->slot_metricChange(0);
    QCOMPARE(readStream<QString>(KLMainWindow::unitFilePath()), QString("cm"));
    QVERIFY(!Common::Instance()->getMetric());
}

void TestSettingsHost::choicesOutsideTheListsChangeNothing()
{
    Common::Instance()->setLocalPaperData({paper("A4", 21, 29.7)});
    QSignalSpy paperResults(m_host->settingService(), &KLSetting::setCuttingSizeResult);
    QSignalSpy sizes(m_host.get(), &KLSettingsHost::sig_sizeChange);
    // With one paper in the list, 1 is the first index past the end and -1 lies before the start.
    // Neither may reach the file, because a stored position is read back at a later start. The
    // valid index 0 further down shows that the spy and the file check do react.
    m_host->slot_setCuttingSize(1);
    m_host->slot_setCuttingSize(-1);
    m_host->selectBackingBoard(-1);
    QCOMPARE(paperResults.size(), 0);
    QCOMPARE(sizes.size(), 0);
    QVERIFY(!QFileInfo::exists(KLCanvasMgr::lastPaperFilePath()));
    m_host->slot_setCuttingSize(0);
    QCOMPARE(paperResults.size(), 1);
    QCOMPARE(readStream<qint32>(KLCanvasMgr::lastPaperFilePath()), 0);
}

void TestSettingsHost::choosingN8AsksBeforeTheRestart()
{
    Common* common = Common::Instance();
    common->setDevicesData({device("M712", "Crafter Notch Plus"), device("N8", "Label")});
    common->setCurrentDeviceData(device("M712", "Crafter Notch Plus"));
    m_host->rebuildDeviceLists();
    // The position of N8 is looked up rather than assumed. With two machines in the list, 1 - n8
    // is then the position of M712.
    const int n8 = m_host->deviceByIndex().value(0).typeName == "N8" ? 0 : 1;
    // the dialog's choice: nothing is validated (the machine in use let go) before the answer
    QSignalSpy validations(m_host.get(), &KLSettingsHost::sig_selectMachineValidate);
    QSignalSpy finished(m_host->settingService(), &KLSetting::setCurrentMachineFinished);
    m_host->slot_selectMachineValidate(n8);
    QCOMPARE(validations.size(), 0);
    // The host offers no getter for this prompt here, so it is searched by object name among all
    // widgets of the application.
    KLSwitchLangView* prompt = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == "labelEditorSwitchPrompt")
            prompt = qobject_cast<KLSwitchLangView*>(w);
    }
    QVERIFY(prompt);
    // The prompt is deleted later from the event loop, not inside click(). Waiting for the guard
    // to become null also matters for the second search, which could otherwise find the old prompt
    // under the same name.
    QPointer<KLSwitchLangView> guard(prompt);
    prompt->findChild<QPushButton*>("btnCancel")->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(validations.size(), 0);
    // The choice in the dialog has already moved to N8 when the prompt opens. On a refusal the
    // host therefore reports the position of the machine still in use, so that the dialog can go
    // back to it.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 1 - n8);   // the machine in use again
    QCOMPARE(common->getCurrentDevice().typeName, QString("M712"));
    m_host->slot_selectMachineValidate(n8);
    prompt = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == "labelEditorSwitchPrompt")
            prompt = qobject_cast<KLSwitchLangView*>(w);
    }
    QVERIFY(prompt);
    // the later steps of the agreed road ask no more
    bool askedAgain = true;
    // The agreement holds only while sig_selectMachineValidate is being handled, so it has to be
    // checked from inside a slot. askedAgain starts true and is cleared only if
    // askLabelEditorSwitch() calls its first callback at once, without a new prompt.
    connect(m_host.get(), &KLSettingsHost::sig_selectMachineValidate, this, [this, &askedAgain] {
        QVERIFY(m_host->labelEditorSwitchAgreed());
        m_host->askLabelEditorSwitch([&askedAgain] { askedAgain = false; }, {});
    });
    prompt->findChild<QPushButton*>("btnRestart")->click();
    QCOMPARE(validations.size(), 1);
    QCOMPARE(validations.first().first().value<Kalvo::KL_DEVICE_DATA>().typeName, QString("N8"));
    QVERIFY(!askedAgain);
    // The agreement is used up once the signal has been handled. If it stayed set, the next choice
    // of N8 would go through without asking.
    QVERIFY(!m_host->labelEditorSwitchAgreed());
    // The lambda refers to the local askedAgain, while the host lives on after this function, so
    // the connection must not outlast it.
    disconnect(m_host.get(), &KLSettingsHost::sig_selectMachineValidate, this, nullptr);
}

void TestSettingsHost::machineOutsideTheListIsIgnored()
{
    Common::Instance()->setDevicesData({device("M712", "Crafter Notch Plus")});
    m_host->rebuildDeviceLists();
    QSignalSpy changes(m_host.get(), &KLSettingsHost::sig_deviceChange);
    // The list has one machine, so 3 is outside it. The call with 0 afterwards proves that the
    // signal does come for a valid position.
    m_host->selectMachine(3);
    QCOMPARE(changes.size(), 0);
    m_host->selectMachine(0);
    QCOMPARE(changes.size(), 1);
}

void TestSettingsHost::padFileKeepsOtherSeries()
{
    // The file holds one map from series to position. The second save has to read the map, add its
    // entry and write the whole map back. Writing only its own series would lose the 2 stored just
    // before.
    m_host->saveLastPad("Flint Notch Mini", 2);
    m_host->saveLastPad("Nova Notch Max", 3);
    const auto map = readStream<QMap<QString, int>>(KLSettingsHost::padFilePath());
    QCOMPARE(map, (QMap<QString, int>{{"Flint Notch Mini", 2}, {"Nova Notch Max", 3}}));
    int position = 0;
    // A series missing from the map leaves the caller's value as it was, here 0.
    m_host->readLastPad("Crafter Notch Plus", &position);
    QCOMPARE(position, 0);
    m_host->readLastPad("Nova Notch Max", &position);
    QCOMPARE(position, 3);
}

void TestSettingsHost::languageIndexAndCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    // Checks both directions with each row, since the index is what the settings show and the code
    // is what the file holds. If the two mappings drifted apart, a saved language would come back
    // as another one.
    QTest::newRow("system") << 0 << "system";
    QTest::newRow("English") << 1 << "en";
    QTest::newRow("Japanese") << 6 << "ja";
    QTest::newRow("Chinese") << 7 << "zh";
    QTest::newRow("Turkish") << 9 << "tr";
}

void TestSettingsHost::languageIndexAndCode()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QCOMPARE(KLSettingsHost::languageCode(index), code);
    QCOMPARE(KLSettingsHost::languageIndexOfCode(code), index);
}

void TestSettingsHost::readingTheLanguageFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("index");
    auto stream = [](const QString& text) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
        return bytes;
    };
    QTest::newRow("German") << stream("de") << 3;
    QTest::newRow("system") << stream("system") << 0;
    QTest::newRow("Arabic has no entry") << stream("ar") << 0;
    QTest::newRow("empty file") << QByteArray() << 0;
    // A streamed QString starts with a 4-byte length, and "de" adds 4 bytes of UTF-16, 8 in all.
    // Cutting at 5 leaves a length that promises more text than follows, so reading fails and
    // index 0, the system language, is used.
    QTest::newRow("truncated") << stream("de").left(5) << 0;
}

void TestSettingsHost::readingTheLanguageFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    const QString path = KLLanguageManager::savedChoicePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Raw bytes are written instead of using writeStream(), because some rows are not a valid
    // stream. Closing the file before the host reads it makes sure the bytes have left the buffer.
    file.write(bytes);
    file.close();
    int language = 0;
    int unit = 0;
    // Set to inches on purpose, so that the final check proves readUnitAndLanguage() itself
    // changes Common back to centimetres when there is no unit file.
    Common::Instance()->setMetric(true);
    m_host->readUnitAndLanguage(language, unit);
    QCOMPARE(language, index);
    // no unit file: centimetres
    QCOMPARE(unit, 0);
    QVERIFY(!Common::Instance()->getMetric());
}

void TestSettingsHost::confirmedLanguageWrittenOnSave_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("Japanese") << 6 << "ja";
    // Following the system is stored as the word "system", not by removing the file.
    QTest::newRow("follow the system") << 0 << "system";
}

void TestSettingsHost::confirmedLanguageWrittenOnSave()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    m_host->showLanguageRestartPrompt(index);
    // Showing the prompt is not yet a choice. The switch becomes pending only with sig_restartApp,
    // which is emitted here directly in place of a button click, and the file is written by
    // saveLanguageSelection() as a separate last step.
    QVERIFY(!m_host->isLanguageSwitchPending());
    emit m_host->switchLangView()->sig_restartApp();
    QVERIFY(m_host->isLanguageSwitchPending());
    QTRY_VERIFY(!m_host->switchLangView());
    m_host->saveLanguageSelection();
    bool ok = false;
    QCOMPARE(readStream<QString>(KLLanguageManager::savedChoicePath(), &ok), code);
    QVERIFY(ok);
}

void TestSettingsHost::cancelledCloseWritesNothing()
{
    m_host->showLanguageRestartPrompt(3);
    emit m_host->switchLangView()->sig_restartApp();
    // With true the pending switch is kept, with false it is dropped. No save happens in either
    // call, which is why the file must still be missing at the end.
    m_host->clearLanguageSwitch(true);
    QVERIFY(m_host->isLanguageSwitchPending());
    m_host->clearLanguageSwitch(false);
    QVERIFY(!m_host->isLanguageSwitchPending());
    QVERIFY(!QFileInfo::exists(KLLanguageManager::savedChoicePath()));
}

void TestSettingsHost::machineLanguageCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("reported");
    // A code may hold two parts, split at the hundreds: 305 is 3 and 5, 25507 is 255 and 7. -1
    // marks a part that is absent, as in 5, which has no major part, or 20, which gives 2 and no
    // minor part. If one part is absent the other is reported. With two real parts there is no
    // single language, so -1 is reported, except that a major part of 255 is passed over and the
    // minor one counts.
    QTest::newRow("plain") << 5 << -1 << 5 << 5;
    QTest::newRow("zero") << 0 << -1 << 0 << 0;
    QTest::newRow("trailing zero") << 20 << 2 << -1 << 2;
    QTest::newRow("two parts") << 102 << 1 << 2 << -1;
    QTest::newRow("two parts 305") << 305 << 3 << 5 << -1;
    QTest::newRow("255 prefix") << 25507 << 255 << 7 << 7;
}

void TestSettingsHost::machineLanguageCodes()
{
    QFETCH(int, code);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, reported);
    QCOMPARE(KLSettingsHost::parseMachineLanguageCode(code), qMakePair(major, minor));
    QCOMPARE(KLSettingsHost::reportedMachineLanguage(code), reported);
}

void TestSettingsHost::screenReportReachesTheModel_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::newRow("slot 1 two-part code") << 1 << 305 << -1;
    QTest::newRow("slot 1 German") << 1 << 3 << 1;
    QTest::newRow("unknown code: no entry shown") << 2 << 42 << -1;
}

void TestSettingsHost::screenReportReachesTheModel()
{
    QFETCH(int, shown);
    QFETCH(int, code);
    QFETCH(int, position);
    QSignalSpy done(m_host.get(), &KLSettingsHost::sig_getLcdInfoSuccess);
    // ShowLanguage names the slot in use and the key "Lug" plus that number holds its code, so the
    // host needs both to find the language. Code 3 is German, at index 1 behind English; 305 and
    // 42 lead to no entry and give -1.
    m_host->onLcdInfo({{"ShowLanguage", shown}, {QString("Lug%1").arg(shown), code}, {"Brightness", 4}});
    QCOMPARE(done.size(), 1);
    QCOMPARE(m_host->settingService()->machineLanguageIndex(), position);
    QCOMPARE(m_host->lcdInfo().value("Brightness"), 4);
}

void TestSettingsHost::brightnessLevels_data()
{
    QTest::addColumn<int>("machineValue");
    QTest::addColumn<int>("position");
    // The scales run in opposite directions: position = 5 - machine value, so 5 is position 0 and
    // 1 is position 4.
    QTest::newRow("brightest") << 5 << 0;
    QTest::newRow("moderate") << 3 << 2;
    QTest::newRow("darkest") << 1 << 4;
}

void TestSettingsHost::brightnessLevels()
{
    QFETCH(int, machineValue);
    QFETCH(int, position);
    QCOMPARE(Common::getLevelFromBrightness(machineValue), position);
    QCOMPARE(int(Common::getEnumFromIndex(position)), machineValue);
    // A machine value of 0 falls back to position 0 instead of -1. The other direction is
    // stricter: 5 and -1, just outside the five positions, give MACHINE_LCD_UNKNOWN.
    QCOMPARE(Common::getLevelFromBrightness(0), 0);
    QCOMPARE(Common::getEnumFromIndex(5), MACHINE_LCD_UNKNOWN);
    QCOMPARE(Common::getEnumFromIndex(-1), MACHINE_LCD_UNKNOWN);
}

void TestSettingsHost::brightnessWithoutMachineReportsFailure()
{
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineBrightnessResult);
    // init() sets a machine that is not connected. The failure has to be reported before the call
    // returns, since the spy is checked without waiting.
    m_host->setScreenBrightness(1);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
}

void TestSettingsHost::machineLanguageList_data()
{
    QTest::addColumn<QJsonArray>("data");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("codes");
    // English and German are in the list even when the reply leaves them out, so one entry in the
    // reply gives two here.
    QTest::newRow("only English") << QJsonArray{package(1, "English", "https://x/en.bin")}
                                  << QStringList{"cut_English", "cut_de"} << QList<int>{1, 3};
    // The entries are sorted, not kept in the order of the reply. A name the program knows becomes
    // a translation key, while an unknown one such as "Klingon" is shown as it was sent.
    QTest::newRow("order and unknown name")
        << QJsonArray{package(8, "Japanese", "https://x/8.bin"), package(2, "French"), package(99, "Klingon")}
        << QStringList{"cut_English", "cut_fr", "cut_de", "cut_Japanese", "Klingon"} << QList<int>{1, 2, 3, 8, 99};
    // Two codes may share one label, so the label can't identify an entry. The code has to be used
    // for that.
    QTest::newRow("two codes one name") << QJsonArray{package(13, "Italian B"), package(5, "Italian")}
                                        << QStringList{"cut_English", "cut_de", "cut_it", "cut_it"}
                                        << QList<int>{1, 3, 5, 13};
    // This is not a plain sort by code: 1, 3 and 7 come first, and 0 and 4 follow although they
    // are smaller than 7.
    QTest::newRow("preferred before others")
        << QJsonArray{package(0, "Chinese"), package(4, "Four"), package(7, "Spanish")}
        << QStringList{"cut_English", "cut_de", "cut_es", "cut_language_Chinese", "Four"} << QList<int>{1, 3, 7, 0, 4};
}

void TestSettingsHost::machineLanguageList()
{
    QFETCH(QJsonArray, data);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, codes);
    KLSetting* setting = m_host->settingService();
    QSignalSpy changed(setting, &KLSetting::machineLanguageListChanged);
    setting->getMachineLanguageFinished(languageReply(data));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(setting->machineLanguageList(), names);
    QList<int> got;
    for (const MachineLanguageEntry& entry : setting->machineLanguageEntries())
        got << entry.code;
    QCOMPARE(got, codes);
    // Even in the row where the reply gives English a file address, the entry keeps none.
    QVERIFY(setting->machineLanguageEntries().at(0).fileUrl.isEmpty());
}

void TestSettingsHost::malformedLanguageReplyKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("empty data") << languageReply(QJsonArray());
    QTest::newRow("no data") << QByteArray("{\"ok\":true}");
    QTest::newRow("not JSON") << QByteArray("<html>");
    QTest::newRow("array root") << QByteArray("[1,2]");
}

void TestSettingsHost::malformedLanguageReplyKeepsTheList()
{
    QFETCH(QByteArray, reply);
    KLSetting* setting = m_host->settingService();
    // A good reply comes first, so there is a list that could be lost. The spy is created after it
    // and counts only what the bad reply causes.
    setting->getMachineLanguageFinished(languageReply({package(8, "Japanese", "https://x/8.bin")}));
    const QStringList before = setting->machineLanguageList();
    QSignalSpy changed(setting, &KLSetting::machineLanguageListChanged);
    setting->getMachineLanguageFinished(reply);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(setting->machineLanguageList(), before);
    // choosing an entry asks for its pack
    QSignalSpy asked(setting, &KLSetting::setMachineLanguage);
    // The list is now English, German, Japanese, so index 2 is Japanese. The request carries the
    // machine code 8 and the file address from the reply, not the list index.
    setting->setCurrentMachineLanguage(2);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), 8);
    QCOMPARE(asked.at(0).at(1).toInt(), 1);
    QCOMPARE(asked.at(0).at(2).toString(), QString("https://x/8.bin"));
}

void TestSettingsHost::languageListFromTheServer()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    // The host address has to be set before the query, because the request is built from it.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    server.setJsonReply("GET", "/languagePackage/queryList",
                        QJsonObject{{"data", QJsonArray{package(2, "French", "https://x/2.bin")}}});
    KLSetting* setting = m_host->settingService();
    QSignalSpy changed(setting, &KLSetting::machineLanguageListChanged);
    setting->queryMachineLanguageList();
    // The reply arrives through the event loop, which wait() runs until the signal comes or five
    // seconds have passed.
    QVERIFY(changed.wait(5000));
    QCOMPARE(setting->machineLanguageList(), (QStringList{"cut_English", "cut_fr", "cut_de"}));
}

void TestSettingsHost::noMachineClosesWithoutRequest()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineLanguageResult);
    QSignalSpy hidden(m_host.get(), &KLSettingsHost::sig_hideLoading2);
    // With no machine connected there is nothing to install a pack on. The host must still send a
    // result and hide the loading display, or the caller would be left waiting, and it must not
    // fetch the pack first.
    m_host->checkMachineLang(8, server.baseUrl() + "/pack.bin");
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QCOMPARE(results.at(0).at(1).toInt(), 0);
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(server.requests().size(), 0);
}

void TestSettingsHost::restartPromptCentres_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("in its parent") << true;
    QTest::newRow("on the screen") << false;
}

void TestSettingsHost::restartPromptCentres()
{
    QFETCH(bool, withParent);
    QWidget parent;
    parent.resize(1000, 700);
    // With a parent, Qt deletes the prompt together with the parent at the end of the function.
    // Without one nobody owns it, which is why only that branch deletes it.
    auto* prompt = new KLSwitchLangView(withParent ? &parent : nullptr);
    prompt->centerInParent();
    const QSize area = withParent ? parent.size() : QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(prompt->pos(), QPoint((area.width() - prompt->width()) / 2, (area.height() - prompt->height()) / 2));
    if (withParent) {
        parent.resize(1400, 900);
        // The prompt follows this signal, so resizing the parent is not enough in the test. A
        // prompt 400 wide would move from x = 300 in the 1000 wide parent to x = 500 in the 1400
        // wide one.
        emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(parent.size());
        QCOMPARE(prompt->pos(), QPoint((1400 - prompt->width()) / 2, (900 - prompt->height()) / 2));
    } else {
        delete prompt;
    }
}

void TestSettingsHost::restartPressedTwiceEmitsTwice()
{
    KLSwitchLangView prompt;
    prompt.show();
    QSignalSpy restarts(&prompt, &KLSwitchLangView::sig_restartApp);
    auto* restart = prompt.findChild<QPushButton*>("btnRestart");
    QVERIFY(restart);
    // The view only reports the click: it neither hides itself nor blocks a second one. Receivers
    // of sig_restartApp must cope with getting it twice, and taking the prompt away is left to
    // whoever shows it.
    restart->click();
    restart->click();
    QCOMPARE(restarts.size(), 2);
    QVERIFY(prompt.isVisible());
}

void TestSettingsHost::closedPromptReportsFalse()
{
    m_host->showLanguageRestartPrompt(2);
    QSignalSpy results(m_host->settingService(), &KLSetting::setLanguageResult);
    QPointer<KLSwitchLangView> prompt = m_host->switchLangView();
    QVERIFY(prompt);
    // Closing the prompt counts as no choice at all: the result is false, the pending index goes
    // back to -1 and no file is written.
    prompt->findChild<QPushButton*>("btnClose")->click();
    QTRY_VERIFY(!prompt);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QCOMPARE(m_host->pendingLanguageIndex(), -1);
    QVERIFY(!QFileInfo::exists(KLLanguageManager::savedChoicePath()));
}

// "Later" keeps the choice for the next start; nothing restarts now.
void TestSettingsHost::laterKeepsTheChoice()
{
    m_host->showLanguageRestartPrompt(2);
    QSignalSpy results(m_host->settingService(), &KLSetting::setLanguageResult);
    QPointer<KLSwitchLangView> prompt = m_host->switchLangView();
    QVERIFY(prompt);
    QCOMPARE(prompt->findChild<QPushButton*>("btnCancel")->text(), KLSwitchLangView::tr("cut_Cancel"));
    // In this prompt btnCancel accepts the language without restarting, unlike in the N8 prompt,
    // where it refuses the change. The result is therefore true, and the file already holds "fr"
    // for index 2 without a call to saveLanguageSelection(). The pending index is -1 again because
    // nothing is left to write.
    prompt->findChild<QPushButton*>("btnCancel")->click();
    QTRY_VERIFY(!prompt);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), true);
    QCOMPARE(m_host->pendingLanguageIndex(), -1);
    bool ok = false;
    QCOMPARE(readStream<QString>(KLLanguageManager::savedChoicePath(), &ok), QStringLiteral("fr"));
    QVERIFY(ok);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
// Without that include the meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestSettingsHost)
#include "tst_settingshost.moc"
