// The local image library: pages of 15 queried from a table of 10,000
// records (newest first), and the library page filled with 1,000 cards page
// by page. Times per query and per page of cards.
#include "imagefilterpageview.h"
#include "uploaddbmanager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Benchmark functions take only the state, so the folder reaches them through this pointer. It
// points at a local of main, set before the benchmarks run.
QTemporaryDir* g_dir = nullptr;

void fill(const QString& path, int rows)
{
    UploadDBManager::instance()->initAt(path);
    QSqlDatabase db = QSqlDatabase::database(UploadDBManager::kConnection);
    // One transaction for all the rows; without it each insert on this connection would commit on
    // its own and dominate the setup.
    db.transaction();
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < rows; ++i) {
        SourceImageInfo info;
        // 32 hex digits padded with zeros, so ids are unique and sort as text in row order: row
        // 255 ends in "ff".
        info.id = QString("%1").arg(i, 32, 16, QChar('0'));
        info.name = QString("image %1").arg(i);
        info.materialFileKey = "/cache/" + info.id + ".svg";
        info.thumbnailFileUrl = "/cache/" + info.id + "_thumb.png";
        // Rows are 37 s apart, so no two share a time, and the fixed-width text sorts as the times
        // do: row 100 is 3,700 s in, at 01:01:40.000.
        info.updateTime = start.addSecs(i * 37).toString("yyyy-MM-dd hh:mm:ss.zzz");
        UploadDBManager::instance()->insertImage(info);
    }
    db.commit();
}

void queryPages(benchmark::State& state)
{
    fill(g_dir->filePath("query.db"), 10000);
    int page = 1;
    for (auto _ : state) {
        const QList<SourceImageInfo> list = UploadDBManager::instance()->queryImageList(page, 15);
        benchmark::DoNotOptimize(list.size());
        // 10,000 rows make 666 full pages and a last one of 10, so the page runs from 1 to 667 and
        // then wraps to 1.
        page = page % 667 + 1;
    }
}
BENCHMARK(queryPages)->Unit(benchmark::kMillisecond);

void fillLibrary(benchmark::State& state)
{
    fill(g_dir->filePath("cards.db"), 1000);
    for (auto _ : state) {
        state.PauseTiming();
        auto* page = new ImageFilterPageView(nullptr, 0);
        page->resize(1400, 900);
        page->show();
        QApplication::processEvents();
        state.ResumeTiming();
        // 1000 / 15 is 66 in integers, so this loads 66 pages, at most 990 cards at 15 each. The
        // check for 1,000 therefore relies on a first page being there before the timing resumes.
        for (int i = 1; i < 1000 / 15 + 1; ++i) {
            page->loadNextLocalPage();
            // Inside the timed part, so the layout and painting each page of cards queues are
            // counted with it.
            QApplication::processEvents();
        }
        state.PauseTiming();
        if (page->localCards().size() != 1000)
            state.SkipWithError("not all cards");
        delete page;
        state.ResumeTiming();
    }
    state.counters["ms_per_page_of_cards"] =
        benchmark::Counter(double(state.iterations()) * (1000.0 / 15.0), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(fillLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
