#include "klupdatelauncher.h"

#include "klsingleinstance.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <iostream>

namespace {

const char* const kDefaultExecutable = "ferrow";
const char* const kDefaultVersionFolder = "FERROW_VERSION";
const int kRunningChecks = 10;

// The user settings file that KLPath and KLHelper read too.
QSettings installSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "kalv", "ferrow");
}

// A name, not a path: nothing that leads into another folder.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

// Anyone but the owner may change it: such a program could be swapped.
bool writableByOthers(const QFileInfo& info)
{
    return info.permission(QFile::WriteGroup) || info.permission(QFile::WriteOther);
}

// A folder that may be started from: after links are resolved it lies inside
// the install folder, and only its owner may write it.
bool isUsableVersionFolder(const QFileInfo& folder, const QString& installRoot)
{
    if (!folder.isDir())
        return false;
    const QString target = folder.canonicalFilePath();
    if (target.isEmpty() || !target.startsWith(installRoot + '/'))
        return false;
    return !writableByOthers(QFileInfo(target));
}

}

int KLUpdateLauncher::run()
{
    const QString executable = chooseExecutable(readInstallPath(), preferredVersion(), executableName());
    if (!executable.isEmpty() && QFileInfo::exists(executable) && !writableByOthers(QFileInfo(executable))) {
        std::cout << "Starting executable: " << executable.toLocal8Bit().constData() << std::endl;
        QThread::sleep(1);
        startExecutable(executable);
    } else {
        std::cerr << "No executable found!" << std::endl;
    }
    return 0;
}

QString KLUpdateLauncher::readInstallPath()
{
    return installSettings().value("InstallPath").toString();
}

QString KLUpdateLauncher::preferredVersion()
{
    const QString version = installSettings().value(kDefaultVersionFolder).toString();
    return version.isEmpty() ? QString::fromLatin1(kDefaultVersionFolder) : version;
}

QString KLUpdateLauncher::executableName()
{
    const QString name = installSettings().value("ExecutableName").toString();
    return name.isEmpty() ? QString::fromLatin1(kDefaultExecutable) : name;
}

QString KLUpdateLauncher::chooseExecutable(const QString& installPath, const QString& version,
                                           const QString& executable)
{
    // without an install folder there is nothing to list
    if (installPath.isEmpty() || !isPlainName(executable))
        return QString();
    const QString installRoot = QFileInfo(installPath).canonicalFilePath();
    if (installRoot.isEmpty())
        return QString();
    // the preferred folder is a plain name inside the install folder, never a
    // path that leads out of it
    const QFileInfo preferred(installPath + "/" + version);
    if (isPlainName(version) && isUsableVersionFolder(preferred, installRoot))
        return preferred.filePath() + "/" + executable;

    QDir dir(installPath);
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Time);
    for (const QFileInfo& folder : folders) {
        if (isUsableVersionFolder(folder, installRoot))
            return folder.absoluteFilePath() + "/" + executable;
    }
    return QString();
}

bool KLUpdateLauncher::isMainProgramRunning()
{
    return KLSingleInstance::isRunning();
}

void KLUpdateLauncher::startExecutable(const QString& executable)
{
    bool running = true;
    for (int check = 0; check < kRunningChecks && running; ++check) {
        running = isMainProgramRunning();
        if (running)
            QThread::sleep(1);
    }
    if (running)
        std::cerr << "Existing process did not exit in time, launching anyway" << std::endl;
    if (!QProcess::startDetached(executable, QStringList(), QDir::currentPath()))
        std::cerr << "Failed to start process: " << executable.toLocal8Bit().constData() << std::endl;
}
