#include "klsecuritymanager.h"

#include "stringcipherkey.h"
#include "klhelper.h"
#include "klkeysettings.h"
#include "qaesencryption.h"

namespace Kalvo {

namespace {

QAESEncryption cipher()
{
    return QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
}

}

KLSecurityManager::KLSecurityManager(QObject* parent)
    : QObject(parent)
{
}

KLSecurityManager::~KLSecurityManager() = default;

QString KLSecurityManager::encryptionString(const QString& text)
{
    const QByteArray key = stringCipherKey(KLHelper::getDeviceUuid());
    const QByteArray sealed = cipher().encode(text.toUtf8(), key, KLKeySettings::stringCipherIv());
    return QString::fromLatin1(sealed.toBase64());
}

QString KLSecurityManager::decryptedString(const QString& text)
{
    const QByteArray key = stringCipherKey(KLHelper::getDeviceUuid());
    const QByteArray sealed = QByteArray::fromBase64(text.toUtf8());
    const QByteArray plain = cipher().decode(sealed, key, KLKeySettings::stringCipherIv());
    return QString::fromUtf8(QAESEncryption::RemovePadding(plain, QAESEncryption::PKCS7));
}

}
