/*
 * Parses a server reply into brush records and hands them out in two shapes. Both public readers
 * go through readList, which checks the JSON from the outside in, reads the entries one by one
 * with readBrush and stops at the first malformed one. readPens passes the list on as it came,
 * while readFoils indexes the same records by code and by colour name. The only state is the
 * result being filled.
 */
#include "brushlists.h"

#include "jsonfieldreaders.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace BrushLists {

namespace {

// The upper bound is inclusive: exactly 100.0 is kept.
const double kMaxThicknessMm = 100.0;

// A missing or non-string text field reads as an empty string, so an incomplete colour is still
// kept and not refused.
BRUSH_COLOR_DATA readColour(const QJsonObject& object)
{
    return BRUSH_COLOR_DATA{object.value(QStringLiteral("color")).toString(),
                            jsonWholeInt(object.value(QStringLiteral("colorId"))),
                            object.value(QStringLiteral("colorLocalName")).toString()};
}

// False when the element or its colour list is of the wrong type.
bool readBrush(const QJsonValue& value, STRUCT_BRUSH_DATA* brush)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    brush->brushCode = object.value(QStringLiteral("brushCode")).toString();
    brush->brushId = jsonWholeInt(object.value(QStringLiteral("brushId")));
    brush->brushLocalName = object.value(QStringLiteral("brushLocalName")).toString();
    brush->createTime = object.value(QStringLiteral("createTime")).toString();
    // Millimetres; anything no pen could be is read as unknown.
    const double thickness = object.value(QStringLiteral("thickness")).toDouble();
    // An absent or non-numeric thickness has already become 0.0 here. For example 0.5 stays 0.5,
    // while -1 and 150 both become 0.
    brush->thickness = thickness >= 0.0 && thickness <= kMaxThicknessMm ? static_cast<float>(thickness) : 0.0f;
    const QJsonValue colours = object.value(QStringLiteral("colorList"));
    // A brush without colours is valid, so an absent or null list is no reason to refuse the
    // reply.
    if (colours.isUndefined() || colours.isNull())
        return true;
    if (!colours.isArray())
        return false;
    for (const QJsonValue& colour : colours.toArray()) {
        // The type is checked before the cap, so a malformed colour refuses the reply even when it
        // stands after the last one kept.
        if (!colour.isObject())
            return false;
        if (brush->colorList.size() < kMaxColours)
            brush->colorList.append(readColour(colour.toObject()));
    }
    return true;
}

// The reply's list of brushes, or false with the reason.
bool readList(const QByteArray& reply, QList<STRUCT_BRUSH_DATA>* brushes, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON (%1)").arg(parse.errorString());
        return false;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("not an object");
        return false;
    }
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    if (!data.isArray()) {
        *error = QStringLiteral("\"data\" is no list");
        return false;
    }
    for (const QJsonValue& value : data.toArray()) {
        STRUCT_BRUSH_DATA brush;
        if (!readBrush(value, &brush)) {
            *error = QStringLiteral("an entry of the wrong type");
            // Brushes read before the bad entry are dropped, so a refused reply leaves no partial
            // list behind.
            brushes->clear();
            return false;
        }
        if (brushes->size() < kMaxBrushes)
            brushes->append(brush);
    }
    return true;
}

}

Pens readPens(const QByteArray& reply)
{
    Pens pens;
    pens.ok = readList(reply, &pens.brushes, &pens.error);
    return pens;
}

Foils readFoils(const QByteArray& reply)
{
    Foils foils;
    QList<STRUCT_BRUSH_DATA> brushes;
    foils.ok = readList(reply, &brushes, &foils.error);
    // After a refusal the list is empty, so both tables stay empty too.
    for (const STRUCT_BRUSH_DATA& brush : qAsConst(brushes)) {
        // The colours of all brushes share one table; when a name occurs twice, the later colour
        // replaces the earlier.
        for (const BRUSH_COLOR_DATA& colour : brush.colorList)
            foils.colours.insert(colour.colorLocalName, colour.color);
        foils.foils.insert(brush.brushCode, brush);
    }
    return foils;
}

}
