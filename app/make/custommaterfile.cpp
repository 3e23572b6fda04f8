#include "custommaterfile.h"

#include "fileutil.h"
#include "jsonfields.h"
#include "logcategories.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using JsonFields::readFloat;
using JsonFields::readInt;
using JsonFields::readText;

bool readBool(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toBool(false);
}

MATER_KNIFECONFIG_INFO bladeFromJson(const QJsonObject& o)
{
    MATER_KNIFECONFIG_INFO blade;
    readFloat(o, "closureCompensation", blade.closureCompensation);
    readInt(o, "defaultCutPressure", blade.defaultCutPressure);
    readInt(o, "defaultCutTimes", blade.defaultCutTimes);
    readInt(o, "id", blade.id);
    readText(o, "knifeCode", blade.knifeCode);
    readInt(o, "materialId", blade.materialId);
    readInt(o, "maxCutPressure", blade.maxCutPressure);
    readInt(o, "minCutPressure", blade.minCutPressure);
    readFloat(o, "shapeAngleCompensation", blade.shapeAngleCompensation);
    readText(o, "updateTime", blade.updateTime);
    return blade;
}

MATER_PAINTBRUSHCONFIG_INFO penFromJson(const QJsonObject& o)
{
    MATER_PAINTBRUSHCONFIG_INFO pen;
    readInt(o, "defaultCutPressure", pen.defaultCutPressure);
    readInt(o, "id", pen.id);
    readInt(o, "materialId", pen.materialId);
    readInt(o, "maxCutPressure", pen.maxCutPressure);
    readInt(o, "minCutPressure", pen.minCutPressure);
    readText(o, "updateTime", pen.updateTime);
    return pen;
}

QJsonObject bladeToJson(const MATER_KNIFECONFIG_INFO& blade)
{
    return {{QStringLiteral("closureCompensation"), double(blade.closureCompensation)},
            {QStringLiteral("defaultCutPressure"), blade.defaultCutPressure},
            {QStringLiteral("defaultCutTimes"), blade.defaultCutTimes},
            {QStringLiteral("id"), blade.id},
            {QStringLiteral("knifeCode"), blade.knifeCode},
            {QStringLiteral("materialId"), blade.materialId},
            {QStringLiteral("maxCutPressure"), blade.maxCutPressure},
            {QStringLiteral("minCutPressure"), blade.minCutPressure},
            {QStringLiteral("shapeAngleCompensation"), double(blade.shapeAngleCompensation)},
            {QStringLiteral("updateTime"), blade.updateTime}};
}

QJsonObject penToJson(const MATER_PAINTBRUSHCONFIG_INFO& pen)
{
    return {{QStringLiteral("defaultCutPressure"), pen.defaultCutPressure},
            {QStringLiteral("id"), pen.id},
            {QStringLiteral("materialId"), pen.materialId},
            {QStringLiteral("maxCutPressure"), pen.maxCutPressure},
            {QStringLiteral("minCutPressure"), pen.minCutPressure},
            {QStringLiteral("updateTime"), pen.updateTime}};
}

}

MATER_INFO CustomMaterFile::materialFromJson(const QJsonObject& o)
{
    MATER_INFO info;
    info.id = 0;
    info.materialTypeId = 0;
    info.isCompatible = false;
    readInt(o, "id", info.id);
    readText(o, "localizedName", info.localizedName);
    readInt(o, "materialTypeId", info.materialTypeId);
    readText(o, "localizedMaterialType", info.localizedMaterialType);
    for (const QJsonValue& code : o.value(QLatin1String("supportSubplateCodeList")).toArray())
        info.supportSubplateCodeList.append(code.toString());
    for (const QJsonValue& blade : o.value(QLatin1String("supportKnifeConfigList")).toArray())
        info.supportKnifeConfigList.append(bladeFromJson(blade.toObject()));
    for (const QJsonValue& pen : o.value(QLatin1String("supportPaintingBrushConfigList")).toArray())
        info.supportPaintingBrushConfigList.append(penFromJson(pen.toObject()));
    info.isCompatible = readBool(o, "isCompatible");
    info.hotFlag = readBool(o, "popularFlag");
    info.inBookmark = readBool(o, "inBookmark");
    return info;
}

QJsonObject CustomMaterFile::materialToJson(const MATER_INFO& info)
{
    QJsonArray codes;
    for (const QString& code : info.supportSubplateCodeList)
        codes.append(code);
    QJsonArray blades;
    for (const MATER_KNIFECONFIG_INFO& blade : info.supportKnifeConfigList)
        blades.append(bladeToJson(blade));
    QJsonArray pens;
    for (const MATER_PAINTBRUSHCONFIG_INFO& pen : info.supportPaintingBrushConfigList)
        pens.append(penToJson(pen));
    return {{QStringLiteral("id"), info.id},
            {QStringLiteral("localizedName"), info.localizedName},
            {QStringLiteral("materialTypeId"), info.materialTypeId},
            {QStringLiteral("localizedMaterialType"), info.localizedMaterialType},
            {QStringLiteral("supportSubplateCodeList"), codes},
            {QStringLiteral("supportKnifeConfigList"), blades},
            {QStringLiteral("supportPaintingBrushConfigList"), pens},
            {QStringLiteral("isCompatible"), info.isCompatible},
            {QStringLiteral("popularFlag"), info.hotFlag},
            {QStringLiteral("inBookmark"), info.inBookmark}};
}

bool CustomMaterFile::parseCustomMaterFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() || file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcMake) << "Failed to parse JSON:" << error.errorString();
        return false;
    }
    QList<MATER_INFO> custom;
    QList<MATER_INFO> other;
    const QJsonArray entries = document.array();
    for (int i = 0; i < entries.size() && i < kMaxEntries; ++i) {
        const MATER_INFO info = materialFromJson(entries.at(i).toObject());
        (info.materialTypeId == kCustomTypeId ? custom : other).append(info);
    }
    m_customList = custom;
    m_otherList = other;
    return true;
}

bool CustomMaterFile::initCustomMater(const QString& path)
{
    m_path = path;
    m_customList.clear();
    m_otherList.clear();
    const QFileInfo info(path);
    if (!info.exists() || parseCustomMaterFile(path))
        return true;
    if (!info.isFile())
        return false;
    // The user's entries stay on disk for a later look; the panel starts empty.
    const QString kept = path + QStringLiteral(".bad");
    QFile::remove(kept);
    if (!QFile::rename(path, kept))
        qCWarning(lcMake) << "could not set an unreadable custom-material file aside";
    return false;
}

bool CustomMaterFile::updateJsonData()
{
    if (m_path.isEmpty())
        return false;
    QJsonArray array;
    for (const MATER_INFO& info : qAsConst(m_customList))
        array.append(materialToJson(info));
    for (const MATER_INFO& info : qAsConst(m_otherList))
        array.append(materialToJson(info));
    if (!FileUtil::writeToFile(m_path, QJsonDocument(array).toJson(QJsonDocument::Indented))) {
        qCWarning(lcMake) << "file error!";
        return false;
    }
    return true;
}

CustomMaterFile::AddResult CustomMaterFile::addCustomMater(const QString& name, const QString& typeText)
{
    int largestId = -1;
    for (const MATER_INFO& info : qAsConst(m_customList)) {
        if (info.localizedName == name) {
            qCInfo(lcMake) << "Duplicate material name";
            return AddResult::Duplicate;
        }
        largestId = qMax(largestId, info.id);
    }
    MATER_INFO info;
    info.id = largestId + 1;
    info.localizedName = name;
    info.materialTypeId = kCustomTypeId;
    info.localizedMaterialType = typeText;
    info.isCompatible = true;
    info.hotFlag = false;
    info.inBookmark = false;
    m_customList.append(info);
    return updateJsonData() ? AddResult::Added : AddResult::WriteFailed;
}

bool CustomMaterFile::saveMater(const MATER_INFO& info)
{
    bool found = false;
    for (QList<MATER_INFO>* list : {&m_customList, &m_otherList}) {
        for (MATER_INFO& entry : *list) {
            if (entry.localizedName == info.localizedName) {
                entry = info;
                found = true;
                break;
            }
        }
    }
    if (!found)
        m_otherList.append(info);
    return updateJsonData();
}

bool CustomMaterFile::deleteMater(const MATER_INFO& info)
{
    for (int i = 0; i < m_customList.size(); ++i) {
        if (m_customList.at(i).localizedName == info.localizedName) {
            m_customList.removeAt(i);
            break;
        }
    }
    return updateJsonData();
}
