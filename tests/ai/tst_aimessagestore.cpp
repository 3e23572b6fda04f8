// The AI message store on real SQLite files in the test's app-data folder.

#include "testmain.h"

#include "aimessagestore.h"
#include "fileutil.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <limits>

namespace {

constexpr qint64 kHourMs = 3600000;
// Milliseconds for the store's trim throttle. The value is shared by all tests and only moves
// forward, because the throttle outlives a single store object.
qint64 g_now = 1000;
// Drives the throttle only. Row and file ages are measured against the real date, which is why the
// tests date them from currentDateTime().
qint64 fakeClock()
{
    return g_now;
}

QString aiDir()
{
    return FileUtil::getAppdataDir() + "/ai";
}

// Builds an unsaved message; insertMessage fills in its id. Without images the row will not show
// up in the history pages.
AIChatMessageData row(const QString& key, bool byMe, const QDateTime& time, const QStringList& images = {})
{
    AIChatMessageData data;
    data.userKey = key;
    data.byMe = byMe;
    data.timestamp = time;
    data.receiveId = 1;
    data.imageUrls = images;
    return data;
}

// Keeps the order of the rows, so comparing id lists checks sorting as well as content.
QList<qint64> ids(const QVariantList& rows)
{
    QList<qint64> list;
    for (const QVariant& row : rows)
        list << row.toMap().value("id").toLongLong();
    return list;
}

// Runs SQL on a connection of its own, to see or make what is really on disk.
QVariantList column(const QString& sql)
{
    // Only the first column is returned. A failed statement and one without rows both give an
    // empty list, so a caller that uses first() relies on a row being there.
    QVariantList values;
    {
        // The inner block destroys the query and the database handle before removeDatabase(),
        // which otherwise warns that the connection is still in use.
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
        check.setDatabaseName(aiDir() + "/AIMessage.db");
        // SQLite creates a missing file on open, but not a missing folder.
        if (check.open()) {
            QSqlQuery query(check);
            if (query.exec(sql)) {
                while (query.next())
                    values << query.value(0);
            }
        }
    }
    QSqlDatabase::removeDatabase("check");
    return values;
}

// Makes a file whose modification time lies daysOld days back. A failed QVERIFY here marks the
// test as failed but returns only from this helper.
void touch(const QString& path, int daysOld)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Buffered data written after the time is set would move the modification time back to now.
    file.flush();
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-daysOld), QFileDevice::FileModificationTime));
}

} // namespace

// Each test begins with no ai folder and thus no database. Opening a store creates the database
// and, if the throttle allows, trims old rows and cached files, so many tests open one store to
// fill the data and a second one to trim it.
class TestAiMessageStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Installed before the first store is opened, so no trim is ever timed by the real clock.
        AIMessageStore::setThrottleClock(&fakeClock);
    }

    void init()
    {
        // Nothing may hold the database open at this point; the tests' stores are locals that are
        // gone by now.
        QDir(aiDir()).removeRecursively();
        // each test starts past the throttle: its first store trims
        g_now += 7 * kHourMs;
    }

    void migratesOldSchema()
    {
        QDir().mkpath(aiDir());
        // This table lacks networkImageUrls and localImageUrls. Opening the store has to add them
        // and keep the existing row.
        column("CREATE TABLE ai_messages (id INTEGER PRIMARY KEY AUTOINCREMENT,userKey TEXT NOT NULL,byMe INTEGER "
               "NOT NULL,timestamp TEXT NOT NULL,sendMessage TEXT,sendIsSuccess INTEGER NOT NULL,receiveId INTEGER "
               "NOT NULL DEFAULT 0,imageUrls TEXT,imageIds TEXT,isLike INTEGER NOT NULL DEFAULT 0,isUnLike INTEGER "
               "NOT NULL DEFAULT 0,styleId INTEGER NOT NULL DEFAULT 0,scale INTEGER NOT NULL DEFAULT 0,style "
               "INTEGER NOT NULL DEFAULT 0,imageCount INTEGER NOT NULL DEFAULT 1)");
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        column("INSERT INTO ai_messages (userKey, byMe, timestamp, sendIsSuccess, receiveId, imageUrls) VALUES "
               "('guest:1', 0, '" + now + "', 1, 4, '[\"u\"]')");
        AIMessageStore store;
        const QVariantList names = column("SELECT name FROM pragma_table_info('ai_messages')");
        QVERIFY(names.contains("networkImageUrls"));
        QVERIFY(names.contains("localImageUrls"));
        const QVariantList rows = store.loadRecentMessages("guest:1", 120);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("imageUrls").toStringList(), QStringList{"u"});
        QVERIFY(rows.first().toMap().value("localImageUrls").toStringList().isEmpty());
        // The lists go in as file, network and local addresses; the third one must land in the
        // added localImageUrls column.
        QVERIFY(store.updateImageCacheUrls("guest:1", 4, {"a"}, {"b"}, {"c"}));
        QCOMPARE(store.loadRecentMessages("guest:1", 1).first().toMap().value("localImageUrls").toStringList(),
                 QStringList{"c"});
    }

    void recentInIdOrder()
    {
        AIMessageStore store;
        const QDateTime now = QDateTime::currentDateTime();
        QList<qint64> inserted;
        for (int i = 0; i < 4; ++i) {
            // Timestamps run backwards while ids grow, so sorting by time would give the reverse
            // order. The third row belongs to another user and must not appear.
            AIChatMessageData data = row(i == 2 ? "guest:other" : "guest:1", i % 2, now.addSecs(-i));
            QVERIFY(store.insertMessage(data));
            if (i != 2)
                inserted << data.id;
        }
        QCOMPARE(ids(store.loadRecentMessages("guest:1", 120)), inserted);
        // A limit picks the newest rows but still returns them in ascending id order: of the
        // first, second and fourth rows, the last two remain.
        QCOMPARE(ids(store.loadRecentMessages("guest:1", 2)), inserted.mid(1));
        QVERIFY(store.loadRecentMessages("guest:1", 0).isEmpty());
        // SQLite treats a negative LIMIT as no limit at all, so the store has to handle this value
        // itself.
        QVERIFY(store.loadRecentMessages("guest:1", -1).isEmpty());
    }

    void historyPages_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("hasMore");
        // With a page of 24, 24 rows fill it and leave nothing, while a 25th row sets the flag. An
        // offset of -5 counts as 0, and offset 24 of 25 leaves one row.
        QTest::newRow("exactly a page") << 24 << 0 << 24 << false;
        QTest::newRow("one beyond") << 25 << 0 << 24 << true;
        QTest::newRow("negative offset") << 25 << -5 << 24 << true;
        QTest::newRow("second page") << 25 << 24 << 1 << false;
    }
    void historyPages()
    {
        QFETCH(int, stored);
        QFETCH(int, offset);
        QFETCH(int, expected);
        QFETCH(bool, hasMore);
        AIMessageStore store;
        const QDateTime start = QDateTime::currentDateTime();
        QList<qint64> newestFirst;
        for (int i = 0; i < stored; ++i) {
            AIChatMessageData data = row("guest:1", false, start.addSecs(i), {"u"});
            QVERIFY(store.insertMessage(data));
            newestFirst.prepend(data.id);
        }
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool more = !hasMore;
        const QVariantList page = store.loadHistoryMessages("guest:1", offset, 24, &more);
        QCOMPARE(more, hasMore);
        QCOMPARE(ids(page), newestFirst.mid(qMax(0, offset), expected));
        more = true;
        // An empty page must also clear the flag, even though rows are stored.
        QVERIFY(store.loadHistoryMessages("guest:1", 0, 0, &more).isEmpty());
        QVERIFY(!more);
    }

    void historyOnlyReceivedWithImages()
    {
        AIMessageStore store;
        const QDateTime now = QDateTime::currentDateTime();
        AIChatMessageData sent = row("guest:1", true, now, {"u"});
        // Three forms of "no images" are tried: an empty list through insertMessage, then NULL and
        // an empty string through raw SQL. The sent row has an image but is left out for its
        // direction.
        AIChatMessageData empty = row("guest:1", false, now);
        AIChatMessageData good = row("guest:1", false, now, {"u"});
        QVERIFY(store.insertMessage(sent));
        QVERIFY(store.insertMessage(empty));
        QVERIFY(store.insertMessage(good));
        column("INSERT INTO ai_messages (userKey, byMe, timestamp, sendIsSuccess, imageUrls) VALUES ('guest:1', 0, '"
               + now.toString(Qt::ISODateWithMs) + "', 1, NULL)");
        column("INSERT INTO ai_messages (userKey, byMe, timestamp, sendIsSuccess, imageUrls) VALUES ('guest:1', 0, '"
               + now.toString(Qt::ISODateWithMs) + "', 1, '')");
        // The flag pointer is optional; null is accepted.
        QCOMPARE(ids(store.loadHistoryMessages("guest:1", 0, 24, nullptr)), QList<qint64>{good.id});
    }

    void historyTieTakesHigherIdFirst()
    {
        AIMessageStore store;
        const QDateTime now = QDateTime::currentDateTime();
        AIChatMessageData first = row("guest:1", false, now, {"u"});
        AIChatMessageData second = row("guest:1", false, now, {"u"});
        AIChatMessageData older = row("guest:1", false, now.addSecs(-1), {"u"});
        QVERIFY(store.insertMessage(first));
        // Inserted between the two equal timestamps, so its id lies between theirs. The expected
        // order therefore shows that time decides first and the id only breaks ties.
        QVERIFY(store.insertMessage(older));
        QVERIFY(store.insertMessage(second));
        QCOMPARE(ids(store.loadHistoryMessages("guest:1", 0, 24, nullptr)),
                 (QList<qint64>{second.id, first.id, older.id}));
    }

    void insertCountsAndIds()
    {
        AIMessageStore store;
        AIChatMessageData data = row("guest:1", true, QDateTime::currentDateTime());
        data.imageCount = 0;
        // The quotes and the SQL text must come back unchanged as plain data, and the table must
        // still exist for the next insert.
        data.sendMessage = "it's a \"cat\"; DROP TABLE ai_messages;--";
        QVERIFY(store.insertMessage(data));
        QVERIFY(data.id > 0);
        // The copy already carries the first row's id. insertMessage must ignore it and write back
        // a new one.
        AIChatMessageData next = data;
        QVERIFY(store.insertMessage(next));
        QCOMPARE(next.id, data.id + 1);
        const QVariantList rows = store.loadMessages("guest:1");
        QCOMPARE(ids(rows), (QList<qint64>{data.id, next.id}));
        QCOMPARE(rows.first().toMap().value("sendMessage").toString(), data.sendMessage);
        // The count of 0 set above is raised to 1 when stored.
        QCOMPARE(column("SELECT imageCount FROM ai_messages").first().toInt(), 1);
        QCOMPARE(rows.first().toMap().value("timestamp").toDateTime(), data.timestamp);
    }

    // A request and its reply share one receiveId, here 9. Updates by that id must change only the
    // received row, while loadSendMessageByReceiveId returns only the sent one.
    void updatesNeverTouchTheSentRow()
    {
        AIMessageStore store;
        const QDateTime now = QDateTime::currentDateTime();
        AIChatMessageData sent = row("guest:1", true, now, {"s"});
        sent.receiveId = 9;
        AIChatMessageData reply = row("guest:1", false, now, {"r"});
        reply.receiveId = 9;
        QVERIFY(store.insertMessage(sent));
        QVERIFY(store.insertMessage(reply));
        QVERIFY(store.updateFeedback("guest:1", 9, true, false));
        QVERIFY(store.updateImageCacheUrls("guest:1", 9, {"file"}, {"net"}, {"local"}));
        // An update that matches no row still reports success; false is not the sign of a missing
        // message.
        QVERIFY(store.updateFeedback("guest:1", 404, true, true));
        QVERIFY(store.updateImageCacheUrls("guest:other", 9, {}, {}, {}));
        const QVariantMap storedSent = store.loadSendMessageByReceiveId("guest:1", 9);
        QCOMPARE(storedSent.value("id").toLongLong(), sent.id);
        QVERIFY(!storedSent.value("isLike").toBool());
        QCOMPARE(storedSent.value("imageUrls").toStringList(), QStringList{"s"});
        const QVariantMap storedReply = store.loadRecentMessages("guest:1", 1).first().toMap();
        QVERIFY(storedReply.value("isLike").toBool());
        QCOMPARE(storedReply.value("localImageUrls").toStringList(), QStringList{"local"});
        QVERIFY(store.loadSendMessageByReceiveId("guest:1", 404).isEmpty());
    }

    void trimByDateForEveryUser()
    {
        const QDateTime now = QDateTime::currentDateTime();
        {
            AIMessageStore store;
            for (const QString& key : {QString("guest:1"), QString("account:2")}) {
                // Ages of 61 and 59 days lie on either side of the 60-day limit. The first store
                // has already trimmed when it opened, so the old rows stay until the second store
                // opens.
                AIChatMessageData old = row(key, false, now.addDays(-61), {"u"});
                AIChatMessageData fresh = row(key, false, now.addDays(-59), {"u"});
                QVERIFY(store.insertMessage(old));
                QVERIFY(store.insertMessage(fresh));
            }
            // A row whose timestamp is no date is trimmed too, which leaves only the two fresh
            // rows in the final count.
            column("INSERT INTO ai_messages (userKey, byMe, timestamp, sendIsSuccess) VALUES ('guest:1', 1, '', 1)");
        }
        // Exactly six hours is enough for the next trim.
        g_now += 6 * kHourMs;
        AIMessageStore store;
        QCOMPARE(store.loadMessages("guest:1").size(), 1);
        QCOMPARE(store.loadMessages("account:2").size(), 1);
        QCOMPARE(column("SELECT COUNT(*) FROM ai_messages").first().toInt(), 2);
    }

    void trimDeletesFilesInsideAiOnly()
    {
        const QString inside = aiDir() + "/image_cache/7_0_x.png";
        const QString insideUrl = aiDir() + "/image_cache/7_1_x.png";
        const QString outside = FileUtil::getAppdataDir() + "/elsewhere/keep.png";
        // The text begins with the ai folder, yet ".." leads out of it. A check of the prefix
        // alone would delete this file, so the path must be resolved first.
        const QString escaping = aiDir() + "/../elsewhere/keep2.png";
        {
            AIMessageStore store;
            AIChatMessageData old = row("guest:1", false, QDateTime::currentDateTime().addDays(-61), {"u"});
            // An old row may name its files as plain paths or file URLs, and both forms must be
            // found. The blank entry must be skipped without harm.
            old.localImageUrls = QStringList{inside, QUrl::fromLocalFile(insideUrl).toString(), outside, escaping,
                                             "  "};
            QVERIFY(store.insertMessage(old));
        }
        // fresh files: only the stored paths can make them go
        touch(inside, 0);
        touch(insideUrl, 0);
        touch(outside, 0);
        touch(QDir::cleanPath(escaping), 0);
        g_now += 6 * kHourMs;
        AIMessageStore store;
        QVERIFY(!QFile::exists(inside));
        QVERIFY(!QFile::exists(insideUrl));
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFile::exists(QDir::cleanPath(escaping)));
    }

    void trimKeepsTheStoresOwnFiles()
    {
        const QString cached = aiDir() + "/image_cache/8_0_x.png";
        const QString neighbour = aiDir() + "/notes.txt";
        {
            AIMessageStore store;
            AIChatMessageData fresh = row("guest:1", false, QDateTime::currentDateTime(), {"u"});
            QVERIFY(store.insertMessage(fresh));
            AIChatMessageData old = row("guest:1", false, QDateTime::currentDateTime().addDays(-61), {"u"});
            // Lying inside the ai folder is not enough to be deleted: the row names the database
            // itself and a text file beside it, and only the path under image_cache may go.
            old.localImageUrls = QStringList{aiDir() + "/AIMessage.db", QUrl::fromLocalFile(neighbour).toString(),
                                             cached};
            QVERIFY(store.insertMessage(old));
        }
        touch(cached, 0);
        touch(neighbour, 0);
        g_now += 6 * kHourMs;
        AIMessageStore store;
        // only the cached picture goes; the store's file and its folder's
        // other files stay, and so does the fresh row
        QVERIFY(!QFile::exists(cached));
        QVERIFY(QFile::exists(aiDir() + "/AIMessage.db"));
        QVERIFY(QFile::exists(neighbour));
        QCOMPARE(store.loadMessages("guest:1").size(), 1);
        QCOMPARE(column("SELECT COUNT(*) FROM ai_messages").first().toInt(), 1);
    }

    // Values of any storage class and size, as a file made elsewhere holds them.
    void readsWhatTheFileHoldsWithinBounds()
    {
        QDir().mkpath(aiDir());
        {
            // Opened and closed at once, only to create the table. The raw insert below then puts
            // in values without passing through insertMessage.
            AIMessageStore store;
        }
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        QStringList many;
        for (int i = 0; i < 100; ++i)
            many << QStringLiteral("\"u%1\"").arg(i);
        // One character over the limit: the entry becomes an empty string but keeps its place, so
        // "ok" stays second and positions still match the other lists.
        const QString longEntry = QString(AIReplyLimits::kMaxTextLength + 1, 'x');
        // A list of 300 KiB is dropped as a whole and reads as empty.
        const QString hugeList = "[\"" + QString(300 * 1024, 'y') + "\"]";
        // SQLite does not enforce column types: text that is no number, fractions and blobs stay
        // in INTEGER or TEXT columns as they are, so the store must check each value when reading.
        column("INSERT INTO ai_messages (userKey, byMe, timestamp, sendMessage, sendIsSuccess, receiveId, imageUrls, "
               "networkImageUrls, localImageUrls, imageIds, isLike, isUnLike, styleId, scale, style, imageCount) "
               "VALUES ('guest:1', 'yes', '" + now + "', '" + QString(5000, 'p') + "', 2.5, 1e300, '[" +
               many.join(',') + "]', '[\"" + longEntry + "\", \"ok\"]', '" + hugeList +
               "', x'00ff', 3, 'no', '12abc', 1e12, -99999999999, 0)");
        AIMessageStore store;
        const QVariantList rows = store.loadRecentMessages("guest:1", 120);
        QCOMPARE(rows.size(), 1);
        const QVariantMap map = rows.first().toMap();
        // An id that does not fit becomes 0, as does "12abc", which is not read as 12. The scale
        // of 1e12 and the style of -99999999999 are instead pinned to the ends of the int range.
        QCOMPARE(map.value("receiveId").toLongLong(), 0);
        QCOMPARE(map.value("styleId").toLongLong(), 0);
        QCOMPARE(map.value("scale").toInt(), std::numeric_limits<int>::max());
        QCOMPARE(map.value("style").toInt(), std::numeric_limits<int>::min());
        QCOMPARE(map.value("imageCount").toInt(), 1);
        // Any non-zero number counts as true, so 3 and 2.5 are set, while the text "no" is not.
        QVERIFY(map.value("isLike").toBool());
        QVERIFY(!map.value("isUnLike").toBool());
        QVERIFY(map.value("sendIsSuccess").toBool());
        // The 5000 characters are cut to the prompt limit and the 100 images to the first ones
        // allowed; neither makes the row unreadable.
        QCOMPARE(map.value("sendMessage").toString().size(), AIReplyLimits::kMaxPromptLength);
        QCOMPARE(map.value("imageUrls").toStringList().size(), AIMessageStore::kMaxStoredImages);
        QCOMPARE(map.value("networkImageUrls").toStringList(), (QStringList{QString(), "ok"}));
        QVERIFY(map.value("localImageUrls").toStringList().isEmpty());
        QVERIFY(map.value("imageIds").toStringList().isEmpty());
    }

    void trimSweepsTheCacheByAge()
    {
        const QString cache = aiDir() + "/image_cache";
        touch(cache + "/old.png", 61);
        touch(cache + "/new.png", 59);
        // A folder that the sweep empties is removed with its file, as is one that was empty
        // before. The cache folder itself stays.
        touch(cache + "/sub/old.png", 61);
        touch(cache + "/keep/new.png", 59);
        QDir().mkpath(cache + "/empty");
        // Equally old but outside image_cache, so the age sweep must not reach it.
        touch(aiDir() + "/other/old.png", 61);
        // The database is new and has no rows, so files can only go by their age.
        AIMessageStore store;
        QVERIFY(!QFile::exists(cache + "/old.png"));
        QVERIFY(QFile::exists(cache + "/new.png"));
        QVERIFY(!QFileInfo::exists(cache + "/sub"));
        QVERIFY(!QFileInfo::exists(cache + "/empty"));
        QVERIFY(QFile::exists(cache + "/keep/new.png"));
        QVERIFY(QFileInfo(cache).isDir());
        QVERIFY(QFile::exists(aiDir() + "/other/old.png"));
    }

    void trimThrottledToSixHours()
    {
        const QString cache = aiDir() + "/image_cache";
        { AIMessageStore first; }
        touch(cache + "/old.png", 61);
        g_now += 6 * kHourMs - 1;
        { AIMessageStore second; }
        QVERIFY(QFile::exists(cache + "/old.png"));
        // Now exactly 21600000 ms after the first store. The refused second store must not restart
        // the window, or only 1 ms would have passed.
        g_now += 1;
        { AIMessageStore third; }
        QVERIFY(!QFile::exists(cache + "/old.png"));
    }

    void twoInstancesOnTwoThreads()
    {
        AIMessageStore gui;
        constexpr int kRows = 50;
        QString workerConnection;
        bool workerOk = true;
        // A Qt SQL connection may be used only on the thread that created it, so the worker opens
        // its own store. Both write to the same file at once, and neither may lose a row to the
        // other's lock.
        QThread* worker = QThread::create([&] {
            AIMessageStore store;
            workerConnection = store.connectionName();
            for (int i = 0; i < kRows; ++i) {
                AIChatMessageData data = row("account:worker", false, QDateTime::currentDateTime(), {"u"});
                // The insert stands on the left of &&, so it still runs after an earlier failure.
                workerOk = store.insertMessage(data) && workerOk;
            }
        });
        worker->start();
        for (int i = 0; i < kRows; ++i) {
            AIChatMessageData data = row("guest:gui", true, QDateTime::currentDateTime());
            QVERIFY(gui.insertMessage(data));
        }
        // The captured variables are written by the worker and may be read only after this wait.
        QVERIFY(worker->wait(20000));
        delete worker;
        QVERIFY(workerOk);
        QVERIFY(workerConnection != gui.connectionName());
        // The worker's store must unregister its connection when it is destroyed, or names would
        // pile up with every thread.
        QVERIFY(!QSqlDatabase::contains(workerConnection));
        // Read through the connection opened before the worker wrote, so committed rows must be
        // visible across stores.
        QCOMPARE(gui.loadMessages("account:worker").size(), kRows);
        QCOMPARE(gui.loadMessages("guest:gui").size(), kRows);
    }
};

FERROW_TEST_MAIN(TestAiMessageStore)
#include "tst_aimessagestore.moc"
