// Editing a design of many elements: select all, a twenty-step drag of the
// whole selection with its undo and redo, a duplicate of the whole
// selection with its undo, and a layer-panel drag of a big
// group into a hidden group with its undo. 500 elements is a busy design,
// 5,000 ten times that (a traced picture).

#include "benchsquares.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "qtbenchmain.h"
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QTimer>
#include <QTransform>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Reaches the members a pointer drag uses, as the canvas handlers do.
class EditDocument : public CSVGDocument
{
public:
    void dragStep(qreal dx, qreal dy)
    {
        BeginTransformCommand();
        UpdateRectAttributes(QTransform::fromTranslate(dx, dy), m_pSelectGroup, m_bCaptureBeforeState);
        m_bCaptureBeforeState = false;
    }
};

std::unique_ptr<EditDocument> flatDesign(int count)
{
    auto doc = std::make_unique<EditDocument>();
    for (int i = 0; i < count; ++i)
        addSquare(*doc, doc->GetSvgRoot(), i);
    doc->RenumberElements();
    return doc;
}

void BM_SelectAll(benchmark::State& state)
{
    std::unique_ptr<EditDocument> doc = flatDesign(int(state.range(0)));
    for (auto _ : state)
        doc->SelectAll();
    state.counters["elements"] = double(state.range(0));
}

void BM_DragUndoRedo(benchmark::State& state)
{
    std::unique_ptr<EditDocument> doc = flatDesign(int(state.range(0)));
    doc->SelectAll();
    for (auto _ : state) {
        for (int step = 0; step < 20; ++step)
            doc->dragStep(1, 1);
        doc->EndTransformCommand();
        doc->GetUndoManager()->undo();
        doc->GetUndoManager()->redo();
    }
    state.counters["elements"] = double(state.range(0));
}

// Duplicates the selection and waits until the worker's copies are in.
void duplicateAndWait(EditDocument& doc)
{
    bool added = false;
    QEventLoop loop;
    const QMetaObject::Connection done = QObject::connect(&doc, &CSVGDocument::sig_addElement, &loop, [&] {
        added = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    doc.Duplicate();
    if (!added)
        loop.exec();
    QObject::disconnect(done);
}

// A copy of the whole selection pasted beside it, the design boxed again
// (every outline read, the copied ones too) and the paste undone.
void BM_DuplicateBoxUndo(benchmark::State& state)
{
    std::unique_ptr<EditDocument> doc = flatDesign(int(state.range(0)));
    doc->SelectAll();
    for (auto _ : state) {
        duplicateAndWait(*doc);
        doc->SelectAll();
        doc->GetUndoManager()->undo();
        doc->SelectAll();
    }
    state.counters["elements"] = double(state.range(0));
}

void BM_GroupIntoHiddenGroup(benchmark::State& state)
{
    auto doc = std::make_unique<EditDocument>();
    CSVGElement* root = doc->GetSvgRoot();
    CSVGElement* group = doc->CreateElement(L"g");
    group->SetAttribute(L"id", L"big", false);
    root->AppendChild(group, true, true);
    for (int i = 0; i < state.range(0); ++i)
        addSquare(*doc, group, i);
    doc->UpdateElementBound(group, false);
    CSVGElement* hidden = doc->CreateElement(L"g");
    hidden->SetAttribute(L"id", L"hidden", false);
    hidden->SetAttribute(L"visibility", L"hidden", true);
    root->AppendChild(hidden, true, true);
    addSquare(*doc, hidden, int(state.range(0)));
    const std::wstring target = QStringLiteral("p%1").arg(state.range(0)).toStdWString();
    doc->RenumberElements();
    for (auto _ : state) {
        doc->appendChildToParent(root->GetId(), L"hidden", L"big", target, true);
        doc->GetUndoManager()->undo();
    }
    state.counters["elements"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_SelectAll)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragUndoRedo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateBoxUndo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupIntoHiddenGroup)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

FERROW_QT_BENCH_MAIN(QGuiApplication)
