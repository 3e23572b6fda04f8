// The recently used fonts' file, per account.
#include "klrecentfonts.h"

#include "fileutil.h"
#include "klaccountmanager.h"
#include "klfontcache.h"
#include "logcategories.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const char* const kFileName = "font_recent_seralize.dat";

QString accountFolderName(const QString& account)
{
    if (KLFontCache::isPlainName(account))
        return account;
    const QByteArray hash = QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("account-") + QString::fromLatin1(hash.left(32));
}

}

QString KLRecentFonts::currentAccount()
{
    return Kalvo::KLAccountManager::Instance()->getAccount();
}

QString KLRecentFonts::folderPath(const QString& account)
{
    QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used")
        + QDir::separator() + QStringLiteral("font");
    if (!account.isEmpty())
        folder += QDir::separator() + accountFolderName(account);
    return folder;
}

QString KLRecentFonts::filePath(const QString& account)
{
    return folderPath(account) + QDir::separator() + QLatin1String(kFileName);
}

void KLRecentFonts::load(QList<FontMaterialInfo>& list, const QString& account, const QDate& today)
{
    if (!FileUtil::isDirExist(folderPath(account))) {
        list.clear();
        return;
    }
    QFile file(filePath(account));
    if (!file.exists()) {
        list.clear();
        return;
    }
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFonts) << "recent font file not read, size" << file.size();
        removeExpired(list, today);
        return;
    }
    list.clear();
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && i < kMaxRecords && in.status() == QDataStream::Ok; ++i) {
        FontMaterialInfo info;
        in >> info;
        if (in.status() != QDataStream::Ok)
            break;
        list.append(info);
    }
    removeExpired(list, today);
}

bool KLRecentFonts::save(const QList<FontMaterialInfo>& list, const QString& account)
{
    const QString folder = folderPath(account);
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QSaveFile file(filePath(account));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << qint32(list.size());
    for (const FontMaterialInfo& info : list)
        out << info;
    return out.status() == QDataStream::Ok && file.commit();
}

void KLRecentFonts::removeExpired(QList<FontMaterialInfo>& list, const QDate& today)
{
    for (auto it = list.begin(); it != list.end();) {
        const QDate used = QDate::fromString(it->usedDate, QStringLiteral("yyyy-MM-dd"));
        if (used.isValid() && used.daysTo(today) > kMaxAgeDays)
            it = list.erase(it);
        else
            ++it;
    }
}

void KLRecentFonts::add(QList<FontMaterialInfo>& list, const FontMaterialInfo& info, const QString& account,
                        const QDate& today)
{
    for (auto it = list.begin(); it != list.end();) {
        if (it->id == info.id)
            it = list.erase(it);
        else
            ++it;
    }
    list.prepend(info);
    removeExpired(list, today);
    if (!save(list, account))
        qCWarning(lcFonts) << "recent font file not written";
}
