// The AI chat's loads from its message store: the newest 120 messages and
// 24-message history pages (first page and a deep one), each as the pool
// job does it (a store of its own opened, the query, the store closed), on
// stores of 10,000 and 100,000 rows of one user, half prompts and half
// replies with two images.

#include "aimessagestore.h"
#include "qtbenchmain.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kUser = QStringLiteral("account:1");

// Fills the store to rows messages once per size (one transaction).
void fill(int rows)
{
    static int filled = 0;
    if (filled == rows)
        return;
    QString path;
    {
        AIMessageStore store;
        path = store.databasePath();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("DELETE FROM ai_messages"));
        db.transaction();
        query.prepare(QStringLiteral(
            "INSERT INTO ai_messages (userKey, byMe, timestamp, sendMessage, sendIsSuccess, receiveId, imageUrls, "
            "networkImageUrls, localImageUrls, imageIds, styleId, scale, style, imageCount) "
            "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, 11, 0, 0, 2)"));
        const QDateTime start = QDateTime::currentDateTime().addDays(-50);
        for (int i = 0; i < rows; ++i) {
            const bool byMe = i % 2 == 0;
            const QString urls = byMe ? QStringLiteral("[]")
                                      : QStringLiteral("[\"https://img.example/%1_0.png\",\"https://img.example/%1_1.png\"]").arg(i);
            query.addBindValue(kUser);
            query.addBindValue(byMe);
            query.addBindValue(start.addSecs(i * 30).toString(Qt::ISODateWithMs));
            query.addBindValue(byMe ? QStringLiteral("a cat on a bicycle, line art") : QString());
            query.addBindValue(i / 2 + 1);
            query.addBindValue(urls);
            query.addBindValue(urls);
            query.addBindValue(byMe ? QStringLiteral("[]") : QStringLiteral("[\"\",\"\"]"));
            query.addBindValue(byMe ? QStringLiteral("[]") : QStringLiteral("[\"a\",\"b\"]"));
            query.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    filled = rows;
}

void BM_RecentMessages(benchmark::State& state)
{
    fill(int(state.range(0)));
    for (auto _ : state) {
        AIMessageStore store;
        const QVariantList rows = store.loadRecentMessages(kUser, 120);
        if (rows.size() != 120)
            state.SkipWithError("short load");
        benchmark::DoNotOptimize(rows);
    }
}

void BM_HistoryPage(benchmark::State& state)
{
    const int rows = int(state.range(0));
    fill(rows);
    // range(1): 0 the first page, 1 the last full page of the replies
    const int offset = state.range(1) == 0 ? 0 : rows / 2 - 24;
    for (auto _ : state) {
        AIMessageStore store;
        bool hasMore = false;
        const QVariantList page = store.loadHistoryMessages(kUser, offset, 24, &hasMore);
        if (page.size() != 24)
            state.SkipWithError("short page");
        benchmark::DoNotOptimize(page);
    }
}

} // namespace

BENCHMARK(BM_RecentMessages)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryPage)->Args({10000, 0})->Args({10000, 1})->Args({100000, 0})->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // the store lives in a private app-data folder
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    return runQtBenchmarks<QCoreApplication>(argc, argv);
}
