// An imported file looks like the file: small drawings are opened as a new
// design and their shapes' geometry, filled, is compared with what
// rsvg-convert draws of the same file at the same scale (72 dots an inch,
// so a user unit is a point, the design's unit). The program draws cut
// types its own way (outlines for cut lines); what is compared is where the
// shapes are and how big, not their paint. Clipped shapes are checked at
// points the reference paints and points it leaves.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

// The pixels of image whose alpha is at least half, as a mask.
QImage maskOf(const QImage& image)
{
    // The conversion gives plain 32-bit pixels with alpha not multiplied into the colours, so a
    // row can be read as QRgb whatever format the source image had.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    // Grayscale8 holds one byte a pixel, but rows may be padded, so the masks are read and written
    // row by row through scan lines and not as one block.
    mask.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = qAlpha(in[x]) >= 128 ? 255 : 0;
    }
    return mask;
}

// The smallest rectangle around the set pixels. QRect edges are inclusive: pixels 10 to 29 give
// left 10, right 29 and width 20. A mask with nothing set gives a null rectangle, which the caller
// has to rule out before it uses the position.
QRect boundsOf(const QImage& mask)
{
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            // Uniting with a null rectangle returns the other one, so the first set pixel starts
            // the box without a special case.
            if (row[x])
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// How many pixels are set. The comparison with the reference divides by this, so it must not be
// zero there; the check for an empty box beforehand sees to that.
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
    // Looks at the 3 x 3 block around a pixel, cut off at the mask's borders so that pixels on an
    // edge or in a corner read no memory outside it.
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
            // The two tests are separate because a shape missing from one mask shows up in just
            // one direction: what a has too much is counted here, what b has too much below.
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
    // No output file is named, so the tool writes the PNG to standard output. The dots an inch are
    // set for both axes because they decide how many pixels a length in mm, cm or inches takes.
    process.start(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("--dpi-x"), QStringLiteral("72"), QStringLiteral("--dpi-y"), QStringLiteral("72"),
                   QStringLiteral("-f"), QStringLiteral("png"), file});
    // The wait comes first: the exit code means nothing until the process has ended.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

// The filled outlines of the design's shown leaves, in design units.
QPainterPath designGeometry(CSVGDocument& doc)
{
    QPainterPath all;
    for (CSVGElement* leaf : doc.GetSvgRoot()->GetShapeLeaves()) {
        // A leaf that is null, is no shape or is of another class is passed over, so it adds
        // nothing to the geometry; callers notice if nothing at all is left.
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

// Wraps body in a root element. Attribute values in both arguments are in single quotes, like
// those here. The xlink namespace has to be declared because images and uses refer through
// xlink:href.
QString drawing(const QString& rootAttributes, const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' ")
           + rootAttributes + QStringLiteral(">") + body + QStringLiteral("</svg>");
}


// Points "x,y x,y ..." in the file's user units.
QList<QPointF> pointsOf(const QString& text)
{
    QList<QPointF> points;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        points.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
    }
    return points;
}

// Where the picture, drawn at scale pixels a user unit, is and is not
// painted: empty when it agrees with both lists, else the first point that
// disagrees.
QString disagreement(const QImage& picture, double scale, const QString& shown, const QString& hidden)
{
    for (const bool on : {true, false}) {
        for (const QPointF& point : pointsOf(on ? shown : hidden)) {
            // Rounding down, unlike cutting off the fraction, keeps a coordinate such as -0.5
            // outside the picture instead of moving it to pixel 0.
            const QPoint pixel(int(std::floor(point.x() * scale)), int(std::floor(point.y() * scale)));
            // A point outside the picture counts as not painted: it fails in the shown list and
            // passes in the hidden one. The range is tested first, since pixel() must not be asked
            // for a place outside.
            const bool painted = picture.valid(pixel) && qAlpha(picture.pixel(pixel)) >= 128;
            if (painted != on)
                return QStringLiteral("%1,%2 %3").arg(point.x()).arg(point.y()).arg(on ? "not painted" : "painted");
        }
    }
    return QString();
}

// The design as the canvas paints it, one pixel a design unit.
QImage paintedDesign(CSVGDocument& doc, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CSVGMatrix view;
    dynamic_cast<CSVGElementShape*>(doc.GetSvgRoot())->Draw(&painter, &view);
    // Painting is ended before the image is returned, so that no painter is still active on it
    // when it is handed over.
    painter.end();
    return image;
}

// The file is closed, and so flushed, when the function returns; a process started afterwards
// reads the whole text. Writing an empty text returns 0 bytes and still counts as success.
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the latter fills a table,
// and the former runs once for each row and fetches the columns by name. Column names and types
// must therefore agree between the two.
class TestSvgImportLooks : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. A failure here keeps the tests from running at all, so a
    // missing tool gives one clear message instead of an error for each row.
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

        // The design is moved onto the reference before they are compared, which would hide a
        // wrong offset of a lone shape. This square has no transform of its own, so a shape that
        // lands in the wrong place changes its distance to the square, and with it the box.
        const QString anchor = QStringLiteral("<rect x='10' y='10' width='20' height='20' fill='#000'/>");
        const QString font =
            QStringLiteral("font-family='Noto Sans CJK SC' fill='#000'");
        QTest::newRow("shapes") << drawing(QStringLiteral("width='200' height='120'"),
                                           anchor + QStringLiteral("<circle cx='120' cy='60' r='30' fill='#000'/>"))
                                << 1 << 0.03;
        // Checks the order in which transforms are joined. The rect's corner 10,5 turns to about
        // 8.4,7.4, doubles to 16.7,14.8 and moves to 76.7,34.8; any other order puts it elsewhere.
        QTest::newRow("nested transforms")
            << drawing(QStringLiteral("width='240' height='200'"),
                       anchor
                           + QStringLiteral("<g transform='translate(60 20)'><g transform='scale(2) rotate(15)'>"
                                            "<rect x='10' y='5' width='30' height='20' fill='#000'/></g></g>"))
            << 2 << 0.04;
        // Each form of a transform list, on a shape and on a group, placed
        // beside an anchor that has none.
        const struct
        {
            // Ends the names of two rows, one for a shape and one for a group.
            const char* name;
            // Goes into the attribute as it stands. Some forms rely on number syntax: "20-10" is
            // 20 and -10, ".5.75" is 0.5 and 0.75, and "2e1" is 20. An XML parser turns a raw tab
            // in an attribute into a space but keeps "&#10;" as a line break, so both are tried.
            // "Rotate" with a capital is no transform function and voids the whole list, the good
            // translate before it included.
            const char* transform;
        } transforms[] = {
            {"rotate about the origin", "rotate(10)"},
            {"rotate about a centre", "rotate(30 120 70)"},
            {"rotate about a centre, commas", "rotate(-45,120,70)"},
            {"translate, one number", "translate(40)"},
            {"translate, two numbers", "translate(40 30)"},
            {"scale, one number", "scale(1.5)"},
            {"scale, two numbers", "scale(1.5, 0.5)"},
            {"skewX", "skewX(30)"},
            {"skewY", "skewY(20)"},
            {"matrix", "matrix(1 0.2 -0.3 1 20 10)"},
            {"list with commas", "translate(20,10),rotate(15, 120, 70) , scale(1.2)"},
            {"list without separators", "translate(20,10)rotate(15)scale(1.2)"},
            {"exponents", "translate(2e1 1E1) scale(12e-1) rotate(1.5e+1)"},
            {"signs and dots between numbers", "translate(20-10) scale(.5.75)"},
            {"tabs and line breaks", "&#10;\ttranslate ( 20 ,&#9;10 )&#13;&#10; rotate( 15\t120 70 ) "},
            {"a void list moves nothing", "translate(40) Rotate(30)"},
        };
        for (const auto& form : transforms) {
            const QString transform = QString::fromLatin1(form.transform);
            const QString size = QStringLiteral("width='300' height='240'");
            // The rect spans 100..140 x 60..80, so its middle is 120,70, the centre that some of
            // the forms turn about: those must leave its middle where it is, while a turn about
            // the origin moves it.
            QTest::newRow(qPrintable(QStringLiteral("transform on a shape: %1").arg(QLatin1String(form.name))))
                << drawing(size, anchor
                                     + QStringLiteral("<rect x='100' y='60' width='40' height='20' fill='#000' "
                                                      "transform='%1'/>")
                                           .arg(transform))
                << 2 << 0.04;
            // Two shapes in the group show that the transform reaches both and keeps them in the
            // same relation to each other, not merely that the group as a whole lands in place.
            QTest::newRow(qPrintable(QStringLiteral("transform on a group: %1").arg(QLatin1String(form.name))))
                << drawing(size, anchor
                                     + QStringLiteral("<g transform='%1'><circle cx='110' cy='70' r='10' fill='#000'/>"
                                                      "<rect x='125' y='60' width='30' height='20' fill='#000'/></g>")
                                           .arg(transform))
                << 2 << 0.04;
        }
        // HEX has no descenders, so the bottom of the letters is the baseline at y 100. As the
        // square ends at 30, the bottom and right edges of the common box belong to the text, and
        // a wrong size or baseline moves them. The tolerances are wider than for plain shapes, as
        // glyph outlines are drawn by two different text engines.
        QTest::newRow("text size and baseline")
            << drawing(QStringLiteral("width='300' height='140'"),
                       anchor + QStringLiteral("<text x='40' y='100' font-size='60' ") + font
                           + QStringLiteral(">HEX</text>"))
            << 3 << 0.12;
        // At 72 dots an inch a point is one user unit, so this text is 45 units high and not 60,
        // as it would be at 96 dots.
        QTest::newRow("text size in points")
            << drawing(QStringLiteral("width='300' height='140'"),
                       anchor + QStringLiteral("<text x='40' y='100' font-size='45pt' ") + font
                           + QStringLiteral(">HEX</text>"))
            << 3 << 0.12;
        // The size stands in the style text alone, with no font-size attribute to fall back on.
        QTest::newRow("text size in a style")
            << drawing(QStringLiteral("width='300' height='140'"),
                       anchor + QStringLiteral("<text x='40' y='100' style='font-size:60px' ") + font
                           + QStringLiteral(">HEX</text>"))
            << 3 << 0.12;
        // The group's move and the text's own position add up: the text starts at 40 with its
        // baseline at 120.
        QTest::newRow("text in a moved group")
            << drawing(QStringLiteral("width='300' height='160'"),
                       anchor + QStringLiteral("<g transform='translate(30 20)'><text x='10' y='100' font-size='60' ")
                           + font + QStringLiteral(">HEX</text></g>"))
            << 3 << 0.12;
        // The picture of 12 x 6 pixels has to be stretched to 90..138 x 50..74; placed at its own
        // size or at the origin, it would change the box.
        QTest::newRow("positioned image")
            << drawing(QStringLiteral("width='200' height='120'"),
                       anchor + QStringLiteral("<image x='90' y='50' width='48' height='24' xlink:href='")
                           + pictureUri() + QStringLiteral("'/>"))
            << 1 << 0.03;
        // 50,20 moved by 40,30 gives 90,50, the same place as in the row before.
        QTest::newRow("image in a moved group")
            << drawing(QStringLiteral("width='200' height='120'"),
                       anchor + QStringLiteral("<g transform='translate(40 30)'><image x='50' y='20' width='48' "
                                               "height='24' xlink:href='")
                           + pictureUri() + QStringLiteral("'/></g>"))
            << 1 << 0.03;
        // Two rects that together span 0..80 x 0..40 user units. The gap between them grows with
        // the scale, so a wrong scale shows in the box and in the pixels alike.
        const QString content = QStringLiteral("<rect x='0' y='0' width='10' height='10' fill='#000'/>"
                                               "<rect x='60' y='30' width='20' height='10' fill='#000'/>");
        // 100 mm are 283.46 points for 100 units, so a unit is 2.8346 points and the content spans
        // about 226.8 x 113.4.
        QTest::newRow("root in mm") << drawing(QStringLiteral("width='100mm' height='50mm' viewBox='0 0 100 50'"),
                                               content)
                                    << 2 << 0.03;
        QTest::newRow("root in cm") << drawing(QStringLiteral("width='10cm' height='5cm' viewBox='0 0 100 50'"),
                                               content)
                                    << 2 << 0.03;
        // 4 inches are 288 points for 100 units: the scale is 2.88 and the content spans 230.4 x
        // 115.2.
        QTest::newRow("root in inches") << drawing(QStringLiteral("width='4in' height='2in' viewBox='0 0 100 50'"),
                                                   content)
                                        << 2 << 0.03;
        QTest::newRow("root in points") << drawing(QStringLiteral("width='300pt' height='150pt' viewBox='0 0 100 50'"),
                                                   content)
                                        << 2 << 0.03;
        // A pica is 12 points, so 25pc are 300 points, the same scale of 3 as in the row before.
        QTest::newRow("root in picas") << drawing(QStringLiteral("width='25pc' height='12.5pc' viewBox='0 0 100 50'"),
                                                  content)
                                       << 2 << 0.03;
        // Without a view box the size sets just the page: a user unit stays one point and the
        // content spans 80 x 40, not 226.8 x 113.4.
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
            // The inner block closes the file, which writes out what is buffered, before the tool
            // and the program read it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(svg.toUtf8());
        }
        const QImage reference = referenceRender(path);
        QVERIFY2(!reference.isNull(), "rsvg-convert drew nothing");
        const QImage expected = maskOf(reference);
        const QRect expectedBox = boundsOf(expected);
        // An empty reference box would make the move below meaningless and the share of differing
        // pixels a division by zero.
        QVERIFY(!expectedBox.isEmpty());

        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot3(path.toStdWString()));
        const QPainterPath geometry = designGeometry(doc);
        QVERIFY(!geometry.isEmpty());
        // The design starts at the origin; its drawing is laid where the
        // reference's drawing starts.
        const QRectF designBox = geometry.boundingRect();
        // Takes the reference's size, as differing() requires. Geometry that reaches beyond it is
        // cut off.
        QImage drawn(reference.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            // Antialiasing turns the covered part of a pixel into its alpha, so the mask's
            // threshold sets a pixel about half covered, as it does for the reference.
            painter.setRenderHint(QPainter::Antialiasing);
            // In the row "shapes" the reference's box starts at 10,10, so a design that starts at
            // 0,0 is moved by 10,10. The design's box need not lie on whole pixels; its exact
            // corner is taken.
            painter.translate(expectedBox.x() - designBox.x(), expectedBox.y() - designBox.y());
            painter.fillPath(geometry, Qt::black);
        }
        const QImage actual = maskOf(drawn);
        // For looking at a failing row: the variable names an existing directory, and both
        // pictures are saved there before the comparisons can end the test. The row "root in mm"
        // gives root_in_mm-reference.png and root_in_mm-design.png. Whether saving worked is not
        // checked and does not affect the result.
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
        // The four edges are compared one by one, so both a shift and a difference in size must
        // stay within the tolerance.
        QVERIFY2(qAbs(actualBox.left() - expectedBox.left()) <= boxTolerance
                     && qAbs(actualBox.top() - expectedBox.top()) <= boxTolerance
                     && qAbs(actualBox.right() - expectedBox.right()) <= boxTolerance
                     && qAbs(actualBox.bottom() - expectedBox.bottom()) <= boxTolerance,
                 qPrintable(boxes));
        // Differences of both directions are divided by the reference's pixels alone, so the share
        // can exceed 1. In the row "shapes" the reference has about 400 + 2827 pixels, so a share
        // of 0.03 allows some 96 stray ones.
        const double share = double(differing(expected, actual)) / count(expected);
        QVERIFY2(share <= areaTolerance, qPrintable(QStringLiteral("%1 of the pixels differ; ").arg(share) + boxes));
    }

    // What the program writes of an imported drawing reads back where it
    // was: the root's units, the texts' baselines and the images' places
    // are applied once.
    void writtenDrawingReadsBackInPlace_data()
    {
        QTest::addColumn<QString>("svg");
        // The test compares sizes of the whole box, so a text or picture that moves is noticed by
        // its changed distance to this square.
        const QString anchor = QStringLiteral("<rect x='10' y='10' width='20' height='20' fill='#000'/>");
        // The square is 20 x 2.8346 = 56.7 points wide after the import. Were the unit applied
        // again on reading back, it would be about 160.7.
        QTest::newRow("root in mm") << drawing(QStringLiteral("width='100mm' height='50mm' viewBox='0 0 100 50'"),
                                               anchor);
        QTest::newRow("text") << drawing(QStringLiteral("width='300' height='140'"),
                                         anchor + QStringLiteral("<text x='40' y='100' style='font-size:60px'>HEX</text>"));
        // The box spans 10..138 x 10..74, which is 128 x 64. With the picture's place added a
        // second time it would start at 180,100 and the box would be 218 x 114.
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
        // The written text is passed on directly, without a file in between. It is taken after the
        // first import, so it holds the design as the program keeps it and not the source drawing.
        QVERIFY(second.NewCanvasRoot4(first.GetSvgText(), QString()));
        const QRectF after = designGeometry(second).boundingRect();
        // Positions are not compared, just width and height, with less than half a unit of
        // difference allowed.
        QVERIFY2(qAbs(after.width() - before.width()) < 0.5 && qAbs(after.height() - before.height()) < 0.5,
                 qPrintable(QStringLiteral("%1x%2 read back as %3x%4")
                                .arg(before.width())
                                .arg(before.height())
                                .arg(after.width())
                                .arg(after.height())));
    }

    // A clipped shape shows where the file shows it: its clip moves and
    // scales with the transforms folded into it and with the placing of
    // the design, after saving and reading the design again too. Points
    // are in the file's user units; corner is where the drawing starts
    // unclipped, which the design is moved to.
    void clipsShowWhereTheFileShowsThem_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        // Whether the reference agrees: it draws no clip through a cycle.
        QTest::addColumn<bool>("checkReference");

        const QString px = QStringLiteral("width='200' height='120'");
        const QString mm = QStringLiteral("width='200mm' height='120mm' viewBox='0 0 200 120'");
        // Points a user unit in the mm drawings, where the view box makes a unit one millimetre:
        // about 2.8346. The rows in px use 1.
        const double mmScale = 72.0 / 25.4;
        const QString clip = QStringLiteral("<clipPath id='c'><rect x='20' y='20' width='20' height='30'/></clipPath>");
        // The id ends in _ct_jc, the cut type that the test also sets after reopening to have
        // shapes filled. The points to check lie inside the shape, so an outline alone would not
        // do.
        const QString circle = QStringLiteral("<circle id='s_ct_jc' cx='40' cy='40' r='18' fill='#000'/>");
        // A clip on an element lives in that element's coordinates, its own transform included, so
        // the clip has to move by 30,10 with the circle. Left behind at 20..40 x 20..50, it would
        // miss the circle altogether and nothing would be painted.
        const QString moved = QStringLiteral("<g clip-path='url(#c)' transform='translate(30 10)'>") + circle
                              + QStringLiteral("</g>");
        // The circle lies at 52..88 x 32..68, its clip at 50..70 x 30..60.
        const QString movedShown = QStringLiteral("60,50 62,45");
        // Both points lie within the circle but outside the clip, one to its right and one below.
        // They are painted if the clip is lost, which the shown points alone would not reveal.
        const QString movedHidden = QStringLiteral("80,50 65,65");
        QTest::newRow("group, translated, clip in defs, px")
            << drawing(px, QStringLiteral("<defs>") + clip + QStringLiteral("</defs>") + moved) << 1.0
            << QPointF(52, 32) << movedShown << movedHidden << true;
        QTest::newRow("group, translated, clip in defs, mm")
            << drawing(mm, QStringLiteral("<defs>") + clip + QStringLiteral("</defs>") + moved) << mmScale
            << QPointF(52, 32) << movedShown << movedHidden << true;
        // A clip path is not drawn itself wherever it stands, so it must not add a shape to the
        // design or move the corner.
        QTest::newRow("group, translated, clip outside defs, mm")
            << drawing(mm, clip + moved) << mmScale << QPointF(52, 32) << movedShown << movedHidden << true;
        // The rect moved by 20,20 covers 20..40 x 20..50, the same clip as before, so the same
        // points apply; the next row gets there through the clip path's transform.
        QTest::newRow("clip content moved by its own transform, mm")
            << drawing(mm, QStringLiteral("<defs><clipPath id='c'><rect x='0' y='0' width='20' height='30' "
                                          "transform='translate(20 20)'/></clipPath></defs>")
                               + moved)
            << mmScale << QPointF(52, 32) << movedShown << movedHidden << true;
        QTest::newRow("clip path with its own transform, mm")
            << drawing(mm, QStringLiteral("<defs><clipPath id='c' transform='translate(20 20)'><rect x='0' y='0' "
                                          "width='20' height='30'/></clipPath></defs>")
                               + moved)
            << mmScale << QPointF(52, 32) << movedShown << movedHidden << true;
        // The circle lies at 252..288 x 232..268 and its clip at 250..270 x 230..260. So far from
        // the origin a small error in scaling the clip's offset grows to a visible shift.
        QTest::newRow("large file in mm")
            << drawing(QStringLiteral("width='300mm' height='300mm' viewBox='0 0 300 300'"),
                       QStringLiteral("<defs>") + clip
                           + QStringLiteral("</defs><g clip-path='url(#c)' transform='translate(230 210)'>") + circle
                           + QStringLiteral("</g>"))
            << mmScale << QPointF(252, 232) << QStringLiteral("260,250 262,245")
            << QStringLiteral("280,250 265,265") << true;

        // The shape at 10..70 x 10..70, its clip at 20..40 x 20..60.
        const QString scaledShape =
            QStringLiteral("<clipPath id='c'><rect x='10' y='10' width='10' height='20'/></clipPath>"
                           "<rect id='s_ct_jc' x='5' y='5' width='30' height='30' transform='scale(2)' "
                           "clip-path='url(#c)' fill='#000'/>");
        // Clip and shape both double. A clip that missed the scaling would stay at 10..20 x 10..30
        // and leave 30,40 unpainted.
        QTest::newRow("shape, scaled, px") << drawing(px, scaledShape) << 1.0 << QPointF(10, 10)
                                           << QStringLiteral("30,40 25,25") << QStringLiteral("50,40 30,65") << true;
        QTest::newRow("shape, scaled, mm") << drawing(mm, scaledShape) << mmScale << QPointF(10, 10)
                                           << QStringLiteral("30,40 25,25") << QStringLiteral("50,40 30,65") << true;

        // Turned about (50, 50): the shape at 40..60 x 20..80, its clip at
        // 40..60 x 20..50.
        const QString turnClip = QStringLiteral("<defs><clipPath id='c'><rect x='20' y='40' width='30' height='20'/>"
                                                "</clipPath></defs>");
        // The marker at the end takes further attributes: nothing when the group around the shape
        // turns it, or the transform when the shape does so itself.
        const QString turnShape = QStringLiteral("<rect id='s_ct_jc' x='20' y='40' width='60' height='20' "
                                                 "clip-path='url(#c)' fill='#000'%1/>");
        QTest::newRow("shape in a rotated group, mm")
            << drawing(mm, turnClip + QStringLiteral("<g transform='rotate(90 50 50)'>") + turnShape.arg(QString())
                               + QStringLiteral("</g>"))
            << mmScale << QPointF(40, 20) << QStringLiteral("50,35 45,25") << QStringLiteral("50,65 55,75") << true;
        QTest::newRow("shape, rotated, px")
            << drawing(px, turnClip + turnShape.arg(QStringLiteral(" transform='rotate(90 50 50)'"))) << 1.0
            << QPointF(40, 20) << QStringLiteral("50,35 45,25") << QStringLiteral("50,65 55,75") << true;

        // The shape at 40..100 x 40..80, its clip at 40..70 x 40..80.
        QTest::newRow("group in a scaled group, px")
            << drawing(px, QStringLiteral("<defs><clipPath id='c'><rect x='20' y='20' width='15' height='20'/>"
                                          "</clipPath></defs><g transform='scale(2)'><g clip-path='url(#c)'>"
                                          "<rect id='s_ct_jc' x='20' y='20' width='30' height='20' fill='#000'/>"
                                          "</g></g>"))
            << 1.0 << QPointF(40, 40) << QStringLiteral("55,60") << QStringLiteral("85,60 72,60") << true;

        // One clip for two shapes: shown at 20..30 x 10..20 and at
        // 60..80 x 10..30.
        const QString shared = QStringLiteral(
            "<defs><clipPath id='c'><rect x='0' y='0' width='10' height='10'/></clipPath></defs>"
            "<rect id='a_ct_jc' width='20' height='20' transform='translate(20 10)' clip-path='url(#c)' fill='#000'/>"
            "<rect id='b_ct_jc' width='20' height='20' transform='translate(60 10) scale(2)' clip-path='url(#c)' "
            "fill='#000'/>");
        QTest::newRow("one clip, two transforms, px")
            << drawing(px, shared) << 1.0 << QPointF(20, 10) << QStringLiteral("25,15 70,20 75,25")
            << QStringLiteral("35,15 90,20 70,40") << true;
        QTest::newRow("one clip, two transforms, mm")
            << drawing(mm, shared) << mmScale << QPointF(20, 10) << QStringLiteral("25,15 70,20 75,25")
            << QStringLiteral("35,15 90,20 70,40") << true;

        // The attribute is replaced in a copy, because replace() changes the string it is called
        // on and the original is const.
        QTest::newRow("clip in a style, group, mm")
            << drawing(mm, QStringLiteral("<defs>") + clip + QStringLiteral("</defs>")
                               + QString(moved).replace(QStringLiteral("clip-path='url(#c)'"),
                                                        QStringLiteral("style='clip-path:url(#c)'")))
            << mmScale << QPointF(52, 32) << movedShown << movedHidden << true;
        // replace() changes each occurrence, so both shapes name the clip in their style.
        QTest::newRow("clip in a style, two shapes, px")
            << drawing(px, QString(shared).replace(QStringLiteral("clip-path='url(#c)'"),
                                                   QStringLiteral("style='clip-path:url(#c)'")))
            << 1.0 << QPointF(20, 10) << QStringLiteral("25,15 70,20 75,25") << QStringLiteral("35,15 90,20 70,40")
            << true;
        // The picture at 40..88 x 20..44, its clip at 50..70 x 30..60.
        const QString picture = QStringLiteral("<image x='10' y='10' width='48' height='24' xlink:href='")
                                + pictureUri() + QStringLiteral("'%1/>");
        QTest::newRow("picture in a moved group, mm")
            << drawing(mm, QStringLiteral("<defs>") + clip
                               + QStringLiteral("</defs><g clip-path='url(#c)' transform='translate(30 10)'>")
                               + picture.arg(QString()) + QStringLiteral("</g>"))
            << mmScale << QPointF(40, 20) << QStringLiteral("60,40 55,35") << QStringLiteral("45,40 80,40") << true;
        QTest::newRow("picture, translated, mm")
            << drawing(mm, QStringLiteral("<defs>") + clip + QStringLiteral("</defs>")
                               + picture.arg(QStringLiteral(" clip-path='url(#c)' transform='translate(30 10)'")))
            << mmScale << QPointF(40, 20) << QStringLiteral("60,40 55,35") << QStringLiteral("45,40 80,40") << true;
        // An anchor at the origin holds the drawing's corner there. The
        // first H's right stem and bar lie in the clip, its left stem and
        // the second H left of it and right of it.
        const QString anchor = QStringLiteral("<rect id='a_ct_jc' x='0' y='0' width='4' height='4' fill='#000'/>");
        // Where the letters' outlines begin depends on the font, so the text can't give a corner
        // known beforehand; the square at 0,0 does. Moved by 30,10, the text starts at 40 and the
        // clip covers 50..70 x 30..60.
        const QString text = QStringLiteral("<text id='t_ct_jc' x='10' y='50' font-size='40' "
                                            "font-family='Noto Sans CJK SC' fill='#000'%1>HHH</text>");
        // The shown point 2,2 lies in the square, which has no clip: it shows that the square is
        // painted whole and that the design's corner is where the other points assume it.
        QTest::newRow("text, translated, mm")
            << drawing(mm, QStringLiteral("<defs>") + clip + QStringLiteral("</defs>") + anchor
                               + text.arg(QStringLiteral(" clip-path='url(#c)' transform='translate(30 10)'")))
            << mmScale << QPointF(0, 0) << QStringLiteral("63,50 55,44 2,2") << QStringLiteral("46,50 76,50") << true;
        QTest::newRow("text in a moved group, mm")
            << drawing(mm, QStringLiteral("<defs>") + clip + QStringLiteral("</defs>") + anchor
                               + QStringLiteral("<g clip-path='url(#c)' transform='translate(30 10)'>")
                               + text.arg(QString()) + QStringLiteral("</g>"))
            << mmScale << QPointF(0, 0) << QStringLiteral("63,50 55,44 2,2") << QStringLiteral("46,50 76,50") << true;
        // A reference to a clip that doesn't exist clips nothing. The shape at 20..50 x 10..40 is
        // painted whole, and the hidden points lie outside the shape itself.
        QTest::newRow("clip naming nothing")
            << drawing(mm, QStringLiteral("<rect id='s_ct_jc' x='10' y='10' width='30' height='30' "
                                          "transform='translate(10 0)' clip-path='url(#none)' fill='#000'/>"))
            << mmScale << QPointF(20, 10) << QStringLiteral("30,25 45,25") << QStringLiteral("60,25 30,45") << true;
        // The import has to come to an end in spite of the cycle. The design is expected to clip
        // with the rect alone, as if the use were not there, so the points of the plain clip apply
        // to it but not to the reference.
        QTest::newRow("clip naming itself through a use")
            << drawing(mm, QStringLiteral("<defs><clipPath id='c'><rect x='20' y='20' width='20' height='30'/>"
                                          "<use xlink:href='#c'/></clipPath></defs>")
                               + moved)
            << mmScale << QPointF(52, 32) << movedShown << movedHidden << false;
    }

    void clipsShowWhereTheFileShowsThem()
    {
        QFETCH(QString, svg);
        QFETCH(double, scale);
        QFETCH(QPointF, corner);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        QFETCH(bool, checkReference);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("drawing.svg"));
        QVERIFY(writeFile(path, svg));
        // Rendered even in the row where its pixels are not checked, because its size also sets
        // the size of the design's pictures.
        const QImage reference = referenceRender(path);
        QVERIFY2(!reference.isNull(), "rsvg-convert drew nothing");
        if (checkReference) {
            // Tests the row itself first: if the points are wrong for the drawing, the message
            // says "reference" and the program isn't blamed.
            const QString wrong = disagreement(reference, scale, shown, hidden);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("reference: ") + wrong));
        }
        // The design starts at the drawing's corner.
        QString designShown, designHidden;
        // Point 60,50 with the corner 52,32 becomes 8,18 in the design, still in user units; at
        // the mm scale that is pixel 22,51. The corner is that of the unclipped drawing, so it
        // holds although the clip hides part of the shape.
        for (const bool on : {true, false}) {
            QString& out = on ? designShown : designHidden;
            for (const QPointF& point : pointsOf(on ? shown : hidden))
                out += QStringLiteral("%1,%2 ").arg(point.x() - corner.x()).arg(point.y() - corner.y());
        }
        const QSize size = reference.size();

        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot3(path.toStdWString()));
        QString wrong = disagreement(paintedDesign(doc, size), scale, designShown, designHidden);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("opened: ") + wrong));
        // Putting the clips in place is part of the import: no step to undo.
        QCOMPARE(doc.GetUndoManager()->count(), 0);

        // The design written and read again keeps its clips where they were
        // (a clip named in a style text is written; the attribute is not).
        const QString saved = QString::fromStdWString(doc.GetSvgText());
        const QString savedPath = dir.filePath(QStringLiteral("saved.svg"));
        QVERIFY(writeFile(savedPath, saved));
        CSVGDocument reopened;
        QVERIFY(reopened.NewCanvasRoot3(savedPath.toStdWString()));
        // Applies to the two rows that name their clip in a style. In the others the clip's effect
        // after reopening is not checked, just the number of clip paths below.
        if (svg.contains(QLatin1String("style='clip-path"))) {
            // Written without its cut type, a shape reads back as a line:
            // filled again to be seen.
            for (CSVGElement* leaf : reopened.GetSvgRoot()->GetShapeLeaves()) {
                // Changes the design in memory, after the file was read, so it affects what is
                // painted and leaves the clips themselves as they were read.
                leaf->SetAttribute(L"ctype", L"_ct_jc", true);
                leaf->SetAttribute(L"fill-opacity", L"1", true);
            }
            wrong = disagreement(paintedDesign(reopened, size), scale, designShown, designHidden);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("reopened: ") + wrong));
        }
        // Saved again, the design holds no more clip paths than before.
        QCOMPARE(QString::fromStdWString(reopened.GetSvgText()).count(QStringLiteral("<clipPath")),
                 saved.count(QStringLiteral("<clipPath")));
    }

    // Root sizes that are no sane length leave the drawing at one point a
    // user unit.
    void unusableRootSizesAreIgnored_data()
    {
        QTest::addColumn<QString>("root");
        // Each row breaks the scale in its own way. The expected result is the same throughout, so
        // a new row needs nothing but a root.
        QTest::newRow("huge") << QStringLiteral("width='1e30mm' height='1e30mm' viewBox='0 0 100 50'");
        QTest::newRow("negative") << QStringLiteral("width='-100mm' height='-50mm' viewBox='0 0 100 50'");
        QTest::newRow("not a number") << QStringLiteral("width='NaNmm' height='infmm' viewBox='0 0 100 50'");
        // A view box of no width would mean dividing the page's size by zero.
        QTest::newRow("empty view box") << QStringLiteral("width='100mm' height='50mm' viewBox='0 0 0 0'");
        // 1e400 is too large for a double, x is no number and the fourth value is missing.
        QTest::newRow("broken view box") << QStringLiteral("width='100mm' height='50mm' viewBox='0 0 1e400 x'");
        // Both numbers are valid by themselves, but 72000 points for 1e-9 units would make a unit
        // 7.2e13 points.
        QTest::newRow("tiny view box") << QStringLiteral("width='1000in' height='1000in' viewBox='0 0 1e-9 1e-9'");
        QTest::newRow("unknown unit") << QStringLiteral("width='100qq' height='50qq' viewBox='0 0 100 50'");
    }

    // No reference is rendered here: the drawing spans 0..80 x 0..40 user units, and at one point
    // a unit the design must have just that size.
    void unusableRootSizesAreIgnored()
    {
        QFETCH(QString, root);
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(drawing(root, QStringLiteral("<rect x='0' y='0' width='10' height='10'/>"
                                                                 "<rect x='60' y='30' width='20' height='10'/>"))
                                       .toStdWString(),
                                   QString()));
        const QRectF box = designGeometry(doc).boundingRect();
        // A box with a size that is not a number fails too, since comparing NaN with anything is
        // false.
        QVERIFY2(qAbs(box.width() - 80) < 0.01 && qAbs(box.height() - 40) < 0.01,
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the code that moc
// generates for it is included after the class, where its definition is known.
FERROW_TEST_MAIN(TestSvgImportLooks)
#include "tst_svgimportlooks.moc"
