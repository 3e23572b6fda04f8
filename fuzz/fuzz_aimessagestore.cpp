// The AI message store reading back what its file holds. The input becomes
// the file: a table of the current form, of the form before the two cache
// columns, or without column types (any storage class in any column), filled
// with rows whose every value comes from the input, or the input's bytes as
// the file itself. Findings: a crash, hang or sanitizer report; rows beyond
// the store's bounds (counts, list lengths, texts, image count); a history
// row that is a sent prompt; the trim removing the store's own file.
//
// Input: one mode byte, then rows split by 0x1E and fields by 0x1F, in the
// order of the table's columns after the id. A field's first byte picks its
// class: 'n' null, 'i' integer, 'r' real, 'b' blob, anything else text (the
// byte is part of it). "$AI" in a text stands for the store's folder.
#include "aimessagestore.h"
#include "fileutil.h"
#include "fuzzapp.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdint>

using FuzzApp::check;

namespace {

const char* const kColumns[] = {"userKey",  "byMe",      "timestamp",        "sendMessage",    "sendIsSuccess",
                                "receiveId", "imageUrls", "networkImageUrls", "localImageUrls", "imageIds",
                                "isLike",    "isUnLike",  "styleId",          "scale",          "style",
                                "imageCount"};
constexpr int kColumnCount = 16;
constexpr int kMaxRows = 200;

enum Mode { Current, BeforeCacheColumns, Typeless, RawFile };

QString aiFolder()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("ai");
}

// The throttle clock moves six hours and more per call: every store trims.
qint64 g_clock = 0;
qint64 fuzzClock()
{
    g_clock += 7LL * 3600 * 1000;
    return g_clock;
}

QString createTable(Mode mode)
{
    if (mode == Typeless) {
        QString columns;
        for (const char* name : kColumns)
            columns += QStringLiteral(",%1").arg(QLatin1String(name));
        return QStringLiteral("CREATE TABLE ai_messages (id INTEGER PRIMARY KEY AUTOINCREMENT%1)").arg(columns);
    }
    QString sql = QStringLiteral(
        "CREATE TABLE ai_messages (id INTEGER PRIMARY KEY AUTOINCREMENT,userKey TEXT NOT NULL,byMe INTEGER NOT "
        "NULL,timestamp TEXT NOT NULL,sendMessage TEXT,sendIsSuccess INTEGER NOT NULL,receiveId INTEGER NOT NULL "
        "DEFAULT 0,imageUrls TEXT,networkImageUrls TEXT,localImageUrls TEXT,imageIds TEXT,isLike INTEGER NOT NULL "
        "DEFAULT 0,isUnLike INTEGER NOT NULL DEFAULT 0,styleId INTEGER NOT NULL DEFAULT 0,scale INTEGER NOT NULL "
        "DEFAULT 0,style INTEGER NOT NULL DEFAULT 0,imageCount INTEGER NOT NULL DEFAULT 1)");
    if (mode == BeforeCacheColumns)
        sql.remove(QStringLiteral("networkImageUrls TEXT,localImageUrls TEXT,"));
    return sql;
}

QVariant fieldValue(const QByteArray& field)
{
    if (field.isEmpty())
        return QString();
    const QByteArray rest = field.mid(1);
    switch (field.at(0)) {
    case 'n':
        return QVariant(QVariant::String);
    case 'i':
        return QVariant(qlonglong(rest.toLongLong()));
    case 'r':
        return QVariant(rest.toDouble());
    case 'b':
        return QVariant(rest);
    default:
        return QString::fromUtf8(field).replace(QStringLiteral("$AI"), aiFolder());
    }
}

// Writes the rows with a connection of its own; the key of the first row.
QString writeRows(Mode mode, const QList<QByteArray>& rows, const QString& path)
{
    QString firstKey = QStringLiteral("k");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz_writer"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(createTable(mode));
            for (int r = 0; r < rows.size() && r < kMaxRows; ++r) {
                const QList<QByteArray> fields = rows.at(r).split('\x1f');
                QStringList names;
                QVariantList values;
                for (int c = 0; c < kColumnCount && c < fields.size(); ++c) {
                    if (mode == BeforeCacheColumns && (c == 7 || c == 8))
                        continue;
                    names << QLatin1String(kColumns[c]);
                    values << fieldValue(fields.at(c));
                }
                if (names.isEmpty())
                    continue;
                if (r == 0 && values.first().type() == QVariant::String)
                    firstKey = values.first().toString();
                QString marks = QStringLiteral("?");
                for (int i = 1; i < names.size(); ++i)
                    marks += QStringLiteral(",?");
                query.prepare(QStringLiteral("INSERT INTO ai_messages (%1) VALUES (%2)").arg(names.join(','), marks));
                for (const QVariant& value : values)
                    query.addBindValue(value);
                query.exec();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz_writer"));
    return firstKey;
}

void checkRow(const QVariantMap& row)
{
    check(row.value(QStringLiteral("imageCount")).toInt() >= 1);
    check(row.value(QStringLiteral("sendMessage")).toString().size() <= AIReplyLimits::kMaxPromptLength);
    for (const char* key : {"imageUrls", "networkImageUrls", "localImageUrls", "imageIds"}) {
        const QStringList list = row.value(QLatin1String(key)).toStringList();
        check(list.size() <= AIMessageStore::kMaxStoredImages);
        for (const QString& entry : list)
            check(entry.size() <= AIReplyLimits::kMaxTextLength);
    }
    // the map form holds what the record holds
    check(AIChatMessageData::fromVariantMap(row).toVariantMap() == row);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    static const bool clockSet = [] {
        AIMessageStore::setThrottleClock(fuzzClock);
        return true;
    }();
    Q_UNUSED(clockSet);
    if (size == 0)
        return 0;
    const Mode mode = Mode(data[0] % 4);
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size) - 1);

    QDir().mkpath(aiFolder());
    const QString path = aiFolder() + QDir::separator() + QStringLiteral("AIMessage.db");
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));

    QString key = QStringLiteral("k");
    if (mode == RawFile) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    } else {
        key = writeRows(mode, bytes.split('\x1e'), path);
    }

    AIMessageStore store;
    const QVariantList recent = store.loadRecentMessages(key, 120);
    check(recent.size() <= 120);
    qint64 lastId = -1;
    for (const QVariant& item : recent) {
        const QVariantMap row = item.toMap();
        checkRow(row);
        check(row.value(QStringLiteral("id")).toLongLong() > lastId);
        lastId = row.value(QStringLiteral("id")).toLongLong();
    }
    bool hasMore = true;
    const QVariantList history = store.loadHistoryMessages(key, 0, 24, &hasMore);
    check(history.size() <= 24 && (!hasMore || history.size() == 24));
    for (const QVariant& item : history) {
        checkRow(item.toMap());
        check(!item.toMap().value(QStringLiteral("byMe")).toBool());
    }
    for (const QVariant& item : store.loadMessages(key)) {
        const QVariantMap row = item.toMap();
        checkRow(row);
        const QVariantMap sent = store.loadSendMessageByReceiveId(key, row.value("receiveId").toLongLong());
        if (!sent.isEmpty()) {
            checkRow(sent);
            check(sent.value(QStringLiteral("byMe")).toBool());
        }
    }
    // rows of the current form stay readable after the trim
    if (mode != RawFile)
        check(QFile::exists(path));
    return 0;
}
