// The user centre's commands: sign-out, removing a local custom material,
// the help centre, the calibration entry, and the user-centre messages.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "custommaterfilepath.h"
#include "klcalibrawarningwidget.h"

#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsetting.h"
#include "cglobalnotifycenter.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhelper.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// A custom-material file is a small list; a bigger one is left alone.
constexpr qint64 kMaxCustomFileBytes = 16 * 1024 * 1024;

}

void KLUserInfoViewMgr::sendUserCentreMessage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(QStringLiteral("UserInfoPage"), method, payload);
    emitToUserPage(method, payload);
    emit sig_userCentreMessage(method, payload);
}

void KLUserInfoViewMgr::logout()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    const QString name = account->getAccount();
    for (const QString& path : {CustomMaterFilePath::customFile(name), CustomMaterFilePath::recentFile(name)}) {
        if (QFile::exists(path) && !QFile::remove(path))
            qCWarning(lcUserCentre) << "could not remove an account's material file";
    }
    account->setLoginState(false);
    setProperty("loginAccountStr", QString());
    setProperty("loginTokenStr", QString());
    const bool recordCleared = clearRecentLogin();
    account->resetAccount();
    Kalvo::KLHelper::setUserId(-1);
    emit CGlobalNotifyCenter::instance()->exitLoginSuccess();
    signInAsVisitor();
    account->setAccount(QString());
    clearLoginAccount();
    if (m_settingService)
        m_settingService->resetUserData();
    emit KLMainFrame::instance()->sigLogout();
    // Signed out, but the saved sign-in is still on the computer.
    if (!recordCleared)
        showWarningToast(tr("cut_SignOutNotKept"));
}

void KLUserInfoViewMgr::deleteLocal(int delId)
{
    const QString path = CustomMaterFilePath::customFile(Kalvo::KLAccountManager::Instance()->getAccount());
    QFile file(path);
    if (!file.exists() || file.size() > kMaxCustomFileBytes || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcUserCentre) << "Failed to parse JSON:" << error.errorString();
        return;
    }
    // Anything but a list is not this file's content: kept as it is.
    if (!document.isArray())
        return;
    QJsonArray kept;
    for (const QJsonValue& entry : document.array()) {
        if (entry.toObject().value(QLatin1String("id")).toInt(0) != delId)
            kept.append(entry);
    }
    if (!FileUtil::writeToFile(path, QJsonDocument(kept).toJson(QJsonDocument::Indented)))
        qCWarning(lcUserCentre) << "could not rewrite the custom-material file";
}

QString KLUserInfoViewMgr::helpCenterUrl()
{
    const QString site =
        Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("site/helpCenter")).trimmed();
    if (site.isEmpty())
        return QString();
    QString base = site;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/#/?lang=%1&pl=ferrow").arg(Common::Instance()->getHelpLang());
}

void KLUserInfoViewMgr::openHelpCenter()
{
    const QString link = helpCenterUrl();
    if (link.isEmpty()) {
        qCWarning(lcUserCentre) << "no address set for the help centre (site/helpCenter)";
        showInfoToast(tr("cut_HelpCentreNotAvailable"));
        return;
    }
    qCInfo(lcUserCentre) << "help link:" << link;
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

QString KLUserInfoViewMgr::supportedModelsText(int type, const Kalvo::KL_DEVICE_DATA& current,
                                               const QList<Kalvo::KL_DEVICE_DATA>& devices)
{
    if (type == 2)
        return QStringLiteral("M916");
    QStringList models;
    for (const Kalvo::KL_DEVICE_DATA& device : devices) {
        if (device.typeName != current.typeName)
            models.append(device.typeName);
    }
    return models.join(QLatin1Char('/'));
}

void KLUserInfoViewMgr::startCalibration(int type, bool make)
{
    m_calibrationType = type;
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr();
    if (!device.connected) {
        m_calibrationAwaitingConnection = true;
        if (devices)
            devices->showDeviceConnectionView(false, false, false);
        return;
    }
    const QString family = Common::Instance()->machineFamily(device.series);
    if (type == 2) {
        if (family == QLatin1String("T8"))
            showPressCalibration();
        else
            showNotSupportedWarning(supportedModelsText(type, device, Common::Instance()->getDevicesData()));
        return;
    }
    if (family == QLatin1String("T6") || family == QLatin1String("T7")) {
        m_calibrationAwaitingConnection = false;
        startCalibrationWizard(type, make);
        return;
    }
    showNotSupportedWarning(supportedModelsText(type, device, Common::Instance()->getDevicesData()));
}

void KLUserInfoViewMgr::showNotSupportedWarning(const QString& supported)
{
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    m_lastCalibrationWarning = supported;
    QString content = tr("cut_calibration_supported");
    if (content.contains(QLatin1String("%2")))
        content = content.arg(device.typeName, supported);
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    QWidget* frame = window ? window->contentFrame() : nullptr;
    if (!frame)
        return;
    auto* warning = new KLCalibraWarningWidget(frame);
    warning->setObjectName(QStringLiteral("calibrationNotSupported"));
    warning->setGeometry(0, 0, frame->width(), frame->height());
    warning->setContentMinimumSize(480, 152);
    warning->setTitle(tr("cut_not_supported"));
    warning->setContent(content);
    warning->setSecondButtonText(tr("cut_exit"));
    warning->setFirstButtonText(tr("cut_Reconnect"));
    connect(warning, &KLCalibraWarningWidget::sig_I_know, this, [] {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(false, false, false);
    });
    warning->show();
    warning->raise();
}
