#include "klconfigmanager.h"

#include "fileutil.h"
#include <QSettings>
#include <QUrl>

namespace Kalvo {

namespace {

// Account ids and series names become one key segment each, whatever they hold.
QString outlineKey(const QString& accountId, const QString& series, const char* name)
{
    return QStringLiteral("outline/%1/%2/%3")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(accountId)),
             QString::fromLatin1(QUrl::toPercentEncoding(series)),
             QLatin1String(name));
}

// A whole number held to [low, high]; the fallback when it is not one.
int boundedInt(const QVariant& value, int fallback, int low, int high)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? int(qBound<qlonglong>(low, number, high)) : fallback;
}

}

KLConfigManager* KLConfigManager::instance()
{
    static KLConfigManager manager;
    return &manager;
}

QString KLConfigManager::filePath() const
{
    return FileUtil::getAppdataDir() + QStringLiteral("/config.ini");
}

QString KLConfigManager::platformFilePath() const
{
    return FileUtil::getAppdataDir() + QStringLiteral("/platform.ini");
}

QVariant KLConfigManager::read(const QString& key, const QVariant& fallback) const
{
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key, fallback);
}

void KLConfigManager::write(const QString& key, const QVariant& value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

QVariant KLConfigManager::value(const QString& key) const
{
    return read(key);
}

void KLConfigManager::setValue(const QString& key, const QVariant& value)
{
    write(key, value);
}

bool KLConfigManager::isTest() const
{
    return read(QStringLiteral("isTest"), false).toBool();
}

bool KLConfigManager::debugH5() const
{
    return read(QStringLiteral("debugH5"), false).toBool();
}

bool KLConfigManager::isDesignToolModel() const
{
    return read(QStringLiteral("designToolModel"), false).toBool();
}

bool KLConfigManager::isBeginnerGuide() const
{
    return read(QStringLiteral("beginnerGuide"), 1).toInt() != 0;
}

void KLConfigManager::setBeginnerGuide(int on)
{
    write(QStringLiteral("beginnerGuide"), on);
}

bool KLConfigManager::isShowDeviceSection() const
{
    return read(QStringLiteral("showDeviceSection"), 1).toInt() != 0;
}

void KLConfigManager::setShowDeviceSection(int on)
{
    write(QStringLiteral("showDeviceSection"), on);
}

void KLConfigManager::setExistenceProject(int exists)
{
    write(QStringLiteral("existenceProject"), exists);
}

QString KLConfigManager::getNotUpdateAppVersion() const
{
    return read(QStringLiteral("notUpdateAppVersion")).toString();
}

void KLConfigManager::setNotUpdateAppVersion(const QString& version)
{
    write(QStringLiteral("notUpdateAppVersion"), version);
}

QString KLConfigManager::getNotUpdateFirmwareVersion() const
{
    return read(QStringLiteral("notUpdateFirmwareVersion")).toString();
}

void KLConfigManager::setNotUpdateFirmwareVersion(const QString& version)
{
    write(QStringLiteral("notUpdateFirmwareVersion"), version);
}

QString KLConfigManager::getNotUpdateBleVersion() const
{
    return read(QStringLiteral("notUpdateBleVersion")).toString();
}

void KLConfigManager::setNotUpdateBleVersion(const QString& version)
{
    write(QStringLiteral("notUpdateBleVersion"), version);
}

QString KLConfigManager::getLastConnectedAddress() const
{
    return read(QStringLiteral("last_connected_address")).toString();
}

void KLConfigManager::setLastConnectedAddress(const QString& address)
{
    write(QStringLiteral("last_connected_address"), address);
}

void KLConfigManager::setLastConnectedSN(const QString& sn)
{
    write(QStringLiteral("last_sn"), sn);
}

void KLConfigManager::setLastConnectedFirmwareVer(const QString& version)
{
    write(QStringLiteral("last_firmware_ver"), version);
}

QString KLConfigManager::getLastConnectedModel() const
{
    return read(QStringLiteral("last_model")).toString();
}

void KLConfigManager::setLastConnectedModel(const QString& series)
{
    write(QStringLiteral("last_model"), series);
}

void KLConfigManager::setLastConnectedModelType(const QString& typeName)
{
    write(QStringLiteral("last_typename"), typeName);
}

QString KLConfigManager::getLastConnectedDeviceName() const
{
    return read(QStringLiteral("last_device_name")).toString();
}

void KLConfigManager::setLastConnectedDeviceName(const QString& name)
{
    write(QStringLiteral("last_device_name"), name);
}

QString KLConfigManager::getLastConnectedModelToMake() const
{
    return read(QStringLiteral("last_model_to_make")).toString();
}

void KLConfigManager::setLastConnectedModelToMake(const QString& series)
{
    write(QStringLiteral("last_model_to_make"), series);
}

bool KLConfigManager::isPrinterThenCut() const
{
    return read(QStringLiteral("printerThenCut"), 1).toInt() != 0;
}

void KLConfigManager::setPrinterThenCut(int on)
{
    write(QStringLiteral("printerThenCut"), on);
}

bool KLConfigManager::isPressCalibration() const
{
    return read(QStringLiteral("pressCalibration"), 1).toInt() != 0;
}

void KLConfigManager::setPressCalibration(int on)
{
    write(QStringLiteral("pressCalibration"), on);
}

int KLConfigManager::getExternalOutlineMarginValue(const QString& accountId, const QString& series) const
{
    return read(outlineKey(accountId, series, "externalMarginValue"), 0).toInt();
}

void KLConfigManager::setExternalOutlineMarginValue(const QString& accountId, const QString& series, int value)
{
    write(outlineKey(accountId, series, "externalMarginValue"), value);
}

QString KLConfigManager::getExternalOutlineMarginUnit(const QString& accountId, const QString& series) const
{
    return read(outlineKey(accountId, series, "externalMarginUnit"), QStringLiteral("mm")).toString();
}

void KLConfigManager::setExternalOutlineMarginUnit(const QString& accountId, const QString& series, const QString& unit)
{
    write(outlineKey(accountId, series, "externalMarginUnit"), unit);
}

bool KLConfigManager::getInternalOutlineCutFlag(const QString& accountId, const QString& series) const
{
    return read(outlineKey(accountId, series, "internalCut"), true).toBool();
}

void KLConfigManager::setInternalOutlineCutFlag(const QString& accountId, const QString& series, bool cut)
{
    write(outlineKey(accountId, series, "internalCut"), cut);
}

int KLConfigManager::uploadSetting() const
{
    return read(QStringLiteral("uploadSetting"), 0).toInt();
}

bool KLConfigManager::hasUploadSetting() const
{
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.contains(QStringLiteral("uploadSetting"));
}

void KLConfigManager::setUploadSetting(int target)
{
    write(QStringLiteral("uploadSetting"), target);
}

bool KLConfigManager::isFirstUpload() const
{
    return read(QStringLiteral("firstUpload"), 1).toInt() != 0;
}

void KLConfigManager::setFirstUpload(int first)
{
    write(QStringLiteral("firstUpload"), first);
}

QString KLConfigManager::getUnit() const
{
    return read(QStringLiteral("labelUnit"), QStringLiteral("mm")).toString();
}

void KLConfigManager::setUnit(const QString& unit)
{
    write(QStringLiteral("labelUnit"), unit);
}

bool KLConfigManager::getShowBleedLines() const
{
    return read(QStringLiteral("showBleedLines"), false).toBool();
}

void KLConfigManager::setShowBleedLines(bool show)
{
    write(QStringLiteral("showBleedLines"), show);
}

QString KLConfigManager::layerValue(const QString& key) const
{
    QSettings settings(platformFilePath(), QSettings::IniFormat);
    return settings.value(key).toString();
}

void KLConfigManager::setLayerValue(const QString& key, const QString& value)
{
    QSettings settings(platformFilePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}

QString KLConfigManager::host(const QString& name) const
{
    QString url = layerValue(QStringLiteral("host/") + name).trimmed();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

void KLConfigManager::setHost(const QString& name, const QString& url)
{
    setLayerValue(QStringLiteral("host/") + name, url);
}

QStringList KLConfigManager::serviceHosts() const
{
    // The program's own API servers; tracking, segmentation and storage
    // hosts never see the sign-in token nor the device id.
    static const char* const kTokenHosts[] = {"api", "apiNoSsl", "account", "admin", "designToolAdmin"};
    QStringList hosts;
    for (const char* name : kTokenHosts) {
        const QString url = host(QLatin1String(name));
        if (!url.isEmpty())
            hosts << url;
    }
    return hosts;
}

int KLConfigManager::pageHeartbeatInterval() const
{
    return boundedInt(read(QStringLiteral("pageHeartbeatMs")), 5000, 10, 3600000);
}

int KLConfigManager::pageReloadDelay() const
{
    return boundedInt(read(QStringLiteral("pageReloadDelayMs")), 1000, 0, 3600000);
}

int KLConfigManager::pageReloadTimeout() const
{
    return boundedInt(read(QStringLiteral("pageReloadTimeoutMs")), 4000, 10, 3600000);
}

int KLConfigManager::httpDeadlineMs() const
{
    return boundedInt(read(QStringLiteral("httpDeadlineMs")), 120000, 1000, 3600000);
}

int KLConfigManager::signInRetryMs() const
{
    return boundedInt(read(QStringLiteral("signInRetryMs")), 10000, 50, 600000);
}

int KLConfigManager::httpMinBytesPerSecond() const
{
    return boundedInt(read(QStringLiteral("httpMinBytesPerSecond")), 16 * 1024, 1024, 1 << 30);
}

}
