#include "custommaterfilepath.h"

#include "localprojectdb.h"

#include "fileutil.h"

#include <QDir>

namespace {

QString accountFile(const char* prefix, const QString& account)
{
    const QString name = QLatin1String(prefix) + LocalProjectDb::escapeNamePart(account) + QStringLiteral(".json");
    return QDir(FileUtil::getAppdataDir()).filePath(name);
}

}

QString CustomMaterFilePath::customFile(const QString& account)
{
    return accountFile("customMater_", account);
}

QString CustomMaterFilePath::recentFile(const QString& account)
{
    return accountFile("recentlyMater_", account);
}
