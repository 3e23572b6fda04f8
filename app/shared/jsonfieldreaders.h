#pragma once

#include "jsonparseresult.h"

#include <QList>
#include <QString>

// One reader per key and result type for the JSON payloads of the pages. Each
// reads its key (exact, case included) from the result's object and gives 0,
// false, an empty text or an empty list when the key is missing or holds
// another JSON type:
// - int: only a whole number within the int range (not a string of digits);
// - bool: only a JSON boolean;
// - text: only a JSON string (a number gives an empty text);
// - float: a number, a string that holds a number, or a boolean (1 or 0);
//   values that are not finite or lie outside the float range give 0;
// - list: one result per array element, in order; an element that is not an
//   object gives an empty object; error 0 and no error text on each.
// A whole number within the int range, else 0 (strings, fractions, huge values).
int jsonWholeInt(const QJsonValue& value);

float jsonVariant_closureCompensation(const JsonParseResult& json);
float jsonVariant_shapeAngleCompensation(const JsonParseResult& json);

int jsonInt_contentHeight(const JsonParseResult& json);
int jsonInt_contentWidth(const JsonParseResult& json);
int jsonInt_cutPressureOffset(const JsonParseResult& json);
int jsonInt_defaultCutPressure(const JsonParseResult& json);
int jsonInt_defaultCutTimes(const JsonParseResult& json);
int jsonInt_defaultSpeed(const JsonParseResult& json);
int jsonInt_height(const JsonParseResult& json);
int jsonInt_id(const JsonParseResult& json);
int jsonInt_materialId(const JsonParseResult& json);
int jsonInt_materialTypeId(const JsonParseResult& json);
int jsonInt_maxCutPressure(const JsonParseResult& json);
int jsonInt_maxSpeed(const JsonParseResult& json);
int jsonInt_minCutPressure(const JsonParseResult& json);
int jsonInt_minSpeed(const JsonParseResult& json);
int jsonInt_padding(const JsonParseResult& json);
int jsonInt_preIndex(const JsonParseResult& json);
int jsonInt_speedOffset(const JsonParseResult& json);
int jsonInt_type(const JsonParseResult& json);
int jsonInt_webHeight(const JsonParseResult& json);
int jsonInt_webWidth(const JsonParseResult& json);
int jsonInt_width(const JsonParseResult& json);
int jsonInt_x(const JsonParseResult& json);
int jsonInt_y(const JsonParseResult& json);

bool jsonBool_deleteView(const JsonParseResult& json);
bool jsonBool_ironableFlag(const JsonParseResult& json);
bool jsonBool_isClickHide(const JsonParseResult& json);
bool jsonBool_isVisible(const JsonParseResult& json);
bool jsonBool_state(const JsonParseResult& json);

QString jsonString_contentStyleSheet(const JsonParseResult& json);
QString jsonString_contentText(const JsonParseResult& json);
QString jsonString_data(const JsonParseResult& json);
QString jsonString_id(const JsonParseResult& json);
QString jsonString_knifeCode(const JsonParseResult& json);
QString jsonString_knifeName(const JsonParseResult& json);
QString jsonString_localizedMaterialType(const JsonParseResult& json);
QString jsonString_localizedName(const JsonParseResult& json);
QString jsonString_styleSheet(const JsonParseResult& json);
QString jsonString_text(const JsonParseResult& json);
QString jsonString_updateTime(const JsonParseResult& json);

QList<JsonParseResult> jsonArray_knifeSelectList(const JsonParseResult& json);
QList<JsonParseResult> jsonArray_supportKnifeConfigList(const JsonParseResult& json);
