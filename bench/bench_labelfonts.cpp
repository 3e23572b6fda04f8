// The label editor's cloud fonts: a zipped CJK font collection of about
// 20 MB (fonts-noto-cjk) fetched through the font file service from a
// storage folder, extracted, cached and registered. Reports the wall time
// from the request to the font being ready and the GUI thread's CPU time in
// it (the extraction and registration run there; the read runs on a pool
// thread).
#include "fontfileservice.h"
#include "klconfigmanager.h"
#include "qtbenchmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <minizip/zip.h>

namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

bool writeZip(const QString& zipPath, const QString& fontPath)
{
    QFile font(fontPath);
    if (!font.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = font.readAll();
    zipFile zip = zipOpen64(QFile::encodeName(zipPath).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    zip_fileinfo info = {};
    zipOpenNewFileInZip64(zip, "NotoSansCJK-Regular.ttc", &info, nullptr, 0, nullptr, 0, nullptr,
                          Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1);
    zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
    return true;
}

void BM_ZippedCjkFontThroughTheService(benchmark::State& state)
{
    QTemporaryDir storage;
    const QString font = QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    if (!QFile::exists(font)) {
        state.SkipWithError("fonts-noto-cjk is not installed");
        return;
    }
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), storage.path());
    int round = 0;
    double guiCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new key each round: the service answers a known key at once.
        const QString key = QStringLiteral("fonts/cjk%1.zip").arg(round++);
        QDir().mkpath(storage.path() + QStringLiteral("/fonts"));
        if (!writeZip(storage.path() + QLatin1Char('/') + key, font)) {
            state.SkipWithError("zip not written");
            return;
        }
        FontFileService service;
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&service, &FontFileService::fontReady, &loop, [&] { ok = true; loop.quit(); });
        QObject::connect(&service, &FontFileService::fontFailed, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        const double cpu0 = threadCpuMs();
        service.ensureFont(key, QString());
        loop.exec();
        guiCpu += threadCpuMs() - cpu0;
        if (!ok) {
            state.SkipWithError("font not ready");
            return;
        }
        state.PauseTiming();
        QFile::remove(FontFileService::cacheFilePath(key));
        state.ResumeTiming();
    }
    state.counters["gui_cpu_ms"] = benchmark::Counter(guiCpu / double(qMax(1, round)));
}
BENCHMARK(BM_ZippedCjkFontThroughTheService)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}

FERROW_QT_BENCH_MAIN(QGuiApplication)
