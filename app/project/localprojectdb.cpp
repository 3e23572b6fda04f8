#include "localprojectdb.h"

#include "cprojectsqliteoperator.h"
#include "fileutil.h"
#include "localprojectstore.h"
#include "klaccountmanager.h"
#include <QDir>

namespace {

bool keepsAsIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
           || c == '-' || c == '@';
}

} // namespace

QString LocalProjectDb::currentAccount()
{
    return Kalvo::KLAccountManager::Instance()->getAccount();
}

QString LocalProjectDb::accountFolderName(const QString& account)
{
    if (account.isEmpty())
        return QStringLiteral("public");
    return escapeNamePart(account);
}

QString LocalProjectDb::escapeNamePart(const QString& part)
{
    static const char hex[] = "0123456789ABCDEF";
    QString escaped;
    for (const char c : part.toUtf8()) {
        if (keepsAsIs(c)) {
            escaped += QLatin1Char(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            escaped += QLatin1Char('%');
            escaped += QLatin1Char(hex[byte >> 4]);
            escaped += QLatin1Char(hex[byte & 0x0F]);
        }
    }
    if (escaped == QLatin1String("."))
        return QStringLiteral("%2E");
    if (escaped == QLatin1String(".."))
        return QStringLiteral("%2E%2E");
    return escaped;
}

QString LocalProjectDb::accountFolder()
{
    const QChar sep = QDir::separator();
    return FileUtil::getAppdataDir() + sep + QStringLiteral("project") + sep + QStringLiteral("db") + sep
           + accountFolderName(currentAccount());
}

QString LocalProjectDb::databasePath()
{
    return accountFolder() + QDir::separator() + QStringLiteral("Ferrow_Project.db");
}

void LocalProjectDb::queryLocalProjects(QList<LocalProjectInfo>& out)
{
    if (!FileUtil::isDirExist(accountFolder()))
        return;
    CProjectSqliteOperator db(databasePath());
    db.openDb();
    if (db.isTableExist(CProjectSqliteOperator::kLocalTable))
        db.queryTableAllProject(CProjectSqliteOperator::kLocalTable, out);
    LocalProjectStore::removeOrphanFiles();
}

QString LocalProjectDb::getLocalProjectId(const QString& jsonFilePath)
{
    const QString folder = accountFolder();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    CProjectSqliteOperator db(databasePath());
    db.openDb();
    if (!db.isTableExist(CProjectSqliteOperator::kLocalTable))
        db.createTable(CProjectSqliteOperator::localTableSql());
    return db.queryLocalProjectId(jsonFilePath);
}
