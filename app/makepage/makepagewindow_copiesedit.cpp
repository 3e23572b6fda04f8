// The copies field: a typed number clamped and applied, the question before
// changes on the mats are thrown away, and its answers; the page's cancel;
// the warning that no machine is connected.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "devicemanager.h"
#include "gridpreviewpage.h"
#include "klwarningwidget.h"
#include "makehideelementlistframe.h"
#include "matersetwidget.h"

#include "common.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

using namespace makepage;

// Guards the way from the copies field to a new layout, and takes the page back when the user
// stops. slot_makeCountChange clamps the text; slot_apply compares it with m_makeCount, the count
// last built, and calls makeApply directly or after a yes to the prompt, while restoreCopies
// resets the field on a no. slot_cancel works in two stages: during a job it returns the page to
// its state before cutting and stays on it, otherwise it emits sig_cancel.
void MakePageWindow::slot_makeCountChange()
{
    connectCountEdit(false);
    // Text that is no number reads as 0 and so becomes 1.
    const int copies = qBound(1, m_pCountEdit->text().toInt(), kMaxCopies);
    m_pCountEdit->setText(QString::number(copies));
    setCountButtons(copies);
    // slot_apply reads the field again, so the clamped text has to be in it by now.
    slot_apply();
    connectCountEdit(true);
}

// The field is disconnected while it is written, so the old number does not come back as a typed
// change.
void MakePageWindow::restoreCopies()
{
    connectCountEdit(false);
    m_pCountEdit->setText(QString::number(m_makeCount));
    connectCountEdit(true);
    setCountButtons(m_makeCount);
}

void MakePageWindow::slot_apply()
{
    const int copies = m_pCountEdit->text().toInt();
    if (copies == m_makeCount)
        return;
    // One build and one question at a time; the field falls back to the count last built.
    if (m_bApplying || m_pApplyPrompt) {
        restoreCopies();
        return;
    }
    bool changed = false;
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        // One altered card is enough to ask first, because makeApply replaces the cards.
        if (card && (card->isMirrorChecked() || card->isElementTaken() || card->hasHiddenElement()
                     || card->hasModifiedElement())) {
            changed = true;
            break;
        }
    }
    if (!changed) {
        makeApply(copies);
        return;
    }
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    auto* prompt = new KLWarningWidget(host);
    prompt->setFixedSize(host->size());
    prompt->setContentSize(538, 173);
    prompt->setTitle(tr("cut_ConfirmAction"));
    prompt->setContent(tr("cut_UndoOperation"));
    prompt->setOkText(tr("cut_acknowledge"));
    // The number is captured now, as the field may show another one by the time of the answer.
    connect(prompt, &KLWarningWidget::sig_ok, this, [this, copies] { makeApply(copies); });
    connect(prompt, &KLWarningWidget::sig_close, this, &MakePageWindow::restoreCopies);
    prompt->move(0, 0);
    prompt->show();
    prompt->raise();
    m_pApplyPrompt = prompt;
}

// T7 and T8 take a queued-style command code through execCommand, other machines a request of
// their own.
void MakePageWindow::ejectPaper()
{
    Common* common = Common::Instance();
    if (common->currentMachineIsT8() || common->currentMachineIsT7())
        Kalvo::DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
    else
        Kalvo::DeviceManager::instance()->requestPaperEjectionRightNow();
}

void MakePageWindow::slot_cancel()
{
    m_makeStep = 0;
    if (!m_bCutting) {
        emit sig_cancel();
        if (m_pHideElementFrame) {
            m_pHideElementFrame->clearList();
            m_pHideElementFrame->hide();
        }
        m_pHiddenPb->hide();
        return;
    }

    // A job under way stops here: no packet goes out after this one.
    m_bSendingData = false;
    m_bPaused = false;
    m_sendDataList.clear();
    // If a cut data job still runs, this marks the clearing as pending and finishCutDataJob does
    // it.
    clearCutData();
    // Read before the loop below resets the material on the cards.
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    const MATER_INFO material = card ? card->getMaterInfo() : MATER_INFO();
    const bool gridShown = m_pStackedWidget->currentIndex() == 1;
    if (card && gridShown) {
        card->setChecked(false);
        card->setCurrent(false);
    }
    if (m_bWaiting || material.id != -1) {
        ejectPaper();
        m_bWaiting = false;
    }
    m_materInfo = MATER_INFO();
    m_bCutting = false;

    const int zoom = m_pCanvasView->getZoom();
    showZoom(zoom);
    m_pZoomOutPb->setEnabled(zoom != kMinZoom);
    m_pZoomInPb->setEnabled(zoom != kMaxZoom);
    m_pScaleFrame->show();
    refreshHiddenElements();
    // Comes after the show above and refreshHiddenElements, so the grid page has the last word on
    // what stays hidden.
    if (gridShown) {
        m_pScaleFrame->hide();
        if (m_pHideElementFrame) {
            m_pHideElementFrame->hide();
            m_pHiddenPb->hide();
        }
    }
    m_pNextPb->show();
    m_pCountEdit->show();
    m_pCountAddPb->show();
    m_pCountSubPb->show();
    m_pCountLabel->setText(m_pCountEdit->text());
    m_pCountLabel->hide();

    for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
        MaterSetWidget* each = it.value();
        if (!each)
            continue;
        // The map key is the mat's number, so the cards return to the numbers makeApply gave them.
        each->setPlateIndex(it.key());
        each->setIndex(it.key());
        each->setExecMode(false);
        each->setCutting(false);
        each->setMaterInfo(MATER_INFO());
        each->setOptEnabled(true);
        each->setTipVisible(false);
        each->setDropEnabled(true);
        each->setPrinted(false);
        if (each->isHidden())
            each->show();
    }
    // Counted from the map again, so the label matches the cards just brought back.
    m_matCount = m_materSetMap.size();
    m_pMatCountLabel->setText(QString::number(m_matCount));
    if (m_pCutImageTimer && m_pCutImageTimer->isActive())
        m_pCutImageTimer->stop();
    m_pGridPreviewPage->clearSelection();
}

// The box covers its host and is its child, so it is destroyed with the host at the latest.
KLWarningWidget* MakePageWindow::showNoMachineWarning()
{
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    // Picks the texts now; declined asks again, because the tutorial may have ended before the
    // answer.
    const bool guide = Common::Instance()->getGuideing();
    auto* warning = new KLWarningWidget(host);
    warning->setFixedSize(host->size());
    warning->setTitle(tr("cut_DeviceDisconnect"));
    warning->setContent(guide ? tr("cut_NewBeginTip_DeviceDisconnect") : tr("cut_machine_disconnected"));
    warning->setOkText(tr("cut_UpgradeReconnect"));
    warning->setCancelText(guide ? tr("cut_exittutorial") : tr("cut_Cancel"));
    connect(warning, &KLWarningWidget::sig_ok, this, &MakePageWindow::sig_connectMachine);
    const auto declined = [this] {
        if (Common::Instance()->getGuideing())
            stopGuideToMainPage();
    };
    connect(warning, &KLWarningWidget::sig_cancel, this, declined);
    connect(warning, &KLWarningWidget::sig_close, this, declined);
    warning->move(0, 0);
    warning->show();
    warning->raise();
    return warning;
}
