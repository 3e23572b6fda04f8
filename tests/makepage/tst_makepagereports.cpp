// The cut report as the tracking server receives it: the machine, material
// and pen settings, scan points as compact JSON texts, error keys by machine
// family, the cut content of a pass, back-to-back sends and the log address.
#include "cutdatatesthelpers.h"
#include "httptestserver.h"
#include "makepagewindow.h"
#include "testmain.h"
#include "uploadbody.h"

#include "cutreportcontext.h"
#include "kllogmanager.h"
#include "kltrack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

using namespace CutTest;

// Drives a fresh MakePageWindow through its report methods and checks what a local HTTP server
// gets. The report methods and CutReportContext gather keys, PCPerformanceCutLog sends them as one
// event, and nextReport picks that event out of the uploads. The server and the count of reports
// already read last for the whole run, while the page and the gathered keys start anew for each
// test and data row. So a test has to read as many reports as it sends, or the next one would read
// a leftover.
class TestMakePageReports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void deviceIsReported();
    void materialSettingsAreReported_data();
    void materialSettingsAreReported();
    void scanPointsAreCompactTexts();
    void backToBackSendsCarryOnlyTheirOwnKeys();
    void errorKeysByFamily_data();
    void errorKeysByFamily();
    void logAddressSendsAFailedCut();
    void cutContentNamesTheSources_data();
    void cutContentNamesTheSources();
    void cutContentGathersTheMatsResources();

private:
    // The properties of the next cut report the tracking server receives.
    QJsonObject nextReport();

    HttpTestServer m_track;
    // Index of the first report not yet read. It is not reset between tests, because nextReport
    // counts through everything the server has received since the run began.
    int m_seen = 0;
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePageReports::initTestCase()
{
    QVERIFY(m_track.listen());
    m_track.setJsonReply("POST", "/sa", QJsonObject{{"ok", true}});
    QSettings platform(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/platform.ini",
                       QSettings::IniFormat);
    // The tracking host is stored and synced to disk before KLTrack starts, and the same address
    // is passed to init below, so both sources name the local server.
    platform.setValue("host/tracking", m_track.baseUrl());
    platform.sync();
    Kalvo::KLTrack::init("", false, m_track.baseUrl().toStdString(), "1.9.0");
}

void TestMakePageReports::cleanupTestCase()
{
    Kalvo::KLTrack::cleanup();
}

void TestMakePageReports::init()
{
    // Every test starts as a T7; errorKeysByFamily switches the series itself once the page
    // exists.
    useSeries(kT7);
    // The context is static, so a key left by an earlier row would otherwise turn up in the next
    // report.
    CutReportContext::clear();
    m_page.reset(new MakePageWindow);
}

void TestMakePageReports::cleanup()
{
    m_page.reset();
}

QJsonObject TestMakePageReports::nextReport()
{
    QList<QJsonObject> reports;
    // qWaitFor keeps the event loop running between tries, so uploads can arrive while this waits,
    // for at most ten seconds.
    const bool arrived = QTest::qWaitFor(
        [&] {
            // Each try reads all the requests again from the first; without the clear, the same
            // report would be counted once per try and m_seen would point at the wrong one.
            reports.clear();
            for (const HttpTestServer::Request& request : m_track.requests()) {
                if (!request.path.startsWith(QLatin1String("/sa")))
                    continue;
                // A request body is an array that may hold several records, so records are counted
                // rather than requests. A body that does not parse gives an empty array and adds
                // nothing.
                for (const QJsonValue& record : QJsonDocument::fromJson(decodeUploadBody(request.body)).array()) {
                    const QJsonObject object = record.toObject();
                    if (object.value(QStringLiteral("event")).toString() == QLatin1String("PCPerformanceCutLog"))
                        reports << object.value(QStringLiteral("properties")).toObject();
                }
            }
            return reports.size() > m_seen;
        },
        10000);
    // On a timeout m_seen stays where it is, and the caller gets an object whose one key is
    // "missing".
    if (!arrived)
        return QJsonObject{{"missing", true}};
    return reports.at(m_seen++);
}

void TestMakePageReports::deviceIsReported()
{
    // Starts from a copy of the current device, so fields not set below keep their values.
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.typeName = QStringLiteral("N7");
    device.sn = QStringLiteral("SN-0042");
    device.name = QStringLiteral("N7-USB");
    device.rssi = -61;
    device.address = QStringLiteral("A1:B2:C3:D4:E5:F6");
    device.firmwareVersion = QStringLiteral("3.0.2");
    Common::Instance()->setCurrentDeviceData(device);
    m_page->reportDeviceInfo();
    m_page->PCPerformanceCutLog();
    const QJsonObject report = nextReport();
    QCOMPARE(report.value("device_logType").toString(), QStringLiteral("cut"));
    QCOMPARE(report.value("device_type").toString(), QStringLiteral("N7"));
    QCOMPARE(report.value("device_sn").toString(), QStringLiteral("SN-0042"));
    QCOMPARE(report.value("device_name").toString(), QStringLiteral("N7-USB"));
    QCOMPARE(report.value("device_rssi").toInt(), -61);
    QCOMPARE(report.value("device_mac").toString(), QStringLiteral("A1:B2:C3:D4:E5:F6"));
    QCOMPARE(report.value("device_version").toString(), QStringLiteral("3.0.2"));
    // Sending empties the context, which is what keeps one cut's keys out of the next report.
    QVERIFY(CutReportContext::toJson().isEmpty());
}

void TestMakePageReports::materialSettingsAreReported_data()
{
    QTest::addColumn<bool>("pens");
    QTest::addColumn<QString>("knife");
    QTest::addColumn<QString>("toolType");   // empty: nothing reported
    QTest::addColumn<int>("pressure");
    QTest::addColumn<double>("closure");
    // The expected pressure is the default plus its offset, 700 + 30 = 730; the speed, checked in
    // the test body, is 100 + 20 = 120 in the same way.
    QTest::newRow("the tool's blade") << false << "k2" << "k2" << 730 << 0.25;
    QTest::newRow("no blade of that name") << false << "k9" << "" << 0 << 0.0;
    // with pens the last pen setting, whatever the knife
    QTest::newRow("pens and blades") << true << "k2" << "cut_pen" << 510 << 0.0;
}

void TestMakePageReports::materialSettingsAreReported()
{
    QFETCH(bool, pens);
    QFETCH(QString, knife);
    QFETCH(QString, toolType);
    QFETCH(int, pressure);
    QFETCH(double, closure);
    MATER_INFO material;
    // k1 stands first in the list, so a lookup that took the first blade instead of matching the
    // name would fail the k2 row.
    MATER_KNIFECONFIG_INFO first = blade(QStringLiteral("k1"));
    MATER_KNIFECONFIG_INFO second = blade(QStringLiteral("k2"), 1, 0.5f, 0.25f);
    second.defaultCutPressure = 700;
    second.cutPressureOffset = 30;
    second.defaultSpeed = 100;
    second.speedOffset = 20;
    material.supportKnifeConfigList = {first, second};
    if (pens) {
        MATER_PAINTBRUSHCONFIG_INFO a;
        a.defaultCutPressure = 400;
        MATER_PAINTBRUSHCONFIG_INFO b;
        b.defaultCutPressure = 500;
        b.cutPressureOffset = 10;
        b.defaultSpeed = 60;
        // The last pen counts: 500 + 10 = 510 for pressure, not 400 from the first, and speed 60
        // as no speed offset is set.
        material.supportPaintingBrushConfigList = {a, b};
    }
    m_page->reportMaterial(KNIFE_INFO(QStringLiteral("FP1"), knife), material);
    m_page->PCPerformanceCutLog();
    const QJsonObject report = nextReport();
    // A knife that matches no blade leaves the keys out altogether rather than sending zeros, so
    // there are no values to compare.
    if (toolType.isEmpty()) {
        QVERIFY(!report.contains("tool_type"));
        QVERIFY(!report.contains("pressure"));
        return;
    }
    QCOMPARE(report.value("tool_type").toString(), toolType);
    QCOMPARE(report.value("pressure").toInt(), pressure);
    QCOMPARE(report.value("speed").toInt(), pens ? 60 : 120);
    QCOMPARE(report.value("closeCompensation").toDouble(), closure);
    QCOMPARE(report.value("sharpAngleCompensation").toDouble(), pens ? 0.0 : 0.5);
}

void TestMakePageReports::scanPointsAreCompactTexts()
{
    m_page->reportScan({}, {QPointF(400, 400), QPointF(8400.5, 400), QPointF(400, 6400), QPointF(-8, 6400)});
    m_page->PCPerformanceCutLog();
    const QJsonObject report = nextReport();
    QCOMPARE(report.value("scan_result").toArray(), QJsonArray());
    // Each point is a string inside the array, not a nested object; whole numbers have no decimal
    // part and 8400.5 keeps its own. The outer parentheses stop the macro from splitting the list
    // at its commas.
    QCOMPARE(report.value("scan_info").toArray(),
             (QJsonArray{"{\"x\":400,\"y\":400}", "{\"x\":8400.5,\"y\":400}", "{\"x\":400,\"y\":6400}",
                         "{\"x\":-8,\"y\":6400}"}));
}

void TestMakePageReports::backToBackSendsCarryOnlyTheirOwnKeys()
{
    CutReportContext::set(QStringLiteral("cut_width"), 30.5);
    m_page->reportError(QStringLiteral("X_Motor"));
    m_page->PCPerformanceCutLog();
    // Sent before the first report is read, with nothing set in between, so any extra key in the
    // second report must come from the first.
    m_page->PCPerformanceCutLog();
    const QJsonObject first = nextReport();
    const QJsonObject second = nextReport();
    QCOMPARE(first.value("cut_width").toDouble(), 30.5);
    QVERIFY(first.value("x_motor_error").toBool());
    QCOMPARE(second.value("device_logType").toString(), QStringLiteral("cut"));
    QVERIFY(!second.contains("cut_width"));
    QVERIFY(!second.contains("x_motor_error"));
}

void TestMakePageReports::errorKeysByFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");   // empty: no error key
    // The T6 rows find the key by number, the T7 and T8 rows by word. The match on words is
    // case-sensitive, and a code or word without a key adds nothing.
    QTest::newRow("T6 code 3") << kT6 << "" << 3 << "z_motor_error";
    QTest::newRow("T6 code 6") << kT6 << "" << 6 << "x_limit_error";
    QTest::newRow("T6 code 4") << kT6 << "" << 4 << "";
    QTest::newRow("T6 ignores words") << kT6 << "X_Motor" << 0 << "";
    QTest::newRow("T7 ignores codes") << kT7 << "" << 3 << "";
    QTest::newRow("T7 length") << kT7 << "Length" << 0 << "cut_length_error";
    QTest::newRow("T7 sensors") << kT7 << "L&R_Sensor" << 0 << "left_right_sensor_error";
    QTest::newRow("T8 centre sensor") << kT8 << "M_Sensor" << 0 << "center_sensor_error";
    QTest::newRow("T8 word in another case") << kT8 << "y_motor" << 0 << "";
}

void TestMakePageReports::errorKeysByFamily()
{
    QFETCH(QString, series);
    QFETCH(QString, word);
    QFETCH(int, code);
    QFETCH(QString, key);
    useSeries(series);
    m_page->reportError(word, code);
    m_page->PCPerformanceCutLog();
    const QJsonObject report = nextReport();
    QStringList errors;
    // Gathers every key with the error ending, so a stray second key fails the row just as a
    // missing one does.
    for (auto it = report.constBegin(); it != report.constEnd(); ++it) {
        if (it.key().endsWith(QLatin1String("_error")))
            errors << it.key();
    }
    QCOMPARE(errors, key.isEmpty() ? QStringList() : QStringList{key});
    if (!key.isEmpty())
        QVERIFY(report.value(key).toBool());
}

void TestMakePageReports::logAddressSendsAFailedCut()
{
    CutReportContext::set(QStringLiteral("cut_length"), 300);
    // No send is called here: emitting the signal with the address must by itself produce a
    // report, along with the keys already in the context.
    emit KLLogManager::Instance()->PCPerformanceCutLog(QStringLiteral("https://logs.example/cut/17.log"));
    const QJsonObject report = nextReport();
    QCOMPARE(report.value("cut_log").toString(), QStringLiteral("https://logs.example/cut/17.log"));
    // The default of true makes a missing key fail, since only an explicit false passes.
    QCOMPARE(report.value("cut_result").toBool(true), false);
    QCOMPARE(report.value("cut_length").toInt(), 300);
}

void TestMakePageReports::cutContentNamesTheSources_data()
{
    QTest::addColumn<bool>("due");
    QTest::addColumn<QVector<GoodsInfo> >("sources");
    QTest::addColumn<QJsonArray>("content");
    // The number in each source selects the type text: 0 image, 1 phrase, 2 font, 3 shape, 7
    // project.
    QTest::newRow("image and project")
        << true << QVector<GoodsInfo>{{QStringLiteral("g1"), 0}, {QStringLiteral("p9"), 7}}
        << QJsonArray{"{\"id\":\"g1\",\"type\":\"图像\"}", "{\"id\":\"p9\",\"type\":\"项目\"}"};
    QTest::newRow("phrase, font, shape")
        << true
        << QVector<GoodsInfo>{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}}
        << QJsonArray{"{\"id\":\"a\",\"type\":\"短语\"}", "{\"id\":\"b\",\"type\":\"字体\"}",
                      "{\"id\":\"c\",\"type\":\"形状\"}"};
    QTest::newRow("no sources") << true << QVector<GoodsInfo>() << QJsonArray();
    QTest::newRow("not due") << false << QVector<GoodsInfo>{{QStringLiteral("g1"), 0}} << QJsonArray();
}

void TestMakePageReports::cutContentNamesTheSources()
{
    QFETCH(bool, due);
    QFETCH(QVector<GoodsInfo>, sources);
    QFETCH(QJsonArray, content);
    m_page->m_bReportCutContent = due;
    PATH_INFO path;
    path.elementData.goodsInfo = sources;
    m_page->reportCutContent(path);
    QCOMPARE(bool(m_page->m_bReportCutContent), due);   // the report leaves the flag
    m_page->PCPerformanceCutLog();
    const QJsonObject report = nextReport();
    // Tells the last two rows apart: a due report without sources carries an empty array, one that
    // is not due has no key, and toArray gives an empty array for both.
    QCOMPARE(report.contains("cut_content"), due);
    QCOMPARE(report.value("cut_content").toArray(), content);
}

// The report names every resource the mat's previews cut, each once, from the
// material pick on.
void TestMakePageReports::cutContentGathersTheMatsResources()
{
    // Each call sends and reads one report on the same page, so whatever carries over between
    // calls is the page's gathered list and not the context, which the send empties.
    const auto report = [this](const QVector<GoodsInfo>& sources) {
        m_page->m_bReportCutContent = true;
        PATH_INFO path;
        path.elementData.goodsInfo = sources;
        m_page->reportCutContent(path);
        m_page->PCPerformanceCutLog();
        return nextReport().value("cut_content").toArray();
    };
    const GoodsInfo image{QStringLiteral("g1"), 0};
    const GoodsInfo shape{QStringLiteral("s2"), 3};
    QCOMPARE(report({image}), QJsonArray{"{\"id\":\"g1\",\"type\":\"图像\"}"});
    // g1 was listed by the first call, so it keeps its place and is not repeated; s2 is appended
    // after it although it comes first in this call.
    QCOMPARE(report({shape, image}),
             (QJsonArray{"{\"id\":\"g1\",\"type\":\"图像\"}", "{\"id\":\"s2\",\"type\":\"形状\"}"}));
    // a new material pick starts the list again
    m_page->slot_materPbClicked(QString(), MATER_INFO());
    QCOMPARE(report({shape}), QJsonArray{"{\"id\":\"s2\",\"type\":\"形状\"}"});
}

FERROW_TEST_MAIN(TestMakePageReports)
#include "tst_makepagereports.moc"
