// A user's cut on a T6 machine through the real window: a design of two
// colours is made on a T6 connected over a pseudo-terminal, a material is
// chosen, the machine loads the mat, the start goes out, every frame of the
// cut file reaches the machine, the progress reaches 100 % on the main page
// and, once the machine has put the mat out, the next mat is selected.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QJsonArray>
#include <QPushButton>

using namespace UserPathTest;
using namespace WebTest;

namespace {

const QByteArray kTwoColours =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
    "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
    "<rect x=\"20\" y=\"140\" width=\"90\" height=\"50\" fill=\"#0000FF\" ctype=\"_ct_jc\"/>"
    "</svg>";

// Payloads of the messages with that method the home page received.
QStringList received(const QString& method)
{
    const QVariant list = js(homePage(), QStringLiteral("JSON.stringify(Ferrow.log.filter(function (e) { return "
                                                        "e.dir === 'in' && e.method === '%1'; }).map(function (e) "
                                                        "{ return e.payload; }))")
                                             .arg(method));
    QStringList payloads;
    for (const QJsonValue& v : QJsonDocument::fromJson(list.toString().toUtf8()).array())
        payloads << v.toString();
    return payloads;
}

// A report of the machine: AA, code, three bytes of body, the value last.
QByteArray report(quint8 code, quint8 value)
{
    QByteArray plain = QByteArray::fromHex("AA00");
    plain.append(char(code));
    plain.append(QByteArray::fromHex("03000000"));
    plain.append(char(value));
    return plain;
}

// The codes of the command blocks the machine received, as hex pairs
// ("bb48" sets the head), oldest first.
QStringList codes(const T6Peer& peer)
{
    QStringList list;
    for (const QByteArray& block : peer.commands())
        list << QString::fromLatin1(block.left(1).toHex() + block.mid(2, 1).toHex());
    return list;
}

const QString kNote = QStringLiteral("document.querySelector('.make-note').textContent");

}

class TestMakePageCutUserPathT6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutReachesTheMachineAndTheNextMat();

private:
    T6Peer m_peer;
    QTranslator m_translator;
};

void TestMakePageCutUserPathT6::initTestCase()
{
    startWindow(m_translator);
    m_peer.setBladeCode("FP1");
    connectT6(m_peer, "T6SN61");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageCutUserPathT6::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageCutUserPathT6::cutReachesTheMachineAndTheNextMat()
{
    openUngrouped(kTwoColours, 2);
    if (QTest::currentTestFailed())
        return;

    // Make on the home page: one mat per colour
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QTRY_COMPARE(page->materSetMap().size(), 2);
    QTRY_VERIFY(!page->isApplying());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTRY_COMPARE(page->currentIndex(), 1);

    // Next, then the material of the first mat on the home page's make
    // steps: the paper left in the machine goes out, then the machine is
    // asked to load the mat
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    m_peer.clear();
    js(homePage(), "Ferrow.log.length = 0");
    const QString shown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("material"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY2_WITH_TIMEOUT(codes(m_peer).contains(QStringLiteral("bb59")), qPrintable(codes(m_peer).join(',')),
                              10000);

    // The user feeds the mat; the machine reports it ready: the page asks it
    // to get ready to cut
    m_peer.loadPaper();
    QTRY_VERIFY2(codes(m_peer).contains(QStringLiteral("bb61")), qPrintable(codes(m_peer).join(',')));

    // Start: the head, blade, tool type and pressure are set, then the cut
    // file goes out one frame per acknowledgement, all of it
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("start"))).toBool());
    QSignalSpy file(&m_peer, &T6Peer::sig_cutFileReceived);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QVERIFY2(file.wait(20000), qPrintable(codes(m_peer).join(',')));
    QVERIFY(m_peer.cutFileComplete());
    QVERIFY(m_peer.cutFile().startsWith("IN;"));
    QCOMPARE(quint32(m_peer.cutFile().size()), m_peer.cutFileSize());
    QCOMPARE(m_peer.badSums(), 0);
    QCOMPARE(m_peer.badChecks(), 0);
    QTRY_VERIFY(received(QStringLiteral("onStartCut")).contains(QStringLiteral("0")));

    // The machine's progress reaches 100 % and it reports the pass done: the
    // mat is done, the other is left
    m_peer.sendReply(report(0x45, 50));
    QTRY_COMPARE(js(homePage(), kNote).toString(), QStringLiteral("Cutting: 50 %"));
    m_peer.sendReply(report(0x45, 100));
    m_peer.sendReply(report(0x67, 1));
    QTRY_VERIFY_WITH_TIMEOUT(received(QStringLiteral("onUpdateCutCurrRate")).contains(QStringLiteral("100")), 10000);
    QTRY_VERIFY(page->materSetMap().value(1)->isCutting());
    QTRY_COMPARE(received(QStringLiteral("onCutFinish")), QStringList{QString()});
    QTRY_COMPARE(js(homePage(), kNote).toString(), QStringLiteral("This mat is cut. Unload it from the machine."));

    // The machine has put the mat out: the next mat is selected
    m_peer.sendReply(report(0x69, 0));
    QTRY_COMPARE(page->currentIndex(), 2);
    QVERIFY(page->materSetMap().value(2)->isCurrent());
    QVERIFY(!page->materSetMap().value(1)->isCurrent());
}

FERROW_TEST_MAIN(TestMakePageCutUserPathT6)
#include "tst_makepagecutuserpatht6.moc"
