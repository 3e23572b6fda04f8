#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The per-user single-instance guard of the main program: a lock file in the
// runtime folder, held while the program runs. A lock left behind by a
// process that ended without releasing it (a crash, kill -9) is taken over,
// so a crash never blocks the next start. The launcher asks isRunning().
class KLSingleInstance
{
public:
    // The guard at the lock file path; tests pass their own.
    explicit KLSingleInstance(const QString& lockPath = defaultLockPath());
    // Releases the guard when held.
    ~KLSingleInstance();

    KLSingleInstance(const KLSingleInstance&) = delete;
    KLSingleInstance& operator=(const KLSingleInstance&) = delete;

    // True when this object holds the guard afterwards; false while another
    // live process holds it or the lock file cannot be made.
    bool acquire();
    void release();
    bool isHeld() const;
    QString lockPath() const { return m_lockPath; }

    // True while a live process holds the guard at the path.
    static bool isRunning(const QString& lockPath = defaultLockPath());
    // "ferrow.lock" in the user's runtime folder (XDG_RUNTIME_DIR), else in
    // the program's data folder ("Ferrow" in the user's data folder); empty
    // when neither can be had.
    static QString defaultLockPath();

private:
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};
