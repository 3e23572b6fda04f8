// The SVG reader over an ASCII text's own bytes: the same elements,
// attributes, texts, statuses and counts as over the bytes widened, and
// the file reader that hands ASCII files to it.

#include "fixtures.h"
#include "testmain.h"

#include "svgdocument.h"
#include "svgelement.h"
#include "svglimits.h"
#include "svgtokenizer.h"
#include "svgutil.h"
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// The group a file's load names after its file's name.
QString groupNameOf(const QString& path)
{
    // The part after the last 】 and before the first hyphen, trimmed: "a】b-c.svg" gives "b" and
    // "drawing.svg" gives "drawing". When that part is blank, as in "-x.svg", the whole base name
    // stands in, here "-x".
    const QString name = QFileInfo(path).completeBaseName();
    const QString group = name.split(QStringLiteral("】")).last().split(QLatin1Char('-')).first().trimmed();
    return group.isEmpty() ? name.trimmed() : group;
}

// Each byte the character of its value.
std::wstring widened(const QByteArray& bytes)
{
    // Through unsigned char, byte 0xE9 becomes character 0xE9. A signed char would turn it into a
    // negative number first and widen to something else. Building from a range of pointers also
    // keeps 0 bytes, which a conversion from a C string would stop at.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    return std::wstring(in, in + bytes.size());
}

// An element and everything under it: tag, kind, stored attributes, text,
// then its children in brackets.
void describe(const CSVGElement* element, QString& out)
{
    // The element is flattened into one string, so that a single QCOMPARE covers the whole tree
    // and prints both sides when they differ.
    out += q(element->GetTagName()) + QLatin1Char(':') + QString::number(element->GetType());
    for (const auto& [id, value] : element->GetAttributes())
        out += QLatin1Char(' ') + q(g_svgUtil.GetAttributeName(id)) + QLatin1Char('=') + q(value);
    // The brackets make blanks at either end of a text visible, so a reader that trims differently
    // gives a different string.
    out += QStringLiteral(" text=[") + q(element->GetText()) + QLatin1Char(']');
    if (element->GetChildCount() == 0)
        return;
    out += QLatin1Char('(');
    for (const CSVGElement* child : element->GetChildren()) {
        // Recurses as deep as the tree goes. The nesting rows keep that depth near kMaxSvgNesting.
        describe(child, out);
        out += QLatin1Char(' ');
    }
    out += QLatin1Char(')');
}

// What one parse made: the status, the tree and what it left out.
struct Reading
{
    SvgParseStatus status = SvgParseStatus::Ok;
    QString tree;
    std::map<std::wstring, int> skipped;
};

// Each in a document of its own: a document numbers the ids it makes.
Reading read(const QByteArray& bytes, bool asBytes)
{
    CSVGDocument doc;
    // Held until the function returns, so it spans the making of the holder, the parse and the
    // deletion of the tree.
    const CSVGDocument::DetachedIdScope detached;
    // The holder is never put into the document's tree, so this function has to delete it itself,
    // after describing it.
    CSVGElement* holder = doc.CreateElement(L"g");
    SvgTokenizer tokenizer(&doc);
    Reading reading;
    if (asBytes) {
        reading.status = tokenizer.ParseAscii(bytes.constData(), size_t(bytes.size()), holder);
    } else {
        // The wide text lives only in this block. By the time the tree is described it is gone, so
        // the elements must have their own copies of what they took from it.
        const std::wstring wide = widened(bytes);
        reading.status = tokenizer.Parse(wide.c_str(), wide.size(), holder);
    }
    // Described whatever the status was: after a refusal both readers must also have left the same
    // partial tree. It has to come before the deletion, and the Reading keeps strings, not
    // elements.
    describe(holder, reading.tree);
    reading.skipped = tokenizer.Skipped();
    CSVGElement::DeleteDetachedTree(holder);
    return reading;
}

// All five counts in one string, so that a mismatch shows the full census of both sides instead of
// the first count that differs.
QString censusText(const SvgTokenizer::Census& census)
{
    return QStringLiteral("%1 elements %2 stops %3 segments %4 longest %5 lines")
        .arg(census.elements)
        .arg(census.stops)
        .arg(census.segments)
        .arg(census.longestText)
        .arg(census.mostLines);
}

const QByteArray kHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"500\">";

// Plain letters serve equally as an attribute name, an attribute value or text, with nothing in
// them that reads as markup.
QByteArray letters(size_t count)
{
    return QByteArray(int(count), 'a');
}

// A text element of the characters, in lines tspans when lines > 0.
QByteArray textOf(size_t characters, size_t lines = 0)
{
    // With lines above 0 the first tspan takes what the others leave, and the others hold one
    // letter each, so the total stays at characters: textOf(10, 3) makes tspans of 8, 1 and 1. It
    // needs characters to be at least lines, as the subtraction is unsigned.
    if (lines == 0)
        return "<text x='1' y='2'>" + letters(characters) + "</text>";
    QByteArray text = "<text x='1' y='2'>";
    for (size_t i = 0; i < lines; ++i)
        text += "<tspan>" + letters(i == 0 ? characters - (lines - 1) : 1) + "</tspan>";
    return text + "</text>";
}

QByteArray gradientOf(size_t stops)
{
    return "<defs><linearGradient id='g'>" + QByteArray("<stop offset='0'/>").repeated(int(stops))
           + "</linearGradient></defs>";
}

// The rect sits inside depth groups. With kMaxSvgNesting groups around it the text still reads Ok,
// so the self-closed rect does not count as one level more.
QByteArray nested(int depth)
{
    return QByteArray("<g>").repeated(depth) + "<rect width='1'/>" + QByteArray("</g>").repeated(depth);
}

// A comment that makes the whole text count characters.
QByteArray commentOfLength(size_t characters)
{
    // The opening and closing marks take 4 + 3 = 7 characters, so commentOfLength(100) holds 93
    // x's. The length must be 7 or more. A comment makes no element, which leaves the text's
    // length as the sole bound such a row can meet.
    return "<!--" + QByteArray(int(characters - 7), 'x') + "-->";
}

} // namespace

// Three tests, each fed by the function of the same name ending in _data. They don't spell out the
// expected trees. Each loads the same content in two ways and compares the results, so a row needs
// just the input and either a status or the decoded text. The bound rows are built from the
// constants in svglimits.h and move along with them.
class TestSvgAsciiReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bytesReadAsTheirWideText_data();
    void bytesReadAsTheirWideText();
    void filesReadAsTheirDecodedText_data();
    void filesReadAsTheirDecodedText();
    void fileLongerThanItsSizeIsReadWhole_data();
    void fileLongerThanItsSizeIsReadWhole();
};

// Qt Test calls this once, before the first test. Both settings hold for the whole process, so the
// ignored signal also covers the writer thread of the pipe test.
void TestSvgAsciiReader::initTestCase()
{
    // The refusals and left-out kinds are logged on purpose here.
    QLoggingCategory::setFilterRules(QStringLiteral("ferrow.svg.warning=false\nferrow.svg.info=false"));
    // A pipe whose reader stopped early fails the write instead of ending the test.
    std::signal(SIGPIPE, SIG_IGN);
}

// A row holds the bytes and the status that both readers must return. Ok does not mean that all of
// the text became elements: many rows hold broken markup, and what is tested there is that both
// readers make the same of it.
void TestSvgAsciiReader::bytesReadAsTheirWideText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    const int ok = int(SvgParseStatus::Ok);

    // 300 rounds of a path, a rect and a circle, plus the three shapes at the end, make 903 shapes
    // in a single group. The replace fills in every %1 of its piece: round 7 gives id='p7' and
    // d='M7 0L10 10...'.
    QByteArray shapes = kHead + "<g transform='translate(1 2)' fill='red'>";
    for (int i = 0; i < 300; ++i) {
        shapes += QByteArray("<path id='p%1' d='M%1 0L10 10C1 2 3 4 5 6z' stroke-width='0.5'/>")
                      .replace("%1", QByteArray::number(i));
        shapes += QByteArray("<rect x='%1' y='2' width='3' height='4'/><circle cx='1' cy='%1' r='2'/>")
                      .replace("%1", QByteArray::number(i));
    }
    shapes += "<polyline points='0,0 1,1 2,2'/><ellipse rx='1' ry='2'/><line x2='4'/></g></svg>";
    QTest::newRow("shapes in batches") << shapes << ok;
    // These shapes have end tags and children, unlike the self-closed ones of the row before.
    QTest::newRow("shapes holding content")
        << kHead + "<rect width='1'><title>t</title></rect><path d='M0 0' id='q'><desc>d</desc></path></svg>" << ok;
    // Covers named, decimal and hexadecimal references in both letter cases, then code 0, a lone
    // surrogate, a code past Unicode's end, an unknown name, absent semicolons and empty numbers.
    // &#233; yields a character past ASCII out of ASCII bytes, and &amp;lt; shows a reader that
    // decodes twice.
    QTest::newRow("entities and character references")
        << kHead
               + "<text x='1'>a &amp; b &lt;c&gt; &quot;&apos; &#65;&#x42;&#x6a; &#0; &#xD800; &#x110000; &#233;"
                 " &unknown; &amp &ampx; &#x;&#;</text><g name='&#x41;&amp;lt;&#x1F600;' id='&lt;i&gt;'/></svg>"
        << ok;
    // What is looked for at every distance, past the first blocks looked at too.
    QByteArray lengths = kHead;
    // Moves the closing quote, the equals sign, the ampersand and the next path command along one
    // character at a time. Round 3 has a value of 3 letters, a name of 4, and 3 letters before
    // &amp; with 67 after it. The name gets i + 1 letters because it can't be empty.
    for (size_t i = 0; i <= 70; ++i) {
        lengths += "<g name='" + letters(i) + "' " + letters(i + 1) + "=\"1\"/><desc>" + letters(i) + "&amp;"
                   + letters(70 - i) + "</desc>";
        lengths += "<path d='M0 0" + QByteArray(int(i), ' ') + "L1 1' fill='" + letters(i) + "'/>";
    }
    QTest::newRow("every distance") << lengths + "</svg>" << ok;
    // &#32; and &#x20; both stand for a blank, so the data must be decoded before it is taken as
    // path commands.
    QTest::newRow("references in path data")
        << kHead + "<path d='M0 0&#32;L10 10&#x20;L20 0 L30 10 L40 0 z'/><path d='M1 1&amp;2 2'/></svg>" << ok;
    QTest::newRow("a reference far from its semicolon") << kHead + "<desc>&amp         ; &#65          ;</desc></svg>"
                                                         << ok;
    // The tag inside the first section is text, not an element. The closing g shows that both
    // readers pick up the markup again at the same place.
    QTest::newRow("CDATA") << QByteArray("<style><![CDATA[ .a{fill:red} <g/> ]]></style><![CDATA[x]]><g id='after'/>")
                           << ok;
    // Starts with the shortest forms: whether <!--> closes itself or runs on to a later -->
    // decides if the g after it exists, and both readers must decide alike.
    QTest::newRow("comments") << QByteArray("<!--><g/><!-- two -- dashes --><!---->") << ok;
    // The DOCTYPE holds a > inside its brackets, so the first > is not the end of the declaration.
    QTest::newRow("instructions and declarations")
        << QByteArray("<?xml version='1.0'?><?pi data?><!DOCTYPE svg [ <!ENTITY a 'b'> ]><!x><! ><svg/>") << ok;
    // Stray end tags, a blank after the opening bracket, attributes with nothing between them and
    // blanks around an equals sign: none of it is refused.
    QTest::newRow("bad markup") << QByteArray("<g/></x></y><path/>< a='1'><rect/><g a='1'b=\"2\" c = '3'/>") << ok;
    // This row and the ones down to the cut-off run end the text in the middle of a construct. The
    // status stays Ok, and both readers must keep the same elements from before the cut.
    QTest::newRow("cut-off value") << QByteArray("<g id='a'/><rect x='5' width=\"12") << ok;
    QTest::newRow("cut-off tag") << QByteArray("<g id='a'/><rect") << ok;
    QTest::newRow("cut-off name") << QByteArray("<g id='a'/><rect wid") << ok;
    QTest::newRow("cut-off comment") << QByteArray("<g/><!-- x") << ok;
    QTest::newRow("cut-off instruction") << QByteArray("<g/><?x") << ok;
    QTest::newRow("cut-off CDATA") << QByteArray("<g/><![CDATA[ x") << ok;
    QTest::newRow("cut-off declaration") << QByteArray("<g/><!DOCTYPE") << ok;
    QTest::newRow("cut-off end tag") << QByteArray("<g><rect/></g") << ok;
    QTest::newRow("a run cut off at the end") << QByteArray("<desc>abc") << ok;
    // The size is passed because the constructor would otherwise stop at the 0 byte: 11 + 1 + 11 =
    // 23. The gradient after it has one stop too many, so the row reads Ok only if the counting
    // ends at the 0 byte as well as the parsing.
    QTest::newRow("a 0 byte ends the text")
        << QByteArray("<g id='a'/>\0<g id='b'/>", 23) + gradientOf(kMaxSvgGradientStops + 1) << ok;
    // Here the 0 byte falls inside a quoted value, which leaves that value cut off. Again the size
    // is explicit: 13 + 11 = 24.
    QTest::newRow("a 0 byte in a value") << QByteArray("<g id='a\0b'/><g id='c'/>", 24) << ok;
    QTest::newRow("blanks and xml:space")
        << QByteArray("<desc>  a b  </desc>\n\t<text xml:space='preserve'>  one <tspan>  two</tspan>"
                      " </text><text xml:space = \"preserve\" > x </text><g> <text>  y  </text></g>")
        << ok;
    QTest::newRow("a run after a child is dropped") << QByteArray("<text>Hello <tspan>world</tspan>!</text>") << ok;
    // In Latin-1, \xB9 is a superscript one and \xA0 a no-break space, characters that a wide
    // reader might class as a digit or a blank. The last literal is split because a hexadecimal
    // escape takes in all hex digits after it, and \xFF1 would be one escape.
    QTest::newRow("bytes past ASCII, each a character")
        << QByteArray("<g name='\xE9\xFF\x80' d='M\xB9 1'>\xA0x</g><\xE9 a='1'/><path d='M0 0\xFF" "1 1'/>") << ok;
    // This row gives Reading's skipped map something to hold, so the kinds left out and how often
    // are compared too.
    QTest::newRow("left-out kinds and event attributes")
        << QByteArray("<script>alert(1)</script><filter><g/></filter><rect onclick='x' ev:onload='y' width='1'/>"
                      "<set/><animate/>")
        << ok;
    // About 360,000 characters of path data, a text of 300,000 and a name of 70,000, to reach
    // whatever depends on a value's length.
    QTest::newRow("long values")
        << kHead + "<path d='M0 0" + QByteArray(" L1 2").repeated(60000) + "'/><desc>" + letters(300000)
               + "</desc><g name='" + letters(70000) + "'/></svg>"
        << ok;
    QTest::newRow("attribute name at its bound")
        << "<rect " + letters(kMaxSvgAttributeNameLength) + "='1' width='2'/>" << ok;
    // An overlong attribute name is no refusal: the status stays Ok. The width after it shows
    // whether both readers go on at the same place.
    QTest::newRow("attribute name past its bound")
        << "<rect " + letters(kMaxSvgAttributeNameLength + 1) + "='1' width='2'/>" << ok;

    // Comments count towards the text's length although they make nothing: kMaxSvgTextLength
    // characters pass and one more is TooLarge.
    QTest::newRow("text at its bound") << commentOfLength(kMaxSvgTextLength) << ok;
    QTest::newRow("text past its bound") << commentOfLength(kMaxSvgTextLength + 1) << int(SvgParseStatus::TooLarge);
    // All the bytes together are past the bound, but the text ends after 100 characters, and only
    // those count.
    QTest::newRow("text past its bound after a 0 byte")
        << commentOfLength(100) + QByteArray(1, '\0') + commentOfLength(kMaxSvgTextLength) << ok;
    // each tspan lifted out of the outer one copies its long style
    const QByteArray longStyle = "fill:#102030;" + QByteArray("stroke-width:1;").repeated(2700);
    // The same 1900 inner tspans as in the next row, with a short style, so it is the amount
    // copied that tells the two apart.
    QTest::newRow("lifted tspans of a short style")
        << kHead + "<text><tspan style='fill:red'>" + QByteArray("<tspan/>a").repeated(1900)
               + "</tspan></text></svg>"
        << ok;
    // The style has 13 + 15 * 2700 = 40,513 characters, and 1900 copies of it come to nearly 77
    // million. The source text itself stays below 60,000, so this refusal is about what the tree
    // would hold, not about the input's length.
    QTest::newRow("lifted tspans copying past the bound")
        << kHead + "<text><tspan style='" + longStyle + "'>" + QByteArray("<tspan/>a").repeated(1900)
               + "</tspan></text></svg>"
        << int(SvgParseStatus::TooLarge);
    QTest::newRow("nesting at its bound") << nested(kMaxSvgNesting) << ok;
    QTest::newRow("nesting past its bound") << nested(kMaxSvgNesting + 1) << int(SvgParseStatus::TooDeep);
    // No kHead here: its svg is an element too and would push the count one past the bound.
    QTest::newRow("elements at their bound") << QByteArray("<g/>").repeated(int(kMaxSvgElements)) << ok;
    QTest::newRow("elements past their bound")
        << QByteArray("<g/>").repeated(int(kMaxSvgElements) + 1) << int(SvgParseStatus::TooManyElements);
    QTest::newRow("stops at their bound") << kHead + gradientOf(kMaxSvgGradientStops) + "</svg>" << ok;
    QTest::newRow("stops past their bound")
        << kHead + gradientOf(kMaxSvgGradientStops + 1) + "</svg>" << int(SvgParseStatus::TooManyStops);
    // The opening M0 0 is a segment as well, hence the - 1: one move and kMaxSvgPathSegments - 1
    // lines make exactly the bound.
    QTest::newRow("segments at their bound")
        << "<path d='M0 0" + QByteArray(" L1 1").repeated(int(kMaxSvgPathSegments) - 1) + "'/>" << ok;
    QTest::newRow("segments past their bound")
        << "<path d='M0 0" + QByteArray(" L1 1").repeated(int(kMaxSvgPathSegments)) + "'/>"
        << int(SvgParseStatus::TooManySegments);
    // Points of a polyline fall under the same bound as path segments and give the same status.
    QTest::newRow("points past their bound")
        << "<polyline points='" + QByteArray("1,1 ").repeated(int(kMaxSvgPathSegments) + 1) + "'/>"
        << int(SvgParseStatus::TooManySegments);
    QTest::newRow("typed text at its bound") << kHead + textOf(kMaxSvgTypedTextLength) + "</svg>" << ok;
    QTest::newRow("typed text past its bound")
        << kHead + textOf(kMaxSvgTypedTextLength + 1) + "</svg>" << int(SvgParseStatus::TextTooLong);
    // The source is five times kMaxSvgTypedTextLength long, but each &amp; decodes to one
    // character, which puts the text right at its bound.
    QTest::newRow("references counted decoded")
        << kHead + "<text>" + QByteArray("&amp;").repeated(int(kMaxSvgTypedTextLength)) + "</text></svg>" << ok;
    // One letter per tspan, the least textOf can spread over that many lines.
    QTest::newRow("lines at their bound") << kHead + textOf(kMaxSvgTextLines, kMaxSvgTextLines) + "</svg>" << ok;
    QTest::newRow("lines past their bound")
        << kHead + textOf(kMaxSvgTextLines + 1, kMaxSvgTextLines + 1) + "</svg>" << int(SvgParseStatus::TooManyLines);
}

void TestSvgAsciiReader::bytesReadAsTheirWideText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    const std::wstring wide = widened(text);
    // The census needs no document and is compared first: a wrong count here explains a wrong
    // status further down.
    QCOMPARE(censusText(SvgTokenizer::TakeAsciiCensus(text.constData(), size_t(text.size()))),
             censusText(SvgTokenizer::TakeCensus(wide.c_str(), wide.size())));
    const Reading fromWide = read(text, false);
    const Reading fromBytes = read(text, true);
    // Each status is held against the row and not against the other one, so the two readers can't
    // pass by agreeing on a wrong answer.
    QCOMPARE(int(fromWide.status), status);
    QCOMPARE(int(fromBytes.status), status);
    QCOMPARE(fromBytes.tree, fromWide.tree);
    QVERIFY(fromBytes.skipped == fromWide.skipped);
}

// Files as they lie on disk, and the text each must read as.
void TestSvgAsciiReader::filesReadAsTheirDecodedText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    // The line break sits in a text with preserved blanks, where a CR left in by the file reader
    // would show up in the loaded text.
    const QByteArray body = "<svg width='100' height='50'><rect id='r' x='1' y='2' width='30' height='4'/>"
                            "<text x='5' y='6' xml:space='preserve'>a\nb &amp; c</text>"
                            "<path d='M0 0L10 10z'/></svg>";
    const QString wide = QString::fromLatin1(body);
    QByteArray crlf = body;
    // Besides CR LF line ends this puts a lone CR right after a tag name. The expected text is the
    // file with every CR taken out, so "<rect\r id" must read as "<rect id".
    crlf.replace('\n', "\r\n").replace("<rect", "\r\n<rect\r");
    QTest::newRow("ASCII") << body << wide;
    QTest::newRow("ASCII with CR LF") << crlf << QString::fromLatin1(QByteArray(crlf).replace("\r", ""));
    // The second svg must leave no trace: its rect of width 9 is absent from the expected text.
    QTest::newRow("ASCII cut at a 0 byte")
        << body + QByteArray(1, '\0') + "<svg><rect width='9'/></svg>" << wide;
    // The bytes after the 0 are neither ASCII nor valid UTF-8. They must not change how the part
    // before them is decoded.
    QTest::newRow("ASCII, past a 0 byte not") << body + QByteArray(1, '\0') + "\xE9\xFF" << wide;
    // Writes é as two bytes and the euro sign as three, so the byte count and the character count
    // differ.
    const QByteArray utf8 = QByteArray(body).replace("a\nb", "\xC3\xA9\n\xE2\x82\xAC");
    QTest::newRow("UTF-8") << utf8 << QString::fromUtf8(utf8);
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + utf8 << QString::fromUtf8(utf8);
    QTest::newRow("ASCII with a byte order mark") << "\xEF\xBB\xBF" + body << wide;
    QTest::newRow("UTF-8 with CR LF")
        << "\xEF\xBB\xBF" + QByteArray(utf8).replace('\n', "\r\n") << QString::fromUtf8(utf8);
}

void TestSvgAsciiReader::filesReadAsTheirDecodedText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = Fixtures::writeBytes(dir.path(), QStringLiteral("drawing.svg"), file);
    QVERIFY(!path.isEmpty());

    CSVGDocument fromFile;
    QVERIFY(fromFile.NewCanvasRoot3(path.toStdWString()));
    CSVGDocument fromText;
    // The text is loaded under the group name the file's load would choose, here "drawing". With
    // another name the two SVG texts would differ for that reason alone.
    QVERIFY(fromText.NewCanvasRoot4(text.toStdWString(), groupNameOf(path)));
    const QString loaded = q(fromFile.GetSvgText());
    // Keeps two equally empty results from passing as equal.
    QVERIFY(loaded.contains(QLatin1String("rect")));
    QCOMPARE(loaded, q(fromText.GetSvgText()));

    const QList<STRUCT_ELEMENT_DATA> records = fromFile.LoadSvgFile(path);
    // The second way of reading a file, into records. Just their number is compared, and the check
    // after it rules out zero on both sides.
    QCOMPARE(records.size(), fromText.LoadDefaultBuff(text.toStdWString()).size());
    QVERIFY(!records.isEmpty());
}

// A pipe tells no size: all it holds comes past the size the file gave.
void TestSvgAsciiReader::fileLongerThanItsSizeIsReadWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QByteArray shapes = "<svg width='100' height='50'>";
    // At 40 bytes or more a shape this makes at least 320,000 bytes, beyond the 64 KiB a Linux
    // pipe holds by default. The data can't arrive in one piece, and the writer has to wait for
    // the reader to drain it.
    for (int i = 0; i < 8000; ++i)
        shapes += QByteArray("<rect x='%1' y='1' width='2' height='3'/>").replace("%1", QByteArray::number(i % 90));
    shapes += "</svg>";
    QTest::newRow("ASCII") << shapes << QString::fromLatin1(shapes);
    QByteArray crlf = shapes;
    crlf.replace("/>", "/>\r\n");
    QTest::newRow("ASCII with CR LF") << crlf << QString::fromLatin1(QByteArray(crlf).replace("\r", ""));
    const QByteArray utf8 = "\xEF\xBB\xBF" + QByteArray(shapes).replace("<svg ", "<svg name='\xC3\xA9' ");
    // mid(3) drops the three bytes of the mark, which is no part of the text.
    QTest::newRow("UTF-8 with a byte order mark") << utf8 << QString::fromUtf8(utf8.mid(3));
}

void TestSvgAsciiReader::fileLongerThanItsSizeIsReadWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("drawing.svg")));
    QCOMPARE(mkfifo(path.constData(), 0600), 0);
    // Opening a pipe waits for its other end, so writing and reading in one thread would hang. The
    // lambda holds path and file by reference, and the join below keeps both alive for as long as
    // it runs.
    std::thread writer([&path, &file] {
        // Blocks until the reader opens its end.
        const int fd = open(path.constData(), O_WRONLY);
        for (qint64 at = 0; fd >= 0 && at < file.size();) {
            // write may take fewer bytes than offered, so the loop goes on from where it got to. A
            // failed write, as on a pipe whose reader has closed, ends it.
            const ssize_t wrote = write(fd, file.constData() + at, size_t(file.size() - at));
            if (wrote <= 0)
                break;
            at += wrote;
        }
        // Closing is what tells the reader that the text is complete. Until then it would wait for
        // more.
        if (fd >= 0)
            close(fd);
    });
    CSVGDocument fromFile;
    // The result is kept and checked after the join. A failed QVERIFY returns at once, and
    // destroying a thread that was not joined ends the whole process.
    const bool loaded = fromFile.NewCanvasRoot3(QFile::decodeName(path).toStdWString());
    // Lets a writer still waiting for a reader go; it then finds the pipe closed.
    const int release = open(path.constData(), O_RDONLY | O_NONBLOCK);
    if (release >= 0)
        close(release);
    writer.join();
    QVERIFY(loaded);
    CSVGDocument fromText;
    QVERIFY(fromText.NewCanvasRoot4(text.toStdWString(), groupNameOf(QFile::decodeName(path))));
    QCOMPARE(q(fromFile.GetSvgText()), q(fromText.GetSvgText()));
}

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file.
FERROW_TEST_MAIN(TestSvgAsciiReader)
#include "tst_svgasciireader.moc"
