/*
 * Looks up the "nobody" account, with 65534 as the fallback id, and hands it a folder tree, the
 * whole process or one thread's file access. The ids from uid() and gid() feed all three.
 */
#include "otheruser.h"

#include <QDirIterator>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

const passwd* nobody()
{
    return ::getpwnam("nobody");
}

}

uid_t OtherUser::uid()
{
    const passwd* user = nobody();
    return user ? user->pw_uid : 65534;
}

gid_t OtherUser::gid()
{
    const passwd* user = nobody();
    return user ? user->pw_gid : 65534;
}

bool OtherUser::runningAsRoot()
{
    return ::geteuid() == 0;
}

bool OtherUser::giveFolder(const QString& root)
{
    // lchown changes a link itself and not what it points to.
    bool given = ::lchown(QFile::encodeName(root).constData(), uid(), gid()) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The call stands before "&& given", so one failure is remembered but the remaining entries
    // are still handed over.
    while (it.hasNext())
        given = ::lchown(QFile::encodeName(it.next()).constData(), uid(), gid()) == 0 && given;
    return given;
}

bool OtherUser::become()
{
    if (!runningAsRoot())
        return true;
    const uid_t user = uid();
    // setuid comes last because dropping root first would make the group calls fail.
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid()) == 0 && ::setuid(user) == 0 && ::geteuid() == user;
}

OtherUser::ThreadFiles::ThreadFiles()
{
    if (!runningAsRoot())
        return;
    m_changed = true;
    // Each call answers the value before it: the second one tells whether
    // the first took.
    ::setfsgid(gid());
    ::setfsuid(uid());
    // An id of -1 is invalid, so these calls change nothing and just return the current ids.
    m_taken = gid_t(::setfsgid(gid_t(-1))) == gid() && uid_t(::setfsuid(uid_t(-1))) == uid();
}

OtherUser::ThreadFiles::~ThreadFiles()
{
    if (!m_changed)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
}
