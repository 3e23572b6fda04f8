// A user's cut on a T6 machine through the real window: a design of two
// colours is made on a T6 connected over a pseudo-terminal, a material is
// chosen, the machine loads the mat, the start goes out, every frame of the
// cut file reaches the machine, the progress reaches 100 % on the main page
// and, once the machine has put the mat out, the next mat is selected; a
// pause and Continue on the main page hold the job on the machine and send
// the rest of the file, every packet once, the steps following the machine.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QJsonArray>
#include <QPushButton>

using namespace UserPathTest;
using namespace WebTest;

namespace {

// A red square and a blue saw of 60 teeth: the blue mat's file takes
// several packets.
QByteArray twoColours()
{
    QByteArray saw = "M20 140";
    for (int i = 0; i < 60; ++i)
        saw += " L" + QByteArray::number(25 + 7 * i) + " " + (i % 2 ? "150" : "190");
    saw += " L450 200 L20 200 Z";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
           "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
           "<path d=\"" + saw + "\" fill=\"#0000FF\" ctype=\"_ct_jc\"/></svg>";
}

const QString kStatus = QStringLiteral("document.querySelector('.status').textContent");

}

class TestMakePageCutUserPathT6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutReachesTheMachineAndTheNextMat();
    void pauseHoldsTheJobAndContinueSendsTheRest();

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
    // Make on the home page: one mat per colour
    MakePageWindow* page = openAndSelectFirstMat(twoColours(), 2, 2);
    if (!page)
        return;

    // Next, then the material of the first mat on the home page's make
    // steps: the paper left in the machine goes out, then the machine is
    // asked to load the mat
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    m_peer.clear();
    js(homePage(), "Ferrow.log.length = 0");
    QTRY_VERIFY(shown(QStringLiteral("material")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY2_WITH_TIMEOUT(t6Codes(m_peer).contains(QStringLiteral("bb59")), qPrintable(t6Codes(m_peer).join(',')),
                              10000);

    // The user feeds the mat; the machine reports it ready: the page asks it
    // to get ready to cut
    m_peer.loadPaper();
    QTRY_VERIFY2(t6Codes(m_peer).contains(QStringLiteral("bb61")), qPrintable(t6Codes(m_peer).join(',')));

    // Start: the head, blade, tool type and pressure are set, then the cut
    // file goes out one frame per acknowledgement, all of it
    QTRY_VERIFY(shown(QStringLiteral("start")));
    QSignalSpy file(&m_peer, &T6Peer::sig_cutFileReceived);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QVERIFY2(file.wait(20000), qPrintable(t6Codes(m_peer).join(',')));
    QVERIFY(m_peer.cutFileComplete());
    QVERIFY(m_peer.cutFile().startsWith("IN;"));
    QCOMPARE(quint32(m_peer.cutFile().size()), m_peer.cutFileSize());
    QCOMPARE(m_peer.badSums(), 0);
    QCOMPARE(m_peer.badChecks(), 0);
    QTRY_VERIFY(received(QStringLiteral("onStartCut")).contains(QStringLiteral("0")));

    // The machine's progress reaches 100 % and it reports the pass done: the
    // mat is done, the other is left
    m_peer.sendReply(t6Report(0x45, 50));
    QTRY_COMPARE(note(), QStringLiteral("Cutting: 50 %"));
    m_peer.sendReply(t6Report(0x45, 100));
    m_peer.sendReply(t6Report(0x67, 1));
    QTRY_VERIFY_WITH_TIMEOUT(received(QStringLiteral("onUpdateCutCurrRate")).contains(QStringLiteral("100")), 10000);
    QTRY_VERIFY(page->materSetMap().value(1)->isCutting());
    QTRY_COMPARE(received(QStringLiteral("onCutFinish")), QStringList{QString()});
    QTRY_COMPARE(note(), QStringLiteral("This mat is cut. Unload it from the machine."));

    // The machine has put the mat out: the next mat is selected
    m_peer.sendReply(t6Report(0x69, 0));
    QTRY_COMPARE(page->currentIndex(), 2);
    QVERIFY(page->materSetMap().value(2)->isCurrent());
    QVERIFY(!page->materSetMap().value(1)->isCurrent());
}

void TestMakePageCutUserPathT6::pauseHoldsTheJobAndContinueSendsTheRest()
{
    // The second mat, after the first: its material, the mat fed, then
    // Start, the machine holding back its answer to the file's first packet
    MakePageWindow* page = window()->makePage();
    QVERIFY(page);
    QTRY_COMPARE(page->currentIndex(), 2);
    QTRY_VERIFY(shown(QStringLiteral("material")));
    // The answer is held back over page round trips: the adapter waits for
    // it instead of sending the packet again.
    Kalvo::DeviceManager::instance()->adapterT6()->setAckTimeout(60000);
    m_peer.clear();
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Vinyl\"]")));
    QTRY_VERIFY2_WITH_TIMEOUT(t6Codes(m_peer).contains(QStringLiteral("bb59")), qPrintable(t6Codes(m_peer).join(',')),
                              10000);
    m_peer.loadPaper();
    QTRY_VERIFY2(t6Codes(m_peer).contains(QStringLiteral("bb61")), qPrintable(t6Codes(m_peer).join(',')));
    QTRY_VERIFY(shown(QStringLiteral("start")));
    m_peer.setAcknowledge(false);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_peer.fileIndices().isEmpty(), 20000);
    QCOMPARE(m_peer.fileIndices(), QList<int>{1});

    // Pause: the machine is told, holds the job and reports its pause; the
    // answer it then gives sends nothing more
    QTRY_VERIFY(shown(QStringLiteral("pause")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"pause\"]")));
    QTRY_VERIFY2(t6Codes(m_peer).contains(QStringLiteral("bb63")), qPrintable(t6Codes(m_peer).join(',')));
    QVERIFY(m_peer.paused());
    QTRY_COMPARE(js(homePage(), kStatus).toString(), QStringLiteral("Make: paused"));
    QCOMPARE(note(), QStringLiteral("Paused"));
    m_peer.setAcknowledge(true);
    m_peer.acknowledgeLast();
    // two serial number round trips: the answer is read, and anything sent on it has arrived
    for (int trip = 0; trip < 2; ++trip) {
        QSignalSpy serial(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_transportSN);
        Kalvo::DeviceManager::instance()->getSNNumber(false);
        QVERIFY(serial.wait(5000));
    }
    QCOMPARE(m_peer.fileIndices(), QList<int>{1});

    // Continue: the machine is told and reports it goes on; the rest of the
    // file goes out, every packet once and in order
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"resume\"]")));
    QCOMPARE(note(), QStringLiteral("Continuing..."));
    QTRY_VERIFY2_WITH_TIMEOUT(m_peer.cutFileComplete(), qPrintable(t6Codes(m_peer).join(',')), 20000);
    QVERIFY(!m_peer.paused());
    QCOMPARE(t6Codes(m_peer).count(QStringLiteral("bb63")), 2);
    const QList<int> indices = m_peer.fileIndices();
    QVERIFY2(indices.size() > 3, qPrintable(QString::number(indices.size())));
    for (int i = 0; i + 1 < indices.size(); ++i)
        QCOMPARE(indices.at(i), i + 1);
    QCOMPARE(indices.last(), 0);
    QVERIFY(m_peer.cutFile().startsWith("IN;"));
    QCOMPARE(quint32(m_peer.cutFile().size()), m_peer.cutFileSize());
    QCOMPARE(m_peer.badSums(), 0);
    QCOMPARE(m_peer.badChecks(), 0);
    QTRY_COMPARE(js(homePage(), kStatus).toString(), QStringLiteral("Make: continuing"));

    // The machine's progress: the steps show it cutting
    m_peer.sendReply(t6Report(0x45, 40));
    QTRY_COMPARE(note(), QStringLiteral("Cutting: 40 %"));
}

FERROW_TEST_MAIN(TestMakePageCutUserPathT6)
#include "tst_makepagecutuserpatht6.moc"
