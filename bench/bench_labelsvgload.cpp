// The label editor's SVG reader against QtSvg's QSvgRenderer loading the
// same file, in the same run and on one thread.
//
//   bench_labelsvgload [file.svg ...]
//
// Without files it generates a drawing of about 5 MB: 10,000 curved paths
// in translated groups of 50, 150 placed PNG pictures as data URIs, and
// pattern fills holding pictures. Arguments starting with "--" are ignored.
// Each file is loaded by both sides in turn, BENCH_LABELSVG_ROUNDS times
// (default 5); one line gives the median CPU time of each and the ratio.
// BENCH_LABELSVG_KEEP=folder writes the generated drawing there and keeps it.
// A second line times what opening it as a label element costs: the item's
// loadSvgFile and its first paint into the content image.

#include "canvassvgshape.h"
#include "svgfileparser.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

QString pictureUri(int seed)
{
    // A noisy picture, so that its PNG is not all repeats.
    QImage image(96, 64, QImage::Format_RGB32);
    quint32 state = 0x9e3779b9u * quint32(seed + 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xff000000u | ((state >> 8) & 0x3f3f3fu) | quint32(x * 2) << 16 | quint32(y * 3));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QByteArray generate()
{
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                 "viewBox='0 0 2000 2000' width='2000' height='2000'>\n<defs>\n");
    for (int p = 0; p < 10; ++p)
        svg += QStringLiteral("<pattern id='p%1' x='0' y='0' width='96' height='64' patternUnits='userSpaceOnUse'>"
                              "<image width='96' height='64' xlink:href='%2'/></pattern>\n").arg(p).arg(pictureUri(1000 + p));
    svg += QStringLiteral("</defs>\n");
    for (int g = 0; g < 200; ++g) {
        svg += QStringLiteral("<g transform='translate(%1,%2)'>\n").arg((g % 20) * 100).arg((g / 20) * 200);
        for (int i = 0; i < 50; ++i) {
            const int n = g * 50 + i;
            const double x = (i % 10) * 9.5, y = (i / 10) * 30.25;
            const QString fill = n % 25 == 0 ? QStringLiteral("url(#p%1)").arg(n % 10)
                                             : QStringLiteral("#%1").arg((n * 2654435761u) & 0xffffff, 6, 16, QLatin1Char('0'));
            svg += QStringLiteral("<path fill='%1' stroke='#202020' stroke-width='0.5' d='M%2 %3 C%4 %5 %6 %7 %8 %9 "
                                  "S%10 %11 %12 %13 Q%14 %15 %16 %17 L%18 %19 A4 3 15 0 1 %20 %21 Z "
                                  "m2 2 h3.5 v4.25 h-3.5 z'/>\n")
                       .arg(fill).arg(x).arg(y).arg(x + 2.5).arg(y - 4.125).arg(x + 6.75).arg(y - 4.5).arg(x + 9).arg(y)
                       .arg(x + 11.25).arg(y + 4.5).arg(x + 9).arg(y + 9).arg(x + 4.5).arg(y + 13.5).arg(x).arg(y + 9)
                       .arg(x - 1.5).arg(y + 6).arg(x).arg(y);
        }
        if (g % 4 != 3)
            svg += QStringLiteral("<image x='60' y='120' width='48' height='32' xlink:href='%1'/>\n").arg(pictureUri(g));
        svg += QStringLiteral("</g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    QStringList files;
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--", 2) != 0)
            files << QString::fromLocal8Bit(argv[i]);
    QTemporaryDir dir;
    if (files.isEmpty()) {
        const QString keep = qEnvironmentVariable("BENCH_LABELSVG_KEEP");
        const QString path = (keep.isEmpty() ? dir.path() : keep) + QStringLiteral("/paths10000.svg");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(generate());
        files << path;
    }
    const int rounds = qMax(1, qEnvironmentVariableIntValue("BENCH_LABELSVG_ROUNDS") ? qEnvironmentVariableIntValue("BENCH_LABELSVG_ROUNDS") : 5);
    for (const QString& file : files) {
        std::vector<double> ours, qtsvg;
        int elements = 0;
        bool qtLoaded = false;
        for (int r = 0; r < rounds; ++r) {
            double start = threadCpuSeconds();
            const SvgFileParser::ParseResult result = SvgFileParser::parseFile(file);
            ours.push_back(threadCpuSeconds() - start);
            elements = result.elements.size();
            start = threadCpuSeconds();
            QSvgRenderer renderer(file);
            qtsvg.push_back(threadCpuSeconds() - start);
            qtLoaded = renderer.isValid();
        }
        const double a = median(ours), b = median(qtsvg);
        std::printf("%s: %lld bytes, %d elements; label reader %.1f ms CPU, QtSvg load %.1f ms CPU%s, ratio %.2f\n",
                    qPrintable(QFileInfo(file).fileName()), qlonglong(QFileInfo(file).size()), elements, a * 1e3,
                    b * 1e3, qtLoaded ? "" : " (not loaded)", b > 0 ? a / b : 0.0);
        std::vector<double> load, paint;
        bool itemLoaded = false;
        for (int r = 0; r < rounds; ++r) {
            CanvasSvgShape item;
            double start = threadCpuSeconds();
            itemLoaded = item.loadSvgFile(file);
            load.push_back(threadCpuSeconds() - start);
            start = threadCpuSeconds();
            item.renderContent();
            paint.push_back(threadCpuSeconds() - start);
        }
        std::printf("%s: item loadSvgFile %.1f ms CPU%s, first paint %.1f ms CPU, together %.1f ms\n",
                    qPrintable(QFileInfo(file).fileName()), median(load) * 1e3, itemLoaded ? "" : " (not loaded)",
                    median(paint) * 1e3, (median(load) + median(paint)) * 1e3);
    }
    return 0;
}
