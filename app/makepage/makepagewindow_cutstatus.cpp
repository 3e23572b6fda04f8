// Machine status and progress during a cut: the end of a T6 pass and the
// announcement of the next, the end of a mat and of all mats, marks not
// found, a cancel, faults and short paper; the overall progress of T6 passes
// and of T7/T8 jobs, whose pass ends follow from the command counts.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_cutrun_p.h"

#include "canvasview.h"
#include "cutloadwidget.h"
#include "devicemanager.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include "cutreportcontext.h"
#include "logcategories.h"

#include <QDateTime>
#include <QPushButton>
#include <QTimer>
#include <cmath>

using namespace makepage;
using namespace cutrun;
using namespace cutdata;

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Foil as the tool just used matters when T7/T8 jobs change tools: it decides the replace type
// sent to the machine and whether a pen change takes two steps.
bool isFoilTool(const QString& tool)
{
    return tool == kFoilMid || tool == kFoilBig || tool == kFoilMin;
}

}

// --- shared pieces --------------------------------------------------------------

void MakePageWindow::closePassProgress()
{
    // A pass is worth 100 in m_doneRate, and m_curToolRate is the part of it already added. Only
    // the rest is added here: with m_totalRate 300 and a pass standing at 99, m_doneRate goes from
    // 99 to 100 and 33 is shown. A pass at 0 adds nothing, so a second call changes nothing.
    if (m_curToolRate != 0) {
        m_doneRate += 100 - m_curToolRate;
        const float value = m_totalRate > 0 ? float(m_doneRate * 1.0 / m_totalRate * 100) : 0.0f;
        emit sig_updateCutCurrRate(int(value), false);
        qCDebug(lcMake) << "总进度==========" << m_totalRate << m_doneRate << value;
    }
    m_curToolRate = 0;
}

// Returns true once no card is left to cut, and ends the waiting state and the job-end watch
// either way. A null entry counts as uncut, while an empty map counts as all cut.
bool MakePageWindow::markCurrentCardCut()
{
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
        card->setCutting(true);
    bool allCut = true;
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (!card || !card->isCutting()) {
            allCut = false;
            break;
        }
    }
    qCDebug(lcMake) << "是否完成所有垫板切割：" << allCut << m_curIndex;
    m_bAllCut = allCut;
    m_bWaiting = false;
    m_bJobKnivesHeld = false;
    stopJobEndWatch();
    endWaiting();
    return allCut;
}

// Returns null when every card is cut; m_curIndex and the selection then stay as they were.
MaterSetWidget* MakePageWindow::goToNextUncutCard(bool uncheckOthers)
{
    const int next = nextUncutIndex();
    if (next < 0)
        return nullptr;
    // Must come before selectCurrentCard, which finds the card to select by comparing the map keys
    // with m_curIndex.
    m_curIndex = next;
    selectCurrentCard(uncheckOthers);
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    endWaiting();
    scrollCardIntoView(card);
    return card;
}

bool MakePageWindow::offerNextUncutCard(bool uncheckOthers)
{
    MaterSetWidget* card = goToNextUncutCard(uncheckOthers);
    if (!card)
        return false;
    const MATER_INFO material = card->getMaterInfo();
    // Only a card whose material id is -1 shows the tip and has its options enabled; with any
    // other id both are switched off.
    card->setTipVisible(material.id == -1);
    card->setOptEnabled(material.id == -1);
    announceCardMaterial(card, material);
    return true;
}

void MakePageWindow::checkMatAgain()
{
    sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
    closeCheckMask();
    hideMainWindowPopups();
    // Without a current card, default plate data stands in, so the check is still requested with
    // the page's cut width and length.
    const MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    const STRUCT_BASE_PLATE_DATA plate = card ? card->getPlateData() : STRUCT_BASE_PLATE_DATA();
    Kalvo::DeviceManager::instance()->checkedPlate(m_cutWidth, m_cutLength, plate.plateType);
}

void MakePageWindow::announceCardMaterial(MaterSetWidget* card, const MATER_INFO& material)
{
    emit sig_selectChange(material, card->getFoilStyleList(), card->getBasePlateType(),
                          card->property("print").toBool());
}

// Relies on the cards being keyed from 1 to count. The search starts after the current card and
// wraps: with 3 cards and m_curIndex 2 it looks at 3, 1, 2, 3. The current card is thus returned
// too if it is the only uncut one. -1 means there is none.
int MakePageWindow::nextUncutIndex() const
{
    const int count = m_materSetMap.size();
    if (count == 0)
        return -1;
    // One round at most: with every card cut there is none to go to.
    int index = m_curIndex;
    for (int step = 0; step < count + 1; ++step) {
        ++index;
        // Also brings a start index outside the map back to 1, whether too high or negative.
        if (index > count || index < 1)
            index = 1;
        const MaterSetWidget* card = m_materSetMap.value(index);
        if (card && !card->isCutting())
            return index;
    }
    return -1;
}

void MakePageWindow::selectCurrentCard(bool uncheckOthers)
{
    for (auto it = m_materSetMap.constBegin(); it != m_materSetMap.constEnd(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        if (it.key() == m_curIndex) {
            card->setCurrent(true);
            card->setChecked(true);
            showSelectedCard(card);
        } else {
            // With uncheckOthers false the other cards lose only their current state and keep
            // their check marks.
            card->setCurrent(false);
            if (uncheckOthers)
                card->setChecked(false);
        }
    }
}

// The card must not be null; selectCurrentCard skips null entries before calling. Without a canvas
// m_curPlateData is left unchanged as well.
void MakePageWindow::showSelectedCard(MaterSetWidget* card)
{
    if (!m_pCanvasView)
        return;
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    m_curPlateData = plate;
    m_pCanvasView->setPlateData(plate);
    m_pCanvasView->setElementDatas(card->getElementDatas());
    if (card->isPaperMode()) {
        m_pCanvasView->setPaperMode(true);
        m_pCanvasView->setPaperData(card->getPaperData(), true);
    } else {
        m_pCanvasView->setPaperMode(false);
        const ADAPTER_SIZES_DATA size = card->getPlateSize();
        m_pCanvasView->setPlateSize(size.width, size.height);
    }
}

// Closes the whole job after the last mat. paperOut is true for T7/T8, where the eject command is
// sent from here; the T6 path passes false because it requests the ejection itself.
void MakePageWindow::finishJobOfMats(bool paperOut)
{
    m_makeStep = StepAllDone;
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (paperOut)
        manager->execCommand(CMD_PAPER_EJECT);
    // Each path in these slots stamps m_endTime directly before singleTrack; keep that order when
    // adding another.
    m_endTime = QDateTime::currentDateTime();
    singleTrack(m_materSetMap.value(m_curIndex), true);
    allTrack();
    if (m_pNextPb)
        m_pNextPb->hide();
    if (m_pMaterSetFrame)
        m_pMaterSetFrame->setEnabled(true);
    clearGuideFocus();
    emit sig_cutAllFinish(QImage());
    if (m_pCutImageTimer && m_pCutImageTimer->isActive())
        m_pCutImageTimer->stop();
}

// --- status -----------------------------------------------------------------------

void MakePageWindow::slot_cuttingStatus(int status, int errorCode)
{
    closePadSetting();
    if (status != 1) {
        reportError(QString(), errorCode);
        CutReportContext::set(QStringLiteral("end_timestamp"), nowMs());
    }
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    switch (status) {
    case 1: {
        CutReportContext::set(QStringLiteral("end_timestamp"), nowMs());
        CutReportContext::set(QStringLiteral("cut_result"), true);
        PCPerformanceCutLog();
        if (!m_knifeSelectList.isEmpty()) {
            // front refers into the list, so it has to be logged before removeFirst destroys the
            // entry. An entry with an empty key stays in the list as long as m_penFrameMap still
            // holds pens.
            const KNIFE_INFO& front = m_knifeSelectList.first();
            qCDebug(lcMake).noquote() << "slot_cuttingStatus:" << front.second << ", 刀具编码:" << front.first;
            if (!front.first.isEmpty() || m_penFrameMap.isEmpty())
                m_knifeSelectList.removeFirst();
        }
        m_bReportCutContent = true;
        // Asked only after the finished knife has left the list. Any pass but None keeps the mat
        // in the machine: the old pass is closed in the progress, the new one announced, and the
        // machine asked to get ready to cut.
        const Pass pass = nextPass();
        if (pass != Pass::None) {
            if (pass == Pass::Pen) {
                ++m_paintCount;
                closePassProgress();
                qCDebug(lcMake) << "切换画笔工具====================" << m_penFrameMap.firstKey();
            } else {
                ++m_toolCount;
                closePassProgress();
                qCDebug(lcMake) << (pass == Pass::Blade ? "切换刀具工具====================" : "切换箔转印工具====================")
                                << passKey(pass);
            }
            announcePass(pass);
            m_curToolKey = passKey(pass);
            manager->requestReadyCut();
            return;
        }
        // The mat is done.
        m_doneRate += 100 - m_curToolRate;
        // Unlike closePassProgress, the mat's end adds the remainder even when the last pass stood
        // at 0. With m_totalRate 300 and m_doneRate 299 at a pass rate of 99, the sum reaches 300
        // and 100 is shown; a zero total shows 100 too.
        m_curToolRate = 100;
        const float value = m_totalRate > 0 ? float(m_doneRate * 1.0 / m_totalRate * 100) : 100.0f;
        emit sig_updateCutCurrRate(int(value), false);
        m_curToolRate = 0;
        // A zero total makes slot_updateCutCurrRateT6 drop late reports, so it may be cleared only
        // after the final value has been worked out.
        m_totalRate = 0;
        m_doneRate = 0;
        m_curToolKey.clear();
        qCDebug(lcMake) << "完成所有切割!";
        manager->requestPaperEjection();
        if (markCurrentCardCut()) {
            finishJobOfMats(false);
            manager->requestPaperEjection();
            return;
        }
        sendToMainPage(QStringLiteral("onCutFinish"), QString());
        manager->requestPaperEjection();
        m_makeStep = StepMatDone;
        m_endTime = QDateTime::currentDateTime();
        singleTrack(m_materSetMap.value(m_curIndex), true);
        return;
    }
    case 2: {
        CutReportContext::set(QStringLiteral("scan_status"), false);
        stopJobEndWatch();
        m_bWaiting = false;
        closeCheckMask();
        closePauseMask();
        // A hidden page gets no warning, but the waiting state and the masks above have been
        // cleared by then.
        if (!isVisible())
            return;
        if (isT6()) {
            m_makeStep = StepMaterial;
            manager->requestPaperEjection();
        }
        MakeWarningWidgetT6* warning = openWarning(tr("cut_unplaced_title"), tr("cut_unplaced_printpaper"), 480, 198);
        connect(warning, &MakeWarningWidgetT6::sig_I_know, this, [this, warning] {
            if (m_pMaterSetFrame)
                m_pMaterSetFrame->setEnabled(true);
            clearGuideFocus();
            warning->close();
        });
        // Tied to the warning's destruction rather than to its button, so on a T7 the mat is
        // checked again whichever way the warning goes away.
        connect(warning, &QObject::destroyed, this, [this] {
            if (isT7())
                checkMatAgain();
        });
        return;
    }
    case 3:
        CutReportContext::set(QStringLiteral("cut_cancel"), false);
        stopJobEndWatch();
        m_bWaiting = false;
        m_bSendingData = false;
        if (m_pMaterSetFrame)
            m_pMaterSetFrame->setEnabled(true);
        clearGuideFocus();
        m_makeStep = StepReset;
        sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
        // While the guide runs the reset ends here: a T6 prepares no new cut data and feeds no
        // paper.
        if (guideRuns())
            return;
        if (isT6()) {
            ProcessT6CutData();
            manager->requestReadyFeedPaper(feedLength());
        } else if (isT7()) {
            closeCheckMask();
            hideMainWindowPopups();
        }
        return;
    case 4:
        // Error code 2 selects the cut error text; any other code is shown as a blade obstacle.
        emit manager->sig_transportMachineError();
        failJob(errorCode == 2 ? tr("cut_cutError") : tr("cut_bladeobstacles"));
        return;
    case 5:
        closeCheckMask();
        closePauseMask();
        // The same preparation as after a cancel, but m_makeStep and the waiting flags are left
        // alone.
        if (isT6()) {
            ProcessT6CutData();
            manager->requestReadyFeedPaper(feedLength());
        }
        return;
    default:
        // No machine reports other statuses; the report and the end time are kept.
        qCWarning(lcMake) << "machine status" << status << "unknown, ignored";
        return;
    }
}

// --- progress -----------------------------------------------------------------------

void MakePageWindow::slot_updateCutCurrRateT6(int value, bool bDefault)
{
    Q_UNUSED(bDefault)
    // Between a mat's end and the next preparation there is no job to share.
    noteJobProgress();
    if (m_totalRate <= 0)
        return;
    value = qBound(0, value, 100);
    m_machineRate = value;
    // The last point is held back until status 1 reports the end of the pass, so a job of one pass
    // shows 99 and not 100 before the machine has confirmed it.
    if (value == 100)
        value = 99;
    // Reports are absolute within a pass, so only the difference is added. Going from 40 to 55
    // with m_doneRate 140 gives 155, shown as 51 of a total of 300. A lower report takes its share
    // back.
    m_doneRate += value - m_curToolRate;
    m_curToolRate = value;
    const float progress = float(m_doneRate * 1.0 / m_totalRate * 100);
    qCDebug(lcMake) << "总进度==========" << m_totalRate << m_doneRate << m_machineRate << progress << value;
    emit sig_updateCutCurrRate(int(qBound(0.0f, progress, 100.0f)), false);
}

void MakePageWindow::slot_updateCutCurrRateT7(float value, bool bDefault)
{
    noteJobProgress();
    // Zero counts mean no job is running, or that its end has already been handled; the check also
    // keeps the division below from a zero total.
    if (m_doneCmdCount == 0 || m_totalCmdCount == 0)
        return;
    // Has to come before the clamp and the conversion to int: comparisons with NaN are false, and
    // converting it to int is undefined.
    if (!std::isfinite(value)) {
        qCWarning(lcMake) << "progress that is no number, ignored";
        return;
    }
    value = qBound(0.0f, value, 100.0f);
    // Tested after clamping, so a report above 100 ends the mat as well, while 99.9 does not.
    if (value == 100.0f) {
        CutReportContext::set(QStringLiteral("end_timestamp"), nowMs());
        CutReportContext::set(QStringLiteral("cut_result"), true);
        PCPerformanceCutLog();
        emit sig_updateCutCurrRate(100, false);
        {
            // The job's counts are spent: a late report moves nothing more.
            m_doneCmdCount = 0;
        }
        // The mat ends with paper out on both families; the T7's unload
        // answer moves on to the next mat, a T8 page moves on by itself.
        const bool t8 = isT8();
        if (markCurrentCardCut()) {
            finishJobOfMats(true);
            return;
        }
        m_makeStep = StepMatDone;
        if (!t8) {
            m_endTime = QDateTime::currentDateTime();
            singleTrack(m_materSetMap.value(m_curIndex), true);
            sendToMainPage(QStringLiteral("onCutFinish"), QString());
            Kalvo::DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
            return;
        }
        Kalvo::DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
        m_endTime = QDateTime::currentDateTime();
        singleTrack(m_materSetMap.value(m_curIndex), true);
        // Comes last because it moves m_curIndex to the next card; singleTrack above still needs
        // the index of the mat just cut.
        offerNextUncutCard(true);
        return;
    }

    // The percentage at which the current pass ends, from the command counts: 300 of 1200 commands
    // give 25, so the first report of 25 or more starts the tool change.
    const float share = float(m_doneCmdCount * 1.0 / m_totalCmdCount * 100);
    qCDebug(lcMake) << "当前切割占比：" << share << m_doneCmdCount << m_totalCmdCount << m_bFirstRatePending
                    << m_cutPathPltDataMap.size();
    if (value >= share && m_bFirstRatePending) {
        CutReportContext::set(QStringLiteral("end_timestamp"), nowMs());
        CutReportContext::set(QStringLiteral("cut_result"), true);
        PCPerformanceCutLog();
        m_endTime = QDateTime::currentDateTime();
        singleTrack(m_materSetMap.value(m_curIndex), true);
        m_bReportCutContent = true;
        Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
        const Pass pass = nextPass();
        switch (pass) {
        case Pass::FoilMid:
        case Pass::FoilBig:
        case Pass::FoilMin:
            ++m_toolCount;
            // Cleared so that further reports above the share don't announce the same pass and
            // move the tool again.
            m_bFirstRatePending = false;
            manager->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, 3);
            manager->execCommand(CMD_TOOL_TO_REPLACE_POSITION);
            announcePass(pass);
            break;
        case Pass::Pen:
            ++m_paintCount;
            m_bFirstRatePending = false;
            // After a foil tool the change goes in two steps: type 3 at once, then type 0 after
            // the penSwitch delay. The timer is bound to the page and does not fire once the page
            // is gone.
            if (isFoilTool(m_curToolType)) {
                manager->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, 3);
                manager->execCommand(CMD_TOOL_TO_REPLACE_POSITION);
                QTimer::singleShot(m_cutRunDelays.penSwitch, this, [] {
                    Kalvo::DeviceManager* later = Kalvo::DeviceManager::instance();
                    later->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, 0);
                    later->execCommand(CMD_TOOL_TO_REPLACE_POSITION);
                });
            } else {
                manager->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, 0);
                manager->execCommand(CMD_TOOL_TO_REPLACE_POSITION);
            }
            // Not delayed by the timer: the pen is announced while the second step may still be
            // pending.
            announcePass(pass);
            break;
        case Pass::Blade: {
            ++m_toolCount;
            m_bFirstRatePending = false;
            const QString key = passKey(pass);
            int tool = 1;
            // The tool just used outranks the one to come: after foil the type is 3 even if the
            // next key is kEmboss. Otherwise "_ct_kh" and kEmboss take 2, and other blades 1.
            if (isFoilTool(m_curToolType))
                tool = 3;
            else if (key == QLatin1String("_ct_kh") || key == kEmboss)
                tool = 2;
            manager->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, tool);
            manager->execCommand(CMD_TOOL_TO_REPLACE_POSITION);
            announcePass(pass);
            break;
        }
        case Pass::None: break;
        }
    }
    // With bDefault set no value is shown here, though a pass change above has still been carried
    // out. An exact 0 is sent as 1; other values are rounded down, 37.8 to 37.
    if (!bDefault)
        emit sig_updateCutCurrRate(value == 0.0f ? 1 : int(std::floor(value)), false);
}
