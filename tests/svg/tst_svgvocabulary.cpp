// Name tables, colours, numbers, text helpers, matrices, points, rectangles
// and polygon geometry of the SVG vocabulary.

#include "testmain.h"

#include "svgintcorners.h"
#include "svgmatrix.h"
#include "svgnametable.h"
#include "poolthreads.h"
#include "svgparallel.h"
#include "svgrect.h"
#include "svgutil.h"
#include <QColor>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QRegularExpression>
#include <QThread>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <mutex>
#include <set>
#include <sched.h>
#include <thread>
#include <time.h>

namespace {

// Test rows hold QString so that Qt Test can print them; the vocabulary takes std::wstring. Where
// wchar_t has 32 bits, as on Linux, a surrogate pair in s becomes one wide character here.
std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// The way back, so that a failing QCOMPARE shows readable text instead of only reporting that two
// wide strings differ.
QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Joins the six numbers in the order a b c d e f. Comparing two such texts compares the matrices
// to the printed precision, not bit for bit.
QString matrixText(const CSVGMatrix& m)
{
    return QString("%1 %2 %3 %4 %5 %6").arg(m.a).arg(m.b).arg(m.c).arg(m.d).arg(m.e).arg(m.f);
}

// An absolute tolerance, meant for small coordinates. From 1024 up neighbouring floats lie more
// than 1e-4 apart, so there it asks for the same float. A NaN on either side gives false, as does
// comparing an infinity with itself.
bool near(float a, float b)
{
    return std::fabs(a - b) < 1e-4f;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once per
// row of that partner. The slots share the global g_svgUtil, whose names registered at run time
// stay for the whole process, and the thread limit of SvgParallel. A failing QCOMPARE or QVERIFY
// returns from its slot at once, so the slots that change the thread limit through SetMaxThreads
// put it back before their final checks.
class TestSvgVocabulary : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: no name has been registered at run time before it.
    void newAttributeNamesGetIdsFrom111InOrder();
    void twoThreadsRegisteringTheSameNamesGetOneIdPerName();

    void elementTypes_data();
    void elementTypes();
    void fixedAttributeIds_data();
    void fixedAttributeIds();
    void styleAndTextPropertyFlags();
    void characterClassMarksOnlyFourSpaces();
    void nameTableFindsEveryNameAfterGrowing_data();
    void nameTableFindsEveryNameAfterGrowing();
    void nameTableTellsApartNamesAlikeAtLengthEndsAndMiddle_data();
    void nameTableTellsApartNamesAlikeAtLengthEndsAndMiddle();

    void colourKeywordsMatchTheSvgTable();
    void parsesColours_data();
    void parsesColours();
    void noneIsTransparentButOpaqueAsQColor();
    void writesColoursAsUpperCaseHex_data();
    void writesColoursAsUpperCaseHex();

    void readsNumbers_data();
    void readsNumbers();
    void numberReaderNeverGivesNegativeZeroOrInfinity();
    void readsIntegers_data();
    void readsIntegers();
    void writesNumbers_data();
    void writesNumbers();
    void writesNumbersIntoAReusedText_data();
    void writesNumbersIntoAReusedText();
    void writesMatrixTextAsTheCLibrary_data();
    void writesMatrixTextAsTheCLibrary();
    void widensTextAsQtDoes_data();
    void widensTextAsQtDoes();
    void writesNumbersWithADotWhateverTheLocale();
    void splitsReplacesAndResolvesReferences();
    void timeIdsAreUniqueAcrossThreads();

    void parsesTransformLists_data();
    void parsesTransformLists();
    void parsedTextStaysOnlyWhileNothingApplied();
    void composesAndInvertsMatrices();
    void singularMatrixInvertsToIdentity();
    void printsMatrices_data();
    void printsMatrices();
    void convertsToAndFromQTransform();

    void rectangleContainsEqualsAndTransforms();
    void segmentDirectionsAndSidePoints();
    void pointInPolygon_data();
    void pointInPolygon();

    void parallelForCoversEachItemOnce_data();
    void parallelForCoversEachItemOnce();
    void parallelForNestedCallRunsInItsThread();
    void parallelForCalledFromTwoThreadsAtOnce();
    void backgroundBatchesRunOnceBeforeTheWaitEnds_data();
    void backgroundBatchesRunOnceBeforeTheWaitEnds();
    void backgroundBatchStartedInsideParallelWorkRunsAtOnce();
    void parallelForManySmallCallsEndBeforeTheyReturn_data();
    void parallelForManySmallCallsEndBeforeTheyReturn();
    void parallelForRethrowsAfterEveryThreadLeft_data();
    void parallelForRethrowsAfterEveryThreadLeft();
    void parallelForFromAnotherThreadDoesNotWaitOnABusyCall();
    void streamItemsBelowTheWaitedEndAreDone_data();
    void streamItemsBelowTheWaitedEndAreDone();
    void streamRunsOnNoMoreThreadsThanAskedFor_data();
    void streamRunsOnNoMoreThreadsThanAskedFor();
    void streamRethrowsARangesExceptionInTheWait_data();
    void streamRethrowsARangesExceptionInTheWait();
    void backgroundRunsOnNoMoreThreadsThanAskedFor_data();
    void backgroundRunsOnNoMoreThreadsThanAskedFor();
    void poolCountsItsThreadsCpuWhenAsked_data();
    void poolCountsItsThreadsCpuWhenAsked();
};

// The fixed names end at id 110, so the first name unknown to the table gets 111. A slot that
// registers a name must not be put before this one: it would take 111 and shift the numbers
// expected here.
void TestSvgVocabulary::newAttributeNamesGetIdsFrom111InOrder()
{
    QCOMPARE(g_svgUtil.GetAttributeId(L"data-first"), 111);
    // A second lookup of a name finds the first registration and does not use up an id, which is
    // why data-second gets 112 and not 113.
    QCOMPARE(g_svgUtil.GetAttributeId(L"data-first"), 111);
    QCOMPARE(g_svgUtil.GetAttributeId(L"data-second"), 112);
    QCOMPARE(q(g_svgUtil.GetAttributeName(111)), QString("data-first"));
    QCOMPARE(q(g_svgUtil.GetAttributeName(112)), QString("data-second"));
    // Ids nobody has registered, and negative ones, give an empty name instead of reading outside
    // the table. This has to come before the empty name is registered below, because that name
    // takes id 113.
    QVERIFY(g_svgUtil.GetAttributeName(113).empty());
    QVERIFY(g_svgUtil.GetAttributeName(-1).empty());
    // The empty name is a name like any other.
    QCOMPARE(g_svgUtil.GetAttributeId(L""), 113);
    // A name added at run time is not a style attribute, whatever it is called.
    QVERIFY(!g_svgUtil.IsStyleAttribute(111));
}

// Two threads register the same 4000 names at once. Afterwards both must hold the same id for a
// name, no id may stand for two names, and the ids must follow each other without a gap, as they
// would after registering from one thread.
void TestSvgVocabulary::twoThreadsRegisteringTheSameNamesGetOneIdPerName()
{
    const int count = 4000;
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i)
        names.push_back(L"race-" + std::to_wstring(i));
    // Sized up front, so that the threads only write elements and never make a vector grow. Each
    // thread has its own list; the registry is the only changing state they share besides the
    // ready counter.
    std::vector<int> idsA(count), idsB(count);
    std::atomic<int> ready{0};
    auto run = [&](std::vector<int>& ids, bool backwards) {
        ++ready;
        // A spinning barrier: the thread that starts first waits for the other. Without it the
        // first could register everything before the second begins, and nothing would race.
        while (ready.load() < 2) {
        }
        for (int k = 0; k < count; ++k) {
            // The threads walk towards each other: one takes race-0, race-1 and so on, the other
            // race-3999, race-3998. Near the middle they ask for the same new names at nearly the
            // same time, and beyond it each finds names the other has registered.
            const int i = backwards ? count - 1 - k : k;
            ids[i] = g_svgUtil.GetAttributeId(names[i]);
            // Reads race with registrations from the other thread.
            g_svgUtil.GetAttributeName(ids[i]);
        }
    };
    // std::thread copies its arguments; std::ref makes run fill idsA and idsB themselves.
    std::thread a(run, std::ref(idsA), false);
    std::thread b(run, std::ref(idsB), true);
    a.join();
    b.join();

    // Catches an id handed out for two different names.
    QSet<int> seen;
    for (int i = 0; i < count; ++i) {
        QCOMPARE(idsA[i], idsB[i]);
        QVERIFY(idsA[i] >= 111);
        QVERIFY(!seen.contains(idsA[i]));
        seen.insert(idsA[i]);
        QCOMPARE(q(g_svgUtil.GetAttributeName(idsA[i])), q(names[i]));
    }
    // Ids are dense: the vector index of every name equals its id.
    const int lowest = *std::min_element(seen.begin(), seen.end());
    // The loop has shown 4000 different ids, so a span of exactly 4000 leaves no room for a
    // skipped one. The lowest id itself is not checked: it is 114 after the slot above has taken
    // 111 to 113, and 111 when this slot runs alone.
    const int highest = *std::max_element(seen.begin(), seen.end());
    QCOMPARE(highest - lowest + 1, count);
}

// The count is how many names go in before they are looked up. With 0 the table never gets an
// entry, and the closing lookups must still answer -1.
void TestSvgVocabulary::nameTableFindsEveryNameAfterGrowing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("at the first growth") << 33;
    QTest::newRow("many growths") << 3000;
}

// Fills a table far enough to make it grow, then looks up every name again. An entry lost or
// misplaced while growing would show as -1 or as another name's id.
void TestSvgVocabulary::nameTableFindsEveryNameAfterGrowing()
{
    QFETCH(int, count);
    SvgNameTable table;
    // A lookup only looks: an unknown name gives -1 and is not added, unlike GetAttributeId of
    // g_svgUtil. The empty name is unknown too until somebody adds it.
    QCOMPARE(table.idOf(L""), -1);
    // Names sharing long prefixes and differing in case or by one unit at
    // the end, so neighbouring slots hold near-equal names.
    auto nameOf = [](int i) { return std::wstring(L"stroke-") + std::to_wstring(i) + (i % 2 ? L"A" : L"a"); };
    // Ids start at 10 so that they differ from the insertion index; a table answering with the
    // position of a name would fail.
    for (int i = 0; i < count; ++i)
        table.add(nameOf(i), 10 + i);
    for (int i = 0; i < count; ++i)
        QCOMPARE(table.idOf(nameOf(i)), 10 + i);
    if (count > 0) {
        // The next free id follows the last one added: ids 10 to 42 after 33 names make it 43.
        QCOMPARE(table.nextId(), 10 + count);
        // Same text, other case: another name.
        std::wstring other = nameOf(0);
        // Turns stroke-0a into stroke-0A. No index produces that text, since the capital A goes
        // with odd numbers only, so it has to be unknown.
        other.back() = L'A';
        QCOMPARE(table.idOf(other), -1);
        // Adding a name again gives it the new id, with no second entry.
        table.add(nameOf(0), 5000);
        // The later id replaces the earlier one, and nextId follows it, from 10 + count to 5001,
        // although the ids between were never used.
        QCOMPARE(table.idOf(nameOf(0)), 5000);
        QCOMPARE(table.nextId(), 5001);
    }
    // The prefix shared by all the names is not itself a name, and neither is the text of the
    // first index left out.
    QCOMPARE(table.idOf(L"stroke-"), -1);
    QCOMPARE(table.idOf(nameOf(count)), -1);
}

// Covers both ways of hashing with even and odd lengths, as the middle unit falls differently in
// them. At two units a name consists of its ends only.
void TestSvgVocabulary::nameTableTellsApartNamesAlikeAtLengthEndsAndMiddle_data()
{
    QTest::addColumn<bool>("sampled");
    QTest::addColumn<int>("length");
    QTest::newRow("sampled, even length") << true << 10;
    QTest::newRow("sampled, odd length") << true << 9;
    QTest::newRow("sampled, two units") << true << 2;
    QTest::newRow("whole, even length") << false << 10;
    QTest::newRow("whole, odd length") << false << 9;
}

// Puts 144 names that agree in length, first, middle and last unit into one table. A hash may
// treat them alike, so a right answer depends on comparing whole names when slots collide.
void TestSvgVocabulary::nameTableTellsApartNamesAlikeAtLengthEndsAndMiddle()
{
    QFETCH(bool, sampled);
    QFETCH(int, length);
    SvgNameTable table(sampled ? SvgNameTable::Hashing::Sampled : SvgNameTable::Hashing::Whole);
    // Every name has the same length, first, middle and last unit; they
    // differ only in the units between, so a hash of those few units gives
    // them all one slot and only the whole names tell them apart.
    const size_t size = size_t(length);
    std::vector<std::wstring> names;
    // With two units nothing lies between the ends to vary, so a single name has to do.
    if (size == 2) {
        names = {L"ab"};
    } else {
        // At length 10 the names are s, a letter, six times k, a letter, z. Only the second and
        // the last but one unit change, over twelve letters each: 12 * 12 = 144 names.
        std::wstring name(size, L'k');
        name.front() = L's';
        name.back() = L'z';
        for (wchar_t a = L'a'; a < L'a' + 12; ++a) {
            for (wchar_t b = L'a'; b < L'a' + 12; ++b) {
                name[1] = a;
                name[size - 2] = b;
                names.push_back(name);
            }
        }
    }
    for (size_t i = 0; i < names.size(); ++i)
        table.add(names[i], int(i));
    for (size_t i = 0; i < names.size(); ++i)
        QCOMPARE(table.idOf(names[i]), int(i));
    // Same samples, other units between: not in the table.
    std::wstring stranger = names.front();
    if (size > 2) {
        // The letters used above run from a to l, so a capital Z in second place makes a text that
        // was never added while its ends and middle stay the same.
        stranger[1] = L'Z';
        QCOMPARE(table.idOf(stranger), -1);
    }
    // One unit shorter and one unit longer than a stored name: neither a prefix nor an extension
    // may count as a match.
    QCOMPARE(table.idOf(names.front().substr(0, size - 1)), -1);
    QCOMPARE(table.idOf(names.front() + L"z"), -1);
    QCOMPARE(table.idOf(L""), -1);
}

// The numbers are the values of the element types that other code may rely on. Names are matched
// exactly: clipPath is 21 but clippath is -1, and a trailing space is enough to make a name
// unknown.
void TestSvgVocabulary::elementTypes_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("type");
    QTest::newRow("svg") << "svg" << 82;
    QTest::newRow("path") << "path" << 72;
    QTest::newRow("text") << "text" << 85;
    QTest::newRow("volayout") << "volayout" << 96;
    QTest::newRow("distort") << "distort" << 98;
    QTest::newRow("cdata") << "[CDATA[" << 3;
    QTest::newRow("element node") << "element_node" << 0;
    QTest::newRow("clipPath") << "clipPath" << 21;
    QTest::newRow("clippath lower case") << "clippath" << -1;
    QTest::newRow("foreignObject") << "foreignObject" << -1;
    QTest::newRow("Path") << "Path" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("trailing space") << "g " << -1;
}

void TestSvgVocabulary::elementTypes()
{
    QFETCH(QString, tag);
    QFETCH(int, type);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(int(g_svgUtil.GetElementType(w(tag))), type);
}

// Samples the fixed ids from the first, 0, to the last, 110. The slots that register names count
// on run-time ids beginning right after that last one.
void TestSvgVocabulary::fixedAttributeIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("fill") << "fill" << 0;
    QTest::newRow("style") << "style" << 23;
    QTest::newRow("d") << "d" << 54;
    QTest::newRow("xlink:href") << "xlink:href" << 70;
    QTest::newRow("href") << "href" << 71;
    // Taken from the constant, so the name table and the constant used in code have to agree.
    QTest::newRow("transform") << "transform" << int(SVG_ATTR_TRANSFORM);
    QTest::newRow("json-font-id") << "json-font-id" << 99;
    QTest::newRow("text-curvature") << "text-curvature" << 106;
    QTest::newRow("offset-preview") << "offset-preview" << 110;
}

// Checks the table in both directions. GetAttributeId registers what it does not know, so a name
// dropped from the fixed table would not give -1 here but an id above 110.
void TestSvgVocabulary::fixedAttributeIds()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(g_svgUtil.GetAttributeId(w(name)), id);
    QCOMPARE(q(g_svgUtil.GetAttributeName(id)), name);
}

void TestSvgVocabulary::styleAndTextPropertyFlags()
{
    // Counting over the whole fixed range catches a flag set or lost on any id; the single checks
    // below tell which ids lie on either side.
    int styleCount = 0;
    for (int id = 0; id <= 110; ++id)
        styleCount += g_svgUtil.IsStyleAttribute(id) ? 1 : 0;
    QCOMPARE(styleCount, 38);
    QVERIFY(g_svgUtil.IsStyleAttribute(23));
    QVERIFY(!g_svgUtil.IsStyleAttribute(34));
    QVERIFY(!g_svgUtil.IsStyleAttribute(36));
    QVERIFY(g_svgUtil.IsStyleAttribute(89));
    QVERIFY(g_svgUtil.IsStyleAttribute(62));
    // Ids past the fixed range and below zero answer false and must not index outside the flags.
    QVERIFY(!g_svgUtil.IsStyleAttribute(111));
    QVERIFY(!g_svgUtil.IsStyleAttribute(255));
    QVERIFY(!g_svgUtil.IsStyleAttribute(-1));

    // This query takes a name and not an id. The two names that pass and font-weight, which does
    // not, show that it is a class of its own and not every property to do with text.
    QVERIFY(g_svgUtil.IsTextAttribute(L"leading"));
    QVERIFY(g_svgUtil.IsTextAttribute(L"distortType"));
    QVERIFY(!g_svgUtil.IsTextAttribute(L"font-weight"));
    const int before = g_svgUtil.GetAttributeId(L"probe-before");
    QVERIFY(!g_svgUtil.IsTextAttribute(L"not-a-text-property"));
    QCOMPARE(g_svgUtil.GetAttributeId(L"not-a-text-property"), before + 1);   // registered by the call
}

void TestSvgVocabulary::characterClassMarksOnlyFourSpaces()
{
    // The total over all units below 0x3000, together with the four found one by one, shows that
    // no other unit in that range is marked.
    int marked = 0;
    for (int ch = 0; ch < 0x3000; ++ch)
        marked += g_svgUtil.CharClass(wchar_t(ch)) ? 1 : 0;
    QCOMPARE(marked, 4);
    for (wchar_t ch : {L' ', L'\t', L'\n', L'\r'}) {
        QCOMPARE(int(g_svgUtil.CharClass(ch)), 1);
        QVERIFY(g_svgUtil.IsSpace(ch));
    }
    // The no-break space is not a separator. 0x120 has the low byte 0x20, the same as a space, so
    // a lookup using only the low byte would wrongly mark it.
    QCOMPARE(int(g_svgUtil.CharClass(wchar_t(0xA0))), 0);
    QCOMPARE(int(g_svgUtil.CharClass(wchar_t(0x120))), 0);
    // Form feed is white space to the C library but not here.
    QVERIFY(!g_svgUtil.IsSpace(L'\f'));
    QVERIFY(g_svgUtil.IsDigit(L'7'));
    QVERIFY(!g_svgUtil.IsDigit(wchar_t(0x0663)));   // Arabic-Indic three
}

// Uses Qt's own list of names as the reference, so no table of 147 colours has to be repeated in
// the test.
void TestSvgVocabulary::colourKeywordsMatchTheSvgTable()
{
    // Qt knows the same 147 keywords (plus "transparent").
    int checked = 0;
    for (const QString& name : QColor::colorNames()) {
        if (name == "transparent")
            continue;
        const QColor c(name);
        // The lookup gives the colour as rgb() text and not as a number. For aqua that is
        // rgb(0,255,255).
        QCOMPARE(q(g_svgUtil.LookupColorKeyword(w(name))),
                 QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()));
        ++checked;
    }
    // Makes sure the loop really went through the full list; a shorter list from Qt would
    // otherwise pass with fewer colours checked.
    QCOMPARE(checked, 147);
    QCOMPARE(q(g_svgUtil.LookupColorKeyword(L"aqua")), QString("rgb(0,255,255)"));
    // Keywords match in lower case only, and an unknown one gives an empty text. The word
    // transparent belongs to Qt's list, not to this table.
    QVERIFY(g_svgUtil.LookupColorKeyword(L"Aqua").empty());
    QVERIFY(g_svgUtil.LookupColorKeyword(L"transparent").empty());
}

// A text that cannot be read as a colour gives opaque black, while none and an rgb text without a
// proper pair of parentheses give 0, which is transparent. The rows keep these two results apart,
// because code that fills shapes has to treat them differently.
void TestSvgVocabulary::parsesColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("packed");
    // The packed order is alpha, blue, green, red from the top byte down, so opaque red is
    // 0xFF0000FF. In the same way #1a2B3c, with red 1a, green 2B and blue 3c, becomes 0xFF3C2B1A.
    const uint red = 0xFF0000FFu, black = 0xFF000000u;
    QTest::newRow("keyword") << "red" << red;
    QTest::newRow("keyword wrong case") << "Red" << black;
    QTest::newRow("keyword upper case") << "RED" << black;
    QTest::newRow("grey") << "grey" << 0xFF808080u;
    QTest::newRow("gray") << "gray" << 0xFF808080u;
    QTest::newRow("#F00") << "#F00" << red;
    QTest::newRow("#ff0000") << "#ff0000" << red;
    QTest::newRow("six digits, mixed case") << "#1a2B3c" << 0xFF3C2B1Au;
    // Reading stops at the g, leaving the number 0x12345. Filled to six digits that is 01 23 45,
    // so red is 0x01, green 0x23 and blue 0x45.
    QTest::newRow("seven characters, one not a digit") << "#12345g" << 0xFF452301u;
    QTest::newRow("seven characters, a space after the hash") << "# 12345" << 0xFF452301u;
    // The 0x is accepted as a prefix of a hexadecimal number: 0x1234 filled to six digits is 00 12
    // 34, hence no red, green 0x12 and blue 0x34.
    QTest::newRow("seven characters, 0x prefix") << "#0x1234" << 0xFF341200u;
    QTest::newRow("seven characters, dollar") << "$abcdef" << 0xFFEFCDABu;
    QTest::newRow("$FF0000") << "$FF0000" << red;
    QTest::newRow("$F00") << "$F00" << red;
    // Five digits are read as one number as well and not doubled: 0x12345 gives red 1, green 35
    // (0x23) and blue 69 (0x45).
    QTest::newRow("#12345 five digits") << "#12345" << (0xFF000000u | 69u << 16 | 35u << 8 | 1u);
    // The low 24 bits hold the colour. Of 0xFFFFFF80 they are FFFF80, so the last pair becomes the
    // blue part and the first pair is dropped; alpha stays full.
    QTest::newRow("eight digits, no alpha") << "#FFFFFF80" << 0xFF80FFFFu;
    // Nine digits do not fit 32 bits. The number stops at 0xFFFFFFFF, and its low 24 bits are
    // white.
    QTest::newRow("more than eight digits saturate") << "#123456789" << 0xFFFFFFFFu;
    // Three digits are doubled one by one: F0A stands for FF 00 AA.
    QTest::newRow("#F0A doubles") << "#F0A" << 0xFFAA00FFu;
    QTest::newRow("hash without digits") << "#" << black;
    QTest::newRow("rgb") << "rgb(255,0,0)" << red;
    QTest::newRow("RGB with spaces") << "RGB(0, 128, 255)" << (0xFF000000u | 255u << 16 | 128u << 8);
    QTest::newRow("Rgb mixed case") << "Rgb(1,2,3)" << black;
    // Empty parts between commas vanish before the parts are counted, so three numbers remain and
    // the text is valid. The rows below with two and four parts fail that count and give black.
    QTest::newRow("rgb empty parts dropped") << "rgb(,255,,0,0)" << red;
    QTest::newRow("rgb two parts") << "rgb(255,0)" << black;
    QTest::newRow("rgb four parts") << "rgb(255,0,0,0.5)" << black;
    QTest::newRow("rgb percentages") << "rgb(10%,20%,30%)" << black;
    // Each part keeps its low eight bits: 300 is 256 + 44 and leaves 44 for red, and -1 leaves 255
    // for green.
    QTest::newRow("rgb out of range keeps low bits") << "rgb(300,-1,0)" << (0xFF000000u | 255u << 8 | 44u);
    // Without an opening parenthesis followed by a closing one the result is 0, unlike the black
    // for a wrong number of parts.
    QTest::newRow("rgb open only") << "rgb(" << 0u;
    QTest::newRow("rgb bare") << "rgb" << 0u;
    QTest::newRow("rgb close before open") << "rgb)(1,2,3" << 0u;
    QTest::newRow("none") << "none" << 0u;
    // The word has to match exactly. With a space after it, it is just an unreadable colour, and
    // so black instead of transparent.
    QTest::newRow("none and a space") << "none " << black;
    QTest::newRow("empty") << "" << black;
    QTest::newRow("url reference") << "url(#a)" << black;
    QTest::newRow("leading space") << " red" << black;
}

void TestSvgVocabulary::parsesColours()
{
    QFETCH(QString, text);
    QFETCH(uint, packed);
    QCOMPARE(uint(g_svgUtil.ParseColor(w(text))), packed);
}

// A QColor made from none is opaque black, the same as from the keyword black. Code that has to
// tell no paint from black must use the packed value, where none is 0.
void TestSvgVocabulary::noneIsTransparentButOpaqueAsQColor()
{
    QCOMPARE(g_svgUtil.ParseColor(L"none"), 0u);
    QCOMPARE(g_svgUtil.ParseQColor(L"none"), QColor(0, 0, 0, 255));
    QCOMPARE(g_svgUtil.ParseQColor(L"chartreuse"), QColor(127, 255, 0));
}

// Alpha is not written, so transparent black comes out like opaque black. Each part takes two
// digits: 1, 10 and 15 must give 01, 0A and 0F, or the text would have fewer than six digits.
void TestSvgVocabulary::writesColoursAsUpperCaseHex_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("low red") << QColor(16, 0, 255) << "#1000FF";
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << "#000000";
    QTest::newRow("white") << QColor(255, 255, 255) << "#FFFFFF";
    QTest::newRow("single digits") << QColor(1, 10, 15) << "#010A0F";
}

void TestSvgVocabulary::writesColoursAsUpperCaseHex()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(q(g_svgUtil.ColorToText(color)), text);
}

// The reader takes the longest number it can from the start and never reports an error: a text
// without a number gives 0. It cuts after three decimals without rounding, and then applies an
// exponent or a unit.
void TestSvgVocabulary::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("integer") << "12" << 12.0f;
    QTest::newRow("negative") << "-3.5" << -3.5f;
    QTest::newRow("leading dot") << ".5" << 0.5f;
    QTest::newRow("trailing dot") << "5." << 5.0f;
    QTest::newRow("leading white space") << " \t7" << 7.0f;
    QTest::newRow("plus sign") << "+5" << 5.0f;
    QTest::newRow("plus exponent") << "1e+1" << 10.0f;
    QTest::newRow("letters") << "abc" << 0.0f;
    // The sign has to stand directly before the digits; with a space between, there is no number.
    QTest::newRow("minus space digit") << "- 5" << 0.0f;
    QTest::newRow("three decimals") << "0.12345" << 0.123f;
    // 1.2345 is cut to 1.234 before the exponent multiplies it by 100. The digits after the third
    // are passed over, not taken as the end, so the exponent is still found: 123.4.
    QTest::newRow("fourth decimal skipped before exponent") << "1.2345e2" << 123.4f;
    QTest::newRow("exponent") << "1e3" << 1000.0f;
    QTest::newRow("negative exponent") << "1.5E-2" << 0.015f;
    QTest::newRow("empty exponent") << "1e" << 1.0f;
    // The exponent is taken only if the text after the e converts as a whole. 2px does not, so the
    // exponent is ignored and the result is 1.5, not 150.
    QTest::newRow("unconvertible exponent") << "1.5e2px" << 1.5f;
    // A capital E starts an exponent, and m is not a number. Units are recognised in lower case
    // only, as the next row shows: 3em is 3 * 16 = 48.
    QTest::newRow("Em is not em") << "2Em" << 2.0f;
    QTest::newRow("em") << "3em" << 48.0f;
    // The factors seen in these rows are 96 for in, 1 for pt, 1/100 for % and 28 for cm. Other
    // units such as mm and px are ignored and leave the number as it is.
    QTest::newRow("in") << "2in" << 192.0f;
    QTest::newRow("pt") << "10pt" << 10.0f;
    QTest::newRow("percent") << "50%" << 0.5f;
    QTest::newRow("cm is 28") << "2cm" << 56.0f;
    QTest::newRow("mm is no unit") << "5mm" << 5.0f;
    QTest::newRow("px is no unit") << "5px" << 5.0f;
    QTest::newRow("comma ends") << "1,5" << 1.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("long digit run") << "12345678901234" << 12345678901234.0f;
    QTest::newRow("beyond 32-bit with decimals") << "3000000.5" << 3000000.5f;
    QTest::newRow("NaN text") << "NaN" << 0.0f;
    QTest::newRow("inf text") << "inf" << 0.0f;
    // Too large a result stops at the largest float with its sign kept, so coordinates computed
    // from it do not begin as infinities.
    QTest::newRow("huge exponent saturates") << "1e99" << 3.4028234663852886e38f;
    QTest::newRow("negative huge saturates") << "-1e99" << -3.4028234663852886e38f;
    // An exponent that does not fit an int is dropped like an unreadable one, leaving 2. It does
    // not saturate the way 1e99 does.
    QTest::newRow("exponent beyond int") << "2e99999999999" << 2.0f;
    QTest::newRow("tiny exponent") << "1e-99" << 0.0f;
}

void TestSvgVocabulary::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    // For floats QCOMPARE allows a small relative difference, but next to an expected 0 only 0
    // passes. It takes -0 for 0, which is why the next slot looks at the sign.
    QCOMPARE(g_svgUtil.StrToNumber(w(text)), value);
}

// A negative zero would be written back with a minus sign, and an infinity or NaN would spread
// through every matrix it is multiplied into.
void TestSvgVocabulary::numberReaderNeverGivesNegativeZeroOrInfinity()
{
    // The second text is not zero as written; it becomes zero when the decimals are cut after the
    // third, and its minus sign must go as well.
    for (const wchar_t* text : {L"-0", L"-0.0001", L"-0.000"}) {
        const float v = g_svgUtil.StrToNumber(text);
        QCOMPARE(v, 0.0f);
        QVERIFY(!std::signbit(v));
    }
    // Four hundred nines exceed even the range of a double, so plain accumulation would reach
    // infinity.
    const std::wstring digits(400, L'9');
    QVERIFY(std::isfinite(g_svgUtil.StrToNumber(digits)));
    // Worked out directly this is 0 times an infinite power of ten, which is NaN; isfinite rejects
    // that too.
    QVERIFY(std::isfinite(g_svgUtil.StrToNumber(L"0e99999")));
    QVERIFY(std::isfinite(g_svgUtil.StrToNumber(L"-" + digits + L"e30")));
}

void TestSvgVocabulary::readsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("truncates") << "2.9" << 2;
    QTest::newRow("toward zero") << "-2.9" << -2;
    QTest::newRow("percent") << "50%" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("beyond int saturates") << "1e20" << 2147483647;
    // Written as a difference because the literal 2147483648 does not fit an int, so its negation
    // would not have type int.
    QTest::newRow("below int saturates") << "-1e20" << int(-2147483647 - 1);
}

void TestSvgVocabulary::readsIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(g_svgUtil.StrToInt(w(text)), value);
}

// The third column is the same value as written inside a matrix, with four decimals in place of
// two. Both ways write a value that lies at most 0.0001 beyond its integer part as a plain
// integer.
void TestSvgVocabulary::writesNumbers_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("matrixText");
    QTest::newRow("whole") << 3.0f << "3" << "3";
    QTest::newRow("nearly whole") << 3.00005f << "3" << "3";
    QTest::newRow("nearly whole negative") << -2.00005f << "-2" << "-2";
    // The test for whole numbers cuts toward zero and does not round. For 2.99999 the integer part
    // is 2, the rest 0.99999, so the decimals are written and come out as 3.00, while 3.00005 is
    // just 3.
    QTest::newRow("just below whole") << 2.99999f << "3.00" << "3.0000";
    QTest::newRow("half") << 2.5f << "2.50" << "2.5000";
    QTest::newRow("tiny") << 0.00005f << "0" << "0";
    // The sign is written although both decimals round to zero, as printf does it.
    QTest::newRow("negative zero in two decimals") << -0.004f << "-0.00" << "-0.0040";
    QTest::newRow("beyond int") << 1e10f << "10000000000.00" << "10000000000.0000";
    // 7.125 is exact in binary and lies midway between 7.12 and 7.13; the even last digit wins.
    QTest::newRow("negative") << -7.125f << "-7.12" << "-7.1250";
    QTest::newRow("negative nearly whole") << -0.99999f << "-1.00" << "-1.0000";
}

// Also reads the written text back. Rounding to two decimals moves a value by at most 0.005 and
// the short form for whole numbers by at most 0.0001, hence the bound of 0.0051. The reader keeps
// three decimals, so it loses nothing that was written.
void TestSvgVocabulary::writesNumbers()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(QString, matrixText);
    QCOMPARE(q(g_svgUtil.FormatNumber(value)), text);
    QCOMPARE(q(g_svgUtil.FormatMatrixNumber(value)), matrixText);
    // Written numbers read back to within the two written decimals.
    if (std::fabs(value) < 1e6f)
        QVERIFY(std::fabs(g_svgUtil.StrToNumber(g_svgUtil.FormatNumber(value)) - value) <= 0.0051f);
}

// The second column is what the text holds before the number is written into it, sometimes longer
// than the result and sometimes empty. The values sit at the edges where a hand-written formatter
// is likely to leave printf: the int range, ties in rounding, signs of zero and very large
// numbers.
void TestSvgVocabulary::writesNumbersIntoAReusedText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("previous");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("whole over longer") << 3.0f << "123456789.25";
    QTest::newRow("fraction over empty") << 2.5f << "";
    QTest::newRow("negative zero") << -0.0f << "x";
    QTest::newRow("negative, rounds to zero") << -0.004f << "7";
    // An exact tie: 0.125 goes down to 0.12 because 2 is even, while 0.375 further below goes up
    // to 0.38.
    QTest::newRow("half cent, to even") << 0.125f << "0";
    QTest::newRow("nearly whole") << 2.99999f << "";
    // The largest float below 2^31, which still counts as a whole int. The next float, 2^31
    // itself, no longer does and is written with decimals.
    QTest::newRow("int top") << 2147483520.0f << "1";
    QTest::newRow("beyond int") << 2147483648.0f << "1";
    // -2^31 is an int, so it is written without decimals; the float below it, in the next row, is
    // out of range.
    QTest::newRow("int bottom") << -2147483648.0f << "1";
    QTest::newRow("below int") << -2147483904.0f << "1";
    QTest::newRow("rounds up to the next whole") << 9.999f << "";
    QTest::newRow("half cent exactly, to even upward") << 0.375f << "";
    // As a float 0.005 is about 0.00499999989, so it rounds down to 0.00. Scaling by 100 in float
    // first could turn it into a tie or round it up. The rows with 2.675 and -1.005 lie below a
    // tie in the same way.
    QTest::newRow("just under a half cent") << 0.005f << "123";
    QTest::newRow("just under a half cent, larger") << 2.675f << "";
    QTest::newRow("just under a half cent, negative") << -1.005f << "";
    QTest::newRow("just past the whole tolerance") << 3.00011f << "";
    // Within the tolerance of 0, so it is written as an integer, and an integer has no negative
    // zero: the result is 0 and not -0.00.
    QTest::newRow("negative, inside the whole tolerance") << -0.0001f << "-5";
    QTest::newRow("negative subnormal") << -std::numeric_limits<float>::denorm_min() << "";
    // This float and the one in the next row are neighbours on either side of 1e13, 1048576 apart.
    QTest::newRow("largest below the two-decimal bound") << 9999999827968.0f << "";
    QTest::newRow("smallest from the two-decimal bound") << 10000000876544.0f << "";
    QTest::newRow("negative below the two-decimal bound") << -9999999827968.0f << "";
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << "1";
    QTest::newRow("lowest float") << std::numeric_limits<float>::lowest() << "1";
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << "1";
    QTest::newRow("infinity") << inf << "1";
    QTest::newRow("minus infinity") << -inf << "1";
    QTest::newRow("not a number") << nan << "1";
}

// Checks the overload that writes into a given text against the one that returns a new text, and
// both against printf.
void TestSvgVocabulary::writesNumbersIntoAReusedText()
{
    QFETCH(float, value);
    QFETCH(QString, previous);
    std::wstring text = previous.toStdWString();
    // The old content has to be replaced, not kept in front or left over at the end.
    g_svgUtil.FormatNumber(value, text);
    QCOMPARE(q(text), q(g_svgUtil.FormatNumber(value)));
    // Written again over itself: the same text.
    g_svgUtil.FormatNumber(value, text);
    QCOMPARE(q(text), q(g_svgUtil.FormatNumber(value)));
    // The same text as the C library writes it, for the finite values.
    if (std::isfinite(value)) {
        // Widening a float to double is exact, so printf rounds the same value the formatter was
        // given.
        const double wide = value;
        // The range is tested before the conversion because turning a float outside the int range
        // into an int is undefined; && stops before it gets there.
        const bool whole = wide >= -2147483648.0 && wide < 2147483648.0
                           && std::fabs(double(value - float(int(value)))) <= 0.0001;
        // The largest float has 39 digits before the point, which fits with much room to spare.
        char printed[400];
        std::snprintf(printed, sizeof printed, "%.2f", wide);
        // Whatever decimal mark the locale has.
        const QString expected = whole ? QString::number(int(value)) : QString(printed).replace(',', '.');
        QCOMPARE(q(text), expected);
    }
}

void TestSvgVocabulary::writesMatrixTextAsTheCLibrary_data()
{
    QTest::addColumn<float>("value");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("whole") << 7.0f;
    QTest::newRow("negative zero") << -0.0f;
    QTest::newRow("negative, inside the whole tolerance") << -0.00004f;
    QTest::newRow("just past the whole tolerance") << 3.00011f;
    QTest::newRow("negative, one ten-thousandth") << -0.00015f;
    // Ties at the fourth decimal: 0.03125 goes to 0.0312 and 0.09375 to 0.0938, both to the even
    // digit.
    QTest::newRow("half, to even downward") << 0.03125f;
    QTest::newRow("half, to even upward") << 0.09375f;
    QTest::newRow("just under a half") << 1.00005f;
    // The integer part is 9 and the rest far above the tolerance, so decimals are written, and
    // rounding has to carry into the whole part: 10.0000.
    QTest::newRow("rounds up to the next whole") << 9.99996f;
    QTest::newRow("every decimal place") << -12.3456f;
    // The zero right after the point must be written; a fraction printed as the bare integer 625
    // would read 0.625.
    QTest::newRow("one leading zero decimal") << 0.0625f;
    QTest::newRow("int top") << 2147483520.0f;
    QTest::newRow("beyond int") << 2147483648.0f;
    QTest::newRow("below int") << -2147483904.0f;
    QTest::newRow("beyond int with a fraction bit") << 8388607.5f;
    QTest::newRow("largest below the short-way bound") << 9999999827968.0f;
    QTest::newRow("smallest from the short-way bound") << 10000000876544.0f;
    QTest::newRow("negative below the short-way bound") << -9999999827968.0f;
    QTest::newRow("largest float") << std::numeric_limits<float>::max();
    QTest::newRow("lowest float") << std::numeric_limits<float>::lowest();
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min();
    QTest::newRow("infinity") << inf;
    QTest::newRow("minus infinity") << -inf;
    QTest::newRow("not a number") << nan;
}

// Checks a matrix number alone, appended to a text and in each of the six places of a matrix.
// Infinities and NaN are held only to agreement between these ways, not to a given spelling.
void TestSvgVocabulary::writesMatrixTextAsTheCLibrary()
{
    QFETCH(float, value);
    // Whole numbers of the int range as integers, the rest as "%.4f" does.
    const auto printed = [](float v) {
        // NaN fails both range comparisons, so it never reaches the conversion to int and goes to
        // snprintf.
        const double wide = v;
        if (wide >= -2147483648.0 && wide < 2147483648.0 && std::fabs(double(v - float(int(v)))) <= 0.0001)
            return QString::number(int(v));
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.4f", wide);
        return QString(buf).replace(',', '.');
    };
    const QString expected = printed(value);
    if (std::isfinite(value))
        QCOMPARE(q(g_svgUtil.FormatMatrixNumber(value)), expected);
    // Starting with an x shows that appending keeps what is already there, unlike FormatNumber
    // into a reused text.
    std::wstring appended = L"x";
    g_svgUtil.AppendMatrixNumber(value, appended);
    QCOMPARE(q(appended), QString("x") + q(g_svgUtil.FormatMatrixNumber(value)));
    // In each place of a matrix, beside short numbers.
    for (int place = 0; place < 6; ++place) {
        float numbers[6] = {1, 0, 0, 1, 0.5f, -2};
        // The value replaces one of the short numbers, so an error in the length of one number
        // would damage its neighbours. With 7 in the fifth place the text has to be
        // matrix(1,0,0,1,7,-2).
        numbers[place] = value;
        const CSVGMatrix m(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
        QStringList parts;
        for (float n : numbers)
            parts << q(g_svgUtil.FormatMatrixNumber(n));
        QCOMPARE(q(m.ToString()), "matrix(" + parts.join(',') + ")");
        if (std::isfinite(value))
            QVERIFY(q(m.ToString()).contains(expected));
    }
}

// The rows hold character codes and not strings, because a QString cannot carry a lone 32-bit code
// beyond Unicode, and a literal would not show which unit sits where.
void TestSvgVocabulary::widensTextAsQtDoes_data()
{
    QTest::addColumn<QVector<uint>>("codes");
    using Codes = QVector<uint>;
    QTest::newRow("empty") << Codes{};
    QTest::newRow("one letter") << Codes{'a'};
    QTest::newRow("ascii") << Codes{'S', 'a', 'n', 's', ' ', '1', '2'};
    QTest::newRow("accents and ideographs") << Codes{0xE9, 0x601D, 0x6E90, 0x9ED1, 0x4F53};
    QTest::newRow("a nul inside") << Codes{'a', 0, 'b'};
    QTest::newRow("last unit before the surrogates") << Codes{'x', 0xD7FF};
    QTest::newRow("first unit after the surrogates") << Codes{0xE000, 'x'};
    QTest::newRow("last unit of the plane") << Codes{'x', 0xFFFF};
    QTest::newRow("swapped byte order mark") << Codes{0xFFFE, 'x'};
    QTest::newRow("leading byte order mark") << Codes{0xFEFF, 'x'};
    QTest::newRow("byte order mark inside") << Codes{'x', 0xFEFF, 'y'};
    QTest::newRow("lone high surrogate") << Codes{'x', 0xD800};
    QTest::newRow("lone low surrogate") << Codes{0xDFFF, 'x'};
    // As wide characters these are two separate codes, though together they look like a UTF-16
    // pair. Whatever Qt makes of them is the expected result.
    QTest::newRow("surrogate pair as two characters") << Codes{0xD83D, 0xDE00};
    QTest::newRow("beyond the plane") << Codes{'x', 0x1F600, 'y'};
    QTest::newRow("first beyond the plane") << Codes{0x10000};
    QTest::newRow("beyond unicode") << Codes{'x', 0x110000};
    QTest::newRow("all bits") << Codes{0xFFFFFFFFu, 'x'};
    // Texts long enough to be copied eight characters a step.
    const auto run = [](int size, QVector<QPair<int, uint>> special) {
        Codes out;
        // Fills the text with a to z over and over, so that a character copied to the wrong place
        // is noticed.
        for (int i = 0; i < size; ++i)
            out.append(uint('a' + i % 26));
        // Then puts the special codes at their places: {3, 0x1F600} replaces the fourth character.
        for (const auto& [at, c] : special)
            out[at] = c;
        return out;
    };
    QTest::newRow("long ascii") << run(21, {});
    QTest::newRow("beyond the plane among the first eight") << run(20, {{3, 0x1F600}});
    // Steps of eight cover the places 0 to 15 of these 19, so place 17 lies in the remainder
    // copied after the last full step.
    QTest::newRow("beyond the plane in the last few") << run(19, {{17, 0x10000}});
    QTest::newRow("all bits among the first eight") << run(16, {{7, 0xFFFFFFFFu}});
    QTest::newRow("leading byte order mark, long") << run(17, {{0, 0xFEFF}});
    QTest::newRow("byte order mark inside, long") << run(17, {{9, 0xFEFF}});
    // One surrogate falls into the first eight characters and one into the second eight.
    QTest::newRow("lone surrogates, long") << run(24, {{2, 0xD800}, {12, 0xDFFF}});
    QTest::newRow("units at the ends of the range, long") << run(16, {{0, 0}, {5, 0x7FFF}, {6, 0x8000}, {15, 0xFFFF}});
}

// The expected text comes from Qt itself, so the rows need no expected results of their own.
void TestSvgVocabulary::widensTextAsQtDoes()
{
    QFETCH(QVector<uint>, codes);
    std::wstring text;
    for (uint code : codes)
        text += wchar_t(code);
    const QString expected = QString::fromStdWString(text);
    const QString converted = g_svgUtil.ToQString(text);
    QCOMPARE(converted, expected);
    QCOMPARE(converted.size(), expected.size());
    // Checked on its own because an empty QString equals a null one in a comparison, while callers
    // can tell them apart with isNull.
    QCOMPARE(converted.isNull(), expected.isNull());
    QCOMPARE(converted.toUcs4(), expected.toUcs4());
}

void TestSvgVocabulary::writesNumbersWithADotWhateverTheLocale()
{
    // The pointer refers to storage that the next setlocale call may overwrite, so the name is
    // copied into a string before the locale is changed.
    const char* saved = setlocale(LC_ALL, nullptr);
    const std::string restore = saved ? saved : "C";
    // A locale with a decimal comma, when the system has one.
    const bool switched = setlocale(LC_ALL, "de_DE.UTF-8") || setlocale(LC_ALL, "fr_FR.UTF-8");
    QCOMPARE(q(g_svgUtil.FormatNumber(2.5f)), QString("2.50"));
    CSVGPathSegMoveto seg;
    seg.x = 1.5f;
    seg.y = 2.0f;
    wchar_t buffer[256];
    seg.Format(buffer, 255);
    // A path segment writes 2.00 with its decimals, where FormatNumber would write 2. Both have to
    // use a dot even if the C library's printf now writes a comma.
    QCOMPARE(QString::fromWCharArray(buffer), QString("M1.50 2.00"));
    // The locale belongs to the whole process, so later slots would otherwise run with the decimal
    // comma.
    setlocale(LC_ALL, restore.c_str());
    if (!switched)
        qInfo("no decimal-comma locale installed; checked in the current locale only");
}

void TestSvgVocabulary::splitsReplacesAndResolvesReferences()
{
    // Empty pieces are dropped at the start, in the middle and at the end, so only a and b are
    // left of six.
    const auto tokens = g_svgUtil.Split(L",,a,,b,", L",");
    QCOMPARE(int(tokens.size()), 2);
    QCOMPARE(q(tokens[0]), QString("a"));
    QCOMPARE(q(tokens[1]), QString("b"));
    // The second argument is a set of separator characters, not one separator text: a space alone
    // and a tab alone both divide.
    const auto spaced = g_svgUtil.Split(L"a b\tc", L" \t");
    QCOMPARE(int(spaced.size()), 3);
    QCOMPARE(q(spaced[2]), QString("c"));
    QVERIFY(g_svgUtil.Split(L"", L",").empty());
    // With no separators the whole text is a single piece.
    QCOMPARE(int(g_svgUtil.Split(L"a,b", L"").size()), 1);

    QCOMPARE(q(g_svgUtil.ReplaceAll(L"$12$", L"$", L"#")), QString("#12#"));
    // The inserted text is not searched again. Each of the two letters becomes aa, giving aaaa;
    // searching the result again would never end.
    QCOMPARE(q(g_svgUtil.ReplaceAll(L"aa", L"a", L"aa")), QString("aaaa"));
    // An empty search text would match everywhere without moving on, so the text is returned as it
    // is.
    QCOMPARE(q(g_svgUtil.ReplaceAll(L"abc", L"", L"x")), QString("abc"));

    // The id is what follows the hash, without the closing parenthesis. A bare name passes through
    // unchanged.
    QCOMPARE(q(g_svgUtil.GetUrlRefId(L"url(#a)")), QString("a"));
    QCOMPARE(q(g_svgUtil.GetUrlRefId(L"#a")), QString("a"));
    QCOMPARE(q(g_svgUtil.GetUrlRefId(L"a")), QString("a"));
    // Without a hash nothing is removed from the front, only the parenthesis at the end. In the
    // next line the quote before the hash goes with the front and the one after the name stays.
    // Code looking up such an id will not find the element.
    QCOMPARE(q(g_svgUtil.GetUrlRefId(L"url(a)")), QString("url(a"));
    QCOMPARE(q(g_svgUtil.GetUrlRefId(L"url('#a')")), QString("a'"));
    QCOMPARE(q(g_svgUtil.IntToStr(-42)), QString("-42"));

    CSVGAttributeMap map{{SVG_ATTR_D, L"M0 0"}, {SVG_ATTR_FILL, L"red"}};
    const QMap<int, QString> out = g_svgUtil.AttributeMapToQMap(map);
    // The QMap sorts by attribute id, so fill, 0, comes before d, 54, whatever order they were
    // given in.
    QCOMPARE(out.keys(), (QList<int>{0, 54}));
    QCOMPARE(out.value(54), QString("M0 0"));
}

// An id is a ten-digit time stamp followed by a counter. The stamp repeats for a whole second, so
// only the counter keeps ids apart, and it must stay unique when two threads draw from it.
void TestSvgVocabulary::timeIdsAreUniqueAcrossThreads()
{
    const int perThread = 2000;
    std::vector<std::wstring> a, b;
    // Each thread fills its own vector; the generator is what they share.
    std::thread ta([&] { for (int i = 0; i < perThread; ++i) a.push_back(g_svgUtil.MakeTimeId()); });
    std::thread tb([&] { for (int i = 0; i < perThread; ++i) b.push_back(g_svgUtil.MakeTimeId()); });
    ta.join();
    tb.join();
    QSet<QString> counters;
    for (const auto* list : {&a, &b}) {
        for (const std::wstring& id : *list) {
            const QString text = q(id);
            QVERIFY2(QRegularExpression("^\\d{10}\\d+$").match(text).hasMatch(), qPrintable(text));
            // Only the part after the stamp goes into the set. Comparing whole ids would let a
            // repeated counter pass when the second had changed in between.
            counters.insert(text.mid(10));
        }
    }
    QCOMPARE(counters.size(), 2 * perThread);
    // The time part is the local month, day, hour, minute and second. The
    // C library's second comes from a coarse clock that may still read the
    // second before a finer clock has moved on.
    const QDateTime before = QDateTime::currentDateTime();
    const QString id = q(g_svgUtil.MakeTimeId());
    const QDateTime after = QDateTime::currentDateTime();
    const QString stamp = id.left(10);
    // Collects every second the stamp may show. If the call started and ended within 12:00:05,
    // these are 12:00:04 and 12:00:05.
    QStringList seconds;
    for (QDateTime t = before.addSecs(-1); t.toSecsSinceEpoch() <= after.toSecsSinceEpoch(); t = t.addSecs(1))
        seconds << t.toString("MMddhhmmss");
    QVERIFY2(seconds.contains(stamp), qPrintable(id + QLatin1Char(' ') + seconds.join(QLatin1Char(' '))));
}

// A list with an error anywhere counts as no list at all and leaves the identity, also when valid
// items come before the error. The numbers are the resulting matrix in the order a b c d e f.
void TestSvgVocabulary::parsesTransformLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numbers");   // a b c d e f
    QTest::newRow("translate one number") << "translate(10)" << "1 0 0 1 10 0";
    QTest::newRow("scale one number") << "scale(2)" << "2 0 0 2 0 0";
    // A second number that is given is used even when it is 0. Only a missing one is replaced by
    // the first, as in the row above.
    QTest::newRow("scale zero second") << "scale(2, 0)" << "2 0 0 0 0 0";
    QTest::newRow("scale second near zero") << "scale(2, 0.00009)" << "2 0 0 0.00009 0 0";
    QTest::newRow("scale second near zero below") << "scale(2, -0.00009)" << "2 0 0 -0.00009 0 0";
    QTest::newRow("scale second at the limit") << "scale(2, 0.0001)" << "2 0 0 0.0001 0 0";
    QTest::newRow("scale second just past the limit") << "scale(2, -0.0002)" << "2 0 0 -0.0002 0 0";
    QTest::newRow("scale two") << "scale(2 3)" << "2 0 0 3 0 0";
    // Turning about (50,50) sends (x,y) to (100 - y, x): move the centre to the origin, turn, and
    // move it back. Hence e is 100 and f is 0.
    QTest::newRow("rotate about a centre") << "rotate(90 50 50)" << "0 1 -1 0 100 0";
    QTest::newRow("rotate about a centre, commas") << "rotate(-90,10,20)" << "0 -1 1 0 -10 30";
    // Rotate takes one or three numbers. The valid translate before it is lost too, because the
    // whole list is void.
    QTest::newRow("rotate with two numbers voids the list") << "translate(5) rotate(90 50)" << "1 0 0 1 0 0";
    QTest::newRow("names keep their case") << "TRANSLATE(5,5)" << "1 0 0 1 0 0";
    QTest::newRow("skewx in lower case is no name") << "skewx(45)" << "1 0 0 1 0 0";
    QTest::newRow("skewX") << "skewX(45)" << "1 0 1 1 0 0";
    QTest::newRow("skewY") << "skewY(45)" << "1 1 0 1 0 0";
    QTest::newRow("space before parenthesis") << "translate (10,20)" << "1 0 0 1 10 20";
    QTest::newRow("spaces inside parentheses") << "translate( 10 , 20 )" << "1 0 0 1 10 20";
    QTest::newRow("comma between items") << "translate(10,20), scale(2)" << "2 0 0 2 10 20";
    QTest::newRow("no separator between items") << "translate(10,20)scale(2)" << "2 0 0 2 10 20";
    QTest::newRow("line breaks between items") << "translate(10,20)\n\t scale(2)\r\n" << "2 0 0 2 10 20";
    QTest::newRow("two commas between items void the list") << "translate(10),,scale(2)" << "1 0 0 1 0 0";
    QTest::newRow("a comma first voids the list") << ",translate(10)" << "1 0 0 1 0 0";
    // A single comma after the last item is tolerated, but one before the first item is not.
    QTest::newRow("a trailing comma") << "translate(10)," << "1 0 0 1 10 0";
    QTest::newRow("tab-only separator") << "translate(10\t20)" << "1 0 0 1 10 20";
    QTest::newRow("mixed separators") << "matrix(1 0 0,1 5 5)" << "1 0 0 1 5 5";
    // A sign or a second dot begins a new number without a separator, so .5.25 in the next row is
    // 0.5 and 0.25.
    QTest::newRow("signs separate numbers") << "translate(10-20)" << "1 0 0 1 10 -20";
    QTest::newRow("dots separate numbers") << "translate(.5.25)" << "1 0 0 1 0.5 0.25";
    QTest::newRow("exponents") << "translate(1e1 -2.5E+1) scale(5e-1)" << "0.5 0 0 0.5 10 -25";
    QTest::newRow("an exponent without digits voids the list") << "translate(1e)" << "1 0 0 1 0 0";
    // Numbers in a transform are read more strictly than by StrToNumber, which ignores px and
    // returns 10.
    QTest::newRow("a unit voids the list") << "translate(10px)" << "1 0 0 1 0 0";
    QTest::newRow("two commas between numbers void the list") << "translate(10,,20)" << "1 0 0 1 0 0";
    QTest::newRow("a comma before the parenthesis voids the list") << "translate(10, 20,)" << "1 0 0 1 0 0";
    QTest::newRow("more than six numbers") << "matrix(1,0,0,1,5,6,7,8)" << "1 0 0 1 0 0";
    QTest::newRow("too few numbers") << "matrix(1,0,0,1,5)" << "1 0 0 1 0 0";
    QTest::newRow("empty") << "" << "1 0 0 1 0 0";
    QTest::newRow("unknown name") << "foo(1)" << "1 0 0 1 0 0";
    QTest::newRow("unknown name voids the list") << "translate(10) foo(1)" << "1 0 0 1 0 0";
    QTest::newRow("text after the list voids it") << "translate(10 20)x" << "1 0 0 1 0 0";
    // The closing parenthesis may be absent at the very end of the text. The scale still applies:
    // 3 on the diagonal, with the translation 1 2 kept.
    QTest::newRow("last item without parenthesis") << "translate(1,2) scale(3" << "3 0 0 3 1 2";
    QTest::newRow("rightmost acts first") << "translate(10,20) scale(2)" << "2 0 0 2 10 20";
    QTest::newRow("leading white space") << " \n translate(1,2)" << "1 0 0 1 1 2";
    QTest::newRow("character reference separates") << "translate(10&#xA;20)" << "1 0 0 1 10 20";
    QTest::newRow("nan argument voids the list") << "translate(nan,inf)" << "1 0 0 1 0 0";
    // 1e39 is beyond the float range and reads as 0, so the x scale becomes 0. The list itself
    // stays valid.
    QTest::newRow("overflowing argument reads 0") << "scale(1e39,1)" << "0 0 0 1 0 0";
    // Here each number fits, but 2e22 * 2e22 = 4e44 does not. Products stop at the largest float,
    // in contrast to a single number that is too large.
    QTest::newRow("overflowing product saturates") << "scale(2e22) scale(2e22) translate(1,1)"
                                                   << "3.40282e38 0 0 3.40282e38 3.40282e38 3.40282e38";
}

void TestSvgVocabulary::parsesTransformLists()
{
    QFETCH(QString, text);
    QFETCH(QString, numbers);
    CSVGMatrix m;
    m.Parse(w(text));
    const QStringList expected = numbers.split(' ');
    const float got[6] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (int i = 0; i < 6; ++i) {
        const float want = expected[i].toFloat();
        // Next to the largest float an absolute tolerance means nothing and the expected text has
        // only six digits, so such values are compared by their ratio. A NaN fails either way.
        const bool same = std::fabs(want) > 1e30f ? std::fabs(got[i] / want - 1) < 1e-4f : near(got[i], want);
        QVERIFY2(same, qPrintable(matrixText(m)));
    }
}

// A matrix keeps the text given to Parse only while that text led to no transform. Parsing a valid
// list clears it, and copies do not take it along.
void TestSvgVocabulary::parsedTextStaysOnlyWhileNothingApplied()
{
    CSVGMatrix m;
    m.Parse(L"foo(1)");
    QCOMPARE(q(m.GetText()), QString("foo(1)"));
    m.Parse(L"translate(3,4)");
    QVERIFY(m.GetText().empty());
    CSVGMatrix unknown;
    unknown.Parse(L"bar(2)");
    // Copying and assigning both carry over the numbers but not the text.
    const CSVGMatrix copy(unknown);
    QVERIFY(copy.GetText().empty());
    CSVGMatrix assigned;
    assigned = unknown;
    QVERIFY(assigned.GetText().empty());
    // Assignment drops the text, so assigning a matrix to itself has to be recognised, or it would
    // wipe its own.
    unknown = unknown;   // self-assignment changes nothing
    QCOMPARE(q(unknown.GetText()), QString("bar(2)"));
}

void TestSvgVocabulary::composesAndInvertsMatrices()
{
    // this <- this·other: translate then rotate applies the rotation first.
    CSVGMatrix m;
    m.PostTranslate(10, 20);
    // Rotate acts before the translation already in m: (1,0) turns to (0,1) and then moves to
    // (10,21). In the other order (11,20) would turn to (-20,11).
    m.Rotate(90);
    const CSVGPoint p = CSVGPoint(1, 0).Transform(m);
    QVERIFY(near(p.x, 10) && near(p.y, 21));

    // Translate and Scale pre-multiply.
    CSVGMatrix pre;
    pre.ScaleBy(2, 2);
    // Here the new step acts last: (1,1) is scaled to (2,2) and then moved to (7,2). Had Translate
    // multiplied on the other side, the 5 would have been doubled and x would be 12.
    pre.Translate(5, 0);
    const CSVGPoint q1 = CSVGPoint(1, 1).Transform(pre);
    QVERIFY(near(q1.x, 7) && near(q1.y, 2));
    CSVGMatrix scaled(1, 0, 0, 1, 5, 0);
    // Scaling after the translation scales the offset too, so e goes from 5 to 10. PostTranslate,
    // Rotate and ScaleBy are not interchangeable with Translate and Scale.
    scaled.Scale(2, 3);
    QVERIFY(near(scaled.e, 10) && near(scaled.a, 2) && near(scaled.d, 3));

    CSVGMatrix t;
    // Mixes all kinds of items so that none of the six numbers is trivial. The determinant is 2 *
    // 0.5 = 1, so the matrix can be inverted without losing much precision.
    t.Parse(L"translate(7,-3) rotate(30) scale(2,0.5) skewX(10)");
    CSVGMatrix inv = t;
    inv.Invert();
    CSVGMatrix product = t;
    product.Multiply(inv);
    QVERIFY2(near(product.a, 1) && near(product.b, 0) && near(product.c, 0) && near(product.d, 1)
                 && near(product.e, 0) && near(product.f, 0),
             qPrintable(matrixText(product)));
    const CSVGPoint there = CSVGPoint(3, 4).Transform(t);
    const CSVGPoint back = there.Transform(inv);
    QVERIFY(near(back.x, 3) && near(back.y, 4));
}

// A scale of 0 makes the determinant 0, and dividing by it would give infinities or NaN. Invert
// leaves the identity, so a caller cannot tell from the result alone that there was no inverse.
void TestSvgVocabulary::singularMatrixInvertsToIdentity()
{
    CSVGMatrix m;
    m.Parse(L"scale(0) translate(5,5)");
    m.Invert();
    QCOMPARE(matrixText(m), matrixText(CSVGMatrix::Identity()));
    for (float v : {m.a, m.b, m.c, m.d, m.e, m.f})
        QVERIFY(std::isfinite(v));
}

// Each number follows the rule for matrix numbers: 1.00001 lies within the tolerance and prints as
// 1, but -0.99999 prints as -1.0000. This also shows that Parse keeps more than the three decimals
// of StrToNumber, which would have cut it to -0.999.
void TestSvgVocabulary::printsMatrices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("identity") << "" << "matrix(1,0,0,1,0,0)";
    QTest::newRow("fraction") << "matrix(1.5,0,0,1.00001,-0.99999,2)" << "matrix(1.5000,0,0,1,-1.0000,2)";
    QTest::newRow("translate") << "translate(-3,4.25)" << "matrix(1,0,0,1,-3,4.2500)";
}

void TestSvgVocabulary::printsMatrices()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    CSVGMatrix m;
    m.Parse(w(text));
    QCOMPARE(q(m.ToString()), printed);
}

// The point (1,1) goes to (a + c + e, b + d + f) = (1 + 3 + 5, 2 + 4 + 6) = (9,12). All six
// numbers differ, so two of them swapped in a conversion would show.
void TestSvgVocabulary::convertsToAndFromQTransform()
{
    CSVGMatrix m(1, 2, 3, 4, 5, 6);
    const QTransform t = g_svgUtil.MatrixToQTransform(m);
    QCOMPARE(t.map(QPointF(1, 1)), QPointF(9, 12));
    const CSVGPoint p = CSVGPoint(1, 1).Transform(m);
    QCOMPARE(QPointF(p.x, p.y), QPointF(9, 12));
    const CSVGMatrix back = g_svgUtil.QTransformToMatrix(t);
    QCOMPARE(matrixText(back), matrixText(m));
    // A·B here is B * A in Qt.
    CSVGMatrix a(2, 0, 0, 2, 1, 0), b(1, 0, 0, 1, 0, 3);
    CSVGMatrix ab = a;
    ab.Multiply(b);
    // Qt multiplies row vectors from the left, so its left factor acts first, whereas Multiply
    // lets the right one act first. Both give y + 3 and then the doubling with 1 added to x: 2 0 0
    // 2 1 6.
    const QTransform qt = g_svgUtil.MatrixToQTransform(b) * g_svgUtil.MatrixToQTransform(a);
    QCOMPARE(matrixText(g_svgUtil.QTransformToMatrix(qt)), matrixText(ab));
}

// A rectangle includes all of its edges, also the right and lower ones. Equality allows a small
// difference in each number, between 0.00005 and 0.001.
void TestSvgVocabulary::rectangleContainsEqualsAndTransforms()
{
    const CSVGRect r(0, 0, 10, 10);
    QVERIFY(r.Contains(CSVGPoint(0, 0)));
    QVERIFY(r.Contains(CSVGPoint(10, 10)));
    QVERIFY(r.Contains(CSVGPoint(10, 5)));
    QVERIFY(!r.Contains(CSVGPoint(10.01f, 5)));
    QVERIFY(!r.Contains(CSVGPoint(5, -0.01f)));
    // A width of almost 0 counts as empty, but a negative one does not, so IsEmpty is no test for
    // a rectangle turned inside out.
    QVERIFY(CSVGRect(0, 0, 4e-7f, 10).IsEmpty());
    QVERIFY(!CSVGRect(0, 0, -1, 10).IsEmpty());
    QVERIFY(r.Equals(CSVGRect(0.00005f, 0, 10, 10)));
    QVERIFY(!r.Equals(CSVGRect(0.001f, 0, 10, 10)));
    // Each side moves out by the margin, so the size grows by twice as much: 10 + 2 * 1 wide and
    // 10 + 2 * 2 high.
    const CSVGRect big = r.Inflate(1, 2);
    QVERIFY(big.Equals(CSVGRect(-1, -2, 12, 14)));
    const CSVGPointPair corners = r.ToCorners();
    QCOMPARE(corners.x2, 10.0f);
    QCOMPARE(corners.End().y, 10.0f);

    CSVGMatrix rot;
    rot.Rotate(45);
    // The result is the upright box around the turned corners. The square's corners land at x = 0,
    // 7.071, 0 and -7.071, so the box starts at -7.071 and is 14.142 wide.
    const CSVGRect turned = r.Transform(rot);
    QVERIFY(std::fabs(turned.width - 14.142f) < 1e-3f);
    QVERIFY(std::fabs(turned.x + 7.071f) < 1e-3f);
    // Mirroring puts the former right edge on the left. The corners have to be sorted again, or
    // the width would come out as -10.
    const CSVGRect mirrored = r.Transform(CSVGMatrix(-1, 0, 0, 1, 0, 0));
    QVERIFY(mirrored.Equals(CSVGRect(-10, 0, 10, 10)));
    CSVGRect cleared = r;
    cleared.Clear();
    QVERIFY(cleared.Equals(CSVGRect()));
    const CSVGIntCorners grid;
    QCOMPARE(grid.left + grid.top + grid.right + grid.bottom, 0);
}

// The direction codes are 0 for no length, 1 for growing x, 2 for growing y, 3 for falling x and 4
// for falling y. Side points lie at distance d from both ends, at right angles to the segment.
void TestSvgVocabulary::segmentDirectionsAndSidePoints()
{
    const CSVGPoint o(0, 0);
    QCOMPARE(g_svgUtil.SegmentDirection(o, o), 0);
    QCOMPARE(g_svgUtil.SegmentDirection(o, CSVGPoint(1, 0)), 1);
    QCOMPARE(g_svgUtil.SegmentDirection(o, CSVGPoint(0, 1)), 2);
    QCOMPARE(g_svgUtil.SegmentDirection(o, CSVGPoint(-1, 0)), 3);
    QCOMPARE(g_svgUtil.SegmentDirection(o, CSVGPoint(0, -1)), 4);

    CSVGPoint s, e;
    // With the unit direction (ux,uy) the offset is d * (uy, -ux). For this segment that is 2 *
    // (0, -1) = (0, -2); a negative distance gives the other side.
    g_svgUtil.SegmentSidePoints(o, CSVGPoint(10, 0), s, e, 2);
    QVERIFY(near(s.x, 0) && near(s.y, -2) && near(e.x, 10) && near(e.y, -2));
    g_svgUtil.SegmentSidePoints(o, CSVGPoint(10, 0), s, e, -2);
    QVERIFY(near(s.x, 0) && near(s.y, 2) && near(e.x, 10) && near(e.y, 2));
    // Going down the unit direction is (0,1), so the offset is (2, 0).
    g_svgUtil.SegmentSidePoints(o, CSVGPoint(0, 10), s, e, 2);
    QVERIFY(near(s.x, 2) && near(s.y, 0) && near(e.x, 2) && near(e.y, 10));
    // Diagonals: base + d·(uy, -ux).
    const CSVGPoint diag = g_svgUtil.OffsetPoint(o, CSVGPoint(-3, -4), 5, false);
    // The segment has length 5 and direction (-0.6, -0.8), so the offset is 5 * (-0.8, 0.6) = (-4,
    // 3). It is added to the second point, (-3,-4), and gives (-7,-1).
    QVERIFY(near(diag.x, -3 - 4) && near(diag.y, -4 + 3));
    // A segment without length has no sides. Both results are set to the origin, not to (3,3), and
    // what the earlier calls left in s and e must not remain.
    g_svgUtil.SegmentSidePoints(CSVGPoint(3, 3), CSVGPoint(3, 3), s, e, 2);
    QVERIFY(s.x == 0 && s.y == 0 && e.x == 0 && e.y == 0);
}

// The square is given in both directions, since the answer must not depend on the order of the
// vertices. With no vertex or just one there is no area, so nothing is inside, not even the vertex
// itself.
void TestSvgVocabulary::pointInPolygon_data()
{
    QTest::addColumn<QString>("polygon");   // x,y x,y ...
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    const QString square = "0,0 10,0 10,10 0,10";
    const QString reversed = "0,10 10,10 10,0 0,0";
    QTest::newRow("square centre") << square << QPointF(5, 5) << true;
    QTest::newRow("square right of it") << square << QPointF(15, 5) << false;
    QTest::newRow("square above left") << square << QPointF(-1, -1) << false;
    QTest::newRow("reversed centre") << reversed << QPointF(5, 5) << true;
    QTest::newRow("reversed outside") << reversed << QPointF(15, 5) << false;
    QTest::newRow("empty") << "" << QPointF(0, 0) << false;
    QTest::newRow("single vertex") << "5,5" << QPointF(5, 5) << false;
    // The triangle covers the points with x below y: (2,5) is inside and (8,5) is not. The shifted
    // rows repeat this far from the origin, where a slope worked out wrongly would hit another
    // place.
    QTest::newRow("diagonal edge, inside") << "0,0 10,10 0,10" << QPointF(2, 5) << true;
    QTest::newRow("diagonal edge, outside") << "0,0 10,10 0,10" << QPointF(8, 5) << false;
    QTest::newRow("diagonal shifted, inside") << "10000,10000 10010,10010 10000,10010"
                                              << QPointF(10002, 10005) << true;
    QTest::newRow("diagonal shifted, outside") << "10000,10000 10010,10010 10000,10010"
                                               << QPointF(10008, 10005) << false;
    // 3e9 lies beyond the int range, so the computation must not go through int. The point still
    // has x below y and is inside.
    QTest::newRow("far coordinates do not wrap") << "-3e9,-3e9 3e9,3e9 -3e9,3e9"
                                                 << QPointF(-1e9, 1e9) << true;
}

void TestSvgVocabulary::pointInPolygon()
{
    QFETCH(QString, polygon);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    std::vector<CSVGPoint> points;
    // Skipping empty parts turns an empty text into no vertices. Otherwise it would give one empty
    // pair, and xy[1] would not exist.
    for (const QString& pair : polygon.split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        points.emplace_back(xy[0].toFloat(), xy[1].toFloat());
    }
    QCOMPARE(g_svgUtil.PointInPolygon(points, CSVGPoint(float(point.x()), float(point.y()))), inside);
}

// minPerRange is the shortest range worth handing out. Below two such ranges, as with 31 items of
// 16, the call stays in the calling thread. A value of 0 is treated as 1.
void TestSvgVocabulary::parallelForCoversEachItemOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minPerRange");
    QTest::addColumn<int>("threads");
    QTest::newRow("none") << 0 << 16 << 8;
    QTest::newRow("one") << 1 << 16 << 8;
    QTest::newRow("under two ranges") << 31 << 16 << 8;
    QTest::newRow("two ranges") << 32 << 16 << 8;
    QTest::newRow("uneven tail") << 1001 << 7 << 8;
    QTest::newRow("many") << 100000 << 64 << 8;
    QTest::newRow("zero range length") << 500 << 0 << 4;
    QTest::newRow("threads off") << 10000 << 16 << 1;
}

// Counts how often each item is visited and watches which thread runs it. The counters are atomic
// because the ranges may run at the same time.
void TestSvgVocabulary::parallelForCoversEachItemOnce()
{
    QFETCH(int, count);
    QFETCH(int, minPerRange);
    QFETCH(int, threads);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    // Atomics can be neither copied nor moved, so the vector gets its final size here.
    std::vector<std::atomic<int>> hits(size_t(std::max(count, 0)));
    std::atomic<int> calls{0};
    std::atomic<bool> shortRange{false};
    std::atomic<bool> otherThread{false};
    const std::thread::id caller = std::this_thread::get_id();
    SvgParallel::For(count, minPerRange, [&](int begin, int end) {
        ++calls;
        // Ranges are half open, from begin up to but not including end. Only the one that ends at
        // count may be shorter than asked for.
        if (end - begin < std::max(1, minPerRange) && end != count)
            shortRange = true;
        if (std::this_thread::get_id() != caller)
            otherThread = true;
        for (int i = begin; i < end; ++i)
            ++hits[size_t(i)];
    });
    // Put back before the checks, because a failing check leaves the slot and later slots would
    // keep this limit.
    SvgParallel::SetMaxThreads(before);
    for (int i = 0; i < count; ++i)
        QCOMPARE(hits[size_t(i)].load(), 1);
    // With no items the function is not called at all, not even with an empty range.
    QCOMPARE(calls.load() > 0, count > 0);
    QVERIFY(!shortRange);
    if (threads == 1 || count < 2 * std::max(1, minPerRange))
        QVERIFY(!otherThread);
}

// A call made from inside a range must run wholly in the thread of that range. If it waited for
// pool threads that were themselves waiting in nested calls, none of them could go on.
void TestSvgVocabulary::parallelForNestedCallRunsInItsThread()
{
    QVERIFY(!SvgParallel::InParallelWork());
    std::atomic<int> nestedInOtherThread{0};
    std::atomic<int> items{0};
    SvgParallel::For(64, 1, [&](int begin, int end) {
        QVERIFY(SvgParallel::InParallelWork());
        for (int i = begin; i < end; ++i) {
            // Remembered for each outer item, so that the inner function can compare the thread it
            // runs in.
            const std::thread::id outer = std::this_thread::get_id();
            SvgParallel::For(100, 1, [&](int b, int e) {
                if (std::this_thread::get_id() != outer)
                    ++nestedInOtherThread;
                items += e - b;
            });
        }
    });
    QVERIFY(!SvgParallel::InParallelWork());
    QCOMPARE(nestedInOtherThread.load(), 0);
    // 64 outer items with 100 inner ones each.
    QCOMPARE(items.load(), 6400);
}

// Two threads call For at the same time, each adding into its own total. A range given to the
// wrong call would make one sum too large and the other too small.
void TestSvgVocabulary::parallelForCalledFromTwoThreadsAtOnce()
{
    std::atomic<long long> sums[2] = {{0}, {0}};
    auto run = [&sums](int which) {
        for (int round = 0; round < 50; ++round) {
            SvgParallel::For(2000, 8, [&sums, which](int begin, int end) {
                // Adds up locally and touches the shared total once per range, so the threads
                // spend their time in For and not on one atomic.
                long long s = 0;
                for (int i = begin; i < end; ++i)
                    s += i;
                sums[which] += s;
            });
        }
    };
    std::thread other(run, 1);
    run(0);
    other.join();
    // The numbers 0 to 1999 add up to 1999000, and every round adds that once.
    const long long once = 2000LL * 1999 / 2;
    QCOMPARE(sums[0].load(), 50 * once);
    QCOMPARE(sums[1].load(), 50 * once);
}

// The last column says whether the second round is left to the destructor, which must wait for its
// batches just as Wait does.
void TestSvgVocabulary::backgroundBatchesRunOnceBeforeTheWaitEnds_data()
{
    QTest::addColumn<int>("batches");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("byDestructor");
    QTest::newRow("none") << 0 << 8 << false;
    QTest::newRow("one") << 1 << 8 << false;
    QTest::newRow("fewer than threads") << 3 << 8 << false;
    QTest::newRow("many") << 500 << 8 << false;
    QTest::newRow("two threads") << 200 << 2 << false;
    QTest::newRow("threads off") << 200 << 1 << false;
    QTest::newRow("many, waited by the destructor") << 500 << 8 << true;
    QTest::newRow("none, waited by the destructor") << 0 << 8 << true;
}

void TestSvgVocabulary::backgroundBatchesRunOnceBeforeTheWaitEnds()
{
    QFETCH(int, batches);
    QFETCH(int, threads);
    QFETCH(bool, byDestructor);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    // One counter per batch and round; the first round uses the first half and the second round
    // the rest.
    std::vector<std::atomic<int>> runs(size_t(batches) * 2);
    std::atomic<int> outsideParallelWork{0};
    std::atomic<int> onOtherThreads{0};
    int notRunAtStart = 0;
    const std::thread::id caller = std::this_thread::get_id();
    {
        // The object lives in a block of its own so that its destructor has finished before the
        // counters are checked. The batches use local variables, so none may still run after the
        // slot ends.
        SvgParallel::Background background;
        // Two rounds on one object: a wait leaves it ready for more.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < batches; ++i) {
                std::atomic<int>& slot = runs[size_t(round * batches + i)];
                // The index is copied because the loop has moved on by the time a pool thread runs
                // the batch. The slot refers to an element of runs, which outlives the object.
                background.Start([&, i] {
                    if (!SvgParallel::InParallelWork())
                        ++outsideParallelWork;
                    if (std::this_thread::get_id() != caller)
                        ++onOtherThreads;
                    // Some work, so that batches queue up behind the caller.
                    volatile long long sum = 0;
                    for (int k = 0; k < 2000 + i; ++k)
                        sum = sum + k;
                    ++slot;
                });
                // Looks right after Start. With several threads the answer depends on timing and
                // is not used; with one thread the batch must already have run.
                if (slot.load() == 0)
                    ++notRunAtStart;
            }
            // The first round always waits, and its counters are checked at once, while the object
            // is still alive and about to take more batches.
            if (round == 0 || !byDestructor) {
                background.Wait();
                for (int i = 0; i < batches; ++i)
                    QCOMPARE(runs[size_t(round * batches + i)].load(), 1);
            }
        }
    }
    SvgParallel::SetMaxThreads(before);
    for (size_t i = 0; i < runs.size(); ++i)
        QCOMPARE(runs[i].load(), 1);
    QVERIFY(!SvgParallel::InParallelWork());
    if (threads == 1) {
        // Threads off: every batch runs in Start, in the calling thread.
        QCOMPARE(notRunAtStart, 0);
        QCOMPARE(onOtherThreads.load(), 0);
        // With threads off a batch is an ordinary call, and InParallelWork says so: it is false
        // inside all the batches of both rounds.
        QCOMPARE(outsideParallelWork.load(), 2 * batches);
    } else {
        // With threads on, a batch sees InParallelWork as true even when the calling thread runs
        // it while waiting.
        QCOMPARE(outsideParallelWork.load(), 0);
    }
}

void TestSvgVocabulary::backgroundBatchStartedInsideParallelWorkRunsAtOnce()
{
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(8);
    std::atomic<int> inline_{0};
    std::atomic<int> items{0};
    SvgParallel::Background outer;
    for (int batch = 0; batch < 16; ++batch) {
        outer.Start([&] {
            // A pool thread never waits on the pool: the inner batch runs
            // in Start, in this thread.
            SvgParallel::Background inner;
            const std::thread::id self = std::this_thread::get_id();
            bool ran = false;
            inner.Start([&] {
                // A plain bool is enough only because the inner batch runs in this same thread
                // before Start returns; it is read right below, without a wait.
                ran = std::this_thread::get_id() == self;
                ++items;
            });
            if (ran)
                ++inline_;
        });
    }
    outer.Wait();
    SvgParallel::SetMaxThreads(before);
    QCOMPARE(items.load(), 16);
    // Every inner batch ran in the thread that started it, whether a pool thread or the calling
    // one.
    QCOMPARE(inline_.load(), 16);
}

void TestSvgVocabulary::parallelForManySmallCallsEndBeforeTheyReturn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minPerRange");
    QTest::addColumn<int>("threads");
    QTest::newRow("two items, two threads") << 2 << 1 << 2;
    QTest::newRow("a range a thread") << 8 << 1 << 8;
    QTest::newRow("few ranges a thread") << 40 << 1 << 8;
    QTest::newRow("more threads than ranges") << 24 << 8 << 8;
    QTest::newRow("three threads") << 300 << 4 << 3;
}

// Makes up to 2000 short calls in a row with the same counters. With so little work a call is
// often over before every pool thread has woken up, which is when a thread might pick up a range
// of a call that has already ended.
void TestSvgVocabulary::parallelForManySmallCallsEndBeforeTheyReturn()
{
    QFETCH(int, count);
    QFETCH(int, minPerRange);
    QFETCH(int, threads);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    // Calls come back to back, as a load's do: a range of one call that
    // ran after it returned, or an item left out or run twice, shows here.
    std::atomic<int> current{-1};
    std::atomic<int> late{0};
    std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
    bool covered = true;
    for (int call = 0; call < 2000 && covered; ++call) {
        // The counters are cleared before each call, so a range that runs late adds to the next
        // call's counts and shows up there too.
        for (std::atomic<int>& hit : hits)
            hit.store(0, std::memory_order_relaxed);
        current = call;
        SvgParallel::For(count, minPerRange, [&, call](int begin, int end) {
            // A range that runs after its own call has returned finds -1 or a later number here.
            // The number of the call is copied into the function, so it does not change with the
            // loop.
            if (current.load() != call)
                ++late;
            for (int i = begin; i < end; ++i)
                hits[size_t(i)].fetch_add(1, std::memory_order_relaxed);
        });
        current = -1;
        for (const std::atomic<int>& hit : hits)
            covered = covered && hit.load(std::memory_order_relaxed) == 1;
    }
    SvgParallel::SetMaxThreads(before);
    QVERIFY(covered);
    QCOMPARE(late.load(), 0);
}

// The exception comes either from a range in the calling thread or from one in a pool thread. With
// two threads there is exactly one of each.
void TestSvgVocabulary::parallelForRethrowsAfterEveryThreadLeft_data()
{
    QTest::addColumn<bool>("callerThrows");
    QTest::addColumn<int>("threads");
    QTest::newRow("calling thread throws") << true << 8;
    QTest::newRow("pool thread throws") << false << 8;
    QTest::newRow("calling thread throws, two threads") << true << 2;
    QTest::newRow("pool thread throws, two threads") << false << 2;
}

// An exception in a range must reach the caller of For, but only after all threads have left the
// function, because it uses the caller's local variables.
void TestSvgVocabulary::parallelForRethrowsAfterEveryThreadLeft()
{
    QFETCH(bool, callerThrows);
    QFETCH(int, threads);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> poolEntered{false};
    std::atomic<bool> thrown{false};
    // Counts the threads that are inside the function at the moment. Its value in the catch block
    // tells whether the call really waited for them.
    std::atomic<int> inside{0};
    std::atomic<int> insideAtReturn{-1};
    std::atomic<bool> timedOut{false};
    // Limits every wait to 20 seconds, so that a mistake in the pool ends as a failed check and
    // not as a test that hangs.
    const QDeadlineTimer deadline(20000);
    // Whichever thread does not throw is held in its range until the other
    // has thrown, so the call must wait for it before rethrowing.
    auto holdUntil = [&](const std::atomic<bool>& flag) {
        while (!flag.load()) {
            if (deadline.hasExpired()) {
                timedOut = true;
                return;
            }
            std::this_thread::yield();
        }
    };
    bool caught = false;
    try {
        SvgParallel::For(1000, 1, [&](int, int) {
            ++inside;
            const bool onCaller = std::this_thread::get_id() == caller;
            // True on the side that has to throw: in the calling thread if callerThrows is set, in
            // a pool thread otherwise.
            if (onCaller == callerThrows) {
                if (callerThrows)
                    holdUntil(poolEntered);
                // The exchange lets a single range throw, even if several threads of the throwing
                // side get here together.
                if (!thrown.exchange(true)) {
                    // Throwing skips the decrement at the end of the function, so it is done here
                    // first.
                    --inside;
                    throw std::runtime_error("range failed");
                }
            } else {
                // Tells the calling thread that a pool thread is inside, and then stays there
                // until the exception has been thrown. So there is a thread the call has to wait
                // for.
                poolEntered = true;
                holdUntil(thrown);
            }
            --inside;
        });
    } catch (const std::runtime_error& error) {
        caught = QString(error.what()) == "range failed";
        insideAtReturn = inside.load();
    }
    SvgParallel::SetMaxThreads(before);
    QVERIFY(!timedOut);
    QVERIFY(caught);
    QCOMPARE(insideAtReturn.load(), 0);
    // The pool still serves whole calls afterwards.
    std::atomic<int> items{0};
    // A failed call must not leave the pool stopped or with ranges left over.
    SvgParallel::For(5000, 1, [&items](int begin, int end) { items += end - begin; });
    QCOMPARE(items.load(), 5000);
}

void TestSvgVocabulary::parallelForFromAnotherThreadDoesNotWaitOnABusyCall()
{
    // The first call's ranges are held until a second call, made from a
    // thread of the caller's own, has returned: that call must not wait
    // for threads the first one keeps busy.
    std::atomic<bool> otherReturned{false};
    std::atomic<bool> timedOut{false};
    std::atomic<int> otherItems{0};
    std::atomic<int> firstItems{0};
    std::atomic<bool> firstStarted{false};
    const QDeadlineTimer deadline(20000);
    std::thread other([&] {
        // Waits until the first call has a range running, so that the second call really meets a
        // busy pool.
        while (!firstStarted.load() && !deadline.hasExpired())
            std::this_thread::yield();
        SvgParallel::For(4000, 1, [&otherItems](int begin, int end) { otherItems += end - begin; });
        otherReturned = true;
    });
    SvgParallel::For(64, 1, [&](int begin, int end) {
        firstStarted = true;
        // Each range of the first call stays here until the second call has returned. If that call
        // waited for these threads, both would wait for each other until the deadline, and
        // timedOut would report it.
        while (!otherReturned.load()) {
            if (deadline.hasExpired()) {
                timedOut = true;
                break;
            }
            std::this_thread::yield();
        }
        firstItems += end - begin;
    });
    other.join();
    QVERIFY(!timedOut);
    QCOMPARE(otherItems.load(), 4000);
    QCOMPARE(firstItems.load(), 64);
}

// Each row lists the ends to wait for, in order. They may climb, repeat a range, go back, be 0 or
// lie past the last item; an empty list leaves the waiting to the destructor.
void TestSvgVocabulary::streamItemsBelowTheWaitedEndAreDone_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minPerRange");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QList<int>>("waits");
    QTest::newRow("none") << 0 << 16 << 8 << QList<int>{0, 5};
    QTest::newRow("under two ranges") << 31 << 16 << 8 << QList<int>{1, 31};
    QTest::newRow("waits climbing range by range") << 5000 << 16 << 8 << QList<int>{1, 40, 41, 700, 2500, 4999, 5000};
    QTest::newRow("waits inside one range, then back") << 3000 << 16 << 8 << QList<int>{17, 18, 5, 0, 2000};
    QTest::newRow("wait past the end") << 1000 << 7 << 8 << QList<int>{100000};
    QTest::newRow("uneven tail, two threads") << 1001 << 7 << 2 << QList<int>{500, 1001};
    QTest::newRow("only the destructor waits") << 4000 << 16 << 8 << QList<int>{};
    QTest::newRow("threads off") << 2000 << 16 << 1 << QList<int>{10};
}

// A stream begins its work when it is made. WaitFor(end) promises that the items below end are
// done and says nothing about the later ones, so only the lower items are checked after each wait.
void TestSvgVocabulary::streamItemsBelowTheWaitedEndAreDone()
{
    QFETCH(int, count);
    QFETCH(int, minPerRange);
    QFETCH(int, threads);
    QFETCH(QList<int>, waits);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
    std::atomic<int> outsideParallelWork{0};
    std::atomic<int> onOtherThreads{0};
    const std::thread::id caller = std::this_thread::get_id();
    // The results go into variables and are checked later, so that no check leaves the slot while
    // the thread limit is still changed.
    bool allAtStart = false;
    bool doneBelowEachWait = true;
    {
        SvgParallel::Stream stream(count, minPerRange, [&](int begin, int end) {
            if (!SvgParallel::InParallelWork())
                ++outsideParallelWork;
            if (std::this_thread::get_id() != caller)
                ++onOtherThreads;
            for (int i = begin; i < end; ++i) {
                // Some work per item, so that a wait ending early finds
                // items of running ranges not yet counted.
                volatile long long sum = 0;
                for (int k = 0; k < 300; ++k)
                    sum = sum + k;
                ++hits[size_t(i)];
            }
        });
        // Taken directly after the constructor. It has to hold only where the stream does not use
        // the pool; otherwise it is a matter of timing.
        allAtStart = std::all_of(hits.begin(), hits.end(), [](const std::atomic<int>& hit) { return hit.load() == 1; });
        for (int end : waits) {
            stream.WaitFor(end);
            // An end past the last item means all items, so the loop stops at count.
            for (int i = 0; i < std::min(end, count); ++i)
                doneBelowEachWait = doneBelowEachWait && hits[size_t(i)].load() == 1;
        }
    }
    SvgParallel::SetMaxThreads(before);
    QVERIFY(doneBelowEachWait);
    for (int i = 0; i < count; ++i)
        QCOMPARE(hits[size_t(i)].load(), 1);
    QVERIFY(!SvgParallel::InParallelWork());
    if (threads == 1 || count < 2 * minPerRange) {
        // Run whole in the constructor, in the calling thread.
        QVERIFY(allAtStart);
        QCOMPARE(onOtherThreads.load(), 0);
        // The function is called once for the whole count, as an ordinary call outside parallel
        // work, and not at all when there are no items.
        QCOMPARE(outsideParallelWork.load(), count > 0 ? 1 : 0);
    } else {
        QCOMPARE(outsideParallelWork.load(), 0);
    }
}

// The limit passed to a stream is smaller than the pool's, which the test sets to 8.
void TestSvgVocabulary::streamRunsOnNoMoreThreadsThanAskedFor_data()
{
    QTest::addColumn<int>("mostThreads");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestSvgVocabulary::streamRunsOnNoMoreThreadsThanAskedFor()
{
    QFETCH(int, mostThreads);
    // With no more cores than that, the limit could appear to be kept without the stream doing
    // anything for it.
    if (QThread::idealThreadCount() <= mostThreads)
        QSKIP("needs more cores than the threads asked for");
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(8);
    std::mutex lock;
    std::set<std::thread::id> threads;
    std::vector<std::atomic<int>> hits(4000);
    {
        SvgParallel::Stream stream(
            int(hits.size()), 1,
            [&](int begin, int end) {
                {
                    // A std::set is not made for several writers, so the insertion is locked. The
                    // lock is released before the items run, or the ranges would run one after
                    // another.
                    const std::lock_guard<std::mutex> hold(lock);
                    threads.insert(std::this_thread::get_id());
                }
                for (int i = begin; i < end; ++i) {
                    volatile long long sum = 0;
                    for (int k = 0; k < 3000; ++k)
                        sum = sum + k;
                    ++hits[size_t(i)];
                }
            },
            mostThreads);
        stream.WaitFor(int(hits.size()));
    }
    SvgParallel::SetMaxThreads(before);
    for (const std::atomic<int>& hit : hits)
        QCOMPARE(hit.load(), 1);
    QVERIFY(threads.size() >= 1);
    // The calling thread counts towards the limit, because it may run ranges itself while it
    // waits.
    QVERIFY(int(threads.size()) <= mostThreads);
}

void TestSvgVocabulary::streamRethrowsARangesExceptionInTheWait_data()
{
    QTest::addColumn<bool>("callerThrows");
    QTest::addColumn<int>("threads");
    QTest::newRow("calling thread throws") << true << 8;
    QTest::newRow("pool thread throws") << false << 8;
    QTest::newRow("pool thread throws, two threads") << false << 2;
}

// A range that throws while nobody waits cannot hand its exception on yet. It is kept and thrown
// by WaitFor, after the other threads have left the function.
void TestSvgVocabulary::streamRethrowsARangesExceptionInTheWait()
{
    QFETCH(bool, callerThrows);
    QFETCH(int, threads);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> thrown{false};
    std::atomic<int> inside{0};
    int insideAtCatch = -1;
    std::atomic<bool> timedOut{false};
    bool caught = false;
    const QDeadlineTimer deadline(20000);
    {
        SvgParallel::Stream stream(4000, 1, [&](int, int) {
            ++inside;
            const bool onCaller = std::this_thread::get_id() == caller;
            // The exchange is evaluated on the throwing side only, so the other side cannot use up
            // the one throw.
            if (onCaller == callerThrows && !thrown.exchange(true)) {
                --inside;
                throw std::runtime_error("range failed");
            }
            // The pool is held until the calling thread has thrown, so that
            // it finds ranges of its own to run.
            while (callerThrows && !thrown.load()) {
                if (deadline.hasExpired()) {
                    timedOut = true;
                    break;
                }
                std::this_thread::yield();
            }
            volatile long long sum = 0;
            for (int k = 0; k < 2000; ++k)
                sum = sum + k;
            --inside;
        });
        if (!callerThrows) {
            // The pool's first range throws before the wait starts.
            while (!thrown.load() && !deadline.hasExpired())
                std::this_thread::yield();
            // If the pool has thrown nothing by the deadline, the slot fails here as timed out and
            // not by a puzzling result further down.
            timedOut = !thrown.load();
        }
        try {
            stream.WaitFor(4000);
        } catch (const std::runtime_error& error) {
            caught = QString(error.what()) == "range failed";
            // Read at the moment the exception arrives: 0 means that no thread was still inside a
            // range.
            insideAtCatch = inside.load();
        }
        // A wait after the failure returns; the destructor too.
        stream.WaitFor(4000);
    }
    SvgParallel::SetMaxThreads(before);
    QVERIFY(!timedOut);
    QVERIFY(caught);
    QCOMPARE(insideAtCatch, 0);
    // The pool still serves whole calls afterwards.
    std::atomic<int> items{0};
    SvgParallel::For(5000, 1, [&items](int begin, int end) { items += end - begin; });
    QCOMPARE(items.load(), 5000);
}

namespace {

// Reads a CPU clock as nanoseconds. The seconds are widened to 64 bits before multiplying, as 3
// seconds already exceed a 32-bit int: 2 s and 5 ns give 2000000005.
std::int64_t cpuNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The cores this process may run on, as the pool counts them.
int coresAllowed()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the set cannot be read, the answer is one core; the tests then skip their parallel cases
    // or expect none.
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

} // namespace

// The smaller of the two numbers counts: six threads asked of a pool of two means two. If that
// leaves one, each batch runs inside Start.
void TestSvgVocabulary::backgroundRunsOnNoMoreThreadsThanAskedFor_data()
{
    QTest::addColumn<int>("mostThreads");
    QTest::addColumn<int>("threads");
    QTest::newRow("one: in Start") << 1 << 8;
    QTest::newRow("two of eight") << 2 << 8;
    QTest::newRow("three of eight") << 3 << 8;
    QTest::newRow("more than the pool's") << 6 << 2;
    QTest::newRow("threads off") << 3 << 1;
}

void TestSvgVocabulary::backgroundRunsOnNoMoreThreadsThanAskedFor()
{
    QFETCH(int, mostThreads);
    QFETCH(int, threads);
    const int cap = std::min(mostThreads, threads);
    // Running on one thread needs no further core, so only the parallel rows are skipped.
    if (cap > 1 && coresAllowed() <= threads)
        QSKIP("needs more cores than the pool's threads");
    const PoolThreads pool(threads);
    constexpr int kBatches = 300;
    std::vector<std::atomic<int>> runs(kBatches);
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> offCaller{0};
    int notRunAtStart = 0;
    const std::thread::id caller = std::this_thread::get_id();
    // Two rounds, each after a call of the pool's whole width: the batches
    // keep to their width after a wider call, and it to its own after them.
    for (int round = 0; round < 2; ++round) {
        std::atomic<long long> sum{0};
        SvgParallel::For(4000, 1, [&sum](int begin, int end) {
            for (int i = begin; i < end; ++i)
                sum += i;
        });
        // 0 to 3999 add up to 7998000; this shows that the wide call is still complete after the
        // narrower batches of the round before.
        QCOMPARE(sum.load(), 4000LL * 3999 / 2);
        SvgParallel::Background background(mostThreads);
        for (int i = 0; i < kBatches; ++i) {
            background.Start([&, i] {
                // The increment returns the number of batches running now, this one included.
                const int now = ++running;
                // Raises the recorded maximum. When another thread changes it first, the exchange
                // fails and loads the new value into most; the loop ends once that is at least as
                // large as now.
                for (int most = mostAtOnce.load(); now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
                }
                if (std::this_thread::get_id() != caller)
                    ++offCaller;
                // Some work, so that idle threads would take batches.
                const std::int64_t start = cpuNs(CLOCK_THREAD_CPUTIME_ID);
                volatile long long sum = 0;
                // Uses up 0.2 ms of this thread's own CPU time. By a wall clock, a thread pushed
                // off its core would finish without having worked.
                for (long long k = 0; cpuNs(CLOCK_THREAD_CPUTIME_ID) - start < 200000; ++k)
                    sum = sum + k;
                --running;
                ++runs[size_t(i)];
            });
            if (runs[size_t(i)].load() == 0)
                ++notRunAtStart;
        }
        background.Wait();
        // Checks the counter and clears it in one step, ready for the second round.
        for (int i = 0; i < kBatches; ++i)
            QCOMPARE(runs[size_t(i)].exchange(0), 1);
    }
    if (cap < 2) {
        // Run in Start, in the calling thread.
        QCOMPARE(notRunAtStart, 0);
        QCOMPARE(offCaller.load(), 0);
        // Batches run one after another in Start, so there was never more than one at a time.
        QCOMPARE(mostAtOnce.load(), 1);
        return;
    }
    // Without this the upper bound below would also hold if the calling thread had done everything
    // alone.
    QVERIFY(offCaller.load() > 0);
    QVERIFY2(mostAtOnce.load() <= cap, qPrintable(QStringLiteral("%1 at once").arg(mostAtOnce.load())));
}

// Each way of giving work to the pool is tried with one, two and eight threads. The last rows
// leave counting off, and the counts must then not move.
void TestSvgVocabulary::poolCountsItsThreadsCpuWhenAsked_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("counting");
    for (const char* call : {"for", "background", "stream"}) {
        for (int threads : {1, 2, 8})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 threads").arg(call).arg(threads))) << call << threads << true;
    }
    QTest::newRow("for, not counting") << "for" << 8 << false;
    QTest::newRow("stream, not counting") << "stream" << 8 << false;
}

// Measures the CPU time of each item independently and holds the pool's own count against it. The
// pool's figure has to lie between what its items used and what all threads other than the caller
// used.
void TestSvgVocabulary::poolCountsItsThreadsCpuWhenAsked()
{
    QFETCH(QString, call);
    QFETCH(int, threads);
    QFETCH(bool, counting);
    const PoolThreads pool(threads);
    const bool parallel = threads > 1 && coresAllowed() > 1;
    constexpr int kItems = 48;
    constexpr std::int64_t kBurnNs = 1000000;
    std::vector<std::atomic<long long>> results(kItems);
    std::vector<std::int64_t> burnt(kItems, 0);
    // Uses char and not bool, because a vector<bool> packs several elements into one byte, and
    // threads writing neighbouring items would disturb each other.
    std::vector<char> onCaller(kItems, 0);
    std::atomic<int> offCaller{0};
    const std::thread::id caller = std::this_thread::get_id();
    // Each item takes a millisecond of its thread's CPU; on the calling
    // thread it first waits (bounded) for a pool thread to have one, so
    // that both sides take part.
    const auto item = [&](int i) {
        const bool here = std::this_thread::get_id() == caller;
        if (!here)
            ++offCaller;
        const std::int64_t start = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        const QDeadlineTimer patience(5000);
        // Spinning also uses CPU time, and the clock was started before it, so this waiting is
        // part of the item's burnt time on the calling thread.
        while (parallel && here && offCaller.load() == 0 && !patience.hasExpired()) {
        }
        volatile long long sum = 0;
        for (long long k = 0; cpuNs(CLOCK_THREAD_CPUTIME_ID) - start < kBurnNs; ++k)
            sum = sum + k;
        burnt[size_t(i)] = cpuNs(CLOCK_THREAD_CPUTIME_ID) - start;
        onCaller[size_t(i)] = here;
        // Added and not assigned, so that an item run twice changes the result.
        results[size_t(i)] += (long long)i * i;
    };
    const auto range = [&item](int begin, int end) {
        for (int i = begin; i < end; ++i)
            item(i);
    };

    SvgParallel::SetCountCpu(counting);
    // The counts run on through the whole process, so only the difference between two readings
    // belongs to this call.
    const SvgParallel::CpuCount before = SvgParallel::CountedCpu();
    const std::int64_t callerStart = cpuNs(CLOCK_THREAD_CPUTIME_ID);
    const std::int64_t processStart = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
    if (call == QLatin1String("for")) {
        SvgParallel::For(kItems, 1, range);
    } else if (call == QLatin1String("background")) {
        SvgParallel::Background background;
        for (int i = 0; i < kItems; ++i)
            background.Start([&item, i] { item(i); });
        background.Wait();
    } else {
        SvgParallel::Stream stream(kItems, 1, range);
        stream.WaitFor(kItems);
    }
    const std::int64_t callerSpent = cpuNs(CLOCK_THREAD_CPUTIME_ID) - callerStart;
    // The time of the whole process less that of the calling thread is what all its other threads
    // used together, the pool's included.
    const std::int64_t othersSpent = cpuNs(CLOCK_PROCESS_CPUTIME_ID) - processStart - callerSpent;
    const SvgParallel::CpuCount after = SvgParallel::CountedCpu();
    SvgParallel::SetCountCpu(false);

    // The same results at any number of threads.
    for (int i = 0; i < kItems; ++i)
        QCOMPARE(results[size_t(i)].load(), (long long)i * i);
    const std::int64_t poolItems = after.poolItemsNs - before.poolItemsNs;
    const std::int64_t callerWaits = after.callerWaitsNs - before.callerWaitsNs;
    // Without counting, or without pool threads, both differences are exactly 0. In the second
    // case the items also stay in the calling thread.
    if (!counting || !parallel) {
        QCOMPARE(poolItems, std::int64_t(0));
        QCOMPARE(callerWaits, std::int64_t(0));
        if (!parallel)
            QCOMPARE(offCaller.load(), 0);
        return;
    }
    // Divides the measured time by where each item ran, since the pool counts only the items of
    // its own threads.
    std::int64_t burntOnCaller = 0, burntElsewhere = 0;
    for (int i = 0; i < kItems; ++i)
        (onCaller[size_t(i)] ? burntOnCaller : burntElsewhere) += burnt[size_t(i)];
    // Both sides must have had items, or one of the bounds below would have nothing to compare
    // with.
    QVERIFY(offCaller.load() > 0);
    QVERIFY(offCaller.load() < kItems);
    // A thread's clock ticks in steps; a little room on each bound.
    constexpr std::int64_t kRoomNs = 2000000;
    // The pool threads' items, counted whole, and no more than those
    // threads spent; the caller's own items are not among its waits.
    QVERIFY2(poolItems >= burntElsewhere, qPrintable(QStringLiteral("%1 < %2").arg(poolItems).arg(burntElsewhere)));
    // The upper bound: a count above what those threads used in all would mean that something was
    // counted twice.
    QVERIFY2(poolItems <= othersSpent + kRoomNs, qPrintable(QStringLiteral("%1 > %2").arg(poolItems).arg(othersSpent)));
    QVERIFY(callerWaits >= 0);
    // What the caller spent outside its own items limits its waits. If it used 30 ms, 25 of them
    // in items, the waits may come to 5 ms plus the 2 ms of room.
    QVERIFY2(callerWaits <= callerSpent - burntOnCaller + kRoomNs,
             qPrintable(QStringLiteral("%1 > %2 - %3").arg(callerWaits).arg(callerSpent).arg(burntOnCaller)));
}

// The class is declared in a .cpp file and has Q_OBJECT, so the code moc generates for it has to
// be included below, after the class is known.
FERROW_TEST_MAIN(TestSvgVocabulary)
#include "tst_svgvocabulary.moc"
