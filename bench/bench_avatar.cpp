// The settings' avatar preparation on the thread pool: a JPEG photograph of
// about 100 megapixels and a noisy 8000 x 6000 PNG, each read at the reduced
// size and written as the crop source, with the longest stretch in which the
// GUI thread's event loop served nothing (a 1 ms timer's longest gap).
#include "klsetting.h"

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
