/*
 * Turns the JSON text of a material message into one record and a list of knife choices. read()
 * parses the text once, fills the material's own fields, then passes the entries of the settings
 * array to readPen() or readBlade(). The knife choices come from a second array and go into the
 * caller's container. No state is kept between calls.
 */
#include "klmaterialrecord.h"

#include "jsonfieldreaders.h"
#include "logcategories.h"

namespace MaterialRecord {

namespace {

// Takes no name, cut times or compensation from the entry; those belong to blades.
MATER_PAINTBRUSHCONFIG_INFO readPen(const JsonParseResult& json)
{
    MATER_PAINTBRUSHCONFIG_INFO pen;
    pen.defaultCutPressure = jsonInt_defaultCutPressure(json);
    pen.id = jsonInt_id(json);
    pen.materialId = jsonInt_materialId(json);
    pen.maxCutPressure = jsonInt_maxCutPressure(json);
    pen.minCutPressure = jsonInt_minCutPressure(json);
    pen.updateTime = jsonString_updateTime(json);
    pen.cutPressureOffset = jsonInt_cutPressureOffset(json);
    pen.defaultSpeed = jsonInt_defaultSpeed(json);
    pen.minSpeed = jsonInt_minSpeed(json);
    pen.maxSpeed = jsonInt_maxSpeed(json);
    pen.speedOffset = jsonInt_speedOffset(json);
    return pen;
}

// The blade's code stays the record's own ("Base"): the message's is not taken.
MATER_KNIFECONFIG_INFO readBlade(const JsonParseResult& json)
{
    MATER_KNIFECONFIG_INFO blade;
    blade.closureCompensation = jsonVariant_closureCompensation(json);
    blade.shapeAngleCompensation = jsonVariant_shapeAngleCompensation(json);
    blade.defaultCutPressure = jsonInt_defaultCutPressure(json);
    blade.cutPressureOffset = jsonInt_cutPressureOffset(json);
    blade.defaultCutTimes = jsonInt_defaultCutTimes(json);
    blade.id = jsonInt_id(json);
    blade.materialId = jsonInt_materialId(json);
    blade.maxCutPressure = jsonInt_maxCutPressure(json);
    blade.minCutPressure = jsonInt_minCutPressure(json);
    blade.defaultSpeed = jsonInt_defaultSpeed(json);
    blade.minSpeed = jsonInt_minSpeed(json);
    blade.maxSpeed = jsonInt_maxSpeed(json);
    blade.speedOffset = jsonInt_speedOffset(json);
    blade.updateTime = jsonString_updateTime(json);
    blade.knifeName = jsonString_knifeName(json);
    return blade;
}

}

// The material record of a material message and its knife choices (code, name), in array order.
MATER_INFO read(const QString& text, KnifeChoices& knives)
{
    const JsonParseResult json = parseJsonObject(text);
    MATER_INFO info;
    info.id = jsonInt_id(json);
    info.materialTypeId = jsonInt_materialTypeId(json);
    info.localizedName = jsonString_localizedName(json);
    info.localizedMaterialType = jsonString_localizedMaterialType(json);
    info.ironableFlag = jsonBool_ironableFlag(json);
    const QList<JsonParseResult> configs = jsonArray_supportKnifeConfigList(json);
    // The limit counts entries of the message, so pens and blades share it: of 300 settings,
    // indexes 0 to 255 are read and the last 44 are left out.
    for (int i = 0; i < configs.size() && i < kMaxListEntries; ++i) {
        // The comparison is exact and case-sensitive. Any other code, "pen" included, makes a
        // blade.
        if (jsonString_knifeCode(configs.at(i)) == QLatin1String("Pen"))
            info.supportPaintingBrushConfigList.append(readPen(configs.at(i)));
        else
            info.supportKnifeConfigList.append(readBlade(configs.at(i)));
    }
    // The container is not cleared first, so entries the caller already had stay in front.
    const QList<JsonParseResult> choices = jsonArray_knifeSelectList(json);
    for (int i = 0; i < choices.size() && i < kMaxListEntries; ++i)
        knives.append({jsonString_knifeCode(choices.at(i)), jsonString_knifeName(choices.at(i))});
    // The warning gives the full sizes, not the number taken, and the shortened record is still
    // returned. 256 entries pass silently, 257 are reported.
    if (configs.size() > kMaxListEntries || choices.size() > kMaxListEntries)
        qCWarning(lcMainWindow) << "material message cut short:" << configs.size() << "settings," << choices.size() << "knives";
    return info;
}

}
