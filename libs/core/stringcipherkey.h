#pragma once

#include <QByteArray>
#include <QString>

namespace Kalvo {

// Key of the string cipher for a device identifier: the identifier without
// "-" when that leaves 32 characters, else the configured fallback key.
QByteArray stringCipherKey(const QString& deviceId);

}
