#pragma once

// Set-up of the cut-run tests: the passes' colours, cut types and tool
// settings, the machine linked and a fresh page for each test, packets as the
// machine gets them, the T6 machine's commands as short words (and all of a
// machine's words once they have arrived), the progress value the T7/T8
// adapter holds, and the page's slots wired to the device manager the way the
// page wires them while it is shown.

#include "cutdatatesthelpers.h"

#include "asciiratesmoother.h"
#include "deviceadapterascii.h"
#include "devicemanager.h"
#include "klmainframe.h"
#include "makepagewindow.h"
#include "sentmessages.h"

#include "cutreportcontext.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace CutRunTest {

using namespace CutTest;

// Pen colours and cut types of the runs' passes: the base cut and embossing.
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");
const QString kBase = QStringLiteral("_ct_jc");
const QString kEmboss = QStringLiteral("_ct_yw");

// A blade's and a pen's settings as the material library gives them, with
// no pressure bounds of their own (0 to 0): the machine's range applies.
inline MATER_KNIFECONFIG_INFO knife(const QString& name, int pressure, int offset, int speed = 0, int speedOffset = 0)
{
    MATER_KNIFECONFIG_INFO k;
    k.minCutPressure = 0;
    k.maxCutPressure = 0;
    k.knifeName = name;
    k.defaultCutPressure = pressure;
    k.cutPressureOffset = offset;
    k.defaultSpeed = speed;
    k.speedOffset = speedOffset;
    return k;
}

inline MATER_PAINTBRUSHCONFIG_INFO pen(int pressure, int offset, int speed = 0, int speedOffset = 0)
{
    MATER_PAINTBRUSHCONFIG_INFO p;
    p.minCutPressure = 0;
    p.maxCutPressure = 0;
    p.defaultCutPressure = pressure;
    p.cutPressureOffset = offset;
    p.defaultSpeed = speed;
    p.speedOffset = speedOffset;
    return p;
}

// The program's English texts, then a machine of the series on the peer's
// pseudo-terminal, linked.
template <typename Peer>
void linkMachine(QTranslator& translator, Peer& peer, const QString& series)
{
    QVERIFY(translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    QVERIFY(peer.open());
    useSeries(series);
    QVERIFY(linkTo(peer.portPath()));
    peer.clear();   // the link's first question, the machine's serial number
}

// Short waits for the T7 and T8 adapters, so that a test's many exchanges run quickly.
inline void useFastAsciiTimings()
{
    manager()->adapterT7()->setTimings(AdapterTest::fastTimings());
    manager()->adapterT8()->setTimings(AdapterTest::fastTimings());
}

// A new page for one test, the run's report context cleared: the device
// manager's signals stay off its slots (the tests call the slots
// themselves), and `toPage` records its messages to the main page.
inline void freshPage(std::unique_ptr<MakePageWindow>& page, std::unique_ptr<QSignalSpy>& toPage)
{
    CutReportContext::clear();
    page.reset(new MakePageWindow);
    page->connectDeviceSignals(false);
    page->connectT7DeviceSignals(false);
    toPage.reset(new QSignalSpy(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage));
}

// Packets of plotter text as the preparation makes them.
inline QList<QByteArray> packetsOf(const QString& text)
{
    return Common::Instance()->getPltData(QStringLiteral("KALV"), text);
}

// n packets each carrying its own small text ("PD<tag>,<i>;").
inline QList<QByteArray> numbered(int tag, int n)
{
    QList<QByteArray> list;
    for (int i = 0; i < n; ++i)
        list << packetsOf(QStringLiteral("PD%1,%2;").arg(tag).arg(i)).first();
    return list;
}

// The text a numbered packet carries.
inline QByteArray numberedText(int tag, int i)
{
    return QStringLiteral("PD%1,%2;").arg(tag).arg(i).toLatin1();
}

// A T6 command block as a word: "head:1", "blade?", "type:0", "pressure:350",
// "ready", "eject", "ejectNow", "feed:123", "switch?", "status?"; other
// blocks as "0x<code>".
inline QString t6Word(const QByteArray& block)
{
    if (block.size() < 3)
        return QStringLiteral("short");
    const quint8 code = quint8(block.at(2));
    const auto byteAt = [&block](int i) { return block.size() > i ? int(quint8(block.at(i))) : -1; };
    switch (code) {
    case 0x48: return QStringLiteral("head:%1").arg(byteAt(5));
    case 0x53: return QStringLiteral("blade?");
    case 0x52: return QStringLiteral("type:%1").arg(byteAt(5));
    case 0x11: return QStringLiteral("pressure:%1").arg(byteAt(5) | (byteAt(6) << 8));
    case 0x61: return QStringLiteral("ready");
    case 0x66: return QStringLiteral("eject");
    case 0x6A: return QStringLiteral("ejectNow");
    case 0x59: return QStringLiteral("feed:%1").arg((byteAt(5) << 8) | byteAt(6));
    case 0x39: return QStringLiteral("switch?");
    case 0x20: return QStringLiteral("status?");
    default: return QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0'));
    }
}

inline QStringList t6Words(const T6Peer& peer)
{
    QStringList words;
    for (const QByteArray& block : peer.commands())
        words << t6Word(block);
    return words;
}

// The command words the T7/T8 machine got, packets left out.
inline QStringList asciiWords(const AsciiPeer& peer)
{
    QStringList words;
    for (const QByteArray& command : peer.commands())
        words << QString::fromLatin1(command);
    return words;
}

// What settledWords answers when the machine never got its question.
inline QString noSentinel()
{
    return QStringLiteral("<no sentinel>");
}

// The machine's words once everything sent so far has arrived: `ask` sends
// a question that changes nothing, whose word `isSentinel` knows; the words
// before it.
template <typename Peer, typename Ask, typename Words, typename IsSentinel>
QStringList settledWordsOf(const Peer& peer, Ask ask, Words words, IsSentinel isSentinel)
{
    const int before = peer.commands().size();
    ask();
    if (!QTest::qWaitFor([&] { return peer.commands().size() > before && isSentinel(words(peer).last()); }, 3000))
        return {noSentinel()};
    QStringList settled = words(peer);
    settled.removeLast();
    return settled;
}

// The T7/T8 machine's words once everything sent so far has arrived.
inline QStringList settledWords(const AsciiPeer& peer)
{
    return settledWordsOf(
        peer, [] { manager()->execCommand(CMD_GET_VERSION); }, asciiWords,
        [](const QString& word) { return word.startsWith(QLatin1String("SSSGETVER")); });
}

// The T6 machine's words once everything sent so far has arrived.
inline QStringList settledWords(const T6Peer& peer)
{
    return settledWordsOf(
        peer, [] { manager()->readFeedPaperSwitchState(); }, t6Words,
        [](const QString& word) { return word == QLatin1String("switch?"); });
}

// The progress value the T7/T8 adapter passes on to the machine's display.
struct RateOf : Kalvo::DeviceAdapterAscii
{
    static int progress(Kalvo::DeviceAdapterAscii* adapter)
    {
        return (adapter->*(&RateOf::m_pRate))->progressValue();
    }
};

// Payloads of the page's messages to "MainPage" with that method.
inline QStringList sent(const QSignalSpy& spy, const QString& method)
{
    return sentPayloads(spy, method);
}

// The stepType values of the "updateMakeStep" messages, in order.
inline QList<int> makeSteps(const QSignalSpy& spy)
{
    QList<int> steps;
    for (const QString& payload : sentPayloads(spy, QStringLiteral("updateMakeStep")))
        steps << QJsonDocument::fromJson(payload.toUtf8()).object().value(QStringLiteral("stepType")).toInt(-1);
    return steps;
}

// The device manager's signals to the page's slots, as the page connects
// them while it is shown; the connections end with `context`.
inline void wire(MakePageWindow* page, QObject* context)
{
    using DM = Kalvo::DeviceManager;
    DM* m = Kalvo::DeviceManager::instance();
    QObject::connect(m, &DM::sig_readyPaperSuccess, context, [page](bool s) { page->slot_readyPaperSuccess(s); });
    QObject::connect(m, &DM::sig_requestReadyCutSuccess, context,
                     [page](bool s) { page->slot_requestReadyCutSuccess(s); });
    QObject::connect(m, &DM::sig_requestPaperEjectionRightNowSuccess, context,
                     [page] { page->slot_requestPaperEjectionRightNowSuccess(); });
    QObject::connect(m, &DM::sig_requestPaperEjectionSuccess, context,
                     [page] { page->slot_requestPaperEjectionSuccess(); });
    QObject::connect(m, &DM::sig_responseStartCut, context, [page] { page->slot_responseStartCut(); });
    QObject::connect(m, &DM::sig_checkCuttingHead, context, [page](QString t) { page->slot_checkCuttingHead(t); });
    QObject::connect(m, &DM::sig_setCuttingToolTypeSuccess, context,
                     [page](bool s) { page->slot_setCuttingToolTypeSuccess(s); });
    QObject::connect(m, &DM::sig_setCuttingToolPressureSuccess, context,
                     [page](bool s) { page->slot_setCuttingToolPressureSuccess(s); });
    QObject::connect(m, &DM::sig_feedPaperSwitchStatus, context,
                     [page](bool s) { page->slot_feedPaperSwitchStatus(s); });
    QObject::connect(m, &DM::sig_sendCuttingDataSuccess, context,
                     [page](bool s) { page->slot_sendCuttingDataSuccess(s); });
    QObject::connect(m, &DM::sig_cuttingStatus, context, [page](int s, int e) { page->slot_cuttingStatus(s, e); });
    QObject::connect(m, &DM::sig_setCuttingHeadSuccess, context,
                     [page](bool s) { page->slot_setCuttingHeadSuccess(s); });
    QObject::connect(m, &DM::sig_feedPaperStatus, context, [page](bool s) { page->slot_feedPaperStatus(s); });
    QObject::connect(m, &DM::sig_updateCutCurrRate, context,
                     [page](int v, bool d) { page->slot_updateCutCurrRateT6(v, d); });
    QObject::connect(m, &DM::sig_updateCutCurrRateT7, context,
                     [page](float v, bool d) { page->slot_updateCutCurrRateT7(v, d); });
    QObject::connect(m, &DM::sig_continueCutWhenReconnect, context,
                     [page](bool s) { page->slot_continueCutWhenReconnect(s); });
    QObject::connect(m, &DM::sig_materialChecking, context,
                     [page](bool s, bool d) { page->slot_materialChecking(s, d); });
    QObject::connect(m, &DM::sig_pauseCutting, context, [page] { page->slot_pauseCutting(); });
    QObject::connect(m, &DM::sig_continueCutting, context, [page] { page->slot_continueCutting(); });
    QObject::connect(m, &DM::sig_reSendCuttData, context, [page] { page->slot_reSendCuttData(); });
    QObject::connect(m, &DM::sig_error, context, [page](QString e) { page->slot_errorT7(e); });
    QObject::connect(m, &DM::sig_cancelFinish, context, [page] { page->slot_cancelFinish(); });
    QObject::connect(m, &DM::sig_unloadFinish, context, [page] { page->slot_uploadFinish(); });
}

}
