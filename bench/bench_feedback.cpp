// The feedback dialog's picture compression on the thread pool: a JPEG
// photograph of about 100 megapixels and a noisy 8000 x 6000 PNG, each
// reduced and encoded under the 3 MiB limit, with the longest stretch in
// which the GUI thread's event loop served nothing (a 1 ms timer's longest
// gap) while the job ran.
#include "kluserinfoviewmgr.h"

#include "benchpictures.h"
#include "qtbenchmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>

namespace {

using BenchPictures::noisyPng;
using BenchPictures::photograph;

void compress(benchmark::State& state, const QString& input)
{
    KLUserInfoViewMgr manager;
    qint64 longestGap = 0;
    qint64 outBytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
        });
        ticker.start();
        QEventLoop loop;
        QFutureWatcher<QString> watcher;
        QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run([&manager, input] { return manager.compressFeedbackImage(input); }));
        loop.exec();
        const QString out = watcher.result();
        if (out.isEmpty()) {
            state.SkipWithError("the picture was not compressed");
            return;
        }
        outBytes = QFileInfo(out).size();
        QFile::remove(out);
    }
    state.counters["longest_gui_stall_ms"] = double(longestGap);
    state.counters["jpeg_bytes"] = double(outBytes);
}

void BM_FeedbackPhotograph100MP(benchmark::State& state)
{
    compress(state, photograph());
}
BENCHMARK(BM_FeedbackPhotograph100MP)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_FeedbackNoisyPng8000x6000(benchmark::State& state)
{
    compress(state, noisyPng());
}
BENCHMARK(BM_FeedbackNoisyPng8000x6000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}

FERROW_QT_BENCH_MAIN(QApplication)
