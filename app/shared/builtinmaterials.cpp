#include "builtinmaterials.h"

#include <QJsonObject>
#include <QString>

namespace {

struct Material
{
    int id;
    int typeId;
    const char* name;
    const char* type;
    int pressure;       // the fine blade's default; the pen's is lower
    int minPressure;
    int maxPressure;
    int speed;
};

// Ids and pressures as the make page's home offers them.
const Material kMaterials[] = {
    {7, 3, "Card stock", "Paper", 500, 300, 800, 120},
    {8, 4, "Vinyl", "Vinyl", 300, 150, 600, 150},
    {9, 5, "Copy paper", "Paper", 200, 100, 500, 150},
};

// What the fine blade and the pen share: the material's pressure bounds and
// speeds, no offsets.
QJsonObject tool(const Material& m, int id, const QString& code, int pressure)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("materialId"), m.id},
            {QStringLiteral("knifeCode"), code},
            {QStringLiteral("defaultCutPressure"), pressure},
            {QStringLiteral("minCutPressure"), m.minPressure},
            {QStringLiteral("maxCutPressure"), m.maxPressure},
            {QStringLiteral("cutPressureOffset"), 0},
            {QStringLiteral("defaultSpeed"), m.speed},
            {QStringLiteral("minSpeed"), 40},
            {QStringLiteral("maxSpeed"), 250},
            {QStringLiteral("speedOffset"), 0}};
}

QJsonObject material(const Material& m)
{
    QJsonObject blade = tool(m, m.id * 10 + 1, QStringLiteral("Base"), m.pressure);
    blade.insert(QStringLiteral("knifeName"), QStringLiteral("cut_fine_blade"));
    blade.insert(QStringLiteral("defaultCutTimes"), 1);
    blade.insert(QStringLiteral("closureCompensation"), 0.2);
    blade.insert(QStringLiteral("shapeAngleCompensation"), 0.1);
    const QJsonObject pen = tool(m, m.id * 10 + 2, QStringLiteral("Pen"), qMax(m.minPressure, m.pressure - 100));
    return {{QStringLiteral("id"), m.id},
            {QStringLiteral("localizedName"), QLatin1String(m.name)},
            {QStringLiteral("materialTypeId"), m.typeId},
            {QStringLiteral("localizedMaterialType"), QLatin1String(m.type)},
            {QStringLiteral("ironableFlag"), false},
            {QStringLiteral("supportSubplateCodeList"),
             QJsonArray{QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"),
                        QStringLiteral("CardBasePlate")}},
            {QStringLiteral("supportKnifeConfigList"), QJsonArray{blade}},
            {QStringLiteral("supportPaintingBrushConfig"), pen},
            {QStringLiteral("isCompatible"), true},
            {QStringLiteral("hotFlag"), false},
            {QStringLiteral("inBookmark"), false},
            {QStringLiteral("imgFileUrl"), QString()},
            {QStringLiteral("description"), QString()}};
}

}

namespace BuiltInMaterials {

QJsonArray libraryGroups()
{
    QJsonArray groups;
    for (const Material& m : kMaterials) {
        QJsonObject* group = nullptr;
        QJsonObject found;
        int at = -1;
        for (int i = 0; i < groups.size(); ++i) {
            if (groups.at(i).toObject().value(QLatin1String("materialTypeId")).toInt() == m.typeId) {
                found = groups.at(i).toObject();
                at = i;
                break;
            }
        }
        group = &found;
        if (at < 0) {
            group->insert(QStringLiteral("materialTypeId"), m.typeId);
            group->insert(QStringLiteral("localizedMaterialType"), QLatin1String(m.type));
        }
        QJsonArray list = group->value(QLatin1String("sourceMaterialVOList")).toArray();
        list.append(material(m));
        group->insert(QStringLiteral("sourceMaterialVOList"), list);
        if (at < 0)
            groups.append(*group);
        else
            groups[at] = *group;
    }
    return groups;
}

}
