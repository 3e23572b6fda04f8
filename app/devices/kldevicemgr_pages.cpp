// The connection manager's pages: the device connection page over the main
// window and the way into the make view.
#include "kldevicemgr.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicecommon.h"
#include "deviceconnectionview.h"
#include "devicemanager.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "newdevicetipsview.h"
#include "logcategories.h"
#include <QTimer>

void KLDeviceMgr::showDeviceConnectionView(bool forMake, bool reconnectInMakeCut, bool hideOnMakePage)
{
    m_manager->getBlueVersion();
    m_reconnectInMakeCut = reconnectInMakeCut;
    m_hideOnMakePage = hideOnMakePage;
    if (m_connectionView && m_connectionView->isVisible())
        return;
    if (m_loopTimer && m_loopTimer->isActive()) {
        qCInfo(lcDevices) << "stop connect last device timer";
        stopLoopTimer();
    }
    if (m_connectProcessRunning) {
        qCInfo(lcDevices) << "stop connect process";
        m_manager->stopSearchDeviceList(true);
    }
    stopLastConnectionLoop();

    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!m_connectionView) {
        m_connectionView = new DeviceConnectionView(window ? window->contentFrame() : nullptr, m_manager);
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
    m_forMake = forMake;
    m_connectionView->setFocus();
    m_report.clearFoundDevices();
    m_connectionView->startSearch(2000);
}

void KLDeviceMgr::detachConnectionView()
{
    if (!m_connectionView)
        return;
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->hidePopupWithMask(m_connectionView);
    else
        m_connectionView->hide();
}

bool KLDeviceMgr::isConnectionViewVisible() const
{
    return m_connectionView && m_connectionView->isVisible();
}

void KLDeviceMgr::onConnectionViewClosed()
{
    if (m_connectionView) {
        if (m_cancelMakeOnClose && !Common::Instance()->getGuideing())
            m_cancelMakeOnClose = false;
        detachConnectionView();
    }
    emit sig_closeConnectionView();
}

void KLDeviceMgr::enterMakeView()
{
    if (DeviceViews::isMakePageShown())
        return;
    if (!m_connectionView || !m_forMake)
        return;
    QTimer::singleShot(1000, this, [this] {
        detachConnectionView();
        if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
            window->hideMaskLayer();
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
            canvas->make();
    });
}

DeviceConnectionView* KLDeviceMgr::connectionView() const
{
    return m_connectionView;
}

NewDeviceTipsView* KLDeviceMgr::newDeviceTips() const
{
    return m_newDeviceTips;
}

void KLDeviceMgr::showNewDeviceTips(const QString& oldName, const QString& newName)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!m_newDeviceTips) {
        m_newDeviceTips = new NewDeviceTipsView(window ? window->contentFrame() : nullptr);
        connect(m_newDeviceTips, &NewDeviceTipsView::sig_close, this, [this] {
            if (KLMainWindow* w = KLMainFrame::instance()->mainWindow()) {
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
