// The connection manager's firmware offers: the check once per connection,
// the rule that decides on an offer, the offer card and the progress card.
#include "kldevicemgr.h"
#include "kluserinfoviewmgr.h"

#include "common.h"
#include "devicecommon.h"
#include "deviceconnectionview.h"
#include "devicemanager.h"
#include "firmwareupgradeview.h"
#include "firmwareupgradeviewmodel.h"
#include "klconfigmanager.h"
#include "klloginmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "logcategories.h"
#include "upgradeprocessview.h"

namespace {

const char* const kOverlayStyle = "background-color: rgba(0, 0, 0, 76);";

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

}

FirmwareUpgradeViewModel* KLDeviceMgr::upgradeViewModel() const
{
    return m_upgradeViewModel;
}

FirmwareUpgradeView* KLDeviceMgr::upgradeView() const
{
    return m_upgradeView;
}

UpgradeProcessView* KLDeviceMgr::upgradeProcessView() const
{
    return m_upgradeProcessView;
}

void KLDeviceMgr::doFirmwareUpdate(bool isAutoConnection)
{
    Common* common = Common::Instance();
    if (common->currentMachineIsT6() && common->getCurrentDevice().isHID) {
        qCInfo(lcDevices) << "Does not support HID firmware upgrade(T6).";
        m_firmwareCheckStarted = false;
        return;
    }
    if (common->getGuideing()) {
        qCInfo(lcDevices) << "No firmware upgrade during the first-run guide, going on to make";
        enterMakeView();
        return;
    }
    // On a first run whose machine picker is still to be answered, the guide
    // is still to come (the sign-in and the picker first): its end asks for
    // the check, so nothing is offered beneath them now.
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    KLLoginMgr* login = KLMainFrame::instance()->loginMgr();
    if (login && login->isFirstRun() && config->isBeginnerGuide() && config->isShowDeviceSection()) {
        qCInfo(lcDevices) << "No firmware upgrade before the first-run guide: its end checks";
        return;
    }
    // a check still running for an earlier connection gives way
    delete m_upgradeViewModel.data();
    m_upgradeViewModel = new FirmwareUpgradeViewModel;
    FirmwareUpgradeViewModel* model = m_upgradeViewModel;
    connect(model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
            [this, model, isAutoConnection](QString filePath, bool forceVersion, QString newVersion) {
                onFirmwareOffer(filePath, forceVersion, newVersion, isAutoConnection);
                model->deleteLater();
            });
    connect(model, &FirmwareUpgradeViewModel::sig_offerRefused, this,
            [this](const QString& word) { showConnectionToast(word, true); });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [this, model] {
        enterMakeView();
        model->deleteLater();
    });
    model->checkUpgradeVersion(true);
}

void KLDeviceMgr::onFirmwareOffer(const QString& filePath, bool forceVersion, const QString& newVersion,
                                  bool isAutoConnection)
{
    const bool makePageVisible = DeviceViews::isMakePageShown();
    const bool pageForMakeVisible = m_connectionView && m_connectionView->isVisible() && m_connectionView->forMake();
    if (forceVersion || (!makePageVisible && !pageForMakeVisible))
        showFirmwareUpgradeView(filePath, forceVersion, newVersion, false, isAutoConnection);
    else
        enterMakeView();
}

void KLDeviceMgr::showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& newVersion,
                                          bool userRequested, bool isAutoConnection)
{
    if (!m_manager->isDeviceConnected())
        return;
    const QString declined = Kalvo::KLConfigManager::instance()->getNotUpdateFirmwareVersion();
    if (newVersion == declined && !userRequested && isAutoConnection && !forced)
        return;
    hideUpgradeView();
    detachConnectionView();

    KLMainWindow* window = mainWindow();
    QWidget* host = window ? window->contentFrame() : nullptr;
    // the card prepared for an earlier offer goes with it
    delete m_upgradeProcessView.data();
    m_upgradeProcessView = new UpgradeProcessView(host);
    m_upgradeProcessView->hide();
    connect(m_upgradeProcessView, &UpgradeProcessView::sig_openHelpCenter, this, [] {
        if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr())
            users->openHelpCenter();
    });
    m_upgradeView = new FirmwareUpgradeView(host);
    m_upgradeView->setWindowFlags(Qt::WindowStaysOnTopHint);
    FirmwareUpgradeView* offer = m_upgradeView;
    // Declined or closed: the prepared progress card goes with the offer.
    connect(offer, &QObject::destroyed, this, [this] {
        if (!m_upgradeProcessView || m_upgradeProcessView->isVisible())
            return;
        if (KLMainWindow* w = mainWindow())
            w->hideMaskLayer();
        delete m_upgradeProcessView.data();
    });
    connect(offer, &FirmwareUpgradeView::sig_upgradeNow, this, [this, forced, filePath] {
        UpgradeProcessView* progress = m_upgradeProcessView;
        if (!progress)
            return;
        connect(progress, &QObject::destroyed, this, [] {
            if (KLMainWindow* w = mainWindow())
                w->hideMaskLayer();
        });
        connect(progress, &UpgradeProcessView::sig_showDeviceConnectionView, this, [this, progress] {
            progress->deleteLater();
            showDeviceConnectionView(false, false, true);
        });
        if (KLMainWindow* w = mainWindow())
            w->showMaskLayer(true, QString::fromLatin1(kOverlayStyle));
        if (forced)
            progress->resetView();
        progress->startUpgrade(filePath);
        progress->show();
        progress->raise();
        progress->centerOnParent();
    });
    if (window)
        window->showMaskLayer(true, QString::fromLatin1(kOverlayStyle));
    if (forced)
        offer->setForced();
    else if (!isAutoConnection)
        offer->setOptionalLayout();
    offer->setCurrentVersion(Common::Instance()->getCurrentDevice().firmwareVersion);
    offer->setNewVersion(newVersion);
    offer->show();
    offer->raise();
    offer->setFocus();
    offer->centerOnParent();
    // the design window's floating popup hides here once it has one
}

void KLDeviceMgr::hideUpgradeView()
{
    if (!m_upgradeView)
        return;
    qCInfo(lcDevices) << "Hiding the firmware upgrade window";
    delete m_upgradeView.data();
}
