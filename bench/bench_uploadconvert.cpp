// The upload worker's colour-layer variants: a 2,000 x 2,000 photo-like
// picture (gradients, discs and noise) converted into the nine variants of
// 1 to 9 colours, as the colour-layer page asks for them. The time is the
// whole request; the counters, in milliseconds, give the time each variant
// took from the one before (variant 1 from the request, with the picture's
// preparation), the moment the first variant with content arrived (two
// colours or more: variant 1 is one rectangle over the whole picture), and
// the total. Measured on two cores: taskset -c 0,1 build/bench/bench_uploadconvert
#include "imageprocess.h"
#include "klflowlayout.h"
#include "layerbutton.h"
#include "uploadlayerpageview.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QFrame>
#include <QThread>
#include <QTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

QImage photo(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, side, side);
    sky.setColorAt(0, QColor(40, 120, 200));
    sky.setColorAt(1, QColor(250, 220, 160));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(20261228);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 400; ++i) {
        QRadialGradient spot(random.bounded(side), random.bounded(side), random.bounded(20, 160));
        spot.setColorAt(0, QColor::fromHsv(random.bounded(360), 200, 230));
        spot.setColorAt(1, QColor::fromHsv(random.bounded(360), 120, 90));
        painter.setBrush(spot);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(spot.center(), spot.radius(), spot.radius());
    }
    painter.end();
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int n = random.bounded(-12, 13);
            const QRgb p = row[x];
            row[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

void nineVariants(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("curImage.png");
    photo(2000).save(path);
    ImageProcess process;
    QElapsedTimer clock;
    std::vector<double> arrivals;
    double firstContent = -1;
    QObject::connect(&process, &ImageProcess::sig_imageConverResult, [&](const IMAGE_DATA& result) {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        arrivals.push_back(now);
        if (firstContent < 0 && result.color.contains(QLatin1Char(';')))
            firstContent = now;
    });
    std::vector<double> variantSums(9, 0.0);
    double firstContentSum = 0;
    double totalSum = 0;
    for (auto _ : state) {
        arrivals.clear();
        firstContent = -1;
        clock.start();
        process.slot_imageConverToSVG(path, 9, false);
        totalSum += double(clock.nsecsElapsed()) / 1e6;
        if (arrivals.size() != 9 || firstContent < 0) {
            state.SkipWithError("not nine variants");
            break;
        }
        firstContentSum += firstContent;
        for (size_t i = 0; i < 9; ++i)
            variantSums[i] += arrivals[i] - (i == 0 ? 0.0 : arrivals[i - 1]);
    }
    const double runs = double(state.iterations());
    for (size_t i = 0; i < 9; ++i)
        state.counters["variant_" + std::to_string(i + 1) + "_ms"] = variantSums[i] / runs;
    state.counters["first_content_ms"] = firstContentSum / runs;
    state.counters["total_ms"] = totalSum / runs;
}
BENCHMARK(nineVariants)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest the window's thread went without serving its events while
// the colour-layer page takes the nine variants from a worker on its own
// thread (as the wizard runs it), then while a variant is chosen (the bar
// rebuilt) and the layers are spread out; in milliseconds.
void layerPageStalls(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("curImage.png");
    photo(2000).save(path);
    registerImageDataTypes();
    auto* worker = new ImageProcess;
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    double arrivingSum = 0;
    double choosingSum = 0;
    double spreadingSum = 0;
    for (auto _ : state) {
        UploadLayerPageView page;
        page.resize(1600, 1000);
        page.show();
        // The ninth variant stands for the conversion page's preview.
        IMAGE_DATA handed;
        {
            QEventLoop wait;
            QObject::connect(worker, &ImageProcess::sig_imageToSVGResult, &wait, [&](const QList<IMAGE_DATA>& list) {
                if (!list.isEmpty())
                    handed = list.last();
                wait.quit();
            });
            QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Q_ARG(QString, path), Q_ARG(int, 9),
                                      Q_ARG(bool, true));
            wait.exec();
        }
        handed.curImagePath = path;
        handed.baseImage = QImage(path);
        QObject::connect(&page, &UploadLayerPageView::sig_imageConverToSVG, worker,
                         &ImageProcess::slot_imageConverToSVG);
        QObject::connect(worker, &ImageProcess::sig_imageConverResult, &page,
                         &UploadLayerPageView::slot_imageConverResult);
        QObject::connect(worker, &ImageProcess::sig_imageToSVGResult, &page,
                         &UploadLayerPageView::slot_imageToSVGResult);

        // Ticks of the window's event loop; the longest gap between two.
        QElapsedTimer tick;
        double longest = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, double(tick.nsecsElapsed()) / 1e6);
            tick.restart();
        });
        const auto measure = [&](const std::function<void()>& act, const std::function<bool()>& done) {
            longest = 0;
            tick.start();
            ticker.start();
            act();
            QElapsedTimer limit;
            limit.start();
            while (!done() && limit.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // A little more for the previews the last step drew off this thread.
            limit.restart();
            while (limit.elapsed() < 300)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ticker.stop();
            return longest;
        };
        arrivingSum += measure([&] { page.setImageData(handed); },
                               [&] { return page.variantButtons().size() == 9 && !page.loadingFrame()->isVisible(); });
        choosingSum += measure([&] { page.variantButtons().at(4)->click(); },
                               [&] { return page.layerButtonGroup()->buttons().size() == 2 + 5; });
        spreadingSum += measure([&] { page.distributeButton()->click(); },
                                [&] { return page.layerGrid()->count() == 5; });
        QObject::disconnect(worker, nullptr, &page, nullptr);
    }
    thread.quit();
    thread.wait();
    const double runs = double(state.iterations());
    state.counters["stall_variants_ms"] = arrivingSum / runs;
    state.counters["stall_choose_ms"] = choosingSum / runs;
    state.counters["stall_spread_ms"] = spreadingSum / runs;
}
BENCHMARK(layerPageStalls)->Unit(benchmark::kMillisecond)->Iterations(2);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The worker's work folder lives under the home folder: a fresh one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
