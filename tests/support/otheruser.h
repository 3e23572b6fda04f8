#pragma once

#include <QString>

#include <sys/types.h>

// Another user of the computer, for tests of what a folder or file that
// cannot be written does: a test run as root (which no mode stops) lets a
// copy of itself go on as this user ("nobody").
namespace OtherUser {

uid_t uid();
gid_t gid();
bool runningAsRoot();
// Gives the folder and all in it to the other user (root only).
bool giveFolder(const QString& root);
// Run as root: goes on as the other user, for good. Otherwise nothing to do.
bool become();

// While it lives, the calling thread alone meets files as the other user
// (run as root: its file user and group; otherwise it is one already).
class ThreadFiles
{
public:
    ThreadFiles();
    ~ThreadFiles();
    ThreadFiles(const ThreadFiles&) = delete;
    ThreadFiles& operator=(const ThreadFiles&) = delete;
    // False when the thread could not take the other user's files.
    bool taken() const { return m_taken; }

private:
    bool m_changed = false;
    bool m_taken = true;
};

}
