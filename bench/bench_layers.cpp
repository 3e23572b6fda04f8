// The layer panel under load: a full rebuild of its rows from 500, 2,000 and
// 5,000 element records (groups of four shapes and single shapes, four
// colours), and one element update over 2,000 rows, which rebuilds the
// colour page and refreshes every row's warnings. Pictures are drawn on the
// thread pool and are not waited for inside the timings. The panel shown
// under the program's style sheet, filled with 5,000 and 50,000 records and
// painted once, is what opening a big design holds the window for. The same
// with the records of a loaded SVG file (BENCH_LAYERS_SVG, a list of paths
// split by ':'; /tmp/sv/outlines-1000.svg and outlines-10000.svg by default),
// and what edits and updates of such a panel hold the window for.

#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "qtbenchmain.h"

#include "common.h"
#include "svgdocument.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QPainterPath>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

ELEMENT_DATA shape(int n)
{
    static const char* fills[] = {"#ff0000", "#00ff00", "#0000ff", "#000000"};
    ELEMENT_DATA record;
    record.type = 72;
    record.mergeType = -1;
    const QRectF box((n % 50) * 30.0, (n / 50 % 50) * 30.0, 25, 25);
    record.path.addRect(box);
    record.outlinePath = record.path;
    record.boundRect = box;
    record.orderIndex = n;
    record.attributes.insert(QStringLiteral("id"), QStringLiteral("s%1").arg(n));
    record.attributes.insert(QStringLiteral("name"), QStringLiteral("Shape %1").arg(n));
    record.attributes.insert(QStringLiteral("ctype"), QStringLiteral("_ct_jc"));
    record.attributes.insert(QStringLiteral("fill"), QLatin1String(fills[n % 4]));
    return record;
}

// A group record of that id and name, without children.
ELEMENT_DATA groupRecord(const QString& id, const QString& name)
{
    ELEMENT_DATA group;
    group.type = 60;
    group.mergeType = -1;
    group.attributes.insert(QStringLiteral("id"), id);
    group.attributes.insert(QStringLiteral("name"), name);
    return group;
}

// count records in all: every fifth a group of the next four shapes.
QList<ELEMENT_DATA> design(int count)
{
    QList<ELEMENT_DATA> top;
    int n = 0;
    while (n < count) {
        if (n % 25 == 0 && count - n >= 5) {
            ELEMENT_DATA group = groupRecord(QStringLiteral("g%1").arg(n), QStringLiteral("Group %1").arg(n));
            ++n;
            for (int i = 0; i < 4; ++i)
                group.children << shape(n++);
            top << group;
        } else {
            top << shape(n++);
        }
    }
    return top;
}

void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_RebuildPanel(benchmark::State& state)
{
    const QList<ELEMENT_DATA> records = design(int(state.range(0)));
    LayerCtrlFrame panel;
    panel.resize(338, 800);
    for (auto _ : state) {
        panel.addSvgRootElement(records, L"root", {});
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = panel.itemMap().size();
}
BENCHMARK(BM_RebuildPanel)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpdateOneElement(benchmark::State& state)
{
    const QList<ELEMENT_DATA> records = design(2000);
    LayerCtrlFrame panel;
    panel.resize(338, 800);
    panel.addSvgRootElement(records, L"root", {});
    settle();
    ELEMENT_DATA changed = shape(1999);
    int step = 0;
    for (auto _ : state) {
        changed.attributes.insert(QStringLiteral("name"), QStringLiteral("Renamed %1").arg(++step));
        panel.updateElementData({changed});
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = panel.itemMap().size();
}
BENCHMARK(BM_UpdateOneElement)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's style sheet on the application, once; true when it was read.
bool applyStyleSheet()
{
    static const bool styled = [] {
        QFile file(QString::fromUtf8(FERROW_STYLE_SHEET));
        if (file.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        return file.isOpen();
    }();
    return styled;
}

// Fills a shown panel with the records and lets it lay out and paint, as
// opening a design in the program does; with waitForPictures, until the
// pictures drawn on the pool are in and the events they post are handled.
void fillShownPanel(benchmark::State& state, const QList<ELEMENT_DATA>& records, bool waitForPictures)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new LayerCtrlFrame;
        panel->resize(338, 800);
        panel->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        panel->addSvgRootElement(records, L"root", {});
        QCoreApplication::processEvents();
        panel->repaint();
        if (waitForPictures) {
            settle();
            panel->repaint();
        }
        state.PauseTiming();
        state.counters["rows"] = panel->itemMap().size();
        delete panel;
        settle();
        state.ResumeTiming();
    }
}

// A generated design; the pictures' drawing on the pool is not waited for.
void BM_FillShownPanel(benchmark::State& state)
{
    const bool styled = applyStyleSheet();
    fillShownPanel(state, design(int(state.range(0))), false);
    state.counters["styled"] = styled ? 1 : 0;
}
BENCHMARK(BM_FillShownPanel)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The records the editor view hands the panel for a loaded file.
QList<ELEMENT_DATA> fileRecords(const QString& path)
{
    QList<ELEMENT_DATA> records;
    CSVGDocument doc(nullptr);
    QObject::connect(&doc, &CSVGDocument::sig_svgRootElement,
                     [&records](QList<ELEMENT_DATA> data, std::wstring, QList<ELEMENT_DATA>) { records = data; });
    doc.NewCanvasRoot3(path.toStdWString());
    return records;
}

QStringList svgFiles()
{
    const QString files = qEnvironmentVariable("BENCH_LAYERS_SVG",
                                               QStringLiteral("/tmp/sv/outlines-1000.svg:/tmp/sv/outlines-10000.svg"));
    return files.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The style sheet applied and the records of the file that the first
// argument picks; none, and the case skipped, when the file gives none.
QList<ELEMENT_DATA> styledFileRecords(benchmark::State& state)
{
    applyStyleSheet();
    const QList<ELEMENT_DATA> records = fileRecords(svgFiles().value(int(state.range(0))));
    if (records.isEmpty())
        state.SkipWithError("no records: BENCH_LAYERS_SVG names SVG files, separated by colons");
    return records;
}

// The panel shown and filled with the records, optionally with its top
// records selected as an import leaves them, painted and settled.
void showFilled(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& records, bool selected)
{
    panel.resize(338, 800);
    panel.show();
    panel.addSvgRootElement(records, L"root", {});
    if (selected) {
        for (const ELEMENT_DATA& record : records)
            panel.selectElement(record, QStringLiteral("true"));
    }
    QCoreApplication::processEvents();
    panel.repaint();
    settle();
}

// The panel shown and filled with a loaded file's records (as showFilled
// fills it); false, the bench skipped, when the file gives none.
bool showFileRecords(benchmark::State& state, LayerCtrlFrame& panel, QList<ELEMENT_DATA>& records, bool selected)
{
    records = styledFileRecords(state);
    if (records.isEmpty())
        return false;
    showFilled(panel, records, selected);
    return true;
}

// Fills a shown panel with a loaded file's records, laid out and painted.
void BM_FillShownPanelFromFile(benchmark::State& state)
{
    const QList<ELEMENT_DATA> records = styledFileRecords(state);
    if (!records.isEmpty())
        fillShownPanel(state, records, state.range(1) == 1);
}
// Second argument 1: the pictures' arrival counted in.
BENCHMARK(BM_FillShownPanelFromFile)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Apart, so that a profile can be limited to it.
__attribute__((noinline)) void selectAllAndClear(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& records)
{
    for (const ELEMENT_DATA& record : records)
        panel.selectElement(record, QStringLiteral("true"));
    QCoreApplication::processEvents();
    panel.repaint();
    panel.clearAllSelectElement();
    QCoreApplication::processEvents();
    panel.repaint();
}

// A shown panel filled with a loaded file's records: its top record
// selected, as an import leaves it (every row under it marked), then the
// selection cleared; each followed by its paint.
void BM_SelectAllInShownPanelFromFile(benchmark::State& state)
{
    QList<ELEMENT_DATA> records;
    LayerCtrlFrame panel;
    if (!showFileRecords(state, panel, records, false))
        return;
    for (auto _ : state)
        selectAllAndClear(panel, records);
    state.counters["rows"] = panel.itemMap().size();
}
BENCHMARK(BM_SelectAllInShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A shown panel filled with a loaded file's records, its top record
// selected as an import leaves it: a click (press and release) on the
// second row in view, then its paint.
void BM_ClickRowInShownPanelFromFile(benchmark::State& state)
{
    QList<ELEMENT_DATA> records;
    LayerCtrlFrame panel;
    if (!showFileRecords(state, panel, records, true))
        return;
    const QList<LayerCtrlFrameItem*> rows = panel.layerRows();
    LayerCtrlFrameItem* row = rows.value(1);
    if (!row) {
        state.SkipWithError("the file makes fewer than two rows");
        return;
    }
    const QPoint at(8, row->height() / 2);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, row->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(row, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, row->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(row, &release);
        QCoreApplication::processEvents();
        panel.repaint();
    }
    state.counters["rows"] = rows.size();
}
BENCHMARK(BM_ClickRowInShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Times change on a new shown panel filled with the records (the top ones
// selected when asked), each run: the change, the rows it lets go deleted
// and the list painted.
void timeChangeOfShownPanel(benchmark::State& state, const QList<ELEMENT_DATA>& records, bool selected,
                            const std::function<void(LayerCtrlFrame&)>& change)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new LayerCtrlFrame;
        showFilled(*panel, records, selected);
        state.ResumeTiming();
        change(*panel);
        settle();
        panel->repaint();
        state.PauseTiming();
        state.counters["rows left"] = panel->layerRows().size();
        delete panel;
        settle();
        state.ResumeTiming();
    }
}

// The same with a loaded file's records, its top records selected as an
// import leaves them.
void timeChangeOfFilledPanel(benchmark::State& state, const std::function<void(LayerCtrlFrame&)>& change)
{
    const QList<ELEMENT_DATA> records = styledFileRecords(state);
    if (!records.isEmpty())
        timeChangeOfShownPanel(state, records, true, change);
}

// Emptied again, as undoing the file's import leaves it.
void BM_EmptyShownPanelFromFile(benchmark::State& state)
{
    timeChangeOfFilledPanel(state, [](LayerCtrlFrame& panel) { panel.addSvgRootElement({}, L"root", {}); });
}
BENCHMARK(BM_EmptyShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The top records deleted, as the document reports it (the records of the
// deleted elements).
void BM_DeleteAllInShownPanelFromFile(benchmark::State& state)
{
    timeChangeOfFilledPanel(state, [](LayerCtrlFrame& panel) {
        const QList<ELEMENT_DATA> records = panel.getElementDataList();
        panel.removeElements(QVector<ELEMENT_DATA>(records.cbegin(), records.cend()));
    });
}
BENCHMARK(BM_DeleteAllInShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A group of shapes taken out of the loaded file's design, as the document
// reports deleting it or undoing its paste (all top-level records again),
// laid out and painted: the rows are kept, the design's row changes.
void BM_EditShownPanelFromFile(benchmark::State& state)
{
    timeChangeOfFilledPanel(state, [](LayerCtrlFrame& panel) {
        QList<ELEMENT_DATA> records = panel.getElementDataList();
        ELEMENT_DATA* design = records.isEmpty() ? nullptr : &records.first();
        if (design && !design->children.isEmpty())
            design->children.removeAt(design->children.size() / 2);
        panel.addSvgRootElement(records, L"root", {});
    });
}
BENCHMARK(BM_EditShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One shape of the loaded file's design updated, as the document reports a
// move or a rename of it (its own record), on the shown panel.
void BM_UpdateOneElementFromFile(benchmark::State& state)
{
    QList<ELEMENT_DATA> records;
    LayerCtrlFrame panel;
    if (!showFileRecords(state, panel, records, false))
        return;
    const ELEMENT_DATA* leaf = &records.first();
    while (!leaf->children.isEmpty())
        leaf = &leaf->children.at(leaf->children.size() / 2);
    ELEMENT_DATA changed = *leaf;
    int step = 0;
    for (auto _ : state) {
        changed.attributes.insert(QStringLiteral("name"), QStringLiteral("Renamed %1").arg(++step));
        panel.updateElementData({changed});
        QCoreApplication::processEvents();
        panel.repaint();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = panel.itemMap().size();
}
BENCHMARK(BM_UpdateOneElementFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Another design's records in place of the file's, as opening a design or
// importing a file over a big one does: every row goes and the new ones
// are made.
void BM_ReplaceShownPanelFromFile(benchmark::State& state)
{
    timeChangeOfFilledPanel(state, [](LayerCtrlFrame& panel) {
        panel.addSvgRootElement(panel.getElementDataList(), L"another root", {});
    });
}
BENCHMARK(BM_ReplaceShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The panel made narrower, as the window's splitter does and as the list's
// own scroll bar does when it first shows: every row follows the list's
// width.
void BM_NarrowShownPanelFromFile(benchmark::State& state)
{
    timeChangeOfFilledPanel(state, [](LayerCtrlFrame& panel) { panel.resize(panel.width() - 40, panel.height()); });
}
BENCHMARK(BM_NarrowShownPanelFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A group of 10,000 or 50 shapes deleted from a shown panel of 50,000
// records, as the document reports it, laid out and painted.
void BM_RemoveGroupFromShownPanel(benchmark::State& state)
{
    applyStyleSheet();
    const int members = int(state.range(0));
    QList<ELEMENT_DATA> records = design(50000 - members);
    ELEMENT_DATA group = groupRecord(QStringLiteral("group"), QStringLiteral("A group"));
    for (int i = 0; i < members; ++i)
        group.children << shape(100000 + i);
    records.insert(records.size() / 2, group);
    timeChangeOfShownPanel(state, records, false, [&group](LayerCtrlFrame& panel) { panel.removeElements({group}); });
}
BENCHMARK(BM_RemoveGroupFromShownPanel)->Arg(10000)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A shown panel of 5,000 or 50,000 records switched to its colour page by a
// click on the tab, laid out and painted.
void BM_ShowColourPage(benchmark::State& state)
{
    applyStyleSheet();
    const QList<ELEMENT_DATA> records = design(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new LayerCtrlFrame;
        panel->resize(338, 800);
        panel->show();
        panel->addSvgRootElement(records, L"root", {});
        QCoreApplication::processEvents();
        panel->repaint();
        state.ResumeTiming();
        panel->colorSyncTab()->click();
        QCoreApplication::processEvents();
        panel->repaint();
        state.PauseTiming();
        state.counters["rows"] = panel->colorRows().size();
        delete panel;
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowColourPage)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A structural edit of a shown panel of 5,000 or 50,000 records, as the
// document reports it (all top-level records again): one shape deleted
// (0), or two shapes put into a new group (1); laid out and painted.
void BM_EditShownPanel(benchmark::State& state)
{
    applyStyleSheet();
    QList<ELEMENT_DATA> records = design(int(state.range(0)));
    const bool grouping = state.range(1) == 1;
    LayerCtrlFrame panel;
    panel.resize(338, 800);
    panel.show();
    panel.addSvgRootElement(records, L"root", {});
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int at = records.size() / 2 - step++ * 3;
        if (grouping) {
            ELEMENT_DATA group =
                groupRecord(QStringLiteral("new%1").arg(step), QStringLiteral("New group %1").arg(step));
            group.children << records.takeAt(at) << records.takeAt(at);
            records.insert(at, group);
        } else {
            records.removeAt(at);
        }
        state.ResumeTiming();
        panel.addSvgRootElement(records, L"root", {});
        QCoreApplication::processEvents();
        panel.repaint();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = panel.itemMap().size();
}
BENCHMARK(BM_EditShownPanel)
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A shown panel of 5,000 or 50,000 records: a page of scrolling, and a row
// picked by a click (the others' marks cleared), each followed by its paint.
// "made" counts the rows that hold their widgets at the end.
void BM_ScrollAndPickInShownPanel(benchmark::State& state)
{
    const QList<ELEMENT_DATA> records = design(int(state.range(0)));
    LayerCtrlFrame panel;
    panel.resize(338, 800);
    panel.show();
    panel.addSvgRootElement(records, L"root", {});
    QCoreApplication::processEvents();
    QScrollBar* bar = panel.layerScrollArea()->verticalScrollBar();
    const QList<LayerCtrlFrameItem*> rows = panel.layerRows();
    int step = 0;
    for (auto _ : state) {
        ++step;
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
        panel.repaint();
        LayerCtrlFrameItem* row = rows.at(step * 7 % rows.size());
        panel.slot_OnClickedItem(row, row->itemId(), QStringLiteral("true"), 0, false, false);
        QCoreApplication::processEvents();
        panel.repaint();
    }
    state.counters["rows"] = rows.size();
    int made = 0;
    for (LayerCtrlFrameItem* row : rows)
        made += row->hasParts() ? 1 : 0;
    state.counters["made"] = made;
}
BENCHMARK(BM_ScrollAndPickInShownPanel)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

}

FERROW_QT_BENCH_MAIN(QApplication)
