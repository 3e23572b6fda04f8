#include "kldataprotection.h"

#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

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

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// A new key in a file that does not exist yet.
bool writeNewKey(const QString& path, QByteArray& key)
{
    key.resize(kKeyBytes);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeyBytes) != 1)
        return false;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    const bool written = ::write(fd, key.constData(), kKeyBytes) == kKeyBytes;
    ::close(fd);
    if (!written)
        QFile::remove(path);
    return written;
}

// Renames a damaged key file out of the way; false when it cannot be moved.
bool keepAside(const QString& path)
{
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > 100)
            return false;
        target = path + QStringLiteral(".damaged.") + QString::number(n);
    }
    if (!QFile::rename(path, target))
        return false;
    g_keptAside = target;
    return true;
}

// The user's key, made on first use; empty when it cannot be read or made.
QByteArray userKey()
{
    QMutexLocker lock(&g_keyMutex);
    const QString path = KLDataProtection::keyFilePath();
    if (path.isEmpty())
        return QByteArray();
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        QFile file(path);
        if (!info.isFile() || info.isSymLink() || !file.open(QIODevice::ReadOnly)) {
            // Not ours to replace: the secrets wait until it reads again.
            qCWarning(lcFramework) << "the secret key file cannot be read";
            return QByteArray();
        }
        const QByteArray key = file.read(kKeyBytes + 1);
        file.close();
        if (key.size() == kKeyBytes)
            return key;
        if (!keepAside(path)) {
            qCWarning(lcFramework) << "the secret key file is damaged and cannot be moved aside";
            return QByteArray();
        }
        qCWarning(lcFramework) << "the secret key file was damaged; it was kept aside and a new key made";
    }
    QDir().mkpath(info.absolutePath());
    QByteArray key;
    if (!writeNewKey(path, key)) {
        qCWarning(lcFramework) << "the secret key file cannot be written";
        return QByteArray();
    }
    return key;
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
