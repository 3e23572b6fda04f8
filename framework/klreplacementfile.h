#pragma once

#include <QByteArray>

// The new file a writer makes beside a file before renaming or linking it
// into place: "<file>.new-" and six letters or digits, mode 0600, held under
// an exclusive lock (flock) by its writer until the writer closes it. A file
// of that name that no one holds was left by a writer that died midway (the
// lock goes with the process), and only such a file is removed.
class KLReplacementFile
{
public:
    // Makes the new file beside path (a local 8-bit path) and locks it; its
    // descriptor, with its name in name, or -1. Close it only after it was
    // renamed or linked into place (and its name removed), never before.
    static int create(const QByteArray& path, QByteArray& name);

    // Removes what writers killed midway left of path's new files: regular
    // files (never links) of this user, in path's folder, that no writer
    // holds. The number removed.
    static int removeLeftovers(const QByteArray& path);

    // The entries of a folder looked at for leftovers, at most.
    static constexpr int kMaxEntriesLooked = 10000;
};
