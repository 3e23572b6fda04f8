/*
 * Tests the single Common object of the process, from the GUI thread and from worker pools. The
 * tests share that object, so the machine, mats, papers and families that one test leaves are what
 * the next one finds; tests therefore set what they rely on, and some put a neutral state back at
 * the end. A message handler records log texts in a list guarded by a mutex, which the tests of
 * the async runner search. Results from that runner come through the event loop, so its tests wait
 * with the QTRY macros.
 */
#include "testmain.h"

#include "common.h"
#include <QMutex>
#include <QSemaphore>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <atomic>
#include <stdexcept>

namespace {

// Collects warnings from every thread so tests can check what was logged.
QMutex g_logMutex;
// Guarded by g_logMutex. It is not emptied between tests, so a text that is looked up must be one
// that no earlier test logs.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        // The handler runs in whichever thread logs. The inner block ends the lock before the
        // previous handler is called, so that handler can take its time or log again without
        // blocking on this mutex.
        QMutexLocker lock(&g_logMutex);
        g_log.append(text);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

bool logged(const QString& text)
{
    QMutexLocker lock(&g_logMutex);
    // Compares whole entries, so the caller must give the exact text logged, not a part of it.
    return g_log.contains(text);
}

Kalvo::KL_DEVICE_DATA device(const QString& series, const QString& typeName)
{
    // Fields other than these two keep their defaults; tests that need a connected machine set
    // that flag themselves.
    Kalvo::KL_DEVICE_DATA d;
    d.series = series;
    d.typeName = typeName;
    return d;
}

STRUCT_BASE_PLATE_DATA plate(const QString& type, double width, bool isDefault = false)
{
    STRUCT_BASE_PLATE_DATA p;
    p.plateType = type;
    p.plateWidth = width;
    p.plateHeight = width;
    p.flag = isDefault;
    return p;
}

// No list given: the one mat every family cuts on, as before a machine came.
void resetPlates()
{
    // The order matters: useBuiltInBasePlates leaves a filled given list alone, so the list is
    // emptied first. An empty family name then gives a single mat.
    Common::Instance()->setBasePlateData({});
    Common::Instance()->useBuiltInBasePlates(QString());
}

STRUCT_PAPER_DATA paper(const QString& name, bool isDefault = false)
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    p.isDefault = isDefault;
    return p;
}

// A hand-written single-line font: two font-face entries, three glyphs.
const char* const kFontDocument =
    "<?xml version='1.0' standalone='no'?>\n"
    "<svg xmlns='http://www.w3.org/2000/svg' version='1.1'>\n"
    "  <defs>\n"
    "    <font id='hand' horiz-adv-x='500'>\n"
    "      <font-face font-family='First Face' units-per-em='1000' ascent='800' descent='-200'/>\n"
    "      <missing-glyph horiz-adv-x='300' d='M0 0Z'/>\n"
    "      <glyph unicode='A' horiz-adv-x='600' d='M0 0L300 700L600 0'/>\n"
    "      <glyph unicode='&#x42;' horiz-adv-x='550' d='M0 0L0 700'/>\n"
    "      <glyph unicode='&amp;' horiz-adv-x='520' d='M10 10'/>\n"
    "      <font-face font-family='Single Line' units-per-em='1000' ascent='750' descent='-250'/>\n"
    "    </font>\n"
    "  </defs>\n"
    "</svg>\n";

}

// The process-wide state object: single instance under concurrent first use,
// machine family rule, mats and papers, SVG fonts, helpers, async runner.
class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs initTestCase first and cleanupTestCase last by name. The tests between run in the
    // order declared here, which is not the order of the definitions below.
    void initTestCase();
    void concurrentFirstCallsGiveOneObject();
    void connectedMachineGetsBuiltInMatUntilMatsAreGiven_data();
    void connectedMachineGetsBuiltInMatUntilMatsAreGiven();
    void builtInMatsFollowTheConnectedFamily();
    void familyFollowsSeries_data();
    void familyFollowsSeries();
    void familyTableTakesNewModelsAndKeepsThem();
    void withoutAGivenListTheDrivenFamiliesAreKnown();
    void givenListTeachesItsModelCodesTheirFamily();
    void storedModelCodeStandsForItsFamilysMachine_data();
    void storedModelCodeStandsForItsFamilysMachine();
    void deviceChangeAnnouncesNewModelOnly();
    void readersNeverSeeTornDeviceRecords();
    void defaultMatFollowsFlagAndChoice();
    void plateStyleFindsMatOfThatKind();
    void defaultPaperPrefersChoiceThenFlagThenFirst();
    void makeStepIsAnnounced();
    void svgFontTableHoldsElementsAndLastFontFace();
    void brokenSvgFontLeavesTableUnchanged();
    void svgFontsLoadFromManyThreads();
    void strReplaceReplacesEveryLiteralOccurrence_data();
    void strReplaceReplacesEveryLiteralOccurrence();
    void formatDoubleUsesFixedDecimals_data();
    void formatDoubleUsesFixedDecimals();
    void lineColorStandsOutOnMat_data();
    void lineColorStandsOutOnMat();
    void pictureByPathIsLoadedOnceAndCached();
    void asyncResultArrivesOnGuiThread();
    void asyncJobExceptionIsLoggedAndDefaultDelivered();
    void asyncDoneExceptionIsLogged();
    void asyncDoneSkippedWhenContextIsGone();
    void cleanupTestCase();
};

void TestCommon::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

void TestCommon::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

// Must stay the first test: it makes the object.
void TestCommon::concurrentFirstCallsGiveOneObject()
{
    const int callers = 8;
    QThreadPool pool;
    // Every job spins until go is set, so the pool needs a thread for each; with fewer, some jobs
    // would not start and the semaphore would not reach 8.
    pool.setMaxThreadCount(callers);
    QSemaphore ready;
    std::atomic<bool> go{false};
    QList<QFuture<Common*>> futures;
    for (int i = 0; i < callers; ++i) {
        futures.append(QtConcurrent::run(&pool, [&] {
            // Reports this job at the starting line; then all of them are let into Instance at
            // nearly the same moment.
            ready.release();
            while (!go.load())
                QThread::yieldCurrentThread();
            return Common::Instance();
        }));
    }
    QVERIFY(ready.tryAcquire(callers, 10000));
    go = true;
    QSet<Common*> seen;
    for (auto& f : futures)
        seen.insert(f.result());
    QCOMPARE(seen.size(), 1);
    Common* common = *seen.begin();
    QVERIFY(common);
    QCOMPARE(Common::Instance(), common);
    QCOMPARE(Common::Instance(this), common);
    // made on a worker, but it belongs to the GUI thread
    QCOMPARE(common->thread(), qApp->thread());
    QCOMPARE(common->getMetric(), false);
}

void TestCommon::familyFollowsSeries_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("family");
    QTest::newRow("T6") << "Crafter Notch Plus" << "M712" << "T6";
    QTest::newRow("T7") << "Nova Notch Max" << "M81" << "T7";
    QTest::newRow("T8") << "Flint Notch Mini" << "M916" << "T8";
    QTest::newRow("label printer") << "Label Notch" << "N8" << "";
    // M916 appears with a T8 series above, yet here the T7 series name wins.
    QTest::newRow("series decides, not model") << "Nova Notch Max" << "M916" << "T7";
    QTest::newRow("model code of the family") << "Some Series" << "T6" << "T6";
    QTest::newRow("nothing known") << "" << "" << "";
}

void TestCommon::familyFollowsSeries()
{
    QFETCH(QString, series);
    QFETCH(QString, typeName);
    QFETCH(QString, family);
    Common* common = Common::Instance();
    common->setCurrentDeviceData(device(series, typeName));
    QCOMPARE(common->currentMachineType(), family);
    QCOMPARE(common->currentMachineIsT6(), family == "T6");
    QCOMPARE(common->currentMachineIsT7(), family == "T7");
    QCOMPARE(common->currentMachineIsT8(), family == "T8");
    QCOMPARE(common->isCommonMachine(), family == "T6");
}

void TestCommon::familyTableTakesNewModelsAndKeepsThem()
{
    Common* common = Common::Instance();
    common->setCurrentDeviceData(device("Petal Notch", "M99"));
    QVERIFY(!common->currentMachineIsT7());
    common->setMachineFamily("Petal Notch", "t7");
    // The device is not set again: a new table entry counts at once for the machine already
    // current. The lower-case t7 reads back as T7.
    QVERIFY(common->currentMachineIsT7());
    QCOMPARE(common->currentMachineType(), QString("T7"));
    common->setMachineFamily("Label Notch", "label");   // not a family: none
    QCOMPARE(common->machineFamily("Label Notch"), QString());

    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/platform.ini";
    // A separate QSettings on the same ini file shows what was stored, not what Common holds in
    // its table. The key is the series name under the MachineFamily group.
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value("MachineFamily/Petal Notch").toString(), QString("T7"));
}

void TestCommon::withoutAGivenListTheDrivenFamiliesAreKnown()
{
    Common* common = Common::Instance();
    // Flattens each record to model/series/family, so lists compare in one step, order included.
    // The label printer has no family and ends in a bare slash.
    auto modelsOf = [](const QList<Kalvo::KL_DEVICE_DATA>& devices) {
        QStringList models;
        for (const Kalvo::KL_DEVICE_DATA& d : devices)
            models << d.typeName + "/" + d.series + "/" + Common::Instance()->machineFamily(d.series);
        return models;
    };
    const QStringList builtIn{"T8/Flint Notch Mini/T8", "T7/Nova Notch Max/T7", "T6/Crafter Notch Plus/T6",
                              "N8/Tag Notch Label/"};
    common->setDevicesData({});
    QCOMPARE(modelsOf(common->getDevicesData()), builtIn);
    QVERIFY(!common->hasGivenDevicesData());
    QCOMPARE(common->getFirstDeviceT6().typeName, QString("T6"));
    // the T6 of a wired switch is the built-in one too
    QCOMPARE(common->getDeviceFromDeviceType(DEVICE_M712_HID).typeName, QString("M712"));

    // a series list replaces them, and an empty one brings them back
    common->setDevicesData({device("Nova Notch Max", "N7")});
    QCOMPARE(modelsOf(common->getDevicesData()), QStringList{"N7/Nova Notch Max/T7"});
    QVERIFY(common->hasGivenDevicesData());
    QCOMPARE(common->getFirstDeviceT6().typeName, QString("M916"));   // none: a default record
    common->setDevicesData({});
    QCOMPARE(modelsOf(common->getDevicesData()), builtIn);
}

// A list naming the families by other model codes (N7, M8): the codes take
// their series' family, kept for a run without the list.
void TestCommon::givenListTeachesItsModelCodesTheirFamily()
{
    Common* common = Common::Instance();
    // Q7 to Q9 are used in this test alone. The table keeps what it learns, so a code from another
    // test, such as N7, could be known already.
    QCOMPARE(common->machineFamily("Q7"), QString());
    common->setDevicesData({device("Nova Notch Max", "Q7"), device("Flint Notch Mini", "Q8"), device("Label", "Q9")});
    QCOMPARE(common->machineFamily("Q7"), QString("T7"));
    QCOMPARE(common->machineFamily("Q8"), QString("T8"));
    QCOMPARE(common->machineFamily("Q9"), QString());
    QCOMPARE(common->familyOfDevice(device("", "Q7")), QString("T7"));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/platform.ini";
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value("MachineFamily/Q8").toString(), QString("T8"));
    QVERIFY(!settings.contains("MachineFamily/Q9"));
    common->setDevicesData({});
    QCOMPARE(common->machineFamily("Q7"), QString("T7"));
}

void TestCommon::storedModelCodeStandsForItsFamilysMachine_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("found");   // empty: none
    QTest::newRow("built-in, its own") << false << "T7" << "T7";
    QTest::newRow("list, its own") << true << "N7" << "N7";
    // No record in the list is named T8, so the family of the stored code picks the list's T8
    // machine, M8.
    QTest::newRow("list lacks the built-in T8: the list's T8") << true << "T8" << "M8";
    // The list starts with a T6; taking its first entry would switch the user to another family.
    QTest::newRow("list lacks the built-in T7: never the first of the list") << true << "T7" << "N7";
    QTest::newRow("built-in, a list's code learnt before") << false << "M8" << "T8";
    QTest::newRow("unknown code") << true << "Z1" << "";
    QTest::newRow("nothing stored") << true << "" << "";
}

void TestCommon::storedModelCodeStandsForItsFamilysMachine()
{
    QFETCH(bool, withList);
    QFETCH(QString, stored);
    QFETCH(QString, found);
    Common* common = Common::Instance();
    const QList<Kalvo::KL_DEVICE_DATA> list{device("Crafter Notch Plus", "T6"), device("Nova Notch Max", "N7"),
                                            device("Flint Notch Mini", "M8"), device("Label", "N8")};
    // Set first in every row, so that M8 is known as a T8 code even if the row without the list
    // runs alone.
    common->setDevicesData(list);   // the list's codes are learnt
    common->setDevicesData(withList ? list : QList<Kalvo::KL_DEVICE_DATA>());
    Kalvo::KL_DEVICE_DATA known;
    // A marker: when nothing is found, knownDeviceFor returns false and must leave the record it
    // was given as it was.
    known.typeName = QStringLiteral("untouched");
    QCOMPARE(common->knownDeviceFor(stored, &known), !found.isEmpty());
    QCOMPARE(known.typeName, found.isEmpty() ? QString("untouched") : found);
    common->setDevicesData({});
}

void TestCommon::deviceChangeAnnouncesNewModelOnly()
{
    Common* common = Common::Instance();
    common->setCurrentDeviceData(device("Flint Notch Mini", "M916"));
    // Made after the first device is set, so that change is not counted.
    QSignalSpy spy(common, &Common::sig_machineChange);
    auto same = device("Flint Notch Mini", "M916");
    same.connected = true;
    common->setCurrentDeviceData(same);
    QCOMPARE(spy.count(), 0);
    QVERIFY(common->getCurrentDevice().connected);
    common->setCurrentDeviceData(device("Nova Notch Max", "M81"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("M916"));
    QCOMPARE(spy.at(0).at(1).toString(), QString("M81"));
}

void TestCommon::readersNeverSeeTornDeviceRecords()
{
    Common* common = Common::Instance();
    const auto t6 = device("Crafter Notch Plus", "M712");
    const auto t7 = device("Nova Notch Max", "M81");
    common->setCurrentDeviceData(t6);
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    auto reader = [&] {
        while (!stop.load()) {
            // Works on a copy; series and model must come from the same record, so Crafter Notch
            // Plus with M81 would be a torn one.
            const auto d = common->getCurrentDevice();
            const bool consistent = (d.series == t6.series && d.typeName == t6.typeName)
                || (d.series == t7.series && d.typeName == t7.typeName);
            // The two calls are separate, and the writer may change the machine between them. T6
            // and T7 could then both answer true in turn with nothing torn, but no T8 is ever set
            // here, so this sum may not pass 1.
            const int families = int(common->currentMachineIsT6()) + int(common->currentMachineIsT8());
            if (!consistent || families > 1)
                ++bad;
            (void)common->getSVGFontFamilyData();
        }
    };
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    QList<QFuture<void>> readers;
    for (int i = 0; i < 4; ++i)
        readers.append(QtConcurrent::run(&pool, reader));
    // Even steps set the T6, odd ones the T7, so the record changes at almost every step while
    // four readers copy it. The last step, 4999, leaves the T7 current.
    for (int i = 0; i < 5000; ++i)
        common->setCurrentDeviceData(i % 2 ? t7 : t6);
    // Must come before the wait, since the readers loop until they see it.
    stop = true;
    for (auto& f : readers)
        f.waitForFinished();
    QCOMPARE(bad.load(), 0);
}

// Before any mat list is given (no server filled one) a machine that
// connects brings the built-in general mat, so a design can be made.
void TestCommon::connectedMachineGetsBuiltInMatUntilMatsAreGiven_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("kinds");
    // The None entry stands first for T7 and T8, so the default mat is not simply the first of the
    // list.
    QTest::newRow("T7: no mat, the mat") << "Nova Notch Max" << QStringList{"None", "General"};
    QTest::newRow("T8: no mat, short, long") << "Flint Notch Mini" << QStringList{"None", "General", "General"};
    QTest::newRow("T6: short") << "Crafter Notch Plus" << QStringList{"General"};
    QTest::newRow("unknown family: short") << "Unlisted Notch" << QStringList{"General"};
}

void TestCommon::connectedMachineGetsBuiltInMatUntilMatsAreGiven()
{
    QFETCH(QString, series);
    QFETCH(QStringList, kinds);
    Common* common = Common::Instance();
    resetPlates();
    Kalvo::KL_DEVICE_DATA machine = device(series, "X1");
    common->setCurrentDeviceData(machine);
    QCOMPARE(common->getBasePlateData().size(), 1);   // a record not connected changes nothing

    machine.connected = true;
    common->setCurrentDeviceData(machine);
    const QList<STRUCT_BASE_PLATE_DATA> mats = common->getBasePlateData();
    QStringList shown;
    for (const STRUCT_BASE_PLATE_DATA& mat : mats)
        shown << mat.plateType;
    QCOMPARE(shown, kinds);
    // a 12-inch cutting area inside the mat's borders, not over them
    const STRUCT_BASE_PLATE_DATA general = common->getDefaultPlateData();
    // The rectangle is used as four insets: x and width are both taken off the mat's width, y and
    // height both off its height. The cutting width is thus 32.5 less x and less width.
    const QRectF& border = general.marginRect1;
    QCOMPARE(general.plateType, QString("General"));
    QCOMPARE(QSizeF(general.plateWidth, general.plateHeight), QSizeF(32.5, 32.5));
    QCOMPARE(general.sizes.size(), 2);
    QCOMPARE(general.sizes.first().width, general.plateWidth - border.x() - border.width());
    QCOMPARE(general.sizes.first().height, general.plateHeight - border.y() - border.height());

    // a given list, even an empty one, is never replaced by a connection
    common->setBasePlateData({});
    // An empty given list differs from having been given none: this same connection brought mats
    // earlier in the test, and now it must not.
    common->setCurrentDeviceData(machine);
    QVERIFY(common->getBasePlateData().isEmpty());
    common->setCurrentDeviceData(device(series, "X1"));
    resetPlates();
}

// Built-in mats give way to those of the next machine's family; a given
// list stays whatever machine comes.
void TestCommon::builtInMatsFollowTheConnectedFamily()
{
    Common* common = Common::Instance();
    resetPlates();
    Kalvo::KL_DEVICE_DATA t6 = device("Crafter Notch Plus", "X1");
    t6.connected = true;
    common->setCurrentDeviceData(t6);
    QCOMPARE(common->getBasePlateData().size(), 1);
    Kalvo::KL_DEVICE_DATA t8 = device("Flint Notch Mini", "X2");
    t8.connected = true;
    common->setCurrentDeviceData(t8);
    // Three and not four: the T6 mat is replaced, not kept beside the new ones.
    QCOMPARE(common->getBasePlateData().size(), 3);
    QCOMPARE(common->getDefaultPlateData().plateType, QString("General"));

    // the settings ask for a family's mats: they replace built-in ones and an empty given list
    common->useBuiltInBasePlates(QStringLiteral("T6"));
    // The T8 is still the current machine: the family asked for decides, not the one connected.
    QCOMPARE(common->getBasePlateData().size(), 1);
    common->setBasePlateData({});
    // Unlike a connection, this call fills an empty given list.
    common->useBuiltInBasePlates(QStringLiteral("T8"));
    QCOMPARE(common->getBasePlateData().size(), 3);

    // 30.5 differs from the built-in width of 32.5, so the width shows which list is in use after
    // both calls that could replace it.
    common->setBasePlateData({plate("General", 30.5, true)});
    common->useBuiltInBasePlates(QStringLiteral("T8"));
    common->setCurrentDeviceData(t6);
    QCOMPARE(common->getBasePlateData().size(), 1);
    QCOMPARE(common->getBasePlateData().first().plateWidth, 30.5);
    common->setCurrentDeviceData(device("Crafter Notch Plus", "X1"));
    resetPlates();
}

void TestCommon::defaultMatFollowsFlagAndChoice()
{
    Common* common = Common::Instance();
    common->setBasePlateData({plate("None", 0), plate("General", 30.5, true), plate("Card", 20),
                              plate("Multiple", 40)});
    QCOMPARE(common->getBasePlateData().size(), 4);
    QCOMPARE(common->getDefaultPlateData().plateType, QString("General"));
    QCOMPARE(common->getDefultPlateType(), QString("General"));

    // The argument is an index into the list; the choice overrides the flag.
    common->setDefaultPlateData(2);
    QCOMPARE(common->getDefaultPlateData().plateType, QString("Card"));

    common->setDefaultPlateData(-1);
    // Without a default the type reads none in lower case, while the record returned is of type
    // None; code comparing the two must heed the case.
    QCOMPARE(common->getDefultPlateType(), QString("none"));
    QCOMPARE(common->getDefaultPlateData().plateType, QString("None"));

    common->setDefaultPlateData(17); // out of range: no default mat
    QCOMPARE(common->getDefultPlateType(), QString("none"));

    common->setBasePlateData({});
    const auto none = common->getDefaultPlateData();
    QCOMPARE(none.plateType, QString("None"));
    QCOMPARE(none.colour1, QString("#A6A6A6"));
}

void TestCommon::plateStyleFindsMatOfThatKind()
{
    Common* common = Common::Instance();
    // The test before leaves the list empty, so these numbers come from the names alone; -1 means
    // an unknown name.
    QCOMPARE(common->StringToPlateStyle("Card"), 3);
    QCOMPARE(common->StringToPlateStyle("None"), 0);
    QCOMPARE(common->StringToPlateStyle("Unheard"), -1);

    common->setBasePlateData({plate("None", 0), plate("General", 30.5), plate("General", 61, true),
                              plate("Card", 20)});
    QCOMPARE(common->getPalteData(3).plateWidth, 20.0);
    // General stands in the list twice, at 30.5 and 61; the default one wins although it comes
    // second.
    QCOMPARE(common->getPalteData(common->StringToPlateStyle("General")).plateWidth, 61.0); // the default one
    common->setDefaultPlateData(3);
    // Style 1 is General. With the Card now default, neither General is, so the first one is
    // returned.
    QCOMPARE(common->getPalteData(1).plateWidth, 30.5);
    // 2 is a style, not an index; index 2 would be a General mat. With no mat of that style the
    // record has an empty type but a scale of 1, so multiplying by it changes nothing.
    const auto missing = common->getPalteData(2);
    QVERIFY(missing.plateType.isEmpty());
    QCOMPARE(missing.scale, 1.0f);
}

void TestCommon::defaultPaperPrefersChoiceThenFlagThenFirst()
{
    Common* common = Common::Instance();
    // no list given: the built-in sheets, A4 first, with their mark frame
    common->setLocalPaperData({});
    QCOMPARE(common->getDefaultPaperData().name, QString("A4"));
    QCOMPARE(common->getLocalPaperData().size(), 2);
    QCOMPARE(common->getLocalPaperData().at(1).name, QString("Letter"));
    QCOMPARE(common->getDefaultPaperData().width, 21.0);
    QCOMPARE(common->getDefaultPaperData().markInsets, QRectF(1, 1.5, 1, 1.5));

    common->setLocalPaperData({paper("A4"), paper("Letter")});
    QCOMPARE(common->getDefaultPaperData().name, QString("A4"));

    common->setLocalPaperData({paper("A4"), paper("Letter", true)});
    QCOMPARE(common->getDefaultPaperData().name, QString("Letter"));

    common->setCurPaperData(paper("A4"));
    QCOMPARE(common->getDefaultPaperData().name, QString("A4"));
    QCOMPARE(common->getLocalPaperData().size(), 2);

    // a new paper list (new machine) drops the earlier choice
    common->setLocalPaperData({paper("A5"), paper("Letter", true)});
    QCOMPARE(common->getDefaultPaperData().name, QString("Letter"));
}

void TestCommon::makeStepIsAnnounced()
{
    Common* common = Common::Instance();
    QSignalSpy spy(common, &Common::sig_makeStep);
    common->setT6MakeStepType(T6_MAKE_ALL_DONE);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<T6MakeStepType>(), T6_MAKE_ALL_DONE);
    // The getter returns the step as a plain int, 4 for all done and 0 for none.
    QCOMPARE(common->getT6MakeStepType(), 4);
    common->setT6MakeStepType(T6_MAKE_NONE);
    QCOMPARE(common->getT6MakeStepType(), 0);
}

void TestCommon::svgFontTableHoldsElementsAndLastFontFace()
{
    Common* common = Common::Instance();
    common->loadSVGFontFamily("font-7", QByteArray(kFontDocument));
    const SVG_FONT_TABLE table = common->getSVGFontFamilyData();
    QVERIFY(table.contains("font-7"));
    // Inside a font, elements are grouped by name and one name may hold many; values gives all of
    // them, value the one added last. That is why the second font-face of the document, Single
    // Line, answers below.
    const auto& font = table.value("font-7");
    QCOMPARE(font.values("glyph").size(), 3);
    QCOMPARE(font.values("font-face").size(), 2);
    QCOMPARE(font.value("font-face").value("font-family"), QString("Single Line"));
    QCOMPARE(font.value("font-face").value("units-per-em"), QString("1000"));
    QCOMPARE(font.value("font").value("horiz-adv-x"), QString("500"));
    QCOMPARE(font.value("missing-glyph").value("horiz-adv-x"), QString("300"));

    // Keyed by character, so the checks do not depend on the order in which values lists the
    // glyphs.
    QHash<QString, QString> advances;
    for (const auto& glyph : font.values("glyph"))
        advances.insert(glyph.value("unicode"), glyph.value("horiz-adv-x"));
    QCOMPARE(advances.value("A"), QString("600"));
    QCOMPARE(advances.value("B"), QString("550")); // character reference resolved
    QCOMPARE(advances.value("&"), QString("520"));

    // reloading replaces, and the copy handed out earlier stays as it was
    common->loadSVGFontFamily("font-7", "<svg><font><font-face font-family='Other'/></font></svg>");
    QCOMPARE(common->getSVGFontFamilyData().value("font-7").value("font-face").value("font-family"),
             QString("Other"));
    QCOMPARE(font.values("glyph").size(), 3);
}

void TestCommon::brokenSvgFontLeavesTableUnchanged()
{
    Common* common = Common::Instance();
    common->loadSVGFontFamily("font-8", QByteArray(kFontDocument));
    QByteArray truncated(kFontDocument);
    // Cuts ten characters into the tag of the second glyph. A font-face and one glyph are complete
    // by then, so a loader that stored elements while reading would leave a partial font.
    truncated.truncate(truncated.indexOf("<glyph unicode='&#x42;'") + 10);
    common->loadSVGFontFamily("font-8", truncated);
    common->loadSVGFontFamily("font-9", truncated);
    common->loadSVGFontFamily("font-10", "<svg><rect width='1'/></svg>");
    const SVG_FONT_TABLE table = common->getSVGFontFamilyData();
    QCOMPARE(table.value("font-8").values("glyph").size(), 3);
    QVERIFY(!table.contains("font-9"));
    QVERIFY(!table.contains("font-10"));
}

void TestCommon::svgFontsLoadFromManyThreads()
{
    Common* common = Common::Instance();
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    QList<QFuture<void>> loads;
    for (int i = 0; i < 32; ++i) {
        // Every job adds its own name to the shared table and then copies the table, so writes and
        // reads overlap.
        loads.append(QtConcurrent::run(&pool, [common, i] {
            common->loadSVGFontFamily(QString("thread-font-%1").arg(i), QByteArray(kFontDocument));
            (void)common->getSVGFontFamilyData();
        }));
    }
    for (auto& f : loads)
        f.waitForFinished();
    // An entry lost to two writers at once would show as 0 glyphs here, since value returns an
    // empty font for an unknown name.
    const SVG_FONT_TABLE table = common->getSVGFontFamilyData();
    for (int i = 0; i < 32; ++i)
        QCOMPARE(table.value(QString("thread-font-%1").arg(i)).values("glyph").size(), 3);
}

void TestCommon::strReplaceReplacesEveryLiteralOccurrence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every occurrence") << "a,b,c" << "," << ";" << "a;b;c";
    // The search goes on after each match: the first two letters become b, and the single a left
    // does not match.
    QTest::newRow("no overlap") << "aaa" << "aa" << "b" << "ba";
    // The inserted text must not be searched again, or the replacing would not end.
    QTest::newRow("longer replacement") << "x" << "x" << "xx" << "xx";
    QTest::newRow("removal") << "M1 L2 " << " " << "" << "M1L2";
    // An empty pattern matches at every position, so it has to be handled as nothing to replace.
    QTest::newRow("empty pattern") << "abc" << "" << "-" << "abc";
    QTest::newRow("regex chars literal") << "a.*b" << ".*" << "+" << "a+b";
    QTest::newRow("wide text") << "字体字" << "字" << "z" << "z体z";
}

void TestCommon::strReplaceReplacesEveryLiteralOccurrence()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    const std::wstring out = Common::Instance()->StrReplace(text.toStdWString(), from.toStdWString(),
                                                            to.toStdWString());
    QCOMPARE(QString::fromStdWString(out), expected);
}

void TestCommon::formatDoubleUsesFixedDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("two") << 30.456 << 2 << "30.46";
    QTest::newRow("pads") << 12.0 << 2 << "12.00";
    QTest::newRow("none") << 2.6 << 0 << "3";
    // A negative count acts as 0, so 2.4 becomes 2.
    QTest::newRow("negative decimals") << 2.4 << -1 << "2";
}

void TestCommon::formatDoubleUsesFixedDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(Common::Instance()->formatDouble(value, decimals), text);
}

void TestCommon::lineColorStandsOutOnMat_data()
{
    QTest::addColumn<QColor>("background");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("mat grey") << QColor("#A6A6A6");
    // The hard case for simple inversion: the inverse of 128 is 127, almost the same grey.
    QTest::newRow("mid grey") << QColor(128, 128, 128);
    QTest::newRow("yellow") << QColor("#FFEB3B");
    QTest::newRow("navy") << QColor("#1E3A8A");
}

void TestCommon::lineColorStandsOutOnMat()
{
    QFETCH(QColor, background);
    const QColor line = Common::Instance()->calculateLineColor(background);
    // Brightness as the eye weighs it; the weights add up to 1, so it runs from 0 to 255. The mat
    // grey #A6A6A6 has 166, so its line must lie below 116 or above 216.
    auto lum = [](const QColor& c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    QVERIFY2(qAbs(lum(line) - lum(background)) > 50,
             qPrintable(QString("%1 on %2").arg(line.name(), background.name())));
}

void TestCommon::pictureByPathIsLoadedOnceAndCached()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mat.png");
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));

    const QPixmap first = Common::Instance()->get(path);
    QCOMPARE(first.size(), QSize(7, 5));
    QCOMPARE(first.toImage().pixelColor(3, 2), QColor(Qt::red));

    // A later change of the file is not seen: the cached picture is handed out.
    QImage other(2, 2, QImage::Format_ARGB32);
    other.fill(Qt::blue);
    QVERIFY(other.save(path));
    // Copies of a pixmap share the cache key and a fresh load gets a new one, so equal keys prove
    // that the file was not read again.
    QCOMPARE(Common::Instance()->get(path).cacheKey(), first.cacheKey());

    // An empty path, an absent file and an undecodable picture each give a null pixmap.
    QVERIFY(Common::Instance()->get(QString()).isNull());
    QVERIFY(Common::Instance()->get(dir.filePath("missing.png")).isNull());
    QFile junk(dir.filePath("junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    QVERIFY(Common::Instance()->get(junk.fileName()).isNull());
}

void TestCommon::asyncResultArrivesOnGuiThread()
{
    QObject context;
    QThread* jobThread = nullptr;
    QThread* doneThread = nullptr;
    int result = 0;
    Common::runAsyncWithWatcher(
        &context,
        [&jobThread] {
            jobThread = QThread::currentThread();
            return 42;
        },
        [&](int value) {
            result = value;
            doneThread = QThread::currentThread();
        });
    // The done function runs through the event loop of this thread, so a plain compare right after
    // the call would still see 0; QTRY_COMPARE processes events until the value arrives.
    QTRY_COMPARE(result, 42);
    QVERIFY(jobThread && jobThread != QThread::currentThread());
    QCOMPARE(doneThread, QThread::currentThread());
    // the watcher is parented to the context and goes away after delivery
    QTRY_COMPARE(context.findChildren<QObject*>().size(), 0);

    bool voidDone = false;
    Common::runAsyncWithWatcher(&context, [] {}, [&] { voidDone = true; });
    QTRY_VERIFY(voidDone);
}

void TestCommon::asyncJobExceptionIsLoggedAndDefaultDelivered()
{
    QObject context;
    int calls = 0;
    // Starts with a value that no failed job delivers, so an empty string proves that done was
    // called with a default.
    QString value = "unset";
    // The return type is written out because a lambda that only throws would be taken as returning
    // void.
    Common::runAsyncWithWatcher(
        &context, []() -> QString { throw std::runtime_error("disk gone"); },
        [&](const QString& v) {
            value = v;
            ++calls;
        });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(value, QString());
    QVERIFY(logged("Exception in runFunc: disk gone"));

    int number = -1;
    // An int is no std::exception, so this takes the path for unknown exceptions, which logs no
    // message of its own; done gets 0.
    Common::runAsyncWithWatcher(&context, []() -> int { throw 7; }, [&](int v) { number = v; });
    QTRY_COMPARE(number, 0);
    QVERIFY(logged("Unknown exception in runFunc"));
}

void TestCommon::asyncDoneExceptionIsLogged()
{
    QObject context;
    Common::runAsyncWithWatcher(&context, [] { return 1; },
                                [](int) { throw std::logic_error("bad result"); });
    // The exception must be caught around done, since it is called from the event loop and Qt does
    // not support exceptions passing through event handlers.
    QTRY_VERIFY(logged("Exception caught in watcher result: bad result"));
    Common::runAsyncWithWatcher(&context, [] { return 1; }, [](int) { throw 3; });
    QTRY_VERIFY(logged("Unknown exception caught in watcher result"));
}

void TestCommon::asyncDoneSkippedWhenContextIsGone()
{
    // Holds the job back until the context is deleted, so it surely ends after that.
    QSemaphore release;
    std::atomic<bool> jobRan{false};
    bool doneRan = false;
    auto* context = new QObject;
    Common::runAsyncWithWatcher(
        context,
        [&] {
            release.acquire();
            jobRan = true;
            return 5;
        },
        [&](int) { doneRan = true; });
    delete context;
    release.release();
    QTRY_VERIFY(jobRan.load());
    // jobRan is set just before the job returns. Waiting for the pool and then handling events
    // gives a late delivery the chance to happen before doneRan is checked.
    QThreadPool::globalInstance()->waitForDone(5000);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!doneRan);
}

FERROW_TEST_MAIN(TestCommon)
#include "tst_common.moc"
