#pragma once

#include "materinfo.h"
#include <QJsonObject>

// Blade and pen records of a material to and from the material JSON. A key
// that is missing, or holds no whole number (no finite number for the
// compensations), keeps the record's default; offsets are held so that
// default + offset stays in the record's range, passes in 1..9.
namespace MaterRecordJson {

constexpr int kMaxToolsPerMaterial = 64;

MATER_KNIFECONFIG_INFO readBlade(const QJsonObject& json);
MATER_PAINTBRUSHCONFIG_INFO readPen(const QJsonObject& json);
// Compensations under both key pairs; materialId is the owning material's.
QJsonObject bladeJson(const MATER_KNIFECONFIG_INFO& blade, int materialId);
QJsonObject penJson(const MATER_PAINTBRUSHCONFIG_INFO& pen, int materialId);
// The popular flag from "hotFlag", else "popularFlag".
bool readPopular(const QJsonObject& json);

}
