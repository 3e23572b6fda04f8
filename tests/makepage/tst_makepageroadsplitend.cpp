// The T7 road of a job whose end falls across two packets: the program
// sends a job in packets of 200 bytes, and this design's job is a little
// longer than a whole number of them, so its closing "!PG;" begins in one
// packet and ends in the next. The peer host plays it to its end as the
// machine does: the steps show the cut's progress, and every mat is cut.
#include "testmain.h"
#include "roadtesthelpers.h"

using namespace RoadTest;

namespace {

// One mat: two rectangles of one colour whose job on card stock is 403
// bytes, so its last packet holds only "PG;". Their heights put the far
// edge of each between 1,000 and 9,999 machine units, a few pixels from
// either end: every coordinate of the job keeps its number of digits.
const char kDesign[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
                       "<rect x=\"20\" y=\"20\" width=\"80\" height=\"75\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
                       "<rect x=\"200\" y=\"120\" width=\"90\" height=\"75\" fill=\"#FF0000\" ctype=\"_ct_jc\"/></svg>";

// The sizes of the packets the peer reported since line `from`, in order.
QList<int> packetSizes(const PeerHost& peer, int from)
{
    static const QRegularExpression line(QStringLiteral("^packet (\\d+) bytes$"));
    QList<int> sizes;
    for (const QString& text : peer.lines().mid(from)) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            sizes << match.captured(1).toInt();
    }
    return sizes;
}

}

class TestMakePageRoadSplitEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theT7IsPicked();
    void aJobWhoseEndFallsAcrossTwoPacketsIsCut();
    void cleanupTestCase();

private:
    PeerHost m_peer;
    QTranslator m_translator;
};

void TestMakePageRoadSplitEnd::initTestCase()
{
    startFirstRun(m_translator, m_peer, QStringLiteral("t7"));
}

void TestMakePageRoadSplitEnd::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageRoadSplitEnd::theT7IsPicked()
{
    pickFamily(QStringLiteral("T7"), QStringLiteral("T7SN70"));
    QVERIFY(Common::Instance()->currentMachineIsT7());
}

void TestMakePageRoadSplitEnd::aJobWhoseEndFallsAcrossTwoPacketsIsCut()
{
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    openUngrouped(kDesign, 2);
    makeOnHomePage();
    MakePageWindow* page = window()->makePage();
    QVERIFY(page);
    selectFirstMat(page, 1);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->isCutting() && offered(QStringLiteral("material")), 10000);
    pickMaterial(QStringLiteral("Card stock"));
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 15000);

    const int from = m_peer.lines().size();
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    // the whole job accepted
    QByteArray job;
    QVERIFY2(QTest::qWaitFor([this, &job] { return (job = m_peer.job()).endsWith("!PG;"); }, 30000),
             job.right(200).constData());
    // its end falls across the last two packets: the last holds "PG;"
    const QList<int> sizes = packetSizes(m_peer, from);
    QStringList sizeTexts;
    for (const int size : sizes)
        sizeTexts << QString::number(size);
    QVERIFY2(sizes.size() == (job.size() + 199) / 200 && sizes.last() == 3,
             qPrintable(QStringLiteral("%1 bytes in packets of %2: %3")
                            .arg(QString::number(job.size()), sizeTexts.join(QLatin1Char(',')), QString::fromLatin1(job))));

    // the machine reports the cut's progress to its end
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Every mat is cut."), 30000);
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
}

FERROW_TEST_MAIN(TestMakePageRoadSplitEnd)
#include "tst_makepageroadsplitend.moc"
