// The transfer phase of the cut run: the T6 tool set-up before each pass
// (head, blade code, tool type, pressure), the packet pump that sends one
// packet per acknowledgement, the resend, the machine's pause and continue,
// and the T6 resume after a reconnect with the paper switch.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_cutrun_p.h"

#include "devicemanager.h"
#include "klbeginner.h"
#include "klcanvasmgr.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include "logcategories.h"

#include <QMutexLocker>
#include <QTimer>

using namespace makepage;
using namespace cutrun;
using namespace cutdata;

namespace {

// The blades each cut type takes when no tool was chosen for the job.
bool bladeFitsCutType(const QString& code, const QString& tagId)
{
    static const QHash<QString, QStringList> blades{
        {QStringLiteral("_ct_jc"), {QStringLiteral("FP1"), QStringLiteral("DP1"), QStringLiteral("KB1"),
                                    QStringLiteral("R1")}},
        {QStringLiteral("_ct_bw"), {QStringLiteral("W1")}},
        {QStringLiteral("_ct_ck"), {QStringLiteral("P1")}},
        {QStringLiteral("_ct_yw"), {QStringLiteral("S1"), QStringLiteral("S2")}},
        {QStringLiteral("_ct_ax"), {QStringLiteral("D1")}},
        {QStringLiteral("_ct_dk"), {QStringLiteral("E1")}},
        {QStringLiteral("_ct_pc"), {QStringLiteral("FP1")}},
    };
    const auto it = blades.constFind(code);
    return it == blades.constEnd() || it->contains(tagId);
}

const char* leftText(int pass)
{
    static const char* const texts[] = {"", "Foil transfer (mid) packets left:", "Foil transfer (coarse) packets left:",
                                        "Foil transfer (fine) packets left:", "Pen packets left:",
                                        "Blade packets left:"};
    return texts[pass];
}

}

// --- the send step ---------------------------------------------------------------

bool MakePageWindow::sendStep(Pass pass, const QString& key, bool firstT6Send)
{
    QMap<QString, QList<QByteArray> >* map = passPackets(pass);
    if (!map || key.isEmpty() || !m_bSendingData)
        return false;
    QByteArray packet;
    int left = 0;
    {
        // The maps change only on the GUI thread; the lock keeps the
        // preparation's rule that its outputs change under it. The packet
        // is taken in place: a copy of the list per packet makes a long job
        // quadratic.
        QMutexLocker lock(&m_dataMutex);
        const auto it = map->find(key);
        if (it == map->end() || it->isEmpty())
            return false;
        packet = it->takeFirst();
        left = it->size();
        if (left == 0) {
            map->erase(it);
            if (pass == Pass::Blade)
                m_cutTypeList.removeOne(key);
        }
    }
    const bool drained = left == 0;
    if (drained)
        m_bSendingData = false;
    if (drained && nextPass() == Pass::None)
        watchJobEnd();
    m_lastSentData = packet;
    qCDebug(lcMake).noquote() << leftText(int(pass)) << left << "packet of" << packet.size() << "bytes";
    m_bPacketInFlight = true;
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    manager->sendCuttingData(packet);
    if (drained && !firstT6Send && isT6())
        manager->clearFileSending();
    return true;
}

// --- T6 tool set-up ---------------------------------------------------------------

void MakePageWindow::slot_setCuttingHeadSuccess(bool success)
{
    if (!success)
        return;
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (!m_penFrameMap.isEmpty()) {
        if (m_pTipDialog1 && m_pTipDialog1->isVisible())
            closeWarning();
        BoundedValue pressure = boundedValue(100, 0, 0, 0, DeviceAdapterT6::kMaxPressure);
        MATER_PAINTBRUSHCONFIG_INFO current;
        for (const MATER_PAINTBRUSHCONFIG_INFO& setting : qAsConst(m_materInfo.supportPaintingBrushConfigList)) {
            current = setting;
            pressure = boundedValue(setting.defaultCutPressure, setting.cutPressureOffset, setting.minCutPressure,
                                    setting.maxCutPressure, DeviceAdapterT6::kMaxPressure);
        }
        reportMaterialInfo(current, false);
        if (!pressure.ok()) {
            refuseSetting(tr("cut_settingPressure"), pressure);
            return;
        }
        manager->setCuttingToolPressure(int(pressure.value));
        return;
    }
    if (m_cutPathPltDataMap.isEmpty())
        return;
    if (m_bSkipBladeCheck) {
        m_bSkipBladeCheck = false;
        manager->setCuttingToolType(0);
    } else {
        manager->checkBladeCode();
    }
}

void MakePageWindow::slot_checkCuttingHead(QString tagId)
{
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (tagId.isEmpty()) {
        m_bSkipBladeCheck = true;
        closeWarning();
        manager->requestReadyCut();
        qCDebug(lcMake) << "No blade installed";
        showUnrecognisedBladePrompt();
        return;
    }
    if (m_cutPathPltDataMap.isEmpty())
        return;
    // A blade code is a short machine word; anything longer is no blade's.
    const QString code = passKey(Pass::Blade);
    // The chosen tool when there is one, else the blades of the cut type.
    const bool fits = m_knifeSelectList.isEmpty() ? bladeFitsCutType(code, tagId) : toolTypeIsCorrect(code, tagId);
    if (tagId.size() > 16 || !fits) {
        qCDebug(lcMake) << "Blade does not match";
        showWrongBladePlacement();
        return;
    }
    manager->setCuttingToolType(getToolHeadByKnifeCode(tagId));
}

void MakePageWindow::slot_setCuttingToolTypeSuccess(bool success)
{
    if (!success || m_cutPathPltDataMap.isEmpty())
        return;
    QString knife;
    if (!m_knifeSelectList.isEmpty()) {
        knife = m_knifeSelectList.first().second;
        m_curKnifeCode = knife;
        qCDebug(lcMake).noquote() << "Current tool:" << knife << ", blade code:" << m_knifeSelectList.first().first;
    }
    BoundedValue pressure = boundedValue(200, 0, 0, 0, DeviceAdapterT6::kMaxPressure);
    MATER_KNIFECONFIG_INFO current;
    if (const MATER_KNIFECONFIG_INFO* setting = bladeSetting(m_materInfo, knife)) {
        current = *setting;
        pressure = boundedValue(setting->defaultCutPressure, setting->cutPressureOffset, setting->minCutPressure,
                                setting->maxCutPressure, DeviceAdapterT6::kMaxPressure);
    }
    reportMaterialInfo(current, false);
    if (!pressure.ok()) {
        refuseSetting(tr("cut_settingPressure"), pressure);
        return;
    }
    Kalvo::DeviceManager::instance()->setCuttingToolPressure(int(pressure.value));
}

void MakePageWindow::slot_setCuttingToolPressureSuccess(bool success)
{
    if (m_pTipDialog1 && m_pTipDialog1->isVisible() && !isFaultWarningOpen()) {
        m_pTipDialog1->close();
        if (guideRuns())
            Kalvo::KLBeginner::release();
    }
    showCuttingMask();
    if (!success)
        return;
    qCDebug(lcMake) << "Start clicked, moving to the cutting step";
    sendMakeStep(3);
    m_makeStep = StepCutting;
    if (!m_penFrameMap.isEmpty()) {
        m_curToolKey = m_penFrameMap.firstKey();
        sendStep(Pass::Pen, m_curToolKey, true);
    } else if (!m_cutPathPltDataMap.isEmpty()) {
        m_curToolKey = passKey(Pass::Blade);
        sendStep(Pass::Blade, m_curToolKey, true);
    }
}

void MakePageWindow::showUnrecognisedBladePrompt()
{
    QWidget* parent = popupParent();
    auto* prompt = new MakeWarningWidgetT6(parent);
    prompt->setFixedSize(parent->width(), parent->height());
    prompt->move(0, 0);
    prompt->setContentSize(620, 217);
    prompt->setTitle(tr("cut_unrecognized_title"));
    prompt->setContent(tr("cut_unrecognized"));
    prompt->setFirstButtonText(tr("cut_Reposition"));
    prompt->setSecondButtonText(tr("cut_Presscontinue"));
    m_pTipDialog1 = prompt;
    connect(prompt, &MakeWarningWidgetT6::sig_I_know, this, [this, prompt] {
        m_bSkipBladeCheck = false;
        prompt->close();
    });
    connect(prompt, &MakeWarningWidgetT6::sig_cancel, this, [this, prompt] {
        m_bSkipBladeCheck = true;
        prompt->close();
    });
    connect(prompt, &MakeWarningWidgetT6::sig_close, this, [this] { m_bSkipBladeCheck = false; });
    prompt->show();
    prompt->raise();
}

// --- the pump ----------------------------------------------------------------------

void MakePageWindow::slot_sendCuttingDataSuccess(bool success)
{
    if (!success) {
        // Refused for the last time: the job would be cut with a piece
        // missing, so nothing more of it goes out.
        qCWarning(lcMake) << "the machine refused a packet for the last time: the job ends";
        failJob(tr("cut_packetRefused"));
        return;
    }
    noteJobProgress();
    m_bPacketInFlight = false;
    if (isT8() && m_bPaused) {
        // the machine took the pause
        slot_pauseChanged(true, false);
        sendMakeStep(2);
        return;
    }
    const Pass pass = nextPass();
    if (pass == Pass::None)
        return;
    sendStep(pass, passKey(pass));
}

void MakePageWindow::slot_reSendCuttData()
{
    if (m_lastSentData.isEmpty())
        return;
    m_bPacketInFlight = true;
    Kalvo::DeviceManager::instance()->sendCuttingData(m_lastSentData);
}

bool MakePageWindow::passHasPacketsLeft()
{
    for (Pass pass : {Pass::FoilMid, Pass::FoilBig, Pass::FoilMin, Pass::Pen, Pass::Blade}) {
        const auto* packets = passPackets(pass);
        const auto it = packets->constFind(m_curToolKey);
        if (it != packets->constEnd() && !it->isEmpty())
            return true;
    }
    return false;
}

void MakePageWindow::holdPackets()
{
    m_bSendingData = false;
    holdJobEndWatch(true);
    qCDebug(lcMake) << "Cut paused";
    sendMakeStep(2);
}

void MakePageWindow::slot_pauseCutting()
{
    holdPackets();
    // The machine's own key: on a T7 only that key goes on.
    if (isT7()) {
        m_bMachinePaused = true;
        sendToMainPage(QStringLiteral("onMachineKeyNeeded"), QStringLiteral("continue"));
    }
}

void MakePageWindow::slot_continueCutting()
{
    m_bMachinePaused = false;
    m_bSendingData = true;
    holdJobEndWatch(false);
    qCDebug(lcMake) << "Cut resumed";
    sendMakeStep(1);
    // A packet still waiting for its answer sends the next one itself: a
    // continue without a pause, or ahead of that answer, sends nothing more.
    if (m_bPacketInFlight)
        return;
    // The map of the pass in progress, in the pump's own order.
    for (Pass pass : {Pass::FoilMid, Pass::FoilBig, Pass::FoilMin, Pass::Pen, Pass::Blade}) {
        if (passPackets(pass)->contains(m_curToolKey)) {
            sendStep(pass, m_curToolKey);
            return;
        }
    }
}

// --- T6 reconnect and paper ----------------------------------------------------------

void MakePageWindow::slot_continueCutWhenReconnect(bool status)
{
    if (status) {
        qCDebug(lcMake) << "Machine is cutting";
        if (m_pMaterSetFrame)
            m_pMaterSetFrame->setEnabled(false);
        showCuttingMask();
        m_makeStep = StepCutting;
        m_bWaiting = true;
        if (m_penFrameMap.contains(m_curToolKey))
            qCDebug(lcMake) << "Resuming pen data:" << m_machineRate << m_curToolKey << "left after reconnect";
        else if (m_cutPathPltDataMap.contains(m_curToolKey))
            qCDebug(lcMake) << "Resuming cut data:" << m_machineRate << m_curToolKey << "left after reconnect";
        else
            return;
        if (m_bSendingData)
            slot_sendCuttingDataSuccess(true);
        return;
    }
    qCDebug(lcMake) << "Machine is not cutting";
    if (m_makeStep == StepCutting) {
        m_makeStep = StepReCut;
        m_bSendingData = true;
    } else {
        m_bSendingData = false;
    }
    Kalvo::DeviceManager::instance()->readFeedPaperSwitchState();
}

void MakePageWindow::slot_feedPaperSwitchStatus(bool hasPaper)
{
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (hasPaper && m_makeStep == StepReCut) {
        if (m_pMaterSetFrame)
            m_pMaterSetFrame->setEnabled(false);
        showCuttingMask();
        qCDebug(lcMake) << "hasPaper===========Action_ReCut" << m_curToolKey << m_machineRate << m_penFrameMap.keys()
                        << m_cutPathPltDataMap.keys();
        m_bWaiting = true;
        if (!m_penFrameMap.contains(m_curToolKey) && !m_cutPathPltDataMap.contains(m_curToolKey))
            m_machineRate = 100;
        reSendDataT6();
        return;
    }
    if (hasPaper) {
        manager->requestPaperEjectionRightNow();
        return;
    }
    qCDebug(lcMake) << "Previous step:" << m_makeStep;
    if (m_makeStep == StepMaterial) {
        manager->requestReadyFeedPaper(feedLength());
        return;
    }
    if (m_makeStep != StepReCut)
        return;
    qCDebug(lcMake) << "No paper after reconnecting, ending the cut";
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    m_materInfo = card->getMaterInfo();
    const QStringList list = card->getFoilStyleList();
    if (list.contains(kOutline) && m_materInfo.id == -1) {
        sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("0"));
        return;
    }
    chooseMaterialAgain(card, !isT8());
}

void MakePageWindow::chooseMaterialAgain(MaterSetWidget* card, bool later)
{
    if (later) {
        qCDebug(lcMake) << "=-----------------------";
        QTimer::singleShot(m_cutRunDelays.reconnect, this,
                           [this, material = m_materInfo] { slot_materPbClicked(QString(), material); });
    } else {
        slot_materPbClicked(QString(), m_materInfo);
    }
    emit sig_selectChange(m_materInfo, card->getFoilStyleList(), card->getBasePlateType(),
                          card->property("print").toBool());
}

void MakePageWindow::slot_feedPaperStatus(bool success)
{
    closePadSetting();
    if (!success)
        return;
    registerCutPage("ferpc00020", "cut_check", "耗材检测");
    showCheckMask(true);
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
        card->closeMirrorTip();
}

void MakePageWindow::slot_guideFeedPaperRead()
{
    ProcessT6CutData();
    Kalvo::DeviceManager::instance()->requestReadyFeedPaper(feedLength());
}
