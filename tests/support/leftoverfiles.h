#pragma once

#include <QString>
#include <QStringList>

// Files beside a file as writers killed midway leave them ("<file>.new-" and
// six letters or digits, 0600, held by no one), with the files a removal of
// such leftovers must keep: other names, a link of that name, another user's
// file of that name (when run as root) and a live writer's new file, held
// locked for as long as this lives.
class LeftoverFiles
{
public:
    LeftoverFiles() = default;
    LeftoverFiles(const LeftoverFiles&) = delete;
    LeftoverFiles& operator=(const LeftoverFiles&) = delete;
    ~LeftoverFiles();

    // Plants them beside path; false when one could not be made.
    bool plant(const QString& path);
    // What is not as it should be: a leftover still there, a kept file gone,
    // the link's target changed. Empty when all is right.
    QStringList wrong() const;
    // The live writer's new file.
    QString held() const { return m_held; }
    // Removes what was kept.
    void removeKept();

private:
    QStringList m_killed;
    QStringList m_kept;
    QString m_linkTarget;
    QString m_held;
    int m_heldFd = -1;
};
