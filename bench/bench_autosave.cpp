// The canvas autosave of a big design: 5,000 stars (and 50,000, ten times
// that) and one embedded picture (a 3600 x 2800 PNG of noise as a data URI;
// the counter "pictureChars" gives the size of the picture text the record
// carries, "fileBytes" the size of the file written). The GUI-thread share
// is what the canvas manager's step does when its timer fires: make the
// save records of the shown elements and queue them to the worker (target
// under 16 ms); the worker frees them, so that is off this clock. The
// worker's share fills the node records, writes and enciphers the JSON and
// replaces the file on disk.

#include "canvasautosave.h"
#include "elementdata.h"
#include "fileutil.h"
#include "qtbenchmain.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementimage.h"
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMetaType>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

Q_DECLARE_METATYPE(QList<ELEMENT_DATA>)

namespace {

// About 20 MB of PNG: noise does not compress.
QString pictureDataUri()
{
    QImage image(3600, 2800, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 100);   // stored, not compressed
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Five-point stars with a basic cut, a fill and a pen, in rows of 100,
// and the picture on top.
std::unique_ptr<CSVGDocument> design(int shapes, bool picture)
{
    auto doc = std::make_unique<CSVGDocument>();
    doc->NewCanvas();
    for (int index = 0; index < shapes; ++index) {
        const double x = 5 + (index % 100) * 14.0;
        const double y = 5 + (index / 100) * 16.0;
        CSVGElement* path = doc->CreateElement(L"path");
        path->SetAttribute(L"id", QStringLiteral("p%1").arg(index).toStdWString(), false);
        path->SetAttribute(L"d",
                           QStringLiteral("M%1 %2 L%3 %4 L%5 %6 L%7 %8 L%9 %10 Z")
                               .arg(x + 5).arg(y).arg(x + 8).arg(y + 10).arg(x).arg(y + 4).arg(x + 10).arg(y + 4)
                               .arg(x + 2).arg(y + 10)
                               .toStdWString(),
                           true);
        path->SetAttribute(L"fill", L"#3050a0", true);
        path->SetAttribute(L"stroke", L"#102040", true);
        path->SetAttribute(L"ctype", L"_ct_jc", true);
        path->SetAttribute(L"name", QStringLiteral("star %1").arg(index).toStdWString(), true);
        doc->GetSvgRoot()->AppendChild(path, true, true);
        doc->UpdateElementBound(path, false);
        doc->RefreshElement(path);
    }
    if (!picture) {
        doc->RenumberElements();
        return doc;
    }
    CSVGElement* image = doc->CreateElement(L"image");
    image->SetAttribute(L"id", L"picture", false);
    image->SetAttribute(L"width", L"256", true);
    image->SetAttribute(L"height", L"204.8", true);
    image->SetAttribute(L"ctype", L"_ct_pc", true);
    image->SetAttribute(L"xlink:href", pictureDataUri().toStdWString(), true);
    doc->GetSvgRoot()->AppendChild(image, true, true);
    doc->UpdateElementBound(image, false);
    doc->RefreshElement(image);
    doc->RenumberElements();
    return doc;
}

CSVGDocument& cachedDesign(int shapes, bool picture)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<CSVGDocument>> designs;
    // The documents go while the application still runs: their parse
    // threads cannot be stopped once it is gone, and the exit would hang.
    static const bool cleared = [] {
        qAddPostRoutine([] { designs.clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    auto& slot = designs[{shapes, picture}];
    if (!slot)
        slot = design(shapes, picture);
    return *slot;
}

// The receiver of the queued save; the copy of the arguments is what the
// GUI thread pays for, the call itself runs later.
class Sink : public QObject
{
    Q_OBJECT
public slots:
    void save(QPoint, float, QList<ELEMENT_DATA>) {}
};

// Writes one attribute of every top-level element again (the picture's
// reference for the picture), as an edit of everything would: what the
// records keep converted from the elements must be converted again.
void touchEveryElement(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    for (int i = 0; i < root->GetChildCount(); ++i) {
        CSVGElement* element = root->GetChild(i);
        if (auto* image = dynamic_cast<CSVGElementImage*>(element))
            image->SetAttribute(L"href", image->GetHref(), false);
        else
            element->SetAttribute(L"name", element->GetAttribute(L"name"), false);
    }
}

void BM_GuiThreadStep(benchmark::State& state)
{
    CSVGDocument& doc = cachedDesign(int(state.range(0)), state.range(1) != 0);
    const bool touched = state.range(2) != 0;
    Sink sink;
    std::size_t href = 0;
    for (auto _ : state) {
        if (touched) {
            state.PauseTiming();
            touchEveryElement(doc);
            state.ResumeTiming();
        }
        QList<ELEMENT_DATA> records = doc.GetRootSaveRecords();
        QMetaObject::invokeMethod(&sink, "save", Qt::QueuedConnection, Q_ARG(QPoint, QPoint(-40, 25)),
                                  Q_ARG(float, 0.8f), Q_ARG(QList<ELEMENT_DATA>, records));
        href = records.isEmpty() ? 0 : std::size_t(records.constLast().imageHref.size());
        // The queued copy shares the records; the worker frees them once
        // written, so neither the event nor the records go on this clock.
        state.PauseTiming();
        QCoreApplication::removePostedEvents(&sink);
        records = QList<ELEMENT_DATA>();
        state.ResumeTiming();
    }
    state.counters["pictureChars"] = double(href);
}

void BM_WorkerWrite(benchmark::State& state)
{
    CSVGDocument& doc = cachedDesign(int(state.range(0)), state.range(1) != 0);
    const QList<ELEMENT_DATA> records = doc.GetRootSaveRecords();
    bool ok = true;
    for (auto _ : state)
        ok = CanvasAutosave::save(QPoint(-40, 25), 0.8f, records) && ok;
    if (!ok)
        state.SkipWithError("the autosave file was not written");
    state.counters["fileBytes"] = double(QFileInfo(CanvasAutosave::filePath()).size());
}

} // namespace

// Arguments: shapes, picture (1) or none (0), and for the GUI-thread step
// whether every element changed since the last step (1) or none (0). The
// rows without one part show what each costs.
BENCHMARK(BM_GuiThreadStep)
    ->Args({5000, 1, 0})->Args({5000, 1, 1})->Args({50000, 1, 0})->Args({5000, 0, 0})->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkerWrite)
    ->Args({5000, 1})->Args({50000, 1})->Args({5000, 0})->Args({0, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    // The file goes to a folder of the run, not the user's data folder.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    return runQtBenchmarks<QApplication>(argc, argv);
}

#include "bench_autosave.moc"
