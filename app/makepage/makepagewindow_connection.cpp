// The make page's machine connection: the device manager's and the
// connection manager's signals, a lost connection, the connection manager's
// answers, the requests a reconnected machine gets later, and what the print
// view and the calibration page ask of the page.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_p.h"

#include "commonmanager.h"
#include "devicemanager.h"
#include "klbeginner.h"
#include "klbubblewidget.h"
#include "klcanvasmgr.h"
#include "kldevicemgr.h"
#include "klwarningwidget.h"
#include "makeeditplatewidget.h"
#include "makewarningwidget.h"
#include "matersetwidget.h"
#include "projectjsoninfo.h"

#include "common.h"
#include "klconfigmanager.h"
#include "klwebcommon.h"
#include "logcategories.h"

#include <QPushButton>
#include <QTimer>
#include <QTransform>

using namespace makepage;

namespace {

constexpr int kWarnWidth = 484;
constexpr int kWarnMinHeight = 190;

// Connects (on) or disconnects the device manager's signal from the page's slot.
template<class Signal, class Slot>
void link(bool on, Kalvo::DeviceManager* manager, Signal signal, MakePageWindow* page, Slot slot)
{
    if (on)
        QObject::connect(manager, signal, page, slot);
    else
        QObject::disconnect(manager, signal, page, slot);
}

}

void MakePageWindow::initMachineSignals()
{
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr()) {
        connect(devices, &KLDeviceMgr::sig_connectStateChanged, this, &MakePageWindow::slot_connectStateChanged);
        connect(devices, &KLDeviceMgr::sig_confirmDisconnectDeviceInMake, this,
                &MakePageWindow::onConfirmedDisconnect);
        connect(devices, &KLDeviceMgr::sig_confirmChangeDeviceInMake, this, [] {});
        connect(devices, &KLDeviceMgr::sig_closeConnectionView, this, &MakePageWindow::onConnectionViewClosed);
    }
    connectDeviceSignals(true);
    // these two reach the page even while calibration has the others
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    connect(manager, &Kalvo::DeviceManager::sig_continueCutting, this, &MakePageWindow::slot_continueCutting);
    connect(manager, &Kalvo::DeviceManager::sig_reSendCuttData, this, &MakePageWindow::slot_reSendCuttData);
}

void MakePageWindow::releasePopups()
{
    for (QObject* popup : {static_cast<QObject*>(m_pEditPlateWidget.data()), static_cast<QObject*>(m_pWarnDialog.data()),
                           static_cast<QObject*>(m_pFaultWarning.data())}) {
        if (popup)
            popup->disconnect(this);
    }
}

void MakePageWindow::connectDeviceSignals(bool on)
{
    using DM = Kalvo::DeviceManager;
    DM* m = DM::instance();
    link(on, m, &DM::sig_readyPaperSuccess, this, &MakePageWindow::slot_readyPaperSuccess);
    link(on, m, &DM::sig_requestReadyCutSuccess, this, &MakePageWindow::slot_requestReadyCutSuccess);
    link(on, m, &DM::sig_requestPaperEjectionRightNowSuccess, this,
         &MakePageWindow::slot_requestPaperEjectionRightNowSuccess);
    link(on, m, &DM::sig_requestPaperEjectionSuccess, this, &MakePageWindow::slot_requestPaperEjectionSuccess);
    link(on, m, &DM::sig_responseStartCut, this, &MakePageWindow::slot_responseStartCut);
    link(on, m, &DM::sig_checkCuttingHead, this, &MakePageWindow::slot_checkCuttingHead);
    link(on, m, &DM::sig_setCuttingToolTypeSuccess, this, &MakePageWindow::slot_setCuttingToolTypeSuccess);
    link(on, m, &DM::sig_setCuttingToolPressureSuccess, this, &MakePageWindow::slot_setCuttingToolPressureSuccess);
    link(on, m, &DM::sig_feedPaperSwitchStatus, this, &MakePageWindow::slot_feedPaperSwitchStatus);
    link(on, m, &DM::sig_sendCuttingDataSuccess, this, &MakePageWindow::slot_sendCuttingDataSuccess);
    link(on, m, &DM::sig_cuttingStatus, this, &MakePageWindow::slot_cuttingStatus);
    link(on, m, &DM::sig_setCuttingHeadSuccess, this, &MakePageWindow::slot_setCuttingHeadSuccess);
    link(on, m, &DM::sig_feedPaperStatus, this, &MakePageWindow::slot_feedPaperStatus);
    link(on, m, &DM::sig_updateCutCurrRate, this, &MakePageWindow::slot_updateCutCurrRateT6);
    link(on, m, &DM::sig_updateCutCurrRateT7, this, &MakePageWindow::slot_updateCutCurrRateT7);
    link(on, m, &DM::sig_continueCutWhenReconnect, this, &MakePageWindow::slot_continueCutWhenReconnect);
    link(on, m, &DM::sig_materialChecking, this, &MakePageWindow::slot_materialChecking);
    link(on, m, &DM::sig_pauseCutting, this, &MakePageWindow::slot_pauseCutting);
    link(on, m, &DM::sig_scanSuccess, this, &MakePageWindow::slot_scanSuccess);
    link(on, m, &DM::sig_error, this, &MakePageWindow::slot_errorT7);
    link(on, m, &DM::sig_cancelFinish, this, &MakePageWindow::slot_cancelFinish);
    link(on, m, &DM::sig_unloadFinish, this, &MakePageWindow::slot_uploadFinish);
}

void MakePageWindow::connectT7DeviceSignals(bool on)
{
    if (on == m_bT7SignalsConnected)
        return;
    m_bT7SignalsConnected = on;
    using DM = Kalvo::DeviceManager;
    DM* m = DM::instance();
    link(on, m, &DM::sig_updateCutCurrRateT7, this, &MakePageWindow::slot_updateCutCurrRateT7);
    link(on, m, &DM::sig_materialChecking, this, &MakePageWindow::slot_materialChecking);
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr()) {
        if (on)
            connect(devices, &KLDeviceMgr::sig_connectStateChanged, this, &MakePageWindow::slot_connectStateChanged);
        else
            disconnect(devices, &KLDeviceMgr::sig_connectStateChanged, this,
                       &MakePageWindow::slot_connectStateChanged);
    }
    link(on, m, &DM::sig_error, this, &MakePageWindow::slot_errorT7);
    link(on, m, &DM::sig_sendCuttingDataSuccess, this, &MakePageWindow::slot_sendCuttingDataSuccess);
}

void MakePageWindow::onDeviceDisconnected()
{
    hideMainWindowPopups();
    m_bWaiting = false;
    m_sendDataList.clear();
    m_sendKey.clear();
    m_sendData.clear();
    for (QWidget* dialog : {m_pTipDialog1.data(), m_pTipDialog2.data()}) {
        if (dialog)
            dialog->close();
    }
    if (!m_bCutting)
        m_pNextPb->show();
    endWaiting();
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (card)
            card->setOptEnabled(true);
    }
}

void MakePageWindow::onConnectStateChanged()
{
    Common* common = Common::Instance();
    const int step = common->getT6MakeStepType();
    bool offer = common->currentMachineIsT8() && step == 2;
    if (!offer && step != 0) {
        const bool packetsLeft = !m_penFrameMap.isEmpty() || !m_cutPathPltDataMap.isEmpty();
        offer = (common->currentMachineIsT6() && packetsLeft) || common->currentMachineIsT7();
    }
    if (offer)
        showDisconnectDialog();
    else
        makeUnload();
}

void MakePageWindow::showDisconnectDialog()
{
    if (Common::Instance()->getGuideing())
        return;
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    auto* dialog = new KLWarningWidget(host);
    dialog->setFixedSize(host->size());
    dialog->setContentSize(538, 173);
    dialog->setTitle(tr("cut_DeviceDisconnect"));
    dialog->setContent(tr("cut_machine_disconnected"));
    dialog->setOkText(tr("cut_UpgradeReconnect"));
    dialog->setCancelText(tr("cut_Cancel"));
    m_pDisconnectDialog = dialog;
    connect(dialog, &KLWarningWidget::sig_ok, this, [this] {
        m_bReconnecting = true;
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(false, true, true);
    });
    const auto leave = [this] {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->raisePrintView();
        makeUnload();
    };
    connect(dialog, &KLWarningWidget::sig_cancel, this, leave);
    connect(dialog, &KLWarningWidget::sig_close, this, leave);
    dialog->move(0, 0);
    dialog->show();
    dialog->raise();
}

void MakePageWindow::onConfirmedDisconnect()
{
    sendToMainPage(QStringLiteral("confirmDisconnectDeviceInMake"), QString());
    hideMainWindowPopups();
    for (QWidget* mask : {m_pTipDialog1.data(), m_pTipDialog2.data()}) {
        if (mask)
            mask->close();
    }
    endWaiting();
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    scrollCardIntoView(card);
    card->setTipVisible(true);
    card->setOptEnabled(true);
    for (MaterSetWidget* each : qAsConst(m_materSetMap)) {
        if (each)
            each->setDropEnabled(true);
    }
    card->showMirrorTip();
}

void MakePageWindow::onConnectionViewClosed()
{
    if (!isVisible() || !m_bCutting)
        return;
    Common* common = Common::Instance();
    const QString series = common->getCurrentDevice().series;
    if (series != Kalvo::KLConfigManager::instance()->getLastConnectedModelToMake()) {
        emit sig_cancel();
        KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
        if (canvas && common->getGuideing()) {
            if (KLWebCommon* global = CommonManager::globalWebCommon())
                global->setGuideOverlay(false);
            Kalvo::KLBeginner::release();
            if (KLMainWindow* window = mainWindowOf(this))
                window->showGuideMask();
            Kalvo::KLBeginner* guide = Kalvo::KLBeginner::instance();
            guide->setFocusArea(QRect(0, 0, 0, 0), 16, true, true, Kalvo::KLBubbleWidget::ArrowDirection(0),
                                QString(), tr("2"), true);
            guide->setStepValue(3);
            canvas->onMakeBtnClick(ProjectJsonInfo());
        }
        return;
    }
    if (common->isCommonMachine() && m_bDisconnectedAtT6Start)
        sendToMainPage(QStringLiteral("onMakeUnload"), QStringLiteral("1"));
    m_bDisconnectedAtT6Start = false;
}

void MakePageWindow::startMachineRequest(std::function<void()> request)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("machineRequest"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [timer, request] {
        timer->deleteLater();
        request();
    });
    timer->start(m_machineRequestDelayMs);
}

void MakePageWindow::requestMachineStatusLater()
{
    startMachineRequest([] { Kalvo::DeviceManager::instance()->getMachineStatus(); });
}

void MakePageWindow::reapplyMaterial(const MATER_INFO& material)
{
    Common* common = Common::Instance();
    if (!common->currentMachineIsT6()) {
        slot_materPbClicked(QString(), material);
        return;
    }
    startMachineRequest([this, material] { slot_materPbClicked(QString(), material); });
}

void MakePageWindow::showWarnDialog(QString content)
{
    for (QWidget* mask : {m_pTipDialog1.data(), m_pTipDialog2.data()}) {
        if (mask)
            mask->close();
    }
    QWidget* host = contentWidgetOf(this);
    if (!host)
        host = window();
    auto* dialog = qobject_cast<MakeWarningWidget*>(m_pWarnDialog.data());
    if (!dialog) {
        dialog = new MakeWarningWidget(host);
        dialog->setFixedWidth(kWarnWidth);
        dialog->setMinimumHeight(kWarnMinHeight);
        m_pWarnDialog = dialog;
        connect(dialog, &QObject::destroyed, this, [this] {
            hideMainWindowPopups();
            m_pWarnDialog = nullptr;
        });
        connect(dialog, &MakeWarningWidget::sig_Ok, this, [this] {
            endWaiting();
            if (m_pWarnDialog)
                m_pWarnDialog->close();
            Common* common = Common::Instance();
            Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
            if (common->currentMachineIsT8() || common->currentMachineIsT7())
                manager->execCommand(CMD_PAPER_EJECT);
            else
                manager->requestPaperEjection();
            emit sig_initCut();
        });
    }
    dialog->setText(content);
    dialog->adjustSize();
    dialog->move((host->width() - dialog->width()) / 2, (host->height() - dialog->height()) / 2);
    dialog->show();
    dialog->raise();
}

void MakePageWindow::checkedPlate()
{
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card || !Common::Instance()->currentMachineIsT8())
        return;
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const QRectF area = checkPlateArea(plate, card->getPlateSize(), card->getPaperData(), card->isPaperMode());
    // plotter units as the material pick sends them, the roll's length included
    QTransform scale;
    scale.translate(area.x(), area.y());
    scale.scale(cutdata::kPlotterScale, cutdata::kPlotterScale);
    scale.translate(-area.x(), -area.y());
    const QRectF box = scale.mapRect(area);
    const float width = float(round2(box.width()));
    const float length = isNoneKind(plate.plateType)
        ? float(plate.plateHeight * kUnitsPerCm * cutdata::kPlotterScale)
        : float(round2(box.height()));
    Kalvo::DeviceManager::instance()->checkedPlate(width, length, plate.plateType);
}

void MakePageWindow::markPrintedCards()
{
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (card && card->property("print").toBool())
            card->setPrinted(true);
    }
}

QImage MakePageWindow::getPrintImage()
{
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return QImage();
    if (!Common::Instance()->currentMachineIsT8())
        return card->getPcImage();
    card->setProperty("print", true);
    return drawT8PcImage({card->getElementDatas()}, {card->getPlateData()}, card->getPaperData());
}

QPageSize MakePageWindow::getPrintPageSize() const
{
    const MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    return card ? card->getPageSize() : QPageSize();
}

QString MakePageWindow::getPrintPaperName() const
{
    const MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    return card ? card->getPaperName() : QString();
}
