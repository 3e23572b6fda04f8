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
    const QStringList items = alarmText.split(separators, Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString name = item.left(colon).trimmed();
        if (!name.isEmpty())
            set(QStringLiteral("alarm_") + name, item.mid(colon + 1).trimmed());
    }
}
