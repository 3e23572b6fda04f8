// An imported file looks like the file: small drawings are opened as a new
// design and their shapes' geometry, filled, is compared with what
// rsvg-convert draws of the same file at the same scale (72 dots an inch,
// so a user unit is a point, the design's unit). The program draws cut
// types its own way (outlines for cut lines); what is compared is where the
// shapes are and how big, not their paint.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The pixels of image whose alpha is at least half, as a mask.
QImage maskOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = qAlpha(in[x]) >= 128 ? 255 : 0;
    }
    return mask;
}

QRect boundsOf(const QImage& mask)
{
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (row[x])
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int count(const QImage& mask)
{
    int n = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            n += row[x] != 0;
    }
    return n;
}

// Pixels set in one mask with none set within a pixel of them in the other,
// counted both ways: edges that rasterisers place a pixel apart match.
int differing(const QImage& a, const QImage& b)
{
    const auto near = [](const QImage& mask, int x, int y) {
        for (int yy = std::max(0, y - 1); yy <= std::min(mask.height() - 1, y + 1); ++yy) {
            const uchar* row = mask.constScanLine(yy);
            for (int xx = std::max(0, x - 1); xx <= std::min(mask.width() - 1, x + 1); ++xx) {
                if (row[xx])
                    return true;
            }
        }
        return false;
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] && !near(b, x, y))
                ++n;
            if (rb[x] && !near(a, x, y))
                ++n;
        }
    }
    return n;
}

// What rsvg-convert draws of the file at 72 dots an inch.
QImage referenceRender(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("--dpi-x"), QStringLiteral("72"), QStringLiteral("--dpi-y"), QStringLiteral("72"),
                   QStringLiteral("-f"), QStringLiteral("png"), file});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

// The filled outlines of the design's shown leaves, in design units.
QPainterPath designGeometry(CSVGDocument& doc)
{
    QPainterPath all;
    for (CSVGElement* leaf : doc.GetSvgRoot()->GetShapeLeaves()) {
        auto* shape = leaf && leaf->IsShape() ? dynamic_cast<CSVGElementShape*>(leaf) : nullptr;
        if (!shape)
            continue;
        QPainterPath path = shape->GetPainterPath();
        path.setFillRule(Qt::WindingFill);
        all.addPath(path);
    }
    return all;
}

// A 12 x 6 picture of one opaque colour, as a data URI.
QString pictureUri()
{
    QImage picture(12, 6, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString drawing(const QString& rootAttributes, const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' ")
           + rootAttributes + QStringLiteral(">") + body + QStringLiteral("</svg>");
}

} // namespace

class TestSvgImportLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
            QFAIL("rsvg-convert is missing (Debian package librsvg2-bin, installed by scripts/setup)");
    }

    void matchesReference_data()
    {
        QTest::addColumn<QString>("svg");
        // Largest offset or size difference of the two boxes, in pixels.
        QTest::addColumn<int>("boxTolerance");
        // Largest share of the reference's pixels the two masks may differ in.
        QTest::addColumn<double>("areaTolerance");

        const QString anchor = QStringLiteral("<rect x='10' y='10' width='20' height='20' fill='#000'/>");
        const QString font =
            QStringLiteral("font-family='Noto Sans CJK SC' fill='#000'");
        QTest::newRow("shapes") << drawing(QStringLiteral("width='200' height='120'"),
                                           anchor + QStringLiteral("<circle cx='120' cy='60' r='30' fill='#000'/>"))
                                << 1 << 0.03;
        QTest::newRow("nested transforms")
            << drawing(QStringLiteral("width='240' height='200'"),
                       anchor
                           + QStringLiteral("<g transform='translate(60 20)'><g transform='scale(2) rotate(15)'>"
                                            "<rect x='10' y='5' width='30' height='20' fill='#000'/></g></g>"))
            << 2 << 0.04;
        QTest::newRow("text size and baseline")
            << drawing(QStringLiteral("width='300' height='140'"),
                       anchor + QStringLiteral("<text x='40' y='100' font-size='60' ") + font
                           + QStringLiteral(">HEX</text>"))
            << 3 << 0.12;
        QTest::newRow("text size in points")
            << drawing(QStringLiteral("width='300' height='140'"),
                       anchor + QStringLiteral("<text x='40' y='100' font-size='45pt' ") + font
                           + QStringLiteral(">HEX</text>"))
            << 3 << 0.12;
        QTest::newRow("text size in a style")
            << drawing(QStringLiteral("width='300' height='140'"),
                       anchor + QStringLiteral("<text x='40' y='100' style='font-size:60px' ") + font
                           + QStringLiteral(">HEX</text>"))
            << 3 << 0.12;
        QTest::newRow("text in a moved group")
            << drawing(QStringLiteral("width='300' height='160'"),
                       anchor + QStringLiteral("<g transform='translate(30 20)'><text x='10' y='100' font-size='60' ")
                           + font + QStringLiteral(">HEX</text></g>"))
            << 3 << 0.12;
        QTest::newRow("positioned image")
            << drawing(QStringLiteral("width='200' height='120'"),
                       anchor + QStringLiteral("<image x='90' y='50' width='48' height='24' xlink:href='")
                           + pictureUri() + QStringLiteral("'/>"))
            << 1 << 0.03;
        QTest::newRow("image in a moved group")
            << drawing(QStringLiteral("width='200' height='120'"),
                       anchor + QStringLiteral("<g transform='translate(40 30)'><image x='50' y='20' width='48' "
                                               "height='24' xlink:href='")
                           + pictureUri() + QStringLiteral("'/></g>"))
            << 1 << 0.03;
        const QString content = QStringLiteral("<rect x='0' y='0' width='10' height='10' fill='#000'/>"
                                               "<rect x='60' y='30' width='20' height='10' fill='#000'/>");
        QTest::newRow("root in mm") << drawing(QStringLiteral("width='100mm' height='50mm' viewBox='0 0 100 50'"),
                                               content)
                                    << 2 << 0.03;
        QTest::newRow("root in cm") << drawing(QStringLiteral("width='10cm' height='5cm' viewBox='0 0 100 50'"),
                                               content)
                                    << 2 << 0.03;
        QTest::newRow("root in inches") << drawing(QStringLiteral("width='4in' height='2in' viewBox='0 0 100 50'"),
                                                   content)
                                        << 2 << 0.03;
        QTest::newRow("root in points") << drawing(QStringLiteral("width='300pt' height='150pt' viewBox='0 0 100 50'"),
                                                   content)
                                        << 2 << 0.03;
        QTest::newRow("root in picas") << drawing(QStringLiteral("width='25pc' height='12.5pc' viewBox='0 0 100 50'"),
                                                  content)
                                       << 2 << 0.03;
        QTest::newRow("root in mm without a view box")
            << drawing(QStringLiteral("width='100mm' height='50mm'"), content) << 2 << 0.03;
    }

    void matchesReference()
    {
        QFETCH(QString, svg);
        QFETCH(int, boxTolerance);
        QFETCH(double, areaTolerance);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("drawing.svg"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(svg.toUtf8());
        }
        const QImage reference = referenceRender(path);
        QVERIFY2(!reference.isNull(), "rsvg-convert drew nothing");
        const QImage expected = maskOf(reference);
        const QRect expectedBox = boundsOf(expected);
        QVERIFY(!expectedBox.isEmpty());

        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot3(path.toStdWString()));
        const QPainterPath geometry = designGeometry(doc);
        QVERIFY(!geometry.isEmpty());
        // The design starts at the origin; its drawing is laid where the
        // reference's drawing starts.
        const QRectF designBox = geometry.boundingRect();
        QImage drawn(reference.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(expectedBox.x() - designBox.x(), expectedBox.y() - designBox.y());
            painter.fillPath(geometry, Qt::black);
        }
        const QImage actual = maskOf(drawn);
        if (qEnvironmentVariableIsSet("FERROW_LOOKS_DUMP")) {
            const QString stem = qEnvironmentVariable("FERROW_LOOKS_DUMP") + QLatin1Char('/')
                                 + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            reference.save(stem + QStringLiteral("-reference.png"));
            drawn.save(stem + QStringLiteral("-design.png"));
        }
        const QRect actualBox = boundsOf(actual);
        const QString boxes = QStringLiteral("reference %1,%2 %3x%4, design %5,%6 %7x%8")
                                  .arg(expectedBox.x())
                                  .arg(expectedBox.y())
                                  .arg(expectedBox.width())
                                  .arg(expectedBox.height())
                                  .arg(actualBox.x())
                                  .arg(actualBox.y())
                                  .arg(actualBox.width())
                                  .arg(actualBox.height());
        QVERIFY2(qAbs(actualBox.left() - expectedBox.left()) <= boxTolerance
                     && qAbs(actualBox.top() - expectedBox.top()) <= boxTolerance
                     && qAbs(actualBox.right() - expectedBox.right()) <= boxTolerance
                     && qAbs(actualBox.bottom() - expectedBox.bottom()) <= boxTolerance,
                 qPrintable(boxes));
        const double share = double(differing(expected, actual)) / count(expected);
        QVERIFY2(share <= areaTolerance, qPrintable(QStringLiteral("%1 of the pixels differ; ").arg(share) + boxes));
    }

    // What the program writes of an imported drawing reads back where it
    // was: the root's units, the texts' baselines and the images' places
    // are applied once.
    void writtenDrawingReadsBackInPlace_data()
    {
        QTest::addColumn<QString>("svg");
        const QString anchor = QStringLiteral("<rect x='10' y='10' width='20' height='20' fill='#000'/>");
        QTest::newRow("root in mm") << drawing(QStringLiteral("width='100mm' height='50mm' viewBox='0 0 100 50'"),
                                               anchor);
        QTest::newRow("text") << drawing(QStringLiteral("width='300' height='140'"),
                                         anchor + QStringLiteral("<text x='40' y='100' style='font-size:60px'>HEX</text>"));
        QTest::newRow("image") << drawing(QStringLiteral("width='200' height='120'"),
                                          anchor + QStringLiteral("<image x='90' y='50' width='48' height='24' "
                                                                  "xlink:href='")
                                              + pictureUri() + QStringLiteral("'/>"));
    }

    void writtenDrawingReadsBackInPlace()
    {
        QFETCH(QString, svg);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawing.svg"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(svg.toUtf8());
        }
        CSVGDocument first;
        QVERIFY(first.NewCanvasRoot3(path.toStdWString()));
        const QRectF before = designGeometry(first).boundingRect();
        CSVGDocument second;
        QVERIFY(second.NewCanvasRoot4(first.GetSvgText(), QString()));
        const QRectF after = designGeometry(second).boundingRect();
        QVERIFY2(qAbs(after.width() - before.width()) < 0.5 && qAbs(after.height() - before.height()) < 0.5,
                 qPrintable(QStringLiteral("%1x%2 read back as %3x%4")
                                .arg(before.width())
                                .arg(before.height())
                                .arg(after.width())
                                .arg(after.height())));
    }

    // Root sizes that are no sane length leave the drawing at one point a
    // user unit.
    void unusableRootSizesAreIgnored_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("huge") << QStringLiteral("width='1e30mm' height='1e30mm' viewBox='0 0 100 50'");
        QTest::newRow("negative") << QStringLiteral("width='-100mm' height='-50mm' viewBox='0 0 100 50'");
        QTest::newRow("not a number") << QStringLiteral("width='NaNmm' height='infmm' viewBox='0 0 100 50'");
        QTest::newRow("empty view box") << QStringLiteral("width='100mm' height='50mm' viewBox='0 0 0 0'");
        QTest::newRow("broken view box") << QStringLiteral("width='100mm' height='50mm' viewBox='0 0 1e400 x'");
        QTest::newRow("tiny view box") << QStringLiteral("width='1000in' height='1000in' viewBox='0 0 1e-9 1e-9'");
        QTest::newRow("unknown unit") << QStringLiteral("width='100qq' height='50qq' viewBox='0 0 100 50'");
    }

    void unusableRootSizesAreIgnored()
    {
        QFETCH(QString, root);
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(drawing(root, QStringLiteral("<rect x='0' y='0' width='10' height='10'/>"
                                                                 "<rect x='60' y='30' width='20' height='10'/>"))
                                       .toStdWString(),
                                   QString()));
        const QRectF box = designGeometry(doc).boundingRect();
        QVERIFY2(qAbs(box.width() - 80) < 0.01 && qAbs(box.height() - 40) < 0.01,
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    }
};

FERROW_TEST_MAIN(TestSvgImportLooks)
#include "tst_svgimportlooks.moc"
