// A design whose shapes carry no cut type gives mats with nothing for the
// machine to make: through the real window, on a T6, a T7 and a T8 machine
// over pseudo-terminals, the mat's card says so before anything is asked,
// Next does not offer the material, the page says why and how to give the
// shapes a cut type, and the machine is neither asked to check a mat nor to
// feed one. Start on such a mat is refused on every family (and the start
// key of a T6 or T7); on a T8 no blade calibration is offered for it.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "klcommondialog.h"
#include "klwarningwidget.h"
#include "matersetwidget.h"
#include "multilinelabel.h"
#include "platepushbutton.h"

#include <QLabel>

using namespace UserPathTest;
using namespace WebTest;

namespace {

// Stroke-only outlines without a cut type.
QByteArray outlinesOnly()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
           "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"none\" stroke=\"#000000\"/>"
           "<circle cx=\"300\" cy=\"200\" r=\"60\" fill=\"none\" stroke=\"#000000\"/></svg>";
}

bool anyStartsWith(const QList<QByteArray>& commands, const QByteArray& prefix)
{
    return std::any_of(commands.cbegin(), commands.cend(),
                       [&prefix](const QByteArray& command) { return command.startsWith(prefix); });
}

// A T8 on the peer's pseudo-terminal, the only serial port, connected like
// a real one and the current machine.
void connectT8(AsciiPeer& peer, const QByteArray& serialNumber)
{
    QVERIFY(peer.open());
    peer.setSerialNumber(serialNumber);
    peer.setFirmwareText("T8_V3.0.2");
    MachineConnection::connect(peer.portPath(), QStringLiteral("T8"), QStringLiteral("Nova Notch Ultra"),
                               QStringLiteral("T8"));
}

// The blade-calibration box on screen, or null.
Kalvo::KLCommonDialog* calibrationBox()
{
    for (Kalvo::KLCommonDialog* dialog : window()->findChildren<Kalvo::KLCommonDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

}

class TestMakePageNothingToCut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void theCardSaysItAndNoMaterialIsOffered_data();
    void theCardSaysItAndNoMaterialIsOffered();

private:
    // Connects the family's peer; false when it failed.
    bool connectFamily(const QString& family);
    // A query sent and answered: what the page sent before has arrived.
    bool probeAnswered(const QString& family);
    // Whether the machine was asked for anything of a mat.
    bool machineAskedForTheMat(const QString& family) const;

    T6Peer m_t6;
    AsciiPeer m_t7{AsciiPeer::T7};
    AsciiPeer m_t8{AsciiPeer::T8};
    QTranslator m_translator;
};

void TestMakePageNothingToCut::initTestCase()
{
    startWindow(m_translator);
}

void TestMakePageNothingToCut::cleanup()
{
    if (MakePageWindow* page = window()->makePage()) {
        for (QWidget* warning : {page->nothingToCutWarning()}) {
            if (warning)
                warning->close();
        }
    }
    if (Kalvo::KLCommonDialog* box = calibrationBox())
        box->close();
    window()->onMakeView(QStringLiteral("{\"id\":\"makeFinish\"}"), nullptr);
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_Canvas));
    disconnectMachine();
}

void TestMakePageNothingToCut::cleanupTestCase()
{
    disconnectMachine();
}

bool TestMakePageNothingToCut::connectFamily(const QString& family)
{
    if (family == QLatin1String("T6"))
        connectT6(m_t6, "T6SN63");
    else if (family == QLatin1String("T7"))
        connectT7(m_t7, "T7SN73");
    else
        connectT8(m_t8, "T8SN83");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    return !QTest::currentTestFailed();
}

bool TestMakePageNothingToCut::probeAnswered(const QString& family)
{
    // the firmware version: every family answers it, after what came before
    Q_UNUSED(family)
    QSignalSpy version(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
    Kalvo::DeviceManager::instance()->getFirmwareVersion();
    return version.wait(10000);
}

bool TestMakePageNothingToCut::machineAskedForTheMat(const QString& family) const
{
    if (family == QLatin1String("T6")) {
        const QStringList sent = t6Codes(m_t6);
        return sent.contains(QStringLiteral("aa39")) || sent.contains(QStringLiteral("bb59"))
            || !m_t6.cutFile().isEmpty();
    }
    const AsciiPeer& peer = family == QLatin1String("T7") ? m_t7 : m_t8;
    const QList<QByteArray> sent = peer.commands();
    return anyStartsWith(sent, "SSSSTART:") || anyStartsWith(sent, "SSSUPLOAD;")
        || anyStartsWith(sent, "SSSDDDTOTALCUT") || !peer.packets().isEmpty();
}

void TestMakePageNothingToCut::theCardSaysItAndNoMaterialIsOffered_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("T6") << QStringLiteral("T6");
    QTest::newRow("T7") << QStringLiteral("T7");
    QTest::newRow("T8") << QStringLiteral("T8");
}

void TestMakePageNothingToCut::theCardSaysItAndNoMaterialIsOffered()
{
    QFETCH(QString, family);
    QVERIFY(connectFamily(family));
    KLConfigManager::instance()->setPressCalibration(true);
    window()->showCanvasView();
    QVERIFY(openDesign(outlinesOnly()));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"make\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(window()->makePage() && window()->makePage()->isVisible(), 10000);
    MakePageWindow* page = window()->makePage();
    QTRY_VERIFY(!page->materSetMap().isEmpty() && !page->isApplying());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());

    // the card says it before anything is asked: its operations row
    MaterSetWidget* card = page->materSetMap().value(1);
    QVERIFY(card);
    QTRY_VERIFY(card->isNothingToCut());
    QCOMPARE(card->opTypeLabel()->text(), QStringLiteral("Nothing to cut"));
    QVERIFY(card->opTypeLabel()->toolTip().contains(QStringLiteral("No cut type")));

    // Next: refused with the word, no material offered, nothing asked of the machine
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    m_t6.clear();
    m_t7.clear();
    m_t8.clear();
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->nothingToCutWarning() && page->nothingToCutWarning()->isVisible(), 10000);
    auto* warning = qobject_cast<KLWarningWidget*>(page->nothingToCutWarning());
    QVERIFY(warning);
    bool toldHow = false;
    for (QLabel* label : warning->findChildren<QLabel*>())
        toldHow = toldHow || label->text().contains(QStringLiteral("give them a cut type"));
    QVERIFY(toldHow);
    QVERIFY(!page->isCutting());
    QVERIFY(!offered(QStringLiteral("material")));
    QVERIFY(!offered(QStringLiteral("start")));
    warning->close();

    // Start, and the machine's own start key, on such a mat: refused too,
    // and a T8 offers no blade calibration for it
    QSignalSpy reset(page, &MakePageWindow::sig_initCut);
    window()->onMakeView(QStringLiteral("{\"id\":\"cutStrat\"}"), nullptr);
    QTRY_VERIFY(page->nothingToCutWarning() && page->nothingToCutWarning()->isVisible());
    QCOMPARE(reset.count(), 1);
    QVERIFY(!calibrationBox());
    page->nothingToCutWarning()->close();
    if (family != QLatin1String("T8")) {
        // a T8 has no start key of its own
        QSignalSpy started(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_responseStartCut);
        if (family == QLatin1String("T6"))
            m_t6.sendReply(t6Report(0x62, 0));   // the start key
        else
            m_t7.send("SSSSTART;");
        QVERIFY(started.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(page->nothingToCutWarning() && page->nothingToCutWarning()->isVisible(), 10000);
        QCOMPARE(reset.count(), 2);
    }

    // a query answered after it all: what the page sent has reached the machine
    QVERIFY(probeAnswered(family));
    QVERIFY2(!machineAskedForTheMat(family), qPrintable(family));
}

FERROW_TEST_MAIN(TestMakePageNothingToCut)
#include "tst_makepagenothingtocut.moc"
