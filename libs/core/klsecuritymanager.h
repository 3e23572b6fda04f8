#pragma once

#include "core_global.h"
#include <QObject>
#include <QString>

namespace Kalvo {

// Enciphers strings with AES-256-CBC under a key bound to this computer
// (its device identifier) and returns them as Base64.
class CORE_EXPORT KLSecurityManager : public QObject
{
    Q_OBJECT
public:
    explicit KLSecurityManager(QObject* parent = nullptr);
    ~KLSecurityManager() override;

    static QString encryptionString(const QString& text);
    static QString decryptedString(const QString& text);
};

}
