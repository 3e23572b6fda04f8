// Property sets, event records, the record cap, the staging file and the
// gzip'd batch upload of the tracking queue, against a loopback HTTP server.
#include "httptestserver.h"
#include "propertiesnode.h"
#include "testmain.h"
#include "trackqueue.h"
#include "uploadbody.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <ctime>
#include <memory>

using sensors_analytics::PropertiesNode;
using sensors_analytics::TrackQueue;

// Tests of PropertiesNode compare its JSON directly, while tests of the queue read records() or
// the requests a loopback server received. A _data slot fills the table whose rows Qt Test feeds
// one by one to the slot of the same name.
class TestTrackQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rendersNamesInAscendingByteOrder();
    void rendersValues_data();
    void rendersValues();
    void refusesBadStrings_data();
    void refusesBadStrings();
    void rendersDateTimeAsLocalTime();

    void dropsEventWithInvalidName_data();
    void dropsEventWithInvalidName();
    void leavesOutOversizedStringButKeepsEvent();
    void buildsTrackRecord();
    void superPropertiesLeaveOutRefusedNames();
    void movesTimeAndProjectOutOfProperties();
    void loginQueuesSignupAndSwitchesIdentity();
    void refusesOverlongDistinctId();
    void dropsOldestBeyondLimit();

    void postsBatchesOfThirtyInUploadFormat();
    void failedPostKeepsNewestThatFit();
    void postTimesOutAndKeepsRecords();
    void readsNewestStagingRecordsAndEmptiesFile();
    void skipsDamagedStagingLines_data();
    void skipsDamagedStagingLines();
    void sendsOnlyOverHttpsOrLoopback_data();
    void sendsOnlyOverHttpsOrLoopback();
    void shutdownParksRecordsForNextStart();
    void shutdownDuringFailedPostParksTheBatch();

private:
    // With an empty url, flush() fails and the records stay queued, so a test can look at them.
    std::unique_ptr<TrackQueue> makeQueue(const QString& url = QString(), int limit = 200);
    static QJsonObject parse(const std::string& record);
    static QString eventOf(const std::string& record) { return parse(record).value("event").toString(); }
    void trackNumbered(TrackQueue& queue, int from, int to);

    QTemporaryDir m_dir;
    QString m_staging;
    // Never reset, so no two test runs share a staging path.
    int m_stagingIndex = 0;
};

void TestTrackQueue::initTestCase()
{
    // date-times render in local time: fix the zone before any time call
    qputenv("TZ", "UTC0");
    // Makes the C library take up the TZ value just set. rendersDateTimeAsLocalTime() expects the
    // UTC clock time and would otherwise depend on the machine's zone.
    tzset();
    QVERIFY(m_dir.isValid());
}

// Qt Test calls this before each test function and each data row, so records staged by one run are
// not read by the next. Only the path is made here, not the file.
void TestTrackQueue::init()
{
    m_staging = m_dir.filePath(QString("staging_%1").arg(++m_stagingIndex));
}

// Gives null when init() refuses, so callers check the pointer first. QVERIFY cannot stand in
// here, because it leaves the function with a plain return.
std::unique_ptr<TrackQueue> TestTrackQueue::makeQueue(const QString& url, int limit)
{
    auto queue = std::make_unique<TrackQueue>();
    // "ferrow_dev" is the distinct_id the records carry until login() or identify() changes it.
    // With false, they carry no $is_login_id.
    if (!queue->init(m_staging.toStdString(), url.toStdString(), "ferrow_dev", false, limit))
        return nullptr;
    return queue;
}

// Text that is not a JSON object yields an empty object, so a broken record shows up as missing
// values in the comparisons.
QJsonObject TestTrackQueue::parse(const std::string& record)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(record)).object();
}

// The range is half-open: 0 to 201 queues e0 up to e200. The number in the name shows later which
// records were dropped and in what order the rest stand.
void TestTrackQueue::trackNumbered(TrackQueue& queue, int from, int to)
{
    for (int i = from; i < to; ++i)
        queue.track("e" + std::to_string(i));
}

void TestTrackQueue::rendersNamesInAscendingByteOrder()
{
    PropertiesNode node;
    node.SetNumber("b", 1);
    node.SetNumber("_x", 2);
    node.SetNumber("a", 3);
    node.SetNumber("B", 4);
    // Set out of order on purpose. By byte value "$" (0x24) comes before "B" (0x42), "_" (0x5F)
    // and "a" (0x61), so a sort that ignores case would fail here.
    node.SetNumber("$a", 5);
    node.SetNumber("b", 6);   // replaces
    QCOMPARE(QString::fromStdString(PropertiesNode::ToJson(node)), QString(R"({"$a":5,"B":4,"_x":2,"a":3,"b":6})"));
}

void TestTrackQueue::rendersValues_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // Rendering with 17 significant digits would give 0.10000000000000001 here; the row for one
    // third pins the count at 15.
    QTest::newRow("double 0.1") << "0.1" << "0.1";
    QTest::newRow("double 3.0") << "3.0" << "3";
    QTest::newRow("one third") << "third" << "0.333333333333333";
    QTest::newRow("1e20") << "1e20" << "1e+20";
    QTest::newRow("int 12") << "int12" << "12";
    // This is -(2^53 + 1), which a double cannot hold. An integer that passed through a double
    // would end in 992 instead of 993.
    QTest::newRow("int64") << "int64" << "-9007199254740993";
    QTest::newRow("escapes") << "escapes" << R"("q\"b\\t\tn\nr\r é")";
    QTest::newRow("list") << "list" << R"(["x","y\""])";
    QTest::newRow("bool") << "bool" << "false";
    QTest::newRow("object") << "object" << R"({"k":"v"})";
    QTest::newRow("wide") << "wide" << R"("中文")";
}

void TestTrackQueue::rendersValues()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    PropertiesNode node;
    // The kind picks the call because the setters differ by C++ type, which a single table column
    // could not carry. A kind without a branch leaves the node empty, and the comparison fails.
    if (kind == "0.1")
        node.SetNumber("v", 0.1);
    else if (kind == "3.0")
        node.SetNumber("v", 3.0);
    else if (kind == "third")
        node.SetNumber("v", 1.0 / 3.0);
    else if (kind == "1e20")
        node.SetNumber("v", 1e20);
    else if (kind == "int12")
        node.SetNumber("v", 12);
    else if (kind == "int64")
        node.SetNumber("v", static_cast<qint64>(-9007199254740993LL));
    else if (kind == "escapes")
        node.SetString("v", std::string("q\"b\\t\tn\nr\r \xC3\xA9"));
    else if (kind == "list")
        node.SetList("v", {"x", "y\""});
    else if (kind == "bool")
        node.SetBool("v", false);
    else if (kind == "wide")
        node.SetString("v", std::wstring(L"\u4E2D\u6587"));
    else if (kind == "object") {
        PropertiesNode inner;
        inner.SetString("k", "v");
        node.SetObject("v", inner);
    }
    QCOMPARE(QString::fromStdString(PropertiesNode::ToJson(node)), "{\"v\":" + expected + "}");
}

void TestTrackQueue::refusesBadStrings_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("accepted");
    // The limit counts bytes and includes 8192 itself; the next row is the first length refused.
    QTest::newRow("8192 bytes") << QByteArray(8192, 'a') << true;
    QTest::newRow("8193 bytes") << QByteArray(8193, 'a') << false;
    QTest::newRow("9000 bytes") << QByteArray(9000, 'a') << false;
    // These three are the control characters a string may hold; the rows below refuse 0x01 and
    // DEL.
    QTest::newRow("tab, LF, CR") << QByteArray("a\tb\nc\r") << true;
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("control byte") << QByteArray("a\x01") << false;
    QTest::newRow("DEL") << QByteArray("a\x7F") << false;
    // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte.
    QTest::newRow("broken pair") << QByteArray("\xC3\x28") << false;
    // A two-byte form of "/", which UTF-8 allows only as the single byte 0x2F.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
    // Would decode to U+D800, a surrogate, which has no valid UTF-8 form.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("cut short") << QByteArray("\xE4\xB8") << false;
    // Would decode to U+110000, the first value past the Unicode range.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
}

void TestTrackQueue::refusesBadStrings()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, accepted);
    PropertiesNode node;
    // A refused value must leave the earlier one untouched, so "keep" still reads "old"; an
    // accepted value replaces it. Under the new name "other", a refused value must add nothing.
    node.SetString("keep", "old");
    node.SetString("keep", value.toStdString());
    node.SetString("other", value.toStdString());
    const QString json = QString::fromStdString(PropertiesNode::ToJson(node));
    QCOMPARE(json.contains("\"old\""), !accepted);
    QCOMPARE(json.contains("\"other\""), accepted);

    // A null C string is passed over and creates no property, not even an empty one.
    const char* null = nullptr;
    node.SetString("nothing", null);
    QVERIFY(!QString::fromStdString(PropertiesNode::ToJson(node)).contains("nothing"));
}

void TestTrackQueue::rendersDateTimeAsLocalTime()
{
    PropertiesNode node;
    // 1700000000 seconds is 22:13:20 UTC on that day, and the 7 milliseconds are padded to three
    // digits.
    node.SetDateTime("at", 1700000000, 7);
    QCOMPARE(QString::fromStdString(PropertiesNode::ToJson(node)), QString(R"({"at":"2023-11-14 22:13:20.007"})"));
}

// Each row spoils one of the two names and keeps the other valid, so a failing row points at a
// single check.
void TestTrackQueue::dropsEventWithInvalidName_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("property");
    QTest::newRow("blank in event name") << "bad name" << "ok";
    QTest::newRow("empty event name") << "" << "ok";
    QTest::newRow("event name starts with digit") << "1st" << "ok";
    QTest::newRow("101-byte event name") << QString(101, 'e') << "ok";
    QTest::newRow("blank in property key") << "good" << "bad key";
    QTest::newRow("dash in property key") << "good" << "bad-key";
}

void TestTrackQueue::dropsEventWithInvalidName()
{
    QFETCH(QString, event);
    QFETCH(QString, property);
    auto queue = makeQueue();
    QVERIFY(queue);
    PropertiesNode properties;
    // The node has to keep the bad key for track() to see it and drop the event.
    properties.SetString(property.toStdString(), "v");
    queue->track(event.toStdString(), properties);
    QCOMPARE(queue->records().size(), size_t(0));

    // A name of 100 bytes is still accepted, so the limit lies between this and the 101-byte row.
    // It also shows that the queue goes on working after a refusal.
    queue->track(std::string(100, 'e'));
    QCOMPARE(queue->records().size(), size_t(1));
}

// A bad value costs only its own property, while a bad name costs the whole event: SetString()
// refuses the 9000 bytes, so the node given to track() holds "small" alone.
void TestTrackQueue::leavesOutOversizedStringButKeepsEvent()
{
    auto queue = makeQueue();
    QVERIFY(queue);
    PropertiesNode properties;
    properties.SetString("big", std::string(9000, 'x'));
    properties.SetString("small", "s");
    queue->track("withBig", properties);
    const auto records = queue->records();
    QCOMPARE(records.size(), size_t(1));
    const QJsonObject props = parse(records[0]).value("properties").toObject();
    QVERIFY(!props.contains("big"));
    QCOMPARE(props.value("small").toString(), QString("s"));
}

void TestTrackQueue::buildsTrackRecord()
{
    auto queue = makeQueue();
    QVERIFY(queue);
    PropertiesNode super;
    super.SetString("shared", "super");
    // Set in both nodes to show that the event's own value wins over the super property.
    super.SetString("overridden", "super");
    queue->registerSuperProperties(super);
    PropertiesNode own;
    own.SetString("overridden", "event");
    queue->track("Clicked", own);
    queue->profileSet(own);

    const auto records = queue->records();
    QCOMPARE(records.size(), size_t(2));
    // Compared as text first, because QJsonObject sorts its keys and ignores white space, so a
    // wrong member order would not show after parsing.
    const std::string& text = records[0];
    // members in ascending byte order, no white space
    QVERIFY(QString::fromStdString(text).contains(QRegularExpression(
        R"(^\{"_track_id":\d{1,9},"distinct_id":"ferrow_dev","event":"Clicked","lib":\{"\$lib":"cpp","\$lib_method":"code","\$lib_version":"1.1.0"\},"properties":\{.*\},"time":\d+,"type":"track"\}$)")));
    const QJsonObject record = parse(text);
    const QJsonObject props = record.value("properties").toObject();
    QCOMPARE(props.value("shared").toString(), QString("super"));
    QCOMPARE(props.value("overridden").toString(), QString("event"));
    QCOMPARE(props.value("$lib").toString(), QString("cpp"));
    QCOMPARE(props.value("$lib_version").toString(), QString("1.1.0"));
    QVERIFY(!props.contains("$is_login_id"));
    QVERIFY(!record.contains("identities"));
    // The time is in milliseconds since the epoch, small enough for a double to hold exactly. The
    // one-minute margin allows for a slow run.
    QVERIFY(qAbs(qint64(record.value("time").toDouble()) - QDateTime::currentMSecsSinceEpoch()) < 60000);

    const QJsonObject profile = parse(records[1]);
    QCOMPARE(profile.value("type").toString(), QString("profile_set"));
    QVERIFY(!profile.contains("event"));
    // The whole object is compared, so a profile record may carry neither super properties nor the
    // $lib entries of an event.
    QCOMPARE(profile.value("properties").toObject(), QJsonObject({{"overridden", "event"}}));
}

// Super properties are filtered one by one: a refused entry is left out and later events are still
// recorded. The same fault in an event's own properties drops that event.
void TestTrackQueue::superPropertiesLeaveOutRefusedNames()
{
    auto queue = makeQueue();
    QVERIFY(queue);
    PropertiesNode super;
    super.SetString("good", "kept");
    super.SetString("bad\"key", "x");    // names are written unescaped
    super.SetString("$time", "today");   // not a date-time
    super.SetNumber("$project", 5);      // not a text
    queue->registerSuperProperties(super);
    PropertiesNode own;
    own.SetString("own", "event");
    queue->track("Clicked", own);

    const auto records = queue->records();
    QCOMPARE(records.size(), size_t(1));
    QJsonParseError error;
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(records[0]), &error).object();
    // A quote let through in a name would end the JSON string early, so the parse error is checked
    // before any member is read.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(!record.contains("project"));
    const QJsonObject props = record.value("properties").toObject();
    QCOMPARE(props.value("good").toString(), QString("kept"));
    QCOMPARE(props.value("own").toString(), QString("event"));
    QVERIFY(!props.contains("$time"));
}

void TestTrackQueue::movesTimeAndProjectOutOfProperties()
{
    auto queue = makeQueue();
    QVERIFY(queue);
    PropertiesNode properties;
    properties.SetDateTime("$time", 1700000000, 250);
    properties.SetString("$project", "other");
    queue->track("Timed", properties);
    const QJsonObject record = parse(queue->records().at(0));
    // 1700000000 seconds times 1000 plus 250 milliseconds. The given $time replaces the current
    // time of the record.
    QCOMPARE(qint64(record.value("time").toDouble()), Q_INT64_C(1700000000250));
    QCOMPARE(record.value("project").toString(), QString("other"));
    QVERIFY(!record.value("properties").toObject().contains("$time"));
    QVERIFY(!record.value("properties").toObject().contains("$project"));

    // Given as text, $time is not a date-time the record could use, even though it was set through
    // SetDateTime().
    PropertiesNode textTime;
    textTime.SetDateTime("$time", std::string("2024-01-01 00:00:00.000"));
    queue->track("TextTime", textTime);
    PropertiesNode numberProject;
    numberProject.SetNumber("$project", 3);
    queue->track("NumberProject", numberProject);
    // Only "Timed" is queued: a $time or $project of the wrong kind drops the event instead of
    // falling back to the current time or no project.
    QCOMPARE(queue->records().size(), size_t(1));
}

void TestTrackQueue::loginQueuesSignupAndSwitchesIdentity()
{
    auto queue = makeQueue();
    QVERIFY(queue);
    queue->login("ferrow_42");
    queue->login("ferrow_42");   // already the distinct id: nothing
    queue->track("After");
    const auto records = queue->records();
    QCOMPARE(records.size(), size_t(2));

    const QJsonObject signup = parse(records[0]);
    QCOMPARE(signup.value("type").toString(), QString("track_signup"));
    QCOMPARE(signup.value("event").toString(), QString("$SignUp"));
    QCOMPARE(signup.value("distinct_id").toString(), QString("ferrow_42"));
    // The sign-up record ties the two identities together, so it needs the id in use before
    // login() switched it.
    QCOMPARE(signup.value("original_id").toString(), QString("ferrow_dev"));
    QCOMPARE(signup.value("identities").toObject(), QJsonObject({{"$identity_login_id", "ferrow_42"}}));
    // The login mark is missing from the sign-up record itself and appears from the next event on.
    QVERIFY(!signup.value("properties").toObject().contains("$is_login_id"));

    const QJsonObject after = parse(records[1]);
    QCOMPARE(after.value("distinct_id").toString(), QString("ferrow_42"));
    QCOMPARE(after.value("properties").toObject().value("$is_login_id").toBool(), true);

    // Passing false switches the id and takes the login mark away again.
    queue->identify("7", false);
    queue->track("Identified");
    const QJsonObject identified = parse(queue->records().back());
    QCOMPARE(identified.value("distinct_id").toString(), QString("7"));
    QVERIFY(!identified.value("properties").toObject().contains("$is_login_id"));
}

void TestTrackQueue::refusesOverlongDistinctId()
{
    // Built directly, because makeQueue() gives up the queue when init() refuses, and this test
    // goes on using the same object.
    TrackQueue queue;
    QVERIFY(!queue.init(m_staging.toStdString(), std::string(), std::string(256, 'i'), false, 200));
    QVERIFY(!queue.init(m_staging.toStdString(), std::string(), std::string(), false, 200));
    // Without a successful init() an event is dropped, not kept for later.
    queue.track("Dropped");
    QCOMPARE(queue.records().size(), size_t(0));
    // 255 bytes is the longest id accepted, and init() may be called again after a refusal.
    QVERIFY(queue.init(m_staging.toStdString(), std::string(), std::string(255, 'i'), false, 200));
    queue.track("Kept");
    QCOMPARE(queue.records().size(), size_t(1));
}

void TestTrackQueue::dropsOldestBeyondLimit()
{
    auto queue = makeQueue();
    QVERIFY(queue);
    // One event more than the limit of 200, so e0 has to make room for e200.
    trackNumbered(*queue, 0, 201);
    const auto records = queue->records();
    QCOMPARE(records.size(), size_t(200));
    QCOMPARE(eventOf(records.front()), QString("e1"));
    QCOMPARE(eventOf(records.back()), QString("e200"));
}

void TestTrackQueue::postsBatchesOfThirtyInUploadFormat()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", "/sa", QJsonObject());
    auto queue = makeQueue(server.baseUrl() + "/sa?project=production");
    QVERIFY(queue);
    trackNumbered(*queue, 0, 31);
    // Copied before the upload, since a successful flush() empties the queue.
    const auto queued = queue->records();

    QVERIFY(queue->flush());
    QCOMPARE(queue->records().size(), size_t(0));
    const auto requests = server.requests();
    QCOMPARE(requests.size(), 2);
    // The expected batches are joined from the queued texts and compared byte for byte, so an
    // upload that parsed and rendered the records anew could fail. The 31 records split into 30
    // and 1.
    std::string expected[2] = {"[", "["};
    for (size_t i = 0; i < queued.size(); ++i) {
        std::string& batch = expected[i < 30 ? 0 : 1];
        // A length above 1 means that a record already follows the opening bracket, so a comma is
        // due.
        if (batch.size() > 1)
            batch += ",";
        batch += queued[i];
    }
    for (int i = 0; i < 2; ++i) {
        const auto& request = requests[i];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QString("/sa?project=production"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!request.hasHeader("Cookie"));
        QCOMPARE(decodeUploadBody(request.body), QByteArray::fromStdString(expected[i] + "]"));
    }
    QCOMPARE(QJsonDocument::fromJson(decodeUploadBody(requests[1].body)).array().size(), 1);
}

void TestTrackQueue::failedPostKeepsNewestThatFit()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", "/sa", QJsonObject(), 500);
    auto queue = makeQueue(server.baseUrl() + "/sa");
    QVERIFY(queue);
    // Fills the queue to its limit. The slot connected below runs while flush() is still waiting
    // for the reply, so track() has to work in the middle of an upload.
    trackNumbered(*queue, 0, 200);
    // while the first batch of 30 is out, 20 more arrive: 190 wait
    connect(&server, &HttpTestServer::requestReceived, this, [&queue, this] { trackNumbered(*queue, 200, 220); });

    QVERIFY(!queue->flush());
    // One failed batch ends the flush; the records behind it are not tried.
    QCOMPARE(server.requests().size(), 1);
    const auto records = queue->records();
    QCOMPARE(records.size(), size_t(200));
    // The 190 waiting records leave room for 10 of the 30 that failed. The newest of these, e20 to
    // e29, go back in front of e30, and e0 to e19 are lost.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(eventOf(records[size_t(i)]), QString("e%1").arg(20 + i));
    QCOMPARE(eventOf(records[10]), QString("e30"));
    QCOMPARE(eventOf(records.back()), QString("e219"));
}

void TestTrackQueue::postTimesOutAndKeepsRecords()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Reply slow;
    // Longer than the upper bound checked below, so flush() can only return in time by giving up
    // on the reply.
    slow.delayMs = 10000;
    server.setReply("POST", "/sa", slow);
    auto queue = makeQueue(server.baseUrl() + "/sa");
    QVERIFY(queue);
    trackNumbered(*queue, 0, 5);

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!queue->flush());
    // The 100 ms below the timeout allow for timer inaccuracy; the upper bound catches a flush()
    // that waits for the reply.
    QVERIFY2(timer.elapsed() >= TrackQueue::kPostTimeoutMs - 100 && timer.elapsed() < 6000,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(queue->records().size(), size_t(5));
}

void TestTrackQueue::readsNewestStagingRecordsAndEmptiesFile()
{
    QFile file(m_staging);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 250; ++i) {
        file.write(QString(R"({"event":"s%1"})").arg(i).toUtf8() + "\n");
        // Placed among the newest 200 lines: if the bad line counted towards the limit, the first
        // record sent would be s51 instead of s50.
        if (i == 100)
            file.write("not a record\n");
    }
    file.close();

    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", "/sa", QJsonObject());
    auto queue = makeQueue(server.baseUrl() + "/sa");
    QVERIFY(queue);
    QVERIFY(queue->flush());

    QStringList sent;
    for (const auto& request : server.requests()) {
        for (const QJsonValue& record : QJsonDocument::fromJson(decodeUploadBody(request.body)).array())
            sent << record.toObject().value("event").toString();
    }
    // 200 records make six batches of 30 and one of 20.
    QCOMPARE(server.requests().size(), 7);
    QCOMPARE(sent.size(), 200);
    QCOMPARE(sent.first(), QString("s50"));
    QCOMPARE(sent.last(), QString("s249"));
    // Also holds if the file has been removed, since QFileInfo reports size 0 for a missing file.
    QCOMPARE(QFileInfo(m_staging).size(), qint64(0));
}

void TestTrackQueue::skipsDamagedStagingLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("events");   // of the records read back, in order
    const QByteArray a = R"({"event":"a"})";
    const QByteArray b = R"({"event":"b"})";
    // The damaged line begins and ends with braces, so looking at its first and last characters is
    // not enough.
    QTest::newRow("braces around broken JSON") << a + "\n{\"event\":}\n" + b + "\n" << QStringList{"a", "b"};
    // The first line is skipped as a whole; the one "b" expected comes from the second line.
    QTest::newRow("two records on one line") << a + b + "\n" + b + "\n" << QStringList{"b"};
    QTest::newRow("cut short by a crash") << a + "\n{\"event\":\"b" << QStringList{"a"};
    QTest::newRow("windows line ends, no final line end") << a + "\r\n" + b << QStringList{"a", "b"};
    // The record is valid JSON, 307200 characters in its name alone, and is skipped for its length
    // without harming its neighbours.
    QTest::newRow("over-long record")
        << a + "\n{\"event\":\"" + QByteArray(300 * 1024, 'x') + "\"}\n" + b << QStringList{"a", "b"};
    // The length is given because the literal starts with a zero byte, at which a plain conversion
    // would stop. The line end between the braces puts them on separate lines.
    QTest::newRow("binary noise") << QByteArray("\0\xff{\n}\x01\n", 7) + a << QStringList{"a"};
}

// A staging file damaged on disk must not put a broken record into every
// later batch (the server refuses such a batch, so it would come back forever).
void TestTrackQueue::skipsDamagedStagingLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, events);
    QFile file(m_staging);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    auto queue = makeQueue();   // no server: the records stay queued
    QVERIFY(queue);
    QVERIFY(!queue->flush());
    QStringList read;
    for (const std::string& record : queue->records()) {
        // Checks each record by itself, so a failure prints the text that broke it.
        QVERIFY2(QJsonDocument::fromJson(QByteArray::fromStdString(record)).isObject(), record.c_str());
        read << eventOf(record);
    }
    QCOMPARE(read, events);
}

void TestTrackQueue::sendsOnlyOverHttpsOrLoopback_data()
{
    QTest::addColumn<bool>("loopback");
    QTest::addColumn<bool>("sent");
    QTest::newRow("loopback by name") << true << true;
    QTest::newRow("plain http to another computer") << false << false;
}

// The records carry the machine's address, serial number and the user's city.
void TestTrackQueue::sendsOnlyOverHttpsOrLoopback()
{
    QFETCH(bool, loopback);
    QFETCH(bool, sent);
    QHostAddress address = QHostAddress::LocalHost;
    if (!loopback) {
        address = QHostAddress();
        // Takes this machine's own IPv4 address, so the server can be reached there. That no
        // request arrives then shows that the queue refused to send, not that the connection
        // failed.
        for (const QHostAddress& candidate : QNetworkInterface::allAddresses()) {
            if (!candidate.isLoopback() && candidate.protocol() == QAbstractSocket::IPv4Protocol) {
                address = candidate;
                break;
            }
        }
        if (address.isNull())
            QSKIP("needs a network address other than loopback");
    }
    HttpTestServer server;
    QVERIFY(server.listen(address));
    server.setJsonReply("POST", "/sa", QJsonObject());
    // The name is used for loopback instead of the number, so the queue has to recognise
    // "localhost" too.
    const QString host = loopback ? QString("localhost") : address.toString();
    auto queue = makeQueue(QString("http://%1:%2/sa").arg(host).arg(server.port()));
    QVERIFY(queue);
    queue->track("Connected");
    QCOMPARE(queue->flush(), sent);
    QCOMPARE(server.requests().size(), sent ? 1 : 0);
    // A refused upload keeps its record, as any failed one does.
    QCOMPARE(queue->records().size(), size_t(sent ? 0 : 1));
}

void TestTrackQueue::shutdownParksRecordsForNextStart()
{
    {
        // The inner scope destroys the first queue before the second one opens the same staging
        // file.
        auto first = makeQueue();
        QVERIFY(first);
        trackNumbered(*first, 0, 3);
        first->shutdown();
        first->track("afterShutdown");
        QCOMPARE(first->records().size(), size_t(0));
        // A second shutdown must not write the records again; the line count below would show it.
        first->shutdown();
    }
    QFile file(m_staging);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QCOMPARE(lines.size(), 4);   // three records and the final line end
    QCOMPARE(eventOf(lines[0].toStdString()), QString("e0"));

    auto second = makeQueue(QString(), 200);   // no server: sending fails, records stay
    QVERIFY(second);
    second->track("fresh");
    QVERIFY(!second->flush());
    const auto records = second->records();
    QCOMPARE(records.size(), size_t(4));
    // Parked records come before new ones, so order of age is kept across a restart: e0, e1, e2,
    // fresh.
    QCOMPARE(eventOf(records[0]), QString("e0"));
    QCOMPARE(eventOf(records[3]), QString("fresh"));
}

void TestTrackQueue::shutdownDuringFailedPostParksTheBatch()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", "/sa", QJsonObject(), 500);
    auto queue = makeQueue(server.baseUrl() + "/sa");
    QVERIFY(queue);
    trackNumbered(*queue, 0, 35);
    // the queue is shut down while its first batch of 30 is out
    connect(&server, &HttpTestServer::requestReceived, this, [&queue] { queue->shutdown(); });

    // shutdown() runs while flush() is still waiting, with 30 records out and 5 in the queue. When
    // the reply fails, the batch must reach the staging file, as the closed queue can no longer
    // take it back.
    QVERIFY(!queue->flush());
    QCOMPARE(server.requests().size(), 1);
    QFile file(m_staging);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Splitting after the final line end leaves one empty piece, removed here so that the count
    // covers records only.
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), 35);
    // The failed batch must stand before the five that waited, so the next start sends all 35 in
    // their first order.
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(eventOf(lines[i].toStdString()), QString("e%1").arg(i));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
FERROW_TEST_MAIN(TestTrackQueue)
#include "tst_trackqueue.moc"
