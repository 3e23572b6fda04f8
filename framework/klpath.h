#pragma once

#include "kalvo.h"

#include <QString>

namespace Kalvo {

// Named folders of the program. All static, safe from any thread.
class KLPath
{
public:
    // Application data folder, the same as FileUtil::getAppdataDir(); no
    // trailing separator.
    static QString getAppDataPath();

    // User-data folder (machine pictures, firmware images, language packs);
    // ends with a separator, created when missing.
    static QString getAppUserDataPath();

    // Cache folder; ends with a separator, created when missing.
    static QString getAppCachePath();

    // Installed resources ("font/defaultFont", "webres/..."); ends with a
    // separator. The "Paths/resPath" user setting overrides the default
    // <program folder>/../share/ferrow.
    static QString getAppResPath();

    // Installed web UI ("/mainpage/index.html" is appended); no trailing
    // separator. The "Paths/webResPath" user setting overrides the default
    // <resources>webres.
    static QString getAppWebRespath();
};

}
