#include "toolconfig.h"

#include "jsonfieldreaders.h"
#include <QtMath>

namespace {

// Pressures, speeds and radii beyond this are not a machine's values.
constexpr int kMaxToolValue = 100000;

int readValue(const QJsonObject& json, const char* key)
{
    return qBound(-kMaxToolValue, jsonWholeInt(json.value(QLatin1String(key))), kMaxToolValue);
}

// A compensation between 0 and 1; anything else that is a number is bounded,
// other values read 0.
double readCompensation(const QJsonObject& json, const char* key, const char* oldKey)
{
    QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined())
        value = json.value(QLatin1String(oldKey));
    const double number = value.toDouble(0.0);
    if (!qIsFinite(number))
        return 0.0;
    return qBound(0.0, number, 1.0);
}

void readCommon(ToolValues& v, const QJsonObject& json)
{
    v.id = jsonWholeInt(json.value(QLatin1String("id")));
    v.defaultCutPressure = readValue(json, "defaultCutPressure");
    v.minCutPressure = readValue(json, "minCutPressure");
    v.maxCutPressure = readValue(json, "maxCutPressure");
    v.defaultSpeed = readValue(json, "defaultSpeed");
    v.minSpeed = readValue(json, "minSpeed");
    v.maxSpeed = readValue(json, "maxSpeed");
    v.toolRadius = readValue(json, "toolRadius");
    v.cutPressureOffset = ToolConfig::boundedOffset(v.defaultCutPressure, v.minCutPressure, v.maxCutPressure,
                                                    readValue(json, "cutPressureOffset"));
    v.speedOffset = ToolConfig::boundedOffset(v.defaultSpeed, v.minSpeed, v.maxSpeed, readValue(json, "speedOffset"));
}

void writeCommon(const ToolValues& v, QJsonObject& json)
{
    json.insert(QStringLiteral("id"), v.id);
    json.insert(QStringLiteral("defaultCutPressure"), v.defaultCutPressure);
    json.insert(QStringLiteral("minCutPressure"), v.minCutPressure);
    json.insert(QStringLiteral("maxCutPressure"), v.maxCutPressure);
    json.insert(QStringLiteral("cutPressureOffset"), v.cutPressureOffset);
    json.insert(QStringLiteral("defaultSpeed"), v.defaultSpeed);
    json.insert(QStringLiteral("minSpeed"), v.minSpeed);
    json.insert(QStringLiteral("maxSpeed"), v.maxSpeed);
    json.insert(QStringLiteral("speedOffset"), v.speedOffset);
}

} // namespace

int ToolConfig::boundedOffset(int value, int min, int max, int offset)
{
    const qint64 low = qint64(min) - value;
    const qint64 high = qint64(max) - value;
    if (low > high)
        return 0;
    return int(qBound(low, qint64(offset), high));
}

// ---- Pen ---------------------------------------------------------------------------------

BrushConfig* BrushConfig::fromJson(const QJsonObject& json, QObject* parent)
{
    auto* pen = new BrushConfig(parent);
    readCommon(pen->m_v, json);
    pen->m_v.knifeName = QStringLiteral("cut_pen");
    pen->m_v.knifeCode = QStringLiteral("Pen");
    return pen;
}

ToolConfig* BrushConfig::clone(QObject* parent) const
{
    auto* pen = new BrushConfig(parent);
    pen->m_v = m_v;
    return pen;
}

void ToolConfig::setCutPressureOffset(int offset)
{
    offset = boundedOffset(m_v.defaultCutPressure, m_v.minCutPressure, m_v.maxCutPressure, offset);
    if (offset == m_v.cutPressureOffset)
        return;
    m_v.cutPressureOffset = offset;
    emit cutPressureOffsetChanged();
}

void ToolConfig::setSpeedOffset(int offset)
{
    offset = boundedOffset(m_v.defaultSpeed, m_v.minSpeed, m_v.maxSpeed, offset);
    if (offset == m_v.speedOffset)
        return;
    m_v.speedOffset = offset;
    emit speedOffsetChanged();
}

QJsonObject BrushConfig::toJson() const
{
    QJsonObject json;
    writeCommon(m_v, json);
    return json;
}

// ---- Blade -------------------------------------------------------------------------------

KnifeConfig* KnifeConfig::fromJson(const QJsonObject& json, QObject* parent)
{
    auto* blade = new KnifeConfig(parent);
    readCommon(blade->m_v, json);
    blade->m_v.knifeName = json.value(QLatin1String("knifeName")).toString();
    blade->m_v.knifeCode = json.value(QLatin1String("knifeCode")).toString();
    const QJsonValue times = json.value(QLatin1String("defaultCutTimes"));
    blade->m_defaultCutTimes = times.isUndefined() ? 1 : qBound(kMinCutTimes, jsonWholeInt(times), kMaxCutTimes);
    blade->m_closureCompensation = readCompensation(json, "closureCompensation", "closeCompensation");
    blade->m_shapeAngleCompensation = readCompensation(json, "shapeAngleCompensation", "sharpAngleCompensation");
    return blade;
}

ToolConfig* KnifeConfig::clone(QObject* parent) const
{
    auto* blade = new KnifeConfig(parent);
    blade->m_v = m_v;
    blade->m_materialId = m_materialId;
    blade->m_defaultCutTimes = m_defaultCutTimes;
    blade->m_closureCompensation = m_closureCompensation;
    blade->m_shapeAngleCompensation = m_shapeAngleCompensation;
    return blade;
}

void KnifeConfig::setDefaultCutTimes(int times)
{
    times = qBound(kMinCutTimes, times, kMaxCutTimes);
    if (times == m_defaultCutTimes)
        return;
    m_defaultCutTimes = times;
    emit defaultCutTimesChanged();
}

QJsonObject KnifeConfig::toJson() const
{
    QJsonObject json;
    writeCommon(m_v, json);
    json.insert(QStringLiteral("knifeName"), m_v.knifeName);
    json.insert(QStringLiteral("knifeCode"), m_v.knifeCode);
    json.insert(QStringLiteral("defaultCutTimes"), m_defaultCutTimes);
    // Both key pairs: the make page and the custom file read the first,
    // older readers the second.
    json.insert(QStringLiteral("closureCompensation"), m_closureCompensation);
    json.insert(QStringLiteral("shapeAngleCompensation"), m_shapeAngleCompensation);
    json.insert(QStringLiteral("closeCompensation"), m_closureCompensation);
    json.insert(QStringLiteral("sharpAngleCompensation"), m_shapeAngleCompensation);
    return json;
}
