// Hostile SVG: drawings far past what a design holds are refused before
// anything is built, with the reason in the log and the design as it was;
// the large ones a design may hold load and are written back whole.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgtokenizer.h"
#include "svgutil.h"
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

const QByteArray kHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"500\">";

// Catches the reader's "refused" lines.
QStringList g_refusals;
QtMessageHandler g_previousHandler = nullptr;

void collectRefusals(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("SVG text refused")))
        g_refusals << message;
    else if (g_previousHandler && type != QtDebugMsg && type != QtInfoMsg)
        g_previousHandler(type, context, message);
}

class RefusalCatcher
{
public:
    RefusalCatcher()
    {
        g_refusals.clear();
        g_previousHandler = qInstallMessageHandler(collectRefusals);
    }
    ~RefusalCatcher() { qInstallMessageHandler(g_previousHandler); }
};

// A text element of the characters, on tspans of perLine characters each
// when perLine > 0.
QByteArray textOf(const QByteArray& characters, int perLine = 0)
{
    QByteArray text = "<text x=\"10\" y=\"20\" font-size=\"12\">";
    if (perLine <= 0)
        return text + characters + "</text>";
    for (int i = 0; i < characters.size(); i += perLine)
        text += "<tspan x=\"10\" dy=\"14\">" + characters.mid(i, perLine) + "</tspan>";
    return text + "</text>";
}

QByteArray letters(int count)
{
    QByteArray text;
    text.reserve(count);
    const QByteArray words = "lorem ipsum dolor ";
    while (text.size() < count)
        text += words;
    text.truncate(count);
    return text;
}

QByteArray rects(int count)
{
    QByteArray text;
    text.reserve(count * 44);
    for (int i = 0; i < count; ++i)
        text += "<rect x=\"" + QByteArray::number(i % 1000) + "\" y=\"" + QByteArray::number(i / 1000)
                + "\" width=\"1\" height=\"1\"/>";
    return text;
}

QByteArray gradientOf(int stops)
{
    return "<defs><linearGradient id=\"g\">" + QByteArray("<stop offset=\"0.5\" stop-color=\"red\"/>").repeated(stops)
           + "</linearGradient></defs><rect width=\"10\" height=\"10\" fill=\"url(#g)\"/>";
}

// The tspans and their characters in a tree, every line of every text.
struct TextCounts
{
    int tspans = 0;
    int characters = 0;
};

TextCounts countText(CSVGDocument& doc)
{
    TextCounts counts;
    for (CSVGElement* element : doc.CollectAllElements()) {
        if (element->GetType() == SVG_ELEM_TSPAN) {
            ++counts.tspans;
            counts.characters += int(element->GetText().size());
        }
    }
    return counts;
}

} // namespace

class TestSvgHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileFilesAreRefusedOrWrittenBackWhole_data();
    void hostileFilesAreRefusedOrWrittenBackWhole();
    void censusCountsWhatThePassWouldBuild_data();
    void censusCountsWhatThePassWouldBuild();
    void boundsHoldUpToTheirLastUnit_data();
    void boundsHoldUpToTheirLastUnit();
    void textEndsAtItsFirstZero_data();
    void textEndsAtItsFirstZero();
    void refusalBuildsNothing();
    void ownTextIsWrittenPastTheOutsideBounds();
    void useCopiesShareTheSegmentBound();
    void designsUpToTheSegmentBoundOpen_data();
    void designsUpToTheSegmentBoundOpen();
    void clipCopiesShareOneBound();

private:
    QTemporaryDir m_dir;
};

void TestSvgHostile::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    QVERIFY(m_dir.isValid());
}

// Each case through the open command's road: the file read, refused with
// the reason logged and the design unchanged, or loaded and written back
// with every line of text.
void TestSvgHostile::hostileFilesAreRefusedOrWrittenBackWhole_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");   // empty: loads and is written back whole
    QTest::addColumn<int>("tspans");

    QTest::newRow("a text of 1 MB") << textOf(letters(1000000)) << QStringLiteral("a text element of more than")
                                    << 0;
    QTest::newRow("20,000 tspans") << textOf(letters(20000 * 4), 4) << QStringLiteral("a text element of more than")
                                   << 0;
    QTest::newRow("tspans at the bound")
        << textOf(letters(int(kMaxSvgTextLines) * 4), 4) << QString() << int(kMaxSvgTextLines);
    QTest::newRow("1,000,000 rects") << rects(1000000) << QStringLiteral("more than 1000000 elements") << 0;
    QTest::newRow("1,000,000 gradient stops") << gradientOf(1000000) << QStringLiteral("gradient stops") << 0;
    QTest::newRow("a path of 10,000,000 segments")
        << "<path d=\"M0 0" + QByteArray(" L1 1 L2 0").repeated(5000000) + "\"/>"
        << QStringLiteral("path segments") << 0;
    QTest::newRow("a polyline of 10,000,000 segments")
        << "<polyline points=\"0 0" + QByteArray(" 1,1 2,0").repeated(5000000) + "\"/>"
        << QStringLiteral("path segments") << 0;
}

void TestSvgHostile::hostileFilesAreRefusedOrWrittenBackWhole()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    QFETCH(int, tspans);
    const QString path = m_dir.filePath(QStringLiteral("hostile.svg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(kHead + body + "</svg>") > 0);
    }
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(L"<svg><rect id='before' width='5' height='5'/></svg>", QString()));
    const QString before = q(doc.WriteTree());

    const RefusalCatcher catcher;
    const bool loaded = doc.NewCanvasRoot3(QString(path).toStdWString());
    if (!reason.isEmpty()) {
        QVERIFY(!loaded);
        QCOMPARE(g_refusals.size(), 1);
        QVERIFY2(g_refusals.first().contains(reason), qPrintable(g_refusals.first()));
        QCOMPARE(q(doc.WriteTree()), before);
        return;
    }
    QVERIFY(loaded);
    QVERIFY(g_refusals.isEmpty());
    const TextCounts read = countText(doc);
    QCOMPARE(read.tspans, tspans);
    const std::wstring written = doc.WriteTree();
    CSVGDocument again;
    QVERIFY2(again.NewCanvasRoot4(written, QString()), qPrintable(g_refusals.join(QLatin1Char('\n'))));
    const TextCounts reread = countText(again);
    QCOMPARE(reread.tspans, read.tspans);
    QCOMPARE(reread.characters, read.characters);
}

void TestSvgHostile::censusCountsWhatThePassWouldBuild_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("longestText");
    QTest::addColumn<int>("mostLines");

    QTest::newRow("tags of every kind") << "<?xml version='1.0'?><!DOCTYPE svg><svg><!-- <rect/> --><g/>"
                                           "<![CDATA[<rect/>]]></svg>"
                                        << 6 << 0 << 0 << 0 << 0;
    QTest::newRow("stops") << "<linearGradient><stop/><stop offset='1'></stop><stopx/></linearGradient>" << 4 << 2
                           << 0 << 0 << 0;
    QTest::newRow("explicit commands") << "<path d='M0 0 L1 1 H2 V3 C1 1 2 2 3 3 Z'/>" << 1 << 0 << 6 << 0 << 0;
    QTest::newRow("implicit repeats") << "<path d='M0 0 1 1 2 2 l1-1-1.5.5'/>" << 1 << 0 << 5 << 0 << 0;
    // An arc counts as the four curves it is drawn with at most.
    QTest::newRow("arcs and quadratics") << "<path d='M0,0a5 5 0 0 1 10 10 5 5 0 0 1 10 10q1 1 2 2t3 3s1 1 2 2'/>"
                                         << 1 << 0 << 12 << 0 << 0;
    QTest::newRow("an arc cut short counts four") << "<path d='M0 0A5 5 0 0 1'/>" << 1 << 0 << 5 << 0 << 0;
    QTest::newRow("exponents are one number") << "<path d='M1e5-2E-3L3e+2 4'/>" << 1 << 0 << 2 << 0 << 0;
    QTest::newRow("points are pairs") << "<polygon points='0,0 10,0 10,10 -5-5'/>" << 1 << 0 << 4 << 0 << 0;
    QTest::newRow("letters in points are no commands") << "<polyline points='0,0 L 10,0 e5 z 10,10'/>" << 1 << 0 << 3
                                                         << 0 << 0;
    QTest::newRow("characters past ASCII are no part") << QStringLiteral("<path d='M0 0\u00A0L1\u4E2D1 2 2'/>") << 1
                                                         << 0 << 3 << 0 << 0;
    QTest::newRow("each close counts one") << "<path d='M0 0zZ z'/>" << 1 << 0 << 4 << 0 << 0;
    QTest::newRow("numbers after a close make none") << "<path d='M0 0z1 1 2 2'/>" << 1 << 0 << 2 << 0 << 0;
    QTest::newRow("a run of dots is one number") << "<path d='M1.5.5.5 2..3'/>" << 1 << 0 << 1 << 0 << 0;
    QTest::newRow("signs start numbers") << "<path d='M1-2+3-4L+5+6'/>" << 1 << 0 << 3 << 0 << 0;
    QTest::newRow("an exponent mark is no command") << "<path d='M1e2 3E-1e 4 5'/>" << 1 << 0 << 2 << 0 << 0;
    QTest::newRow("a command after numbers ends its share") << "<path d='C1 2 3 4 5 6 7H1 2V3'/>" << 1 << 0 << 5 << 0 << 0;
    // More paths than are counted at a time, their counts added up across the batches.
    QTest::newRow("thousands of paths") << "<svg>" + QString("<path d='M0 0 L1 1 C1 2 3 4 5 6'/>").repeated(5000)
                                               + "<polygon points='0,0 1,1 2,2'/></svg>"
                                        << 5002 << 0 << 15003 << 0 << 0;
    // The count reads the characters many at a time: each spelling counts the
    // same wherever it falls, blanks before it putting every character of it
    // at each place of a block in turn.
    const struct
    {
        const char* name;
        const char* attribute;
        QString value;
        int segments;
    } spellings[] = {
        {"exponents", "d", "M1e5-2E-3L3e+2 4", 2},
        {"command ends a share", "d", "C1 2 3 4 5 6 7H1 2V3", 5},
        {"dots", "d", "M1.5.5.5 2..3", 1},
        {"signs", "d", "M1-2+3-4L+5+6", 3},
        {"closes", "d", "M0 0zZ z", 4},
        {"past ASCII", "d", QStringLiteral("M0 0\u00A0L1\u4E2D1 2 2"), 3},
        {"exponent marks", "d", "M1e2 3E-1e 4 5", 2},
        {"arcs", "d", "m0,0a5 5 0 0 1 10 10 5 5 0 0 1 10 10q1 1 2 2t3 3s1 1 2 2", 12},
        {"other letters", "d", "M1 2x3 4 L5b6 7 8", 4},
        {"long numbers", "d", "M12345678901234567890.5 -98765432109876543210e-12345 1 2", 2},
        {"points", "points", "0,0 L 10,0 e5 z 10,10", 3},
    };
    for (const auto& spelling : spellings) {
        for (int blanks = 0; blanks <= 40; ++blanks)
            QTest::newRow(qPrintable(QStringLiteral("%1 after %2 blanks").arg(spelling.name).arg(blanks)))
                << QStringLiteral("<path %1='%2%3'/>")
                       .arg(QLatin1String(spelling.attribute), QString(blanks, QLatin1Char(' ')), spelling.value)
                << 1 << 0 << spelling.segments << 0 << 0;
    }
    QTest::newRow("other attributes count none") << "<rect x='1 2 3 4' data-d='L1 1'/>" << 1 << 0 << 0 << 0 << 0;
    QTest::newRow("lines of a text together") << "<text>ab<tspan>cde</tspan><tspan>f</tspan></text><text>xy</text>"
                                              << 4 << 0 << 0 << 6 << 2;
    QTest::newRow("lines of the fullest text") << "<text><tspan>a</tspan><tspan/></text><text><tspan>b</tspan></text>"
                                               << 5 << 0 << 0 << 1 << 2;
    QTest::newRow("references count decoded") << "<text>&amp;&#x4E2D;&lt;b</text>" << 1 << 0 << 0 << 4 << 0;
    QTest::newRow("blanks before a run count none") << "<text>\n <tspan>a</tspan>\n <tspan> b</tspan>\n</text>"
                                                    << 3 << 0 << 0 << 2 << 2;
    QTest::newRow("preserved blanks count") << "<text xml:space='preserve'>\n <tspan>a</tspan> </text>" << 2 << 0
                                            << 0 << 4 << 1;
    QTest::newRow("a run cut off at the end counts none") << "<text>abc" << 1 << 0 << 0 << 0 << 0;
}

void TestSvgHostile::censusCountsWhatThePassWouldBuild()
{
    QFETCH(QString, text);
    QFETCH(int, elements);
    QFETCH(int, stops);
    QFETCH(int, segments);
    QFETCH(int, longestText);
    QFETCH(int, mostLines);
    const std::wstring wide = text.toStdWString();
    const SvgTokenizer::Census census = SvgTokenizer::TakeCensus(wide.c_str(), wide.size());
    QCOMPARE(int(census.elements), elements);
    QCOMPARE(int(census.stops), stops);
    QCOMPARE(int(census.segments), segments);
    QCOMPARE(int(census.longestText), longestText);
    QCOMPARE(int(census.mostLines), mostLines);
}

// A bound holds its last unit and refuses the next, by the status that
// names it.
void TestSvgHostile::boundsHoldUpToTheirLastUnit_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    const int text = int(kMaxSvgTypedTextLength);
    const int stops = int(kMaxSvgGradientStops);
    const int segments = int(kMaxSvgPathSegments);
    QTest::newRow("text at the bound") << textOf(letters(text)) << int(SvgParseStatus::Ok);
    QTest::newRow("text past the bound") << textOf(letters(text + 1)) << int(SvgParseStatus::TextTooLong);
    QTest::newRow("tspan lines past the bound together")
        << textOf(letters(text + 1), 1000) << int(SvgParseStatus::TextTooLong);
    QTest::newRow("two texts each at the bound")
        << textOf(letters(text)) + textOf(letters(text)) << int(SvgParseStatus::Ok);
    QTest::newRow("lines at the bound") << textOf(letters(int(kMaxSvgTextLines)), 1) << int(SvgParseStatus::Ok);
    QTest::newRow("lines past the bound")
        << textOf(letters(int(kMaxSvgTextLines) + 1), 1) << int(SvgParseStatus::TooManyLines);
    QTest::newRow("stops at the bound") << gradientOf(stops) << int(SvgParseStatus::Ok);
    QTest::newRow("stops past the bound") << gradientOf(stops + 1) << int(SvgParseStatus::TooManyStops);
    QTest::newRow("segments at the bound in two paths")
        << "<path d='M0 0" + QByteArray(" L1 1").repeated(segments / 2 - 1) + "'/><path d='M0 0"
               + QByteArray(" 1 1").repeated(segments / 2 - 1) + "'/>"
        << int(SvgParseStatus::Ok);
    QTest::newRow("segments past the bound in two paths")
        << "<path d='M0 0" + QByteArray(" L1 1").repeated(segments / 2 - 1) + "'/><path d='M0 0"
               + QByteArray(" 1 1").repeated(segments / 2) + "'/>"
        << int(SvgParseStatus::TooManySegments);
    QTest::newRow("points at the bound") << "<polygon points='" + QByteArray("1,1 ").repeated(segments) + "'/>"
                                         << int(SvgParseStatus::Ok);
    QTest::newRow("points past the bound") << "<polygon points='" + QByteArray("1,1 ").repeated(segments + 1) + "'/>"
                                           << int(SvgParseStatus::TooManySegments);
    // An arc counts four: a move, three lines and arcs make the bound.
    const QByteArray arcs = "a" + QByteArray(" 9 9 0 1 1 1 0").repeated(segments / 4 - 1) + "'/>";
    QTest::newRow("arcs at the bound") << "<path d='M0 0h1h1h1" + arcs << int(SvgParseStatus::Ok);
    QTest::newRow("arcs past the bound") << "<path d='M0 0h1h1h1h1" + arcs << int(SvgParseStatus::TooManySegments);
}

void TestSvgHostile::boundsHoldUpToTheirLastUnit()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    CSVGDocument doc;
    const RefusalCatcher catcher;
    CSVGElement* holder = doc.CreateElement(L"g");
    const SvgParseStatus got = doc.ParseSvgText(QString::fromUtf8(kHead + body + "</svg>").toStdWString(), holder);
    const int children = holder->GetChildCount();
    CSVGElement::DeleteDetachedTree(holder);
    QCOMPARE(int(got), status);
    QCOMPARE(children, status == int(SvgParseStatus::Ok) ? 1 : 0);
    QCOMPARE(g_refusals.size(), status == int(SvgParseStatus::Ok) ? 0 : 1);
}

// A text handed on with its length ends at its first 0 unit, for the
// counting before the pass as for the pass: what lies past it is neither
// built nor refused.
void TestSvgHostile::textEndsAtItsFirstZero_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("children");
    const QByteArray rect = "<rect width='5' height='5'/>";
    const QByteArray stops = gradientOf(int(kMaxSvgGradientStops) + 1);
    QTest::newRow("no zero") << kHead + rect + "</svg>" << QByteArray() << int(SvgParseStatus::Ok) << 1;
    QTest::newRow("too many stops past the zero")
        << kHead + rect + "</svg>" << kHead + stops + "</svg>" << int(SvgParseStatus::Ok) << 1;
    QTest::newRow("too many stops before the zero")
        << kHead + stops + "</svg>" << kHead + rect + "</svg>" << int(SvgParseStatus::TooManyStops) << 0;
    QTest::newRow("shapes past the zero left out")
        << kHead + rect + "</svg>" << kHead + rect + rect + "</svg>" << int(SvgParseStatus::Ok) << 1;
    QTest::newRow("zero first") << QByteArray() << kHead + stops + "</svg>" << int(SvgParseStatus::Ok) << 0;
}

void TestSvgHostile::textEndsAtItsFirstZero()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, status);
    QFETCH(int, children);
    std::wstring text = QString::fromLatin1(before).toStdWString();
    if (!after.isEmpty())
        text += L'\0' + QString::fromLatin1(after).toStdWString();
    CSVGDocument doc;
    const RefusalCatcher catcher;
    CSVGElement* holder = doc.CreateElement(L"g");
    const SvgParseStatus got = doc.ParseSvgText(text.c_str(), text.size(), holder);
    int built = 0;
    if (holder->GetChildCount() > 0)
        built = holder->GetChildren().front()->GetChildCount();
    CSVGElement::DeleteDetachedTree(holder);
    QCOMPARE(int(got), status);
    QCOMPARE(built, children);
    QCOMPARE(g_refusals.size(), status == int(SvgParseStatus::Ok) ? 0 : 1);
}

// A refused text makes no element at all: the refusal comes before the
// pass, not after it built what comes first. Ids read into the design
// would reach the registry as they are read, and leave it again.
void TestSvgHostile::refusalBuildsNothing()
{
    CSVGDocument doc;
    QByteArray shapes;
    for (int i = 0; i < 1000; ++i)
        shapes += "<rect id=\"r" + QByteArray::number(i) + "\" width=\"1\" height=\"1\"/>";
    const QByteArray text = "<g>" + shapes + gradientOf(int(kMaxSvgGradientStops) + 1) + "</g>";
    const int children = doc.GetSvgRoot()->GetChildCount();
    const std::uint64_t epoch = doc.IdEpoch();
    const size_t ids = doc.CountTakenIds();
    const RefusalCatcher catcher;
    QCOMPARE(doc.ParseSvgText(QString::fromUtf8(text).toStdWString(), doc.GetSvgRoot()),
             SvgParseStatus::TooManyStops);
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), children);
    QCOMPARE(doc.CountTakenIds(), ids);
    QCOMPARE(doc.IdEpoch(), epoch);
}

// The writer reads its own text again for the working form: a design
// whose text is past the bounds put on outside text is written whole, not
// as nothing.
void TestSvgHostile::ownTextIsWrittenPastTheOutsideBounds()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(L"<svg><rect width='5' height='5'/></svg>", QString()));
    // A text one character longer than the reader takes from a file.
    const std::wstring characters = std::wstring(kMaxSvgTypedTextLength, L'x') + L"y";
    CSVGElement* text = doc.CreateElement(L"text");
    text->SetAttribute(L"id", L"typed", true);
    text->SetAttribute(L"font-size", L"20", false);
    text->SetText(characters, false);
    doc.GetSvgRoot()->AppendChild(text, true, true);

    const QString written = q(doc.WriteTree());
    QVERIFY(written.contains(q(characters)));
    // In working form: the scratch document read it.
    QVERIFY(written.contains(QStringLiteral("layer-id=\"typed\"")));
}

// Copies made for use elements count their segments together: a path
// just inside the bound, used a thousand times, is not copied a thousand
// times.
void TestSvgHostile::useCopiesShareTheSegmentBound()
{
    const int perPath = 10000;
    QByteArray text = kHead + "<defs><path id=\"p\" d=\"M0 0" + QByteArray(" L1 1").repeated(perPath - 1) + "\"/></defs>";
    text += QByteArray("<use xlink:href=\"#p\"/>").repeated(1000) + "</svg>";
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(QString::fromUtf8(text).toStdWString(), QString()));
    int paths = 0;
    for (CSVGElement* element : doc.CollectAllElements())
        paths += element->GetType() == SVG_ELEM_PATH ? 1 : 0;
    const int copies = int(kMaxSvgPathSegments) / perPath;
    QVERIFY2(paths > 1 && paths <= 1 + copies, qPrintable(QString::number(paths)));
}

// Designs as large as the segment bound lets through open by the open
// command's road, every shape on the canvas: lettering of 100,000 outlines
// (5 million points, 40 MB), and one path at the bound.
void TestSvgHostile::designsUpToTheSegmentBoundOpen_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("shapes");
    const int outlines = 100000;
    const int points = 50;
    QByteArray lettering;
    lettering.reserve(outlines * points * 8);
    for (int i = 0; i < outlines; ++i) {
        const int x = (i % 300) * 30;
        const int y = (i / 300) * 30;
        QByteArray data;
        for (int k = 0; k < points; ++k) {
            const double angle = 2 * M_PI * k / points;
            data += QByteArray::number(x + 15 + int(12 * std::cos(angle))) + ','
                    + QByteArray::number(y + 15 + int(12 * std::sin(angle))) + ' ';
        }
        if (i % 2)
            lettering += "<polygon points=\"" + data + "\"/>";
        else
            lettering += "<path d=\"M" + data.replace(',', ' ') + "Z\"/>";
    }
    QTest::newRow("5,000,000 points in 100,000 outlines") << lettering << outlines;
    QTest::newRow("a path at the bound")
        << "<path d=\"M0 0" + QByteArray(" l9 9 -9 -9").repeated(int(kMaxSvgPathSegments / 2) - 1) + " l9 9\"/>"
        << 1;
}

void TestSvgHostile::designsUpToTheSegmentBoundOpen()
{
    QFETCH(QByteArray, body);
    QFETCH(int, shapes);
    const QByteArray text = kHead + body + "</svg>";
    QVERIFY(text.size() < kMaxSvgFileBytes);
    const QString path = m_dir.filePath(QStringLiteral("large.svg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(text) > 0);
    }
    const RefusalCatcher catcher;
    CSVGDocument doc;
    QVERIFY2(doc.NewCanvasRoot3(QString(path).toStdWString()), qPrintable(g_refusals.join(QLatin1Char('\n'))));
    QVERIFY(g_refusals.isEmpty());
    QCOMPARE(int(doc.GetSvgRoot()->GetShapeLeavesNoMerges().size()), shapes);
}

// A clip named by many elements, each under its own transform, is copied
// for them only up to one bound for the load.
void TestSvgHostile::clipCopiesShareOneBound()
{
    const int perClip = 1000;
    QByteArray text = kHead + "<defs><clipPath id=\"c\">"
                      + QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(perClip) + "</clipPath></defs>";
    for (int i = 0; i < 1000; ++i)
        text += "<rect width=\"2\" height=\"2\" clip-path=\"url(#c)\" transform=\"translate(" + QByteArray::number(i)
                + ")\"/>";
    text += "</svg>";
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(QString::fromUtf8(text).toStdWString(), QString()));
    int clips = 0;
    int content = 0;
    for (CSVGElement* element : doc.CollectAllElements()) {
        clips += element->GetType() == SVG_ELEM_CLIP_PATH ? 1 : 0;
        content += element->GetParent() && element->GetParent()->GetType() == SVG_ELEM_CLIP_PATH ? 1 : 0;
    }
    const int copies = int(kMaxSvgClipCopyElements) / (perClip + 1);
    QVERIFY2(clips > 1 && clips <= 1 + copies, qPrintable(QString::number(clips)));
    QVERIFY2(content <= perClip * (1 + copies), qPrintable(QString::number(content)));
}

FERROW_TEST_MAIN(TestSvgHostile)
#include "tst_svghostile.moc"
