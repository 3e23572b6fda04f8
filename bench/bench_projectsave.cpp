// A local project save of a design of 5,000 shapes, and of 50,000 (ten times
// the usual size): the time the save holds the GUI thread (records and
// thumbnail copy) and the worker's time (thumbnail drawing, project JSON,
// cipher, file), each save carried through to its database row and report.

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "editorview.h"
#include "svgdocument.h"
#include "view_mainwindow.h"
#include "qtbenchmain.h"
#include "benchsquares.h"
#include "designscene.h"
#include "localprojectstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_LocalSave(benchmark::State& state)
{
    const int shapes = int(state.range(0));
    View_MainWindow design;
    design.resize(1468, 861);
    design.show();
    QCoreApplication::processEvents();
    addSquares(*design.editorView()->document(), shapes);
    KLCanvasMgr manager;

    double captureMs = 0;
    double workerMs = 0;
    double completionMs = 0;
    for (auto _ : state) {
        manager.updateProjectId(QString());   // every save a new row
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 workerDone = 0;
        qint64 reportedAt = 0;
        const auto connection = QObject::connect(
            KLMainFrame::instance(), &KLMainFrame::sig_sendToPage, &loop,
            [&](const QString&, const QString& method, const QString&) {
                if (method == QLatin1String("ProjectSaveStatus")) {
                    reportedAt = clock.nsecsElapsed();
                    loop.quit();
                }
            });
        const QList<QFutureWatcherBase*> before = manager.findChildren<QFutureWatcherBase*>();
        clock.start();
        manager.saveProject(&design);
        const qint64 captured = clock.nsecsElapsed();
        for (QFutureWatcherBase* watcher : manager.findChildren<QFutureWatcherBase*>()) {
            // the result is announced before the completion runs
            if (!before.contains(watcher))
                QObject::connect(watcher, &QFutureWatcherBase::resultReadyAt, &loop,
                                 [&] { workerDone = clock.nsecsElapsed(); });
        }
        if (!reportedAt)
            loop.exec();
        QObject::disconnect(connection);
        captureMs += captured / 1e6;
        workerMs += (workerDone - captured) / 1e6;
        completionMs += (reportedAt - workerDone) / 1e6;
        state.SetIterationTime(reportedAt / 1e9);
    }
    const double n = double(state.iterations());
    // GUI thread: the capture before the worker starts plus the completion (row, report)
    state.counters["gui_ms"] = (captureMs + completionMs) / n;
    state.counters["capture_ms"] = captureMs / n;
    state.counters["completion_ms"] = completionMs / n;
    state.counters["worker_ms"] = workerMs / n;
    state.counters["elements"] = double(design.getShownElementDataList().size());
}

// The pieces of a save on their own: the GUI thread's records and thumbnail
// copy, and the worker's thumbnail drawing.
void BM_CapturePieces(benchmark::State& state)
{
    View_MainWindow design;
    design.resize(1468, 861);
    design.show();
    QCoreApplication::processEvents();
    CSVGDocument& document = *design.editorView()->document();
    addSquares(document, int(state.range(0)));
    double listMs = 0;
    double sceneMs = 0;
    double drawMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(design.getShownElementSaveList());
        listMs += clock.nsecsElapsed() / 1e6;
        clock.restart();
        const DesignScene scene = CaptureDesignScene(document.GetSvgRoot(), double(document.GetScale()));
        sceneMs += clock.nsecsElapsed() / 1e6;
        clock.restart();
        benchmark::DoNotOptimize(
            RenderDesignScene(scene, 450, 450, nullptr, LocalProjectStore::thumbnailOutlineScale(450)));
        drawMs += clock.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["records_ms"] = listMs / n;
    state.counters["thumbnail_copy_ms"] = sceneMs / n;
    state.counters["thumbnail_draw_ms"] = drawMs / n;
}

BENCHMARK(BM_CapturePieces)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LocalSave)->Arg(5000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}

FERROW_QT_BENCH_MAIN(QApplication)
