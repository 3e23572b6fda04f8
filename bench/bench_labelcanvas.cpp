// The label canvas: a frame while 100 shapes are dragged as a group, and
// the content paint of an SVG shape of 10,000 elements. Needs a display
// (scripts/bench runs it under xvfb-run).
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvasimage.h"
#include "canvaslabelconvert.h"
#include "canvaspaper.h"
#include "canvastext.h"
#include "labellimits.h"
#include "labelelements.h"
#include "labeltexts.h"
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <QQuickWindow>

namespace {

// Shows the window; true once it is exposed, within 5 s.
bool shownExposed(QQuickWindow& window)
{
    window.show();
    QElapsedTimer wait;
    wait.start();
    while (!window.isExposed() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return window.isExposed();
}

void BM_FrameWhileDraggingShapes(benchmark::State& state)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow window;
    window.resize(1200, 900);
    auto* paper = new QQuickItem(window.contentItem());
    paper->setTransformOrigin(QQuickItem::TopLeft);
    paper->setSize(QSizeF(3000, 3000));
    if (!shownExposed(window)) {
        state.SkipWithError("no exposed window (no display?)");
        return;
    }
    QList<CanvasShape*> shapes;
    for (int i = 0; i < int(state.range(0)); ++i) {
        auto* s = new CanvasShape(paper);
        s->setShapeType(i % 5);
        s->setItemGeometry(20 + (i % 10) * 110, 20 + (i / 10) * 80, 90, 60, (i % 7) * 10);
        s->setSelected(true);
        s->setHighlightOnly(true);
        shapes.append(s);
    }
    window.grabWindow();
    for (CanvasShape* s : qAsConst(shapes))
        s->setDragging(true);
    window.grabWindow();
    double dx = 0;
    for (auto _ : state) {
        dx += 1;
        for (CanvasShape* s : qAsConst(shapes))
            s->setIx(s->x() + 1);
        benchmark::DoNotOptimize(window.grabWindow());
    }
    benchmark::DoNotOptimize(dx);
}

void BM_PaintSvgShape(benchmark::State& state)
{
    QList<SvgFileParser::ParsedElement> elements;
    for (int i = 0; i < int(state.range(0)); ++i) {
        SvgFileParser::ParsedElement e;
        const double x = (i % 100) * 10;
        const double y = (i / 100) * 10;
        e.path.moveTo(x, y);
        e.path.lineTo(x + 8, y);
        e.path.lineTo(x + 8, y + 8);
        e.path.lineTo(x, y + 8);
        e.path.closeSubpath();
        e.fillColor = QColor::fromHsv(i % 360, 200, 220);
        e.strokeColor = Qt::black;
        elements.append(e);
    }
    CanvasSvgShape shape;
    shape.setParsedElements(elements);
    shape.setItemGeometry(0, 0, 473, 473, 0);
    shape.setRoundness(int(state.range(1)));
    for (auto _ : state) {
        shape.invalidateContent();
        shape.renderContent();
        benchmark::DoNotOptimize(shape.contentImage());
    }
}

// A key typed into an outlined text at the length limit (the text stays at
// the limit: a letter is refused, a backspace makes room, then a letter
// again), with the frame that follows.
void BM_KeystrokeInOutlinedText(benchmark::State& state)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1200, 900);
    auto* paper = new QQuickItem(window.contentItem());
    QQmlEngine::setContextForObject(paper, engine.rootContext());
    if (!shownExposed(window)) {
        state.SkipWithError("no exposed window (no display?)");
        return;
    }
    auto* text = new CanvasText(paper);
    text->onPlaced();
    QString words;
    while (words.size() < CanvasText::kMaxTextLength)
        words += QStringLiteral("label ");
    text->setText(words.left(CanvasText::kMaxTextLength));
    text->setFontSize(12);
    text->setOutlineWidth(4);
    text->beginTextEdit();
    for (int i = 0; i < 20 && !text->editor()->hasActiveFocus(); ++i)
        QTest::qWait(10);
    window.grabWindow();
    int k = 0;
    for (auto _ : state) {
        if (k++ % 2)
            QTest::keyClick(&window, 'a');
        else
            QTest::keyClick(&window, Qt::Key_Backspace);
        benchmark::DoNotOptimize(window.grabWindow());
    }
}

// The layout of a label text as typing, loading and pasting reach it, for
// texts up to the longest a label allows: range(0) characters, range(1) 0
// for one unbroken word, 1 for words.
QString layoutText(int length, bool words)
{
    QString s;
    while (s.size() < length)
        s += words ? QStringLiteral("label ") : QStringLiteral("labeltext");
    return s.left(length);
}

void BM_LayoutTextLoaded(benchmark::State& state)
{
    const QString text = layoutText(int(state.range(0)), state.range(1) != 0);
    CanvasPaper paper;
    for (auto _ : state) {
        auto* t = qobject_cast<CanvasText*>(paper.createText(10, 10));
        t->endTextEdit();
        t->setText(text);
        t->updateAutoSize();
        benchmark::DoNotOptimize(t->height());
        paper.clearAll();
    }
    state.SetComplexityN(state.range(0));
}

void BM_LayoutTextPasted(benchmark::State& state)
{
    const QString text = layoutText(int(state.range(0)), state.range(1) != 0);
    CanvasPaper source;
    auto* t = qobject_cast<CanvasText*>(source.createText(10, 10));
    t->endTextEdit();
    t->setText(text);
    source.selectItem(t);
    source.copySelectedItems();
    CanvasPaper paper;
    for (auto _ : state) {
        paper.pasteItems();
        benchmark::DoNotOptimize(paper.itemCount());
        paper.clearAll();
    }
    state.SetComplexityN(state.range(0));
}

// The outline image of a 500-character text at full quality.
void BM_RenderTextOutline(benchmark::State& state)
{
    TextLayoutParams params;
    while (params.text.size() < CanvasText::kMaxTextLength)
        params.text += QStringLiteral("label ");
    params.text.truncate(CanvasText::kMaxTextLength);
    params.font = QFont(QStringLiteral("DejaVu Sans"));
    params.font.setPixelSize(50);
    params.width = 590.5 - 14;
    OutlineStyle style;
    style.width = 4;
    style.fillColor = Qt::black;
    style.resolution = 2;
    for (auto _ : state) {
        QImage image;
        QRectF rect;
        renderTextToImage(params, style, &image, &rect, 2048);
        benchmark::DoNotOptimize(image);
    }
}

// A photograph-like picture: smooth gradients with noise, so that PNG has
// real work to do.
QImage photo(int seed)
{
    QImage img(2000, 1500, QImage::Format_RGB32);
    quint32 r = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            r = r * 1664525u + 1013904223u;
            const int n = int(r >> 28);
            line[x] = qRgb((x / 8 + n + seed * 20) & 255, (y / 6 + n) & 255, ((x + y) / 10 + n) & 255);
        }
    }
    return img;
}

struct PhotoLabel
{
    QTemporaryDir dir;
    CanvasPaper paper;
    PhotoLabel()
    {
        for (int i = 0; i < 10; ++i) {
            auto* item = qobject_cast<CanvasImage*>(paper.createImage(QUrl(), 20 + i * 30, 20 + i * 30));
            item->setImage(photo(i));
        }
    }
    QString file() const { return dir.filePath("photos.json"); }
};

// The first save of ten photographs: each is encoded, side by side.
void BM_SavePhotosFirstTime(benchmark::State& state)
{
    PhotoLabel label;
    for (auto _ : state) {
        state.PauseTiming();
        for (CanvasItem* item : label.paper.items())
            qobject_cast<CanvasImage*>(item)->setEncodedImage(QString());
        state.ResumeTiming();
        benchmark::DoNotOptimize(label.paper.saveToFile(label.file()));
    }
}

// A save after one before it, the pictures unchanged: no encoding.
void BM_SavePhotosUnchanged(benchmark::State& state)
{
    PhotoLabel label;
    label.paper.saveToFile(label.file());
    for (auto _ : state)
        benchmark::DoNotOptimize(label.paper.saveToFile(label.file()));
}

void BM_LoadPhotos(benchmark::State& state)
{
    PhotoLabel label;
    label.paper.saveToFile(label.file());
    CanvasPaper other;
    for (auto _ : state)
        benchmark::DoNotOptimize(other.loadFromFile(label.file()));
}

// Loads the label by a paper in a window with its QML engine (so every text
// gets its editor, as in the label editor), with the frame that shows it,
// once an iteration; counts what it holds under the counter's name.
void loadShownLabel(benchmark::State& state, const CanvasJson::LabelInfo& label, const char* counter, int count)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QTemporaryDir dir;
    const QString file = dir.filePath("label.json");
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(CanvasJson::LabelInfo::ToJson(label));
    }
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1200, 900);
    auto* paper = new CanvasPaper;
    QQmlEngine::setContextForObject(paper, engine.rootContext());
    paper->setParentItem(window.contentItem());
    paper->setTransformOrigin(QQuickItem::TopLeft);
    paper->setScale(0.3);
    if (!shownExposed(window)) {
        state.SkipWithError("no exposed window (no display?)");
        delete paper;
        return;
    }
    for (auto _ : state) {
        if (!paper->loadFromFile(file)) {
            state.SkipWithError("the label was refused");
            break;
        }
        benchmark::DoNotOptimize(window.grabWindow());
        state.PauseTiming();
        paper->clearAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters[counter] = count;
    delete paper;
}

// The longest label the text bound lets open: as many texts of range(0)
// characters in range(1)-point type as kMaxLabelLayoutCost allows.
void BM_LoadLongestAllowedTexts(benchmark::State& state)
{
    const int length = int(state.range(0));
    const int size = int(state.range(1));
    const int count = LabelTexts::mostTexts(length, size);
    loadShownLabel(state, LabelTexts::textLabel(count, length, size), "texts", count);
}

// As many photos (range(0) 1) or rectangles (0) as the bound lets a label
// hold, each in the largest box an element may have (range(1) 0) or in a
// square of range(1) of the file's units.
void BM_LoadMostElements(benchmark::State& state)
{
    const bool pictures = state.range(0) != 0;
    const double box = state.range(1) ? double(state.range(1)) : LabelElements::largestBox();
    const int count = LabelElements::mostElements(pictures, box);
    loadShownLabel(state, LabelElements::elementLabel(count, pictures, box), "elements", count);
}

// 200 mixed items selected on a paper in a window.
struct GroupScene
{
    QQmlEngine engine;
    QQuickWindow window;
    CanvasPaper* paper = nullptr;
    bool ready = false;
    GroupScene()
    {
        qputenv("QSG_RENDER_LOOP", "basic");
        window.resize(1200, 900);
        paper = new CanvasPaper;
        QQmlEngine::setContextForObject(paper, engine.rootContext());
        paper->setParentItem(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        paper->setScale(0.3);
        paper->setZoom(0.3);
        ready = shownExposed(window);
        for (int i = 0; i < 200; ++i) {
            CanvasItem* item = nullptr;
            switch (i % 3) {
            case 0: item = paper->createShape(i % 5, 0, 0); break;
            case 1: {
                auto* t = qobject_cast<CanvasText*>(paper->createText(0, 0));
                t->endTextEdit();
                t->setText(QStringLiteral("Item %1").arg(i));
                item = t;
                break;
            }
            default: {
                auto* s = qobject_cast<CanvasSvgShape*>(paper->createSvgShape());
                s->setPathData(QStringLiteral("M0 0 L10 0 L10 10 L0 10 Z"));
                item = s;
            }
            }
            item->setItemGeometry(50 + (i % 20) * 50, 50 + (i / 20) * 200, 40, 60, 0);
        }
        paper->selectAll();
        window.grabWindow();
    }
    ~GroupScene() { delete paper; }
};

// One pointer move of a group move of 200 items through the outer frame,
// with its frame.
void BM_GroupMoveFrame(benchmark::State& state)
{
    GroupScene scene;
    if (!scene.ready) {
        state.SkipWithError("no exposed window (no display?)");
        return;
    }
    const QRectF r = scene.paper->outerSelectionRect();
    const QPointF start = scene.paper->mapToItem(scene.paper->parentItem(), r.center());
    scene.paper->handlePressAt(start.x(), start.y());
    int k = 0;
    for (auto _ : state) {
        ++k;
        scene.paper->handleMoveAt(start.x() + (k % 50), start.y() + (k % 30));
        benchmark::DoNotOptimize(scene.window.grabWindow());
    }
    scene.paper->handleReleaseAt(start.x(), start.y());
}

// One pointer move of a group resize by the bottom-right corner, with its frame.
void BM_GroupResizeFrame(benchmark::State& state)
{
    GroupScene scene;
    if (!scene.ready) {
        state.SkipWithError("no exposed window (no display?)");
        return;
    }
    const QRectF r = scene.paper->outerSelectionRect();
    const QPointF corner = scene.paper->mapToItem(scene.paper->parentItem(), r.bottomRight() - QPointF(1, 1));
    scene.paper->handlePressAt(corner.x(), corner.y());
    int k = 0;
    for (auto _ : state) {
        ++k;
        scene.paper->handleMoveAt(corner.x() + (k % 40), corner.y() + (k % 40));
        benchmark::DoNotOptimize(scene.window.grabWindow());
    }
    scene.paper->handleReleaseAt(corner.x(), corner.y());
}

// Pasting 100 of the items as copies onto an empty paper of the same window
// (the 200 are past what one label may hold).
void BM_PasteGroup(benchmark::State& state)
{
    GroupScene scene;
    scene.paper->clearSelection();
    for (int i = 0; i < 100; ++i)
        scene.paper->toggleItemSelection(scene.paper->items().at(i));
    scene.paper->copySelectedItems();
    auto* target = new CanvasPaper;
    QQmlEngine::setContextForObject(target, scene.engine.rootContext());
    target->setParentItem(scene.window.contentItem());
    target->setTransformOrigin(QQuickItem::TopLeft);
    target->setScale(0.3);
    for (auto _ : state) {
        target->pasteItems();
        if (target->itemCount() != 100) {
            state.SkipWithError("the paste was refused");
            break;
        }
        state.PauseTiming();
        target->clearAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    delete target;
}

}

BENCHMARK(BM_GroupMoveFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupResizeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteGroup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SavePhotosFirstTime)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SavePhotosUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLongestAllowedTexts)->Args({1, 24})->Args({30, 34})->Args({100, 6})->Args({500, 24})
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadMostElements)->ArgsProduct({{1, 0}, {0, 20}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeystrokeInOutlinedText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutTextLoaded)->ArgsProduct({{62, 125, 250, 500}, {0, 1}})->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LayoutTextPasted)->ArgsProduct({{62, 125, 250, 500}, {0, 1}})->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RenderTextOutline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWhileDraggingShapes)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSvgShape)->Args({10000, 0})->Args({10000, 40})->Unit(benchmark::kMillisecond);

// On the X display when there is one: Qt Quick draws nothing offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
