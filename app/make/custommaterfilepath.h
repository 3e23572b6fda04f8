#pragma once

#include <QString>

// Where the per-account material files of the make page's panels live: the
// custom-material file that the panels edit and that the user centre prunes
// by id and removes at sign-out, and the recently used materials beside it.
// The account text is encoded (LocalProjectDb::escapeNamePart), so no
// account can name a file outside the data folder.
namespace CustomMaterFilePath {

// "<data folder>/customMater_<encoded account>.json"
QString customFile(const QString& account);
// "<data folder>/recentlyMater_<encoded account>.json"
QString recentFile(const QString& account);

}
