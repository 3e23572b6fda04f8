/*
 * Keeps the AI chat history in an SQLite file and clears out what is older than sixty days, cached
 * pictures included. The public loads and writes first go through ensureTable, which opens the
 * connection, brings the table up to date and runs the trim when it is due. Rows come back as
 * variant maps built from bounded, type-tolerant reads, since the file's content is not taken on
 * faith. Each store has its own connection, while the trim time and its clock are shared by all
 * stores in the process.
 */
#include "aimessagestore.h"

#include "ailog.h"
#include "fileutil.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

const QString kTable = QStringLiteral("ai_messages");
// The order is a contract with rowMap, which reads by position from id at 0 to imageCount at 16. A
// new column belongs at the end here and in rowMap, or the indexes shift.
const QString kColumns = QStringLiteral(
    "id, userKey, byMe, timestamp, sendMessage, sendIsSuccess, receiveId, imageUrls, networkImageUrls, "
    "localImageUrls, imageIds, isLike, isUnLike, styleId, scale, style, imageCount");
constexpr qint64 kTrimIntervalMs = 21600000;   // six hours
constexpr int kKeepDays = 60;

// Guards g_lastTrimMs, which stores on different threads may reach at once.
QMutex& trimMutex()
{
    static QMutex mutex;
    return mutex;
}
// Zero means no trim has run in this process, so the first check goes ahead.
qint64 g_lastTrimMs = 0;
std::atomic<AIMessageStore::Clock> g_clock{nullptr};

// Serves the throttle alone: a replaced clock changes how often trimming runs, not which messages
// count as expired.
qint64 nowMs()
{
    const AIMessageStore::Clock clock = g_clock.load();
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

// Fills %1 with the table name. A %2 in the text survives and is filled by a further arg call at
// the caller; values go through bound "?" marks instead.
QString sql(const char* text)
{
    return QString::fromLatin1(text).arg(kTable);
}

// An empty list is stored as "[]", not as empty text, which is why the history query and its index
// exclude that string too.
QString listText(const QStringList& list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

// What a stored file holds is outside input: any storage class in any
// column, lists and texts of any size. A list is read only up to these
// bounds (a longer text or an entry over its bound reads as nothing).
constexpr int kMaxListChars = 256 * 1024;
// The written form yyyy-MM-ddTHH:mm:ss.zzz takes 23 characters, so the bound leaves room for a
// zone suffix.
constexpr int kMaxTimestampChars = 64;

// A whole number of any storage class; 0 for text that is none, a blob, or
// a real beyond 64 bits.
qint64 storedInt64(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // An unsigned value above the signed maximum reads as 0 and does not wrap to a negative
        // number.
        return value.toULongLong() > quint64(std::numeric_limits<qint64>::max()) ? 0 : value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        // 2^63 as a double: anything at or beyond it does not fit
        if (!std::isfinite(number) || std::fabs(number) >= 9223372036854775808.0)
            return 0;
        // Fractions are cut toward zero: 3.9 reads as 3 and -3.9 as -3.
        return static_cast<qint64>(number);
    }
    case QMetaType::QString: {
        bool ok = false;
        // Spaces around the number are tolerated, so " 42 " gives 42, but "42a" gives 0.
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    default:
        return 0;
    }
}

// Clamps where a plain cast would wrap: a stored 5000000000 reads as 2147483647.
int storedInt(const QVariant& value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), storedInt64(value), std::numeric_limits<int>::max()));
}

QStringList listFrom(const QString& text)
{
    // The size is tested before parsing, so an oversized text costs no JSON work. Broken JSON or a
    // document that is no array also gives an empty list.
    if (text.size() > kMaxListChars || text.trimmed().isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    QStringList list;
    const QJsonArray array = doc.array();
    for (const QJsonValue& value : array) {
        if (list.size() >= AIMessageStore::kMaxStoredImages)
            break;
        const QString entry = value.toString();
        // An overlong entry, or one that is no string, becomes an empty text and is not dropped,
        // so later entries keep their positions in the list.
        list.append(entry.size() > AIReplyLimits::kMaxTextLength ? QString() : entry);
    }
    return list;
}

// Builds the record from a row selected with kColumns, then reuses toVariantMap so that stored and
// live messages share the same keys. The fields without a column, isTipText, inSendding and
// transientId, carry their defaults.
QVariantMap rowMap(const QSqlQuery& query)
{
    AIChatMessageData data;
    data.id = storedInt64(query.value(0));
    data.userKey = query.value(1).toString();
    data.byMe = storedInt64(query.value(2)) != 0;
    const QString time = query.value(3).toString();
    // Longer text leaves the timestamp invalid, the same result as text that doesn't parse.
    if (time.size() <= kMaxTimestampChars)
        data.timestamp = QDateTime::fromString(time, Qt::ISODateWithMs);
    data.sendMessage = query.value(4).toString().left(AIReplyLimits::kMaxPromptLength);
    data.sendIsSuccess = storedInt64(query.value(5)) != 0;
    data.receiveId = storedInt64(query.value(6));
    data.imageUrls = listFrom(query.value(7).toString());
    data.networkImageUrls = listFrom(query.value(8).toString());
    data.localImageUrls = listFrom(query.value(9).toString());
    data.imageIds = listFrom(query.value(10).toString());
    data.isLike = storedInt64(query.value(11)) != 0;
    data.isUnLike = storedInt64(query.value(12)) != 0;
    data.styleId = storedInt64(query.value(13));
    data.scale = storedInt(query.value(14));
    data.style = storedInt(query.value(15));
    data.imageCount = qMax(1, storedInt(query.value(16)));
    return data.toVariantMap();
}

QString aiFolder()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("ai");
}

QString imageCacheFolder()
{
    return aiFolder() + QDir::separator() + QStringLiteral("image_cache");
}

// Stored paths name cached pictures: only those inside the image cache go,
// never the store's own file or anything else.
bool insideImageCache(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The trailing slash matters: without it a sibling such as "image_cache_old/a.png" would pass
    // the prefix test. Cleaning the path first resolves "..", so "image_cache/../AIMessage.db"
    // becomes a path outside the folder and is refused.
    const QString folder = QDir::cleanPath(imageCacheFolder()) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(folder, Qt::CaseInsensitive);
}

const QDir::Filters kSweepFilters = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot;

// Deletes files last modified before the cut-off, going depth first. The folder passed in from
// outside stays, even when it ends up empty.
void sweepFolder(const QString& path, const QDateTime& cutOff)
{
    QDir dir(path);
    const QFileInfoList entries = dir.entryInfoList(kSweepFilters, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Linked folders are not entered, which keeps the sweep inside the cache tree.
        if (entry.isDir() && !entry.isSymLink()) {
            sweepFolder(entry.absoluteFilePath(), cutOff);
            // Listed afresh after the recursion, so a folder emptied just now is seen as empty.
            // One that was empty beforehand goes as well, whatever its age.
            QDir sub(entry.absoluteFilePath());
            if (sub.entryList(kSweepFilters, QDir::NoSort).isEmpty())
                sub.removeRecursively();
        } else if (entry.isFile()) {
            const QDateTime modified = entry.lastModified();
            // A file whose time can't be read is kept.
            if (modified.isValid() && modified < cutOff)
                FileUtil::deleteFile(entry.absoluteFilePath());
        }
    }
}

} // namespace

// The object's address makes the connection name unique among living stores, because Qt looks
// connections up by name. Creating a store may already run a trim, through ensureTable.
AIMessageStore::AIMessageStore(QObject* parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("ai_message_store_%1").arg(quintptr(this)))
{
    const QString folder = aiFolder();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    m_path = folder + QDir::separator() + QStringLiteral("AIMessage.db");
    ensureTable();
}

AIMessageStore::~AIMessageStore()
{
    if (m_db.isValid() && m_db.isOpen())
        m_db.close();
    // The member handle must be dropped before removeDatabase, since Qt warns that a connection is
    // still in use while a copy of it exists.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

// Applies to every store in the process; passing null goes back to the system time.
void AIMessageStore::setThrottleClock(Clock clock)
{
    g_clock.store(clock);
}

bool AIMessageStore::ensureDatabase()
{
    if (m_db.isValid() && m_db.isOpen())
        return true;
    // After a failed open the name stays registered, so the next call picks that connection up
    // again; adding the same name twice would replace it with a warning.
    if (QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::database(m_connectionName, true);
    else
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) {
        qCWarning(lcAi) << "open AI message db failed:" << m_db.lastError().text();
        return false;
    }
    return true;
}

// Safe to repeat: the statements create only what is absent. A failed index is merely logged,
// because the queries give the same rows without it, only slower.
bool AIMessageStore::ensureTable()
{
    if (!ensureDatabase())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(sql("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY AUTOINCREMENT,userKey TEXT NOT NULL,"
                        "byMe INTEGER NOT NULL,timestamp TEXT NOT NULL,sendMessage TEXT,sendIsSuccess INTEGER NOT NULL,"
                        "receiveId INTEGER NOT NULL DEFAULT 0,imageUrls TEXT,networkImageUrls TEXT,localImageUrls TEXT,"
                        "imageIds TEXT,isLike INTEGER NOT NULL DEFAULT 0,isUnLike INTEGER NOT NULL DEFAULT 0,"
                        "styleId INTEGER NOT NULL DEFAULT 0,scale INTEGER NOT NULL DEFAULT 0,style INTEGER NOT NULL "
                        "DEFAULT 0,imageCount INTEGER NOT NULL DEFAULT 1)"))) {
        qCWarning(lcAi) << "create AI message table failed:" << query.lastError().text();
        return false;
    }
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a table lacking these two
    // columns gets them here. Inserts and selects name both and would fail otherwise.
    if (!ensureColumn(QStringLiteral("networkImageUrls")) || !ensureColumn(QStringLiteral("localImageUrls")))
        return false;
    // the recent load walks a user's rows by id; the history pages walk a
    // user's received rows with images by time, skipping an offset without
    // reading the table
    if (!query.exec(sql("CREATE INDEX IF NOT EXISTS %1_user ON %1 (userKey)"))
        || !query.exec(sql("CREATE INDEX IF NOT EXISTS %1_history ON %1 (userKey, timestamp) WHERE byMe = 0 AND "
                           "imageUrls IS NOT NULL AND imageUrls != '' AND imageUrls != '[]'")))
        qCWarning(lcAi) << "create AI message index failed:" << query.lastError().text();
    // Comes last because the trim reads localImageUrls, which the steps above guarantee.
    trimExpiredMessagesIfDue();
    return true;
}

bool AIMessageStore::ensureColumn(const QString& column)
{
    QSqlQuery query(m_db);
    if (!query.exec(sql("PRAGMA table_info(%1)"))) {
        qCWarning(lcAi) << "query AI message table info failed:" << query.lastError().text();
        return false;
    }
    while (query.next()) {
        // In the rows of table_info, field 1 is the column name.
        if (query.value(1).toString() == column)
            return true;
    }
    // column is one of the two fixed names above, never outside text
    if (!query.exec(sql("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(column))) {
        qCWarning(lcAi) << "alter AI message table failed:" << query.lastError().text();
        return false;
    }
    return true;
}

// Runs the trim at most once per interval for the whole process. With a last run at 1000000, a
// call at 22599999 returns early and one at 22600000 trims.
void AIMessageStore::trimExpiredMessagesIfDue()
{
    const qint64 now = nowMs();
    {
        QMutexLocker lock(&trimMutex());
        if (g_lastTrimMs > 0 && now - g_lastTrimMs < kTrimIntervalMs)
            return;
        // Stamped before the work starts, so a second store arriving meanwhile does not trim as
        // well, and the lock isn't held during file deletion. A trim that fails therefore waits
        // for the next interval.
        g_lastTrimMs = now;
    }
    trimExpiredMessages();
}

// Picture files go before the rows, because the rows hold their paths. This covers the messages of
// all users.
void AIMessageStore::trimExpiredMessages()
{
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-kKeepDays);
    // Timestamps are compared as text. Fixed-width ISO fields sort in time order as long as the
    // rows use the same local form as this cut-off.
    const QString cutOffText = cutOff.toString(Qt::ISODateWithMs);

    QSqlQuery select(m_db);
    select.prepare(sql("SELECT localImageUrls FROM %1 WHERE timestamp < ?"));
    select.addBindValue(cutOffText);
    if (!select.exec()) {
        qCWarning(lcAi) << "query expired AI message images failed:" << select.lastError().text();
    } else {
        while (select.next()) {
            const QStringList entries = listFrom(select.value(0).toString());
            for (const QString& raw : entries) {
                const QString entry = raw.trimmed();
                if (entry.isEmpty())
                    continue;
                // An entry may be a file URL or a plain path. A web address is no local file,
                // stays as it is and then fails the cache folder test.
                const QUrl url(entry, QUrl::TolerantMode);
                const QString path = url.isLocalFile() ? url.toLocalFile() : entry;
                if (insideImageCache(path) && QFileInfo::exists(path))
                    FileUtil::deleteFile(path);
            }
        }
    }
    // Releases the read cursor before the DELETE on the same table.
    select.finish();

    QSqlQuery remove(m_db);
    remove.prepare(sql("DELETE FROM %1 WHERE timestamp < ?"));
    remove.addBindValue(cutOffText);
    if (!remove.exec())
        qCWarning(lcAi) << "trim AI messages failed:" << remove.lastError().text();

    // Catches old pictures that no expired row named, and those left when the query above failed.
    const QString cache = imageCacheFolder();
    if (QFileInfo(cache).isDir())
        sweepFolder(cache, cutOff);
}

// Binds the values in the order of the "?" marks. A failed query is logged and returns an empty
// list, so callers can't tell it from no matches.
QVariantList AIMessageStore::selectRows(const QString& text, const QVariantList& values, const char* failure)
{
    QVariantList rows;
    QSqlQuery query(m_db);
    // Has to be set before the query runs; rows are then read once, front to back, without being
    // cached.
    query.setForwardOnly(true);
    query.prepare(text);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcAi) << failure << query.lastError().text();
        return rows;
    }
    while (query.next())
        rows.append(rowMap(query));
    return rows;
}

QVariantList AIMessageStore::loadRecentMessages(const QString& userKey, int limit)
{
    if (!ensureTable() || limit <= 0)
        return {};
    const QVariantList newestFirst =
        selectRows(sql("SELECT %2 FROM %1 WHERE userKey = ? ORDER BY id DESC LIMIT ?").arg(kColumns),
                   {userKey, limit}, "load recent AI messages failed:");
    // The query takes the newest rows, and this turns them oldest first for display. With ids 1 to
    // 5 and a limit of 3, it gets 5, 4, 3 and returns 3, 4, 5.
    QVariantList rows;
    rows.reserve(newestFirst.size());
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        rows.append(*it);
    return rows;
}

// Pages through received messages with images, newest first. The id breaks ties between equal
// timestamps, so rows keep a fixed order from page to page.
QVariantList AIMessageStore::loadHistoryMessages(const QString& userKey, int offset, int limit, bool* hasMore)
{
    if (hasMore)
        *hasMore = false;
    if (!ensureTable() || limit <= 0)
        return {};
    // The byMe and imageUrls conditions must go on matching those of the partial index, or SQLite
    // can't use it. One row beyond the limit is requested to learn whether more exist; the sum is
    // done in 64 bits so the largest int limit can't overflow.
    QVariantList rows = selectRows(
        sql("SELECT %2 FROM %1 WHERE userKey = ? AND byMe = 0 AND imageUrls IS NOT NULL AND imageUrls != '' AND "
            "imageUrls != '[]' ORDER BY timestamp DESC, id DESC LIMIT ? OFFSET ?")
            .arg(kColumns),
        {userKey, qlonglong(limit) + 1, qMax(0, offset)}, "load AI history messages failed:");
    // With a limit of 20, a 21st row means another page: it is removed and hasMore is set. Exactly
    // 20 rows mean the end.
    if (rows.size() > limit) {
        rows.removeLast();
        if (hasMore)
            *hasMore = true;
    }
    return rows;
}

// Finds the user's own message that shares a reply's receiveId, the latest if several do. An empty
// map means none was found or the query failed.
QVariantMap AIMessageStore::loadSendMessageByReceiveId(const QString& userKey, qint64 receiveId)
{
    if (!ensureTable())
        return {};
    const QVariantList rows = selectRows(
        sql("SELECT %2 FROM %1 WHERE userKey = ? AND byMe = 1 AND receiveId = ? ORDER BY id DESC LIMIT 1")
            .arg(kColumns),
        {userKey, qlonglong(receiveId)}, "load AI send message failed:");
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

// The id passed in is ignored; SQLite assigns one, and it is written back into the message on
// success. On failure the message is unchanged.
bool AIMessageStore::insertMessage(AIChatMessageData& message)
{
    if (!ensureTable())
        return false;
    QSqlQuery query(m_db);
    query.prepare(sql("INSERT INTO %1 (userKey, byMe, timestamp, sendMessage, sendIsSuccess, receiveId, imageUrls, "
                      "networkImageUrls, localImageUrls, imageIds, isLike, isUnLike, styleId, scale, style, "
                      "imageCount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The binds are positional and must follow the column list of the INSERT.
    query.addBindValue(message.userKey);
    query.addBindValue(message.byMe);
    // Must stay the format that rowMap parses and that the trim compares as text.
    query.addBindValue(message.timestamp.toString(Qt::ISODateWithMs));
    query.addBindValue(message.sendMessage);
    query.addBindValue(message.sendIsSuccess);
    query.addBindValue(qlonglong(message.receiveId));
    query.addBindValue(listText(message.imageUrls));
    query.addBindValue(listText(message.networkImageUrls));
    query.addBindValue(listText(message.localImageUrls));
    query.addBindValue(listText(message.imageIds));
    query.addBindValue(message.isLike);
    query.addBindValue(message.isUnLike);
    query.addBindValue(qlonglong(message.styleId));
    query.addBindValue(message.scale);
    query.addBindValue(message.style);
    query.addBindValue(qMax(1, message.imageCount));
    if (!query.exec()) {
        qCWarning(lcAi) << "insert AI message failed:" << query.lastError().text();
        return false;
    }
    message.id = query.lastInsertId().toLongLong();
    return true;
}

// Replaces all three lists of the received rows with this receiveId, so a caller has to pass the
// lists it wants kept. True means the statement ran, even if no row matched.
bool AIMessageStore::updateImageCacheUrls(const QString& userKey, qint64 receiveId, const QStringList& imageUrls,
                                          const QStringList& networkImageUrls, const QStringList& localImageUrls)
{
    if (!ensureTable())
        return false;
    QSqlQuery query(m_db);
    query.prepare(sql("UPDATE %1 SET imageUrls = ?, networkImageUrls = ?, localImageUrls = ? WHERE userKey = ? AND "
                      "receiveId = ? AND byMe = 0"));
    query.addBindValue(listText(imageUrls));
    query.addBindValue(listText(networkImageUrls));
    query.addBindValue(listText(localImageUrls));
    query.addBindValue(userKey);
    query.addBindValue(qlonglong(receiveId));
    if (!query.exec()) {
        qCWarning(lcAi) << "update AI image cache urls failed:" << query.lastError().text();
        return false;
    }
    return true;
}

// Writes both flags exactly as given, so switching from one to the other takes a single call with
// both values. As above, true does not prove that a row was found.
bool AIMessageStore::updateFeedback(const QString& userKey, qint64 receiveId, bool isLike, bool isUnLike)
{
    if (!ensureTable())
        return false;
    QSqlQuery query(m_db);
    query.prepare(sql("UPDATE %1 SET isLike = ?, isUnLike = ? WHERE userKey = ? AND receiveId = ? AND byMe = 0"));
    query.addBindValue(isLike);
    query.addBindValue(isUnLike);
    query.addBindValue(userKey);
    query.addBindValue(qlonglong(receiveId));
    if (!query.exec()) {
        qCWarning(lcAi) << "update AI feedback failed:" << query.lastError().text();
        return false;
    }
    return true;
}

// Loads the user's whole history without a limit, oldest first.
QVariantList AIMessageStore::loadMessages(const QString& userKey)
{
    if (!ensureTable())
        return {};
    return selectRows(sql("SELECT %2 FROM %1 WHERE userKey = ? ORDER BY id ASC").arg(kColumns), {userKey},
                      "load AI messages failed:");
}

bool AIMessageStore::removeUserData(const QString& userKey)
{
    // A blank key counts as nothing to remove and succeeds without touching the database.
    if (userKey.trimmed().isEmpty())
        return true;
    if (!ensureTable())
        return false;
    QSqlQuery query(m_db);
    // Removes rows alone; the user's cached pictures stay until the age sweep takes them.
    query.prepare(sql("DELETE FROM %1 WHERE userKey = ?"));
    query.addBindValue(userKey);
    if (!query.exec()) {
        qCWarning(lcAi) << "remove AI user data failed:" << query.lastError().text();
        return false;
    }
    return true;
}
