#include "jsonfieldreaders.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

int readInt(const JsonParseResult& json, QLatin1String key)
{
    return jsonWholeInt(json.object.value(key));
}

} // namespace

int jsonWholeInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // the range check comes first: converting an out-of-range double to int is undefined
    if (!std::isfinite(number) || number < double(INT_MIN) || number > double(INT_MAX)
        || std::trunc(number) != number)
        return 0;
    return int(number);
}

namespace {

bool readBool(const JsonParseResult& json, QLatin1String key)
{
    const QJsonValue value = json.object.value(key);
    return value.isBool() && value.toBool();
}

QString readString(const JsonParseResult& json, QLatin1String key)
{
    return json.object.value(key).toString();
}

float toFiniteFloat(double number)
{
    if (!std::isfinite(number) || std::fabs(number) > double(FLT_MAX))
        return 0.0f;
    return float(number);
}

float readFloat(const JsonParseResult& json, QLatin1String key)
{
    const QJsonValue value = json.object.value(key);
    switch (value.type()) {
    case QJsonValue::Double:
        return toFiniteFloat(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? 1.0f : 0.0f;
    case QJsonValue::String: {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? toFiniteFloat(number) : 0.0f;
    }
    default:
        return 0.0f;
    }
}

QList<JsonParseResult> readList(const JsonParseResult& json, QLatin1String key)
{
    const QJsonArray array = json.object.value(key).toArray();
    QList<JsonParseResult> list;
    list.reserve(array.size());
    for (const QJsonValue& element : array) {
        JsonParseResult item;
        item.object = element.toObject();
        list.append(item);
    }
    return list;
}

}

#define FERROW_JSON_READER(result, prefix, reader, name) \
    result prefix##_##name(const JsonParseResult& json) { return reader(json, QLatin1String(#name)); }
#define FERROW_JSON_INT(name) FERROW_JSON_READER(int, jsonInt, readInt, name)
#define FERROW_JSON_BOOL(name) FERROW_JSON_READER(bool, jsonBool, readBool, name)
#define FERROW_JSON_STRING(name) FERROW_JSON_READER(QString, jsonString, readString, name)
#define FERROW_JSON_FLOAT(name) FERROW_JSON_READER(float, jsonVariant, readFloat, name)
#define FERROW_JSON_LIST(name) FERROW_JSON_READER(QList<JsonParseResult>, jsonArray, readList, name)

FERROW_JSON_FLOAT(closureCompensation)
FERROW_JSON_FLOAT(shapeAngleCompensation)

FERROW_JSON_INT(contentHeight)
FERROW_JSON_INT(contentWidth)
FERROW_JSON_INT(cutPressureOffset)
FERROW_JSON_INT(defaultCutPressure)
FERROW_JSON_INT(defaultCutTimes)
FERROW_JSON_INT(defaultSpeed)
FERROW_JSON_INT(height)
FERROW_JSON_INT(id)
FERROW_JSON_INT(materialId)
FERROW_JSON_INT(materialTypeId)
FERROW_JSON_INT(maxCutPressure)
FERROW_JSON_INT(maxSpeed)
FERROW_JSON_INT(minCutPressure)
FERROW_JSON_INT(minSpeed)
FERROW_JSON_INT(padding)
FERROW_JSON_INT(preIndex)
FERROW_JSON_INT(speedOffset)
FERROW_JSON_INT(type)
FERROW_JSON_INT(webHeight)
FERROW_JSON_INT(webWidth)
FERROW_JSON_INT(width)
FERROW_JSON_INT(x)
FERROW_JSON_INT(y)

FERROW_JSON_BOOL(deleteView)
FERROW_JSON_BOOL(ironableFlag)
FERROW_JSON_BOOL(isClickHide)
FERROW_JSON_BOOL(isVisible)
FERROW_JSON_BOOL(state)

FERROW_JSON_STRING(contentStyleSheet)
FERROW_JSON_STRING(contentText)
FERROW_JSON_STRING(data)
FERROW_JSON_STRING(id)
FERROW_JSON_STRING(knifeCode)
FERROW_JSON_STRING(knifeName)
FERROW_JSON_STRING(localizedMaterialType)
FERROW_JSON_STRING(localizedName)
FERROW_JSON_STRING(styleSheet)
FERROW_JSON_STRING(text)
FERROW_JSON_STRING(updateTime)

FERROW_JSON_LIST(knifeSelectList)
FERROW_JSON_LIST(supportKnifeConfigList)
