// Loading an SVG file as the design (the open command: read, normalise,
// group, place) against QtSvg's QSvgRenderer loading the same file, each in
// a child process of its own so the peak memory is that load's alone.
//
//   bench_svgload [file.svg ...]
//
// Without files it generates drawings of 1,000, 10,000 and 50,000 outlines
// (curved paths, rectangles and circles in translated groups of 50) and a
// text-heavy one (2,000 text lines of 40 characters, some in tspans) into a
// temporary folder (BENCH_SVGLOAD_KEEP=folder writes them there instead and
// keeps them). Arguments starting with "--" (those scripts/bench hands to
// every benchmark) are ignored. Each file is loaded by both sides in turn,
// BENCH_SVGLOAD_ROUNDS times (default 5), and one line gives the medians
// side by side: wall time of the load, its CPU time (user and system, every
// thread) and the peak resident memory of the process, with the ratios of
// the design to QtSvg; a second line the design's close (the document and
// its whole tree freed).
//
// Without files it also generates drawings as users' files hold them
// (svgdesigns.h): designs of 10,000 and 50,000 outlines (block-letter
// polygons and cubic blobs, some with holes, in rows of styled groups, some
// moved, turned or sheared) and text turned into 2,000 glyph outlines. For
// these a third line gives load and first paint side by side: after the
// load, the design's elements drawn as the canvas draws them, and QtSvg's
// render, into images of the same size (the drawing at one pixel a unit, at
// most 2,000 pixels a side). BENCH_SVGLOAD_FILES=designs runs those three
// alone, without the hostile drawings.
//
// Without files it also generates hostile drawings (a text of 1 MB, 20,000
// tspans, 1,000,000 rects, 1,000,000 gradient stops, a path of 10 million
// segments): each is either refused, or loaded and written back; the line
// tells which, with the time of the write and the length written.
//
// With BENCH_SVGLOAD_INPROCESS=1 in the environment the design loads run in
// this process and QtSvg is left out (for profilers that do not follow forks);
// BENCH_SVGLOAD_SIDE=qtsvg loads through QtSvg instead, and
// BENCH_SVGLOAD_PAINT=1 paints after each load. Under callgrind started
// with --collect-atstart=no, only the load and the paint are counted, and
// the counts are dumped after each ("load" and "paint"):
// bench/svgload-instructions runs both sides so and prints the totals.
// BENCH_SVGLOAD_GENERATE=1 with BENCH_SVGLOAD_KEEP only writes the
// generated drawings.
// With BENCH_SVGLOAD_DUMP=folder as well, each loaded design is written there
// as "<file>.dump": its SVG text and its records, so that two builds can be
// compared for the same result. BENCH_SVGLOAD_THREADS=n sets the most
// threads of the load's parallel steps (1 runs them in the calling thread);
// BENCH_SVGLOAD_WRITE=0 leaves the in-process write out (for a profile of
// the load alone). BENCH_SVGLOAD_POOLCPU=1 adds a line of where the
// design's CPU time went: the calling thread (and its part spent in the
// pool's calls waiting or handing out), the pool threads (and their part
// in ranges and batches; the rest is their own: starting, looking for work
// before they sleep).

#include "svgdesigns.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgparallel.h"
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

struct Result
{
    double seconds = 0;
    double cpuSeconds = 0;      // user + system time of every thread of the load
    double closeSeconds = -1;   // only for the design
    long peakKb = 0;
    long baseKb = 0;
    long shapes = 0;
    bool loaded = false;
    double writeSeconds = -1;   // only for the design, when asked to write
    long writtenChars = 0;
    // With BENCH_SVGLOAD_POOLCPU=1, for the design: the calling thread's CPU
    // time, its time in the pool's calls besides its own items, and the pool
    // threads' time in items.
    double callerCpuSeconds = -1;
    double callerWaitSeconds = 0;
    double poolItemSeconds = 0;
    // With a paint after the load: load and paint together.
    double paintedSeconds = -1;
    double paintedCpuSeconds = 0;
    long paintedPeakKb = 0;
    long paintedInk = 0;   // pixels painted, to tell an empty paint
};

// Under callgrind: count from here to the next call (the counts of what
// lies between are dumped as name).
void countInstructions(bool on, const char* name)
{
    CALLGRIND_TOGGLE_COLLECT;
    if (!on)
        CALLGRIND_DUMP_STATS_AT(name);
}

// The paint's image: the drawing at one pixel a unit, at most 2,000 a side.
QSize paintSize(const QSizeF& drawing)
{
    const double side = std::max(drawing.width(), drawing.height());
    const double scale = side > 2000 ? 2000 / side : 1.0;
    return QSize(std::max(1, int(drawing.width() * scale)), std::max(1, int(drawing.height() * scale)));
}

QImage blankImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

long inkOf(const QImage& image)
{
    long ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += line[x] != 0 ? 1 : 0;
    }
    return ink;
}

// User plus system time of the whole process so far, in seconds.
double processCpuSeconds()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The calling thread's CPU time so far, in seconds.
double threadCpuSeconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return 0;
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The process's peak resident set (VmHWM), in KiB.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

QString petalPath(double cx, double cy, double r, int petals)
{
    QString d = QStringLiteral("M%1 %2").arg(cx, 0, 'f', 2).arg(cy, 0, 'f', 2);
    for (int i = 0; i < petals; ++i) {
        const double a = i * 2 * M_PI / petals;
        const double left = a - 0.25, right = a + 0.25;
        d += QStringLiteral(" C%1 %2 %3 %4 %5 %6")
                 .arg(cx + r * std::cos(left), 0, 'f', 2)
                 .arg(cy + r * std::sin(left), 0, 'f', 2)
                 .arg(cx + r * std::cos(right), 0, 'f', 2)
                 .arg(cy + r * std::sin(right), 0, 'f', 2)
                 .arg(cx, 0, 'f', 2)
                 .arg(cy, 0, 'f', 2);
    }
    return d + QStringLiteral(" Z");
}

// The i-th shape's colour, spread over the colour cube.
QString colourOf(int i)
{
    return QStringLiteral("#%1").arg((unsigned(i) * 2654435761u) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Writes a 2000 x 2000 drawing whose content body writes; the path, or
// empty when the file cannot be written.
QString writeDrawing(const QString& path, const std::function<void(QTextStream&)>& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\" viewBox=\"0 0 2000 2000\">\n";
    body(out);
    out << "</svg>\n";
    return path;
}

// A drawing of count outlines: eight in ten curved paths, the rest
// rectangles and circles, in groups of 50 placed by their transform.
QString generate(const QString& folder, int count)
{
    return writeDrawing(QStringLiteral("%1/outlines-%2.svg").arg(folder).arg(count), [count](QTextStream& out) {
        const int side = int(std::ceil(std::sqrt(double(count))));
        for (int i = 0; i < count; ++i) {
            if (i % 50 == 0) {
                if (i > 0)
                    out << "</g>\n";
                out << "<g id=\"group" << i / 50 << "\" transform=\"translate(" << (i / 50) % 7 << ' ' << (i / 50) % 5
                    << ")\">\n";
            }
            const double x = (i % side) * 12.0 + 6, y = (i / side) * 12.0 + 6;
            const QString colour = colourOf(i);
            if (i % 10 == 8)
                out << "<rect x=\"" << x - 4 << "\" y=\"" << y - 4 << "\" width=\"8\" height=\"8\" fill=\"" << colour
                    << "\" stroke=\"#000000\"/>\n";
            else if (i % 10 == 9)
                out << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"4\" fill=\"none\" stroke=\"" << colour
                    << "\" stroke-width=\"0.5\"/>\n";
            else
                out << "<path d=\"" << petalPath(x, y, 5, 5 + i % 4) << "\" fill=\"" << colour
                    << "\" stroke=\"#000000\" stroke-width=\"0.3\"/>\n";
        }
        out << "</g>\n";
    });
}

// A text-heavy drawing: lines of words in three families and four sizes,
// every fifth line in three tspans, in groups of 50.
QString generateText(const QString& folder, int lines)
{
    return writeDrawing(QStringLiteral("%1/text-%2.svg").arg(folder).arg(lines), [lines](QTextStream& out) {
        static const char* const families[] = {"DejaVu Sans", "sans-serif", "serif"};
        static const char* const words[] = {"cut",  "plot",  "vinyl", "sticker", "label", "Mat",    "blade",
                                            "pen",  "Ferrow", "shape", "outline", "weld",  "design", "paper"};
        for (int i = 0; i < lines; ++i) {
            if (i % 50 == 0) {
                if (i > 0)
                    out << "</g>\n";
                out << "<g transform=\"translate(" << (i / 50) % 9 << ' ' << (i / 50) % 4 << ")\">\n";
            }
            QString line;
            for (int w = 0; line.size() < 40; ++w)
                line += QString::fromLatin1(words[(i * 7 + w * 3) % 14]) + QLatin1Char(' ');
            line.truncate(40);
            const double x = (i % 4) * 480.0 + 10, y = (i / 4) * 4.0 + 12;
            out << "<text x=\"" << x << "\" y=\"" << y << "\" font-family=\"" << families[i % 3] << "\" font-size=\""
                << 8 + (i % 4) * 2 << "\" fill=\"" << colourOf(i) << "\">";
            if (i % 5 == 4)
                out << "<tspan>" << line.left(12) << "</tspan><tspan font-weight=\"bold\">" << line.mid(12, 14)
                    << "</tspan><tspan dy=\"1\">" << line.mid(26) << "</tspan>";
            else
                out << line;
            out << "</text>\n";
        }
        out << "</g>\n";
    });
}

// The hostile drawings, each in a file of its own.
std::vector<QString> generateHostile(const QString& folder)
{
    const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"500\">";
    std::vector<std::pair<QString, QByteArray>> files;
    {
        QByteArray text = head + "<text x=\"10\" y=\"20\" font-size=\"12\">";
        const QByteArray words = "lorem ipsum dolor ";
        while (text.size() < 1000000)
            text += words;
        files.emplace_back(QStringLiteral("text-1mb.svg"), text + "</text></svg>");
    }
    {
        QByteArray text = head + "<text x=\"10\" y=\"20\" font-size=\"12\">";
        for (int i = 0; i < 20000; ++i)
            text += "<tspan x=\"10\" dy=\"14\">line " + QByteArray::number(i) + "</tspan>";
        files.emplace_back(QStringLiteral("tspans-20000.svg"), text + "</text></svg>");
    }
    {
        QByteArray text = head;
        text.reserve(45 * 1000000);
        for (int i = 0; i < 1000000; ++i)
            text += "<rect x=\"" + QByteArray::number(i % 1000) + "\" y=\"" + QByteArray::number(i / 1000)
                    + "\" width=\"1\" height=\"1\"/>";
        files.emplace_back(QStringLiteral("rects-1000000.svg"), text + "</svg>");
    }
    {
        QByteArray text = head + "<defs><linearGradient id=\"g\">";
        text += QByteArray("<stop offset=\"0.5\" stop-color=\"red\"/>").repeated(1000000);
        files.emplace_back(QStringLiteral("stops-1000000.svg"),
                           text + "</linearGradient></defs><rect width=\"10\" height=\"10\" fill=\"url(#g)\"/></svg>");
    }
    {
        QByteArray text = head + "<path d=\"M0 0";
        text += QByteArray(" L1 1 L2 0").repeated(5000000);
        files.emplace_back(QStringLiteral("segments-10000000.svg"), text + "\"/></svg>");
    }
    std::vector<QString> paths;
    for (const auto& [name, bytes] : files) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
            paths.push_back(file.fileName());
    }
    return paths;
}

// A hash of a path's elements, exact to the bit, so two builds' outlines
// compare point for point.
quint64 elementHash(const QPainterPath& path)
{
    quint64 hash = 1469598103934665603ull;
    const auto mix = [&hash](quint64 v) { hash = (hash ^ v) * 1099511628211ull; };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        quint64 x, y;
        std::memcpy(&x, &e.x, sizeof x);
        std::memcpy(&y, &e.y, sizeof y);
        mix(quint64(e.type));
        mix(x);
        mix(y);
    }
    return hash;
}

void dumpRecord(QTextStream& out, const STRUCT_ELEMENT_DATA& r, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    out << indent << "type " << r.type << " order " << r.orderIndex << " merge " << r.mergeType << " box "
        << r.boundRect.x() << ' ' << r.boundRect.y() << ' ' << r.boundRect.width() << ' ' << r.boundRect.height()
        << " angle " << r.rotateAngle << " centre " << r.rotateCenter.x() << ' ' << r.rotateCenter.y() << " line "
        << r.lineKind << " scale " << r.scale << '\n';
    out << indent << "pen " << r.pen.color().name(QColor::HexArgb) << ' ' << r.pen.widthF() << ' ' << r.pen.style()
        << ' ' << r.pen.capStyle() << ' ' << r.pen.joinStyle() << " dashes " << r.pen.dashPattern().size()
        << " brush " << r.brush.color().name(QColor::HexArgb) << ' ' << r.brush.style() << '\n';
    const QRectF pathBox = r.path.boundingRect(), outlineBox = r.outlinePath.boundingRect();
    out << indent << "path " << r.path.elementCount() << ' ' << pathBox.x() << ' ' << pathBox.y() << ' '
        << pathBox.width() << ' ' << pathBox.height() << " outline " << r.outlinePath.elementCount() << ' '
        << outlineBox.x() << ' ' << outlineBox.y() << ' ' << outlineBox.width() << ' ' << outlineBox.height()
        << " hash " << elementHash(r.path) << ' ' << elementHash(r.outlinePath) << '\n';
    out << indent << "text [" << r.text << "] href " << r.imageHref.size() << " oversize [" << r.oversizeCutType
        << "] supported " << r.cutTypeSupported << " editable " << r.textEditable << " svgfont " << r.usesSvgFont
        << " goods " << r.goodsInfo.size() << ' ' << r.parentInfo.size() << " topics " << r.topicInfo.size()
        << " ai [" << r.aiStyleInfo << "] image " << r.sourceImage.width() << 'x' << r.sourceImage.height() << '\n';
    for (auto it = r.attributes.cbegin(); it != r.attributes.cend(); ++it)
        out << indent << "  @" << it.key() << '=' << it.value() << '\n';
    for (const STRUCT_ELEMENT_DATA& child : r.children)
        dumpRecord(out, child, depth + 1);
}

void dumpDesign(CSVGDocument& doc, const QString& path, const QList<STRUCT_ELEMENT_DATA>& records)
{
    const QString folder = qEnvironmentVariable("BENCH_SVGLOAD_DUMP");
    if (folder.isEmpty())
        return;
    QFile file(folder + QLatin1Char('/') + QFileInfo(path).fileName() + QStringLiteral(".dump"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "records " << records.size() << '\n';
    for (const STRUCT_ELEMENT_DATA& r : records)
        dumpRecord(out, r, 0);
    out << "svg\n" << QString::fromStdWString(doc.GetSvgText()) << '\n';
}

// The design's elements drawn into image, fitted and centred as QtSvg fits
// its drawing: as the canvas's tiles and the image export draw them.
void paintOurs(CSVGDocument& doc, QImage& image)
{
    CSVGElement* root = doc.GetSvgRoot();
    QRectF box;
    for (CSVGElement* child : root ? root->GetChildren() : std::vector<CSVGElement*>()) {
        if (child && child->IsShape())
            box |= static_cast<CSVGElementShape*>(child)->GetBoundRect();
    }
    if (box.isEmpty())
        return;
    const double scale = std::min(image.width() / box.width(), image.height() / box.height());
    CSVGMatrix matrix;
    matrix.Translate(float((image.width() - box.width() * scale) / 2), float((image.height() - box.height() * scale) / 2));
    matrix.Scale(float(scale), float(scale));
    matrix.Translate(float(-box.x()), float(-box.y()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    doc.DrawRootShapes(&painter, &matrix);
}

// The drawing's size as its root declares it, for the paint of both sides.
// Read from the root's viewBox near the file's start, not by a load.
QSizeF drawingSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSizeF();
    const QByteArray head = file.read(4096);
    const int at = head.indexOf("viewBox=\"");
    const int end = at < 0 ? -1 : head.indexOf('"', at + 9);
    if (end < 0)
        return QSizeF();
    const QList<QByteArray> numbers = head.mid(at + 9, end - at - 9).simplified().replace(',', ' ').split(' ');
    return numbers.size() == 4 ? QSizeF(numbers[2].toDouble(), numbers[3].toDouble()) : QSizeF();
}

Result loadOurs(const QString& path, bool write = false, const QSize& paint = QSize())
{
    if (qEnvironmentVariableIsSet("BENCH_SVGLOAD_THREADS"))
        SvgParallel::SetMaxThreads(qEnvironmentVariableIntValue("BENCH_SVGLOAD_THREADS"));
    Result result;
    result.baseKb = peakResidentKb();
    auto* doc = new CSVGDocument(nullptr);
    // As in the program: the editor view takes the records of the loaded design.
    QList<ELEMENT_DATA> records;
    QObject::connect(doc, &CSVGDocument::sig_svgRootElement,
                     [&records](QList<ELEMENT_DATA> data, std::wstring, QList<ELEMENT_DATA>) { records = data; });
    const bool countPool = qEnvironmentVariableIntValue("BENCH_SVGLOAD_POOLCPU") == 1;
    SvgParallel::SetCountCpu(countPool);
    const SvgParallel::CpuCount poolStart = SvgParallel::CountedCpu();
    const double callerStart = threadCpuSeconds();
    const double cpuStart = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    countInstructions(true, "load");
    const bool ok = doc->NewCanvasRoot3(path.toStdWString());
    countInstructions(false, "load");
    const auto end = std::chrono::steady_clock::now();
    result.cpuSeconds = processCpuSeconds() - cpuStart;
    if (countPool) {
        const SvgParallel::CpuCount pool = SvgParallel::CountedCpu();
        result.callerCpuSeconds = threadCpuSeconds() - callerStart;
        result.callerWaitSeconds = double(pool.callerWaitsNs - poolStart.callerWaitsNs) / 1e9;
        result.poolItemSeconds = double(pool.poolItemsNs - poolStart.poolItemsNs) / 1e9;
        SvgParallel::SetCountCpu(false);
    }
    result.seconds = std::chrono::duration<double>(end - start).count();
    result.peakKb = peakResidentKb();
    if (ok && paint.isValid()) {
        QImage image = blankImage(paint);
        countInstructions(true, "paint");
        paintOurs(*doc, image);
        countInstructions(false, "paint");
        result.paintedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.paintedCpuSeconds = processCpuSeconds() - cpuStart;
        result.paintedPeakKb = peakResidentKb();
        result.paintedInk = inkOf(image);
    }
    if (ok && doc->GetSvgRoot())
        result.shapes = doc->GetSvgRoot()->GetShapeLeavesNoMerges().size();
    result.loaded = ok;
    if (ok)
        dumpDesign(*doc, path, records);
    if (ok && write) {
        const auto writeStart = std::chrono::steady_clock::now();
        result.writtenChars = long(doc->WriteTree().size());
        result.writeSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - writeStart).count();
        result.peakKb = peakResidentKb();
    }
    // Closing: the records the view holds stay, as they would in the program.
    const auto closeStart = std::chrono::steady_clock::now();
    delete doc;
    result.closeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - closeStart).count();
    return result;
}

Result loadQtSvg(const QString& path, const QSize& paint = QSize())
{
    Result result;
    result.baseKb = peakResidentKb();
    QSvgRenderer renderer;
    const double cpuStart = processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    countInstructions(true, "load");
    const bool ok = renderer.load(path);
    countInstructions(false, "load");
    const auto end = std::chrono::steady_clock::now();
    result.cpuSeconds = processCpuSeconds() - cpuStart;
    result.seconds = std::chrono::duration<double>(end - start).count();
    result.peakKb = peakResidentKb();
    if (ok && paint.isValid()) {
        QImage image = blankImage(paint);
        countInstructions(true, "paint");
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        countInstructions(false, "paint");
        result.paintedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.paintedCpuSeconds = processCpuSeconds() - cpuStart;
        result.paintedPeakKb = peakResidentKb();
        result.paintedInk = inkOf(image);
    }
    result.shapes = ok ? 1 : 0;
    return result;
}

// The program has drawn its window's text before a design is opened: the
// font database is read and the application font's engine is loaded. Done
// before either side's load, so neither counts that start-up.
void startedAsTheProgram()
{
    QFontMetricsF(QGuiApplication::font()).height();
}

// Runs one loader in a child process with its own application.
bool measure(const QString& path, bool ours, Result& result, bool andWrite = false, const QSize& paint = QSize())
{
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(channel[0]);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        int argc = 1;
        char name[] = "bench_svgload";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        startedAsTheProgram();
        const Result r = ours ? loadOurs(path, andWrite, paint) : loadQtSvg(path, paint);
        const ssize_t written = write(channel[1], &r, sizeof r);
        close(channel[1]);
        _exit(written == ssize_t(sizeof r) ? 0 : 1);
    }
    close(channel[1]);
    const ssize_t got = read(channel[0], &result, sizeof result);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == ssize_t(sizeof result) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where the design's load CPU time went, the calling thread and the pool's.
void printThreadCpu(const QByteArray& name, double caller, double callerWait, double others, double poolItems)
{
    std::printf("%-20s design cpu: calling thread %.1f ms (%.1f in the pool's calls besides its items), "
                "other threads %.1f ms (%.1f in the pool's items, %.1f besides)\n",
                name.constData(), caller, callerWait, others, poolItems, others - poolItems);
}

void report(const QString& path, const char* loader, const Result& r)
{
    std::printf("%-28s %-14s %9.1f ms  cpu %9.1f ms  peak %8.1f MiB  (+%.1f MiB over the started program)%s\n",
                QFileInfo(path).fileName().toLocal8Bit().constData(), loader, r.seconds * 1000.0,
                r.cpuSeconds * 1000.0, r.peakKb / 1024.0, (r.peakKb - r.baseKb) / 1024.0,
                r.loaded || r.closeSeconds < 0 ? "" : "  refused");
    if (r.paintedSeconds >= 0)
        std::printf("%-28s %-14s %9.1f ms  cpu %9.1f ms  peak %8.1f MiB  ink %ld px\n",
                    QFileInfo(path).fileName().toLocal8Bit().constData(), "+paint", r.paintedSeconds * 1000.0,
                    r.paintedCpuSeconds * 1000.0, r.paintedPeakKb / 1024.0, r.paintedInk);
    if (r.callerCpuSeconds >= 0)
        printThreadCpu(QFileInfo(path).fileName().toLocal8Bit(), r.callerCpuSeconds * 1000.0,
                       r.callerWaitSeconds * 1000.0, (r.cpuSeconds - r.callerCpuSeconds) * 1000.0,
                       r.poolItemSeconds * 1000.0);
    if (r.writeSeconds >= 0)
        std::printf("%-28s %-14s %9.1f ms  %ld characters\n", QFileInfo(path).fileName().toLocal8Bit().constData(),
                    "design write", r.writeSeconds * 1000.0, r.writtenChars);
    if (r.closeSeconds >= 0)
        std::printf("%-28s %-14s %9.1f ms\n", QFileInfo(path).fileName().toLocal8Bit().constData(), "design close",
                    r.closeSeconds * 1000.0);
}

template <typename Value>
double median(const std::vector<Result>& results, Value value)
{
    std::vector<double> values;
    for (const Result& r : results)
        values.push_back(value(r));
    std::sort(values.begin(), values.end());
    if (values.empty())
        return 0;
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The medians of both sides' rounds on one line, with the design's ratios.
void reportSideBySide(const QString& path, const std::vector<Result>& ours, const std::vector<Result>& qt)
{
    const auto wall = [](const Result& r) { return r.seconds * 1000.0; };
    const auto cpu = [](const Result& r) { return r.cpuSeconds * 1000.0; };
    const auto peak = [](const Result& r) { return r.peakKb / 1024.0; };
    const auto close = [](const Result& r) { return r.closeSeconds * 1000.0; };
    const double w[2] = {median(ours, wall), median(qt, wall)};
    const double c[2] = {median(ours, cpu), median(qt, cpu)};
    const double p[2] = {median(ours, peak), median(qt, peak)};
    const QByteArray name = QFileInfo(path).fileName().toLocal8Bit();
    const bool refused = std::any_of(ours.begin(), ours.end(), [](const Result& r) { return !r.loaded; });
    std::printf("%-20s wall %8.1f / %8.1f ms (%.2fx)  cpu %8.1f / %8.1f ms (%.2fx)  peak %6.1f / %6.1f MiB (%.2fx)%s\n",
                name.constData(), w[0], w[1], w[0] / w[1], c[0], c[1], c[0] / c[1], p[0], p[1], p[0] / p[1],
                refused ? "  refused by the design" : "");
    std::printf("%-20s design close %.1f ms\n", name.constData(), median(ours, close));
    if (!ours.empty() && !qt.empty() && ours.front().paintedSeconds >= 0 && qt.front().paintedSeconds >= 0) {
        const auto paintedWall = [](const Result& r) { return r.paintedSeconds * 1000.0; };
        const auto paintedCpu = [](const Result& r) { return r.paintedCpuSeconds * 1000.0; };
        const auto paintedPeak = [](const Result& r) { return r.paintedPeakKb / 1024.0; };
        const double pw[2] = {median(ours, paintedWall), median(qt, paintedWall)};
        const double pc[2] = {median(ours, paintedCpu), median(qt, paintedCpu)};
        const double pp[2] = {median(ours, paintedPeak), median(qt, paintedPeak)};
        std::printf("%-20s +paint wall %8.1f / %8.1f ms (%.2fx)  cpu %8.1f / %8.1f ms (%.2fx)  peak %6.1f / %6.1f MiB "
                    "(%.2fx)  ink %ld / %ld px\n",
                    name.constData(), pw[0], pw[1], pw[0] / pw[1], pc[0], pc[1], pc[0] / pc[1], pp[0], pp[1],
                    pp[0] / pp[1], ours.front().paintedInk, qt.front().paintedInk);
    }
    if (!ours.empty() && ours.front().callerCpuSeconds >= 0) {
        printThreadCpu(name, median(ours, [](const Result& r) { return r.callerCpuSeconds * 1000.0; }),
                       median(ours, [](const Result& r) { return r.callerWaitSeconds * 1000.0; }),
                       median(ours, [](const Result& r) { return (r.cpuSeconds - r.callerCpuSeconds) * 1000.0; }),
                       median(ours, [](const Result& r) { return r.poolItemSeconds * 1000.0; }));
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<QString> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) != 0)
            files.push_back(QString::fromLocal8Bit(argv[i]));
    }
    QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("BENCH_SVGLOAD_KEEP");
    const QString folder = kept.isEmpty() ? temporary.path() : kept;
    const bool generated = files.empty();
    const bool designsOnly = qEnvironmentVariable("BENCH_SVGLOAD_FILES") == QLatin1String("designs");
    std::vector<QString> painted;
    if (generated) {
        if (!designsOnly) {
            for (int count : {1000, 10000, 50000})
                files.push_back(generate(folder, count));
            files.push_back(generateText(folder, 2000));
        }
        for (const auto& [name, text] : {std::make_pair(QStringLiteral("design-10000.svg"), svgdesigns::design(10000)),
                                         std::make_pair(QStringLiteral("design-50000.svg"), svgdesigns::design(50000)),
                                         std::make_pair(QStringLiteral("glyphs-2000.svg"),
                                                        svgdesigns::glyphText(2000, 24))}) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(text.data(), qint64(text.size())) == qint64(text.size())) {
                files.push_back(file.fileName());
                painted.push_back(file.fileName());
            }
        }
        if (qEnvironmentVariableIntValue("BENCH_SVGLOAD_GENERATE") == 1 && !kept.isEmpty())
            return 0;
    }
    if (qEnvironmentVariableIntValue("BENCH_SVGLOAD_INPROCESS") == 1) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        int appArgc = 1;
        QGuiApplication app(appArgc, argv);
        startedAsTheProgram();
        const bool qtSvg = qEnvironmentVariable("BENCH_SVGLOAD_SIDE") == QLatin1String("qtsvg");
        const bool paint = qEnvironmentVariableIntValue("BENCH_SVGLOAD_PAINT") == 1;
        for (const QString& path : files) {
            const QSize size = paint ? paintSize(drawingSize(path)) : QSize();
            const Result r = qtSvg ? loadQtSvg(path, size)
                                   : loadOurs(path, qEnvironmentVariable("BENCH_SVGLOAD_WRITE") != QLatin1String("0"), size);
            report(path, qtSvg ? "QSvgRenderer" : "design", r);
        }
        return 0;
    }
    const int rounds = std::max(1, qEnvironmentVariableIsSet("BENCH_SVGLOAD_ROUNDS")
                                       ? qEnvironmentVariableIntValue("BENCH_SVGLOAD_ROUNDS")
                                       : 5);
    std::printf("SVG file load, medians of %d rounds, design / QSvgRenderer::load (ratio)\n", rounds);
    int failures = 0;
    for (const QString& path : files) {
        std::vector<Result> ours, qt;
        const QSize paint = std::find(painted.begin(), painted.end(), path) != painted.end()
                                ? paintSize(drawingSize(path))
                                : QSize();
        for (int round = 0; round < rounds; ++round) {
            Result r;
            if (measure(path, true, r, false, paint))
                ours.push_back(r);
            else
                ++failures, std::printf("%s: the design's load failed\n", path.toLocal8Bit().constData());
            if (measure(path, false, r, false, paint))
                qt.push_back(r);
            else
                ++failures, std::printf("%s: QSvgRenderer's load failed\n", path.toLocal8Bit().constData());
        }
        if (!ours.empty() && !qt.empty())
            reportSideBySide(path, ours, qt);
        std::fflush(stdout);
    }
    if (generated && !designsOnly) {
        std::printf("Hostile drawings: refused, or loaded and written back\n");
        for (const QString& path : generateHostile(folder)) {
            Result ours;
            if (!measure(path, true, ours, true)) {
                ++failures, std::printf("%s: the design's load failed\n", path.toLocal8Bit().constData());
                continue;
            }
            report(path, "design", ours);
            std::fflush(stdout);
        }
    }
    return failures == 0 ? 0 : 1;
}
