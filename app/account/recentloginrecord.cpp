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
    record.account = read.account;
    record.password = KLDataProtection::unprotect(read.password);
    record.token = KLDataProtection::unprotect(read.token);
    record.refreshToken = KLDataProtection::unprotect(read.refreshToken);
    record.providerToken = KLDataProtection::unprotect(read.providerToken);
    record.loginType = type;
    return true;
}

bool RecentLoginRecord::write() const
{
    QFile file;
    if (!openForWrite(file))
        return false;
    QDataStream out(&file);
    out << account << KLDataProtection::protect(password) << KLDataProtection::protect(token)
        << KLDataProtection::protect(refreshToken) << KLDataProtection::protect(providerToken)
        << qint32(loginType);
    file.close();
    return out.status() == QDataStream::Ok;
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
