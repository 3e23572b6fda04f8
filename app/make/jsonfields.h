#pragma once

// Typed fields of a JSON record: each key is taken only when present and of
// its type (a number also finite); otherwise the record's default stays.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cmath>

namespace JsonFields {

inline void readInt(const QJsonObject& o, const char* key, int& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        field = v.toInt(field);
}

inline void readFloat(const QJsonObject& o, const char* key, float& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble() && std::isfinite(v.toDouble()))
        field = float(v.toDouble());
}

// A text, cut to maxLength characters when that is not negative.
inline void readText(const QJsonObject& o, const char* key, QString& field, int maxLength = -1)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        field = maxLength < 0 ? v.toString() : v.toString().left(maxLength);
}

}
