// One run of a two-mat job for one machine family (CUT_FAMILY: 6, 7 or 8)
// against a machine peer on a pseudo-terminal, with the stand-in main page
// loaded in the web engine: the job reaches the machine whole, the machine's
// reports end the pass and the mat, and the main page receives the run's
// messages ("onStartCut", "updateMakeStep", "onCutFinish", "onMakeUnload"),
// and the run's log lines are English.
#include "cutruntesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "logcapture.h"
#include "testmain.h"
#include "webtest.h"

#include "makewarningwidgett6.h"
#include "matersetwidget.h"
#include "webviewpool.h"

#include "cutreportcontext.h"
#include "klconfigmanager.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTranslator>
#include <QWebEngineView>
#include <memory>

using namespace CutRunTest;
using namespace WebTest;

namespace {

// A report of the T6 machine: AA, code, three bytes of body, the value last.
QByteArray t6Report(quint8 code, quint8 value)
{
    QByteArray plain = QByteArray::fromHex("AA00");
    plain.append(char(code));
    plain.append(QByteArray::fromHex("03000000"));
    plain.append(char(value));
    return plain;
}

}

class TestMakePageCutFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void runReachesTheMachineAndTheMainPage();

private:
    // Methods of the messages the main page received, oldest first.
    QStringList pageMethods();
    QStringList pagePayloads(const QString& method);
    MaterSetWidget* addCard(MakePageWindow* page);
    void runT6(MakePageWindow* page);
    void runAscii(MakePageWindow* page, bool t8);

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<WebViewPool> m_pool;
    QWebEngineView* m_main = nullptr;
    QTranslator m_translator;
    std::unique_ptr<T6Peer> m_t6;
    std::unique_ptr<AsciiPeer> m_ascii;
};

void TestMakePageCutFlow::initTestCase()
{
    if (CUT_FAMILY == 6) {
        m_t6 = std::make_unique<T6Peer>();
        linkMachine(m_translator, *m_t6, kT6);
    } else {
        m_ascii = std::make_unique<AsciiPeer>(CUT_FAMILY == 8 ? AsciiPeer::T8 : AsciiPeer::T7);
        linkMachine(m_translator, *m_ascii, CUT_FAMILY == 8 ? kT8 : kT7);
        useFastAsciiTimings();
    }
    useBuiltWebFolder();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 800);
    m_window->show();
    m_pool = std::make_unique<WebViewPool>(nullptr, 1);
    m_pool->showView(pageKey("MainPage"), m_window.get(), QRect(0, 0, 460, 800));
    m_main = m_pool->getWebViewFromUrl(pageKey("MainPage"));
    KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
    QVERIFY(m_main && mainPage);
    QSignalSpy ready(mainPage, &KLWebCommon::jsInit);
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() == 1, 20000);

}

void TestMakePageCutFlow::cleanupTestCase()
{
    manager()->disconnectDevice();
    manager()->resetDeviceManager();
    m_pool.reset();
    m_window.reset();
}

QStringList TestMakePageCutFlow::pageMethods()
{
    const QVariant list =
        js(m_main, "JSON.stringify(Ferrow.log.filter(function (e) { return e.dir === 'in'; })"
                   ".map(function (e) { return e.method; }))");
    QStringList methods;
    for (const QJsonValue& v : QJsonDocument::fromJson(list.toString().toUtf8()).array())
        methods << v.toString();
    return methods;
}

QStringList TestMakePageCutFlow::pagePayloads(const QString& method)
{
    const QVariant list = js(m_main, QStringLiteral("JSON.stringify(Ferrow.log.filter(function (e) { return e.dir "
                                                    "=== 'in' && e.method === '%1'; }).map(function (e) { return "
                                                    "e.payload; }))")
                                         .arg(method));
    QStringList payloads;
    for (const QJsonValue& v : QJsonDocument::fromJson(list.toString().toUtf8()).array())
        payloads << v.toString();
    return payloads;
}

MaterSetWidget* TestMakePageCutFlow::addCard(MakePageWindow* page)
{
    auto* card = new MaterSetWidget(page);
    card->setPlateData(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    card->initWin();
    const int index = page->m_materSetMap.size() + 1;
    card->setIndex(index);
    page->m_materSetMap.insert(index, card);
    page->m_curIndex = 1;
    return card;
}

void TestMakePageCutFlow::runT6(MakePageWindow* page)
{
    // The mat's base cut, and the blade the machine reports ("AB") chosen for it.
    page->m_toolPathMap = {{1, {toolPath(rectPath(2 * kU, 2 * kU, 5 * kU, 4 * kU), QStringLiteral("_ct_jc"))}}};
    page->m_knifeSelectList = {{QStringLiteral("AB"), QStringLiteral("k-base")}};
    page->ProcessT6CutData();
    QTRY_VERIFY(!page->isPreparingCutData());
    QCOMPARE(page->m_cutTypeList, QStringList{QStringLiteral("_ct_jc")});

    QSignalSpy file(m_t6.get(), &T6Peer::sig_cutFileReceived);
    page->slot_responseStartCut();
    // head, blade code, tool type, pressure, then the framed file one frame per answer
    QVERIFY2(file.wait(15000), qPrintable(t6Words(*m_t6).join(QLatin1Char(','))));
    QVERIFY(m_t6->cutFileComplete());
    QVERIFY(m_t6->cutFile().startsWith("IN;"));
    QCOMPARE(m_t6->badSums(), 0);
    QTRY_VERIFY(page->m_cutPathPltDataMap.isEmpty());
    QCOMPARE(t6Words(*m_t6).mid(0, 4),
             (QStringList{QStringLiteral("head:2"), QStringLiteral("blade?"), QStringLiteral("type:0"),
                          QStringLiteral("pressure:200")}));

    // The machine's progress and its end of the pass: the mat is done.
    QSignalSpy rate(page, &MakePageWindow::sig_updateCutCurrRate);
    m_t6->sendReply(t6Report(0x45, 60));
    QTRY_VERIFY(!rate.isEmpty());
    QCOMPARE(rate.last().first().toInt(), 60);
    m_t6->sendReply(t6Report(0x67, 1));
    QTRY_VERIFY(page->m_materSetMap.value(1)->isCutting());
    QCOMPARE(rate.last().first().toInt(), 100);
    // two eject requests; the machine reports each paper out: the next mat is chosen
    QTRY_COMPARE(t6Words(*m_t6).count(QStringLiteral("eject")), 2);
    m_t6->sendReply(t6Report(0x69, 0));
    m_t6->sendReply(t6Report(0x69, 0));
    QTRY_COMPARE(page->m_curIndex, 2);
    QTRY_VERIFY(page->m_materSetMap.value(2)->isCurrent());
    QCOMPARE(t6Words(*m_t6).count(QStringLiteral("eject")), 2);

    // A cancel on the machine: the paper is asked for again.
    m_t6->sendReply(t6Report(0x67, 3));
    QTRY_VERIFY(!pagePayloads(QStringLiteral("onMakeUnload")).isEmpty());
}

void TestMakePageCutFlow::runAscii(MakePageWindow* page, bool t8)
{
    // A pen pass and a blade pass.
    page->m_penPathDataMap = {{QStringLiteral("#000000"), {square(100, 100, 400)}}};
    page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), square(600, 600, 900)}};
    page->slot_responseStartCut();
    QTRY_VERIFY_WITH_TIMEOUT(!m_ascii->acceptedPackets().isEmpty(), 10000);
    QTRY_VERIFY(page->m_penFrameMap.isEmpty());
    QVERIFY(!page->m_cutPathPltDataMap.isEmpty());
    const int total = page->m_totalCmdCount;
    const int penShare = 100 * page->m_doneCmdCount / total;

    // The machine's progress reaches the pen pass's share: the tool is changed.
    QSignalSpy switched(page, &MakePageWindow::sig_switchTool);
    m_ascii->sendRate(penShare + 1);
    QTRY_COMPARE(switched.count(), 1);
    // the peer reads the command from the link after the page reported it
    QTRY_VERIFY(asciiWords(*m_ascii).contains(QStringLiteral("SSSCUTGTORPCPOS")));
    // the main page's "cutNext": the blade pass goes out whole
    page->slot_cutNext();
    QTRY_VERIFY(page->m_cutPathPltDataMap.isEmpty());
    QTRY_VERIFY(m_ascii->acceptedPackets().join().endsWith("!PG;"));

    m_ascii->sendRate(100);
    QTRY_VERIFY(page->m_materSetMap.value(1)->isCutting());
    if (t8) {
        // a T8 page goes to the next mat by itself
        QTRY_COMPARE(page->m_curIndex, 2);
        QTRY_VERIFY(asciiWords(*m_ascii).contains(QStringLiteral("SSSUPLOAD;")));
        // a fault word, confirmed: the mat is checked again
        m_ascii->sendPaperError("X_Motor");
        QTRY_VERIFY(page->m_pTipDialog1);
        auto* warning = qobject_cast<MakeWarningWidgetT6*>(page->m_pTipDialog1.data());
        QVERIFY(warning);
        QTest::mouseClick(warning->firstButton(), Qt::LeftButton);
    } else {
        QTRY_VERIFY(!pagePayloads(QStringLiteral("onCutFinish")).isEmpty());
        // a cancel on the machine
        m_ascii->send("SSSCANCEL;");
    }
    QTRY_VERIFY(!pagePayloads(QStringLiteral("onMakeUnload")).isEmpty());
}

void TestMakePageCutFlow::runReachesTheMachineAndTheMainPage()
{
    CutReportContext::clear();
    js(m_main, "Ferrow.log.length = 0");
    LogCapture log;
    MakePageWindow page;
    page.setCutRunDelays({10, 10, 10, 10});
    page.resize(900, 700);
    page.show();
    addCard(&page);
    addCard(&page);
    page.m_bCutting = true;
    if (CUT_FAMILY == 6)
        runT6(&page);
    else
        runAscii(&page, CUT_FAMILY == 8);
    if (QTest::currentTestFailed())
        return;

    const QStringList methods = pageMethods();
    QVERIFY2(methods.contains(QStringLiteral("onStartCut")), qPrintable(methods.join(',')));
    QCOMPARE(pagePayloads(QStringLiteral("onStartCut")).first(), QStringLiteral("0"));
    QVERIFY2(methods.contains(QStringLiteral("updateMakeStep")), qPrintable(methods.join(',')));
    const QList<int> expectedSteps = CUT_FAMILY == 7 ? QList<int>{0, 3} : QList<int>{3};
    QList<int> steps;
    for (const QString& payload : pagePayloads(QStringLiteral("updateMakeStep")))
        steps << QJsonDocument::fromJson(payload.toUtf8()).object().value(QStringLiteral("stepType")).toInt(-1);
    QCOMPARE(steps, expectedSteps);
    // a T8 page moves to the next mat without "onCutFinish"
    QCOMPARE(methods.contains(QStringLiteral("onCutFinish")), CUT_FAMILY != 8);
    QCOMPARE(pagePayloads(QStringLiteral("onMakeUnload")), QStringList{QStringLiteral("2")});
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
}

FERROW_TEST_MAIN(TestMakePageCutFlow)
#include "tst_makepagecutflow.moc"
