#include "klreplacementfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSuffix = ".new-";
// mkostemp's part of the name.
constexpr int kRandomChars = 6;

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isNewFileName(const QByteArray& name, const QByteArray& prefix)
{
    if (name.size() != prefix.size() + kRandomChars || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        if (!isLetterOrDigit(name.at(i)))
            return false;
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int lockFile(int fd, int operation)
{
    int result = 0;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

}

int KLReplacementFile::create(const QByteArray& path, QByteArray& name)
{
    // A removal of leftovers may take the file between its making and the
    // lock and remove it; the writer then makes another.
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = path + kSuffix + QByteArray(kRandomChars, 'X');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Where files take no lock, a removal cannot take one either and
        // leaves the file alone: the writer goes on without.
        lockFile(fd, LOCK_EX);
        struct stat held = {};
        if (::fchmod(fd, 0600) != 0 || ::fstat(fd, &held) != 0) {
            ::unlink(name.constData());
            ::close(fd);
            return -1;
        }
        struct stat named = {};
        if (::lstat(name.constData(), &named) == 0 && sameFile(held, named))
            return fd;
        ::close(fd);
    }
    return -1;
}

int KLReplacementFile::removeLeftovers(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray prefix = path.mid(slash + 1) + kSuffix;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    const int dirFd = ::dirfd(dir);
    const uid_t user = ::geteuid();
    int removed = 0;
    int looked = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (++looked > kMaxEntriesLooked)
            break;
        if (!isNewFileName(QByteArray(entry->d_name), prefix))
            continue;
        struct stat named = {};
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
            || named.st_uid != user)
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Held: a live writer's. Once locked, the name is checked again: a
        // writer that finished in between has renamed its file away.
        struct stat held = {};
        if (::fstat(fd, &held) == 0 && sameFile(held, named) && lockFile(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named)
            && ::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}
