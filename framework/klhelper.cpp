#include "klhelper.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QSettings>
#include <QUuid>

namespace Kalvo {

namespace {

struct HelperState {
    QMutex mutex;
    QString deviceUuid;          // cached after the first query
    QString localIp;
    QString localCountry;
    QString localCity;
    QString localProvince;
    qint64 serverTimeDifference = 0;
    int visitorUserId = -1;
    int userId = -1;
};

HelperState& state()
{
    static HelperState s;
    return s;
}

// Mixed into the machine id, so the id this program sends cannot be traced
// back to /etc/machine-id nor matched with the id of any other program.
const QByteArray kApplicationId = QByteArray::fromHex("07869ed59e394560aeac777c11862a89");

QString uuidText(const QByteArray& bytes)
{
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-'
        + hex.mid(16, 4) + '-' + hex.mid(20, 12);
}

// The machine id (32 hex digits, as systemd writes it) made application
// specific the way systemd does it: HMAC-SHA256 keyed with the machine id
// over the application id, cut to 128 bits and marked as a version 4 UUID.
// Empty when the content is not such an id (missing, "uninitialized", all zeros).
QString appSpecificIdFromMachineId(const QByteArray& content)
{
    const QByteArray id = content.trimmed().toLower();
    if (id.size() != 32)
        return QString();
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QString();
    }
    if (id.count('0') == id.size())
        return QString();
    QByteArray mac = QMessageAuthenticationCode::hash(kApplicationId, QByteArray::fromHex(id),
                                                      QCryptographicHash::Sha256);
    mac.truncate(16);
    mac[6] = char((mac[6] & 0x0F) | 0x40);
    mac[8] = char((mac[8] & 0x3F) | 0x80);
    return uuidText(mac);
}

QString readMachineIdUuid()
{
    QFile file(QStringLiteral("/etc/machine-id"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return appSpecificIdFromMachineId(file.read(128));
}

// Without a machine id: one generated id, kept in the user settings.
QString storedUuid()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QStringLiteral("kalv"), QStringLiteral("ferrow"));
    const QString key = QStringLiteral("Device/uuid");
    const QUuid stored = QUuid::fromString(settings.value(key).toString());
    if (!stored.isNull())
        return stored.toString(QUuid::WithoutBraces).toLower();
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    settings.setValue(key, made);
    settings.sync();
    return made;
}

QScreen* primaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
}

}

QString KLHelper::getDeviceUuid()
{
    HelperState& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.deviceUuid.isEmpty()) {
        s.deviceUuid = readMachineIdUuid();
        if (s.deviceUuid.isEmpty())
            s.deviceUuid = storedUuid();
    }
    return s.deviceUuid;
}

void KLHelper::setLocalIp(const QString& ip)
{
    QMutexLocker lock(&state().mutex);
    state().localIp = ip;
}

void KLHelper::setLocalCountry(const QString& country)
{
    QMutexLocker lock(&state().mutex);
    state().localCountry = country;
}

void KLHelper::setLocalCity(const QString& city)
{
    QMutexLocker lock(&state().mutex);
    state().localCity = city;
}

void KLHelper::setLocalProvince(const QString& province)
{
    QMutexLocker lock(&state().mutex);
    state().localProvince = province;
}

QString KLHelper::getLocalIp()
{
    QMutexLocker lock(&state().mutex);
    return state().localIp;
}

QString KLHelper::getLocalCountry()
{
    QMutexLocker lock(&state().mutex);
    return state().localCountry;
}

QString KLHelper::getLocalCity()
{
    QMutexLocker lock(&state().mutex);
    return state().localCity;
}

QString KLHelper::getLocalProvince()
{
    QMutexLocker lock(&state().mutex);
    return state().localProvince;
}

void KLHelper::setServerTimeDifference(qint64 ms)
{
    QMutexLocker lock(&state().mutex);
    state().serverTimeDifference = ms;
}

qint64 KLHelper::getServerTimeDifference()
{
    QMutexLocker lock(&state().mutex);
    return state().serverTimeDifference;
}

int KLHelper::getVisitorUserId()
{
    QMutexLocker lock(&state().mutex);
    return state().visitorUserId;
}

void KLHelper::setVisitorUserId(int id)
{
    QMutexLocker lock(&state().mutex);
    state().visitorUserId = id;
}

int KLHelper::getUserId()
{
    QMutexLocker lock(&state().mutex);
    return state().userId;
}

void KLHelper::setUserId(int id)
{
    QMutexLocker lock(&state().mutex);
    state().userId = id;
}

double KLHelper::pointsToPixels(double points)
{
    const QScreen* screen = primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;   // 96: the usual desktop default
    return points * dpi / 72.0;
}

QRect KLHelper::getAvailableScreenRect()
{
    const QScreen* screen = primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}
