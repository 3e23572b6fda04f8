#include "recentloginrecord.h"

#include "fileutil.h"
#include "kldataprotection.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

namespace {

bool openForWrite(QFile& file)
{
    const QString folder = RecentLoginRecord::folderPath();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    file.setFileName(RecentLoginRecord::filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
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
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A record is a few short texts; a larger file is not one.
    const QByteArray bytes = file.read(kMaxRecordBytes + 1);
    file.close();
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
    QFile file;
    if (!openForWrite(file))
        return fail("the record file cannot be written");
    QDataStream out(&file);
    out << account << sealed[0] << sealed[1] << sealed[2] << sealed[3] << qint32(loginType);
    const bool written = out.status() == QDataStream::Ok && file.flush() && file.error() == QFile::NoError;
    file.close();
    if (!written)
        return fail("the record file cannot be written");
    return true;
}

bool RecentLoginRecord::clear()
{
    QFile file;
    if (!openForWrite(file))
        return false;
    QDataStream out(&file);
    out << "";
    file.close();
    return true;
}
