/*
 * Loads language tables from the application's resources and keeps the results in a hash shared by
 * the process. read() checks the code, then under the mutex returns the stored value or has
 * readResource() make it.
 */
#include "klqmltexttables.h"

#include "logcategories.h"
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

QMutex g_mutex;
QHash<QString, QVariant> g_tables;   // by code; an invalid value: no table
int g_reads = 0;

// Must be called with g_mutex held, as it changes g_reads. The count rises before the file is
// opened, so failed attempts count too.
QVariant readResource(const QString& code)
{
    ++g_reads;
    QFile file(QStringLiteral(":/ui/qml/i18n/%1.json").arg(code));
    if (!file.open(QIODevice::ReadOnly) || file.size() > KLQmlTextTables::kMaxTableBytes)
        return QVariant();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(KLQmlTextTables::kMaxTableBytes + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcMainWindow) << "QML text table" << code << "is no JSON object";
        return QVariant();
    }
    return document.object().toVariantMap();
}

}

QVariant KLQmlTextTables::read(const QString& code) const
{
    static const QRegularExpression languageCode(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2,4})?$"));
    // Codes with a slash or dot stop here, before they reach the resource path or the hash.
    // "zh_Hans" passes, "zh-CN" does not.
    if (!languageCode.match(code).hasMatch())
        return QVariant();
    QMutexLocker lock(&g_mutex);
    auto it = g_tables.constFind(code);
    // Failures are stored as invalid values, so a missing table is not looked for again.
    if (it == g_tables.constEnd())
        it = g_tables.insert(code, readResource(code));
    return it.value();
}

int KLQmlTextTables::resourceReads()
{
    QMutexLocker lock(&g_mutex);
    return g_reads;
}
