#include "recentloginrecord.h"

#include "fileutil.h"
#include "kldataprotection.h"
#include "klreplacementfile.h"
#include "logcategories.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Writes the bytes to a new file (0600) beside path and renames it into
// place: the file is replaced whole or stays as it was, and a link in its
// place is replaced, never written through. What killed writers left beside
// it goes first.
bool replaceFile(const QByteArray& path, const QByteArray& bytes)
{
    KLReplacementFile::removeLeftovers(path);
    QByteArray temp;
    const int fd = KLReplacementFile::create(path, temp);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool replaced = written && ::rename(temp.constData(), path.constData()) == 0;
    if (!replaced)
        ::unlink(temp.constData());
    // Closed last: its lock keeps the new file from being taken for a leftover.
    ::close(fd);
    return replaced;
}

QByteArray recordPath()
{
    return QFile::encodeName(RecentLoginRecord::filePath());
}

bool replaceRecord(const QByteArray& bytes)
{
    const QString folder = RecentLoginRecord::folderPath();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    return replaceFile(recordPath(), bytes);
}

// Empties the record where it is, for when no new file can be made beside
// it (a folder that cannot be written): never through a link, nor a file
// that has other names too. True also when there is no record.
bool emptyInPlace(const QByteArray& bytes)
{
    const int fd = ::open(recordPath().constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR;
    struct stat info = {};
    const bool emptied =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && ::ftruncate(fd, 0) == 0;
    // An empty file reads as no sign-in as well; the empty record when it fits.
    if (emptied && writeAll(fd, bytes))
        ::fsync(fd);
    ::close(fd);
    return emptied;
}

// The mark of a record a sign-out could not empty: the SHA-256 of its bytes,
// in the config folder (beside the key), so that a read takes that record
// for no sign-in while it stays as it is.
QString signedOutMarkPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/last_login_signed_out");
}

QByteArray fingerprintOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The record's bytes, at most one more than a record can have (a larger
// file is no record); false when it does not open.
bool recordBytes(QByteArray& bytes, QString* error = nullptr)
{
    QFile file(RecentLoginRecord::filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bytes = file.read(RecentLoginRecord::kMaxRecordBytes + 1);
    return true;
}

bool markedSignedOut(const QByteArray& bytes)
{
    const QString path = signedOutMarkPath();
    if (path.isEmpty())
        return false;
    // Non-blocking: a pipe in the mark's place must not stop the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QByteArray fingerprint = fingerprintOf(bytes);
    QByteArray mark(fingerprint.size() + 1, '\0');
    struct stat info = {};
    ssize_t length = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        do
            length = ::read(fd, mark.data(), size_t(mark.size()));
        while (length < 0 && errno == EINTR);
    }
    ::close(fd);
    return length == fingerprint.size() && mark.left(int(length)) == fingerprint;
}

bool markSignedOut()
{
    QByteArray bytes;
    const QString path = signedOutMarkPath();
    if (!recordBytes(bytes) || path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return replaceFile(QFile::encodeName(path), fingerprintOf(bytes));
}

void forgetSignedOut()
{
    const QString path = signedOutMarkPath();
    if (path.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(path);
    KLReplacementFile::removeLeftovers(native);
    ::unlink(native.constData());
}

}

QString RecentLoginRecord::folderPath()
{
    const QChar sep = QDir::separator();
    return FileUtil::getAppdataDir() + sep + QStringLiteral("recently used") + sep + QStringLiteral("userinfo");
}

QString RecentLoginRecord::filePath()
{
    return folderPath() + QDir::separator() + QStringLiteral("last_login_seralize.dat");
}

bool RecentLoginRecord::read(RecentLoginRecord& record, QString* error)
{
    // A start reads the record first: what killed writers left goes then.
    KLReplacementFile::removeLeftovers(recordPath());
    QByteArray bytes;
    if (!recordBytes(bytes, error))
        return false;
    if (!markedSignedOut(bytes))
        fromBytes(bytes, record);
    return true;
}

bool RecentLoginRecord::fromBytes(const QByteArray& bytes, RecentLoginRecord& record)
{
    if (bytes.size() > kMaxRecordBytes)
        return false;
    QDataStream in(bytes);
    RecentLoginRecord read;
    qint32 type = 1;
    in >> read.account >> read.password >> read.token >> read.refreshToken >> read.providerToken >> type;
    if (in.status() != QDataStream::Ok)
        return false;
    bool opened[4] = {true, true, true, true};
    record.account = read.account;
    record.password = KLDataProtection::unprotect(read.password, &opened[0]);
    record.token = KLDataProtection::unprotect(read.token, &opened[1]);
    record.refreshToken = KLDataProtection::unprotect(read.refreshToken, &opened[2]);
    record.providerToken = KLDataProtection::unprotect(read.providerToken, &opened[3]);
    record.loginType = type;
    record.secretsUnreadable = !(opened[0] && opened[1] && opened[2] && opened[3]);
    return true;
}

bool RecentLoginRecord::write(QString* error) const
{
    const auto fail = [error](const char* reason) {
        if (error)
            *error = QLatin1String(reason);
        clear();
        return false;
    };
    if (account.size() > kMaxAccountChars)
        return fail("the account is too long to store");
    // Every secret protected first: the file changes only with all of them.
    QString sealed[4];
    const QString* plain[4] = {&password, &token, &refreshToken, &providerToken};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        sealed[i] = KLDataProtection::protect(*plain[i], &ok);
        if (!ok)
            return fail(plain[i]->toUtf8().size() > KLDataProtection::kMaxSecretBytes
                            ? "a secret is too long to store"
                            : "the secrets cannot be protected (no key)");
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << account << sealed[0] << sealed[1] << sealed[2] << sealed[3] << qint32(loginType);
    // The file could not take the new record: the earlier one stays whole.
    if (out.status() != QDataStream::Ok || !replaceRecord(bytes)) {
        if (error)
            *error = QStringLiteral("the record file cannot be written");
        return false;
    }
    forgetSignedOut();
    return true;
}

bool RecentLoginRecord::clear()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << "";
    if (replaceRecord(bytes) || emptyInPlace(bytes)) {
        forgetSignedOut();
        return true;
    }
    // A link or a file of several names on a full disk: it goes, which may
    // make room for the empty record.
    const QByteArray path = recordPath();
    if (::unlink(path.constData()) == 0 || errno == ENOENT) {
        replaceRecord(bytes);
        forgetSignedOut();
        return true;
    }
    // The record stays: the next start must not sign in with it all the same.
    if (!markSignedOut())
        qCWarning(lcAccount) << "the recent-login record could not be emptied nor marked as signed out";
    return false;
}
