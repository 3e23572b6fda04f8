// Outline settings of print-then-cut per account and machine series, kept by
// the configuration manager and on the server, and the upload destination.
#include "klsetting.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "outlinesettingskey.h"
#include "settingslog.h"

namespace {

const QString kSave = QStringLiteral("/userDeviceSetting/saveOrUpdate");
const QString kQuery = QStringLiteral("/userDeviceSetting/query");
// The margin the settings page offers, in its unit.
constexpr int kMaxOutlineMargin = 4;
// The longest unit text kept, in characters. Saving cuts a longer one, while a reply from the
// server with a longer one is refused.
constexpr int kMaxUnitLength = 16;

// Writes the three values together under one account and series. The query handler does not use
// it, because a reply may hold just some of them.
void store(const OutlineSettingsKey& key, int value, const QString& unit, bool cut)
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setExternalOutlineMarginValue(key.accountId, key.series, value);
    config->setExternalOutlineMarginUnit(key.accountId, key.series, unit);
    config->setInternalOutlineCutFlag(key.accountId, key.series, cut);
}

} // namespace

// The values take effect locally first: members, change signals and configuration are done before
// the request goes out, so a failed request does not undo them.
void KLSetting::saveOrUpdateDeviceSetting(int externalOutlineMarginValue, QString externalOutlineMarginUnit,
                                          bool internalOutlineCutFlag)
{
    // Values outside -4 to 4 move to the nearest end: 7 becomes 4 and -9 becomes -4.
    m_externalOutlineMarginValue = qBound(-kMaxOutlineMargin, externalOutlineMarginValue, kMaxOutlineMargin);
    m_externalOutlineMarginUnit = externalOutlineMarginUnit.left(kMaxUnitLength);
    m_internalOutlineCutFlag = internalOutlineCutFlag;
    // The signals follow once all three members are set, so a listener that reads the other two
    // does not get a mix of old and new.
    emit externalOutlineMarginValueChanged();
    emit externalOutlineMarginUnitChanged();
    emit internalOutlineCutFlagChanged();

    // Saved under the key the make page reads, so the cut uses what was saved.
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    // The members are stored, not the arguments, so the configuration gets the bounded margin and
    // the shortened unit.
    store(key, m_externalOutlineMarginValue, m_externalOutlineMarginUnit, m_internalOutlineCutFlag);
    // The name "default" stands in for an empty series in the request alone; the local store uses
    // the key as it is.
    const QString series = key.series.isEmpty() ? QStringLiteral("default") : key.series;

    KLHttp* http = newRequest();
    // The reply leads to no more than a log line and the release of the request; the values saved
    // above stand whatever the server answers.
    connect(http, &KLHttp::signalReceiveResults, this, [http](const QString&, const QByteArray& data) {
        const QJsonDocument document = QJsonDocument::fromJson(data);
        if (document.isObject() && document.object().value(QLatin1String("code")).toInt() == 0)
            qCInfo(lcSettings) << "/userDeviceSetting/saveOrUpdate success";
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcSettings) << "/userDeviceSetting/saveOrUpdate:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_USER_DEVICE_SETTING_SAVE"), Common::Instance()->getHost() + kSave,
               {{QStringLiteral("externalOutlineMarginValue"), m_externalOutlineMarginValue},
                {QStringLiteral("externalOutlineMarginUnit"), m_externalOutlineMarginUnit},
                {QStringLiteral("internalOutlineCutFlag"), m_internalOutlineCutFlag},
                {QStringLiteral("deviceSeries"), series}});
}

// Fetches the values kept on the server and takes over those the reply holds, in the members and
// in the configuration. On refusal or error both stay as they were.
void KLSetting::queryDeviceSetting()
{
    // The key is taken now and captured by the handler, so the reply is stored under the account
    // and series that were current when the query was made, even if another machine has been
    // chosen meanwhile.
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, key](const QString&, const QByteArray& reply) {
        // Released first, so that each early return below leaves no request behind; deleteLater
        // keeps the object alive until the handler has ended.
        http->deleteLater();
        const QJsonDocument document = QJsonDocument::fromJson(reply);
        if (!document.isObject() || !document.object().value(QLatin1String("ok")).toBool()) {
            qCWarning(lcSettings) << "/userDeviceSetting/query refused: no ok reply";
            return;
        }
        const QJsonObject data = document.object().value(QLatin1String("data")).toObject();
        // A key that is missing reads as undefined and is accepted. A JSON null is not undefined,
        // so it fails the type checks and refuses the reply.
        const QJsonValue value = data.value(QLatin1String("externalOutlineMarginValue"));
        const QJsonValue unit = data.value(QLatin1String("externalOutlineMarginUnit"));
        const QJsonValue cut = data.value(QLatin1String("internalOutlineCutFlag"));
        // A value of the wrong type or out of range refuses the whole reply.
        const bool valueOk = value.isUndefined()
                             || (value.isDouble() && value.toDouble() == std::floor(value.toDouble())
                                 && qAbs(value.toDouble()) <= kMaxOutlineMargin);
        // Length is counted in characters, and exactly 16 still pass.
        const bool unitOk = unit.isUndefined() || (unit.isString() && unit.toString().size() <= kMaxUnitLength);
        const bool cutOk = cut.isUndefined() || cut.isBool();
        // All three are checked before one is applied, so a reply is taken whole or not at all: a
        // margin of 2 beside a unit that is a number changes nothing.
        if (!valueOk || !unitOk || !cutOk) {
            qCWarning(lcSettings) << "/userDeviceSetting/query refused: malformed values";
            return;
        }
        Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
        // What the reply leaves out keeps its present value, and no change signal is sent for it.
        if (!value.isUndefined()) {
            // The check above let through whole numbers from -4 to 4 alone, so the conversion to
            // int loses nothing.
            m_externalOutlineMarginValue = value.toInt();
            config->setExternalOutlineMarginValue(key.accountId, key.series, m_externalOutlineMarginValue);
            emit externalOutlineMarginValueChanged();
        }
        if (!unit.isUndefined()) {
            m_externalOutlineMarginUnit = unit.toString();
            config->setExternalOutlineMarginUnit(key.accountId, key.series, m_externalOutlineMarginUnit);
            emit externalOutlineMarginUnitChanged();
        }
        if (!cut.isUndefined()) {
            m_internalOutlineCutFlag = cut.toBool();
            config->setInternalOutlineCutFlag(key.accountId, key.series, m_internalOutlineCutFlag);
            emit internalOutlineCutFlagChanged();
        }
        qCInfo(lcSettings) << "/userDeviceSetting/query success";
    });
    connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcSettings) << "/userDeviceSetting/query:" << error;
        http->deleteLater();
    });
    http->get(QStringLiteral("HTTP_REQUEST_USER_DEVICE_SETTING_QUERY"), Common::Instance()->getHost() + kQuery);
}

// Reads the configuration for the current account and series and asks no server. The signals go
// out even when the values are the same as before, after all three members are set.
void KLSetting::loadDeviceSettingForCurrentSeries()
{
    const OutlineSettingsKey key = currentOutlineSettingsKey();
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    m_externalOutlineMarginValue = config->getExternalOutlineMarginValue(key.accountId, key.series);
    m_externalOutlineMarginUnit = config->getExternalOutlineMarginUnit(key.accountId, key.series);
    m_internalOutlineCutFlag = config->getInternalOutlineCutFlag(key.accountId, key.series);
    emit externalOutlineMarginValueChanged();
    emit externalOutlineMarginUnitChanged();
    emit internalOutlineCutFlagChanged();
    qCInfo(lcSettings) << "loadDeviceSettingForCurrentSeries:" << key.series << "value:" << m_externalOutlineMarginValue
                       << "unit:" << m_externalOutlineMarginUnit << "cutFlag:" << m_internalOutlineCutFlag;
}

// Passes the choice to the model's own property, to the application's notify centre and to the
// configuration. The configuration is written last, so a listener called directly by either signal
// must take the index from here and not from there.
void KLSetting::uploadSetChange(int index)
{
    m_uploadIndex = index;
    emit uploadIndexChanged();
    emit CGlobalNotifyCenter::instance()->sig_uploadSetChange(index);
    Kalvo::KLConfigManager::instance()->setUploadSetting(index);
}
