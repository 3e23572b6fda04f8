#include "cutreportcontext.h"

#include <QMutex>
#include <QMutexLocker>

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
