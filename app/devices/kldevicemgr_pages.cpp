// The connection manager's pages and popups: the two connection pages, the
// way into the make view, the new-machine and incompatible-machine popups,
// the guide's mat confirmation and the print-then-cut printer dialog.
#include "kldevicemgr.h"
#include "klsubwinmanager.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicecommon.h"
#include "deviceconnectionview.h"
#include "devicemanager.h"
#include "devicestatustipsview.h"
#include "klbeginner.h"
#include "klcanvasmgr.h"
#include "klconfigmanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klt6printview.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "logcategories.h"
#include "newdevicetipsview.h"
#include <QTimer>

namespace {

const char* const kOverlayStyle = "background-color: rgba(0, 0, 0, 76);";

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

QWidget* popupHost()
{
    KLMainWindow* window = mainWindow();
    return window ? window->contentFrame() : nullptr;
}

// The make page shows (its own report, or the main window's page).
bool makePageVisible()
{
    return DeviceViews::isMakePageShown();
}

}

void KLDeviceMgr::stopLoopSearch()
{
    if (m_loopTimer && m_loopTimer->isActive()) {
        qCInfo(lcDevices) << "stop connect last device timer";
        stopLoopTimer();
    }
    if (m_connectProcessRunning) {
        qCInfo(lcDevices) << "stop connect process";
        m_manager->stopSearchDeviceList(true);
    }
    stopLastConnectionLoop();
}

void KLDeviceMgr::showDeviceConnectionView(bool forMake, bool reconnectInMakeCut, bool hideOnMakePage)
{
    m_manager->getBlueVersion();
    m_reconnectInMakeCut = reconnectInMakeCut;
    if (Common::Instance()->getGuideing())
        Kalvo::KLBeginner::instance()->setStepValue(3);
    m_hideOnMakePage = hideOnMakePage;
    if (m_connectionView && m_connectionView->isVisible())
        return;
    stopLoopSearch();

    KLMainWindow* window = mainWindow();
    if (!m_connectionView) {
        m_connectionView = new DeviceConnectionView(popupHost(), m_manager);
        connect(m_connectionView, &DeviceConnectionView::closeWindow, this, &KLDeviceMgr::onConnectionViewClosed);
        connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideDeviceConnect, this,
                &KLDeviceMgr::detachConnectionView);
        connect(m_connectionView, &DeviceConnectionView::disconnectCurrentDevice, this,
                &KLDeviceMgr::disconnectCurrentDevice);
        connect(m_connectionView, &DeviceConnectionView::disconnectConnectingDevice, this,
                &KLDeviceMgr::disconnectConnectingDevice);
        connect(m_connectionView, &DeviceConnectionView::sig_confirmDisconnectDeviceInMake, this,
                &KLDeviceMgr::sig_confirmDisconnectDeviceInMake);
        connect(m_connectionView, &DeviceConnectionView::sig_confirmChangeDeviceInMake, this,
                &KLDeviceMgr::sig_confirmChangeDeviceInMake);
        connect(m_connectionView, &DeviceConnectionView::sig_updateSearchStatus, this,
                [this](bool searchStatus, QString bleStatus) {
                    m_report.searchStatus = searchStatus;
                    m_report.bleStatus = bleStatus.toStdString();
                });
    }
    m_connectionView->initConnectionStats();
    if (Common::Instance()->getGuideing() || !window) {
        m_connectionView->show();
        m_connectionView->raise();
    } else {
        window->showPopupWithMask(m_connectionView, false);
    }
    m_connectionView->setForMake(forMake);
    m_connectionView->setFocus();
    m_report.clearFoundDevices();
    m_connectionView->startSearch(2000);
}

void KLDeviceMgr::showDeviceConnectionView(QWidget* parent, bool reconnectInMakeCut, bool padSetting)
{
    m_reconnectInMakeCutSecond = reconnectInMakeCut;
    m_padSetting = padSetting;
    if (m_secondConnectionView && m_secondConnectionView->isVisible())
        return;
    stopLoopSearch();
    if (!m_secondConnectionView) {
        m_secondConnectionView = new DeviceConnectionView(parent, m_manager);
        m_secondConnectionView->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        connect(m_secondConnectionView, &DeviceConnectionView::closeWindow, this,
                &KLDeviceMgr::onSecondConnectionViewClosed);
        connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideDeviceConnect, m_secondConnectionView,
                &QObject::deleteLater);
        connect(m_secondConnectionView, &DeviceConnectionView::disconnectCurrentDevice, this,
                &KLDeviceMgr::disconnectCurrentDevice);
        connect(m_secondConnectionView, &DeviceConnectionView::disconnectConnectingDevice, this,
                &KLDeviceMgr::disconnectConnectingDevice);
        connect(m_secondConnectionView, &DeviceConnectionView::sig_updateSearchStatus, this,
                [this](bool searchStatus, QString bleStatus) {
                    m_report.searchStatus = searchStatus;
                    m_report.bleStatus = bleStatus.toStdString();
                });
    }
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    m_secondConnectionView->setItemConnectionStatus(current, current.connected ? CONNECTION_SUCCESS : CONNECTION_FAIL);
    m_secondConnectionView->show();
    m_secondConnectionView->centerOnParent();
    m_secondConnectionView->raise();
    m_secondConnectionView->setFocus();
    m_secondConnectionView->activateWindow();
    m_report.clearFoundDevices();
    m_secondConnectionView->startSearch(2000);
}

void KLDeviceMgr::detachConnectionView()
{
    if (!m_connectionView)
        return;
    if (KLMainWindow* window = mainWindow())
        window->hidePopupWithMask(m_connectionView);
    else
        m_connectionView->hide();
}

bool KLDeviceMgr::isConnectionViewVisible() const
{
    return (m_connectionView && m_connectionView->isVisible())
        || (m_secondConnectionView && m_secondConnectionView->isVisible());
}

void KLDeviceMgr::cancelMake()
{
    m_cancelMakeOnClose = false;
    if (DeviceMakePage* page = DeviceViews::makePage())
        page->cancelMake();
}

void KLDeviceMgr::onConnectionViewClosed()
{
    const bool guide = Common::Instance()->getGuideing();
    if (m_connectionView) {
        if (m_cancelMakeOnClose && !guide)
            cancelMake();
        detachConnectionView();
    }
    emit sig_closeConnectionView();
    DeviceMakePage* page = DeviceViews::makePage();
    if (m_reconnectInMakeCut && page && makePageVisible())
        page->makeUnload();
    page = DeviceViews::makePage();
    if (guide && page && makePageVisible() && !page->isCutting())
        showMatConfirmGuide();
    raisePrintView();
}

void KLDeviceMgr::onSecondConnectionViewClosed()
{
    if (m_secondConnectionView)
        m_secondConnectionView->deleteLater();
    m_secondConnectionView = nullptr;
    if (!m_reconnectInMakeCutSecond)
        return;
    if (m_padSetting) {
        emit sig_closePadSettingWidget();
    } else {
        klSubWinManager::instance()->hidePressCalibration();
    }
    cancelMake();
}

void KLDeviceMgr::showMatConfirmGuide()
{
    DeviceMakePage* page = DeviceViews::makePage();
    KLMainWindow* window = mainWindow();
    if (!page || !window)
        return;
    Kalvo::KLBeginner::release();
    window->showGuideMask();
    Kalvo::KLBeginner::instance()->setFocusArea(page->getNextBtnGeometry(), 25, true, true,
                                                Kalvo::KLBubbleWidget::ArrowDirection(4), QString(),
                                                tr("cut_confirmmat_click"), false);
}

void KLDeviceMgr::enterMakeView()
{
    if (makePageVisible())
        return;
    if (!m_connectionView || !m_connectionView->forMake())
        return;
    QTimer::singleShot(m_enterMakeDelayMs, this, [this] {
        detachConnectionView();
        KLMainWindow* window = mainWindow();
        if (window)
            window->hideMaskLayer();
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
            canvas->make();
        DeviceMakePage* page = DeviceViews::makePage();
        QWidget* pageWidget = DeviceViews::makePageWidget();
        if (window && page && pageWidget && page->isCutting() && Common::Instance()->getGuideing()
            && makePageVisible()) {
            Kalvo::KLBeginner::release();
            window->showGuideMaskOn(pageWidget, 0, 0, pageWidget->width(), pageWidget->height());
            Kalvo::KLBeginner::instance()->setFocusArea(QRect(0, 0, 0, 0), 0, true, false,
                                                        Kalvo::KLBubbleWidget::ArrowDirection(0), QString(), QString(),
                                                        false);
        }
    });
}

DeviceConnectionView* KLDeviceMgr::connectionView() const
{
    return m_connectionView;
}

DeviceConnectionView* KLDeviceMgr::secondConnectionView() const
{
    return m_secondConnectionView;
}

NewDeviceTipsView* KLDeviceMgr::newDeviceTips() const
{
    return m_newDeviceTips;
}

DeviceStatusTipsView* KLDeviceMgr::incompatibleTips() const
{
    return m_incompatibleTips;
}

KLT6PrintView* KLDeviceMgr::printView() const
{
    return m_printView;
}

void KLDeviceMgr::showNewDeviceTips(const QString& oldName, const QString& newName)
{
    KLMainWindow* window = mainWindow();
    if (!m_newDeviceTips) {
        m_newDeviceTips = new NewDeviceTipsView(popupHost());
        connect(m_newDeviceTips, &NewDeviceTipsView::sig_close, this, [this] {
            if (KLMainWindow* w = mainWindow()) {
                w->hidePopupWithMask(m_newDeviceTips);
                w->hideMaskLayer();
            }
            if (m_newDeviceTips)
                m_newDeviceTips->close();
        });
        connect(m_newDeviceTips, &NewDeviceTipsView::changeToUSB, this, [this] {
            m_manager->disconnectDevice();
            QTimer::singleShot(m_switchDelayMs, this, [this] {
                Kalvo::KL_DEVICE_DATA usb;
                usb.name = QStringLiteral("M916-USB");
                usb.isUSB = true;
                m_manager->connectToDevice(usb, false);
                m_report.beginTime = QDateTime::currentDateTime();
            });
        });
        connect(m_newDeviceTips, &NewDeviceTipsView::changeToHID, this, [this] {
            m_manager->disconnectDevice();
            QTimer::singleShot(m_switchDelayMs, this, [this] {
                Kalvo::KL_DEVICE_DATA hid = Common::Instance()->getFirstDeviceT6();
                hid.name = QStringLiteral("M712-HID");
                hid.isHID = true;
                hid.isUSB = false;
                m_manager->connectToDevice(hid, false);
                m_report.beginTime = QDateTime::currentDateTime();
                m_report.clearFoundDevices();
                if (m_connectionView)
                    m_connectionView->startSearch(0);
            });
        });
    }
    m_newDeviceTips->setDeviceNames(oldName, newName);
    if (window) {
        window->showPopupWithMask(m_newDeviceTips, false);
    } else {
        m_newDeviceTips->show();
        m_newDeviceTips->raise();
    }
}

void KLDeviceMgr::storeLastConnected(const Kalvo::KL_DEVICE_DATA& d)
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    config->setLastConnectedModel(current.series);
    config->setLastConnectedModelType(current.typeName);
    config->setLastConnectedDeviceName(d.name);
}

void KLDeviceMgr::endGuideForIncompatible()
{
    KLMainFrame* frame = KLMainFrame::instance();
    if (KLWebCommon* mainPage =
            KLWebEngine::install()->getWebCommon(KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage")))
        mainPage->setGuide(false, false);
    emit CGlobalNotifyCenter::instance()->sig_hideDeviceConnect();
    frame->sendToPage(QStringLiteral("MainPage"), QStringLiteral("stopGuideToMainPage"), QString());
    if (KLCanvasMgr* canvas = frame->canvasMgr()) {
        canvas->slot_closePadSettingWidget();
        canvas->backToCanvas();
    }
    Kalvo::KLBeginner::release();
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    Common::Instance()->setGuideing(false);
    if (KLMainWindow* window = mainWindow())
        window->setTitleBarEnabled(true);
}

void KLDeviceMgr::showIncompatibleTips(const Kalvo::KL_DEVICE_DATA& d, bool connected)
{
    KLMainWindow* window = mainWindow();
    // a popup still open from an earlier connect gives way to the new one
    delete m_incompatibleTips.data();
    m_incompatibleTips = new DeviceStatusTipsView(window ? static_cast<QWidget*>(window) : nullptr);
    DeviceStatusTipsView* tips = m_incompatibleTips;
    if (window)
        window->showCoverLayer(true, QString::fromLatin1(kOverlayStyle));
    connect(tips, &QObject::destroyed, this, [] {
        if (KLMainWindow* w = mainWindow())
            w->hideCoverLayer();
    });
    connect(tips, &DeviceStatusTipsView::sig_deviceIncompatibleOK, this, [this, d, tips] {
        if (KLMainWindow* w = mainWindow())
            w->hideCoverLayer();
        if (DeviceViews::makePage()) {
            if (Common::Instance()->getGuideing()) {
                endGuideForIncompatible();
            } else {
                cancelMake();
                QTimer::singleShot(m_makeRebuildDelayMs, this, [] {
                    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
                        canvas->make();
                });
            }
        }
        storeLastConnected(d);
        tips->close();
    });
    connect(tips, &DeviceStatusTipsView::sig_reconnectDevice, this, [this, d, connected, tips] {
        if (KLMainWindow* w = mainWindow())
            w->hideCoverLayer();
        if (connected)
            storeLastConnected(d);
        showDeviceConnectionView(false, false, true);
        m_cancelMakeOnClose = true;
        tips->close();
    });
    tips->showIncompatible(d.name, Kalvo::KLConfigManager::instance()->getLastConnectedDeviceName());
    tips->show();
    tips->setFocus();
    tips->raise();
}

void KLDeviceMgr::showPrintView()
{
    KLMainWindow* window = mainWindow();
    // one dialog at a time: an older one goes
    delete m_printView.data();
    m_printView = new KLT6PrintView(popupHost());
    KLT6PrintView* dialog = m_printView;
    connect(dialog, &KLT6PrintView::sig_closeWindow, this, [this, dialog] {
        if (KLMainWindow* w = mainWindow())
            w->hideMaskLayer();
        dialog->deleteLater();
        m_printView = nullptr;
    });
    connect(dialog, &KLT6PrintView::sig_finishPrint, this, [this, dialog] {
        KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("getPrintStatus"),
                                            QStringLiteral("1"));
        if (KLMainWindow* w = mainWindow())
            w->hideMaskLayer();
        if (DeviceMakePage* page = DeviceViews::makePage())
            page->markPrintedCards();
        dialog->deleteLater();
        m_printView = nullptr;
    });
    if (window)
        window->showMaskLayer(true, QString::fromLatin1(kOverlayStyle));
    if (DeviceMakePage* page = DeviceViews::makePage()) {
        dialog->setPreviewImages(page->getPrintImage());
        dialog->setPageSize(page->getPrintPageSize(), page->getPrintPaperName());
        dialog->setHasCenterLine(page->printFlag());
    }
    dialog->show();
    dialog->raise();
}

void KLDeviceMgr::raisePrintView()
{
    if (!m_printView || !m_printView->isVisible())
        return;
    if (KLMainWindow* window = mainWindow())
        window->showMaskLayer(true, QString::fromLatin1(kOverlayStyle));
    m_printView->raise();
}
