#include "kltrackutils.h"

#include <QBluetoothLocalDevice>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>

namespace Kalvo {

namespace {

// Where the tracking identifier lives; the same key path the Windows build
// uses under the current user's registry key.
const char* const kUuidKey = "SOFTWARE/CurrentControlSet/Services/trackkl/uuid/uuid";

QString configPath()
{
    const QString dir = KLTrackUtils::getAppDataPath();
    return dir.isEmpty() ? QString() : dir + "/config.ini";
}

QString lastDigits(qint64 value, int count)
{
    const QString text = QString::number(value);
    return text.right(count);
}

}

KLTrackUtils::KLTrackUtils(QObject* parent)
    : QObject(parent)
{
}

QString KLTrackUtils::getAppDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KLTrackUtils::getAppTrackDataPath()
{
    const QString base = getAppDataPath();
    if (base.isEmpty())
        return QString();
    const QString path = base + "/track/data";
    QDir().mkpath(path);
    return path;
}

QString KLTrackUtils::getUUID()
{
    // the program's one user settings file, the one the launcher reads too
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "kalv", "ferrow");
    const QString stored = settings.value(kUuidKey).toString();
    if (!stored.isEmpty())
        return stored;

    srand(static_cast<unsigned>(time(nullptr)));
    unsigned d[8];
    for (unsigned& v : d)
        v = static_cast<unsigned>(rand());
    char text[80];
    snprintf(text, sizeof(text), "%x%x-%x-%x-%x-%x%x%x", d[7], d[6], d[5], (d[4] & 0xfffu) | 0x4000u,
             (d[3] % 0x3fffu) + 0x8000u, d[2], d[1], d[0]);
    settings.setValue(kUuidKey, QString::fromLatin1(text));
    settings.sync();
    return settings.value(kUuidKey).toString();
}

bool KLTrackUtils::isUsingWiFi()
{
    return false;
}

bool KLTrackUtils::isBluetoothOn()
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

void KLTrackUtils::setLastRecordTime()
{
    const QString path = configPath();
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("last_record", QDate::currentDate().toString("yyyy-MM-dd"));
}

bool KLTrackUtils::isFirstRecordTimeToday()
{
    const QString last = configValue("last_record");
    if (last.isEmpty())
        return true;
    const QDate day = QDate::fromString(last, "yyyy-MM-dd");
    // an unreadable day counts as today
    const qint64 days = day.isValid() ? day.daysTo(QDate::currentDate()) : 0;
    return days != 0;
}

QString KLTrackUtils::getLastMacAddress()
{
    return configValue("last_connected_address");
}

QString KLTrackUtils::getLastFirmwareVer()
{
    return configValue("last_firmware_ver");
}

QString KLTrackUtils::getLastModel()
{
    return configValue("last_model");
}

QString KLTrackUtils::getLastTypeName()
{
    return configValue("last_typename");
}

QString KLTrackUtils::getLastSN()
{
    return configValue("last_sn");
}

qint64 KLTrackUtils::GenerateTrackId()
{
    const QString first = lastDigits(rand() % 99 + 100, 2);
    const QString second = lastDigits(rand() % 999 + 1000, 3);
    const QString third = lastDigits(CurrentTimestamp(), 4);
    return (first + second + third).toLongLong();
}

qint64 KLTrackUtils::CurrentTimestamp()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString KLTrackUtils::configValue(const char* key)
{
    const QString path = configPath();
    if (path.isEmpty())
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key).toString();
}

}
