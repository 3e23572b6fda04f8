// Machine events outside the step-by-step run: the T7/T8 error words and
// their warnings, a failed job and the fault warning that stays until the
// user acts, the watch for a job's end after its last packet, a finished
// cancel, a finished unload (the mat checked again, or the next uncut mat),
// and the blade-pressure calibration prompt before a T8 cut.
#include "makepagewindow.h"
#include "makepagewindow_cutrun_p.h"

#include "buttonfactory.h"
#include "devicemanager.h"
#include "klcommondialog.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include "cutreportcontext.h"
#include "klconfigmanager.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace makepage;
using namespace cutrun;

namespace {

// Error words are short machine words; a longer text matches none of them
// and only its length is logged.
constexpr int kMaxErrorWord = 64;

}

// The job is ended before the word is compared with the known ones, so an unknown word also stops
// the sending and closes the masks and pop-ups. It merely brings no warning, because content stays
// empty.
void MakePageWindow::slot_errorT7(QString error)
{
    if (error.size() > kMaxErrorWord)
        error.truncate(kMaxErrorWord);
    qCDebug(lcMake).noquote() << "machine error word of" << error.size() << "characters";
    reportError(error, 0);
    endFailedJob();
    QString title = tr("cut_cutError_title");
    QString content;
    closeCheckMask();
    closePadSetting();
    hideMainWindowPopups();

    // The length fault has its own warning, with the usable mat size and its own confirm steps, so
    // it leaves before the common part. Without a card at m_curIndex there is no size to show and
    // no box opens.
    if (error == kErrLength) {
        if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
            showMatLengthWarning(card, true);
            return;
        }
    } else if (error == kErrXMotor) {
        content = tr("cut_XaxisError");
    } else if (error == kErrYMotor) {
        content = tr("cut_YaxisError");
    } else if (error == kErrMSensor || error == kErrLRSensor) {
        title = tr("cut_Material_Error");
        content = tr("cut_MaterialMissCentre");
    } else if (error == kErrXLimit) {
        content = tr("cut_XthanError");
    }

    if (!content.isEmpty()) {
        // Both sensor words get a fixed box height of 152 and a confirm label; the motor and limit
        // texts use faultTextHeight() and keep the default label. Confirming checks the mat again
        // in either case.
        const bool sensor = error == kErrMSensor || error == kErrLRSensor;
        MakeWarningWidgetT6* warning =
            openFaultWarning(title, content, sensor ? 152 : faultTextHeight(), [this] { checkMatAgain(); });
        if (sensor)
            warning->setFirstButtonText(tr("cut_Confirm"));
    }
    CutReportContext::set(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
}

// --- a failed job ---------------------------------------------------------------

MakeWarningWidgetT6* MakePageWindow::openFaultWarning(const QString& title, const QString& content, int height,
                                                      std::function<void()> confirmed)
{
    MakeWarningWidgetT6* warning = openWarning(title, content, 480, height);
    // This assignment is what makes the box a fault warning: closeWarning() passes it over, and
    // slot_responseStartCut() and slot_uploadFinish() hold back while it is open.
    m_pFaultWarning = warning;
    // confirmed() runs before the close and may itself get rid of the warning; the guard then
    // reads null and the close is skipped.
    QPointer<MakeWarningWidgetT6> guard(warning);
    connect(warning, &MakeWarningWidgetT6::sig_I_know, this, [guard, confirmed] {
        if (confirmed)
            confirmed();
        if (guard)
            guard->close();
    });
    return warning;
}

bool MakePageWindow::isFaultWarningOpen() const
{
    // isHidden() stays false for a widget that was shown inside a parent now off screen, so an
    // unread warning still counts as open there. isVisible() would report it as gone and let a
    // start through.
    return m_pFaultWarning && !m_pFaultWarning->isHidden();
}

void MakePageWindow::endFailedJob()
{
    // A watch left running would later call onJobSilent() and fail a job that is already over.
    stopJobEndWatch();
    m_bSendingData = false;
    m_bPacketInFlight = false;
    m_bFirstRatePending = false;
    m_lastSentData.clear();
    // reenterStart() takes tools off the list as the passes go by, so the list held at the start
    // is put back: a job begun with three tools that has used up two offers three again. The flag
    // is cleared afterwards, so a second call cannot overwrite a list chosen since.
    if (m_bJobKnivesHeld)
        m_knifeSelectList = m_jobKnifeSelectList;
    m_bJobKnivesHeld = false;
    clearCutData();
    endWaiting();
    // The adapter's progress and refusal count belong to the failed job.
    if (isT7() || isT8())
        Kalvo::DeviceManager::instance()->clearCache();
}

void MakePageWindow::failJob(const QString& content)
{
    // The job's state is cleared even when the page is hidden or the link is gone; the eject and
    // the warning need a visible page and a connected machine.
    endFailedJob();
    closeCheckMask();
    closePauseMask();
    if (!isVisible())
        return;
    if (!Common::Instance()->getCurrentDevice().connected) {
        // The answer that did not come is the lost link's: the page says the
        // machine is gone (the connection change), not that it cut wrongly.
        qCInfo(lcMake) << "fault of a machine no longer connected: no cutting fault shown";
        return;
    }
    // The step is set before the eject because the answer is judged by it: on a T6,
    // slot_requestPaperEjectionSuccess() in StepMaterial asks for paper again. On a T7 the
    // finished unload stops at the open fault warning, and the new check waits for its button.
    m_makeStep = StepMaterial;
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (isT6())
        manager->requestPaperEjection();
    else if (isT7())
        manager->execCommand(CMD_PAPER_EJECT);
    MakeWarningWidgetT6* warning =
        openFaultWarning(tr("cut_cutError_title"), content, faultTextHeight(), [this] {
            if (isT7())
                checkMatAgain();
        });
    connect(warning, &QObject::destroyed, this, [this] { closeCheckMask(); });
}

// startNextToolPass() calls this before it sends pressure or speed. The box is an ordinary
// warning, so it does not block the next start as a fault would; that start closes it. For 900
// with limits 0 to 800 the text carries those three numbers.
void MakePageWindow::refuseSetting(const QString& what, const BoundedValue& value)
{
    qCWarning(lcMake) << "tool setting out of range, nothing sent:" << value.value << "not in" << value.lo << "to"
                      << value.hi;
    endFailedJob();
    closeCheckMask();
    if (!isVisible())
        return;
    MakeWarningWidgetT6* warning = openWarning(
        tr("cut_cutError_title"),
        tr("cut_settingOutOfRange").arg(what, QString::number(value.value), QString::number(value.lo),
                                        QString::number(value.hi)),
        480, 176);
    connect(warning, &MakeWarningWidgetT6::sig_I_know, warning, &QWidget::close);
}

// --- the end of a job after its last packet ---------------------------------------

void MakePageWindow::watchJobEnd()
{
    // The timer is made at first use and kept. Calling start() on a running timer begins its
    // interval anew, so a repeated call extends the wait.
    if (!m_pJobEndWatch) {
        m_pJobEndWatch = new QTimer(this);
        m_pJobEndWatch->setSingleShot(true);
        connect(m_pJobEndWatch, &QTimer::timeout, this, &MakePageWindow::onJobSilent);
    }
    m_bJobEndWatched = true;
    m_pJobEndWatch->start(m_cutRunDelays.jobEndSilence);
}

void MakePageWindow::noteJobProgress()
{
    // A timer halted by holdJobEndWatch() is not active, so progress reported during a pause does
    // not set it going again.
    if (m_bJobEndWatched && m_pJobEndWatch && m_pJobEndWatch->isActive())
        m_pJobEndWatch->start(m_cutRunDelays.jobEndSilence);
}

void MakePageWindow::holdJobEndWatch(bool hold)
{
    // The flag stays true through a pause and tells a held watch from none: resuming a job that is
    // not being watched must not start the countdown.
    if (!m_bJobEndWatched || !m_pJobEndWatch)
        return;
    // Releasing the hold grants the full jobEndSilence again, not the rest that was left at the
    // pause.
    if (hold)
        m_pJobEndWatch->stop();
    else
        m_pJobEndWatch->start(m_cutRunDelays.jobEndSilence);
}

void MakePageWindow::stopJobEndWatch()
{
    // With the flag cleared, a resume that arrives after the job's end finds nothing to restart.
    m_bJobEndWatched = false;
    if (m_pJobEndWatch)
        m_pJobEndWatch->stop();
}

void MakePageWindow::onJobSilent()
{
    qCWarning(lcMake) << "no progress nor end from the machine for" << m_cutRunDelays.jobEndSilence
                      << "ms after the job's last packet: the job ends, the machine stays connected";
    CutReportContext::set(QStringLiteral("end_timestamp"), QDateTime::currentMSecsSinceEpoch());
    failJob(tr("cut_machineSilent"));
}

// --- cancel and unload -----------------------------------------------------------

void MakePageWindow::slot_cancelFinish()
{
    // A fault warning survives this call. The current material then goes through the same slot as
    // a click on it.
    closeWarning();
    slot_materPbClicked(QString(), m_materInfo);
}

void MakePageWindow::slot_uploadFinish()
{
    // The unload that follows a fault waits for the user to read its warning.
    if (isFaultWarningOpen()) {
        qCDebug(lcMake) << "mat unloaded while a fault warning is open: nothing more follows";
        return;
    }
    closeWarning();
    // In StepMaterial the unload belongs to the current mat, which is checked again with its own
    // plate type; in StepMatDone it leads to the next uncut mat. In other steps nothing follows.
    if (m_makeStep == StepMaterial) {
        const MaterSetWidget* card = m_materSetMap.value(m_curIndex);
        const STRUCT_BASE_PLATE_DATA plate = card ? card->getPlateData() : STRUCT_BASE_PLATE_DATA();
        Kalvo::DeviceManager::instance()->checkedPlate(m_cutWidth, m_cutLength, plate.plateType);
        return;
    }
    if (m_makeStep != StepMatDone || m_bAllCut)
        return;
    MaterSetWidget* card = goToNextUncutCard(false);
    if (!card)
        return;
    const MATER_INFO material = card->getMaterInfo();
    // An id of -1 marks a card without a material: its tip and options open for the user. A card
    // that has one is taken up without asking.
    if (material.id == -1) {
        card->setTipVisible(true);
        card->setOptEnabled(true);
    } else {
        card->setTipVisible(false);
        card->setOptEnabled(false);
        m_materInfo = material;
        // T7 and T8 take the material at once, other machines after the reconnect delay. The
        // delayed call holds its own copy, so a change to the card in between does not alter it.
        if (isT7() || isT8())
            slot_materPbClicked(QString(), material);
        else
            QTimer::singleShot(m_cutRunDelays.reconnect, this,
                               [this, material] { slot_materPbClicked(QString(), material); });
    }
    announceCardMaterial(card, material);
}

void MakePageWindow::showCalibrationBox()
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // On another machine, or with the prompt switched off, no dialog opens and the cut is not
    // started from here.
    if (!isT8() || !config->isPressCalibration())
        return;
    if (KLMainWindow* window = mainWindowOf(this))
        window->showMaskLayer(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));

    auto* dialog = new Kalvo::KLCommonDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDialogSize(726);
    auto* label = new QLabel(tr("cut_Cutting_Content"), dialog);
    label->setObjectName(QStringLiteral("cutTipsNote"));
    label->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    label->setWordWrap(true);
    dialog->setContentWidget(label);

    struct Button
    {
        int id;
        QString text;
        const char* style;
    };
    // The click handler goes by these ids: 1 cuts and stores 0 for the prompt's setting, 2 cuts
    // and leaves the setting as it is, 3 leads to the calibration.
    const Button buttons[] = {{1, tr("cut_DontTip"), "SECOND_BTN_SMALL"},
                              {2, tr("cut_Skip_Calibration"), "SECOND_BTN_SMALL"},
                              {3, tr("cut_Blade_pressure"), "FIRST_BTN_SMALL"}};
    auto* group = new QButtonGroup(dialog);
    QList<QPushButton*> row;
    for (const Button& b : buttons) {
        QPushButton* button = Kalvo::ButtonFactory::createCalibrateBtn(b.text, dialog, QString::fromLatin1(b.style));
        group->addButton(button, b.id);
        row << button;
    }
    dialog->setButtons(row);

    // The dialog is deleted once closed, and the calls in the handler may bring that about before
    // it ends, so the pointer is tested again ahead of the last close.
    QPointer<Kalvo::KLCommonDialog> guard(dialog);
    connect(group, &QButtonGroup::idClicked, this, [this, guard](int id) {
        if (!guard)
            return;
        if (id == 1) {
            qCDebug(lcMake) << "不再提示";
            T8_startCut();
            Kalvo::KLConfigManager::instance()->setPressCalibration(0);
        } else if (id == 2) {
            qCDebug(lcMake) << "跳过校准";
            T8_startCut();
        } else if (id == 3 && !m_bPressCalibrationAvailable) {
            // no calibration window yet: the tips say so and stay, so the cut can go on
            if (auto* note = guard->findChild<QLabel*>(QStringLiteral("cutTipsNote")))
                note->setText(tr("cut_PressCalibrationNotYet"));
            // The group is a child of the dialog, so the lookup finds it. With button 3 disabled
            // the two that cut remain, and the return skips the close below.
            if (QAbstractButton* button = guard->findChild<QButtonGroup*>()->button(3))
                button->setEnabled(false);
            return;
        } else if (id == 3) {
            qCDebug(lcMake) << "刀压校准";
            if (KLMainWindow* window = mainWindowOf(this))
                window->hideMaskLayer();
            emit sig_showPressCalibration();
        }
        if (guard)
            guard->close();
    });
    connect(dialog, &Kalvo::KLCommonDialog::sig_close, this, &MakePageWindow::T8_startCut);
    dialog->setTitle(tr("cut_Cutting_Tips"));
    dialog->raise();
    dialog->show();
}
