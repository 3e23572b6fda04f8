/*
 * Works out the program's folders anew on each call and keeps no state between calls. Resource
 * folders look at the user's settings first and fall back to a place relative to the program.
 */
#include "klpath.h"

#include "fileutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Kalvo {

namespace {

QString withSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString withoutSeparator(QString path)
{
    // Stops at one character, so the root "/" stays whole, while "/opt/web//" becomes "/opt/web".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString userSetting(const QString& key)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QStringLiteral("kalv"), QStringLiteral("ferrow"));
    // A missing key and a value of blanks both come out empty, which callers take as not set.
    return settings.value(key).toString().trimmed();
}

}

QString KLPath::getAppDataPath()
{
    return FileUtil::getAppdataDir();
}

QString KLPath::getAppUserDataPath()
{
    const QString dir = FileUtil::getAppdataDir() + QStringLiteral("/userdata/");
    QDir().mkpath(dir);
    return dir;
}

QString KLPath::getAppCachePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(dir);
    return withSeparator(dir);
}

QString KLPath::getAppResPath()
{
    QString dir = userSetting(QStringLiteral("Paths/resPath"));
    if (dir.isEmpty()) {
        // applicationDirPath needs an application object. A program in /opt/x/bin gets
        // /opt/x/share/ferrow/.
        const QString programDir = QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath() : QDir::currentPath();
        dir = QDir::cleanPath(programDir + QStringLiteral("/../share/ferrow"));
    }
    return withSeparator(dir);
}

QString KLPath::getAppWebRespath()
{
    const QString dir = userSetting(QStringLiteral("Paths/webResPath"));
    if (!dir.isEmpty())
        return withoutSeparator(dir);
    // Follows an overridden resPath too: "/data/res" gives "/data/res/webres".
    return getAppResPath() + QStringLiteral("webres");
}

}
