#include "klsingleinstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// A lock file whose owner still runs is never stale, however old; one whose
// owner is gone is stale at once.
std::unique_ptr<QLockFile> makeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

}

KLSingleInstance::KLSingleInstance(const QString& lockPath)
    : m_lockPath(lockPath)
{
}

KLSingleInstance::~KLSingleInstance()
{
    release();
}

bool KLSingleInstance::acquire()
{
    if (isHeld())
        return true;
    if (m_lockPath.isEmpty())
        return false;
    auto lock = makeLock(m_lockPath);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

void KLSingleInstance::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

bool KLSingleInstance::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

bool KLSingleInstance::isRunning(const QString& lockPath)
{
    if (lockPath.isEmpty())
        return false;
    // Taking the lock for a moment tells a live owner from a stale file
    // (which the attempt removes).
    auto lock = makeLock(lockPath);
    if (lock->tryLock(0)) {
        lock->unlock();
        return false;
    }
    return lock->error() == QLockFile::LockFailedError;
}

QString KLSingleInstance::defaultLockPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty())
        return dir + QStringLiteral("/ferrow.lock");
    // No usable runtime folder: the program's data folder, never the shared
    // temporary folder, where anyone may plant a file of a name known in
    // advance. Named apart from the running application, so the launcher
    // finds the program's guard.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QString();
    const QString folder = data + QStringLiteral("/Ferrow");
    if (!QDir().mkpath(folder))
        return QString();
    return folder + QStringLiteral("/ferrow.lock");
}
