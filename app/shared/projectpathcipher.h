#pragma once

#include <QByteArray>
#include <QString>

// The cipher of the outline ("path") values of project and phrase JSON:
// AES-128-CBC with PKCS#7 padding under the project key and IV, as Base64
// without line breaks. It keeps files readable by other copies of the
// program; it is not a secret. The key and IV are read from the key settings
// once, when the object is made, so one object can serve a whole document.
class ProjectPathCipher
{
public:
    ProjectPathCipher();
    ProjectPathCipher(const QByteArray& key, const QByteArray& iv);

    // The UTF-8 bytes of the plain path text, enciphered, as Base64.
    QString encipher(const QString& plainPath) const;
    // The plain path text, or an empty text when the value does not
    // decipher: not Base64, not whole blocks, bad padding or not UTF-8.
    QString decipher(const QString& value) const;

private:
    QByteArray m_key;
    QByteArray m_iv;
};
