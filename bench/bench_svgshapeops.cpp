// Slicing and contour offset on realistic and worst-case outlines. Slicing
// runs on the GUI thread: two traced outlines of 200 points are usual, 2,000
// ten times that. The offset preview of 50 selected shapes is a busy
// selection, 500 ten times that; each preview is timed until its results
// are in the document.

#include "svgdocument.h"
#include "svgelementundomanager.h"
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QtMath>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// A closed wavy ring of points around (cx, cy), as a traced outline.
CSVGElement* addRing(CSVGDocument& doc, const QString& id, double cx, double cy, int points)
{
    QString d;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * M_PI * i / points;
        const double radius = 200 + 15 * std::sin(angle * 12);
        d += QStringLiteral("%1%2 %3 ")
                 .arg(i == 0 ? QStringLiteral("M") : QStringLiteral("L"))
                 .arg(cx + radius * std::cos(angle), 0, 'f', 2)
                 .arg(cy + radius * std::sin(angle), 0, 'f', 2);
    }
    d += QStringLiteral("Z");
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id.toStdWString(), false);
    path->SetAttribute(L"d", d.toStdWString(), true);
    path->SetAttribute(L"fill", L"#3050a0", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    doc.UpdateElementBound(path, false);
    doc.RefreshElement(path);
    return path;
}

void BM_SliceTwoOutlines(benchmark::State& state)
{
    CSVGDocument doc;
    const int points = int(state.range(0));
    CSVGElement* a = addRing(doc, QStringLiteral("a"), 400, 400, points);
    CSVGElement* b = addRing(doc, QStringLiteral("b"), 550, 450, points);
    doc.RenumberElements();
    for (auto _ : state) {
        doc.ClearSelection();
        doc.AddToSelection(a, Qt::green, false);
        doc.AddToSelection(b, Qt::green, false);
        doc.layerSection();
        state.PauseTiming();
        doc.Undo();
        state.ResumeTiming();
    }
    state.counters["points"] = double(points);
}

void BM_OffsetPreview(benchmark::State& state)
{
    CSVGDocument doc;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i)
        addRing(doc, QStringLiteral("r%1").arg(i), 300 + (i % 25) * 500, 300 + (i / 25) * 500, 64);
    doc.RenumberElements();
    doc.SelectAll();
    OffsetToolInfo info;
    info.distance = 10;
    float step = 0.5f;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&doc, &CSVGDocument::sig_update, &loop, &QEventLoop::quit);
        info.distance += step;
        step = -step;
        doc.layerOffest(info);
        loop.exec();
        if (doc.GetOffsetPreviews().size() != count)
            state.SkipWithError("previews missing");
    }
    state.counters["shapes"] = double(count);
    doc.layerOffestClear();
}

} // namespace

BENCHMARK(BM_SliceTwoOutlines)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffsetPreview)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
