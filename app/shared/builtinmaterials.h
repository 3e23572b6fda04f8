#pragma once

#include <QJsonArray>

// The materials the program offers when no material library is set up: Card
// stock, Vinyl and Copy paper under the headings Card, Vinyl and Paper, each
// with the fine blade and the pen, on every mat, named in the program's
// language. The array has the shape of the library reply's "data": groups
// with their "sourceMaterialVOList".
namespace BuiltInMaterials {

QJsonArray libraryGroups();

}
