// The user-centre manager's construction, the profile refresh, the pop-up's
// placement and the connection changes it relays.
#include "kluserinfoviewmgr.h"

#include "klloginmgr.h"
#include "klsettingshost.h"
#include "usercentrelog.h"

#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsetting.h"
#include "klsubwinmanager.h"
#include "subbridge.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickView>
#include "updatedescriptionview.h"
#include "qmlhostwidget.h"
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {

const char* const kDefaultAvatar = ":/images/main_title/head.png";
constexpr int kHideDelayMs = 1000;
constexpr int kLeaveMargin = 5;
// A profile reply is a small JSON object.
constexpr qint64 kMaxUserInfoReplyBytes = 256 * 1024;

QString urlFileName(const QString& url)
{
    return QUrl(url).fileName(QUrl::FullyDecoded);
}

}

KLUserInfoViewMgr::KLUserInfoViewMgr(QObject* parent)
    : QObject(parent)
    , m_currentVersion(QStringLiteral("1.9.0"))
{
    Q_INIT_RESOURCE(usercentreqml);
    m_settingService = new KLSetting(this);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &KLUserInfoViewMgr::hideUserInfoWindow, Qt::UniqueConnection);

    KLMainFrame* frame = KLMainFrame::instance();
    if (KLDeviceMgr* devices = frame->deviceMgr()) {
        connect(devices, &KLDeviceMgr::sig_connectStateChanged, this,
                [this](Kalvo::KL_DEVICE_DATA device, bool connected, bool passive, bool) {
                    slot_connectStateChanged(device, connected, passive);
                });
        connect(devices, &KLDeviceMgr::sig_closeConnectionView, this,
                [this] { m_calibrationAwaitingConnection = false; });
    }
    if (BlueUpgrade* module = klSubWinManager::instance()->upgradeModel())
        connect(module, &BlueUpgrade::sig_openHelpCenter, this, &KLUserInfoViewMgr::openHelpCenter);
    // the host answers the settings pages' requests (device list, language update, ...)
    m_settingsHost = new KLSettingsHost(m_settingService, this);
    connect(m_settingService, &KLSetting::synchronizeUserInfo, this, &KLUserInfoViewMgr::slot_updateUserinfo);
    connect(m_settingService, &KLSetting::showAccountWindowRequested, this, [](const QString& page, bool isEmail) {
        KLLoginMgr* login = KLMainFrame::instance()->loginMgr();
        if (!login)
            return;
        // Changing the password of the signed-in account: its own mode and
        // address in the reset page.
        const QString account = Kalvo::KLAccountManager::Instance()->getAccount().trimmed();
        const bool signedIn = Kalvo::KLAccountManager::Instance()->getLoginState() && !account.isEmpty();
        if (page == QLatin1String("2") && signedIn) {
            login->showAccountWindow(page, KLLoginMgr::passwordLoginType(0, account) == 2);
            if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
                emit bridge->accountNotice(2, account, QString());
            return;
        }
        login->showAccountWindow(page, isEmail);
    });
    connect(m_settingService, &KLSetting::showMachineCalibration, this,
            [this](int type, bool make) { startCalibration(type, make); });
}

KLUserInfoViewMgr::~KLUserInfoViewMgr()
{
    m_hideTimer.stop();
    if (m_aboutView)
        delete m_aboutView.data();
}

bool KLUserInfoViewMgr::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

void KLUserInfoViewMgr::getUserInfo()
{
    if (!Kalvo::KLAccountManager::Instance()->getLoginState() || KLHttp::getVisitor())
        return;
    if (m_userInfoRequestInFlight) {
        m_userInfoRefreshPending = true;
        return;
    }
    m_userInfoRequestInFlight = true;
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    const QString base = config->isDesignToolModel() ? config->host(QStringLiteral("designToolAdmin"))
                                                     : Common::Instance()->getHost();
    auto* http = new KLHttp(this, true);
    http->setMaxReplyBytes(kMaxUserInfoReplyBytes);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        http->deleteLater();
        m_userInfoRequestInFlight = false;
        onUserInfoReceived(KLHttp::getVisitor() ? QByteArray() : data);
        finishUserInfoRequest();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        http->deleteLater();
        m_userInfoRequestInFlight = false;
        qCWarning(lcUserCentre) << "/user/getInfo refresh failed:" << error.left(200);
        finishUserInfoRequest();
    });
    http->get(QStringLiteral("HTTP_REQUEST_USER_GET_INFO"), base + QStringLiteral("/user/getInfo"));
}

void KLUserInfoViewMgr::finishUserInfoRequest()
{
    if (!m_userInfoRefreshPending)
        return;
    m_userInfoRefreshPending = false;
    getUserInfo();
}

void KLUserInfoViewMgr::onSettingClicked()
{
    getUserInfo();
    m_settingsHost->onSettingClicked();
}

void KLUserInfoViewMgr::showProfile()
{
    onSettingClicked();
    if (KLQuickWidget* dialog = m_settingsHost->settingDialog()) {
        if (QQuickItem* root = dialog->rootObject())
            QMetaObject::invokeMethod(root, "navigate", Q_ARG(QVariant, 0));
    }
}

void KLUserInfoViewMgr::onUserInfoReceived(const QByteArray& reply)
{
    m_lastUserInfoReply = reply;
    if (m_settingsHost)
        m_settingsHost->setLastUserInfoReply(reply);
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    QJsonParseError error{};
    const QJsonDocument document = reply.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(reply, &error);
    if (!reply.isEmpty() && error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject data = document.object().value(QLatin1String("data")).toObject();
        const QString name = data.value(QLatin1String("name")).toString();
        if (!name.isEmpty() && name != account->getAccountNickName())
            account->setAccountNickName(name);
        const QString avatarUrl = data.value(QLatin1String("avatarFileUrl")).toString();
        const QString localPath = account->getAccountAvatarFileLocalPath();
        if (!avatarUrl.isEmpty()) {
            const QString urlName = urlFileName(avatarUrl);
            const bool needed =
                localPath.isEmpty() || (!urlName.isEmpty() && urlName != QFileInfo(localPath).fileName());
            if (needed) {
                if (!localPath.isEmpty())
                    account->setAccountAvatarFileLocalPath(QString());
                requestAvatarDownload(avatarUrl);
            }
        } else if (!localPath.isEmpty()) {
            account->setAccountAvatarFileLocalPath(QString());
        }
    }
    if (m_settingService)
        m_settingService->updateLoginStatus(reply, !reply.isEmpty());
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow()) {
        QString avatar = account->getAccountAvatarFileLocalPath();
        if (avatar.isEmpty())
            avatar = QString::fromLatin1(kDefaultAvatar);
        window->onUpdateLoginStatus(avatar, account->getAccountNickName());
    }
}

void KLUserInfoViewMgr::slot_updateUserinfo(const QString& avatarPath, const QString& userName)
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    if (!userName.isEmpty() && userName != account->getAccountNickName())
        account->setAccountNickName(userName);
    if (!avatarPath.isEmpty() && avatarPath != account->getAccountAvatarFileLocalPath())
        account->setAccountAvatarFileLocalPath(avatarPath);
    getUserInfo();
    notifyUserInfoChanged();
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->onUpdateLoginStatus(avatarPath, userName);
}

void KLUserInfoViewMgr::placeUserInfoWindow()
{
    QWindow* popup = userInfoWindow();
    if (!popup)
        return;
    placeUserInfoWindow(QRect(popup->position(), popup->size()), QCursor::pos());
}

void KLUserInfoViewMgr::placeUserInfoWindow(const QRect& globalWindowRect, const QPoint& cursor)
{
    const QRect near = globalWindowRect.adjusted(-kLeaveMargin, -kLeaveMargin, kLeaveMargin, kLeaveMargin);
    if (near.contains(cursor))
        m_hideTimer.stop();
    else
        m_hideTimer.start(kHideDelayMs);
}

void KLUserInfoViewMgr::forwardDeviceChange(const Kalvo::KL_DEVICE_DATA& device)
{
    emit sig_deviceChange(device);
}

void KLUserInfoViewMgr::slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device, bool connected, bool passive)
{
    Q_UNUSED(passive)
    if (!m_calibrationAwaitingConnection || !connected)
        return;
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->detachConnectionView();
    m_calibrationAwaitingConnection = false;
    const QString family = Common::Instance()->machineFamily(device.series);
    if (family == QLatin1String("T6"))
        m_calibrationType = 1;
    else if (family == QLatin1String("T8"))
        m_calibrationType = 2;
    startCalibration(m_calibrationType, false);
}

void KLUserInfoViewMgr::selectMachine(int index)
{
    Q_UNUSED(index)
}

void KLUserInfoViewMgr::slot_updateDeviceList() {}
