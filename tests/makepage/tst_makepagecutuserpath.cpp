// A user's cut through the real window: a design of two colours is made on
// a T7 machine connected over a pseudo-terminal, a material is chosen, the
// start goes out, every packet reaches the machine, the progress reaches
// 100 % on the main page and, once the machine has put the mat out, the next
// mat is selected.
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

}

class TestMakePageCutUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutReachesTheMachineAndTheNextMat();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageCutUserPath::initTestCase()
{
    startWindow(m_translator);
    connectT7(m_peer, "T7SN75");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageCutUserPath::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageCutUserPath::cutReachesTheMachineAndTheNextMat()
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
    // steps: the machine checks the mat
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    m_peer.clear();
    js(homePage(), "Ferrow.log.length = 0");
    const QString shown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("material"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);

    // Start (the machine reports its own start once the mat is checked): the
    // mat's packets go out one per answer, all of them
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 20000);
    QVERIFY(m_peer.acceptedPackets().join().startsWith("IN;"));
    QCOMPARE(m_peer.acceptedPackets().size(), m_peer.packets().size());
    QCOMPARE(m_peer.badPackets(), 0);
    QVERIFY(m_peer.commands().contains(QByteArray("SP500;")));
    QTRY_VERIFY(received(QStringLiteral("onStartCut")).contains(QStringLiteral("0")));

    // The machine's progress reaches 100 %: the mat is done, the other is left
    m_peer.sendRate(50);
    m_peer.sendRate(100);
    QTRY_VERIFY_WITH_TIMEOUT(received(QStringLiteral("onUpdateCutCurrRate")).contains(QStringLiteral("100")), 10000);
    QTRY_VERIFY(page->materSetMap().value(1)->isCutting());
    QTRY_COMPARE(received(QStringLiteral("onCutFinish")), QStringList{QString()});
    QTRY_COMPARE(js(homePage(), "document.querySelector('.make-note').textContent").toString(),
                 QStringLiteral("This mat is cut. Unload it from the machine."));

    // The machine has put the mat out: the next mat is selected
    m_peer.send("SSSUPLOADFINISH;");
    QTRY_COMPARE(page->currentIndex(), 2);
    QVERIFY(page->materSetMap().value(2)->isCurrent());
    QVERIFY(!page->materSetMap().value(1)->isCurrent());
}

FERROW_TEST_MAIN(TestMakePageCutUserPath)
#include "tst_makepagecutuserpath.moc"
