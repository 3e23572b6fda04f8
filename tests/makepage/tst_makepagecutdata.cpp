// T7 and T8 cut data as machines on pseudo-terminals accept the packets:
// the job's start and end marks, command counts, pass order and settings;
// the print-then-cut job re-placed on scanned marks; and the preparation on
// the thread pool (starts refused and clears deferred while it runs, the
// page waiting for it when it goes).
#include "cutdatatesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "testmain.h"

#include "matersetwidget.h"

#include "cutreportcontext.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QJsonArray>
#include <memory>

using namespace CutTest;

namespace {

// The page keys pen and foil data by lower-case colour name, so an element drawn in Qt::red is
// looked up under "#ff0000". Changing the case here would make those lookups miss.
const QString kRed = QStringLiteral("#ff0000");
const QString kBlue = QStringLiteral("#0000ff");
const QString kGold = QStringLiteral("#ffd700");

int occurrences(const QByteArray& text, const QByteArray& word)
{
    return text.count(word);
}

// The corners of a scan rectangle in the order the machine reports them.
QVector<QPointF> corners(double x, double y, double w, double h)
{
    // Row by row, not round the edge: corners(400, 400, 8000, 6000) gives (400, 400), (8400, 400),
    // (400, 6400), (8400, 6400). Measured and expected marks are paired by index, so both lists
    // must be built in this order.
    return {QPointF(x, y), QPointF(x + w, y), QPointF(x, y + h), QPointF(x + w, y + h)};
}

// Shifts each point by the same amount and keeps the order, so that a moved list still pairs with
// its source mark by mark.
QVector<QPointF> moved(const QVector<QPointF>& points, const QPointF& by)
{
    QVector<QPointF> out;
    for (const QPointF& p : points)
        out << p + by;
    return out;
}

}

// Drives one MakePageWindow against two simulated machines. Some tests fill the page's path maps
// by hand and call ProcessingCuttingData, others put a card on the page and report scanned marks
// through slot_scanSuccess. Both kinds then read the packets or the page's own counters. Qt Test
// runs the private slots in declaration order, with init and cleanup around each data row, so a
// row starts with a new page while the two peers and the link live on.
class TestMakePageCutData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingPenUpAndCount_data();
    void closingPenUpAndCount();
    void jobHasOneStartAndOneEnd_data();
    void jobHasOneStartAndOneEnd();
    void foilPathsAreConvertedOneByOne();
    void bladesTakeNoT6Overrides_data();
    void bladesTakeNoT6Overrides();

    void marksCarryEveryPoint_data();
    void marksCarryEveryPoint();
    void matBordersAreTheOrigin();
    void outlineMarginInMillimetresOrCentimetres_data();
    void outlineMarginInMillimetresOrCentimetres();
    void toolPathsOfTheScan_data();
    void toolPathsOfTheScan();
    void outlineAndBaseCutShareTheirKey_data();
    void outlineAndBaseCutShareTheirKey();
    void scanStartsTheFirstPass_data();
    void scanStartsTheFirstPass();
    void scanWithAPressureOutOfRangeSendsNothing();
    void scanEmptiesEarlierPackets();
    void unusableMarksAreRefused_data();
    void unusableMarksAreRefused();
    void marksInALineGiveNoData();

    void secondStartWaitsForTheFirst();
    void clearWaitsForTheRunningPreparation();
    void pageGoneWhilePreparing();

private:
    // Makes the series current and links its peer. Returns null when the link could not be made,
    // which is why m_linked is checked before it is used after a change of family.
    AsciiPeer* useFamily(const QString& series);
    MaterSetWidget* addCard(const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, ELEMENT_INFO>& elements);
    // Sends the page's packets pass by pass as the cut run would; the texts
    // the machine accepted, one per pass, in order.
    QList<QByteArray> sendPasses();
    // A scan report on the current card, the job waited for; the whole job
    // as the machine accepts it.
    QByteArray scanAndSend(const QVector<QPointF>& dest, const QVector<QPointF>& source);
    void bigJob(int paths);

    // Both peers are opened once and stay open for the whole run. What they have accepted
    // therefore piles up over the tests, and a test that needs only its own packets clears the
    // peer or remembers the count before it starts.
    AsciiPeer m_t7{AsciiPeer::T7};
    AsciiPeer m_t8{AsciiPeer::T8};
    // Points at one of the two peers above, or is null when linking failed; it owns nothing.
    AsciiPeer* m_linked = nullptr;
    // Declared after the peers, so it would also be destroyed before them; normally cleanup has
    // already emptied it.
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePageCutData::initTestCase()
{
    QVERIFY(m_t7.open());
    QVERIFY(m_t8.open());
}

// The family is chosen before the page is built, so the constructor already finds T7 and its link.
// Guiding and the report context are shared by the whole process and would otherwise carry over
// from the test before.
void TestMakePageCutData::init()
{
    Common::Instance()->setGuideing(false);
    CutReportContext::clear();
    useFamily(kT7);
    m_page.reset(new MakePageWindow);
    m_page->connectDeviceSignals(false);
}

void TestMakePageCutData::cleanup()
{
    // cleanup runs after a failed row too, so guiding is off again even when the test that turned
    // it on stopped early.
    m_page.reset();
    Common::Instance()->setGuideing(false);
}

AsciiPeer* TestMakePageCutData::useFamily(const QString& series)
{
    AsciiPeer* peer = series == kT8 ? &m_t8 : &m_t7;
    useSeries(series);
    // The link is kept while the family stays the same, so a run of T7 tests connects once. After
    // a failed link m_linked is null, which differs from either peer, and the next call tries
    // again.
    if (m_linked != peer) {
        manager()->disconnectDevice();
        m_linked = linkTo(peer->portPath()) ? peer : nullptr;
    }
    return m_linked;
}

MaterSetWidget* TestMakePageCutData::addCard(const STRUCT_BASE_PLATE_DATA& plate,
                                             const QMap<int, ELEMENT_INFO>& elements)
{
    // The page is the card's parent and deletes it, so the returned pointer must not be used once
    // m_page is reset.
    auto* card = new MaterSetWidget(m_page.get());
    card->setPlateData(plate);
    card->initWin();
    card->setElementDatas(elements, false, false);
    m_page->m_materSetMap.insert(1, card);
    // A scan report works on the current card. Without this index it would not find the elements
    // just set.
    m_page->m_curIndex = 1;
    return card;
}

QList<QByteArray> TestMakePageCutData::sendPasses()
{
    // The order here is the order of the job: foil Mid, Big, Min, then pens, then blades as
    // m_cutTypeList lists them. A listed type without packets adds no text, and packets under a
    // type that is not listed are not sent, so the size of the result is the number of passes.
    QList<QByteArray> texts;
    for (auto* map : {&m_page->m_foilMidFrameMap, &m_page->m_foilBigFrameMap, &m_page->m_foilMinFrameMap,
                      &m_page->m_penFrameMap}) {
        for (const QList<QByteArray>& packets : qAsConst(*map))
            texts << receivedPackets(*m_linked, packets);
    }
    for (const QString& code : qAsConst(m_page->m_cutTypeList)) {
        if (m_page->m_cutPathPltDataMap.contains(code))
            texts << receivedPackets(*m_linked, m_page->m_cutPathPltDataMap.value(code));
    }
    return texts;
}

QByteArray TestMakePageCutData::scanAndSend(const QVector<QPointF>& dest, const QVector<QPointF>& source)
{
    // The peer keeps packets of earlier jobs, also of an earlier call in the same test; the text
    // returned starts at this index.
    const int before = m_linked->acceptedPackets().size();
    // Emptied so that a filled value after the run means this scan has sent something. A job that
    // gave no data leaves it empty and the wait for an acknowledgement is skipped.
    m_page->m_lastSentData.clear();
    // The spy has to exist before the scan is reported, or an early acknowledgement would be
    // missed and the wait below would run out.
    QSignalSpy acknowledged(manager(), &Kalvo::DeviceManager::sig_sendCuttingDataSuccess);
    m_page->slot_scanSuccess(dest, source);
    // The end of the preparation reaches the page through the event loop, which qWaitFor keeps
    // running. The two texts in angle brackets stand for a timeout; they hold no "IN;", so the
    // callers' checks fail with a readable reason.
    if (!QTest::qWaitFor([this] { return !m_page->isPreparingCutData(); }, 20000))
        return "<job still running>";
    // the first packet of the first pass went out with the job's start
    if (!m_page->m_lastSentData.isEmpty() && !QTest::qWaitFor([&] { return !acknowledged.isEmpty(); }, 3000))
        return "<first packet not taken>";
    // The texts per pass are not needed here. The job is read from what the peer accepted, which
    // is also where the packet sent by the page itself ends up.
    sendPasses();
    return m_linked->acceptedPackets().mid(before).join();
}

// Lays the paths on a grid of 40 to a row, 200 units apart. Path 41 has column 1 and row 1, so its
// pen square starts at (200, 200) and its cut square at (220, 220). With 3000 paths that is 75
// rows, a preparation long enough to act on while it runs.
void TestMakePageCutData::bigJob(int paths)
{
    QStringList pens;
    QString cut;
    for (int i = 0; i < paths; ++i) {
        pens << square((i % 40) * 200, (i / 40) * 200, 150);
        cut += square((i % 40) * 200 + 20, (i / 40) * 200 + 20, 100);
    }
    m_page->m_penPathDataMap = {{kRed, pens}};
    // Pen paths stay a list with one entry per square, while a blade type holds all its squares in
    // one text.
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), cut}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
}

// The count belongs to the text before closing: three commands stay 3 although a closing PU10,20
// is then added. A text that already ends with the tool up is left alone, and bare separators
// count as nothing, so ";;PU1,1;;" holds one command.
void TestMakePageCutData::closingPenUpAndCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("closed");
    QTest::newRow("ends with the tool down")
        << "PU0,0;PD5,5;PD10,20;" << 3 << "PU0,0;PD5,5;PD10,20;PU10,20;";
    QTest::newRow("ends with the tool up") << "PU0,0;PD10,20;PU10,20;" << 3 << "PU0,0;PD10,20;PU10,20;";
    QTest::newRow("empty parts") << ";;PU1,1;;" << 1 << ";;PU1,1;;";
    QTest::newRow("nothing") << "" << 0 << "";
}

void TestMakePageCutData::closingPenUpAndCount()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, closed);
    // Counted first, because appendClosingPenUp changes the text in place.
    QCOMPARE(cutdata::commandCount(text), count);
    cutdata::appendClosingPenUp(text);
    QCOMPARE(text, closed);
}

// Each letter fills one map with one key, so the passes follow from the letters: "fgmpc" gives
// three foil passes, one pen pass and one blade pass, 5 in all. "co" gives 1 because the outline
// joins the base cut, and "pk" gives 1 because the other blade is never listed.
void TestMakePageCutData::jobHasOneStartAndOneEnd_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("kinds");   // f: foil Mid, g: foil Big, m: foil Min, p: pen, c: base cut, o: outline, k: other blade
    QTest::addColumn<int>("passes");
    QTest::newRow("T7 pen only") << kT7 << "p" << 1;
    QTest::newRow("T8 pen only") << kT8 << "p" << 1;
    QTest::newRow("T7 foil and pen") << kT7 << "fp" << 2;
    QTest::newRow("T8 every kind") << kT8 << "fgmpc" << 5;
    QTest::newRow("T7 base cut with outline") << kT7 << "co" << 1;
    QTest::newRow("T7 outline alone") << kT7 << "o" << 1;
    // a blade type the family does not cut: the pen text still closes the job
    QTest::newRow("T7 pen and an unlisted blade") << kT7 << "pk" << 1;
}

void TestMakePageCutData::jobHasOneStartAndOneEnd()
{
    QFETCH(QString, series);
    QFETCH(QString, kinds);
    QFETCH(int, passes);
    useFamily(series);
    QVERIFY(m_linked);
    // The device number that plt expects for the family, 0 for T8 and 2 for T7. The reference
    // texts must use the same one as the page.
    const int device = series == kT8 ? 0 : 2;
    const QString pen = square(0, 0, 800) + square(1000, 0, 300);
    const QString base = square(0, 2000, 900);
    const QString outline = square(3000, 2000, 600);
    if (kinds.contains('f'))
        m_page->m_foilMidPathDataMap = {{kGold, {square(0, 4000, 400)}}};
    if (kinds.contains('g'))
        m_page->m_foilBigPathDataMap = {{kGold, {square(500, 4000, 400)}}};
    if (kinds.contains('m'))
        m_page->m_foilMinPathDataMap = {{kGold, {square(1000, 4000, 400)}}};
    if (kinds.contains('p'))
        m_page->m_penPathDataMap = {{kRed, {square(0, 0, 800), square(1000, 0, 300)}}};
    if (kinds.contains('c'))
        m_page->m_cutPathDataMap.insert(QStringLiteral("_ct_jc"), base);
    if (kinds.contains('o'))
        m_page->m_cutPathDataMap.insert(QStringLiteral("_ct_pc"), outline);
    if (kinds.contains('k'))
        m_page->m_cutPathDataMap.insert(QStringLiteral("_ct_ck"), base);
    // The outline type is listed whether or not there is an outline, so its absence after the run
    // shows that the page removed it. "_ct_ck" is left out on purpose of the "pk" row: its data is
    // there, but no pass may come of it.
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc"), QStringLiteral("_ct_pc"), QStringLiteral("_ct_yw")};
    // A leftover from an earlier job, which has to be back at 0 after the conversion.
    m_page->m_doneCmdCount = 9;

    m_page->ProcessingCuttingData();

    const QList<QByteArray> texts = sendPasses();
    QCOMPARE(texts.size(), passes);
    const QByteArray job = texts.join();
    QCOMPARE(occurrences(job, "IN;"), 1);
    QCOMPARE(occurrences(job, "!PG;"), 1);
    // The marks must sit at the outer ends of the whole job. With several passes the start belongs
    // to the first and the end to the last, not one pair to each pass.
    QVERIFY(texts.first().startsWith("IN;"));
    QVERIFY(texts.last().endsWith("!PG;"));
    // counts: the commands of each text before the marks, summed in the total
    int total = 0;
    // m_cmdCountMap holds pens under their colour and blades under their cut type, while each foil
    // size has a map of its own. All four have to be added to reach the total.
    for (auto* counts : {&m_page->m_foilMidCmdCountMap, &m_page->m_foilBigCmdCountMap,
                         &m_page->m_foilMinCmdCountMap, &m_page->m_cmdCountMap})
        for (int count : qAsConst(*counts))
            total += count;
    QCOMPARE(m_page->m_totalCmdCount, total);
    QCOMPARE(m_page->m_doneCmdCount, 0);
    // The two extra commands are "IN;" and "!PG;", which are sent but not counted as work.
    QCOMPARE(cutdata::commandCount(QString::fromLatin1(job)), total + 2);

    // The two squares of one colour are compared with one conversion of their joined text. No
    // settings are given, so the plain values 0, 0, 1, false, 0, 0 apply.
    if (kinds == QLatin1String("p")) {
        QCOMPARE(QString::fromLatin1(job), "IN;" + plt(pen, device, 0, 0, 1, false, 0, 0) + "!PG;");
        QCOMPARE(m_page->m_cmdCountMap.value(kRed), cutdata::commandCount(plt(pen, device, 0, 0, 1, false, 0, 0)));
    }
    if (kinds.contains('o')) {
        // the outline goes with the base cut when there is one, as its own pass otherwise
        const QString key = kinds.contains('c') ? QStringLiteral("_ct_jc") : QStringLiteral("_ct_pc");
        QCOMPARE(m_page->m_cutPathPltDataMap.keys(), QStringList{key});
        // Joined with the base cut, the outline is part of one conversion with the sixth argument
        // false. Alone it is converted with that argument true.
        const QString expected = kinds.contains('c') ? plt(base + outline, device, 0, 0, 1, false, 0, 0)
                                                     : plt(outline, device, 0, 0, 1, true, 0, 0);
        QCOMPARE(QString::fromLatin1(job), "IN;" + expected + "!PG;");
        QCOMPARE(m_page->m_cutTypeList.contains(QStringLiteral("_ct_pc")), !kinds.contains('c'));
    }
    if (kinds.contains('k'))
        QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
}

// The expected text is three separate conversions put end to end. That differs from pens, where
// the paths of one colour are joined before they are converted.
void TestMakePageCutData::foilPathsAreConvertedOneByOne()
{
    const QStringList paths{square(0, 0, 400), square(600, 0, 400), square(1200, 0, 400)};
    m_page->m_foilMidPathDataMap = {{kGold, paths}};
    m_page->m_materInfo.supportKnifeConfigList = {blade(QStringLiteral("foil"), 2, 0.2f, 0.1f, 35.0)};
    // The slot names a knife code and the code finds its record in supportKnifeConfigList. From
    // there the 2 passes, 0.2, 0.1 and 35 reach the conversion, and the code itself ends up in
    // m_curKnifeCode.
    m_page->m_knifeSelectList = {{QStringLiteral("R1"), QStringLiteral("foil")}};
    m_page->ProcessingCuttingData();
    QString expected;
    for (const QString& path : paths)
        expected += plt(path, 2, 4, 35, 2, false, 0.2f, 0.1f);
    QCOMPARE(sendPasses(), QList<QByteArray>{("IN;" + expected + "!PG;").toLatin1()});
    QCOMPARE(m_page->m_foilMidCmdCountMap.value(kGold), cutdata::commandCount(expected));
    QCOMPARE(m_page->m_curKnifeCode, QStringLiteral("foil"));
}

void TestMakePageCutData::bladesTakeNoT6Overrides_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8") << kT8;
}

void TestMakePageCutData::bladesTakeNoT6Overrides()
{
    QFETCH(QString, series);
    useFamily(series);
    // Guiding is the state under which the overrides would show. The expected text is built from
    // the record's own values, so an override in the page's conversion makes the comparison fail.
    Common::Instance()->setGuideing(true);
    const QString text = square(0, 0, 800) + square(1200, 0, 800);
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), text}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
    m_page->m_materInfo.supportKnifeConfigList = {blade(QStringLiteral("k"), 1, 0.1f, 0.3f, 35.0)};
    m_page->m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("k")}};
    m_page->ProcessingCuttingData();
    const int device = series == kT8 ? 0 : 2;
    // the setting's radius and sharp angle, not 20 and 0.6
    QCOMPARE(sendPasses(), QList<QByteArray>{("IN;" + plt(text, device, 3, 35, 1, false, 0.1f, 0.3f) + "!PG;").toLatin1()});
}

void TestMakePageCutData::marksCarryEveryPoint_data()
{
    QTest::addColumn<QPointF>("offset");   // measured marks less the expected ones
    QTest::addColumn<QPointF>("fraction"); // added to the measured marks, dropped by truncation
    QTest::newRow("marks where expected") << QPointF(0, 0) << QPointF(0, 0);
    // With this offset the first mark is measured at (440, 320) instead of (400, 400), and every
    // plotted point has to move by the same (40, -80).
    QTest::newRow("marks moved") << QPointF(40, -80) << QPointF(0, 0);
    QTest::newRow("fractions truncated") << QPointF(0, 0) << QPointF(0.9, 0.9);
}

void TestMakePageCutData::marksCarryEveryPoint()
{
    QFETCH(QPointF, offset);
    QFETCH(QPointF, fraction);
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(rectPath(2 * kU, 2 * kU, 4 * kU, 3 * kU), QStringLiteral("_ct_jc"))}));
    elements.insert(1, element({toolPath(rectPath(8 * kU, 2 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_hb"), Qt::red)}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    const QVector<QPointF> source = corners(400, 400, 8000, 6000);

    // The expected marks go in as the source and the measured ones as the destination. Swapping
    // them would move the job the opposite way.
    const QByteArray job = scanAndSend(moved(moved(source, offset), fraction), source);

    // the same texts without marks, through the library
    const QString pen = m_page->m_penPathDataMap.value(kRed).join(QString());
    // The path maps still hold the text as laid out on the mat; the marks act only on the
    // converted job. That is why converting these texts here gives the unmoved points to compare
    // with.
    const QString cut = m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc"));
    QVERIFY(!pen.isEmpty() && !cut.isEmpty());
    // Pen first and blade second, as in the job, because the points are compared by index.
    const QList<QPoint> plain = plotted(plt(pen, 2, 0, 0, 1, false, 0, 0) + plt(cut, 2, 0, 0, 1, false, 0, 0));
    const QList<QPoint> carried = plotted(QString::fromLatin1(job));
    QCOMPARE(occurrences(job, "IN;"), 1);
    QCOMPARE(occurrences(job, "!PG;"), 1);
    QCOMPARE(carried.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i) {
        // What is left after taking off the page's shift is rounding, at most one unit on each
        // axis. The fraction is not taken off, since it must have no effect.
        const QPoint d = carried.at(i) - plain.at(i) - offset.toPoint();
        QVERIFY2(qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1,
                 qPrintable(QStringLiteral("point %1 is off by %2, %3").arg(i).arg(d.x()).arg(d.y())));
    }
    if (!fraction.isNull()) {
        // 400.9 is taken as 400: the same job as marks where expected
        const QList<QPoint> whole = plotted(QString::fromLatin1(scanAndSend(source, source)));
        // Exact this time, without the one-unit tolerance: both jobs must have been computed from
        // the same whole marks.
        QCOMPARE(carried, whole);
    }
}

void TestMakePageCutData::matBordersAreTheOrigin()
{
    // right border 1.25 cm, top 2.5 cm: (35.4375, 70.875) is the plotter's (0, 0)
    QPainterPath line;
    // The line is 63.7875 - 35.4375 = 28.35 long, which is 1 cm on the page and 400 plotter units.
    // Its start lies exactly on the borders, so the text must begin at 0,0 and run to 400,0.
    line.moveTo(35.4375, 70.875);
    line.lineTo(63.7875, 70.875);
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(line, QStringLiteral("_ct_jc"))}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(3, 2.5, 1.25, 1)), elements);
    const QVector<QPointF> source = corners(400, 400, 8000, 6000);
    m_page->slot_scanSuccess(source, source);
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc")), QStringLiteral("M0,0;L400,0"));
}

// At 400 plotter units to the centimetre, 2 mm is 80 units and 2 cm is 800. The margin lies on
// both sides, so the widths expected are 1600 + 160 = 1760 and 1600 + 1600 = 3200.
void TestMakePageCutData::outlineMarginInMillimetresOrCentimetres_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("growth");   // plotter units on each side
    QTest::newRow("2 mm") << "mm" << 80;
    QTest::newRow("2 cm") << "cm" << 800;
}

void TestMakePageCutData::outlineMarginInMillimetresOrCentimetres()
{
    QFETCH(QString, unit);
    QFETCH(int, growth);
    const QString account = KLAccountManager::Instance()->getAccountId();
    // The margin is stored by account and series outside the page, so a new page does not reset
    // it.
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginValue(account, kT7, 2);
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginUnit(account, kT7, unit);
    // a 4 cm print-then-cut merge: 1600 plotter units wide
    PATH_INFO part = toolPath(rectPath(4 * kU, 4 * kU, 4 * kU, 4 * kU), QStringLiteral("_ct_pc"));
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({part}, 7));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    const QVector<QPointF> source = corners(400, 400, 8000, 6000);
    const QList<QPoint> points = plotted(QString::fromLatin1(scanAndSend(source, source)));
    QVERIFY(!points.isEmpty());
    // Starts from the opposite extremes so that the first point sets both. The check for points
    // above is needed: with none, right - left would overflow.
    int left = INT_MAX, right = INT_MIN;
    for (const QPoint& p : points) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
    }
    QVERIFY2(qAbs(right - left - (1600 + 2 * growth)) <= 12, qPrintable(QString::number(right - left)));
    // Puts the margin back so that outlines in later tests keep their drawn size.
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginValue(account, kT7, 0);
}

// One rectangle is 5 path elements, a move and four lines. Three merged rectangles therefore give
// 15 in a single blade entry, and two give 10.
void TestMakePageCutData::toolPathsOfTheScan_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("pens");
    QTest::addColumn<int>("blades");
    QTest::addColumn<int>("outlineElements");   // path elements of the first blade entry
    QTest::newRow("print-then-cut merge of three") << "merge7" << 0 << 1 << 15;
    QTest::newRow("hidden element") << "hidden" << 0 << 0 << 0;
    QTest::newRow("attach merge with a print-then-cut member") << "merge6" << 1 << 1 << 10;
    QTest::newRow("plain element") << "plain" << 1 << 1 << 5;
}

void TestMakePageCutData::toolPathsOfTheScan()
{
    QFETCH(QString, shape);
    QFETCH(int, pens);
    QFETCH(int, blades);
    QFETCH(int, outlineElements);
    const PATH_INFO a = toolPath(rectPath(0, 0, 10, 10), QStringLiteral("_ct_pc"));
    const PATH_INFO b = toolPath(rectPath(20, 0, 10, 10), QStringLiteral("_ct_pc"));
    const PATH_INFO c = toolPath(rectPath(40, 0, 10, 10), QStringLiteral("_ct_pc"));
    const PATH_INFO pen = toolPath(rectPath(60, 0, 10, 10), QStringLiteral("_ct_hb"), Qt::red);
    ELEMENT_INFO e;
    if (shape == QLatin1String("merge7") || shape == QLatin1String("hidden")) {
        e = element({a, b, c}, 7);
        e.isVisible = shape != QLatin1String("hidden");
    } else if (shape == QLatin1String("merge6")) {
        // The member has no path of its own; its outline has to come from the two children. This
        // checks that a print-then-cut merge inside another merge is still found and becomes one
        // blade entry next to the pen.
        PATH_INFO member = toolPath(QPainterPath(), QStringLiteral("_ct_pc"));
        member.elementData.type = 97;
        member.elementData.mergeType = 7;
        member.childList = {a, b};
        e = element({member, pen}, 6);
    } else {
        e = element({toolPath(rectPath(0, 0, 10, 10), QStringLiteral("_ct_jc")), pen});
    }
    // A static call that needs no card or scan. Key 0 of the result holds the pens and key 1 the
    // blades.
    const QMap<int, QList<PATH_INFO> > tools = MakePageWindow::scanToolPaths({{0, e}});
    QCOMPARE(tools.value(0).size(), pens);
    QCOMPARE(tools.value(1).size(), blades);
    // first() must not be called on an empty list, which is what the hidden element gives.
    if (blades > 0) {
        QCOMPARE(tools.value(1).first().path.elementCount(), outlineElements);
        QVERIFY(tools.value(1).first().isVisible);
    }
    if (shape.startsWith(QLatin1String("merge")))
        QCOMPARE(tools.value(1).first().cutType, QStringLiteral("_ct_pc"));
}

// Each character of the settings text is the number of passes of one fine-blade record: "13" makes
// two records, of 1 and 3 passes, and an empty text makes none.
void TestMakePageCutData::outlineAndBaseCutShareTheirKey_data()
{
    QTest::addColumn<QString>("settings");   // fine-blade settings: "" none, "1" one of 1 pass, "13" two
    QTest::addColumn<bool>("baseSetting");
    QTest::newRow("base cut with its setting") << "1" << true;
    QTest::newRow("base cut without a setting") << "1" << false;
    QTest::newRow("two fine-blade settings") << "13" << true;
    QTest::newRow("no fine-blade setting") << "" << true;
}

void TestMakePageCutData::outlineAndBaseCutShareTheirKey()
{
    QFETCH(QString, settings);
    QFETCH(bool, baseSetting);
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginValue(KLAccountManager::Instance()->getAccountId(),
                                                                      kT7, 0);
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(rectPath(4 * kU, 4 * kU, 4 * kU, 4 * kU), QStringLiteral("_ct_pc"))}, 7));
    elements.insert(1, element({toolPath(rectPath(12 * kU, 4 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_jc"))}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    const QVector<QPointF> source = corners(400, 400, 8000, 6000);
    m_page->m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("base")}};
    const MATER_KNIFECONFIG_INFO base = blade(QStringLiteral("base"), 2, 0.2f, 0.1f, 10.0);
    // Runs the scan again with the given knives and returns only the outline's part of the job.
    // After a scan the outline is converted on its own and stands before the base cut, so it is
    // what remains once "IN;", the base text and "!PG;" are cut off. A job that does not fit comes
    // back in angle brackets.
    const auto outlinePart = [&](const QList<MATER_KNIFECONFIG_INFO>& knives, bool withBase) {
        m_page->m_materInfo.supportKnifeConfigList = knives;
        const QString job = QString::fromLatin1(scanAndSend(source, source));
        const QString cut = m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc"));
        const QString baseText = withBase ? plt(cut, 2, 3, 10, 2, false, 0.2f, 0.1f) : plt(cut, 2, 3, 0, 1, false, 0, 0);
        if (!job.startsWith(QStringLiteral("IN;")) || !job.endsWith(baseText + "!PG;"))
            return QString("<" + job + ">");
        return job.mid(3, job.size() - 3 - baseText.size() - 4);
    };

    QList<MATER_KNIFECONFIG_INFO> knives;
    if (baseSetting)
        knives << base;
    for (const QChar passes : settings)
        knives << blade(QStringLiteral("cut_fine_blade"), passes.digitValue(), 0.0f, 0.0f, 0.0);
    const QString outline = outlinePart(knives, baseSetting);
    // An empty outline would satisfy the start and end checks in outlinePart, so it has to be
    // ruled out here.
    QVERIFY2(!outline.isEmpty() && !outline.startsWith('<'), qPrintable(outline));
    // the count under "_ct_jc" is that of both texts, and the job's total no more
    QCOMPARE(m_page->m_cmdCountMap.value(QStringLiteral("_ct_jc")),
             cutdata::commandCount(outline) + cutdata::commandCount(plt(m_page->m_cutPathDataMap.value("_ct_jc"), 2,
                                                                         3, baseSetting ? 10 : 0, baseSetting ? 2 : 1,
                                                                         false, baseSetting ? 0.2f : 0.0f,
                                                                         baseSetting ? 0.1f : 0.0f)));
    QCOMPARE(m_page->m_totalCmdCount, m_page->m_cmdCountMap.value(QStringLiteral("_ct_jc")));
    // The outline travels under the base cut's key. Were its own key still listed or filled, it
    // would be cut a second time as a separate pass.
    QVERIFY(!m_page->m_cutTypeList.contains(QStringLiteral("_ct_pc")));
    QVERIFY(!m_page->m_cutPathPltDataMap.contains(QStringLiteral("_ct_pc")));

    // against one fine-blade setting of one pass, which a missing setting equals
    if (settings != QLatin1String("1")) {
        // Only rows with a base setting get here, so the reference differs from them in the
        // fine-blade records alone. Both no record and two records must give the outline of a
        // single one-pass record.
        QList<MATER_KNIFECONFIG_INFO> reference{base};
        reference << blade(QStringLiteral("cut_fine_blade"), 1, 0.0f, 0.0f, 0.0);
        QCOMPARE(outlinePart(reference, true), outline);
    }
}

// The pressure is the record's default plus its offset, 720 for the blade and 505 for the pen.
// Each row names the first pass in job order: foil before pen, pen before blades.
void TestMakePageCutData::scanStartsTheFirstPass_data()
{
    QTest::addColumn<QString>("kinds");   // f foil Mid, p pen, c base cut, e embossing
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("knife");
    QTest::addColumn<int>("pressure");
    QTest::addColumn<bool>("alignment");
    // the foil's setting: 700 + 20; the pen's: 500 + 5; defaults 800
    QTest::newRow("foil first") << "fpc" << kGold << "foil" << 720 << false;
    QTest::newRow("pen before blades") << "pc" << kRed << "cut_pen" << 505 << false;
    QTest::newRow("base cut aligns the blade") << "c" << "_ct_jc" << "foil" << 720 << true;
    QTest::newRow("embossing does not") << "e" << "_ct_yw" << "foil" << 720 << false;
}

void TestMakePageCutData::scanStartsTheFirstPass()
{
    QFETCH(QString, kinds);
    QFETCH(QString, key);
    QFETCH(QString, knife);
    QFETCH(int, pressure);
    QFETCH(bool, alignment);
    QMap<int, ELEMENT_INFO> elements;
    int n = 0;
    if (kinds.contains('f')) {
        PATH_INFO foil = toolPath(rectPath(2 * kU, 2 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_vav"), QColor(kGold));
        // The style makes this a foil path of the Mid size; its colour becomes the key, and its
        // count is read from m_foilMidCmdCountMap at the end.
        foil.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FN"));
        elements.insert(n++, element({foil}));
    }
    if (kinds.contains('p'))
        elements.insert(n++, element({toolPath(rectPath(6 * kU, 2 * kU, 2 * kU, 2 * kU), "_ct_hb", Qt::red)}));
    if (kinds.contains('c'))
        elements.insert(n++, element({toolPath(rectPath(10 * kU, 2 * kU, 2 * kU, 2 * kU), "_ct_jc")}));
    if (kinds.contains('e'))
        elements.insert(n++, element({toolPath(rectPath(14 * kU, 2 * kU, 2 * kU, 2 * kU), "_ct_yw")}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    MATER_KNIFECONFIG_INFO foil = blade(QStringLiteral("foil"));
    foil.defaultCutPressure = 700;
    foil.cutPressureOffset = 20;
    MATER_PAINTBRUSHCONFIG_INFO pen;
    pen.defaultCutPressure = 500;
    pen.cutPressureOffset = 5;
    pen.minCutPressure = 400;   // the record's own bounds hold its pressure
    m_page->m_materInfo.supportKnifeConfigList = {foil};
    m_page->m_materInfo.supportPaintingBrushConfigList = {pen};
    m_page->m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("foil")}};
    m_page->m_bSendingData = true;   // the start of the run set it
    // Commands of earlier tests would satisfy the checks for pressure and total below.
    m_linked->clear();

    const QVector<QPointF> source = corners(400, 400, 8000, 6000);
    m_page->slot_scanSuccess(source, source);
    // The page is waiting as soon as the scan is reported, before the preparation has ended.
    QVERIFY(m_page->m_bWaiting);
    QTRY_VERIFY(!m_page->isPreparingCutData());

    QCOMPARE(m_page->m_curToolKey, key);
    QCOMPARE(m_page->m_curKnifeCode, knife);
    QVERIFY(!m_page->m_lastSentData.isEmpty());
    QVERIFY(m_linked->waitForPackets(1));
    QVERIFY(m_linked->packets().first().startsWith("IN;"));
    QTRY_VERIFY(m_linked->commands().contains(QByteArray("SSSDDDTOTALCUT:")
                                              + QByteArray::number(m_page->m_totalCmdCount) + ';'));
    // Taken only after the command with the total has arrived; the pressure of the first tool must
    // be among the commands by then.
    const QList<QByteArray> commands = m_linked->commands();
    QVERIFY2(commands.contains("SP" + QByteArray::number(pressure) + ';'), commands.join(' ').constData());
    QCOMPARE(commands.contains("SSSAJTKNFTIP;"), alignment);
    // A pen raises m_paintCount, foil and blades raise m_toolCount; a single first pass raises
    // just one of them.
    QCOMPARE(m_page->m_paintCount, key == kRed ? 1 : 0);
    QCOMPARE(m_page->m_toolCount, key == kRed ? 0 : 1);
    // The whole first pass is already counted as done when it starts, although only its first
    // packet has been sent by the scan.
    QCOMPARE(m_page->m_doneCmdCount, key == kGold ? m_page->m_foilMidCmdCountMap.value(key)
                                                  : m_page->m_cmdCountMap.value(key));
}

// A pen pressure beyond the machine's range on the scanned job: nothing of
// it reaches the machine and the page is not left preparing.
void TestMakePageCutData::scanWithAPressureOutOfRangeSendsNothing()
{
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(rectPath(6 * kU, 2 * kU, 2 * kU, 2 * kU), "_ct_hb", Qt::red)}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    MATER_PAINTBRUSHCONFIG_INFO pen;
    pen.defaultCutPressure = 70000;
    pen.maxCutPressure = 0;   // no bounds of its own: the machine's range applies
    m_page->m_materInfo.supportPaintingBrushConfigList = {pen};
    m_page->m_bSendingData = true;
    // The check below covers every command the peer holds, so pressures sent in earlier tests have
    // to go first.
    m_linked->clear();
    const QVector<QPointF> source = corners(400, 400, 8000, 6000);
    m_page->slot_scanSuccess(source, source);
    QTRY_VERIFY(!m_page->isPreparingCutData());
    // Nothing may arrive, so this wait is meant to run its full 300 ms.
    QVERIFY(!m_linked->waitForPackets(1, 300));
    for (const QByteArray& command : m_linked->commands())
        QVERIFY2(!command.startsWith("SP"), command.constData());
    QVERIFY(m_page->m_penFrameMap.isEmpty());
    QVERIFY(!m_page->m_bWaiting);
}

void TestMakePageCutData::scanEmptiesEarlierPackets()
{
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(rectPath(2 * kU, 2 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_jc"))}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    // A colour that no element on the card uses. The new job has nothing to overwrite it with, so
    // it disappears only if the maps are emptied first.
    m_page->m_penFrameMap = {{QStringLiteral("#123456"), {QByteArray("old")}}};
    m_page->m_cmdCountMap = {{QStringLiteral("#123456"), 5}};
    m_page->m_cutPathPltDataMap = {{QStringLiteral("_ct_jc"), {QByteArray("old")}}};
    const QVector<QPointF> source = corners(400, 400, 8000, 6000);
    m_page->slot_scanSuccess(source, source);
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QVERIFY(m_page->m_penFrameMap.isEmpty());
    QCOMPARE(m_page->m_cmdCountMap.keys(), QStringList{QStringLiteral("_ct_jc")});
    QVERIFY(!m_page->m_cutPathPltDataMap.value(QStringLiteral("_ct_jc")).contains(QByteArray("old")));
    // The stale 5 commands must not be in the total either.
    QCOMPARE(m_page->m_totalCmdCount, m_page->m_cmdCountMap.value(QStringLiteral("_ct_jc")));
    const QJsonObject report = CutReportContext::toJson();
    QVERIFY(report.isEmpty() || !report.contains(QStringLiteral("scan_status")));   // sent and cleared
}

// Each of the last three rows spoils one coordinate of a good set, so the number of marks is right
// and only the value can be the reason for the refusal. 1e12 is finite and needs a range check of
// its own.
void TestMakePageCutData::unusableMarksAreRefused_data()
{
    QTest::addColumn<QVector<QPointF> >("dest");
    const QVector<QPointF> good = corners(400, 400, 8000, 6000);
    QVector<QPointF> nan = good;
    nan[2].setX(qQNaN());
    QVector<QPointF> infinite = good;
    infinite[0].setY(qInf());
    QVector<QPointF> huge = good;
    huge[3].setX(1e12);
    QTest::newRow("three marks") << good.mid(0, 3);
    QTest::newRow("five marks") << (good + QVector<QPointF>{QPointF(1, 1)});
    QTest::newRow("not a number") << nan;
    QTest::newRow("infinite") << infinite;
    QTest::newRow("far off the mat") << huge;
}

void TestMakePageCutData::unusableMarksAreRefused()
{
    QFETCH(QVector<QPointF>, dest);
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(rectPath(2 * kU, 2 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_jc"))}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    m_page->m_cutPathPltDataMap = {{QStringLiteral("_ct_jc"), {QByteArray("kept")}}};
    m_page->slot_scanSuccess(dest, corners(400, 400, 8000, 6000));
    // Checked without waiting: the refusal happens inside slot_scanSuccess and no preparation may
    // have begun. The earlier packets survive it, unlike a scan that is accepted, which empties
    // them.
    QVERIFY(!m_page->isPreparingCutData());
    QVERIFY(!m_page->m_bWaiting);
    QCOMPARE(m_page->m_cutPathPltDataMap.value(QStringLiteral("_ct_jc")), QList<QByteArray>{"kept"});
    // A missing entry reads as false too, so the check only rules out a scan reported as
    // successful.
    QVERIFY(!CutReportContext::toJson().value(QStringLiteral("scan_status")).toBool());
}

void TestMakePageCutData::marksInALineGiveNoData()
{
    QMap<int, ELEMENT_INFO> elements;
    elements.insert(0, element({toolPath(rectPath(2 * kU, 2 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_jc"))}));
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32), elements);
    m_linked->clear();
    // Four finite marks near the mat, so the checks on count and value do not stop them. They span
    // no area, though, and a rectangle cannot be mapped onto a line in a usable way. The job has
    // to fail as a whole, with empty maps and a total of 0.
    const QVector<QPointF> line{QPointF(0, 0), QPointF(100, 0), QPointF(200, 0), QPointF(300, 0)};
    m_page->slot_scanSuccess(line, corners(400, 400, 8000, 6000));
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QVERIFY(m_page->m_bCutDataFailed);
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
    QCOMPARE(m_page->m_totalCmdCount, 0);
    // Lets the event loop deliver anything still under way before the peer is found empty.
    QTest::qWait(50);
    QVERIFY(m_linked->packets().isEmpty());
}

void TestMakePageCutData::secondStartWaitsForTheFirst()
{
    bigJob(3000);
    // The first callback adds 1 and the refused one would add 10, so the final value tells which
    // of them ran and how often.
    int ready = 0;
    QVERIFY(m_page->prepareCutData([&ready] { ++ready; }));
    QVERIFY(m_page->isPreparingCutData());
    QVERIFY(!m_page->prepareCutData([&ready] { ready += 10; }));
    m_page->ProcessingCuttingData();   // refused as well
    // Results are put into the page's maps only when the run ends, so the map is still empty here
    // whatever the pool has finished.
    QVERIFY(m_page->m_penFrameMap.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isPreparingCutData(), 30000);
    QCOMPARE(ready, 1);
    QCOMPARE(m_page->m_penFrameMap.keys(), QStringList{kRed});
    QCOMPARE(m_page->m_cutPathPltDataMap.keys(), QStringList{QStringLiteral("_ct_jc")});
    // The job has 3000 pen and 3000 cut squares, so the total must be more than one command per
    // path.
    QVERIFY(m_page->m_totalCmdCount > 6000);
}

void TestMakePageCutData::clearWaitsForTheRunningPreparation()
{
    bigJob(3000);
    m_page->m_penFrameMap = {{QStringLiteral("old"), {QByteArray("x")}}};
    bool ready = false;
    QVERIFY(m_page->prepareCutData([&] {
        // Set before the checks: a failed QVERIFY leaves only this lambda, and the wait below
        // would otherwise run its full 30 seconds.
        ready = true;
        // the clear asked for meanwhile has been done when the run ends
        QVERIFY(m_page->m_penFrameMap.isEmpty());
        QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
        QCOMPARE(m_page->m_totalCmdCount, 0);
    }));
    // Only noted while the job runs. It is carried out at the end, where it also discards the
    // results of that run, so the callback sees empty maps and not the new data.
    m_page->clearCutData();
    // nothing is emptied under the running preparation
    QCOMPARE(m_page->m_penFrameMap.keys(), QStringList{QStringLiteral("old")});
    QTRY_VERIFY_WITH_TIMEOUT(ready, 30000);
    // a clear with nothing running is at once
    m_page->m_cmdCountMap = {{kRed, 3}};
    m_page->clearCutData();
    QVERIFY(m_page->m_cmdCountMap.isEmpty());
}

void TestMakePageCutData::pageGoneWhilePreparing()
{
    bigJob(3000);
    bool ready = false;
    QVERIFY(m_page->prepareCutData([&ready] { ready = true; }));
    m_page.reset();   // waits for the job; its end is never applied
    // Gives a queued end of the job the chance to arrive. The flag lives on this stack frame, so a
    // late callback would still be seen here.
    QTest::qWait(50);
    QVERIFY(!ready);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here, after
// the declaration.
FERROW_TEST_MAIN(TestMakePageCutData)
#include "tst_makepagecutdata.moc"
