#include "n8settingcontroller.h"

#include "applauncher.h"
#include "common.h"
#include "klaccountmanager.h"
#include "kldevicemgr.h"
#include "klhttp.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "labellog.h"
#include "recentloginrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

N8SettingController::N8SettingController(QObject* parent)
    : QObject(parent)
    , m_settingModel(new KLSetting(this))
{
    connect(m_settingModel, &KLSetting::closeSettingDialog, this, &N8SettingController::close);
    connect(m_settingModel, &KLSetting::getMachineInfo, this, &N8SettingController::onGetMachineInfo);
    connect(m_settingModel, &KLSetting::setCurrentMachine, this, &N8SettingController::onSetCurrentMachine);
    m_settingModel->setLabelEditorMode(true);
    applySharedSettings();
    init();
}

void N8SettingController::open()
{
    applySharedSettings();
    setVisible(true);
}

void N8SettingController::applySharedSettings()
{
    if (!m_settingModel)
        return;
    int languageIndex = 0;
    int unitIndex = 0;
    KLSettingsHost::readRememberedChoices(languageIndex, unitIndex);
    m_settingModel->setLanguageIndex(languageIndex);
    m_settingModel->setUnitIndex(unitIndex);
    // The cutting mode signs in again at its start when the record holds a session.
    RecentLoginRecord record;
    QString account;
    if (RecentLoginRecord::read(record) && !record.token.isEmpty())
        account = record.account;
    m_settingModel->setCuttingModeAccount(account);
}

void N8SettingController::close()
{
    setVisible(false);
}

void N8SettingController::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void N8SettingController::init()
{
    auto* http = new KLHttp(this, true);
    http->setMaxReplyBytes(KLHttp::kListReplyBytes);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http](const QString&, const QByteArray& bytes) { onReply(http, bytes); });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) { onError(http, error); });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->post(QStringLiteral("HTTP_REQUEST_DEVICE_SNPREFIX_LIST"),
               Common::Instance()->getHost() + QStringLiteral("/device/snprefix/list"), QJsonObject());
}

void N8SettingController::onReply(KLHttp* http, const QByteArray& bytes)
{
    http->deleteLater();
    QList<Kalvo::KL_DEVICE_DATA> devices;
    // Refused replies are logged there without their bytes.
    if (!KLDeviceMgr::parseSeriesList(bytes, &devices))
        return;
    // A model without a code names no machine here.
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [](const Kalvo::KL_DEVICE_DATA& d) { return d.typeName.isEmpty(); }),
                  devices.end());
    if (!devices.isEmpty())
        Common::Instance()->setDevicesData(devices);
    applyMachineListToSetting();
}

void N8SettingController::onError(KLHttp* http, const QString& error)
{
    http->deleteLater();
    qCWarning(lcLabel) << "[N8] get serie list failed:" << error;
    applyMachineListToSetting();
}

QVector<QString> N8SettingController::machineNames()
{
    QVector<QString> names;
    for (const Kalvo::KL_DEVICE_DATA& device : Common::Instance()->getDevicesData()) {
        if (!names.contains(device.typeName))
            names.append(device.typeName);
    }
    return names;
}

void N8SettingController::applyMachineListToSetting()
{
    if (!m_settingModel)
        return;
    const QVector<QString> names = machineNames();
    QJsonArray model;
    for (const QString& name : names)
        model.append(name);
    QString selected;
    Common::Instance()->deseralizeRecentUsedMachine(selected);
    if (selected.isEmpty() && !names.isEmpty())
        selected = names.first();
    const QList<Kalvo::KL_DEVICE_DATA> devices = Common::Instance()->getDevicesData();
    QString series;
    auto match = std::find_if(devices.cbegin(), devices.cend(),
                              [&selected](const Kalvo::KL_DEVICE_DATA& d) { return d.typeName == selected; });
    if (match != devices.cend())
        series = match->series;
    else if (!devices.isEmpty())
        series = devices.first().series;
    const QJsonObject handOver{{QStringLiteral("model"), model},
                               {QStringLiteral("defaultMachine"), selected},
                               {QStringLiteral("curMachine"), series}};
    qCInfo(lcLabel) << "[N8] setting machine list:" << names.size() << "models";
    m_settingModel->initSettingData(handOver);
}

void N8SettingController::onGetMachineInfo()
{
    if (m_settingModel)
        m_settingModel->setMachines(machineNames());
}

void N8SettingController::onSetCurrentMachine(int index)
{
    if (!m_settingModel)
        return;
    const QVector<QString> names = machineNames();
    if (index < 0 || index >= names.size()) {
        emit m_settingModel->setCurrentMachineFinished(-1);
        return;
    }
    const QString name = names.at(index);
    const QList<Kalvo::KL_DEVICE_DATA> devices = Common::Instance()->getDevicesData();
    for (const Kalvo::KL_DEVICE_DATA& device : devices) {
        if (device.typeName != name)
            continue;
        if (name != QLatin1String("N8")) {
            // The restart closes every label tab: nothing changes before the user agrees.
            m_pendingMachine = name;
            emit machineSwitchRequested(name);
            return;
        }
        Common::Instance()->setCurrentDeviceData(device);
        Common::Instance()->seralizeRecentUsedMachine(name);
        m_settingModel->setDeviceInformation(QJsonObject{{QStringLiteral("defaultMachine"), device.typeName}});
        break;
    }
    emit m_settingModel->setCurrentMachineFinished(index);
}

void N8SettingController::confirmMachineSwitch()
{
    const QString name = m_pendingMachine;
    m_pendingMachine.clear();
    if (name.isEmpty() || !m_settingModel)
        return;
    const QList<Kalvo::KL_DEVICE_DATA> devices = Common::Instance()->getDevicesData();
    for (const Kalvo::KL_DEVICE_DATA& device : devices) {
        if (device.typeName != name)
            continue;
        Common::Instance()->setCurrentDeviceData(device);
        Common::Instance()->seralizeRecentUsedMachine(name);
        m_settingModel->setDeviceInformation(QJsonObject{{QStringLiteral("defaultMachine"), device.typeName}});
        AppLauncher::requestRestart();
        return;
    }
}

void N8SettingController::cancelMachineSwitch()
{
    m_pendingMachine.clear();
    if (!m_settingModel)
        return;
    // The dialog's machine box goes back to the model in use.
    m_settingModel->setDeviceInformation(QJsonObject{{QStringLiteral("defaultMachine"), QStringLiteral("N8")}});
}
