/*
 * Checks what SvgFileParser's static functions make of attribute text, one parsing function at a
 * time. A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once
 * per row, with QFETCH reading that row's columns by name. The functions report a refusal through
 * an ordinary empty value, such as an invalid colour, an identity transform, a null image or an
 * empty list, so the tables state what counts as refused. The slots share no members, so they do
 * not depend on the order they run in.
 */
#include "pngbits.h"
#include "svgfileparser.h"
#include "testmain.h"
#include <QBuffer>
#include <QImage>

// Attribute values of the label editor's SVG reader: colours, dash
// settings, transforms, data-URI pictures, style sheets and style attributes.
class TestLabelSvgValues : public QObject
{
    Q_OBJECT
private slots:
    void colours_data();
    void colours();
    void dashSettings_data();
    void dashSettings();
    void transforms_data();
    void transforms();
    void dataUriPictures_data();
    void dataUriPictures();
    void refusesPicturesPastThePixelCap();
    void styleSheetRules_data();
    void styleSheetRules();
    void styleAttributes_data();
    void styleAttributes();
    void longTextsReadInLinearTime();
};

// The type in the prefix is taken on the caller's word and not checked against the bytes, which
// lets rows pair a PNG label with JPEG content.
static QString dataUri(const char* format, const QByteArray& bytes)
{
    return QStringLiteral("data:image/%1;base64,").arg(QLatin1String(format)) + QString::fromLatin1(bytes.toBase64());
}

static QByteArray encoded(const char* format)
{
    // RGB32 has no alpha channel, so PNG and JPEG can both hold it. Width and height differ so
    // that a swap would show in the size check of dataUriPictures.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is passed explicitly because a buffer has no file name whose suffix could tell
    // it.
    image.save(&buffer, format);
    return bytes;
}

void TestLabelSvgValues::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");   // invalid: no paint
    const QColor red(255, 0, 0);
    QTest::newRow("three digits") << "#f00" << red;
    QTest::newRow("six digits") << "#ff0000" << red;
    QTest::newRow("keyword") << "red" << red;
    QTest::newRow("keyword in capitals") << "RED" << red;
    // QColor's own #AARRGGBB order: 80 is the alpha, 128 in decimal, and ff0000 the red. Reading
    // the alpha from the end, as CSS does, would give another colour.
    QTest::newRow("alpha first in eight digits") << "#80ff0000" << QColor(255, 0, 0, 128);
    QTest::newRow("rgb function") << "rgb(255, 0, 0)" << red;
    QTest::newRow("rgb function without spaces") << "rgb(0,128,255)" << QColor(0, 128, 255);
    // A component out of range makes the whole colour invalid; it is not clamped to 255.
    QTest::newRow("rgb component above 255") << "rgb(300,0,0)" << QColor();
    // The number does not fit an int, so it must neither wrap round into 0 to 255 nor be taken as
    // 0.
    QTest::newRow("rgb component beyond 32 bits") << "rgb(99999999999,0,0)" << QColor();
    QTest::newRow("rgba function") << "rgba(255,0,0,0.5)" << QColor();
    QTest::newRow("hsl function") << "hsl(0,100%,50%)" << QColor();
    QTest::newRow("percentages") << "rgb(100%,0%,0%)" << QColor();
    QTest::newRow("currentColor") << "currentColor" << QColor();
    QTest::newRow("none") << "none" << QColor();
    QTest::newRow("transparent") << "transparent" << QColor();
    QTest::newRow("empty") << "" << QColor();
    QTest::newRow("unknown word") << "reddish" << QColor();
}

void TestLabelSvgValues::colours()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const QColor parsed = SvgFileParser::parseColor(text);
    // Validity is compared first because an invalid QColor still returns opaque black from rgba()
    // and could pass for a real colour.
    QCOMPARE(parsed.isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(parsed.rgba(), colour.rgba());
}

void TestLabelSvgValues::dashSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("penStyle");
    QTest::newRow("empty") << "" << int(Qt::SolidLine);
    QTest::newRow("none") << "none" << int(Qt::SolidLine);
    QTest::newRow("lengths") << "4 2" << int(Qt::DashLine);
    // A zero length still counts as a dash setting here; the pen stays solid for an empty text and
    // for "none".
    QTest::newRow("zero") << "0" << int(Qt::DashLine);
}

void TestLabelSvgValues::dashSettings()
{
    QFETCH(QString, text);
    QFETCH(int, penStyle);
    QCOMPARE(SvgFileParser::penStyleFromDashArray(text), penStyle);
}

void TestLabelSvgValues::transforms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("empty") << "" << QPointF(3, 4) << QPointF(3, 4);
    QTest::newRow("translate with one number") << "translate(10)" << QPointF(1, 1) << QPointF(11, 1);
    QTest::newRow("translate") << "translate(10, -5)" << QPointF(1, 1) << QPointF(11, -4);
    QTest::newRow("scale with one number") << "scale(2)" << QPointF(1, 1) << QPointF(2, 2);
    QTest::newRow("scale") << "scale(2,3)" << QPointF(1, 1) << QPointF(2, 3);
    // With y pointing down, as in SVG, going from (1, 0) to (0, 1) is a clockwise quarter turn.
    QTest::newRow("rotate turns clockwise") << "rotate(90)" << QPointF(1, 0) << QPointF(0, 1);
    QTest::newRow("rotate about a centre keeps it") << "rotate(90, 10, 10)" << QPointF(10, 10) << QPointF(10, 10);
    // The point lies one unit right of the centre (10, 10) and ends one unit below it. This row
    // also separates the numbers by blanks, where the one above uses commas.
    QTest::newRow("rotate about a centre") << "rotate(90 10 10)" << QPointF(11, 10) << QPointF(10, 11);
    QTest::newRow("matrix") << "matrix(1,0,0,1,5,6)" << QPointF(0, 0) << QPointF(5, 6);
    // With a to f being 1 to 6, x = 1*1 + 3*1 + 5 = 9 and y = 2*1 + 4*1 + 6 = 12. Swapping b and c
    // would give (8, 13).
    QTest::newRow("matrix pieces in order") << "matrix(1 2 3 4 5 6)" << QPointF(1, 1) << QPointF(9, 12);
    QTest::newRow("matrix of five numbers") << "matrix(1,0,0,1,5)" << QPointF(2, 3) << QPointF(2, 3);
    // The space after the parenthesis is an empty first piece: a=0 b=1 c=0 d=0 e=1 f=5.
    QTest::newRow("matrix with a leading space") << "matrix( 1,0,0,1,5,6)" << QPointF(2, 3) << QPointF(1, 7);
    // If the rotation took part, (1, 1) would land on the y axis; (2, 2) comes from the matrix
    // alone.
    QTest::newRow("matrix beats what comes first")
        << "rotate(45) matrix(2,0,0,2,0,0)" << QPointF(1, 1) << QPointF(2, 2);
    // Scaling the translation would give (10, 10), so (5, 5) shows that the two numbers reach the
    // result unscaled.
    QTest::newRow("translate beats scale") << "scale(2) translate(5,5)" << QPointF(0, 0) << QPointF(5, 5);
    QTest::newRow("skew alone") << "skewX(30)" << QPointF(1, 1) << QPointF(1, 1);
    QTest::newRow("no closing parenthesis") << "translate(5,5" << QPointF(1, 1) << QPointF(1, 1);
    QTest::newRow("infinities and NaN read as 0") << "translate(inf, nan)" << QPointF(1, 1) << QPointF(1, 1);
    // The unreadable piece alone becomes 0; the 6 beside it still moves y from 1 to 7.
    QTest::newRow("unit suffix reads as 0") << "translate(5px, 6)" << QPointF(1, 1) << QPointF(1, 7);
}

void TestLabelSvgValues::transforms()
{
    QFETCH(QString, text);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const QPointF mapped = SvgFileParser::parseTransform(text).map(from);
    // Compared by distance because a rotation through sine and cosine need not hit the exact
    // doubles. A NaN result fails too, since NaN < 1e-9 is false.
    QVERIFY2(QLineF(mapped, to).length() < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
}

void TestLabelSvgValues::dataUriPictures_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("decodes");
    const QByteArray png = encoded("PNG");
    const QByteArray jpeg = encoded("JPEG");
    QTest::newRow("png") << dataUri("png", png) << true;
    QTest::newRow("jpeg") << dataUri("jpeg", jpeg) << true;
    // Base64 cut into pieces of 16 characters, each followed by a line break and two blanks, as in
    // indented XML. The decoder has to skip this white space, also after the last piece.
    QString wrapped = QStringLiteral("data:image/png;base64,");
    const QString payload = QString::fromLatin1(png.toBase64());
    for (int i = 0; i < payload.size(); i += 16)
        wrapped += payload.mid(i, 16) + QStringLiteral("\r\n  ");
    QTest::newRow("png wrapped over lines") << wrapped << true;
    // The bytes are a good PNG, so the refusal comes from the declared type.
    QTest::newRow("gif") << dataUri("gif", png) << false;
    QTest::newRow("svg") << "data:image/svg+xml;base64," + QString::fromLatin1(QByteArray("<svg/>").toBase64()) << false;
    // Both formats decode under their own names, so this row shows that the content must match the
    // declared type.
    QTest::newRow("png named, jpeg inside") << dataUri("png", jpeg) << false;
    // Qt writes no GIF: a 1 x 1 picture by hand.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00"
                         "\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 43);
    QTest::newRow("gif data URI of a gif") << dataUri("gif", gif) << false;
    QTest::newRow("png named, gif inside") << dataUri("png", gif) << false;
    QTest::newRow("jpeg named, png inside") << dataUri("jpeg", png) << false;
    QTest::newRow("prefix in capitals") << "DATA:image/png;base64," + payload << false;
    QTest::newRow("not base64") << "data:image/png," + QString::fromLatin1(png) << false;
    QTest::newRow("file name") << "picture.png" << false;
    QTest::newRow("file url") << "file:///tmp/picture.png" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLabelSvgValues::dataUriPictures()
{
    QFETCH(QString, href);
    QFETCH(bool, decodes);
    const QImage image = SvgFileParser::decodeDataUriImage(href);
    QCOMPARE(!image.isNull(), decodes);
    if (decodes)
        QCOMPARE(image.size(), QSize(6, 4));
}

void TestLabelSvgValues::refusesPicturesPastThePixelCap()
{
    // 100 megapixels decode; one row more is refused from its header.
    const QImage atCap = SvgFileParser::decodeDataUriImage(dataUri("png", PngBits::monoPng(10000, 10000)));
    // A null image has size 0 x 0, so this also proves that decoding succeeded.
    QCOMPARE(atCap.size(), QSize(10000, 10000));
    // 10000 x 10001 is 100,010,000 pixels, 10,000 above the cap.
    QVERIFY(SvgFileParser::decodeDataUriImage(dataUri("png", PngBits::monoPng(10000, 10001))).isNull());
}

void TestLabelSvgValues::styleSheetRules_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QStringList>("rules");   // selector|fill|stroke|width|dash
    QTest::newRow("class and id rules")
        << ".a{fill:#f00;stroke-width:2} #b { stroke : blue }"
        << QStringList{".a|#f00||2|", "#b||blue||"};
    // One rule comes out, not two: the selector is the last name before the brace, and .a is
    // dropped. The descendant row below follows the same rule.
    QTest::newRow("selector list keeps the last") << ".a, .b {fill:red}" << QStringList{".b|red|||"};
    QTest::newRow("descendant selector keeps the last") << "svg path{fill:red}" << QStringList{"path|red|||"};
    // Property names are matched without regard to case and a later one replaces an earlier one,
    // so FILL:blue wins. The opacity leaves no trace in the rule.
    QTest::newRow("dash and later declarations")
        << "p{stroke-dasharray:4 2;fill:red;FILL:blue;opacity:.5}" << QStringList{"p|blue|||4 2"};
    QTest::newRow("empty rule") << "g{}" << QStringList{"g||||"};
    QTest::newRow("no selector") << "{fill:red} x{fill:blue}" << QStringList{"x|blue|||"};
    QTest::newRow("unclosed rule") << "a{fill:red" << QStringList{};
    // The rule belongs to the name before the first brace, and the stray "b{" does not stop fill
    // from being read.
    QTest::newRow("braces inside a body") << "a{ b{fill:red}" << QStringList{"a|red|||"};
    // A selector keeps its leading dash, unlike a property name in styleAttributes_data.
    QTest::newRow("dashed names") << "-x-y{fill:red}" << QStringList{"-x-y|red|||"};
}

void TestLabelSvgValues::styleSheetRules()
{
    QFETCH(QString, css);
    QFETCH(QStringList, rules);
    QStringList parsed;
    // Five fields joined by four bars, so an absent value shows as nothing between two bars: "g{}"
    // gives "g||||".
    for (const SvgFileParser::StyleRule& r : SvgFileParser::parseCssRules(css))
        parsed << QStringList{r.selector, r.fillText, r.strokeText, r.strokeWidthText, r.dashArrayText}.join('|');
    QCOMPARE(parsed, rules);
}

void TestLabelSvgValues::styleAttributes_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("declarations");   // name=value, sorted
    QTest::newRow("later name in capitals wins") << "fill:red;FILL:blue" << QStringList{"fill=blue"};
    QTest::newRow("spaces trimmed") << " fill : red ; stroke:none " << QStringList{"fill=red", "stroke=none"};
    // The split is at the first colon, and the rest belongs to the value.
    QTest::newRow("value keeps colons") << "a:b:c" << QStringList{"a=b:c"};
    QTest::newRow("leading dash not in the name") << "-x:1" << QStringList{"x=1"};
    QTest::newRow("no name") << ": red" << QStringList{};
    // A declaration with nothing after the colon is dropped, while in the next row a single blank
    // counts as a value and is trimmed to empty afterwards.
    QTest::newRow("no value") << "fill:;stroke:blue" << QStringList{"stroke=blue"};
    QTest::newRow("space-only value") << "fill: " << QStringList{"fill="};
}

void TestLabelSvgValues::styleAttributes()
{
    QFETCH(QString, style);
    QFETCH(QStringList, declarations);
    const QHash<QString, QString> parsed = SvgFileParser::parseStyleDeclarations(style);
    QStringList flat;
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        flat << it.key() + "=" + it.value();
    // QHash iterates in no defined order, so the list is sorted; the expected lists must be
    // written in sorted order too.
    flat.sort();
    QCOMPARE(flat, declarations);
}

// No clock is read here. Quadratic work on a million characters means around 10^12 steps, which
// shows as a test that practically never ends.
void TestLabelSvgValues::longTextsReadInLinearTime()
{
    // Texts that make a backtracking pattern search quadratic: a million
    // word characters before one brace, "matrix(" without a parenthesis.
    const QString word(1000000, QLatin1Char('a'));
    QVERIFY(SvgFileParser::parseCssRules(word + "{").isEmpty());
    QCOMPARE(SvgFileParser::parseStyleDeclarations(word + ":").size(), 0);
    // 100,000 copies of a seven-character opening make 700,000 characters in which a search for
    // ")" could start over at each copy.
    QString matrices;
    for (int i = 0; i < 100000; ++i)
        matrices += QStringLiteral("matrix(");
    QVERIFY(SvgFileParser::parseTransform(matrices).isIdentity());
}

FERROW_TEST_MAIN(TestLabelSvgValues)
#include "tst_labelsvgvalues.moc"
