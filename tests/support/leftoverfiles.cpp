/*
 * Plants a set of files beside a given path and later reports which of them a cleanup treated
 * wrongly. plant() fills one list of names that must vanish and one of names that must stay;
 * wrong() and removeKept() walk those lists, so plant() has to run first. The held file's
 * descriptor stays open, and its lock with it, until the destructor.
 */
#include "leftoverfiles.h"

#include "otheruser.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr const char* kNotes = "the user's own notes\n";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Without this, a link already at path would be written through to its target.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // Sets 0600 outright, whatever mode the umask gave the new file.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

LeftoverFiles::~LeftoverFiles()
{
    if (m_heldFd >= 0)
        ::close(m_heldFd);
}

bool LeftoverFiles::plant(const QString& path)
{
    for (const char* name : {"Kill01", "kILL02", "9z8Y7x"}) {
        m_killed << path + ".new-" + name;
        if (!writeFile(m_killed.last(), "a sealed record or a key of a killed writer"))
            return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // Near misses: five characters, seven, a dot among the six, no "-" after "new", and another
    // file's name in front.
    for (const QString& other : {path + ".new-Kill0", path + ".new-Kill012", path + ".new-Ki.l01",
                                 path + ".newKill01", folder + "/other.dat.new-Kill01"}) {
        m_kept << other;
        if (!writeFile(other, "not a leftover of this file"))
            return false;
    }
    m_linkTarget = folder + "/notes-of-the-user.txt";
    if (!writeFile(m_linkTarget, kNotes))
        return false;
    // The suffix is well formed here, so only being a link sets this entry apart.
    m_kept << path + ".new-Link01";
    QFile::remove(m_kept.last());
    if (!QFile::link(m_linkTarget, m_kept.last()))
        return false;
    m_held = path + ".new-Held01";
    m_kept << m_held;
    QFile::remove(m_held);
    // O_EXCL fails if the name is still taken. The flock belongs to this open descriptor, so
    // closing m_heldFd would end it.
    m_heldFd = ::open(QFile::encodeName(m_held).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_heldFd < 0 || ::flock(m_heldFd, LOCK_EX) != 0)
        return false;
    if (OtherUser::runningAsRoot()) {
        m_kept << path + ".new-Other1";
        if (!writeFile(m_kept.last(), "a file of another user")
            || ::chown(QFile::encodeName(m_kept.last()).constData(), OtherUser::uid(), OtherUser::gid()) != 0)
            return false;
    }
    return true;
}

QStringList LeftoverFiles::wrong() const
{
    QStringList wrong;
    for (const QString& path : m_killed) {
        if (QFileInfo::exists(path))
            wrong << "left: " + QFileInfo(path).fileName();
    }
    for (const QString& path : m_kept) {
        // exists() follows links, so a link whose target is gone would look removed without the
        // isSymLink() test.
        if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
            wrong << "removed: " + QFileInfo(path).fileName();
    }
    // An unreadable or deleted target reads as empty and is therefore reported too.
    if (contentOf(m_linkTarget) != kNotes)
        wrong << "link target changed";
    return wrong;
}

void LeftoverFiles::removeKept()
{
    for (const QString& path : m_kept)
        QFile::remove(path);
    if (!m_linkTarget.isEmpty())
        QFile::remove(m_linkTarget);
}
