/*
 * Runs small SVG texts through SvgFileParser and checks the elements, view box, success flag and
 * error text it returns. svg() wraps a body in a root element, pngUri() makes an inline picture,
 * and the bound tests build a text that just fits and then one that is a step over. Success means
 * that something drawable was read, so it can be true next to an XML error. A text past the
 * nesting, element or segment bound fails as a whole, while a picture past a pixel bound is only
 * left out.
 */
#include "labellimits.h"
#include "pathtext.h"
#include "pngbits.h"
#include "svgfileparser.h"
#include "testmain.h"
#include <QBuffer>
#include <QTemporaryDir>

// The label editor's SVG reader: files, view box, paint, groups, pictures,
// patterns and the bounds of what it reads.
class TestLabelSvgReader : public QObject
{
    Q_OBJECT
private slots:
    void refusesFileSignatures_data();
    void refusesFileSignatures();
    void refusesFilesPastTheSizeBound();
    void reportsFilesItCannotOpen();
    void viewBox_data();
    void viewBox();
    void nestedSvgReplacesViewBoxAndPaint();
    void paint_data();
    void paint();
    void outlines_data();
    void outlines();
    void groupTransforms_data();
    void groupTransforms();
    void placesDataUriPictures();
    void refusesPictureFilePaths();
    void usesPicturesDefinedLater();
    void fillsWithPatternPictures();
    void readsNumbersWithoutUnits();
    void failsOnTextThatIsNotXml();
    void keepsElementsBeforeAnXmlError();
    void readsNamespacedElements();
    void unitesPaths();
    void refusesDeepNesting();
    void refusesTooManyElements();
    void refusesTooManyPathSegments();
    void skipsPicturesPastThePixelCap();
    void boundsThePixelsOfAllPictures();
};

static const char* kXlink = "xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'";

// One arg call with three strings fills all places in a single pass, so a %1 inside the body would
// stay as it is; chained calls would replace it.
static QString svg(const QString& body, const QString& rootAttributes = QString())
{
    return QStringLiteral("<svg %1 %2>%3</svg>").arg(QLatin1String(kXlink), rootAttributes, body);
}

// The default of 6 by 4 differs from the sizes the elements give, so a test can tell the picture's
// pixels from the place it is drawn in.
static QString pngUri(int width = 6, int height = 4)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Writes to the same name each time, so a second call with the same folder replaces the file. The
// QFile closes on return, which puts the bytes on disk before the caller reads them. The file goes
// with the QTemporaryDir, so the caller must keep that until parsing is done. An empty path means
// the file could not be opened.
static QString writeFile(QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("file.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

void TestLabelSvgReader::refusesFileSignatures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // The lengths are given because a QByteArray made from the bare pointer stops at the first
    // zero byte: the gzip row would hold 3 bytes and not 4, one too few for the signature test.
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "File is a PNG image, not SVG";
    QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10", 6) << "File is a JPEG image, not SVG";
    QTest::newRow("gzip") << QByteArray("\x1F\x8B\x08\x00", 4)
                          << "SVGZ (compressed SVG) is not supported. Please save as uncompressed .svg";
    // Three bytes are not tested for a signature: the XML reader sees them.
    QTest::newRow("three bytes") << QByteArray("\x1F\x8B\x08", 3) << "XML parse error: ";
    QTest::newRow("three png bytes") << QByteArray("\x89PN", 3) << "XML parse error: ";
}

void TestLabelSvgReader::refusesFileSignatures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const SvgFileParser::ParseResult result = SvgFileParser::parseFile(writeFile(dir, bytes));
    QVERIFY(!result.success);
    QVERIFY(result.elements.isEmpty());
    QVERIFY2(result.errorMessage.startsWith(error), qPrintable(result.errorMessage));
}

void TestLabelSvgReader::refusesFilesPastTheSizeBound()
{
    QTemporaryDir dir;
    // A drawable SVG padded with white space up to the bound reads...
    QByteArray bytes = svg("<rect width='1' height='1'/>").toUtf8();
    // White space after the root element is legal XML, so the padding adds size and nothing else.
    bytes += QByteArray(int(kMaxLabelSvgFileBytes) - bytes.size(), ' ');
    const QString path = writeFile(dir, bytes);
    bytes.clear();
    QCOMPARE(SvgFileParser::parseFile(path).elements.size(), 1);
    // ...and one byte more is refused before it is read.
    QFile file(path);
    QVERIFY(file.resize(kMaxLabelSvgFileBytes + 1));
    const SvgFileParser::ParseResult past = SvgFileParser::parseFile(path);
    QVERIFY(!past.success);
    QCOMPARE(past.errorMessage, QStringLiteral("File is larger than 64 MiB"));
}

void TestLabelSvgReader::reportsFilesItCannotOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.svg");
    const SvgFileParser::ParseResult result = SvgFileParser::parseFile(path);
    QVERIFY(!result.success);
    QVERIFY2(result.errorMessage.startsWith("Cannot open file: " + path + " ("), qPrintable(result.errorMessage));
}

// A view box counts only as four numbers with nothing before or after them; a comma, a space or
// both may stand between. Otherwise width and height give a box at 0,0, and both are needed:
// width='100' alone leaves an empty QRectF.
void TestLabelSvgReader::viewBox_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<QRectF>("viewBox");
    QTest::newRow("four numbers") << "viewBox='0 0 100 50'" << QRectF(0, 0, 100, 50);
    QTest::newRow("commas") << "viewBox='-5,5, 100,50'" << QRectF(-5, 5, 100, 50);
    QTest::newRow("leading space ignored") << "viewBox=' 0 0 100 50'" << QRectF();
    QTest::newRow("trailing space ignored") << "viewBox='0 0 100 50 '" << QRectF();
    QTest::newRow("three numbers ignored") << "viewBox='0 0 100'" << QRectF();
    QTest::newRow("five numbers ignored") << "viewBox='0 0 100 50 1'" << QRectF();
    QTest::newRow("width and height") << "width='100' height='50'" << QRectF(0, 0, 100, 50);
    QTest::newRow("width and height after an ignored view box")
        << "viewBox='0 0 100' width='100' height='50'" << QRectF(0, 0, 100, 50);
    QTest::newRow("view box beats width and height") << "viewBox='0 0 10 5' width='100' height='50'" << QRectF(0, 0, 10, 5);
    QTest::newRow("width in millimetres reads 0") << "width='100mm' height='50mm'" << QRectF();
    QTest::newRow("width alone") << "width='100'" << QRectF();
}

void TestLabelSvgReader::viewBox()
{
    QFETCH(QString, rootAttributes);
    QFETCH(QRectF, viewBox);
    // The rect is there for the success check below: a text with nothing drawable fails, whatever
    // its view box.
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svg("<rect width='1' height='1'/>", rootAttributes));
    QCOMPARE(result.viewBox, viewBox);
    QVERIFY(result.success);
}

// There is one view box and one root paint for the whole text, and a nested svg element replaces
// them. Elements already read keep the paint they got, so the first rect stays red.
void TestLabelSvgReader::nestedSvgReplacesViewBoxAndPaint()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<rect width='1' height='1'/>"
            "<svg viewBox='0 0 20 20' fill='blue' stroke='lime'><rect width='2' height='2'/></svg>"
            "<rect width='3' height='3'/>",
            "viewBox='0 0 10 10' fill='red'"));
    QCOMPARE(result.viewBox, QRectF(0, 0, 20, 20));
    QCOMPARE(result.elements.size(), 3);
    QCOMPARE(result.elements[0].fillColor, QColor(Qt::red));
    QVERIFY(!result.elements[0].strokeColor.isValid());
    QCOMPARE(result.elements[1].fillColor, QColor(Qt::blue));
    // SVG's lime is #00ff00, which Qt names Qt::green; SVG's green is the darker #008000.
    QCOMPARE(result.elements[1].strokeColor, QColor(Qt::green));
    // The nested paint stays after the nested element ends.
    QCOMPARE(result.elements[2].fillColor, QColor(Qt::blue));
}

// penStyle holds Qt::PenStyle numbers: 1 is SolidLine and 2 is DashLine. The dash arrays '4 2' and
// '1' both give 2, so the number tells nothing of their lengths.
void TestLabelSvgReader::paint_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("fill");     // colour name, or empty for no fill
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<double>("strokeWidth");
    QTest::addColumn<int>("penStyle");
    QTest::newRow("path filled black by default") << "" << "<path d='M0 0 L1 1'/>" << "#000000" << "" << 1.0 << 1;
    QTest::newRow("path under a root fill of none") << "fill='none'" << "<path d='M0 0 L1 1'/>" << "" << "" << 1.0 << 1;
    QTest::newRow("root fill and stroke inherited")
        << "fill='red' stroke='blue'" << "<path d='M0 0 L1 1'/>" << "#ff0000" << "#0000ff" << 1.0 << 1;
    // Paint is inherited from the svg element and not from groups: the group's red is dropped and
    // the path falls back to black.
    QTest::newRow("groups pass on no paint") << "" << "<g fill='red'><path d='M0 0 L1 1'/></g>" << "#000000" << "" << 1.0 << 1;
    QTest::newRow("path's own paint")
        << "fill='red'" << "<path d='M0 0 L1 1' fill='#00ff00' stroke='red' stroke-width='3' stroke-dasharray='4 2'/>"
        << "#00ff00" << "#ff0000" << 3.0 << 2;
    QTest::newRow("path reads no style attribute") << "" << "<path d='M0 0 L1 1' style='fill:red'/>" << "#000000" << "" << 1.0 << 1;
    QTest::newRow("rect paint from its style")
        << "" << "<rect width='1' height='1' style='fill:red;stroke:blue;stroke-width:4;stroke-dasharray:1'/>"
        << "#ff0000" << "#0000ff" << 4.0 << 2;
    // The attribute wins, the reverse of CSS, where a style declaration comes first. style2 checks
    // that a name which merely starts with style is not read as one.
    QTest::newRow("attribute beats style")
        << "" << "<rect width='1' height='1' fill='blue' style='fill:red' stroke-width='2' style2='x'/>"
        << "#0000ff" << "" << 2.0 << 1;
    QTest::newRow("style beats the root fill") << "fill='blue'" << "<rect width='1' height='1' style='FILL:red'/>" << "#ff0000" << "" << 1.0 << 1;
    QTest::newRow("style sheet rules give no paint")
        << "" << "<style>.a{fill:red}</style><rect class='a' width='1' height='1'/>" << "#000000" << "" << 1.0 << 1;
    QTest::newRow("stroke width with a unit reads 0") << "" << "<path d='M0 0 L1 1' stroke-width='2px'/>" << "#000000" << "" << 0.0 << 1;
    // A url that leads to no pattern leaves the fill colour invalid; it does not fall back to the
    // default black.
    QTest::newRow("gradient fill is no fill")
        << "" << "<defs><linearGradient id='grad'/></defs><path d='M0 0 L1 1' fill='url(#grad)'/>" << "" << "" << 1.0 << 1;
}

void TestLabelSvgReader::paint()
{
    QFETCH(QString, rootAttributes);
    QFETCH(QString, element);
    QFETCH(QString, fill);
    QFETCH(QString, stroke);
    QFETCH(double, strokeWidth);
    QFETCH(int, penStyle);
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svg(element, rootAttributes));
    QCOMPARE(result.elements.size(), 1);
    const SvgFileParser::ParsedElement& e = result.elements.first();
    // An invalid colour becomes an empty string first, since QColor::name() gives "#000000" for
    // it, which would look like black. QCOMPARE takes a null and an empty QString as equal.
    QCOMPARE(e.fillColor.isValid() ? e.fillColor.name() : QString(), fill);
    QCOMPARE(e.strokeColor.isValid() ? e.strokeColor.name() : QString(), stroke);
    QCOMPARE(e.strokeWidth, strokeWidth);
    QCOMPARE(e.penStyle, penStyle);
    QVERIFY(!e.hasPatternFill);
}

// The expected curves are built with QPainterPath's own calls and printed, so no row spells out
// how Qt splits an ellipse into cubics. The boxes come from centre and radius: cx 10 and r 5 give
// x 5 and width 10.
void TestLabelSvgReader::outlines_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fillRule");
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(1, 2, 30, 20), 5, 5, Qt::AbsoluteSize);
    QPainterPath rect;
    rect.addRect(QRectF(1, 2, 30, 20));
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 5, 20, 10));
    QPainterPath circle;
    circle.addEllipse(QRectF(5, 5, 10, 10));
    QTest::newRow("rect") << "<rect x='1' y='2' width='30' height='20'/>" << pathText(rect) << "";
    QTest::newRow("rect with rx alone") << "<rect x='1' y='2' width='30' height='20' rx='5'/>" << pathText(rounded) << "";
    QTest::newRow("rect with ry alone") << "<rect x='1' y='2' width='30' height='20' ry='5'/>" << pathText(rounded) << "";
    QTest::newRow("ellipse") << "<ellipse cx='10' cy='10' rx='10' ry='5'/>" << pathText(ellipse) << "";
    // A circle has one radius. If the rx were read, the box would be 18 wide.
    QTest::newRow("circle") << "<circle cx='10' cy='10' r='5' rx='9'/>" << pathText(circle) << "";
    QTest::newRow("line") << "<line x1='1' y1='2' x2='3' y2='4'/>" << "M1,2 L3,4" << "";
    QTest::newRow("polygon closes") << "<polygon points='0,0 10,0 10,10'/>" << "M0,0 L10,0 L10,10 L0,0" << "";
    // The third x has no y, so the point is dropped whole and not read as (10,0).
    QTest::newRow("polyline drops an odd number") << "<polyline points='0 0 10 0 10'/>" << "M0,0 L10,0" << "";
    QTest::newRow("path with its fill rule") << "<path d='M0 0 L5 5' fill-rule='evenodd'/>" << "M0,0 L5,5" << "evenodd";
    QTest::newRow("basic shapes carry no fill rule") << "<line x2='1' fill-rule='evenodd'/>" << "M0,0 L1,0" << "";
    QTest::newRow("rect's own transform ignored")
        << "<rect x='1' y='2' width='30' height='20' transform='translate(100,100)'/>" << pathText(rect) << "";
}

void TestLabelSvgReader::outlines()
{
    QFETCH(QString, element);
    QFETCH(QString, path);
    QFETCH(QString, fillRule);
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svg(element));
    QCOMPARE(result.elements.size(), 1);
    QCOMPARE(pathText(result.elements.first().path), path);
    QCOMPARE(result.elements.first().fillRule, fillRule);
}

void TestLabelSvgReader::groupTransforms_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("translated group")
        << "<g transform='translate(10,20)'><path d='M0 0 L1 0'/><rect width='1' height='1'/></g>"
        << QStringList{"M10,20 L11,20", "M10,20 L11,20 L11,21 L10,21 L10,20"};
    // The inner group acts first: (0+10)·2 = 20 and (1+10)·2 = 22. The other order would give 10
    // and 12.
    QTest::newRow("inner transform first")
        << "<g transform='scale(2)'><g transform='translate(10,0)'><path d='M0 0 L1 0'/></g></g>"
        << QStringList{"M20,0 L22,0"};
    QTest::newRow("popped after the group")
        << "<g transform='translate(10,20)'><path d='M0 0 L1 0'/></g><path d='M0 0 L1 0'/>"
        << QStringList{"M10,20 L11,20", "M0,0 L1,0"};
    // An empty group element opens and closes like any other. If its end took nothing off, the
    // path would start at (10,5); if it took off too much, at (0,0).
    QTest::newRow("inner group popped, outer kept")
        << "<g transform='translate(10,0)'><g transform='translate(0,5)'/><path d='M0 0 L1 0'/></g>"
        << QStringList{"M10,0 L11,0"};
    QTest::newRow("combined transform keeps only one kind")
        << "<g transform='translate(10,20) scale(2)'><path d='M0 0 L1 0'/></g>" << QStringList{"M10,20 L11,20"};
    QTest::newRow("group without transform") << "<g><path d='M0 0 L1 0'/></g>" << QStringList{"M0,0 L1,0"};
}

void TestLabelSvgReader::groupTransforms()
{
    QFETCH(QString, body);
    QFETCH(QStringList, paths);
    QStringList parsed;
    // The loop's reference to the elements member keeps the whole temporary result alive until the
    // loop ends. That holds for a data member, not for a function that returns a reference.
    for (const SvgFileParser::ParsedElement& e : SvgFileParser::parseData(svg(body)).elements)
        parsed << pathText(e.path);
    QCOMPARE(parsed, paths);
}

// The group's offset moves the picture and leaves its size: 1+10 = 11, 2+20 = 22, still 30 by 40.
// One picture uses xlink:href and the other plain href, and both must work.
void TestLabelSvgReader::placesDataUriPictures()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<g transform='translate(10,20)'><image x='1' y='2' width='30' height='40' xlink:href='" + pngUri() + "'/>"
            "<image x='5' y='5' href='" + pngUri() + "'/></g>"));
    QCOMPARE(result.elements.size(), 2);
    const SvgFileParser::ParsedElement& e = result.elements[0];
    QVERIFY(e.isImage);
    QCOMPARE(e.image.size(), QSize(6, 4));
    QCOMPARE(e.imageRect, QRectF(11, 22, 30, 40));
    QCOMPARE(e.path.boundingRect(), QRectF(11, 22, 30, 40));
    QVERIFY(!e.fillColor.isValid());
    // Without a size the picture's pixels are its size.
    QCOMPARE(result.elements[1].imageRect, QRectF(15, 25, 6, 4));
}

// A reference to a file, as a plain path or as a file URL, gives no picture, whether it stands in
// a drawn image or in a definition that a use names. The picture exists and its saving is checked,
// so an empty result shows a refusal and not a missing file.
void TestLabelSvgReader::refusesPictureFilePaths()
{
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = dir.filePath("picture.png");
    QVERIFY(image.save(picture));
    for (const QString& ref : {picture, QUrl::fromLocalFile(picture).toString()}) {
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            svg("<image width='4' height='4' xlink:href='" + ref + "'/><defs><image id='p' xlink:href='" + ref
                + "'/></defs><use xlink:href='#p'/>"));
        QVERIFY2(result.elements.isEmpty(), qPrintable(ref));
        QVERIFY(!result.success);
    }
}

// The first use comes before the picture it names, so definitions must be known before the
// elements are read in order. A use gives the place, and a size it lacks comes from the
// definition: width='20' alone gives 20 by 8. The image and the rect inside defs add no element of
// their own.
void TestLabelSvgReader::usesPicturesDefinedLater()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<use xlink:href='#pic' x='5' y='6'/>"
            "<defs><image id='pic' width='10' height='8' xlink:href='" + pngUri() + "'/>"
            "<use href='#pic' width='20'/><use href='#shape'/><rect id='shape' width='5' height='5'/></defs>"));
    QCOMPARE(result.elements.size(), 2);
    QVERIFY(result.elements[0].isImage);
    QCOMPARE(result.elements[0].imageRect, QRectF(5, 6, 10, 8));
    QCOMPARE(result.elements[0].image.size(), QSize(6, 4));
    // A use inside the definitions is followed too; a use of a shape gives nothing.
    QCOMPARE(result.elements[1].imageRect, QRectF(0, 0, 20, 8));
}

// The tile is the pattern's own box, 30 by 40 at 1,2. The 3 by 3 of the image inside does not
// matter, and its pixels stay 6 by 4.
void TestLabelSvgReader::fillsWithPatternPictures()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<defs><pattern id='p1' x='1' y='2' width='30' height='40'><image width='3' height='3' xlink:href='"
            + pngUri() + "'/></pattern></defs>"
            "<path d='M0 0 L10 10' fill='url(#p1)'/><rect width='5' height='5' style='fill:url(#p1)'/>"
            "<path d='M0 0 L10 10' fill='url(#p2)'/>"));
    QCOMPARE(result.elements.size(), 3);
    for (int i = 0; i < 2; ++i) {
        const SvgFileParser::ParsedElement& e = result.elements[i];
        QVERIFY(e.hasPatternFill);
        QCOMPARE(e.patternImage.size(), QSize(6, 4));
        QCOMPARE(e.patternRect, QRectF(1, 2, 30, 40));
        QVERIFY(!e.fillColor.isValid());
        QVERIFY(!e.isImage);
    }
    // No pattern p2 is defined, so the path gets neither a picture nor a colour.
    QVERIFY(!result.elements[2].hasPatternFill);
    QVERIFY(!result.elements[2].fillColor.isValid());
}

void TestLabelSvgReader::readsNumbersWithoutUnits()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<rect x='5px' y='50%' width='10' height='1e1'/><circle cx='nan' cy='inf' r='2'/>"));
    QCOMPARE(result.elements.size(), 2);
    QCOMPARE(result.elements[0].path.boundingRect(), QRectF(0, 0, 10, 10));
    QCOMPARE(result.elements[1].path.boundingRect(), QRectF(-2, -2, 4, 4));
}

void TestLabelSvgReader::failsOnTextThatIsNotXml()
{
    for (const QString& text : {QStringLiteral("hello"), QString(), QStringLiteral("{\"a\":1}")}) {
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(text);
        QVERIFY(!result.success);
        QVERIFY2(result.errorMessage.startsWith("XML parse error: "), qPrintable(result.errorMessage));
    }
    // Well-formed with nothing drawable: no error text.
    const SvgFileParser::ParseResult empty = SvgFileParser::parseData(svg("<text>hi</text>"));
    QVERIFY(!empty.success);
    // A caller that shows errorMessage has to handle success false with a null text, which here
    // means that nothing drawable was found.
    QVERIFY(empty.errorMessage.isNull());
}

// The oops element is not closed, so the root's end tag is the error. The rect before it is kept
// and success is true, so a caller that wants to know of a cut-off drawing must look at
// errorMessage too.
void TestLabelSvgReader::keepsElementsBeforeAnXmlError()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svg("<rect width='1' height='1'/><oops>"));
    QCOMPARE(result.elements.size(), 1);
    QVERIFY(result.success);
    QVERIFY(result.errorMessage.startsWith("XML parse error: "));
}

// The prefix stands on each tag, so elements have to be matched by local name; a match on the full
// tag name would find neither the view box nor the rect.
void TestLabelSvgReader::readsNamespacedElements()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        "<s:svg xmlns:s='http://www.w3.org/2000/svg' viewBox='0 0 5 5'><s:rect width='1' height='1'/></s:svg>");
    QCOMPARE(result.elements.size(), 1);
    QCOMPARE(result.viewBox, QRectF(0, 0, 5, 5));
}

void TestLabelSvgReader::unitesPaths()
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<path d='M0 0 L1 0'/><path d='M5 5 L6 5'/>"));
    QCOMPARE(pathText(uniteParsedPaths(result.elements)), QStringLiteral("M0,0 L1,0 M5,5 L6,5"));
}

// Gives depth levels: depth - 1 groups with the path innermost. The root that svg() adds is one
// more.
static QString nested(int depth)
{
    QString text;
    for (int i = 1; i < depth; ++i)
        text += QStringLiteral("<g>");
    text += QStringLiteral("<path d='M0 0 L1 1'/>");
    for (int i = 1; i < depth; ++i)
        text += QStringLiteral("</g>");
    return text;
}

void TestLabelSvgReader::refusesDeepNesting()
{
    // The root, the groups and the path: kMaxLabelSvgNesting levels in all.
    // A "use" makes the reader pre-scan the text, which checks the bound first.
    for (const QString& use : {QString(), QStringLiteral("<use href='#none'/>")}) {
        // With the bound of 256 this is the root, 254 groups and the path. No element is called
        // none, so the use draws nothing and the count is 1 with it and without it.
        const SvgFileParser::ParseResult atBound = SvgFileParser::parseData(svg(use + nested(kMaxLabelSvgNesting - 1)));
        QCOMPARE(atBound.elements.size(), 1);
        const SvgFileParser::ParseResult past = SvgFileParser::parseData(svg(use + nested(kMaxLabelSvgNesting)));
        QVERIFY(!past.success);
        QVERIFY(past.elements.isEmpty());
        QCOMPARE(past.errorMessage, QStringLiteral("SVG elements are nested deeper than 256 levels"));
    }
}

// The root and the path are two elements, so the loop from 2 adds the rest up to the bound. Groups
// count though they draw nothing; the path is what gives the text at the bound its one parsed
// element.
void TestLabelSvgReader::refusesTooManyElements()
{
    QString body;
    body.reserve(4 * kMaxLabelSvgElements + 64);
    body += QStringLiteral("<path d='M0 0 L1 1'/>");
    for (int i = 2; i < kMaxLabelSvgElements; ++i)
        body += QStringLiteral("<g/>");
    QCOMPARE(SvgFileParser::parseData(svg(body)).elements.size(), 1);
    body += QStringLiteral("<g/>");
    const SvgFileParser::ParseResult past = SvgFileParser::parseData(svg(body));
    QVERIFY(!past.success);
    QCOMPARE(past.errorMessage, QStringLiteral("SVG has more than 1000000 elements"));
}

// The bound is shared by the path and the polygon and not counted anew for each. The move and half
// - 1 lines make one half, the polygon's points the other. One line more passes the bound, and the
// path, which alone would fit, is not kept either.
void TestLabelSvgReader::refusesTooManyPathSegments()
{
    // Half the bound in a path and half in a polygon's points.
    const int half = kMaxLabelSvgPathSegments / 2;
    QString d = QStringLiteral("M0 0");
    QString points;
    d.reserve(5 * half);
    points.reserve(4 * half);
    for (int i = 1; i < half; ++i)
        d += i % 2 ? QStringLiteral(" L1 1") : QStringLiteral(" L0 0");
    for (int i = 0; i < half; ++i)
        points += QStringLiteral("1 2 ");
    const QString atBound = svg("<path d='" + d + "'/><polygon points='" + points + "'/>");
    QCOMPARE(SvgFileParser::parseData(atBound).elements.size(), 2);
    const SvgFileParser::ParseResult past = SvgFileParser::parseData(
        svg("<path d='" + d + " L5 5'/><polygon points='" + points + "'/>"));
    QVERIFY(!past.success);
    QVERIFY(past.elements.isEmpty());
    QCOMPARE(past.errorMessage, QStringLiteral("SVG has more than 1000000 path segments"));
}

// 10000 by 10000 is 100 million pixels and still reads; one row more, 100,010,000 pixels, does
// not. The picture past the cap is left out and reading goes on, and the size of 2 by 2 shows
// which one was kept.
void TestLabelSvgReader::skipsPicturesPastThePixelCap()
{
    auto uri = [](int w, int h) { return "data:image/png;base64," + QString::fromLatin1(PngBits::monoPng(w, h).toBase64()); };
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(
        svg("<image width='1' height='1' xlink:href='" + uri(10000, 10001) + "'/>"
            "<image width='2' height='2' xlink:href='" + uri(10000, 10000) + "'/>"));
    QCOMPARE(result.elements.size(), 1);
    QCOMPARE(result.elements[0].imageRect, QRectF(0, 0, 2, 2));
}

void TestLabelSvgReader::boundsThePixelsOfAllPictures()
{
    // Two pictures of the largest size decode; a third would pass the text's bound.
    const QString uri = "data:image/png;base64," + QString::fromLatin1(PngBits::monoPng(10000, 10000).toBase64());
    QString body;
    for (int i = 1; i <= 3; ++i)
        body += QStringLiteral("<image width='%1' height='1' xlink:href='%2'/>").arg(i).arg(uri);
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svg(body));
    QCOMPARE(result.elements.size(), 2);
    // The widths 1, 2 and 3 number the pictures, so a 2 here means that the last one was dropped.
    QCOMPARE(result.elements[1].imageRect.width(), 2.0);
    // A picture defined once and used again counts once.
    const SvgFileParser::ParseResult uses = SvgFileParser::parseData(
        svg("<defs><image id='p' xlink:href='" + uri + "'/></defs><use href='#p'/><use href='#p'/><use href='#p'/>"));
    // Counted for each use, the pixels would come to 300 million and the third picture would be
    // missing, as above.
    QCOMPARE(uses.elements.size(), 3);
}

// The moc include must come after the class: Q_OBJECT in a .cpp file has its generated code
// compiled here, with the class definition in view.
FERROW_TEST_MAIN(TestLabelSvgReader)
#include "tst_labelsvgreader.moc"
