// The make page's steps from the mats to the machine: next, start, stop,
// unload, the plate editor and the print-then-cut answers of the main page.
#include "makepagewindow.h"
#include "makepagewindow_p.h"
#include "makepagewindow_cutdata_p.h"

#include "canvasview.h"
#include "cuttypes.h"
#include "devicemanager.h"
#include "gridpreviewpage.h"
#include "klbeginner.h"
#include "klbubblewidget.h"
#include "klcanvasmgr.h"
#include "klflowlayout.h"
#include "kldevicemgr.h"
#include "klwarningwidget.h"
#include "makeeditplatewidget.h"
#include "makehideelementlistframe.h"
#include "makerecordutil.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include "common.h"
#include "klconfigmanager.h"
#include "logcategories.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace makepage;

namespace {

// Cut types a family cannot cut; the foil grades are foil transfer on a T6.
const QStringList& incompatibleTypes(const Common* common)
{
    // The lists are static because the function returns a reference to one of them, which has to
    // outlive the call.
    static const QStringList t7t8{QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_ax"),
                                  QStringLiteral("_ct_dk")};
    static const QStringList t6{QStringLiteral("_ct_kh"),          QStringLiteral("_ct_vav"),
                                QStringLiteral("FoilTransferMin"), QStringLiteral("FoilTransferMid"),
                                QStringLiteral("FoilTransferBig")};
    // Machines of other families get this empty list, so no type is refused for them.
    static const QStringList none;
    if (common->currentMachineIsT7() || common->currentMachineIsT8())
        return t7t8;
    if (common->currentMachineIsT6())
        return t6;
    return none;
}

// Inch values are cm x 0.39375 on the make page.
constexpr double kInchPerCm = 0.39375;
constexpr int kEditorWidth = 560;
// An upper limit only: slot_editPlate takes the smaller of this and the height of the host.
constexpr int kEditorMaxHeight = 714;

}

QString MakePageWindow::incompatibleCutType() const
{
    // Types are gathered over all cards, each type once and in card order, and the first refused
    // one is returned. An empty string means that nothing stands in the way, which is how
    // slot_next reads it.
    QStringList types;
    for (MaterSetWidget* card : m_materSetMap) {
        if (!card)
            continue;
        for (const QString& type : card->getFoilStyleList()) {
            if (!types.contains(type))
                types.append(type);
        }
    }
    const QStringList& refused = incompatibleTypes(Common::Instance());
    for (const QString& type : qAsConst(types)) {
        if (refused.contains(type))
            return type;
    }
    return QString();
}

void MakePageWindow::showIncompatibleWarning()
{
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    auto* warning = new KLWarningWidget(host);
    // The warning is as large as its host and sits at 0, 0, so it covers the whole content;
    // setContentSize gives the size of the box within it.
    warning->setFixedSize(host->size());
    warning->setContentSize(538, 173);
    warning->setTitle(tr("cut_machine_notcompatible"));
    warning->setContent(tr("cut_machine_notcompatible_explain"));
    warning->setOkText(tr("cut_UpgradeReconnect"));
    connect(warning, &KLWarningWidget::sig_ok, this, &MakePageWindow::sig_connectMachine);
    connect(warning, &KLWarningWidget::sig_cancel, this, &MakePageWindow::slot_cancel);
    // The same pointer holds the warning for a missing machine, set in slot_next and
    // slot_hadPrinted, so it names whichever of these came last.
    m_pDisconnectDialog = warning;
    warning->move(0, 0);
    warning->show();
    warning->raise();
}

void MakePageWindow::slot_next()
{
    // With 3 typed in the field and m_makeCount still 1, the method only moves the focus and
    // returns. Text that is not a number reads as 0 and is treated the same way unless the count
    // is 0.
    if (m_pCountEdit && m_pCountEdit->text().toInt(nullptr, 10) != m_makeCount) {
        // the field applies its number when it loses the focus; the step follows
        m_bNextPending = true;
        m_pNextPb->setFocus();
        return;
    }
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    manager->setIsCuttingData(true);
    m_makeStep = 0;
    qCDebug(lcMake) << "Entering the cut page";

    Common* common = Common::Instance();
    // The checks run from the machine to the mats: a connection, then cut types the machine can
    // cut, then work on every mat. A failed one returns before m_bCutting is set, so the cards are
    // not renumbered and the page keeps its editing state.
    if (!common->getCurrentDevice().connected) {
        m_bNextPending = true;
        m_pDisconnectDialog = showNoMachineWarning();
        return;
    }
    const QString refused = incompatibleCutType();
    if (!refused.isEmpty()) {
        qCDebug(lcMake).noquote() << "cut type the machine cannot cut:" << refused;
        showIncompatibleWarning();
        return;
    }
    // A mat the machine makes nothing of is not offered a material: the
    // machine is neither asked to check a mat nor to feed one. The job does
    // not begin while any of its mats is such a mat (its card says so).
    if (!everyMatHasWork()) {
        qCWarning(lcMake) << "cut steps refused: the mat holds nothing the machine makes";
        showNothingToCut();
        return;
    }

    // A T6 is asked for its feed switch, a T7 or T8 gets the eject command, and other machines get
    // neither.
    if (common->currentMachineIsT6())
        manager->readFeedPaperSwitchState();
    else if (common->currentMachineIsT7() || common->currentMachineIsT8())
        manager->execCommand(CMD_PAPER_EJECT);
    m_bReconnecting = false;
    // From here on slot_selectChange takes its cutting branch, which handles materials and leaves
    // the page and the strip alone.
    m_bCutting = true;
    m_bCalibrationOffered = false;
    endWaiting();

    m_pScaleFrame->hide();
    if (m_pHideElementFrame && m_pHideElementFrame->isVisible()) {
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
    }
    m_pNextPb->hide();
    m_pCountEdit->hide();
    m_pCountAddPb->hide();
    m_pCountSubPb->hide();
    // The count can no longer be edited during the cut, so a label showing the same text takes the
    // place of the field and its buttons.
    m_pCountLabel->setText(m_pCountEdit->text());
    m_pCountLabel->show();

    // This has to come before the lookup below: it deletes empty cards and may lower m_curIndex,
    // so a card fetched earlier could be a deleted one.
    const int hidden = renumberCardsForCut();
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (card) {
        card->setChecked(true);
        card->setCurrent(true);
        card->showMirrorTip();
        emit sig_next(card->getFoilStyleList(), card->getBasePlateType());
    }
    rebuildPlateStrip();
    m_matCount = m_materSetMap.size();
    // m_matCount keeps the hidden cards while the label leaves them out: five cards with one
    // hidden are stored as 5 and shown as 4.
    m_pMatCountLabel->setText(QString::number(m_matCount - hidden));

    if (card && card->isPaperMode())
        sendPrintSize(card);

    if (common->getGuideing()) {
        Kalvo::KLBeginner::release();
        if (KLMainWindow* window = mainWindowOf(this))
            window->showGuideMaskOn(this, 0, 0, width(), height());
        Kalvo::KLBeginner::instance()->setFocusArea(QRect(), 0, true, false, Kalvo::KLBubbleWidget::ArrowDirection(0),
                                                    QString(), QString(), false);
    }
}

int MakePageWindow::renumberCardsForCut()
{
    // Kept apart from m_curIndex, which falls with each deleted card in front of the current one,
    // while the loop still compares keys of the old numbering.
    const int current = m_curIndex;
    int n = 0;
    int hidden = 0;
    QMap<int, MaterSetWidget*> cards;
    const QMap<int, MaterSetWidget*> old = m_materSetMap;
    for (auto it = old.constBegin(); it != old.constEnd(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        // Empty cards are deleted at once and not just hidden. Their pointers stay in
        // m_materSetMap until the new map replaces it, so nothing in this loop may look a card up
        // there.
        if (card->isEmpty()) {
            m_pMaterFlowLayout->removeWidget(card);
            if (it.key() < current)
                --m_curIndex;
            delete card;
            continue;
        }
        ++n;
        if (!card->hasVisibleElement()) {
            // A card whose elements are all hidden keeps its place in the map and its plate index
            // but gets no shown number. With the second of three cards hidden, the plate indexes
            // are 1, 2 and 3, and the first and third cards show 1 and 2.
            ++hidden;
            card->hide();
            card->setCutting(true);
            card->setPlateIndex(n);
            card->setCurrent(false);
            cards.insert(n, card);
            continue;
        }
        card->setPlateIndex(n);
        card->setIndex(n - hidden);
        card->setExecMode(true);
        cards.insert(n, card);
        // The key is still the old number here, so it is compared with the old current index; only
        // that card shows its tip.
        card->setTipVisible(it.key() == current);
    }
    m_materSetMap = cards;
    // Cards are numbered from 1, so the current index never leaves this method below that.
    if (m_curIndex < 1)
        m_curIndex = 1;
    return hidden;
}

void MakePageWindow::sendPrintSize(MaterSetWidget* card)
{
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        canvas->setCurPlateData(plate);
    Common* common = Common::Instance();
    const STRUCT_PAPER_DATA paper = card->getPaperData();
    QString content;
    if (common->getMetric()) {
        // Paper sizes are held in centimetres and turned into inches here: 21 by 29.7 becomes
        // about 8.27 by 11.69.
        content = QStringLiteral("%1*%2%3")
                      .arg(common->formatDouble(paper.width * kInchPerCm, 2),
                           common->formatDouble(paper.height * kInchPerCm, 2), tr("cut_Inch"));
    } else {
        content = QStringLiteral("%1*%2%3")
                      .arg(common->formatDouble(paper.width, 2), common->formatDouble(paper.height, 2), tr("cut_cm"));
    }
    // The type stays -1 unless a General mat has the size name long (2) or short (1), so the main
    // page gets a type field in every case.
    int type = -1;
    if (isGeneralKind(plate.plateType)) {
        if (plate.sizeName == QLatin1String("long"))
            type = 2;
        else if (plate.sizeName == QLatin1String("short"))
            type = 1;
    }
    const QJsonObject size{{QStringLiteral("content"), content},
                           {QStringLiteral("name"), paper.name},
                           {QStringLiteral("type"), type}};
    sendToMainPage(QStringLiteral("initPrintSize"),
                   QString::fromUtf8(QJsonDocument(size).toJson(QJsonDocument::Indented)));
}

bool MakePageWindow::matHasWork(const MaterSetWidget* card)
{
    // A missing card counts as having work, so callers that look up an index without a card are
    // not stopped by this test.
    if (!card)
        return true;
    return hasMachineWork(card->getElementDatas(), Common::Instance()->currentMachineIsT6());
}

bool MakePageWindow::everyMatHasWork() const
{
    for (const MaterSetWidget* card : m_materSetMap) {
        // Empty cards and cards with nothing visible are passed over. One remaining mat without
        // work is enough to hold back the whole job.
        if (card && !card->isEmpty() && card->hasVisibleElement() && !matHasWork(card))
            return false;
    }
    return true;
}

// One warning over the page's content at a time: shown again, it is raised.
void MakePageWindow::showPageWarning(QPointer<QWidget>& shown, const QString& title, const QString& text)
{
    // A QPointer becomes null when its widget is deleted, so the test covers a warning that is
    // gone as well as one that is only hidden; in both cases a new one is made.
    if (shown && shown->isVisible()) {
        shown->raise();
        return;
    }
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    auto* warning = new KLWarningWidget(host);
    warning->setFixedSize(host->size());
    warning->setTitle(title);
    warning->setContent(text);
    warning->setContentSize(480, 180);
    warning->move(0, 0);
    warning->show();
    warning->raise();
    shown = warning;
}

void MakePageWindow::showNothingToCut()
{
    // The two warnings keep separate pointers, so showing one does not count as showing the other.
    showPageWarning(m_pNothingToCutWarning, tr("cut_NothingToCutTitle"), tr("cut_NothingToCut"));
}

void MakePageWindow::showCutDataRefused()
{
    showPageWarning(m_pCutDataWarning, tr("cut_CutDataRefusedTitle"), tr("cut_CutDataRefused"));
}

void MakePageWindow::slot_start()
{
    Common* common = Common::Instance();
    // A mat whose shapes carry no operation the machine makes would start a
    // job of no packets that never ends: it is not started.
    if (!m_bWaiting && !matHasWork(m_materSetMap.value(m_curIndex))) {
        // The start is given up before anything goes to the machine, and sig_initCut is sent after
        // the warning is shown. While m_bWaiting is set this test is skipped and the start goes
        // on.
        qCWarning(lcMake) << "start refused: the mat holds nothing the machine makes";
        showNothingToCut();
        emit sig_initCut();
        return;
    }
    if (!common->currentMachineIsT8()) {
        slot_responseStartCut();
        return;
    }
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    // Calibration is considered only for a mat that is not a card and whose cut types include
    // _ct_jc; with no card at this index it is false.
    const bool calibrate = card && !isCardKind(card->getPlateData().plateType)
        && card->getFoilStyleList().contains(QLatin1String("_ct_jc"));
    if (!common->getGuideing() && Kalvo::KLConfigManager::instance()->isPressCalibration() && calibrate
        && !m_bCalibrationOffered) {
        // Set before the box is shown, so a later start goes straight to T8_startCut. slot_next
        // clears it, which allows one offer for each entry to the cut page.
        m_bCalibrationOffered = true;
        showCalibrationBox();
    } else {
        T8_startCut();
    }
}

void MakePageWindow::T8_startCut()
{
    sendToMainPage(QStringLiteral("startCut"), QString());
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->hideMaskLayer();
    // After the main page is told and its mask is hidden, a T8 takes the same path as the other
    // machines.
    slot_responseStartCut();
}

void MakePageWindow::slot_stop(bool state)
{
    // A state of true asks to go on and false asks to pause, on the T7 and T8 paths alike.
    m_bReconnecting = false;
    Common* common = Common::Instance();
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (common->currentMachineIsT7()) {
        // A T7 pauses and goes on by its own key only. The page can hold
        // what it has not sent yet (the machine stops after what it holds,
        // Continue sends on from there); what the machine holds already, or
        // a pause of its key, only the key ends: the steps say so.
        if (state) {
            // The pause came from the machine's own key, so the page cannot end it: it only asks
            // for the key and leaves m_bPaused as it is.
            if (m_bMachinePaused) {
                sendToMainPage(QStringLiteral("onMachineKeyNeeded"), QStringLiteral("continue"));
                return;
            }
            // Cleared before cutting goes on, so the continued sending does not start with the
            // page still marked as paused.
            m_bPaused = false;
            slot_continueCutting();
            return;
        }
        // Holding back packets works only while some are left; with the whole pass already sent
        // there is nothing to hold, so the key is asked for and the page is not marked as paused.
        if (!passHasPacketsLeft()) {
            qCDebug(lcMake) << "pause asked while the machine holds the whole pass: its own key pauses it";
            sendToMainPage(QStringLiteral("onMachineKeyNeeded"), QStringLiteral("pause"));
            return;
        }
        m_bPaused = true;
        holdPackets();
        return;
    }
    if (!common->currentMachineIsT8()) {
        // This one request serves both directions: state is not looked at for these machines.
        manager->requestReadyCutPause();
        return;
    }
    // one command pauses and resumes
    const QList<QByteArray> packets = common->getPltData(QStringLiteral("KALV"), QStringLiteral("SSSPAUSE"));
    // As the packet is the same either way, m_bPaused is what tells a pause from a resume on this
    // side. slot_pauseChanged is called only for the pause.
    if (state) {
        m_bPaused = false;
    } else {
        m_bPaused = true;
        slot_pauseChanged(false, false);
    }
    if (!packets.isEmpty()) {
        m_lastSentData = packets.first();
        manager->sendCuttingData(m_lastSentData);
    }
}

void MakePageWindow::slot_makeFinish() {}

void MakePageWindow::slot_makeUnload()
{
    endWaiting();
    // A copy is handed on, so a change to m_materInfo during the call cannot alter the argument.
    const MATER_INFO material = m_materInfo;
    slot_materPbClicked(QString(), material);
}

void MakePageWindow::slot_makeUnloadPlate()
{
    m_makeStep = 0;
    Common* common = Common::Instance();
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    if (common->currentMachineIsT8() || common->currentMachineIsT7())
        manager->execCommand(CMD_PAPER_EJECT);
    else
        manager->requestPaperEjectionRightNow();
    // The card goes back to a default material, as the mat has left the machine; slot_selectChange
    // reads this value the next time the card is picked during a cut.
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
        card->setMaterInfo(MATER_INFO());
    if (m_pCutImageTimer && m_pCutImageTimer->isActive())
        m_pCutImageTimer->stop();
}

MakeEditPlateWidget* MakePageWindow::editPlateWidget() const
{
    return m_pEditPlateWidget;
}

void MakePageWindow::slot_editPlate()
{
    showMainWindowMask();
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    // The editor is made once and used again while it exists; the data below is loaded on each
    // opening, so it shows the current card's state.
    if (!m_pEditPlateWidget) {
        auto* editor = new MakeEditPlateWidget(host);
        m_pEditPlateWidget = editor;
        // A host 600 high gives an editor 600 high, and one 900 high gives the limit of 714.
        editor->setFixedSize(kEditorWidth, qMin(kEditorMaxHeight, host->height()));
        connect(editor, &MakeEditPlateWidget::sig_elementData, this, &MakePageWindow::onPlateEdited);
        // The mask shown at the top of this method is taken down when the editor is destroyed, and
        // the pointer is cleared so that the next call makes a new editor.
        connect(editor, &QObject::destroyed, this, [this] {
            hideMainWindowPopups();
            m_pEditPlateWidget = nullptr;
        });
    }
    MakeEditPlateWidget* editor = m_pEditPlateWidget;
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        const bool paperMode = card->isPaperMode();
        const STRUCT_PAPER_DATA paper = card->getPaperData();
        const ADAPTER_SIZES_DATA size = card->getPlateSize();
        // In paper mode the editor works on the size of the paper, otherwise on the size of the
        // mat.
        const double width = paperMode ? paper.width : size.width;
        const double height = paperMode ? paper.height : size.height;
        editor->setPaperMode(paperMode);
        editor->initData(card->getPlateData(), paper, size, float(width), float(height), card->getElementDatas());
        editor->setSourceCard(m_curIndex, m_materSetMap.size());
    }
    // Centred in the host: a width of 1000 leaves (1000 - 560) / 2 = 220 on each side.
    editor->move((host->width() - editor->width()) / 2, (host->height() - editor->height()) / 2);
    editor->show();
    editor->raise();
    editor->setFocus();
}

void MakePageWindow::onPlateEdited(int index, QMap<int, ELEMENT_INFO> data)
{
    // The edited mat need not be the current one. The canvas changes only if it is, while the
    // card, the grid and the strip button are updated by the index that came with the data, so
    // these views keep showing the same elements.
    if (index == m_curIndex && m_pCanvasView)
        m_pCanvasView->setElementDatas(data);
    if (MaterSetWidget* card = m_materSetMap.value(index))
        card->setElementDatas(data, false, false);
    if (m_pGridPreviewPage)
        m_pGridPreviewPage->setPlateElementData(index, data);
    if (PlatePushButton* button = m_platePbMap.value(index))
        button->setElementData(data);
    if (m_pEditPlateWidget)
        m_pEditPlateWidget->close();
}

void MakePageWindow::slot_editCutType() {}

void MakePageWindow::slot_pressureValueChanged(int value)
{
    Q_UNUSED(value)
}

void MakePageWindow::slot_printerSet() {}

void MakePageWindow::onReceivedHttpResults(QString requestCode, QByteArray bytes)
{
    Q_UNUSED(requestCode)
    Q_UNUSED(bytes)
}

void MakePageWindow::onHttpRequestError(QString error)
{
    Q_UNUSED(error)
}

void MakePageWindow::slot_sendTimerOut()
{
    // A send that runs out of time is handled as a failed cut.
    slot_failedCut(false);
}

void MakePageWindow::slot_hadPrinted()
{
    // With a machine connected the main page carries on and no warning is made.
    if (Common::Instance()->getCurrentDevice().connected) {
        sendToMainPage(QStringLiteral("onT6Connect"), QString());
        return;
    }
    // the print-then-cut variant: no guide texts, its cancel does nothing
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    auto* warning = new KLWarningWidget(host);
    warning->setFixedSize(host->size());
    warning->setContentSize(538, 173);
    warning->setTitle(tr("cut_DeviceDisconnect"));
    warning->setContent(tr("cut_machine_disconnected"));
    warning->setOkText(tr("cut_UpgradeReconnect"));
    warning->setCancelText(tr("cut_Cancel"));
    connect(warning, &KLWarningWidget::sig_ok, this, &MakePageWindow::sig_connectMachine);
    m_pDisconnectDialog = warning;
    warning->move(0, 0);
    warning->show();
    warning->raise();
}

void MakePageWindow::slot_disconnetFromT6MakeStart()
{
    Common* common = Common::Instance();
    if (!common->isCommonMachine())
        return;
    // The mark is set before the connection is tested, so it is there even when the machine is
    // connected again by now and no connection view opens.
    m_bDisconnectedAtT6Start = true;
    KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr();
    if (!common->getCurrentDevice().connected && devices)
        devices->showDeviceConnectionView(true, false, true);
}
