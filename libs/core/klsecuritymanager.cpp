#include "klsecuritymanager.h"

#include "stringcipherkey.h"
#include "klhelper.h"
#include "klkeysettings.h"

namespace Kalvo {

KLSecurityManager::KLSecurityManager(QObject* parent)
    : QObject(parent)
{
}

KLSecurityManager::~KLSecurityManager() = default;

QString KLSecurityManager::encryptionString(const QString& text)
{
    return encipherString(text, stringCipherKey(KLHelper::getDeviceUuid()), KLKeySettings::stringCipherIv());
}

QString KLSecurityManager::decryptedString(const QString& text)
{
    return decipherString(text, stringCipherKey(KLHelper::getDeviceUuid()), KLKeySettings::stringCipherIv());
}

}
