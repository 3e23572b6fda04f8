/*
 * Turns a material's JSON object into a QObject with its tools as children, and back again.
 * Reading accepts a single pen or a list of pens, while writing uses the single form. Copies are
 * deep, so a material and its clone share no tool and can be deleted independently.
 */
#include "materialmodel.h"

#include "jsonfieldreaders.h"
#include "strutil.h"
#include <QJsonArray>

// Never returns null: an empty object still gives a material. With a null parent the caller owns
// the result.
MaterialModel* MaterialModel::fromJson(const QJsonObject& json, QObject* parent)
{
    auto* material = new MaterialModel(parent);
    material->m_id = jsonWholeInt(json.value(QLatin1String("id")));
    // The service's names are shown: their plain words.
    material->m_name = StrUtil::plainWords(json.value(QLatin1String("localizedName")).toString());
    material->m_isCompatible = json.value(QLatin1String("isCompatible")).toBool();
    material->m_inBookmark = json.value(QLatin1String("inBookmark")).toBool();
    material->m_penIndex = jsonWholeInt(json.value(QLatin1String("penIndex")));
    material->m_materialTypeId = jsonWholeInt(json.value(QLatin1String("materialTypeId")));
    material->m_localizedMaterialType =
        StrUtil::plainWords(json.value(QLatin1String("localizedMaterialType")).toString());
    const QJsonArray plates = json.value(QLatin1String("supportSubplateCodeList")).toArray();
    // The tool limit also bounds this list, so at most 64 codes are kept. A value that is no array
    // reads as an empty one.
    for (int i = 0; i < plates.size() && i < kMaxTools; ++i)
        material->m_supportSubplateCodeList.append(plates.at(i).toString());
    const QJsonArray blades = json.value(QLatin1String("supportKnifeConfigList")).toArray();
    for (const QJsonValue& blade : blades) {
        // The limit counts tools kept, not entries seen, so entries that are no objects use up no
        // place.
        if (material->m_tools.size() >= kMaxTools)
            break;
        if (blade.isObject())
            material->m_tools.append(KnifeConfig::fromJson(blade.toObject(), material));
    }
    const QJsonObject pen = json.value(QLatin1String("supportPaintingBrushConfig")).toObject();
    // A filled single pen wins and the list is then not read. Blades come first and share the
    // limit: after 62 blades, a list of five pens adds two.
    if (!pen.isEmpty()) {
        if (material->m_tools.size() < kMaxTools)
            material->m_tools.append(BrushConfig::fromJson(pen, material));
    } else {
        const QJsonArray pens = json.value(QLatin1String("supportPaintingBrushConfigList")).toArray();
        for (const QJsonValue& one : pens) {
            if (material->m_tools.size() >= kMaxTools)
                break;
            if (one.isObject())
                material->m_tools.append(BrushConfig::fromJson(one.toObject(), material));
        }
    }
    return material;
}

void MaterialModel::setName(const QString& name)
{
    // Setting the same name emits nothing, which keeps a two-way QML binding from looping.
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

QJsonObject MaterialModel::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("materialTypeId"), m_materialTypeId);
    json.insert(QStringLiteral("id"), m_id);
    json.insert(QStringLiteral("localizedName"), m_name);
    json.insert(QStringLiteral("isCompatible"), m_isCompatible);
    json.insert(QStringLiteral("inBookmark"), m_inBookmark);
    json.insert(QStringLiteral("penIndex"), m_penIndex);
    json.insert(QStringLiteral("localizedMaterialType"), m_localizedMaterialType);
    json.insert(QStringLiteral("supportSubplateCodeList"), QJsonArray::fromStringList(m_supportSubplateCodeList));
    QJsonArray blades;
    bool hasPen = false;
    for (const ToolConfig* tool : m_tools) {
        if (tool->toolType() == QLatin1String("knife")) {
            blades.append(tool->toJson());
        } else if (!hasPen && tool->toolType() == QLatin1String("brush")) {
            json.insert(QStringLiteral("supportPaintingBrushConfig"), tool->toJson());
            hasPen = true;
        }
    }
    json.insert(QStringLiteral("supportKnifeConfigList"), blades);
    return json;
}

MaterialModel* MaterialModel::clone(QObject* parent) const
{
    auto* material = new MaterialModel(parent);
    material->m_id = m_id;
    material->m_name = m_name;
    material->m_isCompatible = m_isCompatible;
    material->m_inBookmark = m_inBookmark;
    material->m_penIndex = m_penIndex;
    material->m_materialTypeId = m_materialTypeId;
    material->m_supportSubplateCodeList = m_supportSubplateCodeList;
    material->m_localizedMaterialType = m_localizedMaterialType;
    // Each tool is cloned with the copy as its parent, because the original deletes its own tools
    // when it goes.
    for (const ToolConfig* tool : m_tools)
        material->m_tools.append(tool->clone(material));
    return material;
}

QList<QObject*> MaterialModel::toolObjects() const
{
    QList<QObject*> objects;
    // QML needs plain QObject pointers, and Qt lists of different pointer types do not convert.
    // The material still owns the objects.
    for (ToolConfig* tool : m_tools)
        objects.append(tool);
    return objects;
}
