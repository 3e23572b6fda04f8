// Layer merges through the parse worker, timed from the request to the
// applied result: unify and weld of 100 shapes (a busy sticker sheet) and of 500
// (ten times the usual row, e.g. a traced picture), each shape overlapping
// its neighbours so the union has real work to do.

#include "svgdocument.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "qtbenchmain.h"
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Alternating squares and circles (four cubics) on a grid whose pitch is
// smaller than the shapes, so every shape overlaps its neighbours.
QString shapeData(int index)
{
    const double x = 5 + (index % 25) * 8.0;
    const double y = 5 + (index / 25) * 8.0;
    if (index % 2 == 0)
        return QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z").arg(x).arg(y).arg(x + 10).arg(y + 10);
    const double r = 6.0;
    const double k = 0.5523 * r;
    const double cx = x + 5;
    const double cy = y + 5;
    return QStringLiteral("M%1 %2 C%3 %2 %4 %5 %4 %6 C%4 %7 %3 %8 %1 %8 C%9 %8 %10 %7 %10 %6 C%10 %5 %9 %2 %1 %2 Z")
        .arg(cx)
        .arg(cy - r)
        .arg(cx + k)
        .arg(cx + r)
        .arg(cy - k)
        .arg(cy)
        .arg(cy + k)
        .arg(cy + r)
        .arg(cx - k)
        .arg(cx - r);
}

std::unique_ptr<CSVGDocument> design(int count)
{
    auto doc = std::make_unique<CSVGDocument>();
    for (int i = 0; i < count; ++i) {
        CSVGElement* path = doc->CreateElement(L"path");
        path->SetAttribute(L"id", QStringLiteral("p%1").arg(i).toStdWString(), false);
        path->SetAttribute(L"d", shapeData(i).toStdWString(), true);
        path->SetAttribute(L"fill", L"#3050a0", true);
        path->SetAttribute(L"ctype", L"_ct_jc", true);
        doc->GetSvgRoot()->AppendChild(path, true, true);
        doc->UpdateElementBound(path, false);
        doc->RefreshElement(path);
        doc->AddToSelection(path, Qt::green, false);
    }
    doc->RenumberElements();
    return doc;
}

// Runs one request and waits until the document applied its result.
bool runMerge(CSVGDocument& doc, void (CSVGDocument::*request)())
{
    QEventLoop loop;
    bool applied = false;
    const auto done = QObject::connect(&doc, &CSVGDocument::sig_svgRootElement, &loop, [&] {
        applied = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    (doc.*request)();
    loop.exec();
    QObject::disconnect(done);
    return applied;
}

// One design of state.range(0) shapes per iteration, merged by request.
void runRows(benchmark::State& state, void (CSVGDocument::*request)())
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = design(count);
        state.ResumeTiming();
        if (!runMerge(*doc, request))
            state.SkipWithError("no result");
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_Unify(benchmark::State& state)
{
    runRows(state, &CSVGDocument::layerUnified);
}

void BM_Weld(benchmark::State& state)
{
    runRows(state, &CSVGDocument::layerWeld);
}

} // namespace

BENCHMARK(BM_Unify)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Weld)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QGuiApplication)
