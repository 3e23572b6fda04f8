// The settings' avatar preparation on the thread pool: a JPEG photograph of
// about 100 megapixels and a noisy 8000 x 6000 PNG, each read at the reduced
// size and written as the crop source, with the longest stretch in which the
// GUI thread's event loop served nothing (a 1 ms timer's longest gap).
#include "klsetting.h"

#include "benchpictures.h"
#include "qtbenchmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using BenchPictures::noisyPng;
using BenchPictures::photograph;

void prepare(benchmark::State& state, const QString& input)
{
    KLSetting setting;
    qint64 longestGap = 0;
    QSize prepared;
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
        QString url;
        QObject::connect(&setting, &KLSetting::startCropAvatar, &loop, [&](const QString& crop) {
            url = crop;
            loop.quit();
        });
        if (!setting.prepareAvatarSourceIfNeededAsync(input)) {
            state.SkipWithError("a preparation was still running");
            return;
        }
        loop.exec();
        QObject::disconnect(&setting, &KLSetting::startCropAvatar, &loop, nullptr);
        if (url.isEmpty()) {
            state.SkipWithError("the picture was not prepared");
            return;
        }
        prepared = QImageReader(QUrl(url).toLocalFile()).size();
    }
    state.counters["longest_gui_stall_ms"] = double(longestGap);
    state.counters["prepared_width"] = double(prepared.width());
}

void BM_AvatarPhotograph100MP(benchmark::State& state)
{
    prepare(state, photograph());
}
BENCHMARK(BM_AvatarPhotograph100MP)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_AvatarNoisyPng8000x6000(benchmark::State& state)
{
    prepare(state, noisyPng());
}
BENCHMARK(BM_AvatarNoisyPng8000x6000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}

FERROW_QT_BENCH_MAIN(QApplication)
