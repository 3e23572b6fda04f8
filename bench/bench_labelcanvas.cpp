// The label canvas: a frame while 100 shapes are dragged as a group, and
// the content paint of an SVG shape of 10,000 elements. Needs a display
// (scripts/bench runs it under xvfb-run).
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvasimage.h"
#include "canvaspaper.h"
#include "canvastext.h"
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QTest>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <QQuickWindow>

namespace {

void BM_FrameWhileDraggingShapes(benchmark::State& state)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow window;
    window.resize(1200, 900);
    auto* paper = new QQuickItem(window.contentItem());
    paper->setTransformOrigin(QQuickItem::TopLeft);
    paper->setSize(QSizeF(3000, 3000));
    window.show();
    QElapsedTimer wait;
    wait.start();
    while (!window.isExposed() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.isExposed()) {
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
    window.show();
    QElapsedTimer wait;
    wait.start();
    while (!window.isExposed() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.isExposed()) {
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

}

BENCHMARK(BM_SavePhotosFirstTime)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SavePhotosUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInOutlinedText)->Unit(benchmark::kMillisecond);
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
