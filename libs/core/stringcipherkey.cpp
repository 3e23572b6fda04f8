#include "stringcipherkey.h"

#include "klkeysettings.h"

namespace Kalvo {

QByteArray stringCipherKey(const QString& deviceId)
{
    constexpr int kKeyLength = 32;   // AES-256
    QString key = deviceId;
    key.remove(QLatin1Char('-'), Qt::CaseSensitive);
    if (key.size() != kKeyLength)
        return KLKeySettings::stringCipherFallbackKey();
    return key.toLatin1();
}

}
