// The make page's handlers of machine replies, in any order and with any
// values: error words, statuses and fault codes, progress (NaN and
// infinities included), blade codes, scan points, acknowledgements,
// refusals, pauses, unloads, and tool settings with any pressure, offset and
// bounds. The page is shown on the offscreen platform, with a job of a few
// packets and no machine linked. Any crash, hang or sanitizer report is a
// finding.
#include "common.h"
#include "devicemanager.h"
#include "fuzzapp.h"
#include "fuzzbytes.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include <QApplication>
#include <QWidget>
#include <memory>

using FuzzApp::check;

// Reads the input as a list of events, one opcode byte and its arguments each.
struct MakePageReplyFuzz : FuzzBytes
{
    using FuzzBytes::FuzzBytes;

    // Builds count packets whose text differs in tag and index, so packets(2, 3) frames "PD2,0;",
    // "PD2,1;" and "PD2,2;". Each command keeps just the first packet that getPltData() returns
    // for it, and first() needs that list to be non-empty.
    static QList<QByteArray> packets(int tag, int count)
    {
        QList<QByteArray> list;
        for (int i = 0; i < count; ++i)
            list << Common::Instance()->getPltData(QStringLiteral("KALV"), QStringLiteral("PD%1,%2;").arg(tag).arg(i))
                        .first();
        return list;
    }

    // The card is a child of the page, so Qt deletes it with the page. Its key in m_materSetMap
    // and m_curIndex must stay the same number, or the current index would have no card behind it.
    static MakePageWindow* makePage()
    {
        auto* page = new MakePageWindow;
        auto* card = new MaterSetWidget(page);
        card->initWin();
        page->m_materSetMap.insert(1, card);
        page->m_curIndex = 1;
        page->resize(1200, 800);
        page->show();
        return page;
    }

    // The page in a run of a few passes, its state taken from the input.
    void prepare(MakePageWindow& page)
    {
        // Adding 1 to the remainder gives each list one to three packets, so neither is ever
        // empty: a byte of 5 gives 1 + 2 = 3.
        page.m_penFrameMap = {{QStringLiteral("#000000"), packets(1, 1 + byte() % 3)}};
        page.m_cutPathPltDataMap = {{QStringLiteral("_ct_jc"), packets(2, 1 + byte() % 3)}};
        page.m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
        // These counts stay at 3 whatever the length of the lists above, so the handlers also meet
        // counts that differ from the packets held.
        page.m_cmdCountMap = {{QStringLiteral("#000000"), 3}, {QStringLiteral("_ct_jc"), 3}};
        // Total and done are drawn independently from 0 to 7, so done may exceed total, for
        // instance 2 and 6. Handlers that compare or divide them must cope with that and with a
        // total of zero.
        page.m_totalCmdCount = byte() % 8;
        page.m_doneCmdCount = byte() % 8;
        page.m_totalRate = byte() % 300;
        page.m_makeStep = byte() % 9;
        page.m_bWaiting = byte() & 1;
        page.m_bSendingData = byte() & 1;
        // "k1" is also the blade name that material() uses, so a material update in run() concerns
        // a blade the page already has selected.
        page.m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("k1")}};
    }

    // Only the blade name and the list sizes are fixed. Every limit, default and offset is drawn
    // on its own, so a minimum can lie above its maximum and a default outside both.
    MATER_INFO material()
    {
        MATER_INFO info;
        info.id = byte();
        MATER_KNIFECONFIG_INFO blade;
        blade.knifeName = QStringLiteral("k1");
        blade.defaultCutPressure = number();
        blade.cutPressureOffset = number();
        blade.minCutPressure = number();
        blade.maxCutPressure = number();
        blade.defaultSpeed = number();
        blade.speedOffset = number();
        blade.minSpeed = number();
        blade.maxSpeed = number();
        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.defaultCutPressure = number();
        pen.cutPressureOffset = number();
        pen.minCutPressure = number();
        pen.maxCutPressure = number();
        info.supportKnifeConfigList = {blade};
        info.supportPaintingBrushConfigList = {pen};
        return info;
    }

    void run(MakePageWindow& page)
    {
        // Stops when the input runs out or after 64 events, which bounds the work for one input;
        // bytes beyond that are ignored. The remainder by 24 covers exactly cases 0 to 23, so a
        // new case needs a larger divisor to be reached.
        for (int events = 0; more() && events < 64; ++events) {
            switch (byte() % 24) {
            case 0: page.slot_errorT7(text(80)); break;
            case 1: page.slot_cuttingStatus(byte() % 8, byte() % 8); break;
            case 2: page.slot_updateCutCurrRateT7(real(), byte() & 1); break;
            case 3: page.slot_updateCutCurrRateT6(number(), byte() & 1); break;
            case 4: page.slot_checkCuttingHead(text(80)); break;
            case 5: page.slot_sendCuttingDataSuccess(byte() & 1); break;
            case 6: page.slot_reSendCuttData(); break;
            case 7: page.slot_materialChecking(byte() & 1, byte() & 1); break;
            case 8: page.slot_readyPaperSuccess(byte() & 1); break;
            case 9: page.slot_requestReadyCutSuccess(byte() & 1); break;
            case 10: {
                QVector<QPointF> measured, nominal;
                scanPoints(measured, nominal);
                page.slot_scanSuccess(measured, nominal);
                break;
            }
            case 11: page.slot_uploadFinish(); break;
            case 12: page.slot_cancelFinish(); break;
            case 13: page.slot_pauseCutting(); break;
            case 14: page.slot_continueCutting(); break;
            case 15: page.slot_feedPaperSwitchStatus(byte() & 1); break;
            case 16: page.slot_feedPaperStatus(byte() & 1); break;
            case 17: page.slot_setCuttingHeadSuccess(byte() & 1); break;
            case 18: page.slot_setCuttingToolTypeSuccess(byte() & 1); break;
            case 19: page.slot_setCuttingToolPressureSuccess(byte() & 1); break;
            case 20: page.slot_continueCutWhenReconnect(byte() & 1); break;
            case 21: page.slot_pauseChanged(byte() & 1, byte() & 1); break;
            // The map runs from blade name to "FP1", the reverse of m_knifeSelectList, which runs
            // from "FP1" to blade name.
            case 22: page.slot_updateMater(material(), {{QStringLiteral("k1"), QStringLiteral("FP1")}}); break;
            case 23: {
                // prepare() or an earlier event may have left this flag false. Setting it here
                // means startNextToolPass() is entered with sending under way each time.
                page.m_bSendingData = true;
                page.startNextToolPass(byte() & 1);
                break;
            }
            }
        }
    }
};

namespace {

// The entry point picks from this table with a remainder by 3, so that divisor must change with
// the number of entries.
const char* const kFamilies[] = {"T6", "T7", "T8"};

}

// The page is built on the first call and reused by later ones. That is why each call sets the
// device, runs prepare() and closes popups; a page field none of these touches keeps its value
// from the input before.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QApplication>();
    static MakePageWindow* page = [] {
        // The names registered here, such as "Fuzz T6", must match the device.series text built
        // below. Registration comes before the page is constructed.
        for (const char* family : kFamilies)
            Common::Instance()->setMachineFamily(QStringLiteral("Fuzz ") + QLatin1String(family),
                                                 QLatin1String(family));
        return MakePageReplyFuzz::makePage();
    }();
    // One byte describes the device and at least one more must feed the page.
    if (size < 2)
        return 0;
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Fuzz ") + QLatin1String(kFamilies[data[0] % 3]);
    // The top bit sets the connected flag while the remainder sets the family: 0x84 is 132, which
    // gives "Fuzz T6" connected, and 0x05 gives "Fuzz T8" not connected.
    device.connected = (data[0] & 0x80) != 0;
    Common::Instance()->setCurrentDeviceData(device);

    MakePageReplyFuzz input{data + 1, size - 1};
    input.prepare(*page);
    input.run(*page);
    // Delivers what the handlers queued before the popups are closed, so a popup opened by a
    // queued call is caught as well.
    QCoreApplication::processEvents();
    // Each input starts with no popups of the last one.
    for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isWindow() finds dialogs that have the page as parent yet are windows of their own. The
        // warning widget may be embedded in the page, so it is matched by class name.
        if (child->isWindow() || child->inherits("KLWarningWidget"))
            child->close();
    }
    // No event loop is running, so objects passed to deleteLater() would pile up from input to
    // input. Naming DeferredDelete with a null receiver deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
