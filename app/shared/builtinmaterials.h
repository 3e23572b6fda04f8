#pragma once

#include <QJsonArray>

// The materials the program offers when no material library is set up: the
// ones the make page's home offers (Card stock, Vinyl, Copy paper), each with
// the fine blade and the pen, on every mat. The array has the shape of the
// library reply's "data": groups with their "sourceMaterialVOList".
namespace BuiltInMaterials {

QJsonArray libraryGroups();

}
