#include "kldataprotection.h"

#include "klreplacementfile.h"
#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

QMutex g_keyMutex;
QString g_keptAside;
bool g_leftoversRemoved = false;

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

enum class KeyState { Read, Missing, Damaged, Refused };

struct KeyFile
{
    KeyState state = KeyState::Missing;
    QByteArray key;
    dev_t device = 0;
    ino_t inode = 0;
};

// Reads the key file without following a link. A key that other users may
// read or write is made the owner's alone before it is used; one that
// cannot be made so is refused.
KeyFile readKeyFile(const QString& path)
{
    KeyFile result;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking: a pipe in the key's place must not stop the read.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        result.state = errno == ENOENT ? KeyState::Missing : KeyState::Refused;
        return result;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.state = KeyState::Refused;
        return result;
    }
    if ((info.st_mode & 077) != 0) {
        if (::fchmod(fd, 0600) != 0) {
            ::close(fd);
            qCWarning(lcFramework) << "the secret key file is open to other users and cannot be made private";
            result.state = KeyState::Refused;
            return result;
        }
        qCWarning(lcFramework) << "the secret key file was open to other users; it is now private";
    }
    result.device = info.st_dev;
    result.inode = info.st_ino;
    // One byte more than a key: a longer file is no key either.
    char buffer[kKeyBytes + 1];
    int length = 0;
    while (length < int(sizeof buffer)) {
        const ssize_t n = ::read(fd, buffer + length, sizeof buffer - size_t(length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        length += int(n);
    }
    ::close(fd);
    result.key = QByteArray(buffer, length);
    result.state = length == kKeyBytes ? KeyState::Read : KeyState::Damaged;
    return result;
}

enum class NewKey { Written, Exists, Failed };

// Makes a new key in a file of its own beside path and links it into place,
// so the key file is never seen half written. Exists: another instance made
// one first.
NewKey writeNewKey(const QString& path, QByteArray& key)
{
    unsigned char bytes[kKeyBytes];
    if (RAND_bytes(bytes, kKeyBytes) != 1)
        return NewKey::Failed;
    key = QByteArray(reinterpret_cast<const char*>(bytes), kKeyBytes);
    const QByteArray native = QFile::encodeName(path);
    KLReplacementFile::removeLeftovers(native);
    QByteArray temp;
    const int fd = KLReplacementFile::create(native, temp);
    if (fd < 0)
        return NewKey::Failed;
    const bool written = ::write(fd, bytes, kKeyBytes) == kKeyBytes && ::fsync(fd) == 0;
    NewKey result = NewKey::Failed;
    if (written) {
        if (::link(temp.constData(), native.constData()) == 0)
            result = NewKey::Written;
        else if (errno == EEXIST)
            result = NewKey::Exists;
    }
    ::unlink(temp.constData());
    // Closed last: its lock keeps the new file from being taken for a leftover.
    ::close(fd);
    return result;
}

// Renames the damaged key file out of the way, unless another instance has
// replaced it since it was read. False when it is still there.
bool keepAside(const QString& path, const KeyFile& damaged)
{
    struct stat now = {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &now) != 0)
        return errno == ENOENT;
    if (now.st_dev != damaged.device || now.st_ino != damaged.inode)
        return true;
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > 100)
            return false;
        target = path + QStringLiteral(".damaged.") + QString::number(n);
    }
    if (!QFile::rename(path, target))
        return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    g_keptAside = target;
    qCWarning(lcFramework) << "the secret key file was damaged; it was kept aside and a new key made";
    return true;
}

// The user's key, made on first use; empty when it cannot be read or made.
// Other instances of the program may make or repair it at the same time:
// whoever links a key first wins, and the others read that key.
QByteArray userKey()
{
    QMutexLocker lock(&g_keyMutex);
    const QString path = KLDataProtection::keyFilePath();
    if (path.isEmpty())
        return QByteArray();
    // The first time in a run: what writers killed midway left of new keys.
    if (!g_leftoversRemoved) {
        g_leftoversRemoved = true;
        KLReplacementFile::removeLeftovers(QFile::encodeName(path));
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const KeyFile file = readKeyFile(path);
        switch (file.state) {
        case KeyState::Read:
            return file.key;
        case KeyState::Refused:
            // Not ours to replace: the secrets wait until it reads again.
            qCWarning(lcFramework) << "the secret key file cannot be read";
            return QByteArray();
        case KeyState::Damaged:
            if (!keepAside(path, file)) {
                qCWarning(lcFramework) << "the secret key file is damaged and cannot be moved aside";
                return QByteArray();
            }
            continue;
        case KeyState::Missing:
            break;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray key;
        switch (writeNewKey(path, key)) {
        case NewKey::Written:
            return key;
        case NewKey::Exists:
            continue;
        case NewKey::Failed:
            qCWarning(lcFramework) << "the secret key file cannot be written";
            return QByteArray();
        }
    }
    qCWarning(lcFramework) << "the secret key file keeps changing; no key was taken";
    return QByteArray();
}

}

QString KLDataProtection::keyFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/secret.key");
}

QString KLDataProtection::keptAsideKeyPath()
{
    QMutexLocker lock(&g_keyMutex);
    return g_keptAside;
}

bool KLDataProtection::isProtected(const QString& stored)
{
    return stored.startsWith(QLatin1String(kPrefix));
}

QString KLDataProtection::protect(const QString& plain, bool* ok)
{
    if (ok)
        *ok = plain.isEmpty();
    if (plain.isEmpty())
        return QString();
    const QByteArray text = plain.toUtf8();
    if (text.size() > kMaxSecretBytes) {
        qCWarning(lcFramework) << "a secret of" << text.size() << "bytes is too long to store";
        return QString();
    }
    const QByteArray key = userKey();
    if (key.size() != kKeyBytes)
        return QString();
    QByteArray nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceBytes) != 1)
        return QString();
    Ctx ctx(EVP_CIPHER_CTX_new());
    QByteArray cipher(text.size() + 16, '\0');
    int length = 0;
    int finalLength = 0;
    QByteArray tag(kTagBytes, '\0');
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
                             reinterpret_cast<const unsigned char*>(text.constData()), text.size()) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + length, &finalLength) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1)
        return QString();
    cipher.resize(length + finalLength);
    if (ok)
        *ok = true;
    return QLatin1String(kPrefix) + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString KLDataProtection::unprotect(const QString& stored, bool* ok)
{
    if (ok)
        *ok = true;
    if (!isProtected(stored))
        return stored;
    if (ok)
        *ok = false;
    if (stored.size() > kMaxStoredChars)
        return QString();
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(qstrlen(kPrefix))).toLatin1());
    if (raw.size() < kNonceBytes + kTagBytes)
        return QString();
    const QByteArray key = userKey();
    if (key.size() != kKeyBytes)
        return QString();
    const QByteArray nonce = raw.left(kNonceBytes);
    const QByteArray tag = raw.right(kTagBytes);
    const QByteArray cipher = raw.mid(kNonceBytes, raw.size() - kNonceBytes - kTagBytes);
    Ctx ctx(EVP_CIPHER_CTX_new());
    QByteArray plain(cipher.size() + 16, '\0');
    int length = 0;
    int finalLength = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                             reinterpret_cast<const unsigned char*>(cipher.constData()), cipher.size()) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes,
                               const_cast<char*>(tag.constData())) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &finalLength) != 1)
        return QString();
    plain.resize(length + finalLength);
    if (ok)
        *ok = true;
    return QString::fromUtf8(plain);
}
