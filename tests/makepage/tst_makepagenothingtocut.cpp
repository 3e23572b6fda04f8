// A design whose shapes carry no cut type gives mats with nothing for the
// machine to make: through the real window, on a T7 machine over a
// pseudo-terminal, neither the page's Start nor the machine's own start key
// starts such a mat; the page says why and how to give the shapes a cut type,
// and the machine gets no job.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "klwarningwidget.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QLabel>

using namespace UserPathTest;
using namespace WebTest;

namespace {

const QString kNote = QStringLiteral("document.querySelector('.make-note').textContent");

bool shown(const QString& action)
{
    return js(homePage(), QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden").arg(action)).toBool();
}

// Stroke-only outlines without a cut type.
QByteArray outlinesOnly()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
           "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"none\" stroke=\"#000000\"/>"
           "<circle cx=\"300\" cy=\"200\" r=\"60\" fill=\"none\" stroke=\"#000000\"/></svg>";
}

}

class TestMakePageNothingToCut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void neitherStartNorTheMachinesKeyStartsIt();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageNothingToCut::initTestCase()
{
    startWindow(m_translator);
    // the machine presses its own start key once the mat is checked
    m_peer.setStartOnCheck(true);
    connectT7(m_peer, "T7SN73");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageNothingToCut::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageNothingToCut::neitherStartNorTheMachinesKeyStartsIt()
{
    window()->showCanvasView();
    QVERIFY(openDesign(outlinesOnly()));
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QTRY_VERIFY(!page->materSetMap().isEmpty() && !page->isApplying());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    QTRY_VERIFY(shown(QStringLiteral("material")));

    // the material: the mat is checked and the machine presses its start key
    m_peer.clear();
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page->nothingToCutWarning() && page->nothingToCutWarning()->isVisible(), 10000);
    auto* warning = qobject_cast<KLWarningWidget*>(page->nothingToCutWarning());
    QVERIFY(warning);
    bool toldHow = false;
    for (QLabel* label : warning->findChildren<QLabel*>())
        toldHow = toldHow || label->text().contains(QStringLiteral("give them a cut type"));
    QVERIFY(toldHow);
    QTRY_COMPARE(js(homePage(), kNote).toString(), QStringLiteral("Choose the material of the mat."));
    QVERIFY(!m_peer.commands().join().contains("SSSDDDTOTALCUT"));
    QVERIFY(m_peer.packets().isEmpty());
    warning->close();

    // the page's Start after another check: refused the same way
    m_peer.setStartOnCheck(false);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Vinyl\"]")));
    QTRY_VERIFY(shown(QStringLiteral("start")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(page->nothingToCutWarning() && page->nothingToCutWarning()->isVisible(), 10000);
    QTRY_COMPARE(js(homePage(), kNote).toString(), QStringLiteral("Choose the material of the mat."));
    QVERIFY(!m_peer.commands().join().contains("SSSDDDTOTALCUT"));
    QVERIFY(m_peer.packets().isEmpty());
}

FERROW_TEST_MAIN(TestMakePageNothingToCut)
#include "tst_makepagenothingtocut.moc"
