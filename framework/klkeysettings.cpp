#include "klkeysettings.h"

#include "fileutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QSettings>

namespace {

const char* const kGroup = "cipher";
constexpr int kSecretCount = 16;

const char* const kDefaultSecrets[kSecretCount] = {
    "AC62oRsR9LU6", "xuW8aRkuMflt", "n1DhRMr7yFCe", "h9CrazjSXFcZ",
    "yRmcXHTH7Kl6", "BBIqhBUP0Owp", "b3pqN8y0YGlk", "7IzlHFM6qwm8",
    "OQNHHPpyQlLJ", "qOwhVyy5pnQ8", "3KTHwxhDyyQL", "TUOnsyX7ZQ27",
    "uVUGtqvRXuVJ", "diCwgWwc7juk", "gGPXVY6ochdd", "C7979KVjOFkF",
};

// Reads "cipher/<name>"; a missing value, or one whose length does not fit
// the cipher, gives the default. Only the name is ever logged.
QByteArray readKey(const char* name, const char* fallback, int length)
{
    QSettings settings(KLKeySettings::filePath(), QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("%1/%2").arg(kGroup, name)).toString();
    if (value.isEmpty())
        return QByteArray(fallback);
    const QByteArray bytes = value.toLatin1();
    if (bytes.size() != length) {
        qCWarning(lcFramework) << "cipher setting" << name << "has the wrong length; using the default";
        return QByteArray(fallback);
    }
    return bytes;
}

}

QString KLKeySettings::filePath()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/keys.ini");
}

QByteArray KLKeySettings::requestKey()
{
    return readKey("requestKey", "m2dj8fkwoq5hzy&p", 16);
}

QByteArray KLKeySettings::requestIv()
{
    return readKey("requestIv", "5840396172048351", 16);
}

QByteArray KLKeySettings::projectKey()
{
    return readKey("projectKey", "rvbq4ohelsw9ua#t", 16);
}

QByteArray KLKeySettings::projectIv()
{
    return readKey("projectIv", "4738205619472630", 16);
}

QByteArray KLKeySettings::fontCacheKey()
{
    return readKey("fontCacheKey", "jh3vo8pwqzre6c!u", 16);
}

QByteArray KLKeySettings::fontCacheIv()
{
    return readKey("fontCacheIv", "6203957148260375", 16);
}

QByteArray KLKeySettings::t6FrameKey()
{
    return readKey("t6FrameKey", "yTZO62jco0WDwkmG", 16);
}

QByteArray KLKeySettings::stringCipherFallbackKey()
{
    return readKey("stringCipherFallbackKey", "2f7c0e95ab14d863c7e0529fa6b3d148", 32);
}

QByteArray KLKeySettings::stringCipherIv()
{
    return readKey("stringCipherIv", "d3e8a1b5c7f90264", 16);
}

QMap<int, QString> KLKeySettings::secretTable()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    QMap<int, QString> table;
    for (int i = 0; i < kSecretCount; ++i) {
        const QString value = settings.value(QStringLiteral("%1/secret%2").arg(kGroup).arg(i)).toString();
        table.insert(i, value.isEmpty() ? QString::fromLatin1(kDefaultSecrets[i]) : value);
    }
    return table;
}

QByteArray KLKeySettings::updatePublicKey()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("update/publicKey")).toString().toLatin1();
}
