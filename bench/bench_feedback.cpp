// The feedback dialog's picture compression on the thread pool: a JPEG
// photograph of about 100 megapixels and a noisy 8000 x 6000 PNG, each
// reduced and encoded under the 3 MiB limit, with the longest stretch in
// which the GUI thread's event loop served nothing (a 1 ms timer's longest
// gap) while the job ran.
#include "kluserinfoviewmgr.h"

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

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A photograph-like picture: soft gradients with fine grain.
QString photograph()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QImage image(12200, 8150, QImage::Format_RGB888);
    QRandomGenerator random(3);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24u));
            line[3 * x] = uchar((x * 255 / image.width() + grain) & 0xff);
            line[3 * x + 1] = uchar((y * 255 / image.height() + grain) & 0xff);
            line[3 * x + 2] = uchar(((x + y) / 97 * 13 + grain) & 0xff);
        }
    }
    path = folder().filePath(QStringLiteral("photo.jpg"));
    image.save(path, "JPG", 92);
    return path;
}

QString noisyPng()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QImage image(8000, 6000, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    path = folder().filePath(QStringLiteral("noise.png"));
    image.save(path, "PNG", 10);
    return path;
}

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
