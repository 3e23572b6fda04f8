// Path data: the parser in both cubic orders, painter paths with arcs and
// smooth curves, segment texts, the d and project writers, the path command
// string and the path-geometry library's paths.

#include "testmain.h"

#include "joinedpathbounds.h"
#include "outlineclaims.h"
#include "pathbits.h"
#include "svgelementpath.h"
#include "svgparallel.h"
#include "svgpathdata.h"
#include "svgscan.h"
#include "svgutil.h"
#include <QRandomGenerator>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// Checks reading, drawing and writing of path data by comparing independent routes to the same
// result: expected text against parsed segments, the path text against the direct conversion, one
// thread against many. Two small printers, describe() for segment lists and elements() for painter
// paths, turn results into readable words, while the exactly() overloads serve comparisons that
// allow no rounding. Most tests are table driven: a slot ending in _data fills rows and its
// partner fetches one row per run. Random input comes from fixed seeds, so a failure repeats. Rows
// hold painter paths as values, which is why that type is declared to the meta-type system first.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// Six significant digits hide the tail a float gains when widened: 0.1f is a little over 0.1 as a
// double, yet prints as 0.1. Expected strings can therefore be written by hand, but two floats
// that differ in their last bits look equal here.
QString num(float v)
{
    return QString::number(double(v), 'g', 6);
}

// No space after the comma, so a point stays one word when the lists are joined with spaces.
QString pt(float x, float y)
{
    return num(x) + ',' + num(y);
}

// One word per segment: M10,20 L30,40 C1,2 3,4 5,6 A10,10,0,1,0,30,30 Z ...
QString describe(const PathSegList& list)
{
    QStringList words;
    for (const auto& seg : list) {
        // The type value decides which class a segment is cast to, so the two must agree. A type
        // without a case here adds no word, and the list then prints shorter than it is.
        switch (seg->GetType()) {
        case CSVGPathSeg::Moveto:
            words << "M" + pt(seg->x, seg->y);
            break;
        case CSVGPathSeg::Lineto:
            words << "L" + pt(seg->x, seg->y);
            break;
        case CSVGPathSeg::CurvetoCubic: {
            const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg.get());
            words << "C" + pt(c->c1x, c->c1y) << pt(c->c2x, c->c2y) << pt(c->x, c->y);
            break;
        }
        case CSVGPathSeg::CurvetoQuadratic: {
            const auto* c = static_cast<const CSVGPathSegCurvetoQuadratic*>(seg.get());
            words << "Q" + pt(c->c1x, c->c1y) << pt(c->x, c->y);
            break;
        }
        // A smooth cubic stores its second control point and its end. The first control point is
        // worked out when the path is drawn, so there is none to print.
        case CSVGPathSeg::CurvetoCubicSmooth: {
            const auto* c = static_cast<const CSVGPathSegCurvetoCubicSmooth*>(seg.get());
            words << "S" + pt(c->c2x, c->c2y) << pt(c->x, c->y);
            break;
        }
        case CSVGPathSeg::CurvetoQuadraticSmooth:
            words << "T" + pt(seg->x, seg->y);
            break;
        case CSVGPathSeg::Arc: {
            const auto* a = static_cast<const CSVGPathSegArc*>(seg.get());
            // The three-string arg() fills %1 to %3 in one pass, then each later arg() takes the
            // lowest place left: the two flags, then the end point as a pair. An arc with radii
            // 10, no angle, the large flag set and its end at 30,30 gives A10,10,0,1,0,30,30.
            words << QString("A%1,%2,%3,%4,%5,%6").arg(num(a->r1), num(a->r2), num(a->angle))
                         .arg(a->largeArc).arg(a->sweep).arg(pt(a->x, a->y));
            break;
        }
        case CSVGPathSeg::ClosePath:
            words << "Z";
            break;
        }
    }
    return words.join(' ');
}

// Prints Qt's own element list in the same style as describe(), so a test sees what was really
// drawn, with arcs, quadratics and smooth curves already turned into cubics.
QString elements(const QPainterPath& path)
{
    QStringList words;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Qt holds a cubic as one curve element followed by two data elements. The data elements
        // get no letter, so the three read as C1,2 3,4 5,6.
        const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : "";
        words << kind + pt(float(e.x), float(e.y));
    }
    return words.join(' ');
}

// True for an empty path, since there is no coordinate to fail on.
bool allFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

// Runs Format into a local buffer and puts a negative result in front as <-1>, so a failed call
// can't match an expected text. The buffer starts uninitialised, so Format has to end the text
// even when it writes nothing, and size must not exceed the 256 characters there.
QString formatted(const CSVGPathSeg& seg, int size = 255)
{
    wchar_t buffer[256];
    const int n = seg.Format(buffer, size);
    const QString text = QString::fromWCharArray(buffer);
    return n < 0 ? "<" + QString::number(n) + ">" + text : text;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, and uses a slot named x_data to
// fill the table for x. A new test has to be declared among these slots, or moc doesn't register
// it and it is silently not run.
class TestPathData : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void parsesProjectOrderWithEndPointFirst();
    void readsNumbersAsTheNumberReaderDoes_data();
    void readsNumbersAsTheNumberReaderDoes();
    void readsRandomNumbersAsTheNumberReaderDoes();
    void dividesByPowersOfTenAsFloatDivisionDoes_data();
    void dividesByPowersOfTenAsFloatDivisionDoes();
    void readsEveryPathOnItsOwn_data();
    void readsEveryPathOnItsOwn();
    void survivesHostileText_data();
    void survivesHostileText();
    void parsesAMegabyteOfNumbersInOneCommand();

    void drawsArcsAsQuarterCirclePieces_data();
    void drawsArcsAsQuarterCirclePieces();
    void arcWithOneZeroRadiusIsAStraightLine();
    void emptyArcsLeaveTheCurrentPointAtTheirEnd();
    void smoothCurvesReflectOnlyTheirOwnKind();
    void closePathReturnsToTheSubpathStart();
    void characterReferencesSeparateNumbers();
    void pathTextDropsItsLineBreakReferences_data();
    void pathTextDropsItsLineBreakReferences();

    void longPathsBuildTheOutlineOfTheWholeList_data();
    void longPathsBuildTheOutlineOfTheWholeList();
    void formatsSegments();
    void writesPathDataAndProjectPathData();
    void writesPathDataThatReadsBack();
    void segmentsOfAPainterPathAreThoseOfItsText_data();
    void segmentsOfAPainterPathAreThoseOfItsText();
    void segmentsOfRandomPainterPathsAreThoseOfTheirText();
    void segmentsOfHugeCoordinatesAreLeftToTheText();
    void pathElementWritesAnOutlineAsItsText_data();
    void pathElementWritesAnOutlineAsItsText();
    void pathElementGivenAnOutlineWithItsTextHoldsWhatBuildingGives_data();
    void pathElementGivenAnOutlineWithItsTextHoldsWhatBuildingGives();
    void outlineOfTheWrittenDataIsTheOneBuiltOfIt_data();
    void outlineOfTheWrittenDataIsTheOneBuiltOfIt();
    void pathWithRoomMadeHoldsWhatItIsGiven_data();
    void pathWithRoomMadeHoldsWhatItIsGiven();
    void writesCommandStrings_data();
    void writesCommandStrings();
    void commandStringNumbersMatchQtArgumentForm();
    void buildsPathsFromLibraryPaths();
    void joinedBoundsMatchAJoinedPath_data();
    void joinedBoundsMatchAJoinedPath();
    void joinedBoundsSplitAnywhereJoinAsAddedInTurn_data();
    void joinedBoundsSplitAnywhereJoinAsAddedInTurn();
    void segmentListKeepsOrderValuesAndAddresses_data();
    void segmentListKeepsOrderValuesAndAddresses();
    void readsAndWritesAlikeOnEveryThread_data();
    void readsAndWritesAlikeOnEveryThread();
};

// The second column is written in the form describe() prints, so a row shows both the kinds of
// segment and their absolute coordinates.
void TestPathData::parses_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("segments");
    QTest::newRow("no separators") << "M10 20L30 40" << "M10,20 L30,40";
    QTest::newRow("minus separates") << "M1-2" << "M1,-2";
    // A number holds one dot, so the second dot starts the next number: .5 and .5.
    QTest::newRow("second dot separates") << "M.5.5" << "M0.5,0.5";
    QTest::newRow("exponents") << "M1e-1 2E-1" << "M0.1,0.2";
    QTest::newRow("plus exponent") << "M1e+1 0" << "M10,0";
    QTest::newRow("plus sign") << "M+1+2" << "M1,2";
    // Pairs after the first pair of a moveto are lines, just as if an L stood before them.
    QTest::newRow("implicit linetos") << "M10,20 30,40 40,50" << "M10,20 L30,40 L40,50";
    // The extra pair of a relative moveto is relative too: 10+20 and 10+0 give the line to 30,10.
    QTest::newRow("relative move") << "m10 10 20 0" << "M10,10 L30,10";
    // Missing numbers of a segment are taken as zero, so the segment is kept rather than dropped.
    QTest::newRow("line short of numbers") << "L5" << "L5,0";
    // Six numbers fill the first cubic. The seventh starts a second one, whose five missing
    // numbers become zeros: C7,0 0,0 0,0.
    QTest::newRow("cubic repeat with seven numbers")
        << "M0 0C1 2 3 4 5 6 7" << "M0,0 C1,2 3,4 5,6 C7,0 0,0 0,0";
    // All three points count from the curve's start at 10,10, not from one another: 1,1 becomes
    // 11,11, then 12,12 and 13,13.
    QTest::newRow("relative cubic adds the start to all")
        << "M10 10c1 1 2 2 3 3" << "M10,10 C11,11 12,12 13,13";
    // The start moves on with each repeat: the second curve counts from 3,3, where the first one
    // ended, giving 4,4 5,5 6,6.
    QTest::newRow("relative cubic repeat moves on")
        << "M0 0c1 1 2 2 3 3 1 1 2 2 3 3" << "M0,0 C1,1 2,2 3,3 C4,4 5,5 6,6";
    // Horizontal and vertical lines become plain linetos that take the other coordinate from the
    // current point. From 10,10: h5 gives 15,10, v5 gives 15,15, H0 gives 0,15 and V0 gives 0,0.
    QTest::newRow("horizontal and vertical")
        << "M10 10h5v5H0V0" << "M10,10 L15,10 L15,15 L0,15 L0,0";
    // With six numbers the sweep flag is the one left out and reads as 0. The flag given, 1, is
    // the large-arc flag, and 30 30 is still the end point.
    QTest::newRow("six-number arc") << "M0 0A10 10 0 1 30 30" << "M0,0 A10,10,0,1,0,30,30";
    QTest::newRow("seven-number arc") << "M0 0A10 10 0 0 1 30 30" << "M0,0 A10,10,0,0,1,30,30";
    // A relative arc moves its end point alone: the radii stay 5 while the end becomes 10+10,
    // 10+0.
    QTest::newRow("relative arc end only") << "M10 10a5 5 0 0 1 10 0" << "M10,10 A5,5,0,0,1,20,10";
    // Flags are cut to whole numbers first, so 0.9 counts as 0, and the whole number -1 counts as
    // set.
    QTest::newRow("arc flags truncate") << "A1 1 0 0.9 -1 5 5" << "A1,1,0,0,1,5,5";
    // From 1,2 the control point is 2,3 and the end 3,4. The smooth one then counts from there:
    // 3+3, 4+3.
    QTest::newRow("quadratic and smooth")
        << "M1,2q1 1 2 2t3 3" << "M1,2 Q2,3 3,4 T6,7";
    QTest::newRow("smooth cubic") << "M0 0S1 2 3 4s1 1 2 2" << "M0,0 S1,2 3,4 S4,5 5,6";
    // Closing takes the current point back to the subpath's start, so m1 1 counts from 5,5 and not
    // from 10,10.
    QTest::newRow("close then relative move")
        << "M5 5L10 10Zm1 1" << "M5,5 L10,10 Z M6,6";
    // Numbers that stand before the first command belong to nothing and are dropped.
    QTest::newRow("numbers before a command") << "10 20 M1 2" << "M1,2";
    QTest::newRow("unknown letter drops numbers") << "M1 2X3 4L5 6" << "M1,2 L5,6";
    // One character decides this pair of rows: an L followed by a space gives a line padded with
    // zeros, while an L that ends the text gives no segment. A moveto that ends the text is kept
    // all the same, as the bare moveto row shows.
    QTest::newRow("line, space, end") << "M1 1L " << "M1,1 L0,0";
    QTest::newRow("line at the end") << "M1 1L" << "M1,1";
    QTest::newRow("bare moveto") << "M" << "M0,0";
    // The first minus has no digits and reads as 0, the second belongs to -1. That fills the
    // moveto, so the 2 starts a line whose y is padded with zero.
    QTest::newRow("lone minus") << "M--1 2" << "M0,-1 L2,0";
    // The first dot belongs to the 1, the second starts .2.
    QTest::newRow("double dot") << "M1..2" << "M1,0.2";
    QTest::newRow("any other character separates") << "M1;2\u00a03\u30004" << "M1,2 L3,4";
    QTest::newRow("garbage") << "@@##!!" << "";
    QTest::newRow("empty") << "" << "";
    // The letter p ends the moveto before its y is read, so y is zero. The 2 stands after letters
    // that are no command and is dropped.
    QTest::newRow("units are not read in path data") << "M1px 2" << "M1,0";
}

void TestPathData::parses()
{
    QFETCH(QString, d);
    QFETCH(QString, segments);
    // Called without an order, the parser takes a cubic's control points first, as the cubic rows
    // of the table expect.
    const PathSegList list = ParsePathData(d.toStdWString());
    QCOMPARE(describe(list), segments);
    // The list is sized once, for exactly the segments it gets.
    QCOMPARE(list.capacity(), list.size());
}

void TestPathData::parsesProjectOrderWithEndPointFirst()
{
    // The same curve in both orders: here 30 0 is the end and the control points follow. Both
    // texts have to give one and the same segment, as a segment stores its points by role and not
    // by their place in the text.
    const PathSegList project = ParsePathData(L"M0 0C 30 0 10 10 20 10", CubicPointOrder::EndPointFirst);
    const PathSegList svg = ParsePathData(L"M0 0C 10 10 20 10 30 0", CubicPointOrder::ControlPointsFirst);
    QCOMPARE(describe(project), describe(svg));
    QCOMPARE(describe(project), QString("M0,0 C10,10 20,10 30,0"));
    // Relative numbers in this order count from the start too. From 1,1 the end 2 0 becomes 3,1,
    // and the control points 1 1 and 2 1 become 2,2 and 3,2.
    QCOMPARE(describe(ParsePathData(L"M1 1c2 0 1 1 2 1", CubicPointOrder::EndPointFirst)),
             QString("M1,1 C2,2 3,2 3,1"));
    // Only C/c differ between the dialects.
    QCOMPARE(describe(ParsePathData(L"M0 0S1 2 3 4", CubicPointOrder::EndPointFirst)),
             QString("M0,0 S1,2 3,4"));
}

// Numbers in path data read exactly as the general number reader reads
// the same run of text: the same float, sign of zero included.
void TestPathData::readsNumbersAsTheNumberReaderDoes_data()
{
    // Each text is put after an M and before a 7, so it has to be taken up as one whole number.
    // That includes odd shapes such as 1e5.3: were it split after the 5, the .3 would land in y
    // and the row would fail.
    QTest::addColumn<QString>("number");
    QTest::newRow("integer") << "42";
    QTest::newRow("two decimals") << "10.84";
    QTest::newRow("three decimals") << "-0.125";
    QTest::newRow("decimals past the third") << "3.14159";
    QTest::newRow("many decimals") << "0." + QString(60, '7');
    QTest::newRow("tiny negative") << "-0.0001";
    QTest::newRow("negative zero") << "-0";
    QTest::newRow("leading dot") << ".5";
    QTest::newRow("trailing dot") << "7.";
    QTest::newRow("lone dot") << ".";
    QTest::newRow("lone sign") << "-";
    QTest::newRow("plus sign") << "+12.5";
    QTest::newRow("leading zeros") << "00012.50";
    QTest::newRow("long integer") << "123456789012345";
    QTest::newRow("sixteen digits") << "1234567890123456";
    QTest::newRow("sixteen digits around a dot") << "123456789012.3456";
    QTest::newRow("64 characters") << "1" + QString(63, '3');
    // The lengths count every character. This one is a sign and 64 digits, 65 in all, and the row
    // after it is two characters, 58 digits and a four-character exponent, 64 in all.
    QTest::newRow("65 characters") << "-" + QString(64, '3');
    QTest::newRow("64 characters with an exponent") << "1." + QString(58, '5') + "e-12";
    QTest::newRow("past the float range") << QString(60, '9');
    QTest::newRow("negative past the float range") << "-" + QString(60, '9') + ".5";
    QTest::newRow("past the double range") << QString(400, '9');
    QTest::newRow("exponent") << "1.5e3";
    QTest::newRow("negative exponent") << "25E-2";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent with a dot") << "1e5.3";
    QTest::newRow("exponent past the float range") << "1e39";
    QTest::newRow("zero with exponent") << "0e5";
    QTest::newRow("exponent after a dot") << "2.e1";
    QTest::newRow("seven digits") << "1234567";
    QTest::newRow("eight digits") << "12345678";
    QTest::newRow("seven digits around a dot") << "123456.7";
    QTest::newRow("six decimals") << "1.234567";
    QTest::newRow("seven decimals") << "0.1234567";
    QTest::newRow("zeros before a dot") << "0000000.5";
    QTest::newRow("signed leading dot") << "-.5";
    QTest::newRow("half thousandth") << "0.0005";
    QTest::newRow("negative two decimals") << "-9999.99";
    QTest::newRow("exponent after seven digits") << "1234567e-3";
    QTest::newRow("exponent after a leading dot") << ".5E2";
    QTest::newRow("dot before an exponent") << ".e1";
    QTest::newRow("denormal") << "1e-45";
    QTest::newRow("below the denormals") << "1e-50";
    QTest::newRow("huge exponent") << "1e99999999999";
    // The low byte of this character, 0x35, is the digit 5. A reader that cut wide characters down
    // to bytes would read 12.55 here.
    QTest::newRow("wide character after") << "12.5" + QString(QChar(0x0135));
    // An Arabic-Indic digit: a locale-aware digit test would take it as part of the number, but it
    // has to end it.
    QTest::newRow("wide digit after") << "3.25" + QString(QChar(0x0663));
}

void TestPathData::readsNumbersAsTheNumberReaderDoes()
{
    QFETCH(QString, number);
    const std::wstring text = number.toStdWString();
    const float expected = g_svgUtil.StrToNumber(text);
    // Compares bit patterns, because == calls 0 and -0 equal and a NaN unequal to itself.
    const auto bits = [](float v) {
        quint32 b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    // At the end of the text and with more text after it; from bytes too,
    // as a text stored one byte a character is read.
    const bool ascii = std::all_of(text.begin(), text.end(), [](wchar_t ch) { return ch < 0x80; });
    for (const std::wstring& tail : {std::wstring(), std::wstring(16, L' ')}) {
        // The 7 lands in y, which shows where the reader stopped: a number cut short or read too
        // far would change y or the number of segments.
        const std::wstring d = L"M" + text + L" 7" + tail;
        std::vector<PathSegList> lists;
        lists.push_back(ParsePathData(d));
        if (ascii) {
            // Narrowing character by character loses nothing here, as the ascii test above covers
            // the number and the text around it is ASCII too.
            const std::string bytes(d.begin(), d.end());
            lists.push_back(ParsePathDataAscii(bytes.c_str(), bytes.size()));
        }
        for (const PathSegList& list : lists) {
            // A single segment proves that no part of the number spilled over into a second pair.
            QCOMPARE(list.size(), size_t(1));
            QCOMPARE(bits(list[0]->x), bits(expected));
            QCOMPARE(list[0]->y, 7.0f);
        }
    }
}

// Random number texts of every shape the reader takes, between random
// separators, read as the general number reader reads each one.
void TestPathData::readsRandomNumbersAsTheNumberReaderDoes()
{
    // The fixed seed gives the same texts on each run, so a number that fails once can be looked
    // at again.
    QRandomGenerator rng(7);
    // Appends between none and most digits. Getting none is wanted: it gives shapes such as .5, 7.
    // and a lone dot.
    const auto digits = [&rng](std::wstring& out, int most) {
        for (int n = int(rng.bounded(most + 1)); n > 0; --n)
            out += wchar_t(L'0' + rng.bounded(10));
    };
    // The three wide characters have low bytes 0x30, 0x63 and 0x2E, that is 0, c and a dot. Cut
    // down to a byte, the first and last would run on into the number before them, but they have
    // to separate like a space does.
    const wchar_t separators[] = {L' ', L',', L'\n', wchar_t(0x0130), wchar_t(0x0663), wchar_t(0x7FFFFF2E)};
    std::vector<std::wstring> runs;
    std::wstring d = L"M";
    for (int i = 0; i < 200000; ++i) {
        std::wstring run;
        // A quarter of the numbers get a minus, a quarter a plus and half no sign.
        switch (rng.bounded(4)) {
        case 0: run += L'-'; break;
        case 1: run += L'+'; break;
        default: break;
        }
        // One whole part in four may have up to 16 digits, the rest up to 5, so that both short
        // and long digit runs come up often.
        digits(run, rng.bounded(4) == 0 ? 16 : 5);
        if (rng.bounded(4) != 0) {
            run += L'.';
            digits(run, rng.bounded(4) == 0 ? 12 : 4);
        }
        // A run without a digit or a dot before it starts no number.
        if (run.find_first_of(L"0123456789.") == std::wstring::npos)
            run += L'0';
        // One number in sixteen gets an exponent of up to three digits. It may have no digits at
        // all, and it may lead far past what a float holds in either direction.
        if (rng.bounded(16) == 0) {
            run += rng.bounded(2) ? L'e' : L'E';
            if (rng.bounded(2))
                run += rng.bounded(2) ? L'-' : L'+';
            digits(run, 3);
        }
        runs.push_back(run);
        d += run;
        // One separator is certain and a space may follow it. Without the certain one, a run such
        // as 12 followed by 34 would be read as a single number.
        d += separators[rng.bounded(int(std::size(separators)))];
        if (rng.bounded(2))
            d += L' ';
    }
    // An even count, so that every number is one of the moveto's pairs.
    if (runs.size() % 2)
        runs.pop_back();
    // The single M takes the entire text: the first pair is the moveto and the other pairs are
    // linetos, so there is one segment for two numbers.
    const PathSegList list = ParsePathData(d);
    QCOMPARE(list.size(), runs.size() / 2);
    for (size_t i = 0; i < list.size(); ++i) {
        // Segment i holds runs 2i and 2i+1 as its x and y.
        for (int k = 0; k < 2; ++k) {
            const float got = k == 0 ? list[i]->x : list[i]->y;
            // A coordinate is the number plus 0: a negative zero reads as 0.
            const float expected = float(double(g_svgUtil.StrToNumber(runs[2 * i + size_t(k)])) + 0.0);
            quint32 gotBits, expectedBits;
            std::memcpy(&gotBits, &got, sizeof got);
            std::memcpy(&expectedBits, &expected, sizeof expected);
            // Compared by hand, so that the long message is put together just for a failure. Nine
            // significant digits are enough to tell two floats apart, and the bits show a
            // difference in the sign of zero.
            if (gotBits != expectedBits)
                QFAIL(qPrintable(QStringLiteral("\"%1\" read as %2 (bits %3), not %4 (bits %5)")
                                     .arg(QString::fromStdWString(runs[2 * i + size_t(k)]))
                                     .arg(double(got), 0, 'g', 9)
                                     .arg(gotBits, 8, 16, QChar('0'))
                                     .arg(double(expected), 0, 'g', 9)
                                     .arg(expectedBits, 8, 16, QChar('0'))));
        }
    }
}

void TestPathData::dividesByPowersOfTenAsFloatDivisionDoes_data()
{
    // The divisor is ten to the power of decimals. Both are given so that the expected value comes
    // from a plain float division, independent of the function tested.
    QTest::addColumn<int>("decimals");
    QTest::addColumn<float>("divisor");
    QTest::newRow("tenths") << 1 << 10.0f;
    QTest::newRow("hundredths") << 2 << 100.0f;
    QTest::newRow("thousandths") << 3 << 1000.0f;
}

// The readers divide whole numbers up to 15 digits, made floats, by a
// power of ten: every whole number a float holds exactly, then a spread of
// the floats above, up to 1e15, in both signs, bit for bit.
void TestPathData::dividesByPowersOfTenAsFloatDivisionDoes()
{
    QFETCH(int, decimals);
    QFETCH(float, divisor);
    int wrong = 0;
    float firstWrong = 0.0f;
    // Tries both signs and counts the mismatches instead of stopping. The increment is reached for
    // a wrong value alone, so firstWrong keeps the first one. memcmp also tells 0 from -0.
    const auto check = [&](float v) {
        for (const float value : {v, -v}) {
            const float expected = value / divisor;
            const float got = SvgScan::divideByPowerOfTen(value, decimals);
            if (std::memcmp(&expected, &got, sizeof got) != 0 && wrong++ == 0)
                firstWrong = value;
        }
    };
    // Up to 2^24, or 16777216, a float holds each whole number exactly. Above it neighbouring
    // floats lie 2 or more apart, which is why the loop after this one steps through bit patterns
    // instead of counting.
    for (uint32_t n = 1; n <= (1u << 24); ++n)
        check(float(n));
    float v = float(1u << 24);
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    // Positive floats sort like their bit patterns, so adding 7 to the bits moves on by seven
    // floats whatever their spacing. The bound looks at the value of the round before, so the last
    // value checked lies just above 1e15.
    for (; v <= 1e15f; bits += 7) {
        std::memcpy(&v, &bits, sizeof v);
        check(v);
    }
    // One check after the loops, as a check for each of the many millions of values would cost far
    // more than the division itself. The message names the count and the first value.
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 quotients differ, the first of %2")
                                        .arg(wrong)
                                        .arg(double(firstWrong), 0, 'g', 17)));
    // No decimals means no division: the value comes back as it was.
    QCOMPARE(SvgScan::divideByPowerOfTen(-1234.5f, 0), -1234.5f);
}

// A path reads the same whatever path was read before it.
void TestPathData::readsEveryPathOnItsOwn_data()
{
    // The first text is read to fill whatever the reader keeps between calls, the second is the
    // one whose result is compared.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("segments");
    QString longPath = "M0 0";
    // Gives M0 0 L1 1 L2 2 and so on up to 5000 lines, with y running through 0 to 6.
    for (int i = 1; i <= 5000; ++i)
        longPath += QString(" L%1 %2").arg(i).arg(i % 7);
    QTest::newRow("short after long") << longPath << "M1 2L3 4" << "M1,2 L3,4";
    // The first 20 characters are M0 0 L1 1 L2 2 L3 3 and a space, so they read to a moveto and
    // three lines, and the space at the end adds nothing.
    QTest::newRow("long after long") << longPath << longPath.left(20) << "M0,0 L1,1 L2,2 L3,3";
    // The numbers after the X are dropped. If one of them were still held, the missing y of L7
    // would show it instead of 0.
    QTest::newRow("after dropped numbers") << "M1 2X3 4 5 6 7" << "L7" << "L7,0";
    QTest::newRow("after a padded arc") << "M0 0A1 1 0 0" << "m5 5z" << "M5,5 Z";
    // The current point has to start at the origin again, and h3 then ends at 3,0.
    QTest::newRow("after a bare moveto") << "M" << "h3" << "L3,0";
}

void TestPathData::readsEveryPathOnItsOwn()
{
    QFETCH(QString, before);
    QFETCH(QString, d);
    QFETCH(QString, segments);
    const PathSegList first = ParsePathData(before.toStdWString());
    // Shows that the first text really was read. Its list also stays alive during the second call,
    // so the two results have to be separate.
    QVERIFY(!first.empty());
    QCOMPARE(describe(ParsePathData(d.toStdWString())), segments);
}

void TestPathData::survivesHostileText_data()
{
    QTest::addColumn<QString>("d");
    QTest::newRow("truncated reference") << "M1 2&#xA";
    QTest::newRow("reference at the end") << "M1 2&#";
    // Words for special values are no numbers here. Their letters are looked at one by one, and
    // the a and t among them are path commands.
    QTest::newRow("nan and inf") << "M nan inf L NaN Infinity";
    // 1e38 still fits a float, whose largest value is about 3.4e38, but 1e39 does not, and sums or
    // squares of the former overflow as well.
    QTest::newRow("huge numbers") << "M1e38 1e38 A1e38 1e38 0 1 1 -1e38 -1e38 Q1e39 1e39 5 5";
    QTest::newRow("long digits") << "M" + QString(5000, '9') + " 1";
    // Radii this small against a chord of about 1.4 have to be scaled up by some thirty powers of
    // ten before the arc can reach its end.
    QTest::newRow("tiny radii") << "M0 0A1e-30 1e-30 0 0 1 1 1";
    QTest::newRow("huge radii") << "M0 0A1e30 3e38 45 1 1 1e30 0";
    QTest::newRow("negative radii") << "M0 0A-50 -50 0 0 1 100 0";
    // Start and end are the same point, so there is no chord to place a centre by.
    QTest::newRow("arc to itself") << "M3 3A5 5 0 1 1 3 3";
    QTest::newRow("only separators after command") << "M , , ,";
    QTest::newRow("signs only") << "M-+-+-+ .-.";
    QTest::newRow("letters only") << "MLHVCSQTAZmlhvcsqtaz";
}

void TestPathData::survivesHostileText()
{
    QFETCH(QString, d);
    // The order changes which numbers become the end point, and with that the current point of
    // what follows, so both are tried.
    for (CubicPointOrder order : {CubicPointOrder::ControlPointsFirst, CubicPointOrder::EndPointFirst}) {
        const QPainterPath path = g_svgUtil.PathDataToPainterPath(d.toStdWString(), order);
        QVERIFY2(allFinite(path), qPrintable(elements(path)));
        // Writes the outline and reads it back: the written text must not hold anything that turns
        // into an infinite or undefined coordinate.
        const std::wstring back = g_svgUtil.PainterPathToPathData(path);
        QVERIFY(allFinite(g_svgUtil.PathDataToPainterPath(back)));
        // The result isn't looked at. The call has to come back for whatever outline these texts
        // give.
        PathToCommandString(path);
    }
}

void TestPathData::parsesAMegabyteOfNumbersInOneCommand()
{
    std::wstring d = L"M0 0L";
    const int pairs = 100000;
    // One L takes all the pairs. The x has 2.89 digits on average, so with the y, the comma and
    // the space a pair needs nearly 6 characters, some 589000 in total, which passes the size
    // check below.
    for (int i = 0; i < pairs; ++i)
        d += std::to_wstring(i % 1000) + L"," + std::to_wstring(i % 7) + L" ";
    QVERIFY(d.size() > 500000);
    const PathSegList list = ParsePathData(d);
    // The moveto and one line for each pair. The last pair has index 99999, so the list has to end
    // at 999,4.
    QCOMPARE(int(list.size()), pairs + 1);
    QCOMPARE(list.back()->x, float((pairs - 1) % 1000));
    QCOMPARE(list.back()->y, float((pairs - 1) % 7));
}

void TestPathData::drawsArcsAsQuarterCirclePieces_data()
{
    QTest::addColumn<QString>("d");
    // The chord is 100 long, so radius 50 fits exactly and gives a half circle. Radius 10 in the
    // next row can't span it and is enlarged to 50, and both rows then have to pass the same
    // checks.
    QTest::newRow("radius fits") << "M0 0A50 50 0 0 1 100 0";
    QTest::newRow("radius scaled up") << "M0 0A10 10 0 0 1 100 0";
}

void TestPathData::drawsArcsAsQuarterCirclePieces()
{
    QFETCH(QString, d);
    const QPainterPath path = g_svgUtil.PathDataToPainterPath(d.toStdWString());
    QCOMPARE(path.elementCount(), 1 + 2 * 3);   // a moveto and two cubics
    const QPointF end = path.elementAt(6);
    // Element 6 is the last data element of the second cubic, that is the arc's end.
    QVERIFY(std::fabs(end.x() - 100) < 1e-3 && std::fabs(end.y()) < 1e-3);
    // The half circle about 50,0 passes 50 above or below the centre half way round. The sign of y
    // is left open here.
    const QPointF mid = path.elementAt(3);   // end of the first quarter
    QVERIFY2(std::fabs(mid.x() - 50) < 1e-3 && std::fabs(std::fabs(mid.y()) - 50) < 1e-3,
             qPrintable(elements(path)));
    // A point half way along each quarter lies on the circle.
    for (qreal t : {0.25, 0.75}) {
        const QPointF p = path.pointAtPercent(t);
        QVERIFY(std::fabs(std::hypot(p.x() - 50, p.y()) - 50) < 0.05);
    }
    // Arguments are the start, both radii, the angle, the large and sweep flags and the end. The
    // pieces follow one another from the start point on.
    const auto pieces = g_svgUtil.ArcToCubics(0, 0, 50, 50, 0, false, true, 100, 0);
    QCOMPARE(int(pieces.size()), 2);
    QCOMPARE(pieces[0].p0.x, 0.0f);
}

void TestPathData::arcWithOneZeroRadiusIsAStraightLine()
{
    // Either radius being zero is enough, whatever the angle and the flags say.
    for (const wchar_t* d : {L"M0 0A0 10 0 0 1 100 0", L"M0 0A10 0 30 1 1 100 0"}) {
        const QPainterPath path = g_svgUtil.PathDataToPainterPath(d);
        QCOMPARE(elements(path), QString("M0,0 L100,0"));
    }
    // Asked for directly, such an arc is one cubic lying on the chord. Its second control point
    // sits at two thirds of the way, 60 of 90, and its y values stay zero.
    const auto pieces = g_svgUtil.ArcToCubics(0, 0, 0, 10, 0, false, true, 90, 0);
    QCOMPARE(int(pieces.size()), 1);
    QCOMPARE(pieces[0].p1.y, 0.0f);
    QCOMPARE(pieces[0].p2.x, 60.0f);
    QCOMPARE(pieces[0].p3.x, 90.0f);
}

void TestPathData::emptyArcsLeaveTheCurrentPointAtTheirEnd()
{
    // Both radii zero, and an arc back to its own start, draw nothing; the
    // next line is drawn from the last point drawn, while a later smooth
    // curve starts from the arc's end.
    const QPainterPath lines = g_svgUtil.PathDataToPainterPath(L"M0 0A0 0 0 0 1 100 0L100 50");
    QCOMPARE(elements(lines), QString("M0,0 L100,50"));
    // No pieces at all when the end equals the start, even with the large flag set.
    QVERIFY(g_svgUtil.ArcToCubics(3, 3, 5, 5, 0, true, true, 3, 3).empty());
    // The curve before the S is no cubic, so its first control point is the current point. That
    // point is the arc's end at 100,0 and not the last point drawn.
    const QPainterPath smooth = g_svgUtil.PathDataToPainterPath(L"M0 0A0 0 0 0 1 100 0S120 10 130 0");
    QCOMPARE(elements(smooth), QString("M0,0 C100,0 120,10 130,0"));
}

void TestPathData::smoothCurvesReflectOnlyTheirOwnKind()
{
    // S after L: the current point is the first control point.
    QCOMPARE(elements(g_svgUtil.PathDataToPainterPath(L"M0 0L10 0S20 10 30 0")),
             QString("M0,0 L10,0 C10,0 20,10 30,0"));
    // S after C reflects the second control point.
    QCOMPARE(elements(g_svgUtil.PathDataToPainterPath(L"M0 0C0 10 10 10 10 0S20 -10 20 0")),
             QString("M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"));
    // Q is drawn with its control point twice; T after Q reflects it.
    QCOMPARE(elements(g_svgUtil.PathDataToPainterPath(L"M0 0Q10 10 20 0T40 0")),
             QString("M0,0 C10,10 10,10 20,0 C30,-10 30,-10 40,0"));
    // T after C does not reflect the cubic.
    QCOMPARE(elements(g_svgUtil.PathDataToPainterPath(L"M0 0C0 10 10 10 10 0T20 0")),
             QString("M0,0 C0,10 10,10 10,0 C10,0 10,0 20,0"));
}

void TestPathData::closePathReturnsToTheSubpathStart()
{
    // Closing adds a line back to 5,5. The relative line after it opens a new subpath, so Qt puts
    // a second move to 5,5 before the line to 8,5.
    const QPainterPath path = g_svgUtil.PathDataToPainterPath(L"M5 5L10 5L10 10Zl3 0");
    QCOMPARE(elements(path), QString("M5,5 L10,5 L10,10 L5,5 M5,5 L8,5"));
}

void TestPathData::characterReferencesSeparateNumbers()
{
    // The parser treats a reference as a gap between two numbers: 10&#xA;20 is read as 10 and 20.
    // A path element that takes references out of its text joins such digits instead, as the table
    // of line break references shows.
    QCOMPARE(elements(g_svgUtil.PathDataToPainterPath(L"M10&#xA;20L30&#xD;&#xA;40&#x9;L1&#20;2")),
             QString("M10,20 L30,40 L1,2"));
    // Lower-case hexadecimal and decimal spellings count here as well.
    QCOMPARE(describe(ParsePathData(L"&#xA;M1 2&#xa;&#13;L3 4")), QString("M1,2 L3,4"));
    // Not a reference: its letters are commands as before.
    QCOMPARE(describe(ParsePathData(L"M1 2&#xZ")), QString("M1,2 Z"));
}

void TestPathData::pathTextDropsItsLineBreakReferences_data()
{
    // "d" as stored, and as read once the four references are taken out,
    // each from the whole text in turn: a removal may join the next one.
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("read");
    // Taking a reference out leaves no space behind, so 2&#xA;3 becomes 23, and 5&#20;6 becomes
    // 56.
    QTest::newRow("each of the four") << "M1 2&#xA;3 4L5&#20;6 7&#x9;8&#xD;L9 1&#xA;"
                                      << "M1 23 4L56 78L9 1";
    // Taking out &#xD; leaves &#xA; in the first group and taking out &#x9; leaves &#20; in the
    // second, and both of these go in a later turn. The third group leaves a new &#xD; after the
    // turn for that reference is over, so it stays in the text.
    QTest::newRow("joined by a removal") << "M1 2L3&#x&#xD;A;4 5&#&#x9;20;6L7&#xD&#xD;;8 9"
                                         << "M1 2L34 56L7&#xD;8 9";
    // The reverse case: the inner &#xA; goes after the turn for &#xD; has passed, so the &#xD; it
    // leaves behind is kept.
    QTest::newRow("joined against the order") << "M1 2L3&#x&#xA;D;4 5 L6 7 L8 9 L10 11"
                                              << "M1 2L3&#xD;4 5 L6 7 L8 9 L10 11";
    // Spelling counts: lower-case &#xa;, the other number form &#x20; and a reference without its
    // semicolon stay. Of the doubled ampersand, one goes with the reference and the other is left.
    QTest::newRow("only those four") << "M1 2L3&#xa;4&#x20;5&#xA 6&&#xA;7 8& L9 9"
                                     << "M1 2L3&#xa;4&#x20;5&#xA 6&7 8& L9 9";
    QTest::newRow("at both ends") << "&#xD;&#xA;M1 2 L3 4 L5 6 L7 8&#x9;" << "M1 2 L3 4 L5 6 L7 8";
    QTest::newRow("nothing but references") << "&#xA;&#xA;&#x9;&#20;&#xD;&#xD;" << "";
}

void TestPathData::pathTextDropsItsLineBreakReferences()
{
    QFETCH(QString, d);
    QFETCH(QString, read);
    QCOMPARE(QString::fromStdWString(CSVGElementPath::StripEntities(d.toStdWString())), read);
    // The segments the text without them reads to, the reader only.
    const PathSegList expected = ParsePathData(read.toStdWString());
    // The outline expected of the element is built from the stripped text by the parser and
    // AppendSegments, without the element's own storage taking part.
    QPainterPath outline;
    CSVGElementPath::AppendSegments(outline, expected);
    // Held a byte a character, and held wide (a last character past ASCII
    // separates nothing more); read before the outline is built and after.
    for (const QString& tail : {QString(), QString(QChar(0xE9))}) {
        CSVGElementPath stored(nullptr);
        stored.SetAuxFlag(true);
        stored.SetAttribute(L"d", (d + tail).toStdWString(), true);
        // The attribute still gives the text just as it was set, references included. They are
        // left out for reading alone.
        QCOMPARE(QString::fromStdWString(stored.GetAttribute(L"d")), d + tail);
        // The count is asked for twice, before and after the outline is built, and building must
        // not change it.
        QCOMPARE(stored.GetSegmentCount(), int(expected.size()));
        stored.BuildPath();
        QCOMPARE(exactly(stored.GetPainterPath()), exactly(outline));
        QCOMPARE(stored.GetSegmentCount(), int(expected.size()));
    }
}

// A long path's outline is built from its text a few thousand segments at
// a time: it is the outline of the whole list, wherever a piece ends (in a
// moveto's lines, between a curve and the smooth one reflecting it, in an
// arc's run), held a byte a character or wide, with references or without.
void TestPathData::longPathsBuildTheOutlineOfTheWholeList_data()
{
    QTest::addColumn<QString>("d");
    // Every repeat holds two pairs, so this is one moveto with 18000 lines and no further command
    // letter to find a place by.
    QTest::newRow("lines of one moveto") << "m1 2" + QString(" 3 1 -2 0.5").repeated(9000);
    QTest::newRow("smooth cubics") << "M0 0 C1 1 2 2 3 3" + QString(" s1 2 3 -1").repeated(9000) + "Z";
    QTest::newRow("smooth quadratics") << "M0 0 Q1 1 2 0" + QString(" t2 0.5").repeated(9000);
    // The repeats have no letter of their own, so the seven numbers have to be grouped from the
    // first arc on. A piece that began in the middle of a group would take a radius for a flag.
    QTest::newRow("arcs") << "M0 0 a5 5 0 1 1 3 3" + QString(" 4 2 30 0 1 -2 1").repeated(9000);
    // A space follows each reference, so taking the references out still leaves the numbers apart.
    QTest::newRow("references between numbers") << "M0 0 l" + QString(" 1&#xA; 2").repeated(15000);
    QRandomGenerator random(11);
    QString mixed = QStringLiteral("M10 10");
    const QString commands = QStringLiteral("MLHVCSQTAZmlhvcsqtaz");
    for (int i = 0; i < 20000; ++i) {
        const QChar command = commands.at(int(random.bounded(commands.size())));
        mixed += QLatin1Char(' ') + command;
        // How many numbers one segment of the command takes. M, L and T fall through to 2.
        const int numbers = command.toUpper() == QLatin1Char('A')   ? 7
                            : command.toUpper() == QLatin1Char('C') ? 6
                            : command.toUpper() == QLatin1Char('S') || command.toUpper() == QLatin1Char('Q') ? 4
                            : command.toUpper() == QLatin1Char('H') || command.toUpper() == QLatin1Char('V') ? 1
                            : command.toUpper() == QLatin1Char('Z')                                      ? 0
                                                                                                         : 2;
        // Up to three segments of the command, the last one cut short at times.
        const int count = numbers * int(1 + random.bounded(3)) - int(random.bounded(2));
        for (int k = 0; k < count; ++k) {
            // The fourth and fifth of each seven arc numbers are flags and are drawn as 0 or 1.
            // The other numbers run from -100 to 99.
            const bool flag = command.toUpper() == QLatin1Char('A') && (k % 7 == 3 || k % 7 == 4);
            mixed += QLatin1Char(' ')
                     + (flag ? QString::number(random.bounded(2)) : QString::number(random.bounded(200) - 100));
        }
    }
    QTest::newRow("every command at random") << mixed;
}

void TestPathData::longPathsBuildTheOutlineOfTheWholeList()
{
    QFETCH(QString, d);
    QPainterPath whole;
    CSVGElementPath::AppendSegments(whole, ParsePathData(CSVGElementPath::StripEntities(d.toStdWString())));
    // Makes sure the outline has more than 12288 elements, so that the row is long enough to be
    // built in several pieces.
    QVERIFY(whole.elementCount() > 3 * 4096);
    // The last character past ASCII makes the element hold the text wide, so both ways of holding
    // it are built from.
    for (const QString& tail : {QString(), QString(QChar(0xE9))}) {
        CSVGElementPath stored(nullptr);
        stored.SetAuxFlag(true);
        stored.SetAttribute(L"d", (d + tail).toStdWString(), true);
        stored.BuildPath();
        QCOMPARE(exactly(stored.GetPainterPath()), exactly(whole));
    }
}

void TestPathData::formatsSegments()
{
    auto move = g_svgUtil.CreateMoveto(10.6f, 20.4f);
    QCOMPARE(formatted(*move), QString("M10.60 20.40"));
    // Mode 1 writes a move or a line in whole numbers with a comma: 10.6 goes up to 11 and 20.4
    // down to 20.
    move->SetFormatMode(1);
    QCOMPARE(formatted(*move), QString("M11,20"));
    // The float nearest to -1.005 is a little closer to zero, about -1.004999995, so two decimals
    // give -1.00 and not -1.01.
    auto line = g_svgUtil.CreateLineto(-1.005f, 3);
    QCOMPARE(formatted(*line), QString("L-1.00 3.00"));
    line->SetFormatMode(1);
    QCOMPARE(formatted(*line), QString("L-1,3"));
    auto cubic = g_svgUtil.CreateCurvetoCubic(1, 2, 3, 4, 5, 6);
    QCOMPARE(formatted(*cubic), QString("C1.00 2.00 3.00 4.00 5.00 6.00"));
    // For a cubic, mode 1 keeps both decimals and just puts a comma inside each point.
    cubic->SetFormatMode(1);
    QCOMPARE(formatted(*cubic), QString("C1.00,2.00 3.00,4.00 5.00,6.00"));

    CSVGPathSegCurvetoQuadratic quad;
    quad.c1x = 1;
    quad.c1y = 2;
    quad.x = 3;
    quad.y = 4;
    QCOMPARE(formatted(quad), QString("Q1.00 2.00 3.00 4.00"));
    // Fields that are not set here, c2y and y, start at zero and are written as 0.00.
    CSVGPathSegCurvetoCubicSmooth smooth;
    smooth.c2x = 1;
    smooth.x = 2;
    smooth.SetFormatMode(1);
    QCOMPARE(formatted(smooth), QString("S1.00,0.00 2.00,0.00"));
    CSVGPathSegArc arc;
    arc.r1 = 1;
    arc.r2 = 2;
    arc.angle = 3;
    arc.largeArc = 1;
    arc.sweep = 0;
    arc.x = 4;
    arc.y = 5;
    QCOMPARE(formatted(arc), QString("A1.00 2.00 3.00 1 0 4.00 5.00"));
    // An arc has no text in this mode: the result is empty and not an error, or formatted() would
    // show the negative number.
    arc.SetFormatMode(1);
    QCOMPARE(formatted(arc), QString(""));

    wchar_t buffer[8];
    CSVGPathSegClosePath close;
    // The result counts the characters written without the ending zero.
    QCOMPARE(close.Format(buffer, 8), 1);
    QCOMPARE(QString::fromWCharArray(buffer), QString("Z"));
    QCOMPARE(close.x, -100000.0f);
    close.SetFormatMode(1);
    QCOMPARE(formatted(close), QString("Z"));
    // A smooth quadratic and a type that isn't known both write nothing and return 0, which
    // differs from the -1 for a text that doesn't fit.
    CSVGPathSegCurvetoQuadraticSmooth t;
    QCOMPARE(t.Format(buffer, 8), 0);
    QCOMPARE(CSVGPathSeg(99).Format(buffer, 8), 0);
    // A text that does not fit is not written half.
    QCOMPARE(cubic->Format(buffer, 8), -1);
    QCOMPARE(buffer[0], wchar_t(0));
}

void TestPathData::writesPathDataAndProjectPathData()
{
    // A painter path's rectangle closes with a line back to its start, so the text ends in L0.00
    // 0.00 and has no Z.
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    QCOMPARE(QString::fromStdWString(g_svgUtil.PainterPathToPathData(square)),
             QString("M0.00 0.00;L10.00 0.00;L10.00 10.00;L0.00 10.00;L0.00 0.00"));
    QPainterPath onlyMove;
    // A move without anything after it is still written.
    onlyMove.moveTo(1.5, 2);
    QCOMPARE(QString::fromStdWString(g_svgUtil.PainterPathToPathData(onlyMove)), QString("M1.50 2.00"));
    QVERIFY(g_svgUtil.PainterPathToPathData(QPainterPath()).empty());

    // Takes text with control points first and gives text with the end point first, so 30.00 0.00
    // moves to the front of the cubic.
    const std::wstring project =
        g_svgUtil.PathDataToPainterPathData(L"M0.00 0.00;C10.00 10.00 20.00 10.00 30.00 0.00");
    QCOMPARE(QString::fromStdWString(project), QString("M0.00 0.00;C30.00 0.00 10.00 10.00 20.00 10.00"));
    // Project data reads back with the end point first.
    QCOMPARE(elements(g_svgUtil.PathDataToPainterPath(project, CubicPointOrder::EndPointFirst)),
             QString("M0,0 C10,10 20,10 30,0"));

    PathSegList list;
    list.push_back(g_svgUtil.CreateMoveto(0, 0));
    // A close held in a segment list is written as Z, unlike the closing of a painter path, which
    // is a plain line.
    list.push_back(std::make_unique<CSVGPathSegClosePath>());
    QCOMPARE(QString::fromStdWString(g_svgUtil.SegmentsToPathData(list)), QString("M0.00 0.00;Z"));
    QVERIFY(g_svgUtil.SegmentsToPathData(PathSegList()).empty());

    // Coordinates of any size are written whole.
    QPainterPath far;
    far.moveTo(0, 0);
    far.cubicTo(-FLT_MAX, FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX);
    const std::wstring text = g_svgUtil.PainterPathToPathData(far);
    // One space in the move and five between the cubic's six numbers. Numbers cut short or run
    // together would change the count, and so would a part left out.
    QCOMPARE(std::count(text.begin(), text.end(), L' '), 1L + 5L);
    // One comma for each point printed by describe(): the move and the cubic's three.
    QCOMPARE(describe(ParsePathData(text)).count(','), 4);
}

void TestPathData::writesPathDataThatReadsBack()
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 50; ++round) {
        QPainterPath path;
        for (int i = 0; i < 20; ++i) {
            // Gives values from -5000 up to 5000. The compiler may call r() for the arguments of
            // one call in any order, so the points can differ between builds, but nothing below
            // depends on which ones they are.
            const auto r = [&rng]() { return rng.bounded(10000.0) - 5000.0; };
            switch (rng.bounded(3)) {
            case 0: path.moveTo(r(), r()); break;
            case 1: path.lineTo(r(), r()); break;
            default: path.cubicTo(r(), r(), r(), r(), r(), r()); break;
            }
        }
        const QPainterPath back = g_svgUtil.PathDataToPainterPath(g_svgUtil.PainterPathToPathData(path));
        // Elements are compared by index below, so the counts have to agree first.
        QCOMPARE(back.elementCount(), path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            // Two decimals are off by at most 0.005, and a float near 5000 by some 0.00025 more.
            // That is why the limit lies a little above 0.005.
            QVERIFY(std::fabs(back.elementAt(i).x - path.elementAt(i).x) <= 0.006);
            QVERIFY(std::fabs(back.elementAt(i).y - path.elementAt(i).y) <= 0.006);
        }
    }
}

namespace {

// Every number of the segments bit for bit (hexadecimal floats keep the
// sign of zero and the last bit).
QString exactly(const PathSegList& list)
{
    QStringList words;
    const auto hex = [](float v) {
        char text[48];
        std::snprintf(text, sizeof text, "%a", double(v));
        return QString::fromLatin1(text);
    };
    for (const auto& seg : list) {
        QString word = QString::number(seg->GetType());
        // Control points are added for cubics. Other kinds give their type and end point, which is
        // enough for moves, lines and closes, as these have no further numbers.
        if (seg->GetType() == CSVGPathSeg::CurvetoCubic) {
            const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg.get());
            word += ' ' + hex(c->c1x) + ' ' + hex(c->c1y) + ' ' + hex(c->c2x) + ' ' + hex(c->c2y);
        }
        words << word + ' ' + hex(seg->x) + ' ' + hex(seg->y);
    }
    return words.join(" | ");
}

// Segments of every kind, one written in another mode: what a path element
// may hold before its data is written again.
PathSegList heldSegments()
{
    // These lie in the list when it is written over. Kinds, modes and numbers differ from what is
    // to be written, so anything that is wrongly kept shows up in the comparison.
    PathSegList held;
    held.push_back(g_svgUtil.CreateMoveto(9, 9));
    held.push_back(std::make_unique<CSVGPathSegClosePath>());
    held.push_back(g_svgUtil.CreateCurvetoCubic(1, 2, 3, 4, 5, 6));
    held.back()->SetFormatMode(1);
    held.push_back(g_svgUtil.CreateLineto(7, 8));
    held.push_back(std::make_unique<CSVGPathSegArc>());
    held.push_back(g_svgUtil.CreateCurvetoCubic(1, 2, 3, 4, 5, 6));
    held.push_back(g_svgUtil.CreateLineto(7, 8));
    held.push_back(g_svgUtil.CreateMoveto(9, 9));
    return held;
}

// Holds the separate ways of turning a painter path into segments against each other, with writing
// the text and parsing it as the measure. A failed check leaves this helper alone, so a caller
// that loops has to ask whether the test has failed.
void compareWithText(const QPainterPath& path)
{
    const std::wstring text = g_svgUtil.PainterPathToPathData(path);
    const PathSegList read = ParsePathData(text);
    PathSegList direct;
    // The direct way goes without a text. It returns true for coordinates small enough for it and
    // has to round just as the text does.
    QVERIFY(PainterPathToSegments(path, direct));
    QCOMPARE(exactly(direct), exactly(read));

    // The one walk: the same text, the same segments over an empty list and
    // over held ones, and the outline a path element builds of them.
    QPainterPath built;
    CSVGElementPath::AppendSegments(built, read);
    // Run once over an empty list and once over held segments, as the list may be filled in place.
    for (bool held : {false, true}) {
        PathSegList segments = held ? heldSegments() : PathSegList();
        std::wstring oneWalkText;
        QPainterPath outline;
        QVERIFY(g_svgUtil.PainterPathToRoundedPathData(path, oneWalkText, segments, &outline));
        QCOMPARE(QString::fromStdWString(oneWalkText), QString::fromStdWString(text));
        QCOMPARE(exactly(segments), exactly(read));
        // Writing the segments out again shows a format mode left over from a held one: a cubic
        // still in mode 1 would get commas.
        QCOMPARE(QString::fromStdWString(g_svgUtil.SegmentsToPathData(segments)),
                 QString::fromStdWString(g_svgUtil.SegmentsToPathData(read)));
        QCOMPARE(exactly(outline), exactly(built));
        // The same in bytes.
        PathSegList byteSegments = held ? heldSegments() : PathSegList();
        // The narrow overload must give the same characters, one byte each, and the same segments
        // and outline.
        std::string bytes;
        QPainterPath byteOutline;
        QVERIFY(g_svgUtil.PainterPathToRoundedPathData(path, bytes, byteSegments, &byteOutline));
        QCOMPARE(QString::fromStdString(bytes), QString::fromStdWString(text));
        QCOMPARE(exactly(byteSegments), exactly(read));
        QCOMPARE(exactly(byteOutline), exactly(built));
    }
}

} // namespace

void TestPathData::segmentsOfAPainterPathAreThoseOfItsText_data()
{
    QTest::addColumn<QPainterPath>("path");
    QPainterPath ties;
    // 0.125 and 0.375 are exact in binary and lie truly half way between two hundredths. 2.675,
    // 0.005 and 0.015 are not exact and lie slightly to one side, so the direct way must not round
    // them by their decimal look.
    ties.moveTo(0.125, 0.375);
    ties.lineTo(2.675, -2.675);
    ties.lineTo(0.005, -0.015);
    QTest::newRow("half-way hundredths") << ties;
    QPainterPath zeros;
    // These come to zero from both sides. The sign of the zero has to be the one that parsing the
    // text gives, since exactly() prints it.
    zeros.moveTo(-0.0, -0.004);
    zeros.lineTo(0.004, -1e-9);
    QTest::newRow("signed and rounded zeros") << zeros;
    QPainterPath large;
    large.moveTo(123456.789, -999999.99);
    // The first two values lie on either side of 2^23, or 8388608, from where on a float has no
    // fraction left.
    large.cubicTo(8388607.5, -8388609.0, 1e12, -1e12, 9.99e12, 0.01);
    // The float nearest 1e13 lies just below it: still written with decimals.
    large.lineTo(1e13, -1e13);
    QTest::newRow("large coordinates") << large;
    QPainterPath closed;
    closed.moveTo(1.234, 5.678);
    closed.cubicTo(10.111, 0.5, 20.999, 30.001, 3.3, 4.4);
    // Closing adds a line from 3.3,4.4 back to the start, so the start point is rounded twice and
    // has to come out the same.
    closed.closeSubpath();
    closed.moveTo(-7.77, 8.88);
    closed.lineTo(-7.77, 9.99);
    QTest::newRow("closed subpath, then another") << closed;
    QTest::newRow("empty") << QPainterPath();
    QPainterPath repeated;
    // The first two points both round to 1.00 1.00. The text still has a line between them, so the
    // direct way has to keep it as well.
    repeated.moveTo(1.001, 1.001);
    repeated.lineTo(1.002, 1.002);
    repeated.cubicTo(0.999, 1.004, 1.0, 0.996, 1.003, 1.0);
    repeated.lineTo(250.5, -0.5);
    QTest::newRow("points that round onto the last") << repeated;
    QPainterPath lone;
    lone.moveTo(3, 4);
    lone.lineTo(5, 6);
    // The move at the end has no line after it but is still a segment of the text.
    lone.moveTo(-12345.678, 0.001);
    QTest::newRow("trailing lone move") << lone;
}

void TestPathData::segmentsOfAPainterPathAreThoseOfItsText()
{
    QFETCH(QPainterPath, path);
    compareWithText(path);
}

void TestPathData::segmentsOfRandomPainterPathsAreThoseOfTheirText()
{
    QRandomGenerator rng(11);
    // Sizes from small to large put the rounding to hundredths at different places among a float's
    // digits.
    for (int round = 0; round < 200; ++round) {
        // Magnitudes from thousandths to millions.
        const double scale = std::pow(10.0, rng.bounded(-3, 7));
        const auto r = [&rng, scale]() { return (rng.generateDouble() - 0.5) * scale; };
        QPainterPath path;
        for (int i = 0; i < 12; ++i) {
            switch (rng.bounded(3)) {
            case 0: path.moveTo(r(), r()); break;
            case 1: path.lineTo(r(), r()); break;
            default: path.cubicTo(r(), r(), r(), r(), r(), r()); break;
            }
        }
        compareWithText(path);
        // The checks in compareWithText() return from that helper alone. Without this the loop
        // would go on after a failure and bury the first message under others.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPathData::segmentsOfHugeCoordinatesAreLeftToTheText()
{
    // Past the size the direct way takes, both signs, up to the largest float. The function
    // refuses, and the caller has to write and parse the text instead.
    for (double huge : {2e13, -2e15, double(FLT_MAX)}) {
        QPainterPath path;
        path.moveTo(1, 2);
        path.lineTo(huge, 3);
        PathSegList out;
        // The list starts with a segment in it, so that finding it empty shows that the refusal
        // cleared it.
        out.push_back(std::make_unique<CSVGPathSegMoveto>());
        QVERIFY(!PainterPathToSegments(path, out));
        QVERIFY(out.empty());
        std::wstring text;
        // The walk that writes the text refuses as well. No outline is asked for, so a null
        // pointer is passed.
        QVERIFY(!g_svgUtil.PainterPathToRoundedPathData(path, text, out, nullptr));
    }
}

// A path element given an outline holds what it holds when the outline's
// text is written as its "d": the text, the segments (their outline bit for
// bit) and the flags, live or not, over segments of an earlier "d" or none.
void TestPathData::pathElementWritesAnOutlineAsItsText_data()
{
    QTest::addColumn<QPainterPath>("path");
    QPainterPath petal;
    petal.moveTo(6, 6);
    petal.cubicTo(10.84, 4.76, 10.84, 7.24, 6, 6);
    petal.cubicTo(8.67, 10.23, 6.32, 10.99, 6, 6);
    petal.closeSubpath();
    QTest::newRow("curves, closed") << petal;
    QPainterPath box;
    // Coordinates off the hundredths, so the element has to hold the rounded box and not the one
    // given.
    box.addRect(2.005, -3.125, 8.333, 4.0001);
    box.moveTo(-0.004, 1e-9);
    box.lineTo(-7.77, 9.99);
    QTest::newRow("a box, then an open line") << box;
    QPainterPath large;
    large.moveTo(123456.789, -999999.99);
    large.cubicTo(8388607.5, -8388609.0, 1e12, -1e12, 9.99e12, 0.01);
    QTest::newRow("large coordinates") << large;
    QPainterPath huge;
    // Too large for the direct conversion, which refuses such a coordinate. The element still has
    // to end up with the same text and segments.
    huge.moveTo(1, 2);
    huge.lineTo(2e13, 3);
    QTest::newRow("a coordinate past the two-decimal text") << huge;
    QTest::newRow("empty") << QPainterPath();
}

void TestPathData::pathElementWritesAnOutlineAsItsText()
{
    QFETCH(QPainterPath, path);
    for (bool live : {true, false}) {
        for (bool held : {false, true}) {
            // Two elements go through the same steps and differ in the last one: read is given the
            // text as its attribute, written is given the outline.
            CSVGElementPath written(nullptr), read(nullptr);
            for (CSVGElementPath* element : {&written, &read}) {
                // The earlier data is set before the flag, so the write under test meets old
                // segments with the flag already in its final state.
                if (held)
                    element->SetAttribute(L"d", L"M9 9Z C1 2 3 4 5 6 L7 8 M1 1", true);
                element->SetAuxFlag(live);
            }
            read.SetAttribute(L"d", g_svgUtil.PainterPathToPathData(path), true);
            written.SetPathDataOf(path, true);
            QCOMPARE(QString::fromStdWString(written.GetAttribute(L"d")),
                     QString::fromStdWString(read.GetAttribute(L"d")));
            QCOMPARE(written.GetSegmentCount(), read.GetSegmentCount());
            QCOMPARE(written.GetAuxFlag(), read.GetAuxFlag());
            // Compared before the outlines are fetched, so that fetching them can't even out a
            // difference.
            QCOMPARE(written.IsOutlineStale(), read.IsOutlineStale());
            QCOMPARE(exactly(written.GetPainterPath()), exactly(read.GetPainterPath()));
        }
    }
}

namespace {

// The flattened points of a path element, x and y in turn.
std::vector<float> pointsOf(CSVGElementPath& path)
{
    std::vector<float> out;
    for (const CSVGPoint& p : path.GetOutlinePoints()) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

} // namespace

// Written with the outline it builds, a path element holds what writing
// the outline's text and building it give; the outline is the one given
// (its box already known) where rounding leaves every element as it is.
void TestPathData::pathElementGivenAnOutlineWithItsTextHoldsWhatBuildingGives_data()
{
    QTest::addColumn<QPainterPath>("path");
    // Says whether the live element must share its outline data with the path given instead of
    // holding one built anew.
    QTest::addColumn<bool>("kept");
    QPainterPath square;
    square.addRect(98, 2, 8, 8);
    // Lines to the third and fourth elements: built again.
    QTest::newRow("a rectangle on whole units") << square << false;
    QPainterPath circle;
    // The control points of a circle fall between the hundredths, so rounding moves them and the
    // outline given can't stay.
    circle.addEllipse(QPointF(114, 6), 4, 4);
    QTest::newRow("a circle") << circle << false;
    QPainterPath built;
    // Read from two-decimal text, these points round to themselves, so the path can be kept as it
    // is.
    CSVGElementPath::AppendSegments(built, ParsePathData(L"M6.00 6.00 C10.84 4.76 10.84 7.24 6.00 6.00 Z"));
    QTest::newRow("curves read from two-decimal text") << built << true;
    QTest::newRow("the same curves moved off the hundredths")
        << QTransform::fromTranslate(0.001, 0).map(built) << false;
    QPainterPath winding = square;
    // An outline built from text has Qt's default fill rule. Keeping this path would bring its own
    // rule along, so it must not be shared.
    winding.setFillRule(Qt::WindingFill);
    QTest::newRow("winding fill") << winding << false;
    QPainterPath repeated;
    repeated.moveTo(1, 1);
    // 1.001,1.002 rounds to 1,1, the point before it. Building leaves such a line out, so the
    // built outline has fewer elements than the path given.
    repeated.lineTo(1.001, 1.002);
    repeated.lineTo(5, 5);
    QTest::newRow("a line that rounds onto the last point") << repeated << false;
    QPainterPath lone;
    lone.moveTo(3, 4);
    lone.lineTo(5, 6);
    lone.moveTo(-12, 0.5);
    QTest::newRow("trailing lone move") << lone << true;
    QPainterPath huge;
    huge.moveTo(1, 2);
    huge.lineTo(2e13, 3);
    QTest::newRow("a coordinate past the two-decimal text") << huge << false;
    QTest::newRow("empty") << QPainterPath() << false;
}

void TestPathData::pathElementGivenAnOutlineWithItsTextHoldsWhatBuildingGives()
{
    QFETCH(QPainterPath, path);
    QFETCH(bool, kept);
    // Qt works out the box on demand and stores it with the path's data. Asking first means that
    // an outline sharing the data brings its box along.
    path.boundingRect();
    for (bool live : {true, false}) {
        for (bool held : {false, true}) {
            for (bool notify : {false, true}) {
                CSVGElementPath given(nullptr), twin(nullptr);
                for (CSVGElementPath* element : {&given, &twin}) {
                    if (held) {
                        element->SetAttribute(L"d", L"M9 9Z C1 2 3 4 5 6 L7 8 M1 1", true);
                        // Makes the element flatten its old outline, so points kept from the
                        // earlier data would show up when pointsOf() is compared below.
                        element->GetOutlinePoints();
                    }
                    element->SetAuxFlag(live);
                }
                // The one call must equal the two calls made on the twin: writing the path's text,
                // then setting the outline.
                given.SetPathDataAndOutlineOf(path, notify);
                twin.SetPathDataOf(path, notify);
                twin.SetOutlinePath(path);
                const QString row = QString("live %1, held %2, notify %3").arg(live).arg(held).arg(notify);
                QVERIFY2(given.GetAttribute(L"d") == twin.GetAttribute(L"d"), qPrintable(row));
                QVERIFY2(given.GetAuxFlag() == twin.GetAuxFlag(), qPrintable(row));
                QVERIFY2(given.IsChanged() == twin.IsChanged(), qPrintable(row));
                const QPainterPath& outline = given.GetPainterPath();
                QVERIFY2(exactly(outline) == exactly(twin.GetPainterPath()), qPrintable(row));
                QVERIFY2(outline.fillRule() == twin.GetPainterPath().fillRule(), qPrintable(row));
                QVERIFY2(outline.boundingRect() == twin.GetPainterPath().boundingRect(), qPrintable(row));
                QVERIFY2(given.IsOutlineStale() == twin.IsOutlineStale(), qPrintable(row));
                QVERIFY2(given.GetSegmentCount() == twin.GetSegmentCount(), qPrintable(row));
                // Building the text from the element again checks that the segments behind it
                // agree, not just the attribute.
                QVERIFY2(given.BuildPathData() == twin.BuildPathData(), qPrintable(row));
                QVERIFY2(pointsOf(given) == pointsOf(twin), qPrintable(row));
                // A live outline is the one given only where it is kept.
                const bool shared = sharedDataOf(outline) && sharedDataOf(outline) == sharedDataOf(path);
                // Sharing is checked for live elements. For the others the comparisons above are
                // all that is asked.
                if (live)
                    QVERIFY2(shared == kept, qPrintable(row));
            }
        }
    }
}

void TestPathData::outlineOfTheWrittenDataIsTheOneBuiltOfIt_data()
{
    QTest::addColumn<QPainterPath>("path");
    // Outlines built of two-decimal data write back unchanged: the outline
    // given may be the path itself only where building makes the same.
    const auto built = [](const wchar_t* d) {
        QPainterPath path;
        CSVGElementPath::AppendSegments(path, ParsePathData(d));
        return path;
    };
    const QPainterPath petals = built(L"M6.00 6.00 C10.84 4.76 10.84 7.24 6.00 6.00 C8.67 10.23 6.32 10.99 6.00 6.00 Z");
    QTest::newRow("closed petals") << petals;
    // Moved by whole units, the points stay on hundredths, but the path has been through a
    // transform.
    QTest::newRow("moved petals") << QTransform::fromTranslate(40, 20).map(petals);
    QTest::newRow("two subpaths, lines last")
        << built(L"M1.5 2.25 C3 4 5 6 7.75 8 Z M20.5 20.25 C21 22 23 24 25.75 26 L30 30 L31.5 30");
    QPainterPath winding = petals;
    winding.setFillRule(Qt::WindingFill);
    QTest::newRow("winding fill") << winding;
    QTest::newRow("lines to the second and third elements") << built(L"M0 0 L10 0 L10 10 C5 15 0 15 0 10");
    QTest::newRow("closed triangle") << built(L"M0 0 L10 0 L5 8 Z");
    // A shift by a thousandth rounds back to the petals' own text, so the outline has to be the
    // petals and not the path given.
    QTest::newRow("off the hundredths") << QTransform::fromTranslate(0.001, 0).map(petals);
    // Flattened, a curve or a line may end where it starts: building leaves
    // it out.
    const QTransform flatten = QTransform::fromScale(1, 0);
    // Scaling y by zero puts the first curve's end at 4,0, where it starts.
    QTest::newRow("a curve flattened to its start")
        << flatten.map(built(L"M4 0 C4.5 1 4.5 2 4 3 C5 1 6 2 7.25 3 L9 1 L12 2"));
    // The lines to 5,5 and 5,9 both end at 5,0 once flattened, so the second has no length.
    QTest::newRow("a line flattened to its start")
        << flatten.map(built(L"M0 0 C1 1 2 2 3.5 3 L5 5 L5 9 L8 2"));
    QPainterPath rects;
    rects.addRect(0, 0, 4, 4);
    rects.addRect(10, 10, 4, 4);
    QTest::newRow("rectangles") << rects;
}

void TestPathData::outlineOfTheWrittenDataIsTheOneBuiltOfIt()
{
    QFETCH(QPainterPath, path);
    std::wstring text;
    PathSegList segments;
    QPainterPath outline;
    // The outline made along with the text is compared below with one built by parsing that text.
    QVERIFY(g_svgUtil.PainterPathToRoundedPathData(path, text, segments, &outline));
    QPainterPath built;
    CSVGElementPath::AppendSegments(built, ParsePathData(text));
    QCOMPARE(exactly(outline), exactly(built));
    QCOMPARE(outline.fillRule(), built.fillRule());
    QCOMPARE(outline.boundingRect(), built.boundingRect());
    // The subpath a close returns to, and what follows it.
    for (QPainterPath* p : {&outline, &built}) {
        p->closeSubpath();
        p->lineTo(100, 50);
        p->cubicTo(1, 2, 3, 4, 5, 6);
    }
    QCOMPARE(exactly(outline), exactly(built));
}

// A path given room for its elements holds what one given room by
// QPainterPath::reserve holds, before and after elements are added: an
// empty path gets its first move, a path that holds some keeps them.
void TestPathData::pathWithRoomMadeHoldsWhatItIsGiven_data()
{
    // The first and third columns count calls of add() and not Qt's elements. Three held calls are
    // a move, a line and a curve, which take 1+1+3 = 5 elements, so a path may outgrow its room
    // although the numbers in a row are equal.
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("added");
    // When true, nothing moves first, so an empty path starts with the move to the origin that Qt
    // puts in by itself.
    QTest::addColumn<bool>("lineFirst");
    QTest::newRow("empty, no room, nothing added") << 0 << 0 << 0 << false;
    QTest::newRow("empty, room for one, nothing added") << 0 << 1 << 0 << false;
    QTest::newRow("empty, room for five, five added") << 0 << 5 << 5 << false;
    QTest::newRow("empty, room for five, a line first") << 0 << 5 << 5 << true;
    QTest::newRow("empty, room for 16, 16 added") << 0 << 16 << 16 << false;
    QTest::newRow("empty, room for 17, 17 added") << 0 << 17 << 17 << false;
    QTest::newRow("empty, room for four, 40 added") << 0 << 4 << 40 << false;
    QTest::newRow("empty, room for 3000, 3000 added") << 0 << 3000 << 3000 << true;
    QTest::newRow("three held, room for more, six added") << 3 << 9 << 6 << false;
    QTest::newRow("three held, room for fewer, a line first") << 3 << 2 << 6 << true;
    QTest::newRow("20 held, room for 40, 20 added") << 20 << 40 << 20 << false;
}

void TestPathData::pathWithRoomMadeHoldsWhatItIsGiven()
{
    QFETCH(int, held);
    QFETCH(int, room);
    QFETCH(int, added);
    QFETCH(bool, lineFirst);
    // Element k: a move first (unless a line comes first), then lines and
    // curves by turns, a close every seventh.
    const auto add = [lineFirst](QPainterPath& path, int from, int count) {
        // Starts at from, so a second call carries on with the pattern and the coordinates where
        // the first one stopped.
        for (int k = from; k < from + count; ++k) {
            const double x = 3.5 * k, y = 100 - 2.25 * k;
            if (k == 0 && !lineFirst)
                path.moveTo(x, y);
            else if (k % 7 == 6)
                path.closeSubpath();
            else if (k % 2)
                path.lineTo(x, y);
            else
                path.cubicTo(x - 1, y + 1, x + 1, y - 1, x, y);
        }
    };
    QPainterPath plain;
    QPainterPath roomy;
    add(plain, 0, held);
    add(roomy, 0, held);
    // Qt's own reserve is the measure. The paths are equal up to here, so a later difference comes
    // from how room was made.
    plain.reserve(room);
    g_svgUtil.ReservePathElements(roomy, room);
    QCOMPARE(exactly(roomy), exactly(plain));
    QCOMPARE(roomy.elementCount(), plain.elementCount());
    // isEmpty() also answers true for a path with a lone move, so it is compared in addition to
    // the number of elements.
    QCOMPARE(roomy.isEmpty(), plain.isEmpty());
    add(plain, held, added);
    add(roomy, held, added);
    QCOMPARE(roomy.elementCount(), plain.elementCount());
    QCOMPARE(exactly(roomy), exactly(plain));
    QCOMPARE(roomy.isEmpty(), plain.isEmpty());
    QCOMPARE(roomy.fillRule(), plain.fillRule());
    QCOMPARE(roomy.boundingRect(), plain.boundingRect());
    QCOMPARE(roomy.currentPosition(), plain.currentPosition());
    // Both go on alike, a copy of one as well.
    QPainterPath copy = roomy;
    for (QPainterPath* p : {&plain, &roomy, &copy}) {
        p->lineTo(7, 9);
        p->closeSubpath();
    }
    QCOMPARE(exactly(roomy), exactly(plain));
    QCOMPARE(exactly(copy), exactly(plain));
}

void TestPathData::writesCommandStrings_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("commands");
    QTest::newRow("empty") << "" << "";
    // The command string ends each subpath with Z, open ones included, and puts a semicolon after
    // each command, the last as well.
    QTest::newRow("open line") << "M0 0L5 5" << "M0,0;L5,5;Z;";
    // The Z stands before the next move, so that it ends the subpath it belongs to.
    QTest::newRow("two subpaths") << "M0 0L1 0M5 5L6 6" << "M0,0;L1,0;Z;M5,5;L6,6;Z;";
    QTest::newRow("cubic") << "M0 0C1 2 3 4 5 6" << "M0,0;C1,2 3,4 5,6;Z;";
    // Six significant digits: 1234567 turns into 1.23457e+06, while 100 and -0.25 stay plain.
    QTest::newRow("numbers") << "M0.5 100L1234567 -0.25" << "M0.5,100;L1.23457e+06,-0.25;Z;";
}

void TestPathData::writesCommandStrings()
{
    QFETCH(QString, d);
    QFETCH(QString, commands);
    const QPainterPath path = g_svgUtil.PathDataToPainterPath(d.toStdWString());
    QCOMPARE(QString::fromStdString(PathToCommandString(path)), commands);
}

void TestPathData::commandStringNumbersMatchQtArgumentForm()
{
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    QCOMPARE(QString::fromStdString(PathToCommandString(square)), QString("M0,0;L10,0;L10,10;L0,10;L0,0;Z;"));
    QPainterPath tiny;
    tiny.moveTo(0.00001, 1234567);
    QCOMPARE(QString::fromStdString(PathToCommandString(tiny)), QString("M1e-05,1.23457e+06;Z;"));
    // Values at the edges of six-digit output. 123456.5, 999999.5, 1234565 and 100000.5 lie
    // exactly half way between two such numbers, 0.0001 and 0.00009999995 lie where the exponent
    // form begins, and 5e-324 is the smallest double above zero.
    std::vector<double> values{0.5, 100.0, 1234567.0, 0.00001, -2.25, 1e21, 123456.5, 999999.5, 0.0001,
                               0.00009999995, -0.0, 1234565.0, 0.0009765625, 100000.5, 0.15625, 2.5e-7, 5e-324, 2.2e-308, 1e120};
    QRandomGenerator rng(11);
    // Random values of both signs with sizes from 1e-8 up to 1e11, to cover plain and exponent
    // forms.
    for (int i = 0; i < 3000; ++i)
        values.push_back((rng.generateDouble() - 0.5) * std::pow(10.0, rng.bounded(-8, 12)));
    for (double v : values) {
        QPainterPath p;
        p.moveTo(v, -v);
        // The expected text comes from QString::arg itself. The y is the same number with its sign
        // turned, so the digits are checked with a minus and without.
        QCOMPARE(QString::fromStdString(PathToCommandString(p)), QString("M%1,%2;Z;").arg(v).arg(-v));
    }
}

void TestPathData::buildsPathsFromLibraryPaths()
{
    // Makes one library element. As the table below shows, type 0 moves, 1 draws lines, 2 a
    // quadratic and 3 a cubic, and the curves repeat their start as their first point.
    auto element = [](int type, std::vector<CNCPoint> points) {
        CNCPathElement e;
        e.type = type;
        e.points = std::move(points);
        return e;
    };
    CNCPath first;
    first.elements.push_back(element(1, {{3, 4}}));                       // starts the path
    first.elements.push_back(element(1, {{5, 6}}));
    // As a cubic the control points lie two thirds of the way to the quadratic's: 5+2/3*2 =
    // 6.33333 and 9-2/3*2 = 7.66667 in x.
    first.elements.push_back(element(2, {{5, 6}, {7, 8}, {9, 10}}));
    first.elements.push_back(element(3, {{9, 10}, {1, 1}, {2, 2}, {3, 3}}));
    // This one and the two after it add nothing and raise no error, and the second path then
    // follows directly after the cubic.
    first.elements.push_back(element(3, {{1, 1}, {2, 2}}));               // too few points
    first.elements.push_back(element(1, {}));                             // no points
    first.elements.push_back(element(7, {{0, 0}}));                       // unknown type
    CNCPath second;
    // A path's first element begins a subpath at its first point even when its type is that of a
    // line. Its further points are lines.
    second.elements.push_back(element(1, {{20, 20}, {30, 30}}));
    second.elements.push_back(element(0, {{-1, -1}}));
    second.elements.push_back(element(1, {{-2, -2}}));
    const QPainterPath path = g_svgUtil.PolygonsToPainterPath({first, second});
    // The quadratic (5,6) (7,8) (9,10) is held by Qt as a cubic.
    QCOMPARE(elements(path), QString("M3,4 L5,6 C6.33333,7.33333 7.66667,8.66667 9,10 C1,1 2,2 3,3 "
                                     "M20,20 L30,30 M-1,-1 L-2,-2"));
    QVERIFY(g_svgUtil.PolygonsToPainterPath({}).isEmpty());
}

namespace {

// Paths joined one after the other, by case name.
QList<QPainterPath> joinedPathCase(const QString& name)
{
    QPainterPath curve;
    curve.moveTo(0, 0);
    // The control points reach 40 and -40, but the curve itself runs to about 11.5 and -11.5 in y.
    // Its box therefore has to come from the extremes of the curve and not from the control
    // points.
    curve.cubicTo(10, 40, 20, -40, 30, 0);
    QPainterPath point;
    point.moveTo(-50, -50);
    QPainterPath trailingMove;
    trailingMove.moveTo(5, 5);
    trailingMove.lineTo(8, 9);
    // Far away from the line, so that the box shows plainly whether this move was counted.
    trailingMove.moveTo(100, -100);
    QPainterPath flat;
    flat.moveTo(-3, 2);
    // Has no height, so its box is one that a check for empty rectangles would skip.
    flat.lineTo(7, 2);
    QPainterPath far;
    far.moveTo(200, 300);
    far.lineTo(201, 301);
    if (name == QLatin1String("empty paths only"))
        return {QPainterPath(), point};
    if (name == QLatin1String("curve extremes"))
        return {curve};
    if (name == QLatin1String("lone moves are skipped"))
        return {point, curve, point};
    if (name == QLatin1String("trailing move dropped by the next path"))
        return {trailingMove, far};
    if (name == QLatin1String("trailing move of the last path counts"))
        return {far, trailingMove};
    if (name == QLatin1String("flat and far"))
        return {flat, curve, far};
    // The case called none ends up here: no paths at all, which must give the same box as an empty
    // painter path.
    return {};
}

} // namespace

void TestPathData::joinedBoundsMatchAJoinedPath_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"none", "empty paths only", "curve extremes", "lone moves are skipped",
                             "trailing move dropped by the next path", "trailing move of the last path counts",
                             "flat and far"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPathData::joinedBoundsMatchAJoinedPath()
{
    QFETCH(QString, name);
    QPainterPath joined;
    JoinedPathBounds bounds;
    for (const QPainterPath& path : joinedPathCase(name)) {
        // Qt joins the real paths while the bounds are gathered beside it without joining, and
        // both see the paths in the same order.
        joined.addPath(path);
        bounds.add(path);
    }
    QCOMPARE(bounds.rect(), joined.boundingRect());
}

void TestPathData::joinedBoundsSplitAnywhereJoinAsAddedInTurn_data()
{
    // Uses the same cases by filling the table through the other test's function.
    joinedBoundsMatchAJoinedPath_data();
}

// Bounds gathered in pieces and joined in order give the box of all the
// paths added in turn, wherever the pieces part (a trailing move counts
// only when no later piece adds a path).
void TestPathData::joinedBoundsSplitAnywhereJoinAsAddedInTurn()
{
    QFETCH(QString, name);
    const QList<QPainterPath> paths = joinedPathCase(name);
    JoinedPathBounds inTurn;
    for (const QPainterPath& path : paths)
        inTurn.add(path);
    for (int first = 0; first <= paths.size(); ++first) {
        // second starts at first, so pieces may be empty. Three paths give 4+3+2+1 = 10 ways to
        // part them.
        for (int second = first; second <= paths.size(); ++second) {
            JoinedPathBounds pieces[3];
            // Paths before first go to piece 0, those before second to piece 1 and the rest to
            // piece 2, which keeps their order when the pieces are joined.
            for (int i = 0; i < paths.size(); ++i)
                pieces[i < first ? 0 : i < second ? 1 : 2].add(paths.at(i));
            JoinedPathBounds joined;
            for (const JoinedPathBounds& piece : pieces)
                joined.join(piece);
            QCOMPARE(joined.rect(), inTurn.rect());
            // The paths of these cases are finite, so joining must not report an undefined
            // coordinate.
            QVERIFY(!joined.hasNaN());
        }
    }
}

void TestPathData::segmentListKeepsOrderValuesAndAddresses_data()
{
    // Steps, ";" between them: a segment added (M, L, Q or Z, then C with
    // six numbers; "own" first copies it from a segment made alone), "erase
    // i", "replace i" (a quadratic at index i), "truncate n", "reserve n",
    // "clear" and "move" (into a new list).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("segments");
    QString many;
    QStringList manyWords;
    for (int i = 1; i <= 20; ++i) {
        // Both places in the text take the same number, which makes the steps L 1 1 to L 20 20.
        many += QString(";L %1 %1").arg(i);
        manyWords << QString("L%1,%1").arg(i);
    }
    QTest::newRow("grown one by one past several blocks")
        << "M 0 0" + many << "M0,0 " + manyWords.join(' ');
    QTest::newRow("grown past the reserved block")
        << "reserve 2;M 0 0;L 1 1;L 2 2;C 1 2 3 4 5 6;Z" << "M0,0 L1,1 L2,2 C1,2 3,4 5,6 Z";
    // After the two erasures two of the four reserved slots are taken. Three more segments make
    // five, so the list has to use freed slots and then go beyond them.
    QTest::newRow("erased, then added into the freed slots")
        << "reserve 4;M 0 0;L 1 1;L 2 2;L 3 3;erase 1;erase 0;L 7 7;C 1 2 3 4 5 6;L 8 8"
        << "L2,2 L3,3 L7,7 C1,2 3,4 5,6 L8,8";
    QTest::newRow("erased at the end and the front")
        << "M 0 0;L 1 1;L 2 2;erase 2;erase 0;L 5 5" << "L1,1 L5,5";
    // The line and the close both turn into quadratics with zeros for their numbers, and their
    // neighbours stay as they are.
    QTest::newRow("replaced by another kind in place")
        << "M 0 0;L 1 1;Z;replace 1;replace 2;L 4 4" << "M0,0 Q0,0 0,0 Q0,0 0,0 L4,4";
    // Truncating to 9 when three segments are left changes nothing.
    QTest::newRow("truncated, then grown")
        << "M 0 0;L 1 1;L 2 2;L 3 3;truncate 1;L 5 5;L 6 6;truncate 9" << "M0,0 L5,5 L6,6";
    QTest::newRow("cleared, then filled again")
        << "reserve 2;M 0 0;L 1 1;L 2 2;clear;M 9 9;L 8 8;L 7 7;Z" << "M9,9 L8,8 L7,7 Z";
    QTest::newRow("moved, then grown") << "M 0 0;L 1 1;move;L 2 2;erase 0;move;Z" << "L1,1 L2,2 Z";
    QTest::newRow("copied from segments made alone")
        << "own M 1 2;own C 1 2 3 4 5 6;own L 7 8;own Z;erase 1;L 3 3" << "M1,2 L7,8 Z L3,3";
}

void TestPathData::segmentListKeepsOrderValuesAndAddresses()
{
    QFETCH(QString, steps);
    QFETCH(QString, segments);
    // Held by pointer, so that the move step can put a newly made list in place of the old one.
    auto list = std::make_unique<PathSegList>();
    // Where each segment was made: it stays there while it is in the list.
    std::vector<const CSVGPathSeg*> addresses;
    for (const QString& step : steps.split(';')) {
        QStringList words = step.split(' ', Qt::SkipEmptyParts);
        const bool own = words.first() == "own";
        if (own)
            words.removeFirst();
        const QString word = words.takeFirst();
        std::vector<float> n;
        for (const QString& number : words)
            n.push_back(number.toFloat());
        // Stays null for steps that add nothing and for segments made alone. The code after the
        // branches tells by it whose address to note.
        CSVGPathSeg* made = nullptr;
        if (word == "M" || word == "L") {
            if (own && word == "M")
                list->push_back(g_svgUtil.CreateMoveto(n[0], n[1]));
            else if (own)
                list->push_back(g_svgUtil.CreateLineto(n[0], n[1]));
            else
                made = word == "M" ? static_cast<CSVGPathSeg*>(list->emplace_back<CSVGPathSegMoveto>())
                                   : list->emplace_back<CSVGPathSegLineto>();
            if (made) {
                made->x = n[0];
                made->y = n[1];
            }
        } else if (word == "C") {
            if (own) {
                list->push_back(g_svgUtil.CreateCurvetoCubic(n[0], n[1], n[2], n[3], n[4], n[5]));
            } else {
                auto* cubic = list->emplace_back<CSVGPathSegCurvetoCubic>();
                cubic->c1x = n[0];
                cubic->c1y = n[1];
                cubic->c2x = n[2];
                cubic->c2y = n[3];
                cubic->x = n[4];
                cubic->y = n[5];
                made = cubic;
            }
        } else if (word == "Z") {
            if (own)
                list->push_back(std::make_unique<CSVGPathSegClosePath>());
            else
                made = list->emplace_back<CSVGPathSegClosePath>();
        } else if (word == "erase") {
            // Erasing takes the same index out of the list and out of the addresses. The segments
            // after it move up in order but have to stay where they are in memory.
            list->erase(list->begin() + int(n[0]));
            addresses.erase(addresses.begin() + int(n[0]));
        } else if (word == "replace") {
            // The new segment is made in the old one's place, so its address must equal the one
            // noted although the class is a different one.
            CSVGPathSeg* replaced = list->replace<CSVGPathSegCurvetoQuadratic>(size_t(n[0]));
            QCOMPARE(static_cast<const CSVGPathSeg*>(replaced), addresses[size_t(n[0])]);
        } else if (word == "truncate") {
            list->truncate(size_t(n[0]));
            // The smaller of the two sizes, because resizing alone would grow the addresses when n
            // is larger than the list.
            addresses.resize(std::min(addresses.size(), size_t(n[0])));
        } else if (word == "reserve") {
            list->reserve(size_t(n[0]));
        } else if (word == "clear") {
            list->clear();
            addresses.clear();
        } else if (word == "move") {
            // A move hands the segments over without making them anew: the old list is empty
            // afterwards, and the addresses noted before still have to hold.
            auto moved = std::make_unique<PathSegList>(std::move(*list));
            QVERIFY(list->empty());
            list = std::move(moved);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
        if (own)
            addresses.push_back(list->back().get());
        else if (made)
            addresses.push_back(made);
        // Checked after each step and not just at the end, so a failure points at the step that
        // moved a segment.
        QCOMPARE(list->size(), addresses.size());
        for (size_t i = 0; i < addresses.size(); ++i)
            QCOMPARE(static_cast<const CSVGPathSeg*>((*list)[i].get()), addresses[i]);
    }
    QCOMPARE(describe(*list), segments);
}

void TestPathData::readsAndWritesAlikeOnEveryThread_data()
{
    // The reader and the writer keep lists and texts on each thread from
    // one path to the next: paths read and written side by side on the pool
    // give what they give one after another.
    QTest::addColumn<int>("paths");
    // One path in this many is a long one, starting with the first, and 0 means none. With 120
    // paths and 7, the long ones are 0, 7, 14 and so on, 18 of them.
    QTest::addColumn<int>("longEvery");
    QTest::newRow("short paths") << 400 << 0;
    QTest::newRow("a long path now and then") << 120 << 7;
    QTest::newRow("long paths only") << 24 << 1;
}

void TestPathData::readsAndWritesAlikeOnEveryThread()
{
    QFETCH(int, paths);
    QFETCH(int, longEvery);
    QRandomGenerator rng(23);
    std::vector<std::wstring> texts;
    for (int i = 0; i < paths; ++i) {
        // A long path outgrows the lists and the text kept between paths.
        const int curves = longEvery && i % longEvery == 0 ? 1500 + int(rng.bounded(500)) : 1 + int(rng.bounded(12));
        QString d = QString("M%1 %2").arg(rng.bounded(1000.0), 0, 'f', 3).arg(rng.bounded(1000.0), 0, 'f', 3);
        for (int k = 0; k < curves; ++k) {
            // Relative and absolute curves are mixed, and numbers have three decimals, so the
            // written text differs from the one read.
            d += rng.bounded(2) ? " c" : " C";
            for (int n = 0; n < 6; ++n)
                d += QString(" %1").arg(rng.bounded(2000.0) - 1000.0, 0, 'f', 3);
        }
        if (rng.bounded(2))
            d += " z";
        texts.push_back(d.toStdWString());
    }
    // Takes one text all the way round and returns everything as one string. It calls no test
    // macro, because it also runs on pool threads, while a failure belongs to the thread of the
    // test.
    const auto work = [&texts](size_t i) {
        const PathSegList segments = ParsePathData(texts[i]);
        QPainterPath outline;
        CSVGElementPath::AppendSegments(outline, segments);
        std::wstring text;
        PathSegList written;
        QPainterPath rebuilt;
        if (!g_svgUtil.PainterPathToRoundedPathData(outline, text, written, &rebuilt))
            return QString("refused");
        return exactly(segments) + " / " + QString::fromStdWString(text) + " / " + exactly(written) + " / "
               + exactly(rebuilt);
    };
    std::vector<QString> serial(texts.size());
    // Run one after another on this thread first, to have something to compare with.
    for (size_t i = 0; i < texts.size(); ++i)
        serial[i] = work(i);

    // The limit holds for the whole process, so it is put back right after the loop. No check
    // stands in between, as a failing one would return early and leave the 8 to later tests.
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(8);
    // Sized before the threads start: each index is written by the range it belongs to, so no lock
    // is needed and the list doesn't grow meanwhile.
    std::vector<QString> parallel(texts.size());
    SvgParallel::For(int(texts.size()), 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            parallel[size_t(i)] = work(size_t(i));
    });
    SvgParallel::SetMaxThreads(before);
    // Compared in the order of the texts, so it makes no difference which thread finished first.
    for (size_t i = 0; i < texts.size(); ++i)
        QCOMPARE(parallel[i], serial[i]);
}

// The class is defined in a source file, so the code moc makes for it has to be included after the
// definition.
FERROW_TEST_MAIN(TestPathData)
#include "tst_pathdata.moc"
