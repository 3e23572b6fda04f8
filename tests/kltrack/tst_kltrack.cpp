// KLTrack end to end: start-up and common properties, JSON events, exposure
// batches, identities, the IP region, the tracking utilities and cleanup,
// with uploads decoded by a loopback HTTP server.
#include "httptestserver.h"
#include "kltrack.h"
#include "kltrackutils.h"
#include "testmain.h"
#include "trackqueue.h"
#include "uploadbody.h"
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>

using Kalvo::KLTrack;
using Kalvo::KLTrackUtils;
using sensors_analytics::PropertiesNode;
using sensors_analytics::TrackQueue;

namespace {

// Qt calls the message handler on whichever thread logs, so the handler and countLog take this
// lock before they touch g_log.
QMutex g_logMutex;
// Grows for the whole run and is not cleared between cases, which is why the tests compare a count
// with one taken earlier.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        // The lock covers the append alone. It is released before the previous handler runs, since
        // a message logged from there would come back to this function and block on the
        // non-recursive mutex.
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Counts matching lines, not occurrences: a line that holds the part twice adds 1.
int countLog(const QString& part)
{
    QMutexLocker lock(&g_logMutex);
    int count = 0;
    for (const QString& line : g_log)
        count += line.contains(part) ? 1 : 0;
    return count;
}

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The tests write and remove keys in this file to set up what KLTrackUtils and
// updateConnectedDeviceData read.
QString configPath()
{
    return appData() + "/config.ini";
}

}

// KLTrack is static state shared by all cases, and QtTest runs the slots in declared order.
// initTestCase starts the tracker once against the loopback server; a typical case then calls
// startCapture, tracks events, flushes and reads the decoded uploads through waitForSent. A case
// must flush what it queued, or its records turn up in the next case's upload. The cleanup case
// has to stay last because it stops the worker and leaves the server stalling.
class TestKLTrack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void initSendsVisitorProfileUnderDeviceId();
    void eventsCarryStartupAndCommonProperties();
    void filteredEventsWriteNoLogLine();
    void exposureBatchQueuesEachObjectEntry();
    void jsonPropertiesKeepTheirTypes();
    void invalidJsonQueuesEventWithoutProperties();
    void machinePropertiesComeFromConfig();
    void lastRegistrationOfModelWins();
    void identifySwitchesDistinctId();

    void firstRecordOfTheDay_data();
    void firstRecordOfTheDay();
    void machineKeysAreEmptyWithoutConfig();
    void uuidIsMadeOnceAndKept();
    void trackIdHasAtMostNineDigits();

    void timezoneOffset_data();
    void timezoneOffset();
    void timezoneOffsetInChild();

    void cleanupParksUnsentEventsWithinTimeout();

private:
    void writeLastMachine(const QString& typeName);
    void startCapture();
    bool waitForSent(int flushes, QList<QJsonObject>* records, QByteArrayList* batches = nullptr);
    bool trackAndCollect(const std::string& event, QJsonObject* properties);

    HttpTestServer m_server;
    // Records uploaded by KLTrack::init, kept because startCapture clears the server's requests
    // before the first case looks at them.
    QList<QJsonObject> m_initRecords;
    // Number of "flush state:" lines seen at the last startCapture; waitForSent counts from here.
    int m_flushMark = 0;
};

void TestKLTrack::initTestCase()
{
    // The checks below read the tracking category's debug and info lines.
    QLoggingCategory::setFilterRules(QStringLiteral("ferrow.track=true"));
    // Installed before KLTrack::init so that the lines of the very first flush are counted.
    g_previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY(m_server.listen());
    m_server.setJsonReply("POST", "/sa", QJsonObject{{"ok", true}});
    m_server.setJsonReply("GET", "/user/getIPRegion",
                          QJsonObject{{"code", 0}, {"data", QJsonObject{{"country", "XX"}}}});
    QSettings platform(appData() + "/platform.ini", QSettings::IniFormat);
    platform.setValue("host/tracking", m_server.baseUrl());
    // Writes the host to disk now, so that it is in the file before KLTrack::init runs.
    platform.sync();

    // Device id and language are set before init; the later cases expect "abc" and "de" in the
    // events.
    KLTrack::setDeviceUuid("abc");
    KLTrack::updateLanguage("de");
    KLTrack::flush();   // before init: nothing happens
    QVERIFY(!KLTrack::m_pWorker);

    // Taken before init, because init itself causes a flush that the next wait counts.
    startCapture();
    KLTrack::init("", false, m_server.baseUrl().toStdString(), "1.9.0");
    QVERIFY(KLTrack::m_pWorker && KLTrack::m_pWorkerThread);
    QVERIFY(waitForSent(1, &m_initRecords));
    // the IP-region request runs on the pool
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
}

void TestKLTrack::cleanupTestCase()
{
    // Does the real shutdown when a single case was run by name; after a full run the last case
    // has already cleaned up and this call changes nothing. The handler is restored afterwards, so
    // lines logged during cleanup are still captured.
    KLTrack::cleanup();
    qInstallMessageHandler(g_previousHandler);
}

// Call this before the flush that is to be observed. Called later, the flush line could already be
// part of the mark and waitForSent would run into its timeout.
void TestKLTrack::startCapture()
{
    m_server.clearRequests();
    m_flushMark = countLog("flush state:");
}

// Succeeds once the given number of flushes has been logged since startCapture: with a mark of 4
// and flushes 2 it waits for the sixth "flush state:" line. Records are appended in upload order,
// so a list that is used again must be cleared by the caller. A timeout after 10 seconds returns
// false and leaves the lists as they were.
bool TestKLTrack::waitForSent(int flushes, QList<QJsonObject>* records, QByteArrayList* batches)
{
    // qWaitFor keeps this thread's event loop running between the checks instead of blocking it.
    if (!QTest::qWaitFor([&] { return countLog("flush state:") >= m_flushMark + flushes; }, 10000))
        return false;
    for (const auto& request : m_server.requests()) {
        // Other requests to the same server, such as the one for the IP region, carry no records.
        if (!request.path.startsWith("/sa"))
            continue;
        const QByteArray text = decodeUploadBody(request.body);
        if (batches)
            *batches << text;
        // One upload body decodes to a JSON array that can hold several records.
        for (const QJsonValue& record : QJsonDocument::fromJson(text).array())
            *records << record.toObject();
    }
    return true;
}

// Sends one event by itself and returns its properties. Any other record in the upload, for
// example one left queued by an earlier case, makes it return false with the output unchanged.
bool TestKLTrack::trackAndCollect(const std::string& event, QJsonObject* properties)
{
    startCapture();
    KLTrack::trackEvent(event);
    KLTrack::flush();
    QList<QJsonObject> records;
    if (!waitForSent(1, &records) || records.size() != 1)
        return false;
    *properties = records[0].value("properties").toObject();
    return true;
}

void TestKLTrack::initSendsVisitorProfileUnderDeviceId()
{
    QCOMPARE(m_initRecords.size(), 1);
    const QJsonObject profile = m_initRecords[0];
    QCOMPARE(profile.value("type").toString(), QString("profile_set"));
    // The distinct id is the device id "abc" behind the prefix "ferrow_".
    QCOMPARE(profile.value("distinct_id").toString(), QString("ferrow_abc"));
    // The whole object is compared, so an additional property fails the case as well.
    QCOMPARE(profile.value("properties").toObject(),
             QJsonObject({{"app_name", "Ferrow"}, {"register_device", "ferrow_abc"}, {"user_identity", 0}}));
}

void TestKLTrack::eventsCarryStartupAndCommonProperties()
{
    QJsonObject props;
    QVERIFY(trackAndCollect("Opened", &props));
    QCOMPARE(props.value("$app_name").toString(), QString("Ferrow"));
    QCOMPARE(props.value("$app_version").toString(), QString("1.9.0"));
    QCOMPARE(props.value("$is_first_day").toBool(), true);
    QVERIFY(props.value("$timezone_offset").isString());
    QVERIFY(props.value("$track_id").toString().contains(QRegularExpression("^\\d{1,9}$")));
    QCOMPARE(props.value("kalv_user_id").toString(), QString("abc"));
    // The default passed to toBool or toString differs from the expected value here and below, so
    // a missing key fails instead of passing as false or as an empty text.
    QCOMPARE(props.value("is_login").toBool(true), false);
    QCOMPARE(props.value("service_name").toString(), QString("Ferrow"));
    QCOMPARE(props.value("kalv_ua").toString(), QString("abc"));
    QCOMPARE(props.value("$device_id").toString(), QString("abc"));
    QCOMPARE(props.value("key_session_id").toString(), QString("abc"));
    QVERIFY(props.value("session_id").toString().contains(QRegularExpression("^\\d{1,9}$")));
    QVERIFY(props.value("make_session_id").toString().contains(QRegularExpression("^\\d{1,9}$")));
    QCOMPARE(props.value("$wifi").toBool(true), false);
    QVERIFY(props.value("is_bluetooth").isBool());
    QCOMPARE(props.value("platform").toString(), QString("windows"));
    QCOMPARE(props.value("$os").toString(), QString("windows"));
    // The form is a name followed by a version in round brackets.
    QVERIFY(props.value("system_version").toString().contains(QRegularExpression("^.+\\(.+\\)$")));
    QCOMPARE(props.value("topic_id").toString(), QString("hw_app_ferrow_log"));
    QCOMPARE(props.value("language").toString(), QString("de"));
    QCOMPARE(props.value("is_connected").toBool(true), false);
    QCOMPARE(props.value("connect_status").toBool(true), false);
    QCOMPARE(props.value("MAC").toString("x"), QString());
    QCOMPARE(props.value("$lib").toString(), QString("cpp"));
    // IP region: code 0 with only "country"
    QCOMPARE(props.value("kalv_country").toString(), QString("XX"));
    // The reply named a country only; the other region keys must still be sent, with empty text.
    QCOMPARE(props.value("kalv_ip").toString("x"), QString());
    QCOMPARE(props.value("kalv_city").toString("x"), QString());
    QCOMPARE(props.value("kalv_province").toString("x"), QString());
    // The log may show the reply code but not the region value itself.
    QCOMPARE(countLog("\"XX\""), 0);
    QCOMPARE(countLog("IP region reply code: 0"), 1);
}

// The filter concerns the log line alone: both events are still queued and uploaded. hasFilter
// reflects the latest trackEvent call, so "Other" sets it back to false.
void TestKLTrack::filteredEventsWriteNoLogLine()
{
    const int logged = countLog("Event Name:");
    KLTrack::trackEvent("PCElementExposure", R"({"a":"1"})");
    QCOMPARE(KLTrack::hasFilter, true);
    QCOMPARE(countLog("Event Name:"), logged);
    KLTrack::trackEvent("Other", R"({"a":"1"})");
    QCOMPARE(KLTrack::hasFilter, false);
    QCOMPARE(countLog("Event Name:"), logged + 1);
    // The size is the number of properties in the event's JSON, here just "a".
    QCOMPARE(countLog("Event Name: Other , size: 1"), 1);
    // Capturing may start after the events were tracked, because they stay in the queue until
    // flush.
    startCapture();
    KLTrack::flush();
    QList<QJsonObject> records;
    QVERIFY(waitForSent(1, &records));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].value("event").toString(), QString("PCElementExposure"));
}

// Of the four list entries two become events: the number 7 is no object and the last entry has no
// event name. With the event tracked first that makes three records.
void TestKLTrack::exposureBatchQueuesEachObjectEntry()
{
    // Sets hasFilter to true, so the check after the batch shows that the batch leaves it set.
    KLTrack::trackEvent("PCResourceExposure", "{}");
    QVERIFY(KLTrack::hasFilter);
    const int logged = countLog("Event Name:");
    startCapture();
    KLTrack::trackEvent("exposure_batch",
                        R"({"list":[{"event":"Exp1","params":{"a":"1","n":2}},7,{"event":"Exp2"},{"params":{"b":"2"}}]})");
    QVERIFY(KLTrack::hasFilter);
    QCOMPARE(countLog("Event Name:"), logged);
    KLTrack::flush();
    QList<QJsonObject> records;
    QVERIFY(waitForSent(1, &records));
    QStringList events;
    for (const QJsonObject& record : records)
        events << record.value("event").toString();
    QCOMPARE(events, QStringList({"PCResourceExposure", "Exp1", "Exp2"}));
    QCOMPARE(records[1].value("properties").toObject().value("a").toString(), QString("1"));
    QCOMPARE(records[1].value("properties").toObject().value("n").toDouble(), 2.0);
    // The parameters of the nameless entry must not end up in the record queued before it.
    QVERIFY(!records[2].value("properties").toObject().contains("b"));
}

void TestKLTrack::jsonPropertiesKeepTheirTypes()
{
    startCapture();
    KLTrack::trackEvent("Typed",
                        R"({"n":0.1,"i":12,"b":true,"s":"t","tags":[1,"a","b"],"nul":null,"obj":{"x":1}})");
    KLTrack::flush();
    QList<QJsonObject> records;
    QByteArrayList batches;
    QVERIFY(waitForSent(1, &records, &batches));
    QCOMPARE(batches.size(), 1);
    // The types are checked in the raw text, because QJsonValue holds numbers in a way that hides
    // how they were written. The trailing comma marks the end of the value: 12.0 or
    // 0.10000000000000001 would not match.
    const QByteArray raw = batches[0];
    QVERIFY(raw.contains(R"("b":true,)"));
    QVERIFY(raw.contains(R"("i":12,)"));
    QVERIFY(raw.contains(R"("n":0.1,)"));
    QVERIFY(raw.contains(R"("s":"t",)"));
    // An array keeps its strings only, so the 1 is dropped from [1,"a","b"]. Null values and
    // nested objects are left out together with their keys.
    QVERIFY(raw.contains(R"("tags":["a","b"])"));
    QVERIFY(!raw.contains("\"nul\""));
    QVERIFY(!raw.contains("\"obj\""));
}

void TestKLTrack::invalidJsonQueuesEventWithoutProperties()
{
    const int warned = countLog("Invalid JSON format:");
    startCapture();
    // An array is well-formed JSON but not the object that properties need. It causes the warning,
    // and the event is queued all the same.
    KLTrack::trackEvent("Broken", "[1,2]");
    QCOMPARE(countLog("Invalid JSON format:"), warned + 1);
    KLTrack::flush();
    QList<QJsonObject> records;
    QVERIFY(waitForSent(1, &records));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].value("event").toString(), QString("Broken"));
}

// QtTest calls this before each test function and each data row.
void TestKLTrack::init()
{
    // every case starts with no machine connected before
    QSettings config(configPath(), QSettings::IniFormat);
    for (const char* key : {"last_connected_address", "last_firmware_ver", "last_model", "last_typename", "last_sn"})
        config.remove(key);
    // The removal has to be on disk before the tracker reads the settings again.
    config.sync();
    // Clearing the file is not enough: the machine properties of the previous case stay registered
    // until they are read anew.
    KLTrack::updateConnectedDeviceData();
}

// The settings object is destroyed on return, which writes the file, so a caller can have the
// tracker read it straight away. Model and type name differ on purpose of the checks: "Flint"
// against "T7" shows which of the two is sent.
void TestKLTrack::writeLastMachine(const QString& typeName)
{
    QSettings config(configPath(), QSettings::IniFormat);
    config.setValue("last_connected_address", "AA:BB:CC:DD:EE:FF");
    config.setValue("last_firmware_ver", "2.1.0");
    config.setValue("last_model", "Flint");
    config.setValue("last_typename", typeName);
    config.setValue("last_sn", "SN001");
}

void TestKLTrack::machinePropertiesComeFromConfig()
{
    writeLastMachine("T7");
    KLTrack::updateConnectedDeviceData();
    QJsonObject props;
    QVERIFY(trackAndCollect("Connected", &props));
    // is_connected becomes true from the stored machine alone, while connect_status stays false.
    QCOMPARE(props.value("is_connected").toBool(), true);
    QCOMPARE(props.value("connect_status").toBool(true), false);
    QCOMPARE(props.value("MAC").toString(), QString("AA:BB:CC:DD:EE:FF"));
    QCOMPARE(props.value("firmware").toString(), QString("2.1.0"));
    // The "model" property carries last_typename and not last_model.
    QCOMPARE(props.value("model").toString(), QString("T7"));
    QCOMPARE(props.value("SN").toString(), QString("SN001"));
}

void TestKLTrack::lastRegistrationOfModelWins()
{
    writeLastMachine("T7");
    // The function takes any key, not just the session id: it replaces "model" as well, and the
    // value stays until the next registration of that key.
    KLTrack::refreshMakeSessionId("model", "T8");
    KLTrack::refreshMakeSessionId("make_session_id", "555");
    QJsonObject props;
    QVERIFY(trackAndCollect("Refreshed", &props));
    QCOMPARE(props.value("model").toString(), QString("T8"));
    QCOMPARE(props.value("make_session_id").toString(), QString("555"));

    // Reading the config again puts T7 back over the T8 set by hand.
    KLTrack::updateConnectedDeviceData();
    QVERIFY(trackAndCollect("Reconnected", &props));
    QCOMPARE(props.value("model").toString(), QString("T7"));

    KLTrack::registerCommonProperties(R"({"page":"home"})");
    QVERIFY(countLog("register common properties, size: 1") >= 1);
    QVERIFY(trackAndCollect("Paged", &props));
    QCOMPARE(props.value("page").toString(), QString("home"));
}

void TestKLTrack::identifySwitchesDistinctId()
{
    startCapture();
    KLTrack::Identify("ferrow_123", true);
    KLTrack::trackEvent("SignedIn");
    KLTrack::flush();
    QList<QJsonObject> records;
    // Two flushes are expected for one explicit call, since Identify sends its profile with a
    // flush of its own. The profile is therefore record 0 and the event record 1.
    QVERIFY(waitForSent(2, &records));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].value("type").toString(), QString("profile_set"));
    // Identify strips the prefix: "ferrow_123" is sent as "123". The id "456" further down has no
    // prefix and is used as it is.
    QCOMPARE(records[0].value("distinct_id").toString(), QString("123"));
    QCOMPARE(records[0].value("properties").toObject().value("user_identity").toInt(), 1);
    const QJsonObject props = records[1].value("properties").toObject();
    QCOMPARE(records[1].value("distinct_id").toString(), QString("123"));
    QCOMPARE(props.value("kalv_user_id").toString(), QString("123"));
    QCOMPARE(props.value("$is_login_id").toBool(), true);

    startCapture();
    KLTrack::Identify("456", false);
    KLTrack::trackEvent("SignedOut");
    KLTrack::flush();
    // waitForSent appends, so the two records of the login must go first.
    records.clear();
    QVERIFY(waitForSent(2, &records));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].value("properties").toObject().value("user_identity").toInt(), 0);
    QCOMPARE(records[1].value("distinct_id").toString(), QString("456"));
    QCOMPARE(records[1].value("properties").toObject().value("kalv_user_id").toString(), QString("456"));
    QCOMPARE(records[1].value("properties").toObject().value("is_login").toBool(true), false);
    // After signing out the key has to be gone, not merely false.
    QVERIFY(!records[1].value("properties").toObject().contains("$is_login_id"));
}

void TestKLTrack::firstRecordOfTheDay_data()
{
    QTest::addColumn<QString>("lastRecord");
    QTest::addColumn<bool>("first");
    const QDate today = QDate::currentDate();
    QTest::newRow("nothing recorded") << QString() << true;
    QTest::newRow("yesterday") << today.addDays(-1).toString("yyyy-MM-dd") << true;
    QTest::newRow("today") << today.toString("yyyy-MM-dd") << false;
    // A date in the future also counts as a first record: what matters is that the day differs
    // from today, not that it is earlier.
    QTest::newRow("a later day") << today.addDays(3).toString("yyyy-MM-dd") << true;
    // A text that is not in the form yyyy-MM-dd gives false, unlike a missing entry, which gives
    // true.
    QTest::newRow("day first with slashes") << today.addDays(-1).toString("dd/MM/yyyy") << false;
}

void TestKLTrack::firstRecordOfTheDay()
{
    QFETCH(QString, lastRecord);
    QFETCH(bool, first);
    {
        // The inner scope destroys the settings object and so writes the file before KLTrackUtils
        // reads it.
        QSettings config(configPath(), QSettings::IniFormat);
        if (lastRecord.isEmpty())
            config.remove("last_record");
        else
            config.setValue("last_record", lastRecord);
    }
    QCOMPARE(KLTrackUtils::isFirstRecordTimeToday(), first);
    // Records today, so the second query must be false whatever the row started with.
    KLTrackUtils::setLastRecordTime();
    QCOMPARE(KLTrackUtils::isFirstRecordTimeToday(), false);
}

void TestKLTrack::machineKeysAreEmptyWithoutConfig()
{
    // Removes the whole file, so the getters are tested without any config and not just without
    // their keys.
    QFile::remove(configPath());
    QVERIFY(KLTrackUtils::isFirstRecordTimeToday());
    QCOMPARE(KLTrackUtils::getLastMacAddress(), QString());
    QCOMPARE(KLTrackUtils::getLastFirmwareVer(), QString());
    QCOMPARE(KLTrackUtils::getLastModel(), QString());
    QCOMPARE(KLTrackUtils::getLastTypeName(), QString());
    QCOMPARE(KLTrackUtils::getLastSN(), QString());
    QCOMPARE(KLTrackUtils::getAppTrackDataPath(), appData() + "/track/data");
    // The path must exist as a folder too, since event files are stored there.
    QVERIFY(QFileInfo(appData() + "/track/data").isDir());
}

void TestKLTrack::uuidIsMadeOnceAndKept()
{
    const QString uuid = KLTrackUtils::getUUID();
    // The fixed 4 and the range 8 to b are the version and variant marks of a random UUID.
    QVERIFY2(uuid.contains(QRegularExpression("^[0-9a-f]+-[0-9a-f]+-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]+$")),
             qPrintable(uuid));
    QCOMPARE(KLTrackUtils::getUUID(), uuid);
    // in the user settings file the rest of the program reads
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "kalv", "ferrow");
    QCOMPARE(settings.value("SOFTWARE/CurrentControlSet/Services/trackkl/uuid/uuid").toString(), uuid);
}

void TestKLTrack::trackIdHasAtMostNineDigits()
{
    // The id is random, so the limits are checked on many samples.
    for (int i = 0; i < 200; ++i) {
        const qint64 id = KLTrackUtils::GenerateTrackId();
        // Leading zeros vanish in a number, so an id can have fewer than nine digits.
        QVERIFY(id >= 0 && id < 1000000000);
        // the two random pieces are 00..98 and 000..998
        QVERIFY(id / 10000000 <= 98);
        // With 981234567 the first division gives 98, and 98123 % 1000 gives 123; the last four
        // digits are not limited here.
        QVERIFY((id / 10000) % 1000 <= 998);
    }
}

// In a POSIX TZ text the sign is the reverse of the usual one: "XST-8" lies eight hours ahead of
// UTC. The expected offset is in minutes and also negative to the east, so UTC+8 gives -480 and
// UTC-5 gives 300.
void TestKLTrack::timezoneOffset_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("offset");
    QTest::newRow("UTC+8") << QByteArray("XST-8") << "-480";
    QTest::newRow("UTC+5:30") << QByteArray("IST-5:30") << "-300";
    QTest::newRow("UTC-5") << QByteArray("EST5") << "300";
    QTest::newRow("UTC") << QByteArray("UTC0") << "0";
}

// Each zone runs in a child process that starts with TZ set, so the offset is
// the one in force when KLTrack::init runs.
void TestKLTrack::timezoneOffset()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, offset);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", QString::fromLatin1(tz));
    // Hands the expected value to the child and also tells it that it is one; without the variable
    // timezoneOffsetInChild skips itself.
    env.insert("FERROW_EXPECT_TZ_OFFSET", offset);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same program with a function name, so QtTest runs just that case, after
    // initTestCase has initialised the tracker in the new zone.
    child.start(QCoreApplication::applicationFilePath(), {"timezoneOffsetInChild"});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The exit code is also 0 when the case was skipped, so the PASS line is required as well.
    QVERIFY2(output.contains("PASS   : TestKLTrack::timezoneOffsetInChild()"), output.constData());
}

void TestKLTrack::timezoneOffsetInChild()
{
    const QString expected = qEnvironmentVariable("FERROW_EXPECT_TZ_OFFSET");
    if (expected.isEmpty())
        QSKIP("runs as the child process of timezoneOffset");
    // Reads the registered common properties straight from the queue, with no upload needed. The
    // quotes in the search text show that the offset is a string.
    const QString supers = QString::fromStdString(PropertiesNode::ToJson(TrackQueue::instance().superProperties()));
    QVERIFY2(supers.contains("\"$timezone_offset\":\"" + expected + "\""), qPrintable(supers));
}

void TestKLTrack::cleanupParksUnsentEventsWithinTimeout()
{
    HttpTestServer::Reply never;
    // Much longer than the time allowed below, so the upload cannot complete before cleanup has to
    // give up on it.
    never.delayMs = 60000;
    m_server.setReply("POST", "/sa", never);
    startCapture();
    KLTrack::trackEvent("Pending");
    KLTrack::flush();
    // Waits until the server has the request, so that cleanup meets an upload under way and not an
    // idle worker.
    QTRY_COMPARE(m_server.requests().size(), 1);

    QElapsedTimer timer;
    timer.start();
    KLTrack::cleanup();
    // Cleanup may wait for one post timeout; the extra 1500 ms leave room for stopping the thread
    // and writing the file.
    QVERIFY2(timer.elapsed() < TrackQueue::kPostTimeoutMs + 1500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!KLTrack::m_pWorker);
    QVERIFY(!KLTrack::m_pWorkerThread);
    // The pending event has left the memory queue and must now be in the staging file, one JSON
    // object per line.
    QVERIFY(TrackQueue::instance().records().empty());

    QFile staging(KLTrackUtils::getAppTrackDataPath() + "/staging_file");
    QVERIFY(staging.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = staging.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(lines[0]).object().value("event").toString(), QString("Pending"));

    KLTrack::cleanup();   // second call: nothing
    KLTrack::trackEvent("AfterCleanup");
    KLTrack::flush();     // no worker: nothing sent
    // Tracking without a worker still queues the event, and it stays there because flush has
    // nothing to send it with.
    QCOMPARE(TrackQueue::instance().records().size(), size_t(1));
}

FERROW_TEST_MAIN(TestKLTrack)
#include "tst_kltrack.moc"
