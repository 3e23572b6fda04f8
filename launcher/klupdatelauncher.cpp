#include "klupdatelauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSharedMemory>
#include <QThread>
#include <iostream>

namespace {

const char* const kExecutableName = "Ferrow.exe";
const char* const kDefaultVersionFolder = "FERROW_VERSION";
// The main program's single-instance segment; attachable while it runs.
const char* const kInstanceKey = "com.kl.ferrow.singleinstance";
const int kRunningChecks = 10;

QSettings installSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "kalv", "ferrow");
}

}

int KLUpdateLauncher::run()
{
    const QString executable = chooseExecutable(readInstallPath(), preferredVersion());
    if (!executable.isEmpty() && QFileInfo::exists(executable)) {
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

QString KLUpdateLauncher::chooseExecutable(const QString& installPath, const QString& version)
{
    // without an install folder there is nothing to list
    if (installPath.isEmpty())
        return QString();
    // the preferred folder is a plain name inside the install folder, never a
    // path that leads out of it
    const bool plainName = !version.isEmpty() && !version.contains('/') && !version.contains('\\')
        && version != "." && version != "..";
    const QString preferred = installPath + "/" + version;
    if (plainName && QFileInfo(preferred).isDir())
        return preferred + "/" + kExecutableName;

    QDir dir(installPath);
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Time);
    if (folders.isEmpty())
        return QString();
    return folders.first().absoluteFilePath() + "/" + kExecutableName;
}

bool KLUpdateLauncher::isMainProgramRunning()
{
    QSharedMemory guard(QString::fromLatin1(kInstanceKey));
    if (!guard.attach(QSharedMemory::ReadOnly))
        return false;
    guard.detach();
    return true;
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
