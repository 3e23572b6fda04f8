#include "builtinmaterials.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

namespace {

// A text key of the catalogue's "BuiltInMaterials" and its English word.
struct Word
{
    const char* key;
    const char* english;
};

struct Material
{
    int id;
    int typeId;
    Word name;
    Word type;
    int pressure;       // the fine blade's default; the pen's is lower
    int minPressure;
    int maxPressure;
    int speed;
};

const Word kCard{QT_TRANSLATE_NOOP("BuiltInMaterials", "cut_Card"), "Card"};
const Word kVinyl{QT_TRANSLATE_NOOP("BuiltInMaterials", "cut_Vinyl"), "Vinyl"};
const Word kPaper{QT_TRANSLATE_NOOP("BuiltInMaterials", "cut_Paper"), "Paper"};

// Ids and pressures as the make page's home offered them; card stock is
// card, copy paper paper, each type under a heading of its own.
const Material kMaterials[] = {
    {7, 3, {QT_TRANSLATE_NOOP("BuiltInMaterials", "cut_CardStock"), "Card stock"}, kCard, 500, 300, 800, 120},
    {8, 4, kVinyl, kVinyl, 300, 150, 600, 150},
    {9, 5, {QT_TRANSLATE_NOOP("BuiltInMaterials", "cut_CopyPaper"), "Copy paper"}, kPaper, 200, 100, 500, 150},
};

// The word in the program's language; English where no catalogue has it.
QString text(const Word& word)
{
    const QString translated = QCoreApplication::translate("BuiltInMaterials", word.key);
    return translated == QLatin1String(word.key) ? QString::fromLatin1(word.english) : translated;
}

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
            {QStringLiteral("localizedName"), text(m.name)},
            {QStringLiteral("materialTypeId"), m.typeId},
            {QStringLiteral("localizedMaterialType"), text(m.type)},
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
            group->insert(QStringLiteral("localizedMaterialType"), text(m.type));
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
