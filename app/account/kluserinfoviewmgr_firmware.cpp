// The user-centre pop-up's firmware entry: the check each time the pop-up
// shows, and what a click on the entry opens.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "firmwareupgradeviewmodel.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsubwinmanager.h"

#include "common.h"
#include "devicemanager.h"
#include "kltoastex.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kToastMs = 3000;
// A warning is a longer text, given the time to be read.
constexpr int kWarningToastMs = 6000;

// Without a main window the text is not shown at all.
void showOverMainWindow(const QString& text, Kalvo::KLToastEx::ToastType type, int milliseconds)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    auto* toast = new Kalvo::KLToastEx(window);
    toast->setContent(text, type, false);
    toast->showWithTimeout(milliseconds);
    // The width is read after the content is set and the toast shown, because it depends on the
    // text. For a window 1200 wide and a toast 300 wide the toast starts at x 450, which centres
    // it, 90 below the window's top.
    toast->move(window->mapToGlobal(QPoint(window->width() / 2 - toast->width() / 2, 90)));
}

// Limits for what the page sends with a click: the first for the whole JSON text, the second for
// each string taken out of it.
constexpr int kMaxClickPayload = 64 * 1024;
constexpr int kMaxFirmwareText = 4096;

}

// Runs one check with a model of its own and turns each outcome into a message for the pop-up or a
// toast. Without a connected device it answers at once and creates no model.
void KLUserInfoViewMgr::queryLatestFirmwareVersion()
{
    if (!Kalvo::DeviceManager::instance()->isDeviceConnected()) {
        qCInfo(lcUserCentre) << "device is not connected when check latest firmware version";
        sendUserCentreMessage(QStringLiteral("deviceNotConnected"), QString());
        return;
    }
    auto* model = new FirmwareUpgradeViewModel();
    connect(model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
            [this, model](const QString& filePath, bool forceVersion, const QString& newVersion) {
                qCInfo(lcUserCentre) << "found the new firmware version available, force:" << forceVersion
                                     << ", new version:" << newVersion.left(64);
                // These key names are for the message to the page. The click that comes back uses
                // firmwareFilePath, firmwareForceVersion and existNewFirmwareVersion, so renaming
                // a key on one side does not cover the other.
                const QJsonObject object{{QStringLiteral("filePath"), filePath},
                                         {QStringLiteral("forceVersion"), forceVersion},
                                         {QStringLiteral("newVersion"), newVersion}};
                sendUserCentreMessage(QStringLiteral("existNewFirmwareVersion"),
                                      QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
                model->deleteLater();
            });
    // The model has no parent, and the handlers for the outcomes below do not release it; this
    // connection does. A second deleteLater after the one in the upgrade handler does no harm.
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, model, &QObject::deleteLater);
    // The device can be lost between the test at the top and the model's own look at it, so the
    // page gets the same message in both cases.
    connect(model, &FirmwareUpgradeViewModel::sig_noLocalVersionInfo, this, [this] {
        qCInfo(lcUserCentre)
            << "device is not connected(get state from getCurrentDevice) when check latest firmware version";
        sendUserCentreMessage(QStringLiteral("deviceNotConnected"), QString());
    });
    connect(model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, [this](const QString& version) {
        qCInfo(lcUserCentre) << "current device is the latest firmware version";
        sendUserCentreMessage(QStringLiteral("alreadyLatestFirmwareVersion"), version);
    });
    // A check that could not be made says so; it never claims the firmware is current.
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed, this, [this] {
        qCInfo(lcUserCentre) << "firmware check failed";
        showInfoToast(tr("cut_FirmwareCheckFailed"));
    });
    connect(model, &FirmwareUpgradeViewModel::sig_offerRefused, this, [this](const QString& word) {
        qCInfo(lcUserCentre) << "firmware offer refused";
        showInfoToast(word);
    });
    // Started only after all connections are made, so an outcome reported during the call itself
    // is not missed.
    model->checkUpgradeVersion(false);
}

// Acts on the state the page sends as type: 1 not connected, 2 up to date, 3 new version found. A
// payload that is too long or not valid JSON leaves the object empty and so counts as type 0: with
// a device connected it starts a new check, without one it only logs a warning.
void KLUserInfoViewMgr::onFirmwareUpdateClick(const QString& payload)
{
    QJsonObject object;
    if (payload.size() <= kMaxClickPayload)
        object = QJsonDocument::fromJson(payload.toUtf8()).object();
    const int type = object.value(QLatin1String("type")).toInt(0);
    // The pop-up's state comes from its last check: a machine connected since,
    // or a check that could not be made, gets the check now.
    if ((type == 0 || type == 1) && Kalvo::DeviceManager::instance()->isDeviceConnected()) {
        KLMainFrame::instance()->queryLastestFirmwareVersion(true);
        return;
    }
    switch (type) {
    case 1:
        qCInfo(lcUserCentre) << "machine is not connected";
        // The device manager may be absent; the click then has no effect beyond the log line.
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(false, false, true);
        break;
    case 2:
        qCInfo(lcUserCentre) << "machine firmware is latest version";
        showInfoToast(tr("cut_LatestVer"));
        klSubWinManager::instance()->checkFirmwareUpgrade();
        break;
    // The version and file come from the page's message, so both strings are cut to
    // kMaxFirmwareText before use. The old version is read from the current device and serves only
    // the log.
    case 3: {
        const QJsonObject data = object.value(QLatin1String("data")).toObject();
        const QString filePath = data.value(QLatin1String("firmwareFilePath")).toString().left(kMaxFirmwareText);
        const bool force = data.value(QLatin1String("firmwareForceVersion")).toBool(false);
        const QString newVersion =
            data.value(QLatin1String("existNewFirmwareVersion")).toString().left(kMaxFirmwareText);
        const QString oldVersion = Common::Instance()->getCurrentDevice().firmwareVersion;
        qCInfo(lcUserCentre) << "exist new firmware version:" << newVersion.left(64)
                             << ", old version:" << oldVersion.left(64) << ", force version:" << force;
        if (filePath.isEmpty()) {
            qCInfo(lcUserCentre) << "firmware file is missing";
            showInfoToast(tr("cut_LatestVer"));
            break;
        }
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showFirmwareUpgradeView(filePath, force, newVersion, true, false);
        break;
    }
    default:
        qCWarning(lcUserCentre) << "get error value when click firmware version update";
        break;
    }
}

// The text is remembered before the toast is attempted, so m_lastToastText is set even when there
// is no main window to show it over.
void KLUserInfoViewMgr::showInfoToast(const QString& text)
{
    m_lastToastText = text;
    showOverMainWindow(text, Kalvo::KLToastEx::Info, kToastMs);
}

// Shares m_lastToastText with showInfoToast: it holds the latest text of either kind, without
// telling which.
void KLUserInfoViewMgr::showWarningToast(const QString& text)
{
    m_lastToastText = text;
    showOverMainWindow(text, Kalvo::KLToastEx::Warning, kWarningToastMs);
}
