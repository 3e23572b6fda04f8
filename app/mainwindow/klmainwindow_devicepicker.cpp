// The main window's machine-series picker: shown while the settings ask for
// the device section, its choice stored and announced, and the restarts of
// the reconnect loop.
#include "klmainwindow.h"
#include "devicemanager.h"

#include "applauncher.h"
#include "cglobalnotifycenter.h"
#include "common.h"
#include "klcanvasmgr.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "kldeviceselection.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "kltrack.h"
#include <memory>

KLDeviceSelection* KLMainWindow::deviceSelection() const
{
    return m_deviceSelection;
}

bool KLMainWindow::ensureDeviceSelection()
{
    if (!Kalvo::KLConfigManager::instance()->isShowDeviceSection())
        return false;
    if (!m_deviceSelection) {
        CGlobalNotifyCenter* hub = CGlobalNotifyCenter::instance();
        connect(hub, &CGlobalNotifyCenter::sig_showLoadding, this, [] {
            if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
                canvas->slot_showLoading();
        });
        connect(hub, &CGlobalNotifyCenter::sig_hideLoadding, this, [this] {
            if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
                canvas->slot_hideLoading();
            if (m_deviceSelection)
                m_deviceSelection->setContentVisible(true);
        });
        m_deviceSelection = new KLDeviceSelection(contentFrame());
        connect(m_deviceSelection, &KLDeviceSelection::sig_selectDevice, this, &KLMainWindow::onDeviceSelected);
    }
    QWidget* frame = contentFrame();
    m_deviceSelection->setGeometry(0, 0, frame->width(), frame->height());
    m_deviceSelection->show();
    m_deviceSelection->raise();
    return true;
}

void KLMainWindow::onDeviceSelected(const Kalvo::KL_DEVICE_DATA& device)
{
    // The label editor's machine restarts the program: asked first; a "no"
    // brings the picker back with nothing stored.
    if (device.typeName == QLatin1String("N8") && !m_labelEditorSwitchAgreed) {
        KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost();
        QPointer<KLMainWindow> self(this);
        const auto pickAgain = [self] {
            if (self)
                self->ensureDeviceSelection();
        };
        if (!host) {
            pickAgain();
            return;
        }
        host->askLabelEditorSwitch(
            [self, device] {
                if (!self)
                    return;
                self->m_labelEditorSwitchAgreed = true;
                self->onDeviceSelected(device);
                self->m_labelEditorSwitchAgreed = false;
            },
            pickAgain);
        return;
    }
    Kalvo::KLTrack::refreshMakeSessionId("model", device.typeName.toStdString());
    Kalvo::KLConfigManager::instance()->setLastConnectedModelType(device.typeName);
    Common::Instance()->seralizeRecentUsedMachine(device.typeName);
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->notePickedMachine(device);
    emit sig_selectDevice(device);
    Kalvo::KLConfigManager::instance()->setShowDeviceSection(0);
    if (device.typeName == QLatin1String("N8"))
        AppLauncher::requestRestart();
    else
        KLMainFrame::instance()->startBeginnerGuide();
}

void KLMainWindow::rebindSelectDevice()
{
    if (!ensureDeviceSelection())
        return;
    disconnect(this, &KLMainWindow::sig_selectDevice, this, nullptr);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(this, &KLMainWindow::sig_selectDevice, this, [this, once](Kalvo::KL_DEVICE_DATA) {
        QObject::disconnect(*once);
        startDeviceSetup();
    });
}

void KLMainWindow::restartDeviceManager()
{
    KLMainFrame::instance()->showLoginView();
    startDeviceSetup();
}

void KLMainWindow::startDeviceSetup()
{
    Kalvo::DeviceManager::instance()->initDeviceManager();
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->initLoopForLastConnection();
}
