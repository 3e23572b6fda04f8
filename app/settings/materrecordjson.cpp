#include "materrecordjson.h"

#include "jsonfieldreaders.h"
#include "toolconfig.h"
#include <QtMath>

namespace {

void takeInt(const QJsonObject& json, const char* key, int& field)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isDouble())
        return;
    const double number = value.toDouble();
    if (qIsFinite(number) && number == std::floor(number) && number >= -100000.0 && number <= 100000.0)
        field = int(number);
}

// Ids take the whole int range.
void takeId(const QJsonObject& json, const char* key, int& field)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isDouble() && value.toDouble() == std::floor(value.toDouble()))
        field = jsonWholeInt(value);
}

void takeText(const QJsonObject& json, const char* key, QString& field)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isString())
        field = value.toString().left(256);
}

void takeCompensation(const QJsonObject& json, const char* key, const char* oldKey, float& field)
{
    QJsonValue value = json.value(QLatin1String(key));
    if (!value.isDouble())
        value = json.value(QLatin1String(oldKey));
    if (!value.isDouble() || !qIsFinite(value.toDouble()))
        return;
    field = float(qBound(0.0, value.toDouble(), 1.0));
}

} // namespace

namespace MaterRecordJson {

MATER_KNIFECONFIG_INFO readBlade(const QJsonObject& json)
{
    MATER_KNIFECONFIG_INFO blade;
    takeCompensation(json, "closureCompensation", "closeCompensation", blade.closureCompensation);
    takeCompensation(json, "shapeAngleCompensation", "sharpAngleCompensation", blade.shapeAngleCompensation);
    takeInt(json, "defaultCutPressure", blade.defaultCutPressure);
    takeInt(json, "cutPressureOffset", blade.cutPressureOffset);
    takeInt(json, "defaultCutTimes", blade.defaultCutTimes);
    takeId(json, "id", blade.id);
    takeText(json, "knifeCode", blade.knifeCode);
    takeId(json, "materialId", blade.materialId);
    takeInt(json, "maxCutPressure", blade.maxCutPressure);
    takeInt(json, "minCutPressure", blade.minCutPressure);
    takeText(json, "updateTime", blade.updateTime);
    takeInt(json, "defaultSpeed", blade.defaultSpeed);
    takeInt(json, "minSpeed", blade.minSpeed);
    takeInt(json, "maxSpeed", blade.maxSpeed);
    takeText(json, "knifeName", blade.knifeName);
    takeInt(json, "speedOffset", blade.speedOffset);
    blade.defaultCutTimes = qBound(KnifeConfig::kMinCutTimes, blade.defaultCutTimes, KnifeConfig::kMaxCutTimes);
    blade.cutPressureOffset = ToolConfig::boundedOffset(blade.defaultCutPressure, blade.minCutPressure,
                                                        blade.maxCutPressure, blade.cutPressureOffset);
    blade.speedOffset = ToolConfig::boundedOffset(blade.defaultSpeed, blade.minSpeed, blade.maxSpeed, blade.speedOffset);
    return blade;
}

MATER_PAINTBRUSHCONFIG_INFO readPen(const QJsonObject& json)
{
    MATER_PAINTBRUSHCONFIG_INFO pen;
    takeInt(json, "defaultCutPressure", pen.defaultCutPressure);
    takeId(json, "id", pen.id);
    takeInt(json, "cutPressureOffset", pen.cutPressureOffset);
    takeId(json, "materialId", pen.materialId);
    takeInt(json, "maxCutPressure", pen.maxCutPressure);
    takeInt(json, "minCutPressure", pen.minCutPressure);
    takeText(json, "updateTime", pen.updateTime);
    takeInt(json, "defaultSpeed", pen.defaultSpeed);
    takeInt(json, "minSpeed", pen.minSpeed);
    takeInt(json, "maxSpeed", pen.maxSpeed);
    takeInt(json, "speedOffset", pen.speedOffset);
    pen.cutPressureOffset = ToolConfig::boundedOffset(pen.defaultCutPressure, pen.minCutPressure, pen.maxCutPressure,
                                                      pen.cutPressureOffset);
    pen.speedOffset = ToolConfig::boundedOffset(pen.defaultSpeed, pen.minSpeed, pen.maxSpeed, pen.speedOffset);
    return pen;
}

QJsonObject bladeJson(const MATER_KNIFECONFIG_INFO& blade, int materialId)
{
    return {{QStringLiteral("closureCompensation"), double(blade.closureCompensation)},
            {QStringLiteral("shapeAngleCompensation"), double(blade.shapeAngleCompensation)},
            {QStringLiteral("closeCompensation"), double(blade.closureCompensation)},
            {QStringLiteral("sharpAngleCompensation"), double(blade.shapeAngleCompensation)},
            {QStringLiteral("defaultCutPressure"), blade.defaultCutPressure},
            {QStringLiteral("defaultCutTimes"), blade.defaultCutTimes},
            {QStringLiteral("id"), blade.id},
            {QStringLiteral("cutPressureOffset"), blade.cutPressureOffset},
            {QStringLiteral("knifeCode"), blade.knifeCode},
            {QStringLiteral("materialId"), materialId},
            {QStringLiteral("maxCutPressure"), blade.maxCutPressure},
            {QStringLiteral("minCutPressure"), blade.minCutPressure},
            {QStringLiteral("updateTime"), blade.updateTime},
            {QStringLiteral("defaultSpeed"), blade.defaultSpeed},
            {QStringLiteral("minSpeed"), blade.minSpeed},
            {QStringLiteral("maxSpeed"), blade.maxSpeed},
            {QStringLiteral("speedOffset"), blade.speedOffset},
            {QStringLiteral("knifeName"), blade.knifeName}};
}

QJsonObject penJson(const MATER_PAINTBRUSHCONFIG_INFO& pen, int materialId)
{
    return {{QStringLiteral("defaultCutPressure"), pen.defaultCutPressure},
            {QStringLiteral("id"), pen.id},
            {QStringLiteral("cutPressureOffset"), pen.cutPressureOffset},
            {QStringLiteral("materialId"), materialId},
            {QStringLiteral("maxCutPressure"), pen.maxCutPressure},
            {QStringLiteral("minCutPressure"), pen.minCutPressure},
            {QStringLiteral("defaultSpeed"), pen.defaultSpeed},
            {QStringLiteral("minSpeed"), pen.minSpeed},
            {QStringLiteral("maxSpeed"), pen.maxSpeed},
            {QStringLiteral("speedOffset"), pen.speedOffset},
            {QStringLiteral("updateTime"), pen.updateTime},
            {QStringLiteral("knifeCode"), QStringLiteral("Pen")}};
}

bool readPopular(const QJsonObject& json)
{
    const QJsonValue hot = json.value(QLatin1String("hotFlag"));
    if (hot.isBool())
        return hot.toBool();
    return json.value(QLatin1String("popularFlag")).toBool();
}

}
