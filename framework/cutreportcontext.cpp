#include "cutreportcontext.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

namespace {
QMutex s_lock;
QJsonObject& store()
{
    static QJsonObject values;
    return values;
}
}

void CutReportContext::set(const QString& key, const QVariant& value)
{
    QMutexLocker locker(&s_lock);
    store().insert(key, QJsonValue::fromVariant(value));
}

void CutReportContext::setArray(const QString& key, const QJsonArray& values)
{
    QMutexLocker locker(&s_lock);
    store().insert(key, values);
}

QJsonObject CutReportContext::toJson()
{
    QMutexLocker locker(&s_lock);
    return store();
}

void CutReportContext::clear()
{
    QMutexLocker locker(&s_lock);
    store() = QJsonObject();
}

void CutReportContext::parseZyAlarmInfo(const QString& alarmText)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    static const QString prefix = QStringLiteral("alarm_");
    const QStringList items = alarmText.split(separators, Qt::SkipEmptyParts);
    // Each record replaces the one before and is cut after kMaxAlarmItems
    // items: a machine's record holds a handful, and whatever a link sends,
    // the report stays small.
    QMutexLocker locker(&s_lock);
    QJsonObject& values = store();
    for (auto it = values.begin(); it != values.end();)
        it = it.key().startsWith(prefix) ? values.erase(it) : it + 1;
    int kept = 0;
    for (const QString& item : items) {
        if (kept == kMaxAlarmItems)
            break;
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString name = item.left(colon).trimmed();
        if (name.isEmpty())
            continue;
        values.insert(prefix + name, item.mid(colon + 1).trimmed());
        ++kept;
    }
}
