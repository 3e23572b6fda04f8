// The end of a mat and the way back: the T6 paper-eject answer (next uncut
// mat or the paper again), connection changes during a run, the return to
// making after a run and a failed mat; and the run's share of the card
// strip: drag and drop with auto-scroll, a card's changed elements, the
// material and tools of the run, a cleared material and the pause mask.
#include "makepagewindow.h"
#include "makepagewindow_cutrun_p.h"

#include "cutloadwidget.h"
#include "devicemanager.h"
#include "gridpreviewpage.h"
#include "kldevicemgr.h"
#include "klflowlayout.h"
#include "klmessagebox.h"
#include "makeindicator.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include "cutreportcontext.h"
#include "klconfigmanager.h"
#include "logcategories.h"

#include <QCursor>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace makepage;
using namespace cutrun;

namespace {

// Band at the strip's top and bottom edge that scrolls it while a card is dragged.
constexpr int kScrollBand = 62;

}

// --- paper ejection ------------------------------------------------------------

void MakePageWindow::slot_requestPaperEjectionSuccess()
{
    // Both boxes belong to the state before the eject, so they go first, whatever the step.
    if (m_pWrongBladeWidget && m_pWrongBladeWidget->isVisible())
        m_pWrongBladeWidget->close();
    if (m_pTipDialog1 && m_pTipDialog1->isVisible())
        closeWarning();
    // The machine's answer is the same each time; the step decides its meaning: a reset page is
    // opened for input, an unfinished mat gets its paper again, a finished one gives way to the
    // next uncut mat.
    switch (m_makeStep) {
    case StepReset:
        clearGuideFocus();
        if (m_pMaterSetFrame)
            m_pMaterSetFrame->setEnabled(true);
        return;
    case StepMaterial:
    case StepPaperLoaded:
    case StepCutting:
    case StepBladeOnly:
    case StepReCut:
        sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("2"));
        // The job on this mat is broken off. With m_bWaiting cleared, the next start goes through
        // firstStart() and prepares the data anew instead of re-entering a half-sent job.
        if (m_makeStep == StepCutting || m_makeStep == StepBladeOnly)
            m_bWaiting = false;
        // While the guide runs, neither the data nor the paper request below is wanted yet.
        if (guideRuns())
            return;
        // The data is processed before paper is requested, because once paper is in,
        // slot_requestReadyCutSuccess() announces the first pass from the packet maps.
        ProcessT6CutData();
        Kalvo::DeviceManager::instance()->requestReadyFeedPaper(feedLength());
        return;
    case StepMatDone: {
        if (m_bAllCut)
            return;
        offerNextUncutCard(false);
        return;
    }
    default:
        return;
    }
}

// Nothing waits for this answer: slot_restartFromCail() and slot_resetMaterial() send the request
// and change the page straight away.
void MakePageWindow::slot_requestPaperEjectionRightNowSuccess() {}

// --- connection changes --------------------------------------------------------

void MakePageWindow::slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive)
{
    Q_UNUSED(passive)
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // This runs on connect and on disconnect alike, so cached answers of the T7 do not carry over
    // from one link to the next.
    if (isT7())
        manager->clearCache();
    KLDeviceMgr* deviceMgr = KLMainFrame::instance()->deviceMgr();
    const bool viewShown = deviceMgr && deviceMgr->isConnectionViewVisible();

    if (!m_bCutting) {
        // Outside a run the link matters just for a pending "next", and then only if the new
        // machine's series differs from the last model connected for making.
        if (m_bNextPending && connected
            && Kalvo::KLConfigManager::instance()->getLastConnectedModelToMake() != device_data.series) {
            QTimer::singleShot(m_cutRunDelays.nextAfterConnect, this, [this] {
                qCDebug(lcMake) << "点击下一步连接机器成功时直接进入制作执行页";
                slot_next();
                m_bNextPending = false;
            });
        }
        return;
    }

    // Pop-ups are left alone while the connection view is up, since hiding them could take away
    // what the user is connecting with.
    if (!viewShown)
        hideMainWindowPopups();
    closeCheckMask();
    closePauseMask();
    if (m_pWrongBladeWidget && m_pWrongBladeWidget->isVisible())
        m_pWrongBladeWidget->close();

    if (!connected) {
        // A fault the lost link caused a moment before: the machine is gone,
        // which the disconnect notice says.
        if (isFaultWarningOpen())
            m_pFaultWarning->close();
        if (!isT6()) {
            // The packets carry no sequence number: once the link is back, the
            // job is prepared and sent again from its first packet.
            m_bWaiting = false;
            m_bSendingData = false;
            m_bPacketInFlight = false;
        }
        // The sending state is already reset at this point. What is skipped is the disconnect
        // handling, which has no use after the last mat or while the user is in the connection
        // view.
        if (m_makeStep == StepAllDone || viewShown)
            return;
        qCDebug(lcMake) << "断连机器时所处步骤：" << Common::Instance()->getT6MakeStepType() << m_penFrameMap.isEmpty()
                        << m_cutPathPltDataMap.isEmpty();
        onConnectStateChanged();
        return;
    }

    if (m_pDisconnectDialog && m_pDisconnectDialog->isVisible())
        m_pDisconnectDialog->close();
    if (device_data.isHID && deviceMgr)
        deviceMgr->raisePrintView();
    // A reconnecting T6 is asked for its status after a delay. The model is tested again when the
    // timer fires, because another machine may be the current one by then.
    if (isT6() && m_bReconnecting) {
        QTimer::singleShot(m_cutRunDelays.reconnect, this, [] {
            if (Common::Instance()->currentMachineIsT6())
                Kalvo::DeviceManager::instance()->getMachineStatus();
        });
    } else if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        // Other cases take up the current card again: a "_ct_pc" card without material gets the
        // unload message with "0", while a card with one has it chosen again, provided the series
        // matches the last model connected for making.
        if (!m_bAllCut) {
            m_materInfo = card->getMaterInfo();
            const QStringList list = card->getFoilStyleList();
            if (list.contains(QStringLiteral("_ct_pc")) && m_materInfo.id == -1) {
                sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("0"));
            } else if (m_materInfo.id != -1
                       && Kalvo::KLConfigManager::instance()->getLastConnectedModelToMake() == device_data.series) {
                chooseMaterialAgain(card, isT6());
            }
        }
    }
    // Cleared at the end, because the T6 branch above still reads m_bReconnecting.
    m_bDisconnectedAtT6Start = false;
    m_bReconnecting = false;
}

// --- back to making ---------------------------------------------------------------

void MakePageWindow::slot_restart()
{
    // slot_restartFromCail() makes the same test, but here it must come before m_curIndex is
    // changed, or a refused restart would still move the page to the first mat.
    if (isPreparingCutData()) {
        qCWarning(lcMake) << "restart while the cut data is being prepared, ignored";
        return;
    }
    qCDebug(lcMake) << "切割完成后点击“返回制作";
    m_curIndex = 1;
    slot_restartFromCail();
}

void MakePageWindow::slot_restartFromCail()
{
    if (isPreparingCutData()) {
        qCWarning(lcMake) << "restart while the cut data is being prepared, ignored";
        return;
    }
    m_bCutting = true;
    // A restart is a new job: with m_bWaiting false the next start prepares its data instead of
    // going on with the former pass.
    m_bWaiting = false;
    m_bCalibrationOffered = false;
    // StepReset is set before the eject, so slot_uploadFinish() does nothing when the unload ends;
    // it neither checks this mat nor moves to another.
    m_makeStep = StepReset;
    if (m_pMaterSetFrame)
        m_pMaterSetFrame->setEnabled(true);
    clearGuideFocus();
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (isT7() || isT8())
        manager->execCommand(CMD_PAPER_EJECT);
    else
        manager->requestPaperEjectionRightNow();
    // The eject above has gone out even if there is no card at this index; just the selection and
    // the step signal need one.
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    selectCurrentCard(true);
    emit sig_next(card->getFoilStyleList(), card->getBasePlateType());
}

void MakePageWindow::slot_failedCut(bool bDefault)
{
    Q_UNUSED(bDefault)
    m_endTime = QDateTime::currentDateTime();
    // The failed mat is recorded here and nothing else: the step, the packets and the sending
    // flags stay as they are.
    singleTrack(m_materSetMap.value(m_curIndex), false);
}

// --- the card strip ------------------------------------------------------------------

void MakePageWindow::slot_dragMove(int index, bool isTop)
{
    if (m_pMaterScrollArea) {
        // The cursor's place in the visible strip counts, not the card's. With a height of 600, y
        // = 540 lies beyond 538 and scrolls down (2), y = 61 scrolls up (0), and 62 to 538 stands
        // still (1).
        const int y = m_pMaterScrollArea->mapFromGlobal(QCursor::pos()).y();
        const int h = m_pMaterScrollArea->height();
        if (y > h - kScrollBand)
            m_scrollDirection = 2;
        else if (y < kScrollBand)
            m_scrollDirection = 0;
        else
            m_scrollDirection = 1;
        // The timer is started when idle and otherwise left running, so a stream of drag events
        // does not keep resetting its interval.
        if (m_scrollDirection == 1)
            m_pScrollTimer->stop();
        else if (!m_pScrollTimer->isActive())
            m_pScrollTimer->start();
    }
    MaterSetWidget* card = m_materSetMap.value(index);
    if (!card || !m_pMaterFlowLayout || !m_pIndicator)
        return;
    const int at = m_pMaterFlowLayout->indexOf(card);
    if (at < 0)
        return;
    // For a card at position 3 the indicator goes in at 3 when the cursor is in the upper half, at
    // 4 otherwise; slot_dropOver() later reads the drop place from it.
    m_pMaterFlowLayout->insertWidget(isTop ? at : at + 1, m_pIndicator);
    m_pIndicator->show();
}

void MakePageWindow::scrollDown()
{
    QScrollBar* bar = m_pMaterScrollArea ? m_pMaterScrollArea->verticalScrollBar() : nullptr;
    if (!bar)
        return;
    // Despite the name, a tick scrolls either way by one single step. At the end of the range the
    // timer stops; a further drag move inside the band starts it again.
    if (m_scrollDirection == 0) {
        if (bar->value() <= bar->minimum())
            m_pScrollTimer->stop();
        else
            bar->setValue(bar->value() - bar->singleStep());
    } else if (m_scrollDirection == 2) {
        if (bar->value() >= bar->maximum())
            m_pScrollTimer->stop();
        else
            bar->setValue(bar->value() + bar->singleStep());
    }
}

void MakePageWindow::slot_dropOver(int index)
{
    MaterSetWidget* dropped = m_materSetMap.value(index);
    // Only a card of this page's strip moves.
    if (dropped && m_pMaterFlowLayout && m_pIndicator && m_pMaterFlowLayout->indexOf(dropped) >= 0
        && m_pMaterFlowLayout->indexOf(m_pIndicator) >= 0) {
        // The indicator marks the target, so it must still be in the layout here; it is taken out
        // further down.
        m_pMaterFlowLayout->insertWidget(m_pMaterFlowLayout->indexOf(m_pIndicator), dropped);
        dropped->show();
        QMap<int, MaterSetWidget*> renumbered;
        int n = 0;
        for (int i = 0; i < m_pMaterFlowLayout->count(); ++i) {
            QLayoutItem* item = m_pMaterFlowLayout->itemAt(i);
            auto* card = item ? qobject_cast<MaterSetWidget*>(item->widget()) : nullptr;
            if (!card)
                continue;
            // Only cards are counted, so the indicator gets no number and the keys run from 1
            // without gaps. With A, B, C and C dropped above A, the new order is C = 1, A = 2, B =
            // 3; if A was current, m_curIndex becomes 2.
            ++n;
            card->setIndex(n);
            card->setPlateIndex(n);
            if (card->isCurrent())
                m_curIndex = n;
            renumbered.insert(n, card);
        }
        // The map is replaced as a whole once the cards are numbered; changing it entry by entry
        // could overwrite a card whose new number is not set yet.
        m_materSetMap = renumbered;
        scrollCardIntoView(m_materSetMap.value(m_curIndex));
        if (m_pGridPreviewPage)
            m_pGridPreviewPage->hideOverlays();
    }
    // This also runs after a refused drop, so no indicator or running scroll timer is left behind.
    if (m_pIndicator && m_pMaterFlowLayout) {
        m_pMaterFlowLayout->removeWidget(m_pIndicator);
        m_pIndicator->hide();
    }
    if (m_pScrollTimer->isActive())
        m_pScrollTimer->stop();
}

void MakePageWindow::slot_updateElementData(int index, QMap<int, ELEMENT_INFO> data)
{
    // The card, the preview page and the plate button hold the same elements under one index and
    // are updated together; a view that does not exist is skipped.
    if (MaterSetWidget* card = m_materSetMap.value(index))
        card->setElementDatas(data, false, false);
    if (m_pGridPreviewPage)
        m_pGridPreviewPage->setPlateElementData(index, data);
    if (PlatePushButton* plate = m_platePbMap.value(index))
        plate->setElementData(data);
}

// --- material and pause -------------------------------------------------------------

void MakePageWindow::slot_updateMater(MATER_INFO info, QVector<std::pair<QString, QString> > knifeSelectList)
{
    const QJsonObject material{{QStringLiteral("id"), info.id}, {QStringLiteral("name"), info.localizedName}};
    CutReportContext::set(QStringLiteral("cut_material"),
                          QString::fromUtf8(QJsonDocument(material).toJson(QJsonDocument::Compact)));
    m_knifeSelectList.clear();
    // The new choice replaces the list held for the job; with the flag still set, endFailedJob()
    // would bring the old tools back.
    m_bJobKnivesHeld = false;
    for (const auto& pair : knifeSelectList) {
        qCDebug(lcMake).noquote() << "select knifeName:---------------" << pair.first << pair.second;
        // The two halves change places: pair.first ends up in second, which startNextToolPass()
        // reads as the tool code.
        m_knifeSelectList.append(KNIFE_INFO(pair.second, pair.first));
    }
    m_materInfo = info;
    if (!m_knifeSelectList.isEmpty())
        reportMaterial(m_knifeSelectList.first(), m_materInfo);
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
        card->setMaterInfo(info);
}

void MakePageWindow::slot_resetMaterial()
{
    qCDebug(lcMake) << "重选耗材";
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    m_makeStep = StepReset;
    scrollCardIntoView(card);
    // This looks at the card's material before it is cleared below: a card that had none causes no
    // eject.
    if (card->getMaterInfo().id != -1) {
        Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
        if (isT7() || isT8())
            manager->execCommand(CMD_PAPER_EJECT);
        else if (isT6())
            manager->requestPaperEjectionRightNow();
    }
    card->setMaterInfo(MATER_INFO());
    // The page's copy is emptied along with the card's, because the check and the cut read
    // m_materInfo and would otherwise go on with the dropped material.
    m_materInfo = MATER_INFO();
    reopenCard(card);
}

void MakePageWindow::slot_pauseChanged(bool state, bool bDefault)
{
    if (bDefault)
        return;
    // Here state is true for running and false for paused. The watch is handled before the
    // visibility test, so a pause on a hidden page is not taken for a silent machine.
    holdJobEndWatch(!state);
    if (state) {
        if (m_pTipDialog2 && m_pTipDialog2->isVisible())
            m_pTipDialog2->close();
        return;
    }
    if (!isVisible())
        return;
    if (!m_pTipDialog2) {
        auto* mask = new CutLoadWidget(popupParent());
        mask->hide();
        m_pTipDialog2 = mask;
    }
    QWidget* parent = m_pTipDialog2->parentWidget();
    // The mask is reused, so its size is taken from the parent at each pause; the window may have
    // been resized in between.
    m_pTipDialog2->setGeometry(0, 0, parent ? parent->width() : width(), parent ? parent->height() : height());
    m_pTipDialog2->show();
    m_pTipDialog2->raise();
}
